// Every way out of every window takes what was typed or asks before dropping it, judged by the
// project in memory and its file: each window the program opens (found as it opens, so that one
// added later is tried too) with a character typed into each of its boxes, then closed by its title
// bar, Esc and its Cancelar or Fechar; the data editor closed with an edit not saved; the main
// window closed with a gap typed into the grid; the boxes of the simulator and of Ajuste de Luz left
// by a click elsewhere, by a mode key and by Tab; Modo Velocidade's Confirmar with a speed typed.
// An untouched window, its dates stepped away and back or its boxes walked by Tab, writes nothing.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/janela_principal_teste.h"
#include "app/percurso_janelas.h"
#include "drawing/dados_desenho.h"
#include "editor/entrada_de_dados.h"
#include "editor/paginas.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "platform/strings.h"
#include "support/arquivo_projeto.h"
#include "support/relato_gravacao_teste.h"
#include "tools/frm_modo_velocidade.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_ajuste_luz.h"
#include "views/modo_tecnico.h"

namespace {

QString sem_atalho(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// The boxes of `janela` a user types into: text boxes (those of editable lists included) and text
// areas, shown, enabled and not read-only. A number stepper's box is a way to move, not an edit.
std::vector<QWidget*> caixas_de(QWidget& janela) {
  std::vector<QWidget*> r;
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    if (w->window() != &janela || !w->isVisible() || !w->isEnabled()) continue;
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
      auto* passo = qobject_cast<QAbstractSpinBox*>(l->parentWidget());
      if (l->isReadOnly() || (passo && !qobject_cast<QDateEdit*>(passo))) continue;
      if (!passo) r.push_back(w);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->isReadOnly()) {
      r.push_back(w);
    } else if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) {
      r.push_back(w);
    }
  }
  return r;
}

QString texto_de(const QWidget* w) {
  if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
  return {};
}

