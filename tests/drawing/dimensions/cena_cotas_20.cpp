/*
 * Builds test scenes for dimension drawing and gives the tests tools to read what was drawn. A
 * scene comes either from a calculated mill or from hand-set columns. `prepara` must then lay out
 * the outline and set the geometry and surface before `contexto` is called, because the context
 * refers to that surface. The outline can be drawn through the same context, so it shares the
 * dimensions' coordinates. The remaining functions work on the recorded log of primitives.
 */
#include "cena_cotas_20.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>


#include "calc/calculo.h"
#include "model/campos.h"
#include "plotador_so_canal.h"

void CenaCotas::prepara(SaidaCotas saida, int modo, float fator) {
  prj->passe_atual = static_cast<std::int16_t>(passe);
  double angulo = 0, deslocamento = 0;
  ContextoContorno c{contorno, opcoes, angulo, deslocamento};
  c.desenho_canal = true;
  calcula_contorno_canal(*prj, c, prj->dados_equip[passe][col_equip::tipo_canal], passe);
  const auto& r = prj->resultados_passe[passe];
  // Both extents come from the pass's result slots, so these must be filled beforehand; a
  // theoretical width of 100 gives a drawing width of 120.
  geometria.largura_desenho = static_cast<float>(1.2 * r[slot::largura_canal_teorico]);
  geometria.altura_desenho = static_cast<float>(r[slot::altura_saida]);
  if (saida == SaidaCotas::Tela) {
    superficie = std::make_unique<platform::RecordingSurface>(800, 600);
    superficie->scale(0, 0, 1000, 1000);
    // Half the extent shown: the groove's width and height with room for the dimensions.
    const double meia = std::max<double>(geometria.largura_desenho, geometria.altura_desenho * 1.6) * 0.95;
    // With width 120 and height 50, `meia` is max(120, 80) * 0.95 = 114, so x spans -114 to 114
    // and y 85.5 to -85.5. The 0.75 matches the 800 by 600 picture and keeps both axes at the same
    // scale.
    geometria.janela.x = {0, -meia, meia};
    geometria.janela.y = {0, meia * 0.75, -meia * 0.75};
  } else {
    superficie = std::make_unique<platform::RecordingSurface>(1169, 827);
    superficie->set_scale_mode(platform::ScaleMode::Millimeter);
    superficie->set_font_size(8);
    // `modo` and `fator` matter on paper only; the screen branch ignores them.
    geometria.escala.modo = modo;
    geometria.escala.fator = fator;
  }
}

ContextoCotas CenaCotas::contexto(SaidaCotas saida, VistaCotas vista, bool cotar) {
  // The context points at the scene's own surface: the scene must outlive it, and another
  // `prepara` replaces that surface, so take a new context afterwards.
  return ContextoCotas{*prj, *superficie, saida, vista, passe, contorno, opcoes, geometria, cotar, painel};
}

ContextoCotas CenaCotas::contexto_em(platform::DrawingSurface& s, SaidaCotas saida, VistaCotas vista) {
  // The caller owns `s` and sets it up, but the geometry still comes from `prepara`.
  return ContextoCotas{*prj, s, saida, vista, passe, contorno, opcoes, geometria, true, painel};
}

std::unique_ptr<CenaCotas> cena_do_laminador(void (*monta)(Projeto&), const std::string& tipo) {
  auto cena = std::make_unique<CenaCotas>();
  monta(*cena->prj);
  calcula_laminador(*cena->prj);
  // A pass of the right type whose calculation failed is skipped, and the search goes on to the
  // next one.
  for (int p = 2; p <= cena->prj->passes_analisados; ++p)
    if (cena->prj->dados_equip[p][col_equip::tipo_canal] == tipo && cena->prj->situacao_calculo_passe[p]) {
      cena->passe = p;
      return cena;
    }
  throw std::runtime_error("no calculated pass of " + tipo);
}

std::unique_ptr<CenaCotas> cena_de_colunas(const std::string& tipo, const std::vector<std::string>& colunas,
                                           const std::vector<std::pair<int, double>>& resultados) {
  auto cena = std::make_unique<CenaCotas>();
  cena->passe = 2;
  cena->prj->total_passes = 2;
  cena->prj->passes_analisados = 2;
  cena->prj->dados_equip[2][col_equip::tipo_canal] = tipo;
  // Index 0 of `colunas` is ignored so that positions equal column numbers: {"", "10", "20"} fills
  // columns 1 and 2.
  for (std::size_t i = 1; i < colunas.size(); ++i) cena->prj->dados_passe[2][i] = colunas[i];
  for (const auto& [s, v] : resultados) cena->prj->resultados_passe[2][s] = v;
  return cena;
}

std::string assinatura(const std::vector<platform::Primitive>& log) {
  using K = platform::Primitive::Kind;
  auto letra = [](K k) {
    switch (k) {
      case K::Line: return 'L';
      case K::Text: return 'T';
      case K::RotatedText: return 'R';
      default: return '?';
    }
  };
  std::string r;
  // Each turn consumes one run, from i up to j. Line, Line, RotatedText, Line gives "L2 R L". Runs
  // compare the kind, not the letter, so two different other kinds in a row give "? ?".
  for (std::size_t i = 0; i < log.size();) {
    std::size_t j = i;
    while (j < log.size() && log[j].kind == log[i].kind) ++j;
    if (!r.empty()) r += ' ';
    r += letra(log[i].kind);
    if (j - i > 1) r += std::to_string(j - i);
    i = j;
  }
  return r;
}

