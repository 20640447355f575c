#include "views/modo_ajuste_luz.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "modos/estado.h"
#include "calc/calculo.h"
#include "calc/simulador/grade_luz.h"
#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/deslizante.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "platform/strings.h"
#include "views/simulador_desenho.h"
#include "views/simulador_seta.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QVBoxLayout* layout_de(QWidget* area) {
  if (auto* l = qobject_cast<QVBoxLayout*>(area->layout())) return l;
  auto* l = new QVBoxLayout(area);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

}  // namespace

ModoAjusteLuz::ModoAjusteLuz(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_ajuste_luz"));
  const int d = janela.projeto().deslocamento_idioma;

  // The control strip Picture1.
  QWidget* barra = janela.area(AreaPainel::BarraAjusteLuz);
  auto* faixa = new QWidget(barra);
  faixa->setObjectName(QStringLiteral("barra_ajuste_luz_controles"));
  faixa->setAutoFillBackground(true);
  QPalette pal = faixa->palette();
  pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xE0));  // &H00E0F0F0&
  faixa->setPalette(pal);
  layout_de(barra)->addWidget(faixa);
  auto* l = new QHBoxLayout(faixa);
  l->addWidget(rotulo(faixa, "rotulo_luz_ajuste", qs(texto(251, d))));  // Label10
  seta_esquerda = new SetaClicavel(true, "seta_esquerda_ajuste", faixa);
  slider_luz = new QSlider(Qt::Horizontal, faixa);
  slider_luz->setObjectName(QStringLiteral("slider_luz"));
  slider_luz->setSingleStep(1);
  slider_luz->setPageStep(5);
  slider_luz->setTickPosition(QSlider::NoTicks);
  slider_luz->setMinimumWidth(160);
  seta_direita = new SetaClicavel(false, "seta_direita_ajuste", faixa);
  txt_luz = new QLineEdit(faixa);
  txt_luz->setObjectName(QStringLiteral("txt_luz"));
  txt_luz->setMaximumWidth(64);
  luz_sem_cedagem = rotulo(faixa, "luz_sem_cedagem_ajuste", QString());
  luz_sem_cedagem->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));
  luz_sem_cedagem->setMinimumWidth(48);
  for (QWidget* w : std::initializer_list<QWidget*>{seta_esquerda, slider_luz, seta_direita, txt_luz}) l->addWidget(w);
  l->addWidget(rotulo(faixa, "unidade_luz_ajuste", QStringLiteral("mm")));  // Label11
  l->addSpacing(24);
  l->addWidget(rotulo(faixa, "rotulo_luz_sem_cedagem_ajuste", qs(texto(824, d))));  // Label16
  l->addWidget(luz_sem_cedagem);
  l->addWidget(rotulo(faixa, "unidade_luz_sem_cedagem_ajuste", QStringLiteral("mm")));  // Label18
  l->addStretch(1);

  // The picture beside the limit and the grid.
  QWidget* vista = janela.area(AreaPainel::VistaAjusteLuz);
  sp_ajusteluz = new QSplitter(Qt::Horizontal, vista);
  sp_ajusteluz->setObjectName(QStringLiteral("sp_ajusteluz"));
  sp_ajusteluz->setChildrenCollapsible(false);
  layout_de(vista)->addWidget(sp_ajusteluz);
  figura_ = new platform::PictureBox(sp_ajusteluz);
  figura_->setObjectName(QStringLiteral("figura_ajuste_luz"));
  spt_gridluz = new QSplitter(Qt::Vertical, sp_ajusteluz);
  spt_gridluz->setObjectName(QStringLiteral("spt_gridluz"));
  spt_gridluz->setChildrenCollapsible(false);
  auto* frm = new QWidget(spt_gridluz);
  frm->setObjectName(QStringLiteral("frm_controlegridluz"));
  auto* lf = new QHBoxLayout(frm);
  rotulo_limite = rotulo(frm, "rotulo_limite_ajuste", qs(texto(834, d)));
  udluz = new QSpinBox(frm);
  udluz->setObjectName(QStringLiteral("udluz"));
  udluz->setRange(1, 100);
  udluz->setValue(kLimiteLuzPadrao);
  // What the limit does to the table beside it.
  const QString dica_limite = QStringLiteral(
      "O enchimento aceito, em % da largura do canal (de 1 a 100): um passe da tabela com a barra nesse "
      "enchimento ou acima fica vermelho; acima de 100 % (a barra mais larga que o canal: friso), vermelho e em "
      "negrito.");
  udluz->setToolTip(dica_limite);
  rotulo_limite->setToolTip(dica_limite);
  // The limit typed is written once, whole, at Enter or when the box is left: never the first digits
  // of it on the way.
  udluz->setKeyboardTracking(false);
  udluz->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  lbludluz = rotulo(frm, "lbludluz", QString::number(kLimiteLuzPadrao));
  lbludluz->setFrameShape(QFrame::Box);
  lbludluz->setAlignment(Qt::AlignCenter);
  lbludluz->setMinimumWidth(36);
  lbludluz->setFixedHeight(udluz->sizeHint().height());
  lf->addWidget(rotulo_limite);
  lf->addWidget(lbludluz);
  lf->addWidget(udluz);
  lf->addWidget(rotulo(frm, "unidade_limite_ajuste", QStringLiteral("%")));  // Label20
  lf->addStretch(1);
  fgajusteluz_ = new platform::GridControl(spt_gridluz);
  fgajusteluz_->setObjectName(QStringLiteral("fgajusteluz"));
  spt_gridluz->addWidget(frm);
  spt_gridluz->addWidget(fgajusteluz_);
  spt_gridluz->setStretchFactor(1, 1);
  sp_ajusteluz->addWidget(figura_);
  sp_ajusteluz->addWidget(spt_gridluz);
  ctx_.superficies.ajuste_luz = &figura_->surface();
  figura_->installEventFilter(this);

  // A failed save is said by the main window; the reload that follows it is then left out, as the
  // file lacks the edit: the edit stays on screen and the cycle goes on with it. A control's later
  // saves are left out too (said once per control; the next control tries again).
  passos_.ciclo.grava = [this] {
    if (gravado_) gravado_ = janela_.grava();
  };
  passos_.ciclo.carrega = [this] {
    if (gravado_) carrega_projeto(janela_.projeto());
  };
  passos_.ciclo.calcula = [this] {
    calcula_laminador(janela_.projeto(), {.modo_velocidade = janela_.estado().modo_velocidade_ativo});
  };
  passos_.ciclo.redesenha = [this] { janela_.atualiza_vista_atual(); };
  passos_.preenche_grade = [this] { conf_grid_ajusteluz(); };

  connect(seta_esquerda, &SetaClicavel::clicked, this,
          [this] { controle([&] { seta_ajuste_luz(janela_.projeto(), painel_, false, passos_); }); });
  connect(seta_direita, &SetaClicavel::clicked, this,
          [this] { controle([&] { seta_ajuste_luz(janela_.projeto(), painel_, true, passos_); }); });
  connect(txt_luz, &QLineEdit::returnPressed, this, [this] {
    // A box the user typed nothing into writes nothing, whatever its rounding of the gap in force.
    if (!texto_digitado(txt_luz)) return;
    // A gap the technical grid would refuse is refused here in its words, with its range: the box
    // keeps the text, marked, and nothing is written.
    if (const auto motivo = recusa_caixa_simulador(janela_.projeto(), LinhaValor::Luz, txt_luz->text().toStdString())) {
      janela_.escreve_status(qs(*motivo));
      marca_recusa(txt_luz, true);
      recusa_dita_ = true;
      luz_recusada_ = true;
      return;
    }
    luz_recusada_ = false;
    // The box shows the gap as it is written: a dot typed for the decimal comma becomes the comma.
    txt_luz->setText(qs(texto_convertido(txt_luz->text().toStdString(), janela_.projeto().deslocamento_idioma)));
    controle([&] { confirma_txt_luz(janela_.projeto(), painel_, passos_); });
  });
  connect(udluz, &QSpinBox::valueChanged, this, [this](int v) {
    lbludluz->setText(QString::number(v));
    if (!atualizando_) controle([&] { muda_limite_luz(janela_.projeto(), painel_, v, passos_); });
  });
  // The divider between the picture and the grid redraws the picture.
  connect(sp_ajusteluz, &QSplitter::splitterMoved, this, [this] { janela_.atualiza_vista_atual(); });
  // The gap of the thumb's place is written when the user leaves it elsewhere than the gap in force.
  liga_deslizante(slider_luz, [this](int posicao) { solta_slider(posicao); });
  txt_luz->installEventFilter(this);
  filtra_teclas_de_valor(txt_luz);
  mostra_painel();
}

