/*
 * Builds the mean reduction report as a design with its data, and opens it in a preview. The rows
 * come from dados_relatorio_reducoes as finished text and go into a data set whose field names are
 * also what the text boxes of the detail section are bound to. Header, detail and footer are then
 * laid out in millimetres, and the page is set to match the printer settings. The mode class owns
 * the preview, which therefore lives on after the command ends.
 */
#include "tools/relat_reducao.h"

#include "modos/estado.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/projeto.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/qt/relatorio_visualizacao.h"
#include "platform/strings.h"
#include "reports/comum_relatorios.h"
#include "reports/modo_relatorios.h"

namespace {

using platform::ReportControlKind;

// The order matters: the row loop pairs these names by index with the values of each line.
const char* const kCampos[] = {"trem",          "area_inicial",  "area_final",    "numero_passes", "alongamento_medio",
                               "reducao_media", "passe_inicial", "reducao_passe", "along_passe"};

// Takes millimetres and hands back the new control, so a caller can set its caption or data field
// in the same statement.
platform::ReportControl& coloca(platform::ReportSection& s, ReportControlKind k, const char* nome, double esq, double topo,
                                double largura, double altura, int alinhamento) {
  platform::ReportControl& c = s.add(k, nome, mm(esq), mm(topo), mm(largura), mm(altura));
  c.alignment = alinhamento;
  return c;
}

}  // namespace

