#include "calc/ferramentas/canal_usinado.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string apara(const std::string& s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// A box holds a present number when its text reads as one in the interface's number format. The
// values the original read with the machine's regional conversion are read the same way: the check
// has just accepted the text in this format, and reading "12.5" as 125 afterwards would be wrong.
std::optional<double> numero(const std::string& texto, int d) {
  if (apara(texto).empty()) return std::nullopt;
  auto v = numero_de(texto, d);
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::string duas_casas(double v) { return platform::format_mask(v, "##.00"); }

ConversaoUsinado recusa(const char* caixa) { return ConversaoUsinado{caixa, {}}; }

// A box of the window by its name, and its text.
struct Caixa {
  const char* nome;
  const std::string& texto;
};

// The numbers of boxes that must all hold one, read in order; `recusada` names the first box that
// holds none (the values from it on are not read).
template <std::size_t N>
struct Leitura {
  std::array<double, N> valores{};
  const char* recusada = nullptr;
};

template <std::size_t N>
Leitura<N> le_caixas(const Caixa (&caixas)[N], int d) {
  Leitura<N> r;
  for (std::size_t i = 0; i < N; ++i) {
    const auto v = numero(caixas[i].texto, d);
    if (!v) {
      r.recusada = caixas[i].nome;
      break;
    }
    r.valores[i] = *v;
  }
  return r;
}

}  // namespace

FamiliaUsinado familia_usinado(const std::string& tipo_canal, int d) {
  static constexpr std::pair<int, FamiliaUsinado> kTabela[] = {
      {229, FamiliaUsinado::Oval},     {232, FamiliaUsinado::Redondo},  {364, FamiliaUsinado::Redondo},
      {365, FamiliaUsinado::Redondo},  {361, FamiliaUsinado::Caixa},    {360, FamiliaUsinado::Caixa},
      {230, FamiliaUsinado::Caixa},    {370, FamiliaUsinado::Dogbone},  {358, FamiliaUsinado::Diamante},
      {359, FamiliaUsinado::Diamante}, {355, FamiliaUsinado::OvalCaixa}};
  for (const auto& [numero_texto, familia] : kTabela) {
    const std::string& t = texto(numero_texto, d);
    if (!t.empty() && t == tipo_canal) return familia;
  }
  return FamiliaUsinado::Nenhuma;
}

ConversaoUsinado calcula_oval(const EntradaOvalRedondo& e, int d) {
  const auto [v, recusada] = le_caixas({{"txt_raiof", e.txt_raiof}, {"txt_profu", e.txt_profu}, {"txt_luz", e.txt_luz}}, d);
  if (recusada) return recusa(recusada);
  const double R = v[0], p = v[1], g = v[2];
  const double H = g + 2 * p;
  const std::string altura = duas_casas(H);
  const double H2 = numero_de(altura, d).value_or(0);
  const double radicando = 4 * R * H2 - H2 * H2;
  // A height above four bottom radii has no width: the radius is too small for the depth.
  if (radicando < 0 || !std::isfinite(radicando)) return recusa("txt_raiof");
  return ConversaoUsinado{{}, {{3, duas_casas(std::sqrt(radicando))}, {4, altura}, {1, texto_numero(g, d)}}};
}

ConversaoUsinado calcula_redondo(const EntradaOvalRedondo& e, int d) {
  const auto [v, recusada] = le_caixas({{"txt_raiof", e.txt_raiof}, {"txt_profu", e.txt_profu}, {"txt_luz", e.txt_luz}}, d);
  if (recusada) return recusa(recusada);
  const double R = v[0], p = v[1], g = v[2];
  ConversaoUsinado c;
  c.colunas.emplace_back(3, texto_numero(2 * R, d));
  c.colunas.emplace_back(4, R == p + g / 2 ? std::string() : duas_casas(g + 2 * p));
  c.colunas.emplace_back(1, texto_numero(g, d));
  return c;
}

ConversaoUsinado calcula_caixa(const EntradaCaixa& e, int d) {
  const auto [v, recusada] = le_caixas(
      {{"txt_largura_2", e.txt_largura_2}, {"txt_profundidade_2", e.txt_profundidade_2}, {"txt_luz_2", e.txt_luz_2}}, d);
  if (recusada) return recusa(recusada);
  const double W = v[0], p = v[1], g = v[2];
  const auto Wb = numero(e.txt_larg_fundo_2, d);
  const auto angulo = numero(e.txt_ang_lat_2, d);
  if (!Wb && !angulo) return recusa("txt_larg_fundo_2");
  double alfa = 0;
  if (Wb) {
    if (platform::leading_number(e.txt_larg_fundo_2) > 0) {
      // A bottom width takes precedence over a typed angle; with no depth there is no angle, and a
      // bottom wider than the groove at the roll surface would close the groove towards the gap.
      if (!(p > 0)) return recusa("txt_profundidade_2");
      if (*Wb > W) return recusa("txt_larg_fundo_2");
      alfa = std::atan(((W - *Wb) / 2) / p) * 180 / kPi;
    }
  } else {
    if (*angulo < 0) return recusa("txt_ang_lat_2");
    alfa = *angulo;
  }
  const double largura = W + g * std::tan(alfa * kPi / 180);
  // A side angle of 90° or more opens the groove without bound.
  if (!std::isfinite(largura) || !(std::abs(alfa) < 90)) return recusa(Wb ? "txt_larg_fundo_2" : "txt_ang_lat_2");
  return ConversaoUsinado{
      {}, {{4, duas_casas(g + 2 * p)}, {3, duas_casas(largura)}, {2, texto_numero(g, d)}, {6, duas_casas(alfa)}}};
}

