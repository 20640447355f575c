// The mill calculation and the calculation of one pass.
#include "calc/calculo.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/alargamento.h"
#include "calc/canal.h"
#include "calc/canal_possivel.h"
#include "calc/etapa_sem_resultado.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/consultas.h"
#include "model/motores.h"

namespace {

const double kPi = 4 * std::atan(1.0);

// A motor speed of 0 stands for none given (the grid shows it empty, and an emptied box stores 0):
// it is named as missing.
std::string motivo_rotacao_motor_vazia(const Projeto& prj, int p) {
  return motivo_valor(apara(texto(403, prj.deslocamento_idioma)), "", onde_gaiola(prj, p));
}

// Ends a pass whose calculation cannot go on.
[[noreturn]] void interrompe(const char* motivo) { throw ErroCalculo(motivo); }

// What one calculation of the mill reads once for all its passes: the layout, and the general-data
// fields the passes read (weights, losses, crops, production, speed factor), which no pass
// changes. A field that is no number is kept as such and fails each pass that reads it.
struct Calculo {
  Calculo(const Projeto& prj, const IndicePasses& i, const OpcoesCalculo& o) : indice(i), opcoes(o) {
    for (int campo : {6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 35}) {
      try {
        geral[campo] = numero_ou_zero(prj.dados_gerais[campo]);
      } catch (const ErroCalculo&) {
        geral[campo].reset();
        motivo_geral[campo] = motivo_campo_geral(prj, campo);
      }
    }
    for (int i = 2; i < kMaxPasses; ++i)
      cortes_antes[i + 1] =
          cortes_antes[i] + (e_tipo(prj.dados_equip[i][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma) ? 1 : 0);
  }
  // numero_ou_zero of the field.
  double geral_ou_zero(int campo) const {
    if (!geral[campo]) throw ValorEmFalta(motivo_geral[campo]);
    return *geral[campo];
  }

  const IndicePasses& indice;
  OpcoesCalculo opcoes;
  std::array<std::optional<double>, 36> geral{};
  std::array<std::string, 36> motivo_geral;  // why a field that is no number fails a pass
  // The slitting passes among rows 2 .. p-1, for the weight of one strand after them (no pass
  // changes a groove type).
  std::array<int, kMaxPasses + 1> cortes_antes{};
};

// The groove of a pass took no bar, or gave a result no bar can have: its text says what the
// step compared.
struct SemResultado : ErroCalculo {
  using ErroCalculo::ErroCalculo;
};

std::string medida(double v) { return platform::format_mask(v, "0.00"); }

// Where the entering bar of pass p comes from, as a reason names it.
std::string origem_da_barra(const Projeto& prj, int p) {
  if (p - 1 <= 1) return "da " + texto(496, prj.deslocamento_idioma);
  return "do passe " + std::to_string(p - 1 + prj.primeiro_passe_laminador - 2);
}

// The theoretical width at the gap the filling of pass p took, where its groove has one (flat rolls
// have none) and the filling reached it.
std::optional<double> largura_do_canal(const Projeto& prj, int p) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  if (e_familia(prj.dados_equip[p][col_equip::tipo_canal], FamiliaCanal::MesaLisa, prj.deslocamento_idioma)) return {};
  if (!(pc.altura_saida > 0) || !(pc.largura_canal_teorico > 0)) return {};
  return pc.largura_canal_teorico;
}

// The bar that enters pass p: its width and height.
double largura_da_barra(const Projeto& prj, int p) { return prj.resultados_passe[p - 1][slot::largura_entrada_seguinte]; }
double altura_da_barra(const Projeto& prj, int p) { return prj.resultados_passe[p - 1][slot::altura_entrada_seguinte]; }

// A height of the groove of pass p not lower than the bar's: named by the height, and for the box
// oval, whose height is its gap and twice its depth, by the depth typed that leaves it so (the gap
// alone cannot lower a groove deeper than the bar).
NotaSemResultado nao_mais_baixo(const Projeto& prj, int p, Medida canal, Medida barra) {
  if (e_tipo(prj.dados_equip[p][col_equip::tipo_canal], TipoCanal::OvalCaixaHV, prj.deslocamento_idioma))
    canal.nome = "Profundidade do Canal " + apara(prj.dados_passe[p][col_passe::oval_caixa::profundidade_canal]) +
                 " deixa a " + canal.nome;
  return {ModoSemResultado::nao_reduzida, std::move(canal), std::move(barra)};
}

// A spread that left the bar narrower than it entered: the exit width against the entering one.
// The spread is the groove's spread factor times the bar's free spread; where the factor is above
// 0 and the spread of this pass left the bar narrower, the free spread itself is below 0: the mean
// draft outweighs what the friction over the contact spreads (Ekelund's factor below 0), as a
// groove far lower than the bar gives, and a higher groove, with less draft, spreads the bar. (A
// factor below 0 is itself the measure to change.)
NotaSemResultado alargamento_negativo(const Projeto& prj, Medida saida, Medida entrada) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  std::string rumo;
  if (alargamento_anotado() && pc.fator_alargamento_canal > 0 && pc.largura_alargamento_livre < pc.largura_entrada)
    rumo = "o canal reduz a barra demais: altura média do canal " + medida(pc.altura_media_saida) + " e altura média " +
           medida(pc.altura_media_entrada) + " da barra, uma luz maior ou um canal mais alto alarga a barra";
  return {ModoSemResultado::alargamento_negativo, std::move(saida), std::move(entrada), std::move(rumo)};
}

