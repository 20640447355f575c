/*
 * Lets the user type a groove as machined, with one input frame per groove family, and turns it
 * into the current pass's groove columns. The constructor builds all five frames, then shows the
 * one matching the pass's groove type and sizes the window to it. Typing updates which boxes are
 * greyed and clears refusal marks. botao_calcular_Click then has converte gather the enabled
 * boxes, and either marks the refused box or writes the columns, runs the commit callback and
 * closes. The maps filled by quadro tie box names, captions and widgets together, so the frames
 * must exist before a box is looked up.
 */
#include "tools/frm_canal_usinado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/vbnum.h"
#include "tools/esboco_canal.h"

namespace {

constexpr double kTwipsPorPixel = 15.0;
// Rounds to the nearest pixel by adding 0.5 and truncating, which holds for sizes that are not
// negative: px(2495) is 166.33 + 0.5, cut to 166, and px(2995) is 199.67 + 0.5, cut to 200.
int px(int twips) { return static_cast<int>(twips / kTwipsPorPixel + 0.5); }
// The status line under the frame, added to every height the window takes.
constexpr int kAlturaStatus = 22;

// Enter in a line edit runs `f` (the key is passed on).
class TeclaEnter : public QObject {
 public:
  // `pai` owns the filter through Qt's parent link, so the constructor can create one with new and
  // keep no pointer to it.
  TeclaEnter(QObject* pai, std::function<void()> f) : QObject(pai), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) f_();
    }
    return false;
  }

 private:
  std::function<void()> f_;
};

// Enables or disables the box and paints it to match. The state is set first because the palette's
// button colour is then read for that state; setColor without a colour group changes Base in every
// group, so the colour does not depend on the window being active.
void cor_de_fundo(QLineEdit* e, bool habilitada) {
  e->setEnabled(habilitada);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, habilitada ? QColor(Qt::white) : e->palette().color(QPalette::Button));
  e->setPalette(p);
}

}  // namespace

