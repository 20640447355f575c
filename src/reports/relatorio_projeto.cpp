/*
 * Builds the landscape project report: a title block and column headings in the page header, and
 * two printed lines per pass in the detail band. cria_relatorio_projeto draws the controls, places
 * the rules, fills the title block and the headings, fits those texts to their cells and binds the
 * data last. The steps share one ReportDesign and meet through control names, so the tables may
 * name only what desenho_relatorio_projeto created. Positions are sheet millimetres with d taken
 * off x. Many widths are measured on fixed Portuguese words, not on the translated caption, so the
 * fitting step must follow both filling steps.
 */
#include "reports/relatorio_projeto.h"

#include <algorithm>
#include <cmath>

#include "calc/relatorios/relatorio_projeto.h"
#include "calc/relatorios/notas_projeto.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "reports/comum_relatorios.h"

using platform::ReportControl;
using platform::ReportControlKind;
using platform::ReportDesign;
using platform::ReportFont;
using namespace relatorio;

namespace {

const ReportFont kItalico{"Arial", 8.25, false, true};

}  // namespace

// The numbered labels, rules and boxes (label1, line1, text1, ...) keep the layout's own names: they
// are many of a kind, placed from tables, and the layout's description finds them by these names
// (in any letter case).
std::shared_ptr<ReportDesign> desenho_relatorio_projeto() {
  auto r = std::make_shared<ReportDesign>();
  r->font = ReportFont{"Arial", 8.25, false, false};
  r->page.orientation = platform::PageOrientation::Landscape;
  auto& cab = r->page_header;
  cab.height = 1140;
  logo_relatorio(cab, 570);
  auto& titulo = rotulo(cab, "lbl_titulo", 300, ReportFont{"Arial", 11.25, false, false});
  titulo.width = 6855;
  titulo.caption = "TOV - Cálculo de Laminação";
  // Number 34 is left out because that rule belongs to the detail band, where it is created as
  // linha_detalhe. Unlike the process design, this one does not hide its controls at the start.
  for (int i = 1; i <= 37; ++i)
    if (i != 34) linha(cab, "line" + std::to_string(i));
  for (int i = 1; i <= 108; ++i) {
    // 103 and 104 are the footer's legend and page number, created below under other names; 38 is
    // not used by the title block or the headings.
    if (i == 38 || i == 103 || i == 104) continue;
    // Italic goes to label2 and label5 to label8 in the title block and to label49 to label60 in
    // the first row of column headings. label48 stands in that same row but prints in the regular
    // face.
    const bool italico = i == 2 || (i >= 5 && i <= 8) || (i >= 49 && i <= 60);
    rotulo(cab, "Label" + std::to_string(i), i == 108 ? 270 : 240,
           italico ? std::optional<ReportFont>(kItalico) : std::nullopt);
  }
  cab.control("label108").alignment = platform::kAlignCenter;

  auto& dados = r->detail;
  dados.height = 510;
  // posiciona_campos_dados_relatorio binds all 46 boxes to fields. Raising this count means adding
  // rows to its table, or the new boxes stay unplaced at 0, 0 with no field.
  for (int i = 1; i <= 46; ++i) {
    auto& t = dados.add(ReportControlKind::TextBox, "Text" + std::to_string(i), 0, 0, 600,
                        (i == 7 || i == 46) ? 255 : 240);
    (void)t;
  }
  auto& regra = linha(dados, "linha_detalhe");  // line34
  regra.color = platform::rgb(192, 192, 192);

  auto& rod = r->page_footer;
  rod.height = 1860;
  auto& legenda = rotulo(rod, "lbl_legenda", 1140);  // Label103
  legenda.caption = "aqui irao as definicoes dos canais";
  auto& pagina = rotulo(rod, "lbl_pagina");  // Label104
  pagina.width = 1545;
  pagina.caption = "Página %p de %P";
  pagina.alignment = platform::kAlignRight;
  rotulo(rod, "lbl_revisao").alignment = platform::kAlignRight;
  rotulo(rod, "lbl_cliente").alignment = platform::kAlignRight;
  return r;
}

