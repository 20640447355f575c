#include "editor/entrada_de_dados.h"

#include <stdexcept>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <array>
#include <map>

#include "calc/dados_projeto.h"
#include "editor/editor_comum.h"
#include "model/projeto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/grade.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

// Twips of the original layout to pixels (15 twips to a pixel at 96 dpi).
int px(int twips) { return twips / 15; }

// The marker of the row being edited: a small arrow pointing at the caption.
QIcon marcador() {
  QPixmap p(12, 12);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 0, 160));
  g.setPen(Qt::NoPen);
  const QPointF seta[] = {{2, 1}, {10, 6}, {2, 11}};
  g.drawPolygon(seta, 3);
  return QIcon(p);
}

QIcon icone_no(ImagemNo imagem, bool aberta, const QStyle* estilo) {
  switch (imagem) {
    case ImagemNo::projeto: return estilo->standardIcon(QStyle::SP_ComputerIcon);
    case ImagemNo::pasta:
    case ImagemNo::pasta_aberta:
      return estilo->standardIcon(aberta ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    case ImagemNo::pagina: return estilo->standardIcon(QStyle::SP_FileDialogDetailedView);
    case ImagemNo::trem: return estilo->standardIcon(QStyle::SP_DriveHDIcon);
    case ImagemNo::gaiola: return estilo->standardIcon(QStyle::SP_DriveFDIcon);
    case ImagemNo::motor_bloco: return estilo->standardIcon(QStyle::SP_DesktopIcon);
  }
  return {};
}

constexpr int kPapelChave = Qt::UserRole;
constexpr int kPapelPasta = Qt::UserRole + 1;

}  // namespace

entrada_de_dados::entrada_de_dados(Projeto& prj, Ganchos ganchos, QWidget* pai)
    : QDialog(pai), prj_(prj), ganchos_(std::move(ganchos)), aberto_(prj) {
  controlador_ = std::make_unique<ControladorEditor>(prj_, contexto_do_editor(prj_));
  if (ganchos_.pergunta)
    controlador_->define_pergunta([this](const std::string& texto) { return ganchos_.pergunta(this, texto); });
  monta_janela();
  monta_arvore();
  mostra();
}

entrada_de_dados::~entrada_de_dados() = default;

