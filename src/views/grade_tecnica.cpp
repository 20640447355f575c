/*
 * Builds the rows of the technical grid for the current pass and refreshes the pass drawings that
 * go with it. A fill first counts the rows of the sections from the open flags in
 * EstadoGradeTecnica, then runs the section fillers in a fixed order, and they append to one
 * ConteudoGrade. The counts serve to pad a section that fails, so they have to match what the
 * fillers add. The entry and exit bar sections share the list prj.dimensoes_canal and rebuild it
 * before reading it. Values of a pass that is not calculated are blanked after the fill, and the
 * refresh adds folding, calculation and drawing callbacks around it.
 */
#include "views/grade_tecnica.h"

#include <QString>
#include <algorithm>

#include <cmath>
#include <optional>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/listas_canal.h"
#include "model/motores.h"
#include "model/resultado_calculado.h"
#include "model/tipo_canal.h"
#include "views/grade_tecnica_comum.h"
#include "views/tipo_passe.h"

using namespace grade_tecnica_detalhe;

namespace {

// Indexed by the section's number, with entry 0 as filler. secao_do_titulo casts the index back to
// SecaoGrade, so the order here has to follow that enumeration.
constexpr int kTitulos[kSecoesGrade + 1] = {0, 268, 266, 270, 271, 927, 286, 957, 828, 303};

const std::string kMm = "mm";
const std::string kMm2 = "mm²";
const std::string kPorCento = "%";
const std::string kGrau = "°";
const std::string kNada;

// Gives a shared record of zeros for a pass outside 0..kMaxPasses, so that a section can ask for p
// - 1 without checking it. The record is static because the caller keeps a reference to it.
const ResultadoPasse& res(const Projeto& prj, int p) {
  static const ResultadoPasse zeros{};
  return p >= 0 && p <= kMaxPasses ? prj.resultados_passe[p] : zeros;
}

// The rows of `dimensoes_canal` that carry a label, as grey rows of the section.
void linhas_da_lista(const Projeto& prj, ConteudoGrade& g, SecaoGrade s) {
  const ListaDimensoes& l = prj.dimensoes_canal;
  // Rows without a label are skipped, so the grid gets as many rows as linhas_com_rotulo counts.
  for (int i = 1; i <= ListaDimensoes::kLinhas; ++i)
    if (!l.rotulo[i].empty()) linha_cinza(g, s, l.rotulo[i], mascara(l.valor[i], "###,##0.00"), l.unidade[i]);
}

// The angle in degrees as the single-precision conversion gives it.
float graus_simples(double radianos, double pi) {
  // The value is narrowed to float before and after the product, so its last digits can differ
  // from a calculation in double. The bite ratio is worked out from this narrowed angle too.
  const float a = static_cast<float>(radianos);
  return static_cast<float>(static_cast<double>(a) * 180.0 / pi);
}

// Goes through QString so that accented letters change case as well; a byte-wise conversion would
// miss them in UTF-8 text.
std::string maiusculas(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

}  // namespace

// =================================================================================================
// Sections and state

const std::string& titulo_secao(SecaoGrade s, int d) { return tx(kTitulos[static_cast<int>(s)], d); }

// Reopening comes first: it drops the saved copy, which would otherwise bring the old project's
// choice back later, and it would undo the closing below if it came after. Sections not in the
// list keep their state.
void EstadoGradeTecnica::reinicia_para_projeto_novo() {
  reabre_guardadas();
  for (SecaoGrade s : {SecaoGrade::Canal, SecaoGrade::BarraEntrada, SecaoGrade::BarraSaida, SecaoGrade::Resultados,
                       SecaoGrade::Agarre, SecaoGrade::Esforcos})
    aberta_(s) = false;
  // Used up by the next conta_linhas_fixas, which closes the loads section once more before
  // counting it.
  recolher_esforcos_pendente = true;
}

void EstadoGradeTecnica::recolhe_todas() {
  // A second stand that does not roll keeps the choice made before the first.
  if (!aberta_guardada) aberta_guardada = aberta;
  aberta.fill(false);
}

// Overwrites whatever was opened or closed since the folding. The saved copy is then dropped, so a
// second call changes nothing.
void EstadoGradeTecnica::reabre_guardadas() {
  if (!aberta_guardada) return;
  aberta = *aberta_guardada;
  aberta_guardada.reset();
}

// Grid rows count from 1, so row 1 is linhas[0]; a number outside the rows gives nullptr. The
// pointer goes into the row container and may dangle once more rows are added.
const LinhaGrade* ConteudoGrade::linha(int linha_grade) const {
  if (linha_grade < 1 || linha_grade > static_cast<int>(linhas.size())) return nullptr;
  return &linhas[linha_grade - 1];
}

// Returns the first match, and labels can repeat: text 294 stands in both the results and the bite
// section. The 0 for "not found" is a row number that linha() answers with nullptr.
int ConteudoGrade::linha_do_rotulo(const std::string& rotulo) const {
  for (size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].rotulo == rotulo) return static_cast<int>(i) + 1;
  return 0;
}

std::array<std::string, 3> cabecalho_grade(int d) { return {tx(474, d), tx(475, d), tx(476, d)}; }

