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

constexpr Rotulos kRotulosTela{10, 45, 15, nullptr};
constexpr Rotulos kRotulosPapel{3, 2.5f, 1.5f, "###.0"};

// The heads of a depth on x from the roll surface y1 up to the groove's top y2, each pointing out
// onto its end. On the picture a depth too short for the two has both heads come in from outside,
// as every short dimension has: the line carried on past each end, down onto the top, up onto the
// roll surface.
void setas_profundidade(ContextoCotas& c, float x, float y1, float y2) {
  if (c.tela() && setas_cruzam({x, y1}, {x, y2}, 1.5 * kComprimentoSetaTela)) {
    linha(c, x, y2, x, y2 - 2 * kComprimentoSetaTela);
    linha(c, x, y1, x, y1 + 2 * kComprimentoSetaTela);
    seta_cima(c, x, y1);
    seta_baixo(c, x, y2);
  } else {
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
  }
}

// The width at the roll surface, 60 above the groove's top `topo` (mm).
void largura_na_superficie(ContextoCotas& c, const EstiloCotas& st, const Oval& r, const cotas::Valor& topo) {
  item(c, [&] {
    const float y = Y(c, topo) - st.d(60), x1 = X(c, -v(r.o.b) / 2), x2 = X(c, v(r.o.b) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    texto_h(c, st, mascara(r.o.b, "###.00"), x1, x2, y, Y(c, topo) - 7.8f + 1.5f);
  });
}

// ---------------------------------------------------------------------------------------------
// Groove view

void canal(ContextoCotas& c, const EstiloCotas& st) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)); };
  auto h2 = [&] { return v(e.h) / 2; };
  extensoes_canal(c, st, {e.x26, e.y26, metade(e.h), metade(e.w), metade(o.b), metade(e.g)}, 78);

  // Height: line, lower arrowhead, upper arrowhead and the text, which the picture writes between
  // the two arrowheads.
  item(c, [&] {
    const float x = xe() - st.d(120), y1 = Y(c, -h2()), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    auto escreve = [&] { texto_v(c, st, st.numero(e.h), xe() - 130, xe() - 15.6f, (y2 + y1) / 2); };
    if (st.na_tela) escreve();
    seta_cima(c, x, y2);
    if (!st.na_tela) escreve();
  });
  // Theoretical width.
  item(c, [&] {
    const float y = Y(c, -h2()) + st.d(80), x1 = X(c, -v(e.w) / 2), x2 = X(c, v(e.w) / 2);
    linha(c, x1, y, x2, y);
    seta_esquerda(c, x1, y);
    seta_direita(c, x2, y);
    texto_h(c, st, mascara(e.w, "###.00"), x1, x2, y, Y(c, -h2()) + 9.8f - 1.9f);
  });
  largura_na_superficie(c, st, r, metade(e.h));
  // Gap: the leader below the lower roll surface.
  item(c, [&] {
    const float x = xe() - st.d(52), y = Y(c, -v(e.y26));
    linha(c, x, y, x, y + st.d(50));
    seta_cima(c, x, y);
    const std::string t = numero_simples(e.g);
    texto_girado(c, t, 900, x_texto_v(c, st, t, xe() - 62, xe() - 8.8f), y + st.d(50) + twf(c, t));
  });
  // Depth.
  item(c, [&] {
    const float x = xe() - st.d(52), y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    seta_baixo(c, x, y1);
    seta_cima(c, x, y2);
    texto_v(c, st, st.numero(o.d), xe() - 62, xe() - 8.8f, (y2 + y1) / 2);
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));

  fecha_canal(c, st, [&] {
    preenche_painel_canal(c.painel, c.prj, mascara(o.b, "###.00"), mascara(o.d, "###.00"),
                          mascara(o.R, "###0.0"), numero_simples(e.g));
  });
}

// ---------------------------------------------------------------------------------------------
// Profile view

