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

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groove view

void desenha_chamadas_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  auto xe = [&] { return X(c, -v(e.x27)); };
  // Extension lines E1..E8.
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, xe() - 20, Y(c, -v(e.y27)), xe() - 70, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, g.yb), xe() - 138, Y(c, g.yb)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, -v(g.yb)), xe() - 138, Y(c, -v(g.yb))); });
  item(c, [&] { linha(c, X(c, -v(e.B) / 2), Y(c, 0.0) + 20, X(c, -v(e.B) / 2), Y(c, -v(g.yb)) + 98); });
  item(c, [&] { linha(c, X(c, v(e.B) / 2), Y(c, 0.0) + 20, X(c, v(e.B) / 2), Y(c, -v(g.yb)) + 98); });
  item(c, [&] { linha(c, X(c, -v(g.bs)), Y(c, v(e.s) / 2) - 20, X(c, -v(g.bs)), Y(c, g.yb) - 68); });
  item(c, [&] { linha(c, X(c, g.bs), Y(c, v(e.s) / 2) - 20, X(c, g.bs), Y(c, g.yb) - 68); });

  // D1 gap: the tail below the lower roll surface, its arrowhead, the gap text as stored.
  item(c, [&] {
    const float xa = xe() - 52, y = Y(c, -v(e.y27));
    linha(c, xa, y, xa, y + 50);
    seta_cima(c, xa, y);
    const std::string t = e.texto_luz;
    texto_girado(c, t, 900, xa - 10 - thf(c, t) / 2, y + 50 + twf(c, t));
  });
  // D2 depth.
  item(c, [&] {
    const float xa = xe() - 52, y1 = Y(c, e.y27), y2 = Y(c, g.yb);
    linha(c, xa, y1, xa, y2);
    seta_baixo(c, xa, y1);
    seta_cima(c, xa, y2);
    const std::string t = mascara(g.t, "##0.00");
    texto_girado(c, t, 900, xa - 10 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
  });
  // D3 total height.
  item(c, [&] {
    const float xb = xe() - 120, y1 = Y(c, -v(g.yb)), y2 = Y(c, g.yb);
    linha(c, xb, y1, xb, y2);
    seta_baixo(c, xb, y1);
    seta_cima(c, xb, y2);
    const std::string t = mascara(g.H, "##0.00");
    texto_girado(c, t, 900, xb - 10 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
  });
  // D4 theoretical width.
  item(c, [&] {
    const float yc = Y(c, -v(g.yb)) + 80, x1 = X(c, -v(e.B) / 2), x2 = X(c, v(e.B) / 2);
    linha(c, x1, yc, x2, yc);
    seta_esquerda(c, x1, yc);
    seta_direita(c, x2, yc);
    const std::string t = mascara(2 * (v(e.B) / 2), "###.00");
    texto(c, t, 500 - twf(c, t) / 2, yc - thf(c, t));
  });
  // D5 width at the roll surface.
  item(c, [&] {
    const float yd = Y(c, g.yb) - 50, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, yd, x2, yd);
    seta_esquerda(c, x1, yd);
    seta_direita(c, x2, yd);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto(c, t, 500 - twf(c, t) / 2, Y(c, g.yb) - 68 - thf(c, t) / 2);
  });
  const Setas s = setas(c);
  // D6 fillet radius.
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] { texto_girado(c, "R " + numero_simples(e.rf), 650, xt + s.c70 - 15, yt - s.s70 - 15); });
  });
  // D7 bottom radius: leader and text; its arrowhead follows D8.
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 5, yt + s.s70 + twf(c, n) + 45);
  });
  // D8 angle.
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - 20 - (twf(c, t) - 12), Y(c, g.yb) + 10);
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });

  // Panel and centre lines, whatever "Imprimir cotas" says.
  protege_item([&] {
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(g.bs), "###.00"), mascara(g.t, "###.00"),
                          mascara(e.R, "###0.0"), e.texto_luz);
  });
  protege_item([&] { EixosHV(c.superficie, c.geometria); });
}

