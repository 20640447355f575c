/*
 * Shows the project's charts in a window, one at a time, chosen by group and then by name, and
 * prints the one shown. A radio button fills the list through seleciona_grupo, and
 * lista_graficos_Click turns the selected text into a builder function, runs it on the project and
 * hands the result to graf1. Gaining focus from another window of the program resets the choice
 * through Form_Activate, which also draws the first chart. Printing reads the chart and title left
 * by the last successful build, puts them in a report and waits until its preview closes.
 */
#include "tools/frm_graficos.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

#include "modos/icones.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "modos/estado.h"
#include "platform/qt/textos.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/relatorio.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/qt/relatorio_visualizacao.h"

namespace {
constexpr double kTwipsPorPixel = 15.0;
int px(int twips) { return static_cast<int>(twips / kTwipsPorPixel + 0.5); }

// Used on both sides of a comparison, so that chart names match whatever their letter case.
QString maiusculas(const QString& s) { return s.toUpper(); }
}  // namespace

// Gives the largest rectangle of the wanted proportions that fits in the box, centred. For the
// report, a 9615 x 4800 box at 617:417 is limited by its height: the width becomes about 7102 and
// the left edge moves from 360 to about 1616.
QRectF caixa_do_grafico(const QRectF& caixa, const QSizeF& proporcao) {
  // With an empty size there is no ratio to scale by, so the box comes back unchanged.
  if (caixa.isEmpty() || proporcao.isEmpty()) return caixa;
  const QSizeF tamanho = proporcao.scaled(caixa.size(), Qt::KeepAspectRatio);
  return QRectF(caixa.left() + (caixa.width() - tamanho.width()) / 2,
                caixa.top() + (caixa.height() - tamanho.height()) / 2, tamanho.width(), tamanho.height());
}

// `desejado` and the result are sizes without the window frame, while centring and fitting to the
// screen work with it. A wish of 800 x 600 with margins 8, 30, 8, 8 is placed as 816 x 638, and
// the margins are taken off again at the end.
QRect geometria_previa(const QSize& desejado, const QRect& disponivel, const QRect& janela, const QMargins& moldura) {
  QRect fora(QPoint(0, 0), desejado.grownBy(moldura));
  fora.moveCenter(janela.center());
  return platform::inside_screen(fora, disponivel).marginsRemoved(moldura);
}

// The project and the mean reductions are kept as references, so both must outlive the window. The
// constructor draws no chart; that waits for the first activation.
frm_graficos::frm_graficos(const Projeto& prj, std::vector<RegistroReducaoMedia>& reducoes, bool inicia_reducao_media,
                           QWidget* pai)
    : QDialog(pai), prj_(prj), reducoes_(reducoes), inicia_reducao_media_(inicia_reducao_media) {
  setObjectName(QStringLiteral("frm_graficos"));
  define_pagina_ajuda(this, pagina_ajuda::impressos);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(px(9720), px(8205));
  QPalette branco = palette();
  branco.setColor(QPalette::Window, Qt::white);
  setPalette(branco);
  setAutoFillBackground(true);

  auto* raiz = new QVBoxLayout(this);
  graf1 = new platform::ChartView(this);
  graf1->setObjectName(QStringLiteral("graf1"));
  raiz->addWidget(graf1, 1);
  auto* linha = new QFrame(this);
  linha->setFrameShape(QFrame::HLine);
  raiz->addWidget(linha);

  auto* baixo = new QHBoxLayout;
  auto* opcoes = new QVBoxLayout;
  opcoes->setSpacing(0);
  opt_deformacao = new QRadioButton(this);
  opt_producao = new QRadioButton(this);
  opt_esforcos = new QRadioButton(this);
  opt_parametros = new QRadioButton(this);
  for (auto [b, n] : {std::pair{opt_deformacao, "opt_deformacao"}, std::pair{opt_producao, "opt_producao"},
                      std::pair{opt_esforcos, "opt_esforcos"}, std::pair{opt_parametros, "opt_parametros"}}) {
    b->setObjectName(QString::fromLatin1(n));
    opcoes->addWidget(b);
  }
  opt_deformacao->setChecked(true);
  baixo->addLayout(opcoes);
  rotulo_mostrar = new QLabel(this);
  rotulo_mostrar->setObjectName(QStringLiteral("rotulo_mostrar"));
  lista_graficos = new QComboBox(this);
  lista_graficos->setObjectName(QStringLiteral("lista_graficos"));
  botao_imprimir = new QPushButton(this);
  botao_imprimir->setObjectName(QStringLiteral("botao_imprimir"));
  cmd_fechar = new QPushButton(this);
  cmd_fechar->setObjectName(QStringLiteral("cmd_fechar"));
  for (QPushButton* b : {botao_imprimir, cmd_fechar}) {
    b->setFixedSize(px(1335), px(375));
    // Keeps Enter from pressing Print or Close while the focus is elsewhere in the dialog.
    b->setAutoDefault(false);
  }
  auto* mostrar = new QHBoxLayout;
  mostrar->addWidget(rotulo_mostrar);
  mostrar->addWidget(lista_graficos);
  auto* coluna = new QVBoxLayout;
  coluna->addLayout(mostrar);
  coluna->addStretch(1);
  baixo->addLayout(coluna);
  baixo->addStretch(1);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(botao_imprimir, 0, Qt::AlignTop);
  botoes->addWidget(cmd_fechar, 0, Qt::AlignTop);
  baixo->addLayout(botoes);
  raiz->addLayout(baixo);

  limpa_combo();
  modifica_graficos();

  // clicked answers the user only. Form_Activate ticks an option with setChecked, which does not
  // emit it, so the group is not filled a second time.
  connect(opt_deformacao, &QRadioButton::clicked, this, [this] { seleciona_grupo(GrupoGraficos::Deformacao); });
  connect(opt_producao, &QRadioButton::clicked, this, [this] { seleciona_grupo(GrupoGraficos::Producao); });
  connect(opt_esforcos, &QRadioButton::clicked, this, [this] { seleciona_grupo(GrupoGraficos::Esforcos); });
  connect(opt_parametros, &QRadioButton::clicked, this, [this] { seleciona_grupo(GrupoGraficos::Parametros); });
  // activated is likewise not emitted by setCurrentIndex, which is why code that changes the index
  // calls lista_graficos_Click itself.
  connect(lista_graficos, &QComboBox::activated, this, [this] { lista_graficos_Click(); });
  connect(botao_imprimir, &QPushButton::clicked, this, [this] { botao_imprimir_Click(); });
  connect(cmd_fechar, &QPushButton::clicked, this, [this] { reject(); });
}

