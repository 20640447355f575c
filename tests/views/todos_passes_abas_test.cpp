// The all-passes view draws a train's tab the same whether it is the first drawing of the view or
// comes after another train's tab: nothing of one drawing carries over into the next. (Tabs of
// different trains do look different: each train's thumbnails take the scale of its first pass.)
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>

#include <cstdlib>
#include <vector>

#include "views/janela_teste.h"
#include "platform/qt/picture_box.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_programa.h"
#include "views/todos_passes.h"

namespace {

class TodosPassesAbas : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    arquivo = projetos.arquivo("continuo.tov");
    grava_exemplo_programa({"continuo.tov", &monta_anterior_49_passes, "três trens contínuos"}, arquivo);
    abre_projeto();
  }

  // The mill opened in the window, shown at 1280 × 800.
  void abre_projeto() {
    janela->resize(1280, 800);
    janela->show();
    janela->cria_modos();
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
  }
  // A new window in place of the one there, the mill opened in it.
  void janela_nova() {
    TearDown();
    JanelaTeste::SetUp();
    abre_projeto();
  }
  // The all-passes view entered with train `trem` selected in the technical view.
  void entra_na_vista(int trem) {
    filho<QTabBar>(*janela, "abas_trens")->setCurrentIndex(trem - 1);
    filho<QAction>(*janela, "mnu_todospasses")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(vista().abas().currentIndex(), trem - 1);
  }
  VistaTodosPasses& vista() { return *janela->modo<VistaTodosPasses>(); }
  void escolhe_aba(int trem) {
    vista().abas().setCurrentIndex(trem - 1);
    QApplication::processEvents();
  }
  // The thumbnails of the tab shown, each as it appears on screen.
  std::vector<QImage> miniaturas(const char* nome) {
    std::vector<QImage> r;
    for (platform::PictureBox* p : vista().miniaturas()) r.push_back(p->grab().toImage());
    if (const char* pasta = std::getenv("TOV_PNG_DIR"))
      vista().abas().parentWidget()->grab().save(QDir(pasta).filePath(nome));
    return r;
  }
  static void compara(const std::vector<QImage>& a, const std::vector<QImage>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(a[k] == b[k]) << "miniatura " << k + 1;
  }

  std::string arquivo;
};

TEST_F(TodosPassesAbas, CadaAbaDesenhaComoNumaJanelaNova) {
  // In one window the second train's tab drawn first, then the first train's tab.
  entra_na_vista(2);
  ASSERT_EQ(vista().passes_trem_visualizacao(), 18);
  const std::vector<QImage> segunda_primeiro = miniaturas("segunda_primeiro.png");
  escolhe_aba(1);
  ASSERT_EQ(vista().passes_trem_visualizacao(), 14);
  const std::vector<QImage> primeira_depois = miniaturas("primeira_depois.png");

  // In a new window the other way round.
  janela_nova();
  entra_na_vista(1);
  compara(miniaturas("primeira_primeiro.png"), primeira_depois);
  escolhe_aba(2);
  compara(miniaturas("segunda_depois.png"), segunda_primeiro);
  // Leaving the view and coming back to the tab draws it again the same.
  filho<QAction>(*janela, "mnu_modo_tecnico")->trigger();
  entra_na_vista(2);
  compara(miniaturas("segunda_de_novo.png"), segunda_primeiro);
}

}  // namespace
