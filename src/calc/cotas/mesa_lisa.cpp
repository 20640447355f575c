/*
 * Takes contour point 22 from the table and doubles its height to get the gap.
 */
#include "calc/cotas/mesa_lisa.h"

#include "calc/contorno/contorno_tabela.h"

namespace cotas {

GeometriaMesaLisa geometria_mesa_lisa(const TabelaContorno& tabela) {
  GeometriaMesaLisa o;
  o.x22 = contorno_x(tabela, 22);
  o.y22 = contorno_y(tabela, 22);
  o.luz = calcula([&] { return 2 * v(o.y22); });
  return o;
}

}  // namespace cotas
