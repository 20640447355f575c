// The simulator's steel list: the steels of the user's list ("Meus aços") of the project file, and
// the factor of a chosen one. Each reads through a short-lived connection of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/acos.h"

struct Projeto;

// The listed steels in table order; a built-in row whose text number names no text shows its
// description. Empty when the file cannot be read.
std::vector<AcoLista> lista_acos_simulador(const Projeto& prj);

// The stored factor (fat_acolaminado) of steel `id`; nullopt when no row has that id or the file
// cannot be read.
std::optional<std::string> fator_do_aco(const Projeto& prj, int id);
