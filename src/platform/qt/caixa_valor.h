// Entry boxes checked by a value rule: every window's boxes refuse a bad number the same way.
#pragma once

#include <optional>
#include <string>

#include "model/regras_campos.h"

class QLineEdit;
class QWidget;

// Paints an entry box red while its text is refused and plain once it is accepted again.
void marca_recusa(QWidget* caixa, bool recusada);

// Checks the box's text under the rule and paints the box; the reason for a refusal, as the status bar
// shows it, or nullopt when the text is accepted.
std::optional<std::string> confere_caixa(QLineEdit* caixa, const Projeto& prj, const RegraValor& regra);
