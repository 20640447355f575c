/*
 * Turns dimension geometry into strokes and texts on the output that the context holds. preta,
 * livre and cota differ only in colour and meet in reta, which checks, draws and notes each
 * stroke; arrowheads, dimension lines and radius leaders are built on them. The groove, profile
 * and template helpers at the end work from millimetre values that may be missing, so they wrap
 * their extension lines in item() one by one. A Setas must come from the same output as the
 * context it is used with, because its lengths are never rescaled afterwards.
 */
#include "drawing/dimensions/tracos.h"

#include "calc/desenho/arranjo_textos.h"

namespace tracos {

Setas::Setas(const ContextoCotas& c) {
  const double pi = c.pi();
  if (c.tela()) {
    L = kComprimentoSetaTela;
    hb = calcula_meia_base_seta_tela(pi);
    // The 2 in the field names does not run parallel: among the cosines c2_70 takes the seta2
    // value, among the sines s70 does. guia pairs c70 with s70, the chamada that is given a Setas
    // pairs c2_70 with s1_70.
    c70 = calcula_seta_cos70_tela(pi), c2_70 = calcula_seta2_cos70_tela(pi);
    s70 = calcula_seta2_sen70_tela(pi), s1_70 = calcula_seta_sen70_tela(pi);
    c55 = calcula_seta_cos55_tela(pi), s55 = calcula_seta_sen55_tela(pi);
    c85 = calcula_seta_cos85_tela(pi), s85 = calcula_seta_sen85_tela(pi);
  } else {
    L = kComprimentoSetaImpressora;
    hb = calcula_meia_base_seta_impressora(pi);
    c70 = calcula_seta_cos70_impressora(pi), c2_70 = calcula_seta2_cos70_impressora(pi);
    s70 = calcula_seta2_sen70_impressora(pi), s1_70 = calcula_seta_sen70_impressora(pi);
    c55 = calcula_seta_cos55_impressora(pi), s55 = calcula_seta_sen55_impressora(pi);
    c85 = calcula_seta_cos85_impressora(pi), s85 = calcula_seta_sen85_impressora(pi);
  }
}

namespace {
// The coordinates are checked before the switch, so a bad one fails the item even with dimensions
// turned off. A line is noted only once it has been drawn.
void reta(ContextoCotas& c, double x1, double y1, double x2, double y2, std::optional<platform::VbColor> cor) {
  exige_coordenadas({x1, y1, x2, y2});
  if (!c.cotar) return;
  c.superficie.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                    cor);
  anota_linha(c, x1, y1, x2, y2);
}
}  // namespace

void preta(ContextoCotas& c, double x1, double y1, double x2, double y2) { reta(c, x1, y1, x2, y2, platform::kBlack); }

void livre(ContextoCotas& c, double x1, double y1, double x2, double y2) { reta(c, x1, y1, x2, y2, std::nullopt); }

void cota(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  reta(c, x1, y1, x2, y2, c.tela() ? std::optional<platform::VbColor>(platform::kBlack) : std::nullopt);
}

// Has no cotar test, so the line is drawn and noted even with dimensions turned off.
void sempre(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  exige_coordenadas({x1, y1, x2, y2});
  c.superficie.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
  anota_linha(c, x1, y1, x2, y2);
}

void cor(ContextoCotas& c, platform::VbColor cor) { c.superficie.set_fore_color(cor); }

void ponta_v(ContextoCotas& c, const Setas& m, double xt, double yt, int s, bool menos_primeiro) {
  exige_coordenadas({xt, yt});
  // Negating the half base changes only which leg is drawn first, not the shape. Output y grows
  // downward: with L = 20, a tip at y = 100 and s = +1, both legs end at y = 120, below the tip.
  const double h = menos_primeiro ? -m.hb : m.hb;
  livre(c, xt, yt, xt + h, yt + m.L * s);
  livre(c, xt, yt, xt - h, yt + m.L * s);
}

void ponta_h(ContextoCotas& c, const Setas& m, double xt, double yt, int s, bool menos_primeiro) {
  exige_coordenadas({xt, yt});
  const double h = menos_primeiro ? -m.hb : m.hb;
  livre(c, xt, yt, xt + m.L * s, yt + h);
  livre(c, xt, yt, xt + m.L * s, yt - h);
}

