// Every write into the open project, by any command or window, with the project's file out of reach
// (renamed while open): the failure is said the one way a failed save is (one box in the program's
// Portuguese, the same words in the status bar, the title's mark, leaving asks), the project in
// memory is what the screen shows, and what was typed stays in its window. With the file back, the
// next save writes exactly what the screen showed: a fresh open of the file shows the same.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "app/tabela_comandos.h"
#include "calc/calculo.h"
#include "drawing/dados_desenho.h"
#include "drawing/modo_desenho.h"
#include "model/acos.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
#include "model/dados_impressao.h"
#include "model/navegacao/passos.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"
#include "tools/frm_blocos.h"
#include "tools/frm_modo_velocidade.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"

namespace {

// What the technical panel shows of the mill: the pass caption's count, and each icon of the first
// train's strip (whether its stand rolls, which stand and position, which rolled row).
struct Tela {
  QString total_passes;
  std::vector<std::tuple<bool, int, int, std::optional<int>>> faixa;
  bool operator==(const Tela&) const = default;
};

class EscritasComFalha : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    inicia_com_exemplo();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    janela->encerra_programa = [] {};
    usuario->ao_executar = [this](QDialog& d) {
      for (const auto& [nome, acao] : janelas)
        if (d.objectName() == nome || (nome == "dados_desenho" && qobject_cast<dados_desenho*>(&d))) return acao(d);
      return static_cast<int>(QDialog::Rejected);
    };
  }

  // The project's file out of reach, and back where it was.
  void afasta_arquivo() { std::filesystem::rename(caminho, projetos.arquivo("afastado.tov")); }
  void repoe_arquivo() {
    if (std::filesystem::exists(projetos.arquivo("afastado.tov")))
      std::filesystem::rename(projetos.arquivo("afastado.tov"), caminho);
  }

  // The gap the technical grid shows for the current pass ("" when its row is not shown).
  std::string luz_na_grade() {
    const ConteudoGrade& c = janela->modo<ModoTecnico>()->painel().conteudo();
    const LinhaGrade* l = c.linha(c.linha_do_rotulo("Luz"));
    return l ? l->valor : std::string();
  }
  Tela tela() {
    Tela t;
    const QString legenda = filho<QLabel>(*janela, "rotulo_passe")->text();
    t.total_passes = legenda.mid(legenda.lastIndexOf(QStringLiteral(" de ")));
    for (const IconeFaixa& i : janela->modo<ModoTrens>()->faixa(ModoTrens::Painel::Tecnico).faixa().icones)
      t.faixa.emplace_back(i.lamina, i.gaiola, i.posicao, i.linha);
    return t;
  }

  // The model's words for a write into the file while it was away, as each writer says it.
  static std::string motivo() {
    return "o arquivo \"exemplo.tov\" foi movido, renomeado ou apagado depois de aberto.";
  }
  std::string falha_projeto() {
    return mensagem_falha_gravacao(caminho, platform::DbError(platform::DbErrorKind::Moved, "moved"));
  }

  // What memory holds after a failed write that the file lacks, which the title's mark says.
  enum class Falta {
    Projeto,  // the project's data: marked so that leaving asks
    Janela,   // a text the window keeps: the project is as its file holds it
    Nada,     // the write undone or not made: memory is what the file holds
  };
  // One more box since `caixas`, said as every failed save is: `texto` in the box and in the status
  // bar; the title marked exactly while memory holds what the file lacks.
  void espera_falha_dita(std::size_t caixas, const std::string& texto, Falta falta = Falta::Projeto) {
    ASSERT_EQ(usuario->mensagens.size(), caixas + 1);
    EXPECT_EQ(usuario->mensagens.back().texto.toStdString(), texto);
    EXPECT_EQ(janela->statusBar()->currentMessage().toStdString(), texto);
    EXPECT_EQ(janela->windowTitle().startsWith('*'), falta != Falta::Nada) << janela->windowTitle().toStdString();
    EXPECT_EQ(janela->projeto().gravacao_falhou, falta == Falta::Projeto);
  }

  // With the file back, the window's next save; then the file opened afresh: the project it gives
  // is the one that was in memory, shown the same.
  void espera_proxima_gravacao_com_a_tela() {
    const Tela antes = tela();
    repoe_arquivo();
    const QString falha = janela->statusBar()->currentMessage();
    ASSERT_TRUE(janela->grava());
    janela->atualiza_vista_atual();
    EXPECT_FALSE(janela->windowTitle().startsWith('*'));
    // The status bar no longer says a failure the file has since been mended of.
    if (!falha.isEmpty()) {
      EXPECT_NE(janela->statusBar()->currentMessage(), falha);
    }
    auto lido = aberto(caminho);
    {
      SCOPED_TRACE("the file after the next save");
      espera_projetos_iguais(*lido, janela->projeto());
    }
    const std::string luz = luz_na_grade();
    const int passe = janela->projeto().passe_atual;
    abre_pelo_menu(caminho);
    QApplication::processEvents();
    EXPECT_EQ(tela(), antes);
    if (!luz.empty()) {
      janela->vai_para_passe(passe);
      edita_luz_so_abre();
      EXPECT_EQ(luz_na_grade(), luz);
    }
  }
  // Opens the groove section of the grid, so that the gap's row shows.
  void edita_luz_so_abre() {
    PainelGradeTecnica& painel = janela->modo<ModoTecnico>()->painel();
    if (painel.conteudo().linha_do_rotulo("Luz") <= 0)
      clica_celula(*painel.grade, painel.conteudo().linha_do_rotulo("Canal"), 1);
  }

  // The project a fresh open of the file gives: loaded and calculated.
  static std::unique_ptr<Projeto> aberto(const std::string& arquivo) {
    auto p = std::make_unique<Projeto>();
    le_projeto_gravado(*p, arquivo);
    calcula_laminador(*p);
    return p;
  }

  // What each window does when it is shown modally, by object name.
  std::vector<std::pair<QString, std::function<int(QDialog&)>>> janelas;

  // The notes window's question about typed text it could not store: each time it is asked, the
  // button named first in `respostas` is clicked (the test fails if none is left).
  static std::pair<QString, std::function<int(QDialog&)>> responde_texto_nao_gravado(
      std::deque<const char*>& respostas) {
    return {"texto_nao_gravado", [&respostas](QDialog& d) {
              EXPECT_FALSE(respostas.empty());
              if (respostas.empty()) return static_cast<int>(QDialog::Rejected);
              filho<QPushButton>(d, respostas.front())->click();
              respostas.pop_front();
              return d.result();
            }};
  }
};

