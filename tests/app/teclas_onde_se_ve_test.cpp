// Keys go where they are seen. In every mode, with the focus in each box of that mode that takes
// typing and the technical grid's edit box opened before with typed text, every mode switch and
// every pass or stand navigation of the menus, keys, toolbar and views ends the open editors and
// leaves the focus only on a widget that is shown. Typing digits and Enter afterwards changes
// neither the project in memory nor its file, no pass gets what was typed for another, and the
// grid, the caption over the trains, the framed stand, the Motor tab and the pass label name the
// same pass. Then the data editor's Cancel, which reloads the file, comes back to the pass it was
// opened on, and the caption over the trains follows a recalculation made in another mode.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "app/irpara.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "calc/analise/motor.h"
#include "editor/entrada_de_dados.h"
#include "model/dados_impressao.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/grade.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"

// What a key typed on the keyboard goes through first: the window's shortcuts.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

using Painel = ModoTrens::Painel;

class TeclasOndeSeVe : public JanelaTeste {
 public:
  // The helpers are public: the tables of modes and navigations call them.
  using JanelaTeste::janela;
  void SetUp() override {
    JanelaTeste::SetUp();
    // At 1600 × 900 the simulator's strip of the first train has pages, the second's has one.
    inicia_ativa_com_modos();
    // The windows the navigations open: the data editor cancelled, the go-to-pass window answered
    // with the pass number in `ir_para`, any other closed.
    usuario->ao_executar = [this](QDialog& d) {
      if (auto* e = qobject_cast<entrada_de_dados*>(&d)) {
        if (ok_no_editor) {
          e->botao_ok_Click();
          return e->result();
        }
        e->botao_cancelar_Click();
        return static_cast<int>(QDialog::Rejected);
      }
      if (auto* i = qobject_cast<irpara*>(&d)) {
        i->txt_passe->setText(QString::number(ir_para));
        i->botao_ok_Click();
        return i->result();
      }
      return static_cast<int>(QDialog::Rejected);
    };
  }

  // The widget the keyboard types into: the focus widget, else the window.
  QWidget* alvo() const { return QApplication::focusWidget() ? QApplication::focusWidget() : janela.get(); }
  // A key as the keyboard sends it: the shortcuts first, then the focus widget.
  void tecla(Qt::Key k, const QString& texto = {}) {
    QWidget* w = alvo();
    if (!qt_sendShortcutOverrideEvent(w, 0, k, Qt::NoModifier, texto)) {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, texto);
      QApplication::sendEvent(w, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo(), &release);
    QApplication::processEvents();
  }
  void digita(const QString& texto) {
    for (QChar c : texto) tecla(static_cast<Qt::Key>(c.unicode()), QString(c));
  }
  void menu(const char* nome) {
    filho<QAction>(*janela, nome)->trigger();
    QApplication::processEvents();
  }
  void botao(const char* chave) {
    QAction* a = janela->botao_toolbar(QString::fromLatin1(chave));
    ASSERT_NE(a, nullptr);
    clica(filho<QToolBar>(*janela, "barra_ferramentas")->widgetForAction(a));
    QApplication::processEvents();
  }
  PainelGradeTecnica& grade() { return janela->modo<ModoTecnico>()->painel(); }
  FaixaTrens& faixa(Painel p) { return janela->modo<ModoTrens>()->faixa(p); }
  bool marcado(const char* item) { return filho<QAction>(*janela, item)->isChecked(); }

