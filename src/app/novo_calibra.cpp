#include "app/novo_calibra.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "app/arquivos_projeto.h"
#include "app/boasvindas.h"
#include "app/configuracao.h"
#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "app/gaiola_laminacao.h"
#include "app/icones.h"
#include "app/imprime_graficos_motor.h"
#include "app/interacao.h"
#include "app/irpara.h"
#include "app/online.h"
#include "tools/frm_blocos.h"
#include "tools/frm_canal_usinado.h"
#include "tools/frm_graficos.h"
#include "tools/frm_modo_aco.h"
#include "tools/frm_modo_tensoes.h"
#include "tools/frm_reducao_media.h"
#include "tools/relat_reducao.h"
#include "tools/frm_modo_velocidade.h"
#include "app/preferencias.h"
#include "app/propriedades.h"
#include "app/sobre.h"
#include "app/textos.h"
#include "calc/calculo.h"
#include "drawing/modo_desenho.h"
#include "editor/modo_editor_dados.h"
#include "views/modo_contato.h"
#include "views/modo_motor.h"
#include "views/todos_passes.h"
#include "views/um_passe.h"
#include "model/banco_projeto.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/ini.h"
#include "platform/qt/chart_view.h"
#include "platform/vbnum.h"
#include "reports/modo_relatorios.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_ajuste_luz.h"
#include "views/modo_simulador.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"

namespace {

const QString kFiltroTov = QStringLiteral("Arquivos TOV (*.tov)");

// The toolbar: key of each button 1..31 ("" for the three separators).
const char* const kBotoes[32] = {
    "",         "novo",       "abrir",         "duplicar",    "imprimir",     "impequip",      "impreduc",
    "graficos", "desenho_do_canal", "canal_usinado", "",      "preferencias", "dadosprojeto",  "",
    "modosimulador", "modotecnico", "modoluz",  "modocontato", "des_canal",   "des_entrada",   "des_saida",
    "",         "umpasse",    "todospasses",   "modo_motor",  "modo_velocidade", "modo_tensoes", "notas",
    "blocos",   "impmotor",   "imp_processo",  "modo_aco",
};

// Tooltip text numbers of buttons 1..28 (0: none).
constexpr int kDicas[32] = {0,   850, 719, 857, 858, 859, 571, 851, 777, 878, 0,   852, 745, 0,   853, 854,
                            775, 776, 455, 266, 270, 0,   768, 769, 905, 893, 901, 920, 945, 0,   0,   0};

using Comando = novo_calibra::Comando;

// Toolbar keys of the commands that other parts connect.
const std::map<QString, Comando>& comandos_da_toolbar() {
  static const std::map<QString, Comando> m = {
      {"imprimir", Comando::RelatorioProjeto},  {"impequip", Comando::RelatorioEquipamento},
      {"impreduc", Comando::RelatorioReducaoMedia}, {"graficos", Comando::Graficos},
      {"desenho_do_canal", Comando::DesenhoCanal}, {"canal_usinado", Comando::CanalUsinado},
      {"dadosprojeto", Comando::DadosProjeto},   {"modosimulador", Comando::ModoSimulador},
      {"modoluz", Comando::ModoAjusteLuz},       {"modocontato", Comando::ModoContato},
      {"umpasse", Comando::UmPasse},             {"todospasses", Comando::TodosPasses},
      {"modo_motor", Comando::ModoMotor},        {"modo_velocidade", Comando::ModoVelocidade},
      {"modo_tensoes", Comando::ModoTensoes},    {"notas", Comando::RelatorioNotas},
      {"blocos", Comando::ModoBlocos},           {"impmotor", Comando::ImprimeMotor},
      {"imp_processo", Comando::RelatorioProcesso}, {"modo_aco", Comando::ModoAco},
  };
  return m;
}

// A picture area: a sunken frame whose content the views put in its layout.
QFrame* area_figura(QWidget* pai, const char* nome, bool moldura = true) {
  auto* w = new QFrame(pai);
  w->setObjectName(QString::fromLatin1(nome));
  if (moldura) {
    w->setFrameShape(QFrame::Panel);
    w->setFrameShadow(QFrame::Sunken);
  }
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(w->frameWidth(), w->frameWidth(), w->frameWidth(), w->frameWidth());
  l->setSpacing(0);
  return w;
}

QSplitter* divisor(Qt::Orientation o, QWidget* pai, const char* nome) {
  auto* s = new QSplitter(o, pai);
  s->setObjectName(QString::fromLatin1(nome));
  s->setChildrenCollapsible(false);
  return s;
}

bool conexao_aberta(const Projeto& p) { return p.conexao_projeto && p.conexao_projeto->is_open(); }

}  // namespace

// =================================================================================================
// Construction

novo_calibra::novo_calibra(std::shared_ptr<InteracaoUsuario> interacao, QWidget* pai)
    : QMainWindow(pai), interacao_(std::move(interacao)), projeto_(std::make_unique<Projeto>()) {
  if (!interacao_) interacao_ = std::make_shared<InteracaoTela>();
  setObjectName(QStringLiteral("novo_calibra"));
  setWindowTitle(QStringLiteral("Sistema TOV"));
  setWindowIcon(icone_programa());
  encerra_programa = [] { QCoreApplication::exit(0); };

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(20000);

  cria_menus();
  cria_toolbar();
  cria_paineis();
  conecta_sinais();
  statusBar()->setObjectName(QStringLiteral("sb1"));
  modifica_novocalibra();

#ifndef QT_NO_SESSIONMANAGER
  // The desktop session is ending: the session manager waits for the answer of the close question.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(
        app, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& sessao) {
          const bool pode_perguntar = sessao.allowsInteraction();
          const bool termina = fim_da_sessao(pode_perguntar);
          if (pode_perguntar) sessao.release();
          if (!termina) sessao.cancel();
        },
        Qt::DirectConnection);
#endif
}

// The panels go before the modes that fill them, so that no widget reaches a mode already gone.
novo_calibra::~novo_calibra() {
  delete takeCentralWidget();
  modos_.clear();
}

void novo_calibra::cria_menus() {
  QMenuBar* barra = menuBar();
  auto item = [this](QMenu* menu, QAction*& a, const char* nome, const QKeySequence& atalho = {}) {
    a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(nome));
    if (!atalho.isEmpty()) a->setShortcut(atalho);
    return a;
  };
  auto submenu = [](QMenu* pai, QAction*& a, const char* nome) {
    QMenu* m = pai->addMenu(QString());
    m->setObjectName(QString::fromLatin1(nome));
    a = m->menuAction();
    a->setObjectName(QString::fromLatin1(nome));
    return m;
  };
  auto topo = [barra](QAction*& a, const char* nome) {
    QMenu* m = barra->addMenu(QString());
    m->setObjectName(QString::fromLatin1(nome));
    a = m->menuAction();
    a->setObjectName(QString::fromLatin1(nome));
    return m;
  };

  QMenu* arquivo = topo(mnu_arquivo, "mnu_arquivo");
  item(arquivo, mnu_novo, "mnu_novo", QKeySequence(Qt::CTRL | Qt::Key_N));
  item(arquivo, mnu_abrir, "mnu_abrir", QKeySequence(Qt::CTRL | Qt::Key_O));
  item(arquivo, mnu_duplicar, "mnu_duplicar", QKeySequence(Qt::CTRL | Qt::Key_D));
  arquivo->addSeparator();
  item(arquivo, mnu_graficos, "mnu_graficos");
  arquivo->addSeparator();
  item(arquivo, mnu_conexao_off, "mnu_conexao_off");
  item(arquivo, mnu_conexao_on, "mnu_conexao_on");
  barra_conexao = arquivo->addSeparator();
  QMenu* imprimir = submenu(arquivo, mnu_imprimir, "mnu_imprimir");
  item(imprimir, mnu_imp_ficha_calibracao, "mnu_imp_ficha_calibracao", QKeySequence(Qt::CTRL | Qt::Key_P));
  item(imprimir, mnu_dados_equipamento, "mnu_dados_equipamento");
  item(imprimir, mnu_imp_desenho_canal, "mnu_imp_desenho_canal");
  QMenu* reducao = submenu(imprimir, mnu_reduc_media_principal, "mnu_reduc_media_principal");
  item(reducao, mnu_relat_reduc_media, "mnu_relat_reduc_media");
  item(reducao, mnu_graf_reduc_media, "mnu_graf_reduc_media");
  item(reducao, mnu_reduc_media_passes, "mnu_reduc_media_passes");
  arquivo->addSeparator();
  item(arquivo, mnu_sair, "mnu_sair");

  QMenu* editar = topo(mnu_editar, "mnu_editar");
  item(editar, mnu_propriedades, "mnu_propriedades");
  barra10 = editar->addSeparator();
  barra10->setObjectName(QStringLiteral("barra10"));
  item(editar, mnu_preferencias, "mnu_preferencias", QKeySequence(Qt::CTRL | Qt::Key_J));

  QMenu* exibir = topo(mnu_exibir, "mnu_exibir");
  item(exibir, mnu_canal, "mnu_canal");
  item(exibir, mnu_barraentrada, "mnu_barraentrada");
  item(exibir, mnu_barra_saida, "mnu_barra_saida");
  exibir->addSeparator();
  item(exibir, mnu_umpasse, "mnu_umpasse");
  item(exibir, mnu_todospasses, "mnu_todospasses");
  exibir->addSeparator();
  item(exibir, mnu_zoommais, "mnu_zoommais");
  item(exibir, mnu_zoommenos, "mnu_zoommenos");
  item(exibir, mnu_mover, "mnu_mover");

  QMenu* laminador = topo(mnu_laminador, "mnu_laminador");
  item(laminador, mnu_modo_simulador, "mnu_modo_simulador", QKeySequence(Qt::Key_F2));
  item(laminador, mnu_modo_tecnico, "mnu_modo_tecnico", QKeySequence(Qt::Key_F3));
  item(laminador, mnu_modo_ajuste_luz, "mnu_modo_ajuste_luz", QKeySequence(Qt::Key_F4));
  item(laminador, mnu_modo_contato, "mnu_modo_contato", QKeySequence(Qt::Key_F5));
  item(laminador, mnu_modo_motor, "mnu_modo_motor", QKeySequence(Qt::Key_F7));
  laminador->addSeparator();
  mnu_trem_menu = submenu(laminador, mnu_trem, "mnu_trem");
  laminador->addSeparator();
  item(laminador, mnu_proximo_trem, "mnu_proximo_trem");
  item(laminador, mnu_trem_anterior, "mnu_trem_anterior");
  laminador->addSeparator();
  item(laminador, mnu_proximo_passe, "mnu_proximo_passe");
  item(laminador, mnu_passe_anterior, "mnu_passe_anterior");

  QMenu* ferramentas = topo(mnu_ferramentas, "mnu_ferramentas");
  item(ferramentas, mnu_desenho, "mnu_desenho", QKeySequence(Qt::CTRL | Qt::Key_F1));
  item(ferramentas, mnu_modovelocidade, "mnu_modovelocidade", QKeySequence(Qt::CTRL | Qt::Key_F2));
  item(ferramentas, mnu_modo_tensoes, "mnu_modo_tensoes", QKeySequence(Qt::CTRL | Qt::Key_F3));
  item(ferramentas, mnu_modo_blocos, "mnu_modo_blocos", QKeySequence(Qt::CTRL | Qt::Key_F4));
  item(ferramentas, mnu_canal_usinado, "mnu_canal_usinado", QKeySequence(Qt::CTRL | Qt::Key_F5));
  item(ferramentas, mnu_notas, "mnu_notas", QKeySequence(Qt::CTRL | Qt::Key_F6));

  QMenu* ajuda = topo(mnu_ajuda, "mnu_ajuda");
  item(ajuda, mnu_ajuda_contexto, "mnu_ajuda_contexto", QKeySequence(Qt::Key_F1));
  item(ajuda, mnu_indice_ajuda, "mnu_indice_ajuda");
  ajuda->addSeparator();
  item(ajuda, mnu_sobre_programa, "mnu_sobre_programa");

  mnu_dummy = new QMenu(this);
  mnu_dummy->setObjectName(QStringLiteral("mnu_dummy"));
  mnu_dummy_menu = mnu_dummy->addAction(QStringLiteral("dummy menu"));
  mnu_dummy_menu->setObjectName(QStringLiteral("mnu_dummy_menu"));

  // Check marks: the mode and view in force are read from them.
  for (QAction* a : {mnu_modo_simulador, mnu_modo_tecnico, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_modo_motor,
                     mnu_umpasse, mnu_todospasses, mnu_desenho, mnu_graf_reduc_media, mnu_conexao_off, mnu_conexao_on,
                     mnu_canal, mnu_barraentrada, mnu_barra_saida})
    a->setCheckable(true);
  mnu_modo_tecnico->setChecked(true);
  marca_exibicao();
  mnu_conexao_off->setChecked(true);
  mnu_conexao_off->setVisible(false);
  mnu_conexao_on->setVisible(false);
  barra_conexao->setVisible(false);

  // The captions the routine of the captions does not set.
  mnu_modo_motor->setText(QStringLiteral("Modo &Motor"));
  mnu_canal_usinado->setText(QStringLiteral("Canal Usinado"));
  mnu_notas->setText(QStringLiteral("Notas"));
  mnu_conexao_off->setText(QStringLiteral("&Modo Offline"));
  mnu_conexao_on->setText(QStringLiteral("&Modo Online"));

  // Commands of other parts: disabled until connected. Items without a command stay disabled.
  for (QAction* a : {mnu_graficos, mnu_imp_ficha_calibracao, mnu_dados_equipamento, mnu_imp_desenho_canal,
                     mnu_relat_reduc_media, mnu_graf_reduc_media, mnu_reduc_media_passes, mnu_propriedades,
                     mnu_umpasse, mnu_todospasses, mnu_zoommais, mnu_zoommenos, mnu_mover, mnu_modo_simulador,
                     mnu_modo_ajuste_luz, mnu_modo_contato, mnu_modo_motor, mnu_proximo_trem, mnu_trem_anterior,
                     mnu_proximo_passe, mnu_passe_anterior, mnu_desenho, mnu_modovelocidade, mnu_modo_tensoes,
                     mnu_modo_blocos, mnu_canal_usinado, mnu_notas, mnu_indice_ajuda})
    a->setEnabled(false);

  esconde_menu();
  mnu_ajuda_contexto->setVisible(true);
}

