// The speed mode: a new rolling speed for the finishing pass (the last pass analysed) becomes a
// speed factor, new speed / present exit speed, by which the calculation scales the roll speeds of
// the rpm-driven passes; and what the window shows of it: the finishing pass's values, the power
// and motor-speed charts over the rolled passes and the alarm board.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/gravacao.h"
#include "model/projeto.h"
#include "platform/chart.h"

struct Projeto;

// The motor speed of pass `passe` of stand `gaiola` of train `trem`, rpm: roll speed × gear ratio to
// two decimals; 0 for a stand driven by an AC motor without inverter with a maximum speed, for a
// stand without a motor and without a gear ratio, and when the speed or ratio is not a number.
double retorna_rpm(const Projeto& prj, int trem, int gaiola, int passe);

// The finishing pass: row passes_analisados (clamped to the table).
int passe_acabador(const Projeto& prj);

// What a speed step did.
enum class PassoVelocidade {
  Nenhum,         // no positive exit speed, or a speed that is not a number: nothing changed
  SoModo,         // a continuous production was given: it is now "0" and the factor stored, no calculation
  Recalculado,    // the factor stored and the mill recalculated with the speed mode on
};
// One speed step to the new speed `nova` (m/s). The calculation runs with the speed mode on.
PassoVelocidade passo_velocidade(Projeto& prj, std::optional<double> nova);

// The finishing pass's values as the window shows them.
struct ValoresAcabador {
  std::string producao;         // "##.00"
  std::string velocidade;       // "##.00"
  std::string gap;              // the gap between billets as it reads
  std::string producao_com_gap; // "0.0"
};
// At opening: a gap of 0 or not a number gives a production with gap of 0.
ValoresAcabador valores_abertura(const Projeto& prj);
// After a step: a gap of 0 gives the production itself; an empty gap is then stored as "0".
ValoresAcabador valores_nova_velocidade(Projeto& prj);

// The project as the window found it, so that "Cancelar" puts back exactly what the window changed:
// every value the file holds, every result, which passes are calculated and why not, and the
// working values of the calculation. Nothing is recalculated: the project is again the one the
// screen showed before the window opened.
struct EstadoVelocidade {
  std::shared_ptr<const RetratoProjeto> dados;
  std::array<ResultadoPasse, kMaxPasses + 1> resultados{};
  std::array<bool, 101> situacao{};
  std::array<std::string, kMaxPasses + 1> motivos;
  PasseEmCalculo passe_em_calculo;
  ListaDimensoes dimensoes_canal, dados_canal;
};
EstadoVelocidade guarda_estado_velocidade(const Projeto& prj);
void restaura_estado_velocidade(Projeto& prj, const EstadoVelocidade& e);

// The two charts of the window over the rolled passes.
platform::ChartDescription grafico_potencia_velocidade(const Projeto& prj);  // potencia_motor
platform::ChartDescription grafico_rotacao_velocidade(const Projeto& prj);   // Rotacao_Motor

// One position of the alarm board: a rolled pass judged against the motor of its stand.
enum class Alarme { SemValor, Dentro, Acima };
struct PosicaoQuadro {
  std::string gaiola;
  Alarme rpm = Alarme::SemValor, kw = Alarme::SemValor, nm = Alarme::SemValor;
};
std::vector<PosicaoQuadro> quadro_alarmes(const Projeto& prj);
