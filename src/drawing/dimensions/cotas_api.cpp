/*
 * Draws dimension lines, arrowheads, radius call-outs, texts and axes on either output, choosing
 * the picture or the sheet routine by tela(). Lines and texts share the optional arrangement in
 * c.arranjo: a line is noted there once drawn, and a text asks it for an offset before being
 * written. Lines should therefore be drawn before the texts that have to keep clear of them.
 * Coordinates are in output units, which escala_arranjo relates to the millimetres the arrangement
 * works in.
 */
#include "drawing/dimensions/cotas_api.h"

#include <cmath>

#include "model/projeto.h"

using platform::DrawingSurface;

double ContextoCotas::pi() const { return prj.constantes.pi; }
int ContextoCotas::idioma() const { return prj.deslocamento_idioma; }

float ContextoCotas::x(float x_mm) const {
  return tela() ? static_cast<float>(calcula_x_tela(geometria.janela, x_mm)) : calcula_x_impressora(geometria.escala, x_mm);
}

float ContextoCotas::y(float y_mm) const {
  return tela() ? static_cast<float>(calcula_y_tela(geometria.janela, y_mm)) : calcula_y_impressora(geometria.escala, y_mm);
}

// Millimetres per output unit on each axis. Sheet units are millimetres already, hence 1. On the
// picture, a device width of 960 over a scale width of 480 gives 2 * 25.4 / 96, about 0.529. The
// absolute value keeps the factor positive when an axis runs backwards, and a scale of zero falls
// back to 1 because the factors are also used as divisors.
EscalaArranjo escala_arranjo(const ContextoCotas& c) {
  if (!c.tela()) return {1, 1};
  const DrawingSurface& s = c.superficie;
  if (s.scale_width() == 0 || s.scale_height() == 0) return {1, 1};
  return {std::fabs(s.device_width() / s.scale_width()) * 25.4 / 96,
          std::fabs(s.device_height() / s.scale_height()) * 25.4 / 96};
}

// Lines printed with a pen wider than 1 are noted as outline, the others as plain lines; on the
// picture the pen width is not looked at.
void anota_linha(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  if (!c.arranjo) return;
  const EscalaArranjo e = escala_arranjo(c);
  const PontoFolha a{x1 * e.x, y1 * e.y}, b{x2 * e.x, y2 * e.y};
  if (!c.tela() && c.superficie.draw_width() > 1)
    c.arranjo->contorno(a, b);
  else
    c.arranjo->linha(a, b);
}

void linha(ContextoCotas& c, float x1, float y1, float x2, float y2) {
  if (!c.cotar) return;
  exige_coordenadas({x1, y1, x2, y2});
  if (c.tela())
    desenha_linha_canal(c.superficie, x1, y1, x2, y2);
  else
    c.superficie.line(x1, y1, x2, y2);
  anota_linha(c, x1, y1, x2, y2);
}

// The tip is at (xt, yt) and (dx, dy) is the way it points, of any length. The base centre lies
// one arrowhead length behind, and the corners half a base to each side along the perpendicular
// (-uy, ux). On the sheet, with a length of 2, a tip at (50, 30) pointing along (5, 0) has its
// base centre at (48, 30). A zero direction draws nothing, which also covers dimension lines of no
// length.
void seta(ContextoCotas& c, float xt, float yt, float dx, float dy) {
  if (!c.cotar) return;
  exige_coordenadas({xt, yt, dx, dy});
  const double n = std::hypot(dx, dy);
  if (n == 0) return;
  const double ux = dx / n, uy = dy / n;
  const double comprimento = c.tela() ? kComprimentoSetaTela : kComprimentoSetaImpressora;
  const double meia = c.tela() ? calcula_meia_base_seta_tela(c.pi()) : calcula_meia_base_seta_impressora(c.pi());
  const double bx = xt - comprimento * ux, by = yt - comprimento * uy;
  linha(c, xt, yt, static_cast<float>(bx - meia * uy), static_cast<float>(by + meia * ux));
  linha(c, xt, yt, static_cast<float>(bx + meia * uy), static_cast<float>(by - meia * ux));
}

