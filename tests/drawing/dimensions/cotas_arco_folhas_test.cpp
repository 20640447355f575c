// Every pass of the single-arc families in the example mills, dimensioned in the three views on the
// picture and on the sheet over its groove outline: nothing may land off the picture or the page,
// and every dimensioned view carries texts. With TOV_COTAS_DIR set, the pictures are written there
// as PNG files and the sheets as one PDF per mill, for looking at.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "calc/calculo.h"
#include "calc/contorno/contorno.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/bancada_cotas_arco.h"
#include "model/constantes.h"
#include "plotador_so_canal.h"
#include "support/cotas_19_passes.h"
#include "support/projeto_todos_canais.h"

namespace {

using platform::DrawingSurface;

bool familia_deste_trabalho(FamiliaCotas f) {
  switch (f) {
    case FamiliaCotas::Diamante:
    case FamiliaCotas::Oval:
    case FamiliaCotas::Redondo:
    case FamiliaCotas::RedondoAngulo:
    case FamiliaCotas::Quadrado:
    case FamiliaCotas::MesaLisa:
      return true;
    default:
      return false;
  }
}

// Plots the groove chain of the contour routines in output coordinates, in the mirror copies of the
// view (all four in the groove view, the upper two in the profile and template views).
class PlotadorFolha : public PlotadorSoCanal {
 public:
  PlotadorFolha(ContextoCotas& c, const TabelaContorno& t, bool so_superior)
      : c_(c), t_(t), so_superior_(so_superior) {}
  void desenha_segmento_canal(int a, int b, int centro, int tipo) override {
    std::vector<std::pair<double, double>> pts;
    const double xa = t_.contorno_x[a], ya = t_.contorno_y[a], xb = t_.contorno_x[b], yb = t_.contorno_y[b];
    if (tipo == 2) {
      pts = {{xa, ya}, {xb, ya}};
    } else if (tipo == 4 || tipo == 5) {
      const double cx = t_.contorno_x[centro], cy = t_.contorno_y[centro];
      const double r = std::hypot(xa - cx, ya - cy);
      const double a1 = std::atan2(ya - cy, xa - cx), a2 = std::atan2(yb - cy, xb - cx);
      double d = a2 - a1;
      while (d <= -M_PI) d += 2 * M_PI;
      while (d > M_PI) d -= 2 * M_PI;
      const double meio = a1 + d / 2;
      if ((tipo == 4) != (std::sin(meio) >= 0)) d = d > 0 ? d - 2 * M_PI : d + 2 * M_PI;
      for (int i = 0; i <= 24; ++i)
        pts.emplace_back(cx + r * std::cos(a1 + d * i / 24), cy + r * std::sin(a1 + d * i / 24));
    } else {
      pts = {{xa, ya}, {xb, yb}};
    }
    for (int q = 0; q < (so_superior_ ? 2 : 4); ++q) {
      const double sx = (q == 1 || q == 2) ? -1 : 1, sy = q >= 2 ? -1 : 1;
      for (std::size_t i = 1; i < pts.size(); ++i) {
        const float x1 = c_.x(static_cast<float>(sx * pts[i - 1].first)),
                    y1 = c_.y(static_cast<float>(sy * pts[i - 1].second));
        const float x2 = c_.x(static_cast<float>(sx * pts[i].first)), y2 = c_.y(static_cast<float>(sy * pts[i].second));
        if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
          c_.superficie.line(x1, y1, x2, y2, platform::kBlack);
      }
    }
  }

