/*
 * Builds two landscape reports, process and steel structure, from one stock of controls that
 * desenho_base creates hidden. The rules and boxes named in each report's tables are shown as they
 * are placed, so a rule or box in no table does not print. Table positions are millimetres on the
 * sheet, with the paper offset d taken off x only. The data step hands monta_dados_passes the
 * field list, a callback that places the detail boxes and one that computes the rows. Layout steps
 * run behind failure guards, so one that fails does not stop the next; the process report also
 * tells its caller the reason.
 */
#include "reports/relatorio_processo.h"

#include "calc/relatorios/notas_projeto.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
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

// The design both reports start from: the title block, the rules and labels they name, the detail
// boxes and the footer.
// The numbered labels, rules and boxes (label1, line1, text5, ...) keep the layout's own names: they
// are many of a kind, placed from tables, and the layout's description finds them by these names
// (in any letter case).
std::shared_ptr<ReportDesign> desenho_base(int ultima_linha) {
  auto r = std::make_shared<ReportDesign>();
  r->font = ReportFont{"Arial", 8.25, false, false};
  r->page.orientation = platform::PageOrientation::Landscape;
  auto& cab = r->page_header;
  cab.height = 1140;
  logo_relatorio(cab, 570);
  auto& titulo = rotulo(cab, "lbl_titulo", 300, ReportFont{"Arial", 11.25, false, false});
  titulo.width = 6855;
  // ultima_linha is the highest rule number in the report's tables: 37 for the process report, 39
  // for the steel report, which uses line38 and line39. A table that names a higher number needs
  // this limit raised first.
  for (int i = 1; i <= ultima_linha; ++i) linha(cab, "line" + std::to_string(i)).visible = false;
  // Numbers 38, 103 and 104 get no header label. The last two are the footer's legend and page
  // number, created further down under names of their own.
  for (int i = 1; i <= 107; ++i)
    if (i != 38 && i != 103 && i != 104) rotulo(cab, "Label" + std::to_string(i), 240, kItalico).visible = false;
  auto& det = r->detail;
  det.height = 345;
  for (const char* t : {"Text5", "Text6", "Text7", "Text8", "Text46", "Text45", "Text11", "Text13", "Text15", "Text18",
                        "Text21", "Text23", "Text27", "Text25"}) {
    // The std::string makes the comparison go by text; two const char* would compare addresses.
    // Text7 and Text46 are 255 high, the others 240.
    auto& c = det.add(ReportControlKind::TextBox, t, 0, 0, 600, (t == std::string("Text7") || t == std::string("Text46")) ? 255 : 240);
    c.visible = false;
  }
  auto& regra = linha(det, "linha_detalhe");  // Line34
  // The same 345 as the band's height, so the rule closes each pass row. Change both together.
  regra.top = 345;
  regra.color = platform::rgb(192, 192, 192);
  auto& rod = r->page_footer;
  rod.height = 1860;
  rotulo(rod, "lbl_legenda", 1140).caption = "aqui irao as definicoes dos canais";  // Label103
  auto& pagina = rotulo(rod, "lbl_pagina");  // Label104
  pagina.width = 1545;
  pagina.caption = "Página %p de %P";
  pagina.alignment = platform::kAlignRight;
  rotulo(rod, "lbl_revisao").width = 3555;
  rotulo(rod, "lbl_cliente").width = 3570;
  return r;
}

// Millimetres on the sheet. A height of 0 gives a horizontal rule and a width of 0 a vertical one:
// {12, 25, 266, 0} runs from x 12 to x 278, and {12, 25, 0, 20} from y 25 to y 45.
struct Regra {
  const char* nome;
  double x, topo, largura, altura;
};

// Only the left edge depends on d: with d = 5 a rule at x 12 starts at mm(7), while its top and
// size stay as in the table. Placing a rule is also what makes it visible.
void posiciona_regras(ReportDesign& r, int d, std::initializer_list<Regra> regras) {
  auto& cab = r.section("cabecalho");
  for (const Regra& g : regras) {
    ReportControl& c = cab.control(g.nome);
    c.left = mm(g.x - d);
    c.top = mm(g.topo);
    c.width = mm(g.largura);
    c.height = mm(g.altura);
    c.visible = true;
  }
}