// A digit typed at the end of the box, as the keyboard types it; false when the box did not take it.
bool digita_no_fim(QWidget* caixa) {
  caixa->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  const QString antes = texto_de(caixa);
  QWidget* alvo = caixa;
  if (auto* t = qobject_cast<QPlainTextEdit*>(caixa)) {
    t->moveCursor(QTextCursor::End);
    alvo = t->viewport()->parentWidget();
  } else if (auto* t = qobject_cast<QTextEdit*>(caixa)) {
    t->moveCursor(QTextCursor::End);
  } else {
    tecla(caixa, Qt::Key_End);
  }
  tecla(alvo, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  return texto_de(caixa) != antes;
}

// The box as the program shows it again (no edit).
void repoe(QWidget* caixa, const QString& texto) {
  if (auto* l = qobject_cast<QLineEdit*>(caixa)) {
    l->setText(texto);
    l->setModified(false);
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(caixa)) {
    t->setPlainText(texto);
    t->document()->setModified(false);
  } else if (auto* t = qobject_cast<QTextEdit*>(caixa)) {
    t->setPlainText(texto);
    t->document()->setModified(false);
  }
}

QPushButton* botao_de(QWidget& janela, std::initializer_list<const char*> textos) {
  for (QPushButton* b : janela.findChildren<QPushButton*>()) {
    if (b->window() != &janela || !b->isVisible() || !b->isEnabled()) continue;
    for (const char* t : textos)
      if (sem_atalho(b->text()).compare(QString::fromUtf8(t), Qt::CaseInsensitive) == 0) return b;
  }
  return nullptr;
}

// A way out of a window that drops what it holds; false when the window has none.
struct Saida {
  const char* nome;
  std::function<bool(QDialog&)> sai;
};

const Saida kSaidas[] = {
    {"a caixa de fechar",
     [](QDialog& d) {
       d.close();
       QApplication::processEvents();
       return true;
     }},
    {"Esc",
     [](QDialog& d) {
       QWidget* f = QApplication::focusWidget();
       tecla(f && f->window() == &d ? f : &d, Qt::Key_Escape);
       return true;
     }},
    {"Cancelar ou Fechar",
     [](QDialog& d) {
       QPushButton* b = botao_de(d, {"Cancelar", "Fechar"});
       if (!b) return false;
       clica_no_meio(b);
       QApplication::processEvents();
       return true;
     }},
};

class SaidasNasJanelas : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    inicia_ativa_com_modos();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    guarda_estado();
  }

  void guarda_estado() {
    arquivo_ = conteudo_arquivo(caminho);
    memoria_ = retrato(janela->projeto());
  }
  bool mudou() const { return conteudo_arquivo(caminho) != arquivo_ || retrato(janela->projeto()) != memoria_; }
  std::size_t perguntas() const { return usuario->perguntas_saida.size() + usuario->perguntas.size(); }

  // Each window the program opens, handed to `f` as it opens (closed afterwards as Cancelar
  // closes it), and the title block of the drawing.
  void em_cada_janela(const std::function<void(QDialog&)>& f) {
    std::vector<std::string> vistas;
    usuario->ao_executar = [&](QDialog& d) {
      vistas.push_back(d.objectName().toStdString());
      d.show();
      QApplication::processEvents();
      f(d);
      usuario->respostas_saida.clear();
      usuario->respostas.clear();
      if (auto* e = qobject_cast<entrada_de_dados*>(&d)) e->botao_cancelar_Click();
      return static_cast<int>(QDialog::Rejected);
    };
    abre_cada_janela();
    usuario->ao_executar = nullptr;
    {
      dados_desenho carimbo(janela->projeto(), sem_falha(), *usuario, janela.get());
      carimbo.setObjectName(QStringLiteral("dados_desenho"));
      vistas.push_back("dados_desenho");
      carimbo.show();
      QApplication::processEvents();
      f(carimbo);
    }
    for (const char* j : {"entrada_de_dados", "frm_modo_velocidade", "frm_reducao_media", "preferencias", "frm_notas",
                          "irpara", "dados_desenho"})
      EXPECT_NE(std::find(vistas.begin(), vistas.end(), j), vistas.end()) << j << " was not opened";
  }

  std::string arquivo_;
  std::string memoria_;
  std::map<std::string, int> tentativas_;
};

// Every way out of every window × each box holding a typed character: the window asks (Cancelar on
// the question leaves it open with the text), or keeps the text in the open window, or has taken
// it; never drops it unsaid. Left untouched, no way out asks anything.
TEST_F(SaidasNasJanelas, CadaSaidaComTextoDigitadoTomaOuPergunta) {
  em_cada_janela([&](QDialog& d) {
    const std::string janela_nome = d.objectName().toStdString();
    for (const Saida& s : kSaidas) {
      if (!d.isVisible()) d.show();
      QApplication::processEvents();
      const std::size_t antes = perguntas();
      if (!s.sai(d)) continue;
      EXPECT_EQ(perguntas(), antes) << janela_nome << ", " << s.nome << ": asked with nothing typed";
      for (QWidget* caixa : caixas_de(d.isVisible() ? d : (d.show(), d))) {
        QApplication::processEvents();
        QPointer<QWidget> guarda = caixa;
        const QString original = texto_de(caixa);
        if (!caixa->isVisible() || !digita_no_fim(caixa)) continue;
        const QString digitado = texto_de(caixa);
        const std::string onde = janela_nome + " > " + caixa->objectName().toStdString() + ", " + s.nome;
        usuario->respostas_saida = {RespostaSaida::Fica};
        usuario->respostas = {false};
        const std::size_t p = perguntas();
        s.sai(d);
        const bool perguntou = perguntas() > p;
        const bool guardou = d.isVisible() && guarda && texto_de(guarda) == digitado;
        const bool tomou = mudou();
        ++tentativas_[s.nome];
        EXPECT_TRUE(perguntou || guardou || tomou) << onde << ": the typed text was dropped without a question";
        if (perguntou) {
          EXPECT_TRUE(guardou) << onde << ": Cancelar on the question did not keep the text";
        }
        usuario->respostas_saida.clear();
        usuario->respostas.clear();
        if (!d.isVisible()) d.show();
        if (guarda) repoe(guarda, original);
        if (tomou) guarda_estado();
        QApplication::processEvents();
      }
    }
  });
  for (const Saida& s : kSaidas) EXPECT_GT(tentativas_[s.nome], 0) << s.nome;
  std::cout << "Boxes tried: ";
  for (const auto& [s, n] : tentativas_) std::cout << s << " " << n << "; ";
  std::cout << "\n";
}

