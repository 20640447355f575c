// The program's own pictures, drawn here: toolbar buttons, the arrows of the slider rows, the
// program icon and the banner of the welcome and About windows; and the painting of a picture that
// the stand icons of the train strips share.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;

// A picture of largura × altura pixels filled with `fundo`, then painted by `desenho` with
// antialiasing.
QPixmap pinta_figura(int largura, int altura, const QColor& fundo, const std::function<void(QPainter&)>& desenho);

// The picture of a toolbar button by its key ("novo", "abrir", ... "modo_aco"); an empty icon for
// an unknown key.
QIcon icone_toolbar(const QString& chave);
// The left or right arrow of a slider row (16 × 16).
QPixmap seta_deslizante(bool esquerda);
// The program icon: two rolls with a bar between them.
QIcon icone_programa();
// The banner across the top of the welcome and About windows.
QPixmap faixa_tov(int largura, int altura);
