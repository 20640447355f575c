// Groove filling: round grooves.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_redondo(Projeto&, int) {}
