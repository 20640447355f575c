/*
 * Holds a table of example mills and turns each entry into a closed project file.
 * grava_exemplos_programa walks the table and hands each entry, with a temporary path, to
 * grava_exemplo_programa, then renames the result to its final name. For one file the order
 * matters: database and tables first, then the entry's builder, the constant tables, the
 * calculation and the save, followed by a load, a second calculation and a second save, with the
 * revision note last. One project object carries the connection, the path and the mill through
 * these steps, and each entry gets a fresh one.
 */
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

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its entries, as the loop in grava_exemplos_programa does. The order of the entries
// is the order in which the files are written.
const std::vector<ExemploPrograma>& exemplos_programa() {
  // Each entry follows the member order of ExemploPrograma. The pieces of a note join with nothing
  // between them, so the space at a cut has to stand inside one of the two pieces. The gap list
  // repeats figures of the note and has to change with it: {11, "4,9"} is the note's pass 11
  // opening from 4,22 to 4,9 mm. The contraction ties the hot size to the cold one in the same
  // way: 33 mm x 1,0135 gives about 33,45 mm.
  static const std::vector<ExemploPrograma> exemplos = {
      {"Laminador de barras.tov", monta_exemplo_laminador_barras,
       "Laminador de barras: tarugo quadrado de 150 mm numa gaiola trio de desbaste, numa gaiola duo"
       " e num trem contínuo de dez gaiolas até barra redonda de 33 mm. A gaiola trio D1 gira a 55 "
       "rpm com motor CA de rotação fixa e lamina três passes em caixa, dois na linha de baixo e um "
       "na de cima, com a barra erguida e virada entre eles em 6 s. A barra que sai da D1 é "
       "transferida em 12 s para a linha da gaiola D2 e do trem contínuo. A D2, com motor CC, lamina"
       " um só passe em caixa e entrega a barra quadrada ao trem contínuo na velocidade dele; uma "
       "tesoura de desponte corta a ponta e a cauda da barra na entrada do trem contínuo, antes do "
       "passe 5 (1 %). No trem contínuo, gaiolas verticais e horizontais alternadas laminam ovais e "
       "redondos, com cilindros de aço fundido nas gaiolas com mancais e anéis de metal duro nas "
       "duas gaiolas cantilever; seus motores, de 400, 450 e 630 kW, cada potência em três gaiolas "
       "ou mais, giram de 1,15 a 1,24 vez a rotação base nos cilindros novos. O motor de 1400 kW da "
       "D1 e o de 200 kW da D2 são os únicos dessas potências: a D1 é a única gaiola trio, de motor "
       "CA de rotação fixa, e a D2 a única com motor CC. O redondo acabador é dimensionado a quente:"
       " 33,45 mm a 1 040 °C, que com a contração de 1,35 % dão 33 mm a frio. Com os cilindros no "
       "diâmetro mínimo, as luzes das duas últimas ovais abrem por igual, para que o redondo siga "
       "com 33 mm: a do passe 11 passa de 4,22 a 4,9 mm e a do passe 13 de 3,35 a 4 mm; cada oval "
       "enche pelo menos 0,86 do seu canal, e cada motor fica a no máximo 72 % da sua rotação "
       "máxima. Com 5 s entre tarugos, a produção é de 136,2 t/h, e a gaiola D1 lamina cada tarugo "
       "no tempo que o laminador leva para ele, também com os cilindros no diâmetro mínimo. Mostra "
       "trens abertos que alimentam um trem contínuo, cada gaiola com motor, redução e reserva de "
       "potência próprios.",
       kContracaoLaminadorBarras,
       {{11, "4,9"}, {13, "4"}}},
      {"Vergalhão com corte.tov", monta_exemplo_vergalhao_com_corte,
       "Vergalhão com corte: tarugo quadrado de 110 mm em três trens contínuos, desbaste de seis "
       "gaiolas, intermediário de seis e acabamento de cinco. Uma tesoura de desponte corta a ponta "
       "e a cauda da barra depois do desbaste, antes do passe 7 (1 %), e outra corta a ponta antes "
       "do canteador e das guias do corte, antes do passe 13 (0,5 %). Onze caixas levam o tarugo a "
       "um retângulo que a mesa lisa toma pelo lado largo; o passe canteador fixa a largura e o "
       "dogbone, com a barra cheia até os flancos do canal, forma dois bulbos de 19,8 mm de altura "
       "ligados por um centro de cerca de metade dessa altura. O passe de corte (slit) da gaiola G15"
       " forma dois lóbulos de 18,8 mm unidos por uma alma de 1,5 mm de espessura e 4 mm de "
       "comprimento, que o divisor rasga; seus flancos ficam a menos de 1 mm de cada lado da barra, "
       "e o fator de alargamento 0,3 do canal de corte diz que o metal do centro vai para os lóbulos"
       " e não para os lados. Do dogbone em diante todas as gaiolas são horizontais: os dois veios "
       "saem lado a lado do corte e entram assim no oval, e guias de torção viram cada oval para o "
       "redondo. Oval e redondo levam cada veio a vergalhão de 16 mm. As gaiolas cantilever G13 a "
       "G17 têm anéis de metal duro, e as gaiolas com mancais cilindros de aço fundido. Os motores "
       "têm seis potências, no máximo três por trem, cada uma em duas gaiolas ou mais, menos o de "
       "160 kW da G1: a primeira caixa toma menos que as outras, para que a barra não saia mais de "
       "1,45 vez mais larga que alta e fique de pé na caixa seguinte, e nenhum motor das outras "
       "gaiolas do desbaste a carregaria a metade da sua potência. O programa modela o núcleo "
       "redondo da barra: as nervuras são cortadas nos cilindros acabadores e não entram no cálculo."
       " O redondo acabador é dimensionado a quente, 16,2 mm a 1 010 °C, que com a contração de 1,3 "
       "% dão a massa do vergalhão de 16 mm a frio. Com os cilindros no diâmetro mínimo, a luz do "
       "passe 16 (oval) passa de 1,62 a 1,9 mm; a oval enche pelo menos 0,89 do seu canal, e cada "
       "motor fica a no máximo 75 % da sua rotação máxima. Produção de 88,8 t/h com 5 s entre "
       "tarugos, contada com o tempo de um veio, os dois laminados lado a lado. Mostra o corte "
       "longitudinal perto do acabamento: do passe seguinte ao corte em diante a grade conta dois "
       "veios.",
       kContracaoVergalhaoComCorte,
       {{16, "1,9"}}},
      {"Redondos.tov", monta_exemplo_redondos,
       "Redondos: tarugo redondo de 160 mm em dois trens contínuos de seis gaiolas horizontais e "
       "verticais alternadas, desbaste e acabamento, até barra redonda de 40 mm, pela sequência "
       "oval-redondo, cada oval de 1,3 a 1,6 vezes o diâmetro do redondo seguinte, em cilindros de "
       "aço fundido. Entre os trens, uma tesoura de desponte corta a ponta e a cauda da barra, antes"
       " do passe 7 (1 %). Os motores, de 132, 160 e 250 kW no desbaste e de 315 e 450 kW no "
       "acabamento, cada potência em duas gaiolas ou mais, giram de 1,14 a 1,26 vez a rotação base "
       "nos cilindros novos; as três primeiras gaiolas, cujos cilindros giram a 6 a 9 rpm, e a G7, a"
       " primeira do acabamento, têm redutores de três estágios (1:63 a 1:112). O redondo acabador é"
       " dimensionado a quente: 40,5 mm a 910 °C, que com a contração de 1,2 % dão 40 mm a frio. Com"
       " os cilindros no diâmetro mínimo, as luzes das duas últimas ovais abrem por igual, para que "
       "o redondo siga com 40 mm: a do passe 9 passa de 5,09 a 6 mm e a do passe 11 de 4,05 a 4,9 "
       "mm; cada oval enche pelo menos 0,86 do seu canal, e cada motor fica a no máximo 73 % da sua "
       "rotação máxima. Produção de 66,5 t/h com 5 s entre tarugos. Mostra a sequência de canais de "
       "um laminador de redondos.",
       kContracaoRedondos,
       {{9, "6"}, {11, "4,9"}}},
      {"Chatos.tov", monta_exemplo_chatos,
       "Chatos: tarugo quadrado de 150 mm em dois trens contínuos, desbaste de quatro gaiolas e "
       "acabamento de seis, até barra chata de 120 x 45 mm, em cilindros de aço fundido. Entre os "
       "trens, uma tesoura de desponte corta a ponta e a cauda da barra, antes do passe 5 (1 %). "
       "Cilindros lisos em gaiolas horizontais reduzem a espessura; quatro passes canteadores em "
       "gaiolas verticais controlam a largura, cada um numa barra de até 3 vezes a sua espessura e "
       "tirando no máximo 12,5 % da largura, e o último, na penúltima gaiola, fixa a largura final, "
       "que o passe de acabamento alarga menos de 3 %. A barra acabada é dimensionada a quente, "
       "121,5 x 45,6 mm a 945 °C, que com a contração de 1,25 % dão 120 x 45 mm a frio. Os motores, "
       "de 75, 132 e 250 kW, cada potência em três gaiolas ou mais, giram de 1,15 a 1,27 vez a "
       "rotação base nos cilindros novos; as três primeiras gaiolas, cujos cilindros giram a 6 a 8 "
       "rpm, têm redutores de três estágios (1:71 a 1:100). Com os cilindros no diâmetro mínimo, a "
       "luz do passe 9 (o último canteador) passa de 6 a 6,3 mm, para que a largura siga com 120 mm,"
       " e cada motor fica a no máximo 74 % da sua rotação máxima. Produção de 93,7 t/h com 5 s "
       "entre tarugos. Mostra a laminação de chatos em mesa lisa com canteadores.",
       kContracaoChatos,
       {{9, "6,3"}}},
      {"Laminador contínuo de 49 passes.tov", monta_exemplo_49_passes,
       "Laminador contínuo de 49 passes, o maior que um projeto comporta: tarugo quadrado de 160 mm "
       "em quatro trens contínuos, desbaste de 6 gaiolas, intermediário de 18, pré-acabamento de 12 "
       "e acabamento de 13, por cinco caixas e por ovais e redondos alternados até barra redonda de "
       "10 mm. Produção de 75,7 t/h com 5 s entre tarugos, cada gaiola com motor e redução próprios;"
       " as cinco primeiras, cujos cilindros giram a 5 a 10 rpm, e a G7 com redutores de três "
       "estágios (1:63 a 1:125). Uma tesoura de desponte corta a ponta e a cauda da barra depois do "
       "desbaste, antes do passe 7 (1 %), e outra antes do acabamento, antes do passe 37 (0,2 %), que "
       "tira 1,6 m da barra que sai da G36. O "
       "redondo acabador é dimensionado a quente, 10,13 mm a 940 °C, que com a contração de 1,25 % "
       "dão 10 mm a frio. Os cilindros se retificam até um décimo do diâmetro; no diâmetro mínimo, "
       "as luzes das duas últimas ovais abrem por igual, para que o redondo siga com 10 mm: a do "
       "passe 46 passa de 1,13 a 1,4 mm e a do passe 48 de 1,01 a 1,2 mm; cada oval enche pelo menos"
       " 0,86 do seu canal, e cada motor fica a no máximo 73 % da sua rotação máxima, com a reserva "
       "que um laminador guarda para o controle de laço e tensão. O que ele mostra é como as vistas "
       "e os gráficos tratam um laminador com o número máximo de passes, não um laminador a copiar. "
       "Em 49 passes a barra alonga em média só 1,12 vezes por passe, menos do que um projetista "
       "faria: as ovais saem mais redondas e o último redondo mais leve que num laminador de "
       "verdade. A barra lenta esfria no desbaste e no intermediário, e o pré-acabamento lamina "
       "entre 864 e 882 °C, mais frio do que se lamina; as gaiolas de acabamento chegam a 36,5 m/s, "
       "cada uma com motor próprio e as seis últimas com engrenagens multiplicadoras (1:0,9 a "
       "1:0,5), onde um laminador de verdade teria um bloco acabador com um só motor, e teria menos "
       "gaiolas. Cada trem tem no máximo três potências de motor, com a reserva de um laminador, "
       "cada potência em duas gaiolas ou mais, menos o motor de 250 kW da G6: a primeira oval depois"
       " das caixas pede mais que as gaiolas de caixas, e nenhuma outra gaiola do desbaste "
       "carregaria esse motor a metade da sua potência.",
       kContracao49Passes,
       {{46, "1,4"}, {48, "1,2"}}},
  };
  return exemplos;
}

