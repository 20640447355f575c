// The simulator's value panel as data: the four rows (gap, temperature, motor speed, roll diameter)
// with their slider and value box, the steel row and the gap without mill spring, and the rules
// that fill it from the current pass and set the sliders' ranges from the current stand.
//
// The widgets only show this state; every decision is here so that it can be tested without a
// screen. Slider ranges only ever widen to show the value of the project: a range rule never moves
// a slider away from the value it stands for.
#pragma once

#include <optional>
#include <string>

struct Projeto;

// A slider: its range, its position and whether it takes input. A position set outside the range
// stands at the nearer end. The ends set by the program are its own range; a value outside them
// widens the range only while that value is shown.
struct Deslizante {
  int minimo = 0;
  int maximo = 10;
  int posicao = 0;
  bool habilitado = true;
  int minimo_proprio = 0;
  int maximo_proprio = 10;

  Deslizante() = default;
  Deslizante(int min, int max, int pos) : minimo(min), maximo(max), posicao(pos), minimo_proprio(min), maximo_proprio(max) {}

  void define_posicao(int p);
  // A new end of the own range; the position is held inside the range.
  void define_minimo(int m);
  void define_maximo(int m);
  // The own range, widened where needed so that `valor` lies inside it.
  void mostra(int valor);
};

struct LinhaSimulador {
  Deslizante deslizante;
  std::string caixa;          // the value box's text
  bool caixa_habilitada = true;
  bool caixa_cinza = false;   // read-only grey (&H00C8D0D8&) instead of white
  bool setas_habilitadas = true;
  bool recusada = false;      // the box holds a text Enter refused: shown as typed, marked
  // The row has no value for this pass (the temperature of a row no bar reached): the slider stands
  // at its lowest end and neither it nor its arrows take input, whatever `habilitado` says.
  bool sem_valor = false;
};

struct PainelSimulador {
  PainelSimulador();

  LinhaSimulador luz;          // sl1, 0.2 mm a position
  LinhaSimulador temperatura;  // sl2, 1 °C
  LinhaSimulador rotacao;      // slider_rotacao, 1 motor rpm
  LinhaSimulador diametro;     // slider_diametro, 1 mm
  std::string aco;             // the steel combo's text
  bool aco_habilitado = true;
  std::string fator;           // txt_fator_simulador
  bool fator_habilitado = true;
  bool fator_recusado = false;  // the factor box holds a text Enter refused
  // What a control did that the user is to be told, for the status bar (a diameter given to one
  // pass turning the roll-diameter basis into "outro diâmetro"); the window takes it once shown.
  std::string aviso;
  std::string luz_sem_cedagem;  // Label14
  std::string dica_luz;         // sl1's text while dragged
  // True while the panel is being filled from the project: the sliders' handlers skip their redraw.
  bool preenchendo = false;
};

// Colours of the value boxes.
constexpr int kCorCaixaCinza = 13160664;  // &H00C8D0D8&
constexpr int kCorCaixaBranca = 16777215;
constexpr int kCorLuzSemCedagem = 0x800000;  // Label14's dark blue

// A whole number as the program rounds one (halves to the even neighbour), held in the int range.
int inteiro(double v);
// The gap minus the mill spring of pass p, "##.0"; "-" when either does not read as a number.
std::string luz_sem_cedagem(const Projeto& prj, int p);
// The motor speed of pass p: roll speed (slot 29) × gear ratio (e15).
double rotacao_motor(const Projeto& prj, int p);

// The motor speed the panel shows for pass p: the calculated one, or, for a pass the calculation
// left without a roll speed, the one given for it (roll speed × gear ratio).
double rotacao_mostrada(const Projeto& prj, int p);
// The temperature the panel shows for pass p: the project's initial temperature on the first
// rolling pass when it has one, else the pass's bar temperature.
int temperatura_mostrada(const Projeto& prj, int p);
// Whether pass p has a temperature to show: the project's initial temperature on the first rolling
// pass, or an entry temperature of the last calculation (temperatura_entrada_atual).
bool tem_temperatura(const Projeto& prj, int p);

// The maximum speed of the motor that drives the stand of pass p; nullopt when the stand has no
// motor the project knows or the motor's maximum is not a number above 0.
std::optional<double> rotacao_maxima_motor(const Projeto& prj, int p);

// First values of the panel when the simulator is entered (the refresh writes them again).
void valores_entrada_simulador(const Projeto& prj, PainelSimulador& painel);

// The current pass's values into the sliders and boxes (after the pass caption of the picture):
// temperature (the project's initial temperature on the first rolling pass when it has one, the
// box grey whenever it has one), gap, roll diameter, motor speed while its slider takes input,
// the gap without mill spring, the factor. Each slider's range widens to show its value.
void escreve_valores_simulador(const Projeto& prj, PainelSimulador& painel);

// Ranges of the sliders and state of the motor-speed row for stand `gaiola` (number in its train)
// of train `trem`: gap up to the room the groove leaves, temperature 700 to 1300, roll diameter
// from the stand's limits, motor speed from its motor.
void conf_min_max_slider(const Projeto& prj, PainelSimulador& painel, int trem, int gaiola);

// A stand that does not roll: rows emptied and disabled ("-" for the gap without spring); the
// arrows stay enabled. Rolling again: the rows take input once more (the motor-speed slider waits
// for the ranges).
void desabilita_controles_simulador(PainelSimulador& painel);
void habilita_controles_simulador(PainelSimulador& painel);
