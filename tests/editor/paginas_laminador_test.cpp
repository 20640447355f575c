// The mill and train pages: layouts, commits and their refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "editor/paginas.h"
#include "editor/paginas_laminador.h"
#include "model/disposicao_passes.h"
#include "model/chaves_passe.h"
#include "model/projeto.h"
#include "paginas_teste.h"
#include "platform/qt/grade.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PaginaLaminador, ShowsTheMillAndOneRowPerTrain) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_laminador(prj);
  EXPECT_EQ(legendas(p), (std::vector<std::string>{"Denominação do Laminador", "Descrição do Projeto",
                                                   "Quantidade de Produtos", "Número Total de Passes",
                                                   "Número de Trens", "Denominação do Trem 1",
                                                   "Denominação do Trem 2"}));
  // Ten passes in the stands that roll (C2 does not).
  EXPECT_EQ(valores(p), (std::vector<std::string>{"Laminador de Barras Exemplo", "Barras redondas de 12 a 32 mm", "1",
                                                  "10", "2", "Desbaste", "Intermediário"}));
  // The numbers of products and of passes are shown greyed. The pass count is taken from the
  // stands, not typed here.
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{3, 4}));
  EXPECT_EQ(p.cabecalho[1], "Variável");

  Projeto novo;
  const Pagina vazia = abre_laminador(novo);
  // The heading and the five fixed rows, with no train rows yet. The passes and trains of a new
  // project are shown blank rather than as zero.
  EXPECT_EQ(vazia.total_linhas(), 6);
  EXPECT_EQ(vazia.linha(4).valor, "");
  EXPECT_EQ(vazia.linha(5).valor, "");
}

TEST(PaginaTrem, LayoutFollowsTheTrainsType) {
  struct Caso {
    const char* tipo;
    int linhas;
    std::vector<std::string> legendas;
  };
  // Three stands are stored in every case, but without a type the page stops at row 1. "Contínuo"
  // adds the count and the stands, 6 lines with the heading. The two open types also have the
  // position of the first pass, which makes 7.
  const std::vector<Caso> casos = {
      {"", 2, {"Tipo do Trem"}},
      {"Contínuo", 6, {"Tipo do Trem", "Número de Gaiolas do Trem", "Denominação da Gaiola", "Denominação da Gaiola",
                       "Denominação da Gaiola"}},
      {"Aberto Duo", 7, {"Tipo do Trem", "Posição do Primeiro Passe", "Número de Gaiolas do Trem",
                         "Denominação da Gaiola", "Denominação da Gaiola", "Denominação da Gaiola"}},
      {"Aberto Trio", 7, {"Tipo do Trem", "Posição do Primeiro Passe", "Número de Gaiolas do Trem",
                          "Denominação da Gaiola", "Denominação da Gaiola", "Denominação da Gaiola"}},
  };
  for (const Caso& c : casos) {
    Projeto prj;
    prj.total_trens = 1;
    RegistroTrem& t = prj.trens_laminador[1];
    t.tipo_do_trem = c.tipo;
    t.numero_de_gaiolas = 3;
    // Only the second stand is named, so the check on row 5 fails if the stand rows are shifted:
    // on an open train row 4 is stand 1 and row 5 is stand 2.
    t.gaiolas.nome_da_gaiola[2] = "F2";
    const Pagina p = abre_trem(prj, 1);
    EXPECT_EQ(p.total_linhas(), c.linhas) << c.tipo;
    EXPECT_EQ(legendas(p), c.legendas) << c.tipo;
    EXPECT_EQ(p.linha(1).editor, Editor::lista);
    if (c.linhas == 7) {
      EXPECT_EQ(p.linha(2).valor, "");  // "0": no position yet
      EXPECT_EQ(p.linha(5).valor, "F2");
    }
  }
}

