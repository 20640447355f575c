// Helpers shared by the pages of the project data editor: the shared commit helpers of the model
// and the colours of the editor's grid.
#pragma once

#include "model/edicao_dados.h"

// Back colour of a read-only value cell and the fore colours of the editor (VB colour values).
constexpr unsigned kCorSomenteLeitura = 13160664;  // &H00C8D0D8&
constexpr unsigned kCorConflito = 255;              // red
constexpr unsigned kCorLinhaEditada = 0xFF0000;     // blue caption of the row being edited
