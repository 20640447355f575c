// How the reports read a stored groove type: its two-letter abbreviation and the columns of the
// initial section they print, for every code, every display name of the four languages and a few
// texts that are no type.
#include <gtest/gtest.h>

#include <utility>

#include "calc/relatorios/campos_passe.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/projeto.h"

namespace {

TEST(TiposCanalRelatorios, AbreviaturaEColunasDaSecaoInicialEmQuatroIdiomas) {
  // The initial-section columns per language (0, 1000, 2000, 3000): L the side twice (square,
  // round), R width and height (flat, rectangle), - none. A language without a text for a type's
  // name compares the type with "", so the empty text matches there.
  const struct {
    const char* tipo;
    const char* abreviatura[4];
    const char* colunas;
  } casos[] = {
      {"OVAL", {"OV", "OV", "OV", "OV"}, "----"},
      {"SUEC", {"OS", "OH", "OS", "OH"}, "----"},
      {"OVCA", {"", "", "", ""}, "----"},
      {"OVRD", {"", "", "", ""}, "----"},
      {"DIAM", {"DT", "DT", "DT", "DT"}, "----"},
      {"DIAH", {"DH", "DH", "DH", "DH"}, "----"},
      {"CAIX", {"CT", "BT", "BT", "BT"}, "----"},
      {"CAIH", {"CH", "BH", "BH", "BH"}, "----"},
      {"LISO", {"LT", "LT", "PT", "LT"}, "RRRR"},
      {"LISH", {"LH", "LH", "PH", "LH"}, "RRRR"},
      {"REDO", {"RD", "RD", "RD", "RD"}, "LLLL"},
      {"QUAC", {"QC", "CC", "SC", "CC"}, "----"},
      {"CAPE", {"CG", "CG", "BG", "CG"}, "----"},
      {"DOGB", {"DB", "DB", "DB", "DB"}, "----"},
      {"SLIT", {"SL", "SL", "SL", "SL"}, "----"},
      {"QUAD", {"QD", "CD", "SQ", "CD"}, "LLLL"},
      {"Oval", {"OV", "", "", ""}, "----"},
      {"Quadrado", {"QD", "", "", ""}, "L---"},
      {"Redondo", {"RD", "RD", "", ""}, "LL--"},
      {"Oval Sueco", {"OS", "", "", ""}, "----"},
      {"Oval Caixa HV", {"", "", "", ""}, "----"},
      {"Oval de Raio Duplo", {"", "", "", ""}, "----"},
      {"Oval Horizontal", {"", "", "", ""}, "----"},
      {"Diamante Torce na Saída", {"DT", "", "", ""}, "----"},
      {"Diamante Horizontal", {"DH", "", "", ""}, "----"},
      {"Caixa HV", {"CT", "", "", ""}, "----"},
      {"Caixa H", {"CH", "", "", ""}, "----"},
      {"Mesa Lisa HV", {"LT", "", "", ""}, "----"},
      {"Mesa Lisa H", {"LH", "", "", ""}, "----"},
      {"Redondo Torce na Saída", {"RD", "", "", ""}, "----"},
      {"Retângulo", {"LT", "", "", ""}, "R---"},
      {"Retângulo Horizontal", {"LH", "", "", ""}, "R---"},
      {"Quadrado Auto-Centrante", {"QC", "", "", ""}, "----"},
      {"Passe Canteador", {"CG", "", "", ""}, "----"},
      {"Dogbone", {"DB", "DB", "", ""}, "----"},
      {"Slit", {"SL", "SL", "", ""}, "----"},
      {"Óvalo", {"", "", "", ""}, "----"},
      {"Óvalo hexagonal", {"", "OH", "", ""}, "----"},
      {"Rombo horizontal", {"", "DH", "", ""}, "----"},
      {"Cuadrado", {"", "", "", ""}, "----"},
      {"Round", {"", "", "RD", ""}, "--L-"},
      {"Round H", {"", "", "RD", ""}, "--L-"},
      {"Mesa Lisa Horizontal", {"", "", "", ""}, "----"},
      {"Caixa Torce na Saída", {"", "", "", ""}, "----"},
      {"", {"", "CD", "SQ", "CD"}, "-LLL"},
      {"quadrado", {"", "", "", ""}, "----"},
      {"Square", {"", "", "", ""}, "----"},
      {"REDO ", {"", "", "", ""}, "----"},
      {"Redondo ", {"", "", "", ""}, "----"},
  };
  Projeto prj;
  limpa_projeto(prj);
  for (const auto& c : casos) {
    for (int l = 0; l < 4; ++l) {
      const int d = 1000 * l;
      EXPECT_EQ(abreviatura_canal(c.tipo, d), c.abreviatura[l]) << "[" << c.tipo << "] @" << d;
      prj.deslocamento_idioma = d;
      prj.dados_equip[1][col_equip::tipo_canal] = c.tipo;
      std::pair<int, int> esperado{0, 0};
      if (c.colunas[l] == 'L') esperado = {col_passe::secao_inicial::lado, col_passe::secao_inicial::lado};
      if (c.colunas[l] == 'R') esperado = {col_passe::secao_inicial::largura, col_passe::secao_inicial::altura};
      EXPECT_EQ(colunas_secao_inicial(prj), esperado) << "[" << c.tipo << "] @" << d;
    }
  }
}

}  // namespace
