// The project data editor in the main window: New and a file without data open it, and so does
// "Dados de Projeto" (menu and toolbar); its OK brings the main window back to the technical mode.
#pragma once

#include "editor/entrada_de_dados.h"

class novo_calibra;

// Plugs the editor into the main window's New command, the open of a file without data and the
// "Dados de Projeto" command. The editor is shown modally through the window's user interaction.
void conecta_entrada_de_dados(novo_calibra& janela);

// What the editor asks of that main window.
entrada_de_dados::Ganchos ganchos_da_janela(novo_calibra& janela);

// OK's steps in the main window: thumbnails unloaded, the technical panels shown and the others
// hidden, the technical mode ticked, the project menus shown, the panels laid out, the train
// diagrams drawn, the project marked open on its first train, the steel-structure button by the
// first pass number.
void volta_modo_tecnico(novo_calibra& janela);
