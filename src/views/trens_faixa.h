// The train picture of a train panel (figura_trens (pic33) in the technical panel,
// figura_trens_simulador (pic3) in the simulator): a white picture with the stand strip of one
// page of the selected train, the stand names above the icons,
// the roll-position letters inside continuous stand icons, and a caption band at the top.
// It paints a FaixaGaiolas model and reports clicks on its icons; it decides nothing.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/navegacao/faixas.h"

class JanelaModos;

class FaixaTrens : public QWidget {
  Q_OBJECT
 public:
  explicit FaixaTrens(QWidget* pai = nullptr);

  // The page to show and the caption of the band at the top ("" none). The caption is written
  // when the picture is painted, once for all the changes an event brings.
  void mostra(FaixaGaiolas faixa, std::function<QString()> legenda);
  const FaixaGaiolas& faixa() const { return faixa_; }
  QString legenda() const;
  // The caption as the band shows it: cut at the picture's edge with an ellipsis when it is wider.
  QString legenda_visivel() const;
  // The tooltip at a point of the picture: the whole caption over its band ("" elsewhere), so that
  // a long caption (a pass's reason) can be read whole.
  QString dica_em(QPointF ponto) const;
  // The caption is written again at the next paint (the results it names were recalculated).
  void reescreve_legenda();

  // The width of the strip in twips at the scale the icons are drawn at: what the layout of a
  // page is measured against.
  int largura_twips() const;
  // The rectangle of icon n (1-based) in widget pixels; empty for no such icon.
  QRectF retangulo_icone(int icone) const;
  // The icon under a point; 0 none.
  int icone_em(QPointF ponto) const;

 signals:
  void icone_clicado(int icone, Qt::MouseButton botao, QPoint global);
  // The picture changed its size: the page layout may change.
  void redimensionada();
  // The picture is shown (its panel appears).
  void mostrada();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  double escala() const;
  double topo_faixa() const;

  FaixaGaiolas faixa_;
  std::function<QString()> escreve_legenda_;
  mutable std::optional<QString> legenda_;
};

// Whether the stand strip of a train panel (technical, or the simulator's) shows a picked stand
// that does not roll: its panel then shows no pass.
bool gaiola_nao_laminada_mostrada(JanelaModos& janela, bool simulador);
