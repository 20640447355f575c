// Editing the technical grid on its rows: the key filter, the scalar commits with their limits, the
// groove dimension limits with their worked numbers and what a commit writes.
#include <gtest/gtest.h>

#include <functional>

#include "grade_tecnica_teste.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "views/grade_tecnica_celula.h"

using namespace grade_teste;

namespace {

// The outcome of a commit, for comparison.
struct Esperado {
  // Recusa and RecusaGravando both put the former text back in the cell and differ in ciclo: false
  // for the first, true for the second. Neither means that the typed value was stored. Ignora is
  // neither accepted nor refused, so ciclo and restaura_anterior are both false.
  enum Tipo { Aceita, Recusa, RecusaGravando, Ignora };
  // Not explicit, so that a table row can write {Esperado::Aceita} or {Esperado::Recusa, "text"}
  // in place of the type's name.
  Esperado(Tipo t, std::string m = {}) : tipo(t), mensagem(std::move(m)) {}
  Tipo tipo;
  std::string mensagem;  // refusals: panel 1
};

// Checks the two flags of a commit, and the message for the two refusals alone. A test that cares
// about the message of an accepted or ignored entry has to compare it itself, as the gap and round
// groove tests do. The context names the table row in a failure.
void confere(const ResultadoEdicao& r, const Esperado& e, const std::string& contexto) {
  switch (e.tipo) {
    case Esperado::Aceita:
      EXPECT_TRUE(r.ciclo) << contexto;
      EXPECT_FALSE(r.restaura_anterior) << contexto;
      break;
    case Esperado::Recusa:
    case Esperado::RecusaGravando:
      EXPECT_TRUE(r.restaura_anterior) << contexto;
      EXPECT_EQ(r.ciclo, e.tipo == Esperado::RecusaGravando) << contexto;
      // A refusal that carries no message at all turns into a text no table expects, so it fails
      // here with a readable difference and is not confused with an empty message.
      EXPECT_EQ(r.mensagem.value_or("<nenhuma>"), e.mensagem) << contexto;
      break;
    case Esperado::Ignora:
      EXPECT_FALSE(r.ciclo) << contexto;
      EXPECT_FALSE(r.restaura_anterior) << contexto;
      break;
  }
}

// The groove section of the current pass, open.
ConteudoGrade grade_do_canal(Projeto& prj) {
  // The grid is filled anew from the project on each call. Which rows it has follows from the
  // pass's groove type, so a row number must come from a grid built for the project as it stands.
  EstadoGradeTecnica e = so_aberta(SecaoGrade::Canal);
  return preenche_grade_tecnica(prj, e);
}

// Commits `texto` into the row labelled `rotulo` of the groove section.
ResultadoEdicao edita(Projeto& prj, const std::string& rotulo, const std::string& texto) {
  const ConteudoGrade g = grade_do_canal(prj);
  const int linha = g.linha_do_rotulo(rotulo);
  // A label that is missing fails here but does not stop the commit, because the fatal ASSERT form
  // cannot be used in a function that returns a value. When this line fails, later failures of the
  // same case follow from it.
  EXPECT_GT(linha, 0) << rotulo;
  return EditaLinhaDaGrade(prj, g, linha, texto);
}

}  // namespace

// Of the control codes, 8, 13 and 27 are Backspace, Enter and Escape, which the box needs to be
// edited, committed and left. Tab (9) and code 22, which Ctrl+V produces, are turned away with
// letters, the space and the plus sign.
TEST(GradeTecnicaEdicao, FiltroDeTeclas) {
  // The minus sign reaches the box, so that a negative number is refused in words; so does an
  // exponent, so that "1e308" is not taken as 1308.
  for (char32_t c : {U'0', U'5', U'9', U'.', U',', U'-', U'e', U'E', char32_t(8), char32_t(13), char32_t(27)})
    EXPECT_TRUE(tecla_aceita_edicao(c)) << static_cast<int>(c);
  for (char32_t c : {U'a', U' ', U'x', U'+', char32_t(9), char32_t(22), U'ç'})
    EXPECT_FALSE(tecla_aceita_edicao(c)) << static_cast<int>(c);
}

// =================================================================================================
// Scalar commits

