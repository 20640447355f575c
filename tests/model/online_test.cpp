/*
 * Checks the exchange of values with the mill through INI files, in both directions. Reading turns
 * one stand's section into a ValoresOnline, which a separate check then accepts or refuses as a
 * whole. Writing takes the current pass of a Projeto, derives the diameter correction from its
 * stored results and updates the stand's section in the outgoing file. The tests build their own
 * folder or project, so they share no state and need no order.
 */
#include "model/online.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "model/projeto.h"
#include "platform/ini.h"
#include "support/fixture_projeto.h"
#include "support/pasta_programa.h"

namespace {

// A fixed moment, so the stamp is predictable. tm_year counts from 1900 and tm_mon from 0, so
// month 2 is March and the stamp reads 20240305-070809. The one-digit fields also show that the
// stamp pads with zeros.
std::tm instante() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  return t;
}

}  // namespace

TEST(Online, LeituraDoArquivoDaUsina) {
  PastaTemporaria pasta;
  const std::string in = pasta.arquivo("tov-in.inf");
  // Gap uses a point and Temp a comma, so both separators are met in one reading. Area is left out
  // on purpose: it must come back as "0" without making the set invalid.
  escreve_arquivo(in, "[General]\r\nProduct=SAE 1045\r\nTimeStamp=20240305-070809\r\n"
                      "[V2]\r\nSpeed=900\r\nGap=12.5\r\nTemp=1050,7\r\n");
  const ValoresOnline v = Leitura_TOV_IN(in, "V2", 0);
  EXPECT_EQ(v[kOnlineProduto], "SAE 1045");
  EXPECT_EQ(v[kOnlineTimeStamp], "20240305-070809");
  EXPECT_EQ(v[kOnlineSpeed], "900");
  EXPECT_EQ(v[kOnlineGap], "12,5");   // the mill's decimal point read as the decimal separator
  EXPECT_EQ(v[kOnlineTemp], "1050");  // cut to its whole part
  EXPECT_EQ(v[kOnlineArea], "0");     // missing key
  EXPECT_TRUE(valores_online_validos(v, 0));
  // The file of the mill is only read.
  EXPECT_EQ(conteudo_arquivo(in).find("Area"), std::string::npos);
}

TEST(Online, SemValoresDaGaiolaNadaEAplicado) {
  PastaTemporaria pasta;
  const std::string in = pasta.arquivo("tov-in.inf");
  // Each content fails for one reason: no section for the stand, a zero gap, a speed that is no
  // number, an empty file, a negative speed.
  for (const char* conteudo : {"[General]\nProduct=x\n", "[V2]\nSpeed=900\nGap=0\nTemp=1000\n",
                               "[V2]\nSpeed=abc\nGap=10\nTemp=1000\n", "", "[V2]\nSpeed=-1\nGap=10\nTemp=1000\n"}) {
    escreve_arquivo(in, conteudo);
    EXPECT_FALSE(valores_online_validos(Leitura_TOV_IN(in, "V2", 0), 0)) << conteudo;
  }
  EXPECT_FALSE(valores_online_validos(Leitura_TOV_IN(pasta.arquivo("nenhum.inf"), "V2", 0), 0));
}

TEST(Online, CorrecaoDoDiametro) {
  auto prj = std::make_unique<Projeto>();
  // The results of a pass count only while this flag is set; without it the correction is an empty
  // text.
  prj->situacao_calculo_passe[3] = true;
  struct Caso {
    double rotacao, velocidade;
    const char* diametro;
    const char* esperado;
  };
  // The result is the roll diameter minus D: 330 − 318,47 = 11,53. The factor is 3,14 and not a
  // fuller pi, which would give 11,69. A diameter that is no number counts as 0.
  const Caso casos[] = {
      {300, 5, "330", "11,53"},   // D = 60000·5 / (3,14·300) = 318,47
      {300, 5, "0", "-318,47"},   // no roll diameter: −D
      {0, 5, "330", "329,99"},    // no roll speed: D = 0,01
      {300, 5, "abc", "-318,47"},
  };
  for (const Caso& c : casos) {
    prj->resultados_passe[3][29] = c.rotacao;
    prj->resultados_passe[3][31] = c.velocidade;
    prj->dados_equip[3][6] = c.diametro;
    EXPECT_EQ(pega_fdiametroefetivo(*prj, 3), c.esperado) << c.rotacao << " " << c.diametro;
  }
}