void posiciona_linhas_cabecalho_relatorio(ReportDesign& r, int d) {
  auto& cab = r.section("cabecalho");
  // line1 to line4 are the horizontal rules, from x 12 to 278 at y 25, 30, 35 and 45. The rules
  // count from 1 and topos from 0, hence the i - 1 below.
  for (int i = 1; i <= 4; ++i) cab.control("line" + std::to_string(i)).left = mm(12 - d);
  const double topos[] = {25, 30, 35, 45};
  for (int i = 1; i <= 4; ++i) cab.control("line" + std::to_string(i)).top = mm(topos[i - 1]);
  for (int i = 1; i <= 4; ++i) cab.control("line" + std::to_string(i)).width = mm(266);
  // The verticals of height 5 divide only the top row, y 25 to 30. line7, line8 and line9 start at
  // 30 and divide the block below it down to 45. line5 and line11 are the sides of the frame, and
  // 278 is 12 + 266, the end of the horizontal rules.
  struct V {
    const char* nome;
    double x, topo, altura;
  } verticais[] = {{"line5", 12, 25, 20},  {"line6", 30, 25, 5},  {"line37", 140, 25, 5}, {"line7", 87, 30, 15},
                   {"line8", 110, 30, 15}, {"line9", 204, 30, 15}, {"line10", 197, 25, 5}, {"line32", 248, 25, 5},
                   {"line11", 278, 25, 20}};
  for (const V& v : verticais) {
    ReportControl& c = cab.control(v.nome);
    c.left = mm(v.x - d);
    c.top = mm(v.topo);
    c.height = mm(v.altura);
    c.width = 0;
  }
}

void posiciona_linhas_colunas_relatorio(ReportDesign& r, int d) {
  auto& cab = r.section("cabecalho");
  // Rules that start at y 50 separate the column groups through every heading row; those that
  // start at 55 divide a group below its own heading. line16 at x 23, for instance, splits the
  // group 12-33 under label48. Heights 14 and 9 both end at y 64, on line14, so a new bottom edge
  // means changing both.
  struct L {
    const char* nome;
    double x, topo, largura, altura;
  } regras[] = {
      {"line12", 12, 50, 266, 0},   {"line13", 12, 55, 266, 0},  {"line14", 12, 64, 266, 0},
      {"line15", 12, 50, 0, 14},    {"line16", 23, 55, 0, 9},    {"line17", 33, 50, 0, 14},
      {"line18", 56, 55, 0, 9},     {"line19", 77, 55, 0, 9},    {"line20", 86, 50, 0, 14},
      {"line21", 100.5, 55, 0, 9},  {"line22", 112.2, 50, 0, 14}, {"line23", 135.2, 50, 0, 14},
      {"line24", 148, 50, 0, 14},   {"line25", 158.5, 50, 0, 14}, {"line26", 170, 50, 0, 14},
      {"line27", 184, 50, 0, 14},   {"line28", 196, 50, 0, 14},  {"line29", 211, 50, 0, 14},
      {"line30", 231, 50, 0, 14},   {"line31", 252.5, 50, 0, 14}, {"line33", 278, 50, 0, 14},
  };
  for (const L& l : regras) {
    ReportControl& c = cab.control(l.nome);
    c.left = mm(l.x - d);
    c.top = mm(l.topo);
    c.height = mm(l.altura);
    c.width = mm(l.largura);
  }
  // The legend keeps the left edge and width of the rules above it, 12 and 266, so it spans the
  // whole table.
  ReportControl& legenda = r.control("rodape", "lbl_legenda");
  legenda.left = mm(12 - d);
  legenda.top = mm(5);
  legenda.width = mm(266);
}

