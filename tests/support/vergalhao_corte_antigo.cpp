#include "support/vergalhao_corte_antigo.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/constantes.h"
#include "model/projeto.h"

namespace {

struct PasseEx {
  const char* tipo;
  std::vector<std::string> canal;  // p1, p2, p3, ...
};

struct GaiolaEx {
  std::string nome;
  double diametro_max;  // the passes roll on it (maximum-diameter basis)
  double diametro_min;
  std::vector<PasseEx> passes;
  // Stands of an open train driven by a fixed-speed AC motor: the gear ratio, which sets their roll
  // speed. 0: the roll speed follows the production, through a variable-speed drive.
  double relacao = 0;
};

struct TremEx {
  const char* nome;
  const char* tipo;            // "Contínuo" or "Aberto Duo"
  const char* primeiro_passe;  // open trains: "Em Cima"
  std::vector<GaiolaEx> gaiolas;
};

struct LaminadorEx {
  const char* nome;
  const char* descricao;
  const char* aco;             // g2
  const char* materia_prima;   // g27
  const char* dimensao;        // g28: side, diameter or width, mm
  const char* altura;          // g3: height of a bloom, mm ("" for billets)
  const char* raio;            // g29: corner radius, mm
  const char* secao;           // shape of row 1
  std::vector<const char*> secao_colunas;  // p3, p4, p5 of row 1
  const char* producao;        // g18, t/h
  const char* temperatura;     // g16, °C
  const char* peso;            // g17, kg
  const char* comprimento;     // g30, m
  std::vector<TremEx> trens;
};

// A number as the data pages take it: up to two decimals, decimal comma, no trailing zeros.
std::string texto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", std::round(v * 100) / 100);
  std::string t = b;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  const auto ponto = t.find('.');
  if (ponto != std::string::npos) t[ponto] = ',';
  return t;
}


bool continuo(const TremEx& t) { return std::string(t.tipo) == "Contínuo"; }

// Variable-speed motors run up to twice their base speed (field weakening); fixed-speed AC motors
// of open stands turn at 990 rpm.
constexpr double kFaixaCampo = 2;
constexpr double kRotacaoFixaCA = 990;
// Seconds an open stand's bar takes from one groove to the next (tilting and transfer).
constexpr double kTempoTrocaCanal = 6;

