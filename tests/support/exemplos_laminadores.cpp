#include "support/exemplos_laminadores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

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

// The motor ratings the drives are chosen from, kW.
double potencia_comercial(double minima) {
  static const double serie[] = {75,   110,  160,  200,  250,  315,  400,  500,  630,  800,  1000,
                                 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};
  for (double p : serie)
    if (p >= minima) return p;
  return std::ceil(minima / 1000) * 1000;
}

// Motor speeds of the drives: base and maximum speed, rpm; regulation factor 1 % (fixed-speed
// motors: none).
constexpr double kRotacaoBaseCC = 600, kRotacaoMaximaCC = 1200;  // open trains: DC motors
constexpr double kRotacaoBaseCA = 1000, kRotacaoMaximaCA = 1800;  // continuous trains: AC with inverter
constexpr double kRotacaoFixaCA = 990;  // fixed-speed AC motors (no inverter) of open stands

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
  prj.aco_laminado_projeto = "1020 a 1045";
  prj.numero_despontes_projeto = 1;
  prj.descricao_projeto = l.descricao;

  auto& g = prj.dados_gerais;
  g[campo_geral::tensao_maxima_passes] = "0,5";
  g[campo_geral::descricao_aco] = l.aco;
  g[campo_geral::altura_materia_prima] = l.altura;
  g[campo_geral::fator_endurecimento] = "1,15";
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
  const char* veios = "1";  // a slitting pass and every pass after it roll two strands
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
                                      texto(fixa ? kRotacaoFixaCA : cont ? kRotacaoBaseCA : kRotacaoBaseCC),
                                      "1000",
                                      "690",
                                      texto(fixa ? kRotacaoFixaCA : cont ? kRotacaoMaximaCA : kRotacaoMaximaCC),
                                      fixa ? "0" : "1"};  // a fixed-speed motor has no speed regulation
      const double distancia = cont ? 4 : 8;
      RegistroGaiolas& gs = trem.gaiolas;
      gs.nome_da_gaiola[s] = ge.nome;
      gs.numero_da_gaiola[s] = static_cast<std::int16_t>(s);
      gs.tipo_da_gaiola[s] = ge.diametro_max >= 500 ? "duo biapoiado" : "duo cantilever";
      gs.diametro_max_cilindros[s] = texto(ge.diametro_max);
      gs.diametro_min_cilindros[s] = texto(ge.diametro_min);
      gs.largura_mesa_cilindros[s] = texto(std::round(ge.diametro_max * 1.6 / 50) * 50);
      gs.motor_de_acionamento[s] = nome_motor;
      gs.distancia_passe_seguinte[s] = cont ? texto(distancia) : "6";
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
        e[col_equip::tipo_canal] = pe.tipo;
        if (std::string(pe.tipo) == "Slit") veios = "2";
        e[col_equip::numero_de_veios] = veios;
        // Continuous stands alternate horizontal and vertical rolls; open stands are horizontal.
        e[col_equip::posicao_cilindros] = cont && s % 2 == 0 ? "2" : "1";
        e[col_equip::distancia_proxima_gaiola] = texto(distancia);
        e[col_equip::diametro_cilindros] = texto(ge.diametro_max);
        e[col_equip::material_cilindros] = "1";
        e[col_equip::diametro_pescoco_cilindros] = texto(std::round(ge.diametro_max * 0.55 / 5) * 5);
        e[col_equip::tipo_de_mancal] = "2";
        e[col_equip::torque_vazio_gaiola] = texto(std::max(1.0, std::round(ge.diametro_max / 100)));
        e[col_equip::rotacao_passe] = "0";  // worked back from the production by the calculation
        e[col_equip::temperatura_barra] = l.temperatura;
        e[col_equip::tempo_passe_seguinte] = cont ? "2" : "8";
        e[col_equip::fator_de_torque] = "10";
        // A fixed-speed motor turns the rolls at the stand's speed through its gear.
        e[col_equip::relacao_transmissao] = fixa ? texto(ge.relacao) : "1";
        e[col_equip::cedagem] = "1";
        e[col_equip::largura_maxima_barra_canal] = "95";
        e[col_equip::distancia_ate_passe_seguinte] = cont ? texto(distancia) : "6";
        e[col_equip::chave_passe] = chave;
        for (std::size_t c = 0; c < pe.canal.size(); ++c) p[c + 1] = pe.canal[c];
        p[col_passe::copia_chave_passe] = chave;
        ++linha;
      }
    }
  }
  prj.primeiro_passe_laminador = 1;
  prj.primeiro_passe_laminador_copia = 1;
  prj.passe_atual = 2;
}

