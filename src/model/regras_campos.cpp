#include "model/regras_campos.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/edicao_dados_projeto.h"
#include "model/edicao_equipamento.h"
#include "model/edicao_gaiola.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// The calculation holds its values in single precision: a rule with no bound of its own (another
// window's) takes this one.
constexpr double kMaxFloat = FLT_MAX;

// The largest value of each quantity the pages take, with its unit: above what any real mill has, so
// that no mill's value is refused, and a finite range that a refusal names.
constexpr double kMaxSecao = 5000;          // mm: side, diameter, width or height of a billet, bloom, slab
                                            // or initial section (the widest slabs are near 3300)
constexpr double kMaxRaioCanto = kMaxSecao / 2;  // mm: a corner rounds off at most half the side
constexpr double kMaxComprimentoTarugo = 100;    // m: billets and blooms are cut to 6 to 24
constexpr double kMaxProducao = 1000;       // t/h: furnaces and mills make at most a few hundred
constexpr double kMaxPeso = 100000;         // kg: a blooming mill's heaviest ingots are near 40 t
constexpr double kMaxPerdaTemperatura = 2000;  // °C: what a water box takes from the bar
constexpr double kMaxIntervalo = 3600;      // s: the gap between two billets, a few seconds
constexpr double kMaxPorCento = 100;        // a loss, tension, loop or factor in % of the whole
constexpr double kMaxPotencia = 50000;      // kW: the largest mill drives are near 20 MW
constexpr double kMaxTensao = 30000;        // V: large drives run at 13,8 kV
constexpr double kMaxCedagem = 100;         // mm: a stand stretches a few mm under its load
constexpr double kMaxDiametroCilindro = 3000;  // mm: blooming-mill rolls are near 1500, plate-mill backups 2400
constexpr double kMaxLarguraMesa = 6000;    // mm: the widest plate mills' barrels are near 5500
constexpr double kMaxTorque = 10000;        // kNm: the idle torque of a stand is a part of its rolling torque
constexpr double kMaxRelacao = 1000;        // a gearbox's motor speed over roll speed: from about 0,2 to 100
// m: between stands, as to a water box and a box's length
constexpr double kMaxDistancia = faixa_da_grandeza(Grandeza::distancia_passe_seguinte).maximo;
constexpr double kMaxVeios = 10;            // strands of one stand
constexpr double kMaxNumeroPasse = 999;
// The time to the next pass is counted in radiation steps of 0,1 s, at most 32767 of them.
constexpr double kMaxTempoPasseSeguinte = 3276.7;

constexpr TipoCampo I = TipoCampo::inteiro;
constexpr TipoCampo R = TipoCampo::real;