void novo_calibra::cria_toolbar() {
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  Toolbar1->setFloatable(false);
  Toolbar1->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, Toolbar1);
  for (int n = 1; n <= 31; ++n) {
    const QString chave = QString::fromLatin1(kBotoes[n]);
    if (chave.isEmpty()) {
      Toolbar1->addSeparator();
      continue;
    }
    QAction* a = Toolbar1->addAction(icone_toolbar(chave), QString());
    a->setObjectName(QStringLiteral("tb_") + chave);
    a->setData(chave);
    if (n >= 18 && n <= 20) a->setCheckable(true);
    numeros_botoes_[n] = a;
    botoes_[chave] = a;
    connect(a, &QAction::triggered, this, [this, chave] { Toolbar1_ButtonClick(chave); });
  }
  for (const auto& [chave, comando] : comandos_da_toolbar()) botoes_[chave]->setEnabled(false);
}

QAction* novo_calibra::botao_toolbar(int numero) const {
  if (numero < 1 || numero > 31) return nullptr;
  return numeros_botoes_[numero];
}

QAction* novo_calibra::botao_toolbar(const QString& chave) const {
  const auto it = botoes_.find(chave);
  return it == botoes_.end() ? nullptr : it->second;
}

void novo_calibra::cria_paineis() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("area_paineis"));
  auto* raiz = new QVBoxLayout(central);
  raiz->setContentsMargins(6, 4, 6, 2);
  raiz->setSpacing(2);

  // --- Technical panel.
  xs3 = divisor(Qt::Horizontal, central, "xs3");
  fg1 = area_figura(xs3, "fg1");
  fg1->setMinimumWidth(120);
  xsplit4 = divisor(Qt::Vertical, xs3, "xsplit4");
  auto* trens = area_figura(xsplit4, "painel_trens", false);
  ts22 = new QTabBar(trens);
  ts22->setObjectName(QStringLiteral("ts22"));
  ts22->setExpanding(false);
  pic33 = area_figura(trens, "pic33");
  pic33->setMinimumHeight(60);
  trens->layout()->addWidget(ts22);
  trens->layout()->addWidget(pic33);
  static_cast<QVBoxLayout*>(trens->layout())->setStretch(1, 1);
  auto* canal = area_figura(xsplit4, "painel_canal_motor", false);
  tab_motorMT = new QTabBar(canal);
  tab_motorMT->setObjectName(QStringLiteral("tab_motorMT"));
  tab_motorMT->setExpanding(false);
  tab_motorMT->addTab(QString());
  auto* pilha = new QStackedWidget(canal);
  picture55 = area_figura(pilha, "picture55");
  graf_motorMT = area_figura(pilha, "graf_motorMT");
  pilha->addWidget(picture55);
  pilha->addWidget(graf_motorMT);
  canal->layout()->addWidget(tab_motorMT);
  canal->layout()->addWidget(pilha);
  static_cast<QVBoxLayout*>(canal->layout())->setStretch(1, 1);
  connect(tab_motorMT, &QTabBar::currentChanged, pilha, [pilha](int i) { pilha->setCurrentIndex(i == 1 ? 1 : 0); });
  xs3->addWidget(fg1);
  direita_xs3 = new QStackedWidget(xs3);
  direita_xs3->setObjectName(QStringLiteral("direita_xs3"));
  direita_xs3->addWidget(xsplit4);
  tab_todos = area_figura(direita_xs3, "tab_todos", false);
  tab_motor = area_figura(direita_xs3, "tab_motor", false);
  Picture11 = area_figura(direita_xs3, "Picture11");
  for (QWidget* w : {tab_todos, tab_motor, Picture11}) direita_xs3->addWidget(w);
  xs3->addWidget(direita_xs3);
  xsplit4->addWidget(trens);
  xsplit4->addWidget(canal);
  xs3->setSizes({pos_xs3_, 10000 - pos_xs3_});
  xsplit4->setSizes({pos_xsplit4_, 10000 - pos_xsplit4_});

  // --- Simulator panel: the value panel and the picture are filled by the simulator mode.
  xSplit1 = divisor(Qt::Vertical, central, "xSplit1");
  xSplit1->setHandleWidth(7);
  xSplit2 = divisor(Qt::Horizontal, xSplit1, "xSplit2");
  pic1 = area_figura(xSplit2, "pic1", false);
  auto* trens_s = area_figura(xSplit2, "painel_trens_s", false);
  ts2 = new QTabBar(trens_s);
  ts2->setObjectName(QStringLiteral("ts2"));
  ts2->setExpanding(false);
  pic3 = area_figura(trens_s, "pic3");
  trens_s->layout()->addWidget(ts2);
  trens_s->layout()->addWidget(pic3);
  static_cast<QVBoxLayout*>(trens_s->layout())->setStretch(1, 1);
  xSplit2->addWidget(pic1);
  xSplit2->addWidget(trens_s);
  Picture5 = area_figura(xSplit1, "Picture5");
  xSplit1->addWidget(xSplit2);
  xSplit1->addWidget(Picture5);

  // --- Gap-adjustment panel: the strip and the picture with its grid are filled by the gap mode.
  xluz = divisor(Qt::Vertical, central, "xluz");
  Picture1 = area_figura(xluz, "Picture1", false);
  vista_luz = area_figura(xluz, "vista_luz", false);
  xluz->addWidget(Picture1);
  xluz->addWidget(vista_luz);
  xluz->setStretchFactor(1, 1);

  // --- Contact-analysis panel.
  xangulo = divisor(Qt::Vertical, central, "xangulo");
  Picture3 = area_figura(xangulo, "Picture3", false);
  pic5_angulo = area_figura(xangulo, "pic5_angulo");
  xangulo->addWidget(Picture3);
  xangulo->addWidget(pic5_angulo);
  xangulo->setSizes({53, 600});

  for (QSplitter* s : {xs3, xSplit1, xluz, xangulo}) {
    raiz->addWidget(s, 1);
    s->hide();
  }
  raiz->addStretch(0);

  // --- Shared steppers and labels, bottom right.
  auto* rodape = new QHBoxLayout;
  rodape->addStretch(1);
  sstrens = new QLabel(central);
  sstrens->setObjectName(QStringLiteral("sstrens"));
  udtrens = new QSpinBox(central);
  udtrens->setObjectName(QStringLiteral("udtrens"));
  sstrens_s = new QLabel(central);
  sstrens_s->setObjectName(QStringLiteral("sstrens_s"));
  udtrens_s = new QSpinBox(central);
  udtrens_s->setObjectName(QStringLiteral("udtrens_s"));
  sspasses1 = new QLabel(central);
  sspasses1->setObjectName(QStringLiteral("sspasses1"));
  ud1 = new QSpinBox(central);
  ud1->setObjectName(QStringLiteral("ud1"));
  ud1->setRange(0, 0);
  ud1->setKeyboardTracking(false);  // a typed number counts on Enter, not digit by digit
  for (QWidget* w : std::initializer_list<QWidget*>{sstrens, udtrens, sstrens_s, udtrens_s, sspasses1, ud1}) {
    rodape->addWidget(w);
    w->hide();
  }
  for (QLabel* l : {sspasses1, sstrens, sstrens_s}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  udtrens->setEnabled(false);
  udtrens_s->setEnabled(false);
  raiz->addLayout(rodape);
  setCentralWidget(central);
  Toolbar1->installEventFilter(this);
}