void entrada_de_dados::monta_janela() {
  setObjectName(QStringLiteral("entrada_de_dados"));
  define_pagina_ajuda(this, pagina_ajuda::dados, [this](const QString& texto) { texto_estado->setText(texto); });
  setWindowTitle(qs(tx(prj_, 745)));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  resize(px(12600), px(8400));

  divisor = new QSplitter(Qt::Horizontal, this);
  divisor->setObjectName(QStringLiteral("divisor"));
  divisor->setChildrenCollapsible(false);

  arvore = new QTreeWidget(divisor);
  arvore->setObjectName(QStringLiteral("arvore"));
  arvore->setHeaderHidden(true);
  arvore->setContextMenuPolicy(Qt::CustomContextMenu);
  // The tree shows when it holds the keyboard: a frame in the highlight colour.
  arvore->setStyleSheet(QStringLiteral("QTreeWidget#arvore:focus { border: 2px solid palette(highlight); }"));

  grade = new platform::GridControl(divisor);
  grade->setObjectName(QStringLiteral("grade"));
  grade->setCols(4);
  grade->setFixedRows(1);
  grade->setRows(1);
  grade->verticalHeader()->hide();
  grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
  grade->horizontalHeader()->setStretchLastSection(false);
  grade->horizontalHeader()->setMinimumSectionSize(1);  // the marker column is narrower than the style's least
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setSelectionBehavior(QAbstractItemView::SelectItems);
  for (int c = 0; c < 4; ++c) grade->setColWidth(c, kLargurasColunas[static_cast<std::size_t>(c)]);
  divisor->addWidget(arvore);
  divisor->addWidget(grade);
  divisor->setSizes({px(4000), px(12135 - 4000)});

  caixa_texto = new QLineEdit(grade);
  caixa_texto->setObjectName(QStringLiteral("caixa_texto"));
  caixa_texto->hide();
  caixa_texto->installEventFilter(this);

  lista = new QComboBox(grade);
  lista->setObjectName(QStringLiteral("lista"));
  lista->hide();
  lista->installEventFilter(this);
  // Keys that reach the grid while no editor is open go to the page's rows (tecla_da_grade).
  grade->installEventFilter(this);
  // The current row is the row the grid highlights, however the highlight moved (its arrows,
  // Home/End, PageUp/PageDown, a click): every key reads it from the controller.
  connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    if (atualizando_ || !i.isValid()) return;
    controlador_->marca_celula(i.row() + 1, i.column());
  });

  botao_ok = new QPushButton(QStringLiteral("OK"), this);
  botao_ok->setObjectName(QStringLiteral("botao_ok"));
  botao_cancelar = new QPushButton(qs(tx(prj_, 27)), this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  botao_ajuda = new QPushButton(qs(tx(prj_, 734)), this);
  botao_ajuda->setObjectName(QStringLiteral("botao_ajuda"));
  botao_notas = new QPushButton(qs(tx(prj_, 920)), this);
  botao_notas->setObjectName(QStringLiteral("botao_notas"));
  for (QPushButton* b : {botao_ok, botao_cancelar, botao_ajuda, botao_notas}) {
    b->setAutoDefault(false);
    b->setFixedSize(px(1215), px(375));
  }

  barra_estado = new QStatusBar(this);
  barra_estado->setObjectName(QStringLiteral("barra_estado"));
  barra_estado->setSizeGripEnabled(false);
  texto_estado = new QLabel(barra_estado);
  barra_estado->addWidget(texto_estado, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(botao_ok);
  botoes->addWidget(botao_cancelar);
  botoes->addWidget(botao_ajuda);
  botoes->addStretch(1);
  botoes->addWidget(botao_notas);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(px(120), px(120), px(120), 0);
  layout->addWidget(divisor, 1);
  layout->addLayout(botoes);
  layout->addWidget(barra_estado);

  connect(botao_ok, &QPushButton::clicked, this, &entrada_de_dados::botao_ok_Click);
  connect(botao_cancelar, &QPushButton::clicked, this, &entrada_de_dados::botao_cancelar_Click);
  connect(botao_ajuda, &QPushButton::clicked, this, &entrada_de_dados::botao_ajuda_Click);
  connect(botao_notas, &QPushButton::clicked, this, &entrada_de_dados::botao_notas_Click);

  // The node the tree marks is the page shown: a click opens it, and so does every key that moves
  // the mark (arrows, Home, End, PageUp, PageDown); Return and Space are taken in eventFilter.
  connect(arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { escolhe_no(item, false); });
  connect(arvore, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!atualizando_) escolhe_no(item, false);
  });
  arvore->installEventFilter(this);
  connect(arvore, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) {
    if (i->data(0, kPapelPasta).toBool()) i->setIcon(0, icone_no(ImagemNo::pasta, true, style()));
  });
  connect(arvore, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* i) {
    if (i->data(0, kPapelPasta).toBool()) i->setIcon(0, icone_no(ImagemNo::pasta, false, style()));
  });
  connect(arvore, &QWidget::customContextMenuRequested, this, &entrada_de_dados::arvore_MouseUp);

  // A release of any button over a cell dispatches the click on the current cell; the heading row
  // is no cell of a page.
  connect(grade, &platform::GridControl::MouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (grade->rowAtPoint(QPoint(x, y)) < 1) return;
    controlador_->clica_celula(grade->Row(), grade->Col());
    mostra();
    // A cell that opens no editor keeps the keyboard in the grid, on the cell clicked.
    if (controlador_->editor().tipo == ControladorEditor::Aberto::nenhum) grade->setFocus();
  });
  // The grid keeps the open box or list over its cell; when the cell leaves the view the edit ends
  // as the editor's focus loss does (a refill by the window itself lays the editor again).
  connect(grade, &platform::GridControl::editorCellLost, this, [this](QWidget*) {
    if (atualizando_) return;
    // What was typed is taken as Tab would; a value refused brings its row back into view, the
    // editor over it.
    if (!controlador_->foco_fora() && controlador_->editor().tipo != ControladorEditor::Aberto::nenhum)
      grade->scrollToItem(grade->item(controlador_->editor().linha - 1, 2));
    mostra();
    // The editor ended: the keyboard stays in the grid, so that its arrows go on from there.
    if (controlador_->editor().tipo == ControladorEditor::Aberto::nenhum && grade->isVisible()) grade->setFocus();
  });

  connect(caixa_texto, &QLineEdit::textEdited, this, [this](const QString& t) {
    controlador_->altera_texto(ss(t), texto_digitado(caixa_texto));
    marca_caixa_texto();
  });
  connect(lista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (atualizando_) return;
    controlador_->escolhe(i);
    mostra();
    // A choice ends the list: the keyboard goes back to the grid, on the row chosen in.
    if (controlador_->editor().tipo == ControladorEditor::Aberto::nenhum) grade->setFocus();
    trata_lista_acos();
  });
}

