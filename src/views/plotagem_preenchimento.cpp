// Section fills and view axes.
//
// A bar section is filled as the closed polygon of the outline the plotters just drew (kept in
// the context as polylines), not by a flood fill from a seed: a flood fill runs out through any
// gap of the outline over the whole picture, and cannot paint a printed page. The polylines are
// chained end to end into closed loops, a gap between two ends closed by a straight edge. The
// fill leaves the pixels of the border colour as they are, as a border fill does.
#include <cmath>
#include <limits>

#include "views/cores.h"
#include "views/plotagem.h"

using platform::DrawingSurface;
using platform::VbColor;

namespace {

constexpr VbColor kMagenta = platform::rgb(128, 0, 128);

double distancia(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

struct Contorno {
  std::vector<std::vector<QPointF>> lacos;          // closed loops (first point not repeated)
};

// Chains polylines into closed loops: from the end of the chain, the nearest free end of another
// polyline is joined next (reversed when needed); a loop closes when its own start is nearer
// than any free end. `tolerancia` is the distance below which two ends count as one point.
Contorno encadeia(std::vector<std::vector<QPointF>> partes, double tolerancia) {
  Contorno c;
  std::erase_if(partes, [](const std::vector<QPointF>& p) { return p.size() < 2; });
  std::vector<bool> usada(partes.size(), false);
  size_t restantes = partes.size();
  for (size_t inicio = 0; inicio < partes.size(); ++inicio) {
    if (usada[inicio]) continue;
    usada[inicio] = true;
    --restantes;
    std::vector<QPointF> cadeia = partes[inicio];
    int pecas = 1;
    while (restantes > 0) {
      const QPointF fim = cadeia.back();
      double melhor = std::numeric_limits<double>::infinity();
      size_t indice = 0;
      bool inverte = false;
      for (size_t j = 0; j < partes.size(); ++j) {
        if (usada[j]) continue;
        const double a = distancia(fim, partes[j].front()), b = distancia(fim, partes[j].back());
        if (a < melhor) melhor = a, indice = j, inverte = false;
        if (b < melhor) melhor = b, indice = j, inverte = true;
      }
      const double fecha = distancia(fim, cadeia.front());
      if ((pecas >= 2 || fecha <= tolerancia) && fecha <= melhor) break;
      std::vector<QPointF> p = partes[indice];
      if (inverte) std::reverse(p.begin(), p.end());
      cadeia.insert(cadeia.end(), p.begin() + (melhor > tolerancia ? 0 : 1), p.end());
      usada[indice] = true;
      --restantes;
      ++pecas;
    }
    if (cadeia.size() >= 3) c.lacos.push_back(std::move(cadeia));
  }
  return c;
}

// The closed loops of the bar outline drawn on `s` since the figure began, in the border colour.
Contorno contorno_da_figura(const ContextoDesenho& ctx, const DrawingSurface& s, VbColor borda) {
  std::vector<std::vector<QPointF>> partes;
  for (size_t i = ctx.saida.inicio_figura; i < ctx.saida.tracos.size(); ++i) {
    const TracoDesenho& t = ctx.saida.tracos[i];
    // Bars are drawn two pixels wide; the groove's thin lines in the same colour are not theirs.
    if (t.alvo != &s || t.cor != borda || t.largura < 2 || !t.contorno) continue;
    partes.push_back(t.pontos);
  }
  // Two ends closer than a pixel are one point.
  const double px = std::max(std::fabs(s.scale_width()) / std::max(1.0, s.device_width()),
                             std::fabs(s.scale_height()) / std::max(1.0, s.device_height()));
  return encadeia(std::move(partes), px);
}

// Fills the loops with `cor`, leaving the pixels of the border colour as they are, as a fill
// bounded by that colour leaves the outlines on top.
void preenche_lacos(DrawingSurface& s, const Contorno& c, VbColor cor, VbColor borda) {
  for (const auto& laco : c.lacos) s.fill_polygon(laco, cor, borda);
}

// Seed pixel of the fills: the picture's centre, moved by the pan offsets.
bool semente(const ContextoDesenho& ctx, bool pan, int& x, int& y) {
  double fx = ctx.entrada.largura_vista_pixels / 2.0, fy = ctx.entrada.altura_vista_pixels / 2.0;
  if (pan && ctx.entrada.largura_vista_mm != 0 && ctx.entrada.altura_vista_mm != 0) {
    fx += ctx.entrada.zoom_contato * (ctx.entrada.largura_vista_pixels / ctx.entrada.largura_vista_mm) * ctx.entrada.deslocamento_vista_x;
    fy -= ctx.entrada.zoom_contato * (ctx.entrada.altura_vista_pixels / ctx.entrada.altura_vista_mm) * ctx.entrada.deslocamento_vista_y;
  }
  fx = std::nearbyint(fx);
  fy = std::nearbyint(fy);
  if (!(std::fabs(fx) <= 32767 && std::fabs(fy) <= 32767)) return false;
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return true;
}

void preenche_lado(DrawingSurface& s, int x, int y) {
  const VbColor cor = s.fill_color();
  const platform::FillStyle estilo = s.fill_style();
  s.set_fill_color(platform::kWhite);
  s.set_fill_style(platform::FillStyle::Solid);
  s.flood_fill(x, y, platform::kBlack);
  s.set_fill_color(cor);
  s.set_fill_style(estilo);
}

}  // namespace

void preenche_secao(Projeto&, ContextoDesenho& ctx) {
  const EntradaDesenho& e = ctx.entrada;
  const SuperficiesDesenho& s = ctx.superficies;
  const int d = e.destino_desenho;
  DrawingSurface* p = nullptr;
  if (e.vista == VistaDesenhada::Simulador) {
    if (d == kDestinoModo) p = s.simulador;
  } else if (e.vista == VistaDesenhada::Tecnica) {
    if (d == kDestinoModo) p = s.tecnica;
  } else if (e.vista == VistaDesenhada::AjusteLuz) {
    if (d == kDestinoModo) p = s.ajuste_luz;
  } else if (e.vista == VistaDesenhada::Contato) {
    if (d == kDestinoModo || d == kDestinoContato) p = s.contato;
  } else if (e.vista_todos_passes) {
    if (d == kDestinoMiniatura) p = s.miniatura(e.indice_miniatura);
  } else if (e.vista_um_passe) {
    if (d == kDestinoModo || d == kDestinoUmPasse) p = s.um_passe;
  }
  if (!p) return;
  const auto cor = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 2);
  if (!cor) return;
  preenche_lacos(*p, contorno_da_figura(ctx, *p, kMagenta), *cor, kMagenta);
  if (p == s.contato) ctx.saida.cor_preenchimento_contato = *cor;
}

