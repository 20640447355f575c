// The technical grid on screen (offscreen): a whole edit from the click to the redrawn grid, the
// refusals, Esc and a click elsewhere, Tab to the next editable cell and the groove-type list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "grade_tecnica_teste.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
#include "platform/qt/grade.h"
#include "platform/vbnum.h"
#include "support/arquivo_projeto.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_modos_teste.h"
#include "views/janela_teste.h"

using namespace grade_teste;

namespace {

class PainelTeste : public ::testing::Test {
 protected:
  // Making a project file is slow: the example is saved once and copied for each test.
  static void SetUpTestSuite() {
    modelo = new PastaTemporaria;
    Projeto p;
    grava_exemplo_em_arquivo(p, modelo->arquivo("modelo.tov"));
  }
  static void TearDownTestSuite() {
    delete modelo;
    modelo = nullptr;
  }

  void SetUp() override {
    prj = std::make_unique<Projeto>();
    caminho = pasta.arquivo("exemplo.tov");
    std::filesystem::copy_file(modelo->arquivo("modelo.tov"), caminho);
    monta_projeto_exemplo(*prj);
    prj->caminho_projeto = caminho;
    abre_banco_projeto(*prj);
    ASSERT_FALSE(prj->erro_abertura_projeto);
    inicializa_tabelas_constantes(prj->constantes);
    calcula_laminador(*prj);
    prj->passe_atual = 2;
    janela.prj = [this]() -> Projeto& { return *prj; };
    janela.status = [this](const QString& t) { status = t; };
    janela.atualiza_vista = [this] {
      ++vistas;
      painel.atualiza_modo_tecnico(false);
    };
    janela.legenda = [this] { ++legendas; };
    painel.resize(520, 900);
    painel.show();
    painel.atualiza_modo_tecnico(false);
  }

  platform::GridControl& grade() { return *painel.grade; }

  void clica(int linha, int coluna) {
    ASSERT_FALSE(grade().cellRect(linha, coluna).isNull()) << linha << "," << coluna;
    clica_celula(grade(), linha, coluna);
  }

  void abre_secao(SecaoGrade s) {
    for (int r = 1; r < grade().Rows(); ++r)
      if (grade().TextMatrix(r, 1).toStdString() == titulo_secao(s, 0)) return clica(r, 1);
    FAIL() << titulo_secao(s, 0);
  }

  int linha_de(const std::string& rotulo) { return painel.conteudo().linha_do_rotulo(rotulo); }

  void tecla(QWidget* w, int codigo, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
  }

  void digita(const QString& texto) {
    for (QChar c : texto) tecla(painel.caixa_valor, 0, QString(c));
  }

  // The value the project file holds for the gap of pass 2.
  std::string luz_no_arquivo() {
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    return lido.dados_passe[2][1];
  }

  static PastaTemporaria* modelo;
  PastaTemporaria pasta;
  std::string caminho;
  std::unique_ptr<Projeto> prj;
  JanelaGrade janela;
  PainelGradeTecnica painel{janela};
  QString status;
  int vistas = 0;
  int legendas = 0;
};

PastaTemporaria* PainelTeste::modelo = nullptr;

}  // namespace

