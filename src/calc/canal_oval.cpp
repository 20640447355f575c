// Groove filling: oval grooves.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_oval(Projeto&, int) {}