frm_canal_usinado::frm_canal_usinado(Projeto& prj, std::function<void()> confirma, QWidget* pai)
    : QDialog(pai), prj_(prj), confirma_(std::move(confirma)) {
  setObjectName(QStringLiteral("frm_canal_usinado"));
  // The callback looks lbl_status up only when it runs. The label is created further down, so the
  // callback must not be called before that.
  define_pagina_ajuda(this, pagina_ajuda::modos, [this](const QString& texto) { lbl_status->setText(texto); });
  // CustomizeWindowHint with only the title hint leaves the title bar without a close button; the
  // window is left through botao_fechar, Escape or an accepted calculation.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedWidth(px(7200));
  auto* fundo = new QVBoxLayout(this);
  auto* raiz = new QHBoxLayout;
  fundo->addLayout(raiz);
  auto* esquerda = new QVBoxLayout;
  raiz->addLayout(esquerda, 1);

  // One frame per groove family; each row is a box and the text number and unit of its caption.
  quadro_oval_redondo = quadro("quadro_oval_redondo",
                               {{"txt_raiof", "424|mm"}, {"txt_profu", "883|mm"}, {"txt_luz", "251|mm"}});
  quadro_caixa = quadro("quadro_caixa",
                        {{"txt_largura_2", "884|mm"},
                         {"txt_profundidade_2", "883|mm"},
                         {"txt_luz_2", "251|mm"},
                         {"txt_larg_fundo_2", "885|mm"},
                         {"txt_ang_lat_2", "886|"}});
  quadro_dogbone = quadro("quadro_dogbone",
                          {{"txt_largura_dogbone", "884|mm"},       // Text4
                           {"txt_luz_dogbone", "251|mm"},           // Text3
                           {"txt_ang_lat_dogbone", "886|"},         // Text5
                           {"txt_larg_centro_dogbone", "410|mm"},   // Text1
                           {"txt_ang_centro_dogbone", "447|grau"},  // Text6
                           {"txt_alt_centro_dogbone", "449|mm"}});  // Text2
  quadro_diamante = quadro("quadro_diamante",
                           {{"txt_largura_diamante", "884|mm"},       // Text9
                            {"txt_profundidade_diamante", "883|mm"},  // Text10
                            {"txt_ang_fundo_diamante", "912|grau"},   // Text8
                            {"txt_raio_fundo_diamante", "424|mm"},    // Text12
                            {"txt_luz_diamante", "251|mm"}});         // Text7
  quadro_oval_caixa = quadro("quadro_oval_caixa",
                             {{"txt_largura_oval_caixa", "884|mm"},        // Text14
                              {"txt_luz_oval_caixa", "251|mm"},            // Text15
                              {"txt_larg_fundo_oval_caixa", "932|mm"},     // Text13
                              {"txt_larg_centros_oval_caixa", "933|mm"},   // Text17
                              {"txt_profundidade_oval_caixa", "883|mm"},   // Text11
                              {"txt_raio_lat_oval_caixa", "934|mm"},       // Text20
                              {"txt_raio_fundo_oval_caixa", "935|mm"},     // Text18
                              {"txt_raio_concord_oval_caixa", "428|mm"},   // Text21
                              {"txt_prof_parede_oval_caixa", "936|mm"}});  // Text19
  // All five frames stay built and merely hidden, so caixa() finds every box name whatever the
  // family, and the connections below need no case for each family.
  for (QGroupBox* f : {quadro_oval_redondo, quadro_caixa, quadro_dogbone, quadro_diamante, quadro_oval_caixa}) {
    esquerda->addWidget(f);
    f->hide();
  }
  figura_dogbone = new QLabel(this);
  figura_dogbone->setObjectName(QStringLiteral("figura_dogbone"));
  figura_oval_caixa = new QLabel(this);
  figura_oval_caixa->setObjectName(QStringLiteral("figura_oval_caixa"));
  for (QLabel* i : {figura_dogbone, figura_oval_caixa}) {
    i->setFrameShape(QFrame::Box);
    i->setScaledContents(true);
    fundo->addWidget(i, 0, Qt::AlignLeft);
  }
  // In pixels these are 369 x 217 and 457 x 281. The sizes are fixed, so aplica_altura can measure
  // a shown sketch area before it has a picture.
  figura_dogbone->setFixedSize(px(5535), px(3255));
  figura_oval_caixa->setFixedSize(px(6855), px(4215));
  fundo->addStretch(1);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setFixedHeight(kAlturaStatus);
  lbl_status->setWordWrap(true);
  fundo->addWidget(lbl_status);

  auto* direita = new QVBoxLayout;
  botao_calcular = new QPushButton(this);
  botao_calcular->setObjectName(QStringLiteral("botao_calcular"));
  botao_fechar = new QPushButton(this);
  botao_fechar->setObjectName(QStringLiteral("botao_fechar"));
  ajuda_dogbone = new QCheckBox(this);
  ajuda_dogbone->setObjectName(QStringLiteral("ajuda_dogbone"));
  ajuda_oval_caixa = new QCheckBox(this);
  ajuda_oval_caixa->setObjectName(QStringLiteral("ajuda_oval_caixa"));
  for (QWidget* w : std::initializer_list<QWidget*>{botao_calcular, botao_fechar, ajuda_dogbone, ajuda_oval_caixa})
    direita->addWidget(w);
  direita->addStretch(1);
  raiz->addLayout(direita);
  // QDialog presses a default button when Enter is typed in a line edit. With default and
  // autoDefault off, Enter in a box reaches only its TeclaEnter filter and does not start the
  // calculation or close the window.
  botao_calcular->setDefault(false);
  botao_calcular->setAutoDefault(false);
  botao_fechar->setAutoDefault(false);

  // Captions and the dogbone box states are set once here, as they are otherwise refreshed only by
  // a call or by typing. Both need the frames, buttons and check boxes created above.
  modifica_canal_usinado();
  verifica_dogbone();

  // The frame of the current pass's groove type.
  const int d = prj_.deslocamento_idioma;
  const int p = prj_.passe_atual;
  // Both ends of the range are valid rows, kMaxPasses included. An index outside it is never used
  // on dados_equip.
  const std::string tipo = p >= 0 && p <= kMaxPasses ? prj_.dados_equip[static_cast<std::size_t>(p)][col_equip::tipo_canal] : "";
  familia_ = familia_usinado(tipo, d);
  QGroupBox* visivel = nullptr;
  int altura = 8400;
  switch (familia_) {
    case FamiliaUsinado::Oval:
    case FamiliaUsinado::Redondo:
      // The comma joins two assignments in one statement. Oval and round share a frame because
      // converte reads the same three boxes for both and differs only in the function it calls.
      visivel = quadro_oval_redondo, altura = 2495;
      break;
    case FamiliaUsinado::Caixa:
      visivel = quadro_caixa, altura = 2995;
      break;
    case FamiliaUsinado::Dogbone:
      visivel = quadro_dogbone, altura = 3295;
      break;
    case FamiliaUsinado::Diamante:
      visivel = quadro_diamante, altura = 2995;
      break;
    case FamiliaUsinado::OvalCaixa:
      visivel = quadro_oval_caixa, altura = 4435;
      break;
    case FamiliaUsinado::Nenhuma:
      // No frame: the window says why instead of showing empty visual-help areas.
      altura = 1200;
      break;
  }
  if (visivel) visivel->show();
  quadro_visivel_ = visivel;
  // A sketch area takes room only while its visual help is checked: empty, it would squeeze the frame.
  ajuda_dogbone->setVisible(familia_ == FamiliaUsinado::Dogbone);
  ajuda_oval_caixa->setVisible(familia_ == FamiliaUsinado::OvalCaixa);
  figura_dogbone->hide();
  figura_oval_caixa->hide();
  if (!visivel) {
    // The reason takes the frame's place, beside the buttons.
    fundo->removeWidget(lbl_status);
    esquerda->insertWidget(0, lbl_status);
    lbl_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines of text plus 4 pixels, instead of the one-line kAlturaStatus, since the
    // message now stands in the narrower left column and may wrap.
    lbl_status->setFixedHeight(2 * lbl_status->fontMetrics().height() + 4);
    lbl_status->setText(qs(mensagem_sem_conversao(tipo)));
    botao_calcular->setEnabled(false);
  }
  // Comes after the show and hide calls because the layout's size hint leaves out hidden widgets;
  // measured earlier, it would describe the wrong set of frames and sketches.
  aplica_altura(altura);

  for (QWidget* w : std::initializer_list<QWidget*>{botao_calcular, botao_fechar, ajuda_dogbone, ajuda_oval_caixa})
    w->installEventFilter(this);
  connect(botao_calcular, &QPushButton::clicked, this, [this] { botao_calcular_Click(); });
  connect(botao_fechar, &QPushButton::clicked, this, [this] { reject(); });
  connect(ajuda_dogbone, &QCheckBox::clicked, this, [this] { ajuda_dogbone_Click(); });
  connect(ajuda_oval_caixa, &QCheckBox::clicked, this, [this] { ajuda_oval_caixa_Click(); });
  // textEdited fires for the user's typing and not for setText, so only real edits lead to a new
  // check.
  for (const char* n : {"txt_larg_centro_dogbone", "txt_alt_centro_dogbone", "txt_luz_dogbone", "txt_largura_dogbone",
                        "txt_ang_lat_dogbone", "txt_ang_centro_dogbone"})
    connect(caixa(QString::fromLatin1(n)), &QLineEdit::textEdited, this, [this] { verifica_dogbone(); });
  // A refused box turns plain again as soon as it is edited.
  for (auto& [nome, e] : caixas_) connect(e, &QLineEdit::textEdited, this, [e] { marca_recusa(e, false); });
  caixa(QStringLiteral("txt_ang_lat_2"))->installEventFilter(new TeclaEnter(this, [this] { txt_ang_lat_2_Enter(); }));
  caixa(QStringLiteral("txt_larg_fundo_2"))->installEventFilter(new TeclaEnter(this, [this] { txt_larg_fundo_2_Enter(); }));
  // The two ways of giving the box's flanks follow what is typed at once, not only on Enter: the
  // box that gives them is white, the other grey, before Calcular reads them.
  connect(caixa(QStringLiteral("txt_ang_lat_2")), &QLineEdit::textEdited, this, [this] { txt_ang_lat_2_Enter(); });
  connect(caixa(QStringLiteral("txt_larg_fundo_2")), &QLineEdit::textEdited, this, [this] { txt_larg_fundo_2_Enter(); });
}

