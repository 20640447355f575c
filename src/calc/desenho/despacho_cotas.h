// Which dimension-line routine draws a pass: by the display name of its groove type, its side
// angle (round grooves), the crowned-bottom switch and the concave / convex choice (edging pass),
// for one view and one output. The routines sit in a table of 90 slots: 15 families × 3 views ×
// 2 outputs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The routine families, each with its six routines (three views, screen and paper).
enum class FamiliaCotas {
  Diamante,          // "Diamante Torce na Saída", "Diamante Horizontal"
  Redondo,           // "Redondo", "Redondo Torce na Saída", side angle exactly 0
  RedondoAngulo,     // the same with a side angle
  QuadradoAutoCentrante,
  Quadrado,
  MesaLisa,          // "Mesa Lisa HV", "Mesa Lisa H"
  Caixa,             // "Caixa HV", "Caixa H", "Oval Sueco", flat bottom
  CaixaAbaulado,     // the same, crowned bottom
  Canteador,         // "Passe Canteador", flat bottom
  CanteadorConcavo,
  CanteadorConvexo,
  Oval,              // "Oval", "Oval Horizontal"
  Slit,
  Dogbone,
  OvalCaixa,         // "Oval Caixa HV"
};
inline constexpr int kFamiliasCotas = 15;

enum class VistaCotas { Canal = 0, Perfil = 1, Chapelona = 2 };
enum class SaidaCotas { Tela = 0, Papel = 1 };

inline constexpr int kSlotsCotas = kFamiliasCotas * 3 * 2;

// Slot of a routine in the table.
constexpr std::size_t slot_cotas(FamiliaCotas f, VistaCotas v, SaidaCotas s) {
  return (static_cast<std::size_t>(f) * 3 + static_cast<std::size_t>(v)) * 2 + static_cast<std::size_t>(s);
}

// What decides besides the groove type.
struct CondicaoCotas {
  std::string angulo_lateral;  // the round groove's side angle as stored (column 5 of dados_passe)
  bool fundo_abaulado = false; // "Fundo Abaulado" ticked
  bool opt_concavo = true;     // "Fundo côncavo" chosen
  bool opt_convexo = false;    // "Fundo convexo" chosen
  std::string diametro;        // the round groove's diameter and height as stored (columns 3 and 4):
  std::string altura;          // a height of its own with no side angle means 30 degree flanks
};

// The family for a groove type's display name in the language `deslocamento_idioma`; nullopt for
// "Oval de Raio Duplo", the rectangles, an edging pass crowned with neither option chosen and any
// text that names no groove type. A side angle that does not read as a number counts as 0.
std::optional<FamiliaCotas> familia_cotas(const std::string& tipo_canal, int deslocamento_idioma,
                                          const CondicaoCotas& c);
