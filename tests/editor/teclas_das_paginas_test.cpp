// The data editor's keys over every page of the shipped mills, as a user walks a page from the
// keyboard: Tab and Enter over values nobody changed write nothing (a page value that stands for
// several passes keeps them as they were), a value typed is written whatever it reads as, Return and
// typed keys act on the row highlighted however the highlight moved, a list changes only by a
// choice, and typed text is taken at every way out of its box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <set>
#include <sstream>

#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "editor/paginas.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
#include "model/disposicao_passes.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/grade.h"
#include "platform/qt/roda_teste.h"
#include "support/arquivo_projeto.h"
#include "support/exemplos_programa.h"
#include "support/relato_gravacao_teste.h"
#include "views/janela_teste.h"

namespace {

using Aberto = ControladorEditor::Aberto;

// A key pressed and released where the keyboard is now; false when it is nowhere.
bool tecla(int k, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return false;
  QKeyEvent press(QEvent::KeyPress, k, mod, texto);
  QApplication::sendEvent(w, &press);
  if (QWidget* agora = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, k, mod, texto);
    QApplication::sendEvent(agora, &release);
  }
  QApplication::processEvents();
  return true;
}

void digita(const QString& texto) {
  for (QChar c : texto) tecla(c.isDigit() ? Qt::Key_0 + c.digitValue() : 0, QString(c));
}

// The lines of two dumps of a file that differ, at most a few, for the failure message.
std::string diferencas(const std::string& a, const std::string& b) {
  std::istringstream la(a), lb(b);
  std::string r;
  int n = 0;
  for (int linha = 1;; ++linha) {
    std::string x, y;
    const bool ha_a = static_cast<bool>(std::getline(la, x));
    const bool ha_b = static_cast<bool>(std::getline(lb, y));
    if (!ha_a && !ha_b) break;
    if (x != y && n++ < 8) r += "line " + std::to_string(linha) + ":\n  before: " + x + "\n  after:  " + y + "\n";
  }
  return r;
}

std::vector<std::string> paginas(entrada_de_dados& j) {
  std::vector<std::string> r;
  for (const NoArvore& no : j.controlador().arvore())
    if (tem_pagina(no.chave)) r.push_back(no.chave);
  return r;
}

// A shipped mill open in the editor, over its own file.
class EditorDoExemplo {
 public:
  explicit EditorDoExemplo(const ExemploPrograma& exemplo) {
    caminho = pasta.arquivo(exemplo.arquivo);
    grava_exemplo_programa(exemplo, caminho);
    prj.caminho_projeto = caminho;
    abre_banco_projeto(prj);
    carrega_projeto(prj);
    reabre();
  }
  // A fresh editor over the project, shown, as Dados de Projeto opens it.
  void reabre() {
    j.reset();
    j = std::make_unique<entrada_de_dados>(prj, entrada_de_dados::Ganchos{[] { return true; }, {}, &sem_falha(), {}});
    j->resize(1000, 900);
    j->show();
    j->activateWindow();
    QApplication::setActiveWindow(j.get());
    QApplication::processEvents();
  }
  // OK: what it leaves in the file.
  std::string ok() {
    j->botao_ok_Click();
    EXPECT_EQ(j->result(), QDialog::Accepted) << j->texto_estado->text().toStdString();
    return conteudo_do_banco(caminho);
  }
  void clica_valor(int linha) {
    j->grade->scrollToItem(j->grade->item(linha - 1, 2));
    clica_celula(*j->grade, linha, 2);
    QApplication::processEvents();
  }
  const ControladorEditor& c() { return j->controlador(); }

  PastaTemporaria pasta;
  std::string caminho;
  Projeto prj;
  std::unique_ptr<entrada_de_dados> j;
};

const ExemploPrograma& exemplo(const std::string& arquivo) {
  for (const ExemploPrograma& e : exemplos_programa())
    if (e.arquivo == arquivo) return e;
  throw std::runtime_error("no example " + arquivo);
}

// The mill spring of each pass of the first train's first stand, as the project holds it.
std::vector<std::string> cedagens_da_d1(const Projeto& prj) {
  std::vector<std::string> v;
  for (const LinhaPasse& l : linhas_da_gaiola(prj, 1, 1)) v.push_back(sem_brancos(linha_equip(prj, l)[col_equip::cedagem]));
  return v;
}

}  // namespace

