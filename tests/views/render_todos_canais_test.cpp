// Every groove type drawn as a roll pass designer looks at it: each pass of the example mills that
// roll all the groove types, in the technical picture of 800 by 600 pixels (the entry bar, the
// groove, the exit bar and the axes). With TOV_RENDER_DIR set, the pictures are also written there
// as PNG files, one per pass, named after the mill, the pass and its groove type.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "calc/calculo.h"
#include "calc/tipos_canal.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "support/projeto_todos_canais.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"

namespace {

using platform::rgb;
using platform::VbColor;

VbColor cor(const QImage& img, int x, int y) { return platform::from_qcolor(QColor(img.pixel(x, y))); }

// The groove type texts of the system.
constexpr int kPrimeiroTipo = 353, kUltimoTipo = 372;
constexpr int kOvalRaioDuplo = 356;

// The mills calculate every pass they roll, each pass reducing its bar (a strand after a slitting
// pass carries half the bar), and together they roll every groove type. The double-radius oval has
// no groove to fill: the calculation passes it over, so it closes its mill.
TEST(ProjetoTodosCanais, EveryGrooveTypeRollsAndEveryPassReduces) {
  std::set<int> tipos;
  for (const auto& m : projetos_todos_canais()) {
    SCOPED_TRACE(m.nome);
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[1]);
    for (int p = 2; p <= prj->total_passes; ++p) {
      const std::string& tipo = prj->dados_equip[p][1];
      for (int t = kPrimeiroTipo; t <= kUltimoTipo; ++t)
        if (tipo == texto(t, prj->deslocamento_idioma)) tipos.insert(t);
      if (tipo == texto(kOvalRaioDuplo, prj->deslocamento_idioma)) {
        EXPECT_EQ(p, prj->total_passes) << "closes the mill";
        EXPECT_EQ(prj->passes_analisados, p - 1);
        continue;
      }
      ASSERT_LE(p, prj->passes_analisados) << tipo;
      EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p << " " << tipo;
      double entrada = prj->resultados_passe[p - 1][3];
      if (tipo_slit(*prj, prj->dados_equip[p - 1][1])) entrada /= 2;
      const double saida = prj->resultados_passe[p][3];
      EXPECT_GT(saida, 0.6 * entrada) << p << " " << tipo;
      EXPECT_LT(saida, 0.95 * entrada) << p << " " << tipo;
      // The bar fills its groove sensibly.
      const double largura_canal = prj->resultados_passe[p][16];
      if (largura_canal > 0) EXPECT_GT(prj->resultados_passe[p][20], 0.6 * largura_canal) << p << " " << tipo;
    }
  }
  EXPECT_EQ(tipos.size(), static_cast<std::size_t>(kUltimoTipo - kPrimeiroTipo + 1));
}

// File name part of a groove type: lower case ASCII words joined by '_'.
std::string nome_arquivo(const std::string& tipo) {
  std::string r;
  for (std::size_t i = 0; i < tipo.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(tipo[i]);
    if (c == 0xC3 && i + 1 < tipo.size()) {  // the accented letters of the type names
      const unsigned char d = static_cast<unsigned char>(tipo[++i]) | 0x20;
      r += d <= 0xA5 ? 'a' : d == 0xA7 ? 'c' : d <= 0xAB ? 'e' : d <= 0xAF ? 'i' : d <= 0xB6 ? 'o' : 'u';
    } else if (std::isalnum(c)) {
      r += static_cast<char>(std::tolower(c));
    } else if (!r.empty() && r.back() != '_') {
      r += '_';
    }
  }
  return r;
}

// Each drawn pass: the picture shows the groove outline, the exit bar filled around the centre of
// the pass and the entry bar in its own colour, both bars centred (the four quadrants of each
// colour balance about the two axes).
TEST(RenderTodosCanais, EachPassShowsGrooveAndBothBarsCentred) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(pasta);
  for (const auto& m : projetos_todos_canais()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      const std::string tipo = prj->dados_equip[p][1];
      SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + tipo);
      prj->passe_atual = static_cast<std::int16_t>(p);
      platform::RasterSurface s(800, 600);
      ContextoDesenho ctx;
      ctx.superficies.picture55 = &s;
      ctx.marcas.mnu_modo_tecnico = true;
      desenha_vista_tecnica(*prj, ctx);
      const QImage& img = s.image();
      if (pasta)
        img.save(QDir(pasta).filePath(
            QString("%1_%2_%3.png").arg(m.nome).arg(p, 2, 10, QChar('0')).arg(QString::fromStdString(nome_arquivo(tipo)))));

      const VbColor saida = *cor_do_esquema_em_uso(ctx.esquema_cores, 3);
      const VbColor entrada = *cor_do_esquema_em_uso(ctx.esquema_cores, 2);
      // Pixel counts per colour, by quadrant about the picture's centre (400, 300).
      int contorno = 0;
      int quadrante_saida[2][2] = {}, quadrante_entrada[2][2] = {};
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
          if (x == 400 || y == 300) continue;
          const VbColor c = cor(img, x, y);
          contorno += c == platform::kBlack;
          quadrante_saida[x > 400][y > 300] += c == saida;
          quadrante_entrada[x > 400][y > 300] += c == entrada;
        }
      EXPECT_GT(contorno, 600);
      // The exit bar fills the groove around its centre, off the dash-dot axes.
      EXPECT_EQ(cor(img, 404, 296), saida);
      EXPECT_EQ(cor(img, 396, 304), saida);
      auto equilibrado = [](const int q[2][2], int minimo) {
        const int total = q[0][0] + q[0][1] + q[1][0] + q[1][1];
        if (total < minimo) return false;
        for (int a = 0; a < 2; ++a)
          for (int b = 0; b < 2; ++b)
            if (std::abs(4 * q[a][b] - total) > total / 25 + 40) return false;
        return true;
      };
      EXPECT_TRUE(equilibrado(quadrante_saida, 4000));
      EXPECT_TRUE(equilibrado(quadrante_entrada, 400));
    }
  }
}

}  // namespace
