/*
 * Writes test files byte for byte, replacing any earlier content.
 */
#include "support/pasta_programa.h"

#include <fstream>

void escreve_arquivo(const std::string& caminho, const std::string& conteudo) {
  std::ofstream f(caminho, std::ios::binary);
  f << conteudo;
}