// Builds one frame and registers its boxes. Each caption is "number|unit": "424|mm" gives text 424
// with the suffix " (mm)", and "886|" gives text 886 with no suffix. The bar must be there even
// without a unit, because split then still yields the second part that is read below.
QGroupBox* frm_canal_usinado::quadro(const char* nome, const std::vector<std::pair<const char*, QString>>& linhas) {
  auto* f = new QGroupBox(this);
  f->setObjectName(QString::fromLatin1(nome));
  auto* g = new QGridLayout(f);
  int r = 0;
  for (const auto& [caixa_nome, rotulo] : linhas) {
    const QStringList partes = rotulo.split(QLatin1Char('|'));
    auto* l = new QLabel(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* e = new QLineEdit(f);
    e->setObjectName(QString::fromLatin1(caixa_nome));
    // The box is 19 + 4 = 23 pixels high; with a row pitch of px(360) = 24, the vertical spacing
    // set below comes to 1 pixel.
    e->setFixedSize(px(1095), px(285) + 4);
    g->addWidget(l, r, 0);
    g->addWidget(e, r, 1);
    caixas_[e->objectName()] = e;
    texto_da_caixa_[e] = partes[0].toInt();
    // The suffixes are string literals, so the bare pointers kept in rotulos_ stay valid for as
    // long as the window lives.
    const char* unidade = partes[1] == QLatin1String("mm") ? " (mm)" : partes[1] == QLatin1String("grau") ? " (°)" : "";
    rotulos_.push_back({l, {partes[0].toInt(), unidade}});
    ++r;
  }
  // Rows 360 twips apart, as the frame table places them.
  g->setVerticalSpacing(std::max(0, px(360) - (px(285) + 4)));
  g->setColumnStretch(0, 1);
  return f;
}

// Watches the two buttons and the two check boxes. Printable keys are gathered and reported;
// everything else goes on to QDialog, and a loss of focus also empties the gathered text, so each
// message covers one stay on a widget.
bool frm_canal_usinado::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::FocusOut) digitado_fora_.clear();
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  const QString t = k->text();
  // Space presses the button; the editing and moving keys are the widget's own.
  if (t.isEmpty() || !t.at(0).isPrint() || t.at(0).isSpace() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return QDialog::eventFilter(objeto, e);
  // Adds to what was typed before, so typing 1, 2, 5 on a button ends with «125» in the message
  // and not just the last digit.
  digitado_fora_ += t;
  const int d = prj_.deslocamento_idioma;
  QStringList cinzas;
  if (quadro_visivel_)
    for (QLineEdit* c : quadro_visivel_->findChildren<QLineEdit*>())
      if (!c->isEnabled()) cinzas << tx(texto_da_caixa_[c], d).trimmed();
  // Greyed boxes come first as the reason. Without any, the focused widget is named; each object
  // the constructor installs this filter on is a QAbstractButton, so the cast finds one. The &
  // that marks the shortcut letter is taken out of the name.
  QString porque;
  if (!cinzas.isEmpty())
    porque = cinzas.join(QStringLiteral(", ")) + (cinzas.size() == 1 ? QStringLiteral(" está cinza") : QStringLiteral(" estão cinza"));
  else if (const auto* b = qobject_cast<QAbstractButton*>(objeto))
    porque = QStringLiteral("o foco está em ") + b->text().remove(QLatin1Char('&'));
  // One line, as the status line holds it.
  lbl_status->setText(QStringLiteral("«") + digitado_fora_ + QStringLiteral("» não entrou: ") + porque + QStringLiteral("."));
  // True stops the key here, so the button or check box does not act on it as well.
  return true;
}