bool setas_nao_cabem(const ContextoCotas& c, const Setas& m, double a, double b) {
  // On the picture a head's length shows between the two; on paper they may meet.
  return setas_cruzam({a, 0}, {b, 0}, c.tela() ? 1.5 * m.L : m.L);
}

bool pontas_por_fora(const ContextoCotas& c, const Setas& m, double a, double b, int sa, int sb) {
  // A line of no length has no outward sense, so its heads stay as the caller gave them.
  if (a == b) return false;
  const int fora_a = a < b ? 1 : -1;  // the sense that points from a away from b
  return sa == fora_a && sb == -fora_a && setas_nao_cabem(c, m, a, b);
}

void cota_v(ContextoCotas& c, const Setas& m, double x, double ya, double yb, int sa, int sb, bool menos_primeiro) {
  cota(c, x, ya, x, yb);
  if (pontas_por_fora(c, m, ya, yb, sa, sb)) {
    // e carries the sign of the direction from ya to yb, so both extensions lead away from the
    // line whichever end comes first. On the picture, ya = 100, yb = 130, sa = +1, sb = -1 and L =
    // 20 give e = 40: the line is carried on to 60 and 170, and the turned heads have their legs
    // at 80 and 150.
    const double e = 2 * m.L * (ya < yb ? 1 : -1);
    cota(c, x, ya, x, ya - e);
    cota(c, x, yb, x, yb + e);
    sa = -sa, sb = -sb;
  }
  ponta_v(c, m, x, ya, sa, menos_primeiro);
  ponta_v(c, m, x, yb, sb, menos_primeiro);
}

void cota_h(ContextoCotas& c, const Setas& m, double y, double xa, double xb, int sa, int sb, bool menos_primeiro) {
  cota(c, xa, y, xb, y);
  if (pontas_por_fora(c, m, xa, xb, sa, sb)) {
    const double e = 2 * m.L * (xa < xb ? 1 : -1);
    cota(c, xa, y, xa - e, y);
    cota(c, xb, y, xb + e, y);
    sa = -sa, sb = -sb;
  }
  ponta_h(c, m, xa, y, sa, menos_primeiro);
  ponta_h(c, m, xb, y, sb, menos_primeiro);
}

void guia(ContextoCotas& c, const Setas& m, double px, double py, int sx, int sy) {
  cota(c, px + sx * m.c70, py + sy * m.s70, px, py);
}

void farpas(ContextoCotas& c, const Setas& m, double px, double py, int sx, int sy) {
  cota(c, px + sx * m.c55, py + sy * m.s55, px, py);
  cota(c, px + sx * m.c85, py + sy * m.s85, px, py);
}

// The print position moves even when nothing is printed, and must be set before imprime_texto,
// which is given no coordinates.
void escreve(ContextoCotas& c, const std::string& t, double x, double y) {
  exige_coordenadas({x, y});
  c.superficie.set_current_x(static_cast<float>(x));
  c.superficie.set_current_y(static_cast<float>(y));
  if (c.cotar) imprime_texto(c, t);
}

void girado(ContextoCotas& c, const std::string& t, int angulo, double x, double y) {
  exige_coordenadas({x, y});
  texto_girado(c, t, angulo, static_cast<float>(x), static_cast<float>(y));
}

double tw(const ContextoCotas& c, const std::string& t) { return c.superficie.text_width(t); }
double th(const ContextoCotas& c, const std::string& t) { return c.superficie.text_height(t); }

std::string texto_angulo(const ContextoCotas& c, double radianos) {
  return platform::format_mask(converte_radianos_graus(static_cast<float>(radianos), c.pi()), "##0.0") + "°";
}

