// The string table: numbered interface texts, looked up as number + language offset.
#pragma once

#include <string>

namespace platform {

// The text with this number (already offset by the caller's language), or "" when there is none.
const std::string& text_by_number(int number);

}  // namespace platform

// The interface text `numero` in the language `deslocamento` (0 Portuguese, 1000, 2000, 3000).
inline const std::string& texto(int numero, int deslocamento = 0) {
  return platform::text_by_number(numero + deslocamento);
}