// Compares display texts, so d must be the language the grid was filled in; otherwise the title is
// not recognised.
std::optional<SecaoGrade> secao_do_titulo(const std::string& rotulo, int d) {
  for (int s = 1; s <= kSecoesGrade; ++s)
    if (rotulo == tx(kTitulos[s], d)) return static_cast<SecaoGrade>(s);
  return std::nullopt;
}

// Flips the flag and nothing else: the new state shows after the next fill. False means that the
// label is no section title, as with an ordinary row.
bool alterna_secao(EstadoGradeTecnica& estado, const std::string& rotulo, int d) {
  const auto s = secao_do_titulo(rotulo, d);
  if (!s) return false;
  estado.aberta_(*s) = !estado.aberta_(*s);
  return true;
}

// =================================================================================================
// Row counts

void conta_linhas_barra_entrada(Projeto& prj, EstadoGradeTecnica& estado) {
  int& n = estado.linhas[static_cast<int>(SecaoGrade::BarraEntrada)];
  if (!estado.aberta_(SecaoGrade::BarraEntrada)) {
    n = 0;
    return;
  }
  const int p = passe_grade(prj);
  // The entering bar belongs to the pass before, hence p - 1 for both the type and the results.
  lista_dimensoes_barra_entrada(prj, tipo_do_passe(prj, p - 1, 0), p - 1);
  // The extra row is the groove type, which the filler puts ahead of the dimensions. Six labelled
  // dimensions count as 7 rows.
  n = prj.dimensoes_canal.linhas_com_rotulo() + 1;
}

void conta_linhas_barra_saida(Projeto& prj, EstadoGradeTecnica& estado) {
  const int p = passe_grade(prj);
  // Runs even when the section is closed, and it reuses the list the entry bar was counted from.
  // That is why the fillers cannot rely on the list the count left behind.
  lista_dimensoes_canal(prj, tipo_do_passe(prj, p, 0), p);
  estado.linhas[static_cast<int>(SecaoGrade::BarraSaida)] =
      estado.aberta_(SecaoGrade::BarraSaida) ? prj.dimensoes_canal.linhas_com_rotulo() : 0;
}

void conta_linhas_fixas(EstadoGradeTecnica& e) {
  // These numbers must equal the rows the matching filler adds below the title. Adding a row to a
  // filler means raising its number here, or a failed section is padded too short. The tension
  // rows of the results are not part of the 14, as they depend on the train.
  auto conta = [&](SecaoGrade s, int n) { e.linhas[static_cast<int>(s)] = e.aberta_(s) ? n : 0; };
  conta(SecaoGrade::Deformacao, 13);
  conta(SecaoGrade::Parametros, 3);
  conta(SecaoGrade::Resultados, 14);
  conta(SecaoGrade::DiametroEfetivo, 2);
  conta(SecaoGrade::Agarre, 4);
  // Has to come before the loads are counted: the count and the filler's title row both read this
  // flag. It acts once, so a section the user opens afterwards stays open.
  if (e.recolher_esforcos_pendente) e.aberta_(SecaoGrade::Esforcos) = false;
  conta(SecaoGrade::Esforcos, 16);
  e.recolher_esforcos_pendente = false;
}

void conta_linhas_grade(Projeto& prj, EstadoGradeTecnica& estado) {
  conta_linhas_canal(prj, estado);
  conta_linhas_barra_entrada(prj, estado);
  conta_linhas_barra_saida(prj, estado);
  conta_linhas_fixas(estado);
}

// =================================================================================================
// Entry bar and exit bar

