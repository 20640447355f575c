/*
 * Exercises the drawing data of a pass, written by grava_dados_desenho into the dados_impressao
 * table and read back by the carrega and pega functions. Both sides take the pass from
 * passe_atual, turn it into a key and use that key as idpasse, so a test selects the pass before
 * each write or read. Most tests work on an example project saved in a temporary folder; failures
 * are observed through the returned GravacaoDesenho and the messages collected in relato. The last
 * two cover which texts count as dates and a project whose file cannot be opened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/dados_impressao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/relato_gravacao_teste.h"

namespace {

// Member order matters: pasta exists before the constructor body writes the file into it, and it
// is destroyed last, after prj.
struct ProjetoEmArquivo {
  PastaTemporaria pasta;
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  RelatoGravacaoTeste relato;
  ProjetoEmArquivo() { grava_exemplo_em_arquivo(*prj, pasta.arquivo("exemplo.tov")); }
  // Counts rows by a direct query because the readers return a single record and would hide a
  // duplicate row.
  int linhas(const std::string& chave) {
    auto rs = prj->conexao_projeto->open_rowset("select * from dados_impressao where idpasse = ?", {chave});
    return rs.record_count();
  }
};

// The default company holds an apostrophe, which would end the literal early if the value were
// pasted into the SQL text.
DadosDesenho dados(const std::string& numero, const std::string& empresa = "Aços D'Ouro") {
  DadosDesenho d;
  d.empresa = empresa;
  d.desenho = "Ana";
  d.visto = "Rui";
  d.aprovacao = "Bia";
  d.data_desenho = "03/02/2025";
  d.data_visto = "04/02/2025";
  d.aprovacao_data = "05/02/2025";
  d.numero_desenho = numero;
  d.vinculado = "L-1";
  d.revisao = "B";
  return d;
}

TEST(DadosImpressao, StoredAndReadBackByPassKey) {
  ProjetoEmArquivo f;
  Projeto& prj = *f.prj;
  RelatoGravacaoTeste& relato = f.relato;
  prj.passe_atual = 7;
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("D-7")), GravacaoDesenho::Gravado);
  prj.passe_atual = 8;
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("D-8", "Outra")), GravacaoDesenho::Gravado);
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("D-8b", "Outra")), GravacaoDesenho::Gravado);  // OK twice: one row, the second values
  EXPECT_EQ(f.linhas(chave_exemplo(2, 3)), 1);
  EXPECT_EQ(carrega_dados_desenho(prj), dados("D-8b", "Outra"));
  // Zero and negative numbers mean the current pass, here 8; a positive one names its own pass, so
  // 7 gives D-7 while 8 stays selected.
  EXPECT_EQ(pega_numero_desenho(prj, 0), "D-8b");
  EXPECT_EQ(pega_numero_desenho(prj, -2), "D-8b");
  EXPECT_EQ(pega_numero_desenho(prj, 7), "D-7");
  EXPECT_EQ(pega_revisao_desenho(prj), "B");
  prj.passe_atual = 7;
  EXPECT_EQ(carrega_dados_desenho(prj), dados("D-7"));  // the apostrophe kept
  prj.passe_atual = 9;
  EXPECT_EQ(carrega_dados_desenho(prj), DadosDesenho{});
  EXPECT_EQ(pega_numero_desenho(prj, 0), "");
}

TEST(DadosImpressao, APassWhoseKeyIsInNoStandStoresNothing) {
  ProjetoEmArquivo f;
  Projeto& prj = *f.prj;
  RelatoGravacaoTeste& relato = f.relato;
  prj.passe_atual = 2;  // train 1, stand 1, position 1
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("D-2")), GravacaoDesenho::Gravado);
  prj.passe_atual = 7;
  // Column 20 holds the key of the row. Only this cell changes, so 424242 matches none of the keys
  // listed by the stands.
  prj.dados_equip[7][20] = "424242";
  // Writing must refuse here instead of sharing the readers' fallback, or X would replace the row
  // of pass 2.
  EXPECT_EQ(grava_dados_desenho(prj, relato, dados("X")), GravacaoDesenho::SemChave);
  EXPECT_TRUE(relato.mensagens.empty());
  // Readers look such a pass up under train 1 / stand 1 / position 1, whose row is unchanged.
  EXPECT_EQ(pega_numero_desenho(prj, 0), "D-2");
  prj.passe_atual = 2;
  EXPECT_EQ(carrega_dados_desenho(prj), dados("D-2"));
}

TEST(DadosImpressao, AValueTooLongForItsColumnKeepsThePreviousRow) {
  ProjetoEmArquivo f;
  Projeto& prj = *f.prj;
  RelatoGravacaoTeste& relato = f.relato;
  prj.passe_atual = 5;
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("D-5")), GravacaoDesenho::Gravado);
  // Eleven characters against a width of 10: the write fails as a whole and D-5 must survive it.
  EXPECT_EQ(grava_dados_desenho(prj, relato, dados("12345678901")), GravacaoDesenho::Falhou);
  ASSERT_EQ(relato.mensagens.size(), 1u);
  EXPECT_EQ(relato.mensagens[0],
            "Os dados do desenho não foram gravados: um valor digitado não cabe no seu campo do arquivo (longo "
            "demais, ou não é um número inteiro). Eles continuam na janela: OK os grava quando o arquivo puder ser "
            "gravado; Cancelar os descarta.");
  EXPECT_FALSE(prj.gravacao_falhou);  // the project in memory is what its file holds
  EXPECT_EQ(carrega_dados_desenho(prj), dados("D-5"));
  EXPECT_EQ(largura_coluna_dados_impressao("numero_desenho"), 10);
  EXPECT_EQ(largura_coluna_dados_impressao("visto"), 20);
}

TEST(DadosImpressao, LastRowOfAKeyCountsAndBadDatesAreLeftEmpty) {
  ProjetoEmArquivo f;
  Projeto& prj = *f.prj;
  RelatoGravacaoTeste& relato = f.relato;
  prj.passe_atual = 6;
  const std::string chave = chave_exemplo(1, 2, 2);
  // Inserts directly to build what a normal save does not leave behind: two rows with one key. The
  // same text fills both data_desenho and data_visto, while the approval date is a day that does
  // not exist.
  auto insere = [&](const std::string& numero, const std::string& data) {
    prj.conexao_projeto->execute(
        "insert into dados_impressao (idpasse, empresa, data_desenho, data_visto, aprovacao_data, numero_desenho) "
        "values (?, 'E', ?, ?, '31/02/2024', ?)",
        {chave, data, data, numero});
  };
  insere("N1", "01/01/2024");
  insere("N2", "2024-01-01");
  // Rows combine field by field: the number comes from N2, the drawing date from N1, and the
  // approval date, unreadable in both, stays empty.
  const DadosDesenho d = carrega_dados_desenho(prj);
  EXPECT_EQ(d.numero_desenho, "N2");
  EXPECT_EQ(d.data_desenho, "01/01/2024");  // the later row's date does not read: the earlier one stays
  EXPECT_EQ(d.aprovacao_data, "");
  ASSERT_EQ(grava_dados_desenho(prj, relato, dados("N3")), GravacaoDesenho::Gravado);
  EXPECT_EQ(f.linhas(chave), 1);
}

TEST(DadosImpressao, DatesInTheShortForm) {
  struct Caso { const char* texto; bool data; };
  // Day comes before month, so 12/13/2024 fails on month 13; 29 February passes in 2024, a leap
  // year, and fails in 2023.
  for (const Caso& c : {Caso{"03/02/2025", true}, Caso{"3/2/25", true}, Caso{"29/02/2024", true},
                        Caso{"29/02/2023", false}, Caso{"31/04/2024", false}, Caso{"2024-01-01", false},
                        Caso{"", false}, Caso{"12/13/2024", false}, Caso{"a/b/c", false}})
    EXPECT_EQ(le_como_data(c.texto), c.data) << c.texto;
}

TEST(DadosImpressao, AFileThatCannotBeReadGivesEmptyValues) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->passe_atual = 3;
  // The passes and their keys are in memory, so only opening the file can fail.
  prj->caminho_projeto = "/nao/existe.tov";
  EXPECT_EQ(pega_numero_desenho(*prj, 0), "");
  EXPECT_EQ(carrega_dados_desenho(*prj), DadosDesenho{});
}

}  // namespace