void preenche_cabecalho_relatorio(ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                  const std::string& unidade) {
  const int idi = prj.deslocamento_idioma;
  auto tx = [idi](int n) { return texto(n, idi); };
  const auto& g = prj.dados_gerais;
  auto& cab = r.section("cabecalho");
  auto TW = [](const std::string& t) { return largura_janela_mm(t); };

  // Title, page numbers, revision, logo and company line (the report's caption is set when the
  // report is built).
  preenche_titulo_e_rodape(r, tx(796), d, numero_revisao_projeto(prj), empresa, unidade, idi);

  // The title block: width, top, left, caption and alignment of each label.
  auto bloco = [&](const char* nome, double largura, double topo, double esquerda, const std::string& legenda,
                   int alinhamento) {
    // The guard covers only these assignments. The arguments of bloco, with their masks, measured
    // widths and captions, are worked out before the call, so a failure there leaves the whole
    // routine and cria_relatorio_projeto with it.
    passo_relatorio([&] {
      ReportControl& c = cab.control(nome);
      c.width = mm(largura);
      c.top = mm(topo);
      c.left = mm(esquerda);
      c.caption = legenda;
      c.alignment = alinhamento;
    });
  };
  const double x = -d;  // every left edge is a design x less d
  std::string c;
  c = tx(633) + g[campo_geral::descricao_aco];
  // The pattern used through the block: the left edge is a base plus the offset XCentro finds for
  // the text in its cell, here 140 to 197, between line37 and line10. The top is the row's upper
  // edge, 25, plus the offset from YCentro.
  bloco("label106", TW(c) + 2, YCentro(25, 30, c) + 25, (140 + x) + XCentro(140, 197, c), c, 0);
  c = pega_nome_arquivo(prj.caminho_projeto);
  // 258 + x already has d taken off, so the result is used as it is, without a further x.
  bloco("label1", TW(c) + 2, YCentro(15, 25, "TOV") + 15, std::floor(XDireitaF(200, static_cast<float>(258 + x), c)), c, 2);
  // Width and position are measured on the fixed word "Laminador" while the caption is the
  // translated text 24, so the box does not change with the language. Several labels below do the
  // same.
  bloco("label2", TW("Laminador") + 2, YCentro(25, 30, "am") + 25, (12 + x) + XCentro(15, 33, "Laminador"), tx(24), 0);
  c = prj.nome_laminador + " - " + texto_do_valor(prj.descricao_projeto, idi);
  bloco("label3", TW(c) + 2, YCentro(25, 30, c) + 25, (31 + x) + XCentro(34, 140, c), c, 0);
  c = tx(634) + descricao_diametro_cilindro(g[campo_geral::base_diametro_cilindros], idi);
  bloco("label4", TW(c), YCentro(25, 30, "Dia") + 25, (194 + x) + XCentro(197, 248, c), c, 2);
  {
    // The box is measured on the pattern "nn,n s", so its width and place do not move with the
    // value. The caption itself carries the gap with one decimal.
    const std::string s = tx(815) + " nn,n s";
    c = tx(815) + " " + mascara_texto(g[campo_geral::gap_entre_tarugos], "#0.0", idi) + " s";
    bloco("label82", TW(s), YCentro(25, 30, "G") + 25, (248 + x) + XCentro(248, 278, s), c, 2);
  }
  bloco("label5", TW("Materia Prima do Laminador") + 2, YCentro(30, 35, "Mat") + 30,
        (12 + x) + XCentro(15, 90, "Materia Prima do Laminador"), tx(635), 2);
  bloco("label6", TW("Fator Aço") + 2, YCentro(30, 35, "A") + 30, (83 + x) + XCentro(86, 113, "Fator Aço"), tx(636), 2);
  // The metallic yield: without losses entered the yield is 100 %.
  c = tx(637) + platform::format_mask(100 - soma_perdas_metalicas(prj).value_or(0), "##.0") + " %";
  bloco("label7", TW(c) + 2, YCentro(30, 35, "Per") + 30, (110 + x) + XCentro(113, 207, c), c, 2);
  bloco("label8", TW("Capacidades do Laminador") + 2, YCentro(30, 35, "Cap") + 30,
        (204 + x) + XCentro(207, 282, "Capacidades do Laminador"), tx(638), 2);
  const std::string& tipo = g[campo_geral::tipo_materia_prima];
  const std::string curto = abreviatura_materia_prima(tipo, idi);
  // The width is taken from the full type name, the left edge from the abbreviation that is
  // printed. label29 uses the same base and the same XCentro call on curto, so the two labels
  // start at the same x, one above the other.
  passo_relatorio([&] {
    ReportControl& l9 = cab.control("label9");
    l9.width = mm(TW(tipo) + 2);
    l9.top = mm(YCentro(36, 40.75f, "T") + 36);
    l9.caption = curto;
    l9.left = mm((12 + x) + XCentro(11, 31, curto));
    l9.alignment = 0;
    l9.visible = true;
  });
  // c still holds the yield caption of label7. Without the clear, a raw material that is none of
  // the three types would print that text in label10.
  c.clear();
  if (tipo == tx(489) || tipo == tx(488)) c = g[campo_geral::dimensao_materia_prima];
  // Type 490 prints both sides: 130 and 150 give "130 x 150". The other two types print one
  // dimension.
  if (tipo == tx(490)) c = g[campo_geral::dimensao_materia_prima] + " x " + g[campo_geral::altura_materia_prima];
  bloco("label10", 18, YCentro(36, 40.75f, g[campo_geral::dimensao_materia_prima]) + 36, 28 + x, c, 2);
  bloco("label11", TW("mm") + 2, YCentro(36, 40.75f, "mm") + 36, 46.5 + x, tx(507), 2);
  bloco("label12", TW("Comprimento") + 2, YCentro(36, 40.75f, "Com") + 36, (50 + x) + XDireita(53, 74, "Comprimento"),
        tx(552), 2);
  bloco("label13", 9, YCentro(36, 40.75f, g[campo_geral::comprimento_materia_prima]) + 36, 72 + x,
        g[campo_geral::comprimento_materia_prima], 2);
  bloco("label14", TW(" m") + 2, YCentro(36, 40.75f, "m") + 36, 79 + x, " " + tx(534), 2);
  bloco("label15", TW("") + 2, 0, 0, "", 2);
  c = texto_do_valor(prj.aco_laminado_projeto, idi);
  bloco("label16", TW(c) + 2, YCentro(36, 40.75f, c) + 36, (83 + x) + XCentro(86, 113, c), c, 2);
  c = tx(74);
  // Two lines of text share the block between the rules at 35 and 45: the upper one is centred in
  // 36-40.75 and the lower in 39.5-45.5. The constant added after YCentro must match its first
  // argument, or the label leaves its line.
  bloco("label17", TW(c) + 2, YCentro(39.5f, 45.5f, "Car") + 39.5, (118 + x) + XDireita(113, 120, c), c, 2);
  bloco("label18", 13, YCentro(39.5f, 45.5f, g[campo_geral::perda_carepa]) + 39.5, 126 + x, g[campo_geral::perda_carepa], 2);
  bloco("label19", TW("% ") + 2, YCentro(39.5f, 45.5f, "%") + 39.5, 140 + x, tx(518), 2);
  // Crop shears: pass "00" / loss "0.00", the literal texts when a value is blank.
  auto desponte = [&](int n) {
    // Blank means empty or made of spaces only: in both cases there is no character other than a
    // space to find.
    auto branco = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    // n runs from 1 to 4 and is added to the index of the first field, so the four passes must lie
    // in consecutive entries, and so must the four losses: n = 3 reads passe_despontado_1 + 2.
    // Pass 3 prints as "03"; when pass and loss are both blank, zeros stand on both sides of the
    // slash.
    const std::string& passe = g[campo_geral::passe_despontado_1 + n - 1];
    const std::string& perda = g[campo_geral::perda_desponte_1 + n - 1];
    return (branco(passe) ? std::string("00") : mascara_texto(passe, "00", idi)) + " / " +
           (branco(perda) ? platform::format_mask(0.0, "0.00") : mascara_texto(perda, "0.00", idi));
  };
  c = desponte(1);
  bloco("label20", TW(c) + 2, YCentro(39.5f, 45.5f, "/") + 39.5, 147 + x, c, 2);
  c = desponte(2);
  bloco("label21", TW(c) + 2, YCentro(39.5f, 45.5f, "/") + 39.5, 160 + x, c, 2);
  bloco("label22", TW("Peso Final") + 2, YCentro(36, 40.75f, "Pes") + 36, (118 + x) + XDireita(113, 120, "Peso Final"),
        tx(639), 2);
  // Centred on "Pes" like label22 and label107, not on its own digits, so that caption, value and
  // unit stand at the same height.
  bloco("label41", 13, YCentro(36, 40.75f, "Pes") + 36, 126 + x,
        mascara_texto(g[campo_geral::peso_apos_perdas], "#####.0", idi), 2);
  bloco("label107", TW("kg") + 2, YCentro(36, 40.75f, "Pes") + 36, 140 + x, tx(511), 2);
  bloco("label23", 11, YCentro(36, 40.75f, "For") + 36, 208 + x, tx(553), 2);
  bloco("label24", 10, YCentro(36, 40.75f, g[campo_geral::capacidade_forno]) + 36, 219 + x,
        mascara_texto(g[campo_geral::capacidade_forno], "###.0", idi), 2);
  bloco("label25", TW("t/h") + 2, YCentro(36, 40.75f, "/") + 36, (228 + x) + XDireita(231, 236, "t/h"), tx(513), 2);
  bloco("label26", TW("Velocidade Lam") + 2, YCentro(36, 40.75f, "V") + 36,
        (235 + x) + XDireita(238, 261, "Velocidade Lam"), tx(640), 2);
  {
    // The exit speed of the last rolled pass; empty when that row lies beyond the results or the
    // pass has none.
    const int linha = ultimo_passe_gaiolas_ativas2(prj) + 1;
    const ResultadoPasse* ultimo = resultado_calculado(prj, linha);
    c = ultimo ? platform::format_mask((*ultimo)[slot::velocidade_saida], "#.00") : std::string();
    bloco("label27", 8, YCentro(36, 40.75f, "0") + 36, 262 + x, c, 2);
  }
  bloco("label28", 5, YCentro(36, 40.75f, "/") + 36, 272 + x, tx(515), 0);
  bloco("label29", TW("Raio") + 2, YCentro(39.5f, 45.5f, "R") + 39.5, (12 + x) + XCentro(11, 31, curto), tx(407), 0);
  bloco("label30", 18, YCentro(39.5f, 45.5f, "0") + 39.5, 28 + x, g[campo_geral::raio_canto_materia_prima], 2);
  bloco("label31", TW("mm") + 2, YCentro(39.5f, 45.5f, "m") + 39.5, 46.5 + x, tx(507), 2);
  bloco("label32", TW("Peso Inicial") + 2, YCentro(39.5f, 45.5f, "P") + 39.5,
        (49 + x) + XDireita(53, 74, "Peso Inicial"), tx(81), 2);
  bloco("label33", 9, YCentro(39.5f, 45.5f, "0") + 39.5, 72 + x, g[campo_geral::peso_inicial], 2);
  bloco("label34", 5.5, YCentro(39.5f, 45.5f, "K") + 39.5, 79 + x, tx(511), 2);
  bloco("label35", TW("FATOR") + 2, YCentro(39.5f, 45.5f, "F") + 39.5, (83 + x) + XDireita(86, 99, "Fator"), tx(641), 2);
  c = g[campo_geral::fator_endurecimento];
  bloco("label36", TW(c) + 2, YCentro(39.5f, 45.5f, "0") + 39.5, (96 + x) + XCentro(99, 112, c), c, 2);
  bloco("label37", TW("Despontes: Passe / Perda %") + 2, YCentro(36, 40.75f, "/") + 36, 148 + x, tx(642), 2);
  // Shears 3 and 4 continue the line begun by label20 and label21: the left edges 147, 160, 173
  // and 186 are 13 mm apart, so a wider text would run into the next one.
  c = desponte(3);
  bloco("label39", TW(c) + 2, YCentro(39.5f, 45.5f, "/") + 39.5, 173 + x, c, 2);
  c = desponte(4);
  bloco("label40", TW(c) + 2, YCentro(39.5f, 45.5f, " / ") + 39.5, 186 + x, c, 2);
  bloco("label42", 15, YCentro(39.5f, 45.5f, "V") + 39.5, 205 + x, tx(82), 2);
  {
    // No production (0 or empty) masks to a lone decimal separator: it shows as nothing.
    c = mascara_texto(g[campo_geral::producao_continua], "###.#", idi);
    if (c.find_first_of("0123456789") == std::string::npos) c.clear();
    bloco("label43", 10, YCentro(39.5f, 45.5f, g[campo_geral::producao_continua]) + 39.5, 219 + x, c, 2);
  }
  bloco("label44", TW("t/h") + 2, YCentro(39.5f, 45.5f, "/") + 39.5, (228 + x) + XDireita(231, 236, "t/h"), tx(513), 2);
  bloco("label45", TW("Temp 1° Passe") + 2, YCentro(39.5f, 45.5f, "0") + 39.5,
        (235 + x) + XDireita(238, 261, "Temp 1° Passe"), tx(644), 2);
  bloco("label46", 8, YCentro(39.5f, 45.5f, "0") + 39.5, 262 + x, g[campo_geral::temperatura_inicial_projeto], 2);
  bloco("label47", 5, YCentro(39.5f, 45.5f, "0") + 39.5, 272 + x, tx(510), 0);
}