// Every page of every shipped mill, walked from its first box to its last with Tab, then every row
// opened by a click and left with Enter, nothing typed: OK leaves the file holding what an OK with
// no walk leaves, row for row.
TEST(TeclasDasPaginas, TabEEnterSemNadaDigitadoNaoGravamNada) {
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    EditorDoExemplo t(ex);
    // Looking writes nothing: an untouched editor's OK leaves the file as it was.
    const std::string aberto = conteudo_do_banco(t.caminho);
    const std::string antes = t.ok();
    EXPECT_TRUE(antes == aberto) << diferencas(aberto, antes);
    t.reabre();
    int caixas = 0;
    for (const std::string& chave : paginas(*t.j)) {
      SCOPED_TRACE(chave);
      abre(*t.j, chave);
      t.j->controlador().entra_na_pagina();
      t.j->mostra();
      for (int passo = 0; passo < 100 && t.c().editor().tipo != Aberto::nenhum; ++passo, ++caixas)
        ASSERT_TRUE(tecla(Qt::Key_Tab));
      ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum) << "Tab walked past the page's rows";
      for (int r = 1; r < t.c().pagina().total_linhas(); ++r) {
        const LinhaPagina& l = t.c().pagina().linha(r);
        const bool editavel = l.editor != Editor::nenhum && !l.somente_leitura;
        t.clica_valor(r);
        if (!editavel) continue;
        // Every editable cell clicked opens its editor, which keeps the keyboard.
        ASSERT_NE(t.c().editor().tipo, Aberto::nenhum) << "row " << r;
        EXPECT_EQ(t.c().editor().linha, r);
        EXPECT_TRUE(QApplication::focusWidget() == t.j->caixa_texto || QApplication::focusWidget() == t.j->lista ||
                    (t.j->lista->lineEdit() && QApplication::focusWidget() == t.j->lista->lineEdit()))
            << "row " << r;
        ++caixas;
        ASSERT_TRUE(tecla(Qt::Key_Return));
        EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum) << "row " << r;
      }
    }
    EXPECT_GT(caixas, 100);
    const std::string depois = t.ok();
    EXPECT_TRUE(depois == antes) << diferencas(antes, depois);
  }
}

// The bar mill's stand D1 holds a mill spring of 0,5 / 0,4 / 0,4 for its three passes, shown as
// 0,5: left as shown (nothing typed) it stays so; a value typed writes all three, also the value
// shown typed again, in whatever form.
TEST(TeclasDasPaginas, ACedagemDaGaiolaSoMudaPorUmValorDigitado) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  ASSERT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,5", "0,4", "0,4"}));
  abre(*t.j, "gaiola 1 1");
  const int linha = linha_da_legenda(t.c().pagina(), "Cedagem da gaiola");
  ASSERT_GT(linha, 0);
  ASSERT_EQ(t.c().pagina().linha(linha).valor, "0,5");
  for (int k : {Qt::Key_Tab, Qt::Key_Return}) {
    t.clica_valor(linha);
    ASSERT_EQ(t.c().editor().linha, linha);
    tecla(k);
    EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,5", "0,4", "0,4"})) << k;
  }
  // The number shown typed again is a value typed: it goes into every pass of the stand.
  t.clica_valor(linha);
  digita(QStringLiteral("0.5"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,5", "0,5", "0,5"}));
  t.clica_valor(linha);
  digita(QStringLiteral("0,6"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,6", "0,6", "0,6"}));
}

// On every page, every editable row left with Return (a list left closed), then Tab and a number
// typed: the keyboard is in the grid after Return, the Tab opens the next editable row below and the
// number is that row's box's text.
TEST(TeclasDasPaginas, DepoisDeReturnOTabAbreAProximaLinhaEODigitadoVaiNela) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  int casos = 0;
  for (const std::string& chave : paginas(*t.j)) {
    abre(*t.j, chave);
    const Pagina p = t.c().pagina();
    for (int r = 1; r < p.total_linhas(); ++r) {
      if (p.linha(r).editor == Editor::nenhum || p.linha(r).somente_leitura) continue;
      int proxima = 0;
      for (int n = r + 1; n < p.total_linhas() && proxima == 0; ++n)
        if (p.linha(n).editor != Editor::nenhum && !p.linha(n).somente_leitura) proxima = n;
      if (proxima == 0 || p.linha(proxima).editor != Editor::texto) continue;
      SCOPED_TRACE(chave + " row " + std::to_string(r) + " then " + std::to_string(proxima));
      t.clica_valor(r);
      ASSERT_EQ(t.c().editor().linha, r);
      ASSERT_TRUE(tecla(Qt::Key_Return));
      ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum);
      EXPECT_EQ(QApplication::focusWidget(), t.j->grade);
      ASSERT_TRUE(tecla(Qt::Key_Tab));
      EXPECT_EQ(t.c().editor().tipo, Aberto::texto);
      EXPECT_EQ(t.c().editor().linha, proxima);
      digita(QStringLiteral("407"));
      EXPECT_EQ(QApplication::focusWidget(), t.j->caixa_texto);
      EXPECT_EQ(t.j->caixa_texto->text(), QStringLiteral("407"));
      EXPECT_EQ(t.c().editor().texto, "407");
      ASSERT_TRUE(tecla(Qt::Key_Escape));
      ++casos;
    }
  }
  EXPECT_GT(casos, 30);
}

// Typed on the grid with no box open (after Return), a number opens the marked row's box with it;
// on a row that takes no value it is said, not dropped, until the next navigation.
TEST(TeclasDasPaginas, OQueSeDigitaNaGradeAbreACaixaDaLinhaMarcadaOuEDito) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  abre(*t.j, "processo");
  const int temperatura = linha_da_legenda(t.c().pagina(), "Temperatura Inicial");
  const int cinza = linha_da_legenda(t.c().pagina(), "Quantidade de Passes Analisados");
  ASSERT_GT(temperatura, 0);
  ASSERT_TRUE(t.c().pagina().linha(cinza).somente_leitura);
  t.clica_valor(temperatura);
  tecla(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), t.j->grade);
  digita(QStringLiteral("12"));
  ASSERT_EQ(t.c().editor().tipo, Aberto::texto);
  EXPECT_EQ(t.c().editor().linha, temperatura);
  EXPECT_EQ(t.j->caixa_texto->text(), QStringLiteral("12"));
  tecla(Qt::Key_Escape);
  t.j->grade->setRow(cinza);
  t.j->grade->setFocus();
  digita(QStringLiteral("9"));
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
  EXPECT_NE(t.j->texto_estado->text().indexOf(QStringLiteral("não foi aceito")), -1) << t.j->texto_estado->text().toStdString();
  t.clica_valor(temperatura);  // the word ends with the navigation
  EXPECT_EQ(t.j->texto_estado->text().indexOf(QStringLiteral("não foi aceito")), -1);
}

