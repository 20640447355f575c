/*
 * Builds the equipment report for a sample mill at the two paper offsets and compares the
 * positions of its controls, in millimetres, with tables of expected values. It then builds the
 * offset 0 report once more, writes it to PDF and looks for the printed words in the text read
 * back. The first half catches a misplaced control, the second a value that is placed but not
 * printed.
 */
#include "reports/relatorio_equipamento.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/janela_principal_teste.h"
#include "model/projeto.h"
#include "reports/comum_relatorios.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"
#include "support/laminador_relatorios.h"

TEST(RelatorioEquipamento, PlacementByPaperAndPdf) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = "/projetos/laminador.tov";
  prj->nome_laminador = "Laminador 2";
  // Expected left edges in mm. The second row is the first one moved left by its d of 12: the
  // title goes from 20 to 8 and the logo from 12 to 0.
  struct Caso {
    int d;
    double titulo, logo, line1, line21, line23, text1, revisao;
  } casos[] = {{0, 20, 12, 15, 280, 116.5, 15, 17}, {12, 8, 0, 3, 268, 104.5, 3, 5}};
  for (const Caso& c : casos) {
    auto r = cria_relatorio_equipamento(*prj, c.d, "Empresa", "Usina");
    auto x = [&](const char* s, const char* n) { return em_mm(r->control(s, n).left); };
    EXPECT_NEAR(x("cabecalho", "lbl_titulo"), c.titulo, 0.01);
    EXPECT_NEAR(x("cabecalho", "tov_logo"), c.logo, 0.01);
    EXPECT_NEAR(x("cabecalho", "line1"), c.line1, 0.01);
    EXPECT_NEAR(x("cabecalho", "line21"), c.line21, 0.01);
    EXPECT_NEAR(x("cabecalho", "line23"), c.line23, 0.01);
    EXPECT_NEAR(x("dados", "text1"), c.text1, 0.01);
    EXPECT_NEAR(x("rodape", "lbl_revisao"), c.revisao, 0.01);
    EXPECT_DOUBLE_EQ(r->control("dados", "linha_detalhe").top, 200);
    const auto& pagina = r->control("cabecalho", "lbl_pagina");
    const double p = platform::twips_to_mm(pagina.left) + c.d;
    // Adding the offset back must land on a whole millimetre, so the page number sits on the same
    // millimetre grid whichever paper is used.
    EXPECT_NEAR(p, std::round(p), 1e-3);
    const auto& cliente = r->control("rodape", "lbl_cliente");
    // Header page number and footer client name are both right-aligned: their right edges must
    // coincide although their widths differ.
    EXPECT_NEAR(cliente.left + cliente.width, pagina.left + pagina.width, 1e-3);
    EXPECT_EQ(r->control("cabecalho", "label1").caption, "Laminador Laminador 2");
    // A heading label's measured text is centred on its cell: label2 over 15-86 at 50.5 mm (A4).
    const auto& gaiola = r->control("cabecalho", "label2");
    // The cell's centre is (15 + 86) / 2 = 50.5 mm, and 38.5 with the offset of 12. Left edge plus
    // half the measured text width must fall there.
    EXPECT_NEAR(platform::twips_to_mm(gaiola.left) +
                    platform::twips_to_mm(platform::text_width_twips("Gaiola", platform::arial8())) / 2,
                50.5 - c.d, 0.01);
    EXPECT_EQ(r->control("cabecalho", "label_arquivo").caption, "laminador.tov");
  }
  auto r = cria_relatorio_equipamento(*prj, 0, "Empresa", "Usina");
  EXPECT_EQ(r->caption, "TOV - Dados de Equipamento");
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, pasta.arquivo("relatorio_equipamento.pdf"));
  EXPECT_EQ(pdf.paginas, 1);
  // A4 landscape in PDF points: 297 x 210 mm at 72 points per inch.
  EXPECT_TRUE(pdf.info.contains(QStringLiteral("842 x 595")));
  for (const char* t : {"TOV - Dados de Equipamento", "laminador.tov", "Página 1 de 1", "Revisão", "Empresa - Usina",
                        "Laminador Laminador 2", "Cilindros", "Torque [kNm]", "Intermediário", "DX", "Fofoc", "CA inv"})
    EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t << "\n" << pdf.texto.toStdString();
  // D2's line carries its own ratio, 9,8.
  bool achou = false;
  // The spaces around D2 keep longer names out. Each matching line overwrites the result, so the
  // last one decides.
  for (const QString& l : pdf.texto.split(QLatin1Char('\n')))
    if (l.contains(QStringLiteral(" D2 "))) achou = l.contains(QStringLiteral("9,8"));
  EXPECT_TRUE(achou) << pdf.texto.toStdString();
}