// The gap edit whose save fails, the first step of several cases.
#define EDITA_LUZ_SEM_ARQUIVO(valor)                     \
  afasta_arquivo();                                      \
  edita_luz(valor);                                      \
  QApplication::processEvents();                         \
  ASSERT_NO_FATAL_FAILURE(espera_falha_dita(0, falha_projeto()))

}  // namespace

// Dados de Projeto, changed nothing, Cancelar after a failed save (the file within reach again, as
// when a reader let go): the edit the file lacks stays on screen and in memory, the title keeps its
// mark; the next save writes it.
TEST_F(EscritasComFalha, CancelarDoEditorDepoisDeGravacaoQueFalhou) {
  EDITA_LUZ_SEM_ARQUIVO("15");
  repoe_arquivo();
  janelas = {{"entrada_de_dados", [](QDialog& d) {
                filho<QPushButton>(d, "botao_cancelar")->click();
                return d.result();
              }}};
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(usuario->janelas.back(), "entrada_de_dados");
  EXPECT_EQ(usuario->mensagens.size(), 1u);
  const Projeto& prj = janela->projeto();
  EXPECT_EQ(prj.dados_passe[prj.passe_atual][1], "15");
  EXPECT_EQ(luz_na_grade(), "15,00");
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
  EXPECT_TRUE(prj.gravacao_falhou);
  espera_proxima_gravacao_com_a_tela();
}

