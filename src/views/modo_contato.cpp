/*
 * Shows the groove of the current pass and its entering bar turned by an angle that a slider, two
 * arrows or a text box sets. The inputs end in angulo_, the angle in force, and are followed by
 * redesenha_analise_contato and then escreve_dados_passe_contato. The caption comes last because
 * it replaces the scale of the picture; the drawing scale is therefore kept in escala_, from which
 * em_mm turns mouse positions into drawing coordinates. Zoom and shift live in the drawing
 * context, so they outlast a redraw.
 */
#include "views/modo_contato.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "modos/estado.h"
#include "calc/analise/grade_passes.h"
#include "calc/analise/motor.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/deslizante.h"
#include "platform/qt/picture_box.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"
#include "views/tipo_passe.h"
#include "platform/qt/interacao.h"
#include "views/todos_passes_grade.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Rounding to 10 decimals drops the binary noise that repeated steps leave, as in 0.1 + 0.2, which
// would otherwise show a long tail of digits.
QString texto_angulo(double angulo) { return qs(platform::plain_number(platform::round_half_even(angulo, 10))); }

// A typed angle of roll rotation: 0 to 90 degrees. Beyond a quarter turn the projection of the
// groove repeats that of a smaller angle; below 0 the slider has no position. An empty box does
// nothing.
constexpr RegraValor kRegraAngulo{TipoCampo::real, 0, true, 90, true};

}  // namespace

ModoContato::ModoContato(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_contato"));
  const int d = janela.projeto().deslocamento_idioma;
  QWidget* barra = janela.area(AreaPainel::BarraContato);
  barra->setStyleSheet(QStringLiteral("#barra_contato { background: #F0F0E0; }"));
  auto* linha = new QHBoxLayout;
  layout_area(barra)->addLayout(linha);
  linha->setContentsMargins(6, 2, 6, 2);
  rotulo_angulo = new QLabel(qs(texto(43, d)), barra);
  rotulo_angulo->setObjectName(QStringLiteral("rotulo_angulo"));
  seta_esquerda = new QToolButton(barra);
  seta_esquerda->setObjectName(QStringLiteral("seta_esquerda_angulo"));
  seta_esquerda->setArrowType(Qt::LeftArrow);
  slider_angulo_ = new QSlider(Qt::Horizontal, barra);
  slider_angulo_->setObjectName(QStringLiteral("slider_angulo"));
  // The slider counts tenths of a degree, so 350 is 35.0° and a page step of 5 is half a degree.
  // mostra_angulo later replaces the maximum with that of the angle shown.
  slider_angulo_->setRange(0, 350);
  slider_angulo_->setSingleStep(1);
  slider_angulo_->setPageStep(5);
  slider_angulo_->setTickPosition(QSlider::NoTicks);
  slider_angulo_->setMinimumWidth(200);
  seta_direita = new QToolButton(barra);
  seta_direita->setObjectName(QStringLiteral("seta_direita_angulo"));
  seta_direita->setArrowType(Qt::RightArrow);
  txt_angulo_ = new QLineEdit(QStringLiteral("0"), barra);
  txt_angulo_->setObjectName(QStringLiteral("txt_angulo"));
  txt_angulo_->setMaximumWidth(60);
  auto* grau_angulo = new QLabel(QStringLiteral("°"), barra);  // Label12
  rotulo_variacao = new QLabel(qs(texto(849, d)), barra);
  rotulo_variacao->setObjectName(QStringLiteral("rotulo_variacao"));
  cmb_varangulo_ = new QComboBox(barra);
  cmb_varangulo_->setObjectName(QStringLiteral("cmb_varangulo"));
  cmb_varangulo_->setEditable(true);
  // The steps are written with a decimal comma and converted to the form of the project's
  // language. The order matters, as the default below is chosen by position: index 6 is ten
  // degrees.
  for (const char* passo : {"0,1", "0,2", "0,5", "1,0", "2,0", "5,0", "10,0"})
    cmb_varangulo_->addItem(qs(texto_convertido(passo, d)));
  cmb_varangulo_->setCurrentIndex(6);
  auto* grau_variacao = new QLabel(QStringLiteral("°"), barra);  // Label22
  // The unit sign stays by its box; the step's caption stands apart from it and from its list.
  linha->setSpacing(4);
  for (QWidget* w :
       std::initializer_list<QWidget*>{rotulo_angulo, seta_esquerda, slider_angulo_, seta_direita, txt_angulo_,
                                       grau_angulo, rotulo_variacao, cmb_varangulo_, grau_variacao}) {
    if (w == rotulo_variacao) linha->addSpacing(16);
    linha->addWidget(w);
  }
  linha->addStretch(1);

  QWidget* area = janela.area(AreaPainel::FiguraContato);
  figura_ = new platform::PictureBox(area);
  figura_->setObjectName(QStringLiteral("figura_contato_desenho"));
  layout_area(area)->addWidget(figura_);
  figura_->installEventFilter(this);
  ctx_.superficies.contato = &figura_->surface();

  // The angle follows the slider as it moves; its keys only while its focus is drawn.
  connect(slider_angulo_, &QSlider::valueChanged, this, [this] { protege([this] { slider_angulo_Change(); }); });
  connect(seta_direita, &QToolButton::clicked, this, [this] { protege([this] { seta_direita_Click(); }); });
  connect(seta_esquerda, &QToolButton::clicked, this, [this] { protege([this] { seta_esquerda_Click(); }); });
  connect(txt_angulo_, &QLineEdit::returnPressed, this, [this] { protege([this] { txt_angulo_Enter(); }); });
}

