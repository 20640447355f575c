// The groove-type questions of the calculation (is this text the code or name of that type, of a
// type of that family, the name of that type), answered as model/tipo_canal.h answers them but
// without comparing the text with every code and name each time: the answers for a text are found
// once, as a set of types, and kept for the next question about the same text.
#pragma once

#include <initializer_list>
#include <string>

#include "model/tipo_canal.h"

bool e_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma);
bool e_tipo(const std::string& tipo, std::initializer_list<TipoCanal> tipos, int deslocamento_idioma);
bool e_familia(const std::string& tipo, FamiliaCanal f, int deslocamento_idioma);
bool e_nome_tipo(const std::string& tipo, TipoCanal t, int deslocamento_idioma);
