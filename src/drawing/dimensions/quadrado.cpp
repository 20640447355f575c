/*
 * Draws the dimension lines, labels and radius call-outs of the square groove in its groove,
 * profile and template views. One routine per view serves both outputs: the entry points differ in
 * the EstiloCotas they pass, which sets offsets, text places and, in the profile, drawing order.
 * Each view routine starts with prepara, which reads the inputs, works out the geometry from them
 * and passes the inputs on to be stored in the project, so drawing a view also touches project
 * state. Extension lines come next (after the plate outline in the template), then the dimensions
 * and the call-outs. The registration routine at the end ties each entry point to its view and
 * output.
 */
#include "drawing/dimensions/quadrado.h"

#include "calc/cotas/quadrado.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaQuadrado;
using cotas::GeometriaQuadrado;

namespace {

// The inputs as read (e) and the geometry derived from them (o); the views take labels and
// positions from both, so the two must come from the same pass.
struct Quadrado {
  EntradaQuadrado e;
  GeometriaQuadrado o;
};

// The geometry is computed from r.e alone, before grava_trabalho_quadrado is given the project, so
// what that call stores cannot alter the figures drawn from this result.
Quadrado prepara(ContextoCotas& c) {
  Quadrado r{cotas::le_entrada_quadrado(c.prj, c.passe, c.contorno), {}};
  r.o = cotas::geometria_quadrado(r.e);
  cotas::grava_trabalho_quadrado(c.prj, r.e);
  return r;
}

// The fillet call-out at P, then the bottom-radius call-out at B with the "45°" flank label between
// its text and its arrowhead. `d_conc`: fillet label offset; `dx_fundo`, `dy_fundo`: bottom label
// offsets; (`dx_45`, `dy_45`): the flank label's place from (X(w), Y(H) + TH).
struct Rotulos {
  // Goes before the fillet radius only; the bottom radius has a fixed "R" in chamadas.
  const char* prefixo_conc;
  float d_conc, dx_fundo, dy_fundo, dx_45, dy_45;
};
// Output y grows downwards, so the call-out at P runs up and to the right and the one at B down
// and to the left. Text angles are in tenths of a degree: 650 is 65°.
void chamadas(ContextoCotas& c, const Quadrado& r, const Rotulos& k) {
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(r.o.P).x), yt = Y(c, p(r.o.P).y);
    chamada(c, xt, yt, 1, -1, [&] {
      texto_girado(c, k.prefixo_conc + r.e.texto_raio, 650, xt + s.c70 - k.d_conc, yt - s.s70 - k.d_conc);
    });
  });
  // Declared outside the items because the bottom label sets it and the "45°" label uses it for
  // its height. The bottom label must therefore be drawn first; until then the value is 0 and the
  // flank label would sit one text height too high.
  float altura_rotulo = 0;
  item(c, [&] {
    const float xt = X(c, p(r.o.B).x), yt = Y(c, p(r.o.B).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    // Height and width are measured on the number without its "R", so the offsets in Rotulos have
    // to allow for the prefix.
    const std::string n = mascara(r.e.R, "###0.0");
    altura_rotulo = thf(c, n);
    texto_girado(c, "R" + n, 650, xt - s.c70 - altura_rotulo - k.dx_fundo, yt + s.s70 + twf(c, n) + k.dy_fundo);
  });
  item(c, [&] { texto(c, "45°", X(c, r.o.w) - k.dx_45, Y(c, r.o.H) + altura_rotulo + k.dy_45); });
  item(c, [&] { pontas_chamada(c, X(c, p(r.o.B).x), Y(c, p(r.o.B).y), -1, 1); });
}

constexpr Rotulos kRotulosTela{"R ", 15, 5, 40, 45, 5};
constexpr Rotulos kRotulosPapel{"R", 1.5f, 2, 2, 8.5f, 3.5f};
// The groove view's sheet puts the bottom label 0.5 further left.
constexpr Rotulos kRotulosCanalPapel{"R", 1.5f, 2.5f, 2, 8.5f, 3.5f};

// ---------------------------------------------------------------------------------------------
// Groove view

// The two legs of an arrowhead on the diagonal, from (x ∓ ax, y ± ay) and (x ∓ bx, y ± by) to its
// tip: the upper tip's legs point down and to the left, the lower tip's up and to the right.
struct Pernas {
  float ax, ay, bx, by;
};

