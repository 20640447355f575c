/*
 * Shows a report design in a window whose scrolled area lays the pages out on first need and
 * paints those that meet the exposed region. Printing and PDF export start from the design, not
 * from the pages on screen, so zoom and scrolling do not affect them. The zoom commands pass
 * through define_zoom, which stores the scale and has ajusta recompute the scroll ranges.
 * page_rect, the scroll ranges and the page steps rest on the same page height plus two borders,
 * so they must change together.
 */
#include "platform/qt/relatorio_visualizacao.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadialGradient>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace platform {

// The design must not be null: it is read at once for the title. It is moved into design_, so the
// body has to use the member and not the parameter.
ReportPreview::ReportPreview(std::shared_ptr<const ReportDesign> design, QWidget* parent)
    : QWidget(parent, Qt::Window), design_(std::move(design)) {
  // Closing only hides the window; whoever owns the object can show it again and must delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(QString::fromStdString(design_->caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* barra = new QToolBar(this);
  layout->addWidget(barra);
  // Created before the zoom actions, which take it as the context object of their connections.
  paginas_ = new ReportPages(design_, this);
  layout->addWidget(paginas_, 1);
  barra->addAction(QStringLiteral("Imprimir..."), this, &ReportPreview::imprimir);
  barra->addAction(QStringLiteral("Exportar PDF..."), this, &ReportPreview::exportar_pdf);
  barra->addSeparator();
  barra->addAction(QStringLiteral("+"), paginas_, [this] { paginas_->zoom_in(); });
  barra->addAction(QStringLiteral("-"), paginas_, [this] { paginas_->zoom_out(); });
  barra->addAction(QStringLiteral("Página inteira"), paginas_, [this] { paginas_->fit_in_view(); });
  resize(1000, 700);
}

ReportPreview::~ReportPreview() = default;

// The size is cut first, so that the upper bound of each clamp cannot fall below the lower one. On
// a screen from 0 to 1919, a window 1000 wide at left 1500 is moved to 1919 - 1000 + 1 = 920, its
// last column on the screen's last.
QRect inside_screen(const QRect& janela, const QRect& tela) {
  QRect r = janela;
  r.setWidth(std::min(r.width(), tela.width()));
  r.setHeight(std::min(r.height(), tela.height()));
  r.moveLeft(std::clamp(r.left(), tela.left(), tela.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), tela.top(), tela.bottom() - r.height() + 1));
  return r;
}

void ReportPreview::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Later shows leave the window where the user put it. The flag is set before the screen is
  // looked up, so the placing is tried once even when there is no screen.
  if (posicionada_) return;
  posicionada_ = true;
  // The first time it is shown the window, frame included, is put inside the available screen.
  const QScreen* tela = screen();
  if (!tela) return;
  const QRect disponivel = tela->availableGeometry();
  const QRect moldura = frameGeometry();
  // The frame's thickness on each side: resize() takes the size without the frame, while move()
  // takes the position of the frame.
  const QMargins margens(geometry().left() - moldura.left(), geometry().top() - moldura.top(),
                         moldura.right() - geometry().right(), moldura.bottom() - geometry().bottom());
  const QRect dentro = inside_screen(moldura, disponivel);
  if (dentro == moldura) return;
  resize(dentro.size().shrunkBy(margens));
  move(dentro.topLeft());
}

// The first call may lay out the whole report.
int ReportPreview::page_count() const { return static_cast<int>(paginas_->pages().size()); }

PrintResult ReportPreview::export_pdf(const QString& path) const { return write_report_pdf(*design_, path.toStdString()); }

PrintResult ReportPreview::print_on(QPrinter& printer) const {
  if (!print_report(*design_, printer)) return printer_refused(printer);
  return {};
}

// The interaction object is kept by address and must live as long as this window may use it. The
// path function may be empty, which counts as an empty project path.
void ReportPreview::pede_arquivos_a(InteracaoUsuario& interacao, std::function<std::string()> caminho_projeto) {
  interacao_ = &interacao;
  caminho_projeto_ = std::move(caminho_projeto);
}

