#include "views/grade_tecnica_painel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "modos/modo.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/grade.h"
#include "platform/strings.h"
#include "views/grade_tecnica_comum.h"

using namespace grade_tecnica_detalhe;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The section markers: an open book for an open section, a closed one for a closed section.
QPixmap livro(bool aberto) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor capa(40, 80, 150), folha(250, 250, 240), linha(60, 60, 60);
  g.setPen(QPen(linha, 1));
  if (aberto) {
    g.setBrush(folha);
    g.drawPolygon(QPolygonF({{1, 4}, {7.5, 5}, {7.5, 14}, {1, 13}}));
    g.drawPolygon(QPolygonF({{14.5, 4}, {8.5, 5}, {8.5, 14}, {14.5, 13}}));
    g.setPen(QPen(capa, 1));
    for (double y : {7.0, 9.0, 11.0}) {
      g.drawLine(QPointF(2.5, y), QPointF(6.5, y + 0.6));
      g.drawLine(QPointF(9.5, y + 0.6), QPointF(13.5, y));
    }
  } else {
    g.setBrush(capa);
    g.drawRect(QRectF(3, 2, 10, 12));
    g.setBrush(folha);
    g.drawRect(QRectF(12, 3, 1.5, 10));
    g.setPen(QPen(folha, 1));
    g.drawLine(QPointF(5, 5), QPointF(10, 5));
  }
  return p;
}

// The marker of the row under edit: a small pointer.
QPixmap marcador_edicao() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 200));
  g.drawPolygon(QPolygonF({{4, 3}, {12, 8}, {4, 13}}));
  return p;
}

const std::array<int, 4> kLargurasPadrao = {400, 1905, 1940, 525};

}  // namespace

PainelGradeTecnica::PainelGradeTecnica(JanelaModos& janela, QWidget* pai) : QWidget(pai), janela_(janela) {
  setObjectName(QStringLiteral("painel_grade_tecnica"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  grade = new platform::GridControl(this);
  grade->setObjectName(QStringLiteral("grade"));
  grade->setCols(4);
  grade->setFixedRows(1);
  grade->setRows(1);
  grade->setColAlignment(2, Qt::AlignRight | Qt::AlignTop);
  layout->addWidget(grade);
  define_larguras_colunas(kLargurasPadrao);

  caixa_valor = new QLineEdit(grade);
  caixa_valor->setObjectName(QStringLiteral("caixa_valor"));
  caixa_valor->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.,eE]*")), caixa_valor));
  caixa_valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caixa_valor->setFrame(false);
  caixa_valor->hide();
  caixa_valor->installEventFilter(this);

  cmb_canal = new QComboBox(grade);
  cmb_canal->setObjectName(QStringLiteral("cmb_canal"));
  cmb_canal->setEditable(false);
  cmb_canal->hide();
  cmb_canal->installEventFilter(this);
  connect(cmb_canal, &QComboBox::activated, this, [this](int i) { cmb_canal_Click(i); });

  // A width the user drags a column to is the column's new least width.
  connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
    if (!ajustando_larguras_ && c >= 0 && c < 4)
      larguras_minimas_[c] = static_cast<int>(std::lround(largura * grade->twipsPerPixel()));
  });
  connect(grade, &platform::GridControl::MouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { grade_MouseUp(b, s, x, y); });
  // The cell under an open editor left the view or the grid: a box holding typed text is kept until
  // its row is back; any other editor ends as its focus loss does.
  connect(grade, &platform::GridControl::editorCellLost, this, [this](QWidget* editor) {
    if (em_confirmacao_) return;
    if (editor == caixa_valor) guarda_caixa();
    else if (editor == cmb_canal) perde_foco_combo();
  });
  // A scroll that brings the kept box's row back into view brings the box back over it.
  for (QScrollBar* barra : {grade->verticalScrollBar(), grade->horizontalScrollBar()})
    connect(barra, &QScrollBar::valueChanged, this, [this] {
      if (caixa_guardada_ && !em_confirmacao_) traz_caixa_de_volta(false);
    });
  grade->installEventFilter(this);
}

void PainelGradeTecnica::define_larguras_colunas(const std::array<int, 4>& twips) {
  larguras_minimas_ = twips;
  ajusta_larguras_ao_texto();
}

