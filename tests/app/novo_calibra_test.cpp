#include "app/novo_calibra.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QCheckBox>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "janela_principal_teste.h"
#include "app/boasvindas.h"
#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "app/irpara.h"
#include "platform/qt/ajuda.h"
#include "model/arquivos_projeto.h"
#include "app/preferencias.h"
#include "app/sobre.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/ini.h"
#include "platform/vbnum.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/outro_programa.h"
#include "calc/edicao_grade.h"

namespace {

class JanelaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    usuario = std::make_shared<InteracaoTeste>();
    janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [this] { encerrado = true; };
  }
  void TearDown() override {
    // Closing without the question: the program's state is not under test here.
    usuario->respostas.assign(5, true);
    janela->hide();
    janela.reset();
  }

  // The example project saved into a file of its own.
  std::string arquivo_exemplo(const char* nome = "exemplo.tov") {
    const std::string caminho = projetos.arquivo(nome);
    grava_exemplo(caminho);
    return caminho;
  }

  void abre(const std::string& caminho) {
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    janela->mnu_abrir_Click();
  }

  std::string ini(const char* secao, const char* chave) { return platform::ini_read(secao, chave, "", pasta.ini()); }

  PastaPrograma pasta;
  PastaTemporaria projetos;
  std::shared_ptr<InteracaoTeste> usuario;
  std::unique_ptr<novo_calibra> janela;
  bool encerrado = false;
};

const char* const kMenusDoProjeto[] = {"mnu_imprimir",    "mnu_exibir",       "mnu_laminador",
                                       "mnu_ferramentas", "mnu_propriedades", "barra10"};

bool menus_do_projeto_visiveis(const novo_calibra& j) {
  for (const char* m : kMenusDoProjeto)
    if (!filho<QAction>(j, m)->isVisible()) return false;
  return true;
}

bool menus_do_projeto_ocultos(const novo_calibra& j) {
  for (const char* m : kMenusDoProjeto)
    if (filho<QAction>(j, m)->isVisible()) return false;
  return true;
}

}  // namespace

TEST_F(JanelaPrincipal, InicioSemConfiguracaoMostraBoasVindasEAoFecharGravaOLayoutPadrao) {
  janela->Form_Load();
  ASSERT_EQ(usuario->janelas, std::vector<QString>{"boasvindas"});
  EXPECT_EQ(janela->estado().projeto_aberto, 0);
  EXPECT_TRUE(menus_do_projeto_ocultos(*janela));
  EXPECT_EQ(janela->windowTitle(), "Sistema TOV");
  // Captions from the string table.
  EXPECT_EQ(filho<QAction>(*janela, "mnu_arquivo")->text(), "&Arquivo");
  EXPECT_EQ(filho<QAction>(*janela, "mnu_duplicar")->text(), "Duplicar...");
  EXPECT_EQ(filho<QAction>(*janela, "mnu_modo_blocos")->text(), "Modo Blocos");
  EXPECT_EQ(janela->botao_toolbar(1)->toolTip(), "Novo Projeto");
  EXPECT_EQ(janela->botao_toolbar(28)->toolTip(), "Modo Blocos");
  EXPECT_EQ(janela->botao_toolbar(10), nullptr);
  EXPECT_EQ(filho<QTabBar>(*janela, "abas_canal_motor")->count(), 2);
  EXPECT_EQ(filho<QTabBar>(*janela, "abas_canal_motor")->tabText(1), "Motor");
  EXPECT_FALSE(std::filesystem::exists(pasta.ini()));

  EXPECT_TRUE(janela->close());
  ASSERT_EQ(usuario->perguntas, std::vector<QString>{"Sair do TOV?"});
  EXPECT_EQ(usuario->titulos_perguntas[0], "TOV");
  EXPECT_EQ(ini("ModoTecnico", "Coluna0"), "400");
  EXPECT_EQ(ini("ModoTecnico", "Coluna1"), "1905");
  EXPECT_EQ(ini("ModoTecnico", "Coluna2"), "1940");
  EXPECT_EQ(ini("ModoTecnico", "Coluna3"), "525");
  EXPECT_EQ(ini("ModoTecnico", "xs3"), "5000");
  EXPECT_EQ(ini("ModoTecnico", "xsplit4"), "5000");
  EXPECT_FALSE(ini("ModoSimulador", "xsplit1").empty());
  EXPECT_FALSE(ini("ModoSimulador", "xsplit2").empty());
  EXPECT_GT(std::stoi(ini("Geral", "largura")), 0);
  EXPECT_GT(std::stoi(ini("Geral", "altura")), 0);
  EXPECT_EQ(ini("UltimoProjetoAberto", "arquivo"), "");
}

// A settings folder the program cannot write (here a file stands where a folder of its path is
// expected, which stops the superuser too) is said at start, naming the folder and why.
TEST_F(JanelaPrincipal, PastaDeConfiguracoesQueNaoPodeSerGravadaEDitaAoIniciar) {
  const std::string arquivo = projetos.arquivo("arquivo");
  escreve_arquivo(arquivo, "não é uma pasta");
  ::setenv("TOV_HOME", (arquivo + "/tov").c_str(), 1);
  janela->Form_Load();
  ::setenv("TOV_HOME", pasta.caminho().c_str(), 1);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto.toStdString(),
            "O programa não pode gravar na sua pasta de configurações \"" + arquivo + "/tov\": \"" + arquivo +
                "\" é um arquivo, não uma pasta. As preferências e o último projeto aberto não serão guardados, e os "
                "projetos de exemplo que faltam nela não podem ser copiados.");
  EXPECT_EQ(usuario->mensagens[0].icone, InteracaoUsuario::Icone::Aviso);
}

TEST_F(JanelaPrincipal, ConfiguracaoIlegivelNaoImpedeOInicio) {
  escreve_arquivo(pasta.ini(), "[BoasVindas]\nabrir=nao\n[Preferencias]\naoiniciar=\x01\x02\namostra=99\n"
                               "[ModoTecnico]\nxs3=-7\n[[[\n");
  janela->Form_Load();
  EXPECT_TRUE(usuario->janelas.empty());
  EXPECT_TRUE(usuario->mensagens.empty());
  EXPECT_EQ(janela->estado().esquema_cores, 6);
}

TEST_F(JanelaPrincipal, UltimoProjetoSemCaminhoAvisaEContinua) {
  escreve_arquivo(pasta.ini(), "[BoasVindas]\nabrir=nao\n[Preferencias]\naoiniciar=1\n");
  janela->Form_Load();
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "Não é possível abrir o último projeto aberto");
  EXPECT_EQ(usuario->mensagens[0].titulo, "Erro");
  EXPECT_EQ(janela->estado().projeto_aberto, 0);
  EXPECT_EQ(filho<QAction>(*janela, "mnu_arquivo")->text(), "&Arquivo");
}

TEST_F(JanelaPrincipal, UltimoProjetoGravadoAbreSemDialogo) {
  const std::string caminho = arquivo_exemplo();
  escreve_arquivo(pasta.ini(), "[BoasVindas]\nabrir=nao\n[Preferencias]\naoiniciar=1\n[UltimoProjetoAberto]\narquivo=" +
                                   caminho + "\n");
  janela->Form_Load();
  EXPECT_TRUE(usuario->titulos_arquivo.empty());
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
}

