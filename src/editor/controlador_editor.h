// The project data editor without its widgets: which page the grid shows, which in-cell editor is
// open over which row, and what each user action does:
//  - the current row is one state: the row the grid highlights, however the highlight moved (its
//    arrows, Home/End, PageUp/PageDown, a click, Tab, Shift+Tab); Return and typed characters act
//    on it and on no other;
//  - a commit writes exactly what the user did: a box the user typed nothing into writes nothing,
//    a box typed into writes its whole text, with every effect its field has, even when it reads as
//    the value shown; a list item chosen is applied with all its effects, also when it is the item
//    shown; a name typed into a list that takes text is the choice of the item of that name, and a
//    name the list does not hold is refused in words;
//  - a list changes only by a choice: opening it, Tab, Esc, Return on it closed and its focus going
//    elsewhere store nothing, and an empty list stays empty;
//  - a click on another cell, on the tree or elsewhere in the window while text is typed takes the
//    text as Tab would; a value refused by that keeps its editor open, said, and the user on its row;
//  - Enter commits and closes; Esc puts the old text back; Tab commits and opens the next editable
//    row below, Shift+Tab the one above (none above: the keyboard goes to the tree).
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
  // Whether a value or a choice was taken into the project since the editor opened, or text is
  // typed into its open editor: what OK would keep and Cancelar drop.
  bool alterou() const { return confirmados_ > 0 || editor_.alterado; }
  const std::string& no_atual() const { return no_atual_; }
  // A node chosen in the tree, by a click or by its keys: text typed into the open editor is taken
  // first, as Tab would; a value refused keeps the editor open and the node as it was (false).
  // Otherwise the node becomes the current node; a node with a page opens it, the root and the
  // folders show no page. The page shown and the node the tree marks are always the same item.
  bool clica_no(const std::string& chave);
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
    bool alterado = false;            // the user typed into the box (or the list's text)
  };
  const EstadoEditor& editor() const { return editor_; }

  // --- User actions --------------------------------------------------------------------------------
  void clica_celula(int linha, int coluna);
  // The text of the open editor as the user left it; `digitado` whether the user typed it (the
  // box's own test, texto_digitado): a text not typed is never written.
  void altera_texto(const std::string& texto, bool digitado = true);
  void tecla_enter();
  void tecla_esc();
  // Tab, or Shift+Tab with `para_tras`. False when Shift+Tab left the page's first editable row: the
  // keyboard goes on to the tree.
  bool tecla_tab(bool para_tras = false);
  void escolhe(int indice);
  // The keyboard went elsewhere in the window (a button, the tree, Notas) or the editor's cell left
  // the view: typed text is taken as Tab would take it. False when it is refused: the editor stays
  // open on its row, said.
  bool foco_fora();
  // Cancel: the open editor ends with nothing taken (the window puts the whole project back).
  void descarta();
  // The keys the grid takes while no editor is open act on the current row, the row the grid
  // highlights (marca_celula follows every move of the highlight): Tab opens the next editable row
  // below it, Shift+Tab the one above (false when there is none), Return opens its own editor, and
  // a typed text opens its text box with that text (a list row opens its list, choosing nothing; a
  // row that takes no value says so, nothing is dropped unsaid).
  void marca_celula(int linha, int coluna);
  bool tab_na_grade(bool para_tras = false);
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
  // Commits what the open editor holds, as Tab and every way out of it do: a typed text, a typed
  // name of a list that takes text; nothing for an editor the user typed nothing into. False when
  // refused (the editor stays open).
  bool confirma_editor();
  // The list item a name typed into a list that takes text names (blanks and case aside), or the
  // name itself where the row takes it as it stands; nullopt when it names nothing there.
  std::optional<std::string> item_digitado(const std::string& nome) const;
  // The status bar's word on a key that reached no value ends with the next navigation.
  void termina_aviso_de_tecla();
  bool confirma_texto();  // commits the text box; false when refused
  void executa_escolha(const std::string& item);
  void aplica(const Resultado& r, int linha);
  // Runs a commit; one that deletes passes is undone unless the question says yes (then false).
  bool confirma_exclusao(const std::function<Resultado()>& commit, Resultado& r);
  // Opens the next editable row after `linha_tab` (before it with `para_tras`); false when none.
  bool navega_tab(int linha_tab, bool para_tras = false);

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
  int revisao_arvore_ = 0;
  int confirmados_ = 0;  // values and choices taken into the project
  bool pede_lista_acos_ = false;
  bool aviso_de_tecla_ = false;  // the message says a typed key that reached no value
  RetratoPasses passes_fora_;  // passes a lowered count dropped, given back when it grows again
  std::function<bool(const std::string&)> pergunta_;
};
