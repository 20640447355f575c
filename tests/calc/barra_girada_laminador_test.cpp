// Bars turned by 90 degrees on their way to an oval or a diamond pass, whose upper and lower faces
// are the former free sides and whose sides are the former groove faces: where the groove of the
// receiving pass meets such a bar, and the bar's area within that width. Each mill rolls a square
// billet through two box passes into the sequence under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculo.h"
#include "model/projeto.h"
#include "support/projeto_todos_canais.h"

namespace {

using Colunas = std::vector<std::string>;
using Passes = std::vector<std::pair<std::string, Colunas>>;

const Colunas kCaixaHV = {"20", "20", "165", "115", "15", "10", "12", "1"};
const Colunas kCaixaH = {"18", "18", "125", "120", "12", "10", "10", "1"};

// The 150 mm square billet of the bar mill example, rolled through `passes` from pass 2 on, one
// strand throughout; the stands left over roll nothing.
Projeto laminador(const Passes& passes) {
  Projeto prj;
  monta_vergalhao_com_corte(prj);
  for (int p = 2; p <= 10; ++p) {
    const bool usado = p - 2 < static_cast<int>(passes.size());
    prj.dados_equip[p][1] = usado ? passes[p - 2].first : "";
    prj.dados_equip[p][2] = "1";
    for (int c = 1; c <= 14; ++c) {
      const Colunas* col = usado ? &passes[p - 2].second : nullptr;
      prj.dados_passe[p][c] = col && c <= static_cast<int>(col->size()) ? (*col)[c - 1] : "";
    }
  }
  calcula_laminador(prj);
  return prj;
}

// Every pass of the sequence calculates, takes area off the bar and has a common width within the
// width it receives.
void confere_passes(const Projeto& prj, int ultimo) {
  const auto& r = prj.resultados_passe;
  for (int p = 2; p <= ultimo; ++p) {
    EXPECT_TRUE(prj.situacao_calculo_passe[p]) << p;
    EXPECT_GT(r[p][3], 0) << p;
    EXPECT_LT(r[p][3], r[p - 1][3]) << p;
    EXPECT_LE(r[p][6], r[p - 1][2] * (1 + 1e-12)) << p;
  }
}

// The bar that pass p receives from a pass that turned it: width b0 across, height h0; its side
// faces are arcs of the former groove radius r0 through (±b0/2, 0), its upper and lower faces
// arcs of the former free side radius rho0 over the free side's chord, centred on the centre line.
struct BarraGirada {
  double b0, h0, A0, r0, rho0, corda;

  explicit BarraGirada(const Projeto& prj, int p) {
    const auto& a = prj.resultados_passe[p - 1];
    b0 = a[2];
    h0 = a[50];
    A0 = a[3];
    r0 = a[49];
    rho0 = a[22];
    corda = a[54];
  }
  // Height of a side face at x >= 0.
  double lado(double x) const { return std::sqrt(std::max(0.0, r0 * r0 - (x - (b0 / 2 - r0)) * (x - (b0 / 2 - r0)))); }
  // Half height of the bar at x >= 0.
  double meia_altura(double x) const {
    if (x > corda / 2) return lado(x);
    return h0 / 2 - rho0 + std::sqrt(std::max(0.0, rho0 * rho0 - x * x));
  }
  // Area within |x| <= w/2, by Simpson's rule.
  double area_ate(double w) const {
    const int n = 200000;
    const double h = w / 2 / n;
    double s = meia_altura(0) + meia_altura(w / 2);
    for (int i = 1; i < n; ++i) s += meia_altura(i * h) * (i % 2 ? 4 : 2);
    return 4 * s * h / 3;
  }
};

// Half height of the oval groove of pass p, at the gap, at x.
double arco_oval(const Projeto& prj, int p, double x) {
  const double R = prj.resultados_passe[p][18], H1 = prj.resultados_passe[p][17];
  return H1 / 2 - R + std::sqrt(R * R - x * x);
}

// The oval of pass p meets the turned bar on its side face: the groove arc and the side face reach
// the same height at x = Bc/2, and the bar's area within Bc is its common area.
void confere_oval_na_face_lateral(const Projeto& prj, int p) {
  const BarraGirada b(prj, p);
  const double Bc = prj.resultados_passe[p][6];
  EXPECT_GT(Bc, b.corda);  // beyond the upper face
  EXPECT_NEAR(arco_oval(prj, p, Bc / 2), b.lado(Bc / 2), 1e-9);
  EXPECT_NEAR(b.area_ate(b.b0), b.A0, 1e-6 * b.A0);  // the outline is the bar's
  EXPECT_NEAR(prj.resultados_passe[p][8], b.area_ate(Bc), 1e-6 * b.A0);
}

const std::string kTorce = "Redondo Torce na Saída";

// Box passes, then oval-round pairs whose rounds have 25 and 30 degree flanks; `redondo` is the
// type of the first and the last round. The first two rounds have heights of their own and the side
// angle `angulo` (30 degrees unless given).
Passes oval_redondo(const std::string& redondo, const std::string& angulo = "30") {
  return {{"Caixa HV", kCaixaHV},
          {"Caixa H", kCaixaH},
          {"Oval", {"14", "14", "190", "80", "8", "1"}},
          {redondo, {"10", "10", "100", "98", angulo, "6", "1"}},
          {"Oval", {"10", "10", "150", "62", "8", "1"}},
          {"Redondo", {"8", "8", "80", "78", angulo, "5", "1"}},
          {"Oval", {"8", "8", "120", "48", "6", "1"}},
          {redondo, {"6", "6", "62", "0", "25", "4", "1"}},
          {"Oval", {"6", "6", "95", "38", "6", "1"}}};
}

}  // namespace

