// Weight after losses and the count of calculable passes.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/tipos_do_texto.h"
#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/consultas.h"

namespace {

// The columns of the groove data a pass type needs above 0, and whether the roll diameter must be
// above 0 (or only a number, or is not looked at). The gap (column 1) of a grooved pass may be 0:
// the rolls then touch and the groove is still a closed shape. Flat rolls need a gap above 0, as
// their gap is the height of the bar they leave.
enum class CondicaoDiametro { maior_que_zero, numero, nenhuma };
struct Exigencia {
  std::vector<TipoCanal> tipos;  // by code or display name
  std::vector<int> colunas;
  CondicaoDiametro diametro;
  bool coluna_5_ou_6 = false;
  std::optional<TipoCanal> nome_portugues;  // a type whose Portuguese name counts in any interface language
  bool luz_zero = true;                     // the gap may be 0

  Exigencia(std::vector<TipoCanal> t, std::vector<int> c, CondicaoDiametro d, bool c56 = false,
            std::optional<TipoCanal> nome = std::nullopt, bool zero = true)
      : tipos(std::move(t)), colunas(std::move(c)), diametro(d), coluna_5_ou_6(c56), nome_portugues(nome),
        luz_zero(zero) {}
};

const std::vector<Exigencia>& exigencias() {
  using T = TipoCanal;
  static const std::vector<Exigencia> tabela = {
      {{T::Quadrado}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero},
      {{T::Oval, T::OvalCaixaHV, T::OvalHorizontal}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero, false, T::Oval},
      {{T::Redondo, T::RedondoTorce}, {1, 2, 3}, CondicaoDiametro::nenhuma},
      {{T::DiamanteTorce, T::DiamanteHorizontal}, {1, 2, 3, 4, 5}, CondicaoDiametro::numero},
      {{T::CaixaHV, T::CaixaH, T::OvalSueco}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero},
      {{T::MesaLisaHV, T::MesaLisaH, T::Retangulo, T::RetanguloHorizontal}, {1}, CondicaoDiametro::maior_que_zero,
       false, std::nullopt, false},
      {{T::PasseCanteador}, {1, 2, 3, 4, 5, 6, 7}, CondicaoDiametro::maior_que_zero},
      {{T::QuadradoAutoCentrante}, {1, 2, 3, 4}, CondicaoDiametro::nenhuma, true},
      {{T::Dogbone}, {1, 2, 3, 4, 7, 8, 9}, CondicaoDiametro::maior_que_zero},
      {{T::Slit}, {1, 2, 3, 4, 7}, CondicaoDiametro::maior_que_zero},
  };
  return tabela;
}

bool corresponde(const std::string& tipo, const TiposDoTexto& tipos, const Exigencia& e) {
  for (TipoCanal t : e.tipos)
    if (tipos.e(t)) return true;
  return e.nome_portugues && e_nome_tipo(tipo, *e.nome_portugues, 0);
}

bool positivo(const Celula& texto) {
  const auto v = numero_opcional(texto);
  return v && *v > 0;
}

bool zero_ou_positivo(const Celula& texto) {
  const auto v = numero_opcional(texto);
  return v && *v >= 0;
}

bool atende(const Projeto& prj, int i, const Exigencia& e) {
  const auto& passe = prj.dados_passe[i];
  for (int c : e.colunas) {
    const bool aceito = c == col_passe::luz && e.luz_zero ? zero_ou_positivo(passe[c]) : positivo(passe[c]);
    if (!aceito) return false;
  }
  if (e.coluna_5_ou_6 && !positivo(passe[col_passe::quadrado_auto_centrante::raio_lateral]) && !positivo(passe[col_passe::quadrado_auto_centrante::concavidade])) return false;
  const Celula& diametro = prj.dados_equip[i][col_equip::diametro_cilindros];
  switch (e.diametro) {
    case CondicaoDiametro::maior_que_zero: return positivo(diametro);
    case CondicaoDiametro::numero: return e_numero(diametro);
    case CondicaoDiametro::nenhuma: return true;
  }
  return true;
}

}  // namespace

std::string motivo_passe_nao_calculado(const Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses || prj.situacao_calculo_passe[p]) return {};
  const auto luz_zero = [&](int i) {
    const auto v = numero_opcional(prj.dados_passe[i][col_passe::luz]);
    return v && *v == 0;
  };
  if (luz_zero(p)) return "Passe não calculado: luz 0";
  // The pass with a zero gap that stopped the count leaves every pass after it uncalculated.
  const int parada = prj.passes_analisados + 1;
  if (parada >= 2 && parada < p && luz_zero(parada))
    return "Passe não calculado: luz 0 no passe " + std::to_string(parada + prj.primeiro_passe_laminador - 2);
  return {};
}

double densidade_quente(int numero_passe) {
  if (numero_passe < 0) return 0;
  if (numero_passe == 0) return 0.00744;
  if (numero_passe == 1) return 0.00748;
  if (numero_passe == 2) return 0.00752;
  return 0.00756;
}

void calcula_peso_apos_perdas(Projeto& prj) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& g = prj.dados_gerais;
  const int n = prj.primeiro_passe_laminador;
  const double peso_inicial = numero_inicial(g[campo_geral::peso_inicial]);
  double peso = peso_inicial * (1 - numero_inicial(g[campo_geral::perda_carepa]) / 100);
  for (int k = 0; k < 4; ++k)
    if (numero_inicial(g[6 + k]) <= n) peso -= peso_inicial * numero_inicial(g[10 + k]) / 100;
  g[campo_geral::peso_apos_perdas] = texto_do_numero(peso);
  const double rho = densidade_quente(n);
  if (apara(prj.dados_equip[2][col_equip::numero_de_veios]).empty()) prj.dados_equip[2][col_equip::numero_de_veios] = "0";
  try {
    if (e_tipo(prj.dados_equip[2][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma)) peso = divide(peso, numero_inicial(prj.dados_equip[2][col_equip::numero_de_veios]));
  } catch (const ErroCalculo&) {
    // no strands: the weight stays the billet's
  }
  try {
    if (pc.area_saida > 0) pc.comprimento_barra = divide(divide(peso, pc.area_saida), rho);
  } catch (const ErroCalculo&) {
    // no density: the length stays as it was
  }
  prj.resultados_passe[1][slot::comprimento_barra] = pc.comprimento_barra;
}

int conta_passes_calculaveis(Projeto& prj) {
  int contagem = 1;
  const int ultimo = ultimo_passe_laminador(prj) + 1;
  for (int i = 2; i <= ultimo && i <= kMaxPasses; ++i) {
    // The type without blanks around it; the cell itself when it has none (the usual case).
    const Celula& celula = prj.dados_equip[i][col_equip::tipo_canal];
    const bool com_brancos = !celula.empty() && (celula.front() == ' ' || celula.back() == ' ');
    Celula aparado;
    if (com_brancos) aparado = apara(celula);
    const Celula& tipo = com_brancos ? aparado : celula;
    if (tipo.empty()) return contagem;
    const TiposDoTexto tipos(tipo, prj.deslocamento_idioma);
    const Exigencia* exigencia = nullptr;
    for (const Exigencia& e : exigencias())
      if (corresponde(tipo, tipos, e)) {
        exigencia = &e;
        break;
      }
    if (!exigencia) continue;  // a type without requirements is passed over
    if (!atende(prj, i, *exigencia)) {
      limpa_resultados(prj, i);
      return contagem;
    }
    ++contagem;
  }
  return contagem;
}