TEST(GradeTecnicaEdicao, LuzTempoEDistancia) {
  struct Caso {
    const char* rotulo;
    const char* digitado;
    Esperado esperado;
    const char* gravado;  // the stored text afterwards (gap, time, distance of pass 2)
  };
  // An accepted entry is stored in one normal form: "12.5" becomes "12,5" and "007" becomes "7".
  // For the gap, the upper end 300 is taken and 0 is not, and an empty entry gets the message
  // about the maximum. Time takes 0. Two separators are refused whether they are alike or mixed. A
  // refused row expects the value held before: 20 for the gap, 8 for the time, 4 for the distance.
  const Caso casos[] = {
      {"Luz", "12.5", {Esperado::Aceita}, "12,5"},
      {"Luz", "300", {Esperado::Aceita}, "300"},
      {"Luz", "007", {Esperado::Aceita}, "7"},
      {"Luz", "300,01", {Esperado::Recusa, "Valor máximo permitido: 300"}, "20"},
      {"Luz", "", {Esperado::Recusa, "Valor máximo permitido: 300"}, "20"},
      {"Luz", "1,2,5", {Esperado::Recusa, "Valor inválido"}, "20"},
      {"Luz", "1.2.5", {Esperado::Recusa, "Valor inválido"}, "20"},
      {"Luz", "-3", {Esperado::Recusa, "Valor inválido: informe um número maior que 0 e até 300"}, "20"},
      // No pass rolls with its rolls closed.
      {"Luz", "0", {Esperado::Recusa, "Valor inválido: informe um número maior que 0 e até 300"}, "20"},
      {"Luz", "0,0", {Esperado::Recusa, "Valor inválido: informe um número maior que 0 e até 300"}, "20"},
      {"Luz", "0,01", {Esperado::Aceita}, "0,01"},
      {"Tempo até o passe seguinte", "-1", {Esperado::Recusa, "Valor inválido: informe um número maior ou igual a 0"}, "8"},
      {"Tempo até o passe seguinte", "0", {Esperado::Aceita}, "0"},
      {"Tempo até o passe seguinte", "", {Esperado::Recusa, "Valor inválido"}, "8"},
      {"Tempo até o passe seguinte", "1,2.3", {Esperado::Recusa, "Valor inválido"}, "8"},
      {"Distância até o Passe Seguinte", "12,50", {Esperado::Aceita}, "12,5"},
      {"Distância até o Passe Seguinte", ",", {Esperado::Recusa, "Valor inválido"}, "4"},
  };
  for (const Caso& c : casos) {
    // A new project for each row, so that a value accepted in one row cannot be the former value
    // of the next. Time and distance get known texts here; the gap relies on the 20 the example
    // brings.
    auto prj = exemplo(2);
    prj->dados_equip[2][13] = "8";
    prj->dados_equip[2][19] = "4";
    const ResultadoEdicao r = edita(*prj, c.rotulo, c.digitado);
    confere(r, c.esperado, std::string(c.rotulo) + " " + c.digitado);
    // Picks the stored field from the label: the gap lies among the pass's groove columns, while
    // time (the label starting with T) and distance lie in the equipment row. A row with a new
    // label would fall through to the distance column, so it needs a branch of its own here.
    const std::string& campo = std::string(c.rotulo) == "Luz" ? prj->dados_passe[2][1]
                               : std::string(c.rotulo)[0] == 'T' ? prj->dados_equip[2][13]
                                                                 : prj->dados_equip[2][19];
    EXPECT_EQ(campo, c.gravado) << c.rotulo << " " << c.digitado;
    if (c.esperado.tipo == Esperado::Aceita) {
      EXPECT_EQ(r.texto_celula, c.gravado);
      // The message must be present and empty, which clears the panel. An absent message would not
      // compare equal to an empty text, so leaving the panel untouched fails.
      EXPECT_EQ(r.mensagem, "");  // a refusal shown before is gone
    }
  }
}

// The range is 700 to 1300, tried just outside with 699,9 and 1300,5. Unlike the time and distance
// rows, a malformed entry gets the message with the range too. An empty entry is neither stored
// nor refused: the cell is shown empty while the pass keeps its 1000.
TEST(GradeTecnicaEdicao, Temperatura) {
  auto prj = exemplo(2);
  prj->dados_gerais[16] = "";  // the temperatures are given pass by pass: the cell is white
  ResultadoEdicao r = edita(*prj, "Temperatura", "1050");
  confere(r, {Esperado::Aceita}, "1050");
  EXPECT_EQ(prj->dados_equip[2][12], "1050");
  // Put back to a value other than the accepted 1050, so that the checks after the refusals
  // compare with a text this test set itself.
  prj->dados_equip[2][12] = "1000";
  // A temperature no bar is rolled at is refused in words, with its range.
  for (const char* fora : {"0", "699,9", "1300,5", "1e308"}) {
    r = edita(*prj, "Temperatura", fora);
    confere(r, {Esperado::Recusa, "Valor inválido: informe um número de 700 a 1300"}, fora);
    // No cell text comes with the refusal; the caller learns from restaura_anterior that the
    // former text returns.
    EXPECT_FALSE(r.texto_celula.has_value());
    EXPECT_EQ(prj->dados_equip[2][12], "1000");
  }
  r = edita(*prj, "Temperatura", "1,2,3");
  confere(r, {Esperado::Recusa, "Valor inválido: informe um número de 700 a 1300"}, "1,2,3");
  EXPECT_EQ(prj->dados_equip[2][12], "1000");
  r = edita(*prj, "Temperatura", "");
  confere(r, {Esperado::Ignora}, "vazio");
  EXPECT_EQ(r.texto_celula, "");
  EXPECT_EQ(prj->dados_equip[2][12], "1000");
}

TEST(GradeTecnicaEdicao, RotacaoDoMotorPelaRelacaoDeTransmissao) {
  struct Caso {
    const char* relacao;
    const char* digitado;
    Esperado esperado;
    const char* rotacao_passe;
    const char* celula;
  };
  const std::string sem_relacao = "Relação de Transmissão: Valor inválido";
  // The grid shows the motor's speed, but the pass stores that speed divided by the transmission
  // ratio: 1180 / 2 = 590, and 100 / 3 is kept with 15 significant digits. The limit of 1200
  // applies to the speed typed, not to the quotient: 1480 is refused although 1480 / 2 = 740. An
  // empty entry counts as 0 when the ratio is valid. A ratio of 0 or an empty one is refused
  // before any division can give a result.
  const Caso casos[] = {
      {"2", "1180", {Esperado::Aceita}, "590", "1180"},
      {"2", "", {Esperado::Aceita}, "0", "0"},
      // Not above the 1200 rpm of the stand's motor.
      {"2", "1200", {Esperado::Aceita}, "600", "1200"},
      {"2", "1480", {Esperado::Recusa, "Valor inválido: informe um número maior que 0 e até 1200"}, "60", nullptr},
      {"3", "100", {Esperado::Aceita}, "33,3333333333333", "100"},
      // A refused speed puts the former text back and says why.
      {"0", "1180", {Esperado::Recusa, sem_relacao}, "60", nullptr},
      {"", "1180", {Esperado::Recusa, sem_relacao}, "60", nullptr},
      {"2", "1,4,8", {Esperado::Recusa, "Valor inválido"}, "60", nullptr},
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);
    prj->dados_equip[2][11] = "60";
    prj->dados_equip[2][15] = c.relacao;
    const ResultadoEdicao r = edita(*prj, "Rotação do Motor", c.digitado);
    confere(r, c.esperado, std::string(c.relacao) + " " + c.digitado);
    EXPECT_EQ(prj->dados_equip[2][11], c.rotacao_passe) << c.digitado;
    // Refused rows hold a null pointer here, which must not reach the comparison, as it would be
    // read as a text.
    if (c.celula) {
      EXPECT_EQ(r.texto_celula, c.celula);
    }
  }
  // A motor speed given to the commit takes the place of the edit box.
  auto prj = exemplo(2);
  // With the ratio at 2, the given 1000 is stored as 500. Had the box's 999 been used, the stored
  // speed would be 499,5, so the two sources cannot be mistaken for each other.
  prj->dados_equip[2][15] = "2";
  confere(EditaCelulaRotacao(*prj, "999", std::string("1000")), {Esperado::Aceita}, "rpm");
  EXPECT_EQ(prj->dados_equip[2][11], "500");
}

