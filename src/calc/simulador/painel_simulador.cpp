/*
 * Turns the project's current pass into what the simulator panel shows: slider ranges and
 * positions, box texts, and which rows are grey or enabled. The project is read as const
 * throughout; the panel is what changes. A slider keeps its own limits apart from the range in
 * force, so a value outside those limits can widen the range while it is shown.
 * conf_min_max_slider sets the limits from the stand and its motor, and the value writers position
 * the sliders within them. The enabled state of the motor speed slider is shared:
 * conf_min_max_slider decides it, and escreve_valores_simulador leaves that row's slider and box
 * text alone while it is off.
 */
#include "calc/simulador/painel_simulador.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/grandezas.h"
#include "model/resultado_calculado.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// Text that does not read as a number counts as 0 here. Code that must tell a missing value from a
// zero calls numero_de itself, as luz_sem_cedagem does.
double numero(const Projeto& prj, const std::string& texto) {
  return numero_de(texto, prj.deslocamento_idioma).value_or(0);
}

// Strips spaces and tabs from both ends; text made of nothing else becomes empty, which the
// callers take as no value.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Slider

void Deslizante::define_posicao(int p) { posicao = std::clamp(p, minimo, std::max(minimo, maximo)); }

// Sets the slider's own minimum and the one in force, dropping any widening mostra did at the low
// end. A maximum below the new minimum is pulled up to it, so the range never inverts, and the
// position is clamped again.
void Deslizante::define_minimo(int m) {
  minimo = minimo_proprio = m;
  if (maximo_proprio < m) maximo_proprio = m;
  if (maximo < minimo) maximo = minimo;
  define_posicao(posicao);
}

// The mirror of define_minimo: with limits 400 to 600, a new maximum of 300 also lowers the
// minimum to 300. A caller that sets both ends must therefore set the minimum again afterwards if
// it wants a lower one.
void Deslizante::define_maximo(int m) {
  maximo = maximo_proprio = m;
  if (minimo_proprio > m) minimo_proprio = m;
  if (minimo > maximo) minimo = maximo;
  define_posicao(posicao);
}

// Restarts from the slider's own limits and widens them just enough for the value: with 1 to 50,
// showing 60 gives 1 to 60, and showing 30 next gives 1 to 50 again. The position is not touched,
// so define_posicao must follow.
void Deslizante::mostra(int valor) {
  minimo = std::min(minimo_proprio, valor);
  maximo = std::max(maximo_proprio, valor);
}

// The gap slider counts fifths of the gap, so 1 to 50 stands for gaps of 0.2 to 10; the other
// three rows use the quantity itself.
PainelSimulador::PainelSimulador() {
  luz.deslizante = {1, 50, 1};
  temperatura.deslizante = {600, 1250, 600};
  rotacao.deslizante = {0, 3000, 0};
  diametro.deslizante = {100, 1000, 100};
}

// ---------------------------------------------------------------------------------------------
// Values of the current pass

int inteiro(double v) {
  // NaN and infinity become 0 before rounding, as they have no integer to round to.
  if (!std::isfinite(v)) return 0;
  return platform::saturated_integer<int>(platform::round_half_even(v));
}

// Gap minus mill spring with one decimal: a gap of 5 and a spring of 1.2 show 3.8. A gap that does
// not read as a number shows a dash.
std::string luz_sem_cedagem(const Projeto& prj, int p) {
  const auto luz = numero_de(prj.dados_passe[p][col_passe::luz], prj.deslocamento_idioma);
  const auto cedagem = numero_de(prj.dados_equip[p][col_equip::cedagem], prj.deslocamento_idioma);
  // An empty mill spring is no spring; anything else that is not a number leaves nothing to show.
  const bool sem_cedagem = trim(prj.dados_equip[p][col_equip::cedagem]).empty();
  if (!luz || (!cedagem && !sem_cedagem)) return "-";
  return platform::format_mask(*luz - cedagem.value_or(0), "##.0");
}

namespace {

// A result of pass row p, 0 for a pass not calculated.
double resultado(const Projeto& prj, int p, int s) {
  const ResultadoPasse* r = resultado_calculado(prj, p);
  return r ? (*r)[static_cast<std::size_t>(s)] : 0;
}

}  // namespace

