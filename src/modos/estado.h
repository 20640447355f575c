// The program state that the main window shares with the views and windows of the other parts:
// display switches, the view flags, the configured texts and the values of the online exchange.
// One instance, held by the main window; it starts with the values the start-up gives it.
#pragma once

#include <string>
#include <vector>

#include "model/cliente.h"
#include "model/online.h"
#include "calc/ferramentas/reducao_media.h"

struct EstadoPrograma {
  std::string caminho_a_abrir;  // a path the next Open takes without its dialog

  // 0 while no project is shown; else the mode to return to after the groove drawing window
  // (1 technical, 2 simulator, 3 gap adjustment, 4 contact analysis).
  int projeto_aberto = 0;

  // Outline display switches: draw the groove, the entry bar, the exit bar.
  bool mostra_canal = true;
  bool mostra_barra_entrada = true;
  bool mostra_barra_saida = true;

  // The speed-mode window is open: the main window's recalculations scale the given roll speeds.
  bool modo_velocidade_ativo = false;
  bool modo_mover = false;             // pan mode of the contact view
  int esquema_cores = 6;               // colour scheme of the drawings, 0..8
  Cliente cliente;                     // empresa_cliente, local_cliente
  std::string pasta_padrao;            // default project folder

  // The pass the views come back to when the data editor, opened on it, is cancelled (the
  // editor's load of the file moves the current pass); 0 none. Its OK clears it.
  int passe_a_restaurar = 0;

  // Set while the resize redraw runs: the technical refresh keeps the current pass it started with.
  bool redesenho_redimensionamento = false;

  // The mean reductions by train, with the user's range of passes in row 0 when one was given.
  std::vector<RegistroReducaoMedia> reducoes_medias = std::vector<RegistroReducaoMedia>(1);

  // Print scale mode of the last groove sheet or motor page: 0 automatic, 1 scale 1:1, 2 free scale.
  int modo_escala_impressao = 0;

  // The online exchange: the values read at the last tick (six empty texts before the first).
  ValoresOnline valores_online;
};
