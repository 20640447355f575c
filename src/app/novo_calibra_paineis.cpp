/*
 * Builds the window's central area as four splitters stacked in one layout, and shows one of them
 * at a time according to the analysis mode. cria_paineis makes the widgets and must run before
 * conecta_paineis, whose connections need them. A mode change goes through mostra_modo to
 * mostra_painel_modo, which hides the other panels, picks the right-hand page and sets the
 * steppers. Dragging a splitter updates the pos_ members that the saved layout is written from.
 * Window resizes and simulator drags adjust the layout at once but leave the redraw to
 * temporizador_redesenho, so that a burst of events ends in one redraw.
 */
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
#include <functional>

#include "app/novo_calibra.h"
#include "app/irpara.h"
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
  // The margins keep the content inside the drawn border. Without moldura the frame has no shape
  // and its width is 0, so a plain container gets no margin.
  l->setContentsMargins(w->frameWidth(), w->frameWidth(), w->frameWidth(), w->frameWidth());
  l->setSpacing(0);
  return w;
}

// No pane of these splitters can be dragged shut, so a bar cannot make a view vanish.
QSplitter* divisor(Qt::Orientation o, QWidget* pai, const char* nome) {
  auto* s = new QSplitter(o, pai);
  s->setObjectName(QString::fromLatin1(nome));
  s->setChildrenCollapsible(false);
  return s;
}

// The pass stepper. A typed number outside its range stays in the box, and Enter or leaving the box
// refuses it through `recusa` while the stepper keeps its pass (a plain spin box drops the digit
// that leaves the range, so that "11" of ten passes would go to pass 1).
class SeletorPasse : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  // Called by fixup when a text is refused. It may be left empty, in which case the refusal is
  // silent.
  std::function<void()> recusa;

 protected:
  // A dot or a comma is the decimal separator, never a thousands mark: "4.0" is pass 4, "4.5" is
  // refused (said by the fixup below), never read as 45 or 40.
  QValidator::State validate(QString& texto, int& posicao) const override {
    // Texts with a separator do not go to QSpinBox::validate, which reads separators by the
    // locale. One that is no whole number, or is out of range, is Intermediate: it stays in the
    // box for editing but does not count as a value.
    if (texto.contains(QLatin1Char('.')) || texto.contains(QLatin1Char(','))) {
      const auto n = inteiro_digitado(texto.toStdString(), 0);
      return n && *n >= minimum() && *n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    const QValidator::State estado = QSpinBox::validate(texto, posicao);
    if (estado != QValidator::Invalid) return estado;
    // QSpinBox answers Invalid for a number it can never accept, and an Invalid keystroke is
    // dropped. With a range of 1 to 10, "11" comes here, toInt succeeds and the text becomes
    // Intermediate, so both digits stay until Enter leads to fixup. Letters, and numbers too large
    // for an int, fail toInt and are still dropped.
    bool numero = false;
    texto.trimmed().toInt(&numero);
    return numero ? QValidator::Intermediate : estado;
  }
  int valueFromText(const QString& texto) const override {
    // Must read the text with the same function as validate: "4.0", accepted there as pass 4, has
    // to give 4 here too. Only a text that function turns down goes to the base class.
    if (const auto n = inteiro_digitado(texto.toStdString(), 0)) return *n;
    return QSpinBox::valueFromText(texto);
  }
  // Called for a text that is no pass of the range, as the stepper goes back to its value.
  void fixup(QString& texto) const override {
    QSpinBox::fixup(texto);
    if (recusa) recusa();
  }
};

}  // namespace