// Starts at 12 and is 266 wide, so the legend lines up with the heading frame and with the rule
// under each pass row, which use the same two numbers.
void legenda_no_rodape(ReportDesign& r, int d) {
  ReportControl& legenda = r.control("rodape", "lbl_legenda");
  legenda.left = mm(12 - d);
  legenda.top = mm(5);
  legenda.width = mm(266);
}

void posiciona_caixas(ReportDesign& r, int d, std::initializer_list<CaixaDados> caixas) {
  // desenho_base gives the detail band no name, and it is found here as "dados".
  auto& det = r.section("dados");
  for (const CaixaDados& c : caixas) {
    // The boxes of a row share the top 70. The tallest, 255 high, ends at 325 and so stays above
    // the rule at 345.
    ReportControl& t = posiciona_caixa(det, c, 70, d);
    t.visible = true;
    // With no font of its own the box prints in the report's regular face.
    t.font.reset();
  }
  ReportControl& regra = det.control("linha_detalhe");
  regra.left = mm(12 - d);
  regra.width = mm(266);
}

// The file name above the heading table, ending 2 mm before 258 - d.
void nome_arquivo(ReportDesign& r, const Projeto& prj, int d) {
  const std::string nome = pega_nome_arquivo(prj.caminho_projeto);
  ReportControl& c = r.control("cabecalho", "label1");
  c.width = mm(largura_janela_mm(nome) + 2);
  c.top = mm(YCentro(15, 25, "TOV") + 15);
  // The offset is already inside the limit 258 - d, so it is not subtracted again. floor takes the
  // edge down to a whole millimetre, which can move the name up to 1 mm to the left but not to the
  // right.
  c.left = mm(std::floor(XDireitaF(200, static_cast<float>(258 - d), nome)));
  c.caption = nome;
  c.alignment = platform::kAlignCenter;
  c.visible = true;
  c.font.reset();  // the report's regular face
}

}  // namespace

// --- Process report ----------------------------------------------------------------------------

std::shared_ptr<ReportDesign> desenho_relatorio_processo() { return desenho_base(37); }

// line1, line3, line5 and line11 frame the table from x 12 to 278 and y 25 to 45. The vertical at
// x 200 is made of two rules: line10 covers y 25 to 35 and line37 y 30 to 45, so together they
// cross the rule at 30 and reach the bottom.
void posiciona_linhas_cabecalho_processo(ReportDesign& r, int d) {
  posiciona_regras(r, d,
                   {{"line1", 12, 25, 266, 0}, {"line2", 12, 30, 266, 0}, {"line3", 12, 45, 266, 0},
                    {"line5", 12, 25, 0, 20},  {"line6", 139, 30, 0, 15}, {"line7", 47, 30, 0, 15},
                    {"line8", 110, 30, 0, 15}, {"line9", 177, 30, 0, 15}, {"line37", 200, 30, 0, 15},
                    {"line32", 239, 30, 0, 15}, {"line10", 200, 25, 0, 10}, {"line11", 278, 25, 0, 20}});
}

// The process report has no second block of rules, so the legend is all there is to place.
// monta_relatorio_processo still runs this as a routine of its own, with its own failure message.
void posiciona_linhas_colunas_processo(ReportDesign& r, int d) { legenda_no_rodape(r, d); }

