// The help against the program: every key and menu a page names is one the program has, F1 opens
// the page of the window that has the focus in every window, and what a window cuts or refuses it
// says, with the limit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/boasvindas.h"
#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "app/novo_calibra.h"
#include "app/preferencias.h"
#include "app/propriedades.h"
#include "drawing/dados_desenho.h"
#include "drawing/desenho_do_canal_janela.h"
#include "editor/entrada_de_dados.h"
#include "janela_principal_teste.h"
#include "model/projeto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/tecla_teste.h"
#include "platform/ini.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/relato_gravacao_teste.h"

namespace {

QString le(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The text of a stretch of a page: tags out, entities and blanks as a reader sees them.
QString texto_html(QString t) {
  t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  return t.simplified();
}

// A menu caption as the menu shows it to the reader: no mnemonic, no trailing dots.
QString legenda(QString t) {
  t.remove(QLatin1Char('&'));
  while (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t.trimmed();
}

QString sem_traco(QString t) { return t.replace(QChar(0x2212), QLatin1Char('-')); }

// Every item of the menu bar by its path "Arquivo > Imprimir > Redução Média".
void junta_itens(const QList<QAction*>& acoes, const QString& acima, std::map<QString, QAction*>& itens) {
  for (QAction* a : acoes) {
    if (a->isSeparator()) continue;
    const QString caminho = acima.isEmpty() ? legenda(a->text()) : acima + QStringLiteral(" > ") + legenda(a->text());
    itens[caminho] = a;
    if (a->menu()) junta_itens(a->menu()->actions(), caminho, itens);
  }
}

// A key as a page writes it ("Ctrl+F1", "Alt+↓") as a key sequence.
QKeySequence tecla_da_pagina(QString t) {
  t.replace(QStringLiteral("↓"), QStringLiteral("Down")).replace(QStringLiteral("↑"), QStringLiteral("Up"));
  t.replace(QStringLiteral("PgDn"), QStringLiteral("PgDown"));
  return QKeySequence::fromString(t, QKeySequence::PortableText);
}

// The keys of a stretch of a page: each "<kbd>A</kbd>+<kbd>B</kbd>" run.
std::vector<QString> teclas(const QString& html) {
  static const QRegularExpression re(QStringLiteral(R"re(<kbd>([^<]+)</kbd>(?:\s*\+\s*<kbd>([^<]+)</kbd>)?)re"));
  std::vector<QString> r;
  for (auto m = re.globalMatch(html); m.hasNext();) {
    const auto c = m.next();
    r.push_back(c.captured(2).isEmpty() ? c.captured(1) : c.captured(1) + QLatin1Char('+') + c.captured(2));
  }
  return r;
}

// The menu paths of a stretch of a page: in a bold text, or in a table cell of its own text (no bold in
// it), each "A > B ..." between commas, semicolons, brackets and an "ou".
std::vector<QString> caminhos(const QString& html) {
  static const QRegularExpression re(QStringLiteral(R"re(<(b|td)>(.*?)</\1>)re"),
                                     QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression corte(QStringLiteral(R"re([,;()]| ou )re"));
  std::vector<QString> r;
  for (auto m = re.globalMatch(html); m.hasNext();) {
    const auto c = m.next();
    if (c.captured(1) == QStringLiteral("td") && c.captured(2).contains(QStringLiteral("<b>"))) continue;
    for (const QString& parte : texto_html(c.captured(2)).split(corte)) {
      const QString t = parte.trimmed();
      if (t.contains(QStringLiteral(" > "))) r.push_back(t);
    }
  }
  return r;
}

// The keys every box, list and grid of the program takes as the desktop's own: a page names them to
// say how one types, not as commands.
bool tecla_de_edicao(const QKeySequence& k) {
  static const std::set<QString> edicao{"Tab", "Shift+Tab", "Enter", "Return", "Esc", "Home", "End",
                                        "PgUp", "PgDown", "Alt+Down", "Down", "Up", "Space"};
  return edicao.count(k.toString(QKeySequence::PortableText)) != 0;
}

class AjudaNasJanelas : public ::testing::Test {
 protected:
  void SetUp() override {
    usuario = std::make_shared<InteracaoTeste>();
    janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [] {};
  }
  void TearDown() override {
    usuario->respostas.assign(5, true);
    janela->hide();
    janela.reset();
  }

  // F1 pressed where the focus is in `w`, as the keyboard sends it.
  static void f1(QWidget* w, Qt::KeyboardModifiers mods = Qt::NoModifier) { tecla(w, Qt::Key_F1, mods); }

  PastaPrograma pasta;
  std::shared_ptr<InteracaoTeste> usuario;
  std::unique_ptr<novo_calibra> janela;
};

}  // namespace

// Every menu path a page names is an item of the menu bar, every command key it names is the
// shortcut of an item (the typing keys aside), and a table row that pairs a key with a menu item
// names that item's own key.
TEST_F(AjudaNasJanelas, TeclasEMenusDasPaginasExistemNoPrograma) {
  std::map<QString, QAction*> itens;
  junta_itens(janela->menuBar()->actions(), {}, itens);
  std::set<QString> menus;
  for (QAction* a : janela->menuBar()->actions()) menus.insert(legenda(a->text()));
  ASSERT_TRUE(menus.count(QStringLiteral("Arquivo")));
  std::map<QString, QString> atalhos;  // key -> path
  for (const auto& [caminho, a] : itens)
    if (!a->shortcut().isEmpty()) atalhos[a->shortcut().toString(QKeySequence::PortableText)] = caminho;
  ASSERT_TRUE(atalhos.count(QStringLiteral("Ctrl+F1")));

  int nomeados = 0;
  const QStringList paginas = QDir(pasta_ajuda()).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(paginas.size(), 8);
  for (const QString& nome : paginas) {
    const QString html = le(caminho_pagina_ajuda(nome));
    for (const QString& caminho : caminhos(html)) {
      SCOPED_TRACE((nome + QStringLiteral(": ") + caminho).toStdString());
      const QString primeiro = caminho.section(QStringLiteral(" > "), 0, 0);
      // The data editor's tree ("Dados > Geral", "Dados de Projeto > Processo") is not a menu.
      if (!menus.count(primeiro)) {
        EXPECT_TRUE(primeiro == QStringLiteral("Dados") || primeiro == QStringLiteral("Trens") ||
                    primeiro == QStringLiteral("Motores") || primeiro == QStringLiteral("Blocos") ||
                    primeiro == QStringLiteral("Dados de Projeto"))
            << "neither a menu nor the editor's tree";
        continue;
      }
      ++nomeados;
      EXPECT_TRUE(itens.count(sem_traco(caminho))) << "no such menu item";
    }
    for (const QString& t : teclas(html)) {
      SCOPED_TRACE((nome + QStringLiteral(": ") + t).toStdString());
      const QKeySequence k = tecla_da_pagina(t);
      ASSERT_FALSE(k.isEmpty());
      if (tecla_de_edicao(k)) continue;
      ++nomeados;
      EXPECT_TRUE(atalhos.count(k.toString(QKeySequence::PortableText))) << "no command has this key";
    }
    // A row that names one command key and one menu item names the item's own key.
    static const QRegularExpression linha(QStringLiteral(R"re(<tr>(.*?)</tr>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto m = linha.globalMatch(html); m.hasNext();) {
      const QString tr = m.next().captured(1);
      std::vector<QString> comandos;
      for (const QString& t : teclas(tr))
        if (!tecla_de_edicao(tecla_da_pagina(t))) comandos.push_back(t);
      std::vector<QString> do_menu;
      for (const QString& c : caminhos(tr))
        if (menus.count(c.section(QStringLiteral(" > "), 0, 0))) do_menu.push_back(sem_traco(c));
      if (comandos.size() != 1 || do_menu.size() != 1 || !itens.count(do_menu[0])) continue;
      SCOPED_TRACE((nome + QStringLiteral(": ") + comandos[0] + QStringLiteral(" ") + do_menu[0]).toStdString());
      EXPECT_EQ(itens[do_menu[0]]->shortcut().toString().toStdString(),
                tecla_da_pagina(comandos[0]).toString().toStdString());
    }
  }
  EXPECT_GT(nomeados, 30);  // the walk read the pages' keys and menus
}

// F1 in each window opens the window's page (a window without one: the page of the window it was
// opened from, and the first page at the end); Ctrl+F1 is the window's own.
TEST_F(AjudaNasJanelas, F1AbreAPaginaDaJanelaComFoco) {
  PastaTemporaria dir;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, dir.arquivo("ajuda.tov"));
  RelatoGravacaoTeste relato;
  int esquema = 1;
  entrada_de_dados::Ganchos g;
  g.interacao = usuario.get();
  auto editor = std::make_unique<entrada_de_dados>(*prj, g);
  auto* aviso_do_editor = new QMessageBox(editor.get());
  const struct {
    const char* onde;
    std::function<std::unique_ptr<QWidget>()> cria;  // none: `alvo` below
    const char* pagina;
  } casos[] = {
      {"janela principal", {}, pagina_ajuda::inicio},
      {"boas-vindas", [&] { return std::make_unique<boasvindas>(*usuario, std::function<void()>{}); },
       pagina_ajuda::inicio},
      {"editor", {}, pagina_ajuda::dados},
      {"caixa sobre o editor", {}, pagina_ajuda::dados},
      {"aços", [&] { return std::make_unique<frm_aco>(*prj, *usuario, relato, [](const QString&) {}); },
       pagina_ajuda::acos},
      {"notas", [&] { return std::make_unique<frm_notas>(*prj, *usuario, relato); }, pagina_ajuda::dados},
      {"desenho do canal", [&] { return std::make_unique<DesenhoDoCanalJanela>(*prj); }, pagina_ajuda::impressos},
      {"carimbo", [&] { return std::make_unique<dados_desenho>(*prj, relato, *usuario); }, pagina_ajuda::impressos},
      {"preferências",
       [&] { return std::make_unique<preferencias>(*usuario, esquema, [] {}, nullptr); }, pagina_ajuda::modos},
      {"propriedades", [&] { return std::make_unique<propriedades>(*prj); }, pagina_ajuda::modos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.onde);
    std::unique_ptr<QWidget> criada = c.cria ? c.cria() : nullptr;
    QWidget* alvo = criada ? criada.get()
                    : std::string(c.onde) == "editor"             ? static_cast<QWidget*>(editor.get())
                    : std::string(c.onde) == "caixa sobre o editor" ? static_cast<QWidget*>(aviso_do_editor)
                                                                   : static_cast<QWidget*>(janela.get());
    // The key goes to a widget inside the window, as the focus has it.
    QWidget* foco = alvo;
    if (auto* caixa = alvo->findChild<QLineEdit*>()) foco = caixa;
    usuario->externos.clear();
    f1(foco, Qt::ControlModifier);
    EXPECT_TRUE(usuario->externos.empty()) << "Ctrl+F1 opened help";
    f1(foco);
    ASSERT_EQ(usuario->externos.size(), 1u);
    EXPECT_EQ(usuario->externos[0], caminho_pagina_ajuda(QString::fromLatin1(c.pagina)));
  }
  // Without a browser the editor says so on its own status line.
  usuario->abre_externo = false;
  f1(editor.get());
  EXPECT_EQ(editor->texto_estado->text(),
            QStringLiteral("Nenhum navegador abriu a página de ajuda: abra o arquivo %1 num navegador.")
                .arg(caminho_pagina_ajuda(QString::fromLatin1(pagina_ajuda::dados))));
}

// Each window's "Ajuda" opens the window's page, and that page has a section on the window; with no
// browser it says which file to open.
TEST_F(AjudaNasJanelas, AjudaDeCadaJanelaAbreUmaPagina) {
  PastaTemporaria dir;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, dir.arquivo("carimbo.tov"));
  RelatoGravacaoTeste relato;
  int esquema = 1;
  dados_desenho carimbo(*prj, relato, *usuario);
  preferencias prefs(*usuario, esquema, [] {}, nullptr);
  propriedades props(*prj);
  const struct {
    const char* onde;
    QWidget* janela;
    const char* pagina;
    const char* secao;  // the id of the page's section on the window; none: the whole page
  } casos[] = {
      {"carimbo", &carimbo, pagina_ajuda::impressos, nullptr},
      {"preferências", &prefs, pagina_ajuda::modos, "preferencias"},
      {"propriedades", &props, pagina_ajuda::modos, "propriedades"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.onde);
    const QString pagina = caminho_pagina_ajuda(QString::fromLatin1(c.pagina));
    if (c.secao) {
      // The section names every field's caption of the window.
      const QString html = le(pagina);
      const qsizetype inicio = html.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(QLatin1String(c.secao)));
      ASSERT_GE(inicio, 0) << "no section on the window";
      const QString secao = texto_html(html.mid(inicio, html.indexOf(QStringLiteral("<h2"), inicio + 1) - inicio));
      QStringList rotulos;
      for (const QGroupBox* g : c.janela->findChildren<QGroupBox*>()) rotulos << g->title();
      for (const QLabel* r : c.janela->findChildren<QLabel*>())
        if (r->frameShape() == QFrame::NoFrame) rotulos << r->text();  // a framed label shows a value
      ASSERT_FALSE(rotulos.isEmpty());
      for (QString rotulo : rotulos) {
        rotulo = legenda(rotulo);
        if (rotulo.endsWith(QLatin1Char(':'))) rotulo.chop(1);
        if (!rotulo.isEmpty()) EXPECT_TRUE(secao.contains(rotulo)) << rotulo.toStdString();
      }
    }
    usuario->externos.clear();
    usuario->mensagens.clear();
    usuario->abre_externo = true;
    auto* ajuda = c.janela->findChild<QPushButton*>(QStringLiteral("botao_ajuda"));
    ASSERT_NE(ajuda, nullptr);
    ASSERT_TRUE(ajuda->isEnabled());
    ajuda->click();
    ASSERT_EQ(usuario->externos.size(), 1u);
    EXPECT_EQ(usuario->externos[0], pagina);
    usuario->abre_externo = false;
    ajuda->click();
    ASSERT_EQ(usuario->mensagens.size(), 1u);
    EXPECT_TRUE(usuario->mensagens[0].texto.contains(pagina));
  }
}

// Every button of the toolbar says in its tooltip what it does (the three printers among them).
TEST_F(AjudaNasJanelas, CadaBotaoDaBarraTemDica) {
  int botoes = 0;
  for (QToolBar* barra : janela->findChildren<QToolBar*>())
    for (QAction* a : barra->actions()) {
      if (a->isSeparator() || a->icon().isNull()) continue;
      ++botoes;
      EXPECT_FALSE(a->toolTip().trimmed().isEmpty()) << a->objectName().toStdString();
    }
  EXPECT_GE(botoes, 25);
  for (const char* chave : {"impmotor", "imp_processo", "modo_aco"}) {
    auto* b = janela->findChild<QAction*>(QStringLiteral("tb_") + QLatin1String(chave));
    ASSERT_NE(b, nullptr) << chave;
    EXPECT_FALSE(b->toolTip().isEmpty()) << chave;
  }
}

// The welcome window greys "Abrir último projeto aberto" while there is no last project to open.
TEST_F(AjudaNasJanelas, BoasVindasSemUltimoProjetoFicaCinza) {
  {
    boasvindas b(*usuario, {});
    EXPECT_FALSE(b.botao_ultimo_projeto->isEnabled());
    EXPECT_FALSE(b.rotulo_ultimo_projeto->isEnabled());
  }
  PastaTemporaria dir;
  const std::string ultimo = dir.arquivo("ultimo.tov");
  grava_exemplo(ultimo);
  platform::ini_write("UltimoProjetoAberto", "arquivo", ultimo, pasta.ini());
  boasvindas b(*usuario, {});
  EXPECT_TRUE(b.botao_ultimo_projeto->isEnabled());
  EXPECT_TRUE(b.rotulo_ultimo_projeto->isEnabled());
}

// A text typed or pasted past what a box keeps is cut at the limit and the cut is said, with the
// limit, where the window says things (the box's tooltip where it has no place of its own); the words
// go once the text is within the limit again.
TEST_F(AjudaNasJanelas, TextoAlemDoLimiteECortadoEDito) {
  PastaTemporaria dir;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, dir.arquivo("limites.tov"));
  RelatoGravacaoTeste relato;
  frm_addaco aco(*prj, *usuario, relato, nullptr);
  frm_add_notas nota(*prj, *usuario, relato, nullptr);
  propriedades props(*prj);
  dados_desenho carimbo(*prj, relato, *usuario);
  const auto dica = [] { return QToolTip::text(); };
  const struct {
    const char* onde;
    QWidget* janela;
    QLineEdit* caixa;
    int limite;  // what the file's column keeps
    std::function<QString()> dito;
  } casos[] = {
      {"nome do aço", &aco, aco.caixa_descricao, 150, [&] { return aco.rotulo_motivo->text(); }},
      {"fator do aço", &aco, aco.caixa_fator, 10, [&] { return aco.rotulo_motivo->text(); }},
      {"autor da nota", &nota, nota.txt_autor, 150, [&] { return nota.rotulo_aviso->text(); }},
      {"revisão da nota", &nota, nota.txt_revisao, 10, [&] { return nota.rotulo_aviso->text(); }},
      {"descrição do projeto", &props, props.txt_descricao, 250, dica},
      {"número do desenho", &carimbo, carimbo.txt_numero_desenho, 10, dica},
      {"visto", &carimbo, carimbo.txt_visto, 20, dica},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.onde);
    c.janela->show();
    QApplication::processEvents();
    c.caixa->clear();
    c.caixa->setFocus();
    for (int i = 0; i < c.limite + 3; ++i) tecla(c.caixa, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(c.caixa->text(), QString(c.limite, QLatin1Char('x')));
    EXPECT_EQ(c.dito(), QStringLiteral("O texto digitado tem %1 caracteres, e este campo guarda no máximo %2: ficaram "
                                       "os primeiros %2.")
                            .arg(c.limite + 1)
                            .arg(c.limite));
    if (c.dito() != dica()) {
      tecla(c.caixa, Qt::Key_Backspace);
      EXPECT_TRUE(c.dito().isEmpty()) << "the words stay after the text is within the limit";
    }
    // A paste past the limit is cut as typing is.
    c.caixa->clear();
    QApplication::clipboard()->setText(QString(c.limite + 7, QLatin1Char('y')));
    c.caixa->paste();
    EXPECT_EQ(c.caixa->text().size(), c.limite);
    EXPECT_TRUE(c.dito().contains(QString::number(c.limite + 7))) << c.dito().toStdString();
    c.janela->hide();
  }
}