void preenche_titulos_colunas_relatorio(ReportDesign& r, int d, int idi) {
  // Row 1: cell y 50-55 (top base 50); row 2: 55-59.5 (top base 55.5); row 3: 59.5-64.
  struct Titulo {
    // x1 and x2 bound the cell in which the text is centred, and base is what that offset is added
    // to. base is not simply x1: label49 has the cell 34-89 but the base 28, and label48 the cell
    // 12-33 with base 11.
    const char* nome;
    int texto;
    double x1, x2;
    int linha;
    double base;
    const char* largura;  // nullptr: the caption
    const char* centro;   // nullptr: the caption; "": not centred
    int alinhamento;
  };
  static const Titulo titulos[] = {
      {"label48", 645, 12, 33, 1, 11, "Passes", "Passes", 2},
      {"label49", 646, 34, 89, 1, 28, "Dimensões da barra - mm", "Dimensoes da barra - mm", 2},
      {"label50", 317, 89, 116, 1, 84, "Deformação", "Deformacao", 2},
      {"label51", 648, 115, 140, 1, 108.5, "Diâmetros - mm", "Diametros - mm", 2},
      {"label52", 649, 140, 151, 1, 134, "Contato", "Contato", 2},
      {"label53", 544, 151, 161, 1, 146, "RPM", "RPM", 2},
      {"label54", 650, 161, 173, 1, 156.5, "Vel m/s", "Vel m/s", 2},
      {"label55", 498, 172.5, 187, 1, 168, "Processo", "Processo", 2},
      {"label56", 651, 187, 199, 1, 181.5, "Temp°C", "Temp C", 2},
      {"label57", 652, 198.5, 212, 1, 195, "Esforços", "Esforços", 2},
      {"label58", 653, 212, 234, 1, 207.5, nullptr, nullptr, 2},
      {"label59", 654, 234, 257, 1, 227, nullptr, nullptr, 2},
      {"label60", 655, 257, 270, 1, 255, nullptr, nullptr, 2},
      {"label62", 569, 15, 25, 2, 11, "Gaiola", "Gaiola", 2},
      {"label63", 656, 25, 34, 3, 22, "Forma", "Forma", 2},
      {"label108", 879, 25, 34, 2, 21.9, "Canal", "Canal", 2},
      {"label64", 657, 34, 57, 2, 30.5, "Barra a quente", "Barra a quente", 2},
      {"label65", 658, 57, 80, 2, 53, "Canal Teórico", "Canal Teórico", 2},
      {"label66", 251, 68.5, 80, 3, 66, "Luz", "Luz", 2},
      {"label67", 659, 89, 104, 2, 84, "Área mm²", "Área mm²", 2},
      {"label68", 660, 104, 115, 2, 99.2, "Comp m", "Comp m", 2},
      {"label69", 622, 115, 127.5, 2, 110, nullptr, nullptr, 2},
      {"label70", 661, 127.5, 140, 2, 121.5, "Fundo", "Fundo", 2},
      {"label71", 662, 140, 150, 2, 134.5, "Teórico", "Teórico", 2},
      {"label72", 632, 150, 161, 2, 146, "Cilindro", "Cilindro", 2},
      {"label73", 663, 161, 173, 2, 156, "Ponto N", "Ponto N", 2},
      {"label74", 664, 173, 186, 2, 169, "Avanço", "Avanço", 2},
      {"label75", 265, 186, 199, 2, 182, "Passe", "Passe", 2},
      {"label76", 665, 199, 212, 2, 194.5, "Força kN", "Força kN", 2},
      {"label77", 666, 212, 223, 2, 208.5, "Lamin", "Lamin", 2},
      {"label78", 667, 223, 234, 2, 219, "Total", "Total", 2},
      {"label79", 666, 234, 245.5, 2, 228.5, "Lamin", "Lamin", 2},
      {"label80", 667, 245.5, 257, 2, 240, "Total", "Total", 2},
      {"label81", 812, 257, 270, 2, 250.5, nullptr, nullptr, 2},
      {"label83", 265, 12, 20, 3, 12, nullptr, nullptr, 2},
      {"label84", 668, 34, 57, 3, 31, "Barra a frio", "Barra a frio", 2},
      {"label85", 669, 80, 89, 3, 75, "R luz", "R luz", 2},
      {"label86", 670, 57, 68.5, 3, 55.5, "R fundo", "R fundo", 2},
      {"label87", 671, 0, 0, 3, 89, "Red %", "", 2},
      {"label88", 672, 104, 115, 3, 99.2, "Along", "Along", 2},
      {"label89", 673, 115, 127.5, 3, 110, "Pescoço", "Pescoço", 2},
      {"label90", 674, 127.5, 140, 3, 121, "Trabalho", "Trabalho", 2},
      {"label91", 661, 140, 151, 3, 135, "Fundo", "Fundo", 2},
      {"label92", 631, 151, 161, 3, 147, "Motor", "Motor", 2},
      {"label93", 675, 161, 173, 3, 156, "Saída", "Saída", 2},
      {"label94", 814, 173, 186, 3, 169, nullptr, nullptr, 2},
      {"label95", 677, 187, 199, 3, 182.5, "Perda", "Perda", 2},
      {"label96", 678, 199, 212, 3, 195.5, nullptr, nullptr, 2},
      {"label97", 679, 0, 0, 3, 212, nullptr, "", 0},
      {"label98", 680, 223, 234, 3, 219.5, "Vazio", "Vazio", 2},
      {"label99", 679, 0, 0, 3, 232, nullptr, "", 0},
      {"label100", 680, 245.5, 257, 3, 240.5, "Vazio", "Vazio", 2},
      {"label101", 813, 257, 270, 3, 251, nullptr, nullptr, 2},
      {"label102", 676, 270, 278, 2, 266, nullptr, nullptr, 2},
      {"label61", 681, 270, 278, 3, 266, nullptr, nullptr, 2},
      {"label105", 683, 80, 89, 2, 76, nullptr, nullptr, 2},
  };
  auto& cab = r.section("cabecalho");
  for (const Titulo& t : titulos) {
    // Here the guard takes in the whole title, with its text lookup and measuring, unlike bloco in
    // the title block. A title that fails keeps what it had and the loop goes on with the next.
    passo_relatorio([&] {
      std::string legenda = texto(t.texto, idi);
      // Only text 544, the heading of label53, is put in capitals, one byte at a time. The cast to
      // unsigned char is needed because toupper is undefined for a negative char other than EOF.
      if (t.texto == 544)
        for (char& ch : legenda) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      ReportControl& c = cab.control(t.nome);
      c.width = mm(largura_janela_mm(t.largura ? t.largura : legenda) + 2);
      const float y1 = t.linha == 1 ? 50 : t.linha == 2 ? 55 : 59.5f;
      const float y2 = t.linha == 1 ? 55 : t.linha == 2 ? 59.5f : 64;
      // Row 2 is set half a millimetre lower than its cell: the offset is worked out for 55 to
      // 59.5 but added to 55.5. Rows 1 and 3 add it to the top of their own cell.
      const double base_y = t.linha == 2 ? 55.5 : y1;
      c.top = mm(base_y + YCentro(y1, y2, "G"));
      const double base = t.base - d;
      // The null test has to come before the dereference. A null centro centres the caption
      // itself, while an empty one turns centring off: label87, label97 and label99 have 0 for x1
      // and x2 and start exactly at base, so label87 stands at 89 - d.
      const bool centrado = !(t.centro && *t.centro == '\0');
      c.left = mm(centrado ? base + XCentro(static_cast<float>(t.x1), static_cast<float>(t.x2),
                                            t.centro ? t.centro : legenda)
                           : base);
      c.caption = legenda;
      c.alignment = t.alinhamento;
    });
  }
}

