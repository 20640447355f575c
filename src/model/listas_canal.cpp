/*
 * Fills the two labelled lists the project holds for a pass: the bar's dimensions, with values
 * from the results row, and the groove inputs, with labels and units but no values. Both empty
 * their list first and then choose rows from the groove type, identified from its name in the
 * interface language. The groove list also edits the project, since it can write "0" into blank
 * cells of the pass. Its rows come from per-type tables whose order must follow the groove
 * columns.
 */
#include "model/listas_canal.h"

#include <initializer_list>
#include <optional>

#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"

namespace {

constexpr const char* kGrau = "°";
constexpr int kTextoMm = 507;

// Leaves the title alone; that is for the caller to handle.
void esvazia(ListaDimensoes& l) {
  for (int i = 1; i <= ListaDimensoes::kLinhas; ++i) {
    l.rotulo[i].clear();
    l.texto_rotulo[i] = 0;
    l.valor[i] = 0;
    l.unidade[i].clear();
  }
}

// Both ends are accepted, 0 included, so the per-pass arrays need kMaxPasses + 1 rows.
bool passe_valido(int passe) { return passe >= 0 && passe <= kMaxPasses; }

}  // namespace

void lista_dimensoes_canal(Projeto& prj, const std::string& tipo, int passe) {
  ListaDimensoes& l = prj.dimensoes_canal;
  esvazia(l);
  if (!passe_valido(passe)) return;
  const int d = prj.deslocamento_idioma;
  const auto t = identifica_tipo_canal(tipo, d);
  if (!t) return;

  // The sets grow from a common start of rows 246 and 247. S adds 245 and stops at three rows; F
  // has 239 and 245 after the start, four rows; FL adds 238 and FD adds 250 as a fifth.
  enum class Conjunto { F, FL, FD, S };
  Conjunto conjunto = Conjunto::F;
  // Kept apart from `*t` because some types are shown under another type's name, while the row
  // choices below still depend on the real type.
  TipoCanal titulo = *t;
  switch (*t) {
    case TipoCanal::Slit:
    case TipoCanal::Redondo:
    case TipoCanal::RedondoTorce: conjunto = Conjunto::FD; break;
    case TipoCanal::Dogbone: conjunto = Conjunto::S; break;
    case TipoCanal::QuadradoAutoCentrante:
    case TipoCanal::DiamanteTorce:
    case TipoCanal::DiamanteHorizontal:
    case TipoCanal::Quadrado: conjunto = Conjunto::FL; break;
    case TipoCanal::MesaLisaHV:
    case TipoCanal::Retangulo:
      conjunto = Conjunto::S;
      titulo = TipoCanal::MesaLisaHV;
      break;
    case TipoCanal::MesaLisaH:
    case TipoCanal::RetanguloHorizontal:
      conjunto = Conjunto::S;
      titulo = TipoCanal::MesaLisaH;
      break;
    default: conjunto = Conjunto::F; break;
  }
  l.titulo = nome_tipo_canal(titulo, d);

  const ResultadoPasse& res = prj.resultados_passe[passe];
  const double largura = res[10], altura = res[17], raio_fundo = res[18], raio_luz = res[22], lado = res[9];
  int linha = 0;
  // Counts up before writing, so the first call fills row 1 and index 0 stays unused. The order of
  // the calls is the order of the rows.
  auto poe = [&](int rotulo, double valor) {
    ++linha;
    l.rotulo[linha] = texto(rotulo, d);
    l.texto_rotulo[linha] = rotulo;
    l.valor[linha] = valor;
    l.unidade[linha] = texto(kTextoMm, d);
  };
  // A slit shows half of the width in the results: 40 is listed as 20.
  poe(246, *t == TipoCanal::Slit ? largura / 2 : largura);
  poe(247, altura);
  if (conjunto == Conjunto::S) {
    poe(245, raio_luz);
    return;
  }
  poe(239, raio_fundo);
  poe(245, raio_luz);
  if (conjunto == Conjunto::FL) poe(238, lado);
  // Derived from the radius rather than read from a results column: a `raio_luz` of 12.5 gives 25.
  if (conjunto == Conjunto::FD) poe(250, 2 * raio_luz);
}