void ModoContato::executa(Comando c) {
  switch (c) {
    case Comando::ModoContato:
      return mnu_modo_contato_Click();
    case Comando::ZoomMais:
      return mnu_zoommais_Click();
    case Comando::ZoomMenos:
      return mnu_zoommenos_Click();
    case Comando::Mover: {
      // The move mode: on, the picture shows the hand pointer and follows a drag; off, the view is
      // refreshed.
      EstadoPrograma& e = janela_.estado();
      e.modo_mover = !e.modo_mover;
      figura_->setCursor(e.modo_mover ? Qt::OpenHandCursor : Qt::ArrowCursor);
      if (!e.modo_mover) janela_.atualiza_vista_atual();
      return;
    }
    default:
      return;
  }
}

bool ModoContato::marcado() const { return janela_.comando_marcado(Comando::ModoContato); }

// Brings the display switches of the program into this mode's own context before a drawing. Zoom,
// shift and angle are left alone, as they belong to this mode. Qt returns no primary screen when
// none is connected; the earlier screen size then stays.
void ModoContato::sincroniza_contexto() {
  const EstadoPrograma& e = janela_.estado();
  ctx_.entrada.esquema_cores = e.esquema_cores;
  ctx_.entrada.mostra_canal = e.mostra_canal;
  ctx_.entrada.mostra_barra_entrada = e.mostra_barra_entrada;
  ctx_.entrada.mostra_barra_saida = e.mostra_barra_saida;
  ctx_.entrada.vista = VistaDesenhada::Contato;
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    ctx_.entrada.tela_largura_px = tela->size().width();
    ctx_.entrada.tela_altura_px = tela->size().height();
  }
}

// Writes an angle into the controls, angulo_ and the drawing context without drawing, so callers
// redraw themselves. The slider's signals are blocked because setMaximum and setValue could both
// run slider_angulo_Change, which would overwrite the angle with the slider's tenths. The maximum
// goes first: position 600 set under a maximum of 350 would end at 350.
void ModoContato::mostra_angulo(const ControleAngulo& c) {
  const bool b = slider_angulo_->blockSignals(true);
  slider_angulo_->setMaximum(c.maximo);
  slider_angulo_->setValue(c.posicao);
  slider_angulo_->blockSignals(b);
  txt_angulo_->setText(texto_angulo(c.texto));
  marca_recusa(txt_angulo_, false);
  // An angle in force takes the place of a refusal shown before.
  if (std::exchange(recusado_, false)) janela_.escreve_status(QString());
  angulo_ = c;
  ctx_.entrada.angulo_rotacao_desenho = c.angulo;
}