bool coordenadas_finitas(const std::vector<platform::Primitive>& log) {
  for (const auto& p : log)
    if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2)) return false;
  return true;
}

std::vector<std::string> textos(const std::vector<platform::Primitive>& log) {
  std::vector<std::string> r;
  for (const auto& p : log)
    if (p.kind == platform::Primitive::Kind::Text || p.kind == platform::Primitive::Kind::RotatedText)
      r.push_back(p.text);
  return r;
}

namespace {

// Plots the outline's segments in the four (or the two upper) quadrants, arcs as polylines.
class PlotadorCena : public PlotadorSoCanal {
 public:
  PlotadorCena(CenaCotas& cena, ContextoCotas& c, bool so_superior) : cena_(cena), c_(c), so_superior_(so_superior) {}
  void desenha_segmento_canal(int a, int b, int centro, int tipo) override {
    const auto& t = cena_.contorno;
    std::vector<QPointF> pts;
    const double xa = t.contorno_x[a], ya = t.contorno_y[a], xb = t.contorno_x[b], yb = t.contorno_y[b];
    if (tipo == 2) {
      // A type 2 segment stays at the height of `a`; the y of `b` is not used.
      pts = {{xa, ya}, {xb, ya}};
    } else if (tipo == 4 || tipo == 5) {
      const double xc = t.contorno_x[centro], yc = t.contorno_y[centro], r = std::hypot(xa - xc, ya - yc);
      double ta = std::atan2(ya - yc, xa - xc), tb = std::atan2(yb - yc, xb - xc);
      // From 150° to 30°, tb becomes 390° and the middle 270°, below the chord. Type 5 keeps that
      // sweep; type 4 takes tb back to 30° and passes through 90°.
      if (tb < ta) tb += 2 * M_PI;
      // Of the two ways round, the one whose middle lies on the side asked for.
      const double meio = (ta + tb) / 2;
      const bool acima = std::sin(meio) * r + yc > (ya + yb) / 2;
      if (acima != (tipo == 4)) tb -= 2 * M_PI;
      // 25 points make 24 chords, with both end angles included.
      for (int i = 0; i <= 24; ++i) {
        const double th = ta + (tb - ta) * i / 24;
        pts.emplace_back(xc + r * std::cos(th), yc + r * std::sin(th));
      }
    } else {
      pts = {{xa, ya}, {xb, yb}};
    }
    for (int sx : {1, -1})
      for (int sy : {1, -1}) {
        if (so_superior_ && sy < 0) continue;
        for (std::size_t i = 1; i < pts.size(); ++i)
          c_.superficie.line(c_.x(static_cast<float>(sx * pts[i - 1].x())), c_.y(static_cast<float>(sy * pts[i - 1].y())),
                                 c_.x(static_cast<float>(sx * pts[i].x())), c_.y(static_cast<float>(sy * pts[i].y())),
                                 platform::rgb(0, 0, 160));
      }
  }

 private:
  CenaCotas& cena_;
  ContextoCotas& c_;
  bool so_superior_;
};

}  // namespace

void desenha_contorno_cena(CenaCotas& cena, ContextoCotas& c) {
  PlotadorCena p(cena, c, c.vista != VistaCotas::Canal);
  double angulo = 0, deslocamento = 0;
  ContextoContorno cc{cena.contorno, cena.opcoes, angulo, deslocamento};
  cc.desenho_canal = true;
  cc.plotador = &p;
  desenha_contorno_canal(*cena.prj, cc, cena.prj->dados_equip[cena.passe][col_equip::tipo_canal], cena.passe);
}

// Direction counts: the same line drawn from its other end is not found. The pointer refers into
// `log`, so the log must outlive it.
const platform::Primitive* acha_linha(const std::vector<platform::Primitive>& log, double x1, double y1, double x2,
                                      double y2) {
  for (const auto& p : log)
    if (p.kind == platform::Primitive::Kind::Line && std::abs(p.x1 - x1) < 0.01 && std::abs(p.y1 - y1) < 0.01 &&
        std::abs(p.x2 - x2) < 0.01 && std::abs(p.y2 - y2) < 0.01)
      return &p;
  return nullptr;
}

std::vector<platform::Primitive> sem_eixos(const std::vector<platform::Primitive>& log) {
  std::vector<platform::Primitive> r;
  for (const auto& p : log)
    if (!(p.kind == platform::Primitive::Kind::Line && p.style == platform::DrawStyle::DashDot)) r.push_back(p);
  return r;
}

int eixos(const std::vector<platform::Primitive>& log) { return static_cast<int>(log.size() - sem_eixos(log).size()); }

void confere_linha(const platform::Primitive& p, double x1, double y1, double x2, double y2) {
  // These expectations don't stop the test, so one call can report several wrong coordinates.
  EXPECT_EQ(p.kind, platform::Primitive::Kind::Line);
  EXPECT_NEAR(p.x1, x1, 0.01);
  EXPECT_NEAR(p.y1, y1, 0.01);
  EXPECT_NEAR(p.x2, x2, 0.01);
  EXPECT_NEAR(p.y2, y2, 0.01);
}
