/*
 * Prints one sheet by passing a row of gates, each of which can end the print: options and view,
 * fit on the page, an open job, and the page itself.
 */
#include "drawing/impressao_desenho.h"

ResultadoImpressao imprime_folha_desenho(DesenhoDoCanal& d, const OpcoesImpressaoDesenho& o,
                                         const std::string& folhapadrao, const AbreTrabalhoImpressao& abre_trabalho,
                                         const ConfirmaForaDaFolha& confirma) {
  const platform::DirectPrintSetup s = platform::direct_print_setup(folhapadrao);
  const ResultadoImpressao r = d.verifica_impressao(o);
  if (r != ResultadoImpressao::Impresso) return r;
  // Asked before the job is opened, so a "no" never leads to the file dialog or leaves a job to
  // abort.
  if (o.opcao == 2 && confirma && !d.folha_cabe(o, s.margin) && !confirma()) return ResultadoImpressao::Cancelado;
  std::unique_ptr<platform::PrintJob> job = abre_trabalho ? abre_trabalho(s.options) : nullptr;
  // No job: the user gave up the file dialog.
  if (!job) return ResultadoImpressao::Cancelado;
  const platform::PrintResult feito =
      platform::print_one_page(*job, [&](platform::DrawingSurface& p) { d.imprime(p, o, s.margin); });
  if (!feito) throw platform::PrintFailed(feito.failure());
  return r;
}
