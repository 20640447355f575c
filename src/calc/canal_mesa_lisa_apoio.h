// Small helpers shared by the flat-roll, edging, dog-bone and slitting groove routines: the groove
// type tests, the readings of the pass columns and the checked arithmetic that raises a run-time
// failure where the arithmetic has no result (division by zero, square root of a negative).
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/erro_calculo.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

// Internal linkage: each routine's unit keeps its own copy.
namespace {

inline const double kPi = 4.0 * std::atan(1.0);
inline const double kRadianosPorGrau = kPi / 180.0;

// Whether a stored groove type is one of these codes or display texts (whole text, exact case).
inline bool tipo_em(const Projeto& prj, const std::string& tipo, std::initializer_list<std::string_view> codigos,
                    std::initializer_list<int> textos) {
  for (std::string_view c : codigos)
    if (tipo == c) return true;
  for (int n : textos) {
    const std::string& t = texto(n, prj.deslocamento_idioma);
    if (!t.empty() && tipo == t) return true;
  }
  return false;
}

// A column that must read as a number in the interface locale; anything else is a run-time failure.
inline double numero(const std::string& s) {
  try {
    return platform::to_number_pt(s);
  } catch (const platform::NumberError&) {
    throw ErroCalculo("valor não numérico: \"" + s + "\"");
  }
}

// The spread factor column: its number when it reads as one, else 0.
inline double fator(const std::string& s) { return platform::parse_number_pt(s).value_or(0.0); }

// An optional dimension: a blank column reads 0, any other text must read as a number.
inline double opcional(const std::string& s) {
  if (s.find_first_not_of(" \t") == std::string::npos) return 0.0;
  return numero(s);
}

inline double divide(double a, double b) {
  if (b == 0.0) throw ErroCalculo("divisão por zero");
  return a / b;
}

inline double raiz(double x) {
  if (x < 0.0) throw ErroCalculo("raiz quadrada de número negativo");
  return std::sqrt(x);
}

// The text of a sagitta as it is kept in the pass column.
inline std::string texto_numero(double v) { return platform::plain_number(v, ','); }

}  // namespace
