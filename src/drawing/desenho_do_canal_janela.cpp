/*
 * Builds the modal groove drawing window and keeps its controls in step with a DesenhoDoCanal
 * object, which holds the state and does the drawing. Control handlers pass the user's action to
 * that object, and most then call mostra_estado, which copies the state back into the widgets. The
 * constructor creates the widgets without captions; carrega fills the texts and the view list and
 * puts the logic in its load state, so it belongs before the first showing. Showing the window,
 * and coming back from the print and data callbacks, goes through ativa, which runs the view
 * selection again before the refresh.
 */
#include "drawing/desenho_do_canal_janela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "platform/qt/ajuda.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"

namespace {

// Twips of the old window as pixels (15 twips to a pixel at 96 dpi).
int px(int twips) { return twips / 15; }

// Makes a caption label at a position in twips inside `pai`, which owns it. The default size of
// 1900 by 300 twips comes out as 126 by 20 pixels, since px drops the fraction; callers resize the
// labels that hold longer texts.
QLabel* rotulo(QWidget* pai, int x, int y) {
  auto* l = new QLabel(pai);
  l->move(px(x), px(y));
  l->resize(px(1900), px(300));
  return l;
}

}  // namespace

// The order matters: monta creates desenho_canal, and the logic object needs that picture's
// surface when it is constructed.
DesenhoDoCanalJanela::DesenhoDoCanalJanela(Projeto& prj, QWidget* pai) : QDialog(pai) {
  define_pagina_ajuda(this, pagina_ajuda::impressos);
  monta();
  desenho_ = std::make_unique<DesenhoDoCanal>(prj, desenho_canal->surface());
  // The callback captures the window. It lives inside desenho_, which the window owns, so both go
  // away together.
  desenho_->mostra_desenho = [this] { desenho_canal->refresh(); };
}

DesenhoDoCanalJanela::~DesenhoDoCanalJanela() = default;

