// The oval, round, diamond and box-oval passes inside the whole mill calculation, on the example
// project: what the passes hand on, the side measure kept in p20 across a save and reopen, and
// degenerate inputs that must neither throw nor stop the passes after them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_teste.h"

namespace {

constexpr int kOval = 6;
constexpr int kRedondo = 7;
constexpr int kDiamante1 = 8;
constexpr int kDiamante2 = 9;
constexpr int kOvalCaixa = 10;
constexpr int kRedondoTorce = 11;
constexpr int kUltimo = 1 + kPassesRoladosExemplo;
const double kPi = 4 * std::atan(1.0);

std::string t(double v) { return platform::plain_number(v, ','); }

void passe(Projeto& prj, int p, const std::string& tipo, const std::vector<std::string>& colunas) {
  prj.dados_equip[p][1] = tipo;
  for (int i = 1; i <= 14; ++i) prj.dados_passe[p][i] = i <= static_cast<int>(colunas.size()) ? colunas[i - 1] : "0";
}

// The example project's roughing passes (box, box, flat, edging) followed by an oval-round pair,
// two twisting diamonds, a box-oval and a twisting round, sized for the bar each receives. The
// example's edging groove is higher than the bar it gets; a height of 130 makes it bite.
void monta(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[5][4] = "130";
  passe(prj, kOval, "Oval", {"10", "10", "170", "60", "8", "1"});
  passe(prj, kRedondo, "Redondo", {"8", "8", "80", "0", "", "5", "1"});
  passe(prj, kDiamante1, "Diamante Torce na Saída", {"8", "8", "100", "70", "8", "5", "1"});
  passe(prj, kDiamante2, "Diamante Torce na Saída", {"6", "6", "80", "56", "6", "4", "1"});
  // A box-oval whose parts join: side arcs of radius 12 inside a bottom arc of radius 60, flanks at
  // 40 degrees reaching the roll surface.
  const double g = 5, D = 15, Rb = 60, Rl = 12, Br = 40, Dw = 4, rf = 3, beta = 40 * kPi / 180, H = g + 2 * D;
  const double a = std::asin((Br / 2) / (Rb - Rl));
  const double yc = H / 2 - Rb * (1 - std::cos(a)) - Rl * std::cos(a);
  const double x2 = Br / 2 + Rl * std::cos(beta), y2 = yc + Rl * std::sin(beta);
  const double Bc = 2 * (x2 + (y2 - g / 2) * std::tan(beta)), Bf = Bc - 2 * Dw * std::tan(beta);
  passe(prj, kOvalCaixa, "Oval Caixa HV", {t(g), t(g), t(Bc), t(Bf), t(Br), t(H), t(D), t(Dw), t(Rb), t(Rl), t(rf), "1"});
  passe(prj, kRedondoTorce, "Redondo Torce na Saída", {"4", "4", "42", "0", "", "3", "1"});
}

std::unique_ptr<Projeto> exemplo() { return novo_laminador(monta); }

double p20(const Projeto& prj, int p) { return *platform::parse_number_pt(prj.dados_passe[p][20]); }

}  // namespace

// Every pass calculates; the exit area never exceeds the entry area and the exit width stays
// within the groove's theoretical width; each pass hands the bar on as its groove says.
TEST(CanalOvalRedondoNoLaminador, PassesDoExemplo) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  ASSERT_EQ(prj->passes_analisados, kUltimo);
  for (int p = 2; p <= kUltimo; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
  const auto& r = prj->resultados_passe;
  for (int p = kOval; p <= kRedondoTorce; ++p) {
    EXPECT_GT(r[p][3], 0) << p;
    EXPECT_LE(r[p][3], r[p - 1][3]) << p;
    EXPECT_LE(r[p][10], r[p][16]) << p;
    EXPECT_GT(r[p][15], 0) << p;
    EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[p][20]).has_value()) << p;
  }
  // The oval, the twisting diamonds, the box-oval and the twisting round turn the bar; the round
  // hands it on as it lies.
  for (int p : {kOval, kDiamante1, kDiamante2, kOvalCaixa, kRedondoTorce}) {
    EXPECT_DOUBLE_EQ(r[p][2], r[p][17]) << p;
    EXPECT_DOUBLE_EQ(r[p][50], r[p][10]) << p;
  }
  EXPECT_DOUBLE_EQ(r[kRedondo][2], r[kRedondo][10]);
  EXPECT_DOUBLE_EQ(r[kRedondo][50], r[kRedondo][17]);
  // The second diamond is filled to its theoretical width: its free sides span the gap and bulge
  // by half the gap times the flank slope.
  EXPECT_DOUBLE_EQ(r[kDiamante2][10], r[kDiamante2][16]);
  EXPECT_NEAR(p20(*prj, kDiamante2), 6 * (80.0 / 56) / 2, 1e-12);
  EXPECT_NEAR(r[kDiamante2][54], 6, 1e-9);
  // The last round is filled to its diameter at its design gap: the exit section is the circle.
  EXPECT_DOUBLE_EQ(r[kRedondoTorce][10], 42);
  EXPECT_NEAR(r[kRedondoTorce][3], kPi * 21 * 21, 1e-6);
  EXPECT_NEAR(r[kRedondoTorce][15], kPi * 42, 1e-6);
}