// Gear ratio times the calculated roll speed: a ratio of 4 and rolls at 120 give 480. A pass not
// calculated counts as a roll speed of 0.
double rotacao_motor(const Projeto& prj, int p) {
  return numero(prj, prj.dados_equip[p][col_equip::relacao_transmissao]) * resultado(prj, p, slot::rotacao_cilindro);
}

double rotacao_mostrada(const Projeto& prj, int p) {
  const double rpm = rotacao_motor(prj, p);
  // NaN fails the first test and infinity the second, so both go on to the given speed, as zero
  // and negative results do.
  if (rpm > 0 && std::isfinite(rpm)) return rpm;
  // A pass the calculation left without a roll speed still shows the speed given for it.
  return numero(prj, prj.dados_equip[p][col_equip::relacao_transmissao]) *
         numero(prj, prj.dados_equip[p][col_equip::rotacao_passe]);
}

// The project's initial temperature replaces the bar temperature in row 2 alone; the other rows
// show the one stored for them.
int temperatura_mostrada(const Projeto& prj, int p) {
  const std::string& inicial = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
  if (!inicial.empty() && p == 2) return inteiro(numero(prj, trim(inicial)));
  return inteiro(numero(prj, prj.dados_equip[p][col_equip::temperatura_barra]));
}

// Row 2 has a temperature as soon as the project gives an initial one, even before any
// calculation; otherwise temperatura_entrada_atual decides.
bool tem_temperatura(const Projeto& prj, int p) {
  const std::string& inicial = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
  return (!inicial.empty() && p == 2) || temperatura_entrada_atual(prj, p);
}

namespace {

// The temperature row of a row no bar reached shows no temperature: its slider stands at its lowest
// end and, with its arrows, takes no input, for any value it gave would be one the row does not have.
// A row with a temperature takes input again.
void mostra_se_tem_temperatura(const Projeto& prj, LinhaSimulador& linha, int p) {
  const bool tem = tem_temperatura(prj, p);
  linha.sem_valor = !tem;
  if (tem) return;
  // Showing the slider's own minimum also undoes a widening left by an earlier value. This has to
  // run after the temperature was positioned, or that positioning would move the slider off its
  // low end.
  linha.deslizante.mostra(linha.deslizante.minimo_proprio);
  linha.deslizante.define_posicao(linha.deslizante.minimo_proprio);
}

}  // namespace

// Follows the chain from pass to train, stand, motor name and motor record, checking each index
// before it is used. A break anywhere in it gives nullopt, meaning that no maximum is known, not
// that the maximum is zero.
std::optional<double> rotacao_maxima_motor(const Projeto& prj, int p) {
  if (p < 1 || p > kMaxPasses) return std::nullopt;
  const int d = prj.deslocamento_idioma;
  const int t = DevolveTremAtual(prj, p);
  const int g = DevolveGaiolaAtual(prj, p, t);
  if (t < 1 || t > kMaxTrens || g < 1 || g > kMaxGaiolas) return std::nullopt;
  const std::string motor = trim(texto_do_valor(prj.trens_laminador[t].gaiolas.motor_de_acionamento[g], d));
  if (motor.empty()) return std::nullopt;
  const int k = indice_motor(prj, motor);
  if (k <= 0 || k > kMaxMotores) return std::nullopt;
  const auto maximo = numero_de(prj.motores_laminador[k].rotacao_maxima, d);
  // Written as a negation so that NaN is turned away along with zero and negative speeds.
  if (!maximo || !(*maximo > 0)) return std::nullopt;
  return maximo;
}

namespace {

// A current pass outside the table is read as its nearest end, so the functions below can index
// the pass rows with it directly.
int passe_valido(const Projeto& prj) { return std::clamp<int>(prj.passe_atual, 1, kMaxPasses); }

}  // namespace

