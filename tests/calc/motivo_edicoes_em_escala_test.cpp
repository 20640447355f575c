// Over every shipped example, every pass's groove values and gap scaled together by a factor from
// 0,3 to 3: a pass that is not calculated says what its failing step saw (a value of the edited
// pass, or the bar the pass before it made, which the edit changed), the way it failed first, and
// no calculated pass has a section or mean height at or below zero, or a common area or spread
// below zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"
#include "support/exemplos_laminadores.h"

namespace {

std::string numero_do_passe(const Projeto& prj, int p) { return std::to_string(p + prj.primeiro_passe_laminador - 2); }

// The bar that entered row p as a reason names it.
std::string barra_de_entrada(const Projeto& prj, int p) {
  const ResultadoPasse& r = prj.resultados_passe[p - 1];
  const std::string origem = p - 1 <= 1 ? "da Seção Inicial" : "do passe " + numero_do_passe(prj, p - 1);
  return "barra de entrada " + platform::format_mask(r[slot::largura_entrada_seguinte], "0.00") + " x " +
         platform::format_mask(r[slot::altura_entrada_seguinte], "0.00") + " (" + origem + ")";
}

// Whether `motivo` names `valor` as a value (after a blank, and not followed by another digit).
bool nomeia(const std::string& motivo, const std::string& valor) {
  for (auto i = motivo.find(" " + valor); i != std::string::npos; i = motivo.find(" " + valor, i + 1)) {
    const std::size_t fim = i + 1 + valor.size();
    if (fim == motivo.size() || !(std::isdigit(static_cast<unsigned char>(motivo[fim])) || motivo[fim] == ','))
      return true;
  }
  return false;
}

// The way a reason says its pass failed: its words up to the first colon (the whole reason where
// it has none).
std::string primeiras_palavras(const std::string& motivo) { return motivo.substr(0, motivo.find(':')); }

// The ways a groove and its entering bar fail to make a pass, as a reason's first words say them.
const char* const kModos[] = {"a barra não é reduzida",
                              "a barra não cabe",
                              "o arco do canal não encontra a barra",
                              "o arco do canal não encontra o flanco da barra",
                              "o alargamento é negativo",
                              "o alargamento não tem solução",
                              "o canal não forma seção de saída"};

const std::pair<const char*, void (*)(Projeto&)> kExemplos[] = {
    {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
    {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
    {"Laminador contínuo de 49 passes", monta_exemplo_49_passes}};

// What a calculation writes into the project, kept before the edits and put back before each.
struct AntesDasEdicoes {
  explicit AntesDasEdicoes(const Projeto& prj)
      : equip(prj.dados_equip), colunas(prj.dados_passe), gerais(prj.dados_gerais) {}
  void repoe(Projeto& prj) const {
    prj.dados_equip = equip;
    prj.dados_passe = colunas;
    prj.dados_gerais = gerais;
  }
  decltype(Projeto::dados_equip) equip;
  decltype(Projeto::dados_passe) colunas;
  decltype(Projeto::dados_gerais) gerais;
};

// Every groove value and the gap of pass e scaled by `fator` (a value at 0 or empty stays).
void escala_passe(Projeto& prj, int e, double fator) {
  for (int c = 1; c <= kColunasPasse; ++c) {
    if (c == col_passe::medida_auxiliar_barra) continue;
    if (const auto v = numero_opcional(prj.dados_passe[e][c]); v && *v != 0)
      prj.dados_passe[e][c] = texto_do_numero(*v * fator);
  }
}

TEST(MotivoEdicoesEmEscala, CadaMotivoNomeiaOQueAEdicaoMudou) {
  std::map<std::string, int> por_nome, por_medida;
  int edicoes = 0, nao_calculadas = 0;
  for (const auto& [nome, monta] : kExemplos) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    const int passes = prj->passes_analisados;
    const AntesDasEdicoes antes(*prj);
    for (int e = 2; e <= passes; ++e) {
      for (double f : {0.3, 0.5, 0.8, 1.25, 2.0, 3.0}) {
        antes.repoe(*prj);
        escala_passe(*prj, e, f);
        const auto editado = prj->dados_passe[e];
        calcula_laminador(*prj);
        ++edicoes;
        SCOPED_TRACE(std::string(nome) + ", passe " + numero_do_passe(*prj, e) + " x " + std::to_string(f));
        for (int q = 2; q <= prj->passes_analisados; ++q) {
          if (!prj->situacao_calculo_passe[q]) continue;
          // In every groove type, the dog-bone and slitting grooves too.
          const ResultadoPasse& r = prj->resultados_passe[q];
          EXPECT_GT(r[slot::area_saida], 0) << q;
          EXPECT_GT(r[slot::altura_media_saida], 0) << q;
          EXPECT_GE(r[slot::area_comum_canal], 0) << q;
          EXPECT_GE(r[slot::largura_saida], prj->resultados_passe[q - 1][slot::largura_entrada_seguinte]) << q;
        }
        int q = 2;
        while (q <= passes && prj->situacao_calculo_passe[q]) ++q;
        if (q > passes) continue;
        ++nao_calculadas;
        const std::string& motivo = prj->motivo_nao_calculado[q];
        SCOPED_TRACE("passe " + numero_do_passe(*prj, q) + ": " + motivo);
        // The passes before the edited one do not change.
        ASSERT_GE(q, e);
        EXPECT_EQ(motivo.find("falha no cálculo"), std::string::npos);
        // A reason that names the bar says the way first, then the bar that entered.
        const std::size_t onde_barra = motivo.find("; barra de entrada ");
        const bool barra = onde_barra != std::string::npos;
        if (barra) {
          const std::string modo = primeiras_palavras(motivo);
          EXPECT_TRUE(std::find(std::begin(kModos), std::end(kModos), modo) != std::end(kModos)) << modo;
          EXPECT_EQ(motivo.find(barra_de_entrada(*prj, q)), onde_barra + 2) << "names a bar that did not enter";
        }
        if (q == e) {
          bool nomeado = false;
          for (int c = 1; c <= kColunasPasse; ++c)
            if (c != col_passe::medida_auxiliar_barra && numero_opcional(editado[c]))
              nomeado = nomeado || nomeia(motivo, apara(editado[c]));
          EXPECT_TRUE(nomeado) << "names no value of the edited pass";
          ++por_nome[barra ? "a barra e o canal editado" : "um valor do passe editado"];
        } else {
          // A pass after the edited one: the bar the pass before it made, which the edit changed.
          EXPECT_TRUE(barra) << "names no bar of the pass before";
          ++por_nome[q == e + 1 ? "a barra do passe editado" : "a barra de um passe seguinte"];
        }
        if (barra) ++por_medida[primeiras_palavras(motivo)];
      }
    }
  }
  std::cout << edicoes << " edits, " << nao_calculadas << " leave a pass not calculated; the first such pass names:\n";
  for (const auto& [o_que, n] : por_nome) std::cout << "  " << o_que << ": " << n << "\n";
  std::cout << "the way the bar and the groove failed:\n";
  for (const auto& [o_que, n] : por_medida) std::cout << "  " << o_que << ": " << n << "\n";
}

// The count of the reasons by their first words, over every shipped example's passes with their
// groove values and gaps scaled by 0,3, 0,4 ... 3 (the reason of the first pass each edit leaves not
// calculated), and by the measures they compare. Run by hand for a picture of what designers meet.
TEST(MotivoEdicoesEmEscala, DISABLED_ContagemPorPrimeirasPalavras) {
  std::map<std::string, int> por_modo, por_medidas;
  int edicoes = 0, nao_calculadas = 0;
  for (const auto& [nome, monta] : kExemplos) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    const int passes = prj->passes_analisados;
    const AntesDasEdicoes antes(*prj);
    for (int e = 2; e <= passes; ++e) {
      for (int dez = 3; dez <= 30; ++dez) {
        if (dez == 10) continue;
        antes.repoe(*prj);
        escala_passe(*prj, e, dez / 10.0);
        calcula_laminador(*prj);
        ++edicoes;
        int q = 2;
        while (q <= passes && prj->situacao_calculo_passe[q]) ++q;
        if (q > passes) continue;
        ++nao_calculadas;
        const std::string& motivo = prj->motivo_nao_calculado[q];
        ++por_modo[primeiras_palavras(motivo)];
        // The clause without its numbers: which measures it compares.
        std::string medidas = motivo.substr(0, motivo.find(';'));
        for (char& ch : medidas)
          if (std::isdigit(static_cast<unsigned char>(ch)) || ch == ',' || ch == '-') ch = '#';
        std::string sem_repeticao;
        for (char ch : medidas)
          if (ch != '#' || sem_repeticao.empty() || sem_repeticao.back() != '#') sem_repeticao += ch;
        ++por_medidas[sem_repeticao];
      }
    }
  }
  std::cout << edicoes << " edits, " << nao_calculadas << " leave a pass not calculated; its reason begins:\n";
  for (const auto& [modo, n] : por_modo) std::cout << "  " << n << "\t" << modo << "\n";
  std::cout << "by the measures compared:\n";
  for (const auto& [medidas, n] : por_medidas) std::cout << "  " << n << "\t" << medidas << "\n";
}

}  // namespace
