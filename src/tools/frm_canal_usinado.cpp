#include "tools/frm_canal_usinado.h"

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
int px(int twips) { return static_cast<int>(twips / kTwipsPorPixel + 0.5); }
// The status line under the frame, added to every height the window takes.
constexpr int kAlturaStatus = 22;

// Enter in a line edit runs `f` (the key is passed on).
class TeclaEnter : public QObject {
 public:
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
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedWidth(px(7200));
  auto* fundo = new QVBoxLayout(this);
  auto* raiz = new QHBoxLayout;
  fundo->addLayout(raiz);
  auto* esquerda = new QVBoxLayout;
  raiz->addLayout(esquerda, 1);

  Frame1 = quadro("Frame1", {{"txt_raiof", "424|mm"}, {"txt_profu", "883|mm"}, {"txt_luz", "251|mm"}});
  Frame2 = quadro("Frame2", {{"txt_largura_2", "884|mm"},
                             {"txt_profundidade_2", "883|mm"},
                             {"txt_luz_2", "251|mm"},
                             {"txt_larg_fundo_2", "885|mm"},
                             {"txt_ang_lat_2", "886|"}});
  Frame3 = quadro("Frame3", {{"Text4", "884|mm"},
                             {"Text3", "251|mm"},
                             {"Text5", "886|"},
                             {"Text1", "410|mm"},
                             {"Text6", "447|grau"},
                             {"Text2", "449|mm"}});
  Frame4 = quadro("Frame4", {{"Text9", "884|mm"},
                             {"Text10", "883|mm"},
                             {"Text8", "912|grau"},
                             {"Text12", "424|mm"},
                             {"Text7", "251|mm"}});
  Frame5 = quadro("Frame5", {{"Text14", "884|mm"},
                             {"Text15", "251|mm"},
                             {"Text13", "932|mm"},
                             {"Text17", "933|mm"},
                             {"Text11", "883|mm"},
                             {"Text20", "934|mm"},
                             {"Text18", "935|mm"},
                             {"Text21", "428|mm"},
                             {"Text19", "936|mm"}});
  for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5}) {
    esquerda->addWidget(f);
    f->hide();
  }
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  for (QLabel* i : {Image1, Image2}) {
    i->setFrameShape(QFrame::Box);
    i->setScaledContents(true);
    fundo->addWidget(i, 0, Qt::AlignLeft);
  }
  Image1->setFixedSize(px(5535), px(3255));
  Image2->setFixedSize(px(6855), px(4215));
  fundo->addStretch(1);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setFixedHeight(kAlturaStatus);
  lbl_status->setWordWrap(true);
  fundo->addWidget(lbl_status);

  auto* direita = new QVBoxLayout;
  Command1 = new QPushButton(this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(this);
  Command2->setObjectName(QStringLiteral("Command2"));
  tb1 = new QCheckBox(this);
  tb1->setObjectName(QStringLiteral("tb1"));
  tb2 = new QCheckBox(this);
  tb2->setObjectName(QStringLiteral("tb2"));
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, tb1, tb2}) direita->addWidget(w);
  direita->addStretch(1);
  raiz->addLayout(direita);
  Command1->setDefault(false);
  Command1->setAutoDefault(false);
  Command2->setAutoDefault(false);

  modifica_canal_usinado();
  verifica_dogbone();

  // The frame of the current pass's groove type.
  const int d = prj_.deslocamento_idioma;
  const int p = prj_.passe_atual;
  const std::string tipo = p >= 0 && p <= kMaxPasses ? prj_.dados_equip[static_cast<std::size_t>(p)][col_equip::tipo_canal] : "";
  familia_ = familia_usinado(tipo, d);
  QGroupBox* visivel = nullptr;
  int altura = 8400;
  switch (familia_) {
    case FamiliaUsinado::Oval:
    case FamiliaUsinado::Redondo:
      visivel = Frame1, altura = 2495;
      break;
    case FamiliaUsinado::Caixa:
      visivel = Frame2, altura = 2995;
      break;
    case FamiliaUsinado::Dogbone:
      visivel = Frame3, altura = 3295;
      break;
    case FamiliaUsinado::Diamante:
      visivel = Frame4, altura = 2995;
      break;
    case FamiliaUsinado::OvalCaixa:
      visivel = Frame5, altura = 4435;
      break;
    case FamiliaUsinado::Nenhuma:
      // No frame: the window says why instead of showing empty visual-help areas.
      altura = 1200;
      break;
  }
  if (visivel) visivel->show();
  // A sketch area takes room only while its visual help is checked: empty, it would squeeze the frame.
  tb1->setVisible(familia_ == FamiliaUsinado::Dogbone);
  tb2->setVisible(familia_ == FamiliaUsinado::OvalCaixa);
  Image1->hide();
  Image2->hide();
  if (!visivel) {
    // The reason takes the frame's place, beside the buttons.
    fundo->removeWidget(lbl_status);
    esquerda->insertWidget(0, lbl_status);
    lbl_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_status->setFixedHeight(2 * lbl_status->fontMetrics().height() + 4);
    lbl_status->setText(qs(mensagem_sem_conversao(tipo)));
    Command1->setEnabled(false);
  }
  aplica_altura(altura);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
  connect(tb1, &QCheckBox::clicked, this, [this] { tb1_Click(); });
  connect(tb2, &QCheckBox::clicked, this, [this] { tb2_Click(); });
  for (const char* n : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
    connect(caixa(QString::fromLatin1(n)), &QLineEdit::textEdited, this, [this] { verifica_dogbone(); });
  // A refused box turns plain again as soon as it is edited.
  for (auto& [nome, e] : caixas_) connect(e, &QLineEdit::textEdited, this, [e] { marca_recusa(e, false); });
  caixa(QStringLiteral("txt_ang_lat_2"))->installEventFilter(new TeclaEnter(this, [this] { txt_ang_lat_2_Enter(); }));
  caixa(QStringLiteral("txt_larg_fundo_2"))->installEventFilter(new TeclaEnter(this, [this] { txt_larg_fundo_2_Enter(); }));
}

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
    e->setFixedSize(px(1095), px(285) + 4);
    g->addWidget(l, r, 0);
    g->addWidget(e, r, 1);
    caixas_[e->objectName()] = e;
    const char* unidade = partes[1] == QLatin1String("mm") ? " (mm)" : partes[1] == QLatin1String("grau") ? " (°)" : "";
    rotulos_.push_back({l, {partes[0].toInt(), unidade}});
    ++r;
  }
  // Rows 360 twips apart, as the frame table places them.
  g->setVerticalSpacing(std::max(0, px(360) - (px(285) + 4)));
  g->setColumnStretch(0, 1);
  return f;
}

