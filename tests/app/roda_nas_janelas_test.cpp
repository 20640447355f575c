// Only a choice the user makes changes a value: in every mode of the main window and in every
// window the program opens, each list, spin box, slider and entry box found among the window's
// widgets (so that one added later is tried too) takes a notch of the wheel each way without focus,
// with focus, and with its list open. The project in memory and its file stay byte for byte as they
// were, the widget shows what it showed, and what scrolls under it (the grid it is laid over, the
// page) scrolls. The grids' boxes and lists laid over a cell and the data editor's on every page are
// tried open over their cells.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/novo_calibra.h"
#include "editor/entrada_de_dados.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "platform/qt/roda_teste.h"
#include "support/arquivo_projeto.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"

namespace {

// What the project holds in memory: every table, the stands, the steel, the current pass and every
// result with the passes calculated.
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
  r.append(reinterpret_cast<const char*>(p.resultados_passe.data()), sizeof(p.resultados_passe));
  for (bool b : p.situacao_calculo_passe) r += b ? '1' : '0';
  return r;
}

// The kind of a widget that holds a value; "" for the rest. The box inside a spin box or an
// editable list is part of it.
std::string tipo(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w)) return "lista";
  if (qobject_cast<const QAbstractSpinBox*>(w)) return "caixa numérica";
  if (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)) return "slider";
  if (qobject_cast<const QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
      !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
    return "caixa de texto";
  return "";
}

// What a value widget shows.
std::string valor(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return std::to_string(c->currentIndex()) + ":" + c->currentText().toStdString();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text().toStdString();
  if (auto* s = qobject_cast<const QAbstractSlider*>(w))
    return std::to_string(s->value()) + "/" + std::to_string(s->sliderPosition());
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  return "";
}

// The nearest scroll area around `w` that has room to scroll.
QAbstractScrollArea* area_em_volta(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->verticalScrollBar()->maximum() > 0) return a;
  return nullptr;
}

// A point of `w` where the pointer is over it (nothing else on top): its middle, or another point
// along its width; none when the widget is covered or out of view.
std::optional<QPointF> ponto_visivel(QWidget* w) {
  QWidget* janela = w->window();
  for (double fx : {0.5, 0.25, 0.75, 0.1, 0.9}) {
    const QPointF p(w->width() * fx, w->height() / 2.0);
    QWidget* sob = janela->childAt(w->mapTo(janela, p).toPoint());
    if (sob && (sob == w || w->isAncestorOf(sob))) return p;
  }
  return std::nullopt;
}

