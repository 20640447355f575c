// How a mode or window plugs into the main window.
//
// A mode (technical, simulator, gap adjustment, contact, motor, one-pass, all-passes, the groove
// drawing, charts, tools, reports, the data editor) is one class deriving from Modo. It is built
// on a JanelaModos, the services the main window offers, fills the panel areas it uses, and the
// main window registers it (novo_calibra::cria_modos). From then on:
// - the commands it lists in comandos() are enabled and sent to its executa();
// - the main window asks it for its drawings and captions (view refresh, train diagrams, ...);
//   each default draws nothing, so a mode overrides only those it takes part in;
// - what happens to the project, the current pass, the panels or the window (New, Open, a resize,
//   exit, ...) reaches it as one event (modos/evento.h) through notifica(), raised by the window or
//   by another mode.
// Modes never include the main window's header: all they ask of it goes through JanelaModos.
#pragma once

#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "model/gravacao.h"
#include "modos/evento.h"
#include "modos/vista.h"

class QLabel;
class QMenu;
class QPoint;
class QSpinBox;
class QTabBar;
class QWidget;
class InteracaoUsuario;
namespace platform {
class DrawingSurface;
}
struct EstadoPrograma;
struct Projeto;

// Commands of the menus and the toolbar that a mode or window answers.
enum class Comando {
  RelatorioProjeto,       // imprimir, mnu_imp_ficha_calibracao
  RelatorioEquipamento,   // impequip, mnu_dados_equipamento
  RelatorioReducaoMedia,  // impreduc, mnu_relat_reduc_media
  RelatorioProcesso,      // imp_processo
  RelatorioNotas,         // notas, mnu_notas
  GraficoReducaoMedia,    // mnu_graf_reduc_media
  ReducaoMediaPasses,     // mnu_reduc_media_passes
  Graficos,               // graficos, mnu_graficos
  DesenhoCanal,           // desenho_do_canal, mnu_desenho, mnu_imp_desenho_canal
  CanalUsinado,           // canal_usinado, mnu_canal_usinado
  DadosProjeto,           // dadosprojeto, mnu_propriedades
  ModoSimulador,          // modosimulador, mnu_modo_simulador
  ModoAjusteLuz,          // modoluz, mnu_modo_ajuste_luz
  ModoContato,            // modocontato, mnu_modo_contato
  ModoMotor,              // modo_motor, mnu_modo_motor
  UmPasse,                // umpasse, mnu_umpasse
  TodosPasses,            // todospasses, mnu_todospasses
  ModoVelocidade,         // modo_velocidade, mnu_modovelocidade
  ModoTensoes,            // modo_tensoes, mnu_modo_tensoes
  ModoBlocos,             // blocos, mnu_modo_blocos
  ImprimeMotor,           // impmotor (asks "Desejas imprimir?" first)
  ModoAco,                // modo_aco
  ZoomMais,               // mnu_zoommais
  ZoomMenos,              // mnu_zoommenos
  Mover,                  // mnu_mover
  ProximoTrem,            // mnu_proximo_trem
  TremAnterior,           // mnu_trem_anterior
  ProximoPasse,           // mnu_proximo_passe
  PasseAnterior,          // mnu_passe_anterior
};

// The main window's panel areas a mode fills with its widgets (empty containers with a layout).
enum class AreaPainel {
  GradeTecnica,   // area_grade_tecnica (fg1): the technical grid
  FiguraTecnica,  // figura_tecnica (picture55): the technical picture
  TrensTecnico,   // figura_trens (pic33): the technical train diagram
  GraficoMotor,   // area_grafico_motor (graf_motorMT): the motor graph beside the technical picture
  BarraContato,   // barra_contato (Picture3): the control strip of the contact panel divisor_contato (xangulo)
  FiguraContato,  // figura_contato (pic5_angulo): the contact picture
  TodosPasses,    // area_todos_passes (tab_todos): the all-passes view, the right-hand pane of divisor_tecnico (xs3)
  ModoMotor,      // area_modo_motor (tab_motor): the motor mode's grid, the right-hand pane of divisor_tecnico (xs3)
  UmPasse,        // figura_um_passe (Picture11): the one-pass view, the right-hand pane of divisor_tecnico (xs3)
  ValoresSimulador,  // valores_simulador (pic1): the simulator's value panel
  FiguraSimulador,   // figura_simulador (Picture5): the simulator's picture of the current pass
  BarraAjusteLuz,    // barra_ajuste_luz (Picture1): the gap-adjustment mode's control strip
  VistaAjusteLuz,    // the gap-adjustment mode's picture and grid, below its strip
};

