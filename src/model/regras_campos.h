// What a typed value must be, field by field, for every text box of the editor's pages: one table
// that the commit consults before a page stores anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/edicao_dados.h"

struct Projeto;

// How a numeric field reads: a whole number (it counts things) or any real number.
enum class TipoCampo { inteiro, real };

// What a number typed into any entry box of any window must be. Both decimal separators are read as
// the project's texts are (comma or point); a refused text leaves the value in force as it was.
struct RegraValor {
  TipoCampo tipo;
  double minimo;
  bool minimo_incluso;  // whether `minimo` itself is accepted (false: the value must exceed it)
  double maximo;        // accepted itself unless `maximo_incluso` is false
  bool vazio;           // whether an empty text (blanks only) is accepted
  bool maximo_incluso = true;  // whether `maximo` itself is accepted (false: the value must stay below it)
};

// No motor of a rolling mill, nor of its finishing blocks, turns faster (rpm): the upper bound of
// every motor speed typed in any window.
constexpr double kRotacaoMaximaMotor = 10000;

// A quantity that more than one window takes. Each has one range wherever it is typed (the grid,
// the data editor's pages, the simulator, the gap mode, the tool windows): every window checks it
// through this table, and may only narrow it by the values around it (a stand's diameters, the bar
// that enters), never widen it. Whether an empty text is taken, and what it means, is the window's.
enum class Grandeza {
  temperatura,               // °C: the bar's at a pass, and the initial one of the process
  luz,                       // mm: the roll gap of a pass
  rotacao_motor_passe,       // rpm: the motor speed that rolls a pass
  distancia_passe_seguinte,  // m: from a pass, or a stand, to the next
  fator_endurecimento,       // the steel's hardening factor
  angulo_lateral_dogbone,    // °: the flank of a dog-bone groove
  angulo_centro_dogbone,     // °: the centre of a dog-bone groove
};

struct FaixaGrandeza {
  Grandeza grandeza;
  int legenda;        // the text number of the caption that names it
  TipoCampo tipo;
  double minimo;
  bool minimo_incluso;
  double maximo;
  bool maximo_incluso;
  // The words said for a number above `maximo`, where the windows always said their own (a text
  // number, 0: none); every other refusal names the range.
  int texto_acima = 0;
  // Where the windows always named the range in words of their own: the text number that begins
  // them, followed by the two bounds (0: the range in the common words).
  int texto_faixa = 0;
};

// clang-format off
inline constexpr FaixaGrandeza kGrandezas[] = {
    // Above 0 (no bar is rolled at 0 °C; an empty initial temperature is the process page's "none")
    // up to above any hot rolling.
    {Grandeza::temperatura,             300, TipoCampo::real, 0, false, 2000, true},
    // No pass rolls with its rolls closed (the calculation reads a gap of 0 as none given).
    {Grandeza::luz,                     251, TipoCampo::real, 0, false, 300, true, 406},
    // A speed of 0 rolls nothing: a pass with no speed of its own is left empty.
    {Grandeza::rotacao_motor_passe,     403, TipoCampo::real, 0, false, kRotacaoMaximaMotor, true},
    // Between stands, to a water box: the bar's time over it is counted in radiation steps.
    {Grandeza::distancia_passe_seguinte, 531, TipoCampo::real, 0, true, 1000, true},
    // The listed steels lie between 1 and 1,35; a factor far above heats the bar by its own work
    // beyond any temperature the calculation can carry.
    {Grandeza::fator_endurecimento,     319, TipoCampo::real, 0, false, 5, true},
    {Grandeza::angulo_lateral_dogbone,  432, TipoCampo::real, 0, true, 45, true, 434},
    {Grandeza::angulo_centro_dogbone,   447, TipoCampo::real, 20, true, 89, true, 0, 448},
};
// clang-format on

constexpr const FaixaGrandeza& faixa_da_grandeza(Grandeza g) {
  for (const FaixaGrandeza& f : kGrandezas)
    if (f.grandeza == g) return f;
  return kGrandezas[0];
}

// The rule of a quantity; `vazio`: whether the window takes an empty text.
constexpr RegraValor regra_da_grandeza(Grandeza g, bool vazio = false) {
  const FaixaGrandeza& f = faixa_da_grandeza(g);
  return {f.tipo, f.minimo, f.minimo_incluso, f.maximo, vazio, f.maximo_incluso};
}

// The words a window says when it refuses `texto` for the quantity; nullopt when the quantity takes
// it. `vazio`: whether the window takes an empty text.
std::optional<std::string> recusa_da_grandeza(const Projeto& prj, Grandeza g, const std::string& texto,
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
