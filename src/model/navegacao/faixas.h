// The stand strips of the train panels as data: the icons of a page of the strip of one train
// (kind, pass line, rolling flag, selection), the names printed above them, the page and the
// page count. The widgets paint this model; tests read it.
//
// Widths are twips; an icon is kLarguraIcone wide. Every layout puts at least one stand or pass
// on a page, so no page is empty while the train has stands, and paging always advances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/navegacao/estado_navegacao.h"
#include "model/navegacao/local_passe.h"

struct Projeto;

constexpr int kLarguraIcone = 630;   // twips (42 pixels)
constexpr int kAlturaIcone = 1440;   // twips (96 pixels)

enum class TipoIcone {
  Gaiola,        // continuous train: one stand
  Entrada,       // open two-high: before the first pass of the row
  Passe,         // open two-high or three-high: one pass
  Ligacao,       // open two-high: between two passes of the row
  Saida,         // open two-high: after the last pass of the row
  InicioGaiola,  // open three-high: opens a stand's block
  FimGaiola,     // open three-high: closes a stand's block
};

// The roll opening of a pass: upper (top and middle roll) or lower (middle and bottom roll).
enum class Nivel { Superior, Inferior };

struct IconeFaixa {
  TipoIcone tipo = TipoIcone::Gaiola;
  // Passe: its opening. Entrada: the first pass's. Saida: the last pass's. Ligacao: the pass
  // before it (the pass after it has the other one).
  Nivel nivel = Nivel::Superior;
  bool lamina = true;       // the stand rolls
  bool selecionado = false;
  int gaiola = 0;           // stand within the train
  int posicao = 0;          // pass position within the stand (Passe; the stand's pass for Gaiola)
  std::optional<int> linha; // rolled row of the pass (Passe, Gaiola); none when parked
  std::string letra;        // Gaiola: the roll-position letter
  bool operator==(const IconeFaixa&) const = default;
};

// A stand name above the row; `centro` in icon widths from the left edge of icon 1.
struct RotuloFaixa {
  std::string texto;
  double centro = 0;
  bool operator==(const RotuloFaixa&) const = default;
};

struct FaixaGaiolas {
  TipoTrem tipo = TipoTrem::Outro;
  int trem = 0;
  int pagina = 1;
  int paginas = 1;
  int primeira_gaiola_pagina = 0;  // first and last stand shown on the page (0 none)
  int ultima_gaiola_pagina = 0;
  int passes_na_pagina = 0;        // pass icons (stand icons of a continuous train) on the page
  std::vector<IconeFaixa> icones;
  std::vector<RotuloFaixa> rotulos;
  int icone_selecionado = 0;       // 1-based number of the selected icon; 0 none
  // The selected icon is a stand that does not roll (the band reads "Gaiola não lamina").
  bool gaiola_nao_lamina = false;
  std::string legenda_pagina;      // "<train> <page>/<pages>"; "" on a single page
};

// Image numbers of the icon pictures (il_continuo 1..3, il_duo 1..10, il_trio 1..6).
int imagem_do_icone(TipoTrem tipo, const IconeFaixa& icone);

// The roll-position letter of a pass row: the first character of column 4 of the row in the rolled
// rows, or in the parked rows when `estacionada` ("1" H, "2" V, "3" C, "4" B, else "").
std::string letra_posicao_gaiola(const Projeto& prj, int linha, bool estacionada);

// --- Paging --------------------------------------------------------------------------------------
// Stand icons per page of a continuous strip: the icons across the width less one, at least 1.
int icones_por_pagina_continuo(int largura);
// Pass positions per page of an open two-high strip: 2.5 icons per pass from an edge of 1, at
// least 1.
int passes_por_pagina_duo(int largura);
// The stands of each page of an open three-high strip, as (first, last): whole stands, 1.75 icons
// per pass and one per stand from an edge of 1; at least one stand a page.
std::vector<std::pair<int, int>> paginas_trio(const Projeto& prj, int trem, int largura);
// Pages of the strip of train t.
int paginas_da_faixa(const Projeto& prj, int trem, int largura);
// The page that shows the given stand position of train t (the stand's page on a continuous or
// three-high strip, the pass's page on a two-high strip); 1 when it lies on no page.
int pagina_da_posicao(const Projeto& prj, int trem, int largura, int gaiola, int posicao);

// --- The model -----------------------------------------------------------------------------------
// The page `estado.pagina` of the strip of train `estado.trem`, the icon of pass `passe_atual`
// selected (or the stand that does not roll that was picked).
FaixaGaiolas monta_faixa(const Projeto& prj, const EstadoFaixaGaiolas& estado, int largura, int passe_atual);