TEST(Online, EscritaParaAUsina) {
  PastaTemporaria pasta;
  const std::string out = pasta.arquivo("tov-out.inf");
  escreve_arquivo(out, "[V1]\nFDiaEfect=1.5\n");
  auto prj = std::make_unique<Projeto>();
  prj->dados_gerais[2] = "SAE 1045";
  prj->passe_atual = 3;
  prj->situacao_calculo_passe[3] = true;
  prj->resultados_passe[3][29] = 300;
  prj->resultados_passe[3][31] = 5;
  prj->resultados_passe[3][24] = 1.2345;
  prj->dados_equip[3][6] = "330";
  Escreve_TOV_OUT(*prj, out, "V2", instante());
  EXPECT_EQ(platform::ini_read("General", "Product", "", out), "SAE 1045");
  EXPECT_EQ(platform::ini_read("General", "TimeStamp", "", out), "20240305-070809");
  // The file gets a decimal point, although pega_fdiametroefetivo returns the same figure with a
  // comma.
  EXPECT_EQ(platform::ini_read("V2", "FDiaEfect", "", out), "11.53");
  EXPECT_EQ(platform::ini_read("V2", "GapCorr", "", out), "0.41");
  EXPECT_EQ(platform::ini_read("V2", "RFactor", "", out), "1.23");
  EXPECT_EQ(platform::ini_read("V1", "FDiaEfect", "", out), "1.5");  // other stands kept
}

// A current pass not calculated exports no figure it does not have: the stand's correction and
// elongation keys are written empty (a figure written earlier for the stand goes), the others as
// always.
TEST(Online, PasseSemResultadoNaoExportaValores) {
  PastaTemporaria pasta;
  const std::string out = pasta.arquivo("tov-out.inf");
  escreve_arquivo(out, "[V2]\nFDiaEfect=11.53\nRFactor=1.23\n");
  auto prj = std::make_unique<Projeto>();
  prj->dados_gerais[2] = "SAE 1045";
  prj->passe_atual = 3;
  // The flag stays unset, so these figures are stale. Used by mistake, they would give a
  // correction of 330 − 19108,28, which has no "777" in it; the empty-key checks below catch that
  // case.
  prj->resultados_passe[3].fill(777.25);  // left by an earlier calculation
  prj->dados_equip[3][6] = "330";
  EXPECT_EQ(pega_fdiametroefetivo(*prj, 3), "");
  Escreve_TOV_OUT(*prj, out, "V2", instante());
  EXPECT_EQ(platform::ini_read("General", "Product", "", out), "SAE 1045");
  EXPECT_EQ(platform::ini_read("V2", "GapCorr", "", out), "0.41");
  // The raw text is needed because ini_read gives the same "" for an empty key and for a missing
  // one.
  std::ifstream f(out);
  const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  for (const char* chave : {"FDiaEfect", "RFactor"}) {
    EXPECT_NE(texto.find(std::string(chave) + "=\n"), std::string::npos) << texto;  // the key kept, no value
    EXPECT_EQ(platform::ini_read("V2", chave, "", out), "") << chave;
  }
  EXPECT_EQ(texto.find("777"), std::string::npos) << texto;
}

TEST(Online, GaiolaDoPasseAtual) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  // Only passe_atual changes between the two checks, so the name must be looked up from it at each
  // call.
  prj->passe_atual = 8;  // C3
  EXPECT_EQ(nome_gaiola_passe_atual(*prj), "C3");
  prj->passe_atual = 3;  // D1
  EXPECT_EQ(nome_gaiola_passe_atual(*prj), "D1");
}
