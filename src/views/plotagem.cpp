#include "views/plotagem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "calc/contorno/canal_sem_barra.h"
#include "model/campos.h"
#include "views/cores.h"

using platform::DrawingSurface;
using platform::VbColor;

namespace {

// Result slot of a pass; rows outside the table read as 0.
double resultado(const Projeto& prj, int passe, int slot) {
  if (passe < 0 || passe > kMaxPasses || slot < 0 || slot >= kSlotsResultado) return 0;
  return prj.resultados_passe[passe][slot];
}

// Quadrant images: signs of x and y of image k (1..4).
constexpr int kSinalX[5] = {0, 1, -1, -1, 1};
constexpr int kSinalY[5] = {0, 1, 1, -1, -1};

}  // namespace

void esquece_tracos(ContextoDesenho& ctx, const DrawingSurface* alvo) {
  std::erase_if(ctx.saida.tracos, [alvo](const TracoDesenho& t) { return t.alvo == alvo; });
  ctx.saida.inicio_figura = std::min(ctx.saida.inicio_figura, ctx.saida.tracos.size());
}

void fixa_tamanho_tela(Projeto& prj, const ContextoDesenho& ctx) {
  prj.constantes.largura_tela_pixels = ctx.entrada.tela_largura_px;
  prj.constantes.altura_tela_pixels = ctx.entrada.tela_altura_px;
}

