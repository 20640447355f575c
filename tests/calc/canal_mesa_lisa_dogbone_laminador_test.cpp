// The flat-roll, edging, dog-bone and slitting passes inside the whole mill calculation, on the
// example project: what the passes hand on, the sagitta kept in p20 across a save and reopen, and
// degenerate inputs that must neither throw nor stop the passes after them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_teste.h"

namespace {

constexpr int kPlano = 4;      // "Mesa Lisa HV"
constexpr int kCanteador = 5;  // "Passe Canteador"
constexpr int kDogbone = 6;
constexpr int kSlit = 7;
constexpr int kUltimo = 1 + kPassesRoladosExemplo;
const double kPi = 4 * std::atan(1.0);

// The example project with a dog-bone and a slitting pass after the edging pass (in place of the
// diamond and the square). The example's edging groove (height 140 at the gap) is higher than the
// bar the flat pass hands it (138.4), so as given it never touches the bar and stops after its
// geometry; a height of 130 makes it bite.
void monta(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[kCanteador][4] = "130";
  const char* dogbone[] = {"10", "10", "150", "60", "0", "0", "10", "8", "8", "0", "15", "0", "3", "1"};
  prj.dados_equip[kDogbone][1] = "Dogbone";
  for (int i = 0; i < 14; ++i) prj.dados_passe[kDogbone][i + 1] = dogbone[i];
  const char* slit[] = {"10", "10", "64", "6", "60", "30", "10", "2", "1"};
  prj.dados_equip[kSlit][1] = "Slit";
  for (int i = 0; i < 9; ++i) prj.dados_passe[kSlit][i + 1] = slit[i];
  for (int i = 10; i <= 14; ++i) prj.dados_passe[kSlit][i] = "0";
}

std::unique_ptr<Projeto> exemplo() { return novo_laminador(monta); }

double p20(const Projeto& prj, int p) { return *platform::parse_number_pt(prj.dados_passe[p][20]); }

}  // namespace

// Every pass calculates; the exit area never exceeds the entry area; the exit width stays within
// the groove except on flat rolls; each pass hands on what its groove makes of the bar.
TEST(CanalNoLaminador, PassesDoExemplo) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  ASSERT_EQ(prj->passes_analisados, kUltimo);
  for (int p = 2; p <= kUltimo; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
  const auto& r = prj->resultados_passe;
  for (int p : {kPlano, kCanteador, kDogbone, kSlit}) {
    EXPECT_GT(r[p][3], 0) << p;
    EXPECT_LE(r[p][3], r[p - 1][3]) << p;
    if (p != kPlano) {
      EXPECT_LE(r[p][10], r[p][16]) << p;
    }
    EXPECT_NO_THROW(p20(*prj, p)) << p;
  }
  // Flat rolls "HV" and the edging pass turn the bar; the dog-bone does not.
  EXPECT_DOUBLE_EQ(r[kPlano][2], r[kPlano][17]);
  EXPECT_DOUBLE_EQ(r[kPlano][50], r[kPlano][10]);
  EXPECT_DOUBLE_EQ(r[kCanteador][2], r[kCanteador][17]);
  EXPECT_DOUBLE_EQ(r[kCanteador][50], r[kCanteador][10]);
  EXPECT_DOUBLE_EQ(r[kDogbone][2], r[kDogbone][10]);
  EXPECT_DOUBLE_EQ(r[kDogbone][50], r[kDogbone][17]);
  EXPECT_NEAR(p20(*prj, kDogbone), r[kDogbone][55], 1e-12);
  // The slitting pass hands on one strand: a round of half the exit area.
  EXPECT_NEAR(r[kSlit][2], std::sqrt(2 * r[kSlit][3] / kPi), 1e-9);
  EXPECT_DOUBLE_EQ(r[kSlit][50], r[kSlit][2]);
  EXPECT_NEAR(p20(*prj, kSlit), r[kSlit][55], 1e-12);
}

// The sagitta written into p20 is what the next pass reads, also after the project is saved and
// reopened.
TEST(CanalNoLaminador, FlechaSobreviveAoSalvarEReabrir) {
  const auto salvo = salva_e_reabre(monta, "exemplo.tov");
  const auto& antes = salvo->antes;
  const auto& p20_antes = salvo->colunas_antes;
  const auto& reaberto = salvo->reaberto;
  ASSERT_FALSE(reaberto->erro_abertura_projeto);
  for (int p : {kPlano, kCanteador, kDogbone, kSlit})
    EXPECT_EQ(reaberto->dados_passe[p][20], p20_antes[p][20]) << p;
  calcula_laminador(*reaberto);
  for (int p = kPlano; p <= kUltimo; ++p) {
    EXPECT_TRUE(reaberto->situacao_calculo_passe[p]) << p;
    for (int s : {2, 3, 10, 15, 22, 50}) EXPECT_DOUBLE_EQ(reaberto->resultados_passe[p][s], antes[p][s]) << p << " " << s;
  }
  fecha_projeto(*reaberto);
}

// Degenerate inputs: the pass ends as its groove says (silently with what it set, or marked not
// calculated, and then the passes after it, which get no bar, are not calculated either).
TEST(CanalNoLaminador, EntradasDegeneradas) {
  const EntradaDegenerada casos[] = {
      // The bar leaves higher than it entered: the spread step has no contact length.
      {"plano: luz igual à altura da barra", kPlano, 1, "120", false},
      {"plano: luz maior que a barra", kPlano, 1, "130", false},
      {"plano: sem alargamento", kPlano, 2, "0", true},
      {"canteador: canal mais alto que a barra", kCanteador, 4, "160", false},
      {"canteador: sem fator de alargamento", kCanteador, 9, "", true},
      {"dogbone: altura no centro igual a R + Ri", kDogbone, 10, "18", false},
      {"dogbone: ângulo que não é número", kDogbone, 5, "abc", false},
      {"dogbone: sem fator de alargamento", kDogbone, 14, "", true},
      {"slit: sem fator de alargamento", kSlit, 9, "", true},
      {"slit: ângulo que não é número", kSlit, 6, "x", false},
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