// Processo's roll-diameter basis reached by Tab from the grid (after the steel's list) and chosen in
// its open list with the keys: the list stays open, the cell reads the item chosen at once, and the
// project holds it.
TEST(TeclasDasPaginas, AEscolhaNaListaAbertaApareceNaCelula) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  abre(*t.j, "processo");
  const int diametro = linha_da_legenda(t.c().pagina(), "Diâmetro dos Cilindros");
  ASSERT_GT(diametro, 0);
  ASSERT_EQ(t.c().pagina().linha(diametro).valor, "máximo");
  t.clica_valor(1);  // the steel's list, which also takes typed text, opened and left first
  ASSERT_EQ(t.c().editor().tipo, Aberto::lista);
  tecla(Qt::Key_Escape);
  t.clica_valor(diametro - 1);
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Tab);
  ASSERT_EQ(t.c().editor().tipo, Aberto::lista);
  ASSERT_EQ(t.c().editor().linha, diametro);
  EXPECT_EQ(QApplication::focusWidget(), t.j->lista);
  tecla(Qt::Key_Down, {}, Qt::AltModifier);
  ASSERT_TRUE(t.j->lista->view()->isVisible());
  QWidget* itens = t.j->lista->view();
  for (int i = 0; i < 3; ++i) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(itens, &e);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(itens, &enter);
  QApplication::processEvents();
  EXPECT_EQ(t.j->lista->currentText(), QStringLiteral("outro diâmetro"));
  EXPECT_EQ(t.j->grade->TextMatrix(diametro, 2), QStringLiteral("outro diâmetro"));
  EXPECT_EQ(t.c().pagina().linha(diametro).valor, "outro diâmetro");
  tecla(Qt::Key_Return);
  EXPECT_EQ(t.j->grade->TextMatrix(diametro, 2), QStringLiteral("outro diâmetro"));
}


namespace {

// The row the grid highlights.
int destacada(const entrada_de_dados& j) {
  const QModelIndex i = j.grade->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

bool editavel(const LinhaPagina& l) { return l.editor != Editor::nenhum && !l.somente_leitura; }

// Return, then a typed character, on the row highlighted now: each acts on that row, or on none with
// a word; Esc ends what they opened. Counts the rows tried.
void confere_teclas_na_destacada(EditorDoExemplo& t, const std::string& como, int& casos) {
  const int r = destacada(*t.j);
  ASSERT_GE(r, 1) << como;
  SCOPED_TRACE(como + ", row " + std::to_string(r));
  ASSERT_EQ(QApplication::focusWidget(), t.j->grade);
  ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum);
  const LinhaPagina l = t.c().pagina().linha(r);
  ASSERT_TRUE(tecla(Qt::Key_Return));
  if (editavel(l)) {
    EXPECT_NE(t.c().editor().tipo, Aberto::nenhum);
    EXPECT_EQ(t.c().editor().linha, r);
  } else {
    EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
  }
  if (t.c().editor().tipo != Aberto::nenhum) ASSERT_TRUE(tecla(Qt::Key_Escape));
  ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum);
  ASSERT_EQ(destacada(*t.j), r);
  tecla(Qt::Key_7, QStringLiteral("7"));
  if (!editavel(l)) {
    EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
    EXPECT_NE(t.j->texto_estado->text().indexOf(QStringLiteral("não foi aceito")), -1);
  } else if (l.editor == Editor::texto) {
    EXPECT_EQ(t.c().editor().linha, r);
    EXPECT_EQ(t.j->caixa_texto->text(), QStringLiteral("7"));
    EXPECT_TRUE(texto_digitado(t.j->caixa_texto));
  } else {
    // A list opens on its row, its items shown, nothing chosen (what a list that takes text shows
    // is the key typed).
    EXPECT_EQ(t.c().editor().linha, r);
    EXPECT_TRUE(l.editor == Editor::lista_texto || t.j->lista->view()->isVisible());
    EXPECT_EQ(t.c().pagina().linha(r).valor, l.valor);
    t.j->lista->hidePopup();
    QApplication::processEvents();
  }
  if (t.c().editor().tipo != Aberto::nenhum) ASSERT_TRUE(tecla(Qt::Key_Escape));
  ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum);
  ++casos;
}

}  // namespace

