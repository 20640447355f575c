// The simulator's controls: what each writes into the current pass and the order of the edit
// cycle's steps it runs, checked with a spy in place of the save, reload, calculation and redraw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "calc/simulador/controlador_simulador.h"
#include "model/banco_projeto.h"
#include "model/consultas.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

using Passos = std::vector<std::string>;

// Lists the steps; the reload puts the current pass back to 2, as loading a project does.
struct Espiao {
  Projeto& prj;
  Passos passos;
  PassosCiclo ciclo() {
    return {[this] { passos.push_back("grava"); },
            [this] {
              passos.push_back("carrega");
              prj.passe_atual = 2;
            },
            [this] { passos.push_back("calcula"); }, [this] { passos.push_back("redesenha"); },
            [this] { passos.push_back("valores"); }};
  }
};

// Pass 5 of the example ("Passe Canteador" of stand D2: gap 10, roll speed 75, gear ratio 9,8,
// roll diameter 600), its panel filled as the simulator shows it.
struct Simulador {
  std::unique_ptr<Projeto> prj = exemplo_calculado(5);
  PainelSimulador painel;
  Simulador() {
    conf_min_max_slider(*prj, painel, 1, 2);
    escreve_valores_simulador(*prj, painel);
  }
};

const Passos kSeta = {"calcula", "grava", "carrega", "calcula", "redesenha", "valores"};
const Passos kCaixa = {"calcula", "grava", "redesenha"};

// The bytes a project file holds, with its write-ahead log: what any save changes.
[[maybe_unused]] std::string bytes_do_projeto(const std::string& caminho) {
  return conteudo_arquivo(caminho) + conteudo_arquivo(caminho + "-wal");
}

TEST(ControladorSimulador, CadaControleExecutaOsPassosDoCicloNaSuaOrdem) {
  using Acao = std::function<void(Projeto&, PainelSimulador&, const PassosCiclo&)>;
  auto seta = [](LinhaValor l, bool d) -> Acao {
    return [l, d](Projeto& p, PainelSimulador& s, const PassosCiclo& c) { seta_simulador(p, s, l, d, c); };
  };
  auto desliza = [](LinhaValor l, int delta) -> Acao {
    return [l, delta](Projeto& p, PainelSimulador& s, const PassosCiclo& c) {
      const Deslizante& d = l == LinhaValor::Luz ? s.luz.deslizante
                            : l == LinhaValor::Temperatura ? s.temperatura.deslizante
                            : l == LinhaValor::Rotacao ? s.rotacao.deslizante
                                                       : s.diametro.deslizante;
      desliza_simulador(p, s, l, d.posicao + delta, c);
    };
  };
  auto caixa = [](LinhaValor l) -> Acao {
    return [l](Projeto& p, PainelSimulador& s, const PassosCiclo& c) { confirma_caixa_simulador(p, s, l, c); };
  };
  Passos seta_rotacao_direita = kSeta;
  seta_rotacao_direita.insert(seta_rotacao_direita.end(), kCaixa.begin(), kCaixa.end());
  const Passos slider_rotacao = {"calcula", "grava", "redesenha", "redesenha", "calcula", "grava", "redesenha"};
  struct Caso {
    const char* controle;
    bool sem_temperatura_inicial;
    Acao acao;
    Passos esperado;
  };
  const Caso casos[] = {
      {"seta_luz_esquerda", false, seta(LinhaValor::Luz, false), kSeta},
      {"seta_luz_direita", false, seta(LinhaValor::Luz, true), kSeta},
      {"seta_temp_esquerda", false, seta(LinhaValor::Temperatura, false), kSeta},
      {"seta_temp_direita", false, seta(LinhaValor::Temperatura, true), kSeta},
      {"seta_esquerda_rotacao", false, seta(LinhaValor::Rotacao, false), kSeta},
      {"seta_rotacao_direita", false, seta(LinhaValor::Rotacao, true), seta_rotacao_direita},
      {"seta_diametro_esquerda", false, seta(LinhaValor::Diametro, false), kSeta},
      {"seta_diametro_direita", false,
       [](Projeto& p, PainelSimulador& s, const PassosCiclo& c) {
         s.diametro.deslizante.define_maximo(700);  // the stand's roll stands at its maximum 600
         seta_simulador(p, s, LinhaValor::Diametro, true, c);
       },
       kSeta},
      {"sl1", false, desliza(LinhaValor::Luz, 1), {"calcula", "grava", "redesenha"}},
      {"sl2", true, desliza(LinhaValor::Temperatura, 5), {"calcula", "grava", "redesenha"}},
      {"slider_rotacao", false, desliza(LinhaValor::Rotacao, -10), slider_rotacao},
      {"slider_diametro", false, desliza(LinhaValor::Diametro, -2), {"calcula", "grava", "redesenha"}},
      {"txt_luz_simulador", false, caixa(LinhaValor::Luz), {"calcula", "grava", "carrega", "calcula", "redesenha"}},
      {"txt_temperatura_simulador", true, caixa(LinhaValor::Temperatura), kCaixa},
      {"txt_rotacao_simulador", false, caixa(LinhaValor::Rotacao), kCaixa},
      {"txt_diametro_simulador", false, caixa(LinhaValor::Diametro), kCaixa},
      {"cmb_aco_laminado", false,
       [](Projeto& p, PainelSimulador& s, const PassosCiclo& c) { escolhe_aco_simulador(p, s, "1015 a 1020", "1.1", c); },
       kCaixa},
      {"txt_fator_simulador", false,
       [](Projeto& p, PainelSimulador& s, const PassosCiclo& c) { confirma_fator_simulador(p, s, c); }, kCaixa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.controle);
    Simulador sim;
    if (c.sem_temperatura_inicial) {
      sim.prj->dados_gerais[16].clear();
      escreve_valores_simulador(*sim.prj, sim.painel);
    }
    Espiao espiao{*sim.prj, {}};
    c.acao(*sim.prj, sim.painel, espiao.ciclo());
    EXPECT_EQ(espiao.passos, c.esperado);
    // A reload never loses the pass the user is on.
    EXPECT_EQ(sim.prj->passe_atual, 5);
  }
}

