#include "editor/controlador_editor.h"

#include <algorithm>

#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "model/conversao.h"
#include "model/disposicao_passes.h"
#include "model/edicao_laminador.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/qt/caixa_valor.h"

ControladorEditor::ControladorEditor(Projeto& prj, ContextoEditor ctx)
    : prj_(prj), ctx_(std::move(ctx)), pagina_(pagina_vazia(prj_, no_atual_, 1)) {
  // No page is shown until a page node is chosen: the grid holds its header only.
}

std::vector<NoArvore> ControladorEditor::arvore() const { return arvore_do_projeto(prj_); }

bool ControladorEditor::clica_no(const std::string& chave) {
  if (!foco_fora()) return false;
  aviso_de_tecla_ = false;
  // The page shown is always the page of the node the tree marks: a node without a page (the root,
  // a folder) shows none, so that nothing typed goes into an item the tree no longer names.
  no_atual_ = chave;
  linha_atual_ = 1;
  coluna_atual_ = 2;
  if (tem_pagina(chave)) {
    abre_pagina(chave);
    return true;
  }
  pagina_ = pagina_vazia(prj_, chave, 1);
  linha_recusada_ = 0;
  mensagem_.clear();
  return true;
}

void ControladorEditor::entra_na_pagina() {
  if (editor_.tipo != Aberto::nenhum) return;
  navega_tab(0);
}

void ControladorEditor::abre_pagina(const std::string& chave) {
  pagina_ = preenche_pagina(prj_, ctx_, chave);
  linha_recusada_ = 0;
  mensagem_ = pagina_.mensagem;
}

void ControladorEditor::reabre_pagina() {
  pagina_ = preenche_pagina(prj_, ctx_, no_atual_);
  if (linha_atual_ >= pagina_.total_linhas()) linha_atual_ = std::max(1, pagina_.total_linhas() - 1);
}

// -------------------------------------------------------------------------------------------------
// Opening and closing an editor.

void ControladorEditor::abre_editor(int linha) {
  if (!pagina_.tem_linha(linha)) return;
  const LinhaPagina& l = pagina_.linha(linha);
  if (l.somente_leitura || l.editor == Editor::nenhum) return;
  linha_atual_ = linha;
  coluna_atual_ = 2;
  editor_ = {};
  editor_.linha = linha;
  if (l.editor == Editor::texto) {
    editor_.tipo = Aberto::texto;
    editor_.texto = l.valor;
    return;
  }
  // The list shows the value in force and stores nothing: only a choice changes it, and an empty
  // value shows no item.
  editor_.tipo = Aberto::lista;
  editor_.itens = l.itens;
  editor_.aceita_texto = l.editor == Editor::lista_texto;
  const bool indice_valido =
      !l.valor.empty() && l.preselecao >= 0 && l.preselecao < static_cast<int>(l.itens.size());
  editor_.indice = indice_valido ? l.preselecao : -1;
  editor_.texto = editor_.aceita_texto ? l.valor : (indice_valido ? l.itens[static_cast<std::size_t>(l.preselecao)] : "");
}

void ControladorEditor::fecha_editor() {
  editor_ = {};
  marca_digitada_.reset();
  coluna_atual_ = 2;
}

bool ControladorEditor::confirma_exclusao(const std::function<Resultado()>& commit, Resultado& r) {
  const std::vector<PosicaoPasse> antes = disposicao_dos_passes(prj_);
  const RetratoProjeto retrato(prj_);
  const RetratoPasses fora = passes_fora_;
  r = commit();
  if (!r.aceito) return true;
  const std::string pergunta = pergunta_passes_excluidos(prj_, antes);
  if (pergunta.empty() || !pergunta_ || pergunta_(pergunta)) return true;
  // No: the project as it was, the page showing its values, the editor closed.
  retrato.repoe(prj_);
  passes_fora_ = fora;
  fecha_editor();
  reabre_pagina();
  linha_recusada_ = 0;
  mensagem_ = "Nada foi alterado: nenhum passe foi excluído.";
  return false;
}

bool ControladorEditor::confirma_texto() {
  const int linha = editor_.linha;
  // A box the user typed nothing into writes nothing, whatever its display's rounding; a refusal
  // its row had ends.
  if (!editor_.alterado) {
    if (linha_recusada_ == linha) {
      linha_recusada_ = 0;
      mensagem_ = pagina_.mensagem;
    }
    marca_digitada_.reset();
    return true;
  }
  Resultado r;
  const std::string texto = editor_.texto;
  if (!confirma_exclusao([&] { return confirma_celula(prj_, ctx_, pagina_, linha, texto, &passes_fora_); }, r))
    return false;
  if (!r.aceito) {
    linha_recusada_ = linha;
    marca_digitada_.reset();
    mensagem_ = r.mensagem;
    return false;
  }
  aplica(r, linha);
  return true;
}

