#include "support/exemplos_laminadores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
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
  // The stand type when it is not the duo its size gives ("trio biapoiado").
  const char* tipo = nullptr;
  // Seconds from the stand's last pass to the next stand, for a bar carried across to another
  // line; 0: the time of the next groove or the distance.
  double transferencia = 0;
};

struct TremEx {
  const char* nome;
  const char* tipo;            // "Contínuo" or "Aberto Duo"
  const char* primeiro_passe;  // open trains: "Em Cima"
  std::vector<GaiolaEx> gaiolas;
  // A crop shear before the train's first pass, that crops the bar's head and tail: its loss, % of
  // the billet's weight; 0: none.
  double desponte = 0;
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

// The hot size of a cold one, for a bar that contracts by `contracao` % as it cools from its
// finishing temperature: the finishing grooves are sized hot.
double quente(double frio, double contracao) { return frio / (1 - contracao / 100); }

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

// The motor ratings the drives are chosen from, kW (the standard series).
double potencia_comercial(double minima) {
  static const double serie[] = {30,   37,   45,   55,   75,   90,   110,  132,  160,  200,  250,  315,  355,
                                 400,  450,  500,  560,  630,  710,  800,  900,  1000, 1120, 1250, 1400, 1600,
                                 1800, 2000, 2240, 2500, 2800, 3150, 3550, 4000, 4500, 5000, 5600, 6300, 7100, 8000};
  for (double p : serie)
    if (p >= minima) return p;
  return std::ceil(minima / 1000) * 1000;
}

// Base speeds of the variable-speed motors, rpm (the synchronous speeds of 4, 6, 8 and 12 poles at
// 50 Hz); each runs up to twice its base speed (field weakening) with a regulation factor of 1 %.
// Fixed-speed AC motors of open stands turn at 990 rpm.
constexpr double kRotacoesBase[] = {1500, 1000, 750, 500};
constexpr double kFaixaCampo = 2;
constexpr double kRotacaoFixaCA = 990;
// Gear ratios of the gear units, the R20 series of preferred numbers: from a step-up gear of 1:0,5
// (the fastest finishing stands, whose rolls turn faster than a motor's base speed) to a
// three-stage reducer of 1:250 (the first stands of a continuous mill, whose rolls turn a few
// rpm). Up to 1:56 a unit has one or two stages.
constexpr double kRelacaoDoisEstagios = 56;
std::vector<double> relacoes_r20(double minima = 0.5, double maxima = 250) {
  std::vector<double> r;
  for (double decada : {0.1, 1.0, 10.0, 100.0})
    for (double v : {1.0, 1.12, 1.25, 1.4, 1.6, 1.8, 2.0, 2.24, 2.5, 2.8, 3.15, 3.55, 4.0, 4.5, 5.0, 5.6, 6.3, 7.1, 8.0, 9.0})
      if (v * decada >= minima - 1e-9 && v * decada <= maxima + 1e-9) r.push_back(v * decada);
  return r;
}
// At the stand's fastest pass on its largest rolls the motor runs about 20 % above its base speed:
// full power, and room in field weakening for the smaller rolls after regrinding and for the loop
// and tension control.
constexpr double kRotacaoSobreBase = 1.2;
// The most a motor may turn on its stand's smallest rolls, of its top speed: the speed reserve a
// mill keeps for the loop and tension control.
constexpr double kReservaRotacao = 0.95;
// Loads a motor rating is chosen for: the heaviest pass of each stand it drives between half and
// 80 % of the rating. Neighbouring stands take the same motor where their loads allow it.
constexpr double kCargaMinima = 0.5, kCargaMaxima = 0.8, kCargaLimite = 0.85;
// Motor ratings a train may have, for the spares a mill keeps.
constexpr std::size_t kPotenciasPorTrem = 3;
// No-load torque of a stand: 2,5 % of its motor's rated torque, at the rolls.
constexpr double kTorqueVazio = 0.025;
// Stiffness of a stand, kN per mm of spring for each mm of roll diameter.
constexpr double kModuloPorDiametro = 5;
// Seconds an open stand's bar takes from one groove to the next (tilting and transfer).
constexpr double kTempoTrocaCanal = 6;
// Elongation of a box pass, and the most a box pass's bar may be wider than high: the next box
// takes it on its side, where a bar higher than 1,5 times its width would not stand.
constexpr double kAlongamentoCaixas = 1.24;
constexpr double kRazaoCaixa = 1.45;

// Crop losses, % of the billet's weight: the shear after the roughing train crops the head and
// tail of a thick bar; one before the finishing train (a slit mill's, before its slitting guides)
// crops a thinner bar, the same lengths weighing less. A shear before the finishing train of a
// long mill, where the bar is thin and fast, cuts 0,1 to 0,25 %: the mill of 49 passes crops 0,2 %
// there, somewhat less than a metre of each end.
constexpr double kDesponteDesbaste = 1, kDesponteAcabamento = 0.5, kDesponteAcabamento49 = 0.2;

// Stands of smaller rolls than this are cantilever stands with carbide rings; larger ones housing
// stands with cast steel rolls, which grip the bar better in the heavy bites of the roughing and
// intermediate passes.
constexpr double kDiametroCantilever = 400;
const char* material_cilindros(bool cantilever) { return cantilever ? "4" : "1"; }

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
  prj.descricao_projeto = l.descricao;

