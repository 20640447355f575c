/*
 * Draws the dimension lines of a round groove in three views, each on screen or on paper. `canal`,
 * `perfil` and `chapelona` all begin with `prepara`, which reads the pass, derives the geometry
 * and stores the working values; they then place lines and texts by converting that geometry to
 * drawing coordinates. One body serves both outputs: the `EstiloCotas` passed in selects the
 * offsets, formats and label spacing. The six exported functions only bind a view to an output,
 * and `registra_cotas_redondo` puts them into the dispatch table.
 */
#include "drawing/dimensions/redondo.h"

#include "calc/cotas/redondo.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaRedondo;
using cotas::GeometriaRedondo;

namespace {

struct Redondo {
  EntradaRedondo e;
  GeometriaRedondo o;
};

// Drawing has a side effect through this call: the input read from the pass is also written back
// to the project as working values. The geometry is computed from `e` alone and must be filled in
// before any coordinate is taken from `o`.
Redondo prepara(ContextoCotas& c) {
  Redondo r{cotas::le_entrada_redondo(c.prj, c.passe, c.contorno), {}};
  r.o = cotas::geometria_redondo(r.e);
  cotas::grava_trabalho_redondo(c.prj, r.e);
  return r;
}

// The fillet call-out (from the upper right, label "R " + the column's text on screen, "R" + it on
// paper) and the groove-radius call-out (from the lower left, "R" + r in "###0.00").
struct Rotulos {
  const char* prefixo_conc;
  float d_conc;             // fillet label: x + c70 − d, y − s70 − d
  float dx_raio, dy_raio;   // radius label: x − c70 − TH − dx, y + s70 + TW + dy
};

// Both call-outs start at a converted geometry point and hand `chamada` a direction: (1, −1) is
// right and up, (−1, 1) left and down, since drawing y grows downwards.
void chamadas(ContextoCotas& c, const Redondo& r, const Rotulos& k) {
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(r.o.PF).x), yt = Y(c, p(r.o.PF).y);
    chamada(c, xt, yt, 1, -1, [&] {
      texto_girado(c, k.prefixo_conc + r.e.texto_raio, 650, xt + s.c70 - k.d_conc, yt - s.s70 - k.d_conc);
    });
  });
  item(c, [&] {
    const float xt = X(c, p(r.o.PR).x), yt = Y(c, p(r.o.PR).y);
    chamada(c, xt, yt, -1, 1, [&] {
      const std::string n = mascara(r.o.r, "###0.00");
      // The offset is measured on the number alone, without the leading R. With c70 = 20, a text
      // height of 12 and the screen's dx of 10, the label starts 42 left of the point.
      texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - k.dx_raio, yt + s.s70 + twf(c, n) + k.dy_raio);
    });
  });
}

constexpr Rotulos kRotulosTela{"R ", 15, 10, 45};
constexpr Rotulos kRotulosPapel{"R", 1.5f, 2, 2.5f};

// ---------------------------------------------------------------------------------------------
// Groove view

