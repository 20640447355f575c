// The quantities more than one window takes, each with its one range: the table every window
// checks a typed number against (no Qt, no project: the slider ranges read it too).
#pragma once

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
  luz,                       // mm: the roll gap of a pass, and the design gap of its groove
  rotacao_motor_passe,       // rpm: the motor speed that rolls a pass
  distancia_passe_seguinte,  // m: from a pass, or a stand, to the next
  fator_endurecimento,       // the steel's hardening factor
  angulo_lateral_dogbone,    // °: the flank of a dog-bone groove
  angulo_centro_dogbone,     // °: the centre of a dog-bone groove
  angulo_lateral_caixa,      // °: the flank of a box groove (box, box H, Swedish oval)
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
    // Where the force and spread models hold for hot rolling steel: the friction of the spread,
    // 1,05 - 0,0005 T, is Ekelund's for 700 °C and above, and the resistance to deformation is fitted
    // over the rolling range; above 1300 °C a steel billet nears its burning point. (An empty initial
    // temperature is the process page's "none".)
    {Grandeza::temperatura,             300, TipoCampo::real, 700, true, 1300, true},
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
    // From upright flanks to flanks as wide as they are deep: flatter than that the groove is an
    // oval, not a box. (Whether the flanks meet before the bottom is the groove's own.)
    {Grandeza::angulo_lateral_caixa,    255, TipoCampo::real, 0, true, 45, true},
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

