// The fillet at the roll gap and the bar's edge beside it, shared by the outline routines of the
// groove types: the fillet case, the fillet's points (41 to 46) and their drawing.
#include <cmath>
#include <string>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

namespace {

// The side-angle condition of round grooves: the side angle (as the round filling takes it) is
// above 20° and the exit bar, less its two bulges, is wider than the circular part of the groove.
// It is asked for every type, whose column 5 may be a blank angle or radius (dog-bone, slit,
// self-centring square); only the round grooves use the answer.
bool condicao_angulo_lateral(const Projeto& prj, const ContextoContorno& c, int passe) {
  const double angulo = graus_lateral_do_redondo(prj, passe);
  const double diametro = coluna(prj, passe, 3);
  return angulo > 20 &&
         prj.passe_em_calculo.largura_saida - 2 * c.tabela.contorno_x[40] > diametro * std::cos(radianos(prj, angulo));
}

}  // namespace

int caso_concordancia_de(double w, double largura_canal_teorico, double x_fim, double luz) {
  if (!(w > largura_canal_teorico)) return 0;
  if (w <= 2 * x_fim) return 1;
  if (w / 2 - x_fim <= luz / 2) return 2;
  if (w / 2 - x_fim > luz / 2) return 3;
  return 0;
}

void calcula_raio_na_luz(Projeto& prj, ContextoContorno& c, int caso, int inicio, int centro, int fim, int passe,
                         const std::string& raio, const std::string& tipo_canal) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  if (!TabelaContorno::ponto_valido(inicio) || !TabelaContorno::ponto_valido(centro) ||
      !TabelaContorno::ponto_valido(fim))
    throw ErroCalculo("ponto fora da tabela");
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double w = resultado(prj, passe, 4);
  const double g = pc.luz;
  pc.largura_alargamento_livre = w;
  pc.largura_saida = resultado(prj, passe, 20);
  const bool angulo_lateral = condicao_angulo_lateral(prj, c, passe);
  // Cases 2 and 3: the fillet's start, centre and end as they are, with the fillet radius.
  auto copia_concordancia = [&] {
    x[41] = x[inicio];
    y[41] = y[inicio];
    x[42] = x[centro];
    y[42] = y[centro];
    x[43] = x[fim];
    y[43] = y[fim];
    r[42] = numero_estrito(raio);
  };

  switch (caso) {
    case 1: {
      x[41] = x[inicio];
      y[41] = y[inicio];
      const double R = numero_estrito(raio);
      r[41] = R;
      x[42] = x[centro];
      y[42] = y[centro];
      r[42] = R;
      x[43] = w / 2;
      // A round groove with a side angle hands its fillet centre first.
      const bool redondo = e_nome_tipo_canal(tipo_canal, TipoCanal::Redondo, prj.deslocamento_idioma);
      const double xc = (redondo && angulo_lateral) ? x[41] : x[42];
      y[43] = g / 2 + R - raiz(R * R - (xc - w / 2) * (xc - w / 2));
      x[44] = w / 2;
      y[44] = 0;
      break;
    }
    case 2: {
      copia_concordancia();
      x[45] = w / 2;
      y[45] = 0;
      const double d = x[45] - x[43];
      r[44] = divide(d * d + (g / 2) * (g / 2), 2 * d);
      x[44] = w / 2 - r[44];
      y[44] = 0;
      break;
    }
    case 3: {
      copia_concordancia();
      x[44] = w / 2 - g / 2;
      y[44] = g / 2;
      x[45] = w / 2 - g / 2;
      y[45] = 0;
      r[45] = g / 2;
      x[46] = w / 2;
      y[46] = 0;
      break;
    }
    default:
      break;
  }
}

namespace {

void desenha_cantos(Projeto& prj, ContextoContorno& c, int caso, int passe, const std::string& tipo_canal,
                    bool plotador_barra) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  pc.largura_saida = resultado(prj, passe, 20);
  const bool angulo_lateral = condicao_angulo_lateral(prj, c, passe);
  const bool redondo = e_nome_tipo_canal(tipo_canal, TipoCanal::Redondo, prj.deslocamento_idioma);
  auto seg = [&](int a, int b, int centro, int tipo) {
    if (plotador_barra) barra(c, a, b, centro, tipo);
    else canal(c, a, b, centro, tipo);
  };
  auto& x = c.tabela.contorno_x;
  switch (caso) {
    case 1:
      if (redondo && angulo_lateral) {
        seg(43, 42, 41, 5);
        seg(44, 43, 0, 1);
      } else {
        seg(43, 41, 42, 5);
        seg(43, 44, 0, 1);
      }
      break;
    case 2:
      if (redondo) seg(25, 24, 26, 5);
      seg(43, 41, 42, 5);
      seg(45, 43, 44, 4);
      break;
    case 3: {
      if (redondo) seg(25, 24, 26, 5);
      seg(43, 41, 42, 5);
      seg(44, 43, 0, 2);
      seg(46, 44, 45, 4);
      // A bar wider than the picture: a short vertical line just inside the picture's edge stands
      // for the bar running on. The points are moved for this line only; the table keeps them.
      const double meia_largura = plotador(c).meia_largura_vista();
      if (meia_largura > 0 && x[46] > meia_largura) {
        plotador(c).largura_traco(1, false);
        const double x44 = x[44], x46 = x[46];
        x[46] = x[44] = meia_largura - 0.404;
        try {
          seg(46, 44, 0, 1);
        } catch (...) {
          x[44] = x44;
          x[46] = x46;
          throw;
        }
        x[44] = x44;
        x[46] = x46;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void desenha_cantos_barra(Projeto& prj, ContextoContorno& c, int caso, int /*inicio*/, int /*centro*/, int /*fim*/,
                          int passe, const std::string& /*raio*/, const std::string& tipo_canal) {
  desenha_cantos(prj, c, caso, passe, tipo_canal, false);
}

void desenha_cantos_barra2(Projeto& prj, ContextoContorno& c, int caso, int /*inicio*/, int /*centro*/, int /*fim*/,
                           int passe, const std::string& /*raio*/, const std::string& tipo_canal) {
  desenha_cantos(prj, c, caso, passe, tipo_canal, true);
}
