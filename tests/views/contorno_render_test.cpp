// One calculated pass of every groove type drawn into the technical-mode picture: the entry bar,
// the groove, the exit bar and the axes. The exit bar is filled around the pass centre, and the
// picture is symmetric about both centre lines, as the groove of the upper roll is mirrored in the
// lower one. With TOV_RENDER_DIR set, each picture is also written there as a PNG.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/fixture_projeto.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"

namespace {

void passe(Projeto& prj, int p, const std::string& tipo, const std::vector<std::string>& colunas) {
  prj.dados_equip[p][1] = tipo;
  for (int i = 1; i <= 14; ++i) prj.dados_passe[p][i] = i <= static_cast<int>(colunas.size()) ? colunas[i - 1] : "0";
}

std::string t(double v) { return platform::plain_number(v, ','); }

// The example project's roughing passes; its edging groove made lower so that it bites.
void exemplo(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.dados_passe[5][4] = "130";
}

// A dog-bone and a slitting pass after the edging pass.
void dogbone_slit(Projeto& prj) {
  exemplo(prj);
  passe(prj, 6, "Dogbone", {"10", "10", "150", "60", "0", "0", "10", "8", "8", "0", "15", "0", "3", "1"});
  passe(prj, 7, "Slit", {"10", "10", "64", "6", "60", "30", "10", "2", "1"});
}

// An oval-round pair, a twisting diamond, a box-oval and a twisting round.
void ovais_redondos(Projeto& prj) {
  exemplo(prj);
  passe(prj, 6, "Oval", {"10", "10", "170", "60", "8", "1"});
  passe(prj, 7, "Redondo", {"8", "8", "80", "0", "", "5", "1"});
  passe(prj, 8, "Diamante Torce na Saída", {"8", "8", "100", "70", "8", "5", "1"});
  passe(prj, 9, "Diamante Torce na Saída", {"6", "6", "80", "56", "6", "4", "1"});
  const double kPi = 4 * std::atan(1.0);
  const double g = 5, D = 15, Rb = 60, Rl = 12, Br = 40, Dw = 4, rf = 3, beta = 40 * kPi / 180, H = g + 2 * D;
  const double a = std::asin((Br / 2) / (Rb - Rl));
  const double yc = H / 2 - Rb * (1 - std::cos(a)) - Rl * std::cos(a);
  const double x2 = Br / 2 + Rl * std::cos(beta), y2 = yc + Rl * std::sin(beta);
  const double Bc = 2 * (x2 + (y2 - g / 2) * std::tan(beta)), Bf = Bc - 2 * Dw * std::tan(beta);
  passe(prj, 10, "Oval Caixa HV", {t(g), t(g), t(Bc), t(Bf), t(Br), t(H), t(D), t(Dw), t(Rb), t(Rl), t(rf), "1"});
  passe(prj, 11, "Redondo Torce na Saída", {"4", "4", "42", "0", "", "3", "1"});
}

struct CasoRender {
  const char* arquivo;
  std::function<void(Projeto&)> monta;
  int passe;
};

// Colour at a picture position, ignoring alpha.
platform::VbColor cor(const QImage& img, int x, int y) {
  const QRgb c = img.pixel(x, y);
  return platform::rgb(qRed(c), qGreen(c), qBlue(c));
}

TEST(ContornoRender, UmPassePorTipoDeCanal) {
  const std::vector<CasoRender> casos = {
      {"caixa_hv", exemplo, 2},
      {"caixa_h", exemplo, 3},
      {"mesa_lisa_hv", exemplo, 4},
      {"passe_canteador", exemplo, 5},
      {"diamante_horizontal", exemplo, 6},
      {"quadrado", exemplo, 7},
      {"oval_de_exemplo", exemplo, 8},
      {"oval_sueco", exemplo, 10},
      {"quadrado_auto_centrante", exemplo, 11},
      {"dogbone", dogbone_slit, 6},
      {"slit", dogbone_slit, 7},
      {"oval", ovais_redondos, 6},
      {"redondo", ovais_redondos, 7},
      {"diamante_torce_na_saida", ovais_redondos, 8},
      {"oval_caixa_hv", ovais_redondos, 10},
      {"redondo_torce_na_saida", ovais_redondos, 11},
  };
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  for (const auto& k : casos) {
    SCOPED_TRACE(k.arquivo);
    auto prj = std::make_unique<Projeto>();
    k.monta(*prj);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[k.passe]);
    prj->passe_atual = static_cast<std::int16_t>(k.passe);

    platform::RasterSurface s(480, 360);
    ContextoDesenho ctx;
    ctx.superficies.tecnica = &s;
    desenha_vista_tecnica(*prj, ctx);
    const QImage& img = s.image();
    if (pasta) img.save(QDir(pasta).filePath(QString::fromUtf8(k.arquivo) + ".png"));

    // The exit bar's section is filled around the pass centre (off the dash-dot axes).
    const auto preenchimento = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 3);
    ASSERT_TRUE(preenchimento.has_value());
    EXPECT_EQ(cor(img, 245, 183), *preenchimento);

    // The exit bar and the groove's lines are symmetric about both centre lines, the groove of the
    // upper roll mirrored in the lower one (a pixel of tolerance for the rasterisation). The entry
    // bar may lie turned in the groove and is left out.
    auto barra = [&](int x, int y) {
      const auto c = cor(img, x, y);
      return c == *preenchimento || c == platform::kBlack;
    };
    auto perto = [&](int x, int y, bool valor) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && x + dx < 480 && y + dy >= 0 && y + dy < 360 && barra(x + dx, y + dy) == valor) return true;
      return false;
    };
    int diferentes = 0, desenhados = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 480; ++x) {
        const bool aqui = barra(x, y);
        desenhados += aqui;
        if (!perto(479 - x, y, aqui) || !perto(x, 359 - y, aqui)) ++diferentes;
      }
    EXPECT_GT(desenhados, 2000);
    EXPECT_LT(diferentes, desenhados / 100);
  }
}

}  // namespace
