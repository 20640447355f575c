// The simulator's steel list read from the project file, and the factor of a chosen steel.
#include <gtest/gtest.h>

#include <memory>

#include "calc/simulador/acos_simulador.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"

namespace {

TEST(AcosSimulador, ListaDoUsuarioEFatorPeloId) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("acos.tov"));
  const auto lista = lista_acos_simulador(*prj);
  ASSERT_EQ(lista.size(), 16u);
  EXPECT_EQ(lista[1].nome, "1015 a 1020");
  EXPECT_EQ(lista[1].id, 2);
  EXPECT_EQ(fator_do_aco(*prj, 2), std::optional<std::string>("1.1"));
  EXPECT_EQ(fator_do_aco(*prj, 99), std::nullopt);

  // Every steel moved to the available list: nothing to offer.
  {
    platform::DbConnection db;
    db.open(prj->caminho_projeto);
    db.execute("update acolaminados set estalistado = 2");
  }
  EXPECT_TRUE(lista_acos_simulador(*prj).empty());

  // No file: no list, no factor.
  Projeto vazio;
  EXPECT_TRUE(lista_acos_simulador(vazio).empty());
  EXPECT_EQ(fator_do_aco(vazio, 2), std::nullopt);
}

}  // namespace