void PainelGradeTecnica::ajusta_larguras_ao_texto() {
  // A column is as wide as its widest text, and never narrower than the width it was given.
  ajustando_larguras_ = true;
  for (int c = 0; c < 4; ++c) {
    const int minima = static_cast<int>(std::lround(larguras_minimas_[c] / grade->twipsPerPixel()));
    // The value column's heading carries the pass's status; its width never follows that text.
    const int largura = std::max(minima, grade->contentWidth(c, c != 2));
    if (grade->columnWidth(c) != largura) grade->setColumnWidth(c, largura);
  }
  ajustando_larguras_ = false;
}

std::array<int, 4> PainelGradeTecnica::larguras_colunas() const { return larguras_minimas_; }

bool PainelGradeTecnica::editando() const {
  return caixa_valor->isVisible() || cmb_canal->isVisible() || caixa_guardada_;
}

// =================================================================================================
// Fill and refresh

void PainelGradeTecnica::aplica_mensagem(const std::optional<std::string>& mensagem) {
  // A refusal belongs to the cell of its pass: the grid filled for another pass lets it go, unless
  // the refusal is of the box committed on the way to that pass.
  if (recusa_dita_ && conteudo_.passe != passe_recusa_) {
    if (recusa_da_saida_) passe_recusa_ = conteudo_.passe;
    else esquece_recusa();
  }
  // A refusal stays said until the user acts in the grid: the refresh's hints do not cover it.
  if (mensagem && !recusa_dita_) janela_.escreve_status(qs(*mensagem));
}

void PainelGradeTecnica::esquece_recusa() {
  if (!recusa_dita_) return;
  recusa_dita_ = false;
  recusa_da_saida_ = false;
  janela_.escreve_status(QString());
}

void PainelGradeTecnica::mostra_conteudo() {
  const int d = projeto().deslocamento_idioma;
  grade->setRedraw(false);
  grade->setRows(1);
  grade->setRows(conteudo_.total_linhas_grade());
  const auto cabecalho = cabecalho_grade(d);
  for (int c = 1; c <= 3; ++c) grade->setTextMatrix(0, c, qs(cabecalho[c - 1]));
  // The bar overfills the groove, or the pass is not calculated: the value column's heading says so
  // (the cause first), cut at the column's edge, and its tooltip says it whole.
  const std::string situacao = apara(conteudo_.texto_friso + (conteudo_.aviso_nao_calculado.empty()
                                                                    ? std::string()
                                                                    : " *** " + conteudo_.aviso_nao_calculado + " *** "));
  grade->setTextMatrix(0, 2, qs(cabecalho[1] + conteudo_.texto_friso + conteudo_.texto_nao_calculado));
  std::string dica = situacao;
  if (!conteudo_.explica_friso.empty()) dica += "\n" + conteudo_.explica_friso;
  if (QTableWidgetItem* h = grade->horizontalHeaderItem(2)) h->setToolTip(qs(dica));
  static const QPixmap aberto = livro(true), fechado = livro(false);
  for (int r = 1; r < grade->Rows(); ++r) {
    const LinhaGrade& l = conteudo_.linhas[r - 1];
    // What the row is, so that an open editor finds its cell again after the refill.
    grade->setRowKey(r, QString::number(static_cast<int>(l.secao)) + QLatin1Char('|') + qs(l.rotulo) +
                            QLatin1Char('|') + QString::number(l.coluna_passe));
    if (!l.rotulo.empty()) grade->setTextMatrix(r, 1, qs(l.rotulo));
    if (l.cabecalho) {
      grade->setPicture(r, 0, l.aberta ? aberto : fechado);
      for (int c = 0; c <= 3; ++c) grade->setBackColor(r, c, kCorCabecalho);
      continue;
    }
    if (l.fundo_valor) grade->setBackColor(r, 2, *l.fundo_valor);
    if (l.texto_valor) grade->setForeColor(r, 2, *l.texto_valor);
    if (l.rotulo_branco) grade->setBackColor(r, 1, kCorEditavel);
    if (!l.valor.empty()) grade->setTextMatrix(r, 2, qs(l.valor));
    if (!l.unidade.empty()) grade->setTextMatrix(r, 3, qs(l.unidade));
  }
  ajusta_larguras_ao_texto();
  grade->setRedraw(true);
  // An editor still open is over its own row again: the row is marked where it is now.
  for (QWidget* e : {static_cast<QWidget*>(caixa_valor), static_cast<QWidget*>(cmb_canal)}) {
    const int r = grade->editorRow(e);
    if (r > 0 && !e->isHidden()) {
      linha_editada_ = r;
      marca_linha(r);
    }
  }
  // A kept box whose row the refill shows in view is over it again.
  if (caixa_guardada_ && !traz_caixa_de_volta(false))
    if (const int r = linha_da_chave(); r > 0) marca_linha(r);
}