// Lengths and diameters must exceed 0; distances, radii, times and losses may be 0.
// clang-format off
constexpr RegraCampo kRegras[] = {
    // Mill, train, motor and block lists: counts of records.
    {TipoNo::laminador,    504, I, 0, true, kMaxTrens, false},
    {TipoNo::trem,         524, I, 1, true, kMaxGaiolas, false},
    {TipoNo::gmotores,     539, I, 1, true, kMaxMotores, false},
    {TipoNo::blocos,       983, I, 1, true, kMaxBlocos, false},
    {TipoNo::bloco,        986, I, 0, true, kMaxGaiolas, true},
    // Raw material.
    {TipoNo::materiaprima, 243, R, 0, false, kMaxSecao, true},   // side
    {TipoNo::materiaprima, 416, R, 0, false, kMaxSecao, true},   // diameter
    {TipoNo::materiaprima, 246, R, 0, false, kMaxSecao, true},   // width
    {TipoNo::materiaprima, 247, R, 0, false, kMaxSecao, true},   // height
    {TipoNo::materiaprima, 407, R, 0, true, kMaxRaioCanto, true},  // corner radius
    {TipoNo::materiaprima, 552, R, 0, false, kMaxComprimentoTarugo, true},  // length, m
    {TipoNo::materiaprima, 553, R, 0, true, kMaxProducao, true},  // furnace, t/h
    // Initial section.
    {TipoNo::secaoinicial, 243, R, 0, false, kMaxSecao, false},
    {TipoNo::secaoinicial, 416, R, 0, false, kMaxSecao, false},
    {TipoNo::secaoinicial, 246, R, 0, false, kMaxSecao, false},
    {TipoNo::secaoinicial, 247, R, 0, false, kMaxSecao, false},
    {TipoNo::secaoinicial, 465, R, 0, true, kMaxRaioCanto, false},
    // Process.
    campo_da_grandeza(TipoNo::processo, 319, Grandeza::fator_endurecimento, true),
    campo_da_grandeza(TipoNo::processo, 80, Grandeza::temperatura, true),  // empty: none (typed per pass)
    {TipoNo::processo,      81, R, 0, false, kMaxPeso, true},    // weight, kg
    {TipoNo::processo,     818, R, 0, true, kMaxProducao, true},  // production, t/h (0: none)
    {TipoNo::processo,     816, R, 0, true, kMaxIntervalo, true},  // gap between billets, s
    {TipoNo::processo,     516, I, 0, true, kMaxNumeroPasse, true},
    {TipoNo::processo,     517, I, 0, true, kMaxPasses, true},
    {TipoNo::processo,     890, R, 0, true, kMaxPorCento, true},  // tension between passes, %
    {TipoNo::processo,     891, R, 0, true, kMaxPorCento, true},  // loop between passes, %
    // Losses.
    {TipoNo::perdas,        74, R, 0, true, kMaxPorCento, false},
    {TipoNo::perdas,       519, R, 0, true, kMaxPorCento, false},
    {TipoNo::perdas,       520, I, 0, true, 4, false},
    {TipoNo::perdas,       521, I, 0, true, kMaxNumeroPasse, true},
    {TipoNo::perdas,       522, R, 0, true, kMaxPorCento, true},
    // Motor.
    {TipoNo::motor,        541, R, 0, false, kMaxPotencia, false},  // power, kW: a motor has one
    {TipoNo::motor,        543, R, 0, false, kRotacaoMaximaMotor, true},   // base speed, rpm
    {TipoNo::motor,        545, R, 0, false, kRotacaoMaximaMotor, true},   // maximum speed, rpm
    {TipoNo::motor,        546, R, 0, false, kMaxPotencia, true},  // power at maximum speed, kW
    {TipoNo::motor,        547, R, 0, false, kMaxTensao, true},    // voltage, V
    {TipoNo::motor,        887, R, 0, true, kMaxPorCento, true},   // regulation factor, %
    // Stand.
    {TipoNo::gaiola,       821, R, 0, true, kMaxCedagem, true},    // mill spring, mm
    {TipoNo::gaiola,       322, I, 1, true, kMaxVeios, false},   // strands
    {TipoNo::gaiola,       525, R, 0, false, kMaxDiametroCilindro, true},  // roll diameters, mm
    {TipoNo::gaiola,       526, R, 0, false, kMaxDiametroCilindro, true},
    {TipoNo::gaiola,       527, R, 0, false, kMaxDiametroCilindro, true},  // neck diameter, mm
    {TipoNo::gaiola,       528, R, 0, false, kMaxLarguraMesa, true},  // barrel length, mm
    {TipoNo::gaiola,       529, R, 0, true, kMaxTorque, true},     // idle torque, kNm
    {TipoNo::gaiola,       339, R, 0, false, kMaxRelacao, true},   // gear ratio
    {TipoNo::gaiola,       312, R, 0, true, kMaxPorCento, true},   // torque factor, %
    campo_da_grandeza(TipoNo::gaiola, 531, Grandeza::distancia_passe_seguinte, true),
    {TipoNo::gaiola,        84, I, 1, true, kMaxPasses - 1, false},
    {TipoNo::gaiola,       992, R, 0, true, kMaxDistancia, true},  // distance to the water box, m
    {TipoNo::gaiola,       993, R, 0, false, kMaxDistancia, true},  // water box length, m
    {TipoNo::gaiola,       994, R, 0, true, kMaxPerdaTemperatura, true},  // temperature loss in the box, °C
};
// clang-format on

// A bound as the message shows it, with the comma as decimal separator.
std::string limite(double v) { return platform::plain_number(v, ','); }

// How a value must stand to its partner's.
enum class Relacao {
  ate_metade_do_par,  // at most its half
  dobro_do_par,       // at least its double
  ao_menos_o_par,     // not below it
  ate_o_par,          // not above it
};