void preenche_secao_impressora(Projeto&, ContextoDesenho& ctx) {
  const EntradaDesenho& e = ctx.entrada;
  const SuperficiesDesenho& s = ctx.superficies;
  DrawingSurface* p = nullptr;
  enum { Simulador, TecnicaOuLuz, MiniaturaOuUmPasse } tipo = Simulador;
  switch (ctx.entrada.destino_desenho) {
    case kDestinoModo:
      if (e.vista == VistaDesenhada::Simulador)
        p = s.simulador, tipo = Simulador;
      else if (e.vista == VistaDesenhada::Tecnica)
        p = s.tecnica, tipo = TecnicaOuLuz;
      else if (e.vista == VistaDesenhada::AjusteLuz)
        p = s.ajuste_luz, tipo = TecnicaOuLuz;
      break;
    case kDestinoMiniatura:
      if (e.vista_todos_passes) p = s.miniatura(e.indice_miniatura), tipo = MiniaturaOuUmPasse;
      break;
    case kDestinoUmPasse:
      if (e.vista_um_passe) p = s.um_passe, tipo = MiniaturaOuUmPasse;
      break;
    default:
      break;
  }
  if (!p) return;
  const Contorno barra = contorno_da_figura(ctx, *p, platform::kBlack);
  const auto cor = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 3);
  // The side fills whiten the open pass around the bar. They stop at black only, so filling the
  // bar after them gives what filling it before would, and a gap in the bar's outline that lets
  // them in does not show.
  int x = 0, y = 0;
  if (semente(ctx, true, x, y)) {
    const int xr = static_cast<int>(std::nearbyint(ctx.entrada.largura_vista_pixels - 1));
    switch (tipo) {
      case Simulador:
        preenche_lado(*p, 1, y);
        preenche_lado(*p, xr, y);
        break;
      case TecnicaOuLuz:
        if (ctx.entrada.mostra_canal) preenche_lado(*p, 1, y);
        if (ctx.entrada.mostra_canal) preenche_lado(*p, xr, y);
        break;
      case MiniaturaOuUmPasse:
        preenche_lado(*p, xr, y);
        preenche_lado(*p, 1, y);
        break;
    }
  }
  if (cor) preenche_lacos(*p, barra, *cor, platform::kBlack);
}

void desenha_eixos_vista(Projeto& prj, ContextoDesenho& ctx, std::optional<std::int16_t> passe) {
  const SuperficiesDesenho& s = ctx.superficies;
  DrawingSurface* p = nullptr;
  bool miniatura = false;
  switch (ctx.entrada.destino_desenho) {
    case kDestinoModo: p = superficie_modo(ctx); break;
    case kDestinoContato: p = s.contato; break;
    case kDestinoMiniatura:
      if (ctx.entrada.vista_todos_passes) p = s.miniatura(ctx.entrada.indice_miniatura), miniatura = true;
      break;
    case kDestinoUmPasse: p = s.um_passe; break;
    default: break;
  }
  if (p) {
    double x0, x1, y0, y1;
    if (miniatura) {
      // A thumbnail without its pass cannot size its axes: the routine ends here.
      if (!passe) return;
      p->set_draw_width(1);
      ctx.entrada.altura_desenho = altura_desenho_miniatura(prj, *passe);
      ctx.entrada.largura_desenho = largura_desenho_miniatura(prj, *passe);
      const double sx = ctx.entrada.janela_tela_x[1] + (2 * ctx.entrada.janela_tela_x[2] - ctx.entrada.largura_desenho) / 2;
      const double ty = ctx.entrada.janela_tela_y[2] + (2 * ctx.entrada.janela_tela_y[1] - ctx.entrada.altura_desenho) / 2;
      x0 = sx, x1 = -sx, y0 = ty, y1 = -ty;
    } else {
      if (ctx.entrada.zoom_contato == 0) return;
      const double a = (ctx.entrada.largura_vista_mm / 2.0) / ctx.entrada.zoom_contato;
      const double b = (ctx.entrada.altura_vista_mm / 2.0) / ctx.entrada.zoom_contato;
      x0 = -a, x1 = a, y0 = -b, y1 = b;
    }
    const platform::DrawStyle estilo = p->draw_style();
    p->set_draw_style(platform::DrawStyle::DashDot);
    p->line(static_cast<float>(x0), 0, static_cast<float>(x1), 0);
    p->line(0, static_cast<float>(y0), 0, static_cast<float>(y1));
    p->set_draw_style(estilo);
  }
  if (s.ajuste_luz) s.ajuste_luz->set_fore_color(kMagenta);
  if (s.contato) s.contato->set_fore_color(kMagenta);
}
