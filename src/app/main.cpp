// TOV start-up: the Qt application and the main window, whose load event starts the program.
#include <QApplication>
#include <QFont>

#include "model/arquivos_projeto.h"
#include "model/configuracao.h"
#include "modos/icones.h"
#include "app/novo_calibra.h"
#include "app/traducoes_qt.h"
#include "platform/qt/regras_do_programa.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TOV"));
  carrega_traducoes_qt();
  instala_regras_do_programa();
  ajusta_dialogos_arquivo();
  // "MS Sans Serif" 8 of the original windows.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  QApplication::setWindowIcon(icone_programa());
  // The example projects built beside the executable reach the program folder, where the Open
  // dialog starts; a file the user already has there is left as it is.
  int erro_exemplos = 0;
  copia_exemplos(QCoreApplication::applicationDirPath().toStdString() + "/exemplos",
                 arquivo_da_pasta_programa("exemplos"), &erro_exemplos);
  novo_calibra janela;
  janela.cria_modos();
  janela.Form_Load(erro_exemplos);
  return app.exec();
}
