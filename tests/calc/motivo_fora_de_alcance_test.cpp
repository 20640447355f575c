// Why a pass whose groove takes no bar, or gives a result no bar can have, is not calculated: the
// reason says first which way the step failed with the two measures it compared, then the entering
// bar and the pass that made it, and the groove and the gap it met; it blames a single value only
// where that value is impossible on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_laminadores.h"
#include "support/fixture_projeto.h"
#include "support/plano_apos_canteador.h"
#include "support/projeto_todos_canais.h"

namespace {

// The bar that entered row p as a reason names it, from the rows as calculated.
std::string barra_de_entrada(const Projeto& prj, int p) {
  const ResultadoPasse& r = prj.resultados_passe[p - 1];
  const std::string origem =
      p - 1 <= 1 ? "da Seção Inicial" : "do passe " + std::to_string(p - 1 + prj.primeiro_passe_laminador - 2);
  return "barra de entrada " + platform::format_mask(r[slot::largura_entrada_seguinte], "0.00") + " x " +
         platform::format_mask(r[slot::altura_entrada_seguinte], "0.00") + " (" + origem + ")";
}

// `modelo` with "{barra}" read as the bar that entered the failing pass p ("{largura}" and "{altura}"
// its width and height), "{luz}" as its gap and "{cN}" as its groove column N, so that a case on a
// shipped example names its values as they are.
std::string esperado(const Projeto& prj, int p, std::string modelo) {
  const ResultadoPasse& r = prj.resultados_passe[p - 1];
  std::vector<std::pair<std::string, std::string>> marcas = {
      {"{barra}", barra_de_entrada(prj, p)},
      {"{luz}", prj.dados_passe[p][1]},
      {"{largura}", platform::format_mask(r[slot::largura_entrada_seguinte], "0.00")},
      {"{altura}", platform::format_mask(r[slot::altura_entrada_seguinte], "0.00")}};
  for (int c = 1; c <= 9; ++c) marcas.emplace_back("{c" + std::to_string(c) + "}", prj.dados_passe[p][c]);
  for (const auto& [marca, valor] : marcas)
    for (auto i = modelo.find(marca); i != std::string::npos; i = modelo.find(marca)) modelo.replace(i, marca.size(), valor);
  return modelo;
}

struct Edicao {
  const char* nome;
  void (*monta)(Projeto&);
  int linha, coluna;  // coluna 0: the groove type
  const char* valor;
  int passe;  // the pass that names the value, and its reason
  const char* motivo;
};

void confere(const Edicao& e) {
  SCOPED_TRACE(e.nome);
  auto prj = std::make_unique<Projeto>();
  e.monta(*prj);
  calcula_laminador(*prj);
  for (int p = 2; p <= e.passe; ++p) ASSERT_TRUE(prj->situacao_calculo_passe[p]) << p;
  (e.coluna == 0 ? prj->dados_equip[e.linha][1] : prj->dados_passe[e.linha][e.coluna]) = e.valor;
  calcula_laminador(*prj);
  for (int p = 2; p < e.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
  EXPECT_FALSE(prj->situacao_calculo_passe[e.passe]);
  // A reason that ends in "*" is checked up to there: the measures after it follow the example.
  std::string motivo = esperado(*prj, e.passe, e.motivo);
  const bool inicio = !motivo.empty() && motivo.back() == '*';
  if (inicio) {
    motivo.pop_back();
    EXPECT_EQ(prj->motivo_nao_calculado[e.passe].substr(0, motivo.size()), motivo);
    motivo = prj->motivo_nao_calculado[e.passe];
  } else {
    EXPECT_EQ(prj->motivo_nao_calculado[e.passe], motivo);
  }
  // Every pass after it that is not calculated names the same, at that pass.
  const std::string no_passe = "o cálculo parou no passe " + std::to_string(e.passe + prj->primeiro_passe_laminador - 2) + ": " + motivo;
  for (int p = e.passe + 1; p <= prj->passes_analisados; ++p)
    if (!prj->situacao_calculo_passe[p]) EXPECT_EQ(prj->motivo_nao_calculado[p], no_passe) << p;
}

TEST(MotivoForaDeAlcance, DizOQueAEtapaViu) {
  const Edicao edicoes[] = {
      // The example's first box pass (gap 20, design gap 20, 115 high): at a gap of 200 it is
      // higher than the billet, which it does not reduce.
      {"luz", monta_projeto_exemplo, 2, 1, "200", 2,
       "a barra não é reduzida: altura do canal 295,00 não menor que a altura 150,00 da barra; barra de entrada "
       "150,00 x 150,00 (da Seção Inicial) na caixa HV de largura 165 e altura 115 com luz 200"},
      // A flank at a right angle is no groove's.
      {"ângulo do flanco", monta_projeto_exemplo, 2, 6, "90", 2, "Ângulo Lateral 90: um flanco fica entre 0 e 90°"},
      // The oval after the 70 mm square, 46 high: 150, above its width, is no oval whatever bar
      // enters. Either value may be the one at fault: both are named.
      {"altura do oval", monta_projeto_exemplo, 8, 4, "150", 8, "Altura 150 do oval não menor que a Largura 100"},
      // A narrower box groove two passes before the edger: the flat bar it leads to is lower than
      // the edging groove (130 high).
      {"barra de entrada", monta_plano_apos_canteador, 3, 3, "116", 5,
       "a barra não é reduzida: altura do canal 130,00 não menor que a altura 129,17 da barra; barra de entrada "
       "80,00 x 129,17 (do passe 3) no passe canteador de largura do fundo 84, altura 130, raio do fundo 8, ângulo "
       "lateral na luz 5 e ângulo lateral no fundo 3 com luz 10"},
      // Valid grooves that cannot take the bar they meet say which way, then name the bar, the
      // pass that made it, and themselves: an oval narrower than the bar, a diamond higher.
      {"oval estreito", monta_projeto_exemplo, 8, 3, "60", 8,
       "a barra não cabe: largura 70,00 da barra maior que a largura teórica do canal 60,00; {barra} no oval de "
       "largura 60 e altura 46 com luz 10"},
      {"diamante alto", monta_projeto_exemplo, 6, 4, "120", 6,
       "a barra não é reduzida: altura do canal 114,39 não menor que a altura 87,17 da barra; barra de entrada "
       "110,00 x 87,17 (do passe 4) no diamante torce na saída de diagonal maior 150, diagonal menor 120 e raio do "
       "fundo 10 com luz 12"},
      // Grooves far too small for their bar give results no bar can have (a square of 23 for a
      // 77 mm bar spreads it by -44,81 mm, a round at a third of its diameter has a common area
      // below zero): the bar is wider than the groove takes.
      {"quadrado pequeno", monta_projeto_exemplo, 7, 3, "23", 7,
       "a barra não cabe: largura 77,33 da barra maior que a largura teórica do canal 32,53; barra de entrada "
       "77,33 x 148,63 (do passe 5) no quadrado de lado 23 e raio do fundo 8 com luz 8"},
      {"redondo a um terço", monta_anterior_laminador_barras, 9, 3, "20,84", 9,
       "a barra não cabe: largura 51,29 da barra maior que a largura teórica do canal 24,06; barra de entrada "
       "51,29 x 95,94 (do passe 7) no redondo de diâmetro 20,84 com luz 5"},
      // A value not given yet (a new pass's 0) is said as missing; a gap of 0 as it stands.
      {"luz 0", monta_projeto_exemplo, 8, 1, "0", 8, "luz 0"},
      {"luz vazia", monta_projeto_exemplo, 8, 1, "", 8, "luz vazia"},
      {"tipo não informado", monta_projeto_exemplo, 8, 0, "0", 8, "tipo de canal vazio"},
      // A typed 0 is named as 0; only a value not given is "vazia".
      {"largura 0", monta_projeto_exemplo, 8, 3, "0", 8, "Largura 0"},
      {"largura não informada", monta_projeto_exemplo, 8, 3, "", 8, "Largura vazia"},
      {"tipo passado adiante", monta_projeto_exemplo, 3, 0, "Oval de Raio Duplo", 3,
       "tipo de canal Oval de Raio Duplo não é calculado"},
      {"tipo passado adiante no fim", monta_projeto_exemplo, 11, 0, "Oval de Raio Duplo", 11,
       "tipo de canal Oval de Raio Duplo não é calculado"},
  };
  for (const Edicao& e : edicoes) confere(e);
}

// A pass that fails leaves every row after it as it was before the calculation, and a second
// calculation gives the same reason and the same rows.
TEST(MotivoForaDeAlcance, PasseQueFalhaNaoMudaOQueSegue) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  prj->dados_passe[8][4] = "150";
  const auto equip = prj->dados_equip;
  const auto passe = prj->dados_passe;
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[8]);
  ASSERT_EQ(prj->motivo_nao_calculado[8], "Altura 150 do oval não menor que a Largura 100");
  for (int p = 9; p <= kMaxPasses; ++p) {
    for (int c = 1; c <= kColunasEquip; ++c)
      EXPECT_EQ(std::string(prj->dados_equip[p][c]), std::string(equip[p][c])) << "e" << c << " of pass " << p;
    // (p20, the sagitta a pass hands to the next, is set by the calculation for every pass.)
    for (int c = 1; c <= kColunasPasse; ++c)
      if (c != col_passe::medida_auxiliar_barra) {
        EXPECT_EQ(std::string(prj->dados_passe[p][c]), std::string(passe[p][c])) << "p" << c << " of pass " << p;
      }
  }
  const std::string motivo = prj->motivo_nao_calculado[8];
  const ResultadoPasse depois = prj->resultados_passe[9];
  calcula_laminador(*prj);
  EXPECT_EQ(prj->motivo_nao_calculado[8], motivo);
  EXPECT_EQ(prj->resultados_passe[9], depois);
}

