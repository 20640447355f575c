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

// The reason to mark a box while the user is still typing in it: the rule's refusal of the text,
// where a number not yet finished counts as what it holds so far ("45." on the way to "45.5" counts
// as "45", "1e" as "1"; a lone sign or separator is nothing yet and is not marked). The commit still
// checks the whole text; nullopt when the box stays plain.
std::optional<std::string> recusa_ao_digitar(const Projeto& prj, const RegraValor& regra, const std::string& texto);

// Paints a box the user is typing in by recusa_ao_digitar.
void marca_ao_digitar(QLineEdit* caixa, const Projeto& prj, const RegraValor& regra);