void lista_dimensoes_barra_entrada(Projeto& prj, const std::string& tipo, int passe) {
  ListaDimensoes& l = prj.dimensoes_canal;
  // Cleared before the type is looked up, so an unknown type leaves no labels and the section
  // shrinks to its groove type row.
  for (int i = 1; i <= ListaDimensoes::kLinhas; ++i) {
    l.rotulo[i].clear();
    l.valor[i] = 0;
    l.unidade[i].clear();
  }
  const int d = prj.deslocamento_idioma;
  // The rows each type gives: w, h the width and height the bar enters the next pass with, as the
  // calculation hands them on (a bar the groove turns is handed on turned already).
  enum class Linhas { Slit, ComLado, Oval, Redondo, Plano };
  // A groove type by its display name or its code (the slitting groove by its name only); then the
  // stock shape "Retângulo", which is no groove type.
  using T = TipoCanal;
  // por_codigo tells whether the type's code is accepted besides its display name; linhas picks
  // the set of rows.
  struct Caso {
    T tipo;
    bool por_codigo;
    Linhas linhas;
  };
  static const Caso casos[] = {
      {T::Slit, false, Linhas::Slit},
      {T::Dogbone, true, Linhas::Plano},
      {T::QuadradoAutoCentrante, true, Linhas::ComLado},
      {T::DiamanteTorce, true, Linhas::ComLado},
      {T::DiamanteHorizontal, true, Linhas::ComLado},
      {T::Oval, true, Linhas::Oval},
      {T::OvalHorizontal, true, Linhas::Oval},
      {T::OvalCaixaHV, true, Linhas::Oval},
      {T::OvalRaioDuplo, true, Linhas::Oval},
      {T::Quadrado, true, Linhas::ComLado},
      {T::Redondo, true, Linhas::Redondo},
      {T::RedondoTorce, true, Linhas::Redondo},
      {T::OvalSueco, true, Linhas::Oval},
      {T::CaixaHV, true, Linhas::Oval},
      {T::CaixaH, true, Linhas::Oval},
      {T::PasseCanteador, true, Linhas::Oval},
      {T::MesaLisaHV, true, Linhas::Plano},
      {T::Retangulo, true, Linhas::Plano},
      {T::MesaLisaH, true, Linhas::Plano},
      {T::RetanguloHorizontal, true, Linhas::Plano},
  };
  constexpr int kTextoRetangulo = 464;
  std::optional<Linhas> linhas;
  // The first match decides. The test for an empty code matters: without it an empty tipo would
  // match a type that has no code. Names are compared in the current language.
  for (const Caso& c : casos) {
    const char* codigo = codigo_tipo_canal(c.tipo);
    if (tipo == nome_tipo_canal(c.tipo, d) || (c.por_codigo && *codigo != '\0' && tipo == codigo)) {
      linhas = c.linhas;
      // The title is the display name even when the type was found by its code.
      l.titulo = nome_tipo_canal(c.tipo, d);
      break;
    }
  }
  // Tried after the groove types, so a groove whose name equals this text would win.
  if (!linhas && tipo == tx(kTextoRetangulo, d)) {
    linhas = Linhas::Plano;
    l.titulo = tx(kTextoRetangulo, d);
  }
  if (!linhas) return;
  const ResultadoPasse& r = res(prj, passe);
  const double w = r[slot::largura_entrada_seguinte], h = r[slot::altura_entrada_seguinte], lado = r[slot::lado], raio_fundo = r[slot::raio_fundo], raio_luz = r[slot::raio_luz];
  int i = 0;
  // Raises i before writing, so the rows stay contiguous from 1, where linhas_da_lista starts
  // reading.
  auto poe = [&](int rotulo, double valor) {
    ++i;
    l.rotulo[i] = tx(rotulo, d);
    l.valor[i] = valor;
    l.unidade[i] = kMm;
  };
  switch (*linhas) {
    case Linhas::Slit:
      // Half the exit width: 60 is listed as 30. Width and height come from the exit slots here,
      // while the other cases use the values handed on to the next pass.
      poe(246, r[slot::largura_saida] / 2);
      poe(247, r[slot::altura_saida]);
      poe(239, raio_fundo);
      poe(245, raio_luz);
      poe(250, 2 * raio_luz);
      break;
    case Linhas::ComLado:
      poe(246, w);
      poe(247, h);
      poe(239, raio_fundo);
      poe(245, raio_luz);
      poe(238, lado);
      break;
    case Linhas::Oval:
    case Linhas::Redondo:
      poe(246, w);
      poe(247, h);
      poe(239, raio_fundo);
      poe(245, raio_luz);
      // The round types share the oval rows and add twice the radius: 12.5 gives 25.
      if (*linhas == Linhas::Redondo) poe(250, 2 * raio_luz);
      break;
    case Linhas::Plano:
      poe(246, w);
      poe(247, h);
      poe(245, raio_luz);
      break;
  }
}

void preenche_secao_barra_entrada_grade(Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  if (!cabecalho_secao(g, SecaoGrade::BarraEntrada, e, d)) return;
  const int p = passe_grade(prj);
  // Rebuilt here because counting the exit bar has since put other rows into the same list.
  lista_dimensoes_barra_entrada(prj, tipo_do_passe(prj, p - 1, 0), p - 1);
  linha_cinza(g, SecaoGrade::BarraEntrada, tx(267, d), tipo_do_passe(prj, p - 1, 0), kNada);
  linhas_da_lista(prj, g, SecaoGrade::BarraEntrada);
}

void preenche_secao_barra_saida_grade(Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  const int p = passe_grade(prj);
  // Built before the title row is added, so the list holds this pass's dimensions even when the
  // section is closed.
  lista_dimensoes_canal(prj, tipo_do_passe(prj, p, 0), p);
  if (!cabecalho_secao(g, SecaoGrade::BarraSaida, e, d)) return;
  linhas_da_lista(prj, g, SecaoGrade::BarraSaida);
}

// =================================================================================================
// Deformation

void preenche_secao_deformacao_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::Deformacao;
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& ant = res(prj, p - 1);
  const ResultadoPasse& r = res(prj, p);
  const char* m = "###,##0.00";
  double area_entrada = ant[slot::area_saida];
  // The bar enters with half the area when the pass before has this groove type: 900 mm² becomes
  // 450. The test uses the display name in the current language.
  if (tipo_do_passe(prj, p - 1, 0) == tx(371, d)) area_entrada /= 2;
  linha_cinza(g, s, tx(272, d), mascara(area_entrada, m), kMm2);
  linha_cinza(g, s, tx(273, d), mascara(r[slot::area_saida], m), kMm2);
  linha_cinza(g, s, tx(283, d), mascara(r[slot::reducao_area], m), kPorCento);
  linha_cinza(g, s, tx(276, d), mascara(ant[slot::largura_entrada_seguinte], m), kMm);
  // A width with fin that is not 0 takes the place of the exit width. The spread in the next row
  // keeps to the exit width: with 55, an exit of 52 and an entry of 40 the rows show 55 and 12.
  linha_cinza(g, s, tx(281, d), mascara(r[slot::largura_com_friso] != 0 ? r[slot::largura_com_friso] : r[slot::largura_saida], m), kMm);
  linha_cinza(g, s, tx(282, d), mascara(r[slot::largura_saida] - ant[slot::largura_entrada_seguinte], m), kMm);
  linha_cinza(g, s, tx(284, d), mascara(r[slot::alongamento], m), kNada);
  linha_cinza(g, s, tx(285, d), mascara(r[slot::comprimento_barra], m), "m");
  linha_cinza(g, s, tx(275, d), mascara(r[slot::area_comum_barra], m), kMm2);
  linha_cinza(g, s, tx(274, d), mascara(r[slot::area_comum_canal], m), kMm2);
  linha_cinza(g, s, tx(277, d), mascara(r[slot::largura_comum], m), kMm);
  linha_cinza(g, s, tx(278, d), mascara(r[slot::altura_media_entrada], m), kMm);
  linha_cinza(g, s, tx(279, d), mascara(r[slot::altura_media_saida], m), kMm);
}

