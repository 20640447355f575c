#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>

#include "platform/qt/interacao.h"
#include "app/irpara.h"
#include "app/novo_calibra.h"
#include "platform/qt/textos.h"
#include "model/edicao_dados.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"

// The pass label of the main window, the pass stepper behind it, and the go-to-pass window the
// label opens.

void novo_calibra::escreve_legenda_passe() {
  const Projeto& prj = projeto();
  // A project without data (no first pass number) has no pass to name.
  rotulo_passe->setText(prj.primeiro_passe_laminador >= 1 ? qs(legenda_passe(prj, prj.passe_atual)) : QString());
  // The stepper counts shown pass numbers; set from here, it does not step.
  const ContadorPasses c = contador_passes(prj);
  const QSignalBlocker bloqueio(seletor_passe);
  seletor_passe->setRange(c.minimo, c.maximo);
  seletor_passe->setValue(c.valor);
}

void novo_calibra::vai_para_passe(int p) {
  if (p < 1 || p > kMaxPasses) return;
  // What was typed for the pass left never reaches the pass that comes.
  encerra_edicao();
  projeto().passe_atual = static_cast<std::int16_t>(p);
  escreve_legenda_passe();
  if (!algum_modo(&Modo::passe_alterado, p)) atualiza_vista_atual();
  // A view may have moved the pass while redrawing (the initial section shows the first pass).
  escreve_legenda_passe();
  confere_foco();
}

void novo_calibra::recusa_seletor_passe() {
  const ContadorPasses c = contador_passes(projeto());
  recusa_seletor_ = qs(mensagem_contagem(projeto(), c.minimo, c.maximo));
  escreve_status(recusa_seletor_);
}

void novo_calibra::seletor_passe_Change(int numero) {
  // A pass number taken: the refusal of the number typed before goes.
  retira_status(recusa_seletor_);
  // The stepper set by the user to a pass number: that pass of the rolling stands becomes current
  // and the motor chart follows, as a pass step does.
  if (const auto p = passe_do_contador(projeto(), numero); p && *p != projeto().passe_atual) {
    vai_para_passe(*p);
    notifica(PasseMostrado{projeto().passe_atual});
  }
  escreve_legenda_passe();
}

void novo_calibra::abre_ir_para() {
  if (estado_.projeto_aberto == 0) return;
  encerra_edicao();
  irpara janela(projeto(), this);
  if (interacao_->executa(janela) == QDialog::Accepted && janela.passe_escolhido() != 0)
    vai_para_passe(janela.passe_escolhido());
}

