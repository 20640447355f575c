// The title-block editor "Dados para o desenho do canal": company, who drew, reviewed and approved
// the drawing and when, drawing number, linked-to and revision of the current pass. OK stores them
// (one transaction) when the user changed any of them, and stores nothing for an untouched window
// (however its boxes were walked); a date is written only when the user changed it. A store that
// fails is said through the main window and the dialog stays open with what was typed. "Cancelar",
// Esc and the close box store nothing; the way-out rule asks before they drop typed text, and after
// a failed store they ask whether to drop what the window kept.
#pragma once

#include <QDate>
#include <QDialog>
#include <array>
#include <optional>

#include "model/dados_impressao.h"

class QDateEdit;
class InteracaoUsuario;
class QLineEdit;
class RelatoGravacao;
struct Projeto;

class dados_desenho : public QDialog {
  Q_OBJECT
 public:
  dados_desenho(Projeto& prj, RelatoGravacao& relato, InteracaoUsuario& interacao, QWidget* pai = nullptr);

  // The values stored by OK (nothing when the dialog was cancelled or the pass stores nothing).
  const std::optional<DadosDesenho>& gravados() const { return gravados_; }
  // The date text of a picker, in the short form dd/mm/yyyy.
  static std::string texto_data(const QDate& d);

  void ok_btn_Click();
  // Closing without OK after a failed store asks before the typed values are dropped.
  void done(int resultado) override;

  QLineEdit *txt_empresa = nullptr, *txt_desenho = nullptr, *txt_visto = nullptr, *txt_aprovacao = nullptr;
  QLineEdit *txt_numero_desenho = nullptr, *txt_vinculado = nullptr, *txt_revisao = nullptr;
  QDateEdit *txt_data_desenho = nullptr, *txt_data_visto = nullptr, *txt_data_aprovacao = nullptr;

 private:
  void carrega_dados_impressao();
  // Whether the user changed a box or a date since the window opened.
  bool editado() const;
  // Whether the date box shows another date than at opening.
  bool data_mudada(const QDateEdit* e) const;
  DadosDesenho aberto_;  // what the pass held when the window opened
  std::array<QDate, 3> datas_ao_abrir_;  // the dates shown then: drawn, reviewed, approved
  Projeto& prj_;
  RelatoGravacao& relato_;
  InteracaoUsuario& interacao_;
  std::optional<DadosDesenho> gravados_;
  bool nao_gravado_ = false;  // a store failed: the window keeps what the file lacks
};
