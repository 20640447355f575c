// The technical grid of the current pass: nine collapsible sections (groove, entry bar, exit bar,
// deformation, pass parameters, operational results, effective roll diameter, bite, pass loads),
// each a header row followed, while it is open, by rows of label, value and unit.
//
// Filling is a plain function over the project: it returns the rows (label, value, unit, value
// colours, whether the value cell is editable) and the grid widget shows them. Filling reads the
// project and never changes its data: values the grid shows in place of an input (a spread factor
// from the last calculation, a motor's fixed speed, a tension limit that is not a number) are
// shown, not stored. It only moves the current pass from the initial section to the first rolling
// pass and rebuilds the shared dimension lists `dimensoes_canal` and `dados_canal`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/edicao_grade.h"

struct Projeto;

// Colours of the grid cells (red + 256·green + 65536·blue).
using CorGrade = std::int32_t;
constexpr CorGrade kCorEditavel = 16777215;    // white: an editable value cell
constexpr CorGrade kCorSomenteLeitura = 13160664;  // RGB(216, 208, 200): a read-only value cell
constexpr CorGrade kCorCabecalho = 16777184;   // RGB(224, 255, 255): a section header row
constexpr CorGrade kCorVermelho = 255;          // a value that fails its check
constexpr CorGrade kCorPreto = 0;
constexpr CorGrade kCorMarcaEdicao = 16711680;  // RGB(0, 0, 255): label of the row under edit

enum class SecaoGrade {
  Canal = 1,
  BarraEntrada,
  BarraSaida,
  Deformacao,
  Parametros,
  Resultados,
  DiametroEfetivo,
  Agarre,
  Esforcos,
};
constexpr int kSecoesGrade = 9;

// Title of a section (string-table text with the language offset).
const std::string& titulo_secao(SecaoGrade s, int deslocamento_idioma);

// What the grid keeps from one fill to the next: the open flags and the row counts of the nine
// sections, and the request to close the loads section at its next count.
struct EstadoGradeTecnica {
  std::array<bool, kSecoesGrade + 1> aberta{};  // by section number 1..9
  std::array<int, kSecoesGrade + 1> linhas{};   // rows below the header, by section 1..9
  bool recolher_esforcos_pendente = false;
  // The sections the user had open when a stand that does not roll closed them all; none while
  // the grid shows a pass.
  std::optional<std::array<bool, kSecoesGrade + 1>> aberta_guardada;

  bool& aberta_(SecaoGrade s) { return aberta[static_cast<int>(s)]; }
  bool aberta_(SecaoGrade s) const { return aberta[static_cast<int>(s)]; }
  int linhas_(SecaoGrade s) const { return linhas[static_cast<int>(s)]; }
  // Closes the groove, entry-bar, exit-bar, operational results, bite and loads sections and asks
  // for the loads section to be closed again at its next count (a project was opened or created).
  void reinicia_para_projeto_novo();
  // Closes all nine sections (a stand that does not roll is shown), keeping the user's choice.
  void recolhe_todas();
  // Gives back the sections kept by `recolhe_todas` (a pass is shown again); nothing when none.
  void reabre_guardadas();
};

// One grid row below the heading.
struct LinhaGrade {
  SecaoGrade secao = SecaoGrade::Canal;
  bool cabecalho = false;  // a section header row
  bool aberta = false;     // header: the section is open
  std::string rotulo;      // column 1
  std::string valor;       // column 2
  std::string unidade;     // column 3
  std::optional<CorGrade> fundo_valor;  // background of the value cell; none: not written
  std::optional<CorGrade> texto_valor;  // text colour of the value cell; none: not written
  bool rotulo_branco = false;           // the label cell is white (the groove-type row)
  // The groove-section column of `dados_passe` the row shows and edits (1 the gap, 2 the design
  // gap or the flat rolls' spread factor, 3.. the groove dimensions); 0 for any other row.
  int coluna_passe = 0;
  LinhaTecnica linha = LinhaTecnica::Outra;  // what the row is, for the commits and the editors

  bool editavel() const { return !cabecalho && fundo_valor == kCorEditavel; }
};

// The rows of one fill. Grid row r (1 and on) is linhas[r - 1]; row 0 is the heading.
struct ConteudoGrade {
  std::vector<LinhaGrade> linhas;
  int passe = 0;  // the pass shown
  // Text for panel 1 of the status bar written by the fill (the next-pass hints); none: the
  // panel keeps its text.
  std::optional<std::string> mensagem_status;
  // Whether the machined-groove command is available for the groove type of the pass.
  bool canal_usinado_habilitado = false;
  // " *** FRISO *** " when the bar overfills the groove of the pass, else "".
  std::string texto_friso;
  // What the overfill means and what to change, with the widths, for the heading's tooltip; "" when
  // the bar does not overfill.
  std::string explica_friso;
  // " *** <why> *** " when the pass shown is not calculated for a reason the calculation named, else
  // "": the cause first, for the value column's heading.
  std::string texto_nao_calculado;
  // "Passe não calculado: <why>" in that case, for the heading's tooltip; else "".
  std::string aviso_nao_calculado;

