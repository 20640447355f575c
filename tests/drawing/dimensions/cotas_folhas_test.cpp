// The edging pass (flat, concave and convex bottom) and the self-centring square of the example
// mills, outline and dimension lines, in the three views on the drawing window's picture and on
// the printed sheet: nothing falls off the picture or the sheet. With TOV_COTAS_SAIDA set to a
// folder the pictures are written there as PNG and the sheets as one PDF, to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/contorno/contorno.h"
#include "drawing/dimensions/cotas_bancada.h"
#include "model/projeto.h"
#include "plotador_so_canal.h"
#include "support/projeto_todos_canais.h"

using namespace cotas_teste;
using platform::Primitive;

namespace {

// Draws the groove's segments through the dimension context's mapping, mirrored to the left
// half and, in the groove view, to the lower roll.
class PlotadorFolha : public PlotadorSoCanal {
 public:
  PlotadorFolha(ContextoCotas& c, const TabelaContorno& t) : c_(c), t_(t) {}
  void desenha_segmento_canal(int a, int b, int centro, int tipo) override {
    std::vector<std::pair<double, double>> pts;
    const auto& x = t_.contorno_x;
    const auto& y = t_.contorno_y;
    if (tipo == 4 || tipo == 5) {
      const double xc = x[centro], yc = y[centro];
      double a1 = std::atan2(y[a] - yc, x[a] - xc), a2 = std::atan2(y[b] - yc, x[b] - xc);
      if (a2 - a1 > M_PI) a2 -= 2 * M_PI;
      if (a1 - a2 > M_PI) a2 += 2 * M_PI;
      const double r = std::hypot(x[a] - xc, y[a] - yc);
      for (int i = 0; i <= 24; ++i) {
        const double t = a1 + (a2 - a1) * i / 24;
        pts.emplace_back(xc + r * std::cos(t), yc + r * std::sin(t));
      }
    } else if (tipo == 2) {
      pts = {{x[a], y[a]}, {x[b], y[a]}};
    } else {
      pts = {{x[a], y[a]}, {x[b], y[b]}};
    }
    for (int sx : {1, -1}) {
      for (int sy : {1, -1}) {
        if (sy < 0 && c_.vista != VistaCotas::Canal) continue;
        for (std::size_t i = 1; i < pts.size(); ++i) {
          c_.superficie.line(c_.x(static_cast<float>(sx * pts[i - 1].first)),
                             c_.y(static_cast<float>(sy * pts[i - 1].second)),
                             c_.x(static_cast<float>(sx * pts[i].first)), c_.y(static_cast<float>(sy * pts[i].second)));
        }
      }
    }
  }

 private:
  ContextoCotas& c_;
  const TabelaContorno& t_;
};

struct Caso {
  const char* nome;
  void (*monta)(Projeto&);
  const char* tipo;
  bool abaulado, concavo;
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {"canteador_plano", monta_vergalhao_com_corte, "Passe Canteador", false, false},
      {"canteador_concavo", monta_vergalhao_com_corte, "Passe Canteador", true, true},
      {"canteador_convexo", monta_vergalhao_com_corte, "Passe Canteador", true, false},
      {"quadrado_auto_centrante", monta_chatos_e_quadrados, "Quadrado Auto-Centrante", false, false},
  };
  return c;
}

const char* nome_vista(VistaCotas v) {
  return v == VistaCotas::Canal ? "canal" : v == VistaCotas::Perfil ? "perfil" : "chapelona";
}