void canal(ContextoCotas& c, const EstiloCotas& st) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  // A lambda rather than a constant, so that the conversion runs inside each item that uses it and
  // not once ahead of them all.
  auto xL = [&] { return X(c, -v(e.x27)); };
  extensoes_canal(c, st, {e.x27, e.y27, o.hh, o.r, o.w0, metade(e.g)}, 68, o.circulo_verdadeiro);

  // The groove is symmetrical about y = 0, so the line runs from −hh to +hh and the text doubles
  // hh: 12.5 is written as 25.
  item(c, [&] {
    cota_vertical(c, xL() - st.d(120), Y(c, -v(o.hh)), Y(c, o.hh), [&] {
      const std::string t = mascara(2 * v(o.hh), "###0.00");
      texto_v(c, st, t, xL() - 130, xL() - 15.6f, (Y(c, o.hh) + Y(c, -v(o.hh))) / 2);
    });
  });
  // The diameter is dimensioned only for a true circle. The line spans ±r, while the text is the
  // input `e.D` and not 2·r.
  if (o.circulo_verdadeiro) item(c, [&] {
      const float x1 = X(c, -v(o.r)), x2 = X(c, o.r), y = Y(c, -v(o.hh)) + st.d(80);
      cota_horizontal(c, x1, x2, y, [&] {
        texto_h(c, st, mascara(e.D, "###.00"), x1, x2, y, Y(c, -v(o.hh)) + 9.8f - 1.9f);
      });
    });
  item(c, [&] {
    const float x1 = X(c, -v(o.w0)), x2 = X(c, o.w0), y = Y(c, o.hh) - st.d(50);
    cota_horizontal(c, x1, x2, y, [&] { texto_h(c, st, mascara(o.b, "###.00"), x1, x2, y, Y(c, o.hh) - 6.8f + 1.5f); });
  });
  item(c, [&] {
    const float x = xL() - st.d(52), y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + st.d(50));
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, x_texto_v(c, st, t, xL() - 62, xL() - 8.8f), y + st.d(50) + twf(c, t));
  });
  // Depth: line, arrowhead at the roll surface, text, arrowhead at the bottom.
  item(c, [&] {
    // Same x as the gap leader above: that one runs down from −y27 and this line up from y27, so
    // with a positive y27 they do not overlap.
    const float x = xL() - st.d(52), y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    texto_v(c, st, st.numero(o.p), xL() - 62, xL() - 8.8f, (y2 + y1) / 2);
    seta_cima(c, x, y2);
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));

  fecha_canal(c, st, [&] {
    // The panel fixes its own masks, so the depth is written with two decimals here even where the
    // line above formats it through `st.numero`.
    preenche_painel_canal(c.painel, c.prj, mascara(o.b, "###.00"), mascara(o.p, "###.00"),
                          mascara(o.r, "###0.00"), e.texto_luz);
  });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void perfil(ContextoCotas& c, const EstiloCotas& st) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  auto xL = [&] { return X(c, -v(e.x27)); };
  extensoes_perfil(c, st, {e.x27, e.y27, o.hh, {}, o.w0, metade(e.g)});
  if (!st.na_tela)
    protege_item([&] { EixosVPerfilPrinter(c.superficie, c.geometria, Y(c, o.hh) - 2, Y(c, 0.0) + 2); });
  item(c, [&] {
    const float x1 = X(c, -v(o.w0)), x2 = X(c, o.w0), y = Y(c, o.hh) - st.d(50);
    cota_horizontal(c, x1, x2, y, [&] { texto_h(c, st, mascara(o.b, "###.00"), x1, x2, y, Y(c, o.hh) - 6.8f + 1.5f); });
  });
  item(c, [&] {
    const float x = xL() - st.d(52), y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    texto_v(c, st, st.numero(o.p), xL() - 62, xL() - 8.8f, y2 + (y1 - y2) / 2);
    seta_cima(c, x, y2);
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
  if (st.na_tela) protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Template view

void chapelona(ContextoCotas& c, const EstiloCotas& st) {
  const Redondo r = prepara(c);
  const GeometriaRedondo& o = r.o;
  LadosPlaca q{};
  float p27 = 0;  // the roll surface
  // Plate sides and roll surface are converted together under one guard, because everything below
  // is placed from them: if it fails, the template is left out whole. `prepara` has already stored
  // the working values by then.
  if (!protege_item([&] {
        q = lados_placa(c, o.W, o.hh, o.yb, metade(r.e.g));
        p27 = Y(c, r.e.y27);
      }))
    return;
  placa_chapelona(c, st, [&] { contorno_placa(c, q, r.e.x25); });
  eixo_chapelona(c, st, q.topo, q.pe);
  extensoes_chapelona(c, st, q, r.e.y27, o.w0);

  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pe + st.d(78),
                    [&] { texto_h(c, st, mascara(o.W, "###.00"), q.xl, q.xr, q.pe + 78, q.pe + 7.6f); });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - st.d(110), q.pe, q.topo, [&] {
      // The height in model units, from the groove bottom hh to the plate's foot yb: hh = 20 and
      // yb = −30 give 50.
      texto_v(c, st, st.numero(v(o.hh) - v(o.yb)), q.xl - 120, q.xl - 14.5f, (q.topo + q.pe) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w0)), x2 = X(c, o.w0);
    cota_horizontal(c, x1, x2, q.topo - st.d(50),
                    [&] { texto_h(c, st, mascara(o.LW, "###.00"), x1, x2, q.topo - 50, q.topo - 5.3f); });
  });
  // The depth: from the roll surface on the picture, from the gap line on the sheet.
  item(c, [&] {
    const float de = st.ou(p27, q.luz);
    cota_vertical(c, q.xl - st.d(60), de, q.topo,
                  [&] { texto_v(c, st, st.numero(o.pl), q.xl - 70, q.xl - 9.5f, (q.topo + de) / 2); });
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
}

}  // namespace

void desenha_chamadas_redo(ContextoCotas& c) { canal(c, EstiloCotas::tela()); }
void desenha_cotas_canal_redo(ContextoCotas& c) { canal(c, EstiloCotas::papel()); }
void desenha_chamadas_perfil_redo(ContextoCotas& c) { perfil(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_redo(ContextoCotas& c) { perfil(c, EstiloCotas::papel()); }
void desenha_chamadas_chapelona_redo(ContextoCotas& c) { chapelona(c, EstiloCotas::tela()); }
void desenha_cotas_chapelona_redo(ContextoCotas& c) { chapelona(c, EstiloCotas::papel()); }

void registra_cotas_redondo(TabelaCotas& t) {
  registra(t, FamiliaCotas::Redondo, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_redo);
}
