// A list changes only by a choice, in every mode of the main window and in every window the program
// opens, each list found among the window's widgets (so that one added later is tried too), the
// grids' and the data editor's lists tried open over their cells. On a closed list the keys that
// would step its item open it with the current item highlighted (a letter: the next item it begins)
// and choose nothing; in the open list the arrows move the highlight only, and Esc or a click
// outside closes it as it was. An empty list stays empty through Tab, its keys, a click and Esc.
// The project in memory and its file stay byte for byte as they were.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <string>
#include <vector>

#include "app/percurso_janelas.h"
#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "platform/qt/grade.h"
#include "platform/qt/regras_de_entrada.h"

namespace {

struct Tecla {
  const char* nome;
  int key;
  Qt::KeyboardModifiers mod;
  bool so_fechada_sem_texto;  // only on a list that takes no typed text
};

// The keys that step a closed list's item when nothing takes them.
const Tecla kTeclas[] = {
    {"Down", Qt::Key_Down, Qt::NoModifier, false},         {"Up", Qt::Key_Up, Qt::NoModifier, false},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, false}, {"PageUp", Qt::Key_PageUp, Qt::NoModifier, false},
    {"Home", Qt::Key_Home, Qt::NoModifier, true},          {"End", Qt::Key_End, Qt::NoModifier, true},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, false}};

// A letter that begins an item other than the current one (the list's own search would choose it);
// none when every item begins as the current one does.
QString letra_de_outro_item(const QComboBox& l) {
  const QString atual = l.currentText().left(1).toLower();
  for (int i = 0; i < l.count(); ++i) {
    const QString t = l.itemText(i).left(1).toLower();
    if (!t.isEmpty() && t.at(0).isLetterOrNumber() && t != atual) return t;
  }
  return {};
}

