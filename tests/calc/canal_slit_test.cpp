// Slitting groove: the defaults, the groove areas by zone, the free side and exit section of both
// strands, the strand handed on, and failures that end the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/canal.h"
#include "calc/erro_calculo.h"
#include "model/projeto.h"
#include "support/canal_teste.h"

namespace {

constexpr int kP = 3;
const double kPi = 4 * std::atan(1.0);

// Columns p1..p9 of the slitting pass: gap and design gap 10, lobe diameter 40, collar tip 4,
// collar angle 60 degrees, outer flank 30 degrees, web 6, fillet 2, spread factor 1.
struct Canal {
  std::string col[10] = {"", "10", "10", "40", "4", "60", "30", "6", "2", "1"};
};

std::unique_ptr<Projeto> projeto(double b0, const Canal& c = {}, double A0 = 1e6) {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, kP,
                     {.tipo = "Dogbone", .largura = b0, .altura = 45, .area = A0, .raio_luz = 30, .raio_fundo = 8, .flecha = "1,5"});
  poe_passe_sem_temperatura(*prj, kP, "Slit", "400");
  for (int i = 1; i <= 9; ++i) prj->dados_passe[kP][i] = c.col[i];
  return prj;
}

void calcula(Projeto& prj, double b1) { calcula_canal_com_largura(prj, kP, b1, calcula_canal_slit); }

// The pass outline at the actual gap: full height (both rolls) at the distance x from the axis.
struct Perfil {
  double bc, hw, W2, Wc, W4, B, r, dg, th, al;
  Perfil(const PasseEmCalculo& pc, double hc, double gd, double theta)
      : bc(pc.largura_centro), hw(hc + pc.luz - gd), W2(pc.medida_contorno_58), Wc(pc.medida_contorno_59),
        W4(0), B(pc.largura_canal_teorico), r(pc.raio_fundo), dg(pc.luz - gd), th(theta),
        al(pc.angulo_flanco_canal) {
    W4 = Wc + 2 * r * std::cos(al);
  }
  double altura(double x) const {
    x = std::fabs(x);
    if (2 * x <= bc) return hw;
    if (2 * x <= W2) return hw + 2 * (x - bc / 2) / std::tan(th);
    if (2 * x <= W4) return 2 * std::sqrt(r * r - (x - Wc / 2) * (x - Wc / 2)) + dg;
    return 2 * (B / 2 - x) / std::tan(al);
  }
  double area(double w) const {
    const int n = 100000;
    double a = 0;
    for (int i = 0; i < n; ++i) a += altura(-w / 2 + w * (i + 0.5) / n) * w / n;
    return a;
  }
};

Perfil perfil(const PasseEmCalculo& pc) { return Perfil(pc, 6, 10, kPi / 6); }

}  // namespace

// The groove: at the design gap the lobes close to whole circles of diameter D.
TEST(CanalSlit, GeometriaDoCanal) {
  auto prj = projeto(60);
  calcula(*prj, 64);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double th = kPi / 6, al = kPi / 6;
  const double Wc = 4 + 2 * (20 * std::cos(th) + (20 * std::sin(th) - 3) * std::tan(th));
  const double Bs = Wc + 40 * std::cos(al) + (40 * std::sin(al) - 10) * std::tan(al);
  EXPECT_DOUBLE_EQ(pc.altura_saida, 40);
  EXPECT_DOUBLE_EQ(pc.raio_fundo, 20);
  EXPECT_DOUBLE_EQ(pc.largura_centro, 4);
  EXPECT_DOUBLE_EQ(pc.raio_concordancia, 2);
  EXPECT_NEAR(pc.medida_contorno_59, Wc, 1e-12);
  EXPECT_NEAR(pc.medida_contorno_58, 4 + 2 * (10 - 3) * std::tan(th), 1e-12);
  EXPECT_NEAR(pc.largura_canal, Bs, 1e-12);
  EXPECT_NEAR(pc.largura_canal_teorico, Bs + 10 * std::tan(al), 1e-12);
  // The collar flank meets the lobe without a step.
  const Perfil p = perfil(pc);
  EXPECT_NEAR(p.altura(p.W2 / 2 - 1e-9), p.altura(p.W2 / 2 + 1e-9), 1e-6);
  EXPECT_NEAR(p.altura(p.W4 / 2 - 1e-9), p.altura(p.W4 / 2 + 1e-9), 1e-6);
}

// A zero collar angle means 60 degrees (a half angle of 30); a zero flank angle 30 degrees.
TEST(CanalSlit, AngulosPadrao) {
  auto ref = projeto(60);
  calcula(*ref, 64);
  Canal c;
  c.col[5] = "0";
  c.col[6] = "";
  auto prj = projeto(60, c);
  calcula(*prj, 64);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.angulo_flanco_canal, kPi / 6);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.medida_contorno_58, ref->passe_em_calculo.medida_contorno_58);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, ref->passe_em_calculo.area_saida);
}

