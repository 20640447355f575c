#include "calc/canal_possivel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/calculo.h"
#include "calc/indice_passes.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"

namespace {

const double kPi = 4 * std::atan(1.0);
const double kGrau = kPi / 180;

std::string f2(double v) { return platform::format_mask(v, "0.00"); }

// The barrel length of the stand that rolls pass p, when it is given above 0: from the
// calculation's index where the caller holds one, else looked up.
std::optional<double> mesa_do_passe(const Projeto& prj, int p, const IndicePasses* indice) {
  if (indice) return indice->mesa(p);
  const int t = DevolveTremAtual(prj, p);
  const int s = DevolveGaiolaAtual(prj, p, t);
  if (t < 1 || t > kMaxTrens || s < 1 || s > kMaxGaiolas) return std::nullopt;
  const auto v = numero_do_valor(prj.trens_laminador[t].gaiolas.largura_mesa_cilindros[s]);
  return v && *v > 0 ? v : std::nullopt;
}

// The typed values of one pass as the judges read them. The grid's label of a column is built
// only when a reason names it: a groove that can exist costs no labels.
class Canal {
 public:
  // `indice`: the calculation's index of the mill, when the caller holds one (else the stand is
  // looked up).
  Canal(Projeto& prj, int p, const IndicePasses* indice)
      : prj_(prj), p_(p), indice_(indice),
        tipos_(prj.dados_equip[p][col_equip::tipo_canal], prj.deslocamento_idioma) {}

  // The number in column c, when it is one: the cell's kept reading where it has one, read here
  // rather than returned across a call (the judge asks a few of these for every pass).
  std::optional<double> n(int c) const {
    const Celula& celula = prj_.dados_passe[p_][c];
    const Celula::Leituras& l = celula.leituras();
    if (!(l.bits & Celula::kEstritaLida)) return numero_opcional(celula);
    return l.bits & Celula::kNumero ? std::optional<double>(l.estrita) : std::nullopt;
  }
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
    std::string rotulo = rotulo_do_canal(prj_, p_, c);
    if (rotulo.rfind("coluna ", 0) == 0) rotulo = padrao;
    return rotulo + " " + digitado(c);
  }
  bool e(TipoCanal t) const { return tipos_.e(t); }
  bool e(std::initializer_list<TipoCanal> t) const { return tipos_.e(t); }
  bool anterior_e(std::initializer_list<TipoCanal> t) const {
    return e_tipo(prj_.dados_equip[p_ - 1][col_equip::tipo_canal], t, prj_.deslocamento_idioma);
  }
  const Celula& celula(int c) const { return prj_.dados_passe[p_][c]; }
  // The design gap the groove's height is measured at: typed above 0, else none (0).
  double luz_de_projeto() const { return std::max(0.0, ou_zero(col_passe::luz_de_projeto)); }
  // The barrel length of the stand that rolls the pass, when it is given above 0.
  std::optional<double> mesa() const { return mesa_do_passe(prj_, p_, indice_); }
  Projeto& projeto() const { return prj_; }
  int passe() const { return p_; }

 private:
  Projeto& prj_;
  int p_;
  const IndicePasses* indice_ = nullptr;
  TiposDoTexto tipos_;  // the pass's groove type, read once for every question
};

using Juizo = std::optional<CanalImpossivel>;

Juizo raios_caixa(const Canal& c, double alfa);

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
  // A typed flank is named by its row, as every value a reason names.
  const std::string flancos = angulo_digitado ? "flancos com " + c.nome(col_angulo, "Ângulo Lateral") + "°, "
                                              : "flancos de " + f2(alfa / kGrau) + "° com ";
  return impossivel(flancos + c.nome(col_largura, "Largura") + " e " +
                        c.nome(col_altura, "Altura") + " se cruzam antes do fundo (com estas medidas o ângulo lateral "
                        "fica abaixo de " + f2(maximo) + "°)",
                    {{col_angulo, std::nullopt, maximo},
                     {col_largura, *altura * ta, std::nullopt},
                     {col_altura, std::nullopt, *largura / ta}});
}

// The edger's width at the centre plane beyond its bottom width: both flanks (tangents `tf` by
// the bottom, `tl` by the gap) over the depth d in the roll, and the gap's flank over half the
// design gap g0 on each side.
double abertura_canteador(double d, double g0, double tf, double tl) { return d * (tf + tl) + g0 * tl; }

// Box HV, box H and Swedish oval: the flank as the filling takes it (typed, else 45° for the
// Swedish oval and atan 0,15 for the boxes).
Juizo caixa(const Canal& c) {
  namespace k = col_passe::caixa;
  double alfa = platform::parse_number_pt(c.celula(k::angulo_lateral)).value_or(0.0) * kGrau;
  const bool digitado = alfa != 0;
  if (!digitado) alfa = c.e(TipoCanal::OvalSueco) ? kPi / 4 : std::atan(0.15);
  if (auto r = flancos(c, k::largura, k::altura, k::angulo_lateral, alfa, digitado)) return r;
  return raios_caixa(c, alfa);
}

