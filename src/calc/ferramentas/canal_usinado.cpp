#include "calc/ferramentas/canal_usinado.h"

#include <cmath>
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
  const auto R = numero(e.txt_raiof, d);
  if (!R) return recusa("txt_raiof");
  const auto p = numero(e.txt_profu, d);
  if (!p) return recusa("txt_profu");
  const auto g = numero(e.txt_luz, d);
  if (!g) return recusa("txt_luz");
  const double H = *g + 2 * *p;
  const std::string altura = duas_casas(H);
  const double H2 = numero_de(altura, d).value_or(0);
  const double radicando = 4 * *R * H2 - H2 * H2;
  // A height above four bottom radii has no width: the radius is too small for the depth.
  if (radicando < 0 || !std::isfinite(radicando)) return recusa("txt_raiof");
  return ConversaoUsinado{{}, {{3, duas_casas(std::sqrt(radicando))}, {4, altura}, {1, texto_numero(*g, d)}}};
}

ConversaoUsinado calcula_redondo(const EntradaOvalRedondo& e, int d) {
  const auto R = numero(e.txt_raiof, d);
  if (!R) return recusa("txt_raiof");
  const auto p = numero(e.txt_profu, d);
  if (!p) return recusa("txt_profu");
  const auto g = numero(e.txt_luz, d);
  if (!g) return recusa("txt_luz");
  ConversaoUsinado c;
  c.colunas.emplace_back(3, texto_numero(2 * *R, d));
  c.colunas.emplace_back(4, *R == *p + *g / 2 ? std::string() : duas_casas(*g + 2 * *p));
  c.colunas.emplace_back(1, texto_numero(*g, d));
  return c;
}

ConversaoUsinado calcula_caixa(const EntradaCaixa& e, int d) {
  const auto W = numero(e.txt_largura_2, d);
  if (!W) return recusa("txt_largura_2");
  const auto p = numero(e.txt_profundidade_2, d);
  if (!p) return recusa("txt_profundidade_2");
  const auto g = numero(e.txt_luz_2, d);
  if (!g) return recusa("txt_luz_2");
  const auto Wb = numero(e.txt_larg_fundo_2, d);
  const auto angulo = numero(e.txt_ang_lat_2, d);
  if (!Wb && !angulo) return recusa("txt_larg_fundo_2");
  double alfa = 0;
  if (Wb) {
    if (platform::leading_number(e.txt_larg_fundo_2) > 0) {
      // A bottom width takes precedence over a typed angle; with no depth there is no angle.
      if (*p == 0) return recusa("txt_profundidade_2");
      alfa = std::atan(((*W - *Wb) / 2) / *p) * 180 / kPi;
    }
  } else {
    alfa = *angulo;
  }
  const double largura = *W + *g * std::tan(alfa * kPi / 180);
  // A side angle of 90° or more opens the groove without bound.
  if (!std::isfinite(largura) || !(std::abs(alfa) < 90)) return recusa(Wb ? "txt_larg_fundo_2" : "txt_ang_lat_2");
  return ConversaoUsinado{
      {}, {{4, duas_casas(*g + 2 * *p)}, {3, duas_casas(largura)}, {2, texto_numero(*g, d)}, {6, duas_casas(alfa)}}};
}

ConversaoUsinado calcula_dogbone(const EntradaDogbone& e, int d) {
  const auto alfa = numero(e.Text5, d);
  if (!alfa) return recusa("Text5");
  const auto W = numero(e.Text4, d);
  if (!W) return recusa("Text4");
  const auto g = numero(e.Text3, d);
  if (!g) return recusa("Text3");
  const auto Hc = numero(e.Text2, d);
  const auto phi = numero(e.Text6, d);
  const auto Wc = numero(e.Text1, d);
  if (!Hc && !phi && !Wc) return recusa("Text1");
  // The centre is given by its width and angle together, or by its height: one of the pair alone
  // describes no groove (the original saved and closed without writing anything).
  if (!Hc && !(phi && Wc)) return recusa(Wc ? "Text6" : "Text1");
  const double Bt = *W + *g * std::tan(*alfa * kPi / 180);
  if (!std::isfinite(Bt) || !(std::abs(*alfa) < 90)) return recusa("Text5");
  ConversaoUsinado c;
  if (phi && Wc)
    c.colunas = {{2, texto_numero(*g, d)}, {3, duas_casas(Bt)},       {6, texto_numero(*alfa, d)},
                 {11, texto_numero(*Wc, d)}, {5, texto_numero(*phi, d)}, {10, "0"}};
  if (Hc) {
    for (auto [col, txt] : std::vector<std::pair<int, std::string>>{{10, texto_numero(*Hc, d)},
                                                                    {11, "0"},
                                                                    {2, texto_numero(*g, d)},
                                                                    {3, duas_casas(Bt)},
                                                                    {6, texto_numero(*alfa, d)},
                                                                    {5, "0"}})
      c.colunas.emplace_back(col, txt);
  }
  return c;
}

ConversaoUsinado calcula_diamante(const EntradaDiamante& e, int d) {
  const auto g = numero(e.Text7, d);
  if (!g) return recusa("Text7");
  const auto teta = numero(e.Text8, d);
  if (!teta) return recusa("Text8");
  const auto B = numero(e.Text9, d);
  if (!B) return recusa("Text9");
  const auto p = numero(e.Text10, d);
  if (!p) return recusa("Text10");
  const auto r = numero(e.Text12, d);
  if (!r) return recusa("Text12");
  const double seno = std::sin(*teta / 2 * kPi / 180);
  if (seno == 0) return recusa("Text8");
  const double ex = *r / seno - *r;
  const double h = *g + 2 * (*p + ex);
  if (h == 0 || *g / h == 1) return recusa("Text10");
  const double w = *B / (1 - *g / h);
  if (!std::isfinite(h) || !std::isfinite(w)) return recusa("Text8");
  return ConversaoUsinado{{}, {{4, duas_casas(h)}, {3, duas_casas(w)}, {2, texto_numero(*g, d)}, {5, texto_numero(*r, d)}}};
}

ConversaoUsinado calcula_ovalcaixa(const EntradaOvalCaixa& e, int d) {
  const std::pair<const char*, const std::string*> ordem[] = {
      {"Text11", &e.Text11}, {"Text13", &e.Text13}, {"Text14", &e.Text14}, {"Text15", &e.Text15}, {"Text17", &e.Text17},
      {"Text18", &e.Text18}, {"Text19", &e.Text19}, {"Text20", &e.Text20}, {"Text21", &e.Text21}};
  for (const auto& [nome, texto] : ordem)
    if (!numero(*texto, d)) return recusa(nome);
  auto v = [d](const std::string& t) { return *numero(t, d); };
  ConversaoUsinado c;
  c.colunas = {{3, texto_numero(v(e.Text14), d)}, {4, texto_numero(v(e.Text13), d)}, {1, texto_numero(v(e.Text15), d)},
               {5, texto_numero(v(e.Text17), d)}, {7, texto_numero(v(e.Text11), d)}, {8, texto_numero(v(e.Text19), d)},
               {9, texto_numero(v(e.Text18), d)}, {10, texto_numero(v(e.Text20), d)}, {11, texto_numero(v(e.Text21), d)}};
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
