#include "support/exemplos_programa.h"

#include <filesystem>
#include <memory>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/fixture_projeto.h"
#include "support/projeto_50_passes.h"
#include "support/projeto_todos_canais.h"

namespace fs = std::filesystem;

namespace {

void monta_50_passes(Projeto& prj) {
  limpa_projeto(prj);
  monta_laminador_50_passes(prj);
  completa_acionamento_50_passes(prj);
  // The benchmark mill has no name of its own; the shipped file tells the user what it is.
  prj.nome_laminador = "Laminador contínuo de 50 passes";
  prj.descricao_projeto = "Caixas, ovais e redondos a partir de tarugo de 160 mm";
  prj.quantidade_produtos = 1;
  // The passes keep the roll diameters they are given ("outro diâmetro"), not the stands' largest.
  prj.dados_gerais[26] = "3";
}

}  // namespace

const std::vector<ExemploPrograma>& exemplos_programa() {
  static const std::vector<ExemploPrograma> exemplos = {
      {"Laminador de barras.tov", monta_projeto_exemplo},
      {"Vergalhão com corte.tov", monta_vergalhao_com_corte},
      {"Redondos.tov", monta_redondos},
      {"Chatos e quadrados.tov", monta_chatos_e_quadrados},
      {"Laminador de 50 passes.tov", monta_50_passes},
  };
  return exemplos;
}

void grava_exemplo_programa(const ExemploPrograma& exemplo, const std::string& caminho) {
  std::error_code ec;
  fs::remove(caminho, ec);
  auto prj = std::make_unique<Projeto>();
  prj->conexao_projeto = std::make_unique<platform::DbConnection>();
  prj->conexao_projeto->open(caminho, platform::DbOpenMode::CreateNew);
  {
    platform::DbTransaction t(*prj->conexao_projeto);
    cria_tabelas_projeto(*prj->conexao_projeto);
    t.commit();
  }
  exemplo.monta(*prj);
  prj->caminho_projeto = caminho;
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  grava_projeto(*prj);
  prj->conexao_projeto->close();
}

void grava_exemplos_programa(const std::string& pasta) {
  fs::create_directories(pasta);
  for (const ExemploPrograma& e : exemplos_programa()) {
    const fs::path final = fs::path(pasta) / e.arquivo;
    const fs::path temporario = fs::path(pasta) / (std::string(".") + e.arquivo + ".novo");
    grava_exemplo_programa(e, temporario.string());
    fs::rename(temporario, final);
  }
}