// Needs barra_ferramentas to exist, since its event filter is installed at the end, and pos_xs3_
// and pos_xsplit4_ to hold usable values. All four panels, the steppers and their labels are left
// hidden until a mode shows them.
void novo_calibra::cria_paineis() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("area_paineis"));
  auto* raiz = new QVBoxLayout(central);
  raiz->setContentsMargins(6, 4, 6, 2);
  raiz->setSpacing(2);

  // --- Technical panel.
  divisor_tecnico = divisor(Qt::Horizontal, central, "divisor_tecnico");
  area_grade_tecnica = area_figura(divisor_tecnico, "area_grade_tecnica");
  area_grade_tecnica->setMinimumWidth(120);
  divisor_trens_canal = divisor(Qt::Vertical, divisor_tecnico, "divisor_trens_canal");
  auto* trens = area_figura(divisor_trens_canal, "painel_trens", false);
  abas_trens = new QTabBar(trens);
  abas_trens->setObjectName(QStringLiteral("abas_trens"));
  abas_trens->setExpanding(false);
  figura_trens = area_figura(trens, "figura_trens");
  figura_trens->setMinimumHeight(60);
  trens->layout()->addWidget(abas_trens);
  trens->layout()->addWidget(figura_trens);
  // Item 1 is the picture, which takes all the spare height while the tab bar keeps its own. The
  // cast holds because area_figura gives its frames a QVBoxLayout.
  static_cast<QVBoxLayout*>(trens->layout())->setStretch(1, 1);
  auto* canal = area_figura(divisor_trens_canal, "painel_canal_motor", false);
  abas_canal_motor = new QTabBar(canal);
  abas_canal_motor->setObjectName(QStringLiteral("abas_canal_motor"));
  abas_canal_motor->setExpanding(false);
  // The tab starts without a caption. Form_Load gives it its text and adds the second tab.
  abas_canal_motor->addTab(QString());
  auto* pilha = new QStackedWidget(canal);
  figura_tecnica = area_figura(pilha, "figura_tecnica");
  area_grafico_motor = area_figura(pilha, "area_grafico_motor");
  // The order of these two pages is the order of the tabs: page 0 goes with tab 0, the groove, and
  // page 1 with tab 1, the motor chart. The connection below sends any other index, such as -1 for
  // no tab, to page 0.
  pilha->addWidget(figura_tecnica);
  pilha->addWidget(area_grafico_motor);
  canal->layout()->addWidget(abas_canal_motor);
  canal->layout()->addWidget(pilha);
  static_cast<QVBoxLayout*>(canal->layout())->setStretch(1, 1);
  connect(abas_canal_motor, &QTabBar::currentChanged, pilha, [pilha](int i) { pilha->setCurrentIndex(i == 1 ? 1 : 0); });
  divisor_tecnico->addWidget(area_grade_tecnica);
  direita_tecnico = new QStackedWidget(divisor_tecnico);
  direita_tecnico->setObjectName(QStringLiteral("direita_tecnico"));
  // This splitter was created as a child of divisor_tecnico. Adding it to the stack moves it
  // there, which leaves divisor_tecnico with exactly two panes, the grid and the stack, as the two
  // sizes set below expect.
  direita_tecnico->addWidget(divisor_trens_canal);
  area_todos_passes = area_figura(direita_tecnico, "area_todos_passes", false);
  area_modo_motor = area_figura(direita_tecnico, "area_modo_motor", false);
  figura_um_passe = area_figura(direita_tecnico, "figura_um_passe");
  for (QWidget* w : {area_todos_passes, area_modo_motor, figura_um_passe}) direita_tecnico->addWidget(w);
  divisor_tecnico->addWidget(direita_tecnico);
  divisor_trens_canal->addWidget(trens);
  divisor_trens_canal->addWidget(canal);
  // Both positions are the first pane's share in ten-thousandths, not pixels. The splitter scales
  // the two numbers to its real size, so 4000 and 6000 give 40 and 60 percent at any window width.
  divisor_tecnico->setSizes({pos_xs3_, 10000 - pos_xs3_});
  divisor_trens_canal->setSizes({pos_xsplit4_, 10000 - pos_xsplit4_});

  // --- Simulator panel: the value panel and the picture are filled by the simulator mode.
  divisor_simulador = divisor(Qt::Vertical, central, "divisor_simulador");
  divisor_simulador->setHandleWidth(7);
  divisor_valores_trens = divisor(Qt::Horizontal, divisor_simulador, "divisor_valores_trens");
  valores_simulador = area_figura(divisor_valores_trens, "valores_simulador", false);
  auto* trens_s = area_figura(divisor_valores_trens, "painel_trens_s", false);
  abas_trens_simulador = new QTabBar(trens_s);
  abas_trens_simulador->setObjectName(QStringLiteral("abas_trens_simulador"));
  abas_trens_simulador->setExpanding(false);
  figura_trens_simulador = area_figura(trens_s, "figura_trens_simulador");
  trens_s->layout()->addWidget(abas_trens_simulador);
  trens_s->layout()->addWidget(figura_trens_simulador);
  static_cast<QVBoxLayout*>(trens_s->layout())->setStretch(1, 1);
  divisor_valores_trens->addWidget(valores_simulador);
  divisor_valores_trens->addWidget(trens_s);
  figura_simulador = area_figura(divisor_simulador, "figura_simulador");
  divisor_simulador->addWidget(divisor_valores_trens);
  divisor_simulador->addWidget(figura_simulador);

  // --- Gap-adjustment panel: the strip and the picture with its grid are filled by the gap mode.
  divisor_ajuste_luz = divisor(Qt::Vertical, central, "divisor_ajuste_luz");
  barra_ajuste_luz = area_figura(divisor_ajuste_luz, "barra_ajuste_luz", false);
  vista_luz = area_figura(divisor_ajuste_luz, "vista_luz", false);
  divisor_ajuste_luz->addWidget(barra_ajuste_luz);
  divisor_ajuste_luz->addWidget(vista_luz);
  // Pane 1 is the view: it takes the height gained when the window grows, while the strip above
  // keeps its own.
  divisor_ajuste_luz->setStretchFactor(1, 1);

  // --- Contact-analysis panel.
  divisor_contato = divisor(Qt::Vertical, central, "divisor_contato");
  barra_contato = area_figura(divisor_contato, "barra_contato", false);
  figura_contato = area_figura(divisor_contato, "figura_contato");
  divisor_contato->addWidget(barra_contato);
  divisor_contato->addWidget(figura_contato);
  divisor_contato->setSizes({53, 600});

  // The four panels have the same stretch and share one layout. A hidden widget takes no room in
  // it, so the one panel shown fills the whole area.
  for (QSplitter* s : {divisor_tecnico, divisor_simulador, divisor_ajuste_luz, divisor_contato}) {
    raiz->addWidget(s, 1);
    s->hide();
  }
  raiz->addStretch(0);

  // --- Shared steppers and labels, bottom right.
  auto* rodape = new QHBoxLayout;
  rodape->addStretch(1);
  rotulo_trem = new QLabel(central);
  rotulo_trem->setObjectName(QStringLiteral("rotulo_trem"));
  seletor_trem = new QSpinBox(central);
  seletor_trem->setObjectName(QStringLiteral("seletor_trem"));
  rotulo_trem_simulador = new QLabel(central);
  rotulo_trem_simulador->setObjectName(QStringLiteral("rotulo_trem_simulador"));
  seletor_trem_simulador = new QSpinBox(central);
  seletor_trem_simulador->setObjectName(QStringLiteral("seletor_trem_simulador"));
  rotulo_passe = new QLabel(central);
  rotulo_passe->setObjectName(QStringLiteral("rotulo_passe"));
  auto* seletor = new SeletorPasse(central);
  // Set through the local pointer because the class lives in the unnamed namespace and the
  // window's header cannot name it.
  seletor->recusa = [this] { recusa_seletor_passe(); };
  seletor_passe = seletor;
  seletor_passe->setObjectName(QStringLiteral("seletor_passe"));
  seletor_passe->setRange(0, 0);
  seletor_passe->setKeyboardTracking(false);  // a typed number counts on Enter, not digit by digit
  for (QWidget* w :
       std::initializer_list<QWidget*>{rotulo_trem, seletor_trem, rotulo_trem_simulador, seletor_trem_simulador, rotulo_passe, seletor_passe}) {
    rodape->addWidget(w);
    w->hide();
  }
  for (QLabel* l : {rotulo_passe, rotulo_trem, rotulo_trem_simulador}) {
    l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click that opens the go-to window is caught in
    // eventFilter.
    l->installEventFilter(this);
  }
  seletor_trem->setEnabled(false);
  seletor_trem_simulador->setEnabled(false);
  raiz->addLayout(rodape);
  setCentralWidget(central);
  // Its resize events reach eventFilter, which lays the current mode out again.
  barra_ferramentas->installEventFilter(this);
}