class RodaNasJanelas : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    inicia_ativa_com_modos();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    arquivo_ = conteudo_arquivo(caminho);
    memoria_ = retrato(janela->projeto());
  }
  void TearDown() override {
    std::cout << "Widgets tried, by kind and gesture:\n";
    for (const auto& [t, gestos] : tabela_) {
      std::cout << "  " << t << ":";
      for (const auto& [g, n] : gestos) std::cout << " " << g << " " << n << ";";
      std::cout << "\n";
    }
    JanelaTeste::TearDown();
  }

  // Nothing changed: memory, file, the widget's value.
  // A change is said once, where it happened: what it left is the next gesture's start.
  void confere(QWidget* w, const std::string& antes, const std::string& onde) {
    if (const std::string agora = retrato(janela->projeto()); agora != memoria_) {
      ADD_FAILURE() << onde << ": the project in memory changed";
      memoria_ = agora;
    }
    if (const std::string agora = conteudo_arquivo(caminho); agora != arquivo_) {
      ADD_FAILURE() << onde << ": the file changed";
      arquivo_ = agora;
    }
    if (w && w->isVisible()) {
      EXPECT_EQ(valor(w), antes) << onde;
    }
  }

  // A notch each way over `w`; what scrolls under it scrolls (and is put back).
  void dois_entalhes(QPointer<QWidget> w, const std::string& antes, const std::string& onde) {
    for (int entalhes : {-1, 1}) {
      if (!w || !w->isVisible()) return;
      const auto ponto = ponto_visivel(w);
      ASSERT_TRUE(ponto) << onde << ": nothing lies over the widget under the pointer";
      QAbstractScrollArea* area = area_em_volta(w);
      QScrollBar* barra = area ? area->verticalScrollBar() : nullptr;
      const int rolagem = barra ? barra->value() : 0;
      const bool pode = barra && (entalhes < 0 ? rolagem < barra->maximum() : rolagem > barra->minimum());
      ASSERT_TRUE(roda_sobre(w, entalhes, *ponto));
      const std::string sentido = onde + (entalhes < 0 ? ", para baixo" : ", para cima");
      confere(w, antes, sentido);
      if (pode) {
        ++tabela_[tipo(w)]["rolou o que está sob ele"];
        EXPECT_NE(barra->value(), rolagem) << sentido << ": what lies under it did not scroll";
        barra->setValue(rolagem);
        QApplication::processEvents();
      }
    }
  }

  // The gestures on one widget. `aberto`: an editor laid over a cell, which lives only with the
  // focus (without it, it has ended).
  void experimenta(QWidget* widget, const std::string& onde, bool aberto = false) {
    QPointer<QWidget> w = widget;
    const std::string t = tipo(w);
    const std::string nome = onde + " > " + w->objectName().toStdString() + " (" + t + ")";
    const std::string antes = valor(w);
    // TOV_RODA_LISTA set: each widget tried is listed, with where it is and what it shows.
    if (std::getenv("TOV_RODA_LISTA")) std::cerr << "TRY " << nome << " = " << antes << "\n";
    if (!aberto) {
      if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) QApplication::focusWidget()->clearFocus();
      QApplication::processEvents();
      if (w && w->isVisible()) {
        ++tabela_[t]["sem foco"];
        dois_entalhes(w, antes, nome + ", sem foco");
      }
    }
    if (w && w->isVisible() && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      ++tabela_[t]["com foco"];
      dois_entalhes(w, antes, nome + ", com foco");
    }
    auto* lista = qobject_cast<QComboBox*>(w.data());
    if (lista && lista->isVisible() && lista->isEnabled() && lista->count() > 0) {
      lista->showPopup();
      QApplication::processEvents();
      QAbstractItemView* vista = lista->view();
      const std::string aberta = nome + ", lista aberta";
      if (!lista || !vista->isVisible()) {
        // The list ended as it opened (the grid's groove-type box does): it chose nothing.
        ++tabela_[t]["lista fechada ao abrir"];
        confere(nullptr, antes, aberta);
        return;
      }
      ++tabela_[t]["lista aberta"];
      for (int entalhes : {-1, 1, -1}) {
        if (!vista->isVisible()) break;
        roda_sobre(vista->viewport(), entalhes);
        confere(nullptr, antes, aberta);
        if (lista && vista->isVisible()) roda_sobre(lista, entalhes);
        confere(nullptr, antes, aberta);
      }
      if (lista) {
        lista->hidePopup();
        QApplication::processEvents();
      }
      confere(w, antes, aberta);
    }
  }

  // Every value widget shown in `raiz`, the grids' own editors aside (they are tried open).
  void experimenta_janela(QWidget* raiz, const std::string& onde) {
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
      if (tipo(w).empty() || !w->isVisible() || w->property("tov_grid_editor").toBool()) continue;
      if (!ponto_visivel(w)) continue;  // covered: no pointer reaches it
      experimenta(w, onde);
    }
  }

  // The data editor: every page of its tree, each editable row's box or list opened over its cell.
  void experimenta_editor(entrada_de_dados& e) {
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
      for (int r = 1; r < p.total_linhas(); ++r) {
        if (p.linha(r).somente_leitura) continue;
        clica_celula(*e.grade, r, 2);
        QApplication::processEvents();
        QWidget* aberto = e.lista->isVisible() ? static_cast<QWidget*>(e.lista)
                                               : e.caixa_texto->isVisible() ? e.caixa_texto : nullptr;
        if (!aberto) continue;
        experimenta(aberto, "Dados de Projeto > " + no.texto + " > " + p.linha(r).legenda, true);
        // Esc ends the editor with nothing written.
        if (aberto->isVisible()) {
          QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(aberto, &esc);
          QApplication::processEvents();
        }
        ASSERT_FALSE(HasFatalFailure());
      }
    }
  }

  // A window the program opens: shown, tried, closed as its close box closes it.
  void experimenta_dialogo(QDialog& d) {
    if (auto* e = qobject_cast<entrada_de_dados*>(&d)) {
      experimenta_editor(*e);
      e->botao_cancelar_Click();
      return;
    }
    d.show();
    QApplication::processEvents();
    experimenta_janela(&d, d.objectName().toStdString());
  }

  std::string arquivo_;
  std::string memoria_;
  std::map<std::string, std::map<std::string, int>> tabela_;
};

TEST_F(RodaNasJanelas, NenhumControleMudaPelaRoda) {
  // The technical grid's box and groove-type list, open over their cells, every section of the grid
  // open so that it has rows to scroll.
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  for (int vez = 0; vez < 20; ++vez) {
    const auto& linhas = painel.conteudo().linhas;
    const auto fechada = std::find_if(linhas.begin(), linhas.end(), [](const auto& l) { return l.cabecalho && !l.aberta; });
    if (fechada == linhas.end()) break;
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
    ASSERT_TRUE(aberto->isVisible()) << rotulo;
    experimenta(aberto, std::string("grade técnica > ") + rotulo, true);
    if (aberto->isVisible()) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(aberto, &esc);
      QApplication::processEvents();
    }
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
  for (Comando c : {Comando::DadosProjeto, Comando::ModoVelocidade, Comando::ModoTensoes, Comando::ModoBlocos,
                    Comando::CanalUsinado, Comando::Graficos, Comando::GraficoReducaoMedia, Comando::ModoAco,
                    Comando::ReducaoMediaPasses, Comando::DesenhoCanal}) {
    static_cast<JanelaModos&>(*janela).executa_comando(c);
    QApplication::processEvents();
  }
  janela->mnu_preferencias_Click();
  janela->abre_notas();
  janela->abre_lista_acos();
  janela->abre_ir_para();
  janela->abre_propriedades();
  QApplication::processEvents();
  usuario->ao_executar = nullptr;
  for (const char* j : {"entrada_de_dados", "frm_modo_velocidade", "frm_modo_tensoes", "frm_blocos",
                        "frm_canal_usinado", "frm_graficos", "frm_modo_aco", "frm_reducao_media", "preferencias",
                        "frm_notas", "frm_aco", "irpara"})
    EXPECT_TRUE(abertas.count(j)) << j << " was not opened";
  for (const char* t : {"lista", "caixa numérica", "slider", "caixa de texto"}) EXPECT_GT(tabela_[t]["com foco"], 0) << t;
  EXPECT_GT(tabela_["lista"]["lista aberta"], 0);
}

}  // namespace