bool ModoAjusteLuz::eventFilter(QObject* objeto, QEvent* e) {
  // The grid's legend of groove abbreviations belongs to this mode: it goes when the mode's view
  // is hidden for another one (unless the status bar has been given another text meanwhile).
  if (objeto == figura_ && e->type() == QEvent::Hide && !e->spontaneous() && !legenda_.isEmpty()) {
    auto* principal = qobject_cast<QMainWindow*>(janela_.janela_principal());
    if (!principal || principal->statusBar()->currentMessage() == legenda_) janela_.escreve_status(QString());
    legenda_.clear();
  }
  return QObject::eventFilter(objeto, e);
}

void ModoAjusteLuz::solta_slider(int posicao) {
  QMetaObject::invokeMethod(
      this,
      [this, posicao] {
        painel_.slider_luz.define_posicao(posicao);
        controle([&] { solta_slider_luz(janela_.projeto(), painel_, passos_); });
      },
      Qt::QueuedConnection);
}

template <class F>
void ModoAjusteLuz::controle(F&& f) {
  // The user acts again: a refusal said before gives way.
  if (std::exchange(recusa_dita_, false)) janela_.escreve_status(QString());
  // An arrow or the slider steps from the gap in force, never from a text Enter refused.
  if (luz_recusada_) txt_luz->setText(qs(painel_.txt_luz));
  painel_.txt_luz = txt_luz->text().toStdString();
  painel_.slider_luz.define_posicao(slider_luz->sliderPosition());
  gravado_ = true;
  try {
    f();
  } catch (const std::exception& e) {
    janela_.escreve_status(QString::fromUtf8(e.what()));
  }
  gravado_ = true;
  mostra_painel();
}

