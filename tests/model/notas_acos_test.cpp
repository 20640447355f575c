#include <gtest/gtest.h>

#include <memory>

#include "model/acos.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"

namespace {

// A project file holding the example project, closed again.
void grava_exemplo(const std::string& caminho) {
  Projeto prj;
  grava_exemplo_em_arquivo(prj, caminho);
  prj.conexao_projeto->close();
}

}  // namespace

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
  grava_exemplo(caminho);
  std::vector<AcoLista> meus = carrega_lista_acos(caminho, 1, 0);
  ASSERT_EQ(meus.size(), 16u);
  EXPECT_EQ(meus[0].nome, "1006 a 1015");
  EXPECT_EQ(meus[15].nome, "86XX  Cr Ni Mo");
  EXPECT_TRUE(carrega_lista_acos(caminho, 2, 0).empty());

  EXPECT_EQ(adiciona_aco(caminho, "   ", "1,2", 0).campo_invalido, CampoAco::Descricao);
  EXPECT_EQ(adiciona_aco(caminho, "Meu aço", "", 0).campo_invalido, CampoAco::Fator);
  EXPECT_EQ(adiciona_aco(caminho, "Meu aço", "1,2,3", 0).campo_invalido, CampoAco::Fator);
  const NovoAco novo = adiciona_aco(caminho, "Aço d'Oeste", "1.25", 0);
  EXPECT_EQ(novo.campo_invalido, CampoAco::Nenhum);
  EXPECT_EQ(novo.id, 18);
  EXPECT_EQ(novo.fator, "1,25");
  meus = carrega_lista_acos(caminho, 1, 0);
  ASSERT_EQ(meus.size(), 17u);
  EXPECT_EQ(meus.back().nome, "Aço d'Oeste");

  // A built-in steel moved to the available list and back keeps its name.
  muda_lista_aco(caminho, 3, 2);
  ASSERT_EQ(carrega_lista_acos(caminho, 2, 0).size(), 1u);
  EXPECT_EQ(carrega_lista_acos(caminho, 2, 0)[0].nome, "1020 a 1030");
  muda_lista_aco(caminho, 3, 1);
  EXPECT_TRUE(carrega_lista_acos(caminho, 2, 0).empty());

  for (const AcoLista& a : carrega_lista_acos(caminho, 1, 0)) apaga_item_lista(caminho, a.id);
  EXPECT_TRUE(carrega_lista_acos(caminho, 1, 0).empty());
  EXPECT_EQ(adiciona_aco(caminho, "Outro", "1", 0).id, 2);
}

TEST(Acos, AjudaPorIdioma) {
  EXPECT_EQ(arquivo_ajuda_acos(0), "helpacos.chm");
  EXPECT_EQ(arquivo_ajuda_acos(1000), "helpaceros.chm");
  EXPECT_EQ(arquivo_ajuda_acos(2000), "Help_Steel.chm");
  EXPECT_EQ(arquivo_ajuda_acos(3000), "helpaceros.chm");
}
