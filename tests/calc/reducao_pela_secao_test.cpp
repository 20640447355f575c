// A pass reduces the bar by its section. A groove standing on its corner (a self-centring square,
// a diamond) presses a bar lower than itself by its flanks and reduces it; a groove the bar's
// section fits inside is "não é reduzida"; and no calculated exit holds more area than its own
// width times height, or as much as the bar that entered it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "support/canal_teste.h"
#include "support/exemplos_laminadores.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"

namespace {

// The section of the bar that enters pass q: after a slitting pass, one strand (half).
double area_que_entra(const Projeto& prj, int q) {
  const double a = prj.resultados_passe[q - 1][slot::area_saida];
  return e_tipo_canal(prj.dados_equip[q - 1][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma) ? a / 2 : a;
}

const auto& kLaminadores = laminadores_dos_canais();

void passe(Projeto& prj, int p, const std::string& tipo, const std::vector<std::string>& colunas) {
  prj.dados_equip[p][col_equip::tipo_canal] = tipo;
  for (int i = 1; i <= 14; ++i) prj.dados_passe[p][i] = i <= static_cast<int>(colunas.size()) ? colunas[i - 1] : "0";
}

// The example project's roughing passes, an oval and a round Ø80 (its bar leaves 77,32 wide and 80
// high, inside the round's circle, with 4 909,14 mm²), then a twisting diamond of the diagonals
// given, at its design gap 8.
void diamante_apos_redondo(Projeto& prj, const char* maior, const char* menor) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[5][4] = "130";
  passe(prj, 6, "Oval", {"10", "10", "170", "60", "8", "1"});
  passe(prj, 7, "Redondo", {"8", "8", "80", "0", "", "5", "1"});
  passe(prj, 8, "Diamante Torce na Saída", {"8", "8", maior, menor, "8", "5", "1"});
}

// The all-types mill's self-centring square (pass 5, design gap 8) of the side given, over the
// Swedish oval's bar, 95 wide and 141,37 high with 12 503,9 mm².
void quadrado_apos_oval_sueco(Projeto& prj, const char* lado) {
  monta_chatos_e_quadrados(prj);
  prj.dados_passe[6][col_passe::quadrado_auto_centrante::lado] = lado;
}

struct CantoEmPe {
  const char* nome;
  std::function<void(Projeto&)> monta;
  int passe;
  // The groove's section at its gap with sharp corners, which holds every section it can shape:
  // a square of side s on its corner holds s², a diamond of diagonals D and d holds D·d / 2.
  double secao_do_canal;
  // Whether the bar's section fits inside the groove's outline, by hand: the round's bar lies in
  // a circle of radius 40, which fits a diamond whose flanks stand farther from the axis
  // (D/2 · d/2 / √((D/2)² + (d/2)²)); the oval's bar fits a square on its corner whose half
  // diagonal at the gap h/2 passes its box's corner (47,5 + 70,69 = 118,19 ≤ h/2).
  bool cabe;
};

// Grooves standing on their corner: a bar whose section is larger than all the groove can hold is
// pressed by the flanks and reduced, whether the groove at its gap stands lower or higher than the
// bar; its exit holds less than the bar and no more than the groove's section. A bar whose section
// fits inside the groove is not reduced.
TEST(ReducaoPelaSecao, CanalEmPeSobreOCantoReduzPelaSecao) {
  const CantoEmPe casos[] = {
      // 12 503,9 > 100² = 10 000; the groove 133,14 high at its gap, lower than the bar.
      {"quadrado auto-centrante de lado 100", [](Projeto& p) { quadrado_apos_oval_sueco(p, "100"); }, 6, 100.0 * 100,
       false},
      // 12 503,9 > 110² = 12 100; the groove 147,28 high, higher than the bar 141,37.
      {"quadrado auto-centrante de lado 110", [](Projeto& p) { quadrado_apos_oval_sueco(p, "110"); }, 6, 110.0 * 110,
       false},
      // Side 200: 274,56 high at its gap, half-diagonal 137,28 > 118,19.
      {"quadrado auto-centrante de lado 200", [](Projeto& p) { quadrado_apos_oval_sueco(p, "200"); }, 6, 200.0 * 200,
       true},
      // 4 909,14 > 100 · 70 / 2 = 3 500.
      {"diamante 100 x 70", [](Projeto& p) { diamante_apos_redondo(p, "100", "70"); }, 8, 100.0 * 70 / 2, false},
      // 4 909,14 > 100 · 95 / 2 = 4 750, the groove 88,93 high over the bar 80 (flanks 34,4 from the
      // axis).
      {"diamante 100 x 95", [](Projeto& p) { diamante_apos_redondo(p, "100", "95"); }, 8, 100.0 * 95 / 2, false},
      // Flanks 75 · 70 / √(75² + 70²) = 51,17 from the axis, beyond the circle of 40.
      {"diamante 150 x 140", [](Projeto& p) { diamante_apos_redondo(p, "150", "140"); }, 8, 150.0 * 140 / 2, true},
  };
  for (const CantoEmPe& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = std::make_unique<Projeto>();
    c.monta(*prj);
    calcula_laminador(*prj);
    for (int q = 2; q < c.passe; ++q) ASSERT_TRUE(prj->situacao_calculo_passe[q]) << q;
    const double barra = prj->resultados_passe[c.passe - 1][slot::area_saida];
    if (c.cabe) {
      EXPECT_FALSE(prj->situacao_calculo_passe[c.passe]);
      EXPECT_EQ(prj->motivo_nao_calculado[c.passe].rfind("a barra não é reduzida: ", 0), 0u)
          << prj->motivo_nao_calculado[c.passe];
      continue;
    }
    ASSERT_GT(barra, c.secao_do_canal);  // the fixture: a bar no such groove can hold
    ASSERT_TRUE(prj->situacao_calculo_passe[c.passe]) << prj->motivo_nao_calculado[c.passe];
    const ResultadoPasse& r = prj->resultados_passe[c.passe];
    EXPECT_LE(r[slot::area_saida], c.secao_do_canal);
    EXPECT_LT(r[slot::area_saida], barra);
    EXPECT_NEAR(r[slot::reducao_area], 100 * (barra - r[slot::area_saida]) / barra, 1e-9);
  }
}

// Over the shipped examples and the all-types mills, each pass with its gap, its design gap and
// each groove value varied on its own (so that a gap passes the groove's height, a design gap
// passes the gap, and a groove stands barely deeper than its gap): `olha` sees the mill calculated
// with the change named.
void varia_cada_valor(const std::function<void(const Projeto&, const std::string&)>& olha) {
  for (const auto& [nome, monta] : kLaminadores) {
    auto prj = projeto_calculado(monta);
    const auto colunas = prj->dados_passe;
    const int passes = prj->passes_analisados;
    for (int e = 2; e <= passes; ++e) {
      std::vector<std::pair<int, double>> edicoes;
      const auto luz = numero_opcional(colunas[e][col_passe::luz]);
      for (int c = 1; c <= kColunasPasse; ++c) {
        if (c == col_passe::medida_auxiliar_barra) continue;
        const auto v = numero_opcional(colunas[e][c]);
        if (!v || *v == 0) continue;
        for (double f : {0.5, 0.8, 1.25, 2.0, 3.0}) edicoes.emplace_back(c, *v * f);
        if (c > col_passe::luz_de_projeto && luz) edicoes.emplace_back(c, *luz + 0.01);
      }
      for (const auto& [c, x] : edicoes) {
        prj->dados_passe = colunas;
        prj->dados_passe[e][c] = texto_do_numero(x);
        calcula_laminador(*prj);
        olha(*prj, std::string(nome) + " com a coluna " + std::to_string(c) + " do passe " + std::to_string(e - 1) +
                       " em " + texto_do_numero(x));
      }
    }
  }
}

// Every pass the calculation calculates: its exit section within the box of its own exit width
// and height, and smaller than the section of the bar that entered.
TEST(ReducaoPelaSecao, NenhumaSaidaCalculadaExcedeSuaCaixaNemABarra) {
  long calculados = 0;
  std::vector<std::string> erros;
  varia_cada_valor([&](const Projeto& prj, const std::string& onde) {
    for (int q = 2; q <= prj.passes_analisados; ++q) {
      if (!prj.situacao_calculo_passe[q]) continue;
      ++calculados;
      const ResultadoPasse& r = prj.resultados_passe[q];
      const double area = r[slot::area_saida], caixa = r[slot::largura_saida] * r[slot::altura_saida];
      const double entrou = area_que_entra(prj, q);
      if (area > caixa * (1 + 1e-12) || !(area < entrou))
        erros.push_back(onde + ", passe " + std::to_string(q - 1) + ": área " + std::to_string(area) + ", caixa " +
                        std::to_string(caixa) + ", entrou " + std::to_string(entrou));
    }
  });
  EXPECT_GT(calculados, 0);
  for (size_t i = 0; i < erros.size() && i < 12; ++i) ADD_FAILURE() << erros[i];
  EXPECT_TRUE(erros.empty()) << erros.size() << " passes calculados fora da caixa ou sem redução";
}

// Every pass refused by what its groove did with the bar names the bar by measures a bar has:
// none at or below zero. Over the sweep, and the rounds of the all-types mill opened far beyond
// their bar, where the filling meets the bar over no width (a common width below zero).
TEST(ReducaoPelaSecao, MotivoNaoNomeiaMedidaDaBarraNegativaOuNula) {
  static const std::regex da_barra("(-?[0-9]+,[0-9]{2}) da barra");
  long motivos = 0;
  std::vector<std::string> erros;
  const auto olha = [&](const Projeto& prj, const std::string& onde) {
    for (int q = 2; q <= prj.passes_analisados; ++q) {
      if (prj.situacao_calculo_passe[q]) continue;
      const std::string& motivo = prj.motivo_nao_calculado[q];
      if (motivo.rfind("o cálculo parou", 0) == 0) continue;
      const std::string clausula = motivo.substr(0, motivo.find(';'));
      for (auto i = std::sregex_iterator(clausula.begin(), clausula.end(), da_barra); i != std::sregex_iterator(); ++i) {
        ++motivos;
        if (!(*numero_opcional((*i)[1].str()) > 0)) erros.push_back(onde + ", passe " + std::to_string(q - 1) + ": " + motivo);
      }
    }
  };
  varia_cada_valor(olha);
  // The first round (Ø120) at Ø209,06 over the oval's bar 95 wide, the twisting round (Ø96) at
  // Ø167,25 over a bar 68 wide.
  for (const auto& [linha, diametro] : {std::pair{3, "209,06"}, std::pair{5, "167,25"}}) {
    auto prj = std::make_unique<Projeto>();
    monta_redondos(*prj);
    prj->dados_passe[linha][col_passe::redondo::diametro] = diametro;
    calcula_laminador(*prj);
    EXPECT_FALSE(prj->situacao_calculo_passe[linha]);
    olha(*prj, std::string("redondo de diâmetro ") + diametro);
  }
  EXPECT_GT(motivos, 0);
  for (size_t i = 0; i < erros.size() && i < 12; ++i) ADD_FAILURE() << erros[i];
  EXPECT_TRUE(erros.empty()) << erros.size() << " motivos com medida da barra negativa ou nula";
}

}  // namespace
