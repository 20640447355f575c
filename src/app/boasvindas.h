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
  void botao_ok_Click();
  void botao_cancelar_Click();
  void botao_ultimo_projeto_Click();
  void botao_novo_projeto_Click();
  void botao_abrir_projeto_Click();
  void botao_ajuda_Click();

  QLabel* figura_faixa = nullptr;               // Image1
  QGroupBox* quadro_opcoes = nullptr;           // Frame1
  QToolButton* botao_ultimo_projeto = nullptr;  // Command3
  QToolButton* botao_novo_projeto = nullptr;    // Command4
  QToolButton* botao_abrir_projeto = nullptr;   // Command5
  QToolButton* botao_ajuda = nullptr;           // Command6
  QLabel* rotulo_ultimo_projeto = nullptr;      // Label1
  QLabel* rotulo_novo_projeto = nullptr;        // Label2
  QLabel* rotulo_abrir_projeto = nullptr;       // Label3
  QLabel* rotulo_ajuda = nullptr;               // Label4
  QCheckBox* caixa_nao_exibir = nullptr;        // check1
  QPushButton* botao_ok = nullptr;              // Command1
  QPushButton* botao_cancelar = nullptr;        // Command2

 protected:
  // A click on an item's text acts as a click on its picture button; Return on a marked item's
  // button acts on it.
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  // The window opens in the middle of the screen.
  void showEvent(QShowEvent* evento) override;

 private:
  InteracaoUsuario& interacao_;
  std::function<void()> abre_ajuda_;
  Escolha escolha_ = Escolha::Nenhuma;
  QString caminho_;
};

// Whether the path is not empty and names an existing file.
bool existe_arquivo(const QString& caminho);