// The side measure written into p20 is what the next pass reads, also after the project is saved
// and reopened.
TEST(CanalOvalRedondoNoLaminador, MedidaAuxiliarSobreviveAoSalvarEReabrir) {
  const auto salvo = salva_e_reabre(monta, "exemplo.tov");
  const auto& antes = salvo->antes;
  const auto& passe_antes = salvo->colunas_antes;
  const auto& reaberto = salvo->reaberto;
  ASSERT_FALSE(reaberto->erro_abertura_projeto);
  for (int p = kOval; p <= kRedondoTorce; ++p) EXPECT_EQ(reaberto->dados_passe[p][20], passe_antes[p][20]) << p;
  calcula_laminador(*reaberto);
  for (int p = kOval; p <= kUltimo; ++p) {
    EXPECT_TRUE(reaberto->situacao_calculo_passe[p]) << p;
    for (int s : {2, 3, 6, 8, 10, 15, 22, 50, 54})
      EXPECT_DOUBLE_EQ(reaberto->resultados_passe[p][s], antes[p][s]) << p << " " << s;
  }
  fecha_projeto(*reaberto);
}

// Degenerate inputs: the pass ends as its groove says (silently, the pass going on with what it
// set, or marked not calculated, and then the passes after it, which get no bar, are not
// calculated either).
TEST(CanalOvalRedondoNoLaminador, EntradasDegeneradas) {
  const EntradaDegenerada casos[] = {
      {"oval: canal mais alto que a barra", kOval, 4, "90", false},
      {"oval: arco mais estreito que a barra", kOval, 3, "60", false},
      {"oval: sem fator de alargamento", kOval, 6, "", true},
      {"oval: concordância que não é número", kOval, 5, "r", true},
      {"redondo: altura igual ao diâmetro", kRedondo, 4, "80", true},
      {"redondo: altura que não é número", kRedondo, 4, "h", false},
      {"redondo: ângulo que não é número", kRedondo, 5, "x", false},
      {"redondo: diâmetro menor que a barra", kRedondo, 3, "50", false},
      {"diamante: flancos a 45 graus", kDiamante1, 3, "70", false},
      // A diamond 100 x 95 whose flanks stand 34,4 mm from the axis presses a round of radius 40
      // by its flanks, however high it stands.
      {"diamante: canal mais alto que a barra redonda", kDiamante1, 4, "95", true},
      {"diamante: fator de alargamento que não é número", kDiamante1, 7, "um", true},
      {"oval caixa: raio lateral igual ao do fundo", kOvalCaixa, 10, "60", false},
      {"oval caixa: raio do fundo que não é número", kOvalCaixa, 9, "?", false},
      {"oval caixa: parede lateral sem profundidade", kOvalCaixa, 8, "0", false},
      {"redondo torce: luz maior que a barra", kRedondoTorce, 1, "30", false},
  };
  for (const auto& c : casos) {
    auto prj = calcula_com_entrada_degenerada(monta, c, kUltimo);
    // A failed pass leaves no bar, so the passes after it are not calculated either, as a fresh
    // open of the file gives.
    if (!c.calculado) {
      for (int p = c.passe + 1; p <= kUltimo; ++p) EXPECT_FALSE(prj->situacao_calculo_passe[p]) << c.nome << " " << p;
    }
  }
}

// The same data gives the same results on every run, the round whose height is written as its
// diameter included.
TEST(CanalOvalRedondoNoLaminador, MesmosDadosMesmosResultados) {
  auto prj = exemplo();
  prj->dados_passe[kRedondo][4] = "80";
  calcula_laminador(*prj);
  const auto primeira = prj->resultados_passe;
  const auto passe_primeira = prj->dados_passe;
  EXPECT_EQ(prj->dados_passe[kRedondo][4], "0");
  calcula_laminador(*prj);
  for (int p = 2; p <= kUltimo; ++p) {
    for (int s = 0; s <= 80; ++s) EXPECT_EQ(prj->resultados_passe[p][s], primeira[p][s]) << p << " " << s;
    EXPECT_EQ(prj->dados_passe[p][20], passe_primeira[p][20]) << p;
  }
  auto simples = exemplo();
  calcula_laminador(*simples);
  for (int s : {3, 10, 16, 17, 22, 54}) EXPECT_EQ(simples->resultados_passe[kRedondo][s], primeira[kRedondo][s]) << s;
}
