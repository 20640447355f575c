// The fill percentage of the gap-adjustment grid: read as the whole part of its text, so a
// fraction never lifts a row to the limit or above 100 %.
#include <gtest/gtest.h>

#include <string>

#include "calc/simulador/grade_luz.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

TEST(GradeLuzPercentual, FracaoDescartada) {
  const CorLinhaLuz preta{kCorPretaLuz, false}, vermelha{kCorVermelhaLuz, false}, negrito{kCorVermelhaLuz, true};
  struct Caso {
    double barra, canal, limite;
    const char* texto;
    CorLinhaLuz cor;
  } casos[] = {
      {94.9, 100, 95, "94", preta},      // not 95: the row stays black
      {94.99, 100, 95, "94", preta},
      {95.0, 100, 95, "95", vermelha},   // at the limit
      {99.7, 100, 95, "99", vermelha},
      {100.4, 100, 95, "100", vermelha},  // 100,x % reads 100: not above 100, not bold
      {100.99, 100, 95, "100", vermelha},
      {101.3, 100, 95, "101", negrito},
      {100.6, 100, 100, "100", vermelha},  // limit 100: reached, not passed
      {180, 200, 90, "90", vermelha},    // 90,0 % exactly
      {179.9, 200, 90, "89", preta},     // 89,95 %
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.barra);
    auto prj = exemplo_calculado(2);
    prj->resultados_passe[3][10] = c.barra;
    prj->resultados_passe[3][63] = c.canal;
    prj->passes_analisados = 3;
    const GradeAjusteLuz g = conf_grid_ajusteluz(*prj, c.limite);
    ASSERT_EQ(g.linhas.size(), 1u);
    EXPECT_EQ(g.linhas[0].textos[3], c.texto);
    EXPECT_EQ(g.linhas[0].cor, c.cor);
  }
}
