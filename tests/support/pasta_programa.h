// A program folder of its own for a test, and plain files written into it.
#pragma once

#include <cstdlib>
#include <string>

#include "support/arquivo_projeto.h"

// A temporary program folder set as TOV_HOME for the life of the object.
class PastaPrograma {
 public:
  PastaPrograma() {
    const char* antes = std::getenv("TOV_HOME");
    if (antes) antes_ = antes, tinha_ = true;
    ::setenv("TOV_HOME", pasta_.caminho().c_str(), 1);
  }
  ~PastaPrograma() {
    if (tinha_) ::setenv("TOV_HOME", antes_.c_str(), 1);
    else ::unsetenv("TOV_HOME");
  }
  const std::string& caminho() const { return pasta_.caminho(); }
  std::string arquivo(const std::string& nome) const { return pasta_.arquivo(nome); }
  std::string ini() const { return pasta_.arquivo("TOV.ini"); }

 private:
  PastaTemporaria pasta_;
  std::string antes_;
  bool tinha_ = false;
};

// Writes a text file.
void escreve_arquivo(const std::string& caminho, const std::string& conteudo);
