/*
 * Connects the drawing window to the program's modes. A run copies the display settings into the
 * drawing, loads the window, blocks while it is open, then unloads the drawing and ends the mode.
 * The window is made once and reused, and its callbacks lead back here to open the print and data
 * dialogs on top of it.
 */
#include "drawing/modo_desenho.h"

#include "model/configuracao.h"
#include "modos/estado.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "drawing/dados_desenho.h"
#include "drawing/frm_escala.h"
#include "model/projeto.h"

ModoDesenho::ModoDesenho(JanelaModos& janela) : j_(janela) {
  abre_trabalho = [this](const platform::PrintJobOptions& o) {
    return platform::PrintJob::to_default_printer(o, [this] {
      const std::string inicial = platform::pdf_start_path(j_.projeto().caminho_projeto, "desenho.pdf");
      return ss(j_.interacao().arquivo_salvar(j_.janela_principal(), tx(7), qs(inicial), QStringLiteral("PDF (*.pdf)"),
                                              {".pdf", j_.projeto().caminho_projeto, EscritaDialogo::Documento}));
    });
  };
}

ModoDesenho::~ModoDesenho() = default;

DesenhoDoCanalJanela& ModoDesenho::janela() {
  if (!janela_) {
    janela_ = std::make_unique<DesenhoDoCanalJanela>(j_.projeto(), j_.janela_principal());
    janela_->desenho().atualiza_vista_atual = [this] { j_.atualiza_vista_atual(); };
    janela_->abre_impressao = [this] { abre_impressao(); };
    janela_->abre_dados = [this] { abre_dados(); };
  }
  return *janela_;
}

void ModoDesenho::executa(Comando c) {
  if (c != Comando::DesenhoCanal) return;
  DesenhoDoCanalJanela& w = janela();
  EntradaDesenho& e = w.desenho().entrada();
  const EstadoPrograma& est = j_.estado();
  // The window outlives a run, so the settings are copied at every opening; otherwise it would
  // show those of the previous one. They must be in place before carrega().
  e.esquema_cores = est.esquema_cores;
  e.mostra_canal = est.mostra_canal;
  e.mostra_barra_entrada = est.mostra_barra_entrada;
  e.mostra_barra_saida = est.mostra_barra_saida;
  w.carrega();
  j_.interacao().executa(w);
  w.desenho().descarrega();
  j_.encerra_modo_desenho();
}

void ModoDesenho::atualiza_vista() {
  // Tests the pointer instead of calling janela(), which would create a window just to refresh it.
  if (janela_) janela_->desenho().atualiza_modo_desenho();
}

void ModoDesenho::abre_impressao() {
  frm_escala d(janela_.get(), &j_.projeto());
  d.imprime = [this](const OpcoesImpressaoDesenho& o) {
    // Read at each print, so a paper choice changed in the meantime counts without reopening the
    // dialog.
    const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
    ResultadoImpressao r = ResultadoImpressao::NadaEscolhido;
    try {
      r = imprime_folha_desenho(janela_->desenho(), o, folha, abre_trabalho, [this] {
        return j_.interacao().pergunta(janela_.get(), QString::fromUtf8(kPerguntaForaDaFolha), titulo_padrao());
      });
      // The scale option is remembered only after a page was printed; a refused, cancelled or
      // failed print leaves the earlier one.
      if (r == ResultadoImpressao::Impresso) j_.estado().modo_escala_impressao = o.opcao;
    } catch (const std::exception& ex) {
      j_.interacao().mensagem(janela_.get(), QString::fromUtf8(ex.what()), titulo_padrao(),
                              InteracaoUsuario::Icone::Critico);
    }
    // Reached after a failure too, since the handler above ends the exception here: the window is
    // brought up to date whatever the print did.
    janela_->desenho().selecao_vista();
    janela_->mostra_estado();
    return r;
  };
  j_.interacao().executa(d);
}

void ModoDesenho::abre_dados() {
  dados_desenho d(j_.projeto(), j_, j_.interacao(), janela_.get());
  j_.interacao().executa(d);
  // Empty when the dialog stored nothing, and the drawing is then left alone.
  if (d.gravados()) janela_->desenho().dados_gravados(*d.gravados());
}
