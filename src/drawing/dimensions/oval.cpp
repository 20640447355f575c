#include "drawing/dimensions/oval.h"

#include "calc/cotas/oval.h"
#include "drawing/dimensions/tracos.h"
#include "model/projeto.h"

using namespace tracos;
using cotas::EntradaOval;
using cotas::GeometriaOval;

namespace {

struct Oval {
  EntradaOval e;
  GeometriaOval o;
};

Oval prepara(ContextoCotas& c) {
  Oval r{cotas::le_entrada_oval(c.prj, c.passe, c.contorno), {}};
  r.o = cotas::geometria_oval(r.e);
  cotas::grava_trabalho_oval(c.prj, r.e);
  return r;
}

// The oval radius call-out (tip on the upper arc, leader from the lower left) and the fillet
// call-out (tip on the fillet, leader from the upper right), with their label offsets.
struct Rotulos {
  float dx_oval, dy_oval;   // oval label: x − c70 − TH − dx, y + s70 + TW + dy
  float d_conc;             // fillet label: x + c70 − d, y − s70 − d
  const char* mascara_conc; // nullptr: "R " and the general form
};

void chamadas(ContextoCotas& c, const Oval& r, const Rotulos& k) {
  const Setas s = setas(c);
  item(c, [&] {
    const float xt = X(c, p(r.o.P).x), yt = Y(c, p(r.o.P).y);
    chamada(c, xt, yt, -1, 1, [&] {
      const std::string n = mascara(r.o.R, "###0.0");
      texto_girado(c, "R" + n, 650, xt - s.c70 - thf(c, n) - k.dx_oval, yt + s.s70 + twf(c, n) + k.dy_oval);
    });
  });
  item(c, [&] {
    const float xt = X(c, p(r.o.F).x), yt = Y(c, p(r.o.F).y);
    chamada(c, xt, yt, 1, -1, [&] {
      const std::string t = k.mascara_conc ? "R" + mascara(r.e.rc, k.mascara_conc) : "R " + numero_simples(r.e.rc);
      texto_girado(c, t, 650, xt + s.c70 - k.d_conc, yt - s.s70 - k.d_conc);
    });
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Groove view

void desenha_chamadas_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)); };
  auto h2 = [&] { return v(e.h) / 2; };
  item(c, [&] { linha(c, xe() - 20, Y(c, e.y26), xe() - 70, Y(c, e.y26)); });
  item(c, [&] { linha(c, xe() - 20, Y(c, -v(e.y26)), xe() - 70, Y(c, -v(e.y26))); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, h2()), xe() - 138, Y(c, h2())); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, -h2()), xe() - 138, Y(c, -h2())); });
  item(c, [&] { linha(c, X(c, -v(e.w) / 2), Y(c, 0.0) + 20, X(c, -v(e.w) / 2), Y(c, -h2()) + 98); });
  item(c, [&] { linha(c, X(c, v(e.w) / 2), Y(c, 0.0) + 20, X(c, v(e.w) / 2), Y(c, -h2()) + 98); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, v(e.g) / 2) - 20, X(c, -v(o.b) / 2), Y(c, h2()) - 78); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, v(e.g) / 2) - 20, X(c, v(o.b) / 2), Y(c, h2()) - 78); });

  // Height: line, lower arrowhead, text, upper arrowhead.
  item(c, [&] {
    const float x = xe() - 120, y1 = Y(c, -h2()), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    const std::string t = numero_simples(e.h);
    texto_girado(c, t, 900, xe() - 130 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
    seta_cima(c, x, y2);
  });
  // Theoretical width.
  item(c, [&] {
    const float y = Y(c, -h2()) + 80, x1 = X(c, -v(e.w) / 2), x2 = X(c, v(e.w) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(e.w, "###.00");
    texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
  });
  // Width at the roll surface.
  item(c, [&] {
    const float y = Y(c, h2()) - 60, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
  });
  // Gap: the leader below the lower roll surface.
  item(c, [&] {
    const float x = xe() - 52, y = Y(c, -v(e.y26));
    linha(c, x, y, x, y + 50);
    seta_cima(c, x, y);
    const std::string t = numero_simples(e.g);
    texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, y + 50 + twf(c, t));
  });
  // Depth.
  item(c, [&] {
    const float x = xe() - 52, y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = numero_simples(o.d);
    texto_girado(c, t, 900, xe() - 62 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
  });
  chamadas(c, r, {10, 45, 15, nullptr});

  protege_item([&] {
    preenche_painel_canal(c.painel, c.prj, mascara(o.b, "###.00"), mascara(o.d, "###.00"), mascara(o.R, "###0.0"),
                          numero_simples(e.g));
  });
  protege_item([&] { EixosHV(c.superficie, c.geometria); });
}

void desenha_cotas_canal_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)); };
  auto h2 = [&] { return v(e.h) / 2; };
  item(c, [&] { linha(c, xe() - 2, Y(c, e.y26), xe() - 7, Y(c, e.y26)); });
  item(c, [&] { linha(c, xe() - 2, Y(c, -v(e.y26)), xe() - 7, Y(c, -v(e.y26))); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, h2()), xe() - 13.8f, Y(c, h2())); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, -h2()), xe() - 13.8f, Y(c, -h2())); });
  item(c, [&] { linha(c, X(c, -v(e.w) / 2), Y(c, 0.0) + 2, X(c, -v(e.w) / 2), Y(c, -h2()) + 9.8f); });
  item(c, [&] { linha(c, X(c, v(e.w) / 2), Y(c, 0.0) + 2, X(c, v(e.w) / 2), Y(c, -h2()) + 9.8f); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, v(e.g) / 2) - 2, X(c, -v(o.b) / 2), Y(c, h2()) - 7.8f); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, v(e.g) / 2) - 2, X(c, v(o.b) / 2), Y(c, h2()) - 7.8f); });

  item(c, [&] {
    const float x = xe() - 12, y1 = Y(c, -h2()), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = mascara(e.h, "###.00");
    texto_girado(c, t, 900, xe() - 15.6f, (y2 + y1) / 2 + twf(c, t) / 2);
  });
  item(c, [&] {
    const float y = Y(c, -h2()) + 8, x1 = X(c, -v(e.w) / 2), x2 = X(c, v(e.w) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(e.w, "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, -h2()) + 9.8f - 1.9f - thf(c, t));
  });
  item(c, [&] {
    const float y = Y(c, h2()) - 6, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, h2()) - 7.8f + 1.5f - thf(c, t));
  });
  item(c, [&] {
    const float x = xe() - 5.2f, y = Y(c, -v(e.y26));
    linha(c, x, y, x, y + 5);
    seta_cima(c, x, y);
    const std::string t = numero_simples(e.g);
    texto_girado(c, t, 900, xe() - 8.8f, y + 5 + twf(c, t));
  });
  item(c, [&] {
    const float x = xe() - 5.2f, y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = mascara(o.d, "###.00");
    texto_girado(c, t, 900, xe() - 8.8f, (y2 + y1) / 2 + twf(c, t) / 2);
  });
  chamadas(c, r, {3, 2.5f, 1.5f, "###.0"});
  protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void desenha_chamadas_perfil_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)) - 70; };
  auto h2 = [&] { return v(e.h) / 2; };
  item(c, [&] { linha(c, X(c, -v(e.x26)) - 20, Y(c, e.y26), xe(), Y(c, e.y26)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, Y(c, h2()), xe(), Y(c, h2())); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, v(e.g) / 2) - 20, X(c, -v(o.b) / 2), Y(c, h2()) - 78); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, v(e.g) / 2) - 20, X(c, v(o.b) / 2), Y(c, h2()) - 78); });
  item(c, [&] {
    const float y = Y(c, h2()) - 60, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, 500 - twf(c, t) / 2, y - thf(c, t));
  });
  item(c, [&] {
    const float x = xe() + 18, y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = numero_simples(o.d);
    texto_girado(c, t, 900, xe() + 8 - thf(c, t) / 2, (y2 + y1) / 2 + twf(c, t));
  });
  chamadas(c, r, {10, 45, 15, nullptr});
  protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

