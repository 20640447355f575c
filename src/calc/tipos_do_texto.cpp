#include "calc/tipos_do_texto.h"

#include <array>
#include <cstdint>

#include "calc/numeros.h"

namespace {

std::uint32_t bit(TipoCanal t) { return 1u << (static_cast<int>(t) - kPrimeiroTextoTipoCanal); }

// The types whose code or name the text is, and those whose name it is.
struct Tipos {
  std::uint32_t codigo_ou_nome = 0;
  std::uint32_t nome = 0;
};

Tipos tipos_de(const std::string& tipo, int deslocamento_idioma) {
  Tipos r;
  for (const RegistroTipoCanal& reg : kTiposCanal) {
    if (e_tipo_canal(tipo, reg.tipo, deslocamento_idioma)) r.codigo_ou_nome |= bit(reg.tipo);
    if (e_nome_tipo_canal(tipo, reg.tipo, deslocamento_idioma)) r.nome |= bit(reg.tipo);
  }
  return r;
}

// A few texts kept per thread, each in the slot its length and end letters choose; a text that
// finds its slot taken by another one takes it over.
struct Guardado {
  bool ocupado = false;
  int deslocamento_idioma = 0;
  std::string texto;
  Tipos tipos;
};

const Tipos& tipos_do_texto(const std::string& tipo, int deslocamento_idioma) {
  static thread_local std::array<Guardado, 32> guardados;
  const std::size_t n = tipo.size();
  const std::size_t h = n == 0 ? 0 : n * 7 + static_cast<unsigned char>(tipo[0]) * 3 + static_cast<unsigned char>(tipo[n - 1]);
  Guardado& g = guardados[h % guardados.size()];
  if (!g.ocupado || g.deslocamento_idioma != deslocamento_idioma || g.texto != tipo) {
    g.tipos = tipos_de(tipo, deslocamento_idioma);
    g.texto = tipo;
    g.deslocamento_idioma = deslocamento_idioma;
    g.ocupado = true;
  }
  return g.tipos;
}

// The types a cell names, kept in the cell for its text and language.
std::uint32_t tipos_da_celula(const Celula& tipo, int deslocamento_idioma) {
  Celula::Leituras& l = tipo.leituras();
  if (!(l.bits & Celula::kTiposLidos) || l.idioma != deslocamento_idioma) {
    l.tipos = tipos_do_texto(tipo.texto(), deslocamento_idioma).codigo_ou_nome;
    l.idioma = deslocamento_idioma;
    l.bits |= Celula::kTiposLidos;
  }
  return l.tipos;
}

constexpr std::uint32_t mascara_familia(FamiliaCanal f) {
  std::uint32_t m = 0;
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (r.familia == f) m |= 1u << (static_cast<int>(r.tipo) - kPrimeiroTextoTipoCanal);
  return m;
}

}  // namespace

bool e_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma) {
  return (tipos_do_texto(tipo, deslocamento_idioma).codigo_ou_nome & bit(t)) != 0;
}

bool e_tipo(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma) {
  std::uint32_t m = 0;
  for (TipoCanal t : tipos) m |= bit(t);
  return (tipos_do_texto(tipo, deslocamento_idioma).codigo_ou_nome & m) != 0;
}

bool e_familia(const std::string& tipo, FamiliaCanal f, int deslocamento_idioma) {
  return (tipos_do_texto(tipo, deslocamento_idioma).codigo_ou_nome & mascara_familia(f)) != 0;
}

bool e_nome_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma) {
  return (tipos_do_texto(tipo, deslocamento_idioma).nome & bit(t)) != 0;
}

bool e_tipo(const Celula& tipo, TipoCanal t, int deslocamento_idioma) {
  return (tipos_da_celula(tipo, deslocamento_idioma) & bit(t)) != 0;
}

bool e_tipo(const Celula& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma) {
  std::uint32_t m = 0;
  for (TipoCanal t : tipos) m |= bit(t);
  return (tipos_da_celula(tipo, deslocamento_idioma) & m) != 0;
}

bool e_familia(const Celula& tipo, FamiliaCanal f, int deslocamento_idioma) {
  return (tipos_da_celula(tipo, deslocamento_idioma) & mascara_familia(f)) != 0;
}

bool de_algum_tipo(const Celula& tipo, int deslocamento_idioma) {
  // No code or name begins or ends with a blank: a text that names a type as it stands names it
  // trimmed, and one that names none can only name one trimmed when trimming takes something.
  if (tipos_da_celula(tipo, deslocamento_idioma) != 0) return true;
  const std::string aparado = apara(tipo.texto());
  return aparado.size() != tipo.texto().size() && identifica_tipo_canal(aparado, deslocamento_idioma).has_value();
}

TiposDoTexto::TiposDoTexto(const Celula& tipo, int deslocamento_idioma)
    : codigo_ou_nome_(tipos_da_celula(tipo, deslocamento_idioma)) {}

TiposDoTexto::TiposDoTexto(const std::string& tipo, int deslocamento_idioma)
    : codigo_ou_nome_(tipos_do_texto(tipo, deslocamento_idioma).codigo_ou_nome) {}

bool TiposDoTexto::familia(FamiliaCanal f) const { return (codigo_ou_nome_ & mascara_familia(f)) != 0; }