// The common groove area is the pass section within the incoming width, in every zone; a groove
// that would not reduce the bar still gives 95 % of it.
TEST(CanalSlit, AreaComumDoCanal) {
  for (double b0 : {3.0, 8.0, 30.0, 60.0, 85.0}) {
    auto prj = projeto(b0);
    calcula(*prj, b0 + 2);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_comum, b0);
    EXPECT_NEAR(pc.area_comum_canal, perfil(pc).area(b0), 2e-3 * b0) << "b0 = " << b0;
  }
  auto prj = projeto(60, {}, 1500);
  calcula(*prj, 64);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_canal, 0.95 * 1500);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 1500);
}

// The free side of the exit bar in each zone, the exit area of both strands and the strand
// handed on.
TEST(CanalSlit, LadoLivreESecaoDeSaida) {
  struct Caso {
    const char* nome;
    double b0, b1;
  } casos[] = {{"ponta do colar", 2, 3},  {"flanco do colar", 6, 10}, {"lóbulo interno", 30, 36},
               {"lóbulo externo", 60, 64}, {"flanco externo", 84, 90}};
  for (const auto& k : casos) {
    auto prj = projeto(k.b0);
    calcula(*prj, k.b1);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const Perfil p = perfil(pc);
    // The inner limit of the zone in which b1 falls.
    const double interno = k.b1 <= p.bc ? 0 : k.b1 <= p.W2 ? p.bc : k.b1 <= p.Wc ? p.W2 : k.b1 <= p.W4 ? p.Wc : p.W4;
    const double f = std::min(0.5 * (k.b1 / 2 - interno / 2), (k.b1 - k.b0) / 2);
    EXPECT_NEAR(pc.flecha_luz, f, 1e-12) << k.nome;
    EXPECT_NEAR(numero(prj->dados_passe[kP][20]), f, 1e-13) << k.nome;
    const double xe = k.b1 / 2 - f;
    EXPECT_NEAR(pc.corda_luz, p.altura(xe), 1e-9) << k.nome;
    EXPECT_NEAR(pc.raio_luz, (pc.corda_luz * pc.corda_luz + 4 * f * f) / (8 * f), 1e-9) << k.nome;
    EXPECT_NEAR(pc.area_saida - 2 * seg_sagita(pc.raio_luz, f), p.area(2 * xe), 2e-3 * k.b1) << k.nome;
    // One strand, a round of half the exit area.
    const double d = std::sqrt(2 * pc.area_saida / kPi);
    EXPECT_NEAR(pc.largura_entrada_seguinte, d, 1e-12) << k.nome;
    EXPECT_NEAR(pc.altura_entrada_seguinte, d, 1e-12) << k.nome;
  }
}

// The exit area never exceeds the incoming area.
TEST(CanalSlit, AreaDeSaidaLimitadaAEntrada) {
  auto prj = projeto(60, {}, 1500);
  calcula(*prj, 64);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 1500);
  EXPECT_NEAR(prj->passe_em_calculo.largura_entrada_seguinte, std::sqrt(3000 / kPi), 1e-12);
}

// An empty spread factor has no default: the exit width equals the entry width and the free sides
// stay straight, with no division by zero.
TEST(CanalSlit, SemAlargamentoLadosRetos) {
  Canal c;
  c.col[9] = "";
  auto prj = projeto(60, c);
  prj->dados_equip[kP][12] = "1100";  // a real spread step
  prj->resultados_passe[kP - 1][3] = 2500;
  ASSERT_NO_THROW(calcula(*prj, 0));
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 0);
  EXPECT_DOUBLE_EQ(pc.largura_saida, 60);
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  const Perfil p = perfil(pc);
  EXPECT_DOUBLE_EQ(pc.corda_luz, p.altura(30));
  EXPECT_NEAR(pc.area_saida, p.area(60), 0.2);
}

// Run-time failures end the pass: the routine lets them out for the pass calculation.
TEST(CanalSlit, FalhasEncerramOPasse) {
  // A width left over beyond the theoretical width: no zone applies.
  EXPECT_THROW(calcula(*projeto(60), 100), ErroCalculo);
  Canal sem_diametro;
  sem_diametro.col[3] = "";
  EXPECT_THROW(calcula(*projeto(60, sem_diametro), 64), ErroCalculo);
  Canal web_texto;
  web_texto.col[7] = "seis";
  EXPECT_THROW(calcula(*projeto(60, web_texto), 64), ErroCalculo);
}