// The layout of a page as its keys meet it: each row's caption, editor, and whether it holds a value.
std::string forma_da_pagina(const Pagina& p) {
  std::string f = p.chave.substr(0, p.chave.find(' '));
  for (int r = 1; r < p.total_linhas(); ++r)
    f += "|" + p.linha(r).legenda + "/" + std::to_string(static_cast<int>(p.linha(r).editor)) +
         (p.linha(r).somente_leitura ? "r" : "") + (p.linha(r).valor.empty() ? "e" : "");
  return f;
}

// On every page of every shipped mill (once for each layout of a page), the highlight moved to every
// row by the grid's arrows (down from the first row and up from the last), by a click on its
// caption, by Tab and Shift+Tab and by Home, End, PageUp and PageDown: Return and a typed character
// act on the row highlighted, or on none with a word, and none of it writes anything.
TEST(TeclasDasPaginas, ReturnEODigitadoAgemNaLinhaDestacada) {
  std::set<std::string> vistas;
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    EditorDoExemplo t(ex);
    const std::string antes = t.ok();
    t.reabre();
    int casos = 0;
    for (const std::string& chave : paginas(*t.j)) {
      SCOPED_TRACE(chave);
      abre(*t.j, chave);
      const int n = t.c().pagina().total_linhas() - 1;
      if (n < 1 || !vistas.insert(forma_da_pagina(t.c().pagina())).second) continue;
      clica_celula(*t.j->grade, 1, 1);
      QApplication::processEvents();
      ASSERT_EQ(destacada(*t.j), 1);
      for (int r = 1; r <= n; ++r) {
        if (r > 1) ASSERT_TRUE(tecla(Qt::Key_Down));
        ASSERT_EQ(destacada(*t.j), r);
        confere_teclas_na_destacada(t, "Down", casos);
      }
      for (int r = n - 1; r >= 1; --r) {
        ASSERT_TRUE(tecla(Qt::Key_Up));
        confere_teclas_na_destacada(t, "Up", casos);
      }
      for (int k : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp}) {
        if (n > 2) {
          clica_celula(*t.j->grade, n / 2 + 1, 1);
          QApplication::processEvents();
        }
        ASSERT_TRUE(tecla(k, {}, k == Qt::Key_End || k == Qt::Key_Home ? Qt::ControlModifier : Qt::NoModifier));
        confere_teclas_na_destacada(t, "key " + std::to_string(k), casos);
      }
      for (int r = n; r >= 1; --r) {
        t.j->grade->scrollToItem(t.j->grade->item(r - 1, 1));
        clica_celula(*t.j->grade, r, 1);
        QApplication::processEvents();
        ASSERT_EQ(destacada(*t.j), r);
        confere_teclas_na_destacada(t, "click", casos);
      }
      // Tab down the page from its first box, then Shift+Tab up it from its last row: each opens
      // the next row (the one above), highlighted, and after Esc the keys act on that row; before
      // the first one Shift+Tab goes to the tree.
      t.j->controlador().entra_na_pagina();
      t.j->mostra();
      for (int passo = 0; passo <= n && t.c().editor().tipo != Aberto::nenhum; ++passo) {
        const int r = t.c().editor().linha;
        EXPECT_EQ(destacada(*t.j), r);
        ASSERT_TRUE(tecla(Qt::Key_Escape));
        confere_teclas_na_destacada(t, "Tab", casos);
        ASSERT_TRUE(tecla(Qt::Key_Tab));
        if (t.c().editor().tipo != Aberto::nenhum) EXPECT_GT(t.c().editor().linha, r);
      }
      t.j->grade->scrollToItem(t.j->grade->item(n - 1, 1));
      clica_celula(*t.j->grade, n, 1);
      QApplication::processEvents();
      for (int passo = 0; passo <= n; ++passo) {
        const int antes_do_tab = destacada(*t.j);
        ASSERT_TRUE(tecla(Qt::Key_Backtab, {}, Qt::ShiftModifier));
        if (t.c().editor().tipo == Aberto::nenhum) break;
        const int r = t.c().editor().linha;
        EXPECT_LT(r, antes_do_tab);
        EXPECT_EQ(destacada(*t.j), r);
        ASSERT_TRUE(tecla(Qt::Key_Escape));
        confere_teclas_na_destacada(t, "Shift+Tab", casos);
      }
      EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.j->arvore));
      EXPECT_EQ(t.c().no_atual(), chave);
    }
    const std::string depois = t.ok();
    EXPECT_TRUE(depois == antes) << diferencas(antes, depois);
  }
  EXPECT_GT(vistas.size(), 20u);
}

