/*
 * Places a pass's operating point on its stand motor's power and speed diagram, and writes the
 * charts and captions that show it. ponto_motor gathers the numbers: it finds the train, stand and
 * motor, then the speed, power, envelope, regulation limit and ball colour. The two chart
 * functions start from base_grafico_motor, check what ponto_motor could fill in, and pass the
 * result to series_grafico_motor. Captions come from legenda_grafico_motor, which the chart title
 * of a copy joins together. A pass without results still gets its motor's curves, but no point.
 */
#include "calc/analise/motor.h"

#include <algorithm>

#include "calc/numeros.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// The plot area's background: the pale background of the pass pictures (&H00E8E0F0&).
const platform::Rgb kFundoGrafico{240, 224, 232};
const platform::Rgb kCorEnvelope{0, 128, 0};
const platform::Rgb kCorLimite{0, 0, 205};
const platform::Rgb kVermelho{255, 0, 0};
const platform::Rgb kAzul{0, 0, 255};
constexpr double kTamanhoBola = 11;  // pixels of the laid-out chart

bool linha_valida(int p) { return p >= 1 && p <= kMaxPasses; }

// Trims spaces only, at both ends; a text of nothing but spaces becomes empty, which the callers
// use as their test for a missing value.
std::string apara_texto(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

// The chart settings both kinds share: an XY chart, no legend, the plot area's background, the
// title size.
platform::ChartDescription base_grafico_motor(double fonte_titulo) {
  platform::ChartDescription d;
  d.type = platform::ChartType::XY;
  d.title_font_size = fonte_titulo;
  d.title_word_wrap = true;
  d.legend = false;
  d.plot_background = kFundoGrafico;
  d.x_axis.minor_grid = false;
  d.x_axis.title_font_size = 12;
  d.y_axis.title_font_size = 12;
  d.y2_axis.min = 0;
  d.x_axis.label_format = "%.0f";
  d.y_axis.label_format = "%.0f";
  return d;
}

// Series 1 to 3 with their points and looks, and the axis ranges. The regulation limit and the
// operating point leave rows 3 and 4 of their columns empty.
void series_grafico_motor(platform::ChartDescription& d, const PontoMotor& m) {
  d.x_axis.min = 0;
  d.x_axis.max = m.x_maximo;
  d.y_axis.min = 0;
  d.y_axis.max = m.y_maximo;
  auto pontos = [](const PontosXY& lista) {
    std::vector<platform::XYPoint> r;
    for (const auto& [x, y] : lista) r.push_back({x, y, std::nullopt});
    while (r.size() < 4) r.push_back({});
    return r;
  };
  platform::Series envelope;
  envelope.color = kCorEnvelope;
  envelope.points = pontos(m.envelope);
  platform::Series limite;
  limite.color = kCorLimite;
  limite.pen = platform::PenStyle::Solid;
  limite.points = pontos(m.limite);
  platform::Series ponto;
  ponto.color = platform::Rgb{0, 0, 0};
  // Any colour word other than "vermelho" draws blue, so the word must match what pega_cor_bola
  // returns.
  ponto.marker = {platform::MarkerStyle::Ball, kTamanhoBola, m.cor == "vermelho" ? kVermelho : kAzul};
  ponto.points = pontos(m.ponto);
  d.series = {envelope, limite, ponto};
}


// Red means outside the motor's range. Above base speed the nominal power is the ceiling; below it
// the ceiling is the line from the origin to the base point. With base 500 and nominal 1000, the
// point (250, 400) has slope 1.6 against 2 and is blue, while (250, 600) has 2.4 and is red.
std::string pega_cor_bola(double x, double y, double rotbase, double potnominal, double rpmax) {
  if (x >= rotbase && y > potnominal) return "vermelho";
  if (y <= potnominal && x > rpmax) return "vermelho";
  // The point's power per rpm against the nominal power per base-speed rpm (the angles of the two
  // lines from the origin compare as their slopes do).
  if (rotbase <= 0) return "azul";
  // Keeps y / x from dividing by zero: at standstill any positive power is out of range.
  if (x <= 0) return y <= 0 ? "azul" : "vermelho";
  return potnominal / rotbase >= y / x ? "azul" : "vermelho";
}

PontoMotor ponto_motor(const Projeto& prj, int p) { return ponto_motor(prj, p, std::nullopt); }

// Fills the point in stages and returns at the first one that lacks data, so a caller must check
// motor, dados_suficientes and calculado before relying on later fields. A given power replaces
// the pass's own and counts as calculated even when the pass has no results.
PontoMotor ponto_motor(const Projeto& prj, int p, std::optional<double> potencia) {
  PontoMotor m;
  if (!linha_valida(p)) return m;
  m.trem = DevolveTremAtual(prj, p);
  m.gaiola = DevolveGaiolaAtual(prj, p, m.trem);
  m.motor = motor_da_gaiola(prj, m.trem, m.gaiola);

  const auto& equip = prj.dados_equip[p];
  const Celula& relacao = equip[col_equip::relacao_transmissao];
  const auto rotacao_cilindro = numero_opcional(equip[col_equip::rotacao_passe]);
  const auto rel = numero_opcional(relacao);
  if (!apara_texto(relacao).empty() && rotacao_cilindro && rel) {
    // The speed is read back from the masked text, so the plotted point and the title show the
    // same number. If the mask yields no text, the speed stays unset and the data count as
    // insufficient.
    m.texto_rotacao = platform::format_mask(*rotacao_cilindro * *rel, "#####");
    if (!m.texto_rotacao.empty()) m.rotacao = numero_inicial(m.texto_rotacao);
  }
  // A pass without results has no operating point; a power given (a block's) is one.
  const ResultadoPasse* resultado = resultado_calculado(prj, p);
  m.calculado = potencia.has_value() || resultado != nullptr;
  m.potencia = potencia ? *potencia : resultado ? (*resultado)[slot::potencia_total] : 0;
  if (m.motor == 0) return m;

  const RegistroMotor& r = prj.motores_laminador[m.motor];
  m.rotacao_base = numero_inicial(r.rotacao_base_nominal);
  m.potencia_nominal = numero_inicial(r.potencia_nominal);
  m.rotacao_maxima = numero_inicial(r.rotacao_maxima);
  m.fator_regulagem = numero_inicial(r.fatorregulagem);
  m.rotacao_maxima_numerica = numero_opcional(r.rotacao_maxima).has_value();
  // The regulation margin is a percentage taken off the maximum speed: 1200 rpm with a factor of
  // 10 gives a limit of 1080.
  m.limite_regulagem = m.rotacao_maxima * (1 - m.fator_regulagem / 100);

  // An unset speed counts as 0 here, so the axes still get their range from the motor. The larger
  // of motor and pass value sets each axis, with 15% to spare, which keeps an overloaded point
  // inside the plot: nominal 1000 and pass 1200 give 1380.
  const double n = m.rotacao.value_or(0);
  const double maior_potencia = m.potencia_nominal >= m.potencia ? m.potencia_nominal : m.potencia;
  const double maior_rotacao = m.rotacao_maxima >= n ? m.rotacao_maxima : n;
  m.x_maximo = 1.15 * maior_rotacao;
  m.y_maximo = 1.15 * maior_potencia;

  // The motor's fields are tested for being filled in, not for being numbers; grafico_motor_copia
  // checks the maximum speed for that itself.
  m.dados_suficientes = !r.rotacao_base_nominal.empty() && !r.potencia_nominal.empty() &&
                        !r.rotacao_maxima.empty() && m.rotacao.has_value();
  if (!m.dados_suficientes) return m;
  m.envelope = {{0, 0}, {m.rotacao_base, m.potencia_nominal}, {m.rotacao_maxima, m.potencia_nominal}, {m.rotacao_maxima, 0}};
  m.limite = {{m.limite_regulagem, m.potencia_nominal}, {m.limite_regulagem, 0}};
  if (!m.calculado) return m;
  // The regulation limit, not the maximum speed, is passed as the upper speed: with a limit of
  // 1080 and a maximum of 1200, a point at 1100 rpm is red although it lies within the envelope.
  m.cor = pega_cor_bola(n, m.potencia, m.rotacao_base, m.potencia_nominal, m.limite_regulagem);
  m.ponto = {{n, m.potencia}, {n, m.potencia + 1}};
  return m;
}

std::string legenda_grafico_motor(const Projeto& prj, int p, int n, const std::string& numero_desenho) {
  if (!linha_valida(p)) return {};
  const int d = prj.deslocamento_idioma;
  const ResultadoPasse* calculado = resultado_calculado(prj, p);
  // A pass without results says why where its section and reduction would be: the views' headers
  // and the thumbnails' captions read this line (the small charts' titles take the short words).
  if (!calculado && (n == 2 || n == 3)) return n == 2 ? aviso_sem_resultado(prj, p) : std::string();
  switch (n) {
    case 1: {
      // The stand's name comes from the pass key; only when that gives nothing is it looked up by
      // pass index.
      std::string gaiola = apara_texto(nome_gaiola_do_id_passe(prj, prj.dados_equip[p][col_equip::chave_passe]));
      if (gaiola.empty()) gaiola = nome_gaiola_do_numero_passe(prj, p);
      // Index 2 is the project's first pass, so with a first number of 1, index 5 reads as pass 4.
      const double numero = p - 2 + numero_inicial(prj.dados_gerais[campo_geral::primeiro_passe_projeto]);
      std::string texto_numero = platform::plain_number(numero);
      if (numero >= 0) texto_numero = " " + texto_numero;
      std::string linha = texto(569, d) + " " + gaiola + "/ " + texto(265, d) + " " + texto_numero;
      if (!apara_texto(numero_desenho).empty()) linha += "/ " + texto(65, d) + " " + numero_desenho;
      return linha;
    }
    case 2: {
      // calculado cannot be null here or in case 3: the return above the switch has already taken
      // passes without results.
      const ResultadoPasse& r = *calculado;
      return texto(554, d) + " " + platform::format_mask(r[slot::largura_alargamento_livre], "###,##0.00") + " x " +
             platform::format_mask(r[slot::altura_saida], "###,##0.00") + " " + texto(507, d);
    }
    case 3:
      return texto(283, d) + ": " + platform::format_mask((*calculado)[slot::reducao_area], "00.00") + "%";
    default:
      return {};
  }
}

std::string titulo_copia_motor(const Projeto& prj, int p, const std::string& numero_desenho) {
  // A small chart's title holds the short words; the reason is the caption's and the grid's.
  if (linha_valida(p) && !passe_calculado(prj, p))
    return legenda_grafico_motor(prj, p, 1, numero_desenho) + "\r" + aviso_sem_resultado_curto();
  return legenda_grafico_motor(prj, p, 1, numero_desenho) + "\r" + legenda_grafico_motor(prj, p, 2, numero_desenho) +
         "   " + legenda_grafico_motor(prj, p, 3, numero_desenho);
}

// Without a motor or enough data the chart carries only the flag, with neither title nor series.
platform::ChartDescription grafico_motor_tecnico(const Projeto& prj, int p) {
  platform::ChartDescription d = base_grafico_motor(10);
  const PontoMotor m = ponto_motor(prj, p);
  if (m.motor == 0 || !m.dados_suficientes) {
    d.insufficient_data = true;
    return d;
  }
  const int o = prj.deslocamento_idioma;
  const RegistroMotor& r = prj.motores_laminador[m.motor];
  d.title = texto(615, o) + " " + r.tipo_do_motor + " " + r.potencia_nominal + " " + "kW, 0 - " +
            r.rotacao_base_nominal + " " + "/" + " " + r.rotacao_maxima + " " + "rpm" + "\r";
  if (m.calculado)
    d.title += texto(265, o) + " " + platform::format_mask(m.potencia, "##.00") + " " + "kW a " + m.texto_rotacao + " " + "rpm";
  else
    d.title += aviso_sem_resultado_curto();
  series_grafico_motor(d, m);
  return d;
}

platform::ChartDescription grafico_motor_copia(const Projeto& prj, int p, const std::string& legenda) {
  platform::ChartDescription d = base_grafico_motor(7);
  d.title = legenda;
  const PontoMotor m = ponto_motor(prj, p);
  // These cases return a titled chart with no series and no flag. What is left for the flag below
  // is an empty base speed or nominal power, so the order of the two tests decides which passes
  // are reported as lacking data.
  if (!m.rotacao || m.motor == 0 || !m.rotacao_maxima_numerica) return d;
  if (!m.dados_suficientes) {
    d.insufficient_data = true;
    return d;
  }
  series_grafico_motor(d, m);
  return d;
}
