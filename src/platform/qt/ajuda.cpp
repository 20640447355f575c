#include "platform/qt/ajuda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "platform/qt/interacao.h"

QString pasta_ajuda() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help")); }

QString caminho_pagina_ajuda(const QString& pagina) { return QDir(pasta_ajuda()).filePath(pagina); }

void abre_pagina_ajuda(InteracaoUsuario& interacao, const QString& pagina, QObject* dono,
                       std::function<void(const QString&)> diz) {
  const QString caminho = caminho_pagina_ajuda(pagina);
  if (!QFileInfo(caminho).isFile()) {
    diz(QStringLiteral("A página de ajuda %1 não foi encontrada.").arg(QDir::toNativeSeparators(caminho)));
    return;
  }
  QPointer<QObject> guarda(dono);
  interacao.abre_no_navegador(caminho, [guarda, diz, caminho] {
    if (!guarda) return;
    diz(QStringLiteral("Nenhum navegador abriu a página de ajuda: abra o arquivo %1 num navegador.")
            .arg(QDir::toNativeSeparators(caminho)));
  });
}
