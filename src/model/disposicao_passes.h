// The pass rows of the stands while the mill is edited: first pass numbers, the rows of a stand
// found through its pass keys, and the moves of the rows when the layout of the mill changes.
//
// Layout: the passes of all stands follow each other in the order of trains and stands, each
// stand owning as many passes as its pass count. The passes of the stands that roll are the rolled
// rows 2.. of dados_equip / dados_passe; the first pass of a stand that does not roll is parked in
// dados_equip1 / dados_passe1 at its full row (2 plus the passes of all stands before it), its
// other passes staying rolled. Every pass carries its key in column 20 (and 30 of the groove row)
// and in its stand's key list; the rows of a stand are always found through those keys.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/atualiza_banco.h"  // atualiza_posicao_passes: the stands' first pass numbers
#include "model/projeto.h"

// The whole part of a stand's pass count (0 for no count or one below 0).
int passes_da_gaiola(const Projeto& prj, int trem, int gaiola);

// Number of the last pass before stand `gaiola` of train `trem` when the first pass of the mill
// is numbered `ppasseverif`: ppasseverif + p - 1, p the passes of every stand before it (whole
// passes, rolling or not).
int Pega_Ultimo_passe_Gaiola_Anterior(const Projeto& prj, int trem, int gaiola, int ppasseverif);

// Discards every pass key in memory: the stands' key lists and column 20 of rows 1 to 50 of both
// equipment tables ("0"). The project file is not touched.
void limpacamposidpasse(Projeto& prj);

// Where a pass lies: a rolled row (dados_equip / dados_passe) or a parked one (dados_equip1 /
// dados_passe1); row 0 when it lies nowhere.
struct LinhaPasse {
  bool estacionado = false;
  int linha = 0;
};
// The rows of the passes 1..n of a stand, found through the stand's pass keys.
std::vector<LinhaPasse> linhas_da_gaiola(const Projeto& prj, int trem, int gaiola);
// The equipment row of a pass (rolled or parked table).
std::array<Celula, kColunasEquip + 1>& linha_equip(Projeto& prj, const LinhaPasse& l);
const std::array<Celula, kColunasEquip + 1>& linha_equip(const Projeto& prj, const LinhaPasse& l);

// --- Layout --------------------------------------------------------------------------------------

// The place of every pass by the records as they are now.
struct PosicaoPasse {
  int trem = 0, gaiola = 0, posicao = 0;
  LinhaPasse onde;
};
std::vector<PosicaoPasse> disposicao_dos_passes(const Projeto& prj);
// Whether every pass of that layout has a row (rows 2 to 50 of its table).
bool disposicao_cabe(const Projeto& prj);

// The contents of every pass row, by train, stand and position, taken before the layout changes.
struct ConteudoPasse {
  std::array<Celula, kColunasEquip + 1> equip;
  std::array<Celula, kColunasPasse + 1> passe;
};
struct RetratoPasses {
  std::map<std::tuple<int, int, int>, ConteudoPasse> passes;
};
RetratoPasses retrato_dos_passes(const Projeto& prj);

// Lays the pass rows out again for the records as they are now, from a picture taken before they
// changed: every pass keeps its rows' contents and its key, a pass that is new gets empty rows (with
// its stand's equipment values) and a new key, the rows of passes that left the mill are dropped.
// Renumbers the first passes. The layout must fit (disposicao_cabe).
void reorganiza_passes(Projeto& prj, const RetratoPasses& antes);

// Runs `mudanca` on the records and lays the rows out again. When the new layout does not fit the
// tables, `desfaz` puts the records back and the result is false (nothing changed).
// `fora`, when given, keeps the passes that leave the mill (a count lowered) by train, stand and
// position, and gives them back with their rows and keys when a later change brings their places
// back: the editor keeps one for as long as it is open.
bool altera_disposicao(Projeto& prj, const std::function<void()>& mudanca, const std::function<void()>& desfaz,
                       RetratoPasses* fora = nullptr);

// Gives a key to every pass that has none, at the row its place in the layout gives, when no
// other pass's key holds that row.
void da_chaves_aos_passes(Projeto& prj);
