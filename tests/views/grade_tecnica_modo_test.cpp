// The technical grid in the main window: opening a project shows it in the technical panel (by
// every way of opening), a committed edit goes through the window's view refresh, and a picture of
// the panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/janela_principal_teste.h"
#include "calc/calculo.h"
#include "app/boasvindas.h"
#include "app/novo_calibra.h"
#include "app/preferencias.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "views/cores.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_teste.h"
#include "views/modo_tecnico.h"

namespace {

class ModoTecnicoJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    modo = static_cast<ModoTecnico*>(&janela->registra_modo(std::make_unique<ModoTecnico>(*janela)));
    inicia_com_exemplo();
  }

  platform::GridControl& grade() { return *modo->painel().grade; }
  void clica(int linha, int coluna) { clica_celula(grade(), linha, coluna); }

  ModoTecnico* modo = nullptr;
};

}  // namespace

TEST_F(ModoTecnicoJanela, ProjetoAbertoMostraAGradeNoPainelTecnico) {
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  EXPECT_EQ(modo->painel().parentWidget(), filho<QWidget>(*janela, "area_grade_tecnica"));
  EXPECT_EQ(janela->modo<ModoTecnico>(), modo);
  EXPECT_EQ(grade().Rows(), 10);  // every section closed after an open
  EXPECT_EQ(grade().TextMatrix(0, 1), "Variável");
  EXPECT_EQ(grade().TextMatrix(1, 1), "Canal");
  EXPECT_EQ(grade().TextMatrix(9, 1), "Esforços do Passe");
  EXPECT_EQ(janela->projeto().passe_atual, 2);
  // The technical picture was drawn: it is no longer one plain colour.
  const QImage& imagem = modo->figura().surface().image();
  ASSERT_FALSE(imagem.isNull());
  const QRgb canto = imagem.pixel(0, 0);
  bool desenhado = false;
  for (int y = 0; y < imagem.height() && !desenhado; y += 3)
    for (int x = 0; x < imagem.width() && !desenhado; x += 3) desenhado = imagem.pixel(x, y) != canto;
  EXPECT_TRUE(desenhado);
}

TEST_F(ModoTecnicoJanela, EdicaoGravaRecalculaPelaAtualizacaoDaJanela) {
  clica(1, 1);  // opens the groove section
  const int luz = modo->painel().conteudo().linha_do_rotulo("Luz");
  ASSERT_GT(luz, 0);
  clica(luz, 2);
  ASSERT_TRUE(modo->painel().caixa_valor->isVisible());
  modo->painel().caixa_valor->selectAll();
  modo->painel().caixa_valor->insert("300,5");  // typed over the selection
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(modo->painel().caixa_valor, &enter);
  EXPECT_EQ(janela->statusBar()->currentMessage(), "Valor máximo permitido: 300");

  clica(luz, 2);
  modo->painel().caixa_valor->selectAll();
  modo->painel().caixa_valor->insert("16");  // typed over the selection
  QApplication::sendEvent(modo->painel().caixa_valor, &enter);
  EXPECT_EQ(janela->projeto().dados_passe[2][1], "16");
  EXPECT_EQ(grade().TextMatrix(modo->painel().conteudo().linha_do_rotulo("Luz"), 2), "16,00");
  EXPECT_TRUE(grade().isEnabled());
}

