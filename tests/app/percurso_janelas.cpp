/*
 * Drives the gestures of a derived test over value widgets and reports whatever they altered.
 * SetUp stores a text snapshot of the open project and the content of its file; percorre_janelas
 * then goes through the grid's cell editors, the modes of the main window and the dialogs, handing
 * widgets to experimenta. confere compares both baselines with the present state after a gesture,
 * so SetUp has to have run before it. Dialogs reach the walk through the ao_executar hook, which
 * shows and explores each one and then answers Rejected.
 */
#include "app/percurso_janelas.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

#include "app/novo_calibra.h"
#include "editor/entrada_de_dados.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_tecnico.h"

std::string retrato(const Projeto& p) {
  std::string r = p.nome_laminador + "|" + texto_do_valor(p.aco_laminado_projeto, 0) + "|" +
                  std::to_string(p.passe_atual) + "|" + std::to_string(p.total_passes) + "|";
  for (const Celula& c : p.dados_gerais) r += c.texto() + ";";
  for (const TabelaEquip* t : {&p.dados_equip, &p.dados_equip1})
    for (const auto& linha : *t)
      for (const Celula& c : linha) r += c.texto() + ";";
  for (const TabelaPasse* t : {&p.dados_passe, &p.dados_passe1})
    for (const auto& linha : *t)
      for (const Celula& c : linha) r += c.texto() + ";";
  for (int k = 1; k <= p.total_trens; ++k) {
    const RegistroGaiolas& g = p.trens_laminador[k].gaiolas;
    for (int s = 1; s <= p.trens_laminador[k].numero_de_gaiolas; ++s)
      for (const auto* campo : {&g.diametro_max_cilindros, &g.diametro_min_cilindros, &g.laminagaiola, &g.caixadagua,
                                &g.motor_de_acionamento, &g.distancia_gaiola_seguinte})
        r += texto_do_valor((*campo)[s], 0) + ";";
  }
  // The results go in as raw bytes, with no number formatting that could hide a small difference.
  // The explicit length matters: zero bytes among them would end a plain C string early.
  r.append(reinterpret_cast<const char*>(p.resultados_passe.data()), sizeof(p.resultados_passe));
  for (bool b : p.situacao_calculo_passe) r += b ? '1' : '0';
  return r;
}

std::string tipo(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w)) return "lista";
  if (qobject_cast<const QAbstractSpinBox*>(w)) return "caixa numérica";
  // A scroll bar is a QAbstractSlider too, but it moves the view and holds no project value, so it
  // falls through to the empty kind.
  if (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)) return "slider";
  if (qobject_cast<const QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
      !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
    return "caixa de texto";
  return "";
}

// The index goes before a list's text so that two entries reading the same still differ. A slider
// gives value and handle position, which part while it is dragged with tracking off, as in
// "40/55".
std::string valor(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return std::to_string(c->currentIndex()) + ":" + c->currentText().toStdString();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text().toStdString();
  if (auto* s = qobject_cast<const QAbstractSlider*>(w))
    return std::to_string(s->value()) + "/" + std::to_string(s->sliderPosition());
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  return "";
}

std::optional<QPointF> ponto_visivel(QWidget* w) {
  QWidget* janela = w->window();
  // For a widget 200 wide the points tried are x = 100, 50, 150, 20 and 180, all at half height.
  // The point returned is in the widget's own coordinates.
  for (double fx : {0.5, 0.25, 0.75, 0.1, 0.9}) {
    const QPointF p(w->width() * fx, w->height() / 2.0);
    QWidget* sob = janela->childAt(w->mapTo(janela, p).toPoint());
    // childAt gives the deepest child, so over a spin box it may be the inner line edit; a
    // descendant therefore counts as the widget itself. Outside the window it gives null.
    if (sob && (sob == w || w->isAncestorOf(sob))) return p;
  }
  return std::nullopt;
}

void PercursoJanelas::SetUp() {
  JanelaTeste::SetUp();
  inicia_ativa_com_modos();
  ASSERT_EQ(janela->estado().projeto_aberto, 1);
  arquivo_ = conteudo_arquivo(caminho);
  memoria_ = retrato(janela->projeto());
}

void PercursoJanelas::TearDown() {
  std::cout << "Widgets tried, by kind and gesture:\n";
  for (const auto& [t, gestos] : tabela_) {
    std::cout << "  " << t << ":";
    for (const auto& [g, n] : gestos) std::cout << " " << g << " " << n << ";";
    std::cout << "\n";
  }
  JanelaTeste::TearDown();
}

bool PercursoJanelas::interessa(QWidget* w) const { return !tipo(w).empty(); }

void PercursoJanelas::confere(QWidget* w, const std::string& antes, const std::string& onde) {
  if (const std::string agora = retrato(janela->projeto()); agora != memoria_) {
    ADD_FAILURE() << onde << ": the project in memory changed";
    // Takes the new state as the baseline, otherwise every later gesture would report this same
    // change again.
    memoria_ = agora;
  }
  if (const std::string agora = conteudo_arquivo(caminho); agora != arquivo_) {
    ADD_FAILURE() << onde << ": the file changed";
    arquivo_ = agora;
  }
  // A cell editor may have closed during the gesture, and its value then says nothing. `antes`
  // must come from valor(w) before the gesture.
  if (w && w->isVisible()) {
    EXPECT_EQ(valor(w), antes) << onde;
  }
}

