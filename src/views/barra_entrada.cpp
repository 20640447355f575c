/*
 * Draws the bar that enters a pass, in the shape the pass before gave it. desenha_barra_entrada
 * sets the pens, has the contour of the bar's pass calculated into the table in ctx, and picks a
 * rule by groove type. The rule compares the bar's width with the table's points to see how far
 * the bar follows the groove, and joins numbered points through one of three plotters. Where the
 * bar overfills the groove, a corner routine closes the outline. The rules share
 * prj.passe_em_calculo and ctx.saida.contorno and overwrite parts of both, so the contour has to
 * be calculated before each drawing.
 */
#include "views/barra_entrada.h"

#include <algorithm>
#include <cmath>

#include "calc/contorno/contorno.h"
#include "calc/numeros.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "views/plotagem_contorno.h"
#include "views/tipo_passe.h"

using platform::DrawingSurface;

namespace {

constexpr platform::VbColor kMagenta = platform::rgb(128, 0, 128);

double resultado(const Projeto& prj, int passe, int slot) {
  // Both ends are allowed, 0 and kMaxPasses. Throwing here, from inside a rule, ends the bar,
  // because desenha_barra_entrada catches it; slot is not checked and must be valid.
  if (passe < 0 || passe > kMaxPasses) throw std::out_of_range("passe");
  return prj.resultados_passe[passe][slot];
}

const std::string& coluna_texto(const Projeto& prj, int passe, int coluna) {
  if (passe < 0 || passe > kMaxPasses) throw std::out_of_range("passe");
  return prj.dados_passe[passe][coluna];
}

// A groove column that must be a number (raises when it is not).
double coluna(const Projeto& prj, int passe, int c) { return numero_estrito(coluna_texto(prj, passe, c)); }

// A groove column read as a number, 0 when it does not hold one.
double coluna_ou_zero(const Projeto& prj, int passe, int c) {
  // The catch also covers a pass out of range, which coluna_texto reports by throwing, so that
  // gives 0 too.
  try {
    return numero_ou_zero(coluna_texto(prj, passe, c));
  } catch (const std::exception&) {
    return 0;
  }
}

// The stock shape "Retângulo" (a bar shape, not a groove type), by its display name.
bool e_texto_retangulo(const Projeto& prj, const std::string& tipo) {
  // An empty type is ruled out first, so it cannot match should the text lookup give back an empty
  // string.
  return !tipo.empty() && tipo == texto(464, prj.deslocamento_idioma);
}

// The groove of the current pass (the pass after the bar's pass) is a diamond.
bool canal_atual_diamante(const Projeto& prj, int passe) {
  return e_tipo_canal(tipo_do_passe(prj, passe + 1, 0), {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal},
                      prj.deslocamento_idioma);
}

// The three segment plotters, chosen per bar.
enum class Plotador { Canal, Barra, Barra2 };

// Joins points a and b of the contour table. In the calls here types 1 to 3 pass 0 as the centre,
// while types 4 and 5 name the centre point of an arc.
void segmento(Projeto& prj, ContextoDesenho& ctx, Plotador pl, int a, int b, int centro, int tipo) {
  switch (pl) {
    case Plotador::Canal: desenha_segmento_canal(prj, ctx, a, b, centro, tipo); break;
    case Plotador::Barra: desenha_segmento_barra(prj, ctx, a, b, centro, tipo); break;
    case Plotador::Barra2: desenha_segmento_barra2(prj, ctx, a, b, centro, tipo); break;
  }
}

// The corner routine that draws with the plotter: the exit bar's own one for the groove plotter.
void cantos(Projeto& prj, ContextoDesenho& ctx, Plotador pl, int estado, int p1, int p2, int p3, int passe,
            const std::string& coluna, const std::string& tipo) {
  const auto pa = static_cast<std::int16_t>(passe);
  switch (pl) {
    case Plotador::Canal: {
      // The context holds a pointer to the plotter, so the plotter is made first and both live
      // just for this call.
      PlotadorVista plotador(prj, ctx);
      ContextoContorno c = contexto_contorno(ctx, &plotador);
      desenha_cantos_barra(prj, c, estado, p1, p2, p3, passe, coluna, tipo);
      break;
    }
    case Plotador::Barra: desenha_cantos_barra_entrada(prj, ctx, estado, p1, p2, p3, pa, coluna, tipo); break;
    case Plotador::Barra2: desenha_cantos_barra_entrada2(prj, ctx, estado, p1, p2, p3, pa, coluna, tipo); break;
  }
}

int estado(const ContextoDesenho& ctx) { return ctx.saida.contorno.caso_concordancia; }
bool em_contato(const ContextoDesenho& ctx) { return ctx.saida.contorno.concordancia_ativa; }

// The contact state from the free-spread width L, the theoretical groove width, the x of the groove
// edge at the roll gap and the gap.
void define_contato(ContextoDesenho& ctx, double L, double largura_canal_teorico, double e, double g) {
  // Case 0 means the groove is not overfilled. With a groove width of 36, e = 20 and g = 4, L = 36
  // gives 0, L = 40 gives 1 (up to 2 * e), L = 43 gives 2 (1.5 past the edge, within half the gap)
  // and L = 46 gives 3 (3 past it).
  int caso = 0;
  if (L > largura_canal_teorico) {
    if (L <= 2 * e)
      caso = 1;
    else if (L / 2 - e <= g / 2)
      caso = 2;
    else
      caso = 3;
  }
  // Case and flag are set together because the rules branch on the flag and then pass the case to
  // the corner routine.
  ctx.saida.contorno.caso_concordancia = caso;
  ctx.saida.contorno.concordancia_ativa = caso != 0;
}

// The table holds one half of the outline, measured from the centre line, which is why the rules
// compare full widths with twice this value. An index outside the table throws.
double ex(const ContextoDesenho& ctx, int k) { return ctx.saida.contorno.contorno_x.at(k); }

// Pens of the entry bar, set before and reset after the drawing, by the target.
void caneta_entrada(ContextoDesenho& ctx, bool inicio) {
  const SuperficiesDesenho& s = ctx.superficies;
  auto ajusta = [&](DrawingSurface* p, bool largura) {
    // A surface that is not there is skipped, so a target may list views that are not open.
    if (!p) return;
    p->set_fore_color(inicio ? kMagenta : platform::kBlack);
    if (largura) p->set_draw_width(inicio ? 2 : 1);
  };
  switch (ctx.entrada.destino_desenho) {
    case kDestinoModo:
    case kDestinoUmPasse:
      for (DrawingSurface* p : {s.simulador, s.tecnica, s.ajuste_luz, s.contato, s.um_passe}) ajusta(p, true);
      break;
    case kDestinoContato:
      if (s.contato) {
        s.contato->set_fore_color(inicio ? kMagenta : platform::kBlack);
        if (inicio) s.contato->set_draw_width(2);  // it stays 2 afterwards
      }
      break;
    case kDestinoMiniatura: ajusta(s.miniatura(ctx.entrada.indice_miniatura), true); break;
    // Other targets keep the pens they came with, both before and after the drawing.
    default: break;
  }
}

// An entry bar drawn by another routine, which leaves the fill to this one: the flag is put back
// however the routine ends.
template <typename F>
void entre_colchetes(Projeto& prj, ContextoDesenho& ctx, F&& desenha) {
  ctx.entrada.desenhando_barra_entrada = true;
  try {
    desenha();
  } catch (...) {
    ctx.entrada.desenhando_barra_entrada = false;
    throw;
  }
  // The fill runs while the flag is still up, and is left out when the drawing threw.
  preenche_secao(prj, ctx);
  ctx.entrada.desenhando_barra_entrada = false;
}

// For types whose entry bar has the outline the exit bar had. It fills the section itself, so
// callers must not fill again.
void pela_barra_saida(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int passe) {
  entre_colchetes(prj, ctx, [&] {
    PlotadorVista plotador(prj, ctx);
    ContextoContorno c = contexto_contorno(ctx, &plotador);
    desenha_barra_saida(prj, c, tipo, passe);
  });
}

// --- rules of the bar shapes drawn here ---------------------------------------------------------

void regra_slit(Projeto& prj, ContextoDesenho& ctx, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.area_saida = resultado(prj, p, 3);
  // Radius of a circle with half the bar's area: an area of 628.3 gives the square root of 628.3 /
  // 6.283, which is 10.
  const double r = std::sqrt(pc.area_saida / (2 * prj.constantes.pi));
  auto& t = ctx.saida.contorno;
  // Points 1 to 3 are overwritten with the centre and the two ends of a quarter circle, which is
  // then drawn as a single arc.
  t.contorno_x[1] = 0, t.contorno_y[1] = 0, t.contorno_r[1] = r;
  t.contorno_x[2] = 0, t.contorno_y[2] = r;
  t.contorno_x[3] = r, t.contorno_y[3] = 0;
  desenha_segmento_canal(prj, ctx, 3, 2, 1, 4);
}

void regra_quac(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double W = pc.largura_saida = resultado(prj, p, 20);
  pc.raio_luz = resultado(prj, p, 22);
  const double aux = coluna_ou_zero(prj, p, 20);
  const double L = pc.largura_alargamento_livre = resultado(prj, p, 4);
  const std::string& col7 = coluna_texto(prj, p, 7);
  // Must come before em_contato and estado are read below, since it replaces the contact state
  // left in ctx.
  define_contato(ctx, L, resultado(prj, p, 16), ex(ctx, 30), pc.luz);
  // The width that follows the groove, with column 20 taken off on both sides. W = 50 and 3 in the
  // column give X = 44, a half of 22; with point 23 at x = 20 and point 25 at 23, the second
  // branch is taken.
  const double X = W - 2 * aux;
  const bool contato = em_contato(ctx);
  // Each wider branch draws one more piece of the groove outline before the bar leaves it at point
  // 12. Without contact the free side then runs from 12 to 15 about point 13.
  Plotador pl = Plotador::Canal;
  if (X <= 2 * ex(ctx, 23)) {
    segmento(prj, ctx, pl, 12, 21, 22, 4);
    if (!contato) segmento(prj, ctx, pl, 15, 12, 13, 4);
  } else if (X <= 2 * ex(ctx, 25)) {
    segmento(prj, ctx, pl, 23, 21, 22, 4);
    segmento(prj, ctx, pl, 12, 23, 24, 5);
    if (!contato) segmento(prj, ctx, pl, 15, 12, 13, 4);
  } else if (X <= 2 * ex(ctx, 27)) {
    segmento(prj, ctx, pl, 23, 21, 22, 4);
    segmento(prj, ctx, pl, 25, 23, 24, 5);
    if (!contato) {
      segmento(prj, ctx, pl, 12, 25, 26, 4);
      segmento(prj, ctx, pl, 15, 12, 13, 4);
    }
  } else {
    // The corner call at the end uses pl as well, so the change of plotter reaches the corners
    // too.
    pl = Plotador::Barra2;
    segmento(prj, ctx, pl, 23, 21, 22, 4);
    segmento(prj, ctx, pl, 25, 23, 24, 5);
    segmento(prj, ctx, pl, 27, 25, 26, 4);
    if (!contato) {
      segmento(prj, ctx, pl, 12, 27, 0, 3);
      segmento(prj, ctx, pl, 15, 12, 13, 4);
    } else {
      segmento(prj, ctx, pl, 28, 27, 0, 3);
    }
  }
  // Comes last because it carries on from point 28, where the groove outline stops.
  if (contato) cantos(prj, ctx, pl, estado(ctx), 28, 29, 30, p, col7, tipo);
}

void regra_diamante(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p) {
  // The width is taken as it stands in passe_em_calculo, not loaded from the results as in
  // regra_quac, so it has to be set before this rule runs.
  const double W = prj.passe_em_calculo.largura_saida;
  const Plotador pl = Plotador::Barra;
  // A bar this narrow ends on its free side and returns before the contact state is looked at.
  if (W <= 2 * ex(ctx, 23)) {
    segmento(prj, ctx, pl, 23, 22, 21, 4);
    segmento(prj, ctx, pl, 24, 23, 0, 3);
    segmento(prj, ctx, pl, 10, 24, 0, 3);
    segmento(prj, ctx, pl, 12, 10, 11, 4);
    return;
  }
  segmento(prj, ctx, pl, 23, 22, 21, 4);
  if (!em_contato(ctx)) {
    segmento(prj, ctx, pl, 10, 23, 0, 3);
    segmento(prj, ctx, pl, 12, 10, 11, 4);
  } else {
    segmento(prj, ctx, pl, 24, 23, 0, 3);
    cantos(prj, ctx, pl, estado(ctx), 24, 25, 26, p, "", tipo);
  }
}

void regra_oval(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p, bool horizontal) {
  const Plotador pl = horizontal ? Plotador::Canal : Plotador::Barra;
  if (!em_contato(ctx)) {
    segmento(prj, ctx, pl, 2, 3, 1, 4);
    segmento(prj, ctx, pl, 4, 3, 5, 4);
  } else {
    segmento(prj, ctx, pl, 2, 23, 1, 4);
    // The horizontal oval calls its corner routine directly: cantos with the groove plotter would
    // go to the exit bar's corners instead.
    if (horizontal)
      desenha_cantos_barra_entrada_canal(prj, ctx, estado(ctx), 23, 24, 25, static_cast<std::int16_t>(p), "", tipo);
    else
      desenha_cantos_barra_entrada(prj, ctx, estado(ctx), 23, 24, 25, static_cast<std::int16_t>(p), "", tipo);
  }
}

void regra_quadrado(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double W = pc.largura_saida = resultado(prj, p, 20);
  const double aux = coluna_ou_zero(prj, p, 20);
  pc.largura_alargamento_livre = resultado(prj, p, 4);
  const std::string& col5 = coluna_texto(prj, p, 5);
  // The bar's plotter depends on the groove it is about to enter, not on the one that shaped it.
  // Segments and corners must both use this choice.
  const Plotador pl = canal_atual_diamante(prj, p) ? Plotador::Canal : Plotador::Barra2;
  // Same reduced width as in regra_quac. Up to twice the x of point 23 the bar ends on its free
  // arc and no corner is drawn.
  const double X = W - 2 * aux;
  if (X <= 2 * ex(ctx, 23)) {
    segmento(prj, ctx, pl, 4, 22, 21, 4);
    segmento(prj, ctx, pl, 5, 4, 6, 4);
    return;
  }
  segmento(prj, ctx, pl, 23, 22, 21, 4);
  if (!em_contato(ctx)) {
    segmento(prj, ctx, pl, 4, 23, 0, 3);
    segmento(prj, ctx, pl, 5, 4, 6, 4);
  } else {
    segmento(prj, ctx, pl, 24, 23, 0, 3);
    cantos(prj, ctx, pl, estado(ctx), 24, 25, 26, p, col5, tipo);
  }
}

void regra_retangulo(Projeto& prj, ContextoDesenho& ctx) {
  // Two straight edges joined by the corner arc from point 2 to point 3 about point 5.
  desenha_segmento_canal(prj, ctx, 2, 1, 0, 3);
  desenha_segmento_canal(prj, ctx, 2, 3, 5, 4);
  desenha_segmento_canal(prj, ctx, 4, 3, 0, 2);
}

void regra_liso(Projeto& prj, ContextoDesenho& ctx) {
  // One flat from point 1 to point 2, then the side arc to point 4 about point 3; there is no
  // groove edge, so no corner is drawn.
  desenha_segmento_barra(prj, ctx, 1, 2, 0, 2);
  desenha_segmento_barra(prj, ctx, 4, 2, 3, 4);
}

// Point where the bar's free arc (about point 19) meets the groove's bottom arc (about point 25),
// the upper of the two crossings (the touching point when the arcs only touch); false when the
// circles are concentric.
bool encontro_arcos_fundo(const ContextoDesenho& ctx, double& x, double& y) {
  const auto& t = ctx.saida.contorno;
  const double ax = t.contorno_x[19], ay = t.contorno_y[19], ra = t.contorno_r[19];
  const double bx = t.contorno_x[25], by = t.contorno_y[25], rb = t.contorno_r[25];
  const double d = std::hypot(ax - bx, ay - by);
  // Written so that a distance that is not a number is refused as well as zero, before it is used
  // as a divisor.
  if (!(d > 0)) return false;
  const double ux = (ax - bx) / d, uy = (ay - by) / d;
  // Distance from the bottom arc's centre, along the line of centres, to the chord through both
  // crossings. With centres at (0, 0) and (6, 0) and both radii 5, l = 36 / 12 = 3 and h = 4, so
  // the crossings are (3, 4) and (3, -4) and the first is taken.
  const double l = (rb * rb - ra * ra + d * d) / (2 * d);
  // Circles that do not reach each other would give a negative root; the floor of 0 leaves a
  // single point on the line of centres.
  const double h = std::sqrt(std::max(0.0, rb * rb - l * l));
  const double px = bx + l * ux, py = by + l * uy;
  const double x1 = px - h * uy, y1 = py + h * ux, x2 = px + h * uy, y2 = py - h * ux;
  if (y1 >= y2)
    x = x1, y = y1;
  else
    x = x2, y = y2;
  return std::isfinite(x) && std::isfinite(y);
}

// Spare point of the contour table for the junction above.
constexpr int kEncontroFundo = 47;

void regra_oval_caixa(Projeto& prj, ContextoDesenho& ctx) {
  // L is compared with points further and further out (21, 24, 26) to find the groove piece on
  // which the bar's free arc, about point 19, starts.
  const double L = prj.passe_em_calculo.largura_alargamento_livre;
  auto s = [&](int a, int b, int c, int t) { desenha_segmento_barra(prj, ctx, a, b, c, t); };
  if (L <= 2 * ex(ctx, 21)) {
    // A bar that does not reach past the bottom arc lies on it and bulges freely from where its
    // free arc meets it, as the calculation shaped it.
    double x = 0, y = 0;
    // With no usable junction no segment is drawn.
    if (!encontro_arcos_fundo(ctx, x, y)) return;
    // Stored in the table because the plotters take point numbers, not coordinates. Number 47 lies
    // just past the 41 to 46 used by cantos_entrada.
    ctx.saida.contorno.contorno_x[kEncontroFundo] = x;
    ctx.saida.contorno.contorno_y[kEncontroFundo] = y;
    s(kEncontroFundo, 22, 25, 4), s(5, kEncontroFundo, 19, 4);
    return;
  }
  if (L <= 2 * ex(ctx, 24)) {
    // The bar leaves the groove where the common width ends on the side arc (point 20), or, when
    // the incoming bar was narrower than the bottom arc, where the side arc begins (point 21), as
    // the calculation shaped its free side; the free arc ends there and runs no further.
    if (ex(ctx, 20) >= ex(ctx, 21))
      s(21, 22, 25, 4), s(20, 21, 23, 4), s(5, 20, 19, 4);
    else
      s(21, 22, 25, 4), s(5, 21, 19, 4);
  } else if (L <= 2 * ex(ctx, 26)) {
    // The free arc now starts at point 24, the end of the side arc; a still wider bar also takes
    // the straight piece from 24 to 26.
    s(21, 22, 25, 4), s(24, 21, 23, 4), s(5, 24, 19, 4);
  } else {
    s(21, 22, 25, 4), s(24, 21, 23, 4), s(26, 24, 0, 3), s(5, 26, 19, 4);
  }
}

// --- box and edging families ----------------------------------------------------------------------

enum class Caixa { Caixa, Diamante, H };

void familia_caixa(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p, Caixa membro) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  if (membro == Caixa::H) pc.luz = coluna(prj, p, 1);
  const double B = coluna(prj, p, 3), H = coluna(prj, p, 4), R = coluna(prj, p, 5);
  // The H member needs a number in column 20 and raises without one; the other two members read
  // such a column as 0.
  const double aux = membro == Caixa::H ? coluna(prj, p, 20) : coluna_ou_zero(prj, p, 20);
  const double W = pc.largura_saida = resultado(prj, p, 20);
  if (membro == Caixa::H) pc.raio_luz = resultado(prj, p, 22);
  const std::string& col7 = coluna_texto(prj, p, 7);