void desenha_cotas_canal_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 2, Y(c, e.y27), xe() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, xe() - 2, Y(c, -v(e.y27)), xe() - 7, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, g.yb), xe() - 13.8f, Y(c, g.yb)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, -v(g.yb)), xe() - 13.8f, Y(c, -v(g.yb))); });
  item(c, [&] { linha(c, X(c, -v(e.B) / 2), Y(c, 0.0) + 2, X(c, -v(e.B) / 2), Y(c, -v(g.yb)) + 9.8f); });
  item(c, [&] { linha(c, X(c, v(e.B) / 2), Y(c, 0.0) + 2, X(c, v(e.B) / 2), Y(c, -v(g.yb)) + 9.8f); });
  item(c, [&] { linha(c, X(c, -v(g.bs)), Y(c, v(e.s) / 2) - 2, X(c, -v(g.bs)), Y(c, g.yb) - 6.8f); });
  item(c, [&] { linha(c, X(c, g.bs), Y(c, v(e.s) / 2) - 2, X(c, g.bs), Y(c, g.yb) - 6.8f); });

  // D1 gap.
  item(c, [&] {
    const float xa = xe() - 5.2f, y = Y(c, -v(e.y27));
    linha(c, xa, y, xa, y + 5);
    seta_cima(c, xa, y);
    const std::string t = e.texto_luz;
    texto_girado(c, t, 900, xe() - 8.8f, (2 * y + 10) / 2 + twf(c, t));
  });
  // D2 depth.
  item(c, [&] {
    const float xa = xe() - 5.2f, y1 = Y(c, e.y27), y2 = Y(c, g.yb);
    linha(c, xa, y1, xa, y2);
    seta_baixo(c, xa, y1);
    seta_cima(c, xa, y2);
    const std::string t = mascara(g.t, "##0.00");
    texto_girado(c, t, 900, xe() - 8.8f, (y2 + y1) / 2 + twf(c, t) / 2);
  });
  // D3 total height.
  item(c, [&] {
    const float xb = xe() - 12, y1 = Y(c, -v(g.yb)), y2 = Y(c, g.yb);
    linha(c, xb, y1, xb, y2);
    seta_baixo(c, xb, y1);
    seta_cima(c, xb, y2);
    const std::string t = mascara(g.H, "##0.00");
    texto_girado(c, t, 900, xe() - 15.6f, (y2 + y1) / 2 + twf(c, t) / 2);
  });
  // D4 theoretical width.
  item(c, [&] {
    const float yc = Y(c, -v(g.yb)) + 8, x1 = X(c, -v(e.B) / 2), x2 = X(c, v(e.B) / 2);
    linha(c, x1, yc, x2, yc);
    seta_esquerda(c, x1, yc);
    seta_direita(c, x2, yc);
    const std::string t = mascara(2 * (v(e.B) / 2), "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, -v(g.yb)) + 7.9f - thf(c, t));
  });
  // D5 width at the roll surface.
  item(c, [&] {
    const float yd = Y(c, g.yb) - 5, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, yd, x2, yd);
    seta_esquerda(c, x1, yd);
    seta_direita(c, x2, yd);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, g.yb) - 5.3f - thf(c, t));
  });
  const Setas s = setas(c);
  // D6 fillet radius.
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] { texto_girado(c, "R" + numero_simples(e.rf), 650, xt + s.c70 - 1.5f, yt - s.s70 - 1.5f); });
  });
  // D7 bottom radius.
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 2, yt + s.s70 + twf(c, n) + 2);
  });
  // D8 angle.
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - 2 - (twf(c, t) - 1.2f), Y(c, g.yb) + 1);
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });

  protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Profile view: depth, width at the roll surface, the two radii and the angle, then the
// profile's centre line. Without a flank angle only the centre line is drawn.

