/*
 * Picks where the notes are read from by the state of the project's connection; only the read by
 * path is guarded, turning a failure into an empty list.
 */
#include "calc/relatorios/notas_projeto.h"

#include "model/projeto.h"
#include "platform/database.h"

std::vector<Nota> notas_do_projeto(const Projeto& prj) {
  if (prj.conexao_projeto && prj.conexao_projeto->is_open()) return le_notas(*prj.conexao_projeto);
  try {
    return le_notas(prj.caminho_projeto);
  } catch (const std::exception&) {
    return {};
  }
}

std::string numero_revisao_projeto(const Projeto& prj) {
  const auto notas = notas_do_projeto(prj);
  return notas.empty() ? std::string() : notas.front().numrev;
}
