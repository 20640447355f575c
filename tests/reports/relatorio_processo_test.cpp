/*
 * Checks the process report and the steel report, which share a sample mill and most of their
 * layout checks. Each is built at its two paper offsets and its control positions compared in
 * millimetres, then written to PDF and read back to see that values stand in the right columns.
 * Two further tests cover what surrounds the layout: the entry point that opens the steel preview
 * and changes the printer's orientation while it is open, and the way the process report carries
 * on when one of its building routines fails.
 */
#include "reports/relatorio_processo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/janela_principal_teste.h"
#include "model/cliente.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/vbnum.h"
#include "reports/comum_relatorios.h"
#include "reports/modo_relatorios.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"
#include "support/laminador_relatorios.h"

namespace {

// Left edge of a control in mm; `s` is the section's name and `n` the control's.
double esquerda(const platform::ReportDesign& r, const char* s, const char* n) { return em_mm(r.control(s, n).left); }

// The line of the text whose first word is `gaiola`.
QString linha_da_gaiola(const QString& texto, const QString& gaiola) {
  // The space after the name keeps a search for "D1" from stopping at a line that starts with
  // "D10".
  for (const QString& l : texto.split(QLatin1Char('\n')))
    if (l.trimmed().startsWith(gaiola + QLatin1Char(' '))) return l;
  // An absent line gives a null string: isEmpty() is true for it, and indexOf() of any value in it
  // is -1.
  return {};
}

}  // namespace

TEST(RelatorioProcesso, PlacementByPaperAndPdf) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = pasta.arquivo("processo.tov");
  prj->nome_laminador = "Laminador 2";
  prj->aco_laminado_projeto = "SAE 1045";
  // Expected left edges in mm. These reports take -3 for A4 and 9 for Letter where the equipment
  // report takes 0 and 12, yet title, logo and first rule land on the same 20, 12 and 15 mm. The
  // step between the papers is again 12: label82 goes from 205 to 193.
  struct Caso {
    int d;
    double titulo, logo, line1, line11, text5, gaiola, nome, aco;
  } casos[] = {{-3, 20, 12, 15, 281, 17, 17, 17, 205}, {9, 8, 0, 3, 269, 5, 5, 5, 193}};
  for (const Caso& c : casos) {
    auto r = cria_relatorio_processo(*prj, c.d, "Empresa", "Usina");
    EXPECT_NEAR(esquerda(*r, "cabecalho", "lbl_titulo"), c.titulo, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "tov_logo"), c.logo, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line1"), c.line1, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line11"), c.line11, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "text5"), c.text5, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label5"), c.gaiola, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label2"), c.nome, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label82"), c.aco, 0.01);
    // The offset shifts controls sideways only, so the top must be the same 70 twips in both
    // cases.
    EXPECT_DOUBLE_EQ(r->control("dados", "text5").top, 70);
    EXPECT_FALSE(r->control("dados", "text23").font.has_value());  // upright
    const auto& pagina = r->control("rodape", "lbl_pagina");
    const auto& cliente = r->control("rodape", "lbl_cliente");
    // The client name must end where the page number ends, whatever the width of either, so both
    // keep one right edge in the footer.
    EXPECT_NEAR(cliente.left + cliente.width, pagina.left + pagina.width, 1e-3);
  }
  auto r = cria_relatorio_processo(*prj, -3, "Empresa", "Usina");
  EXPECT_EQ(r->caption, "TOV - Relatório de Processo para Cilindros");
  EXPECT_EQ(r->control("cabecalho", "label82").caption, "Aço SAE 1045");
  EXPECT_EQ(r->control("cabecalho", "label8").caption, "Largura");
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, pasta.arquivo("relatorio_processo.pdf"));
  EXPECT_EQ(pdf.paginas, 1);
  EXPECT_TRUE(pdf.info.contains(QStringLiteral("842 x 595")));
  for (const char* t : {"TOV - Relatório de Processo para Cilindros", "processo.tov", "Laminador 2", "Aço SAE 1045",
                        "Página 1 de 1", "Revisão", "Empresa - Usina", "Largura", "Altura", "Efetivo", "QD = Quadrado"})
    EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t << "\n" << pdf.texto.toStdString();
  // C3's line: its own exit width and height, in that order, under "Largura" and "Altura".
  const QString c3 = linha_da_gaiola(pdf.texto, QStringLiteral("C3"));
  // Index 8 is the pass of stand C3, as index 2 is that of D1 in the steel test. Both follow the
  // order of stands in the sample mill and have to change with it.
  const auto& r8 = prj->resultados_passe[8];
  // The expected text is formatted from the pass result itself, with one decimal, so the test
  // follows the sample data instead of repeating its numbers.
  const QString largura = QString::fromStdString(platform::format_mask(r8[slot::largura_saida], "0.0"));
  const QString altura = QString::fromStdString(platform::format_mask(r8[slot::altura_saida], "0.0"));
  // The two checks belong together. A missing width gives -1 and could pass the first one, so the
  // second requires it to be found; the height, standing further right, is then found as well.
  // This needs a width and height that differ once rounded to one decimal.
  EXPECT_LT(c3.indexOf(largura), c3.indexOf(altura)) << c3.toStdString();
  EXPECT_GE(c3.indexOf(largura), 0) << c3.toStdString();
  // DX must have no line in this report, although the equipment report prints it.
  EXPECT_TRUE(linha_da_gaiola(pdf.texto, QStringLiteral("DX")).isEmpty());
}

