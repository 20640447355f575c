// The user the window benchmarks stand in for: answers every question with Yes and closes every
// window.
#pragma once

#include <QDialog>

#include "platform/qt/interacao.h"

class UsuarioAutomatico : public InteracaoUsuario {
 public:
  void mensagem(QWidget*, const QString&, const QString&, Icone) override {}
  bool pergunta(QWidget*, const QString&, const QString&) override { return true; }
  QString arquivo_abrir(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString dialogo_salvar(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  int executa(QDialog&) override { return QDialog::Rejected; }
  bool abre_arquivo_externo(const QString&) override { return false; }
};
