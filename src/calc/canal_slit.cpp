// Groove filling: slitting groove.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_slit(Projeto&, int) {}
