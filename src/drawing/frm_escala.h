// The print options dialog "Define Impressão": automatic scale (chosen when it opens), scale 1:1 or a
// free ratio, and "Cotar" (print the dimension lines). "Imprimir" hands the options to the print; a
// refused ratio box is emptied, marked and focused, and the dialog says why. It stays open until
// "Fechar".
#pragma once

#include <QDialog>
#include <functional>

#include "drawing/desenho_do_canal.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Projeto;

class frm_escala : public QDialog {
  Q_OBJECT
 public:
  // `prj` gives the interface language of the reasons (Portuguese without one).
  explicit frm_escala(QWidget* pai = nullptr, const Projeto* prj = nullptr);

  // The print (set by the owner); its result decides which ratio box is emptied and focused.
  std::function<ResultadoImpressao(const OpcoesImpressaoDesenho&)> imprime;

  OpcoesImpressaoDesenho opcoes() const;
  // The "Imprimir" button.
  void botao_imprimir_Click();

  QRadioButton* opcao_automatica = nullptr;  // Option1
  QRadioButton* opcao_escala_1_1 = nullptr;  // Option2
  QRadioButton* opcao_livre = nullptr;       // Option3
  QLineEdit* txt_esc1 = nullptr;
  QLineEdit* txt_esc2 = nullptr;
  QCheckBox* imp_cotas = nullptr;
  QLabel* lbl_status = nullptr;  // why "Imprimir" printed nothing

 private:
  void recusa(QLineEdit* caixa, const std::string& motivo);
  const Projeto& prj_;
  QPushButton* botao_imprimir = nullptr;  // Command1
  QPushButton* botao_fechar = nullptr;    // Command2
};
