// A groove judged as a groove, from its typed values alone, before any bar meets it: the outline
// its values lay out at the design gap must be one a pair of rolls can hold. A positive depth in
// each roll, flanks that meet the bottom below the collar and do not cross, a bottom radius within
// the flank and the bottom it joins, a round that closes in its height, a diamond or oval whose
// major measure is the larger, the width within the stand's barrel. One judge per groove type
// behind one dispatcher, as the fillings are; the pass calculation asks it before the filling, and
// the technical grid asks it of a value typed, to refuse it at its cell with the range the other
// values leave.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Projeto;
class IndicePasses;
class TiposDoTexto;

// A groove column that the other typed values bound: the open range they leave it (either bound
// may be missing).
struct FaixaDoCanal {
  int coluna = 0;
  std::optional<double> acima_de;
  std::optional<double> abaixo_de;
};

struct CanalImpossivel {
  std::string motivo;                // names the typed values in conflict
  std::vector<FaixaDoCanal> faixas;  // where a single value can mend it: each, and its range
};

// The typed groove of pass p (2..50) judged from its own columns and type (and the type of the
// pass before, where that sets a default of the filling): nothing when such a groove can exist.
// Values that are missing or no number are left to the count of calculable passes and the
// reasons that name them. (Takes the project to read the grid's labels of the values a reason
// names; a groove that can exist builds none.)
std::optional<CanalImpossivel> canal_impossivel(Projeto& prj, int p);
// The same for the calculation, which holds the index of the mill (its stand and that stand's
// barrel are taken from it, not looked up) and has read the pass's groove type.
std::optional<CanalImpossivel> canal_impossivel(Projeto& prj, int p, const IndicePasses& indice,
                                                const TiposDoTexto& tipo);

// Both ask first a quick test per groove type, which reads each value the type uses once and
// compares it, with no trigonometry where a bound or a constant does, and answers only "can
// exist"; where it cannot say so, every rule is worked out whole, with its reason and ranges. This
// is that whole working alone, for every groove: the verdict the quick test must never change.
std::optional<CanalImpossivel> canal_impossivel_por_extenso(Projeto& prj, int p);
