/*
 * Builds the project report from example mills and checks it at three depths: the controls of the
 * design, the items of the laid-out pages, and the text read back from a written PDF. Design
 * positions are in twips and are compared in millimetres. The mills come from shared fixtures, and
 * the tests change one project step by step, so a later check sees the edits made before it. The
 * two helpers further down find header texts that leave their cell and join them into one
 * printable string.
 */
#include "reports/relatorio_projeto.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "model/campos.h"

#include "model/configuracao.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/ini.h"
#include "platform/qt/relatorio_impressora.h"
#include "reports/comum_relatorios.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"
#include "support/pasta_programa.h"
#include "support/projeto_50_passes.h"
#include "calc/calculo.h"
#include "model/constantes.h"

using platform::ReportDesign;

namespace {

// Reads the position through em_mm, so it is already rounded to 0.01 mm before a test compares it.
double esquerda(const ReportDesign& r, const char* secao, const char* nome) {
  return em_mm(r.section(secao).control(nome).left);
}

}  // namespace

// Each expected position is a fixed base minus the offset d. For text5 the base is 12 mm: d = -3
// gives 15, d = 9 gives 3 and d = 0 gives 12. The logo has base 9, so d = 9 puts it exactly on 0.
TEST(RelatorioProjeto, PlacementFollowsThePaperOffset) {
  struct Caso {
    int d;
    double text5, text46, text29, line21, line22, line31, legenda, titulo, logo;
  } casos[] = {
      {-3, 15, 25.5, 187.3, 103.5, 115.2, 255.5, 15, 20, 12},
      {9, 3, 13.5, 175.3, 91.5, 103.2, 243.5, 3, 8, 0},
      {0, 12, 22.5, 184.3, 100.5, 112.2, 252.5, 12, 17, 9},
  };
  auto prj = exemplo_calculado(2);
  for (const Caso& c : casos) {
    auto r = cria_relatorio_projeto(*prj, c.d, "Empresa", "Usina");
    EXPECT_NEAR(esquerda(*r, "dados", "text5"), c.text5, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "TEXT6"), c.text5, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "text46"), c.text46, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "text29"), c.text29, 0.01);
    EXPECT_NEAR(esquerda(*r, "dados", "linha_detalhe"), c.text5, 0.01);
    // The width does not take part in the shift: the row line moves with d but stays 266 mm long.
    EXPECT_NEAR(em_mm(r->control("dados", "linha_detalhe").width), 266, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line21"), c.line21, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line22"), c.line22, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "line31"), c.line31, 0.01);
    EXPECT_NEAR(esquerda(*r, "rodape", "lbl_legenda"), c.legenda, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "lbl_titulo"), c.titulo, 0.01);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "tov_logo"), c.logo, 0.01);
    // The page label starts on a whole millimetre; the company line ends where it ends.
    const auto& pagina = r->control("rodape", "lbl_pagina");
    const double p = platform::twips_to_mm(pagina.left);
    EXPECT_NEAR(p, std::round(p), 1e-3);
    const double fim_pagina = platform::twips_to_mm(pagina.left + pagina.width);
    // Only a positive offset pulls this limit in: d = 9 gives 277 - 16.2 = 260.8 mm, while d = -3
    // and d = 0 both give 277 mm.
    const double referencia = 277 - 1.8 * std::max(c.d, 0);
    // Measures the sample text, not the control's box, so the printed label itself must end at
    // least 2 mm before the limit.
    EXPECT_LE(p + platform::twips_to_mm(platform::text_width_twips("Pagina X de X", platform::arial8())), referencia - 2);
    const auto& cliente = r->control("rodape", "lbl_cliente");
    // The two footer labels must share a right edge, so a change to the width of the page label
    // has to move the company line as well.
    EXPECT_NEAR(platform::twips_to_mm(cliente.left + cliente.width), fim_pagina, 1e-3);
    EXPECT_EQ(cliente.caption, "Empresa - Usina");
    EXPECT_DOUBLE_EQ(r->control("rodape", "lbl_revisao").left, pagina.left);
    // Column heading: a label is its width text plus 2 mm, centred on its cell.
    const auto& passes = r->control("cabecalho", "label48");
    EXPECT_NEAR(platform::twips_to_mm(passes.left), 11 - c.d + relatorio::XCentro(12, 33, "Passes"), 1e-3);
    EXPECT_NEAR(platform::twips_to_mm(passes.width), largura_janela_mm("Passes") + 2, 1e-3);
    EXPECT_NEAR(esquerda(*r, "cabecalho", "label87"), 89 - c.d, 0.01);
    EXPECT_EQ(r->control("cabecalho", "label53").caption, "RPM");
  }
}