// Where the motor charts and the gap table are shown they say what they show: the charts their axes
// and colours, the fill limit what it paints.
TEST_F(AjudaNasJanelas, GraficosDoMotorELimiteDoAjusteDizemOQueMostram) {
  PastaTemporaria dir;
  const std::string caminho = dir.arquivo("motor.tov");
  grava_exemplo(caminho);
  janela->cria_modos();
  usuario->arquivos.push_back(QString::fromStdString(caminho));
  janela->mnu_abrir_Click();
  ASSERT_EQ(janela->projeto().caminho_projeto, caminho);
  filho<QAction>(*janela, "mnu_modo_motor")->trigger();
  int graficos = 0;
  for (QWidget* c : janela->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^graf_motor")))) {
    ++graficos;
    for (const char* palavra : {"rpm", "kW", "verde", "azul", "vermelha"})
      EXPECT_TRUE(c->toolTip().contains(QLatin1String(palavra))) << c->objectName().toStdString() << " " << palavra;
  }
  EXPECT_GE(graficos, 2);
  filho<QAction>(*janela, "mnu_modo_ajuste_luz")->trigger();
  const QString limite = filho<QWidget>(*janela, "udluz")->toolTip();
  EXPECT_TRUE(limite.contains(QStringLiteral("100 %"))) << limite.toStdString();
  EXPECT_TRUE(limite.contains(QStringLiteral("vermelho"))) << limite.toStdString();
}