// A gap of 0 typed into the grid is refused where it is typed. A gap of 0 the project holds: the
// pass is not calculated, nor are the passes after it, and the value column's heading says why on
// each of them.
TEST_F(ModoTecnicoJanela, LuzZeroNaoCalculadaEExplicada) {
  QSpinBox& seletor = *filho<QSpinBox>(*janela, "seletor_passe");
  Projeto& prj = janela->projeto();
  seletor.setValue(1);  // pass row 2, a box pass
  QApplication::processEvents();
  ASSERT_EQ(prj.passe_atual, 2);
  if (!modo->painel().conteudo().linha(modo->painel().conteudo().linha_do_rotulo("Canal"))->aberta)
    clica(modo->painel().conteudo().linha_do_rotulo("Canal"), 1);
  const int luz = modo->painel().conteudo().linha_do_rotulo("Luz");
  ASSERT_GT(luz, 0);
  clica(luz, 2);
  ASSERT_TRUE(modo->painel().caixa_valor->isVisible());
  modo->painel().caixa_valor->selectAll();
  modo->painel().caixa_valor->insert("0");  // typed over the selection
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  const std::string gap = prj.dados_passe[2][1];
  QApplication::sendEvent(modo->painel().caixa_valor, &enter);
  QApplication::processEvents();
  EXPECT_EQ(janela->statusBar()->currentMessage(), "Valor inválido: informe um número maior que 0 e até 300");
  EXPECT_EQ(prj.dados_passe[2][1], gap);
  prj.dados_passe[2][1] = "0";
  calcula_laminador(prj);
  janela->atualiza_vista_atual();
  QApplication::processEvents();
  EXPECT_FALSE(prj.situacao_calculo_passe[2]);
  EXPECT_FALSE(prj.situacao_calculo_passe[3]);
  // The heading leads with the cause; its tooltip says it whole.
  EXPECT_EQ(grade().TextMatrix(0, 2), "Valor *** luz 0 *** ");
  EXPECT_EQ(grade().horizontalHeaderItem(2)->toolTip().toStdString(), "*** Passe não calculado: luz 0 ***");
  grava_png(modo->painel(), "luz_zero_caixa.png");
  seletor.setValue(2);
  QApplication::processEvents();
  EXPECT_EQ(grade().TextMatrix(0, 2), "Valor *** o cálculo parou no passe 1: luz 0 *** ");
}

// The grid at the window's steps, seen after the resize redraw refills it: a project loaded closes
// the loads section only; a new project closes every section.
TEST_F(ModoTecnicoJanela, SecoesDaGradeNosPassosDaJanela) {
  const auto abre_secao = [&](const char* titulo) {
    const int linha = modo->painel().conteudo().linha_do_rotulo(titulo);
    ASSERT_GT(linha, 0) << titulo;
    clica(linha, 1);
  };
  // The sections open in the grid as shown: Canal, Esforços.
  const auto abertas = [&] {
    std::pair<bool, bool> a;
    for (const char* titulo : {"Canal", "Esforços do Passe"}) {
      const LinhaGrade* l = modo->painel().conteudo().linha(modo->painel().conteudo().linha_do_rotulo(titulo));
      (titulo[0] == 'C' ? a.first : a.second) = l && l->aberta;
    }
    return a;
  };
  abre_secao("Canal");
  abre_secao("Esforços do Passe");
  ASSERT_EQ(abertas(), std::make_pair(true, true));

  janela->notifica(ProjetoCarregado{});
  EXPECT_EQ(abertas(), std::make_pair(true, true));  // not refilled before the redraw
  janela->notifica(JanelaRedimensionada{});
  EXPECT_EQ(abertas(), std::make_pair(true, false));
  janela->notifica(ProjetoReiniciado{});
  janela->notifica(JanelaRedimensionada{});
  EXPECT_EQ(abertas(), std::make_pair(false, false));
  EXPECT_EQ(grade().Rows(), 10);
}

// The preferences window shows a sample of the chosen colour scheme: its background, and the two
// bar colours inside it.
TEST_F(ModoTecnicoJanela, PreferenciasMostramAAmostraDoEsquema) {
  std::vector<QImage> amostras;
  usuario->ao_executar = [&](QDialog& d) {
    auto& p = dynamic_cast<preferencias&>(d);
    for (int i : {6, 0, 7}) {
      p.cmb_amostra->setCurrentIndex(i);
      amostras.push_back(p.pic_amostra->pixmap().toImage());
    }
    p.botao_cancelar_Click();
    return p.result();
  };
  janela->mnu_preferencias_Click();
  ASSERT_EQ(amostras.size(), 3u);
  const int esquemas[] = {6, 0, 7};
  for (int k = 0; k < 3; ++k) {
    const QImage& a = amostras[k];
    ASSERT_FALSE(a.isNull()) << esquemas[k];
    std::set<QRgb> cores;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) cores.insert(a.pixel(x, y) & 0xFFFFFF);
    for (int elemento = 1; elemento <= 3; ++elemento) {
      const QRgb esperada = platform::to_qcolor(*cor_do_esquema_em_uso(esquemas[k], elemento)).rgb() & 0xFFFFFF;
      EXPECT_TRUE(cores.count(esperada)) << "esquema " << esquemas[k] << " elemento " << elemento;
    }
  }
  EXPECT_NE(amostras[0], amostras[1]);
}