void novo_calibra::conecta_sinais() {
  auto menu = [this](QAction* a, std::function<void()> f) {
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] {
      CursorOcupado ocupado;
      try {
        f();
      } catch (const std::exception& e) {
        relata_erro(QStringLiteral("Erro menu: "), e);
      }
      // Whatever the command did to the current pass, the pass label shows the pass it left.
      escreve_legenda_passe();
    });
  };
  menu(mnu_novo, [this] { mnu_novo_Click(); });
  menu(mnu_abrir, [this] { mnu_abrir_Click(); });
  menu(mnu_duplicar, [this] { mnu_duplicar_Click(); });
  menu(mnu_sair, [this] { mnu_sair_Click(); });
  menu(mnu_preferencias, [this] { mnu_preferencias_Click(); });
  menu(mnu_sobre_programa, [this] { mnu_sobre_programa_Click(); });
  menu(mnu_ajuda_contexto, [this] { mnu_ajuda_contexto_Click(); });
  menu(mnu_modo_tecnico, [this] { mnu_modo_tecnico_Click(); });
  menu(mnu_canal, [this] { mnu_canal_Click(); });
  menu(mnu_barraentrada, [this] { mnu_barraentrada_Click(); });
  menu(mnu_barra_saida, [this] { mnu_barra_saida_Click(); });
  menu(mnu_dummy_menu, [this] { mnu_dummy_menu_Click(); });
  menu(mnu_conexao_on, [this] { mnu_conexao_on_Click(); });
  menu(mnu_conexao_off, [this] { mnu_conexao_off_Click(); });

  // Menu items of commands that other parts connect.
  const std::pair<QAction*, Comando> itens[] = {
      {mnu_graficos, Comando::Graficos},
      {mnu_imp_ficha_calibracao, Comando::RelatorioProjeto},
      {mnu_dados_equipamento, Comando::RelatorioEquipamento},
      {mnu_imp_desenho_canal, Comando::DesenhoCanal},
      {mnu_relat_reduc_media, Comando::RelatorioReducaoMedia},
      {mnu_graf_reduc_media, Comando::GraficoReducaoMedia},
      {mnu_reduc_media_passes, Comando::ReducaoMediaPasses},
      {mnu_umpasse, Comando::UmPasse},
      {mnu_todospasses, Comando::TodosPasses},
      {mnu_zoommais, Comando::ZoomMais},
      {mnu_zoommenos, Comando::ZoomMenos},
      {mnu_mover, Comando::Mover},
      {mnu_modo_simulador, Comando::ModoSimulador},
      {mnu_modo_ajuste_luz, Comando::ModoAjusteLuz},
      {mnu_modo_contato, Comando::ModoContato},
      {mnu_modo_motor, Comando::ModoMotor},
      {mnu_proximo_trem, Comando::ProximoTrem},
      {mnu_trem_anterior, Comando::TremAnterior},
      {mnu_proximo_passe, Comando::ProximoPasse},
      {mnu_passe_anterior, Comando::PasseAnterior},
      {mnu_desenho, Comando::DesenhoCanal},
      {mnu_modovelocidade, Comando::ModoVelocidade},
      {mnu_modo_tensoes, Comando::ModoTensoes},
      {mnu_modo_blocos, Comando::ModoBlocos},
      {mnu_canal_usinado, Comando::CanalUsinado},
      {mnu_notas, Comando::RelatorioNotas},
  };
  for (const auto& [acao, comando] : itens) itens_comando_[comando] = acao;
  for (const auto& [acao, comando] : itens) {
    const Comando c = comando;
    menu(acao, [this, c] { executa_comando(c); });
  }
  // "Dados de Projeto" of the Edit menu: only with a project file connected; afterwards the first
  // train of the technical panel is shown again.
  menu(mnu_propriedades, [this] {
    if (!conexao_aberta(projeto()) || !comando_conectado(Comando::DadosProjeto)) return;
    comandos_.at(Comando::DadosProjeto)();
    cada_modo(&Modo::seleciona_primeira_aba_trem);
  });

  connect(Timer1, &QTimer::timeout, this, [this] {
    try {
      Timer1_Timer();
    } catch (const std::exception& e) {
      mostra_status(qs(e.what()));
    }
  });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

  // Splitter bars.
  auto posicao = [](QSplitter* s) {
    const QList<int> t = s->sizes();
    const int total = t.size() >= 2 ? t[0] + t[1] : 0;
    return total > 0 ? static_cast<int>(std::lround(10000.0 * t[0] / total)) : 5000;
  };
  auto limita = [posicao](QSplitter* s, int minimo, int maximo) {
    const int p = posicao(s);
    const int limitada = std::clamp(p, minimo, maximo);
    if (limitada != p) s->setSizes({limitada, 10000 - limitada});
    return limitada;
  };
  connect(xs3, &QSplitter::splitterMoved, this, [this, limita] {
    pos_xs3_ = limita(xs3, 3000, 6000);
    try {
      if (xsplit4->isVisible()) {
        redimensiona_controles_tecnico(0);
        // The train diagram's drawing refreshes the technical view; without one, refresh it here.
        if (!desenha_trens()) atualiza_vista_atual();
      } else if (mnu_todospasses->isChecked() && comando_conectado(Comando::TodosPasses)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        comandos_.at(Comando::TodosPasses)();
        QApplication::restoreOverrideCursor();
      } else if (mnu_umpasse->isChecked() && comando_conectado(Comando::UmPasse)) {
        comandos_.at(Comando::UmPasse)();
      }
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      mostra_status(qs(e.what()));
    }
  });
  connect(xsplit4, &QSplitter::splitterMoved, this, [this, limita] {
    pos_xsplit4_ = limita(xsplit4, 4500, 7500);
    redimensiona_controles_tecnico(0);
    desenha_trens();
    atualiza_vista_atual();
  });
  connect(xSplit1, &QSplitter::splitterMoved, this, [this](int pos) {
    pos_xsplit1_ = pos * twips_por_pixel();
    redimensiona_controles(0);
    Timer1->start();
  });
  connect(xSplit2, &QSplitter::splitterMoved, this, [this](int pos) {
    pos_xsplit2_ = pos * twips_por_pixel();
    redimensiona_controles(pos_xsplit2_);
    Timer1->start();
  });
  connect(xluz, &QSplitter::splitterMoved, this, [this] { atualiza_vista_atual(); });
  // The pass stepper: the values it is given from code are blocked, so this is the user.
  connect(ud1, qOverload<int>(&QSpinBox::valueChanged), this, [this](int numero) {
    try {
      ud1_Change(numero);
    } catch (const std::exception& e) {
      mostra_status(qs(e.what()));
    }
  });
}

// =================================================================================================
// Captions

void novo_calibra::modifica_novocalibra() {
  const int d = projeto_->deslocamento_idioma;
  const std::pair<QAction*, int> menus[] = {
      {mnu_arquivo, 753},          {mnu_novo, 21},
      {mnu_abrir, 754},            {mnu_graficos, 325},
      {mnu_imprimir, 756},         {mnu_imp_ficha_calibracao, 757},
      {mnu_dados_equipamento, 758}, {mnu_imp_desenho_canal, 759},
      {mnu_reduc_media_principal, 760}, {mnu_relat_reduc_media, 761},
      {mnu_graf_reduc_media, 762}, {mnu_reduc_media_passes, 763},
      {mnu_sair, 8},               {mnu_editar, 9},
      {mnu_propriedades, 745},     {mnu_preferencias, 764},
      {mnu_modovelocidade, 893},   {mnu_modo_tensoes, 901},
      {mnu_exibir, 765},           {mnu_canal, 268},
      {mnu_barraentrada, 766},     {mnu_barra_saida, 767},
      {mnu_umpasse, 768},          {mnu_todospasses, 769},
      {mnu_zoommais, 770},         {mnu_zoommenos, 771},
      {mnu_mover, 772},            {mnu_laminador, 5},
      {mnu_modo_simulador, 773},   {mnu_modo_tecnico, 774},
      {mnu_modo_ajuste_luz, 775},  {mnu_modo_contato, 776},
      {mnu_desenho, 777},          {mnu_trem, 587},
      {mnu_proximo_trem, 778},     {mnu_trem_anterior, 779},
      {mnu_proximo_passe, 780},    {mnu_passe_anterior, 781},
      {mnu_ajuda, 734},            {mnu_ajuda_contexto, 782},
      {mnu_indice_ajuda, 783},     {mnu_sobre_programa, 784},
  };
  for (const auto& [acao, numero] : menus) acao->setText(tx(numero, d));
  mnu_duplicar->setText(tx(755, d) + QStringLiteral("..."));
  mnu_modo_blocos->setText(QStringLiteral("Modo Blocos"));
  mnu_ferramentas->setText(QStringLiteral("&Ferramentas"));

  for (int n = 1; n <= 28; ++n)
    if (QAction* a = numeros_botoes_[n]) {
      a->setToolTip(tx(kDicas[n], d));
      a->setText(tx(kDicas[n], d));
    }
  // The last three buttons have no tooltip: no text either, since an action's text is its tooltip.
  for (int n = 29; n <= 31; ++n)
    if (QAction* a = numeros_botoes_[n]) {
      a->setText(QString());
      a->setToolTip(QString());
    }
}

