// The small dialogs never drop what the user typed, nor delete or write what the user did not ask
// for: "Nova nota" and "Adicionar novo aço" ask before Esc, Fechar or the close box drop a typed
// entry (Não keeps it); Excluir asks before steels leave the file (Não by default); "Ir para" reads a
// dot as the comma and says a refusal in words with its range; the title block's OK on an untouched
// dialog writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>

#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "app/irpara.h"
#include "app/janela_principal_teste.h"
#include "drawing/dados_desenho.h"
#include "editor/entrada_de_dados.h"
#include "modos/modo.h"
#include "views/janela_teste.h"
#include "model/acos.h"
#include "model/dados_impressao.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/relato_gravacao_teste.h"

namespace {

// Text typed into a box, as the user types it.
void digita(QLineEdit* caixa, const char* texto) {
  caixa->setFocus();
  caixa->insert(QString::fromUtf8(texto));
}

struct Saida {
  const char* nome;
  std::function<void(QDialog&, QPushButton* fechar)> sai;
};

const Saida kSaidas[] = {
    {"Esc", [](QDialog& d, QPushButton*) { d.reject(); }},
    {"Fechar", [](QDialog&, QPushButton* fechar) { fechar->click(); }},
    {"a caixa de fechar", [](QDialog& d, QPushButton*) { d.close(); }},
};

class DialogosDigitados : public ::testing::Test {
 protected:
  void SetUp() override {
    caminho = pasta.arquivo("exemplo.tov");
    prj = std::make_unique<Projeto>();
    grava_exemplo_em_arquivo(*prj, caminho);
  }
  // Each way out of a dialog holding a typed entry: the question first; Não keeps the dialog open
  // with what was typed, Sim closes it; nothing reaches the file.
  void confere_saidas(const std::function<std::unique_ptr<QDialog>()>& abre,
                      const std::function<void(QDialog&)>& digita_entrada,
                      const std::function<bool(QDialog&)>& ainda_digitado, const char* fechar) {
    const std::string arquivo = conteudo_arquivo(caminho);
    for (const Saida& s : kSaidas) {
      SCOPED_TRACE(s.nome);
      std::unique_ptr<QDialog> d = abre();
      d->show();
      QApplication::processEvents();
      auto* botao = d->findChild<QPushButton*>(QString::fromLatin1(fechar));
      ASSERT_NE(botao, nullptr);
      // Nothing typed: no question.
      const std::size_t antes = usuario.perguntas_exclusao.size();
      usuario.respostas = {false};
      s.sai(*d, botao);
      EXPECT_EQ(usuario.perguntas_exclusao.size(), antes);
      EXPECT_FALSE(d->isVisible());
      d->show();
      QApplication::processEvents();
      digita_entrada(*d);
      usuario.respostas = {false};
      s.sai(*d, botao);
      EXPECT_EQ(usuario.perguntas_exclusao.size(), antes + 1) << "typed text dropped without a question";
      EXPECT_TRUE(d->isVisible());
      EXPECT_TRUE(ainda_digitado(*d));
      usuario.respostas = {true};
      s.sai(*d, botao);
      EXPECT_FALSE(d->isVisible());
      EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo);
    }
  }

  PastaTemporaria pasta;
  std::string caminho;
  std::unique_ptr<Projeto> prj;
  InteracaoTeste usuario;
};

TEST_F(DialogosDigitados, NovaNotaPerguntaAntesDeDescartarONaoAcrescentado) {
  confere_saidas([&] { return std::make_unique<frm_add_notas>(*prj, usuario, sem_falha(), nullptr); },
                 [](QDialog& d) {
                   auto& n = static_cast<frm_add_notas&>(d);
                   digita(n.txt_autor, "Ana");
                   n.txt_texto->insertPlainText(QStringLiteral("nota digitada"));
                 },
                 [](QDialog& d) {
                   return static_cast<frm_add_notas&>(d).txt_texto->toPlainText() == QStringLiteral("nota digitada");
                 },
                 "botao_fechar");
  EXPECT_TRUE(le_notas(*prj).empty());
}

