// Qt's own texts (standard buttons of message boxes, file dialogs, context menus of text boxes) in
// Portuguese, as the rest of the program.
#pragma once

#include <QString>

class QTranslator;

// Loads Qt's Portuguese (Brazil) translations from `pasta` (Qt's installed translations when
// empty) into the application; the application owns them. nullptr, and Qt's own texts stay as
// they are, when no translation file is found there.
QTranslator* carrega_traducoes_qt(const QString& pasta = {});
