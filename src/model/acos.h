// The project's steel list: table acolaminados (IDacolaminados, IDRestring, Fat_acolaminado,
// dsc_acolaminado, estalistado). A steel is in "Meus aços" (estalistado 1, offered by the steel
// lists of the editor and the simulator) or in "Aços disponíveis" (2, kept but not offered).
//
// Every operation opens a short-lived connection of its own to the project file; ids and typed
// values go in as parameters. Database failures are raised as platform::DbError.
#pragma once

#include <string>
#include <vector>

struct AcoLista {
  int id = 0;         // IDacolaminados
  std::string nome;   // displayed name
};

// Displayed name of a row: the string-table text IDRestring (plus the language offset) for a
// built-in row (description "tov"), the description itself otherwise.
std::string nome_aco(int id_texto, const std::string& descricao, int deslocamento_idioma);

// The steels with this estalistado, in stored order.
std::vector<AcoLista> carrega_lista_acos(const std::string& caminho_projeto, int estalistado, int deslocamento_idioma);
// Sets estalistado of one steel (joga_para_lista1: 1, joga_para_lista2: 2).
void muda_lista_aco(const std::string& caminho_projeto, int id, int estalistado);
void apaga_item_lista(const std::string& caminho_projeto, int id);

// Adding a steel: the description must have a non-blank character and the factor must read as a
// number; the new id is the largest id plus 2 (2 for an empty table); the factor is stored with
// the decimal separator of the interface language.
enum class CampoAco { Nenhum, Descricao, Fator };
struct NovoAco {
  CampoAco campo_invalido = CampoAco::Nenhum;
  int id = 0;
  std::string fator;  // as stored
};
NovoAco adiciona_aco(const std::string& caminho_projeto, const std::string& descricao, const std::string& fator,
                     int deslocamento_idioma);

// The steel help file of the interface language.
std::string arquivo_ajuda_acos(int deslocamento_idioma);