  // The working panel shown (one of the four splitters).
  QWidget* painel_mostrado() {
    for (const char* nome : {"divisor_tecnico", "divisor_simulador", "divisor_ajuste_luz", "divisor_contato"})
      if (QWidget* w = filho<QWidget>(*janela, nome); w->isVisible()) return w;
    return nullptr;
  }
  // The boxes of the shown panel that take typing (the grid's own editors aside).
  std::vector<QWidget*> caixas_do_painel() {
    std::vector<QWidget*> r;
    QWidget* p = painel_mostrado();
    if (!p) return r;
    for (QWidget* w : p->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || w == grade().caixa_valor || w == grade().cmb_canal) continue;
      if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parent()) &&
                                                 !qobject_cast<QComboBox*>(w->parent()))
        r.push_back(w);
      else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly())
        r.push_back(w);
      else if (auto* c = qobject_cast<QComboBox*>(w))
        r.push_back(c);
    }
    return r;
  }
  // The grid's edit box opened on the gap of the current pass, the gap in force typed again in it,
  // no Enter. A way out takes what was typed into the pass it was typed for, as Tab would: the
  // project stays as it was, unless the text went into another pass.
  void abre_caixa_da_grade() {
    const Projeto& prj = janela->projeto();
    const QString texto = QString::fromStdString(prj.dados_passe[prj.passe_atual][1].texto());
    PainelGradeTecnica& g = grade();
    if (!g.isVisible()) return;
    int luz = g.conteudo().linha_do_rotulo("Luz");
    if (luz <= 0) {
      clica_celula(*g.grade, g.conteudo().linha_do_rotulo("Canal"), 1);
      luz = g.conteudo().linha_do_rotulo("Luz");
    }
    ASSERT_GT(luz, 0);
    clica_celula(*g.grade, luz, 2);
    ASSERT_TRUE(g.caixa_valor->isVisible());
    QApplication::processEvents();
    digita(texto);
  }

  // The grid's groove-type list opened on the current pass.
  void abre_lista_da_grade() {
    PainelGradeTecnica& g = grade();
    if (!g.isVisible()) return;
    if (linha_do_tipo() <= 0) clica_celula(*g.grade, g.conteudo().linha_do_rotulo("Canal"), 1);
    ASSERT_GT(linha_do_tipo(), 0);
    clica_celula(*g.grade, linha_do_tipo(), 2);
    ASSERT_TRUE(g.cmb_canal->isVisible());
    QApplication::processEvents();
  }
  // The grid row of the groove type; 0 while the groove section is closed.
  int linha_do_tipo() {
    const auto& l = grade().conteudo().linhas;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].linha == LinhaTecnica::TipoCanal) return static_cast<int>(i) + 1;
    return 0;
  }

  // The project's data as text (not its results): what a key could change.
  std::string dados() {
    const Projeto& prj = janela->projeto();
    std::string s;
    for (int p = 0; p <= kMaxPasses; ++p) {
      for (const Celula& c : prj.dados_passe[p]) s += c.texto() + '|';
      for (const Celula& c : prj.dados_equip[p]) s += c.texto() + '|';
      s += '\n';
    }
    for (const Celula& c : prj.dados_gerais) s += c.texto() + '|';
    return s;
  }
  // Every row of every table of the project's file.
  std::string arquivo() {
    platform::DbConnection db;
    db.open(caminho);
    std::string s;
    for (const std::string& t : tabelas_do_arquivo(caminho)) {
      platform::DbRowSet rs = db.open_rowset("select * from \"" + t + "\" order by rowid");
      for (rs.move_first(); !rs.eof(); rs.move_next()) {
        for (int i = 0; i < static_cast<int>(rs.columns().size()); ++i) s += rs.field_at(i).to_text() + '|';
        s += '\n';
      }
    }
    return s;
  }

  // The focus, if anywhere, is on a widget shown, out of every hidden panel.
  void confere_foco(const std::string& onde) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    EXPECT_TRUE(f->isVisible()) << onde << ": the focus is on the hidden " << f->objectName().toStdString();
    for (QWidget* p = f; p; p = p->parentWidget()) {
      if (qobject_cast<QSplitter*>(p) && p->parentWidget() && p->parentWidget()->objectName() == "area_paineis") {
        EXPECT_EQ(p, painel_mostrado()) << onde << ": " << f->objectName().toStdString();
      }
    }
  }

  // The focus on a box that is shown and takes typing: what is typed there is the user's edit. Not
  // the grid's editors, opened before the navigation on the pass it left: what reaches them goes
  // into the pass the grid shows now.
  bool foco_em_caixa_mostrada() {
    QWidget* f = QApplication::focusWidget();
    if (f == grade().caixa_valor || f == grade().cmb_canal) return false;
    return f && f->isVisible() &&
           (qobject_cast<QLineEdit*>(f) || qobject_cast<QAbstractSpinBox*>(f) || qobject_cast<QComboBox*>(f));
  }

  // The icon framed in a strip names the current pass, as the caption over the technical one does.
  void confere_vistas(const std::string& onde) {
    Projeto& prj = janela->projeto();
    const int p = prj.passe_atual;
    auto* rotulo = filho<QLabel>(*janela, "rotulo_passe");
    if (rotulo->isVisible()) {
      EXPECT_EQ(rotulo->text().toStdString(), legenda_passe(prj, p)) << onde;
    }
    EXPECT_FALSE(grade().editando()) << onde << ": a grid editor stayed open";
    auto framed = [&](Painel painel) {
      const FaixaGaiolas& f = faixa(painel).faixa();
      if (f.gaiola_nao_lamina || f.icone_selecionado < 1) return;
      const IconeFaixa& i = f.icones.at(static_cast<std::size_t>(f.icone_selecionado - 1));
      ASSERT_TRUE(i.linha.has_value()) << onde;
      EXPECT_EQ(*i.linha, p) << onde << ": the framed stand";
    };
    if (marcado("mnu_modo_tecnico")) {
      EXPECT_EQ(grade().conteudo().passe, p) << onde << ": the grid";
      framed(Painel::Tecnico);
      EXPECT_EQ(faixa(Painel::Tecnico).legenda().toStdString(), legenda_atual()) << onde << ": the caption";
      if (auto* v = janela->area(AreaPainel::GraficoMotor)->findChild<platform::ChartView*>(); v && v->has_chart()) {
        EXPECT_TRUE(v->shown() == grafico_motor_tecnico(prj, p)) << onde << ": the Motor tab";
      }
    }
    if (marcado("mnu_modo_simulador")) framed(Painel::Simulador);
  }

  // The caption over the technical trains as the current pass's data give it now.
  std::string legenda_atual() {
    Projeto& prj = janela->projeto();
    return legenda_dados_passe(prj, FiguraLegenda::Trem, pega_numero_desenho(prj, prj.passe_atual));
  }

  int ir_para = 3;
  bool ok_no_editor = false;  // the data editor closed by OK, not Cancel
};