// Draws the arrowheads at both ends, turning them round on the sheet when setas_cruzam finds that
// they would cross between the ends. This applies only if both point outwards along the line,
// within about 2.6 degrees (cosine 0.999); other directions are drawn as given.
void setas_cota(ContextoCotas& c, float x1, float y1, float dx1, float dy1, float x2, float y2, float dx2, float dy2) {
  if (!c.cotar) return;
  exige_coordenadas({x1, y1, dx1, dy1, x2, y2, dx2, dy2});
  const double lx = x1 - x2, ly = y1 - y2;  // from the second end to the first
  const double n = std::hypot(lx, ly), n1 = std::hypot(dx1, dy1), n2 = std::hypot(dx2, dy2);
  const bool fora = n > 0 && n1 > 0 && n2 > 0 && (dx1 * lx + dy1 * ly) / (n * n1) > 0.999 &&
                    (dx2 * lx + dy2 * ly) / (n * n2) < -0.999;
  if (c.tela() || !fora || !setas_cruzam({x1, y1}, {x2, y2}, kComprimentoSetaImpressora)) {
    seta(c, x1, y1, dx1, dy1);
    seta(c, x2, y2, dx2, dy2);
    return;
  }
  // Here n is above zero, since fora requires it. Each end is lengthened outwards by two arrowhead
  // lengths to carry the reversed head: ends at x = 3 and x = 0 with a length of 2 give e = 4 / 3,
  // and the line then reaches 7 and -4.
  const double e = 2 * kComprimentoSetaImpressora / n;
  linha(c, x1, y1, static_cast<float>(x1 + lx * e), static_cast<float>(y1 + ly * e));
  linha(c, x2, y2, static_cast<float>(x2 - lx * e), static_cast<float>(y2 - ly * e));
  seta(c, x1, y1, -dx1, -dy1);
  seta(c, x2, y2, -dx2, -dy2);
}

// Each end gets the direction away from the other, the outward case in which setas_cota may turn
// the heads round.
void linha_cota(ContextoCotas& c, float x1, float y1, float x2, float y2) {
  if (!c.cotar) return;
  linha(c, x1, y1, x2, y2);
  setas_cota(c, x1, y1, x1 - x2, y1 - y2, x2, y2, x2 - x1, y2 - y1);
}

// The signs sx and sy choose the quadrant of the 70° leader; the head's sides at 55° and 85° lie
// 15° to either side of it. The far end is returned even when nothing is drawn, so positions
// worked out from it stay the same.
QPointF chamada_raio(ContextoCotas& c, float xp, float yp, int sx, int sy) {
  const double pi = c.pi();
  const float lx = c.tela() ? calcula_seta_cos70_tela(pi) : calcula_seta_cos70_impressora(pi);
  const float ly = c.tela() ? calcula_seta_sen70_tela(pi) : calcula_seta_sen70_impressora(pi);
  const float ax55 = c.tela() ? calcula_seta_cos55_tela(pi) : calcula_seta_cos55_impressora(pi);
  const float ay55 = c.tela() ? calcula_seta_sen55_tela(pi) : calcula_seta_sen55_impressora(pi);
  const float ax85 = c.tela() ? calcula_seta_cos85_tela(pi) : calcula_seta_cos85_impressora(pi);
  const float ay85 = c.tela() ? calcula_seta_sen85_tela(pi) : calcula_seta_sen85_impressora(pi);
  const QPointF fim(xp + sx * lx, yp + sy * ly);
  linha(c, xp, yp, static_cast<float>(fim.x()), static_cast<float>(fim.y()));
  linha(c, xp, yp, xp + sx * ax55, yp + sy * ay55);
  linha(c, xp, yp, xp + sx * ax85, yp + sy * ay85);
  return fim;
}

namespace {

// Where a text with its corner at (x, y) goes, as an offset in output units: ArranjoTextos places
// it in sheet millimetres, or in millimetres of the 96-dot screen on the picture.
PontoFolha coloca_texto(ContextoCotas& c, double x, double y, double largura, double altura, double graus) {
  const EscalaArranjo e = escala_arranjo(c);
  const PontoFolha d = c.arranjo->coloca({{x * e.x, y * e.y}, largura * e.x, altura * e.y, graus});
  // A text with no clear place beside its own lines is led to the place it took.
  for (const auto& [a, b] : c.arranjo->chamada())
    linha(c, static_cast<float>(a.x / e.x), static_cast<float>(a.y / e.y), static_cast<float>(b.x / e.x),
          static_cast<float>(b.y / e.y));
  // Back from millimetres to output units, so the caller can add the offset to its own position.
  return {d.x / e.x, d.y / e.y};
}

}  // namespace

