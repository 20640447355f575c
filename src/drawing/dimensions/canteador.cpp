// Dimension lines of the edging pass. Every routine reads the pass through the edging-pass
// geometry (src/calc/cotas/canteador.h), leaves the working values of the pass it drew, and draws
// each dimension as one guarded item: a failing item (a crown quantity without a value, a
// coordinate that is not finite) is skipped and the rest drawn.
#include "drawing/dimensions/canteador.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/cotas/canteador.h"
#include "calc/desenho/abaulado.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/tracos.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

using cotas::GeometriaCanteador;
using cotas::PontoMm;
using namespace tracos;

namespace {

// Selects the bottom a drawing routine works for. The screen, profile and template routines take
// any of the three and branch inside. On the printed groove view the flat bottom has its own
// routine, and canal_papel_abaulado treats whatever is not Concavo as convex, so Plano must not be
// passed to it.
enum class Fundo { Plano, Concavo, Convexo };

// Reads the pass and leaves its working values as the outline of the same pass does.
std::optional<GeometriaCanteador> prepara(ContextoCotas& c) {
  // The geometry is computed anew from the project and the pass number at the start of a view.
  // When it comes back empty, passe_em_calculo keeps what it held before, and the caller has to
  // test the result before dereferencing it.
  auto g = cotas::geometria_canteador(c.prj, c.passe);
  if (g) {
    // A reference into the project, so the assignments below outlast this call. The same gap goes
    // into both luz_desenho and luz, and the flank angle stored is angulo_luz, the one the views
    // later print at the flank break.
    PasseEmCalculo& pc = c.prj.passe_em_calculo;
    pc.luz_desenho = g->luz;
    pc.largura_alargamento_livre = g->largura_alargamento_livre;
    pc.luz = g->luz;
    pc.angulo_flanco_canal = g->angulo_luz;
  }
  return g;
}

// The crown as the drawing window's last confirmed radius or sagitta gives it, by the relation of
// the crown the outline draws: a concave crown touches the corner arcs (their centre with the
// defaulted bottom angle, as the outline); a convex crown spans the bottom width as its chord, so
// that its sagitta and radius are those of the drawn crown. Without a crowned bottom or a
// confirmed value the crown is 0; a value the calculation could not give (a zero divisor, an
// arcsine of ±1) stays empty and the items that need it are skipped.
struct Coroa {
  // Empty and 0 mean different things here. A zero passes exige and its item goes on to be drawn,
  // while an empty value makes the item throw and be skipped. Code outside the items reads R and f
  // through value_or(0), so levels derived from them stay usable in both cases.
  std::optional<double> R, f, alfa;
};
// Gives the crown as a flat, zero, empty or computed result, without touching the context. It
// needs the geometry from prepara, since the concave relation works from the corner arc's centre
// and radius and the convex one from the full bottom width.
Coroa coroa(const ContextoCotas& c, const GeometriaCanteador& g, Fundo fundo) {
  const OpcoesContorno& o = c.opcoes;
  // All three values stay empty for a flat bottom. That costs nothing, because the flat branches
  // of the views never read the crown.
  if (fundo == Fundo::Plano) return {};
  // Without a usable crown the sagitta is a present 0 and not an empty value. With an exit half
  // height of 60 the crown level becomes 60 - 0 = 60, so the bottom angle stands at the same level
  // as on a flat bottom.
  if (!o.fundo_abaulado || (o.ultimo_dado_abaulado != "raio" && o.ultimo_dado_abaulado != "flecha")) {
    return {0.0, 0.0, 0.0};
  }
  // ultimo_dado_abaulado goes along with both numbers because radius and sagitta depend on each
  // other: it names the one to start from. The two calls differ in their geometry argument, the x
  // of the corner arc's centre for a concave crown and the whole bottom width, not half of it, for
  // a convex one.
  const MedidasAbaulado m =
      fundo == Fundo::Concavo
          ? calcula_abaulado_concavo(g.centro_raio_fundo.x, g.raio_fundo, o.ultimo_dado_abaulado, o.raio_abaulado,
                                     o.flecha_abaulado)
          : calcula_abaulado_convexo(g.largura_fundo, o.ultimo_dado_abaulado, o.raio_abaulado, o.flecha_abaulado);
  // Radius and sagitta go together: without one of them the crown has no dimensions.
  if (!m.raio || !m.flecha) return {};
  // The angle may still be empty at this point. Only the concave radius callout asks for it, so
  // without an angle that one callout is dropped while the sagitta is still drawn.
  return {m.raio, m.flecha, m.angulo};
}

// Turns an empty crown value into the exception that makes the surrounding item be skipped. Call
// it inside an item, because the routines here have no catch of their own, and before the first
// stroke, so that no half of a dimension is left on the drawing. Several callers ignore the result
// and use it purely as this check.
double exige(const std::optional<double>& v) {
  if (!v) throw CoordenadaInvalida();
  return *v;
}

// The description panel of the groove view: the width at the roll face as the drawing rounds it,
// the depth, the bottom radius and the gap.
void painel(ContextoCotas& c, const GeometriaCanteador& g, double y29) {
  // The width goes through text and back so that the panel shows the same two decimals as the
  // drawing: a half width of 40.123 gives -80.246, the mask rounds it to -80.25, and fabs makes it
  // 80.25. Text that cannot be parsed ends up as 0. The depth is the bottom level minus the level
  // of the roll face, so 60 and 5 give 55.
  const auto largura = platform::parse_number_pt(mascara(-2 * g.meia_largura_luz, "###.00"));
  preenche_painel_canal(c.painel, c.prj, numero_simples(std::fabs(largura.value_or(0))),
                        mascara(g.meia_altura_saida - y29, "###.00"), mascara(g.raio_fundo, "###0.0"),
                        numero_simples(g.luz));
}

// ---------------------------------------------------------------------------------------------
// Groove view, screen (flat, concave and convex bottom)

void canal_tela(ContextoCotas& c, Fundo fundo) {
  // prepara has to come first, since it supplies the geometry and sets the pass's working values.
  // The extension lines are then laid out in a table, and the dimensions take their positions from
  // the far ends in that table. A change to one row therefore moves the dimension that hangs on it
  // as well.
  const auto g = prepara(c);
  // Without a geometry there is nothing to measure, but the axes are still drawn, so the view does
  // not stay blank.
  if (!g) {
    item(c, [&] { EixosHV(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  // Crowned bottoms use this font size on screen. It is set ahead of the first text, whose
  // measured width and height go into the positions further down.
  if (fundo != Fundo::Plano) tamanho_fonte(c, 12);

  // Point 29 of the outline, the end and the level of the roll face, is read from c.contorno and
  // not from the geometry. The outline of the same pass must therefore be in place before this
  // routine runs, or the dimensions would refer to another groove.
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  // X and Y turn millimetres of the groove into output coordinates. Offsets added outside the
  // call, such as X(v) - 20, are in output units and do not grow with the scale. Groove heights
  // count upwards but output y counts downwards, so Y(mas) - 178 lies above the groove and Y(-mas)
  // + 118 below it.
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double mas = g->meia_altura_saida, nmf = g->nivel_meio_flanco, mlmf = g->meia_largura_meio_flanco;
  const double mlf = g->meia_largura_fundo, mle = g->meia_largura_eixo, mll = g->meia_largura_luz;
  // Height of the topmost width row above the bottom level; the next two rows end 60 and 120 units
  // lower. This gives 178, 118 and 58 for a flat bottom, 248, 188 and 128 for a concave one, and
  // 218, 158 and 98 for a convex one. The crowned bottoms thus leave more room above the groove
  // for their own callouts.
  const double alto8 = fundo == Fundo::Plano ? 178 : fundo == Fundo::Concavo ? 248 : 218;

  // Extension lines E1 to E13 (index 1..13; end 1 at the groove, end 2 the far end).
  double xc[14][3] = {}, yc[14][3] = {};
  auto poe = [&](int k2, double x1, double y1, double x2, double y2) {
    xc[k2][1] = x1, yc[k2][1] = y1, xc[k2][2] = x2, yc[k2][2] = y2;
  };
  const double xa = X(-x29);
  // Rows 1 to 5 run to the left and end in three columns, 88, 128 and 170 units from the roll
  // face's end. The dimension lines stand 18 units inside those ends, at 70, 110 and 152, so a new
  // height needs a column that keeps clear of these.
  poe(1, xa - 20, Y(y29), xa - 128, Y(y29));
  poe(2, xa - 20, Y(-y29), xa - 128, Y(-y29));
  poe(3, X(-mlmf) - 20, Y(nmf), xa - 88, Y(nmf));
  poe(4, X(-mlf) - 20, Y(mas), xa - 170, Y(mas));
  poe(5, X(-mlf) - 20, Y(-mas), xa - 170, Y(-mas));
  poe(6, X(-mle), Y(0) + 20, X(-mle), Y(-mas) + 118);
  poe(7, X(mle), Y(0) + 20, X(mle), Y(-mas) + 118);
  poe(8, X(-mll), Y(g->meia_luz) - 20, X(-mll), Y(mas) - alto8);
  // Row 9 copies its heights from row 8, so row 8 must be filled first. Both start 20 units above
  // the edge of the gap, where the groove opens.
  poe(9, X(mll), yc[8][1], X(mll), yc[8][2]);
  poe(10, X(-mlmf), Y(nmf) - 20, X(-mlmf), Y(mas) - (alto8 - 60));
  poe(11, X(mlmf), Y(nmf) - 20, X(mlmf), Y(mas) - (alto8 - 60));
  poe(12, X(-mlf), Y(mas) - 20, X(-mlf), Y(mas) - (alto8 - 120));
  poe(13, X(mlf), Y(mas) - 20, X(mlf), Y(mas) - (alto8 - 120));
  // One item per line: a coordinate that is not finite costs that single line, and the other rows
  // are still drawn.
  for (int e = 1; e <= 13; ++e) item(c, [&] { preta(c, xc[e][1], yc[e][1], xc[e][2], yc[e][2]); });

  // Heights, left of the groove: the value without a mask, reading upwards, ending at the
  // middle of its dimension line (the gap's below its tail).
  item(c, [&] {  // V1, the gap, from outside below E2
    // The gap may be too narrow to hold an arrow and a figure, so its dimension has a 50 unit tail
    // below the lower roll face with the arrow at the top. Text that reads upwards starts at its
    // lower end, hence the + tw: it begins one text width below the tail and finishes where the
    // tail ends.
    const double xd = xc[2][2] + 18;
    preta(c, xd, yc[2][2], xd, yc[2][2] + 50);
    seta_v(c, s, xd, yc[2][2], true);
    const std::string t = numero_simples(g->luz);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[2][2] + 8 - th / 2, yc[2][2] + 50 + tw);
  });
  item(c, [&] {  // V2, roll face to the bottom level
    // Both ends lie on the column of row 1, although the upper end is the level of row 4. Row 4
    // runs out to 170 units and so passes this column at 110, which gives the upper arrow a line
    // to touch.
    const double xd = xc[1][2] + 18;
    preta(c, xd, yc[1][2], xd, Y(mas));
    seta_v(c, s, xd, yc[1][2], false);
    seta_v(c, s, xd, Y(mas), true);
    const std::string t = numero_simples(mas - y29);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[1][2] + 8 - th / 2, (Y(mas) + Y(y29)) / 2 + tw);
  });
  item(c, [&] {  // V3, roll face to the flank break
    // The lower end is the roll face, taken from row 1. That row reaches 128 units out and crosses
    // this column at 70, so the depth of the flank break needs no extension line of its own at the
    // bottom.
    const double xd = xc[3][2] + 18;
    preta(c, xd, yc[1][2], xd, yc[3][2]);
    seta_v(c, s, xd, yc[1][2], false);
    seta_v(c, s, xd, yc[3][2], true);
    const std::string t = numero_simples(nmf - y29);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[3][2] + 8 - th / 2, (Y(nmf) + Y(y29)) / 2 + tw);
  });
  item(c, [&] {  // V4, the exit height
    const double xd = xc[5][2] + 18;
    preta(c, xd, yc[5][2], xd, yc[4][2]);
    seta_v(c, s, xd, yc[5][2], false);
    seta_v(c, s, xd, yc[4][2], true);
    // The exit height spans both rolls, from -mas to mas, and is therefore twice the half height:
    // 60 is printed as 120.
    const std::string t = numero_simples(2 * mas);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[5][2] + 8 - th / 2, (Y(mas) + Y(-mas)) / 2 + tw);
  });

  // Widths: W1 below the groove, W2 to W4 above it; the value centred on the picture's centre
  // column, standing on the line.
  auto largura = [&](int kl, int kr, double yd, double valor) {
    item(c, [&] {
      const double xl = xc[kl][2], xr = xc[kr][2];
      preta(c, xl, yd, xr, yd);
      seta_h(c, s, xl, yd, true, true);
      seta_h(c, s, xr, yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, 500 - tw / 2, yd - th);
    });
  };
  largura(6, 7, yc[6][2] - 18, 2 * mle);
  largura(8, 9, yc[8][2] + 18, 2 * mll);
  largura(10, 11, yc[10][2] + 18, 2 * mlmf);
  largura(12, 13, yc[12][2] + 18, 2 * mlf);

  // R1, the gap fillet (its point from the exit height).
  item(c, [&] {
    const PontoMm p = g->ponto_raio_concordancia;
    const double xp = X(p.x), yp = Y(p.y);
    chamada(c, s, xp, yp, +1, true,
            [&] { girado(c, "R " + numero_simples(g->raio_concordancia), 650, xp + s.c70 - 15, yp - s.s70 - 15); });
  });
  // The corner radius is called out for flat and concave bottoms. A convex bottom gets no such
  // callout in any of the views here, so its numbering goes on with the sagitta.
  if (fundo != Fundo::Convexo) {
    item(c, [&] {  // R2, the bottom corner
      const PontoMm q = g->ponto_raio_fundo;
      const double xq = X(q.x), yq = Y(q.y);
      chamada(c, s, xq, yq, -1, true, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, xq - s.c70 - th - 5, yq + s.s70 + tw + 45);
      });
    });
  }

  // Level at which the bottom angle is written. It starts at the flat bottom and is lowered to the
  // crown's level, for example from 60 to 56 with a concave sagitta of 4. It is set outside the
  // items, so the angle is written even when the crown's own items are skipped.
  double nivel_a1 = mas;
  if (fundo == Fundo::Concavo) {
    // value_or(0) serves the level alone. The item below calls exige on the same value, because
    // otherwise an empty sagitta would be printed as a real dimension of 0.
    const double nfa = mas - k.f.value_or(0);
    nivel_a1 = nfa;
    item(c, [&] {  // R3, the crown's sagitta, on V3's column
      exige(k.f);
      const double xs = xc[3][2] + 18;
      livre(c, xc[3][2], Y(nfa), X(0) - 15, Y(nfa));
      // The two tails lie outside the measured distance, one 40 units below the crown's level and
      // one 40 units above the bottom level, with their arrows pointing at each other. A sagitta
      // of a few units stays readable that way, where arrows placed between the levels would cover
      // it.
      livre(c, xs, Y(nfa) + 40, xs, Y(nfa));
      seta_v(c, s, xs, Y(nfa), true);
      livre(c, xs, Y(mas) - 40, xs, Y(mas));
      seta_v(c, s, xs, Y(mas), false);
      const std::string t = mascara(std::fabs(mas - nfa), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, Y(mas) - 45);
    });
    item(c, [&] {  // R4, the crown's radius, where it meets the left corner arc
      // The touching point depends on radius, sagitta and angle together, so an empty value among
      // the three drops the callout. The point itself can be empty too, and throwing leads to the
      // same skip. Once exige has passed, *k.R in the label is known to hold a value.
      const auto t4 = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!t4) throw CoordenadaInvalida();
      const double xp = X(t4->x), yp = Y(t4->y);
      chamada(c, s, xp, yp, +1, true,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, xp + s.c70 - 15, yp - s.s70 - 15); });
    });
  } else if (fundo == Fundo::Convexo) {
    const double R = k.R.value_or(0), f = k.f.value_or(0);
    // Computed once outside the items, with 0 standing in for empty values, because the angle's
    // level, the sagitta and the radius all read from it. The items check the value they print
    // with exige, so the zeros stay out of the printed dimensions.
    const auto cv = cotas::coroa_convexa(*g, R, f);
    nivel_a1 = cv.nivel_canto_fundo;
    item(c, [&] {  // R2, the crown's sagitta, on V3's column
      exige(k.f);
      const double xs = xc[3][2] + 18, yc2 = Y(cv.nivel_canto_fundo), yt = Y(mas);
      // For a convex crown the apex is at the bottom level mas and the corners lie lower. The
      // helper line therefore runs at the corner level and ends 15 units before the left corner,
      // not at the centre as for the concave crown.
      livre(c, xc[3][2], yc2, X(-cv.meia_largura_canto_fundo) - 15, yc2);
      livre(c, xs, yc2 + 40, xs, yc2);
      seta_v(c, s, xs, yc2, true);
      livre(c, xs, yt - 40, xs, yt);
      seta_v(c, s, xs, yt, false);
      const std::string t = mascara(std::fabs(mas - cv.nivel_canto_fundo), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, yt - 45);
    });
    item(c, [&] {  // R3, the crown's radius, 5° right of its apex
      // The radius callout needs R alone, so it does not ask for the sagitta or the angle. The
      // check is needed because the R in the label is the local copy, in which an empty radius has
      // already become 0.
      exige(k.R);
      const double xq = X(cv.ponto_raio_abaulamento.x), yq = Y(cv.ponto_raio_abaulamento.y);
      preta(c, xq, yq + s.s1_70, xq, yq);
      const std::string t = "R" + mascara(R, "###");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xq - th / 2, yq + 2.5 * tw + 10);
      seta_v(c, s, xq, yq, true);
    });
  }

  // Side angles, ending 8 units left of the groove edge at the roll face.
  auto angulo = [&](double a, double nivel) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-mll) - 20 - static_cast<float>(tw - 12), Y(nivel) + 10);
    });
  };
  // The bottom angle follows the crown's level while the gap angle stays at the flank break, which
  // the crown does not move.
  angulo(g->angulo_fundo, nivel_a1);
  angulo(g->angulo_luz, nmf);

  painel(c, *g, y29);
  item(c, [&] { EixosHV(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Groove view, paper, crowned bottoms

void canal_papel_abaulado(ContextoCotas& c, Fundo fundo) {
  // The printed counterpart of canal_tela for crowned bottoms, with the same thirteen rows but
  // distances in sheet millimetres: a 20 unit gap becomes 2 mm and a 128 unit reach 12.8 mm.
  // Figures are centred on their own dimension and not on a fixed column, so they follow the
  // groove wherever it lies on the sheet.
  const auto g = prepara(c);
  if (!g) {
    item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double mas = g->meia_altura_saida, nmf = g->nivel_meio_flanco, mlmf = g->meia_largura_meio_flanco;
  const double mlf = g->meia_largura_fundo, mle = g->meia_largura_eixo, mll = g->meia_largura_luz;
  // The lower width rows are 6 and 12 mm shorter, which gives 26.8, 20.8 and 14.8 mm for a concave
  // bottom and 23.8, 17.8 and 11.8 mm for a convex one. chapelona_papel uses the same three
  // heights for its crowned templates, so keep them in step if the views are to match.
  const double alto8 = fundo == Fundo::Concavo ? 26.8 : 23.8;

  double xc[14][3] = {}, yc[14][3] = {};
  auto poe = [&](int e, double x1, double y1, double x2, double y2) {
    xc[e][1] = x1, yc[e][1] = y1, xc[e][2] = x2, yc[e][2] = y2;
  };
  const double xa = X(-x29);
  poe(1, xa - 2, Y(y29), xa - 12.8, Y(y29));
  poe(2, xa - 2, Y(-y29), xa - 12.8, Y(-y29));
  poe(3, X(-mlmf) - 2, Y(nmf), xa - 8.8, Y(nmf));
  poe(4, X(-mlf) - 2, Y(mas), xa - 17, Y(mas));
  poe(5, X(-mlf) - 2, Y(-mas), xa - 17, Y(-mas));
  poe(6, X(-mle), Y(0) + 2, X(-mle), Y(-mas) + 11.8);
  poe(7, X(mle), Y(0) + 2, X(mle), Y(-mas) + 11.8);
  poe(8, X(-mll), Y(g->meia_luz) - 2, X(-mll), Y(mas) - alto8);
  poe(9, X(mll), yc[8][1], X(mll), yc[8][2]);
  poe(10, X(-mlmf), Y(nmf) - 2, X(-mlmf), Y(mas) - (alto8 - 6));
  poe(11, X(mlmf), Y(nmf) - 2, X(mlmf), Y(mas) - (alto8 - 6));
  poe(12, X(-mlf), Y(mas) - 2, X(-mlf), Y(mas) - (alto8 - 12));
  poe(13, X(mlf), Y(mas) - 2, X(mlf), Y(mas) - (alto8 - 12));
  for (int e = 1; e <= 13; ++e) item(c, [&] { preta(c, xc[e][1], yc[e][1], xc[e][2], yc[e][2]); });

  // Heights: the value reads upwards, centred between its two levels, 1.8 mm left of its line.
  auto altura = [&](int k2, double y1, double y2, double valor, double ya, double yb) {
    item(c, [&] {
      const double xd = xc[k2][2] + 1.8;
      livre(c, xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false);
      seta_v(c, s, xd, y2, true);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xc[k2][2] - th / 2, ya + (yb - ya) / 2 + tw / 2);
    });
  };
  // Drawn apart from the other heights because its figure is not centred on a line. It hangs one
  // text width below a 5 mm stub and is printed without the two decimal mask.
  item(c, [&] {  // V1, the gap, hanging below its stub
    const double xd = xc[2][2] + 1.8;
    livre(c, xd, yc[2][2], xd, yc[2][2] + 5);
    seta_v(c, s, xd, yc[2][2], true);
    const std::string t = numero_simples(g->luz);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[2][2] - th / 2, yc[2][2] + 5 + tw);
  });
  altura(1, yc[1][2], Y(mas), mas - y29, Y(mas), Y(y29));
  altura(3, yc[1][2], yc[3][2], nmf - y29, Y(nmf), Y(y29));
  altura(5, yc[5][2], yc[4][2], 2 * mas, Y(mas), Y(-mas));

  // d is the signed step from the far ends to the line, negative below the groove and positive
  // above it, so that the line always falls back towards the groove. abaixo decides where the text
  // goes: below the groove it stands 0.1 mm above its line, and otherwise it is centred on the
  // level of the far ends.
  auto largura = [&](int kl, int kr, double d, double valor, bool abaixo) {
    item(c, [&] {
      const double yd = yc[kl][2] + d;
      livre(c, xc[kl][2], yd, xc[kr][2], yd);
      seta_h(c, s, xc[kl][2], yd, true, true);
      seta_h(c, s, xc[kr][2], yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      const double cy = abaixo ? yc[kl][2] - 1.9 - th : yc[kl][2] - th / 2;
      escreve(c, t, (xc[kl][2] + xc[kr][2]) / 2 - tw / 2, cy);
    });
  };
  largura(6, 7, -1.8, 2 * mle, true);
  largura(8, 9, 1.8, 2 * mll, false);
  largura(10, 11, 1.8, 2 * mlmf, false);
  largura(12, 13, 1.8, 2 * mlf, false);

  item(c, [&] {  // R1, the gap fillet
    const double xp = X(g->ponto_raio_concordancia.x), yp = Y(g->ponto_raio_concordancia.y);
    chamada(c, s, xp, yp, +1, false,
            [&] { girado(c, "R " + numero_simples(g->raio_concordancia), 650, xp + s.c70 - 1.5, yp - s.s1_70 - 1.5); });
  });

  // Same role as on screen: the bottom angle is written at this level, which the branches below
  // lower to the crown's level.
  double nivel_a1 = mas;
  if (fundo == Fundo::Concavo) {
    item(c, [&] {  // R2, the bottom corner
      const double xp = X(g->ponto_raio_fundo.x), yp = Y(g->ponto_raio_fundo.y);
      chamada(c, s, xp, yp, -1, false, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, xp - s.c70 - th - 2.5, yp + s.s1_70 + tw + 2.5);
      });
    });
    // Stays outside the item so that nivel_a1 is set even when the sagitta is empty. The angle is
    // then written at the bottom level.
    const double nfa = mas - k.f.value_or(0);
    nivel_a1 = nfa;
    item(c, [&] {  // R3, the sagitta, on V3's column
      exige(k.f);
      const double xd = xc[3][2] + 1.8, yt = Y(mas), ym = Y(nfa);
      livre(c, xc[3][2], ym, X(0) - 1.5, ym);
      livre(c, xd, ym + 4, xd, ym);
      seta_v(c, s, xd, ym, true);
      livre(c, xd, yt - 4, xd, yt);
      seta_v(c, s, xd, yt, false);
      const std::string t = mascara(std::fabs(mas - nfa), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xc[3][2] + th / 2 - 3, yt - 4.5);
    });
    item(c, [&] {  // R4, the crown's radius
      // An empty radius, sagitta or angle, or a crown without a touching point, ends this item
      // before anything is drawn.
      const auto p4 = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!p4) throw CoordenadaInvalida();
      const double xp = X(p4->x), yp = Y(p4->y);
      chamada(c, s, xp, yp, +1, false,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, xp + s.c70 - 1.5, yp - s.s1_70 - 1.5); });
    });
  } else {
    // This branch takes every bottom other than the concave one. The crown is computed with 0 for
    // empty values, since the angle below needs a level in any case, and the two items then refuse
    // to print those zeros.
    const double R = k.R.value_or(0), f = k.f.value_or(0);
    const auto cv = cotas::coroa_convexa(*g, R, f);
    nivel_a1 = cv.nivel_canto_fundo;
    item(c, [&] {  // R2, the sagitta
      exige(k.f);
      const double xs = xc[3][2] + 1.8, yc2 = Y(cv.nivel_canto_fundo), yt = Y(mas);
      livre(c, xc[3][2], yc2, X(-cv.meia_largura_canto_fundo) - 1.5, yc2);
      livre(c, xs, yc2 + 4, xs, yc2);
      seta_v(c, s, xs, yc2, true);
      livre(c, xs, yt - 4, xs, yt);
      seta_v(c, s, xs, yt, false);
      const std::string t = mascara(std::fabs(f), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, yt - 4.5);
    });
    item(c, [&] {  // R3, the crown's radius
      exige(k.R);
      const double xq = X(cv.ponto_raio_abaulamento.x), yq = Y(cv.ponto_raio_abaulamento.y);
      livre(c, xq, yq + s.s1_70, xq, yq);
      const std::string t = "R" + mascara(R, "###");
      const double tw = tracos::tw(c, t);
      girado(c, t, 900, xq, yq + 1.5 * tw + 1);
      seta_v(c, s, xq, yq, true);
    });
  }

  auto angulo = [&](double a, double nivel) {
    // The text starts 2 + (tw - 1.2) mm left of the groove edge, so its end comes to lie 0.8 mm
    // before the edge whatever its width: a text 6 mm wide starts at 6.8 mm.
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-mll) - 2 - static_cast<float>(tw - 1.2), Y(nivel) + 1);
    });
  };
  angulo(g->angulo_fundo, nivel_a1);
  angulo(g->angulo_luz, nmf);

  painel(c, *g, y29);
  item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Groove view, paper, flat bottom

