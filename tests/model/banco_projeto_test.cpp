// The project file: its tables, opening, loading and saving.
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/conversao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"

namespace {

using platform::DbConnection;
using platform::DbValue;

// Accepts whatever open_rowset accepts, so the count covers the stored rows of the table, whether
// or not they hold values.
int linhas(DbConnection& db, const std::string& tabela) { return db.open_rowset(tabela).record_count(); }

// Every value of a column of a table, in stored order.
std::vector<DbValue> coluna(DbConnection& db, const std::string& tabela, const std::string& nome) {
  // The result counts from 0 while the project's arrays count from 1: element 11 is the file's row
  // 12. The tests below that pair dados_passe[12] with index 11 rely on this shift.
  std::vector<DbValue> v;
  auto rs = db.open_rowset(tabela);
  for (rs.move_first(); !rs.eof(); rs.move_next()) v.push_back(rs.field(nome));
  return v;
}

// Runs statements separated by ";", one at a time.
void executa_comandos(DbConnection& db, const std::string& comandos) {
  // The split is purely textual, so a ";" inside a quoted value would cut a statement in two; the
  // statements given here have none. For "a;b" the pieces are positions 0 to 1 and 2 to 3, and the
  // next start, 4, lies past the end and stops the loop. A text ending in ";" leaves no empty last
  // statement, because the next start equals the size.
  for (std::size_t inicio = 0; inicio < comandos.size();) {
    std::size_t fim = comandos.find(';', inicio);
    if (fim == std::string::npos) fim = comandos.size();
    db.execute(comandos.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
}

// Opens the project on a file the way the open command does: path, flags cleared, open.
void abre(Projeto& prj, const std::string& caminho) {
  // abre_banco_projeto takes the file from the project itself, so the path has to be set first.
  // The flags are cleared because some tests open twice on the same project, and what they read
  // afterwards must come from the last open alone.
  prj.caminho_projeto = caminho;
  prj.erro_abertura_projeto = false;
  prj.projeto_sem_dados = false;
  prj.mensagem_abertura = 0;
  abre_banco_projeto(prj);
}

// ---------------------------------------------------------------------------------------------
// The format of a new file.

struct ColunaEsperada {
  // A name is checked for existence and for width, so a column of a type without a width still
  // needs its entry here, with 0.
  const char* nome;
  int largura;  // varchar width; 0 for other types
};

// Pins the layout a new file must have. A column added, dropped, renamed or given another width in
// cria_arquivo_projeto fails here until the lists below are changed with it.
TEST(FormatoDoArquivo, NovoArquivoTemAsQuinzeTabelasEOsDezesseisAcos) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("novo.tov");
  cria_arquivo_projeto(caminho);
  DbConnection db;
  db.open(caminho);

  // These nine tables have named columns, listed one by one. The six tables whose columns are only
  // numbered are checked from a prefix and a count further down.
  const struct {
    const char* tabela;
    std::vector<ColunaEsperada> colunas;
  } tabelas[] = {
      {"geral",
       {{"nome", 150}, {"quantidade_de_produtos", 50}, {"numero_de_passes", 0}, {"numero_de_passes_an", 0},
        {"numero_de_trens", 0}, {"quantidade_de_motores", 0}, {"aco_laminado", 50}, {"descricao", 250},
        {"dados_adicionais", 250}, {"numero_despontes", 0}, {"numeroblocos", 0}}},
      {"trens",
       {{"numero_do_trem", 0}, {"primeiro_passe", 20}, {"nome_do_trem", 150}, {"numero_de_gaiolas", 0},
        {"tipo_do_trem", 150}}},
      {"motores",
       {{"nome_do_motor", 150}, {"tipo_do_motor", 150}, {"potencia_nominal", 150}, {"rotacao_base_nominal", 150},
        {"rotacao_maxima", 150}, {"potencia_rotacao_maxima", 150}, {"tensao_nominal", 150}, {"fatorregulagem", 150}}},
      {"gaiolas",
       {{"nome_da_gaiola", 150}, {"numero_da_gaiola", 0}, {"numero_do_trem", 0}, {"tipo_da_gaiola", 150},
        {"numero_de_veios", 0}, {"diametro_max_cilindros", 150}, {"diametro_min_cilindros", 150},
        {"diametro_pescoco_cilindros", 150}, {"largura_mesa_cilindros", 150}, {"material_cilindros", 150},
        {"tipo_de_mancal", 150}, {"torque_vazio_gaiola", 150}, {"relacao_transmissao", 150},
        {"motor_de_acionamento", 150}, {"fator_de_torque", 150}, {"distancia_passe_seguinte", 150},
        {"distancia_gaiola_seguinte", 150}, {"tempo_passe_seguinte", 150}, {"numero_passes", 150},
        {"numero_primeiro_passe", 150}, {"laminagaiola", 5}, {"caixadagua", 5}, {"distanciaateagua", 10},
        {"comprimentocaixa", 5}, {"perdacaixa", 10}, {"IDgaiola", 10}}},
      {"dados_impressao",
       {{"idpasse", 10}, {"empresa", 255}, {"desenho", 255}, {"data_desenho", 20}, {"visto", 20}, {"data_visto", 20},
        {"aprovacao", 255}, {"aprovacao_data", 20}, {"numero_desenho", 10}, {"vinculado", 20}, {"revisao", 255}}},
      {"acolaminados",
       {{"IDacolaminados", 0}, {"IDRestring", 0}, {"Fat_acolaminado", 10}, {"dsc_acolaminado", 150}, {"estalistado", 0}}},
      {"idpasse", {{"numerotrem", 0}, {"numerogaiola", 0}, {"numeropasse", 0}, {"IDpasse", 10}}},
      {"notas", {{"idcount", 0}, {"datarev", 0}, {"numrev", 10}, {"autorrev", 150}, {"textorev", 0}}},
      {"blocos", {{"nomebloco", 150}, {"ngaiolas", 0}, {"primeiragaiola", 150}}},
  };
  for (const auto& t : tabelas) {
    // Fatal, because the rowset opened next needs the table to exist.
    ASSERT_TRUE(db.table_exists(t.tabela)) << t.tabela;
    const auto rs = db.open_rowset(t.tabela);
    // The count together with the existence check of each listed name makes the comparison exact:
    // with distinct names, an extra column changes the count and a renamed one fails the lookup.
    EXPECT_EQ(rs.columns().size(), t.colunas.size()) << t.tabela;
    for (const auto& c : t.colunas) {
      EXPECT_TRUE(db.column_exists(t.tabela, c.nome)) << t.tabela << "." << c.nome;
      const auto largura = db.column_width(t.tabela, c.nome);
      // column_width gives no value for a column without a declared width, and value_or turns that
      // into 0. An expected 0 therefore fails when an integer column gains a width, just as an
      // expected 150 fails when a text column loses its own.
      EXPECT_EQ(largura.value_or(0), c.largura) << t.tabela << "." << c.nome;
    }
  }
  // Column names are built from the prefix and a number starting at 1, so dadcalc has d1 to d50
  // and equip has e1 to e20. Each of these columns is 150 wide, whatever it holds.
  const struct {
    const char* tabela;
    const char* prefixo;
    int colunas;
  } numeradas[] = {{"dadcalc", "d", 50}, {"equip", "e", 20}, {"equip1", "e", 20},
                   {"gerai", "g", 35},   {"passe", "p", 30}, {"passe1", "p", 30}};
  for (const auto& t : numeradas) {
    ASSERT_TRUE(db.table_exists(t.tabela)) << t.tabela;
    EXPECT_EQ(db.open_rowset(t.tabela).columns().size(), static_cast<std::size_t>(t.colunas)) << t.tabela;
    for (int i = 1; i <= t.colunas; ++i) {
      const std::string nome = t.prefixo + std::to_string(i);
      EXPECT_EQ(db.column_width(t.tabela, nome).value_or(0), 150) << t.tabela << "." << nome;
    }
  }

  // Nothing else: the fifteen tables, and data only in acolaminados.
  auto todas = db.open_rowset("select name from sqlite_master where type = 'table' and name not like 'sqlite_%'");
  // Nine tables with named columns and six with numbered ones. The filter on sqlite_ leaves out
  // the tables SQLite keeps for itself, which would otherwise upset the count.
  EXPECT_EQ(todas.record_count(), 15);
  for (const char* t : {"geral", "gerai", "equip", "equip1", "passe", "passe1", "dadcalc", "trens", "gaiolas",
                        "motores", "blocos", "idpasse", "dados_impressao", "notas"})
    EXPECT_EQ(linhas(db, t), 0) << t;

  // The factors are compared as text with a point as separator, so "1.30" or "1,3" would fail
  // although the number is the same. The order is that of the rows: the fourth steel has "1.2".
  const char* fatores[] = {"1",   "1.1", "1.15", "1.2",  "1.3", "1.35", "1.3", "1.3",
                           "1.35", "1.35", "1.3", "1.3", "1.35", "1.3", "1.35", "1.35"};
  auto acos = db.open_rowset("acolaminados");
  // Fatal, since the loop indexes fatores with the row number and a seventeenth row would read
  // past the end of the array.
  ASSERT_EQ(acos.record_count(), 16);
  int i = 0;
  for (acos.move_first(); !acos.eof(); acos.move_next(), ++i) {
    EXPECT_EQ(acos.field("IDacolaminados").to_int(), i + 1);
    // The two numbers run in step: row 1 holds 374 and row 16 holds 389.
    EXPECT_EQ(acos.field("IDRestring").to_int(), 374 + i);
    EXPECT_EQ(acos.field("Fat_acolaminado").to_text(), fatores[i]);
    EXPECT_EQ(acos.field("dsc_acolaminado").to_text(), "tov");
    EXPECT_EQ(acos.field("estalistado").to_int(), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Opening.

TEST(AbreBancoProjeto, CaminhoVazioNaoFazNada) {
  // Starts from a project that had no connection: the pointer has to stay null, so the empty path
  // must be noticed before a connection object is made. The second half repeats the call on a
  // project that already has an open file.
  Projeto prj;
  abre(prj, "");
  EXPECT_FALSE(prj.erro_abertura_projeto);
  EXPECT_FALSE(prj.projeto_sem_dados);
  EXPECT_EQ(prj.mensagem_abertura, 0);
  EXPECT_EQ(prj.conexao_projeto, nullptr);

  PastaTemporaria pasta;
  grava_exemplo_em_arquivo(prj, pasta.arquivo("a.tov"));
  abre(prj, "");
  EXPECT_TRUE(prj.conexao_projeto->is_open());  // the connection is left as it was
}

// A file SQLite cannot read is an error, which is kept apart from a project without data: only one
// of the two flags is set, and the message number follows it.
TEST(AbreBancoProjeto, ArquivoDeTextoNaoEhProjeto) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("texto.tov");
  std::ofstream(caminho) << "isto não é um banco de dados\n";
  const std::string antes = conteudo_arquivo(caminho);
  Projeto prj;
  abre(prj, caminho);
  EXPECT_TRUE(prj.erro_abertura_projeto);
  EXPECT_FALSE(prj.projeto_sem_dados);
  EXPECT_EQ(prj.mensagem_abertura, kTextoFormatoInvalido);
  // Unlike after an empty path, the connection object exists here and is merely closed, so callers
  // can ask is_open without a null check.
  EXPECT_FALSE(prj.conexao_projeto->is_open());
  EXPECT_EQ(conteudo_arquivo(caminho), antes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1);  // no journal left
}

// SQLite creates a missing file by default when it opens one. The open must not let that happen,
// or a mistyped path would leave an empty file behind and look like a project without data.
TEST(AbreBancoProjeto, ArquivoInexistenteNaoECriado) {
  PastaTemporaria pasta;
  Projeto prj;
  abre(prj, pasta.arquivo("falta.tov"));
  EXPECT_TRUE(prj.erro_abertura_projeto);
  EXPECT_EQ(prj.mensagem_abertura, kTextoFormatoInvalido);
  EXPECT_FALSE(std::filesystem::exists(pasta.arquivo("falta.tov")));
}

// The tables are there but geral has no row. That is a valid file, so its connection stays open,
// in contrast to the refused files, whose connection is closed.
TEST(AbreBancoProjeto, GeralVaziaEhArquivoSemDados) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("vazio.tov");
  cria_arquivo_projeto(caminho);
  Projeto prj;
  abre(prj, caminho);
  EXPECT_TRUE(prj.projeto_sem_dados);
  EXPECT_FALSE(prj.erro_abertura_projeto);
  EXPECT_EQ(prj.mensagem_abertura, kTextoSemDados);
  ASSERT_TRUE(prj.conexao_projeto);
  EXPECT_TRUE(prj.conexao_projeto->is_open());
}

TEST(AbreBancoProjeto, RegraDeColunaDanificadaRecusaOArquivoOuDeixaGravar) {
  // One byte changed in a CHECK constraint of table geral as it is stored in the file: a rule that
  // refuses every number is refused at the open, so no edit is lost to a failing save later; a
  // harmless change opens, and an edit is saved.
  const struct {
    // Both replacements keep the length of the text, as a single damaged byte would. In the first,
    // the quoted name no longer matches a column; SQLite then usually takes it for a text literal,
    // so the check stops depending on the number being stored. In the second only the constraint's
    // own name changes, and the rule still works.
    const char* caso;
    const char* de;
    const char* para;
    bool recusado;
  } casos[] = {
      {"nome de coluna na regra", "AND \"numeroblocos\" BETWEEN", "AND \"numerobloco,\" BETWEEN", true},
      {"nome da regra", "\"tov_width_nome\"", "\"tov_width_nomf\"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTemporaria pasta;
    const std::string caminho = pasta.arquivo("exemplo.tov");
    {
      Projeto origem;
      grava_exemplo_em_arquivo(origem, caminho);
      // The project's connection is closed before the raw one changes the schema, so that the
      // later open reads the damaged text and not a schema parsed earlier.
      origem.conexao_projeto->close();
    }
    sqlite3* bruto = nullptr;
    ASSERT_EQ(sqlite3_open(caminho.c_str(), &bruto), SQLITE_OK);
    // SQLite refuses an update of sqlite_schema unless writable_schema is on for the same
    // connection, so both statements go through one sqlite3_exec. The text in de has to match the
    // stored schema exactly, because replace returns its input as it was when it finds nothing.
    const std::string sql = std::string("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '") +
                            c.de + "', '" + c.para + "') WHERE name = 'geral'";
    ASSERT_EQ(sqlite3_exec(bruto, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(bruto), 1);
    sqlite3_close(bruto);
    // Read after the damage was written, so the comparison below shows what the refused open did
    // to the file, not what the test did.
    const std::string antes = conteudo_arquivo(caminho);

    Projeto prj;
    abre(prj, caminho);
    EXPECT_EQ(prj.erro_abertura_projeto, c.recusado);
    if (c.recusado) {
      EXPECT_EQ(prj.mensagem_abertura, kTextoFormatoInvalido);
      EXPECT_FALSE(prj.conexao_projeto->is_open());
      EXPECT_EQ(conteudo_arquivo(caminho), antes);
      continue;
    }
    // The accepted case has to go the whole way: load, change, save, and read back through a
    // second project. Opening alone would not exercise the constraints, which SQLite applies only
    // when rows are written.
    carrega_projeto(prj);
    prj.nome_laminador = "Outro laminador";
    EXPECT_NO_THROW(grava_projeto(prj));
    prj.conexao_projeto->close();
    Projeto relido;
    abre(relido, caminho);
    carrega_projeto(relido);
    EXPECT_EQ(relido.nome_laminador, "Outro laminador");
  }
}

// One project has one connection. After a failed second open the first file must not stay open, or
// a later save would go to a.tov while caminho_projeto already names b.tov.
TEST(AbreBancoProjeto, SegundaAberturaFechaAPrimeiraMesmoQuandoFalha) {
  PastaTemporaria pasta;
  Projeto prj;
  grava_exemplo_em_arquivo(prj, pasta.arquivo("a.tov"));
  prj.conexao_projeto->close();
  abre(prj, pasta.arquivo("a.tov"));
  EXPECT_FALSE(prj.erro_abertura_projeto);
  EXPECT_FALSE(prj.projeto_sem_dados);
  EXPECT_TRUE(prj.conexao_projeto->is_open());
  EXPECT_EQ(prj.conexao_projeto->path(), pasta.arquivo("a.tov"));

  const std::string texto = pasta.arquivo("b.tov");
  std::ofstream(texto) << "nada";
  abre(prj, texto);
  EXPECT_TRUE(prj.erro_abertura_projeto);
  EXPECT_FALSE(prj.conexao_projeto->is_open());
}

// ---------------------------------------------------------------------------------------------
// Saving.

class GravaProjeto : public ::testing::Test {
 protected:
  // The example is saved and its connection left open, so a test can change prj in memory, save,
  // and look at the rows at once.
  void SetUp() override { grava_exemplo_em_arquivo(prj, pasta.arquivo("exemplo.tov")); }
  // Reads through the project's own connection. It must not be called while a test has moved that
  // connection into another project, because the pointer is then empty.
  DbConnection& db() { return *prj.conexao_projeto; }
  // Declared before prj, so it is destroyed after it and the folder object outlives the project
  // that has a file open in it.
  PastaTemporaria pasta;
  Projeto prj;
};

// The per-pass tables have 50 rows however many passes there are, while other tables follow the
// project: 8 stands are the 2 of train 1 plus the 6 of train 2, and 11 keys are 3 + 2 passes for
// the first train and one for each stand of the second.
TEST_F(GravaProjeto, LinhasDeCadaTabela) {
  const struct {
    const char* tabela;
    int linhas;
  } casos[] = {{"equip", 50},  {"equip1", 50}, {"passe", 50},   {"passe1", 50},  {"geral", 1},
               {"gerai", 1},   {"dadcalc", 30}, {"trens", 2},   {"gaiolas", 8},  {"motores", 2},
               {"blocos", 0},  {"idpasse", 11}, {"acolaminados", 16}, {"notas", 0}, {"dados_impressao", 0}};
  // The first round checks the save made by SetUp and the second the save made at the end of the
  // first round. A save that added rows instead of replacing them would show 100 rows in equip on
  // the second round.
  for (int vez = 0; vez < 2; ++vez) {
    for (const auto& c : casos) EXPECT_EQ(linhas(db(), c.tabela), c.linhas) << c.tabela;
    grava_projeto(prj);  // a second save writes the same rows
  }
  for (int d = 1; d <= 50; ++d)
    for (const DbValue& v : coluna(db(), "dadcalc", "d" + std::to_string(d))) EXPECT_TRUE(v.is_null());
  for (const DbValue& v : coluna(db(), "gaiolas", "relacao_transmissao")) EXPECT_TRUE(v.is_null());
  // Rows beyond the last pass are stored with their cleared value.
  EXPECT_EQ(coluna(db(), "equip", "e1")[30], DbValue("0"));
  // Index 49 is row 50, the last one, and p30 is the last groove column, so this looks at the far
  // corner of the table.
  EXPECT_EQ(coluna(db(), "passe", "p30")[49], DbValue("0"));
}

// Follows an empty cell from memory to the file and back. The three kinds of cells differ on the
// way: groove cells turn to "0" in memory during the save, equipment cells do so only when read
// back, and general cells come back empty.
TEST_F(GravaProjeto, CelulaVaziaEhNulaNoArquivo) {
  prj.dados_passe[12][5] = "";
  prj.dados_passe1[3][1] = "";
  prj.dados_equip[12][5] = "";
  prj.dados_gerais[3] = "";
  grava_projeto(prj);
  EXPECT_TRUE(coluna(db(), "passe", "p5")[11].is_null());
  EXPECT_TRUE(coluna(db(), "passe1", "p1")[2].is_null());
  EXPECT_TRUE(coluna(db(), "equip", "e5")[11].is_null());
  EXPECT_TRUE(coluna(db(), "gerai", "g3")[0].is_null());
  EXPECT_EQ(coluna(db(), "passe", "p6")[11], DbValue("0"));  // "0" is a value, not Null
  // In memory the groove cells hold "0" from now on; the equipment and general cells stay empty.
  EXPECT_EQ(prj.dados_passe[12][5], "0");
  EXPECT_EQ(prj.dados_passe1[3][1], "0");
  EXPECT_EQ(prj.dados_equip[12][5], "");
  EXPECT_EQ(prj.dados_gerais[3], "");
  // Read back, a Null cell holds its cleared value.
  carrega_projeto(prj);
  EXPECT_EQ(prj.dados_passe[12][5], "0");
  EXPECT_EQ(prj.dados_equip[12][5], "0");
  EXPECT_EQ(prj.dados_gerais[3], "");
}

// A header field with no value is still written, as a single space for a text and as 0 for a
// count. Motors and blocks are written up to their counts, not up to the last filled entry: motor
// 3 is dropped because the example counts 2.
TEST_F(GravaProjeto, CabecalhoNuloEContagens) {
  prj.descricao_projeto = Valor();
  prj.aco_laminado_projeto = Valor();
  prj.numero_despontes_projeto = Valor();
  prj.motores_laminador[3] = {"M3", "CC", "1", "1", "1", "1", "1", "1"};  // above the count
  prj.blocos_laminador[1] = {"B1", 4, "C3"};                                // quantidade_blocos is 0
  grava_projeto(prj);
  EXPECT_EQ(coluna(db(), "geral", "descricao")[0], DbValue(" "));
  EXPECT_EQ(coluna(db(), "geral", "aco_laminado")[0], DbValue(" "));
  EXPECT_EQ(coluna(db(), "geral", "numero_despontes")[0].to_int(), 0);
  EXPECT_EQ(linhas(db(), "motores"), 2);
  EXPECT_EQ(linhas(db(), "blocos"), 0);
}

TEST_F(GravaProjeto, ChavesDasGaiolasNaTabelaIdpasse) {
  // A stand with no pass count has no rows; an empty or cleared key has none either, while the
  // short key of an older file keeps its row.
  prj.trens_laminador[2].gaiolas.numero_passes[6] = "";
  prj.trens_laminador[2].gaiolas.numero_passes[5] = "0";
  prj.trens_laminador[2].gaiolas.id_passes[1][1] = "0";
  prj.trens_laminador[2].gaiolas.id_passes[2][1] = "";
  prj.trens_laminador[2].gaiolas.id_passes[3][1] = "42";
  grava_projeto(prj);
  const auto chaves = coluna(db(), "idpasse", "IDpasse");
  // Of the 11 rows of the example, four go: C6 and C5 for lack of passes, C1 and C2 for lack of a
  // key. What remains is D1's three passes and D2's two at indexes 0 to 4, C3 at 5 and C4 at 6.
  ASSERT_EQ(chaves.size(), 7u);
  EXPECT_EQ(chaves[0], DbValue(chave_exemplo(1, 1, 1)));
  EXPECT_EQ(chaves[5], DbValue("42"));
  EXPECT_EQ(chaves[6], DbValue(chave_exemplo(2, 4)));
  // Read back, the short key is the stand's key again.
  carrega_projeto(prj);
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.id_passes[3][1], "42");
  const auto passes = coluna(db(), "idpasse", "numeropasse");
  // The pass number counts within the stand, so the third row, D1's last pass, holds 3.
  EXPECT_EQ(passes[2].to_int(), 3);
}

// Some columns of gaiolas are copies taken at the save from the row of the stand's first pass. Row
// 5 of dados_equip feeds D2, stored second; C2 is parked, so its values come from dados_equip1
// instead. A number written "3,0" is stored in its short form, "3".
TEST_F(GravaProjeto, GaiolaTomaOEquipamentoDoPrimeiroPasse) {
  prj.dados_equip[5][2] = "2";   // D2's first pass
  prj.dados_equip[5][7] = "3,0";
  prj.dados_equip1[kLinhaEstacionadaExemplo][9] = "3";  // C2 is parked
  grava_projeto(prj);
  EXPECT_EQ(coluna(db(), "gaiolas", "numero_de_veios")[1].to_int(), 2);
  EXPECT_EQ(coluna(db(), "gaiolas", "material_cilindros")[1], DbValue("3"));
  EXPECT_EQ(coluna(db(), "gaiolas", "tipo_de_mancal")[3], DbValue("3"));
  EXPECT_EQ(coluna(db(), "gaiolas", "torque_vazio_gaiola")[0], DbValue("15"));
  EXPECT_EQ(coluna(db(), "gaiolas", "tempo_passe_seguinte")[2], DbValue("2,1"));
}

// A save is all or nothing, for the file and for the project in memory. Each case breaks one value
// that its column refuses: a name of 151 characters for a width of 150, "Talvez" with 6 for a
// width of 5, a key of 11 for a width of 10. The last one sits in the final cell of passe1, so
// that other tables can already have been written when it fails.
TEST_F(GravaProjeto, FalhaDeixaOArquivoComoEstava) {
  prj.conexao_projeto->close();
  // The bytes are read with the connection closed, here and at the end, so both readings see the
  // file at rest.
  const std::string antes = conteudo_arquivo(prj.caminho_projeto);
  prj.conexao_projeto->open(prj.caminho_projeto);
  const struct {
    const char* caso;
    void (*estraga)(Projeto&);
  } casos[] = {
      {"nome longo", [](Projeto& p) { p.nome_laminador = std::string(151, 'x'); }},
      {"aço longo", [](Projeto& p) { p.aco_laminado_projeto = std::string(51, 'a'); }},
      {"caixa d'água longa", [](Projeto& p) { p.trens_laminador[2].gaiolas.caixadagua[6] = "Talvez"; }},
      {"chave longa", [](Projeto& p) { p.trens_laminador[1].gaiolas.id_passes[1][1] = "12345678901"; }},
      {"despontes não numérico", [](Projeto& p) { p.numero_despontes_projeto = "dois"; }},
      {"célula longa no fim", [](Projeto& p) { p.dados_passe1[50][30] = std::string(151, '9'); }},
  };
  for (const auto& c : casos) {
    Projeto outro;
    outro.caminho_projeto = prj.caminho_projeto;
    // Each case gets a fresh example but goes on with the one open connection, which is lent to
    // outro and taken back below. The connection therefore also has to be usable after the failed
    // save before it.
    outro.conexao_projeto = std::move(prj.conexao_projeto);
    monta_projeto_exemplo(outro);
    c.estraga(outro);
    // A successful save turns an empty groove cell into "0" in memory. That it is still empty
    // after the throw shows the change is not made when the save fails.
    outro.dados_passe[20][3] = "";
    EXPECT_ANY_THROW(grava_projeto(outro)) << c.caso;
    EXPECT_EQ(outro.dados_passe[20][3], "") << c.caso;
    // Has to come before the row counts, since db() goes through prj.
    prj.conexao_projeto = std::move(outro.conexao_projeto);
    EXPECT_EQ(linhas(db(), "equip"), 50) << c.caso;
    EXPECT_EQ(linhas(db(), "trens"), 2) << c.caso;
  }
  prj.conexao_projeto->close();
  EXPECT_EQ(conteudo_arquivo(prj.caminho_projeto), antes);
}

// Without a path there is no file to write, and the save returns quietly instead of throwing. A
// project closed after a failed load depends on this, because its path has been emptied.
TEST(GravaProjetoSemCaminho, NaoFazNada) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  EXPECT_NO_THROW(grava_projeto(prj));
  EXPECT_EQ(prj.dados_passe[30][3], "0");
}

// ---------------------------------------------------------------------------------------------
// Loading.

class CarregaProjeto : public ::testing::Test {
 protected:
  // origem lives only inside SetUp, so the project that wrote the file is gone before a test
  // changes or opens it.
  void SetUp() override {
    caminho = pasta.arquivo("exemplo.tov");
    Projeto origem;
    grava_exemplo_em_arquivo(origem, caminho);
  }
  // Changes the file through a connection of its own (values bound as parameters).
  void altera(const std::string& sql, const platform::DbParams& params = {}) {
    DbConnection db;
    db.open(caminho);
    db.execute(sql, params);
    db.close();
  }
  // The fatal check can be used here because the function returns void. It leaves only this
  // function, so the calling test still goes on after a failed open.
  void carrega(Projeto& prj) {
    abre(prj, caminho);
    ASSERT_FALSE(prj.erro_abertura_projeto);
    carrega_projeto(prj);
  }
  PastaTemporaria pasta;
  std::string caminho;
};

// The first comparison is against the example built in memory, not against another load, so a
// value lost on the way to the file and one lost on the way back both show. The second round then
// proves that saving loaded data changes nothing.
TEST_F(CarregaProjeto, CarregarGravarCarregarDevolveTodosOsValores) {
  Projeto primeiro;
  carrega(primeiro);
  Projeto esperado;
  monta_projeto_exemplo(esperado);
  espera_projetos_iguais(primeiro, esperado);
  // The distances are held as numbers after a load.
  EXPECT_TRUE(primeiro.trens_laminador[1].gaiolas.distancia_gaiola_seguinte[2].is_real());
  EXPECT_DOUBLE_EQ(primeiro.trens_laminador[1].gaiolas.distancia_gaiola_seguinte[2].to_double(), 8.5);

  grava_projeto(primeiro);
  primeiro.conexao_projeto->close();
  Projeto segundo;
  carrega(segundo);
  espera_projetos_iguais(segundo, primeiro);
}

// The old position and an old result are set first to show that a load resets both. Field 20 gives
// the count of analysed passes: "6,5" is read with a comma as separator and rounded to 6, where
// rounding halves up would give 7. Field 19 fills the first pass and its copy.
TEST_F(CarregaProjeto, PasseAtualEhDoisEContadoresDosCampos19e20) {
  altera("update gerai set g19 = ?, g20 = ?", {"3", "6,5"});
  Projeto prj;
  prj.passe_atual = 9;
  prj.resultados_passe[40][80] = 1;
  carrega(prj);
  EXPECT_EQ(prj.passe_atual, 2);
  EXPECT_EQ(prj.passes_analisados, 6);  // half to even
  EXPECT_EQ(prj.primeiro_passe_laminador, 3);
  EXPECT_EQ(prj.primeiro_passe_laminador_copia, 3);
  EXPECT_EQ(prj.resultados_passe[40][80], 0.0);
}

// With no path, the load returns before it clears anything. If the clearing came first, the
// example would be lost although nothing could be read in its place.
TEST_F(CarregaProjeto, CaminhoVazioNaoLimpaNemLe) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  carrega_projeto(prj);
  EXPECT_EQ(prj.total_trens, 2);
  EXPECT_EQ(prj.dados_equip[2][1], "Caixa HV");
}

// A load rewrites older codes, names in Spanish and decimal points into the present form, field by
// field and not uniformly. ",75" becomes "0,75" in passe but stays ",75" in passe1; "2500.0" is
// shortened to "2500" while a maximum speed of "1200.5" keeps its point; and the steel's
// description keeps "10.45" because it is free text.
TEST_F(CarregaProjeto, ConverteCodigosIdiomaESeparadores) {
  altera("update equip set e1 = ? where rowid = 2", {"CAIX"});
  altera("update equip set e1 = ? where rowid = 3", {"Caixa Horizontal"});
  altera("update equip set e1 = ? where rowid = 6", {"Rombo horizontal"});
  altera("update equip set e1 = ? where rowid = 8", {"OVRD"});
  altera("update equip set e17 = ? where rowid = 1", {"Si"});
  altera("update equip set e15 = ? where rowid = 7", {"20.50"});
  altera("update equip1 set e1 = ? where rowid = 8", {"OVAL"});
  altera("update passe set p3 = ? where rowid = 9", {"68.25"});
  altera("update passe set p4 = ? where rowid = 9", {",75"});
  altera("update passe1 set p4 = ? where rowid = 8", {",75"});
  altera("update trens set tipo_do_trem = ?, primeiro_passe = ? where numero_do_trem = 1", {"Abierto Duo", "Por abajo"});
  altera("update gaiolas set tipo_da_gaiola = ? where nome_da_gaiola = 'C1'", {"duo voladizo"});
  altera("update gaiolas set distancia_gaiola_seguinte = ? where nome_da_gaiola = 'C1'", {"3.75"});
  altera("update motores set potencia_nominal = ?, rotacao_maxima = ? where nome_do_motor = 'M1'", {"2500.0", "1200.5"});
  altera("update gerai set g2 = ?, g27 = ?, g5 = ?", {"SAE 10.45 acalmado", "Palanquilla Cuadrada", "1.35"});

  Projeto prj;
  carrega(prj);
  const struct {
    const char* onde;
    std::string obtido, esperado;
  } casos[] = {
      {"código", prj.dados_equip[2][1], "Caixa HV"},
      {"nome antigo", prj.dados_equip[3][1], "Caixa H"},
      {"nome espanhol", prj.dados_equip[6][1], "Diamante Horizontal"},
      {"OVRD fica", prj.dados_equip[8][1], "OVRD"},
      {"código estacionado", prj.dados_equip1[8][1], "Oval"},
      {"Si", prj.dados_equip[1][17], "Sim"},
      {"separador", prj.dados_equip[7][15], "20,5"},
      {"separador canal", prj.dados_passe[9][3], "68,25"},
      {"zero à frente", prj.dados_passe[9][4], "0,75"},
      {"estacionado sem zero", prj.dados_passe1[8][4], ",75"},
      {"tipo de trem", prj.trens_laminador[1].tipo_do_trem, "Aberto Duo"},
      {"primeiro passe", prj.trens_laminador[1].primeiro_passe, "Em Baixo"},
      {"tipo de gaiola", prj.trens_laminador[2].gaiolas.tipo_da_gaiola[1], "duo cantilever"},
      {"distância", texto_do_valor(prj.trens_laminador[2].gaiolas.distancia_gaiola_seguinte[1], 0), "3,75"},
      {"potência", prj.motores_laminador[1].potencia_nominal, "2500"},
      {"rotação máxima como está", prj.motores_laminador[1].rotacao_maxima, "1200.5"},
      {"descrição do aço é texto livre", prj.dados_gerais[2], "SAE 10.45 acalmado"},
      {"matéria-prima", prj.dados_gerais[27], "Tarugo Quadrado"},
      {"fator", prj.dados_gerais[5], "1,35"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado) << c.onde;

  // The file holds what was loaded, at once.
  prj.conexao_projeto->close();
  DbConnection db;
  db.open(caminho);
  EXPECT_EQ(coluna(db, "equip", "e1")[1], DbValue("Caixa HV"));
  EXPECT_EQ(coluna(db, "passe", "p4")[8], DbValue("0,75"));
  EXPECT_EQ(coluna(db, "trens", "tipo_do_trem")[0], DbValue("Aberto Duo"));
  // Rows of gaiolas follow the trains, so index 2 is C1, after D1 and D2.
  EXPECT_EQ(coluna(db, "gaiolas", "distancia_gaiola_seguinte")[2], DbValue("3,75"));
}

// Three general fields have a fallback: 1 and 32 go to "0,5" and 35 goes to "1". It applies to a
// Null and to blanks; for field 35 also to a word and to "0". Other numbers are kept, with a comma
// as separator and no trailing zeros, so "1.50" becomes "1,5".
TEST_F(CarregaProjeto, CamposGeraisComValorPadrao) {
  const struct {
    const char* g1;
    const char* g32;
    const char* g35;
    const char* e1, *e32, *e35;
  } casos[] = {
      {"", "   ", "", "0,5", "0,5", "1"},
      {"2", "1.5", "palavra", "2", "1,5", "1"},
      {"0,5", "0,5", "0", "0,5", "0,5", "1"},
      {"0,5", "0,5", "1.50", "0,5", "0,5", "1,5"},
  };
  for (const auto& c : casos) {
    // An empty text in the table of cases stands for Null, so it is bound as a DbValue without a
    // value. The blanks of g32 are bound as they are, because a field of spaces is a case of its
    // own.
    altera("update gerai set g1 = ?, g32 = ?, g35 = ?",
           {*c.g1 ? DbValue(c.g1) : DbValue(), DbValue(c.g32), *c.g35 ? DbValue(c.g35) : DbValue()});
    Projeto prj;
    carrega(prj);
    EXPECT_EQ(prj.dados_gerais[1], c.e1) << c.g1;
    EXPECT_EQ(prj.dados_gerais[32], c.e32) << c.g32;
    EXPECT_EQ(prj.dados_gerais[35], c.e35) << c.g35;
  }
}

// Field 26 decides which diameter the passes of a stand receive at a load: 0 the maximum, 1 the
// mean, 2 the minimum, and 3 leaves each pass its own. For D1 the mean of 481 and 420 is 450,5,
// stored as the whole number 450; for D2, 600 and 540 give 570. A basis given in words is turned
// into its number.
TEST_F(CarregaProjeto, BaseDoDiametroDosCilindros) {
  // Stand D1 (rows 2 to 4): maximum 481, minimum 420; its passes hold 500 of their own. D2 (rows 5
  // and 6): maximum 600, minimum 540.
  altera("update gaiolas set diametro_max_cilindros = '481' where nome_da_gaiola = 'D1'");
  altera("update gaiolas set diametro_min_cilindros = '420' where nome_da_gaiola = 'D1'");
  const struct {
    const char* base;
    const char* d1;  // e6 of rows 2 to 4
    const char* d2;  // e6 of rows 5 and 6
    const char* base_depois;
  } casos[] = {
      {"0", "481", "600", "0"},
      {"1", "450", "570", "1"},
      {"2", "420", "540", "2"},
      {"3", "500", "500", "3"},
      {"máximo", "481", "600", "0"},
      {"médio", "450", "570", "1"},
      {"mínimo", "420", "540", "2"},
      {"outro diâmetro", "500", "500", "3"},
      // A basis the process page shows as "máximo" is the maximum, from the first stand on: the
      // empty one of a new project and a text of no basis.
      {"", "481", "600", "0"},
      {"qualquer", "481", "600", "0"},
  };
  for (const auto& c : casos) {
    altera("update gerai set g26 = ?", {c.base});
    // Needed before every case: the load saves the diameters it has set, so without this the 500
    // that basis 3 has to leave alone would already be gone from the file.
    altera("update equip set e6 = '500' where rowid between 2 and 6");
    Projeto prj;
    carrega(prj);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][6], c.d1) << c.base << " row " << r;
    for (int r = 5; r <= 6; ++r) EXPECT_EQ(prj.dados_equip[r][6], c.d2) << c.base << " row " << r;
    EXPECT_EQ(prj.dados_gerais[26], c.base_depois) << c.base;
  }
}

TEST_F(CarregaProjeto, BaseDoDiametroSegueAsGaiolasQueNaoLaminam) {
  // Train 2: C1 row 7, C2 parked, C3 row 8 (one row up), ..., C6 row 11. A comma is a decimal
  // separator in a diameter.
  altera("update gaiolas set diametro_max_cilindros = '461' where nome_da_gaiola = 'C1'");
  altera("update gaiolas set diametro_max_cilindros = '470' where nome_da_gaiola = 'C2'");
  altera("update gaiolas set diametro_max_cilindros = '455' where nome_da_gaiola = 'C3'");
  altera("update gaiolas set diametro_max_cilindros = '452,5' where nome_da_gaiola = 'C6'");
  // If the parked stand were counted as having a row in equip, C3's 455 would land on row 9 and
  // C2's 470 on row 8. The check on row 8 catches that shift, and the one on row 11 shows that the
  // stands after it stay in step.
  Projeto prj;
  carrega(prj);
  EXPECT_EQ(prj.dados_equip[7][6], "461");
  EXPECT_EQ(prj.dados_equip[8][6], "455");
  EXPECT_EQ(prj.dados_equip[11][6], "452,5");
  // C2's maximum was set to 470 above, yet the parked row still shows 480: the basis is applied to
  // the rows of equip and not to those of equip1.
  EXPECT_EQ(prj.dados_equip1[kLinhaEstacionadaExemplo][6], "480");  // the parked row keeps its own
}

// These files open without error and are refused only when loaded. A load ends with a save, so
// accepting one of them would write the misread project over the user's data. The refusal has to
// come before the file is touched, and the project must end up empty, closed and without a path.
TEST_F(CarregaProjeto, ArquivoIlegivelFechaOProjetoENaoMudaOArquivo) {
  const struct {
    const char* caso;
    const char* sql;
    // Empty unless a case gives a text. Searching for an empty text finds it at position 0, so
    // cases without a reason pass the check on the message with whatever the exception says. The
    // cases with moved rows do name one: row 9 of equip put at the end becomes the 50th, and the
    // message has to give both positions.
    const char* motivo = "";  // part of the reason given
  } casos[] = {
      {"trens demais", "update geral set numero_de_trens = 51"},
      {"trens negativos", "update geral set numero_de_trens = -1"},
      {"motores demais", "update geral set quantidade_de_motores = 51"},
      {"blocos demais", "update geral set numeroblocos = 60"},
      {"passes demais", "update geral set numero_de_passes = 300"},
      {"gaiolas demais", "update trens set numero_de_gaiolas = 51 where numero_do_trem = 2"},
      {"trem zero", "update trens set numero_do_trem = 0 where numero_do_trem = 2"},
      {"trem 51", "update trens set numero_do_trem = 51 where numero_do_trem = 2"},
      {"51 linhas em equip", "insert into equip(e1) values ('Oval')"},
      {"51 linhas em passe1", "insert into passe1(p1) values ('1')"},
      {"motor sem nome", "update motores set nome_do_motor = null"},
      {"trem sem nome", "update trens set nome_do_trem = null"},
      {"passes analisados demais", "update gerai set g20 = '51'"},
      {"sem tabela dadcalc", "drop table dadcalc"},
      // Trains and stands that the save ending the load would drop or blank.
      {"único trem com número 2",
       "delete from trens where numero_do_trem = 1; delete from gaiolas where numero_do_trem = 1; "
       "update geral set numero_de_trens = 1"},
      {"trem acima da contagem", "update geral set numero_de_trens = 1"},
      {"trem repetido", "update trens set numero_do_trem = 1"},
      {"gaiolas acima da contagem", "update trens set numero_de_gaiolas = 5 where numero_do_trem = 2"},
      {"gaiola de nenhum trem", "update gaiolas set numero_do_trem = 3 where nome_da_gaiola = 'C6'"},
      // The save would write blank stands, whose passes get new keys at every open.
      {"gaiolas abaixo da contagem", "delete from gaiolas where nome_da_gaiola = 'C6'"},
      {"nenhuma gaiola gravada", "delete from gaiolas"},
      // Counts out of the ranges a file keeps to. With the roll-diameter basis "3" no pass row is
      // written, so a stand's pass count reaches the calculation unchecked unless the load checks it.
      {"passes da gaiola 1e10",
       "update gerai set g26 = '3'; update gaiolas set numero_passes = '1e10' where nome_da_gaiola = 'C4'"},
      {"passes da gaiola 51",
       "update gerai set g26 = '3'; update gaiolas set numero_passes = '51' where nome_da_gaiola = 'C4'"},
      {"passes da gaiola negativos", "update gaiolas set numero_passes = '-1' where nome_da_gaiola = 'C4'"},
      {"passes da gaiola fracionários", "update gaiolas set numero_passes = '1,5' where nome_da_gaiola = 'C4'"},
      {"primeiro passe da gaiola", "update gaiolas set numero_primeiro_passe = '40000' where nome_da_gaiola = 'C4'"},
      {"primeiro passe do laminador", "update gerai set g19 = '1000'"},
      {"primeiro passe negativo", "update gerai set g19 = '-1'"},
      {"despontes demais", "update geral set numero_despontes = 5"},
      {"gaiolas do bloco", "insert into blocos(nomebloco, ngaiolas, primeiragaiola) values ('B1', 51, 'C1')"},
      // A stand goes by its own number: a number the train's count leaves out, or one given twice,
      // would put a stand's name, rolls and motor against another stand's passes.
      {"gaiola acima da contagem do trem", "update gaiolas set numero_da_gaiola = 3 where nome_da_gaiola = 'D2'"},
      {"gaiola número zero", "update gaiolas set numero_da_gaiola = 0 where nome_da_gaiola = 'C1'"},
      {"gaiola sem número", "update gaiolas set numero_da_gaiola = null where nome_da_gaiola = 'C4'"},
      {"gaiola repetida", "update gaiolas set numero_da_gaiola = 1 where nome_da_gaiola = 'D2'"},
      // Per-pass rows go by position: a missing row would move every later pass onto another's row.
      {"equip sem a seção inicial", "delete from equip where rowid = (select min(rowid) from equip)"},
      {"equip sem uma linha do meio", "delete from equip where rowid = (select min(rowid) + 5 from equip)"},
      {"passe1 sem a última linha", "delete from passe1 where rowid = (select max(rowid) from passe1)"},
      {"equip1 vazia, as outras cheias", "delete from equip1"},
      // The same 50 rows, but no longer row for row: a pass key stands on another row of the
      // equipment table than of the groove table.
      {"equip com a linha 9 movida para o fim",
       "update equip set rowid = (select max(rowid) + 1 from equip) where rowid = (select min(rowid) + 8 from equip)",
       "a chave 204017 está na linha 50 de equip e na linha 9 de passe"},
      {"equip com a linha 5 perdida e a 2 repetida no fim",
       "delete from equip where rowid = (select min(rowid) + 4 from equip); "
       "insert into equip select * from equip where rowid = (select min(rowid) + 1 from equip)",
       "a chave 101017 está na linha 2, 50 de equip e na linha 2 de passe"},
      {"passe com a linha 3 movida para o fim",
       "update passe set rowid = (select max(rowid) + 1 from passe) where rowid = (select min(rowid) + 2 from passe)",
       "não se alinham pelas chaves dos passes"},
      {"equip1 com a linha do passe estacionado no fim",
       "update equip1 set rowid = (select max(rowid) + 1 from equip1) where rowid = (select min(rowid) + 7 from equip1)",
       "a chave 202017 está na linha 50 de equip1 e na linha 8 de passe1"},
  };
  for (const auto& c : casos) {
    PastaTemporaria outra;
    const std::string arquivo = outra.arquivo("ruim.tov");
    // Each case damages its own copy, so the example stays intact for the next one and no damage
    // adds up.
    std::filesystem::copy_file(caminho, arquivo);
    {
      DbConnection db;
      db.open(arquivo);
      executa_comandos(db, c.sql);
      db.close();
    }
    const std::string antes = conteudo_arquivo(arquivo);
    Projeto prj;
    abre(prj, arquivo);
    // Fatal, because a file refused at the open would not show how the load deals with it.
    ASSERT_FALSE(prj.erro_abertura_projeto) << c.caso;
    prj.passe_atual = 5;
    try {
      carrega_projeto(prj);
      ADD_FAILURE() << c.caso << ": loaded";
    } catch (const ErroProjeto& e) {
      // Only ErroProjeto is caught. Another exception type would leave the test body and fail it,
      // so errors met while reading, such as the missing dadcalc table, have to reach the caller
      // as this type.
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << c.caso << ": " << e.what();
    }
    // The empty path is what turns the save attempted below into a no-op.
    EXPECT_EQ(prj.caminho_projeto, "") << c.caso;
    EXPECT_FALSE(prj.conexao_projeto->is_open()) << c.caso;
    EXPECT_EQ(prj.total_trens, 0) << c.caso;
    // "0" is the value of a cleared equipment cell, so rows read before the error was found have
    // been wiped as well.
    EXPECT_EQ(prj.dados_equip[2][1], "0") << c.caso;
    EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "") << c.caso;
    // A later save cannot write the half-loaded project over the file.
    EXPECT_NO_THROW(grava_projeto(prj)) << c.caso;
    EXPECT_EQ(conteudo_arquivo(arquivo), antes) << c.caso;
  }
}