// A window left untouched writes nothing at OK however its boxes were walked: every box walked by
// Tab, every date stepped up and back down.
TEST_F(SaidasNasJanelas, JanelaIntocadaNaoGravaNadaNoOk) {
  // The data editor's OK saves the project as calculated: once first, so that the file holds what
  // an untouched OK writes.
  usuario->ao_executar = [](QDialog& d) {
    if (auto* e = qobject_cast<entrada_de_dados*>(&d)) e->botao_ok_Click();
    return d.result();
  };
  static_cast<JanelaModos&>(*janela).executa_comando(Comando::DadosProjeto);
  QApplication::processEvents();
  guarda_estado();
  int datas = 0;
  em_cada_janela([&](QDialog& d) {
    const std::string nome = d.objectName().toStdString();
    for (QDateEdit* data : d.findChildren<QDateEdit*>()) {
      if (!data->isVisible() || !data->isEnabled()) continue;
      data->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      tecla(data, Qt::Key_Up);
      tecla(data, Qt::Key_Down);
      ++datas;
    }
    const int passos = static_cast<int>(d.findChildren<QWidget*>().size());
    if (QWidget* inicio = d.focusWidget() ? d.focusWidget() : d.nextInFocusChain()) inicio->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < passos && d.isVisible(); ++k) {
      QWidget* f = QApplication::focusWidget();
      if (!f || f->window() != &d) break;
      tecla(f, Qt::Key_Tab);
    }
    if (QPushButton* ok = botao_de(d, {"OK", "Confirmar"}); ok && d.isVisible()) {
      ok->click();
      QApplication::processEvents();
    }
    EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo_) << nome << ": an untouched window wrote its file at OK";
    EXPECT_TRUE(retrato(janela->projeto()) == memoria_) << nome << ": an untouched window changed the project at OK";
    EXPECT_TRUE(usuario->perguntas_saida.empty()) << nome;
    guarda_estado();
  });
  EXPECT_GT(datas, 0);
}

// The data editor closed by its title bar after a value was taken: asked; Sim keeps it as OK (the
// file holds it), Não drops it as Cancelar (the file as it was), Cancelar stays in the editor.
TEST_F(SaidasNasJanelas, DadosDeProjetoFechadoComEdicaoPergunta) {
  const Projeto& prj = janela->projeto();
  const std::string chave = chave_gaiola(1, 1);
  for (RespostaSaida r : {RespostaSaida::Fica, RespostaSaida::Descarta, RespostaSaida::Grava}) {
    SCOPED_TRACE(static_cast<int>(r));
    guarda_estado();
    std::string digitado;
    bool aberto_depois = false;
    usuario->ao_executar = [&](QDialog& d) {
      auto* e = qobject_cast<entrada_de_dados*>(&d);
      if (!e) return static_cast<int>(QDialog::Rejected);
      e->show();
      QApplication::processEvents();
      ControladorEditor& c = e->controlador();
      c.clica_no(chave);
      const int maximo = linha_da_legenda(c.pagina(), texto(525, prj.deslocamento_idioma));
      EXPECT_GT(maximo, 0);
      const double atual = numero_de(c.pagina().linha(maximo).valor, prj.deslocamento_idioma).value_or(600);
      digitado = texto_numero(atual + 5, prj.deslocamento_idioma);
      c.clica_celula(maximo, 2);
      c.altera_texto(digitado);
      c.tecla_enter();
      EXPECT_EQ(c.linha_recusada(), 0) << c.mensagem();
      e->mostra();
      usuario->respostas_saida = {r};
      e->close();
      QApplication::processEvents();
      EXPECT_EQ(usuario->perguntas_saida.size(), 1u) << "the close dropped the edit without a question";
      aberto_depois = e->isVisible();
      if (aberto_depois) e->botao_cancelar_Click();
      return e->result();
    };
    static_cast<JanelaModos&>(*janela).executa_comando(Comando::DadosProjeto);
    QApplication::processEvents();
    usuario->ao_executar = nullptr;
    usuario->perguntas_saida.clear();
    EXPECT_EQ(aberto_depois, r == RespostaSaida::Fica);
    EXPECT_TRUE(retrato(janela->projeto()) == memoria_ || r == RespostaSaida::Grava) << "the edit stayed in memory";
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    const std::string gravado = texto_do_valor(lido.trens_laminador[1].gaiolas.diametro_max_cilindros[1], 0);
    if (r == RespostaSaida::Grava) {
      EXPECT_EQ(gravado, digitado) << "Sim did not keep the edit as OK";
    } else {
      EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo_) << "the file changed";
    }
  }
}

