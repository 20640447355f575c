// Moving the current pass: the steps of the train panels (next or previous rolled pass, crossing
// stands, pages and trains), the steps of the gap, contact and one-pass views, the train tabs, the
// page steppers and the icon clicks of the strips. Each takes the project and a panel's strip state
// and returns the pass to make current (none: the current pass stays); the strip state follows.
//
// The stand and position always come from the current pass through its key, so nothing drifts
// when stands do not roll, and a lookup that finds nothing changes nothing.
#pragma once

#include <optional>
#include <string>

#include "model/navegacao/estado_navegacao.h"
#include "model/navegacao/local_passe.h"

struct Projeto;

enum class Sentido { Proximo, Anterior };

// The rolled pass after / before pass row `passe` in layout order (trains, stands, positions).
// A row that no stand holds is placed by its row number among the rolled passes.
std::optional<PasseLaminado> passe_vizinho(const Projeto& prj, int passe, Sentido sentido);

// The strip shows the train of pass `passe` at the page of its stand; nothing changes when no stand
// holds the pass.
void acompanha_passe(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe);

// A step in a train panel: the neighbouring rolled pass becomes current and the strip follows it
// into its stand, page and train. None at the mill's first / last rolled pass, and while steps are
// replayed (`repetindo`), when the strip only shows the current pass again.
std::optional<int> passo_faixa(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe_atual,
                               Sentido sentido, bool repetindo);

// A step in the gap-adjustment, contact or one-pass view: one row within rows 2 to
// ultimo_passe_gaiolas_ativas2 + 1.
std::optional<int> passo_vista_analise(const Projeto& prj, int passe_atual, Sentido sentido);

// Train t is selected in a panel: its first rolled pass (`origem` 1) or its last (`origem` 2)
// becomes current and the strip shows its page. A train that rolls nothing is shown from its first
// (last) page and the current pass stays.
std::optional<int> seleciona_trem(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int trem, int origem);

// Page `pagina` (kept within the strip's pages) is shown; its first rolled pass becomes current.
// None when the page rolls nothing.
std::optional<int> mostra_pagina(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int pagina);

// A click on icon `icone` (1-based) of the strip shown: the icon's pass becomes current. On a stand
// that does not roll the stand is shown picked and the current pass stays. Other icons: nothing.
std::optional<int> clica_icone(const Projeto& prj, EstadoFaixaGaiolas& estado, int largura, int passe_atual,
                               int icone);

// The stand of icon `icone`, for the stand's pop-up command; none for an icon of no stand.
std::optional<LocalPasse> gaiola_do_icone(const Projeto& prj, const EstadoFaixaGaiolas& estado, int largura,
                                          int icone);

// The pass stepper of the one-pass view counts shown pass numbers, from the first pass number to the
// last pass of the rolling stands; its value is the number of the current pass, held in that range.
// An empty range (no rolling stand) is 0 to 0.
struct ContadorPasses {
  int minimo = 0;
  int maximo = 0;
  int valor = 0;
  bool operator==(const ContadorPasses&) const = default;
};
ContadorPasses contador_passes(const Projeto& prj);

// The row whose shown number is `numero`, when the stepper is set to it: one of the rows 2 to
// ultimo_passe_gaiolas_ativas2 + 1 that the analysis views step through; none outside them.
std::optional<int> passe_do_contador(const Projeto& prj, int numero);

// The pass caption "Passe <n> de <last>" (texts 15 and 466).
std::string legenda_passe(const Projeto& prj, int passe);

// The pictures that carry a one-line caption of the current pass.
enum class FiguraLegenda {
  Trem,       // pic33, over the technical train diagram
  Simulador,  // Picture5
  Contato,    // pic5_angulo
  AjusteLuz,  // pic5_luz
  UmPasse,    // Picture11
};

// The caption of the current pass in a picture: the stand (contact, gap and one-pass pictures),
// the pass number, the drawing number when one is given, the section leaving the pass and the area
// reduction, e.g. "Gaiola M4/ Passe 7/ Canal  D-21/ Dimensões 31,20 x 30,85 mm/ Redução: 18,40%".
// A pass not calculated shows "Passe não calculado" and the calculation's reason in place of the
// section and the reduction. Fills the project's dimension list of the pass.
std::string legenda_dados_passe(Projeto& prj, FiguraLegenda figura, const std::string& numero_desenho);