void canal(ContextoCotas& c, const EstiloCotas& st) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  // A lambda, so v(e.x27) is evaluated inside each item that needs it and not once ahead of them
  // all. In this view it is the bare edge, without any offset.
  auto xe = [&] { return X(c, -v(e.x27)); };
  extensoes_canal(c, st, {e.x27, e.y27, o.H, o.L, o.w, metade(e.g)});

  // The gap text beyond the leader's end, on the sheet 2 mm further.
  item(c, [&] {
    // The leader starts at the lower face, -y27, and runs down. Text turned by 90° reads upwards
    // from its starting point, so adding the text width puts its far end at the leader's end
    // instead of over the line.
    const float x = xe() - st.d(52), y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + st.d(50));
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    const float fim = y + st.d(50) + twf(c, t);
    texto_girado(c, t, 900, x_texto_v(c, st, t, x - 10, xe() - 8.8f), st.na_tela ? fim : fim + 2);
  });
  // Depth from the face to the groove bottom: with y27 = 2 and H = 20 the label is 18.00, set
  // about the middle of the line.
  item(c, [&] {
    const float x = xe() - st.d(52), y1 = Y(c, e.y27), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      texto_v(c, st, mascara(v(o.H) - v(e.y27), "##0.00"), x - 10, xe() - 8.8f, y1 + (y2 - y1) / 2);
    });
  });
  item(c, [&] {
    const float x = xe() - st.d(120), y1 = Y(c, -v(o.H)), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      texto_v(c, st, mascara(2 * v(o.H), "##0.00"), x - 10, xe() - 15.6f, y2 + (y1 - y2) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.L)), x2 = X(c, o.L), y = Y(c, -v(o.H)) + st.d(80);
    cota_horizontal(c, x1, x2, y,
                    [&] { texto_h(c, st, mascara(2 * v(o.L), "###.00"), x1, x2, y, Y(c, -v(o.H)) + 7.9f); });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, Y(c, o.H) - st.d(50), [&] {
      texto_h_meio(c, st, mascara(2 * v(o.w), "###.00"), x1, x2, Y(c, o.H) - 68, Y(c, o.H) - 5.3f);
    });
  });
  // The side on the diagonal through the centre; its arrowheads follow the call-outs.
  item(c, [&] {
    // The line runs from (-s, -s) to (s, s), but the label shows the input e.a and is not
    // recomputed from s.
    const float x1 = X(c, -v(o.s)), y1 = Y(c, -v(o.s)), x2 = X(c, o.s), y2 = Y(c, o.s);
    linha(c, x1, y1, x2, y2);
    // Three quarters of the way to the upper end, away from the centre: x1 = 100 and x2 = 500 give
    // a middle of 300 and xq = 400. The shift to the left then sets the text beside the line.
    const float xq = (x2 + (x2 + x1) / 2) / 2, yq = (y2 + (y2 + y1) / 2) / 2;
    texto_girado(c, mascara(e.a, "###.00"), 450, xq - st.ou(40.0f, 6.0f), yq);
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosCanalPapel));
  // On the sheet the lower head is the upper one turned by 180°, with its two legs drawn in the
  // opposite order; on screen the order is the same for both.
  const Pernas cima = st.ou(Pernas{18, 15, 8, 25}, Pernas{0.8f, 2.5f, 2.5f, 0.8f});
  const Pernas baixo = st.ou(Pernas{18, 15, 8, 25}, Pernas{2.5f, 0.8f, 0.8f, 2.5f});
  item(c, [&] {
    const float x = X(c, o.s), y = Y(c, o.s);
    linha(c, x - cima.ax, y + cima.ay, x, y);
    linha(c, x - cima.bx, y + cima.by, x, y);
  });
  item(c, [&] {
    const float x = X(c, -v(o.s)), y = Y(c, -v(o.s));
    linha(c, x + baixo.ax, y - baixo.ay, x, y);
    linha(c, x + baixo.bx, y - baixo.by, x, y);
  });

  fecha_canal(c, st, [&] {
    // The side comes from the project's working values, while the other figures come from r.
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(o.w), "###.00"), mascara(v(o.H) - v(e.y27), "###.00"),
                          mascara(e.R, "###0.0"), e.texto_luz, c.prj.passe_em_calculo.lado);
  });
}

// ---------------------------------------------------------------------------------------------
// Profile view: the picture gives the width before the depth, the sheet the depth first.