// A picture of the technical panel with the example project, its groove, bar and deformation
// sections open, written to the file named by TOV_CAPTURA_GRADE (the test does nothing without it).
TEST_F(ModoTecnicoJanela, CapturaDoPainelTecnico) {
  const char* destino = std::getenv("TOV_CAPTURA_GRADE");
  if (!destino) GTEST_SKIP() << "TOV_CAPTURA_GRADE não definido";
  auto& e = modo->painel().estado();
  for (SecaoGrade s : {SecaoGrade::Canal, SecaoGrade::BarraEntrada, SecaoGrade::Deformacao}) e.aberta_(s) = true;
  janela->projeto().passe_atual = 3;
  janela->atualiza_vista_atual();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(janela->grab().save(QString::fromLocal8Bit(destino)));
}

namespace {

// Whether the middle of the picture holds something drawn: a groove drawn for a smaller picture
// stays in its top-left corner and leaves the middle in the background colour.
bool meio_desenhado(const QImage& imagem) {
  if (imagem.width() < 20 || imagem.height() < 20) return false;
  const QRgb fundo = imagem.pixel(0, 0);
  for (int y = imagem.height() / 4; y < imagem.height() * 3 / 4; ++y)
    for (int x = imagem.width() / 4; x < imagem.width() * 3 / 4; ++x)
      if (imagem.pixel(x, y) != fundo) return true;
  return false;
}

}  // namespace

// Every way a user opens a project ends with the technical view drawn for the panel's size: the
// grid has its rows and the picture the groove.
TEST(AberturaNaJanela, TodoCaminhoDeAberturaDesenhaAGradeEOCanal) {
  struct Caminho {
    const char* nome;
    bool boas_vindas;      // the welcome window shows at start-up
    bool ultimo_projeto;   // the settings name the example as the last project
    std::function<int(QDialog&)> na_janela;  // what the user does in a modal window
    std::function<void(novo_calibra&, InteracaoTeste&, const std::string& novo)> depois;  // after start-up
  };
  // The welcome window is modal: the main window takes its size while it is open, before the
  // project is.
  const auto abre_pela_boas_vindas = [](QDialog& d) {
    QApplication::processEvents();
    if (auto* b = dynamic_cast<boasvindas*>(&d)) b->botao_abrir_projeto_Click();
    return d.result();
  };
  const auto ultimo_pela_boas_vindas = [](QDialog& d) {
    QApplication::processEvents();
    if (auto* b = dynamic_cast<boasvindas*>(&d)) b->botao_ultimo_projeto_Click();
    return d.result();
  };
  const Caminho caminhos[] = {
      {"boas-vindas, abrir um projeto", true, false, abre_pela_boas_vindas, {}},
      {"boas-vindas, último projeto", true, true, ultimo_pela_boas_vindas, {}},
      {"último projeto ao iniciar", false, true, {}, {}},
      {"menu Arquivo, Abrir", false, false, {}, [](novo_calibra& j, InteracaoTeste&, const std::string&) {
         filho<QAction>(j, "mnu_abrir")->trigger();
       }},
      {"barra, Abrir", false, false, {}, [](novo_calibra& j, InteracaoTeste&, const std::string&) {
         j.botao_toolbar(QStringLiteral("abrir"))->trigger();
       }},
      {"Novo, depois Abrir", false, false, {}, [](novo_calibra& j, InteracaoTeste& u, const std::string& novo) {
         u.arquivos.push_front(QString::fromStdString(novo));
         filho<QAction>(j, "mnu_novo")->trigger();
         filho<QAction>(j, "mnu_abrir")->trigger();
       }},
  };
  for (const Caminho& c : caminhos) {
    SCOPED_TRACE(c.nome);
    PastaPrograma pasta;
    PastaTemporaria projetos;
    const std::string caminho = projetos.arquivo("exemplo.tov");
    grava_exemplo(caminho);
    std::string ini = c.boas_vindas ? "" : "[BoasVindas]\nabrir=nao\n";
    if (c.ultimo_projeto) ini += "[Preferencias]\naoiniciar=1\n[UltimoProjetoAberto]\narquivo=" + caminho + "\n";
    escreve_arquivo(pasta.ini(), ini);

    auto usuario = std::make_shared<InteracaoTeste>();
    usuario->ao_executar = c.na_janela;
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    auto janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [] {};
    auto& modo = static_cast<ModoTecnico&>(janela->registra_modo(std::make_unique<ModoTecnico>(*janela)));
    janela->Form_Load();
    QApplication::processEvents();
    if (c.depois) c.depois(*janela, *usuario, projetos.arquivo("novo.tov"));

    EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
    EXPECT_EQ(janela->estado().projeto_aberto, 1);
    EXPECT_GE(modo.painel().grade->Rows(), 10);
    EXPECT_EQ(modo.painel().grade->TextMatrix(1, 1), "Canal");
    const QImage& imagem = modo.figura().surface().image();
    EXPECT_EQ(imagem.size(), modo.figura().size());
    EXPECT_TRUE(meio_desenhado(imagem));

    usuario->respostas.assign(5, true);
    janela->hide();
  }
}

