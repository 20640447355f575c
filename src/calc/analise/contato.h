// The contact-analysis view's arithmetic: the zoom steps, the pan of a drag, and the roll angle
// set with the arrows or typed.
#pragma once

#include <optional>
#include <string>

// Zoom + and Zoom -: steps of 0.5 from 1 up and of 0.1 below 1 (so that the sequence goes back the
// way it came), kept between 0.3 and 34. A result within rounding noise of a tenth is put on it,
// so that a run of 0.1 steps lands on the tenths exactly.
double zoom_mais(double zoom);
double zoom_menos(double zoom);
// The zoom on entering the view: rounded down to a whole number, at least 1.
double zoom_de_entrada(double zoom);

struct DeslocamentoVista {
  double x = 0, y = 0;  // mm; the picture's centre shows (-x, -y)
  bool operator==(const DeslocamentoVista&) const = default;
};
// A drag from (x0, y0) to (x, y), in the drawing's millimetres: the horizontal distance is added
// as it is, the vertical one rounded to whole millimetres (halves to even); an offset beyond 200 mm
// either way goes back to 0 (the vertical one first).
DeslocamentoVista arrasta_vista(DeslocamentoVista d, double x0, double y0, double x, double y);

// The angle controls: the slider (tenths of a degree, from 0 to `maximo`), the angle text box and
// the angle the groove is drawn at.
struct ControleAngulo {
  int maximo = 350;
  int posicao = 0;
  double texto = 0;   // the number the text box shows
  double angulo = 0;  // angulo_rotacao_desenho, degrees
  bool operator==(const ControleAngulo&) const = default;
};
// The step of the arrows: the number in the step box, 0.1 when it does not read as one.
double passo_angulo(const std::string& texto_passo);
// The right (`direita`) or left arrow. The right arrow widens the slider to show a larger angle
// (or puts it back at 350); the left one has no lower bound: the slider stays at 0 and the text
// and the drawing take the negative angle.
ControleAngulo seta_angulo(ControleAngulo c, double passo, bool direita);
// Enter in the angle box with this text: nullopt (nothing happens) for an empty text or one that
// does not read as a number. The drawing takes the slider's angle, in tenths of a degree.
std::optional<ControleAngulo> angulo_digitado(ControleAngulo c, const std::string& texto);
