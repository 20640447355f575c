/*
 * Draws the printed drawing sheet, its 1:1 variant and the motor page on a recording page in
 * millimetres, and compares the logged lines, texts and pictures with expected positions. Two
 * fixtures supply the title block data and the groove panel, and the page looks texts up by their
 * exact wording. Most tests of positions run with a margin of 0 and of 20: what is tied to the
 * right edge moves left by the margin, while the left edge and the heights stay. Centred texts are
 * expected where the same text measuring helpers put them, so the font set on the page matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "drawing/folha_desenho.h"
#include "drawing/primitivas_desenho.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"

using platform::Primitive;
using platform::RecordingSurface;

namespace {

// A landscape A4 page in mm, in the face the sheet prints in.
struct Pagina : RecordingSurface {
  // 1123 by 794 pixels are 297 by 210 mm at 96 dots per inch, rounded. The millimetre mode makes
  // the logged coordinates comparable with the sheet's, and Arial matches the widths from
  // largura_texto_arial.
  Pagina() : RecordingSurface(1123, 794) {
    set_scale_mode(platform::ScaleMode::Millimeter);
    set_font_name("Arial");
  }
  // The logged text, by its text (the first one).
  std::optional<Primitive> texto(const std::string& t) const {
    for (const Primitive& p : of_kind(Primitive::Kind::Text))
      if (p.text == t) return p;
    // An empty result is a valid answer: some tests expect a text to be absent, so check it before
    // reading a position.
    return std::nullopt;
  }
  int conta(const std::string& t) const {
    int n = 0;
    for (const Primitive& p : of_kind(Primitive::Kind::Text)) n += p.text == t;
    return n;
  }
};

// Each field has a different text, so a value printed in another field's cell is noticed.
DadosDesenho dados() {
  DadosDesenho d;
  d.empresa = "Siderúrgica Exemplo";
  d.desenho = "Ana";
  d.visto = "Rui";
  d.aprovacao = "Bia";
  d.data_desenho = "03/02/2025";
  d.data_visto = "04/02/2025";
  d.aprovacao_data = "05/02/2025";
  d.numero_desenho = "D-17";
  d.vinculado = "L-1";
  d.revisao = "B";
  return d;
}

// The values come as the panel shows them, and the sheet shortens them: 32,50 prints as 32,5,
// 23,00 as 23,0 and 0,5 as ,5. The flag fills the side's text and switches its row on together.
PainelCanal painel(bool lado) {
  PainelCanal p;
  p.tipo_canal = "Quadrado";
  p.gaiola = "Gaiola C1";
  p.largura = "32,50";
  p.profundidade = "16,00";
  p.raio_do_fundo = "4,0";
  p.luz = "0,5";
  p.lado = lado ? "23,00" : "";
  p.mostra_lado = lado;
  return p;
}

TEST(FolhaDesenho, FrameAndTitleBlockRulesMoveWithTheMargin) {
  for (int m : {0, 20}) {
    Pagina p;
    // The path uses backslashes here and slashes in the motor page test; both must reduce to the
    // bare file name.
    desenha_moldura(p, m, "C:\\projetos\\barras.tov");
    const auto l = p.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(l.size(), 11u);
    const double d = 279 - m, b = 222 - m;
    // Compared by index, so the drawing order counts: the four frame edges, six horizontal rules
    // of the title block, then its left edge. With margin 20 the block runs from 202 to 259, still
    // 57 wide.
    const double esperadas[11][4] = {{12, 22, d, 22},   {12, 22, 12, 192},  {12, 192, d, 192}, {d, 22, d, 192},
                                     {b, 102, d, 102}, {b, 112, d, 112},   {b, 132, d, 132},  {b, 142, d, 142},
                                     {b, 152, d, 152}, {b, 177, d, 177},   {b, 102, b, 192}};
    for (int i = 0; i < 11; ++i) {
      EXPECT_DOUBLE_EQ(l[i].x1, esperadas[i][0]) << m << " " << i;
      EXPECT_DOUBLE_EQ(l[i].y1, esperadas[i][1]) << m << " " << i;
      EXPECT_DOUBLE_EQ(l[i].x2, esperadas[i][2]) << m << " " << i;
      EXPECT_DOUBLE_EQ(l[i].y2, esperadas[i][3]) << m << " " << i;
      EXPECT_EQ(l[i].color, platform::kBlack);
    }
    // The file name stands 1 mm inside the left edge and ends 1 mm above the bottom edge.
    const auto nome = p.texto("barras.tov");
    ASSERT_TRUE(nome);
    EXPECT_DOUBLE_EQ(nome->x1, 13);
    // y1 is the top of the text, so its height is added to reach the lower end: 192 − 1 = 191.
    EXPECT_NEAR(nome->y1 + p.text_height("barras.tov"), 191, 1e-9);
  }
}

TEST(FolhaDesenho, TitleBlockOfAnAutomaticSheet) {
  for (int m : {0, 20}) {
    Pagina p;
    p.set_font_size(10);
    preenche_textos(p, m, dados(), painel(false), 0, 0);
    struct Caso { const char* texto; double x; double y1, y2; double tam; };
    // XCentro gives the offset from the left end of the cell, not a position, hence the added a.
    // The cells are those of margin 0; the margin is subtracted in the comparison.
    auto centro = [](const char* t, double a, double b, double tam) { return a + XCentro(a, b, t, tam); };
    const Caso casos[] = {
        {"Siderúrgica Exemplo", centro("Siderúrgica Exemplo", 222, 279, 11), 102, 112, 11},
        {"Responsável", centro("Responsável", 240, 262, 8), 114, 117, 8},
        {"Ana", centro("Ana", 240, 262, 8), 117, 121, 8},
        {"05/02/2025", centro("05/02/2025", 262, 279, 8), 125, 129, 8},
        {"Desenho N:", 224, 134, 137, 8},
        {"Rev:", 270 - largura_texto_arial("Rev:", 8), 137, 142, 8},
        {"D-17", centro("D-17", 222, 258, 8), 137, 142, 8},
        {"Vinculado a:", 224, 144, 147, 8},
        {"Largura:", 244 - largura_texto_arial("Largura:", 8), 160, 163, 8},
        {"Luz:", 244 - largura_texto_arial("Luz:", 8), 170.5, 173.5, 8},
        {"32,5", centro("32,5", 240, 260, 8), 160, 163, 8},
        {",5", centro(",5", 240, 260, 8), 170.5, 173.5, 8},  // below 1: no digit before the comma
        {"Gaiola C1", centro("Gaiola C1", 240, 260, 8), 153, 156, 8},
        {"Canal ", centro("Canal ", 222, 279, 14), 180, 184, 14},
        {"Quadrado", centro("Quadrado", 222, 279, 12), 184, 192, 12},
    };
    for (const Caso& c : casos) {
      const auto t = p.texto(c.texto);
      ASSERT_TRUE(t) << c.texto;
      EXPECT_NEAR(t->x1, c.x - m, 1e-4) << c.texto << " m=" << m;
      EXPECT_NEAR(t->y1, c.y1 + YCentro(c.y1, c.y2, c.texto, c.tam), 1e-4) << c.texto;
    }
    // "Desenho" ends one colon's width before 238; "Visto" ends at 237.
    EXPECT_NEAR(p.texto("Desenho")->x1 + largura_texto_arial("Desenho:", 8), 238 - m, 1e-4);
    EXPECT_NEAR(p.texto("Visto")->x1 + largura_texto_arial("Visto", 8), 237 - m, 1e-4);
    // No side shown: no "Lado:" and four units at 266.
    EXPECT_FALSE(p.texto("Lado:"));
    // One unit for each of width, depth, bottom radius and gap; the side row adds a fifth.
    EXPECT_EQ(p.conta("mm"), 4);
    EXPECT_NEAR(p.texto("mm")->x1, 266 - m, 1e-9);
    // The page came in at size 10 and the title uses 14, yet size 8 without bold is what later
    // calls inherit.
    EXPECT_DOUBLE_EQ(p.font().size, 8);
    EXPECT_FALSE(p.font().bold);
  }
}

TEST(FolhaDesenho, SideRowAndViewNames) {
  Pagina p;
  preenche_textos(p, 0, dados(), painel(true), 2, 0);
  ASSERT_TRUE(p.texto("Lado:"));
  EXPECT_EQ(p.conta("mm"), 5);
  const auto mm = p.of_kind(Primitive::Kind::Text);
  // Of the five units only one may stand at 262, which tells the side row from the others.
  int em262 = 0;
  for (const auto& t : mm) em262 += t.text == "mm" && t.x1 == 262;
  EXPECT_EQ(em262, 1);
  EXPECT_TRUE(p.texto("23,0"));
  EXPECT_TRUE(p.texto("Perfil Canal"));
  // A view list without a selection: no title, no view name; the rest prints.
  Pagina q;
  desenha_logotipo(q, -1, 0);
  preenche_textos(q, 0, DadosDesenho{}, painel(false), -1, 0);
  EXPECT_FALSE(q.texto("Canal "));
  EXPECT_TRUE(q.texto("Responsável"));
  EXPECT_EQ(q.of_kind(Primitive::Kind::Picture).size(), 1u);
  Pagina r;
  desenha_logotipo(r, 1, 0);
  const auto titulo = r.texto("TOV - Desenho Chapelona");
  ASSERT_TRUE(titulo);
  EXPECT_DOUBLE_EQ(titulo->x1, 17);
  EXPECT_DOUBLE_EQ(titulo->y1, 17);
  const auto logo = r.of_kind(Primitive::Kind::Picture)[0];
  EXPECT_DOUBLE_EQ(logo.x1, 12);
  // For a picture x2 holds the width, not the right end, so the sum is where the logo stops,
  // before the title at 17.
  EXPECT_LT(logo.x1 + logo.x2, 17);
}

TEST(FolhaDesenho, HeadingOfTheOneToOneSheet) {
  Pagina p;
  desenha_moldura_escum(p, 20);
  EXPECT_EQ(p.of_kind(Primitive::Kind::Line).size(), 4u);
  EXPECT_DOUBLE_EQ(p.of_kind(Primitive::Kind::Line)[3].x1, 259);
  PainelCanal pn = painel(false);
  // The spaces around the name test the trimming: the heading must start with the G.
  pn.gaiola = " Gaiola C1 ";
  preenche_textos_escum(p, 20, dados(), pn, "sem_barra.tov", 0);
  const auto t = p.of_kind(Primitive::Kind::Text);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "Empresa: Siderúrgica Exemplo");
  EXPECT_DOUBLE_EQ(t[0].x1, 15);
  EXPECT_DOUBLE_EQ(t[0].y1, 25);
  EXPECT_EQ(t[1].text, "Gaiola C1  - Canal  D-17 - Quadrado");
  EXPECT_DOUBLE_EQ(t[1].y1, 32);
  EXPECT_EQ(t[2].text, " - 05/02/2025");  // a path without a separator has no file name
  EXPECT_DOUBLE_EQ(t[2].x1, 13);
  // Unlike the automatic sheet, this one leaves the font bold and at size 11.
  EXPECT_TRUE(p.font().bold);
  EXPECT_DOUBLE_EQ(p.font().size, 11);
}

TEST(FolhaDesenho, ScaleLabels) {
  struct Caso { float a; const char* razao; };
  // Below 1 the ratio is turned round: 0.4 gives 1 / 0.4 = 2,5. Ratios outside the series, such as
  // 0.35, give an empty text instead of an approximate one.
  for (const Caso& c : {Caso{0.25f, " 1 : 4"}, Caso{0.4f, " 1 : 2,5"}, Caso{0.5f, " 1 : 2"}, Caso{1, " 1 : 1"},
                        Caso{2, " 2 : 1"}, Caso{2.5f, " 2,5 : 1"}, Caso{5, " 5 : 1"}, Caso{10, " 10 : 1"},
                        Caso{0.35f, ""}, Caso{0.15f, ""}})
    EXPECT_EQ(texto_razao_escala(c.a), c.razao) << c.a;
  for (int m : {0, 20}) {
    Pagina p;
    p.set_font_size(8);
    preenche_escala(p, m, 10, 0);  // s = 10: 5 : 1
    const auto t = p.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Escala  5 : 1");
    // The label is aligned by its right end, so its start depends on its width.
    EXPECT_NEAR(t[0].x1 + p.text_width(t[0].text), 212 - m, 1e-9);
    EXPECT_DOUBLE_EQ(t[0].y1, 185);
  }
  Pagina p;
  preenche_escala_esclivre(p, 0, "1", "3", 0);
  preenche_escala_escum(p, 0, 0.7f, 0);  // 1:3 at the true ratio has no label of its own
  const auto t = p.of_kind(Primitive::Kind::Text);
  EXPECT_EQ(t[0].text, "Escala  1:3");
  EXPECT_EQ(t[1].text, "");
}

TEST(PaginaMotor, FrameFooterAndDataColumn) {
  auto prj = exemplo_calculado(7);
  for (int m : {0, 20}) {
    Pagina p;
    p.set_font_size(10);
    desenha_moldura_motor(p, m, "/home/u/barras.tov", "Siderúrgica", "Unidade 1");
    const auto l = p.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_DOUBLE_EQ(l[3].x1, 279 - m);
    const auto linha = p.texto("Siderúrgica - Unidade 1");
    ASSERT_TRUE(linha);
    // The 23 counts characters, not bytes: the ú takes two bytes in UTF-8, which would give 24.
    EXPECT_DOUBLE_EQ(linha->x1, 229 - 23);  // 23 characters, whatever the paper
    EXPECT_DOUBLE_EQ(p.texto("barras.tov")->x1, 13);

    // Zeros stay here if the page never calls the chart function, and the checks below then fail.
    // The margin moves the chart's rectangle but does not resize it.
    double grafico[4] = {};
    const auto linhas = linhas_pagina_motor(*prj, "D-9");
    preenche_textos_motor(p, m, linhas, [&](platform::DrawingSurface&, double x, double y, double w, double h) {
      grafico[0] = x, grafico[1] = y, grafico[2] = w, grafico[3] = h;
    });
    EXPECT_DOUBLE_EQ(grafico[0], 95 - m);
    EXPECT_DOUBLE_EQ(grafico[1], 55);
    EXPECT_DOUBLE_EQ(grafico[2], 180);
    EXPECT_DOUBLE_EQ(grafico[3], 90);
    const auto gaiola = p.texto("Gaiola");
    ASSERT_TRUE(gaiola);
    EXPECT_DOUBLE_EQ(gaiola->x1, 37 - m);
    EXPECT_NEAR(gaiola->y1, 35 + YCentro(35, 40, "Gaiola", 9), 1e-4);
    EXPECT_DOUBLE_EQ(p.texto("C1")->x1, 65 - m);
    EXPECT_DOUBLE_EQ(p.texto("rpm")->x1, 80 - m);
    EXPECT_TRUE(p.texto("D-9"));
  }
}

}  // namespace