// An edit made inside the editor whose OK failed, then the editor opened again and cancelled: both
// that edit and the grid's edit before it stay; Cancelar undoes only what its own window changed.
TEST_F(EscritasComFalha, CancelarDoEditorDepoisDeOkQueFalhou) {
  EDITA_LUZ_SEM_ARQUIVO("15");
  int aberturas = 0;
  janelas = {{"entrada_de_dados", [&](QDialog& d) {
                Projeto& prj = janela->projeto();
                if (++aberturas == 1) {
                  prj.nome_laminador = "Editado no editor";
                  filho<QPushButton>(d, "botao_ok")->click();
                } else {
                  // A change of this opening, undone by its Cancelar.
                  prj.descricao_projeto = "Desfeita";
                  filho<QPushButton>(d, "botao_cancelar")->click();
                }
                return d.result();
              }}};
  const Valor descricao = janela->projeto().descricao_projeto;
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(espera_falha_dita(1, falha_projeto()));
  repoe_arquivo();
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(aberturas, 2);
  const Projeto& prj = janela->projeto();
  EXPECT_EQ(prj.nome_laminador, "Editado no editor");
  EXPECT_EQ(prj.dados_passe[prj.passe_atual][1], "15");
  EXPECT_EQ(prj.descricao_projeto, descricao);
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
  espera_proxima_gravacao_com_a_tela();
}

// With the file writable, Cancelar still gives back what the file holds.
TEST_F(EscritasComFalha, CancelarDoEditorComOArquivoEmDiaVoltaAoArquivo) {
  janelas = {{"entrada_de_dados", [&](QDialog& d) {
                janela->projeto().nome_laminador = "Desfeito";
                filho<QPushButton>(d, "botao_cancelar")->click();
                return d.result();
              }}};
  const std::string nome = janela->projeto().nome_laminador;
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_EQ(janela->projeto().nome_laminador, nome);
  EXPECT_TRUE(usuario->mensagens.empty());
  EXPECT_FALSE(janela->windowTitle().startsWith('*'));
}

// The stand rolling switch whose save fails: the pass goes back where it was in memory and the box
// says so; strip, caption and memory show the mill the file holds, so the title has no mark. With
// the file back, the switch is made.
TEST_F(EscritasComFalha, AlternanciaDaGaiolaQueNaoGravaVoltaEDizQueVoltou) {
  const Tela antes = tela();
  auto no_arquivo = aberto(caminho);
  const Projeto& prj = janela->projeto();
  const std::string gaiola = prj.trens_laminador[1].gaiolas.nome_da_gaiola[1];
  afasta_arquivo();
  filho<QAction>(*janela, "mnu_dummy_menu")->trigger();
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(espera_falha_dita(
      0, "A gaiola " + gaiola + " não foi alterada: o projeto não pôde ser gravado: " + motivo() +
             " O laminador continua como estava; altere-a de novo quando o arquivo puder ser gravado.",
      Falta::Nada));
  EXPECT_EQ(tela(), antes);
  espera_projetos_iguais(prj, *no_arquivo);
  repoe_arquivo();

  filho<QAction>(*janela, "mnu_dummy_menu")->trigger();
  QApplication::processEvents();
  EXPECT_NE(tela(), antes);
  EXPECT_EQ(usuario->mensagens.size(), 1u);
}

