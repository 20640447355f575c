/*
 * Draws the dimension lines of a round groove with a side angle, in the groove, profile and
 * template views for screen and paper. Every view starts with `prepara`, takes its coordinates
 * from the resulting geometry, draws extension lines, then dimensions, then the two call-outs and
 * the angle. The `EstiloCotas` argument decides between picture and sheet, including, in the
 * groove view, which variant of the half widths and of the radius point is used. The dispatch
 * reaches this code through the six wrappers registered at the end.
 */
#include "drawing/dimensions/redondo_angulo.h"

#include "calc/cotas/redondo_angulo.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaRedondo;
using cotas::GeometriaRedondoAngulo;

namespace {

struct RedondoAngulo {
  EntradaRedondo e;
  GeometriaRedondoAngulo o;
};

// Input and storage go through the same functions as for the round groove without an angle; only
// the geometry step differs. Just `e` is passed to the storing call, so nothing from the angle
// geometry is written here.
RedondoAngulo prepara(ContextoCotas& c) {
  RedondoAngulo r{cotas::le_entrada_redondo(c.prj, c.passe, c.contorno), {}};
  r.o = cotas::geometria_redondo_angulo(r.e);
  cotas::grava_trabalho_redondo(c.prj, r.e);
  return r;
}

// Bottom-radius call-out at `P` (from the lower left, "R" + the radius through `mascara_raio`) and
// fillet call-out at Q (from the upper right, `prefixo` + the column's text).
struct Rotulos {
  // The radius mask is part of the label set because it changes with view and output: 12.34 shows
  // as 12.34 in the groove picture and as 12.3 on its sheet.
  const char* mascara_raio;
  float dx_raio, dy_raio;
  const char* prefixo_conc;
  float d_conc;
};
// Point and radius are parameters and not read from `r`, because the groove view passes `P_tela`
// on the picture and `P` on the sheet. The fillet point Q has one form for both.
void chamadas(ContextoCotas& c, const RedondoAngulo& r, const cotas::PontoOpcional& P, const cotas::Valor& raio,
              const Rotulos& k) {
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(P).x), yt = Y(c, p(P).y);
    chamada(c, xt, yt, -1, 1, [&] {
      const std::string n = mascara(raio, k.mascara_raio);
      texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - k.dx_raio, yt + s.s70 + twf(c, n) + k.dy_raio);
    });
  });
  item(c, [&] {
    const float xt = X(c, p(r.o.Q).x), yt = Y(c, p(r.o.Q).y);
    chamada(c, xt, yt, 1, -1, [&] {
      texto_girado(c, k.prefixo_conc + r.e.texto_raio, 650, xt + s.c70 - k.d_conc, yt - s.s70 - k.d_conc);
    });
  });
}

// ---------------------------------------------------------------------------------------------
// Groove view. The picture works with D/2 rounded to two decimals for the widths and the bottom tip.

void canal(ContextoCotas& c, const EstiloCotas& st) {
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  // The lines, their texts and the angle text of this view must use `wc` and `w` and not the
  // members of `o`, or the arrows and numbers on the picture would come from different widths.
  const cotas::Valor& wc = st.na_tela ? o.wc_tela : o.wc;
  const cotas::Valor& w = st.na_tela ? o.w_tela : o.w;
  auto xe = [&] { return X(c, -v(e.x27)); };
  extensoes_canal(c, st, {e.x27, e.y27, o.h, wc, w, metade(e.g)});

  item(c, [&] {
    const float y1 = Y(c, -v(o.h)), y2 = Y(c, o.h);
    cota_vertical(c, xe() - st.d(120), y1, y2,
                  [&] { texto_v(c, st, st.numero(2 * v(o.h)), xe() - 130, xe() - 15.6f, (y2 + y1) / 2); });
  });
  item(c, [&] {
    const float x1 = X(c, -v(wc)), x2 = X(c, wc), y = Y(c, -v(o.h)) + st.d(80);
    cota_horizontal(c, x1, x2, y, [&] {
      texto_h(c, st, mascara(2 * v(wc), "###.00"), x1, x2, y, Y(c, -v(o.h)) + 9.8f - 1.9f);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(w)), x2 = X(c, w), y = Y(c, o.h) - st.d(50);
    cota_horizontal(c, x1, x2, y,
                    [&] { texto_h(c, st, mascara(2 * v(w), "###.00"), x1, x2, y, Y(c, o.h) - 6.8f, 1.5f); });
  });
  // The gap text: beyond the leader's end on the picture, from its middle on the sheet.
  item(c, [&] {
    const float x = xe() - st.d(52), y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + st.d(50));
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    // For y = 100 the picture places the text from 150 and the sheet from 105, as (100 + 100 + 10)
    // / 2 is 105; the text's width is then added in both cases.
    texto_girado(c, t, 900, x_texto_v(c, st, t, xe() - 62, xe() - 8.8f), st.ou(y + 50, (y + y + 10) / 2) + twf(c, t));
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xe() - st.d(52), y1, y2,
                  [&] { texto_v(c, st, st.numero(o.profundidade), xe() - 62, xe() - 8.8f, (y2 + y1) / 2); });
  });
  chamadas(c, r, st.ou(o.P_tela, o.P), o.R,
           st.ou(Rotulos{"###0.00", 10, 45, "R ", 15}, Rotulos{"###0.0", 2, 2.5f, "R", 1.5f}));
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, w) + st.ou(5.0f, 1.5f), Y(c, o.y_texto_angulo)); });

  fecha_canal(c, st, [&] {
    // The panel takes `w_tela` directly, so its width agrees with the number on the picture
    // whichever output `w` was chosen for.
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(o.w_tela), "###.00"), mascara(o.profundidade, "###.00"),
                          mascara(o.R, "###0.0"), e.texto_luz);
  });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void perfil(ContextoCotas& c, const EstiloCotas& st) {
  // Both outputs work with the plain `w` and `P` here; the `_tela` variants are used by the groove
  // view only.
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  extensoes_perfil(c, st, {e.x27, e.y27, o.h, {}, o.w, metade(e.g)});
  if (!st.na_tela) protege_item([&] {
      // When `o.h` tests false, the axis starts above the roll surface y27 instead of above the
      // groove bottom.
      const float topo = o.h ? Y(c, o.h) - 2 : Y(c, e.y27) - 2;
      EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
    });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w), y = Y(c, o.h) - st.d(50);
    cota_horizontal(c, x1, x2, y,
                    [&] { texto_h(c, st, mascara(2 * v(o.w), "###.00"), x1, x2, y, Y(c, o.h) - 6.8f, 1.5f); });
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xe() - st.d(52), y1, y2,
                  [&] { texto_v(c, st, st.numero(o.profundidade), xe() - 62, xe() - 9, (y2 + y1) / 2); });
  });
  chamadas(c, r, o.P, o.R, st.ou(Rotulos{"###0.0", 10, 45, "R ", 15}, Rotulos{"###0.0", 2, 2.5f, "R", 1.5f}));
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w) + st.ou(5.0f, 1.5f), Y(c, o.y_texto_angulo)); });
  if (st.na_tela) protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Template view