std::shared_ptr<platform::ReportDesign> imprime_relatorio_reducoes_medias(const Projeto& prj,
                                                                          std::vector<RegistroReducaoMedia>& lista) {
  const int d = prj.deslocamento_idioma;
  auto r = std::make_shared<platform::ReportDesign>();
  r->caption = texto(847, d);
  r->font = platform::ReportFont{"Arial", 8.25, false, false};

  // The data set, every value formatted already.
  auto dados = std::make_shared<platform::ReportData>();
  for (const char* c : kCampos) dados->add_field(c, 100);
  passo_relatorio([&] { grava_temp_dat(std::vector<std::string>(std::begin(kCampos), std::end(kCampos))); });
  // The user row is used up by this call, so it must run once per report; a second call on the
  // same list would no longer show that row.
  for (const LinhaRelatorioReducao& l : dados_relatorio_reducoes(prj, lista)) {
    dados->add_row();
    // Same order as kCampos, one value for each name; a new column has to be added to both at the
    // same place.
    const std::string* valores[] = {&l.trem,          &l.area_inicial,  &l.area_final,    &l.numero_passes, &l.alongamento_medio,
                                    &l.reducao_media, &l.passe_inicial, &l.reducao_passe, &l.along_passe};
    // Empty values are left unset, except the first field, which is set on each row even when
    // empty. A line holding just passe_inicial thus sets fields 0 and 6.
    for (std::size_t i = 0; i < std::size(kCampos); ++i)
      if (!valores[i]->empty() || i == 0) dados->set(kCampos[i], *valores[i]);
  }
  r->data = dados;

  platform::ReportSection& cab = r->page_header;
  cab.name = "cabecalho";
  // Holds the title row and the line under it: the titles end at 21.43 + 4.23 = 25.66 mm, the line
  // lies at 25.93 and the section closes at 28.31.
  cab.height = mm(28.31);
  passo_relatorio([&] {
    platform::ReportControl& logo = logo_relatorio(cab, mm(6.88));
    logo.top = mm(3.18);
    logo.height = mm(4.23);
  });
  platform::ReportControl& titulo = coloca(cab, ReportControlKind::Label, "lbl_titulo", 6.35, 2.65, 76.99, 5.82, platform::kAlignLeft);
  titulo.caption = texto(847, d);
  titulo.font = platform::ReportFont{"Arial", 12, true, false};
  // The left edge is fixed and the width follows the name, so a long name grows to the right. It
  // cannot run into the page number, which ends at 5.56 + 4.23 = 9.79 mm, above this label's top
  // at 10.85.
  passo_relatorio([&] {
    const std::string arquivo = relatorio::pega_nome_arquivo(prj.caminho_projeto);
    platform::ReportControl& a = coloca(cab, ReportControlKind::Label, "lbl_nome_arquivo", 142.88, 10.85,
                                        largura_janela_mm(arquivo) + 2, 4.76, platform::kAlignRight);
    a.caption = arquivo;
  });
  coloca(cab, ReportControlKind::Label, "lbl_pagina", 212.46, 5.56, 27.25, 4.23, platform::kAlignRight).caption =
      "Página %p de %P";  // Label104
  struct Titulo {
    const char* nome;
    int texto;
    double esq, topo, largura;
  };
  const Titulo titulos[] = {{"lbl_trem", 587, 5.82, 20.90, 11.64},
                            {"lbl_area_inicial", 841, 23.02, 21.17, 24.87},
                            {"lbl_area_final", 842, 50.54, 21.43, 25.40},
                            {"lbl_numero_passes", 84, 76.73, 21.43, 32.81},
                            {"lbl_alongamento_medio", 843, 110.47, 21.43, 28.84},
                            {"lbl_reducao_media", 844, 142.88, 21.43, 26.72},
                            {"lbl_passei", 845, 176.74, 21.43, 20.90},
                            {"lbl_reducao_passe", 846, 200.82, 21.43, 34.13},  // Label1
                            {"lbl_along_passe", 284, 233.36, 21.43, 25.40}};  // Label2
  for (const Titulo& t : titulos)
    coloca(cab, ReportControlKind::Label, t.nome, t.esq, t.topo, t.largura, 4.23, platform::kAlignCenter).caption =
        texto(t.texto, d);
  // Spans the whole table: the last title ends at 233.36 + 25.40 = 258.76 mm.
  coloca(cab, ReportControlKind::Line, "linha_titulos", 0, 25.93, 260.09, 0, platform::kAlignLeft);  // Line1

  platform::ReportSection& det = r->detail;
  det.name = "Section1";
  // Just high enough for the lowest box, txt_numero_passes, which ends at 0.53 + 4.23 = 4.76 mm.
  det.height = mm(4.76);
  struct Campo {
    const char* nome;
    const char* campo;
    double esq, topo, largura, altura;
  };
  // Boxes are placed by their own left edge, so a title and its box must be moved together. For
  // the first column the title's centre is 5.82 + 11.64 / 2 = 11.64 mm and the box's is 23.28 / 2
  // = 11.64.
  const Campo campos[] = {{"txt_trem", "trem", 0, 0.26, 23.28, 4.23},
                          {"txt_area_inicial", "area_inicial", 27.78, 0.26, 15.35, 4.23},
                          {"txt_area_final", "area_final", 55.30, 0.26, 15.88, 4.23},
                          {"txt_numero_passes", "numero_passes", 86.78, 0.53, 15.88, 4.23},
                          {"txt_alongamento", "alongamento_medio", 116.15, 0.26, 17.46, 4.23},
                          {"txt_reducao_media", "reducao_media", 147.11, 0.26, 18.26, 4.23},
                          {"txt_passei", "passe_inicial", 179.65, 0, 15.08, 4.50},
                          {"txt_reducao_passe", "reducao_passe", 209.81, 0.26, 15.35, 4.23},  // Text1
                          {"txt_along_passe", "along_passe", 238.13, 0, 15.88, 4.23}};  // Text2
  // The binding is by name: a campo that is not spelt as in kCampos would find no column in the
  // data set.
  for (const Campo& c : campos)
    coloca(det, ReportControlKind::TextBox, c.nome, c.esq, c.topo, c.largura, c.altura, platform::kAlignCenter).data_field =
        c.campo;

  platform::ReportSection& rod = r->page_footer;
  rod.name = "rodape";
  rod.height = mm(24.29);
  passo_relatorio([&] {
    coloca(rod, ReportControlKind::Label, "lbl_revisao", 17, 3.97, 62.71, 4.23, platform::kAlignLeft).caption =
        texto(733, d) + " " + pega_numero_revisao(prj.caminho_projeto);
  });

  // Always landscape A4, for this report and the jobs after it.
  altera_config_impressora(1, 2);
  altera_config_impressora(2, 9);
  r->page.orientation = platform::PageOrientation::Landscape;
  r->page.paper = platform::PaperSize::A4;
  // Landscape A4 is 297 mm wide, so these margins leave 277 mm, enough for the 260.09 mm line of
  // the header.
  r->page.margin_left = r->page.margin_right = r->page.margin_top = r->page.margin_bottom = mm(10);
  return r;
}

ModoRelatorioReducao::ModoRelatorioReducao(JanelaModos& janela) : janela_(janela) {}
// Defined here and not in the header, where ReportPreview is just declared: unique_ptr needs the
// complete type to delete it.
ModoRelatorioReducao::~ModoRelatorioReducao() = default;

void ModoRelatorioReducao::executa(Comando) {
  // Keeping the result in the member keeps the preview alive after this returns. A new run builds
  // its report and preview first, and the assignment then destroys the one before.
  visualizacao_ = abre_visualizacao(imprime_relatorio_reducoes_medias(janela_.projeto(), janela_.estado().reducoes_medias),
                                    janela_.janela_principal(), false, &janela_);
}
