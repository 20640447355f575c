#include "support/exemplos_programa.h"

#include <filesystem>
#include <memory>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/constantes.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/exemplos_laminadores.h"

namespace fs = std::filesystem;

const std::vector<ExemploPrograma>& exemplos_programa() {
  static const std::vector<ExemploPrograma> exemplos = {
      {"Laminador de barras.tov", monta_exemplo_laminador_barras,
       "Laminador de barras: tarugo quadrado de 150 mm numa gaiola trio de desbaste, numa gaiola duo "
       "e num trem contínuo de dez gaiolas até barra redonda de 33 mm. A gaiola trio D1 gira a 55 rpm "
       "com motor CA de rotação fixa e lamina três passes em caixa, dois na linha de baixo e um na de "
       "cima, com a barra erguida e virada entre eles em 6 s. A barra que sai da D1 é transferida em "
       "12 s para a linha da gaiola D2 e do trem contínuo. A D2, com motor CC, lamina um só passe em "
       "caixa e entrega a barra quadrada ao trem contínuo na velocidade dele. No trem contínuo, "
       "gaiolas verticais e horizontais alternadas laminam ovais e redondos, com cilindros de aço "
       "fundido nas gaiolas com mancais e anéis de metal duro nas duas gaiolas cantilever. O redondo "
       "acabador é dimensionado a quente: 33,45 mm a 1 040 °C, que com a contração de 1,35 % dão "
       "33 mm a frio. Com os cilindros no diâmetro mínimo, a luz do passe 13 (oval) passa de 3,35 a "
       "4,4 mm, para que o redondo siga com 33 mm. Com 5 s entre tarugos, a produção é de 136,2 t/h, "
       "e a gaiola D1 lamina cada tarugo no tempo que o laminador leva para ele, também com os "
       "cilindros no diâmetro mínimo. Mostra trens abertos que alimentam um trem contínuo, cada "
       "gaiola com motor, redução e reserva de potência próprios.",
       kContracaoLaminadorBarras,
       {{13, "4,4"}}},
      {"Vergalhão com corte.tov", monta_exemplo_vergalhao_com_corte,
       "Vergalhão com corte: tarugo quadrado de 110 mm em três trens contínuos, desbaste de seis "
       "gaiolas, intermediário de seis e acabamento de cinco. Onze caixas levam o tarugo a um retângulo que a mesa lisa toma pelo lado largo; o passe canteador "
       "fixa a largura e o dogbone, com a barra cheia até os flancos do canal, forma dois bulbos de "
       "19,8 mm de altura ligados por um centro de cerca de metade dessa altura. O passe de corte "
       "(slit) da gaiola G15 forma dois lóbulos de 18,8 mm unidos por uma alma de 1,5 mm de espessura "
       "e 4 mm de comprimento, que o divisor rasga; seus flancos ficam a menos de 1 mm de cada lado da "
       "barra, e o fator de alargamento 0,3 do canal de corte diz que o metal do centro vai para os "
       "lóbulos e não para os lados. Do dogbone em diante todas as gaiolas são horizontais: os dois "
       "veios saem lado a lado do corte e entram assim no oval, e guias de torção viram cada oval "
       "para o redondo. Oval e redondo levam cada veio a vergalhão de 16 mm. As gaiolas cantilever "
       "G13 a G17 têm anéis de metal duro, e as gaiolas com mancais cilindros de aço fundido. O "
       "programa modela o núcleo redondo da barra: as nervuras são cortadas nos cilindros acabadores "
       "e não entram no cálculo. O redondo acabador é dimensionado a quente, 16,2 mm a 1 010 °C, que "
       "com a contração de 1,3 % dão a massa do vergalhão de 16 mm a frio. Com os cilindros no "
       "diâmetro mínimo, a luz do passe 16 (oval) passa de 1,62 a 2 mm. Produção de 88,9 t/h com 5 s "
       "entre tarugos, contada com o tempo de um veio, os dois laminados lado a lado. Mostra o corte "
       "longitudinal perto do acabamento: do passe seguinte ao corte em diante a grade conta dois "
       "veios.",
       kContracaoVergalhaoComCorte,
       {{16, "2"}}},
      {"Redondos.tov", monta_exemplo_redondos,
       "Redondos: tarugo redondo de 160 mm num trem contínuo de doze gaiolas horizontais e verticais "
       "alternadas até barra redonda de 40 mm, pela sequência oval-redondo, cada oval de 1,3 a 1,6 "
       "vezes o diâmetro do redondo seguinte, em cilindros de aço fundido. O redondo acabador é "
       "dimensionado a quente: 40,5 mm a 910 °C, que com a contração de 1,2 % dão 40 mm a frio. Com os "
       "cilindros no diâmetro mínimo, a luz do passe 11 (oval) passa de 4,05 a 5,7 mm, para que o "
       "redondo siga com 40 mm. Produção de 66,5 t/h com 5 s entre tarugos. Mostra a sequência de "
       "canais de um laminador de redondos.",
       kContracaoRedondos,
       {{11, "5,7"}}},
      {"Chatos.tov", monta_exemplo_chatos,
       "Chatos: tarugo quadrado de 150 mm em dois trens contínuos, desbaste de quatro gaiolas e "
       "acabamento de seis, até barra chata de 120 x 45 mm, em cilindros de aço fundido. Cilindros lisos em gaiolas horizontais reduzem a espessura; quatro passes "
       "canteadores em gaiolas verticais controlam a largura, cada um numa barra de até 3 vezes a sua "
       "espessura e tirando no máximo 12,5 % da largura, e o último, na penúltima gaiola, fixa a "
       "largura final, que o passe de acabamento alarga menos de 3 %. A barra acabada é dimensionada a "
       "quente, 121,6 x 45,6 mm a 945 °C, que com a contração de 1,25 % dão 120 x 45 mm a frio. Com os "
       "cilindros no diâmetro mínimo, a luz do passe 9 (o último canteador) passa de 6 a 6,3 mm, para "
       "que a largura siga com 120 mm. Produção de 93,7 t/h com 5 s entre tarugos. Mostra a laminação "
       "de chatos em mesa lisa com canteadores.",
       kContracaoChatos,
       {{9, "6,3"}}},
      {"Laminador contínuo de 49 passes.tov", monta_exemplo_49_passes,
       "Laminador contínuo de 49 passes, o maior que um projeto comporta: tarugo quadrado de 160 mm "
       "em quatro trens contínuos, desbaste de 6 gaiolas, intermediário de 18, pré-acabamento de 12 e "
       "acabamento de 13, por cinco caixas e por ovais e redondos alternados até barra redonda de 10 mm. Produção de "
       "75,7 t/h com 5 s entre tarugos, cada gaiola com motor e redução próprios. O redondo acabador "
       "é dimensionado a quente, 10,13 mm a 940 °C, que com a contração de 1,25 % dão 10 mm a frio; "
       "com os cilindros no diâmetro mínimo, a luz do passe 48 (oval) passa de 1,01 a 2 mm. O que ele "
       "mostra é como as vistas e os gráficos tratam um laminador com o número máximo de passes, não "
       "um laminador a copiar. Em 49 passes a barra alonga em média só 1,12 vezes por passe, menos do "
       "que um projetista faria: as ovais saem mais redondas e o último redondo mais leve que num "
       "laminador de verdade. A barra lenta esfria no desbaste e no intermediário, e o pré-acabamento "
       "lamina entre 864 e 882 °C, mais frio do que se lamina; as gaiolas de acabamento chegam a 36,5 m/s, cada uma "
       "com motor próprio e as quatro últimas a 1:1, onde um laminador de verdade teria um bloco "
       "acabador com um só motor, e teria menos gaiolas. Cada trem tem no máximo três potências de "
       "motor, com a reserva de um laminador.",
       kContracao49Passes,
       {{48, "2"}}},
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
  // Loaded, calculated and saved once more, as the program leaves a file it opens and closes, so
  // that the file holds what the program saves (an empty cell is written back as it loads).
  carrega_projeto(*prj);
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
