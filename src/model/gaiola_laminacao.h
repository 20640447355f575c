// The stand rolling switch of the stand pop-up menu: moves the first pass of the stand of the
// current pass between the rolling tables and the parked tables, in the direction opposite to the
// stand's rolling flag, then keys the passes, saves and reloads the project.
#pragma once

#include <exception>
#include <string>

struct Projeto;

enum class MovimentoGaiola {
  Nenhum,      // the pass already lies where the command would put it, or its key is unknown
  Estacionado, // moved from the rolling tables to the parked tables
  Reposto,     // moved from the parked tables back into the rolling tables
};

class RelatoGravacao;

struct AlternanciaGaiola {
  MovimentoGaiola movimento = MovimentoGaiola::Nenhum;
  bool gravado = true;  // the file holds the switched mill
};

// Steps 1 to 6 of the command: the move, the keys, the save and the reload (which clears the
// results; nothing is calculated). The stand's flag is not changed. The load is what gives the
// switched mill its values (a stand's data go into its passes' rows), so a save that fails puts
// the mill in memory back as it was before the move and says so to `relato`
// (mensagem_falha_alternancia; `gravado` false, the mark as before the switch): memory never holds a switch
// that the screen does not show. A failing load raises. A current pass that no stand holds changes
// nothing at all.
AlternanciaGaiola alterna_laminacao_gaiola(Projeto& prj, RelatoGravacao& relato);
// The same for stand `gaiola` of train `trem` (the stand picked in a strip, which need not hold the
// current pass: a stand that does not roll never does).
AlternanciaGaiola alterna_laminacao_gaiola(Projeto& prj, RelatoGravacao& relato, int trem, int gaiola);

// The message of a switch of stand `nome` whose save failed: why, and that the mill stays as it was.
std::string mensagem_falha_alternancia(const Projeto& prj, const std::string& nome, const std::exception& falha);
