// The groove dispatcher: exact text of the code or of the display name.
#include "calc/canal.h"

#include <gtest/gtest.h>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"
#include "support/fixture_projeto.h"

namespace {

using engine_teste::novo_projeto;

// The working values after filling pass p of the calculated example with the given type text,
// as a result row.
ResultadoPasse preenche(int p, const std::string& tipo) {
  auto prj = novo_projeto();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  prj->dados_equip[p][1] = tipo;
  try {
    calcula_canal(*prj, p);
  } catch (const std::exception&) {
  }
  grava_resultado_passe(*prj, p);
  return prj->resultados_passe[p];
}

TEST(EngineCanal, CodigoENomeChamamAMesmaRotina) {
  struct Caso {
    int passe;
    const char* nome;
    const char* codigo;
  };
  for (const Caso& c : {Caso{2, "Caixa HV", "CAIX"}, Caso{4, "Mesa Lisa HV", "LISO"}, Caso{7, "Quadrado", "QUAD"},
                        Caso{8, "Oval", "OVAL"}, Caso{6, "Diamante Horizontal", "DIAH"}}) {
    EXPECT_EQ(preenche(c.passe, c.nome), preenche(c.passe, c.codigo)) << c.nome;
  }
}

TEST(EngineCanal, TextoQueNaoCoincideExatamenteNaoChamaNada) {
  const ResultadoPasse sem_rotina = preenche(7, "");
  for (const char* tipo : {"quadrado", "QUADRADO", " Quadrado", "Quadrado ", "quad", "XYZW"})
    EXPECT_EQ(preenche(7, tipo), sem_rotina) << tipo;
}

}  // namespace
