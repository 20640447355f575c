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
      texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - k.dx_raio, yt + s.s70 + twf(c, n) + k.dy_raio);
    });
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groove view

void desenha_chamadas_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  auto xL = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xL() - 20, Y(c, e.y27), xL() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, xL() - 20, Y(c, -v(e.y27)), xL() - 70, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.hh), xL() - 138, Y(c, o.hh)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, -v(o.hh)), xL() - 138, Y(c, -v(o.hh))); });
  if (o.circulo_verdadeiro) {
    item(c, [&] { linha(c, X(c, -v(o.r)), Y(c, 0.0) + 20, X(c, -v(o.r)), Y(c, -v(o.hh)) + 98); });
    item(c, [&] { linha(c, X(c, o.r), Y(c, 0.0) + 20, X(c, o.r), Y(c, -v(o.hh)) + 98); });
  }
  item(c, [&] { linha(c, X(c, -v(o.w0)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w0)), Y(c, o.hh) - 68); });
  item(c, [&] { linha(c, X(c, o.w0), Y(c, v(e.g) / 2) - 20, X(c, o.w0), Y(c, o.hh) - 68); });

  item(c, [&] {
    cota_vertical(c, xL() - 120, Y(c, -v(o.hh)), Y(c, o.hh), [&] {
      const std::string t = mascara(2 * v(o.hh), "###0.00");
      texto_girado(c, t, 900, xL() - 130 - thf(c, t) / 2, (Y(c, o.hh) + Y(c, -v(o.hh))) / 2 + twf(c, t));
    });
  });
  if (o.circulo_verdadeiro) item(c, [&] {
      const float y = Y(c, -v(o.hh)) + 80;
      cota_horizontal(c, X(c, -v(o.r)), X(c, o.r), y, [&] {
        const std::string t = mascara(e.D, "###.00");
        texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
      });
    });
  item(c, [&] {
    const float y = Y(c, o.hh) - 50;
    cota_horizontal(c, X(c, -v(o.w0)), X(c, o.w0), y, [&] {
      const std::string t = mascara(o.b, "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    const float x = xL() - 52, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 50);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, xL() - 62 - thf(c, t) / 2, y + 50 + twf(c, t));
  });
  // Depth: line, arrowhead at the roll surface, text, arrowhead at the bottom.
  item(c, [&] {
    const float x = xL() - 52, y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    const std::string t = numero_simples(o.p);
    texto_girado(c, t, 900, xL() - 62 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
    seta_cima(c, x, y2);
  });
  chamadas(c, r, {"R ", 15, 10, 45});

  protege_item([&] {
    preenche_painel_canal(c.painel, c.prj, mascara(o.b, "###.00"), mascara(o.p, "###.00"), mascara(o.r, "###0.00"),
                          e.texto_luz);
  });
  protege_item([&] { EixosHV(c.superficie, c.geometria); });
}

void desenha_cotas_canal_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  auto xL = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xL() - 2, Y(c, e.y27), xL() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, xL() - 2, Y(c, -v(e.y27)), xL() - 7, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.hh), xL() - 13.8f, Y(c, o.hh)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, -v(o.hh)), xL() - 13.8f, Y(c, -v(o.hh))); });
  if (o.circulo_verdadeiro) {
    item(c, [&] { linha(c, X(c, -v(o.r)), Y(c, 0.0) + 2, X(c, -v(o.r)), Y(c, -v(o.hh)) + 9.8f); });
    item(c, [&] { linha(c, X(c, o.r), Y(c, 0.0) + 2, X(c, o.r), Y(c, -v(o.hh)) + 9.8f); });
  }
  item(c, [&] { linha(c, X(c, -v(o.w0)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w0)), Y(c, o.hh) - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w0), Y(c, v(e.g) / 2) - 2, X(c, o.w0), Y(c, o.hh) - 6.8f); });

  item(c, [&] {
    cota_vertical(c, xL() - 12, Y(c, -v(o.hh)), Y(c, o.hh), [&] {
      const std::string t = mascara(2 * v(o.hh), "###0.00");
      texto_girado(c, t, 900, xL() - 15.6f, (Y(c, o.hh) + Y(c, -v(o.hh))) / 2 + twf(c, t) / 2);
    });
  });
  if (o.circulo_verdadeiro) item(c, [&] {
      const float x1 = X(c, -v(o.r)), x2 = X(c, o.r);
      cota_horizontal(c, x1, x2, Y(c, -v(o.hh)) + 8, [&] {
        const std::string t = mascara(e.D, "###.00");
        texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, -v(o.hh)) + 9.8f - 1.9f - thf(c, t));
      });
    });
  item(c, [&] {
    const float x1 = X(c, -v(o.w0)), x2 = X(c, o.w0);
    cota_horizontal(c, x1, x2, Y(c, o.hh) - 5, [&] {
      const std::string t = mascara(o.b, "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.hh) - 6.8f + 1.5f - thf(c, t));
    });
  });
  item(c, [&] {
    const float x = xL() - 5.2f, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 5);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, xL() - 8.8f, y + 5 + twf(c, t));
  });
  item(c, [&] {
    const float x = xL() - 5.2f, y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    const std::string t = mascara(o.p, "###.00");
    texto_girado(c, t, 900, xL() - 8.8f, (y2 + y1) / 2 + twf(c, t) / 2);
    seta_cima(c, x, y2);
  });
  chamadas(c, r, {"R", 1.5f, 2, 2.5f});
  protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void desenha_chamadas_perfil_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  auto xL = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xL() - 20, Y(c, e.y27), xL() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.hh), xL() - 70, Y(c, o.hh)); });
  item(c, [&] { linha(c, X(c, -v(o.w0)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w0)), Y(c, o.hh) - 68); });
  item(c, [&] { linha(c, X(c, o.w0), Y(c, v(e.g) / 2) - 20, X(c, o.w0), Y(c, o.hh) - 68); });
  item(c, [&] {
    const float y = Y(c, o.hh) - 50;
    cota_horizontal(c, X(c, -v(o.w0)), X(c, o.w0), y, [&] {
      const std::string t = mascara(o.b, "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    const float x = xL() - 52, y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    const std::string t = numero_simples(o.p);
    texto_girado(c, t, 900, xL() - 62 - thf(c, t) / 2, y2 + (y1 - y2) / 2 + twf(c, t));
    seta_cima(c, x, y2);
  });
  chamadas(c, r, {"R ", 15, 10, 45});
  protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

void desenha_cotas_perfil_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondo& o = r.o;
  auto xL = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xL() - 2, Y(c, e.y27), xL() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.hh), xL() - 7, Y(c, o.hh)); });
  item(c, [&] { linha(c, X(c, -v(o.w0)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w0)), Y(c, o.hh) - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w0), Y(c, v(e.g) / 2) - 2, X(c, o.w0), Y(c, o.hh) - 6.8f); });
  protege_item([&] { EixosVPerfilPrinter(c.superficie, c.geometria, Y(c, o.hh) - 2, Y(c, 0.0) + 2); });
  item(c, [&] {
    const float x1 = X(c, -v(o.w0)), x2 = X(c, o.w0);
    cota_horizontal(c, x1, x2, Y(c, o.hh) - 5, [&] {
      const std::string t = mascara(o.b, "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.hh) - 6.8f + 1.5f - thf(c, t));
    });
  });
  item(c, [&] {
    const float x = xL() - 5.2f, y1 = Y(c, e.y27), y2 = Y(c, o.hh);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    const std::string t = mascara(o.p, "###.00");
    texto_girado(c, t, 900, xL() - 8.8f, y2 + (y1 - y2) / 2 + twf(c, t) / 2);
    seta_cima(c, x, y2);
  });
  chamadas(c, r, {"R", 1.5f, 2, 2.5f});
}