DrawingSurface* superficie_modo(const ContextoDesenho& ctx) {
  const SuperficiesDesenho& s = ctx.superficies;
  switch (ctx.entrada.vista) {
    case VistaDesenhada::Simulador: return s.simulador;
    case VistaDesenhada::Tecnica: return s.tecnica;
    case VistaDesenhada::AjusteLuz: return s.ajuste_luz;
    case VistaDesenhada::Contato: return s.contato;
    case VistaDesenhada::Nenhuma: break;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Getters and print sheet

float pega_altura_desenho(const Projeto& prj) { return static_cast<float>(resultado(prj, prj.passe_atual, 17)); }

float pega_largura_desenho(const Projeto& prj) {
  return static_cast<float>(1.2 * resultado(prj, prj.passe_atual, 16));
}

float pega_largura_desenho_passe(const Projeto& prj, int passe) {
  return static_cast<float>(1.2 * resultado(prj, passe, 16));
}

float pega_largura_canal_anterior(const Projeto& prj, int passe) {
  return static_cast<float>(passe == 2 ? resultado(prj, 2, 16) : resultado(prj, passe - 1, 16));
}

// Flat rolls have no groove width: a thumbnail then measures the pass by its bar.
float largura_desenho_miniatura(const Projeto& prj, int passe) {
  const float w = pega_largura_desenho_passe(prj, passe);
  return w != 0 ? w : static_cast<float>(1.2 * resultado(prj, passe, slot::largura_saida));
}

float altura_desenho_miniatura(const Projeto& prj, int passe) {
  const float h = pega_largura_canal_anterior(prj, passe);
  if (h != 0) return h;
  return static_cast<float>(resultado(prj, passe == 2 ? 2 : passe - 1, slot::largura_saida));
}

double calcula_x_folha(const ContextoDesenho& ctx, float c, float f) {
  const double k = ctx.entrada.modo_escala_impressao == 0 ? 200.0 : 260.0;
  return 20.0 + (k - static_cast<double>(f) * c) / 2.0;
}

double calcula_y_folha(const ContextoDesenho&, float c, float f) {
  return 30.0 + (160.0 - static_cast<double>(f) * c) / 2.0;
}

namespace {

float escala_passo(float s, double l1, double l2) {
  const double hi = l1 / 1.5, lo = l2 / 1.5;
  double k = 1;
  if (k * s > hi) {
    k = 0.5;
    if (k * s > hi) k = 0.25;
  } else if (k * s < lo) {
    k = 2;
    if (k * s < lo) k = 2.5;
    if (k * s < lo) k = 5;
  }
  return static_cast<float>(k);
}

}  // namespace

float calcula_escala_largura(float s) { return escala_passo(s, 200, 100); }
float calcula_escala_altura(float s) { return escala_passo(s, 160, 80); }

float calcula_escala_automatica(float largura, float altura) {
  const float a = calcula_escala_largura(largura), b = calcula_escala_altura(altura);
  return b < a ? b : a;
}

// ---------------------------------------------------------------------------------------------
// View set-ups

namespace {

// Steps 1 to 3 of a set-up: pixel and millimetre sizes of the picture, then clear it; and the
// screen size the segment plotters count their lines by.
void mede_e_limpa(Projeto& prj, ContextoDesenho& ctx, DrawingSurface& p) {
  fixa_tamanho_tela(prj, ctx);
  p.set_scale_mode(platform::ScaleMode::Pixel);
  ctx.entrada.largura_vista_pixels = static_cast<float>(p.scale_width());
  ctx.entrada.altura_vista_pixels = static_cast<float>(p.scale_height());
  p.set_scale_mode(platform::ScaleMode::Millimeter);
  ctx.entrada.largura_vista_mm = static_cast<float>(p.scale_width());
  ctx.entrada.altura_vista_mm = static_cast<float>(p.scale_height());
  p.cls();
  esquece_tracos(ctx, &p);
}

// Steps 8 to 12: fits the box w by h (drawing mm) with the fill fraction f and gives the picture
// its user scale, moved by the pan offsets when asked. `ajusta` false keeps zoom_contato.
void ajusta_escala(ContextoDesenho& ctx, DrawingSurface& p, double w, double h, double f, bool ajusta, bool pan) {
  // A picture without inner size (a minimised window) keeps its scale: there is nothing to fit.
  if (ctx.entrada.largura_vista_mm <= 0 || ctx.entrada.altura_vista_mm <= 0) return;
  if (w == 0) w = 0.1;
  if (h == 0) h = 0.1;
  if (ajusta) {
    if (w / ctx.entrada.largura_vista_mm > h / ctx.entrada.altura_vista_mm)
      ctx.entrada.zoom_contato = ctx.entrada.largura_vista_mm / w;
    else
      ctx.entrada.zoom_contato = ctx.entrada.altura_vista_mm / h;
  }
  if (ctx.entrada.zoom_contato == 0) return;
  const double W = (ctx.entrada.largura_vista_mm / 2.0) / ctx.entrada.zoom_contato / f;
  const double H = (ctx.entrada.altura_vista_mm / 2.0) / ctx.entrada.zoom_contato / f;
  const double dx = pan ? ctx.entrada.deslocamento_vista_x : 0, dy = pan ? ctx.entrada.deslocamento_vista_y : 0;
  p.scale(-W - dx, H - dy, W - dx, -H - dy);
  ctx.entrada.janela_tela_x[1] = -W;
  ctx.entrada.janela_tela_x[2] = W;
  ctx.entrada.janela_tela_y[1] = H;
  ctx.entrada.janela_tela_y[2] = -H;
}

void prepara_vista_com_anterior(Projeto& prj, ContextoDesenho& ctx, DrawingSurface* p, std::int16_t& passe) {
  if (!p) return;
  mede_e_limpa(prj, ctx, *p);
  if (passe < 1) passe = 2;
  ctx.entrada.altura_desenho = pega_altura_desenho(prj);
  ctx.entrada.largura_desenho = pega_largura_desenho(prj);
  const double a = resultado(prj, prj.passe_atual - 1, 17);
  const double b = resultado(prj, prj.passe_atual - 1, 16);
  const double w = a > ctx.entrada.largura_desenho ? a : ctx.entrada.largura_desenho;
  const double h = b > ctx.entrada.altura_desenho ? b : ctx.entrada.altura_desenho;
  ajusta_escala(ctx, *p, w, h, 0.5, true, false);
}

}  // namespace

void prepara_vista_simulador(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  prepara_vista_com_anterior(prj, ctx, ctx.superficies.simulador, passe);
}
void prepara_vista_tecnica(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  prepara_vista_com_anterior(prj, ctx, ctx.superficies.tecnica, passe);
}
void prepara_vista_ajuste_luz(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  prepara_vista_com_anterior(prj, ctx, ctx.superficies.ajuste_luz, passe);
}
void prepara_vista_um_passe(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  prepara_vista_com_anterior(prj, ctx, ctx.superficies.um_passe, passe);
}

void prepara_vista_contato(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe, std::optional<double> zoom) {
  DrawingSurface* p = ctx.superficies.contato;
  if (!p) return;
  mede_e_limpa(prj, ctx, *p);
  if (passe <= 0) passe = 2;
  ctx.entrada.altura_desenho = pega_altura_desenho(prj);
  ctx.entrada.largura_desenho = pega_largura_desenho(prj);
  ajusta_escala(ctx, *p, ctx.entrada.largura_desenho, ctx.entrada.altura_desenho, 0.5, !zoom.has_value(), true);
}

void prepara_vista_desenho_canal(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  DrawingSurface* p = ctx.superficies.desenho_canal;
  if (!p) return;
  fixa_tamanho_tela(prj, ctx);
  p->set_scale_mode(platform::ScaleMode::Millimeter);
  ctx.entrada.largura_vista_mm = static_cast<float>(p->scale_width());
  ctx.entrada.altura_vista_mm = static_cast<float>(p->scale_height());
  p->cls();
  esquece_tracos(ctx, p);
  if (passe <= 0) passe = 2;
  ajusta_escala(ctx, *p, ctx.entrada.largura_desenho, ctx.entrada.altura_desenho, 0.42, true, false);
}

void prepara_vista_miniatura(Projeto& prj, ContextoDesenho& ctx, int indice) {
  DrawingSurface* p = ctx.superficies.miniatura(indice);
  if (!p) return;
  mede_e_limpa(prj, ctx, *p);
  if (prj.passe_atual <= 0) prj.passe_atual = 2;
  const int q = prj.indice_passe_auxiliar + 1;
  ajusta_escala(ctx, *p, largura_desenho_miniatura(prj, q), pega_largura_canal_anterior(prj, q), 0.5, true, false);
}

void redesenha_vista(Projeto& prj, ContextoDesenho& ctx, std::int16_t& passe) {
  const EntradaDesenho& e = ctx.entrada;
  // The picture of a pass without results is sized by its groove, laid out from its own values.
  const CanalSemBarra canal(prj, prj.passe_atual);
  if (e.vista == VistaDesenhada::Simulador && passe != 0)
    prepara_vista_simulador(prj, ctx, passe);
  else if (e.vista == VistaDesenhada::Tecnica)
    prepara_vista_tecnica(prj, ctx, passe);
  else if (e.janela_desenho_canal)
    prepara_vista_desenho_canal(prj, ctx, passe);
  else if (e.vista == VistaDesenhada::AjusteLuz)
    prepara_vista_ajuste_luz(prj, ctx, passe);
  else if (e.vista == VistaDesenhada::Contato)
    prepara_vista_contato(prj, ctx, passe);
}

// ---------------------------------------------------------------------------------------------
// Resamplers

namespace {

struct Ponto {
  double x, y, r;
};

Ponto ponto(const ContextoDesenho& ctx, int k) {
  if (!TabelaContorno::ponto_valido(k)) throw std::out_of_range("ponto do contorno");
  return {ctx.saida.contorno.contorno_x[k], ctx.saida.contorno.contorno_y[k], ctx.saida.contorno.contorno_r[k]};
}

// The shared stepping: X(1) = −x_a, then each point adds L / n.
void passo(ContextoDesenho& ctx, const Ponto& a, const Ponto& b, std::vector<double>& X) {
  const int n = ctx.saida.numero_pontos_segmento;
  const double L = std::fabs(a.x - b.x);
  ctx.saida.comprimento_segmento = L;
  if (n == 0) throw std::domain_error("passo nulo");
  const double s = L / n;
  X.at(1) = -a.x;
  for (int i = 2; i <= n + 1; ++i) X.at(i) = X.at(i - 1) + s;
}

void arco(ContextoDesenho& ctx, int pa, int pb, int pc, std::vector<double>& X, std::vector<double>& Y, bool inferior) {
  const Ponto a = ponto(ctx, pa), b = ponto(ctx, pb), c = ponto(ctx, pc);
  passo(ctx, a, b, X);
  const double xc = -c.x, yc = c.y, r = c.r;
  const int n = ctx.saida.numero_pontos_segmento;
  for (int i = 1; i <= n + 1; ++i) {
    const double x = X.at(i);
    if (!inferior) {
      const double D = -4 * x * x + 8 * xc * x - 4 * xc * xc + 4 * r * r;
      Y.at(i) = D >= 0 ? (2 * yc + std::sqrt(D)) / 2 : 0;
    } else {
      const double D = 4 * yc * yc - 4 * x * x + 8 * xc * x - 4 * xc * xc - 4 * yc * yc + 4 * r * r;
      Y.at(i) = D >= 0 ? (2 * yc - std::sqrt(D)) / 2 : 0;
    }
  }
}

}  // namespace

void copia_par_de_pontos(ContextoDesenho& ctx, int pa, int pb, std::vector<double>& X, std::vector<double>& Y) {
  const Ponto a = ponto(ctx, pa), b = ponto(ctx, pb);
  X.at(1) = -a.x;
  Y.at(1) = a.y;
  X.at(2) = -b.x;
  Y.at(2) = b.y;
}

void reamostra_segmento_horizontal(ContextoDesenho& ctx, int pa, int pb, std::vector<double>& X,
                                   std::vector<double>& Y) {
  const Ponto a = ponto(ctx, pa), b = ponto(ctx, pb);
  passo(ctx, a, b, X);
  const int n = ctx.saida.numero_pontos_segmento;
  for (int i = 1; i <= n + 1; ++i) Y.at(i) = a.y;
  X.at(n) = -b.x;
}

void reamostra_segmento_reto(ContextoDesenho& ctx, int pa, int pb, std::vector<double>& X, std::vector<double>& Y) {
  const Ponto a = ponto(ctx, pa), b = ponto(ctx, pb);
  passo(ctx, a, b, X);
  const int n = ctx.saida.numero_pontos_segmento;
  Y.at(1) = a.y;
  for (int i = 2; i <= n + 1; ++i) {
    if (a.x == b.x)
      Y.at(i) = b.y;  // an upright segment: the stepped points stay on its upper end
    else
      Y.at(i) = a.y + (X.at(i) + a.x) * (b.y - a.y) / (a.x - b.x);
  }
  X.at(n) = -b.x;
  Y.at(n) = b.y;
}

void reamostra_arco(ContextoDesenho& ctx, int pa, int pb, int pc, std::vector<double>& X, std::vector<double>& Y) {
  arco(ctx, pa, pb, pc, X, Y, false);
}

void reamostra_arco_inferior(ContextoDesenho& ctx, int pa, int pb, int pc, std::vector<double>& X,
                             std::vector<double>& Y) {
  arco(ctx, pa, pb, pc, X, Y, true);
}

// The kind-4 arc. The user's entry-bar switch is left as it is: drawing never changes it.
void reamostra_arco_quac(ContextoDesenho& ctx, int pa, int pb, int pc, std::vector<double>& X,
                         std::vector<double>& Y) {
  arco(ctx, pa, pb, pc, X, Y, false);
}

// ---------------------------------------------------------------------------------------------
// Segment plotters

namespace {

enum class Plotador { Canal, Barra, Barra2 };

struct Alvo {
  DrawingSurface* superficie = nullptr;
  bool impressora = false;
  bool folha = false;      // the drawing window's picture
  bool simulador = false;  // Picture5 as the mode being drawn
  bool contato = false;    // the contact test runs
  bool fecha = false;      // the closing line at the axis is drawn
};

// The target of `destino_desenho` for a plotter; superficie nullptr: nothing is drawn.
Alvo alvo_do_destino(const ContextoDesenho& ctx, Plotador pl) {
  Alvo a;
  const SuperficiesDesenho& s = ctx.superficies;
  switch (ctx.entrada.destino_desenho) {
    case kDestinoModo:
      a.superficie = superficie_modo(ctx);
      if (a.superficie) {
        // Only the groove plotter sets the simulator's line style; bars take the caller's.
        a.simulador = pl == Plotador::Canal && ctx.entrada.vista == VistaDesenhada::Simulador;
        a.fecha = true;
      } else if (pl == Plotador::Canal && ctx.entrada.janela_desenho_canal) {
        a.superficie = s.desenho_canal;
        a.folha = true;
      }
      break;
    case kDestinoImpressora:
      // Bars never reach the printer: only the groove plotter draws there.
      if (pl == Plotador::Canal) {
        a.superficie = s.impressora;
        a.impressora = true;
      }
      break;
    case kDestinoContato:
      a.superficie = s.contato;
      a.contato = pl != Plotador::Barra2;
      a.fecha = true;
      break;
    case kDestinoMiniatura:
      a.superficie = s.miniatura(ctx.entrada.indice_miniatura);
      a.fecha = true;
      break;
    case kDestinoUmPasse:
      a.superficie = s.um_passe;
      a.fecha = true;
      break;
    default:
      break;
  }
  return a;
}

// Where a plotter puts the run point (x, y) of quadrant image k.
QPointF imagem(Plotador pl, int k, double x, double y) {
  const double sx = kSinalX[k], sy = kSinalY[k];
  switch (pl) {
    case Plotador::Canal: return {sx * x, sy * y};
    case Plotador::Barra: return {sx * y, sy * x};
    case Plotador::Barra2: {
      const double u = sx * x, v = sy * y;
      return {(u - v) * 0.707, (u + v) * 0.707};
    }
  }
  return {};
}

// The closing line's far end: image k of point (x, y) with its x reversed (for the bar plotter
// the vertical coordinate, its run x, is reversed).
QPointF imagem_espelhada(Plotador pl, int k, double x, double y) {
  const double sx = kSinalX[k], sy = kSinalY[k];
  switch (pl) {
    case Plotador::Canal: return {-sx * x, sy * y};
    case Plotador::Barra: return {sx * y, -sy * x};
    case Plotador::Barra2: {
      const double u = -sx * x, v = sy * y;
      return {(u - v) * 0.707, (u + v) * 0.707};
    }
  }
  return {};
}

void desenha_segmento(Projeto& prj, ContextoDesenho& ctx, Plotador pl, int pa, int pb, int pc, int tipo) {
  if (ctx.saida.registro_segmentos)
    ctx.saida.registro_segmentos->push_back(
        {pl == Plotador::Canal ? 'C' : pl == Plotador::Barra ? 'B' : '2', pa, pb, pc, tipo});
  try {
    // 1. Screen size (not by the turned bar plotter).
    if (pl != Plotador::Barra) {
      prj.constantes.largura_tela_pixels = ctx.entrada.tela_largura_px;
      prj.constantes.altura_tela_pixels = ctx.entrada.tela_altura_px;
    }
    // 2. Line count.
    if (!TabelaContorno::ponto_valido(pa) || !TabelaContorno::ponto_valido(pb)) return;
    const double L = std::fabs(ctx.saida.contorno.contorno_x[pb] - ctx.saida.contorno.contorno_x[pa]);
    ctx.saida.comprimento_segmento = L;
    if (ctx.entrada.largura_vista_mm == 0 || ctx.entrada.altura_vista_mm == 0) return;
    const double nx = std::floor(2 * L * prj.constantes.largura_tela_pixels / ctx.entrada.largura_vista_mm);
    const double ny = std::floor(2 * L * prj.constantes.altura_tela_pixels / ctx.entrada.altura_vista_mm);
    double nd = nx;
    if (ny > nd) nd = ny;
    if (nd > 90) nd = 90;
    if (!(nd > 1)) nd = 2;
    int n = static_cast<int>(nd);
    ctx.saida.numero_pontos_segmento = n;

    // 3. Run.
    std::vector<double> X(n + 2, 0.0), Y(n + 2, 0.0);
    switch (tipo) {
      case 1:
        copia_par_de_pontos(ctx, pa, pb, X, Y);
        n = 1;
        break;
      case 2: reamostra_segmento_horizontal(ctx, pa, pb, X, Y); break;
      case 3: reamostra_segmento_reto(ctx, pa, pb, X, Y); break;
      case 4: reamostra_arco(ctx, pa, pb, pc, X, Y); break;
      case 5: reamostra_arco_inferior(ctx, pa, pb, pc, X, Y); break;
      case 7: reamostra_arco_quac(ctx, pa, pb, pc, X, Y); break;
      default: break;
    }

    // 4. Roll angle reset.
    if (ctx.entrada.destino_desenho == kDestinoModo) ctx.entrada.angulo_rotacao_desenho = 0;

    // 5. Roll section: the run bent onto the circle about (0, d) at the roll angle.
    const double theta = ctx.entrada.angulo_rotacao_desenho * prj.constantes.radianos_por_grau;
    const double d = ctx.entrada.deslocamento_desenho;
    const double h = d * std::sin(theta);
    for (int i = 1; i <= n + 1; ++i) {
      const double q = (Y[i] - d) * (Y[i] - d) - h * h;
      if (q < 0) return;
      Y[i] = d < 0 ? d + std::sqrt(q) : d - std::sqrt(q);
    }

    // 6. Print scale state (groove plotter only).
    if (pl == Plotador::Canal) {
      ctx.entrada.altura_desenho = pega_altura_desenho(prj);
      ctx.entrada.largura_desenho = pega_largura_desenho(prj);
      ctx.entrada.fator_escala_impressao = 2 * calcula_escala_automatica(ctx.entrada.largura_desenho, ctx.entrada.altura_desenho);
      if (ctx.entrada.destino_desenho == kDestinoImpressora) {
        if (ctx.entrada.modo_escala_impressao == 1)
          ctx.entrada.fator_escala_impressao = 2;
        else if (ctx.entrada.modo_escala_impressao == 2)
          ctx.entrada.fator_escala_impressao = static_cast<float>(ctx.entrada.fator_escala_livre);
      }
    }

    // 7. Lines.
    const Alvo alvo = alvo_do_destino(ctx, pl);
    const bool algum_alvo = ctx.entrada.destino_desenho == kDestinoModo || ctx.entrada.destino_desenho == kDestinoImpressora ||
                            ctx.entrada.destino_desenho == kDestinoContato || ctx.entrada.destino_desenho == kDestinoMiniatura ||
                            ctx.entrada.destino_desenho == kDestinoUmPasse;
    if (!alvo.superficie) {
      // A chosen picture that does not exist ends the call; the contact test still runs when
      // every image is left out, but needs its picture.
      (void)algum_alvo;
      return;
    }
    DrawingSurface& sup = *alvo.superficie;
    const auto desenhado = [&](int k) { return ctx.entrada.quadrante_oculto[k] == 0; };

    auto para_alvo = [&](QPointF p) -> QPointF {
      if (alvo.impressora)
        return {calcula_x_folha(ctx, static_cast<float>(p.x()), ctx.entrada.fator_escala_impressao),
                calcula_y_folha(ctx, static_cast<float>(p.y()), ctx.entrada.fator_escala_impressao)};
      return {static_cast<float>(p.x()), static_cast<float>(p.y())};
    };

    // The contact test: the colour the entry bar was filled with, under the run's points in image
    // 1 (the last point excluded). The points are probed before this segment draws, so that no
    // line of its own covers them.
    const VbColor contato = ctx.saida.cor_preenchimento_contato;
    if (alvo.contato) {
      for (int i = 1; i <= n; ++i) {
        const VbColor c = sup.point(static_cast<float>(X[i]), static_cast<float>(Y[i]));
        if (contato >= 0 && c == contato && ctx.entrada.busca_contato == 1) {
          ctx.saida.contato_encontrado = 1;
          ctx.saida.x_contato = std::fabs(X[i]);
          ctx.saida.y_contato = Y[i];
        }
      }
    }
    // The lines of every point, images 1 to 4 in turn, go to the surface as one batch.
    std::vector<QLineF> linhas;
    linhas.reserve(static_cast<size_t>(4 * n));
    for (int i = 1; i <= n; ++i) {
      for (int k = 1; k <= 4; ++k) {
        if (!desenhado(k)) continue;
        linhas.emplace_back(para_alvo(imagem(pl, k, X[i], Y[i])), para_alvo(imagem(pl, k, X[i + 1], Y[i + 1])));
      }
    }
    if (alvo.simulador) sup.set_draw_style(platform::DrawStyle::Solid);
    if (alvo.folha) sup.set_fore_color(platform::rgb(0, 0, 255));
    sup.lines(linhas);
    if (alvo.folha) sup.set_fore_color(platform::kBlack);
    {
      // The outline as the fills see it: the segment's own path, without the stepped point that
      // a level run or line adds past its second point. On the printer in page mm: the sheet's
      // texts keep off it.
      std::vector<int> indices;
      indices.reserve(static_cast<size_t>(n) + 1);
      const bool reta = tipo == 2 || (tipo == 3 && ctx.saida.contorno.contorno_x[pa] < ctx.saida.contorno.contorno_x[pb]);
      if (tipo == 1)
        indices = {1, 2};
      else if (reta)
        indices = {1, n};
      else
        for (int i = 1; i <= (tipo == 3 ? n : n + 1); ++i) indices.push_back(i);
      const VbColor cor = alvo.folha ? platform::rgb(0, 0, 255) : sup.fore_color();
      for (int k = 1; k <= 4; ++k) {
        if (!desenhado(k)) continue;
        std::vector<QPointF> pts;
        pts.reserve(indices.size());
        for (int i : indices)
          pts.push_back(alvo.impressora ? para_alvo(imagem(pl, k, X[i], Y[i])) : imagem(pl, k, X[i], Y[i]));
        ctx.saida.tracos.push_back({&sup, std::move(pts), cor, sup.draw_width(), true});
      }
    }

    // 8. Closing line at the axis. A point pair already reaches the axis with its last point,
    // so it gets none.
    if (alvo.fecha && tipo != 1 && ctx.saida.contorno.contorno_x[pb] == 0 && n >= 2) {
      for (int k = 1; k <= 4; ++k) {
        if (!desenhado(k)) continue;
        const QPointF a = para_alvo(imagem(pl, k, X[n], Y[n]));
        const QPointF b = para_alvo(imagem_espelhada(pl, k, X[n - 1], Y[n - 1]));
        sup.line(a.x(), a.y(), b.x(), b.y());
        ctx.saida.tracos.push_back({&sup, {a, b}, sup.fore_color(), sup.draw_width(), false});
      }
    }
  } catch (...) {
    // A failing segment ends silently; what was drawn stays.
  }
}

}  // namespace

void desenha_segmento_canal(Projeto& prj, ContextoDesenho& ctx, int pa, int pb, int pc, int tipo) {
  desenha_segmento(prj, ctx, Plotador::Canal, pa, pb, pc, tipo);
}

void desenha_segmento_barra(Projeto& prj, ContextoDesenho& ctx, int pa, int pb, int pc, int tipo) {
  desenha_segmento(prj, ctx, Plotador::Barra, pa, pb, pc, tipo);
}

void desenha_segmento_barra2(Projeto& prj, ContextoDesenho& ctx, int pa, int pb, int pc, int tipo) {
  desenha_segmento(prj, ctx, Plotador::Barra2, pa, pb, pc, tipo);
}
