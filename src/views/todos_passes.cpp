/*
 * Fills a pane with train tabs and a grid of pass pictures, and keeps the pictures in step with
 * the selected tab. The menu handler rebuilds the tabs, selects one and calls tab_todos_Click,
 * which deletes the old pictures, makes new ones and draws them. Thumbnail k stands for pass
 * deslocamento_ + k, and a click is mapped back with the same sum. The context holds pointers to
 * the surfaces of the pictures, so both lists have to be emptied together.
 */
#include "views/todos_passes.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "modos/estado.h"
#include "calc/analise/grade_passes.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"
#include "views/tipo_passe.h"
#include "platform/qt/interacao.h"
#include "views/todos_passes_grade.h"

VistaTodosPasses::VistaTodosPasses(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("vista_todos_passes"));
  QWidget* area = janela.area(AreaPainel::TodosPasses);
  tab_todos_ = new QTabBar(area);
  tab_todos_->setObjectName(QStringLiteral("tab_todos_abas"));
  tab_todos_->setExpanding(false);
  frame_ = new QWidget(area);
  frame_->setObjectName(QStringLiteral("quadro_todos"));  // Frame1
  layout_area(area)->addWidget(tab_todos_);
  layout_area(area)->addWidget(frame_, 1);
  // Rebuilding the strip and setting its index in code can also change the current tab. While
  // montando_ is set such a change is ignored, so the grid is not built for a half-finished strip.
  connect(tab_todos_, &QTabBar::currentChanged, this, [this] {
    if (!montando_) protege([this] { tab_todos_Click(); });
  });
}

void VistaTodosPasses::executa(Comando c) {
  if (c == Comando::TodosPasses) mnu_todospasses_Click();
}

void VistaTodosPasses::mnu_todospasses_Click() {
  CursorOcupado espera;
  EstadoPrograma& e = janela_.estado();
  // The modes are read before the view is switched below. When none of the four is set,
  // projeto_aberto keeps its earlier value.
  const ModosVista m = janela_.modos();
  if (m.modo_tecnico) e.projeto_aberto = 1;
  else if (m.modo_simulador) e.projeto_aberto = 2;
  else if (m.modo_ajuste_luz) e.projeto_aberto = 3;
  else if (m.modo_contato) e.projeto_aberto = 4;
  janela_.notifica(PainelTrocado{});
  Monta_Trens_Modo_Visualizacao();
  janela_.mostra_modo(Comando::TodosPasses);
  montando_ = true;
  // Trains count from 1 and tabs from 0. With 3 tabs, train 5 selects tab 2 and train 0 selects
  // tab 0. The inner max keeps the upper bound at 0 or more when there are no tabs, because
  // std::clamp needs its bounds in order.
  tab_todos_->setCurrentIndex(std::clamp(janela_.trem_selecionado() - 1, 0, std::max(0, tab_todos_->count() - 1)));
  montando_ = false;
  // Called directly because the signal was ignored above, and would not come at all if the index
  // stayed the same.
  tab_todos_Click();
}

void VistaTodosPasses::Monta_Trens_Modo_Visualizacao() {
  montando_ = true;
  monta_abas_trens(*tab_todos_, janela_.projeto());
  montando_ = false;
}

void VistaTodosPasses::tab_todos_Click() {
  CursorOcupado espera;
  Projeto& prj = janela_.projeto();
  const FaixaPassesTrem f = faixa_passes_trem(prj, tab_todos_->currentIndex() + 1);
  if (f.passe_atual) prj.passe_atual = static_cast<std::int16_t>(*f.passe_atual);
  // The old pictures must go before the new ones are appended: the position in pic_todos_ gives a
  // picture its number, in its name as well as in clicks.
  descarrega_imagens();
  for (const QRect& r : retangulos_grade(*frame_, f.quantidade)) {
    auto* pic = new platform::PictureBox(frame_);
    pic->setObjectName(QStringLiteral("pic_todos_%1").arg(pic_todos_.size() + 1));
    pic->setGeometry(r);
    pic->surface().resize(r.width(), r.height());
    pic->installEventFilter(this);
    pic->show();
    pic_todos_.push_back(pic);
  }
  passes_trem_ = f.quantidade;
  deslocamento_ = f.deslocamento();
  avisa_trem_sem_miniaturas(tab_todos_->currentIndex() + 1, f.quantidade);
  janela_.notifica(GradeTecnicaDesatualizada{});
  desenha_todos_passes_vista();
}

void VistaTodosPasses::avisa_trem_sem_miniaturas(int trem, int passes) {
  // A train the grid cannot show is not left as a blank pane: the status bar says why.
  const QString aviso = aviso_grade_vazia(QStringLiteral("Todos os passes"), janela_.projeto(), trem, passes);
  if (!aviso.isEmpty()) janela_.escreve_status(aviso);
  else if (avisou_) janela_.escreve_status(QString());
  // Remembers whether this call wrote a notice, so that the next one clears the status bar only
  // after a notice and otherwise leaves the text there alone.
  avisou_ = !aviso.isEmpty();
}

// The result says whether this view is the one shown, not whether the drawing worked: a failure
// ends inside protege and the inner result is dropped.
bool VistaTodosPasses::desenha_todos_passes() {
  if (!janela_.comando_marcado(Comando::TodosPasses)) return false;
  protege([this] { desenha_todos_passes_vista(); });
  return true;
}