// The groove of pass p at its gap held against the bar entering it, where the step that stopped
// noted nothing: a groove not lower than the bar does not reduce it; a bar wider than the groove
// (flat rolls have no width) does not fit; a spread that left the bar narrower than it entered is
// negative; else the groove formed no exit section, and a wider one is the way.
NotaSemResultado canal_contra_barra(const Projeto& prj, int p) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  const double H = altura_da_barra(prj, p), W = largura_da_barra(prj, p);
  if (pc.altura_saida > 0 && pc.altura_saida >= H) return nao_mais_baixo(prj, p, {"altura", pc.altura_saida}, {"altura", H});
  if (const auto largura = largura_do_canal(prj, p); largura && W > *largura)
    return {ModoSemResultado::nao_cabe, {"largura teórica", *largura}, {"largura", W}};
  if (const auto& alargamento = alargamento_anotado(); alargamento && alargamento->canal.valor < alargamento->barra.valor)
    return alargamento_negativo(prj, alargamento->canal, alargamento->barra);
  // The groove is lower than the bar and takes its width, yet its filling leaves no section: the
  // bar has no room to spread into, and a wider groove gives it.
  std::string rumo = "um canal mais largo forma a seção";
  if (const auto largura = largura_do_canal(prj, p))
    rumo += ": largura teórica do canal " + medida(*largura) + " e largura " + medida(W) + " da barra";
  return {ModoSemResultado::sem_saida, {"altura", pc.altura_saida}, {"altura", H}, std::move(rumo)};
}

// What is wrong with pass p, whatever its step saw: a bar wider than the groove does not fit it,
// whatever the heights. (A groove higher than the bar may still press it by its flanks: whether
// the bar is reduced is its section's to say, not its height's.)
std::optional<NotaSemResultado> o_que_esta_errado(const Projeto& prj, int p) {
  const double W = largura_da_barra(prj, p);
  if (const auto largura = largura_do_canal(prj, p); largura && W > *largura)
    return NotaSemResultado{ModoSemResultado::nao_cabe, {"largura teórica", *largura}, {"largura", W}};
  return std::nullopt;
}

// An exit that holds more than its own box is one a groove of almost no depth at its gap gives: its
// height against the gap, and the way (a deeper groove, or a smaller gap, gives it depth).
std::string raso_para_a_luz(const Projeto& prj) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  return "o canal é raso demais para a luz: altura do canal " + medida(pc.altura_saida) + " e luz " + medida(pc.luz) +
         ", um canal mais alto forma a seção";
}

// A groove that, filled as its type says, leaves the bar its whole section: the bar fits the
// groove at its gap and is not reduced. Named by the heights where the groove's lowest height at
// its gap stands as high as the bar (a smaller gap is the way), else by the sections.
NotaSemResultado nao_reduzida(const Projeto& prj, int p) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  const double H = altura_da_barra(prj, p);
  // The slitting groove's collars meet the bar first: the web between them is its lowest height.
  if (e_tipo(prj.dados_equip[p][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma)) {
    const auto& col = prj.dados_passe[p];
    const auto hc = numero_opcional(col[col_passe::slit::altura_centro]), gd = numero_opcional(col[col_passe::luz_de_projeto]);
    if (hc && gd && *hc + pc.luz - *gd >= H)
      return {ModoSemResultado::nao_reduzida, {"altura da alma", *hc + pc.luz - *gd}, {"altura", H}};
  } else if (pc.altura_saida >= H) {
    return nao_mais_baixo(prj, p, {"altura", pc.altura_saida}, {"altura", H});
  }
  // The groove stands lower than the bar and still leaves it its section (the filling caps the exit
  // at the bar's area). Where that section does not fit the exit's own width times height, the
  // groove has almost no depth at its gap and a higher one reduces the bar; else the heights it
  // compared, and a lower groove reduces it.
  const bool raso = pc.area_saida > pc.largura_saida * pc.altura_saida;
  return {ModoSemResultado::nao_reduzida, {"área de saída", pc.area_saida}, {"área", pc.area_entrada},
          raso ? raso_para_a_luz(prj)
               : "uma luz menor ou um canal mais baixo reduz a barra: altura do canal " + medida(pc.altura_saida) +
                     " e altura " + medida(H) + " da barra"};
}