void entrada_de_dados::escolhe_no(QTreeWidgetItem* item, bool entra) {
  if (!item) return;
  if (!controlador_->clica_no(ss(item->data(0, kPapelChave).toString()))) {
    // The value typed was refused: the tree marks the node shown again, the keyboard goes back to
    // the editor, the reason in the status bar.
    QMetaObject::invokeMethod(this, [this] { mostra(); }, Qt::QueuedConnection);
    return;
  }
  if (entra) controlador_->entra_na_pagina();
  mostra();
}

void entrada_de_dados::monta_arvore() {
  // Rebuilt from code, the tree's mark follows the current node: it chooses nothing.
  const QSignalBlocker bloqueio(arvore);
  std::set<std::string> abertos;
  std::function<void(QTreeWidgetItem*)> guarda = [&](QTreeWidgetItem* i) {
    if (i->isExpanded()) abertos.insert(ss(i->data(0, kPapelChave).toString()));
    for (int k = 0; k < i->childCount(); ++k) guarda(i->child(k));
  };
  const bool primeira = arvore->topLevelItemCount() == 0;
  for (int k = 0; k < arvore->topLevelItemCount(); ++k) guarda(arvore->topLevelItem(k));

  arvore->clear();
  std::map<std::string, QTreeWidgetItem*> por_chave;
  for (const NoArvore& no : controlador_->arvore()) {
    QTreeWidgetItem* item = nullptr;
    if (no.pai.empty()) item = new QTreeWidgetItem(arvore);
    else if (auto it = por_chave.find(no.pai); it != por_chave.end()) item = new QTreeWidgetItem(it->second);
    if (!item) continue;
    item->setText(0, qs(no.texto));
    item->setData(0, kPapelChave, qs(no.chave));
    item->setData(0, kPapelPasta, no.pasta);
    const bool aberto = primeira ? (no.chave == "projeto" || no.chave == "lamina") : abertos.count(no.chave) > 0;
    item->setIcon(0, icone_no(no.imagem, aberto, style()));
    por_chave[no.chave] = item;
    if (aberto) item->setExpanded(true);
  }
  if (auto it = por_chave.find(controlador_->no_atual()); it != por_chave.end()) arvore->setCurrentItem(it->second);
  revisao_arvore_mostrada_ = controlador_->revisao_arvore();
}

void entrada_de_dados::seleciona_no_atual() {
  const QString chave = qs(controlador_->no_atual());
  QTreeWidgetItem* atual = arvore->currentItem();
  if (atual && atual->data(0, kPapelChave).toString() == chave) return;
  for (QTreeWidgetItemIterator it(arvore); *it; ++it)
    if ((*it)->data(0, kPapelChave).toString() == chave) {
      const QSignalBlocker bloqueio(arvore);
      arvore->setCurrentItem(*it);
      return;
    }
}

void entrada_de_dados::mostra() {
  atualizando_ = true;
  if (revisao_arvore_mostrada_ != controlador_->revisao_arvore()) monta_arvore();
  seleciona_no_atual();
  mostra_grade();
  mostra_editor();
  texto_estado->setText(qs(controlador_->mensagem()));
  atualizando_ = false;
}

void entrada_de_dados::mostra_grade() {
  const Pagina& p = controlador_->pagina();
  grade->setRedraw(false);
  for (int r = 0; r < grade->Rows(); ++r)
    for (int c = 0; c < 4; ++c) grade->clearCell(r, c);
  grade->setRows(std::max(1, p.total_linhas()));
  for (int c = 0; c < 4; ++c) grade->setTextMatrix(0, c, qs(p.cabecalho[static_cast<std::size_t>(c)]));

  const int marcada = controlador_->linha_marcada();
  const int recusada = controlador_->linha_recusada();
  for (int r = 1; r < p.total_linhas(); ++r) {
    const LinhaPagina& l = p.linha(r);
    grade->setTextMatrix(r, 1, qs(l.legenda));
    grade->setTextMatrix(r, 2, qs(l.valor));
    grade->setTextMatrix(r, 3, qs(l.unidade));
    if (!l.dica.empty())
      for (int c = 1; c <= 3; ++c) grade->setToolTipAt(r, c, qs(l.dica));
    if (r == marcada) {
      grade->setPicture(r, 0, marcador().pixmap(12, 12));
      grade->setForeColor(r, 1, kCorLinhaEditada);
    }
    if (l.somente_leitura) grade->setBackColor(r, 2, kCorSomenteLeitura);
    if (l.conflito || r == recusada) grade->setForeColor(r, 2, kCorConflito);
    // As the grid aligns by default: numbers to the right, texts to the left.
    const bool numero_a_direita = !l.alinha_esquerda && e_numero(prj_, l.valor);
    grade->setCellAlignmentAt(r, 2, Qt::AlignVCenter | (numero_a_direita ? Qt::AlignRight : Qt::AlignLeft));
  }
  ajusta_colunas();
  if (p.tem_linha(controlador_->linha_atual())) {
    grade->setRow(controlador_->linha_atual());
    grade->setCol(controlador_->coluna_atual());
  }
  grade->setRedraw(true);
}