void preenche_cabecalho_processo(ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                                 const std::string& unidade) {
  const int idi = prj.deslocamento_idioma;
  auto tx = [idi](int n) { return texto(n, idi); };
  // This runs outside the inner guard: if it fails, or the revision number cannot be worked out,
  // the routine ends before any heading label is placed.
  preenche_titulo_e_rodape(r, tx(959), d, numero_revisao_projeto(prj), empresa, unidade, idi);
  auto& cab = r.section("cabecalho");
  // Guarded on its own, so that a file name that cannot be placed does not cost the report its
  // headings.
  passo_relatorio([&] { nome_arquivo(r, prj, d); });
  const std::string aco = tx(135) + " " + texto_do_valor(prj.aco_laminado_projeto, idi);
  posiciona_rotulo(cab, {"label2", prj.nome_laminador, 14, 25, 30, "", platform::kAlignLeft}, d);
  // Set after posiciona_rotulo, so that the italic is the last font given to the label. find
  // returns a pointer, hence the test before it is used.
  if (auto* l2 = cab.find("label2")) l2->font = kItalico;  // the project name keeps its italic
  posiciona_rotulo(cab, {"label82", aco, 202, 25, 30, "", platform::kAlignCenter, false}, d);
  const int C = platform::kAlignCenter, E = platform::kAlignLeft;
  // After the caption come x and then the top and bottom of the row. The rows 30-35, 35-40 and
  // 40-45 fill the space between the rules at 30 and 45, and a heading may use all three: label13,
  // label3 and label23 stack at x 163, 162 and 165.
  const RotuloPosicionado titulos[] = {
      {"label5", tx(569), 14, 30, 35, "Gaiola", C},        {"label6", tx(15), 35, 30, 35, "Passe", C},
      {"label7", tx(656), 49, 30, 35, "", C},              {"label8", tx(246), 64, 30, 35, "", C},
      {"label20", "mm", 63, 35, 40, "Largura", C},         {"label9", tx(247), 81, 30, 35, "", E},
      {"label21", "mm", 81, 35, 40, "mm", C},              {"label10", tx(283), 94.5, 30, 35, tx(283), E},
      {"label22", "%", 98, 35, 40, "mm", C},               {"label11", tx(300), 116, 30, 35, "", E},
      {"label41", "°C", 121, 35, 40, "", C},               {"label12", tx(960), 142, 30, 35, "", E},
      {"label27", tx(675), 144.5, 35, 40, "", E},          {"label107", "m/s", 145, 40, 45, "", C},
      {"label13", tx(613), 163, 30, 35, "", E},            {"label3", tx(650), 162, 35, 40, "", E},
      {"label23", "rpm", 165, 40, 45, "", C},              {"label14", tx(253), 183, 30, 35, "", E},
      {"label4", tx(613), 184, 35, 40, "", E},             {"label24", "mm", 186, 40, 45, "", C},
      {"label15", tx(961), 205, 30, 35, "", E},            {"label29", tx(65), 205, 35, 40, "", E},
      {"label16", tx(253), 224, 30, 35, "", E},            {"label28", tx(674), 224.5, 35, 40, "", E},
      {"label25", "mm", 226, 40, 45, "", C},               {"label17", tx(961), 244, 30, 35, "", E},
      {"label30", tx(253), 242, 35, 40, "", E},            {"label18", "Efetivo", 244, 40, 45, "", E},
      {"label19", tx(253), 262, 30, 35, "", E},            {"label31", "Efetivo", 264, 35, 40, "", E},
      {"label26", "mm", 266, 40, 45, "", E},
  };
  for (const auto& t : titulos) posiciona_rotulo(cab, t, d);
}

// The boxes follow the columns ruled in the header: text6, 11 wide from x 35, ends at 46, just
// before the rule at 47. A column that moves needs its rule, its heading labels and its box
// changed together.
void posiciona_campos_dados_processo(ReportDesign& r, int d) {
  posiciona_caixas(r, d,
                   {{"text5", "passes_gaiola", 14, 11},       {"text6", "passes_passe", 35, 11},
                    {"text7", "passes_forma", 49, 11},        {"text8", "altura", 64, 11},
                    {"text46", "largura", 80, 11},            {"text45", "reducao", 96, 11},
                    {"text11", "temperatura", 118, 11},       {"text13", "velsaida", 142, 14},
                    {"text15", "cilrotacao", 162, 12},        {"text18", "diametro_nominal", 183, 12},
                    {"text21", "processoFcanal", 204, 10},    {"text23", "diametro_trabalho", 223, 12},
                    {"text27", "fdiametroefetivo", 241, 12},  {"text25", "diametroefetivo", 261, 13}});
}

