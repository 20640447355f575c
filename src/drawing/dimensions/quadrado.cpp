#include "drawing/dimensions/quadrado.h"

#include "calc/cotas/quadrado.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaQuadrado;
using cotas::GeometriaQuadrado;

namespace {

struct Quadrado {
  EntradaQuadrado e;
  GeometriaQuadrado o;
};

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
  const char* prefixo_conc;
  float d_conc, dx_fundo, dy_fundo, dx_45, dy_45;
};
void chamadas(ContextoCotas& c, const Quadrado& r, const Rotulos& k) {
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(r.o.P).x), yt = Y(c, p(r.o.P).y);
    chamada(c, xt, yt, 1, -1, [&] {
      texto_girado(c, k.prefixo_conc + r.e.texto_raio, 650, xt + s.c70 - k.d_conc, yt - s.s70 - k.d_conc);
    });
  });
  float altura_rotulo = 0;
  item(c, [&] {
    const float xt = X(c, p(r.o.B).x), yt = Y(c, p(r.o.B).y);
    linha(c, xt - s.c70, yt + s.s70, xt, yt);
    const std::string n = mascara(r.e.R, "###0.0");
    altura_rotulo = thf(c, n);
    texto_girado(c, "R" + n, 650, xt - s.c70 - altura_rotulo - k.dx_fundo, yt + s.s70 + twf(c, n) + k.dy_fundo);
  });
  item(c, [&] { texto(c, "45°", X(c, r.o.w) - k.dx_45, Y(c, r.o.H) + altura_rotulo + k.dy_45); });
  item(c, [&] { pontas_chamada(c, X(c, p(r.o.B).x), Y(c, p(r.o.B).y), -1, 1); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groove view

void desenha_chamadas_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, xe() - 20, Y(c, -v(e.y27)), xe() - 70, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.H), xe() - 138, Y(c, o.H)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, -v(o.H)), xe() - 138, Y(c, -v(o.H))); });
  item(c, [&] { linha(c, X(c, -v(o.L)), Y(c, 0.0) + 20, X(c, -v(o.L)), Y(c, -v(o.H)) + 98); });
  item(c, [&] { linha(c, X(c, o.L), Y(c, 0.0) + 20, X(c, o.L), Y(c, -v(o.H)) + 98); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w)), Y(c, o.H) - 68); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 20, X(c, o.w), Y(c, o.H) - 68); });

  item(c, [&] {
    const float x = xe() - 52, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 50);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, x - 10 - thf(c, t) / 2, y + 50 + twf(c, t));
  });
  item(c, [&] {
    const float x = xe() - 52, y1 = Y(c, e.y27), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      const std::string t = mascara(v(o.H) - v(e.y27), "##0.00");
      texto_girado(c, t, 900, x - 10 - thf(c, t) / 2, y1 + (y2 - y1) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    const float x = xe() - 120, y1 = Y(c, -v(o.H)), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      const std::string t = mascara(2 * v(o.H), "##0.00");
      texto_girado(c, t, 900, x - 10 - thf(c, t) / 2, y2 + (y1 - y2) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    const float y = Y(c, -v(o.H)) + 80;
    cota_horizontal(c, X(c, -v(o.L)), X(c, o.L), y, [&] {
      const std::string t = mascara(2 * v(o.L), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    cota_horizontal(c, X(c, -v(o.w)), X(c, o.w), Y(c, o.H) - 50, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, Y(c, o.H) - 68 - thf(c, t) / 2);
    });
  });
  // The side on the diagonal through the centre; its arrowheads follow the call-outs.
  item(c, [&] {
    const float x1 = X(c, -v(o.s)), y1 = Y(c, -v(o.s)), x2 = X(c, o.s), y2 = Y(c, o.s);
    linha(c, x1, y1, x2, y2);
    const float xq = (x2 + (x2 + x1) / 2) / 2, yq = (y2 + (y2 + y1) / 2) / 2;
    texto_girado(c, mascara(e.a, "###.00"), 450, xq - 40, yq);
  });
  chamadas(c, r, {"R ", 15, 5, 40, 45, 5});
  item(c, [&] {
    const float x = X(c, o.s), y = Y(c, o.s);
    linha(c, x - 18, y + 15, x, y);
    linha(c, x - 8, y + 25, x, y);
  });
  item(c, [&] {
    const float x = X(c, -v(o.s)), y = Y(c, -v(o.s));
    linha(c, x + 18, y - 15, x, y);
    linha(c, x + 8, y - 25, x, y);
  });

  protege_item([&] {
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(o.w), "###.00"), mascara(v(o.H) - v(e.y27), "###.00"),
                          mascara(e.R, "###0.0"), e.texto_luz, c.prj.passe_em_calculo.lado);
  });
  protege_item([&] { EixosHV(c.superficie, c.geometria); });
}

