/*
 * Builds the report a command asks for from the open project, in most cases with the client's
 * company and site, and hands it to mostra, which keeps one preview at a time. abre_visualizacao
 * creates the window for these commands and for the steel report alike, but the steel preview
 * belongs to whoever called abre_relatorio_aco. The printer orientation is shared by the whole
 * program, so it is put back both when certain previews are deactivated and when the program ends.
 */
#include "reports/modo_relatorios.h"

#include "model/configuracao.h"
#include "modos/estado.h"
#include "model/projeto.h"
#include "platform/qt/interacao.h"
#include "platform/qt/relatorio_impressora.h"
#include "reports/relatorio_equipamento.h"
#include "reports/relatorio_notas.h"
#include "reports/relatorio_processo.h"
#include "reports/relatorio_projeto.h"

std::unique_ptr<platform::ReportPreview> abre_visualizacao(std::shared_ptr<const platform::ReportDesign> relatorio,
                                                           QWidget* pai, bool retrato_ao_desativar,
                                                           JanelaModos* janela) {
  auto v = std::make_unique<platform::ReportPreview>(std::move(relatorio), pai);
  if (retrato_ao_desativar) v->ao_desativar = [] { altera_config_impressora(1, 1); };
  // The path is read when the function is called, not copied here, so it follows the project if
  // its path changes while the preview is open. The window is held by a plain pointer and must
  // outlive the preview.
  if (janela) v->pede_arquivos_a(janela->interacao(), [janela] { return janela->projeto().caminho_projeto; });
  v->show();
  v->raise();
  v->activateWindow();
  return v;
}

std::unique_ptr<platform::ReportPreview> abre_relatorio_aco(QWidget* pai, const Projeto& prj,
                                                            const ParametrosRelatorioAco& parametros,
                                                            const Cliente& cliente, JanelaModos* janela) {
  // The steel report takes the paper correction of the project type, from the paper preference as
  // it stands at this call.
  const int d = correcao_papel(le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini()), TipoRelatorio::Projeto);
  return abre_visualizacao(cria_relatorio_aco(prj, parametros, d, cliente.empresa, cliente.local), pai, true, janela);
}

ModoRelatorios::ModoRelatorios(JanelaModos& janela) : janela_(janela) {}

ModoRelatorios::~ModoRelatorios() = default;

// A null design leaves the preview already open untouched. Otherwise the old one is destroyed
// before the new one opens; assignment alone would have both alive for a moment, and if opening
// throws, visualizacao() gives nullptr instead of a stale window.
void ModoRelatorios::mostra(std::shared_ptr<platform::ReportDesign> relatorio, bool retrato_ao_desativar) {
  if (!relatorio) return;
  visualizacao_.reset();
  visualizacao_ = abre_visualizacao(std::move(relatorio), janela_.janela_principal(), retrato_ao_desativar, &janela_);
}

// The project, equipment and notes reports have no failure report of their own: a failure ends the
// command, no preview is shown, and the toolbar or the menu that started it says why.
void ModoRelatorios::relatorio_projeto(int correcao) {
  const Cliente& c = janela_.estado().cliente;
  mostra(cria_relatorio_projeto(janela_.projeto(), correcao, c.empresa, c.local), true);
}

void ModoRelatorios::relatorio_equipamento(int correcao) {
  const Cliente& c = janela_.estado().cliente;
  mostra(cria_relatorio_equipamento(janela_.projeto(), correcao, c.empresa, c.local), false);
}

void ModoRelatorios::relatorio_processo(int correcao) {
  const Cliente& c = janela_.estado().cliente;
  // Each failing step says why, and the command goes on: the preview shows what could be built.
  auto relata = [this](const std::string& motivo) {
    janela_.interacao().mensagem(janela_.janela_principal(), QStringLiteral("Erro menu: ") + QString::fromStdString(motivo),
                                 QString(), InteracaoUsuario::Icone::Critico);
  };
  // Declared outside the try so that a design only partly filled when an exception arrives can
  // still be shown. If creating it throws, it stays null and mostra does nothing.
  std::shared_ptr<platform::ReportDesign> r;
  try {
    r = desenho_processo ? desenho_processo() : desenho_relatorio_processo();
    monta_relatorio_processo(*r, janela_.projeto(), correcao, c.empresa, c.local, relata);
  } catch (const std::exception& e) {
    relata(e.what());
  }
  try {
    mostra(std::move(r), true);
  } catch (const std::exception& e) {
    relata(e.what());
  }
}

void ModoRelatorios::relatorio_notas(int correcao) { mostra(cria_relatorio_notas(janela_.projeto(), correcao), false); }

void ModoRelatorios::notifica(const Evento& evento) {
  if (std::holds_alternative<ProgramaEncerrando>(evento)) altera_config_impressora(1, 1);
}