void monta_dados_processo(ReportDesign& r, const Projeto& prj, int d) {
  // The inner monta_dados_processo is not a recursive call: its two arguments match the
  // calculation function that the relatorio namespace brings in, while this one takes three. The
  // boxes are placed through a callback, so that work belongs to the data routine and a failure
  // there is reported with it.
  monta_dados_passes(r, campos_relatorio_processo, [&] { posiciona_campos_dados_processo(r, d); },
                     [&] { return monta_dados_processo(prj, numeros_desenho(prj.caminho_projeto)); });
}

void monta_relatorio_processo(ReportDesign& r, const Projeto& prj, int d, const std::string& empresa,
                              const std::string& unidade, const RelataFalha& relata) {
  auto rotina = [&](const std::function<void()>& passos) {
    // A new register for each routine, set up before the steps run, so a failure in one routine is
    // not reported again for the next. relata is called at most four times, once per routine, even
    // when several steps of one routine fail.
    RegistroFalhas falhas;
    passo_relatorio(passos);
    // Calling an empty std::function throws, and cria_relatorio_processo passes an empty one by
    // default. Without relata the failures go unreported and the report is still built.
    if (falhas.primeira() && relata) relata(*falhas.primeira());
  };
  rotina([&] { posiciona_linhas_cabecalho_processo(r, d); });
  rotina([&] { posiciona_linhas_colunas_processo(r, d); });
  rotina([&] { preenche_cabecalho_processo(r, prj, d, empresa, unidade); });
  rotina([&] { monta_dados_processo(r, prj, d); });
  // Set outside the routines, so the report gets its caption even when one of them has failed.
  r.caption = texto(959, prj.deslocamento_idioma);
}

std::shared_ptr<ReportDesign> cria_relatorio_processo(const Projeto& prj, int d, const std::string& empresa,
                                                      const std::string& unidade, const RelataFalha& relata) {
  auto r = desenho_relatorio_processo();
  monta_relatorio_processo(*r, prj, d, empresa, unidade, relata);
  return r;
}

// --- Steel structure report --------------------------------------------------------------------

std::shared_ptr<ReportDesign> desenho_relatorio_aco() { return desenho_base(39); }

// The left block ends after two rows: line3 closes it at y 35, from x 12 to 177. The right block,
// from 177 to 278, has four rows and is closed by line38 at 45. That is why line5 is 10 high and
// line11 is 20.
void posiciona_linhas_cabecalho_aco(ReportDesign& r, int d) {
  posiciona_regras(r, d,
                   {{"line1", 12, 25, 266, 0},  {"line2", 12, 30, 266, 0},  {"line3", 12, 35, 165, 0},
                    {"line4", 177, 40, 101, 0}, {"line38", 177, 45, 101, 0}, {"line5", 12, 25, 0, 10},
                    {"line9", 177, 25, 0, 20},  {"line37", 197, 30, 0, 15}, {"line10", 217, 25, 0, 20},
                    {"line32", 237, 30, 0, 10}, {"line39", 257, 30, 0, 10}, {"line11", 278, 25, 0, 20}});
}

// line13 runs from x 132 to 257 under the headings of three groups. Below it each group is split
// in two: 132-177 at 155, 177-217 at 197 and 217-257 at 237. The splitting rules start at y 55 and
// the group borders at 50, so a split does not cut through a group's heading.
void posiciona_linhas_colunas_aco(ReportDesign& r, int d) {
  posiciona_regras(r, d,
                   {{"line12", 12, 50, 266, 0},  {"line13", 132, 55, 125, 0}, {"line14", 12, 65, 266, 0},
                    {"line15", 12, 50, 0, 15},   {"line16", 42, 50, 0, 15},   {"line17", 112, 50, 0, 15},
                    {"line18", 132, 50, 0, 15},  {"line19", 155, 55, 0, 10},  {"line20", 177, 50, 0, 15},
                    {"line21", 217, 50, 0, 15},  {"line22", 197, 55, 0, 10},  {"line23", 257, 50, 0, 15},
                    {"line24", 278, 50, 0, 15},  {"line25", 237, 55, 0, 10}});
  legenda_no_rodape(r, d);
}

