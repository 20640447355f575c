// The groove-type registry: which type a stored text is, by code, by display name or either.
#include "model/tipo_canal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks the groove-type registry in both directions: from a type to its code and name, and from a
// text back to its type. One parameterized test takes each row of the table at the instantiation
// and asks every lookup about the row's code and name, then about near misses of them. The plain
// tests after it cover what a single row cannot show: texts of no type, names that depend on the
// interface language, questions about a list of types, and the grouping of types by column layout
// and family. The last argument of the lookups selects the language; 0 gives the Portuguese names
// of the table.
struct CasoTipo {
  TipoCanal tipo;
  const char* codigo;  // "" when the type has none
  const char* nome;    // Portuguese display name
};

class RegistroTipos : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(RegistroTipos, CodigoENomeIdentificamOTipo) {
  const CasoTipo& c = GetParam();
  const std::string codigo = c.codigo, nome = c.nome;
  EXPECT_EQ(codigo_tipo_canal(c.tipo), codigo);
  EXPECT_EQ(nome_tipo_canal(c.tipo, 0), nome);

  EXPECT_EQ(identifica_tipo_canal(nome, 0), c.tipo);
  EXPECT_EQ(tipo_pelo_nome(nome, 0), c.tipo);
  // Letter case alone can separate the two: "Oval" is a name and "OVAL" the code of the same type.
  EXPECT_EQ(tipo_pelo_codigo(nome), std::nullopt);  // a name is no code
  EXPECT_TRUE(e_tipo_canal(nome, c.tipo, 0));
  EXPECT_TRUE(e_nome_tipo_canal(nome, c.tipo, 0));

  // Types without a code skip this block, since an empty text must identify no type.
  if (!codigo.empty()) {
    EXPECT_EQ(identifica_tipo_canal(codigo, 0), c.tipo);
    EXPECT_EQ(tipo_pelo_codigo(codigo), c.tipo);
    EXPECT_EQ(tipo_pelo_nome(codigo, 0), std::nullopt);  // a code is no name
    EXPECT_TRUE(e_tipo_canal(codigo, c.tipo, 0));
    EXPECT_FALSE(e_nome_tipo_canal(codigo, c.tipo, 0));
    EXPECT_EQ(identifica_tipo_canal(codigo, 2000), c.tipo);  // codes are the same in every language
  }

  // Compared whole and exactly: blanks and letter case count.
  for (const std::string& quase : {nome + " ", " " + nome, codigo + " "}) {
    // For a type without a code the third variant is a single blank, which must not match its
    // empty code either.
    EXPECT_EQ(identifica_tipo_canal(quase, 0), std::nullopt) << "[" << quase << "]";
    EXPECT_FALSE(e_tipo_canal(quase, c.tipo, 0)) << "[" << quase << "]";
  }
  // "OVAL" becomes "oval", which equals neither the code nor the name "Oval"; a type without a
  // code has its name lowered instead.
  std::string minusculas = codigo.empty() ? nome : codigo;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of accented letters can be where char is signed.
  for (char& ch : minusculas) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(identifica_tipo_canal(minusculas, 0), std::nullopt) << minusculas;
}

// A type is covered by the parameterized test only if it has a row here. An empty code states that
// the type is known by name alone, and codigo_tipo_canal must then return the empty text.
INSTANTIATE_TEST_SUITE_P(
    TodosOsTipos, RegistroTipos,
    ::testing::Values(CasoTipo{TipoCanal::Oval, "OVAL", "Oval"}, CasoTipo{TipoCanal::OvalSueco, "SUEC", "Oval Sueco"},
                      CasoTipo{TipoCanal::OvalCaixaHV, "OVCA", "Oval Caixa HV"},
                      CasoTipo{TipoCanal::OvalRaioDuplo, "OVRD", "Oval de Raio Duplo"},
                      CasoTipo{TipoCanal::OvalHorizontal, "", "Oval Horizontal"},
                      CasoTipo{TipoCanal::DiamanteTorce, "DIAM", "Diamante Torce na Saída"},
                      CasoTipo{TipoCanal::DiamanteHorizontal, "DIAH", "Diamante Horizontal"},
                      CasoTipo{TipoCanal::CaixaHV, "CAIX", "Caixa HV"}, CasoTipo{TipoCanal::CaixaH, "CAIH", "Caixa H"},
                      CasoTipo{TipoCanal::MesaLisaHV, "LISO", "Mesa Lisa HV"},
                      CasoTipo{TipoCanal::MesaLisaH, "LISH", "Mesa Lisa H"},
                      CasoTipo{TipoCanal::Redondo, "REDO", "Redondo"},
                      CasoTipo{TipoCanal::RedondoTorce, "", "Redondo Torce na Saída"},
                      CasoTipo{TipoCanal::Retangulo, "", "Retângulo"},
                      CasoTipo{TipoCanal::RetanguloHorizontal, "", "Retângulo Horizontal"},
                      CasoTipo{TipoCanal::QuadradoAutoCentrante, "QUAC", "Quadrado Auto-Centrante"},
                      CasoTipo{TipoCanal::PasseCanteador, "CAPE", "Passe Canteador"},
                      CasoTipo{TipoCanal::Dogbone, "DOGB", "Dogbone"}, CasoTipo{TipoCanal::Slit, "SLIT", "Slit"},
                      CasoTipo{TipoCanal::Quadrado, "QUAD", "Quadrado"}));

