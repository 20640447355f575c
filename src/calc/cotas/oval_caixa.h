// Dimension geometry of the oval-box groove ("Oval Caixa HV"): the points and lengths that the six
// dimension routines of the groove drawing (groove, profile and template view, screen and paper)
// place their lines on. Plain C++ without Qt.
//
// Drawing millimetres: origin at the pass centre, x to the right, y up towards the bottom of the
// upper roll's groove; the values describe the right half of the upper groove. A value that cannot
// be worked out (a column that is no number, a division by zero, an arcsine of ±1, a result that
// is not finite) is left empty, and so is every value computed from it: the items placed on it
// are skipped, the others drawn.
#pragma once

#include <optional>
#include <string>

struct Projeto;

struct GeometriaOvalCaixa {
  // The columns as numbers (p1 gap, p2 design gap, p3 groove width, p4 bottom width, p5 distance
  // between the lateral-radius centres, p7 groove depth, p8 wall depth, p9 bottom radius, p10
  // lateral radius, p11 fillet radius). A blank column reads 0.
  std::optional<double> p1, p2, p3, p4, p5, p7, p8, p9, p10, p11;
  // The texts of the columns some items print as stored.
  std::string texto_p1, texto_p7, texto_p8, texto_p11;

  // Outline point 29, the outer end of the roll-face line (y = p1/2).
  double x_ponto_luz = 0, y_ponto_luz = 0;

  std::optional<double> altura_total;          // H = p1 + 2·p7, pass height
  std::optional<double> meia_altura;           // H/2, y of the groove bottom
  std::optional<double> angulo_raio_lateral;   // α = arco_seno((p5/2)/(p9 − p10))
  std::optional<double> x_tangencia_fundo;     // p9·sin α
  std::optional<double> y_tangencia_fundo;     // H/2 − p9·(1 − cos α)
  std::optional<double> x_centro_raio_lateral; // p5/2
  std::optional<double> y_centro_raio_lateral; // y_tangencia_fundo − p10·cos α
  std::optional<double> angulo_parede;         // β = atan((p3/2 − p4/2)/p8), wall from the vertical
  std::optional<double> meia_largura_fundo;    // (p3 − 2·p8·tan β)/2
  std::optional<double> altura_parede;         // p1/2 + p8
  std::optional<double> meia_largura_canal;    // p3/2
  std::optional<double> x_referencia_topo;     // H/2 − p3/2, where the bottom-level lines start
  std::optional<double> recuo_concordancia;    // p11·tan β·(1 − sin β)
  std::optional<double> x_centro_concordancia; // p3/2 + p11·cos β − recuo
  std::optional<double> x_tangencia_parede;    // p3/2 − recuo
  std::optional<double> y_tangencia_parede;    // p1/2 + p11·(1 − sin β)

  // Radius call-out points. The fillet one lies on the circle of radius p11 about
  // (p3/2 − p2/2 + p11, p1/2 + p11), 20° from its lowest point towards the axis; the lateral one on
  // the lateral arc, seen from its centre at β above the horizontal. The bottom one is the tangent
  // point of the two arcs.
  std::optional<double> x_chamada_concordancia, y_chamada_concordancia;
  std::optional<double> x_chamada_lateral, y_chamada_lateral;

  // Margin of the template plate: 40 when p3/2 is 100 or more, else 20.
  std::optional<double> margem_chapelona;
};

// The geometry of pass `passe` from its columns, with outline point 29 as laid out for the view.
GeometriaOvalCaixa geometria_oval_caixa(const Projeto& prj, int passe, double x_ponto_luz, double y_ponto_luz);