frm_graficos::~frm_graficos() = default;

void frm_graficos::modifica_graficos() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(tx(751, d));
  opt_deformacao->setText(tx(176, d).trimmed());
  opt_producao->setText(tx(293, d));
  opt_esforcos->setText(tx(652, d));
  opt_parametros->setText(tx(927, d));
  rotulo_mostrar->setText(tx(743, d) + QStringLiteral(":"));
  ajusta_largura_lista();
  botao_imprimir->setText(tx(7, d) + QStringLiteral("..."));
  cmd_fechar->setText(tx(744, d));
}

void frm_graficos::limpa_combo() { lista_graficos->clear(); }

void frm_graficos::ajusta_largura_lista() {
  // Measured with every chart name of every group in the list, then the list as it was.
  const QSignalBlocker b(lista_graficos);
  QStringList antes;
  for (int i = 0; i < lista_graficos->count(); ++i) antes << lista_graficos->itemText(i);
  const int atual = lista_graficos->currentIndex();
  lista_graficos->clear();
  for (GrupoGraficos g : {GrupoGraficos::Deformacao, GrupoGraficos::Producao, GrupoGraficos::Esforcos,
                          GrupoGraficos::Parametros})
    for (int n : entradas_grupo(g)) lista_graficos->addItem(tx(n, prj_.deslocamento_idioma));
  // The size hint covers all entries only under AdjustToContents, so the policy is switched for
  // the measurement and put back afterwards.
  const QComboBox::SizeAdjustPolicy politica = lista_graficos->sizeAdjustPolicy();
  lista_graficos->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Never narrower than px(2655) = 177 pixels. Fixing the width to the longest name of all groups
  // keeps the row from shifting when the group changes.
  const int largura = std::max(px(2655), lista_graficos->sizeHint().width());
  lista_graficos->setSizeAdjustPolicy(politica);
  lista_graficos->clear();
  lista_graficos->addItems(antes);
  // For a list that was empty, as when the constructor calls this, the saved index is -1 and
  // nothing is selected.
  lista_graficos->setCurrentIndex(atual);
  lista_graficos->setFixedWidth(largura);
}

