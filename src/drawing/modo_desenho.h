// The groove drawing mode: the command "Desenho do Canal" opens the drawing window modally; while it
// is open the view refresh draws into it; closing it brings back the mode it was opened from.
#pragma once

#include <memory>

#include "modos/modo.h"
#include "drawing/desenho_do_canal_janela.h"
#include "drawing/impressao_desenho.h"

class ModoDesenho : public Modo {
 public:
  explicit ModoDesenho(JanelaModos& janela);
  ~ModoDesenho() override;

  std::vector<Comando> comandos() const override { return {Comando::DesenhoCanal}; }
  void executa(Comando c) override;
  VistaAtualizada vista() const override { return VistaAtualizada::Desenho; }
  void atualiza_vista() override;

  // The window, made on first use.
  DesenhoDoCanalJanela& janela();
  // How print jobs are opened (the default printer, else a PDF file chosen in a dialog).
  AbreTrabalhoImpressao abre_trabalho;

 private:
  void abre_impressao();
  void abre_dados();

  JanelaModos& j_;
  std::unique_ptr<DesenhoDoCanalJanela> janela_;
};
