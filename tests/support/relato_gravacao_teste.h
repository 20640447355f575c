// A place for the model's writers to say a failed write, that keeps what it was told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/gravacao.h"

struct RelatoGravacaoTeste : RelatoGravacao {
  std::vector<std::string> mensagens;
  void falha_gravacao(const std::string& mensagem) override { mensagens.push_back(mensagem); }
};

// For the saves of a test that must not fail: a failed write fails the test.
struct RelatoSemFalha : RelatoGravacao {
  void falha_gravacao(const std::string& mensagem) override { ADD_FAILURE() << "a write failed: " << mensagem; }
};
inline RelatoGravacao& sem_falha() {
  static RelatoSemFalha relato;
  return relato;
}
