// Programs at work on a project file at the same time, each a process of its own: record locks on a
// file belong to a process, so a test of how two programs share a file needs two processes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

// Another program (a backup tool, the sqlite3 shell, a second TOV): a process that opens the file
// with SQLite, reads table passe, closes it and ends; its exit status is 0 when it could read. The
// caller must hold no SQLite connection to the file itself, so that the new process starts with
// none.
pid_t outro_programa_le(const std::string& caminho);

// Waits for a process; its exit status, or -1 when it did not end normally.
int status_de_saida(pid_t pid);

// The program in a process of its own: runs `antes`, then waits while the caller looks at the files;
// runs `depois` when the caller lets it go on, and ends without closing anything, as a program that
// crashes. Each step tells whether it went well; an exception counts as not.
class ProgramaEmOutroProcesso {
 public:
  ProgramaEmOutroProcesso(const std::function<bool()>& antes, const std::function<bool()>& depois);
  ~ProgramaEmOutroProcesso();
  ProgramaEmOutroProcesso(const ProgramaEmOutroProcesso&) = delete;
  ProgramaEmOutroProcesso& operator=(const ProgramaEmOutroProcesso&) = delete;

  // Whether `antes` went well (waits for it).
  bool pronto();
  // Lets `depois` run; whether it went well.
  bool continua();
  // Waits for the end; the exit status (0 when both steps went well).
  int termina();

 private:
  pid_t pid_ = -1;
  int para_filho_ = -1;
  int do_filho_ = -1;
};

struct Projeto;

// What the tests of another program's hand on a project file share.
namespace arquivo_teste {

// The project in `caminho`, opened as the program opens a file (the test fails when it is refused).
std::unique_ptr<Projeto> abre(const std::string& caminho);

// The save of the project on screen: the failure's message, "" when it went in.
std::string grava(Projeto& prj);

// What lies beside `caminho` (the engine's side files there, by suffix), byte for byte.
std::map<std::string, std::string> ao_lado(const std::string& caminho);
// The file and what lies beside it, byte for byte (the file itself under "").
std::map<std::string, std::string> arquivos(const std::string& caminho);

// What another program does (`faz`), in a process of its own, ended before the test goes on; the
// test fails when it does not run to its end.
void em_outro_processo(const std::function<bool()>& faz);

// Runs `sql` on the file with SQLite in this process and closes it (`deixa_log`: without folding its
// log into the file, as a program that crashes); whether it ran.
bool roda_sql(const std::string& caminho, const std::string& sql, bool deixa_log = false);

// Another program, in a process of its own, runs `sql` on the file as roda_sql does and ends.
void outro_programa_sql(const std::string& caminho, const std::string& sql, bool deixa_log = false);

}  // namespace arquivo_teste

// The whole of `bytes` written over the file in place (same inode), as `cp` does.
bool copia_no_lugar(const std::string& caminho, const std::string& bytes);

// The same project in UTF-16, as another tool writes it: each table by its own statement, its rows
// in rowid order, the header's mark kept. The bytes of that file.
std::string em_utf16(const std::string& caminho);
