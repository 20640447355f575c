// What a typed value must be, field by field, for every text box of the editor's pages: one table
// that the commit consults before a page stores anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/edicao_dados.h"
#include "model/grandezas.h"

struct Projeto;

// The words a window says when it refuses `texto` for the quantity; nullopt when the quantity takes
// it. `vazio`: whether the window takes an empty text.
std::optional<std::string> recusa_da_grandeza(const Projeto& prj, Grandeza g, const std::string& texto,
                                              bool vazio = false);

// The motor speed of pass row p, rpm: the quantity's range, up to the maximum speed of the motor
// that drives the pass's stand when it names one of the project's motors with a maximum above 0.
RegraValor regra_rotacao_motor_passe(const Projeto& prj, int p, bool vazio = false);
// The words for refusing `texto` as the motor speed of pass row p; nullopt when it is taken.
std::optional<std::string> recusa_rotacao_motor_passe(const Projeto& prj, int p, const std::string& texto,
                                                      bool vazio = false);

// The number of a text the quantity takes; nullopt otherwise.
std::optional<double> valor_da_grandeza(const Projeto& prj, Grandeza g, const std::string& texto);

// The reason for refusing `texto` under `regra`, as the status bar shows it; nullopt when accepted.
std::optional<std::string> recusa_do_valor(const Projeto& prj, const RegraValor& regra, const std::string& texto);

// The number of a text the rule accepts; nullopt for a refused text and for an accepted empty one.
std::optional<double> valor_aceito(const Projeto& prj, const RegraValor& regra, const std::string& texto);

// The steel's hardening factor, in every window that takes it: above 0 and up to 5.
RegraValor regra_fator_endurecimento();
// The time to the next pass, s: from 0 (none given: the distance gives it) up to 3276,7.
RegraValor regra_tempo_passe_seguinte();

// Why a motor speed typed for a pass is not taken, when the mill's roll speeds follow its
// continuous production (a production above 0): the speed shown is the one the production gives,
// and a typed one would be stored where nothing shows or uses it. nullopt otherwise.
std::optional<std::string> recusa_rotacao_pela_producao(const Projeto& prj);

struct RegraCampo {
  TipoNo pagina;        // the page whose row the rule checks
  int legenda;          // the text number of the row's caption
  TipoCampo tipo;
  double minimo;
  bool minimo_incluso;  // whether `minimo` itself is accepted (false: the value must exceed it)
  double maximo;        // the largest value the quantity has in any mill
  bool vazio;           // whether an empty text (blanks only) is accepted
  bool maximo_incluso = true;  // whether `maximo` itself is accepted
};

// The rule of a field whose quantity other windows take too: its range is the quantity's.
constexpr RegraCampo campo_da_grandeza(TipoNo pagina, int legenda, Grandeza g, bool vazio) {
  const RegraValor r = regra_da_grandeza(g, vazio);
  return {pagina, legenda, r.tipo, r.minimo, r.minimo_incluso, r.maximo, vazio, r.maximo_incluso};
}

// The value rule of a field rule.
inline RegraValor regra_valor(const RegraCampo& r) {
  return {r.tipo, r.minimo, r.minimo_incluso, r.maximo, r.vazio, r.maximo_incluso};
}

// Every field rule of the editor's pages.
std::span<const RegraCampo> regras_dos_campos();

// The rule of the row captioned `legenda` on the page of kind `pagina`; nullptr for a row whose
// value is no number (names, descriptions, the motor of a stand) or a page with no such row.
const RegraCampo* regra_do_campo(const Projeto& prj, TipoNo pagina, const std::string& legenda);

// The status-bar reason for refusing `texto` under the rule; nullopt when the text is accepted.
std::optional<std::string> recusa_do_campo(const Projeto& prj, const RegraCampo& regra, const std::string& texto);

// The rule of an edited field narrowed by the value its partner holds, where the two together
// describe a shape or a motor: a roll's maximum diameter not below its minimum, a square's corner
// radius at most half its side, a motor's maximum speed not below its base speed. A partner that
// is empty or refused by its own rule narrows nothing. nullopt for a field with no number rule.
std::optional<RegraValor> regra_do_campo_editado(const Projeto& prj, const CampoEditado& campo);

// Why the motor named for a stand is refused: a name that names no motor of the project (an empty
// one names none yet and is taken). nullopt when it is taken.
std::optional<std::string> recusa_motor_da_gaiola(const Projeto& prj, const std::string& nome);

// A pair of stored values that no mill can have: the page that shows them (its tree key), the
// caption numbers of the value refused and of its partner, and the reason, as typing it would give.
// A single value that OK refuses (a stand's motor that names no motor) is its own partner.
struct ParImpossivel {
  std::string chave;
  int legenda = 0;
  int legenda_par = 0;
  std::string motivo;
};
// Every such pair of the project, and every stand's motor that names no motor, page by page in the
// tree's order.
std::vector<ParImpossivel> pares_impossiveis(const Projeto& prj);