  auto& g = prj.dados_gerais;
  g[campo_geral::tensao_maxima_passes] = "0,5";
  g[campo_geral::descricao_aco] = l.aco;
  g[campo_geral::altura_materia_prima] = l.altura;
  g[campo_geral::fator_endurecimento] = aco_1045 ? "1,2" : "1,15";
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
  int despontes = 0;
  std::vector<std::pair<int, const PasseEx*>> canais;  // the groove of each rolling row
  for (std::size_t ti = 0; ti < l.trens.size(); ++ti) {
    const TremEx& te = l.trens[ti];
    const int t = static_cast<int>(ti) + 1;
    const bool cont = continuo(te);
    if (te.desponte > 0) {
      // The shear's pass is the first pass it cuts the bar for, as the grid numbers it.
      g[campo_geral::passe_despontado_1 + despontes] = std::to_string(linha - 1);
      g[campo_geral::perda_desponte_1 + despontes] = texto(te.desponte);
      ++despontes;
    }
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
      const bool cantilever = !ge.tipo && ge.diametro_max < kDiametroCantilever;
      gs.tipo_da_gaiola[s] = ge.tipo ? ge.tipo : cantilever ? "duo cantilever" : "duo biapoiado";
      gs.diametro_max_cilindros[s] = texto(ge.diametro_max);
      gs.diametro_min_cilindros[s] = texto(ge.diametro_min);
      // A housing stand's barrel takes several grooves side by side; a cantilever stand's ring one
      // or two.
      gs.largura_mesa_cilindros[s] = texto(cantilever ? std::clamp(std::round(ge.diametro_max * 0.45 / 10) * 10, 100.0, 250.0)
                                                      : std::round(ge.diametro_max * 1.6 / 50) * 50);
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
      gs.IDgaiola[s] = std::to_string(100 * t + s);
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
        e[col_equip::material_cilindros] = material_cilindros(cantilever);
        e[col_equip::diametro_pescoco_cilindros] = texto(std::round(ge.diametro_max * 0.55 / 5) * 5);
        e[col_equip::tipo_de_mancal] = "2";
        e[col_equip::torque_vazio_gaiola] = "0";  // set from the motor by dimensiona_acionamentos
        e[col_equip::rotacao_passe] = "0";  // worked back from the production by the calculation
        e[col_equip::temperatura_barra] = l.temperatura;
        // A continuous train goes by the distance to the next stand, the time worked out by the
        // calculation; an open stand by the time the bar takes to be carried to its next groove.
        const bool ultimo = ki + 1 == ge.passes.size();
        e[col_equip::tempo_passe_seguinte] =
            cont ? "0" : texto(ultimo && ge.transferencia > 0 ? ge.transferencia : kTempoTrocaCanal);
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
  prj.numero_despontes_projeto = despontes;
  prj.primeiro_passe_laminador = 1;
  prj.primeiro_passe_laminador_copia = 1;
  prj.passe_atual = 2;
}

// The roll position of every continuous stand (1 horizontal, 2 vertical), from the bar each pass
// takes as the calculation hands it on: a pass that takes the bar turned by 90° stands in the
// other position than the pass before, one that takes it as it leaves in the same (after a
// twisting groove the other way round); a round bar goes to the other position. Open stands are
// horizontal; their bar is turned by the stand's tilting gear.
void dispoe_gaiolas(Projeto& prj) {
  calcula_laminador(prj);
  auto perto = [](double x, double y) { return std::fabs(x - y) <= 0.03 * std::max(x, y); };
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    const bool cont = std::string(trem.tipo_do_trem) == "Contínuo";
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      const int n = std::stoi(trem.gaiolas.numero_passes[s].to_text());
      for (int k = 0; k < n; ++k, ++linha) {
        auto& e = prj.dados_equip[linha];
        if (!cont || linha == 2) {
          e[col_equip::posicao_cilindros] = "1";
          continue;
        }
        const auto& a = prj.resultados_passe[linha - 1];
        const double w = a[slot::largura_saida], h = a[slot::altura_saida];
        const double b0 = a[slot::largura_entrada_seguinte], h0 = a[slot::altura_entrada_seguinte];
        const bool como_sai = perto(b0, w) && perto(h0, h) && !perto(w, h);
        const bool torce = std::string(prj.dados_equip[linha - 1][col_equip::tipo_canal]).find("Torce") != std::string::npos;
        const int antes = std::stoi(prj.dados_equip[linha - 1][col_equip::posicao_cilindros]);
        const bool outra = como_sai == torce;
        e[col_equip::posicao_cilindros] = std::to_string(outra ? 3 - antes : antes);
      }
    }
  }
  // From the dog-bone on the strands of a slit mill lie side by side: every stand is horizontal,
  // and twist guides turn each oval into its round.
  bool corte = false;
  for (int p = 2; p <= prj.total_passes; ++p) {
    corte |= std::string(prj.dados_equip[p][col_equip::tipo_canal]) == "Dogbone";
    if (corte) prj.dados_equip[p][col_equip::posicao_cilindros] = "1";
  }
}

