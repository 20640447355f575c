// Groove and bar outlines by groove type: the layout of the contour point table for one pass, and
// the drawing of the groove, the exit bar and the bar's edge at the roll gap as chains of segments.
//
// Plain C++ without Qt. The routines read the pass's groove columns (`dados_passe`), its groove
// type (`dados_equip` column 1) and its calculation results (`resultados_passe`), lay the points
// out in the table, and leave the drawn pass's values in the working values `passe_em_calculo`
// (the dimension lines of the groove drawing read them after an outline). Every layout starts
// those values afresh from the pass's own results, so that what it reads is never what the
// calculation of another pass or an earlier drawing left there. The drawing routines
// hand every segment to a `PlotadorContorno`: the view layer wires it to the segment plotters,
// the tests record the chains.
//
// A segment is (first point, second point, centre point or 0, kind): 1 the two points joined;
// 2 a level line at the height of the first point between the two points' x; 3 a straight line;
// 4 the arc of the circle around the centre point with the radius stored there, on its side of
// larger y; 5 the same circle on its side of smaller y.
//
// Failures (a groove value that is not a number, a square root of a negative, a division by zero)
// end the failing routine, or only the failing statement for the routines that go on past their
// failures; the points set so far stay, the others read 0 (every layout starts from an empty
// table). No routine here lets an exception out of its entry points.
#pragma once

#include <string>

#include "calc/contorno/contorno_tabela.h"
#include "model/passe_em_calculo.h"

struct Projeto;

// What the outline routines ask of the plotting layer.
class PlotadorContorno {
 public:
  virtual ~PlotadorContorno() = default;
  // The groove plotter (unturned) and the bar plotter (the two coordinates exchanged).
  virtual void desenha_segmento_canal(int ponto_inicial, int ponto_final, int ponto_centro, int tipo_segmento) = 0;
  virtual void desenha_segmento_barra(int ponto_inicial, int ponto_final, int ponto_centro, int tipo_segmento) = 0;
  // Fills the section of the exit bar just drawn.
  virtual void preenche_secao_impressora() = 0;
  // Draws the bar that pass `passe` hands to the next pass, as the entry bar of that pass.
  virtual void desenha_barra_entrada(const std::string& tipo_canal, int passe) = 0;
  // Draw width of the view pictures: the mode pictures and the one-pass picture take `largura`,
  // the thumbnail being drawn only when `miniatura` is true.
  virtual void largura_traco(int largura, bool miniatura) = 0;
  // Before a groove outline: the gap-adjustment and contact pictures draw in black, the contact
  // picture with width 1 when it is the target.
  virtual void prepara_traco_canal() = 0;
  // Half the width, in drawing millimetres, of the picture being drawn into (0 when unknown).
  virtual double meia_largura_vista() = 0;
};

// State of other windows that the outline routines read and write: the crowned groove bottom of
// the groove drawing window (box grooves and the edging pass), its template view, and the first
// contact angle of the contact analysis.
struct OpcoesContorno {
  bool fundo_abaulado = false;        // "Fundo Abaulado" ticked
  bool opt_concavo = true;            // "Fundo côncavo"
  bool opt_convexo = false;           // "Fundo convexo"
  double raio_abaulado = 0;           // crown radius as last confirmed, mm
  double flecha_abaulado = 0;         // crown sagitta as last confirmed, mm
  std::string ultimo_dado_abaulado;   // "raio", "flecha" or empty
  // The input boxes into which the layout writes the value converted from the other one.
  std::string txt_raio_caixa, txt_flecha_caixa, txt_raio_cape, txt_flecha_cape;

  bool desenhando_chapelona = false;  // the template view is being drawn

  double angulo_primeiro_contato = 0;  // degrees; 0 while none is known
};

// Everything the outline routines use besides the project. The references point into the
// plotting context of the view being drawn.
struct ContextoContorno {
  TabelaContorno& tabela;
  OpcoesContorno& opcoes;
  double& angulo_rotacao_desenho;  // degrees; zero while an outline is laid out or a bar drawn
  double& deslocamento_desenho;    // set to the roll diameter of the pass laid out

