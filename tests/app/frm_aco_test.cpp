#include "app/frm_aco.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <filesystem>
#include <memory>

#include "janela_principal_teste.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"

// The steel window writes through the open project's connection: after another project was put at
// the project's path (renamed over it), moving a steel between the lists is refused, said in the
// window's box, and the other project is left byte for byte as it was; the lists still show the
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
    o->conexao_projeto->close();
  }
  std::filesystem::rename(outro, caminho);
  const std::string bytes = conteudo_arquivo(caminho);

  InteracaoTeste usuario;
  frm_aco janela(*prj, usuario, [](const QString&) {});
  janela.carrega_lista_1();
  janela.carrega_lista_2();
  ASSERT_EQ(janela.lista_meus_acos->count(), 16);
  janela.lista_meus_acos->item(2)->setCheckState(Qt::Checked);
  janela.botao_para_disponiveis_Click();
  ASSERT_EQ(usuario.mensagens.size(), 1u);
  EXPECT_EQ(usuario.mensagens[0].texto.toStdString(),
            "A lista de aços não foi alterada: o arquivo \"Redondos.tov\" foi movido, renomeado ou apagado depois de "
            "aberto.");
  EXPECT_EQ(janela.lista_meus_acos->count(), 16);
  EXPECT_EQ(janela.lista_acos_disponiveis->count(), 0);
  EXPECT_TRUE(conteudo_arquivo(caminho) == bytes) << "the other project was changed";
}
