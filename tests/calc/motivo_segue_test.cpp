// Every reason points a way that works, tested by following it: for each failure of a harness
// (every groove type of the all-types mills, each way a pass fails, and every pass of the shipped
// examples with its groove values scaled), the measure the reason names is changed the way it
// implies (a groove not lower than the bar: a lower groove; a spread with no solution for the
// reduction: a higher one; a bar that does not fit, a section or arc the groove does not give: a
// wider groove; a negative spread: a larger spread factor). Wherever any change of that measure makes the pass calculate, the change the reason
// implies does; and no reason names a bar measure at or below 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/canal_teste.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"

namespace {



// The measure a reason names, as the column that sets it, and the values of it that follow the
// reason and that go the other way.
struct Medida {
  const char* nome;
  std::vector<std::vector<int>> colunas;  // each set changed together, by the same factor
  std::vector<double> segue, contraria;  // factors on the columns (or values, for the spread factor)
  bool valores = false;
};

// The gap and the columns that set the groove's height at it, by type.
std::vector<int> colunas_da_altura(const Projeto& prj, int q) {
  const std::string t = tipo_canal(prj, q);
  if (t.rfind("Redondo", 0) == 0) {
    // A round of a height of its own (not its diameter) is as deep as that height.
    const auto& col = prj.dados_passe[q];
    const auto h = numero_opcional(col[col_passe::redondo::altura]);
    const bool propria = h && *h > 0 && col[col_passe::redondo::altura] != col[col_passe::redondo::diametro];
    return {col_passe::luz, propria ? col_passe::redondo::altura : col_passe::redondo::diametro};
  }
  if (t == "Quadrado" || t == "Quadrado Auto-Centrante") return {col_passe::luz, 3};
  if (t == "Slit") return {col_passe::luz, col_passe::slit::altura_centro};
  if (t == "Oval Caixa HV") return {col_passe::luz, col_passe::oval_caixa::profundidade_canal};
  if (t.rfind("Mesa Lisa", 0) == 0 || t.rfind("Retângulo", 0) == 0) return {col_passe::luz};
  return {col_passe::luz, 4};  // the height, or the minor diagonal
}

// The groove's height changed by its gap, by its depth, or by both.
std::vector<std::vector<int>> alturas(const Projeto& prj, int q) {
  std::vector<std::vector<int>> r = {{col_passe::luz}};
  const auto ambos = colunas_da_altura(prj, q);
  if (ambos.size() > 1) {
    r.push_back(ambos);
    r.push_back({ambos.begin() + 1, ambos.end()});
  }
  return r;
}

// The measure of a reason by its way; none for a reason that names no bar.
std::optional<Medida> medida_do_motivo(const Projeto& prj, int q, const std::string& motivo) {
  if (motivo.find("; barra de entrada ") == std::string::npos) return std::nullopt;
  const std::string modo = motivo.substr(0, motivo.find(':'));
  // The groove's height: its gap and the dimension that sets its depth, changed together.
  if (modo == "a barra não é reduzida")
    return Medida{"altura do canal", alturas(prj, q), {0.9, 0.75, 0.5, 0.3, 0.1}, {1.1, 1.5, 2, 3}};
  // A reduction the spread cannot follow: less of it, an opener gap, as the reason says.
  if (modo == "o alargamento não tem solução" && motivo.find("(o canal reduz a barra demais)") != std::string::npos)
    return Medida{"altura do canal", alturas(prj, q), {1.1, 1.25, 1.5, 2, 3}, {0.9, 0.75, 0.5}};
  if (modo == "o alargamento é negativo")
    return Medida{"fator de alargamento", {{coluna_fator_alargamento(tipo_canal(prj, q))}}, {0.5, 1, 1.5}, {-2, -5}, true};
  // An arc that misses the bar says which way it meets it.
  if (modo.rfind("o arco do canal", 0) == 0) EXPECT_NE(motivo.find("(um oval mais largo abre o arco)"), std::string::npos);
  // A groove that does not take the bar, give it a section or a spread, or meet it with its arc:
  // the groove's width (its first dimension in every type; the box oval's three widths).
  std::vector<int> largura = {3};
  if (tipo_canal(prj, q) == "Oval Caixa HV") largura = {3, 4, 5};
  return Medida{"largura do canal", {largura}, {1.1, 1.25, 1.5, 2, 3}, {0.9, 0.75, 0.5}};
}

struct Contagem {
  std::map<std::string, int> por_modo, seguido;
  int falhas = 0;
};

// The first pass not calculated of `prj` (as calculated), its reason followed.
void segue_o_motivo(Projeto& prj, const std::string& onde, Contagem& n) {
  int q = 2;
  while (q <= prj.passes_analisados && prj.situacao_calculo_passe[q]) ++q;
  if (q > prj.passes_analisados) return;
  const std::string motivo = prj.motivo_nao_calculado[q];
  const auto medida = medida_do_motivo(prj, q, motivo);
  if (!medida) return;
  SCOPED_TRACE(onde + ", passe " + std::to_string(q - 1) + " (" + tipo_canal(prj, q) + "): " + motivo);
  ++n.falhas;
  const std::string modo = motivo.substr(0, motivo.find(':'));
  ++n.por_modo[modo];
  // The bar's measure, the clause's second number: never at or below 0.
  const std::vector<double> v = numeros_do_motivo(motivo.substr(0, motivo.find(';')));
  if (v.size() >= 2) EXPECT_GT(v[1], 0) << "names a bar measure at or below 0";
  const auto colunas = prj.dados_passe;
  const auto equip = prj.dados_equip;
  const auto calcula_com = [&](const std::vector<int>& conjunto, double f) {
    prj.dados_passe = colunas;
    prj.dados_equip = equip;
    for (int c : conjunto) {
      if (medida->valores) {
        prj.dados_passe[q][c] = texto_do_numero(f);
      } else if (const auto x = numero_opcional(colunas[q][c]); x) {
        prj.dados_passe[q][c] = texto_do_numero(*x * f);
      }
    }
    calcula_laminador(prj);
    return static_cast<bool>(prj.situacao_calculo_passe[q]);
  };
  bool segue = false, contraria = false;
  for (const auto& conjunto : medida->colunas) {
    for (double f : medida->segue) segue = segue || calcula_com(conjunto, f);
    for (double f : medida->contraria) contraria = contraria || calcula_com(conjunto, f);
  }
  prj.dados_passe = colunas;
  prj.dados_equip = equip;
  if (segue) ++n.seguido[modo];
  if (!segue) {
    // Where the reason's way does not work, no other way works either: the gap or the groove's
    // width, either way.
    const std::vector<Medida> outras = {
        Medida{"luz menor", {{col_passe::luz}}, {0.9, 0.75, 0.5, 0.3, 0.1}, {}},
        Medida{"largura maior", {{3}}, {1.1, 1.25, 1.5, 2, 3}, {}},
        Medida{"largura menor", {{3}}, {0.9, 0.75, 0.5}, {}},
        Medida{"luz maior", {{col_passe::luz}}, {1.1, 1.5, 2, 3}, {}}};
    for (const Medida& m : outras) {
      bool ok = false;
      for (double f : m.segue) {
        prj.dados_passe = colunas;
        prj.dados_equip = equip;
        for (int c : m.colunas[0])
          if (const auto x = numero_opcional(colunas[q][c]); x) prj.dados_passe[q][c] = texto_do_numero(*x * f);
        calcula_laminador(prj);
        ok = ok || prj.situacao_calculo_passe[q];
      }
      EXPECT_FALSE(ok) << "the reason's way does not work, a " << m.nome << " does";
    }
    prj.dados_passe = colunas;
    prj.dados_equip = equip;
  }
  EXPECT_TRUE(segue || !contraria) << "the other way makes it calculate (" << medida->nome << ")";
}

void escala(Projeto& prj, int p, double f) {
  for (int c = 1; c <= kColunasPasse; ++c) {
    if (c == col_passe::medida_auxiliar_barra) continue;
    if (const auto v = numero_opcional(prj.dados_passe[p][c]); v && *v != 0) prj.dados_passe[p][c] = texto_do_numero(*v * f);
  }
}

void mostra(const Contagem& n) {
  std::cout << n.falhas << " reasons followed; by way (followed / met):\n";
  for (const auto& [modo, k] : n.por_modo)
    std::cout << "  " << modo << ": " << (n.seguido.count(modo) ? n.seguido.at(modo) : 0) << " / " << k << "\n";
}

// Every groove type of the all-types mills, each way a pass fails.
TEST(MotivoSegue, CadaTipoCadaModo) {
  Contagem n;
  for (const auto& mill : projetos_todos_canais()) {
    auto base = std::make_unique<Projeto>();
    mill.monta(*base);
    calcula_laminador(*base);
    const auto colunas = base->dados_passe;
    const auto equip = base->dados_equip;
    const int passes = base->passes_analisados;
    const auto calculado = base->situacao_calculo_passe;
    for (int p = 2; p <= passes; ++p) {
      if (!calculado[p]) continue;
      const std::vector<std::pair<const char*, std::function<void(Projeto&)>>> edicoes = {
          {"canal mais alto que a barra",
           [p](Projeto& prj) {
             prj.dados_passe[p][col_passe::luz] =
                 texto_do_numero(std::round(prj.resultados_passe[p - 1][slot::altura_entrada_seguinte]) + 10);
           }},
          {"barra mais larga que o canal", [p](Projeto& prj) { escala(prj, p, 0.4); }},
          {"alargamento abaixo de 0",
           [p](Projeto& prj) { prj.dados_passe[p][coluna_fator_alargamento(tipo_canal(prj, p))] = "-1"; }},
          {"passe anterior maior", [p](Projeto& prj) { escala(prj, p - 1, 1.25); }},
          {"sem seção de saída", [p](Projeto& prj) { escala(prj, p, 0.3); }},
      };
      for (const auto& [nome, edita] : edicoes) {
        base->dados_passe = colunas;
        base->dados_equip = equip;
        calcula_laminador(*base);
        edita(*base);
        calcula_laminador(*base);
        segue_o_motivo(*base, std::string(mill.nome) + ": " + nome, n);
      }
    }
  }
  mostra(n);
  EXPECT_GT(n.falhas, 0);
}

// Every pass of the shipped examples with its groove values and gap scaled.
TEST(MotivoSegue, ExemplosEmEscala) {
  const std::pair<const char*, void (*)(Projeto&)> exemplos[] = {
      {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
      {"Laminador contínuo de 49 passes", monta_exemplo_49_passes}};
  Contagem n;
  for (const auto& [nome, monta] : exemplos) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    const auto colunas = prj->dados_passe;
    const auto equip = prj->dados_equip;
    const int passes = prj->passes_analisados;
    for (int e = 2; e <= passes; ++e)
      for (double f : {0.3, 0.5, 0.8, 1.25, 2.0, 3.0}) {
        prj->dados_passe = colunas;
        prj->dados_equip = equip;
        escala(*prj, e, f);
        calcula_laminador(*prj);
        segue_o_motivo(*prj, std::string(nome) + ", passe " + std::to_string(e - 1) + " x " + std::to_string(f), n);
      }
  }
  mostra(n);
  EXPECT_GT(n.falhas, 0);
}

}  // namespace

