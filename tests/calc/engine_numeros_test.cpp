// The calculation's number readings give exactly what the program's number readings give, for
// every text: the plain decimals they read on their own and everything else they hand on.
#include "calc/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/vbnum.h"

namespace {

std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::optional<double> estrito(const std::string& t) {
  try {
    return numero_estrito(t);
  } catch (const ErroCalculo&) {
    return std::nullopt;
  }
}

// Compares every reading of the calculation on `t` with the program's own.
void confere(const std::string& t) {
  SCOPED_TRACE('"' + t + '"');
  auto esperado = platform::parse_number_pt(t);
  if (esperado && !std::isfinite(*esperado)) esperado.reset();
  const auto lido = estrito(t);
  ASSERT_EQ(lido.has_value(), esperado.has_value());
  if (lido) EXPECT_EQ(bits(*lido), bits(*esperado));
  EXPECT_EQ(e_numero(t), esperado.has_value());

  const auto valor = numero_do_valor(Valor(t));
  ASSERT_EQ(valor.has_value(), esperado.has_value());
  if (valor) EXPECT_EQ(bits(*valor), bits(*esperado));

  const double inicial = platform::leading_number(t);
  EXPECT_EQ(bits(numero_inicial(t)), bits(std::isfinite(inicial) ? inicial : 0.0));
}

TEST(EngineNumeros, LeiturasIguaisAsDoPrograma) {
  const std::vector<std::string> casos = {
      "", " ", "0", "-0", "+0", "00", "300", "1100", "0,1", "0,3", "12,5", "-12,5", "+12,5", "1,2", "3,14159",
      "5,", ",5", "-,5", ",", "-", "+", "5.", ".5", "1.5", "1.000", "1.000,5", "1,000", "1,2,3", " 650 ", "\t7\t",
      " 6 5", "650abc", "1e3", "1E-3", "2d2", "123456789012345", "1234567890123456", "0,000000000000001",
      "0,0000000000000001", "99999999999999,9", "9007199254740993", "0,1234567890123456789", "--5", "5-",
      "1 000", "x", "0,30000000000000004", "4503599627370497,5",
  };
  for (const std::string& t : casos) confere(t);

  // Texts made of the characters that matter to the readings, in every mix.
  std::mt19937 gerador(20240611);
  const std::string alfabeto = "0123456789012345678901234567890123456789,,..-+ \te";
  std::uniform_int_distribution<int> tamanho(0, 20);
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    for (int n = tamanho(gerador); n > 0; --n) t.push_back(alfabeto[letra(gerador)]);
    confere(t);
    if (HasFailure()) break;
  }
}

}  // namespace