// ---------------------------------------------------------------------------------------------
// Template view

namespace {

struct Placa {
  float xl, xr, pt, pb, pg, p27;
};
Placa placa(ContextoCotas& c, const Redondo& r) {
  return {X(c, -v(r.o.W) / 2), X(c, v(r.o.W) / 2), Y(c, r.o.hh),
          Y(c, r.o.yb),        Y(c, v(r.e.g) / 2), Y(c, r.e.y27)};
}
void contorno_placa(ContextoCotas& c, const Redondo& r, const Placa& q) {
  const float x25 = static_cast<float>(v(r.e.x25));
  linha_sempre(c, c.x(-x25), q.pg, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, c.x(x25), q.pg);
}

}  // namespace

void desenha_chamadas_chapelona_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const GeometriaRedondo& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  cor(c, kAzul);
  protege_item([&] { contorno_placa(c, r, q); });
  cor(c, platform::kBlack);
  protege_item([&] { EixosVEspecial(c.superficie, q.pt - 20, q.pb + 20); });

  item(c, [&] { linha(c, q.xl - 20, q.p27, q.xl - 78, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, q.pt, q.xl - 128, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w0)), q.pg - 20, X(c, -v(o.w0)), q.pt - 68); });
  item(c, [&] { linha(c, X(c, o.w0), q.pg - 20, X(c, o.w0), q.pt - 68); });
  item(c, [&] { linha(c, q.xl - 20, q.pb, q.xl - 128, q.pb); });
  item(c, [&] { linha(c, q.xl, q.pb + 20, q.xl, q.pb + 98); });
  item(c, [&] { linha(c, q.xr, q.pb + 20, q.xr, q.pb + 98); });

  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pb + 78, [&] {
      const std::string t = mascara(o.W, "###.00");
      texto(c, t, 500 - twf(c, t) / 2, q.pb + 78 - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 110, q.pb, q.pt, [&] {
      const std::string t = numero_simples(v(o.hh) - v(o.yb));
      texto_girado(c, t, 900, q.xl - 120 - thf(c, t) / 2, (q.pt + q.pb) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    cota_horizontal(c, X(c, -v(o.w0)), X(c, o.w0), q.pt - 50, [&] {
      const std::string t = mascara(o.LW, "###.00");
      texto(c, t, 500 - twf(c, t) / 2, q.pt - 50 - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 60, q.p27, q.pt, [&] {
      const std::string t = numero_simples(o.pl);
      texto_girado(c, t, 900, q.xl - 70 - thf(c, t) / 2, (q.pt + q.p27) / 2 + twf(c, t));
    });
  });
  chamadas(c, r, {"R ", 15, 10, 45});
}

void desenha_cotas_chapelona_redo(ContextoCotas& c) {
  const Redondo r = prepara(c);
  const GeometriaRedondo& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  protege_item([&] { contorno_placa(c, r, q); });
  c.superficie.set_draw_width(1);
  protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, q.pt - 2, q.pb + 2); });

  item(c, [&] { linha(c, q.xl - 2, q.p27, q.xl - 7.8f, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, q.pt, q.xl - 12.8f, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w0)), q.pg - 2, X(c, -v(o.w0)), q.pt - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w0), q.pg - 2, X(c, o.w0), q.pt - 6.8f); });
  item(c, [&] { linha(c, q.xl - 2, q.pb, q.xl - 12.8f, q.pb); });
  item(c, [&] { linha(c, q.xl, q.pb + 2, q.xl, q.pb + 9.8f); });
  item(c, [&] { linha(c, q.xr, q.pb + 2, q.xr, q.pb + 9.8f); });

  item(c, [&] {
    cota_horizontal(c, q.xl, q.xr, q.pb + 7.8f, [&] {
      const std::string t = mascara(o.W, "###.00");
      texto(c, t, (q.xl + q.xr) / 2 - twf(c, t) / 2, q.pb + 7.6f - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 11, q.pb, q.pt, [&] {
      const std::string t = mascara(v(o.hh) - v(o.yb), "###.00");
      texto_girado(c, t, 900, q.xl - 14.5f, (q.pt + q.pb) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float xa = X(c, -v(o.w0)), xb = X(c, o.w0);
    cota_horizontal(c, xa, xb, q.pt - 5, [&] {
      const std::string t = mascara(o.LW, "###.00");
      texto(c, t, (xa + xb) / 2 - twf(c, t) / 2, q.pt - 5.3f - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 6, q.pg, q.pt, [&] {
      const std::string t = mascara(o.pl, "###.00");
      texto_girado(c, t, 900, q.xl - 9.5f, (q.pt + q.pg) / 2 + twf(c, t) / 2);
    });
  });
  chamadas(c, r, {"R", 1.5f, 2, 2.5f});
}

void registra_cotas_redondo(TabelaCotas& t) {
  registra(t, FamiliaCotas::Redondo, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_redo);
  registra(t, FamiliaCotas::Redondo, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_redo);
}