// The data editor closed untouched asks nothing and leaves the file as it was.
TEST_F(SaidasNasJanelas, DadosDeProjetoIntocadoFechaSemPergunta) {
  bool aberto_depois = true;
  usuario->ao_executar = [&](QDialog& d) {
    auto* e = qobject_cast<entrada_de_dados*>(&d);
    if (!e) return static_cast<int>(QDialog::Rejected);
    e->show();
    QApplication::processEvents();
    e->controlador().clica_no(chave_gaiola(1, 1));
    e->mostra();
    e->close();
    QApplication::processEvents();
    aberto_depois = e->isVisible();
    return e->result();
  };
  static_cast<JanelaModos&>(*janela).executa_comando(Comando::DadosProjeto);
  QApplication::processEvents();
  usuario->ao_executar = nullptr;
  EXPECT_FALSE(aberto_depois);
  EXPECT_TRUE(usuario->perguntas_saida.empty());
  EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo_);
}

// The main window closed by its title bar (or Alt+F4) with a gap typed into pass 1's grid and not
// confirmed takes it, as Arquivo > Sair does, before its own question.
TEST_F(SaidasNasJanelas, FecharAJanelaPrincipalTomaOQueFoiDigitadoNaGrade) {
  static_cast<JanelaModos&>(*janela).vai_para_passe(1);
  QApplication::processEvents();
  PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
  ASSERT_NE(abre_caixa_da_luz(), nullptr);
  tecla(painel.caixa_valor, Qt::Key_A, Qt::ControlModifier);
  for (const char* c : {"2", "5"}) tecla(painel.caixa_valor, Qt::Key_2 + (c[0] - '2'), Qt::NoModifier, QString::fromLatin1(c));
  ASSERT_EQ(painel.caixa_valor->text(), "25");
  const int passe = janela->projeto().passe_atual;
  usuario->respostas = {false};  // "Sair do TOV?": Não
  janela->close();
  QApplication::processEvents();
  EXPECT_TRUE(janela->isVisible());
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  EXPECT_EQ(lido.dados_passe[passe][col_passe::luz].texto(), "25") << "the close dropped the typed gap";
}

