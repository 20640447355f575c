#include "calc/contorno/contorno.h"

#include <cmath>
#include <exception>
#include <vector>

#include "calc/contorno/canal_sem_barra.h"
#include "calc/contorno/contorno_comum.h"
#include "model/campos.h"
#include "model/resultado_calculado.h"

using namespace contorno_detalhe;

namespace {

constexpr int kTextoRetangulo = 464;       // the rectangular initial section

// Keeps the rotation of the plotters and puts it back however the block ends.
class GuardaRotacao {
 public:
  explicit GuardaRotacao(ContextoContorno& c) : c_(c), angulo_(c.angulo_rotacao_desenho) {
    c.angulo_rotacao_desenho = 0;
  }
  ~GuardaRotacao() { c_.angulo_rotacao_desenho = angulo_; }
  GuardaRotacao(const GuardaRotacao&) = delete;
  GuardaRotacao& operator=(const GuardaRotacao&) = delete;

 private:
  ContextoContorno& c_;
  double angulo_;
};

using Rotina = void (*)(Projeto&, ContextoContorno&, const std::string&, int);

// The layout routine of a groove type, or nullptr.
Rotina rotina_do_tipo(const Projeto& prj, const std::string& tipo, int passe) {
  if (e_tipo(prj, tipo, TipoCanal::Slit)) return calcula_contorno_slit;
  if (e_tipo(prj, tipo, TipoCanal::Dogbone)) return calcula_contorno_dogb;
  if (e_tipo(prj, tipo, TipoCanal::QuadradoAutoCentrante)) return calcula_contorno_quac;
  if (e_tipo(prj, tipo, TipoCanal::DiamanteTorce) || e_tipo(prj, tipo, TipoCanal::DiamanteHorizontal))
    return calcula_contorno_diam;
  // The Portuguese name of the oval counts in any interface language.
  if (e_nome_tipo_canal(tipo, TipoCanal::Oval, 0) || e_tipo(prj, tipo, TipoCanal::Oval) ||
      e_tipo(prj, tipo, TipoCanal::OvalHorizontal))
    return calcula_contorno_oval;
  if (e_tipo(prj, tipo, TipoCanal::Quadrado)) return calcula_contorno_quad;
  if (e_tipo(prj, tipo, TipoCanal::Redondo) || e_tipo(prj, tipo, TipoCanal::RedondoTorce)) return calcula_contorno_redo;
  if (e_tipo(prj, tipo, TipoCanal::OvalSueco) || e_tipo(prj, tipo, TipoCanal::CaixaHV) ||
      e_tipo(prj, tipo, TipoCanal::CaixaH))
    return calcula_contorno_caix;
  if (e_tipo(prj, tipo, TipoCanal::PasseCanteador)) return calcula_contorno_cape;
  if (e_tipo(prj, tipo, TipoCanal::MesaLisaHV) || e_tipo(prj, tipo, TipoCanal::MesaLisaH)) return calcula_contorno_liso;
  // "Retângulo" names the rectangular initial section (row 1) and also a rolling pass between flat
  // rolls; such passes, and "Retângulo Horizontal", are drawn as the flat rolls they are.
  if (passe != 1 &&
      e_nome_tipo_canal(tipo, {TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma))
    return calcula_contorno_liso;
  if (e_texto(prj, tipo, kTextoRetangulo)) return calcula_contorno_retangulo;
  if (e_tipo(prj, tipo, TipoCanal::OvalCaixaHV)) return calcula_contorno_ovca;
  return nullptr;
}

using RotinaSaida = void (*)(Projeto&, ContextoContorno&, int);

}  // namespace

PasseEmCalculo valores_de_desenho(const Projeto& prj, int passe) {
  PasseEmCalculo pc;
  if (passe < 0 || passe > kMaxPasses) return pc;
  const ResultadoPasse& r = prj.resultados_passe[static_cast<std::size_t>(passe)];
  pc.largura_com_friso = r[slot::largura_com_friso];
  pc.largura_entrada_seguinte = r[slot::largura_entrada_seguinte];
  pc.area_saida = r[slot::area_saida];
  pc.largura_alargamento_livre = r[slot::largura_alargamento_livre];
  pc.alargamento_por_lado = r[slot::alargamento_por_lado];
  pc.largura_comum = r[slot::largura_comum];
  pc.area_comum_canal = r[slot::area_comum_canal];
  pc.area_comum_barra = r[slot::area_comum_barra];
  pc.lado = r[slot::lado];
  pc.largura_saida = r[slot::largura_saida];
  pc.altura_media_entrada = r[slot::altura_media_entrada];
  pc.altura_media_saida = r[slot::altura_media_saida];
  pc.diametro_trabalho = r[slot::diametro_trabalho];
  pc.fator_alargamento_canal = r[slot::fator_alargamento];
  pc.perimetro = r[slot::perimetro];
  pc.largura_canal_teorico = r[slot::largura_canal_teorico];
  pc.altura_saida = r[slot::altura_saida];
  pc.raio_fundo = r[slot::raio_fundo];
  pc.reducao_area = r[slot::reducao_area];
  pc.raio_luz = r[slot::raio_luz];
  pc.comprimento_barra = r[slot::comprimento_barra];
  pc.alongamento = r[slot::alongamento];
  pc.diametro_nominal = r[slot::diametro_nominal];
  pc.diametro_fundo_canal = r[slot::diametro_fundo_canal];
  pc.diametro_pescoco = r[slot::diametro_pescoco];
  pc.rotacao_cilindro = r[slot::rotacao_cilindro];
  pc.velocidade_ponto_neutro = r[slot::velocidade_ponto_neutro];
  pc.velocidade_saida = r[slot::velocidade_saida];
  pc.tempo_laminacao = r[slot::tempo_laminacao];
  pc.forca_laminacao = r[slot::forca_laminacao];
  pc.torque_laminacao = r[slot::torque_laminacao];
  pc.potencia_carga = r[slot::potencia_carga];
  pc.potencia_laminacao = r[slot::potencia_laminacao];
  pc.queda_temperatura = r[slot::queda_temperatura];
  pc.torque_vazio = r[slot::torque_vazio];
  pc.torque_total = r[slot::torque_total];
  pc.potencia_vazio = r[slot::potencia_vazio];
  pc.potencia_total = r[slot::potencia_total];
  pc.deformacao = r[slot::deformacao];
  pc.velocidade_deformacao = r[slot::velocidade_deformacao];
  pc.resistencia_deformacao = r[slot::resistencia_deformacao];
  pc.producao = r[slot::producao];
  pc.angulo_contato = r[slot::angulo_contato];
  pc.angulo_contato_fundo = r[slot::angulo_contato_fundo];
  pc.altura_entrada_seguinte = r[slot::altura_entrada_seguinte];
  pc.largura_centro = r[slot::geometria_canal_51];
  pc.medida_contorno_52 = r[slot::geometria_canal_52];
  pc.raio_concordancia = r[slot::geometria_canal_53];
  pc.corda_luz = r[slot::geometria_canal_54];
  pc.flecha_luz = r[slot::geometria_canal_55];
  pc.medida_contorno_57 = r[slot::geometria_canal_57];
  pc.medida_contorno_58 = r[slot::geometria_canal_58];
  pc.medida_contorno_59 = r[slot::geometria_canal_59];
  pc.medida_contorno_60 = r[slot::geometria_canal_60];
  pc.medida_contorno_61 = r[slot::geometria_canal_61];
  pc.medida_contorno_62 = r[slot::geometria_canal_62];
  pc.largura_canal = r[slot::largura_canal];
  pc.angulo_arco_fundo = r[slot::geometria_canal_65];
  pc.torque_atrito = r[slot::torque_atrito];
  pc.potencia_atrito = r[slot::potencia_atrito];
  pc.coeficiente_atrito = r[slot::coeficiente_atrito];
  pc.largura_fundo_plano = r[slot::geometria_canal_70];
  pc.corda_fundo = r[slot::geometria_canal_71];
  return pc;
}

void calcula_contorno_canal(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  GuardaRotacao rotacao(c);
  // The outline of a pass is a function of the project and of that pass alone: it starts from an
  // empty table and from the pass's own working values, never from what the calculation of another
  // pass or an earlier drawing left in them (a layout that stops at a failure then leaves 0 in the
  // points it did not reach, whatever was drawn before).
  c.tabela = TabelaContorno{};
  prj.passe_em_calculo = valores_de_desenho(prj, passe);
  try {
    // The plotters bend the outline onto the roll of the pass laid out, whatever its type and
    // whatever was drawn before it.
    c.deslocamento_desenho = resultado(prj, passe, slot::diametro_nominal);
    if (Rotina rotina = rotina_do_tipo(prj, tipo_canal, passe)) rotina(prj, c, tipo_canal, passe);
  } catch (const std::exception&) {
    // The routine stops at the failing step; what it set stays.
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing

void desenha_passe(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe, int o_que) {
  if (passe < 0 || passe > kMaxPasses) return;
  // A bar is a result: a pass the last calculation did not calculate leaves none to draw, whatever
  // its result row still holds.
  if ((o_que == 2 || o_que == 3) && passe >= 1 && !prj.situacao_calculo_passe[static_cast<std::size_t>(passe)]) return;
  try {
    switch (o_que) {
      case 1:
        if (linha_de_passe(prj, passe)) {
          // A pass without results draws its groove from its own values, wherever the
          // calculation stopped.
          const CanalSemBarra canal(prj, passe);
          desenha_contorno_canal(prj, c, tipo_canal, passe);
        }
        break;
      case 2:
        if (passe <= prj.passes_analisados) desenha_barra_saida(prj, c, tipo_canal, passe);
        break;
      case 3:
        if (passe + 1 <= prj.passes_analisados && c.plotador) c.plotador->desenha_barra_entrada(tipo_canal, passe);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    // A drawing comes out as far as its data allow.
  }
}

namespace {

struct Segmento {
  int a, b, centro, tipo;
};

// The groove chain of a type: the segments drawn always, and those the template view leaves out.
struct Cadeia {
  std::vector<Segmento> sempre;
  std::vector<Segmento> fora_da_chapelona;
};

Cadeia cadeia_do_canal(const Projeto& prj, const ContextoContorno& c, const std::string& tipo, int passe) {
  const auto& x = c.tabela.contorno_x;
  const auto& y = c.tabela.contorno_y;
  if (e_tipo(prj, tipo, TipoCanal::Slit))
    return {{{21, 22, 0, 2}, {23, 22, 0, 3}, {25, 23, 24, 4}, {26, 25, 0, 3}, {28, 26, 27, 5}}, {{29, 28, 0, 2}}};
  if (e_tipo(prj, tipo, TipoCanal::Dogbone)) {
    Cadeia d;
    d.sempre.push_back({23, 21, 22, 5});
    if (x[24] != x[23] && y[24] != y[23]) d.sempre.push_back({24, 23, 0, 3});
    d.sempre.insert(d.sempre.end(), {{26, 24, 25, 4}, {27, 26, 0, 2}, {29, 27, 28, 4}, {30, 29, 0, 3}, {32, 30, 31, 5}});
    d.fora_da_chapelona = {{33, 32, 0, 2}};
    return d;
  }
  if (e_tipo(prj, tipo, TipoCanal::QuadradoAutoCentrante))
    return {{{23, 21, 22, 4}, {25, 23, 24, 5}, {27, 25, 26, 4}, {28, 27, 0, 3}, {30, 28, 29, 5}}, {{31, 30, 0, 2}}};
  const Cadeia m{{{23, 22, 21, 4}, {24, 23, 0, 3}, {26, 24, 25, 5}}, {{27, 26, 0, 2}}};
  if (e_tipo(prj, tipo, TipoCanal::DiamanteTorce) || e_tipo(prj, tipo, TipoCanal::DiamanteHorizontal)) return m;
  if (e_tipo(prj, tipo, TipoCanal::Oval) || e_tipo(prj, tipo, TipoCanal::OvalHorizontal))
    return {{{23, 21, 22, 4}, {25, 23, 24, 5}}, {{26, 25, 0, 2}}};
  if (e_tipo(prj, tipo, TipoCanal::Quadrado)) return m;
  if (e_tipo(prj, tipo, TipoCanal::Redondo) || e_tipo(prj, tipo, TipoCanal::RedondoTorce)) {
    if (graus_lateral_do_redondo(prj, passe) != 0)
      return {{{23, 22, 21, 4}, {24, 23, 0, 3}, {25, 24, 26, 5}}, {{27, 25, 0, 2}}};
    return {{{23, 22, 21, 4}, {25, 23, 24, 5}}, {{27, 25, 0, 2}}};
  }
  if (e_tipo(prj, tipo, TipoCanal::OvalSueco) || e_tipo(prj, tipo, TipoCanal::CaixaHV) ||
      e_tipo(prj, tipo, TipoCanal::CaixaH)) {
    if (c.opcoes.fundo_abaulado)
      return {{{13, 11, 12, 5}, {20, 13, 14, 4}, {15, 20, 14, 4}, {16, 15, 0, 3}, {18, 16, 17, 5}, {21, 18, 0, 2}}, {}};
    if (coluna(prj, passe, 5) <= 0.5)
      return {{{22, 21, 0, 2}, {25, 22, 0, 3}, {27, 25, 26, 5}, {28, 27, 0, 2}}, {}};
    return {{{22, 21, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {27, 25, 26, 5}}, {{28, 27, 0, 2}}};
  }
  if (e_tipo(prj, tipo, TipoCanal::PasseCanteador)) {
    if (!c.opcoes.fundo_abaulado)
      return {{{21, 22, 0, 2}, {24, 22, 23, 4}, {25, 24, 0, 3}, {26, 25, 0, 3}, {28, 26, 27, 5}}, {{29, 28, 0, 2}}};
    if (c.opcoes.opt_concavo)
      return {{{22, 21, 19, 5}, {14, 22, 13, 4}, {15, 14, 0, 3}, {16, 15, 0, 3}, {18, 16, 17, 5}, {20, 18, 0, 2}}, {}};
    if (c.opcoes.opt_convexo)
      return {{{13, 22, 21, 4}, {14, 13, 0, 3}, {15, 14, 0, 3}, {17, 15, 16, 5}, {18, 17, 0, 2}}, {}};
    return {};
  }
  if (e_tipo(prj, tipo, TipoCanal::MesaLisaHV) || e_tipo(prj, tipo, TipoCanal::MesaLisaH) ||
      e_nome_tipo_canal(tipo, {TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma))
    return {{{21, 22, 0, 2}}, {}};
  if (e_tipo(prj, tipo, TipoCanal::OvalCaixaHV))
    return {{{21, 22, 25, 4}, {24, 21, 23, 4}, {26, 24, 0, 3}, {27, 26, 28, 5}, {29, 27, 0, 2}}, {}};
  return {};
}

}  // namespace

void desenha_contorno_canal(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  calcula_contorno_canal(prj, c, tipo_canal, passe);
  tenta([&] { plotador(c).prepara_traco_canal(); });
  if (c.opcoes.angulo_primeiro_contato == 0) c.opcoes.angulo_primeiro_contato = c.angulo_rotacao_desenho;
  Cadeia cadeia;
  tenta([&] { cadeia = cadeia_do_canal(prj, c, tipo_canal, passe); });
  for (const Segmento& s : cadeia.sempre) tenta([&] { canal(c, s.a, s.b, s.centro, s.tipo); });
  if (!c.opcoes.desenhando_chapelona)
    for (const Segmento& s : cadeia.fora_da_chapelona) tenta([&] { canal(c, s.a, s.b, s.centro, s.tipo); });
}

void desenha_barra_saida(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  {
    GuardaRotacao rotacao(c);
    c.tabela.caso_concordancia = 0;
    calcula_contorno_canal(prj, c, tipo_canal, passe);
    tenta([&] { plotador(c).largura_traco(2, true); });
    tenta([&] {
      const std::string& t = tipo_canal;
      RotinaSaida rotina = nullptr;
      if (e_tipo(prj, t, TipoCanal::Slit)) rotina = desenha_barra_saida_slit;
      else if (e_tipo(prj, t, TipoCanal::Dogbone)) rotina = desenha_barra_saida_dogb;
      else if (e_tipo(prj, t, TipoCanal::QuadradoAutoCentrante)) rotina = desenha_barra_saida_quac;
      else if (e_tipo(prj, t, TipoCanal::DiamanteTorce) || e_tipo(prj, t, TipoCanal::DiamanteHorizontal))
        rotina = desenha_barra_saida_diam;
      else if (e_tipo(prj, t, TipoCanal::Oval) || e_tipo(prj, t, TipoCanal::OvalHorizontal))
        rotina = desenha_barra_saida_oval;
      else if (e_tipo(prj, t, TipoCanal::Quadrado)) rotina = desenha_barra_saida_quad;
      else if (e_tipo(prj, t, TipoCanal::Redondo) || e_tipo(prj, t, TipoCanal::RedondoTorce)) {
        // The bar lies turned after a twisting round: drawn as the next pass's entry bar when the
        // pass drawn twists, drawn in its own groove when the pass before it twisted. Only the
        // pass drawn decides, never the current pass of the view.
        const int torce = c.desenhando_barra_entrada ? passe : passe - 1;
        if (torce >= 1 && e_tipo(prj, tipo_do_passe(prj, torce), TipoCanal::RedondoTorce))
          desenha_barra_saida_redo_torce(prj, c, passe);
        else
          desenha_barra_saida_redo(prj, c, passe, t);
        return;
      } else if (e_tipo(prj, t, TipoCanal::OvalSueco) || e_tipo(prj, t, TipoCanal::CaixaHV) ||
                 e_tipo(prj, t, TipoCanal::CaixaH))
        rotina = desenha_barra_saida_caix;
      else if (e_tipo(prj, t, TipoCanal::PasseCanteador)) rotina = desenha_barra_saida_cape;
      else if (e_tipo(prj, t, TipoCanal::MesaLisaHV) || e_tipo(prj, t, TipoCanal::MesaLisaH) ||
               e_nome_tipo_canal(t, {TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal}, prj.deslocamento_idioma))
        rotina = desenha_barra_saida_liso;
      else if (e_tipo(prj, t, TipoCanal::OvalCaixaHV)) rotina = desenha_barra_saida_ovca;
      if (rotina) rotina(prj, c, passe);
    });
  }
  tenta([&] { plotador(c).largura_traco(1, false); });
  if (!c.desenhando_barra_entrada) tenta([&] { plotador(c).preenche_secao_impressora(); });
}