void desenha_chamadas_perfil_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (g.angulo_valido()) {
    auto xe = [&] { return X(c, -v(e.x27)); };
    item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
    item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, g.yb), xe() - 70, Y(c, g.yb)); });
    item(c, [&] { linha(c, X(c, -v(g.bs)), Y(c, v(e.s) / 2) - 20, X(c, -v(g.bs)), Y(c, g.yb) - 68); });
    item(c, [&] { linha(c, X(c, g.bs), Y(c, v(e.s) / 2) - 20, X(c, g.bs), Y(c, g.yb) - 68); });
    item(c, [&] {
      const float xa = xe() - 52, y1 = Y(c, e.y27), y2 = Y(c, g.yb);
      linha(c, xa, y1, xa, y2);
      seta_baixo(c, xa, y1);
      seta_cima(c, xa, y2);
      const std::string t = mascara(g.t, "##0.00");
      texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, y2 + (y1 - y2) / 2 + twf(c, t));
    });
    item(c, [&] {
      const float yd = Y(c, g.yb) - 50, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
      linha(c, x1, yd, x2, yd);
      seta_esquerda(c, x1, yd);
      seta_direita(c, x2, yd);
      const std::string t = mascara(2 * v(g.bs), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, Y(c, g.yb) - 68 - thf(c, t) / 2);
    });
    const Setas s = setas(c);
    item(c, [&] {
      const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
      chamada(c, xt, yt, 1, -1,
              [&] { texto_girado(c, "R " + numero_simples(e.rf), 650, xt + s.c70 - 15, yt - s.s70 - 15); });
    });
    item(c, [&] {
      const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
      linha(c, xt - s.c70, yt + s.s70, xt, yt);
      const std::string n = mascara(e.R, "###0.0");
      texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 5, yt + s.s70 + twf(c, n) + 45);
    });
    item(c, [&] {
      const std::string t = texto_angulo(g);
      texto(c, t, X(c, -v(g.bs0)) - 20 - (twf(c, t) - 12), Y(c, g.yb) + 10);
    });
    item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });
  }
  protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

void desenha_cotas_perfil_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  auto xe = [&] { return X(c, -v(e.x27)); };
  if (g.angulo_valido()) {
    item(c, [&] { linha(c, xe() - 2, Y(c, e.y27), xe() - 7, Y(c, e.y27)); });
    item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, g.yb), xe() - 7, Y(c, g.yb)); });
    item(c, [&] { linha(c, X(c, -v(g.bs)), Y(c, v(e.s) / 2) - 2, X(c, -v(g.bs)), Y(c, g.yb) - 6.8f); });
    item(c, [&] { linha(c, X(c, g.bs), Y(c, v(e.s) / 2) - 2, X(c, g.bs), Y(c, g.yb) - 6.8f); });
  }
  // The centre line from 2 mm above the groove bottom to 2 mm below the pass line; without a
  // groove bottom it starts at the roll surface.
  protege_item([&] {
    const float topo = g.yb ? Y(c, g.yb) - 2 : Y(c, e.y27) - 2;
    EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
  });
  if (!g.angulo_valido()) return;
  item(c, [&] {
    const float xa = xe() - 5.2f, y1 = Y(c, e.y27), y2 = Y(c, g.yb);
    linha(c, xa, y1, xa, y2);
    seta_baixo(c, xa, y1);
    seta_cima(c, xa, y2);
    const std::string t = mascara(g.t, "##0.00");
    texto_girado(c, t, 900, xe() - 7 - thf(c, t) / 2, y1 + (y2 - y1) / 2 + twf(c, t) / 2);
  });
  item(c, [&] {
    const float yd = Y(c, g.yb) - 5, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, yd, x2, yd);
    seta_esquerda(c, x1, yd);
    seta_direita(c, x2, yd);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, g.yb) - 6.8f - thf(c, t) + 1.5f);
  });
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] { texto_girado(c, "R" + numero_simples(e.rf), 650, xt + s.c70 - 1.5f, yt - s.s70 - 1.5f); });
  });
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 2, yt + s.s70 + twf(c, n) + 2);
  });
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - 2 - (twf(c, t) - 1.2f), Y(c, g.yb) + 1);
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });
}

// ---------------------------------------------------------------------------------------------
// Template view: the plate around the groove's tongue, its centre line and dimensions. Without a
// flank angle the groove has no shape and nothing is drawn.