 private:
  ContextoCotas& c_;
  const TabelaContorno& t_;
  bool so_superior_;
};

// The drawing's extent as the view set-up takes it: 1.2 × the theoretical width, and the exit
// height or, for the template, the standard template size + 10.
void extensao(const Projeto& prj, int passe, VistaCotas vista, float& largura, float& altura) {
  largura = static_cast<float>(prj.resultados_passe[passe][16] * 1.2);
  altura = static_cast<float>(prj.resultados_passe[passe][17]);
  if (vista == VistaCotas::Chapelona) altura = pega_altura_chapelona(altura);
  if (largura <= 0) largura = 0.1f;
  if (altura <= 0) altura = 0.1f;
}

// The screen window that puts the drawing into at most 42 % of a 1000 × 600 pixel picture, and the
// automatic sheet's scale for a 200 × 140 mm drawing area.
void prepara_geometria(GeometriaEixos& g, float largura, float altura, int largura_px, int altura_px) {
  const double W = largura_px * 25.4 / 96, H = altura_px * 25.4 / 96;
  const double k = std::min(W / largura, H / altura);
  const double e = W / (2 * k * 0.42), f = H / (2 * k * 0.42);
  g.janela.x = {0, -e, e};
  g.janela.y = {0, f, -f};
  g.largura_desenho = largura;
  g.altura_desenho = altura;
  g.escala.modo = 0;
  g.escala.fator = static_cast<float>(2 * std::min(1.0, std::min(120.0 / largura, 90.0 / altura)));
}

// Draws one view of one pass: the outline, then the dimensions through the dimension table. A sheet
// in `modo` 1 (1:1, centred at x 150 mm) instead of the automatic one (120 mm) when asked.
void desenha_vista(Projeto& prj, int passe, VistaCotas vista, SaidaCotas saida, DrawingSurface& sup, bool cotar,
                   PainelCanal& painel, int modo = 0) {
  TabelaContorno tabela;
  OpcoesContorno opcoes;
  opcoes.desenhando_chapelona = vista == VistaCotas::Chapelona;
  GeometriaEixos g;
  float largura = 0, altura = 0;
  extensao(prj, passe, vista, largura, altura);
  prepara_geometria(g, largura, altura, 1000, 600);
  g.escala.modo = modo;
  if (saida == SaidaCotas::Tela) {
    sup.scale(0, 0, 1000, 1000);
    sup.set_font_size(8.25);
  } else {
    sup.set_scale_mode(platform::ScaleMode::Millimeter);
    sup.set_font_size(8);
  }
  sup.set_draw_width(saida == SaidaCotas::Tela ? 2 : 5);
  ContextoCotas c{prj, sup, saida, vista, passe, tabela, opcoes, g, cotar, painel};
  PlotadorFolha plotador(c, tabela, vista != VistaCotas::Canal);
  double rotacao = 0, deslocamento = 0;
  ContextoContorno cc{tabela, opcoes, rotacao, deslocamento};
  cc.desenho_canal = true;
  cc.plotador = &plotador;
  const std::string tipo = prj.dados_equip[passe][1];
  desenha_contorno_canal(prj, cc, tipo, passe);
  sup.set_draw_width(1);
  CondicaoCotas cond;
  cond.angulo_lateral = prj.dados_passe[passe][5];
  despacha_cotas(tabela_cotas(), c, tipo, cond, true);
}

const char* nome_vista(VistaCotas v) {
  return v == VistaCotas::Canal ? "canal" : v == VistaCotas::Perfil ? "perfil" : "chapelona";
}

TEST(CotasArcoFolhas, TodosOsPassesNasTresVistas) {
  const char* dir = std::getenv("TOV_COTAS_DIR");
  int vistas = 0;
  std::set<FamiliaCotas> familias;
  std::vector<ProjetoTodosCanais> laminadores = projetos_todos_canais();
  laminadores.push_back({"redondos_sem_angulo", monta_redondos_sem_angulo});
  for (const auto& m : laminadores) {
    SCOPED_TRACE(m.nome);
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<platform::PrinterSurface> folha;
    if (dir) {
      pdf = std::make_unique<QPdfWriter>(QString::fromStdString(std::string(dir) + "/" + m.nome + ".pdf"));
      pdf->setPageSize(QPageSize(QPageSize::A4));
      pdf->setPageOrientation(QPageLayout::Landscape);
      pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
      folha = std::make_unique<platform::PrinterSurface>(pdf.get());
    }
    bool primeira = true;
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      const std::string tipo = prj->dados_equip[p][1];
      CondicaoCotas cond;
      cond.angulo_lateral = prj->dados_passe[p][5];
      const auto f = familia_cotas(tipo, prj->deslocamento_idioma, cond);
      if (!f || !familia_deste_trabalho(*f)) continue;
      EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
      familias.insert(*f);
      for (VistaCotas vista : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona}) {
        SCOPED_TRACE(std::to_string(p) + " " + tipo + " " + nome_vista(vista));
        PainelCanal painel;
        platform::RecordingSurface tela(1000, 600);
        desenha_vista(*prj, p, vista, SaidaCotas::Tela, tela, true, painel);
        platform::RecordingSurface papel(1123, 794);
        desenha_vista(*prj, p, vista, SaidaCotas::Papel, papel, true, painel);
        ++vistas;
        int textos = 0;
        for (const auto* s : {&tela, &papel}) {
          const double largura = s == &tela ? 1000 : 297, altura = s == &tela ? 1000 : 210;
          for (const auto& q : s->log()) {
            textos += q.kind == platform::Primitive::Kind::Text || q.kind == platform::Primitive::Kind::RotatedText;
            for (double x : {q.x1, q.x2}) EXPECT_TRUE(x >= 0 && x <= largura) << q.text << " x " << x;
            if (q.kind == platform::Primitive::Kind::Line)
              for (double y : {q.y1, q.y2}) EXPECT_TRUE(y >= 0 && y <= altura) << " y " << y;
          }
        }
        EXPECT_GT(textos, 0);
        if (dir) {
          const std::string base = std::string(dir) + "/" + m.nome + "_" + std::to_string(p) + "_" + nome_vista(vista);
          tela.image().save(QString::fromStdString(base + ".png"));
          if (!primeira) folha->new_page();
          primeira = false;
          desenha_vista(*prj, p, vista, SaidaCotas::Papel, *folha, true, painel);
        }
      }
    }
    if (folha) folha->end_doc();
  }
  EXPECT_EQ(familias.size(), 6u);  // every family of this work drawn at least once
  EXPECT_GE(vistas, 3 * 10);
}