// Gives nullptr for an unknown name. t(), converte() and the connections use the result directly,
// so the names they pass must match those given to quadro() letter for letter.
QLineEdit* frm_canal_usinado::caixa(const QString& nome) const {
  const auto it = caixas_.find(nome);
  return it == caixas_.end() ? nullptr : it->second;
}

QString frm_canal_usinado::t(const char* nome) const { return caixa(QString::fromLatin1(nome))->text(); }

// Rewrites captions only, from the project's current language offset; what was typed in the boxes
// and which boxes are greyed stay as they are.
void frm_canal_usinado::modifica_canal_usinado() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV ") + tx(878, d));
  for (QGroupBox* f : {quadro_oval_redondo, quadro_caixa, quadro_dogbone, quadro_diamante, quadro_oval_caixa})
    f->setTitle(tx(799, d));
  for (auto& [l, texto_unidade] : rotulos_)
    l->setText(tx(texto_unidade.first, d) + QString::fromUtf8(texto_unidade.second));
  ajuda_dogbone->setText(tx(892, d));
  ajuda_oval_caixa->setText(tx(892, d));
  botao_calcular->setText(tx(804, d));
  botao_fechar->setText(tx(873, d));
}

void frm_canal_usinado::aplica_altura(int twips) {
  // The height the window takes, or what its frame and sketch need in this font if that is more:
  // nothing is cut off at the bottom.
  ensurePolished();
  // Polishing applies style and font to each child first; size hints taken before that could be
  // those of another font. The invalidate that follows drops hints the layout has cached.
  for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
  layout()->invalidate();
  // For the box frame, px(2995) + 22 = 222 pixels is the least height; a larger layout hint wins.
  setFixedHeight(std::max(px(twips) + kAlturaStatus, layout()->totalSizeHint().height()));
}