// The drive of every stand from the calculated passes: the gear ratio puts the fastest pass of
// the stand at 85 % of the motor's regulation limit (a fixed-speed motor keeps its own), and the motor's rating is the next in the
// series that carries every pass of the stand with a quarter in reserve, in power (under the
// base speed the motor gives power in proportion to its speed) and in torque at the rolls.
void dimensiona_acionamentos(Projeto& prj) {
  calcula_laminador(prj);
  int motor = 0;
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      RegistroMotor& m = prj.motores_laminador[++motor];
      const bool cc = m.tipo_do_motor == "CC";
      const bool fixa = m.tipo_do_motor == "CA sem inversor";
      const double base = fixa ? kRotacaoFixaCA : cc ? kRotacaoBaseCC : kRotacaoBaseCA;
      const double limite = (cc ? kRotacaoMaximaCC : kRotacaoMaximaCA) * 0.99;
      const int n = std::stoi(trem.gaiolas.numero_passes[s].to_text());
      double rpm = 0;
      for (int k = 0; k < n; ++k) rpm = std::max(rpm, prj.resultados_passe[linha + k][slot::rotacao_cilindro]);
      // A fixed-speed motor keeps the gear that gives the stand its speed.
      const double relacao = fixa ? *platform::parse_number_pt(prj.dados_equip[linha][col_equip::relacao_transmissao])
                                  : std::round(0.85 * limite / rpm * 100) / 100;
      double potencia = 0;
      for (int k = 0; k < n; ++k) {
        const auto& r = prj.resultados_passe[linha + k];
        const double rotacao_motor = r[slot::rotacao_cilindro] * relacao;
        potencia = std::max(potencia, r[slot::potencia_total] * std::max(1.0, base / rotacao_motor));
        // Torque at the rolls within the motor's nominal torque through the gear.
        potencia = std::max(potencia, r[slot::torque_total] * base / (9.55 * relacao));
        prj.dados_equip[linha + k][col_equip::relacao_transmissao] = texto(relacao);
      }
      const std::string nominal = texto(potencia_comercial(1.25 * potencia));
      m.potencia_nominal = nominal;
      m.potencia_rotacao_maxima = nominal;
      linha += n;
    }
  }
}

// Square, oval and round passes after box passes: the continuous mill of 49 stands in three
// continuous trains (roughing, intermediate, finishing) of at most 20 stands each, so that the grid
// views show every train. The trains have an even number of stands but the last, so the horizontal
// and vertical stands keep alternating across the trains.
LaminadorEx laminador_49_passes() {
  LaminadorEx l{"Laminador contínuo de 49 passes",
                "Barra redonda de 15 mm a partir de tarugo de 160 mm",
                "SAE 1020",
                "Tarugo Quadrado",
                "160",
                "",
                "8",
                "Quadrado",
                {"160", "8"},
                "40",
                "1150",
                "2000",
                "10",
                {}};
  struct {
    const char* nome;
    int gaiolas;
  } const trens[] = {{"Desbaste", 14}, {"Intermediário", 18}, {"Acabamento", 17}};
  // Seven box passes, each taking about a fifth of the area, then 21 pairs of an oval and a round
  // pass; ajusta_ovais_redondos gives the pairs their grooves.
  double lado = 160;  // side of the bar entering a box pass
  int s = 0;          // stand number along the mill
  for (const auto& tr : trens) {
    TremEx trem{tr.nome, "Contínuo", "0", {}};
    for (int i = 0; i < tr.gaiolas; ++i) {
      ++s;
      const double diametro = s <= 7 ? 600 : s <= 21 ? 450 : s <= 35 ? 350 : 300;
      GaiolaEx g{"G" + std::to_string(s), diametro, diametro - 60, {}};
      if (s <= 7) {
        const double largura = lado * (1.118 + 0.03 * (s - 1));
        g.passes.push_back({"Caixa HV", {texto(0.1 * lado), texto(0.1 * lado), texto(largura), texto(lado * 0.8),
                                         texto(0.08 * lado), "6", "12", "1"}});
        lado *= 0.89;
      } else {
        g.passes.push_back({s % 2 == 0 ? "Oval" : "Redondo", {}});
      }
      trem.gaiolas.push_back(g);
    }
    l.trens.push_back(trem);
  }
  return l;
}

