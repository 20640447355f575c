// The texts of the groove sheet stay inside their place on paper whatever their length: the title
// block's cells on the sheet of the automatic scale, the frame on the 1:1 and free-scale sheets.
// Read back from the PDF with pdftotext -bbox.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <string>
#include <vector>

#include "drawing/folha_desenho.h"
#include "platform/qt/impressao.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"

namespace {

struct Palavra {
  QString texto;
  double x0, y0, x1, y1;  // mm on the page
};

std::vector<Palavra> palavras_do_pdf(const std::string& pdf) {
  const QString xml = saida_do_programa(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
  std::vector<Palavra> v;
  static const char* const kPalavra =
      R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x";
  const QRegularExpression re(QString::fromLatin1(kPalavra));
  constexpr double mm = 25.4 / 72;
  for (auto it = re.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    v.push_back({m.captured(5), m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                 m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
  }
  return v;
}

// Words "Longa01 Longa02 ..." up to `n` characters, with a prefix of their own.
std::string longo(const std::string& prefixo, std::size_t n) {
  std::string t;
  for (int i = 1; t.size() < n; ++i) t += prefixo + (i < 10 ? "0" : "") + std::to_string(i) + " ";
  return t.substr(0, n);
}

PainelCanal painel() {
  PainelCanal p;
  p.tipo_canal = "Oval";
  p.gaiola = "C2";
  p.largura = "54,26";
  p.profundidade = "8,00";
  p.raio_do_fundo = "50,0";
  p.luz = "4";
  return p;
}

// Where the words of a prefix must lie: x and y ranges (mm).
struct Caixa {
  const char* prefixo;
  double x0, x1, y0, y1;
};

void espera_dentro(const std::vector<Palavra>& palavras, const Caixa& c) {
  SCOPED_TRACE(c.prefixo);
  int achadas = 0;
  for (const Palavra& p : palavras) {
    if (!p.texto.startsWith(QString::fromLatin1(c.prefixo))) continue;
    ++achadas;
    EXPECT_GE(p.x0, c.x0 - 0.05) << p.texto.toStdString();
    EXPECT_LE(p.x1, c.x1 + 0.05) << p.texto.toStdString();
    EXPECT_GE(p.y0, c.y0 - 0.3) << p.texto.toStdString();
    EXPECT_LE(p.y1, c.y1 + 0.3) << p.texto.toStdString();
  }
  EXPECT_GT(achadas, 0) << "printed";
}

}  // namespace

// Company (255 characters), drawn-by and drawing number too long for their cells, on A4 (margin 0)
// and Letter (margin 20).
TEST(TextosLongosFolha, FicamNasCelulasDoCarimbo) {
  PastaTemporaria pasta;
  for (int m : {0, 20}) {
    SCOPED_TRACE(m);
    DadosDesenho d;
    d.empresa = longo("Empresa", 255);
    d.desenho = longo("Desenhista", 255);
    d.numero_desenho = "DES-000001";
    d.aprovacao = longo("Aprovador", 60);
    const std::string pdf = pasta.arquivo("carimbo" + std::to_string(m) + ".pdf");
    auto job = platform::PrintJob::to_pdf(pdf, {});
    ASSERT_TRUE(platform::print_one_page(*job, [&](platform::DrawingSurface& p) {
      p.set_font_name("Arial");  // as the sheet is printed
      desenha_moldura(p, m, "/projetos/folha.tov");
      preenche_textos(p, m, d, painel(), 0, 0);
    }));
    const auto palavras = palavras_do_pdf(pdf);
    ASSERT_FALSE(palavras.empty());
    const double e = 222 - m, f = 279 - m;
    espera_dentro(palavras, {"Empresa", e, f, 102, 112});
    espera_dentro(palavras, {"Desenhista", e + 18, e + 40, 117, 121});
    espera_dentro(palavras, {"Aprovador", e + 18, e + 40, 125, 129});
    espera_dentro(palavras, {"DES-", e, e + 36, 137, 142});
  }
}

// On the 1:1 and free-scale sheets the heading lines and the foot end inside the frame.
TEST(TextosLongosFolha, FicamNaMolduraDaEscalaLivre) {
  PastaTemporaria pasta;
  for (int m : {0, 20}) {
    SCOPED_TRACE(m);
    DadosDesenho d;
    d.empresa = longo("Empresa", 255);
    d.numero_desenho = "DES-000001";
    d.aprovacao_data = "05/02/2025";
    PainelCanal pn = painel();
    pn.tipo_canal = longo("Tipo", 120);
    const std::string pdf = pasta.arquivo("escala" + std::to_string(m) + ".pdf");
    auto job = platform::PrintJob::to_pdf(pdf, {});
    ASSERT_TRUE(platform::print_one_page(*job, [&](platform::DrawingSurface& p) {
      p.set_font_name("Arial");  // as the sheet is printed
      desenha_moldura_escum(p, m);
      preenche_textos_escum(p, m, d, pn, "/projetos/" + longo("Arquivo", 200) + ".tov", 0);
    }));
    const auto palavras = palavras_do_pdf(pdf);
    ASSERT_FALSE(palavras.empty());
    for (const char* prefixo : {"Empresa", "Tipo", "Arquivo"}) espera_dentro(palavras, {prefixo, 12, 279.0 - m, 22, 192});
  }
}

// The motor page's foot: a long company line starts after the file name and ends inside the frame.
TEST(TextosLongosFolha, LinhaDaEmpresaNaPaginaDoMotor) {
  PastaTemporaria pasta;
  for (int m : {0, 20}) {
    SCOPED_TRACE(m);
    const std::string pdf = pasta.arquivo("motor" + std::to_string(m) + ".pdf");
    auto job = platform::PrintJob::to_pdf(pdf, {});
    ASSERT_TRUE(platform::print_one_page(*job, [&](platform::DrawingSurface& p) {
      p.set_font_name("Arial");
      desenha_moldura_motor(p, m, "/projetos/Arquivo01.tov", longo("Empresa", 255), "Usina");
    }));
    const auto palavras = palavras_do_pdf(pdf);
    double fim_do_nome = 0;
    for (const Palavra& w : palavras)
      if (w.texto.startsWith(QStringLiteral("Arquivo01"))) fim_do_nome = w.x1;
    ASSERT_GT(fim_do_nome, 0);
    espera_dentro(palavras, {"Empresa", fim_do_nome, 279.0 - m, 22, 192});
    espera_dentro(palavras, {"Usina", fim_do_nome, 279.0 - m, 22, 192});
  }
}
