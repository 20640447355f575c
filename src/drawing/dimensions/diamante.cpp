#include "drawing/dimensions/diamante.h"

#include "calc/cotas/diamante.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaDiamante;
using cotas::GeometriaDiamante;

namespace {

struct Diamante {
  EntradaDiamante e;
  GeometriaDiamante g;
};

// Reads the pass, computes the geometry and leaves the working values of the pass drawn.
Diamante prepara(ContextoCotas& c) {
  Diamante d{cotas::le_entrada_diamante(c.prj, c.passe, c.contorno), {}};
  d.g = cotas::geometria_diamante(d.e);
  cotas::grava_trabalho_diamante(c.prj, d.e, d.g);
  return d;
}

std::string texto_angulo(const GeometriaDiamante& g) { return mascara(g.phi, "##0.0") + "°"; }

// The width at the roll surface, its text centred on the extension lines' ends on the picture and
// its foot `acima_papel` above the groove bottom, moved down by `desce_papel`, on the sheet.
void largura_na_superficie(ContextoCotas& c, const EstiloCotas& st, const Diamante& d, float acima_papel,
                           float desce_papel) {
  const GeometriaDiamante& g = d.g;
  item(c, [&] {
    const float yd = Y(c, g.yb) - st.d(50), x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, yd, x2, yd);
    seta_esquerda(c, x1, yd);
    seta_direita(c, x2, yd);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto_h_meio(c, st, t, x1, x2, Y(c, g.yb) - 68, Y(c, g.yb) - acima_papel, desce_papel);
  });
}

// The fillet radius, the bottom radius with its arrowhead after the angle, and the angle.
void raios_e_angulo(ContextoCotas& c, const EstiloCotas& st, const Diamante& d) {
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] {
      const std::string t = st.ou<const char*>("R ", "R") + numero_simples(e.rf);
      texto_girado(c, t, 650, xt + s.c70 - st.d(15), yt - s.s70 - st.d(15));
    });
  });
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - st.ou(5.0f, 2.0f),
                 yt + s.s70 + twf(c, n) + st.ou(45.0f, 2.0f));
  });
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - st.d(20) - (twf(c, t) - st.d(12)), Y(c, g.yb) + st.d(10));
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });
}

// ---------------------------------------------------------------------------------------------
// Groove view

void canal(ContextoCotas& c, const EstiloCotas& st) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  auto xe = [&] { return X(c, -v(e.x27)); };
  // Extension lines E1..E8.
  extensoes_canal(c, st, {e.x27, e.y27, g.yb, metade(e.B), g.bs, metade(e.s)});

  // D1 gap: the tail below the lower roll surface, its arrowhead, the gap text as stored, beyond
  // the tail on the picture, from its middle on the sheet.
  item(c, [&] {
    const float xa = xe() - st.d(52), y = Y(c, -v(e.y27));
    linha(c, xa, y, xa, y + st.d(50));
    seta_cima(c, xa, y);
    const std::string t = e.texto_luz;
    texto_girado(c, t, 900, x_texto_v(c, st, t, xa - 10, xe() - 8.8f), st.ou(y + 50, (2 * y + 10) / 2) + twf(c, t));
  });
  // D2 depth.
  item(c, [&] {
    const float xa = xe() - st.d(52), y1 = Y(c, e.y27), y2 = Y(c, g.yb);
    linha(c, xa, y1, xa, y2);
    seta_baixo(c, xa, y1);
    seta_cima(c, xa, y2);
    texto_v(c, st, mascara(g.t, "##0.00"), xa - 10, xe() - 8.8f, (y2 + y1) / 2);
  });
  // D3 total height.
  item(c, [&] {
    const float xb = xe() - st.d(120), y1 = Y(c, -v(g.yb)), y2 = Y(c, g.yb);
    linha(c, xb, y1, xb, y2);
    seta_baixo(c, xb, y1);
    seta_cima(c, xb, y2);
    texto_v(c, st, mascara(g.H, "##0.00"), xb - 10, xe() - 15.6f, (y2 + y1) / 2);
  });
  // D4 theoretical width.
  item(c, [&] {
    const float yc = Y(c, -v(g.yb)) + st.d(80), x1 = X(c, -v(e.B) / 2), x2 = X(c, v(e.B) / 2);
    linha(c, x1, yc, x2, yc);
    seta_esquerda(c, x1, yc);
    seta_direita(c, x2, yc);
    texto_h(c, st, mascara(2 * (v(e.B) / 2), "###.00"), x1, x2, yc, Y(c, -v(g.yb)) + 7.9f);
  });
  // D5 width at the roll surface; D6 fillet radius, D7 bottom radius, D8 angle.
  largura_na_superficie(c, st, d, 5.3f, 0);
  raios_e_angulo(c, st, d);

  // Panel and centre lines, whatever "Imprimir cotas" says.
  fecha_canal(c, st, [&] {
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(g.bs), "###.00"), mascara(g.t, "###.00"),
                          mascara(e.R, "###0.0"), e.texto_luz);
  });
}

// ---------------------------------------------------------------------------------------------
// Profile view: depth, width at the roll surface, the two radii and the angle, then the
// profile's centre line. Without a flank angle only the centre line is drawn.