TEST(RelatorioAco, PlacementValuesAndPdf) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = pasta.arquivo("aco.tov");
  prj->descricao_projeto = "Barras";
  prj->aco_laminado_projeto = "SAE 1045";
  // These three fields feed the raw material text: the dimension and the height are joined as "150
  // x 120" in label42.
  prj->dados_gerais[campo_geral::tipo_materia_prima] = "Slab";
  prj->dados_gerais[campo_geral::dimensao_materia_prima] = "150";
  prj->dados_gerais[campo_geral::altura_materia_prima] = "120";
  ParametrosRelatorioAco par;
  // One whole and one fractional factor, to cover both forms of the caption: 4 prints as "4"
  // without decimals and 3.5 as "3,5" with a decimal comma.
  par.fator_transformacao_ebs_el = 4;
  par.fator_aceitavel_produto = 3.5;
  // Expected left edges in mm, again 12 less in the second row: line13 goes from 135 to 123 and
  // text25 from 264 to 252.
  struct Caso {
    int d;
    double line12, line13, text5, text25, gaiola, passe, un1, un2, un3;
  } casos[] = {{-3, 15, 135, 17, 264, 17, 31, 69, 85, 99}, {9, 3, 123, 5, 252, 5, 19, 57, 73, 87}};
  for (const Caso& c : casos) {
    auto r = cria_relatorio_aco(*prj, par, c.d, "", "");
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line12"), c.line12, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line13"), c.line13, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "text5"), c.text5, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "text25"), c.text25, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label7"), c.gaiola, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label8"), c.passe, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label22"), c.un1, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label11"), c.un2, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label41"), c.un3, 0.01);
    // One rule is hidden and another shown on both papers, so visibility must not depend on the
    // offset.
    EXPECT_FALSE(r->control("cabecalho", "line6").visible);
    EXPECT_TRUE(r->control("cabecalho", "line9").visible);
  }
  auto r = cria_relatorio_aco(*prj, par, -3, "", "");
  const auto& cab = r->section("cabecalho");
  EXPECT_EQ(cab.control("label42").caption, "150 x 120");
  EXPECT_EQ(cab.control("label39").caption, "4");
  EXPECT_EQ(cab.control("label40").caption, "3,5");
  EXPECT_EQ(cab.control("label6").caption, "Aço: SAE 1045");
  EXPECT_EQ(r->caption, "TOV - Relatório Estrutura Interna do Aço");
  // The row count equals that of the process report for the same mill.
  EXPECT_EQ(r->data->row_count(), 11u);
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, pasta.arquivo("relatorio_aco.pdf"));
  EXPECT_EQ(pdf.paginas, 1);
  EXPECT_TRUE(pdf.info.contains(QStringLiteral("842 x 595")));
  for (const char* t : {"TOV - Relatório Estrutura Interna do Aço", "aco.tov", "Barras", "Aço: SAE 1045",
                        "Fator transformação", "Matéria Prima", "150 x 120", "Página 1 de 1", "Estrutura do Aço",
                        "Recomendada", "para venda"})
    EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t << "\n" << pdf.texto.toStdString();
  // The width under "Largura", the height under "Altura".
  const QString d1 = linha_da_gaiola(pdf.texto, QStringLiteral("D1"));
  const auto& r2 = prj->resultados_passe[2];
  const QString largura = QString::fromStdString(platform::format_mask(r2[slot::largura_saida], "0.0"));
  const QString altura = QString::fromStdString(platform::format_mask(r2[slot::altura_saida], "0.0"));
  EXPECT_LT(d1.indexOf(largura), d1.indexOf(altura)) << d1.toStdString();
}