// Dog-bone: its flank typed, else 25°; then its radii within the segments they join. From the axis
// out, one roll's outline at the design gap runs: the collar arc R, the collar face at θ (typed,
// else 45°) to the vertical through the bottom's inner corner at Bc, the inner arc Ri into the lobe
// bottom, the bottom up to its outer corner Bc + Bm, the outer arc Re into the flank at α, the
// flank up to the roll surface. An arc of radius r turning a corner of β from the bottom runs
// r·(1 − sin β)/cos β along each side, and rises r·(1 − sin β) up the side: the collar face must
// hold R's and Ri's runs, the bottom Ri's and Re's, and the depth in the roll Re's rise. The
// centre given by its height (the collar and inner arcs meeting directly) sets θ and Bc from R and
// Ri; Bc and Bm are otherwise typed, the one left being the rest of the bottom's half width, else
// 0,4 and 0,6 of it.
Juizo raios_dogbone(const Canal& c) {
  namespace k = col_passe::dogbone;
  const auto W = c.positivo(k::largura_teorica), H = c.positivo(k::altura);
  if (!W || !H) return std::nullopt;
  const double gd = c.luz_de_projeto();
  const double graus_lateral = c.ou_zero(k::angulo_lateral), graus_centro = c.ou_zero(k::angulo_centro);
  const double al = graus_lateral != 0 ? graus_lateral * kGrau : kPi / 7.2;
  double th = graus_centro != 0 ? graus_centro * kGrau : kPi / 4;
  if (!(al > 0 && al < kPi / 2) || !(th > 0 && th < kPi / 2)) return std::nullopt;
  const double R = std::max(0.0, c.ou_zero(k::raio_fundo)), Ri = std::max(0.0, c.ou_zero(k::raio_fundo_interno)),
               Re = std::max(0.0, c.ou_zero(k::raio_fundo_externo));
  const double Hc = c.ou_zero(k::altura_centro);
  const double t = (*H - gd) / 2;
  const double Wb = (*W - gd * std::tan(al)) / 2 - t * std::tan(al);  // the bottom's outer corner
  if (!(t > 0) || !(Wb > 0)) return std::nullopt;
  double Bc = c.ou_zero(k::largura_centro), Bm = c.ou_zero(k::largura_meio);
  if (Hc > 0) {
    if (!(R + Ri > 0)) return std::nullopt;
    const double s = (R + Ri - Hc) / (R + Ri);
    if (!(s > 0 && s < 1)) return std::nullopt;  // a centre height beyond the arcs: the filling's own reason
    th = std::asin(s);
    Bc = Ri * (1 - s) * std::tan(th) + R * std::cos(th);
  }
  if (Bc != 0) Bm = Wb - Bc;
  else if (Bm != 0) Bc = Wb - Bm;
  else Bc = 0.4 * Wb, Bm = 0.6 * Wb;
  const double corre_i = (1 - std::sin(th)) / std::cos(th), corre_e = (1 - std::sin(al)) / std::cos(al);
  const double sobe_e = 1 - std::sin(al);
  const double folga = 1e-9 * std::max(1.0, Wb);
  // Each radius alone, the others as typed: its largest value the outline holds (none where the
  // centre's height ties the collar to the radii).
  const double max_e = std::min(t / sobe_e, (Bm - Ri * corre_i) / corre_e);
  std::optional<double> max_i, max_r;
  if (Hc <= 0) {
    max_i = std::min((Bc - R * std::cos(th)) / (std::tan(th) * (1 - std::sin(th))), (Bm - Re * corre_e) / corre_i);
    max_r = (Bc - Ri * std::tan(th) * (1 - std::sin(th))) / std::cos(th);
  }
  const bool face = Hc > 0 || R * std::cos(th) <= Bc - Ri * std::tan(th) * (1 - std::sin(th)) + folga;
  const bool fundo = Ri * corre_i + Re * corre_e <= Bm + folga;
  const bool flanco = Re * sobe_e <= t + folga;
  if (face && fundo && flanco) return std::nullopt;
  std::vector<FaixaDoCanal> faixas;
  const auto faixa = [&](int col, std::optional<double> maximo) {
    if (maximo) faixas.push_back({col, std::nullopt, std::max(0.0, *maximo)});
  };
  // The outline read every value below: each one that was typed is named.
  std::string valores = c.nome(k::largura_teorica, "Largura Teórica") + ", " + c.nome(k::altura, "Altura");
  for (const auto& [col, padrao] : {std::pair{k::angulo_centro, "Ângulo no Centro"}, {k::angulo_lateral, "Ângulo Lateral"},
                                    {k::raio_fundo, "Raio do Fundo"}, {k::raio_fundo_interno, "Raio do Fundo Interno"},
                                    {k::raio_fundo_externo, "Raio do Fundo Externo"},
                                    {k::altura_centro, "Altura no Centro"}, {k::largura_centro, "Largura no Centro"},
                                    {k::largura_meio, "Largura no Meio"}})
    if (c.ou_zero(col) != 0) valores += ", " + c.nome(col, padrao);
  if (gd > 0) valores += " e luz de projeto " + c.digitado(col_passe::luz_de_projeto);
  std::string motivo;
  if (!face) {
    motivo = "o raio do fundo e o raio do fundo interno não cabem na face do colar do dogbone de " + valores +
             " (o raio do fundo fica até " + f2(std::max(0.0, *max_r)) + ")";
    faixa(k::raio_fundo, max_r);
    faixa(k::raio_fundo_interno, max_i);
  } else if (!fundo) {
    motivo = "os raios do fundo interno e externo não cabem no fundo do dogbone de " + valores +
             " (o raio do fundo externo fica até " + f2(std::max(0.0, max_e)) + ")";
    faixa(k::raio_fundo_externo, max_e);
    faixa(k::raio_fundo_interno, max_i);
  } else {
    motivo = "o raio do fundo externo não cabe no flanco do dogbone de " + valores + " (o raio do fundo externo fica até " +
             f2(std::max(0.0, max_e)) + ")";
    faixa(k::raio_fundo_externo, max_e);
  }
  return impossivel(motivo, std::move(faixas));
}

// Dog-bone: its flank typed, else 25°, and its radii.
Juizo dogbone(const Canal& c) {
  namespace k = col_passe::dogbone;
  const double graus = c.ou_zero(k::angulo_lateral);
  const bool digitado = graus != 0;
  if (auto r = flancos(c, k::largura_teorica, k::altura, k::angulo_lateral, digitado ? graus * kGrau : kPi / 7.2,
                       digitado))
    return r;
  return raios_dogbone(c);
}

// A round with a height of its own (not its diameter) closes in its height when, at the design
// gap, each roll's arc of the diameter runs from the bottom at least to 30° above the circle's
// centre (where a round's own flanks start) before it meets the roll surface, and the circle's
// centre lies no deeper in the roll than the roll surface. A shallower groove is a cap of the
// circle, not a round; a centre inside the roll leaves a groove higher than its round. Where the
// typed flank starts plays no part: below the roll surface the arc simply meets the surface first.
Juizo redondo(const Canal& c) {
  namespace k = col_passe::redondo;
  const auto D = c.positivo(k::diametro), h = c.positivo(k::altura);
  if (!D || !h || c.celula(k::altura) == c.celula(k::diametro)) return std::nullopt;
  const double s0 = c.luz_de_projeto();
  const bool raso = *h - s0 < *D / 2, alto = *h - *D > s0;
  if (!raso && !alto) return std::nullopt;
  std::vector<FaixaDoCanal> faixas = {{k::altura, s0 + *D / 2, *D + s0},
                                      {k::diametro, *h - s0, 2 * (*h - s0)},
                                      {col_passe::luz_de_projeto, *h - *D, *h - *D / 2}};
  for (FaixaDoCanal& f : faixas) {
    if (f.acima_de && *f.acima_de <= 0) f.acima_de.reset();
    if (f.abaixo_de && *f.abaixo_de <= 0) f.abaixo_de = 0.0;
  }
  return impossivel("o redondo de " + c.nome(k::diametro, "Diâmetro") + " não fecha na " + c.nome(k::altura, "Altura") +
                        (s0 > 0 ? " com luz de projeto " + c.digitado(col_passe::luz_de_projeto)
                                : std::string(" sem luz de projeto")) +
                        (raso ? ": seus arcos chegam à superfície do cilindro antes dos 30° do centro (a altura fica "
                                "acima de "
                              : ": o centro dos seus arcos fica dentro do cilindro (a altura fica até ") +
                        f2(raso ? s0 + *D / 2 : *D + s0) + ")",
                    std::move(faixas));
}