  const double lateral = coluna(prj, p, 6);
  double a;
  // A side angle of 0 stands for the type's default: 45 degrees for OvalSueco, otherwise a slope
  // of 15 in 100, about 8.5 degrees. A given angle is in degrees.
  if (lateral != 0)
    a = lateral * prj.constantes.radianos_por_grau;
  else if (e_tipo_canal(tipo, TipoCanal::OvalSueco, prj.deslocamento_idioma))
    a = 45 * prj.constantes.radianos_por_grau;
  else
    a = std::atan(15.0 / 100.0);
  // Width of the flat between the bottom radii. B = 100, H = 40, R = 5 and 45 degrees give 55.86
  // here and 62.93 on the next line; with R = 0 both would be 100 - 40 = 60.
  pc.largura_fundo_plano = B - 2 * std::tan(a) * (H / 2 - R + R * std::sin(a)) - 2 * R * std::cos(a);
  pc.corda_fundo = B - H * std::tan(a) + 2 * R * (1 - std::sin(a)) * std::tan(a);  // width at the tangent points

  // Just the H member works out its contact state here; the other two use the one already in ctx.
  if (membro == Caixa::H) {
    const double L = pc.largura_alargamento_livre = resultado(prj, p, 4);
    define_contato(ctx, L, resultado(prj, p, 16), ex(ctx, 27), pc.luz);
  }
  const double X = W - 2 * aux;
  // With the widths 55.86 and 62.93, X = 50 stays on the flat (1), X = 60 ends on the bottom
  // radius (2) and X = 70 reaches the side wall (3).
  const int caso = X <= pc.largura_fundo_plano ? 1 : X <= pc.corda_fundo ? 2 : 3;