struct Par {
  TipoNo pagina;
  int legenda;      // the value's caption
  int legenda_par;  // its partner's
  Relacao relacao;
  bool no_ok;  // the one of the two that OK refuses while the pair holds
};

// clang-format off
constexpr Par kPares[] = {
    // Roll diameters: a mill that rolls on one roll size has the two equal.
    {TipoNo::gaiola,       525, 526, Relacao::ao_menos_o_par,    true},
    {TipoNo::gaiola,       526, 525, Relacao::ate_o_par,         false},
    {TipoNo::materiaprima, 407, 243, Relacao::ate_metade_do_par, true},   // square billet
    {TipoNo::materiaprima, 243, 407, Relacao::dobro_do_par,      false},
    {TipoNo::secaoinicial, 465, 243, Relacao::ate_metade_do_par, true},   // square initial section
    {TipoNo::secaoinicial, 243, 465, Relacao::dobro_do_par,      false},
    {TipoNo::motor,        545, 543, Relacao::ao_menos_o_par,    true},   // motor speeds
    {TipoNo::motor,        543, 545, Relacao::ate_o_par,         false},
};
// clang-format on

// Whether the page of `no` shows its pairs: a square billet, a square initial section typed in,
// a stand, a motor whose maximum speed is its own (not one that follows the base speed).
bool tem_pares(const Projeto& prj, const No& no) {
  switch (no.tipo) {
    case TipoNo::materiaprima: return tipo_materia_prima(prj) == TipoMateriaPrima::quadrado;
    case TipoNo::secaoinicial: {
      const std::string& resposta = prj.dados_equip[1][17];
      const bool da_materia_prima = resposta == tx(prj, 808) || resposta == texto(808, 1000);
      return !da_materia_prima && forma_do_texto(prj, prj.dados_equip[1][1]) == FormaSecao::quadrado;
    }
    case TipoNo::gaiola: return gaiola_valida(no.trem, no.gaiola);
    case TipoNo::motor:
      return no.numero >= 1 && no.numero <= kMaxMotores && !ca_sem_inversor(prj, prj.motores_laminador[no.numero]);
    default: return false;
  }
}

// The stored text of a field of a pair on a page that shows its pairs.
std::string valor_guardado(const Projeto& prj, const No& no, int legenda) {
  switch (no.tipo) {
    case TipoNo::materiaprima: return prj.dados_gerais[legenda == 243 ? 28 : 29];
    case TipoNo::secaoinicial: return prj.dados_passe[1][legenda == 243 ? 3 : 4];
    case TipoNo::gaiola: {
      const RegistroGaiolas& g = prj.trens_laminador[no.trem].gaiolas;
      return texto_de(prj, legenda == 525 ? g.diametro_max_cilindros[no.gaiola] : g.diametro_min_cilindros[no.gaiola]);
    }
    case TipoNo::motor: {
      const RegistroMotor& m = prj.motores_laminador[no.numero];
      return legenda == 545 ? m.rotacao_maxima : m.rotacao_base_nominal;
    }
    default: return {};
  }
}

void limita_abaixo(RegraValor& r, double v, bool incluso) {
  if (v > r.minimo || (v == r.minimo && !incluso)) {
    r.minimo = v;
    r.minimo_incluso = incluso;
  }
}

void limita_acima(RegraValor& r, double v, bool incluso) {
  if (v < r.maximo || (v == r.maximo && !incluso)) {
    r.maximo = v;
    r.maximo_incluso = incluso;
  }
}

void estreita(RegraValor& r, Relacao relacao, double par) {
  switch (relacao) {
    case Relacao::ate_metade_do_par: limita_acima(r, par / 2, true); break;
    case Relacao::dobro_do_par: limita_abaixo(r, par * 2, true); break;
    case Relacao::ao_menos_o_par: limita_abaixo(r, par, true); break;
    case Relacao::ate_o_par: limita_acima(r, par, true); break;
  }
}

}  // namespace

std::span<const RegraCampo> regras_dos_campos() { return kRegras; }

const RegraCampo* regra_do_campo(const Projeto& prj, TipoNo pagina, const std::string& legenda) {
  for (const RegraCampo& r : kRegras)
    if (r.pagina == pagina && legenda == tx(prj, r.legenda)) return &r;
  return nullptr;
}

