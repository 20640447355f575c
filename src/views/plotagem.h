// Outline plotting: the drawing context shared by the views and the outline routines, the view
// set-ups that give a picture a millimetre coordinate system centred on the pass, the print-sheet
// placement, the resampling of contour segments into runs of points, the three segment plotters
// (groove unturned; bar with its axes exchanged; bar turned by 45°), the bar section fills and
// the view axes.
//
// Drawing coordinates are millimetres of the outline with the origin at the centre of the pass,
// x across and y up. An outline is held as one quarter in the contour point table and plotted in
// its four quadrant images.
//
// Protocol of the context: a caller that draws anywhere but the picture of `vista` stores
// its target in `destino_desenho` first and stores 0 (or the value it saved) again when done; a
// routine that lays out or draws an outline saves `angulo_rotacao_desenho`, sets it to 0 and
// restores it; `deslocamento_desenho` is set to the roll diameter of the pass before its outline
// is plotted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/contorno/contorno.h"
#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"

// Values of `destino_desenho`.
constexpr int kDestinoModo = 0;        // the picture of `vista`, the mode being drawn
constexpr int kDestinoImpressora = 1;  // the printer
constexpr int kDestinoContato = 2;     // the contact picture, with the contact test
constexpr int kDestinoMiniatura = 3;   // the thumbnail pic_todos(indice_miniatura)
constexpr int kDestinoUmPasse = 6;     // the one-pass picture

// The picture a drawing of destination kDestinoModo goes to (the mode shown in the main window).
enum class VistaDesenhada { Nenhuma, Simulador, Tecnica, AjusteLuz, Contato };

// The drawing surfaces the plotters draw on; a missing one is nullptr (nothing is drawn there).
struct SuperficiesDesenho {
  platform::DrawingSurface* simulador = nullptr;   // Picture5: simulator
  platform::DrawingSurface* tecnica = nullptr;     // picture55: technical mode
  platform::DrawingSurface* ajuste_luz = nullptr;  // pic5_luz: gap adjustment
  platform::DrawingSurface* contato = nullptr;     // pic5_angulo: contact analysis
  platform::DrawingSurface* um_passe = nullptr;    // Picture11: one-pass view
  platform::DrawingSurface* desenho_canal = nullptr;  // groove drawing window
  platform::DrawingSurface* impressora = nullptr;     // the printed page while printing
  std::vector<platform::DrawingSurface*> pic_todos;   // thumbnails of the all-passes view, by index

  platform::DrawingSurface* miniatura(int indice) const {
    return indice >= 0 && indice < static_cast<int>(pic_todos.size()) ? pic_todos[indice] : nullptr;
  }
};

// One polyline a plotter drew, kept so that the section fills can fill the closed outline.
struct TracoDesenho {
  platform::DrawingSurface* alvo = nullptr;
  std::vector<QPointF> pontos;  // in the target's scale at the time it was drawn
  platform::VbColor cor = 0;
  int largura = 1;
  bool contorno = true;  // part of the outline (false: a closing line at the axis)
};

// One segment call as a plotter received it: 'C' the groove plotter, 'B' the turned bar plotter,
// '2' the bar plotter turned by 45°.
struct ChamadaSegmento {
  char plotador;
  int ponto_inicial, ponto_final, ponto_centro, tipo_segmento;
  bool operator==(const ChamadaSegmento&) const = default;
};

// What the caller sets before a drawing: where it goes, the view and plot parameters, the
// display switches and colour scheme.
struct EntradaDesenho {
  int destino_desenho = kDestinoModo;
  double angulo_rotacao_desenho = 0;  // degrees
  double deslocamento_desenho = 0;    // mm

  // Which pictures are being drawn: the mode's picture, and the other views that are open.
  VistaDesenhada vista = VistaDesenhada::Nenhuma;
  bool janela_desenho_canal = false;  // the groove drawing window is open
  bool vista_todos_passes = false;
  bool vista_um_passe = false;

  // The screen the program shows on, in pixels (set by the main window from its screen). The
  // plotters copy it into the project's constants (`largura_tela_pixels`, `altura_tela_pixels`).
  int tela_largura_px = 1920;
  int tela_altura_px = 1080;

  double zoom_contato = 1;
  float largura_vista_pixels = 0, altura_vista_pixels = 0;
  float largura_vista_mm = 0, altura_vista_mm = 0;
  double deslocamento_vista_x = 0, deslocamento_vista_y = 0;
  float largura_desenho = 0, altura_desenho = 0;
  float fator_escala_impressao = 0;
  std::array<double, 3> janela_tela_x{};  // elements 1 and 2
  std::array<double, 3> janela_tela_y{};

  std::array<double, 5> quadrante_oculto{};  // flags 1..4; non-zero leaves that image out
  int indice_miniatura = 0;
  double busca_contato = 0;
  int modo_escala_impressao = 0;  // 0 automatic, 1 scale 1:1, 2 free scale
  double fator_escala_livre = 0;

  // True while an entry bar is drawn through the exit-bar drawing or a bar-shape routine: the
  // exit-bar drawing then leaves the section fill to the entry-bar drawing.
  bool desenhando_barra_entrada = false;

  // Display switches and colour scheme (the user's; drawing reads them, never writes).
  int esquema_cores = 6;  // 0..8, the preferences list index
  bool mostra_canal = true;
  bool mostra_barra_entrada = true;
  bool mostra_barra_saida = true;

  OpcoesContorno opcoes_contorno;
};

// What a drawing leaves: the contour table of the pass laid out last (the dimension lines read
// it), the contact result, the figures of the last segment and the outlines for the fills.
struct SaidaDesenho {
  TabelaContorno contorno;

