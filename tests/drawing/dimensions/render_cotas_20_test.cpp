// Every box-family and special groove of the example mills dimensioned in its three views, on the
// drawing window's picture and on an A4 landscape PDF page, with the groove outline under the
// dimension lines: the pictures and pages to look at. Each stays on its picture or sheet and keeps
// its coordinates finite. With TOV_RENDER_DIR set the PNG and PDF files are written there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "cena_cotas_20.h"
#include "drawing/dimensions/caixa.h"
#include "drawing/dimensions/dogbone.h"
#include "drawing/dimensions/oval_caixa.h"
#include "drawing/dimensions/registro_cotas.h"
#include "drawing/dimensions/slit.h"
#include "model/campos.h"
#include "support/projeto_todos_canais.h"

using platform::Primitive;

namespace {

struct Passe {
  const char* nome;
  void (*monta)(Projeto&);
  const char* tipo;
  bool abaulado;
  const char* angulo;  // side angle put into column 6, or none
};
const Passe kPasses[] = {
    {"caixa_hv", monta_vergalhao_com_corte, "Caixa HV", false, nullptr},
    {"caixa_h", monta_vergalhao_com_corte, "Caixa H", false, nullptr},
    {"caixa_hv_abaulado", monta_vergalhao_com_corte, "Caixa HV", true, nullptr},
    {"oval_sueco", monta_chatos_e_quadrados, "Oval Sueco", false, "0"},
    {"oval_sueco_abaulado", monta_chatos_e_quadrados, "Oval Sueco", true, "0"},
    {"oval_caixa_hv", monta_redondos, "Oval Caixa HV", false, nullptr},
    {"slit", monta_vergalhao_com_corte, "Slit", false, nullptr},
    {"dogbone", monta_vergalhao_com_corte, "Dogbone", false, nullptr},
};
const char* kVistas[] = {"canal", "perfil", "chapelona"};

std::unique_ptr<CenaCotas> prepara(const Passe& p) {
  auto cena = cena_do_laminador(p.monta, p.tipo);
  if (p.angulo) cena->prj->dados_passe[cena->passe][col_passe::caixa::angulo_lateral] = p.angulo;
  cena->opcoes.fundo_abaulado = p.abaulado;
  cena->opcoes.ultimo_dado_abaulado = "flecha";
  cena->opcoes.flecha_abaulado = 4;
  return cena;
}

CondicaoCotas condicao(const Passe& p) {
  CondicaoCotas k;
  k.fundo_abaulado = p.abaulado;
  return k;
}

TEST(RenderCotas20, CadaVistaNaTelaENoPapel) {
  const char* pasta_env = std::getenv("TOV_RENDER_DIR");
  QTemporaryDir temporaria;
  const QString pasta = pasta_env ? QString(pasta_env) : temporaria.path();
  QDir().mkpath(pasta);
  for (const auto& p : kPasses)
    for (int v = 0; v < 3; ++v) {
      const auto vista = static_cast<VistaCotas>(v);
      const std::string nome = std::string(p.nome) + "_" + kVistas[v];
      SCOPED_TRACE(nome);
      {  // The picture of 800 by 600 pixels, through the dispatch.
        auto cena = prepara(p);
        cena->prepara(SaidaCotas::Tela);
        cena->superficie->set_back_color(platform::kWhite);
        auto c = cena->contexto(SaidaCotas::Tela, vista);
        desenha_contorno_cena(*cena, c);
        cena->superficie->clear_log();
        ASSERT_TRUE(despacha_cotas(tabela_cotas(), c, p.tipo, condicao(p), true));
        const auto& log = cena->superficie->log();
        EXPECT_GT(log.size(), 20u);
        EXPECT_TRUE(coordenadas_finitas(log));
        for (const auto& q : log) {
          if (q.kind != Primitive::Kind::Line) continue;
          EXPECT_TRUE(q.x1 >= 0 && q.x1 <= 1000 && q.y1 >= 0 && q.y1 <= 1000 && q.x2 >= 0 && q.x2 <= 1000 &&
                      q.y2 >= 0 && q.y2 <= 1000)
              << q.x1 << " " << q.y1 << " " << q.x2 << " " << q.y2;
        }
        cena->superficie->image().save(pasta + "/" + QString::fromStdString(nome) + "_tela.png");
      }
      {  // The printed sheet, A4 landscape, at the largest scale of the series that fits.
        auto cena = prepara(p);
        cena->prepara(SaidaCotas::Papel);
        const double largura = cena->geometria.largura_desenho, altura = cena->geometria.altura_desenho;
        float escala = 0.25f;
        for (float e : {0.5f, 1.0f, 2.0f, 2.5f, 5.0f})
          if (largura * e <= 140 && altura * e <= 90) escala = e;
        cena->geometria.escala.fator = 2 * escala;
        const QString arquivo = pasta + "/" + QString::fromStdString(nome) + "_papel.pdf";
        QPdfWriter pdf(arquivo);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        pdf.setResolution(300);
        platform::PrinterSurface folha(&pdf);
        folha.set_scale_mode(platform::ScaleMode::Millimeter);
        folha.set_font_size(8);
        auto c = cena->contexto_em(folha, SaidaCotas::Papel, vista);
        desenha_contorno_cena(*cena, c);
        // The same routine on the recording sheet, for its coordinates.
        auto r = cena->contexto(SaidaCotas::Papel, vista);
        ASSERT_TRUE(despacha_cotas(tabela_cotas(), r, p.tipo, condicao(p), true));
        ASSERT_TRUE(despacha_cotas(tabela_cotas(), c, p.tipo, condicao(p), true));
        folha.end_doc();
        const auto& log = cena->superficie->log();
        EXPECT_TRUE(coordenadas_finitas(log));
        for (const auto& q : log) {
          if (q.kind != Primitive::Kind::Line) continue;
          EXPECT_TRUE(q.x1 >= 0 && q.x1 <= 297 && q.y1 >= 0 && q.y1 <= 210 && q.x2 >= 0 && q.x2 <= 297 && q.y2 >= 0 &&
                      q.y2 <= 210)
              << q.x1 << " " << q.y1 << " " << q.x2 << " " << q.y2;
        }
        EXPECT_GT(QFileInfo(arquivo).size(), 1000);
      }
    }
}

}  // namespace
