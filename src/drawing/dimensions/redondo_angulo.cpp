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

RedondoAngulo prepara(ContextoCotas& c) {
  RedondoAngulo r{cotas::le_entrada_redondo(c.prj, c.passe, c.contorno), {}};
  r.o = cotas::geometria_redondo_angulo(r.e);
  cotas::grava_trabalho_redondo(c.prj, r.e);
  return r;
}

// Bottom-radius call-out at `P` (from the lower left, "R" + the radius through `mascara_raio`) and
// fillet call-out at Q (from the upper right, `prefixo` + the column's text).
struct Rotulos {
  const char* mascara_raio;
  float dx_raio, dy_raio;
  const char* prefixo_conc;
  float d_conc;
};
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

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groove view. The picture works with D/2 rounded to two decimals for the widths and the bottom tip.

void desenha_chamadas_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, xe() - 20, Y(c, -v(e.y27)), xe() - 70, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.h), xe() - 138, Y(c, o.h)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, -v(o.h)), xe() - 138, Y(c, -v(o.h))); });
  item(c, [&] { linha(c, X(c, -v(o.wc_tela)), Y(c, 0.0) + 20, X(c, -v(o.wc_tela)), Y(c, -v(o.h)) + 98); });
  item(c, [&] { linha(c, X(c, o.wc_tela), Y(c, 0.0) + 20, X(c, o.wc_tela), Y(c, -v(o.h)) + 98); });
  item(c, [&] { linha(c, X(c, -v(o.w_tela)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w_tela)), Y(c, o.h) - 68); });
  item(c, [&] { linha(c, X(c, o.w_tela), Y(c, v(e.g) / 2) - 20, X(c, o.w_tela), Y(c, o.h) - 68); });

  item(c, [&] {
    const float y1 = Y(c, -v(o.h)), y2 = Y(c, o.h);
    cota_vertical(c, xe() - 120, y1, y2, [&] {
      const std::string t = numero_simples(2 * v(o.h));
      texto_girado(c, t, 900, xe() - 130 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    const float y = Y(c, -v(o.h)) + 80;
    cota_horizontal(c, X(c, -v(o.wc_tela)), X(c, o.wc_tela), y, [&] {
      const std::string t = mascara(2 * v(o.wc_tela), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    const float y = Y(c, o.h) - 50;
    cota_horizontal(c, X(c, -v(o.w_tela)), X(c, o.w_tela), y, [&] {
      const std::string t = mascara(2 * v(o.w_tela), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    const float x = xe() - 52, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 50);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, y + 50 + twf(c, t));
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xe() - 52, y1, y2, [&] {
      const std::string t = numero_simples(o.profundidade);
      texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
    });
  });
  chamadas(c, r, o.P_tela, o.R, {"###0.00", 10, 45, "R ", 15});
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w_tela) + 5, Y(c, o.y_texto_angulo)); });

  protege_item([&] {
    preenche_painel_canal(c.painel, c.prj, mascara(2 * v(o.w_tela), "###.00"), mascara(o.profundidade, "###.00"),
                          mascara(o.R, "###0.0"), e.texto_luz);
  });
  protege_item([&] { EixosHV(c.superficie, c.geometria); });
}

void desenha_cotas_canal_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  auto xg = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xg() - 2, Y(c, e.y27), xg() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, xg() - 2, Y(c, -v(e.y27)), xg() - 7, Y(c, -v(e.y27))); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.h), xg() - 13.8f, Y(c, o.h)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, -v(o.h)), xg() - 13.8f, Y(c, -v(o.h))); });
  item(c, [&] { linha(c, X(c, -v(o.wc)), Y(c, 0.0) + 2, X(c, -v(o.wc)), Y(c, -v(o.h)) + 9.8f); });
  item(c, [&] { linha(c, X(c, o.wc), Y(c, 0.0) + 2, X(c, o.wc), Y(c, -v(o.h)) + 9.8f); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w)), Y(c, o.h) - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 2, X(c, o.w), Y(c, o.h) - 6.8f); });

  item(c, [&] {
    const float y1 = Y(c, -v(o.h)), y2 = Y(c, o.h);
    cota_vertical(c, xg() - 12, y1, y2, [&] {
      const std::string t = mascara(2 * v(o.h), "###.00");
      texto_girado(c, t, 900, xg() - 15.6f, (y2 + y1) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.wc)), x2 = X(c, o.wc);
    cota_horizontal(c, x1, x2, Y(c, -v(o.h)) + 8, [&] {
      const std::string t = mascara(2 * v(o.wc), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, -v(o.h)) + 9.8f - 1.9f - thf(c, t));
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, Y(c, o.h) - 5, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.h) - 6.8f - thf(c, t) + 1.5f);
    });
  });
  item(c, [&] {
    const float x = xg() - 5.2f, y = Y(c, -v(e.y27));
    linha(c, x, y, x, y + 5);
    seta_cima(c, x, y);
    const std::string& t = e.texto_luz;
    texto_girado(c, t, 900, xg() - 8.8f, (y + y + 10) / 2 + twf(c, t));
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xg() - 5.2f, y1, y2, [&] {
      const std::string t = mascara(o.profundidade, "###.00");
      texto_girado(c, t, 900, xg() - 8.8f, (y2 + y1) / 2 + twf(c, t) / 2);
    });
  });
  chamadas(c, r, o.P, o.R, {"###0.0", 2, 2.5f, "R", 1.5f});
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w) + 1.5f, Y(c, o.y_texto_angulo)); });
  protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void desenha_chamadas_perfil_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y27), xe() - 70, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, o.h), xe() - 70, Y(c, o.h)); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 20, X(c, -v(o.w)), Y(c, o.h) - 68); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 20, X(c, o.w), Y(c, o.h) - 68); });
  item(c, [&] {
    const float y = Y(c, o.h) - 50;
    cota_horizontal(c, X(c, -v(o.w)), X(c, o.w), y, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
    });
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xe() - 52, y1, y2, [&] {
      const std::string t = numero_simples(o.profundidade);
      texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
    });
  });
  chamadas(c, r, o.P, o.R, {"###0.0", 10, 45, "R ", 15});
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w) + 5, Y(c, o.y_texto_angulo)); });
  protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