// Writes straight to `caminho` and gives no protection against a half-written file: if a step
// throws, what was written so far stays there. The caller that needs a whole file or none passes a
// temporary path and renames it afterwards.
void grava_exemplo_programa(const ExemploPrograma& exemplo, const std::string& caminho) {
  std::error_code ec;
  // With an error code the removal does not throw, and a missing file is no error. The code is not
  // looked at, so a file that could not be removed first shows up at the open below.
  fs::remove(caminho, ec);
  // On the heap because a Projeto is too large for the stack; the unique_ptr also frees it, with
  // the connection it owns, when a later step throws.
  auto prj = std::make_unique<Projeto>();
  // The project owns the connection. The save and load calls below are handed nothing but the
  // project, so the open connection has to be in it before the first of them.
  prj->conexao_projeto = std::make_unique<platform::DbConnection>();
  prj->conexao_projeto->open(caminho, platform::DbOpenMode::CreateNew);
  {
    // The block ends the transaction object's life before the saves below work on the same
    // connection. The tables are committed together, and if creating one throws, the commit is not
    // reached.
    platform::DbTransaction t(*prj->conexao_projeto);
    cria_tabelas_projeto(*prj->conexao_projeto);
    t.commit();
  }
  // Calls the builder the table entry points to. The path is set only after it, so a builder that
  // clears the project's path does no harm.
  exemplo.monta(*prj);
  prj->caminho_projeto = caminho;
  // The calculation receives only the project, so the constant tables have to be filled inside it
  // first. The other functions here that calculate a mill keep the same order.
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  // This first save exists to be read back: the load that follows needs a complete project in the
  // file.
  grava_projeto(*prj);
  // Loaded, calculated and saved once more, as the program leaves a file it opens and closes, so
  // that the file holds what the program saves (an empty cell is written back as it loads).
  carrega_projeto(*prj);
  // The load has replaced the builder's values with those read from the file, so the results are
  // worked out again from them. Without this step the second save would not be sure to hold
  // results that match its own inputs.
  calcula_laminador(*prj);
  grava_projeto(*prj);
  // Added after the second save, directly through the connection, so that it is written once
  // although the project is saved twice. The date is a constant, so that the note does not change
  // with the day the examples are built.
  adiciona_nota(*prj->conexao_projeto, "2026-01-05", "0", "TOV", exemplo.nota);
  // Closed here, not left to the destructor, so that a failure to close can still be seen before
  // the caller renames the file. An open file can refuse to be renamed on some systems, Windows
  // among them.
  prj->conexao_projeto->close();
}