// The notes window: Atualizar and Nova whose write fails keep the typed text in their boxes and say
// why as every failed save; pressed again with the file back, they write it.
TEST_F(EscritasComFalha, NotasAtualizarENovaGuardamOTextoDigitado) {
  adiciona_nota(*janela->projeto().conexao_projeto, "2026-01-05", "0", "TOV", "primeira");
  const std::string falha_nota = "A nota não foi gravada: " + motivo() +
                                 " O texto continua na janela; grave-o de novo quando o arquivo puder ser gravado.";
  janelas = {
      {"frm_notas",
       [&](QDialog& d) {
         auto& notas = static_cast<frm_notas&>(d);
         afasta_arquivo();
         notas.txt_texto->setPlainText(QStringLiteral("revista à mão"));
         notas.botao_atualizar->click();
         espera_falha_dita(0, falha_nota, Falta::Janela);
         EXPECT_EQ(notas.txt_texto->toPlainText(), "revista à mão");
         notas.botao_nova->click();
         repoe_arquivo();
         // The list read again after the new note: the first note, below it, still shows the text.
         notas.lista_datas->setCurrentRow(1);
         EXPECT_EQ(notas.txt_texto->toPlainText(), "revista à mão");
         EXPECT_TRUE(janela->windowTitle().startsWith('*'));
         notas.botao_atualizar->click();
         // Written: nothing is kept, the title's mark and the failure said go.
         EXPECT_FALSE(janela->windowTitle().startsWith('*'));
         EXPECT_TRUE(janela->statusBar()->currentMessage().isEmpty());
         notas.botao_fechar->click();
         return d.result();
       }},
      {"frm_add_notas",
       [&](QDialog& d) {
         auto& nova = static_cast<frm_add_notas&>(d);
         nova.txt_autor->setText(QStringLiteral("Ana"));
         nova.txt_revisao->setText(QStringLiteral("B"));
         nova.txt_texto->setPlainText(QStringLiteral("nova nota"));
         QApplication::processEvents();  // a new action: a box of its own
         nova.botao_ok->click();
         EXPECT_EQ(usuario->mensagens.size(), 2u);
         EXPECT_EQ(usuario->mensagens.back().texto.toStdString(), falha_nota);
         EXPECT_EQ(nova.result(), 0);
         EXPECT_EQ(nova.txt_texto->toPlainText(), "nova nota");
         EXPECT_EQ(nova.txt_autor->text(), "Ana");
         repoe_arquivo();
         nova.botao_ok->click();
         afasta_arquivo();
         return nova.result();
       }},
  };
  janela->abre_notas();
  ASSERT_EQ(usuario->janelas, (std::vector<QString>{"frm_notas", "frm_add_notas"}));
  const std::vector<Nota> notas = le_notas(caminho);
  ASSERT_EQ(notas.size(), 2u);
  EXPECT_EQ(notas[0].textorev, "nova nota");
  EXPECT_EQ(notas[1].textorev, "revista à mão");
}

// The title block's OK whose store fails: said, the dialog stays open with what was typed; OK again
// with the file back stores it.
TEST_F(EscritasComFalha, DadosDoDesenhoOkGuardaODigitado) {
  bool aceito = false;
  janelas = {{"dados_desenho", [&](QDialog& d) {
                auto& dados = static_cast<dados_desenho&>(d);
                afasta_arquivo();
                dados.txt_empresa->selectAll();  // typed, as the user does
                dados.txt_empresa->insert(QStringLiteral("Aços do Vale"));
                dados.ok_btn_Click();
                espera_falha_dita(0,
                                  "Os dados do desenho não foram gravados: " + motivo() +
                                      " Eles continuam na janela: OK os grava quando o arquivo puder ser "
                                      "gravado; Cancelar os descarta.",
                                  Falta::Nada);
                EXPECT_EQ(dados.result(), 0);
                EXPECT_FALSE(dados.gravados());
                EXPECT_EQ(dados.txt_empresa->text(), "Aços do Vale");
                repoe_arquivo();
                dados.ok_btn_Click();
                aceito = dados.result() == QDialog::Accepted;
                return d.result();
              }}};
  ModoDesenho* desenho = janela->modo<ModoDesenho>();
  ASSERT_NE(desenho, nullptr);
  desenho->janela().abre_dados();
  EXPECT_TRUE(aceito);
  EXPECT_EQ(carrega_dados_desenho(janela->projeto()).empresa, "Aços do Vale");
}

