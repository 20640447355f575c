#include "support/exemplos_anteriores.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"

namespace fs = std::filesystem;

namespace {

// Reads the mill of tests/fixtures/`nome` into `prj` from a copy of the file (the load saves what
// it reads back to the file it reads), then restores the project's own path and connection.
void le_laminador(Projeto& prj, const char* nome) {
  const fs::path origem = fs::path(TOV_FIXTURES_DIR) / nome;
  if (!fs::exists(origem)) throw std::runtime_error("missing fixture " + origem.string());
  PastaTemporaria pasta;
  const std::string copia = pasta.arquivo(nome);
  fs::copy_file(origem, copia);
  auto conexao = std::move(prj.conexao_projeto);
  const std::string caminho = prj.caminho_projeto;
  prj.conexao_projeto = std::make_unique<platform::DbConnection>();
  prj.conexao_projeto->open(copia);
  prj.caminho_projeto = copia;
  carrega_projeto(prj);
  prj.conexao_projeto->close();
  prj.conexao_projeto = std::move(conexao);
  prj.caminho_projeto = caminho;
  inicializa_tabelas_constantes(prj.constantes);
  calcula_laminador(prj);
}

}  // namespace

void monta_anterior_laminador_barras(Projeto& prj) { le_laminador(prj, "laminador-barras-anterior.tov"); }
void monta_anterior_vergalhao_com_corte(Projeto& prj) { le_laminador(prj, "vergalhao-corte-anterior.tov"); }
void monta_anterior_49_passes(Projeto& prj) { le_laminador(prj, "laminador-49-passes-anterior.tov"); }
void laminador_vergalhao_corte_antigo(Projeto& prj) { le_laminador(prj, "vergalhao-corte-antigo.tov"); }