// =================================================================================================
// Start-up and shut-down

std::string novo_calibra::pasta_programa() const {
  try {
    return platform::program_folder();
  } catch (const std::exception&) {
    return ".";
  }
}

int novo_calibra::twips_por_pixel() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

void novo_calibra::Form_Load() {
  const std::string ini = caminho_ini();
  const LayoutJanela layout = le_layout(ini);
  Projeto& prj = projeto();

  // 1. Column widths of the technical grid.
  colunas_fg1 = layout.colunas_fg1;

  // 2. Program state.
  estado_.projeto_aberto = 0;
  estado_.mostra_canal = estado_.mostra_barra_entrada = estado_.mostra_barra_saida = true;
  marca_exibicao();
  estado_.repetindo_passos = false;
  reinicia_reducoes_medias(estado_.reducoes_medias);
  prj.deslocamento_idioma = 0;
  estado_.modo_velocidade_ativo = false;
  estado_.cliente = sobre::carrega_cliente();

  // 3. The angle steps of the contact view: filled by the contact mode.

  // 4. The tabs of the groove and motor pictures.
  tab_motorMT->setTabText(0, tx(879, prj.deslocamento_idioma));
  if (tab_motorMT->count() < 2) tab_motorMT->addTab(tx(631, prj.deslocamento_idioma));

  // 5. More state.
  prj.erro_abertura_projeto = prj.projeto_sem_dados = false;
  cada_modo(&Modo::reinicia_para_projeto_novo);
  estado_.passe_guardado = 2;

  // 7. Arrow pictures: each mode puts its own into its arrows.

  // 8. Colour scheme.
  estado_.esquema_cores = le_esquema_cores(ini);

  // 9. Splitters.
  pos_xs3_ = layout.xs3;
  pos_xsplit4_ = layout.xsplit4;
  xs3->setSizes({pos_xs3_, 10000 - pos_xs3_});
  xsplit4->setSizes({pos_xsplit4_, 10000 - pos_xsplit4_});
  const int tpp = twips_por_pixel();
  pic1->adjustSize();
  pos_xsplit1_ = layout.xsplit1.value_or(pic1->sizeHint().height() * tpp + 400);
  pos_xsplit2_ = layout.xsplit2.value_or(pic1->sizeHint().width() * tpp + 1000);
  xSplit1->setSizes({pos_xsplit1_ / tpp, 4000});
  xSplit2->setSizes({pos_xsplit2_ / tpp, 4000});

  // 10. Window size when restored; the window opens maximized.
  largura_inicial_ = layout.largura;
  altura_inicial_ = layout.altura;
  resize(std::max(640, layout.largura / tpp), std::max(480, layout.altura / tpp));

  // 11. The window is shown.
  showMaximized();

  // 12 and 13. The start action.
  estado_.modo_mover = false;
  const std::string abrir = le_valor_ini("BoasVindas", "abrir", "", ini);
  const std::string aoiniciar = le_valor_ini("Preferencias", "aoiniciar", "", ini);
  try {
    switch (decide_acao_inicial(abrir, aoiniciar)) {
      case AcaoInicial::BoasVindas: {
        boasvindas janela(*interacao_, [this] { abre_ajuda(); }, this);
        interacao_->executa(janela);
        switch (janela.escolha()) {
          case boasvindas::Escolha::UltimoProjeto:
            estado_.caminho_a_abrir = ss(janela.caminho_escolhido());
            mnu_abrir_Click();
            break;
          case boasvindas::Escolha::NovoProjeto:
            mnu_novo_Click();
            break;
          case boasvindas::Escolha::AbrirProjeto:
            estado_.caminho_a_abrir.clear();
            mnu_abrir_Click();
            break;
          case boasvindas::Escolha::Nenhuma:
            break;
        }
        break;
      }
      case AcaoInicial::UltimoProjeto:
        estado_.caminho_a_abrir = le_valor_ini("UltimoProjetoAberto", "arquivo", "", ini);
        if (estado_.caminho_a_abrir.empty())
          interacao_->mensagem(this, tx(391), tx(452), InteracaoUsuario::Icone::Aviso);
        else
          mnu_abrir_Click();
        break;
      case AcaoInicial::NovoProjeto:
        mnu_novo_Click();
        break;
      case AcaoInicial::AbrirProjeto:
        estado_.caminho_a_abrir.clear();
        mnu_abrir_Click();
        break;
      case AcaoInicial::Nenhuma:
        break;
    }
  } catch (const std::exception& e) {
    relata_erro(QStringLiteral("Erro menu: "), e);
  }

  // 14. The steel structure button only while the first pass number is at most 1.
  const auto primeiro = numero_de(prj.dados_gerais[19], prj.deslocamento_idioma);
  permite_modo_aco_ = primeiro.value_or(0) <= 1;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));

  // 15. Captions.
  modifica_novocalibra();
}

void novo_calibra::Escreve_INI_File() {
  LayoutJanela l;
  l.colunas_fg1 = colunas_fg1;
  l.xs3 = pos_xs3_;
  l.xsplit4 = pos_xsplit4_;
  l.xsplit1 = pos_xsplit1_;
  l.xsplit2 = pos_xsplit2_;
  const int tpp = twips_por_pixel();
  l.largura = frameGeometry().width() * tpp;
  l.altura = frameGeometry().height() * tpp;
  grava_layout(l, projeto().caminho_projeto, caminho_ini());
}

void novo_calibra::CompactarRepararDatabase(const std::string& caminho) { platform::compact_database(caminho); }

void novo_calibra::fecha_e_compacta() {
  Projeto& prj = projeto();
  if (!conexao_aberta(prj)) return;
  prj.conexao_projeto->close();
  if (!prj.caminho_projeto.empty()) CompactarRepararDatabase(prj.caminho_projeto);
}

QString novo_calibra::titulo_pergunta_saida(bool fim_da_sessao) {
  return fim_da_sessao ? QStringLiteral("TOV - A sessão do sistema está sendo encerrada") : titulo_padrao();
}

void novo_calibra::fecha_janela() {
  try {
    fecha_e_compacta();
  } catch (const std::exception&) {
    // Not reported: the layout is still written and the window closes.
  }
  Escreve_INI_File();
  Timer1->stop();
  Timer2->stop();
}

void novo_calibra::closeEvent(QCloseEvent* e) {
  if (saindo_) {
    e->accept();
    return;
  }
  if (!interacao_->pergunta(this, tx(393), titulo_pergunta_saida(false))) {
    e->ignore();
    return;
  }
  fecha_janela();
  e->accept();
}

bool novo_calibra::fim_da_sessao(bool pode_perguntar) {
  if (saindo_) return true;
  if (pode_perguntar && !interacao_->pergunta(this, tx(393), titulo_pergunta_saida(true))) return false;
  // Yes, or a session that lets nobody answer: the window closes as after the close question, and
  // is not asked again.
  fecha_janela();
  saindo_ = true;
  close();
  return true;
}

void novo_calibra::mnu_sair_Click() {
  try {
    // Only a project on screen is saved: a new file whose data were never completed stays empty.
    if (estado_.projeto_aberto != 0) grava_projeto(projeto());
    fecha_e_compacta();
  } catch (const std::exception&) {
    // Not reported: the program ends all the same.
  }
  cada_modo(&Modo::encerrando);
  Escreve_INI_File();
  saindo_ = true;
  Timer1->stop();
  Timer2->stop();
  if (encerra_programa) encerra_programa();
}

// =================================================================================================
// Project file commands

void novo_calibra::repoe_estado_exibicao() {
  cada_modo(&Modo::reinicia_para_projeto_novo);
  estado_.restaura_passe_guardado = false;
  projeto().erro_abertura_projeto = false;
  projeto().projeto_sem_dados = false;
}

void novo_calibra::mnu_abrir_Click() {
  estado_.pasta_padrao = le_pasta_padrao(caminho_ini(), pasta_programa());
  Escreve_INI_File();

  std::string caminho;
  if (!estado_.caminho_a_abrir.empty()) {
    caminho = estado_.caminho_a_abrir;
    estado_.caminho_a_abrir.clear();
  } else {
    const QString escolhido = interacao_->arquivo_abrir(this, tx(719), qs(estado_.pasta_padrao) + "/", kFiltroTov);
    if (escolhido.isEmpty()) return;  // the open project stays open and shown
    caminho = ss(escolhido);
  }
  abre_caminho(caminho);
}

void novo_calibra::substitui_projeto(std::unique_ptr<Projeto> novo) {
  Projeto& prj = projeto();
  if (conexao_aberta(prj)) {
    try {
      prj.conexao_projeto->close();
    } catch (const std::exception&) {
    }
  }
  prj = std::move(*novo);
  estado_.projeto_aberto = 0;  // the project put in place is not shown yet
}

