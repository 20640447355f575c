#include "platform/qt/impressao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/relatorio_impressora.h"
#include "platform/vbnum.h"

namespace platform {

namespace {

QPageLayout layout_of(const PrintJobOptions& o) {
  const QPageSize size(o.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
  return QPageLayout(size, o.orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

std::string pdf_start_path(const std::string& project_path, const std::string& file_name) {
  const QFileInfo arquivo(QString::fromStdString(project_path));
  QDir pasta = arquivo.absoluteDir();
  if (project_path.empty() || arquivo.isRelative() || !pasta.exists()) pasta = QDir::home();
  return pasta.filePath(QString::fromStdString(file_name)).toStdString();
}

bool has_default_printer() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<PrintJob> PrintJob::to_pdf(const std::string& path, const PrintJobOptions& o) {
  std::unique_ptr<PrintJob> job(new PrintJob);
  auto pdf = std::make_unique<QPdfWriter>(QString::fromStdString(path));
  pdf->setResolution(o.resolution);
  pdf->setPageLayout(layout_of(o));
  pdf->setCreator(QStringLiteral("TOV"));
  job->pdf_path_ = path;
  job->device_ = std::move(pdf);
  job->surface_ = std::make_unique<PrinterSurface>(job->device_.get());
  return job;
}

std::unique_ptr<PrintJob> PrintJob::to_default_printer(const PrintJobOptions& o,
                                                       const std::function<std::string()>& choose_pdf) {
  if (!has_default_printer()) {
    const std::string path = choose_pdf ? choose_pdf() : std::string();
    if (path.empty()) return nullptr;
    return to_pdf(path, o);
  }
  std::unique_ptr<PrintJob> job(new PrintJob);
  auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer->setResolution(o.resolution);
  printer->setPageLayout(layout_of(o));
  job->device_ = std::move(printer);
  job->surface_ = std::make_unique<PrinterSurface>(job->device_.get());
  return job;
}

PrintJob::~PrintJob() {
  if (!done_) abort();
}

void PrintJob::finish() {
  if (done_) return;
  done_ = true;
  surface_->end_doc();
}

void PrintJob::abort() {
  if (done_) return;
  done_ = true;
  if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
  surface_.reset();  // ends the painter
  device_.reset();
  if (!pdf_path_.empty()) QFile::remove(QString::fromStdString(pdf_path_));
}

DirectPrintSetup direct_print_setup(const std::string& folhapadrao) {
  DirectPrintSetup s;
  s.options.orientation = PageOrientation::Landscape;
  const double v = folhapadrao.empty() ? 0 : leading_number(folhapadrao);
  if (v == 0) {
    s.options.paper = PaperSize::A4;
  } else if (v == 1) {
    altera_config_impressora(2, 1);
    s.options.paper = printer_defaults().paper;
    s.margin = 20;
  } else {
    s.options.paper = printer_defaults().paper;
  }
  return s;
}

void print_one_page(PrintJob& job, const std::function<void(DrawingSurface&)>& compose) {
  try {
    compose(job.surface());
  } catch (...) {
    job.abort();
    throw;
  }
  job.finish();
}

}  // namespace platform