  Plotador pl = Plotador::Barra;
  if (membro == Caixa::Diamante) pl = Plotador::Barra2;
  // The H member's plotter depends on the case, so caso has to be known before pl is settled.
  if (membro == Caixa::H) pl = caso == 3 ? Plotador::Barra2 : Plotador::Canal;
  const bool contato = em_contato(ctx);
  auto s = [&](int a1, int b, int c, int t) { segmento(prj, ctx, pl, a1, b, c, t); };
  switch (caso) {
    case 1:
      s(1, 2, 0, 2);
      if (!contato) s(3, 2, 4, 5);
      break;
    case 2:
      s(1, 2, 0, 2);
      s(4, 2, 3, 4);
      if (!contato) s(5, 4, 6, 4);
      break;
    default:
      s(2, 1, 0, 2);
      s(4, 2, 3, 4);
      if (!contato) s(5, 4, 0, 3), s(6, 5, 7, 4);
      break;
  }
  if (contato) s(25, 4, 0, 3);
  // Called without contact too: for the two bar plotters a state of 0 draws nothing.
  cantos(prj, ctx, pl, estado(ctx), 25, 26, 27, p, col7, tipo);
}

void familia_canteador(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, int p, Plotador pl) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double W = pc.largura_saida = resultado(prj, p, 20);
  pc.raio_luz = resultado(prj, p, 22);
  pc.luz = coluna(prj, p, 1);
  const double s5 = resultado(prj, p, 5);
  pc.largura_alargamento_livre = resultado(prj, p, 4);
  const std::string& col8 = coluna_texto(prj, p, 8);
  // Slot 5 is taken off on both sides. W = 80 and 10 in the slot give D = 60, so a point limits
  // the bar here when its x is 30 or more.
  const double D = W - 2 * s5;
  auto s = [&](int a, int b, int c, int t) { segmento(prj, ctx, pl, a, b, c, t); };
  if (D <= 2 * ex(ctx, 22)) {
    s(21, 10, 0, 2), s(12, 10, 11, 4);
  } else if (D <= 2 * ex(ctx, 24)) {
    s(21, 22, 0, 2), s(10, 22, 23, 4), s(12, 10, 11, 4);
  } else if (D <= 2 * ex(ctx, 25)) {
    s(21, 22, 0, 2), s(24, 22, 23, 4), s(25, 24, 0, 3), s(26, 25, 0, 3), s(12, 9, 11, 4);
  } else {
    s(21, 22, 0, 2), s(24, 22, 23, 4), s(25, 24, 0, 3);
    // In contact the outline goes on to point 26, where the corners take over; otherwise it leaves
    // the groove at point 8 and the free arc closes it.
    if (em_contato(ctx))
      s(26, 25, 0, 3);
    else
      s(8, 25, 0, 3), s(12, 10, 11, 4);
  }
  cantos(prj, ctx, pl, estado(ctx), 26, 27, 28, p, col8, tipo);
}

