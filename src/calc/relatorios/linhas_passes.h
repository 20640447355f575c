// The one rule for pass rows in the printed reports and the charts: row 1 is the initial section,
// then one row per rolled pass (ultimo_passe_gaiolas_ativas2 of them, up to pass row 50), in
// rolling order, each labelled with the stand that rolls it. Stands that do not roll add no row,
// whatever their pass count, and shift no name: a continuous train names a row by its pass key
// (the stand whose first pass key it is), an open train by walking its rolling stands.
#pragma once

#include <string>
#include <vector>

struct Projeto;

struct LinhaLaminada {
  int indice = 1;             // row of the per-pass tables and results (1 the initial section)
  std::string gaiola;         // name of the stand that rolls the pass; "" on row 1
  int trem = 0, posicao = 0;  // train and stand within it; 0 on row 1
};

std::vector<LinhaLaminada> linhas_passes(const Projeto& prj);

// Where a stand's first pass lies, found by the stand's first pass key in every train type: in the
// rolling tables (dados_equip) when it rolls, in the parked tables (dados_equip1) when it does not.
struct LinhaGaiola {
  enum class Tabela { Nenhuma, Rolada, Estacionada };
  Tabela tabela = Tabela::Nenhuma;
  int indice = 0;  // row of that table, 0 for none
};
LinhaGaiola linha_da_gaiola(const Projeto& prj, int trem, int gaiola);