void novo_calibra::abre_caminho(const std::string& caminho) {
  auto novo = std::make_unique<Projeto>();
  novo->deslocamento_idioma = projeto().deslocamento_idioma;
  EtapasAbrir etapas;
  if (const QScreen* tela = screen()) {
    etapas.largura_tela_pixels = tela->geometry().width();
    etapas.altura_tela_pixels = tela->geometry().height();
  }
  etapas.mostra_janela_principal = [this] {
    if (!isVisible()) show();
  };
  etapas.calcula_laminador = [this](Projeto& p) {
    calcula_laminador(p, {.modo_velocidade = estado_.modo_velocidade_ativo});
  };

  Abertura a;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    a = abre_arquivo_projeto(*novo, caminho, etapas);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    // The project that was open stays open: nothing of it has been touched.
    interacao_->mensagem(this, tx(706) + QStringLiteral("\n") + qs(e.what()), tx(452), InteracaoUsuario::Icone::Critico);
    return;
  }
  QApplication::restoreOverrideCursor();
  if (!a.esquema_lido) interacao_->mensagem(this, tx(451), tx(452), InteracaoUsuario::Icone::Informacao);
  if (a.resultado == ResultadoAbertura::FormatoInvalido) {
    interacao_->mensagem(this, tx(706), tx(452), InteracaoUsuario::Icone::Informacao);
    return;
  }

  // Only now do the views leave the project that was shown: a cancelled or failed Open keeps them.
  repoe_estado_exibicao();
  substitui_projeto(std::move(novo));
  Projeto& prj = projeto();

  if (a.resultado == ResultadoAbertura::SemDados) {
    interacao_->mensagem(this, tx(707), tx(452), InteracaoUsuario::Icone::Informacao);
    xSplit1->hide();
    xs3->hide();
    direita_xs3->setCurrentWidget(xsplit4);
    for (QWidget* w : std::initializer_list<QWidget*>{xluz, xangulo, ud1, udtrens, sstrens, udtrens_s, sstrens_s})
      w->hide();
    sspasses1->show();
    escreve_legenda_passe();
    estado_.projeto_aberto = 0;
    esconde_menu();
    setWindowTitle(QStringLiteral("Sistema TOV"));
    abre_editor_dados();
    return;
  }

  cada_modo(&Modo::projeto_carregado);
  if (!mnu_modo_tecnico->isChecked()) mnu_modo_tecnico_Click();
  if (mnu_modo_simulador->isChecked()) redimensiona_controles(7000);
  else if (mnu_modo_tecnico->isChecked()) redimensiona_controles_tecnico(50);
  else if (mnu_modo_ajuste_luz->isChecked()) redimensiona_controles_luz();
  else if (mnu_modo_contato->isChecked()) redimensiona_controles_angulo();
  redimensiona_controles(7000);
  redimensiona_controles(0);
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
  statusBar()->show();
  desenha_trens_simulador();
  const bool trens_desenhados = desenha_trens();
  define_titulo_tecnico();
  estado_.projeto_aberto = 1;
  escreve_legenda_passe();
  centralWidget()->update();
  mostra_menu();

  // The steel structure button follows the first pass number of the project now open.
  const auto primeiro = numero_de(prj.dados_gerais[19], prj.deslocamento_idioma);
  permite_modo_aco_ = primeiro.value_or(0) <= 1;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));

  // Last, the view of the open project is drawn, whichever way it was opened: the train diagram's
  // drawing refreshes it; without one it is refreshed here (grid and picture).
  if (!trens_desenhados) atualiza_vista_atual();
}

void novo_calibra::define_titulo_tecnico() { define_titulo_modo(394); }

namespace {

// "Sistema TOV - Modo Técnico - " + file name, then " - " + company and " - " + site, each only
// when it is configured. A mode text that ends in its dash gets the blank before the file name.
QString titulo_janela(QString modo, const Projeto& prj, const EstadoPrograma& e) {
  if (modo.endsWith(QLatin1Char('-'))) modo += QLatin1Char(' ');
  modo += qs(nome_arquivo_do_caminho(prj.caminho_projeto));
  for (const std::string& parte : {e.cliente.empresa, e.cliente.local})
    if (!qs(parte).trimmed().isEmpty()) modo += QStringLiteral(" - ") + qs(parte);
  return modo;
}

}  // namespace

void novo_calibra::define_titulo_modo(int texto) {
  define_titulo(titulo_janela(tx(texto, projeto().deslocamento_idioma), projeto(), estado_));
}

void novo_calibra::esconde_paineis() {
  // The pass and train steppers go with the panels: they belong to the project that was shown.
  for (QWidget* w : std::initializer_list<QWidget*>{xSplit1, xs3, xluz, xangulo, ud1, sspasses1, udtrens, sstrens,
                                                   udtrens_s, sstrens_s})
    w->hide();
}

void novo_calibra::mnu_novo_Click() {
  cada_modo(&Modo::reinicia_para_projeto_novo);
  projeto().erro_abertura_projeto = false;

  const QString pasta = qs(le_pasta_padrao(caminho_ini(), pasta_programa()));
  const QString escolhido = interacao_->arquivo_salvar(this, tx(862), pasta + QStringLiteral("/"), kFiltroTov, true);
  if (escolhido.isEmpty()) return;
  ultimo_nome_dialogo_ = QFileInfo(escolhido).fileName();
  const std::string caminho = nome_com_extensao(ss(escolhido));

  Projeto& prj = projeto();
  if (conexao_aberta(prj)) Escreve_INI_File();
  // The open project's own file is replaced: its connection is closed first.
  std::error_code ec;
  if (conexao_aberta(prj) && std::filesystem::equivalent(prj.caminho_projeto, caminho, ec))
    prj.conexao_projeto->close();

  auto novo = std::make_unique<Projeto>();
  novo->deslocamento_idioma = prj.deslocamento_idioma;
  try {
    cria_arquivo_projeto_novo(*novo, caminho);
  } catch (const std::exception& e) {
    interacao_->mensagem(this, qs(e.what()), tx(452), InteracaoUsuario::Icone::Critico);
    return;
  }
  substitui_projeto(std::move(novo));
  esconde_paineis();
  escreve_legenda_passe();
  esconde_menu();
  estado_.projeto_aberto = 0;
  setWindowTitle(QStringLiteral("Sistema TOV"));
  abre_editor_dados();
}

void novo_calibra::mnu_duplicar_Click() {
  const Projeto& prj = projeto();
  if (prj.caminho_projeto.empty()) {
    mostra_status(tx(451));
    return;
  }
  const QString inicial = qs(pasta_programa()) + QStringLiteral("/") + ultimo_nome_dialogo_;
  const QString escolhido = interacao_->arquivo_salvar(this, tx(755), inicial, kFiltroTov, true);
  if (escolhido.isEmpty()) return;
  ultimo_nome_dialogo_ = QFileInfo(escolhido).fileName();
  try {
    duplica_arquivo_projeto(prj.caminho_projeto, nome_com_extensao(ss(escolhido)), prj.conexao_projeto.get());
  } catch (const std::exception& e) {
    interacao_->mensagem(this, qs(e.what()), tx(452), InteracaoUsuario::Icone::Critico);
  }
}

// =================================================================================================
// Toolbar and menu commands

void novo_calibra::relata_erro(const QString& prefixo, const std::exception& e) {
  interacao_->mensagem(this, prefixo + qs(e.what()), QString(), InteracaoUsuario::Icone::Critico);
}

void novo_calibra::Toolbar1_ButtonClick(const QString& chave) {
  CursorOcupado ocupado;
  if (estado_.projeto_aberto != 0 || chave == QLatin1String("novo") || chave == QLatin1String("abrir")) {
    try {
      executa_botao(chave);
    } catch (const std::exception& e) {
      relata_erro(QStringLiteral("Erro toolbar: "), e);
    }
  }
  try {
    fim_clique_toolbar();
  } catch (const std::exception& e) {
    relata_erro(QStringLiteral("Erro toolbar: "), e);
  }
}

void novo_calibra::fim_clique_toolbar() {
  atualiza_vista_atual();
  if (mnu_umpasse->isChecked() && comando_conectado(Comando::UmPasse)) comandos_.at(Comando::UmPasse)();
  escreve_legenda_passe();
}

void novo_calibra::executa_botao(const QString& chave) {
  if (chave == QLatin1String("novo")) return mnu_novo_Click();
  if (chave == QLatin1String("abrir")) return mnu_abrir_Click();
  if (chave == QLatin1String("duplicar")) return mnu_duplicar_Click();
  if (chave == QLatin1String("preferencias")) return mnu_preferencias_Click();
  if (chave == QLatin1String("modotecnico")) return mnu_modo_tecnico_Click();
  if (chave == QLatin1String("des_canal") || chave == QLatin1String("des_entrada") ||
      chave == QLatin1String("des_saida"))
    return aplica_botoes_exibicao();
  const auto& m = comandos_da_toolbar();
  const auto it = m.find(chave);
  if (it == m.end()) return;
  if (it->second == Comando::DadosProjeto) {
    if (!comando_conectado(Comando::DadosProjeto)) return;
    return comandos_.at(Comando::DadosProjeto)();
  }
  executa_comando(it->second);
}

void novo_calibra::aplica_botoes_exibicao() {
  estado_.mostra_canal = !botao_toolbar(18)->isChecked();
  estado_.mostra_barra_entrada = !botao_toolbar(19)->isChecked();
  estado_.mostra_barra_saida = !botao_toolbar(20)->isChecked();
  marca_exibicao();
}

void novo_calibra::marca_exibicao() {
  // The View items are ticked while their part is drawn; a pressed toolbar button hides it.
  mnu_canal->setChecked(estado_.mostra_canal);
  mnu_barraentrada->setChecked(estado_.mostra_barra_entrada);
  mnu_barra_saida->setChecked(estado_.mostra_barra_saida);
}

bool novo_calibra::executa_comando(Comando c) {
  if (!comando_conectado(c)) return false;
  const auto acao = comandos_.at(c);  // a copy: the command may connect others
  switch (c) {
    case Comando::DesenhoCanal: {
      if (mnu_modo_tecnico->isChecked()) estado_.projeto_aberto = 1;
      else if (mnu_modo_simulador->isChecked()) estado_.projeto_aberto = 2;
      else if (mnu_modo_ajuste_luz->isChecked()) estado_.projeto_aberto = 3;
      else if (mnu_modo_contato->isChecked()) estado_.projeto_aberto = 4;
      for (QAction* a : {mnu_modo_tecnico, mnu_modo_simulador, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_todospasses})
        a->setChecked(false);
      mnu_desenho->setChecked(true);
      break;
    }
    case Comando::GraficoReducaoMedia:
      mnu_graf_reduc_media->setChecked(true);
      break;
    case Comando::ImprimeMotor:
      if (!interacao_->pergunta(this, tx(956), tx(946))) return true;
      break;
    case Comando::ModoBlocos:
      // Without finishing blocks the window would open empty: the status bar says why instead.
      if (projeto().quantidade_blocos < 1) {
        mostra_status(QStringLiteral("Modo Blocos: o projeto não tem blocos acabadores; "
                                     "informe-os em Dados de Projeto, Blocos."));
        return true;
      }
      break;
    default:
      break;
  }
  acao();
  return true;
}

int novo_calibra::correcao_do_comando(Comando c) {
  const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
  switch (c) {
    case Comando::RelatorioProjeto:
      return correcao_papel(folha, TipoRelatorio::Projeto);
    case Comando::RelatorioProcesso:
      return correcao_papel(folha, TipoRelatorio::Processo);
    case Comando::RelatorioEquipamento:
      return correcao_papel(folha, TipoRelatorio::Equipamento);
    case Comando::RelatorioNotas:
      return correcao_papel(folha, TipoRelatorio::Notas);
    default:
      return 0;
  }
}

