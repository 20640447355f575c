// The groove drawing window "Imprimir desenho do canal": the description panel on the left, the
// drawing picture on the right, the crowned-bottom inputs, and the view list with the buttons
// "Dados...", "Imprimir..." and "Fechar" below. Its logic is DesenhoDoCanal's.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "drawing/desenho_do_canal.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class PictureBox;
}

class DesenhoDoCanalJanela : public QDialog {
  Q_OBJECT
 public:
  DesenhoDoCanalJanela(Projeto& prj, QWidget* pai = nullptr);
  ~DesenhoDoCanalJanela() override;

  DesenhoDoCanal& desenho() { return *desenho_; }
  platform::PictureBox& picture() { return *desenho_canal; }

  // The buttons "Imprimir..." and "Dados..." open these (set by the mode).
  std::function<void()> abre_impressao;
  std::function<void()> abre_dados;

  // Form_Load: the load state and the captions.
  void carrega();
  // Shows the engine's state in the controls (panel, crowned bottom, boxes).
  void mostra_estado();

  // For tests: the controls.
  QComboBox* lista_vistas() { return Combo1; }
  QCheckBox* caixa_abaulado() { return chk_abaulado; }
  QCheckBox* caixa_cotas() { return imp_cotas; }
  QLineEdit* caixa(CaixaAbaulado c);
  QLabel* rotulo_largura() { return lbl_largura; }
  QLabel* rotulo_luz() { return lbl_luz; }
  QLabel* rotulo_tipo() { return lbl_tipocanal; }
  QLabel* rotulo_titulo() { return Label3; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void monta();
  void ativa();

  platform::PictureBox* desenho_canal = nullptr;
  std::unique_ptr<DesenhoDoCanal> desenho_;
  QWidget* descricao_canal = nullptr;
  QLabel *Label3 = nullptr, *Label14 = nullptr, *Label5 = nullptr, *lbl_tipocanal = nullptr, *lbl_gaiola = nullptr;
  QLabel *Label8 = nullptr, *Label9 = nullptr, *lbl_largura = nullptr, *Label10 = nullptr, *lbl_profundidade = nullptr;
  QLabel *Label7 = nullptr, *lbl_raio_do_fundo = nullptr, *Label11 = nullptr, *lbl_luz = nullptr;
  QLabel *Label17 = nullptr, *lbl_lado = nullptr, *Label1 = nullptr;
  QCheckBox* chk_abaulado = nullptr;
  QGroupBox *frm_caixa = nullptr, *frm_cape = nullptr;
  QLineEdit *txt_raio_caixa = nullptr, *txt_flecha_caixa = nullptr, *txt_raio_cape = nullptr, *txt_flecha_cape = nullptr;
  QLabel *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label12 = nullptr;
  QRadioButton *opt_concavo = nullptr, *opt_convexo = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton *cmd_dados = nullptr, *cmd_imprimir = nullptr, *cmd_fechar = nullptr;
  QCheckBox* imp_cotas = nullptr;
  bool atualizando_ = false;
};