// The drive of every stand from the calculated passes, with as few motor types as a mill keeps
// spares for. The variable-speed stands of a train share one base speed, and each stand needs the
// rating that carries its heaviest pass, in power (under the base speed the motor gives power in
// proportion to its speed) and in torque, through its gear: the R20 ratio nearest to
// kRotacaoSobreBase times the base speed over the stand's fastest roll speed. A train's base speed
// is the highest whose gears bring every motor at least to its base speed and keep it within its
// field range on the smallest rolls and for which at most kPotenciasPorTrem standard ratings carry
// the train, none of them one that another train drives at another base speed (the trains taken in
// rolling order, or in the first other order where that holds for every train). A fixed-speed
// motor keeps its own speed and gear.
void dimensiona_motores(Projeto& prj) {
  calcula_laminador(prj);
  static const std::vector<double> relacoes = relacoes_r20();
  static const std::vector<double> dois_estagios = relacoes_r20(1, kRelacaoDoisEstagios);
  auto relacao_entre = [](const std::vector<double>& lista, double rotacao_motor, double rpm) {
    double melhor = lista.front();
    for (double r : lista)
      if (std::fabs(std::log(r * rpm / rotacao_motor)) < std::fabs(std::log(melhor * rpm / rotacao_motor))) melhor = r;
    return melhor;
  };
  auto relacao_para = [&](double rotacao_motor, double rpm) { return relacao_entre(relacoes, rotacao_motor, rpm); };
  struct Gaiola {
    RegistroMotor* motor;
    int linha, passes;
    bool fixa;
    double folga;            // largest over smallest roll diameter
    double rpm = 0;          // fastest pass
    double base = kRotacaoFixaCA, relacao = 1;
    double exigida = 0;      // kW of rating the heaviest pass takes at full load
    double nominal = 0;
  };
  auto exige = [&](Gaiola& g) {
    if (!g.fixa) g.relacao = relacao_para(kRotacaoSobreBase * g.base, g.rpm);
    g.exigida = 0;
    for (int k = 0; k < g.passes; ++k) {
      const auto& r = prj.resultados_passe[g.linha + k];
      const double rotacao_motor = r[slot::rotacao_cilindro] * g.relacao;
      g.exigida = std::max(g.exigida, r[slot::potencia_total] * std::max(1.0, g.base / rotacao_motor));
      g.exigida = std::max(g.exigida, r[slot::torque_total] / g.relacao * g.base / 9.55);
      prj.dados_equip[g.linha + k][col_equip::relacao_transmissao] = texto(g.relacao);
    }
  };
  std::vector<std::pair<double, double>> bases_das_potencias;  // rating, base speed, over the mill
  std::map<double, int> gaiolas_da_potencia;                  // stands of each rating, over the mill
  auto base_de = [&](double nominal) {
    for (const auto& [p, b] : bases_das_potencias)
      if (p == nominal) return b;
    return 0.0;
  };
  // The stands of every train, then each train's drive.
  std::vector<std::vector<Gaiola>> trens;
  int motor = 0;
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    std::vector<Gaiola>& gaiolas = trens.emplace_back();
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      RegistroMotor& m = prj.motores_laminador[++motor];
      const double dmax = *platform::parse_number_pt(trem.gaiolas.diametro_max_cilindros[s].to_text());
      const double dmin = *platform::parse_number_pt(trem.gaiolas.diametro_min_cilindros[s].to_text());
      Gaiola g{&m, linha, std::stoi(trem.gaiolas.numero_passes[s].to_text()), m.tipo_do_motor == "CA sem inversor",
               dmax / dmin};
      for (int k = 0; k < g.passes; ++k) g.rpm = std::max(g.rpm, prj.resultados_passe[linha + k][slot::rotacao_cilindro]);
      if (g.fixa) g.relacao = *platform::parse_number_pt(prj.dados_equip[linha][col_equip::relacao_transmissao]);
      gaiolas.push_back(g);
      linha += g.passes;
    }
  }
  // One train's drive; false where its ratings take one that another train drives at another base
  // speed.
  auto dimensiona_trem = [&](std::vector<Gaiola>& gaiolas) {
    // The base speeds that serve the train, highest first; the lowest of the series where none does.
    // A base speed serves where gear units of one or two stages would bring every motor to it and
    // each stand's own gear keeps its motor within kReservaRotacao of its top speed on the
    // smallest rolls; the stands too slow for two stages take a three-stage unit.
    std::vector<double> bases;
    for (double b : kRotacoesBase) {
      bool serve = true;
      for (const Gaiola& g : gaiolas) {
        if (g.fixa) continue;
        const double rotacao = relacao_para(kRotacaoSobreBase * b, g.rpm) * g.rpm;
        serve &= relacao_entre(dois_estagios, kRotacaoSobreBase * b, g.rpm) * g.rpm >= b &&
                 rotacao * g.folga <= kReservaRotacao * kFaixaCampo * b;
      }
      if (serve) bases.push_back(b);
    }
    if (bases.empty()) bases.push_back(kRotacoesBase[std::size(kRotacoesBase) - 1]);
    // The ratings at a base speed: of the sets of at most kPotenciasPorTrem standard ratings (with
    // `exclusivas`, none that another train drives at another base speed) that carry every stand at
    // kCargaMinima to kCargaLimite, each stand on the smallest that does, the one with the fewest
    // ratings that only one stand of the mill would have (no spare serves it), then the fewest
    // stands above kCargaMaxima and then the least power installed; empty when none does.
    std::vector<Gaiola*> variaveis;
    for (Gaiola& g : gaiolas)
      if (!g.fixa) variaveis.push_back(&g);
    // Stands of other trains already driven by a rating at this base speed.
    auto outras_gaiolas = [&](double p, double base) {
      const auto i = gaiolas_da_potencia.find(p);
      return base_de(p) == base && i != gaiolas_da_potencia.end() ? i->second : 0;
    };
    // The rating of each variable-speed stand from the set `ps`: the smallest that carries it at
    // kCargaMinima to kCargaMaxima, or to kCargaLimite where none does; then a rating only one
    // stand of the mill would have takes a
    // stand that it carries too from a rating that keeps two stands or more without it, so that a
    // spare serves both. Empty where a stand has none.
    auto atribui = [&](const std::vector<double>& ps, double base) {
      auto carrega = [](const Gaiola* g, double p, double maxima = kCargaLimite) {
        return g->exigida <= maxima * p && g->exigida >= kCargaMinima * p;
      };
      std::vector<double> escolhidas;
      std::map<double, int> usos;
      for (const Gaiola* g : variaveis) {
        double escolhida = 0;
        for (double maxima : {kCargaMaxima, kCargaLimite})
          for (double p : ps)
            if (escolhida == 0 && carrega(g, p, maxima)) escolhida = p;
        if (escolhida == 0) return std::vector<double>{};
        escolhidas.push_back(escolhida);
        ++usos[escolhida];
      }
      for (double p : ps) {
        if (usos[p] + outras_gaiolas(p, base) != 1) continue;
        for (std::size_t i = 0; i < variaveis.size(); ++i)
          if (escolhidas[i] != p && carrega(variaveis[i], p) && usos[escolhidas[i]] + outras_gaiolas(escolhidas[i], base) >= 3) {
            --usos[escolhidas[i]];
            escolhidas[i] = p;
            ++usos[p];
            break;
          }
      }
      return escolhidas;
    };
    auto potencias_para = [&](double base, bool exclusivas) {
      for (Gaiola* g : variaveis) {
        g->base = base;
        exige(*g);
      }
      std::vector<double> candidatas;
      double menor = 1e30, maior = 0;
      for (const Gaiola* g : variaveis) {
        menor = std::min(menor, g->exigida);
        maior = std::max(maior, g->exigida);
      }
      for (double p = potencia_comercial(menor / kCargaLimite); p <= maior / kCargaMinima; p = potencia_comercial(p + 1))
        if (!exclusivas || base_de(p) == 0 || base_de(p) == base) candidatas.push_back(p);
      struct Escolha {
        std::vector<double> potencias;
        int solitarias = 1 << 30, acima = 1 << 30;
        double instalada = 1e30;
      } melhor;
      auto avalia = [&](const std::vector<double>& ps) {
        const std::vector<double> escolhidas = atribui(ps, base);
        if (escolhidas.empty()) return;
        Escolha e{ps, 0, 0, 0};
        std::map<double, int> usos;
        for (std::size_t i = 0; i < variaveis.size(); ++i) {
          ++usos[escolhidas[i]];
          e.acima += variaveis[i]->exigida > kCargaMaxima * escolhidas[i];
          e.instalada += escolhidas[i];
        }
        for (const auto& [p, n] : usos) e.solitarias += n + outras_gaiolas(p, base) == 1;
        if (std::tie(e.solitarias, e.acima, e.instalada) < std::tie(melhor.solitarias, melhor.acima, melhor.instalada))
          melhor = e;
      };
      const std::size_t n = candidatas.size();
      for (std::size_t i = 0; i < n; ++i) {
        avalia({candidatas[i]});
        for (std::size_t j = i + 1; j < n && kPotenciasPorTrem >= 2; ++j) {
          avalia({candidatas[i], candidatas[j]});
          for (std::size_t k = j + 1; k < n && kPotenciasPorTrem >= 3; ++k) avalia({candidatas[i], candidatas[j], candidatas[k]});
        }
      }
      return melhor.potencias;
    };
    std::vector<double> potencias;
    double base = bases.front();
    bool exclusivas = true;
    for (bool e : {true, false}) {
      exclusivas = e;
      for (double b : bases) {
        potencias = potencias_para(b, exclusivas);
        if (!potencias.empty()) {
          base = b;
          break;
        }
      }
      if (!potencias.empty()) break;
    }
    if (potencias.empty()) potencias_para(base, false);
    for (Gaiola& g : gaiolas) {
      if (!g.fixa) continue;
      exige(g);
      g.nominal = potencia_comercial(g.exigida / kCargaMaxima);
    }
    const std::vector<double> escolhidas = atribui(potencias, base);
    for (std::size_t i = 0; i < variaveis.size(); ++i) {
      Gaiola* g = variaveis[i];
      if (!escolhidas.empty()) g->nominal = escolhidas[i];
      // No set carries the train: the stand takes the rating it needs.
      if (g->nominal == 0) g->nominal = potencia_comercial(g->exigida / kCargaMaxima);
      if (base_de(g->nominal) == 0) bases_das_potencias.push_back({g->nominal, base});
      ++gaiolas_da_potencia[g->nominal];
    }
    for (const Gaiola& g : gaiolas) {
      RegistroMotor& m = *g.motor;
      m.potencia_nominal = texto(g.nominal);
      m.potencia_rotacao_maxima = texto(g.nominal);
      if (!g.fixa) {
        m.rotacao_base_nominal = texto(g.base);
        m.rotacao_maxima = texto(g.base * kFaixaCampo);
      }
    }
    return exclusivas;
  };
  // The trains in rolling order, or in the first other order that gives each rating one base
  // speed over the mill.
  std::vector<std::size_t> ordem(trens.size());
  for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
  const std::vector<std::size_t> primeira = ordem;
  bool todas = false;
  do {
    bases_das_potencias.clear();
    gaiolas_da_potencia.clear();
    todas = true;
    for (std::size_t i : ordem) {
      for (Gaiola& g : trens[i]) g.nominal = 0;
      todas &= dimensiona_trem(trens[i]);
    }
  } while (!todas && std::next_permutation(ordem.begin(), ordem.end()));
  if (!todas) {
    bases_das_potencias.clear();
    gaiolas_da_potencia.clear();
    for (std::size_t i : primeira) {
      for (Gaiola& g : trens[i]) g.nominal = 0;
      dimensiona_trem(trens[i]);
    }
  }
}