void ModoAjusteLuz::mostra_painel() {
  atualizando_ = true;
  slider_luz->setRange(painel_.slider_luz.minimo, painel_.slider_luz.maximo);
  slider_luz->setValue(painel_.slider_luz.posicao);
  txt_luz->setText(qs(painel_.txt_luz));
  txt_luz->setModified(false);
  marca_recusa(txt_luz, false);
  luz_recusada_ = false;
  luz_sem_cedagem->setText(qs(painel_.luz_sem_cedagem));
  udluz->setValue(painel_.udluz);
  lbludluz->setText(QString::number(udluz->value()));
  atualizando_ = false;
}

void ModoAjusteLuz::executa(Comando c) {
  if (c == Comando::ModoAjusteLuz) mnu_modo_ajuste_luz_Click();
}

void ModoAjusteLuz::mnu_modo_ajuste_luz_Click() {
  if (janela_.painel_visivel(AreaPainel::BarraAjusteLuz)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    janela_.mostra_modo(Comando::ModoAjusteLuz);
    const int largura = std::max(100, sp_ajusteluz->width());
    sp_ajusteluz->setSizes({largura * 65 / 100, largura * 35 / 100});
    const int altura = std::max(100, spt_gridluz->height());
    spt_gridluz->setSizes({altura * 10 / 100, altura * 90 / 100});
    entra_ajuste_luz(janela_.projeto(), painel_);
    mostra_painel();
    conf_grid_ajusteluz();
    janela_.atualiza_vista_atual();
    janela_.define_titulo_modo(396);
  } catch (const std::exception& e) {
    janela_.escreve_status(QString::fromUtf8(e.what()));
  }
  QApplication::restoreOverrideCursor();
}