void ModoContato::mnu_modo_contato_Click() {
  // Choosing the mode again while it is shown must not reset the angle, zoom and shift.
  if (janela_.painel_visivel(AreaPainel::FiguraContato)) return;
  CursorOcupado espera;
  janela_.mostra_modo(Comando::ModoContato);
  recusado_ = false;  // a refusal of an earlier visit went with the view
  mostra_angulo(ControleAngulo{});
  ctx_.entrada.zoom_contato = zoom_de_entrada(ctx_.entrada.zoom_contato);
  ctx_.entrada.deslocamento_vista_x = 0;
  ctx_.entrada.deslocamento_vista_y = 0;
  janela_.atualiza_vista_atual();
  janela_.define_titulo_modo(397);
  figura_->surface().set_fore_color(0);
}

void ModoContato::atualiza_modo_contato() {
  Projeto& prj = janela_.projeto();
  // The entering bar is drawn from pass p - 1, so the lowest pass shown here is 2.
  if (prj.passe_atual < 2) prj.passe_atual = 2;
  sincroniza_contexto();
  platform::DrawingSurface& s = figura_->surface();
  if (const auto cor = cor_do_esquema_em_uso(ctx_.entrada.esquema_cores, 1)) s.set_back_color(*cor);
  const int p = prj.passe_atual;
  ctx_.entrada.destino_desenho = kDestinoModo;
  if (p <= prj.passes_analisados) {
    auto passe = static_cast<std::int16_t>(p);
    redesenha_vista(prj, ctx_, passe);
  }
  // Read before the caption is written, as that switches the surface to twips and em_mm would then
  // convert with the wrong scale.
  escala_[0] = s.scale_left();
  escala_[1] = s.scale_top();
  escala_[2] = s.scale_width();
  escala_[3] = s.scale_height();
  // The refresh draws at the plot target of the mode: the groove at 0°.
  if (ctx_.entrada.mostra_barra_entrada) protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p - 1), p - 1, 3); });
  figura_->refresh();
  if (ctx_.entrada.mostra_canal) protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 1); });
  // The context alone goes back to 0; angulo_ keeps the angle in force, and
  // redesenha_analise_contato puts it back before it draws.
  ctx_.entrada.angulo_rotacao_desenho = 0;
  figura_->refresh();
  protege([&] { desenha_eixos_vista(prj, ctx_); });
  escreve_dados_passe_contato();
  figura_->refresh();
}

// Redraws at the angle in force, with the contact target set for the duration and the earlier
// target restored at the end. It sets the drawing scale anew, which discards the caption's, so
// callers write the caption again afterwards.
void ModoContato::redesenha_analise_contato() {
  Projeto& prj = janela_.projeto();
  if (prj.passe_atual <= 0) prj.passe_atual = 2;
  if (!marcado()) return;
  sincroniza_contexto();
  const int destino = ctx_.entrada.destino_desenho;
  ctx_.entrada.destino_desenho = kDestinoContato;
  auto passe = prj.passe_atual;
  prepara_vista_contato(prj, ctx_, passe, ctx_.entrada.zoom_contato);
  platform::DrawingSurface& s = figura_->surface();
  escala_[0] = s.scale_left();
  escala_[1] = s.scale_top();
  escala_[2] = s.scale_width();
  escala_[3] = s.scale_height();
  const int p = prj.passe_atual;
  ctx_.entrada.angulo_rotacao_desenho = angulo_.angulo;
  protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p - 1), p - 1, 3); });
  // Set again so that the groove is drawn at the angle in force whatever the call before left in
  // the context.
  ctx_.entrada.angulo_rotacao_desenho = angulo_.angulo;
  protege([&] { desenha_passe(prj, ctx_, tipo_do_passe(prj, p), p, 1); });
  protege([&] { desenha_eixos_vista(prj, ctx_); });
  ctx_.entrada.destino_desenho = destino;
  ctx_.entrada.angulo_rotacao_desenho = angulo_.angulo;
  figura_->refresh();
}

