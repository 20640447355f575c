// Where a pass is rolled: its train, its stand and its place in the stand, and back from a stand
// position to the pass row. The link is the pass key (column 20 of the rolled equipment rows and
// the key lists of the stands), never the pass number; a stand that does not roll holds keys
// whose passes are parked, so its positions have no rolled row.
//
// Every strip, page turn, icon click and stepper goes through linha_do_passe and localiza_passe:
// a miss is reported as such, so that no caller acts on train 1 / stand 1 by default.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Projeto;

enum class TipoTrem { Continuo, AbertoDuo, AbertoTrio, Outro };

// The type of train t by its text (398 "Contínuo", 399 "Aberto Duo", 400 "Aberto Trio");
// Outro for any other text or a train number outside 1..total_trens.
TipoTrem tipo_do_trem(const Projeto& prj, int trem);

// Trains in use (total_trens within 0..50) and stands of train t (0 for a train out of range).
int trens_do_laminador(const Projeto& prj);
int gaiolas_do_trem(const Projeto& prj, int trem);
// The positions of a stand's key list in use: its pass count (passes_da_gaiola) within 0..50; 0 for
// a stand outside the train.
int posicoes_da_gaiola(const Projeto& prj, int trem, int gaiola);
// False when the stand's laminagaiola is text 809 "Não".
bool gaiola_lamina(const Projeto& prj, int trem, int gaiola);

struct LocalPasse {
  int trem = 0;
  int gaiola = 0;
  int posicao = 0;  // 1 = the stand's first pass
  bool operator==(const LocalPasse&) const = default;
};

// The stand position that holds the key of rolled row `passe` (lowest train, then stand, then
// position), positions beyond a stand's pass count not looked at; none when no stand holds it.
std::optional<LocalPasse> localiza_passe(const Projeto& prj, int passe);

// The rolled row (2..50) of the pass at `posicao` of stand `gaiola` of train `trem`: the row of
// dados_equip whose key equals the key the stand holds there. None when the position is beyond the
// stand's pass count, holds no key, or its pass is not rolled (parked with its stand).
std::optional<int> linha_do_passe(const Projeto& prj, int trem, int gaiola, int posicao);

// The rolled row of a position of a stand that rolls; none for a stand that does not roll (any of
// its passes still in the rolled rows included) and wherever linha_do_passe finds none.
std::optional<int> linha_laminada(const Projeto& prj, int trem, int gaiola, int posicao);

// One rolled pass of the mill, in layout order (trains, stands, positions).
struct PasseLaminado {
  LocalPasse local;
  int linha = 0;
};
// Every position of every stand that rolls that has a rolled row, in layout order.
std::vector<PasseLaminado> passes_laminados(const Projeto& prj);
// The first / last rolled pass of train t; none when the train rolls nothing.
std::optional<PasseLaminado> primeiro_passe_laminado_do_trem(const Projeto& prj, int trem);
std::optional<PasseLaminado> ultimo_passe_laminado_do_trem(const Projeto& prj, int trem);

// The name of the stand that rolls the current pass (through its key), read from the project in
// memory; "" when no stand holds it.
std::string nome_gaiola_do_passe_atual(const Projeto& prj);

// The passes of the mill layout: every pass of a stand of an open train (rolling or not), one for
// each stand that rolls of a continuous train.
int conta_passes_laminador(const Projeto& prj);