// Creates and places the controls and connects their handlers while desenho_ is still null. That
// works because the handlers listen to signals of user actions (textEdited, activated, clicked),
// which cannot arrive before the constructor has finished.
void DesenhoDoCanalJanela::monta() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 12165 by 7455 twips give a fixed window of 811 by 497 pixels; the picture below starts at
  // pixel 224, just right of the 217 pixel wide panel.
  setFixedSize(px(12165), px(7455));
  setModal(true);

  desenho_canal = new platform::PictureBox(this);
  desenho_canal->setGeometry(px(3360), 0, px(8655), px(6615));

  descricao_canal = new QWidget(this);
  descricao_canal->setGeometry(0, 0, px(3255), px(6615));
  lbl_titulo_canal = rotulo(descricao_canal, 0, 120);
  lbl_titulo_canal->setObjectName(QStringLiteral("lbl_titulo_canal"));
  lbl_titulo_canal->resize(px(3200), px(300));
  QFont negrito = lbl_titulo_canal->font();
  negrito.setBold(true);
  lbl_titulo_canal->setFont(negrito);
  lbl_titulo_canal->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
  lbl_titulo_revisao = rotulo(descricao_canal, 0, 480);
  lbl_titulo_revisao->setObjectName(QStringLiteral("lbl_titulo_revisao"));
  legenda_forma = rotulo(descricao_canal, 0, 840);
  legenda_forma->setObjectName(QStringLiteral("legenda_forma"));
  lbl_tipocanal = rotulo(descricao_canal, 720, 840);
  lbl_tipocanal->resize(px(2500), px(300));
  lbl_gaiola = rotulo(descricao_canal, 0, 1200);
  lbl_gaiola->resize(px(3200), px(300));
  legenda_dimensoes = rotulo(descricao_canal, 0, 1680);
  legenda_dimensoes->setObjectName(QStringLiteral("legenda_dimensoes"));
  legenda_largura = rotulo(descricao_canal, 0, 2040);
  legenda_largura->setObjectName(QStringLiteral("legenda_largura"));
  lbl_largura = rotulo(descricao_canal, 1920, 2040);
  legenda_profundidade = rotulo(descricao_canal, 0, 2400);
  legenda_profundidade->setObjectName(QStringLiteral("legenda_profundidade"));
  lbl_profundidade = rotulo(descricao_canal, 1920, 2400);
  legenda_raio_do_fundo = rotulo(descricao_canal, 0, 2760);
  legenda_raio_do_fundo->setObjectName(QStringLiteral("legenda_raio_do_fundo"));
  lbl_raio_do_fundo = rotulo(descricao_canal, 1920, 2760);
  legenda_luz = rotulo(descricao_canal, 0, 3120);
  legenda_luz->setObjectName(QStringLiteral("legenda_luz"));
  lbl_luz = rotulo(descricao_canal, 1920, 3120);
  legenda_lado = rotulo(descricao_canal, 0, 3480);
  legenda_lado->setObjectName(QStringLiteral("legenda_lado"));
  lbl_lado = rotulo(descricao_canal, 1920, 3480);

  chk_abaulado = new QCheckBox(this);
  chk_abaulado->setGeometry(px(120), px(3960), px(1575), px(255));
  frm_caixa = new QGroupBox(this);
  frm_caixa->setGeometry(px(120), px(4320), px(2175), px(1215));
  legenda_raio_caixa = rotulo(frm_caixa, 120, 360);
  legenda_raio_caixa->setObjectName(QStringLiteral("legenda_raio_caixa"));
  legenda_flecha_caixa = rotulo(frm_caixa, 1080, 360);
  legenda_flecha_caixa->setObjectName(QStringLiteral("legenda_flecha_caixa"));
  txt_raio_caixa = new QLineEdit(frm_caixa);
  txt_raio_caixa->setGeometry(px(120), px(600), px(735), px(285));
  txt_flecha_caixa = new QLineEdit(frm_caixa);
  txt_flecha_caixa->setGeometry(px(1080), px(600), px(735), px(285));
  // Both crowned-bottom groups start at the same place, over each other; mostra_estado decides
  // from the logic's two flags which one is seen.
  frm_cape = new QGroupBox(this);
  frm_cape->setGeometry(px(120), px(4320), px(2895), px(1935));
  // The two radio buttons exclude each other because they share the parent frm_cape; a different
  // parent for one of them would break the pair.
  opt_concavo = new QRadioButton(frm_cape);
  opt_concavo->setGeometry(px(120), px(360), px(2500), px(255));
  opt_convexo = new QRadioButton(frm_cape);
  opt_convexo->setGeometry(px(120), px(720), px(2500), px(255));
  legenda_raio_cape = rotulo(frm_cape, 240, 1200);
  legenda_raio_cape->setObjectName(QStringLiteral("legenda_raio_cape"));
  legenda_flecha_cape = rotulo(frm_cape, 1440, 1200);
  legenda_flecha_cape->setObjectName(QStringLiteral("legenda_flecha_cape"));
  txt_raio_cape = new QLineEdit(frm_cape);
  txt_raio_cape->setGeometry(px(240), px(1440), px(855), px(285));
  txt_flecha_cape = new QLineEdit(frm_cape);
  txt_flecha_cape->setGeometry(px(1440), px(1440), px(855), px(285));

  legenda_mostrar = rotulo(this, 240, 6840);
  legenda_mostrar->setObjectName(QStringLiteral("legenda_mostrar"));
  cmb_vista = new QComboBox(this);
  cmb_vista->setObjectName(QStringLiteral("cmb_vista"));
  cmb_vista->setGeometry(px(1080), px(6840), px(1935), px(315));
  cmd_dados = new QPushButton(this);
  cmd_dados->setGeometry(px(3360), px(6840), px(1455), px(375));
  cmd_imprimir = new QPushButton(this);
  cmd_imprimir->setGeometry(px(4920), px(6840), px(1335), px(375));
  imp_cotas = new QCheckBox(this);
  imp_cotas->setGeometry(px(6600), px(6840), px(1695), px(375));
  cmd_fechar = new QPushButton(this);
  cmd_fechar->setGeometry(px(10680), px(6840), px(1335), px(375));
  // The window has no default button: Return presses only the button that holds the focus, never
  // "Dados" (the title block) from a box, a list or an option.
  for (QPushButton* b : {cmd_dados, cmd_imprimir, cmd_fechar}) b->setAutoDefault(false);

  for (QLineEdit* e : {txt_raio_caixa, txt_flecha_caixa, txt_raio_cape, txt_flecha_cape}) {
    e->installEventFilter(this);
    // textEdited fires for the user's typing and not for setText, so the setText in mostra_estado
    // neither comes back here nor turns a box red.
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
      for (CaixaAbaulado c : {CaixaAbaulado::RaioCaixa, CaixaAbaulado::FlechaCaixa, CaixaAbaulado::RaioCape,
                              CaixaAbaulado::FlechaCape})
        if (caixa(c) == e) {
          // The typed text is stored before mostra_estado runs; otherwise the refresh would find
          // the old text in the logic and write it back over what was just typed.
          desenho_->texto_caixa(c) = ss(t);
          desenho_->tecla_caixa(c);
        }
      mostra_estado();
    });
  }
  connect(cmb_vista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (atualizando_) return;
    // The list index is cast straight to the enum (Canal 0, Chapelona 1, Perfil 2), so the items
    // added in carrega have to keep that order.
    desenho_->escolhe_vista(static_cast<VistaLista>(i));
    mostra_estado();
  });
  connect(imp_cotas, &QCheckBox::clicked, this, [this](bool v) {
    desenho_->marca_imp_cotas(v);
    mostra_estado();
  });
  connect(chk_abaulado, &QCheckBox::clicked, this, [this](bool v) {
    desenho_->marca_abaulado(v);
    mostra_estado();
    // The focus is set after the refresh, because the group that holds the box becomes visible
    // only there. Unticking leaves the focus where it is.
    if (v) (desenho_->mostra_frm_caixa() ? txt_raio_caixa : txt_raio_cape)->setFocus();
  });
  connect(opt_concavo, &QRadioButton::clicked, this, [this] {
    desenho_->escolhe_concavo();
    txt_raio_cape->setFocus();
  });
  connect(opt_convexo, &QRadioButton::clicked, this, [this] {
    desenho_->escolhe_convexo();
    txt_raio_cape->setFocus();
  });
  connect(cmd_imprimir, &QPushButton::clicked, this, [this] {
    // The callback may be unset; ativa runs either way. A print sets the print mode on the same
    // logic object, so the view selection is run again for the picture afterwards.
    if (abre_impressao) abre_impressao();
    ativa();
  });
  connect(cmd_dados, &QPushButton::clicked, this, [this] {
    if (abre_dados) abre_dados();
    ativa();
  });
  connect(cmd_fechar, &QPushButton::clicked, this, [this] {
    hide();
    reject();
  });
}

