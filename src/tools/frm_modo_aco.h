// "Estrutura Interna do Aço": the three design factors of the steel structure report (the
// transformation factor from the cast to the rolled structure, the factor acceptable for products,
// whether the steel is special); "Calcular" checks them, stores them and shows the report's preview.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "modos/modo.h"
#include "calc/relatorios/relatorio_processo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class ReportPreview;
}

class frm_modo_aco : public QDialog {
  Q_OBJECT
 public:
  // `mostra_relatorio` builds and shows the report for the stored factors.
  frm_modo_aco(const Projeto& prj, std::function<void(const ParametrosRelatorioAco&)> mostra_relatorio,
               QWidget* pai = nullptr);
  void modifica_aco();
  // "Calcular": false, with the refused box red and focused, the reason shown and nothing stored,
  // for a box whose text its rule refuses.
  bool botao_calcular_Click();
  const ParametrosRelatorioAco& parametros() const { return parametros_; }

  QLineEdit* txt_passei = nullptr;
  QLineEdit* txt_passef = nullptr;
  QComboBox* lista_aco_especial = nullptr;  // Combo1: "Sim" / "Não"
  QPlainTextEdit* texto_legenda = nullptr;  // Text1
  QPushButton* botao_calcular = nullptr;    // Command1
  QPushButton* botao_fechar = nullptr;      // Command2
  QLabel* lbl_status = nullptr;  // why a factor was refused

 private:
  const Projeto& prj_;
  int d_;
  std::function<void(const ParametrosRelatorioAco&)> mostra_relatorio_;
  ParametrosRelatorioAco parametros_;
  QLabel* rotulo_fator_transformacao = nullptr;  // Label1
  QLabel* rotulo_fator_aceitavel = nullptr;      // Label2
  QLabel* rotulo_titulo = nullptr;               // Label3
  QLabel* rotulo_aco_especial = nullptr;         // Label4
  QLabel* rotulo_fator_recomendado = nullptr;    // Label5
  QGroupBox* quadro_fatores = nullptr;           // Frame1
};

// The toolbar's steel structure command; keeps the last report's preview open.
class ModoAco : public Modo {
 public:
  explicit ModoAco(JanelaModos& janela);
  ~ModoAco() override;
  std::vector<Comando> comandos() const override { return {Comando::ModoAco}; }
  void executa(Comando c) override;
  // The factors of the last successful "Calcular", kept for the report.
  const ParametrosRelatorioAco& parametros() const { return parametros_; }

 private:
  JanelaModos& janela_;
  ParametrosRelatorioAco parametros_;
  std::unique_ptr<platform::ReportPreview> visualizacao_;
};