TEST(GradeTecnicaEdicao, DiametroDosCilindrosEntreOsDaGaiola) {
  struct Caso {
    Valor maximo, minimo;
    const char* digitado;
    bool aceito;
  };
  // Both ends of the stand's range are accepted, 400 and 500 alike. A stand with 0 for both falls
  // back to 100 to 1000, also inclusive. The two null cases differ: with no maximum even 450 is
  // refused, while with no minimum 10 is accepted under a maximum of 500.
  const Caso casos[] = {
      {"500", "400", "450", true},  {"500", "400", "500", true},   {"500", "400", "400", true},
      {"500", "400", "520", false}, {"500", "400", "399", false},  {"0", "0", "1000", true},
      {"0", "0", "1000,5", false},  {"0", "0", "99", false},       {"0", "0", "100", true},
      {Valor(), "400", "450", false}, {"500", Valor(), "10", true}, {"500", "400", "", false},
  };
  // Every refusal names the stand's range.
  auto faixa = [](const Caso& c) -> std::string {
    // The null test comes first, since such a stand has no range to print and its message sends
    // the user to the project data instead. The last return holds fixed numbers, which fits
    // because the remaining refused rows all use the 400 to 500 stand.
    if (c.maximo.is_null()) return "Diâmetro dos Cilindros: os diâmetros da gaiola (Diâmetro máximo dos cilindros e "
                                   "Diâmetro mínimo dos cilindros) não formam uma faixa; corrija-os em Dados de Projeto";
    if (c.maximo.to_text() == "0") return "Diâmetro dos Cilindros deve ser um valor entre 100 e 1000";
    return "Diâmetro dos Cilindros deve ser um valor entre 400 e 500";
  };
  for (const Caso& c : casos) {
    auto prj = exemplo(2);
    auto& gaiolas = prj->trens_laminador[1].gaiolas;
    gaiolas.diametro_max_cilindros[1] = c.maximo;
    gaiolas.diametro_min_cilindros[1] = c.minimo;
    const ResultadoEdicao r = edita(*prj, "Diâmetro dos Cilindros", c.digitado);
    const std::string contexto = c.maximo.to_text() + "/" + c.minimo.to_text() + " " + c.digitado;
    if (c.aceito) {
      EXPECT_TRUE(r.ciclo) << contexto;
      EXPECT_FALSE(r.restaura_anterior) << contexto;
    } else {
      confere(r, {Esperado::Recusa, faixa(c)}, contexto);
    }
    EXPECT_EQ(prj->dados_equip[2][6], c.aceito ? std::string(c.digitado) : "650") << contexto;
    // Accepting a diameter also changes this general field from "0" to "3", and a refusal leaves
    // it alone. It is the one write outside the edited cell that this test follows.
    EXPECT_EQ(prj->dados_gerais[26], c.aceito ? "3" : "0") << contexto;
  }
}

// =================================================================================================
// Groove dimensions: entry check and limits

namespace {

// A pass 3 of the given groove type after a pass 2 whose results are the bar entering it.
struct Cenario {
  // The column and slot lists are sparse: a scenario names the values its limit depends on, and
  // monta decides what the others hold. Without tipo_anterior, pass 2 keeps the groove type of the
  // example.
  const char* tipo;
  std::vector<std::pair<int, const char*>> colunas;  // groove columns of pass 3
  std::vector<std::pair<int, double>> anterior;      // result slots of pass 2
  std::vector<std::pair<int, double>> atual;         // result slots of pass 3
  const char* tipo_anterior = nullptr;
};

std::unique_ptr<Projeto> monta(const Cenario& c) {
  auto prj = exemplo(3);
  prj->dados_equip[3][1] = c.tipo;
  if (c.tipo_anterior) prj->dados_equip[2][1] = c.tipo_anterior;
  // Clears the example's own dimensions before the scenario's columns go in; done after them, it
  // would wipe them out. Otherwise a radius or height left from the example could tighten a limit
  // and change the expected numbers. Result slots are not cleared, so a slot the scenario does not
  // name keeps what the example gives, and a case that needs 0 there must say so.
  for (int k = 1; k <= 14; ++k) prj->dados_passe[3][k] = "0";
  for (const auto& [k, v] : c.colunas) prj->dados_passe[3][k] = v;
  for (const auto& [s, v] : c.anterior) prj->resultados_passe[2][s] = v;
  for (const auto& [s, v] : c.atual) prj->resultados_passe[3][s] = v;
  return prj;
}

struct CasoLimite {
  Cenario cenario;
  const char* rotulo;
  const char* digitado;
  Esperado esperado;
};

// Runs each row on a project of its own and checks two things: the outcome of the commit, and that
// the pass's columns are otherwise untouched. For either kind of refusal this means that the whole
// row of columns equals the copy taken before.
void confere_limites(const std::vector<CasoLimite>& casos) {
  for (const CasoLimite& c : casos) {
    auto prj = monta(c.cenario);
    const auto antes = prj->dados_passe[3];
    const ResultadoEdicao r = edita(*prj, c.rotulo, c.digitado);
    const std::string contexto = std::string(c.cenario.tipo) + " / " + c.rotulo + " = " + c.digitado;
    confere(r, c.esperado, contexto);
    const ConteudoGrade g = grade_do_canal(*prj);
    // Finds the column through the grid and not through a number in the table, so the rows need
    // the label alone. The label must exist for the groove type, as the row is used without a
    // check.
    const int coluna = g.linha(g.linha_do_rotulo(c.rotulo))->coluna_passe;
    auto depois = prj->dados_passe[3];
    if (c.esperado.tipo == Esperado::Aceita) {
      EXPECT_EQ(depois[coluna], texto_convertido(c.digitado, 0)) << contexto;
      // Once the new text is checked, the old one is put back in the copy, so that the one
      // comparison below serves accepted and refused entries alike.
      depois[coluna] = antes[coluna];
    }
    // Only the edited column ever changes.
    EXPECT_EQ(depois, antes) << contexto;
  }
}

}  // namespace

