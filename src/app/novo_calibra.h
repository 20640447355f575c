// The main window: start-up and shut-down, the menus and the toolbar with their dispatcher, the
// project file commands, the four working panels in their splitters, the resize timer, the online
// exchange and the small dialogs it opens.
//
// The menus, the toolbar, their captions and the dispatch of their clicks come from the command table
// (app/tabela_comandos.h); which panel, pane, ticks and counters each mode shows comes from the mode
// table (app/tabela_modos.h). The class is defined in several files: novo_calibra.cpp (the frame, the
// commands and the services to the modes), novo_calibra_inicio.cpp (start-up and shut-down),
// novo_calibra_arquivos.cpp (New, Open, Duplicate), novo_calibra_paineis.cpp (the working panels and
// their layout) and novo_calibra_passe.cpp (the pass label and stepper).
//
// The modes and windows plug in as Modo objects (modos/modo.h) that the window creates and registers
// in cria_modos; the window keeps its widgets to itself and offers the modes the services of
// JanelaModos; what happens to the project, the pass, the panels or the window reaches every mode as
// one event (notifica, modos/evento.h). A command nobody answers stays disabled; the shell runs its
// own steps around a command (the pass to keep, the mode to return to, the paper correction, ...).
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "modos/estado.h"
#include "modos/modo.h"
#include "app/tabela_comandos.h"
#include "app/tabela_modos.h"
#include "modos/vista.h"
#include "drawing/impressao_desenho.h"
#include "platform/qt/regra_de_saida.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class InteracaoUsuario;
struct Projeto;
namespace platform {
class DbConnection;
}

class novo_calibra : public QMainWindow, public JanelaModos, public SaidaDaJanela {
  Q_OBJECT
 public:
  using Comando = ::Comando;

  // `interacao` answers for the user (message boxes, file dialogs, modal windows); none: the desktop.
  explicit novo_calibra(std::shared_ptr<InteracaoUsuario> interacao = nullptr, QWidget* pai = nullptr);
  ~novo_calibra() override;

  // --- Start-up and shut-down ---------------------------------------------------------------------
  // `erro_exemplos`: the system's error of the example projects that could not be copied into the
  // program folder before the window was made (0: none failed); said at start.
  void Form_Load(int erro_exemplos = 0);
  void mnu_sair_Click();
  void Escreve_INI_File();
  // Compacts the project's file through the project's own connection (skipped, unsaid, when another
  // program was at the file since the program last read or wrote it).
  void CompactarRepararDatabase(platform::DbConnection& conexao);
  // The desktop session is ending (log-out, shut-down): the close question under a title that says
  // so, when the session manager lets the program ask. Yes, or no chance to ask: the window closes
  // as after the close question (project file closed and compacted, layout written) without a
  // second question. No: false, and the session's end is to be cancelled.
  bool fim_da_sessao(bool pode_perguntar);
  // The close question's title: "TOV" when the user closes the window, a text naming the session's
  // end otherwise.
  static QString titulo_pergunta_saida(bool fim_da_sessao);
  // What Exit does last to end the program; tests replace it.
  std::function<void()> encerra_programa;

  // --- Project file commands ----------------------------------------------------------------------
  void mnu_abrir_Click();
  void mnu_novo_Click();
  void mnu_duplicar_Click();
  // Duplicar: the copy is made (and, after a failed save, holds what is on screen); false when the
  // dialog was cancelled or the copy could not be made (said in a box).
  bool duplica_projeto();

  // --- Other commands handled by the shell --------------------------------------------------------
  void barra_ferramentas_ButtonClick(const QString& chave);  // Toolbar1_ButtonClick
  void mnu_preferencias_Click();
  void mnu_sobre_programa_Click();
  void mnu_ajuda_contexto_Click();
  void mnu_modo_tecnico_Click();
  void mnu_canal_Click();
  void mnu_barraentrada_Click();
  void mnu_barra_saida_Click();
  void mnu_dummy_menu_Click();  // stand rolling switch
  void mnu_propriedades_Click();  // "Dados de Projeto" of the Edit menu
  void dadosprojeto_Click();      // the toolbar's "Dados de Projeto"
  void mnu_conexao_on_Click();
  void mnu_conexao_off_Click();
  void temporizador_redesenho_Timer();  // Timer1_Timer: the redraw after a resize
  void temporizador_online_Timer();     // Timer2_Timer: one tick of the online exchange