void entrada_de_dados::ajusta_colunas() {
  // The designed widths, wider only where the page's captions, units or numbers need it in the font
  // in use; a long text in the value column is cut.
  const QFontMetrics m(grade->font());
  const double tpp = grade->twipsPerPixel();
  const auto larguras = larguras_das_colunas(prj_, controlador_->pagina(), [&](const std::string& t) {
    return static_cast<int>((m.horizontalAdvance(qs(t)) + 12) * tpp + 0.5);
  });
  for (int c = 0; c < 4; ++c) grade->setColWidth(c, larguras[static_cast<std::size_t>(c)]);
}

void entrada_de_dados::mostra_editor() {
  const auto& e = controlador_->editor();
  const Pagina& p = controlador_->pagina();
  if (e.tipo == ControladorEditor::Aberto::texto && p.tem_linha(e.linha)) {
    lista->hide();
    if (caixa_texto->text() != qs(e.texto) || !caixa_texto->isVisible()) {
      caixa_texto->setText(qs(e.texto));
      // A box opened by a key typed on the grid goes on after that key, and holds typed text;
      // any other shows its value selected, to be typed over.
      caixa_texto->setModified(e.alterado);
      if (e.alterado) caixa_texto->end(false);
      else caixa_texto->selectAll();
    }
    marca_caixa_texto();
    posiciona_editor();
    caixa_texto->show();
    caixa_texto->raise();
    caixa_texto->setFocus();
    return;
  }
  caixa_texto->hide();
  if (e.tipo == ControladorEditor::Aberto::lista && p.tem_linha(e.linha)) {
    {
      const QSignalBlocker bloqueio(lista);
      QStringList itens;
      for (const std::string& i : e.itens) itens << qs(i);
      bool mesmos = lista->count() == itens.size();
      for (int k = 0; mesmos && k < itens.size(); ++k) mesmos = lista->itemText(k) == itens[k];
      if (!mesmos) {
        lista->clear();
        lista->addItems(itens);
      }
      if (lista->isEditable() != e.aceita_texto) {
        // The text line of a list that took typed text goes now, while the window is being shown:
        // left to a later deletion, its focus loss would end the list just opened.
        QLineEdit* linha_antiga = lista->lineEdit();
        lista->setEditable(e.aceita_texto);
        delete linha_antiga;
        if (e.aceita_texto) {
          // What the user types is what the list takes: no completion puts another text there.
          lista->setCompleter(nullptr);
          lista->setInsertPolicy(QComboBox::NoInsert);
          lista->lineEdit()->installEventFilter(this);
          connect(lista->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
            controlador_->altera_texto(ss(t), texto_digitado(lista->lineEdit()));
          });
        }
      }
      lista->setCurrentIndex(e.indice);
      if (e.aceita_texto && lista->currentText() != qs(e.texto)) {
        lista->setEditText(qs(e.texto));
        lista->lineEdit()->setModified(e.alterado);
      }
    }
    posiciona_editor();
    lista->show();
    lista->raise();
    lista->setFocus();
    return;
  }
  lista->hide();
}

void entrada_de_dados::marca_caixa_texto() {
  // A refused value, or a text its row's rule refuses while it is typed, is shown red.
  caixa_texto->setStyleSheet(controlador_->caixa_vermelha() ? QStringLiteral("color: red;") : QString());
}

void entrada_de_dados::posiciona_editor() {
  const auto& e = controlador_->editor();
  if (e.tipo == ControladorEditor::Aberto::nenhum) return;
  if (e.tipo == ControladorEditor::Aberto::texto) grade->attachEditor(caixa_texto, e.linha, 2);
  else grade->attachEditor(lista, e.linha, 2, lista->sizeHint().height(), 1);
}