void canal_papel_plano(ContextoCotas& c) {
  // Printed groove view of the flat bottom. It keeps the row numbers of the other groove views but
  // has its own wider spacing, needs no crown, and does not fill the description panel. A change
  // to the crowned sheet has to be carried over here by hand where both should look alike.
  const auto g = prepara(c);
  if (!g) {
    item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  // These local names differ from those in canal_papel_abaulado: xq and yq are the flank break,
  // xfc the half width on the pass axis and xfl the half width at the gap.
  const double mas = g->meia_altura_saida, yq = g->nivel_meio_flanco, xq = g->meia_largura_meio_flanco;
  const double mlf = g->meia_largura_fundo, xfc = g->meia_largura_eixo, xfl = g->meia_largura_luz;

  double xc[14][3] = {}, yc[14][3] = {};
  auto poe = [&](int e, double x1, double y1, double x2, double y2) {
    xc[e][1] = x1, yc[e][1] = y1, xc[e][2] = x2, yc[e][2] = y2;
  };
  const double xe = X(-x29);
  // The columns end 16, 25 and 34 mm from the roll face's end, and the width rows above the groove
  // 11, 20 and 29 mm above the bottom level. Steps of 9 mm on both sides leave room for one figure
  // per row.
  poe(1, xe - 2, Y(y29), xe - 25, Y(y29));
  poe(2, xe - 2, Y(-y29), xe - 25, Y(-y29));
  poe(3, X(-xq) - 2, Y(yq), xe - 16, Y(yq));
  poe(4, X(-mlf) - 2, Y(mas), xe - 34, Y(mas));
  poe(5, X(-mlf) - 2, Y(-mas), xe - 34, Y(-mas));
  poe(6, X(-xfc), Y(0) + 2, X(-xfc), Y(-mas) + 15.8);
  poe(7, X(xfc), Y(0) + 2, X(xfc), Y(-mas) + 15.8);
  poe(8, X(-xfl), Y(g->meia_luz) - 2, X(-xfl), Y(mas) - 29);
  poe(9, X(xfl), yc[8][1], X(xfl), yc[8][2]);
  poe(10, X(-xq), Y(yq) - 2, X(-xq), Y(mas) - 20);
  poe(11, X(xq), Y(yq) - 2, X(xq), Y(mas) - 20);
  poe(12, X(-mlf), Y(mas) - 2, X(-mlf), Y(mas) - 11);
  poe(13, X(mlf), Y(mas) - 2, X(mlf), Y(mas) - 11);
  for (int e = 1; e <= 13; ++e) item(c, [&] { preta(c, xc[e][1], yc[e][1], xc[e][2], yc[e][2]); });

  item(c, [&] {  // 1, the gap as stored, from outside below the lower roll face
    const double xd = xc[2][2] + 1.8;
    livre(c, xd, yc[2][2], xd, yc[2][2] + 5);
    seta_v(c, s, xd, yc[2][2], true);
    const std::string medida = numero_simples(g->luz);
    const double tw = tracos::tw(c, medida);
    tracos::th(c, medida);
    girado(c, g->luz_texto, 900, xc[2][2] - 1.8, yc[2][2] + 5 + tw);
  });
  // The two ends of the line and the two levels for the text are passed separately, because the
  // ends come from the row table while the text is centred on the groove levels. Half the text
  // width is added since the text is anchored at its lower end.
  auto altura = [&](int k2, double y1, double y2, double valor, double ya, double yb) {
    item(c, [&] {
      const double xd = xc[k2][2] + 1.8;
      livre(c, xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false);
      seta_v(c, s, xd, y2, true);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xc[k2][2] - th / 2, (ya + yb) / 2 + tw / 2);
    });
  };
  altura(1, yc[1][2], Y(mas), mas - y29, Y(mas), Y(y29));
  altura(3, yc[1][2], yc[3][2], yq - y29, Y(yq), Y(y29));
  altura(5, yc[5][2], yc[4][2], 2 * mas, Y(mas), Y(-mas));

  // Takes the left row and finds the right one as kl + 1. This relies on the left and right
  // extension lines keeping neighbouring numbers, as 6 and 7, 8 and 9, 10 and 11, 12 and 13 do.
  auto largura = [&](int kl, double d, double valor, bool abaixo) {
    item(c, [&] {
      const double yd = yc[kl][2] + d, xl = xc[kl][2], xr = xc[kl + 1][2];
      livre(c, xl, yd, xr, yd);
      seta_h(c, s, xl, yd, true, true);
      seta_h(c, s, xr, yd, false, true);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, (xl + xr) / 2 - tw / 2, abaixo ? yc[kl][2] - 1.9 - th : yc[kl][2] - th / 2);
    });
  };
  // fabs keeps the printed axis width positive whatever the sign of xfc. The other widths are
  // printed as they come from the geometry.
  largura(6, -1.8, std::fabs(2 * xfc), true);
  largura(8, 1.8, 2 * xfl, false);
  largura(10, 1.8, 2 * xq, false);
  largura(12, 1.8, 2 * mlf, false);

  item(c, [&] {  // 9, the fillet
    const double tx = X(g->ponto_raio_concordancia.x), ty = Y(g->ponto_raio_concordancia.y);
    chamada(c, s, tx, ty, +1, false,
            [&] { girado(c, "R" + numero_simples(g->raio_concordancia), 650, tx + s.c70 - 1.5, ty - s.s1_70 - 1.5); });
  });
  item(c, [&] {  // 10, the bottom corner
    const double tx = X(g->ponto_raio_fundo.x), ty = Y(g->ponto_raio_fundo.y);
    chamada(c, s, tx, ty, -1, false, [&] {
      const std::string v = mascara(g->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, tx - s.c70 - th - 2, ty + s.s1_70 + tw + 2.5);
    });
  });
  auto angulo = [&](double a, double nivel) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-xfl) - 2 - static_cast<float>(tw - 1.2), Y(nivel) + 1);
    });
  };
  angulo(g->angulo_fundo, mas);
  angulo(g->angulo_luz, yq);
  item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Roll profile: the upper roll's groove, heights on its left, widths above it.