namespace {

struct Placa {
  float XL, XR, YU, YL, YT;
};
Placa placa(ContextoCotas& c, const EntradaDiamante& e, const GeometriaDiamante& g) {
  return {X(c, -v(g.Wt) / 2), X(c, v(g.Wt) / 2), Y(c, v(e.s) / 2), Y(c, g.yL), Y(c, g.yb)};
}
// P1..P5: the plate's edges, drawn whatever the dimension switch says.
void contorno_placa(ContextoCotas& c, const EntradaDiamante& e, const Placa& q, std::optional<platform::VbColor> cor) {
  const float x26 = static_cast<float>(v(e.x26));
  linha_sempre(c, c.x(-x26), q.YU, q.XL, q.YU, cor);
  linha_sempre(c, q.XL, q.YL, q.XL, q.YU, cor);
  linha_sempre(c, q.XL, q.YL, q.XR, q.YL, cor);
  linha_sempre(c, q.XR, q.YU, q.XR, q.YL, cor);
  linha_sempre(c, q.XR, q.YU, c.x(x26), q.YU, cor);
}

}  // namespace

void desenha_chamadas_chapelona_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  Placa q{};
  if (!protege_item([&] { q = placa(c, e, g); })) return;
  cor(c, kAzul);
  protege_item([&] { contorno_placa(c, e, q, std::nullopt); });
  cor(c, platform::kBlack);
  protege_item([&] { EixosVEspecial(c.superficie, q.YT - 20, q.YL + 20); });

  item(c, [&] { linha(c, q.XL - 20, Y(c, e.y27), q.XL - 78, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, q.YT, q.XL - 128, q.YT); });
  item(c, [&] { linha(c, X(c, -v(g.bs)), q.YU - 20, X(c, -v(g.bs)), q.YT - 68); });
  item(c, [&] { linha(c, X(c, g.bs), q.YU - 20, X(c, g.bs), q.YT - 68); });
  item(c, [&] { linha(c, q.XL - 20, q.YL, q.XL - 128, q.YL); });
  item(c, [&] { linha(c, q.XL, q.YL + 20, q.XL, q.YL + 98); });
  item(c, [&] { linha(c, q.XR, q.YL + 20, q.XR, q.YL + 98); });

  // D1 plate height.
  item(c, [&] {
    const float x = q.XL - 110;
    linha(c, x, q.YL, x, q.YT);
    seta_baixo(c, x, q.YL);
    seta_cima(c, x, q.YT);
    const std::string t = numero_simples(v(g.yb) - v(g.yL));
    texto_girado(c, t, 900, q.XL - 120 - thf(c, t) / 2, (q.YT + q.YL) / 2 + twf(c, t));
  });
  // D2 plate width.
  item(c, [&] {
    const float y = q.YL + 78;
    linha(c, q.XL, y, q.XR, y);
    seta_esquerda(c, q.XL, y);
    seta_direita(c, q.XR, y);
    const std::string t = mascara(g.Wt, "###.00");
    texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
  });
  // D3 depth.
  item(c, [&] {
    const float x = q.XL - 60, y1 = Y(c, e.y27);
    linha(c, x, y1, x, q.YT);
    seta_baixo(c, x, y1);
    seta_cima(c, x, q.YT);
    const std::string t = mascara(v(g.yb) - v(e.y27), "##0.00");
    texto_girado(c, t, 900, q.XL - 70 - thf(c, t) / 2, (q.YT + y1) / 2 + twf(c, t));
  });
  // D4 width at the roll surface.
  item(c, [&] {
    const float y = q.YT - 50, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto(c, t, 500 - twf(c, t) / 2, q.YT - 68 - thf(c, t) / 2);
  });
  const Setas s = setas(c);
  // D5 fillet radius.
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] { texto_girado(c, "R " + numero_simples(e.rf), 650, xt + s.c70 - 15, yt - s.s70 - 15); });
  });
  // D6 bottom radius; its arrowhead after D7.
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 5, yt + s.s70 + twf(c, n) + 45);
  });
  // D7 angle.
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - 20 - (twf(c, t) - 12), q.YT + 10);
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });
}