QLineEdit* frm_canal_usinado::caixa(const QString& nome) const {
  const auto it = caixas_.find(nome);
  return it == caixas_.end() ? nullptr : it->second;
}

QString frm_canal_usinado::t(const char* nome) const { return caixa(QString::fromLatin1(nome))->text(); }

void frm_canal_usinado::modifica_canal_usinado() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV ") + tx(878, d));
  for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5}) f->setTitle(tx(799, d));
  for (auto& [l, texto_unidade] : rotulos_)
    l->setText(tx(texto_unidade.first, d) + QString::fromUtf8(texto_unidade.second));
  tb1->setText(tx(892, d));
  tb2->setText(tx(892, d));
  Command1->setText(tx(804, d));
  Command2->setText(tx(873, d));
}

void frm_canal_usinado::aplica_altura(int twips) {
  // The height the window takes, or what its frame and sketch need in this font if that is more:
  // nothing is cut off at the bottom.
  ensurePolished();
  for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
  layout()->invalidate();
  setFixedHeight(std::max(px(twips) + kAlturaStatus, layout()->totalSizeHint().height()));
}

void frm_canal_usinado::tb1_Click() {
  if (!tb1->isChecked()) {
    aplica_altura(2520 + 850);
    Image1->clear();
    Image1->hide();
    return;
  }
  Image1->show();
  aplica_altura(3255 + 2520 + 1200);
  if (prj_.deslocamento_idioma != kIdiomaIngles) Image1->setPixmap(esboco_dogbone(Image1->size() * 2));
}

