#include "views/modo_simulador.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "modos/estado.h"
#include "calc/calculo.h"
#include "calc/simulador/acos_simulador.h"
#include "model/banco_projeto.h"  // carrega_projeto
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/deslizante.h"
#include "platform/qt/picture_box.h"
#include "platform/strings.h"
#include "views/simulador_desenho.h"
#include "views/simulador_seta.h"
#include "views/trens_faixa.h"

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

// A value box holds five digits and a decimal however small the window: a narrower box would
// show the end of a number only ("100" of 1100).
void largura_caixa(QLineEdit* caixa) {
  const int largura = caixa->fontMetrics().horizontalAdvance(QStringLiteral("00000,0")) + 12;
  caixa->setMinimumWidth(largura);
  caixa->setMaximumWidth(std::max(64, largura));
}

// The grey of a read-only box, or the white of one that takes a value.
void pinta_caixa(QLineEdit* caixa, bool cinza) {
  caixa->setStyleSheet(cinza ? QStringLiteral("QLineEdit { background-color: rgb(216, 208, 200); }") : QString());
}



}  // namespace

ModoSimulador::ModoSimulador(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_simulador"));
  cria_painel(janela.area(AreaPainel::ValoresSimulador));
  QWidget* area_figura = janela.area(AreaPainel::FiguraSimulador);
  figura_ = new platform::PictureBox(area_figura);
  figura_->setObjectName(QStringLiteral("figura_simulador_desenho"));
  layout_de(area_figura)->addWidget(figura_);
  ctx_.superficies.simulador = &figura_->surface();

  // A failed save is said by the main window; the reload that follows it is then left out, as the
  // file lacks the edit: the edit stays on screen and the cycle goes on with it. A control's later
  // saves are left out too (said once per control; the next control tries again).
  passos_.grava = [this] {
    if (gravado_) gravado_ = janela_.grava();
  };
  passos_.carrega = [this] {
    if (gravado_) carrega_projeto(janela_.projeto());
  };
  passos_.calcula = [this] {
    calcula_laminador(janela_.projeto(), {.modo_velocidade = janela_.estado().modo_velocidade_ativo});
  };
  passos_.redesenha = [this] { janela_.atualiza_vista_atual(); };
  passos_.escreve_valores = [this] { escreve_dados_passe_simulador(); };
  mostra_painel();
}

