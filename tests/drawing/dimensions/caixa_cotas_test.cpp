// Box-groove dimension lines, flat and crowned bottom, on recording surfaces: the order of the
// primitive kinds of each routine, characteristic strokes and texts, the side-angle default of the
// Swedish oval, the "Imprimir cotas" gate, and the crown values for which the crown items are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "calc/cotas/caixa.h"
#include "calc/desenho/chapelona.h"
#include "model/campos.h"
#include "cena_cotas_20.h"
#include "drawing/dimensions/caixa.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

struct Rotina {
  const char* nome;
  VistaCotas vista;
  SaidaCotas saida;
  bool abaulado;
  void (*desenha)(ContextoCotas&);
};
const Rotina kRotinas[] = {
    {"canal tela", VistaCotas::Canal, SaidaCotas::Tela, false, desenha_chamadas_caix},
    {"canal papel", VistaCotas::Canal, SaidaCotas::Papel, false, desenha_cotas_canal_caix},
    {"perfil tela", VistaCotas::Perfil, SaidaCotas::Tela, false, desenha_chamadas_perfil_caix},
    {"perfil papel", VistaCotas::Perfil, SaidaCotas::Papel, false, desenha_cotas_perfil_caix},
    {"chapelona tela", VistaCotas::Chapelona, SaidaCotas::Tela, false, desenha_chamadas_chapelona_caix},
    {"chapelona papel", VistaCotas::Chapelona, SaidaCotas::Papel, false, desenha_cotas_chapelona_caix},
    {"abaulado canal tela", VistaCotas::Canal, SaidaCotas::Tela, true, desenha_chamadas_caix_abaulado},
    {"abaulado canal papel", VistaCotas::Canal, SaidaCotas::Papel, true, desenha_cotas_canal_caix_abaulado},
    {"abaulado perfil tela", VistaCotas::Perfil, SaidaCotas::Tela, true, desenha_chamadas_perfil_caix_abaulado},
    {"abaulado perfil papel", VistaCotas::Perfil, SaidaCotas::Papel, true, desenha_cotas_perfil_caix_abaulado},
    {"abaulado chapelona tela", VistaCotas::Chapelona, SaidaCotas::Tela, true, desenha_chamadas_chapelona_caix_abaulado},
    {"abaulado chapelona papel", VistaCotas::Chapelona, SaidaCotas::Papel, true,
     desenha_cotas_chapelona_caix_abaulado},
};

// The "Caixa HV" pass of the "Vergalhão com corte" mill (gap 20, bottom radius 15, side angle 10,
// fillet 12), crowned by a sagitta of 3 typed last.
struct Desenho {
  std::unique_ptr<CenaCotas> cena;
  GeometriaCaixa g;
  std::vector<Primitive> log;
  ContextoCotas c(const Rotina& r) const { return cena->contexto(r.saida, r.vista); }
};
Desenho desenha(const Rotina& r, bool cotar = true, const char* mill_tipo = "Caixa HV",
                void (*monta)(Projeto&) = monta_vergalhao_com_corte, const char* angulo = nullptr) {
  Desenho d;
  d.cena = cena_do_laminador(monta, mill_tipo);
  if (angulo) d.cena->prj->dados_passe[d.cena->passe][col_passe::caixa::angulo_lateral] = angulo;
  d.cena->opcoes.fundo_abaulado = r.abaulado;
  d.cena->opcoes.ultimo_dado_abaulado = "flecha";
  d.cena->opcoes.flecha_abaulado = 3;
  d.cena->prepara(r.saida);
  auto c = d.cena->contexto(r.saida, r.vista, cotar);
  r.desenha(c);
  d.g = geometria_caixa(*d.cena->prj, d.cena->passe, mill_tipo);
  d.log = d.cena->superficie->log();
  return d;
}

