// The rule of every numeric field of the editor's pages: the field a caption names on its page,
// and the reason a refused value gives.
#include "model/regras_campos.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <regex>

#include "model/edicao_campos.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"

namespace {

TEST(RegrasCampos, MotivoDizAFaixa) {
  Projeto prj;
  monta_exemplo_todo_editavel(prj);
  const auto motivo = [&](TipoNo no, int legenda, const char* t) {
    const RegraCampo* r = regra_do_campo(prj, no, texto(legenda, prj.deslocamento_idioma));
    EXPECT_NE(r, nullptr) << legenda;
    return r ? recusa_do_campo(prj, *r, t).value_or("aceito") : "";
  };
  EXPECT_EQ(motivo(TipoNo::gaiola, 322, "abc"), "Valor inválido: informe um número inteiro de 1 a 10");
  EXPECT_EQ(motivo(TipoNo::gaiola, 339, "0"), "Valor inválido: informe um número maior que 0 e até 1000");
  EXPECT_EQ(motivo(TipoNo::gaiola, 531, "-1,5"), "Valor inválido: informe um número de 0 a 1000");
  EXPECT_EQ(motivo(TipoNo::processo, 80, "abc"), "Valor inválido: informe um número de 700 a 1300");
  EXPECT_EQ(motivo(TipoNo::perdas, 74, "100"), "aceito");
  // Texts and the motor's name follow no number rule.
  EXPECT_EQ(regra_do_campo(prj, TipoNo::gaiola, texto(530, prj.deslocamento_idioma)), nullptr);
  EXPECT_EQ(regra_do_campo(prj, TipoNo::processo, texto(509, prj.deslocamento_idioma)), nullptr);
  // A caption is read on its own page only.
  EXPECT_EQ(regra_do_campo(prj, TipoNo::motor, texto(322, prj.deslocamento_idioma)), nullptr);
}

// A value near the top of what real mills have, for each field of every page: the blooming mill's
// rolls and ingots, a slab, the largest drives.
struct ValorReal {
  TipoNo pagina;
  int legenda;
  const char* valor;
};
// clang-format off
constexpr ValorReal kValoresReais[] = {
    {TipoNo::laminador, 504, "6"}, {TipoNo::trem, 524, "18"}, {TipoNo::gmotores, 539, "30"},
    {TipoNo::blocos, 983, "2"}, {TipoNo::bloco, 986, "10"},
    {TipoNo::materiaprima, 243, "300"}, {TipoNo::materiaprima, 416, "800"}, {TipoNo::materiaprima, 246, "2500"},
    {TipoNo::materiaprima, 247, "400"}, {TipoNo::materiaprima, 407, "40"}, {TipoNo::materiaprima, 552, "24"},
    {TipoNo::materiaprima, 553, "450"},
    {TipoNo::secaoinicial, 243, "300"}, {TipoNo::secaoinicial, 416, "600"}, {TipoNo::secaoinicial, 246, "1100"},
    {TipoNo::secaoinicial, 247, "500"}, {TipoNo::secaoinicial, 465, "30"},
    {TipoNo::processo, 319, "1,35"}, {TipoNo::processo, 80, "1250"}, {TipoNo::processo, 81, "40000"},
    {TipoNo::processo, 818, "300"}, {TipoNo::processo, 816, "60"}, {TipoNo::processo, 516, "1"},
    {TipoNo::processo, 517, "30"}, {TipoNo::processo, 890, "5"}, {TipoNo::processo, 891, "20"},
    {TipoNo::perdas, 74, "2,5"}, {TipoNo::perdas, 519, "3"}, {TipoNo::perdas, 520, "4"},
    {TipoNo::perdas, 521, "12"}, {TipoNo::perdas, 522, "1,5"},
    {TipoNo::motor, 541, "20000"}, {TipoNo::motor, 543, "1200"}, {TipoNo::motor, 545, "3000"},
    {TipoNo::motor, 546, "20000"}, {TipoNo::motor, 547, "13800"}, {TipoNo::motor, 887, "10"},
    {TipoNo::gaiola, 821, "5"}, {TipoNo::gaiola, 322, "4"}, {TipoNo::gaiola, 525, "1500"},
    {TipoNo::gaiola, 526, "1350"}, {TipoNo::gaiola, 527, "900"}, {TipoNo::gaiola, 528, "5500"},
    {TipoNo::gaiola, 529, "500"}, {TipoNo::gaiola, 339, "0,25"}, {TipoNo::gaiola, 312, "30"},
    {TipoNo::gaiola, 531, "150"}, {TipoNo::gaiola, 84, "5"}, {TipoNo::gaiola, 992, "8"},
    {TipoNo::gaiola, 993, "40"}, {TipoNo::gaiola, 994, "150"},
};
// clang-format on

// The first page of each kind in the example (its stand, motor, block and train 1).
No pagina_do_exemplo(TipoNo tipo) {
  No no;
  no.tipo = tipo;
  if (tipo == TipoNo::trem || tipo == TipoNo::gaiola) no.trem = 1;
  if (tipo == TipoNo::gaiola) no.gaiola = 1;
  if (tipo == TipoNo::motor || tipo == TipoNo::bloco) no.numero = 1;
  return no;
}

// Every field of every page names a real range: a number beyond any mill is refused where it is
// typed, with both bounds as plain numbers (never the float's limit) and nothing stored, and a
// value near the top of what real mills have is taken.
TEST(RegrasCampos, CadaCampoTemUmaFaixaReal) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_todo_editavel(*prj);
  auto antes = std::make_unique<Projeto>();
  monta_exemplo_todo_editavel(*antes);
  const std::regex faixa(R"(Valor inválido: informe um número (inteiro de|de|maior que) -?[0-9]+(,[0-9]+)? (a|e até) ([0-9]+(,[0-9]+)?))");
  for (const RegraCampo& r : regras_dos_campos()) {
    const std::string legenda = texto(r.legenda, prj->deslocamento_idioma);
    SCOPED_TRACE(legenda);
    const ValorReal* real = nullptr;
    for (const ValorReal& v : kValoresReais)
      if (v.pagina == r.pagina && v.legenda == r.legenda) real = &v;
    ASSERT_NE(real, nullptr) << "no real value for the field";
    EXPECT_EQ(recusa_do_campo(*prj, r, real->valor), std::nullopt) << real->valor;

    CampoEditado campo;
    campo.pagina = pagina_do_exemplo(r.pagina);
    campo.legenda = legenda;
    campo.editavel = true;
    for (const char* grande : {"1e308", "1E+300", "99999999"}) {
      const Resultado res = confirma_campo(*prj, campo, grande);
      EXPECT_FALSE(res.aceito) << grande;
      std::smatch m;
      EXPECT_TRUE(std::regex_match(res.mensagem, m, faixa)) << grande << ": " << res.mensagem;
      // The upper bound is the field's own, or its partner's where the two describe one shape.
      if (m.size() > 4) {
        EXPECT_LE(*numero(*prj, m[4].str()), r.maximo) << res.mensagem;
      }
    }
  }
  espera_projetos_iguais(*prj, *antes);
}

// A number too large for the calculation but below the lower bound (a negative one) is told the
// lower bound only, in a rule with no bound of its own.
TEST(RegrasCampos, NegativoEnormeNaoCitaOLimiteDoFloat) {
  Projeto prj;
  const RegraValor nao_negativo{TipoCampo::real, 0, true, std::numeric_limits<float>::max(), true};
  EXPECT_EQ(recusa_do_valor(prj, nao_negativo, "-1e308"),
            std::optional<std::string>("Valor inválido: informe um número maior ou igual a 0"));
}

}  // namespace