// Each pass takes two lines, and baixo puts a box on the lower one. The upper line follows the
// headings of row 2 and the lower line those of row 3: at x 45 the box for
// dimensoes_barra_a_quente_2 stands above dimensoes_barra_a_frio_2, as label64 stands above
// label84. Moving a value to the other line means moving its heading too.
void posiciona_campos_dados_relatorio(ReportDesign& r, int d) {
  struct Caixa {
    const char* nome;
    const char* campo;
    bool baixo;
    double x, largura;
  } caixas[] = {
      {"text5", "passes_gaiola", false, 12, 11},
      {"text6", "passes_passe", true, 12, 10},
      {"text46", "numcanal", false, 22.5, 11},
      {"text7", "passes_forma", true, 22.5, 11},
      {"text4", "dimensoes_barra_a_quente_1", false, 33, 11},
      {"text2", "dimensoes_barra_a_frio_1", true, 33, 11},
      {"text1", "dimensoes_barra_a_quente_2", false, 45, 11},
      {"text3", "dimensoes_barra_a_frio_2", true, 45, 11},
      {"text8", "dimensoes_canal_teorico_1", false, 56, 11},
      {"text10", "dimensoes_rfundo", true, 56, 11},
      {"text45", "dimensoes_canal_teorico_2", false, 67, 11},
      {"text11", "dimensoes_luz", true, 67, 11},
      {"text12", "dimensoes_fa", false, 77.5, 9},
      {"text9", "dimensoes_rluz", true, 76.5, 11},
      {"text13", "deformacoes_area", false, 87, 14},
      {"text14", "deformacoes_red", true, 87, 14},
      {"text15", "deformacoes_comp", false, 101, 12},
      {"text16", "deformacoes_along", true, 101, 12},
      {"text17", "diametro_nominal", false, 112.5, 12},
      {"text19", "diametro_pescoco", true, 112.5, 12},
      {"text18", "diametro_fundo", false, 124.5, 12},
      {"text20", "diametro_trabalho", true, 124.5, 12},
      {"text21", "contato_teorico", false, 137, 10},
      {"text22", "contato_fundo", true, 137, 10},
      {"text23", "rpm_cilindro", false, 148, 12},
      {"text24", "rpm_motor", true, 148, 12},
      {"text25", "vel_PontoN", false, 159, 12},
      {"text26", "vel_saida", true, 159, 12},
      {"text27", "processo_avanco", false, 171, 13},
      {"text43", "processoFcanal", true, 171, 13},
      {"text29", "temp_passe", false, 184.3, 12},
      {"text30", "temp_perda", true, 184.3, 12},
      {"text31", "esforcos_forca", false, 196.3, 15},
      {"text32", "esforcos_ft", true, 196.3, 15},
      {"text33", "torques_lamin", false, 212, 10},
      {"text35", "torques_atrito", true, 212, 10},
      {"text34", "torques_total", false, 222, 10},
      {"text36", "torques_vazio", true, 222, 10},
      {"text37", "potencias_lamin", false, 233, 10},
      {"text39", "potencias_atrito", true, 233, 10},
      {"text38", "potencias_total", false, 243, 10},
      {"text40", "potencias_vazio", true, 243, 10},
      {"text41", "prod_vazao", false, 255, 12},
      {"text44", "prod_conGap", true, 255, 12},
      {"text28", "processoTlamin", false, 267, 13},
      {"text42", "prod_veios", true, 267, 13},
  };
  auto& dados = r.section("dados");
  // The tops are 70 for the upper line and 250 for the lower. The tallest box on the lower line,
  // text7 with 255, ends at 505, just above the rule at 510.
  for (const Caixa& c : caixas) posiciona_caixa(dados, {c.nome, c.campo, c.x, c.largura}, c.baixo ? 250 : 70, d);
  ReportControl& regra = dados.control("linha_detalhe");
  // The same 510 as the band's height in desenho_relatorio_projeto, so the rule closes the pair of
  // lines of each pass. Change both together.
  regra.top = 510;
  regra.left = mm(12 - d);
  regra.width = mm(266);
}

