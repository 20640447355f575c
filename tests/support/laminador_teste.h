// Whole-mill test projects built over the example project.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/projeto.h"
#include "support/arquivo_projeto.h"

// Builds a project with its own `monta` (which starts from the example project).
using MontaLaminador = void (*)(Projeto&);

std::unique_ptr<Projeto> novo_laminador(MontaLaminador monta);

// A mill calculated and saved into a project file, then opened again from it.
struct LaminadorReaberto {
  PastaTemporaria pasta;
  // The results and the groove columns (p20 included) as they were saved.
  std::array<ResultadoPasse, kMaxPasses + 1> antes{};
  TabelaPasse colunas_antes;
  // Opened on the file and loaded (left unloaded when the file does not open); not calculated.
  std::unique_ptr<Projeto> reaberto;
};

// The example project is saved into the new file `nome`; `monta` is then applied, the mill is
// calculated, saved and closed, and the file is opened again.
std::unique_ptr<LaminadorReaberto> salva_e_reabre(MontaLaminador monta, const std::string& nome);

// A degenerate value typed into one groove cell of a calculated mill.
struct EntradaDegenerada {
  const char* nome;
  int passe, coluna;
  const char* valor;
  bool calculado;  // how the pass must end
};

// Calculates the mill, types the value and calculates again. Checks that the run still reaches
// `ultimo`, that the pass ends as the case says, that the passes before it calculate and that p20
// of every pass reads as a number for the next pass. Returns the project for further checks.
std::unique_ptr<Projeto> calcula_com_entrada_degenerada(MontaLaminador monta, const EntradaDegenerada& c,
                                                        int ultimo);