TEST(GradeTecnicaLimites, LarguraDiagonalMaiorLadoEDiametro) {
  // With 40 as the entering width, the box's range is 40 to ten times that, 400, both ends
  // included.
  const Cenario caixa{"Caixa HV", {{1, "5"}, {3, "100"}, {4, "50"}}, {{2, 40}}, {}};
  const Cenario diamante{"Diamante Horizontal", {{1, "5"}}, {{17, 30}, {16, 50}}, {}};
  // Ten times 4 would end the range at 40, but the expected end is 50, the value in slot 16. For
  // the diamond above, ten times 30 is 300 and exceeds the 50, so there 300 stands: the larger of
  // the two wins.
  const Cenario diamante_baixo{"Diamante Horizontal", {{1, "5"}}, {{17, 4}, {16, 50}}, {}};
  const Cenario quadrado{"Quadrado", {{1, "5"}}, {{17, 40}, {16, 60}}, {}};
  // For the square the smaller of the two wins. The lower bound is 40 / √2 = 28,28. The upper
  // bound is 60 when slot 16 holds 60, but 10 · 40 = 400 when it holds 500.
  const Cenario quadrado_largo{"Quadrado", {{1, "5"}}, {{17, 40}, {16, 500}}, {}};
  // The round's bounds are half those of the slit, for the same entering 40: 40 / (2 · √2) = 14,14
  // and 5 · 40 = 200, against 28,28 and 400.
  const Cenario redondo{"Redondo", {{1, "5"}}, {{17, 40}}, {}};
  const Cenario slit{"Slit", {{1, "5"}}, {{17, 40}}, {}};
  const std::string largura = "Largura deve ser um valor entre 40,00 e 400,00";
  confere_limites({
      {caixa, "Largura", "40", {Esperado::Aceita}},
      {caixa, "Largura", "400", {Esperado::Aceita}},
      {caixa, "Largura", "39,99", {Esperado::Recusa, largura}},
      {caixa, "Largura", "400,01", {Esperado::Recusa, largura}},
      {diamante, "Diagonal Maior", "30", {Esperado::Aceita}},
      {diamante, "Diagonal Maior", "300", {Esperado::Aceita}},
      {diamante, "Diagonal Maior", "301", {Esperado::Recusa, "Diagonal Maior deve ser um valor entre 30,00 e 300,00"}},
      {diamante_baixo, "Diagonal Maior", "51", {Esperado::Recusa, "Diagonal Maior deve ser um valor entre 4,00 e 50,00"}},
      {quadrado, "Lado", "28,3", {Esperado::Aceita}},
      {quadrado, "Lado", "61", {Esperado::Recusa, "Lado deve ser um valor entre 28,28 e 60,00"}},
      {quadrado, "Lado", "28,2", {Esperado::Recusa, "Lado deve ser um valor entre 28,28 e 60,00"}},
      {quadrado_largo, "Lado", "400", {Esperado::Aceita}},
      {quadrado_largo, "Lado", "401", {Esperado::Recusa, "Lado deve ser um valor entre 28,28 e 400,00"}},
      {redondo, "Diâmetro", "14,15", {Esperado::Aceita}},
      {redondo, "Diâmetro", "200", {Esperado::Aceita}},
      {redondo, "Diâmetro", "14", {Esperado::Recusa, "Diâmetro deve ser um valor entre 14,14 e 200,00"}},
      {redondo, "Diâmetro", "200,1", {Esperado::Recusa, "Diâmetro deve ser um valor entre 14,14 e 200,00"}},
      {slit, "Diâmetro", "401", {Esperado::Recusa, "Diâmetro deve ser um valor entre 28,28 e 400,00"}},
  });
}

TEST(GradeTecnicaLimites, DiametroNoPrimeiroPasseUsaALarguraDaSecaoInicial) {
  auto prj = exemplo(2);
  prj->dados_equip[2][1] = "Redondo";
  prj->resultados_passe[1][2] = 80;
  // Slot 17 gets a value that would give quite another range, 0,35 to 5. The expected 28,28 to 400
  // follows from the 80 in slot 2: 80 / (2 · √2) and 5 · 80. The text of the refusal thus tells
  // which slot was read, as 20 lies outside both ranges.
  prj->resultados_passe[1][17] = 1;
  prj->dados_passe[2][col_passe::redondo::altura] = "";  // a round of no height of its own: the grid's bound alone
  confere(edita(*prj, "Diâmetro", "20"),
          {Esperado::Recusa, "Diâmetro deve ser um valor entre 28,28 e 400,00"}, "passe 2");
}