std::optional<std::string> ControladorEditor::item_digitado(const std::string& nome) const {
  const auto limpo = [](const std::string& t) {
    const std::size_t a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    std::string r = t.substr(a, t.find_last_not_of(" \t") - a + 1);
    for (char& c : r)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
  };
  const std::string procurado = limpo(nome);
  for (const std::string& i : editor_.itens)
    if (limpo(i) == procurado) return i;
  if (pagina_.tem_linha(editor_.linha))
    for (const std::string& livre : pagina_.linha(editor_.linha).nomes_livres)
      if (limpo(livre) == procurado) return livre;
  return std::nullopt;
}

bool ControladorEditor::confirma_editor() {
  if (editor_.tipo == Aberto::texto) return confirma_texto();
  if (editor_.tipo != Aberto::lista || !editor_.aceita_texto || !editor_.alterado) return true;
  // A name typed into a list is the choice of the item of that name; one it does not hold is
  // refused in words.
  const std::optional<std::string> item = item_digitado(editor_.texto);
  if (!item) {
    const std::string legenda = pagina_.tem_linha(editor_.linha) ? pagina_.linha(editor_.linha).legenda : std::string();
    linha_recusada_ = editor_.linha;
    mensagem_ = "\"" + editor_.texto + "\" não está na lista de \"" + legenda + "\": escolha um dos seus itens.";
    return false;
  }
  editor_.texto = *item;
  executa_escolha(*item);
  if (pede_lista_acos_) return false;
  return linha_recusada_ == 0;
}

void ControladorEditor::executa_escolha(const std::string& item) {
  const int linha = editor_.linha;
  // Every choice is applied with all its effects, also a choice of the item the cell shows.
  Resultado r;
  if (!confirma_exclusao([&] { return escolhe_item(prj_, ctx_, pagina_, linha, item, &passes_fora_); }, r)) return;
  if (r.abre_lista_acos) {
    pede_lista_acos_ = true;
    return;
  }
  if (!r.aceito) {
    linha_recusada_ = linha;
    mensagem_ = r.mensagem;
    return;
  }
  aplica(r, linha);
  // A choice made ends the list: the row stays the current one, its keys the grid's again.
  fecha_editor();
}

void ControladorEditor::aplica(const Resultado& r, int linha) {
  ++confirmados_;
  if (r.arvore) ++revisao_arvore_;
  reabre_pagina();
  linha_recusada_ = 0;
  mensagem_ = pagina_.mensagem + r.mensagem;
  linha_atual_ = std::min(linha, std::max(1, pagina_.total_linhas() - 1));
}

bool ControladorEditor::navega_tab(int linha_tab, bool para_tras) {
  const int passo = para_tras ? -1 : 1;
  for (int r = linha_tab + passo; r >= 1 && r < pagina_.total_linhas(); r += passo) {
    const LinhaPagina& l = pagina_.linha(r);
    if (!l.somente_leitura && l.editor != Editor::nenhum) {
      abre_editor(r);
      return true;
    }
  }
  return false;
}

// -------------------------------------------------------------------------------------------------
// User actions.

void ControladorEditor::clica_celula(int linha, int coluna) {
  termina_aviso_de_tecla();
  if (editor_.tipo != Aberto::nenhum) {
    if (linha == editor_.linha && coluna == 2) return;  // the click lands on the open editor
    // Leaving the cell takes what was typed, as Tab would; a value refused keeps its editor open,
    // said, and the click goes no further: the editor and the current row stay on one row.
    if (!confirma_editor()) return;
    fecha_editor();
  }
  if (!pagina_.tem_linha(linha)) return;
  linha_atual_ = linha;
  coluna_atual_ = coluna;
  if (coluna == 2) abre_editor(linha);
}

void ControladorEditor::altera_texto(const std::string& texto, bool digitado) {
  if (editor_.tipo == Aberto::nenhum) return;
  editor_.texto = texto;
  editor_.alterado = digitado;
  if (editor_.tipo == Aberto::texto && pagina_.tem_linha(editor_.linha))
    if (const RegraCampo* r = regra_do_campo(prj_, le_chave(pagina_.chave).tipo, pagina_.linha(editor_.linha).legenda))
      marca_digitada_ = recusa_ao_digitar(prj_, regra_valor(*r), texto).has_value();
  if (editor_.tipo == Aberto::lista) {
    editor_.indice = -1;
    for (std::size_t i = 0; i < editor_.itens.size(); ++i)
      if (editor_.itens[i] == texto) editor_.indice = static_cast<int>(i);
  }
}

