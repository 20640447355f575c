#include "support/exemplos_programa.h"

#include <filesystem>
#include <memory>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/exemplos_laminadores.h"

namespace fs = std::filesystem;

const std::vector<ExemploPrograma>& exemplos_programa() {
  static const std::vector<ExemploPrograma> exemplos = {
      {"Laminador de barras.tov", monta_exemplo_laminador_barras,
       "Laminador de barras: tarugo quadrado de 150 mm num trem aberto duo de desbaste (caixas, mesa "
       "lisa, passe canteador e diamante) e num trem contínuo intermediário de sete gaiolas (quadrado, "
       "ovais e redondos) até barra redonda de 33 mm. A gaiola D1 gira a 49,5 rpm com motor CA de "
       "rotação fixa; a D2, com motor CC, entrega a barra ao trem contínuo na produção dele, 150 t/h, "
       "a mesma em todas as gaiolas contínuas. Cada gaiola tem motor próprio, dentro de sua potência, "
       "torque e rotação."},
      {"Vergalhão com corte.tov", monta_exemplo_vergalhao_com_corte,
       "Vergalhão com corte: tarugo quadrado de 150 mm num trem contínuo de catorze gaiolas. Caixas, "
       "retângulo, passe canteador e dogbone preparam o passe de corte (slit), que divide a barra em "
       "dois veios; ovais e redondos levam cada veio a vergalhão de 20 mm. Produção de 80 t/h em "
       "todas as gaiolas."},
      {"Redondos.tov", monta_exemplo_redondos,
       "Redondos: tarugo redondo de 160 mm num trem contínuo de onze gaiolas até barra redonda de "
       "40 mm, pelas sequências oval-redondo, oval caixa, diamante-quadrado e diamante-oval-redondo. "
       "Produção de 70 t/h em todas as gaiolas."},
      {"Chatos e quadrados.tov", monta_exemplo_chatos_e_quadrados,
       "Chatos e quadrados: bloco de 220 x 130 mm num trem contínuo de sete gaiolas. Mesas lisas e "
       "retângulo laminam a barra chata; oval sueco, quadrado auto-centrante, oval e quadrado levam-na "
       "a quadrado de 60 mm. Produção de 60 t/h em todas as gaiolas."},
      {"Laminador contínuo de 49 passes.tov", monta_exemplo_49_passes,
       "Laminador contínuo de 49 passes, o maior que um projeto comporta: tarugo quadrado de 160 mm "
       "em três trens contínuos, desbaste de 14 gaiolas, intermediário de 18 e acabamento de 17, por "
       "sete caixas e por ovais e redondos alternados até barra redonda de 15 mm. Produção de 40 t/h "
       "em todas as gaiolas, cada uma com motor e redução próprios."},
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
  adiciona_nota(*prj->conexao_projeto, "2026-01-05", "0", "TOV", exemplo.nota);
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
  // Examples shipped before under another name leave no file behind.
  for (const char* antigo : {"Laminador de 50 passes.tov"}) {
    std::error_code ec;
    fs::remove(fs::path(pasta) / antigo, ec);
  }
}