void perfil(ContextoCotas& c, const EstiloCotas& st) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  auto xe = [&] { return X(c, -v(e.x27)); };
  if (g.angulo_valido()) extensoes_perfil(c, st, {e.x27, e.y27, g.yb, {}, g.bs, metade(e.s)});
  // On the sheet the centre line from 2 mm above the groove bottom to 2 mm below the pass line;
  // without a groove bottom it starts at the roll surface.
  if (!st.na_tela) protege_item([&] {
      const float topo = g.yb ? Y(c, g.yb) - 2 : Y(c, e.y27) - 2;
      EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
    });
  if (g.angulo_valido()) {
    item(c, [&] {
      const float xa = xe() - st.d(52), y1 = Y(c, e.y27), y2 = Y(c, g.yb);
      linha(c, xa, y1, xa, y2);
      seta_baixo(c, xa, y1);
      seta_cima(c, xa, y2);
      const std::string t = mascara(g.t, "##0.00");
      texto_girado(c, t, 900, xe() - st.ou(62.0f, 7.0f) - thf(c, t) / 2,
                   st.na_tela ? y2 + (y1 - y2) / 2 + twf(c, t) : y1 + (y2 - y1) / 2 + twf(c, t) / 2);
    });
    largura_na_superficie(c, st, d, 6.8f, 1.5f);
    raios_e_angulo(c, st, d);
  }
  if (st.na_tela) protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Template view: the plate around the groove's tongue, its centre line and dimensions. Without a
// flank angle the groove has no shape and nothing is drawn.


// A vertical dimension's text from the plate's top `topo` down to `pe`, centred across x_tela or
// x_papel: ending at the middle on the picture, centred on it on the sheet.
void texto_placa(ContextoCotas& c, const EstiloCotas& st, const std::string& t, float x_tela, float x_papel,
                 float topo, float pe) {
  if (st.na_tela) texto_girado(c, t, 900, x_tela - thf(c, t) / 2, (topo + pe) / 2 + twf(c, t));
  else texto_girado(c, t, 900, x_papel - thf(c, t) / 2, topo + (pe - topo) / 2 + twf(c, t) / 2);
}

void chapelona(ContextoCotas& c, const EstiloCotas& st) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  LadosPlaca q{};
  if (!protege_item([&] { q = lados_placa(c, g.Wt, g.yb, g.yL, metade(e.s)); })) return;
  placa_chapelona(c, st, [&] { contorno_placa(c, q, e.x26); });
  if (st.na_tela) eixo_chapelona(c, st, q.topo, q.pe);
  // The sheet draws the extension lines of the tongue a second time after D3.
  extensoes_chapelona(c, st, q, e.y27, g.bs);
  if (!st.na_tela) eixo_chapelona(c, st, q.topo, q.pe);

  // D1 plate height.
  item(c, [&] {
    const float x = q.xl - st.d(110);
    linha(c, x, q.pe, x, q.topo);
    seta_baixo(c, x, q.pe);
    seta_cima(c, x, q.topo);
    texto_placa(c, st, st.numero(v(g.yb) - v(g.yL)), q.xl - 120, q.xl - 13, q.topo, q.pe);
  });
  // D2 plate width.
  item(c, [&] {
    const float y = q.pe + st.d(78);
    linha(c, q.xl, y, q.xr, y);
    seta_esquerda(c, q.xl, y);
    seta_direita(c, q.xr, y);
    texto_h(c, st, mascara(g.Wt, "###.00"), q.xl, q.xr, y, q.pe + 7.6f);
  });
  // D3 depth.
  item(c, [&] {
    const float x = q.xl - st.d(60), y1 = Y(c, e.y27);
    linha(c, x, y1, x, q.topo);
    seta_baixo(c, x, y1);
    seta_cima(c, x, q.topo);
    texto_placa(c, st, mascara(v(g.yb) - v(e.y27), "##0.00"), q.xl - 70, q.xl - 8, q.topo, y1);
  });
  if (!st.na_tela) extensoes_chapelona(c, st, q, e.y27, g.bs, false, false);
  // D4 width at the roll surface; D5 fillet radius, D6 bottom radius, D7 angle.
  largura_na_superficie(c, st, d, 6.8f, 1.5f);
  raios_e_angulo(c, st, d);
}

}  // namespace

void desenha_chamadas_diam(ContextoCotas& c) { canal(c, EstiloCotas::tela()); }
void desenha_cotas_canal_diam(ContextoCotas& c) { canal(c, EstiloCotas::papel()); }
void desenha_chamadas_perfil_diam(ContextoCotas& c) { perfil(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_diam(ContextoCotas& c) { perfil(c, EstiloCotas::papel()); }
void desenha_chamadas_chapelona_diam(ContextoCotas& c) { chapelona(c, EstiloCotas::tela()); }
void desenha_cotas_chapelona_diam(ContextoCotas& c) { chapelona(c, EstiloCotas::papel()); }

void registra_cotas_diamante(TabelaCotas& t) {
  registra(t, FamiliaCotas::Diamante, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_diam);
}
