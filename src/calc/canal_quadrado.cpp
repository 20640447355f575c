// Groove filling: square and self-centring square grooves.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_quadrado(Projeto&, int) {}
void calcula_canal_quadrado_autocentrante(Projeto&, int) {}