// The key is the pass's own mark in both tables; where the groove row holds no copy of it (an open
// train's pass) or an old one (a key discarded since), the tables are read as they stand.
TEST_F(CarregaProjeto, CopiaDaChaveAusenteOuVelhaNaTabelaDeCanaisNaoRecusaOArquivo) {
  // Rows 2, 3 and 4 are the three passes of D1, in an open train. They get the three forms of a
  // copy that does not match: cleared, out of date and Null. A key that does not appear in the
  // groove table gives nothing to line up, unlike one found there on another row.
  altera("update passe set p30 = '0' where rowid = (select min(rowid) + 1 from passe)");
  altera("update passe set p30 = '654321' where rowid = (select min(rowid) + 2 from passe)");
  altera("update passe set p30 = null where rowid = (select min(rowid) + 3 from passe)");
  Projeto prj;
  carrega(prj);
  Projeto esperado;
  monta_projeto_exemplo(esperado);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(prj.dados_equip[r][20], esperado.dados_equip[r][20]) << r;
  // The old copy survives the load and is not replaced by the key of the equipment row.
  EXPECT_EQ(prj.dados_passe[3][30], "654321");
}

// A stand whose first pass has no row (no passes, and so no key) keeps in table gaiolas the copies
// of the equipment the file holds, instead of the blank row's zeros; a value its column would not
// take back is the only one written anew.
TEST_F(CarregaProjeto, GaiolaSemLinhaDePasseGuardaAsCopiasDoEquipamento) {
  {
    DbConnection db;
    db.open(caminho);
    executa_comandos(db,
                     "update gaiolas set numero_passes = '0', numero_de_veios = 3, material_cilindros = '4', "
                     "diametro_pescoco_cilindros = '321', tipo_de_mancal = '3', torque_vazio_gaiola = '7,5', "
                     "fator_de_torque = '88', tempo_passe_seguinte = '1,25' where nome_da_gaiola = 'C6'; "
                     "delete from idpasse where numerotrem = 2 and numerogaiola = 6; "
                     "pragma ignore_check_constraints = on; "
                     "update gaiolas set numero_passes = '0', numero_de_veios = 'dois', material_cilindros = '5' "
                     "where nome_da_gaiola = 'C5'; "
                     "delete from idpasse where numerotrem = 2 and numerogaiola = 5");
  }
  // The order matters below, where C5 is checked by position: 1 is numero_de_veios and 2 is
  // material_cilindros.
  const char* const colunas[] = {"nome_da_gaiola",     "numero_de_veios",     "material_cilindros",
                                 "diametro_pescoco_cilindros", "tipo_de_mancal", "torque_vazio_gaiola",
                                 "fator_de_torque",    "tempo_passe_seguinte"};
  // The stand's columns as stored: a whole number as itself, a text in quotes.
  const auto gaiola = [&](const char* nome) {
    // Opens the file anew on each call, after the project's connection has been closed, so it
    // shows what is stored and not what the project holds in memory.
    DbConnection db;
    db.open(caminho);
    auto rs = db.open_rowset("select * from gaiolas where nome_da_gaiola = ?", {DbValue(nome)});
    std::vector<std::string> v;
    for (const char* c : colunas) {
      const DbValue& x = rs.field(c);
      // The quotes keep the stored type visible: the integer 3 gives 3 and the text gives '3'. A
      // save that changed the type but not the digits would otherwise go unnoticed.
      v.push_back(x.is_integer() ? x.to_text() : "'" + x.to_text() + "'");
    }
    return v;
  };
  const std::vector<std::string> c6{"'C6'", "3", "'4'", "'321'", "'3'", "'7,5'", "'88'", "'1,25'"};
  // The second round loads what the first one saved, so a value that survives one save but is lost
  // at the next is caught too.
  for (int vez = 1; vez <= 2; ++vez) {
    Projeto prj;
    carrega(prj);  // the load ends with a save
    prj.conexao_projeto->close();
    EXPECT_EQ(gaiola("C6"), c6) << vez;
    const std::vector<std::string> c5 = gaiola("C5");
    EXPECT_EQ(c5[1], "0") << vez;  // "dois" cannot go back into an integer column
    EXPECT_EQ(c5[2], "'5'") << vez;
  }
}

