// Project files for tests: a temporary folder, a new empty project file, and the example project
// saved into a file through the program's own saver.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Projeto;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  const std::string& caminho() const { return caminho_; }
  // Path of a file in the folder.
  std::string arquivo(const std::string& nome) const;

 private:
  std::string caminho_;
};

// Creates a new project file with every table of the format and no project data.
void cria_arquivo_projeto(const std::string& caminho);

// Creates a new project file, opens it on the project's connection (caminho_projeto set) and saves
// the example project into it. The project stays open on the file.
void grava_exemplo_em_arquivo(Projeto& prj, const std::string& caminho);

// Reads the project saved in `caminho` into `lido` (caminho_projeto set, loaded), while the program
// under test may still hold the file open: through a shared connection of its own, as another
// program's reader would, since the program's own open refuses a file a program holds.
void le_projeto_gravado(Projeto& lido, const std::string& caminho);

// The bytes of a file ("" when it cannot be read).
std::string conteudo_arquivo(const std::string& caminho);

// Writes the mill `monta` builds into a new project file and closes it.
void grava_laminador_em_arquivo(const std::function<void(Projeto&)>& monta, const std::string& caminho);

// Writes the 49-stand continuous mill, with its drives, into a new project file and closes it.
void grava_laminador_50_passes(const std::string& caminho);

// The names of the tables of a project file, sorted, and the create statements of the file.
std::vector<std::string> tabelas_do_arquivo(const std::string& caminho);
std::string esquema_do_arquivo(const std::string& caminho);

// The example project saved into a new file through the program's own creation and saver (one
// transaction each, so a fixture file takes a fraction of a second); the file is left closed.
void grava_exemplo(const std::string& caminho);

// What a database file holds, as text: each table's create statement and its rows in rowid order,
// each value with its type. Two copies of a project hold the same when these are equal, whatever
// the bytes of their headers (the engine's change counters) say.
std::string conteudo_do_banco(const std::string& caminho);
