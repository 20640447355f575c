// Groove filling: dog-bone groove.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_dogbone(Projeto&, int) {}
