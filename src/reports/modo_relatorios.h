// The printed reports as a mode of the main window: the project, equipment, process and notes
// report commands build their report and show it in a preview window that does not block the main
// window; the previews of the project, process and steel reports set the program's printer
// orientation back to portrait whenever they stop being the active window, and so does Exit.
#pragma once

#include <functional>
#include <memory>

#include "modos/modo.h"
#include "platform/qt/relatorio.h"
#include "platform/qt/relatorio_visualizacao.h"

class QWidget;

// A report's preview, a window of its own over `pai`. With `retrato_ao_desativar` the program's
// printer orientation goes back to portrait whenever the preview stops being the active window.
// With `janela`, its PDF files are asked through the main window's user, and never replace the file
// of the project open in it.
std::unique_ptr<platform::ReportPreview> abre_visualizacao(std::shared_ptr<const platform::ReportDesign> relatorio,
                                                           QWidget* pai, bool retrato_ao_desativar,
                                                           JanelaModos* janela = nullptr);

struct Cliente;
struct Projeto;
struct ParametrosRelatorioAco;

// The steel structure report for the parameters typed in its window, built on the paper of
// Preferencias/folhapadrao and shown in its preview over `pai`; the window that asks for the
// parameters calls it.
std::unique_ptr<platform::ReportPreview> abre_relatorio_aco(QWidget* pai, const Projeto& prj,
                                                            const ParametrosRelatorioAco& parametros,
                                                            const Cliente& cliente, JanelaModos* janela = nullptr);

class ModoRelatorios : public Modo {
 public:
  explicit ModoRelatorios(JanelaModos& janela);
  ~ModoRelatorios() override;

  // The report commands, with the paper correction of the command (mm).
  void relatorio_projeto(int correcao);
  void relatorio_equipamento(int correcao);
  void relatorio_processo(int correcao);
  void relatorio_notas(int correcao);

  // Exit: the printer orientation back to portrait.
  void notifica(const Evento& evento) override;

  // The design the process report command fills; none: a fresh one of the report's own.
  std::function<std::shared_ptr<platform::ReportDesign>()> desenho_processo;

  // The preview shown last; nullptr before any.
  platform::ReportPreview* visualizacao() const { return visualizacao_.get(); }

 private:
  void mostra(std::shared_ptr<platform::ReportDesign> relatorio, bool retrato_ao_desativar);
  JanelaModos& janela_;
  std::unique_ptr<platform::ReportPreview> visualizacao_;
};
