// The rolling calculation of the whole mill: the initial section, the weight after losses, the
// count of calculable passes and, pass by pass in rolling order, the groove filling, spread,
// speeds, loads and temperature, stored in the 81 result slots of each pass.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/erro_calculo.h"
#include "calc/indice_passes.h"
#include "model/chaves_passe.h"
#include "model/projeto.h"

// Switches of the program that change what a calculation does; the caller fills them from its state.
struct OpcoesCalculo {
  // The speed-mode window is open: every given roll speed is scaled by the speed factor (general
  // data field 35), again on each recalculation.
  bool modo_velocidade = false;
};

// Recalculates the whole mill. Never throws: a pass that fails is marked not calculated.
void calcula_laminador(Projeto& prj, const OpcoesCalculo& opcoes = {}) noexcept;

// Calculates pass p (2..50) from the row of pass p-1 and stores its row. Never throws: on a failure
// or an early stop the row is not stored and the pass is marked not calculated.
void calcula_passe(Projeto& prj, int p, const OpcoesCalculo& opcoes = {}) noexcept;

// The roll speed (rpm) that the motor of the pass's stand imposes (an AC motor without inverter),
// or 0 when the motor does not fix it.
double motor_do_passe(const Projeto& prj, int p);
// The same for pass p held by stand `gaiola` of train `trem`.
double motor_do_passe(const Projeto& prj, int p, int trem, int gaiola);

// Copies the working values into the result row `passe` (0..50); slots 0, 32, 66 and 72..80 are
// left as they are, slot 64 gets 0.
void grava_resultado_passe(Projeto& prj, int passe);
// Zeroes slots 0..70 of row `passe` and the exit area (slot 3) of rows `passe`..30.
void limpa_resultados(Projeto& prj, int passe);

// Row 1 from the initial section (square, round or rectangle). True when the section was
// calculated and row 1 stored; otherwise row 1 is cleared and its status is false.
bool calcula_secao_inicial(Projeto& prj);
// Billet weight after scale and crop losses (general-data field 24) and the bar length of the
// initial section (slot 23 of row 1).
void calcula_peso_apos_perdas(Projeto& prj);
// 1 plus the number of passes from pass 2 on that carry a groove type and every dimension it
// needs; clears the results from the first pass that lacks one.
int conta_passes_calculaveis(Projeto& prj);

// Why pass p (2..50) is not calculated, as the technical grid's heading says it: "Passe não
// calculado: " and the value that is missing or out of range and where it is, as the last
// calculation recorded it (on a pass after the one that stopped the calculation, "... no passe N").
// "" for a calculated pass and for a pass the calculation gave no reason for.
std::string motivo_passe_nao_calculado(const Projeto& prj, int p);

// The reading of a value the calculation needs, as a reason names it: "<rótulo> vazio" (or "vazia"),
// "<rótulo> não numérico" or "<rótulo> <valor>", followed by " (<onde>)" when `onde` is not empty.
std::string motivo_valor(const std::string& rotulo, const std::string& texto, const std::string& onde);
// Where the user finds a value of the stand that holds pass p: "gaiola <nome>".
std::string onde_gaiola(const Projeto& prj, int p);
// The first groove value of pass p that the grid lists and that is neither empty nor a number, as a
// reason names it; nothing when there is none.
std::optional<std::string> coluna_nao_numerica(Projeto& prj, int p);
// The grid's label of groove column c of pass p ("coluna c do canal" for a column its type has no
// row for). Builds the type's list of rows: for the words of a reason, not for a decision.
std::string rotulo_do_canal(Projeto& prj, int p, int c);
// The groove of pass p as a reason names it, with its article, the dimensions its type needs and
// its gap as typed: "no redondo de diâmetro 381,8 com luz 10".
std::string canal_do_passe(Projeto& prj, int p);
// Whether pass p has a groove type that the count of calculable passes passes over (it has no
// filling of its own, such as "Oval de Raio Duplo"), and the reason a pass of that type gives.
bool tipo_passado_adiante(const Projeto& prj, int p);
std::string motivo_tipo_passado_adiante(const Projeto& prj, int p);
// A general-data field (1..35) as a reason names it, with its page of the project data editor.
std::string motivo_campo_geral(const Projeto& prj, int campo);

// Hot density (kg per mm² of section per metre) by the pass number shown to the user.
double densidade_quente(int numero_passe);

// The rolling loads of pass p from the working values: resistance to deformation, force, torques
// and powers. `area_contato` is the contact area, `veios` the strand count.
void calcula_cargas(Projeto& prj, int p, double area_contato, double veios, double um_mais_fator_ekelund);

// Temperature loss of one 0.1 s radiation step per unit of ((θ + 273)/100)⁴ − 74 of a bar with
// this perimeter (mm) and mass per metre.
double fator_radiacao(double perimetro, double massa_metro);
// One radiation step of 0.1 s applied to the bar temperature `theta`.
double passo_radiacao(double theta, double perimetro, double massa_metro);
// Number of 0.1 s radiation steps in a duration: 10 × seconds, rounded half to even; raises beyond
// the 16-bit range.
int passos_radiacao(double segundos);
// The temperature drop, in whole degrees rounded half up, of a bar typed at `t_barra` that leaves
// the pass at `theta`, radiates `passos_1` steps and, with a water box, loses `perda` and radiates
// `passos_2` steps more. `fator` is the loss of a step per unit of ((θ + 273)/100)⁴ − 74; without
// it nothing radiates. Raises when a temperature is not finite.
double queda_por_radiacao(double t_barra, double theta, std::optional<double> fator, int passos_1, bool caixa,
                          double perda, int passos_2);
// The temperature drop of pass p to the next pass and the next pass's bar temperature.
void calcula_temperatura(Projeto& prj, int p, double peso, double veios, double massa_metro, double area_contato);
// The same for pass p held by stand `gaiola` of train `trem`, with the mill layout looked up
// beforehand (the pass-key rows and their positions).
void calcula_temperatura(Projeto& prj, int p, int trem, int gaiola, const IndicePasses& indice, double peso,
                         double veios, double massa_metro, double area_contato);
