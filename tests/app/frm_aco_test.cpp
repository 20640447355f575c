#include "app/frm_aco.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <filesystem>
#include <memory>

#include "janela_principal_teste.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/relato_gravacao_teste.h"

// The steel window writes through the open project's connection: after another project was put at
// the project's path (renamed over it), moving a steel between the lists is refused, said once
// through the place that says failed writes (the main window), and the other project is left byte for byte as it was; the lists still show the
// project's own steels.
TEST(JanelaAcos, MudancaDepoisDeOutroProjetoNoLugarEDitaENaoTocaOOutro) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("Redondos.tov");
  const std::string outro = pasta.arquivo("outro.tov");
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, caminho);
  {
    auto o = std::make_unique<Projeto>();
    grava_exemplo_em_arquivo(*o, outro);
    // Another project: the same project's bytes put back by a rename would be taken as the file.
    o->conexao_projeto->execute("update geral set nome = 'Outro'");
    o->conexao_projeto->close();
  }
  std::filesystem::rename(outro, caminho);
  const std::string bytes = conteudo_arquivo(caminho);

  InteracaoTeste usuario;
  RelatoGravacaoTeste relato;
  frm_aco janela(*prj, usuario, relato, [](const QString&) {});
  janela.carrega_lista_1();
  janela.carrega_lista_2();
  ASSERT_EQ(janela.lista_meus_acos->count(), 16);
  janela.lista_meus_acos->item(2)->setCheckState(Qt::Checked);
  janela.lista_meus_acos->item(3)->setCheckState(Qt::Checked);
  janela.botao_para_disponiveis_Click();
  EXPECT_TRUE(usuario.mensagens.empty());
  ASSERT_EQ(relato.mensagens.size(), 1u);
  EXPECT_EQ(relato.mensagens[0],
            "A lista de aços não foi alterada: o arquivo \"Redondos.tov\" foi movido, renomeado ou apagado depois de "
            "aberto.");
  EXPECT_EQ(janela.lista_meus_acos->count(), 16);
  EXPECT_EQ(janela.lista_acos_disponiveis->count(), 0);
  EXPECT_TRUE(conteudo_arquivo(caminho) == bytes) << "the other project was changed";
}