// --- corners ----------------------------------------------------------------------------------------

void cantos_entrada(Projeto& prj, ContextoDesenho& ctx, Plotador pl, int estado_contato, int passe) {
  // Reloads the free-spread width for this pass and stores it, so the value in passe_em_calculo
  // changes for whatever runs next.
  const double L = prj.passe_em_calculo.largura_alargamento_livre = resultado(prj, passe, 4);
  auto s = [&](int a, int b, int c, int t) { segmento(prj, ctx, pl, a, b, c, t); };
  const bool canal = pl == Plotador::Canal;
  // The user's entry-bar switch is left alone: drawing a corner never hides the next entry bar.
  switch (estado_contato) {
    case 1:
      if (canal)
        s(44, 43, 0, 2), s(41, 43, 42, 5);
      else
        s(43, 41, 42, 5), s(43, 44, 0, 1);
      break;
    case 2:
      // Sets the arc's centre so that its outermost point falls on half the free width: L = 50 and
      // a radius of 4 give 21, and 21 + 4 = 25. It has to be done before the arc about point 44 is
      // drawn below.
      ctx.saida.contorno.contorno_x[44] = L / 2 - ctx.saida.contorno.contorno_r[44];
      if (canal)
        s(41, 43, 42, 5);
      else
        s(43, 41, 42, 5);
      s(45, 43, 44, 4);
      break;
    case 3:
      if (canal)
        s(41, 43, 42, 5), s(44, 43, 0, 1);
      else
        s(43, 41, 42, 5), s(44, 43, 0, 2);
      s(46, 44, 45, 4);
      break;
    default:
      break;
  }
}

}  // namespace