// The stand data a designer types from the calculated mill: roll positions, motors, no-load torque
// (kTorqueVazio of the motor's rated torque at the rolls, through the gear) and the mill spring,
// the rolling force over the stand's stiffness to a tenth of a millimetre.
void dimensiona_acionamentos(Projeto& prj) {
  dispoe_gaiolas(prj);
  for (int volta = 0; volta < 3; ++volta) {
    dimensiona_motores(prj);
    int motor = 0, linha = 2;
    for (int t = 1; t <= prj.total_trens; ++t) {
      RegistroTrem& trem = prj.trens_laminador[t];
      for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
        const RegistroMotor& m = prj.motores_laminador[++motor];
        const double nominal = *platform::parse_number_pt(m.potencia_nominal);
        const double base = *platform::parse_number_pt(m.rotacao_base_nominal);
        const int n = std::stoi(trem.gaiolas.numero_passes[s].to_text());
        for (int k = 0; k < n; ++k, ++linha) {
          auto& e = prj.dados_equip[linha];
          const double relacao = *platform::parse_number_pt(e[col_equip::relacao_transmissao]);
          e[col_equip::torque_vazio_gaiola] = texto(std::max(0.01, kTorqueVazio * nominal * 9.55 / base * relacao));
        }
      }
    }
  }
  dimensiona_motores(prj);
  for (int p = 2; p <= prj.total_passes; ++p) {
    auto& e = prj.dados_equip[p];
    const double diametro = *platform::parse_number_pt(e[col_equip::diametro_cilindros]);
    const double forca = prj.resultados_passe[p][slot::forca_laminacao];
    e[col_equip::cedagem] = texto(std::max(0.1, std::round(forca / (kModuloPorDiametro * diametro) * 10) / 10));
  }
}