  double comprimento_segmento = 0;
  int numero_pontos_segmento = 0;
  int contato_encontrado = 0;
  double x_contato = 0, y_contato = 0;

  // Outlines drawn since each picture was last set up, for the section fills.
  std::vector<TracoDesenho> tracos;
  size_t inicio_figura = 0;  // first line of the bar outline being drawn
  // The fill colour the entry-bar fill last painted into the contact picture: the contact test
  // looks for it under the groove's points (-1 before any fill).
  platform::VbColor cor_preenchimento_contato = -1;

  // When set, every plotter call is listed here (to check the chains of an outline).
  std::vector<ChamadaSegmento>* registro_segmentos = nullptr;
};

struct ContextoDesenho {
  EntradaDesenho entrada;
  SaidaDesenho saida;
  SuperficiesDesenho superficies;
};

// Marks the start of a bar outline: the next section fill fills what is plotted from here on.
inline void inicia_figura(ContextoDesenho& ctx) { ctx.saida.inicio_figura = ctx.saida.tracos.size(); }

// Forgets the recorded outlines of a surface (its picture was cleared).
void esquece_tracos(ContextoDesenho& ctx, const platform::DrawingSurface* alvo);

// Stores the context's screen size in the project's constants, as opening a project does. Every
// set-up of a picture does it, so the turned bar plotter, which counts its lines by the stored
// size without storing it, draws the same whether or not another plotter ran before it.
void fixa_tamanho_tela(Projeto& prj, const ContextoDesenho& ctx);

// ---------------------------------------------------------------------------------------------
// View set-ups and getters

// Each set-up measures its picture, clears it and stores the screen size (fixa_tamanho_tela).
// Sets up the picture of the mode being drawn: simulator (pass not 0), technical, groove drawing, gap
// adjustment, contact analysis, in this order; none of them: nothing happens.
void redesenha_vista(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
void prepara_vista_simulador(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
void prepara_vista_tecnica(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
void prepara_vista_ajuste_luz(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
void prepara_vista_um_passe(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
// With `zoom` given the scale is not fitted again (zoom and pan survive the redraw).
void prepara_vista_contato(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe,
                           std::optional<double> zoom = std::nullopt);
void prepara_vista_desenho_canal(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe);
void prepara_vista_miniatura(Projeto& prj, ContextoDesenho& ctx, int indice);

float pega_altura_desenho(const Projeto& prj);
float pega_largura_desenho(const Projeto& prj);
float pega_largura_desenho_passe(const Projeto& prj, int passe);
float pega_largura_canal_anterior(const Projeto& prj, int passe);
// The thumbnail's drawing width and height of a pass; by its bar where the rolls are flat.
float largura_desenho_miniatura(const Projeto& prj, int passe);
float altura_desenho_miniatura(const Projeto& prj, int passe);

// Printed sheet: position in mm of a drawing coordinate c for the scale factor f.
double calcula_x_folha(const ContextoDesenho& ctx, float c, float f);
double calcula_y_folha(const ContextoDesenho& ctx, float c, float f);
float calcula_escala_automatica(float largura, float altura);
float calcula_escala_largura(float s);
float calcula_escala_altura(float s);

// ---------------------------------------------------------------------------------------------
// Resampling of one segment into the run X, Y (indices 0..n+1, n = numero_pontos_segmento).
// A point number outside 0..200 throws std::out_of_range.

void copia_par_de_pontos(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, std::vector<double>& X,
                         std::vector<double>& Y);
void reamostra_segmento_horizontal(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, std::vector<double>& X,
                                   std::vector<double>& Y);
void reamostra_segmento_reto(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, std::vector<double>& X,
                             std::vector<double>& Y);
void reamostra_arco(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro, std::vector<double>& X,
                    std::vector<double>& Y);
void reamostra_arco_inferior(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro,
                             std::vector<double>& X, std::vector<double>& Y);
void reamostra_arco_quac(ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro,
                         std::vector<double>& X, std::vector<double>& Y);

// ---------------------------------------------------------------------------------------------
// Segment plotters. Segment kinds: 1 point pair, 2 level run at the height of the first point,
// 3 straight line, 4 arc about the centre point, upper root, 5 the same arc, lower root, 7 the
// kind-4 arc under another number. They never raise: a failing segment ends silently.

// Groove outlines (and bars as their pass left them); the only plotter that draws on the printer.
void desenha_segmento_canal(Projeto& prj, ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro,
                            int tipo_segmento);
// Bar outlines with the two coordinates exchanged (a quarter turn).
void desenha_segmento_barra(Projeto& prj, ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro,
                            int tipo_segmento);
// Bar outlines turned by 45°.
void desenha_segmento_barra2(Projeto& prj, ContextoDesenho& ctx, int ponto_inicial, int ponto_final, int ponto_centro,
                             int tipo_segmento);

// ---------------------------------------------------------------------------------------------
// Section fills and axes

// Fills the entry bar just drawn with element 2 of the colour scheme.
void preenche_secao(Projeto& prj, ContextoDesenho& ctx);
// Fills the exit bar just drawn with element 3 and whitens the open space beside it.
void preenche_secao_impressora(Projeto& prj, ContextoDesenho& ctx);
// The dash-dot axes of the view; `passe` only for a thumbnail.
void desenha_eixos_vista(Projeto& prj, ContextoDesenho& ctx, std::optional<std::int16_t> passe = std::nullopt);

// The picture of the mode being drawn, `vista` (simulator, technical, gap adjustment,
// contact), or nullptr.
platform::DrawingSurface* superficie_modo(const ContextoDesenho& ctx);
