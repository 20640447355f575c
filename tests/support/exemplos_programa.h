// The example projects the program ships in the "exemplos" folder of its program folder: mills the
// tests build, each saved through the program's own saver under its mill's name, with a revision
// note that says what it shows. The build writes them with exemplos/gera_exemplos.cpp, so they are
// always the mills the tests check.
#pragma once

#include <string>
#include <vector>

struct Projeto;

// A gap the mill sets as its rolls wear: on the smallest rolls the pass (numbered as the grid
// shows it) takes this gap, mm, instead of the one the file holds for new rolls.
struct LuzCilindrosMinimos {
  int passe;
  const char* luz;
};

struct ExemploPrograma {
  const char* arquivo;          // file name in the folder, with its extension
  void (*monta)(Projeto& prj);  // fills a fresh project with the mill
  const char* nota;             // what the example shows, the text of its revision note
  // Linear contraction of the bar from its finishing temperature to cold, %: the finishing
  // grooves are sized hot, this much larger than the cold product.
  double contracao = 0;
  // The gap changes the note names for the smallest rolls.
  std::vector<LuzCilindrosMinimos> luzes_cilindros_minimos = {};
};

// A bar mill with an open and a continuous train, rebar with slitting, rounds, flats and squares,
// and the 49-pass continuous mill (support/exemplos_laminadores.h).
const std::vector<ExemploPrograma>& exemplos_programa();

// Makes the file `caminho` (a file of that name is replaced) with every table, builds the mill,
// calculates it, saves it, as the program leaves a project it has opened, and adds its revision
// note. The file is closed.
void grava_exemplo_programa(const ExemploPrograma& exemplo, const std::string& caminho);

// Writes every example into `pasta` (created when missing). Each file is written beside its final
// name and then renamed over it, so the folder never holds half a file. An example shipped before
// under another name ("Laminador de 50 passes.tov") is removed; no other file is touched. Raises on
// failure.
void grava_exemplos_programa(const std::string& pasta);
