// The revision-notes report (design relat_notas): title, file name and mill in the page header, one
// band per note (newest first: date, revision, author and the text, which grows), page number and
// revision in the page footer. A project without notes, or whose notes cannot be read, still shows
// one page with its header and footer.
#pragma once

#include <memory>
#include <string>

#include "platform/qt/relatorio.h"

struct Projeto;

std::shared_ptr<platform::ReportDesign> desenho_relat_notas();
void preenche_cabecalho_relat_notas(platform::ReportDesign& r, const Projeto& prj, int d);
void preenche_titulo_relat_notas(platform::ReportDesign& r, const Projeto& prj, int d);
void monta_dados_relat_notas(platform::ReportDesign& r, const Projeto& prj, int d);

std::shared_ptr<platform::ReportDesign> cria_relatorio_notas(const Projeto& prj, int deslocamento_x);