// The oval and round passes of the 49-pass mill, pair by pair in rolling order (oval at rolling row
// r, round at r + 1, from row 9 on). The rounds take the bar from the side of the square of the box
// passes' exit area down to a 15 mm diameter, each by the same ratio. Each oval's height is chosen
// so that the round after it fills 85..95 % of its groove, and its width so that the oval itself
// fills 85..95 %: the grooves are found by calculating the mill and correcting them (at most 30
// tries a pair) until both fill so.
void ajusta_ovais_redondos(Projeto& prj) {
  constexpr int kPrimeiraOval = 9, kUltimoRedondo = 50;
  calcula_laminador(prj);
  const double d0 = std::sqrt(prj.resultados_passe[kPrimeiraOval - 1][slot::area_saida]);
  const int pares = (kUltimoRedondo - kPrimeiraOval + 1) / 2;
  const double q = std::pow(15.0 / d0, 1.0 / pares);
  double d = d0;
  for (int r = kPrimeiraOval; r < kUltimoRedondo; r += 2) {
    const double saida = d * q;
    double altura = 0.75 * d, largura = 1.25 * d;
    for (int tentativa = 0; tentativa < 30; ++tentativa) {
      auto& oval = prj.dados_passe[r];
      oval[1] = oval[2] = texto(0.08 * d);
      oval[col_passe::oval::largura] = texto(largura);
      oval[col_passe::oval::altura] = texto(altura);
      oval[col_passe::oval::raio_concordancia] = texto(0.06 * d);
      oval[col_passe::oval::fator_alargamento] = "1";
      auto& redondo = prj.dados_passe[r + 1];
      redondo[1] = redondo[2] = texto(0.06 * saida);
      redondo[col_passe::redondo::diametro] = texto(saida);
      redondo[col_passe::redondo::altura] = texto(0.96 * saida);
      redondo[col_passe::redondo::angulo_lateral] = "30";
      redondo[col_passe::redondo::raio_concordancia] = texto(0.04 * saida);
      redondo[col_passe::redondo::fator_alargamento] = "1";
      calcula_laminador(prj);
      auto enchimento = [&](int linha) {
        const auto& res = prj.resultados_passe[linha];
        return res[slot::largura_canal_teorico] > 0
                   ? res[slot::largura_alargamento_livre] / res[slot::largura_canal_teorico]
                   : 0.0;
      };
      const double eo = enchimento(r), er = enchimento(r + 1);
      const bool oval_ok = eo >= 0.85 && eo <= 0.95, redondo_ok = er >= 0.85 && er <= 0.95;
      if (oval_ok && redondo_ok && prj.situacao_calculo_passe[r + 1]) break;
      if (!oval_ok && eo > 0) largura *= eo / 0.9;
      if (!redondo_ok) altura += er < 0.85 ? 0.01 * d : -0.01 * d;
    }
    d = saida;
  }
}

}  // namespace

void monta_exemplo_laminador_barras(Projeto& prj) {
  monta(prj, {"Laminador de barras",
              "Barra redonda de 33 mm a partir de tarugo quadrado de 150 mm",
              "SAE 1045",
              "Tarugo Quadrado",
              "150",
              "",
              "10",
              "Quadrado",
              {"150", "10"},
              "150",
              "1100",
              "2100",
              "12",
              {{"Desbaste",
                "Aberto Duo",
                "Em Cima",
                {{"D1", 650, 580,
                  {{"Caixa HV", {"20", "20", "165", "115", "15", "10", "12", "1"}},
                   {"Caixa H", {"18", "18", "135", "120", "12", "10", "10", "1"}},
                   {"Mesa Lisa HV", {"80", "1"}}},
                  20},
                 {"D2", 600, 540,
                  {{"Passe Canteador", {"10", "10", "84", "110", "8", "5", "3", "6", "1"}},
                   {"Diamante Torce na Saída", {"12", "12", "165", "80", "10", "8", "1"}}}}}},
               {"Intermediário",
                "Contínuo",
                "0",
                {{"C1", 480, 420, {{"Quadrado", {"8", "8", "70", "8", "5", "1"}}}},
                 {"C2", 480, 420, {{"Oval", {"10", "10", "106", "48", "6", "1"}}}},
                 {"C3", 450, 400, {{"Redondo Torce na Saída", {"6", "6", "58", "56", "30", "4", "1"}}}},
                 {"C4", 450, 400, {{"Oval", {"6", "6", "80", "36", "5", "1"}}}},
                 {"C5", 420, 380, {{"Redondo", {"4", "4", "45", "44", "30", "3", "1"}}}},
                 {"C6", 420, 380, {{"Oval", {"5", "5", "62", "26", "4", "1"}}}},
                 {"C7", 400, 360, {{"Redondo", {"3", "3", "33", "32", "30", "3", "1"}}}}}}}});
  dimensiona_acionamentos(prj);
}

