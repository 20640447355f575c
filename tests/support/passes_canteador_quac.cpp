/*
 * Makes a project holding one pass in row 2, with no calculation run on it. projeto_com sets what
 * both shapes share, and the edging pass adds two result slots by hand.
 */
#include "support/passes_canteador_quac.h"

#include "model/constantes.h"
#include "model/projeto.h"

namespace {

std::unique_ptr<Projeto> projeto_com(const std::string& tipo, const std::vector<std::string>& colunas) {
  auto prj = std::make_unique<Projeto>();
  inicializa_tabelas_constantes(prj->constantes);
  prj->passe_atual = 2;
  prj->dados_equip[2][1] = tipo;
  // The list counts from 0 and the columns from 1: the edger's fourth text, "80", goes to column
  // 4.
  for (std::size_t c = 0; c < colunas.size(); ++c) prj->dados_passe[2][c + 1] = colunas[c];
  return prj;
}

}  // namespace

std::unique_ptr<Projeto> projeto_canteador(const std::vector<std::string>& colunas, double altura_saida,
                                           double largura_alargamento_livre) {
  auto prj = projeto_com("Passe Canteador", colunas);
  prj->resultados_passe[2][17] = altura_saida;
  prj->resultados_passe[2][4] = largura_alargamento_livre;
  return prj;
}

std::unique_ptr<Projeto> projeto_quadrado_auto_centrante(const std::vector<std::string>& colunas) {
  return projeto_com("Quadrado Auto-Centrante", colunas);
}

std::vector<std::string> colunas_canteador_exemplo() { return {"10", "10", "40", "80", "4", "5", "10", "3"}; }
std::vector<std::string> colunas_quadrado_exemplo() { return {"10", "10", "100", "10", "200", "0", "6"}; }
