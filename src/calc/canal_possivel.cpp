#include "calc/canal_possivel.h"

#include <cmath>
#include <utility>

#include "calc/angulo_lateral_redondo.h"
#include "calc/calculo.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"

namespace {

const double kPi = 4 * std::atan(1.0);
const double kGrau = kPi / 180;

std::string f2(double v) { return platform::format_mask(v, "0.00"); }

// The typed values of one pass as the judges read them, and the grid's labels of its columns.
class Canal {
 public:
  Canal(Projeto& prj, int p) : prj_(prj), p_(p), rotulos_(valores_do_canal(prj, p)) {}

  // The number in column c, when it is one.
  std::optional<double> n(int c) const { return numero_opcional(prj_.dados_passe[p_][c]); }
  // The number in column c above 0 (a 0 is a value not given yet), when it is one.
  std::optional<double> positivo(int c) const {
    const auto v = n(c);
    return v && *v > 0 ? v : std::nullopt;
  }
  double ou_zero(int c) const { return n(c).value_or(0.0); }
  // Column c as typed ("181,48").
  std::string digitado(int c) const { return apara(prj_.dados_passe[p_][c]); }
  // Column c named by its label and its value as typed ("Altura 115,95").
  std::string nome(int c, const char* padrao) const {
    std::string rotulo = padrao;
    for (const auto& [coluna, r] : rotulos_)
      if (coluna == c) rotulo = r;
    return rotulo + " " + digitado(c);
  }
  bool e(TipoCanal t) const { return e_tipo(prj_.dados_equip[p_][col_equip::tipo_canal], t, prj_.deslocamento_idioma); }
  bool e(std::initializer_list<TipoCanal> t) const {
    return e_tipo(prj_.dados_equip[p_][col_equip::tipo_canal], t, prj_.deslocamento_idioma);
  }
  bool anterior_e(std::initializer_list<TipoCanal> t) const {
    return e_tipo(prj_.dados_equip[p_ - 1][col_equip::tipo_canal], t, prj_.deslocamento_idioma);
  }
  const Celula& celula(int c) const { return prj_.dados_passe[p_][c]; }