// Position 125 becomes 12.5°. The slider is the source here, so the box is brought in line with it
// directly rather than through mostra_angulo, and a refusal still shown in the status bar is
// cleared.
void ModoContato::slider_angulo_Change() {
  angulo_.posicao = slider_angulo_->value();
  angulo_.angulo = angulo_.posicao / 10.0;
  angulo_.texto = angulo_.angulo;
  ctx_.entrada.angulo_rotacao_desenho = angulo_.angulo;
  redesenha_analise_contato();
  txt_angulo_->setText(texto_angulo(angulo_.texto));
  marca_recusa(txt_angulo_, false);
  if (std::exchange(recusado_, false)) janela_.escreve_status(QString());
  escreve_dados_passe_contato();
}

// Lets the arrows step from a number typed but not confirmed with Enter: with 20 in force and 30
// in the box, the step starts from 30.
double ModoContato::angulo_da_caixa() const {
  // A text the angle rule refuses counts as the angle in force.
  return valor_aceito(janela_.projeto(), kRegraAngulo, txt_angulo_->text().toStdString()).value_or(angulo_.texto);
}

void ModoContato::seta_direita_Click() {
  angulo_.texto = angulo_da_caixa();
  // mostra_angulo keeps the slider silent, so the redraw and the caption have to be asked for
  // here.
  mostra_angulo(seta_angulo(angulo_, passo_angulo(cmb_varangulo_->currentText().toStdString()), true));
  redesenha_analise_contato();
  escreve_dados_passe_contato();
}

void ModoContato::seta_esquerda_Click() {
  angulo_.texto = angulo_da_caixa();
  // Same path as the right arrow; false as the last argument makes seta_angulo step the other way.
  mostra_angulo(seta_angulo(angulo_, passo_angulo(cmb_varangulo_->currentText().toStdString()), false));
  redesenha_analise_contato();
  escreve_dados_passe_contato();
}

void ModoContato::txt_angulo_Enter() {
  const Projeto& prj = janela_.projeto();
  // A refused angle: the box red, the reason in the status bar, the angle in force kept.
  if (const auto motivo = confere_caixa(txt_angulo_, prj, kRegraAngulo)) {
    janela_.escreve_status(qs(*motivo));
    recusado_ = true;
    return;
  }
  if (std::exchange(recusado_, false)) janela_.escreve_status(QString());
  const auto angulo = valor_aceito(prj, kRegraAngulo, txt_angulo_->text().toStdString());
  if (!angulo) return;  // an empty box: nothing happens
  const auto c = angulo_digitado(angulo_, texto_numero(*angulo, prj.deslocamento_idioma));
  if (!c) return;
  // Compared before mostra_angulo overwrites angulo_. When the slider position stays the same, the
  // box gets back the text as typed: with 12,5 in force, an entry of 12,50 is not rewritten.
  const bool mudou = c->posicao != angulo_.posicao;
  const QString digitado = txt_angulo_->text();
  mostra_angulo(*c);
  if (!mudou) txt_angulo_->setText(digitado);
  redesenha_analise_contato();
  escreve_dados_passe_contato();
}

void ModoContato::mnu_zoommais_Click() {
  if (!marcado()) return;
  // The new factor is stored in the context first, since the redraw takes its zoom from there.
  ctx_.entrada.zoom_contato = zoom_mais(ctx_.entrada.zoom_contato);
  redesenha_analise_contato();
  escreve_dados_passe_contato();  // the caption stays with the picture
}

void ModoContato::mnu_zoommenos_Click() {
  if (!marcado()) return;
  ctx_.entrada.zoom_contato = zoom_menos(ctx_.entrada.zoom_contato);
  redesenha_analise_contato();
  escreve_dados_passe_contato();
}

