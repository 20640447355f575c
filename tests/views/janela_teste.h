// Helpers of the window tests of the views: the main window for a scripted user on a program folder
// of its own, the example project opened in it, clicks on widgets and grid cells, and pictures of
// widgets for looking at them.
#pragma once

#include <gtest/gtest.h>

#include <QPointF>

#include <initializer_list>
#include <memory>
#include <string>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "modos/modo.h"

class QLineEdit;
class QWidget;
namespace platform {
class GridControl;
}

// The main window, made in SetUp with no mode and not shown; its closing does not end the program.
// TearDown answers Yes to what closing it asks, and destroys it.
class JanelaTeste : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The example project saved as exemplo.tov in `projetos`; `caminho` is its file.
  void grava_exemplo_em_projetos();
  // A project file opened by the Open command, the file dialog answered with `arquivo`.
  void abre_pelo_menu(const std::string& arquivo);
  // The example project saved and opened by the Open command.
  void abre_exemplo();
  // The example project saved and named as the last project in the settings, the welcome window
  // off; then the window's start-up (which opens it), shown at 1280 × 800.
  void inicia_com_exemplo();
  // The modes made, the example opened at start-up and the window, 1600 × 900, redrawn and made the
  // active window, so that focus and keys behave as on a user's screen.
  void inicia_ativa_com_modos();
  // The gap of the current pass typed into its cell of the technical grid, with Enter (the groove
  // section opened first).
  void edita_luz(const char* valor);
  // The box of the current pass's gap opened over its cell of the technical grid (the groove
  // section opened first); null when it did not open.
  QLineEdit* abre_caixa_da_luz();
  // Every window the program opens from the main window, by its commands and menus (`mais`: other
  // commands after them); what each one does is the scripted user's `ao_executar`.
  void abre_cada_janela(std::initializer_list<Comando> mais = {});

  PastaPrograma pasta;
  PastaTemporaria projetos;
  std::string caminho;
  std::shared_ptr<InteracaoTeste> usuario;
  std::unique_ptr<novo_calibra> janela;
};

// A left click (press and release) at point p of widget w.
void clica(QWidget* w, QPointF p = {5, 5});
// A left click in the middle of widget w, as the user gives it.
void clica_no_meio(QWidget* w);
// A left click in the middle of a cell of a grid.
void clica_celula(platform::GridControl& grade, int linha, int coluna);

// Saves a picture of a widget as `nome` in the folder that TOV_PNG names (for looking at it); nothing
// without TOV_PNG.
void grava_png(QWidget& w, const char* nome);