TEST_F(DialogosDigitados, NovoAcoPerguntaAntesDeDescartarONaoAcrescentado) {
  const std::size_t acos = carrega_lista_acos(*prj, 1).size();
  confere_saidas([&] { return std::make_unique<frm_addaco>(*prj, usuario, sem_falha(), nullptr); },
                 [](QDialog& d) {
                   auto& a = static_cast<frm_addaco&>(d);
                   digita(a.caixa_descricao, "SAE 9254");
                   digita(a.caixa_fator, "1,3");
                 },
                 [](QDialog& d) { return static_cast<frm_addaco&>(d).caixa_descricao->text() == "SAE 9254"; },
                 "botao_fechar");
  EXPECT_EQ(carrega_lista_acos(*prj, 1).size(), acos);
}

// Excluir asks first, naming the steels, and its default is Não: Não deletes nothing; Sim deletes
// the ticked steels from both lists.
TEST_F(DialogosDigitados, ExcluirAcoPerguntaAntes) {
  frm_aco janela(*prj, usuario, sem_falha(), [](const QString&) {});
  ASSERT_GE(janela.lista_meus_acos->count(), 2);
  const std::size_t acos = carrega_lista_acos(*prj, 1).size();
  const QString nome = janela.lista_meus_acos->item(1)->text();
  janela.lista_meus_acos->item(1)->setCheckState(Qt::Checked);
  usuario.respostas = {false};
  janela.botao_excluir->click();
  ASSERT_EQ(usuario.perguntas_exclusao.size(), 1u) << "a steel was deleted without a question";
  EXPECT_TRUE(usuario.perguntas_exclusao[0].contains(nome)) << usuario.perguntas_exclusao[0].toStdString();
  EXPECT_EQ(carrega_lista_acos(*prj, 1).size(), acos);
  usuario.respostas = {true};
  janela.botao_excluir->click();
  EXPECT_EQ(carrega_lista_acos(*prj, 1).size(), acos - 1);
  EXPECT_EQ(janela.lista_meus_acos->count(), static_cast<int>(acos - 1));
  // Nothing ticked: nothing to ask.
  janela.botao_excluir->click();
  EXPECT_EQ(usuario.perguntas_exclusao.size(), 2u);
}

// "Ir para": a dot is the comma (3.0 is pass 3); a number it does not take is refused in words, with
// the range of the project's passes, not by a colour alone.
TEST_F(DialogosDigitados, IrParaLeOPontoEDizARecusaComAFaixa) {
  prj->primeiro_passe_laminador = 1;
  irpara ir(*prj);
  ir.show();
  QLabel* motivo = ir.findChild<QLabel*>(QStringLiteral("lbl_motivo"));
  ASSERT_NE(motivo, nullptr);
  const auto [minimo, maximo] = faixa_ir_para(*prj);
  ASSERT_LT(minimo, 3);
  for (const char* t : {"99", "2,5", "abc", "0"}) {
    SCOPED_TRACE(t);
    ir.txt_passe->selectAll();
    digita(ir.txt_passe, t);
    ir.botao_ok->click();
    EXPECT_EQ(ir.result(), 0);
    EXPECT_TRUE(motivo->isVisible());
    EXPECT_TRUE(motivo->text().contains(QStringLiteral("de %1 a %2").arg(minimo).arg(maximo)))
        << motivo->text().toStdString();
  }
  ir.txt_passe->selectAll();
  digita(ir.txt_passe, "3.0");
  EXPECT_FALSE(motivo->isVisible()) << "the refusal stays over a new number";
  ir.botao_ok->click();
  EXPECT_EQ(ir.result(), QDialog::Accepted);
  EXPECT_EQ(ir.passe_escolhido(), 4);  // the third pass is row 4
}

