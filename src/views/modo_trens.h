// The train panels of the main window: the train tabs and the stand strip of the technical panel
// (abas_trens, figura_trens, seletor_trem, rotulo_trem: the original's ts22, pic33, udtrens,
// sstrens) and of the simulator panel (the same with _simulador: ts2, pic3, udtrens_s, sstrens_s),
// the pass and train commands of the mill menu, the page steppers and the icon clicks.
//
// Every decision is a plain function of model/navegacao (which pass a step, a tab, a page or a
// click makes current; what a page of a strip shows); this class applies it: it makes the pass
// current through the main window and repaints the strips, which always follow the current pass.
#pragma once

#include <QObject>
#include <QPoint>

#include "modos/modo.h"
#include "model/navegacao/estado_navegacao.h"
#include "model/navegacao/passos.h"

class FaixaTrens;

class ModoTrens : public QObject, public Modo {
  Q_OBJECT
 public:
  enum class Painel { Tecnico, Simulador };

  explicit ModoTrens(JanelaModos& janela);

  FaixaTrens& faixa(Painel p) { return *paineis_[indice(p)].faixa; }
  const EstadoFaixaGaiolas& estado_faixa(Painel p) const { return paineis_[indice(p)].estado; }

  // --- Commands: next and previous pass, next and previous train ---
  std::vector<Comando> comandos() const override;
  void executa(Comando c) override;

  // One step of the current pass, as the pass commands run it in the view that is ticked.
  void passo(Sentido sentido);
  // Train tab `trem` of a panel selected by the user: its first rolled pass becomes current.
  void seleciona_aba(Painel p, int trem);
  // A page stepper moved to `pagina`: the page's first rolled pass becomes current.
  void vira_pagina(Painel p, int pagina);
  // A click on icon `icone` of a panel's strip (right button on the technical strip: the stand's
  // pop-up menu first).
  void clica_icone(Painel p, int icone, Qt::MouseButton botao, const QPoint& global);

  // --- Steps of the main window ---
  bool desenha_trens() override;
  bool desenha_trens_simulador() override;
  bool passe_alterado(int p) override;
  // A new project: both strips emptied. The data editor closed: the technical panel's first train
  // tab (redraws that train). The technical mode ticked / the simulator entered on a continuous
  // train: that panel's train tab and stand icon of the current pass selected. The data of the
  // current pass changed: the caption over the technical train diagram written again.
  void notifica(const Evento& evento) override;
  // The caption of the current pass in the simulator, gap-adjustment and contact pictures.
  bool escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) override;

 private:
  void reinicia_para_projeto_novo();
  void seleciona_primeira_aba_trem();
  void seleciona_aba_e_gaiola();
  void seleciona_aba_e_gaiola_simulador();
  void escreve_dados_passe_trem();

  struct PainelTrens {
    JanelaModos::ControlesTrens controles;
    FaixaTrens* faixa = nullptr;
    EstadoFaixaGaiolas estado;
  };
  static int indice(Painel p) { return p == Painel::Tecnico ? 0 : 1; }
  PainelTrens& painel(Painel p) { return paineis_[indice(p)]; }
  bool painel_visivel(Painel p) const;

  // The tabs (and, for the technical panel, the train menu items) rebuilt from the trains.
  void reconstroi_abas(Painel p);
  // The strip brought to the page of the current pass; to its train too when `segue_trem` (a pass
  // change) or when the strip shows no valid train. Otherwise a train picked that does not hold
  // the pass, and a stand picked that does not roll, stay shown.
  void sincroniza(Painel p, bool segue_trem);
  // The strip's page, tab, page stepper and caption shown from the model.
  void redesenha(Painel p);
  // Makes a pass current (none: the strip is only repainted).
  void aplica(Painel p, std::optional<int> passe);

  JanelaModos& janela_;
  PainelTrens paineis_[2];
  bool atualizando_ = false;  // the tabs or a page stepper are being set from here
};
