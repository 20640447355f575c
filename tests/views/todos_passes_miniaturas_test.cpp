// The all-passes view's thumbnails as a designer reads them: each pass of the train with its groove
// between the two rolls, the roll bodies in the picture's colour out to the thumbnail's edges, the
// entry bar and the filled exit bar. A train whose first pass is rolled on flat rolls (no groove
// width to scale by) and thumbnails narrower in pixels than the pass is in millimetres are the cases
// that went wrong. With TOV_PNG_DIR set, each train's pane is written there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>

#include <cstdlib>
#include <string>

#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "support/exemplos_laminadores.h"
#include "support/exemplos_programa.h"
#include "support/projeto_todos_canais.h"
#include "views/cores.h"
#include "views/janela_teste.h"
#include "views/tipo_passe.h"
#include "views/todos_passes.h"

namespace {

using platform::VbColor;

VbColor cor(const QImage& img, int x, int y) { return platform::from_qcolor(QColor(img.pixel(x, y))); }

class MiniaturasTodosPasses : public JanelaTeste {
 protected:
  // The mill `monta` saved as `nome` and opened in the window, shown at `largura` × `altura`.
  void abre(const char* nome, void (*monta)(Projeto&), int largura, int altura) {
    const std::string arquivo = projetos.arquivo(nome);
    grava_exemplo_programa({nome, monta, "teste"}, arquivo);
    janela->resize(largura, altura);
    janela->show();
    janela->cria_modos();
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
  }
  VistaTodosPasses& vista() { return *janela->modo<VistaTodosPasses>(); }
  void entra_na_vista() {
    filho<QAction>(*janela, "mnu_todospasses")->trigger();
    QApplication::processEvents();
  }
  void escolhe_aba(int trem) {
    vista().abas().setCurrentIndex(trem - 1);
    QApplication::processEvents();
  }
  void grava(const std::string& nome) {
    if (const char* pasta = std::getenv("TOV_PNG_DIR"))
      vista().abas().parentWidget()->grab().save(QDir(pasta).filePath(QString::fromStdString(nome)));
  }

  // Every thumbnail of the train shown whose pass has a groove type: the groove and the exit bar
  // drawn, the entry bar's outline seen, and the three corners without caption in the roll colour (the
  // picture's own colour: the roll-surface lines reach the edges, so the white of the open pass
  // stays between them).
  void confere_miniaturas(const std::string& onde, bool linhas_de_centro = false) {
    const Projeto& prj = janela->projeto();
    const int esquema = janela->estado().esquema_cores;
    const VbColor fundo = *cor_do_esquema_em_uso(esquema, 1);
    const VbColor entrada = platform::rgb(128, 0, 128);  // the entry bar's outline
    const VbColor saida = *cor_do_esquema_em_uso(esquema, 3);
    const int n = vista().passes_trem_visualizacao();
    ASSERT_GT(n, 0) << onde;
    ASSERT_GE(static_cast<int>(vista().miniaturas().size()), n) << onde;
    const int primeiro = prj.indice_passe_auxiliar + 1;
    for (int k = 1; k <= n; ++k) {
      const int p = primeiro + k - 1;
      if (tipo_do_passe(prj, p).empty() || p > prj.passes_analisados) continue;
      SCOPED_TRACE(onde + ", miniatura " + std::to_string(k) + " (passe " + std::to_string(p) + ")");
      const QImage img = vista().miniaturas()[static_cast<std::size_t>(k - 1)]->surface().image();
      const int w = img.width(), h = img.height();
      int preto = 0, barra_entrada = 0, barra_saida = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const VbColor c = cor(img, x, y);
          preto += c == platform::kBlack;
          barra_entrada += c == entrada;
          barra_saida += c == saida;
        }
      EXPECT_GT(preto, w) << "groove outline";
      EXPECT_GT(barra_saida, 4) << "exit bar";
      EXPECT_GT(barra_entrada, 0) << "entry bar";
      // A flat-roll pass's horizontal centre line runs out past its bar on the left.
      if (linhas_de_centro) {
        int preto_centro = -1, barra_centro = -1;
        for (int x = 0; x < w && barra_centro < 0; ++x) {
          const VbColor c = cor(img, x, h / 2);
          if (c == platform::kBlack && preto_centro < 0) preto_centro = x;
          if (c == saida) barra_centro = x;
        }
        EXPECT_GE(preto_centro, 0) << "centre line";
        EXPECT_LT(preto_centro, barra_centro - 3) << "centre line";
      }
      EXPECT_EQ(cor(img, w - 2, 1), fundo) << "upper right corner";
      EXPECT_EQ(cor(img, w - 2, h - 2), fundo) << "lower right corner";
      EXPECT_EQ(cor(img, 1, h - 2), fundo) << "lower left corner";
    }
  }
};

// Flat rolls have no groove width: the thumbnails of a train that starts on flat rolls take their
// scale and their centre lines from the bar and show every pass.
TEST_F(MiniaturasTodosPasses, ATrainStartingOnFlatRollsShowsEveryPass) {
  abre("chatos.tov", &monta_chatos_e_quadrados, 1280, 800);
  entra_na_vista();
  ASSERT_EQ(vista().passes_trem_visualizacao(), 7);
  grava("chatos_1280.png");
  confere_miniaturas("chatos", true);
}

// The thumbnails are filled to their edges and show the entry bar at every scale: a window as wide
// as the pass is in millimetres and windows narrower than that.
TEST_F(MiniaturasTodosPasses, ThumbnailsAreFilledToTheirEdgesAtEveryScale) {
  struct Caso {
    int largura, altura;
  };
  for (const Caso c : {Caso{1280, 800}, Caso{1000, 700}, Caso{800, 600}}) {
    const std::string tamanho = std::to_string(c.largura) + "x" + std::to_string(c.altura);
    SCOPED_TRACE(tamanho);
    abre("vergalhao.tov", &monta_vergalhao_com_corte, c.largura, c.altura);
    entra_na_vista();
    grava("vergalhao_" + tamanho + ".png");
    confere_miniaturas("vergalhao " + tamanho);
    TearDown();
    SetUp();
  }
}

// Every train of every example the program ships.
TEST_F(MiniaturasTodosPasses, EveryTrainOfEveryExample) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    abre(e.arquivo, e.monta, 1280, 800);
    entra_na_vista();
    for (int t = 1; t <= vista().abas().count(); ++t) {
      escolhe_aba(t);
      const std::string nome = std::string(e.arquivo) + " " + std::to_string(t);
      grava(nome + ".png");
      confere_miniaturas(nome);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