TEST(ControladorSimulador, SliderPreenchidoPeloProgramaNaoRedesenha) {
  Simulador sim;
  Espiao espiao{*sim.prj, {}};
  sim.painel.preenchendo = true;
  desliza_simulador(*sim.prj, sim.painel, LinhaValor::Luz, 63, espiao.ciclo());
  EXPECT_EQ(espiao.passos, (Passos{"calcula", "grava"}));
}

TEST(ControladorSimulador, SetaDaLuzPassaUmDecimoEPosicionaOSlider) {
  Simulador sim;
  Projeto& prj = *sim.prj;
  prj.dados_passe[5][1] = "12,5";
  escreve_valores_simulador(prj, sim.painel);
  Espiao espiao{prj, {}};
  seta_simulador(prj, sim.painel, LinhaValor::Luz, true, espiao.ciclo());
  EXPECT_EQ(prj.dados_passe[5][1], "12,6");
  EXPECT_EQ(sim.painel.luz.caixa, "12,6");
  EXPECT_EQ(sim.painel.luz.deslizante.posicao, 63);
  // Gap 12,6 less the stand's spring 1,5.
  EXPECT_EQ(sim.painel.luz_sem_cedagem, "11,1");

  Simulador s2;
  desliza_simulador(*s2.prj, s2.painel, LinhaValor::Luz, 63, {});
  EXPECT_EQ(s2.prj->dados_passe[5][1], "12,6");
  EXPECT_EQ(s2.painel.luz.caixa, "12,6");
  EXPECT_EQ(s2.painel.dica_luz, "12,6");

  Simulador s3;
  s3.painel.luz.caixa = "14";
  confirma_caixa_simulador(*s3.prj, s3.painel, LinhaValor::Luz, {});
  EXPECT_EQ(s3.prj->dados_passe[5][1], "14");
  EXPECT_EQ(s3.painel.luz.deslizante.posicao, 70);
  EXPECT_EQ(s3.painel.luz.deslizante.maximo, 300);  // not a flat-roll pass
}

