// Per-pass tables of a project: 4 tables x 50 rows, every cell a short number text, written
// the way a save writes them (emptied, then appended row by row through row sets, in one
// transaction) and read back the way a load reads them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "laminador_50_bench.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"

namespace {

using platform::DbConnection;
using platform::DbOpenMode;
using platform::DbRowSet;
using platform::DbTransaction;

struct PassTable {
  const char* name;
  char prefix;
  int columns;
};
constexpr PassTable kTables[] = {{"equip", 'e', 20}, {"equip1", 'e', 20}, {"passe", 'p', 30}, {"passe1", 'p', 30}};

std::filesystem::path make_file() {
  char tmpl[] = "/tmp/tov-bench-XXXXXX";
  if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
  std::filesystem::path p = std::filesystem::path(tmpl) / "bench.tov";
  DbConnection c;
  c.open(p.string(), DbOpenMode::CreateNew);
  for (const auto& t : kTables) {
    c.execute(std::string("create table ") + t.name);
    for (int i = 1; i <= t.columns; ++i) {
      std::string sql = "alter table ";
      sql += t.name;
      sql += " add column ";
      sql += t.prefix;
      sql += std::to_string(i);
      sql += " varchar(150)";
      c.execute(sql);
    }
  }
  return p;
}

void BM_SaveAndLoadPassTables(benchmark::State& state) {
  const std::filesystem::path p = make_file();
  DbConnection c;
  c.open(p.string());
  std::vector<std::vector<std::string>> names;
  for (const auto& t : kTables) {
    names.emplace_back();
    for (int i = 1; i <= t.columns; ++i) {
      std::string name(1, t.prefix);
      name += std::to_string(i);
      names.back().push_back(std::move(name));
    }
  }
  std::size_t cells_read = 0;
  for (auto _ : state) {
    {
      DbTransaction tr(c);
      for (std::size_t k = 0; k < std::size(kTables); ++k) {
        c.execute(std::string("delete from ") + kTables[k].name);
        DbRowSet rs = c.open_rowset(kTables[k].name);
        for (int r = 1; r <= 50; ++r) {
          rs.add_new();
          for (const auto& col : names[k]) {
            std::string value = std::to_string(r);
            value += ',';
            value += std::to_string(col.size());
            rs.set(col, std::move(value));
          }
          rs.update();
        }
      }
      tr.commit();
    }
    for (std::size_t k = 0; k < std::size(kTables); ++k) {
      DbRowSet rs = c.open_rowset(kTables[k].name);
      for (rs.move_first(); !rs.eof(); rs.move_next())
        for (const auto& col : names[k]) cells_read += rs.field(col).to_text().size();
    }
  }
  benchmark::DoNotOptimize(cells_read);
  state.counters["rows"] = benchmark::Counter(200.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  c.close();
  std::filesystem::remove_all(p.parent_path());
}
BENCHMARK(BM_SaveAndLoadPassTables)->Unit(benchmark::kMillisecond);

// Opening and closing the 50-pass project's file through the layer (every check of an existing
// file included), as the program does before it loads a project.
void BM_OpenProjectFile50Passes(benchmark::State& state) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("laminador50.tov");
  {
    Projeto prj;
    grava_laminador_50_passes(prj, caminho);
    calcula_laminador(prj);
    grava_projeto(prj);
    prj.conexao_projeto->close();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(caminho));
  for (auto _ : state) {
    DbConnection c;
    c.open(caminho);
    c.close();
  }
}
BENCHMARK(BM_OpenProjectFile50Passes)->Unit(benchmark::kMicrosecond);

}  // namespace