namespace {

// A designer's edits whose reasons sent the wrong way, or that calculated a bar higher than it
// entered: each says what is wrong.
TEST(MotivoSegue, OQueEstaErrado) {
  struct Caso {
    const char* nome;
    void (*monta)(Projeto&);
    int passe;
    std::vector<std::pair<int, const char*>> valores;
    const char* motivo;
  };
  const Caso casos[] = {
      // The first oval of "Redondos" at 0,7 of its size, narrower than the 160 round it takes.
      {"oval mais estreito que o redondo", monta_exemplo_redondos, 2,
       {{col_passe::luz, "8,904"}, {col_passe::luz_de_projeto, "8,904"}, {col_passe::oval::largura, "138,187"},
        {col_passe::oval::altura, "81,648"}},
       "a barra não cabe: largura 160,00 da barra maior que a largura teórica do canal 138,19; barra de entrada 160,00 "
       "x 160,00 (da Seção Inicial) no oval de largura 138,187 e altura 81,648 com luz 8,904"},
      // The slitting pass opened to 40: its collars stand 38,5 apart over a bar 19,8 high.
      {"slit aberto", monta_exemplo_vergalhao_com_corte, 16, {{col_passe::luz, "40"}},
       "a barra não é reduzida: altura da alma do canal 38,50 não menor que a altura 19,80 da barra; *"},
      // The self-centring square opened to 160 over a bar 141,37 high.
      {"quadrado auto-centrante aberto", monta_chatos_e_quadrados, 6, {{col_passe::luz, "160"}},
       "a barra não é reduzida: altura do canal 285,14 não menor que a altura 141,37 da barra; *"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = std::make_unique<Projeto>();
    c.monta(*prj);
    calcula_laminador(*prj);
    for (const auto& [coluna, valor] : c.valores) prj->dados_passe[c.passe][coluna] = valor;
    calcula_laminador(*prj);
    for (int p = 2; p < c.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
    EXPECT_FALSE(prj->situacao_calculo_passe[c.passe]);
    std::string motivo = c.motivo;
    if (motivo.back() == '*') {
      motivo.pop_back();
      EXPECT_EQ(prj->motivo_nao_calculado[c.passe].substr(0, motivo.size()), motivo);
    } else {
      EXPECT_EQ(prj->motivo_nao_calculado[c.passe], motivo);
    }
  }
}

}  // namespace