void ModoAjusteLuz::atualiza_modo_ajuste_luz() {
  sincroniza_contexto_modo(janela_, ctx_, VistaDesenhada::AjusteLuz);
  Projeto& prj = janela_.projeto();
  if (prj.passe_atual < 2) prj.passe_atual = 2;
  // The exit bar is always drawn here; the user's switch stays as it is.
  desenha_figura_passe(janela_, ctx_, *figura_, VistaAtualizada::AjusteLuz, 2, true);
}

void ModoAjusteLuz::conf_grid_ajusteluz() {
  Projeto& prj = janela_.projeto();
  const int p = prj.passe_atual;
  if (p >= 1 && p <= kMaxPasses) {
    // The limit of the pass: a value the pass did not hold yet is stored and saved.
    const std::string antes = prj.dados_equip[p][18];
    painel_.udluz = limite_do_passe(prj, p);
    if (prj.dados_equip[p][18] != antes && gravado_) gravado_ = janela_.grava();
    atualizando_ = true;
    udluz->setValue(painel_.udluz);
    lbludluz->setText(QString::number(painel_.udluz));
    atualizando_ = false;
  }
  const GradeAjusteLuz g = ::conf_grid_ajusteluz(prj, painel_.udluz);
  platform::GridControl& fg = *fgajusteluz_;
  fg.setRedraw(false);
  fg.setCols(4);
  fg.setFixedRows(1);
  fg.setRows(static_cast<int>(g.linhas.size()) + 1);
  rotulo_limite->setText(qs(g.rotulo_limite));
  for (int c = 0; c < 4; ++c) {
    fg.setTextMatrix(0, c, qs(g.cabecalho[c]));
    fg.setColWidth(c, g.larguras[c]);
    fg.setColAlignment(c, Qt::AlignHCenter | Qt::AlignBottom);
  }
  for (int r = 1; r <= static_cast<int>(g.linhas.size()); ++r) {
    const LinhaGradeLuz& l = g.linhas[r - 1];
    for (int c = 0; c < 4; ++c) {
      fg.clearCell(r, c);
      fg.setTextMatrix(r, c, qs(l.textos[c]));
      fg.setForeColor(r, c, l.cor.cor);
      if (QTableWidgetItem* it = fg.item(r - 1, c)) {
        QFont f = it->font();
        f.setBold(l.cor.negrito);
        it->setFont(f);
        it->setToolTip(qs(l.motivo));
      }
    }
  }
  fg.setRedraw(true);
  // The status bar keeps the words of a save that failed in this control.
  if (!gravado_) return;
  if (g.status == StatusLegendaLuz::Escreve) {
    legenda_ = qs(g.legenda);
    janela_.escreve_status(legenda_);
  } else if (g.status == StatusLegendaLuz::Limpa) {
    janela_.escreve_status(QString());
  }
}

bool ModoAjusteLuz::passe_alterado(int) {
  if (!janela_.modos().modo_ajuste_luz) return false;
  // Another pass: the refusal of the gap typed for the earlier one gives way.
  if (std::exchange(recusa_dita_, false)) janela_.escreve_status(QString());
  mostra_passe_ajuste_luz(janela_.projeto(), painel_);
  mostra_painel();
  janela_.atualiza_vista_atual();
  conf_grid_ajusteluz();
  return true;
}
