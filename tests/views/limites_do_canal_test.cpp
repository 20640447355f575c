// What the groove dimension limits of the technical grid read: the bar that enters the pass (also
// when it is the initial section), the groove at one gap, and the range every refusal names. Plus
// the gap of 0 and the roll diameter with the roll-diameter basis it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "grade_tecnica_teste.h"
#include "model/campos.h"
#include "calc/numeros.h"
#include "model/tipo_canal.h"
#include "support/canal_teste.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"
#include "views/grade_tecnica_celula.h"

using namespace grade_teste;

namespace {

ResultadoEdicao edita(Projeto& prj, const std::string& rotulo, const std::string& texto) {
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  const ConteudoGrade g = preenche_grade_tecnica(prj, e);
  const int linha = g.linha_do_rotulo(rotulo);
  EXPECT_GT(linha, 0) << rotulo;
  return EditaLinhaDaGrade(prj, g, linha, texto);
}

// "Oval Sueco" as the first pass, after a round initial section of diameter 80: gap 13,5, design
// gap 1,5, width 62,28, height 16, bottom radius 5 (as a mill that runs the groove at 13,5 has it).
std::unique_ptr<Projeto> sueco_apos_redondo(const char* luz_de_projeto = "1,5") {
  auto prj = exemplo(2);
  prj->dados_equip[1][col_equip::tipo_canal] = "Redondo";
  prj->dados_passe[1][col_passe::secao_inicial::diametro] = "80";
  prj->dados_equip[2][col_equip::tipo_canal] = "Oval Sueco";
  for (int k = 1; k <= 14; ++k) prj->dados_passe[2][k] = "0";
  prj->dados_passe[2][col_passe::luz] = "13,5";
  prj->dados_passe[2][col_passe::luz_de_projeto] = luz_de_projeto;
  prj->dados_passe[2][3] = "62,28";
  prj->dados_passe[2][4] = "16";
  prj->dados_passe[2][5] = "5";
  calcula_laminador(*prj);
  return prj;
}

struct Caso {
  const char* rotulo;
  const char* digitado;
  const char* motivo;  // nullptr: taken
};

void confere(Projeto& prj, const Caso& c, const std::string& contexto) {
  const ResultadoEdicao r = edita(prj, c.rotulo, c.digitado);
  const std::string ctx = contexto + " / " + c.rotulo + " = " + c.digitado;
  if (!c.motivo) {
    EXPECT_TRUE(r.ciclo) << ctx;
    EXPECT_FALSE(r.restaura_anterior) << ctx << ": " << r.mensagem.value_or("");
    return;
  }
  EXPECT_TRUE(r.restaura_anterior) << ctx;
  EXPECT_EQ(r.mensagem.value_or("<nenhuma>"), c.motivo) << ctx;
}

}  // namespace

// The first pass after a round initial section meets the section itself: its height is its
// diameter. Its fillet is taken at the design gap the groove's height belongs to.
TEST(LimitesDoCanal, PrimeiroPasseAposSecaoRedondaEConcordanciaNaLuzDeProjeto) {
  const Caso casos[] = {
      // Bottom radius up to the smaller of 80 / 1,2 and 80 − 13,5 by the bar; by the groove, its
      // arc rising r·(1 − sin 45°) up the flank within the 7,25 the groove is deep in each roll.
      {"Raio do Fundo", "24", nullptr},
      {"Raio do Fundo", "5", nullptr},
      {"Raio do Fundo", "0,5", nullptr},
      {"Raio do Fundo", "26", "Raio do Fundo deve ser um valor menor que 24,75"},
      {"Raio do Fundo", "66,5", "Raio do Fundo deve ser um valor menor que 24,75"},
      // Beyond the bar's bound too: the groove's, the tighter.
      {"Raio do Fundo", "66,6", "Raio do Fundo deve ser um valor menor que 24,75"},
      // A groove 7,25 mm deep at its design gap: 0,9 × 7,25, whatever its bottom radius (no advice).
      {"Raio na Concordância", "6", nullptr},
      {"Raio na Concordância", "6,6", "Raio na Concordância deve ser um valor menor ou igual a 6,53"},
  };
  for (const Caso& c : casos) {
    auto prj = sueco_apos_redondo();
    confere(*prj, c, "Oval Sueco após redondo");
  }
  // No design gap given: the groove is taken at the gap it runs at, 1,25 mm deep there, less than
  // its bottom radius: 0,8 × 1,25. With no bottom radius it would take 0,9 × 1,25, still less than
  // 6: no advice.
  for (const char* nenhuma : {"0", ""}) {
    auto sem_projeto = sueco_apos_redondo(nenhuma);
    confere(*sem_projeto, {"Raio na Concordância", "6", "Raio na Concordância deve ser um valor menor ou igual a 1,00"},
            "sem luz de projeto");
  }
}