// The extension rows 1, 3, 4 and 8 to 13 of the profile views; `fim1` and `fim3` are the far
// ends of rows 1 (and 4) and 3 left of the roll face's end, `alto8`, `alto10` and `alto12` those
// of the vertical rows above the bottom level; `d` the gap of 20 units or 2 mm from the outline.
struct LinhasPerfil {
  // Ends of the extension lines, with the same row numbers as in the groove views and index 1 at
  // the groove, 2 at the far end. Rows 2, 5, 6 and 7 belong to the lower roll or the axis width,
  // are not filled for a profile and stay 0, so do not read them.
  double xc[14][3] = {}, yc[14][3] = {};
};
// Fills the rows and draws them in the same call, so it must run exactly once per view. The result
// is there for the far ends, from which perfil_tela and perfil_papel place their dimension lines.
LinhasPerfil linhas_perfil(ContextoCotas& c, const GeometriaCanteador& g, double fim1, double fim3, double alto8,
                           double alto10, double alto12, double d) {
  LinhasPerfil l;
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  auto poe = [&](int e, double x1, double y1, double x2, double y2) {
    l.xc[e][1] = x1, l.yc[e][1] = y1, l.xc[e][2] = x2, l.yc[e][2] = y2;
  };
  const double mas = g.meia_altura_saida, xq = g.meia_largura_meio_flanco, yq = g.nivel_meio_flanco;
  // The start is d away from the outline and the end is measured from the roll face's end. On
  // screen, with d = 20 and fim1 = 128, row 1 runs from 20 to 128 units left of that point. Rows 1
  // and 4 share fim1 because the full depth is measured between them.
  poe(1, X(-x29) - d, Y(y29), X(-x29) - fim1, Y(y29));
  poe(3, X(-xq) - d, Y(yq), X(-x29) - fim3, Y(yq));
  poe(4, X(-g.meia_largura_fundo) - d, Y(mas), X(-x29) - fim1, Y(mas));
  poe(8, X(-g.meia_largura_luz), Y(g.meia_luz) - d, X(-g.meia_largura_luz), Y(mas) - alto8);
  poe(9, X(g.meia_largura_luz), Y(g.meia_luz) - d, X(g.meia_largura_luz), Y(mas) - alto8);
  poe(10, X(-xq), Y(yq) - d, X(-xq), Y(mas) - alto10);
  poe(11, X(xq), Y(yq) - d, X(xq), Y(mas) - alto10);
  poe(12, X(-g.meia_largura_fundo), Y(mas) - d, X(-g.meia_largura_fundo), Y(mas) - alto12);
  poe(13, X(g.meia_largura_fundo), Y(mas) - d, X(g.meia_largura_fundo), Y(mas) - alto12);
  // Lists the filled rows one by one. A plain run from 1 to 13 would also draw the zero rows as
  // strokes at the output's origin.
  for (int e : {1, 3, 4, 8, 9, 10, 11, 12, 13}) {
    item(c, [&] { preta(c, l.xc[e][1], l.yc[e][1], l.xc[e][2], l.yc[e][2]); });
  }
  return l;
}