namespace {

// Every list row of the page shown, opened by a click and left by Esc, Return, Tab and a click on
// another row, and its closed list given the keys that would move it: each key opens the list's
// items and none chooses; the row keeps its value, an empty one stays empty, and the open list shows
// the value in force (no item for an empty one).
void confere_listas_da_pagina(EditorDoExemplo& t, int& listas) {
  const Pagina p = t.c().pagina();
  for (int r = 1; r < p.total_linhas(); ++r) {
    const LinhaPagina& l = p.linha(r);
    if (l.somente_leitura || (l.editor != Editor::lista && l.editor != Editor::lista_texto)) continue;
    SCOPED_TRACE("row " + std::to_string(r) + " " + l.legenda + " = '" + l.valor + "'");
    const int outra = r == 1 ? 2 : 1;
    for (int saida : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Tab), 0}) {
      t.clica_valor(r);
      ASSERT_EQ(t.c().editor().tipo, Aberto::lista);
      ASSERT_EQ(QApplication::focusWidget() == t.j->lista ||
                    (t.j->lista->lineEdit() && QApplication::focusWidget() == t.j->lista->lineEdit()),
                true);
      if (l.editor == Editor::lista) {
        EXPECT_EQ(t.j->lista->currentText().toStdString(), l.valor.empty() ? std::string() : t.c().editor().texto);
        if (l.valor.empty()) EXPECT_EQ(t.j->lista->currentIndex(), -1);
      }
      for (int k : {int(Qt::Key_Down), int(Qt::Key_Down), int(Qt::Key_Up), int(Qt::Key_PageDown), int(Qt::Key_End), int(Qt::Key_Home), int(Qt::Key_A)}) {
        // A letter, Home and End are the text line's own where a list takes typed text.
        if ((k == Qt::Key_A || k == Qt::Key_Home || k == Qt::Key_End) && l.editor == Editor::lista_texto) continue;
        ASSERT_TRUE(tecla(k, k == Qt::Key_A ? QStringLiteral("a") : QString()));
        EXPECT_TRUE(t.j->lista->view()->isVisible()) << k;
        t.j->lista->hidePopup();
        QApplication::processEvents();
        EXPECT_EQ(t.c().pagina().linha(r).valor, l.valor) << k;
      }
      if (saida != 0) {
        ASSERT_TRUE(tecla(saida));
      } else {
        t.j->grade->scrollToItem(t.j->grade->item(outra - 1, 1));
        clica_celula(*t.j->grade, outra, 1);
        QApplication::processEvents();
      }
      EXPECT_EQ(t.c().pagina().linha(r).valor, l.valor) << saida;
      if (t.c().editor().tipo != Aberto::nenhum) tecla(Qt::Key_Escape);
      ++listas;
    }
  }
}

}  // namespace

// Every list of every page layout of every shipped mill, and of the bar mill with its raw material,
// its first train's type and a new stand left empty: no way of opening or leaving a list, nor a key
// on it closed, chooses an item; an empty list stays empty, and OK writes nothing of it.
TEST(TeclasDasPaginas, UmaListaSoMudaPorUmaEscolha) {
  std::set<std::string> vistas;
  int listas = 0;
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    EditorDoExemplo t(ex);
    const std::string antes = t.ok();
    t.reabre();
    for (const std::string& chave : paginas(*t.j)) {
      SCOPED_TRACE(chave);
      abre(*t.j, chave);
      if (!vistas.insert(forma_da_pagina(t.c().pagina())).second) continue;
      confere_listas_da_pagina(t, listas);
    }
    const std::string depois = t.ok();
    EXPECT_TRUE(depois == antes) << diferencas(antes, depois);
  }
  EXPECT_GT(listas, 40);

  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  t.prj.dados_gerais[27].clear();
  t.prj.trens_laminador[1].tipo_do_trem.clear();
  t.reabre();
  abre(*t.j, "trem 2");
  const int contagem = linha_da_legenda(t.c().pagina(), "Número de Gaiolas do Trem");
  ASSERT_GT(contagem, 0);
  const int gaiolas = t.prj.trens_laminador[2].numero_de_gaiolas;
  t.clica_valor(contagem);
  digita(QString::number(gaiolas + 1));
  tecla(Qt::Key_Return);
  ASSERT_EQ(t.prj.trens_laminador[2].numero_de_gaiolas, gaiolas + 1) << t.j->texto_estado->text().toStdString();
  const std::string nova = chave_gaiola(2, gaiolas + 1);
  for (const std::string& chave : {std::string("materiaprima"), std::string("trem 1"), nova}) {
    SCOPED_TRACE(chave);
    abre(*t.j, chave);
    confere_listas_da_pagina(t, listas);
    // Walked with Tab from its first box to its last, nothing typed.
    t.j->controlador().entra_na_pagina();
    t.j->mostra();
    for (int passo = 0; passo < 100 && t.c().editor().tipo != Aberto::nenhum; ++passo) ASSERT_TRUE(tecla(Qt::Key_Tab));
  }
  t.ok();
  t.reabre();
  for (const std::string& chave : {std::string("materiaprima"), std::string("trem 1"), nova}) {
    abre(*t.j, chave);
    const Pagina& p = t.c().pagina();
    for (int r = 1; r < p.total_linhas(); ++r)
      if (p.linha(r).editor == Editor::lista && p.linha(r).legenda != "Gaiola lamina?")
        EXPECT_EQ(p.linha(r).valor, "") << chave << " " << p.linha(r).legenda;
  }
  EXPECT_EQ(t.prj.dados_gerais[27], "");
  EXPECT_EQ(t.prj.trens_laminador[1].tipo_do_trem, "");
}