void perfil(ContextoCotas& c, const EstiloCotas& st) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  auto xe = [&] { return X(c, -v(e.x26)) - st.d(70); };
  auto h2 = [&] { return v(e.h) / 2; };
  extensoes_perfil(c, st, {e.x26, e.y26, metade(e.h), {}, metade(o.b), metade(e.g)}, 78);
  if (!st.na_tela)
    protege_item([&] { EixosVPerfilPrinter(c.superficie, c.geometria, Y(c, h2()) - 2, Y(c, 0.0) + 2); });
  largura_na_superficie(c, st, r, metade(e.h));
  item(c, [&] {
    const float x = xe() + st.d(18), y1 = Y(c, e.y26), y2 = Y(c, h2());
    linha(c, x, y1, x, y2);
    setas_profundidade(c, x, y1, y2);
    texto_v(c, st, st.numero(o.d), xe() + 8, xe() - 1.8f, (y2 + y1) / 2);
  });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
  if (st.na_tela) protege_item([&] { EixosVPerfil(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Template view

// Without a plate the sheet leaves out what is measured from it; the picture still draws the
// extension lines and the depth from the plate's side, and the bottom line from the origin.
void chapelona(ContextoCotas& c, const EstiloCotas& st) {
  const Oval r = prepara(c);
  const EntradaOval& e = r.e;
  const GeometriaOval& o = r.o;
  LadosPlaca q{};
  const bool tem_placa = protege_item([&] { q = lados_placa(c, o.Wt, o.yT, o.yB, o.yG); });
  placa_chapelona(c, st, [&] {
    if (tem_placa) contorno_placa(c, q, r.e.x25);
  });
  if (st.na_tela && tem_placa) eixo_chapelona(c, st, q.topo, q.pe);
  auto lado_placa = [&] { return tem_placa ? q.xl : X(c, -v(o.Wt) / 2); };

  if (st.na_tela || tem_placa) {
    item(c, [&] { linha(c, lado_placa() - st.d(20), Y(c, e.y26), lado_placa() - st.d(78), Y(c, e.y26)); });
    item(c, [&] { linha(c, X(c, 0.0) - st.d(20), q.topo, q.xl - st.d(128), q.topo); });
  }
  item(c, [&] { linha(c, X(c, -v(o.b) / 2), Y(c, o.yG) - st.d(20), X(c, -v(o.b) / 2), Y(c, o.yT) - st.d(78)); });
  item(c, [&] { linha(c, X(c, v(o.b) / 2), Y(c, o.yG) - st.d(20), X(c, v(o.b) / 2), Y(c, o.yT) - st.d(78)); });
  if (tem_placa) {
    item(c, [&] { linha(c, q.xl - st.d(20), q.pe, q.xl - st.d(128), q.pe); });
    item(c, [&] { linha(c, q.xl, q.pe + st.d(20), q.xl, q.pe + st.d(98)); });
    item(c, [&] { linha(c, q.xr, q.pe + st.d(20), q.xr, q.pe + st.d(98)); });
    if (!st.na_tela) eixo_chapelona(c, st, q.topo, q.pe);
    item(c, [&] {
      const float d = q.pe + st.d(78);
      linha(c, q.xl, d, q.xr, d);
      seta_esquerda(c, q.xl, d);
      seta_direita(c, q.xr, d);
      texto_h(c, st, mascara(o.Wt, "###.00"), q.xl, q.xr, d, q.pe + 7.6f);
    });
  }
  largura_na_superficie(c, st, r, o.yT);
  if (tem_placa) item(c, [&] {
      const float x = q.xl - st.d(110);
      linha(c, x, q.pe, x, q.topo);
      seta_baixo(c, x, q.pe);
      seta_cima(c, x, q.topo);
      texto_v(c, st, st.numero(v(o.yT) - v(o.yB)), q.xl - 120, q.xl - 14.5f, (q.pe + q.topo) / 2);
    });
  if (st.na_tela || tem_placa) item(c, [&] {
      const float x = lado_placa() - st.d(60), y1 = Y(c, e.y26), y2 = tem_placa ? q.topo : Y(c, o.yT);
      linha(c, x, y1, x, y2);
      setas_profundidade(c, x, y1, y2);
      const std::string t = st.numero(v(o.yT) - v(e.y26));
      const float meio = (y1 + y2) / 2;
      texto_girado(c, t, 900, lado_placa() - st.ou(70.0f, 8.0f) - thf(c, t) / 2,
                   st.na_tela ? meio + twf(c, t) : meio + twf(c, t) / 2);
    });
  chamadas(c, r, st.ou(kRotulosTela, kRotulosPapel));
}

}  // namespace

void desenha_chamadas_oval(ContextoCotas& c) { canal(c, EstiloCotas::tela()); }
void desenha_cotas_canal_oval(ContextoCotas& c) { canal(c, EstiloCotas::papel()); }
void desenha_chamadas_perfil_oval(ContextoCotas& c) { perfil(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_oval(ContextoCotas& c) { perfil(c, EstiloCotas::papel()); }
void desenha_chamadas_chapelona_oval(ContextoCotas& c) { chapelona(c, EstiloCotas::tela()); }
void desenha_cotas_chapelona_oval(ContextoCotas& c) { chapelona(c, EstiloCotas::papel()); }

void registra_cotas_oval(TabelaCotas& t) {
  registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_oval);
  registra(t, FamiliaCotas::Oval, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_oval);
}