void desenha_cotas_perfil_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const EntradaRedondo& e = r.e;
  const GeometriaRedondoAngulo& o = r.o;
  auto xe = [&] { return X(c, -v(e.x27)); };
  item(c, [&] { linha(c, xe() - 2, Y(c, e.y27), xe() - 7, Y(c, e.y27)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, o.h), xe() - 7, Y(c, o.h)); });
  item(c, [&] { linha(c, X(c, -v(o.w)), Y(c, v(e.g) / 2) - 2, X(c, -v(o.w)), Y(c, o.h) - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w), Y(c, v(e.g) / 2) - 2, X(c, o.w), Y(c, o.h) - 6.8f); });
  protege_item([&] {
    const float topo = o.h ? Y(c, o.h) - 2 : Y(c, e.y27) - 2;
    EixosVPerfilPrinter(c.superficie, c.geometria, topo, Y(c, 0.0) + 2);
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, Y(c, o.h) - 5, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.h) - 6.8f - thf(c, t) + 1.5f);
    });
  });
  item(c, [&] {
    const float y1 = Y(c, e.y27), y2 = Y(c, o.h);
    cota_vertical(c, xe() - 5.2f, y1, y2, [&] {
      const std::string t = mascara(o.profundidade, "###.00");
      texto_girado(c, t, 900, xe() - 9, (y2 + y1) / 2 + twf(c, t) / 2);
    });
  });
  chamadas(c, r, o.P, o.R, {"###0.0", 2, 2.5f, "R", 1.5f});
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w) + 1.5f, Y(c, o.y_texto_angulo)); });
}

// ---------------------------------------------------------------------------------------------
// Template view

namespace {

struct Placa {
  float xl, xr, pt, pb, pg, p27;
};
Placa placa(ContextoCotas& c, const RedondoAngulo& r) {
  return {X(c, -v(r.o.W) / 2), X(c, v(r.o.W) / 2), Y(c, r.o.h),
          Y(c, r.o.yb),        Y(c, v(r.e.g) / 2), Y(c, r.e.y27)};
}
void contorno_placa(ContextoCotas& c, const RedondoAngulo& r, const Placa& q) {
  const float x26 = static_cast<float>(v(r.e.x26));
  linha_sempre(c, c.x(-x26), q.pg, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xl, q.pg);
  linha_sempre(c, q.xl, q.pb, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, q.xr, q.pb);
  linha_sempre(c, q.xr, q.pg, c.x(x26), q.pg);
}

}  // namespace

