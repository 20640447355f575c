/*
 * Writes projects with chosen notes to temporary files, builds the notes report from them and
 * checks rows, captions, page setup and printed text. The report depends on state outside the
 * project: the printer's orientation and the paper setting in the ini file. Each test therefore
 * sets the part it relies on before it builds, and a report without notes must leave the
 * orientation as it found it.
 */
#include "reports/relatorio_notas.h"

#include <gtest/gtest.h>

#include "model/notas.h"
#include "model/projeto.h"
#include "platform/ini.h"
#include "platform/qt/relatorio_impressora.h"
#include "app/janela_principal_teste.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"

namespace {

// An example project on disk holding the given notes. `pasta` is declared before `prj`, so the
// project is destroyed first and its folder outlives it.
struct ProjetoComNotas {
  PastaTemporaria pasta;
  Projeto prj;
  explicit ProjetoComNotas(std::vector<std::pair<std::string, std::string>> notas) {
    grava_exemplo_em_arquivo(prj, pasta.arquivo("notas.tov"));
    // Notes are added in list order and share one date, so the date cannot decide which of them is
    // the newest.
    for (const auto& [rev, texto] : notas) adiciona_nota(*prj.conexao_projeto, "2026-03-14", rev, "Ana", texto);
    prj.conexao_projeto.reset();
    prj.nome_laminador = "Laminador 2";
    prj.descricao_projeto = "Barras";
  }
};

// 60 times 20 characters plus "fim" makes 1203, enough to wrap over more lines than the note's
// band has room for.
std::string longo() {
  std::string t;
  for (int i = 0; i < 60; ++i) t += "texto longo da nota ";
  return t + "fim";
}

}  // namespace

TEST(RelatorioNotas, NewestFirstWithTheNewestRevisionInTheFooter) {
  PastaPrograma programa;
  ProjetoComNotas p({{"0", "primeira"}, {"1", "segunda"}, {"2", longo()}});
  // Starts from portrait, so the landscape page checked below can only come from the report
  // itself.
  altera_config_impressora(1, 1);
  auto r = cria_relatorio_notas(p.prj, 0);
  ASSERT_TRUE(r->data);
  ASSERT_EQ(r->data->row_count(), 3u);
  EXPECT_EQ(r->data->value(0, "numrev"), "2");
  EXPECT_EQ(r->data->value(2, "numrev"), "0");
  EXPECT_EQ(r->data->value(0, "DATAREV"), "14/03/2026");
  EXPECT_EQ(r->control("rodape", "lbl_numero_revisao").caption, "Revisão 2");
  EXPECT_EQ(r->control("cabecalho", "lbl_laminador").caption, "Laminador 2 - Barras");
  EXPECT_EQ(r->caption, "TOV - Notas");
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  // The long text makes its band taller; the others keep the design height.
  EXPECT_GT(platform::band_height(*r, r->detail, 0), 1335);
  // Heights are in twips: 1335 is about 23.5 mm. Row 0 is the long note because the newest comes
  // first.
  EXPECT_DOUBLE_EQ(platform::band_height(*r, r->detail, 1), 1335);
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, p.pasta.arquivo("relatorio_notas.pdf"));
  EXPECT_EQ(pdf.paginas, 1);
  for (const char* t : {"TOV - Notas", "notas.tov", "Laminador 2 - Barras", "Página 1 de 1", "Revisão 2", "segunda",
                        "primeira", "Ana", "14/03/2026"})
    EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t << "\n" << pdf.texto.toStdString();
  // indexOf gives -1 for a missing word, which would satisfy this comparison; the loop above has
  // already checked that both words are there.
  EXPECT_LT(pdf.texto.indexOf(QStringLiteral("segunda")), pdf.texto.indexOf(QStringLiteral("primeira")));
}

TEST(RelatorioNotas, WithoutNotesOrUnreadableNotesOnePageWithHeaderAndFooter) {
  PastaPrograma programa;
  ProjetoComNotas sem({});
  // This project has a path but no file behind it, so reading its notes fails. The report must
  // treat that like an empty list: no data, a bare "Revisão " and still one full page.
  Projeto ilegivel;
  ilegivel.caminho_projeto = sem.pasta.arquivo("nao_existe.tov");
  for (Projeto* prj : {&sem.prj, &ilegivel}) {
    altera_config_impressora(1, 1);
    auto r = cria_relatorio_notas(*prj, 0);
    EXPECT_FALSE(r->data);
    EXPECT_EQ(r->control("rodape", "lbl_numero_revisao").caption, "Revisão ");
    EXPECT_EQ(r->page.orientation, platform::PageOrientation::Portrait);  // no notes: no page change
    const auto paginas = platform::lay_out(*r);
    ASSERT_EQ(paginas.size(), 1u);
    // at(0) throws if the item was not laid out, so a missing header or footer fails the test
    // here.
    EXPECT_EQ(itens_de(paginas, "lbl_pagina").at(0).text, "Página 1 de 1");
    EXPECT_EQ(itens_de(paginas, "lbl_titulo").at(0).text, "TOV - Notas");
  }
}

TEST(RelatorioNotas, FooterAndPaperByTheSetting) {
  PastaPrograma programa;
  ProjetoComNotas p(std::vector<std::pair<std::string, std::string>>{{"0", "a"}});
  struct Caso {
    const char* folha;
    int d;
    double esquerda;
    platform::PaperSize papel;
  } casos[] = {{"0", 0, 17, platform::PaperSize::A4},
               {"1", 12, 5, platform::PaperSize::Letter},
               {"2", 0, 17, platform::PaperSize::Letter}};  // "2" leaves the paper of the run before
  // The order of the cases matters: "2" selects no paper, so it shows Letter only because "1" ran
  // just before it. The footer position follows d alone, 17 - d, which is why "2" is back at 17 mm
  // on Letter.
  for (const Caso& c : casos) {
    platform::ini_write("Preferencias", "folhapadrao", c.folha, programa.ini());
    auto r = cria_relatorio_notas(p.prj, c.d);
    EXPECT_NEAR(em_mm(r->control("rodape", "lbl_pagina").left), c.esquerda, 0.01) << c.folha;
    EXPECT_NEAR(em_mm(r->control("rodape", "lbl_numero_revisao").left), c.esquerda, 0.01) << c.folha;
    EXPECT_EQ(r->page.paper, c.papel) << c.folha;
  }
}