TEST_F(CarregaProjeto, TremGuardadoForaDeOrdemCarregaPeloSeuNumero) {
  // Train 2 stored before train 1: each train keeps its name, its stands and their pass keys.
  altera("insert into trens select * from trens where numero_do_trem = 1");
  altera("delete from trens where rowid = (select min(rowid) from trens where numero_do_trem = 1)");
  Projeto prj;
  carrega(prj);
  Projeto esperado;
  monta_projeto_exemplo(esperado);
  espera_projetos_iguais(prj, esperado);
  EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "Desbaste");
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.nome_da_gaiola[6], "C6");

  // The load wrote the trains back in their order; from then on an open and save changes nothing.
  prj.conexao_projeto->close();
  // The file is compared only from the first load on, since that load is expected to change it by
  // putting the trains in order. If a later one still changed bytes, merely opening a project
  // would alter its file each time.
  const std::string depois_da_primeira = conteudo_arquivo(caminho);
  Projeto segundo;
  carrega(segundo);
  segundo.conexao_projeto->close();
  EXPECT_EQ(conteudo_arquivo(caminho), depois_da_primeira);
  espera_projetos_iguais(segundo, esperado);
}

TEST_F(CarregaProjeto, GaiolasGuardadasForaDeOrdemCarregamPeloSeuNumero) {
  // Train 1's stands stored 2, 1: each stand keeps its name, rolls, motor, pass count and keys.
  altera("insert into gaiolas select * from gaiolas where nome_da_gaiola = 'D1'");
  // The original D1 is the row with the lower rowid, so the copy at the end of the table remains
  // and D2 now comes first.
  altera("delete from gaiolas where rowid = (select min(rowid) from gaiolas where nome_da_gaiola = 'D1')");
  Projeto esperado;
  monta_projeto_exemplo(esperado);
  Projeto prj;
  carrega(prj);
  espera_projetos_iguais(prj, esperado);
  // The values checked one by one are those that would change hands if stands were taken in stored
  // order: D1's name and rolls would then sit at position 2, against the passes of D2.
  const RegistroGaiolas& g = prj.trens_laminador[1].gaiolas;
  EXPECT_EQ(g.nome_da_gaiola[1], "D1");
  EXPECT_EQ(g.diametro_max_cilindros[1].to_text(), "650");
  EXPECT_EQ(g.numero_da_gaiola[2], 2);
  EXPECT_EQ(g.id_passes[2][1], chave_exemplo(1, 2, 1));

  // The save wrote the stands back in their order; from then on an open and save changes nothing.
  prj.conexao_projeto->close();
  const std::string depois_da_primeira = conteudo_arquivo(caminho);
  Projeto segundo;
  carrega(segundo);
  segundo.conexao_projeto->close();
  EXPECT_EQ(conteudo_arquivo(caminho), depois_da_primeira);
}

