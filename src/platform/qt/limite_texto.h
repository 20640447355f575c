// Text boxes with a length limit: a text typed or pasted past the limit is cut there, and the cut is
// said with the limit where it happens (a tooltip at the box, and the window's own place for
// messages when it has one). A box that stopped taking characters, or cut a paste, without a word
// would lose what the user typed unseen.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// The words of a cut: `digitados` characters typed, `maximo` kept.
QString mensagem_texto_cortado(int digitados, int maximo);

// Limits `caixa` to `maximo` characters (Unicode characters, not bytes). `diz` gets the words of a
// cut, and "" once the box's text is within the limit again after a cut was said.
void limita_caracteres(QLineEdit* caixa, int maximo, std::function<void(const QString&)> diz = {});

// The limit limita_caracteres set on the box; 0 for none.
int limite_caracteres(const QLineEdit* caixa);