// The cases of a designer's single edit on the shipped examples. The examples' groove values and
// gaps may be retuned: the bar, the gap and the values not typed are read from the project.
TEST(MotivoForaDeAlcance, EdicoesNosExemplos) {
  const Edicao edicoes[] = {
      // An oval narrower than its height: the width just typed is named with the height it meets.
      {"oval mais estreito que alto", monta_exemplo_laminador_barras, 6, 3, "70", 6,
       "Altura {c4} do oval não menor que a Largura 70"},
      {"oval mais estreito que alto", monta_exemplo_redondos, 4, 3, "80", 4, "Altura {c4} do oval não menor que a Largura 80"},
      // A round three times its diameter is higher than the bar the oval before it made, which
      // it no longer reduces: the round just typed is named with that bar.
      {"redondo largo demais", monta_exemplo_redondos, 3, 3, "381,8", 3, "a barra não é reduzida: altura do canal *"},
      // A round far too small for its bar gives a common area, mean height and spread below zero:
      // the pass is not calculated, and says the bar is wider than the round takes.
      {"redondo pequeno demais", monta_exemplo_redondos, 3, 3, "42", 3,
       "a barra não cabe: largura {largura} da barra maior que a largura teórica do canal *"},
      {"redondo pequeno demais", monta_exemplo_laminador_barras, 7, 3, "28", 7,
       "a barra não cabe: largura {largura} da barra maior que a largura teórica do canal *"},
  };
  for (const Edicao& e : edicoes) confere(e);
}