// The title block whose OK failed keeps what was typed: Cancelar and the close box ask first, as
// Notas does; kept open, it still holds the values; dropped, it closes and stores nothing.
TEST_F(EscritasComFalha, DadosDoDesenhoCancelarDepoisDeOkQueFalhouPergunta) {
  std::deque<const char*> respostas;
  int fechadas = 0;
  janelas = {responde_texto_nao_gravado(respostas),
             {"dados_desenho", [&](QDialog& d) {
                auto& dados = static_cast<dados_desenho&>(d);
                QObject::connect(&dados, &QDialog::finished, [&] { ++fechadas; });
                dados.show();
                afasta_arquivo();
                dados.txt_empresa->selectAll();  // typed, as the user does
                dados.txt_empresa->insert(QStringLiteral("Aços do Vale"));
                dados.ok_btn_Click();
                EXPECT_EQ(usuario->mensagens.size(), 1u);
                respostas = {"manter_aberta"};
                dados.reject();  // Cancelar
                EXPECT_EQ(fechadas, 0);
                EXPECT_EQ(dados.txt_empresa->text(), "Aços do Vale");
                respostas = {"manter_aberta"};
                dados.close();  // the close box
                EXPECT_EQ(fechadas, 0);
                EXPECT_TRUE(dados.isVisible());
                respostas = {"descartar"};
                dados.reject();
                EXPECT_EQ(fechadas, 1);
                EXPECT_TRUE(respostas.empty());
                return d.result();
              }}};
  const std::string empresa = carrega_dados_desenho(janela->projeto()).empresa;
  janela->modo<ModoDesenho>()->janela().abre_dados();
  repoe_arquivo();
  EXPECT_EQ(std::count(usuario->janelas.begin(), usuario->janelas.end(), QStringLiteral("texto_nao_gravado")), 3);
  EXPECT_EQ(carrega_dados_desenho(janela->projeto()).empresa, empresa);
}

// Cancelar with nothing kept closes at once.
TEST_F(EscritasComFalha, DadosDoDesenhoCancelarSemFalhaNaoPergunta) {
  janelas = {{"dados_desenho", [&](QDialog& d) {
                d.reject();
                return d.result();
              }}};
  janela->modo<ModoDesenho>()->janela().abre_dados();
  EXPECT_EQ(usuario->janelas.size(), 1u);
}

// The steel lists: a move and a new steel whose write fails are said as every failed save; the lists
// show what the file holds and the new steel's boxes keep what was typed.
TEST_F(EscritasComFalha, ListaDeAcosDizAFalha) {
  const std::string falha_lista = "A lista de aços não foi alterada: " + motivo();
  janelas = {
      {"frm_aco",
       [&](QDialog& d) {
         auto& acos = static_cast<frm_aco&>(d);
         acos.carrega_lista_1();
         acos.carrega_lista_2();
         const int meus = acos.lista_meus_acos->count();
         afasta_arquivo();
         acos.lista_meus_acos->item(0)->setCheckState(Qt::Checked);
         acos.botao_para_disponiveis_Click();
         espera_falha_dita(0, falha_lista, Falta::Nada);
         EXPECT_EQ(acos.lista_meus_acos->count(), meus);
         acos.botao_novo_aco_Click();
         return static_cast<int>(QDialog::Rejected);
       }},
      {"frm_addaco",
       [&](QDialog& d) {
         auto& novo = static_cast<frm_addaco&>(d);
         novo.caixa_descricao->setText(QStringLiteral("Aço novo"));
         novo.caixa_fator->setText(QStringLiteral("1,1"));
         QApplication::processEvents();  // a new action: a box of its own
         novo.botao_ok_Click();
         EXPECT_EQ(usuario->mensagens.size(), 2u);
         EXPECT_EQ(usuario->mensagens.back().texto.toStdString(), falha_lista);
         EXPECT_EQ(novo.caixa_descricao->text(), "Aço novo");
         repoe_arquivo();
         novo.botao_ok_Click();
         return static_cast<int>(QDialog::Rejected);
       }},
  };
  janela->abre_lista_acos();
  ASSERT_EQ(usuario->janelas, (std::vector<QString>{"frm_aco", "frm_addaco"}));
  const std::vector<AcoLista> meus = carrega_lista_acos(janela->projeto(), 1);
  ASSERT_FALSE(meus.empty());
  EXPECT_EQ(meus.back().nome, "Aço novo");
  EXPECT_TRUE(carrega_lista_acos(janela->projeto(), 2).empty());
}