// An empty result covers both a refusal, already told to the user, and a "no" to the question; the
// caller need not tell them apart.
std::optional<std::string> ReportPreview::julga_arquivo_impressao(const QString& nome) {
  const DestinoGravacao d = julga_destino_gravacao(nome.toStdString(), "",
                                                   caminho_projeto_ ? caminho_projeto_() : std::string(),
                                                   EscritaDialogo::Documento);
  const QString texto = QString::fromStdString(d.texto);
  switch (d.acao) {
    case DestinoGravacao::Acao::Grava: return d.caminho;
    case DestinoGravacao::Acao::Pergunta:
      if (interacao_->pergunta(this, texto, windowTitle())) return d.caminho;
      return std::nullopt;
    case DestinoGravacao::Acao::Recusa: interacao_->mensagem(this, texto, windowTitle(), InteracaoUsuario::Icone::Aviso);
  }
  return std::nullopt;
}

void ReportPreview::imprimir() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(design_->page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait);
  QPrintDialog dialogo(&printer, this);
  // A print into a file: the name is judged as every save dialog judges it, once, when the dialog's
  // OK is pressed, in place of the dialog's own check (which asks about an existing file before the
  // program has judged it); the name box completes nothing, so the name judged is the one typed.
  std::string julgado;
  auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* botoes = dialogo.findChild<QDialogButtonBox*>();
  if (nome) nome->setCompleter(nullptr);
  if (nome && botoes) {
    // Drops the dialog's own handling of OK; left connected, it would run beside the handler
    // below.
    QObject::disconnect(botoes, SIGNAL(accepted()), &dialogo, nullptr);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&, nome] {
      if (!nome->isEnabled()) {
        // A printer: the dialog's own checks (or none, where the dialog has no such step).
        if (!QMetaObject::invokeMethod(&dialogo, "_q_checkFields")) dialogo.accept();
        return;
      }
      const std::optional<std::string> arquivo = julga_arquivo_impressao(nome->text());
      if (!arquivo) return;  // the dialog stays open
      julgado = *arquivo;
      // Written back so that the name the printer reports can match julgado, which spares the user
      // a second judgement after the dialog closes.
      nome->setText(QString::fromStdString(julgado));
      dialogo.accept();
    });
  }
  // Cancelling ends the loop. A file name turned down after the dialog has closed shows it again;
  // once a print is attempted, the method returns whether or not it worked.
  while (interacao_->executa(dialogo) == QDialog::Accepted) {
    // An empty name means a real printer. A file is written by write_report_pdf, as in the export,
    // and not through the QPrinter.
    const QString arquivo = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    PrintResult feito;
    if (arquivo.isEmpty()) {
      feito = print_on(printer);
    } else {
      // A name the dialog did not judge (as when another hand filled it in) is judged now.
      std::optional<std::string> destino = arquivo.toStdString();
      if (*destino != julgado) destino = julga_arquivo_impressao(arquivo);
      if (!destino) continue;
      feito = write_report_pdf(*design_, *destino);
    }
    if (!feito) interacao_->mensagem(this, QString::fromStdString(feito.failure()), windowTitle(),
                                     InteracaoUsuario::Icone::Critico);
    return;
  }
}

void ReportPreview::exportar_pdf() {
  // Started in the home folder rather than the process's working directory.
  const QString caminho =
      interacao_->arquivo_salvar(this, windowTitle(), QDir::homePath(), QStringLiteral("PDF (*.pdf)"),
                                 {".pdf", caminho_projeto_ ? caminho_projeto_() : std::string(), EscritaDialogo::Documento});
  // No file was chosen: nothing is written and nothing is said.
  if (caminho.isEmpty()) return;
  if (const PrintResult feito = export_pdf(caminho); !feito)
    interacao_->mensagem(this, QString::fromStdString(feito.failure()), windowTitle(), InteracaoUsuario::Icone::Critico);
}

// One closing can lead here twice, from closeEvent and from the loss of activation that may follow
// it, so the hook must bear repeated calls.
void ReportPreview::desativada() {
  if (ao_desativar) ao_desativar();
}

void ReportPreview::changeEvent(QEvent* e) {
  // The event comes both when the window gains activation and when it loses it; only the loss
  // counts.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) desativada();
  QWidget::changeEvent(e);
}

void ReportPreview::closeEvent(QCloseEvent* e) {
  desativada();
  QWidget::closeEvent(e);
}