// Ends pass p, whose groove took no bar or gave no result a bar can have: which way and the two
// measures compared (the way judged by what is wrong, else the ones the groove filling noted where
// it stopped, else `da_etapa`, else the groove at its gap held against the bar), then the entering
// bar, the pass that made it, and the groove and the gap it met.
[[noreturn]] void sem_resultado(Projeto& prj, int p, const std::optional<NotaSemResultado>& da_etapa) {
  const auto& nota = etapa_sem_resultado();
  const auto errado = o_que_esta_errado(prj, p);
  const NotaSemResultado viu = errado ? *errado : nota ? *nota : da_etapa ? *da_etapa : canal_contra_barra(prj, p);
  throw SemResultado(texto_sem_resultado(viu) + "; barra de entrada " + medida(largura_da_barra(prj, p)) + " x " +
                     medida(altura_da_barra(prj, p)) + " (" + origem_da_barra(prj, p) + ") " + canal_do_passe(prj, p));
}

// A section of pass p at or below zero (`canal`, the common area or mean height it gave): a bar
// wider than the groove does not fit it; else the groove leaves that section over the common width.
// A section of exactly 0 is one the filling never took (it stopped before), and a common width at
// or below zero is no bar's: the groove is then held against the bar as where the step noted
// nothing, by the bar's own width and height.
NotaSemResultado sem_secao(const Projeto& prj, int p, Medida canal) {
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  if (canal.valor == 0 || !(pc.largura_comum > 0)) return canal_contra_barra(prj, p);
  const double W = largura_da_barra(prj, p);
  if (const auto largura = largura_do_canal(prj, p); largura && W > *largura)
    return {ModoSemResultado::nao_cabe, {"largura teórica", *largura}, {"largura", W}};
  return {ModoSemResultado::sem_secao, std::move(canal), {"largura comum", pc.largura_comum}};
}

