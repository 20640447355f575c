// The dimensioned sketches of the machined-groove calculator's visual help: the dogbone groove
// between its two rolls with the three ways of giving its centre, and the oval-box groove with all
// its dimensions. Drawn, labelled in Portuguese.
#pragma once

#include <QPixmap>
#include <QSize>

QPixmap esboco_dogbone(QSize tamanho);
QPixmap esboco_oval_caixa(QSize tamanho);