void monta(Projeto& prj, const LaminadorEx& l) {
  limpa_projeto(prj);
  inicializa_tabelas_constantes(prj.constantes);

  int passes = 0, gaiolas = 0;
  for (const TremEx& t : l.trens)
    for (const GaiolaEx& g : t.gaiolas) {
      ++gaiolas;
      passes += static_cast<int>(g.passes.size());
    }

  prj.nome_laminador = l.nome;
  prj.quantidade_produtos = 1;
  prj.total_passes = static_cast<std::int16_t>(passes + 1);
  prj.passes_analisados = static_cast<std::int16_t>(passes + 1);
  prj.total_trens = static_cast<std::int16_t>(l.trens.size());
  prj.quantidade_motores = static_cast<std::int16_t>(gaiolas);
  prj.quantidade_blocos = 0;
  // A steel of the program's own list, with its hardening factor.
  const bool aco_1045 = std::string(l.aco) == "SAE 1045";
  prj.aco_laminado_projeto = aco_1045 ? "1030 a 1045" : "1020 a 1030";
  prj.numero_despontes_projeto = 1;
  prj.descricao_projeto = l.descricao;

  auto& g = prj.dados_gerais;
  g[campo_geral::tensao_maxima_passes] = "0,5";
  g[campo_geral::descricao_aco] = l.aco;
  g[campo_geral::altura_materia_prima] = l.altura;
  g[campo_geral::fator_endurecimento] = aco_1045 ? "1,2" : "1,15";
  g[campo_geral::passe_despontado_1] = "0";
  g[campo_geral::perda_desponte_1] = "1";
  g[campo_geral::perda_carepa] = "1,5";
  g[campo_geral::perda_sucata_pontas] = "2";
  g[campo_geral::temperatura_inicial_projeto] = l.temperatura;
  g[campo_geral::peso_inicial] = l.peso;
  g[campo_geral::producao_continua] = l.producao;
  g[campo_geral::primeiro_passe_projeto] = "1";
  g[campo_geral::passes_analisados_projeto] = std::to_string(passes + 1);
  g[campo_geral::gap_entre_tarugos] = "5";
  g[campo_geral::base_diametro_cilindros] = "0";
  g[campo_geral::tipo_materia_prima] = l.materia_prima;
  g[campo_geral::dimensao_materia_prima] = l.dimensao;
  g[campo_geral::raio_canto_materia_prima] = l.raio;
  g[campo_geral::comprimento_materia_prima] = l.comprimento;
  g[campo_geral::capacidade_forno] = l.producao;
  g[campo_geral::laco_maximo_passes] = "0,5";
  g[campo_geral::fator_velocidade] = "1";

  prj.dados_equip[1][col_equip::tipo_canal] = l.secao;
  prj.dados_equip[1][col_equip::secao_inicial_materia_prima] = "Sim";
  for (std::size_t c = 0; c < l.secao_colunas.size(); ++c) prj.dados_passe[1][c + 3] = l.secao_colunas[c];

  int linha = 2;   // rolling row of the next pass
  int motor = 0;   // motors are numbered along the stands
  std::vector<std::pair<int, const PasseEx*>> canais;  // the groove of each rolling row
  for (std::size_t ti = 0; ti < l.trens.size(); ++ti) {
    const TremEx& te = l.trens[ti];
    const int t = static_cast<int>(ti) + 1;
    const bool cont = continuo(te);
    RegistroTrem& trem = prj.trens_laminador[t];
    trem.nome_do_trem = te.nome;
    trem.tipo_do_trem = te.tipo;
    trem.primeiro_passe = te.primeiro_passe;
    trem.numero_de_gaiolas = static_cast<std::int16_t>(te.gaiolas.size());
    for (std::size_t si = 0; si < te.gaiolas.size(); ++si) {
      const GaiolaEx& ge = te.gaiolas[si];
      const int s = static_cast<int>(si) + 1;
      ++motor;
      const std::string nome_motor = "M" + std::to_string(motor);
      const bool fixa = ge.relacao > 0;
      // Placeholder ratings; dimensiona_acionamentos sets them from the calculated passes.
      prj.motores_laminador[motor] = {nome_motor,
                                      fixa ? "CA sem inversor" : cont ? "CA com inversor" : "CC",
                                      "1000",
                                      texto(fixa ? kRotacaoFixaCA : 1000),
                                      "1000",
                                      "690",
                                      texto(fixa ? kRotacaoFixaCA : 1000 * kFaixaCampo),
                                      fixa ? "0" : "1"};  // a fixed-speed motor has no speed regulation
      // Stand centres of a continuous train as the stands' size asks; an open train's stands lie
      // further apart, with the bar carried between them.
      const double distancia = cont ? ge.diametro_max >= 500 ? 5 : ge.diametro_max >= 400 ? 4 : 3 : 8;
      RegistroGaiolas& gs = trem.gaiolas;
      gs.nome_da_gaiola[s] = ge.nome;
      gs.numero_da_gaiola[s] = static_cast<std::int16_t>(s);
      gs.tipo_da_gaiola[s] = ge.diametro_max >= 500 ? "duo biapoiado" : "duo cantilever";
      gs.diametro_max_cilindros[s] = texto(ge.diametro_max);
      gs.diametro_min_cilindros[s] = texto(ge.diametro_min);
      gs.largura_mesa_cilindros[s] = texto(std::round(ge.diametro_max * 1.6 / 50) * 50);
      gs.motor_de_acionamento[s] = nome_motor;
      gs.distancia_passe_seguinte[s] = cont ? texto(distancia) : "0";
      gs.distancia_gaiola_seguinte[s] = texto(distancia);
      gs.numero_passes[s] = std::to_string(ge.passes.size());
      gs.numero_primeiro_passe[s] = std::to_string(linha - 1);
      gs.laminagaiola[s] = "Sim";
      gs.caixadagua[s] = "Não";
      gs.distanciaateagua[s] = "0";
      gs.comprimentocaixa[s] = "0";
      gs.perdacaixa[s] = "0";
      gs.IDgaiola[s] = std::to_string(10 * t + s);
      for (std::size_t ki = 0; ki < ge.passes.size(); ++ki) {
        const PasseEx& pe = ge.passes[ki];
        const int k = static_cast<int>(ki) + 1;
        const std::string chave = std::to_string(100000 * t + 1000 * s + 10 * k + 3);
        gs.id_passes[s][k] = chave;
        auto& e = prj.dados_equip[linha];
        auto& p = prj.dados_passe[linha];
        e[col_equip::numero_de_veios] = "1";
        // Horizontal rolls; dispoe_gaiolas sets the continuous stands that take the bar turned
        // vertical once the mill is calculated.
        e[col_equip::posicao_cilindros] = "1";
        e[col_equip::distancia_proxima_gaiola] = texto(distancia);
        e[col_equip::diametro_cilindros] = texto(ge.diametro_max);
        e[col_equip::material_cilindros] = "1";
        e[col_equip::diametro_pescoco_cilindros] = texto(std::round(ge.diametro_max * 0.55 / 5) * 5);
        e[col_equip::tipo_de_mancal] = "2";
        e[col_equip::torque_vazio_gaiola] = "0";  // set from the motor by dimensiona_acionamentos
        e[col_equip::rotacao_passe] = "0";  // worked back from the production by the calculation
        e[col_equip::temperatura_barra] = l.temperatura;
        // A continuous train goes by the distance to the next stand, the time worked out by the
        // calculation; an open stand by the time the bar takes to be carried to its next groove.
        e[col_equip::tempo_passe_seguinte] = cont ? "0" : texto(kTempoTrocaCanal);
        e[col_equip::fator_de_torque] = "10";
        // A fixed-speed motor turns the rolls at the stand's speed through its gear.
        e[col_equip::relacao_transmissao] = fixa ? texto(ge.relacao) : "1";
        e[col_equip::cedagem] = "0,5";  // set from the rolling force by dimensiona_acionamentos
        e[col_equip::largura_maxima_barra_canal] = "95";
        e[col_equip::distancia_ate_passe_seguinte] = cont ? texto(distancia) : "0";
        e[col_equip::chave_passe] = chave;
        p[col_passe::copia_chave_passe] = chave;
        canais.push_back({linha, &pe});
        ++linha;
      }
    }
  }
  // Each groove chosen as in the technical grid, which sets what follows from the choice (the
  // strands after a slitting groove), and then its dimensions typed.
  for (const auto& [r, pe] : canais) {
    prj.passe_atual = static_cast<std::int16_t>(r);
    escolhe_tipo_canal(prj, pe->tipo);
    for (std::size_t c = 0; c < pe->canal.size(); ++c) prj.dados_passe[r][c + 1] = pe->canal[c];
  }
  prj.primeiro_passe_laminador = 1;
  prj.primeiro_passe_laminador_copia = 1;
  prj.passe_atual = 2;
}

}  // namespace