TEST(ControladorSimulador, TemperaturaDasSetasVaiParaOPasseOuParaAInicialDoProjeto) {
  {
    auto prj = exemplo_calculado(2);
    PainelSimulador painel;
    escreve_valores_simulador(*prj, painel);
    seta_simulador(*prj, painel, LinhaValor::Temperatura, true, {});
    EXPECT_EQ(prj->dados_gerais[16], "1110");
  }
  Simulador sim;
  Projeto& prj = *sim.prj;
  sim.painel.temperatura.caixa = "1245";
  sim.painel.temperatura.deslizante = {700, 1250, 1245};
  seta_simulador(prj, sim.painel, LinhaValor::Temperatura, true, {});
  EXPECT_EQ(prj.dados_equip[5][12], "1255");
  // The slider spans the temperature's range, 700 to 1300 °C.
  EXPECT_EQ(sim.painel.temperatura.deslizante.maximo, 1300);
  EXPECT_EQ(sim.painel.temperatura.deslizante.minimo, 700);
  EXPECT_EQ(sim.painel.temperatura.deslizante.posicao, 1255);
  sim.painel.temperatura.caixa = "1290";
  sim.painel.temperatura.deslizante = {700, 1300, 1290};
  seta_simulador(prj, sim.painel, LinhaValor::Temperatura, true, {});
  EXPECT_EQ(prj.dados_equip[5][12], "1300");
  EXPECT_EQ(sim.painel.temperatura.deslizante.maximo, 1300);
  EXPECT_EQ(sim.painel.temperatura.deslizante.posicao, 1300);
  // Beyond the range the arrow makes no step.
  sim.painel.temperatura.caixa = "1300";
  sim.painel.temperatura.deslizante = {700, 1310, 1300};
  seta_simulador(prj, sim.painel, LinhaValor::Temperatura, true, {});
  EXPECT_EQ(prj.dados_equip[5][12], "1300");
}

TEST(ControladorSimulador, CaixaDeTemperatura) {
  Simulador sim;
  Projeto& prj = *sim.prj;
  // Grey while the project has an initial temperature: Enter applies nothing.
  ASSERT_TRUE(sim.painel.temperatura.caixa_cinza);
  sim.painel.temperatura.caixa = "1350";
  const std::string antes = prj.dados_equip[5][12];
  Espiao espiao{prj, {}};
  confirma_caixa_simulador(prj, sim.painel, LinhaValor::Temperatura, espiao.ciclo());
  EXPECT_TRUE(espiao.passos.empty());
  EXPECT_EQ(prj.dados_equip[5][12], antes);

  prj.dados_gerais[16].clear();
  escreve_valores_simulador(prj, sim.painel);
  sim.painel.temperatura.caixa = "1290";
  confirma_caixa_simulador(prj, sim.painel, LinhaValor::Temperatura, {});
  EXPECT_EQ(prj.dados_equip[5][12], "1290");
  EXPECT_EQ(sim.painel.temperatura.deslizante.maximo, 1300);
  EXPECT_EQ(sim.painel.temperatura.deslizante.minimo, 700);
  EXPECT_EQ(sim.painel.temperatura.deslizante.posicao, 1290);
  // Above the range where the force and spread models hold: refused, the temperature stands.
  sim.painel.temperatura.caixa = "1350";
  EXPECT_TRUE(confirma_caixa_simulador(prj, sim.painel, LinhaValor::Temperatura, {}));
  EXPECT_EQ(prj.dados_equip[5][12], "1290");
}

TEST(ControladorSimulador, RotacaoDoMotorPelaRelacaoDeTransmissao) {
  Simulador sim;
  Projeto& prj = *sim.prj;
  prj.dados_equip[5][11] = "100";
  prj.dados_equip[5][15] = "12,5";
  sim.painel.rotacao.caixa = "0";
  confirma_caixa_simulador(prj, sim.painel, LinhaValor::Rotacao, {});
  EXPECT_EQ(sim.painel.rotacao.caixa, "1250");
  EXPECT_EQ(prj.dados_equip[5][11], "100");
  EXPECT_EQ(sim.painel.rotacao.deslizante.posicao, 1250);

  // At its maximum the right arrow makes no step, but still confirms the box.
  sim.painel.rotacao.deslizante.define_maximo(1250);
  Espiao espiao{prj, {}};
  seta_simulador(prj, sim.painel, LinhaValor::Rotacao, true, espiao.ciclo());
  EXPECT_EQ(espiao.passos, kCaixa);
  EXPECT_EQ(prj.dados_equip[5][11], "100");
}

