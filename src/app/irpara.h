// The go-to-pass window: takes a pass number of the project and makes that pass current.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Projeto;

// The whole number typed in a number box: a dot or a comma is the decimal separator ("3.0" and
// "3,0" are 3); nullopt for a text that is no whole number ("2,5", "abc", "").
std::optional<int> inteiro_digitado(const std::string& texto, int deslocamento_idioma);

// The pass numbers the go-to window takes: the first and the last rolled pass as the user sees them.
std::pair<int, int> faixa_ir_para(const Projeto& prj);

// The pass index (2 onward) of the pass shown to the user under the number in `texto`; 0 when the
// text is not a whole number or names no rolled pass of the project.
int passe_do_numero(const Projeto& prj, const QString& texto);

class irpara : public QDialog {
  Q_OBJECT
 public:
  explicit irpara(const Projeto& prj, QWidget* pai = nullptr);

  // The pass chosen by OK (or Enter in the pass box); 0 while none.
  int passe_escolhido() const { return passe_; }

  void botao_ok_Click();

  QComboBox* cmb_trem = nullptr;
  QLineEdit* txt_passe = nullptr;
  QLabel* lbl_trem = nullptr;
  QLabel* lbl_passe = nullptr;
  QPushButton* botao_ok = nullptr;        // Command1
  QPushButton* botao_cancelar = nullptr;  // Command2
  QLabel* lbl_motivo = nullptr;  // why the number typed was refused, with the range taken

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const Projeto& prj_;
  int passe_ = 0;
};
