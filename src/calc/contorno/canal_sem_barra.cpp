#include "calc/contorno/canal_sem_barra.h"

#include <cmath>
#include <exception>
#include <memory>

#include "calc/calculo.h"
#include "calc/canal.h"
#include "calc/etapa_sem_resultado.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/resultado_calculado.h"

namespace {

// The slots a filling gives the groove itself (the rest are of the bar, or of later steps).
constexpr int kSlotsDoCanal[] = {slot::lado,
                                 slot::largura_canal_teorico,
                                 slot::altura_saida,
                                 slot::raio_fundo,
                                 slot::copia_altura_saida,
                                 slot::diametro_nominal,
                                 slot::copia_raio_fundo,
                                 slot::geometria_canal_51,
                                 slot::geometria_canal_52,
                                 slot::geometria_canal_53,
                                 slot::geometria_canal_54,
                                 slot::geometria_canal_55,
                                 slot::copia_largura_canal_teorico,
                                 slot::geometria_canal_57,
                                 slot::geometria_canal_58,
                                 slot::geometria_canal_59,
                                 slot::geometria_canal_60,
                                 slot::geometria_canal_61,
                                 slot::geometria_canal_62,
                                 slot::largura_canal,
                                 slot::geometria_canal_65,
                                 slot::geometria_canal_70,
                                 slot::geometria_canal_71};

}  // namespace

ResultadoPasse linha_do_canal(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses || passe_calculado(prj, p)) {
    if (p < 0 || p > kMaxPasses) return ResultadoPasse{};
    return prj.resultados_passe[static_cast<std::size_t>(p)];
  }
  // What the filling reads and writes, put back afterwards whatever it did.
  // (On the heap: the tables are large.)
  struct Guardado {
    PasseEmCalculo working;
    decltype(Projeto::resultados_passe) resultados;
    TabelaPasse colunas;
    TabelaEquip equip;
    TabelasConstantes constantes;
  };
  const auto guardado = std::make_unique<Guardado>(
      Guardado{prj.passe_em_calculo, prj.resultados_passe, prj.dados_passe, prj.dados_equip, prj.constantes});
  const auto& equip = guardado->equip;

  ResultadoPasse r{};
  try {
    // No bar enters, and nothing of another pass's working values reaches the groove.
    prj.resultados_passe[p - 1].fill(0);
    prj.resultados_passe[p].fill(0);
    prj.passe_em_calculo = PasseEmCalculo{};
    const double pi = 4 * std::atan(1.0);
    prj.constantes.pi = pi;
    prj.constantes.radianos_por_grau = pi / 180;
    prj.constantes.graus_por_radiano = 180 / pi;
    limpa_etapa_sem_resultado();
    try {
      calcula_canal(prj, p);
    } catch (const std::exception&) {
      // The filling stops where the groove meets the bar: what it laid out of the groove stays.
    }
    prj.passe_em_calculo.diametro_nominal = numero_inicial(equip[p][col_equip::diametro_cilindros]);
    grava_resultado_passe(prj, p);
    const ResultadoPasse& tudo = prj.resultados_passe[p];
    for (int s : kSlotsDoCanal)
      if (std::isfinite(tudo[s])) r[s] = tudo[s];
  } catch (const std::exception&) {
  }
  limpa_etapa_sem_resultado();
  prj.passe_em_calculo = guardado->working;
  prj.resultados_passe = guardado->resultados;
  prj.dados_passe = guardado->colunas;
  prj.dados_equip = guardado->equip;
  prj.constantes = guardado->constantes;
  return r;
}

CanalSemBarra::CanalSemBarra(Projeto& prj, int p) : prj_(prj) {
  if (p < 2 || p > kMaxPasses || passe_calculado(prj, p)) return;
  const ResultadoPasse canal = linha_do_canal(prj, p);
  passe_ = p;
  linha_ = prj.resultados_passe[p];
  prj.resultados_passe[p] = canal;
}

CanalSemBarra::~CanalSemBarra() {
  if (passe_) prj_.resultados_passe[passe_] = linha_;
}
