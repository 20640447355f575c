// The groove sheet of every pass of the example mills that roll all the groove types: at the
// automatic scale the outline stays inside the frame, left of the title block, around the drawing
// origin. With TOV_RENDER_DIR set, each sheet is also printed to a PDF file there (automatic and
// 1:1), and the motor page of one pass, for looking at.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "modos/estado.h"
#include "app/imprime_graficos_motor.h"
#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/impressao_desenho.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

struct Pagina : platform::RecordingSurface {
  Pagina() : RecordingSurface(1123, 794) { set_scale_mode(platform::ScaleMode::Millimeter); }
};

std::string nome_arquivo(const std::string& s) {
  std::string r;
  for (unsigned char c : s) r += std::isalnum(c) ? static_cast<char>(c) : '_';
  return r;
}

TEST(FolhasTodosCanais, TheAutomaticSheetKeepsTheOutlineInsideTheFrame) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(QString::fromUtf8(pasta));
  for (const auto& m : projetos_todos_canais()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    platform::RasterSurface picture(577, 441);
    DesenhoDoCanal d(*prj, picture);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][1]);
      prj->passe_atual = static_cast<std::int16_t>(p);
      d.carrega();
      d.selecao_vista();
      // With its dimension lines the sheet stays inside the frame; without them the outline is
      // centred on the sheet's centre line.
      for (const bool cotar : {true, false}) {
        SCOPED_TRACE(cotar ? "com cotas" : "sem cotas");
        Pagina pg;
        ASSERT_EQ(d.imprime(pg, OpcoesImpressaoDesenho{0, "", "", cotar}, 0), ResultadoImpressao::Impresso);
        const auto l = pg.of_kind(Primitive::Kind::Line);
        ASSERT_GT(l.size(), 11u + 10u);
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (size_t i = 11; i < l.size(); ++i)
          for (auto [x, y] : {std::pair{l[i].x1, l[i].y1}, std::pair{l[i].x2, l[i].y2}}) {
            xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
          }
        EXPECT_GT(xmin, 12);
        EXPECT_LT(xmax, 222);
        EXPECT_GT(ymin, 22);
        EXPECT_LT(ymax, 192);
        if (!cotar) EXPECT_NEAR((xmin + xmax) / 2, 120, 1);
      }
      if (!pasta) continue;
      for (int opcao : {0, 1}) {
        const std::string arquivo = std::string(pasta) + "/" + m.nome + "_" + std::to_string(p) + "_" +
                                    nome_arquivo(prj->dados_equip[p][1]) + (opcao == 0 ? "_auto" : "_1a1") + ".pdf";
        imprime_folha_desenho(d, OpcoesImpressaoDesenho{opcao, "", "", true}, "", [&](const platform::PrintJobOptions& o) {
          return platform::PrintJob::to_pdf(arquivo, o);
        });
      }
      if (p == 3) {
        EstadoPrograma estado;
        estado.cliente = {"Siderúrgica Exemplo", "Usina 1"};
        // A stand-in for the technical view's motor chart: torque against speed.
        platform::ChartDescription grafico;
        grafico.type = platform::ChartType::XY;
        grafico.title = "Motor";
        platform::Series s;
        s.name = "Torque";
        for (double v : {0.0, 200.0, 400.0, 600.0, 700.0}) s.points.push_back({v, v < 600 ? 60.0 : 60.0 * 600 / v, std::nullopt});
        grafico.series.push_back(s);
        imprime_graficos_motor(*prj, estado, "", [&](const platform::PrintJobOptions& o) {
          return platform::PrintJob::to_pdf(std::string(pasta) + "/" + m.nome + "_motor.pdf", o);
        }, &grafico);
      }
    }
  }
}

// The outline lines (as segments rounded to a thousandth) without a mirror image about x = eixo.
int sem_espelho(const std::vector<platform::Primitive>& linhas, double eixo) {
  using Seg = std::tuple<long, long, long, long>;
  auto r = [](double v) { return std::lround(v * 1000); };
  std::set<Seg> todas;
  for (const auto& l : linhas) todas.insert({r(l.x1), r(l.y1), r(l.x2), r(l.y2)});
  int faltam = 0;
  for (const auto& l : linhas) {
    const double a = 2 * eixo - l.x1, b = 2 * eixo - l.x2;
    if (!todas.count({r(a), r(l.y1), r(b), r(l.y2)}) && !todas.count({r(b), r(l.y2), r(a), r(l.y1)})) ++faltam;
  }
  return faltam;
}

// Every groove outline is drawn with its mirror image about the vertical centre line, on the
// window's picture (drawing mm, axis at 0) and on the 1:1 sheet (axis at x = 150 mm): the
// self-centring square's side arcs bulge into the groove on both flanks alike.
TEST(FolhasTodosCanais, EveryOutlineIsItsOwnMirrorImage) {
  std::vector<ProjetoTodosCanais> laminadores = projetos_todos_canais();
  laminadores.push_back({"exemplo", monta_projeto_exemplo});
  for (const auto& m : laminadores) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    platform::RecordingSurface picture(577, 441);
    DesenhoDoCanal d(*prj, picture);
    d.carrega();
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][1]);
      prj->passe_atual = static_cast<std::int16_t>(p);
      picture.clear_log();
      d.selecao_vista();
      std::vector<platform::Primitive> tela;
      for (const auto& l : picture.of_kind(Primitive::Kind::Line))
        if (l.color == platform::rgb(0, 0, 255)) tela.push_back(l);
      ASSERT_GT(tela.size(), 10u);
      EXPECT_EQ(sem_espelho(tela, 0), 0) << "picture";
      Pagina pg;
      ASSERT_EQ(d.imprime(pg, OpcoesImpressaoDesenho{1, "", "", false}, 0), ResultadoImpressao::Impresso);
      std::vector<platform::Primitive> folha;
      for (const auto& l : pg.of_kind(Primitive::Kind::Line))
        if (l.width == 5) folha.push_back(l);
      ASSERT_GT(folha.size(), 10u);
      EXPECT_EQ(sem_espelho(folha, 150), 0) << "1:1 sheet";
    }
  }
}

}  // namespace
