// The grids of the all-passes view and the motor mode: how many rows and columns of pictures a
// train's passes take, where each picture lies in the frame, which passes a train shows, and the
// caption of a pass's thumbnail.
#pragma once

#include "model/dados_impressao.h"  // pega_numero_desenho

#include <optional>
#include <string>
#include <vector>

struct Projeto;

// Rows and columns of the grid of n pictures (1 to 20); nullopt for any other n.
std::optional<int> Pega_Linhas(int n);
std::optional<int> Pega_Colunas(int n);

// A picture's place in the frame, in twips.
struct RetanguloTwips {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const RetanguloTwips&) const = default;
};
// The pictures of a grid of `linhas` x `colunas` in a frame of that size: each frame height / rows
// - 5 high and frame width / columns - 5 wide, laid out row by row from (5, 5) with 5 twips
// between them.
std::vector<RetanguloTwips> disposicao_grade(int linhas, int colunas, double largura_frame, double altura_frame);

// The passes a train shows in the grid.
struct FaixaPassesTrem {
  int quantidade = 0;       // passes_trem_visualizacao; 0 when the train shows none
  int primeiro = 0;         // the train's first pass index (copy k shows pass primeiro + k - 1)
  // The pass that selecting the train makes current; nullopt: the current pass stays.
  std::optional<int> passe_atual;
  int deslocamento() const { return primeiro - 1; }  // indice_passe_auxiliar
};
// Open trains ("Aberto Duo", "Aberto Trio"): the sum of their stands' pass counts from the pass
// numbered numero_primeiro_passe of stand 1. Continuous trains: from the first to the last stand
// whose first pass is rolled (searched within the train's stands, at most 50). Either kind makes its
// first pass current. Any other train type, or a train out of range, shows nothing and keeps the
// current pass.
FaixaPassesTrem faixa_passes_trem(const Projeto& prj, int trem);


// The four caption lines of pass p's thumbnail: stand, pass and drawing number; dimensions; area
// reduction; gap.
std::vector<std::string> legenda_miniatura_passe(const Projeto& prj, int p, const std::string& numero_desenho);