void novo_calibra::ativa_comando(Comando c, bool ativo) {
  std::vector<QAction*> acoes;
  for (const auto& [chave, comando] : comandos_da_toolbar())
    if (comando == c) acoes.push_back(botoes_.at(chave));
  switch (c) {
    case Comando::RelatorioProjeto: acoes.push_back(mnu_imp_ficha_calibracao); break;
    case Comando::RelatorioEquipamento: acoes.push_back(mnu_dados_equipamento); break;
    case Comando::RelatorioReducaoMedia: acoes.push_back(mnu_relat_reduc_media); break;
    case Comando::RelatorioNotas: acoes.push_back(mnu_notas); break;
    case Comando::GraficoReducaoMedia: acoes.push_back(mnu_graf_reduc_media); break;
    case Comando::ReducaoMediaPasses: acoes.push_back(mnu_reduc_media_passes); break;
    case Comando::Graficos: acoes.push_back(mnu_graficos); break;
    case Comando::DesenhoCanal: acoes.insert(acoes.end(), {mnu_desenho, mnu_imp_desenho_canal}); break;
    case Comando::CanalUsinado: acoes.push_back(mnu_canal_usinado); break;
    case Comando::DadosProjeto: acoes.push_back(mnu_propriedades); break;
    case Comando::ModoSimulador: acoes.push_back(mnu_modo_simulador); break;
    case Comando::ModoAjusteLuz: acoes.push_back(mnu_modo_ajuste_luz); break;
    case Comando::ModoContato: acoes.push_back(mnu_modo_contato); break;
    case Comando::ModoMotor: acoes.push_back(mnu_modo_motor); break;
    case Comando::UmPasse: acoes.push_back(mnu_umpasse); break;
    case Comando::TodosPasses: acoes.push_back(mnu_todospasses); break;
    case Comando::ModoVelocidade: acoes.push_back(mnu_modovelocidade); break;
    case Comando::ModoTensoes: acoes.push_back(mnu_modo_tensoes); break;
    case Comando::ModoBlocos: acoes.push_back(mnu_modo_blocos); break;
    case Comando::ZoomMais: acoes.push_back(mnu_zoommais); break;
    case Comando::ZoomMenos: acoes.push_back(mnu_zoommenos); break;
    case Comando::Mover: acoes.push_back(mnu_mover); break;
    case Comando::ProximoTrem: acoes.push_back(mnu_proximo_trem); break;
    case Comando::TremAnterior: acoes.push_back(mnu_trem_anterior); break;
    case Comando::ProximoPasse: acoes.push_back(mnu_proximo_passe); break;
    case Comando::PasseAnterior: acoes.push_back(mnu_passe_anterior); break;
    case Comando::ImprimeMotor:
    case Comando::RelatorioProcesso:
    case Comando::ModoAco:
      break;
  }
  if (c == Comando::ModoAco) ativo = ativo && permite_modo_aco_;
  for (QAction* a : acoes) a->setEnabled(ativo);
}

void novo_calibra::conecta_comando(Comando c, std::function<void()> acao) {
  if (acao) comandos_[c] = std::move(acao);
  else comandos_.erase(c);
  ativa_comando(c, comando_conectado(c));
}

void novo_calibra::conecta_relatorio(Comando c, std::function<void(int)> acao) {
  if (!acao) return conecta_comando(c, {});
  conecta_comando(c, [c, acao = std::move(acao)] { acao(correcao_do_comando(c)); });
}

bool novo_calibra::comando_conectado(Comando c) const { return comandos_.count(c) != 0; }

void novo_calibra::permite_modo_aco(bool permite) {
  permite_modo_aco_ = permite;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));
}

void novo_calibra::mnu_preferencias_Click() {
  preferencias janela(
      *interacao_, estado_.esquema_cores,
      [this] {
        if (!(mnu_todospasses->isChecked() && desenha_todos_passes())) atualiza_vista_atual();
      },
      this);
  interacao_->executa(janela);
}

void novo_calibra::mnu_sobre_programa_Click() {
  sobre janela(estado_.cliente, this);
  interacao_->executa(janela);
}

void novo_calibra::abre_ajuda() {
  const QString pagina = qs(pasta_programa()) + QStringLiteral("/help/nav.html");
  if (QFileInfo(pagina).isFile() && interacao_->abre_arquivo_externo(pagina)) return;
  mostra_status(QStringLiteral("A página de ajuda help/nav.html não foi encontrada na pasta do programa."));
}

void novo_calibra::mnu_ajuda_contexto_Click() { abre_ajuda(); }

ModosVista novo_calibra::modos() const {
  ModosVista m;
  m.modo_tecnico = mnu_modo_tecnico->isChecked();
  m.modo_simulador = mnu_modo_simulador->isChecked();
  m.modo_ajuste_luz = mnu_modo_ajuste_luz->isChecked();
  m.modo_contato = mnu_modo_contato->isChecked();
  m.desenho = mnu_desenho->isChecked();
  return m;
}

void novo_calibra::atualiza_vista_atual() {
  RotinasVista r;
  for (const auto& m : modos_) {
    Modo* modo = m.get();
    auto atualiza = [modo] { modo->atualiza_vista(); };
    switch (modo->vista()) {
      case VistaAtualizada::Tecnica:
        r.atualiza_modo_tecnico = [modo](bool) { modo->atualiza_vista(); };
        break;
      case VistaAtualizada::Simulador:
        r.atualiza_modo_simulador = atualiza;
        break;
      case VistaAtualizada::AjusteLuz:
        r.atualiza_modo_ajuste_luz = atualiza;
        break;
      case VistaAtualizada::Contato:
        r.atualiza_modo_contato = atualiza;
        break;
      case VistaAtualizada::Desenho:
        r.atualiza_modo_desenho = atualiza;
        break;
      case VistaAtualizada::Nenhuma:
        break;
    }
  }
  ::atualiza_vista_atual(modos(), r);
  // A refresh may have moved the pass (the initial section shows the first pass).
  escreve_legenda_passe();
}

void novo_calibra::marca_modo(QAction* modo) {
  for (QAction* a : {mnu_modo_tecnico, mnu_modo_simulador, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_modo_motor,
                     mnu_umpasse, mnu_todospasses, mnu_desenho})
    a->setChecked(a == modo);
}

void novo_calibra::mnu_modo_tecnico_Click() {
  cada_modo(&Modo::descarrega_imagens);
  marca_modo(mnu_modo_tecnico);
  cada_modo(&Modo::seleciona_aba_e_gaiola);
  if (estado_.projeto_aberto != 0 || conexao_aberta(projeto())) define_titulo_tecnico();
  // The simulator returns to the pass it showed.
  if (xSplit1->isVisible()) estado_.passe_guardado = projeto().passe_atual;
  xSplit1->hide();
  xluz->hide();
  xangulo->hide();
  xs3->show();
  redimensiona_controles_tecnico(0);
  for (const auto& m : modos_)
    if (m->vista() == VistaAtualizada::Tecnica) m->atualiza_vista();
  escreve_legenda_passe();
}

void novo_calibra::mnu_canal_Click() {
  estado_.mostra_canal = !estado_.mostra_canal;
  botao_toolbar(18)->setChecked(!estado_.mostra_canal);
  marca_exibicao();
  atualiza_vista_atual();
}

void novo_calibra::mnu_barraentrada_Click() {
  estado_.mostra_barra_entrada = !estado_.mostra_barra_entrada;
  botao_toolbar(19)->setChecked(!estado_.mostra_barra_entrada);
  marca_exibicao();
  atualiza_vista_atual();
}

void novo_calibra::mnu_barra_saida_Click() {
  estado_.mostra_barra_saida = !estado_.mostra_barra_saida;
  botao_toolbar(20)->setChecked(!estado_.mostra_barra_saida);
  marca_exibicao();
  atualiza_vista_atual();
}

// =================================================================================================
// Stand rolling switch

void novo_calibra::mnu_dummy_menu_Click() {
  const auto gaiola = std::exchange(gaiola_do_menu_, std::nullopt);
  if (!conexao_aberta(projeto())) return;
  if (gaiola) alterna_laminacao_gaiola(projeto(), gaiola->first, gaiola->second);
  else alterna_laminacao_gaiola(projeto());
  cada_modo(&Modo::descarrega_imagens);
  xSplit1->hide();
  xluz->hide();
  xangulo->hide();
  xs3->show();
  udtrens_s->hide();
  sstrens_s->hide();
  sspasses1->show();
  udtrens->show();
  sstrens->show();
  marca_modo(mnu_modo_tecnico);
  mostra_menu();
  redimensiona_controles_tecnico(4000);
  desenha_trens();
  desenha_trens_simulador();
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
}

// =================================================================================================
// Online exchange

void novo_calibra::mnu_conexao_on_Click() {
  mnu_conexao_on->setChecked(true);
  mnu_conexao_off->setChecked(false);
  Timer2->start();
}

void novo_calibra::mnu_conexao_off_Click() {
  mnu_conexao_on->setChecked(false);
  mnu_conexao_off->setChecked(true);
  Timer2->stop();
}

void novo_calibra::Timer2_Timer() {
  try {
    const Projeto& prj = projeto();
    const std::string gaiola = nome_gaiola_passe_atual(prj);
    estado_.valores_online =
        Leitura_TOV_IN(arquivo_da_pasta_programa("tov-in.inf"), gaiola, prj.deslocamento_idioma);
    if (!valores_online_validos(estado_.valores_online, prj.deslocamento_idioma)) return;
    cada_modo(&Modo::aplica_valores_online, estado_.valores_online);
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    Escreve_TOV_OUT(projeto(), arquivo_da_pasta_programa("tov-out.inf"), gaiola, local);
  } catch (const std::exception& e) {
    mostra_status(qs(e.what()));
  }
}

// =================================================================================================
// Layout

void novo_calibra::redimensiona_controles_tecnico(int) {
  if (!mnu_modo_tecnico->isChecked()) return;
  xs3->show();
  direita_xs3->setCurrentWidget(xsplit4);
  tab_motorMT->setCurrentIndex(0);
  ud1->hide();
  sspasses1->show();
  for (QWidget* w : std::initializer_list<QWidget*>{udtrens_s, sstrens_s, udtrens, sstrens}) w->hide();
}

