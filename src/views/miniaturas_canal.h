// The groove thumbnail window ("Visualização de Canais"): every rolling pass of the project at
// once as a grid of thumbnails, each with the bar entering the pass, the groove, the bar leaving
// it and the centre axes, the pass number and the area reduction in its corner.
//
// The layout decisions are plain functions; the window draws with the outline routines into its
// own pictures, through a drawing context of its own that takes the colour scheme and the display
// settings of the main window's context.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "views/plotagem.h"

struct Projeto;
namespace platform {
class PictureBox;
}

// The grid of n thumbnails: the number of rows r (1..n) that makes r + n div r smallest (the
// smallest such r), the full columns n div r, and the thumbnails left over, n mod r.
struct GradeMiniaturas {
  int linhas = 0;
  int colunas = 0;
  int sobra = 0;
};
GradeMiniaturas grade_miniaturas(int miniaturas);

// Where the thumbnail of a rolling pass goes. The passes fill the grid column by column; the
// left-over ones are spread over the last columns, which get one row more (and lower cells).
struct PosicaoMiniatura {
  int passe = 0;             // pass index, 2..total_passes
  int coluna = 0;            // 0-based
  int linha = 0;             // 0-based
  int linhas_na_coluna = 0;  // the cell height is the window height divided by this
};
// Empty when the project has no rolling pass.
std::vector<PosicaoMiniatura> posicoes_miniaturas(int total_passes);

// The scale factor (picture mm per pass mm) of all thumbnails, taken from the first rolling pass
// for a thumbnail of the given size; nullopt when that pass gives none.
std::optional<double> zoom_miniaturas(const Projeto& prj, double largura_mm, double altura_mm);

// The two caption lines of a thumbnail: "Passe " with the shown pass number (and the overfill
// mark), and "Redução" with the area reduction.
std::vector<std::string> legenda_miniatura(const Projeto& prj, int passe);

class VeCanais : public QDialog {
  Q_OBJECT
 public:
  // `base`: the main window's drawing context (colour scheme, display switches, screen size).
  VeCanais(Projeto& prj, const ContextoDesenho& base, QWidget* parent = nullptr);
  ~VeCanais() override;

  // Lays the thumbnails out over the window and draws all of them.
  void VeTodos();
  // The picture of the thumbnail of a pass (nullptr for none).
  platform::PictureBox* miniatura(int passe) const;

 signals:
  // A thumbnail was double-clicked (the window then closes) or right-clicked (the window then
  // draws itself again): the pass chosen.
  void passe_escolhido(int passe);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void VeEscala(int passe);

  Projeto& prj_;
  ContextoDesenho ctx_;
  std::vector<platform::PictureBox*> pictures_;  // by pass index; 0 and 1 stay empty
};

// Opens the window modally over `parent`; `ao_escolher` receives the pass a thumbnail chose.
void abre_ve_canais(Projeto& prj, const ContextoDesenho& base, QWidget* parent,
                    const std::function<void(int)>& ao_escolher = {});
