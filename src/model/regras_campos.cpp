#include "model/regras_campos.h"

#include <cfloat>
#include <cmath>

#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

// The calculation holds its values in single precision: nothing larger can be stored.
constexpr double kMaxFloat = FLT_MAX;
constexpr double kMaxTemperatura = 2000;  // °C, above any hot rolling
constexpr double kMaxPorCento = 100;      // a loss cannot exceed the whole
constexpr double kMaxVeios = 10;          // strands of one stand
constexpr double kMaxNumeroPasse = 999;

constexpr TipoCampo I = TipoCampo::inteiro;
constexpr TipoCampo R = TipoCampo::real;

// Lengths and diameters must exceed 0; distances, radii, times and losses may be 0.
// clang-format off
constexpr RegraCampo kRegras[] = {
    // Mill, train, motor and block lists: counts of records.
    {TipoNo::laminador,    504, I, 0, true, kMaxTrens, false},
    {TipoNo::trem,         524, I, 1, true, kMaxGaiolas, false},
    {TipoNo::gmotores,     539, I, 1, true, kMaxMotores, false},
    {TipoNo::blocos,       983, I, 1, true, kMaxBlocos, false},
    {TipoNo::bloco,        986, I, 0, true, kMaxGaiolas, true},
    // Raw material.
    {TipoNo::materiaprima, 243, R, 0, false, kMaxFloat, true},   // side
    {TipoNo::materiaprima, 416, R, 0, false, kMaxFloat, true},   // diameter
    {TipoNo::materiaprima, 246, R, 0, false, kMaxFloat, true},   // width
    {TipoNo::materiaprima, 247, R, 0, false, kMaxFloat, true},   // height
    {TipoNo::materiaprima, 407, R, 0, true, kMaxFloat, true},    // corner radius
    {TipoNo::materiaprima, 552, R, 0, false, kMaxFloat, true},   // length, m
    {TipoNo::materiaprima, 553, R, 0, true, kMaxFloat, true},    // furnace, t/h
    // Initial section.
    {TipoNo::secaoinicial, 243, R, 0, false, kMaxFloat, false},
    {TipoNo::secaoinicial, 416, R, 0, false, kMaxFloat, false},
    {TipoNo::secaoinicial, 246, R, 0, false, kMaxFloat, false},
    {TipoNo::secaoinicial, 247, R, 0, false, kMaxFloat, false},
    {TipoNo::secaoinicial, 465, R, 0, true, kMaxFloat, false},
    // Process.
    {TipoNo::processo,     319, R, 0, false, kMaxFloat, true},   // hardening factor
    {TipoNo::processo,      80, R, 0, true, kMaxTemperatura, true},
    {TipoNo::processo,      81, R, 0, false, kMaxFloat, true},   // weight, kg
    {TipoNo::processo,     818, R, 0, true, kMaxFloat, true},    // production, t/h (0: none)
    {TipoNo::processo,     816, R, 0, true, kMaxFloat, true},    // gap between billets, s
    {TipoNo::processo,     516, I, 0, true, kMaxNumeroPasse, true},
    {TipoNo::processo,     517, I, 0, true, kMaxPasses, true},
    {TipoNo::processo,     890, R, 0, true, kMaxFloat, true},    // tension between passes, %
    {TipoNo::processo,     891, R, 0, true, kMaxFloat, true},    // loop between passes, %
    // Losses.
    {TipoNo::perdas,        74, R, 0, true, kMaxPorCento, false},
    {TipoNo::perdas,       519, R, 0, true, kMaxPorCento, false},
    {TipoNo::perdas,       520, I, 0, true, 4, false},
    {TipoNo::perdas,       521, I, 0, true, kMaxNumeroPasse, true},
    {TipoNo::perdas,       522, R, 0, true, kMaxPorCento, true},
    // Motor.
    {TipoNo::motor,        541, R, 0, false, kMaxFloat, true},   // power, kW
    {TipoNo::motor,        543, R, 0, false, kMaxFloat, true},   // base speed, rpm
    {TipoNo::motor,        545, R, 0, false, kMaxFloat, true},   // maximum speed, rpm
    {TipoNo::motor,        546, R, 0, false, kMaxFloat, true},   // power at maximum speed, kW
    {TipoNo::motor,        547, R, 0, false, kMaxFloat, true},   // voltage
    {TipoNo::motor,        887, R, 0, true, kMaxFloat, true},    // regulation factor, %
    // Stand.
    {TipoNo::gaiola,       821, R, 0, true, kMaxFloat, true},    // mill spring, mm
    {TipoNo::gaiola,       322, I, 1, true, kMaxVeios, false},   // strands
    {TipoNo::gaiola,       525, R, 0, false, kMaxFloat, true},   // roll diameters and barrel length
    {TipoNo::gaiola,       526, R, 0, false, kMaxFloat, true},
    {TipoNo::gaiola,       527, R, 0, false, kMaxFloat, true},
    {TipoNo::gaiola,       528, R, 0, false, kMaxFloat, true},
    {TipoNo::gaiola,       529, R, 0, true, kMaxFloat, true},    // idle torque, kNm
    {TipoNo::gaiola,       339, R, 0, false, kMaxFloat, true},   // gear ratio
    {TipoNo::gaiola,       312, R, 0, true, kMaxFloat, true},    // torque factor, %
    {TipoNo::gaiola,       531, R, 0, true, kMaxFloat, true},    // distance to the next pass, m
    {TipoNo::gaiola,        84, I, 1, true, kMaxPasses - 1, false},
    {TipoNo::gaiola,       992, R, 0, true, kMaxFloat, true},    // distance to the water box, m
    {TipoNo::gaiola,       993, R, 0, false, kMaxFloat, true},   // water box length, m
    {TipoNo::gaiola,       994, R, 0, true, kMaxTemperatura, true},  // temperature loss in the box, °C
};
// clang-format on

