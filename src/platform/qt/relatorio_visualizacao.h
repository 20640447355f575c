// The preview window of a report: the laid-out pages, a print command (system printers through Qt,
// or a PDF file) and a PDF export. It does not block the main window unless it is made modal. The
// window's title is the report's caption; `ao_desativar` runs whenever the window stops being the
// active window (closed, or another window activated).
//
// The pages are laid out once and painted only while they are in view, so the window shows as
// soon as its first page is painted; no printer is set up before the user asks to print.
#pragma once

#include <QAbstractScrollArea>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/interacao.h"
#include "platform/qt/relatorio.h"

class QPrinter;
class QRect;

namespace platform {

// The rectangle `janela` moved, and shrunk where it is larger, so that it lies inside `tela`.
QRect inside_screen(const QRect& janela, const QRect& tela);

class ReportPages;

class ReportPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ReportPreview(std::shared_ptr<const ReportDesign> design, QWidget* parent = nullptr);
  ~ReportPreview() override;

  const ReportDesign& design() const { return *design_; }
  int page_count() const;
  // Writes the report to a PDF file: done, or why it could not be written.
  PrintResult export_pdf(const QString& path) const;
  // Prints on a printer set up by the caller: done, or the printer's refusal.
  PrintResult print_on(QPrinter& printer) const;

  // The page area: the pages one under another, a whole page in view at first.
  ReportPages& pages_view() const { return *paginas_; }

  // The Deactivate hook.
  std::function<void()> ao_desativar;

  // Who is asked for the file of the PDF export and shown the print dialog, and where the open
  // project's file lies (read at each export), which no PDF replaces. Until set: the desktop, and
  // any project file refused all the same.
  void pede_arquivos_a(InteracaoUsuario& interacao, std::function<std::string()> caminho_projeto);

 public slots:
  void imprimir();       // asks for a printer and prints (a failure is said)
  void exportar_pdf();   // asks for a file and writes the PDF (a failure is said)

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Esc closes the window, as it closes a dialog.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::shared_ptr<const ReportDesign> design_;
  ReportPages* paginas_ = nullptr;
  bool posicionada_ = false;
  InteracaoTela tela_;
  InteracaoUsuario* interacao_ = &tela_;
  std::function<std::string()> caminho_projeto_;
  void desativada();
  // The file of a print into a file, judged as a save dialog judges it: refused (said), asked about
  // (an existing file) or taken; the file to write, none when it is not to be written.
  std::optional<std::string> julga_arquivo_impressao(const QString& nome);
};

// The pages of a report one under another on a grey ground, in a scrolled area. Only the pages in
// view are painted, from their layout, at each paint.
class ReportPages : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ReportPages(std::shared_ptr<const ReportDesign> design, QWidget* parent = nullptr);
  ~ReportPages() override;

  // The laid-out pages (laid out on first use).
  const std::vector<ReportPage>& pages() const;
  // Pixels per twip.
  double zoom() const { return zoom_; }
  // Where page `i` (from 0) lies in the scrolled content, in pixels.
  QRect page_rect(int i) const;

  void zoom_in();
  void zoom_out();
  void fit_to_width();  // the page as wide as the view
  void fit_in_view();   // the whole page in the view (the first view)

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  enum class Ajuste { Largura, PaginaInteira, Livre };
  std::shared_ptr<const ReportDesign> design_;
  mutable std::vector<ReportPage> paginas_;
  mutable bool dispostas_ = false;
  double zoom_ = 0.05;
  Ajuste ajuste_ = Ajuste::PaginaInteira;
  bool iniciada_ = false;  // a zoom has been set

  QSize tamanho_pagina() const;  // pixels at the current zoom
  double borda_papel() const;    // the ground around a page, in the page's own units
  int espaco() const;            // pixels around and between pages
  QSize tamanho_conteudo() const;
  void define_zoom(double zoom, Ajuste ajuste);
  void ajusta();
};

}  // namespace platform
