/*
 * Builds the table of dimension routines by calling one registration function per family, and runs
 * the routine that matches a groove type, view and output.
 */
#include "drawing/dimensions/registro_cotas.h"

#include "calc/desenho/guarda_cotas.h"
#include "model/projeto.h"

void registra_cotas(TabelaCotas& t) {
  // Clearing comes first: a slot that no family fills stays null, which the dispatch reads as
  // nothing to draw.
  t.fill(nullptr);
  // One call per family, each on its own line between blank lines: a family with routines has its
  // line uncommented.
  registra_cotas_diamante(t);

  registra_cotas_redondo(t);

  registra_cotas_redondo_angulo(t);

  registra_cotas_quadrado_auto_centrante(t);

  registra_cotas_quadrado(t);

  registra_cotas_mesa_lisa(t);

  registra_cotas_caixa(t);

  registra_cotas_caixa_abaulado(t);

  registra_cotas_canteador(t);

  registra_cotas_canteador_concavo(t);

  registra_cotas_canteador_convexo(t);

  registra_cotas_oval(t);

  registra_cotas_slit(t);

  registra_cotas_dogbone(t);

  registra_cotas_oval_caixa(t);
}

const TabelaCotas& tabela_cotas() {
  static const TabelaCotas t = [] {
    TabelaCotas x{};
    registra_cotas(x);
    return x;
  }();
  return t;
}

bool despacha_cotas(const TabelaCotas& t, ContextoCotas& c, const std::string& tipo_canal, const CondicaoCotas& cond,
                    bool contorno_tracado) {
  if (!contorno_tracado) return false;
  const auto f = familia_cotas(tipo_canal, c.idioma(), cond);
  if (!f) return false;
  const RotinaCotas r = t[slot_cotas(*f, c.vista, c.saida)];
  if (!r) return false;
  // The guard's result is dropped, so true means that a routine was started, even if it stopped
  // part-way.
  protege_item([&] { r(c); });
  return true;
}
