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

void linha(ContextoCotas& c, float x1, float y1, float x2, float y2) {
  if (!c.cotar) return;
  exige_coordenadas({x1, y1, x2, y2});
  if (c.tela())
    desenha_linha_canal(c.superficie, x1, y1, x2, y2);
  else
    c.superficie.line(x1, y1, x2, y2);
}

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

void linha_cota(ContextoCotas& c, float x1, float y1, float x2, float y2) {
  if (!c.cotar) return;
  linha(c, x1, y1, x2, y2);
  seta(c, x1, y1, x1 - x2, y1 - y2);
  seta(c, x2, y2, x2 - x1, y2 - y1);
}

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

void texto(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  exige_coordenadas({x, y});
  c.superficie.set_current_x(x);
  c.superficie.set_current_y(y);
  c.superficie.print(t);
}

void texto_centrado(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  texto(c, t, static_cast<float>(x - c.superficie.text_width(t) / 2), y);
}

void texto_direita(ContextoCotas& c, const std::string& t, float x, float y) {
  if (!c.cotar) return;
  texto(c, t, static_cast<float>(x - c.superficie.text_width(t)), y);
}

void texto_girado(ContextoCotas& c, const std::string& t, int angulo, float x, float y) {
  if (!c.cotar) return;
  exige_coordenadas({x, y});
  if (c.tela())
    escreve_texto_girado(c.superficie, t, angulo, x, y);
  else
    imprime_texto_girado(c.superficie, t, x, y, angulo);
}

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

void eixo_v_perfil(ContextoCotas& c) {
  if (c.cotar) EixosVPerfil(c.superficie, c.geometria);
}

void eixo_v_especial(ContextoCotas& c, float yinic, float yfim) {
  exige_coordenadas({yinic, yfim});
  EixosVEspecial(c.superficie, yinic, yfim);
}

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
