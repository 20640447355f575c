// Every reason points a way that works, tested by following it: for each failure of a harness
// (every groove type of the all-types mills, each way a pass fails, every pass of the shipped
// examples with its groove values scaled, and every groove brought down toward its design gap),
// the measure the reason names is changed the way it implies (a groove not lower than the bar: a
// lower groove; a spread with no solution for the reduction, or a negative one the reduction
// gives: a higher one; a bar that does not fit, a section or arc the groove does not give: a wider
// groove; a negative spread of a factor below 0: a larger spread factor). Wherever any change of
// that measure makes the pass calculate, the change the reason implies does; and no reason names a
// bar measure at or below 0.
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
#include "model/tipo_canal.h"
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
  // A slit's lobes are as high as its diameter.
  if (tipo_canal(prj, q) == "Slit") r.push_back({col_passe::slit::diametro});
  return r;
}

// The column and its value that give the groove of pass q the height `h` at its design gap: the
// height typed (or the minor diagonal); the box oval's depth in each roll, half the height above
// the gap; the slit's web; a square's side, whose diagonal stands upright. None for flat rolls.
std::optional<std::pair<int, double>> altura_na_luz_de_projeto(const Projeto& prj, int q, double h) {
  const std::string t = tipo_canal(prj, q);
  const double luz_de_projeto = numero_opcional(prj.dados_passe[q][col_passe::luz_de_projeto]).value_or(0);
  if (t.rfind("Mesa Lisa", 0) == 0 || t.rfind("Retângulo", 0) == 0) return std::nullopt;
  if (t.rfind("Redondo", 0) == 0) return std::pair{col_passe::redondo::altura, h};
  if (t == "Quadrado" || t == "Quadrado Auto-Centrante") return std::pair{3, h / std::sqrt(2.0)};
  if (t == "Slit") return std::pair{col_passe::slit::altura_centro, h};
  if (t == "Oval Caixa HV") return std::pair{col_passe::oval_caixa::profundidade_canal, (h - luz_de_projeto) / 2};
  return std::pair{4, h};  // the height, or the minor diagonal
}

// The measure of a reason by its way; none for a reason that names no bar.
std::optional<Medida> medida_do_motivo(const Projeto& prj, int q, const std::string& motivo) {
  if (motivo.find("; barra de entrada ") == std::string::npos) return std::nullopt;
  const std::string modo = motivo.substr(0, motivo.find(':'));
  // A groove that leaves the bar its area says what reduces it.
  if (motivo.rfind("a barra não é reduzida: área", 0) == 0)
    EXPECT_TRUE(motivo.find(" reduz a barra: ") != std::string::npos ||
                motivo.find("(o canal é raso demais para a luz: ") != std::string::npos)
        << "names no way";
  // A groove too shallow for its gap: a higher groove, its gap kept.
  if (motivo.find("(o canal é raso demais para a luz: ") != std::string::npos) {
    const auto ambos = colunas_da_altura(prj, q);
    if (ambos.size() > 1)
      return Medida{"profundidade do canal", {{ambos.begin() + 1, ambos.end()}}, {1.1, 1.25, 1.5, 2, 3}, {0.9, 0.75, 0.5}};
    return Medida{"luz", {{col_passe::luz}}, {0.9, 0.75, 0.5, 0.3, 0.1}, {1.1, 1.5, 2, 3}};
  }
  // The groove's height: its gap and the dimension that sets its depth, changed together.
  if (modo == "a barra não é reduzida")
    return Medida{"altura do canal", alturas(prj, q), {0.9, 0.75, 0.5, 0.3, 0.1}, {1.1, 1.5, 2, 3}};
  // A reduction the spread cannot follow, or that leaves the bar narrower: less of it, an opener
  // gap, as the reason says.
  if ((modo == "o alargamento não tem solução" || modo == "o alargamento é negativo") &&
      motivo.find("(o canal reduz a barra demais") != std::string::npos)
    return Medida{"altura do canal", alturas(prj, q), {1.1, 1.25, 1.5, 2, 3}, {0.9, 0.75, 0.5}};
  if (modo == "o alargamento é negativo")
    return Medida{"fator de alargamento", {{coluna_fator_alargamento(tipo_canal(prj, q))}}, {0.5, 1, 1.5}, {-2, -5}, true};
  // An arc that misses the bar says which way it meets it.
  if (modo.rfind("o arco do canal", 0) == 0) EXPECT_NE(motivo.find("(um oval mais largo abre o arco)"), std::string::npos);
  // A groove that forms no section says which way forms one.
  if (modo == "o canal não forma seção de saída")
    EXPECT_NE(motivo.find(" (um canal mais largo forma a seção"), std::string::npos) << "names no way";
  // A groove that does not take the bar, give it a section or a spread, or meet it with its arc:
  // the groove's width (its first dimension in every type; the box oval's three widths).
  std::vector<int> largura = {3};
  if (tipo_canal(prj, q) == "Oval Caixa HV") largura = {3, 4, 5};
  return Medida{"largura do canal", {largura}, {1.1, 1.25, 1.5, 2, 3}, {0.9, 0.75, 0.5}};
}