// The sheet's offsets are page millimetres whatever the sheet: the same pass on the automatic sheet
// and on the 1:1 sheet with the same factor lies 30 mm further left, everything else equal.
TEST(CotasArcoFolhas, NoPapelSoOCentroMudaComAFolha) {
  std::set<FamiliaCotas> familias;
  for (auto monta : {monta_redondos, monta_redondos_sem_angulo}) {
    auto prj = std::make_unique<Projeto>();
    monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      CondicaoCotas cond;
      cond.angulo_lateral = prj->dados_passe[p][5];
      const auto f = familia_cotas(prj->dados_equip[p][1], prj->deslocamento_idioma, cond);
      if (!f || !familia_deste_trabalho(*f)) continue;
      familias.insert(*f);
      for (VistaCotas vista : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona}) {
        SCOPED_TRACE(std::to_string(p) + " " + nome_vista(vista));
        PainelCanal painel;
        platform::RecordingSurface automatica(1123, 794), um_para_um(1123, 794);
        desenha_vista(*prj, p, vista, SaidaCotas::Papel, automatica, true, painel, 0);
        desenha_vista(*prj, p, vista, SaidaCotas::Papel, um_para_um, true, painel, 1);
        ASSERT_EQ(automatica.log().size(), um_para_um.log().size());
        for (std::size_t i = 0; i < automatica.log().size(); ++i) {
          const auto &a = automatica.log()[i], &b = um_para_um.log()[i];
          EXPECT_EQ(a.text, b.text);
          EXPECT_NEAR(a.x1, b.x1 - 30, 1e-3) << i << " " << a.text;
          EXPECT_NEAR(a.y1, b.y1, 1e-3) << i << " " << a.text;
          if (a.kind == platform::Primitive::Kind::Line) {
            EXPECT_NEAR(a.x2, b.x2 - 30, 1e-3) << i;
            EXPECT_NEAR(a.y2, b.y2, 1e-3) << i;
          }
        }
      }
    }
  }
  EXPECT_EQ(familias.size(), 5u);  // every family but the flat rolls
}

}  // namespace
