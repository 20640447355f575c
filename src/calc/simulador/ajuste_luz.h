// The gap-adjustment mode as data: the gap slider in whole millimetres, the gap box, the gap
// without mill spring and the fill limit of the grid, and what each control does to the project.
//
// Every change of the gap is written into the current pass and followed by the edit cycle (the
// arrows also reload the project from its file, keeping the current pass); the grid is filled
// last. A gap outside the range every window gives it (above 0, up to 300 mm) changes nothing.
#pragma once

#include <functional>
#include <string>

#include "calc/simulador/controlador_simulador.h"
#include "calc/simulador/painel_simulador.h"

struct Projeto;

struct PainelAjusteLuz {
  PainelAjusteLuz() { slider_luz = {1, 50, 1}; }

  // 1 mm a position; its lowest end the least gap it writes (1 mm), as the simulator's gap slider.
  Deslizante slider_luz;
  std::string txt_luz;     // the gap as text
  std::string luz_sem_cedagem;  // the gap without mill spring (Label15)
  int udluz = 95;          // the fill limit in percent (1..100)
};

constexpr int kLimiteLuzPadrao = 95;

// Steps of the gap mode's cycle: the edit cycle's and the grid's fill.
struct PassosAjusteLuz {
  PassosCiclo ciclo;
  std::function<void()> preenche_grade;
};

// The limit of pass p: its largura_maxima_barra_canal rounded when above 0, else 95 (written into
// the pass as "95").
int limite_do_passe(Projeto& prj, int p);

// Entering the mode and stepping to another pass: slider, box and gap without spring from the
// current pass, the limit from the pass.
void entra_ajuste_luz(Projeto& prj, PainelAjusteLuz& painel);
// The values of the current pass after a step (the limit follows with the grid's fill).
void mostra_passe_ajuste_luz(const Projeto& prj, PainelAjusteLuz& painel);

// The slider released at its position.
void solta_slider_luz(Projeto& prj, PainelAjusteLuz& painel, const PassosAjusteLuz& passos);
// The right (`direita`) or left arrow: the box's number ± 0.1 mm.
void seta_ajuste_luz(Projeto& prj, PainelAjusteLuz& painel, bool direita, const PassosAjusteLuz& passos);
// Enter in the gap box.
void confirma_txt_luz(Projeto& prj, PainelAjusteLuz& painel, const PassosAjusteLuz& passos);
// The limit changed to `valor`: stored in the current pass, calculated and saved as every edit is; the
// grid is filled again.
void muda_limite_luz(Projeto& prj, PainelAjusteLuz& painel, int valor, const PassosAjusteLuz& passos);
