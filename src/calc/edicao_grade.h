// What an edit of the technical grid does to the project: the commits of a typed value by the
// label of its row, the limits of the groove dimensions, the groove-type succession and the
// commit cycle (save and recalculate, with what the windows are to redraw after it).
//
// The commits are plain functions over the project and the current pass: they check the typed
// text, write it as text into the project and say what the cell and the status bar show and
// whether the commit cycle runs. The grid widget applies that; the tool windows call the two
// entry points that need no grid (EditaCelulaLuz, EditaCelulaRotacaoPorPasse).
//
// A number is stored as the text converte_numero gives for it (12.50 typed is stored as 12,5).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/regras_campos.h"

class RelatoGravacao;
struct Projeto;

// The current pass as the grid shows and edits it: a rolling pass 2..50.
int passe_grade(const Projeto& prj);

// What a row of the technical grid is, for the commits and the grid that tell rows apart. The grid
// sets it on each row as it fills it, so that no row is found by its label text. Rows whose labels
// read the same are the same kind (the radius and the side angle of several groove types).
enum class LinhaTecnica {
  Outra,  // a row no commit tells apart
  TipoCanal,
  Luz,
  Temperatura,
  RotacaoMotor,
  DiametroCilindros,
  TempoPasseSeguinte,
  DistanciaPasseSeguinte,
  // Groove dimensions with a rule of their own.
  Largura,
  Altura,
  Lado,
  Diametro,
  DiagonalMaior,
  DiagonalMenor,
  AnguloLateral,
  AnguloLateralLuz,
  AnguloLateralFundo,
  LarguraFundo,
  Concavidade,
  AnguloCentro,
  AlturaCentro,
  LarguraCentro,
  LarguraMeio,
  RaioFundo,
  RaioFundoInterno,
  RaioFundoExterno,
  RaioFundoOvalCaixa,  // "Raio Fundo" of the box-oval
  RaioLateral,
  RaioLado,
  RaioConcordancia,
  LuzDeProjeto,  // the design gap of a grooved pass
};

// The kind of a groove-section row whose label is string-table text `numero_texto`.
LinhaTecnica linha_do_texto(int numero_texto);

// The grid cell a typed value goes into, as the grid shows it.
struct CelulaEditada {
  LinhaTecnica linha = LinhaTecnica::Outra;  // what the row is
  int coluna_passe = 0;   // the groove-section column of `dados_passe` the row edits; 0 for any other row
  std::string tipo_canal; // the groove type the grid shows for the pass
};

// What a commit asks of the grid.
struct ResultadoEdicao {
  std::optional<std::string> texto_celula;  // the edited cell's new text; none: unchanged
  bool restaura_anterior = false;           // the cell gets back the text it had before the edit
  std::optional<std::string> mensagem;      // panel 1 of the status bar ("" empties it); none: unchanged
  bool ciclo = false;                       // save, recalculate and refresh
};

// What the commit cycle leaves to the windows.
struct ResultadoCiclo {
  bool gravado = true;         // the file holds the edit (a failed save was said to the report)
  bool atualiza_vista = true;  // the view of the ticked mode is to be refreshed
};

// The commit cycle: saves the project and recalculates the mill. A failed save is said to `relato`
// (the main window) and the project stays calculated and shown as it is in memory. The windows
// then refresh the view (when the result asks it) and redraw the one-pass view.
ResultadoCiclo grava_e_recalcula(Projeto& prj, RelatoGravacao& relato);

// --- Scalar commits of the current pass, from the edit box text -------------------------------
ResultadoEdicao EditaCelulaTemperatura(Projeto& prj, const std::string& texto);
// `rpm`: a motor speed given instead of the edit box text. Refused in words while the mill's roll
// speeds follow its production (recusa_rotacao_pela_producao): nothing is stored.
ResultadoEdicao EditaCelulaRotacao(Projeto& prj, const std::string& texto,
                                   const std::optional<std::string>& rpm = std::nullopt);