void desenha_cantos_barra_entrada_canal(Projeto& prj, ContextoDesenho& ctx, int estado, int, int, int,
                                        std::int16_t passe, const std::string&, const std::string&) {
  // The point numbers, column and type are not used: the corners are drawn from points 41 to 46 of
  // the table, which must be filled already. The two routines below work the same way.
  cantos_entrada(prj, ctx, Plotador::Canal, estado, passe);
}

void desenha_cantos_barra_entrada2(Projeto& prj, ContextoDesenho& ctx, int estado, int, int, int, std::int16_t passe,
                                   const std::string&, const std::string&) {
  cantos_entrada(prj, ctx, Plotador::Barra2, estado, passe);
}

void desenha_cantos_barra_entrada(Projeto& prj, ContextoDesenho& ctx, int estado, int, int, int, std::int16_t passe,
                                  const std::string&, const std::string&) {
  cantos_entrada(prj, ctx, Plotador::Barra, estado, passe);
}

void desenha_barra_entrada_caixa(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe) {
  // Draws the outline without filling it; desenha_barra_entrada puts the call inside
  // entre_colchetes for that. The other box and edging routines below are used the same way.
  familia_caixa(prj, ctx, tipo, passe, Caixa::Caixa);
}
void desenha_barra_entrada_caixa_diamante(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo,
                                          std::int16_t passe) {
  familia_caixa(prj, ctx, tipo, passe, Caixa::Diamante);
}
void desenha_barra_entrada_caixa_h(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe) {
  familia_caixa(prj, ctx, tipo, passe, Caixa::H);
}
void desenha_barra_entrada_canteador(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo,
                                     std::int16_t passe) {
  familia_canteador(prj, ctx, tipo, passe, Plotador::Barra);
}
void desenha_barra_entrada_canteador_diamante(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo,
                                              std::int16_t passe) {
  familia_canteador(prj, ctx, tipo, passe, Plotador::Barra2);
}