void frm_canal_usinado::ajuda_dogbone_Click() {
  if (!ajuda_dogbone->isChecked()) {
    aplica_altura(2520 + 850);
    figura_dogbone->clear();
    figura_dogbone->hide();
    return;
  }
  // Shown before the height is worked out, so that the layout counts the sketch area. The least
  // height is then px(6975) + 22 = 465 + 22 = 487 pixels.
  figura_dogbone->show();
  aplica_altura(3255 + 2520 + 1200);
  // The sketch is drawn at twice the label's size, 738 x 434, and setScaledContents shrinks it to
  // fit. With the English offset no picture is set.
  if (prj_.deslocamento_idioma != kIdiomaIngles)
    figura_dogbone->setPixmap(esboco_dogbone(figura_dogbone->size() * 2));
}

void frm_canal_usinado::ajuda_oval_caixa_Click() {
  if (!ajuda_oval_caixa->isChecked()) {
    aplica_altura(3480 + 850);
    figura_oval_caixa->clear();
    figura_oval_caixa->hide();
    return;
  }
  // Same order as for the dogbone: show, then measure. Here the least height is px(8895) + 22 =
  // 593 + 22 = 615 pixels.
  figura_oval_caixa->show();
  aplica_altura(4215 + 3480 + 1200);
  if (prj_.deslocamento_idioma != kIdiomaIngles)
    figura_oval_caixa->setPixmap(esboco_oval_caixa(figura_oval_caixa->size() * 2));
}

namespace {
// Enter in one of the two alternative boxes of the box frame: a value above 0 greys out the other.
void alterna(QLineEdit* origem, QLineEdit* outra, int d) {
  const std::string s = ss(origem->text());
  const double inicial = platform::leading_number(s);
  // Three outcomes: an accepted number above 0 greys the other box, a leading value of 0 frees it,
  // and anything else, such as a negative value, leaves it as it was. A greyed box cannot be typed
  // in, so the way back to it is to set this one to 0.
  if (numero_de(s, d) && inicial > 0)
    outra->setEnabled(false);
  else if (inicial == 0)
    outra->setEnabled(true);
}
}  // namespace

void frm_canal_usinado::txt_ang_lat_2_Enter() {
  alterna(caixa(QStringLiteral("txt_ang_lat_2")), caixa(QStringLiteral("txt_larg_fundo_2")), prj_.deslocamento_idioma);
}

void frm_canal_usinado::txt_larg_fundo_2_Enter() {
  alterna(caixa(QStringLiteral("txt_larg_fundo_2")), caixa(QStringLiteral("txt_ang_lat_2")), prj_.deslocamento_idioma);
}

// The previous centro_ goes in with the three texts and the result replaces it, so the outcome may
// depend on the state before. Width and angle share one flag and are greyed together, height has
// its own. The leading :: picks the free function; without it the name would mean this method.
void frm_canal_usinado::verifica_dogbone() {
  centro_ = ::verifica_dogbone(ss(t("txt_larg_centro_dogbone")), ss(t("txt_ang_centro_dogbone")),
                               ss(t("txt_alt_centro_dogbone")), centro_);
  cor_de_fundo(caixa(QStringLiteral("txt_larg_centro_dogbone")), centro_.largura_angulo);
  cor_de_fundo(caixa(QStringLiteral("txt_ang_centro_dogbone")), centro_.largura_angulo);
  cor_de_fundo(caixa(QStringLiteral("txt_alt_centro_dogbone")), centro_.altura);
}