void ModoSimulador::cria_painel(QWidget* area) {
  auto* valores = new QWidget(area);  // the rows of pic1
  valores->setObjectName(QStringLiteral("valores_simulador_linhas"));
  layout_de(area)->addWidget(valores);
  auto* grade = new QGridLayout(valores);
  grade->setVerticalSpacing(6);
  const int d = janela_.projeto().deslocamento_idioma;
  struct Def {
    LinhaSimulador* modelo;
    LinhaValor valor;
    const char *rotulo, *esquerda, *slider, *direita, *caixa, *unidade;
    int texto;
  };
  // The row labels of the gap, the temperature and the diameter were Label1, Label2 and Label4.
  const Def defs[] = {
      {&painel_.luz, LinhaValor::Luz, "rotulo_luz_simulador", "seta_luz_esquerda", "sl1", "seta_luz_direita",
       "txt_luz_simulador", "mm", 251},
      {&painel_.temperatura, LinhaValor::Temperatura, "rotulo_temperatura", "seta_temp_esquerda", "sl2",
       "seta_temp_direita", "txt_temperatura_simulador", "°C", 300},
      {&painel_.rotacao, LinhaValor::Rotacao, "im_setarotacaoe", "seta_esquerda_rotacao", "slider_rotacao",
       "seta_rotacao_direita", "txt_rotacao_simulador", "rpm", 785},
      {&painel_.diametro, LinhaValor::Diametro, "rotulo_diametro", "seta_diametro_esquerda", "slider_diametro",
       "seta_diametro_direita", "txt_diametro_simulador", "mm", 786},
  };
  int r = 0;
  for (const Def& def : defs) {
    Linha l{def.modelo, def.valor, new QSlider(Qt::Horizontal, valores), new QLineEdit(valores),
            new SetaClicavel(true, def.esquerda, valores), new SetaClicavel(false, def.direita, valores)};
    l.slider->setObjectName(QString::fromLatin1(def.slider));
    l.slider->setMinimumWidth(105);
    l.caixa->setObjectName(QString::fromLatin1(def.caixa));
    largura_caixa(l.caixa);
    grade->addWidget(rotulo(valores, def.rotulo, qs(texto(def.texto, d))), r, 0);
    grade->addWidget(l.esquerda, r, 1);
    grade->addWidget(l.slider, r, 2);
    grade->addWidget(l.direita, r, 3);
    grade->addWidget(l.caixa, r, 4);
    grade->addWidget(new QLabel(QString::fromUtf8(def.unidade), valores), r, 5);
    linhas_.push_back(l);
    ++r;
  }
  grade->addWidget(rotulo(valores, "rotulo_aco", qs(texto(287, d))), r, 0);  // Label5
  cmb_aco_laminado = new QComboBox(valores);
  cmb_aco_laminado->setObjectName(QStringLiteral("cmb_aco_laminado"));
  cmb_aco_laminado->setEditable(true);
  cmb_aco_laminado->setInsertPolicy(QComboBox::NoInsert);
  grade->addWidget(cmb_aco_laminado, r, 1, 1, 3);
  txt_fator_simulador = new QLineEdit(valores);
  txt_fator_simulador->setObjectName(QStringLiteral("txt_fator_simulador"));
  largura_caixa(txt_fator_simulador);
  grade->addWidget(txt_fator_simulador, r, 4);
  ++r;
  grade->addWidget(rotulo(valores, "rotulo_luz_sem_cedagem_simulador", qs(texto(824, d))), r, 0, 1, 4);  // Label3
  luz_sem_cedagem = rotulo(valores, "luz_sem_cedagem_simulador", QString());
  luz_sem_cedagem->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));
  grade->addWidget(luz_sem_cedagem, r, 4);
  grade->addWidget(new QLabel(QStringLiteral("mm"), valores), r, 5);
  grade->setRowStretch(r + 1, 1);
  grade->setColumnStretch(2, 1);

  for (Linha& l : linhas_) {
    const LinhaValor v = l.valor;
    QLineEdit* caixa = l.caixa;
    // A motor speed the mill does not take (its roll speeds follow the production) is said.
    const auto diz_recusa = [this, v] {
      if (v != LinhaValor::Rotacao) return;
      if (const auto motivo = recusa_rotacao_pela_producao(janela_.projeto())) status_da_caixa(motivo);
    };
    connect(l.esquerda, &SetaClicavel::clicked, this, [this, v, caixa, diz_recusa] {
      controle(caixa, [&] {
        seta_simulador(janela_.projeto(), painel_, v, false, passos_);
        diz_recusa();
      });
    });
    connect(l.direita, &SetaClicavel::clicked, this, [this, v, caixa, diz_recusa] {
      controle(caixa, [&] {
        seta_simulador(janela_.projeto(), painel_, v, true, passos_);
        diz_recusa();
      });
    });
    // The thumb left elsewhere than the value in force (a drag released, a click beside the thumb, a
    // key while its focus is drawn); the program's own settings are not moves.
    liga_deslizante(l.slider, [this, v, caixa, diz_recusa](int posicao) {
      if (atualizando_) return;
      controle(caixa, [&] {
        desliza_simulador(janela_.projeto(), painel_, v, posicao, passos_);
        diz_recusa();
      });
    });
    connect(l.caixa, &QLineEdit::returnPressed, this, [this, v, caixa] {
      // A box the user typed nothing into writes nothing, whatever its rounding of the value in
      // force: a refusal said before gives way.
      if (!texto_digitado(caixa)) return controle(caixa, [&] { linha(v).modelo->recusada = false; });
      controle(caixa, [&] {
        // A refusal in words; an accepted value takes the place of a refusal shown before.
        const auto motivo = confirma_caixa_simulador(janela_.projeto(), painel_, v, passos_);
        status_da_caixa(motivo);
      });
    });
    // Red while the typed text is refused; a box left without Enter shows the value in force again.
    connect(l.caixa, &QLineEdit::textEdited, this, [this, v] { marca_caixa(v); });
    l.caixa->installEventFilter(this);
  }
  connect(txt_fator_simulador, &QLineEdit::returnPressed, this, [this] {
    if (!texto_digitado(txt_fator_simulador)) return controle(txt_fator_simulador, [&] { painel_.fator_recusado = false; });
    controle(txt_fator_simulador, [&] {
      const auto motivo = confirma_fator_simulador(janela_.projeto(), painel_, passos_);
      status_da_caixa(motivo);
    });
  });
  connect(txt_fator_simulador, &QLineEdit::textEdited, this, [this] {
    marca_ao_digitar(txt_fator_simulador, janela_.projeto(), regra_fator_simulador());
  });
  txt_fator_simulador->installEventFilter(this);
  // A steel chosen in the open list, also the one shown; a key on the closed list, a name typed and
  // left, or the program's own setting of the list is no choice and writes nothing.
  lista_acos_ = cmb_aco_laminado->view()->window();
  lista_acos_->installEventFilter(this);
  connect(cmb_aco_laminado, &QComboBox::activated, this, [this](int i) {
    if (!std::exchange(lista_aberta_, false) || i < 0) return mostra_aco();
    aplica_aco(i);
  });
  // A name typed and confirmed with Enter is the choice of the steel of that name; a name the list
  // does not hold is refused aloud and the steel in force is shown again.
  QLineEdit* nome = cmb_aco_laminado->lineEdit();
  connect(nome, &QLineEdit::textEdited, this, [this] { aco_digitado_ = true; });
  connect(nome, &QLineEdit::returnPressed, this, [this] {
    if (!std::exchange(aco_digitado_, false)) return;
    const QString digitado = cmb_aco_laminado->lineEdit()->text().trimmed();
    const int i = cmb_aco_laminado->findText(digitado, Qt::MatchFixedString);
    if (i >= 0) return aplica_aco(i);
    mostra_aco();
    recusado_ = true;
    janela_.escreve_status(
        QStringLiteral("O aço \"%1\" não está na lista de aços: escolha um aço da lista.").arg(digitado));
  });
  cmb_aco_laminado->installEventFilter(this);
}

