// The calculation's number readings give exactly what the program's number readings give, for
// every text: the plain decimals they read on their own and everything else they hand on.
#include "calc/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/angulo_lateral_redondo.h"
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
  const auto opcional = numero_opcional(t);
  ASSERT_EQ(opcional.has_value(), esperado.has_value());
  if (opcional) EXPECT_EQ(bits(*opcional), bits(*esperado));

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

// Writing a number leaves exactly its plain text, whatever the text was before: the text of
// another value, of the same value in another form, or already the plain text itself.
TEST(EngineNumeros, EscreveOTextoDoNumero) {
  std::vector<double> valores = {0.0,    -0.0,   1100,   -12.5,  0.1,   0.0001, 0.00001, 0.00012, 1e14,
                                 1e15,   1e16,   123456789012345.0, 0.3 + 1e-17, 1.0 / 3, 2.0 / 3, -0.5,
                                 1e-300, 5e-324, std::nan(""), HUGE_VAL};
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> expoente(-8, 17);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  for (int i = 0; i < 3000; ++i) valores.push_back(mantissa(gerador) * std::pow(10.0, expoente(gerador)));
  for (int i = 0; i < 2000; ++i) valores.push_back(std::round(mantissa(gerador) * 1000) / 10);  // typed-like
  const std::vector<std::string> antes = {"",     "0",     "-0",   "+5",   "5,",   ",5",   "05",  "5,50",
                                          "0,00001", "1E+16", " 5",  "5 ",   "abc",  "1.100", "-0,0", "0,0"};
  for (double v : valores) {
    const std::string esperado = texto_do_numero(v);
    std::vector<std::string> iniciais = antes;
    iniciais.push_back(esperado);
    iniciais.push_back(esperado + "0");
    if (esperado.find(',') == std::string::npos) iniciais.push_back(esperado + ",0");
    if (auto lido = platform::parse_number_pt(esperado)) iniciais.push_back(texto_do_numero(std::nextafter(*lido, 1e300)));
    for (const std::string& inicial : iniciais) {
      std::string destino = inicial;
      escreve_numero(destino, v);
      ASSERT_EQ(destino, esperado) << v << " sobre \"" << inicial << '"';
    }
  }
}

}  // namespace

namespace {

// A result row is refused for any value that is not finite, wherever it stands, and for no other.
TEST(EngineNumeros, LinhaDeResultadosFinita) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    int posicao;
    double valor;
    bool finita;
  };
  const Caso casos[] = {
      {0, 0.0, true},   {5, -0.0, true},  {80, std::numeric_limits<double>::max(), true},
      {40, std::numeric_limits<double>::denorm_min(), true}, {3, -1e308, true},
      {0, inf, false},  {40, -inf, false}, {80, nan, false}, {17, -nan, false},
  };
  for (const Caso& c : casos) {
    ResultadoPasse linha;
    linha.fill(1234.5);
    linha[c.posicao] = c.valor;
    EXPECT_EQ(todos_finitos(linha), c.finita) << c.posicao << " " << c.valor;
  }
}

}  // namespace

// The round groove's side angle reads the same from the pass's cells as from their texts, the
// 30 degree default and the refusals included.
TEST(EngineNumeros, AnguloLateralRedondoIgualDaCelulaEDoTexto) {
  const char* textos[] = {"", " ", "0", "30", "25,5", "58", "56", "abc", " 56 "};
  for (const char* d : {"58", "0"})
    for (const char* h : textos)
      for (const char* a : textos) {
        std::optional<double> do_texto, da_celula;
        try { do_texto = graus_lateral_redondo(std::string(d), std::string(h), std::string(a)); } catch (const ErroCalculo&) {}
        const Celula cd(d), ch(h), ca(a);
        try { da_celula = graus_lateral_redondo(cd, ch, ca); } catch (const ErroCalculo&) {}
        EXPECT_EQ(do_texto, da_celula) << "D=\"" << d << "\" H=\"" << h << "\" ângulo=\"" << a << "\"";
      }
  EXPECT_EQ(graus_lateral_redondo(Celula("58"), Celula("56"), Celula("")), 30);
  EXPECT_EQ(graus_lateral_redondo(Celula("58"), Celula("58"), Celula("")), 0);
}
