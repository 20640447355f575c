/*
 * Holds one pair of print settings for the whole process; later changes do not reach a page set-up
 * already filled from it.
 */
#include "platform/qt/relatorio_impressora.h"

namespace platform {

PrinterDefaults& printer_defaults() {
  static PrinterDefaults d;
  return d;
}

void apply_printer_defaults(PageSetup& page) {
  page.orientation = printer_defaults().orientation;
  page.paper = printer_defaults().paper;
}

}  // namespace platform

bool altera_config_impressora(long campo, long valor) {
  auto& d = platform::printer_defaults();
  // Each field accepts its own values: (1, 9) matches neither test and stores nothing.
  if (campo == 1 && (valor == 1 || valor == 2)) {
    d.orientation = valor == 2 ? platform::PageOrientation::Landscape : platform::PageOrientation::Portrait;
    return true;
  }
  if (campo == 2 && (valor == 9 || valor == 1)) {
    d.paper = valor == 9 ? platform::PaperSize::A4 : platform::PaperSize::Letter;
    return true;
  }
  return false;
}