// The groove's height at the design gap, by the column its type keeps it in; nothing for the
// types whose height is no typed value (squares, the slit; the box oval's follows from its depth)
// and for the round, judged above.
std::optional<int> coluna_da_altura(const Canal& c) {
  if (c.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco})) return col_passe::caixa::altura;
  if (c.e(TipoCanal::PasseCanteador)) return col_passe::canteador::altura;
  if (c.e(TipoCanal::Dogbone)) return col_passe::dogbone::altura;
  if (c.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) return col_passe::oval::altura;
  if (c.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) return col_passe::diamante::diagonal_menor;
  return std::nullopt;
}

// A positive depth in each roll: the design gap below the groove's height.
Juizo profundidade(const Canal& c) {
  const auto col = coluna_da_altura(c);
  if (!col) return std::nullopt;
  const auto h = c.positivo(*col), s0 = c.positivo(col_passe::luz_de_projeto);
  if (!h || !s0 || *s0 < *h) return std::nullopt;
  return impossivel(c.nome(col_passe::luz_de_projeto, "Luz de Projeto") + " não menor que a " + c.nome(*col, "Altura") +
                        ": os cilindros ficam sem canal (a luz de projeto fica abaixo de " + f2(*h) + ")",
                    {{col_passe::luz_de_projeto, std::nullopt, *h}, {*col, *s0, std::nullopt}});
}

// The bottom radius of a box (HV, H, Swedish oval) within the two segments it joins: its arc rises
// r·(1 − sin α) up the flank, which the depth in the roll at the design gap must hold (the flank
// meets the bottom below the collar), and runs r·(1 − sin α)/cos α along the bottom, two of which
// the bottom's width W − H·tan α must hold.
Juizo raios_caixa(const Canal& c, double alfa) {
  namespace k = col_passe::caixa;
  const auto r = c.positivo(k::raio_fundo), W = c.positivo(k::largura), H = c.positivo(k::altura);
  if (!r || !W || !H || !(alfa > 0 && alfa < kPi / 2)) return std::nullopt;
  const double d = (*H - c.luz_de_projeto()) / 2;
  const double fundo = *W - *H * std::tan(alfa);
  if (!(d > 0) || !(fundo > 0)) return std::nullopt;
  const double k_flanco = 1 - std::sin(alfa);
  const double maximo = std::min(d / k_flanco, fundo / 2 * std::cos(alfa) / k_flanco);
  if (*r <= maximo) return std::nullopt;
  const bool angulo_digitado = c.ou_zero(k::angulo_lateral) != 0;
  return impossivel(c.nome(k::raio_fundo, "Raio do Fundo") + " não cabe no canal de " + c.nome(k::largura, "Largura") +
                        " e " + c.nome(k::altura, "Altura") + " com " +
                        (angulo_digitado ? c.nome(k::angulo_lateral, "Ângulo Lateral") + "°"
                                         : "flancos de " + f2(alfa / kGrau) + "°") +
                        (c.luz_de_projeto() > 0 ? " e luz de projeto " + c.digitado(col_passe::luz_de_projeto)
                                                : std::string()) +
                        " (o raio do fundo fica até " + f2(maximo) + ")",
                    {{k::raio_fundo, std::nullopt, maximo}});
}

// The groove's width within the stand's barrel: its width at the centre plane, at the design gap,
// which is a + k·v of the one typed column v that sets it (the box family, ovals, diamonds, the box
// oval, the dog-bone and the round type their width; a square on its corner is √2 its side; the
// edger's flanks open its bottom width by the depth in the roll).
Juizo largura_na_mesa(const Canal& c) {
  std::optional<int> col;
  double a = 0, k = 1;
  if (c.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco})) col = col_passe::caixa::largura;
  else if (c.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) col = col_passe::oval::largura;
  else if (c.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) col = col_passe::diamante::diagonal_maior;
  else if (c.e(TipoCanal::OvalCaixaHV)) col = col_passe::oval_caixa::largura_canal;
  else if (c.e(TipoCanal::Dogbone)) col = col_passe::dogbone::largura_teorica;
  else if (c.e({TipoCanal::Redondo, TipoCanal::RedondoTorce})) col = col_passe::redondo::diametro;
  else if (c.e(TipoCanal::Quadrado)) col = col_passe::quadrado::lado, k = std::sqrt(2.0);
  else if (c.e(TipoCanal::QuadradoAutoCentrante)) col = col_passe::quadrado_auto_centrante::lado, k = std::sqrt(2.0);
  namespace e = col_passe::canteador;
  bool canteador = false;
  double g0 = 0, H = 0, d = 0, tf = 0, tl = 0;
  if (!col && c.e(TipoCanal::PasseCanteador)) {
    canteador = true;
    col = e::largura_fundo;
    g0 = c.luz_de_projeto(), H = c.ou_zero(e::altura), d = (H - g0) / 2;
    const double af = c.ou_zero(e::angulo_lateral_fundo) * kGrau, al = c.ou_zero(e::angulo_lateral_luz) * kGrau;
    if (!(d > 0) || !(af >= 0 && af < kPi / 2) || !(al >= 0 && al < kPi / 2)) return std::nullopt;
    tf = std::tan(af), tl = std::tan(al);
    a = abertura_canteador(d, g0, tf, tl);
  }
  if (!col) return std::nullopt;
  const auto v = c.positivo(*col);
  if (!v) return std::nullopt;
  const double w = a + k * *v;
  const auto mesa = c.mesa();
  if (!mesa || w <= *mesa) return std::nullopt;
  const double maximo = std::max(0.0, (*mesa - a) / k);
  const bool propria = a == 0 && k == 1;  // the column is the width itself
  std::string valores = c.nome(*col, "Largura");
  std::vector<FaixaDoCanal> faixas = {{*col, std::nullopt, maximo}};
  if (canteador) {
    // The edger's width w = Lf + d·(tan αf + tan αl) + g0·tan αl, d = (H − g0)/2, follows from its
    // height, both flanks and the design gap as well: each is named, and bounded alone where it
    // can mend it (its flank angles within atan of the room the others leave).
    const double Lf = *v, M = *mesa;
    valores += ", " + c.nome(e::altura, "Altura");
    if (c.ou_zero(e::angulo_lateral_luz) != 0)
      valores += ", " + c.nome(e::angulo_lateral_luz, "Ângulo Lateral na Luz");
    if (c.ou_zero(e::angulo_lateral_fundo) != 0)
      valores += ", " + c.nome(e::angulo_lateral_fundo, "Ângulo Lateral no Fundo");
    if (g0 > 0) valores += " e luz de projeto " + c.digitado(col_passe::luz_de_projeto);
    if (const double h = g0 + 2 * (M - Lf - g0 * tl) / (tf + tl); tf + tl > 0 && h > g0)
      faixas.push_back({e::altura, std::nullopt, h});
    if (const double t = (M - Lf - d * tf) / (d + g0); t > 0)
      faixas.push_back({e::angulo_lateral_luz, std::nullopt, std::atan(t) / kGrau});
    if (const double t = (M - Lf - (d + g0) * tl) / d; t > 0)
      faixas.push_back({e::angulo_lateral_fundo, std::nullopt, std::atan(t) / kGrau});
    if (tl != tf) {
      const double g = 2 * (M - Lf - H / 2 * (tf + tl)) / (tl - tf);
      if (tl > tf && g > 0) faixas.push_back({col_passe::luz_de_projeto, std::nullopt, g});
      else if (tl < tf && g > 0) faixas.push_back({col_passe::luz_de_projeto, g, std::nullopt});
    }
  }
  return impossivel(valores + (propria ? std::string() : ": canal de largura " + f2(w)) +
                        " maior que a mesa dos cilindros de " + f2(*mesa) + " (" + (propria ? "a largura" : "a medida") +
                        " fica até " + f2(maximo) + ")",
                    std::move(faixas));
}

