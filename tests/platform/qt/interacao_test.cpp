// Message boxes are wide enough for their titles ("TOV - Gráfico de Motor" over "Desejas imprimir?").
#include <gtest/gtest.h>

#include <QMessageBox>

#include "platform/qt/interacao.h"

TEST(InteracaoTela, MessageBoxIsWideEnoughForItsTitle) {
  for (const QString& titulo : {QStringLiteral("TOV - Gráfico de Motor"), QStringLiteral("TOV")}) {
    QMessageBox caixa(QMessageBox::Question, titulo, QStringLiteral("Desejas imprimir?"),
                      QMessageBox::Yes | QMessageBox::No);
    const int antes = caixa.sizeHint().width();
    largura_para_titulo(caixa);
    caixa.show();
    EXPECT_GE(caixa.width(), caixa.fontMetrics().horizontalAdvance(titulo) + 140) << titulo.toStdString();
    EXPECT_GE(caixa.width(), antes) << titulo.toStdString();
    caixa.hide();
  }
}