TEST_F(PainelTeste, EdicaoCompletaGravaRecalculaEMostraOsNovosResultados) {
  ASSERT_EQ(grade().Rows(), 10);
  abre_secao(SecaoGrade::Canal);
  abre_secao(SecaoGrade::BarraSaida);
  EXPECT_GT(grade().Rows(), 10);
  const int luz = linha_de("Luz");
  ASSERT_GT(luz, 0);
  EXPECT_EQ(grade().TextMatrix(luz, 2), "20,00");
  EXPECT_EQ(grade().backColor(luz, 2), kCorEditavel);
  const double altura_antes = prj->resultados_passe[2][17];

  clica(luz, 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  EXPECT_EQ(painel.caixa_valor->text(), "20,00");
  EXPECT_EQ(grade().foreColor(luz, 1), kCorMarcaEdicao);
  EXPECT_FALSE(grade().picture(luz, 0).isNull());
  EXPECT_EQ(painel.caixa_valor->geometry(), grade().cellRect(luz, 2));

  digita("1a5 +");  // letters other than an exponent, blanks and the plus sign do not get in
  EXPECT_EQ(painel.caixa_valor->text(), "15");
  tecla(painel.caixa_valor, Qt::Key_Return, "\r");

  EXPECT_FALSE(painel.caixa_valor->isVisible());
  EXPECT_EQ(prj->dados_passe[2][1], "15");
  EXPECT_EQ(luz_no_arquivo(), "15");
  EXPECT_EQ(vistas, 1);
  EXPECT_GE(legendas, 1);
  // The grid was filled again with the new results.
  EXPECT_NE(prj->resultados_passe[2][17], altura_antes);
  const int nova_luz = linha_de("Luz");
  EXPECT_EQ(grade().TextMatrix(nova_luz, 2), "15,00");
  EXPECT_EQ(grade().foreColor(nova_luz, 1), kCorPreto);
  EXPECT_TRUE(grade().picture(nova_luz, 0).isNull());
  const LinhaGrade* altura = linha(painel.conteudo(), SecaoGrade::BarraSaida, "Altura");
  ASSERT_NE(altura, nullptr);
  const int linha_altura = static_cast<int>(altura - painel.conteudo().linhas.data()) + 1;
  EXPECT_EQ(grade().TextMatrix(linha_altura, 2).toStdString(),
            platform::format_mask(prj->resultados_passe[2][17], "###,##0.00"));
}

TEST_F(PainelTeste, LuzRecusadaVoltaAoTextoAnteriorEAvisaNaBarraDeStatus) {
  abre_secao(SecaoGrade::Canal);
  const int luz = linha_de("Luz");
  clica(luz, 2);
  painel.caixa_valor->clear();
  digita("400");
  tecla(painel.caixa_valor, Qt::Key_Return, "\r");
  EXPECT_EQ(status, "Valor máximo permitido: 300");
  EXPECT_EQ(grade().TextMatrix(luz, 2), "20,00");
  EXPECT_EQ(prj->dados_passe[2][1], "20");
  EXPECT_EQ(vistas, 0);
  EXPECT_EQ(luz_no_arquivo(), "20");
}

// Esc drops what was typed; a click elsewhere takes it as Tab would (it is never dropped unsaid).
TEST_F(PainelTeste, EscDescartaOdigitadoEUmCliqueForaOGrava) {
  abre_secao(SecaoGrade::Canal);
  const int luz = linha_de("Luz");
  clica(luz, 2);
  digita("9");
  tecla(painel.caixa_valor, Qt::Key_Escape);
  EXPECT_FALSE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().TextMatrix(luz, 2), "20,00");
  EXPECT_EQ(grade().foreColor(luz, 1), kCorPreto);

  clica(luz, 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  digita("9");
  clica(luz, 1);  // the label cell
  EXPECT_FALSE(painel.caixa_valor->isVisible());
  EXPECT_EQ(prj->dados_passe[2][1], "9");
  EXPECT_EQ(luz_no_arquivo(), "9");
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(grade().TextMatrix(linha_de("Luz"), 2), "9,00");
}

// Delete and the arrow keys edit as in any text box: the filter only holds back typed characters.
// (On X11 the Delete key carries the character DEL.)
TEST_F(PainelTeste, DeleteESetasEditamOTextoDaCaixa) {
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Luz"), 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  painel.caixa_valor->setText("125");
  painel.caixa_valor->setCursorPosition(0);
  tecla(painel.caixa_valor, Qt::Key_Right);
  tecla(painel.caixa_valor, Qt::Key_Delete, QString(QChar(0x7f)));
  EXPECT_EQ(painel.caixa_valor->text(), "15");
  tecla(painel.caixa_valor, Qt::Key_Home);
  tecla(painel.caixa_valor, Qt::Key_Delete);
  EXPECT_EQ(painel.caixa_valor->text(), "5");
}

// The box's own shortcuts edit its text (they carry control characters, which are no typed
// characters to hold back): Ctrl+A selects, Ctrl+C copies, Ctrl+V pastes, and Enter writes the
// pasted text.
TEST_F(PainelTeste, AtalhosDaCaixaEditamOTexto) {
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Luz"), 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  digita("18");
  const auto atalho = [&](int codigo, char controle) {
    QKeyEvent e(QEvent::KeyPress, codigo, Qt::ControlModifier, QString(QChar(controle)));
    QApplication::sendEvent(painel.caixa_valor, &e);
  };
  atalho(Qt::Key_A, 0x01);
  atalho(Qt::Key_C, 0x03);
  digita("1");
  atalho(Qt::Key_V, 0x16);
  EXPECT_EQ(painel.caixa_valor->text(), "118");
  tecla(painel.caixa_valor, Qt::Key_Return, "\r");
  EXPECT_EQ(luz_no_arquivo(), "118");
}

TEST_F(PainelTeste, TabGravaEAbreAProximaCelulaEditavel) {
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Luz"), 2);
  painel.caixa_valor->clear();
  digita("18");
  tecla(painel.caixa_valor, Qt::Key_Tab, "\t");
  EXPECT_EQ(prj->dados_passe[2][1], "18");
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().Row(), linha_de("Luz de Projeto"));
  // The grey adjusted gap is passed over.
  tecla(painel.caixa_valor, Qt::Key_Tab, "\t");
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().Row(), linha_de("Largura"));
  EXPECT_EQ(painel.caixa_valor->text(), "165");
  // From the last editable row the walk stops at the next section's header.
  const int ultima = linha_de("Tempo até o passe seguinte");
  clica(ultima, 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  tecla(painel.caixa_valor, Qt::Key_Tab, "\t");
  EXPECT_FALSE(painel.caixa_valor->isVisible());
}

