// Oval-box dimension lines on recording surfaces: characteristic strokes and texts of each view on
// screen and on paper, the order of the primitive kinds, the "Imprimir cotas" gate, and degenerate
// columns that leave only the failing items out.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/cotas/oval_caixa.h"
#include "calc/desenho/chapelona.h"
#include "cena_cotas_20.h"
#include "drawing/dimensions/oval_caixa.h"
#include "platform/vbnum.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

using Rotina = RotinaDaVista;
const auto kRotinas = rotinas_das_vistas(desenha_chamadas_ovca, desenha_cotas_canal_ovca, desenha_chamadas_perfil_ovca,
                                         desenha_cotas_perfil_ovca, desenha_chamadas_chapelona_ovca,
                                         desenha_cotas_chapelona_ovca);

// The oval-box pass of the "Redondos" mill (p1 8, p2 8, p3 123,19, p4 111,44, p5 80, p7 24, p8 7,
// p9 110, p10 20, p11 5), drawn by the routine.
struct Desenho {
  std::unique_ptr<CenaCotas> cena;
  GeometriaOvalCaixa g;
  std::vector<Primitive> log;
  double X(double v) const { return c().x(static_cast<float>(v)); }
  double Y(double v) const { return c().y(static_cast<float>(v)); }
  ContextoCotas c() const { return cena->contexto(SaidaCotas::Tela, VistaCotas::Canal); }
};
Desenho desenha(const Rotina& r, bool cotar = true) {
  Desenho d;
  d.cena = cena_do_laminador(monta_redondos, "Oval Caixa HV");
  d.cena->prepara(r.saida);
  auto c = d.cena->contexto(r.saida, r.vista, cotar);
  r.desenha(c);
  d.g = geometria_oval_caixa(*d.cena->prj, d.cena->passe, d.cena->contorno.contorno_x[29], d.cena->contorno.contorno_y[29]);
  d.log = d.cena->superficie->log();
  return d;
}

TEST(CotasOvalCaixa, OrdemDosTracosDeCadaRotina) {
  const char* esperadas[] = {
      // 14 extension lines; p8, p5, height, p4, chord, p3 (line, heads, text); the gap from below;
      // the depth; fillet and bottom radius (leader, text, barbs), lateral (text first); centre lines.
      "L21 R L5 T L5 R L5 T L5 T L5 T L3 R L5 R L R L3 R L2 R L5",
      "L19 R L5 T L5 R L5 T L5 T L5 T L3 R L3 R L3 R L3 R L2 R L5",
      "L17 R L5 T L5 T L5 T L3 R L3 R L3 R L2 R L5",
      "L15 R L5 T L5 T L5 T L3 R L3 R L3 R L2 R L5",
      "L22 R L5 T L5 T L5 T L3 R L3 R L3 R L2 R L5",
      "L20 R L5 T L5 T L5 T L3 R L3 R L3 R L2 R L5",
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kRotinas[i].nome);
    const auto d = desenha(kRotinas[i]);
    EXPECT_EQ(assinatura(d.log), esperadas[i]);
    EXPECT_TRUE(coordenadas_finitas(d.log));
  }
}

TEST(CotasOvalCaixa, VistaDoCanalNaTela) {
  const auto d = desenha(kRotinas[0]);
  const double xg = d.g.x_ponto_luz, yg = d.g.y_ponto_luz, mh = *d.g.meia_altura;
  confere_linha(d.log[0], d.X(-xg) - 20, d.Y(yg), d.X(-xg) - 70, d.Y(yg));
  confere_linha(d.log[2], d.X(*d.g.x_referencia_topo) - 20, d.Y(mh), d.X(-xg) - 70 - 48, d.Y(mh));
  confere_linha(d.log[10], d.X(40), d.Y(0) + 30, d.X(40), d.Y(-mh) + 70);  // p5/2
  // p8 on the right: line 18 left of the ends of lines 13 and 14. Too short on the picture for its
  // two heads, it is carried on two heads past each end and the heads come in from outside: down
  // onto the wall's top, up onto the gap.
  const double x8 = d.X(*d.g.meia_largura_fundo) + 200 - 18;
  const double ya = d.Y(*d.g.altura_parede);
  confere_linha(d.log[14], x8, ya, x8, d.Y(yg));
  confere_linha(d.log[15], x8, ya, x8, ya - 40);
  confere_linha(d.log[16], x8, d.Y(yg), x8, d.Y(yg) + 40);
  confere_linha(d.log[17], x8, ya, x8 + 11.547, ya - 20);
  confere_linha(d.log[20], x8, d.Y(yg), x8 - 11.547, d.Y(yg) + 20);
  // The texts as the columns hold them, the masks, the plain height.
  EXPECT_EQ(textos(d.log), (std::vector<std::string>{"7", "80,00", "56", "111,44", "97,78", "123,19", "8", "24", "R5",
                                                     "R110", "R20,0"}));
  // Horizontal values centred on the picture's middle.
  const auto t = d.cena->superficie->of_kind(Primitive::Kind::Text);
  for (const auto& p : t) EXPECT_NEAR(p.x1 + d.cena->superficie->text_width(p.text) / 2, 500, 0.01) << p.text;
  // The lateral call-out: its label before its leader, which runs down and to the left onto the
  // lateral arc at the wall.
  const double px = d.X(*d.g.x_chamada_lateral), py = d.Y(*d.g.y_chamada_lateral);
  const Primitive& guia = d.log[d.log.size() - 5];  // before its two barbs and the two centre lines
  confere_linha(guia, px - 14.163, py + 38.914, px, py);
  EXPECT_EQ(d.log[d.log.size() - 6].text, "R20,0");
  EXPECT_TRUE(d.cena->painel.preenchido);
  EXPECT_EQ(d.cena->painel.largura, "123,19");
  EXPECT_EQ(d.cena->painel.profundidade, "24,00");
  EXPECT_EQ(d.cena->painel.raio_do_fundo, "110,0");
  EXPECT_EQ(d.cena->painel.luz, "8");
  // The working values the preamble stores: the gap and the pass height.
  EXPECT_DOUBLE_EQ(d.cena->prj->passe_em_calculo.luz, 8);
  EXPECT_DOUBLE_EQ(d.cena->prj->passe_em_calculo.altura_oval_caixa, 56);
}

