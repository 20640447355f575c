// Over every groove type, each way a pass can fail: the reason's first words say which way, the
// two measures the failing step compared follow, and they are true of the bar that entered and of
// the groove; then the bar, the pass that made it and the groove. A value the user has not given
// yet is named before any geometry, whatever the groove.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/canal_teste.h"
#include "support/projeto_todos_canais.h"

namespace {

std::string mm(double v) { return platform::format_mask(v, "0.00"); }


// Flat rolls (and rectangles) have no groove width: a smaller gap still rolls the bar.
bool com_largura(const Projeto& prj, int p) {
  return tipo_canal(prj, p).rfind("Mesa Lisa", 0) != 0 && tipo_canal(prj, p).rfind("Retângulo", 0) != 0;
}

// Every groove value and gap of pass p times f.
void escala(Projeto& prj, int p, double f) {
  for (int c = 1; c <= kColunasPasse; ++c) {
    if (c == col_passe::medida_auxiliar_barra) continue;
    if (const auto v = numero_opcional(prj.dados_passe[p][c]); v && *v != 0) prj.dados_passe[p][c] = texto_do_numero(*v * f);
  }
}

// A gap `acima` mm above the height of the bar entering pass p, and the design gap with it.
void luz_acima_da_barra(Projeto& prj, int p, double acima) {
  const double H = prj.resultados_passe[p - 1][slot::altura_entrada_seguinte];
  prj.dados_passe[p][col_passe::luz] = texto_do_numero(std::round(H) + acima);
}

struct Caso {
  const char* nome;
  // Whether the case applies to pass p of the mill, as calculated.
  std::function<bool(const Projeto&, int)> aplica;
  std::function<void(Projeto&, int)> edita;
  std::set<std::string> modos;  // the first words the reason may start with
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {"canal mais alto que a barra", [](const Projeto&, int) { return true; },
       [](Projeto& prj, int p) { luz_acima_da_barra(prj, p, 10); }, {"a barra não é reduzida"}},
      {"barra mais larga que o canal", com_largura,
       [](Projeto& prj, int p) { escala(prj, p, 0.4); },
       {"a barra não cabe", "o arco do canal não encontra a barra", "o arco do canal não encontra o flanco da barra"}},
      {"alargamento abaixo de 0", [](const Projeto&, int) { return true; },
       [](Projeto& prj, int p) { prj.dados_passe[p][coluna_fator_alargamento(tipo_canal(prj, p))] = "-1"; },
       {"o alargamento é negativo"}},
      // An oval after a round opened by a quarter: its arc passes the bar's flank.
      {"arco fora do flanco da barra",
       [](const Projeto& prj, int p) { return p > 2 && tipo_canal(prj, p) == "Oval" && tipo_canal(prj, p - 1) == "Redondo"; },
       [](Projeto& prj, int p) { escala(prj, p - 1, 1.25); }, {"o arco do canal não encontra o flanco da barra"}},
      // A groove at a third of its size leaves no exit section: the way is the one its step saw
      // (its flank angle a third too: a groove whose own values may describe none).
      {"sem seção de saída", com_largura, [](Projeto& prj, int p) { escala(prj, p, 0.3); },
       {"o canal é impossível", "a barra não cabe", "a barra não é reduzida", "o arco do canal não encontra a barra",
        "o arco do canal não encontra o flanco da barra", "o alargamento é negativo", "o alargamento não tem solução",
        "o canal não forma seção de saída"}},
  };
  return c;
}

// The reason of pass p after the edit: the way and its two measures, true of the bar and the
// groove; then the bar and the pass that made it, and the groove.
void confere_motivo(Projeto& prj, int p, const Caso& caso) {
  const std::string& motivo = prj.motivo_nao_calculado[p];
  const std::string modo = motivo.substr(0, motivo.find(':'));
  ASSERT_TRUE(caso.modos.count(modo)) << motivo;
  if (modo == "o canal é impossível") return;  // the groove's own values, before any bar
  const std::string clausula = motivo.substr(modo.size(), motivo.find(';') - modo.size());
  const std::vector<double> n = numeros_do_motivo(clausula);
  ASSERT_EQ(n.size(), 2u) << "names both measures: " << motivo;
  const ResultadoPasse& barra = prj.resultados_passe[p - 1];
  const double W = barra[slot::largura_entrada_seguinte], H = barra[slot::altura_entrada_seguinte];
  const std::string origem = p - 1 <= 1 ? "da Seção Inicial" : "do passe " + std::to_string(p - 2);
  EXPECT_NE(motivo.find("; barra de entrada " + mm(W) + " x " + mm(H) + " (" + origem + ") n"), std::string::npos)
      << motivo;
  const auto& col = prj.dados_passe[p];
  if (modo == "a barra não é reduzida") {
    EXPECT_GE(n[0], n[1]);
    if (clausula.find("área") != std::string::npos) {
      // The exit section against the entering bar's.
      EXPECT_EQ(mm(n[1]), mm(barra[slot::area_saida]));
    } else if (clausula.find("altura média") == std::string::npos) {
      // The bar's height, and the groove's at its gap: a gap 10 mm wider makes it 10 mm higher.
      EXPECT_EQ(mm(n[1]), mm(H));
      const std::string luz = col[col_passe::luz];
      prj.dados_passe[p][col_passe::luz] = texto_do_numero(*numero_opcional(luz) + 10);
      calcula_laminador(prj);
      const std::vector<double> mais_aberto = numeros_do_motivo(prj.motivo_nao_calculado[p]);
      ASSERT_FALSE(mais_aberto.empty()) << prj.motivo_nao_calculado[p];
      EXPECT_NEAR(mais_aberto[0] - n[0], 10, 0.011) << prj.motivo_nao_calculado[p];
      prj.dados_passe[p][col_passe::luz] = luz;
    }
  } else if (modo == "a barra não cabe") {
    if (clausula.find(" da barra maior que ") != std::string::npos) {
      EXPECT_EQ(mm(n[0]), mm(W));  // the bar's width, wider than the groove's
      EXPECT_GT(n[0], n[1]);
    }
  } else if (modo.rfind("o arco do canal", 0) == 0) {
    // The groove arc of an oval B wide and h high closes on a radius of (B² + h²) / 4h.
    const double B = *numero_opcional(col[col_passe::oval::largura]), h = *numero_opcional(col[col_passe::oval::altura]);
    EXPECT_EQ(mm(n[0]), mm((B * B + h * h) / (4 * h)));
    EXPECT_GT(n[1], 0);
  } else if (modo == "o alargamento é negativo") {
    EXPECT_EQ(mm(n[1]), mm(W));  // the bar's width, wider than the exit
    EXPECT_LT(n[0], n[1]);
  }
}

