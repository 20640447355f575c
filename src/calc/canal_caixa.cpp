// Groove filling: box grooves.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_caixa(Projeto&, int) {}