// One project is edited between the reports, so the order of the steps matters: first no losses,
// then one cropped pass, then a pass count that the results cannot serve.
TEST(RelatorioProjeto, HeaderValuesAndMends) {
  auto prj = exemplo_calculado(2);
  prj->dados_gerais[campo_geral::perda_desponte_1] = "";
  for (int c = 10; c <= 15; ++c) prj->dados_gerais[c] = "";
  // Without losses the metallic yield is 100 %, and the report is still built.
  EXPECT_EQ(cria_relatorio_projeto(*prj, -3, "", "")->control("cabecalho", "label7").caption,
            "Perdas Metálicas: Rendimento Metálico = 100,0 %");
  // Only the second cropping pair is filled. Its 2 % loss gives the yield 100 - 2 = 98,0 %, and
  // the pair prints as "05 / 2,00", with the pass padded to two digits and the loss given two
  // decimals.
  prj->dados_gerais[campo_geral::passe_despontado_1 + 1] = "5";
  prj->dados_gerais[campo_geral::perda_desponte_1 + 1] = "2";
  // A field holding only spaces must count as zero, like an empty one, which gives "00 / 0,00" in
  // label20.
  prj->dados_gerais[campo_geral::passe_despontado_1] = "  ";
  auto r = cria_relatorio_projeto(*prj, -3, "", "");
  const auto& cab = r->section("cabecalho");
  EXPECT_EQ(cab.control("label7").caption, "Perdas Metálicas: Rendimento Metálico = 98,0 %");
  EXPECT_EQ(cab.control("label20").caption, "00 / 0,00");
  EXPECT_EQ(cab.control("label21").caption, "05 / 2,00");
  EXPECT_EQ(cab.control("label9").caption, "Tarugo QD");
  EXPECT_EQ(cab.control("label10").caption, prj->dados_gerais[campo_geral::dimensao_materia_prima]);
  // With no revision and no names the fixed parts of the captions remain, including the trailing
  // space and the separator.
  EXPECT_EQ(r->control("rodape", "lbl_revisao").caption, "Revisão ");
  EXPECT_EQ(r->control("rodape", "lbl_cliente").caption, " - ");
  EXPECT_NEAR(em_mm(cab.control("label31").left), 49.5, 0.01);
  EXPECT_NEAR(em_mm(cab.control("label47").left), 275, 0.01);
  EXPECT_NEAR(em_mm(cab.control("label20").left), 150, 0.01);
  EXPECT_EQ(r->page.orientation, platform::PageOrientation::Landscape);
  EXPECT_EQ(r->caption, "TOV - Relatório de Projeto");
  // More rolled passes than the results hold: the rolling speed stays empty.
  prj->trens_laminador[2].gaiolas.numero_passes[1] = "45";
  r = cria_relatorio_projeto(*prj, -3, "", "");
  EXPECT_EQ(r->control("cabecalho", "label27").caption, "");
}

// The notes exist only in the file written by the inner block, so "Revisão 2" in the PDF shows
// that the report takes the revision from the file at caminho_projeto, and takes the last of the
// three.
TEST(RelatorioProjeto, PdfOfTheExampleMills) {
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  {
    Projeto copia;
    grava_exemplo_em_arquivo(copia, pasta.arquivo("lam.tov"));
    // There is no day 0, so note "0" is given day 1 and shares it with note "1"; note "2" falls on
    // day 2.
    for (const char* rev : {"0", "1", "2"}) adiciona_nota(*copia.conexao_projeto, "2026-01-0" + std::string(rev == std::string("0") ? "1" : rev), rev, "Autor", "Texto");
    // Drops the copy's connection before the report is built from the same file.
    copia.conexao_projeto.reset();
  }
  prj->caminho_projeto = pasta.arquivo("lam.tov");
  prj->nome_laminador = "Laminador 2";
  prj->descricao_projeto = "Barras";
  const auto r = cria_relatorio_projeto(*prj, -3, "Siderúrgica", "Usina 1");
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, pasta.arquivo("relatorio_projeto.pdf"));
  ASSERT_EQ(pdf.paginas, 1) << pdf.info.toStdString();
  // A4 landscape in PDF points: 297 mm / 25.4 * 72 is about 842, and 210 mm gives about 595.
  EXPECT_TRUE(pdf.info.contains(QStringLiteral("842 x 595"))) << pdf.info.toStdString();
  const QString& t = pdf.texto;
  for (const char* esperado : {"TOV - Cálculo de Laminação", "lam.tov", "Laminador 2 - Barras", "Página 1 de 1",
                               "Revisão 2", "Siderúrgica - Usina 1", "Passes", "Produção-t/h", "QD = Quadrado",
                               "Tarugo QD", "Perdas Metálicas"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("DX")));
  // The stands in their rows, in order, each on the line of its own values.
  const QStringList linhas = t.split(QLatin1Char('\n'));
  QStringList gaiolas;
  for (const QString& l : linhas) {
    // The stand is recognised by the first word of a printed line, which is why the PDF text has
    // to keep its layout.
    const QString primeira = l.trimmed().section(QLatin1Char(' '), 0, 0);
    // Matches exactly one letter and one digit, so "D1" counts while a heading or a name such as
    // "D10" is skipped.
    if (QRegularExpression(QStringLiteral("^(D|C)\\d$")).match(primeira).hasMatch()) gaiolas << primeira;
  }
  // A stand appears once for each of its passes, D1 three times and D2 twice, and the list goes
  // from C1 straight to C3.
  EXPECT_EQ(gaiolas.join(QLatin1Char(',')), QStringLiteral("D1,D1,D1,D2,D2,C1,C3,C4,C5,C6"));
}

