/*
 * Builds the equipment report in stages on a single design: the controls are created by name,
 * bound to their data, and only then placed and captioned. The later stages find the controls
 * again by name, so a name in a placement table must match one made in desenho_relat_equip, apart
 * from letter case. Positions are written in millimetres for an uncorrected sheet, and the paper
 * correction d is taken off the horizontal ones alone. The data stage skips a step that fails,
 * while a failure in placing the rules or in the title and footer reaches the caller.
 */
#include "reports/relatorio_equipamento.h"

#include <cmath>

#include "calc/relatorios/relatorio_equipamento.h"
#include "calc/relatorios/notas_projeto.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "reports/comum_relatorios.h"

using platform::ReportControl;
using platform::ReportControlKind;
using platform::ReportDesign;
using platform::ReportFont;
using namespace relatorio;

namespace {
const ReportFont kTitulos{"Arial", 8.25, false, true};
}  // namespace

// The numbered labels, rules and boxes (label1, line1, text1, ...) keep the layout's own names: they
// are many of a kind, placed from tables, and the layout's description finds them by these names
// (in any letter case).
std::shared_ptr<ReportDesign> desenho_relat_equip() {
  auto r = std::make_shared<ReportDesign>();
  r->font = ReportFont{"Arial", 8.25, false, false};
  r->page.orientation = platform::PageOrientation::Landscape;
  auto& cab = r->page_header;
  cab.height = 840;
  // All 26 rules get their geometry in posiciona_linhas_relat_equip, six as horizontals and twenty
  // as verticals; a rule added here needs a row there too.
  for (int i = 1; i <= 26; ++i) linha(cab, "Line" + std::to_string(i));
  for (int i = 1; i <= 33; ++i)
    rotulo(cab, "Label" + std::to_string(i), (i <= 4) ? 255 : (i == 28 || i == 33) ? 270 : i == 32 ? 195 : 240, kTitulos);
  auto& titulo = rotulo(cab, "lbl_titulo", 300, ReportFont{"Arial", 12, false, false});
  titulo.width = 5055;
  titulo.caption = "TOV - Cálculo de Laminação";
  logo_relatorio(cab, 570);
  rotulo(cab, "label_arquivo", 285);
  auto& pagina = rotulo(cab, "lbl_pagina");  // Label104
  pagina.width = 1545;
  pagina.caption = "Página %p de %P";
  pagina.alignment = platform::kAlignRight;

  auto& det = r->detail;
  det.height = 330;
  // One height in twips per text box, in the order of the names: Text1 takes alturas[0], Text19
  // takes alturas[18]. Another box needs a height here, a higher loop bound and a row in
  // posiciona_campos_relat_equip.
  const double alturas[] = {255, 225, 225, 270, 240, 225, 255, 210, 255, 210, 285, 240, 225, 255, 240, 300, 240, 240, 255};
  for (int i = 1; i <= 19; ++i) det.add(ReportControlKind::TextBox, "Text" + std::to_string(i), 0, 0, 600, alturas[i - 1]);
  linha(det, "linha_detalhe").color = platform::rgb(192, 192, 192);  // Line34

  auto& rod = r->page_footer;
  rod.height = 1740;
  auto& rev = rotulo(rod, "lbl_revisao");
  rev.top = 135;
  rev.width = 3555;
  rotulo(rod, "lbl_cliente").alignment = platform::kAlignRight;
  return r;
}