// The pass calculation proper; raises on any failure.
void calcula_passe_etapas(Projeto& prj, int p, const Calculo& calculo) {
  const IndicePasses& indice = calculo.indice;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& g = prj.dados_gerais;
  auto& equip = prj.dados_equip[p];
  // The pass's groove type, read once for the judge of the groove and the checks of its section.
  const TiposDoTexto tipo(equip[col_equip::tipo_canal], prj.deslocamento_idioma);

  // 1. Angle constants; the project's start temperature is the bar temperature of the first pass.
  prj.constantes.pi = kPi;
  prj.constantes.radianos_por_grau = kPi / 180;
  prj.constantes.graus_por_radiano = 180 / kPi;
  if (!apara(g[campo_geral::temperatura_inicial_projeto]).empty()) prj.dados_equip[2][col_equip::temperatura_barra] = g[campo_geral::temperatura_inicial_projeto];

  // 2. The pass number shown to the user.
  const int k = p + prj.primeiro_passe_laminador - 2;

  // 3. Only these working values start from zero; every other one carries over.
  pc.altura_saida = 0;
  pc.largura_comum = 0;
  pc.area_comum_canal = 0;
  pc.area_comum_barra = 0;
  pc.largura_entrada = 0;
  pc.largura_entrada_seguinte = 0;
  pc.area_saida = 0;
  pc.area_entrada = 0;
  pc.largura_com_friso = 0;
  pc.fator_alargamento_canal = 0.0;
  pc.alargamento_sem_solucao = false;
  pc.alargamento_com_falha = false;

  // 4. The bar in the groove; 5. the spread when the groove routine did not run it. A spread
  // that fails compared the bar's mean height with the groove's.
  limpa_etapa_sem_resultado();
  // A groove is judged as a groove first, from its own values, before the bar meets it.
  if (auto impossivel = canal_impossivel(prj, p, indice, tipo))
    throw CanalImpossivelErro(impossivel->motivo);
  const auto alturas_medias = [&]() -> std::optional<NotaSemResultado> {
    if (!(pc.largura_comum > 0)) return {};  // the filling stopped before it took a common width
    const Medida canal{"altura média", pc.altura_media_saida}, barra{"altura média", pc.altura_media_entrada};
    // A mean height of the bar at or below zero is no bar's: the groove is held against the bar.
    if (!(barra.valor > 0)) return canal_contra_barra(prj, p);
    if (!(canal.valor > 0)) return sem_secao(prj, p, canal);
    if (canal.valor >= barra.valor) return nao_mais_baixo(prj, p, canal, barra);
    return NotaSemResultado{ModoSemResultado::alargamento_sem_solucao, canal, barra};
  };
  // A filling without failure handling of its own that fails (a root of a negative number, a
  // division by zero) took no bar; a value it needs that is missing says so itself.
  try {
    calcula_canal(prj, p, tipo);
  } catch (const ValorEmFalta&) {
    throw;
  } catch (const std::exception&) {
    sem_resultado(prj, p, std::nullopt);
  }
  if (pc.alargamento_sem_solucao || pc.alargamento_com_falha) sem_resultado(prj, p, alturas_medias());
  if (pc.area_comum_barra == 0) calcula_alargamento(prj, p);
  if (pc.alargamento_sem_solucao || pc.alargamento_com_falha) sem_resultado(prj, p, alturas_medias());

  // 6. Mean width, contact area and spread.
  const double largura_media = (pc.largura_saida + pc.largura_entrada) / 2;
  const double area_contato = largura_media * pc.comprimento_contato;
  pc.alargamento = pc.largura_saida - pc.largura_entrada;

  // 7., 8. Entry and exit areas (after a slitting pass each strand carries half).
  pc.area_entrada = prj.resultados_passe[p - 1][slot::area_saida];
  if (e_tipo(prj.dados_equip[p - 1][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma)) pc.area_entrada /= 2;
  if (pc.area_saida == 0) pc.area_saida = prj.resultados_passe[p][slot::area_saida];
  // A pass that leaves no exit section (the filling stopped before it and no earlier calculation
  // left one) cannot be calculated.
  if (!(pc.area_saida > 0))
    sem_resultado(prj, p, pc.area_saida < 0 ? std::optional(sem_secao(prj, p, {"área de saída", pc.area_saida})) : std::nullopt);
  // A common area or spread below zero, or a mean exit height at or below zero, is no bar's, in
  // every groove. (A common area of 0 is one the filling does not take on its way for this entering
  // bar; a spread of 0 is a spread factor of 0, the sides kept straight.)
  if (pc.area_comum_canal < 0) sem_resultado(prj, p, sem_secao(prj, p, {"área comum", pc.area_comum_canal}));
  if (!(pc.altura_media_saida > 0)) sem_resultado(prj, p, sem_secao(prj, p, {"altura média", pc.altura_media_saida}));
  // A spread below zero: the groove's width held the bar narrower than it entered, or the bar left
  // narrower on its own.
  if (pc.alargamento < 0) {
    const auto largura = largura_do_canal(prj, p);
    if (largura && pc.largura_com_friso != 0 && largura_da_barra(prj, p) > *largura)
      sem_resultado(prj, p, NotaSemResultado{ModoSemResultado::nao_cabe, {"largura teórica", *largura},
                                             {"largura", largura_da_barra(prj, p)}});
    sem_resultado(prj, p, alargamento_negativo(prj, {"largura de saída", pc.largura_saida}, {"largura", pc.largura_entrada}));
  }

  // A pass reduces the bar by its section: an exit section not smaller than the bar that entered
  // is a bar the groove does not press (its rolls stand clear of it, or touch it where it spreads
  // into the room left), in every groove type. And no section holds more than the box of its own
  // width and height: a filling that gives more formed no section in this groove. (A pass of no
  // groove type is filled by none: it keeps the section of its stored row.)
  if (tipo.algum() || de_algum_tipo(equip[col_equip::tipo_canal], prj.deslocamento_idioma)) {
    if (pc.area_saida >= pc.area_entrada) sem_resultado(prj, p, nao_reduzida(prj, p));
    if (pc.area_saida > pc.largura_saida * pc.altura_saida)
      sem_resultado(prj, p, NotaSemResultado{ModoSemResultado::saida_maior_que_caixa, {"área de saída", pc.area_saida},
                                             {"caixa", pc.largura_saida * pc.altura_saida}, raso_para_a_luz(prj)});
  }

  // 9., 10. Reduction and elongation.
  if (pc.area_entrada > 0) pc.reducao_area = 100 * (pc.area_entrada - pc.area_saida) / pc.area_entrada;
  if (pc.area_saida > 0) pc.alongamento = pc.area_entrada / pc.area_saida;

  // 11. Billet weight after scale and the crops taken up to this pass.
  const double peso_inicial = calculo.geral_ou_zero(campo_geral::peso_inicial);
  double peso = peso_inicial * (1 - calculo.geral_ou_zero(campo_geral::perda_carepa) / 100);
  for (int i = 1; i <= 4; ++i)
    if (calculo.geral_ou_zero(5 + i) <= k) peso -= peso_inicial * calculo.geral_ou_zero(9 + i) / 100;
  escreve_numero(g[campo_geral::peso_apos_perdas], peso);

  // 12. Hot density and mass per metre of the exit bar.
  const double rho = densidade_quente(k);
  const double massa_metro = rho * pc.area_saida;

  // 13., 14. Strands. A slitting groove parts each bar it rolls in two, as the pass after it takes
  // half its section: from there on the weight is that of one strand, so that length and time are
  // one strand's and the heat balance is taken strand by strand. The slitting pass itself still
  // rolls the bar whole.
  if (apara(equip[col_equip::numero_de_veios]).empty()) equip[col_equip::numero_de_veios] = "0";
  const auto veios_lidos = numero_opcional(equip[col_equip::numero_de_veios]);
  if (!veios_lidos) throw ValorEmFalta(motivo_valor(texto(322, prj.deslocamento_idioma), equip[col_equip::numero_de_veios], onde_gaiola(prj, p)));
  const double veios = *veios_lidos;
  for (int i = 0; i < calculo.cortes_antes[p]; ++i) peso /= 2;

  // 15., 16. Bar length and the required production.
  if (pc.area_saida > 0) pc.comprimento_barra = divide(peso, pc.area_saida * rho);
  const double producao = calculo.geral_ou_zero(campo_geral::producao_continua);
  pc.producao = producao;

  // 17., 18. Roll speed: fixed by the motor of the pass's stand, or typed for the pass.
  const int trem = indice.trem(p);
  const int gaiola = indice.gaiola(p);
  pc.rotacao_cilindro = motor_do_passe(prj, p, trem, gaiola);
  bool rpm_do_motor = true;
  if (pc.rotacao_cilindro == 0) {
    pc.rotacao_cilindro = numero_ou_zero(equip[col_equip::rotacao_passe]);
    rpm_do_motor = false;
  }
  if (producao == 0 && pc.rotacao_cilindro == 0)
    throw ValorEmFalta(motivo_campo_geral(prj, campo_geral::producao_continua) + " e " +
                       motivo_rotacao_motor_vazia(prj, p));

  // 19., 20. Contact angles at the working diameter and at the groove bottom.
  if (pc.diametro_trabalho > 0)
    pc.angulo_contato = arco_cosseno(1 - pc.reducao_altura_media / pc.diametro_trabalho);
  const double altura_entrada = prj.resultados_passe[p - 1][slot::altura_entrada_seguinte];
  if (pc.diametro_fundo_canal > 0)
    pc.angulo_contato_fundo = arco_cosseno(1 - (altura_entrada - pc.altura_saida) / pc.diametro_fundo_canal);

  // 21. Neutral angle and forward slip.
  const double alfa = pc.angulo_contato;
  const double mu = pc.coeficiente_atrito;
  double angulo_neutro = 0;
  double avanco = 0;
  if (mu > 0) angulo_neutro = arco_seno((std::cos(alfa) + mu * std::sin(alfa) - 1) / (2 * mu));
  if (pc.altura_media_saida > 0) {
    const double s = std::sin(angulo_neutro / 2);
    avanco = s * s * (pc.diametro_trabalho * std::cos(angulo_neutro) / pc.altura_media_saida - 1);
  }

  // 22. Speeds and production.
  if (rpm_do_motor || producao <= 0) {
    // The roll speed is given. The speed mode scales it on every recalculation while it is open.
    if (calculo.opcoes.modo_velocidade)
      pc.rotacao_cilindro = finito(pc.rotacao_cilindro * calculo.geral_ou_zero(campo_geral::fator_velocidade));
    pc.velocidade_ponto_neutro = finito(pc.rotacao_cilindro * pc.diametro_trabalho * kPi / 60000);
    pc.velocidade_saida = finito((1 + avanco) * pc.velocidade_ponto_neutro);
    pc.producao = finito(veios * pc.velocidade_saida * 3.6 * massa_metro);
    escreve_numero(equip[col_equip::rotacao_passe], pc.rotacao_cilindro);
  } else {
    // The roll speed follows from the production.
    if (!(veios > 0)) throw ValorEmFalta(motivo_valor(texto(322, prj.deslocamento_idioma), equip[col_equip::numero_de_veios], onde_gaiola(prj, p)));
    if (!(massa_metro > 0)) interrompe("produção sem seção");
    pc.velocidade_saida = finito((producao / veios) / (3.6 * massa_metro));
    if (!(1 + avanco > 0)) interrompe("avanço inválido");
    pc.velocidade_ponto_neutro = finito(pc.velocidade_saida / (1 + avanco));
    if (pc.diametro_trabalho > 0) {
      pc.rotacao_cilindro = finito(60000 * pc.velocidade_ponto_neutro / (pc.diametro_trabalho * kPi));
      escreve_numero(equip[col_equip::rotacao_passe], pc.rotacao_cilindro);
    }
    if (pc.rotacao_cilindro < 0) interrompe("rotação negativa");
  }

  // 23. Rolling time.
  if (pc.velocidade_saida > 0) pc.tempo_laminacao = pc.comprimento_barra / pc.velocidade_saida;

  // 24., 25. True strain and strain rate.
  if (pc.altura_media_saida > 0 && pc.altura_media_entrada / pc.altura_media_saida > 0)
    pc.deformacao = std::log(pc.altura_media_entrada / pc.altura_media_saida);
  if (pc.comprimento_contato > 0)
    pc.velocidade_deformacao = 1000 * pc.deformacao * pc.velocidade_ponto_neutro / pc.comprimento_contato;

  // 26. Loads; 27. temperature drop and the next pass's temperature.
  calcula_cargas(prj, p, area_contato, veios, 1 + pc.fator_ekelund);
  calcula_temperatura(prj, p, trem, gaiola, indice, peso, veios, massa_metro, area_contato);

  // 28., 29. Store the row.
  if (pc.largura_entrada_seguinte == 0) pc.largura_entrada_seguinte = prj.resultados_passe[p][slot::largura_entrada_seguinte];
  grava_resultado_passe(prj, p);
  if (!todos_finitos(prj.resultados_passe[p])) interrompe("resultado não finito");
}

}  // namespace

