/*
 * Builds a one-document print job over either a QPrinter or a QPdfWriter that fills a memory
 * buffer, and turns its end into a PrintResult. A factory sets resolution and page layout, then
 * builds the drawing surface on the device; the caller draws on it and calls finish() or abort().
 * The flag done_ lets just the first of those two take effect, and the destructor relies on it
 * too.
 */
#include "platform/qt/impressao.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <string_view>

#include "model/destino_gravacao.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/vbnum.h"
#include "platform/whole_file.h"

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
  // A relative path would be resolved against the working directory, so it goes to the home folder
  // like an empty one. With "/a/b.x" and "f.pdf" the result is "/a/f.pdf" while "/a" exists.
  if (project_path.empty() || arquivo.isRelative() || !pasta.exists()) pasta = QDir::home();
  return pasta.filePath(QString::fromStdString(file_name)).toStdString();
}

PrintResult write_pdf_file(const std::string& path, const QByteArray& pdf) {
  // The explicit length keeps zero bytes inside the PDF from cutting it short.
  const int erro = write_whole_file(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (erro == 0) return {};
  return PrintResult::failed(falha_escrita_documento(path, erro));
}

PrintResult printer_refused(const QPrinter& printer) {
  return PrintResult::failed("A impressora \"" + printer.printerName().toStdString() +
                             "\" não aceitou a impressão; nada foi impresso.");
}

bool has_default_printer() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<PrintJob> PrintJob::to_pdf(const std::string& path, const PrintJobOptions& o) {
  std::unique_ptr<PrintJob> job(new PrintJob);
  // The writer holds just a pointer to this buffer, so the job owns it and must keep it longer
  // than the device.
  job->pdf_ = std::make_unique<QBuffer>();
  job->pdf_->open(QIODevice::WriteOnly);
  auto pdf = std::make_unique<QPdfWriter>(job->pdf_.get());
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
    // An empty function counts as an empty path: no job is made.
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

PrintJob::PrintJob() = default;

PrintJob::~PrintJob() {
  if (!done_) abort();
}

PrintResult PrintJob::finish() {
  if (done_) return {};
  // Set before the document ends, so that the destructor does not abort a job whose finish failed.
  done_ = true;
  // Must precede the read of the buffer below: the PDF is complete only once painting has ended.
  const bool ended = surface_->end_doc();
  if (pdf_) {
    // The whole document, made in memory, becomes the file now.
    if (!ended) return PrintResult::failed(falha_escrita_documento(pdf_path_, EIO));
    return write_pdf_file(pdf_path_, pdf_->data());
  }
  // Without a buffer the device came from to_default_printer, hence the cast.
  if (!ended) return printer_refused(static_cast<const QPrinter&>(*device_));
  return {};
}

void PrintJob::abort() {
  if (done_) return;
  done_ = true;
  // The printer is told first, since ending the painter on a live printer would send the page.
  if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
  surface_.reset();  // ends the painter
  device_.reset();   // a PDF in memory is dropped: no file was written
}

DirectPrintSetup direct_print_setup(const std::string& folhapadrao) {
  DirectPrintSetup s;
  s.options.orientation = PageOrientation::Landscape;
  const double v = folhapadrao.empty() ? 0 : leading_number(folhapadrao);
  if (v == 0) {
    s.options.paper = PaperSize::A4;
  } else if (v == 1) {
    // Must run before printer_defaults() is read, because the job takes its paper from there.
    altera_config_impressora(2, 1);
    s.options.paper = printer_defaults().paper;
    s.margin = 20;
  } else {
    s.options.paper = printer_defaults().paper;
  }
  return s;
}

PrintResult print_one_page(PrintJob& job, const std::function<void(DrawingSurface&)>& compose) {
  try {
    compose(job.surface());
  } catch (...) {
    job.abort();
    throw;
  }
  return job.finish();
}

}  // namespace platform
