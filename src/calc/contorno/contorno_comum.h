// Helpers shared by the outline routines of the groove types: reading a pass's groove columns and
// results, the type tests, the end of the roll-surface line, and the segment calls. The fillet at
// the roll gap that they share (calcula_raio_na_luz, caso_concordancia_de, desenha_cantos_barra)
// is declared in contorno.h and made in contorno_comum.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "calc/angulo_lateral_redondo.h"
#include "calc/contorno/contorno.h"
#include "calc/erro_calculo.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"

namespace contorno_detalhe {

inline void confere_passe(int passe) {
  if (passe < 0 || passe > kMaxPasses) throw ErroCalculo("passe fora da tabela");
}

// The text of a groove column of the pass.
inline const std::string& celula(const Projeto& prj, int passe, int coluna) {
  confere_passe(passe);
  return prj.dados_passe[passe][coluna];
}

// A groove column read as a number in the interface notation; raises when it is not one.
inline double coluna(const Projeto& prj, int passe, int c) { return numero_estrito(celula(prj, passe, c)); }
// The same, with an empty column reading as 0.
inline double coluna_ou_zero(const Projeto& prj, int passe, int c) { return numero_ou_zero(celula(prj, passe, c)); }
// The leading number of the column (point or comma as decimal sign); a text without one reads 0.
inline double coluna_inicial(const Projeto& prj, int passe, int c) { return numero_inicial(celula(prj, passe, c)); }

// The side angle of a round groove in degrees, as the round filling takes it: column 5, or the 30
// degrees of a groove with a height of its own and no angle (graus_lateral_redondo). A column 5
// that is not a number raises; a height that is not one is no height of its own, as the layout
// reads it.
inline double graus_lateral_do_redondo(const Projeto& prj, int passe) {
  const double graus = coluna_ou_zero(prj, passe, 5);
  if (graus != 0) return graus;
  try {
    return graus_lateral_redondo(celula(prj, passe, 3), celula(prj, passe, 4), celula(prj, passe, 5));
  } catch (const std::exception&) {
    return 0;
  }
}

inline double resultado(const Projeto& prj, int passe, int slot) {
  confere_passe(passe);
  return prj.resultados_passe[passe][slot];
}

inline const std::string& tipo_do_passe(const Projeto& prj, int passe) {
  confere_passe(passe);
  return prj.dados_equip[passe][1];
}

inline bool e_tipo(const Projeto& prj, const std::string& tipo, TipoCanal t) {
  return e_tipo_canal(tipo, t, prj.deslocamento_idioma);
}
inline bool e_texto(const Projeto& prj, const std::string& tipo, int numero) {
  return !tipo.empty() && tipo == texto(numero, prj.deslocamento_idioma);
}

inline double radianos(const Projeto& prj, double graus) { return graus * prj.constantes.radianos_por_grau; }

// The end of the roll-surface line: out of the picture, or a fifth beyond the fillet's end while
// the groove drawing window is open. Never short of the fillet's end: in a picture that shows only
// the inside of the groove (zoomed in) the line would run back across the groove.
inline double fim_superficie(const ContextoContorno& c, double x_fim_concordancia) {
  return c.desenho_canal ? 1.2 * x_fim_concordancia : std::max(c.largura_vista, x_fim_concordancia);
}

// The fillet of radius rf from a side flank at angle beta (from the vertical) into the roll surface
// at half the gap g, for a flank that meets the roll-surface line at half width `meia_largura`:
// point `inicio` where it leaves the flank, `inicio + 1` its centre, `inicio + 2` where it meets the
// roll surface and `inicio + 3` the end of the roll-surface line. The x and the y are laid out
// apart so that a layout setting all its x before its y keeps what a failure in between leaves.
inline void filete_do_flanco_x(ContextoContorno& c, int inicio, double meia_largura, double beta, double rf) {
  auto& x = c.tabela.contorno_x;
  x[inicio + 1] = meia_largura + rf * std::cos(beta) - rf * std::tan(beta) * (1 - std::sin(beta));
  x[inicio] = x[inicio + 1] - rf * std::cos(beta);
  x[inicio + 2] = x[inicio + 1];
  x[inicio + 3] = fim_superficie(c, x[inicio + 2]);
}
inline void filete_do_flanco_y(TabelaContorno& t, int inicio, double beta, double rf, double g) {
  t.contorno_y[inicio] = g / 2 + rf * (1 - std::sin(beta));
  t.contorno_y[inicio + 1] = g / 2 + rf;
  t.contorno_r[inicio + 1] = rf;
  t.contorno_y[inicio + 2] = g / 2;
  t.contorno_y[inicio + 3] = g / 2;
}

// Sets the fillet case and its flag.
inline void define_caso(ContextoContorno& c, int caso) {
  c.tabela.caso_concordancia = caso;
  c.tabela.concordancia_ativa = caso >= 1 && caso <= 3;
}

// The fillet at the roll gap by the common rule: the case from the pass's free-spread and
// theoretical groove widths (slots 4 and 16), the x of the fillet's end on the roll surface and the
// gap; then its points from the fillet's start, centre and end and the pass's fillet column.
inline void concordancia_na_luz(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe,
                                int inicio, int centro, int fim, int coluna_raio, double luz) {
  define_caso(c, caso_concordancia_de(resultado(prj, passe, 4), resultado(prj, passe, 16), c.tabela.contorno_x[fim],
                                      luz));
  calcula_raio_na_luz(prj, c, c.tabela.caso_concordancia, inicio, centro, fim, passe, celula(prj, passe, coluna_raio),
                      tipo_canal);
}

// The fillet case decided again before an exit bar is drawn: 0 while the free-spread width Bf stays
// within the theoretical width W; past it, the case of the rule, or the layout's case when no test
// of the rule holds.
inline void decide_caso_de_novo(ContextoContorno& c, double Bf, double W, double x_fim, double luz) {
  if (!(Bf > W)) {
    define_caso(c, 0);
  } else if (const int caso = caso_concordancia_de(Bf, W, x_fim, luz); caso != 0) {
    define_caso(c, caso);
  }
}

// Runs one statement of a routine that goes on past its failures.
template <typename F>
void tenta(F&& passo) {
  try {
    passo();
  } catch (const std::exception&) {
  }
}

inline PlotadorContorno& plotador(ContextoContorno& c) {
  if (!c.plotador) throw ErroCalculo("sem plotador");
  return *c.plotador;
}
inline void canal(ContextoContorno& c, int a, int b, int centro, int tipo) {
  plotador(c).desenha_segmento_canal(a, b, centro, tipo);
}
inline void barra(ContextoContorno& c, int a, int b, int centro, int tipo) {
  plotador(c).desenha_segmento_barra(a, b, centro, tipo);
}

// The exit bar's edge along the flank down to the start of the fillet at the gap (point `inicio`,
// laid out by filete_do_flanco_*), then its corners there by the layout's fillet case.
inline void flanco_e_cantos_da_barra(Projeto& prj, ContextoContorno& c, int passe, int inicio, int coluna_raio) {
  canal(c, inicio, inicio - 1, 0, 3);
  desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, inicio, inicio + 1, inicio + 2, passe,
                       celula(prj, passe, coluna_raio), "");
}

