// Number reading and checked arithmetic for the calculation. A failure (a text that must be a
// number and is not, a division by zero, the square root or logarithm of a value out of range, a
// result that is not a finite number) raises ErroCalculo; the caller's failure rule applies.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "calc/erro_calculo.h"
#include "model/projeto.h"

// The text without leading and trailing blanks.
std::string apara(const std::string& texto);

// Strict conversion in the user's regional format (comma decimal); not a number raises.
double numero_estrito(const std::string& texto);
// The same, with an empty (or blank) text reading as 0.
double numero_ou_zero(const std::string& texto);
// The leading number of the text ("650,5" and "650.5" read 650.5; "abc" reads 0). Never fails.
double numero_inicial(const std::string& texto);
// True when the whole text reads as a number (the empty text does not).
bool e_numero(const std::string& texto);
namespace leitura_numeros {
// The plain decimal texts read on their own; false for any other text (see numeros.cpp).
bool decimal_simples(const std::string& t, bool brancos, bool ponto, double& valor);
// The full reading of a text as a whole number, nothing when it is none or not finite.
std::optional<double> numero_completo(const std::string& texto);
}  // namespace leitura_numeros

// The readings that give an optional number are inline: built by a called function and handed
// back, the optional cost more than the reading itself.

// The number when the whole text reads as one (as e_numero and numero_estrito), else nothing.
inline std::optional<double> numero_opcional(const std::string& texto) {
  double v;
  if (leitura_numeros::decimal_simples(texto, true, false, v)) return v;
  return leitura_numeros::numero_completo(texto);
}

// The same readings of a table cell, kept in the cell until its text changes.
double numero_estrito(const Celula& celula);
double numero_ou_zero(const Celula& celula);
double numero_inicial(const Celula& celula);
bool e_numero(const Celula& celula);
std::optional<double> numero_opcional(const Celula& celula);

// A stand or motor value: its number when it is one (a numeric text included), else nothing.
inline std::optional<double> numero_do_valor(const Valor& v) {
  if (v.is_integer() || v.is_real()) return v.to_double();
  if (const std::string* t = v.text_if()) return numero_opcional(*t);
  return std::nullopt;
}
// A stand value that must be a number; raises when it is not.
double numero_estrito(const Valor& v);

// The sagitta that a filling routine left in p20 for the next pass: a plain number with the comma
// or the point as decimal separator; blank reads as 0, anything else raises.
double le_flecha(const std::string& texto);

// The plain text of a number in the user's regional format, as the project stores it.
std::string texto_do_numero(double valor);
// Writes texto_do_numero(valor) into `destino`. A text that already is exactly that is left as it
// is, without building it again: a recalculation of unchanged data writes back what is there.
void escreve_numero(std::string& destino, double valor);
void escreve_numero(Celula& destino, double valor);

// True when no value of the result row is infinite or NaN.
bool todos_finitos(const ResultadoPasse& linha);

// Raises ErroCalculo with the reason.
[[noreturn]] void falha_calculo(const char* motivo);

// Checked arithmetic (inline: the groove fillings use it at every step).
inline double finito(double x) {
  if (!std::isfinite(x)) falha_calculo("estouro numérico");
  return x;
}
inline double divide(double a, double b) {
  if (b == 0.0) falha_calculo("divisão por zero");
  return finito(a / b);
}
inline double raiz(double x) {
  if (!(x >= 0.0)) falha_calculo("raiz de número negativo");
  return std::sqrt(x);
}
inline double logaritmo(double x) {
  if (!(x > 0.0)) falha_calculo("logaritmo de número não positivo");
  return finito(std::log(x));
}