TEST_F(JanelaPrincipal, AbrirCarregaCalculaEMostraOsMenusDoProjeto) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  ASSERT_EQ(usuario->titulos_arquivo, std::vector<QString>{"Abrir um projeto existente"});
  EXPECT_TRUE(usuario->mensagens.empty());
  const Projeto& prj = janela->projeto();
  EXPECT_EQ(prj.caminho_projeto, caminho);
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_EQ(prj.passes_analisados, kPassesRoladosExemplo + 1);
  for (int p = 2; p <= kPassesRoladosExemplo + 1; ++p) EXPECT_TRUE(prj.situacao_calculo_passe[p]) << p;
  EXPECT_GT(prj.resultados_passe[kPassesRoladosExemplo + 1][24], 1.0);  // elongation of the last pass
  EXPECT_TRUE(menus_do_projeto_visiveis(*janela));
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  EXPECT_FALSE(filho<QSplitter>(*janela, "divisor_tecnico")->isHidden());
  EXPECT_EQ(janela->windowTitle(), "Sistema TOV - Modo Técnico - exemplo.tov");
  EXPECT_EQ(filho<QLabel>(*janela, "rotulo_passe")->text(), "Passe 1 de 10");
  // Open wrote the layout first; the path of the project open before (none) was not recorded.
  EXPECT_EQ(ini("ModoTecnico", "xs3"), "5000");
  EXPECT_EQ(ini("UltimoProjetoAberto", "arquivo"), "");
}

// The speed-mode flag of the program state is the one the window's calculation reads: with it on,
// the roll speeds typed for the passes are scaled by the speed factor (g35), with it off they stay.
TEST_F(JanelaPrincipal, AbrirCalculaComOModoVelocidadeDoEstadoDoPrograma) {
  auto exemplo = std::make_unique<Projeto>();
  monta_projeto_exemplo(*exemplo);
  for (bool ligado : {false, true}) {
    const std::string caminho = projetos.arquivo(ligado ? "ligado.tov" : "desligado.tov");
    {
      auto prj = std::make_unique<Projeto>();
      grava_exemplo_em_arquivo(*prj, caminho);
      prj->dados_gerais[35] = "1,25";
      grava_projeto(*prj);
      prj->conexao_projeto->close();
    }
    janela->estado().modo_velocidade_ativo = ligado;
    abre(caminho);
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
    const Projeto& prj = janela->projeto();
    for (int p = 2; p <= kPassesRoladosExemplo + 1; ++p) {
      const double digitada = platform::parse_number_pt(exemplo->dados_equip[p][11]).value_or(-1);
      ASSERT_GT(digitada, 0);
      EXPECT_NEAR(prj.resultados_passe[p][29], ligado ? 1.25 * digitada : digitada, 1e-9)
          << "modo " << ligado << " passe " << p;
    }
  }
}

TEST_F(JanelaPrincipal, AbrirArquivoQueNaoEProjetoMantemOProjetoAberto) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  const QString titulo = janela->windowTitle();
  const std::string texto = projetos.arquivo("leia-me.tov");
  escreve_arquivo(texto, "isto não é um projeto\n");

  abre(texto);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "Formato de arquivo inválido");
  EXPECT_EQ(usuario->mensagens[0].titulo, "Erro");
  Projeto& prj = janela->projeto();
  EXPECT_EQ(prj.caminho_projeto, caminho);
  ASSERT_TRUE(prj.conexao_projeto && prj.conexao_projeto->is_open());
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_EQ(prj.passes_analisados, kPassesRoladosExemplo + 1);
  EXPECT_EQ(janela->windowTitle(), titulo);
  EXPECT_TRUE(menus_do_projeto_visiveis(*janela));
  EXPECT_EQ(conteudo_arquivo(texto), "isto não é um projeto\n");
  // Still saveable.
  prj.dados_gerais[2] = "SAE 1020";
  EXPECT_NO_THROW(grava_projeto(prj));

  usuario->arquivos.push_back("");  // cancel
  janela->mnu_abrir_Click();
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
}

TEST_F(JanelaPrincipal, ProjetoQueNaoCarregaNaoFechaOProjetoAberto) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  const std::string quebrado = arquivo_exemplo("quebrado.tov");
  {
    platform::DbConnection db;
    db.open(quebrado);
    db.execute("update trens set numero_de_gaiolas = 99");  // more stands than a train holds
  }
  abre(quebrado);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_TRUE(usuario->mensagens[0].texto.startsWith("Formato de arquivo inválido"));
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_EQ(janela->estado().projeto_aberto, 1);
  EXPECT_NO_THROW(grava_projeto(janela->projeto()));
}

TEST_F(JanelaPrincipal, ArquivoSemDadosVaiParaOEditor) {
  const std::string vazio = projetos.arquivo("vazio.tov");
  {
    auto prj = std::make_unique<Projeto>();
    cria_arquivo_projeto_novo(*prj, vazio);
  }
  int editor = 0;
  janela->conecta_comando(novo_calibra::Comando::DadosProjeto, [&] { ++editor; });
  abre(vazio);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "Arquivo não possui dados");
  EXPECT_EQ(editor, 1);
  EXPECT_EQ(janela->projeto().caminho_projeto, vazio);
  EXPECT_EQ(janela->estado().projeto_aberto, 0);
  EXPECT_TRUE(menus_do_projeto_ocultos(*janela));
}

TEST_F(JanelaPrincipal, NovoCriaOArquivoComExtensaoEEscondeOsMenus) {
  abre(arquivo_exemplo());
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("laminador")));
  janela->mnu_novo_Click();
  const std::string criado = projetos.arquivo("laminador.TOV");
  ASSERT_TRUE(std::filesystem::exists(criado));
  EXPECT_EQ(usuario->titulos_arquivo.back(), "Criar novo projeto");
  EXPECT_EQ(janela->projeto().caminho_projeto, criado);
  EXPECT_EQ(janela->estado().projeto_aberto, 0);
  EXPECT_TRUE(menus_do_projeto_ocultos(*janela));
  EXPECT_TRUE(filho<QSplitter>(*janela, "divisor_tecnico")->isHidden());
  janela->projeto().conexao_projeto->close();
  EXPECT_EQ(tabelas_do_arquivo(criado).size(), 15u);
  platform::DbConnection db;
  db.open(criado);
  EXPECT_EQ(db.open_rowset("acolaminados").record_count(), 16);
  EXPECT_EQ(db.open_rowset("geral").record_count(), 0);
}

TEST_F(JanelaPrincipal, DuplicarDaUmArquivoIgualEMantemOProjeto) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("copia")));
  janela->mnu_duplicar_Click();
  EXPECT_EQ(usuario->titulos_arquivo.back(), "Duplicar");
  EXPECT_EQ(conteudo_do_banco(projetos.arquivo("copia.TOV")), conteudo_do_banco(caminho));
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_TRUE(janela->projeto().conexao_projeto->is_open());
}

// The step of another TOV that opens the project at `caminho` and holds it (never closed: the
// process ends as a program that crashes).
static std::function<bool()> abre_no_outro_programa(const std::string& caminho) {
  return [caminho] {
    auto* prj = new Projeto();
    prj->caminho_projeto = caminho;
    abre_banco_projeto(*prj);
    return !prj->erro_abertura_projeto;
  };
}

// A project another program holds is refused saying so, and the project on screen stays.
TEST_F(JanelaPrincipal, ProjetoAbertoEmOutroProgramaERecusadoComAMensagem) {
  const std::string caminho = arquivo_exemplo();
  const std::string outro = arquivo_exemplo("outro.tov");
  abre(caminho);
  ProgramaEmOutroProcesso segundo(abre_no_outro_programa(outro), [] { return true; });
  ASSERT_TRUE(segundo.pronto());
  abre(outro);
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto,
            "O projeto não pôde ser aberto\nO projeto \"outro.tov\" já está aberto em outro programa TOV.");
  EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
  EXPECT_TRUE(janela->projeto().conexao_projeto->is_open());
  EXPECT_TRUE(segundo.continua());
  EXPECT_EQ(segundo.termina(), 0);
}

