// The machined-groove conversions: a groove given as it is cut into the rolls (width at the roll
// surface, depth into each roll, radii, angles) plus the roll gap becomes the groove columns the
// project stores for the pass.
//
// Each conversion checks its boxes in its own order; the first box whose text its rule refuses (no
// number, a dimension of 0 or below, a value out of its range or out of the range the groove's
// other boxes leave it, or one that puts a formula outside its domain) is refused with the reason,
// which names the range the box takes: the window keeps its text, marks it, gives it the focus and
// shows the reason, and nothing is written. Otherwise it returns the columns to write, in order.
// A box the window greys is given as empty: it is never read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/regras_campos.h"

struct Projeto;

enum class FamiliaUsinado { Nenhuma, Oval, Redondo, Caixa, Dogbone, Diamante, OvalCaixa };

// The conversion for a groove type display name (first match of the table's order); Nenhuma for a
// type without one ("Oval de Raio Duplo", flat rolls, edging, slit, ...).
FamiliaUsinado familia_usinado(const std::string& tipo_canal, int deslocamento_idioma);
// What the window says on a pass whose groove type has no conversion.
std::string mensagem_sem_conversao(const std::string& tipo_canal);

// What a box of the calculator accepts: lengths (radii, depths, widths) above 0, the gap above 0 up
// to the grid's 300 mm (a grooved pass has a gap: the grid reads one of 0 as none), angles within
// the groove's range; the alternative boxes (box bottom width or side angle, the dogbone centre) may
// stay empty. `legenda` is the text number of the box's caption.
struct CaixaUsinado {
  const char* nome;
  int legenda;
  RegraValor regra;
  // The quantity the box shares with the grid, whose range and words the box takes; none for a
  // measure of the machined groove only.
  std::optional<Grandeza> grandeza = std::nullopt;
};
// The rule of a box by its control name ("txt_raiof", "txt_ang_lat_dogbone", ...); nullptr for an unknown name.
const CaixaUsinado* caixa_usinado(const std::string& nome);
// Every box of the calculator with its rule.
const std::vector<CaixaUsinado>& caixas_usinado();

struct ConversaoUsinado {
  // The control name of the refused box ("" when the conversion passed its checks).
  std::string caixa_recusada;
  // Why it was refused, as the window's status line shows it.
  std::string motivo;
  // (pass column 1..20, text), in the order they are written.
  std::vector<std::pair<int, std::string>> colunas;
  bool aceita() const { return caixa_recusada.empty(); }
};

// Boxes of the oval and round frame.
struct EntradaOvalRedondo {
  std::string txt_raiof, txt_profu, txt_luz;
};
// Boxes of the box frame ("Caixa H", "Caixa HV", "Oval Sueco").
struct EntradaCaixa {
  std::string txt_largura_2, txt_profundidade_2, txt_luz_2, txt_larg_fundo_2, txt_ang_lat_2;
};
// Boxes of the dogbone frame.
struct EntradaDogbone {
  std::string txt_larg_centro_dogbone;  // Text1: centre width
  std::string txt_alt_centro_dogbone;   // Text2: centre height
  std::string txt_luz_dogbone;          // Text3: gap
  std::string txt_largura_dogbone;      // Text4: width at the roll surface
  std::string txt_ang_lat_dogbone;      // Text5: side angle
  std::string txt_ang_centro_dogbone;   // Text6: centre angle
};
// Boxes of the diamond frame.
struct EntradaDiamante {
  std::string txt_luz_diamante;           // Text7: gap
  std::string txt_ang_fundo_diamante;     // Text8: bottom angle
  std::string txt_largura_diamante;       // Text9: width at the roll surface
  std::string txt_profundidade_diamante;  // Text10: depth
  std::string txt_raio_fundo_diamante;    // Text12: bottom radius
};
// Boxes of the oval-box frame.
struct EntradaOvalCaixa {
  std::string txt_profundidade_oval_caixa;  // Text11: depth
  std::string txt_larg_fundo_oval_caixa;    // Text13: bottom width
  std::string txt_largura_oval_caixa;       // Text14: width at the roll surface
  std::string txt_luz_oval_caixa;           // Text15: gap
  std::string txt_larg_centros_oval_caixa;  // Text17: width between the side-radius centres
  std::string txt_raio_fundo_oval_caixa;    // Text18: bottom radius
  std::string txt_prof_parede_oval_caixa;   // Text19: side-wall depth
  std::string txt_raio_lat_oval_caixa;      // Text20: side radius
  std::string txt_raio_concord_oval_caixa;  // Text21: fillet radius
};

ConversaoUsinado calcula_oval(const EntradaOvalRedondo& e, const Projeto& prj);
ConversaoUsinado calcula_redondo(const EntradaOvalRedondo& e, const Projeto& prj);
ConversaoUsinado calcula_caixa(const EntradaCaixa& e, const Projeto& prj);
ConversaoUsinado calcula_dogbone(const EntradaDogbone& e, const Projeto& prj);
ConversaoUsinado calcula_diamante(const EntradaDiamante& e, const Projeto& prj);
ConversaoUsinado calcula_ovalcaixa(const EntradaOvalCaixa& e, const Projeto& prj);

// Writes the columns into row passe_atual of dados_passe (nothing for a refused conversion or a
// current pass outside the table).
void aplica_canal_usinado(Projeto& prj, const ConversaoUsinado& c);

// Which of the dogbone centre boxes are enabled: the centre width and angle are one way of giving
// the centre, the centre height the other. Texts trimmed of blanks; when the height and one of the
// others are both filled, the state stays as it was (`anterior`).
struct CentroDogbone {
  bool largura_angulo = true;  // txt_larg_centro_dogbone and txt_ang_centro_dogbone
  bool altura = true;          // txt_alt_centro_dogbone
};
CentroDogbone verifica_dogbone(const std::string& largura, const std::string& angulo, const std::string& altura,
                               CentroDogbone anterior);
