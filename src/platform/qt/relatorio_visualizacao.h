// The preview window of a report: the laid-out pages, a print command (system printers through Qt,
// or a PDF file) and a PDF export. It does not block the main window unless it is made modal. The
// window's title is the report's caption; `ao_desativar` runs whenever the window stops being the
// active window (closed, or another window activated).
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "platform/qt/relatorio.h"

class QPrintPreviewWidget;
class QPrinter;
class QRect;

namespace platform {

// The rectangle `janela` moved, and shrunk where it is larger, so that it lies inside `tela`.
QRect inside_screen(const QRect& janela, const QRect& tela);

class ReportPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ReportPreview(std::shared_ptr<const ReportDesign> design, QWidget* parent = nullptr);
  ~ReportPreview() override;

  const ReportDesign& design() const { return *design_; }
  int page_count() const;
  // Writes the report to a PDF file; false when it cannot be written.
  bool export_pdf(const QString& path) const;
  // Prints on a printer set up by the caller.
  bool print_on(QPrinter& printer) const;

  // The Deactivate hook.
  std::function<void()> ao_desativar;

 public slots:
  void imprimir();       // asks for a printer and prints
  void exportar_pdf();   // asks for a file and writes the PDF

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::shared_ptr<const ReportDesign> design_;
  QPrintPreviewWidget* visualizacao_ = nullptr;
  bool posicionada_ = false;
  void desativada();
};

}  // namespace platform