bool entrada_de_dados::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == arvore && evento->type() == QEvent::KeyPress) {
    // Space chooses the marked node as a click does; Return also opens its page's first box.
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      escolhe_no(arvore->currentItem(), k != Qt::Key_Space);
      return true;
    }
    return QDialog::eventFilter(objeto, evento);
  }
  if (objeto == grade && evento->type() == QEvent::KeyPress &&
      controlador_->editor().tipo == ControladorEditor::Aberto::nenhum)
    return tecla_da_grade(static_cast<QKeyEvent*>(evento));
  const bool editor = objeto == caixa_texto || objeto == lista || (lista->lineEdit() && objeto == lista->lineEdit());
  if (!editor) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::KeyPress) {
    if (tecla_do_editor(static_cast<QKeyEvent*>(evento))) return true;
  } else if (evento->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Escape) {
      evento->accept();
      return true;
    }
  } else if (evento->type() == QEvent::FocusOut && !atualizando_) {
    auto* f = static_cast<QFocusEvent*>(evento);
    if (f->reason() != Qt::PopupFocusReason) foco_saiu();
  }
  return QDialog::eventFilter(objeto, evento);
}

bool entrada_de_dados::tecla_do_editor(QKeyEvent* e) {
  const int k = e->key();
  bool para_o_tree = false;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (lista->isVisible() && lista->view()->isVisible()) return false;  // the open drop-down picks
      controlador_->tecla_enter();
      break;
    case Qt::Key_Escape:
      controlador_->tecla_esc();
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      para_o_tree = !controlador_->tecla_tab(para_tras(e));
      break;
    default:
      return false;
  }
  mostra();
  trata_lista_acos();
  if (para_o_tree) arvore->setFocus(Qt::BacktabFocusReason);
  else if (controlador_->editor().tipo == ControladorEditor::Aberto::nenhum) grade->setFocus();
  return true;
}

bool entrada_de_dados::para_tras(const QKeyEvent* e) {
  return e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
}

bool entrada_de_dados::tecla_da_grade(QKeyEvent* e) {
  const Qt::KeyboardModifiers mod = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const QString texto = e->text();
  const bool digitado = mod == Qt::NoModifier && !texto.isEmpty() && texto.at(0).isPrint();
  const int k = e->key();
  const bool tab = k == Qt::Key_Tab || k == Qt::Key_Backtab;
  const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter || (k == Qt::Key_Down && mod == Qt::AltModifier);
  // Home and End move the highlight to the page's first and last row, in the column it is in.
  if ((k == Qt::Key_Home || k == Qt::Key_End) && mod == Qt::NoModifier) {
    const int ultima = controlador_->pagina().total_linhas() - 1;
    if (ultima < 1) return true;
    const int coluna = grade->currentIndex().isValid() ? grade->currentIndex().column() : 2;
    const QModelIndex alvo = grade->model()->index(k == Qt::Key_Home ? 0 : ultima - 1, coluna);
    grade->setCurrentIndex(alvo);
    grade->scrollTo(alvo);
    return true;
  }
  if (!tab && !enter && !digitado) return false;  // the grid's own keys (arrows, pages) move its highlight
  // Every key acts on the controller's current row, the row the grid highlights.
  if (tab) {
    // The next editable row below opens (above it for Shift+Tab); after the page's last one the
    // Tab goes on to the buttons, before its first one the Shift+Tab to the tree.
    if (!controlador_->tab_na_grade(para_tras(e))) {
      if (!para_tras(e)) return false;
      arvore->setFocus(Qt::BacktabFocusReason);
      return true;
    }
  } else if (enter) {
    controlador_->enter_na_grade();
  } else if (!controlador_->digita_na_grade(ss(texto))) {
    QApplication::beep();
  }
  mostra();
  // Alt+Down, or a key typed on a list row, opens the list's items, choosing nothing.
  if ((k == Qt::Key_Down || (digitado && !lista->isEditable())) && lista->isVisible()) lista->showPopup();
  return true;
}