void extensoes_canal(ContextoCotas& c, const EstiloCotas& st, const MedidasCanal& m, float fim_boca,
                     bool com_largura) {
  // Evaluated inside each item rather than once up front, so a missing x_superficie drops just the
  // lines that start or end there and the vertical ones are still drawn.
  auto xe = [&] { return X(c, -v(m.x_superficie)); };
  item(c, [&] { linha(c, xe() - st.d(20), Y(c, m.y_superficie), xe() - st.d(70), Y(c, m.y_superficie)); });
  // The lower half mirrors the upper by negating the value, which v() must unwrap first.
  item(c, [&] { linha(c, xe() - st.d(20), Y(c, -v(m.y_superficie)), xe() - st.d(70), Y(c, -v(m.y_superficie))); });
  item(c, [&] { linha(c, X(c, 0.0) - st.d(20), Y(c, m.topo), xe() - st.d(138), Y(c, m.topo)); });
  item(c, [&] { linha(c, X(c, 0.0) - st.d(20), Y(c, -v(m.topo)), xe() - st.d(138), Y(c, -v(m.topo))); });
  if (com_largura) {
    // Each side is an item of its own, so a failure on one does not stop the other from being
    // tried.
    for (const double lado : {-1.0, 1.0})
      item(c, [&] {
        const float x = X(c, lado * v(m.meia_largura));
        linha(c, x, Y(c, 0.0) + st.d(20), x, Y(c, -v(m.topo)) + st.d(98));
      });
  }
  for (const double lado : {-1.0, 1.0})
    item(c, [&] {
      const float x = X(c, lado * v(m.meia_boca));
      linha(c, x, Y(c, m.meia_luz) - st.d(20), x, Y(c, m.topo) - st.d(fim_boca));
    });
}

// Without x_superficie both horizontal lines drop out and the sides remain; without topo just the
// roll surface line is left.
void extensoes_perfil(ContextoCotas& c, const EstiloCotas& st, const MedidasCanal& m, float fim_boca) {
  auto xe = [&] { return X(c, -v(m.x_superficie)); };
  item(c, [&] { linha(c, xe() - st.d(20), Y(c, m.y_superficie), xe() - st.d(70), Y(c, m.y_superficie)); });
  item(c, [&] { linha(c, X(c, 0.0) - st.d(20), Y(c, m.topo), xe() - st.d(70), Y(c, m.topo)); });
  for (const double lado : {-1.0, 1.0})
    item(c, [&] {
      const float x = X(c, lado * v(m.meia_boca));
      linha(c, x, Y(c, m.meia_luz) - st.d(20), x, Y(c, m.topo) - st.d(fim_boca));
    });
}

void eixo_chapelona(ContextoCotas& c, const EstiloCotas& st, float topo, float pe) {
  if (st.na_tela) protege_item([&] { EixosVEspecial(c.superficie, topo - 20, pe + 20); });
  else protege_item([&] { EixosVChapelonaPrinter(c.superficie, c.geometria, topo - 2, pe + 2); });
}

void contorno_placa(ContextoCotas& c, const LadosPlaca& q, const Valor& x_borda) {
  // Unwrapped before the first stroke, so a missing edge leaves no partial outline. The failure
  // goes to the caller, since there is no item() here. The five strokes leave the gap line open
  // between -x and +x, where the groove is.
  const float x = static_cast<float>(v(x_borda));
  linha_sempre(c, c.x(-x), q.luz, q.xl, q.luz);
  linha_sempre(c, q.xl, q.pe, q.xl, q.luz);
  linha_sempre(c, q.xl, q.pe, q.xr, q.pe);
  linha_sempre(c, q.xr, q.luz, q.xr, q.pe);
  linha_sempre(c, q.xr, q.luz, c.x(x), q.luz);
}

// The plate's sides arrive already in output coordinates, so offsets are added to them directly;
// y_superficie and meia_boca are still millimetres and may be missing.
void extensoes_chapelona(ContextoCotas& c, const EstiloCotas& st, const LadosPlaca& q, const Valor& y_superficie,
                         const Valor& meia_boca, bool com_superficie, bool com_placa) {
  if (com_superficie)
    item(c, [&] { linha(c, q.xl - st.d(20), Y(c, y_superficie), q.xl - st.d(78), Y(c, y_superficie)); });
  item(c, [&] { linha(c, X(c, 0.0) - st.d(20), q.topo, q.xl - st.d(128), q.topo); });
  for (const double lado : {-1.0, 1.0})
    item(c, [&] {
      const float x = X(c, lado * v(meia_boca));
      linha(c, x, q.luz - st.d(20), x, q.topo - st.d(68));
    });
  if (!com_placa) return;
  item(c, [&] { linha(c, q.xl - st.d(20), q.pe, q.xl - st.d(128), q.pe); });
  item(c, [&] { linha(c, q.xl, q.pe + st.d(20), q.xl, q.pe + st.d(98)); });
  item(c, [&] { linha(c, q.xr, q.pe + st.d(20), q.xr, q.pe + st.d(98)); });
}

}  // namespace tracos
