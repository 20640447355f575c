/*
 * Turns stored groove type texts into TipoCanal values and tests them against one type, a list or
 * a family. nome_tipo_canal supplies the display names from a cache of pointers, the e_ functions
 * compare a text with one or more types, and the lookups walk a table until an entry matches. An
 * empty text matches no type in any of them. Where a language offset is taken, the text is
 * compared with the names of that language alone.
 */
#include "model/tipo_canal.h"

#include <utility>

#include "platform/strings.h"

namespace {

constexpr int kTipos = kUltimoTextoTipoCanal - kPrimeiroTextoTipoCanal + 1;
constexpr int kIdiomas = 4;

// The table's entries are in text-number order; registro_tipo_canal relies on it.
constexpr bool tabela_em_ordem() {
  for (int i = 0; i < kTipos; ++i)
    if (static_cast<int>(kTiposCanal[i].tipo) != kPrimeiroTextoTipoCanal + i) return false;
  return true;
}
// Besides the order, this ties the entry count to 372 - 353 + 1 = 20, so an entry added without
// moving kUltimoTextoTipoCanal stops the build.
static_assert(kTiposCanal.size() == kTipos && tabela_em_ordem());

}  // namespace

// The string table does not change while the program runs: the names in the four languages are
// looked up once and kept, since the calculation asks for them many times in every pass.
const std::string& nome_tipo_canal(TipoCanal t, int deslocamento_idioma) {
  static const auto nomes = [] {
    std::array<std::array<const std::string*, kTipos>, kIdiomas> a{};
    for (int l = 0; l < kIdiomas; ++l)
      for (int i = 0; i < kTipos; ++i) a[l][i] = &texto(kPrimeiroTextoTipoCanal + i, 1000 * l);
    // The cache keeps addresses, not copies, so it holds only while the strings texto refers to
    // stay in place.
    return a;
  }();
  const int d = deslocamento_idioma;
  // Offset 2000 with Redondo (364) reads nomes[2][11]; an offset such as 500 or 4000 has no row in
  // the cache and goes to texto directly.
  if (d >= 0 && d < 1000 * kIdiomas && d % 1000 == 0)
    return *nomes[d / 1000][texto_tipo_canal(t) - kPrimeiroTextoTipoCanal];
  return texto(texto_tipo_canal(t), d);
}

bool e_nome_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma) {
  if (tipo.empty()) return false;  // a missing name matches nothing
  return tipo == nome_tipo_canal(t, deslocamento_idioma);
}

bool e_nome_tipo_canal(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma) {
  for (TipoCanal t : tipos)
    if (e_nome_tipo_canal(tipo, t, deslocamento_idioma)) return true;
  return false;
}

bool e_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma) {
  if (tipo.empty()) return false;
  const char* codigo = codigo_tipo_canal(t);
  if (*codigo != '\0' && tipo == codigo) return true;
  return tipo == nome_tipo_canal(t, deslocamento_idioma);
}

bool e_tipo_canal(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma) {
  for (TipoCanal t : tipos)
    if (e_tipo_canal(tipo, t, deslocamento_idioma)) return true;
  return false;
}

bool e_familia_canal(const std::string& tipo, FamiliaCanal f, int deslocamento_idioma) {
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (r.familia == f && e_tipo_canal(tipo, r.tipo, deslocamento_idioma)) return true;
  return false;
}

std::optional<TipoCanal> tipo_pelo_codigo(std::string_view tipo) {
  // Some entries have an empty code, so without this test an empty text would be taken for
  // OvalHorizontal, the first of them.
  if (tipo.empty()) return std::nullopt;
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (tipo == r.codigo) return r.tipo;
  return std::nullopt;
}

std::optional<TipoCanal> tipo_pelo_nome_antigo(std::string_view tipo) {
  static constexpr std::pair<std::string_view, TipoCanal> kNomesAntigos[] = {
      {"Quadrado", TipoCanal::Quadrado},
      {"Mesa Lisa Torce na Saída", TipoCanal::MesaLisaHV},
      {"Tabla lisa torce salida", TipoCanal::MesaLisaHV},
      {"Mesa Lisa Horizontal", TipoCanal::MesaLisaH},
      {"Tabla lisa horizontal", TipoCanal::MesaLisaH},
      {"Caixa Torce na Saída", TipoCanal::CaixaHV},
      {"Cajón torce salida", TipoCanal::CaixaHV},
      {"Caixa Horizontal", TipoCanal::CaixaH},
      {"Cajón horizontal", TipoCanal::CaixaH},
  };
  for (const auto& [nome, t] : kNomesAntigos)
    if (tipo == nome) return t;
  return std::nullopt;
}

std::optional<TipoCanal> tipo_pelo_nome(const std::string& tipo, int deslocamento_idioma) {
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (e_nome_tipo_canal(tipo, r.tipo, deslocamento_idioma)) return r.tipo;
  return std::nullopt;
}

std::optional<TipoCanal> identifica_tipo_canal(const std::string& tipo, int deslocamento_idioma) {
  // Each type is tried by code and by name before the next one, so if two types shared a display
  // name, the one with the lower text number would be returned.
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (e_tipo_canal(tipo, r.tipo, deslocamento_idioma)) return r.tipo;
  return std::nullopt;
}