// A twisting round with flanks hands the oval after it a bar whose flanks, carried on from its
// upper face, pass above the groove arc: the groove meets the bar on its sides, and the rest of the
// mill calculates. The first twisting round has a height of its own, the second is filled to its
// diameter, so that its side faces are one circle about the bar's centre.
TEST(BarraGiradaNoLaminador, OvalAposRedondoQueTorceComFlancos) {
  const Projeto prj = laminador(oval_redondo(kTorce));
  confere_passes(prj, 10);
  for (int p : {6, 10}) {
    SCOPED_TRACE(p);
    confere_oval_na_face_lateral(prj, p);
  }
}

// The same mill with rounds that do not twist: the oval receives the round as it lies. Its results
// are held fixed here, so that the handling of turned bars leaves them alone.
TEST(BarraGiradaNoLaminador, OvalAposRedondoQueNaoTorce) {
  struct Linha {
    int p;
    double Bc, Ab, A1, b1;
  };
  const Linha esperado[] = {
      {4, 125, 13649.248211000433, 9303.6173643919119, 142.22162834980747},
      {5, 70.303030303030297, 8842.1726072214697, 7403.1824558091448, 93.975419693743504},
      {6, 90.095290830901291, 7189.9214664729489, 5463.9087032046828, 106.36039962082015},
      {7, 53.505574614065168, 5125.7404432205376, 4532.2511269314346, 71.40569796151658},
      {8, 71.40569796151658, 4421.5844399139387, 3295.8875482332119, 81.609512098008949},
      {9, 41.888888888888886, 3109.0012882862106, 2798.9161305465805, 55.305335024221037},
      {10, 55.305335024221037, 2727.8270775839269, 2061.4280403896978, 64.712292767579996},
  };
  const Projeto prj = laminador(oval_redondo("Redondo"));
  confere_passes(prj, 10);
  for (const Linha& e : esperado) {
    const auto& r = prj.resultados_passe[e.p];
    EXPECT_NEAR(r[6], e.Bc, 1e-9 * e.Bc) << e.p;
    EXPECT_NEAR(r[8], e.Ab, 1e-9 * e.Ab) << e.p;
    EXPECT_NEAR(r[3], e.A1, 1e-9 * e.A1) << e.p;
    EXPECT_NEAR(r[10], e.b1, 1e-9 * e.b1) << e.p;
  }
}

// An oval filled to the roll surfaces hands on a bar whose upper face is a small arc over the gap.
// An oval well below that face meets no point of its circle (the upper crossing has no root) and
// meets the bar on its sides instead.
TEST(BarraGiradaNoLaminador, OvalAposOvalCheio) {
  for (const char* largura : {"150", "130"}) {
    SCOPED_TRACE(largura);
    const Projeto prj = laminador({{"Caixa HV", kCaixaHV},
                                   {"Caixa H", kCaixaH},
                                   {"Oval", {"14", "14", largura, "80", "8", "1"}},
                                   {"Oval", {"10", "10", "140", "60", "8", "1"}},
                                   {"Redondo", {"8", "8", "70", "0", "30", "5", "1"}},
                                   {"Oval", {"8", "8", "110", "44", "6", "1"}},
                                   {"Redondo", {"6", "6", "52", "0", "", "4", "1"}}});
    confere_passes(prj, 8);
    const BarraGirada b(prj, 5);
    ASSERT_NEAR(b.corda, 14, 1e-9);  // the free side spans the gap
    // The groove lies wholly below the circle of the bar's upper face.
    EXPECT_LT(prj.resultados_passe[5][17] / 2, b.h0 / 2 - 2 * b.rho0);
    confere_oval_na_face_lateral(prj, 5);
  }
}

