// Storing the working values into a pass's result row, and clearing rows.
#include "calc/calculo.h"
#include "calc/erro_calculo.h"

void grava_resultado_passe(Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) throw ErroCalculo("passe fora da tabela de resultados");
  const PasseEmCalculo& pc = prj.passe_em_calculo;
  ResultadoPasse& r = prj.resultados_passe[passe];
  r[1] = pc.largura_com_friso;
  r[2] = pc.largura_entrada_seguinte;
  r[3] = pc.area_saida;
  r[4] = pc.largura_alargamento_livre;
  r[5] = pc.alargamento_por_lado;
  r[6] = pc.largura_comum;
  r[7] = pc.area_comum_canal;
  r[8] = pc.area_comum_barra;
  r[9] = pc.lado;
  r[10] = pc.largura_saida;
  r[11] = pc.altura_media_entrada;
  r[12] = pc.altura_media_saida;
  r[13] = pc.diametro_trabalho;
  r[14] = pc.fator_alargamento_canal;
  r[15] = pc.perimetro;
  r[16] = pc.largura_canal_teorico;
  r[17] = pc.altura_saida;
  r[18] = pc.raio_fundo;
  r[19] = pc.reducao_area;
  r[20] = pc.largura_saida;
  r[21] = pc.altura_saida;
  r[22] = pc.raio_luz;
  r[23] = pc.comprimento_barra;
  r[24] = pc.alongamento;
  r[25] = pc.diametro_nominal;
  r[26] = pc.diametro_fundo_canal;
  r[27] = pc.diametro_trabalho;
  r[28] = pc.diametro_pescoco;
  r[29] = pc.rotacao_cilindro;
  r[30] = pc.velocidade_ponto_neutro;
  r[31] = pc.velocidade_saida;
  // 32: draft at the centre, written by the spread step.
  r[33] = pc.tempo_laminacao;
  r[34] = pc.forca_laminacao;
  r[35] = pc.torque_laminacao;
  r[36] = pc.potencia_carga;
  r[37] = pc.potencia_laminacao;
  r[38] = pc.queda_temperatura;
  r[39] = pc.torque_vazio;
  r[40] = pc.torque_total;
  r[41] = pc.potencia_vazio;
  r[42] = pc.potencia_total;
  r[43] = pc.deformacao;
  r[44] = pc.velocidade_deformacao;
  r[45] = pc.resistencia_deformacao;
  r[46] = pc.producao;
  r[47] = pc.angulo_contato;
  r[48] = pc.angulo_contato_fundo;
  r[49] = pc.raio_fundo;
  r[50] = pc.altura_entrada_seguinte;
  r[51] = pc.largura_centro;
  r[52] = pc.medida_contorno_52;
  r[53] = pc.raio_concordancia;
  r[54] = pc.corda_luz;
  r[55] = pc.flecha_luz;
  r[56] = pc.largura_canal_teorico;
  r[57] = pc.medida_contorno_57;
  r[58] = pc.medida_contorno_58;
  r[59] = pc.medida_contorno_59;
  r[60] = pc.medida_contorno_60;
  r[61] = pc.medida_contorno_61;
  r[62] = pc.medida_contorno_62;
  r[63] = pc.largura_canal;
  r[64] = 0;
  r[65] = pc.angulo_arco_fundo;
  // 66: mean draft, written by the spread step.
  r[67] = pc.torque_atrito;
  r[68] = pc.potencia_atrito;
  r[69] = pc.coeficiente_atrito;
  r[70] = pc.largura_fundo_plano;
  r[71] = pc.corda_fundo;
}

void limpa_resultados(Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) throw ErroCalculo("passe fora da tabela de resultados");
  ResultadoPasse& r = prj.resultados_passe[passe];
  for (int i = 0; i <= 70; ++i) r[i] = 0;
  for (int i = passe; i <= 30; ++i) prj.resultados_passe[i][3] = 0;
}
