// Storing the working values into a pass's result row, and clearing rows.
#include "calc/calculo.h"
#include "calc/erro_calculo.h"
#include "model/campos.h"

// Copies the working set in passe_em_calculo into the pass's row without looking at the numbers;
// calcula_secao_inicial checks row 1 for finite values after this call. A field the current step
// did not assign is stored with whatever it already held, so the working set has to be filled for
// this pass first.
void grava_resultado_passe(Projeto& prj, int passe) {
  // Rows 0 and kMaxPasses are both accepted. The test comes before any row is referenced, so a bad
  // index throws with nothing changed.
  if (passe < 0 || passe > kMaxPasses) throw ErroCalculo("passe fora da tabela de resultados");
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  ResultadoPasse& r = prj.resultados_passe[passe];
  r[slot::largura_com_friso] = pc.largura_com_friso;
  r[slot::largura_entrada_seguinte] = pc.largura_entrada_seguinte;
  r[slot::area_saida] = pc.area_saida;
  r[slot::largura_alargamento_livre] = pc.largura_alargamento_livre;
  r[slot::alargamento_por_lado] = pc.alargamento_por_lado;
  r[slot::largura_comum] = pc.largura_comum;
  r[slot::area_comum_canal] = pc.area_comum_canal;
  r[slot::area_comum_barra] = pc.area_comum_barra;
  r[slot::lado] = pc.lado;
  r[slot::largura_saida] = pc.largura_saida;
  r[slot::altura_media_entrada] = pc.altura_media_entrada;
  r[slot::altura_media_saida] = pc.altura_media_saida;
  r[slot::diametro_trabalho] = pc.diametro_trabalho;
  r[slot::fator_alargamento] = pc.fator_alargamento_canal;
  r[slot::perimetro] = pc.perimetro;
  r[slot::largura_canal_teorico] = pc.largura_canal_teorico;
  r[slot::altura_saida] = pc.altura_saida;
  r[slot::raio_fundo] = pc.raio_fundo;
  r[slot::reducao_area] = pc.reducao_area;
  // The copia_ slots repeat a value stored above; both must come from the same working field, or
  // readers of the two slots would disagree.
  r[slot::copia_largura_saida] = pc.largura_saida;
  r[slot::copia_altura_saida] = pc.altura_saida;
  r[slot::raio_luz] = pc.raio_luz;
  r[slot::comprimento_barra] = pc.comprimento_barra;
  r[slot::alongamento] = pc.alongamento;
  r[slot::diametro_nominal] = pc.diametro_nominal;
  r[slot::diametro_fundo_canal] = pc.diametro_fundo_canal;
  r[slot::copia_diametro_trabalho] = pc.diametro_trabalho;
  r[slot::diametro_pescoco] = pc.diametro_pescoco;
  r[slot::rotacao_cilindro] = pc.rotacao_cilindro;
  r[slot::velocidade_ponto_neutro] = pc.velocidade_ponto_neutro;
  r[slot::velocidade_saida] = pc.velocidade_saida;
  // 32: draft at the centre, written by the spread step.
  r[slot::tempo_laminacao] = pc.tempo_laminacao;
  r[slot::forca_laminacao] = pc.forca_laminacao;
  r[slot::torque_laminacao] = pc.torque_laminacao;
  r[slot::potencia_carga] = pc.potencia_carga;
  r[slot::potencia_laminacao] = pc.potencia_laminacao;
  r[slot::queda_temperatura] = pc.queda_temperatura;
  r[slot::torque_vazio] = pc.torque_vazio;
  r[slot::torque_total] = pc.torque_total;
  r[slot::potencia_vazio] = pc.potencia_vazio;
  r[slot::potencia_total] = pc.potencia_total;
  r[slot::deformacao] = pc.deformacao;
  r[slot::velocidade_deformacao] = pc.velocidade_deformacao;
  r[slot::resistencia_deformacao] = pc.resistencia_deformacao;
  r[slot::producao] = pc.producao;
  r[slot::angulo_contato] = pc.angulo_contato;
  r[slot::angulo_contato_fundo] = pc.angulo_contato_fundo;
  r[slot::copia_raio_fundo] = pc.raio_fundo;
  r[slot::altura_entrada_seguinte] = pc.altura_entrada_seguinte;
  // The numbered geometry slots are paired by hand with named measures: 51 takes largura_centro,
  // 54 corda_luz, 55 flecha_luz. Swapping two sources would still store numbers, but in the wrong
  // slots.
  r[slot::geometria_canal_51] = pc.largura_centro;
  r[slot::geometria_canal_52] = pc.medida_contorno_52;
  // For a square that enters flat, secao_quadrada loads this slot into raio_concordancia
  // beforehand, so the stored value survives the rewrite of row 1.
  r[slot::geometria_canal_53] = pc.raio_concordancia;
  r[slot::geometria_canal_54] = pc.corda_luz;
  r[slot::geometria_canal_55] = pc.flecha_luz;
  r[slot::copia_largura_canal_teorico] = pc.largura_canal_teorico;
  r[slot::geometria_canal_57] = pc.medida_contorno_57;
  r[slot::geometria_canal_58] = pc.medida_contorno_58;
  r[slot::geometria_canal_59] = pc.medida_contorno_59;
  r[slot::geometria_canal_60] = pc.medida_contorno_60;
  r[slot::geometria_canal_61] = pc.medida_contorno_61;
  r[slot::geometria_canal_62] = pc.medida_contorno_62;
  r[slot::largura_canal] = pc.largura_canal;
  // No working value feeds this slot; it goes back to 0 at each store.
  r[64] = 0;
  r[slot::geometria_canal_65] = pc.angulo_arco_fundo;
  // 66: mean draft, written by the spread step.
  r[slot::torque_atrito] = pc.torque_atrito;
  r[slot::potencia_atrito] = pc.potencia_atrito;
  r[slot::coeficiente_atrito] = pc.coeficiente_atrito;
  r[slot::geometria_canal_70] = pc.largura_fundo_plano;
  r[slot::geometria_canal_71] = pc.corda_fundo;
}

// Clears one pass and also invalidates the exit areas of the rows after it; the working set in
// passe_em_calculo is left as it is.
void limpa_resultados(Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) throw ErroCalculo("passe fora da tabela de resultados");
  ResultadoPasse& r = prj.resultados_passe[passe];
  for (int i = 0; i <= 70; ++i) r[i] = 0;
  // Later rows lose just their exit area. Clearing pass 5 zeroes the area in rows 5 to 30, while
  // rows 0 to 4 keep theirs; a pass above 30 makes this loop do nothing.
  for (int i = passe; i <= 30; ++i) prj.resultados_passe[i][slot::area_saida] = 0;
}