// Fills the gap, temperature and diameter rows, the steel and the factor, and drops the refusal
// marks. The motor speed's slider and box text stay as they are; escreve_valores_simulador and
// conf_min_max_slider write those.
void valores_entrada_simulador(const Projeto& prj, PainelSimulador& painel) {
  const int p = passe_valido(prj);
  const int d = prj.deslocamento_idioma;
  const std::string& inicial = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
  const double luz = numero(prj, prj.dados_passe[p][col_passe::luz]);
  const double diametro = numero(prj, prj.dados_equip[p][col_equip::diametro_cilindros]);
  const int temperatura = !trim(inicial).empty() ? inteiro(numero(prj, trim(inicial)))
                                                 : inteiro(numero(prj, prj.dados_equip[p][col_equip::temperatura_barra]));
  // The flag is up just while the sliders are being moved. A return added before it is lowered
  // would leave the panel marked as being filled.
  painel.preenchendo = true;
  // The range is widened before the position is set; the other way round, 1300 on a 600 to 1250
  // slider would be clamped to 1250.
  painel.temperatura.deslizante.mostra(temperatura);
  painel.temperatura.deslizante.define_posicao(temperatura);
  // Five slider steps to one unit of gap: 3.4 stands at position 17, and a step is 0.2.
  painel.luz.deslizante.mostra(inteiro(luz * 5));
  painel.luz.deslizante.define_posicao(inteiro(luz * 5));
  painel.diametro.deslizante.mostra(inteiro(diametro));
  painel.diametro.deslizante.define_posicao(inteiro(diametro));
  painel.preenchendo = false;
  painel.luz.caixa = platform::format_mask(luz, "###.0");
  painel.temperatura.caixa = platform::format_mask(inicial, "####");
  painel.fator = texto_convertido(prj.dados_gerais[campo_geral::fator_endurecimento], d);
  painel.diametro.caixa = platform::format_mask(diametro, "####");
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
  painel.aco = texto_do_valor(prj.aco_laminado_projeto, d);
  for (LinhaSimulador* l : {&painel.luz, &painel.temperatura, &painel.rotacao, &painel.diametro}) l->recusada = false;
  painel.fator_recusado = false;
}

// Writes the values in force again, replacing whatever the boxes held, refused text included. It
// reads the calculation's results, so it has to run after the recalculation to show the new speed
// and temperature.
void escreve_valores_simulador(const Projeto& prj, PainelSimulador& painel) {
  const int p = passe_valido(prj);
  const int d = prj.deslocamento_idioma;
  const std::string& inicial = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
  const Celula& temperatura_barra = prj.dados_equip[p][col_equip::temperatura_barra];
  const Celula& luz = prj.dados_passe[p][col_passe::luz];
  const Celula& diametro = prj.dados_equip[p][col_equip::diametro_cilindros];

  painel.preenchendo = true;
  auto posiciona = [](Deslizante& s, int v) {
    s.mostra(v);
    s.define_posicao(v);
  };
  if (!inicial.empty() && p == 2) {
    posiciona(painel.temperatura.deslizante, inteiro(numero(prj, trim(inicial))));
    painel.temperatura.caixa = platform::format_mask(texto_convertido(inicial, d), "####");
  } else if (temperatura_entrada_atual(prj, p)) {
    posiciona(painel.temperatura.deslizante, inteiro(numero(prj, temperatura_barra)));
    painel.temperatura.caixa = platform::format_mask(texto_convertido(temperatura_barra, d), "####");
  } else {
    // No bar reached the row: the temperature it holds is of an earlier calculation, no figure.
    painel.temperatura.caixa.clear();
  }
  mostra_se_tem_temperatura(prj, painel.temperatura, p);
  // The box is grey on all passes once the project has an initial temperature, although the value
  // itself is used in row 2 alone.
  painel.temperatura.caixa_cinza = !inicial.empty();
  // An empty cell leaves the slider where it stood, since there is no value to place; the box
  // further down does become empty.
  if (!luz.empty()) posiciona(painel.luz.deslizante, inteiro(numero(prj, luz) * 5));
  if (!diametro.empty()) posiciona(painel.diametro.deslizante, inteiro(numero(prj, diametro)));
  // The slider is off for a motor that runs at one speed. Skipping the row then keeps the motor's
  // own speed in the slider and box.
  if (painel.rotacao.deslizante.habilitado) {
    const double rpm = rotacao_mostrada(prj, p);
    posiciona(painel.rotacao.deslizante, inteiro(rpm));
    painel.rotacao.caixa = platform::format_mask(rpm, "#####");
  }
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
  painel.preenchendo = false;

  painel.luz.caixa = texto_convertido(luz, d);
  painel.fator = texto_convertido(prj.dados_gerais[campo_geral::fator_endurecimento], d);
  painel.diametro.caixa = texto_convertido(diametro, d);
  // The boxes hold the values in force once more.
  for (LinhaSimulador* l : {&painel.luz, &painel.temperatura, &painel.rotacao, &painel.diametro}) l->recusada = false;
  painel.fator_recusado = false;
}