// The item after the current one (the first when none) that begins with `t`, going round.
int seguinte_que_comeca(const QComboBox& l, const QString& t) {
  for (int k = 0; k < l.count(); ++k) {
    const int i = (l.currentIndex() + 1 + k) % l.count();
    if (l.itemText(i).startsWith(t, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

// A press of the left button outside the open list's items, as a click elsewhere in the window
// gives it to the open drop-down (which closes).
void clica_fora(QComboBox& l) {
  QWidget* caixa = l.view()->window();
  const QPointF fora(-10, -10);
  QMouseEvent press(QEvent::MouseButtonPress, fora, caixa->mapToGlobal(fora), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(caixa, &press);
  QApplication::processEvents();
  if (lista_aberta(l)) l.hidePopup();  // a platform that keeps it open: closed as it would be
}

class ListasNasJanelas : public PercursoJanelas {
 protected:
  bool interessa(QWidget* w) const override { return qobject_cast<QComboBox*>(w) != nullptr; }

  // What the open list highlights: the row of its view's current item, -1 for none.
  static int realce(const QComboBox& l) { return l.view()->currentIndex().isValid() ? l.view()->currentIndex().row() : -1; }

  // One key on the closed list: it opens with the current item highlighted (a typed letter: the
  // first item it begins) and nothing chosen; Esc then closes it as it was.
  void tecla_na_fechada(QComboBox& l, int key, Qt::KeyboardModifiers mod, const QString& texto,
                        const std::string& antes, const std::string& onde) {
    ASSERT_FALSE(lista_aberta(l)) << onde;
    const int esperado = texto.isEmpty() ? l.currentIndex() : seguinte_que_comeca(l, texto);
    tecla(&l, key, mod, texto);
    EXPECT_TRUE(lista_aberta(l)) << onde << ": the key did not open the list";
    if (lista_aberta(l)) {
      EXPECT_EQ(realce(l), esperado) << onde << ": the open list highlights another item";
    }
    confere(&l, antes, onde);
    if (lista_aberta(l)) tecla(l.view(), Qt::Key_Escape);
    EXPECT_FALSE(lista_aberta(l)) << onde << ", Esc: the list stayed open";
    confere(&l, antes, onde + ", Esc");
  }

  void experimenta(QWidget* widget, const std::string& onde, bool aberto) override {
    QPointer<QComboBox> l = qobject_cast<QComboBox*>(widget);
    if (!l || !l->isVisible() || !l->isEnabled() || l->count() == 0) return;
    const std::string nome = onde + " > " + l->objectName().toStdString() + (l->isEditable() ? " (editável)" : "");
    const std::string antes = valor(l);
    if (!aberto) l->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ++tabela_["lista"][l->currentIndex() < 0 ? "vazia" : "com item"];
    for (const Tecla& t : kTeclas) {
      if (!l || !l->isVisible()) return;
      if (t.so_fechada_sem_texto && l->isEditable()) continue;
      ++tabela_["lista"][t.nome];
      tecla_na_fechada(*l, t.key, t.mod, {}, antes, nome + ", " + t.nome);
    }
    if (const QString letra = letra_de_outro_item(*l); l && l->isVisible() && !l->isEditable() && !letra.isEmpty()) {
      ++tabela_["lista"]["letra"];
      tecla_na_fechada(*l, letra.at(0).toUpper().unicode(), Qt::NoModifier, letra, antes,
                       nome + ", letra " + letra.toStdString());
    }
    // Open: the arrows move the highlight only; a click outside closes it as it was.
    if (!l || !l->isVisible()) return;
    l->showPopup();
    QApplication::processEvents();
    if (!lista_aberta(*l)) {
      // The list ended as it opened (the grid's groove-type box does): it chose nothing.
      confere(nullptr, antes, nome + ", aberta");
      return;
    }
    ++tabela_["lista"]["aberta, setas, clique fora"];
    // Towards the end with room for two steps, else towards the start.
    const int inicio = realce(*l);
    const bool desce = inicio + 2 < l->count();
    const char* setas = desce ? ", aberta, Down Down" : ", aberta, Up Up";
    for (int vez = 0; vez < 2; ++vez) tecla(l->view(), desce ? Qt::Key_Down : Qt::Key_Up);
    if (l->count() > 2) {
      EXPECT_NE(realce(*l), inicio) << nome << setas << ": the highlight did not move";
    }
    confere(l, antes, nome + setas);
    clica_fora(*l);
    EXPECT_FALSE(lista_aberta(*l)) << nome;
    confere(l, antes, nome + setas + ", clique fora");
  }
};

TEST_F(ListasNasJanelas, TeclasNaListaFechadaAbremENadaEscolhem) {
  percorre_janelas();
  EXPECT_GT(tabela_["lista"]["Down"], 10);
  EXPECT_GT(tabela_["lista"]["letra"], 0);
  EXPECT_GT(tabela_["lista"]["aberta, setas, clique fora"], 0);
}

// Every list emptied (no current item, the window told nothing), then walked as a user walks an
// empty list: Tab into it, its keys, a click then Esc, Tab out. It stays empty.
class ListasVaziasNasJanelas : public ListasNasJanelas {
 protected:
  void vazia_continua_vazia(QComboBox& lista, const std::string& nome, bool aberto) {
    QPointer<QComboBox> l = &lista;
    const std::string vazia = valor(l);
    ASSERT_EQ(l->currentIndex(), -1) << nome;
    if (!aberto) l->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (const Tecla& t : kTeclas) {
      if (!l || !l->isVisible()) return;
      if (t.so_fechada_sem_texto && l->isEditable()) continue;
      tecla_na_fechada(*l, t.key, t.mod, {}, vazia, nome + ", vazia, " + t.nome);
    }
    if (l && l->isVisible() && !l->isEditable() && l->count() > 0) {
      const QString letra = l->itemText(0).left(1).toLower();
      tecla_na_fechada(*l, letra.at(0).toUpper().unicode(), Qt::NoModifier, letra, vazia, nome + ", vazia, letra");
    }
    if (!l || !l->isVisible()) return;
    clica_no_meio(l);
    QApplication::processEvents();
    if (l && lista_aberta(*l)) tecla(l->view(), Qt::Key_Escape);
    confere(l, vazia, nome + ", vazia, clique e Esc");
    if (!l || !l->isVisible()) return;
    ++tabela_["lista vazia"]["Tab, teclas, clique, Esc"];
    if (!aberto) {
      tecla(l, Qt::Key_Tab);
      EXPECT_EQ(valor(l), vazia) << nome << ", vazia, Tab";
      confere(nullptr, vazia, nome + ", vazia, Tab");
    }
  }

  void experimenta(QWidget* widget, const std::string& onde, bool aberto) override {
    auto* l = qobject_cast<QComboBox*>(widget);
    if (!l || !l->isVisible() || !l->isEnabled() || l->count() == 0 || aberto) return;
    const std::string nome = onde + " > " + l->objectName().toStdString() + (l->isEditable() ? " (editável)" : "");
    const int indice = l->currentIndex();
    const QString texto = l->currentText();
    {
      const QSignalBlocker bloqueio(l);
      l->setCurrentIndex(-1);
    }
    vazia_continua_vazia(*l, nome, false);
    // Put back as the window had it, the window told nothing.
    const QSignalBlocker bloqueio(l);
    l->setCurrentIndex(indice);
    if (l->isEditable()) l->setEditText(texto);
  }
};

TEST_F(ListasVaziasNasJanelas, ListaVaziaFicaVaziaAteUmaEscolha) {
  percorre_janelas();
  EXPECT_GT(tabela_["lista vazia"]["Tab, teclas, clique, Esc"], 5);
}

// The data editor's empty lists as a new mill has them (Arquivo > Novo, then a train and its two
// stands): every page walked with Tab from its grid with nothing typed, then each empty list opened
// over its cell and walked with its keys, a click and Esc, then closed by Esc. Every one stays empty.
TEST_F(ListasVaziasNasJanelas, ListasVaziasDoEditorNumLaminadorNovo) {
  int vazias = 0;
  auto percorre_paginas = [&](entrada_de_dados& e) {
    ControladorEditor& c = e.controlador();
    for (const NoArvore& no : c.arvore()) {
      c.clica_no(no.chave);
      e.mostra();
      QApplication::processEvents();
      // What the page completes in the project as it opens (a stand's first pass and rolling flag,
      // the initial section's answer) is the page's own, not a list's choice.
      memoria_ = retrato(janela->projeto());
      // The page's empty lists: rows with no value whose click opens a list.
      std::vector<int> vazias_da_pagina;
      for (int r = 1; r < c.pagina().total_linhas(); ++r) {
        if (c.pagina().linha(r).somente_leitura || !c.pagina().linha(r).valor.empty()) continue;
        c.clica_celula(r, 2);
        e.mostra();
        if (c.editor().tipo == ControladorEditor::Aberto::lista) vazias_da_pagina.push_back(r);
        c.tecla_esc();
        e.mostra();
      }
      if (vazias_da_pagina.empty()) continue;
      const std::string pagina = "Dados de Projeto (novo) > " + no.chave + " \"" + no.texto + "\"";
      auto confere_vazias = [&](const std::string& gesto) {
        for (int r : vazias_da_pagina)
          EXPECT_EQ(c.pagina().linha(r).valor, "") << pagina << " > " << c.pagina().linha(r).legenda << ", " << gesto;
        confere(nullptr, "", pagina + ", " + gesto);
      };
      // Tab from the grid through the page, nothing typed, to the buttons.
      e.grade->setFocus();
      QApplication::processEvents();
      for (int vez = 0; vez < c.pagina().total_linhas() + 2; ++vez) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || (foco != e.grade && foco != e.lista && foco != e.caixa_texto && foco->parentWidget() != e.lista))
          break;
        tecla(foco, Qt::Key_Tab);
      }
      if (e.lista->isVisible() || e.caixa_texto->isVisible()) tecla(QApplication::focusWidget(), Qt::Key_Escape);
      confere_vazias("Tab pela página");
      // Each empty list opened over its cell.
      for (int r : vazias_da_pagina) {
        const std::string nome = pagina + " > " + c.pagina().linha(r).legenda;
        clica_celula(*e.grade, r, 2);
        QApplication::processEvents();
        if (!e.lista->isVisible()) {
          ADD_FAILURE() << nome << ": the click opened no list";
          continue;
        }
        ++vazias;
        EXPECT_EQ(e.lista->currentIndex(), -1) << nome << ": the list opened over its cell with an item";
        if (e.lista->currentIndex() == -1) vazia_continua_vazia(*e.lista, nome, true);
        if (e.lista->isVisible()) tecla(e.lista, Qt::Key_Escape);
        confere_vazias(c.pagina().linha(r).legenda + ": clique, teclas, Esc");
      }
    }
  };
  usuario->ao_executar = [&](QDialog& d) {
    auto* e = qobject_cast<entrada_de_dados*>(&d);
    if (!e) return static_cast<int>(QDialog::Rejected);
    e->show();
    e->resize(900, 600);
    QApplication::processEvents();
    abre(*e, "laminador");
    digita(*e, 5, "1");
    percorre_paginas(*e);
    abre(*e, "trem 1");
    escolhe(*e, 1, "Contínuo");
    digita(*e, 2, "2");
    percorre_paginas(*e);
    e->botao_cancelar_Click();
    return static_cast<int>(QDialog::Rejected);
  };
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("novo")));
  janela->mnu_novo_Click();
  usuario->ao_executar = nullptr;
  EXPECT_GT(vazias, 5);
}

}  // namespace
