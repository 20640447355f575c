// What a dimension-line routine receives and the helpers it draws with.
//
// A routine draws the dimension lines and value texts of one view of the pass being drawn, either
// on the drawing window's picture (SaidaCotas::Tela: picture units 0..1000, y downward, after the
// outline and the axes) or on the printed sheet (SaidaCotas::Papel: sheet mm, inside the open page,
// after the outline and the scale label). It is called only when the pass's outline was laid out
// in this redraw or print, so `contorno` holds this pass's points and the project's
// `passe_em_calculo` the values its outline left.
//
// Every helper below that draws a line or a text does nothing while `cotar` is false ("Imprimir
// cotas" on screen, "Cotar" on paper) and raises CoordenadaInvalida for a coordinate that is not
// finite. A routine wraps each dimension item in item(): a failing item is skipped and the next one
// drawn. The panel is filled whatever `cotar` says.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/contorno/contorno.h"
#include "calc/contorno/contorno_tabela.h"
#include "calc/desenho/arranjo_textos.h"
#include "calc/desenho/coordenadas.h"
#include "calc/desenho/despacho_cotas.h"
#include "calc/desenho/guarda_cotas.h"
#include "calc/desenho/painel_canal.h"
#include "calc/desenho/setas.h"
#include "drawing/eixos_desenho.h"
#include "drawing/primitivas_desenho.h"
#include "platform/qt/superficie_desenho.h"

struct Projeto;

// A text as written on the picture: where, in which font, turned or not (escreve_texto_girado,
// angle in tenths of a degree).
struct TextoTela {
  std::string texto;
  platform::SurfaceFont fonte;
  double x = 0, y = 0;
  bool girado = false;
  int angulo = 0;
};

struct ContextoCotas {
  Projeto& prj;
  platform::DrawingSurface& superficie;  // the picture (0..1000 scale) or the printed page (mm)
  SaidaCotas saida = SaidaCotas::Tela;
  VistaCotas vista = VistaCotas::Canal;
  int passe = 2;                         // the pass drawn (passe_atual)
  const TabelaContorno& contorno;        // its laid-out contour points
  // Crowned bottom (fundo_abaulado, raio/flecha, ultimo_dado_abaulado, the concave / convex choice),
  // the template flag, and the window's four input boxes, into which a routine writes the value it
  // works out from the one confirmed last.
  OpcoesContorno& opcoes;
  GeometriaEixos geometria;              // screen window, print scale, drawing width and height
  bool cotar = true;                     // draw the lines and texts
  PainelCanal& painel;                   // the drawing window's description panel
  // The texts and lines drawn so far, by which a text whose place is taken is moved clear (none:
  // every text goes where its routine puts it).
  ArranjoTextos* arranjo = nullptr;
  // The picture's trial drawing (on a surface never shown), by which the texts are placed before
  // the drawing itself.
  bool ensaio = false;
  // Where the texts written on the picture are kept as written (none: not kept).
  std::vector<TextoTela>* escritos = nullptr;

  bool tela() const { return saida == SaidaCotas::Tela; }
  double pi() const;
  int idioma() const;
  // Drawing mm to the output's coordinates (picture units or sheet mm).
  float x(float x_mm) const;
  float y(float y_mm) const;
  // A length in picture units as drawing mm (screen only).
  double fator_x(float a) const { return calcula_fator_x_tela(geometria.janela, a); }
  double fator_y(float a) const { return calcula_fator_y_tela(geometria.janela, a); }
};

// A dimension-line routine. An empty slot (nullptr) draws nothing.
using RotinaCotas = void (*)(ContextoCotas&);

// Runs one dimension item; a failure (exception, coordinate not finite) skips it. False when skipped.
// The lines and texts it draws are taken as one dimension's (a text is placed beside its own lines).
template <class F>
bool item(ContextoCotas& c, F&& desenha) noexcept {
  const int fora = c.arranjo ? c.arranjo->abre_item() : -1;
  const bool feito = protege_item(std::forward<F>(desenha));
  if (c.arranjo) c.arranjo->fecha_item(fora);
  return feito;
}

