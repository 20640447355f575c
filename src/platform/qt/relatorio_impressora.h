// The program's own printer settings (orientation and paper), which stand in for the printer
// defaults the old system changed: every later print job takes them when it is built. The system's
// printers are never changed.
#pragma once

#include "platform/qt/relatorio.h"

namespace platform {

struct PrinterDefaults {
  PageOrientation orientation = PageOrientation::Portrait;
  PaperSize paper = PaperSize::A4;
};

// The settings of this program run.
PrinterDefaults& printer_defaults();

// A page set-up with the orientation and paper of the program's settings (margins kept).
void apply_printer_defaults(PageSetup& page);

}  // namespace platform

// Changes one printer setting of the program: field 1 the orientation (1 portrait, 2 landscape),
// field 2 the paper (9 A4, 1 Letter). True when the setting was stored; any other field or value
// changes nothing and gives false.
bool altera_config_impressora(long campo, long valor);