namespace {

// Chooses the list's item of this text in its open drop-down, by the keys a user presses there.
void escolhe_na_lista_aberta(EditorDoExemplo& t, const QString& item) {
  t.j->lista->showPopup();
  ASSERT_TRUE(t.j->lista->view()->isVisible());
  const int i = t.j->lista->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  t.j->lista->view()->setCurrentIndex(t.j->lista->model()->index(i, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(t.j->lista->view(), &enter);
  QApplication::processEvents();
}

}  // namespace

// Processo's steel: a name typed is the choice of the list's item of that name, with its hardening
// factor (blanks and case aside); the item shown chosen again is applied again; a name the list does
// not hold is refused in words, and the free steel is taken by its name.
TEST(TeclasDasPaginas, UmAcoDigitadoEAEscolhaDoItemDesseNome) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  auto& g = t.prj.dados_gerais;
  abre(*t.j, "processo");
  ASSERT_EQ(t.c().pagina().linha(1).valor, "1030 a 1045");
  const auto digita_aco = [&](const char* nome) {
    t.clica_valor(1);
    ASSERT_EQ(t.c().editor().tipo, Aberto::lista);
    t.j->lista->lineEdit()->selectAll();
    digita(QString::fromUtf8(nome));
    tecla(Qt::Key_Return);
  };
  digita_aco(" 1045 A 1070");
  EXPECT_EQ(t.prj.aco_laminado_projeto.to_text(), "1045 a 1070");
  EXPECT_EQ(g[campo_geral::fator_endurecimento], "1,3");
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);

  g[campo_geral::fator_endurecimento] = "1";
  t.clica_valor(1);
  escolhe_na_lista_aberta(t, QStringLiteral("1045 a 1070"));
  EXPECT_EQ(g[campo_geral::fator_endurecimento], "1,3");
  // The drop-down gone, the editor's window holds the keyboard again.
  t.j->activateWindow();
  QApplication::setActiveWindow(t.j.get());
  QApplication::processEvents();
  if (t.c().editor().tipo != Aberto::nenhum) tecla(Qt::Key_Escape);

  digita_aco("Aço de ninguém");
  EXPECT_EQ(t.prj.aco_laminado_projeto.to_text(), "1045 a 1070");
  EXPECT_EQ(g[campo_geral::fator_endurecimento], "1,3");
  EXPECT_EQ(t.c().editor().linha, 1);
  EXPECT_EQ(t.c().linha_recusada(), 1);
  EXPECT_NE(t.j->texto_estado->text().indexOf(QStringLiteral("não está na lista")), -1)
      << t.j->texto_estado->text().toStdString();
  tecla(Qt::Key_Escape);
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);

  digita_aco("Outro Aço...");
  EXPECT_EQ(t.prj.aco_laminado_projeto.to_text(), "Outro Aço...");
  EXPECT_EQ(g[campo_geral::fator_endurecimento], "1");
}