// Goes through the function that opens the preview instead of building the design directly. The
// orientation is program-wide state: it must be landscape while the preview is open and return to
// portrait on close, so the order of the checks around close() is the point of the test.
TEST(RelatorioAco, EntryPointShowsThePreviewAndPortraitAfterIt) {
  PastaPrograma programa;
  auto prj = laminador_com_gaiolas_paradas();
  ParametrosRelatorioAco par;
  par.fator_transformacao_ebs_el = 4;
  auto v = abre_relatorio_aco(nullptr, *prj, par, Cliente{"E", "U"});
  ASSERT_TRUE(v);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("TOV - Relatório Estrutura Interna do Aço"));
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Landscape);
  v->close();
  EXPECT_EQ(platform::printer_defaults().orientation, platform::PageOrientation::Portrait);
  // The preview object and its design can still be read after close(). The test writes no paper
  // setting and passes no offset, and 17 mm is the A4 position from the table of the test above.
  EXPECT_NEAR(em_mm(v->design().control("dados", "text5").left), 17, 0.01);  // A4 by default
}

namespace {

// The design without the named controls of a section.
void tira_controles(platform::ReportDesign& r, const char* secao, std::initializer_list<const char*> nomes) {
  // Both names are folded before they are compared, because the design writes "Label5" where the
  // tests write "label5". A name that matches nothing is passed over without an error, so a
  // misspelt one would leave the design whole.
  auto& controles = r.section(secao).controls;
  for (const char* n : nomes)
    controles.erase(std::remove_if(controles.begin(), controles.end(),
                                   [&](const platform::ReportControl& c) { return platform::fold_name(c.name) == platform::fold_name(n); }),
                    controles.end());
}

}  // namespace

// A routine that fails (here: controls missing from the design) says why, once, and ends there; the
// routines after it still run, so the report keeps its captions and its rows.
TEST(RelatorioProcesso, FailingRoutinesSayWhyAndTheOthersRun) {
  // Four controls are removed but three reasons are expected. The rules' routine stops at line2,
  // the captions' routine at label5 and the one for the detail fields at text11; label6 is not
  // reported because its routine had already ended at label5.
  PastaPrograma programa;
  auto prj = laminador_com_gaiolas_paradas();
  auto r = desenho_relatorio_processo();
  tira_controles(*r, "cabecalho", {"line2", "label5", "label6"});
  tira_controles(*r, "dados", {"text11"});
  std::vector<std::string> motivos;
  // Fills the design handed in, which is what lets the test damage it first;
  // cria_relatorio_processo starts from a design of its own. Reasons arrive through the callback
  // in the order the routines run, and the indexes below rely on that order.
  monta_relatorio_processo(*r, *prj, -3, "Empresa", "Usina", [&](const std::string& m) { motivos.push_back(m); });
  // Asserted, not just expected, because the next lines index the vector.
  ASSERT_EQ(motivos.size(), 3u);
  EXPECT_NE(motivos[0].find("line2"), std::string::npos) << motivos[0];
  EXPECT_NE(motivos[1].find("label5"), std::string::npos) << motivos[1];
  EXPECT_NE(motivos[2].find("text11"), std::string::npos) << motivos[2];
  const auto& cab = r->section("cabecalho");
  EXPECT_TRUE(cab.control("line1").visible);
  EXPECT_FALSE(cab.control("line3").visible);  // the rules' routine ended at the missing rule
  // This caption and the rows below are set by routines other than the failed ones, which shows
  // that a failure ends its own routine and not the whole report.
  EXPECT_EQ(cab.control("label8").caption, "Largura");
  EXPECT_EQ(r->caption, "TOV - Relatório de Processo para Cilindros");
  ASSERT_TRUE(r->data);
  EXPECT_EQ(r->data->row_count(), 11u);

  // A sound design: nothing to say.
  motivos.clear();
  // The report returned is dropped, since only the callback matters here. Empty company and plant
  // names must not count as a failure either.
  cria_relatorio_processo(*prj, -3, "", "", [&](const std::string& m) { motivos.push_back(m); });
  EXPECT_TRUE(motivos.empty());
}
