// The view refresh dispatcher.
#include "modos/vista.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The flags are filled by position, so these rows depend on the field order of ModosVista. Row two
// ticks the last four flags yet expects only "S": the earliest ticked flag wins.
TEST(AtualizaVistaAtual, OPrimeiroModoMarcadoDecide) {
  const struct {
    ModosVista modos;
    VistaAtualizada esperada;
    const char* chamadas;
  } casos[] = {
      {{true, false, false, false, true}, VistaAtualizada::Tecnica, "T0"},
      {{false, true, true, true, true}, VistaAtualizada::Simulador, "S"},
      {{false, false, true, true, false}, VistaAtualizada::AjusteLuz, "A"},
      {{false, false, false, true, true}, VistaAtualizada::Contato, "C"},
      {{false, false, false, false, true}, VistaAtualizada::Desenho, "D"},
      // Motor mode, one-pass and all-passes views: nothing ticked, nothing redrawn.
      {{}, VistaAtualizada::Nenhuma, ""},
  };
  for (const auto& c : casos) {
    std::string chamadas;
    RotinasVista r;
    // Records the argument too: "T0" passes only if the dispatcher calls this with false.
    r.atualiza_modo_tecnico = [&](bool so_grade) { chamadas += so_grade ? "T1" : "T0"; };
    r.atualiza_modo_simulador = [&] { chamadas += "S"; };
    r.atualiza_modo_ajuste_luz = [&] { chamadas += "A"; };
    r.atualiza_modo_contato = [&] { chamadas += "C"; };
    r.atualiza_modo_desenho = [&] { chamadas += "D"; };
    EXPECT_EQ(atualiza_vista_atual(c.modos, r), c.esperada);
    // Comparing the whole string also catches a second routine running, since "SD" would differ
    // from "S".
    EXPECT_EQ(chamadas, c.chamadas);
  }
}

TEST(AtualizaVistaAtual, ModoSemRotinaAindaNaoRedesenhaNada) {
  std::string chamadas;
  RotinasVista r;
  // Only the drawing routine is set, so a fallback from contact mode to drawing would leave "D" in
  // the string.
  r.atualiza_modo_desenho = [&] { chamadas += "D"; };
  ModosVista m;
  m.modo_contato = true;
  m.desenho = true;
  EXPECT_EQ(atualiza_vista_atual(m, r), VistaAtualizada::Contato);
  EXPECT_EQ(chamadas, "");
}

}  // namespace
