// Values that make the calculation fail, or describe no mill, are refused where they are typed with
// the range in the message; the bound of each range is one every shipped mill calculates with; a
// pass the calculation did not calculate says why in its caption instead of showing zeros.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/edicao_gaiola.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/strings.h"
#include "support/exemplos_programa.h"
#include "support/fixture_projeto.h"

namespace {

const char* const kFatorForaDaFaixa = "Valor inválido: informe um número maior que 0 e até 5";
const char* const kTempoForaDaFaixa = "Valor inválido: informe um número de 0 a 3276,7";

// The hardening factor, in the editor's process page and in the steel and simulator windows' rule.
TEST(ValoresRecusados, FatorDeEndurecimento) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  const RegraCampo* editor = regra_do_campo(*prj, TipoNo::processo, texto(319, prj->deslocamento_idioma));
  ASSERT_NE(editor, nullptr);
  const struct {
    const char* texto;
    bool aceito;
  } casos[] = {{"1,35", true}, {"5", true}, {"0,5", true}, {"5,01", false}, {"99999", false},
               {"1e308", false}, {"0", false}, {"-1", false}, {"abc", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    for (const auto& motivo : {recusa_do_campo(*prj, *editor, c.texto), recusa_do_valor(*prj, regra_fator_endurecimento(), c.texto)})
      if (c.aceito) EXPECT_EQ(motivo, std::nullopt);
      else EXPECT_EQ(motivo, std::optional<std::string>(kFatorForaDaFaixa));
  }
}

// A number beyond what the calculation can hold is told the range a roll's diameter has, as any
// refused diameter is, never the float's limit.
TEST(ValoresRecusados, NumeroAlemDoQueOCalculoGuardaDizOLimite) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  const RegraCampo* diametro = regra_do_campo(*prj, TipoNo::gaiola, texto(525, prj->deslocamento_idioma));
  ASSERT_NE(diametro, nullptr);
  EXPECT_EQ(recusa_do_campo(*prj, *diametro, "1e308"),
            std::optional<std::string>("Valor inválido: informe um número maior que 0 e até 3000"));
  EXPECT_EQ(recusa_do_campo(*prj, *diametro, "0"),
            std::optional<std::string>("Valor inválido: informe um número maior que 0 e até 3000"));
}

// The largest factor taken leaves every shipped mill calculating the passes it calculates with its
// own steel: the range refuses only what fails.
TEST(ValoresRecusados, FatorMaximoCalculaCadaExemplo) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    auto prj = std::make_unique<Projeto>();
    e.monta(*prj);
    calcula_laminador(*prj);
    const auto calculados = prj->situacao_calculo_passe;
    prj->dados_gerais[campo_geral::fator_endurecimento] = "5";
    calcula_laminador(*prj);
    for (int p = 2; p <= kMaxPasses; ++p)
      EXPECT_EQ(prj->situacao_calculo_passe[p], calculados[p]) << p << ": " << prj->motivo_nao_calculado[p];
  }
}

// The grid's "Tempo até o passe seguinte": a time the calculation cannot count in its 0,1 s steps is
// refused with the range, and nothing is stored; "1e308" is read as the number it is.
TEST(ValoresRecusados, TempoAtePasseSeguinte) {
  const struct {
    const char* texto;
    const char* guardado;  // nullptr: refused with the range
  } casos[] = {{"12,5", "12,5"}, {"0", "0"}, {"3276,7", "3276,7"}, {"3276,8", nullptr},
               {"99999", nullptr}, {"1e308", nullptr}, {"-1", nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    auto prj = std::make_unique<Projeto>();
    monta_projeto_exemplo(*prj);
    prj->passe_atual = 3;
    const std::string antes = prj->dados_equip[3][col_equip::tempo_passe_seguinte];
    const ResultadoEdicao r = EditaCelulaTempoPasseSeguinte(*prj, c.texto);
    if (c.guardado) {
      EXPECT_TRUE(r.ciclo);
      EXPECT_EQ(prj->dados_equip[3][col_equip::tempo_passe_seguinte], c.guardado);
    } else {
      EXPECT_FALSE(r.ciclo);
      EXPECT_TRUE(r.restaura_anterior);
      EXPECT_EQ(r.mensagem, std::optional<std::string>(kTempoForaDaFaixa));
      EXPECT_EQ(prj->dados_equip[3][col_equip::tempo_passe_seguinte], antes);
    }
  }
}

// The longest time taken, on each pass of the open train in turn, leaves the count of radiation
// steps within its range: no pass fails on it.
TEST(ValoresRecusados, TempoMaximoNaoEstouraAContagem) {
  for (int p = 2; p <= 6; ++p) {
    SCOPED_TRACE(p);
    auto prj = std::make_unique<Projeto>();
    monta_projeto_exemplo(*prj);
    prj->dados_equip[p][col_equip::tempo_passe_seguinte] = "3276,7";
    calcula_laminador(*prj);
    for (int q = 2; q <= kMaxPasses; ++q)
      EXPECT_EQ(prj->motivo_nao_calculado[q].find("estouro"), std::string::npos) << q << ": " << prj->motivo_nao_calculado[q];
  }
}

// A mill whose roll speeds follow its production takes no motor speed typed into the grid: it is
// refused in words and nothing is stored, where before it went into the file unseen.
TEST(ValoresRecusados, RotacaoDoMotorQueSegueAProducao) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->passe_atual = 3;
  prj->dados_gerais[campo_geral::producao_continua] = "60";
  const std::string antes = prj->dados_equip[3][col_equip::rotacao_passe];
  for (const char* digitado : {"5000", "0", "99999", ""}) {
    SCOPED_TRACE(digitado);
    const ResultadoEdicao r = EditaCelulaRotacao(*prj, digitado);
    EXPECT_FALSE(r.ciclo);
    EXPECT_TRUE(r.restaura_anterior);
    ASSERT_TRUE(r.mensagem);
    EXPECT_EQ(r.mensagem->rfind("Rotação do Motor segue a Produção Contínua (Dados de Projeto > Processo)", 0), 0u)
        << *r.mensagem;
    EXPECT_EQ(prj->dados_equip[3][col_equip::rotacao_passe], antes);
  }
  // Without a production the typed speed is the pass's.
  prj->dados_gerais[campo_geral::producao_continua] = "0";
  EXPECT_TRUE(EditaCelulaRotacao(*prj, "600").ciclo);
  EXPECT_NE(prj->dados_equip[3][col_equip::rotacao_passe], antes);
}