  // Windows of the shell that other parts open.
  void abre_notas() override;                         // frm_notas (the editor's "Notas" button)
  void abre_lista_acos(std::function<void()> ao_fechar = {}) override;  // frm_aco (the editor's steel list)
  void abre_ir_para();                                // irpara (the pass and train labels)
  void abre_propriedades();                           // propriedades (no command opens it)
  void imprime_pagina_motor_atual();                  // impmotor, after "Desejas imprimir?"

  // --- Plugging in ---------------------------------------------------------------------------------
  // Creates and registers the program's modes and windows.
  void cria_modos();
  // Registers a mode, which the window keeps: its commands are connected, and from now on it takes
  // part in the window's refreshes.
  Modo& registra_modo(std::unique_ptr<Modo> modo);
  // The registered mode of type M (the tests reach a mode by it); nullptr when there is none.
  template <class M>
  M* modo() const {
    for (const auto& m : modos_)
      if (auto* p = dynamic_cast<M*>(m.get())) return p;
    return nullptr;
  }
  void conecta_comando(Comando c, std::function<void()> acao);
  // A printed report: the action receives the paper correction in mm.
  void conecta_relatorio(Comando c, std::function<void(int correcao)> acao);
  bool comando_conectado(Comando c) const;
  // Whether the steel-structure button may be enabled (a first pass number of at most 1).
  void permite_modo_aco(bool permite);
  // How the direct prints open their job (the default printer, else a PDF file chosen in a dialog).
  AbreTrabalhoImpressao abre_trabalho_impressao;

  // --- Layout, menus, captions ----------------------------------------------------------------------
  void redimensiona_controles_tecnico(int nao_usado = 0);
  void redimensiona_controles(int spl2);
  void redimensiona_controles_luz();
  void redimensiona_controles_angulo();
  void mostra_menu();
  void esconde_menu();
  void modifica_novocalibra();
  // Redraws the view of the ticked mode (the dispatcher with the modes' view refreshes).
  void atualiza_vista_atual() override;
  // The pass caption: "Passe " + shown number + " de " + last pass of the rolling stands.
  void escreve_legenda_passe();
  // Makes pass index p current and refreshes.
  void vai_para_passe(int p) override;
  // Ends the open editors of the panels and takes the keyboard focus out of them.
  void encerra_edicao() override;
  // The pass stepper set by the user to shown pass number `numero`.
  void seletor_passe_Change(int numero);  // ud1_Change
  // A number typed into the pass stepper that names no pass of its range: refused in the status bar.
  void recusa_seletor_passe();
  void mostra_status(const QString& texto);

  // --- State ----------------------------------------------------------------------------------------
  Projeto& projeto() override { return *projeto_; }
  EstadoPrograma& estado() override { return estado_; }
  InteracaoUsuario& interacao() override { return *interacao_; }
  // The modes ticked in the mode menu.
  ModosVista modos() const override;