// What a mode may ask of the main window. It is where every write into the open project says its
// failure (RelatoGravacao): the model's writers take it, so no window writes without the report.
class JanelaModos : public RelatoGravacao {
 public:
  virtual Projeto& projeto() = 0;
  virtual EstadoPrograma& estado() = 0;
  virtual InteracaoUsuario& interacao() = 0;
  // The widget that parents the mode's dialogs.
  virtual QWidget* janela_principal() = 0;
  virtual QWidget* area(AreaPainel area) = 0;

  // The ticks of the mode menu, and of the item of a command (one-pass, all-passes, ...).
  virtual ModosVista modos() const = 0;
  virtual bool comando_marcado(Comando c) const = 0;
  virtual bool comando_habilitado(Comando c) const = 0;
  // The toolbar button of a command (for the groove drawing, its menu items too): enabled when
  // `ativo` and the command is answered.
  virtual void habilita_botao(Comando c, bool ativo) = 0;

  // Panel 1 of the status bar, kept until the next text; a text that explains the view (a refusal, a
  // view left empty) goes when another mode is ticked or the panels are hidden.
  virtual void escreve_status(const QString& texto) = 0;
  // The view refresh of the ticked mode.
  virtual void atualiza_vista_atual() = 0;

  // --- Saving the project ---
  // Saves the project on screen into its file: the way every mode and window saves it. A save that
  // fails is said by diz_falha_gravacao, and the edit stays on screen. True when the file now holds
  // what is on screen; false after a failed save, whose caller then must not load the project
  // again from the file (that would drop the edit).
  bool grava();
  // A writer of the model failed (notes, steels, title blocks, the stand switch, a save): said as
  // every failed save is.
  void falha_gravacao(const std::string& mensagem) final;
  // A save of the project failed; `texto` says why (mensagem_falha_gravacao). The main window says it
  // at every failed save: in a box, in the status bar and by the mark of unsaved work in its title.
  virtual void diz_falha_gravacao(const QString& texto) { escreve_status(texto); }
  // The same, for the exception `falha` a save of the project raised.
  void diz_falha_gravacao(const std::exception& falha);
  // The redraw of the all-passes view; false when no mode draws it.
  virtual bool desenha_todos_passes() = 0;

  // Back to the technical mode with the project's menus, train diagrams and panels.
  virtual void volta_modo_tecnico() = 0;
  // Whether a project view (technical, simulator, gap, contact) is shown.
  virtual bool vista_projeto_visivel() const = 0;
  virtual void abre_notas() = 0;
  virtual void abre_lista_acos(std::function<void()> ao_fechar) = 0;

  // The technical grid's column widths (twips) kept in the settings.
  virtual std::array<int, 4>& colunas_grade_tecnica() = 0;
  // Runs a menu or toolbar command as its item would; false when no mode answers it.
  virtual bool executa_comando(Comando c) = 0;
  // Ticks or clears the menu item of a command.
  virtual void marca_comando(Comando c, bool marcado) = 0;

