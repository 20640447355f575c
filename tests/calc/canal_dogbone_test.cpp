// Dog-bone groove: the defaults and alternative inputs, the groove areas by zone, the free side of
// the exit bar, the exit section, the bar handed on, and failures that end the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/canal.h"
#include "calc/erro_calculo.h"
#include "model/projeto.h"
#include "support/canal_teste.h"

namespace {

constexpr int kP = 3;
const double kPi = 4 * std::atan(1.0);

// Columns p1.. p14 of the dog-bone pass: gap and design gap 10, theoretical width 200, height 60,
// default angles, radii 10, 8, 8, collar width 15.
struct Canal {
  std::string col[15] = {"", "10", "10", "200", "60", "", "", "10", "8", "8", "0", "15", "0", "3", "1"};
};

std::unique_ptr<Projeto> projeto(double b0, const Canal& c = {}, const std::string& tipo_anterior = "Mesa Lisa HV",
                                 double A0 = 1e6) {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, kP,
                     {.tipo = tipo_anterior, .largura = b0, .altura = 80, .area = A0, .raio_luz = 150, .raio_fundo = 7, .flecha = "2,5"});
  poe_passe_sem_temperatura(*prj, kP, "Dogbone", "500");
  for (int i = 1; i <= 14; ++i) prj->dados_passe[kP][i] = c.col[i];
  return prj;
}

void calcula(Projeto& prj, double b1) { calcula_canal_com_largura(prj, kP, b1, calcula_canal_dogbone); }

// The groove outline of one roll at the actual gap, from the working values the routine left:
// half height y at the distance x from the axis.
struct Perfil {
  double th, al, R, Ri, Re, h, y0, y1, y2, y3, y4, W1, W2, W3, W4, W5;
  Perfil(const PasseEmCalculo& pc, double theta, double R_, double Ri_, double Re_)
      : th(theta), al(pc.angulo_flanco_canal), R(R_), Ri(Ri_), Re(Re_), h(pc.altura_saida) {
    const double Bc = pc.largura_centro;
    y0 = h / 2 - Bc / std::tan(th) + R / std::sin(th) - R;
    y1 = h / 2 - Bc / std::tan(th) + R / std::sin(th) - R * std::sin(th);
    y2 = h / 2 - Ri * (1 - std::sin(th));
    y3 = h / 2;
    y4 = h / 2 - Re * (1 - std::sin(al));
    W1 = pc.medida_contorno_58;
    W2 = pc.medida_contorno_59;
    W3 = pc.medida_contorno_60;
    W4 = pc.medida_contorno_61;
    W5 = pc.medida_contorno_62;
  }
  double y(double x) const {
    x = std::fabs(x);
    if (2 * x <= W1) return y0 + R - std::sqrt(R * R - x * x);
    if (2 * x <= W2) return y1 + (x - W1 / 2) / std::tan(th);
    if (2 * x <= W3) return y3 - Ri + std::sqrt(Ri * Ri - (W3 / 2 - x) * (W3 / 2 - x));
    if (2 * x <= W4) return y3;
    if (2 * x <= W5) return y3 - Re + std::sqrt(Re * Re - (x - W4 / 2) * (x - W4 / 2));
    return y4 - (x - W5 / 2) / std::tan(al);
  }
  // Area of the pass section (both rolls) between the verticals at +-w/2.
  double area(double w) const {
    const int n = 100000;
    double a = 0;
    for (int i = 0; i < n; ++i) a += 2 * y(-w / 2 + w * (i + 0.5) / n) * w / n;
    return a;
  }
};

Perfil perfil(const PasseEmCalculo& pc) { return Perfil(pc, kPi / 4, 10, 8, 8); }

}  // namespace

// Empty or zero angle columns give 45 degrees at the collar face and 25 degrees at the flank.
TEST(CanalDogbone, AngulosPadrao) {
  for (const char* angulo : {"", "  ", "0"}) {
    Canal c;
    c.col[5] = c.col[6] = angulo;
    auto prj = projeto(150, c);
    calcula(*prj, 155);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.angulo_flanco_canal, kPi / 7.2) << "'" << angulo << "'";
    EXPECT_NEAR(pc.medida_contorno_58, 2 * 10 * std::cos(kPi / 4), 1e-12) << "'" << angulo << "'";
  }
  Canal c;
  c.col[5] = "30";
  c.col[6] = "20";
  auto prj = projeto(150, c);
  calcula(*prj, 155);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.angulo_flanco_canal, 20 * kPi / 180);
  EXPECT_NEAR(prj->passe_em_calculo.medida_contorno_58, 2 * 10 * std::cos(30 * kPi / 180), 1e-12);
}