const QString kListaDaGrade = QStringLiteral("lista de tipos de canal da grade");

struct ModoTabela {
  const char* nome;
  std::function<void(TeclasOndeSeVe&)> entra;
};

// A navigation; false when the window shows nothing it acts on (a strip or a label hidden).
struct Navegacao {
  const char* nome;
  std::function<bool(TeclasOndeSeVe&)> faz;
};

// The modes, as the user enters them. The example: rows 2..6 train 1 (open, D1 three passes, D2
// two), rows 7..11 train 2 (continuous).
const std::vector<ModoTabela>& modos() {
  static const std::vector<ModoTabela> tabela = {
      {"Modo Técnico (F3)", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F3); }},
      {"Modo Simulador (F2)", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F2); }},
      {"Ajuste de Luz (F4)", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F4); }},
      {"Estudo de Contato (F5)", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F5); }},
      {"Modo Motor (F7)", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F7); }},
      {"Um passe", [](TeclasOndeSeVe& t) { t.menu("mnu_umpasse"); }},
      {"Todos os passes", [](TeclasOndeSeVe& t) { t.menu("mnu_todospasses"); }},
  };
  return tabela;
}

bool clica_outra_gaiola(TeclasOndeSeVe& t, Painel p) {
  FaixaTrens& f = t.faixa(p);
  if (!f.isVisible()) return false;
  const FaixaGaiolas& m = f.faixa();
  for (std::size_t i = 0; i < m.icones.size(); ++i)
    if (m.icones[i].linha && static_cast<int>(i) + 1 != m.icone_selecionado && m.icones[i].lamina) {
      clica(&f, f.retangulo_icone(static_cast<int>(i) + 1).center());
      QApplication::processEvents();
      return true;
    }
  return false;
}

