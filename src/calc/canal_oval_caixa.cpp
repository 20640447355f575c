// Groove filling: box-oval groove and the double-radius oval.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_oval_caixa(Projeto&, int) {}
void verifica_fator_alargamento(Projeto&, int) {}