void perfil(ContextoCotas& c, const EstiloCotas& st) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  // Unlike xe in the groove view, this already includes the 70 offset, so the sheet adds 1.8 to it
  // below while the screen starts again from X(-x27).
  auto xe = [&] { return X(c, -v(e.x27)) - st.d(70); };
  auto yt = [&] { return Y(c, o.H) - st.d(68); };
  extensoes_perfil(c, st, {e.x27, e.y27, o.H, {}, o.w, metade(e.g)});
  if (!st.na_tela) protege_item([&] {
      // The centre line begins 2 above the groove bottom, or 2 above the face when H has no value,
      // and ends 2 below the pass centre: Y(H) = 30 and Y(0) = 80 give 28 to 82.
      const float topo = o.H ? Y(c, o.H) - 2 : Y(c, e.y27) - 2;
      EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
    });
  // Width and depth are held as lambdas so that the two outputs can call them in opposite orders.
  auto largura = [&] {
    item(c, [&] {
      const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
      cota_horizontal(c, x1, x2, st.na_tela ? Y(c, o.H) - 50 : yt() + 1.8f, [&] {
        texto_h_meio(c, st, mascara(2 * v(o.w), "###.00"), x1, x2, Y(c, o.H) - 68, yt(), 1.5f);
      });
    });
  };
  auto profundidade = [&] {
    item(c, [&] {
      const float y1 = Y(c, e.y27), y2 = Y(c, o.H);
      const float x = st.na_tela ? X(c, -v(e.x27)) - 52 : xe() + 1.8f;
      cota_vertical(c, x, y1, y2, [&] {
        const std::string t = mascara(v(o.H) - v(e.y27), "##0.00");
        // With y1 = 80, y2 = 40 and a text width of 10, the screen text starts at 70 and ends at
        // the middle, 60; the sheet text starts at 65 and is centred on it.
        if (st.na_tela) texto_girado(c, t, 900, x - 10 - thf(c, t) / 2, y1 + (y2 - y1) / 2 + twf(c, t));
        else texto_girado(c, t, 900, xe() - thf(c, t) / 2, (y1 + y2) / 2 + twf(c, t) / 2);
      });
    });
  };
  if (st.na_tela) largura();
  profundidade();
  if (!st.na_tela) largura();
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
  if (st.na_tela) protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Template view

void chapelona(ContextoCotas& c, const EstiloCotas& st) {
  const Quadrado r = prepara(c);
  const GeometriaQuadrado& o = r.o;
  LadosPlaca q{};
  float p27 = 0;  // the roll surface
  // Everything below is placed from q and p27, so if they cannot be worked out the view is left
  // undrawn. The working values have been passed to the project by then.
  if (!protege_item([&] {
        q = lados_placa(c, o.W, o.H, o.YP, metade(r.e.g));
        p27 = Y(c, r.e.y27);
      }))
    return;
  placa_chapelona(c, st, [&] { contorno_placa(c, q, r.e.x26); });
  extensoes_chapelona(c, st, q, r.e.y27, o.w);
  eixo_chapelona(c, st, q.topo, q.pe);

  // Plate height, set further out than the groove depth (110 against 60) so that the two lines
  // left of the plate do not coincide.
  item(c, [&] {
    cota_vertical(c, q.xl - st.d(110), q.pe, q.topo, [&] {
      const std::string t = mascara(v(o.H) - v(o.YP), "###.00");
      if (st.na_tela) texto_girado(c, t, 900, q.xl - 120 - thf(c, t) / 2, q.pe + (q.topo - q.pe) / 2 + twf(c, t) / 2);
      else texto_girado(c, t, 900, q.xl - 13 - thf(c, t) / 2, q.topo + (q.pe - q.topo) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    // Halving and doubling gives W back, so the label is the full plate width: 120 gives 60, then
    // 120.
    cota_horizontal(c, q.xl, q.xr, q.pe + st.d(78),
                    [&] { texto_h(c, st, mascara(2 * (v(o.W) / 2), "###.00"), q.xl, q.xr, q.pe + 78, q.pe + 7.6f); });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - st.d(60), p27, q.topo, [&] {
      const std::string t = mascara(v(o.H) - v(r.e.y27), "##0.00");
      if (st.na_tela) texto_girado(c, t, 900, q.xl - 70 - thf(c, t) / 2, p27 + (q.topo - p27) / 2 + twf(c, t));
      else texto_girado(c, t, 900, q.xl - 8 - thf(c, t) / 2, q.topo + (p27 - q.topo) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, q.topo - st.d(50), [&] {
      texto_h_meio(c, st, mascara(2 * v(o.w), "###.00"), x1, x2, q.topo - 68, q.topo - 6.8f, 1.5f);
    });
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
}

}  // namespace

void desenha_chamadas_quad(ContextoCotas& c) { canal(c, EstiloCotas::tela()); }
void desenha_cotas_canal_quad(ContextoCotas& c) { canal(c, EstiloCotas::papel()); }
void desenha_chamadas_perfil_quad(ContextoCotas& c) { perfil(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_quad(ContextoCotas& c) { perfil(c, EstiloCotas::papel()); }
void desenha_chamadas_chapelona_quad(ContextoCotas& c) { chapelona(c, EstiloCotas::tela()); }
void desenha_cotas_chapelona_quad(ContextoCotas& c) { chapelona(c, EstiloCotas::papel()); }

// The output style is fixed inside each entry point and not passed through the table, so a Tela
// row must name a routine that uses EstiloCotas::tela() and a Papel row one that uses papel().
void registra_cotas_quadrado(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::Quadrado;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_quad);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_quad);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_quad);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_quad);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_quad);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_quad);
}