// The inner block ends the signal blocking before the chart is drawn, so only the filling of the
// list is silent. Focus then goes to the list, so the arrow keys can step through the charts.
void frm_graficos::seleciona_grupo(GrupoGraficos g) {
  {
    const QSignalBlocker b(lista_graficos);
    limpa_combo();
    for (int n : entradas_grupo(g)) lista_graficos->addItem(tx(n, prj_.deslocamento_idioma));
    lista_graficos->setCurrentIndex(0);
  }
  lista_graficos_Click();
  lista_graficos->setFocus();
}

void frm_graficos::lista_graficos_Click() {
  const ConstrutorGrafico f = construtor_do_texto(ss(lista_graficos->currentText()), prj_.deslocamento_idioma);
  // The builder is looked up by the displayed text in the current language; a text without one
  // leaves the chart as it is.
  if (!f) return;
  try {
    // Built before anything is changed: if f throws, both nome_grafico_ and the chart keep their
    // old values, and a printout still has the title that belongs to its chart.
    const platform::ChartDescription d = f(prj_, reducoes_);
    nome_grafico_ = d.title;
    graf1->show_chart(d);
  } catch (const std::exception&) {
    // A chart that cannot be built leaves the one shown.
  }
}

void frm_graficos::Form_Activate() {
  // Every activation (the window opening, or the focus back from another window such as the
  // print preview) starts again on the Deformação group, its option ticked with it, and its first
  // chart; the first activation after the mean reduction command takes the mean reductions.
  opt_deformacao->setChecked(true);
  seleciona_grupo(GrupoGraficos::Deformacao);
  const QSignalBlocker b(lista_graficos);
  // Index 4, the fifth entry of the Deformação group, is the mean reduction chart. seleciona_grupo
  // has just drawn entry 0, so the chart is drawn again for the new index. Clearing the flag makes
  // later activations start at 0.
  lista_graficos->setCurrentIndex(inicia_reducao_media_ ? 4 : 0);
  inicia_reducao_media_ = false;
  lista_graficos_Click();
}

// ActivationChange arrives both on gaining and on losing focus. A switch to another program sets
// the flag on the way out, so the return skips Form_Activate and keeps the chosen chart; after the
// preview the flag is false and the choice is reset.
void frm_graficos::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (!foco_noutro_programa_) Form_Activate();
    foco_noutro_programa_ = false;
  } else {
    // The focus gone to another program (no window of this one active): coming back from it is
    // no activation of the window, as coming back from another window of the program is.
    foco_noutro_programa_ = QApplication::activeWindow() == nullptr;
  }
}

std::shared_ptr<platform::ReportDesign> frm_graficos::relatorio_grafico() const {
  using platform::mm_to_twips;
  using platform::ReportControlKind;
  const int d = prj_.deslocamento_idioma;
  auto r = std::make_shared<platform::ReportDesign>();
  r->caption = ss(tx(751, d));
  r->page.orientation = platform::PageOrientation::Landscape;
  r->page.paper = platform::PaperSize::A4;
  // 1440 twips are one inch, 2.54 cm, on all four sides.
  r->page.margin_left = r->page.margin_top = r->page.margin_right = r->page.margin_bottom = 1440;
  platform::ReportSection& cab = r->page_header;
  cab.name = "cabecalho";
  cab.height = 5745;
  platform::ReportControl& logo = cab.add(ReportControlKind::Image, "tov_logo", 0, 0, 240, 240);
  logo.picture = icone_programa().pixmap(64, 64).toImage();
  platform::ReportControl& lin =
      cab.add(ReportControlKind::Line, "lin_cabecalho", 0, mm_to_twips(8), mm_to_twips(240), 0);  // Line1
  (void)lin;
  platform::ReportControl& titulo = cab.add(ReportControlKind::Label, "lbl_titulo", mm_to_twips(10), 0, 5500, 240);
  titulo.caption = texto(566, d) + nome_grafico_;
  titulo.font = platform::ReportFont{"Arial", 11.25, false, false};
  platform::ReportControl& arquivo = cab.add(ReportControlKind::Label, "lbl_arquivo", 8500, 0, 5000, 240);
  arquivo.caption = nome_arquivo_do_caminho(prj_.caminho_projeto);
  arquivo.alignment = platform::kAlignRight;
  // The steel and its hardening factor, for the charts that depend on them.
  platform::ReportControl& l1 =
      cab.add(ReportControlKind::Label, "lbl_aco", 360, mm_to_twips(12), 3825, 240);  // Label1
  platform::ReportControl& l2 =
      cab.add(ReportControlKind::Label, "lbl_fator_endurecimento", 4335, mm_to_twips(12), 3825, 240);  // Label2
  // The steel captions are filled for the chart named by text 560 or for any chart of the Esforços
  // group; otherwise both labels are left without one.
  const bool aco = maiusculas(lista_graficos->currentText()) == maiusculas(tx(560, d)) || opt_esforcos->isChecked();
  if (aco) {
    l1.caption = texto(840, d) + " : " + prj_.aco_laminado_projeto.to_text();
    std::string fator = prj_.dados_gerais[campo_geral::fator_endurecimento];
    // Works on a copy, so 0.21 prints as 0,21 while the project keeps its point.
    for (char& c : fator)
      if (c == '.') c = ',';
    l2.caption = texto(319, d) + " = " + fator;
  }
  // The chart drawn on the page's painter (lines and text, not a picture), laid out as on the
  // window's chart control and at that control's proportions, as large as the picture's box allows
  // and centred in it.
  const QSizeF controle(px(9255), px(6255));
  const QRectF caixa = caixa_do_grafico(QRectF(360, 840, 9615, 4800), controle);
  platform::ReportControl& imagem =  // Image1
      cab.add(ReportControlKind::Image, "img_grafico", caixa.left(), caixa.top(), caixa.width(), caixa.height());
  // Takes what shown() returns while the report is being built; the function itself runs later,
  // when a page is painted.
  imagem.drawing = [grafico = graf1->shown(), controle](QPainter& p, const QRectF& alvo) {
    platform::draw_chart(p, alvo, grafico, controle);
  };
  r->detail.name = "Section1";
  r->detail.height = 285;
  platform::ReportControl& t = r->detail.add(ReportControlKind::TextBox, "txt_tov", 810, 90, 1890, 195);  // Text1
  t.data_field = "TOV";
  r->page_footer.name = "Section3";
  r->page_footer.height = 360;
  // The detail section needs data to print: one field and one row, with the value set after the
  // row exists. The field name must equal the data_field of txt_tov.
  auto dados = std::make_shared<platform::ReportData>();
  dados->add_field("TOV", 100);
  dados->add_row();
  dados->set("TOV", std::string("TOV"));
  r->data = dados;
  return r;
}