// Shift+Tab commits the box as Tab does and opens the editable row above (grey rows passed over);
// before the section's first editable row the walk stops at its header.
TEST_F(PainelTeste, ShiftTabGravaEAbreACelulaEditavelDeCima) {
  const auto shift_tab = [&](int codigo) {
    QKeyEvent e(QEvent::KeyPress, codigo, Qt::ShiftModifier, QStringLiteral("\t"));
    QApplication::sendEvent(painel.caixa_valor, &e);
  };
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Largura"), 2);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  const std::string arquivo = conteudo_arquivo(caminho);
  painel.caixa_valor->clear();
  digita("170");
  shift_tab(Qt::Key_Backtab);
  EXPECT_EQ(grade().TextMatrix(linha_de("Largura"), 2), QStringLiteral("170"));
  EXPECT_FALSE(conteudo_arquivo(caminho) == arquivo) << "Shift+Tab did not write the box";
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  // The grey adjusted gap is passed over.
  EXPECT_EQ(grade().Row(), linha_de("Luz de Projeto"));
  shift_tab(Qt::Key_Tab);  // as some keyboards give it
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().Row(), linha_de("Luz"));
  // Before the section's first editable row the walk stops at its header.
  shift_tab(Qt::Key_Backtab);
  EXPECT_FALSE(painel.caixa_valor->isVisible());
}

TEST_F(PainelTeste, ListaDeTiposOfereceASucessaoEGravaAEscolha) {
  abre_secao(SecaoGrade::Canal);
  const int tipo = linha_de("Tipo de Canal ");
  clica(tipo, 2);
  ASSERT_TRUE(painel.cmb_canal->isVisible());
  EXPECT_FALSE(painel.caixa_valor->isVisible());
  ASSERT_EQ(painel.cmb_canal->count(), 12);  // after the square billet
  EXPECT_EQ(painel.cmb_canal->currentText(), "Caixa HV");
  EXPECT_EQ(vistas, 0);  // the preselection commits nothing

  const int oval = painel.cmb_canal->findText("Oval");
  emit painel.cmb_canal->activated(oval);
  EXPECT_FALSE(painel.cmb_canal->isVisible());
  EXPECT_EQ(prj->dados_equip[2][1], "Oval");
  EXPECT_EQ(prj->dados_passe[2][3], "0");  // cleared, then saved as "0"
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(grade().TextMatrix(linha_de("Tipo de Canal "), 2), "Oval");

  clica(linha_de("Tipo de Canal "), 2);
  tecla(painel.cmb_canal, Qt::Key_Escape);
  EXPECT_FALSE(painel.cmb_canal->isVisible());
  EXPECT_EQ(prj->dados_equip[2][1], "Oval");
}

