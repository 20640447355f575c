/*
 * Builds one motor chart per pass of the train chosen in the tab bar, and keeps a separate chart
 * of a single pass in its own area. Entering the mode fills the tabs, picks the window's selected
 * train and calls tab_motor_Click, which deletes the old charts, creates new ones and has them
 * drawn. Window events take the other way in, through notifica. While montando_ is set, tab
 * changes made by the code do not start a rebuild.
 */
#include "views/modo_motor.h"

#include <QApplication>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

#include "calc/analise/grade_passes.h"
#include "calc/analise/motor.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/interacao.h"
#include "views/todos_passes_grade.h"

namespace {

// What a motor chart shows, as its tooltip.
QString dica_grafico_motor() {
  return QStringLiteral(
      "Horizontal: rotação do motor (rpm); vertical: potência (kW).\n"
      "Linha verde: o que o motor dá (sobe até a potência nominal na rotação base e segue nela até a rotação "
      "máxima).\n"
      "Linha azul: o limite de regulagem, Rotação Máxima × (1 - Fator de Regulagem/100).\n"
      "Bola azul: o motor dá o que o passe pede. Bola vermelha: o passe pede mais potência do que o motor dá "
      "naquela rotação, ou gira além do limite de regulagem.");
}

}  // namespace

ModoMotor::ModoMotor(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_motor"));
  QWidget* area = janela.area(AreaPainel::ModoMotor);
  tab_motor_ = new QTabBar(area);
  tab_motor_->setObjectName(QStringLiteral("tab_motor_abas"));
  tab_motor_->setExpanding(false);
  frame_ = new QWidget(area);
  frame_->setObjectName(QStringLiteral("quadro_motor"));  // Frame1
  layout_area(area)->addWidget(tab_motor_);
  layout_area(area)->addWidget(frame_, 1);
  connect(tab_motor_, &QTabBar::currentChanged, this, [this] {
    if (!montando_) protege([this] { tab_motor_Click(); });
  });

  // This chart never enters graf_motor_, so descarrega_imagens leaves it alone.
  QWidget* area_grafico = janela.area(AreaPainel::GraficoMotor);
  graf_motorMT_ = new platform::ChartView(area_grafico);
  graf_motorMT_->setObjectName(QStringLiteral("graf_motorMT_grafico"));
  graf_motorMT_->set_tooltip_note(dica_grafico_motor());
  layout_area(area_grafico)->addWidget(graf_motorMT_);
}

void ModoMotor::executa(Comando c) {
  if (c == Comando::ModoMotor) mnu_modo_motor_Click();
}

void ModoMotor::mnu_modo_motor_Click() {
  CursorOcupado espera;
  janela_.notifica(PainelTrocado{});
  Monta_Trens_Modo_Motor();
  janela_.mostra_modo(Comando::ModoMotor);
  montando_ = true;
  // Trains count from 1 and tabs from 0: train 3 with two tabs gives index 2, held to 1. With no
  // tabs the inner max keeps the upper bound at 0, since std::clamp needs it no lower than the
  // lower one.
  tab_motor_->setCurrentIndex(std::clamp(janela_.trem_selecionado() - 1, 0, std::max(0, tab_motor_->count() - 1)));
  montando_ = false;
  // Called directly because currentChanged is silenced above, and would not fire anyway if the
  // index stayed the same.
  tab_motor_Click();
}

void ModoMotor::Monta_Trens_Modo_Motor() {
  montando_ = true;
  monta_abas_trens(*tab_motor_, janela_.projeto());
  montando_ = false;
}

void ModoMotor::tab_motor_Click() {
  CursorOcupado espera;
  Projeto& prj = janela_.projeto();
  // With no tab the index is -1, so train 0 is asked for.
  const FaixaPassesTrem f = faixa_passes_trem(prj, tab_motor_->currentIndex() + 1);
  if (f.passe_atual) prj.passe_atual = static_cast<std::int16_t>(*f.passe_atual);
  // Must come before the loop, which appends to graf_motor_ and numbers the object names from its
  // size.
  descarrega_imagens();
  passes_trem_ = f.quantidade;
  primeiro_passe_ = f.primeiro;
  for (const QRect& r : retangulos_grade(*frame_, f.quantidade)) {
    auto* c = new platform::ChartView(frame_);
    c->setObjectName(QStringLiteral("graf_motor_%1").arg(graf_motor_.size() + 1));
    c->setGeometry(r);
    c->set_tooltip_note(dica_grafico_motor());
    // A child created after its parent is already visible stays hidden until shown.
    c->show();
    c->raise();
    graf_motor_.push_back(c);
  }
  // A train the grid cannot show is not left as a blank pane: the status bar says why.
  const QString aviso =
      aviso_grade_vazia(QStringLiteral("Modo Motor"), prj, tab_motor_->currentIndex() + 1, f.quantidade);
  if (!aviso.isEmpty()) janela_.escreve_status(aviso);
  else if (avisou_) janela_.escreve_status(QString());
  // Remembers that the message is this mode's own, so a later train that fits clears only that
  // one.
  avisou_ = !aviso.isEmpty();
  janela_.notifica(GradeTecnicaDesatualizada{});
  desenha_todos_graficos_motor();
}

void ModoMotor::desenha_todos_graficos_motor() {
  if (graf_motor_.empty()) return;
  Projeto& prj = janela_.projeto();
  const FaixaPassesTrem f = faixa_passes_trem(prj, tab_motor_->currentIndex() + 1);
  passes_trem_ = f.quantidade;
  primeiro_passe_ = f.primeiro;
  // Copy k shows the train's k-th pass; a pass without groove type leaves its copy empty and the
  // passes after it keep their own copies.
  for (int k = 1; k <= static_cast<int>(graf_motor_.size()); ++k) {
    platform::ChartView* c = graf_motor_[static_cast<std::size_t>(k - 1)];
    // With a first pass of 4, copy 3 shows pass 6.
    const int p = f.primeiro + k - 1;
    // The range is read afresh, so the train may now have fewer passes than there are copies.
    if (k > f.quantidade) {
      c->hide();
      continue;
    }
    // The range test comes first because p indexes dados_equip.
    if (p < 1 || p > kMaxPasses || prj.dados_equip[p][col_equip::tipo_canal].empty()) continue;
    c->show_chart(grafico_motor_copia(prj, p, titulo_copia_motor(prj, p, pega_numero_desenho(prj, p))));
  }
}

void ModoMotor::notifica(const Evento& evento) {
  if (std::holds_alternative<PainelTrocado>(evento)) descarrega_imagens();
  else if (const auto* p = std::get_if<PasseMostrado>(&evento)) desenha_graf_motor(p->passe);
  else if (std::holds_alternative<DadosProjetoConfirmados>(evento) && janela_.comando_marcado(Comando::ModoMotor))
    seleciona_primeira_aba_motor();
}

void ModoMotor::descarrega_imagens() {
  // Deleting a chart also takes it out of frame_'s children, so Qt does not delete it again; the
  // clear then drops the dangling pointers.
  for (platform::ChartView* c : graf_motor_) delete c;
  graf_motor_.clear();
}

void ModoMotor::desenha_graf_motor(int p) {
  protege([&] { graf_motorMT_->show_chart(grafico_motor_tecnico(janela_.projeto(), p)); });
}

void ModoMotor::seleciona_primeira_aba_motor() {
  if (tab_motor_->count() == 0) return;
  // Silenced so that the grid is built once, by the call below, even when tab 0 was already
  // current.
  montando_ = true;
  tab_motor_->setCurrentIndex(0);
  montando_ = false;
  protege([this] { tab_motor_Click(); });
}
