// The value rule every entry box of every window checks a typed number against.
#include <gtest/gtest.h>

#include <cfloat>

#include "model/projeto.h"
#include "model/regras_campos.h"

namespace {

// Runs a table of typed texts through recusa_do_valor and valor_aceito and checks that the two
// agree: a refusal gives a non-empty reason and no value, an acceptance gives no reason. Each row
// points at one of three rules, which set the number type, the minimum and whether it is itself
// accepted, the maximum, and whether empty text passes.
constexpr RegraValor kPositivo{TipoCampo::real, 0, false, FLT_MAX, false};
constexpr RegraValor kPasse{TipoCampo::inteiro, 1, true, 50, true};
constexpr RegraValor kAngulo{TipoCampo::real, 0, true, 90, false};

struct Caso {
  const char* nome;
  const RegraValor* regra;
  const char* texto;
  bool aceito;
  double valor;  // the value read when accepted and not empty
};

TEST(RegrasValor, AceitaORealComQualquerSeparadorERecusaOResto) {
  // "90,01" shows that the part after a comma counts: read only up to the comma, it would be 90
  // and pass.
  const Caso casos[] = {
      {"comma", &kPositivo, "12,5", true, 12.5},
      {"point", &kPositivo, "12.5", true, 12.5},
      {"blanks around", &kPositivo, "  7 ", true, 7},
      {"zero where the minimum is excluded", &kPositivo, "0", false, 0},
      {"negative", &kPositivo, "-5", false, 0},
      {"letters", &kPositivo, "abc", false, 0},
      {"beyond a float", &kPositivo, "1e308", false, 0},
      {"empty not allowed", &kPositivo, "", false, 0},
      {"whole with a point", &kPasse, "2.5", false, 0},
      {"whole with a comma", &kPasse, "2,5", false, 0},
      {"whole", &kPasse, "3", true, 3},
      {"whole above its maximum", &kPasse, "51", false, 0},
      {"whole at its minimum", &kPasse, "1", true, 1},
      {"empty allowed", &kPasse, " ", true, 0},
      {"zero where the minimum is included", &kAngulo, "0", true, 0},
      {"the maximum itself", &kAngulo, "90", true, 90},
      {"past the maximum", &kAngulo, "90,01", false, 0},
  };
  Projeto prj;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto motivo = recusa_do_valor(prj, *c.regra, c.texto);
    EXPECT_EQ(!motivo.has_value(), c.aceito);
    if (motivo) EXPECT_FALSE(motivo->empty());
    const auto v = valor_aceito(prj, *c.regra, c.texto);
    // Blank text under a rule that allows it is accepted yet yields no number, so the 0 in that
    // row is never compared.
    if (c.aceito && c.regra->vazio && std::string(c.texto).find_first_not_of(' ') == std::string::npos) {
      EXPECT_FALSE(v.has_value());
    } else if (c.aceito) {
      ASSERT_TRUE(v.has_value());
      EXPECT_DOUBLE_EQ(*v, c.valor);
    } else {
      EXPECT_FALSE(v.has_value());
    }
  }
}

}  // namespace
