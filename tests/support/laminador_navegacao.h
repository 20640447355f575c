// Mills built in code for the navigation tests: trains of any type, stands with any pass count,
// stands that do not roll with their passes parked, pass keys in every stand.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct Projeto;

struct GaiolaTeste {
  std::string nome;
  int passes = 1;
  bool lamina = true;
  std::string posicao_cilindros = "1";  // column 4 of the stand's pass rows
};

struct TremTeste {
  std::string nome;
  std::string tipo;                  // "Contínuo", "Aberto Duo", "Aberto Trio" or any text
  std::vector<GaiolaTeste> gaiolas;
  std::string primeiro_passe = "Em Cima";
};

// Keys: the n-th pass of the layout (from 1) has the key 1000 + n. Rolled passes fill rows 2 on in
// layout order; every pass of a stand that does not roll is parked at its layout row (n + 1) of the
// parked tables. numero_primeiro_passe counts in the shown numbering from `primeiro_passe`.
std::unique_ptr<Projeto> monta_laminador_navegacao(const std::vector<TremTeste>& trens, int primeiro_passe = 1);

// The key of the n-th pass of the layout.
std::string chave_navegacao(int n);

// Open three-high trains of 49 passes in all (rows 2..50 of the layout), some stands not rolling.
std::unique_ptr<Projeto> laminador_trio_50_passes();
