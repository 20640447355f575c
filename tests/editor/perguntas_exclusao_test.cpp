// A question whose Yes deletes answers No to the keys the user was just typing with: every change
// of the data editor that deletes trains, stands or passes, asked through the main window in the
// desktop's own question box, is answered with Enter and with Esc, and nothing is deleted. The
// plain question keeps Yes on Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "editor/modo_editor_dados.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Presses `tecla` on the question box as soon as it is shown, where the keyboard's focus is.
void tecla_na_pergunta(int tecla, QString* padrao) {
  QTimer::singleShot(0, [tecla, padrao] {
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caixa) return;
    if (padrao && caixa->defaultButton()) *padrao = caixa->defaultButton()->text();
    QWidget* alvo = caixa->focusWidget() ? caixa->focusWidget() : caixa;
    QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(alvo, &press);
  });
}

// A user who answers every question in the real box with one key.
class UsuarioDeTeclado : public InteracaoTeste {
 public:
  int tecla = Qt::Key_Return;
  QString padrao;  // the default button of the last question
  bool pergunta(QWidget* pai, const QString& texto, const QString& titulo) override {
    perguntas.push_back(texto);
    tecla_na_pergunta(tecla, &padrao);
    return tela.pergunta(pai, texto, titulo);
  }
  bool pergunta_exclusao(QWidget* pai, const QString& texto, const QString& titulo) override {
    perguntas_exclusao.push_back(texto);
    tecla_na_pergunta(tecla, &padrao);
    return tela.pergunta_exclusao(pai, texto, titulo);
  }
  InteracaoTela tela;
};

struct Exclusao {
  const char* nome;
  const char* no;
  int legenda;
  const char* valor;
};

// The example: trains "Desbaste" (D1 three passes, D2 two) and "Intermediário" (C1 to C6).
const Exclusao kExclusoes[] = {
    {"Número de Trens 0", "laminador", 504, "0"},
    {"Número de Trens 1", "laminador", 504, "1"},
    {"Número de Gaiolas 4", "trem 2", 524, "4"},
    {"passes da gaiola D1: 1", "gaiola 1 1", 84, "1"},
};

TEST(PerguntaDeExclusao, EnterEEscRespondemNaoEnadaEExcluido) {
  PastaPrograma programa;
  auto usuario = std::make_shared<UsuarioDeTeclado>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  janela->encerra_programa = [] {};
  janela->cria_modos();
  janela->show();
  const entrada_de_dados::Ganchos g = janela->modo<ModoEditorDados>()->ganchos();
  for (const Exclusao& e : kExclusoes)
    for (int tecla : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(e.nome) + (tecla == Qt::Key_Return ? ", Enter" : ", Esc"));
      usuario->tecla = tecla;
      usuario->padrao.clear();
      auto prj = std::make_unique<Projeto>();
      monta_projeto_exemplo(*prj);
      Projeto antes;
      RetratoProjeto(*prj).repoe(antes);
      entrada_de_dados j(*prj, g);
      j.show();
      abre(j, e.no);
      const int linha = linha_da_legenda(j.controlador().pagina(), tx(*prj, e.legenda));
      ASSERT_GT(linha, 0);
      const std::size_t perguntas = usuario->perguntas_exclusao.size();
      digita(j, linha, e.valor);
      ASSERT_EQ(usuario->perguntas_exclusao.size(), perguntas + 1) << "asked as a deleting question";
      EXPECT_EQ(usuario->padrao, QStringLiteral("&Não"));
      espera_projetos_iguais(antes, *prj);
    }
  usuario->respostas.assign(5, true);
  janela->hide();
}

// The box itself: Enter and Esc on a deleting question are No; on a plain one Enter is Yes.
TEST(PerguntaDeExclusao, BotoesDaCaixa) {
  const struct {
    bool exclui;
    int tecla;
    bool sim;
  } casos[] = {{true, Qt::Key_Return, false}, {true, Qt::Key_Enter, false}, {true, Qt::Key_Escape, false},
               {false, Qt::Key_Return, true}, {false, Qt::Key_Escape, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.exclui) + " " + std::to_string(k.tecla));
    QMessageBox caixa;
    botoes_pergunta(caixa, k.exclui);
    EXPECT_EQ(caixa.escapeButton(), caixa.button(QMessageBox::No));
    EXPECT_EQ(caixa.defaultButton(), caixa.button(k.exclui ? QMessageBox::No : QMessageBox::Yes));
    InteracaoTela tela;
    tecla_na_pergunta(k.tecla, nullptr);
    const bool sim = k.exclui ? tela.pergunta_exclusao(nullptr, QStringLiteral("Excluir?"), {})
                              : tela.pergunta(nullptr, QStringLiteral("Sair?"), {});
    EXPECT_EQ(sim, k.sim);
  }
}

}  // namespace