// Duplicar onto a project another TOV has open is refused in the words of the open's refusal: the
// file it holds keeps its bytes and stays the same file, and nothing is left beside it.
TEST_F(JanelaPrincipal, DuplicarSobreProjetoAbertoEmOutroProgramaERecusado) {
  const std::string caminho = arquivo_exemplo();
  const std::string outro = arquivo_exemplo("outro.tov");
  abre(caminho);
  ProgramaEmOutroProcesso segundo(abre_no_outro_programa(outro), [] { return true; });
  ASSERT_TRUE(segundo.pronto());
  const std::string antes = conteudo_arquivo(outro);
  struct stat st_antes {};
  ASSERT_EQ(::stat(outro.c_str(), &st_antes), 0);
  janela->projeto().nome_laminador = "Editado";  // (after a failed save the copy would be written too)
  janela->projeto().gravacao_falhou = true;
  usuario->arquivos.push_back(QString::fromStdString(outro));
  janela->mnu_duplicar_Click();
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "O projeto \"outro.tov\" já está aberto em outro programa TOV.");
  EXPECT_EQ(conteudo_arquivo(outro), antes);
  struct stat st_depois {};
  ASSERT_EQ(::stat(outro.c_str(), &st_depois), 0);
  EXPECT_EQ(st_depois.st_ino, st_antes.st_ino);
  EXPECT_EQ(st_depois.st_dev, st_antes.st_dev);
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(projetos.caminho())) nomes.push_back(e.path().filename());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"exemplo.tov", "outro.tov"}));
  EXPECT_TRUE(segundo.continua());
  EXPECT_EQ(segundo.termina(), 0);
}

// The open project's own file opened again is taken; made read-only, then opened again (as an
// ordinary user: the superuser writes anything), the open is refused saying why, and the project on screen stays as it was:
// open, holding its file against other programs; its next save is refused as the open was (not
// written through the descriptor opened before), and once the file can be written again the edit
// goes into it.
TEST_F(JanelaPrincipal, ReaberturaRecusadaDoProprioArquivoMantemOProjetoAberto) {
  const std::string caminho = arquivo_exemplo();
  std::filesystem::permissions(projetos.caminho(), std::filesystem::perms::all);
  ASSERT_EQ(::chown(caminho.c_str(), 65534, 65534), 0);
  ProgramaEmOutroProcesso usuario_comum(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        // Opened again while it can be written: taken, the file still held.
        for (int vez = 0; vez < 2; ++vez) abre(caminho);
        if (janela->estado().projeto_aberto != 1 || !usuario->mensagens.empty() ||
            !janela->projeto().conexao_projeto->is_open())
          return false;
        std::filesystem::permissions(caminho, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
        abre(caminho);
        const Projeto& prj = janela->projeto();
        return usuario->mensagens.size() == 1 &&
               usuario->mensagens[0].texto.startsWith(
                   "O projeto não pôde ser aberto\nO projeto \"exemplo.tov\" não pode ser gravado: o arquivo ou a sua "
                   "pasta é somente para leitura.") &&
               prj.caminho_projeto == caminho && prj.conexao_projeto && prj.conexao_projeto->is_open() &&
               janela->estado().projeto_aberto == 1;
      },
      [&] {
        Projeto& prj = janela->projeto();
        prj.nome_laminador = "Gravado depois da recusa";
        janela->notifica(ProjetoRecalculado{grava_e_recalcula(prj, *janela)});
        const bool recusada = prj.gravacao_falhou && usuario->mensagens.size() == 2 &&
                              usuario->mensagens[1].texto.contains(QStringLiteral("somente leitura"));
        std::filesystem::permissions(caminho, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        janela->notifica(ProjetoRecalculado{grava_e_recalcula(prj, *janela)});
        return recusada && !prj.gravacao_falhou;
      });
  ASSERT_TRUE(usuario_comum.pronto());
  EXPECT_TRUE(platform::held_by_sole_program(caminho));
  EXPECT_TRUE(usuario_comum.continua());
  EXPECT_EQ(usuario_comum.termina(), 0);
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  EXPECT_EQ(lido.nome_laminador, "Gravado depois da recusa");
}

// A save into a project file deleted while open is said, in a box and on the status bar each time;
// Duplicar then keeps the edit on screen in the copy.
TEST_F(JanelaPrincipal, GravacaoQueFalhaEDitaEDuplicarGuardaOQueEstaNaTela) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  Projeto& prj = janela->projeto();
  std::filesystem::remove(caminho);
  prj.nome_laminador = "Editado depois de apagado";
  // Two edits, each an action of its own (the event loop runs between them).
  for (int vez = 0; vez < 2; ++vez) {
    janela->notifica(ProjetoRecalculado{grava_e_recalcula(prj, *janela)});
    QApplication::processEvents();
  }
  ASSERT_EQ(usuario->mensagens.size(), 2u);
  const QString esperado = QStringLiteral(
      "O projeto não pôde ser gravado: o arquivo \"exemplo.tov\" foi movido, renomeado ou apagado depois de aberto. "
      "A alteração continua na tela; para não perdê-la, use Arquivo > Duplicar e grave o projeto com outro nome.");
  EXPECT_EQ(usuario->mensagens[0].texto, esperado);
  EXPECT_EQ(janela->statusBar()->currentMessage(), esperado);

  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("salvo")));
  janela->mnu_duplicar_Click();
  EXPECT_EQ(usuario->mensagens.size(), 2u);
  Projeto lido;
  le_projeto_gravado(lido, projetos.arquivo("salvo.TOV"));
  EXPECT_EQ(lido.nome_laminador, "Editado depois de apagado");
}

// The rescue the refusal advises: after a save refused (another program changed the file), Duplicar
// writes the copy of what is on screen and the work goes on in the copy, so that the next edit is
// saved there; the refused file stays byte for byte as that program left it. Duplicar of a project
// whose saves go in stays on the project's file.
TEST_F(JanelaPrincipal, DuplicarDepoisDeGravacaoRecusadaContinuaNaCopia) {
  struct Caso {
    const char* nome;
    bool recusada;  // another program changed the file and the edit's save was refused
  };
  for (const Caso k : {Caso{"a save refused", true}, Caso{"every save taken", false}}) {
    SCOPED_TRACE(k.nome);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("exemplo.tov");
    grava_exemplo(caminho);
    abre(caminho);
    Projeto& prj = janela->projeto();
    if (k.recusada) arquivo_teste::outro_programa_sql(caminho, "update motores set potencia_nominal = '99';");
    usuario->mensagens.clear();
    prj.nome_laminador = "Editado antes de duplicar";
    janela->notifica(ProjetoRecalculado{grava_e_recalcula(prj, *janela)});
    QApplication::processEvents();
    ASSERT_EQ(usuario->mensagens.size(), k.recusada ? 1u : 0u);
    const auto deixados = arquivo_teste::arquivos(caminho);

    usuario->arquivos.push_back(QString::fromStdString(pasta.arquivo("resgate")));
    EXPECT_TRUE(janela->duplica_projeto());
    const std::string copia = pasta.arquivo("resgate.TOV");
    Projeto& agora = janela->projeto();
    EXPECT_EQ(agora.caminho_projeto, k.recusada ? copia : caminho);
    EXPECT_FALSE(agora.gravacao_falhou);
    EXPECT_FALSE(janela->windowTitle().startsWith(QLatin1Char('*')));
    EXPECT_EQ(agora.nome_laminador, "Editado antes de duplicar");
    if (k.recusada)
      EXPECT_TRUE(janela->statusBar()->currentMessage().startsWith("O projeto continua na cópia \"resgate.TOV\""))
          << janela->statusBar()->currentMessage().toStdString();

    agora.nome_laminador = "Editado depois de duplicar";
    janela->notifica(ProjetoRecalculado{grava_e_recalcula(agora, *janela)});
    QApplication::processEvents();
    EXPECT_EQ(usuario->mensagens.size(), k.recusada ? 1u : 0u);
    Projeto lido;
    le_projeto_gravado(lido, k.recusada ? copia : caminho);
    EXPECT_EQ(lido.nome_laminador, "Editado depois de duplicar");
    if (k.recusada) EXPECT_TRUE(arquivo_teste::arquivos(caminho) == deixados) << "the refused file was written";
    usuario->respostas.assign(5, true);
    janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [this] { encerrado = true; };
  }
}

