#include "calc/ferramentas/canal_usinado.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <tuple>

#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// No measure of a groove cut into a mill's rolls reaches 10 m: the bound a length is told, where
// the groove's other boxes leave it no narrower range.
constexpr double kMaiorMedida = 10000;

constexpr TipoCampo R = TipoCampo::real;
// A length of the groove: above 0, up to the largest measure.
constexpr RegraValor kComprimento{R, 0, false, kMaiorMedida, false};
// A box of a quantity the grid takes too.
CaixaUsinado da_grandeza(const char* nome, int legenda, Grandeza g, bool vazio = false) {
  return {nome, legenda, regra_da_grandeza(g, vazio), g};
}

// clang-format off
const std::vector<CaixaUsinado> kCaixas = {
    // Oval and round.
    {"txt_raiof", 424, kComprimento},
    {"txt_profu", 883, kComprimento},
    da_grandeza("txt_luz", 251, Grandeza::luz),
    // Box: the bottom width (0: no flat bottom) or the side angle gives the flanks.
    {"txt_largura_2", 884, kComprimento},
    {"txt_profundidade_2", 883, kComprimento},
    da_grandeza("txt_luz_2", 251, Grandeza::luz),
    {"txt_larg_fundo_2", 885, {R, 0, true, kMaiorMedida, true}},
    da_grandeza("txt_ang_lat_2", 886, Grandeza::angulo_lateral_caixa, true),
    // Dogbone: side angle and centre angle within the grid's dogbone ranges; the centre by its width
    // and angle or by its height.
    {"txt_largura_dogbone", 884, kComprimento},                        // Text4
    da_grandeza("txt_luz_dogbone", 251, Grandeza::luz),                                 // Text3
    da_grandeza("txt_ang_lat_dogbone", 886, Grandeza::angulo_lateral_dogbone),          // Text5
    {"txt_larg_centro_dogbone", 410, {R, 0, false, kMaiorMedida, true}},  // Text1
    da_grandeza("txt_ang_centro_dogbone", 447, Grandeza::angulo_centro_dogbone, true),  // Text6
    {"txt_alt_centro_dogbone", 449, {R, 0, false, kMaiorMedida, true}},   // Text2
    // Diamond.
    {"txt_largura_diamante", 884, kComprimento},                 // Text9
    {"txt_profundidade_diamante", 883, kComprimento},            // Text10
    {"txt_ang_fundo_diamante", 912, {R, 0, false, 179, false}},  // Text8
    {"txt_raio_fundo_diamante", 424, kComprimento},              // Text12
    da_grandeza("txt_luz_diamante", 251, Grandeza::luz),         // Text7
    // Oval-box.
    {"txt_largura_oval_caixa", 884, kComprimento},       // Text14
    da_grandeza("txt_luz_oval_caixa", 251, Grandeza::luz),  // Text15
    {"txt_larg_fundo_oval_caixa", 932, kComprimento},    // Text13
    {"txt_larg_centros_oval_caixa", 933, kComprimento},  // Text17
    {"txt_profundidade_oval_caixa", 883, kComprimento},  // Text11
    {"txt_raio_lat_oval_caixa", 934, kComprimento},      // Text20
    {"txt_raio_fundo_oval_caixa", 935, kComprimento},    // Text18
    {"txt_raio_concord_oval_caixa", 428, kComprimento},  // Text21
    {"txt_prof_parede_oval_caixa", 936, kComprimento},   // Text19
};
// clang-format on