// A gear ratio of 0 (or none) gives no roll speed, a mill whose roll speeds follow its production
// takes none, and a gap below 0 is no gap (nor is an arrow's step down to 0): every control that
// would need one leaves the project and the steps alone.
TEST(ControladorSimulador, RecusaRelacaoZeroELuzNaoPositiva) {
  struct Caso {
    const char* nome;
    std::function<void(Simulador&, const PassosCiclo&)> acao;
  };
  const Caso casos[] = {
      {"slider_rotacao relação 0",
       [](Simulador& s, const PassosCiclo& c) {
         s.prj->dados_equip[5][15] = "0";
         desliza_simulador(*s.prj, s.painel, LinhaValor::Rotacao, 600, c);
       }},
      {"caixa rotação relação vazia",
       [](Simulador& s, const PassosCiclo& c) {
         s.prj->dados_equip[5][15] = "";
         s.painel.rotacao.caixa = "700";
         confirma_caixa_simulador(*s.prj, s.painel, LinhaValor::Rotacao, c);
       }},
      {"seta rotação relação 0",
       [](Simulador& s, const PassosCiclo& c) {
         s.prj->dados_equip[5][15] = "0";
         seta_simulador(*s.prj, s.painel, LinhaValor::Rotacao, true, c);
       }},
      // While the roll speeds follow the production no motor speed is taken, by any control.
      {"slider_rotacao com produção",
       [](Simulador& s, const PassosCiclo& c) {
         s.prj->dados_gerais[18] = "60";
         desliza_simulador(*s.prj, s.painel, LinhaValor::Rotacao, 600, c);
       }},
      {"seta rotação com produção",
       [](Simulador& s, const PassosCiclo& c) {
         s.prj->dados_gerais[18] = "60";
         seta_simulador(*s.prj, s.painel, LinhaValor::Rotacao, false, c);
       }},
      {"caixa luz negativa",
       [](Simulador& s, const PassosCiclo& c) {
         s.painel.luz.caixa = "-2";
         confirma_caixa_simulador(*s.prj, s.painel, LinhaValor::Luz, c);
       }},
      {"seta luz até 0",
       [](Simulador& s, const PassosCiclo& c) {
         s.painel.luz.caixa = "0,1";
         s.painel.luz.deslizante = {0, 50, 1};
         seta_simulador(*s.prj, s.painel, LinhaValor::Luz, false, c);
       }},
      {"caixa luz não numérica",
       [](Simulador& s, const PassosCiclo& c) {
         s.painel.luz.caixa = "abc";
         confirma_caixa_simulador(*s.prj, s.painel, LinhaValor::Luz, c);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Simulador sim;
    const TabelaEquip equip = sim.prj->dados_equip;
    Espiao espiao{*sim.prj, {}};
    const std::string rotacao = sim.prj->dados_equip[5][11];
    const std::string luz = sim.prj->dados_passe[5][1];
    c.acao(sim, espiao.ciclo());
    EXPECT_TRUE(espiao.passos.empty());
    EXPECT_EQ(sim.prj->dados_equip[5][11], rotacao);
    EXPECT_EQ(sim.prj->dados_passe[5][1], luz);
  }
}

TEST(ControladorSimulador, DiametroDefinePorPasse) {
  Simulador sim;
  sim.painel.diametro.caixa = "650";
  sim.painel.diametro.deslizante = {540, 700, 650};
  seta_simulador(*sim.prj, sim.painel, LinhaValor::Diametro, true, {});
  EXPECT_EQ(sim.prj->dados_equip[5][6], "651");
  EXPECT_EQ(sim.prj->dados_gerais[26], "3");
  EXPECT_EQ(sim.painel.diametro.deslizante.posicao, 651);
}

TEST(ControladorSimulador, AcoEFatorDeEndurecimento) {
  Simulador sim;
  escolhe_aco_simulador(*sim.prj, sim.painel, "1015 a 1020", std::string("1.1"), {});
  EXPECT_EQ(sim.prj->aco_laminado_projeto.to_text(), "1015 a 1020");
  EXPECT_EQ(sim.prj->dados_gerais[5], "1,1");
  EXPECT_EQ(sim.painel.fator, "1,1");

  // A steel whose row is gone changes the name only, and is saved as every edit is.
  Espiao espiao{*sim.prj, {}};
  escolhe_aco_simulador(*sim.prj, sim.painel, "Meu aço", std::nullopt, espiao.ciclo());
  EXPECT_EQ(sim.prj->dados_gerais[5], "1,1");
  EXPECT_EQ(espiao.passos, (Passos{"calcula", "grava"}));

  sim.painel.fator = "1,25";
  confirma_fator_simulador(*sim.prj, sim.painel, {});
  EXPECT_EQ(sim.prj->dados_gerais[5], "1,25");
  // A factor outside the hardening factor's range is refused with the range, and the box keeps
  // the refused text, marked: one that makes the loads overflow is no steel's.
  for (const char* recusado : {"x", "", "0", "-1", "0,0", "1e308", "99999", "5,01"}) {
    SCOPED_TRACE(recusado);
    sim.painel.fator = recusado;
    Espiao recusa{*sim.prj, {}};
    const auto motivo = confirma_fator_simulador(*sim.prj, sim.painel, recusa.ciclo());
    ASSERT_TRUE(motivo);
    EXPECT_EQ(*motivo, "Valor inválido: informe um número maior que 0 e até 5");
    EXPECT_EQ(sim.prj->dados_gerais[5], "1,25");
    EXPECT_EQ(sim.painel.fator, recusado);
    EXPECT_TRUE(sim.painel.fator_recusado);
    EXPECT_TRUE(recusa.passos.empty());
  }
  // A steel whose factor is 0 gives its name and leaves the factor in force.
  escolhe_aco_simulador(*sim.prj, sim.painel, "Aço sem fator", std::string("0"), {});
  EXPECT_EQ(sim.prj->aco_laminado_projeto.to_text(), "Aço sem fator");
  EXPECT_EQ(sim.prj->dados_gerais[5], "1,25");
}

TEST(ControladorSimulador, ValoresOnlineAplicadosNaOrdemSemTocarCaixaEmEdicao) {
  Simulador sim;
  Projeto& prj = *sim.prj;
  prj.dados_gerais[16].clear();
  escreve_valores_simulador(prj, sim.painel);
  Espiao espiao{prj, {}};
  aplica_valores_online_simulador(prj, sim.painel, "735", "8,5", "1040", {}, espiao.ciclo());
  EXPECT_EQ(prj.dados_passe[5][1], "8,5");
  EXPECT_EQ(prj.dados_equip[5][11], "75");  // 735 / 9,8
  EXPECT_EQ(prj.dados_equip[5][12], "1040");
  EXPECT_EQ(espiao.passos, (Passos{"calcula", "grava", "carrega", "calcula", "redesenha", "calcula", "grava", "redesenha",
                                   "calcula", "grava", "redesenha"}));
  EXPECT_EQ(prj.passe_atual, 5);

  // The user is typing a gap: that box and its quantity wait for the next tick.
  sim.painel.luz.caixa = "9,";
  aplica_valores_online_simulador(prj, sim.painel, "735", "7", "1030", {.luz = true}, {});
  EXPECT_EQ(sim.painel.luz.caixa, "9,");
  EXPECT_EQ(prj.dados_passe[5][1], "8,5");
  EXPECT_EQ(prj.dados_equip[5][12], "1030");
}

}  // namespace

// The value boxes refuse the numbers the technical grid refuses for the same quantity (and a motor
// speed above the stand's motor): nothing is stored, no step runs, the box keeps the refused text,
// marked, and the reason is given for the status bar.
TEST(ControladorSimulador, CaixasRecusamOQueAGradeRecusa) {
  struct Caso {
    LinhaValor linha;
    const char* texto;
    bool recusado;
    bool producao = false;  // the roll speeds follow a continuous production
  };
  const Caso casos[] = {
      {LinhaValor::Luz, "500", true},          {LinhaValor::Luz, "-3", true},
      {LinhaValor::Luz, "14", false},          {LinhaValor::Temperatura, "0", true},
      {LinhaValor::Temperatura, "99999", true}, {LinhaValor::Temperatura, "1350", true}, {LinhaValor::Temperatura, "1250", false},
      {LinhaValor::Diametro, "99999", true},   {LinhaValor::Diametro, "601", true},
      {LinhaValor::Diametro, "590", false},    {LinhaValor::Rotacao, "-5", true},
      {LinhaValor::Rotacao, "99999", true},    {LinhaValor::Rotacao, "700", false},
      // Texts that are no number, and numbers the quantity never takes.
      {LinhaValor::Luz, "abc", true},          {LinhaValor::Luz, "", true},
      {LinhaValor::Luz, "0", true},            {LinhaValor::Luz, "1e308", true},
      {LinhaValor::Luz, "12.5", false},        {LinhaValor::Temperatura, "abc", true},
      {LinhaValor::Temperatura, "", true},     {LinhaValor::Temperatura, "-5", true},
      {LinhaValor::Diametro, "abc", true},     {LinhaValor::Diametro, " ", true},
      {LinhaValor::Diametro, "0", true},       {LinhaValor::Rotacao, "abc", true},
      {LinhaValor::Rotacao, "1e308", true},
      // A mill whose roll speeds follow its production takes no motor speed: the one typed would
      // be stored where nothing shows or uses it.
      {LinhaValor::Rotacao, "700", true, true},  {LinhaValor::Luz, "14", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " in row " + std::to_string(static_cast<int>(c.linha)));
    Simulador sim;
    Projeto& prj = *sim.prj;
    prj.dados_gerais[16].clear();  // no initial temperature: the temperature box takes values
    if (c.producao) prj.dados_gerais[18] = "60";
    escreve_valores_simulador(prj, sim.painel);
    LinhaSimulador& l = c.linha == LinhaValor::Luz           ? sim.painel.luz
                        : c.linha == LinhaValor::Temperatura ? sim.painel.temperatura
                        : c.linha == LinhaValor::Rotacao     ? sim.painel.rotacao
                                                             : sim.painel.diametro;
    const auto passe_antes = prj.dados_passe[5];
    const auto equip_antes = prj.dados_equip[5];
    const std::string base_antes = prj.dados_gerais[26];
    l.caixa = c.texto;
    Espiao espiao{prj, {}};
    const auto motivo = confirma_caixa_simulador(prj, sim.painel, c.linha, espiao.ciclo());
    if (c.recusado) {
      ASSERT_TRUE(motivo);
      EXPECT_FALSE(motivo->empty());
      EXPECT_TRUE(espiao.passos.empty());
      EXPECT_EQ(prj.dados_passe[5], passe_antes);
      EXPECT_EQ(prj.dados_equip[5], equip_antes);
      EXPECT_EQ(prj.dados_gerais[26], base_antes);
      EXPECT_EQ(l.caixa, c.texto);
      EXPECT_TRUE(l.recusada);
    } else {
      EXPECT_FALSE(motivo);
      EXPECT_FALSE(espiao.passos.empty());
    }
  }
}

// Every refused text of every box of the panel, confirmed with the program's own save, reload and
// calculation: the project file stays byte for byte what it was.
TEST(ControladorSimulador, ValorRecusadoDeixaOArquivoIntacto) {
  PastaTemporaria pasta;
  Simulador sim;
  Projeto& prj = *sim.prj;
  prj.dados_gerais[16].clear();  // the temperature box takes values
  grava_exemplo_em_arquivo(prj, pasta.arquivo("simulador.tov"));
  prj.dados_gerais[16].clear();
  grava_projeto(prj);
  calcula_laminador(prj);
  escreve_valores_simulador(prj, sim.painel);
  const PassosCiclo passos{[&] { grava_projeto(prj); }, [&] { carrega_projeto(prj); },
                           [&] { calcula_laminador(prj); }, {}, {}};
  const std::string antes = bytes_do_projeto(prj.caminho_projeto);
  struct Caso {
    const char* caixa;
    const char* texto;
  };
  const Caso casos[] = {
      {"luz", "abc"}, {"luz", ""}, {"luz", "-3"}, {"luz", "1e308"}, {"luz", "301"},
      {"temperatura", "abc"}, {"temperatura", ""}, {"temperatura", "0"}, {"temperatura", "1e308"},
      {"rotacao", "abc"}, {"rotacao", "-5"}, {"rotacao", "1e308"},
      {"diametro", "abc"}, {"diametro", ""}, {"diametro", "0"}, {"diametro", "1e308"},
      {"fator", "abc"}, {"fator", ""}, {"fator", "0"}, {"fator", "-1"}, {"fator", "1e308"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caixa) + " \"" + c.texto + "\"");
    const std::string caixa = c.caixa;
    std::optional<std::string> motivo;
    if (caixa == "fator") {
      sim.painel.fator = c.texto;
      motivo = confirma_fator_simulador(prj, sim.painel, passos);
    } else {
      const LinhaValor l = caixa == "luz"           ? LinhaValor::Luz
                           : caixa == "temperatura" ? LinhaValor::Temperatura
                           : caixa == "rotacao"     ? LinhaValor::Rotacao
                                                    : LinhaValor::Diametro;
      (l == LinhaValor::Luz ? sim.painel.luz
       : l == LinhaValor::Temperatura ? sim.painel.temperatura
       : l == LinhaValor::Rotacao ? sim.painel.rotacao
                                  : sim.painel.diametro).caixa = c.texto;
      motivo = confirma_caixa_simulador(prj, sim.painel, l, passos);
    }
    EXPECT_TRUE(motivo);
    EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) == antes);
  }
  // An accepted factor is saved.
  sim.painel.fator = "1,3";
  EXPECT_FALSE(confirma_fator_simulador(prj, sim.painel, passos));
  EXPECT_TRUE(bytes_do_projeto(prj.caminho_projeto) != antes);
}