// Duplicar onto the project's own name after another program put another file there (by a rename)
// or deleted it: the copy of what is on screen takes the name, and the project goes on with that
// file, so that the next edit is saved into it.
TEST_F(JanelaPrincipal, DuplicarNoProprioNomeDepoisDeOArquivoSairEscreveACopiaEContinuaNela) {
  struct Caso {
    const char* nome;
    bool pergunta;  // a file is there to be asked about
    void (*muda)(const std::string& caminho, const std::string& outro);
  };
  const Caso casos[] = {
      {"substituído por outro arquivo", true,
       [](const std::string& c, const std::string& o) { std::filesystem::rename(o, c); }},
      {"apagado", false, [](const std::string& c, const std::string&) { std::filesystem::remove(c); }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const std::string caminho = arquivo_exemplo();
    const std::string outro = arquivo_exemplo("outro.tov");
    {
      platform::DbConnection c;
      c.open(outro);
      adiciona_nota(c, "2026-01-05", "0", "TOV", "só do outro arquivo");
    }
    abre(caminho);
    ASSERT_EQ(janela->projeto().caminho_projeto, caminho);
    const std::string na_tela = conteudo_do_banco(caminho);
    k.muda(caminho, outro);
    usuario->mensagens.clear();
    usuario->perguntas.clear();
    usuario->arquivos = {QString::fromStdString(caminho)};
    usuario->respostas = {true};
    EXPECT_TRUE(janela->duplica_projeto());
    EXPECT_EQ(usuario->perguntas.size(), k.pergunta ? 1u : 0u);
    EXPECT_TRUE(usuario->mensagens.empty()) << usuario->mensagens[0].texto.toStdString();
    EXPECT_TRUE(conteudo_do_banco(caminho) == na_tela);
    // The next edit goes into that file.
    Projeto& prj = janela->projeto();
    EXPECT_TRUE(prj.conexao_projeto->holds(caminho));
    prj.nome_laminador = "Editado depois de duplicar";
    janela->notifica(ProjetoRecalculado{grava_e_recalcula(prj, *janela)});
    QApplication::processEvents();
    EXPECT_TRUE(usuario->mensagens.empty()) << usuario->mensagens[0].texto.toStdString();
    EXPECT_FALSE(prj.gravacao_falhou);
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    EXPECT_EQ(lido.nome_laminador, "Editado depois de duplicar");
    // Closed for the next case.
    usuario->respostas.assign(5, true);
    janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [this] { encerrado = true; };
    std::filesystem::remove(caminho);
  }
}

TEST_F(JanelaPrincipal, SemProjetoABarraSoAtendeNovoEAbrir) {
  janela->barra_ferramentas_ButtonClick("duplicar");
  janela->barra_ferramentas_ButtonClick("preferencias");
  EXPECT_TRUE(usuario->titulos_arquivo.empty());
  EXPECT_TRUE(usuario->janelas.empty());
  janela->barra_ferramentas_ButtonClick("novo");
  janela->barra_ferramentas_ButtonClick("abrir");
  EXPECT_EQ(usuario->titulos_arquivo, (std::vector<QString>{"Criar novo projeto", "Abrir um projeto existente"}));
}

TEST_F(JanelaPrincipal, ComandosDeOutrasJanelasSoComElasConectadas) {
  abre(arquivo_exemplo());
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_graficos")->isEnabled());
  EXPECT_FALSE(janela->botao_toolbar("graficos")->isEnabled());
  int graficos = 0, motor = 0;
  auto& modo = static_cast<ModoTeste&>(janela->registra_modo(std::make_unique<ModoTeste>()));
  const int& vistas = modo.vistas;
  janela->conecta_comando(novo_calibra::Comando::Graficos, [&] { ++graficos; });
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_graficos")->isEnabled());
  EXPECT_TRUE(janela->botao_toolbar("graficos")->isEnabled());
  janela->botao_toolbar("graficos")->trigger();
  EXPECT_EQ(graficos, 1);
  EXPECT_EQ(vistas, 1);  // every toolbar click ends with the view refresh

  janela->conecta_comando(novo_calibra::Comando::ImprimeMotor, [&] { ++motor; });
  usuario->respostas = {false, true};
  janela->barra_ferramentas_ButtonClick("impmotor");
  EXPECT_EQ(motor, 0);
  janela->barra_ferramentas_ButtonClick("impmotor");
  EXPECT_EQ(motor, 1);
  EXPECT_EQ(usuario->perguntas.back(), "Desejas imprimir?");
  EXPECT_EQ(usuario->titulos_perguntas.back(), "TOV - Gráfico de Motor");

  int correcao = 99;
  janela->conecta_relatorio(novo_calibra::Comando::RelatorioEquipamento, [&](int c) { correcao = c; });
  platform::ini_write("Preferencias", "folhapadrao", "1", pasta.ini());
  filho<QAction>(*janela, "mnu_dados_equipamento")->trigger();
  EXPECT_EQ(correcao, 12);

  // A failing command is reported with its prefix and the click still ends with the refresh.
  janela->conecta_comando(novo_calibra::Comando::Graficos, [] { throw std::runtime_error("falhou"); });
  janela->barra_ferramentas_ButtonClick("graficos");
  EXPECT_EQ(usuario->mensagens.back().texto, "Erro toolbar: falhou");
  EXPECT_EQ(vistas, 4);
}

// The end of an edit's save and recalculation: the window refreshes the view when the cycle asks it
// (a failed save of the cycle said already, and left in the status bar), then every mode hears of it
// once.
TEST_F(JanelaPrincipal, FimDoCicloDeEdicaoAvisaAGravacaoRedesenhaEAvisaOsModos) {
  abre(arquivo_exemplo());
  struct Ouvinte : ModoTeste {
    int recalculos = 0;
    int vistas_ao_ouvir = -1;
    void notifica(const Evento& e) override {
      if (!std::holds_alternative<ProjetoRecalculado>(e)) return;
      ++recalculos;
      vistas_ao_ouvir = vistas;
    }
  };
  auto& modo = static_cast<Ouvinte&>(janela->registra_modo(std::make_unique<Ouvinte>()));
  janela->projeto().gravacao_falhou = true;  // as the save that failed leaves the project
  static_cast<RelatoGravacao&>(*janela).falha_gravacao("disco cheio");  // as the cycle's save says it
  janela->notifica(ProjetoRecalculado{ResultadoCiclo{false, true}});
  EXPECT_EQ(janela->statusBar()->currentMessage(), "disco cheio");
  EXPECT_EQ(modo.vistas, 1);
  EXPECT_EQ(modo.vistas_ao_ouvir, 1);  // the view was refreshed before the modes heard
  EXPECT_EQ(modo.recalculos, 1);

  // A cycle that saved and asks no refresh (the finishing-block window's speed): the modes alone.
  janela->statusBar()->showMessage("antes");
  janela->notifica(ProjetoRecalculado{ResultadoCiclo{true, false}});
  EXPECT_EQ(janela->statusBar()->currentMessage(), "antes");
  EXPECT_EQ(modo.vistas, 1);
  EXPECT_EQ(modo.recalculos, 2);
}

// A registered mode answers the commands it lists (menu item and toolbar button enabled, the
// command sent to it) and its view refresh runs only while its tick decides.
TEST_F(JanelaPrincipal, ModoRegistradoAtendeSeusComandosESuaVista) {
  struct ModoSimuladorTeste : Modo {
    std::vector<Comando> comandos() const override { return {Comando::ModoSimulador, Comando::Graficos}; }
    void executa(Comando c) override { executados.push_back(c); }
    VistaAtualizada vista() const override { return VistaAtualizada::Simulador; }
    void atualiza_vista() override { ++vistas; }
    std::vector<Comando> executados;
    int vistas = 0;
  };
  abre(arquivo_exemplo());
  auto& tecnico = static_cast<ModoTeste&>(janela->registra_modo(std::make_unique<ModoTeste>()));
  auto& simulador = static_cast<ModoSimuladorTeste&>(janela->registra_modo(std::make_unique<ModoSimuladorTeste>()));
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_graficos")->isEnabled());
  EXPECT_TRUE(janela->botao_toolbar("modosimulador")->isEnabled());
  EXPECT_FALSE(janela->comando_conectado(Comando::ModoContato));

  filho<QAction>(*janela, "mnu_graficos")->trigger();
  filho<QAction>(*janela, "mnu_modo_simulador")->trigger();
  EXPECT_EQ(simulador.executados, (std::vector<Comando>{Comando::Graficos, Comando::ModoSimulador}));

  janela->atualiza_vista_atual();  // the technical tick decides
  EXPECT_EQ(tecnico.vistas, 1);
  EXPECT_EQ(simulador.vistas, 0);
  filho<QAction>(*janela, "mnu_modo_tecnico")->setChecked(false);
  filho<QAction>(*janela, "mnu_modo_simulador")->setChecked(true);
  janela->atualiza_vista_atual();
  EXPECT_EQ(tecnico.vistas, 1);
  EXPECT_EQ(simulador.vistas, 1);
}

TEST_F(JanelaPrincipal, ChavesDeExibicaoBotoesEMenu) {
  abre(arquivo_exemplo());
  janela->botao_toolbar(19)->trigger();  // pressed: the entry bar is hidden
  EXPECT_FALSE(janela->estado().mostra_barra_entrada);
  EXPECT_TRUE(janela->estado().mostra_canal);
  janela->mnu_barraentrada_Click();
  EXPECT_TRUE(janela->estado().mostra_barra_entrada);
  EXPECT_FALSE(janela->botao_toolbar(19)->isChecked());
  janela->mnu_canal_Click();
  EXPECT_FALSE(janela->estado().mostra_canal);
  EXPECT_TRUE(janela->botao_toolbar(18)->isChecked());
}

TEST_F(JanelaPrincipal, PerguntaDeSaidaNaoMantemESimFechaECompacta) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  usuario->respostas = {false};
  EXPECT_FALSE(janela->close());
  EXPECT_TRUE(janela->projeto().conexao_projeto->is_open());
  usuario->respostas = {true};
  EXPECT_TRUE(janela->close());
  EXPECT_FALSE(janela->projeto().conexao_projeto->is_open());
  EXPECT_EQ(ini("UltimoProjetoAberto", "arquivo"), caminho);
  // Compacted in place: the file opens and no temporary file is left beside it.
  EXPECT_EQ(tabelas_do_arquivo(caminho).size(), 15u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(projetos.caminho()), {}), 1);
}