void perfil_tela(ContextoCotas& c, Fundo fundo) {
  // Screen profile of one roll. The depths and widths are common to the three bottoms and come
  // first; the callouts are prepared as lambdas and the branch at the end picks and orders them.
  // Without a geometry the vertical axis alone is drawn.
  const auto g = prepara(c);
  if (!g) {
    item(c, [&] { EixosVPerfil(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  const double y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double mas = g->meia_altura_saida, yq = g->nivel_meio_flanco, xq = g->meia_largura_meio_flanco;
  const double xfl = g->meia_largura_luz, mlf = g->meia_largura_fundo;
  const double alto8 = fundo == Fundo::Plano ? 178 : fundo == Fundo::Concavo ? 248 : 218;
  // Hands over the reaches of canal_tela, 128 and 88 to the left and alto8 with its steps of 60
  // upwards, so that a groove and its profile carry their dimensions in the same places.
  const LinhasPerfil l = linhas_perfil(c, *g, 128, 88, alto8, alto8 - 60, alto8 - 120, 20);
  const double xe1 = l.xc[1][2], xe3 = l.xc[3][2], ye1 = l.yc[1][2], yb = Y(mas);

  // Depths: the plain value, reading upwards, ending at the middle of its line.
  auto profundidade = [&](double xe, double y2, double valor) {
    item(c, [&] {
      const double xd = xe + 18;
      preta(c, xd, ye1, xd, y2);
      seta_v(c, s, xd, ye1, false);
      seta_v(c, s, xd, y2, true);
      const std::string t = numero_simples(valor);
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xe + 8 - th / 2, (ye1 + y2) / 2 + tw);
    });
  };
  profundidade(xe1, yb, mas - y29);
  profundidade(xe3, l.yc[3][2], yq - y29);
  // Widths, centred on the picture's centre column, standing on their lines.
  auto largura = [&](int kl, double meia) {
    item(c, [&] {
      const double yd = l.yc[kl][2] + 18;
      preta(c, X(-meia), yd, X(meia), yd);
      seta_h(c, s, X(-meia), yd, true, true);
      seta_h(c, s, X(meia), yd, false, fundo == Fundo::Concavo);
      const std::string t = mascara(2 * meia, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, 500 - tw / 2, yd - th);
    });
  };
  largura(8, xfl);
  largura(10, xq);
  largura(12, mlf);

  // From here on the callouts are only defined, not drawn. Flat and concave bottoms use
  // concordancia and canto, a convex one uses concordancia without canto.
  auto concordancia = [&] {
    item(c, [&] {
      const double px = X(g->ponto_raio_concordancia.x), py = Y(g->ponto_raio_concordancia.y);
      chamada(c, s, px, py, +1, true,
              [&] { girado(c, "R " + numero_simples(g->raio_concordancia), 650, px + s.c70 - 15, py - s.s70 - 15); });
    });
  };
  auto canto = [&] {
    item(c, [&] {
      const double qx = X(g->ponto_raio_fundo.x), qy = Y(g->ponto_raio_fundo.y);
      chamada(c, s, qx, qy, -1, true, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, qx - s.c70 - th - 5, qy + s.s70 + tw + 45);
      });
    });
  };
  auto angulo = [&](double a, double nivel) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-xfl) - 20 - static_cast<float>(tw - 12), Y(nivel) + 10);
    });
  };
  // The sagitta between the bottom level and the crown's level `nivel`, on the break depth's
  // column, the arrows outside; the crown's line runs to `x_fim`.
  auto flecha = [&](double nivel, double x_fim) {
    // Shared by both crowns, which differ in the level and in how far the helper line runs. The
    // figure is the distance between the bottom level and nivel, so 60 and 56 print as 4 with one
    // decimal, and an empty sagitta is refused before the first stroke.
    item(c, [&] {
      exige(k.f);
      const double xs = xe3 + 18, ye = Y(nivel);
      livre(c, xe3, ye, x_fim, ye);
      livre(c, xs, ye + 40, xs, ye);
      seta_v(c, s, xs, ye, true);
      livre(c, xs, yb - 40, xs, yb);
      seta_v(c, s, xs, yb, false);
      const std::string t = mascara(std::fabs(mas - nivel), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, yb - 45);
    });
  };

  if (fundo == Fundo::Plano) {
    concordancia();
    canto();
    angulo(g->angulo_fundo, mas);
    angulo(g->angulo_luz, yq);
  } else if (fundo == Fundo::Concavo) {
    // With an empty sagitta yv equals the bottom level. The angle then uses it as a normal
    // position, while flecha refuses to draw.
    const double yv = mas - k.f.value_or(0);
    concordancia();
    canto();
    angulo(g->angulo_fundo, yv);
    angulo(g->angulo_luz, yq);
    flecha(yv, X(0) - 15);
    item(c, [&] {  // the crown's radius, where it meets the left corner arc
      const auto p = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!p) throw CoordenadaInvalida();
      const double kx = X(p->x), ky = Y(p->y);
      chamada(c, s, kx, ky, +1, true,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, kx + s.c70 - 15, ky - s.s1_70 - 15); });
    });
  } else {
    const double R = k.R.value_or(0);
    // Needed ahead of the first angle, because the corner level of the convex crown positions both
    // that angle and the sagitta.
    const auto cv = cotas::coroa_convexa(*g, R, k.f.value_or(0));
    angulo(g->angulo_fundo, cv.nivel_canto_fundo);
    angulo(g->angulo_luz, yq);
    concordancia();
    flecha(cv.nivel_canto_fundo, X(-cv.meia_largura_canto_fundo) - 15);
    item(c, [&] {  // the crown's radius, 5° right of its apex
      exige(k.R);
      const double qx = X(cv.ponto_raio_abaulamento.x), qy = Y(cv.ponto_raio_abaulamento.y);
      preta(c, qx, qy + s.s1_70, qx, qy);
      const std::string t = "R" + mascara(R, "###");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, qx - th / 2, qy + 2.5 * tw + 10);
      seta_v(c, s, qx, qy, true);
    });
  }
  item(c, [&] { EixosVPerfil(c.superficie, c.geometria); });
}

