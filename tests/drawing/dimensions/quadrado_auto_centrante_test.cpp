// Dimension lines of the self-centring square groove in the groove, profile and template views on
// the picture and on the sheet: order of the elements, the worked groove's texts and positions,
// the gate, the mends (the side radius decides; a concavity of 0, the printed plate, the printed
// leaders at the drawing window's own scale) and degenerate passes.
#include "drawing/dimensions/quadrado_auto_centrante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/dimensions/cotas_bancada.h"
#include "platform/vbnum.h"
#include "rotinas_das_vistas.h"
#include "support/passes_canteador_quac.h"

using namespace cotas_teste;
using platform::Primitive;

namespace {

using Rotina = RotinaDaVista;

const std::array<Rotina, 6>& rotinas() {
  static const auto r = rotinas_das_vistas(desenha_chamadas_quac, desenha_cotas_canal_quac, desenha_chamadas_perfil_quac,
                                           desenha_cotas_perfil_quac, desenha_chamadas_chapelona_quac,
                                           desenha_cotas_chapelona_quac);
  return r;
}

const Rotina& rotina(const std::string& nome) { return por_nome(rotinas(), nome); }

// The worked groove with its outline's points 30 and 31 as the drawing window lays them out.
std::unique_ptr<Bancada> bancada(const Rotina& r,
                                 const std::vector<std::string>& colunas = colunas_quadrado_exemplo()) {
  auto bp = std::make_unique<Bancada>(projeto_quadrado_auto_centrante(colunas), r.saida, r.vista);
  Bancada& b = *bp;
  const double s = platform::parse_number_pt(colunas[0]).value_or(0);
  const double s0 = platform::parse_number_pt(colunas[1]).value_or(0);
  const double L = platform::parse_number_pt(colunas[2]).value_or(0);
  const double rf = platform::parse_number_pt(colunas[6]).value_or(0);
  const double x30 = L * std::sqrt(2.0) / 2 - s0 / 2 + rf * std::tan(M_PI / 8);
  b.contorno.contorno_x[30] = x30;
  b.contorno.contorno_y[30] = s / 2;
  b.contorno.contorno_x[31] = 1.2 * x30;
  b.contorno.contorno_y[31] = s / 2;
  return bp;
}

TEST(CotasQuadradoAutoCentranteRotinas, OrdemDosElementos) {
  struct Caso {
    const char* nome;
    std::string assinatura;
  };
  // Concavity segment; side (line, arrowheads, text); extension lines; gap; depth; height; the two
  // widths; fillet; bottom; the concavity's leaders (leader, text, arrowhead, leader, arrowhead).
  const std::vector<Caso> casos = {
      {"canal tela",
       esperada({{1, 'L'}, {5, 'L'}, {1, 'R'}, {11, 'L'}, {3, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'R'}, {5, 'L'},
                 {1, 'R'}, {5, 'L'}, {1, 'T'}, {5, 'L'}, {1, 'T'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'},
                 {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {5, 'L'}, {2, 'L'}})},
      {"canal papel",
       esperada({{1, 'L'}, {1, 'L'}, {1, 'R'}, {4, 'L'}, {11, 'L'}, {3, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'R'},
                 {5, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'T'}, {5, 'L'}, {1, 'T'}, {1, 'L'}, {1, 'R'}, {2, 'L'},
                 {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {5, 'L'}, {2, 'L'}})},
      {"perfil tela",
       esperada({{1, 'L'}, {4, 'L'}, {1, 'L'}, {5, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'T'}, {1, 'L'}, {1, 'R'},
                 {2, 'L'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'L'}})},
      {"perfil papel",
       esperada({{1, 'L'}, {4, 'L'}, {1, 'L'}, {1, 'L'}, {5, 'L'}, {1, 'R'}, {5, 'L'}, {1, 'T'}, {1, 'L'},
                 {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {5, 'L'}})},
      {"chapelona tela",
       esperada({{1, 'L'}, {5, 'L'}, {1, 'L'}, {8, 'L'}, {5, 'L'}, {1, 'T'}, {5, 'L'}, {1, 'R'}, {5, 'L'},
                 {1, 'R'}, {5, 'L'}, {1, 'T'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {2, 'L'},
                 {1, 'L'}, {1, 'R'}, {5, 'L'}})},
      {"chapelona papel",
       esperada({{1, 'L'}, {5, 'L'}, {1, 'L'}, {8, 'L'}, {5, 'L'}, {1, 'T'}, {5, 'L'}, {1, 'R'}, {5, 'L'},
                 {1, 'R'}, {5, 'L'}, {1, 'T'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {1, 'L'}, {1, 'R'}, {2, 'L'},
                 {1, 'L'}, {1, 'R'}, {5, 'L'}})},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.desenha(b.c);
    EXPECT_EQ(assinatura(b.s.log()), caso.assinatura) << caso.nome;
    EXPECT_TRUE(finitos(b.s.log())) << caso.nome;
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, TextosDoExemplo) {
  struct Caso {
    const char* nome;
    std::vector<std::string> textos;
  };
  const std::vector<Caso> casos = {
      {"canal tela", {"100,00", "10", "61,57", "133,14", "141,42", "131,42", "R 6,0", "R10,0", "3,8"}},
      {"canal papel", {"100,00", "10", "61,57", "133,14", "141,42", "131,42", "R6,0", "R10,0", "3,8"}},
      {"perfil tela", {"61,57", "131,42", "R 6,0", "R10,0", "3,8"}},
      {"perfil papel", {"61,57", "131,42", "R6,0", "R10,0", "3,8"}},
      // Plate: 2·(65.71 + 2.49) + 40 = 176.4 → 180; 66.57 - 5 + 20 = 81.57 → 100.
      {"chapelona tela", {"180,00", "61,57", "100", "131,42", "R 6,0", "R10,0", "3,8"}},
      {"chapelona papel", {"180,00", "61,57", "100,00", "131,42", "R6,0", "R10,0", "3,8"}},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.desenha(b.c);
    EXPECT_EQ(textos(b.s.log()), caso.textos) << caso.nome;
  }
  auto bp = bancada(rotina("canal tela"));
  Bancada& b = *bp;
  desenha_chamadas_quac(b.c);
  EXPECT_EQ(b.painel.largura, "131,42");
  EXPECT_EQ(b.painel.profundidade, "61,57");
  EXPECT_EQ(b.painel.raio_do_fundo, "10,0");
  EXPECT_EQ(b.painel.luz, "10");
  EXPECT_EQ(b.painel.lado, "100,00");
  EXPECT_EQ(b.prj->passe_em_calculo.luz_desenho, 10);
  EXPECT_NEAR(b.prj->passe_em_calculo.flecha_luz, 3.8447, 5e-5);
}

TEST(CotasQuadradoAutoCentranteRotinas, Posicoes) {
  // Picture: X(v) = 500 + 5v, Y(v) = 500 - 5v; sheet: X(v) = 120 + v, Y(v) = 110 - v. The roll
  // face's end S lies at x = 1.2·(70.7107 - 5 + 6·tan 22.5°) = 82.5353, y = 5.
  const double xS = 1.2 * (100 / std::sqrt(2.0) - 5 + 6 * std::tan(M_PI / 8));
  struct Caso {
    const char* nome;
    double e1[4];  // the first extension line drawn
  };
  const std::vector<Caso> casos = {
      {"canal tela", {500 - 5 * xS - 20, 475, 500 - 5 * xS - 70, 475}},
      {"canal papel", {120 - xS - 2, 105, 120 - xS - 7, 105}},
      {"perfil tela", {500 - 5 * xS - 20, 475, 500 - 5 * xS - 70, 475}},
      // The sheet draws the width's extension lines first: x = -e = -65.7107.
      {"perfil papel", {120 - 65.7107, 105 - 2, 120 - 65.7107, 110 - 66.5685 - 7.8}},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.desenha(b.c);
    const auto& log = b.s.log();
    bool achou = false;
    for (const auto& p : log) {
      if (p.kind == Primitive::Kind::Line && std::fabs(p.x1 - caso.e1[0]) < 0.01 &&
          std::fabs(p.y1 - caso.e1[1]) < 0.01 &&
          std::fabs(p.x2 - caso.e1[2]) < 0.01 && std::fabs(p.y2 - caso.e1[3]) < 0.01) {
        achou = true;
        EXPECT_EQ(p.color, platform::kBlack) << caso.nome;
      }
    }
    EXPECT_TRUE(achou) << caso.nome;
  }
  // The bottom radius on the sheet: its leader ends on Pb = (3.4202, 65.9654).
  auto bp = bancada(rotina("canal papel"));
  Bancada& b = *bp;
  desenha_cotas_canal_quac(b.c);
  const Primitive* t = texto(b.s.log(), "R10,0");
  ASSERT_NE(t, nullptr);
  const double th = b.s.text_height("10,0"), tw = b.s.text_width("10,0");
  EXPECT_NEAR(t->x1, 120 + 3.4202 - 1.41634 - th - 2, 0.01);
  EXPECT_NEAR(t->y1, 110 - 65.9654 + 3.89137 + tw + 2.5, 0.01);
}

TEST(CotasQuadradoAutoCentranteRotinas, SetasDaConcavidade) {
  // M = (32.637, 32.637): the arrowhead onto M comes from inside the groove, up and to the right.
  struct Caso {
    const char* nome;
    double mx, my, dx1, dy1, dx2, dy2;
  };
  const std::vector<Caso> casos = {
      {"canal tela", 500 + 5 * 32.637, 500 - 5 * 32.637, -18, 15, -8, 25},
      {"perfil tela", 500 + 5 * 32.637, 500 - 5 * 32.637, -18, 15, -8, 25},
      {"canal papel", 120 + 32.637, 110 - 32.637, -0.8, 2.5, -2.5, 0.8},
      {"chapelona papel", 120 + 32.637, 110 - 32.637, -0.8, 2.5, -2.5, 0.8},
  };
  for (const auto& k : casos) {
    const Rotina& r = rotina(k.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.desenha(b.c);
    const auto l = b.s.of_kind(Primitive::Kind::Line);
    bool achou = false;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      if (std::fabs(l[i].x1 - (k.mx + k.dx1)) < 0.02 && std::fabs(l[i].y1 - (k.my + k.dy1)) < 0.02 &&
          std::fabs(l[i].x2 - k.mx) < 0.02 && std::fabs(l[i].y2 - k.my) < 0.02 &&
          std::fabs(l[i + 1].x1 - (k.mx + k.dx2)) < 0.02 && std::fabs(l[i + 1].y1 - (k.my + k.dy2)) < 0.02) {
        achou = true;
      }
    }
    EXPECT_TRUE(achou) << k.nome;
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, RaioDoLadoDecide) {
  // Side radius 200 and a concavity of 5 typed: the concavity drawn is the one the outline uses.
  for (const auto& r : rotinas()) {
    auto bp = bancada(r, {"10", "10", "100", "10", "200", "5", "6"});
    Bancada& b = *bp;
    r.desenha(b.c);
    EXPECT_NE(texto(b.s.log(), "3,8"), nullptr) << r.nome;
    EXPECT_EQ(texto(b.s.log(), "5,0"), nullptr) << r.nome;
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, ConcavidadeNulaNaoECotada) {
  // Side 20, bottom radius 10: the side arc meets the square's side at its middle.
  for (const auto& r : rotinas()) {
    auto bp = bancada(r, {"10", "10", "20", "10", "50", "0", "2"});
    Bancada& b = *bp;
    r.desenha(b.c);
    EXPECT_TRUE(finitos(b.s.log())) << r.nome;
    EXPECT_EQ(texto(b.s.log(), "0,0"), nullptr) << r.nome;
    const auto giros = b.s.of_kind(Primitive::Kind::RotatedText);
    const auto a45 = std::count_if(giros.begin(), giros.end(), [](const Primitive& p) { return p.angle == 45; });
    EXPECT_EQ(a45, r.vista == VistaCotas::Canal ? 1 : 0) << r.nome;  // the side's text only
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, SemCotas) {
  for (const auto& r : rotinas()) {
    auto bp = bancada(r);
    Bancada& b = *bp;
    b.c.cotar = false;
    r.desenha(b.c);
    // Centre lines; the template's plate on the picture and on the sheet.
    const std::size_t linhas = r.vista == VistaCotas::Chapelona ? 6 : r.vista == VistaCotas::Canal ? 2 : 1;
    EXPECT_EQ(b.s.log().size(), linhas) << r.nome;
    EXPECT_EQ(b.s.of_kind(Primitive::Kind::Line).size(), linhas) << r.nome;
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, LideresImpressosNaEscalaDaJanela) {
  // The concavity leaders are 40 and 60 units of the drawing window's own picture: with a window
  // of ±100 mm in y a unit is 0.2 mm, with ±50 mm 0.1 mm; the inner leader starts that far from M
  // along 45°, and on the 1:1 sheet (factor 2) a drawing mm is a sheet mm.
  for (const double meia_altura : {100.0, 50.0}) {
    auto bp = bancada(rotina("perfil papel"));
    Bancada& b = *bp;
    b.c.geometria.janela.y = {0, meia_altura, -meia_altura};
    desenha_cotas_perfil_quac(b.c);
    const double d = 40 * (2 * meia_altura / 1000) * std::cos(M_PI / 4);
    const double xm = 120 + 32.637, ym = 110 - 32.637;
    bool achou = false;
    for (const auto& p : b.s.of_kind(Primitive::Kind::Line)) {
      if (std::fabs(p.x2 - xm) < 2e-3 && std::fabs(p.y2 - ym) < 2e-3 && std::fabs(p.x1 - (xm - d)) < 2e-3 &&
          std::fabs(p.y1 - (ym + d)) < 2e-3) {
        achou = true;
      }
    }
    EXPECT_TRUE(achou) << meia_altura;
  }
}

TEST(CotasQuadradoAutoCentranteRotinas, PassesDegenerados) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> passes = {
      {"coluna vazia", {"10", "10", "", "10", "200", "0", "6"}},
      {"não numérica", {"10", "10", "100", "dez", "200", "0", "6"}},
      {"concordância vazia", {"10", "10", "100", "10", "200", "0", ""}},
      {"zeros", {"0", "0", "0", "0", "0", "0", "0"}},
      {"raio do lado pequeno", {"10", "10", "100", "10", "5", "0", "6"}},
      {"só concavidade", {"10", "10", "100", "10", "", "3,8447", "6"}},
      {"luz acima do lado", {"200", "10", "100", "10", "200", "0", "6"}},
      {"negativos", {"-10", "10", "100", "-10", "200", "-3", "-6"}},
  };
  for (const auto& r : rotinas()) {
    for (const auto& [nome, col] : passes) {
      auto bp = bancada(r, col);
      Bancada& b = *bp;
      EXPECT_TRUE(despacha_cotas(tabela_cotas(), b.c, "Quadrado Auto-Centrante", CondicaoCotas{}, true)) << r.nome;
      EXPECT_TRUE(finitos(b.s.log())) << r.nome << " " << nome;
    }
  }
  // No groove: the centre lines (and the template's plate) only.
  auto bp = bancada(rotina("canal tela"), {"10", "10", "100", "10", "0", "0", "6"});
  Bancada& b = *bp;
  desenha_chamadas_quac(b.c);
  EXPECT_EQ(b.s.log().size(), 2u);
}

TEST(CotasQuadradoAutoCentranteRotinas, ProjecoesA45Graus) {
  EXPECT_NEAR(calcula_projecao_x(5, static_cast<float>(M_PI / 4)), 3.5355, 1e-4);
  EXPECT_NEAR(calcula_projecao_y(4, static_cast<float>(M_PI / 4)), 2.8284, 1e-4);
}

}  // namespace