void desenha_cotas_canal_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 2, Y(c, e.y27), xe() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, xe() - 2, Y(c, -v(e.y27)), xe() - 7, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.H), xe() - 13.8f, Y(c, o.H)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, -v(o.H)), xe() - 13.8f, Y(c, -v(o.H))); });
  item(c, [&] { linha(c, X(c, -v(o.L)), Y(c, 0.0) + 2, X(c, -v(o.L)), Y(c, -v(o.H)) + 9.8f); });
  item(c, [&] { linha(c, X(c, o.L), Y(c, 0.0) + 2, X(c, o.L), Y(c, -v(o.H)) + 9.8f); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w)), Y(c, o.H) - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 2, X(c, o.w), Y(c, o.H) - 6.8f); });

  item(c, [&] {
    const float x = xe() - 5.2f, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 5);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, xe() - 8.8f, y + 5 + twf(c, t) + 2);
  });
  item(c, [&] {
    const float x = xe() - 5.2f, y1 = Y(c, e.y27), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      const std::string t = mascara(v(o.H) - v(e.y27), "##0.00");
      texto_girado(c, t, 900, xe() - 8.8f, y1 + (y2 - y1) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x = xe() - 12, y1 = Y(c, -v(o.H)), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      const std::string t = mascara(2 * v(o.H), "##0.00");
      texto_girado(c, t, 900, xe() - 15.6f, y2 + (y1 - y2) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.L)), x2 = X(c, o.L);
    cota_horizontal(c, x1, x2, Y(c, -v(o.H)) + 8, [&] {
      const std::string t = mascara(2 * v(o.L), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, -v(o.H)) + 7.9f - thf(c, t));
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, Y(c, o.H) - 5, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.H) - 5.3f - thf(c, t));
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.s)), y1 = Y(c, -v(o.s)), x2 = X(c, o.s), y2 = Y(c, o.s);
    linha(c, x1, y1, x2, y2);
    const float xq = (x2 + (x2 + x1) / 2) / 2, yq = (y2 + (y2 + y1) / 2) / 2;
    texto_girado(c, mascara(e.a, "###.00"), 450, xq - 6, yq);
  });
  chamadas(c, r, {"R", 1.5f, 2.5f, 2, 8.5f, 3.5f});
  item(c, [&] {
    const float x = X(c, o.s), y = Y(c, o.s);
    linha(c, x - 0.8f, y + 2.5f, x, y);
    linha(c, x - 2.5f, y + 0.8f, x, y);
  });
  item(c, [&] {
    const float x = X(c, -v(o.s)), y = Y(c, -v(o.s));
    linha(c, x + 2.5f, y - 0.8f, x, y);
    linha(c, x + 0.8f, y - 2.5f, x, y);
  });
  protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void desenha_chamadas_perfil_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.H), xe() - 70, Y(c, o.H)); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w)), Y(c, o.H) - 68); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 20, X(c, o.w), Y(c, o.H) - 68); });
  item(c, [&] {
    cota_horizontal(c, X(c, -v(o.w)), X(c, o.w), Y(c, o.H) - 50, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, Y(c, o.H) - 68 - thf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x = xe() - 52, y1 = Y(c, e.y27), y2 = Y(c, o.H);
    cota_vertical(c, x, y1, y2, [&] {
      const std::string t = mascara(v(o.H) - v(e.y27), "##0.00");
      texto_girado(c, t, 900, x - 10 - thf(c, t) / 2, y1 + (y2 - y1) / 2 + twf(c, t));
    });
  });
  chamadas(c, r, {"R ", 15, 5, 40, 45, 5});
  protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

void desenha_cotas_perfil_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const EntradaQuadrado& e = r.e;
  const GeometriaQuadrado& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)) - 7; };
  auto yt = [&] { return Y(c, o.H) - 6.8f; };
  item(c, [&] { linha(c, X(c, -v(e.x27)) - 2, Y(c, e.y27), xe(), Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.H), xe(), Y(c, o.H)); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w)), yt()); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 2, X(c, o.w), yt()); });
  protege_item([&] {
    const float topo = o.H ? Y(c, o.H) - 2 : Y(c, e.y27) - 2;
    EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.H);
    cota_vertical(c, xe() + 1.8f, y1, y2, [&] {
      const std::string t = mascara(v(o.H) - v(e.y27), "##0.00");
      texto_girado(c, t, 900, xe() - thf(c, t) / 2, (y1 + y2) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, yt() + 1.8f, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, yt() - thf(c, t) + 1.5f);
    });
  });
  chamadas(c, r, {"R", 1.5f, 2, 2, 8.5f, 3.5f});
}