void entrada_de_dados::foco_saiu() {
  QWidget* novo = QApplication::focusWidget();
  // The grid's click, the other editor and OK handle the open value themselves; Cancelar puts the
  // whole project back, so that nothing typed is taken for it.
  if (novo == grade || novo == caixa_texto || novo == lista || (lista->lineEdit() && novo == lista->lineEdit()) ||
      novo == botao_ok || novo == botao_cancelar || (novo && (novo->parent() == lista || novo->window() != this)))
    return;
  // What was typed is taken as Tab would; a value refused keeps its editor, which mostra gives the
  // keyboard back.
  controlador_->foco_fora();
  QMetaObject::invokeMethod(this, [this] { mostra(); }, Qt::QueuedConnection);
}

void entrada_de_dados::trata_lista_acos() {
  if (!controlador_->pede_lista_acos()) return;
  controlador_->atende_lista_acos();
  if (!ganchos_.abre_lista_acos) return;
  // What the steel window changes, Cancelar undoes: the editor holds it until OK.
  aco_alterado_ = true;
  ganchos_.abre_lista_acos([this] {
    controlador_->recarrega_acos();
    mostra();
    // The list that opened the window has ended: the keyboard is back in the grid, on the steel's
    // row, so that what is typed next goes there (never to a button).
    grade->setFocus();
  });
}

void entrada_de_dados::arvore_MouseUp(const QPoint& ponto) {
  if (!arvore->itemAt(ponto)) return;
  // The stand-cloning menu: five numbered items without a command.
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("mnu_clona_gaiola"));
  for (int i = 1; i <= 5; ++i) menu.addAction(QString::number(i));
  menu.exec(arvore->viewport()->mapToGlobal(ponto));
}

// -------------------------------------------------------------------------------------------------
// Buttons.

void entrada_de_dados::botao_ok_Click() {
  if (!controlador_->confirma_pendente()) {
    mostra();
    return;
  }
  try {
    // A failed save is said by the main window; the edit stays on screen, calculated.
    if (!ganchos_.relato) throw std::logic_error("o editor não tem onde dizer uma gravação que falha");
    confirma_dados_projeto(prj_, *ganchos_.relato);
  } catch (const std::exception& e) {
    texto_estado->setText(QString::fromUtf8(e.what()));
    if (prj_.caminho_projeto.empty()) {  // the load failed and closed the project
      encerrado_ = true;
      QDialog::reject();
    }
    return;
  }
  if (ganchos_.volta_modo_tecnico) ganchos_.volta_modo_tecnico();
  encerrado_ = true;
  accept();
}

void entrada_de_dados::botao_cancelar_Click() {
  controlador_->descarta();
  const bool vista = ganchos_.vista_projeto_visivel && ganchos_.vista_projeto_visivel();
  try {
    cancela_dados_projeto(prj_, vista, aberto_);
  } catch (const std::exception&) {
    // The load closed the project; the main window shows no project now.
  }
  encerrado_ = true;
  QDialog::reject();
}

void entrada_de_dados::botao_ajuda_Click() {
  const QString pagina = QString::fromLatin1(pagina_ajuda::dados);
  const auto diz = [this](const QString& texto) { texto_estado->setText(texto); };
  if (!ganchos_.interacao) {
    diz(QStringLiteral("A página de ajuda %1 não pode ser aberta desta janela.").arg(caminho_pagina_ajuda(pagina)));
    return;
  }
  abre_pagina_ajuda(*ganchos_.interacao, pagina, this, diz);
}

void entrada_de_dados::botao_notas_Click() {
  // What was typed is taken first, as Tab would; a value refused keeps the user on its row.
  const bool aceito = controlador_->foco_fora();
  mostra();
  if (!aceito) return;
  if (ganchos_.abre_notas) ganchos_.abre_notas();
}

bool entrada_de_dados::edicoes_pendentes() const {
  return !encerrado_ && (controlador_->alterou() || aco_alterado_);
}

bool entrada_de_dados::grava_edicoes() {
  botao_ok_Click();
  return encerrado_;
}

void entrada_de_dados::closeEvent(QCloseEvent* evento) {
  // The close box discards the changes as Cancel does (the way-out rule asked before, when there
  // were any).
  if (!encerrado_) botao_cancelar_Click();
  evento->accept();
}

void entrada_de_dados::keyPressEvent(QKeyEvent* evento) {
  // Esc closes an in-cell editor (handled there), never the window with all its changes.
  if (evento->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(evento);
}

void entrada_de_dados::reject() {
  if (!encerrado_) botao_cancelar_Click();
  else QDialog::reject();
}

int abre_entrada_de_dados(Projeto& prj, entrada_de_dados::Ganchos ganchos, QWidget* pai) {
  entrada_de_dados janela(prj, std::move(ganchos), pai);
  return janela.exec();
}
