// Groove filling: flat rolls and rectangles.
#include "calc/canal.h"
#include "model/projeto.h"

void calcula_canal_mesa_lisa(Projeto&, int) {}