void novo_calibra::redimensiona_controles(int spl2) {
  if (spl2 != 0) xSplit2->setSizes({spl2 / twips_por_pixel(), std::max(1, xSplit2->width() - spl2 / twips_por_pixel())});
  sspasses1->show();
}

void novo_calibra::redimensiona_controles_luz() {}

void novo_calibra::redimensiona_controles_angulo() {}

void novo_calibra::mostra_menu() {
  for (QAction* a : {mnu_imprimir, barra10, mnu_exibir, mnu_laminador, mnu_ferramentas, mnu_ajuda_contexto, mnu_propriedades})
    a->setVisible(true);
}

void novo_calibra::esconde_menu() {
  for (QAction* a : {mnu_imprimir, barra10, mnu_exibir, mnu_laminador, mnu_ferramentas, mnu_ajuda_contexto, mnu_propriedades})
    a->setVisible(false);
}

void novo_calibra::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (!conexao_aberta(projeto()) || isMinimized()) return;
  if (mnu_modo_tecnico->isChecked()) redimensiona_controles_tecnico(0);
  else if (mnu_modo_simulador->isChecked()) redimensiona_controles(0);
  else if (mnu_modo_ajuste_luz->isChecked()) redimensiona_controles_luz();
  else if (mnu_modo_contato->isChecked()) redimensiona_controles_angulo();
  Timer1->start();
}

void novo_calibra::Timer1_Timer() {
  if (mnu_modo_tecnico->isChecked()) {
    // The train diagram's drawing refreshes the technical view; without one, the view and the grid
    // are redrawn below, as when the drawing selects its train tab again.
    estado_.restaura_passe_guardado = true;
    estado_.restaura_passe_guardado = desenha_trens();
  } else if (mnu_modo_simulador->isChecked()) {
    desenha_trens_simulador();
  }
  if (!estado_.restaura_passe_guardado) {
    atualiza_vista_atual();
    cada_modo(&Modo::apos_redimensionar);
  }
  Timer1->stop();
  estado_.restaura_passe_guardado = false;
}

bool novo_calibra::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      (objeto == sspasses1 || objeto == sstrens || objeto == sstrens_s)) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      abre_ir_para();
      return true;
    }
  }
  if (objeto == Toolbar1 && e->type() == QEvent::Resize && conexao_aberta(projeto())) {
    if (mnu_modo_simulador->isChecked()) {
      redimensiona_controles(0);
      atualiza_vista_atual();
    } else if (mnu_modo_tecnico->isChecked()) {
      redimensiona_controles_tecnico(0);
      atualiza_vista_atual();
    }
  }
  return QMainWindow::eventFilter(objeto, e);
}

// =================================================================================================
// Passes and the small windows

void novo_calibra::escreve_legenda_passe() {
  const Projeto& prj = projeto();
  // A project without data (no first pass number) has no pass to name.
  sspasses1->setText(prj.primeiro_passe_laminador >= 1 ? qs(legenda_passe(prj, prj.passe_atual)) : QString());
  // The stepper counts shown pass numbers; set from here, it does not step.
  const ContadorPasses c = contador_passes(prj);
  const QSignalBlocker bloqueio(ud1);
  ud1->setRange(c.minimo, c.maximo);
  ud1->setValue(c.valor);
}

void novo_calibra::vai_para_passe(int p) {
  if (p < 1 || p > kMaxPasses) return;
  projeto().passe_atual = static_cast<std::int16_t>(p);
  escreve_legenda_passe();
  if (!algum_modo(&Modo::passe_alterado, p)) atualiza_vista_atual();
  // A view may have moved the pass while redrawing (the initial section shows the first pass).
  escreve_legenda_passe();
}

void novo_calibra::ud1_Change(int numero) {
  // The stepper set by the user to a pass number: that pass of the rolling stands becomes current
  // and the motor chart follows, as a pass step does.
  if (const auto p = passe_do_contador(projeto(), numero); p && *p != projeto().passe_atual) {
    vai_para_passe(*p);
    desenha_graf_motor(projeto().passe_atual);
  }
  escreve_legenda_passe();
}

// =================================================================================================
// Modes

// Every mode or window of the program is one class deriving from Modo (app/modo.h), created and
// registered here with one line. Registering connects the commands it lists to its executa() and
// makes it take part in the window's refreshes through its virtual steps; a mode reaches the
// window only through JanelaModos (panel areas, ticks, status bar, view refresh, ...).
void novo_calibra::cria_modos() {
  registra_modo(std::make_unique<ModoTecnico>(*this));
  registra_modo(std::make_unique<ModoEditorDados>(*this));
  registra_modo(std::make_unique<ModoTrens>(*this));
  registra_modo(std::make_unique<ModoCanalUsinado>(*this));
  registra_modo(std::make_unique<ModoGraficos>(*this));
  registra_modo(std::make_unique<ModoVelocidade>(*this));
  registra_modo(std::make_unique<ModoTensoes>(*this));
  registra_modo(std::make_unique<ModoReducaoMediaPasses>(*this));
  registra_modo(std::make_unique<ModoBlocos>(*this));
  registra_modo(std::make_unique<ModoAco>(*this));
  registra_modo(std::make_unique<ModoRelatorioReducao>(*this));
  registra_modo(std::make_unique<ModoContato>(*this));
  registra_modo(std::make_unique<ModoMotor>(*this));
  registra_modo(std::make_unique<VistaTodosPasses>(*this));
  registra_modo(std::make_unique<VistaUmPasse>(*this));
  registra_modo(std::make_unique<ModoSimulador>(*this));
  registra_modo(std::make_unique<ModoAjusteLuz>(*this));
  abre_trabalho_impressao = [this](const platform::PrintJobOptions& o) {
    return platform::PrintJob::to_default_printer(o, [this] {
      const std::string inicial = platform::pdf_start_path(projeto().caminho_projeto, "motor.pdf");
      return ss(interacao_->arquivo_salvar(this, tx(7), qs(inicial), QStringLiteral("PDF (*.pdf)"), true));
    });
  };
  registra_modo(std::make_unique<ModoDesenho>(*this));
  conecta_comando(Comando::ImprimeMotor, [this] { imprime_pagina_motor_atual(); });
  auto& relatorios = static_cast<ModoRelatorios&>(registra_modo(std::make_unique<ModoRelatorios>(*this)));
  conecta_relatorio(Comando::RelatorioProjeto, [&relatorios](int c) { relatorios.relatorio_projeto(c); });
  conecta_relatorio(Comando::RelatorioNotas, [&relatorios](int c) { relatorios.relatorio_notas(c); });
  conecta_relatorio(Comando::RelatorioEquipamento, [&relatorios](int c) { relatorios.relatorio_equipamento(c); });
  conecta_relatorio(Comando::RelatorioProcesso, [&relatorios](int c) { relatorios.relatorio_processo(c); });
}

void novo_calibra::imprime_pagina_motor_atual() {
  // The motor chart as the technical view shows it, when its control shows one.
  const platform::ChartDescription* grafico = nullptr;
  if (QWidget* a = area(AreaPainel::GraficoMotor))
    if (auto* v = a->findChild<platform::ChartView*>(); v && v->has_chart()) grafico = &v->shown();
  try {
    const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
    imprime_graficos_motor(projeto(), estado_, folha, abre_trabalho_impressao, grafico);
  } catch (const std::exception& e) {
    interacao_->mensagem(this, QStringLiteral("Erro toolbar: ") + QString::fromUtf8(e.what()), titulo_padrao(),
                         InteracaoUsuario::Icone::Critico);
  }
  atualiza_vista_atual();
}

void novo_calibra::encerra_modo_desenho() {
  for (QAction* a : {mnu_modo_tecnico, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_modo_simulador, mnu_desenho})
    a->setChecked(false);
  switch (estado_.projeto_aberto) {
    case 1: mnu_modo_tecnico->setChecked(true); break;
    case 2: mnu_modo_simulador->setChecked(true); break;
    case 3: mnu_modo_ajuste_luz->setChecked(true); break;
    case 4: mnu_modo_contato->setChecked(true); break;
    default: break;
  }
  atualiza_vista_atual();
}

Modo& novo_calibra::registra_modo(std::unique_ptr<Modo> modo) {
  Modo& m = *modo;
  modos_.push_back(std::move(modo));
  for (Comando c : m.comandos()) conecta_comando(c, [&m, c] { m.executa(c); });
  return m;
}

bool novo_calibra::desenha_trens() { return algum_modo(&Modo::desenha_trens); }

bool novo_calibra::desenha_trens_simulador() { return algum_modo(&Modo::desenha_trens_simulador); }

bool novo_calibra::desenha_todos_passes() { return algum_modo(&Modo::desenha_todos_passes); }

void novo_calibra::abre_editor_dados() {
  if (comando_conectado(Comando::DadosProjeto)) comandos_.at(Comando::DadosProjeto)();
}

QWidget* novo_calibra::area(AreaPainel a) {
  switch (a) {
    case AreaPainel::GradeTecnica:
      return fg1;
    case AreaPainel::FiguraTecnica:
      return picture55;
    case AreaPainel::TrensTecnico:
      return pic33;
    case AreaPainel::GraficoMotor:
      return graf_motorMT;
    case AreaPainel::BarraContato:
      return Picture3;
    case AreaPainel::FiguraContato:
      return pic5_angulo;
    case AreaPainel::TodosPasses:
      return tab_todos;
    case AreaPainel::ModoMotor:
      return tab_motor;
    case AreaPainel::UmPasse:
      return Picture11;
    case AreaPainel::ValoresSimulador:
      return pic1;
    case AreaPainel::FiguraSimulador:
      return Picture5;
    case AreaPainel::BarraAjusteLuz:
      return Picture1;
    case AreaPainel::VistaAjusteLuz:
      return vista_luz;
  }
  return nullptr;
}

void novo_calibra::marca_comando(Comando c, bool marcado) {
  if (const auto it = itens_comando_.find(c); it != itens_comando_.end()) it->second->setChecked(marcado);
}

bool novo_calibra::comando_marcado(Comando c) const {
  const auto it = itens_comando_.find(c);
  return it != itens_comando_.end() && it->second->isChecked();
}

