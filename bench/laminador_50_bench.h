// The 50-pass project of the benchmarks, saved into a project file.
#pragma once

#include <string>

#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"

// Builds the 50-pass project with its drives into `prj` and saves it into a new project file at
// `caminho`, which stays open on `prj` (not calculated).
inline void grava_laminador_50_passes(Projeto& prj, const std::string& caminho) {
  cria_arquivo_projeto(caminho);
  monta_laminador_50_passes(prj);
  completa_acionamento_50_passes(prj);
  prj.caminho_projeto = caminho;
  abre_banco_projeto(prj);
  inicializa_tabelas_constantes(prj.constantes);
  grava_projeto(prj);
}