TEST(RegistroTipos, TextoDesconhecidoOuVazioNaoETipo) {
  // "OVA" and "Quadrado Auto" are beginnings of a real code and a real name, and "Ovalx" extends
  // one, so a lookup by prefix would fail here.
  for (const char* t : {"", "Ovalx", "OVA", "Quadrado Auto", "464"}) {
    EXPECT_EQ(identifica_tipo_canal(t, 0), std::nullopt) << t;
    EXPECT_EQ(tipo_pelo_nome(t, 0), std::nullopt) << t;
    EXPECT_EQ(tipo_pelo_codigo(t), std::nullopt) << t;
  }
}

TEST(RegistroTipos, ONomeEODoIdiomaDaInterface) {
  EXPECT_EQ(identifica_tipo_canal("Óvalo", 1000), TipoCanal::Oval);
  EXPECT_EQ(identifica_tipo_canal("Oval", 1000), std::nullopt);  // the Portuguese name, not the Spanish one
  EXPECT_EQ(identifica_tipo_canal("Óvalo", 0), std::nullopt);
  EXPECT_EQ(identifica_tipo_canal("Round H", 2000), TipoCanal::Redondo);
  // A language without a name for the type: the empty text still matches nothing, the code still does.
  ASSERT_EQ(nome_tipo_canal(TipoCanal::OvalCaixaHV, 1000), "");
  // Comparing the text with the type's name alone would answer true here, as both are empty in
  // this language.
  EXPECT_FALSE(e_tipo_canal("", TipoCanal::OvalCaixaHV, 1000));
  EXPECT_FALSE(e_nome_tipo_canal("", TipoCanal::OvalCaixaHV, 1000));
  EXPECT_TRUE(e_tipo_canal("OVCA", TipoCanal::OvalCaixaHV, 1000));
}

TEST(RegistroTipos, PerguntaPorUmaListaDeTipos) {
  // A braced list held by auto is a std::initializer_list, so the calls below take the overload
  // for several types, and one match in the list is enough.
  const auto redondos = {TipoCanal::Redondo, TipoCanal::RedondoTorce};
  EXPECT_TRUE(e_tipo_canal("REDO", redondos, 0));
  EXPECT_TRUE(e_tipo_canal("Redondo Torce na Saída", redondos, 0));
  EXPECT_FALSE(e_tipo_canal("Oval", redondos, 0));
  // The type is in the list, but the text is its code, and this question accepts names only.
  EXPECT_FALSE(e_nome_tipo_canal("REDO", redondos, 0));
  EXPECT_TRUE(e_nome_tipo_canal("Redondo", redondos, 0));
}

TEST(RegistroTipos, LeiauteEFamilia) {
  // Types that keep the groove columns on a change between them, and some that do not.
  EXPECT_EQ(leiaute_tipo_canal(TipoCanal::Oval), leiaute_tipo_canal(TipoCanal::OvalHorizontal));
  EXPECT_EQ(leiaute_tipo_canal(TipoCanal::OvalSueco), leiaute_tipo_canal(TipoCanal::CaixaH));
  EXPECT_EQ(leiaute_tipo_canal(TipoCanal::Retangulo), leiaute_tipo_canal(TipoCanal::MesaLisaH));
  // Being called an oval does not settle the layout: these two differ from Oval, while OvalSueco
  // above shares its layout with CaixaH.
  EXPECT_NE(leiaute_tipo_canal(TipoCanal::Oval), leiaute_tipo_canal(TipoCanal::OvalRaioDuplo));
  EXPECT_NE(leiaute_tipo_canal(TipoCanal::Oval), leiaute_tipo_canal(TipoCanal::OvalCaixaHV));
  EXPECT_NE(leiaute_tipo_canal(TipoCanal::Quadrado), leiaute_tipo_canal(TipoCanal::QuadradoAutoCentrante));

  // The flat-roll family, by code or name; other texts are not in it.
  for (const char* t : {"LISO", "LISH", "Mesa Lisa HV", "Mesa Lisa H", "Retângulo", "Retângulo Horizontal"})
    EXPECT_TRUE(e_familia_canal(t, FamiliaCanal::MesaLisa, 0)) << t;
  // The trailing blank keeps "Retângulo " out of the family, the same exact comparison the type
  // lookups make.
  for (const char* t : {"", "CAIX", "Caixa H", "Retângulo "})
    EXPECT_FALSE(e_familia_canal(t, FamiliaCanal::MesaLisa, 0)) << t;
}

}  // namespace