Projeto& PainelGradeTecnica::projeto() { return janela_.projeto(); }

void PainelGradeTecnica::preenche_grade_tecnica() {
  Projeto& prj = projeto();
  // An editor lives only over the pass it was opened on.
  if (prj.passe_atual != passe_editado_) encerra_editores();
  if (cmb_canal->isHidden()) cmb_canal->clear();
  conteudo_ = ::preenche_grade_tecnica(prj, estado_);
  mostra_conteudo();
  aplica_mensagem(conteudo_.mensagem_status);
  janela_.habilita_botao(Comando::CanalUsinado, conteudo_.canal_usinado_habilitado);
  if (janela_.modos().modo_tecnico) janela_.notifica(DadosPasseAlterados{});
}

void PainelGradeTecnica::atualiza_modo_tecnico(bool apenas_grade, const DesenhoModoTecnico& desenho) {
  Projeto& prj = projeto();
  if (prj.passe_atual != passe_editado_) encerra_editores();
  if (cmb_canal->isHidden()) cmb_canal->clear();
  const bool em_dia = calculo_em_dia_;
  calculo_em_dia_ = false;
  conteudo_ = ::atualiza_modo_tecnico(prj, estado_, apenas_grade, desenho, em_dia, redesenho_redimensionamento);
  mostra_conteudo();
  aplica_mensagem(conteudo_.mensagem_status);
  janela_.habilita_botao(Comando::CanalUsinado, conteudo_.canal_usinado_habilitado);
  if (!apenas_grade) grade->setEnabled(true);
}

// =================================================================================================
// Clicks and editors

void PainelGradeTecnica::grade_MouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y) {
  try {
    clique_grade(botao, shift, x, y);
  } catch (const std::exception& e) {
    relata_erro(e);
  }
}

void PainelGradeTecnica::clique_grade(Qt::MouseButton botao, Qt::KeyboardModifiers, int, int) {
  if (botao != Qt::LeftButton) return;
  // The user moves to another cell: a refusal said before ends with it. The cell a Tab opens next
  // keeps the refusal of the one the Tab left, said by that very Tab.
  if (!abrindo_por_tab_) esquece_recusa();
  const int d = projeto().deslocamento_idioma;
  int r = grade->Row();
  // One row at a time: a click on another cell first ends the open editor (an editor covers its
  // own cell, so the click is never on it): a box the user typed into is committed as Tab commits
  // it, the list closes without a choice. The commit refills the grid: the click stays on the row
  // it was on.
  if (editando()) {
    const int c = grade->Col();
    const QString chave = grade->rowKey(r);
    if (!caixa_valor->isHidden() || caixa_guardada_) deixa_caixa();
    if (!cmb_canal->isHidden()) perde_foco_combo();
    if (grade->rowKey(r) != chave)
      for (int i = 1; i < grade->Rows(); ++i)
        if (grade->rowKey(i) == chave) r = i;
    grade->setRow(r);
    grade->setCol(c);
  }
  const std::string rotulo = grade->TextMatrix(r, 1).toStdString();
  if (grade->Col() == 2 && grade->backColor(r, 2) == kCorEditavel) {
    const LinhaGrade* l = conteudo_.linha(r);
    const LinhaTecnica linha = l ? l->linha : LinhaTecnica::Outra;
    if (linha == LinhaTecnica::Temperatura || linha == LinhaTecnica::Luz) return habilita_caixa_texto();
    if (linha == LinhaTecnica::TipoCanal) return habilita_combo_canal();
    if (estado_.aberta_(SecaoGrade::Canal)) return habilita_caixa_texto();
  } else if (caixa_valor->isVisible()) {
    esconde(caixa_valor);
  }
  alterna_secao(estado_, rotulo, d);
  preenche_grade_tecnica();
}