// The walks on the bar mill's stand D1: Return on the mill spring with nothing typed, two
// Downs and a 2 go into "Número de Veios" and nowhere else; from the tree, Tab into the page and four
// Downs, Return opens the row highlighted, the largest roll diameter.
TEST(TeclasDasPaginas, OsPassosDaGaiolaD1) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  abre(*t.j, "gaiola 1 1");
  const int cedagem = linha_da_legenda(t.c().pagina(), "Cedagem da gaiola");
  ASSERT_EQ(t.c().pagina().linha(cedagem + 2).legenda, "Número de Veios");
  t.clica_valor(cedagem);
  tecla(Qt::Key_Return);
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Down);
  digita(QStringLiteral("2"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,5", "0,4", "0,4"}));
  EXPECT_EQ(t.c().pagina().linha(cedagem + 2).valor, "2");

  t.reabre();
  t.j->arvore->setFocus();
  t.j->arvore->setCurrentItem(t.j->arvore->findItems(QStringLiteral("D1"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
  ASSERT_EQ(t.c().no_atual(), "gaiola 1 1");
  ASSERT_TRUE(tecla(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), t.j->grade);
  for (int i = 0; i < 4; ++i) tecla(Qt::Key_Down);
  tecla(Qt::Key_Return);
  ASSERT_EQ(t.c().editor().tipo, Aberto::texto);
  EXPECT_EQ(t.c().pagina().linha(t.c().editor().linha).legenda, "Diâmetro máximo dos cilindros");
}

// Text typed into a box and left by a click on Notas or on another node of the tree is taken as Tab
// would take it; a value refused keeps the box open on its row, said, Notas closed and the tree on
// the page shown.
TEST(TeclasDasPaginas, OTextoDigitadoETomadoAoClicarEmNotasOuNaArvore) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  int notas = 0;
  t.j.reset();
  t.j = std::make_unique<entrada_de_dados>(
      t.prj, entrada_de_dados::Ganchos{[] { return true; }, {}, &sem_falha(), [&] { ++notas; }, {}, {}});
  t.j->resize(1000, 900);
  t.j->show();
  t.j->activateWindow();
  QApplication::setActiveWindow(t.j.get());
  QApplication::processEvents();
  auto& temperatura = t.prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
  const auto clica_no_no = [&](const char* texto) {
    QTreeWidgetItem* item = t.j->arvore->findItems(QString::fromUtf8(texto), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(item, nullptr) << texto;
    clica(t.j->arvore->viewport(), t.j->arvore->visualItemRect(item).center());
    QApplication::processEvents();
  };
  struct Saida {
    const char* nome;
    std::function<void()> sai;
  };
  const std::vector<Saida> saidas = {{"Notas", [&] { clica_no_meio(t.j->botao_notas); QApplication::processEvents(); }},
                                     {"the tree", [&] { clica_no_no("Perdas"); }}};
  int valor = 1150;
  for (const Saida& s : saidas) {
    SCOPED_TRACE(s.nome);
    abre(*t.j, "processo");
    const int linha = linha_da_legenda(t.c().pagina(), "Temperatura Inicial");
    const int notas_antes = notas;
    // Refused: the user stays on the row, told why.
    const std::string antes = temperatura;
    t.clica_valor(linha);
    t.j->caixa_texto->selectAll();
    digita(QStringLiteral("1e308"));
    s.sai();
    EXPECT_EQ(temperatura, antes);
    EXPECT_EQ(t.c().no_atual(), "processo");
    EXPECT_EQ(t.c().editor().linha, linha);
    EXPECT_TRUE(t.j->caixa_texto->isVisible());
    EXPECT_EQ(t.j->caixa_texto->text(), QStringLiteral("1e308"));
    EXPECT_FALSE(t.j->texto_estado->text().isEmpty());
    EXPECT_EQ(notas, notas_antes);
    t.j->caixa_texto->setFocus();
    tecla(Qt::Key_Escape);
    // Taken.
    t.clica_valor(linha);
    t.j->caixa_texto->selectAll();
    digita(QString::number(++valor));
    s.sai();
    EXPECT_EQ(temperatura, std::to_string(valor));
    EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
    EXPECT_EQ(notas, notas_antes + (std::string(s.nome) == "Notas" ? 1 : 0));
  }
  EXPECT_EQ(t.c().no_atual(), "perdas");
}

// The tree shows when it holds the keyboard, and Shift+Tab from the page reaches it.
TEST(TeclasDasPaginas, AArvoreMostraOFocoEEAlcancadaPorShiftTab) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  abre(*t.j, "processo");
  clica_celula(*t.j->grade, 1, 1);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), t.j->grade);
  const QImage sem_foco = t.j->arvore->grab().toImage();
  ASSERT_TRUE(tecla(Qt::Key_Backtab, {}, Qt::ShiftModifier));
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.j->arvore));
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
  // The frame around the tree changes, not only the row of its current node.
  const QImage com_foco = t.j->arvore->grab().toImage();
  const int meio = com_foco.height() - 3;
  EXPECT_NE(com_foco.pixel(0, meio), sem_foco.pixel(0, meio));
  EXPECT_NE(com_foco.pixel(com_foco.width() - 1, meio), sem_foco.pixel(sem_foco.width() - 1, meio));
}