void monta_exemplo_vergalhao_com_corte(Projeto& prj) {
  monta(prj, {"Vergalhão com corte",
              "Vergalhão de 20 mm em dois veios a partir de tarugo de 150 mm",
              "SAE 1025",
              "Tarugo Quadrado",
              "150",
              "",
              "10",
              "Quadrado",
              {"150", "10"},
              "80",
              "1100",
              "2000",
              "12",
              {{"Contínuo",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Caixa HV", {"20", "20", "165", "115", "15", "10", "12", "1"}}}},
                 {"G2", 650, 580, {{"Caixa H", {"18", "18", "135", "120", "12", "10", "10", "1"}}}},
                 {"G3", 600, 540, {{"Retângulo", {"70", "1"}}}},
                 {"G4", 600, 540, {{"Passe Canteador", {"10", "10", "84", "120", "8", "5", "3", "6", "1"}}}},
                 {"G5", 550, 500,
                  {{"Dogbone", {"10", "10", "150", "60", "0", "0", "10", "8", "8", "0", "15", "0", "3", "1"}}}},
                 {"G6", 500, 450, {{"Slit", {"10", "10", "64", "6", "60", "30", "10", "2", "1"}}}},
                 {"G7", 450, 400, {{"Oval", {"8", "8", "90", "31", "6", "1"}}}},
                 {"G8", 450, 400, {{"Redondo", {"6", "6", "44", "42", "30", "4", "1"}}}},
                 {"G9", 420, 380, {{"Oval", {"5", "5", "70", "22", "4", "1"}}}},
                 {"G10", 420, 380, {{"Redondo", {"3", "3", "32", "31", "30", "3", "1"}}}},
                 {"G11", 400, 360, {{"Oval", {"4", "4", "48", "18", "3", "1"}}}},
                 {"G12", 400, 360, {{"Redondo", {"3", "3", "25", "24", "30", "2", "1"}}}},
                 {"G13", 380, 340, {{"Oval", {"3", "3", "38", "14", "2,5", "1"}}}},
                 {"G14", 380, 340, {{"Redondo", {"2,5", "2,5", "20", "19,4", "30", "1,5", "1"}}}}}}}});
  dimensiona_acionamentos(prj);
}

void monta_exemplo_redondos(Projeto& prj) {
  monta(prj, {"Redondos",
              "Barra redonda de 40 mm a partir de tarugo redondo de 160 mm",
              "SAE 1025",
              "Tarugo Redondo",
              "160",
              "",
              "0",
              "Redondo",
              {"160"},
              "70",
              "1100",
              "2000",
              "12",
              {{"Contínuo",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Oval", {"15", "15", "200", "95", "10", "1"}}}},
                 {"G2", 650, 580, {{"Redondo", {"12", "12", "114", "112", "30", "8", "1"}}}},
                 {"G3", 600, 540, {{"Oval", {"10", "10", "160", "68", "8", "1"}}}},
                 {"G4", 600, 540, {{"Redondo Torce na Saída", {"8", "8", "86", "84", "30", "6", "1"}}}},
                 {"G5", 550, 500,
                  {{"Oval Caixa HV", {"8", "8", "98,55", "89,15", "64", "56", "24", "7", "88", "16", "5", "1"}}}},
                 {"G6", 550, 500, {{"Redondo", {"6", "6", "68", "66", "30", "5", "1"}}}},
                 {"G7", 500, 450, {{"Diamante Torce na Saída", {"8", "8", "88", "64", "8", "6", "1"}}}},
                 {"G8", 500, 450, {{"Quadrado", {"6", "6", "49", "6", "4", "1"}}}},
                 {"G9", 450, 400, {{"Diamante Horizontal", {"6", "6", "84", "52", "6", "5", "1"}}}},
                 {"G10", 450, 400, {{"Oval", {"6", "6", "88", "28", "4", "1"}}}},
                 {"G11", 420, 380, {{"Redondo", {"5", "5", "40", "38", "30", "3", "1"}}}}}}}});
  dimensiona_acionamentos(prj);
}

void monta_exemplo_chatos_e_quadrados(Projeto& prj) {
  monta(prj, {"Chatos e quadrados",
              "Quadrado de 60 mm a partir de bloco de 220 x 130 mm",
              "SAE 1020",
              "Slab",
              "220",
              "130",
              "90",
              "Retângulo",
              {"220", "130", "90"},
              "60",
              "1100",
              "2000",
              "12",
              {{"Contínuo",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Mesa Lisa HV", {"105", "1"}}}},
                 {"G2", 650, 580, {{"Mesa Lisa H", {"165", "1"}}}},
                 {"G3", 600, 540, {{"Retângulo Horizontal", {"135", "1"}}}},
                 {"G4", 600, 540, {{"Oval Sueco", {"10", "10", "160", "95", "20", "25", "6", "1"}}}},
                 {"G5", 550, 500, {{"Quadrado Auto-Centrante", {"8", "8", "92", "10", "250", "1", "6", "1"}}}},
                 {"G6", 500, 450, {{"Oval", {"8", "8", "118", "58", "8", "1"}}}},
                 {"G7", 450, 400, {{"Quadrado", {"6", "6", "60", "6", "4", "1"}}}}}}}});
  dimensiona_acionamentos(prj);
}

void monta_exemplo_49_passes(Projeto& prj) {
  monta(prj, laminador_49_passes());
  ajusta_ovais_redondos(prj);
  dimensiona_acionamentos(prj);
}