void desenha_chamadas_chapelona_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const GeometriaRedondoAngulo& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  cor(c, kAzul);
  protege_item([&] { contorno_placa(c, r, q); });
  cor(c, platform::kBlack);
  protege_item([&] { EixosVEspecial(c.superficie, q.pt - 20, q.pb + 20); });

  item(c, [&] { linha(c, q.xl - 20, q.p27, q.xl - 78, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, q.pt, q.xl - 128, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w)), q.pg - 20, X(c, -v(o.w)), q.pt - 68); });
  item(c, [&] { linha(c, X(c, o.w), q.pg - 20, X(c, o.w), q.pt - 68); });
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
      const std::string t = numero_simples(v(o.h) - v(o.yb));
      texto_girado(c, t, 900, q.xl - 120 - thf(c, t) / 2, (q.pt + q.pb) / 2 + twf(c, t));
    });
  });
  item(c, [&] {
    cota_horizontal(c, X(c, -v(o.w)), X(c, o.w), q.pt - 50, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, 500 - twf(c, t) / 2, q.pt - 50 - thf(c, t));
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 60, q.p27, q.pt, [&] {
      const std::string t = numero_simples(v(o.h) - v(r.e.y27));
      texto_girado(c, t, 900, q.xl - 70 - thf(c, t) / 2, (q.pt + q.p27) / 2 + twf(c, t));
    });
  });
  chamadas(c, r, o.P, o.R, {"###0.00", 10, 45, "R ", 15});
  item(c, [&] {
    const std::string t = texto_angulo(c, v(o.a));
    texto(c, t, X(c, o.w) + 5, q.pt - thf(c, t));
  });
}

void desenha_cotas_chapelona_redo_angulo(ContextoCotas& c) {
  const RedondoAngulo r = prepara(c);
  const GeometriaRedondoAngulo& o = r.o;
  Placa q{};
  if (!protege_item([&] { q = placa(c, r); })) return;
  protege_item([&] { contorno_placa(c, r, q); });
  c.superficie.set_draw_width(1);
  protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, q.pt - 2, q.pb + 2); });

  item(c, [&] { linha(c, q.xl - 2, q.p27, q.xl - 7.8f, q.p27); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, q.pt, q.xl - 12.8f, q.pt); });
  item(c, [&] { linha(c, X(c, -v(o.w)), q.pg - 2, X(c, -v(o.w)), q.pt - 6.8f); });
  item(c, [&] { linha(c, X(c, o.w), q.pg - 2, X(c, o.w), q.pt - 6.8f); });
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
      const std::string t = mascara(v(o.h) - v(o.yb), "###.00");
      texto_girado(c, t, 900, q.xl - 14.5f, (q.pt + q.pb) / 2 + twf(c, t) / 2);
    });
  });
  item(c, [&] {
    const float x1 = X(c, -v(o.w)), x2 = X(c, o.w);
    cota_horizontal(c, x1, x2, q.pt - 5, [&] {
      const std::string t = mascara(2 * v(o.w), "###.00");
      texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, q.pt - 6.8f - thf(c, t) + 1.5f);
    });
  });
  item(c, [&] {
    cota_vertical(c, q.xl - 6, q.p27, q.pt, [&] {
      const std::string t = mascara(v(o.h) - v(r.e.y27), "###.00");
      texto_girado(c, t, 900, q.xl - 9.5f, (q.pt + q.p27) / 2 + twf(c, t) / 2);
    });
  });
  chamadas(c, r, o.P, o.R, {"###0.00", 2, 2.5f, "R", 1.5f});
  item(c, [&] { texto(c, texto_angulo(c, v(o.a)), X(c, o.w) + 5, q.pt); });
}

void registra_cotas_redondo_angulo(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::RedondoAngulo;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_redo_angulo);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_redo_angulo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_redo_angulo);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_redo_angulo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_redo_angulo);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_redo_angulo);
}
