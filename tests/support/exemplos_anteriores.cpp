#include "support/exemplos_anteriores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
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

// The motor ratings the drives are chosen from, kW (the standard series).
double potencia_comercial(double minima) {
  static const double serie[] = {30,   37,   45,   55,   75,   90,   110,  132,  160,  200,  250,  315,  355,
                                 400,  450,  500,  560,  630,  710,  800,  900,  1000, 1120, 1250, 1400, 1600,
                                 1800, 2000, 2240, 2500, 2800, 3150, 3550, 4000, 4500, 5000, 5600, 6300, 7100, 8000};
  for (double p : serie)
    if (p >= minima) return p;
  return std::ceil(minima / 1000) * 1000;
}

// Base speeds of the variable-speed motors, rpm; each runs up to twice its base speed (field
// weakening) with a regulation factor of 1 %. Fixed-speed AC motors of open stands turn at 990 rpm.
constexpr double kRotacoesBase[] = {1500, 1000, 750, 600, 500, 400, 300, 250};
constexpr double kFaixaCampo = 2;
constexpr double kRotacaoFixaCA = 990;
// Gear ratios a stand's gearbox may have.
constexpr double kRelacaoMinima = 1, kRelacaoMaxima = 60;
// The fastest pass of a stand turns its motor 10 % above base speed: room to speed the stand up
// for the loop and tension control and to slow it down.
constexpr double kFolgaRotacao = 1.1;
// The motor's rating carries the heaviest pass of the stand at 85 % load.
constexpr double kCargaNominal = 0.85;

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
  int posicao = 1;          // roll position of the stand: 1 horizontal, 2 vertical
  bool torce = false;       // the pass before twists the bar on its way out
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
        e[col_equip::numero_de_veios] = "1";
        // Continuous stands alternate horizontal and vertical rolls, so that the bar needs no
        // twisting, but after a twisting groove, whose stand turns the bar on to one of the same
        // position; open stands are horizontal.
        if (ki == 0) posicao = !cont || s == 1 || torce ? posicao : 3 - posicao;
        if (!cont) posicao = 1;
        e[col_equip::posicao_cilindros] = std::to_string(posicao);
        torce = std::string(pe.tipo).find("Torce na Saída") != std::string::npos;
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

// The drive of every stand from the calculated passes. The gear ratio turns the motor 10 % above
// its base speed at the stand's fastest pass, with the fastest motor the ratio allows (a
// fixed-speed motor keeps its own motor and gear); the rating is the next in the series that
// carries every pass of the stand at no more than 85 % load, in power (under the base speed the
// motor gives power in proportion to its speed) and in torque.
void dimensiona_acionamentos(Projeto& prj) {
  calcula_laminador(prj);
  int motor = 0;
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      RegistroMotor& m = prj.motores_laminador[++motor];
      const bool fixa = m.tipo_do_motor == "CA sem inversor";
      const int n = std::stoi(trem.gaiolas.numero_passes[s].to_text());
      double rpm = 0;
      for (int k = 0; k < n; ++k) rpm = std::max(rpm, prj.resultados_passe[linha + k][slot::rotacao_cilindro]);
      double base = kRotacaoFixaCA;
      double relacao = *platform::parse_number_pt(prj.dados_equip[linha][col_equip::relacao_transmissao]);
      if (!fixa) {
        base = kRotacoesBase[std::size(kRotacoesBase) - 1];
        for (double b : kRotacoesBase)
          if (b * kFolgaRotacao / rpm <= kRelacaoMaxima) {
            base = b;
            break;
          }
        relacao = std::clamp(std::round(base * kFolgaRotacao / rpm * 100) / 100, kRelacaoMinima, kRelacaoMaxima);
        // A stand too fast for the gear of 1 takes a motor whose base speed lies below its speed.
        if (relacao == kRelacaoMinima)
          for (double b : kRotacoesBase)
            if (b * kFolgaRotacao <= rpm) {
              base = b;
              break;
            }
        m.rotacao_base_nominal = texto(base);
        m.rotacao_maxima = texto(base * kFaixaCampo);
      }
      double potencia = 0;
      for (int k = 0; k < n; ++k) {
        const auto& r = prj.resultados_passe[linha + k];
        const double rotacao_motor = r[slot::rotacao_cilindro] * relacao;
        potencia = std::max(potencia, r[slot::potencia_total] * std::max(1.0, base / rotacao_motor));
        potencia = std::max(potencia, r[slot::torque_total] / relacao * base / 9.55);
        prj.dados_equip[linha + k][col_equip::relacao_transmissao] = texto(relacao);
      }
      const std::string nominal = texto(potencia_comercial(potencia / kCargaNominal));
      m.potencia_nominal = nominal;
      m.potencia_rotacao_maxima = nominal;
      linha += n;
    }
  }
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