// Modo Velocidade's Confirmar with a speed typed and not confirmed by Enter applies it (the file
// holds the speeds it gives), or refuses it in words and stays open; it never closes as if applied.
TEST_F(SaidasNasJanelas, ConfirmarDoModoVelocidadeTomaAVelocidadeDigitada) {
  bool fechou = false;
  QString texto_status;
  usuario->ao_executar = [&](QDialog& d) {
    auto* v = qobject_cast<frm_modo_velocidade*>(&d);
    if (!v) return static_cast<int>(QDialog::Rejected);
    v->show();
    QApplication::processEvents();
    QLineEdit* caixa = v->txt_prod_gap;
    tecla(caixa, Qt::Key_A, Qt::ControlModifier);
    const QString nova = QString::number(v->sl1->value() + (v->sl1->value() > 130 ? -3 : 3));
    v->txt_prod_gap->setFocus();
    for (QChar c : nova) tecla(caixa, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
    clica_no_meio(v->botao_confirmar);
    QApplication::processEvents();
    fechou = !v->isVisible();
    return v->result();
  };
  static_cast<JanelaModos&>(*janela).executa_comando(Comando::ModoVelocidade);
  QApplication::processEvents();
  usuario->ao_executar = nullptr;
  EXPECT_TRUE(fechou);
  EXPECT_FALSE(conteudo_arquivo(caminho) == arquivo_) << "Confirmar closed without applying the typed speed";
}

// A box of the simulator or of Ajuste de Luz holding typed text, left by a click on another box or
// on the table, by a mode key (F3) or by Tab: the text is taken as Tab would take it (the file holds
// it), not dropped for the value in force.
TEST_F(SaidasNasJanelas, CaixaDosModosDeixadaTomaOQueFoiDigitado) {
  Projeto& prj = janela->projeto();
  const auto texto_mais = [&](const QString& t, double d) {
    return QString::fromStdString(
        texto_numero(numero_de(t.toStdString(), prj.deslocamento_idioma).value_or(0) + d, prj.deslocamento_idioma));
  };
  struct Caso {
    const char* modo;
    const char* caixa;
    const char* saida;
  };
  const Caso casos[] = {
      {"mnu_modo_simulador", "txt_luz_simulador", "um clique em outra caixa"},
      {"mnu_modo_simulador", "txt_diametro_simulador", "F3"},
      {"mnu_modo_simulador", "cmb_aco_laminado", "Tab"},
      {"mnu_modo_ajuste_luz", "txt_luz", "um clique na tabela"},
      {"mnu_modo_ajuste_luz", "txt_luz", "F3"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.caixa) + ", " + k.saida);
    prj.passe_atual = 5;
    filho<QAction>(*janela, k.modo)->trigger();
    QApplication::processEvents();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    QApplication::processEvents();
    guarda_estado();
    QLineEdit* caixa = nullptr;
    QString digitado;
    if (auto* lista = janela->findChild<QComboBox*>(QString::fromLatin1(k.caixa))) {
      caixa = lista->lineEdit();
      for (int i = 0; i < lista->count() && digitado.isEmpty(); ++i)
        if (lista->itemText(i) != lista->currentText()) digitado = lista->itemText(i);
    } else {
      caixa = filho<QLineEdit>(*janela, k.caixa);
      digitado = texto_mais(caixa->text(), std::string(k.caixa) == "txt_diametro_simulador" ? -1 : 0.5);
    }
    ASSERT_NE(caixa, nullptr);
    ASSERT_FALSE(digitado.isEmpty());
    caixa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(caixa->hasFocus());
    tecla(caixa, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : digitado) tecla(caixa, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    ASSERT_EQ(caixa->text(), digitado);
    const std::string saida = k.saida;
    if (saida == "F3") {
      filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
    } else if (saida == "Tab") {
      tecla(caixa, Qt::Key_Tab);
    } else if (saida == "um clique na tabela") {
      auto& tabela = janela->modo<ModoAjusteLuz>()->fgajusteluz();
      clica_no_meio(tabela.viewport());
    } else {
      clica_no_meio(filho<QLineEdit>(*janela, "txt_rotacao_simulador"));
    }
    QApplication::processEvents();
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    const std::string d = digitado.toStdString();
    if (std::string(k.caixa) == "cmb_aco_laminado") {
      EXPECT_EQ(texto_do_valor(lido.aco_laminado_projeto, 0), d);
    } else if (std::string(k.caixa) == "txt_luz_simulador" || std::string(k.caixa) == "txt_luz") {
      EXPECT_EQ(lido.dados_passe[5][col_passe::luz].texto(), d);
    }
    EXPECT_TRUE(mudou()) << "the typed text was dropped";
  }
}

}  // namespace