// --- lines ---------------------------------------------------------------------------------------
// One line in output coordinates: black on the picture, the page's current colour on paper.
void linha(ContextoCotas& c, float x1, float y1, float x2, float y2);
// A leader or extension line: the same line, named for what it is.
inline void linha_chamada(ContextoCotas& c, float x1, float y1, float x2, float y2) { linha(c, x1, y1, x2, y2); }
// Straight arrowhead with its tip at (xt, yt) pointing along (dx, dy) (output coordinates, any
// length): two flanks 20 (2 mm) back along the line and 11.547 (1.1547 mm) to either side.
void seta(ContextoCotas& c, float xt, float yt, float dx, float dy);
// The two arrowheads of the dimension line from (x1, y1) to (x2, y2), tips on its ends, pointing
// along (dx1, dy1) and (dx2, dy2). On paper two heads that point outward and would cross (the line
// shorter than two heads) are drawn outside instead, each pointing in onto its end, with the line
// carried on past each end by two head lengths.
void setas_cota(ContextoCotas& c, float x1, float y1, float dx1, float dy1, float x2, float y2, float dx2, float dy2);
// Dimension line from (x1, y1) to (x2, y2) with an arrowhead at each end pointing outward.
void linha_cota(ContextoCotas& c, float x1, float y1, float x2, float y2);
// Radius call-out at the arc point (xp, yp): the leader at 70° to the horizontal, 41.41 (4.141 mm)
// long, into the quadrant of the signs sx, sy (output coordinates: sy = -1 points up), and its 30°
// arrowhead with the tip on the arc. Returns the leader's far end.
QPointF chamada_raio(ContextoCotas& c, float xp, float yp, int sx, int sy);

// Takes note of a line drawn for the placing of the texts after it: on a sheet one drawn wider than
// a dimension line belongs to the outline (the template plate).
void anota_linha(ContextoCotas& c, double x1, double y1, double x2, double y2);

// The millimetres of the text placing per output unit along x and y: 1 on a sheet; on the picture
// (0..1000 each way) the millimetres of the 96-dot screen, which differ between the axes.
struct EscalaArranjo {
  double x = 1, y = 1;
};
EscalaArranjo escala_arranjo(const ContextoCotas& c);

// --- texts ---------------------------------------------------------------------------------------
// Every text below is printed where its routine puts it, unless that place lies on a text printed
// before it or on the outline (on the picture also across a line): then it goes to the nearest clear
// place (ArranjoTextos).
//
// Text with its top-left corner at (x, y) in the output's current font.
void texto(ContextoCotas& c, const std::string& t, float x, float y);
// The same for a text the routine prints itself at the current position (x, y) already set.
void imprime_texto(ContextoCotas& c, const std::string& t);
// Text centred on x, or ending at x, measured in the output's current font; top at y.
void texto_centrado(ContextoCotas& c, const std::string& t, float x, float y);
void texto_direita(ContextoCotas& c, const std::string& t, float x, float y);
// Text turned `angulo` tenths of a degree (900 reads upward) about its top-left corner (x, y):
// escreve_texto_girado on the picture, imprime_texto_girado on paper.
void texto_girado(ContextoCotas& c, const std::string& t, int angulo, float x, float y);
// The picture's font size, snapped as the old picture did (screen); on paper the size as given.
double tamanho_fonte(ContextoCotas& c, double pontos);

// --- centre lines (drawn whether or not the dimensions are asked for) ------------------------------
void eixos_hv(ContextoCotas& c);                                  // EixosHV / EixosHVPrinter
void eixos_hv_especial(ContextoCotas& c, float yinic, float yfim);  // EixosHVEspecial / EixosHVPrinterEspecial
void eixo_v_perfil(ContextoCotas& c);                             // EixosVPerfil (screen)
void eixo_v_especial(ContextoCotas& c, float yinic, float yfim);  // EixosVEspecial (screen)
void eixo_v_chapelona_impressora(ContextoCotas& c, float yinic, float yfim);  // EixosVChapelonaPrinter
void eixo_v_perfil_impressora(ContextoCotas& c, float yinic, float yfim);     // EixosVPerfilPrinter
void eixo_v_dogbone_impressora(ContextoCotas& c, float yinic, float yfim);    // EixosVPrinterDogbone