// An oval at pass row `r` and a round of diameter `d` after it. The round groove is as high as
// its diameter; the oval's height is chosen so that the round's bar is as wide as the diameter
// (a true round), and the oval's width so that the oval fills 90 % of its groove.
void ajusta_par_oval_redondo(Projeto& prj, int r, double d) {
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
    ajusta_enchimento(prj, r, col_passe::oval::largura, 0.9);
  }
}

// The elongation of pass row `linha`.
double alongamento(const Projeto& prj, int linha) { return prj.resultados_passe[linha][slot::alongamento]; }

// Box passes from pass row `primeira` to `ultima`, each taking `alongamento` by its height, each
// bar filling 90 % of its groove's width.
void ajusta_caixas(Projeto& prj, int primeira, int ultima, double alonga) {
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
    for (int i = 0; i < 2; ++i) {
      ajusta(prj, r, cx::altura, 0.4 * h0, h0, alonga, [r](const Projeto& p) { return alongamento(p, r); });
      ajusta_enchimento(prj, r, cx::largura, 0.9);
    }
  }
}

// The oval and round passes from pass row `primeira_oval` to the mill's last pass, pair by pair in
// rolling order, each pair taking the same elongation of what is left down to a round of
// `produto` mm. After the flat bar of box passes (`apos_caixas`) the first round is the size of a
// square of its area, so that the first oval works the flat bar well down.
void ajusta_ovais_redondos(Projeto& prj, int primeira_oval, double produto, bool apos_caixas) {
  const double area_final = M_PI / 4 * produto * produto;
  for (int r = primeira_oval; r < prj.total_passes; r += 2) {
    calcula_laminador(prj);
    const double area = prj.resultados_passe[r - 1][slot::area_saida];
    const int pares = (prj.total_passes - r + 1) / 2;
    const double alongamento = std::pow(area / area_final, 1.0 / pares);
    const double d = r == primeira_oval && apos_caixas ? std::sqrt(area / alongamento)
                                                       : std::sqrt(4 * area / alongamento / M_PI);
    ajusta_par_oval_redondo(prj, r, d);
  }
}

}  // namespace

void monta_anterior_laminador_barras(Projeto& prj) {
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
                   {"Diamante Torce na Saída", {"12", "12", "170", "88", "10", "8", "1"}}}}}},
               {"Intermediário",
                "Contínuo",
                "0",
                {{"C1", 480, 420, {{"Quadrado", {"8", "8", "70", "8", "5", "1"}}}},
                 {"C2", 480, 420, {{"Oval", {"10", "10", "106", "48", "6", "1"}}}},
                 {"C3", 450, 400, {{"Redondo", {"6", "6", "58", "56", "30", "4", "1"}}}},
                 {"C4", 450, 400, {{"Oval", {"6", "6", "80", "36", "5", "1"}}}},
                 {"C5", 420, 380, {{"Redondo", {"4", "4", "45", "44", "30", "3", "1"}}}},
                 {"C6", 420, 380, {{"Oval", {"5", "5", "62", "26", "4", "1"}}}},
                 {"C7", 400, 360, {{"Redondo", {"3", "3", "33", "32", "30", "3", "1"}}}}}}}});
  // The diamond and the square fill their grooves; ovals and rounds to the 33 mm bar.
  ajusta_enchimento(prj, 6, col_passe::diamante::diagonal_maior, 0.96);
  ajusta_enchimento(prj, 7, col_passe::quadrado::lado, 0.95);
  ajusta_ovais_redondos(prj, 8, 33, false);
  dimensiona_acionamentos(prj);
}

void monta_anterior_vergalhao_com_corte(Projeto& prj) {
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
              "2110",
              "12",
              {{"Contínuo",
                "Contínuo",
                "0",
                {{"G1", 650, 580, {{"Caixa HV", {}}}},
                 {"G2", 650, 580, {{"Caixa HV", {}}}},
                 {"G3", 600, 540, {{"Caixa HV", {}}}},
                 {"G4", 600, 540, {{"Caixa HV", {}}}},
                 {"G5", 550, 500, {{"Caixa HV", {}}}},
                 {"G6", 550, 500, {{"Caixa HV", {}}}},
                 {"G7", 500, 450, {{"Caixa HV", {}}}},
                 {"G8", 500, 450, {{"Caixa H", {}}}},
                 {"G9", 450, 400, {{"Mesa Lisa HV", {"22", "1"}}}},
                 {"G10", 450, 400, {{"Passe Canteador", {"4", "4", "34", "46", "3", "5", "3", "2,4", "1"}}}},
                 {"G11", 420, 380,
                  {{"Dogbone", {"4", "4", "70", "21", "0", "0", "4", "3,2", "3,2", "0", "6", "0", "1,2", "1"}}}},
                 {"G12", 420, 380, {{"Slit", {"4", "4", "31", "8", "60", "30", "4", "0,8", "1"}}}},
                 {"G13", 380, 340, {{"Oval", {}}}},
                 {"G14", 380, 340, {{"Redondo", {}}}}}}}});
  ajusta_caixas(prj, 2, 9, 1.39);
  // The edging and dog-bone grooves hold their bars with a fill of 90 %.
  ajusta_enchimento(prj, 11, col_passe::canteador::largura_fundo, 0.9);
  ajusta_enchimento(prj, 12, col_passe::dogbone::largura_teorica, 0.9);
  // The slitting groove's height takes 15 % of the area as it parts the strands.
  // A slitting groove too narrow for the dog-bone is refused: it counts as the most elongation, the
  // side of the smaller lobes that refuse it.
  ajusta(prj, 13, col_passe::slit::diametro, 15, 31, 1.15,
         [](const Projeto& p) { return p.situacao_calculo_passe[13] ? alongamento(p, 13) : 1e9; });
  ajusta_par_oval_redondo(prj, 14, 20);
  dimensiona_acionamentos(prj);
}