void monta_dados_relatorio(ReportDesign& r, const Projeto& prj, int d) {
  // The inner monta_dados_relatorio has two arguments and reaches the calculation function from
  // the relatorio namespace; it is not a recursive call. The field names in the box table must
  // match campos_relatorio_projeto, which is passed along here.
  monta_dados_passes(r, campos_relatorio_projeto, [&] { posiciona_campos_dados_relatorio(r, d); },
                     [&] { return monta_dados_relatorio(prj, numeros_desenho(prj.caminho_projeto)); });
}

std::shared_ptr<ReportDesign> cria_relatorio_projeto(const Projeto& prj, int d, const std::string& empresa,
                                                     const std::string& unidade) {
  auto r = desenho_relatorio_projeto();
  // The layout routines end the command on a failure (the revision number unreadable, say): the
  // caller says why and shows no report. The data steps skip what fails.
  posiciona_linhas_cabecalho_relatorio(*r, d);
  posiciona_linhas_colunas_relatorio(*r, d);
  preenche_cabecalho_relatorio(*r, prj, d, empresa, unidade);
  preenche_titulos_colunas_relatorio(*r, d, prj.deslocamento_idioma);
  // Needs the captions, positions and widths set by both filling routines, so it cannot move up.
  // It is guarded: if the fitting fails, the report goes on to its data.
  passo_relatorio([&] { encaixa_textos_nas_celulas(r->section("cabecalho"), r->font); });
  monta_dados_relatorio(*r, prj, d);
  // This caption uses text 906, while the title printed in the header comes from text 796, so a
  // change to one does not change the other.
  r->caption = "TOV - " + texto(906, prj.deslocamento_idioma);
  return r;
}