void desenha_cotas_perfil_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)) - 7; };
  auto h2 = [&] { return v(e.h) / 2; };
  item(c, [&] { linha(c, X(c, -v(e.x26)) - 2, Y(c, e.y26), xe(), Y(c, e.y26)); });
  item(c, [&] { linha(c, X(c, 0.0) - 2, Y(c, h2()), xe(), Y(c, h2())); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, v(e.g) / 2) - 2, X(c, -v(o.b) / 2), Y(c, h2()) - 7.8f); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, v(e.g) / 2) - 2, X(c, v(o.b) / 2), Y(c, h2()) - 7.8f); });
  protege_item([&] { EixosVPerfilPrinter(c.superficie, c.geometria, Y(c, h2()) - 2, Y(c, 0.0) + 2); });
  item(c, [&] {
    const float y = Y(c, h2()) - 6, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, h2()) - 7.8f + 1.5f - thf(c, t));
  });
  item(c, [&] {
    const float x = xe() + 1.8f, y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = mascara(o.d, "###.00");
    texto_girado(c, t, 900, xe() - 1.8f, (y1 + y2) / 2 + twf(c, t) / 2);
  });
  chamadas(c, r, {3, 2.5f, 1.5f, "###.0"});
}

// ---------------------------------------------------------------------------------------------
// Template view

