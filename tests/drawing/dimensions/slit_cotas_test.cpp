// Slitting-groove dimension lines on recording surfaces: the worked pass of the groove view with its
// texts, the order of the primitive kinds of each routine, characteristic strokes, the gate, and
// degenerate columns (angles of 90°, empty and non-numeric columns).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "calc/cotas/slit.h"
#include "calc/desenho/chapelona.h"
#include "cena_cotas_20.h"
#include "drawing/dimensions/slit.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

using Rotina = RotinaDaVista;
// The tests pick routines from this table by number, so the argument order matters: 0 and 1 are
// the groove view, 2 and 3 the profile, 4 and 5 the template. Swapping two arguments still
// compiles, because all six have the same type.
const auto kRotinas = rotinas_das_vistas(desenha_chamadas_slit, desenha_cotas_canal_slit, desenha_chamadas_perfil_slit,
                                         desenha_cotas_perfil_slit, desenha_chamadas_chapelona_slit,
                                         desenha_cotas_chapelona_slit);

// The worked pass: D 20, design gap 3, gap 4, rib width 1, centre angle 60, side angle 15, rib
// distance 2, fillet 3; exit height 21.
std::unique_ptr<CenaCotas> trabalhado(SaidaCotas saida) {
  // After the empty first entry the columns run gap 4, design gap 3, D 20, rib width 1, centre
  // angle 60, side angle 15, rib distance 2, fillet 3, which is not the order of the sentence
  // above.
  auto cena = cena_de_colunas("Slit", {"", "4", "3", "20", "1", "60", "15", "2", "3"}, {{17, 21}});
  cena->prepara(saida);
  return cena;
}

// The whole list of texts is compared, so a missing or extra label fails too. Screen and paper
// differ only in format: the depth reads 8,5 against 8,50 and the fillet R 3 against R3.
TEST(CotasSlit, VistaDoCanalDoPasseTrabalhado) {
  struct Caso {
    int rotina;
    std::vector<std::string> textos;
  };
  const Caso casos[] = {
      {0, {"4", "8,5", "21,00", "43,91", "42,84", "22,94", "3,00", "1,00", "30,0°", "R 3", "R10,0", "15,0°"}},
      {1, {"4", "8,50", "21,00", "43,91", "42,84", "22,94", "3,00", "1,00", "30,0°", "R3", "R10,0", "15,0°"}},
  };
  for (const auto& k : casos) {
    const Rotina& r = kRotinas[k.rotina];
    SCOPED_TRACE(r.nome);
    auto cena = trabalhado(r.saida);
    auto c = cena->contexto(r.saida, r.vista);
    r.desenha(c);
    EXPECT_EQ(textos(cena->superficie->log()), k.textos);
    // The pass data hold the centre angle halved and in radians: 60° / 2 = 30° = π/6, the half
    // angle that the label 30,0° shows.
    EXPECT_NEAR(cena->prj->passe_em_calculo.angulo_centro_canal, 4 * std::atan(1.0) / 6, 1e-12);
    EXPECT_DOUBLE_EQ(cena->prj->passe_em_calculo.diametro_slit, 21);
  }
  // The screen panel: width at the collar, depth (D − g0)/2, pocket radius, the gap as typed.
  auto cena = trabalhado(SaidaCotas::Tela);
  auto c = cena->contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_slit(c);
  EXPECT_EQ(cena->painel.largura, "42,84");
  // (20 − 3) / 2 = 8.5 takes the design gap 3, not the gap 4 of the pass. The panel has two
  // decimals where the screen label above has one.
  EXPECT_EQ(cena->painel.profundidade, "8,50");
  EXPECT_EQ(cena->painel.raio_do_fundo, "10,0");
  EXPECT_EQ(cena->painel.luz, "4");
}