// The gap box takes what the technical grid's gap cell takes, and refuses a number in the grid's own
// words: from 0 to 300 mm.
TEST(ControladorSimulador, LuzNaCaixaComoNaGrade) {
  for (const char* texto : {"0", "0,0", "300", "300,01", "-1", "12,5", "1e308"}) {
    SCOPED_TRACE(texto);
    Simulador sim;
    sim.painel.luz.caixa = texto;
    Espiao espiao{*sim.prj, {}};
    const auto motivo = confirma_caixa_simulador(*sim.prj, sim.painel, LinhaValor::Luz, espiao.ciclo());
    auto grade = exemplo_calculado(5);
    const ResultadoEdicao r = EditaCelulaLuz(*grade, texto);
    EXPECT_EQ(!motivo, r.ciclo);
    if (r.ciclo) {
      EXPECT_EQ(sim.prj->dados_passe[5][1], grade->dados_passe[5][1]);
      EXPECT_FALSE(espiao.passos.empty());
    } else {
      EXPECT_EQ(motivo.value_or(""), r.mensagem.value_or(""));
    }
  }
}

// The roll diameter box on a stand of 630 to 700 mm: every refusal names the stand's range, in the
// grid's words, whatever was typed; the text stays in the box, marked, and an arrow then steps from
// the diameter in force. A diameter taken turns the basis into "outro diâmetro" and says so.
TEST(ControladorSimulador, DiametroRecusadoDizAFaixaDaGaiola) {
  const std::string faixa = "Diâmetro dos Cilindros deve ser um valor entre 630 e 700";
  for (const char* digitado : {"5000", "100", "1e308", "abc", "", "629,9", "700,1"}) {
    SCOPED_TRACE(digitado);
    Simulador sim;
    Projeto& prj = *sim.prj;
    const int t = DevolveTremAtual(prj, 5);
    const int g = DevolveGaiolaAtual(prj, 5, t);
    prj.trens_laminador[t].gaiolas.diametro_max_cilindros[g] = "700";
    prj.trens_laminador[t].gaiolas.diametro_min_cilindros[g] = "630";
    prj.dados_equip[5][6] = "650";
    conf_min_max_slider(prj, sim.painel, t, g);
    escreve_valores_simulador(prj, sim.painel);
    EXPECT_EQ(recusa_caixa_simulador(prj, LinhaValor::Diametro, digitado), faixa);
    sim.painel.diametro.caixa = digitado;
    Espiao espiao{prj, {}};
    EXPECT_EQ(confirma_caixa_simulador(prj, sim.painel, LinhaValor::Diametro, espiao.ciclo()), faixa);
    EXPECT_TRUE(espiao.passos.empty());
    EXPECT_EQ(sim.painel.diametro.caixa, digitado);
    EXPECT_TRUE(sim.painel.diametro.recusada);
    EXPECT_EQ(prj.dados_equip[5][6], "650");
    seta_simulador(prj, sim.painel, LinhaValor::Diametro, true, {});
    EXPECT_EQ(prj.dados_equip[5][6], "651");
    EXPECT_FALSE(sim.painel.diametro.recusada);
  }
  Simulador sim;
  Projeto& prj = *sim.prj;
  prj.dados_gerais[26] = "0";
  sim.painel.diametro.caixa = "590";
  EXPECT_EQ(confirma_caixa_simulador(prj, sim.painel, LinhaValor::Diametro, {}), std::nullopt);
  EXPECT_EQ(sim.painel.aviso,
            "Diâmetro dos Cilindros: a base passa de \"máximo\" a \"outro diâmetro\" (cada passe guarda o diâmetro "
            "dado a ele; Dados de Projeto > Processo)");
  EXPECT_EQ(prj.dados_gerais[26], "3");
}