void chapelona(ContextoCotas& c, const EstiloCotas& st) {
  const RedondoAngulo r = prepara(c);
  const GeometriaRedondoAngulo& o = r.o;
  LadosPlaca q{};
  float p27 = 0;  // the roll surface
  // A failed conversion ends the function before anything is drawn, so no dimension is placed from
  // the zero-initialised `q` and `p27`.
  if (!protege_item([&] {
        q = lados_placa(c, o.W, o.h, o.yb, metade(r.e.g));
        p27 = Y(c, r.e.y27);
      }))
    return;
  placa_chapelona(c, st, [&] { contorno_placa(c, q, r.e.x26); });
  eixo_chapelona(c, st, q.topo, q.pe);
  extensoes_chapelona(c, st, q, r.e.y27, o.w);

  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pe + st.d(78),
                    [&] { texto_h(c, st, mascara(o.W, "###.00"), q.xl, q.xr, q.pe + 78, q.pe + 7.6f); });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - st.d(110), q.pe, q.topo, [&] {
      texto_v(c, st, st.numero(v(o.h) - v(o.yb)), q.xl - 120, q.xl - 14.5f, (q.topo + q.pe) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, q.topo - st.d(50),
                    [&] { texto_h(c, st, mascara(2 * v(o.w), "###.00"), x1, x2, q.topo - 50, q.topo - 6.8f, 1.5f); });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - st.d(60), p27, q.topo, [&] {
      // The depth is h minus the roll surface y27 on both outputs, matching the ends of the line:
      // h = 18 and y27 = 2 give 16.
      texto_v(c, st, st.numero(v(o.h) - v(r.e.y27)), q.xl - 70, q.xl - 9.5f, (q.topo + p27) / 2);
    });
  });
  chamadas(c, r, o.P, o.R, st.ou(Rotulos{"###0.00", 10, 45, "R ", 15}, Rotulos{"###0.00", 2, 2.5f, "R", 1.5f}));
  // The angle: its foot on the groove bottom on the picture, its top there on the sheet.
  item(c, [&] {
    // The text is built first because the picture has to lift it by its own height.
    const std::string t = texto_angulo(c, v(o.a));
    texto(c, t, X(c, o.w) + 5, st.na_tela ? q.topo - thf(c, t) : q.topo);
  });
}

}  // namespace

void desenha_chamadas_redo_angulo(ContextoCotas& c) { canal(c, EstiloCotas::tela()); }
void desenha_cotas_canal_redo_angulo(ContextoCotas& c) { canal(c, EstiloCotas::papel()); }
void desenha_chamadas_perfil_redo_angulo(ContextoCotas& c) { perfil(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_redo_angulo(ContextoCotas& c) { perfil(c, EstiloCotas::papel()); }
void desenha_chamadas_chapelona_redo_angulo(ContextoCotas& c) { chapelona(c, EstiloCotas::tela()); }
void desenha_cotas_chapelona_redo_angulo(ContextoCotas& c) { chapelona(c, EstiloCotas::papel()); }

// Only the slots of this family are written, one per view and output; a wrapper paired with the
// wrong `SaidaCotas` would draw with the other output's offsets.
void registra_cotas_redondo_angulo(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::RedondoAngulo;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_redo_angulo);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_redo_angulo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_redo_angulo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_redo_angulo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_redo_angulo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_redo_angulo);
}