// Draws the heading's grid. With d = 3, line1 starts at 12 mm and ends at 277 mm; with d = 0 it
// runs from 15 to 280 mm, where line21 closes the frame. Tops and lengths don't depend on d.
void posiciona_linhas_relat_equip(ReportDesign& r, int d) {
  auto& cab = r.section("cabecalho");
  struct H {
    const char* nome;
    double x, topo, largura;
  } horizontais[] = {{"line1", 15, 25, 265}, {"line2", 15, 30, 265}, {"line3", 15, 35, 265},
                     {"line4", 83, 39, 24},  {"line5", 199, 39, 81}, {"line6", 15, 44, 265}};
  for (const H& h : horizontais) cab.control(h.nome).left = mm(h.x - d);
  for (const H& h : horizontais) cab.control(h.nome).top = mm(h.topo);
  for (const H& h : horizontais) cab.control(h.nome).width = mm(h.largura);
  struct V {
    const char* nome;
    double x, topo, altura;
  } verticais[] = {{"line7", 15, 25, 19},   {"line8", 33, 35, 9},    {"line9", 46, 35, 9},    {"line10", 68, 35, 9},
                   {"line11", 83, 30, 14},  {"line12", 95, 39, 5},   {"line13", 107, 35, 9},  {"line14", 129, 30, 14},
                   {"line23", 116.5, 35, 9}, {"line24", 156, 30, 14}, {"line25", 187, 35, 9},  {"line15", 175, 30, 14},
                   {"line26", 140, 35, 9},  {"line16", 199, 35, 9},  {"line17", 214, 39, 5},  {"line18", 228, 35, 9},
                   {"line19", 242, 39, 5},  {"line20", 256, 35, 9},  {"line21", 280, 25, 19}, {"line22", 268, 39, 5}};
  // Every vertical ends at 44 mm, on the bottom rule line6, so topo and altura must change
  // together: 25 + 19, 30 + 14, 35 + 9 and 39 + 5. The top tells which rows a rule divides, from
  // the whole frame (25) down to the split columns of the last row (39).
  for (const V& v : verticais) {
    ReportControl& c = cab.control(v.nome);
    c.left = mm(v.x - d);
    c.top = mm(v.topo);
    c.width = 0;
    c.height = mm(v.altura);
  }
}

// Places the row's text boxes under the heading's columns. The table follows the box numbers, not
// the page: text17, text18 and text19 print between text7 and text8, as their x values show. When
// a column's rule moves in the heading, its box has to be moved here as well.
void posiciona_campos_relat_equip(ReportDesign& r, int d) {
  const CaixaDados campos[] = {
      {"text1", "gaiola_trem", 15, 18},
      {"text2", "gaiola_nome", 33, 13},
      {"text3", "gaiola_tipo", 46, 21},
      {"text4", "gaiola_distancia", 68, 15},
      {"text5", "cilindros_diametros_maximo", 83, 12},
      {"text6", "cilindros_diametros_minimo", 95, 12},
      {"text7", "cilindros_mesa", 107, 10},
      {"text8", "redutor_transmissao", 156, 19},
      {"text9", "motor_nome", 175, 12},
      {"text10", "motor_tipo", 187, 12},
      {"text11", "motor_rotacao_nominal", 198, 14},
      {"text12", "motor_rotacao_maxima", 214, 13},
      {"text13", "motor_potencia_nominal", 227, 15},
      {"text14", "motor_potencia_maxima", 242, 14},
      {"text15", "motor_tensao_nominal", 256, 12},
      {"text16", "torque_cilindro", 268, 12},
      {"text17", "cilindros_material", 116, 13},
      {"text18", "cilindros_tipo", 129, 11},
      {"text19", "cedagem", 140, 15}};
  auto& det = r.section("dados");
  for (const CaixaDados& c : campos) posiciona_caixa(det, c, 0, d);
  ReportControl& regra = det.control("linha_detalhe");
  regra.width = mm(266);
  // Given directly in twips, unlike its neighbours: 200 twips is about 3.5 mm below the top of the
  // row, within the section's height of 330.
  regra.top = 200;
  regra.left = mm(15 - d);
}

