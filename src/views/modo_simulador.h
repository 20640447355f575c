// The simulator mode: the value panel (gap, temperature, motor speed and roll diameter rows, the
// steel and its hardening factor, the gap without mill spring) in the window's simulator panel,
// and the picture of the current pass below it.
//
// The panel shows a PainelSimulador (calc/simulador/painel_simulador.h); each control hands its
// event to the plain handlers of calc/simulador/controlador_simulador.h with the real steps of the
// edit cycle, and shows the panel again. A value box the user is typing in is never overwritten
// by a refresh or by the online exchange.
#pragma once

#include <QObject>

#include "modos/modo.h"
#include "calc/simulador/controlador_simulador.h"
#include "calc/simulador/painel_simulador.h"
#include "views/plotagem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class SetaClicavel;
namespace platform {
class PictureBox;
}

class ModoSimulador : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit ModoSimulador(JanelaModos& janela);

  PainelSimulador& painel() { return painel_; }
  platform::PictureBox& figura() { return *figura_; }
  // The steps of the edit cycle the controls run; tests may replace them.
  PassosCiclo& passos() { return passos_; }

  // Entering the mode (menu item, toolbar button).
  void mnu_modo_simulador_Click();
  // The refresh of the view while the simulator is ticked.
  void atualiza_modo_simulador();
  // The pass caption and the current pass's values in the panel.
  void escreve_dados_passe_simulador();
  // Fills the steel list from the project file.
  void carrega_combo_acos_simulador();
  // The panel's state into the widgets.
  void mostra_painel();
  // The status bar says why the current pass is not calculated, or drops a reason it said before.
  void diz_se_nao_calculado();
  // A refusal the status bar says gives way (the user navigated away from its box).
  void esquece_recusa();

  // --- Modo ---
  std::vector<Comando> comandos() const override { return {Comando::ModoSimulador}; }
  void executa(Comando c) override;
  VistaAtualizada vista() const override { return VistaAtualizada::Simulador; }
  void atualiza_vista() override { atualiza_modo_simulador(); }
  // A new project: the panel emptied; a project loaded: the steel list filled; valid online values
  // read: they go into the panel's boxes not being edited; a stand picked in the simulator's strip:
  // the slider ranges set, the rows enabled or disabled.
  void notifica(const Evento& evento) override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void reinicia_para_projeto_novo();
  // Steel `i` of the list applied with its factor (saved, recalculated, redrawn).
  void aplica_aco(int i);
  // A box left uncommitted (Esc, the focus elsewhere) shows the value in force again.
  void mostra_em_vigor(QLineEdit* caixa);
  static bool deixou_a_caixa(Qt::FocusReason motivo);
  void aplica_valores_online(const ValoresOnline& v);
  void gaiola_escolhida_simulador(int trem, int gaiola, bool lamina);
  struct Linha {
    LinhaSimulador* modelo;
    LinhaValor valor;
    QSlider* slider;
    QLineEdit* caixa;
    SetaClicavel* esquerda;
    SetaClicavel* direita;
  };
  void cria_painel(QWidget* area);
  Linha& linha(LinhaValor v);
  // Box texts as typed into the panel, before a handler reads them.
  void le_caixas();
  // Runs a control's handler: typed texts read, the handler run (an error goes to the status
  // bar), the row's box given up for the new value, the panel shown.
  template <class F>
  void controle(QLineEdit* caixa, F&& f);
  bool editando(const QLineEdit* caixa) const;
  // The status bar after Enter in a value box: the reason for a refusal, else empty (unless the
  // save failed and the main window has said so there).
  void status_da_caixa(const std::optional<std::string>& motivo);
  // The ranges of the current pass's stand, its rows taking input.
  void configura_faixas();
  // The groove drawing commands enabled or disabled (a stand that does not roll has no groove).
  void habilita_desenho(bool sim);
  // The project's steel shown and highlighted in the list.
  void mostra_aco();
  bool caixa_cinza(LinhaValor v);
  // A value box red while the text typed into it is refused, its own colour otherwise.
  void marca_caixa(LinhaValor v);

  JanelaModos& janela_;
  PainelSimulador painel_;
  PassosCiclo passos_;
  ContextoDesenho ctx_;
  std::vector<Linha> linhas_;
  platform::PictureBox* figura_ = nullptr;  // Picture5
  QComboBox* cmb_aco_laminado = nullptr;
  QObject* lista_acos_ = nullptr;  // the steel list's popup
  QLineEdit* txt_fator_simulador = nullptr;
  QLabel* luz_sem_cedagem = nullptr;  // Label14
  int passe_faixas_ = -1;             // the pass whose stand gave the sliders' ranges
  bool atualizando_ = false;  // the panel is being shown: the sliders' changes are the program's
  bool recusado_ = false;     // the status bar shows why a typed value was refused
  bool nao_calculado_ = false;  // the status bar shows why the current pass is not calculated
  bool lista_aberta_ = false;  // the steel list is open (or closing): its activation is a choice
  bool aco_digitado_ = false;  // the user typed into the steel list's box since it last showed a steel
  bool gravado_ = true;       // the saves of the control being run went into the file; true between controls
};