bool VistaTodosPasses::desenha_todos_passes_vista() {
  if (pic_todos_.empty()) return false;
  Projeto& prj = janela_.projeto();
  // The range is read again because a redraw can come without tab_todos_Click, after the project
  // has changed under the existing pictures.
  const FaixaPassesTrem f = faixa_passes_trem(prj, tab_todos_->currentIndex() + 1);
  passes_trem_ = f.quantidade;
  deslocamento_ = f.deslocamento();
  prj.indice_passe_auxiliar = deslocamento_;

  const EstadoPrograma& e = janela_.estado();
  ctx_.entrada.esquema_cores = e.esquema_cores;
  ctx_.entrada.vista = VistaDesenhada::Nenhuma;
  ctx_.entrada.vista_todos_passes = true;
  // The context's list is 1-based: slot 0 is a null filler, so entry k is thumbnail k, while
  // pic_todos_ holds the same picture at k - 1.
  ctx_.superficies.pic_todos.assign(1, nullptr);
  for (platform::PictureBox* pic : pic_todos_) ctx_.superficies.pic_todos.push_back(&pic->surface());
  const auto fundo = cor_do_esquema_em_uso(e.esquema_cores, 1);
  for (platform::PictureBox* pic : pic_todos_) {
    if (fundo) pic->surface().set_back_color(*fundo);
    pic->surface().cls();
  }
  // The pictures may have been made for another number of passes. With 6 pictures and 8 passes
  // only the first 6 are drawn; with 4 passes, pictures 5 and 6 keep just the background.
  const int n = std::min<int>(f.quantidade, static_cast<int>(pic_todos_.size()));
  for (int k = 1; k <= n; ++k) {
    const int p = deslocamento_ + k;
    // Set in each round, since the end of the round puts the destination back to kDestinoModo.
    ctx_.entrada.destino_desenho = kDestinoMiniatura;
    ctx_.entrada.indice_miniatura = k;
    protege([&] {
      if (!tipo_do_passe(prj, p).empty()) {
        platform::DrawingSurface& s = pic_todos_[static_cast<std::size_t>(k - 1)]->surface();
        prepara_vista_miniatura(prj, ctx_, k);
        if (fundo) s.set_back_color(*fundo);
        desenha_passe(prj, ctx_, tipo_do_passe(prj, p - 1), p - 1, 3);
        desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 1);
        desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 2);
        ctx_.entrada.destino_desenho = kDestinoMiniatura;
        desenha_eixos_vista(prj, ctx_, static_cast<std::int16_t>(p));
        preenche_secao_impressora(prj, ctx_);
      }
    });
    // Has a guard of its own, so a pass whose drawing failed, or that has no groove type, still
    // gets its caption.
    protege([&] { legenda_miniatura_passe(p, k); });
    ctx_.entrada.destino_desenho = kDestinoModo;
    pic_todos_[static_cast<std::size_t>(k - 1)]->refresh();
  }
  return true;
}

void VistaTodosPasses::legenda_miniatura_passe(int p, int k) {
  platform::DrawingSurface& s = pic_todos_[static_cast<std::size_t>(k - 1)]->surface();
  Projeto& prj = janela_.projeto();
  const double x = ctx_.entrada.janela_tela_x[1];
  const double y = ctx_.entrada.janela_tela_y[1];
  const double altura = std::fabs(s.text_height("G"));
  // With a negative scale height, y grows upwards on the surface, so moving down a line means
  // subtracting the text height.
  const double sentido = s.scale_height() < 0 ? -1 : 1;
  s.set_fore_color(0);
  const auto linhas = ::legenda_miniatura_passe(prj, p, pega_numero_desenho(prj, p));
  // One line under the other; a line wider than the picture (a pass's reason) goes on in the lines
  // below it, and the lines after it move down.
  double linha = 0;
  for (const std::string& texto : linhas) {
    s.set_current_x(x);
    s.set_current_y(y + sentido * altura * linha);
    const double antes = s.current_y();
    platform::print_wrapped(s, texto);
    // The number of lines used is taken from how far the print position moved: with a text height
    // of 10, a move of 30 advances linha by 3. The minimum of 1 keeps the next text off this one
    // even if the position did not move.
    linha += std::max(1.0, std::round(std::fabs(s.current_y() - antes) / altura));
  }
}

void VistaTodosPasses::pic_todos_Click(int indice) {
  // Pictures beyond the train's passes do not select anything. With an offset of 7, a click on
  // thumbnail 3 makes pass 10 current.
  if (indice < 1 || indice > passes_trem_) return;
  janela_.projeto().passe_atual = static_cast<std::int16_t>(indice + deslocamento_);
  janela_.notifica(GradeTecnicaDesatualizada{});
}

void VistaTodosPasses::notifica(const Evento& evento) {
  if (std::holds_alternative<PainelTrocado>(evento)) descarrega_imagens();
}

void VistaTodosPasses::descarrega_imagens() {
  // A deleted child widget leaves its parent, so frame_ does not delete it a second time. The
  // context's list is emptied too, as its pointers lead into the deleted pictures.
  for (platform::PictureBox* p : pic_todos_) delete p;
  pic_todos_.clear();
  ctx_.superficies.pic_todos.clear();
}

// Watches presses without consuming them: the base class's answer is returned, so the picture
// still receives the event. The mouse button is not looked at.
bool VistaTodosPasses::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const auto it = std::find(pic_todos_.begin(), pic_todos_.end(), objeto);
    if (it != pic_todos_.end()) {
      const int indice = static_cast<int>(it - pic_todos_.begin()) + 1;
      protege([&] { pic_todos_Click(indice); });
    }
  }
  return QObject::eventFilter(objeto, e);
}
