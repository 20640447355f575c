// The technical grid on screen: the grid `grade` (fg1) with its two editors, the edit box
// `caixa_valor` (Text1) and the groove-type list `cmb_canal`, laid over the value cell under edit.
// It shows what the fill of views/grade_tecnica.h returns, opens and closes sections on a click,
// and hands a typed value to the commits of calc/edicao_grade.h (through the rows of
// views/grade_tecnica_celula.h), then runs their commit cycle.
//
// It reaches the project, the status bar and the ticks through the main window's JanelaModos; the
// end of a commit cycle and a change of the pass data go to the modes as events (modos/evento.h).
// The technical mode hands it the drawing steps of the technical picture at each refresh.
#pragma once

#include <QWidget>
#include <array>

#include "views/grade_tecnica.h"
#include "views/grade_tecnica_celula.h"

class JanelaModos;
class QComboBox;
class QLineEdit;
namespace platform {
class GridControl;
}

class PainelGradeTecnica : public QWidget {
  Q_OBJECT
 public:
  explicit PainelGradeTecnica(JanelaModos& janela, QWidget* pai = nullptr);

  EstadoGradeTecnica& estado() { return estado_; }
  const ConteudoGrade& conteudo() const { return conteudo_; }

  platform::GridControl* grade = nullptr;  // fg1
  QLineEdit* caixa_valor = nullptr;        // Text1
  QComboBox* cmb_canal = nullptr;

  // Set by the main window's resize redraw: the refresh keeps the current pass it started with.
  bool redesenho_redimensionamento = false;

  // --- Fill and refresh ------------------------------------------------------------------------
  void preenche_grade_tecnica();
  // The technical refresh with the drawing steps and display switches of the technical picture.
  void atualiza_modo_tecnico(bool apenas_grade, const DesenhoModoTecnico& desenho = {});

  // --- Editing ---------------------------------------------------------------------------------
  void grade_MouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y);  // fg1_MouseUp
  void habilita_caixa_texto();
  void habilita_combo_canal();
  void fecha_edicao_celula();
  // The user moved elsewhere (a mode, a pass or stand, a window): an open editor ends as its focus
  // loss does, a box the user typed into committed as Tab commits it. A commit under way (Enter,
  // Tab, a list choice) ends its editor itself.
  void encerra_editores();
  // Commits the edit box into the row under edit (Enter); false when the user typed nothing into
  // it, which commits nothing.
  bool confirma_caixa_texto(bool na_saida = false);
  // An editor is open: shown over its cell, or the edit box kept with its typed text while its
  // row is out of view.
  bool editando() const;
  // The edit box holds typed text while its row is out of view; it comes back with its row.
  bool caixa_guardada() const { return caixa_guardada_; }

  // Column widths in twips (marker, label, value, unit). These are the columns' least widths, as
  // given or as the user dragged them: each fill widens a column to its widest text, and the
  // widened width is not reported here (it is not a setting to keep).
  void define_larguras_colunas(const std::array<int, 4>& twips);
  std::array<int, 4> larguras_colunas() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void clique_grade(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y);
  // `na_saida`: the box ends by a way out that is no commit key (its refusal names the row).
  bool grava_caixa_texto(bool na_saida);
  void relata_erro(const std::exception& e);
  void mostra_conteudo();
  void ajusta_larguras_ao_texto();
  void aplica_mensagem(const std::optional<std::string>& mensagem);
  // A refusal the status line says gives way: the line is emptied (the fill that follows writes
  // its hints).
  void esquece_recusa();
  // Saves and recalculates, then tells the modes (the view refreshed without a second
  // calculation; the one-pass view redrawn when `com_um_passe`).
  void grava_e_recalcula(bool com_um_passe);
  // Enter, or Tab (`para_tras`: Shift+Tab) which then opens the next editable row below (above).
  void confirma_edicao(bool por_tab, bool para_tras = false);
  void perde_foco_caixa();
  // The way out of the box that is no commit key (a click elsewhere, a mode, a pass, a window): a
  // box the user typed into is committed as Tab commits it, without opening the next row; any other
  // box just closes.
  void deixa_caixa();
  // The box's row left the view: a box the user typed into is kept, hidden with its text, until
  // its row is back in view (or a key in the grid brings it back); any other box closes.
  void guarda_caixa();
  // Lays the kept box over its row again when the row is in view (`rolando`: scrolls it into view
  // first); false when it stays kept.
  bool traz_caixa_de_volta(bool rolando);
  // The grid row that carries the key of the cell under edit; 0 when none.
  int linha_da_chave() const;
  // The white value cell a Tab from row `de` opens: the next one below (above for Shift+Tab), grey
  // rows passed over; 0 when another row (a section header) or the end comes first.
  int proxima_linha_editavel(int de, bool para_tras = false) const;
  void perde_foco_combo();
  // The keyboard is in the groove-type list's own open drop-down.
  bool foco_na_lista_aberta() const;
  void marca_linha(int linha);
  void desmarca_linha(int linha);
  // The grid row an editor is laid over (the grid keeps it over its cell); the row it was opened
  // on once it is closed.
  int linha_do_editor(const QWidget* editor) const;
  // Hides an editor without running its focus-loss handling.
  void esconde(QWidget* editor);
  void preenche_combo_canal();
  void cmb_canal_Click(int indice);
  Projeto& projeto();

  JanelaModos& janela_;
  EstadoGradeTecnica estado_;
  ConteudoGrade conteudo_;

  std::string texto_anterior_celula;
  CelulaEditada celula_editada_;  // the cell the open box commits into
  QString chave_editada_;         // the grid's key of its row
  std::string rotulo_editado_;    // the label of its row
  bool caixa_guardada_ = false;   // the box is kept, hidden with its typed text, while its row is out of view
  bool recusa_da_saida_ = false;  // the refusal said was of a box committed on the way out: it outlives the navigation
  bool navegacao_tab_grade = false;
  bool navegacao_para_tras_ = false;  // the Tab that commits is a Shift+Tab: the walk goes up
  int linha_navegacao_tab = 0;
  bool lista_canais_pronta = false;
  int linha_editada_ = 0;
  int passe_editado_ = 0;  // the pass the open editor was opened on
  bool em_confirmacao_ = false;
  bool calculo_em_dia_ = false;
  bool recusa_dita_ = false;  // the status line says a refusal the user has not acted on yet
  int passe_recusa_ = 0;      // the pass of the cell that refusal belongs to
  bool abrindo_por_tab_ = false;  // a Tab opens the next cell after its commit
  std::array<int, 4> larguras_minimas_{};
  bool ajustando_larguras_ = false;
};