void ReportPreview::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Cancel)) {
    // Goes through closeEvent, so the hook runs here too.
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------
// The page area

ReportPages::ReportPages(std::shared_ptr<const ReportDesign> design, QWidget* parent)
    : QAbstractScrollArea(parent), design_(std::move(design)) {
  // Qt clears nothing behind this viewport, so paintEvent must cover the whole exposed rectangle
  // itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
}

ReportPages::~ReportPages() = default;

// The separate flag keeps a report without pages from being laid out at every call. The vector is
// not filled again afterwards, so references to its pages last as long as this widget.
const std::vector<ReportPage>& ReportPages::pages() const {
  if (!dispostas_) {
    paginas_ = lay_out(*design_);
    dispostas_ = true;
  }
  return paginas_;
}

// Rounded to the nearest pixel and at least 1 each way: a page 12000 twips wide at zoom 0.05 is
// 600 pixels wide.
QSize ReportPages::tamanho_pagina() const {
  return QSize(std::max(1, static_cast<int>(design_->page.page_width() * zoom_ + 0.5)),
               std::max(1, static_cast<int>(design_->page.page_height() * zoom_ + 0.5)));
}

// The ground around each page: a twenty-fifth of the paper's longer side.
double ReportPages::borda_papel() const {
  return std::max(design_->page.page_width(), design_->page.page_height()) / 25;
}

// With a longer side of 16000 twips the border is 640 twips, or 32 pixels at zoom 0.05.
int ReportPages::espaco() const { return static_cast<int>(borda_papel() * zoom_ + 0.5); }

// Each page carries its own border on both sides, so neighbours lie two borders apart: three pages
// 800 pixels high with borders of 32 take 3 * 864 = 2592. A report without pages takes the room of
// one.
QSize ReportPages::tamanho_conteudo() const {
  const QSize pg = tamanho_pagina();
  const int n = std::max<int>(1, static_cast<int>(pages().size()));
  return QSize(pg.width() + 2 * espaco(), n * (pg.height() + 2 * espaco()));
}

// The result does not include scrolling; paintEvent subtracts that. With pages 800 high, borders
// of 32 and no room to centre, page 2 starts at 32 + 2 * 864 = 1760.
QRect ReportPages::page_rect(int i) const {
  const QSize pg = tamanho_pagina();
  const QSize c = tamanho_conteudo();
  // Centred in a view larger than the pages.
  const int x = std::max(0, (viewport()->width() - c.width()) / 2) + espaco();
  const int y = std::max(0, (viewport()->height() - c.height()) / 2) + espaco();
  return QRect(QPoint(x, y + i * (pg.height() + 2 * espaco())), pg);
}

void ReportPages::define_zoom(double zoom, Ajuste ajuste) {
  ajuste_ = ajuste;
  zoom = std::clamp(zoom, 0.005, 1.0);
  // At an unchanged zoom, as when zooming in at the limit of 1.0, only the scroll steps may
  // differ, since they depend on the fit mode. The first call takes the full path even if it asks
  // for the starting value.
  if (zoom == zoom_ && iniciada_) {
    ajusta();
    return;
  }
  iniciada_ = true;
  // The same part of the pages stays in view.
  const double fracao = verticalScrollBar()->maximum() > 0
                            ? double(verticalScrollBar()->value()) / verticalScrollBar()->maximum()
                            : 0.0;
  zoom_ = zoom;
  ajusta();
  verticalScrollBar()->setValue(static_cast<int>(fracao * verticalScrollBar()->maximum() + 0.5));
  viewport()->update();
}

// Must run after a change of zoom, fit mode or view size. A range is zero when the content fits in
// that direction.
void ReportPages::ajusta() {
  const QSize c = tamanho_conteudo();
  const QSize v = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, c.width() - v.width()));
  horizontalScrollBar()->setPageStep(v.width());
  horizontalScrollBar()->setSingleStep(std::max(1, v.width() / 20));
  verticalScrollBar()->setRange(0, std::max(0, c.height() - v.height()));
  // A whole page in view steps a page at a time.
  const int passo = ajuste_ == Ajuste::PaginaInteira ? tamanho_pagina().height() + 2 * espaco() : 0;
  verticalScrollBar()->setPageStep(passo > 0 ? passo : v.height());
  verticalScrollBar()->setSingleStep(passo > 0 ? passo : std::max(1, v.height() / 20));
}

// The border on both sides counts as part of the width: a page of 12000 twips with borders of 640
// in a view of 664 pixels gives 664 / 13280 = 0.05.
void ReportPages::fit_to_width() {
  const double borda = borda_papel();
  define_zoom(viewport()->width() / (design_->page.page_width() + 2 * borda), Ajuste::Largura);
}