// Box passes, then oval and round passes in turn: the continuous mill of 49 stands in four
// continuous trains (roughing, intermediate, pre-finishing, finishing) of at most 20 stands each,
// so that the grid views show every train, and of passes near enough in power for three motor
// ratings each. The trains have an even number of stands but the last, so the horizontal
// and vertical stands keep alternating across the trains.
constexpr int kCaixas49 = 5;
constexpr double kProduto49 = 10;
LaminadorEx laminador_49_passes() {
  LaminadorEx l{"Laminador contínuo de 49 passes",
                "Barra redonda de 10 mm a partir de tarugo de 160 mm",
                "SAE 1020",
                "Tarugo Quadrado",
                "160",
                "",
                "8",
                "Quadrado",
                {"160", "8"},
                "80",
                "1150",
                "2000",
                "10",
                {}};
  struct {
    const char* nome;
    int gaiolas;
    double desponte;
  } const trens[] = {{"Desbaste", 6, 0},
                     {"Intermediário", 18, kDesponteDesbaste},
                     {"Pré-acabamento", 12, 0},
                     {"Acabamento", 13, kDesponteAcabamento49}};
  // Five box passes, each taking about a fifth of the area, then 22 pairs of an oval and a round
  // pass; ajusta_ovais_redondos gives the pairs their grooves.
  int s = 0;          // stand number along the mill
  for (const auto& tr : trens) {
    TremEx trem{tr.nome, "Contínuo", "0", {}, tr.desponte};
    for (int i = 0; i < tr.gaiolas; ++i) {
      ++s;
      const double diametro = s <= kCaixas49 ? 650 : s <= kCaixas49 + 2 ? 500 : s <= 21 ? 450 : s <= 35 ? 350 : 300;
      // Rolls reground by a tenth of their diameter, housing stands' and carbide rings alike.
      GaiolaEx g{"G" + std::to_string(s), diametro, std::round(0.9 * diametro / 5) * 5, {}};
      if (s <= kCaixas49) {
        g.passes.push_back({"Caixa HV", {}});
      } else {
        g.passes.push_back({s % 2 == 0 ? "Oval" : "Redondo", {}});
      }
      trem.gaiolas.push_back(g);
    }
    l.trens.push_back(trem);
  }
  return l;
}

double numero(const Celula& c) { return platform::parse_number_pt(c.texto()).value_or(0); }

// Sets the groove value `coluna` of pass row `linha` to the value between `minimo` and `maximo`
// that brings `medida`, read from the calculated mill, to `alvo`; `medida` must rise or fall
// steadily with the value. Bisection, 24 steps. Returns the value set.
double ajusta(Projeto& prj, int linha, int coluna, double minimo, double maximo, double alvo,
              const std::function<double(const Projeto&)>& medida) {
  auto mede = [&](double v) {
    prj.dados_passe[linha][coluna] = texto(v);
    calcula_laminador(prj);
    return medida(prj);
  };
  const bool crescente = mede(maximo) >= mede(minimo);
  for (int i = 0; i < 24; ++i) {
    const double meio = (minimo + maximo) / 2;
    ((mede(meio) < alvo) == crescente ? minimo : maximo) = meio;
  }
  const double v = std::round((minimo + maximo) / 2 * 100) / 100;
  mede(v);
  return v;
}

// Width of the bar the spread gives, whatever the groove lets it have.
double largura_livre(const Projeto& prj, int linha) {
  return prj.resultados_passe[linha][slot::largura_alargamento_livre];
}

// The groove width at which the bar of pass row `linha` fills `enchimento` of it: the groove
// value `coluna` (its width) scaled until the exit width over the groove's width at the roll
// surface is that fill.
void ajusta_enchimento(Projeto& prj, int linha, int coluna, double enchimento) {
  for (int i = 0; i < 8; ++i) {
    calcula_laminador(prj);
    const auto& r = prj.resultados_passe[linha];
    if (r[slot::largura_canal] <= 0) return;
    const double f = largura_livre(prj, linha) / r[slot::largura_canal];
    if (std::fabs(f - enchimento) < 0.005) return;
    prj.dados_passe[linha][coluna] = texto(numero(prj.dados_passe[linha][coluna]) * f / enchimento);
  }
  calcula_laminador(prj);
}

// Fill of an oval groove on new rolls. The last ovals before a finishing round fill theirs more:
// on the smallest rolls their bar spreads less and their gaps open to keep the round to size, and
// they still fill 85 % of it, so that the next round's entry guide holds the oval upright.
constexpr double kEnchimentoOval = 0.9, kEnchimentoOvalFinal = 0.93;

// An oval at pass row `r` and a round of diameter `d` after it. The round groove is as high as
// its diameter; the oval's height is chosen so that the round's bar is as wide as the diameter
// (a true round), and the oval's width so that the oval fills `enchimento` of its groove.
void ajusta_par_oval_redondo(Projeto& prj, int r, double d, double enchimento = kEnchimentoOval) {
  auto& redondo = prj.dados_passe[r + 1];
  redondo[1] = redondo[2] = texto(std::max(1.0, 0.08 * d));
  redondo[col_passe::redondo::diametro] = texto(d);
  redondo[col_passe::redondo::altura] = texto(d);
  redondo[col_passe::redondo::angulo_lateral] = "30";
  redondo[col_passe::redondo::raio_concordancia] = texto(std::max(1.0, 0.08 * d));
  redondo[col_passe::redondo::fator_alargamento] = "1";
  calcula_laminador(prj);
  const auto& entrada = prj.resultados_passe[r - 1];
  const double d0 = std::sqrt(entrada[slot::area_saida] * 4 / M_PI);
  auto& oval = prj.dados_passe[r];
  oval[1] = oval[2] = texto(std::max(1.0, 0.1 * d));
  oval[col_passe::oval::largura] = texto(1.6 * d0);
  oval[col_passe::oval::altura] = texto(0.7 * d);
  oval[col_passe::oval::raio_concordancia] = texto(std::max(1.0, 0.08 * d));
  oval[col_passe::oval::fator_alargamento] = "1";
  for (int i = 0; i < 3; ++i) {
    ajusta(prj, r, col_passe::oval::altura, 0.4 * d, 1.0 * d, d, [&](const Projeto& p) { return largura_livre(p, r + 1); });
    ajusta_enchimento(prj, r, col_passe::oval::largura, enchimento);
  }
}

// The elongation of pass row `linha`.
double alongamento(const Projeto& prj, int linha) { return prj.resultados_passe[linha][slot::alongamento]; }