// Writes at the surface's current position, which the caller must have set. The dimension switch
// is not tested here, so callers test it themselves.
void imprime_texto(ContextoCotas& c, const std::string& t) {
  DrawingSurface& s = c.superficie;
  auto escreve = [&] {
    // Noted before printing, because print moves the current position.
    if (c.escritos && c.tela()) c.escritos->push_back({t, s.font(), s.current_x(), s.current_y()});
    s.print(t);
  };
  if (!c.arranjo) {
    escreve();
    return;
  }
  const double x = s.current_x(), y = s.current_y();
  const PontoFolha d = coloca_texto(c, x, y, s.text_width(t), s.text_height(t), 0);
  if (d.x == 0 && d.y == 0) {
    escreve();
    return;
  }
  s.set_current_x(x + d.x);
  s.set_current_y(y + d.y);
  escreve();
  // The next line starts where it would have had the text stayed.
  s.set_current_y(s.current_y() - d.y);
}

void texto(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  exige_coordenadas({x, y});
  c.superficie.set_current_x(x);
  c.superficie.set_current_y(y);
  imprime_texto(c, t);
}

// The corner is found from the width in the current font: x = 100 and a width of 30 start the text
// at 85. The arrangement may still move it from there.
void texto_centrado(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  texto(c, t, static_cast<float>(x - c.superficie.text_width(t) / 2), y);
}

void texto_direita(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  texto(c, t, static_cast<float>(x - c.superficie.text_width(t)), y);
}

// The angle is in tenths of a degree, so 900 reaches the arrangement as 90.0.
void texto_girado(ContextoCotas& c, const std::string& t, int angulo, float x, float y) {
  if (!c.cotar) return;
  exige_coordenadas({x, y});
  double xi = x, yi = y;
  if (c.tela()) {
    if (c.arranjo) {
      // Measured in the font the turned text is written in.
      DrawingSurface& s = c.superficie;
      // The font is kept and put back because measuring changes its size on the shared surface;
      // the entry in escritos and later texts then see the caller's font.
      const platform::SurfaceFont fonte = s.font();
      s.set_font_size(std::round(define_tamanho_fonte_tela(s, 2)));
      const double largura = s.text_width(t), altura = s.text_height(t);
      s.set_font(fonte);
      const PontoFolha d = coloca_texto(c, xi, yi, largura, altura, angulo / 10.0);
      xi += d.x, yi += d.y;
    }
    if (c.escritos) c.escritos->push_back({t, c.superficie.font(), xi, yi, true, angulo});
    escreve_texto_girado(c.superficie, t, angulo, xi, yi);
    return;
  }
  if (c.arranjo) {
    const PontoFolha d = coloca_texto(c, xi, yi, largura_texto_girado(c.superficie, t),
                                      altura_texto_girado(c.superficie, t), angulo / 10.0);
    xi += d.x, yi += d.y;
  }
  imprime_texto_girado(c.superficie, t, xi, yi, angulo);
}

// On the sheet the size is set here and returned unchanged; on the picture the result is whatever
// define_tamanho_fonte_tela gives for that surface.
double tamanho_fonte(ContextoCotas& c, double pontos) {
  if (c.tela()) return define_tamanho_fonte_tela(c.superficie, pontos);
  c.superficie.set_font_size(pontos);
  return pontos;
}

void eixos_hv(ContextoCotas& c) {
  if (c.tela())
    EixosHV(c.superficie, c.geometria);
  else
    EixosHVPrinter(c.superficie, c.geometria);
}

void eixos_hv_especial(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  if (c.tela())
    EixosHVEspecial(c.superficie, c.geometria, yinic, yfim);
  else
    EixosHVPrinterEspecial(c.superficie, c.geometria, yinic, yfim);
}

// Drawn only with the dimensions on, whereas the other axis functions here do not consult that
// switch.
void eixo_v_perfil(ContextoCotas& c) {
  if (c.cotar) EixosVPerfil(c.superficie, c.geometria);
}

void eixo_v_especial(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  EixosVEspecial(c.superficie, yinic, yfim);
}

// The output is not tested: the printer routine runs whatever tela() says, so the caller has to
// choose it for the sheet. The same holds for the two functions that follow.
void eixo_v_chapelona_impressora(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  EixosVChapelonaPrinter(c.superficie, c.geometria, yinic, yfim);
}

void eixo_v_perfil_impressora(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  EixosVPerfilPrinter(c.superficie, c.geometria, yinic, yfim);
}

void eixo_v_dogbone_impressora(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  EixosVPrinterDogbone(c.superficie, c.geometria, yinic, yfim);
}