// Every refusal of a radius row names the range it has, for every groove type: a number in the
// message (a limit below 0 says that no radius fits, with that limit).
TEST(LimitesDoCanal, TodaRecusaDeRaioDizAFaixa) {
  int recusas = 0;
  for (const RegistroTipoCanal& t : kTiposCanal) {
    for (const char* luz : {"4", "60"}) {  // a groove with room, and one the gap leaves no room in
      auto prj = exemplo(3);
      const std::string tipo = nome_tipo_canal(t.tipo, 0);
      prj->dados_equip[3][col_equip::tipo_canal] = tipo;
      for (int k = 1; k <= 14; ++k) prj->dados_passe[3][k] = "20";
      prj->dados_passe[3][col_passe::luz] = luz;
      prj->dados_passe[3][col_passe::luz_de_projeto] = "";  // none given
      EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
      const ConteudoGrade g = preenche_grade_tecnica(*prj, e);
      for (const LinhaGrade& l : g.linhas) {
        if (l.secao != SecaoGrade::Canal || l.cabecalho || l.rotulo.rfind("Raio", 0) != 0) continue;
        auto copia = exemplo(3);
        copia->dados_equip[3] = prj->dados_equip[3];
        copia->dados_passe[3] = prj->dados_passe[3];
        const ResultadoEdicao r = edita(*copia, l.rotulo, "5000");
        if (!r.restaura_anterior) continue;
        ++recusas;
        const std::string m = r.mensagem.value_or("");
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](unsigned char ch) { return std::isdigit(ch); }))
            << tipo << " / " << l.rotulo << " (luz " << luz << "): " << m;
        EXPECT_EQ(m.find('-') != std::string::npos, m.find("nenhum raio cabe") != std::string::npos)
            << tipo << " / " << l.rotulo << ": " << m;
      }
    }
  }
  EXPECT_GT(recusas, 20);
}

// A gap of 0 is refused where it is typed, with the gap's range.
TEST(LimitesDoCanal, LuzZeroRecusada) {
  for (const char* tipo : {"Caixa HV", "Oval", "Redondo", "Mesa Lisa HV"}) {
    auto prj = exemplo(3);
    prj->dados_equip[3][col_equip::tipo_canal] = tipo;
    const std::string luz = prj->dados_passe[3][col_passe::luz];
    confere(*prj, {"Luz", "0", "Valor inválido: informe um número maior que 0 e até 300"}, tipo);
    EXPECT_EQ(prj->dados_passe[3][col_passe::luz], luz) << tipo;
  }
}