void perfil_papel(ContextoCotas& c, Fundo fundo) {
  // Printed profile. Unlike on screen, the axis is drawn before the depths, widths and callouts,
  // and it comes from a lambda because the case without a geometry needs it too.
  const auto g = prepara(c);
  const auto eixo = [&](double mas) {
    // The axis runs from 2 mm above the given level to 2 mm below the pass axis at y = 0. Without
    // a geometry the level is 0 as well, which leaves a short mark of 4 mm.
    item(c, [&] { EixosVPerfilPrinter(c.superficie, c.geometria, c.y(static_cast<float>(mas)) - 2, c.y(0) + 2); });
  };
  if (!g) {
    eixo(0);
    return;
  }
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  const double y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double mas = g->meia_altura_saida, yq = g->nivel_meio_flanco, xq = g->meia_largura_meio_flanco;
  const double xfl = g->meia_largura_luz, mlf = g->meia_largura_fundo;
  // Far ends of the three width rows above the bottom level: 29, 20 and 11 mm for a flat bottom,
  // 47, 37 and 28 mm for a concave one, 41, 31 and 22 mm for a convex one. They are listed in full
  // because the steps between rows are not equal for the crowned bottoms.
  const double alto8 = fundo == Fundo::Plano ? 29 : fundo == Fundo::Concavo ? 47 : 41;
  const double alto10 = fundo == Fundo::Plano ? 20 : fundo == Fundo::Concavo ? 37 : 31;
  const double alto12 = fundo == Fundo::Plano ? 11 : fundo == Fundo::Concavo ? 28 : 22;
  const LinhasPerfil l = linhas_perfil(c, *g, 25, 14.8, alto8, alto10, alto12, 2);
  eixo(mas);
  const double xe1 = l.xc[1][2], xe3 = l.xc[3][2], ye1 = l.yc[1][2], yb = Y(mas);
  const bool convexo = fundo == Fundo::Convexo;

  // Depths: the value through "###.00", centred on the middle of its line.
  auto profundidade = [&](double xe, double y2, double valor) {
    item(c, [&] {
      const double xd = xe + 1.8;
      livre(c, xd, ye1, xd, y2);
      seta_v(c, s, xd, ye1, false, convexo);
      seta_v(c, s, xd, y2, true, convexo);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xe - th / 2, (ye1 + y2) / 2 + tw / 2);
    });
  };
  // Widths, centred between their extension lines at the level of their far ends.
  auto largura = [&](int kl, double meia) {
    item(c, [&] {
      const double yd = l.yc[kl][2] + 1.8;
      livre(c, X(-meia), yd, X(meia), yd);
      seta_h(c, s, X(-meia), yd, true, true);
      seta_h(c, s, X(meia), yd, false, convexo);
      const std::string t = mascara(2 * meia, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, (l.xc[kl][2] + l.xc[kl + 1][2]) / 2 - tw / 2, l.yc[kl][2] - th / 2);
    });
  };
  // The prefix is a parameter because the convex sheet writes the fillet radius with a space after
  // the R and the other two without.
  auto concordancia = [&](const char* prefixo) {
    item(c, [&] {
      const double px = X(g->ponto_raio_concordancia.x), py = Y(g->ponto_raio_concordancia.y);
      chamada(c, s, px, py, +1, false, [&] {
        girado(c, prefixo + numero_simples(g->raio_concordancia), 650, px + s.c70 - 1.5, py - s.s70 - 1.5);
      });
    });
  };
  auto canto = [&] {
    item(c, [&] {
      const double qx = X(g->ponto_raio_fundo.x), qy = Y(g->ponto_raio_fundo.y);
      chamada(c, s, qx, qy, -1, false, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, qx - s.c70 - th - 2, qy + s.s70 + tw + 2.5);
      });
    });
  };
  auto angulo = [&](double a, double nivel) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-xfl) - 2 - static_cast<float>(tw - 1.2), Y(nivel) + 1);
    });
  };

  profundidade(xe1, yb, mas - y29);
  profundidade(xe3, l.yc[3][2], yq - y29);
  largura(8, xfl);
  largura(10, xq);
  largura(12, mlf);
  if (fundo == Fundo::Plano) {
    concordancia("R");
    canto();
    angulo(g->angulo_fundo, mas);
  } else if (fundo == Fundo::Concavo) {
    // Used for the sagitta's helper line and for the level of the bottom angle. An empty sagitta
    // leaves it at the bottom level, and exige keeps the item itself from being drawn.
    const double yv = mas - k.f.value_or(0);
    item(c, [&] {  // the crown's sagitta, the arrows outside, on the break depth's column
      exige(k.f);
      const double xs = xe3 + 1.8, ye = Y(yv);
      livre(c, xe3, ye, X(0) - 1.5, ye);
      livre(c, xs, ye + 4, xs, ye);
      seta_v(c, s, xs, ye, true);
      livre(c, xs, yb - 4, xs, yb);
      seta_v(c, s, xs, yb, false);
      const std::string t = mascara(std::fabs(mas - yv), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xe3 + th / 2 - 3, yb - 4.5);
    });
    item(c, [&] {  // the crown's radius
      const auto p = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!p) throw CoordenadaInvalida();
      const double tx = X(p->x), ty = Y(p->y);
      chamada(c, s, tx, ty, +1, false,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, tx + s.c70 - 1.5, ty - s.s1_70 - 1.5); });
    });
    concordancia("R");
    canto();
    angulo(g->angulo_fundo, yv);
  } else {
    const double R = k.R.value_or(0);
    const auto cv = cotas::coroa_convexa(*g, R, k.f.value_or(0));
    concordancia("R ");
    item(c, [&] {  // the crown's sagitta
      exige(k.f);
      // The same column as the flank break depth, written out: row 3 ends 14.8 mm left of the roll
      // face's end and its line stands 1.8 mm inside, which makes 13 mm. Changing the reach passed
      // to linhas_perfil means changing this figure too.
      const double xs = X(-c.contorno.contorno_x[29]) - 13, ye = Y(cv.nivel_canto_fundo);
      livre(c, xe3, ye, X(-cv.meia_largura_canto_fundo) - 1.5, ye);
      livre(c, xs, ye + 4, xs, ye);
      seta_v(c, s, xs, ye, true, true);
      livre(c, xs, yb - 4, xs, yb);
      seta_v(c, s, xs, yb, false, true);
      const std::string t = mascara(std::fabs(mas - cv.nivel_canto_fundo), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, yb - 4.5);
    });
    item(c, [&] {  // the crown's radius
      exige(k.R);
      const double qx = X(cv.ponto_raio_abaulamento.x), qy = Y(cv.ponto_raio_abaulamento.y);
      livre(c, qx, qy + s.s1_70, qx, qy);
      const std::string t = "R" + mascara(R, "###");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, qx - th / 2, qy + 1.5 * tw + 1);
      seta_v(c, s, qx, qy, true, true);
    });
    angulo(g->angulo_fundo, cv.nivel_canto_fundo);
  }
  // The gap angle does not depend on the bottom, so it stands after the branches and is drawn for
  // all three.
  angulo(g->angulo_luz, yq);
}

