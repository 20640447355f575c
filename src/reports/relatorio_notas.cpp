/*
 * Builds the revision-notes report in stages on one shared ReportDesign: the fixed layout, the
 * header and footer captions, the title and file name, then one data row per note. The stages find
 * controls by section and name, so a control renamed in the layout must be renamed in the lookups
 * too. Text boxes get their content through data_field, which must match a field added to the
 * ReportData. The fit to the sheet comes last, because it measures r.page after the data stage has
 * run the page set-up.
 */
#include "reports/relatorio_notas.h"

#include <algorithm>

#include "calc/relatorios/notas_projeto.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/conversao.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/strings.h"
#include "reports/comum_relatorios.h"

using platform::ReportControl;
using platform::ReportControlKind;
using platform::ReportDesign;
using platform::ReportFont;

namespace {

const ReportFont kNegritoItalico{"Arial", 8.25, true, true};

ReportControl& caixa(platform::ReportSection& s, const char* nome, double l, double t, double w, double h,
                     const char* campo, int alinhamento = platform::kAlignLeft) {
  auto& c = s.add(ReportControlKind::TextBox, nome, l, t, w, h);
  c.data_field = campo;
  c.alignment = alinhamento;
  return c;
}

// Without fonte the label has no font of its own and prints in the report's font.
ReportControl& texto_fixo(platform::ReportSection& s, const char* nome, double l, double t, double w, double h,
                          int alinhamento = platform::kAlignLeft, std::optional<ReportFont> fonte = std::nullopt) {
  auto& c = s.add(ReportControlKind::Label, nome, l, t, w, h);
  c.alignment = alinhamento;
  c.font = std::move(fonte);
  return c;
}

// The design's width: its rules run from 0 to 12510 twips, what a landscape A4 page holds.
constexpr double kLarguraDesenho = 12510;

// Lays the design's width on the page it prints on (portrait when the project has no notes and the
// printer keeps its orientation, landscape with notes, A4 or Letter): the rules run across the page
// between its margins, the file name stands at the right margin, and the mill line and the note
// text wrap within the page, so nothing passes the right edge and no rule stops short of it.
void encaixa_na_largura_da_folha(ReportDesign& r) {
  const double largura = r.page.page_width() - r.page.margin_left - r.page.margin_right;
  // When the margins take up the whole sheet the layout stays as drawn, and min_margin is not set
  // either.
  if (largura <= 0) return;
  // folga is added to what the controls already hold, so a second call on the same design would
  // shift them again. With 9266 twips between the margins it is -3244: the file name moves from
  // 6030 to 2786, keeps its width of 6450 and ends at 9236, and the note text narrows from 12195
  // to 8951.
  const double folga = largura - kLarguraDesenho;
  for (platform::ReportSection* s : {&r.page_header, &r.detail})
    for (ReportControl& c : s->controls)
      if (c.kind == ReportControlKind::Line) c.width = largura;
  ReportControl& arquivo = r.control("cabecalho", "lbl_nome_arquivo");
  arquivo.left += folga;
  ReportControl& laminador = r.control("cabecalho", "lbl_laminador");
  laminador.width = std::max(0.0, laminador.width + folga);
  ReportControl& texto = r.control("Section1", "txt_numero_passes");
  texto.width = std::max(0.0, texto.width + folga);
  // Nothing nearer an edge than the A4 layouts print.
  r.page.min_margin = mm(12);
}

}  // namespace

std::shared_ptr<ReportDesign> desenho_relat_notas() {
  auto r = std::make_shared<ReportDesign>();
  r->font = ReportFont{"Arial", 8.25, false, false};
  r->page.margin_left = 1440;
  r->page.margin_right = 1200;
  r->page.margin_top = 900;
  r->page.margin_bottom = 900;
  auto& cab = r->page_header;
  cab.height = 990;
  logo_relatorio(cab, 390);
  texto_fixo(cab, "lbl_titulo", 375, 0, 4365, 330, platform::kAlignLeft, ReportFont{"Arial", 12, false, false});
  texto_fixo(cab, "lbl_nome_arquivo", 6030, 0, 6450, 270, platform::kAlignRight);
  cab.add(ReportControlKind::Line, "linha_titulo", 0, 420, 12510, 0);  // Line3
  texto_fixo(cab, "lbl_titulo_laminador", 30, 540, 1260, 240, platform::kAlignCenter, kNegritoItalico).caption =
      "Laminador:";  // Label1
  texto_fixo(cab, "lbl_laminador", 1320, 540, 9270, 270);
  cab.add(ReportControlKind::Line, "linha_cabecalho", 0, 870, 12510, 0).color = platform::rgb(128, 128, 128);  // Line1

  auto& det = r->detail;
  // The captions and the fit look this band up as "Section1"; the other reports find theirs as
  // "dados".
  det.name = "Section1";
  det.height = 1335;
  texto_fixo(det, "lbl_data", 30, 90, 660, 240, platform::kAlignCenter, kNegritoItalico);
  caixa(det, "txt_data", 705, 90, 870, 240, "datarev");
  texto_fixo(det, "lbl_revisao", 1800, 90, 1155, 240, platform::kAlignRight, kNegritoItalico);
  // The box names do not tell what is printed: txt_area_final shows numrev, txt_area_inicial shows
  // autorrev and txt_numero_passes shows textorev. The bound field decides.
  caixa(det, "txt_area_final", 3030, 105, 900, 240, "numrev", platform::kAlignCenter);
  texto_fixo(det, "lbl_autor", 4365, 90, 825, 240, platform::kAlignRight, kNegritoItalico);
  caixa(det, "txt_area_inicial", 5280, 90, 1725, 240, "autorrev");
  caixa(det, "txt_numero_passes", 270, 480, 12195, 630, "textorev").can_grow = true;
  det.add(ReportControlKind::Line, "linha_nota", 0, 1215, 12510, 0).color = platform::rgb(128, 128, 128);  // Line2

  auto& rod = r->page_footer;
  rod.height = 1200;
  texto_fixo(rod, "lbl_pagina", 11085, 210, 1545, 240).caption = "Página %p de %P";  // Label104
  texto_fixo(rod, "lbl_numero_revisao", 11055, 570, 1545, 240);  // Label2
  return r;
}