// ---------------------------------------------------------------------------------------------
// Ranges

void conf_min_max_slider(const Projeto& prj, PainelSimulador& painel, int trem, int gaiola) {
  const int p = passe_valido(prj);
  const int d = prj.deslocamento_idioma;

  // 1. Gap: up to the design gap plus the room the previous groove leaves above the exit height.
  const double m = numero(prj, prj.dados_passe[p][col_passe::luz_de_projeto]) +
                   resultado(prj, p - 1 >= 0 ? p - 1 : 0, slot::largura_canal_teorico) -
                   resultado(prj, p, slot::altura_saida);
  // With a design gap of 5, a previous groove of 60 and an exit height of 50, the room is 15 and
  // the slider ends at 75. When no room is left, the earlier maximum stays.
  if (m > 0) painel.luz.deslizante.define_maximo(inteiro(5 * m));

  // 2. Temperature: its range, wherever it is typed.
  painel.temperatura.deslizante.define_minimo(inteiro(faixa_da_grandeza(Grandeza::temperatura).minimo));
  painel.temperatura.deslizante.define_maximo(inteiro(faixa_da_grandeza(Grandeza::temperatura).maximo));

  // 3. Motor speed.
  Deslizante& rpm = painel.rotacao.deslizante;
  // The row starts enabled, undoing the state a one-speed motor may have left; the motor branch
  // below turns it off again where needed.
  rpm.habilitado = true;
  painel.rotacao.caixa_habilitada = true;
  rpm.define_minimo(20);

  // 4. Roll diameter from the stand's limits.
  Deslizante& diametro = painel.diametro.deslizante;
  // Clears the previous stand's minimum first, so a stand with a maximum but no minimum gets a
  // range from 0 instead of the old low end.
  diametro.define_minimo(0);
  const bool gaiola_valida = trem >= 1 && trem <= kMaxTrens && gaiola >= 1 && gaiola <= kMaxGaiolas;
  const RegistroGaiolas* g = gaiola_valida ? &prj.trens_laminador[trem].gaiolas : nullptr;
  const double maximo = g ? platform::leading_number(texto_do_valor(g->diametro_max_cilindros[gaiola], d)) : 0;
  const double minimo = g ? platform::leading_number(texto_do_valor(g->diametro_min_cilindros[gaiola], d)) : 0;
  // Equal, inverted or missing limits give no usable range, two blanks reading as 0 and 0, so the
  // general 100 to 1000 is taken.
  if (maximo > minimo) {
    if (maximo > 0) diametro.define_maximo(inteiro(maximo));
    if (minimo > 0) diametro.define_minimo(inteiro(minimo));
  } else {
    diametro.define_maximo(1000);
    diametro.define_minimo(100);
  }

  // The values of the pass stay in view whatever the ranges say: each slider stands at the value
  // of the pass, the same position the refresh gives it, whichever of the two runs last.
  auto posiciona = [](Deslizante& s, int v) {
    s.mostra(v);
    s.define_posicao(v);
  };
  // Has to run after the limits are set on each way out: define_maximo clamps the position and
  // drops the widening. A pass at 2800 under a maximum of 2500 would otherwise stand at 2500.
  auto mostra_valores = [&] {
    const Celula& luz = prj.dados_passe[p][col_passe::luz];
    if (!luz.empty()) posiciona(painel.luz.deslizante, inteiro(numero(prj, luz) * 5));
    const Celula& diam = prj.dados_equip[p][col_equip::diametro_cilindros];
    if (!diam.empty()) posiciona(diametro, inteiro(numero(prj, diam)));
    posiciona(painel.temperatura.deslizante, temperatura_mostrada(prj, p));
    mostra_se_tem_temperatura(prj, painel.temperatura, p);
    if (rpm.habilitado) posiciona(rpm, inteiro(rotacao_mostrada(prj, p)));
  };

  // 5. The stand's motor.
  const std::string motor = g ? trim(texto_do_valor(g->motor_de_acionamento[gaiola], d)) : std::string();
  const auto motor_numero = numero_de(motor, d);
  // No valid stand, or a motor field that reads as zero: the speed row keeps its earlier maximum,
  // raised to 20 if it was lower, and its arrows stay as they were.
  if (gaiola == 0 || !g || (motor_numero && *motor_numero == 0)) return mostra_valores();

  auto livre = [&] {
    painel.rotacao.caixa_cinza = false;
    rpm.define_maximo(2500);
  };
  auto habilita_linha = [&] {
    painel.rotacao.setas_habilitadas = true;
    rpm.habilitado = true;
    painel.rotacao.caixa_habilitada = true;
  };
  // 6. No motor: the free range.
  if (motor.empty()) {
    livre();
    habilita_linha();
    return mostra_valores();
  }
  // 7. A motor the project does not know: the free range.
  const int k = indice_motor(prj, motor);
  if (k <= 0 || k > kMaxMotores) {
    livre();
    habilita_linha();
    return mostra_valores();
  }
  // 8. The motor's speed limit; an AC motor without inverter runs at one speed.
  const RegistroMotor& mt = prj.motores_laminador[k];
  const auto rotacao_maxima = numero_de(mt.rotacao_maxima, d);
  // A maximum speed that is not a positive number gives no range: the free one stands instead.
  const int maximo_motor = rotacao_maxima && *rotacao_maxima > 0 ? inteiro(*rotacao_maxima) : 2500;
  // The type is compared by its wording in the project's language, so the match depends on the
  // motor record holding that same wording.
  if (mt.tipo_do_motor == texto(483, d)) {
    painel.rotacao.caixa_cinza = true;
    painel.rotacao.caixa = mt.rotacao_maxima;
    rpm.define_maximo(maximo_motor);
    posiciona(rpm, maximo_motor);  // the one speed the motor runs at
    // Must come before mostra_valores, which skips a disabled speed slider; left enabled, it would
    // be moved from the motor's speed to the pass's.
    rpm.habilitado = false;
    painel.rotacao.setas_habilitadas = false;
    painel.rotacao.caixa_habilitada = false;
    return mostra_valores();
  }
  painel.rotacao.caixa_cinza = false;
  rpm.define_maximo(maximo_motor);
  mostra_valores();
  // Replaces the text that a one-speed motor may have left in the box with the speed of this pass.
  painel.rotacao.caixa = platform::format_mask(rotacao_mostrada(prj, p), "#####");
  // 9.
  habilita_linha();
}