void ModoSimulador::aplica_aco(int i) {
  aco_digitado_ = false;
  const std::string nome = cmb_aco_laminado->itemText(i).toStdString();
  const int id = cmb_aco_laminado->itemData(i).toInt();
  controle(nullptr, [&] {
    escolhe_aco_simulador(janela_.projeto(), painel_, nome, fator_do_aco(janela_.projeto(), id), passos_);
  });
  mostra_aco();
}

bool ModoSimulador::eventFilter(QObject* objeto, QEvent* e) {
  // The steel list opened: the next activation is a choice in it. It closes before the choice is
  // announced, so the mark goes only once the events of its closing are done.
  if (objeto == lista_acos_) {
    if (e->type() == QEvent::Show) lista_aberta_ = true;
    else if (e->type() == QEvent::Hide) QTimer::singleShot(0, this, [this] { lista_aberta_ = false; });
    return false;
  }
  const bool esc = e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
  if (objeto == cmb_aco_laminado) {
    if (!cmb_aco_laminado->isVisible()) return false;
    // Typed text left without Enter (Esc, the focus elsewhere) gives way to the steel in force.
    const bool saiu = e->type() == QEvent::FocusOut && deixou_a_caixa(static_cast<QFocusEvent*>(e)->reason());
    if ((esc || saiu) && std::exchange(aco_digitado_, false)) {
      mostra_aco();
      return esc;
    }
    return false;
  }
  auto* caixa = qobject_cast<QLineEdit*>(objeto);
  if (!caixa || !caixa->isVisible() || !texto_digitado(caixa)) return false;
  const bool saiu = e->type() == QEvent::FocusOut && deixou_a_caixa(static_cast<QFocusEvent*>(e)->reason());
  if (!esc && !saiu) return false;
  mostra_em_vigor(caixa);
  return esc;
}