// ---------------------------------------------------------------------------------------------
// Template view

namespace {

struct Placa {
  float xl, xr, pb, pt, pg, p27;
};
Placa placa(ContextoCotas& c, const Quadrado& r) {
  return {X(c, -v(r.o.W) / 2), X(c, v(r.o.W) / 2), Y(c, r.o.YP),
          Y(c, r.o.H),         Y(c, v(r.e.g) / 2), Y(c, r.e.y27)};
}
void contorno_placa(ContextoCotas& c, const Quadrado& r, const Placa& q) {
  const float x26 = static_cast<float>(v(r.e.x26));
  linha_sempre(c, c.x(-x26), q.pg, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, c.x(x26), q.pg);
}

}  // namespace

void desenha_chamadas_chapelona_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const GeometriaQuadrado& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  cor(c, kAzul);
  protege_item([&] { contorno_placa(c, r, q); });
  cor(c, platform::kBlack);

  item(c, [&] { linha(c, q.xl - 20, q.p27, q.xl - 78, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, q.pt, q.xl - 128, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w)), q.pg - 20, X(c, -v(o.w)), q.pt - 68); });
  item(c, [&] { linha(c, X(c, o.w), q.pg - 20, X(c, o.w), q.pt - 68); });
  item(c, [&] { linha(c, q.xl - 20, q.pb, q.xl - 128, q.pb); });
  item(c, [&] { linha(c, q.xl, q.pb + 20, q.xl, q.pb + 98); });
  item(c, [&] { linha(c, q.xr, q.pb + 20, q.xr, q.pb + 98); });
  protege_item([&] { EixosVEspecial(c.superficie, q.pt - 20, q.pb + 20); });

  item(c, [&] {
    cota_vertical(c, q.xl - 110, q.pb, q.pt, [&] {
      const std::string t = mascara(v(o.H) - v(o.YP), "###.00");
      texto_girado(c, t, 900, q.xl - 120 - thf(c, t) / 2, q.pb + (q.pt - q.pb) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pb + 78, [&] {
      const std::string t = mascara(2 * (v(o.W) / 2), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, q.pb + 78 - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 60, q.p27, q.pt, [&] {
      const std::string t = mascara(v(o.H) - v(r.e.y27), "##0.00");
      texto_girado(c, t, 900, q.xl - 70 - thf(c, t) / 2, q.p27 + (q.pt - q.p27) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    cota_horizontal(c, X(c, -v(o.w)), X(c, o.w), q.pt - 50, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, q.pt - 68 - thf(c, t) / 2);
    });
  });
  chamadas(c, r, {"R ", 15, 5, 40, 45, 5});
}

void desenha_cotas_chapelona_quad(ContextoCotas& c) {
  const Quadrado r = prepara(c);
  const GeometriaQuadrado& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  protege_item([&] { contorno_placa(c, r, q); });
  c.superficie.set_draw_width(1);

  item(c, [&] { linha(c, q.xl - 2, q.p27, q.xl - 7.8f, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, q.pt, q.xl - 12.8f, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w)), q.pg - 2, X(c, -v(o.w)), q.pt - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w), q.pg - 2, X(c, o.w), q.pt - 6.8f); });
  item(c, [&] { linha(c, q.xl - 2, q.pb, q.xl - 12.8f, q.pb); });
  item(c, [&] { linha(c, q.xl, q.pb + 2, q.xl, q.pb + 9.8f); });
  item(c, [&] { linha(c, q.xr, q.pb + 2, q.xr, q.pb + 9.8f); });
  protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, q.pt - 2, q.pb + 2); });

  item(c, [&] {
    cota_vertical(c, q.xl - 11, q.pb, q.pt, [&] {
      const std::string t = mascara(v(o.H) - v(o.YP), "###.00");
      texto_girado(c, t, 900, q.xl - 13 - thf(c, t) / 2, q.pt + (q.pb - q.pt) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pb + 7.8f, [&] {
      const std::string t = mascara(2 * (v(o.W) / 2), "###.00");
      texto(c, t, (q.xl + q.xr) / 2 - twf(c, t) / 2, q.pb + 7.6f - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 6, q.p27, q.pt, [&] {
      const std::string t = mascara(v(o.H) - v(r.e.y27), "##0.00");
      texto_girado(c, t, 900, q.xl - 8 - thf(c, t) / 2, q.pt + (q.p27 - q.pt) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, q.pt - 5, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, q.pt - 6.8f - thf(c, t) + 1.5f);
    });
  });
  chamadas(c, r, {"R", 1.5f, 2, 2, 8.5f, 3.5f});
}

void registra_cotas_quadrado(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::Quadrado;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_quad);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_quad);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_quad);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_quad);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_quad);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_quad);
}