// =================================================================================================
// Pass parameters

void preenche_secao_parametros_passe_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::Parametros;
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& ant = res(prj, p - 1);
  const ResultadoPasse& r = res(prj, p);

  // The radius of the bar that enters the pass, by the groove types of the two passes.
  std::optional<double> raio_barra;
  const std::string& tipo = tipo_do_passe(prj, p, 0);
  const bool plano = tipo == tx(226, d) || tipo == tx(233, d) || tipo == tx(362, d) || tipo == tx(363, d) ||
                     tipo == tx(371, d);
  if (!plano) {
    const std::string& anterior = tipo_do_passe(prj, p - 1, 0);
    auto e_um = [&](std::initializer_list<int> textos) {
      for (int t : textos)
        if (anterior == tx(t, d)) return true;
      return false;
    };
    // The type before decides which of its radii touches this groove: the gap radius for the first
    // list, the bottom radius for the second. Both hold text numbers of type names, so a new
    // groove type has to be entered in one of them to get a ratio.
    if (e_um({362, 365, 353, 369, 354, 358}))
      raio_barra = ant[slot::raio_luz];
    else if (e_um({363, 360, 364, 371, 370, 357, 359, 372, 361, 368}))
      raio_barra = ant[slot::raio_fundo];
  }
  const char* m = "###,##0.00";
  // Bar radius over groove bottom radius: 12 over 15 shows 0.80. The three ratios fall back to 0
  // where the divisor is 0, so no division by zero reaches the grid.
  const double v1 = (r[slot::raio_fundo] == 0 || !raio_barra) ? 0.0 : *raio_barra / r[slot::raio_fundo];
  // Filling of the groove by width: 57 in a groove of 60 gives 0.95.
  const double v2 = r[slot::largura_canal] > 0 ? r[slot::largura_saida] / r[slot::largura_canal] : 0.0;
  const double v3 = r[slot::altura_saida] > 0 ? r[slot::largura_saida] / r[slot::altura_saida] : 0.0;
  linha_cinza(g, s, tx(928, d), mascara(v1, m), kNada);
  linha_cinza(g, s, tx(929, d), mascara(v2, m), kNada);
  linha_cinza(g, s, tx(930, d), mascara(v3, m), kNada);
}

// =================================================================================================
// Operational results