// The example mills as shipped before their finishing grooves were sized hot and their motors
// chosen three ratings a train: the builders of that version, whole.
namespace versao_a_frio {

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
// Gear ratios of the gearboxes, the R20 series of preferred numbers from 1 to 56.
std::vector<double> relacoes_r20() {
  std::vector<double> r;
  for (double decada : {1.0, 10.0})
    for (double v : {1.0, 1.12, 1.25, 1.4, 1.6, 1.8, 2.0, 2.24, 2.5, 2.8, 3.15, 3.55, 4.0, 4.5, 5.0, 5.6, 6.3, 7.1, 8.0, 9.0})
      if (v * decada <= 56) r.push_back(v * decada);
  return r;
}
// At the stand's fastest pass on its largest rolls the motor runs about 20 % above its base speed:
// full power, and room in field weakening for the smaller rolls after regrinding and for the loop
// and tension control.
constexpr double kRotacaoSobreBase = 1.2;
// Loads a motor rating is chosen for: the heaviest pass of each stand it drives between half and
// 88 % of the rating. Neighbouring stands take the same motor where their loads allow it.
constexpr double kCargaMinima = 0.5, kCargaMaxima = 0.88;
// No-load torque of a stand: 2,5 % of its motor's rated torque, at the rolls.
constexpr double kTorqueVazio = 0.025;
// Stiffness of a stand, kN per mm of spring for each mm of roll diameter.
constexpr double kModuloPorDiametro = 5;
// Seconds an open stand's bar takes from one groove to the next (tilting and transfer).
constexpr double kTempoTrocaCanal = 6;
// Elongation of a box pass, and the most a box pass's bar may be wider than high: the next box
// takes it on its side, where a bar higher than 1,5 times its width would not stand.
constexpr double kAlongamentoCaixas = 1.28;
constexpr double kRazaoCaixa = 1.45;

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
      gs.tipo_da_gaiola[s] = ge.tipo ? ge.tipo : ge.diametro_max >= 500 ? "duo biapoiado" : "duo cantilever";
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
}

