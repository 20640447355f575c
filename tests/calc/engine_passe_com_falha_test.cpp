// A pass whose calculation fails at any step is not calculated and writes nothing that the next
// calculation would read back: an unchanged project gives the same file however often it is
// opened, calculated and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_teste.h"

namespace {

// The example mill with the roll diameter of one pass typed as 0,001: the working diameter is then
// negative and the spread step finds no contact length. Roll diameters are kept as typed (basis 3).
template <int passe>
void monta_diametro_degenerado(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_gerais[26] = "3";
  prj.dados_equip[passe][6] = "0,001";
}

struct Caso {
  const char* nome;
  int passe;
  MontaLaminador monta;
};

// The first pass (entering at the start temperature) and a pass of the continuous train.
const Caso kCasos[] = {
    {"primeiro passe", 2, monta_diametro_degenerado<2>},
    {"passe do trem contínuo", 7, monta_diametro_degenerado<7>},
};

TEST(EnginePasseComFalha, FalhaNoAlargamentoNaoCalculaOPasseNemEscreveNaLinhaSeguinte) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    auto prj = novo_laminador(monta_projeto_exemplo);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[c.passe]);

    c.monta(*prj);
    const std::string temperatura_seguinte = prj->dados_equip[c.passe + 1][12];
    calcula_laminador(*prj);
    EXPECT_FALSE(prj->situacao_calculo_passe[c.passe]);
    EXPECT_EQ(prj->dados_equip[c.passe + 1][12], temperatura_seguinte);
    // Nothing of the attempt nor of the last good calculation stays in the row.
    for (int s = 0; s < kSlotsResultado; ++s) EXPECT_EQ(prj->resultados_passe[c.passe][s], 0) << s;
    for (int p = 2; p < c.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;

    // Calculating again changes nothing.
    const auto equip = prj->dados_equip;
    calcula_laminador(*prj);
    EXPECT_TRUE(prj->dados_equip == equip);
  }
}

// Opens the file, calculates, saves and closes it; returns the file's bytes.
std::string abre_calcula_e_grava(const std::string& caminho) {
  Projeto prj;
  prj.caminho_projeto = caminho;
  abre_banco_projeto(prj);
  EXPECT_FALSE(prj.erro_abertura_projeto);
  carrega_projeto(prj);
  calcula_laminador(prj);
  grava_projeto(prj);
  fecha_projeto(prj);
  return conteudo_arquivo(caminho);
}

TEST(EnginePasseComFalha, AbrirEGravarDuasVezesDaOMesmoArquivo) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("falha.tov");
    auto prj = novo_laminador(c.monta);
    grava_exemplo_em_arquivo(*prj, caminho);
    c.monta(*prj);
    grava_projeto(*prj);
    fecha_projeto(*prj);

    const std::string primeira = abre_calcula_e_grava(caminho);
    const std::string segunda = abre_calcula_e_grava(caminho);
    ASSERT_FALSE(primeira.empty());
    EXPECT_TRUE(primeira == segunda);
  }
}

}  // namespace
