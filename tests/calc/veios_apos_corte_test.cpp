// After a slitting pass each strand carries its share of the billet: the figures of a pass are
// those of its strands running side by side (the length and time of one strand; production, loads
// and the heat balance of all of them together).
#include <gtest/gtest.h>

#include <memory>

#include "calc/calculo.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_anteriores.h"

namespace {

constexpr int kDogbone = 14, kSlit = 15, kOval = 16, kRedondo = 17;

double massa(const Projeto& prj, int p) {
  const auto& r = prj.resultados_passe[p];
  return r[slot::comprimento_barra] * r[slot::area_saida];  // per ρ, the same on these passes
}

TEST(VeiosAposCorte, CadaVeioLevaMetadeDoTarugo) {
  // The strand count of the slitting pass is the bars it takes (one, as the choice of the groove
  // leaves it) and does not part the bar in that pass, whatever it is.
  for (const char* veios_slit : {"1", "2"}) {
    SCOPED_TRACE(veios_slit);
    auto prj = std::make_unique<Projeto>();
    laminador_vergalhao_corte_antigo(*prj);
    prj->dados_equip[kSlit][col_equip::numero_de_veios] = veios_slit;
    calcula_laminador(*prj);
    for (int p = kDogbone; p <= kRedondo; ++p) ASSERT_TRUE(prj->situacao_calculo_passe[p]) << p;
    EXPECT_NEAR(massa(*prj, kSlit), massa(*prj, kDogbone), 1e-9 * massa(*prj, kDogbone));
    for (int p : {kOval, kRedondo}) {
      SCOPED_TRACE(p);
      const auto& r = prj->resultados_passe[p];
      EXPECT_NEAR(massa(*prj, p), massa(*prj, kSlit) / 2, 1e-9 * massa(*prj, kSlit));
      EXPECT_NEAR(r[slot::tempo_laminacao], r[slot::comprimento_barra] / r[slot::velocidade_saida], 1e-9);
    }
  }
}

TEST(VeiosAposCorte, ComprimentoTempoEProducaoComGapDoAcabador) {
  auto prj = std::make_unique<Projeto>();
  laminador_vergalhao_corte_antigo(*prj);
  const auto& r = prj->resultados_passe[kRedondo];
  ASSERT_EQ(prj->passes_analisados, kRedondo);
  // Each strand about 379 m long, rolled in about 81 s; with 5 s between billets the finishing
  // pass keeps 81 / 86 of its 80 t/h.
  EXPECT_NEAR(r[slot::comprimento_barra], 379.29, 0.01);
  EXPECT_NEAR(r[slot::tempo_laminacao], 80.99, 0.01);
  EXPECT_NEAR(r[slot::producao], 80.0, 1e-9);
  EXPECT_EQ(valores_abertura(*prj).producao_com_gap, "75,3");
}

}  // namespace
