// The revision notes of a project: table notas (idcount, datarev, numrev, autorrev, textorev).
//
// Reading goes through a connection given, or opens a short-lived one of its own to the file at a
// path; writing goes through the project's shared connection. Values typed by the user and note keys go in as parameters. The
// windows write through the writers that take the open project and the place that says a failed
// write (model/gravacao.h); the statements over a connection serve the files being built.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"

struct Projeto;

struct Nota {
  long long idcount = 0;
  std::string datarev;  // as stored ("YYYY-MM-DD")
  std::string numrev;
  std::string autorrev;
  std::string textorev;
};

// Every note, newest (largest idcount) first. Raises platform::DbError when the file cannot be read.
std::vector<Nota> le_notas(const std::string& caminho_projeto);
// The same through a connection already open on the project.
std::vector<Nota> le_notas(platform::DbConnection& db);
// The same for the open project: through its connection while it is open (the file it opened,
// wherever that was moved since), else by its path.
std::vector<Nota> le_notas(const Projeto& prj);
std::optional<Nota> le_nota(const Projeto& prj, long long idcount);
// The note with this key, or nullopt.
std::optional<Nota> le_nota(const std::string& caminho_projeto, long long idcount);
std::optional<Nota> le_nota(platform::DbConnection& db, long long idcount);

class RelatoGravacao;

// The writes of the notes window into the open project: false after a failure, said to `relato`
// (mensagem_falha_nota) with the project marked as holding what its file lacks.
bool atualiza_texto_nota(Projeto& prj, RelatoGravacao& relato, long long idcount, const std::string& texto);
bool apaga_nota(Projeto& prj, RelatoGravacao& relato, long long idcount);
bool adiciona_nota(Projeto& prj, RelatoGravacao& relato, const std::string& data, const std::string& numrev,
                   const std::string& autorrev, const std::string& textorev);
// The message of a failed write of a note (`apagar`: its deletion): why, and that the typed text is
// still in the window, to be written again.
std::string mensagem_falha_nota(const Projeto& prj, const std::exception& falha, bool apagar = false);

// The statements themselves, each a transaction of its own; a failure raises platform::DbError.
void atualiza_texto_nota(platform::DbConnection& db, long long idcount, const std::string& texto);
void apaga_nota(platform::DbConnection& db, long long idcount);
// Adds a note dated `data` ("YYYY-MM-DD"); revision, author and text exactly as typed.
void adiciona_nota(platform::DbConnection& db, const std::string& data, const std::string& numrev,
                   const std::string& autorrev, const std::string& textorev);

// The first of author, revision and text (in this order) that is empty once the blanks around it
// are removed.
enum class CampoNota { Nenhum, Autor, Revisao, Texto };
CampoNota campo_nota_vazio(const std::string& autor, const std::string& revisao, const std::string& texto);

// A stored date as the list shows it: "DD/MM/YYYY" for a "YYYY-MM-DD..." value, any other text as it is.
std::string data_nota_exibida(const std::string& datarev);