void frm_canal_usinado::tb2_Click() {
  if (!tb2->isChecked()) {
    aplica_altura(3480 + 850);
    Image2->clear();
    Image2->hide();
    return;
  }
  Image2->show();
  aplica_altura(4215 + 3480 + 1200);
  if (prj_.deslocamento_idioma != kIdiomaIngles) Image2->setPixmap(esboco_oval_caixa(Image2->size() * 2));
}

namespace {
// Enter in one of the two alternative boxes of the box frame: a value above 0 greys out the other.
void alterna(QLineEdit* origem, QLineEdit* outra, int d) {
  const std::string s = ss(origem->text());
  const double inicial = platform::leading_number(s);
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

void frm_canal_usinado::verifica_dogbone() {
  centro_ = ::verifica_dogbone(ss(t("Text1")), ss(t("Text6")), ss(t("Text2")), centro_);
  cor_de_fundo(caixa(QStringLiteral("Text1")), centro_.largura_angulo);
  cor_de_fundo(caixa(QStringLiteral("Text6")), centro_.largura_angulo);
  cor_de_fundo(caixa(QStringLiteral("Text2")), centro_.altura);
}

ConversaoUsinado frm_canal_usinado::converte() const {
  const Projeto& d = prj_;
  auto s = [this](const char* n) { return ss(t(n)); };
  switch (familia_) {
    case FamiliaUsinado::Oval:
      return calcula_oval({s("txt_raiof"), s("txt_profu"), s("txt_luz")}, d);
    case FamiliaUsinado::Redondo:
      return calcula_redondo({s("txt_raiof"), s("txt_profu"), s("txt_luz")}, d);
    case FamiliaUsinado::Caixa:
      return calcula_caixa(
          {s("txt_largura_2"), s("txt_profundidade_2"), s("txt_luz_2"), s("txt_larg_fundo_2"), s("txt_ang_lat_2")}, d);
    case FamiliaUsinado::Dogbone:
      return calcula_dogbone({s("Text1"), s("Text2"), s("Text3"), s("Text4"), s("Text5"), s("Text6")}, d);
    case FamiliaUsinado::Diamante:
      return calcula_diamante({s("Text7"), s("Text8"), s("Text9"), s("Text10"), s("Text12")}, d);
    case FamiliaUsinado::OvalCaixa:
      return calcula_ovalcaixa({s("Text11"), s("Text13"), s("Text14"), s("Text15"), s("Text17"), s("Text18"),
                                s("Text19"), s("Text20"), s("Text21")},
                               d);
    case FamiliaUsinado::Nenhuma:
      break;
  }
  return {};
}

bool frm_canal_usinado::Command1_Click() {
  if (familia_ == FamiliaUsinado::Nenhuma) return false;
  const ConversaoUsinado c = converte();
  for (auto& [nome, e] : caixas_) marca_recusa(e, false);
  if (!c.aceita()) {
    // Nothing is written: the box emptied, marked and focused, and the reason shown.
    QLineEdit* e = caixa(QString::fromStdString(c.caixa_recusada));
    e->clear();
    marca_recusa(e, true);
    e->setFocus();
    lbl_status->setText(qs(c.motivo));
    return false;
  }
  lbl_status->clear();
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
        janela_.notifica(ProjetoRecalculado{EditaCelulaLuz(prj)});
      },
      janela_.janela_principal());
  janela_.interacao().executa(janela);
}