// Uses the largest positive offset of the placement test on a report long enough to break, so the
// page limits are checked on continuation pages too.
TEST(RelatorioProjeto, FiftyPassesOverSeveralPages) {
  PastaTemporaria pasta;
  Projeto prj;
  monta_laminador_50_passes(prj);
  inicializa_tabelas_constantes(prj.constantes);
  calcula_laminador(prj);
  const auto r = cria_relatorio_projeto(prj, 9, "", "");
  ASSERT_EQ(r->data->row_count(), 50u);
  const auto paginas = platform::lay_out(*r);
  // Stops here on a single page, since the checks below would then say nothing about page breaks.
  ASSERT_GT(paginas.size(), 1u);
  const std::string total = std::to_string(paginas.size());
  // Every page: header, footer with its page label, bands inside the page.
  for (std::size_t p = 0; p < paginas.size(); ++p) {
    int rotulos = 0;
    for (const auto& it : paginas[p].items) {
      EXPECT_LE(it.rect.bottom(), r->page.page_height() + 1) << it.control;
      // A negative width counts as zero, because the left coordinate is then already the rightmost
      // point. The 1 twip of slack absorbs rounding.
      EXPECT_LE(it.rect.left() + std::max(0.0, it.rect.width()), r->page.page_width() + 1) << it.control;
      if (it.control == "lbl_pagina") {
        ++rotulos;
        EXPECT_EQ(it.text, "Página " + std::to_string(p + 1) + " de " + total);
      }
    }
    // Catches both a page whose footer is missing and one where it is placed twice.
    EXPECT_EQ(rotulos, 1);
  }
  EXPECT_EQ(r->page.paper, platform::PaperSize::A4);  // TOV.ini without folhapadrao
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const PdfLido pdf = grava_e_le_pdf(*r, pasta.arquivo("relatorio_projeto_50.pdf"));
  EXPECT_EQ(pdf.paginas, static_cast<int>(paginas.size()));
  EXPECT_TRUE(pdf.texto.contains(QString::fromStdString("Página " + total + " de " + total)));
}

