// Direct print jobs (the groove sheet, the motor page): one document on the system's default
// printer, or into a PDF file when the system has no printer. The job fixes its orientation and
// paper when it is built (from the program's own printer settings, relatorio_impressora.h) and
// prints at 300 dots per inch, so that line widths given in device pixels keep their physical
// width. A job is either finished (the page goes out, or the failure is given back to be said) or
// aborted (nothing goes out); one dropped unfinished is aborted. A PDF is made in memory and
// written as its file only when finished, whole or not at all.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/impressao_resultado.h"
#include "platform/qt/relatorio.h"
#include "platform/qt/superficie_desenho.h"

class QBuffer;
class QPagedPaintDevice;

namespace platform {

struct PrintJobOptions {
  PageOrientation orientation = PageOrientation::Landscape;
  PaperSize paper = PaperSize::A4;
  int resolution = 300;  // dots per inch
};

// Whether the system has a default printer.
bool has_default_printer();

class PrintJob {
 public:
  // A job writing a PDF file.
  static std::unique_ptr<PrintJob> to_pdf(const std::string& path, const PrintJobOptions& o);
  // A job on the default printer; without one, a PDF file whose path `choose_pdf` gives (an empty
  // path: no job, nullptr).
  static std::unique_ptr<PrintJob> to_default_printer(const PrintJobOptions& o,
                                                      const std::function<std::string()>& choose_pdf);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // The page, in millimetres from the top-left corner of the printable page.
  PrinterSurface& surface() { return *surface_; }
  // Ends the document: the page goes to the printer or the file; a printer that refused it, or a
  // file that could not be written, is the failure given back.
  PrintResult finish();
  // Discards the document.
  void abort();
  bool open() const { return !done_; }
  // The PDF file written (empty for a printer).
  const std::string& pdf_path() const { return pdf_path_; }

 private:
  PrintJob();
  std::unique_ptr<QBuffer> pdf_;  // the PDF document being made
  std::unique_ptr<QPagedPaintDevice> device_;
  std::unique_ptr<PrinterSurface> surface_;
  std::string pdf_path_;
  bool done_ = false;
};

// The options of a direct print from the program's printer settings and `folhapadrao` of TOV.ini
// ("" or "0": A4 on the job, margin 0; "1": Letter made the program's default paper, margin 20;
// any other number: the paper as the settings hold it, margin 0). Landscape always.
struct DirectPrintSetup {
  PrintJobOptions options;
  int margin = 0;  // mm
};
DirectPrintSetup direct_print_setup(const std::string& folhapadrao);

// Where the PDF file of a direct print is proposed: `file_name` in the folder of the project file
// `project_path` when that folder exists, else in the user's home folder (never the process's
// working directory).
std::string pdf_start_path(const std::string& project_path, const std::string& file_name);

// Runs `compose` on a job and finishes it, giving back how it ended; a failure while composing
// aborts the job (nothing goes out) and is raised again to the caller.
PrintResult print_one_page(PrintJob& job, const std::function<void(DrawingSurface&)>& compose);

}  // namespace platform