// Box passes from pass row `primeira` to `ultima`, each taking `alongamento` by its height (less
// where the bar would leave more than `razao_maxima` times as wide as high), each bar filling 90 %
// of its groove's width.
void ajusta_caixas(Projeto& prj, int primeira, int ultima, double alonga, double razao_maxima = kRazaoCaixa) {
  for (int r = primeira; r <= ultima; ++r) {
    calcula_laminador(prj);
    const auto& entrada = prj.resultados_passe[r - 1];
    const double h0 = entrada[slot::largura_saida];  // the bar turns onto its width
    auto& c = prj.dados_passe[r];
    namespace cx = col_passe::caixa;
    c[1] = c[2] = texto(std::round(0.12 * h0));
    c[cx::largura] = texto(1.1 * entrada[slot::altura_saida]);
    c[cx::altura] = texto(0.8 * h0);
    c[cx::raio_fundo] = texto(std::round(0.1 * h0));
    c[cx::angulo_lateral] = "10";
    c[cx::raio_concordancia] = texto(std::round(0.08 * h0));
    c[cx::fator_alargamento] = "1";
    auto razao = [r](const Projeto& p) {
      return p.resultados_passe[r][slot::largura_saida] / p.resultados_passe[r][slot::altura_saida];
    };
    for (int i = 0; i < 2; ++i) {
      ajusta(prj, r, cx::altura, 0.4 * h0, h0, alonga, [r](const Projeto& p) { return alongamento(p, r); });
      // The next box takes the bar on its side: it is no more than razao_maxima times as wide as high.
      if (razao(prj) > razao_maxima) ajusta(prj, r, cx::altura, 0.4 * h0, h0, razao_maxima, razao);
      ajusta_enchimento(prj, r, cx::largura, 0.9);
    }
  }
}

// The box pass at row `r` hands on a square: its height brings the bar to be as wide as it is
// high, the bar filling 90 % of the groove's width.
void ajusta_caixa_quadrada(Projeto& prj, int r) {
  namespace cx = col_passe::caixa;
  const double h0 = prj.resultados_passe[r - 1][slot::largura_saida];
  for (int i = 0; i < 2; ++i) {
    ajusta(prj, r, cx::altura, 0.5 * h0, h0, 1, [r](const Projeto& p) {
      return p.resultados_passe[r][slot::largura_saida] / p.resultados_passe[r][slot::altura_saida];
    });
    ajusta_enchimento(prj, r, cx::largura, 0.9);
  }
}

// The oval and round passes from pass row `primeira_oval` to the mill's last pass, pair by pair in
// rolling order, each pair taking the same elongation of what is left down to a round of
// `produto` mm. The first pair takes `reforco` times that elongation: after box passes the first
// oval works the square well down, so that it is as wide as the ovals after it against its round.
void ajusta_ovais_redondos(Projeto& prj, int primeira_oval, double produto, double reforco) {
  const double area_final = M_PI / 4 * produto * produto;
  for (int r = primeira_oval; r < prj.total_passes; r += 2) {
    calcula_laminador(prj);
    const double area = prj.resultados_passe[r - 1][slot::area_saida];
    const int pares = (prj.total_passes - r + 1) / 2;
    const double alongamento = std::pow(area / area_final, 1.0 / pares) * (r == primeira_oval ? reforco : 1);
    ajusta_par_oval_redondo(prj, r, std::sqrt(4 * area / alongamento / M_PI),
                            pares <= 2 ? kEnchimentoOvalFinal : kEnchimentoOval);
  }
}

}  // namespace

// The bar of the three-high roughing stand is carried across to the line of the duo stand and the
// continuous train by a transfer bed, in this many seconds.
constexpr double kTransferenciaD1 = 12;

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
              "2110",
              "12",
              {{"Desbaste trio",
                "Aberto Trio",
                "Em Baixo",
                {{"D1", 700, 630, {{"Caixa HV", {}}, {"Caixa HV", {}}, {"Caixa HV", {}}}, 18, "trio biapoiado",
                  kTransferenciaD1}}},
               {"Desbaste duo", "Aberto Duo", "Em Cima", {{"D2", 600, 540, {{"Caixa HV", {}}}}}},
               {"Intermediário",
                "Contínuo",
                "0",
                {{"C1", 480, 420, {{"Oval", {}}}},
                 {"C2", 480, 420, {{"Redondo", {}}}},
                 {"C3", 450, 400, {{"Oval", {}}}},
                 {"C4", 450, 400, {{"Redondo", {}}}},
                 {"C5", 420, 380, {{"Oval", {}}}},
                 {"C6", 420, 380, {{"Redondo", {}}}},
                 {"C7", 400, 360, {{"Oval", {}}}},
                 {"C8", 400, 360, {{"Redondo", {}}}},
                 {"C9", 380, 340, {{"Oval", {}}}},
                 {"C10", 380, 340, {{"Redondo", {}}}}},
                kDesponteDesbaste}}});
  ajusta_caixas(prj, 2, 5, kAlongamentoCaixas);
  ajusta_caixa_quadrada(prj, 5);
  ajusta_ovais_redondos(prj, 6, quente(33, kContracaoLaminadorBarras), 1.06);
  dimensiona_acionamentos(prj);
}

// Elongation of the flat pass that prepares the slitting section.
constexpr double kAlongamentoMesaCorte = 1.2;