void novo_calibra::conecta_paineis() {
  // Splitter bars.
  auto posicao = [](QSplitter* s) {
    // Turns the pixel sizes into the first pane's share of 10000: 300 and 700 pixels give 3000. A
    // splitter with no size yet has a total of 0 and answers 5000, which also avoids the division
    // by zero.
    const QList<int> t = s->sizes();
    const int total = t.size() >= 2 ? t[0] + t[1] : 0;
    return total > 0 ? static_cast<int>(std::lround(10000.0 * t[0] / total)) : 5000;
  };
  auto limita = [posicao](QSplitter* s, int minimo, int maximo) {
    // Returns the share held within the limits and moves the bar back only when it went past them.
    // A bar dragged to 200 of 1000 pixels is at 2000; with limits of 3000 and 6000 it returns to
    // 3000, and the panes are set to 3000 and 7000.
    const int p = posicao(s);
    const int limitada = std::clamp(p, minimo, maximo);
    if (limitada != p) s->setSizes({limitada, 10000 - limitada});
    return limitada;
  };
  connect(divisor_tecnico, &QSplitter::splitterMoved, this, [this, limita] {
    // The grid keeps between 30 and 60 percent of the width. What is redrawn next depends on the
    // page on the right: the trains and groove, all passes, or one pass. The last two are redrawn
    // by running their menu command again.
    pos_xs3_ = limita(divisor_tecnico, 3000, 6000);
    try {
      if (divisor_trens_canal->isVisible()) {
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
      // An exception must not leave a Qt slot, so it ends in the status bar. It may have skipped
      // the restore above, which would leave the wait cursor on; with no override cursor set, this
      // call does nothing.
      QApplication::restoreOverrideCursor();
      mostra_status(qs(e.what()));
    }
  });
  connect(divisor_trens_canal, &QSplitter::splitterMoved, this, [this, limita] {
    pos_xsplit4_ = limita(divisor_trens_canal, 4500, 7500);
    redimensiona_controles_tecnico(0);
    desenha_trens();
    atualiza_vista_atual();
  });
  connect(divisor_simulador, &QSplitter::splitterMoved, this, [this](int pos) {
    // This position is kept in twips, unlike the shares above. At 96 dpi a pixel is 15 twips, so a
    // bar at 200 pixels is stored as 3000, and Form_Load divides by the same factor to place it
    // again.
    pos_xsplit1_ = pos * twips_por_pixel();
    redimensiona_controles(0);
    // Starting a running timer restarts its interval, so the redraw waits until the drag pauses.
    temporizador_redesenho->start();
  });
  connect(divisor_valores_trens, &QSplitter::splitterMoved, this, [this](int pos) {
    pos_xsplit2_ = pos * twips_por_pixel();
    redimensiona_controles(pos_xsplit2_);
    temporizador_redesenho->start();
  });
  connect(divisor_ajuste_luz, &QSplitter::splitterMoved, this, [this] { atualiza_vista_atual(); });
  // The pass stepper: the values it is given from code are blocked, so this is the user.
  connect(seletor_passe, qOverload<int>(&QSpinBox::valueChanged), this, [this](int numero) {
    try {
      seletor_passe_Change(numero);
    } catch (const std::exception& e) {
      mostra_status(qs(e.what()));
    }
  });
}

void novo_calibra::esconde_paineis() {
  // The pass and train steppers and the views' status text go with the panels: they belong to the
  // project that was shown.
  retira_status_vista();
  // The list type is spelled out because the pointers are of different classes, from which a plain
  // braced list could not deduce one type. With all four splitters hidden, vista_projeto_visivel
  // answers false.
  for (QWidget* w : std::initializer_list<QWidget*>{divisor_simulador, divisor_tecnico, divisor_ajuste_luz, divisor_contato, seletor_passe,
                                                    rotulo_passe, seletor_trem, rotulo_trem, seletor_trem_simulador, rotulo_trem_simulador})
    w->hide();
}


// =================================================================================================
// Layout

void novo_calibra::redimensiona_controles_tecnico(int) {
  // The splitter drags call this without looking at the mode, so the test keeps them from bringing
  // the technical panel up in another one.
  if (!mnu_modo_tecnico->isChecked()) return;
  divisor_tecnico->show();
  // More than sizes is set here: the right side goes back to the trains and groove, and the tab to
  // the groove. As resizeEvent calls this in technical mode, a page or tab chosen before does not
  // outlast a resize of the window.
  direita_tecnico->setCurrentWidget(divisor_trens_canal);
  abas_canal_motor->setCurrentIndex(0);
  seletor_passe->hide();
  rotulo_passe->show();
  for (QWidget* w : std::initializer_list<QWidget*>{seletor_trem_simulador, rotulo_trem_simulador, seletor_trem, rotulo_trem}) w->hide();
}

void novo_calibra::redimensiona_controles(int spl2) {
  // spl2 is in twips, and 0 leaves the bar where it is. At 15 twips per pixel, 3000 gives the
  // values 200 pixels, and a splitter 1000 wide leaves 800 to the trains. The second size is kept
  // at 1 or more in case the splitter is narrower than the position asked for.
  if (spl2 != 0)
    divisor_valores_trens->setSizes(
        {spl2 / twips_por_pixel(), std::max(1, divisor_valores_trens->width() - spl2 / twips_por_pixel())});
  rotulo_passe->show();
}

// Nothing is computed for the gap panel: its splitter shares out the height by the stretch factor
// set in cria_paineis.
void novo_calibra::redimensiona_controles_luz() {}

void novo_calibra::redimensiona_controles_angulo() {}

void novo_calibra::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // With no project open there is nothing to lay out, and a minimized window has no size worth
  // drawing for.
  if (!conexao_aberta(projeto()) || isMinimized()) return;
  if (mnu_modo_tecnico->isChecked()) redimensiona_controles_tecnico(0);
  else if (mnu_modo_simulador->isChecked()) redimensiona_controles(0);
  else if (mnu_modo_ajuste_luz->isChecked()) redimensiona_controles_luz();
  else if (mnu_modo_contato->isChecked()) redimensiona_controles_angulo();
  temporizador_redesenho->start();
}