namespace {

struct LinhaCanal {
  int rotulo;
  bool grau;  // unit "°" instead of "mm"
  bool zera;  // a blank column becomes "0"
};

// The position of an entry is its column: the first belongs to groove column 3, the next to 4, and
// so on, so reordering or inserting entries shifts the labels against the data. The lists are
// static because an initializer_list does not own its elements; returning a local one would leave
// the caller with a dangling array.
std::initializer_list<LinhaCanal> linhas_do_tipo(TipoCanal t) {
  static const std::initializer_list<LinhaCanal> diamante = {{241, false, false}, {242, false, false}, {239, false, false}};
  static const std::initializer_list<LinhaCanal> oval = {{246, false, false}, {247, false, false}};
  static const std::initializer_list<LinhaCanal> oval_caixa = {{884, false, true}, {932, false, true}, {933, false, true},
                                                               {247, false, true}, {883, false, true}, {936, false, true},
                                                               {935, false, true}, {934, false, true}};
  static const std::initializer_list<LinhaCanal> quadrado = {{243, false, false}, {244, false, false}};
  static const std::initializer_list<LinhaCanal> redondo = {{253, false, false}, {247, false, false}, {254, true, false}};
  static const std::initializer_list<LinhaCanal> caixa = {{246, false, false}, {247, false, false}, {244, false, false},
                                                          {255, true, false}};
  static const std::initializer_list<LinhaCanal> canteador = {{441, false, false}, {247, false, false}, {244, false, false},
                                                              {437, true, false}, {439, true, false}};
  static const std::initializer_list<LinhaCanal> autocentrante = {{243, false, false}, {244, false, false},
                                                                  {708, false, false}, {445, false, false}};
  static const std::initializer_list<LinhaCanal> dogbone = {{709, false, true}, {247, false, true}, {409, true, true},
                                                            {432, true, true},  {424, false, true}, {422, false, true},
                                                            {710, false, true}, {449, false, true}, {410, false, true},
                                                            {411, false, true}};
  static const std::initializer_list<LinhaCanal> slit = {{253, false, false}, {410, false, true}, {447, true, true},
                                                         {254, true, true},   {449, false, true}};
  static const std::initializer_list<LinhaCanal> nenhuma = {};
  switch (leiaute_tipo_canal(t)) {
    case LeiauteColunas::Diamante: return diamante;
    case LeiauteColunas::Oval: return oval;
    case LeiauteColunas::OvalCaixa: return oval_caixa;
    case LeiauteColunas::Quadrado: return quadrado;
    case LeiauteColunas::Redondo: return redondo;
    case LeiauteColunas::Caixa: return caixa;
    case LeiauteColunas::Canteador: return canteador;
    case LeiauteColunas::AutoCentrante: return autocentrante;
    case LeiauteColunas::Dogbone: return dogbone;
    case LeiauteColunas::Slit: return slit;
    // These layouts have no groove rows of their own, so their list ends with the fixed rows.
    case LeiauteColunas::Plano:
    case LeiauteColunas::OvalRaioDuplo: return nenhuma;
  }
  return nenhuma;
}

// True for an empty text as well as for one made of spaces alone.
bool em_branco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::vector<int> rotulos_dados_canal(TipoCanal t) {
  std::vector<int> r;
  for (const LinhaCanal& l : linhas_do_tipo(t)) r.push_back(l.rotulo);
  return r;
}

void lista_dados_canal(Projeto& prj, const std::string& tipo, int passe) {
  ListaDimensoes& l = prj.dados_canal;
  const int d = prj.deslocamento_idioma;
  l.titulo.clear();
  esvazia(l);
  const std::string& mm = texto(kTextoMm, d);

  // The first two rows are filled before the type is identified, so an unknown type still gets
  // them, though no title.
  l.rotulo[1] = texto(251, d);
  l.texto_rotulo[1] = 251;
  l.unidade[1] = mm;
  // For the flat family row 2 stays blank while row 3 can still be filled, so the number of
  // labelled rows is not the index of the last one.
  if (!e_familia_canal(tipo, FamiliaCanal::MesaLisa, d)) {
    l.rotulo[2] = texto(252, d);
    l.texto_rotulo[2] = 252;
    l.unidade[2] = mm;
  }

  const auto t = identifica_tipo_canal(tipo, d);
  if (!t) return;

  switch (*t) {
    case TipoCanal::Slit: l.titulo = "Slit"; break;
    case TipoCanal::Retangulo: l.titulo = nome_tipo_canal(TipoCanal::MesaLisaHV, d); break;
    case TipoCanal::RetanguloHorizontal: l.titulo = nome_tipo_canal(TipoCanal::MesaLisaH, d); break;
    default: l.titulo = nome_tipo_canal(*t, d); break;
  }
  if (*t != TipoCanal::OvalRaioDuplo) {
    l.rotulo[3] = texto(822, d);
    l.texto_rotulo[3] = 822;
    l.unidade[3] = mm;
  }
  // Rows 1 to 3 are fixed, so the type's own rows start at 4 even when row 3 was left blank. An
  // oval fills rows 4 and 5; the longest table, the dog-bone's ten entries, ends at row 13, well
  // inside the 30.
  int k = 4;
  for (const LinhaCanal& linha : linhas_do_tipo(*t)) {
    l.rotulo[k] = texto(linha.rotulo, d);
    l.texto_rotulo[k] = linha.rotulo;
    l.unidade[k] = linha.grau ? kGrau : mm;
    // An invalid pass still gets its labels; just the write into the project is skipped.
    if (linha.zera && passe_valido(passe)) {
      // Row k stands for column k - 1, so row 4 is column 3. For a slit, the first entry is not
      // marked and column 3 is left as it is, while blanks in columns 4 to 7 become "0". This
      // changes the data in memory and saves nothing.
      Celula& coluna = prj.dados_passe[passe][k - 1];
      if (em_branco(coluna)) coluna = "0";
    }
    ++k;
  }
}