int PainelGradeTecnica::linha_do_editor(const QWidget* editor) const {
  const int r = grade->editorRow(editor);
  return r > 0 ? r : linha_editada_;
}

void PainelGradeTecnica::marca_linha(int linha) {
  static const QPixmap marcador = marcador_edicao();
  grade->setForeColor(linha, 1, kCorMarcaEdicao);
  grade->setPicture(linha, 0, marcador);
}

void PainelGradeTecnica::desmarca_linha(int linha) {
  if (linha < 1 || linha >= grade->Rows()) return;
  grade->setForeColor(linha, 1, kCorPreto);
  const LinhaGrade* l = conteudo_.linha(linha);
  if (!l || !l->cabecalho) grade->setPicture(linha, 0, QPixmap());
}

void PainelGradeTecnica::habilita_caixa_texto() {
  linha_editada_ = grade->Row();
  passe_editado_ = projeto().passe_atual;
  celula_editada_ = celula_da_grade(conteudo_, linha_editada_);
  chave_editada_ = grade->rowKey(linha_editada_);
  rotulo_editado_ = grade->TextMatrix(linha_editada_, 1).toStdString();
  caixa_guardada_ = false;
  grade->setCol(2);
  grade->attachEditor(caixa_valor, linha_editada_, 2);
  texto_anterior_celula = grade->Text().toStdString();
  caixa_valor->setText(grade->Text());
  caixa_valor->show();
  caixa_valor->raise();
  caixa_valor->setFocus(Qt::MouseFocusReason);
  caixa_valor->selectAll();
  marca_linha(linha_editada_);
}

void PainelGradeTecnica::habilita_combo_canal() {
  linha_editada_ = grade->Row();
  passe_editado_ = projeto().passe_atual;
  grade->setCol(2);
  grade->attachEditor(cmb_canal, linha_editada_, 2);
  cmb_canal->show();
  cmb_canal->raise();
  cmb_canal->setFocus(Qt::MouseFocusReason);
  marca_linha(linha_editada_);
  preenche_combo_canal();
}

void PainelGradeTecnica::preenche_combo_canal() {
  Projeto& prj = projeto();
  const int p = passe_grade(prj);
  cmb_canal->clear();
  const auto itens = sucessao_canais(prj.dados_equip[p - 1][col_equip::tipo_canal], prj.deslocamento_idioma);
  lista_canais_pronta = false;
  for (const std::string& i : itens) cmb_canal->addItem(qs(i));
  cmb_canal->setCurrentIndex(preselecao_canal(itens, grade->TextMatrix(linha_editada_, 2).toStdString()));
  lista_canais_pronta = true;
}

void PainelGradeTecnica::cmb_canal_Click(int indice) {
  if (!lista_canais_pronta || indice < 0 || indice >= cmb_canal->count()) return;
  const std::string escolhido = cmb_canal->itemText(indice).toStdString();
  linha_editada_ = linha_do_editor(cmb_canal);
  esquece_recusa();
  em_confirmacao_ = true;
  esconde(cmb_canal);
  try {
    Projeto& prj = projeto();
    escolhe_tipo_canal(prj, escolhido);
    grade->setTextMatrix(linha_editada_, 2, qs(escolhido));
    grava_e_recalcula(false);
  } catch (const std::exception& e) {
    relata_erro(e);
  }
  em_confirmacao_ = false;
  desmarca_linha(linha_editada_);
  grade->setCol(0);
}

void PainelGradeTecnica::fecha_edicao_celula() {
  grade->setCol(2);
  const bool tinha_foco = caixa_valor->hasFocus() || cmb_canal->hasFocus();
  caixa_guardada_ = false;
  esconde(caixa_valor);
  esconde(cmb_canal);
  if (tinha_foco) grade->setFocus();
  desmarca_linha(linha_editada_);
  navegacao_tab_grade = false;
  grade->setCol(0);
}

void PainelGradeTecnica::encerra_editores() {
  if (em_confirmacao_) return;
  // The user moved elsewhere: the refusal said before ends with it, unless it is the refusal of the
  // box this very move committed.
  if (!recusa_da_saida_) esquece_recusa();
  if (caixa_valor->isVisible() || caixa_guardada_) deixa_caixa();
  if (cmb_canal->isVisible()) perde_foco_combo();
}

