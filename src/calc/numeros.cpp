#include "calc/numeros.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/edicao_dados.h"
#include "platform/vbnum.h"

namespace {

// Exact powers of ten (every one up to 10^22 is a double).
constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Reads the common plain decimal texts ("300", "-12,5", "0,25", blanks around allowed when
// `brancos`): an optional sign, digits, at most one decimal separator (the comma, or also the
// point when `ponto`), at most 15 digits in all, nothing else. The value is the digits as a whole
// number (exact, below 2^53) divided by an exact power of ten, which IEEE division rounds
// correctly: the same double as the full reading gives. False for any other text, which then takes
// the full reading.
bool decimal_simples(const std::string& t, bool brancos, bool ponto, double& valor) {
  const char* c = t.data();
  const char* fim = c + t.size();
  if (brancos) {
    while (c < fim && (*c == ' ' || *c == '\t')) ++c;
    while (fim > c && (fim[-1] == ' ' || fim[-1] == '\t')) --fim;
  }
  bool negativo = false;
  if (c < fim && (*c == '+' || *c == '-')) negativo = *c++ == '-';
  auto digito = [](char d) { return static_cast<unsigned>(d - '0') < 10; };
  // More than 19 digits wrap around m, but such a text is refused below.
  std::uint64_t m = 0;
  const char* inicio = c;
  while (c < fim && digito(*c)) m = m * 10 + static_cast<unsigned>(*c++ - '0');
  long digitos = c - inicio;
  long decimais = 0;
  if (c < fim && (*c == ',' || (ponto && *c == '.'))) {
    const char* fracao = ++c;
    while (c < fim && digito(*c)) m = m * 10 + static_cast<unsigned>(*c++ - '0');
    decimais = c - fracao;
    digitos += decimais;
  }
  if (c != fim || digitos == 0 || digitos > 15) return false;
  const double v = decimais == 0 ? static_cast<double>(m) : static_cast<double>(m) / kPotencias10[decimais];
  valor = negativo ? -v : v;
  return true;
}

// True when the text is empty or blanks only.
bool em_branco(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::string apara(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  const auto fim = texto.find_last_not_of(' ');
  return texto.substr(inicio, fim - inicio + 1);
}

double numero_estrito(const std::string& texto) {
  double simples;
  if (decimal_simples(texto, true, false, simples)) return simples;
  const auto v = platform::parse_number_pt(texto);
  if (!v || !std::isfinite(*v)) throw ErroCalculo("valor não numérico: \"" + texto + "\"");
  return *v;
}

double numero_ou_zero(const std::string& texto) {
  if (em_branco(texto)) return 0.0;
  return numero_estrito(texto);
}

double numero_inicial(const std::string& texto) {
  if (texto.empty()) return 0.0;  // as the full reading gives, without its work
  double simples;
  if (decimal_simples(texto, false, true, simples)) return simples;
  return numero_lido(texto);
}

bool e_numero(const std::string& texto) {
  double simples;
  if (decimal_simples(texto, true, false, simples)) return true;
  const auto v = platform::parse_number_pt(texto);
  return v && std::isfinite(*v);
}

namespace leitura_numeros {

bool decimal_simples(const std::string& t, bool brancos, bool ponto, double& valor) {
  return ::decimal_simples(t, brancos, ponto, valor);
}

std::optional<double> numero_completo(const std::string& texto) {
  const auto v = platform::parse_number_pt(texto);
  if (v && std::isfinite(*v)) return v;
  return std::nullopt;
}

}  // namespace leitura_numeros

double numero_estrito(const Valor& v) {
  const auto n = numero_do_valor(v);
  if (!n) throw ErroCalculo("valor não numérico: \"" + v.to_text() + "\"");
  return *n;
}

std::string texto_do_numero(double valor) { return platform::plain_number(valor, ','); }

namespace {

// True when `t` is the text texto_do_numero gives for `valor`. The plain text of a number is its
// 15 significant digits without trailing zeros, in fixed notation for magnitudes from 10^-4 to
// below 10^15, "0" for zero. A text in that form with at most 15 digits that reads as `valor`
// (bit for bit) is therefore that text: those digits give back the same double, and the double
// gives back the same digits.
bool e_texto_do_numero(const std::string& t, double valor) {
  double lido;
  if (!decimal_simples(t, false, false, lido)) return false;
  if (std::memcmp(&lido, &valor, sizeof lido) != 0) return false;
  if (lido == 0) return t == "0";
  const std::size_t i = t[0] == '-' ? 1 : 0;
  if (t[i] < '0' || t[i] > '9') return false;  // a sign "+" or a leading comma
  const std::size_t virgula = t.find(',');
  if (t[i] == '0') {
    // "0,000ddd": at most three zeros before the first significant digit.
    if (virgula != i + 1) return false;
    const std::size_t primeiro = t.find_first_not_of('0', virgula + 1);
    if (primeiro == std::string::npos || primeiro - (virgula + 1) > 3) return false;
  }
  if (virgula != std::string::npos && (virgula + 1 == t.size() || t.back() == '0')) return false;
  return true;
}

// The texts of the numbers written lately, kept per thread in the slot the value's bits choose:
// a recalculation writes mostly the values it wrote before, and a value with all 15 digits cannot
// be recognised in its text without building the text again.
struct TextoGuardado {
  bool ocupado = false;
  std::uint64_t bits = 0;
  std::string texto;
};

}  // namespace

void escreve_numero(std::string& destino, double valor) {
  static thread_local std::array<TextoGuardado, 512> guardados;
  std::uint64_t bits;
  std::memcpy(&bits, &valor, sizeof bits);
  TextoGuardado& g = guardados[(bits * 0x9E3779B97F4A7C15ull) >> 55];
  if (g.ocupado && g.bits == bits) {
    if (destino != g.texto) destino = g.texto;
    return;
  }
  if (!e_texto_do_numero(destino, valor)) destino = texto_do_numero(valor);
  g.ocupado = true;
  g.bits = bits;
  g.texto = destino;
}

void escreve_numero(Celula& destino, double valor) {
  // The cell keeps the value it was last written with: writing it again changes nothing.
  std::uint64_t bits;
  std::memcpy(&bits, &valor, sizeof bits);
  const Celula::Leituras& antes = destino.leituras();
  if ((antes.bits & Celula::kEscrito) && antes.escrito == bits) return;
  if (!e_texto_do_numero(destino.texto(), valor)) destino = texto_do_numero(valor);
  Celula::Leituras& l = destino.leituras();
  l.escrito = bits;
  l.bits |= Celula::kEscrito;
}

namespace {

// The strict reading of the cell, made once for its text.
const Celula::Leituras& leitura_estrita(const Celula& celula) {
  Celula::Leituras& l = celula.leituras();
  if (!(l.bits & Celula::kEstritaLida)) {
    const std::string& texto = celula.texto();
    std::uint8_t bits = Celula::kEstritaLida;
    if (em_branco(texto)) bits |= Celula::kEmBranco;
    if (const auto v = numero_opcional(texto)) {
      l.estrita = *v;
      bits |= Celula::kNumero;
    }
    l.bits |= bits;
  }
  return l;
}

}  // namespace

double numero_estrito(const Celula& celula) {
  const Celula::Leituras& l = leitura_estrita(celula);
  if (!(l.bits & Celula::kNumero)) throw ErroCalculo("valor não numérico: \"" + celula.texto() + "\"");
  return l.estrita;
}

double numero_ou_zero(const Celula& celula) {
  if (leitura_estrita(celula).bits & Celula::kEmBranco) return 0.0;
  return numero_estrito(celula);
}

bool e_numero(const Celula& celula) { return (leitura_estrita(celula).bits & Celula::kNumero) != 0; }

std::optional<double> numero_opcional(const Celula& celula) {
  const Celula::Leituras& l = leitura_estrita(celula);
  if (l.bits & Celula::kNumero) return l.estrita;
  return std::nullopt;
}

double numero_inicial(const Celula& celula) {
  Celula::Leituras& l = celula.leituras();
  if (!(l.bits & Celula::kInicialLida)) {
    l.inicial = numero_inicial(celula.texto());
    l.bits |= Celula::kInicialLida;
  }
  return l.inicial;
}

// A row value is finite when not all its exponent bits are set. Read as whole numbers and tested
// without a comparison, the compiler tests several values at once.
bool todos_finitos(const ResultadoPasse& linha) {
  constexpr std::uint64_t kExpoente = 0x7FF0000000000000ull;
  std::uint64_t algum = 0;
  for (double v : linha) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    // x is 0 exactly for a value that is not finite; x - 1 then has its top bit set.
    const std::uint64_t x = (b & kExpoente) ^ kExpoente;
    algum |= (x - 1) & ~x;
  }
  return (algum >> 63) == 0;
}

void falha_calculo(const char* motivo) { throw ErroCalculo(motivo); }

double le_flecha(const std::string& texto) {
  if (apara(texto).empty()) return 0;
  const bool ponto = texto.find('.') != std::string::npos && texto.find(',') == std::string::npos;
  const auto v = ponto ? platform::parse_number_en(texto) : platform::parse_number_pt(texto);
  if (!v) throw ErroCalculo("medida auxiliar não numérica: \"" + texto + "\"");
  return finito(*v);
}
