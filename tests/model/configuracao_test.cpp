/*
 * Checks how the window layout, the preferences and the start-up action pass through the program's
 * ini file. The reading tests start from a missing file or from damaged text and expect a default
 * key by key. The writing tests save a structure and read it back, either through the matching
 * reader or straight from the ini keys. The start-up action and the paper correction are decided
 * from raw ini text, so their tables also feed in empty and meaningless strings. Each test that
 * touches the file makes its own program folder, so no setting carries over from one to another.
 */
#include "model/configuracao.h"

#include <gtest/gtest.h>

#include "platform/ini.h"
#include "support/pasta_programa.h"

// The two splits without a default come back with no value, which a caller must tell apart from a
// position. The default project folder is the folder passed as the second argument.
TEST(Configuracao, SemArquivoOLayoutTomaOsValoresPadrao) {
  PastaPrograma pasta;
  const LayoutJanela l = le_layout(pasta.ini());
  // The outer parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(l.colunas_fg1, (std::array<int, 4>{400, 1905, 1940, 525}));
  EXPECT_EQ(l.xs3, 5000);
  EXPECT_EQ(l.xsplit4, 5000);
  EXPECT_FALSE(l.xsplit1.has_value());
  EXPECT_FALSE(l.xsplit2.has_value());
  EXPECT_EQ(l.largura, 800);
  EXPECT_EQ(l.altura, 600);
  const Preferencias p = le_preferencias(pasta.ini(), pasta.caminho());
  EXPECT_EQ(p.amostra, 6);
  EXPECT_EQ(p.aoiniciar, 0);
  EXPECT_EQ(p.pastapadrao, pasta.caminho());
  EXPECT_EQ(p.folhapadrao, 0);
}

TEST(Configuracao, ValoresIlegiveisOuForaDaFaixaTomamOPadrao) {
  PastaPrograma pasta;
  // Text, an empty value, a negative, numbers out of range and an overflowing exponent are mixed
  // with good values in the same sections. One bad key must not spoil its neighbours: Coluna3=600
  // is kept while Coluna0 to Coluna2 fall back, and altura=9000 survives next to the rejected
  // largura. The garbage at the end must not stop the reading.
  escreve_arquivo(pasta.ini(),
                  "[ModoTecnico]\nColuna0=abc\nColuna1=\nColuna2=-5\nColuna3=600\nxs3=99999999\nxsplit4=4000\n"
                  "[ModoSimulador]\nxsplit1=70000\nxsplit2=2500\n[Geral]\nlargura=1e999\naltura=9000\n"
                  "[Preferencias]\namostra=12\naoiniciar=x\nfolhapadrao=7\n\x01\x02 garbage [[[\n=\n");
  const LayoutJanela l = le_layout(pasta.ini());
  EXPECT_EQ(l.colunas_fg1, (std::array<int, 4>{400, 1905, 1940, 600}));
  EXPECT_EQ(l.xs3, 5000);
  EXPECT_EQ(l.xsplit4, 4000);
  // Out of range, a split has no default to fall back on, so 70000 reads as no value, while 2500
  // for its neighbour is kept.
  EXPECT_FALSE(l.xsplit1.has_value());
  EXPECT_EQ(l.xsplit2, 2500);
  EXPECT_EQ(l.largura, 800);
  EXPECT_EQ(l.altura, 9000);
  const Preferencias p = le_preferencias(pasta.ini(), pasta.caminho());
  EXPECT_EQ(p.amostra, 6);
  EXPECT_EQ(p.aoiniciar, 0);
  EXPECT_EQ(p.folhapadrao, 0);
}

