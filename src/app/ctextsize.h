// Measures how large a text is, in screen pixels, when drawn with a given font, without drawing it.
// The train diagrams use it to centre the captions of the train tabs and the stand names.
#pragma once

#include <QFont>
#include <QString>

// The logical font a measurement uses.
struct LogFont {
  int height = 0;  // negative: the character height in pixels
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;  // 700 bold
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  int char_set = 1;  // the font object's default character set
  QString face_name;  // at most 31 characters
};

// The font object of the measuring class.
struct FonteTexto {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 1;
};

// The rectangle a text takes (left, top, right, bottom), in pixels.
struct RetanguloTexto {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The logical font of `fonte` for a device of `pixels_por_polegada` vertical pixels per inch: the
// size rounded half to even to whole points, then −MulDiv(size, ppi, 72).
LogFont converte_fonte_para_logfont(const FonteTexto& fonte, int pixels_por_polegada);

// The Qt font that draws a logical font: the face names of the original map to the fonts the
// program installs ("MS Sans Serif" and "Small Fonts" to DejaVu Sans, "Arial" to Liberation Sans).
QFont fonte_qt(const LogFont& lf);

class CTextSize {
 public:
  // "MS Sans Serif", 8 points, regular.
  FonteTexto& Font() { return fonte_; }
  const FonteTexto& Font() const { return fonte_; }

  int TextWidth(const QString& sText) const { return mede_texto(sText).right; }
  int TextHeight(const QString& sText) const { return mede_texto(sText).bottom; }
  // The extent of the text from (0, 0): all its lines, no word wrapping.
  RetanguloTexto mede_texto(const QString& texto) const;

 private:
  FonteTexto fonte_;
};
