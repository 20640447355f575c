// A picture box: a widget that shows the persistent image of a raster drawing surface. Drawing
// goes to surface(); call refresh() (or let the next paint event come) to show it. A resize keeps
// the drawing at the top-left and follows the new size, as a picture box with a persistent image.
#pragma once

#include <QWidget>

#include "platform/qt/superficie_desenho.h"

namespace platform {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  RasterSurface& surface() { return surface_; }
  const RasterSurface& surface() const { return surface_; }
  // Shows what was drawn (Refresh).
  void refresh() { update(); }
  QSize sizeHint() const override { return {200, 150}; }

 signals:
  // The widget changed size (after the image followed it).
  void resized();
  void clicked(double x, double y);  // in the surface's current scale

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  RasterSurface surface_;
};

}  // namespace platform
