// The project data editor without its widgets: which page the grid shows, which in-cell editor is
// open over which row, and what each user action does, in the order the editor's controls raise
// their events:
//  - a click on another cell while the text box is open commits the text first (leaving the cell),
//    then closes the box and clears the row's marks, then opens the editor of the clicked cell; a
//    value refused by that commit keeps its box open (the click goes no further), and a click
//    while the box shows a refusal drops the box, its text and its reason, then opens the cell;
//  - a click while a list is open closes the list first (nothing more is stored), then opens;
//  - Enter commits and closes; Esc puts the old text back; Tab commits (a list stores the item it
//    shows) and opens the editor of the next editable row below;
//  - opening a list stores its preselected item when the page says so (the stored value is that
//    item, or empty); a value that matches no item is changed only by a choice;
//  - the focus going elsewhere (the tree, a button) drops an uncommitted text.
// A refused value keeps its editor open, with the typed text, the value cell red and the reason in
// the status bar. A value or item that would delete passes (a count lowered) is stored only when the
// question naming what goes says yes; no puts the project back as it was and closes the editor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/arvore_editor.h"
#include "editor/pagina.h"
#include "editor/paginas.h"
#include "model/disposicao_passes.h"

struct Projeto;

class ControladorEditor {
 public:
  ControladorEditor(Projeto& prj, ContextoEditor ctx);

  // --- Tree ----------------------------------------------------------------------------------------
  std::vector<NoArvore> arvore() const;
  // Counts the changes of the tree's nodes (trains, stands, motors, blocks and their names).
  int revisao_arvore() const { return revisao_arvore_; }
  const std::string& no_atual() const { return no_atual_; }
  // A node chosen in the tree, by a click or by its keys: an open editor is dropped and the node
  // becomes the current node; a node with a page opens it, the root and the folders show no page.
  // The page shown and the node the tree marks are always the same item.
  void clica_no(const std::string& chave);
  // Return on the tree's node: the editor of the page's first editable row opens, so that the page
  // is typed into from the keyboard (Tab then goes from row to row).
  void entra_na_pagina();

  // --- Grid ----------------------------------------------------------------------------------------
  const Pagina& pagina() const { return pagina_; }
  int linha_atual() const { return linha_atual_; }
  int coluna_atual() const { return coluna_atual_; }
  int linha_marcada() const { return editor_.tipo == Aberto::nenhum ? 0 : editor_.linha; }  // caption blue
  int linha_recusada() const { return linha_recusada_; }  // value red after a refusal
  // Whether the open text box shows its text red: while the user types, as the row's value rule
  // judges the text so far (a number not yet finished is not marked); otherwise after a refusal.
  bool caixa_vermelha() const;
  const std::string& mensagem() const { return mensagem_; }

  // --- The open in-cell editor ---------------------------------------------------------------------
  enum class Aberto { nenhum, texto, lista };
  struct EstadoEditor {
    Aberto tipo = Aberto::nenhum;
    int linha = 0;
    std::string texto;                // the text box's text, or the list's text
    std::vector<std::string> itens;   // list items
    int indice = -1;                  // the list's selected item
    bool aceita_texto = false;        // a list that also takes typed text
    bool alterado = false;            // the user picked an item or typed
  };
  const EstadoEditor& editor() const { return editor_; }

  // --- User actions --------------------------------------------------------------------------------
  void clica_celula(int linha, int coluna);
  void altera_texto(const std::string& texto);
  void tecla_enter();
  void tecla_esc();
  void tecla_tab();
  void escolhe(int indice);
  void foco_fora();
  // The keys the grid takes while no editor is open, so that what is typed after a key that
  // committed lands in the row the grid marks: the grid's current cell first follows the grid
  // (its arrows move it), then Tab opens the next editable row below it (false when there is none),
  // Return opens its own editor, and a typed text opens its text box with that text (a list row
  // opens its list, for the key to choose; a row that takes no value says so, nothing is dropped
  // unsaid).
  void marca_celula(int linha, int coluna);
  bool tab_na_grade();
  void enter_na_grade();
  // True when an editor opened for the text; false when the row takes none (the status bar says so).
  bool digita_na_grade(const std::string& texto);
  // Commits the value still open in an editor (the window's OK does this first). False when the
  // value is refused: the editor stays open.
  bool confirma_pendente();

  // The steel list window was asked for by "Modificar lista"; the window resets the request.
  bool pede_lista_acos() const { return pede_lista_acos_; }
  void atende_lista_acos() { pede_lista_acos_ = false; }
  // The steel list window closed: the list of steels is read again and the page refilled. The
  // project's steel stays as it was.
  void recarrega_acos();

  const ContextoEditor& contexto() const { return ctx_; }

  // The question put before a change that deletes passes: true to go on. None: the change is made.
  void define_pergunta(std::function<bool(const std::string&)> pergunta) { pergunta_ = std::move(pergunta); }

 private:
  void abre_pagina(const std::string& chave);
  void reabre_pagina();
  void abre_editor(int linha);
  void fecha_editor();
  // Whether the open editor's row shows this text now. Every commit of the editor (a typed text,
  // a list's item) goes through this test first: a value left as the cell shows it writes nothing,
  // so that a page value that stands for several fields (a stand's mill spring over its passes) is
  // never rewritten from what the page shows. A typed text (`numero`) is left as it was also when it
  // reads as the same number; a row left as it was ends the refusal it had.
  bool mostra_o_mesmo(const std::string& texto, bool numero);
  // The status bar's word on a key that reached no value ends with the next navigation.
  void termina_aviso_de_tecla();
  bool confirma_texto();  // commits the text box; false when refused
  void executa_escolha(const std::string& item);
  void aplica(const Resultado& r, int linha);
  // Runs a commit; one that deletes passes is undone unless the question says yes (then false).
  bool confirma_exclusao(const std::function<Resultado()>& commit, Resultado& r);
  void navega_tab(int linha_tab);

  Projeto& prj_;
  ContextoEditor ctx_;
  std::string no_atual_ = "projeto";
  Pagina pagina_;
  int linha_atual_ = 1;
  int coluna_atual_ = 2;
  int linha_recusada_ = 0;
  std::optional<bool> marca_digitada_;  // the mark of the text typed since the box opened or was refused
  std::string mensagem_;
  EstadoEditor editor_;
  bool grava_ao_abrir_ = false;
  int revisao_arvore_ = 0;
  bool pede_lista_acos_ = false;
  bool aviso_de_tecla_ = false;  // the message says a typed key that reached no value
  RetratoPasses passes_fora_;  // passes a lowered count dropped, given back when it grows again
  std::function<bool(const std::string&)> pergunta_;
};