// Stops at the first failure. Examples already renamed keep their new content, those not reached
// keep their former file, and the old names at the end are not cleaned up. A temporary file left
// by a failed run is replaced by the next one, since its name is the same each time.
void grava_exemplos_programa(const std::string& pasta) {
  // Makes missing parent folders too; a folder that already exists is no error.
  fs::create_directories(pasta);
  for (const ExemploPrograma& e : exemplos_programa()) {
    // `final` is a plain variable name here: C++ gives the word a special meaning only in class
    // and virtual function declarations.
    const fs::path final = fs::path(pasta) / e.arquivo;
    // "Redondos.tov" is first written as ".Redondos.tov.novo". It lies in the same folder as the
    // final file because a rename works within one file system and does not copy across two. The
    // added ending also keeps an unfinished file from carrying the extension of a project.
    const fs::path temporario = fs::path(pasta) / (std::string(".") + e.arquivo + ".novo");
    grava_exemplo_programa(e, temporario.string());
    // Reached only when the file is complete and closed. It replaces an existing example of that
    // name in one step, and throws when it cannot.
    fs::rename(temporario, final);
  }
  // Examples shipped before under another name leave no file behind.
  for (const char* antigo : {"Laminador de 50 passes.tov", "Chatos e quadrados.tov"}) {
    // A name that is not there is no error, and one that cannot be removed is passed over, so old
    // leftovers do not fail a run whose new files are all in place. When an example is renamed its
    // former name belongs in this list; a name still used in the table must not be here, or the
    // file just written would be deleted.
    std::error_code ec;
    fs::remove(fs::path(pasta) / antigo, ec);
  }
}