// Maps an input to its line edit. FlechaCape leaves the switch and takes the last return, which
// gives the function a result on every path.
QLineEdit* DesenhoDoCanalJanela::caixa(CaixaAbaulado c) {
  switch (c) {
    case CaixaAbaulado::RaioCaixa: return txt_raio_caixa;
    case CaixaAbaulado::FlechaCaixa: return txt_flecha_caixa;
    case CaixaAbaulado::RaioCape: return txt_raio_cape;
    case CaixaAbaulado::FlechaCape: break;
  }
  return txt_flecha_cape;
}

// Can run again on the same window: the list is emptied before it is filled, and the panel rows
// that a flat roll moves or hides return to their designed places. The column widths set here only
// grow.
void DesenhoDoCanalJanela::carrega() {
  const int i = 0;
  setWindowTitle(tx(735, i));
  // The flag covers the clearing, filling and selecting, so that the view handler ignores anything
  // raised while the list is changed by code.
  atualizando_ = true;
  cmb_vista->clear();
  cmb_vista->addItems({tx(455, i), tx(453, i), tx(454, i)});
  cmb_vista->setCurrentIndex(0);
  atualizando_ = false;
  legenda_forma->setText(tx(656, i) + ":");
  legenda_dimensoes->setText(tx(554, i) + "(" + tx(507, i) + "):");
  legenda_largura->setText(tx(246, i));
  legenda_profundidade->setText(tx(736, i));
  legenda_raio_do_fundo->setText(tx(239, i));
  legenda_luz->setText(tx(251, i));
  legenda_lado->setText(tx(243, i));
  chk_abaulado->setText(tx(737, i));
  frm_caixa->setTitle(tx(738, i));
  frm_cape->setTitle(tx(738, i));
  legenda_raio_caixa->setText(tx(407, i) + " (" + tx(507, i) + "):");
  legenda_flecha_caixa->setText(tx(741, i) + " (" + tx(507, i) + "):");
  legenda_raio_cape->setText(legenda_raio_caixa->text());
  legenda_flecha_cape->setText(legenda_flecha_caixa->text());
  opt_concavo->setText(tx(739, i));
  opt_convexo->setText(tx(740, i));
  legenda_mostrar->setText(tx(743, i) + ":");
  cmd_dados->setText(tx(492, i) + "...");
  cmd_imprimir->setText(tx(7, i) + "...");
  imp_cotas->setText(tx(939, i));
  cmd_fechar->setText(tx(744, i));
  // The fixed texts get at least the width they need (the font may be wider than the design's).
  for (QWidget* w : std::initializer_list<QWidget*>{chk_abaulado, opt_concavo, opt_convexo, imp_cotas, cmd_dados,
                                                   cmd_imprimir, cmd_fechar, legenda_mostrar})
    if (w->sizeHint().width() > w->width()) w->resize(w->sizeHint().width(), w->height());
  // The radius and sagitta columns of a crowned-bottom group: each caption whole, its box as wide as
  // its caption, the second column clear of the first, the group around both.
  auto colunas = [](QGroupBox* grupo, QLabel* a, QLineEdit* caixa_a, QLabel* b, QLineEdit* caixa_b) {
    constexpr int kVao = 8;
    a->resize(a->sizeHint().width(), a->height());
    caixa_a->resize(std::max(caixa_a->width(), a->width()), caixa_a->height());
    // The second column keeps its designed x unless the first one reaches it. With captions 80
    // pixels wide in frm_caixa the first column ends at 8 + 80 = 88, so the second moves from 72
    // to 96, and the group grows from 145 to 96 + 80 + 8 = 184.
    const int x = std::max(b->x(), std::max(a->x() + a->width(), caixa_a->x() + caixa_a->width()) + kVao);
    b->setGeometry(x, b->y(), b->sizeHint().width(), b->height());
    caixa_b->setGeometry(x, caixa_b->y(), std::max(caixa_b->width(), b->width()), caixa_b->height());
    grupo->resize(std::max(grupo->width(), std::max(b->x() + b->width(), caixa_b->x() + caixa_b->width()) + kVao),
                  grupo->height());
  };
  colunas(frm_caixa, legenda_raio_caixa, txt_raio_caixa, legenda_flecha_caixa, txt_flecha_caixa);
  colunas(frm_cape, legenda_raio_cape, txt_raio_cape, legenda_flecha_cape, txt_flecha_cape);
  // The logic is reset before the refresh at the end, which would otherwise show the state left
  // from an earlier use.
  desenho_->carrega();
  // The designed layout of the panel, which a flat roll changes.
  legenda_largura->setVisible(true);
  legenda_profundidade->setVisible(true);
  legenda_raio_do_fundo->setVisible(true);
  legenda_luz->move(px(0), px(3120));
  lbl_luz->move(px(1920), px(3120));
  mostra_estado();
}