// The drive of every stand from the calculated passes. Stands of one size (largest roll diameter)
// next to each other in a train take the same motor where their loads allow it: the highest base
// speed whose gear for the slowest of them (the R20 ratio nearest to kRotacaoSobreBase times the base
// speed over its fastest roll speed) stays within the series, and the smallest standard rating that
// carries each stand's heaviest pass at no more than kCargaMaxima of it, in power (under the base
// speed the motor gives power in proportion to its speed) and in torque; a stand the rating would
// load below kCargaMinima starts a motor of its own. Each stand's gear is then the R20 ratio nearest
// to kRotacaoSobreBase times the base speed over its roll speed. A fixed-speed motor keeps its own
// speed and gear.
void dimensiona_motores(Projeto& prj) {
  calcula_laminador(prj);
  static const std::vector<double> relacoes = relacoes_r20();
  auto relacao_para = [](double rotacao_motor, double rpm) {
    double melhor = relacoes.front();
    for (double r : relacoes)
      if (std::fabs(std::log(r * rpm / rotacao_motor)) < std::fabs(std::log(melhor * rpm / rotacao_motor))) melhor = r;
    return melhor;
  };
  struct Gaiola {
    RegistroMotor* motor;
    int linha, passes;
    bool fixa;
    double diametro;
    double rpm = 0;          // fastest pass
    double base = kRotacaoFixaCA, relacao = 1;
    double exigida = 0;      // kW of rating the heaviest pass takes at full load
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
  int motor = 0;
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    std::vector<Gaiola> gaiolas;
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      RegistroMotor& m = prj.motores_laminador[++motor];
      Gaiola g{&m, linha, std::stoi(trem.gaiolas.numero_passes[s].to_text()), m.tipo_do_motor == "CA sem inversor",
               *platform::parse_number_pt(trem.gaiolas.diametro_max_cilindros[s].to_text())};
      for (int k = 0; k < g.passes; ++k) g.rpm = std::max(g.rpm, prj.resultados_passe[linha + k][slot::rotacao_cilindro]);
      if (g.fixa) g.relacao = *platform::parse_number_pt(prj.dados_equip[linha][col_equip::relacao_transmissao]);
      gaiolas.push_back(g);
      linha += g.passes;
    }
    // The rating that carries stands de..ate - 1 within the loads, 0 if none does.
    auto carrega = [&](std::size_t de, std::size_t ate) {
      double maior = 0, menor = 1e30;
      for (std::size_t i = de; i < ate; ++i) {
        maior = std::max(maior, gaiolas[i].exigida);
        menor = std::min(menor, gaiolas[i].exigida);
      }
      const double nominal = potencia_comercial(maior / kCargaMaxima);
      return menor >= kCargaMinima * nominal ? nominal : 0;
    };
    for (std::size_t de = 0; de < gaiolas.size();) {
      // The stands of this size that follow, all of one drive type.
      std::size_t fim = de + 1;
      while (fim < gaiolas.size() && gaiolas[fim].diametro == gaiolas[de].diametro && gaiolas[fim].fixa == gaiolas[de].fixa)
        ++fim;
      if (!gaiolas[de].fixa) {
        double base = kRotacoesBase[std::size(kRotacoesBase) - 1];
        for (double b : kRotacoesBase)
          if (relacao_para(kRotacaoSobreBase * b, gaiolas[de].rpm) * gaiolas[de].rpm >= b) {
            base = b;
            break;
          }
        for (std::size_t i = de; i < fim; ++i) gaiolas[i].base = base;
      }
      for (std::size_t i = de; i < fim; ++i) exige(gaiolas[i]);
      while (de < fim) {
        std::size_t ate = de + 1;
        while (ate < fim && carrega(de, ate + 1) > 0) ++ate;
        const double nominal = carrega(de, ate) > 0 ? carrega(de, ate) : potencia_comercial(gaiolas[de].exigida / kCargaMaxima);
        for (std::size_t i = de; i < ate; ++i) {
          RegistroMotor& m = *gaiolas[i].motor;
          m.potencia_nominal = texto(nominal);
          m.potencia_rotacao_maxima = texto(nominal);
          if (!gaiolas[i].fixa) {
            m.rotacao_base_nominal = texto(gaiolas[i].base);
            m.rotacao_maxima = texto(gaiolas[i].base * kFaixaCampo);
          }
        }
        de = ate;
      }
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

// Box passes, then oval and round passes in turn: the continuous mill of 49 stands in three
// continuous trains (roughing, intermediate, finishing) of at most 20 stands each, so that the grid
// views show every train. The trains have an even number of stands but the last, so the horizontal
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
                "70",
                "1150",
                "2000",
                "10",
                {}};
  struct {
    const char* nome;
    int gaiolas;
  } const trens[] = {{"Desbaste", 14}, {"Intermediário", 18}, {"Acabamento", 17}};
  // Five box passes, each taking about a fifth of the area, then 22 pairs of an oval and a round
  // pass; ajusta_ovais_redondos gives the pairs their grooves.
  int s = 0;          // stand number along the mill
  for (const auto& tr : trens) {
    TremEx trem{tr.nome, "Contínuo", "0", {}};
    for (int i = 0; i < tr.gaiolas; ++i) {
      ++s;
      const double diametro = s <= kCaixas49 ? 600 : s <= 21 ? 450 : s <= 35 ? 350 : 300;
      GaiolaEx g{"G" + std::to_string(s), diametro, diametro - 60, {}};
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

// An oval at pass row `r` and a round of diameter `d` after it. The round groove is as high as
// its diameter; the oval's height is chosen so that the round's bar is as wide as the diameter
// (a true round), and the oval's width so that the oval fills 90 % of its groove.
void ajusta_par_oval_redondo(Projeto& prj, int r, double d) {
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
    ajusta_enchimento(prj, r, col_passe::oval::largura, 0.9);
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
    ajusta_par_oval_redondo(prj, r, std::sqrt(4 * area / alongamento / M_PI));
  }
}

}  // namespace

void monta_exemplo_49_passes(Projeto& prj) {
  monta(prj, laminador_49_passes());
  ajusta_caixas(prj, 2, kCaixas49 + 1, 1.25);
  ajusta_ovais_redondos(prj, kCaixas49 + 2, kProduto49, 4 / M_PI);
  dimensiona_acionamentos(prj);
}

}  // namespace versao_a_frio

void monta_anterior_49_passes(Projeto& prj) { versao_a_frio::monta_exemplo_49_passes(prj); }
