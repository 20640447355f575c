/*
 * Copies a drawing surface's image to the widget on paint, keeps the surface at the widget's size
 * and reports presses in its scale.
 */
#include "platform/qt/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(1, 1) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.resize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A widget can shrink to zero width or height; the surface keeps at least 1 by 1.
  surface_.resize(std::max(1, width()), std::max(1, height()));
  emit resized();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  emit clicked(surface_.from_device_x(pos.x()), surface_.from_device_y(pos.y()));
  QWidget::mousePressEvent(e);
}

}  // namespace platform
