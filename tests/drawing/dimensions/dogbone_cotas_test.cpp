// Dog-bone dimension lines on recording surfaces: the order of the primitive kinds and the texts of
// each routine, characteristic strokes, the gate, and the centre heights and angles for which the
// ridge has no geometry (its items left out, the rest drawn).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/cotas/dogbone.h"
#include "cena_cotas_20.h"
#include "drawing/dimensions/dogbone.h"
#include "model/campos.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

using Rotina = RotinaDaVista;
const auto kRotinas = rotinas_das_vistas(desenha_chamadas_dogb, desenha_cotas_canal_dogb, desenha_chamadas_perfil_dogb,
                                         desenha_cotas_perfil_dogb, desenha_chamadas_chapelona_dogb,
                                         desenha_cotas_chapelona_dogb);

// The "Dogbone" pass of the "Vergalhão com corte" mill (gap 10, no angles, R 10, Ri 8, Re 8).
std::unique_ptr<CenaCotas> cena(const Rotina& r, const char* altura_centro = nullptr, const char* R = nullptr,
                                const char* Ri = nullptr, const char* centro = nullptr) {
  auto c = cena_do_laminador(monta_vergalhao_com_corte, "Dogbone");
  auto& p = c->prj->dados_passe[c->passe];
  if (altura_centro) p[col_passe::dogbone::altura_centro] = altura_centro;
  if (R) p[col_passe::dogbone::raio_fundo] = R;
  if (Ri) p[col_passe::dogbone::raio_fundo_interno] = Ri;
  if (centro) p[col_passe::dogbone::angulo_centro] = centro;
  c->prepara(r.saida);
  return c;
}

TEST(CotasDogbone, OrdemDosTracosEOsTextos) {
  const std::vector<std::string> canal = {"45,0°",  "R8,0",   "R8,0",   "R3",     "R10,0", "10",   "25,00",
                                          "60,00",  "150,00", "145,34", "122,02", "30,00", "38,28", "25,0°"};
  const std::vector<std::string> perfil = {"45,0°", "R8,0", "R8,0", "R3", "R10,0", "25,00", "145,34", "122,02", "30,00",
                                           "25,0°"};
  struct Esperado {
    const char* assinatura;
    std::vector<std::string> textos;
  };
  const Esperado esperados[] = {
      {"T L R L3 R L3 R L3 R L7 R L5 R L7 R L7 T L7 T L7 T L7 T L7 R T L2", canal},
      {"T L R L3 R L3 R L3 R L7 R L5 R L7 R L7 T L7 T L7 T L7 T L7 R T L2", canal},
      {"T L R L3 R L3 R L3 R L8 R L8 T L7 T L7 T2 L", perfil},
      {"T L R L3 R L3 R L3 R L9 R L8 T L7 T L7 T2", perfil},
      // The template: the bottom radius's barbs after the plate and the axis; its height and width.
      {"T L R L3 R L3 R L3 R L17 R L5 T L5 R L8 T L7 T L7 T2",
       {"45,0°", "R8,0", "R8,0", "R3", "R10,0", "50", "200,00", "25,00", "145,34", "122,02", "30,00", "25,0°"}},
      {"T L R L3 R L5 R L R L17 R L5 T L5 R L8 T L7 T L7 T2",
       {"45,0°", "R8,0", "R8,0", "R3", "R10,0", "50,00", "200,00", "25,00", "145,34", "122,02", "30,00", "25,0°"}},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kRotinas[i].nome);
    auto e = cena(kRotinas[i]);
    auto c = e->contexto(kRotinas[i].saida, kRotinas[i].vista);
    kRotinas[i].desenha(c);
    EXPECT_EQ(assinatura(e->superficie->log()), esperados[i].assinatura);
    EXPECT_EQ(textos(e->superficie->log()), esperados[i].textos);
    EXPECT_TRUE(coordenadas_finitas(e->superficie->log()));
  }
}

TEST(CotasDogbone, TracosCaracteristicos) {
  {  // Screen groove view: the gap from outside 52 left of the roll surface's end, 50 long.
    auto e = cena(kRotinas[0]);
    auto c = e->contexto(SaidaCotas::Tela, VistaCotas::Canal);
    desenha_chamadas_dogb(c);
    const auto& log = e->superficie->log();
    const double x = c.x(static_cast<float>(-e->contorno.contorno_x[33])) - 52;
    confere_linha(log[19], x, c.y(-5), x, c.y(-5) + 50);
    confere_linha(log[20], x, c.y(-5), x - 11.547, c.y(-5) + 20);  // the head pointing up, its left leg first
  }
  {  // Paper template: the plate 200 by 50, its height 11 mm left of it.
    auto e = cena(kRotinas[5]);
    auto c = e->contexto(SaidaCotas::Papel, VistaCotas::Chapelona);
    desenha_cotas_chapelona_dogb(c);
    const auto& log = e->superficie->log();
    const auto d = geometria_dogbone(*e->prj, e->passe);
    const double h2 = *d.H / 2, yb = h2 - 50;
    std::size_t i = 0;
    while (i < log.size() && !(std::abs(log[i].x1 - c.x(-100)) < 0.01 && std::abs(log[i].y1 - c.y(static_cast<float>(yb))) < 0.01 &&
                               std::abs(log[i].x2 - c.x(100)) < 0.01))
      ++i;
    ASSERT_LT(i, log.size()) << "the plate's back edge";
    const double xd = c.x(-100) - 11;
    auto it = std::find_if(log.begin(), log.end(), [&](const Primitive& p) {
      return std::abs(p.x1 - xd) < 0.01 && std::abs(p.x2 - xd) < 0.01 && std::abs(p.y1 - c.y(static_cast<float>(yb))) < 0.01;
    });
    ASSERT_NE(it, log.end());
    confere_linha(*it, xd, c.y(static_cast<float>(yb)), xd, c.y(static_cast<float>(h2)));
  }
}