double motor_do_passe(const Projeto& prj, int p) {
  const int t = DevolveTremAtual(prj, p);
  return motor_do_passe(prj, p, t, DevolveGaiolaAtual(prj, p, t));
}

double motor_do_passe(const Projeto& prj, int p, int t, int s) {
  if (t < 1 || t > kMaxTrens || s < 1 || s > kMaxGaiolas) return 0;
  const int m = motor_da_gaiola(prj, t, s);
  if (m == 0) return 0;
  const RegistroMotor* motor = &prj.motores_laminador[m];
  if (motor->tipo_do_motor != "CA sem inversor") return 0;
  const Celula& relacao = prj.dados_equip[p][col_equip::relacao_transmissao];
  if (!e_numero(motor->rotacao_maxima) || !e_numero(relacao)) return 0;
  const double i = numero_estrito(relacao);
  if (!(i > 0)) return 0;
  return numero_estrito(motor->rotacao_maxima) / i;
}

namespace {

// Why the initial section gives no bar, as the passes say it.
std::string motivo_secao_inicial(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const std::string onde = "Dados de Projeto > " + texto(496, d);
  if (apara(prj.dados_equip[1][col_equip::tipo_canal]).empty()) return motivo_valor(texto(506, d), "", onde);
  return texto(496, d) + " incompleta (" + onde + ")";
}

// A reason handed on from the pass that stopped the calculation to the passes after it. The pass
// that stopped comes first, so that a caption or a heading cut at its edge still shows where the
// cause is; a reason already handed on keeps the pass it names.
constexpr std::string_view kParouNoPasse = "o cálculo parou no passe ";

std::string parou_no_passe(const std::string& motivo, int numero_passe) {
  if (motivo.starts_with(kParouNoPasse)) return motivo;
  return std::string(kParouNoPasse) + std::to_string(numero_passe) + ": " + motivo;
}

// A value pass p needs that the user has not given, in the order a new project is given them: the
// roll diameter and the roll material of its stand, the roll speed where neither the stand's motor
// fixes it nor a production sets it, and the initial weight. Nothing when each is there.
std::optional<std::string> valor_em_falta(const Projeto& prj, int p) {
  const auto& equip = prj.dados_equip[p];
  const int d = prj.deslocamento_idioma;
  const Celula& diametro = equip[col_equip::diametro_cilindros];
  if (const auto v = numero_opcional(diametro); !v || !(*v > 0))
    return motivo_valor(texto(404, d), v == 0.0 ? std::string() : std::string(diametro), onde_gaiola(prj, p));
  // Without a roll material the spread has no friction to work with.
  const Celula& material = equip[col_equip::material_cilindros];
  const double codigo = numero_inicial(material);
  if (!(codigo >= 1 && codigo <= 5 && codigo == std::floor(codigo)))
    return motivo_valor(texto(471, d), codigo == 0 ? std::string() : std::string(material), onde_gaiola(prj, p));
  const auto numero_ou_nada = [](const Celula& t) -> std::optional<double> {
    return apara(std::string(t)).empty() ? std::optional(0.0) : numero_opcional(t);
  };
  const auto producao = numero_ou_nada(prj.dados_gerais[campo_geral::producao_continua]);
  const auto rotacao = numero_ou_nada(equip[col_equip::rotacao_passe]);
  if (producao == 0.0 && rotacao == 0.0 && motor_do_passe(prj, p) == 0)
    return motivo_campo_geral(prj, campo_geral::producao_continua) + " e " + motivo_rotacao_motor_vazia(prj, p);
  if (numero_ou_nada(prj.dados_gerais[campo_geral::peso_inicial]) == 0.0)
    return motivo_campo_geral(prj, campo_geral::peso_inicial);
  return std::nullopt;
}

// Why pass p failed: a value of its own the user has not given yet, before any geometry; else the
// value the failure names; else the pass before it, which left no bar; else a type the count of
// calculable passes passes over; else a groove value of the pass that is no number; else, where the
// groove took no bar or gave a result no bar can have, what the step compared (a groove whose own
// values describe no groove said before any bar, as a value out of range); else the step that failed.
std::string motivo_da_falha(Projeto& prj, int p, const std::exception& e) {
  if (auto falta = valor_em_falta(prj, p)) return *falta;
  if (dynamic_cast<const ValorEmFalta*>(&e)) return e.what();
  if (p > 2 && !prj.situacao_calculo_passe[p - 1] && !prj.motivo_nao_calculado[p - 1].empty()) {
    return parou_no_passe(prj.motivo_nao_calculado[p - 1], p - 1 + prj.primeiro_passe_laminador - 2);
  }
  if (tipo_passado_adiante(prj, p)) return motivo_tipo_passado_adiante(prj, p);
  if (auto coluna = coluna_nao_numerica(prj, p)) return *coluna;
  if (dynamic_cast<const SemResultado*>(&e)) return e.what();
  return "falha no cálculo (" + std::string(e.what()) + ")";
}

}  // namespace