TEST_F(JanelaPrincipal, SairGravaCompactaEEncerraSemPergunta) {
  const std::string caminho = arquivo_exemplo();
  abre(caminho);
  janela->projeto().dados_gerais[2] = "SAE 1070";
  janela->mnu_sair_Click();
  EXPECT_TRUE(encerrado);
  EXPECT_TRUE(usuario->perguntas.empty());
  EXPECT_EQ(ini("UltimoProjetoAberto", "arquivo"), caminho);
  auto lido = std::make_unique<Projeto>();
  lido->caminho_projeto = caminho;
  abre_banco_projeto(*lido);
  carrega_projeto(*lido);
  EXPECT_EQ(lido->dados_gerais[2], "SAE 1070");
}

TEST_F(JanelaPrincipal, IrParaAceitaSoPassesDoProjeto) {
  abre(arquivo_exemplo());
  const Projeto& prj = janela->projeto();
  struct Caso {
    const char* texto;
    int passe;
  };
  const Caso casos[] = {{"1", 2}, {" 5 ", 6}, {"10", 11}, {"11", 0}, {"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}, {"2,5", 0}};
  for (const Caso& c : casos) EXPECT_EQ(passe_do_numero(prj, c.texto), c.passe) << c.texto;

  usuario->ao_executar = [](QDialog& d) {
    auto& ir = dynamic_cast<irpara&>(d);
    ir.txt_passe->setText("99");
    ir.botao_ok_Click();
    EXPECT_NE(ir.txt_passe->styleSheet().indexOf("red"), -1);
    EXPECT_EQ(ir.result(), QDialog::Rejected);
    ir.txt_passe->setText("7");
    ir.botao_ok_Click();
    return ir.result();
  };
  janela->abre_ir_para();
  EXPECT_EQ(janela->projeto().passe_atual, 8);
  EXPECT_EQ(filho<QLabel>(*janela, "rotulo_passe")->text(), "Passe 7 de 10");
}

TEST_F(JanelaPrincipal, TrocaDaLaminacaoDaGaiolaEstacionaOPrimeiroPasse) {
  abre(arquivo_exemplo());
  Projeto& prj = janela->projeto();
  const std::string c1 = chave_exemplo(2, 1);
  ASSERT_EQ(prj.dados_equip[7][20], c1);
  const std::string seguinte = prj.dados_equip[8][20];
  prj.passe_atual = 7;  // stand C1, which rolls
  filho<QAction>(*janela, "mnu_modo_tecnico")->setChecked(false);
  filho<QAction>(*janela, "mnu_dummy_menu")->trigger();
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.laminagaiola[1].to_text(), "Sim");  // the flag is not changed
  EXPECT_EQ(prj.dados_equip[7][20], seguinte);
  EXPECT_EQ(prj.dados_equip1[7][20], c1);  // parked at 2 + the five passes of the stands before
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  EXPECT_TRUE(menus_do_projeto_visiveis(*janela));
  // Saved: the file holds the move.
  auto lido = std::make_unique<Projeto>();
  le_projeto_gravado(*lido, prj.caminho_projeto);
  EXPECT_EQ(lido->dados_equip1[7][20], c1);
}

TEST_F(JanelaPrincipal, TrocaOnlineLeAUsinaEEscreveOsResultados) {
  abre(arquivo_exemplo());
  escreve_arquivo(pasta.arquivo("tov-in.inf"), "[General]\nProduct=x\nTimeStamp=1\n[D1]\nSpeed=700\nGap=20\nTemp=1090.6\n");
  auto& modo = static_cast<ModoTeste&>(janela->registra_modo(std::make_unique<ModoTeste>()));
  const ValoresOnline& aplicados = modo.valores_online;
  janela->projeto().dados_gerais[2] = "SAE 1045";
  janela->temporizador_online_Timer();
  EXPECT_EQ(aplicados[kOnlineTemp], "1090");
  EXPECT_EQ(janela->estado().valores_online[kOnlineGap], "20");
  const std::string out = pasta.arquivo("tov-out.inf");
  EXPECT_EQ(platform::ini_read("General", "Product", "", out), "SAE 1045");
  EXPECT_EQ(platform::ini_read("General", "TimeStamp", "", out).size(), 15u);
  EXPECT_FALSE(platform::ini_read("D1", "FDiaEfect", "", out).empty());
  EXPECT_EQ(platform::ini_read("D1", "FDiaEfect", "", out).find(','), std::string::npos);
  EXPECT_EQ(platform::ini_read("D1", "GapCorr", "", out), "0.41");
  EXPECT_FALSE(platform::ini_read("D1", "RFactor", "", out).empty());

  // Without the stand's values nothing is applied or written.
  std::filesystem::remove(out);
  escreve_arquivo(pasta.arquivo("tov-in.inf"), "[General]\nProduct=x\n");
  janela->temporizador_online_Timer();
  EXPECT_FALSE(std::filesystem::exists(out));
  // The mode items stay hidden; switching the mode on starts the 20 s timer.
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_conexao_on")->isVisible());
  janela->mnu_conexao_on_Click();
  EXPECT_TRUE(filho<QTimer>(*janela, "temporizador_online")->isActive());
  EXPECT_EQ(filho<QTimer>(*janela, "temporizador_online")->interval(), 20000);
  janela->mnu_conexao_off_Click();
  EXPECT_FALSE(filho<QTimer>(*janela, "temporizador_online")->isActive());
}

// The steps of the window that every mode hears of (open, New, the technical mode ticked, the data
// editor closed, the resize redraw, an online tick, exit) reach each registered mode once, in the
// order the modes were registered.
TEST_F(JanelaPrincipal, PassosDaJanelaChegamATodosOsModosNaOrdemDeRegistro) {
  using Ouvido = std::pair<char, std::size_t>;  // the mode, the event heard
  struct Ouvinte : Modo {
    Ouvinte(std::vector<Ouvido>& ouvidos, char nome) : ouvidos(ouvidos), nome(nome) {}
    // The first answers the data editor's command, so that the menu item runs.
    std::vector<Comando> comandos() const override {
      return nome == 'A' ? std::vector<Comando>{Comando::DadosProjeto} : std::vector<Comando>{};
    }
    void notifica(const Evento& e) override { ouvidos.emplace_back(nome, e.index()); }
    std::vector<Ouvido>& ouvidos;
    char nome;
  };
  std::vector<Ouvido> ouvidos;
  janela->registra_modo(std::make_unique<Ouvinte>(ouvidos, 'A'));
  janela->registra_modo(std::make_unique<Ouvinte>(ouvidos, 'B'));
  escreve_arquivo(pasta.arquivo("tov-in.inf"), "[General]\nProduct=x\nTimeStamp=1\n[D1]\nSpeed=700\nGap=20\nTemp=1090\n");
  const std::string caminho = arquivo_exemplo();

  const struct {
    const char* passo;
    std::function<void()> executa;
    std::vector<Evento> eventos;
  } casos[] = {
      {"abrir", [&] { abre(caminho); }, {ProjetoReiniciado{}, ProjetoCarregado{}}},
      {"modo tecnico", [&] { janela->mnu_modo_tecnico_Click(); }, {ModoTecnicoMarcado{}}},
      {"dados de projeto", [&] { janela->mnu_propriedades_Click(); }, {EditorDadosFechado{}}},
      {"redimensionar", [&] { janela->temporizador_redesenho_Timer(); }, {JanelaRedimensionada{}}},
      {"online", [&] { janela->temporizador_online_Timer(); }, {ValoresOnlineLidos{}}},
      {"novo",
       [&] {
         usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("novo.tov")));
         janela->mnu_novo_Click();
       },
       {ProjetoReiniciado{}}},
      {"sair", [&] { janela->mnu_sair_Click(); }, {ProgramaEncerrando{}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.passo);
    ouvidos.clear();
    c.executa();
    for (const Evento& e : c.eventos) {
      std::vector<Ouvido> deste;
      for (const Ouvido& o : ouvidos)
        if (o.second == e.index()) deste.push_back(o);
      EXPECT_EQ(deste, (std::vector<Ouvido>{{'A', e.index()}, {'B', e.index()}}));
    }
  }
}

