// Drawing primitives of the groove drawing: rotated texts on the picture and on the printed page,
// the black line of the picture, the picture's font sizes, and the text placement with which the
// printed title blocks centre and right-align their texts.
#pragma once

#include <optional>
#include <string>

#include "platform/qt/superficie_desenho.h"

// Sets the picture's font size as the old picture box did: its "MS Sans Serif" came in a few sizes
// only, so the request snaps to the nearest of them (tamanho_fonte_tela); other faces take it as
// asked. Returns the size the picture now holds.
double define_tamanho_fonte_tela(platform::DrawingSurface& alvo, double pontos);

// Text on the picture turned `angulo` tenths of a degree counter-clockwise about its top-left
// corner at (x, y) (the current position when not given). The picture's font is asked for 2 points
// and the size read back is kept, so its later texts print at that size.
void escreve_texto_girado(platform::DrawingSurface& alvo, const std::string& texto, int angulo,
                          std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);

// Text on the printed page at (x, y) mm turned `angulo` tenths of a degree, 8 points, regular, in
// the page's face; the page's font and current position stay as they were.
void imprime_texto_girado(platform::DrawingSurface& impressora, const std::string& texto, double x, double y,
                          int angulo);
// Width and line height, in page mm, of a text that imprime_texto_girado prints.
double largura_texto_girado(platform::DrawingSurface& impressora, const std::string& texto);
double altura_texto_girado(platform::DrawingSurface& impressora, const std::string& texto);

// One line on the picture in black, in its current line style and width.
void desenha_linha_canal(platform::DrawingSurface& alvo, float x1, float y1, float x2, float y2);

// Text placement measured in Arial (Liberation Sans) at `fonte` points on a 96 dpi screen, in mm:
// the offset from xinit that centres the text between xinit and xfinal; the offset that ends it
// 2 mm before xfinal; the offset from yinit that centres one line of it between yinit and yfinal.
float XCentro(float xinit, float xfinal, const std::string& texto, double fonte);
float XDireita(float xinit, float xfinal, const std::string& texto, double fonte);
float YCentro(float yinit, float yfinal, const std::string& texto, double fonte);
// Width and height of one line of the text in Arial at that size, mm.
double largura_texto_arial(const std::string& texto, double fonte);
double altura_texto_arial(const std::string& texto, double fonte);