// The groove type changes by a choice alone. On the closed box an arrow or a letter opens the list
// on the current type instead of choosing; in the list the arrows move the highlight; Alt+Down
// opens and closes it choosing nothing; Return chooses the highlighted item.
TEST_F(PainelTeste, ListaDeTiposMudaSoPelaEscolha) {
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Tipo de Canal "), 2);
  QComboBox& cmb = *painel.cmb_canal;
  ASSERT_TRUE(cmb.isVisible());
  QAbstractItemView& lista = *cmb.view();
  const int atual = cmb.findText("Caixa HV");
  const auto tecla_mod = [](QWidget* w, int k, Qt::KeyboardModifiers m, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, k, m, texto);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
  };
  const auto inalterado = [&](const char* passo) {
    EXPECT_EQ(prj->dados_equip[2][1], "Caixa HV") << passo;
    EXPECT_EQ(luz_no_arquivo(), "20") << passo;
    EXPECT_EQ(vistas, 0) << passo;
    EXPECT_TRUE(cmb.isVisible()) << passo;
    EXPECT_EQ(cmb.currentIndex(), atual) << passo;
  };
  struct Caso {
    const char* nome;
    int tecla;
    Qt::KeyboardModifiers mod;
    QString texto;
  };
  for (const Caso& c : {Caso{"Down", Qt::Key_Down, Qt::NoModifier, {}}, Caso{"Up", Qt::Key_Up, Qt::NoModifier, {}},
                        Caso{"End", Qt::Key_End, Qt::NoModifier, {}}, Caso{"Alt+Down", Qt::Key_Down, Qt::AltModifier, {}},
                        Caso{"O", Qt::Key_O, Qt::NoModifier, QStringLiteral("O")}}) {
    tecla_mod(&cmb, c.tecla, c.mod, c.texto);
    inalterado(c.nome);
    ASSERT_TRUE(lista.isVisible()) << c.nome;  // opened, on the current type or the letter's
    if (c.texto.isEmpty()) EXPECT_EQ(lista.currentIndex().row(), atual) << c.nome;
    else EXPECT_EQ(lista.currentIndex().data().toString().left(1), c.texto) << c.nome;
    tecla_mod(&lista, Qt::Key_Down, Qt::AltModifier);  // closed again, nothing chosen
    EXPECT_FALSE(lista.isVisible()) << c.nome;
    inalterado(c.nome);
  }
  // Opened, the arrows move the highlight; Return chooses it.
  tecla_mod(&cmb, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(lista.isVisible());
  tecla_mod(&lista, Qt::Key_Down, Qt::NoModifier);
  tecla_mod(&lista, Qt::Key_Down, Qt::NoModifier);
  const QString destacado = lista.currentIndex().data().toString();
  EXPECT_EQ(lista.currentIndex().row(), atual + 2);
  inalterado("setas na lista");
  tecla_mod(&lista, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(QString::fromStdString(prj->dados_equip[2][1]), destacado);
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(grade().TextMatrix(linha_de("Tipo de Canal "), 2), destacado);
}

// The drop-down of the groove-type list belongs to the cell's editor. Opening it moves the keyboard
// into its popup (the window system gives the popup's list the focus): the edit goes on. Then a
// click on an item chooses it and writes once; Esc, or a click outside the popup, closes it choosing
// nothing and leaves the list over its cell.
TEST_F(PainelTeste, AListaAbertaDoTipoFazParteDaEdicao) {
  abre_secao(SecaoGrade::Canal);
  const int tipo = linha_de("Tipo de Canal ");
  QComboBox& cmb = *painel.cmb_canal;
  QAbstractItemView& lista = *cmb.view();
  const auto abre = [&](const char* caso) {
    painel.activateWindow();
    QApplication::processEvents();
    clica(tipo, 2);
    ASSERT_TRUE(cmb.isVisible()) << caso;
    ASSERT_TRUE(cmb.hasFocus()) << caso;
    cmb.showPopup();
    ASSERT_TRUE(lista.isVisible()) << caso;
    lista.window()->activateWindow();  // as the window system hands the popup the keyboard
    lista.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(cmb.isVisible()) << caso;
    EXPECT_TRUE(lista.isVisible()) << caso;
    EXPECT_EQ(prj->dados_equip[2][1], "Caixa HV") << caso;
    EXPECT_EQ(vistas, 0) << caso;
  };
  const auto nada_escolhido = [&](const char* caso) {
    QApplication::processEvents();
    EXPECT_FALSE(lista.isVisible()) << caso;
    EXPECT_TRUE(cmb.isVisible()) << caso;
    EXPECT_EQ(prj->dados_equip[2][1], "Caixa HV") << caso;
    EXPECT_EQ(luz_no_arquivo(), "20") << caso;
    EXPECT_EQ(vistas, 0) << caso;
    tecla(&cmb, Qt::Key_Escape);  // the closed list's Esc ends the edit
    EXPECT_FALSE(cmb.isVisible()) << caso;
  };

  abre("Esc");
  tecla(&lista, Qt::Key_Escape);
  nada_escolhido("Esc");

  abre("clique fora");
  QWidget* popup = lista.window();
  QMouseEvent fora(QEvent::MouseButtonPress, QPointF(-10, -10), popup->mapToGlobal(QPointF(-10, -10)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(popup, &fora);
  nada_escolhido("clique fora");

  abre("clique no item");
  const int oval = cmb.findText("Oval");
  ASSERT_GE(oval, 0);
  const QModelIndex item = lista.model()->index(oval, 0, lista.rootIndex());
  lista.scrollTo(item);
  ::clica(lista.viewport(), lista.visualRect(item).center());
  QApplication::processEvents();
  EXPECT_FALSE(cmb.isVisible());
  EXPECT_EQ(prj->dados_equip[2][1], "Oval");
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(grade().TextMatrix(tipo, 2), "Oval");
}

// A value left as it was writes nothing, on every row alike: Enter on each editable row of every
// section of every pass, and Tab from the first one through the walk, with nothing typed, leave the
// project's data in memory and its file byte for byte as they were; the roll-diameter basis stays
// the largest diameter.
TEST_F(PainelTeste, EnterETabSemDigitarNadaNaoGravamNada) {
  const auto bytes = [&] {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string base = prj->dados_gerais[campo_geral::base_diametro_cilindros];
  ASSERT_NE(base, "3");  // not "outro diâmetro": the largest diameter
  const auto gerais = prj->dados_gerais;
  const auto equip = prj->dados_equip;
  const auto colunas = prj->dados_passe;
  const std::string antes = bytes();
  painel.estado().aberta.fill(true);
  int passes = 0, linhas = 0;
  for (int p = 2; p <= prj->passes_analisados; ++p, ++passes) {
    SCOPED_TRACE(p);
    prj->passe_atual = static_cast<std::int16_t>(p);
    painel.atualiza_modo_tecnico(false);
    std::vector<int> editaveis;
    for (int r = 1; r < grade().Rows(); ++r)
      if (const LinhaGrade* l = painel.conteudo().linha(r); l && l->editavel() && l->linha != LinhaTecnica::TipoCanal)
        editaveis.push_back(r);
    ASSERT_FALSE(editaveis.empty());
    for (int r : editaveis) {
      clica(r, 2);
      ASSERT_TRUE(painel.caixa_valor->isVisible()) << r;
      tecla(painel.caixa_valor, Qt::Key_Return, "\r");
      ++linhas;
    }
    clica(editaveis.front(), 2);
    for (int i = 0; i < grade().Rows() && painel.caixa_valor->isVisible(); ++i, ++linhas)
      tecla(painel.caixa_valor, Qt::Key_Tab, "\t");
    EXPECT_FALSE(painel.caixa_valor->isVisible());
  }
  EXPECT_GE(passes, 2);
  EXPECT_GT(linhas, 20);
  EXPECT_EQ(vistas, 0);
  EXPECT_EQ(prj->dados_gerais[campo_geral::base_diametro_cilindros], base);
  EXPECT_TRUE(prj->dados_gerais == gerais);
  EXPECT_TRUE(prj->dados_equip == equip);
  EXPECT_TRUE(prj->dados_passe == colunas);
  EXPECT_TRUE(bytes() == antes);
}

TEST_F(PainelTeste, CliqueNoCabecalhoAlternaASecao) {
  abre_secao(SecaoGrade::Deformacao);
  EXPECT_EQ(grade().Rows(), 10 + 13);
  EXPECT_EQ(grade().backColor(4, 0), kCorCabecalho);
  EXPECT_EQ(grade().backColor(4, 3), kCorCabecalho);
  EXPECT_EQ(grade().backColor(5, 2), kCorSomenteLeitura);
  clica(5, 2);  // a grey value cell opens nothing
  EXPECT_FALSE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().Rows(), 10 + 13);
  clica(4, 3);  // any cell of the header row
  EXPECT_EQ(grade().Rows(), 10);
}

TEST_F(PainelTeste, BarraQueTransbordaOCanalAvisaNoTituloDosValores) {
  EXPECT_EQ(grade().TextMatrix(0, 2), "Valor");
  prj->resultados_passe[2][1] = 130;  // overfill width
  painel.preenche_grade_tecnica();
  EXPECT_EQ(grade().TextMatrix(0, 2), "Valor *** FRISO *** ");
}

TEST_F(PainelTeste, ColunasTemALarguraDosSeusTextos) {
  painel.estado() = tudo_aberto();
  painel.preenche_grade_tecnica();
  const QFontMetrics fm = grade().fontMetrics();
  int rotulos = 0;
  for (int r = 1; r < grade().Rows(); ++r)
    for (int c = 1; c <= 3; ++c) {
      const QString t = grade().TextMatrix(r, c);
      if (t.isEmpty()) continue;
      if (c == 1) ++rotulos;
      EXPECT_GT(grade().columnWidth(c), fm.horizontalAdvance(t)) << r << "," << c << " " << t.toStdString();
    }
  EXPECT_GT(rotulos, 50);
  // The widths given are the least ones: a wider column stays as wide.
  const std::array<int, 4> largas = {400, 1905, 12000, 6000};
  painel.define_larguras_colunas(largas);
  EXPECT_NEAR(grade().ColWidth(2), 12000, 30);
  EXPECT_NEAR(grade().ColWidth(3), 6000, 30);
  // A column the user drags wider keeps its width through the next fill.
  grade().setColumnWidth(1, grade().columnWidth(1) + 40);
  const int arrastada = grade().columnWidth(1);
  painel.preenche_grade_tecnica();
  EXPECT_EQ(grade().columnWidth(1), arrastada);
  // The widths kept as settings are the ones given or dragged, not the widths the texts asked for.
  painel.define_larguras_colunas({400, 1905, 1940, 525});
  EXPECT_GT(grade().ColWidth(1), 1905);
  EXPECT_EQ(painel.larguras_colunas(), (std::array<int, 4>{400, 1905, 1940, 525}));
}

// ---------------------------------------------------------------------------------------------
// An open editor belongs to its cell: for the edit box on a value row (the time to the next pass,
// low in the groove section) and the groove-type list (at its top),
// opened (the box with a typed text), every way the grid moves under it. After each, the editor is
// over its own cell or closed; then Enter (the box) or the list's keys (Down, Down, Return) write
// only the cell the editor is seen over, in memory and in the file, and nothing when it was closed.

namespace {

enum class EditorAberto { Caixa, Lista };

struct MudancaGeometria {
  const char* nome;
  void (*aplica)(class PainelGeometria& t);
  bool so_caixa = false;  // keys typed into the box (the list takes them as its choice)
};

class PainelGeometria : public PainelTeste,
                        public ::testing::WithParamInterface<std::tuple<EditorAberto, MudancaGeometria>> {
 protected:
  void SetUp() override {
    PainelTeste::SetUp();
    divisor.addWidget(&painel);
    divisor.addWidget(&vizinho);
    divisor.resize(900, 600);
    divisor.setSizes({520, 380});
    divisor.show();
    painel.estado() = tudo_aberto();
    painel.preenche_grade_tecnica();
  }
  void TearDown() override { painel.setParent(nullptr); }

 public:
  using PainelTeste::grade;
  using PainelTeste::painel;
  using PainelTeste::prj;
  void roda(int entalhes) {
    // Over the grid, as the mouse wheel turns there: 120 a notch, negative downwards.
    QWidget* v = grade().viewport();
    const QPointF p(v->width() / 2.0, v->height() / 2.0);
    QWheelEvent e(p, v->mapToGlobal(p), {}, QPoint(0, 120 * entalhes), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
  }
  void barra(int passos) {
    for (int i = 0; i < std::abs(passos); ++i)
      grade().verticalScrollBar()->triggerAction(passos > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
  }
  QWidget* editor() {
    return std::get<0>(GetParam()) == EditorAberto::Caixa ? static_cast<QWidget*>(painel.caixa_valor)
                                                          : static_cast<QWidget*>(painel.cmb_canal);
  }
  LinhaTecnica linha_editada() const {
    return std::get<0>(GetParam()) == EditorAberto::Caixa ? LinhaTecnica::TempoPasseSeguinte : LinhaTecnica::TipoCanal;
  }
  int linha_da_grade(LinhaTecnica l) {
    const auto& linhas = painel.conteudo().linhas;
    for (size_t i = 0; i < linhas.size(); ++i)
      if (linhas[i].linha == l) return static_cast<int>(i) + 1;
    return 0;
  }
  void tecla_no(QWidget* w, int codigo) { tecla(w, codigo); }

  QSplitter divisor;
  QWidget vizinho;
};

const MudancaGeometria kMudancas[] = {
    {"RodaUmEntalheAbaixo", [](PainelGeometria& t) { t.roda(-1); }},
    {"RodaUmEntalheAcima", [](PainelGeometria& t) { t.roda(1); }},
    {"RodaTresEntalhesAbaixo", [](PainelGeometria& t) { t.roda(-3); }},
    {"BarraDuasLinhasAbaixo", [](PainelGeometria& t) { t.barra(2); }},
    {"BarraDuasLinhasAcima", [](PainelGeometria& t) { t.barra(-2); }},
    {"BarraAoFim", [](PainelGeometria& t) { t.grade().verticalScrollBar()->setValue(t.grade().verticalScrollBar()->maximum()); }},
    {"PageDownNaCaixa", [](PainelGeometria& t) { t.tecla_no(t.editor(), Qt::Key_PageDown); }, true},
    {"PageDownNaGrade", [](PainelGeometria& t) { t.tecla_no(&t.grade(), Qt::Key_PageDown); }},
    {"SetasNaCaixaERedimensiona",
     [](PainelGeometria& t) {
       for (int i = 0; i < 3; ++i) t.tecla_no(t.editor(), Qt::Key_Down);
       t.painel.resize(t.painel.width(), t.painel.height() - 37);
     },
     true},
    {"Divisor", [](PainelGeometria& t) { t.divisor.setSizes({380, 520}); }},
    {"DivisorNaVertical",
     [](PainelGeometria& t) {
       t.divisor.setOrientation(Qt::Vertical);
       t.divisor.setSizes({250, 350});
     }},
    {"Redimensiona", [](PainelGeometria& t) { t.divisor.resize(700, 420); }},
    {"SecaoAbaixoAlternada",
     [](PainelGeometria& t) {
       t.painel.estado().aberta_(SecaoGrade::BarraEntrada) = false;
       t.painel.preenche_grade_tecnica();
     }},
    {"SecaoDoEditorFechada",
     [](PainelGeometria& t) {
       t.painel.estado().aberta_(SecaoGrade::Canal) = false;
       t.painel.preenche_grade_tecnica();
     }},
    {"RecalculoDeOutroPasse",
     [](PainelGeometria& t) {
       t.prj->dados_passe[3][1] = "15";
       t.painel.atualiza_modo_tecnico(false);
     }},
    {"LarguraDeColuna", [](PainelGeometria& t) { t.grade().setColumnWidth(1, t.grade().columnWidth(1) + 60); }},
};

}  // namespace

TEST_P(PainelGeometria, OEditorFicaSobreASuaCelulaOuFechaEGravaSoNela) {
  const MudancaGeometria& mudanca = std::get<1>(GetParam());
  const bool caixa = std::get<0>(GetParam()) == EditorAberto::Caixa;
  if (mudanca.so_caixa && !caixa) GTEST_SKIP() << "the list takes the arrows as its choice";
  const int aberta = linha_da_grade(linha_editada());
  ASSERT_GT(aberta, 0);
  ASSERT_EQ(grade().backColor(aberta, 2), kCorEditavel);
  // The row opened in the middle of the view where it can be, so that the grid moves both ways.
  grade().scrollToItem(grade().item(aberta - 1, 2), QAbstractItemView::PositionAtCenter);
  grade().verticalScrollBar()->setValue(std::max(1, grade().verticalScrollBar()->value()));
  ASSERT_FALSE(grade().cellRect(aberta, 2).intersected(grade().viewport()->geometry()).isEmpty());
  clica(aberta, 2);
  ASSERT_TRUE(editor()->isVisible());
  if (caixa) {
    painel.caixa_valor->selectAll();
    digita("3");
  }
  const auto passe_antes = prj->dados_passe[2];
  const auto equip_antes = prj->dados_equip[2];
  const std::string arquivo_antes = conteudo_arquivo(caminho);

  mudanca.aplica(*this);

  const bool aberto = editor()->isVisible();
  if (aberto) {
    const int propria = linha_da_grade(linha_editada());
    ASSERT_GT(propria, 0);
    const QRect vista = grade().viewport()->geometry();
    EXPECT_EQ(editor()->geometry(), grade().cellRect(propria, 2).intersected(vista));
    EXPECT_EQ(grade().rowAtPoint(editor()->geometry().center()), propria);
    EXPECT_EQ(grade().foreColor(propria, 1), kCorMarcaEdicao);  // the row is marked where it is now
  }
  // Nothing moved was written.
  EXPECT_EQ(prj->dados_passe[2], passe_antes);
  EXPECT_EQ(prj->dados_equip[2], equip_antes);

  if (!aberto) {
    EXPECT_TRUE(conteudo_arquivo(caminho) == arquivo_antes);
    return;
  }
  std::string escolhido;
  if (caixa) {
    tecla(painel.caixa_valor, Qt::Key_Return, "\r");
  } else {
    const int i = painel.cmb_canal->currentIndex() + 1;
    ASSERT_LT(i, painel.cmb_canal->count());
    escolhido = painel.cmb_canal->itemText(i).toStdString();
    // Down opens the list on the current type, Down there highlights the next, Return chooses it.
    tecla(painel.cmb_canal, Qt::Key_Down);
    ASSERT_TRUE(painel.cmb_canal->view()->isVisible());
    tecla(painel.cmb_canal->view(), Qt::Key_Down);
    tecla(painel.cmb_canal->view(), Qt::Key_Return, "\r");
  }
  EXPECT_FALSE(editor()->isVisible());
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  for (const Projeto* p : {prj.get(), &lido}) {
    const char* onde = p == &lido ? "file" : "memory";
    auto equip = equip_antes;
    if (caixa) {
      equip[col_equip::tempo_passe_seguinte] = "3";
      EXPECT_EQ(p->dados_passe[2], passe_antes) << onde;
    } else {
      equip[col_equip::tipo_canal] = escolhido;
    }
    EXPECT_EQ(p->dados_equip[2], equip) << onde;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CadaMudanca, PainelGeometria,
    ::testing::Combine(::testing::Values(EditorAberto::Caixa, EditorAberto::Lista), ::testing::ValuesIn(kMudancas)),
    [](const ::testing::TestParamInfo<PainelGeometria::ParamType>& i) {
      return std::string(std::get<0>(i.param) == EditorAberto::Caixa ? "Caixa" : "Lista") + "_" +
             std::get<1>(i.param).nome;
    });

// A value the rule puts back is said where it was typed, and the refresh that follows (the mill
// is saved and recalculated with the former value) does not cover the reason with its next-pass
// hint; the hint comes back once the user acts in the grid again.
TEST_F(PainelTeste, ARecusaQueRepoeOValorFicaDitaDepoisDaAtualizacao) {
  std::vector<QString> escritos;
  janela.status = [&](const QString& t) {
    status = t;
    escritos.push_back(t);
  };
  // The pass gives the distance to the next pass and no time: each fill hints how to free the time.
  prj->dados_equip[2][col_equip::tempo_passe_seguinte] = "0";
  abre_secao(SecaoGrade::Canal);
  const QString dica = status;
  ASSERT_FALSE(dica.isEmpty());
  const int raio = linha_de("Raio na Concordância");
  ASSERT_GT(raio, 0);
  const QString antes = grade().TextMatrix(raio, 2);
  clica(raio, 2);
  painel.caixa_valor->selectAll();
  digita("999");
  escritos.clear();
  tecla(painel.caixa_valor, Qt::Key_Return, "\r");
  EXPECT_EQ(vistas, 1);  // saved and recalculated with the former value
  EXPECT_EQ(grade().TextMatrix(linha_de("Raio na Concordância"), 2), antes);
  ASSERT_FALSE(escritos.empty());
  // Said with the limit it passed.
  EXPECT_TRUE(status.startsWith(QStringLiteral("Raio na Concordância deve ser um valor menor ou igual a "))) << status.toStdString();
  EXPECT_NE(status, dica);
  const QString recusa = status;
  // Another refresh (a redraw of the window) still leaves it said.
  painel.atualiza_modo_tecnico(false);
  EXPECT_EQ(status, recusa);
  // The user acts: the grid's hint is back.
  clica(linha_de("Luz"), 1);
  EXPECT_EQ(status, dica);
}

// A refusal's words end with the navigation that leaves its cell: a click on another cell, the
// grid filled for another pass (a stand or pass picked elsewhere), the user moving to another mode
// or window. A refusal a Tab said stays while the Tab opens the next cell, and ends with the next.
TEST_F(PainelTeste, ARecusaTerminaComANavegacaoQueDeixaASuaCelula) {
  abre_secao(SecaoGrade::Canal);
  const QString recusa = QStringLiteral("Valor máximo permitido: 300");
  const auto recusa_luz = [&](int tecla_confirma) {
    clica(linha_de("Luz"), 2);
    painel.caixa_valor->selectAll();
    digita("400");
    tecla(painel.caixa_valor, tecla_confirma, tecla_confirma == Qt::Key_Tab ? "\t" : "\r");
    ASSERT_EQ(status, recusa);
  };
  struct Caso {
    const char* nome;
    std::function<void()> navega;
  };
  const Caso casos[] = {
      {"clique noutra célula", [&] { clica(linha_de("Largura"), 2); }},
      {"outro passe", [&] {
         prj->passe_atual = 3;
         painel.atualiza_modo_tecnico(false);
       }},
      {"outro modo ou janela", [&] { painel.encerra_editores(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    prj->passe_atual = 2;
    painel.atualiza_modo_tecnico(false);
    recusa_luz(Qt::Key_Return);
    c.navega();
    EXPECT_NE(status.toStdString(), recusa.toStdString());
    painel.encerra_editores();
  }
  prj->passe_atual = 2;
  painel.atualiza_modo_tecnico(false);
  recusa_luz(Qt::Key_Tab);
  ASSERT_TRUE(painel.caixa_valor->isVisible());
  EXPECT_EQ(grade().Row(), linha_de("Luz de Projeto"));
  EXPECT_EQ(status, recusa);
  tecla(painel.caixa_valor, Qt::Key_Tab, "\t");
  EXPECT_NE(status.toStdString(), recusa.toStdString());
  EXPECT_EQ(prj->dados_passe[2][1], "20");
}

// A box a way out takes (a mode, a pass, a window) whose text its row refuses: the refusal is said
// with the row and the pass it was typed for, nothing is written, and the words stay said on the
// pass shown next, until the user acts in the grid.
TEST_F(PainelTeste, ARecusaNumaSaidaDizALinhaEOPasse) {
  abre_secao(SecaoGrade::Canal);
  clica(linha_de("Luz"), 2);
  painel.caixa_valor->selectAll();
  digita("400");
  // As the main window ends the editors before it moves elsewhere.
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  painel.encerra_editores();
  const QString recusa = QStringLiteral("Luz do passe 1: valor digitado não gravado. Valor máximo permitido: 300");
  EXPECT_FALSE(painel.editando());
  EXPECT_EQ(status, recusa);
  EXPECT_EQ(prj->dados_passe[2][1], "20");
  EXPECT_EQ(luz_no_arquivo(), "20");
  prj->passe_atual = 3;
  painel.atualiza_modo_tecnico(false);
  EXPECT_EQ(status, recusa);
  clica(linha_de("Luz"), 1);
  EXPECT_NE(status, recusa);
}

// The value column keeps its width whatever the pass's status says: the heading carries the
// status, its cause first, cut at the column's edge, and its tooltip says it whole.
TEST_F(PainelTeste, AColunaDosValoresNaoMudaComASituacaoDoPasse) {
  abre_secao(SecaoGrade::Canal);
  const int largura = grade().columnWidth(2);
  prj->dados_passe[2][1] = "0";  // no gap: the pass is not calculated
  calcula_laminador(*prj);
  painel.preenche_grade_tecnica();
  const QString cabecalho = grade().TextMatrix(0, 2);
  ASSERT_TRUE(cabecalho.startsWith("Valor *** ")) << cabecalho.toStdString();
  EXPECT_EQ(grade().columnWidth(2), largura);
  // The heading leads with the cause; the tooltip says it whole, with what it is the cause of.
  const QString causa = cabecalho.mid(QStringLiteral("Valor *** ").size()).trimmed();
  EXPECT_FALSE(causa.startsWith("Passe não calculado")) << cabecalho.toStdString();
  EXPECT_EQ(grade().horizontalHeaderItem(2)->toolTip(), "*** Passe não calculado: " + causa);
  prj->dados_passe[2][1] = "20";
  calcula_laminador(*prj);
  painel.preenche_grade_tecnica();
  EXPECT_EQ(grade().TextMatrix(0, 2), "Valor");
  EXPECT_EQ(grade().columnWidth(2), largura);
  EXPECT_EQ(grade().horizontalHeaderItem(2)->toolTip(), QString());
}
