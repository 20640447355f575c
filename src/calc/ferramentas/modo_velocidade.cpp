/*
 * Turns a new finishing speed into a speed factor in the general data, recalculates the mill with
 * it, and reads the last results back as display texts, two charts and an alarm board. Three
 * functions write to the project: the speed step, the refresh of values after it, and the restore.
 * The state therefore has to be saved before the first step or refresh, since both change general
 * data cells. Charts and board walk linhas_passes from index 1 and use each line's own pass row,
 * so their positions match. A pass without results gives no bar and no alarm.
 */
#include "calc/ferramentas/modo_velocidade.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/calculo.h"
#include "calc/relatorios/linhas_passes.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// A result of a calculated pass; 0 for any other row.
double resultado(const Projeto& prj, int passe, int s) {
  const ResultadoPasse* r = resultado_calculado(prj, passe);
  return r ? (*r)[static_cast<std::size_t>(s)] : 0;
}

// Returns a reference, so the text for a row outside 1..kMaxPasses is a static empty string that
// outlives the call. coluna must already be a valid column.
const std::string& equip(const Projeto& prj, int passe, int coluna) {
  static const std::string vazio;
  if (passe < 1 || passe > kMaxPasses) return vazio;
  return prj.dados_equip[static_cast<std::size_t>(passe)][static_cast<std::size_t>(coluna)];
}

// Cuts spaces only, not tabs, at both ends; a text of nothing but spaces becomes empty, which
// retorna_rpm reads as "no motor".
std::string apara(const std::string& s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// The pointer refers into prj.motores_laminador: it owns nothing and is null when the stand has no
// motor index above 0.
const RegistroMotor* motor(const Projeto& prj, int trem, int gaiola) {
  const int k = motor_da_gaiola(prj, trem, gaiola);
  return k > 0 ? &prj.motores_laminador[static_cast<std::size_t>(k)] : nullptr;
}

// Spreads the production p over the rolling time plus the gap: p = 60, t = 90 and a gap of 10 give
// 60 * 90 / 100 = 54. With abertura false a gap of 0 passes p through unchanged; with it true the
// same gap gives 0.
double producao_com_gap(double p, double t, std::optional<double> gap, bool abertura) {
  if (!gap) return 0;
  if (abertura && !(*gap > 0)) return 0;
  if (!abertura && !(*gap > 0) && platform::round_half_even(p) == 0) return 0;
  // Guards the division: t and the gap can both be 0, or a negative gap can cancel t.
  if (t + *gap == 0) return 0;
  return p * t / (t + *gap);
}

// Floors towards minus infinity (-2.5 gives -3) and limits to one thousand million either way
// before the cast, since casting a double outside the int range is undefined. The limit also
// leaves room to add a scale step without overflow.
int inteiro(double v) {
  const double f = std::floor(v);
  return f > 1e9 ? 1000000000 : f < -1e9 ? -1000000000 : static_cast<int>(f);
}

// Whether the last calculation calculated pass row `passe`: a pass it did not is drawn nowhere.
bool calculado(const Projeto& prj, int passe) {
  return passe >= 1 && passe <= kMaxPasses && prj.situacao_calculo_passe[static_cast<std::size_t>(passe)];
}

// One value per rolled pass; none for a pass not calculated (no bar, no part in the scale).
platform::ChartDescription grafico(const Projeto& prj, const std::vector<std::optional<double>>& valores, int passo,
                                   bool abs_minimo) {
  platform::ChartDescription d;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size(); ++i) d.categories.push_back(linhas[i].gaiola);
  platform::Series s;
  s.style = platform::SeriesStyle::Bars;
  s.color = platform::Rgb{65, 105, 225};
  double maior = 0, menor = 9999999;
  bool algum = false;
  for (const std::optional<double>& v : valores) {
    // An empty value is pushed too, so that the later bars stay under their own stand names.
    s.values.push_back(v);
    if (!v) continue;
    algum = true;
    maior = std::max(maior, *v);
    menor = std::min(menor, *v);
  }
  d.series.push_back(std::move(s));
  int baixo = 0, alto = passo;
  if (algum) {
    const int m = abs_minimo ? std::abs(inteiro(menor)) : inteiro(menor);
    // Largest multiple of passo not above m. The remainder is shifted because % keeps the sign in
    // C++: m = -30 with step 25 has remainder -5, shifted to 20, which gives -50; m = 12 with step
    // 5 gives 10.
    baixo = m - ((m % passo) + passo) % passo;
    const int M = inteiro(maior);
    // Next multiple strictly above M: with step 5, both 50 and 52 give 55, so a bar that ends on a
    // multiple still has room above it.
    alto = M + passo - ((M % passo) + passo) % passo;
  }
  // No pass rolled, or a lower bound not below the upper one: the scale starts at 0.
  if (baixo >= alto) baixo = 0;
  for (platform::Axis* a : {&d.y_axis, &d.y2_axis}) {
    a->min = baixo;
    a->max = alto;
    a->tick_count = 6;
    a->label_format = "%.0f";
  }
  return d;
}

}  // namespace