  // --- Panels of the modes ---
  // Shows the mode of command `c` (simulator, gap adjustment, contact, motor, one-pass, all-passes)
  // as the main window's mode table says: its menu item ticked and the other mode items not, the
  // window caption of the views without one of their own, its panel shown and the others hidden,
  // the right-hand pane of the technical splitter divisor_tecnico (xs3) and the pass and train
  // counters it shows.
  virtual void mostra_modo(Comando c) = 0;
  // Whether the panel of an area is shown; for the simulator's and the gap-adjustment mode's areas,
  // whether their mode's panel is.
  virtual bool painel_visivel(AreaPainel) const { return false; }
  // The train (1..) whose tab the technical train tabs abas_trens (ts22) show.
  virtual int trem_selecionado() const { return 1; }
  // Hands an event to every registered mode (Modo::notifica), in the order of registration.
  virtual void notifica(const Evento& evento) = 0;
  // The window caption of a mode: text `texto`, the project's file name, then " - " and the
  // company and " - " and the site.
  virtual void define_titulo_modo(int texto) = 0;
  // The one-line caption of the current pass in a mode's picture (by the mode that writes captions).
  virtual void escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) = 0;

  // The groove drawing window closed: its mode unticked, the mode kept in projeto_aberto (1
  // technical, 2 simulator, 3 gap adjustment, 4 contact) ticked again, the view redrawn.
  virtual void encerra_modo_desenho() = 0;

  // --- Train panels ---
  // The controls of a train panel that the train diagrams fill (technical: abas_trens (ts22),
  // figura_trens (pic33), seletor_trem (udtrens), rotulo_trem (sstrens); simulator:
  // abas_trens_simulador (ts2), figura_trens_simulador (pic3), seletor_trem_simulador (udtrens_s),
  // rotulo_trem_simulador (sstrens_s)).
  struct ControlesTrens {
    QTabBar* abas = nullptr;
    QWidget* figura = nullptr;
    QSpinBox* paginas = nullptr;
    QLabel* legenda_paginas = nullptr;
  };
  virtual ControlesTrens controles_trens(bool simulador) = 0;
  // The menu of the train items (mnu_trem), one item per train.
  virtual QMenu* menu_trens() = 0;
  // Makes pass index p current: the open editors ended, the pass up-down and caption, the modes
  // told, the view refreshed.
  virtual void vai_para_passe(int p) = 0;
  // Keys go where they are seen: before a mode switch, a pass or stand navigation or a window, every
  // editor open in a panel ends as its focus loss does (FocoDeixado) and the keyboard focus leaves
  // the panels, until the user gives it to a box that is shown.
  virtual void encerra_edicao() {}
  // The stand pop-up menu at a global position; its command switches that stand's rolling.
  virtual void menu_gaiola(int trem, int gaiola, const QPoint& posicao) = 0;

 protected:
  ~JanelaModos() = default;
};

class Modo {
 public:
  virtual ~Modo() = default;

  // --- Commands ------------------------------------------------------------------------------------
  virtual std::vector<Comando> comandos() const { return {}; }
  virtual void executa(Comando) {}

  // --- View refresh --------------------------------------------------------------------------------
  // The tick whose view this mode draws, and that view's refresh (run while the tick decides).
  virtual VistaAtualizada vista() const { return VistaAtualizada::Nenhuma; }
  virtual void atualiza_vista() {}

  // --- Drawing steps of the main window ------------------------------------------------------------
  // The train diagrams (technical, simulator); true when this mode drew one.
  virtual bool desenha_trens() { return false; }
  virtual bool desenha_trens_simulador() { return false; }
  // The all-passes view; true when this mode drew it.
  virtual bool desenha_todos_passes() { return false; }
  // Pass `p` was made current by the go-to-pass window; true when this mode redrew for it.
  virtual bool passe_alterado(int /*p*/) { return false; }
  // An event raised by a mode or the main window (modos/evento.h); by default none is taken part in.
  virtual void notifica(const Evento&) {}
  // The caption of the current pass in the picture of `vista`; true when this mode wrote it.
  virtual bool escreve_legenda_passe(VistaAtualizada /*vista*/, platform::DrawingSurface& /*figura*/) {
    return false;
  }
};