void preenche_secao_resultados_operacionais_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::Resultados;
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& r = res(prj, p);
  const auto& equip = prj.dados_equip[p];
  const char* m = "###,##0.00";

  linha_cinza(g, s, tx(290, d), mascara(r[slot::diametro_fundo_canal], m), kMm);
  linha_cinza(g, s, tx(291, d), mascara(r[slot::copia_diametro_trabalho], m), kMm);
  linha_cinza(g, s, tx(292, d), mascara(r[slot::diametro_pescoco], m), kMm);
  // Carries a label and a unit without a value, and it still counts among the 14 rows.
  linha_cinza(g, s, tx(295, d), kNada, kMm);
  // The project's own pi is used when it is positive, otherwise M_PI; the bite section does the
  // same, so both show the same angle.
  linha_cinza(g, s, tx(294, d), mascara(graus_simples(r[slot::angulo_contato], prj.constantes.pi > 0 ? prj.constantes.pi : M_PI), m),
              kGrau);
  linha_cinza(g, s, tx(296, d), mascara(r[slot::tempo_laminacao], m), "s");
  linha_cinza(g, s, tx(297, d), mascara(r[slot::rotacao_cilindro], m), tx(544, d));
  linha_cinza(g, s, tx(339, d), mascara_texto(equip[col_equip::relacao_transmissao], m, d), kNada);
  linha_cinza(g, s, tx(298, d), mascara(r[slot::velocidade_ponto_neutro], m), "m/s");
  linha_cinza(g, s, tx(299, d), mascara(r[slot::velocidade_saida], m), "m/s");
  linha_cinza(g, s, tx(806, d), mascara(r[slot::producao], m), tx(513, d));

  // Tension with the neighbouring passes of a continuous train.
  const int t = DevolveTremAtual(prj, p);
  const int gaiola = DevolveGaiolaAtual(prj, p, t);
  // Null when the train number is below 1 or past the table; the tension rows are then left out.
  const RegistroTrem* trem = t >= 1 && t < static_cast<int>(prj.trens_laminador.size()) ? &prj.trens_laminador[t] : nullptr;
  if (trem && trem->tipo_do_trem == tx(398, d)) {
    // A pass without results has no production: no tension with it.
    auto producao = [&](int i) -> std::optional<double> {
      const ResultadoPasse* c = resultado_calculado(prj, i);
      return c ? std::optional<double>((*c)[slot::producao]) : std::nullopt;
    };
    // A tension limit that is not a number counts as 0 (nothing is stored for it).
    const double superior = num_ou_zero(prj.dados_gerais[campo_geral::tensao_maxima_passes], d);
    // The loop limit is stored as a positive number and negated here. Limits of 2 and 1 allow
    // tensions from -1 to 2 %.
    const double inferior = -num_ou_zero(prj.dados_gerais[campo_geral::laco_maximo_passes], d);
    auto linha_tensao = [&](int rotulo, std::optional<double> a, std::optional<double> b) {
      // A neighbour without results still gets its row, with the value left empty, so the row does
      // not come and go with the calculation.
      if (!a || !b) {
        linha_cinza(g, s, tx(rotulo, d), std::string(), kPorCento);
        return;
      }
      const double antes = *a, depois = *b;
      // Production difference relative to the upstream pass: 50 before and 51 after give 2 %. A
      // value equal to a limit stays black, as both comparisons are strict. With no upstream
      // production the tension is 0.
      const double tensao = antes > 0 ? 100 * (depois - antes) / antes : 0.0;
      LinhaGrade& l = linha_cinza(g, s, tx(rotulo, d), mascara(tensao, "#0.00"), kPorCento);
      l.texto_valor = (tensao > superior || tensao < inferior) ? kCorVermelho : kCorPreto;
    };
    // The first stand of the first train has no pass before it to pull against, so this row is
    // missing there.
    if (t > 1 || gaiola > 1) linha_tensao(889, producao(p - 1), producao(p));
    // The last row of the tables has no next pass: its tension with it is 0.
    if (t < prj.total_trens || gaiola < trem->numero_de_gaiolas)
      linha_tensao(888, producao(p), p < kMaxPasses ? producao(p + 1) : producao(p));
  }

  linha_cinza(g, s, tx(300, d), mascara_texto(equip[col_equip::temperatura_barra], "###,##0", d), "°C");
  linha_cinza(g, s, tx(301, d), mascara(r[slot::perimetro], m), kMm);
  // The stored drop is shown with its sign turned: 12 becomes -12.
  linha_cinza(g, s, tx(302, d), mascara(-1 * r[slot::queda_temperatura], "#####"), "°C");
}

// =================================================================================================
// Effective roll diameter and bite

void preenche_secao_diametro_efetivo_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::DiametroEfetivo;
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& r = res(prj, p);
  // Rounds by writing the number through the mask and reading it back, so the diameter is worked
  // out from 5 and 6 decimals. A text that cannot be read back counts as 0.
  auto arredonda = [](double v, const char* m) {
    return platform::parse_number_pt(platform::format_mask(v, m)).value_or(0.0);
  };
  const double n = arredonda(r[slot::rotacao_cilindro], "###,##0.00000");
  const double v = arredonda(r[slot::velocidade_saida], "###,##0.000000");
  // Without a roll speed there is no effective diameter, and without a roll diameter no factor:
  // those cells stay empty.
  std::string efetivo, fator;
  if (n != 0) {
    // Exit speed in m/s times 60000 is mm per minute; divided by the turns per minute and 3.14 it
    // is a diameter. For v = 3.14 and n = 100 this gives 188400 / 314 = 600 mm.
    const double D = (v * 60000) / (n * 3.14);
    efetivo = mascara(D, "###,##0.00");
    // Roll diameter minus effective diameter: 620 against 600 gives 20. The diameter is entered as
    // text, so it may not be a number.
    if (const auto diametro = num(prj.dados_equip[p][col_equip::diametro_cilindros], d)) fator = mascara(*diametro - D, "###,##0.00");
  }
  linha_cinza(g, s, tx(957, d), efetivo, kMm);
  linha_cinza(g, s, tx(958, d), fator, kNada);
}

void preenche_secao_agarre_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::Agarre;
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& r = res(prj, p);
  const double pi = prj.constantes.pi > 0 ? prj.constantes.pi : M_PI;
  const double mu = r[slot::coeficiente_atrito], alfa = r[slot::angulo_contato];
  const float graus = graus_simples(alfa, pi);
  const char* m = "###,##0.00";
  linha_cinza(g, s, tx(829, d), mascara(mu, m), kNada);
  linha_cinza(g, s, tx(294, d), mascara(graus, m), kGrau);
  // Refers to the row just added. It has to be filled in before the next row is appended, which
  // may move the rows in memory.
  LinhaGrade& veredito = linha_cinza(g, s, tx(830, d), kNada, kNada);
  // The bar is taken in when the tangent of the contact angle stays below the friction
  // coefficient: at 0.30 rad the tangent is 0.309, which passes for 0.35. Equality counts as
  // refused and is marked red.
  if (std::tan(alfa) < mu) {
    veredito.valor = tx(808, d);
  } else {
    veredito.texto_valor = kCorVermelho;
    veredito.valor = tx(809, d);
  }
  double razao = 0;
  // Share of the largest angle the friction allows. For 0.30 rad and a coefficient of 0.35 the
  // limit is 0.337 rad, so the row shows 89 %. Without friction or angle it stays 0, which also
  // avoids dividing by zero.
  if (mu > 0 && alfa > 0) razao = 100 * graus / (std::atan(mu) * 180 / pi);
  linha_cinza(g, s, tx(937, d), mascara(razao, "###,##0"), kPorCento);
}

