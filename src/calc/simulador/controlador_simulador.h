// What each control of the simulator panel does to the project: the arrows, the sliders, the value
// boxes (Enter), the steel choice and the hardening factor, and the online exchange's values.
//
// Each handler writes the current pass's value into the project and then runs the steps of the
// edit cycle in its own order (save, reload keeping the current pass, recalculate, redraw, the
// panel's values again). The steps are given by the caller, so that a test can list them.
//
// Refused, changing nothing: a value box that does not read as a number or is empty (the box
// keeps the refused text, marked, and the reason goes to the status bar); a gap at or below 0;
// a motor speed while the pass's gear ratio is 0 or not a number (no roll speed follows from it),
// or while the mill's roll speeds follow its production (a typed one would be stored unseen);
// every key of the temperature box while it is grey (the project has an initial temperature).
// A number the technical grid would refuse for the same quantity is refused as well (gap above
// 300 mm, temperature at or below 0 or above 2000 °C, a roll diameter outside the stand's limits,
// a negative motor speed), and so is a motor speed above the maximum of the stand's motor; the box
// then keeps the refused text, marked, until the user acts (an arrow or the slider of its row steps
// from the value in force).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "calc/simulador/painel_simulador.h"
#include "model/regras_campos.h"

struct Projeto;

// The steps of the edit cycle. A control's edit reaches the file only by calcula_e_grava, so that
// the file always holds the results of the data it saves: what the screen shows after an edit is
// what a fresh open of the saved file gives.
struct PassosCiclo {
  std::function<void()> grava;      // save the whole project (run by calcula_e_grava only)
  std::function<void()> carrega;    // reload it from its file (the handler keeps the current pass)
  std::function<void()> calcula;    // recalculate the mill
  std::function<void()> redesenha;  // redraw the view of the ticked mode
  std::function<void()> escreve_valores;  // the pass caption and the panel's values once more

  // The mill recalculated, then saved with its results.
  void calcula_e_grava() const;
};

enum class LinhaValor { Luz, Temperatura, Rotacao, Diametro };

// Arrows: `direita` true for the right arrow (a step up). Neither the arrows nor the slider of the
// motor speed change anything while the roll speeds follow the production.
void seta_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha, bool direita, const PassosCiclo& passos);
// A slider moved by the user to `posicao`.
void desliza_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha, int posicao,
                       const PassosCiclo& passos);
// Enter in a value box (the box's text is in the panel). Returns the reason for refusing a number
// outside its limits, for the status bar; nullopt otherwise.
std::optional<std::string> confirma_caixa_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha, const PassosCiclo& passos);

// The steel chosen in the list: its name and, when its row was found, its factor as stored. The
// factor acts at once: the project is recalculated, saved with its results and redrawn.
void escolhe_aco_simulador(Projeto& prj, PainelSimulador& painel, const std::string& nome,
                           const std::optional<std::string>& fator, const PassosCiclo& passos);
// Enter in the factor box: the typed factor is stored, the mill recalculated, saved and redrawn.
// A factor outside the hardening factor's range (above 0, up to 5) is refused: nothing is stored or
// run, the box keeps the refused text, marked, and the reason for the status bar is returned.
std::optional<std::string> confirma_fator_simulador(Projeto& prj, PainelSimulador& painel, const PassosCiclo& passos);

// What the text of a value box (and of the factor box) must be before its row's own limits apply:
// a number, not empty, within the range every window gives its quantity (kGrandezas: the gap, the
// temperature, the motor speed, the hardening factor); a roll diameter within the current pass's
// stand's diameters.
RegraValor regra_caixa_simulador(const Projeto& prj, LinhaValor linha);
// Why Enter would refuse `texto` in the box of `linha` before the row's own limits apply, in the
// words the status bar shows (the roll diameter with its stand's range); nullopt when taken.
std::optional<std::string> recusa_caixa_simulador(const Projeto& prj, LinhaValor linha, const std::string& texto);
RegraValor regra_fator_simulador();
// The text a value box shows for the current pass's value in force (what a refused text gives way to).
std::string caixa_em_vigor(const Projeto& prj, LinhaValor linha);
std::string fator_em_vigor(const Projeto& prj);

// Values of the online exchange: Speed, Gap and Temp as read. Each that reads as a number above 0
// goes into its box and is applied as if typed and confirmed with Enter, in the order gap, motor
// speed, temperature, all to the same pass; a box the user is typing in (`editando_*`) is left
// alone, and so is its quantity on this tick.
struct EditandoCaixas {
  bool luz = false;
  bool rotacao = false;
  bool temperatura = false;
};
void aplica_valores_online_simulador(Projeto& prj, PainelSimulador& painel, const std::string& rotacao,
                                     const std::string& luz, const std::string& temperatura,
                                     const EditandoCaixas& editando, const PassosCiclo& passos);