// Fills in the title, logo, page label, file name, column headings and footer in the project's
// language; the captions set when the design was created are replaced here.
void preenche_cabecalho_relat_equip(ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                    const std::string& unidade) {
  const int idi = prj.deslocamento_idioma;
  auto tx = [idi](int n) { return texto(n, idi); };
  auto& cab = r.section("cabecalho");
  ReportControl& titulo = cab.control("lbl_titulo");
  titulo.left = mm(20 - d);
  // YCentro gives an offset inside the band, so the band's top, 15, is added back. The logo then
  // copies this top to stay level with the title.
  titulo.top = mm(15 + YCentro(15, 25, "TOV"));
  titulo.caption = tx(817);
  ReportControl& logo = cab.control("tov_logo");
  logo.left = mm(12 - d);
  logo.top = titulo.top;
  ReportControl& pagina = cab.control("lbl_pagina");
  // Measured on a fixed sample, so the label stays put whatever the page count or the language.
  pagina.left = mm(std::floor(XDireitaF(180, 273.4f, "Pagina X de X")) - d);
  pagina.top = mm(10 + YCentro(10, 20, "Pag"));
  // No spaces are added around text 466, so any gap between it and the two page numbers must come
  // from the text itself.
  pagina.caption = tx(797) + " %p" + tx(466) + "%P";
  pagina.alignment = platform::kAlignRight;
  const std::string nome = pega_nome_arquivo(prj.caminho_projeto);
  ReportControl& arquivo = cab.control("label_arquivo");
  arquivo.width = mm(largura_janela_mm(nome) + 2);
  arquivo.top = mm(15 + YCentro(15, 25, "TOV"));
  // Here d goes into the right limit, 258 - d, before the rounding down; being a whole number, it
  // shifts the label just as a later subtraction would.
  arquivo.left = mm(std::floor(XDireitaF(200, static_cast<float>(258 - d), nome)));
  arquivo.caption = nome;
  arquivo.alignment = platform::kAlignRight;

  // One heading label: its text number, the cell x1 to x2 by y1 to y2 in which it is centred, and
  // the edge base from which the centring offset counts. The base is mostly x1, but a different
  // one shifts the label: label14 is centred for 103 to 117 and counted from 104.3, so it lands
  // 1.3 mm to the right. Where largura or centro holds a sample, the size or place is measured on
  // that and doesn't follow the translated caption.
  struct Titulo {
    const char* nome;
    int texto;
    float x1, x2, y1, y2;
    double base;
    const char* largura;  // nullptr: the caption
    const char* centro;   // nullptr: the caption
  };
  static const Titulo titulos[] = {
      {"label1", 24, 15, 280, 25, 30, 15, nullptr, nullptr},
      {"label2", 569, 15, 86, 30, 35, 15, "Gaiola", "Gaiola"},
      {"label3", 613, 86, 128, 30, 35, 86, "Cilindros", "Cilindros"},
      {"label4", 614, 156, 175, 30, 35, 156, nullptr, nullptr},
      {"label5", 615, 167, 280, 30, 35, 167, "Motor", "Motor"},
      {"label6", 587, 15, 33, 35, 44, 15, "Trem", "Trem"},
      {"label7", 197, 33, 46, 35, 44, 33, nullptr, nullptr},
      {"label8", 616, 46, 68, 35, 44, 46, "Tipo", "Tipo"},
      {"label9", 617, 68, 82, 35, 39, 68, "Distância", "Distância"},
      {"label10", 618, 68, 82, 39, 44, 68, "[m]", "[m]"},
      {"label11", 619, 83, 107, 35, 39, 83, "Diâmetros [mm]", "Diâmetros [mm]"},
      {"label12", 620, 83, 95, 39, 44, 82.5, nullptr, nullptr},
      {"label13", 621, 95, 107, 39, 44, 95, nullptr, nullptr},
      {"label29", 811, 115, 128, 35, 44, 115.5, "Material", nullptr},
      {"label30", 682, 125, 157, 30, 35, 125, nullptr, nullptr},
      {"label31", 616, 129, 140, 35, 44, 129, nullptr, nullptr},
      {"label32", 823, 140, 157, 35, 39, 140, nullptr, nullptr},
      {"label33", 623, 140, 157, 39, 44, 140, "[mm]", nullptr},
      {"label14", 622, 103, 117, 35, 39, 104.3, "Mesa", nullptr},
      {"label15", 623, 103, 117, 39, 44, 104.3, "[mm]", nullptr},
      {"label16", 624, 157, 175, 35, 39, 156, nullptr, nullptr},
      {"label17", 625, 157, 175, 39, 44, 156, nullptr, nullptr},
      {"label18", 197, 175, 187, 35, 44, 175, nullptr, nullptr},
      {"label19", 616, 187, 199, 35, 44, 187, "Tipo", nullptr},
      {"label20", 626, 199, 228, 35, 39, 199, "Rotação [rpm]", "Rotação [rpm]"},
      {"label21", 627, 199, 214, 39, 44, 199, "Nominal", "Nominal"},
      {"label22", 628, 214, 228, 39, 44, 214, "Máxima", "Máxima"},
      {"label23", 629, 228, 256, 35, 39, 228, "Potência [kw]", "Potência [kw]"},
      {"label24", 627, 228, 242, 39, 44, 228, "Nominal", "Nominal"},
      {"label25", 628, 242, 256, 39, 44, 242, nullptr, "Máxima"},
      {"label26", 630, 256, 280, 35, 39, 256, "Torque [kNm]", "Torque [kNm]"},
      {"label27", 631, 256, 268, 39, 44, 256, "Motor", "Motor"},
      {"label28", 632, 268, 280, 39, 44, 268, "Cilindro", "Cilindro"},
  };
  for (const Titulo& t : titulos) {
    // Each label is a step of its own, so one that fails doesn't keep the others from being
    // placed.
    passo_relatorio([&] {
      std::string legenda = tx(t.texto);
      // The mill's name is joined before anything is measured; label1 has no samples, so its width
      // and centring cover the whole caption.
      if (t.texto == 24) legenda += " " + prj.nome_laminador;
      ReportControl& c = cab.control(t.nome);
      c.width = mm(largura_janela_mm(t.largura ? t.largura : legenda) + 2);
      // Measured on a single letter because only the line height counts. A cell from 35 to 44
      // centres its label over both lower rows, while cells 35 to 39 and 39 to 44 stack two
      // labels, such as a name over its unit.
      c.top = mm(t.y1 + YCentro(t.y1, t.y2, "T"));
      c.left = mm((t.base - d) + XCentro(t.x1, t.x2, t.centro ? t.centro : legenda));
      c.caption = legenda;
      // The left edge already includes the centring; centring the text again in its widened box
      // would move it off that place.
      c.alignment = platform::kAlignLeft;
    });
  }

  const std::string revisao = numero_revisao_projeto(prj);
  ReportControl& rev = r.control("rodape", "lbl_revisao");
  rev.left = mm(17 - d);
  rev.caption = tx(733) + " " + revisao;
  // Needs the page label already placed, since the company line ends where that label ends, even
  // though here the label sits in the heading and not in the footer.
  linha_empresa(r.section("rodape"), pagina, empresa, unidade);
}