void ReportPages::fit_in_view() {
  const double borda = borda_papel();
  const double item = design_->page.page_height() + 2 * borda;
  // The page at the middle of the view is the one fitted, and brought to the top.
  const double antes = tamanho_pagina().height() + 2 * espaco();
  const int pagina = std::clamp(static_cast<int>((verticalScrollBar()->value() + viewport()->height() / 2.0) / antes), 0,
                                std::max(0, static_cast<int>(pages().size()) - 1));
  // The smaller ratio wins, so that the page fits both ways.
  define_zoom(std::min(viewport()->width() / (design_->page.page_width() + 2 * borda), viewport()->height() / item),
              Ajuste::PaginaInteira);
  // Measured again at the new zoom; it also replaces the proportional position that define_zoom
  // restored.
  verticalScrollBar()->setValue(pagina * (tamanho_pagina().height() + 2 * espaco()));
}

// A free zoom is kept when the window is resized, unlike the two fits.
void ReportPages::zoom_in() { define_zoom(zoom_ * 1.1, Ajuste::Livre); }

void ReportPages::zoom_out() { define_zoom(zoom_ / 1.1, Ajuste::Livre); }

void ReportPages::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The starting mode is the whole page, so the first resize also sets the first zoom.
  if (ajuste_ == Ajuste::Largura) fit_to_width();
  else if (ajuste_ == Ajuste::PaginaInteira) fit_in_view();
  else ajusta();
}

// The distances are not needed: paintEvent reads the scroll bars itself.
void ReportPages::scrollContentsBy(int, int) { viewport()->update(); }

void ReportPages::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  p.fillRect(e->rect(), Qt::gray);
  const QPoint rolagem(horizontalScrollBar()->value(), verticalScrollBar()->value());
  // From here on drawing uses content coordinates, the ones page_rect gives; the exposed rectangle
  // is moved into them as well.
  p.translate(-rolagem);
  const QRect visivel = e->rect().translated(rolagem);
  for (int i = 0; i < static_cast<int>(pages().size()); ++i) {
    const QRect r = page_rect(i);
    // A soft shadow along the right and bottom edges, a hundredth of the paper's width.
    const double s = r.width() / 100.0;
    const QRectF sombra(r.left(), r.top(), r.width() + s, r.height() + s);
    // Tested with the shadow included, so that a shadow is redrawn even when its page is out of
    // view.
    if (!sombra.intersects(visivel)) continue;
    // The strip starts one shadow width below the page's top, which makes the shadow look cast
    // down and to the right. left + width is used because QRect::right() is one pixel less.
    const QRectF direita(QPointF(r.left() + r.width(), r.top() + s), QPointF(r.left() + r.width() + s, r.top() + r.height()));
    QLinearGradient gd(direita.topLeft(), direita.topRight());
    gd.setColorAt(0, QColor(0, 0, 0, 255));
    gd.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(direita, gd);
    const QRectF baixo(QPointF(r.left() + s, r.top() + r.height()), QPointF(r.left() + r.width(), r.top() + r.height() + s));
    QLinearGradient gb(baixo.topLeft(), baixo.bottomLeft());
    gb.setColorAt(0, QColor(0, 0, 0, 255));
    gb.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(baixo, gb);
    // The corner square fades outwards from the page's corner, joining the two strips.
    const QPointF canto(r.left() + r.width(), r.top() + r.height());
    QRadialGradient gc(canto, s, canto);
    gc.setColorAt(0, QColor(0, 0, 0, 255));
    gc.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(canto, QSizeF(s, s)), gc);
    // The page is painted straight onto the view, clipped to what is exposed of it.
    p.save();
    // Set before the origin moves to the page, since both rectangles are in content coordinates.
    // The restore below lifts it, or the next page's shadow would be cut off.
    p.setClipRect(r.intersected(visivel));
    p.fillRect(r, Qt::white);
    p.translate(r.topLeft());
    // Pixels per twip times 1440 twips per inch gives the resolution: zoom 0.05 paints at 72 dots
    // per inch.
    paint_page(p, pages()[static_cast<std::size_t>(i)], 1440.0 * zoom_);
    p.restore();
  }
}

}  // namespace platform