bool ModoSimulador::deixou_a_caixa(Qt::FocusReason motivo) {
  // A menu or another window over this one does not take the user out of the box.
  return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::MenuBarFocusReason;
}

void ModoSimulador::mostra_em_vigor(QLineEdit* caixa) {
  // The box shows the value in force again; a refusal it had said gives way.
  if (caixa == txt_fator_simulador) {
    painel_.fator = fator_em_vigor(janela_.projeto());
    painel_.fator_recusado = false;
    txt_fator_simulador->setText(qs(painel_.fator));
    txt_fator_simulador->setModified(false);
    marca_recusa(txt_fator_simulador, false);
  } else {
    for (Linha& l : linhas_) {
      if (l.caixa != caixa) continue;
      l.modelo->caixa = caixa_em_vigor(janela_.projeto(), l.valor);
      l.modelo->recusada = false;
      caixa->setText(qs(l.modelo->caixa));
      caixa->setModified(false);
      marca_caixa(l.valor);
    }
  }
  esquece_recusa();
}

ModoSimulador::Linha& ModoSimulador::linha(LinhaValor v) {
  for (Linha& l : linhas_)
    if (l.valor == v) return l;
  return linhas_.front();
}

bool ModoSimulador::editando(const QLineEdit* caixa) const { return caixa->hasFocus() && caixa->isModified(); }

bool ModoSimulador::caixa_cinza(LinhaValor v) { return linha(v).modelo->caixa_cinza; }

void ModoSimulador::marca_caixa(LinhaValor v) {
  Linha& l = linha(v);
  // A grey box takes nothing; a box that holds a refused text stays marked; a box shown by the
  // program holds the value in force.
  if (l.modelo->caixa_cinza) return pinta_caixa(l.caixa, true);
  if (!l.caixa->isModified()) {
    pinta_caixa(l.caixa, false);
    if (l.modelo->recusada) marca_recusa(l.caixa, true);
    return;
  }
  marca_ao_digitar(l.caixa, janela_.projeto(), regra_caixa_simulador(janela_.projeto(), v));
}

void ModoSimulador::le_caixas() {
  for (Linha& l : linhas_) l.modelo->caixa = l.caixa->text().toStdString();
  painel_.fator = txt_fator_simulador->text().toStdString();
}

void ModoSimulador::status_da_caixa(const std::optional<std::string>& motivo) {
  recusado_ = motivo.has_value();
  // An accepted value empties the status bar, unless its save failed and the bar says so.
  if (motivo) janela_.escreve_status(qs(*motivo));
  else if (gravado_) janela_.escreve_status(QString());
}

template <class F>
void ModoSimulador::controle(QLineEdit* caixa, F&& f) {
  le_caixas();
  // An accepted value takes the place of a refusal shown before.
  const bool recusa_anterior = std::exchange(recusado_, false);
  gravado_ = true;
  painel_.aviso.clear();
  try {
    f();
    if (recusa_anterior && !recusado_ && gravado_) janela_.escreve_status(QString());
    if (!recusado_ && gravado_) diz_se_nao_calculado();
    // What the control changed beyond its own value (the roll-diameter basis) is said last.
    if (!recusado_ && gravado_ && !painel_.aviso.empty()) janela_.escreve_status(qs(painel_.aviso));
  } catch (const std::exception& e) {
    janela_.escreve_status(QString::fromUtf8(e.what()));
  }
  gravado_ = true;
  if (caixa) caixa->setModified(false);
  mostra_painel();
}

void ModoSimulador::diz_se_nao_calculado() {
  // A value taken that leaves the pass not calculated says why, as the technical grid's heading
  // does; once the pass calculates again the reason goes.
  const Projeto& prj = janela_.projeto();
  const std::string motivo = motivo_passe_nao_calculado(prj, prj.passe_atual);
  if (!motivo.empty()) janela_.escreve_status(qs(motivo));
  else if (nao_calculado_) janela_.escreve_status(QString());
  nao_calculado_ = !motivo.empty();
}

