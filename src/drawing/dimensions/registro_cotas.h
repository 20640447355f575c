// The table of dimension-line routines and the dispatch that picks one for a pass.
#pragma once

#include <array>
#include <string>

#include "calc/desenho/despacho_cotas.h"
#include "drawing/dimensions/cotas_api.h"

using TabelaCotas = std::array<RotinaCotas, kSlotsCotas>;

// Puts a routine into its slot.
inline void registra(TabelaCotas& t, FamiliaCotas f, VistaCotas v, SaidaCotas s, RotinaCotas r) {
  t[slot_cotas(f, v, s)] = r;
}

// Fills the table: each family's registration function below puts in its routines.
void registra_cotas(TabelaCotas& t);
// The program's table, filled on first use.
const TabelaCotas& tabela_cotas();

// One registration function per family, defined with that family's routines, e.g.
//   void registra_cotas_oval(TabelaCotas& t) {
//     registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_oval);
//     registra(t, FamiliaCotas::Oval, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_oval);
//     ...
//   }
// and called from registra_cotas (its line there uncommented).
void registra_cotas_diamante(TabelaCotas& t);
void registra_cotas_redondo(TabelaCotas& t);
void registra_cotas_redondo_angulo(TabelaCotas& t);
void registra_cotas_quadrado_auto_centrante(TabelaCotas& t);
void registra_cotas_quadrado(TabelaCotas& t);
void registra_cotas_mesa_lisa(TabelaCotas& t);
void registra_cotas_caixa(TabelaCotas& t);
void registra_cotas_caixa_abaulado(TabelaCotas& t);
void registra_cotas_canteador(TabelaCotas& t);
void registra_cotas_canteador_concavo(TabelaCotas& t);
void registra_cotas_canteador_convexo(TabelaCotas& t);
void registra_cotas_oval(TabelaCotas& t);
void registra_cotas_slit(TabelaCotas& t);
void registra_cotas_dogbone(TabelaCotas& t);
void registra_cotas_oval_caixa(TabelaCotas& t);

// The dispatch: picks the routine of the groove type `tipo_canal` (display name) for the view and
// output of `c` and runs it, guarded (nothing escapes). Nothing runs when the pass's outline was
// not laid out in this redraw (`contorno_tracado` false), for a type without routines or an empty
// slot. True when a routine ran.
bool despacha_cotas(const TabelaCotas& t, ContextoCotas& c, const std::string& tipo_canal, const CondicaoCotas& cond,
                    bool contorno_tracado);
