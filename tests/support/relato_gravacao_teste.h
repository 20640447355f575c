// A place for the model's writers to say a failed write, that keeps what it was told.
#pragma once

#include <string>
#include <vector>

#include "model/gravacao.h"

struct RelatoGravacaoTeste : RelatoGravacao {
  std::vector<std::string> mensagens;
  void falha_gravacao(const std::string& mensagem) override { mensagens.push_back(mensagem); }
};