// The groove as cut and at the gap, and the alternative inputs of the collar.
TEST(CanalDogbone, EntradasAlternativas) {
  const double al = kPi / 7.2;
  const double Bs = 200 - 10 * std::tan(al);
  const double Wb = Bs / 2 - 25 * std::tan(al);
  struct Caso {
    const char* nome;
    const char *Hc, *Bc, *Bm;
    double Bc_esperado;
    const char* R = "10";
  } casos[] = {
      {"largura no centro", "0", "15", "60", 15},
      {"largura no meio", "0", "0", "60", Wb - 60},
      // A collar this wide needs a larger collar arc to leave a web between the rolls.
      {"divisão padrão", "0", "0", "0", 0.4 * Wb, "12"},
  };
  for (const auto& k : casos) {
    Canal c;
    c.col[7] = k.R;
    c.col[10] = k.Hc;
    c.col[11] = k.Bc;
    c.col[12] = k.Bm;
    auto prj = projeto(150, c);
    calcula(*prj, 155);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.largura_canal, Bs, 1e-12) << k.nome;
    EXPECT_NEAR(pc.largura_canal_teorico, 200, 1e-12) << k.nome;
    EXPECT_DOUBLE_EQ(pc.altura_saida, 60) << k.nome;
    EXPECT_NEAR(pc.largura_centro, k.Bc_esperado, 1e-12) << k.nome;
    EXPECT_NEAR(pc.medida_contorno_52, Wb - k.Bc_esperado, 1e-12) << k.nome;
    EXPECT_DOUBLE_EQ(pc.raio_concordancia, 3) << k.nome;
    EXPECT_DOUBLE_EQ(pc.raio_fundo, 7) << k.nome;  // the bottom radius of the pass before
  }
  // The height at the centre overrides the collar angle and widths: the collar arc meets the
  // inner arc directly.
  Canal c;
  c.col[10] = "6";
  c.col[11] = "40";
  c.col[12] = "50";
  auto prj = projeto(150, c);
  calcula(*prj, 155);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double th = std::asin(1 - 6.0 / 18);
  const double Bc = 8 * (1 - std::sin(th)) * std::tan(th) + 10 * std::cos(th);
  EXPECT_NEAR(pc.largura_centro, Bc, 1e-12);
  EXPECT_NEAR(pc.medida_contorno_52, Wb - Bc, 1e-12);
  EXPECT_NEAR(pc.medida_contorno_58, pc.medida_contorno_59, 1e-12);  // W1 = W2: no collar face
  // The collar sits Hc above the lobe bottom.
  const Perfil p(pc, th, 10, 8, 8);
  EXPECT_NEAR(p.y3 - p.y0, 6, 1e-12);
}

// The common groove area is the groove section within the incoming width, in every zone.
TEST(CanalDogbone, AreaComumDoCanalPorZona) {
  for (double b0 : {10.0, 20.0, 30.0, 100.0, 170.0, 190.0}) {
    auto prj = projeto(b0);
    calcula(*prj, b0 + 2);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_comum, b0);
    EXPECT_DOUBLE_EQ(pc.area_comum_barra, 1e6);
    EXPECT_NEAR(pc.area_comum_canal, perfil(pc).area(b0), 2e-3 * b0) << "b0 = " << b0;
  }
}