void ModoSimulador::mostra_painel() {
  atualizando_ = true;
  for (Linha& l : linhas_) {
    const Deslizante& s = l.modelo->deslizante;
    l.slider->setRange(s.minimo, s.maximo);
    l.slider->setValue(s.posicao);
    l.slider->setEnabled(s.habilitado && !l.modelo->sem_valor);
    if (!editando(l.caixa)) l.caixa->setText(qs(l.modelo->caixa));
    l.caixa->setEnabled(l.modelo->caixa_habilitada);
    // A grey box shows a value given elsewhere (the project's initial temperature): no key gets in.
    l.caixa->setReadOnly(l.modelo->caixa_cinza);
    marca_caixa(l.valor);
    l.esquerda->setEnabled(l.modelo->setas_habilitadas && !l.modelo->sem_valor);
    l.direita->setEnabled(l.modelo->setas_habilitadas && !l.modelo->sem_valor);
  }
  linha(LinhaValor::Luz).slider->setToolTip(qs(painel_.dica_luz));
  if (!editando(txt_fator_simulador)) {
    txt_fator_simulador->setText(qs(painel_.fator));
    marca_recusa(txt_fator_simulador, painel_.fator_recusado);
  }
  txt_fator_simulador->setEnabled(painel_.fator_habilitado);
  cmb_aco_laminado->setEnabled(painel_.aco_habilitado);
  if (!cmb_aco_laminado->hasFocus() && cmb_aco_laminado->currentText() != qs(painel_.aco)) mostra_aco();
  luz_sem_cedagem->setText(qs(painel_.luz_sem_cedagem));
  atualizando_ = false;
}

void ModoSimulador::executa(Comando c) {
  if (c == Comando::ModoSimulador) mnu_modo_simulador_Click();
}

void ModoSimulador::mnu_modo_simulador_Click() {
  if (janela_.painel_visivel(AreaPainel::ValoresSimulador)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    Projeto& prj = janela_.projeto();
    janela_.mostra_modo(Comando::ModoSimulador);
    recusado_ = false;  // a refusal of an earlier visit went with the view
    carrega_combo_acos_simulador();
    valores_entrada_simulador(prj, painel_);
    // The simulator shows the pass the program is on, with the ranges of its stand: the same
    // panel a click on that stand or a pass step to it gives.
    const int t = DevolveTremAtual(prj, prj.passe_atual);
    if (t >= 1 && t <= kMaxTrens && prj.trens_laminador[t].tipo_do_trem == texto(398, prj.deslocamento_idioma))
      janela_.notifica(SimuladorEmTremContinuo{});
    configura_faixas();
    mostra_painel();
    janela_.atualiza_vista_atual();
    janela_.define_titulo_modo(596);
  } catch (const std::exception& e) {
    janela_.escreve_status(QString::fromUtf8(e.what()));
  }
  QApplication::restoreOverrideCursor();
}

void ModoSimulador::configura_faixas() {
  Projeto& prj = janela_.projeto();
  const int t = DevolveTremAtual(prj, prj.passe_atual);
  const int g = DevolveGaiolaAtual(prj, prj.passe_atual, t);
  // The current pass is always rolled: its rows take input.
  habilita_controles_simulador(painel_);
  painel_.rotacao.deslizante.habilitado = true;
  painel_.rotacao.caixa_habilitada = true;
  conf_min_max_slider(prj, painel_, t, g);
  passe_faixas_ = prj.passe_atual;
  habilita_desenho(true);
}

void ModoSimulador::habilita_desenho(bool sim) { janela_.habilita_botao(Comando::DesenhoCanal, sim); }

void ModoSimulador::esquece_recusa() {
  if (!std::exchange(recusado_, false)) return;
  janela_.escreve_status(QString());
}

