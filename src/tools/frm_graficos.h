// The chart window ("TOV - Gráficos"): one chart at a time of a quantity along the mill. Four option
// buttons choose a group of charts, the list the chart of the group; "Imprimir..." prints the chart
// shown on a landscape A4 page with its title, the project's file name and, for the resistance
// chart and the "Esforços" group, the steel.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "modos/modo.h"
#include "calc/ferramentas/reducao_media.h"
#include "calc/graficos/lista_graficos.h"

#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QSizeF>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace platform {
class ChartView;
class ReportDesign;
}  // namespace platform

class frm_graficos : public QDialog {
  Q_OBJECT
 public:
  // `reducoes` is the program's mean-reduction list (its user row is consumed by the mean
  // reduction chart); `inicia_reducao_media` makes the first activation show that chart.
  frm_graficos(const Projeto& prj, std::vector<RegistroReducaoMedia>& reducoes, bool inicia_reducao_media,
               QWidget* pai = nullptr);
  ~frm_graficos() override;

  void modifica_graficos();
  void limpa_combo();
  // The list as wide as the longest chart name of every group needs.
  void ajusta_largura_lista();
  // The option handlers: the group's entries into the list, the first one selected and drawn.
  void seleciona_grupo(GrupoGraficos g);
  // The chart of the list's entry; nothing for a text without a builder.
  void lista_graficos_Click();
  // What the window does whenever it becomes active (opened, or back from another window of the
  // program): the Deformação group, its option ticked, and its first chart (the first time after
  // the mean reduction command, the mean reductions).
  void Form_Activate();
  // The print page of the chart shown (title, file name, steel lines, chart picture).
  std::shared_ptr<platform::ReportDesign> relatorio_grafico() const;
  void botao_imprimir_Click();

  const std::string& nome_grafico() const { return nome_grafico_; }
  platform::ChartView* graf1 = nullptr;
  QRadioButton* opt_deformacao = nullptr;
  QRadioButton* opt_producao = nullptr;
  QRadioButton* opt_esforcos = nullptr;
  QRadioButton* opt_parametros = nullptr;
  QLabel* rotulo_mostrar = nullptr;       // Label1: "Mostrar:"
  QComboBox* lista_graficos = nullptr;    // Combo1: the charts of the group
  QPushButton* botao_imprimir = nullptr;  // Command1
  QPushButton* cmd_fechar = nullptr;
  // Who is asked for the printout's PDF file (the desktop when unset).
  InteracaoUsuario* interacao = nullptr;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  const Projeto& prj_;
  std::vector<RegistroReducaoMedia>& reducoes_;
  bool inicia_reducao_media_;
  std::string nome_grafico_;
  bool foco_noutro_programa_ = false;  // the window lost the focus to another program
};

// The largest rectangle of the proportions `proporcao` inside `caixa`, centred in it (the printed
// chart in its picture box).
QRectF caixa_do_grafico(const QRectF& caixa, const QSizeF& proporcao);

// Where the print preview opens: as large as `desejado` (the window itself, without the frame
// `moldura`) where the available screen `disponivel` allows, centred on the chart window `janela`
// (frame included) and moved inside the screen. The window's geometry, without its frame.
QRect geometria_previa(const QSize& desejado, const QRect& disponivel, const QRect& janela, const QMargins& moldura);

// The commands "Gráficos" and "Gráfico" of the mean reduction.
class ModoGraficos : public Modo {
 public:
  explicit ModoGraficos(JanelaModos& janela) : janela_(janela) {}
  std::vector<Comando> comandos() const override { return {Comando::Graficos, Comando::GraficoReducaoMedia}; }
  void executa(Comando c) override;

 private:
  JanelaModos& janela_;
};
