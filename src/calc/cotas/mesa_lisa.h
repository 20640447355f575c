// Geometry of the dimension lines of flat rolls ("Mesa Lisa HV", "Mesa Lisa H").
#pragma once

#include "calc/cotas/valor_cota.h"

struct TabelaContorno;

namespace cotas {

// The one point the dimensions read: the end of the upper roll surface (contour point 22, its y
// half the gap), and the gap it gives.
struct GeometriaMesaLisa {
  Valor x22, y22;
  Valor luz;  // 2·y22
};
GeometriaMesaLisa geometria_mesa_lisa(const TabelaContorno& tabela);

}  // namespace cotas