// A roll diameter typed for one pass turns the basis into "outro diâmetro", and says so; the next
// one says nothing more. A refused one names the stand's range and keeps the basis.
TEST(LimitesDoCanal, DiametroDoPasseDizAMudancaDeBase) {
  auto prj = exemplo(2);
  auto& gaiolas = prj->trens_laminador[1].gaiolas;
  gaiolas.diametro_max_cilindros[1] = "700";
  gaiolas.diametro_min_cilindros[1] = "630";
  for (const char* base : {"", "0", "2"}) {
    prj->dados_gerais[campo_geral::base_diametro_cilindros] = base;
    for (const char* fora : {"5000", "100", "1e308"}) {
      const ResultadoEdicao r = edita(*prj, "Diâmetro dos Cilindros", fora);
      EXPECT_TRUE(r.restaura_anterior) << fora;
      EXPECT_EQ(r.mensagem.value_or(""), "Diâmetro dos Cilindros deve ser um valor entre 630 e 700") << fora;
      EXPECT_EQ(prj->dados_gerais[campo_geral::base_diametro_cilindros], base);
    }
    const ResultadoEdicao r = edita(*prj, "Diâmetro dos Cilindros", "650");
    EXPECT_TRUE(r.ciclo);
    const std::string antes = std::string(base) == "2" ? "mínimo" : "máximo";
    EXPECT_EQ(r.mensagem.value_or(""), "Diâmetro dos Cilindros: a base passa de \"" + antes +
                                           "\" a \"outro diâmetro\" (cada passe guarda o diâmetro dado a ele; "
                                           "Dados de Projeto > Processo)")
        << base;
    EXPECT_EQ(prj->dados_gerais[campo_geral::base_diametro_cilindros], "3");
    EXPECT_EQ(edita(*prj, "Diâmetro dos Cilindros", "660").mensagem, "");
  }
}

// Every groove value the grid shows, over every pass of the shipped examples and the all-types
// mills whose bar the last calculation brought in, is a value its cell takes when typed again: the
// height's bound after flat rolls (which leave no groove width), a 0 that stands for a value not
// given shown empty, and every value a mill holds within the range its cell allows.
TEST(LimitesDoCanal, ValorMostradoETomadoAoSerDigitadoDeNovo) {
  const std::pair<const char*, void (*)(Projeto&)> laminadores[] = {
      {"Laminador de barras", monta_exemplo_laminador_barras},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},
      {"Chatos", monta_exemplo_chatos},
      {"vergalhao", monta_vergalhao_com_corte},
      {"redondos", monta_redondos},
      {"chatos", monta_chatos_e_quadrados}};
  int conferidos = 0, apos_plano = 0, zeros = 0;
  for (const auto& [nome, monta] : laminadores) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    const auto colunas = prj->dados_passe;
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      if (!prj->situacao_calculo_passe[p] || (p > 2 && !prj->situacao_calculo_passe[p - 1])) continue;
      prj->passe_atual = static_cast<decltype(prj->passe_atual)>(p);
      EstadoGradeTecnica estado = so_aberta(SecaoGrade::Canal);
      const ConteudoGrade g = preenche_grade_tecnica(*prj, estado);
      const bool plano_antes =
          p > 2 && e_familia_canal(prj->dados_equip[p - 1][col_equip::tipo_canal], FamiliaCanal::MesaLisa, 0);
      for (int k = 1; k <= static_cast<int>(g.linhas.size()); ++k) {
        const LinhaGrade& l = *g.linha(k);
        if (!l.editavel() || l.coluna_passe < 2) continue;
        const bool zero = numero_opcional(colunas[p][l.coluna_passe]) == 0.0;
        SCOPED_TRACE(std::string(nome) + ", passe " + std::to_string(p - 1) + ", " + l.rotulo + " \"" + l.valor + "\"");
        const ResultadoEdicao r = EditaLinhaDaGrade(*prj, g, k, l.valor);
        EXPECT_FALSE(r.restaura_anterior) << r.mensagem.value_or("");
        prj->dados_passe = colunas;
        ++conferidos;
        if (plano_antes && l.linha == LinhaTecnica::Altura) ++apos_plano;
        if (zero) ++zeros;
      }
    }
  }
  EXPECT_GT(conferidos, 0);
  EXPECT_GT(apos_plano, 0);
  EXPECT_GT(zeros, 0);
}