std::string apara(const std::string& s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// A box holds a present number when its text reads as one in the interface's number format. The
// values the original read with the machine's regional conversion are read the same way: the check
// has just accepted the text in this format, and reading "12.5" as 125 afterwards would be wrong.
std::optional<double> valor(const std::string& texto, int d) {
  if (apara(texto).empty()) return std::nullopt;
  auto v = numero_de(texto, d);
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

// Two decimals, with the unit digit kept: a flank of 0° is written "0,00", a number every reader takes.
std::string duas_casas(double v) { return platform::format_mask(v, "#0.00"); }

// The caption of a box as the status line names it.
std::string legenda(const Projeto& prj, const char* caixa) {
  const CaixaUsinado* c = caixa_usinado(caixa);
  return c ? texto(c->legenda, prj.deslocamento_idioma) : std::string(caixa);
}

ConversaoUsinado recusa(const Projeto& prj, const char* caixa, const std::string& motivo) {
  return ConversaoUsinado{caixa, legenda(prj, caixa) + ": " + motivo, {}};
}
// A value the rules let through but that the groove's formula cannot take.
ConversaoUsinado fora_do_dominio(const Projeto& prj, const char* caixa) { return recusa(prj, caixa, tx(prj, 405)); }

// The refusal of a box's text under its rule, if any.
std::optional<ConversaoUsinado> confere(const Projeto& prj, const char* caixa, const std::string& texto) {
  const CaixaUsinado* c = caixa_usinado(caixa);
  if (!c) return std::nullopt;
  if (c->grandeza) {
    if (auto motivo = recusa_da_grandeza(prj, *c->grandeza, texto, c->regra.vazio)) return recusa(prj, caixa, *motivo);
  } else if (auto motivo = recusa_do_valor(prj, c->regra, texto)) {
    return recusa(prj, caixa, *motivo);
  }
  return std::nullopt;
}

// A box of the window by its name, and its text.
struct Caixa {
  const char* nome;
  const std::string& texto;
};

// The numbers of boxes that must all hold one accepted by their rules, read in order; `recusa` is
// the refusal of the first box that does not (the values from it on are not read).
template <std::size_t N>
struct Leitura {
  std::array<double, N> valores{};
  std::optional<ConversaoUsinado> recusa;
};

template <std::size_t N>
Leitura<N> le_caixas(const Caixa (&caixas)[N], const Projeto& prj) {
  Leitura<N> r;
  for (std::size_t i = 0; i < N; ++i) {
    r.recusa = confere(prj, caixas[i].nome, caixas[i].texto);
    if (r.recusa) break;
    r.valores[i] = valor(caixas[i].texto, prj.deslocamento_idioma).value_or(0);
  }
  return r;
}

// A box whose value must stay within `regra`, narrowed by the other boxes of its groove: the refusal
// with that range, when its text is outside it.
std::optional<ConversaoUsinado> no_alcance(const Projeto& prj, const char* caixa, const std::string& texto,
                                           const RegraValor& regra) {
  if (auto motivo = recusa_do_valor(prj, regra, texto)) return recusa(prj, caixa, *motivo);
  return std::nullopt;
}

// Up to `maximo` (itself taken unless `incluso` is false), above 0.
RegraValor ate(double maximo, bool incluso = true) { return {R, 0, false, maximo, false, incluso}; }

// The oval and the round are arcs of the bottom radius that meet at the gap: one roll's depth plus
// half the gap is the arc's height, at most the radius (a half circle; more would close the groove
// back past its widest point, which the chord of the width cannot describe). A gap of two radii or
// more leaves no depth at all.
std::optional<ConversaoUsinado> arco_no_raio(const Projeto& prj, const EntradaOvalRedondo& e, double raio,
                                             double luz) {
  if (auto r = no_alcance(prj, "txt_luz", e.txt_luz, ate(2 * raio, false))) return r;
  return no_alcance(prj, "txt_profu", e.txt_profu, ate(raio - luz / 2));
}

}  // namespace

const std::vector<CaixaUsinado>& caixas_usinado() { return kCaixas; }

const CaixaUsinado* caixa_usinado(const std::string& nome) {
  for (const CaixaUsinado& c : kCaixas)
    if (nome == c.nome) return &c;
  return nullptr;
}

FamiliaUsinado familia_usinado(const std::string& tipo_canal, int d) {
  // The older name "Oval Sueco" is machined as a box groove, as the calculator always did.
  using T = TipoCanal;
  static constexpr std::pair<int, FamiliaUsinado> kTabela[] = {
      {kTextoAntigoOval, FamiliaUsinado::Oval},
      {kTextoAntigoRedondo, FamiliaUsinado::Redondo},
      {static_cast<int>(T::Redondo), FamiliaUsinado::Redondo},
      {static_cast<int>(T::RedondoTorce), FamiliaUsinado::Redondo},
      {static_cast<int>(T::CaixaH), FamiliaUsinado::Caixa},
      {static_cast<int>(T::CaixaHV), FamiliaUsinado::Caixa},
      {kTextoAntigoOvalSueco, FamiliaUsinado::Caixa},
      {static_cast<int>(T::Dogbone), FamiliaUsinado::Dogbone},
      {static_cast<int>(T::DiamanteTorce), FamiliaUsinado::Diamante},
      {static_cast<int>(T::DiamanteHorizontal), FamiliaUsinado::Diamante},
      {static_cast<int>(T::OvalCaixaHV), FamiliaUsinado::OvalCaixa}};
  for (const auto& [numero_texto, familia] : kTabela) {
    const std::string& t = texto(numero_texto, d);
    if (!t.empty() && t == tipo_canal) return familia;
  }
  return FamiliaUsinado::Nenhuma;
}

std::string mensagem_sem_conversao(const std::string& tipo_canal) {
  const std::string tipo = apara(tipo_canal);
  if (tipo.empty()) return "O passe atual não tem tipo de canal: não há canal usinado a converter.";
  return "O tipo de canal \"" + tipo + "\" não tem conversão de canal usinado.";
}

ConversaoUsinado calcula_oval(const EntradaOvalRedondo& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas({{"txt_raiof", e.txt_raiof}, {"txt_profu", e.txt_profu}, {"txt_luz", e.txt_luz}}, prj);
  if (recusada) return *recusada;
  const double R = v[0], p = v[1], g = v[2];
  if (auto r = arco_no_raio(prj, e, R, g)) return *r;
  const double H = g + 2 * p;
  const std::string altura = duas_casas(H);
  const double H2 = numero_de(altura, d).value_or(0);
  const double radicando = 4 * R * H2 - H2 * H2;
  if (radicando < 0 || !std::isfinite(radicando)) return fora_do_dominio(prj, "txt_profu");
  return ConversaoUsinado{{}, {}, {{3, duas_casas(std::sqrt(radicando))}, {4, altura}, {1, texto_numero(g, d)}}};
}

ConversaoUsinado calcula_redondo(const EntradaOvalRedondo& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas({{"txt_raiof", e.txt_raiof}, {"txt_profu", e.txt_profu}, {"txt_luz", e.txt_luz}}, prj);
  if (recusada) return *recusada;
  const double R = v[0], p = v[1], g = v[2];
  if (auto r = arco_no_raio(prj, e, R, g)) return *r;
  ConversaoUsinado c;
  c.colunas.emplace_back(3, texto_numero(2 * R, d));
  c.colunas.emplace_back(4, R == p + g / 2 ? std::string() : duas_casas(g + 2 * p));
  c.colunas.emplace_back(1, texto_numero(g, d));
  return c;
}

ConversaoUsinado calcula_caixa(const EntradaCaixa& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas(
      {{"txt_largura_2", e.txt_largura_2}, {"txt_profundidade_2", e.txt_profundidade_2}, {"txt_luz_2", e.txt_luz_2}}, prj);
  if (recusada) return *recusada;
  const double W = v[0], p = v[1], g = v[2];
  const auto Wb = valor(e.txt_larg_fundo_2, d);
  const auto angulo = valor(e.txt_ang_lat_2, d);
  // Whatever is typed in either box must be a value the box takes, even where a bottom width
  // makes the angle go unread.
  for (const Caixa c : {Caixa{"txt_larg_fundo_2", e.txt_larg_fundo_2}, Caixa{"txt_ang_lat_2", e.txt_ang_lat_2}})
    if (auto r = confere(prj, c.nome, c.texto)) return *r;
  if (!Wb && !angulo) return recusa(prj, "txt_larg_fundo_2", "informe a largura do fundo ou o ângulo lateral");
  double alfa = 0;
  if (Wb) {
    if (platform::leading_number(e.txt_larg_fundo_2) > 0) {
      // A bottom wider than the groove at the roll surface would close the groove towards the gap.
      if (*Wb > W) return recusa(prj, "txt_larg_fundo_2", "maior que a largura do canal (" + texto_numero(W, d) + ")");
      alfa = std::atan(((W - *Wb) / 2) / p) * 180 / kPi;
      // The flanks the bottom gives stay within the side angle's range.
      const CaixaUsinado* angulo_lateral = caixa_usinado("txt_ang_lat_2");
      const double maximo = angulo_lateral->regra.maximo;
      if (alfa > maximo) {
        // The least bottom width, to the hundredth above it.
        const double minimo = std::ceil((W - 2 * p * std::tan(maximo * kPi / 180)) * 100) / 100;
        const RegraValor fundo{R, minimo, true, W, false};
        if (auto r = no_alcance(prj, "txt_larg_fundo_2", e.txt_larg_fundo_2, fundo)) return *r;
      }
    }
  } else {
    alfa = *angulo;
  }
  const double largura = W + g * std::tan(alfa * kPi / 180);
  if (!std::isfinite(largura) || !(std::abs(alfa) < 90))
    return fora_do_dominio(prj, Wb ? "txt_larg_fundo_2" : "txt_ang_lat_2");
  return ConversaoUsinado{
      {}, {}, {{4, duas_casas(g + 2 * p)}, {3, duas_casas(largura)}, {2, texto_numero(g, d)}, {6, duas_casas(alfa)}}};
}

ConversaoUsinado calcula_dogbone(const EntradaDogbone& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas({{"txt_ang_lat_dogbone", e.txt_ang_lat_dogbone},
                                        {"txt_largura_dogbone", e.txt_largura_dogbone},
                                        {"txt_luz_dogbone", e.txt_luz_dogbone}},
                                       prj);
  if (recusada) return *recusada;
  const double alfa = v[0], W = v[1], g = v[2];
  for (const Caixa c : {Caixa{"txt_alt_centro_dogbone", e.txt_alt_centro_dogbone},
                        Caixa{"txt_ang_centro_dogbone", e.txt_ang_centro_dogbone},
                        Caixa{"txt_larg_centro_dogbone", e.txt_larg_centro_dogbone}})
    if (auto r = confere(prj, c.nome, c.texto)) return *r;
  const auto Hc = valor(e.txt_alt_centro_dogbone, d);
  const auto phi = valor(e.txt_ang_centro_dogbone, d);
  const auto Wc = valor(e.txt_larg_centro_dogbone, d);
  // The centre is given by its width and angle together, or by its height: one of the pair alone
  // describes no groove (the original saved and closed without writing anything).
  if (!Hc && !(phi && Wc))
    return recusa(prj, Wc ? "txt_ang_centro_dogbone" : "txt_larg_centro_dogbone",
                  "informe a largura e o ângulo no centro, ou a altura no centro");
  // The centre lies within the groove: narrower than it is at the roll surface, and no thinner than
  // the gap between the rolls.
  if (Hc)
    if (auto r = no_alcance(prj, "txt_alt_centro_dogbone", e.txt_alt_centro_dogbone, {R, g, true, kMaiorMedida, false}))
      return *r;
  if (Wc)
    if (auto r = no_alcance(prj, "txt_larg_centro_dogbone", e.txt_larg_centro_dogbone, ate(W, false))) return *r;
  const double Bt = W + g * std::tan(alfa * kPi / 180);
  if (!std::isfinite(Bt)) return fora_do_dominio(prj, "txt_ang_lat_dogbone");
  ConversaoUsinado c;
  if (phi && Wc)
    c.colunas = {{2, texto_numero(g, d)}, {3, duas_casas(Bt)},       {6, texto_numero(alfa, d)},
                 {11, texto_numero(*Wc, d)}, {5, texto_numero(*phi, d)}, {10, "0"}};
  if (Hc) {
    for (auto [col, txt] : std::vector<std::pair<int, std::string>>{{10, texto_numero(*Hc, d)},
                                                                    {11, "0"},
                                                                    {2, texto_numero(g, d)},
                                                                    {3, duas_casas(Bt)},
                                                                    {6, texto_numero(alfa, d)},
                                                                    {5, "0"}})
      c.colunas.emplace_back(col, txt);
  }
  return c;
}

ConversaoUsinado calcula_diamante(const EntradaDiamante& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas({{"txt_luz_diamante", e.txt_luz_diamante},
                                        {"txt_ang_fundo_diamante", e.txt_ang_fundo_diamante},
                                        {"txt_largura_diamante", e.txt_largura_diamante},
                                        {"txt_profundidade_diamante", e.txt_profundidade_diamante},
                                        {"txt_raio_fundo_diamante", e.txt_raio_fundo_diamante}},
                                       prj);
  if (recusada) return *recusada;
  const double g = v[0], teta = v[1], B = v[2], p = v[3], r = v[4];
  const double seno = std::sin(teta / 2 * kPi / 180);
  const double ex = r / seno - r;
  const double h = g + 2 * (p + ex);
  // The short diagonal must exceed the gap: the groove has depth.
  if (!(h > g)) return fora_do_dominio(prj, "txt_profundidade_diamante");
  const double w = B / (1 - g / h);
  if (!std::isfinite(h) || !std::isfinite(w)) return fora_do_dominio(prj, "txt_ang_fundo_diamante");
  return ConversaoUsinado{
      {}, {}, {{4, duas_casas(h)}, {3, duas_casas(w)}, {2, texto_numero(g, d)}, {5, texto_numero(r, d)}}};
}

ConversaoUsinado calcula_ovalcaixa(const EntradaOvalCaixa& e, const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const auto [v, recusada] = le_caixas({{"txt_profundidade_oval_caixa", e.txt_profundidade_oval_caixa},
                                        {"txt_larg_fundo_oval_caixa", e.txt_larg_fundo_oval_caixa},
                                        {"txt_largura_oval_caixa", e.txt_largura_oval_caixa},
                                        {"txt_luz_oval_caixa", e.txt_luz_oval_caixa},
                                        {"txt_larg_centros_oval_caixa", e.txt_larg_centros_oval_caixa},
                                        {"txt_raio_fundo_oval_caixa", e.txt_raio_fundo_oval_caixa},
                                        {"txt_prof_parede_oval_caixa", e.txt_prof_parede_oval_caixa},
                                        {"txt_raio_lat_oval_caixa", e.txt_raio_lat_oval_caixa},
                                        {"txt_raio_concord_oval_caixa", e.txt_raio_concord_oval_caixa}},
                                       prj);
  if (recusada) return *recusada;
  const double profundidade = v[0], larg_fundo = v[1], largura = v[2], luz = v[3], larg_centros = v[4],
               raio_fundo = v[5], prof_parede = v[6], raio_lat = v[7], raio_concord = v[8];
  // The bottom and the side-radius centres lie within the groove's width at the roll surface, the
  // side wall within its depth.
  for (const auto& [caixa, texto, maximo] :
       {std::tuple{"txt_larg_fundo_oval_caixa", &e.txt_larg_fundo_oval_caixa, largura},
        std::tuple{"txt_larg_centros_oval_caixa", &e.txt_larg_centros_oval_caixa, largura},
        std::tuple{"txt_prof_parede_oval_caixa", &e.txt_prof_parede_oval_caixa, profundidade}})
    if (auto r = no_alcance(prj, caixa, *texto, ate(maximo))) return *r;
  ConversaoUsinado c;
  c.colunas = {
      {3, texto_numero(largura, d)},      {4, texto_numero(larg_fundo, d)},   {1, texto_numero(luz, d)},
      {5, texto_numero(larg_centros, d)}, {7, texto_numero(profundidade, d)}, {8, texto_numero(prof_parede, d)},
      {9, texto_numero(raio_fundo, d)},   {10, texto_numero(raio_lat, d)},    {11, texto_numero(raio_concord, d)}};
  // The height from the two texts just written.
  const double altura = numero_de(c.colunas[2].second, d).value_or(0) + 2 * numero_de(c.colunas[4].second, d).value_or(0);
  c.colunas.emplace_back(6, texto_numero(altura, d));
  return c;
}

void aplica_canal_usinado(Projeto& prj, const ConversaoUsinado& c) {
  if (!c.aceita() || prj.passe_atual < 1 || prj.passe_atual > kMaxPasses) return;
  auto& linha = prj.dados_passe[static_cast<std::size_t>(prj.passe_atual)];
  for (const auto& [coluna, texto] : c.colunas)
    if (coluna >= 1 && coluna <= kColunasPasse) linha[static_cast<std::size_t>(coluna)] = texto;
}

CentroDogbone verifica_dogbone(const std::string& largura, const std::string& angulo, const std::string& altura,
                               CentroDogbone anterior) {
  const bool l = !apara(largura).empty(), a = !apara(angulo).empty(), h = !apara(altura).empty();
  if (!l && !a && !h) return {true, true};
  if (!h && (l || a)) return {true, false};
  if (!l && !a && h) return {false, true};
  return anterior;
}