void desenha_barra_entrada(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo, std::int16_t passe) {
  caneta_entrada(ctx, true);
  // The rotation is kept and set to 0 so that the bar is drawn unturned; it is put back after the
  // try block, whether or not the drawing threw.
  const double angulo = ctx.entrada.angulo_rotacao_desenho;
  ctx.entrada.angulo_rotacao_desenho = 0;
  inicia_figura(ctx);
  try {
    {
      // Fills the contour table for the bar's own pass. All the rules below read its points, so
      // nothing may be drawn before this.
      PlotadorVista plotador(prj, ctx);
      ContextoContorno c = contexto_contorno(ctx, &plotador);
      calcula_contorno_canal(prj, c, tipo, passe);
    }
    const int p = passe;
    const bool diamante = canal_atual_diamante(prj, p);
    // Turned off where entre_colchetes already fills the section, so that it is not filled twice,
    // and where the type has no bar shape.
    bool preenche = true;
    if (e_tipo_canal(tipo, TipoCanal::Slit, prj.deslocamento_idioma)) {
      regra_slit(prj, ctx, p);
    } else if (e_tipo_canal(tipo, TipoCanal::Dogbone, prj.deslocamento_idioma)) {
      pela_barra_saida(prj, ctx, tipo, p), preenche = false;
    } else if (e_tipo_canal(tipo, TipoCanal::QuadradoAutoCentrante, prj.deslocamento_idioma)) {
      regra_quac(prj, ctx, tipo, p);
    } else if (e_tipo_canal(tipo, TipoCanal::DiamanteTorce, prj.deslocamento_idioma)) {
      regra_diamante(prj, ctx, tipo, p);
    } else if (e_tipo_canal(tipo, TipoCanal::DiamanteHorizontal, prj.deslocamento_idioma)) {
      pela_barra_saida(prj, ctx, tipo, p), preenche = false;
    } else if (e_tipo_canal(tipo, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
      // The last argument is true for OvalHorizontal, which changes both the plotter and the
      // corner routine.
      regra_oval(prj, ctx, tipo, p, !e_tipo_canal(tipo, TipoCanal::Oval, prj.deslocamento_idioma));
    } else if (e_tipo_canal(tipo, TipoCanal::Quadrado, prj.deslocamento_idioma)) {
      regra_quadrado(prj, ctx, tipo, p);
    } else if (e_tipo_canal(tipo, {TipoCanal::Redondo, TipoCanal::RedondoTorce}, prj.deslocamento_idioma)) {
      pela_barra_saida(prj, ctx, tipo, p), preenche = false;
    } else if (e_tipo_canal(tipo, {TipoCanal::OvalSueco, TipoCanal::CaixaHV}, prj.deslocamento_idioma)) {
      preenche = false;
      entre_colchetes(prj, ctx, [&] {
        if (diamante)
          desenha_barra_entrada_caixa_diamante(prj, ctx, tipo, passe);
        else
          desenha_barra_entrada_caixa(prj, ctx, tipo, passe);
      });
    } else if (e_tipo_canal(tipo, TipoCanal::CaixaH, prj.deslocamento_idioma)) {
      preenche = false;
      // The H box has its own outline just in front of a diamond groove; before any other groove
      // the exit bar's routine draws it.
      if (diamante)
        entre_colchetes(prj, ctx, [&] { desenha_barra_entrada_caixa_h(prj, ctx, tipo, passe); });
      else
        pela_barra_saida(prj, ctx, tipo, p);
    } else if (e_tipo_canal(tipo, TipoCanal::PasseCanteador, prj.deslocamento_idioma)) {
      preenche = false;
      entre_colchetes(prj, ctx, [&] {
        if (diamante)
          desenha_barra_entrada_canteador_diamante(prj, ctx, tipo, passe);
        else
          desenha_barra_entrada_canteador(prj, ctx, tipo, passe);
      });
    } else if (e_texto_retangulo(prj, tipo) && p == 1) {
      // Holds for pass 1 alone and has to be tested before the next branch: on a later pass the
      // same name is a rolling pass between flat rolls.
      regra_retangulo(prj, ctx);
    } else if (e_tipo_canal(tipo, {TipoCanal::MesaLisaHV, TipoCanal::Retangulo}, prj.deslocamento_idioma)) {
      // A rolling pass of type "Retângulo" is a pass between flat rolls that hands its bar on
      // turned, as "Mesa Lisa HV" does; its outline is laid out as theirs.
      regra_liso(prj, ctx);
    } else if (e_tipo_canal(tipo, {TipoCanal::MesaLisaH, TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma)) {
      // "Retângulo Horizontal" hands its flat bar on as it lies, as "Mesa Lisa H" does.
      pela_barra_saida(prj, ctx, tipo, p), preenche = false;
    } else if (e_tipo_canal(tipo, TipoCanal::OvalCaixaHV, prj.deslocamento_idioma)) {
      regra_oval_caixa(prj, ctx);
    } else {
      preenche = false;  // no bar shape for this type
    }
    // Inside the try, so a rule that threw leaves its partial outline unfilled.
    if (preenche) preenche_secao(prj, ctx);
  } catch (...) {
    // A value of the bar's pass that cannot be read ends the bar where it is; the rotation and
    // the pens are put back all the same.
  }
  ctx.entrada.angulo_rotacao_desenho = angulo;
  caneta_entrada(ctx, false);
}