TEST_F(JanelaPrincipal, NotasNovaAtualizadaEApagada) {
  abre(arquivo_exemplo());
  usuario->ao_executar = [](QDialog& d) {
    auto* notas = dynamic_cast<frm_notas*>(&d);
    if (notas) {
      EXPECT_EQ(notas->lista_datas->count(), 0);
      EXPECT_EQ(notas->lbl_revisao->text(), "-");
      EXPECT_EQ(notas->lbl_nome_arquivo->text(), "exemplo.tov");
      notas->botao_nova_Click();  // Nova
      EXPECT_EQ(notas->lista_datas->count(), 1);
      EXPECT_EQ(notas->lbl_nome_autor->text(), "Ana d'Ávila");
      notas->txt_texto->setPlainText("texto revisto");
      notas->botao_atualizar_Click();  // Atualizar
      EXPECT_EQ(notas->txt_texto->toPlainText(), "texto revisto");
      notas->botao_apagar_Click();  // Apagar
      EXPECT_EQ(notas->lista_datas->count(), 0);
      notas->botao_apagar_Click();  // on an empty list: nothing
      notas->botao_fechar_Click();
      return notas->result();
    }
    auto& nova = dynamic_cast<frm_add_notas&>(d);
    nova.txt_autor->setText("   ");
    nova.botao_ok_Click();
    EXPECT_NE(nova.txt_autor->styleSheet().indexOf("red"), -1);
    EXPECT_EQ(nova.txt_revisao->styleSheet(), "");
    nova.txt_autor->setText("Ana d'Ávila");
    nova.txt_revisao->setText("R1");
    nova.txt_texto->setPlainText("primeira revisão");
    nova.botao_ok_Click();
    return nova.result();
  };
  janela->abre_notas();
  EXPECT_EQ(usuario->janelas, (std::vector<QString>{"frm_notas", "frm_add_notas"}));
}

TEST_F(JanelaPrincipal, ListaDeAcosNovoMovidoEExcluido) {
  abre(arquivo_exemplo());
  bool fechou = false;
  usuario->ao_executar = [](QDialog& d) {
    if (auto* acos = dynamic_cast<frm_aco*>(&d)) {
      EXPECT_EQ(acos->lista_meus_acos->count(), 16);
      acos->lista_meus_acos->item(0)->setCheckState(Qt::Checked);
      acos->botao_para_disponiveis_Click();  // >>
      EXPECT_EQ(acos->lista_meus_acos->count(), 15);
      EXPECT_EQ(acos->lista_acos_disponiveis->count(), 1);
      EXPECT_EQ(acos->lista_acos_disponiveis->item(0)->text(), "1006 a 1015");
      acos->botao_novo_aco_Click();  // Novo aço
      EXPECT_EQ(acos->lista_meus_acos->count(), 16);
      EXPECT_EQ(acos->lista_meus_acos->item(15)->text(), "Aço do teste");
      acos->lista_meus_acos->item(15)->setCheckState(Qt::Checked);
      acos->lista_acos_disponiveis->item(0)->setCheckState(Qt::Checked);
      acos->botao_excluir_Click();  // Excluir, both lists
      EXPECT_EQ(acos->lista_meus_acos->count(), 15);
      EXPECT_EQ(acos->lista_acos_disponiveis->count(), 0);
      acos->botao_ajuda_Click();  // help
      acos->botao_fechar_Click();
      return acos->result();
    }
    auto& novo = dynamic_cast<frm_addaco&>(d);
    novo.caixa_descricao->setText("Aço do teste");
    // Each factor the calculation cannot take is refused where it is typed, saying the range.
    for (const char* ruim : {"abc", "", "0", "-1", "99999", "1e308"}) {
      SCOPED_TRACE(ruim);
      novo.caixa_fator->setText(ruim);
      novo.botao_ok_Click();
      EXPECT_NE(novo.caixa_fator->styleSheet().indexOf("red"), -1);
      EXPECT_FALSE(novo.rotulo_motivo->isHidden());
      EXPECT_EQ(novo.rotulo_motivo->text(), "Valor inválido: informe um número maior que 0 e até 5");
      EXPECT_EQ(novo.caixa_descricao->text(), "Aço do teste");
    }
    novo.caixa_fator->setText("1.4");
    novo.botao_ok_Click();
    EXPECT_EQ(novo.caixa_descricao->text(), "");
    EXPECT_EQ(novo.caixa_fator->text(), "");
    novo.botao_fechar_Click();
    return novo.result();
  };
  janela->abre_lista_acos([&] { fechou = true; });
  EXPECT_TRUE(fechou);
  ASSERT_FALSE(usuario->externos.empty());
  EXPECT_EQ(usuario->externos.back(), caminho_pagina_ajuda(QStringLiteral("acos.html")));
}

