// The contact-analysis mode: the bar entering the current pass drawn with the outline of the
// pass's groove as it lies at a chosen angle of roll rotation. The angle comes from a slider (tenths
// of a degree), two arrows that step by a chosen increment, or a typed value; the picture zooms
// and, in the move mode, follows a drag. Nothing here changes or recalculates the project.
#pragma once

#include <QObject>
#include <QPointF>
#include <vector>

#include "modos/modo.h"
#include "calc/analise/contato.h"
#include "views/plotagem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
namespace platform {
class PictureBox;
}

class ModoContato : public QObject, public Modo {
  Q_OBJECT
 public:
  explicit ModoContato(JanelaModos& janela);

  std::vector<Comando> comandos() const override {
    return {Comando::ModoContato, Comando::ZoomMais, Comando::ZoomMenos, Comando::Mover};
  }
  void executa(Comando c) override;

  void mnu_modo_contato_Click();
  void atualiza_modo_contato();
  void redesenha_analise_contato();
  void slider_angulo_Change();
  void seta_direita_Click();   // Picture15_Click: right arrow
  void seta_esquerda_Click();  // Picture16_Click: left arrow
  void txt_angulo_Enter();
  void mnu_zoommais_Click();
  void mnu_zoommenos_Click();
  // Press and release over the picture, in its pixels.
  void figura_MouseDown(QPointF pixel);  // pic5_angulo_MouseDown
  void figura_MouseUp(QPointF pixel);    // pic5_angulo_MouseUp

  ContextoDesenho& contexto() { return ctx_; }
  platform::PictureBox& figura() { return *figura_; }
  QSlider& slider_angulo() { return *slider_angulo_; }
  QLineEdit& txt_angulo() { return *txt_angulo_; }
  QComboBox& cmb_varangulo() { return *cmb_varangulo_; }
  const ControleAngulo& angulo() const { return angulo_; }

  // --- Steps of the main window ---
  VistaAtualizada vista() const override { return VistaAtualizada::Contato; }
  void atualiza_vista() override { atualiza_modo_contato(); }
  bool passe_alterado(int p) override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  bool marcado() const;
  void sincroniza_contexto();
  void mostra_angulo(const ControleAngulo& c);
  void escreve_dados_passe_contato();
  // The number in the angle box when the angle rule accepts it, else the angle in force.
  double angulo_da_caixa() const;
  // A point of the picture in the drawing's millimetres of the last redraw.
  QPointF em_mm(QPointF pixel) const;

  JanelaModos& janela_;
  QLabel* rotulo_angulo = nullptr;          // Label13
  QLabel* rotulo_variacao = nullptr;        // Label21
  QToolButton* seta_esquerda = nullptr;     // Picture16
  QToolButton* seta_direita = nullptr;      // Picture15
  QSlider* slider_angulo_ = nullptr;
  QLineEdit* txt_angulo_ = nullptr;
  QComboBox* cmb_varangulo_ = nullptr;
  platform::PictureBox* figura_ = nullptr;  // pic5_angulo
  ContextoDesenho ctx_;
  ControleAngulo angulo_;
  QPointF inicio_arrasto_;
  bool recusado_ = false;  // the status bar shows why the last typed angle was refused
  // The drawing's coordinate window at the last set-up: left, top, width, height.
  double escala_[4] = {0, 0, 1, 1};
};
