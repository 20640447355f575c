#include "app/frm_aco.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <filesystem>
#include <memory>
#include <vector>

#include "janela_principal_teste.h"
#include "model/conversao.h"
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

// The deletion's question names the project's own steel as in use, and only that one: the steel the
// project file's steel row names (read back from the file) among the ticked ones.
TEST(JanelaAcos, ExclusaoNomeiaOAcoEmUsoPeloProjeto) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("Redondos.tov");
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, caminho);
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  const QString do_projeto = QString::fromStdString(texto_do_valor(lido.aco_laminado_projeto, 0));
  ASSERT_FALSE(do_projeto.isEmpty());

  InteracaoTeste usuario;
  RelatoGravacaoTeste relato;
  frm_aco janela(*prj, usuario, relato, [](const QString&) {});
  const auto achados = janela.lista_meus_acos->findItems(do_projeto, Qt::MatchExactly);
  ASSERT_EQ(achados.size(), 1) << do_projeto.toStdString() << " is not in \"Meus aços\"";
  const int em_uso = janela.lista_meus_acos->row(achados[0]);
  const int outro = em_uso == 0 ? 1 : 0;
  const QString nome_outro = janela.lista_meus_acos->item(outro)->text();
  const QString marca = QStringLiteral("em uso");

  struct Caso {
    const char* nome;
    std::vector<int> marcados;
    bool diz_em_uso;
  };
  for (const Caso& c : {Caso{"o do projeto", {em_uso}, true}, Caso{"outro", {outro}, false},
                        Caso{"os dois", {em_uso, outro}, true}}) {
    SCOPED_TRACE(c.nome);
    for (int i = 0; i < janela.lista_meus_acos->count(); ++i)
      janela.lista_meus_acos->item(i)->setCheckState(Qt::Unchecked);
    for (int i : c.marcados) janela.lista_meus_acos->item(i)->setCheckState(Qt::Checked);
    usuario.respostas.push_back(false);  // Não: nothing deleted
    janela.botao_excluir_Click();
    ASSERT_FALSE(usuario.perguntas_exclusao.empty());
    const QString pergunta = usuario.perguntas_exclusao.back();
    EXPECT_EQ(pergunta.contains(marca), c.diz_em_uso) << pergunta.toStdString();
    // The in-use words stand on the project's steel's line, never on another's.
    for (const QString& linha : pergunta.split(QLatin1Char('\n'))) {
      if (linha.startsWith(nome_outro)) {
        EXPECT_FALSE(linha.contains(marca)) << linha.toStdString();
      }
      if (linha.startsWith(do_projeto)) {
        EXPECT_TRUE(linha.contains(marca)) << linha.toStdString();
      }
    }
    EXPECT_EQ(janela.lista_meus_acos->count(), 16) << "Não deleted a steel";
  }
}