// ---------------------------------------------------------------------------------------------
// Template: the plate of standard width and height under the groove of one roll.

struct Chapelona {
  // Size and position of the template plate in millimetres, worked out once per view by chapelona
  // and read by the outline and the dimensions. x28 is where the plate's edge meets the groove
  // outline on either side, which makes it the inner end of the two upper edges.
  double W = 0;      // plate width
  double A = 0;      // plate height
  double y_base = 0; // the plate's far edge
  double x28 = 0;
};
// Takes the size the groove requires and brings width and height to standard values, both with the
// same rounding function although its name speaks of height alone. Like the views it depends on
// the outline of the pass being in place, here for point 28.
Chapelona chapelona(const ContextoCotas& c, const GeometriaCanteador& g) {
  Chapelona p;
  p.x28 = c.contorno.contorno_x[28];
  const auto m = cotas::medidas_chapelona_canteador(g, p.x28);
  p.W = arredonda_altura_chapelona(static_cast<float>(m.largura_requerida));
  p.A = arredonda_altura_chapelona(static_cast<float>(m.altura_requerida));
  // The plate hangs from the bottom level, so its far edge is that level minus the plate's height:
  // 60 and a height of 80 give -20. The height printed later is the same difference taken back.
  p.y_base = g.meia_altura_saida - p.A;
  return p;
}

// The plate's edges outside the groove outline, in the output's current colour, always drawn.
void contorno_chapelona(ContextoCotas& c, const GeometriaCanteador& g, const Chapelona& p) {
  // Draws five edges: the left shoulder, the left side, the far edge, the right side and the right
  // shoulder. The stretch between -x28 and x28 at the gap level is left open, because there the
  // groove outline itself closes the plate.
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double yl = Y(g.meia_luz), yb = Y(p.y_base), xl = X(-p.W / 2), xr = X(p.W / 2);
  item(c, [&] { sempre(c, X(-p.x28), yl, xl, yl); });
  item(c, [&] { sempre(c, xl, yb, xl, yl); });
  item(c, [&] { sempre(c, xl, yb, xr, yb); });
  item(c, [&] { sempre(c, xr, yl, xr, yb); });
  item(c, [&] { sempre(c, xr, yl, X(p.x28), yl); });
}

void chapelona_tela(ContextoCotas& c, Fundo fundo) {
  // Without a geometry the template view draws nothing at all, not even an axis, since the plate's
  // size comes from the geometry. Otherwise the plate and its axis come first, then the extension
  // lines and dimensions, and last the callouts that depend on the bottom.
  const auto g = prepara(c);
  if (!g) return;
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  const Chapelona p = chapelona(c, *g);
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double yf = g->meia_altura_saida, yq = g->nivel_meio_flanco, xq = g->meia_largura_meio_flanco;
  const double xcl = g->meia_largura_luz, w2 = g->meia_largura_fundo;
  // Extra height for the width rows of both crowned bottoms. The extension ends move from 178, 118
  // and 58 to 248, 188 and 128 units, and the dimension lines from 160, 100 and 40 to 230, 170 and
  // 110; since both add the same value they stay 18 units apart.
  const double alto = fundo == Fundo::Plano ? 0 : 70;

  // contorno_chapelona draws in whatever colour is current, so blue has to be set before it and
  // black restored after it. Leaving out the second call would let blue carry over into what
  // follows.
  cor(c, kAzul);
  contorno_chapelona(c, *g, p);
  cor(c, platform::kBlack);
  item(c, [&] {
    // Both ends are checked while they are still double and before the axis is drawn, so a bad
    // level skips the axis as a whole. The axis runs from 20 units above the bottom level to 20
    // units below the plate's far edge.
    exige_coordenadas({Y(yf), Y(p.y_base)});
    EixosVEspecial(c.superficie, static_cast<float>(Y(yf) - 20), static_cast<float>(Y(p.y_base) + 20));
  });

  // The left columns of the template are measured from the plate's left edge and not from the roll
  // face's end as in the other views, so that they stay clear of the plate whatever standard width
  // it gets.
  const double L = X(-p.W / 2);
  auto ext = [&](double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); };
  ext(L - 20, Y(y29), L - 96, Y(y29));
  ext(X(-xq) - 20, Y(yq), L - 56, Y(yq));
  ext(X(-w2) - 20, Y(yf), L - 128, Y(yf));
  ext(X(-xcl), Y(g->meia_luz) - 20, X(-xcl), Y(yf) - 178 - alto);
  ext(X(xcl), Y(g->meia_luz) - 20, X(xcl), Y(yf) - 178 - alto);
  ext(X(-xq), Y(yq) - 20, X(-xq), Y(yf) - 118 - alto);
  ext(X(xq), Y(yq) - 20, X(xq), Y(yf) - 118 - alto);
  ext(X(-w2), Y(yf) - 20, X(-w2), Y(yf) - 58 - alto);
  ext(X(w2), Y(yf) - 20, X(w2), Y(yf) - 58 - alto);
  ext(L - 20, Y(p.y_base), L - 128, Y(p.y_base));
  ext(L, Y(p.y_base) + 20, L, Y(p.y_base) + 98);
  ext(X(p.W / 2), Y(p.y_base) + 20, X(p.W / 2), Y(p.y_base) + 98);

  // Vertical dimensions left of the plate: the text reads upwards and ends at the middle.
  auto vertical = [&](double xd, double y_baixo, double y_cima, const std::string& t, double xt) {
    item(c, [&] {
      preta(c, xd, y_baixo, xd, y_cima);
      seta_v(c, s, xd, y_baixo, false, true);
      seta_v(c, s, xd, y_cima, true, true);
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xt - th / 2, (y_cima + y_baixo) / 2 + tw);
    });
  };
  // Horizontal dimensions: the text centred on the picture's centre column, on the line.
  auto horizontal = [&](double yd, double x1, double x2, double valor) {
    item(c, [&] {
      preta(c, x1, yd, x2, yd);
      seta_h(c, s, x1, yd, true, false);
      seta_h(c, s, x2, yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, 500 - tw / 2, yd - th);
    });
  };
  // The plate's own height and width come first, then the two depths and the three groove widths.
  // The columns at 118, 78 and 38 units fall inside the extension lines drawn above, which reach
  // 128, 96 and 56 units, so the arrows have a line to touch.
  vertical(L - 118, Y(p.y_base), Y(yf), numero_simples(yf - p.y_base), L - 126);
  horizontal(Y(p.y_base) + 78, L, X(p.W / 2), p.W);
  vertical(L - 78, Y(y29), Y(yf), mascara(yf - y29, "##0.00"), L - 86);
  vertical(L - 38, Y(y29), Y(yq), numero_simples(yq - y29), L - 46);
  horizontal(Y(yf) - 160 - alto, X(-xcl), X(xcl), 2 * xcl);
  horizontal(Y(yf) - 100 - alto, X(-xq), X(xq), 2 * xq);
  horizontal(Y(yf) - 40 - alto, X(-w2), X(w2), 2 * w2);

  auto concordancia = [&] {
    item(c, [&] {
      const double px = X(g->ponto_raio_concordancia.x), py = Y(g->ponto_raio_concordancia.y);
      chamada(c, s, px, py, +1, true,
              [&] { girado(c, "R " + numero_simples(g->raio_concordancia), 650, px + s.c70 - 15, py - s.s70 - 15); });
    });
  };
  auto canto = [&] {
    item(c, [&] {
      const double qx = X(g->ponto_raio_fundo.x), qy = Y(g->ponto_raio_fundo.y);
      chamada(c, s, qx, qy, -1, true, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, qx - s.c70 - th - 5, qy + s.s70 + tw + 45);
      });
    });
  };
  auto angulo = [&](double a, double nivel) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, X(-xcl) - 20 - static_cast<float>(tw - 12), Y(nivel) + 10);
    });
  };

  if (fundo == Fundo::Plano) {
    concordancia();
    canto();
    angulo(g->angulo_fundo, yf);
  } else if (fundo == Fundo::Concavo) {
    // Level of the concave crown, also used for the bottom angle at the end of this branch, which
    // is why an empty sagitta counts as 0 here and is refused only inside the item.
    const double ya = yf - k.f.value_or(0);
    item(c, [&] {  // the crown's sagitta, the arrows outside, left of the plate
      exige(k.f);
      const double x = L - 40;
      livre(c, L - 56, Y(ya), X(0) - 15, Y(ya));
      livre(c, x, Y(ya) + 40, x, Y(ya));
      seta_v(c, s, x, Y(ya), true, true);
      livre(c, x, Y(yf) - 40, x, Y(yf));
      seta_v(c, s, x, Y(yf), false, true);
      const std::string t = mascara(std::fabs(yf - ya), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, X(-x29) - 70 - th / 2, Y(yf) - 45);
    });
    item(c, [&] {  // the crown's radius, where it meets the left corner arc
      const auto pt = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!pt) throw CoordenadaInvalida();
      const double px = X(pt->x), py = Y(pt->y);
      chamada(c, s, px, py, +1, true,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, px + s.c70 - 15, py - s.s70 - 15); });
    });
    concordancia();
    canto();
    angulo(g->angulo_fundo, ya);
  } else {
    const double R = k.R.value_or(0), f = k.f.value_or(0);
    const auto cv = cotas::coroa_convexa(*g, R, f);
    concordancia();
    item(c, [&] {  // the sagitta of the convex bottom
      exige(k.f);
      // This column is measured from the roll face's end, unlike the concave sagitta above, whose
      // line is placed from the plate's edge. The helper line starts 18 units further left and
      // ends 15 units before the crown's left corner.
      const double xs = X(-x29) - 70, ye = Y(cv.nivel_canto_fundo);
      livre(c, X(-x29) - 88, ye, X(-cv.meia_largura_canto_fundo) - 15, ye);
      livre(c, xs, ye + 40, xs, ye);
      seta_v(c, s, xs, ye, true, true);
      livre(c, xs, Y(yf) - 40, xs, Y(yf));
      seta_v(c, s, xs, Y(yf), false, true);
      const std::string t = mascara(std::fabs(f), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, Y(yf) - 45);
    });
    item(c, [&] {  // the radius of the convex bottom, 5° right of its apex
      exige(k.R);
      const double qx = X(cv.ponto_raio_abaulamento.x), qy = Y(cv.ponto_raio_abaulamento.y);
      preta(c, qx, qy + s.s1_70, qx, qy);
      const std::string t = "R" + mascara(R, "###");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, qx - th / 2, qy + 2.5 * tw + 10);
      seta_v(c, s, qx, qy, true, true);
    });
    // Written at the corner level of the convex crown, where the flank ends, and not at the apex.
    angulo(g->angulo_fundo, cv.nivel_canto_fundo);
  }
  angulo(g->angulo_luz, yq);
}