TEST(CotasOvalCaixa, VistaDoCanalNoPapel) {
  const auto d = desenha(kRotinas[1]);
  const double xg = d.g.x_ponto_luz, mh = *d.g.meia_altura;
  const double xp0 = 120 + (-xg), yp = 110 - mh;  // scale factor 2: one sheet mm per drawing mm
  confere_linha(d.log[0], xp0 - 2, 110 - 4, xp0 - 7, 110 - 4);
  confere_linha(d.log[2], 120 + *d.g.x_referencia_topo - 2, yp, xp0 - 11.8, yp);
  // p8: 28,2 mm right of the wall's upper end.
  const double x8 = 120 + *d.g.meia_largura_fundo + 28.2;
  confere_linha(d.log[14], x8, 110 - *d.g.altura_parede, x8, 106);
  // p5 below the lower groove, 12,2 mm under its bottom.
  confere_linha(d.log[20], 160, 110 + mh + 12.2, 80, 110 + mh + 12.2);
  // The gap's text starts 4 mm below that of the height.
  const auto r = d.cena->superficie->of_kind(Primitive::Kind::RotatedText);
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r[1].text, "56");
  EXPECT_EQ(r[2].text, "8");
  EXPECT_NEAR(r[2].y1, r[1].y1 + 4, 0.01);
  EXPECT_NEAR(r[1].y1, 110 + d.cena->superficie->text_width("56") / 2, 0.01);
}

TEST(CotasOvalCaixa, ChapelonaComPlacaAzul) {
  for (int i : {4, 5}) {
    SCOPED_TRACE(kRotinas[i].nome);
    const auto d = desenha(kRotinas[i]);
    const double W20 = arredonda_altura_chapelona(static_cast<float>(2 * d.g.x_ponto_luz + 20));
    const double T = arredonda_altura_chapelona(24 + 20);
    EXPECT_EQ(*d.g.margem_chapelona, 20);
    EXPECT_EQ(T, 50);
    const double mh = *d.g.meia_altura;
    const auto c = d.cena->contexto(kRotinas[i].saida, VistaCotas::Chapelona);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d.log[k].color, platform::rgb(0, 0, 255));
    confere_linha(d.log[1], c.x(-W20 / 2), c.y(mh - T), c.x(-W20 / 2), c.y(4));
    confere_linha(d.log[2], c.x(-W20 / 2), c.y(mh - T), c.x(W20 / 2), c.y(mh - T));
    EXPECT_EQ(d.log[5].color, platform::kBlack);
  }
}

// The plate's size: the opening 2·x29 and its margin, the depth plus 20, each rounded up to the
// series of template sizes.
TEST(CotasOvalCaixa, TamanhoDaPlaca) {
  struct Caso {
    double x29;
    const char *p3, *p7;
    double W, T;
  };
  const Caso casos[] = {
      {40, "60", "5", 100, 25},       {40.005, "60", "30", 125, 50}, {40, "60", "30,5", 100, 63},
      {80, "200", "20", 200, 40},  // p3/2 = 100 takes the margin 40: 160 + 40 = 200
      {80, "199,98", "20", 180, 40},  // the margin 20: 180
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.p3) + " " + k.p7);
    auto cena = cena_de_colunas("Oval Caixa HV", {"", "5", "5", k.p3, "50", "20", "", k.p7, "10", "40", "10", "4"},
                                {{17, 45}, {16, 60}});
    cena->prepara(SaidaCotas::Tela);
    cena->contorno.contorno_x[29] = k.x29;
    auto c = cena->contexto(SaidaCotas::Tela, VistaCotas::Chapelona, false);
    desenha_chamadas_chapelona_ovca(c);
    const auto log = sem_eixos(cena->superficie->log());
    ASSERT_EQ(log.size(), 5u);
    const double mh = (5 + 2 * platform::to_number_pt(k.p7)) / 2;
    confere_linha(log[2], c.x(static_cast<float>(-k.W / 2)), c.y(static_cast<float>(mh - k.T)), c.x(static_cast<float>(k.W / 2)),
          c.y(static_cast<float>(mh - k.T)));
  }
}