// Every mode switch and pass or stand navigation of the menus, keys, toolbar and views, and the
// windows they open and close.
const std::vector<Navegacao>& navegacoes() {
  static const std::vector<Navegacao> tabela = {
      {"F2", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F2); return true; }},
      {"botão Modo Simulador", [](TeclasOndeSeVe& t) { t.botao("modosimulador"); return true; }},
      {"F3", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F3); return true; }},
      {"F4", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F4); return true; }},
      {"F5", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F5); return true; }},
      {"F7", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F7); return true; }},
      {"Exibir > Um passe", [](TeclasOndeSeVe& t) { t.menu("mnu_umpasse"); return true; }},
      {"Exibir > Todos os passes", [](TeclasOndeSeVe& t) { t.menu("mnu_todospasses"); return true; }},
      {"Laminador > Próximo passe", [](TeclasOndeSeVe& t) { t.menu("mnu_proximo_passe"); return true; }},
      {"Laminador > Passe anterior", [](TeclasOndeSeVe& t) { t.menu("mnu_passe_anterior"); return true; }},
      {"Laminador > Próximo trem", [](TeclasOndeSeVe& t) { t.menu("mnu_proximo_trem"); return true; }},
      {"Laminador > Trem anterior", [](TeclasOndeSeVe& t) { t.menu("mnu_trem_anterior"); return true; }},
      {"Laminador > Trem > segundo trem", [](TeclasOndeSeVe& t) { t.menu("mnu_tremdinamico_1"); return true; }},
      {"aba do segundo trem",
       [](TeclasOndeSeVe& t) {
         for (const char* nome : {"abas_trens", "abas_trens_simulador"})
           if (auto* a = filho<QTabBar>(*t.janela, nome); a->isVisible() && a->count() > 1) {
             a->setCurrentIndex(a->currentIndex() == 1 ? 0 : 1);
             QApplication::processEvents();
             return true;
           }
         return false;
       }},
      {"clique noutra gaiola do diagrama técnico", [](TeclasOndeSeVe& t) { return clica_outra_gaiola(t, Painel::Tecnico); }},
      {"clique noutra gaiola do simulador", [](TeclasOndeSeVe& t) { return clica_outra_gaiola(t, Painel::Simulador); }},
      {"seletor de passe", [](TeclasOndeSeVe& t) { t.janela->seletor_passe_Change(4); return true; }},
      {"Ir para (clique no rótulo do passe)",
       [](TeclasOndeSeVe& t) {
         auto* r = filho<QLabel>(*t.janela, "rotulo_passe");
         if (!r->isVisible()) return false;
         t.ir_para = t.janela->projeto().passe_atual == 8 ? 2 : 7;
         clica(r);
         QApplication::processEvents();
         return true;
       }},
      {"botão Dados de Projeto, Cancelar", [](TeclasOndeSeVe& t) { t.botao("dadosprojeto"); return true; }},
      {"Editar > Dados de Projeto, Cancelar", [](TeclasOndeSeVe& t) { t.menu("mnu_propriedades"); return true; }},
      {"Editar > Preferências, Cancelar", [](TeclasOndeSeVe& t) { t.menu("mnu_preferencias"); return true; }},
  };
  return tabela;
}

class TeclasPorModo : public TeclasOndeSeVe, public ::testing::WithParamInterface<int> {};

