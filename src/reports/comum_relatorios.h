// What the printed reports share: the placement of texts in the cells of a layout (measured in
// Arial 8), widths in the main window's font, millimetres to twips, the page set-up each report
// fixes when it is built, the logo, the scratch file and the guard of a layout step.
#pragma once

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/relatorios/relatorio_projeto.h"
#include "platform/qt/relatorio.h"

namespace relatorio {

// Offsets in mm (Arial 8): centred between x or y positions, right-set 2 mm before xfinal (an offset
// from xinit, or the absolute x for XDireitaF), a fixed 3.5 mm above yfinal, bottom 1.6 mm above it.
float XCentro(float xinit, float xfinal, const std::string& texto);
float YCentro(float yinit, float yfinal, const std::string& texto);
float XDireita(float xinit, float xfinal, const std::string& texto);
float XDireitaF(float xinit, float xfinal, const std::string& texto);
float YAbaixo(float yinit, float yfinal, const std::string& texto);
float YAcima(float yinit, float yfinal, const std::string& texto);

// The part of a path after its last backslash (or slash); the whole text when it has none.
std::string pega_nome_arquivo(const std::string& nomef);

}  // namespace relatorio

// Width of a text in the main window's font, in mm (TW of the layouts).
float largura_janela_mm(const std::string& texto);
// Millimetres to twips (the main window's ScaleX / ScaleY).
inline float mm(double valor) { return platform::mm_to_twips(valor); }

// Lands a layout step: a step that fails is skipped and the report goes on with the next; the
// failure is kept by the RegistroFalhas in force, when there is one.
void passo_relatorio(const std::function<void()>& passo);

// While alive, keeps the first failure of the layout steps run on this thread, so that a report
// command can say what went wrong (an inner registry keeps its steps' failures to itself).
class RegistroFalhas {
 public:
  RegistroFalhas();
  ~RegistroFalhas();
  RegistroFalhas(const RegistroFalhas&) = delete;
  RegistroFalhas& operator=(const RegistroFalhas&) = delete;
  void anota(const std::exception& e);
  const std::optional<std::string>& primeira() const { return primeira_; }

 private:
  std::optional<std::string> primeira_;
  RegistroFalhas* anterior_;
};

// The page set-up of a report built now: landscape, and the paper of Preferencias/folhapadrao (A4
// for "0", empty or not a number, Letter for "1", unchanged for another number), stored as the
// program's printer settings and fixed on the report, with 12 mm of blank paper kept along every
// edge on any paper.
void fixa_pagina_relatorio(platform::ReportDesign& desenho);

// Writes the empty structure of a report's data set to temp.dat in the program folder.
void grava_temp_dat(const std::vector<std::string>& campos);

// A text box of a report's data section: its name, its field, and its left edge and width in mm
// (before the paper offset).
struct CaixaDados {
  const char* nome;
  const char* campo;
  double x, largura;
};
// Binds the box `c` of section `dados` to its field, `topo` twips down, placed and centred.
platform::ReportControl& posiciona_caixa(platform::ReportSection& dados, const CaixaDados& c, double topo, int d);

// The data steps of a report over the passes, each guarded: the empty data set of the fields
// `campos` in temp.dat, the text boxes, the rows and their groove legend in the footer (lbl_legenda);
// then the page set-up, and the rows go on the report.
void monta_dados_passes(platform::ReportDesign& r, const std::vector<std::string>& (*campos)(),
                        const std::function<void()>& posiciona_caixas,
                        const std::function<DadosRelatorioProjeto()>& linhas);

// The product's logo, a small picture.
const QImage& logo_tov();

// Adds the labels, text boxes and lines of a design, by name, with a height and font.
platform::ReportControl& rotulo(platform::ReportSection& s, const std::string& nome, double altura = 240,
                                std::optional<platform::ReportFont> fonte = std::nullopt);
platform::ReportControl& linha(platform::ReportSection& s, const std::string& nome);
// The logo image tov_logo, `largura` twips wide and 240 high; the picture prints at its own size.
platform::ReportControl& logo_relatorio(platform::ReportSection& s, double largura);

// The title, logo and footer the project, process and steel reports share: the title (text
// `titulo`) from 17 - d mm between 15 and 25 mm, the logo at 9 - d, the page label in the footer
// ending 2 mm before 277 mm (260,8 on Letter) on a whole millimetre, the revision under it and the
// company line ending where the page label ends.
void preenche_titulo_e_rodape(platform::ReportDesign& r, const std::string& titulo, int d, const std::string& revisao,
                              const std::string& empresa, const std::string& unidade, int deslocamento_idioma);

// The company line lbl_cliente of the footer, 14 mm down: "empresa - unidade", three page labels
// wide, set right so that it ends where the page label `pagina` ends.
void linha_empresa(platform::ReportSection& rodape, const platform::ReportControl& pagina, const std::string& empresa,
                   const std::string& unidade);

// Keeps the texts of a band's labels inside the cells its vertical rules draw: a text that would
// cross a rule is moved the least that keeps it inside, and where its cell is too narrow for it, it
// is printed smaller (down to 6 points), centred where it stood, and then cut short with "…".
// Labels with no rule on one side (the title above the frame) stay as they are.
void encaixa_textos_nas_celulas(platform::ReportSection& s, const platform::ReportFont& fonte_relatorio);

// Keeps the values of the data section's text boxes inside the columns that the heading's vertical
// rules (those reaching its last row) draw: a box whose widest value would cross a rule is moved the
// least that keeps it inside; where the column is too narrow, the whole column prints smaller (down
// to 5 points) and a value still too wide is cut short with "…".
void encaixa_valores_nas_colunas(platform::ReportDesign& r);

// One heading label placed by the layouts' rule: width (mm), top, left, caption, alignment; upright.
struct RotuloPosicionado {
  const char* nome;
  std::string legenda;
  double esquerda;  // mm, before the paper offset
  float y1, y2;     // the text line it is centred in
  std::string medido;  // the text its width is measured on ("" for the caption)
  int alinhamento;
  bool margem = true;  // 2 mm added to the width
};
void posiciona_rotulo(platform::ReportSection& s, const RotuloPosicionado& r, int d);