double retorna_rpm(const Projeto& prj, int trem, int gaiola, int passe) {
  const int d = prj.deslocamento_idioma;
  // A train or stand outside its table reads as a stand without a motor name.
  const std::string nome = apara(trem >= 1 && trem <= kMaxTrens && gaiola >= 1 && gaiola <= kMaxGaiolas
                                     ? prj.trens_laminador[static_cast<std::size_t>(trem)]
                                           .gaiolas.motor_de_acionamento[static_cast<std::size_t>(gaiola)]
                                           .to_text()
                                     : std::string());
  const std::string& relacao = equip(prj, passe, col_equip::relacao_transmissao);
  if (nome.empty()) {
    if (relacao.empty()) return 0;
  } else if (const RegistroMotor* m = motor(prj, trem, gaiola)) {
    // The type is compared with text 483 in the project's present language. The maximum speed only
    // has to read as a number; its size is not looked at. A named motor without a record skips
    // this test and goes on to the product.
    if (m->tipo_do_motor == texto(483, d) && numero_de(m->rotacao_maxima, d)) return 0;
  }
  const auto rpm = numero_de(equip(prj, passe, col_equip::rotacao_passe), d);
  const auto i = numero_de(relacao, d);
  if (!rpm || !i) return 0;
  // Formatting and parsing back rounds the speed to what the mask shows: 100.5 * 2.333 = 234.4665
  // becomes 234.47. The alarm board thus judges the same figure as the chart draws.
  return platform::parse_number_pt(platform::format_mask(*rpm * *i, "##.00")).value_or(0);
}

// The clamp makes the result a valid row even when no pass is analysed: 0 gives row 1.
int passe_acabador(const Projeto& prj) { return std::clamp<int>(prj.passes_analisados, 1, kMaxPasses); }

PassoVelocidade passo_velocidade(Projeto& prj, std::optional<double> nova) {
  const int p = passe_acabador(prj);
  const double v = resultado(prj, p, slot::velocidade_saida);
  // The positive test written this way also turns away a NaN speed, and it keeps the division
  // below from a zero divisor.
  if (!(v > 0) || !nova || !std::isfinite(*nova)) return PassoVelocidade::Nenhum;
  const int d = prj.deslocamento_idioma;
  const std::string fator = texto_numero(*nova / v, d);
  // Only the first step can end here: it sets the production to "0", so the next call goes on to
  // the calculation. As nothing was recalculated, that call still divides by the same exit speed.
  // From 10 to 12 m/s the factor is 1.2 both times.
  if (numero_de(prj.dados_gerais[campo_geral::producao_continua], d).value_or(0) > 0) {
    prj.dados_gerais[campo_geral::producao_continua] = "0";
    prj.dados_gerais[campo_geral::fator_velocidade] = fator;
    return PassoVelocidade::SoModo;
  }
  // The factor has to be stored before the calculation that scales the roll speeds by it.
  prj.dados_gerais[campo_geral::fator_velocidade] = fator;
  calcula_laminador(prj, OpcoesCalculo{true});
  return PassoVelocidade::Recalculado;
}

namespace {

// The finishing pass's production and exit speed, and its production with the gap text `gap`
// between billets; `abertura` as producao_com_gap takes it. The gap shown is `gap_mostrado`.
ValoresAcabador valores_acabador(const Projeto& prj, const std::string& gap, std::string gap_mostrado, bool abertura) {
  const int p = passe_acabador(prj), d = prj.deslocamento_idioma;
  ValoresAcabador v;
  // Set before the early return, so the gap is shown even when the other three texts stay empty.
  v.gap = std::move(gap_mostrado);
  // A finishing pass not calculated has no production and no speed to show.
  if (!passe_calculado(prj, p)) return v;
  v.producao = platform::format_mask(resultado(prj, p, slot::producao), "##.00");
  v.velocidade = platform::format_mask(resultado(prj, p, slot::velocidade_saida), "##.00");
  v.producao_com_gap = platform::format_mask(producao_com_gap(resultado(prj, p, slot::producao),
                                                              resultado(prj, p, slot::tempo_laminacao),
                                                              numero_de(gap, d), abertura),
                                             "0.0");
  return v;
}

}  // namespace

ValoresAcabador valores_abertura(const Projeto& prj) {
  const std::string& gap = prj.dados_gerais[campo_geral::gap_entre_tarugos];
  return valores_acabador(prj, gap, texto_convertido(gap, prj.deslocamento_idioma), true);
}

ValoresAcabador valores_nova_velocidade(Projeto& prj) {
  Celula& gap = prj.dados_gerais[campo_geral::gap_entre_tarugos];
  // Taken before the cell is changed: an empty gap is still shown as it was, though the project
  // then holds "0".
  std::string mostrado = texto_convertido(gap, prj.deslocamento_idioma);
  if (gap.empty()) gap = "0";
  return valores_acabador(prj, gap, std::move(mostrado), false);
}