// Modo Velocidade, a new finishing speed, Confirmar: the save of what was confirmed fails and is said;
// the new roll speeds stay in memory and on screen, and the next save writes them.
TEST_F(EscritasComFalha, ConfirmarDaVelocidade) {
  afasta_arquivo();
  janelas = {{"frm_modo_velocidade", [](QDialog& d) {
                auto& w = static_cast<frm_modo_velocidade&>(d);
                w.txt_prod_gap->selectAll();  // typed, as the user does
                w.txt_prod_gap->insert("7");
                w.txt_prod_gap_Enter();
                w.botao_confirmar->click();
                return w.result();
              }}};
  const std::string rotacao = janela->projeto().dados_equip[2][col_equip::rotacao_passe];
  filho<QAction>(*janela, "mnu_modovelocidade")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(usuario->janelas, std::vector<QString>{"frm_modo_velocidade"});
  ASSERT_NO_FATAL_FAILURE(espera_falha_dita(0, falha_projeto()));
  EXPECT_NE(janela->projeto().dados_equip[2][col_equip::rotacao_passe], rotacao);
  espera_proxima_gravacao_com_a_tela();
}

// The finishing-block window on a mill with a block: a new motor speed, Confirmar, Fechar: the
// stands' saves fail and are said in one box; the next save writes the new roll speeds.
TEST_F(EscritasComFalha, ConfirmarDosBlocos) {
  caminho = projetos.arquivo("blocos.tov");
  grava_laminador_em_arquivo(monta_exemplo_com_bloco, caminho);
  abre_pelo_menu(caminho);
  QApplication::processEvents();
  ASSERT_EQ(janela->projeto().quantidade_blocos, 1);
  afasta_arquivo();
  janelas = {{"frm_blocos", [](QDialog& d) {
                auto& w = static_cast<frm_blocos&>(d);
                w.txt_rpm->setText("1200");
                w.botao_confirmar->click();
                w.botao_fechar->click();
                return w.result();
              }}};
  const std::string rotacao = janela->projeto().dados_equip[10][col_equip::rotacao_passe];
  filho<QAction>(*janela, "mnu_modo_blocos")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(usuario->janelas, std::vector<QString>{"frm_blocos"});
  ASSERT_NO_FATAL_FAILURE(espera_falha_dita(0, falha_projeto()));
  EXPECT_NE(janela->projeto().dados_equip[10][col_equip::rotacao_passe], rotacao);
  espera_proxima_gravacao_com_a_tela();
}

// Every command of the menus and toolbar run with the file out of reach, each window it opens
// cancelled: a command either leaves the project as its file holds it, or says its failed save as
// every failed save is said.
TEST_F(EscritasComFalha, CadaComandoDizAFalhaOuDeixaOProjetoComoOArquivo) {
  auto no_arquivo = aberto(caminho);
  afasta_arquivo();
  const std::string falha = falha_projeto();
  for (const LinhaComando& l : tabela_comandos()) {
    if (!l.comando || !janela->comando_habilitado(*l.comando)) continue;
    // Printing asks for a printer or a file; the prints themselves write nothing into the project.
    if (*l.comando == Comando::ImprimeMotor) continue;
    SCOPED_TRACE(l.nome);
    const std::size_t caixas = usuario->mensagens.size();
    static_cast<JanelaModos&>(*janela).executa_comando(*l.comando);
    QApplication::processEvents();
    if (janela->projeto().gravacao_falhou) {
      ASSERT_GT(usuario->mensagens.size(), caixas);
      EXPECT_EQ(usuario->mensagens.back().texto.toStdString(), falha);
    } else {
      no_arquivo->passe_atual = janela->projeto().passe_atual;  // moving through passes writes nothing
      espera_projetos_iguais(janela->projeto(), *no_arquivo);
    }
    for (const auto& m : usuario->mensagens) EXPECT_EQ(m.texto.indexOf(QStringLiteral("attempt")), -1);
    janela->mnu_modo_tecnico_Click();
  }
}

