// Two-pixel strokes drawn straight into a picture. Most lines of the pass pictures are two pixels
// wide, and the painter's wide pen spends most of its time on the round joins: here the pixels of a
// polyline are added up from its pieces, exactly as the painter's round-capped, round-joined pen of
// width 2 paints them without antialiasing, and only the pixels that cannot be told for certain are
// left to the painter. It halves the drawing time of a picture.
#pragma once

#include <QImage>
#include <QPolygonF>

#include <memory>

class QPainter;

namespace platform {

class TwoPixelStroker {
 public:
  TwoPixelStroker();
  ~TwoPixelStroker();
  TwoPixelStroker(const TwoPixelStroker&) = delete;
  TwoPixelStroker& operator=(const TwoPixelStroker&) = delete;

  // Draws one polyline (device points) two pixels wide straight into `img` (RGB32), as the
  // painter's round-capped, round-joined pen would; `painter` paints on that image and draws the
  // pixels left to it. False (nothing drawn) when there is no image, or for far-off points, very
  // short segments and sharp corners: the painter is to draw the polyline.
  bool stroke(QImage* img, QPainter& painter, const QPolygonF& chain, QRgb colour);

 private:
  // Scratch of the stroke (the pixels around one polyline, its segments), reused from one stroke
  // to the next.
  struct StrokeScratch;
  std::unique_ptr<StrokeScratch> stroke_scratch_;
};

}  // namespace platform