bool ControladorEditor::caixa_vermelha() const {
  if (editor_.tipo != Aberto::texto) return false;
  return marca_digitada_ ? *marca_digitada_ : linha_recusada_ == editor_.linha;
}

void ControladorEditor::tecla_enter() {
  if (editor_.tipo == Aberto::nenhum || !confirma_editor()) return;
  fecha_editor();
}

void ControladorEditor::tecla_esc() {
  if (editor_.tipo == Aberto::nenhum) return;
  linha_recusada_ = 0;
  if (editor_.tipo == Aberto::texto) mensagem_ = pagina_.mensagem;
  fecha_editor();
}

bool ControladorEditor::tecla_tab(bool para_tras) {
  if (editor_.tipo == Aberto::nenhum) return true;
  const int linha_tab = editor_.linha;
  // A list left by Tab stores nothing: its items are stored only when chosen.
  if (!confirma_editor()) return true;
  fecha_editor();
  return navega_tab(linha_tab, para_tras) || !para_tras;
}

void ControladorEditor::escolhe(int indice) {
  if (editor_.tipo != Aberto::lista || indice < 0 || indice >= static_cast<int>(editor_.itens.size())) return;
  editor_.indice = indice;
  editor_.texto = editor_.itens[static_cast<std::size_t>(indice)];
  editor_.alterado = false;  // the choice is applied now: nothing typed is left to take
  executa_escolha(editor_.texto);
}

bool ControladorEditor::foco_fora() {
  if (editor_.tipo == Aberto::nenhum) return true;
  if (!confirma_editor()) return false;
  fecha_editor();
  return true;
}

void ControladorEditor::descarta() {
  if (editor_.tipo == Aberto::nenhum) return;
  if (linha_recusada_ == editor_.linha) {
    linha_recusada_ = 0;
    mensagem_ = pagina_.mensagem;
  }
  pede_lista_acos_ = false;
  fecha_editor();
}

void ControladorEditor::termina_aviso_de_tecla() {
  if (!aviso_de_tecla_) return;
  aviso_de_tecla_ = false;
  mensagem_ = pagina_.mensagem;
}

void ControladorEditor::marca_celula(int linha, int coluna) {
  if (editor_.tipo != Aberto::nenhum || !pagina_.tem_linha(linha)) return;
  if (linha != linha_atual_) termina_aviso_de_tecla();
  linha_atual_ = linha;
  coluna_atual_ = coluna;
}

bool ControladorEditor::tab_na_grade(bool para_tras) {
  if (editor_.tipo != Aberto::nenhum) return true;
  termina_aviso_de_tecla();
  if (!pagina_.tem_linha(linha_atual_)) return !para_tras && navega_tab(0);
  return navega_tab(linha_atual_, para_tras);
}

void ControladorEditor::enter_na_grade() {
  termina_aviso_de_tecla();
  if (editor_.tipo == Aberto::nenhum) abre_editor(linha_atual_);
}

bool ControladorEditor::digita_na_grade(const std::string& texto) {
  if (editor_.tipo != Aberto::nenhum) return true;
  termina_aviso_de_tecla();
  abre_editor(linha_atual_);
  if (editor_.tipo == Aberto::nenhum) {
    const std::string legenda = pagina_.tem_linha(linha_atual_) ? pagina_.linha(linha_atual_).legenda : std::string();
    mensagem_ = (legenda.empty() ? std::string("Esta linha") : "\"" + legenda + "\"") +
                " não recebe valor nesta página: \"" + texto + "\" não foi aceito.";
    aviso_de_tecla_ = true;
    return false;
  }
  if (editor_.tipo == Aberto::texto || editor_.aceita_texto) altera_texto(texto);
  return true;
}

bool ControladorEditor::confirma_pendente() {
  if (editor_.tipo != Aberto::nenhum) {
    // A typed "Modificar lista" asks for no window when OK closes the editor.
    const bool aceito = confirma_editor() || pede_lista_acos_;
    pede_lista_acos_ = false;
    if (!aceito) return false;
  }
  fecha_editor();
  // A pair of values that no mill can have keeps the editor open on its page, refused as if typed.
  for (const ParImpossivel& par : pares_impossiveis(prj_)) {
    clica_no(par.chave);
    const int linha = linha_da_legenda(pagina_, tx(prj_, par.legenda));
    abre_editor(linha);
    linha_recusada_ = linha;
    mensagem_ = par.motivo;
    return false;
  }
  return true;
}

void ControladorEditor::recarrega_acos() {
  ctx_.acos = carrega_combo_acos(prj_);
  fecha_editor();
  reabre_pagina();
}