void preenche_cabecalho_aco(ReportDesign& r, const Projeto& prj, const ParametrosRelatorioAco& par, int d,
                            const std::string& empresa, const std::string& unidade) {
  const int idi = prj.deslocamento_idioma;
  auto tx = [idi](int n) { return texto(n, idi); };
  preenche_titulo_e_rodape(r, tx(970), d, numero_revisao_projeto(prj), empresa, unidade, idi);
  auto& cab = r.section("cabecalho");
  passo_relatorio([&] { nome_arquivo(r, prj, d); });
  const int C = platform::kAlignCenter, E = platform::kAlignLeft;
  const std::string descricao = texto_do_valor(prj.descricao_projeto, idi);
  const std::string aco = texto_do_valor(prj.aco_laminado_projeto, idi);
  const auto& g = prj.dados_gerais;
  // The stored type is compared with texts in the project's language; when it equals none of the
  // three, lado stays empty and label42 is blank. Texts 488 and 489 print one dimension, 490
  // prints two: 130 and 150 give "130 x 150".
  const std::string& tipo = g[campo_geral::tipo_materia_prima];
  std::string lado;
  if (tipo == tx(488) || tipo == tx(489)) lado = g[campo_geral::dimensao_materia_prima];
  else if (tipo == tx(490)) lado = g[campo_geral::dimensao_materia_prima] + " x " + g[campo_geral::altura_materia_prima];
  // All the captions are worked out before the first label is placed, so a failure in one of them
  // leaves the whole table unplaced, though title, footer and file name are done by then. label44
  // reads the results of pass 1 only when passe_calculado confirms them, and is otherwise blank.
  const RotuloPosicionado rotulos[] = {
      {"label2", descricao, 14, 25, 30, "", E},
      {"label82", tx(971), 179, 25, 30, "", C, false},
      {"label5", tx(497), 237, 25, 30, "Matéria Prima", C},
      {"label6", tx(287) + ": " + aco, 14, 30, 35, "Aço: " + aco, C},
      {"label7", tx(569), 14, 50, 55, "Gaiola", C},
      {"label8", tx(265), 28, 50, 55, "Passe", C},
      {"label20", tx(656), 48, 50, 55, "", C},
      {"label9", tx(246), 64, 50, 55, "", E},
      {"label21", tx(247), 80, 50, 55, "Altura", C},
      {"label10", tx(972), 97, 50, 55, "Area", E},
      {"label22", "mm", 66, 55, 60, "", C},
      {"label11", "mm", 82, 55, 60, "", C},
      {"label41", "mm²", 96, 55, 60, "", C},
      {"label12", tx(952), 116, 50, 55, "", E},
      {"label27", tx(972), 118, 55, 60, "", E},
      {"label107", "%", 120, 60, 65, "", C},
      {"label13", tx(284), 146, 50, 55, "Alongamento", E},
      {"label3", tx(265), 140, 55, 60, "Passe", E},
      {"label23", tx(973), 157, 55, 60, "Acumulado", C},
      {"label14", tx(974), 187, 50, 55, "Estrutura do Aço", E},
      {"label4", "EBS", 184, 55, 60, "EBS", E},
      {"label24", "%", 185, 60, 65, "", C},
      {"label15", "EL", 205, 55, 60, "EL", E},
      {"label29", "%", 205, 60, 65, "", E},
      {"label16", tx(846), 224, 50, 55, "Reduçao Area %", E},
      {"label28", tx(975), 218, 55, 60, "Recomendada", E},
      {"label25", tx(976), 239.5, 55, 60, "", C},
      {"label45", tx(977), 242, 60, 65, "", C},
      {"label17", tx(978), 262, 50, 55, "", E},
      {"label30", tx(979), 261.5, 55, 60, "", E},
      {"label18", tx(980), 260, 60, 65, "", E},
      {"label19", tx(981), 182, 30, 35, "", E},
      {"label39", texto_numero(par.fator_transformacao_ebs_el, idi), 186, 40, 45, "", E},
      {"label31", tx(978), 202, 30, 35, "", E},
      {"label26", tx(979), 200.5, 35, 40, "", E},
      {"label40", texto_numero(par.fator_aceitavel_produto, idi), 206, 40, 45, "", E},
      {"label32", tx(243), 224, 30, 35, "Lado", E},
      {"label34", "mm", 225, 35, 40, "", E},
      {"label42", lado, 225, 40, 45, "", E},
      {"label33", tx(407), 244, 30, 35, "Raio", E},
      {"label35", "mm", 244.5, 35, 40, "", E},
      {"label43", g[campo_geral::raio_canto_materia_prima], 244.5, 40, 45, "", E},
      {"label36", tx(972), 264, 30, 35, "Area", E},
      {"label37", "mm²", 264.5, 35, 40, "", E},
      {"label44", (passe_calculado(prj, 1) ? platform::format_mask(prj.resultados_passe[1][slot::area_saida], "##.00") : std::string()), 263, 40, 45, "", E},
  };
  for (const auto& t : rotulos) posiciona_rotulo(cab, t, d);
}