namespace {

// Keys typed into a widget as the keyboard sends them.
void digita(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent k(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &k);
  }
}

// The bytes a project file holds, with its write-ahead log: what any save changes.
[[maybe_unused]] std::string bytes_do_projeto(const std::string& caminho) {
  return conteudo_arquivo(caminho) + conteudo_arquivo(caminho + "-wal");
}

void tecla(QWidget* w, int k) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(w, &e);
}

}  // namespace

// The gap typed with the keys: a negative gap and a gap of 0 are refused in the words of the gap's
// one rule (above 0 up to 300 mm), a gap above 300 by its maximum; the cell and the project file
// keep the gap in force. A gap taken empties the refusal of the status bar. The edit box covers its
// own row only.
TEST_F(ModoTecnicoJanela, LuzRecusadaPelasTeclasDizPorqueEAValidaApagaORecado) {
  Projeto& prj = janela->projeto();
  clica(1, 1);  // opens the groove section
  const int luz = modo->painel().conteudo().linha_do_rotulo("Luz");
  ASSERT_GT(luz, 0);
  const std::string gap = prj.dados_passe[2][1];
  const QString celula = grade().TextMatrix(luz, 2);
  const std::string arquivo = bytes_do_projeto(prj.caminho_projeto);
  QLineEdit* Text1 = modo->painel().caixa_valor;
  struct Caso {
    const char* digitado;
    const char* motivo;
  };
  const Caso casos[] = {
      {"-3", "Valor inválido: informe um número maior que 0 e até 300"},
      {"-0,5", "Valor inválido: informe um número maior que 0 e até 300"},
      {"0", "Valor inválido: informe um número maior que 0 e até 300"},
      {"500", "Valor máximo permitido: 300"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    clica(luz, 2);
    ASSERT_TRUE(Text1->isVisible());
    EXPECT_LE(Text1->height(), grade().rowHeight(luz));
    digita(Text1, QString::fromUtf8(c.digitado));
    EXPECT_EQ(Text1->text(), QString::fromUtf8(c.digitado));
    tecla(Text1, Qt::Key_Return);
    EXPECT_EQ(janela->statusBar()->currentMessage(), QString::fromUtf8(c.motivo));
    EXPECT_EQ(prj.dados_passe[2][1], gap);
    EXPECT_EQ(grade().TextMatrix(luz, 2), celula);
    EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
  }
  clica(luz, 2);
  digita(Text1, QStringLiteral("0,5"));
  tecla(Text1, Qt::Key_Return);
  EXPECT_EQ(prj.dados_passe[2][1], "0,5");
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());
  EXPECT_FALSE(bytes_do_projeto(prj.caminho_projeto) == arquivo);
  clica(luz, 2);
  digita(Text1, QStringLiteral("12"));
  tecla(Text1, Qt::Key_Return);
  EXPECT_EQ(prj.dados_passe[2][1], "12");
  EXPECT_EQ(janela->statusBar()->currentMessage(), QString());
}

// The groove-type list opens over its own row, not over the row below too.
TEST_F(ModoTecnicoJanela, ListaDeTiposCobreSoASuaLinha) {
  clica(1, 1);
  const int tipo = modo->painel().conteudo().linha_do_rotulo("Tipo de Canal ");
  ASSERT_GT(tipo, 0);
  clica(tipo, 2);
  QComboBox* cmb = modo->painel().cmb_canal;
  ASSERT_TRUE(cmb->isVisible());
  const QRect celula = grade().cellRect(tipo, 2);
  EXPECT_LE(cmb->geometry().bottom(), celula.bottom() + 1);
  EXPECT_GE(cmb->geometry().top(), celula.top());
  grava_png(*modo->painel().grade, "lista_tipos.png");
}
