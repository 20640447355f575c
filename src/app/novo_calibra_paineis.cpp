#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/novo_calibra.h"
#include "app/tabela_modos.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"

// The main window's working panels: the technical, simulator, gap-adjustment and contact splitters,
// the right-hand pane of the technical splitter, the shared steppers and labels, and their layout.

namespace {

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

}  // namespace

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

void novo_calibra::conecta_paineis() {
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

void novo_calibra::esconde_paineis() {
  // The pass and train steppers go with the panels: they belong to the project that was shown.
  for (QWidget* w : std::initializer_list<QWidget*>{xSplit1, xs3, xluz, xangulo, ud1, sspasses1, udtrens, sstrens,
                                                   udtrens_s, sstrens_s})
    w->hide();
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

bool novo_calibra::vista_projeto_visivel() const {
  for (const QWidget* w : {static_cast<const QWidget*>(xangulo), static_cast<const QWidget*>(xSplit1),
                           static_cast<const QWidget*>(xs3), static_cast<const QWidget*>(xluz)})
    if (w && !w->isHidden()) return true;
  return false;
}

JanelaModos::ControlesTrens novo_calibra::controles_trens(bool simulador) {
  if (simulador) return {ts2, pic3, udtrens_s, sstrens_s};
  return {ts22, pic33, udtrens, sstrens};
}

// =================================================================================================
// Panels of the analysis modes

void novo_calibra::mostra_modo(Comando c) {
  if (const LinhaModo* l = linha_do_modo(c)) {
    marca_linha_modo(*l);
    mostra_painel_modo(*l);
  }
}

void novo_calibra::mostra_painel_modo(const LinhaModo& l) {
  // The simulator comes back to the pass it showed.
  if (l.guarda_passe_simulador && !xSplit1->isHidden()) estado_.passe_guardado = projeto().passe_atual;
  QWidget* painel = l.painel == PainelModo::Simulador ? static_cast<QWidget*>(xSplit1)
                    : l.painel == PainelModo::AjusteLuz ? static_cast<QWidget*>(xluz)
                    : l.painel == PainelModo::Contato   ? static_cast<QWidget*>(xangulo)
                                                        : static_cast<QWidget*>(xs3);
  for (QWidget* w : std::initializer_list<QWidget*>{xs3, xSplit1, xluz, xangulo})
    if (w != painel) w->hide();
  QWidget* direita = l.direita == DireitaTecnico::TodosPasses ? tab_todos
                     : l.direita == DireitaTecnico::ModoMotor ? tab_motor
                     : l.direita == DireitaTecnico::UmPasse   ? Picture11
                                                              : nullptr;
  if (direita) direita_xs3->setCurrentWidget(direita);
  painel->show();
  auto exibe = [](Exibe e, std::initializer_list<QWidget*> ws) {
    if (e != Exibe::Mantem)
      for (QWidget* w : ws) w->setVisible(e == Exibe::Mostra);
  };
  exibe(l.rotulo_passe, {sspasses1});
  exibe(l.contador_passe, {ud1});
  exibe(l.trens_tecnico, {udtrens, sstrens});
  exibe(l.rotulo_trens_simulador, {sstrens_s});
  exibe(l.contador_trens_simulador, {udtrens_s});
  if (l.ajusta) (this->*l.ajusta)();
  // The pane gets its size now: the views lay their pictures out by it.
  if (direita) {
    if (centralWidget()->layout()) centralWidget()->layout()->activate();
    if (direita->layout()) direita->layout()->activate();
  }
}

void novo_calibra::ajusta_painel_tecnico() { redimensiona_controles_tecnico(0); }

void novo_calibra::ajusta_painel_simulador() {
  Timer1->stop();
  redimensiona_controles(0);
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

int novo_calibra::trem_selecionado() const { return ts22->currentIndex() >= 0 ? ts22->currentIndex() + 1 : 1; }

