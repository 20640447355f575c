// The mean reduction report (relat_reducao): every train of the mill (and the designer's range of
// passes, first, when one was given) with its areas, pass count, mean elongation and mean reduction,
// the passes of each under it, and the whole mill last; landscape A4.
#pragma once

#include <memory>
#include <vector>

#include "modos/modo.h"
#include "calc/ferramentas/reducao_media.h"
#include "platform/qt/relatorio.h"

namespace platform {
class ReportPreview;
}

// The report for the project; consumes the user row of the list.
std::shared_ptr<platform::ReportDesign> imprime_relatorio_reducoes_medias(const Projeto& prj,
                                                                          std::vector<RegistroReducaoMedia>& lista);

class ModoRelatorioReducao : public Modo {
 public:
  explicit ModoRelatorioReducao(JanelaModos& janela);
  ~ModoRelatorioReducao() override;
  std::vector<Comando> comandos() const override { return {Comando::RelatorioReducaoMedia}; }
  void executa(Comando c) override;
  platform::ReportPreview* visualizacao() const { return visualizacao_.get(); }

 private:
  JanelaModos& janela_;
  std::unique_ptr<platform::ReportPreview> visualizacao_;
};