// Copies in one direction, from the logic to the widgets. Calling it from the handlers causes no
// loop, since setChecked emits no clicked and setText emits no textEdited.
void DesenhoDoCanalJanela::mostra_estado() {
  const DesenhoDoCanal& d = *desenho_;
  lbl_titulo_canal->setText(qs(d.titulo_canal()));
  lbl_titulo_revisao->setText(qs(d.titulo_revisao()));
  const PainelCanal& p = d.painel();
  lbl_tipocanal->setText(qs(p.tipo_canal));
  lbl_gaiola->setText(qs(p.gaiola));
  lbl_largura->setText(qs(p.largura));
  lbl_profundidade->setText(qs(p.profundidade));
  lbl_raio_do_fundo->setText(qs(p.raio_do_fundo));
  lbl_luz->setText(qs(p.luz));
  lbl_lado->setText(qs(p.lado));
  lbl_lado->setVisible(p.mostra_lado_visivel());
  legenda_lado->setVisible(p.mostra_lado_visivel());
  for (QWidget* w : {static_cast<QWidget*>(lbl_largura), static_cast<QWidget*>(lbl_profundidade),
                     static_cast<QWidget*>(lbl_raio_do_fundo), static_cast<QWidget*>(legenda_raio_do_fundo),
                     static_cast<QWidget*>(legenda_largura), static_cast<QWidget*>(legenda_profundidade)})
    w->setVisible(p.mostra_largura());
  // A flat roll shows its gap in the width row; any other pass in the designed place.
  if (p.laminador_plano) {
    lbl_luz->move(lbl_largura->pos());
    legenda_luz->move(legenda_largura->pos());
  } else {
    legenda_luz->move(px(0), px(3120));
    lbl_luz->move(px(1920), px(3120));
  }
  atualizando_ = true;
  // Nenhuma is -1, which Qt takes as no selection, so the list then shows blank.
  cmb_vista->setCurrentIndex(static_cast<int>(d.vista()));
  atualizando_ = false;
  imp_cotas->setChecked(d.imp_cotas());
  chk_abaulado->setVisible(d.abaulado_visivel());
  chk_abaulado->setChecked(d.abaulado_marcado());
  frm_caixa->setVisible(d.mostra_frm_caixa());
  frm_cape->setVisible(d.mostra_frm_cape());
  // Qt ignores unchecking the checked button of an exclusive pair, so the call that passes true
  // does the work: checking one button releases the other.
  opt_concavo->setChecked(d.concavo());
  opt_convexo->setChecked(!d.concavo());
  for (CaixaAbaulado c :
       {CaixaAbaulado::RaioCaixa, CaixaAbaulado::FlechaCaixa, CaixaAbaulado::RaioCape, CaixaAbaulado::FlechaCape}) {
    QLineEdit* e = caixa(c);
    // texto_caixa hands out a modifiable reference and is not const, hence the call through
    // desenho_ instead of `d`.
    const QString t = qs(desenho_->texto_caixa(c));
    // An unchanged text is left alone, because setText would move the cursor to the end and drop
    // the selection at each keystroke.
    if (e->text() != t) e->setText(t);
    e->setStyleSheet(d.caixa_vermelha(c) ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
  }
}

// Runs the view selection for the view the logic holds and only then refreshes, so the panel shows
// what that selection has just worked out.
void DesenhoDoCanalJanela::ativa() {
  desenho_->selecao_vista();
  mostra_estado();
}

// The button "Fechar" only hides the dialog, which may be shown again later; the view is therefore
// selected anew at each showing.
void DesenhoDoCanalJanela::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ativa();
}

// Watches the four input boxes, on which monta installed it. Return or Enter in a box confirms its
// value and is consumed here, so the dialog never sees the key; other events go on to the box.
bool DesenhoDoCanalJanela::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      for (CaixaAbaulado c : {CaixaAbaulado::RaioCaixa, CaixaAbaulado::FlechaCaixa, CaixaAbaulado::RaioCape,
                              CaixaAbaulado::FlechaCape}) {
        QLineEdit* caixa_c = caixa(c);
        if (caixa_c != o) continue;
        desenho_->texto_caixa(c) = ss(caixa_c->text());
        const bool seleciona = desenho_->confirma_caixa(c);
        mostra_estado();
        // Selecting comes after the refresh, since a setText in there would clear the selection.
        // confirma_caixa asks for it when the number is not above 0, so the next typing replaces
        // it.
        if (seleciona) caixa_c->selectAll();
        return true;
      }
    }
  } else if (e->type() == QEvent::MouseButtonRelease) {
    // Done on the release, because the press places the cursor and would undo a selection made
    // earlier. The event still goes on to the box.
    if (auto* l = qobject_cast<QLineEdit*>(o)) l->selectAll();
  }
  return QDialog::eventFilter(o, e);
}