void monta_exemplo_vergalhao_com_corte(Projeto& prj) {
  monta(prj, {"Vergalhão com corte",
              "Vergalhão de 16 mm em dois veios a partir de tarugo de 110 mm",
              "SAE 1025",
              "Tarugo Quadrado",
              "110",
              "",
              "8",
              "Quadrado",
              {"110", "8"},
              "100",
              "1100",
              "1136",
              "12",
              {{"Desbaste",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Caixa HV", {}}}},
                 {"G2", 650, 580, {{"Caixa HV", {}}}},
                 {"G3", 600, 540, {{"Caixa HV", {}}}},
                 {"G4", 600, 540, {{"Caixa HV", {}}}},
                 {"G5", 550, 500, {{"Caixa HV", {}}}},
                 {"G6", 550, 500, {{"Caixa HV", {}}}}}},
               {"Intermediário",
                "Contínuo",
                "0",
                {{"G7", 500, 450, {{"Caixa HV", {}}}},
                 {"G8", 500, 450, {{"Caixa HV", {}}}},
                 {"G9", 450, 400, {{"Caixa HV", {}}}},
                 {"G10", 450, 400, {{"Caixa HV", {}}}},
                 {"G11", 420, 380, {{"Caixa H", {}}}},
                 {"G12", 420, 380, {{"Mesa Lisa HV", {"20", "1"}}}}},
                kDesponteDesbaste},
               {"Acabamento",
                "Contínuo",
                "0",
                {{"G13", 380, 340, {{"Passe Canteador", {"4", "4", "20", "40", "3", "5", "3", "2", "1"}}}},
                 {"G14", 380, 340,
                  {{"Dogbone", {"3", "3", "46", "21", "0", "0", "3", "2,5", "2,5", "0", "6", "0", "1", "1"}}}},
                 {"G15", 380, 340, {{"Slit", {"3", "3", "20", "4", "70", "30", "1,5", "0,5", "1"}}}},
                 {"G16", 260, 230, {{"Oval", {}}}},
                 {"G17", 260, 230, {{"Redondo", {}}}}},
                kDesponteAcabamento}}});
  namespace ct = col_passe::canteador;
  namespace db = col_passe::dogbone;
  namespace sl = col_passe::slit;
  // Eleven box passes, the last one (up to 1,7 times as wide as high: no box follows it) handing the
  // bar on unturned to the flat pass, which takes it on its wide side; the edger takes 14 % off the
  // flat's width.
  ajusta_caixas(prj, 2, 11, 1.3);
  ajusta_caixas(prj, 12, 12, 1.3, 1.7);
  ajusta(prj, 13, col_passe::luz, 12, 40, kAlongamentoMesaCorte, [](const Projeto& p) { return alongamento(p, 13); });
  prj.dados_passe[14][ct::altura] = texto(0.86 * prj.resultados_passe[13][slot::largura_saida]);
  prj.dados_passe[14][ct::largura_fundo] = prj.dados_passe[13][col_passe::luz];
  auto enchimento = [](int r) {
    return [r](const Projeto& p) { return largura_livre(p, r) / p.resultados_passe[r][slot::largura_canal]; };
  };
  // A groove too narrow for its bar or whose collars cross is refused: it counts as the most the
  // measure can be, which is where the values that refuse it lie (a smaller slitting lobe, a wider
  // dog-bone collar, a steeper flank), so that each search keeps its direction.
  // A groove that leaves the bar its whole section (lobes the bar does not yet fill) elongates it
  // by 1, the least it can.
  auto ou_recusado = [](int r, std::function<double(const Projeto&)> medida) {
    return [r, medida](const Projeto& p) {
      if (p.situacao_calculo_passe[r]) return medida(p);
      return p.motivo_nao_calculado[r].rfind("a barra não é reduzida", 0) == 0 ? 1.0 : 1e9;
    };
  };
  for (int i = 0; i < 5; ++i) {
    // The edger's groove holds its bar with a fill of 90 %.
    ajusta_enchimento(prj, 14, ct::largura_fundo, 0.9);
    prj.dados_passe[15][db::largura_teorica] = texto(1.15 * prj.resultados_passe[14][slot::largura_entrada_seguinte]);
    calcula_laminador(prj);
    // The slitting groove's lobes take a quarter of the area off the dog-bone; its collars (70°)
    // part the strands down to a web 1,5 mm thick and 4 mm long.
    ajusta(prj, 16, sl::diametro, 12, 30, 1.33, ou_recusado(16, [](const Projeto& p) { return alongamento(p, 16); }));
    // The dog-bone's bulbs 1 mm taller than the lobes they feed (the lobes' height at the gap, from
    // the slitting groove's own values: a slitting pass the dog-bone does not yet fill is not
    // calculated); its collars take an eighth of the area off the middle, which stays about half as
    // thick as the bulbs, and its groove holds the bar at its flanks (fill 97 %).
    const auto& slit = prj.dados_passe[16];
    const double lobos = 2 * ((numero(slit[sl::diametro]) - numero(slit[col_passe::luz_de_projeto])) / 2) +
                         numero(slit[col_passe::luz]);
    prj.dados_passe[15][db::altura] = texto(lobos + 1);
    ajusta(prj, 15, db::largura_centro, 2, 12, 1.12, ou_recusado(15, [](const Projeto& p) { return alongamento(p, 15); }));
    ajusta_enchimento(prj, 15, db::largura_teorica, 0.97);
    // The collars push the middle out into the lobes, which the bulbs already fill, and the groove's
    // flanks stand close to the bar: the slitting pass spreads the dog-bone by only 1 mm (its spread
    // factor), and its flanks hold the strands with a fill of 99 %.
    const double dogbone = prj.resultados_passe[15][slot::largura_saida];
    ajusta(prj, 16, sl::fator_alargamento, 0.05, 1, dogbone + 1,
           [](const Projeto& p) { return p.resultados_passe[16][slot::largura_saida]; });
    ajusta(prj, 16, sl::angulo_lateral, 15, 45, 0.99, ou_recusado(16, enchimento(16)));
  }
  ajusta_par_oval_redondo(prj, 17, quente(16, kContracaoVergalhaoComCorte), kEnchimentoOvalFinal);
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
              "1895",
              "12",
              {{"Desbaste",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Oval", {}}}},
                 {"G2", 650, 580, {{"Redondo", {}}}},
                 {"G3", 600, 540, {{"Oval", {}}}},
                 {"G4", 600, 540, {{"Redondo", {}}}},
                 {"G5", 550, 500, {{"Oval", {}}}},
                 {"G6", 550, 500, {{"Redondo", {}}}}}},
               {"Acabamento",
                "Contínuo",
                "0",
                {{"G7", 500, 450, {{"Oval", {}}}},
                 {"G8", 500, 450, {{"Redondo", {}}}},
                 {"G9", 450, 400, {{"Oval", {}}}},
                 {"G10", 450, 400, {{"Redondo", {}}}},
                 {"G11", 420, 380, {{"Oval", {}}}},
                 {"G12", 420, 380, {{"Redondo", {}}}}},
                kDesponteDesbaste}}});
  ajusta_ovais_redondos(prj, 2, quente(40, kContracaoRedondos), 1);
  dimensiona_acionamentos(prj);
}