// Interpolates linearly over the stored scale. With left -60, top 40, width 120 and height -80 on
// a picture of 600 x 400 pixels, pixel (150, 100) gives x = -60 + 120 * 150 / 600 = -30 and y = 40
// - 80 * 100 / 400 = 20. The lower bound of 1 avoids a division by zero on a collapsed picture.
QPointF ModoContato::em_mm(QPointF pixel) const {
  const double w = std::max(1, figura_->width());
  const double h = std::max(1, figura_->height());
  return {escala_[0] + escala_[2] * pixel.x() / w, escala_[1] + escala_[3] * pixel.y() / h};
}

void ModoContato::figura_MouseDown(QPointF pixel) {
  if (!janela_.estado().modo_mover) return;
  // Kept in drawing coordinates, the unit in which figura_MouseUp compares it with the end point.
  inicio_arrasto_ = em_mm(pixel);
}

void ModoContato::figura_MouseUp(QPointF pixel) {
  if (!janela_.estado().modo_mover) return;
  // The view moves once, on release: start and end must be read with the same scale, and a redraw
  // in between would change escala_.
  const QPointF fim = em_mm(pixel);
  const DeslocamentoVista d = arrasta_vista({ctx_.entrada.deslocamento_vista_x, ctx_.entrada.deslocamento_vista_y},
                                            inicio_arrasto_.x(), inicio_arrasto_.y(), fim.x(), fim.y());
  ctx_.entrada.deslocamento_vista_x = d.x;
  ctx_.entrada.deslocamento_vista_y = d.y;
  redesenha_analise_contato();
  escreve_dados_passe_contato();
}

// Outside this mode nothing is touched and false is returned. Otherwise the new pass starts as on
// entry, with the default angle and no shift, so that a view dragged or turned for the previous
// pass does not carry over.
bool ModoContato::passe_alterado(int) {
  if (!marcado()) return false;
  mostra_angulo(ControleAngulo{});
  ctx_.entrada.zoom_contato = zoom_de_entrada(ctx_.entrada.zoom_contato);
  ctx_.entrada.deslocamento_vista_x = 0;
  ctx_.entrada.deslocamento_vista_y = 0;
  janela_.atualiza_vista_atual();
  figura_->surface().set_fore_color(0);
  return true;
}

void ModoContato::escreve_dados_passe_contato() {
  platform::DrawingSurface& s = figura_->surface();
  const Projeto& prj = janela_.projeto();
  const int p = prj.passe_atual;
  // The project's tables are indexed by pass, so a number outside them writes no caption.
  if (p < 1 || p > kMaxPasses) return;
  // The picture's scale becomes its own size with the origin kept, as the caption writers leave it.
  s.set_scale_mode(platform::ScaleMode::Twip);
  s.set_current_x(0);
  // Measured in twips after the switch above: 300 are 15 points.
  s.set_current_y(300);
  s.set_fore_color(0);
  const std::string numero = pega_numero_desenho(prj, p);
  // A pass without results has its whole reason here, in as many lines as the picture needs.
  platform::print_wrapped(s, tipo_do_passe(prj, p) + "   " + legenda_grafico_motor(prj, p, 1, numero) + "   " +
                                 legenda_grafico_motor(prj, p, 2, numero));
  figura_->refresh();
}

bool ModoContato::eventFilter(QObject* objeto, QEvent* e) {
  // The press and release are watched, not consumed: the event still goes on to the picture. The
  // button is not tested, so a drag works with whichever one is held, provided the move mode is
  // on.
  if (objeto == figura_) {
    if (e->type() == QEvent::MouseButtonPress)
      protege([&] { figura_MouseDown(static_cast<QMouseEvent*>(e)->position()); });
    else if (e->type() == QEvent::MouseButtonRelease)
      protege([&] { figura_MouseUp(static_cast<QMouseEvent*>(e)->position()); });
  }
  return QObject::eventFilter(objeto, e);
}