// The counterpart of the refused files, with values just inside the limits: first pass 999 where
// 1000 is refused, 4 where 5 is, a block of 50 stands where 51 is. It also separates the missing
// from the inconsistent: a count of 3 trains with two stored loads, while a count of 1 does not,
// and four empty pass tables load, while equip1 empty on its own does not.
TEST_F(CarregaProjeto, ContagensNasPontasDasFaixasSaoLidas) {
  const struct {
    const char* caso;
    const char* sql;
  } casos[] = {
      {"primeiro passe 999", "update gerai set g19 = '999'"},
      {"quatro despontes", "update geral set numero_despontes = 4"},
      {"bloco de 50 gaiolas", "insert into blocos(nomebloco, ngaiolas, primeiragaiola) values ('B1', 50, 'C1')"},
      {"gaiola sem passes", "update gaiolas set numero_passes = null where nome_da_gaiola = 'C6'"},
      {"trem sem linha abaixo da contagem", "update geral set numero_de_trens = 3"},
      // Tables with no row are skipped, as in a file no project was saved into: nothing to line up.
      {"tabelas de passes vazias", "delete from equip; delete from equip1; delete from passe; delete from passe1"},
  };
  for (const auto& c : casos) {
    PastaTemporaria outra;
    const std::string arquivo = outra.arquivo("limite.tov");
    std::filesystem::copy_file(caminho, arquivo);
    {
      // The inner block destroys this connection before the project opens the same file.
      DbConnection db;
      db.open(arquivo);
      executa_comandos(db, c.sql);
    }
    Projeto prj;
    abre(prj, arquivo);
    EXPECT_NO_THROW(carrega_projeto(prj)) << c.caso;
    // Not throwing is not enough: a name from the middle of train 2 shows that the project was
    // really filled and not left empty.
    EXPECT_EQ(prj.trens_laminador[2].gaiolas.nome_da_gaiola[5], "C5") << c.caso;
  }
}

}  // namespace