void PainelGradeTecnica::esconde(QWidget* editor) {
  const bool antes = em_confirmacao_;
  em_confirmacao_ = true;
  editor->hide();
  em_confirmacao_ = antes;
}

void PainelGradeTecnica::grava_e_recalcula(bool com_um_passe) {
  const ResultadoCiclo r = ::grava_e_recalcula(projeto(), janela_);
  // The project was calculated just now: the technical refresh need not calculate again.
  calculo_em_dia_ = true;
  janela_.notifica(ProjetoRecalculado{r, com_um_passe});
  calculo_em_dia_ = false;
}

void PainelGradeTecnica::relata_erro(const std::exception& e) { janela_.escreve_status(QString::fromUtf8(e.what())); }

bool PainelGradeTecnica::confirma_caixa_texto(bool na_saida) {
  try {
    return grava_caixa_texto(na_saida);
  } catch (const std::exception& e) {
    relata_erro(e);
  }
  return true;
}

int PainelGradeTecnica::linha_da_chave() const {
  if (chave_editada_.isEmpty()) return 0;
  for (int r = 1; r < grade->Rows(); ++r)
    if (grade->rowKey(r) == chave_editada_) return r;
  return 0;
}

bool PainelGradeTecnica::grava_caixa_texto(bool na_saida) {
  Projeto& prj = projeto();
  // Every row alike: a box the user typed nothing into writes nothing, whatever the cell shows;
  // a box typed into writes the whole text typed, even when it reads as the value shown.
  if (!texto_digitado(caixa_valor)) return false;
  const std::string digitado = caixa_valor->text().toStdString();
  // The text goes into the cell the box was opened on, in the pass it was opened on (a pass
  // shown from elsewhere before the box ended is not that pass).
  const int passe_mostrado = prj.passe_atual;
  const bool outro_passe = passe_mostrado != passe_editado_;
  if (outro_passe) prj.passe_atual = static_cast<std::int16_t>(passe_editado_);
  ResultadoEdicao r;
  try {
    r = ::EditaCelulaDaLinha(prj, celula_editada_, digitado);
  } catch (...) {
    prj.passe_atual = static_cast<std::int16_t>(passe_mostrado);
    throw;
  }
  prj.passe_atual = static_cast<std::int16_t>(passe_mostrado);
  const bool recusado = r.restaura_anterior && r.mensagem && !r.mensagem->empty();
  // A box ended by a way out that is no commit key says what of it was refused, of which row and
  // pass (the user may be looking at another pass by now; the grid numbers rolling passes from 1).
  if (recusado && na_saida)
    r.mensagem = apara(rotulo_editado_) + " do passe " + std::to_string(passe_editado_ - 1) +
                 ": valor digitado não gravado. " + *r.mensagem;
  if (outro_passe) {
    // The grid is about to show the other pass: the commit is saved and calculated for it.
    if (r.ciclo) {
      ::grava_e_recalcula(prj, janela_);
      calculo_em_dia_ = true;
    }
    if (recusado) {
      janela_.escreve_status(qs(*r.mensagem));
      recusa_dita_ = true;
      recusa_da_saida_ = true;
      passe_recusa_ = passe_editado_;
    }
    return true;
  }
  if (const int linha = linha_da_chave(); linha > 0) {
    if (r.restaura_anterior)
      grade->setTextMatrix(linha, 2, qs(texto_anterior_celula));
    else if (r.texto_celula)
      grade->setTextMatrix(linha, 2, qs(*r.texto_celula));
  }
  recusa_dita_ = false;
  recusa_da_saida_ = false;
  aplica_mensagem(r.mensagem);
  // A value put back is said, and what the refresh after it writes does not cover that.
  if (recusado) {
    recusa_dita_ = true;
    recusa_da_saida_ = na_saida;
    passe_recusa_ = conteudo_.passe;
  }
  if (r.ciclo) grava_e_recalcula(true);
  if (janela_.comando_marcado(Comando::TodosPasses)) janela_.desenha_todos_passes();
  return true;
}