  double largura_vista = 0;     // drawing mm; the roll-surface line runs out to it (past the picture's edge)
  double zoom_contato = 1;      // picture mm per drawing mm
  bool desenho_canal = false;   // the groove drawing window is open (its menu item ticked)
  // The exit bar is being drawn as the entry bar of the next pass, as it left its own pass: the
  // entry-bar drawing fills the section itself, and a twisting round hands its bar on turned.
  bool desenhando_barra_entrada = false;

  PlotadorContorno* plotador = nullptr;  // needed by the drawing routines only
};

// ---------------------------------------------------------------------------------------------
// Layout

// The working values an outline of pass `passe` starts from: the pass's own, as its calculation
// stored them in its result row; the values that reach no slot read 0.
PasseEmCalculo valores_de_desenho(const Projeto& prj, int passe);

// Fills the table for pass `passe` (1 the initial section, 2..50 the rolling passes) by the
// routine of its groove type (code or display name). A type without an outline leaves the table
// empty. The table is emptied first (every point 0, fillet case 0); the routine of the type sets
// what it lays out. Sets `deslocamento_desenho` to the pass's roll diameter and the working values
// `passe_em_calculo` to valores_de_desenho of the pass before the routine runs, for every type: no
// value of another pass or of an earlier drawing reaches the outline.
void calcula_contorno_canal(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);

// The fillet at the roll gap, shared by the groove types (contorno_comum.cpp): the fillet's points
// and the bar's edge beside it, points 41 to 46, for fillet case `caso`
// from the points `inicio` (the fillet meets the flank), `centro` and `fim` (it meets the roll
// surface). `raio` is the text of the pass's fillet column. Raises on a failure.
void calcula_raio_na_luz(Projeto& prj, ContextoContorno& c, int caso, int inicio, int centro, int fim, int passe,
                         const std::string& raio, const std::string& tipo_canal);

// The fillet case chosen from the free-spread width w, the theoretical groove width, the x of the
// fillet's end on the roll surface and the gap: 0 w within the groove, 1 the bar's edge ends on
// the fillet, 2 it bulges into the gap by at most half the gap, 3 by more.
int caso_concordancia_de(double w, double largura_canal_teorico, double x_fim, double luz);

// Per groove type (tipo_canal as the dispatcher received it). They raise on a failure, except the
// box and round layouts, which go on past each failing statement.
void calcula_contorno_quad(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_caix(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_liso(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_retangulo(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_cape(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_redo(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_oval(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_ovca(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_diam(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_quac(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_slit(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);
void calcula_contorno_dogb(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);

// ---------------------------------------------------------------------------------------------
// Drawing (through c.plotador)

// What a view asks for: `o_que` 1 the groove, 2 the bar leaving the pass, 3 the bar the pass hands
// to the next one. Only passes the last calculation reached are drawn (the entry bar only when the
// next pass was reached too), and a bar only of a pass it calculated; the groove of a pass without
// results is laid out from its own values (canal_sem_barra.h).
void desenha_passe(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe, int o_que);

// The groove of the pass as its chain of segments; the template view leaves out the roll-surface
// line beyond the fillet.
void desenha_contorno_canal(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);

// The bar leaving the pass, in a heavier line, then its section fill (unless the entry-bar drawing
// fills it itself).
void desenha_barra_saida(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe);

// The bar's edge at the roll gap (contorno_comum.cpp) from points 41 to 46 by fillet case (and 24 to 26 for a round
// groove), with the groove plotter; the second form with the bar plotter. They take the arguments
// of calcula_raio_na_luz; the points drawn are always 41 to 46. Raise on a failure.
void desenha_cantos_barra(Projeto& prj, ContextoContorno& c, int caso, int inicio, int centro, int fim, int passe,
                          const std::string& raio, const std::string& tipo_canal);
void desenha_cantos_barra2(Projeto& prj, ContextoContorno& c, int caso, int inicio, int centro, int fim, int passe,
                           const std::string& raio, const std::string& tipo_canal);

// Exit bars per groove type; each expects the layout of the same pass in the table. They raise on
// a failure (what was drawn stays).
void desenha_barra_saida_quad(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_caix(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_liso(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_cape(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_redo(Projeto& prj, ContextoContorno& c, int passe, const std::string& tipo_canal);
void desenha_barra_saida_redo_torce(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_oval(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_ovca(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_diam(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_quac(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_slit(Projeto& prj, ContextoContorno& c, int passe);
void desenha_barra_saida_dogb(Projeto& prj, ContextoContorno& c, int passe);