void desenha_cotas_chapelona_diam(ContextoCotas& c) {
  const Diamante d = prepara(c);
  const EntradaDiamante& e = d.e;
  const GeometriaDiamante& g = d.g;
  if (!g.angulo_valido()) return;
  Placa q{};
  if (!protege_item([&] { q = placa(c, e, g); })) return;
  protege_item([&] { contorno_placa(c, e, q, std::nullopt); });
  c.superficie.set_draw_width(1);

  auto extensoes = [&](bool todas) {
    if (todas) item(c, [&] { linha(c, q.XL - 2, Y(c, e.y27), q.XL - 7.8f, Y(c, e.y27)); });
    item(c, [&] { linha(c, X(c, 0.0) - 2, q.YT, q.XL - 12.8f, q.YT); });
    item(c, [&] { linha(c, X(c, -v(g.bs)), q.YU - 2, X(c, -v(g.bs)), q.YT - 6.8f); });
    item(c, [&] { linha(c, X(c, g.bs), q.YU - 2, X(c, g.bs), q.YT - 6.8f); });
    if (!todas) return;
    item(c, [&] { linha(c, q.XL - 2, q.YL, q.XL - 12.8f, q.YL); });
    item(c, [&] { linha(c, q.XL, q.YL + 2, q.XL, q.YL + 9.8f); });
    item(c, [&] { linha(c, q.XR, q.YL + 2, q.XR, q.YL + 9.8f); });
  };
  extensoes(true);
  protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, q.YT - 2, q.YL + 2); });

  // D1 plate height.
  item(c, [&] {
    const float x = q.XL - 11;
    linha(c, x, q.YL, x, q.YT);
    seta_baixo(c, x, q.YL);
    seta_cima(c, x, q.YT);
    const std::string t = mascara(v(g.yb) - v(g.yL), "###.00");
    texto_girado(c, t, 900, q.XL - 13 - thf(c, t) / 2, q.YT + (q.YL - q.YT) / 2 + twf(c, t) / 2);
  });
  // D2 plate width.
  item(c, [&] {
    const float y = q.YL + 7.8f;
    linha(c, q.XL, y, q.XR, y);
    seta_esquerda(c, q.XL, y);
    seta_direita(c, q.XR, y);
    const std::string t = mascara(2 * (v(g.Wt) / 2), "###.00");
    texto(c, t, (q.XL + q.XR) / 2 - twf(c, t) / 2, q.YL + 7.6f - thf(c, t));
  });
  // D3 depth.
  item(c, [&] {
    const float x = q.XL - 6, y1 = Y(c, e.y27);
    linha(c, x, y1, x, q.YT);
    seta_baixo(c, x, y1);
    seta_cima(c, x, q.YT);
    const std::string t = mascara(v(g.yb) - v(e.y27), "##0.00");
    texto_girado(c, t, 900, q.XL - 8 - thf(c, t) / 2, q.YT + (y1 - q.YT) / 2 + twf(c, t) / 2);
  });
  extensoes(false);
  // D4 width at the roll surface.
  item(c, [&] {
    const float y = q.YT - 5, x1 = X(c, -v(g.bs)), x2 = X(c, g.bs);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(2 * v(g.bs), "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, q.YT - 6.8f - thf(c, t) + 1.5f);
  });
  const Setas s = setas(c);
  // D5 fillet radius.
  item(c, [&] {
    const float xt = X(c, p(g.Pf).x), yt = Y(c, p(g.Pf).y);
    chamada(c, xt, yt, 1, -1, [&] { texto_girado(c, "R" + numero_simples(e.rf), 650, xt + s.c70 - 1.5f, yt - s.s70 - 1.5f); });
  });
  // D6 bottom radius; its arrowhead after D7.
  item(c, [&] {
    const float xt = X(c, p(g.Pb).x), yt = Y(c, p(g.Pb).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(e.R, "###0.0");
    texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - 2, yt + s.s70 + twf(c, n) + 2);
  });
  // D7 angle.
  item(c, [&] {
    const std::string t = texto_angulo(g);
    texto(c, t, X(c, -v(g.bs0)) - 2 - (twf(c, t) - 1.2f), q.YT + 1);
  });
  item(c, [&] { pontas_chamada(c, X(c, p(g.Pb).x), Y(c, p(g.Pb).y), -1, 1); });
}

void registra_cotas_diamante(TabelaCotas& t) {
  registra(t, FamiliaCotas::Diamante, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_diam);
  registra(t, FamiliaCotas::Diamante, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_diam);
}
