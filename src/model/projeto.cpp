#include "model/projeto.h"

Projeto::Projeto() {
  limpa_projeto(*this);
  inicializa_tabelas_constantes(constantes);
}

void limpa_projeto(Projeto& prj) {
  for (auto& campo : prj.dados_gerais) campo.clear();
  for (auto* t : {&prj.dados_equip, &prj.dados_equip1})
    for (auto& linha : *t) linha.fill("0");
  for (auto* t : {&prj.dados_passe, &prj.dados_passe1})
    for (auto& linha : *t) linha.fill("0");

  // No result of an earlier project or calculation may survive: every slot of every row.
  for (auto& linha : prj.resultados_passe) linha.fill(0.0);
  prj.situacao_calculo_passe.fill(false);
  prj.passe_em_calculo.velocidade_saida = 0;

  static const Valor vazio("");
  for (auto& trem : prj.trens_laminador) {
    trem.nome_do_trem.clear();
    trem.tipo_do_trem.clear();
    trem.numero_de_gaiolas = 0;
    trem.primeiro_passe = "0";
    RegistroGaiolas& g = trem.gaiolas;
    for (int s = 0; s <= kMaxGaiolas; ++s) {
      g.nome_da_gaiola[s].clear();
      g.numero_da_gaiola[s] = 0;
      g.tipo_da_gaiola[s].clear();
      for (auto* campo : {&g.diametro_max_cilindros, &g.diametro_min_cilindros, &g.largura_mesa_cilindros,
                          &g.motor_de_acionamento, &g.distancia_passe_seguinte, &g.distancia_gaiola_seguinte,
                          &g.numero_passes, &g.numero_primeiro_passe, &g.laminagaiola, &g.caixadagua,
                          &g.distanciaateagua, &g.comprimentocaixa, &g.perdacaixa, &g.IDgaiola})
        (*campo)[s] = vazio;
      for (auto& chave : g.id_passes[s]) chave.clear();
    }
  }
  for (auto& m : prj.motores_laminador) m = RegistroMotor{};
  for (auto& b : prj.blocos_laminador) b = RegistroBloco{};

  prj.nome_laminador.clear();
  prj.aco_laminado_projeto = Valor("");
  prj.descricao_projeto = Valor("");
  prj.dados_adicionais_projeto = Valor("");
  prj.numero_despontes_projeto = Valor(0);
  prj.quantidade_produtos = 0;
  prj.total_passes = 0;
  prj.passes_analisados = 0;
  prj.total_trens = 0;
  prj.quantidade_motores = 0;
  prj.quantidade_blocos = 0;
  prj.passe_atual = 0;
}
