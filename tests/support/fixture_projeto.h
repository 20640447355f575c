// A small example project built in code: a bar mill rolling a 150 mm square billet at 1100 °C.
//
// Train 1 "Desbaste": open two-high ("Aberto Duo", first pass "Em Cima"), motor M1
//   stand 1 "D1": three passes  rows 2 "Caixa HV", 3 "Caixa H", 4 "Mesa Lisa HV"
//   stand 2 "D2": two passes    rows 5 "Passe Canteador", 6 "Diamante Torce na Saída"
// Train 2 "Intermediário": continuous ("Contínuo"), one pass per stand, motor M2
//   stand 1 "C1": row 7 "Quadrado"
//   stand 2 "C2": does not roll; its "Oval" pass is parked at layout row 8 of the parked tables
//   stand 3 "C3": row 8 "Oval"
//   stand 4 "C4": row 9 "Redondo Torce na Saída"
//   stand 5 "C5": row 10 "Oval Sueco"
//   stand 6 "C6": row 11 "Quadrado Auto-Centrante"
// Row 1 is the square billet (side 150, corner radius 10). The ten rolled passes carry every column
// their groove type needs, so all ten are calculable, and each reduces the bar (12 to 35 % of its
// area); first pass number 1, passes analysed 11.
// Roll diameters follow the maximum-diameter basis (g26 "0"): e6 of each pass is its stand's
// maximum diameter, so a load leaves them as they are.
#pragma once

#include <memory>
#include <string>

struct Projeto;

// Fills the project (cleared first) with the example. Leaves the path and the connection alone.
void monta_projeto_exemplo(Projeto& prj);

// The example with one finishing block, B1, of its last two stands (motor C5).
void monta_exemplo_com_bloco(Projeto& prj);

// The example with every row of the data editor's pages editable: a water box after stand D1, an
// initial section typed apart from the raw material, two crop shears.
void monta_exemplo_todo_editavel(Projeto& prj);

// The example, with its constant tables, calculated and on pass `passe`. A Projeto is large: it
// lives on the heap.
std::unique_ptr<Projeto> exemplo_calculado(int passe);

// The pass key of position `posicao` of stand `gaiola` of train `trem` in the example.
std::string chave_exemplo(int trem, int gaiola, int posicao = 1);

constexpr int kPassesRoladosExemplo = 10;  // rows 2..11
constexpr int kLinhaEstacionadaExemplo = 8;  // parked row of stand C2