// The dog-bone and slitting grooves of a mill (gap 10; a dog-bone 60 high with a collar 15 wide
// on a radius of 10, a slit whose collar tips stand 10 apart): collars of the two rolls that meet
// or cross leave no web, which the reason says first, then the web with the gap and the values that
// set it; a bar wider than the groove names its width and the groove's. A web thinner than the gap is no fault on its
// own: the collars stand proud of the roll surface, as a slitting groove's always do.
TEST(MotivoForaDeAlcance, ColaresQueSeCruzam) {
  const Edicao edicoes[] = {
      {"colar do dogbone largo", monta_vergalhao_com_corte, 6, col_passe::dogbone::largura_centro, "40", 6,
       "os colares dos dois cilindros se cruzam: alma de -11,72 no centro do dogbone com luz 10 (altura 60, largura "
       "no centro 40 e raio do fundo 10)"},
      {"dogbone mais baixo que a luz", monta_vergalhao_com_corte, 6, col_passe::dogbone::altura, "5", 6,
       "o canal é impossível: Luz de Projeto 10 não menor que a Altura 5: os cilindros ficam sem canal (a luz de "
       "projeto fica abaixo de 5,00)"},
      {"colares do slit cruzados", monta_vergalhao_com_corte, 7, col_passe::luz_de_projeto, "25", 7,
       "os colares dos dois cilindros se cruzam: alma de -10,00 entre os colares do slit com luz 10 (altura no "
       "centro 5 na luz de projeto 25)"},
      {"slit estreito", monta_vergalhao_com_corte, 7, col_passe::slit::diametro, "40", 7,
       "a barra não cabe: largura 126,85 da barra maior que a largura teórica do canal 97,22; {barra} no slit de "
       "diâmetro 40, largura no centro 6 e altura no centro 5 com luz 10"},
  };
  for (const Edicao& e : edicoes) confere(e);
  // Webs of 8,28 (dog-bone) and 4 (slit) between rolls 10 apart: calculated, and the passes after
  // them up to the round (the double-radius oval after it is not calculated). The slitting groove
  // after the dog-bone of the wide collar is not: its lobes take that bar whole, without reducing it.
  const std::tuple<int, int, const char*, int> finas[] = {{6, col_passe::dogbone::largura_centro, "30", 6},
                                                           {7, col_passe::slit::altura_centro, "4", 9}};
  for (const auto& [linha, coluna, valor, ate] : finas) {
    auto prj = std::make_unique<Projeto>();
    monta_vergalhao_com_corte(*prj);
    prj->dados_passe[linha][coluna] = valor;
    calcula_laminador(*prj);
    for (int p = 2; p <= ate; ++p)
      EXPECT_TRUE(prj->situacao_calculo_passe[p]) << linha << ": " << prj->motivo_nao_calculado[p];
  }
}

