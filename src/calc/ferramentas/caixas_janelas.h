// What the entry boxes of the tool windows and of the drawing's print dialog accept: one table, so
// that every box refuses a bad number the same way (whole or real, range, empty or not, both decimal
// separators) and says why, and the value in force stays as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/regras_campos.h"

struct Projeto;

struct CaixaJanela {
  const char* janela;  // the window's object name ("frm_modo_aco", ...)
  const char* caixa;   // the box's object name
  int legenda;         // the text number of the box's caption, as the reason names it
  RegraValor regra;
};

// Every box of these windows with its rule.
const std::vector<CaixaJanela>& caixas_janelas();
// The box of a window; nullptr when the table has no such box.
const CaixaJanela* caixa_janela(const std::string& janela, const std::string& caixa);

// Why the text is refused in that box, as the window's status line shows it ("caption: reason");
// nullopt when accepted (and for a box the table does not know).
std::optional<std::string> recusa_caixa(const Projeto& prj, const CaixaJanela& caixa, const std::string& texto);
std::optional<std::string> recusa_caixa(const Projeto& prj, const std::string& janela, const std::string& caixa,
                                        const std::string& texto);
// The number of an accepted text; nullopt when refused or empty.
std::optional<double> valor_caixa(const Projeto& prj, const std::string& janela, const std::string& caixa,
                                  const std::string& texto);