// The roll diameter of the current pass, within its stand's diameters; a refusal names that range.
// A diameter taken turns the roll-diameter basis into "outro diâmetro" (each pass keeps its own),
// and the accepted result's message says so when the basis was another.
ResultadoEdicao EditaCelulaDiametro(Projeto& prj, const std::string& texto);
// The stand's range of roll diameters for the current pass (the rule a typed diameter meets) and
// the words of a refusal of `texto` under it; nullopt when the text is taken.
RegraValor regra_diametro_cilindros(const Projeto& prj);
std::optional<std::string> recusa_diametro_cilindros(const Projeto& prj, const std::string& texto);
// Sets the roll-diameter basis to "outro diâmetro" for a diameter given to one pass; the words
// that say the change, or nullopt when the basis already was that one.
std::optional<std::string> diametro_dado_por_passe(Projeto& prj);
ResultadoEdicao EditaCelulaLuz(Projeto& prj, const std::string& texto);
ResultadoEdicao EditaCelulaTempoPasseSeguinte(Projeto& prj, const std::string& texto);
ResultadoEdicao EditaCelulaPasseSeguinte(Projeto& prj, const std::string& texto);

// --- Entry points of the tool windows (no grid) ------------------------------------------------
// The machined-groove window stored the groove of the current pass: runs the commit cycle.
ResultadoCiclo EditaCelulaLuz(Projeto& prj, RelatoGravacao& relato);
// The finishing-block window sets the motor speed of pass `passe`: the roll speed becomes the
// motor speed over the pass's gear ratio; then the project is saved and recalculated, for the
// one-pass view to be redrawn (no view refresh). None, with nothing written, when the speed is not
// a number of 0 or more or the gear ratio is not a number above 0.
std::optional<ResultadoCiclo> EditaCelulaRotacaoPorPasse(Projeto& prj, RelatoGravacao& relato, const std::string& rpm,
                                                         int passe);
std::optional<ResultadoCiclo> EditaCelulaRotacaoPorPasse(Projeto& prj, RelatoGravacao& relato, double rpm, int passe);

// --- Groove dimensions -------------------------------------------------------------------------
// Commits the text typed into a groove-section cell of the current pass. Checks the entry and the
// limit of the row; an accepted value is written into the row's own column of the pass, and only
// there. A cell that edits no groove column commits nothing.
ResultadoEdicao EditaCelulaCanal(Projeto& prj, const CelulaEditada& celula, const std::string& texto);
// The text the grid shows for the groove-section cell holding `valor`: a 0 that stands for a value
// not given (the row takes an empty entry and refuses a 0) is shown empty, so that what the cell
// shows is what it takes when typed again; any other value as it is.
std::string valor_mostrado_canal(Projeto& prj, const CelulaEditada& celula, const std::string& valor);

// The commit of an Enter in the edit box, chosen by the kind of the cell's row. A negative number is
// refused on every row, with the reason for the status bar; an accepted value empties the status
// bar's refusal. The gap must lie above 0 and at most at 300 mm.
ResultadoEdicao EditaCelulaDaLinha(Projeto& prj, const CelulaEditada& celula, const std::string& texto);

// The quantity a cell of the current pass edits, where other windows take it too (kGrandezas): its
// range and words are that quantity's. nullopt for any other cell.
std::optional<Grandeza> grandeza_da_celula(const Projeto& prj, const CelulaEditada& celula);

// --- Groove type ---------------------------------------------------------------------------------
// The groove types that may follow a pass of type `tipo_anterior`, in the order of the list;
// empty for an empty or unknown type.
std::vector<std::string> sucessao_canais(const std::string& tipo_anterior, int deslocamento_idioma);
// Index of the first item equal to `atual`; -1 when none.
int preselecao_canal(const std::vector<std::string>& itens, const std::string& atual);
// True when the two groove types keep their dimensions in the same columns of the pass.
bool mesmo_leiaute_colunas(const std::string& tipo_a, const std::string& tipo_b, int deslocamento_idioma);
// Sets the groove type of the current pass. A type with another column layout clears the gap and
// every groove column of the pass and its roll speed; a slitting pass gives two strands to the
// later calculated passes. The caller runs the save, the calculation and the view refresh.
void escolhe_tipo_canal(Projeto& prj, const std::string& escolhido);
