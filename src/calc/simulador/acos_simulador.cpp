/*
 * Fetches the steel list and a single steel's factor from the project file, with an empty path or
 * an exception during the read becoming an empty result.
 */
#include "calc/simulador/acos_simulador.h"

#include "model/projeto.h"
#include "platform/database.h"

std::vector<AcoLista> lista_acos_simulador(const Projeto& prj) {
  if (prj.caminho_projeto.empty()) return {};
  try {
    std::vector<AcoLista> lista = carrega_lista_acos(prj.caminho_projeto, 1, prj.deslocamento_idioma);
    for (AcoLista& a : lista)
      if (a.nome.empty()) a.nome = "tov";  // a user's steel described by the built-in marker
    return lista;
  } catch (const std::exception&) {
    return {};
  }
}

std::optional<std::string> fator_do_aco(const Projeto& prj, int id) {
  if (prj.caminho_projeto.empty()) return std::nullopt;
  try {
    platform::DbConnection db;
    db.open(prj.caminho_projeto, platform::DbOpenMode::Existing);
    platform::DbRowSet rs = db.open_rowset("select fat_acolaminado from acolaminados where idacolaminados = ?", {id});
    if (rs.eof()) return std::nullopt;
    // Handed over as text: escolhe_aco_simulador decides whether it is a usable number and
    // otherwise changes just the steel's name.
    return rs.field("fat_acolaminado").to_text();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