void monta_exemplo_chatos(Projeto& prj) {
  monta(prj, {"Chatos",
              "Barra chata de 120 x 45 mm a partir de tarugo quadrado de 150 mm",
              "SAE 1020",
              "Tarugo Quadrado",
              "150",
              "",
              "10",
              "Quadrado",
              {"150", "10"},
              "100",
              "1150",
              "2110",
              "12",
              {{"Desbaste",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Mesa Lisa HV", {"120", "1"}}}},
                 {"G2", 650, 580, {{"Passe Canteador", {"10", "10", "120", "135", "8", "5", "3", "6", "1"}}}},
                 {"G3", 600, 540, {{"Mesa Lisa HV", {"98", "1"}}}},
                 {"G4", 600, 540, {{"Passe Canteador", {"8", "8", "98", "130", "6", "5", "3", "5", "1"}}}}}},
               {"Acabamento",
                "Contínuo",
                "0",
                {{"G5", 550, 500, {{"Mesa Lisa H", {"78", "1"}}}},
                 {"G6", 550, 500, {{"Mesa Lisa HV", {"62", "1"}}}},
                 {"G7", 500, 450, {{"Passe Canteador", {"6", "6", "62", "125", "5", "5", "3", "4", "1"}}}},
                 {"G8", 500, 450, {{"Mesa Lisa HV", {"50", "1"}}}},
                 {"G9", 450, 400, {{"Passe Canteador", {"6", "6", "50", "120", "5", "5", "3", "4", "1"}}}},
                 {"G10", 450, 400, {{"Mesa Lisa H", {texto(quente(45, kContracaoChatos)), "1"}}}}},
                kDesponteDesbaste}}});
  // Four edgers share the width: the first three take 12,5 % of it each, the last one takes it to the
  // width the finishing pass spreads to 120 mm; each edger's groove holds the bar with a fill of 90 %.
  namespace ct = col_passe::canteador;
  for (int i = 0; i < 3; ++i) {
    for (int r : {3, 5, 8}) {
      prj.dados_passe[r][ct::altura] = texto(0.875 * prj.resultados_passe[r - 1][slot::largura_saida]);
      ajusta_enchimento(prj, r, ct::largura_fundo, 0.9);
    }
    ajusta_enchimento(prj, 10, ct::largura_fundo, 0.9);
    ajusta(prj, 10, ct::altura, 100, 126, quente(120, kContracaoChatos), [](const Projeto& p) { return p.resultados_passe[11][slot::largura_saida]; });
  }
  dimensiona_acionamentos(prj);
}

void monta_exemplo_49_passes(Projeto& prj) {
  monta(prj, laminador_49_passes());
  ajusta_caixas(prj, 2, kCaixas49 + 1, 1.2);
  ajusta_ovais_redondos(prj, kCaixas49 + 2, quente(kProduto49, kContracao49Passes), 1.18);
  dimensiona_acionamentos(prj);
}

std::vector<std::pair<int, double>> luzes_cilindros_minimos(Projeto& prj) {
  calcula_laminador(prj);
  const int u = prj.total_passes;
  const double alvo = prj.resultados_passe[u][slot::largura_saida];
  // Every pass on its stand's smallest rolls, as the diameter basis "mínimo" sets them.
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    for (int s = 1; s <= prj.trens_laminador[t].numero_de_gaiolas; ++s)
      for (int k = 0; k < std::stoi(g.numero_passes[s].to_text()); ++k, ++linha)
        prj.dados_equip[linha][col_equip::diametro_cilindros] = g.diametro_min_cilindros[s].to_text();
  }
  // The passes whose gaps the mill opens to bring the finishing width back to what it is on new
  // rolls: before a finishing round its last two ovals (the last one only where no oval and round
  // lead to it, as in a slit mill), each opened by the same amount, so that neither comes out
  // nearly round for the next round's entry guide; before a finishing flat the last edger.
  std::vector<int> linhas;
  auto tipo = [&](int r) { return std::string(prj.dados_equip[r][col_equip::tipo_canal]); };
  if (tipo(u) == "Redondo") {
    linhas.push_back(u - 1);
    if (u - 3 >= 2 && tipo(u - 2) == "Redondo" && tipo(u - 3) == "Oval") linhas.push_back(u - 3);
  } else {
    int r = u - 1;
    while (r > 2 && std::string(prj.dados_equip[r][col_equip::tipo_canal]) != "Passe Canteador") --r;
    linhas.push_back(r);
  }
  std::vector<double> luzes;
  for (int r : linhas) luzes.push_back(numero(prj.dados_passe[r][col_passe::luz]));
  auto abre = [&](double a) {
    for (std::size_t i = 0; i < linhas.size(); ++i) prj.dados_passe[linhas[i]][col_passe::luz] = texto(luzes[i] + a);
  };
  double minimo = 0, maximo = luzes.front() + 1;
  auto largura = [&](double a) {
    abre(a);
    calcula_laminador(prj);
    return prj.resultados_passe[u][slot::largura_saida];
  };
  const bool crescente = largura(maximo) >= largura(minimo);
  for (int i = 0; i < 24; ++i) {
    const double meio = (minimo + maximo) / 2;
    ((largura(meio) < alvo) == crescente ? minimo : maximo) = meio;
  }
  // Each set to a tenth of a millimetre, as a mill sets a gap.
  std::vector<std::pair<int, double>> v;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const double ajustada = std::round((luzes[i] + (minimo + maximo) / 2) * 10) / 10;
    prj.dados_passe[linhas[i]][col_passe::luz] = texto(ajustada);
    v.insert(v.begin(), {linhas[i] - 1, ajustada});
  }
  calcula_laminador(prj);
  return v;
}
