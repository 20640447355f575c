// Entry boxes checked by a value rule: every window's boxes refuse a bad number the same way.
#pragma once

#include <optional>
#include <string>

#include "model/regras_campos.h"

class QLineEdit;
class QWidget;

// Whether the user edited the box's text since the program last set it (typed, pasted, deleted):
// the one test of every commit. A box the user did not edit writes nothing, whatever the display's
// rounding; a box the user edited writes its whole text, even when it reads as the value shown.
// A box the program opens with a typed character already in it counts as edited (setModified).
bool texto_digitado(const QLineEdit* caixa);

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

// The characters a value box keeps as typed, in every window: the digits, both decimal separators
// (a dot typed for the decimal comma is read as the comma), the minus sign (so that a negative
// number is refused in words rather than losing its sign) and the exponent's "e" or "E" (so that
// "1e308" is refused as the number it is, not taken as 1308). Whatever else a box holds is then
// either a number its rule takes or a text it refuses aloud; nothing typed for a number is dropped
// but what can be no part of one.
bool caracter_de_valor(char32_t c);

// Keeps out of the box the typed characters that can be no part of a number; the editing keys
// (Backspace, Delete, the arrows, Enter, Tab, Esc) pass as they are.
void filtra_teclas_de_valor(QLineEdit* caixa);