// The mill built and calculated.
std::unique_ptr<Projeto> calculado(const ProjetoTodosCanais& mill) {
  auto prj = std::make_unique<Projeto>();
  mill.monta(*prj);
  calcula_laminador(*prj);
  return prj;
}

TEST(MotivoModoDaFalha, OPrimeiroDizComoFalhaEAsMedidasSaoDaBarraEDoCanal) {
  std::set<std::string> tipos_vistos;
  std::map<std::string, int> falhas;  // by case
  for (const auto& mill : projetos_todos_canais()) {
    const auto base = calculado(mill);
    for (int p = 2; p <= base->passes_analisados; ++p) {
      if (!base->situacao_calculo_passe[p]) continue;  // the double-radius oval, which is passed over
      for (const Caso& caso : casos()) {
        if (!caso.aplica(*base, p)) continue;
        SCOPED_TRACE(std::string(mill.nome) + ", passe " + std::to_string(p - 1) + " (" + tipo_canal(*base, p) + "): " +
                     caso.nome);
        auto prj = calculado(mill);
        caso.edita(*prj, p);
        calcula_laminador(*prj);
        for (int q = 2; q < p; ++q) ASSERT_TRUE(prj->situacao_calculo_passe[q]) << q;
        // A groove higher than its bar may still press it by its flanks (a diamond over a round):
        // calculated, it reduces the bar's section.
        if (prj->situacao_calculo_passe[p]) {
          EXPECT_EQ(caso.nome, std::string("canal mais alto que a barra")) << "calculates";
          EXPECT_LT(prj->resultados_passe[p][slot::area_saida], prj->resultados_passe[p - 1][slot::area_saida]);
          continue;
        }
        tipos_vistos.insert(tipo_canal(*base, p));
        ++falhas[caso.nome];
        confere_motivo(*prj, p, caso);
      }
    }
  }
  EXPECT_EQ(tipos_vistos.size(), 19u);  // every type of the three mills
  for (const Caso& caso : casos()) EXPECT_GT(falhas[caso.nome], 0) << caso.nome;
}

// A value not given yet is named first, whatever the groove and even where the groove could not
// take the bar either: the roll diameter, then the roll speed with no production to set it.
TEST(MotivoModoDaFalha, ValorEmFaltaAntesDaGeometria) {
  for (const auto& mill : projetos_todos_canais()) {
    const auto base = calculado(mill);
    for (int p = 2; p <= base->passes_analisados; ++p) {
      if (!base->situacao_calculo_passe[p]) continue;
      SCOPED_TRACE(std::string(mill.nome) + ", passe " + std::to_string(p - 1) + " (" + tipo_canal(*base, p) + ")");
      const std::string gaiola = "gaiola G" + std::to_string(p - 1);
      for (const bool geometria : {false, true}) {
        auto prj = calculado(mill);
        if (geometria) luz_acima_da_barra(*prj, p, 10);
        prj->dados_equip[p][col_equip::diametro_cilindros] = "0";
        calcula_laminador(*prj);
        EXPECT_EQ(prj->motivo_nao_calculado[p], "Diâmetro dos Cilindros vazio (" + gaiola + ")") << geometria;
        // The diameter given, the roll speed: the stand's DC motor does not fix it.
        prj->dados_equip[p][col_equip::diametro_cilindros] = base->dados_equip[p][col_equip::diametro_cilindros];
        prj->dados_equip[p][col_equip::rotacao_passe] = "0";
        prj->dados_gerais[campo_geral::producao_continua] = "";
        calcula_laminador(*prj);
        EXPECT_EQ(prj->motivo_nao_calculado[p],
                  "Produção Contínua vazia (Dados de Projeto > Processo) e Rotação do Motor vazia (" + gaiola + ")")
            << geometria;
      }
    }
  }
}

}  // namespace
