// The project data editor in the main window: New and a file without data open it, and so does
// "Dados de Projeto" (menu and toolbar); its OK brings the main window back to the technical mode.
#pragma once

#include "modos/modo.h"
#include "editor/entrada_de_dados.h"

class ModoEditorDados : public Modo {
 public:
  explicit ModoEditorDados(JanelaModos& janela) : janela_(janela) {}

  // "Dados de Projeto": the editor, shown modally through the window's user interaction.
  std::vector<Comando> comandos() const override { return {Comando::DadosProjeto}; }
  void executa(Comando c) override;

  // What the editor asks of the main window.
  entrada_de_dados::Ganchos ganchos();

 private:
  JanelaModos& janela_;
};
