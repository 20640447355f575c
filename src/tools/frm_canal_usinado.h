// The machined-groove calculator of the current pass ("Canal usinado"): one input frame chosen by
// the pass's groove type, in which the designer types the groove as it is cut into the rolls and
// the roll gap. "Calcular" converts it into the pass's groove columns, commits the project (save,
// recalculate, redraw) and closes; a refused box keeps its text, marked and focused, its reason
// shown, and nothing is written. A greyed box is never read: the calculation takes only what the
// user can type.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "modos/modo.h"
#include "calc/ferramentas/canal_usinado.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_canal_usinado : public QDialog {
  Q_OBJECT
 public:
  // `confirma` runs the commit of the converted columns (save, recalculate, redraw).
  frm_canal_usinado(Projeto& prj, std::function<void()> confirma, QWidget* pai = nullptr);

  void modifica_canal_usinado();
  FamiliaUsinado familia() const { return familia_; }
  // "&Calcular": the conversion of the frame shown; true when it committed.
  bool botao_calcular_Click();
  void ajuda_dogbone_Click();
  void ajuda_oval_caixa_Click();
  // Enter in the box-frame's side angle or bottom width, and every edit of either: a value above 0
  // in one greys the other, which the calculation then leaves unread.
  void txt_ang_lat_2_Enter();
  void txt_larg_fundo_2_Enter();
  void verifica_dogbone();

  // The input boxes by control name ("txt_raiof", "txt_ang_lat_dogbone", ...).
  QLineEdit* caixa(const QString& nome) const;
  // The input frame of each groove family; only the current pass's family is shown.
  QGroupBox* quadro_oval_redondo = nullptr;  // Frame1
  QGroupBox* quadro_caixa = nullptr;         // Frame2
  QGroupBox* quadro_dogbone = nullptr;       // Frame3
  QGroupBox* quadro_diamante = nullptr;      // Frame4
  QGroupBox* quadro_oval_caixa = nullptr;    // Frame5
  // "Ajuda visual" and the sketch it shows, for the dogbone and the oval-box.
  QCheckBox* ajuda_dogbone = nullptr;     // tb1
  QCheckBox* ajuda_oval_caixa = nullptr;  // tb2
  QLabel* figura_dogbone = nullptr;       // Image1
  QLabel* figura_oval_caixa = nullptr;    // Image2
  QPushButton* botao_calcular = nullptr;  // Command1
  QPushButton* botao_fechar = nullptr;    // Command2
  // The status line: why a box was refused, that the pass's groove type has no conversion, or
  // that what was typed reached no box.
  QLabel* lbl_status = nullptr;

 protected:
  // Characters typed while the focus is on a button or a check box (a Tab went past a greyed box,
  // or past the last box) are said on the status line, with the greyed boxes of the frame: nothing
  // typed vanishes in silence.
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QGroupBox* quadro(const char* nome, const std::vector<std::pair<const char*, QString>>& linhas);
  QString t(const char* nome) const;
  ConversaoUsinado converte() const;
  void aplica_altura(int twips);

  Projeto& prj_;
  std::function<void()> confirma_;
  FamiliaUsinado familia_ = FamiliaUsinado::Nenhuma;
  std::map<QString, QLineEdit*> caixas_;
  std::vector<std::pair<QLabel*, std::pair<int, const char*>>> rotulos_;  // label, (text, unit)
  std::map<const QLineEdit*, int> texto_da_caixa_;  // the text number of each box's caption
  QGroupBox* quadro_visivel_ = nullptr;
  QString digitado_fora_;  // typed since the focus came to a button or a check box
  CentroDogbone centro_;
};

// The command "Canal Usinado" of the main window.
class ModoCanalUsinado : public Modo {
 public:
  explicit ModoCanalUsinado(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::CanalUsinado}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