// The free side of the exit bar in each zone: its sagitta, and its chord as the groove height
// where the bar leaves the groove; the exit area is the groove within the contact width plus the
// two free segments.
TEST(CanalDogbone, LadoLivreESecaoDeSaida) {
  const double al = kPi / 7.2;
  struct Caso {
    const char* nome;
    double b0, b1, f;
  } casos[] = {
      {"arco do colar", 10, 12, 1},
      {"face do colar", 18, 22, 0.5 * (11 - 10 * std::cos(kPi / 4))},
      {"arco interno", 28, 34, 0},  // half the zone: computed below
      {"fundo do lóbulo, limitada pelo alargamento", 140, 150, 5},
      {"arco externo", 165, 170, 0},
      {"arco tangente aos flancos", 180, 190, 5 * std::cos(al)},
      {"flanco", 170, 178, 0},
      {"na luz", 190, 198, 0},
      {"sobrecheia", 190, 200, 10 * std::tan(al) / 2},
  };
  for (const auto& k : casos) {
    auto prj = projeto(k.b0);
    calcula(*prj, k.b1);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const Perfil p = perfil(pc);
    const double Bs = pc.largura_canal;
    double f = k.f;
    if (std::string(k.nome) == "arco interno") f = 0.5 * (k.b1 / 2 - p.W2 / 2);
    if (std::string(k.nome) == "arco externo") f = 0.5 * (k.b1 / 2 - p.W4 / 2);
    if (std::string(k.nome) == "flanco") f = (k.b1 - p.W5) / 2;
    if (std::string(k.nome) == "na luz") f = (k.b1 - Bs) / 2;
    EXPECT_NEAR(pc.flecha_luz, f, 1e-9) << k.nome;
    EXPECT_NEAR(numero(prj->dados_passe[kP][20]), pc.flecha_luz, 1e-13) << k.nome;
    const double xe = k.b1 / 2 - f;
    EXPECT_NEAR(pc.corda_luz, 2 * p.y(xe), 1e-9) << k.nome;
    EXPECT_NEAR(pc.raio_luz, (pc.corda_luz * pc.corda_luz + 4 * f * f) / (8 * f), 1e-9) << k.nome;
    EXPECT_NEAR(pc.area_saida - 2 * seg_sagita(pc.raio_luz, f), p.area(2 * xe), 2e-3 * k.b1) << k.nome;
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, k.b1) << k.nome;  // handed on unturned
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, 60) << k.nome;
  }
}

// Past the roll surface the bar leaves the groove at its edge: the chord is the gap.
TEST(CanalDogbone, BarraNaLuz) {
  auto prj = projeto(190);
  calcula(*prj, 198);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.corda_luz, 10);
}

// The exit area never exceeds the incoming area.
TEST(CanalDogbone, AreaDeSaidaLimitadaAEntrada) {
  auto prj = projeto(140, {}, "Mesa Lisa HV", 5000);
  calcula(*prj, 150);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 5000);
}

// An empty spread factor means free spread after a square bar, and no spread after any other
// groove: the exit width equals the entry width and the free sides stay straight.
TEST(CanalDogbone, FatorDeAlargamentoESemAlargamento) {
  Canal c;
  c.col[14] = "";
  for (const char* tipo : {"Quadrado", "QUAD", "QUAC", "Quadrado Auto-Centrante"}) {
    auto prj = projeto(140, c, tipo);
    calcula(*prj, 150);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1) << tipo;
  }
  // After flat rolls, with a real spread step.
  auto prj = projeto(140, c, "Mesa Lisa HV", 9000);
  prj->resultados_passe[kP - 1][50] = 70;
  prj->dados_equip[kP][12] = "1100";
  ASSERT_NO_THROW(calcula(*prj, 0));
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 0);
  EXPECT_DOUBLE_EQ(pc.largura_saida, 140);
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.flecha_luz, 0);
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  EXPECT_DOUBLE_EQ(pc.corda_luz, 60);
  EXPECT_NEAR(pc.area_saida, std::min(9000.0, perfil(pc).area(140)), 0.3);
  EXPECT_GT(pc.perimetro, 2 * 140);
}

// A width left over beyond the theoretical width gives no free side and no exit section; p20
// gets 0, not an empty text.
TEST(CanalDogbone, LarguraAlemDoCanal) {
  auto prj = projeto(150);
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.perimetro = 77;
  pc.flecha_luz = 5;
  ASSERT_NO_THROW(calcula(*prj, 205));
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.area_saida, 0);
  EXPECT_DOUBLE_EQ(pc.perimetro, 77);
  EXPECT_DOUBLE_EQ(pc.flecha_luz, 5);
  // An incoming bar wider than the groove: no common groove area.
  prj = projeto(210);
  calcula(*prj, 200);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_canal, 0);
}

// Run-time failures end the pass: the routine lets them out for the pass calculation.
TEST(CanalDogbone, FalhasEncerramOPasse) {
  Canal plano;
  plano.col[10] = "18";  // Hc = R + Ri: a collar angle of 0
  EXPECT_THROW(calcula(*projeto(150, plano), 155), ErroCalculo);
  Canal sem_luz;
  sem_luz.col[1] = "x";
  EXPECT_THROW(calcula(*projeto(150, sem_luz), 155), ErroCalculo);
  Canal angulo_texto;
  angulo_texto.col[5] = "abc";
  EXPECT_THROW(calcula(*projeto(150, angulo_texto), 155), ErroCalculo);
}
