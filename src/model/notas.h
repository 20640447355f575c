// The revision notes of a project: table notas (idcount, datarev, numrev, autorrev, textorev).
//
// Reading opens a short-lived connection of its own to the project file; writing goes through the
// project's shared connection. Values typed by the user and note keys go in as parameters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"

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
// The note with this key, or nullopt.
std::optional<Nota> le_nota(const std::string& caminho_projeto, long long idcount);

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
