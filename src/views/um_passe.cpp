/*
 * Draws the current pass on a single picture and writes its result texts there. The command and a
 * pass change run mnu_umpasse_Click directly, while a recalculation goes through the window's
 * command. Each run draws first, then reports the technical grid as outdated, then writes the
 * text. The context's destination is kDestinoUmPasse for that time and kDestinoModo afterwards.
 */
#include "views/um_passe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "modos/estado.h"
#include "calc/analise/grade_passes.h"
#include "calc/analise/motor.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/qt/picture_box.h"
#include "views/plotagem_contorno.h"
#include "views/tipo_passe.h"
#include "views/todos_passes_grade.h"

namespace {

// The pale background of the pass pictures, &H00E8E0F0&.
constexpr platform::VbColor kFundoUmPasse = 0x00E8E0F0;

}  // namespace

VistaUmPasse::VistaUmPasse(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("vista_um_passe"));
  QWidget* area = janela.area(AreaPainel::UmPasse);
  figura_ = new platform::PictureBox(area);
  figura_->setObjectName(QStringLiteral("figura_um_passe_desenho"));
  layout_area(area)->addWidget(figura_);
  figura_->surface().set_back_color(kFundoUmPasse);
  // Set once: the picture is made here and not replaced by the code below, so the pointer stays
  // good between redraws.
  ctx_.superficies.um_passe = &figura_->surface();
}

void VistaUmPasse::executa(Comando c) {
  if (c == Comando::UmPasse) mnu_umpasse_Click();
}

void VistaUmPasse::mnu_umpasse_Click() {
  janela_.notifica(PainelTrocado{});
  janela_.mostra_modo(Comando::UmPasse);
  ctx_.entrada.destino_desenho = kDestinoUmPasse;
  // Drawing and text are guarded separately. If the drawing fails, the text is still written and
  // the destination is still put back below.
  protege([this] { redesenha_um_passe(); });
  janela_.notifica(GradeTecnicaDesatualizada{});
  protege([this] { escreve_dados_passe_um_passe(); });
  ctx_.entrada.destino_desenho = kDestinoModo;
  figura_->refresh();
}

void VistaUmPasse::redesenha_um_passe() {
  Projeto& prj = janela_.projeto();
  const EstadoPrograma& e = janela_.estado();
  ctx_.entrada.esquema_cores = e.esquema_cores;
  ctx_.entrada.vista = VistaDesenhada::Nenhuma;
  ctx_.entrada.vista_um_passe = true;
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    ctx_.entrada.tela_largura_px = tela->size().width();
    ctx_.entrada.tela_altura_px = tela->size().height();
  }
  ctx_.entrada.destino_desenho = kDestinoUmPasse;
  figura_->surface().set_back_color(kFundoUmPasse);
  auto passe = prj.passe_atual;
  prepara_vista_um_passe(prj, ctx_, passe);
  // The view starts at pass 2, so that the entering bar can be taken from a real pass. A current
  // pass of 1 becomes 2 in the project itself and stays so; the picture then has the bar of pass 1
  // entering the groove of pass 2.
  if (prj.passe_atual < 2) prj.passe_atual = 2;
  const int p = prj.passe_atual;
  if (e.mostra_barra_entrada) protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p - 1), p - 1, 3); });
  figura_->refresh();
  if (e.mostra_canal) protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 1); });
  figura_->refresh();
  // The exit bar as the display switch says, never for a pass that does not reduce the height; the
  // user's switch itself stays as it is.
  const ResultadoPasse* r = resultado_calculado(prj, p);
  // The null test comes first because the reduction can only be read from an existing result;
  // without one there is no exit bar. The outcome is kept in a member apart from the user's
  // switch.
  barra_saida_desenhada_ = e.mostra_barra_saida && r && (*r)[slot::reducao_altura] > 0;
  if (barra_saida_desenhada_) protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 2); });
  figura_->refresh();
  protege([&] { desenha_eixos_vista(prj, ctx_); });
}

void VistaUmPasse::escreve_dados_passe_um_passe() {
  platform::DrawingSurface& s = figura_->surface();
  const Projeto& prj = janela_.projeto();
  const int p = prj.passe_atual;
  // The drawing step raises the pass to 2, but it may have failed before doing so and it sets no
  // upper limit, so the range is checked again before the number is used.
  if (p < 1 || p > kMaxPasses) return;
  // The position below is given in twips, so the unit has to be set before it.
  s.set_scale_mode(platform::ScaleMode::Twip);
  s.set_current_x(0);
  s.set_current_y(300);
  s.set_fore_color(0);
  const std::string numero = pega_numero_desenho(prj, p);
  // A pass without results has its whole reason here, in as many lines as the picture needs.
  platform::print_wrapped(s, legenda_grafico_motor(prj, p, 1, numero) + "   " +
                                 legenda_grafico_motor(prj, p, 2, numero) + "   " +
                                 legenda_grafico_motor(prj, p, 3, numero));
}

void VistaUmPasse::notifica(const Evento& evento) {
  // Redraws only if the event is marked for this view and its command is checked, so a
  // recalculation does not bring the view up over another one.
  if (const auto* r = std::get_if<ProjetoRecalculado>(&evento); r && r->um_passe && janela_.comando_marcado(Comando::UmPasse))
    janela_.executa_comando(Comando::UmPasse);
}

// The pass number passed in is not used; the drawing reads passe_atual from the project, which
// must already hold the new pass. False means that the view is not shown and nothing was drawn.
bool VistaUmPasse::passe_alterado(int) {
  if (!janela_.comando_marcado(Comando::UmPasse)) return false;
  mnu_umpasse_Click();
  return true;
}