void PainelGradeTecnica::confirma_edicao(bool por_tab, bool para_tras) {
  // The user leaves the cell: a refusal said before ends here (the commit may say its own).
  esquece_recusa();
  // What Enter or Tab commits goes into the row the box is over now.
  linha_editada_ = linha_do_editor(caixa_valor);
  if (por_tab) {
    navegacao_tab_grade = true;
    navegacao_para_tras_ = para_tras;
    linha_navegacao_tab = linha_editada_;
  }
  em_confirmacao_ = true;
  if (!navegacao_tab_grade) {
    caixa_valor->hide();
    grade->setFocus();
  }
  if (confirma_caixa_texto()) janela_.notifica(DadosPasseAlterados{});
  em_confirmacao_ = false;
  // The committed row, where the commit's refill put it: a Tab walks on from it, and after Enter
  // the grid's current row is that row, so that the next Tab in the grid opens the row below.
  if (const int r = linha_da_chave(); r > 0) {
    linha_editada_ = r;
    linha_navegacao_tab = r;
  }
  // The editor's focus loss comes after the commit, as it did for the original controls.
  perde_foco_caixa();
  if (!por_tab && !editando()) grade->setRow(linha_editada_);
}

void PainelGradeTecnica::deixa_caixa() {
  if (!texto_digitado(caixa_valor)) {
    caixa_guardada_ = false;
    navegacao_tab_grade = false;
    perde_foco_caixa();
    return;
  }
  navegacao_tab_grade = false;
  const bool tinha_foco = caixa_valor->hasFocus();
  em_confirmacao_ = true;
  caixa_valor->hide();
  caixa_guardada_ = false;
  if (tinha_foco) grade->setFocus();
  if (confirma_caixa_texto(true)) janela_.notifica(DadosPasseAlterados{});
  em_confirmacao_ = false;
  perde_foco_caixa();
}

void PainelGradeTecnica::guarda_caixa() {
  if (!texto_digitado(caixa_valor)) return perde_foco_caixa();
  // The keyboard stays in the grid, where a key brings the box back over its row.
  const bool antes = em_confirmacao_;
  em_confirmacao_ = true;
  if (caixa_valor->hasFocus()) grade->setFocus();
  caixa_valor->hide();
  em_confirmacao_ = antes;
  caixa_guardada_ = true;
}

bool PainelGradeTecnica::traz_caixa_de_volta(bool rolando) {
  if (!caixa_guardada_ || projeto().passe_atual != passe_editado_) return false;
  const int r = linha_da_chave();
  if (r <= 0) return false;
  if (!rolando) {
    const QRect celula = grade->cellRect(r, 2);
    if (celula.isNull() || !celula.intersects(grade->viewport()->geometry())) return false;
  }
  const bool antes = em_confirmacao_;
  em_confirmacao_ = true;
  caixa_guardada_ = false;
  linha_editada_ = r;
  grade->setRow(r);
  grade->setCol(2);
  grade->attachEditor(caixa_valor, r, 2);
  const bool de_volta = grade->editorRow(caixa_valor) == r;
  if (de_volta) {
    const bool foco = grade->hasFocus();
    caixa_valor->show();
    caixa_valor->raise();
    if (foco) caixa_valor->setFocus(Qt::OtherFocusReason);
    marca_linha(r);
  } else {
    caixa_guardada_ = true;
  }
  em_confirmacao_ = antes;
  return de_volta;
}

int PainelGradeTecnica::proxima_linha_editavel(int de, bool para_tras) const {
  // The next white value cell below (above); grey rows are passed over and any other row (a
  // section header) ends the walk.
  const int total = grade->Rows();
  const int passo = para_tras ? -1 : 1;
  const auto dentro = [&](int r) { return r >= grade->FixedRows() && r < total; };
  int r = de + passo;
  if (dentro(r) && grade->backColor(r, 2) == kCorEditavel) return r;
  for (r += passo; dentro(r); r += passo) {
    const CorGrade c = grade->backColor(r, 2);
    if (c == kCorEditavel) return r;
    if (c != kCorSomenteLeitura) break;
  }
  return 0;
}

void PainelGradeTecnica::perde_foco_caixa() {
  const bool tinha_foco = caixa_valor->hasFocus();
  caixa_guardada_ = false;
  esconde(caixa_valor);
  if (tinha_foco) grade->setFocus();
  desmarca_linha(linha_editada_);
  grade->setCol(0);
  if (navegacao_tab_grade) {
    const int destino = proxima_linha_editavel(linha_navegacao_tab, navegacao_para_tras_);
    navegacao_tab_grade = false;
    if (destino > 0) {
      grade->setRow(destino);
      grade->setCol(2);
      abrindo_por_tab_ = true;
      grade_MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
      abrindo_por_tab_ = false;
    }
  }
  navegacao_tab_grade = false;
}