void chapelona_papel(ContextoCotas& c, Fundo fundo) {
  // Printed template. The flat sheet has its own column distances, text positions and arrow flag,
  // while the two crowned ones share theirs except for the height of the width rows. As on screen,
  // nothing is drawn without a geometry.
  const auto g = prepara(c);
  if (!g) return;
  const Setas s = setas(c);
  const Coroa k = coroa(c, *g, fundo);
  const Chapelona p = chapelona(c, *g);
  const double x29 = c.contorno.contorno_x[29], y29 = c.contorno.contorno_y[29];
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double yf = g->meia_altura_saida, yq = g->nivel_meio_flanco, xq = g->meia_largura_meio_flanco;
  const double xcl = g->meia_largura_luz, w2 = g->meia_largura_fundo;
  const bool plano_ = fundo == Fundo::Plano;
  const double yb = Y(p.y_base);

  contorno_chapelona(c, *g, p);
  // Comes after the plate's edges, which are therefore drawn with the width that was in force on
  // entry, while the axis and the lines that follow start from width 1.
  c.superficie.set_draw_width(1);
  item(c, [&] {
    exige_coordenadas({Y(yf), yb});
    EixosVChapelonaPrinter(c.superficie, c.geometria, static_cast<float>(Y(yf) - 2), static_cast<float>(yb + 2));
  });

  const double L = X(-p.W / 2);
  // Far ends of the extension lines: flat sheet, then the crowned ones.
  const double e1 = plano_ ? 11.4 : 9.6, e3 = plano_ ? 17.3 : 12.8;
  const double e4 = plano_ ? 17.8 : fundo == Fundo::Concavo ? 26.8 : 23.8;
  const double e6 = plano_ ? 11.8 : fundo == Fundo::Concavo ? 20.8 : 17.8;
  const double e8 = plano_ ? 5.8 : fundo == Fundo::Concavo ? 14.8 : 11.8;
  auto ext = [&](double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); };
  ext(L - 2, Y(y29), L - e1, Y(y29));
  ext(X(-xq) - 2, Y(yq), L - 5.6, Y(yq));
  ext(X(-w2) - 2, Y(yf), L - e3, Y(yf));
  ext(X(-xcl), Y(g->meia_luz) - 2, X(-xcl), Y(yf) - e4);
  ext(X(xcl), Y(g->meia_luz) - 2, X(xcl), Y(yf) - e4);
  ext(X(-xq), Y(yq) - 2, X(-xq), Y(yf) - e6);
  ext(X(xq), Y(yq) - 2, X(xq), Y(yf) - e6);
  ext(X(-w2), Y(yf) - 2, X(-w2), Y(yf) - e8);
  ext(X(w2), Y(yf) - 2, X(w2), Y(yf) - e8);
  ext(L - 2, yb, L - e3, yb);
  ext(L, yb + 2, L, yb + 9.8);
  ext(X(p.W / 2), yb + 2, X(p.W / 2), yb + 9.8);

  // Vertical dimension from the lower level y1 up to y2; the text reads upwards, its reference
  // corner at x = xt, centred on the middle of the line.
  auto vertical = [&](double xd, double y1, double y2, const std::string& t, double xt_fixo, double fator_th) {
    item(c, [&] {
      livre(c, xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false, !plano_);
      seta_v(c, s, xd, y2, true, !plano_);
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xt_fixo - fator_th * th, y2 + (y1 - y2) / 2 + tw / 2);
    });
  };
  // Horizontal dimension at yd; the text's top at `cy(th)`, centred between the two ends.
  auto horizontal = [&](double yd, double x1, double x2, double valor, auto&& cy) {
    item(c, [&] {
      livre(c, x1, yd, x2, yd);
      seta_h(c, s, x1, yd, true, true);
      seta_h(c, s, x2, yd, false, !plano_);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, (x1 + x2) / 2 - tw / 2, cy(th));
    });
  };

  const double xr = X(p.W / 2);
  // The columns and text offsets of the flat sheet are not a scaled form of the crowned ones, so
  // both sets are written out. The plate width uses the same line in both, 7.8 mm below the far
  // edge, with the text ending 0.2 or 0.3 mm above it.
  if (plano_) {
    vertical(L - 15.5, yb, Y(yf), mascara(yf - p.y_base, "###.00"), L - 17.5, 0.5);
    horizontal(yb + 7.8, L, xr, p.W, [&](double th) { return yb + 7.6 - th; });
    vertical(L - 9.6, Y(y29), Y(yf), mascara(yf - y29, "##0.00"), L - 11.6, 0.5);
    vertical(L - 3.8, Y(y29), Y(yq), mascara(yq - y29, "###.00"), L - 4.3, 1);
    horizontal(Y(yf) - 16, X(-xcl), X(xcl), 2 * xcl, [&](double th) { return Y(yf) - 17.8 - th / 2; });
    horizontal(Y(yf) - 10, X(-xq), X(xq), 2 * xq, [&](double th) { return Y(yf) - 11.8 - th / 2; });
    horizontal(Y(yf) - 4, X(-w2), X(w2), 2 * w2, [&](double th) { return Y(yf) - 5.8 - th / 2; });
  } else {
    vertical(L - 11.8, yb, Y(yf), mascara(yf - p.y_base, "###.00"), L - 13.8, 0.5);
    horizontal(yb + 7.8, L, xr, p.W, [&](double th) { return yb + 7.5 - th; });
    vertical(L - 7.8, Y(y29), Y(yf), mascara(yf - y29, "##0.00"), L - 8, 1);
    vertical(L - 3.8, Y(y29), Y(yq), mascara(yq - y29, "###.00"), L - 4, 1);
    // Height of the gap width line above the bottom level, with the other two 6 and 12 mm lower:
    // 25, 19 and 13 mm for a concave bottom, 22, 16 and 10 mm for a convex one. Each is 1.8 mm
    // less than the matching extension line, so d5 has to change together with e4, e6 and e8.
    const double d5 = fundo == Fundo::Concavo ? 25 : 22;
    horizontal(Y(yf) - d5, X(-xcl), X(xcl), 2 * xcl, [&](double th) { return Y(yf) - d5 - 0.3 - th; });
    horizontal(Y(yf) - (d5 - 6), X(-xq), X(xq), 2 * xq, [&](double th) { return Y(yf) - (d5 - 6) - 0.3 - th; });
    horizontal(Y(yf) - (d5 - 12), X(-w2), X(w2), 2 * w2,
               [&](double th) { return Y(yf) - (d5 - 12) - 0.3 - th; });
  }

  auto concordancia = [&](const char* prefixo, bool texto_no_fim) {
    item(c, [&] {
      const double px = X(g->ponto_raio_concordancia.x), py = Y(g->ponto_raio_concordancia.y);
      chamada(
          c, s, px, py, +1, false,
          [&] { girado(c, prefixo + numero_simples(g->raio_concordancia), 650, px + s.c70 - 1.5, py - s.s70 - 1.5); },
          texto_no_fim);
    });
  };
  auto canto = [&](double folga_x) {
    item(c, [&] {
      const double qx = X(g->ponto_raio_fundo.x), qy = Y(g->ponto_raio_fundo.y);
      chamada(c, s, qx, qy, -1, false, [&] {
        const std::string v = mascara(g->raio_fundo, "###0.0");
        const double th = tracos::th(c, v), tw = tracos::tw(c, v);
        girado(c, "R" + v, 650, qx - s.c70 - th - folga_x, qy + s.s70 + tw + 2.5);
      });
    });
  };
  // The text ends at xfim - 2 + folga, whatever its width. With folga 0 that is 2 mm left of xfim,
  // with 1.2 it is 0.8 mm. descida moves the text down from its level, since output y counts
  // downwards.
  auto angulo = [&](double a, double xfim, double nivel, double descida, double folga) {
    item(c, [&] {
      const std::string t = texto_angulo(c, a);
      const double tw = tracos::tw(c, t);
      escreve(c, t, xfim - 2 - static_cast<float>(tw - folga), Y(nivel) + descida);
    });
  };

  // The flat sheet places both angles 10 mm below their levels, next to the half width on the pass
  // axis, and returns here. The gap angle at the end of the routine therefore serves the crowned
  // bottoms alone.
  if (plano_) {
    concordancia("R", true);
    canto(2);
    angulo(g->angulo_fundo, X(-g->meia_largura_eixo), yf, 10, 0);
    angulo(g->angulo_luz, X(-g->meia_largura_eixo), yq, 10, 0);
    return;
  }
  if (fundo == Fundo::Concavo) {
    // Common level for the sagitta and the bottom angle of the concave crown; it falls back to the
    // bottom level when the sagitta is empty.
    const double ya = yf - k.f.value_or(0);
    item(c, [&] {  // the crown's sagitta, the arrows outside, left of the plate
      exige(k.f);
      livre(c, L - 5.6, Y(ya), X(0) - 1.5, Y(ya));
      livre(c, L - 4, Y(ya) + 4, L - 4, Y(ya));
      seta_v(c, s, L - 4, Y(ya), true);
      livre(c, L - 4, Y(yf) - 4, L - 4, Y(yf));
      seta_v(c, s, L - 4, Y(yf), false);
      const std::string t = mascara(std::fabs(yf - ya), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, X(-x29) - 10.6 - th / 2, Y(yf) - 4.5);
    });
    item(c, [&] {  // the crown's radius, where it meets the left corner arc
      // Skipped as a whole when radius, sagitta or angle is empty or the crown has no touching
      // point with the corner arc; the fillet, corner and angle callouts after it are still drawn.
      const auto pt = cotas::coroa_concava(*g, exige(k.R), exige(k.f), exige(k.alfa)).ponto_tangencia;
      if (!pt) throw CoordenadaInvalida();
      const double px = X(pt->x), py = Y(pt->y);
      chamada(c, s, px, py, +1, false,
              [&] { girado(c, "R" + mascara(*k.R, "###"), 650, px + s.c70 - 1.5, py - s.s70 - 1.5); });
    });
    concordancia("R ", false);
    canto(2.5);
    angulo(g->angulo_fundo, X(-xcl), ya, 1, 1.2);
  } else {
    const double R = k.R.value_or(0), f = k.f.value_or(0);
    // Computed before the items, since the angle at the end of this branch needs the corner level
    // even if the sagitta and radius items refuse their empty values.
    const auto cv = cotas::coroa_convexa(*g, R, f);
    concordancia("R ", false);
    item(c, [&] {  // the sagitta of the convex bottom, 7 mm left of the roll face's end
      exige(k.f);
      const double xs = X(-x29) - 7, ye = Y(cv.nivel_canto_fundo);
      livre(c, X(-x29) - 8.8, ye, X(-cv.meia_largura_canto_fundo) - 1.5, ye);
      livre(c, xs, ye + 4, xs, ye);
      seta_v(c, s, xs, ye, true, true);
      livre(c, xs, Y(yf) - 4, xs, Y(yf));
      seta_v(c, s, xs, Y(yf), false, true);
      const std::string t = mascara(std::fabs(f), "###0.0");
      const double th = tracos::th(c, t);
      girado(c, t, 900, xs - th / 2, Y(yf) - 4.5);
    });
    item(c, [&] {  // the radius of the convex bottom
      exige(k.R);
      const double qx = X(cv.ponto_raio_abaulamento.x), qy = Y(cv.ponto_raio_abaulamento.y);
      livre(c, qx, qy + s.s1_70, qx, qy);
      const std::string t = "R" + mascara(R, "###");
      const double tw = tracos::tw(c, t);
      girado(c, t, 900, qx, qy + 1.5 * tw + 1);
      seta_v(c, s, qx, qy, true, true);
    });
    angulo(g->angulo_fundo, X(-xcl), cv.nivel_canto_fundo, 1, 1.2);
  }
  angulo(g->angulo_luz, X(-xcl), yq, 1, 1.2);
}

}  // namespace

