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

void ControladorEditor::clica_no(const std::string& chave) {
  foco_fora();
  aviso_de_tecla_ = false;
  // The page shown is always the page of the node the tree marks: a node without a page (the root,
  // a folder) shows none, so that nothing typed goes into an item the tree no longer names.
  no_atual_ = chave;
  linha_atual_ = 1;
  coluna_atual_ = 2;
  if (tem_pagina(chave)) {
    abre_pagina(chave);
    return;
  }
  pagina_ = pagina_vazia(prj_, chave, 1);
  linha_recusada_ = 0;
  mensagem_.clear();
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
  editor_.tipo = Aberto::lista;
  editor_.itens = l.itens;
  editor_.aceita_texto = l.editor == Editor::lista_texto;
  const bool indice_valido = l.preselecao >= 0 && l.preselecao < static_cast<int>(l.itens.size());
  editor_.indice = indice_valido ? l.preselecao : -1;
  editor_.texto = editor_.aceita_texto ? l.valor : (indice_valido ? l.itens[static_cast<std::size_t>(l.preselecao)] : "");
  grava_ao_abrir_ = l.grava_ao_abrir && indice_valido && !editor_.aceita_texto;
  if (grava_ao_abrir_) executa_escolha(editor_.texto);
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

bool ControladorEditor::mostra_o_mesmo(const std::string& texto, bool numero) {
  if (!pagina_.tem_linha(editor_.linha)) return false;
  const std::string& mostrado = pagina_.linha(editor_.linha).valor;
  if (!(numero ? valor_inalterado(texto, mostrado, prj_.deslocamento_idioma) : mostrado == texto)) return false;
  // Left as it was: nothing is written, a refusal the row had ends.
  if (linha_recusada_ == editor_.linha) {
    linha_recusada_ = 0;
    mensagem_ = pagina_.mensagem;
  }
  return true;
}

bool ControladorEditor::confirma_texto() {
  const int linha = editor_.linha;
  Resultado r;
  const std::string texto = editor_.texto;
  // The text the cell shows, or the same number, left as it was.
  if (mostra_o_mesmo(texto, true)) {
    marca_digitada_.reset();
    return true;
  }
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

void ControladorEditor::executa_escolha(const std::string& item) {
  const int linha = editor_.linha;
  // The item the cell shows already: nothing is stored (a page value may stand for several fields).
  if (mostra_o_mesmo(item, false)) return;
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
  // The list stays open over the rebuilt page, unless its row is gone.
  if (!pagina_.tem_linha(linha)) fecha_editor();
}

void ControladorEditor::aplica(const Resultado& r, int linha) {
  if (r.arvore) ++revisao_arvore_;
  reabre_pagina();
  linha_recusada_ = 0;
  mensagem_ = pagina_.mensagem + r.mensagem;
  linha_atual_ = std::min(linha, std::max(1, pagina_.total_linhas() - 1));
}

void ControladorEditor::navega_tab(int linha_tab) {
  for (int r = linha_tab + 1; r < pagina_.total_linhas(); ++r) {
    const LinhaPagina& l = pagina_.linha(r);
    if (!l.somente_leitura && l.editor != Editor::nenhum) {
      abre_editor(r);
      return;
    }
  }
}

// -------------------------------------------------------------------------------------------------
// User actions.

void ControladorEditor::clica_celula(int linha, int coluna) {
  termina_aviso_de_tecla();
  if (editor_.tipo != Aberto::nenhum) {
    if (linha == editor_.linha && coluna == 2) return;  // the click lands on the open editor
    if (editor_.tipo == Aberto::texto) {
      if (linha_recusada_ == editor_.linha) {
        // A box already refused ends as its focus loss does: its text dropped, its reason cleared.
        foco_fora();
      } else if (!confirma_texto()) {
        // Leaving the cell commits; a value refused now keeps its box open, said, and the click
        // goes no further: the box and the current row stay on one row.
        return;
      }
    }
    fecha_editor();
  }
  if (!pagina_.tem_linha(linha)) return;
  linha_atual_ = linha;
  coluna_atual_ = coluna;
  if (coluna == 2) abre_editor(linha);
}

void ControladorEditor::altera_texto(const std::string& texto) {
  if (editor_.tipo == Aberto::nenhum) return;
  editor_.texto = texto;
  editor_.alterado = true;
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
  if (editor_.tipo == Aberto::texto) {
    if (!confirma_texto()) return;
  } else if (editor_.tipo == Aberto::lista && editor_.aceita_texto && editor_.alterado) {
    executa_escolha(editor_.texto);
    if (linha_recusada_ != 0 || pede_lista_acos_) return;
  }
  fecha_editor();
}

void ControladorEditor::tecla_esc() {
  if (editor_.tipo == Aberto::nenhum) return;
  linha_recusada_ = 0;
  if (editor_.tipo == Aberto::texto) mensagem_ = pagina_.mensagem;
  fecha_editor();
}

void ControladorEditor::tecla_tab() {
  if (editor_.tipo == Aberto::nenhum) return;
  const int linha_tab = editor_.linha;
  if (editor_.tipo == Aberto::texto) {
    if (!confirma_texto()) return;
  } else if (editor_.alterado || grava_ao_abrir_) {
    // The list stores the item it shows before it is left.
    if (editor_.aceita_texto || editor_.indice >= 0) executa_escolha(editor_.texto);
    if (linha_recusada_ != 0 || pede_lista_acos_) return;
  }
  fecha_editor();
  navega_tab(linha_tab);
}

void ControladorEditor::escolhe(int indice) {
  if (editor_.tipo != Aberto::lista || indice < 0 || indice >= static_cast<int>(editor_.itens.size())) return;
  editor_.indice = indice;
  editor_.texto = editor_.itens[static_cast<std::size_t>(indice)];
  editor_.alterado = true;
  executa_escolha(editor_.texto);
}

void ControladorEditor::foco_fora() {
  if (editor_.tipo == Aberto::nenhum) return;
  if (linha_recusada_ == editor_.linha) {
    linha_recusada_ = 0;
    mensagem_ = pagina_.mensagem;
  }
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

bool ControladorEditor::tab_na_grade() {
  if (editor_.tipo != Aberto::nenhum) return true;
  termina_aviso_de_tecla();
  navega_tab(pagina_.tem_linha(linha_atual_) ? linha_atual_ : 0);
  return editor_.tipo != Aberto::nenhum;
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
  if (editor_.tipo == Aberto::texto) {
    if (!confirma_texto()) return false;
  } else if (editor_.tipo == Aberto::lista && editor_.aceita_texto && editor_.alterado) {
    executa_escolha(editor_.texto);
    if (linha_recusada_ != 0) return false;
    pede_lista_acos_ = false;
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
