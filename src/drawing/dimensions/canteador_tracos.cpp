/*
 * Strokes, arrowheads and texts at double precision over the drawing surface. Coordinates are
 * tested for being finite before the switch for the dimensions is read, then narrowed to float for
 * the surface. A stroke that is drawn is also passed to anota_linha, so that texts placed later
 * can take account of it. The arrowheads are pairs of strokes built from the constants that
 * setas_de picks for the output.
 */
#include "drawing/dimensions/canteador_tracos.h"

#include "platform/vbnum.h"

namespace cotas_tracos {

// The values fill Setas by position, so their order here must follow the order of its fields.
Setas setas_de(const ContextoCotas& c) {
  const double pi = c.pi();
  if (c.tela()) {
    return {calcula_seta_cos70_tela(pi),  calcula_seta2_cos70_tela(pi), calcula_seta_sen70_tela(pi),
            calcula_seta2_sen70_tela(pi), calcula_seta_cos55_tela(pi),  calcula_seta_sen55_tela(pi),
            calcula_seta_cos85_tela(pi),  calcula_seta_sen85_tela(pi),  calcula_meia_base_seta_tela(pi),
            kComprimentoSetaTela};
  }
  return {calcula_seta_cos70_impressora(pi),  calcula_seta2_cos70_impressora(pi), calcula_seta_sen70_impressora(pi),
          calcula_seta2_sen70_impressora(pi), calcula_seta_cos55_impressora(pi),  calcula_seta_sen55_impressora(pi),
          calcula_seta_cos85_impressora(pi),  calcula_seta_sen85_impressora(pi),  calcula_meia_base_seta_impressora(pi),
          kComprimentoSetaImpressora};
}

void preta(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  exige_coordenadas({x1, y1, x2, y2});
  if (c.cotar) {
    c.superficie.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                      platform::kBlack);
    anota_linha(c, x1, y1, x2, y2);
  }
}

void livre(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  exige_coordenadas({x1, y1, x2, y2});
  if (c.cotar) {
    c.superficie.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    anota_linha(c, x1, y1, x2, y2);
  }
}

void sempre(ContextoCotas& c, double x1, double y1, double x2, double y2) {
  exige_coordenadas({x1, y1, x2, y2});
  c.superficie.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
  anota_linha(c, x1, y1, x2, y2);
}

double altura_texto(ContextoCotas& c, const std::string& t) { return c.superficie.text_height(t); }
double largura_texto(ContextoCotas& c, const std::string& t) { return c.superficie.text_width(t); }

// The position goes to the surface first because imprime_texto takes the corner of the text from
// there.
void imprime(ContextoCotas& c, const std::string& t, double x, double y) {
  exige_coordenadas({x, y});
  c.superficie.set_current_x(static_cast<float>(x));
  c.superficie.set_current_y(static_cast<float>(y));
  if (c.cotar) imprime_texto(c, t);
}

// The test is made here as well because texto_girado returns before its own when dimensions are
// off.
void girado(ContextoCotas& c, const std::string& t, int angulo, double x, double y) {
  exige_coordenadas({x, y});
  texto_girado(c, t, angulo, static_cast<float>(x), static_cast<float>(y));
}

// Output y grows downwards: with a length of 20, a tip at y = 100 pointing up has its base at 120,
// pointing down at 80.
void seta_v(ContextoCotas& c, const Setas& s, double x, double y, bool para_cima, bool menos_primeiro) {
  const double yb = para_cima ? y + s.comprimento : y - s.comprimento;
  const double h = menos_primeiro ? -s.meia_base : s.meia_base;
  livre(c, x, y, x + h, yb);
  livre(c, x, y, x - h, yb);
}

// The base lies to the right of a tip that points left, so x = 50 with a length of 2 gives 52.
void seta_h(ContextoCotas& c, const Setas& s, double x, double y, bool para_esquerda, bool mais_primeiro) {
  const double xb = para_esquerda ? x + s.comprimento : x - s.comprimento;
  const double h = mais_primeiro ? s.meia_base : -s.meia_base;
  livre(c, x, y, xb, y + h);
  livre(c, x, y, xb, y - h);
}

std::string plano(double v) { return platform::plain_number(v, ','); }
std::string mascara(double v, const char* mask) { return platform::format_mask(v, mask); }

// The angle passes through float before the conversion; pi / 6 is labelled as 30 degrees with one
// decimal.
std::string texto_angulo(const ContextoCotas& c, double radianos) {
  return platform::format_mask(converte_radianos_graus(static_cast<float>(radianos), c.pi()), "##0.0") + "°";
}

}  // namespace cotas_tracos