// A characteristic dimension line of each profile and template routine, from the Parts' offsets.
TEST(CotasOvalCaixa, LinhasDoPerfilEDaChapelona) {
  struct Caso {
    int rotina;
    std::function<std::array<double, 4>(const ContextoCotas&, const GeometriaOvalCaixa&)> linha;
  };
  const Caso casos[] = {
      // Screen profile: the depth p7 18 right of the outer end of line 1.
      {2, [](const ContextoCotas& c, const GeometriaOvalCaixa& g) {
         const double x = c.x(static_cast<float>(-g.x_ponto_luz)) - 70 + 18;
         return std::array<double, 4>{x, c.y(static_cast<float>(g.y_ponto_luz)), x, c.y(static_cast<float>(*g.meia_altura))};
       }},
      // Paper profile: line 3 at the groove bottom ends where line 1 ends.
      {3, [](const ContextoCotas& c, const GeometriaOvalCaixa& g) {
         return std::array<double, 4>{c.x(static_cast<float>(*g.x_referencia_topo)) - 2,
                                      c.y(static_cast<float>(*g.meia_altura)), c.x(static_cast<float>(-g.x_ponto_luz)) - 7,
                                      c.y(static_cast<float>(*g.meia_altura))};
       }},
      // Screen template: p8 58 right of the plate (width 180).
      {4, [](const ContextoCotas& c, const GeometriaOvalCaixa& g) {
         const double x = c.x(90) + 58;
         return std::array<double, 4>{x, c.y(static_cast<float>(*g.altura_parede)), x, c.y(static_cast<float>(g.y_ponto_luz))};
       }},
      // Paper template: the depth p7 9 mm left of the plate.
      {5, [](const ContextoCotas& c, const GeometriaOvalCaixa& g) {
         const double x = c.x(-90) - 9;
         return std::array<double, 4>{x, c.y(static_cast<float>(g.y_ponto_luz)), x, c.y(static_cast<float>(*g.meia_altura))};
       }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(kRotinas[k.rotina].nome);
    const auto d = desenha(kRotinas[k.rotina]);
    EXPECT_EQ(arredonda_altura_chapelona(static_cast<float>(2 * d.g.x_ponto_luz + 20)), 180);
    const auto e = k.linha(d.cena->contexto(kRotinas[k.rotina].saida, kRotinas[k.rotina].vista), d.g);
    EXPECT_NE(acha_linha(d.log, e[0], e[1], e[2], e[3]), nullptr) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
  }
}

// With "Imprimir cotas" clear only the template plate is drawn; the panel is filled all the same.
TEST(CotasOvalCaixa, SemCotarSoAPlacaEOPainel) {
  for (const auto& r : kRotinas) {
    SCOPED_TRACE(r.nome);
    const auto d = desenha(r, false);
    EXPECT_EQ(assinatura(sem_eixos(d.log)), r.vista == VistaCotas::Chapelona ? "L5" : "");
    EXPECT_GT(eixos(d.log), 0);
    EXPECT_EQ(d.cena->painel.largura, "123,19");
  }
}

// Columns for which parts of the geometry have no value: every routine draws the rest, with finite
// coordinates only, and the items that need the missing values are left out.
TEST(CotasOvalCaixa, ColunasDegeneradas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> col;
  };
  const std::vector<Caso> casos = {
      {"raios iguais", {"", "5", "5", "60", "50", "20", "", "20", "10", "40", "40", "4"}},
      {"argumento 1", {"", "5", "5", "60", "50", "60", "", "20", "10", "40", "10", "4"}},
      {"parede nula", {"", "5", "5", "60", "50", "20", "", "20", "0", "40", "10", "4"}},
      {"tudo zero", {"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {"colunas vazias", {"", "", "", "", "", "", "", "", "", "", "", ""}},
      {"texto", {"", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
  };
  for (const auto& caso : casos)
    for (const auto& r : kRotinas) {
      SCOPED_TRACE(std::string(caso.nome) + " " + r.nome);
      auto cena = cena_de_colunas("Oval Caixa HV", caso.col, {{17, 45}, {16, 60}});
      cena->prepara(r.saida);
      auto c = cena->contexto(r.saida, r.vista);
      EXPECT_NO_THROW(r.desenha(c));
      EXPECT_TRUE(coordenadas_finitas(cena->superficie->log()));
      EXPECT_TRUE(cena->painel.preenchido);
    }
  // Equal radii: the pass height, p4, p3 and the fillet stand; what hangs on α is left out (the
  // text of p8, placed from the arcs' tangent point, the chord, the bottom and lateral radii).
  auto cena = cena_de_colunas("Oval Caixa HV", casos[0].col, {{17, 45}, {16, 60}});
  cena->prepara(SaidaCotas::Tela);
  auto c = cena->contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_ovca(c);
  EXPECT_EQ(textos(cena->superficie->log()), (std::vector<std::string>{"20,00", "45", "50,00", "60,00", "5",
                                                                        "20", "R4"}));
}

}  // namespace
