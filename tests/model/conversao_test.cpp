// Number conversion and text normalisation.
#include "model/conversao.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/strings.h"

namespace {

struct CasoNumero {
  const char* texto;
  int deslocamento;
  std::optional<double> numero;  // nullopt: comes back as text
  const char* texto_devolvido;   // the text when it is not a number
};

class ConverteNumero : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(ConverteNumero, NumeroOuTextoComOSeparadorDoIdioma) {
  const CasoNumero& c = GetParam();
  const Valor v = converte_numero(c.texto, c.deslocamento);
  if (c.numero) {
    ASSERT_TRUE(v.is_real()) << c.texto << " @" << c.deslocamento << " -> " << v.to_text();
    EXPECT_DOUBLE_EQ(v.to_double(), *c.numero);
  } else {
    ASSERT_TRUE(v.is_text()) << c.texto << " @" << c.deslocamento;
    EXPECT_EQ(v.to_text(), c.texto_devolvido);
  }
}

INSTANTIATE_TEST_SUITE_P(
    QuatroIdiomas, ConverteNumero,
    ::testing::Values(
        // Either separator reads as the decimal separator in every language.
        CasoNumero{"12.5", 0, 12.5, ""}, CasoNumero{"12,5", 0, 12.5, ""},
        CasoNumero{"12.5", 1000, 12.5, ""}, CasoNumero{"12,5", 1000, 12.5, ""},
        CasoNumero{"12.5", 2000, 12.5, ""}, CasoNumero{"12,5", 2000, 12.5, ""},
        CasoNumero{"12.5", 3000, 12.5, ""}, CasoNumero{"12,5", 3000, 12.5, ""},
        CasoNumero{"-3,25", 0, -3.25, ""}, CasoNumero{" 7 ", 2000, 7.0, ""},
        CasoNumero{"1,5E+20", 0, 1.5e20, ""}, CasoNumero{"0", 3000, 0.0, ""},
        // The empty text is not 0; letters come back unchanged.
        CasoNumero{"", 0, std::nullopt, ""}, CasoNumero{"", 2000, std::nullopt, ""},
        CasoNumero{"Oval", 1000, std::nullopt, "Oval"},
        // Digit grouping turns into two decimal separators: a text, with the separators replaced.
        CasoNumero{"1.234,5", 0, std::nullopt, "1,234,5"}, CasoNumero{"1.234,5", 2000, std::nullopt, "1.234.5"},
        CasoNumero{"1,234.5", 1000, std::nullopt, "1,234,5"}, CasoNumero{"1,234.5", 3000, std::nullopt, "1.234.5"},
        // A separator with no digit before it is not a number.
        CasoNumero{",75", 0, std::nullopt, ",75"}, CasoNumero{"5,", 0, std::nullopt, "5,"},
        // A free text takes the language's separator too.
        CasoNumero{"SAE 10.45", 0, std::nullopt, "SAE 10,45"},
        // Any other offset leaves the text alone.
        CasoNumero{"12.5", 500, std::nullopt, "12.5"}, CasoNumero{"12,5", 500, 12.5, ""}));

TEST(TextoConvertido, NumeroNaFormaSimplesDoIdioma) {
  const struct {
    const char* texto;
    int deslocamento;
    const char* esperado;
  } casos[] = {
      {"1.50", 0, "1,5"},  {"1,50", 2000, "1.5"}, {"0.5", 1000, "0,5"}, {"3", 3000, "3"},
      {"007", 0, "7"},     {"abc.d", 0, "abc,d"}, {"", 0, ""},          {"0.333333333333333333", 0, "0,333333333333333"},
  };
  for (const auto& c : casos) EXPECT_EQ(texto_convertido(c.texto, c.deslocamento), c.esperado) << c.texto;
}

TEST(NumeroDe, NumeroOuNada) {
  EXPECT_EQ(numero_de("452,5", 0), 452.5);
  EXPECT_EQ(numero_de("452.5", 2000), 452.5);
  EXPECT_EQ(numero_de("", 0), std::nullopt);
  EXPECT_EQ(numero_de("x", 0), std::nullopt);
}

TEST(NomeDoCanal, CodigosENomesAntigosViramONomeDeExibicao) {
  // The display name in the four languages (0, 1000, 2000, 3000). Where a language has no text for
  // the type, the name is "".
  const struct {
    const char* entrada;
    const char* esperado[4];
  } casos[] = {
      {"SLIT", {"Slit", "Slit", "", ""}},
      {"DOGB", {"Dogbone", "Dogbone", "", ""}},
      {"QUAC", {"Quadrado Auto-Centrante", "", "", ""}},
      {"DIAM", {"Diamante Torce na Saída", "", "", ""}},
      {"DIAH", {"Diamante Horizontal", "Rombo horizontal", "", ""}},
      {"OVAL", {"Oval", "Óvalo", "", ""}},
      {"QUAD", {"Quadrado", "Cuadrado", "", ""}},
      {"Quadrado", {"Quadrado", "Cuadrado", "", ""}},
      {"REDO", {"Redondo", "Redondo", "Round H", ""}},
      {"SUEC", {"Oval Sueco", "Óvalo hexagonal", "", ""}},
      {"CAPE", {"Passe Canteador", "", "", ""}},
      {"LISO", {"Mesa Lisa HV", "", "", ""}},
      {"Mesa Lisa Torce na Saída", {"Mesa Lisa HV", "", "", ""}},
      {"Tabla lisa torce salida", {"Mesa Lisa HV", "", "", ""}},
      {"LISH", {"Mesa Lisa H", "", "", ""}},
      {"Mesa Lisa Horizontal", {"Mesa Lisa H", "", "", ""}},
      {"Tabla lisa horizontal", {"Mesa Lisa H", "", "", ""}},
      {"OVCA", {"Oval Caixa HV", "", "", ""}},
      {"CAIX", {"Caixa HV", "", "", ""}},
      {"Caixa Torce na Saída", {"Caixa HV", "", "", ""}},
      {"Cajón torce salida", {"Caixa HV", "", "", ""}},
      {"CAIH", {"Caixa H", "", "", ""}},
      {"Caixa Horizontal", {"Caixa H", "", "", ""}},
      {"Cajón horizontal", {"Caixa H", "", "", ""}},
      // Unchanged: the comparison is exact, OVRD has no entry, and the display names (of any
      // language) are no entries either.
      {"caix", {"caix", "caix", "caix", "caix"}},
      {"OVRD", {"OVRD", "OVRD", "OVRD", "OVRD"}},
      {"", {"", "", "", ""}},
      {"Oval Horizontal", {"Oval Horizontal", "Oval Horizontal", "Oval Horizontal", "Oval Horizontal"}},
      {"Mesa Lisa HV", {"Mesa Lisa HV", "Mesa Lisa HV", "Mesa Lisa HV", "Mesa Lisa HV"}},
      {"Redondo Torce na Saída",
       {"Redondo Torce na Saída", "Redondo Torce na Saída", "Redondo Torce na Saída", "Redondo Torce na Saída"}},
      {"Retângulo", {"Retângulo", "Retângulo", "Retângulo", "Retângulo"}},
      {"Cuadrado", {"Cuadrado", "Cuadrado", "Cuadrado", "Cuadrado"}},
      {"Óvalo", {"Óvalo", "Óvalo", "Óvalo", "Óvalo"}},
      {"Round", {"Round", "Round", "Round", "Round"}},
      {"CAIX ", {"CAIX ", "CAIX ", "CAIX ", "CAIX "}},
  };
  for (const auto& c : casos)
    for (int l = 0; l < 4; ++l)
      EXPECT_EQ(nome_do_canal(c.entrada, 1000 * l), c.esperado[l]) << c.entrada << " @" << 1000 * l;
}

// A small two-language table for the translation family: Portuguese ids 10..12, Spanish 1010..1012.
const std::string& texto_de_teste(int n) {
  static const std::map<int, std::string> tabela = {
      {10, "Oval"},     {11, "Redondo"}, {12, "Quadrado"},  {1010, "Óvalo"},   {1011, "Redondo"},
      {1012, "Cuadrado"}, {2010, "Oval"}, {2011, "Round"}, {2012, "Square"},
  };
  static const std::string vazio;
  auto it = tabela.find(n);
  return it == tabela.end() ? vazio : it->second;
}

TEST(TraduzFaixa, QuatroIdiomas) {
  const struct {
    const char* texto;
    int deslocamento;
    const char* esperado;
  } casos[] = {
      {"Óvalo", 0, "Oval"},      {"Cuadrado", 0, "Quadrado"}, {"Redondo", 0, "Redondo"}, {"Quadrado", 0, "Quadrado"},
      {"Square", 0, "Square"},   {"Oval", 1000, "Óvalo"},      {"Quadrado", 1000, "Cuadrado"},
      {"Cuadrado", 1000, "Cuadrado"},
      // The English interfaces leave every text alone.
      {"Óvalo", 2000, "Óvalo"},  {"Quadrado", 2000, "Quadrado"}, {"Cuadrado", 3000, "Cuadrado"},
      // A text missing from the table (empty) never matches the empty text.
      {"", 0, ""},               {"", 1000, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(traduz_faixa(c.texto, 10, 13, c.deslocamento, texto_de_teste), c.esperado)
        << c.texto << " @" << c.deslocamento;
}

TEST(TraduzFamilia, TextosPortuguesesFicamEmPortugues) {
  EXPECT_EQ(traduz_sim_nao("Sim", 0), "Sim");
  EXPECT_EQ(traduz_sim_nao("Não", 0), "Não");
  EXPECT_EQ(traduz_tipo_trem("Aberto Duo", 0), "Aberto Duo");
  EXPECT_EQ(traduz_tipo_gaiola("duo cantilever", 0), "duo cantilever");
  EXPECT_EQ(traduz_posicao_primeiro_passe("Em Baixo", 0), "Em Baixo");
  EXPECT_EQ(traduz_tipo_materia_prima("Slab", 0), "Slab");
  EXPECT_EQ(traduz_nome_canal("Oval Sueco", 0), "Oval Sueco");
  for (int d : {2000, 3000}) {
    EXPECT_EQ(traduz_sim_nao("Si", d), "Si");
    EXPECT_EQ(traduz_nome_canal("Rombo horizontal", d), "Rombo horizontal");
  }
}

TEST(TraduzFamilia, TextosEspanhoisViramPortuguesesEViceVersa) {
  EXPECT_EQ(traduz_sim_nao("Si", 0), "Sim");
  EXPECT_EQ(traduz_sim_nao("No", 0), "Não");
  EXPECT_EQ(traduz_nome_canal("Rombo horizontal", 0), "Diamante Horizontal");
  EXPECT_EQ(traduz_nome_canal("Redondo", 0), "Redondo");  // the same text in both blocks
  EXPECT_EQ(traduz_tipo_trem("Abierto Trio", 0), "Aberto Trio");
  EXPECT_EQ(traduz_tipo_gaiola("duo voladizo", 0), "duo cantilever");
  EXPECT_EQ(traduz_posicao_primeiro_passe("Por abajo", 0), "Em Baixo");
  EXPECT_EQ(traduz_tipo_materia_prima("Palanquilla Redonda", 0), "Tarugo Redondo");
  // Spanish interface.
  EXPECT_EQ(traduz_nome_canal("Oval Sueco", 1000), "Óvalo hexagonal");
  EXPECT_EQ(traduz_sim_nao("Sim", 1000), "Si");
  EXPECT_EQ(nome_do_canal("Quadrado", 1000), "Cuadrado");
  EXPECT_EQ(nome_do_canal("QUAD", 1000), "Cuadrado");
}

}  // namespace
