// Example bar mills that together roll every groove type of the system, for drawings of one pass
// of each type. Each mill is one continuous train with one pass per stand, on the maximum
// roll-diameter basis, and every pass carries the columns its groove type needs with dimensions
// chosen so that the pass calculates and reduces the bar.
//
//   "Vergalhão com corte" (square billet 150): Caixa HV, Caixa H, Retângulo, Passe Canteador,
//     Dogbone, Slit, Oval, Redondo, and a closing "Oval de Raio Duplo", which the calculation passes
//     over (it has no groove of its own to fill) and which is therefore never drawn;
//   "Redondos" (round billet 160): Oval Horizontal, Redondo, Oval, Redondo Torce na Saída,
//     Oval Caixa HV, Redondo, Diamante Horizontal, Diamante Torce na Saída, Quadrado, Oval,
//     Redondo;
//   "Chatos e quadrados" (rectangular bloom 220 by 130): Mesa Lisa HV, Mesa Lisa H,
//     Retângulo Horizontal, Oval Sueco, Quadrado Auto-Centrante, Oval, Quadrado.
#pragma once

#include <string>
#include <vector>

struct Projeto;

// One of the mills above; the project is cleared first. Leaves the path and the connection alone.
void monta_vergalhao_com_corte(Projeto& prj);
void monta_redondos(Projeto& prj);
void monta_chatos_e_quadrados(Projeto& prj);

struct ProjetoTodosCanais {
  const char* nome;  // short name, for file names and messages
  void (*monta)(Projeto&);
};

// The three mills, in the order above.
const std::vector<ProjetoTodosCanais>& projetos_todos_canais();