// The functions from here on fix the bottom for one shared routine, so that all eighteen have the
// plain signature the registration below takes. In their names chamadas stands for the screen and
// cotas for paper, a pairing the registration calls repeat.
void desenha_chamadas_cape(ContextoCotas& c) { canal_tela(c, Fundo::Plano); }
void desenha_chamadas_cape_concavo(ContextoCotas& c) { canal_tela(c, Fundo::Concavo); }
void desenha_chamadas_cape_convexo(ContextoCotas& c) { canal_tela(c, Fundo::Convexo); }
// The one view where the flat bottom does not share its routine with the crowned ones, so there is
// no Fundo to pass.
void desenha_cotas_canal_cape(ContextoCotas& c) { canal_papel_plano(c); }
void desenha_cotas_canal_cape_concavo(ContextoCotas& c) { canal_papel_abaulado(c, Fundo::Concavo); }
void desenha_cotas_canal_cape_convexo(ContextoCotas& c) { canal_papel_abaulado(c, Fundo::Convexo); }
void desenha_chamadas_perfil_cape(ContextoCotas& c) { perfil_tela(c, Fundo::Plano); }
void desenha_chamadas_perfil_cape_concavo(ContextoCotas& c) { perfil_tela(c, Fundo::Concavo); }
void desenha_chamadas_perfil_cape_convexo(ContextoCotas& c) { perfil_tela(c, Fundo::Convexo); }
void desenha_cotas_perfil_cape(ContextoCotas& c) { perfil_papel(c, Fundo::Plano); }
void desenha_cotas_perfil_cape_concavo(ContextoCotas& c) { perfil_papel(c, Fundo::Concavo); }
void desenha_cotas_perfil_cape_convexo(ContextoCotas& c) { perfil_papel(c, Fundo::Convexo); }
void desenha_chamadas_chapelona_cape(ContextoCotas& c) { chapelona_tela(c, Fundo::Plano); }
void desenha_chamadas_chapelona_cape_concavo(ContextoCotas& c) { chapelona_tela(c, Fundo::Concavo); }
void desenha_chamadas_chapelona_cape_convexo(ContextoCotas& c) { chapelona_tela(c, Fundo::Convexo); }
void desenha_cotas_chapelona_cape(ContextoCotas& c) { chapelona_papel(c, Fundo::Plano); }
void desenha_cotas_chapelona_cape_concavo(ContextoCotas& c) { chapelona_papel(c, Fundo::Concavo); }
void desenha_cotas_chapelona_cape_convexo(ContextoCotas& c) { chapelona_papel(c, Fundo::Convexo); }

// Enters the six drawing functions of the flat edging pass into the caller's table, one for each
// pairing of the three views with screen and paper. A function entered under the wrong output
// would draw with the other one's distances, for example 20 mm gaps on the sheet where 2 mm are
// meant.
void registra_cotas_canteador(TabelaCotas& t) {
  registra(t, FamiliaCotas::Canteador, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_cape);
  registra(t, FamiliaCotas::Canteador, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_cape);
  registra(t, FamiliaCotas::Canteador, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_cape);
  registra(t, FamiliaCotas::Canteador, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_cape);
  registra(t, FamiliaCotas::Canteador, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_cape);
  registra(t, FamiliaCotas::Canteador, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_cape);
}

// The concave family has its own key, so the choice of bottom is made by the table lookup and not
// by the drawing options. The options still decide whether a crown is calculated: without one,
// coroa hands these functions a crown of 0.
void registra_cotas_canteador_concavo(TabelaCotas& t) {
  const auto f = FamiliaCotas::CanteadorConcavo;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_cape_concavo);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_cape_concavo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_cape_concavo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_cape_concavo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_cape_concavo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_cape_concavo);
}

// Same six pairings for the convex family. A further view or output has to be entered in this
// function and in the two above, since each family is registered separately.
void registra_cotas_canteador_convexo(TabelaCotas& t) {
  const auto f = FamiliaCotas::CanteadorConvexo;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_cape_convexo);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_cape_convexo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_cape_convexo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_cape_convexo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_cape_convexo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_cape_convexo);
}