// A mill of rounds higher than their diameter (open rounds at their gap, Ø80,48 x 81) whose
// stands have one roll size (largest = smallest diameter): such a round is no impossible shape,
// and when it cannot take its bar the reason names the bar and the pass that made it.
void monta_redondos_abertos(Projeto& prj) {
  monta_exemplo_redondos(prj);
  for (int p = 2; p <= 13; ++p) {
    const int t = DevolveTremAtual(prj, p), s = DevolveGaiolaAtual(prj, p, t);
    auto& g = prj.trens_laminador[t].gaiolas;
    const double diametro = *numero_opcional(prj.dados_equip[p][col_equip::diametro_cilindros]);
    g.diametro_max_cilindros[s] = g.diametro_min_cilindros[s] = diametro;
    if (p % 2 == 1) {
      const double d = *numero_opcional(prj.dados_passe[p][col_passe::redondo::diametro]);
      prj.dados_passe[p][col_passe::redondo::altura] = platform::format_mask(std::round(d) + 1, "0");
    }
  }
}

TEST(MotivoForaDeAlcance, RedondosMaisAltosQueODiametro) {
  const Edicao edicoes[] = {
      // The round of pass 4 cut to 60,7 under its height of 102: its arcs' centre lies inside the
      // rolls, and the round is named.
      {"redondo cortado", monta_redondos_abertos, 5, 3, "60,7", 5,
       "o canal é impossível: o redondo de Diâmetro 60,7 não fecha na Altura {c4} com luz de projeto *"},
      // A lower oval of pass 1: the round of pass 4, 102 high on a diameter of 101,2, is higher
      // than the bar pass 3 hands it; that bar is named, not the round's height.
      {"oval baixo", monta_redondos_abertos, 2, 4, "69,98", 5,
       "a barra não é reduzida: altura do canal {c4},00 não menor que a altura {altura} da barra; {barra} no redondo de "
       "diâmetro {c3} e altura {c4} com luz {luz}"},
      // A lower oval of pass 3 lets passes 3 to 5 calculate; the round of pass 6, untouched, names
      // the bar of pass 5.
      {"oval baixo dois passes antes", monta_redondos_abertos, 4, 4, "53,83", 7,
       "a barra não é reduzida: altura do canal {c4},00 não menor que a altura {altura} da barra; {barra} no redondo de "
       "diâmetro {c3} e altura {c4} com luz {luz}"},
  };
  for (const Edicao& e : edicoes) confere(e);
}

}  // namespace
