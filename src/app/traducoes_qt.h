// Qt's own texts (standard buttons of message boxes, file dialogs, context menus of text boxes) in
// Portuguese, as the rest of the program.
#pragma once

#include <QIdentityProxyModel>
#include <QString>

class QTranslator;

// Loads Qt's Portuguese (Brazil) translations from `pasta` (Qt's installed translations when
// empty) into the application; the application owns them. nullptr, and Qt's own texts stay as
// they are, when no translation file is found there.
QTranslator* carrega_traducoes_qt(const QString& pasta = {});

// The files of Qt's own file dialog as the detail view lists them, in Portuguese whatever the
// machine's locale: the size as "7,43 kB", the type as "Pasta" or "Arquivo" and the extension, the
// date as "17/12/2026 23:33". Qt writes sizes and dates by the system locale and has no translation
// of its folder type.
class ModeloArquivosPortugues : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& indice, int papel) const override;
};

// From now on every file dialog of Qt's own that the program shows lists its files through
// ModeloArquivosPortugues, with the size, type and date columns of its detail view as wide as their
// texts. The desktop's own dialogs are left as they are.
void ajusta_dialogos_arquivo();