void laminador_vergalhao_corte_antigo(Projeto& prj) {
  // The grooves as the example's builder worked them out by calculating the mill.
  monta(prj, {"Vergalhão com corte",
              "Vergalhão de 20 mm em dois veios a partir de tarugo de 140 mm",
              "SAE 1025",
              "Tarugo Quadrado",
              "140",
              "",
              "10",
              "Quadrado",
              {"140", "10"},
              "80",
              "1100",
              "1846",
              "12",
              {{"Contínuo",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Caixa HV", {"23", "23", "171,18", "104,25", "19", "10", "15", "1"}}}},
                 {"G2", 650, 580, {{"Caixa HV", {"18", "18", "138,12", "102,04", "15", "10", "12", "1"}}}},
                 {"G3", 600, 540, {{"Caixa HV", {"15", "15", "133,15", "80,92", "12", "10", "10", "1"}}}},
                 {"G4", 600, 540, {{"Caixa HV", {"14", "14", "113,49", "74,86", "12", "10", "9", "1"}}}},
                 {"G5", 550, 500, {{"Caixa HV", {"12", "12", "103,9", "63,07", "10", "10", "8", "1"}}}},
                 {"G6", 550, 500, {{"Caixa HV", {"11", "11", "92,43", "56,08", "9", "10", "7", "1"}}}},
                 {"G7", 500, 450, {{"Caixa HV", {"10", "10", "82,46", "49,93", "8", "10", "6", "1"}}}},
                 {"G8", 500, 450, {{"Caixa HV", {"9", "9", "74,21", "44,93", "7", "10", "6", "1"}}}},
                 {"G9", 450, 400, {{"Caixa HV", {"8", "8", "66,83", "40,5", "7", "10", "5", "1"}}}},
                 {"G10", 450, 400, {{"Caixa HV", {"7", "7", "60,45", "36,64", "6", "10", "5", "1"}}}},
                 {"G11", 420, 380, {{"Mesa Lisa HV", {"22,21", "1"}}}},
                 {"G12", 420, 380, {{"Passe Canteador", {"4", "4", "23,11", "55,5", "3", "5", "3", "2,4", "1"}}}},
                 {"G13", 380, 340, {{"Dogbone", {"4", "4", "73,13", "16,9", "0", "0", "4", "3,2", "3,2", "0", "6", "0", "1,2", "1"}}}},
                 {"G14", 380, 340, {{"Slit", {"4", "4", "22,45", "20", "60", "30", "4", "0,8", "1"}}}},
                 {"G15", 350, 310, {{"Oval", {"2", "2", "36,15", "14,92", "1,6", "1"}}}},
                 {"G16", 350, 310, {{"Redondo", {"1,6", "1,6", "20", "0", "30", "1,6", "1"}}}}}}}});
  // The drive as the builder sized it: roll position, gear ratio, no-load torque and mill spring of
  // each pass, and the motors' ratings.
  struct Acionamento {
    const char *posicao, *relacao, *torque_vazio, *cedagem;
  };
  static const Acionamento passes[] = {
      {"1", "51,33", "5,39", "0,4"},
      {"2", "52,78", "6,3", "0,4"},
      {"1", "58,12", "4,63", "0,4"},
      {"2", "56,71", "4,51", "0,4"},
      {"1", "54,54", "3,26", "0,4"},
      {"2", "43,74", "3,29", "0,4"},
      {"1", "47,5", "2,38", "0,3"},
      {"2", "38,93", "1,95", "0,3"},
      {"1", "28,25", "1,42", "0,3"},
      {"2", "23,4", "1,17", "0,3"},
      {"1", "17,91", "2,02", "0,4"},
      {"2", "14,3", "0,17", "0,1"},
      {"1", "11,34", "0,72", "0,3"},
      {"1", "9,69", "0,25", "0,2"},
      {"2", "7,33", "0,53", "0,3"},
      {"1", "6,34", "0,36", "0,2"},
  };
  for (int r = 2; r <= 17; ++r) {
    auto& e = prj.dados_equip[r];
    const Acionamento& a = passes[r - 2];
    e[col_equip::posicao_cilindros] = a.posicao;
    e[col_equip::relacao_transmissao] = a.relacao;
    e[col_equip::torque_vazio_gaiola] = a.torque_vazio;
    e[col_equip::cedagem] = a.cedagem;
  }
  struct Motor {
    const char *potencia, *rotacao_base, *rotacao_maxima;
  };
  static const Motor motores[] = {
      {"132", "300", "600"},
      {"200", "400", "800"},
      {"200", "600", "1200"},
      {"250", "750", "1500"},
      {"250", "1000", "2000"},
      {"315", "1000", "2000"},
      {"315", "1500", "3000"},
      {"315", "1500", "3000"},
      {"315", "1500", "3000"},
      {"315", "1500", "3000"},
      {"710", "1500", "3000"},
      {"75", "1500", "3000"},
      {"400", "1500", "3000"},
      {"160", "1500", "3000"},
      {"450", "1500", "3000"},
      {"355", "1500", "3000"},
  };
  for (int m = 1; m <= 16; ++m) {
    RegistroMotor& motor = prj.motores_laminador[m];
    motor.potencia_nominal = motor.potencia_rotacao_maxima = motores[m - 1].potencia;
    motor.rotacao_base_nominal = motores[m - 1].rotacao_base;
    motor.rotacao_maxima = motores[m - 1].rotacao_maxima;
  }
  calcula_laminador(prj);
}