TEST_P(TeclasPorModo, CadaNavegacaoEncerraOsEditoresEDeixaOFocoSoNoQueSeVe) {
  const ModoTabela& m = modos().at(static_cast<std::size_t>(GetParam()));
  // Where a panel is hidden while one of its boxes holds the focus, Qt hands the focus on to the
  // next widget shown, if there is one: in the simulator, the page stepper of its train strip,
  // shown only for a train of more than one page. On a train of one page the focus stayed in the
  // hidden box. Both states are tried: a pass of the open first train (paged), one of the
  // continuous second train (one page at this width).
  const std::vector<int> passes = {3, 7};
  std::vector<bool> paginas;
  for (int p : passes) {
    tecla(Qt::Key_F3);
    janela->vai_para_passe(p);
    tecla(Qt::Key_F2);
    paginas.push_back(filho<QSpinBox>(*janela, "seletor_trem_simulador")->isVisible());
  }
  ASSERT_NE(paginas[0], paginas[1]) << "both states of the simulator's page stepper";

  // The file as the program saves the project it shows: the gap in force typed again and Enter (as
  // the ways out below take it) saves it once before the file is compared.
  tecla(Qt::Key_F3);
  abre_caixa_da_grade();
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_FALSE(grade().editando());
  std::string dados_antes = dados();
  std::string arquivo_antes = arquivo();
  int casos = 0;
  for (int passe : passes) {
    // The boxes of the mode, by name (a view may build its widgets again).
    tecla(Qt::Key_F3);
    m.entra(*this);
    std::vector<QString> caixas;
    for (QWidget* w : caixas_do_painel()) caixas.push_back(w->objectName());
    // The grid's edit box and its groove-type list, where the mode shows the grid; the state of
    // the simulator's page stepper plays no part in them.
    if (passe == passes.front()) {
      caixas.push_back(QString());
      if (grade().isVisible()) caixas.push_back(kListaDaGrade);
    }
    for (const QString& caixa : caixas) {
      for (const Navegacao& n : navegacoes()) {
        const std::string onde = "passe " + std::to_string(passe - 1) + ", " + m.nome + ", foco em " +
                                 (caixa.isEmpty() ? std::string("caixa da grade") : caixa.toStdString()) + ", " +
                                 n.nome;
        SCOPED_TRACE(onde);
        // From the technical mode on the pass, the grid's edit box open with typed text; then
        // the mode, and the focus put into the box with typed text.
        tecla(Qt::Key_F3);
        janela->vai_para_passe(passe);
        abre_caixa_da_grade();
        m.entra(*this);
        EXPECT_FALSE(grade().editando()) << onde << ": the grid's edit box outlived the mode switch";
        if (caixa.isEmpty()) {
          abre_caixa_da_grade();
        } else if (caixa == kListaDaGrade) {
          abre_lista_da_grade();
        } else {
          QWidget* w = painel_mostrado()->findChild<QWidget*>(caixa);
          if (!w || !w->isVisible() || !w->isEnabled()) continue;
          w->setFocus(Qt::MouseFocusReason);
          QApplication::processEvents();
          digita("6");
        }
        if (!n.faz(*this)) continue;
        confere_foco(onde);
        confere_vistas(onde);
        // A panel's box is left as Tab leaves it: what it took (tried where every way out is) is the
        // project the keys below start from.
        if (!caixa.isEmpty() && caixa != kListaDaGrade) {
          dados_antes = dados();
          arquivo_antes = arquivo();
        }
        EXPECT_EQ(dados(), dados_antes) << onde << ": a navigation changed the project";
        // Digits and Enter where no box is shown change nothing (a box shown would take them as
        // the user's edit).
        if (!foco_em_caixa_mostrada()) {
          // What the box held is rubbed out first, so that a box that takes the keys takes a
          // number it accepts.
          for (int i = 0; i < 8; ++i) tecla(Qt::Key_Backspace, QStringLiteral("\b"));
          digita("12");
          tecla(Qt::Key_Return, QStringLiteral("\r"));
          EXPECT_EQ(dados(), dados_antes) << onde << ": keys typed where nothing is seen changed the project";
          EXPECT_EQ(arquivo(), arquivo_antes) << onde << ": keys typed where nothing is seen changed the file";
        }
        ++casos;
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GT(casos, 15);
}

std::string nome_do_modo(const ::testing::TestParamInfo<int>& i) {
  static const char* const nomes[] = {"Tecnico", "Simulador", "AjusteLuz", "Contato", "Motor", "UmPasse", "TodosPasses"};
  return nomes[i.param];
}

INSTANTIATE_TEST_SUITE_P(Modos, TeclasPorModo, ::testing::Range(0, 7), nome_do_modo);

}  // namespace

namespace {

// The data editor, opened on a pass of the second train and cancelled: its Cancel loads the file
// again, and every view comes back to that pass, by the toolbar button and by the Edit menu. Its OK
// shows the first train, and every view follows.
TEST_F(TeclasOndeSeVe, CancelarDosDadosDeProjetoVoltaAoPasseEmQueFoiAberto) {
  const std::vector<Navegacao> comandos = {
      {"botão Dados de Projeto", [](TeclasOndeSeVe& t) { t.botao("dadosprojeto"); return true; }},
      {"Editar > Dados de Projeto", [](TeclasOndeSeVe& t) { t.menu("mnu_propriedades"); return true; }},
  };
  for (const ModoTabela& m : std::vector<ModoTabela>{
           {"Modo Técnico", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F3); return true; }},
           {"Modo Simulador", [](TeclasOndeSeVe& t) { t.tecla(Qt::Key_F2); return true; }},
       })
    for (const Navegacao& c : comandos) {
      const std::string onde = std::string(m.nome) + ", " + c.nome;
      m.entra(*this);
      janela->vai_para_passe(9);
      ASSERT_EQ(janela->projeto().passe_atual, 9);
      const std::size_t janelas = usuario->janelas.size();
      c.faz(*this);
      ASSERT_EQ(usuario->janelas.size(), janelas + 1) << onde;
      EXPECT_EQ(usuario->janelas.back(), "entrada_de_dados") << onde;
      EXPECT_EQ(janela->projeto().passe_atual, 9) << onde;
      confere_vistas(onde);
      EXPECT_EQ(janela->estado().passe_a_restaurar, 0) << onde;
    }
  // OK shows the project from its first train again: every view names that pass.
  ok_no_editor = true;
  for (const Navegacao& c : comandos) {
    const std::string onde = std::string(c.nome) + ", OK";
    janela->vai_para_passe(9);
    c.faz(*this);
    EXPECT_TRUE(marcado("mnu_modo_tecnico")) << onde;
    EXPECT_LT(janela->projeto().passe_atual, 7) << onde << ": a pass of the first train";
    confere_vistas(onde);
    EXPECT_EQ(janela->estado().passe_a_restaurar, 0) << onde;
  }
}

// The caption over the technical trains follows a recalculation that the grid's Enter did not make:
// a groove type chosen in the grid's list.
TEST_F(TeclasOndeSeVe, ALegendaSobreOsTrensSegueORecalculoDaListaDeTiposDeCanal) {
  janela->vai_para_passe(3);
  PainelGradeTecnica& g = grade();
  const std::string antes = faixa(Painel::Tecnico).legenda().toStdString();
  EXPECT_EQ(antes, legenda_atual());
  abre_lista_da_grade();
  const QString atual = g.cmb_canal->currentText();
  int outro = -1;
  for (int i = 0; i < g.cmb_canal->count() && outro < 0; ++i)
    if (g.cmb_canal->itemText(i) != atual) outro = i;
  ASSERT_GE(outro, 0);
  g.cmb_canal->setCurrentIndex(outro);
  emit g.cmb_canal->activated(outro);
  QApplication::processEvents();
  ASSERT_NE(janela->projeto().dados_equip[3][1].texto(), atual.toStdString());
  EXPECT_EQ(faixa(Painel::Tecnico).legenda().toStdString(), legenda_atual());
  EXPECT_NE(faixa(Painel::Tecnico).legenda().toStdString(), antes);
}

}  // namespace