TEST_F(JanelaPrincipal, PreferenciasSemConfiguracaoGravamOsPadroes) {
  usuario->ao_executar = [this](QDialog& d) {
    auto& p = dynamic_cast<preferencias&>(d);
    EXPECT_EQ(p.cmb_amostra->currentText(), "Ocre");
    EXPECT_EQ(p.cmb_preferencias->currentText(), "Abrir janela de Boas-vindas");
    EXPECT_EQ(p.cmb_folha->currentIndex(), 0);
    EXPECT_EQ(p.txt_pastapadrao->text().toStdString(), pasta.caminho());
    p.botao_ok_Click();
    return p.result();
  };
  janela->mnu_preferencias_Click();
  EXPECT_EQ(ini("Preferencias", "amostra"), "6");
  EXPECT_EQ(ini("BoasVindas", "abrir"), "sim");
  EXPECT_EQ(ini("Preferencias", "aoiniciar"), "");
  EXPECT_EQ(ini("Preferencias", "pastapadrao"), pasta.caminho());
  EXPECT_EQ(ini("Preferencias", "folhapadrao"), "0");

  usuario->ao_executar = [](QDialog& d) {
    auto& p = dynamic_cast<preferencias&>(d);
    p.cmb_amostra->setCurrentIndex(2);
    p.cmb_preferencias->setCurrentIndex(1);
    p.botao_cancelar_Click();  // Cancelar
    return p.result();
  };
  janela->mnu_preferencias_Click();
  EXPECT_EQ(ini("Preferencias", "aoiniciar"), "");
  EXPECT_EQ(janela->estado().esquema_cores, 6);
}

TEST_F(JanelaPrincipal, BoasVindasUltimoProjetoInexistenteAvisaEFicaAberta) {
  boasvindas b(*usuario, {});
  b.botao_ultimo_projeto_Click();
  ASSERT_EQ(usuario->mensagens.size(), 1u);
  EXPECT_EQ(usuario->mensagens[0].texto, "Nenhum projeto encontrado");
  EXPECT_EQ(b.escolha(), boasvindas::Escolha::Nenhuma);
  b.caixa_nao_exibir->setChecked(true);
  b.botao_novo_projeto_Click();  // new project: the tick is not stored
  EXPECT_EQ(b.escolha(), boasvindas::Escolha::NovoProjeto);
  EXPECT_EQ(ini("BoasVindas", "abrir"), "");
  boasvindas ok(*usuario, {});
  ok.caixa_nao_exibir->setChecked(true);
  ok.botao_ok_Click();
  EXPECT_EQ(ini("BoasVindas", "abrir"), "nao");
}

// The item texts act as their picture buttons; a right click or a release off the text does nothing.
TEST_F(JanelaPrincipal, BoasVindasTextoDoItemAgeComoOBotao) {
  const auto solta = [](QLabel* rotulo, Qt::MouseButton botao, QPointF onde) {
    QMouseEvent e(QEvent::MouseButtonRelease, onde, rotulo->mapToGlobal(onde), botao, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rotulo, &e);
  };
  boasvindas b(*usuario, {});
  b.resize(b.sizeHint());
  b.rotulo_novo_projeto->resize(200, 20);
  solta(b.rotulo_novo_projeto, Qt::RightButton, {5, 5});
  solta(b.rotulo_novo_projeto, Qt::LeftButton, {-5, 5});
  EXPECT_EQ(b.escolha(), boasvindas::Escolha::Nenhuma);
  solta(b.rotulo_novo_projeto, Qt::LeftButton, {5, 5});
  EXPECT_EQ(b.escolha(), boasvindas::Escolha::NovoProjeto);
  boasvindas abrir(*usuario, {});
  abrir.rotulo_abrir_projeto->resize(200, 20);
  solta(abrir.rotulo_abrir_projeto, Qt::LeftButton, {5, 5});
  EXPECT_EQ(abrir.escolha(), boasvindas::Escolha::AbrirProjeto);
  bool ajuda = false;
  boasvindas com_ajuda(*usuario, [&] { ajuda = true; });
  com_ajuda.rotulo_ajuda->resize(200, 20);
  solta(com_ajuda.rotulo_ajuda, Qt::LeftButton, {5, 5});
  EXPECT_TRUE(ajuda);
}

// Return acts on the choice the arrows marked, as Space does, whichever it is; Return with no
// choice marked is the window's OK.
TEST_F(JanelaPrincipal, BoasVindasReturnAgeNaEscolhaMarcada) {
  const auto tecla = [](Qt::Key k, const QString& texto = {}) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &release);
    QApplication::processEvents();
  };
  // A last project to open, so that the first choice is not greyed.
  platform::ini_write("UltimoProjetoAberto", "arquivo", arquivo_exemplo("ultimo.tov"), pasta.ini());
  struct Caso {
    int setas;  // Down presses from the first item
    boasvindas::Escolha escolha;
  };
  for (const Caso& c : {Caso{1, boasvindas::Escolha::NovoProjeto}, Caso{2, boasvindas::Escolha::AbrirProjeto}}) {
    boasvindas b(*usuario, {});
    b.show();
    b.activateWindow();
    QApplication::setActiveWindow(&b);
    b.botao_ultimo_projeto->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < c.setas; ++i) tecla(Qt::Key_Down);
    tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(b.escolha(), c.escolha) << c.setas;
    EXPECT_EQ(b.result(), QDialog::Accepted) << c.setas;
  }
  bool ajuda = false;
  boasvindas b(*usuario, [&] { ajuda = true; });
  b.show();
  b.activateWindow();
  QApplication::setActiveWindow(&b);
  b.botao_ajuda->setFocus();
  QApplication::processEvents();
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(ajuda);
  EXPECT_TRUE(b.isVisible());  // the help opens beside the window
  b.botao_ok->setFocus();
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(b.escolha(), boasvindas::Escolha::Nenhuma);
  EXPECT_EQ(b.result(), QDialog::Accepted);
}

// The welcome window opens in the middle of the screen: at the very first start, and over a main
// window that is small and off the middle.
TEST_F(JanelaPrincipal, BoasVindasNoMeioDaTela) {
  std::vector<QPoint> distancias;  // from the screen's middle to the window's
  usuario->ao_executar = [&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    distancias.push_back(d.frameGeometry().center() - d.screen()->availableGeometry().center());
    d.hide();
    return static_cast<int>(QDialog::Rejected);
  };
  janela->Form_Load();
  ASSERT_EQ(usuario->janelas, std::vector<QString>{"boasvindas"});
  janela->showNormal();
  janela->setGeometry(0, 0, 220, 160);
  QApplication::processEvents();
  boasvindas b(*usuario, {}, janela.get());
  usuario->executa(b);
  ASSERT_EQ(distancias.size(), 2u);
  for (const QPoint& d : distancias) EXPECT_LE(d.manhattanLength(), 4) << d.x() << ", " << d.y();
}

TEST_F(JanelaPrincipal, BoasVindasNovoProjetoCriaPeloComandoNovo) {
  usuario->ao_executar = [](QDialog& d) {
    dynamic_cast<boasvindas&>(d).botao_novo_projeto_Click();
    return d.result();
  };
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("inicio.tov")));
  janela->Form_Load();
  EXPECT_TRUE(std::filesystem::exists(projetos.arquivo("inicio.tov")));
}

// F1 and the welcome window's "Abrir a Ajuda" open the program's own first page, beside the
// executable; where no browser takes it, the status line names the file to open by hand.
TEST_F(JanelaPrincipal, AjudaDeContextoEBoasVindasAbremAPaginaDoPrograma) {
  const QString pagina = caminho_pagina_ajuda(QStringLiteral("nav.html"));
  ASSERT_TRUE(QFileInfo(pagina).isFile()) << pagina.toStdString();
  janela->mnu_ajuda_contexto_Click();
  ASSERT_EQ(usuario->externos.size(), 1u);
  EXPECT_EQ(usuario->externos[0], pagina);
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());

  usuario->ao_executar = [](QDialog& d) {
    dynamic_cast<boasvindas&>(d).botao_ajuda_Click();
    return d.result();
  };
  janela->Form_Load();
  ASSERT_EQ(usuario->externos.size(), 2u);
  EXPECT_EQ(usuario->externos[1], pagina);

  usuario->abre_externo = false;
  janela->mnu_ajuda_contexto_Click();
  EXPECT_EQ(janela->statusBar()->currentMessage(),
            QStringLiteral("Nenhum navegador abriu a página de ajuda: abra o arquivo %1 num navegador.").arg(pagina));
}