TEST(CotasCaixa, OrdemDosTracosEOsTextos) {
  struct Esperado {
    const char* assinatura;
    std::vector<std::string> textos;
  };
  const std::vector<std::string> plano_tela = {"115", "161,47", "144,72", "165,00", "20", "47,5", "R12", "R15,0", "10,0°"};
  const Esperado esperados[] = {
      {"L15 R L5 T L5 T L5 T L3 R L3 R L3 R L3 R L2 T L2", plano_tela},
      {"L15 R L5 T L5 T L5 T L3 R L3 R L3 R L3 R L2 T L2",
       {"115,00", "161,47", "144,72", "165,00", "20", "47,50", "R12", "R15,0", "10,0°"}},
      {"L11 T L5 T L3 R L3 R L3 R L2 T L", {"161,47", "144,72", "47,5", "R12", "R15,0", "10,0°"}},
      {"L12 T L5 T L3 R L3 R L3 R L2 T", {"161,47", "144,72", "47,50", "R12", "R15,0", "10,0°"}},
      {"L20 T L5 T L5 R L5 T L3 R L3 R L3 R L2 T", {"250,00", "161,47", "80", "144,72", "47,5", "R12", "R15,0", "10,0°"}},
      {"L20 T L5 T L5 R L5 T L3 R L3 R L3 R L2 T",
       {"250,00", "161,47", "80,00", "144,72", "47,50", "R12", "R15,0", "10,0°"}},
      // Crowned: the sagitta's lines and heads, the crown radius, then the sagitta's value.
      {"L15 R L5 T L5 T L5 T L3 R L3 R L3 R L3 R L10 R L2 R T L2",
       {"115", "161,47", "144,72", "165,00", "20", "47,5", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
      {"L15 R L5 T L5 T L5 T L3 R L3 R L3 R L3 R L8 R L2 R L2 T L2",
       {"115,00", "161,47", "144,72", "165,00", "20", "47,50", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
      {"L11 T L5 T L5 R L R L3 R L10 R L2 R T L", {"161,47", "144,72", "47,5", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
      {"L12 T L5 T L3 R L3 R L3 R L8 R L2 R L2 T", {"161,47", "144,72", "47,50", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
      {"L19 T L5 T L5 T L5 R L5 R L R L3 R L10 R L2 R T L",
       {"250,00", "161,47", "144,72", "80", "47,5", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
      {"L19 T L5 T L5 T L5 R L3 R L3 R L3 R L10 R L2 R T L",
       {"250,00", "161,47", "144,72", "80,00", "47,50", "R12", "R15,0", "R582,0", "3,00", "10,0°"}},
  };
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(kRotinas[i].nome);
    const auto d = desenha(kRotinas[i]);
    EXPECT_EQ(assinatura(d.log), esperados[i].assinatura);
    EXPECT_EQ(textos(d.log), esperados[i].textos);
    EXPECT_TRUE(coordenadas_finitas(d.log));
  }
}

TEST(CotasCaixa, TracosCaracteristicos) {
  {  // Screen groove view: the pass height 100 left of the roll surface's end; line 5 from the design gap.
    const auto d = desenha(kRotinas[0]);
    const auto c = d.c(kRotinas[0]);
    const double XL = c.x(static_cast<float>(-d.cena->contorno.contorno_x[28])), H2 = *d.g.H / 2;
    confere_linha(d.log[0], XL - 20, c.y(10), XL - 70, c.y(10));
    confere_linha(d.log[4], c.x(static_cast<float>(-*d.g.x_luz)), c.y(10) - 20, c.x(static_cast<float>(-*d.g.x_luz)),
          c.y(static_cast<float>(H2)) - 128);
    confere_linha(d.log[10], XL - 100, c.y(static_cast<float>(-H2)), XL - 100, c.y(static_cast<float>(H2)));
  }
  {  // Paper groove view: the width at the roll surface 11 mm above the groove bottom.
    const auto d = desenha(kRotinas[1]);
    const auto c = d.c(kRotinas[1]);
    const double yb = c.y(static_cast<float>(*d.g.H / 2));
    confere_linha(d.log[16], c.x(static_cast<float>(-*d.g.x_luz)), yb - 11, c.x(static_cast<float>(*d.g.x_luz)), yb - 11);
    confere_linha(d.log[17], c.x(static_cast<float>(-*d.g.x_luz)), yb - 11, c.x(static_cast<float>(-*d.g.x_luz)) + 2,
          yb - 11 + 1.1547);
  }
  {  // Paper template: the plate of 250 by 80 in the page's colour; the plate's width below it.
    const auto d = desenha(kRotinas[5]);
    const auto c = d.c(kRotinas[5]);
    const double H2 = *d.g.H / 2, yf = H2 - 80;
    EXPECT_EQ(arredonda_altura_chapelona(static_cast<float>(H2 - 10 + 20)), 80);
    confere_linha(d.log[2], c.x(-125), c.y(static_cast<float>(yf)), c.x(125), c.y(static_cast<float>(yf)));
    EXPECT_EQ(d.log[2].width, 5);
    EXPECT_EQ(d.log[5].width, 1);
  }
  {  // Crowned paper template: the sagitta's stubs half a millimetre left of the plate, 5 mm long.
    const auto d = desenha(kRotinas[11]);
    const auto c = d.c(kRotinas[11]);
    const double xs = c.x(-125) - 0.5, yb = c.y(static_cast<float>(*d.g.H / 2)), ya = c.y(static_cast<float>(*d.g.H / 2 - 3));
    std::size_t i = 0;
    while (i < d.log.size() && !(d.log[i].kind == Primitive::Kind::Line && std::abs(d.log[i].x1 - xs) < 0.01)) ++i;
    ASSERT_LT(i + 1, d.log.size());
    confere_linha(d.log[i], xs, yb, xs, yb - 5);
    confere_linha(d.log[i + 1], xs, ya, xs, ya + 5);
  }
}

// A characteristic line of each profile and template routine and of each crowned one: the depth
// or template height at its offset, and the crown sagitta's stubs (sagitta 3).
TEST(CotasCaixa, LinhasDoPerfilDaChapelonaEDaCoroa) {
  struct Caso {
    int rotina;
    // x of the line, its two ends' y (drawing mm), and the output offset added to the x reference.
    std::function<std::array<double, 4>(const ContextoCotas&, const Desenho&)> linha;
  };
  auto x28 = [](const Desenho& d) { return static_cast<float>(-d.cena->contorno.contorno_x[28]); };
  auto H2 = [](const Desenho& d) { return static_cast<float>(*d.g.H / 2); };
  const Caso casos[] = {
      {2, [&](const ContextoCotas& c, const Desenho& d) {  // screen profile: depth 52 left of the surface's end
         const double x = c.x(x28(d)) - 52;
         return std::array<double, 4>{x, c.y(10), x, c.y(H2(d))};
       }},
      {3, [&](const ContextoCotas& c, const Desenho& d) {  // paper profile: depth 5,2 mm left
         const double x = c.x(x28(d)) - 5.2;
         return std::array<double, 4>{x, c.y(10), x, c.y(H2(d))};
       }},
      {4, [&](const ContextoCotas& c, const Desenho& d) {  // screen template: its height 95 left of the plate
         const double x = c.x(-125) - 95;
         return std::array<double, 4>{x, c.y(H2(d)), x, c.y(H2(d) - 80)};
       }},
      {6, [&](const ContextoCotas& c, const Desenho& d) {  // crowned screen groove: stub 30 left of line 1's start
         const double x = c.x(x28(d)) - 20 - 10;
         return std::array<double, 4>{x, c.y(H2(d)), x, c.y(H2(d)) - 50};
       }},
      {7, [&](const ContextoCotas& c, const Desenho& d) {  // crowned paper groove: stub 2,5 mm left of the surface
         const double x = c.x(x28(d)) - 2.5;
         return std::array<double, 4>{x, c.y(H2(d) - 3), x, c.y(H2(d) - 3) + 5};
       }},
      {8, [&](const ContextoCotas& c, const Desenho& d) {  // crowned screen profile
         const double x = c.x(x28(d)) - 30;
         return std::array<double, 4>{x, c.y(H2(d) - 3), x, c.y(H2(d) - 3) + 50};
       }},
      {9, [&](const ContextoCotas& c, const Desenho& d) {  // crowned paper profile: the apex line
         return std::array<double, 4>{c.x(0) - 2, c.y(H2(d) - 3), c.x(x28(d)) - 5, c.y(H2(d) - 3)};
       }},
      {10, [&](const ContextoCotas& c, const Desenho& d) {  // crowned screen template: stub 10 left of the plate
         const double x = c.x(-125) - 10;
         return std::array<double, 4>{x, c.y(H2(d)), x, c.y(H2(d)) - 50};
       }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(kRotinas[k.rotina].nome);
    const auto d = desenha(kRotinas[k.rotina]);
    const auto e = k.linha(d.c(kRotinas[k.rotina]), d);
    EXPECT_NE(acha_linha(d.log, e[0], e[1], e[2], e[3]), nullptr) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
  }
}

TEST(CotasCaixa, OvalSuecoSemAnguloTem45Graus) {
  for (int i : {0, 7}) {
    SCOPED_TRACE(kRotinas[i].nome);
    const auto d = desenha(kRotinas[i], true, "Oval Sueco", monta_chatos_e_quadrados, "0");
    EXPECT_EQ(textos(d.log).back(), "45,0°");
    EXPECT_NEAR(d.cena->prj->passe_em_calculo.angulo_flanco_canal, std::atan(1.0), 1e-12);
  }
}

TEST(CotasCaixa, SemCotarSoAPlacaEOPainel) {
  for (const auto& r : kRotinas) {
    SCOPED_TRACE(r.nome);
    const auto d = desenha(r, false);
    EXPECT_EQ(assinatura(sem_eixos(d.log)), r.vista == VistaCotas::Chapelona ? "L5" : "");
    if (r.vista == VistaCotas::Canal) EXPECT_GT(eixos(d.log), 0);
  }
}

// The crown values that give no crown: the crown items (its radius, its sagitta) are left out, the
// rest drawn; with no crown value confirmed yet the crown counts as 0.
TEST(CotasCaixa, CoroaSemValor) {
  struct Caso {
    const char* nome;
    const char* ultimo;
    double raio, flecha;
    const char* raio_fundo;
    bool coroa;
  };
  const Caso casos[] = {
      {"flecha zero", "flecha", 0, 0, "15", false},
      {"raio e canto somam zero", "raio", -15, 0, "15", false},
      {"c = R + r", "raio", 0, 0, "15", false},  // the radius set below so that c/(R + r) = 1
      {"nenhum valor", "", 0, 0, "15", true},
      {"nenhum valor e canto zero", "", 0, 0, "0", false},
  };
  for (const auto& k : casos)
    for (int i = 6; i < 12; ++i) {
      SCOPED_TRACE(std::string(k.nome) + " " + kRotinas[i].nome);
      auto cena = cena_do_laminador(monta_vergalhao_com_corte, "Caixa HV");
      cena->prj->dados_passe[cena->passe][col_passe::caixa::raio_fundo] = k.raio_fundo;
      cena->opcoes.fundo_abaulado = true;
      cena->opcoes.ultimo_dado_abaulado = k.ultimo;
      cena->opcoes.raio_abaulado = k.raio;
      cena->opcoes.flecha_abaulado = k.flecha;
      if (std::string(k.nome) == "c = R + r") {
        const auto g = geometria_caixa(*cena->prj, cena->passe, "Caixa HV");
        cena->opcoes.raio_abaulado = *g.meia_corda_abaulado - 15;
      }
      cena->prepara(kRotinas[i].saida);
      auto c = cena->contexto(kRotinas[i].saida, kRotinas[i].vista);
      EXPECT_NO_THROW(kRotinas[i].desenha(c));
      const auto& log = cena->superficie->log();
      EXPECT_TRUE(coordenadas_finitas(log));
      const auto t = textos(log);
      EXPECT_EQ(t.back(), "10,0°");  // the side angle is drawn in every case
      const bool tem_flecha = std::find(t.begin(), t.end(), ",00") != t.end() ||
                              std::find(t.begin(), t.end(), "3,00") != t.end();
      if (std::string(k.nome) == "nenhum valor") {
        EXPECT_TRUE(tem_flecha);  // the sagitta 0 is dimensioned
      }
      if (!k.coroa) {
        EXPECT_FALSE(tem_flecha);
      }
    }
}

// Degenerate pass columns: every routine draws with finite coordinates only.
TEST(CotasCaixa, ColunasDegeneradas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> col;
  };
  const std::vector<Caso> casos = {
      {"angulo 90", {"", "4", "4", "80", "40", "6", "90", "3"}},
      {"tudo zero", {"", "0", "0", "0", "0", "0", "0", "0"}},
      {"vazias", {"", "", "", "", "", "", "", ""}},
      {"texto", {"", "a", "b", "c", "d", "e", "f", "g"}},
  };
  for (const auto& caso : casos)
    for (const auto& r : kRotinas) {
      SCOPED_TRACE(std::string(caso.nome) + " " + r.nome);
      auto cena = cena_de_colunas("Caixa HV", caso.col, {{16, 80}, {17, 40}});
      cena->opcoes.fundo_abaulado = r.abaulado;
      cena->opcoes.ultimo_dado_abaulado = "raio";
      cena->opcoes.raio_abaulado = 100;
      cena->prepara(r.saida);
      auto c = cena->contexto(r.saida, r.vista);
      EXPECT_NO_THROW(r.desenha(c));
      EXPECT_TRUE(coordenadas_finitas(cena->superficie->log()));
    }
}

}  // namespace