// Go by the values monta_dados_aco puts in a field, not by the field's name: velsaida and
// cilrotacao stand here in the two halves of the group between 132 and 177, under label3 and
// label23.
void posiciona_campos_dados_aco(ReportDesign& r, int d) {
  // The exit width (field `altura`) under "Largura" and the exit height (field `largura`) under
  // "Altura", as the process report prints them.
  posiciona_caixas(r, d,
                   {{"text5", "passes_gaiola", 14, 11},    {"text6", "passes_passe", 30, 11},
                    {"text7", "passes_forma", 49, 11},     {"text8", "altura", 64, 11},
                    {"text46", "largura", 80, 11},         {"text45", "deformacoes_area", 96, 11},
                    {"text11", "reducao", 117, 11},        {"text13", "velsaida", 137, 14},
                    {"text15", "cilrotacao", 162, 12},     {"text18", "fte", 183, 12},
                    {"text21", "fap", 204, 10},            {"text23", "reducao_rec", 223, 12},
                    {"text27", "reducao_ok", 241, 12},     {"text25", "fap_ok", 261, 13}});
}

void monta_dados_aco(ReportDesign& r, const Projeto& prj, const ParametrosRelatorioAco& par, int d) {
  // The inner call has three arguments and reaches the calculation function; this one takes four.
  // par should be the same set that preenche_cabecalho_aco receives, since the header prints its
  // factors above the rows computed from them.
  monta_dados_passes(r, campos_relatorio_aco, [&] { posiciona_campos_dados_aco(r, d); },
                     [&] { return monta_dados_aco(prj, par, numeros_desenho(prj.caminho_projeto)); });
}

std::shared_ptr<ReportDesign> cria_relatorio_aco(const Projeto& prj, const ParametrosRelatorioAco& par, int d,
                                                 const std::string& empresa, const std::string& unidade) {
  auto r = desenho_relatorio_aco();
  // Each layout step has its own guard, so the next one runs even if this one fails, and no reason
  // is passed to the caller. The data step below is called without a guard at this level.
  passo_relatorio([&] { posiciona_linhas_cabecalho_aco(*r, d); });
  passo_relatorio([&] { posiciona_linhas_colunas_aco(*r, d); });
  passo_relatorio([&] { preenche_cabecalho_aco(*r, prj, par, d, empresa, unidade); });
  monta_dados_aco(*r, prj, par, d);
  r->caption = texto(970, prj.deslocamento_idioma);
  return r;
}