std::optional<std::string> recusa_do_valor(const Projeto& prj, const RegraValor& regra, const std::string& texto) {
  if (sem_brancos(texto).empty()) {
    if (regra.vazio) return std::nullopt;
  } else if (const auto v = numero(prj, texto); v && std::isfinite(*v)) {
    const bool acima_do_minimo = regra.minimo_incluso ? *v >= regra.minimo : *v > regra.minimo;
    const bool inteiro = regra.tipo == TipoCampo::real || *v == std::floor(*v);
    const bool abaixo_do_maximo = regra.maximo_incluso ? *v <= regra.maximo : *v < regra.maximo;
    if (acima_do_minimo && abaixo_do_maximo && inteiro) return std::nullopt;
  }
  if (regra.tipo == TipoCampo::inteiro)
    return mensagem_contagem(prj, static_cast<int>(regra.minimo), static_cast<int>(regra.maximo));
  std::string faixa;
  if (!regra.maximo_incluso)
    faixa = (regra.minimo_incluso ? "maior ou igual a " : "maior que ") + limite(regra.minimo) + " e menor que " +
            limite(regra.maximo);
  else if (regra.maximo < kMaxFloat)
    faixa = (regra.minimo_incluso ? "de " : "maior que ") + limite(regra.minimo) +
            (regra.minimo_incluso ? " a " : " e até ") + limite(regra.maximo);
  else {
    faixa = (regra.minimo_incluso ? "maior ou igual a " : "maior que ") + limite(regra.minimo);
    // A number beyond what the calculation can hold is told the bound it passed; a negative one is
    // below the lower bound the text already names.
    if (const auto v = numero(prj, texto); v && *v > regra.maximo) faixa += " e até " + limite(regra.maximo);
  }
  return tx(prj, 405) + ": informe um número " + faixa;
}

RegraValor regra_fator_endurecimento() { return regra_da_grandeza(Grandeza::fator_endurecimento); }

std::optional<std::string> recusa_da_grandeza(const Projeto& prj, Grandeza g, const std::string& texto, bool vazio) {
  const FaixaGrandeza& f = faixa_da_grandeza(g);
  const auto motivo = recusa_do_valor(prj, regra_da_grandeza(g, vazio), texto);
  if (!motivo) return std::nullopt;
  if (f.texto_faixa != 0)
    return tx(prj, f.texto_faixa) + platform::format_mask(f.minimo, "##0.00") + tx(prj, 443) +
           platform::format_mask(f.maximo, "##0.00");
  if (f.texto_acima != 0)
    if (const auto v = numero(prj, texto); v && *v > f.maximo) return tx(prj, f.texto_acima);
  return motivo;
}

RegraValor regra_rotacao_motor_passe(const Projeto& prj, int p, bool vazio) {
  RegraValor r = regra_da_grandeza(Grandeza::rotacao_motor_passe, vazio);
  if (p < 1 || p > kMaxPasses) return r;
  const int t = DevolveTremAtual(prj, p);
  const int k = motor_da_gaiola(prj, t, DevolveGaiolaAtual(prj, p, t));
  if (k < 1 || k > kMaxMotores) return r;
  if (const auto maximo = numero(prj, prj.motores_laminador[k].rotacao_maxima); maximo && *maximo > 0)
    limita_acima(r, *maximo, true);
  return r;
}

std::optional<std::string> recusa_rotacao_motor_passe(const Projeto& prj, int p, const std::string& texto, bool vazio) {
  const RegraValor r = regra_rotacao_motor_passe(prj, p, vazio);
  if (r.maximo == faixa_da_grandeza(Grandeza::rotacao_motor_passe).maximo)
    return recusa_da_grandeza(prj, Grandeza::rotacao_motor_passe, texto, vazio);
  return recusa_do_valor(prj, r, texto);
}

std::optional<double> valor_da_grandeza(const Projeto& prj, Grandeza g, const std::string& texto) {
  return valor_aceito(prj, regra_da_grandeza(g), texto);
}

