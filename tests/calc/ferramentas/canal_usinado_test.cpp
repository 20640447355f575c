#include "calc/ferramentas/canal_usinado.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "model/projeto.h"

namespace {

using Colunas = std::map<int, std::string>;

// A project in the Portuguese interface: the conversions read its language.
const Projeto& pt() {
  static const auto p = std::make_unique<Projeto>();
  return *p;
}

Colunas colunas(const ConversaoUsinado& c) {
  Colunas m;
  for (const auto& [col, txt] : c.colunas) m[col] = txt;
  return m;
}

struct Caso {
  const char* nome;
  ConversaoUsinado c;
  const char* recusada;  // "" when accepted
  Colunas esperadas;
};

// The worked values of the conversions, and the refusals: a box without a number, and values that
// put a formula outside its domain, are refused with nothing to write.
TEST(CanalUsinado, Conversoes) {
  const Caso casos[] = {
      {"oval", calcula_oval({"20", "8", "4"}, pt()), "", {{3, "34,64"}, {4, "20,00"}, {1, "4"}}},
      {"oval altura acima de 4R", calcula_oval({"4", "8", "4"}, pt()), "txt_profu", {}},
      // One roll's depth plus half the gap is at most the bottom radius, for the oval and the round
      // alike: at the radius the oval is a circle and the round full.
      {"oval profundidade acima do raio", calcula_oval({"20", "30", "5"}, pt()), "txt_profu", {}},
      {"oval profundidade e meia luz acima do raio", calcula_oval({"20", "18", "5"}, pt()), "txt_profu", {}},
      {"oval no raio", calcula_oval({"20", "17,5", "5"}, pt()), "", {{3, "40,00"}, {4, "40,00"}, {1, "5"}}},
      {"oval luz de dois raios", calcula_oval({"20", "1", "40"}, pt()), "txt_luz", {}},
      {"redondo profundidade acima do raio", calcula_redondo({"10", "9", "4"}, pt()), "txt_profu", {}},
      {"redondo luz acima de dois raios", calcula_redondo({"10", "1", "25"}, pt()), "txt_luz", {}},
      // The dogbone's centre is narrower than the groove; the oval-box's bottom and side-radius
      // centres lie within its width, its side wall within its depth.
      // A bottom so narrow that the flanks would lean past the side angle's range; a dogbone centre
      // thinner than the gap between the rolls.
      {"caixa fundo estreito demais", calcula_caixa({"200", "1", "6", "10", ""}, pt()), "txt_larg_fundo_2", {}},
      {"dogbone altura no centro abaixo da luz", calcula_dogbone({"", "3", "4", "100", "0", ""}, pt()), "txt_alt_centro_dogbone", {}},
      {"dogbone centro tão largo quanto o canal", calcula_dogbone({"100", "", "4", "100", "0", "60"}, pt()), "txt_larg_centro_dogbone", {}},
      {"oval caixa fundo mais largo", calcula_ovalcaixa({"10", "61", "60", "5", "30", "40", "6", "25", "3"}, pt()), "txt_larg_fundo_oval_caixa", {}},
      {"oval caixa centros fora do canal", calcula_ovalcaixa({"10", "20", "60", "5", "61", "40", "6", "25", "3"}, pt()), "txt_larg_centros_oval_caixa", {}},
      {"oval caixa parede mais funda", calcula_ovalcaixa({"10", "20", "60", "5", "30", "40", "11", "25", "3"}, pt()), "txt_prof_parede_oval_caixa", {}},
      {"oval caixa vazia", calcula_oval({"20", "  ", "4"}, pt()), "txt_profu", {}},
      {"oval texto 12a", calcula_oval({"20", "8", "12a"}, pt()), "txt_luz", {}},
      {"redondo cheio", calcula_redondo({"10", "8", "4"}, pt()), "", {{3, "20"}, {4, ""}, {1, "4"}}},
      {"redondo", calcula_redondo({"10,5", "8", "4"}, pt()), "", {{3, "21"}, {4, "20,00"}, {1, "4"}}},
      {"caixa fundo 0", calcula_caixa({"40", "10", "6", "0", "7"}, pt()), "", {{6, "0,00"}, {3, "40,00"}, {4, "26,00"}, {2, "6"}}},
      {"caixa só ângulo", calcula_caixa({"40", "10", "6", "", "5"}, pt()), "", {{6, "5,00"}, {3, "40,52"}, {4, "26,00"}, {2, "6"}}},
      // A bottom width takes precedence: atan(((40 − 30)/2)/10) = 26,57°.
      {"caixa fundo e ângulo", calcula_caixa({"40", "10", "6", "30", "5"}, pt()), "", {{6, "26,57"}, {3, "43,00"}, {4, "26,00"}, {2, "6"}}},
      // "0,5" is half a millimetre of bottom width, not 0.
      // A bottom so narrow that the flanks lie beyond the box flank's range (63,15°).
      {"caixa fundo 0,5", calcula_caixa({"40", "10", "6", "0,5", ""}, pt()), "txt_larg_fundo_2", {}},
      {"caixa fundo 25", calcula_caixa({"40", "10", "6", "25", ""}, pt()), "", {{6, "36,87"}, {3, "44,50"}, {4, "26,00"}, {2, "6"}}},
      {"caixa sem fundo nem ângulo", calcula_caixa({"40", "10", "6", "", ""}, pt()), "txt_larg_fundo_2", {}},
      {"caixa profundidade 0", calcula_caixa({"40", "0", "6", "30", ""}, pt()), "txt_profundidade_2", {}},
      {"caixa ângulo 90", calcula_caixa({"40", "10", "6", "", "90"}, pt()), "txt_ang_lat_2", {}},
      // A bottom wider than the groove, or a negative side angle, is no box groove.
      {"caixa fundo mais largo", calcula_caixa({"160", "50", "20", "300", "5"}, pt()), "txt_larg_fundo_2", {}},
      {"caixa ângulo negativo", calcula_caixa({"160", "50", "20", "", "-5"}, pt()), "txt_ang_lat_2", {}},
      {"caixa profundidade negativa", calcula_caixa({"160", "-5", "20", "100", ""}, pt()), "txt_profundidade_2", {}},
      {"diamante", calcula_diamante({"5", "90", "40", "15", "5"}, pt()), "", {{4, "39,14"}, {3, "45,86"}, {2, "5"}, {5, "5"}}},
      {"diamante ângulo 0", calcula_diamante({"5", "0", "40", "15", "5"}, pt()), "txt_ang_fundo_diamante", {}},
      {"diamante ângulo 180", calcula_diamante({"5", "180", "40", "0", "0"}, pt()), "txt_ang_fundo_diamante", {}},
      {"diamante h igual à luz", calcula_diamante({"5", "90", "40", "0", "0"}, pt()), "txt_profundidade_diamante", {}},
      {"diamante profundidade negativa", calcula_diamante({"5", "90", "40", "-10", "1"}, pt()), "txt_profundidade_diamante", {}},
      {"dogbone altura", calcula_dogbone({"", "12", "4", "100", "0", ""}, pt()), "",
       {{10, "12"}, {11, "0"}, {2, "4"}, {3, "100,00"}, {6, "0"}, {5, "0"}}},
      {"dogbone largura e ângulo", calcula_dogbone({"30", "", "4", "100", "0", "60"}, pt()), "",
       {{2, "4"}, {3, "100,00"}, {6, "0"}, {11, "30"}, {5, "60"}, {10, "0"}}},
      {"dogbone só ângulo", calcula_dogbone({"", "", "4", "100", "0", "60"}, pt()), "txt_larg_centro_dogbone", {}},
      {"dogbone só largura", calcula_dogbone({"30", "", "4", "100", "0", ""}, pt()), "txt_ang_centro_dogbone", {}},
      {"dogbone ângulo lateral 90", calcula_dogbone({"", "12", "4", "100", "90", ""}, pt()), "txt_ang_lat_dogbone", {}},
      {"dogbone ângulo lateral negativo", calcula_dogbone({"", "12", "4", "100", "-3", ""}, pt()), "txt_ang_lat_dogbone", {}},
      {"dogbone sem centro", calcula_dogbone({"", "", "4", "100", "0", ""}, pt()), "txt_larg_centro_dogbone", {}},
      {"oval caixa", calcula_ovalcaixa({"10", "20", "60", "5", "30", "40", "6", "25", "3"}, pt()), "",
       {{3, "60"}, {4, "20"}, {1, "5"}, {5, "30"}, {7, "10"}, {8, "6"}, {9, "40"}, {10, "25"}, {11, "3"}, {6, "25"}}},
      {"oval caixa sem raio", calcula_ovalcaixa({"10", "20", "60", "5", "30", "40", "6", "", "3"}, pt()), "txt_raio_lat_oval_caixa", {}},
      // A dimension that cannot be 0, a negative one, and one beyond any groove is refused like a
      // text without a number; the gap must be there, up to what the grid takes.
      {"redondo 0/0/0", calcula_redondo({"0", "0", "0"}, pt()), "txt_raiof", {}},
      {"redondo -5", calcula_redondo({"-5", "-5", "-5"}, pt()), "txt_raiof", {}},
      {"redondo profundidade 0", calcula_redondo({"12", "0", "4"}, pt()), "txt_profu", {}},
      {"redondo luz 0", calcula_redondo({"12", "10", "0"}, pt()), "txt_luz", {}},
      {"redondo luz 301", calcula_redondo({"12", "10", "301"}, pt()), "txt_luz", {}},
      {"redondo 1e308", calcula_redondo({"1e308", "10", "4"}, pt()), "txt_raiof", {}},
      {"redondo com ponto", calcula_redondo({"12.5", "10,5", "4"}, pt()), "", {{3, "25"}, {4, ""}, {1, "4"}}},
      {"oval 0/0/0", calcula_oval({"0", "0", "0"}, pt()), "txt_raiof", {}},
      {"oval luz negativa", calcula_oval({"20", "8", "-4"}, pt()), "txt_luz", {}},
      {"caixa 0/0/0", calcula_caixa({"0", "0", "0", "0", "0"}, pt()), "txt_largura_2", {}},
      {"caixa -5", calcula_caixa({"-5", "-5", "-5", "-5", "-5"}, pt()), "txt_largura_2", {}},
      {"caixa luz 0", calcula_caixa({"40", "10", "0", "", "5"}, pt()), "txt_luz_2", {}},
      {"caixa fundo negativo", calcula_caixa({"40", "10", "6", "-5", ""}, pt()), "txt_larg_fundo_2", {}},
      {"caixa fundo em letras", calcula_caixa({"40", "10", "6", "abc", ""}, pt()), "txt_larg_fundo_2", {}},
      {"caixa ângulo em letras", calcula_caixa({"40", "10", "6", "", "abc"}, pt()), "txt_ang_lat_2", {}},
      {"dogbone luz 0", calcula_dogbone({"", "12", "0", "100", "0", ""}, pt()), "txt_luz_dogbone", {}},
      {"dogbone altura no centro 0", calcula_dogbone({"", "0", "4", "100", "0", ""}, pt()), "txt_alt_centro_dogbone", {}},
      {"dogbone largura no centro 0", calcula_dogbone({"0", "", "4", "100", "0", "60"}, pt()), "txt_larg_centro_dogbone", {}},
      {"dogbone ângulo no centro 0", calcula_dogbone({"30", "", "4", "100", "0", "0"}, pt()), "txt_ang_centro_dogbone", {}},
      {"diamante raio 0", calcula_diamante({"5", "90", "40", "15", "0"}, pt()), "txt_raio_fundo_diamante", {}},
      {"diamante luz 0", calcula_diamante({"0", "90", "40", "15", "5"}, pt()), "txt_luz_diamante", {}},
      {"oval caixa concordância 0", calcula_ovalcaixa({"10", "20", "60", "5", "30", "40", "6", "25", "0"}, pt()), "txt_raio_concord_oval_caixa", {}},
      {"oval caixa profundidade -5", calcula_ovalcaixa({"-5", "20", "60", "5", "30", "40", "6", "25", "3"}, pt()), "txt_profundidade_oval_caixa", {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    EXPECT_EQ(k.c.caixa_recusada, k.recusada);
    EXPECT_EQ(colunas(k.c), k.esperadas);
    // Every refusal says why.
    EXPECT_EQ(k.c.motivo.empty(), k.c.aceita());
  }
}

// The reason names the box by its caption and says what it takes.
TEST(CanalUsinado, MotivoDaRecusa) {
  EXPECT_EQ(calcula_redondo({"0", "10", "4"}, pt()).motivo,
            "Raio do Fundo: Valor inválido: informe um número maior que 0 e até 10000");
  EXPECT_EQ(calcula_redondo({"1e308", "10", "4"}, pt()).motivo,
            "Raio do Fundo: Valor inválido: informe um número maior que 0 e até 10000");
  EXPECT_EQ(calcula_redondo({"12", "10", "0"}, pt()).motivo, "Luz: Valor inválido: informe um número maior que 0 e até 300");
  // The depth's range left by the radius and the gap.
  EXPECT_EQ(calcula_oval({"20", "30", "5"}, pt()).motivo,
            "Profundidade do Canal: Valor inválido: informe um número maior que 0 e até 17,5");
  EXPECT_EQ(calcula_caixa({"200", "1", "6", "10", ""}, pt()).motivo,
            "Largura Fundo do Canal: Valor inválido: informe um número de 198 a 200");
  EXPECT_EQ(calcula_redondo({"10", "1", "25"}, pt()).motivo,
            "Luz: Valor inválido: informe um número maior que 0 e menor que 20");
}

// Every box, given a number far beyond any groove, is told the range it takes: never the largest
// number a float holds.
TEST(CanalUsinado, TodaRecusaDizAFaixaDaCaixa) {
  for (const CaixaUsinado& c : caixas_usinado())
    for (const char* texto : {"1e308", "3,5e38", "-1e30"}) {
      const auto motivo = recusa_do_valor(pt(), c.regra, texto);
      ASSERT_TRUE(motivo.has_value()) << c.nome << " " << texto;
      EXPECT_EQ(motivo->find("E+"), std::string::npos) << c.nome << ": " << *motivo;
      EXPECT_EQ(motivo->find("e+"), std::string::npos) << c.nome << ": " << *motivo;
    }
}

// When both centre descriptions are given the centre height is written last and stands.
TEST(CanalUsinado, DogboneComAsDuasFormasGuardaAAltura) {
  const ConversaoUsinado c = calcula_dogbone({"30", "12", "4", "100", "0", "60"}, pt());
  EXPECT_EQ(colunas(c), (Colunas{{10, "12"}, {11, "0"}, {2, "4"}, {3, "100,00"}, {6, "0"}, {5, "0"}}));
}

TEST(CanalUsinado, FamiliaPeloNomeDoCanal) {
  const std::pair<const char*, FamiliaUsinado> casos[] = {
      {"Oval", FamiliaUsinado::Oval},          {"Redondo", FamiliaUsinado::Redondo},
      {"Redondo Torce na Saída", FamiliaUsinado::Redondo}, {"Caixa H", FamiliaUsinado::Caixa},
      {"Oval Sueco", FamiliaUsinado::Caixa},   {"Dogbone", FamiliaUsinado::Dogbone},
      {"Diamante Horizontal", FamiliaUsinado::Diamante}, {"Oval Caixa HV", FamiliaUsinado::OvalCaixa},
      {"Oval de Raio Duplo", FamiliaUsinado::Nenhuma}, {"Passe Canteador", FamiliaUsinado::Nenhuma},
      {"", FamiliaUsinado::Nenhuma}};
  for (const auto& [nome, f] : casos) EXPECT_EQ(familia_usinado(nome, 0), f) << nome;
}

TEST(CanalUsinado, GravaSoAsColunasDaConversaoNoPasseAtual) {
  auto p = std::make_unique<Projeto>();
  p->passe_atual = 3;
  p->dados_passe[3][2] = "7";
  p->dados_passe[4][1] = "9";
  aplica_canal_usinado(*p, calcula_oval({"20", "8", "4"}, pt()));
  EXPECT_EQ(p->dados_passe[3][1], "4");
  EXPECT_EQ(p->dados_passe[3][3], "34,64");
  EXPECT_EQ(p->dados_passe[3][2], "7");
  EXPECT_EQ(p->dados_passe[4][1], "9");
  aplica_canal_usinado(*p, calcula_oval({"", "8", "4"}, pt()));
  EXPECT_EQ(p->dados_passe[3][1], "4");
}

TEST(CanalUsinado, CaixasDoCentroDoDogbone) {
  const CentroDogbone antes{true, false};
  struct {
    const char *l, *a, *h;
    bool la, al;
  } casos[] = {{"", " ", "", true, true},  {"30", "", "", true, false}, {"", "120", "", true, false},
               {"", "", "12", false, true}, {"30", "", "12", true, false}};
  for (const auto& k : casos) {
    const CentroDogbone c = verifica_dogbone(k.l, k.a, k.h, antes);
    EXPECT_EQ(c.largura_angulo, k.la) << k.l << "|" << k.a << "|" << k.h;
    EXPECT_EQ(c.altura, k.al) << k.l << "|" << k.a << "|" << k.h;
  }
}

}  // namespace
