// Round grooves ("Redondo", "Redondo Torce na Saída"): a circle of the groove diameter, with or
// without straight flanks at a side angle, and a fillet to the roll surface.
//
// The layout goes on past each statement that fails; the exit-bar drawings stop at the first.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

namespace {

struct EntradasRedondo {
  double g = 0, gp = 0, D = 0, H = 0, alfa = 0, rc = 0;
};

// Column 4 empty or 0 means a groove as high as its diameter.
void le_altura(const Projeto& prj, int passe, EntradasRedondo& e) {
  tenta([&] { e.H = coluna_ou_zero(prj, passe, 4); });
  if (e.H == 0) e.H = e.D;
}

}  // namespace

void calcula_contorno_redo(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  EntradasRedondo e;
  double ws = 0, rl = 0, s54 = 0, p20 = 0, w = 0;

  tenta([&] { e.g = coluna(prj, passe, 1); });
  pc.luz = e.g;
  tenta([&] { e.gp = coluna(prj, passe, 2); });
  tenta([&] { e.D = coluna(prj, passe, 3); });
  le_altura(prj, passe, e);
  tenta([&] { e.alfa = radianos(prj, graus_lateral_do_redondo(prj, passe)); });
  tenta([&] { e.rc = coluna(prj, passe, 6); });
  tenta([&] {
    ws = resultado(prj, passe, 20);
    rl = resultado(prj, passe, 22);
    s54 = resultado(prj, passe, 54);
    w = resultado(prj, passe, 4);
  });
  tenta([&] { p20 = coluna_inicial(prj, passe, 20); });
  x[40] = p20;
  pc.largura_saida = ws;
  pc.raio_luz = rl;
  pc.corda_luz = s54;
  pc.largura_alargamento_livre = w;

  const double g = e.g, D = e.D, rc = e.rc;
  double yc = 0;
  tenta([&] { yc = (e.H - D) / 2 - (e.gp - g) / 2; });

  if (e.alfa != 0) {
    const double a = e.alfa;
    tenta([&] { x[21] = 0; y[21] = yc; r[21] = resultado(prj, passe, 49); });
    tenta([&] { x[22] = 0; y[22] = yc + D / 2; });
    tenta([&] { x[23] = D / 2 * std::cos(a); y[23] = yc + D / 2 * std::sin(a); });
    tenta([&] { y[24] = g / 2 + rc * (1 - std::sin(a)); x[24] = x[23] + std::tan(a) * (y[23] - y[24]); });
    tenta([&] { x[25] = x[24] + rc * std::cos(a); y[25] = g / 2; });
    tenta([&] { x[26] = x[25]; y[26] = g / 2 + rc; r[26] = rc; });
    pc.angulo_flanco_canal = a;
  } else {
    // The fillet touches the groove circle from outside.
    tenta([&] { x[21] = 0; y[21] = yc; r[21] = D / 2; });
    tenta([&] { x[22] = 0; y[22] = yc + D / 2; });
    tenta([&] { y[24] = g / 2 + rc; r[24] = rc; });
    tenta([&] { x[25] = raiz((rc + D / 2) * (rc + D / 2) - (y[24] - yc) * (y[24] - yc)); y[25] = g / 2; });
    tenta([&] { x[24] = x[25]; });
    tenta([&] {
      x[23] = divide(x[25] * (D / 2), rc + D / 2);
      y[23] = y[24] - divide(rc * (y[24] - yc), rc + D / 2);
    });
  }
  tenta([&] { x[27] = fim_superficie(c, e.alfa != 0 ? x[26] : x[25]); y[27] = g / 2; });

  // Fillet case; the initial section never has one.
  le_altura(prj, passe, e);
  int caso = 0;
  if (passe != 1 && w > resultado(prj, passe, 16)) caso = caso_concordancia_de(w, resultado(prj, passe, 16), x[25], pc.luz);
  define_caso(c, caso);
  tenta([&] { calcula_raio_na_luz(prj, c, caso, 26, 24, 25, passe, celula(prj, passe, 6), tipo_canal); });

  // Does the bar reach the flanks? If its contact ends inside the circular part, no.
  double a = e.alfa;
  tenta([&] {
    if (ws - 2 * p20 <= D * std::cos(a)) a = 0;
  });

  if (e.H != 0 && a != 0) {
    tenta([&] { x[1] = 0; y[1] = yc; r[1] = resultado(prj, passe, 49); });
    tenta([&] { x[2] = 0; y[2] = yc + D / 2; });
    tenta([&] { x[3] = D / 2 * std::cos(a); y[3] = yc + D / 2 * std::sin(a); });
    tenta([&] { x[4] = ws / 2; y[4] = 0; });
    tenta([&] { x[5] = ws / 2 - rl; y[5] = 0; r[5] = x[4] - x[5]; });
    tenta([&] { x[6] = ws / 2 - p20; y[6] = s54 / 2; });
  } else if (e.H != 0) {
    le_altura(prj, passe, e);
    tenta([&] { x[2] = 0; y[2] = yc + D / 2; });
    tenta([&] { x[1] = 0; y[1] = yc; r[1] = y[2] - y[1]; });
    tenta([&] { x[3] = ws / 2 - p20; y[3] = s54 / 2; });
    tenta([&] { x[4] = ws / 2; y[4] = 0; });
    tenta([&] { x[5] = ws / 2 - rl; y[5] = 0; r[5] = rl; });
    tenta([&] { x[6] = ws / 2 - p20; });
    tenta([&] { calcula_raio_na_luz(prj, c, caso, 23, 24, 25, passe, celula(prj, passe, 6), tipo_canal); });
  }
}