// Notas, a note's text typed and Atualizar with the file out of reach: the window promised to keep
// the text, so Fechar (and Escape) asks first; kept open, it still holds the text and the title its
// mark, and the program's Sair and the end of the session ask too. Dropped, the window closes and
// the title loses its mark (the project in memory is what its file holds).
TEST_F(EscritasComFalha, NotasFecharDepoisDeAtualizarQueFalhouPergunta) {
  adiciona_nota(*janela->projeto().conexao_projeto, "2026-01-05", "0", "TOV", "primeira");
  int saidas = 0;
  janela->encerra_programa = [&] { ++saidas; };
  std::deque<const char*> respostas;  // the button clicked in each question of the notes window
  int fechadas = 0;
  janelas = {
      responde_texto_nao_gravado(respostas),
      {"frm_notas",
       [&](QDialog& d) {
         auto& notas = static_cast<frm_notas&>(d);
         QObject::connect(&notas, &QDialog::finished, [&] { ++fechadas; });
         afasta_arquivo();
         notas.txt_texto->setPlainText(QStringLiteral("texto prometido"));
         notas.botao_atualizar->click();
         EXPECT_EQ(usuario->mensagens.size(), 1u);
         EXPECT_TRUE(janela->windowTitle().startsWith('*'));

         respostas = {"manter_aberta"};
         notas.botao_fechar->click();
         EXPECT_EQ(fechadas, 0);
         EXPECT_EQ(notas.txt_texto->toPlainText(), "texto prometido");
         respostas = {"manter_aberta"};
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&notas, &esc);
         EXPECT_EQ(fechadas, 0);
         EXPECT_TRUE(respostas.empty());

         // Sair, and the end of the session, while the window keeps the text: asked, answered No.
         const std::size_t perguntas = usuario->perguntas.size();
         const std::size_t exclusoes = usuario->perguntas_exclusao.size();
         usuario->respostas = {false, false};
         janela->mnu_sair_Click();
         EXPECT_FALSE(janela->fim_da_sessao(true));
         EXPECT_EQ(saidas, 0);
         EXPECT_EQ(usuario->perguntas.size(), perguntas + 2);
         // Yes drops the text: Enter and Esc answer No.
         EXPECT_EQ(usuario->perguntas_exclusao.size(), exclusoes + 2);
         for (std::size_t i = perguntas; i < usuario->perguntas.size(); ++i)
           EXPECT_TRUE(usuario->perguntas[i].contains(QStringLiteral("janela Notas não está gravado"))) << i;
         EXPECT_TRUE(janela->windowTitle().startsWith('*'));

         respostas = {"descartar"};
         notas.botao_fechar->click();
         EXPECT_EQ(fechadas, 1);
         EXPECT_EQ(notas.result(), QDialog::Accepted);
         return d.result();
       }},
  };
  janela->abre_notas();
  EXPECT_FALSE(janela->windowTitle().startsWith('*')) << janela->windowTitle().toStdString();
  EXPECT_FALSE(janela->projeto().gravacao_falhou);
  // Dropped: Sair asks nothing of it.
  repoe_arquivo();
  const std::size_t perguntas = usuario->perguntas.size();
  janela->mnu_sair_Click();
  EXPECT_EQ(saidas, 1);
  EXPECT_EQ(usuario->perguntas.size(), perguntas);
  const std::vector<Nota> notas = le_notas(caminho);
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(notas[0].textorev, "primeira");
}

// The new note's window whose OK failed keeps the note typed: Fechar asks too.
TEST_F(EscritasComFalha, NovaNotaFecharDepoisDeOkQueFalhouPergunta) {
  std::deque<const char*> respostas;
  int fechadas = 0;
  janelas = {
      responde_texto_nao_gravado(respostas),
      {"frm_notas",
       [&](QDialog& d) {
         auto& notas = static_cast<frm_notas&>(d);
         afasta_arquivo();
         notas.botao_nova->click();
         EXPECT_FALSE(notas.guarda_texto_nao_gravado());
         notas.botao_fechar->click();  // nothing kept: closes unasked
         return d.result();
       }},
      {"frm_add_notas",
       [&](QDialog& d) {
         auto& nova = static_cast<frm_add_notas&>(d);
         QObject::connect(&nova, &QDialog::finished, [&] { ++fechadas; });
         nova.txt_autor->setText(QStringLiteral("Ana"));
         nova.txt_revisao->setText(QStringLiteral("B"));
         nova.txt_texto->setPlainText(QStringLiteral("nova nota"));
         nova.botao_ok->click();
         EXPECT_TRUE(janela->windowTitle().startsWith('*'));
         respostas = {"manter_aberta"};
         nova.botao_fechar->click();
         EXPECT_EQ(fechadas, 0);
         EXPECT_EQ(nova.txt_texto->toPlainText(), "nova nota");
         respostas = {"descartar"};
         nova.botao_fechar->click();
         EXPECT_EQ(fechadas, 1);
         EXPECT_TRUE(respostas.empty());
         return nova.result();
       }},
  };
  janela->abre_notas();
  EXPECT_EQ(usuario->janelas, (std::vector<QString>{"frm_notas", "frm_add_notas", "texto_nao_gravado",
                                                    "texto_nao_gravado"}));
  EXPECT_FALSE(janela->windowTitle().startsWith('*'));
}

