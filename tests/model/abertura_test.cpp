// The opening sequence.
#include "model/abertura.h"

#include <gtest/gtest.h>

#include <string>

#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"

namespace {

TEST(InicializaProjetoAberto, ConstantesJanelaCargaECalculoNessaOrdem) {
  PastaTemporaria pasta;
  Projeto prj;
  grava_exemplo_em_arquivo(prj, pasta.arquivo("exemplo.tov"));
  // The project in memory is emptied and its constants are zeroed once the file is written, so the
  // values checked below have to come from the opening run.
  limpa_projeto(prj);
  prj.constantes = {};

  std::string ordem;
  EtapasAbertura etapas;
  etapas.largura_tela_pixels = 1920;
  etapas.altura_tela_pixels = 1080;
  etapas.mostra_janela_principal = [&] { ordem += prj.total_trens == 0 ? "J" : "j"; };
  // The letter's case records the state at the moment of the call: "J" needs total_trens still 0
  // and "C" needs the 2 trens loaded, so "JC" shows that the load falls between the two.
  etapas.calcula_laminador = [&] { ordem += prj.total_trens == 2 ? "C" : "c"; };
  inicializa_projeto_aberto(prj, etapas);

  EXPECT_EQ(ordem, "JC");  // the window before the load, the calculation after it
  EXPECT_EQ(prj.passe_atual, 2);
  EXPECT_EQ(prj.constantes.largura_tela_pixels, 1920);
  EXPECT_EQ(prj.constantes.altura_tela_pixels, 1080);
  EXPECT_NEAR(prj.constantes.radianos_por_grau * 180, prj.constantes.pi, 1e-15);

  // A second run leaves the project as after one.
  Projeto uma_vez;
  grava_exemplo_em_arquivo(uma_vez, pasta.arquivo("outro.tov"));
  carrega_projeto(uma_vez);
  // This run appends to ordem again, so the "JC" check has to stand before it.
  inicializa_projeto_aberto(prj, etapas);
  espera_projetos_iguais(prj, uma_vez);
}

TEST(InicializaProjetoAberto, ErroDaCargaChegaAoChamador) {
  Projeto prj;
  prj.caminho_projeto = "/nao/existe.tov";  // no connection open on it
  bool calculou = false;
  EtapasAbertura etapas;
  etapas.calcula_laminador = [&] { calculou = true; };
  EXPECT_THROW(inicializa_projeto_aberto(prj, etapas), ErroProjeto);
  EXPECT_FALSE(calculou);
  // After the failed load the project no longer names the file.
  EXPECT_EQ(prj.caminho_projeto, "");
}

}  // namespace