EstadoVelocidade guarda_estado_velocidade(const Projeto& prj) {
  EstadoVelocidade e;
  // The snapshot is const and shared, so copies of the state point to the same saved data.
  // Results, pass status and working values are copied beside it.
  e.dados = std::make_shared<const RetratoProjeto>(prj);
  e.resultados = prj.resultados_passe;
  e.situacao = prj.situacao_calculo_passe;
  e.motivos = prj.motivo_nao_calculado;
  e.passe_em_calculo = prj.passe_em_calculo;
  e.dimensoes_canal = prj.dimensoes_canal;
  e.dados_canal = prj.dados_canal;
  return e;
}

void restaura_estado_velocidade(Projeto& prj, const EstadoVelocidade& e) {
  // A state that was never filled holds no snapshot; restoring it would overwrite the results with
  // empty ones.
  if (!e.dados) return;
  e.dados->repoe(prj);
  prj.resultados_passe = e.resultados;
  prj.situacao_calculo_passe = e.situacao;
  prj.motivo_nao_calculado = e.motivos;
  prj.passe_em_calculo = e.passe_em_calculo;
  prj.dimensoes_canal = e.dimensoes_canal;
  prj.dados_canal = e.dados_canal;
}

platform::ChartDescription grafico_potencia_velocidade(const Projeto& prj) {
  std::vector<std::optional<double>> v;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const int p = linhas[i].indice;
    // An empty value differs from 0 here: 0 would draw a bar and pull the lower end of the scale
    // down.
    v.push_back(calculado(prj, p) ? std::optional<double>(resultado(prj, p, slot::potencia_total)) : std::nullopt);
  }
  return grafico(prj, v, 5, true);
}

platform::ChartDescription grafico_rotacao_velocidade(const Projeto& prj) {
  // A pass not calculated keeps the roll speed of an earlier calculation: it is not drawn.
  std::vector<std::optional<double>> v;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const LinhaLaminada& l = linhas[i];
    v.push_back(calculado(prj, l.indice) ? std::optional<double>(retorna_rpm(prj, l.trem, l.posicao, l.indice))
                                         : std::nullopt);
  }
  return grafico(prj, v, 25, false);
}

std::vector<PosicaoQuadro> quadro_alarmes(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  std::vector<PosicaoQuadro> quadro;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const LinhaLaminada& l = linhas[i];
    PosicaoQuadro q;
    q.gaiola = l.gaiola;
    // A stand whose motor is not found is judged against no motor, and a pass not calculated has
    // nothing to judge: every shape white.
    const RegistroMotor* m = calculado(prj, l.indice) ? motor(prj, l.trem, l.posicao) : nullptr;
    // A speed or power of 0 leaves its shape without a value below. This includes stands for which
    // retorna_rpm answers 0.
    const double R = retorna_rpm(prj, l.trem, l.posicao, l.indice);
    const double P = resultado(prj, l.indice, slot::potencia_total);
    const double Q = resultado(prj, l.indice, slot::torque_total);
    if (m) {
      if (const auto rmax = numero_de(m->rotacao_maxima, d); rmax && R != 0) {
        // The maximum speed is lowered by a percentage: 1500 with a factor of 10 gives 1350, so
        // 1350 is within and 1351 above. A factor that is not a number lowers nothing.
        const double limite = *rmax * (1 - numero_de(m->fatorregulagem, d).value_or(0) / 100);
        q.rpm = R > limite ? Alarme::Acima : Alarme::Dentro;
      }
      if (P != 0) q.kw = P > numero_de(m->potencia_nominal, d).value_or(0) ? Alarme::Acima : Alarme::Dentro;
      // The limit at the rolls is the motor torque from base speed and rated power times the gear
      // ratio, rounded to a whole number. It stays 0 when the ratio is not positive or the torque
      // cannot be computed.
      double T = 0;
      const std::string& relacao = equip(prj, l.indice, col_equip::relacao_transmissao);
      if (platform::leading_number(relacao) > 0) {
        const auto i_ = numero_de(relacao, d);
        const auto torque = calcula_torque(static_cast<float>(numero_de(m->rotacao_base_nominal, d).value_or(0)),
                                           static_cast<float>(numero_de(m->potencia_nominal, d).value_or(0)));
        if (i_ && torque)
          T = platform::parse_number_pt(platform::format_mask(*i_ * *torque, "###")).value_or(0);
      }
      // Here the limit, not the torque, decides whether there is a value: a torque of 0 against a
      // known limit is within.
      if (T != 0) q.nm = Q <= T ? Alarme::Dentro : Alarme::Acima;
    }
    // Added without a motor as well, so the board keeps one position per rolled line.
    quadro.push_back(q);
  }
  return quadro;
}
