// Title-block data of the groove drawings: the row of table dados_impressao stored per pass key
// (company, who drew, reviewed and approved it and when, drawing number, revision, linked to), its
// loading, the drawing-number and revision lookups, and its storing.
#pragma once

#include <exception>
#include <optional>
#include <string>

struct Projeto;

struct DadosDesenho {
  std::string empresa, desenho, visto, aprovacao;
  std::string data_desenho, data_visto, aprovacao_data;
  std::string numero_desenho, vinculado, revisao;
  bool operator==(const DadosDesenho&) const = default;
};

// Widths of the columns of dados_impressao (the editor's boxes take no more).
struct LarguraColuna {
  const char* coluna;
  int largura;
};
inline constexpr LarguraColuna kLargurasDadosImpressao[] = {
    {"idpasse", 10},      {"empresa", 255},     {"desenho", 255},    {"data_desenho", 20},
    {"visto", 20},        {"data_visto", 20},   {"aprovacao", 255},  {"aprovacao_data", 20},
    {"numero_desenho", 10}, {"vinculado", 20},  {"revisao", 255},
};
int largura_coluna_dados_impressao(const std::string& coluna);

// The pass key under which pass `passe`'s title block is kept: the key at the train, stand and
// position that hold the pass's key; the key of position 1 of stand 1 of train 1 when no stand holds
// it. `encontrada` tells whether a stand holds it.
struct ChaveDesenho {
  std::string chave;
  bool encontrada = false;
};
ChaveDesenho chave_desenho_do_passe(const Projeto& prj, int passe);

// A text that reads as a date in the short form dd/mm/yyyy (or dd/mm/yy).
bool le_como_data(const std::string& texto);

// The current pass's title block (each load starts empty; of several rows of the key the last one
// counts; a date column that does not read as a date is left empty). Read through a connection of
// its own to the project file; a file that cannot be read gives the empty title block.
DadosDesenho carrega_dados_desenho(const Projeto& prj);
// The same for any pass, with the raw dates (what the editor loads into its date pickers).
DadosDesenho le_dados_desenho(const Projeto& prj, int passe);

// The drawing number of pass `passe` (the current pass when `passe` is not above 0); "" when the
// pass has no row or the file cannot be read.
std::string pega_numero_desenho(const Projeto& prj, int passe);
// The revision of the current pass; "" when it has none.
std::string pega_revisao_desenho(const Projeto& prj);

class RelatoGravacao;

// Stores the current pass's title block on the project's connection, in one transaction: the rows
// of its key are deleted and one row of eleven values inserted. A pass whose key is in no stand
// stores nothing (SemChave). A write that fails (a value longer than its column, a file that cannot
// be written) leaves the pass's previous row in place and is said to `relato`
// (mensagem_falha_dados_desenho), the project marked as holding what its file lacks (Falhou).
enum class GravacaoDesenho { Gravado, SemChave, Falhou };
GravacaoDesenho grava_dados_desenho(Projeto& prj, RelatoGravacao& relato, const DadosDesenho& d);
// The message of a failed store of a title block: why, and that the typed values are still in the
// window, OK storing them once the file can be written and Cancelar dropping them.
std::string mensagem_falha_dados_desenho(const Projeto& prj, const std::exception& falha);
