// The program's own pictures, drawn here: toolbar buttons, the arrows of the slider rows, the
// program icon and the banner of the welcome and About windows.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The picture of a toolbar button by its key ("novo", "abrir", ... "modo_aco"); an empty icon for
// an unknown key.
QIcon icone_toolbar(const QString& chave);
// The left or right arrow of a slider row (16 × 16).
QPixmap seta_deslizante(bool esquerda);
// The program icon: two rolls with a bar between them.
QIcon icone_programa();
// The banner across the top of the welcome and About windows.
QPixmap faixa_tov(int largura, int altura);