// The free side of the exit bar at the gap: an arc of radius rl and sagitta m whose chord ends on
// the bar's half width b/2; its top point, its point on the axis and its centre.
inline void arco_livre_barra(TabelaContorno& t, int topo, int lado, int centro, double b, double m, double rl) {
  t.contorno_x[topo] = b / 2 - m;
  t.contorno_y[topo] = raiz(rl * rl - (rl - m) * (rl - m));
  t.contorno_x[lado] = b / 2;
  t.contorno_y[lado] = 0;
  t.contorno_x[centro] = b / 2 - rl;
  t.contorno_y[centro] = 0;
  t.contorno_r[centro] = t.contorno_x[lado] - t.contorno_x[centro];
}

// The bar's free side at the gap for the grooves whose bar follows the groove up to where it
// leaves it: the pass's exit width and bulge radius go into the working values, and the arc is laid
// out from them and the bulge depth (column 20).
inline void lado_livre_da_barra(Projeto& prj, ContextoContorno& c, int passe, int topo, int lado, int centro) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double b = resultado(prj, passe, 20);
  const double rl = resultado(prj, passe, 22);
  pc.largura_saida = b;
  pc.raio_luz = rl;
  const double m = coluna(prj, passe, 20);
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  arco_livre_barra(c.tabela, topo, lado, centro, b, m, rl);
}

}  // namespace contorno_detalhe
