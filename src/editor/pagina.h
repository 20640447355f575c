// A page of the project data editor as data: the rows the grid shows (caption, value, unit), which
// value cells are read-only or in conflict, and which in-cell editor each value cell opens.
//
// Pages are plain functions over the project (paginas.h): a fill builds a Pagina from the project,
// a commit stores one typed value, a choice stores one list item. The window only shows pages and
// runs their editors.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/edicao_dados.h"

// The in-cell editor a value cell opens.
enum class Editor {
  nenhum,       // read-only or no value: a click opens nothing
  texto,        // the text box
  lista,        // a drop-down list of fixed items
  lista_texto,  // a drop-down list that also takes typed text (steel, first stand of a block)
};

struct LinhaPagina {
  std::string legenda;  // column 1
  std::string valor;    // column 2
  std::string unidade;  // column 3
  bool somente_leitura = false;  // grey value cell
  bool conflito = false;         // value shown in red
  bool alinha_esquerda = false;  // value aligned left (the disc position of a finishing block)
  Editor editor = Editor::nenhum;
  std::vector<std::string> itens;  // the list's items, in list order
  // The item the list shows when it opens over the cell: the item of the value in force; -1 when
  // none is (an empty value stays empty until a choice). Opening a list stores nothing.
  int preselecao = -1;
  // Names a list that takes typed text takes as they stand besides its items (the free steel).
  std::vector<std::string> nomes_livres;
  // What the value means, its unit and a typical value, as the row's tooltip; "" for none.
  std::string dica;
};

struct Pagina {
  std::string chave;                     // key of the tree node whose page this is
  std::array<std::string, 4> cabecalho;  // row 0, columns 0 to 3
  std::vector<LinhaPagina> linhas;       // rows 1.. of the grid at linhas[1..]; linhas[0] unused
  std::string mensagem;                  // text of the status bar

  int total_linhas() const { return static_cast<int>(linhas.size()); }  // grid rows, header included
  bool tem_linha(int r) const { return r >= 1 && r < total_linhas(); }
  LinhaPagina& linha(int r) { return linhas.at(static_cast<std::size_t>(r)); }
  const LinhaPagina& linha(int r) const { return linhas.at(static_cast<std::size_t>(r)); }
};
