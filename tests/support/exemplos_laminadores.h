// The mills the program ships as examples. Each is a sound mill a designer can open and study:
// every pass calculates and draws, no bar overfills its groove, every stand has its own motor
// (at most three ratings in a train) and the continuous production is given, so that every stand
// of a continuous train carries the same mass flow. The roll diameters lie between each stand's
// smallest and largest diameter; housing stands have cast steel rolls, cantilever stands carbide
// rings.
//
//   "Laminador de barras": a 150 mm square billet through a three-high roughing stand, a two-high
//     stand and a continuous train to a 33 mm round bar. The open stands are not in mass flow: the
//     three-high stand rolls three box passes at a fixed speed from an AC motor, and its bar is
//     carried across (the transfer time typed) to the line of the two-high stand, which on a DC
//     drive rolls one box pass and hands the square on at the continuous train's speed. The
//     continuous train rolls ovals and rounds;
//   "Vergalhão com corte": 16 mm rebar in two strands from a 110 mm billet through three continuous
//     trains: boxes, a flat pass, an edger and a dog-bone whose groove holds the bar at its flanks,
//     a slitting pass whose lobes the dog-bone's bulbs fill from above, with a web 1,5 mm thick,
//     then an oval and a round pass, every stand horizontal from the dog-bone on;
//   "Redondos": a 160 mm round billet to a 40 mm round bar through ovals and rounds in two
//     continuous trains of six stands;
//   "Chatos": a 150 mm square billet down flat rolls in two continuous trains, with four edging
//     passes that each take at most 12,5 % of the width, to a 120 by 45 mm flat whose width the
//     last edger sets;
//   "Laminador contínuo de 49 passes": the largest mill a project holds, a 160 mm square billet
//     through four continuous trains, five box passes and oval and round passes in turn, to a 10 mm
//     round bar.
//
// The finishing grooves are sized hot: the cold product, the hot bar less the example's
// contraction, is its name's size within half its standard's tolerance on new and on the
// smallest rolls, with the gap changes luzes_cilindros_minimos works out (the last two ovals
// opened together, which still fill 85 % of their grooves). Every pass elongates the
// bar by 1,08 to 1,55 (an edging or the finishing pass may take less) and fills its groove to
// 80..100 % of its width, every bite takes at most 85 % of the grip angle also on the smallest
// rolls, every motor (a standard rating and base speed, its gear from the R20 series, a step-up
// gear for the fastest stands and a three-stage reducer for the slowest) runs at 1,1..1,3 of its
// base speed on new rolls and within 95 % of its top speed on the smallest, at 50..85 % of its
// rating, and a rating drives two stands or more wherever the loads allow; the bar stays above
// 850 °C. A crop shear crops the bar after the roughing train (and a slit mill's before its
// slitting guides), none before the first pass. The data are what a designer types: in continuous trains the distance to the next
// stand (the calculation works out the time), no-load torque and mill spring from each stand's
// motor and size, and roll positions that give each pass the bar it takes. The grooves are worked
// out by calculating the mill (ajusta and the helpers beside it in the .cpp).
#pragma once

#include <utility>
#include <vector>

struct Projeto;

// The linear contraction of each example's bar from its finishing temperature to cold, %, by which
// its finishing grooves are larger than the cold product: 1,2 % at 900 °C up to 1,35 % at 1 050 °C.
inline constexpr double kContracaoLaminadorBarras = 1.35;
inline constexpr double kContracaoVergalhaoComCorte = 1.3;
inline constexpr double kContracaoRedondos = 1.2;
inline constexpr double kContracaoChatos = 1.25;
inline constexpr double kContracao49Passes = 1.25;

// Each fills a fresh project (cleared first) with its mill, its constant tables and its
// calculated drive (gear ratios and motor ratings). Leaves the path and the connection alone.
void monta_exemplo_laminador_barras(Projeto& prj);
void monta_exemplo_vergalhao_com_corte(Projeto& prj);
void monta_exemplo_redondos(Projeto& prj);
void monta_exemplo_chatos(Projeto& prj);
void monta_exemplo_49_passes(Projeto& prj);

// The gap changes that keep a built example's product to size on its stands' smallest rolls, each
// (pass as the grid numbers it, gap in mm); leaves the project on those rolls with the gaps set.
std::vector<std::pair<int, double>> luzes_cilindros_minimos(Projeto& prj);