// =================================================================================================
// Pass loads

void preenche_secao_esforcos_grade(const Projeto& prj, const EstadoGradeTecnica& e, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  constexpr SecaoGrade s = SecaoGrade::Esforcos;
  // Taken before the title row goes in, so the padding further down can count from the start of
  // the section.
  const size_t inicio = g.linhas.size();
  if (!cabecalho_secao(g, s, e, d)) return;
  const int p = passe_grade(prj);
  const ResultadoPasse& r = res(prj, p);
  const auto& equip = prj.dados_equip[p];
  const char* m = "###,##0.00";
  const std::string& kNm = tx(533, d);
  const std::string& kW = tx(542, d);

  // The motor of the pass's stand set against the total torque and power. A value the check
  // needs that is missing (not a number, a zero speed) ends the section after row 4.
  struct Verificacao {
    bool torque = false;
    bool potencia = false;
  };
  // Has three outcomes: nothing when a needed value is missing, both marks false when there is no
  // fault to show, or marks that turn the total torque and total power rows red.
  auto verifica_motor = [&]() -> std::optional<Verificacao> {
    Verificacao v;
    const int t = DevolveTremAtual(prj, p);
    const int gaiola = DevolveGaiolaAtual(prj, p, t);
    const int indice = motor_da_gaiola(prj, t, gaiola);
    // No motor is assigned to the stand: nothing is compared, and the rows are filled without red
    // marks.
    if (indice == 0) return v;
    const RegistroMotor& motor = prj.motores_laminador[indice];
    const auto relacao = num(equip[col_equip::relacao_transmissao], d);
    const auto potencia = num(motor.potencia_nominal, d);
    const auto rotacao_base = num(motor.rotacao_base_nominal, d);
    if (!relacao || !potencia || !rotacao_base) return std::nullopt;
    const auto torque_motor_un = calcula_torque(static_cast<float>(*rotacao_base), static_cast<float>(*potencia));
    if (!torque_motor_un) return std::nullopt;
    // The motor's torque at its base speed, brought to the roll by the gear ratio: 8 at the motor
    // and a ratio of 5 give 40 to compare with the total torque.
    const double torque_motor = *relacao * static_cast<double>(*torque_motor_un);
    const std::string tipo = maiusculas(motor.tipo_do_motor);
    const double torque_total = r[slot::torque_total], potencia_total = r[slot::potencia_total];
    // Torque and power are judged separately for this motor type. The type is compared in
    // capitals, so the way it was typed does not matter. A type that matches none of the three
    // texts leaves both marks false.
    if (tipo == maiusculas(tx(483, d))) {
      v.torque = torque_total > torque_motor;
      v.potencia = *potencia < potencia_total;
    } else if (tipo == maiusculas(tx(482, d)) || tipo == maiusculas(tx(481, d))) {
      if (r[slot::rotacao_cilindro] == 0) return std::nullopt;
      // Divides by the roll speed, hence the check for 0 just before. The torque has two limits
      // here and exceeding either one marks it; too much torque marks the power row as well.
      v.torque = (*potencia * 9024.75 / r[slot::rotacao_cilindro] < torque_total) || torque_total > torque_motor;
      v.potencia = *potencia < potencia_total || torque_total > torque_motor;
    }
    return v;
  };

  linha_cinza(g, s, tx(304, d), mascara(r[slot::forca_laminacao], m), tx(711, d));
  linha_cinza(g, s, tx(305, d), mascara(r[slot::torque_vazio], m), kNm);
  linha_cinza(g, s, tx(826, d), mascara(r[slot::torque_atrito], m), kNm);
  linha_cinza(g, s, tx(306, d), mascara(r[slot::torque_laminacao], m), kNm);
  // Runs after the first four rows are in, so a missing motor value costs the rows from the totals
  // on and leaves those four.
  const auto marca = verifica_motor();
  // Title and four rows make 5, so 12 empty rows bring the section to the 17 that the count of 16
  // plus the title promises.
  if (!marca) {
    // The rows below stay empty; the section keeps its room.
    while (g.linhas.size() < inicio + 17) nova_linha(g, s);
    return;
  }
  LinhaGrade& torque = linha_cinza(g, s, tx(307, d), mascara(r[slot::torque_total], m), kNm);
  if (marca->torque) torque.texto_valor = kCorVermelho;
  linha_cinza(g, s, tx(309, d), mascara(r[slot::potencia_vazio], m), kW);
  linha_cinza(g, s, tx(827, d), mascara(r[slot::potencia_atrito], m), kW);
  linha_cinza(g, s, tx(310, d), mascara(r[slot::potencia_laminacao], m), kW);
  linha_cinza(g, s, tx(308, d), mascara(r[slot::potencia_carga], m), kW);
  LinhaGrade& potencia = linha_cinza(g, s, tx(311, d), mascara(r[slot::potencia_total], m), kW);
  if (marca->potencia) potencia.texto_valor = kCorVermelho;
  linha_cinza(g, s, tx(322, d), mascara_texto(equip[col_equip::numero_de_veios], "0", d), kNada);
  linha_cinza(g, s, tx(312, d), mascara_texto(equip[col_equip::fator_de_torque], m, d), kPorCento);
  // Without a readable hardening factor its own cell is empty and the resistance below is shown
  // unmultiplied. With 1.1 a resistance of 150 shows as 165.
  const auto endurecimento = num(prj.dados_gerais[campo_geral::fator_endurecimento], d);
  linha_cinza(g, s, tx(319, d), endurecimento ? texto_numero(*endurecimento, d) : kNada, kNada);
  linha_cinza(g, s, tx(316, d), mascara(r[slot::velocidade_deformacao], m), tx(712, d));
  linha_cinza(g, s, tx(317, d), mascara(r[slot::deformacao], m), kNada);
  linha_cinza(g, s, tx(318, d), mascara(endurecimento ? *endurecimento * r[slot::resistencia_deformacao] : r[slot::resistencia_deformacao], m), tx(713, d));
}