ConversaoUsinado calcula_dogbone(const EntradaDogbone& e, int d) {
  const auto alfa = numero(e.Text5, d);
  if (!alfa || *alfa < 0) return recusa("Text5");
  const auto [v, recusada] = le_caixas({{"Text4", e.Text4}, {"Text3", e.Text3}}, d);
  if (recusada) return recusa(recusada);
  const double W = v[0], g = v[1];
  const auto Hc = numero(e.Text2, d);
  const auto phi = numero(e.Text6, d);
  const auto Wc = numero(e.Text1, d);
  if (!Hc && !phi && !Wc) return recusa("Text1");
  // The centre is given by its width and angle together, or by its height: one of the pair alone
  // describes no groove (the original saved and closed without writing anything).
  if (!Hc && !(phi && Wc)) return recusa(Wc ? "Text6" : "Text1");
  const double Bt = W + g * std::tan(*alfa * kPi / 180);
  if (!std::isfinite(Bt) || !(std::abs(*alfa) < 90)) return recusa("Text5");
  ConversaoUsinado c;
  if (phi && Wc)
    c.colunas = {{2, texto_numero(g, d)}, {3, duas_casas(Bt)},       {6, texto_numero(*alfa, d)},
                 {11, texto_numero(*Wc, d)}, {5, texto_numero(*phi, d)}, {10, "0"}};
  if (Hc) {
    for (auto [col, txt] : std::vector<std::pair<int, std::string>>{{10, texto_numero(*Hc, d)},
                                                                    {11, "0"},
                                                                    {2, texto_numero(g, d)},
                                                                    {3, duas_casas(Bt)},
                                                                    {6, texto_numero(*alfa, d)},
                                                                    {5, "0"}})
      c.colunas.emplace_back(col, txt);
  }
  return c;
}

ConversaoUsinado calcula_diamante(const EntradaDiamante& e, int d) {
  const auto [v, recusada] = le_caixas(
      {{"Text7", e.Text7}, {"Text8", e.Text8}, {"Text9", e.Text9}, {"Text10", e.Text10}, {"Text12", e.Text12}}, d);
  if (recusada) return recusa(recusada);
  const double g = v[0], teta = v[1], B = v[2], p = v[3], r = v[4];
  // A bottom angle outside 0..180° opens no diamond.
  if (!(teta > 0 && teta < 180)) return recusa("Text8");
  const double seno = std::sin(teta / 2 * kPi / 180);
  const double ex = r / seno - r;
  const double h = g + 2 * (p + ex);
  // The short diagonal must exceed the gap: the groove has depth.
  if (!(h > g) || h == 0) return recusa("Text10");
  const double w = B / (1 - g / h);
  if (!std::isfinite(h) || !std::isfinite(w)) return recusa("Text8");
  return ConversaoUsinado{{}, {{4, duas_casas(h)}, {3, duas_casas(w)}, {2, texto_numero(g, d)}, {5, texto_numero(r, d)}}};
}

ConversaoUsinado calcula_ovalcaixa(const EntradaOvalCaixa& e, int d) {
  const auto [v, recusada] = le_caixas({{"Text11", e.Text11}, {"Text13", e.Text13}, {"Text14", e.Text14},
                                        {"Text15", e.Text15}, {"Text17", e.Text17}, {"Text18", e.Text18},
                                        {"Text19", e.Text19}, {"Text20", e.Text20}, {"Text21", e.Text21}},
                                       d);
  if (recusada) return recusa(recusada);
  const double Text11 = v[0], Text13 = v[1], Text14 = v[2], Text15 = v[3], Text17 = v[4], Text18 = v[5], Text19 = v[6],
               Text20 = v[7], Text21 = v[8];
  ConversaoUsinado c;
  c.colunas = {{3, texto_numero(Text14, d)}, {4, texto_numero(Text13, d)}, {1, texto_numero(Text15, d)},
               {5, texto_numero(Text17, d)}, {7, texto_numero(Text11, d)}, {8, texto_numero(Text19, d)},
               {9, texto_numero(Text18, d)}, {10, texto_numero(Text20, d)}, {11, texto_numero(Text21, d)}};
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