TEST(PaginaTrem, ChoosingATypeRelaysThePageAndKeepsTheStands) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(escolhe_item(prj, {}, abre_trem(prj, 2), 1, "Aberto Duo").aceito);
  const Pagina p = abre_trem(prj, 2);
  // The heading, the type, the position, the count and the six stands make 10. The first stand
  // moves to row 4 and keeps its name.
  EXPECT_EQ(p.total_linhas(), 10);
  EXPECT_EQ(p.linha(4).valor, "C1");
  ASSERT_TRUE(escolhe_item(prj, {}, p, 2, "Em Cima").aceito);
  EXPECT_EQ(prj.trens_laminador[2].primeiro_passe, "Em Cima");
}

// A train's stand rows name their stand whatever rows come before them on the page.
TEST(PaginaTrem, StandRowsNameTheirStand) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  for (const char* tipo : {"Contínuo", "Aberto Duo"}) {
    prj.trens_laminador[2].tipo_do_trem = tipo;
    const Pagina p = abre_trem(prj, 2);
    // The count row is found by its caption because its place depends on the type: row 2 for
    // "Contínuo", row 3 for "Aberto Duo". The stands follow it, so stand s is on row contagem + s.
    const int contagem = linha_de(p, tx(prj, 524));
    ASSERT_GT(contagem, 0) << tipo;
    // Index 0 marks a field of the train itself; its stands count from 1.
    EXPECT_EQ(campo_da_linha(prj, p, contagem).indice, 0) << tipo;
    for (int s = 1; s <= prj.trens_laminador[2].numero_de_gaiolas; ++s) {
      const CampoEditado c = campo_da_linha(prj, p, contagem + s);
      EXPECT_EQ(c.pagina.trem, 2) << tipo;
      EXPECT_EQ(c.indice, s) << tipo;
    }
    ASSERT_TRUE(confirma_celula(prj, {}, p, contagem + 2, "Z2").aceito) << tipo;
    EXPECT_EQ(prj.trens_laminador[2].gaiolas.nome_da_gaiola[2], "Z2") << tipo;
  }
}

// The mill page in the editor at its own size, beside a description longer than the value column:
// the columns keep their designed widths (350, 2700, 2100 and 450 twips), the description is cut,
// and the numbers of products, passes and trains are drawn inside the grid's visible area.
TEST(PaginaLaminador, OsNumerosFicamAVistaAoLadoDeUmaDescricaoLonga) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.descricao_projeto = Valor(
      "Barras redondas de 12 a 32 mm laminadas a partir de tarugo quadrado de 150 mm em dois trens, com "
      "resfriamento controlado");
  entrada_de_dados j(prj, {});
  j.show();
  abre(j, "laminador");
  // The pending layout and paint events are run first, so that the widths and cell positions
  // measured below are the final ones.
  QApplication::processEvents();
  platform::GridControl& g = *j.grade;
  const int larguras[] = {350, 2700, 2100, 450};
  // Widths are held in whole pixels, so a difference of up to one pixel, expressed in twips, is
  // allowed.
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(g.ColWidth(c), larguras[c], g.twipsPerPixel()) << c;

  const QImage imagem = g.viewport()->grab().toImage();
  // The grabbed image is in device pixels, while visualRect gives logical ones. At a ratio of 2,
  // logical x = 10 is read at image column 20.
  const double escala = imagem.devicePixelRatio();
  for (int r : {3, 4, 5}) {
    const QRect celula = g.visualRect(g.model()->index(r, 2));
    EXPECT_TRUE(g.viewport()->rect().contains(celula)) << "row " << r;
    int escuros = 0;  // pixels of the number's strokes
    for (int y = celula.top(); y <= celula.bottom(); ++y)
      for (int x = celula.left(); x <= celula.right(); ++x) {
        const QPoint p(static_cast<int>(x * escala), static_cast<int>(y * escala));
        // The bounds check comes first because rounding at the edge could fall outside the image.
        // qGray runs from 0 for black to 255 for white, so below 100 counts as a stroke and not as
        // background.
        if (imagem.rect().contains(p) && qGray(imagem.pixel(p)) < 100) ++escuros;
      }
    EXPECT_GT(escuros, 0) << "row " << r;
  }
}

}  // namespace
