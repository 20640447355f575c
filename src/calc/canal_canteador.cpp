// Groove filling: edging pass.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_canteador(Projeto&, int) {}