 private:
  Projeto& prj_;
  int p_;
  std::vector<std::pair<int, std::string>> rotulos_;
};

using Juizo = std::optional<CanalImpossivel>;

CanalImpossivel impossivel(std::string motivo, std::vector<FaixaDoCanal> faixas = {}) {
  return {"o canal é impossível: " + std::move(motivo), std::move(faixas)};
}

// Straight flanks at `alfa` (radians) from a groove `largura` wide at the design gap and `altura`
// high there: their lines meet at the bottom when largura = altura · tan alfa, and before it past
// that. The same outline for the box family and the dog-bone (its bottom holds the collar and
// the lobes).
Juizo flancos(const Canal& c, int col_largura, int col_altura, int col_angulo, double alfa, bool angulo_digitado) {
  const auto largura = c.positivo(col_largura), altura = c.positivo(col_altura);
  if (!largura || !altura || !(alfa > 0 && alfa < kPi / 2)) return std::nullopt;
  const double ta = std::tan(alfa);
  if (*largura - *altura * ta > 0) return std::nullopt;
  const double maximo = std::atan(*largura / *altura) / kGrau;
  const std::string graus = angulo_digitado ? c.digitado(col_angulo) : f2(alfa / kGrau);
  return impossivel("flancos de " + graus + "° com " + c.nome(col_largura, "Largura") + " e " +
                        c.nome(col_altura, "Altura") + " se cruzam antes do fundo (com estas medidas o ângulo lateral "
                        "fica abaixo de " + f2(maximo) + "°)",
                    {{col_angulo, std::nullopt, maximo},
                     {col_largura, *altura * ta, std::nullopt},
                     {col_altura, std::nullopt, *largura / ta}});
}

// Box HV, box H and Swedish oval: the flank as the filling takes it (typed, else 45° for the
// Swedish oval and atan 0,15 for the boxes).
Juizo caixa(const Canal& c) {
  namespace k = col_passe::caixa;
  double alfa = platform::parse_number_pt(c.celula(k::angulo_lateral)).value_or(0.0) * kGrau;
  const bool digitado = alfa != 0;
  if (!digitado) alfa = c.e(TipoCanal::OvalSueco) ? kPi / 4 : std::atan(0.15);
  return flancos(c, k::largura, k::altura, k::angulo_lateral, alfa, digitado);
}

// Dog-bone: its flank typed, else 25°.
Juizo dogbone(const Canal& c) {
  namespace k = col_passe::dogbone;
  const double graus = c.ou_zero(k::angulo_lateral);
  const bool digitado = graus != 0;
  return flancos(c, k::largura_teorica, k::altura, k::angulo_lateral, digitado ? graus * kGrau : kPi / 7.2, digitado);
}

// A round with a height of its own (not its diameter): the arc of the diameter, from its bottom
// to where its flank starts at the side angle, rises R·(1 − sin α) in each roll; a groove less
// deep than that at the design gap ends its arc on the roll surface before its flank starts.
Juizo redondo(const Canal& c) {
  namespace k = col_passe::redondo;
  const auto D = c.positivo(k::diametro), h = c.positivo(k::altura);
  if (!D || !h || c.celula(k::altura) == c.celula(k::diametro)) return std::nullopt;
  const double graus = graus_lateral_redondo(c.celula(k::diametro), c.celula(k::altura), c.celula(k::angulo_lateral));
  if (!(graus > 0 && graus < 90)) return std::nullopt;
  const double s0 = c.ou_zero(col_passe::luz_de_projeto);
  const double subida = *D * (1 - std::sin(graus * kGrau));  // both rolls
  if (*h - s0 >= subida) return std::nullopt;
  std::vector<FaixaDoCanal> faixas = {{k::altura, s0 + subida, std::nullopt}};
  if (*h - s0 > 0) {
    faixas.push_back({k::diametro, std::nullopt, (*h - s0) / (1 - std::sin(graus * kGrau))});
    faixas.push_back({k::angulo_lateral, std::asin(1 - (*h - s0) / *D) / kGrau, std::nullopt});
  }
  const std::string angulo = apara(c.celula(k::angulo_lateral)).empty() || c.ou_zero(k::angulo_lateral) == 0
                                 ? f2(graus)
                                 : c.digitado(k::angulo_lateral);
  return impossivel("o redondo de " + c.nome(k::diametro, "Diâmetro") + " não fecha na " + c.nome(k::altura, "Altura") +
                        (s0 > 0 ? " com luz de projeto " + c.digitado(col_passe::luz_de_projeto) : std::string()) +
                        ": seus arcos chegam à superfície do cilindro antes dos flancos de " + angulo +
                        "° (a altura fica acima de " + f2(s0 + subida) + ")",
                    std::move(faixas));
}

// Diamond: the major diagonal the larger.
Juizo diamante(const Canal& c) {
  namespace k = col_passe::diamante;
  const auto D = c.positivo(k::diagonal_maior), d = c.positivo(k::diagonal_menor);
  if (!D || !d || *D > *d) return std::nullopt;
  return impossivel(c.nome(k::diagonal_maior, "Diagonal Maior") + " do diamante não maior que a " +
                        c.nome(k::diagonal_menor, "Diagonal Menor"),
                    {{k::diagonal_maior, *d, std::nullopt}, {k::diagonal_menor, std::nullopt, *D}});
}

// Oval: lower than it is wide (its arcs would meet past a half circle). Either value may be the
// one at fault: both are named.
Juizo oval(const Canal& c) {
  namespace k = col_passe::oval;
  const auto b = c.n(k::largura), h = c.n(k::altura);
  if (!b || !h || *h < *b) return std::nullopt;
  return CanalImpossivel{c.nome(k::altura, "Altura") + " do oval não menor que a " + c.nome(k::largura, "Largura"),
                         {{k::altura, std::nullopt, *b}, {k::largura, *h, std::nullopt}}};
}

// Box oval: a depth in each roll above 0, and a spread factor other than 0 where the filling takes
// the factor as typed (after a diamond or an oval a 0 takes the default): a bar that does not
// spread leaves no free side in it. (A factor below 0 is the spread's own: "o alargamento é
// negativo".)
Juizo oval_caixa(const Canal& c) {
  namespace k = col_passe::oval_caixa;
  if (const auto d = c.n(k::profundidade_canal); d && !(*d > 0))
    return impossivel(c.nome(k::profundidade_canal, "Profundidade do Canal") + " no oval caixa HV: sem profundidade "
                      "não há canal (a profundidade fica acima de 0)",
                      {{k::profundidade_canal, 0.0, std::nullopt}});
  const bool padrao = c.anterior_e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal, TipoCanal::Oval,
                                    TipoCanal::OvalHorizontal});
  if (const auto f = c.n(k::fator_alargamento); f && *f == 0 && !padrao)
    return impossivel(c.nome(k::fator_alargamento, "Fator de Alargamento") + " no oval caixa HV: a barra que não "
                      "alarga não forma seção de saída neste canal (o fator fica acima de 0)",
                      {{k::fator_alargamento, 0.0, std::nullopt}});
  return std::nullopt;
}

// Every flank angle of the groove: between 0 and a right angle.
Juizo angulos(Projeto& prj, int p) {
  for (const auto& [c, rotulo] : valores_do_canal(prj, p)) {
    if (rotulo.rfind("Ângulo Lateral", 0) != 0) continue;
    const double v = *numero_opcional(prj.dados_passe[p][c]);
    if (v < 0 || v >= 90)
      return CanalImpossivel{rotulo + " " + apara(prj.dados_passe[p][c]) + ": um flanco fica entre 0 e 90°", {}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CanalImpossivel> canal_impossivel(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return std::nullopt;
  if (auto r = angulos(prj, p)) return r;
  const Canal c(prj, p);
  if (c.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco})) return caixa(c);
  if (c.e(TipoCanal::Dogbone)) return dogbone(c);
  if (c.e({TipoCanal::Redondo, TipoCanal::RedondoTorce})) return redondo(c);
  if (c.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) return diamante(c);
  if (c.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) return oval(c);
  if (c.e(TipoCanal::OvalCaixaHV)) return oval_caixa(c);
  return std::nullopt;
}
