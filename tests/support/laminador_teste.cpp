#include "support/laminador_teste.h"

#include "calc/calculo.h"
#include "model/banco_projeto.h"

std::unique_ptr<Projeto> novo_laminador(MontaLaminador monta) {
  auto prj = std::make_unique<Projeto>();
  monta(*prj);
  return prj;
}

std::unique_ptr<LaminadorReaberto> salva_e_reabre(MontaLaminador monta, const std::string& nome) {
  auto r = std::make_unique<LaminadorReaberto>();
  const std::string caminho = r->pasta.arquivo(nome);
  auto prj = novo_laminador(monta);
  grava_exemplo_em_arquivo(*prj, caminho);
  monta(*prj);
  calcula_laminador(*prj);
  grava_projeto(*prj);
  r->antes = prj->resultados_passe;
  r->colunas_antes = prj->dados_passe;
  fecha_projeto(*prj);

  r->reaberto = std::make_unique<Projeto>();
  r->reaberto->caminho_projeto = caminho;
  abre_banco_projeto(*r->reaberto);
  if (!r->reaberto->erro_abertura_projeto) carrega_projeto(*r->reaberto);
  return r;
}