void PainelGradeTecnica::perde_foco_combo() {
  esconde(cmb_canal);
  desmarca_linha(linha_editada_);
  grade->setCol(0);
}

bool PainelGradeTecnica::foco_na_lista_aberta() const {
  const QWidget* f = QApplication::focusWidget();
  const QWidget* popup = cmb_canal->view()->window();
  return cmb_canal->view()->isVisible() && f && f->window() == popup;
}

bool PainelGradeTecnica::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == caixa_valor) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: confirma_edicao(false); return true;
        // Shift+Tab commits as Tab does and goes back to the row above.
        case Qt::Key_Tab: confirma_edicao(true, (k->modifiers() & Qt::ShiftModifier) != 0); return true;
        case Qt::Key_Backtab: confirma_edicao(true, true); return true;
        case Qt::Key_Escape: fecha_edicao_celula(); return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: return false;  // editing keys, not typed characters (DEL on X11)
        default: break;
      }
      // Only typed characters are held back; the box's own shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+Z),
      // which carry a control character, edit the box as its context menu does.
      const QString t = k->text();
      if (!t.isEmpty() && t.at(0).isPrint()) {
        const char32_t c = t.toUcs4().value(0);
        if (!tecla_aceita_edicao(c)) return true;
      }
      return false;
    }
    if (e->type() == QEvent::FocusOut && !em_confirmacao_ && caixa_valor->isVisible()) {
      // The box's own context menu, or another window taking the keyboard, leaves the edit as it
      // is; a click elsewhere in the window takes what was typed as Tab would.
      const Qt::FocusReason razao = static_cast<QFocusEvent*>(e)->reason();
      if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) deixa_caixa();
    }
  } else if (objeto == grade) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const int tecla = k->key();
      const bool modificador = tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt ||
                               tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr;
      // A key in the grid while the box is kept out of view brings the box back, and the key goes
      // to it: what was typed is seen again before anything acts on it.
      if (caixa_guardada_ && !modificador && traz_caixa_de_volta(true)) {
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QApplication::sendEvent(caixa_valor, &copia);
        return true;
      }
      // Tab in the grid opens the next row below its current row, as Tab in the box does (after
      // Enter the current row is the row committed); at the end of the rows it leaves the grid.
      if (tecla == Qt::Key_Tab && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
          !editando() && grade->isEnabled()) {
        if (const int destino = proxima_linha_editavel(grade->Row()); destino > 0) {
          esquece_recusa();
          grade->setRow(destino);
          grade->setCol(2);
          grade_MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
          return true;
        }
      }
    } else if (e->type() == QEvent::FocusOut && caixa_guardada_ && !em_confirmacao_) {
      // The keyboard leaves the grid while the box is kept: what was typed is taken as Tab would.
      const Qt::FocusReason razao = static_cast<QFocusEvent*>(e)->reason();
      if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) deixa_caixa();
    }
  } else if (objeto == cmb_canal) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      fecha_edicao_celula();
      return true;
    }
    // A type changes by a choice alone: on the closed box the arrows and the typed letters, which
    // would each choose an item at once, open the list instead, on the current type; there they
    // move the highlight, and Return or a click chooses.
    if (e->type() == QEvent::KeyPress && !cmb_canal->view()->isVisible()) {
      auto* k = static_cast<QKeyEvent*>(e);
      switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
          cmb_canal->showPopup();
          return true;
        default: break;
      }
      const QString t = k->text();
      if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isSpace()) {
        cmb_canal->showPopup();
        QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), t);
        QApplication::sendEvent(cmb_canal->view(), &copia);
        return true;
      }
    }
    // The list's open drop-down is part of the edit: the keyboard moving into it (the window system
    // hands the popup the focus) leaves nothing.
    if (e->type() == QEvent::FocusOut && !em_confirmacao_ && cmb_canal->isVisible() &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && !foco_na_lista_aberta()) {
      perde_foco_combo();
    }
  }
  return QWidget::eventFilter(objeto, e);
}
