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
  QComboBox* lista_vistas() { return cmb_vista; }
  QCheckBox* caixa_abaulado() { return chk_abaulado; }
  QCheckBox* caixa_cotas() { return imp_cotas; }
  QLineEdit* caixa(CaixaAbaulado c);
  QLabel* rotulo_largura() { return lbl_largura; }
  QLabel* rotulo_luz() { return lbl_luz; }
  QLabel* rotulo_tipo() { return lbl_tipocanal; }
  QLabel* rotulo_titulo() { return lbl_titulo_canal; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void monta();
  void ativa();

  platform::PictureBox* desenho_canal = nullptr;
  std::unique_ptr<DesenhoDoCanal> desenho_;
  QWidget* descricao_canal = nullptr;
  QLabel* lbl_titulo_canal = nullptr;       // Label3
  QLabel* lbl_titulo_revisao = nullptr;     // Label14
  QLabel* legenda_forma = nullptr;          // Label5
  QLabel *lbl_tipocanal = nullptr, *lbl_gaiola = nullptr;
  QLabel* legenda_dimensoes = nullptr;      // Label8
  QLabel* legenda_largura = nullptr;        // Label9
  QLabel* legenda_profundidade = nullptr;   // Label10
  QLabel* legenda_raio_do_fundo = nullptr;  // Label7
  QLabel* legenda_luz = nullptr;            // Label11
  QLabel* legenda_lado = nullptr;           // Label17
  QLabel *lbl_largura = nullptr, *lbl_profundidade = nullptr, *lbl_raio_do_fundo = nullptr, *lbl_luz = nullptr;
  QLabel* lbl_lado = nullptr;
  QLabel* legenda_mostrar = nullptr;        // Label1
  QCheckBox* chk_abaulado = nullptr;
  QGroupBox *frm_caixa = nullptr, *frm_cape = nullptr;
  QLineEdit *txt_raio_caixa = nullptr, *txt_flecha_caixa = nullptr, *txt_raio_cape = nullptr, *txt_flecha_cape = nullptr;
  QLabel* legenda_raio_caixa = nullptr;     // Label2
  QLabel* legenda_flecha_caixa = nullptr;   // Label4
  QLabel* legenda_raio_cape = nullptr;      // Label6
  QLabel* legenda_flecha_cape = nullptr;    // Label12
  QRadioButton *opt_concavo = nullptr, *opt_convexo = nullptr;
  QComboBox* cmb_vista = nullptr;           // Combo1
  QPushButton *cmd_dados = nullptr, *cmd_imprimir = nullptr, *cmd_fechar = nullptr;
  QCheckBox* imp_cotas = nullptr;
  bool atualizando_ = false;
};
