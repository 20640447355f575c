/*
 * Writes the example project to a file and reads a project file's SQLite catalogue back, so tests
 * can compare table names or whole schemas.
 */
#include "janela_principal_teste.h"

#include <algorithm>
#include <fstream>

#include "app/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/fixture_projeto.h"

#include <memory>

std::vector<std::string> tabelas_do_arquivo(const std::string& caminho) {
  platform::DbConnection db;
  db.open(caminho);
  // The filter leaves out SQLite's own tables, such as sqlite_sequence, so callers can count the
  // project's tables alone.
  platform::DbRowSet rs = db.open_rowset("select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
  std::vector<std::string> nomes;
  for (rs.move_first(); !rs.eof(); rs.move_next()) nomes.push_back(rs.field("name").to_text());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

std::string esquema_do_arquivo(const std::string& caminho) {
  platform::DbConnection db;
  db.open(caminho);
  // Ordering by name makes the text independent of the order in which the objects were created;
  // indexes count too, not only tables.
  platform::DbRowSet rs = db.open_rowset("select sql from sqlite_master order by name");
  std::string s;
  for (rs.move_first(); !rs.eof(); rs.move_next()) s += rs.field("sql").to_text() + "\n";
  return s;
}

void grava_exemplo(const std::string& caminho) {
  auto prj = std::make_unique<Projeto>();
  cria_arquivo_projeto_novo(*prj, caminho);
  monta_projeto_exemplo(*prj);
  // Takes no path: the project already carries the file and connection set up above.
  grava_projeto(*prj);
  prj->conexao_projeto->close();
}