void frm_graficos::botao_imprimir_Click() {
  altera_config_impressora(1, 2);
  altera_config_impressora(2, 9);
  graf1->copy_to_clipboard();
  auto* previa = new platform::ReportPreview(relatorio_grafico(), this);
  // The pointer is set by ModoGraficos::executa; without it the preview is opened without the file
  // requests and the project path.
  if (interacao) previa->pede_arquivos_a(*interacao, [this] { return prj_.caminho_projeto; });
  previa->setWindowFlag(Qt::Window);
  previa->setWindowModality(Qt::ApplicationModal);
  // The wait below depends on this: closing deletes the preview, and its destroyed signal ends the
  // loop. Without it, closing would only hide the window and the loop would go on.
  previa->setAttribute(Qt::WA_DeleteOnClose, true);
  // Placed by the program, not by the window manager (which may put it partly off the screen):
  // fitted to the available screen and centred on this window. The frame is taken to be this
  // window's own.
  if (const QScreen* tela = screen()) {
    // frameGeometry includes the title bar and borders and geometry does not, so the differences
    // on the four sides are the frame's margins.
    const QRect fora = frameGeometry(), dentro = geometry();
    const QMargins moldura(dentro.left() - fora.left(), dentro.top() - fora.top(), fora.right() - dentro.right(),
                           fora.bottom() - dentro.bottom());
    const QRect g = geometria_previa(previa->size(), tela->availableGeometry(), fora, moldura);
    previa->resize(g.size());
    // For a window, move() places the outer frame, while g is the area inside it, so the left and
    // top margins are subtracted.
    previa->move(g.topLeft() - QPoint(moldura.left(), moldura.top()));
  }
  // Modal: the chart window waits until the preview is closed.
  QEventLoop laco;
  connect(previa, &QObject::destroyed, &laco, &QEventLoop::quit);
  previa->show();
  laco.exec();
}

void ModoGraficos::executa(Comando c) {
  // True for the mean reduction command itself and also when another command opens the window
  // while that one is marked. The mark is removed before the window runs, so it serves one
  // opening.
  const bool reducao = c == Comando::GraficoReducaoMedia || janela_.comando_marcado(Comando::GraficoReducaoMedia);
  frm_graficos janela(janela_.projeto(), janela_.estado().reducoes_medias, reducao, janela_.janela_principal());
  janela.interacao = &janela_.interacao();
  if (reducao) janela_.marca_comando(Comando::GraficoReducaoMedia, false);
  janela_.interacao().executa(janela);
}