// A twisting diamond after such an oval: its bottom arc passes below the bar's upper face, and the
// groove meets the bar where its flank crosses the bar's side face.
TEST(BarraGiradaNoLaminador, DiamanteAposOvalCheio) {
  const Projeto prj = laminador({{"Caixa HV", kCaixaHV},
                                 {"Caixa H", kCaixaH},
                                 {"Oval", {"14", "14", "150", "80", "8", "1"}},
                                 {"Diamante Torce na Saída", {"10", "10", "140", "100", "14", "5", "1"}},
                                 {"Diamante Torce na Saída", {"8", "8", "110", "76", "8", "5", "1"}}});
  confere_passes(prj, 6);
  const BarraGirada b(prj, 5);
  const auto& r = prj.resultados_passe[5];
  const double H1 = r[17], Bt = r[16], lc = r[6], tan_flanco = 140.0 / 100;
  EXPECT_LT(H1 / 2, b.h0 / 2 - 2 * b.rho0);
  EXPECT_GT(lc, r[71]);  // beyond the bottom arc
  EXPECT_NEAR((Bt - lc) / 2 / tan_flanco, b.lado(lc / 2), 1e-9);
  EXPECT_NEAR(r[8], b.area_ate(lc), 1e-6 * b.A0);
}

// A round with a height of its own and no side angle is filled with 30 degree flanks; the oval after
// it receives that bar, so the mill rolls exactly as it does with the angle written. The first round
// twists or not, the second does not. In the second row the flankless bar's side, read as the
// vertical through the round's edge, crossed the oval's groove below the pass axis.
TEST(BarraGiradaNoLaminador, OvalAposRedondoDeAlturaPropriaSemAngulo) {
  struct Linha {
    std::string redondo;
    const char* altura;               // of the first round
    const char *largura, *altura_oval;  // of the oval after it
  };
  const Linha linhas[] = {
      {kTorce, "98", "150", "62"},
      {kTorce, "85", "130", "50"},
      {"Redondo", "98", "150", "62"},
  };
  for (const Linha& l : linhas) {
    auto passes = [&l](const std::string& angulo) {
      Passes ps = oval_redondo(l.redondo, angulo);
      ps[3].second[3] = l.altura;
      ps[4].second[2] = l.largura;
      ps[4].second[3] = l.altura_oval;
      return ps;
    };
    const Projeto escrito = laminador(passes("30"));
    for (const char* angulo : {"", "  ", "0"}) {
      SCOPED_TRACE(l.redondo + " " + l.altura + " [" + angulo + "]");
      const Projeto prj = laminador(passes(angulo));
      confere_passes(prj, 10);
      for (int p : {6, 8}) {
        EXPECT_GT(prj.resultados_passe[p][8], 0) << p;
        EXPECT_LE(prj.resultados_passe[p][8], prj.resultados_passe[p - 1][3]) << p;
      }
      for (int p = 2; p <= 10; ++p) EXPECT_EQ(prj.resultados_passe[p], escrito.resultados_passe[p]) << p;
    }
  }
}

// A height written equal to the diameter is no height of its own: the round without a side angle is
// a plain round, for the round filling and for the oval after it alike.
TEST(BarraGiradaNoLaminador, OvalAposRedondoDeAlturaIgualAoDiametro) {
  for (const std::string& redondo : {kTorce, std::string("Redondo")}) {
    SCOPED_TRACE(redondo);
    Passes igual = oval_redondo(redondo, "");
    Passes zero = igual;
    igual[3].second[3] = "100";
    zero[3].second[3] = "0";
    const Projeto prj = laminador(igual);
    const Projeto plano = laminador(zero);
    EXPECT_EQ(prj.dados_passe[5][4], "0");
    confere_passes(prj, 10);
    for (int p = 2; p <= 10; ++p) {
      EXPECT_EQ(prj.situacao_calculo_passe[p], plano.situacao_calculo_passe[p]) << p;
      EXPECT_EQ(prj.resultados_passe[p], plano.resultados_passe[p]) << p;
    }
  }
}
