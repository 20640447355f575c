// The project's steel list: table acolaminados (IDacolaminados, IDRestring, Fat_acolaminado,
// dsc_acolaminado, estalistado). A steel is in "Meus aços" (estalistado 1, offered by the steel
// lists of the editor and the simulator) or in "Aços disponíveis" (2, kept but not offered).
//
// The steel window reads and writes through the open project's own connection
// (Projeto::conexao_projeto), never by the file's path: each change is a transaction, which first
// checks that the path still names the file the project opened, so that nothing is written into
// another file put in its place (platform::DbErrorKind::Moved). Ids and typed values go in as
// parameters. A failed read raises platform::DbError (no open connection: ErroProjeto); a failed
// write is said through the place the writer is given (model/gravacao.h).
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/database.h"

struct Projeto;

struct AcoLista {
  int id = 0;         // IDacolaminados
  std::string nome;   // displayed name
};

// Displayed name of a row: the string-table text IDRestring (plus the language offset) for a
// built-in row (description "tov"), the description itself otherwise.
std::string nome_aco(int id_texto, const std::string& descricao, int deslocamento_idioma);

// Whether the steel of this displayed name is the one the project rolls (its steel row names it as
// the lists show it): deleting it leaves the project's steel out of every list.
bool aco_em_uso(const Projeto& prj, const std::string& nome);

// The steels with this estalistado, in stored order, read through the project's connection.
std::vector<AcoLista> carrega_lista_acos(const Projeto& prj, int estalistado);
// The same read by path, through a short-lived connection of its own (a lookup that writes nothing).
std::vector<AcoLista> carrega_lista_acos(const std::string& caminho_projeto, int estalistado, int deslocamento_idioma);
class RelatoGravacao;

// The writes of the steel window: false after a failure, said to `relato`
// (mensagem_falha_lista_acos) with the project marked as holding what its file lacks.
// Sets estalistado of one steel (joga_para_lista1: 1, joga_para_lista2: 2).
bool muda_lista_aco(Projeto& prj, RelatoGravacao& relato, int id, int estalistado);
bool apaga_item_lista(Projeto& prj, RelatoGravacao& relato, int id);

// Adding a steel: the description must have a non-blank character and the factor must be a number
// the hardening factor's rule takes (regra_fator_endurecimento); the new id is the largest id plus 2 (2 for an empty table); the factor is stored with
// the decimal separator of the interface language.
enum class CampoAco { Nenhum, Descricao, Fator };
struct NovoAco {
  CampoAco campo_invalido = CampoAco::Nenhum;
  bool falhou = false;  // the write failed (and was said)
  int id = 0;
  std::string fator;   // as stored
  std::string motivo;  // why the field was refused, with the range the factor takes
};
NovoAco adiciona_aco(Projeto& prj, RelatoGravacao& relato, const std::string& descricao, const std::string& fator);

// The steel table as the file holds it, every row and column in stored order: what the project data
// editor keeps when it opens, so that its Cancelar undoes what the steel window changed meanwhile.
using TabelaAcos = std::vector<std::vector<std::pair<std::string, platform::DbValue>>>;
TabelaAcos guarda_tabela_acos(const Projeto& prj);
// Puts the table back as kept; a table that holds those rows already is not written. False after a
// failure, said to `relato` as the other changes of the lists are.
bool restaura_tabela_acos(Projeto& prj, RelatoGravacao& relato, const TabelaAcos& tabela);

// The message of a change of the steel lists that failed (`falha`, its exception), in Portuguese:
// why, and that the change was not made.
std::string mensagem_falha_lista_acos(const Projeto& prj, const std::exception& falha);

