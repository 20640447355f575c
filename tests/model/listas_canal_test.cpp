// The dimension list of a pass's bar and the groove input list of a pass.
#include "model/listas_canal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/projeto.h"

namespace {

// Checks the two lists that a groove type and a pass number produce: lista_dimensoes_canal fills
// dimensoes_canal from the pass results, and lista_dados_canal fills dados_canal with the labels
// and units of the input rows. The type is given as text, either a short code or a full name, and
// the expected rows come from tables written out in the tests. Rows count from 1 up to
// ListaDimensoes::kLinhas, so the vectors used for comparison sit one position lower. The input
// list also has an effect on the project itself, turning blank cells of dados_passe into "0", and
// the last tests cover which cells change.
struct Linha {
  std::string rotulo;
  double valor;
  std::string unidade;
};

// Copies rows 1 to kLinhas and then drops empty rows from the end only, so an empty row in the
// middle keeps its place and element i of the result is still row i + 1. A row counts as empty
// only when label, unit and value are all clear; a leftover number without a label therefore still
// lengthens the result and shows up in the size comparison.
std::vector<Linha> linhas(const ListaDimensoes& l) {
  std::vector<Linha> v;
  for (int i = 1; i <= ListaDimensoes::kLinhas; ++i) v.push_back({l.rotulo[i], l.valor[i], l.unidade[i]});
  while (!v.empty() && v.back().rotulo.empty() && v.back().unidade.empty() && v.back().valor == 0) v.pop_back();
  return v;
}

// Results of pass 5: width 40, height 20, bottom radius 5, gap radius 3, side 30.
class DimensoesCanal : public ::testing::Test {
 protected:
  // The five numbers differ from one another, so a row that reads the wrong result index gives a
  // wrong value instead of passing by coincidence.
  void SetUp() override {
    auto& r = prj.resultados_passe[5];
    r[10] = 40;
    r[17] = 20;
    r[18] = 5;
    r[22] = 3;
    r[9] = 30;
  }
  Projeto prj;
};

// Each value names one set of rows that several groove types share; esperadas turns it into the
// rows themselves.
enum class Conjunto { F, FL, FD, S, Slit };

std::vector<Linha> esperadas(Conjunto c) {
  const Linha largura{"Largura", 40, "mm"}, altura{"Altura", 20, "mm"}, fundo{"Raio do Fundo", 5, "mm"},
      luz{"Raio na Luz", 3, "mm"};
  switch (c) {
    case Conjunto::F: return {largura, altura, fundo, luz};
    case Conjunto::FL: return {largura, altura, fundo, luz, {"Lado", 30, "mm"}};
    // The diameter is not among the stored results: 6 is twice the gap radius of 3 put in r[22].
    case Conjunto::FD: return {largura, altura, fundo, luz, {"Diâmetro na Luz", 6, "mm"}};
    case Conjunto::S: return {largura, altura, luz};
    // Slit is the one set whose width is not the 40 of r[10]: it expects 20, the same number as
    // its height.
    case Conjunto::Slit: return {{"Largura", 20, "mm"}, altura, fundo, luz, {"Diâmetro na Luz", 6, "mm"}};
  }
  // Every enumerator returns inside the switch; this covers the path after it, which the compiler
  // still sees as reachable.
  return {};
}

TEST_F(DimensoesCanal, CadaTipoDeCanal) {
  // Many grooves appear twice, once by code and once by full name, and both must give the same
  // title and rows.
  const struct {
    const char* tipo;
    const char* titulo;
    Conjunto conjunto;
  } casos[] = {
      {"SLIT", "Slit", Conjunto::Slit},
      {"Slit", "Slit", Conjunto::Slit},
      {"DOGB", "Dogbone", Conjunto::S},
      {"Dogbone", "Dogbone", Conjunto::S},
      {"QUAC", "Quadrado Auto-Centrante", Conjunto::FL},
      {"DIAM", "Diamante Torce na Saída", Conjunto::FL},
      {"Diamante Horizontal", "Diamante Horizontal", Conjunto::FL},
      {"OVAL", "Oval", Conjunto::F},
      {"Oval Horizontal", "Oval Horizontal", Conjunto::F},
      {"OVCA", "Oval Caixa HV", Conjunto::F},
      {"OVRD", "Oval de Raio Duplo", Conjunto::F},
      {"QUAD", "Quadrado", Conjunto::FL},
      {"Quadrado", "Quadrado", Conjunto::FL},
      {"REDO", "Redondo", Conjunto::FD},
      {"Redondo Torce na Saída", "Redondo Torce na Saída", Conjunto::FD},
      {"SUEC", "Oval Sueco", Conjunto::F},
      {"CAIX", "Caixa HV", Conjunto::F},
      {"Caixa HV", "Caixa HV", Conjunto::F},
      {"CAIH", "Caixa H", Conjunto::F},
      {"Passe Canteador", "Passe Canteador", Conjunto::F},
      {"LISO", "Mesa Lisa HV", Conjunto::S},
      {"Retângulo", "Mesa Lisa HV", Conjunto::S},
      {"LISH", "Mesa Lisa H", Conjunto::S},
      {"Retângulo Horizontal", "Mesa Lisa H", Conjunto::S},
  };
  // All cases run on the same project, so each list is built over the previous one. After "Redondo
  // Torce na Saída" with five rows, "SUEC" must come out with four.
  for (const auto& c : casos) {
    lista_dimensoes_canal(prj, c.tipo, 5);
    EXPECT_EQ(prj.dimensoes_canal.titulo, c.titulo) << c.tipo;
    const auto obtidas = linhas(prj.dimensoes_canal);
    const auto esperado = esperadas(c.conjunto);
    // Must be an ASSERT: the loop below indexes obtidas by the expected size and would read past
    // its end if the list were shorter.
    ASSERT_EQ(obtidas.size(), esperado.size()) << c.tipo;
    for (std::size_t i = 0; i < esperado.size(); ++i) {
      EXPECT_EQ(obtidas[i].rotulo, esperado[i].rotulo) << c.tipo << " row " << i + 1;
      EXPECT_DOUBLE_EQ(obtidas[i].valor, esperado[i].valor) << c.tipo << " row " << i + 1;
      EXPECT_EQ(obtidas[i].unidade, esperado[i].unidade) << c.tipo << " row " << i + 1;
    }
  }
}

TEST_F(DimensoesCanal, TipoNaoReconhecidoNaoTemLinhas) {
  for (const char* tipo : {"", "caix", "oval", "Óvalo", "0"}) {
    // Fills five rows first, so that the empty result afterwards proves the unknown type cleared
    // them. Matching is case-sensitive: "caix" is unknown although "CAIX" is a valid code.
    lista_dimensoes_canal(prj, "REDO", 5);
    lista_dimensoes_canal(prj, tipo, 5);
    EXPECT_EQ(prj.dimensoes_canal.linhas_com_rotulo(), 0) << tipo;
    EXPECT_TRUE(linhas(prj.dimensoes_canal).empty()) << tipo;
  }
}

TEST_F(DimensoesCanal, UmaListaCurtaApagaAsLinhasDaAnterior) {
  lista_dimensoes_canal(prj, "QUAD", 5);
  lista_dimensoes_canal(prj, "Dogbone", 5);
  EXPECT_EQ(prj.dimensoes_canal.linhas_com_rotulo(), 3);
  // QUAD fills five rows and Dogbone three, so rows 4 and 5 are the ones that could keep old
  // contents; label, value and unit must each be cleared.
  for (int i = 4; i <= 5; ++i) {
    EXPECT_EQ(prj.dimensoes_canal.rotulo[i], "");
    EXPECT_EQ(prj.dimensoes_canal.valor[i], 0.0);
    EXPECT_EQ(prj.dimensoes_canal.unidade[i], "");
  }
}

// Groove input lists: labels of rows 1.., "" for an empty row; units "mm" unless marked °.
struct CasoDados {
  const char* tipo;
  const char* titulo;
  std::vector<std::string> rotulos;
  // Row numbers count from 1 and include the gap rows at the top. For "Redondo" the gaps take rows
  // 1 to 3, diameter and height 4 and 5, and the angle is row 6.
  std::vector<int> linhas_em_graus;  // rows with the unit "°"
};

const std::vector<std::string> kLuzes = {"Luz", "Luz de Projeto", "Luz de Ajuste sem Cedagem"};

// Puts the three gap labels ahead of the given ones, so the first label of resto lands in row 4.
std::vector<std::string> com_luzes(std::vector<std::string> resto) {
  std::vector<std::string> v = kLuzes;
  v.insert(v.end(), resto.begin(), resto.end());
  return v;
}

TEST(DadosCanal, CadaTipoDeCanal) {
  const std::vector<CasoDados> casos = {
      {"DIAM", "Diamante Torce na Saída", com_luzes({"Diagonal Maior", "Diagonal Menor", "Raio do Fundo"}), {}},
      {"Diamante Horizontal", "Diamante Horizontal", com_luzes({"Diagonal Maior", "Diagonal Menor", "Raio do Fundo"}), {}},
      {"OVAL", "Oval", com_luzes({"Largura", "Altura"}), {}},
      {"Oval Horizontal", "Oval Horizontal", com_luzes({"Largura", "Altura"}), {}},
      {"OVCA", "Oval Caixa HV",
       com_luzes({"Largura do Canal", "Largura no Fundo", "Largura Centro Raios Laterais", "Altura",
                  "Profundidade do Canal", "Profundidade Parede Lateral", "Raio Fundo", "Raio Lateral"}),
       {}},
      {"Oval de Raio Duplo", "Oval de Raio Duplo", {"Luz", "Luz de Projeto"}, {}},
      {"OVRD", "Oval de Raio Duplo", {"Luz", "Luz de Projeto"}, {}},
      {"QUAD", "Quadrado", com_luzes({"Lado", "Raio do Fundo"}), {}},
      {"Quadrado", "Quadrado", com_luzes({"Lado", "Raio do Fundo"}), {}},
      {"Redondo", "Redondo", com_luzes({"Diâmetro", "Altura", "Ângulo Lateral"}), {6}},
      {"Redondo Torce na Saída", "Redondo Torce na Saída", com_luzes({"Diâmetro", "Altura", "Ângulo Lateral"}), {6}},
      {"SUEC", "Oval Sueco", com_luzes({"Largura", "Altura", "Raio do Fundo", "Ângulo Lateral"}), {7}},
      {"Caixa HV", "Caixa HV", com_luzes({"Largura", "Altura", "Raio do Fundo", "Ângulo Lateral"}), {7}},
      {"CAIH", "Caixa H", com_luzes({"Largura", "Altura", "Raio do Fundo", "Ângulo Lateral"}), {7}},
      {"CAPE", "Passe Canteador",
       com_luzes({"Largura do Fundo", "Altura", "Raio do Fundo", "Ângulo Lateral na Luz", "Ângulo Lateral no Fundo"}),
       {7, 8}},
      {"Mesa Lisa HV", "Mesa Lisa HV", {"Luz", "", "Luz de Ajuste sem Cedagem"}, {}},
      {"Retângulo", "Mesa Lisa HV", {"Luz", "", "Luz de Ajuste sem Cedagem"}, {}},
      {"LISO", "Mesa Lisa HV", {"Luz", "", "Luz de Ajuste sem Cedagem"}, {}},
      {"LISH", "Mesa Lisa H", {"Luz", "", "Luz de Ajuste sem Cedagem"}, {}},
      {"Retângulo Horizontal", "Mesa Lisa H", {"Luz", "", "Luz de Ajuste sem Cedagem"}, {}},
      {"QUAC", "Quadrado Auto-Centrante", com_luzes({"Lado", "Raio do Fundo", "Raio do Lado", "Concavidade"}), {}},
      {"Dogbone", "Dogbone",
       com_luzes({"Largura Teórica", "Altura", "Ângulo no Centro", "Ângulo Lateral", "Raio do Fundo",
                  "Raio do Fundo Interno", "Raio do Fundo Externo", "Altura no Centro", "Largura no Centro",
                  "Largura no Meio"}),
       {6, 7}},
      {"SLIT", "Slit",
       com_luzes({"Diâmetro", "Largura no Centro", "Ângulo no Centro", "Ângulo Lateral", "Altura no Centro"}), {6, 7}},
      {"", "", {"Luz", "Luz de Projeto"}, {}},
      {"caix", "", {"Luz", "Luz de Projeto"}, {}},
  };
  for (const auto& c : casos) {
    Projeto prj;
    lista_dados_canal(prj, c.tipo, 5);
    const ListaDimensoes& l = prj.dados_canal;
    EXPECT_EQ(l.titulo, c.titulo) << c.tipo;
    // Goes through to kLinhas, past the expected labels, so a surplus row is caught as well.
    for (int i = 1; i <= ListaDimensoes::kLinhas; ++i) {
      const std::size_t k = static_cast<std::size_t>(i) - 1;
      const std::string rotulo = k < c.rotulos.size() ? c.rotulos[k] : "";
      EXPECT_EQ(l.rotulo[i], rotulo) << c.tipo << " row " << i;
      std::string unidade;
      // A row without a label must have no unit either, as in row 2 of the "Mesa Lisa" types,
      // which lies empty between two filled rows.
      if (!rotulo.empty()) {
        bool grau = false;
        for (int g : c.linhas_em_graus) grau = grau || g == i;
        unidade = grau ? "°" : "mm";
      }
      EXPECT_EQ(l.unidade[i], unidade) << c.tipo << " row " << i;
      EXPECT_EQ(l.valor[i], 0.0);
    }
  }
}

TEST(DadosCanal, ColunasEmBrancoMarcadasViramZero) {
  struct Caso {
    const char* tipo;
    std::vector<int> zeradas;  // columns that become "0"
  };
  const Caso casos[] = {
      {"Dogbone", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"SLIT", {4, 5, 6, 7}},
      {"Oval Caixa HV", {3, 4, 5, 6, 7, 8, 9, 10}},
      {"Caixa HV", {}},
      {"", {}},
  };
  for (const auto& c : casos) {
    Projeto prj;
    // Blanks the cells explicitly, since a cleared cell holds "0" and the conversion could not be
    // seen otherwise.
    for (int col = 3; col <= 14; ++col) prj.dados_passe[5][col] = "";
    lista_dados_canal(prj, c.tipo, 5);
    for (int col = 3; col <= 14; ++col) {
      bool zera = false;
      for (int z : c.zeradas) zera = zera || z == col;
      EXPECT_EQ(prj.dados_passe[5][col], zera ? "0" : "") << c.tipo << " p" << col;
    }
    // Building the list again changes nothing more.
    const auto antes = prj.dados_passe;
    // A copy, not a reference, so the second call cannot change what it is compared with.
    const ListaDimensoes lista = prj.dados_canal;
    lista_dados_canal(prj, c.tipo, 5);
    EXPECT_EQ(prj.dados_passe, antes);
    EXPECT_EQ(prj.dados_canal.rotulo, lista.rotulo);
  }
}

// Columns 4 to 7 are the ones Slit converts, so all four texts are candidates. Spaces alone count
// as blank, while "12,5" and even the non-numeric "abc" stay as typed.
TEST(DadosCanal, SoBrancosViramZeroOutrosTextosFicam) {
  Projeto prj;
  prj.dados_passe[5][4] = "   ";
  prj.dados_passe[5][5] = "12,5";
  prj.dados_passe[5][6] = "abc";
  prj.dados_passe[5][7] = "";
  lista_dados_canal(prj, "Slit", 5);
  EXPECT_EQ(prj.dados_passe[5][4], "0");
  EXPECT_EQ(prj.dados_passe[5][5], "12,5");
  EXPECT_EQ(prj.dados_passe[5][6], "abc");
  EXPECT_EQ(prj.dados_passe[5][7], "0");
  EXPECT_EQ(prj.dados_passe[4][4], "0");  // other passes untouched (cleared value)
}

}  // namespace