// Diamond: the major diagonal the larger, and the bottom radius within its flanks. The flanks
// stand at φ = atan(D/d) from the vertical; the bottom radius r leaves each r·cos²φ/sin φ below
// the bottom corner, within the depth in the roll at the design gap.
Juizo diamante(const Canal& c) {
  namespace k = col_passe::diamante;
  const auto D = c.positivo(k::diagonal_maior), d = c.positivo(k::diagonal_menor);
  if (!D || !d) return std::nullopt;
  if (*D > *d) {
    const double r = c.positivo(k::raio_fundo).value_or(0.0);
    const double fi = std::atan(*D / *d);
    const double profundidade = (*d - c.luz_de_projeto()) / 2;
    const double maximo = profundidade * std::sin(fi) / (std::cos(fi) * std::cos(fi));
    if (r == 0 || r <= maximo) return std::nullopt;
    return impossivel(c.nome(k::raio_fundo, "Raio do Fundo") + " não cabe nos flancos do diamante de " +
                          c.nome(k::diagonal_maior, "Diagonal Maior") + " e " + c.nome(k::diagonal_menor, "Diagonal Menor") +
                          (c.luz_de_projeto() > 0 ? " com luz de projeto " + c.digitado(col_passe::luz_de_projeto)
                                                  : std::string()) +
                          " (o raio do fundo fica até " + f2(std::max(0.0, maximo)) + ")",
                      {{k::raio_fundo, std::nullopt, std::max(0.0, maximo)}});
  }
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

// Slitting groove: the centre angle of its web's V below a straight angle.
Juizo slit(const Canal& c) {
  namespace k = col_passe::slit;
  const auto a = c.n(k::angulo_centro);
  if (!a || *a < 180) return std::nullopt;
  return impossivel(c.nome(k::angulo_centro, "Ângulo no Centro") + " do slit: os flancos do centro não formam o "
                    "canal (o ângulo fica abaixo de 180°)",
                    {{k::angulo_centro, std::nullopt, 180.0}});
}

// Self-centring square: its side arc, tangent to the bottom arc, must reach across the side. The
// bottom corner and the side corner of the square of side s are each rounded by r, which takes r
// of the side at each end: both fit when a = s/2 − r ≥ 0. The side arc Rl touches both roundings
// from outside, its centre on the perpendicular through the middle of theirs, √((r + Rl)² − a²)
// from it; below a from it, the arc meets the bottom rounding past its side-most point and the
// outline turns back toward the axis. So the arc spans the side when r + Rl ≥ √2·a.
bool arco_lateral_cabe(double s, double r, double Rl) {
  const double a = s / 2 - r;
  return a >= 0 && r + Rl >= std::sqrt(2.0) * a;
}

// Where the side radius is not given (0), the concavity c sets the side arc: its innermost point
// c beyond the straight side into the groove. Its centre then lies t = (a² − c²)/(2c) from the
// roundings' centres' chord toward the roll, and its radius is Rl = c + t − r: the arc spans the
// side as above when t ≥ a, that is c ≤ a·(√2 − 1), and it is an arc (Rl above 0) while
// c² − 2rc + a² > 0, below r − √(r² − a²) where r ≥ a. The largest concavity the side holds:
double maior_concavidade(double s, double r) {
  const double a = s / 2 - r;
  double maximo = a * (std::sqrt(2.0) - 1);
  if (r >= a) maximo = std::min(maximo, r - std::sqrt(r * r - a * a));
  return maximo;
}
bool concavidade_cabe(double s, double r, double cv) {
  const double a = s / 2 - r;
  return a >= 0 && cv <= a * (std::sqrt(2.0) - 1) && cv * cv - 2 * r * cv + a * a > 0;
}

// The bottom and corner roundings of a self-centring square of side s past the middle of its side.
CanalImpossivel arredondamentos_alem_do_meio(const Canal& c, double s, std::vector<FaixaDoCanal> faixas) {
  namespace k = col_passe::quadrado_auto_centrante;
  return impossivel(c.nome(k::raio_fundo, "Raio do Fundo") + " não cabe no " + c.nome(k::lado, "Lado") +
                        " do quadrado auto-centrante: as curvas do fundo e do canto passam do meio do lado (o raio "
                        "do fundo fica até " + f2(s / 2) + ")",
                    std::move(faixas));
}

// The side arc set by the concavity: each value alone, the others as typed, within its bound.
Juizo concavidade_quadrado_auto_centrante(const Canal& c, double s, double r, double cv) {
  namespace k = col_passe::quadrado_auto_centrante;
  if (concavidade_cabe(s, r, cv)) return std::nullopt;
  const double a = s / 2 - r, raiz2 = std::sqrt(2.0);
  if (a < 0) return arredondamentos_alem_do_meio(c, s, {{k::raio_fundo, std::nullopt, s / 2}});
  const double maximo = std::max(0.0, maior_concavidade(s, r));
  // The side: a ≥ c·(√2 + 1), and a² above 2rc − c²; the bottom radius: below s/2 − c·(√2 + 1) and
  // below the smaller root s/2 + c − √(s·c) of (s/2 − r)² + c² − 2rc; a side radius typed instead.
  const double lado = 2 * r + 2 * std::max(cv * (raiz2 + 1), std::sqrt(std::max(0.0, 2 * r * cv - cv * cv)));
  const double raio_fundo = std::min(s / 2 - cv * (raiz2 + 1), s / 2 + cv - std::sqrt(s * cv));
  std::vector<FaixaDoCanal> faixas = {{k::concavidade, 0.0, maximo}, {k::lado, lado, std::nullopt}};
  if (raio_fundo > 0) faixas.push_back({k::raio_fundo, std::nullopt, raio_fundo});
  faixas.push_back({k::raio_lateral, std::max(0.0, raiz2 * a - r), std::nullopt});
  const bool sem_raio = cv <= a * (raiz2 - 1);
  return impossivel(c.nome(k::concavidade, "Concavidade") + " não cabe no " + c.nome(k::lado, "Lado") +
                        " do quadrado auto-centrante com " + c.nome(k::raio_fundo, "Raio do Fundo") +
                        (sem_raio ? ": o arco do lado fica sem raio" : " sem que o contorno volte para o eixo") +
                        " (a concavidade fica abaixo de " + f2(maximo) + ")",
                    std::move(faixas));
}

Juizo quadrado_auto_centrante(const Canal& c) {
  namespace k = col_passe::quadrado_auto_centrante;
  const auto s = c.positivo(k::lado), Rl = c.positivo(k::raio_lateral);
  const double r = std::max(0.0, c.ou_zero(k::raio_fundo));
  // The filling reads the concavity where the side radius is 0 (or none); a negative one is its own.
  if (const double cv = c.ou_zero(k::concavidade); s && c.ou_zero(k::raio_lateral) == 0 && cv > 0)
    return concavidade_quadrado_auto_centrante(c, *s, r, cv);
  if (!s || !Rl || arco_lateral_cabe(*s, r, *Rl)) return std::nullopt;
  // Each value alone, the others as typed: the side within 2r and 2r + √2·(r + Rl), the bottom
  // radius within (s/√2 − Rl)/(1 + √2) and s/2, the side radius above √2·a − r.
  const double raiz2 = std::sqrt(2.0), a = *s / 2 - r;
  const double menor_raio_fundo = (*s / raiz2 - *Rl) / (1 + raiz2);
  std::vector<FaixaDoCanal> faixas = {
      {k::lado, r > 0 ? std::optional(2 * r) : std::nullopt, 2 * r + raiz2 * (r + *Rl)},
      {k::raio_fundo, menor_raio_fundo > 0 ? std::optional(menor_raio_fundo) : std::nullopt, *s / 2}};
  if (a < 0) return arredondamentos_alem_do_meio(c, *s, std::move(faixas));
  const double minimo = raiz2 * a - r;
  faixas.push_back({k::raio_lateral, minimo, std::nullopt});
  return impossivel(c.nome(k::raio_lateral, "Raio do Lado") + " não alcança o " + c.nome(k::lado, "Lado") +
                        " do quadrado auto-centrante com " + c.nome(k::raio_fundo, "Raio do Fundo") +
                        " sem que o contorno volte para o eixo (o raio do lado fica acima de " + f2(minimo) + ")",
                    std::move(faixas));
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
  // Its outline across: the bottom and the side arcs' centres within the groove's width, the
  // straight wall within the depth in the roll.
  const auto Bc = c.positivo(k::largura_canal);
  if (const auto Bf = c.positivo(k::largura_fundo); Bc && Bf && *Bf >= *Bc)
    return impossivel(c.nome(k::largura_fundo, "Largura no Fundo") + " não menor que a " +
                          c.nome(k::largura_canal, "Largura do Canal") + " no oval caixa HV (a largura no fundo fica "
                          "abaixo de " + f2(*Bc) + ")",
                      {{k::largura_fundo, std::nullopt, *Bc}, {k::largura_canal, *Bf, std::nullopt}});
  if (const auto Br = c.positivo(k::largura_centros_raios_laterais); Bc && Br && *Br >= *Bc)
    return impossivel(c.nome(k::largura_centros_raios_laterais, "Largura Centro Raios Laterais") + " não menor que a " +
                          c.nome(k::largura_canal, "Largura do Canal") + " no oval caixa HV (a largura entre os centros "
                          "fica abaixo de " + f2(*Bc) + ")",
                      {{k::largura_centros_raios_laterais, std::nullopt, *Bc}, {k::largura_canal, *Br, std::nullopt}});
  const auto D = c.positivo(k::profundidade_canal), Dw = c.positivo(k::profundidade_parede);
  if (D && Dw && *Dw > *D)
    return impossivel(c.nome(k::profundidade_parede, "Profundidade Parede Lateral") + " maior que a " +
                          c.nome(k::profundidade_canal, "Profundidade do Canal") + " no oval caixa HV (a parede fica "
                          "até " + f2(*D) + ")",
                      {{k::profundidade_parede, std::nullopt, *D}, {k::profundidade_canal, *Dw, std::nullopt}});
  return std::nullopt;
}

// Edger: its bottom radius within the two segments it joins. The outline runs from the bottom's
// corner up the lower flank at β (Ângulo Lateral no Fundo; a missing angle takes the other, both
// missing atan 0,15) over half the depth in the roll, then the upper flank over the other half to
// the collar, whose fillet is the upper flank's own. An arc of radius r turning the corner rises
// r·(1 − sin β) up the lower flank, which half the depth must hold, and runs r·(1 − sin β)/cos β
// along the bottom, which the bottom's half width must hold.
// One flank of the edger as its outline takes it: its angle β (column `proprio`; a missing angle
// takes the `outro`, both missing atan 0,15) and the half of the depth in the roll it spans; none
// where either leaves no flank.
struct FlancoCanteador {
  double graus;  // as typed, 0 where the angle is the other's or the default
  double beta;
  double meia_profundidade;
};
std::optional<FlancoCanteador> flanco_canteador(const Canal& c, double H, int proprio, int outro) {
  const double graus = c.ou_zero(proprio), graus_outro = c.ou_zero(outro);
  const double tomado = graus != 0 ? graus : graus_outro;
  const double beta = tomado != 0 ? tomado * kGrau : std::atan(0.15);
  if (!(beta > 0 && beta < kPi / 2)) return std::nullopt;
  const double meia_profundidade = (H - c.luz_de_projeto()) / 4;
  if (!(meia_profundidade > 0)) return std::nullopt;
  return FlancoCanteador{graus, beta, meia_profundidade};
}

Juizo raio_fundo_canteador(const Canal& c) {
  namespace e = col_passe::canteador;
  const auto r = c.positivo(e::raio_fundo), w = c.positivo(e::largura_fundo), H = c.positivo(e::altura);
  if (!r || !w || !H) return std::nullopt;
  const auto f = flanco_canteador(c, *H, e::angulo_lateral_fundo, e::angulo_lateral_luz);
  if (!f) return std::nullopt;
  const double graus_fundo = f->graus, beta = f->beta, meia_profundidade = f->meia_profundidade;
  const double g0 = c.luz_de_projeto();
  const double sobe = 1 - std::sin(beta), corre = sobe / std::cos(beta);
  const bool flanco = *r * sobe <= meia_profundidade, fundo = *r * corre <= *w / 2;
  if (flanco && fundo) return std::nullopt;
  const double maximo = std::min(meia_profundidade / sobe, *w / 2 / corre);
  std::vector<FaixaDoCanal> faixas = {{e::raio_fundo, std::nullopt, maximo}};
  if (fundo) faixas.push_back({e::altura, g0 + 4 * *r * sobe, std::nullopt});
  if (flanco) faixas.push_back({e::largura_fundo, 2 * *r * corre, std::nullopt});
  return impossivel(c.nome(e::raio_fundo, "Raio do Fundo") + " não cabe no canteador de " +
                        c.nome(e::largura_fundo, "Largura do Fundo") + ", " + c.nome(e::altura, "Altura") + " com " +
                        (graus_fundo != 0 ? c.nome(e::angulo_lateral_fundo, "Ângulo Lateral no Fundo") + "°"
                                          : "flanco do fundo de " + f2(beta / kGrau) + "°") +
                        (g0 > 0 ? " e luz de projeto " + c.digitado(col_passe::luz_de_projeto) : std::string()) +
                        " (o raio do fundo fica até " + f2(maximo) + ")",
                    std::move(faixas));
}

// Edger: its collar fillet within the upper flank it joins to the roll surface. The upper flank, at
// Ângulo Lateral na Luz (a missing angle takes the other, both missing atan 0,15), spans the half
// of the depth next to the roll surface; a fillet of radius r turning onto the surface rises
// r·(1 − sin β) up it. (The bottom radius keeps to the lower flank: neither counts against the other.)
Juizo concordancia_canteador(const Canal& c) {
  namespace e = col_passe::canteador;
  const auto r = c.positivo(e::raio_concordancia), H = c.positivo(e::altura);
  if (!r || !H) return std::nullopt;
  const auto f = flanco_canteador(c, *H, e::angulo_lateral_luz, e::angulo_lateral_fundo);
  if (!f) return std::nullopt;
  const double graus_luz = f->graus, beta = f->beta, meia_profundidade = f->meia_profundidade;
  const double g0 = c.luz_de_projeto();
  const double sobe = 1 - std::sin(beta);
  if (*r * sobe <= meia_profundidade) return std::nullopt;
  const double maximo = meia_profundidade / sobe;
  return impossivel(c.nome(e::raio_concordancia, "Raio na Concordância") + " não cabe no flanco do canteador de " +
                        c.nome(e::altura, "Altura") + " com " +
                        (graus_luz != 0 ? c.nome(e::angulo_lateral_luz, "Ângulo Lateral na Luz") + "°"
                                        : "flanco da luz de " + f2(beta / kGrau) + "°") +
                        (g0 > 0 ? " e luz de projeto " + c.digitado(col_passe::luz_de_projeto) : std::string()) +
                        " (o raio na concordância fica até " + f2(maximo) + ")",
                    {{e::raio_concordancia, std::nullopt, maximo}, {e::altura, g0 + 4 * *r * sobe, std::nullopt}});
}

// Every flank angle of the groove: between 0 and a right angle. The flank columns of each type,
// as its list of rows places its "Ângulo Lateral" rows.
Juizo angulos(const Canal& c) {
  int colunas[2] = {0, 0};
  if (c.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco, TipoCanal::Dogbone, TipoCanal::Slit}))
    colunas[0] = col_passe::caixa::angulo_lateral;
  else if (c.e({TipoCanal::Redondo, TipoCanal::RedondoTorce}))
    colunas[0] = col_passe::redondo::angulo_lateral;
  else if (c.e(TipoCanal::PasseCanteador))
    colunas[0] = col_passe::canteador::angulo_lateral_luz, colunas[1] = col_passe::canteador::angulo_lateral_fundo;
  for (int col : colunas) {
    if (col == 0) continue;
    const auto v = c.n(col);
    if (v && (*v < 0 || *v >= 90))
      return CanalImpossivel{c.nome(col, "Ângulo Lateral") + ": um flanco fica entre 0 e 90°", {}};
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The quick tests. Each answers, for one groove type, only "this groove can exist": true where
// none of the rules above can refuse it, false where one might (the rules then decide, and write
// the reason). They read each value the type uses once, as a plain number, and compare: a bound of
// the tangent or a constant where the rule takes a tangent, a square root where it takes a sine.

const double kNan = std::numeric_limits<double>::quiet_NaN();
// Where a quick test's figure stands for the rule's through a bound or another formula, the groove
// must clear the bound by this much more (relative to the measures compared): a groove this close
// to its bound is left to its rule, whose rounding is its own.
constexpr double kFolga = 1e-9;

// The number in a cell as the rules read it, NaN where it is none. Every comparison with NaN is
// false: each test below is written so that a value that is no number leads where the rule takes
// it (a rule passes a missing value over).
double lido(const Celula& celula) {
  const Celula::Leituras& l = celula.leituras();
  if (!(l.bits & Celula::kEstritaLida)) {
    const auto v = numero_opcional(celula);
    return v ? *v : kNan;
  }
  return l.bits & Celula::kNumero ? l.estrita : kNan;
}
double ou_zero(double v) { return v == v ? v : 0.0; }

// One pass as the quick tests read it.
struct Passe {
  Passe(const Projeto& prj, int p, const IndicePasses* indice)
      : prj(prj), p(p), indice(indice), col(prj.dados_passe[p]) {}
  const Projeto& prj;
  int p;
  const IndicePasses* indice;
  const std::array<Celula, kColunasPasse + 1>& col;
  double v(int c) const { return lido(col[c]); }
  // The stand's barrel, NaN where none is given.
  double mesa() const { return mesa_do_passe(prj, p, indice).value_or(kNan); }
  // The design gap as typed (the depth rule reads it above 0) and as the outline takes it (0 where
  // it is none).
  double luz_digitada() const { return v(col_passe::luz_de_projeto); }
  double luz_de_projeto() const { return std::max(0.0, ou_zero(luz_digitada())); }
};

// The flank rule: a flank angle typed outside 0..90°.
bool angulo_fora(double graus) { return graus < 0 || graus >= 90; }
// The depth rule: a design gap not below the groove's height.
bool sem_profundidade(const Passe& c, double altura) {
  const double s0 = c.luz_digitada();
  return altura > 0 && s0 > 0 && s0 >= altura;
}
// The barrel rule: the width a + k·v (v the typed column) beyond the stand's barrel.
bool alem_da_mesa(const Passe& c, double v, double a = 0, double k = 1) {
  if (!(v > 0)) return false;
  const double mesa = c.mesa();
  return mesa > 0 && !(a + k * v <= mesa);
}

// Box HV, box H and Swedish oval. The flank's tangent is bounded above without a tangent: the
// default flanks by their own tangents (0,15 and 1), a typed flank up to 45° by its chord
// (tan α ≤ α·4/π there); a steeper typed flank is left to its rule. The bottom radius rule's
// bound, min(d/(1 − sin α), (W − H·tan α)/2·cos α/(1 − sin α)), is above min(d, (W − H·tan α)/2).
bool caixa_cabe(const Passe& c, bool sueco) {
  namespace k = col_passe::caixa;
  const Celula& angulo = c.col[k::angulo_lateral];
  const double graus = lido(angulo);
  if (angulo_fora(graus)) return false;
  const double W = c.v(k::largura), H = c.v(k::altura);
  if (sem_profundidade(c, H) || alem_da_mesa(c, W)) return false;
  // The flank as the filling takes it (see caixa): the kept number where the text is one, which is
  // the full reading's.
  double alfa = (graus == graus ? graus : platform::parse_number_pt(angulo).value_or(0.0)) * kGrau;
  double tangente;
  if (alfa == 0) {
    tangente = sueco ? 1.0 : 0.15;
  } else {
    if (!(alfa > 0 && alfa < kPi / 2)) return true;  // neither the flanks nor the radius are judged
    if (!(alfa <= kPi / 4)) return false;
    tangente = alfa * (4 / kPi);
  }
  if (!(W > 0 && H > 0)) return true;
  if (!(W > H * tangente * (1 + kFolga))) return false;
  const double r = c.v(k::raio_fundo);
  if (!(r > 0)) return true;
  const double d = (H - c.luz_de_projeto()) / 2;
  return r + kFolga * (W + H) <= std::min(d, (W - H * tangente) / 2);
}

// Diamond: the bottom radius rule's bound d'·sin φ/cos² φ with tan φ = D/d is d'·t·√(1 + t²). Past
// a slope of 1000 the rule's cosine of φ rounds coarser than the margin: left to the rule.
bool diamante_cabe(const Passe& c) {
  namespace k = col_passe::diamante;
  const double D = c.v(k::diagonal_maior), d = c.v(k::diagonal_menor);
  if (sem_profundidade(c, d) || alem_da_mesa(c, D)) return false;
  if (!(D > 0 && d > 0)) return true;
  if (!(D > d)) return false;
  const double r = c.v(k::raio_fundo);
  if (!(r > 0)) return true;
  const double t = D / d;
  if (!(t <= 1e3)) return false;
  const double profundidade = (d - c.luz_de_projeto()) / 2;
  return r * (1 + kFolga) <= profundidade * t * std::sqrt(1 + t * t);
}

bool redondo_cabe(const Passe& c) {
  namespace k = col_passe::redondo;
  if (angulo_fora(c.v(k::angulo_lateral))) return false;
  const double D = c.v(k::diametro);
  if (alem_da_mesa(c, D)) return false;
  const double h = c.v(k::altura);
  if (!(D > 0 && h > 0)) return true;
  const double s0 = c.luz_de_projeto();
  return !(h - s0 < D / 2) && !(h - D > s0);
}

bool oval_cabe(const Passe& c) {
  namespace k = col_passe::oval;
  const double b = c.v(k::largura), h = c.v(k::altura);
  return !sem_profundidade(c, h) && !alem_da_mesa(c, b) && !(h >= b);
}

// Box oval: a spread factor of 0 is left to its rule, which asks the type of the pass before.
bool oval_caixa_cabe(const Passe& c) {
  namespace k = col_passe::oval_caixa;
  const double Bc = c.v(k::largura_canal);
  if (alem_da_mesa(c, Bc)) return false;
  const double D = c.v(k::profundidade_canal);
  if (D == D && !(D > 0)) return false;
  if (c.v(k::fator_alargamento) == 0) return false;
  const double Bf = c.v(k::largura_fundo), Br = c.v(k::largura_centros_raios_laterais), Dw = c.v(k::profundidade_parede);
  if (Bc > 0 && Bf > 0 && Bf >= Bc) return false;
  if (Bc > 0 && Br > 0 && Br >= Bc) return false;
  return !(D > 0 && Dw > 0 && Dw > D);
}

bool slit_cabe(const Passe& c) {
  return !angulo_fora(c.v(col_passe::caixa::angulo_lateral)) && !(c.v(col_passe::slit::angulo_centro) >= 180);
}

bool quadrado_auto_centrante_cabe(const Passe& c) {
  namespace k = col_passe::quadrado_auto_centrante;
  const double s = c.v(k::lado);
  if (alem_da_mesa(c, s, 0, std::sqrt(2.0))) return false;
  const double Rl = c.v(k::raio_lateral), r = std::max(0.0, ou_zero(c.v(k::raio_fundo)));
  if (const double cv = ou_zero(c.v(k::concavidade)); s > 0 && ou_zero(Rl) == 0 && cv > 0)
    return concavidade_cabe(s, r, cv);
  if (!(s > 0 && Rl > 0)) return true;
  return arco_lateral_cabe(s, r, Rl);
}

// Edger's radii: the bottom radius rule's bound, min(q/(1 − sin β), (v/2)·cos β/(1 − sin β)) with q
// half the depth in the roll, is above min(q, v/2) at every flank β, (1 − sin β)/cos β being
// tan(45° − β/2); the collar fillet's, q/(1 − sin β), above q.
bool raios_canteador_cabem(const Passe& c, double h, double v) {
  namespace e = col_passe::canteador;
  const double q = (h - c.luz_de_projeto()) / 4;
  if (!(h > 0 && q > 0)) return true;
  const double r = c.v(e::raio_fundo), rc = c.v(e::raio_concordancia);
  if (r > 0 && v > 0 && !(r + kFolga * (h + v) <= std::min(q, v / 2))) return false;
  return !(rc > 0) || rc + kFolga * h <= q;
}

// Edger: its bottom width opens by its flanks, which take their tangents only where a barrel is
// given to hold it against.
bool canteador_cabe(const Passe& c) {
  namespace e = col_passe::canteador;
  const double graus_luz = c.v(e::angulo_lateral_luz), graus_fundo = c.v(e::angulo_lateral_fundo);
  if (angulo_fora(graus_luz) || angulo_fora(graus_fundo)) return false;
  const double h = c.v(e::altura);
  if (sem_profundidade(c, h)) return false;
  const double v = c.v(e::largura_fundo);
  if (!raios_canteador_cabem(c, h, v)) return false;
  if (!(v > 0)) return true;
  const double mesa = c.mesa();
  if (!(mesa > 0)) return true;
  const double g0 = c.luz_de_projeto(), d = (ou_zero(h) - g0) / 2;
  const double af = ou_zero(graus_fundo) * kGrau, al = ou_zero(graus_luz) * kGrau;
  if (!(d > 0) || !(af >= 0 && af < kPi / 2) || !(al >= 0 && al < kPi / 2)) return true;
  return abertura_canteador(d, g0, std::tan(af), std::tan(al)) + v <= mesa;
}

// The quick test of pass p's groove, by the one type its text names (a text naming none is judged
// by no rule; one naming more than one, and the dog-bone, are left to the rules).
bool pode_existir(const Projeto& prj, int p, const IndicePasses* indice, const TiposDoTexto& tipo) {
  const auto unico = tipo.unico();
  if (!unico) return !tipo.algum();
  const Passe c(prj, p, indice);
  switch (*unico) {
    case TipoCanal::CaixaHV:
    case TipoCanal::CaixaH:
      return caixa_cabe(c, false);
    case TipoCanal::OvalSueco:
      return caixa_cabe(c, true);
    case TipoCanal::Oval:
    case TipoCanal::OvalHorizontal:
      return oval_cabe(c);
    case TipoCanal::Redondo:
    case TipoCanal::RedondoTorce:
      return redondo_cabe(c);
    case TipoCanal::DiamanteTorce:
    case TipoCanal::DiamanteHorizontal:
      return diamante_cabe(c);
    case TipoCanal::OvalCaixaHV:
      return oval_caixa_cabe(c);
    case TipoCanal::Slit:
      return slit_cabe(c);
    case TipoCanal::QuadradoAutoCentrante:
      return quadrado_auto_centrante_cabe(c);
    case TipoCanal::Quadrado:
      return !alem_da_mesa(c, c.v(col_passe::quadrado::lado), 0, std::sqrt(2.0));
    case TipoCanal::PasseCanteador:
      return canteador_cabe(c);
    case TipoCanal::Dogbone:
      return false;
    case TipoCanal::OvalRaioDuplo:
    case TipoCanal::MesaLisaHV:
    case TipoCanal::MesaLisaH:
    case TipoCanal::Retangulo:
    case TipoCanal::RetanguloHorizontal:
      return true;
  }
  return false;
}

// Every rule, worked out whole.
std::optional<CanalImpossivel> julga(Projeto& prj, int p, const IndicePasses* indice) {
  if (p < 2 || p > kMaxPasses) return std::nullopt;
  const Canal c(prj, p, indice);
  if (auto r = angulos(c)) return r;
  if (auto r = profundidade(c)) return r;
  if (auto r = largura_na_mesa(c)) return r;
  if (c.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco})) return caixa(c);
  if (c.e(TipoCanal::Dogbone)) return dogbone(c);
  if (c.e({TipoCanal::Redondo, TipoCanal::RedondoTorce})) return redondo(c);
  if (c.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) return diamante(c);
  if (c.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) return oval(c);
  if (c.e(TipoCanal::OvalCaixaHV)) return oval_caixa(c);
  if (c.e(TipoCanal::Slit)) return slit(c);
  if (c.e(TipoCanal::QuadradoAutoCentrante)) return quadrado_auto_centrante(c);
  if (c.e(TipoCanal::PasseCanteador)) {
    if (auto r = raio_fundo_canteador(c)) return r;
    return concordancia_canteador(c);
  }
  return std::nullopt;
}

std::optional<CanalImpossivel> julga_rapido(Projeto& prj, int p, const IndicePasses* indice, const TiposDoTexto& tipo) {
  if (p < 2 || p > kMaxPasses || pode_existir(prj, p, indice, tipo)) return std::nullopt;
  return julga(prj, p, indice);
}

}  // namespace

std::optional<CanalImpossivel> canal_impossivel(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return std::nullopt;
  return julga_rapido(prj, p, nullptr, TiposDoTexto(prj.dados_equip[p][col_equip::tipo_canal], prj.deslocamento_idioma));
}

std::optional<CanalImpossivel> canal_impossivel(Projeto& prj, int p, const IndicePasses& indice,
                                                const TiposDoTexto& tipo) {
  return julga_rapido(prj, p, &indice, tipo);
}

std::optional<CanalImpossivel> canal_impossivel_por_extenso(Projeto& prj, int p) { return julga(prj, p, nullptr); }
