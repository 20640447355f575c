#include "platform/qt/caixa_valor.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "model/projeto.h"

namespace {

bool vermelha(const QLineEdit& e) { return e.styleSheet().contains(QStringLiteral("255, 0, 0")); }

// While a box is typed in, a text on its way to an accepted number is never marked, with either
// decimal separator; what the rule refuses is, as it stands so far.
TEST(CaixaValor, MarcaAoDigitarSegueARegra) {
  Projeto prj;
  const RegraValor real_positivo{TipoCampo::real, 0, false, FLT_MAX, false};
  const RegraValor contagem{TipoCampo::inteiro, 1, true, 49, false};
  const struct {
    const RegraValor& regra;
    const char* texto;
    bool marcada;
  } casos[] = {
      {real_positivo, "45.", false},  {real_positivo, "45,", false},  {real_positivo, "45.5", false},
      {real_positivo, "45,5", false}, {real_positivo, "-", false},    {real_positivo, ".", false},
      {real_positivo, "1e", false},   {real_positivo, "1E-", false},  {real_positivo, "1.000,", false},
      {real_positivo, "45.x", true},  {real_positivo, "45.,", true},  {real_positivo, "abc", true},
      {real_positivo, "0.", true},    {real_positivo, "-3", true},    {real_positivo, "", true},
      {real_positivo, "5-", true},    {contagem, "45.", false},       {contagem, "45.5", true},
      {contagem, "50", true},         {contagem, "12", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(recusa_ao_digitar(prj, c.regra, c.texto).has_value(), c.marcada);
    QLineEdit e;
    e.setText(QString::fromUtf8(c.texto));
    marca_ao_digitar(&e, prj, c.regra);
    EXPECT_EQ(vermelha(e), c.marcada);
  }
  // Every step of typing "45.5" leaves the box plain, the commit's check of "45." still refuses it.
  QLineEdit e;
  for (const char* parte : {"4", "45", "45.", "45.5"}) {
    e.setText(QString::fromUtf8(parte));
    marca_ao_digitar(&e, prj, real_positivo);
    EXPECT_FALSE(vermelha(e)) << parte;
  }
  e.setText(QStringLiteral("45."));
  EXPECT_TRUE(confere_caixa(&e, prj, real_positivo).has_value());
  EXPECT_TRUE(vermelha(e));
}

}  // namespace