TEST(GradeTecnicaLimites, AlturaEntreALuzEALarguraTeorica) {
  const Cenario caixa{"Caixa HV", {{1, "5"}}, {{16, 60}, {50, 20}}, {}};
  const Cenario luz_12_3{"Caixa HV", {{1, "12,3"}}, {{16, 60}}, {}};
  Cenario apos_mesa = caixa;
  // Same results, other groove type before: after this pass the upper bound is the 20 of slot 50
  // and no longer the 60 of slot 16, so a height of 21, which fits the plain box case, is refused.
  apos_mesa.tipo_anterior = "Mesa Lisa HV";
  const Cenario sem_luz{"Caixa HV", {{1, "0"}}, {{16, 60}}, {}};
  const std::string msg = "Altura deve ser um valor maior que 5,00 e menor que 60,00";
  confere_limites({
      {caixa, "Altura", "5", {Esperado::Aceita}},
      {caixa, "Altura", "59,99", {Esperado::Aceita}},
      {caixa, "Altura", "60", {Esperado::Recusa, msg}},
      {caixa, "Altura", "4,99", {Esperado::Recusa, msg}},
      {luz_12_3, "Altura", "12,5", {Esperado::Aceita}},
      {apos_mesa, "Altura", "21", {Esperado::Recusa, "Altura deve ser um valor maior que 5,00 e menor que 20,00"}},
      // No gap to compare with: the value is refused.
      {sem_luz, "Altura", "30", {Esperado::Recusa, "Valor inválido"}},
  });
}

TEST(GradeTecnicaLimites, RaiosDoFundo) {
  // The square's bottom radius may reach half its side: 20 / 2 = 10, included.
  const Cenario quadrado{"Quadrado", {{1, "4"}, {3, "20"}}, {}, {}};
  const Cenario caixa{"Caixa HV", {{1, "4"}, {4, "50"}}, {{2, 60}, {17, 40}}, {}};
  const Cenario sueco{"Oval Sueco", {{1, "4"}, {4, "50"}}, {{2, 60}, {17, 40}}, {}};
  // With β = atan 0,15 = 8,53°, the factor (1 − sin β) / cos β is 0,861, and 10 / 0,861 = 11,61.
  // The two refusals below show the same limit but differ in kind: 14,19 breaks the groove's bound
  // alone, while 14,21 also breaks the grid's, and that one sets ciclo.
  const Cenario canteador{"Passe Canteador", {{1, "5"}, {2, "4"}, {3, "20"}, {4, "60"}}, {}, {}};
  const Cenario dogbone{"Dogbone", {{1, "6"}}, {{17, 80}}, {}};
  // Here φ = 59,04°, so sin φ = 0,8575 and cos² φ = 0,2647, and 12 · 0,8575 / 0,2647 = 38,87.
  const Cenario diamante{"Diamante Horizontal", {{1, "4"}, {3, "40"}, {4, "24"}}, {}, {}};
  const Cenario quac{"Quadrado Auto-Centrante", {{1, "4"}, {3, "33"}}, {}, {}};
  confere_limites({
      {quadrado, "Raio do Fundo", "10", {Esperado::Aceita}},
      {quadrado, "Raio do Fundo", "10,5",
       {Esperado::RecusaGravando, "Raio do Fundo deve ser um valor menor ou igual a 10,00"}},
      {caixa, "Raio do Fundo", "27", {Esperado::Aceita}},
      {caixa, "Raio do Fundo", "27,1",
       {Esperado::RecusaGravando, "Raio do Fundo deve ser um valor menor ou igual a 27,00"}},
      {sueco, "Raio do Fundo", "36,1",
       {Esperado::RecusaGravando, "Raio do Fundo deve ser um valor menor ou igual a 36,00"}},
      // The edger 20 wide at its bottom with both flanks at the default atan 0,15: a corner arc runs
      // r · (1 − sin β)/cos β along the bottom, which its half width of 10 holds up to 11,61.
      {canteador, "Raio do Fundo", "11,61", {Esperado::Aceita}},
      {canteador, "Raio do Fundo", "14,19", {Esperado::Recusa, "Raio do Fundo deve ser um valor menor que 11,61"}},
      // Beyond the grid's own bound of 14,20 as well: the groove's, the tighter.
      {canteador, "Raio do Fundo", "14,21",
       {Esperado::RecusaGravando, "Raio do Fundo deve ser um valor menor que 11,61"}},
      // The diamond 40 × 24 with no design gap: its flanks at atan(40/24) from the vertical hold a
      // bottom radius up to 12 · sin φ / cos² φ.
      {diamante, "Raio do Fundo", "38,8", {Esperado::Aceita}},
      {diamante, "Raio do Fundo", "500", {Esperado::Recusa, "Raio do Fundo deve ser um valor menor que 38,87"}},
      {quac, "Raio do Fundo", "9,99", {Esperado::Aceita}},
      {quac, "Raio do Fundo", "10,1",
       {Esperado::RecusaGravando, "Raio do Fundo deve ser um valor menor ou igual a 10,00"}},
      {dogbone, "Raio do Fundo", "999", {Esperado::Aceita}},
      {dogbone, "Raio do Fundo Interno", "999", {Esperado::Aceita}},
      {dogbone, "Raio do Fundo Interno", "1000",
       {Esperado::RecusaGravando, "Raio do Fundo Interno deve ser um valor menor ou igual a 999,00"}},
      // An empty radius is accepted without a check and stored empty.
      {quadrado, "Raio do Fundo", "", {Esperado::Aceita}},
  });
}