  int total_linhas_grade() const { return static_cast<int>(linhas.size()) + 1; }
  const LinhaGrade* linha(int linha_grade) const;
  // Grid row of the first row with this label (exact comparison); 0 when none.
  int linha_do_rotulo(const std::string& rotulo) const;
};

// Headings of columns 1 to 3: "Variável", "Valor", "Un.".
std::array<std::string, 3> cabecalho_grade(int deslocamento_idioma);

// --- Row counts ---------------------------------------------------------------------------------
// Each sets the count of its section in `estado` (0 when closed). The groove and bar counts also
// build the dimension lists of the current pass.
void conta_linhas_canal(Projeto& prj, EstadoGradeTecnica& estado);
void conta_linhas_barra_entrada(Projeto& prj, EstadoGradeTecnica& estado);
void conta_linhas_barra_saida(Projeto& prj, EstadoGradeTecnica& estado);
void conta_linhas_fixas(EstadoGradeTecnica& estado);  // the six fixed-size sections
// All nine, in the grid's order.
void conta_linhas_grade(Projeto& prj, EstadoGradeTecnica& estado);

// --- Section fillers ----------------------------------------------------------------------------
// Each appends its header row and, while open, its rows to `g`.
void preenche_secao_canal_grade(Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_barra_entrada_grade(Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_barra_saida_grade(Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_deformacao_grade(const Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_parametros_passe_grade(const Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_resultados_operacionais_grade(const Projeto& prj, const EstadoGradeTecnica& estado,
                                                  ConteudoGrade& g);
void preenche_secao_diametro_efetivo_grade(const Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_agarre_grade(const Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);
void preenche_secao_esforcos_grade(const Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g);

// Whether the machined-groove command applies to the groove type of the current pass.
bool canal_usinado_habilitado(const Projeto& prj);

// The entry-bar list: fills `dimensoes_canal` with the bar that pass `passe` hands to the next
// pass, by the groove type given.
void lista_dimensoes_barra_entrada(Projeto& prj, const std::string& tipo, int passe);

// The whole-grid fill: the nine counts, then the nine sections in order. A current pass outside
// the rolling passes 2..50 is first moved to the nearest of them. A failure inside a section ends
// that section (its remaining rows stay empty) and the fill goes on with the next one.
ConteudoGrade preenche_grade_tecnica(Projeto& prj, EstadoGradeTecnica& estado);

// The section whose title is the label, exactly; nullopt when none.
std::optional<SecaoGrade> secao_do_titulo(const std::string& rotulo, int deslocamento_idioma);
// Toggles the section whose title is the label; false when the label is no title.
bool alterna_secao(EstadoGradeTecnica& estado, const std::string& rotulo, int deslocamento_idioma);

// --- Technical refresh ----------------------------------------------------------------------------

// The drawing steps of the technical refresh; an empty routine is skipped.
struct DesenhoModoTecnico {
  std::function<void(int passe)> redesenha_vista;     // set up the technical picture for the pass
  std::function<void()> pinta_fundo;                  // background of the picture: the scheme's colour
  std::function<void(const std::string& tipo_canal, int passe, int parte)> desenha_passe;  // 1 groove, 2 exit bar, 3 entry bar
  std::function<void()> atualiza_figuras;             // show what was drawn
  std::function<void(int passe)> desenha_graf_motor;  // motor chart of the pass
  std::function<void()> desenha_eixos_vista;          // dotted centre axes
  bool mostra_canal = true;
  bool mostra_barra_entrada = true;
  bool mostra_barra_saida = true;
};

// The technical refresh: fills the grid (with `apenas_grade` every section closed first, the
// user's open sections kept for the next refresh without it, which opens them again) and,
// unless `apenas_grade`, recalculates the mill (skipped when `calculo_em_dia`: the project was
// calculated right before and nothing changed since) and draws the entry bar, the groove, the
// exit bar, the motor chart and the axes of the current pass. With `redesenho_redimensionamento`
// (the main window's resize redraw) the current pass of the start is put back after the fill and
// after the calculation.
ConteudoGrade atualiza_modo_tecnico(Projeto& prj, EstadoGradeTecnica& estado, bool apenas_grade,
                                    const DesenhoModoTecnico& desenho, bool calculo_em_dia = false,
                                    bool redesenho_redimensionamento = false);
