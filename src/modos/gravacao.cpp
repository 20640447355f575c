// The one way the modes and windows write into the project: through the main window, which says a
// failed write.
#include <QString>

#include "model/banco_projeto.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "modos/modo.h"

bool JanelaModos::grava() { return grava_projeto(projeto(), *this); }

void JanelaModos::falha_gravacao(const std::string& mensagem) { diz_falha_gravacao(QString::fromStdString(mensagem)); }

void JanelaModos::diz_falha_gravacao(const std::exception& falha) {
  diz_falha_gravacao(QString::fromStdString(mensagem_falha_gravacao(projeto().caminho_projeto, falha)));
}
