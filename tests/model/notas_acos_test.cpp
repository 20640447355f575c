#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "model/acos.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/relato_gravacao_teste.h"

TEST(Notas, IdaEVoltaDasNotas) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("p.tov");
  grava_exemplo(caminho);
  EXPECT_TRUE(le_notas(caminho).empty());

  platform::DbConnection db;
  db.open(caminho);
  adiciona_nota(db, "2024-03-05", "A", "Ana d'Ávila", "primeira");
  adiciona_nota(db, "2024-04-01", "B'2", "Rui", "segunda ' nota");
  std::vector<Nota> notas = le_notas(caminho);
  ASSERT_EQ(notas.size(), 2u);
  EXPECT_EQ(notas[0].numrev, "B'2");  // newest first
  EXPECT_EQ(notas[0].textorev, "segunda ' nota");
  EXPECT_EQ(notas[1].autorrev, "Ana d'Ávila");
  EXPECT_EQ(data_nota_exibida(notas[1].datarev), "05/03/2024");

  atualiza_texto_nota(db, notas[1].idcount, "revista");
  EXPECT_EQ(le_nota(caminho, notas[1].idcount)->textorev, "revista");
  apaga_nota(db, notas[0].idcount);
  notas = le_notas(caminho);
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(notas[0].numrev, "A");
  EXPECT_FALSE(le_nota(caminho, 999).has_value());
  // Revision and author keep the widths of their columns.
  EXPECT_THROW(adiciona_nota(db, "2024-04-01", "12345678901", "x", "y"), platform::DbError);
}

TEST(Notas, CampoVazioNaOrdemAutorRevisaoTexto) {
  EXPECT_EQ(campo_nota_vazio("  ", "", ""), CampoNota::Autor);
  EXPECT_EQ(campo_nota_vazio("Ana", " ", ""), CampoNota::Revisao);
  EXPECT_EQ(campo_nota_vazio("Ana", "A", "\n "), CampoNota::Texto);
  EXPECT_EQ(campo_nota_vazio("Ana", "A", "x"), CampoNota::Nenhum);
}

TEST(Acos, ListaNovoAcoMovidoEApagado) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("p.tov");
  Projeto prj;
  RelatoGravacaoTeste relato;
  grava_exemplo_em_arquivo(prj, caminho);  // open on its connection, as the steel window finds it
  std::vector<AcoLista> meus = carrega_lista_acos(prj, 1);
  ASSERT_EQ(meus.size(), 16u);
  EXPECT_EQ(meus[0].nome, "1006 a 1015");
  EXPECT_EQ(meus[15].nome, "86XX  Cr Ni Mo");
  EXPECT_TRUE(carrega_lista_acos(prj, 2).empty());

  EXPECT_EQ(adiciona_aco(prj, relato, "   ", "1,2").campo_invalido, CampoAco::Descricao);
  EXPECT_EQ(adiciona_aco(prj, relato, "Meu aço", "").campo_invalido, CampoAco::Fator);
  EXPECT_EQ(adiciona_aco(prj, relato, "Meu aço", "1,2,3").campo_invalido, CampoAco::Fator);
  const NovoAco novo = adiciona_aco(prj, relato, "Aço d'Oeste", "1.25");
  EXPECT_EQ(novo.campo_invalido, CampoAco::Nenhum);
  EXPECT_EQ(novo.id, 18);
  EXPECT_EQ(novo.fator, "1,25");
  meus = carrega_lista_acos(prj, 1);
  ASSERT_EQ(meus.size(), 17u);
  EXPECT_EQ(meus.back().nome, "Aço d'Oeste");
  EXPECT_EQ(carrega_lista_acos(caminho, 1, 0).size(), 17u);  // in the file

  // A built-in steel moved to the available list and back keeps its name.
  muda_lista_aco(prj, relato, 3, 2);
  ASSERT_EQ(carrega_lista_acos(prj, 2).size(), 1u);
  EXPECT_EQ(carrega_lista_acos(prj, 2)[0].nome, "1020 a 1030");
  muda_lista_aco(prj, relato, 3, 1);
  EXPECT_TRUE(carrega_lista_acos(prj, 2).empty());

  for (const AcoLista& a : carrega_lista_acos(prj, 1)) apaga_item_lista(prj, relato, a.id);
  EXPECT_TRUE(carrega_lista_acos(prj, 1).empty());
  EXPECT_EQ(adiciona_aco(prj, relato, "Outro", "1").id, 2);
  EXPECT_TRUE(relato.mensagens.empty());
  EXPECT_FALSE(prj.gravacao_falhou);
}

// Another project put at the open project's path (renamed over it): a change of the steel lists is
// refused as the grid's save is, and the other project is not touched.
TEST(Acos, MudancaDepoisDeOutroArquivoNoLugarDoProjetoERecusada) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("p.tov");
  const std::string outro = pasta.arquivo("outro.tov");
  Projeto prj;
  grava_exemplo_em_arquivo(prj, caminho);
  {
    Projeto o;
    grava_exemplo_em_arquivo(o, outro);
    // Another project: the same project's bytes put back by a rename would be taken as the file.
    o.conexao_projeto->execute("update geral set nome = 'Outro'");
    o.conexao_projeto->close();
  }
  std::filesystem::rename(outro, caminho);
  const std::string bytes = conteudo_arquivo(caminho);
  RelatoGravacaoTeste relato;
  const std::vector<std::function<bool()>> mudancas = {
      [&] { return muda_lista_aco(prj, relato, 3, 2); },
      [&] { return apaga_item_lista(prj, relato, 3); },
      [&] { return !adiciona_aco(prj, relato, "Novo", "1,1").falhou; },
  };
  for (std::size_t i = 0; i < mudancas.size(); ++i) {
    prj.gravacao_falhou = false;
    EXPECT_FALSE(mudancas[i]()) << "mudança " << i << " feita";
    ASSERT_EQ(relato.mensagens.size(), i + 1);
    EXPECT_EQ(relato.mensagens[i],
              "A lista de aços não foi alterada: o arquivo \"p.tov\" foi movido, renomeado ou apagado depois de "
              "aberto.");
    EXPECT_FALSE(prj.gravacao_falhou) << i << ": the project in memory is what its file holds";
    EXPECT_TRUE(conteudo_arquivo(caminho) == bytes) << i << ": the other project was changed";
  }
  // The lists still show what the project's own file holds.
  EXPECT_EQ(carrega_lista_acos(prj, 1).size(), 16u);
}