// =================================================================================================
// Whole-grid fill and technical refresh

// A pass that is not calculated has no results: its rows of results are empty, not the zeros or
// the leftovers of a calculation that stopped (a spread of minus the entering width). Its own data
// stay as the file holds them: the groove, the gap, the stand's ratio, the entry temperature, the
// strands, the torque and hardening factors. The entering bar is a result of the pass before: it
// is shown while that pass is calculated.
void sem_resultados(const Projeto& prj, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  // Labels whose values come from the pass's own data or the project settings. They are compared
  // as texts, so they must be read in the language the grid was filled in.
  const std::string dados[] = {tx(339, d), tx(300, d), tx(322, d), tx(312, d), tx(319, d), tx(267, d)};
  // For passes 1 and 2 the state of the pass before is not asked, and the entering bar stays
  // visible.
  const bool entrada_calculada = g.passe <= 2 || prj.situacao_calculo_passe[g.passe - 1];
  const bool temperatura_atual = temperatura_entrada_atual(prj, g.passe);
  for (LinhaGrade& l : g.linhas) {
    if (l.cabecalho || l.secao == SecaoGrade::Canal) continue;
    if (l.secao == SecaoGrade::BarraEntrada && entrada_calculada) continue;
    // Must stand before the search in dados, which contains this label too and would keep an
    // outdated temperature.
    if (l.rotulo == tx(300, d) && !temperatura_atual) {
      l.valor.clear();
      continue;
    }
    if (std::find(std::begin(dados), std::end(dados), l.rotulo) != std::end(dados)) continue;
    // Clears the value alone: label, unit and row number stay, so the grid keeps its shape.
    l.valor.clear();
  }
}

ConteudoGrade preenche_grade_tecnica(Projeto& prj, EstadoGradeTecnica& estado) {
  const int d = prj.deslocamento_idioma;
  // Changes the project's current pass to the one passe_grade gives. atualiza_modo_tecnico
  // remembers the earlier number for this reason.
  prj.passe_atual = static_cast<std::int16_t>(passe_grade(prj));
  ConteudoGrade g;
  g.passe = prj.passe_atual;
  // When counting fails, the counts not reached keep the values of the fill before. The grid is
  // still built, since the counts serve for reserving and padding.
  try {
    conta_linhas_grade(prj, estado);
  } catch (const std::exception&) {
  }
  // Titles plus counted rows, plus 2 for the tension rows, which the fixed counts leave out.
  g.linhas.reserve(static_cast<size_t>(kSecoesGrade + estado.linhas[1] + estado.linhas[2] + estado.linhas[3] +
                                       estado.linhas[4] + estado.linhas[5] + estado.linhas[6] + estado.linhas[7] +
                                       estado.linhas[8] + estado.linhas[9] + 2));
  // A section that fails stops where it failed; its remaining rows stay empty.
  auto secao = [&](SecaoGrade s, auto&& preenche) {
    // Rows added before a failure are kept. If the bite section stops after its title and two
    // rows, two empty rows follow, because 1 + 4 are expected.
    const size_t antes = g.linhas.size();
    try {
      preenche();
    } catch (const std::exception&) {
      const size_t esperado = antes + 1 + static_cast<size_t>(estado.linhas_(s));
      // The filler failed before its title was in. The title is added here, so the section can
      // still be recognised by its label and opened or closed.
      if (g.linhas.size() == antes) {
        LinhaGrade& l = nova_linha(g, s);
        l.cabecalho = true;
        l.aberta = estado.aberta_(s);
        l.rotulo = titulo_secao(s, d);
      }
      while (g.linhas.size() < esperado) nova_linha(g, s);
    }
  };
  // The order of these calls is the order of the sections in the grid.
  secao(SecaoGrade::Canal, [&] { preenche_secao_canal_grade(prj, estado, g); });
  secao(SecaoGrade::BarraEntrada, [&] { preenche_secao_barra_entrada_grade(prj, estado, g); });
  secao(SecaoGrade::BarraSaida, [&] { preenche_secao_barra_saida_grade(prj, estado, g); });
  secao(SecaoGrade::Deformacao, [&] { preenche_secao_deformacao_grade(prj, estado, g); });
  secao(SecaoGrade::Parametros, [&] { preenche_secao_parametros_passe_grade(prj, estado, g); });
  secao(SecaoGrade::Resultados, [&] { preenche_secao_resultados_operacionais_grade(prj, estado, g); });
  secao(SecaoGrade::DiametroEfetivo, [&] { preenche_secao_diametro_efetivo_grade(prj, estado, g); });
  secao(SecaoGrade::Agarre, [&] { preenche_secao_agarre_grade(prj, estado, g); });
  secao(SecaoGrade::Esforcos, [&] { preenche_secao_esforcos_grade(prj, estado, g); });

  // Comes after the fillers because it blanks rows that are already there.
  if (!prj.situacao_calculo_passe[g.passe]) sem_resultados(prj, g);

  g.canal_usinado_habilitado = canal_usinado_habilitado(prj);
  // The heading leads with the cause, so that it shows within the column's width; the tooltip says
  // the whole.
  if (const std::string aviso = motivo_passe_nao_calculado(prj, g.passe); !aviso.empty()) {
    g.aviso_nao_calculado = aviso;
    g.texto_nao_calculado = " *** " + prj.motivo_nao_calculado[static_cast<std::size_t>(g.passe)] + " *** ";
  }
  // The same slot that replaces the exit width in the deformation section; 0 means that the bar
  // did not overfill the groove.
  if (prj.resultados_passe[g.passe][slot::largura_com_friso] != 0) {
    std::string friso = maiusculas(tx(350, d));
    g.texto_friso = " *** " + friso + " *** ";
    const auto& r = prj.resultados_passe[g.passe];
    g.explica_friso = friso + ": a barra alargaria até " + platform::format_mask(r[slot::largura_com_friso], "###0.00") +
                      " mm, mais que a largura do canal (" +
                      platform::format_mask(r[slot::largura_canal_teorico], "###0.00") +
                      " mm): o canal fica cheio e o excesso sai como rebarba entre os cilindros, na luz. A "
                      "largura de saída é a do canal. Para tirar o friso, reduza menos neste passe (abra a "
                      "luz), entre com uma barra mais estreita (mude o passe anterior) ou use um canal mais largo.";
  }
  return g;
}

