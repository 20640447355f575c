/*
 * Copies the window's display state into a drawing context, then paints one pass as layers on a
 * picture: background, entry bar, groove, exit bar, axes and caption. desenha_figura_passe takes
 * the switches and the colour scheme from the context, not from the window, so
 * sincroniza_contexto_modo has to run first for them to be current.
 */
#include "views/simulador_desenho.h"

#include <QGuiApplication>
#include <algorithm>
#include <exception>
#include <QScreen>

#include "modos/estado.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"

void sincroniza_contexto_modo(JanelaModos& janela, ContextoDesenho& ctx, VistaDesenhada vista) {
  const EstadoPrograma& e = janela.estado();
  ctx.entrada.esquema_cores = e.esquema_cores;
  ctx.entrada.mostra_canal = e.mostra_canal;
  ctx.entrada.mostra_barra_entrada = e.mostra_barra_entrada;
  ctx.entrada.mostra_barra_saida = e.mostra_barra_saida;
  ctx.entrada.vista = vista;
  ctx.entrada.destino_desenho = kDestinoModo;
  ctx.entrada.janela_desenho_canal = false;
  ctx.entrada.vista_todos_passes = janela.comando_marcado(Comando::TodosPasses);
  ctx.entrada.vista_um_passe = janela.comando_marcado(Comando::UmPasse);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    ctx.entrada.tela_largura_px = tela->size().width();
    ctx.entrada.tela_altura_px = tela->size().height();
  }
}

namespace {

// A drawing step that fails is skipped; the others are still drawn.
template <class F>
void passo(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

void desenha_figura_passe(JanelaModos& janela, ContextoDesenho& ctx, platform::PictureBox& figura,
                          VistaAtualizada legenda, int passe_minimo, bool barra_saida_sempre) {
  Projeto& prj = janela.projeto();
  // The raised number is written to the project and stays there after the drawing. The clamped p
  // is only a local index for the tables: a current pass above kMaxPasses is left as it is in the
  // project.
  if (prj.passe_atual < 1) prj.passe_atual = static_cast<std::int16_t>(passe_minimo);
  const int p = std::clamp<int>(prj.passe_atual, 1, kMaxPasses);
  platform::RasterSurface& s = figura.surface();
  if (auto cor = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 1)) s.set_back_color(*cor);
  else s.cls();
  esquece_tracos(ctx, &s);
  if (p <= prj.passes_analisados)
    passo([&] {
      std::int16_t passe = static_cast<std::int16_t>(p);
      redesenha_vista(prj, ctx, passe);
    });
  // Parts are 3 for the entering bar, 1 for the groove and 2 for the leaving bar. The entering bar
  // is the one that left pass p - 1, so with p = 1 the call gets pass 0 and draws nothing.
  auto desenha = [&](int passe, int parte) {
    if (passe < 1) return;
    s.set_draw_style(platform::DrawStyle::Solid);
    passo([&] { ::desenha_passe(prj, ctx, prj.dados_equip[passe][col_equip::tipo_canal], passe, parte); });
    figura.refresh();
  };
  if (ctx.entrada.mostra_barra_entrada) desenha(p - 1, 3);
  if (ctx.entrada.mostra_canal) desenha(p, 1);
  const bool saida = barra_saida_sempre ||
                     (ctx.entrada.mostra_barra_saida && prj.resultados_passe[p][slot::reducao_altura_media] > 0);
  if (saida) desenha(p, 2);
  passo([&] { desenha_eixos_vista(prj, ctx); });
  passo([&] { janela.escreve_legenda_passe(legenda, s); });
  figura.refresh();
}