TEST(GradeTecnicaLimites, RaioNaConcordancia) {
  // The square's limit comes from its side as typed (40), not the side a calculation gave (30).
  const Cenario quadrado{"Quadrado", {{1, "4"}, {3, "40"}, {4, "3"}}, {}, {{9, 30}}};
  // A new square pass, not calculated yet: no side of its own.
  const Cenario quadrado_novo{"Quadrado", {{1, "3"}, {3, "22,8"}, {4, "4"}}, {}, {{9, 0}}};
  const Cenario diamante{"Diamante Horizontal", {{1, "4"}, {2, "4"}, {3, "40"}, {4, "24"}, {5, "3"}}, {}, {}};
  const Cenario dogbone{"Dogbone", {{1, "6"}, {9, "5"}}, {{17, 80}}, {}};
  const Cenario caixa{"Caixa HV", {{1, "4"}, {4, "50"}, {5, "6"}}, {}, {}};
  // Differs from the box above in column 5 alone, 25 in place of 6, and the largest fillet falls
  // from 42,50 to 18,40. This dependence is why the box's refusal advises a smaller bottom radius.
  const Cenario caixa_raio{"Caixa HV", {{1, "4"}, {4, "50"}, {5, "25"}}, {}, {}};
  const Cenario sueco{"Oval Sueco", {{1, "4"}, {4, "50"}, {5, "6"}}, {}, {}};
  // The round's fillet ends at half of slot 17: 30 / 2 = 15, itself still accepted. With 0 in that
  // slot there is nothing to compare with, and 500 is accepted.
  const Cenario redondo{"Redondo", {{1, "4"}}, {{17, 30}}, {}};
  const Cenario redondo_sem{"Redondo", {{1, "4"}}, {{17, 0}}, {}};
  const Cenario oval{"Oval", {{1, "4"}}, {}, {}};
  const Cenario quac{"Quadrado Auto-Centrante", {{1, "4"}, {3, "30"}}, {}, {}};
  // An edger 60 high at a design gap of 4, its upper flank at 5°: the fillet rises r · (1 − sin 5°)
  // up the upper flank's half of the depth, (60 − 4)/4 = 14, and fits up to 15,337.
  const Cenario canteador{"Passe Canteador", {{1, "5"}, {2, "4"}, {3, "20"}, {4, "60"}, {6, "5"}, {7, "3"}}, {}, {}};
  // Every refusal names the largest fillet the groove takes, then the advice where following it
  // would let the groove take the fillet typed.
  auto fundo = [](const char* limite, std::string conselho = "Diminuir o Raio do Fundo") {
    // The advice is joined with a full stop only when there is one, so an empty advice leaves the
    // bare limit. The round, the oval and the edger have another wording, "menor que", and do not
    // go through this helper.
    return std::string("Raio na Concordância deve ser um valor menor ou igual a ") + limite +
           (conselho.empty() ? "" : ". " + conselho);
  };
  // Limits are printed with two decimals but compared unrounded. The edger's 14 / (1 − sin 5°) =
  // 15,337 is shown as 15,34: 15,33 passes, and 15,34 is refused by a message that names the same
  // number.
  confere_limites({
      {quadrado, "Raio na Concordância", "24,16", {Esperado::Aceita}},
      {quadrado, "Raio na Concordância", "24,17", {Esperado::RecusaGravando, fundo("24,16")}},
      {quadrado_novo, "Raio na Concordância", "6", {Esperado::Aceita}},
      {quadrado_novo, "Raio na Concordância", "13", {Esperado::RecusaGravando, fundo("11,79")}},
      // Beyond what the square takes with no bottom radius at all: no advice.
      {quadrado_novo, "Raio na Concordância", "15", {Esperado::RecusaGravando, fundo("11,79", "")}},
      {diamante, "Raio na Concordância", "6,5", {Esperado::Aceita}},
      {diamante, "Raio na Concordância", "6,51", {Esperado::RecusaGravando, fundo("6,50")}},
      {dogbone, "Raio na Concordância", "59", {Esperado::Aceita}},
      {dogbone, "Raio na Concordância", "59,1",
       {Esperado::RecusaGravando, fundo("59,08", "Diminuir o Raio do Fundo Externo")}},
      {caixa, "Raio na Concordância", "42,5", {Esperado::Aceita}},
      {caixa, "Raio na Concordância", "42,6", {Esperado::RecusaGravando, fundo("42,50")}},
      {caixa_raio, "Raio na Concordância", "18,4", {Esperado::Aceita}},
      {caixa_raio, "Raio na Concordância", "18,5", {Esperado::RecusaGravando, fundo("18,40")}},
      {sueco, "Raio na Concordância", "20,7", {Esperado::Aceita}},
      // The Swedish oval's and the self-centring square's limits do not depend on the bottom radius.
      {sueco, "Raio na Concordância", "20,8", {Esperado::RecusaGravando, fundo("20,70", "")}},
      {redondo, "Raio na Concordância", "15", {Esperado::Aceita}},
      {redondo, "Raio na Concordância", "15,1",
       {Esperado::RecusaGravando, "Raio na Concordância deve ser um valor menor que 15,00"}},
      {redondo_sem, "Raio na Concordância", "500", {Esperado::Aceita}},
      {oval, "Raio na Concordância", "1000",
       {Esperado::RecusaGravando, "Raio na Concordância deve ser um valor menor que 999,00"}},
      {quac, "Raio na Concordância", "6", {Esperado::Aceita}},
      {quac, "Raio na Concordância", "6,1", {Esperado::RecusaGravando, fundo("6,00", "")}},
      {canteador, "Raio na Concordância", "15,33", {Esperado::Aceita}},
      {canteador, "Raio na Concordância", "15,34",
       {Esperado::Recusa, "Raio na Concordância deve ser um valor menor que 15,34"}},
  });
}

