// A groove is judged as a groove first, from its typed values alone: a groove they describe none
// of is never calculated and never blamed on the bar. Where the technical grid can refuse the value
// at its cell it does, with the range the other values leave; otherwise the pass names the values
// in conflict.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculo.h"
#include "calc/canal_possivel.h"
#include "calc/edicao_grade.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"

namespace {

std::unique_ptr<Projeto> calculado(void (*monta)(Projeto&)) {
  auto prj = std::make_unique<Projeto>();
  monta(*prj);
  calcula_laminador(*prj);
  return prj;
}

struct Edicao {
  const char* nome;
  void (*monta)(Projeto&);
  int passe, coluna;
  std::vector<std::pair<int, const char*>> valores;  // column, value
  const char* motivo;  // a reason that ends in "*" is checked up to there
};

TEST(CanalPossivel, OCanalImpossivelNomeiaOsValoresEmConflito) {
  const Edicao edicoes[] = {
      // The first box of the bar mill, 181,48 wide and 115,95 high: its flanks meet at its bottom
      // from 57,42° on (181,48 = 115,95 · tan 57,42°).
      {"caixa HV a 65°", monta_exemplo_laminador_barras, 2, 0, {{col_passe::caixa::angulo_lateral, "65"}},
       "o canal é impossível: flancos de 65° com Largura 181,48 e Altura 115,95 se cruzam antes do fundo (com estas "
       "medidas o ângulo lateral fica abaixo de 57,42°)"},
      {"caixa H a 85°", monta_vergalhao_com_corte, 3, 0, {{col_passe::caixa::angulo_lateral, "85"}},
       "o canal é impossível: flancos de 85° com Largura *"},
      {"oval sueco a 85°", monta_chatos_e_quadrados, 5, 0, {{col_passe::caixa::angulo_lateral, "85"}},
       "o canal é impossível: flancos de 85° com Largura *"},
      {"dogbone a 85°", monta_vergalhao_com_corte, 6, 0, {{col_passe::dogbone::angulo_lateral, "85"}},
       "o canal é impossível: flancos de 85° com Largura Teórica *"},
      // A round of Ø200 88 high at a design gap of 6: its arcs rise 100 in the two rolls before
      // their 30° flanks start, more than the 82 the groove is deep.
      {"redondo que não fecha", monta_redondos, 7, 0,
       {{col_passe::redondo::diametro, "200"}, {col_passe::redondo::altura, "88"}},
       "o canal é impossível: o redondo de Diâmetro 200 não fecha na Altura 88 com luz de projeto 6: seus arcos "
       "chegam à superfície do cilindro antes dos flancos de 30° (a altura fica acima de 106,00)"},
      {"diamante de diagonais trocadas", monta_redondos, 8, 0, {{col_passe::diamante::diagonal_maior, "60"}},
       "o canal é impossível: Diagonal Maior 60 do diamante não maior que a Diagonal Menor 70"},
      {"oval caixa sem fator", monta_redondos, 6, 0, {{col_passe::oval_caixa::fator_alargamento, "0"}},
       "o canal é impossível: Fator de Alargamento 0 no oval caixa HV: a barra que não alarga não forma seção de "
       "saída neste canal (o fator fica acima de 0)"},
      {"oval caixa sem profundidade", monta_redondos, 6, 0, {{col_passe::oval_caixa::profundidade_canal, "0"}},
       "o canal é impossível: Profundidade do Canal 0 no oval caixa HV: sem profundidade não há canal (a "
       "profundidade fica acima de 0)"},
  };
  for (const Edicao& e : edicoes) {
    SCOPED_TRACE(e.nome);
    auto prj = calculado(e.monta);
    for (int p = 2; p <= e.passe; ++p) ASSERT_TRUE(prj->situacao_calculo_passe[p]) << p;
    for (const auto& [c, v] : e.valores) prj->dados_passe[e.passe][c] = v;
    calcula_laminador(*prj);
    for (int p = 2; p < e.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
    EXPECT_FALSE(prj->situacao_calculo_passe[e.passe]);
    std::string motivo = e.motivo;
    const std::string& dito = prj->motivo_nao_calculado[e.passe];
    if (motivo.back() == '*') {
      motivo.pop_back();
      EXPECT_EQ(dito.substr(0, motivo.size()), motivo);
    } else {
      EXPECT_EQ(dito, motivo);
    }
  }
}

const std::pair<const char*, void (*)(Projeto&)> kLaminadores[] = {
    {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
    {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
    {"vergalhao", monta_vergalhao_com_corte},                {"redondos", monta_redondos},
    {"chatos", monta_chatos_e_quadrados}};

// Every typed groove the judge refuses, over every pass of the shipped examples and the all-types
// mills with each groove value in turn scaled by 0,2 ... 5 or a flank angle set to 30 ... 85°: the
// technical grid refuses it at its cell with the range the other values leave (and stores
// nothing), or, where the judge bounds not that value, the pass is not calculated and names it.
TEST(CanalPossivel, RecusadoNaCelulaOuNomeado) {
  int na_celula = 0, nomeados = 0;
  for (const auto& [nome, monta] : kLaminadores) {
    auto prj = calculado(monta);
    const auto colunas = prj->dados_passe;
    const auto equip = prj->dados_equip;
    const int passes = prj->passes_analisados;
    for (int p = 2; p <= passes; ++p) {
      for (const auto& [c, rotulo] : valores_do_canal(*prj, p)) {
        const double v = *numero_opcional(colunas[p][c]);
        std::vector<double> candidatos;
        if (rotulo.rfind("Ângulo Lateral", 0) == 0)
          candidatos = {30, 45, 60, 75, 85};
        else
          for (double f : {0.2, 0.5, 0.8, 1.25, 2.0, 5.0}) candidatos.push_back(v * f);
        for (double x : candidatos) {
          prj->dados_passe = colunas;
          prj->dados_equip = equip;
          const std::string valor = texto_do_numero(x);
          prj->dados_passe[p][c] = valor;
          const auto juizo = canal_impossivel(*prj, p);
          if (!juizo) continue;
          SCOPED_TRACE(std::string(nome) + ", passe " + std::to_string(p - 1) + ", " + rotulo + " " + valor + ": " +
                       juizo->motivo);
          bool com_faixa = false;
          for (const auto& f : juizo->faixas) com_faixa = com_faixa || f.coluna == c;
          if (com_faixa) {
            // Typed into the grid with the groove as it stood: refused at the cell, nothing stored.
            prj->dados_passe = colunas;
            calcula_laminador(*prj);
            prj->passe_atual = static_cast<decltype(prj->passe_atual)>(p);
            CelulaEditada celula;
            celula.coluna_passe = c;
            celula.tipo_canal = apara(prj->dados_equip[p][col_equip::tipo_canal]);
            const ResultadoEdicao r = EditaCelulaCanal(*prj, celula, valor);
            EXPECT_TRUE(r.restaura_anterior);
            EXPECT_FALSE(r.ciclo);
            ASSERT_TRUE(r.mensagem);
            EXPECT_EQ(r.mensagem->rfind(rotulo + " deve ser um valor ", 0), 0u) << *r.mensagem;
            EXPECT_EQ(std::string(prj->dados_passe[p][c]), std::string(colunas[p][c]));
            ++na_celula;
          }
          // The value stored another way (the data editor, an old file): the pass names it.
          prj->dados_passe = colunas;
          prj->dados_equip = equip;
          prj->dados_passe[p][c] = valor;
          calcula_laminador(*prj);
          EXPECT_FALSE(prj->situacao_calculo_passe[p]);
          if (prj->motivo_nao_calculado[p].rfind("o cálculo parou", 0) != 0) {
            EXPECT_EQ(prj->motivo_nao_calculado[p], juizo->motivo);
            ++nomeados;
          }
        }
      }
    }
  }
  EXPECT_GT(na_celula, 0);
  EXPECT_GT(nomeados, 0);
}

}  // namespace