namespace {

// The header texts of the first page that cross a vertical rule of their cell or run into the text
// beside them, as the page prints them (after the paper's fit). A text with no rule on one side (the
// title and the file name above the frame) has no cell.
std::vector<std::string> textos_fora_das_celulas(const ReportDesign& r) {
  constexpr double kFolga = 0.3 * platform::kTwipsPerMm;
  const auto paginas = platform::lay_out(r);
  std::vector<QRectF> regras;
  std::vector<std::pair<std::string, QRectF>> textos;
  for (const auto& it : paginas.front().items) {
    if (it.section != "cabecalho") continue;
    const auto tinta = platform::inked_rect(it);
    if (!tinta) continue;
    // A line with height but less than 1 twip of width is a vertical rule; horizontal rules are
    // left out because they bound no cell sideways.
    if (it.kind == platform::ReportControlKind::Line && tinta->width() < 1 && tinta->height() > 0) regras.push_back(*tinta);
    if (it.kind == platform::ReportControlKind::Label) textos.emplace_back(it.control + " \"" + it.text + "\"", *tinta);
  }
  std::vector<std::string> fora;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    const QRectF& t = textos[i].second;
    const double y = t.center().y();
    // -1 means that no rule has been found on that side.
    double esquerda = -1, direita = -1;
    for (const QRectF& g : regras) {
      if (y < g.top() || y > g.bottom()) continue;
      // Keeps the nearest rule on each side of the text's centre, among the rules that reach its
      // mid height. A rule exactly at the centre counts as the left one.
      if (g.left() <= t.center().x()) esquerda = std::max(esquerda, g.left());
      else if (direita < 0 || g.left() < direita) direita = g.left();
    }
    // Coming closer than 0.3 mm already counts as crossing. In a cell from 10 to 30 mm, a text
    // starting at 10.2 is reported, while one from 10.4 to 29.6 passes.
    if (esquerda >= 0 && direita >= 0 && (t.left() < esquerda + kFolga || t.right() > direita - kFolga))
      fora.push_back(textos[i].first);
    for (std::size_t k = i + 1; k < textos.size(); ++k) {
      const QRectF& u = textos[k].second;
      const double comum = std::min(t.bottom(), u.bottom()) - std::max(t.top(), u.top());
      // Two texts are on the same line when they share more than half of the lower one's height:
      // with heights of 4 and 3 mm, more than 1.5 mm. They are then reported if the gap between
      // them is under 0.3 mm.
      if (comum > 0.5 * std::min(t.height(), u.height()) && t.right() + kFolga > u.left() && u.right() + kFolga > t.left())
        fora.push_back(textos[i].first + " | " + textos[k].first);
    }
  }
  return fora;
}

// Gives one string to compare with "", so a failing test prints the offending texts instead of
// just a count.
std::string junta(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += t + "\n";
  return s;
}

}  // namespace

// Every text of the title block and of the column heading stands inside its cell on A4 and on
// Letter, a long mill description included; an empty production shows no lone separator.
TEST(RelatorioProjeto, HeaderTextsStayInsideTheirCells) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = pasta.arquivo("celulas.tov");
  prj->aco_laminado_projeto = "SAE 1045";
  const std::string longa =
      "Laminador de barras e perfis leves da unidade de Divinópolis - linha 2, trem contínuo de 18 gaiolas";
  for (const char* folha : {"0", "1"})
    for (const std::string& nome : {std::string("Laminador 2"), longa}) {
      SCOPED_TRACE(std::string("folhapadrao ") + folha + ", " + nome);
      for (int idioma : {1000, 2000}) {  // the Spanish and English headings fit as well
        prj->deslocamento_idioma = idioma;
        EXPECT_EQ(junta(textos_fora_das_celulas(*cria_relatorio_projeto(*prj, -3, "", ""))), "") << idioma;
      }
      prj->deslocamento_idioma = 0;
      // The paper goes into the ini before the report is built, because the report reads it from
      // there; the matching offset is passed separately through correcao_papel.
      platform::ini_write("Preferencias", "folhapadrao", folha, programa.ini());
      prj->nome_laminador = nome;
      prj->descricao_projeto = "Barras redondas";
      const auto r = cria_relatorio_projeto(*prj, correcao_papel(folha, TipoRelatorio::Projeto), "Empresa", "Usina");
      EXPECT_EQ(junta(textos_fora_das_celulas(*r)), "");
      // The description is printed whole or cut short, never over the caption "Laminador".
      const std::string& legenda = r->control("cabecalho", "label3").caption;
      // Forty characters cover all of "Laminador 2 - Barras redondas" (29), while for the long
      // name they leave the end free to be cut.
      EXPECT_EQ(legenda.substr(0, 40), (nome + " - Barras redondas").substr(0, 40));
      // The returned text is not used; the call is there for the PNG that it leaves when
      // TOV_PNG_DIR is set.
      if (std::string(folha) == "0" && nome == longa) grava_e_le_pdf(*r, pasta.arquivo("celulas_longa.pdf"));
    }
  // Empty, zero and blank production all have to print as nothing, whereas a real value is printed
  // as it was entered.
  for (const char* producao : {"", "0", " "}) {
    prj->dados_gerais[campo_geral::producao_continua] = producao;
    EXPECT_EQ(cria_relatorio_projeto(*prj, -3, "", "")->control("cabecalho", "label43").caption, "") << producao;
  }
  prj->dados_gerais[campo_geral::producao_continua] = "120,5";
  EXPECT_EQ(cria_relatorio_projeto(*prj, -3, "", "")->control("cabecalho", "label43").caption, "120,5");
}