TEST(GradeTecnicaLimites, AngulosLarguraDoFundoConcavidadeECentro) {
  const Cenario redondo{"Redondo", {{1, "4"}}, {}, {}};
  const Cenario caixa{"Caixa HV", {{1, "4"}}, {}, {}};
  // With a gap of 6 and 40 in slot 17, the centre height goes up to (40 − 6) / 2 = 17. An empty
  // centre height is accepted here, whereas an empty concavity of the self-centring square is
  // refused.
  const Cenario dogbone{"Dogbone", {{1, "6"}}, {{17, 40}}, {}};
  const Cenario slit{"Slit", {{1, "4"}}, {}, {}};
  // The bottom width's range comes out as 20 to 50: half of the 40 in slot 17, and the 50 in slot
  // 16.
  const Cenario canteador{"Passe Canteador", {{1, "4"}}, {{17, 40}, {16, 50}}, {}};
  const Cenario quac{"Quadrado Auto-Centrante", {{1, "4"}, {3, "10"}}, {}, {}};
  // The upper bound of the concavity is a tenth of the side: 1,00 for a side of 10, but 0,05 for
  // this one. That lies under the fixed lower bound of 0,10, so even 0,1 is refused, and the
  // message prints both bounds as they stand.
  const Cenario quac_pequeno{"Quadrado Auto-Centrante", {{1, "4"}, {3, "0,5"}}, {}, {}};
  const std::string concavidade = "A Concavidade deve ser um valor entre 0,10 e 1,00";
  confere_limites({
      {redondo, "Ângulo Lateral", "89", {Esperado::Aceita}},
      {redondo, "Ângulo Lateral", "89,5",
       {Esperado::RecusaGravando, "O Ângulo Lateral deve ser um valor menor ou igual a 89°"}},
      // A box's flank within the box flank's range, as Canal Usinado takes it.
      {caixa, "Ângulo Lateral", "45", {Esperado::Aceita}},
      {caixa, "Ângulo Lateral", "0", {Esperado::Aceita}},
      {caixa, "Ângulo Lateral", "45,01", {Esperado::RecusaGravando, "Valor inválido: informe um número de 0 a 45"}},
      {caixa, "Ângulo Lateral", "300", {Esperado::RecusaGravando, "Valor inválido: informe um número de 0 a 45"}},
      {dogbone, "Ângulo Lateral", "46",
       {Esperado::RecusaGravando, "O Ângulo Lateral deve ser um valor menor ou igual a 45°"}},
      {slit, "Ângulo Lateral", "71",
       {Esperado::RecusaGravando, "O Ângulo Lateral deve ser um valor menor ou igual a 70°"}},
      {canteador, "Ângulo Lateral na Luz", "30", {Esperado::Aceita}},
      {canteador, "Ângulo Lateral na Luz", "31",
       {Esperado::RecusaGravando, "O Ângulo Lateral na Luz deve ser um valor menor ou igual a 30°"}},
      {canteador, "Ângulo Lateral no Fundo", "31",
       {Esperado::RecusaGravando, "O Ângulo Lateral no Fundo deve ser um valor menor ou igual a 30°"}},
      {canteador, "Largura do Fundo", "20", {Esperado::Aceita}},
      {canteador, "Largura do Fundo", "19",
       {Esperado::RecusaGravando, "A Largura do Fundo deve ser um valor entre 20,00 e 50,00"}},
      {quac, "Concavidade", "0,1", {Esperado::Aceita}},
      {quac, "Concavidade", "1", {Esperado::Aceita}},
      {quac, "Concavidade", "0,05", {Esperado::RecusaGravando, concavidade}},
      {quac, "Concavidade", "1,01", {Esperado::RecusaGravando, concavidade}},
      {quac, "Concavidade", "", {Esperado::Recusa, "Valor inválido"}},
      {quac_pequeno, "Concavidade", "0,1",
       {Esperado::RecusaGravando, "A Concavidade deve ser um valor entre 0,10 e 0,05"}},
      {dogbone, "Ângulo no Centro", "20", {Esperado::Aceita}},
      {dogbone, "Ângulo no Centro", "89", {Esperado::Aceita}},
      {dogbone, "Ângulo no Centro", "19,9",
       {Esperado::RecusaGravando, "O Ângulo no Centro deve ser um valor entre 20,00 e 89,00"}},
      {slit, "Ângulo no Centro", "90,5",
       {Esperado::RecusaGravando, "O Ângulo no Centro deve ser um valor entre 20,00 e 90,00"}},
      {dogbone, "Altura no Centro", "0", {Esperado::Aceita}},
      {dogbone, "Altura no Centro", "17", {Esperado::Aceita}},
      {dogbone, "Altura no Centro", "17,1",
       {Esperado::RecusaGravando, "A Altura no Centro deve ser um valor entre 0,00 e 17,00"}},
      {dogbone, "Altura no Centro", "", {Esperado::Aceita}},
      {slit, "Altura no Centro", "0,1",
       {Esperado::RecusaGravando, "A Altura no Centro deve ser um valor entre 0,20 e 5,00"}},
  });
}

TEST(GradeTecnicaLimites, DiagonalMenorEntreALuzEALarguraTeorica) {
  const Cenario diamante{"Diamante Horizontal", {{1, "0,5"}}, {{16, 50}}, {}};
  const Cenario sem_luz{"Diamante Horizontal", {{1, ""}}, {{16, 50}}, {}};
  // The limit in the message has no zero before the comma, ",50", whereas the same value typed or
  // stored reads "0,5". The gap itself is accepted and the 50 is not.
  const std::string msg = "Diagonal Menor deve ser um valor maior que ,50 e menor que 50,00";
  confere_limites({
      {diamante, "Diagonal Menor", "0,5", {Esperado::Aceita}},
      {diamante, "Diagonal Menor", "49,99", {Esperado::Aceita}},
      {diamante, "Diagonal Menor", "50", {Esperado::Recusa, msg}},
      {diamante, "Diagonal Menor", "0,4", {Esperado::Recusa, msg}},
      {diamante, "Diagonal Menor", "", {Esperado::Recusa, "Valor inválido"}},
      {diamante, "Diagonal Menor", "1.2,5", {Esperado::Recusa, "Valor inválido"}},
      {sem_luz, "Diagonal Menor", "10", {Esperado::Recusa, "Valor inválido"}},
  });
}

TEST(GradeTecnicaLimites, SeparadorNaPontaLeOValorQueRepresenta) {
  const Cenario quac{"Quadrado Auto-Centrante", {{1, "4"}, {3, "10"}}, {}, {}};
  // One project serves all the commits, so their order counts: the lone comma must leave the "1"
  // that the entry before it stored. Texts are stored completed, ",5" as "0,5" and "1." as "1".
  auto prj = monta(quac);
  confere(edita(*prj, "Concavidade", ",5"), {Esperado::Aceita}, ",5");
  EXPECT_EQ(prj->dados_passe[3][6], "0,5");
  confere(edita(*prj, "Concavidade", "1."), {Esperado::Aceita}, "1.");
  EXPECT_EQ(prj->dados_passe[3][6], "1");
  confere(edita(*prj, "Concavidade", ","), {Esperado::Recusa, "Valor inválido"}, ",");
  EXPECT_EQ(prj->dados_passe[3][6], "1");
  confere(edita(*prj, "Luz", ",5"), {Esperado::Aceita}, "luz ,5");
  EXPECT_EQ(prj->dados_passe[3][1], "0,5");
}

