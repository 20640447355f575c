#include "views/plotagem_contorno.h"

#include <cmath>

#include "calc/contorno/canal_sem_barra.h"
#include "model/resultado_calculado.h"
#include "views/barra_entrada.h"
#include "views/cores.h"
#include "views/tipo_passe.h"

using platform::DrawingSurface;

void PlotadorVista::desenha_segmento_canal(int a, int b, int centro, int tipo) {
  ::desenha_segmento_canal(prj_, ctx_, a, b, centro, tipo);
}

void PlotadorVista::desenha_segmento_barra(int a, int b, int centro, int tipo) {
  ::desenha_segmento_barra(prj_, ctx_, a, b, centro, tipo);
}

void PlotadorVista::preenche_secao_impressora() { ::preenche_secao_impressora(prj_, ctx_); }

void PlotadorVista::desenha_barra_entrada(const std::string& tipo_canal, int passe) {
  ::desenha_barra_entrada(prj_, ctx_, tipo_canal, static_cast<std::int16_t>(passe));
}

void PlotadorVista::largura_traco(int largura, bool miniatura) {
  const SuperficiesDesenho& s = ctx_.superficies;
  for (DrawingSurface* p : {s.simulador, s.tecnica, s.ajuste_luz, s.contato, s.um_passe})
    if (p) p->set_draw_width(largura);
  if (miniatura)
    if (DrawingSurface* m = s.miniatura(ctx_.entrada.indice_miniatura)) m->set_draw_width(largura);
  // The exit-bar drawing widens the pen as it starts a bar: its section fill fills from here.
  if (largura == 2 && miniatura) inicia_figura(ctx_);
}

void PlotadorVista::prepara_traco_canal() {
  const SuperficiesDesenho& s = ctx_.superficies;
  if (ctx_.entrada.destino_desenho == kDestinoContato && s.contato) s.contato->set_draw_width(1);
  if (s.ajuste_luz) s.ajuste_luz->set_fore_color(platform::kBlack);
  if (s.contato) s.contato->set_fore_color(platform::kBlack);
}

namespace {

// The picture a view's drawing goes into (not the printer, not the groove drawing window), or
// nullptr.
DrawingSurface* superficie_do_destino(const ContextoDesenho& ctx) {
  switch (ctx.entrada.destino_desenho) {
    case kDestinoModo: return superficie_modo(ctx);
    case kDestinoContato: return ctx.superficies.contato;
    case kDestinoMiniatura: return ctx.superficies.miniatura(ctx.entrada.indice_miniatura);
    case kDestinoUmPasse: return ctx.superficies.um_passe;
    default: return nullptr;
  }
}

// Where the roll-surface line ends outside the groove drawing window: the picture's width in
// drawing millimetres, counted from the pass centre and widened by the distance the pan moved the
// picture's centre off it, so the line crosses the picture's edge at every scale. Without a picture,
// the window of the view set up last.
double fim_superficie_vista(const ContextoDesenho& ctx) {
  if (const DrawingSurface* p = superficie_do_destino(ctx)) {
    const double largura = std::fabs(p->scale_width());
    return largura + std::fabs(p->scale_left() + p->scale_width() / 2);
  }
  return std::fabs(ctx.entrada.janela_tela_x[2] - ctx.entrada.janela_tela_x[1]);
}

}  // namespace

double PlotadorVista::meia_largura_vista() {
  // The picture being drawn into: a bar that runs beyond it is cut at its own edge.
  const DrawingSurface* p = superficie_do_destino(ctx_);
  return p ? std::fabs(p->scale_width()) / 2 : 0;
}

ContextoContorno contexto_contorno(ContextoDesenho& ctx, PlotadorContorno* plotador) {
  ContextoContorno c{ctx.saida.contorno, ctx.entrada.opcoes_contorno, ctx.entrada.angulo_rotacao_desenho, ctx.entrada.deslocamento_desenho};
  c.largura_vista = fim_superficie_vista(ctx);
  c.zoom_contato = ctx.entrada.zoom_contato;
  c.desenho_canal = ctx.entrada.janela_desenho_canal;
  c.desenhando_barra_entrada = ctx.entrada.desenhando_barra_entrada;
  c.plotador = plotador;
  return c;
}

void desenha_passe(Projeto& prj, ContextoDesenho& ctx, const std::string& tipo_canal, int passe, int o_que) {
  PlotadorVista plotador(prj, ctx);
  ContextoContorno c = contexto_contorno(ctx, &plotador);
  ::desenha_passe(prj, c, tipo_canal, passe, o_que);
}

void desenha_vista_tecnica(Projeto& prj, ContextoDesenho& ctx) {
  DrawingSurface* p = ctx.superficies.tecnica;
  if (!p || !linha_de_passe(prj, prj.passe_atual)) return;
  const int destino = ctx.entrada.destino_desenho;
  const EntradaDesenho entrada = ctx.entrada;
  ctx.entrada.destino_desenho = kDestinoModo;
  ctx.entrada.vista = VistaDesenhada::Tecnica;
  ctx.entrada.janela_desenho_canal = ctx.entrada.vista_todos_passes = ctx.entrada.vista_um_passe = false;
  // A pass without results is sized and drawn by its groove, laid out from its own values.
  const CanalSemBarra canal(prj, prj.passe_atual);
  prepara_vista_tecnica(prj, ctx, prj.passe_atual);
  if (auto fundo = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 1)) p->set_back_color(*fundo);
  const int passe = prj.passe_atual;
  auto tipo = [&](int i) -> const std::string& { return tipo_do_passe(prj, i, 0); };
  p->set_draw_style(platform::DrawStyle::Solid);
  if (ctx.entrada.mostra_barra_entrada) desenha_passe(prj, ctx, tipo(passe - 1), passe - 1, 3);
  p->set_draw_style(platform::DrawStyle::Solid);
  const bool calculado = passe >= 0 && passe < static_cast<int>(prj.situacao_calculo_passe.size()) &&
                         prj.situacao_calculo_passe[passe];
  if (calculado || ctx.entrada.mostra_canal) desenha_passe(prj, ctx, tipo(passe), passe, 1);
  p->set_draw_style(platform::DrawStyle::Solid);
  if (calculado && ctx.entrada.mostra_barra_saida) desenha_passe(prj, ctx, tipo(passe), passe, 2);
  desenha_eixos_vista(prj, ctx);
  ctx.entrada.vista = entrada.vista;
  ctx.entrada.janela_desenho_canal = entrada.janela_desenho_canal;
  ctx.entrada.vista_todos_passes = entrada.vista_todos_passes;
  ctx.entrada.vista_um_passe = entrada.vista_um_passe;
  ctx.entrada.destino_desenho = destino;
}
