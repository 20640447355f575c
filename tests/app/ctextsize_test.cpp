/*
 * Checks the conversion of a point size to a logical font, then that measured text grows with its
 * content.
 */
#include "app/ctextsize.h"

#include <gtest/gtest.h>

TEST(CTextSize, FonteLogica) {
  struct Caso {
    double tamanho;
    int ppi;
    int altura;
  };
  // Height is minus the points times ppi / 72, rounded to nearest: 8.5 at 96 gives 11.33, so -11.
  const Caso casos[] = {{8, 96, -11}, {8.5, 96, -11}, {9.5, 96, -13}, {10, 72, -10}, {12, 120, -20}};
  FonteTexto f;
  for (const Caso& c : casos) {
    f.size = c.tamanho;
    EXPECT_EQ(converte_fonte_para_logfont(f, c.ppi).height, c.altura) << c.tamanho << " " << c.ppi;
  }
  f.bold = true;
  EXPECT_EQ(converte_fonte_para_logfont(f, 96).weight, 700);
  f.bold = false;
  EXPECT_EQ(converte_fonte_para_logfont(f, 96).weight, 400);
  // A LOGFONT face name holds 32 characters with its terminator, so 40 are cut to 31.
  f.name = QString(40, QLatin1Char('x'));
  EXPECT_EQ(converte_fonte_para_logfont(f, 96).face_name.size(), 31);
}

TEST(CTextSize, MedidasCrescemComOTexto) {
  CTextSize t;
  EXPECT_EQ(t.Font().name, "MS Sans Serif");
  const int curto = t.TextWidth("D1");
  const int longo = t.TextWidth("Desbaste intermediário");
  EXPECT_GT(curto, 0);
  EXPECT_GT(longo, curto);
  EXPECT_GT(t.TextHeight("a\nb"), t.TextHeight("a"));
  // Changed through the reference Font() returns, so the next measurement must see it.
  t.Font().bold = true;
  EXPECT_GE(t.TextWidth("Desbaste intermediário"), longo);
}