// Empties the boxes and switches off sliders, boxes, steel and factor. The arrow flags are not
// changed here.
void desabilita_controles_simulador(PainelSimulador& painel) {
  for (LinhaSimulador* l : {&painel.luz, &painel.temperatura, &painel.rotacao, &painel.diametro}) {
    l->deslizante.habilitado = false;
    // The position is clamped, so 0 means the low end of a range that starts higher: 600 on a 600
    // to 1250 slider.
    l->deslizante.define_posicao(0);
    l->caixa.clear();
    l->caixa_habilitada = false;
    l->recusada = false;
  }
  painel.aco_habilitado = false;
  painel.fator.clear();
  painel.fator_habilitado = false;
  painel.luz_sem_cedagem = "-";
}

// Enables the controls without restoring the values cleared by desabilita_controles_simulador; a
// value writer has to do that. The motor speed slider is left out because it depends on the motor.
// The speed box is opened here, so conf_min_max_slider must run afterwards to close it again for a
// one-speed motor.
void habilita_controles_simulador(PainelSimulador& painel) {
  painel.luz.deslizante.habilitado = true;
  painel.temperatura.deslizante.habilitado = true;
  painel.diametro.deslizante.habilitado = true;
  for (LinhaSimulador* l : {&painel.temperatura, &painel.rotacao, &painel.luz, &painel.diametro})
    l->caixa_habilitada = true;
  painel.fator_habilitado = true;
  painel.aco_habilitado = true;
}
