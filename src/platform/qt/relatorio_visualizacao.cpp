#include "platform/qt/relatorio_visualizacao.h"

#include <QCloseEvent>
#include <QScreen>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

ReportPreview::ReportPreview(std::shared_ptr<const ReportDesign> design, QWidget* parent)
    : QWidget(parent, Qt::Window), design_(std::move(design)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(QString::fromStdString(design_->caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* barra = new QToolBar(this);
  layout->addWidget(barra);
  visualizacao_ = new QPrintPreviewWidget(this);
  layout->addWidget(visualizacao_, 1);
  barra->addAction(QStringLiteral("Imprimir..."), this, &ReportPreview::imprimir);
  barra->addAction(QStringLiteral("Exportar PDF..."), this, &ReportPreview::exportar_pdf);
  barra->addSeparator();
  barra->addAction(QStringLiteral("+"), visualizacao_, [this] { visualizacao_->zoomIn(); });
  barra->addAction(QStringLiteral("-"), visualizacao_, [this] { visualizacao_->zoomOut(); });
  barra->addAction(QStringLiteral("Página inteira"), visualizacao_, [this] { visualizacao_->fitInView(); });
  connect(visualizacao_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { print_on(*p); });
  resize(1000, 700);
}

ReportPreview::~ReportPreview() = default;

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
  if (posicionada_) return;
  posicionada_ = true;
  // The first time it is shown the window, frame included, is put inside the available screen.
  const QScreen* tela = screen();
  if (!tela) return;
  const QRect disponivel = tela->availableGeometry();
  const QRect moldura = frameGeometry();
  const QMargins margens(geometry().left() - moldura.left(), geometry().top() - moldura.top(),
                         moldura.right() - geometry().right(), moldura.bottom() - geometry().bottom());
  const QRect dentro = inside_screen(moldura, disponivel);
  if (dentro == moldura) return;
  resize(dentro.size().shrunkBy(margens));
  move(dentro.topLeft());
}

int ReportPreview::page_count() const { return static_cast<int>(lay_out(*design_).size()); }

bool ReportPreview::export_pdf(const QString& path) const { return write_report_pdf(*design_, path.toStdString()); }

bool ReportPreview::print_on(QPrinter& printer) const { return print_report(*design_, printer); }

void ReportPreview::imprimir() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(design_->page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait);
  QPrintDialog dialogo(&printer, this);
  if (dialogo.exec() == QDialog::Accepted) print_on(printer);
}

void ReportPreview::exportar_pdf() {
  // Started in the home folder rather than the process's working directory.
  const QString caminho =
      QFileDialog::getSaveFileName(this, windowTitle(), QDir::homePath(), QStringLiteral("PDF (*.pdf)"));
  if (!caminho.isEmpty()) export_pdf(caminho);
}

void ReportPreview::desativada() {
  if (ao_desativar) ao_desativar();
}

void ReportPreview::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) desativada();
  QWidget::changeEvent(e);
}

void ReportPreview::closeEvent(QCloseEvent* e) {
  desativada();
  QWidget::closeEvent(e);
}

}  // namespace platform