bool novo_calibra::comando_habilitado(Comando c) const {
  const auto it = itens_comando_.find(c);
  return it != itens_comando_.end() && it->second->isEnabled();
}

void novo_calibra::habilita_botao(Comando c, bool ativo) {
  const bool habilitado = ativo && comando_conectado(c);
  for (const auto& [chave, comando] : comandos_da_toolbar())
    if (comando == c) botoes_.at(chave)->setEnabled(habilitado);
  // The groove drawing goes with its two menu items (a stand that does not roll has no groove).
  if (c == Comando::DesenhoCanal)
    for (QAction* a : {mnu_desenho, mnu_imp_desenho_canal}) a->setEnabled(habilitado);
}

void novo_calibra::escreve_status(const QString& texto) { statusBar()->showMessage(texto); }

void novo_calibra::entra_modo(Comando modo) {
  QWidget* painel = nullptr;
  QAction* item = nullptr;
  switch (modo) {
    case Comando::ModoSimulador:
      painel = xSplit1, item = mnu_modo_simulador;
      break;
    case Comando::ModoAjusteLuz:
      painel = xluz, item = mnu_modo_ajuste_luz;
      break;
    case Comando::ModoContato:
      painel = xangulo, item = mnu_modo_contato;
      break;
    default:
      return;
  }
  marca_modo(item);
  ativa_comando(Comando::DesenhoCanal, comando_conectado(Comando::DesenhoCanal));
  // The simulator comes back to the pass it showed.
  if (modo != Comando::ModoSimulador && !xSplit1->isHidden()) estado_.passe_guardado = projeto().passe_atual;
  for (QWidget* w : std::initializer_list<QWidget*>{xs3, xSplit1, xluz, xangulo}) w->setVisible(w == painel);
  for (QWidget* w : std::initializer_list<QWidget*>{udtrens, sstrens, udtrens_s, sstrens_s}) w->hide();
  sspasses1->show();
  if (modo == Comando::ModoSimulador) {
    sstrens_s->show();
    Timer1->stop();
    redimensiona_controles(0);
  } else if (modo == Comando::ModoAjusteLuz) {
    redimensiona_controles_luz();
  } else {
    redimensiona_controles_angulo();
  }
}

void novo_calibra::escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) {
  for (const auto& m : modos_)
    if (m->escreve_legenda_passe(vista, figura)) return;
}

void novo_calibra::seleciona_gaiola_simulador() { cada_modo(&Modo::seleciona_aba_e_gaiola_simulador); }

bool novo_calibra::vista_projeto_visivel() const {
  for (const QWidget* w : {static_cast<const QWidget*>(xangulo), static_cast<const QWidget*>(xSplit1),
                           static_cast<const QWidget*>(xs3), static_cast<const QWidget*>(xluz)})
    if (w && !w->isHidden()) return true;
  return false;
}

void novo_calibra::volta_modo_tecnico() {
  Projeto& prj = projeto();
  cada_modo(&Modo::descarrega_imagens);
  for (QWidget* w : {static_cast<QWidget*>(xSplit1), static_cast<QWidget*>(xluz), static_cast<QWidget*>(xangulo),
                     static_cast<QWidget*>(udtrens_s), static_cast<QWidget*>(sstrens_s)})
    w->hide();
  for (QWidget* w : {static_cast<QWidget*>(xs3), static_cast<QWidget*>(sspasses1), static_cast<QWidget*>(udtrens),
                     static_cast<QWidget*>(sstrens)})
    w->show();
  mnu_modo_tecnico->setChecked(true);
  for (QAction* a : {mnu_modo_simulador, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_todospasses, mnu_desenho})
    a->setChecked(false);
  mostra_menu();
  redimensiona_controles_tecnico(4000);
  // The train diagram ends by refreshing the view of its pass; without one the view is refreshed here.
  if (!desenha_trens()) atualiza_vista_atual();
  desenha_trens_simulador();
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
  estado_.projeto_aberto = 1;
  udtrens->setValue(1);
  permite_modo_aco(platform::leading_number(prj.dados_gerais[19]) <= 1);
  escreve_legenda_passe();
}

JanelaModos::ControlesTrens novo_calibra::controles_trens(bool simulador) {
  if (simulador) return {ts2, pic3, udtrens_s, sstrens_s};
  return {ts22, pic33, udtrens, sstrens};
}

void novo_calibra::gaiola_escolhida_simulador(int trem, int gaiola, bool lamina) {
  cada_modo(&Modo::gaiola_escolhida_simulador, trem, gaiola, lamina);
}

void novo_calibra::menu_gaiola(int trem, int gaiola, const QPoint& posicao) {
  gaiola_do_menu_ = std::make_pair(trem, gaiola);
  mnu_dummy->popup(posicao);
}

void novo_calibra::abre_ir_para() {
  if (estado_.projeto_aberto == 0) return;
  irpara janela(projeto(), this);
  if (interacao_->executa(janela) == QDialog::Accepted && janela.passe_escolhido() != 0)
    vai_para_passe(janela.passe_escolhido());
}

void novo_calibra::abre_notas() {
  if (!conexao_aberta(projeto())) return;
  frm_notas janela(projeto(), *interacao_, this);
  interacao_->executa(janela);
}

void novo_calibra::abre_lista_acos(std::function<void()> ao_fechar) {
  if (projeto().caminho_projeto.empty()) return;
  frm_aco janela(projeto(), *interacao_, [this](const QString& t) { mostra_status(t); }, std::move(ao_fechar), this);
  interacao_->executa(janela);
}

void novo_calibra::abre_propriedades() {
  if (projeto().caminho_projeto.empty()) return;
  propriedades janela(projeto(), this);
  interacao_->executa(janela);
}

void novo_calibra::mostra_status(const QString& texto) { statusBar()->showMessage(texto, 15000); }

// =================================================================================================
// Panels of the analysis modes

void novo_calibra::mostra_painel(AreaPainel a) {
  switch (a) {
    case AreaPainel::BarraContato:
    case AreaPainel::FiguraContato:
      if (xSplit1->isVisible()) estado_.passe_guardado = projeto().passe_atual;
      for (QWidget* w : std::initializer_list<QWidget*>{xSplit1, xluz, xs3, udtrens, sstrens, udtrens_s, sstrens_s})
        w->hide();
      redimensiona_controles_angulo();
      xangulo->show();
      return;
    case AreaPainel::TodosPasses:
    case AreaPainel::ModoMotor:
    case AreaPainel::UmPasse:
    case AreaPainel::GradeTecnica:
    case AreaPainel::FiguraTecnica:
    case AreaPainel::TrensTecnico:
    case AreaPainel::GraficoMotor:
    case AreaPainel::ValoresSimulador:  // the simulator and gap panels are entered through entra_modo
    case AreaPainel::FiguraSimulador:
    case AreaPainel::BarraAjusteLuz:
    case AreaPainel::VistaAjusteLuz:
      break;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{xSplit1, xluz, xangulo}) w->hide();
  QWidget* direita = a == AreaPainel::TodosPasses ? tab_todos
                     : a == AreaPainel::ModoMotor ? tab_motor
                     : a == AreaPainel::UmPasse   ? Picture11
                                                  : static_cast<QWidget*>(xsplit4);
  direita_xs3->setCurrentWidget(direita);
  xs3->show();
  // The pane gets its size now: the views lay their pictures out by it.
  if (centralWidget()->layout()) centralWidget()->layout()->activate();
  if (direita->layout()) direita->layout()->activate();
}

bool novo_calibra::painel_visivel(AreaPainel a) const {
  switch (a) {
    case AreaPainel::BarraContato:
    case AreaPainel::FiguraContato:
      return !xangulo->isHidden();
    case AreaPainel::ValoresSimulador:
    case AreaPainel::FiguraSimulador:
      return !xSplit1->isHidden();
    case AreaPainel::BarraAjusteLuz:
    case AreaPainel::VistaAjusteLuz:
      return !xluz->isHidden();
    case AreaPainel::TodosPasses:
      return !xs3->isHidden() && direita_xs3->currentWidget() == tab_todos;
    case AreaPainel::ModoMotor:
      return !xs3->isHidden() && direita_xs3->currentWidget() == tab_motor;
    case AreaPainel::UmPasse:
      return !xs3->isHidden() && direita_xs3->currentWidget() == Picture11;
    default:
      return !xs3->isHidden() && direita_xs3->currentWidget() == xsplit4;
  }
}

void novo_calibra::marca_comando_modo(Comando c, bool mantem_desenho) {
  const bool desenho = mnu_desenho->isChecked();
  const auto it = itens_comando_.find(c);
  marca_modo(it != itens_comando_.end() ? it->second : nullptr);
  if (mantem_desenho) mnu_desenho->setChecked(desenho);
  // The views with no caption text of their own are titled by their menu texts.
  const int d = projeto().deslocamento_idioma;
  const int texto = c == Comando::ModoMotor ? 905 : c == Comando::TodosPasses ? 769 : c == Comando::UmPasse ? 768 : 0;
  if (texto) define_titulo(titulo_janela("Sistema TOV - " + tx(texto, d) + " - ", projeto(), estado_));
}

void novo_calibra::define_titulo(const QString& titulo) { setWindowTitle(titulo); }

void novo_calibra::mostra_navegacao(std::optional<bool> passes, std::optional<bool> trens) {
  if (passes) {
    sspasses1->setVisible(*passes);
    ud1->setVisible(*passes);
  }
  if (trens)
    for (QWidget* w : std::initializer_list<QWidget*>{udtrens, sstrens, udtrens_s, sstrens_s}) w->setVisible(*trens);
}

int novo_calibra::trem_selecionado() const { return ts22->currentIndex() >= 0 ? ts22->currentIndex() + 1 : 1; }

void novo_calibra::descarrega_imagens_vistas() { cada_modo(&Modo::descarrega_imagens); }

void novo_calibra::preenche_grade_tecnica() {
  if (auto* t = modo<ModoTecnico>()) t->painel().preenche_grade_tecnica();
}

void novo_calibra::desenha_graf_motor(int p) { cada_modo(&Modo::desenha_graf_motor, p); }

void novo_calibra::seleciona_primeira_aba_motor() { cada_modo(&Modo::seleciona_primeira_aba_motor); }