ConversaoUsinado frm_canal_usinado::converte() const {
  // Here d is the project, not the language offset that bears this name in the other methods.
  const Projeto& d = prj_;
  // A greyed box is never read: its text stays on screen, the calculation takes it as empty.
  auto s = [this](const char* n) { return caixa(QString::fromLatin1(n))->isEnabled() ? ss(t(n)) : std::string(); };
  // The values are passed by position and all are strings, so a swapped pair would still compile.
  // The order is that of each calculation's input and differs from the order on screen: dogbone
  // starts with centre width and centre height, while its frame starts with the width.
  switch (familia_) {
    case FamiliaUsinado::Oval:
      return calcula_oval({s("txt_raiof"), s("txt_profu"), s("txt_luz")}, d);
    case FamiliaUsinado::Redondo:
      return calcula_redondo({s("txt_raiof"), s("txt_profu"), s("txt_luz")}, d);
    case FamiliaUsinado::Caixa:
      return calcula_caixa(
          {s("txt_largura_2"), s("txt_profundidade_2"), s("txt_luz_2"), s("txt_larg_fundo_2"), s("txt_ang_lat_2")}, d);
    case FamiliaUsinado::Dogbone:
      return calcula_dogbone({s("txt_larg_centro_dogbone"), s("txt_alt_centro_dogbone"), s("txt_luz_dogbone"),
                              s("txt_largura_dogbone"), s("txt_ang_lat_dogbone"), s("txt_ang_centro_dogbone")},
                             d);
    case FamiliaUsinado::Diamante:
      return calcula_diamante({s("txt_luz_diamante"), s("txt_ang_fundo_diamante"), s("txt_largura_diamante"),
                               s("txt_profundidade_diamante"), s("txt_raio_fundo_diamante")},
                              d);
    case FamiliaUsinado::OvalCaixa:
      return calcula_ovalcaixa({s("txt_profundidade_oval_caixa"), s("txt_larg_fundo_oval_caixa"),
                                s("txt_largura_oval_caixa"), s("txt_luz_oval_caixa"), s("txt_larg_centros_oval_caixa"),
                                s("txt_raio_fundo_oval_caixa"), s("txt_prof_parede_oval_caixa"),
                                s("txt_raio_lat_oval_caixa"), s("txt_raio_concord_oval_caixa")},
                               d);
    case FamiliaUsinado::Nenhuma:
      break;
  }
  return {};
}

bool frm_canal_usinado::botao_calcular_Click() {
  if (familia_ == FamiliaUsinado::Nenhuma) return false;
  const ConversaoUsinado c = converte();
  // Clears every mark before the new result is looked at, so at most the box refused this time is
  // marked.
  for (auto& [nome, e] : caixas_) marca_recusa(e, false);
  if (!c.aceita()) {
    // Nothing is written: the box keeps what was typed, marked, selected and focused, and the
    // reason is shown.
    QLineEdit* e = caixa(QString::fromStdString(c.caixa_recusada));
    // The name in caixa_recusada must be one that quadro registered, as the pointer is used
    // without a check.
    marca_recusa(e, true);
    e->setFocus();
    e->selectAll();
    lbl_status->setText(qs(c.motivo));
    return false;
  }
  lbl_status->clear();
  // The columns go into the project before the callback, since the callback recalculates from
  // them; closing comes last. An empty callback is allowed and skipped.
  aplica_canal_usinado(prj_, c);
  if (confirma_) confirma_();
  accept();
  return true;
}

void ModoCanalUsinado::executa(Comando) {
  Projeto& prj = janela_.projeto();
  frm_canal_usinado janela(
      prj,
      [this, &prj] {
        // EditaCelulaLuz runs first, as its result is what the notification carries; only then is
        // the pass caption told to refresh. This runs from botao_calcular_Click, after the new
        // columns are in the project.
        janela_.notifica(ProjetoRecalculado{EditaCelulaLuz(prj, janela_)});
        // The pass caption over the trains names the pass with its new groove.
        janela_.notifica(DadosPasseAlterados{});
      },
      janela_.janela_principal());
  janela_.interacao().executa(janela);
}