void ModoSimulador::atualiza_modo_simulador() {
  // A stand that does not roll, picked in the strip: no pass is shown and nothing takes input.
  if (gaiola_nao_laminada_mostrada(janela_, true)) {
    figura_->surface().cls();
    figura_->refresh();
    desabilita_controles_simulador(painel_);
    habilita_desenho(false);
    mostra_painel();
    return;
  }
  // Another pass (a step, a click, the go-to window), or rows left disabled: the ranges of its stand.
  // A refusal said for the earlier pass ends with the step.
  if (janela_.projeto().passe_atual != passe_faixas_) esquece_recusa();
  if (janela_.projeto().passe_atual != passe_faixas_ || !painel_.fator_habilitado) configura_faixas();
  sincroniza_contexto_modo(janela_, ctx_, VistaDesenhada::Simulador);
  desenha_figura_passe(janela_, ctx_, *figura_, VistaAtualizada::Simulador, 2, false);
  escreve_valores_simulador(janela_.projeto(), painel_);
  mostra_painel();
}

void ModoSimulador::escreve_dados_passe_simulador() {
  janela_.escreve_legenda_passe(VistaAtualizada::Simulador, figura_->surface());
  figura_->refresh();
  escreve_valores_simulador(janela_.projeto(), painel_);
  mostra_painel();
}

void ModoSimulador::carrega_combo_acos_simulador() {
  cmb_aco_laminado->clear();
  for (const AcoLista& a : lista_acos_simulador(janela_.projeto())) cmb_aco_laminado->addItem(qs(a.nome), a.id);
  mostra_aco();
}

void ModoSimulador::mostra_aco() {
  // The list highlights the project's steel; a name the list does not hold is only shown.
  const QString aco = qs(painel_.aco);
  aco_digitado_ = false;
  cmb_aco_laminado->setCurrentIndex(cmb_aco_laminado->findText(aco, Qt::MatchExactly));
  cmb_aco_laminado->setEditText(aco);
}

void ModoSimulador::reinicia_para_projeto_novo() {
  painel_ = PainelSimulador();
  passe_faixas_ = -1;
  cmb_aco_laminado->clear();
  mostra_painel();
}

void ModoSimulador::aplica_valores_online(const ValoresOnline& v) {
  const EditandoCaixas editando_caixas{editando(linha(LinhaValor::Luz).caixa), editando(linha(LinhaValor::Rotacao).caixa),
                                       editando(linha(LinhaValor::Temperatura).caixa)};
  controle(nullptr, [&] {
    aplica_valores_online_simulador(janela_.projeto(), painel_, v[kOnlineSpeed], v[kOnlineGap], v[kOnlineTemp],
                                    editando_caixas, passos_);
  });
}

void ModoSimulador::notifica(const Evento& evento) {
  if (const auto* g = std::get_if<GaiolaEscolhida>(&evento)) gaiola_escolhida_simulador(g->trem, g->gaiola, g->lamina);
  else if (std::holds_alternative<ProjetoReiniciado>(evento)) reinicia_para_projeto_novo();
  else if (std::holds_alternative<ProjetoCarregado>(evento)) carrega_combo_acos_simulador();
  else if (const auto* v = std::get_if<ValoresOnlineLidos>(&evento)) aplica_valores_online(v->valores);
}

void ModoSimulador::gaiola_escolhida_simulador(int trem, int gaiola, bool lamina) {
  // A click on a stand leaves the box of the refusal said before: the refusal ends with it.
  esquece_recusa();
  if (lamina) {
    // The stand's icon pressed: the motor-speed row takes input until its ranges say otherwise.
    painel_.rotacao.deslizante.habilitado = true;
    painel_.rotacao.caixa_habilitada = true;
    habilita_controles_simulador(painel_);
    conf_min_max_slider(janela_.projeto(), painel_, trem, gaiola);
    passe_faixas_ = janela_.projeto().passe_atual;
    habilita_desenho(true);
  } else {
    // A stand that does not roll: its pass is not shown, nothing takes input, no groove drawing.
    desabilita_controles_simulador(painel_);
    figura_->surface().cls();
    figura_->refresh();
    habilita_desenho(false);
  }
  mostra_painel();
}