  // --- What the modes ask of the window (JanelaModos) -------------------------------------------------
  QWidget* janela_principal() override { return this; }
  QWidget* area(AreaPainel area) override;
  bool comando_marcado(Comando c) const override;
  bool comando_habilitado(Comando c) const override;
  void habilita_botao(Comando c, bool ativo) override;
  void escreve_status(const QString& texto) override;
  // A save of the project failed: said in a box (at every failed save), in the status bar, and by
  // the title's mark.
  void diz_falha_gravacao(const QString& texto) override;
  using JanelaModos::diz_falha_gravacao;
  // A write went in: the failure the status line says goes once memory is what the file holds.
  void gravacao_feita() override;
  bool desenha_todos_passes() override;
  // OK of the data editor: thumbnails unloaded, the technical panels shown and the others hidden,
  // the technical mode ticked, the project menus shown, the panels laid out, the train diagrams
  // drawn, the project marked open on its first train, the steel-structure button by the first
  // pass number.
  void volta_modo_tecnico() override;
  bool vista_projeto_visivel() const override;
  ControlesTrens controles_trens(bool simulador) override;
  QMenu* menu_trens() override { return mnu_trem_menu; }
  void menu_gaiola(int trem, int gaiola, const QPoint& posicao) override;
  void notifica(const Evento& evento) override;
  std::array<int, 4>& colunas_grade_tecnica() override { return colunas_fg1; }
  void define_titulo_modo(int texto) override;
  void escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) override;
  void encerra_modo_desenho() override;
  // The paper correction of a report command by Preferencias/folhapadrao.
  static int correcao_do_comando(Comando c);

  // Panels, ticks and steps of the analysis modes.
  void mostra_modo(Comando c) override;
  bool painel_visivel(AreaPainel a) const override;
  void define_titulo(const QString& titulo);
  int trem_selecionado() const override;

  // Button 1..31 of the toolbar; nullptr for the separators (10, 13, 21) and other numbers.
  QAction* botao_toolbar(int numero) const;
  QAction* botao_toolbar(const QString& chave) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // The way-out rule's answers: a box of the panels commits by Return (the grid's editors end by
  // their own focus loss); the close takes every open editor first, as Arquivo > Sair does, and
  // asks its own questions.
  bool toma_caixa(QWidget& caixa) override;
  bool toma_digitado() override;
  bool edicoes_pendentes() const override { return false; }
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  // --- Menus and toolbar ----------------------------------------------------------------------------
  // The items the window's own steps read or tick; the others are reached through the table.
  QAction* mnu_modo_tecnico = nullptr;
  QAction* mnu_modo_simulador = nullptr;
  QAction* mnu_modo_ajuste_luz = nullptr;
  QAction* mnu_modo_contato = nullptr;
  QAction* mnu_umpasse = nullptr;
  QAction* mnu_todospasses = nullptr;
  QAction* mnu_desenho = nullptr;
  QAction* mnu_graf_reduc_media = nullptr;
  QAction* mnu_canal = nullptr;
  QAction* mnu_barraentrada = nullptr;
  QAction* mnu_barra_saida = nullptr;
  QAction* mnu_conexao_on = nullptr;
  QAction* mnu_conexao_off = nullptr;
  QMenu* mnu_trem_menu = nullptr;  // the train items (mnu_tremdinamico) go here
  QMenu* mnu_dummy = nullptr;      // the stand pop-up menu (never in the menu bar)
  // The menu entry and the toolbar button of each row of the command table (nullptr: none).
  std::vector<QAction*> itens_linha_;
  std::vector<QAction*> botoes_linha_;

  QToolBar* barra_ferramentas = nullptr;  // Toolbar1

  // --- Working panels -------------------------------------------------------------------------------
  // Technical: divisor_tecnico (grid | divisor_trens_canal); divisor_trens_canal (train tabs over
  // figura_trens | abas_canal_motor over figura_tecnica).
  QSplitter* divisor_tecnico = nullptr;      // xs3
  QWidget* area_grade_tecnica = nullptr;     // fg1
  QSplitter* divisor_trens_canal = nullptr;  // xsplit4
  QTabBar* abas_trens = nullptr;             // ts22
  QWidget* figura_trens = nullptr;           // pic33
  QTabBar* abas_canal_motor = nullptr;  // tab_motorMT
  QWidget* figura_tecnica = nullptr;  // picture55
  QWidget* area_grafico_motor = nullptr;  // graf_motorMT
  // divisor_tecnico's right-hand pane: divisor_trens_canal, area_todos_passes, area_modo_motor or
  // figura_um_passe.
  QStackedWidget* direita_tecnico = nullptr;
  QWidget* area_todos_passes = nullptr;  // tab_todos
  QWidget* area_modo_motor = nullptr;    // tab_motor
  QWidget* figura_um_passe = nullptr;  // Picture11
  // Simulator: divisor_simulador (divisor_valores_trens | figura_simulador); divisor_valores_trens
  // (valores_simulador | abas_trens_simulador over figura_trens_simulador).
  QSplitter* divisor_simulador = nullptr;       // xSplit1
  QSplitter* divisor_valores_trens = nullptr;   // xSplit2
  QWidget* valores_simulador = nullptr;         // pic1
  QTabBar* abas_trens_simulador = nullptr;      // ts2
  QWidget* figura_trens_simulador = nullptr;    // pic3
  QWidget* figura_simulador = nullptr;          // Picture5
  // Gap adjustment: divisor_ajuste_luz (barra_ajuste_luz | the picture beside the grid).
  QSplitter* divisor_ajuste_luz = nullptr;  // xluz
  QWidget* barra_ajuste_luz = nullptr;  // Picture1
  QWidget* vista_luz = nullptr;
  // Contact analysis: divisor_contato (barra_contato | figura_contato).
  QSplitter* divisor_contato = nullptr;  // xangulo
  QWidget* barra_contato = nullptr;   // Picture3
  QWidget* figura_contato = nullptr;  // pic5_angulo
  // Shared: pass stepper (never shown) and labels, train steppers and labels.
  QSpinBox* seletor_passe = nullptr;  // ud1
  QLabel* rotulo_passe = nullptr;       // sspasses1
  QSpinBox* seletor_trem = nullptr;            // udtrens
  QLabel* rotulo_trem = nullptr;                // sstrens
  QSpinBox* seletor_trem_simulador = nullptr;   // udtrens_s
  QLabel* rotulo_trem_simulador = nullptr;      // sstrens_s
  QTimer* temporizador_redesenho = nullptr;  // Timer1: the redraw after a resize
  QTimer* temporizador_online = nullptr;     // Timer2: the online exchange

  // The technical grid's column widths (twips) kept for the grid; read at start-up, written on close.
  std::array<int, 4> colunas_fg1{400, 1905, 1940, 525};

  friend std::span<const LinhaComando> tabela_comandos();
  friend std::span<const LinhaModo> tabela_modos();

  void cria_menus();
  void cria_toolbar();
  void cria_paineis();
  void conecta_sinais();
  void conecta_paineis();
  void ativa_comando(Comando c, bool ativo);
  bool executa_comando(Comando c) override;  // runs the item's own steps, then the command
  void marca_comando(Comando c, bool marcado) override;
  // A click on the item or button of a row: the window's handler, else the command.
  void executa_linha(const LinhaComando& linha);
  // The window's steps before a command (the table's `antes`); false: the command does not run.
  bool entra_desenho_canal();
  bool marca_grafico_reducao();
  bool confirma_impressao_motor();
  QAction* item(const char* nome) const;  // the menu entry of a row by its object name
  static bool conexao_aberta(const Projeto& p);
  void fim_clique_toolbar();
  void relata_erro(const QString& prefixo, const std::exception& e);
  void aplica_botoes_exibicao();
  void marca_exibicao();
  void fecha_e_compacta();
  // The title with the mark of unsaved work while the project's file lacks what is on screen.
  void atualiza_marca_titulo();
  // Whether a window open over this one keeps a typed text its failed write could not store.
  bool texto_nao_gravado() const;
  // Before the program ends while such a text is kept: whether to end all the same (dropping it).
  bool descarta_texto_nao_gravado(const QString& titulo);
  // After a failed save: one more try; true when the file still lacks what is on screen.
  bool grava_pendente();
  // Saves the project on screen (none while no project is shown); a failure goes to the status
  // bar and the title. True when the file holds what is on screen.
  bool grava_projeto_aberto();
  // Closing or Exit (`saida`), or another project about to take its place, while the project's
  // file lacks what is on screen: what to do with the unsaved work (Duplicar, leave or go on without
  // saving, cancel). True when the program may end or the project be replaced.
  bool confirma_saida_sem_gravar(const QString& titulo, bool saida = true);
  // Open and New: true when the project on screen may give way to another (its file holds what is
  // on screen, or the user chose so when asked); Cancelar leaves everything as it was.
  bool pode_substituir_projeto();
  void fecha_janela();
  void define_titulo_tecnico();
  // The one open of a file as the project on screen; false when it was refused (said in a box).
  bool abre_caminho(const std::string& caminho);
  void substitui_projeto(std::unique_ptr<Projeto> novo);
  void repoe_estado_exibicao();
  void esconde_paineis();
  void marca_modo(QAction* modo);
  // The text the views wrote into the status bar goes, when the status bar still shows it.
  void retira_status_vista();
  // Takes `texto` out of the status bar when the bar still shows it, and forgets it.
  void retira_status(QString& texto);
  // The two halves of showing a mode by its row of the mode table: the ticks, caption and drawing
  // commands; then the panel, the right-hand pane, the counters and the panel's layout step.
  void marca_linha_modo(const LinhaModo& l);
  void mostra_painel_modo(const LinhaModo& l);
  void ajusta_painel_tecnico();
  void ajusta_painel_simulador();
  // Runs a step that says whether the mode took part in every registered mode, in the order of
  // registration: true when one did.
  template <class... P, class... A>
  bool algum_modo(bool (Modo::*passo)(P...), A&&... args) {
    bool algum = false;
    for (std::size_t i = 0; i < modos_.size(); ++i) algum = (modos_[i].get()->*passo)(args...) || algum;
    return algum;
  }
  bool desenha_trens();            // false when no mode draws the technical train diagram
  bool desenha_trens_simulador();  // false when no mode draws the simulator's
  void abre_editor_dados();
  // The data editor opened on the current pass, kept in passe_a_restaurar; after a Cancel every
  // view comes back to that pass. The menu item's shows the first train tab first.
  void abre_dados_projeto(bool primeiro_trem);
  // The focus stays only on a widget that is shown: a widget of a panel hidden while it held the
  // focus gives it up (Qt leaves it there when no shown widget takes it), so no key reaches it.
  void confere_foco();
  void abre_ajuda();
  std::string pasta_programa() const;
  int twips_por_pixel() const;

  std::shared_ptr<InteracaoUsuario> interacao_;
  bool tomando_caixa_ = false;  // a box of the panels is being committed by toma_caixa
  std::unique_ptr<Projeto> projeto_;
  EstadoPrograma estado_;
  std::vector<std::unique_ptr<Modo>> modos_;
  std::map<Comando, QAction*> itens_comando_;  // the menu item of each command that has one
  std::map<Comando, std::function<void()>> comandos_;
  std::map<QString, QAction*> botoes_;  // toolbar buttons by key
  std::array<QAction*, 32> numeros_botoes_{};
  bool permite_modo_aco_ = true;
  bool saindo_ = false;
  QString titulo_base_;            // the window title without the mark of unsaved work
  QString falha_gravacao_status_;  // the failed save's text last written into the status bar
  // Whether the window open over this one (the notes) keeps a typed text its failed write could not
  // store; none while no such window is open.
  std::function<bool()> guarda_texto_;
  bool caixa_falha_dita_ = false;  // a failed save has been said in a box in the action running
  // The stand (train, stand) whose pop-up menu is open; none: the stand of the current pass.
  std::optional<std::pair<int, int>> gaiola_do_menu_;
  QString ultimo_nome_dialogo_;  // the file name the shared file dialog shows next
  QString status_vista_;         // the last text a view wrote into the status bar
  QString recusa_seletor_;       // the pass stepper's refusal, while not replaced
  // Splitter bars: technical in ten-thousandths of their panel, simulator in twips.
  int pos_xs3_ = 5000;
  int pos_xsplit4_ = 5000;
  int pos_xsplit1_ = 0;
  int pos_xsplit2_ = 0;
  int largura_inicial_ = 800;
  int altura_inicial_ = 600;
};