// A picture of the main window with the example project open, written to the file named by
// TOV_CAPTURA_TELA (the test does nothing without it).
TEST_F(JanelaPrincipal, CapturaDaJanelaComOExemplo) {
  const char* destino = std::getenv("TOV_CAPTURA_TELA");
  if (!destino) GTEST_SKIP() << "TOV_CAPTURA_TELA não definido";
  const std::string caminho = arquivo_exemplo();
  escreve_arquivo(pasta.ini(), "[BoasVindas]\nabrir=nao\n[Preferencias]\naoiniciar=1\n[UltimoProjetoAberto]\narquivo=" +
                                   caminho + "\n");
  janela->Form_Load();
  janela->showNormal();
  janela->resize(1280, 800);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(janela->grab().save(QString::fromLocal8Bit(destino)));
}

// The technical picture is redrawn after a resize by the train diagram's drawing; while no train
// diagram is plugged in, the resize redraw and a move of the grid's splitter refresh the view
// themselves, so the picture never stays drawn for the old size.
TEST_F(JanelaPrincipal, RedimensionarSemDiagramaDosTrensRedesenhaAVistaTecnica) {
  abre(arquivo_exemplo());
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  auto& modo = static_cast<ModoTeste&>(janela->registra_modo(std::make_unique<ModoTeste>()));
  const int &vistas = modo.vistas, &grades = modo.grades, &trens = modo.trens;
  janela->temporizador_redesenho_Timer();
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(grades, 1);
  janela->show();
  emit filho<QSplitter>(*janela, "divisor_tecnico")->splitterMoved(200, 1);
  EXPECT_EQ(vistas, 2);

  // With the train diagram plugged in, its drawing refreshes the view.
  modo.com_trens = true;
  janela->temporizador_redesenho_Timer();
  emit filho<QSplitter>(*janela, "divisor_tecnico")->splitterMoved(200, 1);
  EXPECT_EQ(trens, 2);
  EXPECT_EQ(vistas, 2);
  EXPECT_EQ(grades, 1);
}

// Leaving the simulator for the technical mode hides the simulator's panel and unloads the copies of
// the all-passes view and the motor mode, each time the technical mode is ticked.
TEST_F(JanelaPrincipal, ModoTecnicoEscondeOSimuladorEDescarregaAsCopias) {
  abre(arquivo_exemplo());
  auto& modo = static_cast<ModoTeste&>(janela->registra_modo(std::make_unique<ModoTeste>()));
  const int& descargas = modo.descargas;
  janela->show();
  filho<QSplitter>(*janela, "divisor_simulador")->show();
  janela->mnu_modo_tecnico_Click();
  EXPECT_FALSE(filho<QSplitter>(*janela, "divisor_simulador")->isVisible());
  EXPECT_EQ(descargas, 1);
  janela->mnu_modo_tecnico_Click();
  EXPECT_EQ(descargas, 2);
}

// The title and the About window name the company and the site only when they are configured.
TEST_F(JanelaPrincipal, TituloESobreSoComEmpresaELocalConfigurados) {
  abre(arquivo_exemplo());
  struct Caso {
    const char* empresa;
    const char* local;
    const char* titulo;
  };
  const Caso casos[] = {
      {"", "", "Sistema TOV - Modo Técnico - exemplo.tov"},
      {"Aços Sul", "", "Sistema TOV - Modo Técnico - exemplo.tov - Aços Sul"},
      {"", "Porto Alegre", "Sistema TOV - Modo Técnico - exemplo.tov - Porto Alegre"},
      {" ", "Porto Alegre", "Sistema TOV - Modo Técnico - exemplo.tov - Porto Alegre"},
      {"Aços Sul", "Porto Alegre", "Sistema TOV - Modo Técnico - exemplo.tov - Aços Sul - Porto Alegre"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.empresa) + "|" + c.local);
    janela->estado().cliente = {c.empresa, c.local};
    janela->mnu_modo_tecnico_Click();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8(c.titulo));

    sobre s(janela->estado().cliente);
    const bool empresa = *c.empresa && std::string(c.empresa) != " ";
    const bool local = *c.local != 0;
    EXPECT_EQ(!s.rotulo_empresa->isHidden(), empresa);
    EXPECT_EQ(!s.rotulo_local->isHidden(), local);
    EXPECT_EQ(!s.rotulo_licenca->isHidden(), empresa || local);  // "Este produto está licenciado para:"
  }
}

// The View items of the groove and the two bars are ticked while that part is drawn, whether it
// was switched from the menu or from its toolbar button.
TEST_F(JanelaPrincipal, ExibirMarcaOQueEDesenhado) {
  janela->Form_Load();
  abre(arquivo_exemplo());
  QAction* itens[] = {filho<QAction>(*janela, "mnu_canal"), filho<QAction>(*janela, "mnu_barraentrada"),
                      filho<QAction>(*janela, "mnu_barra_saida")};
  for (QAction* a : itens) {
    EXPECT_TRUE(a->isCheckable()) << a->objectName().toStdString();
    EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
  }
  filho<QAction>(*janela, "mnu_canal")->trigger();
  EXPECT_FALSE(janela->estado().mostra_canal);
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_canal")->isChecked());
  filho<QAction>(*janela, "mnu_canal")->trigger();
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_canal")->isChecked());
  janela->botao_toolbar(20)->trigger();  // pressed: the exit bar is hidden
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_barra_saida")->isChecked());
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_barraentrada")->isChecked());
  filho<QAction>(*janela, "mnu_barra_saida")->trigger();
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_barra_saida")->isChecked());
  EXPECT_FALSE(janela->botao_toolbar(20)->isChecked());
}

// The end of the desktop session asks the close question under its own title when it may ask: No
// keeps everything open and cancels the session's end; Yes, or a session that lets nobody answer,
// closes the window as after the close question, and the window asks nothing more.
TEST_F(JanelaPrincipal, FimDaSessaoPerguntaComOutroTituloEFechaComoAJanela) {
  struct Caso {
    const char* nome;
    bool pode_perguntar;
    bool resposta;
    bool termina;
  };
  const Caso casos[] = {
      {"não", true, false, false},
      {"sim", true, true, true},
      {"sem poder perguntar", false, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaPrograma pasta_caso;
    auto u = std::make_shared<InteracaoTeste>();
    novo_calibra j(u);
    j.encerra_programa = [] {};
    const std::string caminho = projetos.arquivo((std::string(c.nome) + ".tov").c_str());
    grava_exemplo(caminho);
    u->arquivos.push_back(QString::fromStdString(caminho));
    j.mnu_abrir_Click();
    j.show();
    std::filesystem::remove(pasta_caso.ini());  // written by Open

    u->respostas = {c.resposta};
    EXPECT_EQ(j.fim_da_sessao(c.pode_perguntar), c.termina);
    if (c.pode_perguntar) {
      ASSERT_EQ(u->perguntas, std::vector<QString>{"Sair do TOV?"});
      EXPECT_NE(u->titulos_perguntas[0], "TOV");
      EXPECT_EQ(u->titulos_perguntas[0], novo_calibra::titulo_pergunta_saida(true));
    } else {
      EXPECT_TRUE(u->perguntas.empty());
    }
    EXPECT_EQ(j.isVisible(), !c.termina);
    EXPECT_EQ(j.projeto().conexao_projeto->is_open(), !c.termina);
    EXPECT_EQ(std::filesystem::exists(pasta_caso.ini()), c.termina);
    if (c.termina) {
      EXPECT_EQ(platform::ini_read("UltimoProjetoAberto", "arquivo", "", pasta_caso.ini()), caminho);
      const std::size_t perguntas = u->perguntas.size();
      EXPECT_TRUE(j.close());
      EXPECT_EQ(u->perguntas.size(), perguntas);
    }
    u->respostas.assign(5, true);
    j.hide();
  }
}