// Text typed into a box whose row the grid scrolls out of view is taken as Tab would take it; a
// value refused brings its row back into view with its box, said.
TEST(TeclasDasPaginas, OTextoDigitadoETomadoQuandoSuaLinhaSaiDeVista) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  t.j->resize(1000, 330);
  QApplication::processEvents();
  abre(*t.j, "gaiola 1 1");
  const int cedagem = linha_da_legenda(t.c().pagina(), "Cedagem da gaiola");
  QScrollBar* barra = t.j->grade->verticalScrollBar();
  const auto rola_para_o_fim = [&] {
    barra->setValue(barra->maximum());
    QApplication::processEvents();
  };
  t.clica_valor(cedagem);
  t.j->caixa_texto->selectAll();
  digita(QStringLiteral("1e308"));
  ASSERT_GT(barra->maximum(), 0);
  rola_para_o_fim();
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,5", "0,4", "0,4"}));
  ASSERT_EQ(t.c().editor().tipo, Aberto::texto);
  EXPECT_EQ(t.c().editor().linha, cedagem);
  EXPECT_TRUE(t.j->caixa_texto->isVisible());
  EXPECT_EQ(t.j->grade->rowAtPoint(t.j->caixa_texto->geometry().center()), cedagem);
  EXPECT_FALSE(t.j->texto_estado->text().isEmpty());
  t.j->caixa_texto->selectAll();
  digita(QStringLiteral("0,7"));
  rola_para_o_fim();
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,7", "0,7", "0,7"}));
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum);
}

// Home and End move the grid's highlight to the page's first and last row. A choice made in a row's
// list (Alt+Down, Down, Return) ends the list, the keyboard back in the grid, so that the next
// Ctrl+Home, End and Home move the highlight. After a wheel scroll takes the text typed into a row
// out of view, the arrows move the highlight from that row and a key typed opens the row reached.
TEST(TeclasDasPaginas, HomeEndESetasMovemALinhaDepoisDeUmaEscolhaOuDeUmaRolagem) {
  EditorDoExemplo t(exemplo("Laminador de barras.tov"));
  abre(*t.j, "processo");
  const int ultima = t.c().pagina().total_linhas() - 1;
  ASSERT_GT(ultima, 4);
  clica_celula(*t.j->grade, 3, 1);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), t.j->grade);
  ASSERT_EQ(destacada(*t.j), 3);
  tecla(Qt::Key_End);
  EXPECT_EQ(destacada(*t.j), ultima) << "End";
  tecla(Qt::Key_Home);
  EXPECT_EQ(destacada(*t.j), 1) << "Home";

  const int diametro = linha_da_legenda(t.c().pagina(), "Diâmetro dos Cilindros");
  ASSERT_GT(diametro, 1);
  clica_celula(*t.j->grade, diametro, 1);
  QApplication::processEvents();
  const std::string antes = t.c().pagina().linha(diametro).valor;
  tecla(Qt::Key_Down, {}, Qt::AltModifier);
  ASSERT_TRUE(t.j->lista->view()->isVisible());
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Return);
  ASSERT_NE(t.c().pagina().linha(diametro).valor, antes) << "nothing was chosen";
  EXPECT_EQ(t.c().editor().tipo, Aberto::nenhum) << "the list stayed open after its choice";
  EXPECT_EQ(QApplication::focusWidget(), t.j->grade);
  EXPECT_EQ(destacada(*t.j), diametro);
  tecla(Qt::Key_Home, {}, Qt::ControlModifier);
  EXPECT_EQ(destacada(*t.j), 1) << "Ctrl+Home";
  EXPECT_FALSE(t.j->lista->view()->isVisible());
  tecla(Qt::Key_End);
  EXPECT_EQ(destacada(*t.j), ultima) << "End after the choice";

  t.j->resize(1000, 330);
  QApplication::processEvents();
  abre(*t.j, "gaiola 1 1");
  const int cedagem = linha_da_legenda(t.c().pagina(), "Cedagem da gaiola");
  t.clica_valor(cedagem);
  ASSERT_EQ(t.c().editor().tipo, Aberto::texto);
  t.j->caixa_texto->selectAll();
  digita(QStringLiteral("0,7"));
  // Notches down the page until the row leaves the view (up, once the page is at its end).
  QScrollBar* barra = t.j->grade->verticalScrollBar();
  ASSERT_GT(barra->maximum(), 0);
  bool para_cima = false;
  for (int i = 0; i < 20 && t.c().editor().tipo != Aberto::nenhum; ++i) {
    para_cima = para_cima || barra->value() == barra->maximum();
    ASSERT_TRUE(roda_sobre(t.j->grade->viewport(), para_cima ? 1 : -1));
    QApplication::processEvents();
  }
  ASSERT_EQ(t.c().editor().tipo, Aberto::nenhum) << "the scroll did not take the row's text";
  EXPECT_EQ(cedagens_da_d1(t.prj), (std::vector<std::string>{"0,7", "0,7", "0,7"}));
  EXPECT_EQ(QApplication::focusWidget(), t.j->grade) << "the keyboard left the grid";
  const int de = destacada(*t.j);
  tecla(Qt::Key_Down);
  EXPECT_EQ(destacada(*t.j), de + 1) << "the arrows are dead after the scroll";
  const int abaixo = destacada(*t.j);
  tecla(Qt::Key_7, QStringLiteral("7"));
  if (t.c().editor().tipo != Aberto::nenhum) {
    EXPECT_EQ(t.c().editor().linha, abaixo) << "the key typed opened another row";
  }
}