namespace {

// The exit bar of a round pass. `torce`: the pass before twisted the bar, which then lies turned
// in the groove: every segment goes to the bar plotter and the corner routine takes no type.
void desenha_redondo(Projeto& prj, ContextoContorno& c, int passe, const std::string& tipo_canal, bool torce) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto seg = [&](int a, int b, int centro, int tipo) {
    if (torce) barra(c, a, b, centro, tipo);
    else canal(c, a, b, centro, tipo);
  };
  const std::string tipo_cantos = torce ? std::string() : tipo_canal;

  // Read leniently first: what is not a number counts as 0.
  auto leniente = [&](int coluna) {
    return numero_de(celula(prj, passe, coluna), prj.deslocamento_idioma).value_or(0.0);
  };
  const double D = leniente(3);
  double H = leniente(4);
  if (H == 0) H = D;
  double graus = leniente(5);
  if (graus == 0) tenta([&] { graus = graus_lateral_do_redondo(prj, passe); });
  double a = radianos(prj, graus);
  const double ws = resultado(prj, passe, 20);
  pc.largura_saida = ws;
  pc.raio_luz = resultado(prj, passe, 22);
  pc.corda_luz = resultado(prj, passe, 54);
  const double p20 = coluna_inicial(prj, passe, 20);
  x[40] = p20;
  if (ws - 2 * p20 <= D * std::cos(a)) a = 0;
  // The side angle must read as a number here; an empty one is 0, as everywhere else.
  coluna_ou_zero(prj, passe, 5);

  auto circulo = [&] {
    // The plain round: the circle of the groove diameter about the pass axis.
    x[1] = -1;
    y[1] = D / 2;
    x[2] = 0;
    y[2] = 0;
    r[2] = D / 2;
    x[3] = D / 2;
    y[3] = -1;
    seg(3, 1, 2, 5);
  };

  const std::string& rc = celula(prj, passe, 6);
  if (a != 0 && H != 0) {
    pc.luz = coluna(prj, passe, 1);
    pc.largura_alargamento_livre = resultado(prj, passe, 4);
    if (passe == 1 && !torce) {
      circulo();
      return;
    }
    if (c.tabela.concordancia_ativa) {
      seg(23, 22, 21, 4);
      seg(24, 23, 0, 3);
      desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 25, 26, 24, passe, rc, tipo_cantos);
    } else {
      seg(2, 3, 1, 4);
      seg(6, 3, 0, 3);
      seg(4, 6, 5, 4);
    }
  }
  // The plain round only when the height is typed as 0 and there is no side angle (a blank
  // angle is 0; a blank height is the diameter, and the bar is drawn with its bulges).
  const std::string angulo_texto = apara(celula(prj, passe, 5));
  const bool sem_angulo = angulo_texto.empty() || angulo_texto == "0";
  if (!sem_angulo || apara(celula(prj, passe, 4)) != "0" || c.tabela.concordancia_ativa) {
    if (a == 0 && H != 0) {
      if (c.tabela.concordancia_ativa) {
        seg(23, 22, 21, 4);
        if (torce)
          desenha_cantos_barra2(prj, c, c.tabela.caso_concordancia, 23, 24, 25, passe, rc, tipo_cantos);
        else
          desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 23, 24, 25, passe, rc, tipo_cantos);
      } else {
        seg(3, 2, 1, 4);
        seg(4, 3, 5, 4);
      }
    }
  } else {
    circulo();
  }
}

}  // namespace

void desenha_barra_saida_redo(Projeto& prj, ContextoContorno& c, int passe, const std::string& tipo_canal) {
  desenha_redondo(prj, c, passe, tipo_canal, false);
}

void desenha_barra_saida_redo_torce(Projeto& prj, ContextoContorno& c, int passe) {
  desenha_redondo(prj, c, passe, std::string(), true);
}
