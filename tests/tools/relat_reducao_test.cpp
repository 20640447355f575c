/*
 * Builds the average-reductions report of a calculated example, writes it as a PDF and searches
 * the text that the external pdftotext program extracts from it.
 */
#include "tools/relat_reducao.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Leaves the text file beside the PDF; if the command fails the result is empty, so every search
// in the test then fails.
std::string pdf_para_texto(const std::string& pdf) {
  const std::string txt = pdf + ".txt";
  const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  std::ifstream f(txt);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The report of the example mill with a user range, written to PDF and read back.
TEST(RelatReducao, RelatorioEmPdf) {
  auto p = exemplo_calculado(2);
  // Only the file name, "Linha 2.tov", is looked for in the printed text.
  p->caminho_projeto = "/tmp/pasta/Linha 2.tov";
  std::vector<RegistroReducaoMedia> lista(1);
  const ReducaoEntrePasses u = calcula_reducao_entre_passes(*p, "2", "4");
  grava_linha_usuario(*p, lista, &u);
  auto r = imprime_relatorio_reducoes_medias(*p, lista);
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  // After the user range is stored and the report built, the caller's list must still hold its
  // single record, with trem empty.
  EXPECT_EQ(lista.size(), 1u);
  EXPECT_TRUE(lista[0].trem.empty());
  const auto pasta = std::filesystem::temp_directory_path() / "tov_relat_reducao";
  std::filesystem::create_directories(pasta);
  const std::string pdf = (pasta / "reducao.pdf").string();
  ASSERT_TRUE(platform::write_report_pdf(*r, pdf));
  const std::string t = pdf_para_texto(pdf);
  for (const char* esperado : {"TOV - Reduções Médias", "Página 1 de 1", "Linha 2.tov", "Usuário", "Desbaste",
                               "Intermediário", "Laminador", "Passe 1", "Revisão"})
    EXPECT_NE(t.find(esperado), std::string::npos) << esperado << "\n" << t;
  // Optional page image at 60 dpi for viewing; its outcome does not affect the test.
  if (const char* png = std::getenv("TOV_SHOTS"))
    std::system(("pdftoppm -png -r 60 '" + pdf + "' '" + std::string(png) + "/relat_reducao'").c_str());
}

}  // namespace