void preenche_cabecalho_relat_notas(ReportDesign& r, const Projeto& prj, int d) {
  const int idi = prj.deslocamento_idioma;
  r.control("cabecalho", "lbl_laminador").caption =
      prj.nome_laminador + " - " + texto_do_valor(prj.descricao_projeto, idi);
  r.caption = "TOV - " + texto(920, idi);
  ReportControl& pagina = r.control("rodape", "lbl_pagina");
  // Both footer texts leave the places drawn for them, near 11000 twips, and start at 17 mm less
  // the paper offset: with d = 5, at mm(12).
  pagina.left = mm(17 - d);
  pagina.top = mm(15 + relatorio::YCentro(15, 25, "TOV"));
  // %p and %P stay in the caption as marks for the page number and the page count; only the words
  // around them are translated.
  pagina.caption = texto(797, idi) + " %p" + texto(466, idi) + "%P";
  const std::string revisao = numero_revisao_projeto(prj);
  ReportControl& rev = r.control("rodape", "lbl_numero_revisao");
  rev.left = mm(17 - d);
  rev.top = mm(25 + relatorio::YCentro(25, 35, "TOV"));
  rev.caption = texto(733, idi) + " " + revisao;
  r.control("cabecalho", "lbl_titulo_laminador").caption = texto(24, idi);
  r.control("Section1", "lbl_data").caption = texto(876, idi);
  r.control("Section1", "lbl_revisao").caption = texto(733, idi);
  r.control("Section1", "lbl_autor").caption = texto(921, idi);
}

void preenche_titulo_relat_notas(ReportDesign& r, const Projeto& prj, int) {
  r.control("cabecalho", "lbl_titulo").caption = "TOV - " + texto(920, prj.deslocamento_idioma);
  r.control("cabecalho", "lbl_nome_arquivo").caption = relatorio::pega_nome_arquivo(prj.caminho_projeto);
}

void monta_dados_relat_notas(ReportDesign& r, const Projeto& prj, int) {
  const std::vector<Nota> notas = notas_do_projeto(prj);
  // Without notes r.data stays unset and the page takes the printer's settings. Both branches
  // therefore deal with the page before encaixa_na_largura_da_folha measures it.
  if (notas.empty()) {
    platform::apply_printer_defaults(r.page);
    return;
  }
  auto dados = std::make_shared<platform::ReportData>();
  dados->add_field("idcount");
  dados->add_field("datarev");
  dados->add_field("numrev", 10);
  dados->add_field("autorrev", 150);
  dados->add_field("textorev", 1 << 20);
  for (const Nota& n : notas) {
    dados->add_row();
    // One guarded step per field: a value that fails costs its own cell, not the row, which
    // add_row has already opened, nor the fields after it.
    passo_relatorio([&] { dados->set("idcount", std::to_string(n.idcount)); });
    passo_relatorio([&] { dados->set("datarev", data_nota_exibida(n.datarev)); });
    passo_relatorio([&] { dados->set("numrev", n.numrev); });
    passo_relatorio([&] { dados->set("autorrev", n.autorrev); });
    passo_relatorio([&] { dados->set("textorev", n.textorev); });
  }
  fixa_pagina_relatorio(r);
  r.data = dados;
}

std::shared_ptr<ReportDesign> cria_relatorio_notas(const Projeto& prj, int d) {
  auto r = desenho_relat_notas();
  // The routines end the command on a failure (the notes unreadable): the caller says why and shows
  // no report.
  preenche_cabecalho_relat_notas(*r, prj, d);
  preenche_titulo_relat_notas(*r, prj, d);
  monta_dados_relat_notas(*r, prj, d);
  r->caption = "TOV - " + texto(920, prj.deslocamento_idioma);
  encaixa_na_largura_da_folha(*r);
  return r;
}
