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

namespace {

// A project of the filling's own with what a groove filling reads of `prj`: the project shown is
// only read, whatever the filling writes or wherever it stops. (On the heap: the tables are large.)
std::unique_ptr<Projeto> rascunho_do_canal(const Projeto& prj, int p) {
  auto r = std::make_unique<Projeto>();
  r->deslocamento_idioma = prj.deslocamento_idioma;
  r->total_passes = prj.total_passes;
  r->passes_analisados = prj.passes_analisados;
  r->total_trens = prj.total_trens;
  r->primeiro_passe_laminador = prj.primeiro_passe_laminador;
  r->passe_atual = prj.passe_atual;
  r->dados_gerais = prj.dados_gerais;
  r->dados_equip = prj.dados_equip;
  r->dados_passe = prj.dados_passe;
  r->resultados_passe = prj.resultados_passe;
  r->situacao_calculo_passe = prj.situacao_calculo_passe;
  r->constantes = prj.constantes;
  // No bar enters, and nothing of another pass's working values reaches the groove.
  r->resultados_passe[p - 1].fill(0);
  r->resultados_passe[p].fill(0);
  const double pi = 4 * std::atan(1.0);
  r->constantes.pi = pi;
  r->constantes.radianos_por_grau = pi / 180;
  r->constantes.graus_por_radiano = 180 / pi;
  return r;
}

}  // namespace

ResultadoPasse linha_do_canal(const Projeto& prj, int p) {
  if (p < 0 || p > kMaxPasses) return ResultadoPasse{};
  if (p < 2 || passe_calculado(prj, p)) return prj.resultados_passe[static_cast<std::size_t>(p)];
  ResultadoPasse r{};
  // What the filling notes of the bar it would meet belongs to no calculation: it goes with it.
  struct LimpaNota {
    LimpaNota() { limpa_etapa_sem_resultado(); }
    ~LimpaNota() { limpa_etapa_sem_resultado(); }
  } nota;
  try {
    const std::unique_ptr<Projeto> rascunho = rascunho_do_canal(prj, p);
    Projeto& q = *rascunho;
    try {
      calcula_canal(q, p);
    } catch (const std::exception&) {
      // The filling stops where the groove meets the bar: what it laid out of the groove stays.
    }
    q.passe_em_calculo.diametro_nominal = numero_inicial(prj.dados_equip[p][col_equip::diametro_cilindros]);
    grava_resultado_passe(q, p);
    const ResultadoPasse& tudo = q.resultados_passe[static_cast<std::size_t>(p)];
    for (int s : kSlotsDoCanal)
      if (std::isfinite(tudo[s])) r[s] = tudo[s];
  } catch (const std::exception&) {
  }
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
  // A calculation that gave the pass results while the groove stood in keeps them.
  if (passe_ && !passe_calculado(prj_, passe_)) prj_.resultados_passe[passe_] = linha_;
}