// Runs the data steps separately, so that a failure to write temp.dat, for instance, doesn't stop
// the boxes from being placed. The call with only the project is a different overload, which
// builds the rows.
void monta_dados_relat_equip(ReportDesign& r, const Projeto& prj, int d) {
  passo_relatorio([&] { grava_temp_dat(campos_relatorio_equipamento()); });
  passo_relatorio([&] { posiciona_campos_relat_equip(r, d); });
  // Stays null when building the rows fails, and the design then receives a null data set; the
  // page set-up is done either way.
  std::shared_ptr<platform::ReportData> dados;
  passo_relatorio([&] { dados = monta_dados_relat_equip(prj); });
  fixa_pagina_relatorio(r);
  r.data = dados;
}

// Returns a finished design or throws, never null. The shown text 817 serves both as the printed
// title and as the design's own caption.
std::shared_ptr<ReportDesign> cria_relatorio_equipamento(const Projeto& prj, int d, const std::string& empresa,
                                                         const std::string& unidade) {
  auto r = desenho_relat_equip();
  monta_dados_relat_equip(*r, prj, d);
  // A failing layout routine ends the command: the caller says why and shows no report.
  posiciona_linhas_relat_equip(*r, d);
  preenche_cabecalho_relat_equip(*r, prj, d, empresa, unidade);
  r->caption = texto(817, prj.deslocamento_idioma);
  return r;
}
