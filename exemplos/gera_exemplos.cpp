// Writes the example projects the program ships into the folder given as its argument; the build
// runs it into the "exemplos" folder beside the executable, from where the program copies them into
// its program folder at start-up.
#include <exception>
#include <iostream>

#include "support/exemplos_programa.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: " << argv[0] << " <pasta>\n";
    return 2;
  }
  try {
    grava_exemplos_programa(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