TEST(Configuracao, LayoutGravadoVoltaIgualEOUltimoProjetoSoComCaminho) {
  PastaPrograma pasta;
  LayoutJanela l;
  l.colunas_fg1 = {410, 2000, 1800, 500};
  l.xs3 = 4321;
  l.xsplit4 = 6000;
  l.xsplit1 = 3555;
  l.xsplit2 = 3210;
  l.largura = 12000;
  l.altura = 9000;
  // With an empty path the last project reads back as empty; the second save below, with a path,
  // records it.
  grava_layout(l, "", pasta.ini());
  EXPECT_EQ(platform::ini_read("UltimoProjetoAberto", "arquivo", "", pasta.ini()), "");
  const LayoutJanela lido = le_layout(pasta.ini());
  EXPECT_EQ(lido.colunas_fg1, l.colunas_fg1);
  EXPECT_EQ(lido.xs3, 4321);
  EXPECT_EQ(lido.xsplit4, 6000);
  EXPECT_EQ(lido.xsplit1, 3555);
  EXPECT_EQ(lido.xsplit2, 3210);
  EXPECT_EQ(lido.largura, 12000);
  grava_layout(l, "/tmp/x.tov", pasta.ini());
  EXPECT_EQ(platform::ini_read("UltimoProjetoAberto", "arquivo", "", pasta.ini()), "/tmp/x.tov");
}

TEST(Configuracao, AcaoInicial) {
  struct Caso {
    const char* abrir;
    const char* aoiniciar;
    AcaoInicial esperada;
  };
  // An empty abrir counts as "sim", and both win over aoiniciar. The comparison is exact: "Sim"
  // does not match, so its "1" decides and opens the last project. Codes other than 1, 2 and 3
  // lead to no action.
  const Caso casos[] = {
      {"", "2", AcaoInicial::BoasVindas},      {"sim", "1", AcaoInicial::BoasVindas},
      {"Sim", "1", AcaoInicial::UltimoProjeto}, {"nao", "2", AcaoInicial::NovoProjeto},
      {"nao", "3", AcaoInicial::AbrirProjeto},  {"nao", "0", AcaoInicial::Nenhuma},
      {"nao", "4", AcaoInicial::Nenhuma},       {"nao", "5", AcaoInicial::Nenhuma},
      {"nao", "", AcaoInicial::Nenhuma},        {"nao", "lixo", AcaoInicial::Nenhuma},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(decide_acao_inicial(c.abrir, c.aoiniciar), c.esperada) << c.abrir << " / " << c.aoiniciar;
}

TEST(Configuracao, CorrecaoDoPapelDosRelatorios) {
  struct Caso {
    const char* folha;
    int projeto, processo, equipamento, notas;
  };
  // An empty setting corrects like "0", but unreadable text corrects like "2", by nothing. Sheet
  // "1" is the one case where all four reports move, by 9 or by 12.
  const Caso casos[] = {{"", -3, -3, 0, 0}, {"0", -3, -3, 0, 0}, {"1", 9, 9, 12, 12}, {"2", 0, 0, 0, 0}, {"x", 0, 0, 0, 0}};
  for (const Caso& c : casos) {
    EXPECT_EQ(correcao_papel(c.folha, TipoRelatorio::Projeto), c.projeto) << c.folha;
    EXPECT_EQ(correcao_papel(c.folha, TipoRelatorio::Processo), c.processo) << c.folha;
    EXPECT_EQ(correcao_papel(c.folha, TipoRelatorio::Equipamento), c.equipamento) << c.folha;
    EXPECT_EQ(correcao_papel(c.folha, TipoRelatorio::Notas), c.notas) << c.folha;
  }
}

TEST(Configuracao, PreferenciasBoasVindasNaoMudaAAcaoEOutraAcaoNaoMudaAsBoasVindas) {
  PastaPrograma pasta;
  Preferencias p;
  p.aoiniciar = 1;
  p.pastapadrao = "/projetos";
  grava_preferencias(p, pasta.ini());
  EXPECT_EQ(platform::ini_read("Preferencias", "aoiniciar", "", pasta.ini()), "1");
  EXPECT_EQ(platform::ini_read("BoasVindas", "abrir", "", pasta.ini()), "");
  EXPECT_EQ(platform::ini_read("Preferencias", "amostra", "", pasta.ini()), "6");
  EXPECT_EQ(platform::ini_read("Preferencias", "folhapadrao", "", pasta.ini()), "0");
  // Zero stands for the welcome screen and is stored as abrir="sim", not as an action: the earlier
  // aoiniciar stays "1". In the other direction, saving action 1 above left abrir unwritten.
  p.aoiniciar = 0;
  grava_preferencias(p, pasta.ini());
  EXPECT_EQ(platform::ini_read("Preferencias", "aoiniciar", "", pasta.ini()), "1");
  EXPECT_EQ(platform::ini_read("BoasVindas", "abrir", "", pasta.ini()), "sim");
}