namespace {

// A pass that fails leaves its stored row and the next row's entry temperature as they were: what
// it computed before the failure is no result, and written into the next row it would become that
// row's input on the next calculation (and, saved, on every later open).
void calcula_passe(Projeto& prj, int p, const Calculo& calculo) noexcept {
  if (p < 2 || p > kMaxPasses) return;
  const ResultadoPasse linha = prj.resultados_passe[p];
  const bool ha_seguinte = p < kMaxPasses;
  std::string temperatura_seguinte;
  bool guardada = false;
  prj.motivo_nao_calculado[p].clear();
  // A failure puts back the row and the next row's entry temperature, and marks the pass.
  const auto desfaz = [&] {
    prj.resultados_passe[p] = linha;
    if (ha_seguinte && guardada) prj.dados_equip[p + 1][col_equip::temperatura_barra].swap(temperatura_seguinte);
    prj.situacao_calculo_passe[p] = false;
  };
  try {
    if (ha_seguinte) temperatura_seguinte = prj.dados_equip[p + 1][col_equip::temperatura_barra];
    guardada = true;
    calcula_passe_etapas(prj, p, calculo);
    prj.situacao_calculo_passe[p] = true;
  } catch (const std::exception& e) {
    desfaz();
    try {
      prj.motivo_nao_calculado[p] = motivo_da_falha(prj, p, e);
    } catch (...) {
    }
  } catch (...) {
    desfaz();
  }
}

}  // namespace

