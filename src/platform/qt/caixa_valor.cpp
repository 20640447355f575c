#include "platform/qt/caixa_valor.h"

#include <QLineEdit>

void marca_recusa(QWidget* caixa, bool recusada) {
  if (!caixa) return;
  caixa->setStyleSheet(recusada ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
}

std::optional<std::string> confere_caixa(QLineEdit* caixa, const Projeto& prj, const RegraValor& regra) {
  if (!caixa) return std::nullopt;
  auto motivo = recusa_do_valor(prj, regra, caixa->text().toStdString());
  marca_recusa(caixa, motivo.has_value());
  return motivo;
}