void novo_calibra::temporizador_redesenho_Timer() {
  if (mnu_modo_tecnico->isChecked()) {
    // The train diagram's drawing refreshes the technical view; without one, the view and the grid
    // are redrawn below, as when the drawing selects its train tab again.
    estado_.redesenho_redimensionamento = true;
    // The flag is true while the trains are being drawn and then takes the result. True means the
    // drawing has already refreshed the view, so the block below is skipped and the view is not
    // drawn twice. The simulator branch leaves the flag as it was, normally false from the last
    // run, so its view is refreshed below.
    estado_.redesenho_redimensionamento = desenha_trens();
  } else if (mnu_modo_simulador->isChecked()) {
    desenha_trens_simulador();
  }
  if (!estado_.redesenho_redimensionamento) {
    atualiza_vista_atual();
    notifica(JanelaRedimensionada{});
  }
  // The stop makes each start end in one redraw even if the timer repeats, and the flag is cleared
  // for the next run.
  temporizador_redesenho->stop();
  estado_.redesenho_redimensionamento = false;
}

bool novo_calibra::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      (objeto == rotulo_passe || objeto == rotulo_trem || objeto == rotulo_trem_simulador)) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      abre_ir_para();
      // The left click is used up here. Other buttons fall through to the base class.
      return true;
    }
  }
  // A resize of the toolbar redraws the view at once, without the timer. The event is still passed
  // on below, so the toolbar handles it as usual.
  if (objeto == barra_ferramentas && e->type() == QEvent::Resize && conexao_aberta(projeto())) {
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

// There is no default, so that a compiler can warn of an area left out; a value outside the list
// gives a null pointer. A new area also needs a case in painel_visivel, whose default would take
// it for one on the trains and groove page.
QWidget* novo_calibra::area(AreaPainel a) {
  switch (a) {
    case AreaPainel::GradeTecnica:
      return area_grade_tecnica;
    case AreaPainel::FiguraTecnica:
      return figura_tecnica;
    case AreaPainel::TrensTecnico:
      return figura_trens;
    case AreaPainel::GraficoMotor:
      return area_grafico_motor;
    case AreaPainel::BarraContato:
      return barra_contato;
    case AreaPainel::FiguraContato:
      return figura_contato;
    case AreaPainel::TodosPasses:
      return area_todos_passes;
    case AreaPainel::ModoMotor:
      return area_modo_motor;
    case AreaPainel::UmPasse:
      return figura_um_passe;
    case AreaPainel::ValoresSimulador:
      return valores_simulador;
    case AreaPainel::FiguraSimulador:
      return figura_simulador;
    case AreaPainel::BarraAjusteLuz:
      return barra_ajuste_luz;
    case AreaPainel::VistaAjusteLuz:
      return vista_luz;
  }
  return nullptr;
}

// Asks isHidden and not isVisible: a panel counts as shown by its own state, even while the main
// window itself is minimized or not yet on screen. Null pointers are passed over.
bool novo_calibra::vista_projeto_visivel() const {
  for (const QWidget* w : {static_cast<const QWidget*>(divisor_contato), static_cast<const QWidget*>(divisor_simulador),
                           static_cast<const QWidget*>(divisor_tecnico), static_cast<const QWidget*>(divisor_ajuste_luz)})
    if (w && !w->isHidden()) return true;
  return false;
}

JanelaModos::ControlesTrens novo_calibra::controles_trens(bool simulador) {
  // The values go by position: tabs, picture, stepper, label. Both returns must keep the same
  // order.
  if (simulador) return {abas_trens_simulador, figura_trens_simulador, seletor_trem_simulador, rotulo_trem_simulador};
  return {abas_trens, figura_trens, seletor_trem, rotulo_trem};
}

// =================================================================================================
// Panels of the analysis modes

void novo_calibra::mostra_modo(Comando c) {
  // A command with no row in the mode table changes nothing. The row is marked before the panel is
  // shown because the layout code reads the checked state of the mode menus.
  if (const LinhaModo* l = linha_do_modo(c)) {
    marca_linha_modo(*l);
    mostra_painel_modo(*l);
  }
}

void novo_calibra::mostra_painel_modo(const LinhaModo& l) {
  // Any painel value other than the three named here means the technical panel.
  QWidget* painel = l.painel == PainelModo::Simulador ? static_cast<QWidget*>(divisor_simulador)
                    : l.painel == PainelModo::AjusteLuz ? static_cast<QWidget*>(divisor_ajuste_luz)
                    : l.painel == PainelModo::Contato   ? static_cast<QWidget*>(divisor_contato)
                                                        : static_cast<QWidget*>(divisor_tecnico);
  // No key may reach a box of the panel about to be hidden.
  encerra_edicao();
  // The others are hidden before the new panel is shown, so two panels never share the central
  // area.
  for (QWidget* w : std::initializer_list<QWidget*>{divisor_tecnico, divisor_simulador, divisor_ajuste_luz, divisor_contato})
    if (w != painel) w->hide();
  QWidget* direita = l.direita == DireitaTecnico::TodosPasses ? area_todos_passes
                     : l.direita == DireitaTecnico::ModoMotor ? area_modo_motor
                     : l.direita == DireitaTecnico::UmPasse   ? figura_um_passe
                                                              : nullptr;
  if (direita) direita_tecnico->setCurrentWidget(direita);
  painel->show();
  // Mantem leaves the widgets as the previous mode had them; the other values show or hide them.
  auto exibe = [](Exibe e, std::initializer_list<QWidget*> ws) {
    if (e != Exibe::Mantem)
      for (QWidget* w : ws) w->setVisible(e == Exibe::Mostra);
  };
  exibe(l.rotulo_passe, {rotulo_passe});
  exibe(l.contador_passe, {seletor_passe});
  exibe(l.trens_tecnico, {seletor_trem, rotulo_trem});
  exibe(l.rotulo_trens_simulador, {rotulo_trem_simulador});
  exibe(l.contador_trens_simulador, {seletor_trem_simulador});
  // Runs after the page and the steppers are set, so what it does wins. ajusta_painel_tecnico, for
  // one, puts the trains and groove page back and hides the pass stepper.
  if (l.ajusta) (this->*l.ajusta)();
  // The pane gets its size now: the views lay their pictures out by it.
  if (direita) {
    // The outer layout goes first: it gives the pane its size, and only then can the pane's own
    // layout divide it.
    if (centralWidget()->layout()) centralWidget()->layout()->activate();
    if (direita->layout()) direita->layout()->activate();
  }
  confere_foco();
}

void novo_calibra::ajusta_painel_tecnico() { redimensiona_controles_tecnico(0); }

void novo_calibra::ajusta_painel_simulador() {
  // Drops a redraw still pending from an earlier resize. The 0 below keeps the bar between values
  // and trains in place.
  temporizador_redesenho->stop();
  redimensiona_controles(0);
}

bool novo_calibra::painel_visivel(AreaPainel a) const {
  switch (a) {
    case AreaPainel::BarraContato:
    case AreaPainel::FiguraContato:
      return !divisor_contato->isHidden();
    case AreaPainel::ValoresSimulador:
    case AreaPainel::FiguraSimulador:
      return !divisor_simulador->isHidden();
    case AreaPainel::BarraAjusteLuz:
    case AreaPainel::VistaAjusteLuz:
      return !divisor_ajuste_luz->isHidden();
    case AreaPainel::TodosPasses:
      return !divisor_tecnico->isHidden() && direita_tecnico->currentWidget() == area_todos_passes;
    case AreaPainel::ModoMotor:
      return !divisor_tecnico->isHidden() && direita_tecnico->currentWidget() == area_modo_motor;
    case AreaPainel::UmPasse:
      return !divisor_tecnico->isHidden() && direita_tecnico->currentWidget() == figura_um_passe;
    // Covers the grid, the groove picture, the trains and the motor chart. They count as visible
    // only while the trains and groove page is in front, and the groove and the chart get the same
    // answer whichever tab is chosen.
    default:
      return !divisor_tecnico->isHidden() && direita_tecnico->currentWidget() == divisor_trens_canal;
  }
}

int novo_calibra::trem_selecionado() const {
  // Tabs count from 0 and trains from 1, so tab 2 is train 3. A bar without tabs has index -1 and
  // gives train 1.
  return abas_trens->currentIndex() >= 0 ? abas_trens->currentIndex() + 1 : 1;
}
