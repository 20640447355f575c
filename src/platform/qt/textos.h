// Interface texts of the windows: the string table as Qt strings.
#pragma once

#include <QString>

#include "platform/strings.h"

// The text `numero` of the string table in the language `deslocamento`.
inline QString tx(int numero, int deslocamento = 0) {
  return QString::fromStdString(texto(numero, deslocamento));
}

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
