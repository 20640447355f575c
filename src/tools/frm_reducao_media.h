// "Dados para Redução Média": the mean elongation and reduction of a range of rolled passes given by
// the positions of its first and last pass. Closed after a successful calculation, the range becomes
// the user row that the next mean reduction report or chart shows first.
#pragma once

#include <QDialog>
#include <optional>

#include "modos/modo.h"
#include "platform/qt/regra_de_saida.h"
#include "calc/ferramentas/reducao_media.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm_reducao_media : public QDialog, public SaidaDaJanela {
  Q_OBJECT
 public:
  frm_reducao_media(const Projeto& prj, std::vector<RegistroReducaoMedia>& reducoes, QWidget* pai = nullptr);
  void modifica_reducao();
  void botao_calcular_Click();  // Calcular
  void botao_fechar_Click();    // Fechar
  bool reducao_calculada() const { return calculo_.has_value(); }
  // The way-out rule's Sim for a range typed and not calculated: it is calculated, and Fechar keeps
  // it; a range refused keeps the window open.
  bool grava_edicoes() override;

  QLineEdit* txt_passei = nullptr;
  QLineEdit* txt_passef = nullptr;
  QLabel* lbl_along_medio = nullptr;
  QLabel* lbl_reduc_media = nullptr;
  QLabel* lbl_status = nullptr;  // why a range was refused
  QPushButton* botao_calcular = nullptr;  // Command1
  QPushButton* botao_fechar = nullptr;    // Command2

 private:
  const Projeto& prj_;
  std::vector<RegistroReducaoMedia>& reducoes_;
  std::optional<ReducaoEntrePasses> calculo_;  // the last successful calculation
  std::vector<std::pair<QWidget*, int>> legendas_;
};

class ModoReducaoMediaPasses : public Modo {
 public:
  explicit ModoReducaoMediaPasses(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::ReducaoMediaPasses}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
