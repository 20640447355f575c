/*
 * Builds a mill from the caller's `monta` and runs the calculation on it. One helper takes it
 * through a save, a close and a reopening and keeps both sides for comparison; the other spoils
 * one cell between two calculations and checks how the passes end.
 */
#include "support/laminador_teste.h"

#include <gtest/gtest.h>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "platform/vbnum.h"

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
  // The file was made from the example project, so `monta` runs again before the calculation.
  monta(*prj);
  calcula_laminador(*prj);
  grava_projeto(*prj);
  // Copied before the close, so the saved values do not depend on what it leaves in prj.
  r->antes = prj->resultados_passe;
  r->colunas_antes = prj->dados_passe;
  fecha_projeto(*prj);

  r->reaberto = std::make_unique<Projeto>();
  r->reaberto->caminho_projeto = caminho;
  abre_banco_projeto(*r->reaberto);
  if (!r->reaberto->erro_abertura_projeto) carrega_projeto(*r->reaberto);
  return r;
}

std::unique_ptr<Projeto> calcula_com_entrada_degenerada(MontaLaminador monta, const EntradaDegenerada& c,
                                                        int ultimo) {
  auto prj = novo_laminador(monta);
  calcula_laminador(*prj);
  prj->dados_passe[c.passe][c.coluna] = c.valor;
  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, ultimo) << c.nome;
  EXPECT_EQ(prj->situacao_calculo_passe[c.passe], c.calculado) << c.nome;
  for (int p = 2; p < c.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << c.nome << " " << p;
  for (int p = 2; p <= ultimo; ++p)
    EXPECT_TRUE(platform::parse_number_pt(prj->dados_passe[p][20])) << c.nome << " " << p;
  return prj;
}