void PercursoJanelas::experimenta_janela(QWidget* raiz, const std::string& onde) {
  for (QWidget* w : raiz->findChildren<QWidget*>()) {
    // Visibility is asked at each turn because the list was taken beforehand and an earlier
    // gesture may have hidden a widget. A widget without the property reads as false and is kept.
    if (!interessa(w) || !w->isVisible() || w->property("tov_grid_editor").toBool()) continue;
    if (!ponto_visivel(w)) continue;  // covered: no pointer reaches it
    experimenta(w, onde, false);
  }
}

void PercursoJanelas::experimenta_editor(entrada_de_dados& e) {
  e.show();
  e.resize(900, 600);
  QApplication::processEvents();
  experimenta_janela(&e, "Dados de Projeto");
  ControladorEditor& c = e.controlador();
  for (const NoArvore& no : c.arvore()) {
    c.clica_no(no.chave);
    e.mostra();
    QApplication::processEvents();
    const Pagina& p = c.pagina();
    // Row 0 is left out: with total_linhas() at 5, rows 1 to 4 are visited.
    for (int r = 1; r < p.total_linhas(); ++r) {
      if (p.linha(r).somente_leitura) continue;
      clica_celula(*e.grade, r, 2);
      QApplication::processEvents();
      QWidget* aberto = e.lista->isVisible() ? static_cast<QWidget*>(e.lista)
                                             : e.caixa_texto->isVisible() ? e.caixa_texto : nullptr;
      // A row may open neither editor. One that opens but is of no interest is closed here, so it
      // isn't still open when the next row is clicked.
      if (!aberto || !interessa(aberto)) {
        if (aberto) tecla(aberto, Qt::Key_Escape);
        continue;
      }
      experimenta(aberto, "Dados de Projeto > " + no.texto + " > " + p.linha(r).legenda, true);
      // Esc ends the editor with nothing written.
      if (aberto->isVisible()) tecla(aberto, Qt::Key_Escape);
      // A fatal assertion inside experimenta returns only from experimenta; this check ends the
      // editor's walk as well.
      ASSERT_FALSE(HasFatalFailure());
    }
  }
}

void PercursoJanelas::experimenta_dialogo(QDialog& d) {
  if (auto* e = qobject_cast<entrada_de_dados*>(&d)) {
    experimenta_editor(*e);
    e->botao_cancelar_Click();
    return;
  }
  // Children of a dialog not yet shown are not visible, and experimenta_janela would skip them
  // all.
  d.show();
  QApplication::processEvents();
  experimenta_janela(&d, d.objectName().toStdString());
}

void PercursoJanelas::percorre_janelas() {
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  // Opening a section can change the rows, so each round searches again from the top for a closed
  // header. The bound of 20 keeps a header that refuses to open from looping forever.
  for (int vez = 0; vez < 20; ++vez) {
    const auto& linhas = painel.conteudo().linhas;
    const auto fechada =
        std::find_if(linhas.begin(), linhas.end(), [](const auto& l) { return l.cabecalho && !l.aberta; });
    if (fechada == linhas.end()) break;
    // The vector counts from 0 and the grid's rows from 1: a header at index 3 is clicked at row
    // 4.
    clica_celula(*painel.grade, static_cast<int>(fechada - linhas.begin()) + 1, 1);
    QApplication::processEvents();
  }
  ASSERT_GT(painel.grade->verticalScrollBar()->maximum(), 0);
  for (const char* rotulo : {"Luz", "Tipo de Canal "}) {
    const int linha = painel.conteudo().linha_do_rotulo(rotulo);
    ASSERT_GT(linha, 0) << rotulo;
    clica_celula(*painel.grade, linha, 2);
    QApplication::processEvents();
    QWidget* aberto = painel.cmb_canal->isVisible() ? static_cast<QWidget*>(painel.cmb_canal) : painel.caixa_valor;
    // When the list is hidden the box is assumed, so this also catches a click that opened
    // neither.
    ASSERT_TRUE(aberto->isVisible()) << rotulo;
    if (interessa(aberto)) experimenta(aberto, std::string("grade técnica > ") + rotulo, true);
    if (aberto->isVisible()) tecla(aberto, Qt::Key_Escape);
  }
  experimenta_janela(janela.get(), "modo técnico");

  // Every mode of the main window.
  const std::pair<Comando, const char*> modos[] = {
      {Comando::ModoSimulador, "simulador"}, {Comando::ModoAjusteLuz, "ajuste de luz"},
      {Comando::ModoContato, "contato"},     {Comando::ModoMotor, "motor"},
      {Comando::UmPasse, "um passe"},        {Comando::TodosPasses, "todos os passes"}};
  for (const auto& [c, nome] : modos) {
    static_cast<JanelaModos&>(*janela).executa_comando(c);
    QApplication::processEvents();
    experimenta_janela(janela.get(), std::string("modo ") + nome);
  }
  janela->mnu_modo_tecnico_Click();
  QApplication::processEvents();

  // Every window the program opens.
  std::set<std::string> abertas;
  usuario->ao_executar = [&](QDialog& d) {
    abertas.insert(d.objectName().toStdString());
    experimenta_dialogo(d);
    return static_cast<int>(QDialog::Rejected);
  };
  abre_cada_janela({Comando::DesenhoCanal});
  // The hook holds a reference to the local `abertas` and must not outlive this function.
  usuario->ao_executar = nullptr;
  // A window added to the program is walked if abre_cada_janela opens it, but its absence is
  // noticed only once its objectName is in this list.
  for (const char* j : {"entrada_de_dados", "frm_modo_velocidade", "frm_modo_tensoes", "frm_blocos",
                        "frm_canal_usinado", "frm_graficos", "frm_modo_aco", "frm_reducao_media", "preferencias",
                        "frm_notas", "frm_aco", "irpara"})
    EXPECT_TRUE(abertas.count(j)) << j << " was not opened";
}