// A characteristic line of the paper groove view and of each profile and template routine: the
// gap, the depth and the template height at their offsets (the template 200 by 50).
TEST(CotasDogbone, LinhasCaracteristicas) {
  struct Caso {
    int rotina;
    std::function<std::array<double, 4>(const ContextoCotas&, const CenaCotas&, const GeometriaDogbone&)> linha;
  };
  auto x33 = [](const CenaCotas& e) { return static_cast<float>(-e.contorno.contorno_x[33]); };
  const Caso casos[] = {
      {1, [&](const ContextoCotas& c, const CenaCotas& e, const GeometriaDogbone&) {  // the gap, 5 mm below
         const double x = c.x(x33(e)) - 7 + 1.8;
         return std::array<double, 4>{x, c.y(-5), x, c.y(-5) + 5};
       }},
      {2, [&](const ContextoCotas& c, const CenaCotas& e, const GeometriaDogbone& d) {
         const double x = c.x(x33(e)) - 70 + 18;
         return std::array<double, 4>{x, c.y(5), x, c.y(static_cast<float>(*d.H / 2))};
       }},
      {3, [&](const ContextoCotas& c, const CenaCotas& e, const GeometriaDogbone& d) {
         const double x = c.x(x33(e)) - 7 + 1.8;
         return std::array<double, 4>{x, c.y(5), x, c.y(static_cast<float>(*d.H / 2))};
       }},
      {4, [&](const ContextoCotas& c, const CenaCotas&, const GeometriaDogbone& d) {
         const double x = c.x(-100) - 110;
         return std::array<double, 4>{x, c.y(static_cast<float>(*d.H / 2 - 50)), x, c.y(static_cast<float>(*d.H / 2))};
       }},
      {5, [&](const ContextoCotas& c, const CenaCotas&, const GeometriaDogbone& d) {
         const double x = c.x(-100) - 6;
         return std::array<double, 4>{x, c.y(5), x, c.y(static_cast<float>(*d.H / 2))};
       }},
  };
  for (const auto& k : casos) {
    const Rotina& r = kRotinas[k.rotina];
    SCOPED_TRACE(r.nome);
    auto e = cena(r);
    auto c = e->contexto(r.saida, r.vista);
    r.desenha(c);
    const auto d = geometria_dogbone(*e->prj, e->passe);
    const auto l = k.linha(c, *e, d);
    EXPECT_NE(acha_linha(e->superficie->log(), l[0], l[1], l[2], l[3]), nullptr)
        << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
  }
}

TEST(CotasDogbone, SemCotarSoAPlaca) {
  for (const auto& r : kRotinas) {
    SCOPED_TRACE(r.nome);
    auto e = cena(r);
    auto c = e->contexto(r.saida, r.vista, false);
    r.desenha(c);
    EXPECT_EQ(assinatura(sem_eixos(e->superficie->log())), r.vista == VistaCotas::Chapelona ? "L5" : "");
    EXPECT_GT(eixos(e->superficie->log()), 0);
  }
}

// Centre heights and angles that leave the ridge without geometry: every routine draws the rest
// with finite coordinates; the ridge radius and the height at the centre are left out.
TEST(CotasDogbone, CentroDegenerado) {
  struct Caso {
    const char *nome, *Hc, *R, *Ri, *centro;
  };
  const Caso casos[] = {
      {"Hc = R + Ri", "18", "10", "8", nullptr},
      {"Hc = 2(R + Ri)", "36", "10", "8", nullptr},
      {"R + Ri = 0", "5", "0", "0", nullptr},
      {"ângulo 180", nullptr, nullptr, nullptr, "180"},
  };
  for (const auto& k : casos)
    for (const auto& r : kRotinas) {
      SCOPED_TRACE(std::string(k.nome) + " " + r.nome);
      auto e = cena(r, k.Hc, k.R, k.Ri, k.centro);
      auto c = e->contexto(r.saida, r.vista);
      EXPECT_NO_THROW(r.desenha(c));
      const auto& log = e->superficie->log();
      EXPECT_TRUE(coordenadas_finitas(log));
      const auto t = textos(log);
      EXPECT_NE(std::find(t.begin(), t.end(), "25,0°"), t.end());  // the flank angle stands
      EXPECT_NE(std::find(t.begin(), t.end(), "145,34"), t.end());  // so does the width at the roll surface
      EXPECT_EQ(std::find(t.begin(), t.end(), "R10,0"), t.end());   // the ridge radius is left out
    }
}

TEST(CotasDogbone, ColunasDegeneradas) {
  const std::vector<std::vector<std::string>> casos = {
      {"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
      {"", "", "", "", "", "", "", "", "", "", ""},
      {"", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
      {"", "10", "10", "150", "60", "45", "90", "10", "8", "8", ""},
  };
  for (const auto& col : casos)
    for (const auto& r : kRotinas) {
      SCOPED_TRACE(col[1] + col[6] + " " + r.nome);
      auto e = cena_de_colunas("Dogbone", col, {{16, 150}, {17, 60}, {51, 20}, {52, 25}, {53, 3}});
      e->prepara(r.saida);
      auto c = e->contexto(r.saida, r.vista);
      EXPECT_NO_THROW(r.desenha(c));
      EXPECT_TRUE(coordenadas_finitas(e->superficie->log()));
    }
}

}  // namespace