std::optional<std::string> recusa_rotacao_pela_producao(const Projeto& prj) {
  const auto producao = numero(prj, prj.dados_gerais[campo_geral::producao_continua]);
  if (!producao || !(*producao > 0)) return std::nullopt;
  return sem_brancos(tx(prj, 403)) + " segue a " + tx(prj, 818) + " (Dados de Projeto > " + tx(prj, 498) +
         "): informe 0 na produção para dar a rotação de cada passe";
}

RegraValor regra_tempo_passe_seguinte() { return {R, 0, true, kMaxTempoPasseSeguinte, false}; }

std::optional<double> valor_aceito(const Projeto& prj, const RegraValor& regra, const std::string& texto) {
  if (recusa_do_valor(prj, regra, texto) || sem_brancos(texto).empty()) return std::nullopt;
  return numero(prj, texto);
}

std::optional<std::string> recusa_do_campo(const Projeto& prj, const RegraCampo& regra, const std::string& texto) {
  return recusa_do_valor(prj, regra_valor(regra), texto);
}

std::optional<RegraValor> regra_do_campo_editado(const Projeto& prj, const CampoEditado& campo) {
  const RegraCampo* propria = regra_do_campo(prj, campo.pagina.tipo, campo.legenda);
  if (!propria) return std::nullopt;
  RegraValor regra = regra_valor(*propria);
  if (!tem_pares(prj, campo.pagina)) return regra;
  for (const Par& par : kPares) {
    if (par.pagina != campo.pagina.tipo || campo.legenda != tx(prj, par.legenda)) continue;
    const RegraCampo* do_par = regra_do_campo(prj, par.pagina, tx(prj, par.legenda_par));
    if (!do_par) continue;
    if (const auto v = valor_aceito(prj, regra_valor(*do_par), valor_guardado(prj, campo.pagina, par.legenda_par)))
      estreita(regra, par.relacao, *v);
  }
  return regra;
}

std::optional<std::string> recusa_motor_da_gaiola(const Projeto& prj, const std::string& nome) {
  if (sem_brancos(nome).empty() || indice_motor(prj, nome) != 0) return std::nullopt;
  std::string motores;
  for (int m = 1; m <= std::clamp<int>(prj.quantidade_motores, 0, kMaxMotores); ++m) {
    const std::string n = sem_brancos(prj.motores_laminador[m].nome_do_motor);
    if (!n.empty()) motores += (motores.empty() ? "" : ", ") + n;
  }
  if (motores.empty())
    return tx(prj, 405) + ": o projeto não tem motores (Dados de Projeto > Motores); deixe o motor vazio";
  return tx(prj, 405) + ": informe um motor do projeto (" + motores + ") ou deixe vazio";
}

std::vector<ParImpossivel> pares_impossiveis(const Projeto& prj) {
  std::vector<ParImpossivel> pares;
  const auto confere = [&](const std::string& chave) {
    const No no = le_chave(chave);
    if (!tem_pares(prj, no)) return;
    for (const Par& par : kPares) {
      if (par.pagina != no.tipo || !par.no_ok) continue;
      CampoEditado campo;
      campo.pagina = no;
      campo.legenda = tx(prj, par.legenda);
      campo.editavel = true;
      const std::string texto = valor_guardado(prj, no, par.legenda);
      // A value its own rule refuses, or an empty one, makes no pair.
      const RegraCampo* propria = regra_do_campo(prj, no.tipo, campo.legenda);
      if (!propria || !valor_aceito(prj, regra_valor(*propria), texto)) continue;
      if (auto motivo = recusa_do_valor(prj, *regra_do_campo_editado(prj, campo), texto))
        pares.push_back({chave, par.legenda, par.legenda_par, std::move(*motivo)});
    }
  };
  confere("materiaprima");
  confere("secaoinicial");
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t)
    for (int s = 1; s <= std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      confere(chave_gaiola(t, s));
      const Valor& motor = prj.trens_laminador[t].gaiolas.motor_de_acionamento[s];
      if (auto motivo = recusa_motor_da_gaiola(prj, texto_do_valor(motor, prj.deslocamento_idioma)))
        pares.push_back({chave_gaiola(t, s), 530, 530, std::move(*motivo)});
    }
  for (int m = 1; m <= std::clamp<int>(prj.quantidade_motores, 0, kMaxMotores); ++m) confere(chave_motor(m));
  return pares;
}
