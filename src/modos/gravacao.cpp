// The one way the modes and windows save the project: through the main window, which says a
// failed save.
#include <QString>

#include "model/banco_projeto.h"
#include "model/projeto.h"
#include "modos/modo.h"

bool JanelaModos::grava() {
  try {
    grava_projeto(projeto());
  } catch (const std::exception& e) {
    diz_falha_gravacao(e);
    return false;
  }
  return true;
}

void JanelaModos::diz_falha_gravacao(const std::exception& falha) {
  diz_falha_gravacao(QString::fromStdString(mensagem_falha_gravacao(projeto().caminho_projeto, falha)));
}
