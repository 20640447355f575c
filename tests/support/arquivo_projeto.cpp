/*
 * Creates project files for the tests in throwaway folders, and reads them back as a project, as
 * raw bytes, as a schema or as a full text dump. Writing follows a fixed order: the file and its
 * tables first, then the project in memory, then the connection and the save. Some writers close
 * the connection at the end and others leave it open in the caller's project, which decides
 * whether the caller must release it before using the file elsewhere.
 */
#include "support/arquivo_projeto.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <utility>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "model/arquivos_projeto.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/fixture_projeto.h"
#include "support/projeto_50_passes.h"

namespace fs = std::filesystem;

PastaTemporaria::PastaTemporaria() {
  // Shared by all instances, so two folders of the same process differ even if the random part
  // repeats; the random part separates processes running at once.
  static std::atomic<int> contador{0};
  std::random_device rd;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    fs::path p = fs::temp_directory_path() /
                 ("tov-teste-" + std::to_string(rd()) + "-" + std::to_string(contador++));
    std::error_code ec;
    // Returns false without throwing when the name is already taken or creation fails, and the
    // loop then tries another name, up to 100 times.
    if (fs::create_directory(p, ec)) {
      caminho_ = p.string();
      return;
    }
  }
  throw std::runtime_error("não foi possível criar uma pasta temporária");
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; what cannot be deleted simply
  // stays behind.
  fs::remove_all(caminho_, ec);
}

std::string PastaTemporaria::arquivo(const std::string& nome) const { return (fs::path(caminho_) / nome).string(); }

void cria_arquivo_projeto(const std::string& caminho) {
  platform::DbConnection db;
  db.open(caminho, platform::DbOpenMode::CreateNew);
  cria_tabelas_projeto(db);
  db.close();
}

// Leaves prj connected to the new file, so a caller who wants only the file has to reset
// conexao_projeto. A connection object already present is reused.
void grava_exemplo_em_arquivo(Projeto& prj, const std::string& caminho) {
  cria_arquivo_projeto(caminho);
  monta_projeto_exemplo(prj);
  prj.caminho_projeto = caminho;
  if (!prj.conexao_projeto) prj.conexao_projeto = std::make_unique<platform::DbConnection>();
  prj.conexao_projeto->open(caminho);
  grava_projeto(prj);
}

// The counterpart of grava_exemplo_em_arquivo: the file must already exist with its tables, and
// the connection stays open in lido.
void le_projeto_gravado(Projeto& lido, const std::string& caminho) {
  lido.caminho_projeto = caminho;
  if (!lido.conexao_projeto) lido.conexao_projeto = std::make_unique<platform::DbConnection>();
  lido.conexao_projeto->open(caminho);
  carrega_projeto(lido);
}

// Takes the mill as a function, so the project lives only inside this call and the file is closed
// on return.
void grava_laminador_em_arquivo(const std::function<void(Projeto&)>& monta, const std::string& caminho) {
  cria_arquivo_projeto(caminho);
  auto prj = std::make_unique<Projeto>();
  monta(*prj);
  prj->caminho_projeto = caminho;
  prj->conexao_projeto = std::make_unique<platform::DbConnection>();
  prj->conexao_projeto->open(caminho);
  grava_projeto(*prj);
  prj->conexao_projeto->close();
}

void grava_laminador_50_passes(const std::string& caminho) {
  grava_laminador_em_arquivo(
      [](Projeto& prj) {
        monta_laminador_50_passes(prj);
        completa_acionamento_50_passes(prj);
      },
      caminho);
}

// Binary mode keeps line ends untouched, so two files can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string conteudo_arquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> tabelas_do_arquivo(const std::string& caminho) {
  platform::DbConnection db;
  db.open(caminho);
  // Leaves out SQLite's own tables, such as sqlite_sequence.
  platform::DbRowSet rs = db.open_rowset("select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
  std::vector<std::string> nomes;
  for (rs.move_first(); !rs.eof(); rs.move_next()) nomes.push_back(rs.field("name").to_text());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

std::string esquema_do_arquivo(const std::string& caminho) {
  platform::DbConnection db;
  db.open(caminho);
  platform::DbRowSet rs = db.open_rowset("select sql from sqlite_master order by name");
  std::string s;
  for (rs.move_first(); !rs.eof(); rs.move_next()) s += rs.field("sql").to_text() + "\n";
  return s;
}

// Here cria_arquivo_projeto_novo prepares both the file and the connection of the project, so
// neither is set by hand before saving.
void grava_exemplo(const std::string& caminho) {
  auto prj = std::make_unique<Projeto>();
  cria_arquivo_projeto_novo(*prj, caminho);
  monta_projeto_exemplo(*prj);
  grava_projeto(*prj);
  prj->conexao_projeto->close();
}

// Dumps every table's SQL and rows in a fixed order, so that two databases can be compared as
// strings. Failures become text in the dump instead of exceptions.
std::string conteudo_do_banco(const std::string& caminho) {
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed as well.
    sqlite3_close(db);
    return "(cannot open)";
  }
  // The table list is read completely first, because st is reused for the query on each table.
  std::vector<std::pair<std::string, std::string>> tabelas;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "select name, sql from sqlite_master where type = 'table' order by name", -1, &st,
                         nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      tabelas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
  sqlite3_finalize(st);
  if (tabelas.empty()) r = "(no tables)";
  for (const auto& [nome, sql] : tabelas) {
    r += sql + "\n";
    const std::string q = "select * from \"" + nome + "\" order by rowid";
    if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      r += "(unreadable)\n";
      // A failed prepare leaves st null, so there is nothing to finalize before moving on.
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        // An SQL NULL comes back as a null pointer, which must not reach the string concatenation.
        const unsigned char* t = sqlite3_column_text(st, i);
        r += std::to_string(sqlite3_column_type(st, i)) + ":" + (t ? reinterpret_cast<const char*>(t) : "") + "|";
      }
      r += "\n";
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r;
}