// "Ir para" opens with the keyboard in its pass box: a pass number typed at once, then Return, goes
// to that pass.
TEST_F(DialogosDigitados, IrParaAbreComOTecladoNaCaixaDoPasse) {
  prj->primeiro_passe_laminador = 1;
  irpara ir(*prj);
  ir.show();
  QApplication::processEvents();
  ASSERT_EQ(ir.focusWidget(), ir.txt_passe);
  for (const QString& t : {QStringLiteral("3"), QStringLiteral("\r")}) {
    const int key = t == QStringLiteral("\r") ? Qt::Key_Return : Qt::Key_3;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, t);
    QApplication::sendEvent(ir.focusWidget(), &e);
  }
  EXPECT_EQ(ir.txt_passe->text(), QStringLiteral("3"));
  EXPECT_EQ(ir.result(), QDialog::Accepted);
  EXPECT_EQ(ir.passe_escolhido(), 4);  // the third pass is row 4
}

// OK on the title-block dialog left as it opened writes nothing (no row of today's dates); a value
// typed is written.
TEST_F(DialogosDigitados, DadosDoDesenhoIntocadosNaoGravam) {
  prj->passe_atual = 4;
  const std::string arquivo = conteudo_arquivo(caminho);
  {
    dados_desenho d(*prj, sem_falha(), usuario);
    d.ok_btn_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.gravados());
  }
  EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo) << "an untouched dialog's OK wrote the file";
  EXPECT_EQ(le_dados_desenho(*prj, 4).data_desenho, "");
  dados_desenho d(*prj, sem_falha(), usuario);
  digita(d.txt_empresa, "Aços do Vale");
  d.ok_btn_Click();
  ASSERT_TRUE(d.gravados());
  EXPECT_EQ(le_dados_desenho(*prj, 4).empresa, "Aços do Vale");
}

// The steel window writes into the file at once; the project data editor it was opened from undoes
// it with its Cancelar (a deletion and a move both come back, in their places), and keeps it with OK.
class ListaDeAcosDoEditor : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    abre_exemplo();
  }
  // The editor opened, the steel window opened from it: a steel deleted, another moved to the
  // available ones; then the editor closed by `botao`.
  void muda_a_lista_e_sai(bool ok) {
    usuario->ao_executar = [this, ok](QDialog& d) {
      if (auto* a = qobject_cast<frm_aco*>(&d)) {
        a->lista_meus_acos->item(1)->setCheckState(Qt::Checked);
        a->botao_excluir->click();  // answered Sim
        a->lista_meus_acos->item(0)->setCheckState(Qt::Checked);
        a->botao_para_disponiveis->click();
        a->botao_fechar->click();
        return a->result();
      }
      if (auto* e = qobject_cast<entrada_de_dados*>(&d)) {
        const TabelaAcos antes = guarda_tabela_acos(janela->projeto());
        janela->abre_lista_acos({});
        EXPECT_NE(guarda_tabela_acos(janela->projeto()), antes) << "the steel window changed nothing";
        (ok ? e->botao_ok : e->botao_cancelar)->click();
        return e->result();
      }
      return static_cast<int>(QDialog::Rejected);
    };
    static_cast<JanelaModos&>(*janela).executa_comando(Comando::DadosProjeto);
    QApplication::processEvents();
  }
};

TEST_F(ListaDeAcosDoEditor, CancelarDesfazOQueAJanelaDeAcosMudou) {
  const TabelaAcos antes = guarda_tabela_acos(janela->projeto());
  muda_a_lista_e_sai(false);
  EXPECT_EQ(guarda_tabela_acos(janela->projeto()), antes);
  EXPECT_EQ(carrega_lista_acos(caminho, 1, 0).size(), antes.size()) << "the file lacks a steel";
}

TEST_F(ListaDeAcosDoEditor, OkGuardaOQueAJanelaDeAcosMudou) {
  const TabelaAcos antes = guarda_tabela_acos(janela->projeto());
  muda_a_lista_e_sai(true);
  EXPECT_EQ(guarda_tabela_acos(janela->projeto()).size(), antes.size() - 1);
  EXPECT_EQ(carrega_lista_acos(caminho, 2, 0).size(), 1u);
}

}  // namespace