TEST(GradeTecnicaLimites, ValoresQueNaoSaoNumerosOuDividemPorZero) {
  // The scenarios hold a value no limit can be worked out from: a larger diagonal of 0, a column
  // at 90, a side that is no number. The commit must answer with the plain refusal, without
  // printing a limit and without setting ciclo, though the 1 typed is itself a valid number.
  const Cenario diamante{"Diamante Horizontal", {{1, "4"}, {3, "0"}, {4, "24"}, {5, "3"}}, {}, {}};
  const Cenario dogbone{"Dogbone", {{1, "6"}, {6, "90"}, {9, "5"}}, {{17, 80}}, {}};
  const Cenario quadrado{"Quadrado", {{1, "4"}, {3, "abc"}}, {}, {}};
  confere_limites({
      {diamante, "Raio na Concordância", "1", {Esperado::Recusa, "Valor inválido"}},
      {dogbone, "Raio na Concordância", "1", {Esperado::Recusa, "Valor inválido"}},
      {quadrado, "Raio do Fundo", "1", {Esperado::Recusa, "Valor inválido"}},
  });
}

TEST(GradeTecnicaLimites, EntradaMalFormadaNoCanalRedondo) {
  const Cenario redondo{"Redondo", {{1, "4"}, {3, "40"}, {4, "35"}}, {{17, 40}}, {}};
  // A malformed diameter is dropped without a word; the panel is emptied.
  auto prj = monta(redondo);
  ResultadoEdicao r = edita(*prj, "Diâmetro", "1.2,5");
  confere(r, {Esperado::Ignora}, "diametro");
  // confere does not look at the message of an ignored entry, so the emptied panel is checked
  // here.
  EXPECT_EQ(r.mensagem, "");
  EXPECT_EQ(prj->dados_passe[3][3], "40");
  // An emptied height is stored empty and saved.
  r = edita(*prj, "Altura", "");
  confere(r, {Esperado::Aceita}, "altura");
  // The height was 35 before, so the empty text shows that the commit really wrote. The diameter's
  // dropped entry above ran on the same project and must not have changed anything this edit
  // relies on.
  EXPECT_EQ(prj->dados_passe[3][4], "");
  EXPECT_EQ(r.texto_celula, "");
  // The same entries in another groove are refused.
  const Cenario oval{"Oval", {{1, "4"}, {3, "40"}, {4, "35"}}, {}, {}};
  // The oval starts from the same columns as the round, so the different outcome comes from the
  // groove type. Being refused, both entries must also leave all its columns as they were.
  confere_limites({
      {oval, "Altura", "", {Esperado::Recusa, "Valor inválido"}},
      {oval, "Largura", "1.2,5", {Esperado::Recusa, "Valor inválido"}},
  });
}

// =================================================================================================
// What a dimension commit writes

TEST(GradeTecnicaEscrita, CommitDeUmaDimensaoMudaSoASuaColuna) {
  // Box pass whose spread factor is shown from the calculation and whose gap is shown rounded.
  auto prj = exemplo(2);
  // A reference into the project, so it shows the new texts after the commit; antes is a copy and
  // keeps the old ones.
  auto& c = prj->dados_passe[2];
  c[1] = "20,004";
  c[8] = "0";
  prj->resultados_passe[2][14] = 1.07;
  // Makes 90.5 an acceptable width; without a fitting entering width the commit could be refused
  // and would prove nothing about what is written.
  prj->resultados_passe[1][2] = 10;  // "Largura" from 10 to 100
  const auto antes = c;
  const ResultadoEdicao r = edita(*prj, "Largura", "90.5");
  confere(r, {Esperado::Aceita}, "largura");
  EXPECT_EQ(r.texto_celula, "90,5");
  EXPECT_EQ(c[3], "90,5");
  auto resto = c;
  // Puts the edited column back in a copy, so that a single comparison covers all the others. A
  // commit that wrote the displayed texts back into the row would fail here through columns 1 and
  // 8.
  resto[3] = antes[3];
  EXPECT_EQ(resto, antes);
  EXPECT_EQ(c[8], "0");      // not the 1,07 the grid shows
  EXPECT_EQ(c[1], "20,004");  // not the 20,00 the grid shows
}

TEST(GradeTecnicaEscrita, FatorDeAlargamentoDaMesaLisaMudaSoAColuna2) {
  auto prj = exemplo(4);
  auto& c = prj->dados_passe[4];
  // The blanks around the number are there to be kept: a commit that read the row and wrote it
  // back trimmed or converted would turn this into "80".
  c[1] = " 80 ";
  const auto antes = c;
  confere(edita(*prj, "Fator de Alargamento", "1,2"), {Esperado::Aceita}, "fator");
  EXPECT_EQ(c[2], "1,2");
  EXPECT_EQ(c[1], " 80 ");
  auto resto = c;
  resto[2] = antes[2];
  EXPECT_EQ(resto, antes);
}

TEST(GradeTecnicaEscrita, RecusaQueGravaMantemOValorAnterior) {
  auto prj = exemplo(5);  // edging pass
  prj->dados_passe[5][6] = "8";
  // Copies the columns of all passes, not just the edited one, so a write into a neighbouring pass
  // is caught too.
  const auto antes = prj->dados_passe;
  const ResultadoEdicao r = edita(*prj, "Ângulo Lateral na Luz", "31");
  // This kind of refusal sets ciclo as an accepted entry does, yet the stored angle stays 8: a
  // true ciclo must not be read as a sign that the typed 31 was kept.
  confere(r, {Esperado::RecusaGravando, "O Ângulo Lateral na Luz deve ser um valor menor ou igual a 30°"}, "angulo");
  EXPECT_EQ(prj->dados_passe, antes);
}
