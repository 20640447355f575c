/*
 * Draws and measures the texts of the groove drawing for two kinds of surface. On the picture,
 * font changes are meant to stay, and the size read back from the surface is the one that counts.
 * On the printed page each call borrows a small regular font and puts the page's own back. The
 * placement functions touch no surface: they measure Arial on a private 96 dpi image, so their
 * results do not depend on the screen or printer in use.
 */
#include "drawing/primitivas_desenho.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>

#include "calc/desenho/fontes.h"

using platform::DrawingSurface;

double define_tamanho_fonte_tela(DrawingSurface& alvo, double pontos) {
  const double t = alvo.font().name == "MS Sans Serif" ? tamanho_fonte_tela(pontos) : pontos;
  alvo.set_font_size(t);
  // Read back rather than returning t, because the surface may hold another size than the one
  // asked for.
  return alvo.font().size;
}

void escreve_texto_girado(DrawingSurface& alvo, const std::string& texto, int angulo, std::optional<double> x,
                          std::optional<double> y) {
  const double lido = define_tamanho_fonte_tela(alvo, 2);
  if (x) alvo.set_current_x(*x);
  if (y) alvo.set_current_y(*y);
  // The turned font takes the size read back as a whole number of points.
  alvo.set_font_size(std::round(lido));
  // The angle comes in tenths of a degree: 900 turns the text by 90.0.
  alvo.print_rotated(alvo.current_x(), alvo.current_y(), texto, angulo / 10.0);
  // Undoes the rounding only; the picture does not get back the size it had before the call.
  alvo.set_font_size(lido);
}

namespace {

// The font of the turned texts on paper: the page's face, 8 points, regular.
platform::SurfaceFont fonte_girada(const DrawingSurface& impressora) {
  platform::SurfaceFont f = impressora.font();
  f.size = 8;
  f.bold = f.italic = f.underline = false;
  return f;
}

// Measures a text in the turned texts' font (the page's font is put back).
template <class Medida>
double mede_girado(DrawingSurface& p, Medida&& medida) {
  // Measuring needs the font that imprime_texto_girado prints with, or the widths would not match
  // the printed text.
  const platform::SurfaceFont guardada = p.font();
  p.set_font(fonte_girada(p));
  const double r = medida(p);
  p.set_font(guardada);
  return r;
}

}  // namespace

void imprime_texto_girado(DrawingSurface& impressora, const std::string& texto, double x, double y, int angulo) {
  const platform::SurfaceFont guardada = impressora.font();
  impressora.set_font(fonte_girada(impressora));
  impressora.print_rotated(x, y, texto, angulo / 10.0);
  impressora.set_font(guardada);
}

double largura_texto_girado(DrawingSurface& impressora, const std::string& texto) {
  return mede_girado(impressora, [&](const DrawingSurface& p) { return p.text_width(texto); });
}

double altura_texto_girado(DrawingSurface& impressora, const std::string& texto) {
  return mede_girado(impressora, [&](const DrawingSurface& p) { return p.text_height(texto); });
}

void desenha_linha_canal(DrawingSurface& alvo, float x1, float y1, float x2, float y2) {
  alvo.line(x1, y1, x2, y2, platform::kBlack);
}

namespace {

// The metrics of Arial on the old 96 dpi screen.
QFontMetricsF metricas_arial(double fonte) {
  // One pixel is enough, as the image only carries a resolution: 96 / 0.0254 rounds to 3780 dots
  // per metre. It is built once and shared by later calls.
  static QImage tela = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(static_cast<int>(std::lround(96 / 0.0254)));
    i.setDotsPerMeterY(static_cast<int>(std::lround(96 / 0.0254)));
    return i;
  }();
  QFont f(QString::fromStdString(platform::font_family_for("Arial")));
  // Qt does not accept a point size of zero or less, so such a request is measured at 8.25.
  f.setPointSizeF(fonte > 0 ? fonte : 8.25);
  return QFontMetricsF(f, &tela);
}

// A text 40 pixels wide measures 40 * 0.2646 = 10.58 mm.
constexpr double kMmPorPixel = 25.4 / 96.0;

}  // namespace

double largura_texto_arial(const std::string& texto, double fonte) {
  return metricas_arial(fonte).horizontalAdvance(QString::fromStdString(texto)) * kMmPorPixel;
}

double altura_texto_arial(const std::string& /*texto*/, double fonte) {
  // The font's line height, the same for every text, which is why the text is not used.
  return metricas_arial(fonte).height() * kMmPorPixel;
}

float XCentro(float xinit, float xfinal, const std::string& texto, double fonte) {
  const float w = static_cast<float>(largura_texto_arial(texto, fonte));
  // From 10 to 50 with a text 20 wide this gives 10, so the caller must add xinit to get 20. A
  // text wider than the space gives a negative offset.
  return (xfinal - xinit - w) / 2;
}

float XDireita(float xinit, float xfinal, const std::string& texto, double fonte) {
  const float w = static_cast<float>(largura_texto_arial(texto, fonte));
  // With the same numbers this gives 18: the text runs from 28 to 48.
  return xfinal - xinit - w - 2;
}

float YCentro(float yinit, float yfinal, const std::string& texto, double fonte) {
  const float h = static_cast<float>(altura_texto_arial(texto, fonte));
  return (yfinal - yinit - h) / 2;
}
