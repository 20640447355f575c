// The welcome window: open the last project, start a new one or open an existing one.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class InteracaoUsuario;

class boasvindas : public QDialog {
  Q_OBJECT
 public:
  // What the window closed with; the main window then runs the command.
  enum class Escolha { Nenhuma, UltimoProjeto, NovoProjeto, AbrirProjeto };

  // `abre_ajuda` opens the program's help.
  boasvindas(InteracaoUsuario& interacao, std::function<void()> abre_ajuda, QWidget* pai = nullptr);

  Escolha escolha() const { return escolha_; }
  // The last project's path when the choice is UltimoProjeto.
  const QString& caminho_escolhido() const { return caminho_; }

  void modifica_boasvindas();
  void Command1_Click();  // OK
  void Command2_Click();  // Cancelar
  void Command3_Click();  // last project
  void Command4_Click();  // new project
  void Command5_Click();  // open a project
  void Command6_Click();  // help

  QLabel* Image1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QToolButton* Command3 = nullptr;
  QToolButton* Command4 = nullptr;
  QToolButton* Command5 = nullptr;
  QToolButton* Command6 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  // A click on an item's text acts as a click on its picture button.
  bool eventFilter(QObject* alvo, QEvent* evento) override;

 private:
  InteracaoUsuario& interacao_;
  std::function<void()> abre_ajuda_;
  Escolha escolha_ = Escolha::Nenhuma;
  QString caminho_;
};

// Whether the path is not empty and names an existing file.
bool existe_arquivo(const QString& caminho);
