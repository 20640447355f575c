// Helpers of the report tests: a report written to PDF and read back, and the laid-out items of a
// control.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "platform/qt/relatorio.h"

struct PdfLido {
  QString texto;  // pdftotext -layout, pages separated by form feeds
  QString info;   // pdfinfo
  int paginas = 0;
};

// What a program (pdftotext, pdftoppm, ...) writes on its standard output; it has 30 s.
QString saida_do_programa(const QString& programa, const QStringList& args);

// Writes the report to `caminho` and reads it back. When TOV_PNG_DIR is set, the first two pages are also
// converted to a PNG there (pdftoppm), to be looked at.
PdfLido grava_e_le_pdf(const platform::ReportDesign& r, const std::string& caminho);

// The control's items over every page, in order.
std::vector<platform::PlacedItem> itens_de(const std::vector<platform::ReportPage>& paginas, const std::string& controle);

// The millimetres of a twip value, rounded to 0.01 mm.
double em_mm(double twips);

// The names of the printed items that reach past the page's edges (none when everything fits).
std::vector<std::string> fora_da_pagina(const platform::ReportDesign& r);