// The title's mark says exactly that memory holds what the file lacks: a steel-list write that fails
// leaves the lists as the file holds them (no mark), and one that succeeds after a failed save of
// the project leaves the project's edit still unsaved (the mark stays until the project is saved).
TEST_F(EscritasComFalha, MarcaDoTituloDepoisDeEscritasNaListaDeAcos) {
  struct Caso {
    const char* nome;
    bool edita_luz_antes;  // a gap edit whose save failed before the list is opened
  };
  for (const Caso& c : {Caso{"só a lista", false}, Caso{"depois de uma gravação do projeto que falhou", true}}) {
    SCOPED_TRACE(c.nome);
    usuario->mensagens.clear();
    if (c.edita_luz_antes) {
      afasta_arquivo();
      edita_luz("16");
      QApplication::processEvents();
      ASSERT_TRUE(janela->windowTitle().startsWith('*'));
      repoe_arquivo();
    }
    janelas = {{"frm_aco", [&](QDialog& d) {
                  auto& acos = static_cast<frm_aco&>(d);
                  acos.carrega_lista_1();
                  acos.carrega_lista_2();
                  afasta_arquivo();
                  acos.lista_meus_acos->item(0)->setCheckState(Qt::Checked);
                  acos.botao_para_disponiveis_Click();
                  EXPECT_EQ(usuario->mensagens.size(), c.edita_luz_antes ? 2u : 1u);
                  EXPECT_EQ(janela->windowTitle().startsWith('*'), c.edita_luz_antes);
                  const QString falha = janela->statusBar()->currentMessage();
                  repoe_arquivo();
                  QApplication::processEvents();  // a new action
                  acos.lista_meus_acos->item(0)->setCheckState(Qt::Checked);
                  acos.botao_para_disponiveis_Click();
                  EXPECT_EQ(usuario->mensagens.size(), c.edita_luz_antes ? 2u : 1u);
                  EXPECT_EQ(janela->windowTitle().startsWith('*'), c.edita_luz_antes);
                  // The list's failure is mended: the status line no longer says it, unless the
                  // project's own edit is still not in the file.
                  EXPECT_EQ(janela->statusBar()->currentMessage() == falha, c.edita_luz_antes);
                  return static_cast<int>(QDialog::Rejected);
                }}};
    janela->abre_lista_acos();
    EXPECT_EQ(janela->windowTitle().startsWith('*'), c.edita_luz_antes);
    EXPECT_EQ(janela->projeto().gravacao_falhou, c.edita_luz_antes);
    ASSERT_TRUE(janela->grava());
    janela->atualiza_vista_atual();
    EXPECT_FALSE(janela->windowTitle().startsWith('*'));
  }
}

// A failed save said in the status line stays there while a menu item is hovered (a status tip),
// as the title's mark does.
TEST_F(EscritasComFalha, FalhaNaLinhaDeEstadoFicaComOMenuSobOMouse) {
  EDITA_LUZ_SEM_ARQUIVO("15");
  const QString falha = janela->statusBar()->currentMessage();
  auto* menu = filho<QMenu>(*janela, "mnu_arquivo");
  // Opened from the menu bar, as the user opens it: its items' status tips go to the main window.
  janela->menuBar()->setActiveAction(menu->menuAction());
  QApplication::processEvents();
  ASSERT_TRUE(menu->isVisible());
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isEnabled()) continue;
    menu->setActiveAction(a);
    QApplication::processEvents();
    EXPECT_EQ(janela->statusBar()->currentMessage(), falha) << a->objectName().toStdString();
  }
  menu->hide();
  QApplication::processEvents();
  EXPECT_EQ(janela->statusBar()->currentMessage(), falha);
  EXPECT_TRUE(janela->windowTitle().startsWith('*'));
}
