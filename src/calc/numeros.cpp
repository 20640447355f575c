#include "calc/numeros.h"

#include <cmath>

#include "platform/vbnum.h"

std::string apara(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  const auto fim = texto.find_last_not_of(' ');
  return texto.substr(inicio, fim - inicio + 1);
}

double numero_estrito(const std::string& texto) {
  const auto v = platform::parse_number_pt(texto);
  if (!v || !std::isfinite(*v)) throw ErroCalculo("valor não numérico: \"" + texto + "\"");
  return *v;
}

double numero_ou_zero(const std::string& texto) {
  if (apara(texto).empty()) return 0.0;
  return numero_estrito(texto);
}

double numero_inicial(const std::string& texto) {
  const double v = platform::leading_number(texto);
  return std::isfinite(v) ? v : 0.0;
}

bool e_numero(const std::string& texto) {
  const auto v = platform::parse_number_pt(texto);
  return v && std::isfinite(*v);
}

std::optional<double> numero_do_valor(const Valor& v) {
  if (v.is_integer() || v.is_real()) return v.to_double();
  if (v.is_text()) {
    const auto n = platform::parse_number_pt(v.to_text());
    if (n && std::isfinite(*n)) return n;
  }
  return std::nullopt;
}

double numero_estrito(const Valor& v) {
  const auto n = numero_do_valor(v);
  if (!n) throw ErroCalculo("valor não numérico: \"" + v.to_text() + "\"");
  return *n;
}

std::string texto_do_numero(double valor) { return platform::plain_number(valor, ','); }

double divide(double a, double b) {
  if (b == 0.0) throw ErroCalculo("divisão por zero");
  return finito(a / b);
}

double raiz(double x) {
  if (!(x >= 0.0)) throw ErroCalculo("raiz de número negativo");
  return std::sqrt(x);
}

double logaritmo(double x) {
  if (!(x > 0.0)) throw ErroCalculo("logaritmo de número não positivo");
  return finito(std::log(x));
}

double finito(double x) {
  if (!std::isfinite(x)) throw ErroCalculo("estouro numérico");
  return x;
}

double le_flecha(const std::string& texto) {
  if (apara(texto).empty()) return 0;
  const bool ponto = texto.find('.') != std::string::npos && texto.find(',') == std::string::npos;
  const auto v = ponto ? platform::parse_number_en(texto) : platform::parse_number_pt(texto);
  if (!v) throw ErroCalculo("medida auxiliar não numérica: \"" + texto + "\"");
  return finito(*v);
}