// A value that turns a groove that can exist into one that cannot is refused at its cell with the
// bound the other values leave it, found along the column where the judge's own range does not
// name it; where the grid's own range bounds it as well, the tighter of the two on each side.
TEST(LimitesDoCanal, ValorEmConflitoRecusadoComOLimiteDoCanal) {
  struct CasoDoLaminador {
    const char* nome;
    void (*monta)(Projeto&);
    int passe;
    Caso caso;
    std::vector<std::pair<int, const char*>> no_arquivo = {};  // column, value the file holds
  };
  const CasoDoLaminador casos[] = {
      // Caixa HV 136,67 × 83,22, Ângulo Lateral 10°, Raio do Fundo 15: the radius rises
      // 15 · (1 − sin 10°) = 12,40 up the flank, which the depth in each roll, (83,22 − g)/2,
      // holds up to a design gap of 58,43 (the judge names only the radius).
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Luz de Projeto", "83,21", "Luz de Projeto deve ser um valor menor que 58,43"}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2, {"Luz de Projeto", "58,42", nullptr}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Luz de Projeto", "100", "Luz de Projeto deve ser um valor menor que 58,43"}},
      // Beyond the gap's own range: the quantity's words, as in every window that takes a gap.
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Luz de Projeto", "400", "Valor máximo permitido: 300"}},
      // Beyond the barrel of 1050 and the grid's 10 × the entering width of 110: the barrel's bound
      // in the grid's words; within the grid's range, the barrel's alone.
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Largura", "1600", "Largura deve ser um valor entre 110,00 e 1050,00"}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Largura", "1080", "Largura deve ser um valor menor que 1050,00"}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2, {"Largura", "1050", nullptr}},
      // Below the grid's bound alone: its words as they were.
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Largura", "100", "Largura deve ser um valor entre 110,00 e 1100,00"}},
      // The dog-bone's bottom beyond its centre's width holds the inner and outer radii only while
      // the centre leaves it room.
      {"vergalhao", monta_vergalhao_com_corte, 6,
       {"Largura no Centro", "60", "Largura no Centro deve ser um valor menor que 52,60"}},
      {"vergalhao", monta_vergalhao_com_corte, 6, {"Largura no Centro", "52,59", nullptr}},
      // With Raio do Fundo 40 and Largura no Centro 40 the dog-bone's collar face holds the collar
      // arc: 40 · cos 45° + 8 · tan 45° · (1 − sin 45°) = 30,63 of the centre's width. An empty
      // entry stands for the default centre, 0,4 of the bottom's half width (24,40), too narrow.
      {"vergalhao", monta_vergalhao_com_corte, 6,
       {"Largura no Centro", "", "Largura no Centro deve ser um valor maior que 30,63"},
       {{col_passe::dogbone::raio_fundo, "40"}, {col_passe::dogbone::largura_centro, "40"}}},
      {"vergalhao", monta_vergalhao_com_corte, 6, {"Largura no Centro", "30,7", nullptr},
       {{col_passe::dogbone::raio_fundo, "40"}, {col_passe::dogbone::largura_centro, "40"}}},
      // A file holding a groove that cannot exist (its bottom radius 60 above the 39,46 the depth
      // holds): a value that mends it is taken, and one that leaves it as it was, unless the judge's
      // range for that very column excludes it.
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2, {"Raio do Fundo", "30", nullptr},
       {{col_passe::caixa::raio_fundo, "60"}}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2, {"Luz de Projeto", "20", nullptr},
       {{col_passe::caixa::raio_fundo, "60"}}},
      {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte, 2,
       {"Raio do Fundo", "70", "Raio do Fundo deve ser um valor menor que 39,46"}, {{col_passe::caixa::raio_fundo, "60"}}},
  };
  for (const CasoDoLaminador& c : casos) {
    auto prj = std::make_unique<Projeto>();
    c.monta(*prj);
    for (const auto& [coluna, valor] : c.no_arquivo) prj->dados_passe[c.passe][coluna] = valor;
    calcula_laminador(*prj);
    prj->passe_atual = static_cast<decltype(prj->passe_atual)>(c.passe);
    confere(*prj, c.caso, std::string(c.nome) + ", passe " + std::to_string(c.passe - 1));
  }
}