// Lays out and draws the pass of `caso` and its dimensions onto `s` in view `v`.
void desenha(const Caso& caso, Projeto& prj, int passe, platform::DrawingSurface& s, SaidaCotas saida, VistaCotas v) {
  TabelaContorno tabela;
  OpcoesContorno opcoes;
  opcoes.fundo_abaulado = caso.abaulado;
  opcoes.opt_concavo = caso.concavo;
  opcoes.opt_convexo = caso.abaulado && !caso.concavo;
  opcoes.ultimo_dado_abaulado = "raio";
  opcoes.raio_abaulado = 150;
  opcoes.desenhando_chapelona = v == VistaCotas::Chapelona;
  double rotacao = 0, deslocamento = 0;
  PainelCanal painel;

  // The window's view: the drawing width (1.2 times the theoretical groove width) and height
  // fill 84 % of the picture; on the sheet the automatic scale of the series.
  const double largura = 1.2 * prj.resultados_passe[passe][16], altura = prj.resultados_passe[passe][17];
  GeometriaEixos g;
  const double sp = std::min(800 / largura, 600 / altura);
  g.janela.x = {0, -800 / (0.84 * sp), 800 / (0.84 * sp)};
  g.janela.y = {0, 600 / (0.84 * sp), -600 / (0.84 * sp)};
  float escala = 0.25f;
  for (float k : {0.5f, 1.0f, 2.0f, 2.5f, 5.0f}) {
    if (k * largura <= 140 && k * altura <= 100) escala = k;
  }
  g.escala = {0, 2 * escala};
  g.largura_desenho = static_cast<float>(largura);
  g.altura_desenho = static_cast<float>(altura);

  ContextoCotas c{prj, s, saida, v, passe, tabela, opcoes, g, true, painel};
  PlotadorFolha plotador(c, tabela);
  ContextoContorno cc{tabela, opcoes, rotacao, deslocamento, 800, 1, true, false, &plotador};
  calcula_contorno_canal(prj, cc, caso.tipo, passe);
  s.set_draw_width(2);
  desenha_contorno_canal(prj, cc, caso.tipo, passe);
  s.set_draw_width(1);
  s.set_font_size(8);
  CondicaoCotas cond{"", caso.abaulado, caso.concavo, caso.abaulado && !caso.concavo};
  ASSERT_TRUE(despacha_cotas(tabela_cotas(), c, caso.tipo, cond, true)) << caso.nome;
}

int passe_do_tipo(const Projeto& prj, const std::string& tipo) {
  for (int p = 2; p <= kMaxPasses; ++p) {
    if (prj.dados_equip[p][1] == tipo) return p;
  }
  return 0;
}

TEST(CotasFolhas, NadaForaDaFiguraNemDaFolha) {
  const char* saida = std::getenv("TOV_COTAS_SAIDA");
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<platform::PrinterSurface> pagina;
  if (saida) {
    pdf = std::make_unique<QPdfWriter>(QString::fromStdString(std::string(saida) + "/cotas_canteador_quac.pdf"));
    pdf->setPageSize(QPageSize(QPageSize::A4));
    pdf->setPageOrientation(QPageLayout::Landscape);
    pdf->setResolution(300);
    pagina = std::make_unique<platform::PrinterSurface>(pdf.get());
  }
  bool primeira = true;
  for (const auto& caso : casos()) {
    auto prj = std::make_unique<Projeto>();
    caso.monta(*prj);
    calcula_laminador(*prj);
    const int passe = passe_do_tipo(*prj, caso.tipo);
    ASSERT_GT(passe, 0) << caso.nome;
    prj->passe_atual = static_cast<std::int16_t>(passe);
    for (VistaCotas v : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona}) {
      // The picture.
      platform::RecordingSurface tela(800, 600);
      tela.scale(0, 0, 1000, 1000);
      desenha(caso, *prj, passe, tela, SaidaCotas::Tela, v);
      for (const auto& p : tela.log()) {
        for (double q : {p.x1, p.y1}) {
          EXPECT_TRUE(q >= 0 && q <= 1000) << caso.nome << " " << nome_vista(v) << " " << p.text;
        }
      }
      if (saida) {
        tela.image().save(QString::fromStdString(std::string(saida) + "/" + caso.nome + "_" + nome_vista(v) + ".png"));
      }
      // The sheet: A4 landscape, 297 by 210 mm.
      platform::RecordingSurface folha(1169, 827);
      folha.set_scale_mode(platform::ScaleMode::Millimeter);
      desenha(caso, *prj, passe, folha, SaidaCotas::Papel, v);
      for (const auto& p : folha.log()) {
        EXPECT_TRUE(p.x1 >= 0 && p.x1 <= 297 && p.y1 >= 0 && p.y1 <= 210) << caso.nome << " " << nome_vista(v);
      }
      if (pagina) {
        if (!primeira) pagina->new_page();
        primeira = false;
        pagina->set_scale_mode(platform::ScaleMode::Millimeter);
        pagina->set_current_x(10);
        pagina->set_current_y(10);
        pagina->set_font_size(10);
        pagina->print(std::string(caso.nome) + " - " + nome_vista(v));
        desenha(caso, *prj, passe, *pagina, SaidaCotas::Papel, v);
      }
    }
  }
  if (pagina) pagina->end_doc();
}

}  // namespace