TEST(CotasSlit, TracosCaracteristicos) {
  // The geometry is returned by value because its scene ends with the lambda. Both blocks below
  // use it, as c.y turns the same drawing coordinates into the units of each output.
  const auto s = [] {
    auto cena = trabalhado(SaidaCotas::Tela);
    return geometria_slit(*cena->prj, 2);
  }();
  {  // Screen: the gap from outside 18 right of the ends of E1 and E2; the pocket height.
    auto cena = trabalhado(SaidaCotas::Tela);
    auto c = cena->contexto(SaidaCotas::Tela, VistaCotas::Canal);
    desenha_chamadas_slit(c);
    const auto& log = cena->superficie->log();
    // The contour point goes through c.x first and the fixed offsets are added after it, in output
    // units, so they do not grow with the drawing scale. The extension lines end 70 left of the
    // point.
    const double x = c.x(static_cast<float>(-cena->contorno.contorno_x[29])) - 70 + 18;
    // Half the gap of 4 puts its edges at y = −2 and 2. Entries 14 and 17 are fixed places in the
    // opening run of twenty lines, so a line added before them shifts both.
    confere_linha(log[14], x, c.y(-2), x, c.y(-2) + 50);
    confere_linha(log[17], x, c.y(2), x, c.y(static_cast<float>(*s.yP)));
    EXPECT_EQ(assinatura(log), "L20 R L2 R L5 R L5 T L5 T L5 T L6 R L3 T2 L4 R L3 R L2 T L2");
  }
  {  // Paper: the height at the centre from outside, 1,8 mm left of E11's end, legs of 4 mm.
    auto cena = trabalhado(SaidaCotas::Papel);
    auto c = cena->contexto(SaidaCotas::Papel, VistaCotas::Canal);
    desenha_cotas_canal_slit(c);
    const auto& log = cena->superficie->log();
    const double x = c.x(static_cast<float>(cena->contorno.contorno_x[29])) + 7.8 - 1.8;
    const double y = c.y(static_cast<float>(*s.yR));
    // The stroke is found by its starting point, not by its place in the log.
    std::size_t i = 0;
    while (i < log.size() && !(std::abs(log[i].x1 - x) < 0.01 && std::abs(log[i].y1 - y) < 0.01)) ++i;
    ASSERT_LT(i, log.size());
    confere_linha(log[i], x, y, x, y - 4);
  }
}

// A characteristic line of each profile and template routine of the worked pass: the depth and
// the template height at their offsets (the template 100 wide from 2·x28 + 20, 40 high).
TEST(CotasSlit, LinhasDoPerfilEDaChapelona) {
  struct Caso {
    int rotina;
    std::function<std::array<double, 4>(const ContextoCotas&, const CenaCotas&, const GeometriaSlit&)> linha;
  };
  const Caso casos[] = {
      {2, [](const ContextoCotas& c, const CenaCotas& e, const GeometriaSlit& s) {
         const double x = c.x(static_cast<float>(-e.contorno.contorno_x[29])) - 52;
         return std::array<double, 4>{x, c.y(2), x, c.y(static_cast<float>(*s.yP))};
       }},
      {3, [](const ContextoCotas& c, const CenaCotas& e, const GeometriaSlit& s) {
         const double x = c.x(static_cast<float>(-e.contorno.contorno_x[29])) - 7 + 1.8;
         return std::array<double, 4>{x, c.y(2), x, c.y(static_cast<float>(*s.yP))};
       }},
      {4, [](const ContextoCotas& c, const CenaCotas& e, const GeometriaSlit& s) {
         // The template's left edge is at −W / 2 = −50, and the offset of 110 counts from there.
         // With yP = 10.5 the height runs from −29.5 to 10.5.
         const double W = arredonda_altura_chapelona(static_cast<float>(2 * e.contorno.contorno_x[28] + 20));
         const double x = c.x(static_cast<float>(-W / 2)) - 110;
         return std::array<double, 4>{x, c.y(static_cast<float>(*s.yP - 40)), x, c.y(static_cast<float>(*s.yP))};
       }},
      {5, [](const ContextoCotas& c, const CenaCotas& e, const GeometriaSlit& s) {
         const double W = arredonda_altura_chapelona(static_cast<float>(2 * e.contorno.contorno_x[28] + 20));
         const double x = c.x(static_cast<float>(-W / 2)) - 11;
         return std::array<double, 4>{x, c.y(static_cast<float>(*s.yP - 40)), x, c.y(static_cast<float>(*s.yP))};
       }},
  };
  for (const auto& k : casos) {
    const Rotina& r = kRotinas[k.rotina];
    SCOPED_TRACE(r.nome);
    auto cena = trabalhado(r.saida);
    auto c = cena->contexto(r.saida, r.vista);
    r.desenha(c);
    const auto s = geometria_slit(*cena->prj, 2);
    // Guards the 40 written into the template cases: the depth 8.5 plus 20 gives 28.5, which
    // rounds to 40.
    EXPECT_EQ(arredonda_altura_chapelona(static_cast<float>(*s.yP - 2 + 20)), 40);
    const auto e = k.linha(c, *cena, s);
    EXPECT_NE(acha_linha(cena->superficie->log(), e[0], e[1], e[2], e[3]), nullptr)
        << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
  }
}