// A stand's motor is a motor of the project or none: another name is refused where it is typed,
// and one already stored keeps OK from taking the project.
TEST(ValoresRecusados, MotorDaGaiola) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  EXPECT_EQ(recusa_motor_da_gaiola(*prj, "M1"), std::nullopt);
  EXPECT_EQ(recusa_motor_da_gaiola(*prj, " m2 "), std::nullopt);  // as the motor check matches it
  EXPECT_EQ(recusa_motor_da_gaiola(*prj, ""), std::nullopt);
  EXPECT_EQ(recusa_motor_da_gaiola(*prj, "M9"),
            std::optional<std::string>("Valor inválido: informe um motor do projeto (M1, M2) ou deixe vazio"));
  EXPECT_TRUE(pares_impossiveis(*prj).empty());

  CampoEditado campo;
  campo.pagina = le_chave(chave_gaiola(1, 2));
  campo.legenda = texto(530, prj->deslocamento_idioma);
  campo.editavel = true;
  const Resultado r = EditaCelulaGaiola(*prj, campo, "M9", nullptr);
  EXPECT_FALSE(r.aceito);
  EXPECT_EQ(texto_do_valor(prj->trens_laminador[1].gaiolas.motor_de_acionamento[2], 0), "M1");
  EXPECT_TRUE(EditaCelulaGaiola(*prj, campo, "M2", nullptr).aceito);

  prj->trens_laminador[1].gaiolas.motor_de_acionamento[2] = Valor("M9");
  const auto pares = pares_impossiveis(*prj);
  ASSERT_EQ(pares.size(), 1u);
  EXPECT_EQ(pares[0].chave, chave_gaiola(1, 2));
  EXPECT_EQ(pares[0].legenda, 530);

  prj->quantidade_motores = 0;
  EXPECT_EQ(recusa_motor_da_gaiola(*prj, "M1"),
            std::optional<std::string>(
                "Valor inválido: o projeto não tem motores (Dados de Projeto > Motores); deixe o motor vazio"));
}

// A pass not calculated has no section or reduction to show: the caption of every picture says why.
TEST(ValoresRecusados, LegendaDePasseNaoCalculadoDizPorQue) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->dados_passe[2][1] = "200";
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[2]);
  for (int p : {2, 3}) {
    prj->passe_atual = static_cast<std::int16_t>(p);
    for (FiguraLegenda f : {FiguraLegenda::Trem, FiguraLegenda::Simulador, FiguraLegenda::Contato,
                            FiguraLegenda::AjusteLuz, FiguraLegenda::UmPasse}) {
      const std::string legenda = legenda_dados_passe(*prj, f, "");
      SCOPED_TRACE(legenda);
      EXPECT_EQ(legenda.find("Dimensões"), std::string::npos);
      const std::string motivo = "Passe não calculado: " + prj->motivo_nao_calculado[static_cast<std::size_t>(p)];
      const auto onde = legenda.find(motivo);
      ASSERT_NE(onde, std::string::npos);
      // The measures the reason names are the bar's; beside it the caption shows no zero result.
      EXPECT_EQ((legenda.substr(0, onde) + legenda.substr(onde + motivo.size())).find("0,00"), std::string::npos);
    }
  }
  // A calculated pass keeps its section and reduction.
  prj->dados_passe[2][1] = "20";
  calcula_laminador(*prj);
  prj->passe_atual = 2;
  EXPECT_NE(legenda_dados_passe(*prj, FiguraLegenda::Simulador, "").find("Dimensões"), std::string::npos);
}

}  // namespace