namespace {

struct Placa {
  float xL, xR, yB, yT, yG;
};
Placa placa(ContextoCotas& c, const Oval& r) {
  return {X(c, -v(r.o.Wt) / 2), X(c, v(r.o.Wt) / 2), Y(c, r.o.yB), Y(c, r.o.yT), Y(c, r.o.yG)};
}
void contorno_placa(ContextoCotas& c, const Oval& r, const Placa& q) {
  const float x25 = static_cast<float>(v(r.e.x25));
  linha_sempre(c, c.x(-x25), q.yG, q.xL, q.yG);
  linha_sempre(c, q.xL, q.yB, q.xL, q.yG);
  linha_sempre(c, q.xL, q.yB, q.xR, q.yB);
  linha_sempre(c, q.xR, q.yG, q.xR, q.yB);
  linha_sempre(c, q.xR, q.yG, c.x(x25), q.yG);
}

}  // namespace

void desenha_chamadas_chapelona_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  Placa q{};
  const bool tem_placa = protege_item([&] { q = placa(c, r); });
  cor(c, kAzul);
  if (tem_placa) protege_item([&] { contorno_placa(c, r, q); });
  cor(c, platform::kBlack);
  if (tem_placa) protege_item([&] { EixosVEspecial(c.superficie, q.yT - 20, q.yB + 20); });

  item(c, [&] { linha(c, X(c, -v(o.Wt) / 2) - 20, Y(c, e.y26), X(c, -v(o.Wt) / 2) - 78, Y(c, e.y26)); });
  item(c, [&] { linha(c, X(c, 0.0) - 20, q.yT, q.xL - 128, q.yT); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, o.yG) - 20, X(c, -v(o.b) / 2), Y(c, o.yT) - 78); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, o.yG) - 20, X(c, v(o.b) / 2), Y(c, o.yT) - 78); });
  if (tem_placa) {
    item(c, [&] { linha(c, q.xL - 20, q.yB, q.xL - 128, q.yB); });
    item(c, [&] { linha(c, q.xL, q.yB + 20, q.xL, q.yB + 98); });
    item(c, [&] { linha(c, q.xR, q.yB + 20, q.xR, q.yB + 98); });
    item(c, [&] {
      const float d = q.yB + 78;
      linha(c, q.xL, d, q.xR, d);
      seta_esquerda(c, q.xL, d);
      seta_direita(c, q.xR, d);
      const std::string t = mascara(o.Wt, "###.00");
      texto(c, t, 500 - twf(c, t) / 2, d - thf(c, t));
    });
  }
  item(c, [&] {
    const float d = Y(c, o.yT) - 60, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, d, x2, d);
    seta_esquerda(c, x1, d);
    seta_direita(c, x2, d);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, 500 - twf(c, t) / 2, d - thf(c, t));
  });
  if (tem_placa) item(c, [&] {
      const float x = q.xL - 110;
      linha(c, x, q.yB, x, q.yT);
      seta_baixo(c, x, q.yB);
      seta_cima(c, x, q.yT);
      const std::string t = numero_simples(v(o.yT) - v(o.yB));
      texto_girado(c, t, 900, q.xL - 120 - thf(c, t) / 2, (q.yB + q.yT) / 2 + twf(c, t));
    });
  item(c, [&] {
    const float x = X(c, -v(o.Wt) / 2) - 60, y1 = Y(c, e.y26), y2 = Y(c, o.yT);
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    const std::string t = numero_simples(v(o.yT) - v(e.y26));
    texto_girado(c, t, 900, X(c, -v(o.Wt) / 2) - 70 - thf(c, t) / 2, (y1 + y2) / 2 + twf(c, t));
  });
  chamadas(c, r, {10, 45, 15, nullptr});
}

