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
       "lisa, passe canteador e diamante com torção para o trem contínuo) e num trem contínuo de sete "
       "gaiolas horizontais e verticais alternadas (quadrado, ovais e redondos) até barra redonda de "
       "33 mm. A gaiola D1 gira a 49,5 rpm com motor CA de rotação fixa; a D2, com motor CC, entrega a "
       "barra ao trem contínuo na produção dele, 150 t/h. Mostra um trem aberto que alimenta um trem "
       "contínuo, cada gaiola com motor, redução e reserva de potência próprios."},
      {"Vergalhão com corte.tov", monta_exemplo_vergalhao_com_corte,
       "Vergalhão com corte: tarugo quadrado de 150 mm num trem contínuo de catorze gaiolas "
       "horizontais e verticais alternadas. Oito caixas, mesa lisa, passe canteador e dogbone preparam "
       "o passe de corte (slit) da gaiola G12, que divide a barra em dois veios; oval e redondo levam "
       "cada veio a vergalhão de 20 mm. Produção de 80 t/h. Mostra o corte longitudinal perto do "
       "acabamento: do passe seguinte ao corte em diante a grade conta dois veios."},
      {"Redondos.tov", monta_exemplo_redondos,
       "Redondos: tarugo redondo de 160 mm num trem contínuo de dez gaiolas até barra redonda de "
       "40 mm, pelas sequências oval-redondo, redondo-diamante, diamante-quadrado (o diamante torce a "
       "barra para a gaiola seguinte, também horizontal) e quadrado-oval-redondo. Produção de 70 t/h. "
       "Mostra as principais sequências de canais de um laminador de redondos."},
      {"Chatos.tov", monta_exemplo_chatos,
       "Chatos: tarugo quadrado de 150 mm num trem contínuo de oito gaiolas até barra chata de "
       "150 x 25 mm. Cilindros lisos reduzem a espessura; dois passes canteadores, com a barra de "
       "cutelo, controlam a largura, e o último fixa a largura final. Produção de 100 t/h. Mostra a "
       "laminação de chatos em mesa lisa com canteadores."},
      {"Laminador contínuo de 49 passes.tov", monta_exemplo_49_passes,
       "Laminador contínuo de 49 passes, o maior que um projeto comporta: tarugo quadrado de 160 mm "
       "em três trens contínuos, desbaste de 14 gaiolas, intermediário de 18 e acabamento de 17, por "
       "cinco caixas e por ovais e redondos alternados até barra redonda de 10 mm. Produção de 70 t/h "
       "em todas as gaiolas, cada uma com motor e redução próprios. Mostra como as vistas e os "
       "gráficos tratam um laminador com o número máximo de passes."},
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
  for (const char* antigo : {"Laminador de 50 passes.tov", "Chatos e quadrados.tov"}) {
    std::error_code ec;
    fs::remove(fs::path(pasta) / antigo, ec);
  }
}