void calcula_passe(Projeto& prj, int p, const OpcoesCalculo& opcoes) noexcept {
  try {
    const Calculo calculo(prj, indice_do_laminador(prj), opcoes);
    calcula_passe(prj, p, calculo);
  } catch (...) {
    if (p >= 2 && p <= kMaxPasses) prj.situacao_calculo_passe[p] = false;
  }
}

void calcula_laminador(Projeto& prj, const OpcoesCalculo& opcoes) noexcept {
  try {
    // Every calculation starts from the state an open leaves: no result, status, reason or working
    // value of an earlier calculation survives it, so that what the program holds after any edit
    // is what a fresh open of the saved file gives. Within the calculation the working values and
    // the rows carry over from pass to pass.
    prj.passe_em_calculo = PasseEmCalculo{};
    for (auto& linha : prj.resultados_passe) linha.fill(0.0);
    prj.situacao_calculo_passe.fill(false);
    for (auto& motivo : prj.motivo_nao_calculado) motivo.clear();

    const bool secao_calculada = calcula_secao_inicial(prj);
    calcula_peso_apos_perdas(prj);
    const int ultimo = conta_passes_calculaveis(prj);
    prj.passes_analisados = static_cast<std::int16_t>(ultimo);
    if (!secao_calculada) prj.resultados_passe[1].fill(0);
    // The mill layout does not change during the calculation: its pass keys are read once.
    const Calculo calculo(prj, indice_do_laminador(prj), opcoes);
    const std::string sem_secao = motivo_secao_inicial(prj);
    for (int p = 2; p <= ultimo; ++p) {
      if (secao_calculada)
        calcula_passe(prj, p, calculo);
      else
        prj.motivo_nao_calculado[p] = sem_secao;  // no bar enters the mill
    }
    // The passes after the one that stopped the count are not reached: they say which stopped it.
    int parada = 0;
    for (int p = ultimo + 1; p <= kMaxPasses && parada == 0; ++p)
      if (!prj.motivo_nao_calculado[p].empty()) parada = p;
    // Up to the last row that holds a pass of the mill.
    int fim = parada;
    for (int p = parada + 1; parada != 0 && p <= kMaxPasses; ++p) {
      const std::string chave = apara(prj.dados_equip[p][col_equip::chave_passe]);
      if (!chave.empty() && chave != "0") fim = p;
    }
    if (parada != 0)
      for (int p = parada + 1; p <= fim; ++p)
        prj.motivo_nao_calculado[p] =
            parou_no_passe(prj.motivo_nao_calculado[parada], parada + prj.primeiro_passe_laminador - 2);
    // A type the count passes over leaves the count short of the passes it counted: those beyond
    // it are not reached. They say which pass it is.
    int adiante = 0;
    for (int p = 2; p <= ultimo && adiante == 0; ++p)
      if (tipo_passado_adiante(prj, p)) adiante = p;
    const int limite = parada != 0 ? parada - 1 : std::min<int>(kMaxPasses, ultimo_passe_laminador(prj) + 1);
    for (int p = ultimo + 1; p <= limite; ++p) {
      const std::string chave = apara(prj.dados_equip[p][col_equip::chave_passe]);
      if (chave.empty() || chave == "0" || !prj.motivo_nao_calculado[p].empty()) continue;
      if (tipo_passado_adiante(prj, p))
        prj.motivo_nao_calculado[p] = motivo_tipo_passado_adiante(prj, p);
      else if (adiante != 0)
        prj.motivo_nao_calculado[p] =
            parou_no_passe(motivo_tipo_passado_adiante(prj, adiante), adiante + prj.primeiro_passe_laminador - 2);
    }
    // The count reads the rows up to the last pass number, which the first pass number shifts: with
    // a first pass number of 0 the mill's last row lies beyond it.
    if (parada == 0)
      for (int p = std::max(ultimo, ultimo_passe_laminador(prj) + 1) + 1; p <= kMaxPasses; ++p) {
        const std::string chave = apara(prj.dados_equip[p][col_equip::chave_passe]);
        if (chave.empty() || chave == "0") continue;
        prj.motivo_nao_calculado[p] = motivo_valor(texto(516, prj.deslocamento_idioma),
                                                   std::to_string(prj.primeiro_passe_laminador),
                                                   "Dados de Projeto > " + texto(498, prj.deslocamento_idioma));
      }
  } catch (...) {
    // The routines above handle their own failures; nothing may leave the calculation.
  }
}