void desenha_cotas_chapelona_oval(ContextoCotas& c) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  Placa q{};
  const bool tem_placa = protege_item([&] { q = placa(c, r); });
  if (tem_placa) protege_item([&] { contorno_placa(c, r, q); });
  c.superficie.set_draw_width(1);

  if (tem_placa) item(c, [&] { linha(c, q.xL - 2, Y(c, e.y26), q.xL - 7.8f, Y(c, e.y26)); });
  if (tem_placa) item(c, [&] { linha(c, X(c, 0.0) - 2, q.yT, q.xL - 12.8f, q.yT); });
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, o.yG) - 2, X(c, -v(o.b) / 2), Y(c, o.yT) - 7.8f); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, o.yG) - 2, X(c, v(o.b) / 2), Y(c, o.yT) - 7.8f); });
  if (tem_placa) {
    item(c, [&] { linha(c, q.xL - 2, q.yB, q.xL - 12.8f, q.yB); });
    item(c, [&] { linha(c, q.xL, q.yB + 2, q.xL, q.yB + 9.8f); });
    item(c, [&] { linha(c, q.xR, q.yB + 2, q.xR, q.yB + 9.8f); });
    protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, q.yT - 2, q.yB + 2); });
    item(c, [&] {
      const float d = q.yB + 7.8f;
      linha(c, q.xL, d, q.xR, d);
      seta_esquerda(c, q.xL, d);
      seta_direita(c, q.xR, d);
      const std::string t = mascara(o.Wt, "###.00");
      texto(c, t, (q.xL + q.xR) / 2 - twf(c, t) / 2, q.yB + 7.6f - thf(c, t));
    });
  }
  item(c, [&] {
    const float d = Y(c, o.yT) - 6, x1 = X(c, -v(o.b) / 2), x2 = X(c, v(o.b) / 2);
    linha(c, x1, d, x2, d);
    seta_esquerda(c, x1, d);
    seta_direita(c, x2, d);
    const std::string t = mascara(o.b, "###.00");
    texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, Y(c, o.yT) - 7.8f + 1.5f - thf(c, t));
  });
  if (tem_placa) {
    item(c, [&] {
      const float x = q.xL - 11;
      linha(c, x, q.yB, x, q.yT);
      seta_baixo(c, x, q.yB);
      seta_cima(c, x, q.yT);
      const std::string t = mascara(v(o.yT) - v(o.yB), "###.00");
      texto_girado(c, t, 900, q.xL - 14.5f, (q.yB + q.yT) / 2 + twf(c, t) / 2);
    });
    item(c, [&] {
      const float x = q.xL - 6, y1 = Y(c, e.y26);
      linha(c, x, y1, x, q.yT);
      seta_baixo(c, x, y1);
      seta_cima(c, x, q.yT);
      const std::string t = mascara(v(o.yT) - v(e.y26), "###.00");
      texto_girado(c, t, 900, q.xL - 8 - thf(c, t) / 2, (y1 + q.yT) / 2 + twf(c, t) / 2);
    });
  }
  chamadas(c, r, {3, 2.5f, 1.5f, "###.0"});
}

void registra_cotas_oval(TabelaCotas& t) {
  registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_oval);
}