// A bound as the message shows it, with the comma as decimal separator.
std::string limite(double v) { return platform::plain_number(v, ','); }

}  // namespace

const RegraCampo* regra_do_campo(const Projeto& prj, TipoNo pagina, const std::string& legenda) {
  for (const RegraCampo& r : kRegras)
    if (r.pagina == pagina && legenda == tx(prj, r.legenda)) return &r;
  return nullptr;
}

std::optional<std::string> recusa_do_valor(const Projeto& prj, const RegraValor& regra, const std::string& texto) {
  if (sem_brancos(texto).empty()) {
    if (regra.vazio) return std::nullopt;
  } else if (const auto v = numero(prj, texto); v && std::isfinite(*v)) {
    const bool acima_do_minimo = regra.minimo_incluso ? *v >= regra.minimo : *v > regra.minimo;
    const bool inteiro = regra.tipo == TipoCampo::real || *v == std::floor(*v);
    if (acima_do_minimo && *v <= regra.maximo && inteiro) return std::nullopt;
  }
  if (regra.tipo == TipoCampo::inteiro)
    return mensagem_contagem(prj, static_cast<int>(regra.minimo), static_cast<int>(regra.maximo));
  std::string faixa;
  if (regra.maximo < kMaxFloat)
    faixa = (regra.minimo_incluso ? "de " : "maior que ") + limite(regra.minimo) +
            (regra.minimo_incluso ? " a " : " e até ") + limite(regra.maximo);
  else faixa = (regra.minimo_incluso ? "maior ou igual a " : "maior que ") + limite(regra.minimo);
  return tx(prj, 405) + ": informe um número " + faixa;
}

std::optional<double> valor_aceito(const Projeto& prj, const RegraValor& regra, const std::string& texto) {
  if (recusa_do_valor(prj, regra, texto) || sem_brancos(texto).empty()) return std::nullopt;
  return numero(prj, texto);
}

std::optional<std::string> recusa_do_campo(const Projeto& prj, const RegraCampo& regra, const std::string& texto) {
  return recusa_do_valor(prj, regra_valor(regra), texto);
}