struct Contagem {
  std::map<std::string, int> por_modo, seguido;
  int falhas = 0;
  int calculam = 0;  // failures some value of the reason's measure calculates, either way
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
  const std::string clausula = motivo.substr(0, motivo.find(';'));
  const std::vector<double> v = numeros_do_motivo(clausula);
  if (v.size() >= 2) EXPECT_GT(v[1], 0) << "names a bar measure at or below 0";
  // Nor any other measure of the bar, nor a section, width or height of the groove.
  static const std::regex medida_nomeada("(área|largura|altura|luz)[^0-9-]* (-?[0-9.]*[0-9],?[0-9]*)");
  for (auto it = std::sregex_iterator(clausula.begin(), clausula.end(), medida_nomeada); it != std::sregex_iterator(); ++it)
    EXPECT_GT(numeros_do_motivo((*it)[2].str()).at(0), 0) << "names " << (*it)[0].str();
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
  if (segue || contraria) ++n.calculam;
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
  std::cout << n.falhas << " reasons followed, " << n.calculam
            << " of them calculate at some value of the measure named; by way (calculated by following / met):\n";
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

// Every pass of the all-types mills and the shipped examples with one value changed at a time: its
// gap, its design gap or one of its groove's values; and its groove's height brought down toward
// its design gap.
TEST(MotivoSegue, UmValorDeCadaVez) {
  std::vector<std::pair<std::string, std::function<void(Projeto&)>>> laminadores = {
      {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
      {"Laminador contínuo de 49 passes", monta_exemplo_49_passes}};
  for (const auto& mill : projetos_todos_canais()) laminadores.emplace_back(mill.nome, mill.monta);
  Contagem n;
  for (const auto& [nome, monta] : laminadores) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    const auto colunas = prj->dados_passe;
    const auto equip = prj->dados_equip;
    const auto calculado = prj->situacao_calculo_passe;
    const int passes = prj->passes_analisados;
    for (int e = 2; e <= passes; ++e) {
      if (!calculado[e]) continue;
      for (int c = 1; c <= kColunasPasse; ++c) {
        if (c == col_passe::medida_auxiliar_barra) continue;
        const auto x = numero_opcional(colunas[e][c]);
        if (!x || *x == 0) continue;
        for (double f : {0.5, 0.8, 1.25, 2.0}) {
          prj->dados_passe = colunas;
          prj->dados_equip = equip;
          prj->dados_passe[e][c] = texto_do_numero(*x * f);
          calcula_laminador(*prj);
          segue_o_motivo(*prj, nome + ", passe " + std::to_string(e - 1) + ", coluna " + std::to_string(c) + " x " +
                                   std::to_string(f), n);
        }
      }
      // A groove of almost no depth: its height at its design gap just above that gap, in every
      // type whose height a column sets.
      const auto luz_de_projeto = numero_opcional(colunas[e][col_passe::luz_de_projeto]);
      if (!luz_de_projeto || !(*luz_de_projeto > 0)) continue;
      for (double d : {0.01, 0.5, 2.0}) {
        const auto altura = altura_na_luz_de_projeto(*prj, e, *luz_de_projeto + d);
        if (!altura) break;
        prj->dados_passe = colunas;
        prj->dados_equip = equip;
        prj->dados_passe[e][altura->first] = texto_do_numero(altura->second);
        calcula_laminador(*prj);
        segue_o_motivo(*prj, nome + ", passe " + std::to_string(e - 1) + ", altura a " + std::to_string(d) +
                                 " da luz de projeto", n);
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
      // An oval 0,01 deeper than its design gap: its filling gives more than its box.
      {"oval raso", monta_exemplo_laminador_barras, 6, {{col_passe::oval::altura, "8,51"}},
       "o canal não forma seção de saída: área de saída do canal 6243,82 maior que a área 1103,07 da largura de saída "
       "vezes a altura (o canal é raso demais para a luz: altura do canal 8,51 e luz 8,50, um canal mais alto forma a "
       "seção); *"},
      // An oval as wide as the 160 square it takes, 95 high with gap 15: no room to spread into.
      {"oval estreito para o quadrado", monta_redondos, 2, {{col_passe::oval::largura, "160"}},
       "o canal não forma seção de saída: altura do canal 95,00 e altura 160,00 da barra (um canal mais largo forma a "
       "seção*"},
      // The slit at twice its diameter: lobes 37,6 high leave the bar its 752,24 mm².
      {"slit de diâmetro dobrado", monta_exemplo_vergalhao_com_corte, 16, {{col_passe::slit::diametro, "37,6"}},
       "a barra não é reduzida: área de saída do canal 752,24 não menor que a área 752,24 da barra (uma luz menor ou um "
       "canal mais baixo reduz a barra: altura do canal 37,60 e altura 19,80 da barra); *"},
      // The first edger of "Chatos" 2 mm deeper than its design gap, its bottom radius and fillet
      // small enough for that depth: a groove 12 high presses the bar standing 158,19 high, a draft
      // its friction cannot spread, so a higher one is the way.
      {"canteador raso", monta_exemplo_chatos, 3,
       {{col_passe::canteador::altura, "12"},
        {col_passe::canteador::raio_fundo, "0,5"},
        {col_passe::canteador::raio_concordancia, "0,5"}},
       "o alargamento é negativo: largura de saída 114,26 menor que a largura 120,00 da barra (o canal reduz a barra "
       "demais: altura média do canal 12,00 e altura média 155,46 da barra, uma luz maior ou um canal mais alto alarga "
       "a barra); barra de entrada 120,00 x 158,19 (do passe 1) *"},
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
