// Groove filling: diamond grooves.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_diamante(Projeto&, int) {}