// Refreshes the grid, then the calculation and the drawings. With apenas_grade it folds the
// sections, fills the grid and returns, and the folding is undone by the next full refresh.
ConteudoGrade atualiza_modo_tecnico(Projeto& prj, EstadoGradeTecnica& estado, bool apenas_grade,
                                    const DesenhoModoTecnico& desenho, bool calculo_em_dia,
                                    bool redesenho_redimensionamento) {
  const int passe_salvo = prj.passe_atual;
  if (apenas_grade) estado.recolhe_todas();
  else estado.reabre_guardadas();
  ConteudoGrade g = preenche_grade_tecnica(prj, estado);
  // Puts the earlier pass back for a redraw caused by resizing. It is called after the fill, which
  // sets passe_atual, and again after the calculation. A saved 0 is not restored.
  auto restaura = [&] {
    if (redesenho_redimensionamento && passe_salvo != 0) prj.passe_atual = static_cast<std::int16_t>(passe_salvo);
  };
  restaura();
  if (apenas_grade) return g;
  if (!calculo_em_dia) calcula_laminador(prj);
  restaura();

  // Drawing: a step that fails is skipped and the refresh goes on.
  auto passo = [](auto&& f) {
    try {
      f();
    } catch (const std::exception&) {
    }
  };
  // Kept within 1..kMaxPasses, as p indexes the pass tables below; a current pass of 0 draws pass
  // 1.
  const int p = std::clamp<int>(prj.passe_atual, 1, kMaxPasses);
  // Every pass's groove is drawn, from its own values where it has no results.
  const bool analisado = linha_de_passe(prj, p);
  if (analisado && desenho.redesenha_vista) passo([&] { desenho.redesenha_vista(p); });
  // Painted before the pass is drawn, since a background laid later would cover the bars.
  if (desenho.pinta_fundo) passo([&] { desenho.pinta_fundo(); });
  auto figuras = [&] {
    if (desenho.atualiza_figuras) passo([&] { desenho.atualiza_figuras(); });
  };
  if (desenho.desenha_passe) {
    // The last argument picks the part: 3 the entering bar, 1 the groove, 2 the exit bar. The
    // entering bar takes the type and number of the pass before.
    if (desenho.mostra_barra_entrada) passo([&] { desenho.desenha_passe(tipo_do_passe(prj, p - 1, 0), p - 1, 3); });
    figuras();
    // The groove can be drawn without results when mostra_canal asks for it, while the exit bar
    // below needs a calculated pass. The figures are refreshed after each of the three steps, even
    // when nothing was drawn.
    if (prj.situacao_calculo_passe[p] || desenho.mostra_canal)
      passo([&] { desenho.desenha_passe(tipo_do_passe(prj, p, 0), p, 1); });
    figuras();
    if (prj.situacao_calculo_passe[p] && desenho.mostra_barra_saida)
      passo([&] { desenho.desenha_passe(tipo_do_passe(prj, p, 0), p, 2); });
    figuras();
  }
  if (desenho.desenha_graf_motor) passo([&] { desenho.desenha_graf_motor(p); });
  if (analisado && desenho.desenha_eixos_vista) passo([&] { desenho.desenha_eixos_vista(); });
  return g;
}