TEST(CotasSlit, OrdemDosTracosDoLaminador) {
  // Entry i belongs to kRotinas[i]. Profile and template have as many lines on paper as on screen,
  // 36 and 54, but paper has one more before the first label where the screen ends with one.
  const char* esperadas[] = {
      "L20 R L2 R L5 R L5 T L5 T L5 T L6 R L3 T2 L4 R L3 R L2 T L2",
      "L20 R L2 R L5 R L5 T L5 T L5 T L6 R L3 T2 L4 R L3 R L2 T L2",
      "L13 R L5 T L5 T L3 T2 L4 R L3 R L2 T L",
      "L14 R L5 T L5 T L3 T2 L4 R L3 R L2 T",
      "L21 T L5 R L5 R L5 T L5 T L3 T2 L4 R L3 R L2 T L",
      "L22 T L5 R L5 R L5 T L5 T L3 T2 L4 R L3 R L2 T",
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kRotinas[i].nome);
    auto cena = cena_do_laminador(monta_vergalhao_com_corte, "Slit");
    cena->prepara(kRotinas[i].saida);
    auto c = cena->contexto(kRotinas[i].saida, kRotinas[i].vista);
    kRotinas[i].desenha(c);
    EXPECT_EQ(assinatura(cena->superficie->log()), esperadas[i]);
    // A fresh scene, so that its log holds only the run with the gate closed: the axes still
    // appear, and besides them just five lines in the template view.
    auto sem = cena_do_laminador(monta_vergalhao_com_corte, "Slit");
    sem->prepara(kRotinas[i].saida);
    auto c2 = sem->contexto(kRotinas[i].saida, kRotinas[i].vista, false);
    kRotinas[i].desenha(c2);
    EXPECT_EQ(assinatura(sem_eixos(sem->superficie->log())), kRotinas[i].vista == VistaCotas::Chapelona ? "L5" : "");
    EXPECT_GT(eixos(sem->superficie->log()), 0);
  }
}

TEST(CotasSlit, ColunasDegeneradas) {
  struct Caso {
    const char* nome;
    std::vector<std::string> col;
  };
  const std::vector<Caso> casos = {
      {"lateral 90", {"", "4", "3", "20", "1", "60", "90", "2", "3"}},
      {"centro 180", {"", "4", "3", "20", "1", "180", "15", "2", "3"}},
      {"tudo zero", {"", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {"vazias", {"", "", "", "", "", "", "", "", ""}},
      {"texto", {"", "a", "b", "c", "d", "e", "f", "g", "h"}},
  };
  for (const auto& caso : casos)
    for (const auto& r : kRotinas) {
      SCOPED_TRACE(std::string(caso.nome) + " " + r.nome);
      auto cena = cena_de_colunas("Slit", caso.col, {{17, 21}});
      cena->prepara(r.saida);
      auto c = cena->contexto(r.saida, r.vista);
      // Finite coordinates are checked as well, because a floating-point division by zero throws
      // nothing and would reach the strokes unnoticed.
      EXPECT_NO_THROW(r.desenha(c));
      EXPECT_TRUE(coordenadas_finitas(cena->superficie->log()));
    }
  // A side angle of 90°: the flank values have none; the pocket items stand.
  auto cena = cena_de_colunas("Slit", casos[0].col, {{17, 21}});
  cena->prepara(SaidaCotas::Tela);
  auto c = cena->contexto(SaidaCotas::Tela, VistaCotas::Canal);
  desenha_chamadas_slit(c);
  const auto t = textos(cena->superficie->log());
  EXPECT_NE(std::find(t.begin(), t.end(), "21,00"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "R10,0"), t.end());
  // The form with the space is the screen's; with the paper form R3 this check would pass even if
  // the label were drawn.
  EXPECT_EQ(std::find(t.begin(), t.end(), "R 3"), t.end());
}

}  // namespace
