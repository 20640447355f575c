#include "tools/frm_modo_velocidade.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "modos/estado.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/qt/caixa_valor.h"
#include "platform/qt/deslizante.h"
#include "platform/chart.h"
#include "platform/qt/chart_view.h"
#include "platform/vbnum.h"

namespace {

int posicao_slider(double v) {
  return static_cast<int>(std::clamp(platform::round_half_even(v), 1.0, 140.0));
}

QColor cor(Alarme a, bool borda) {
  switch (a) {
    case Alarme::Acima:
      return borda ? QColor(192, 0, 0) : QColor(255, 0, 0);
    case Alarme::Dentro:
      return borda ? QColor(0, 128, 0) : QColor(65, 105, 222);
    case Alarme::SemValor:
      break;
  }
  return borda ? QColor(128, 128, 128) : QColor(255, 255, 255);
}

}  // namespace

QuadroAlarmes::QuadroAlarmes(QWidget* pai) : QWidget(pai) { setMinimumHeight(110); }

void QuadroAlarmes::define(std::vector<PosicaoQuadro> posicoes) {
  posicoes_ = std::move(posicoes);
  update();
}

namespace {
constexpr double kEsquerdaQuadro = 46;  // room for the row names
}  // namespace

double QuadroAlarmes::passo_colunas() const {
  return (width() - kEsquerdaQuadro - 8) / (static_cast<double>(posicoes_.size()) + 1);
}
double QuadroAlarmes::esquerda_coluna(std::size_t k) const { return kEsquerdaQuadro + k * passo_colunas(); }
double QuadroAlarmes::largura_forma() const { return std::min(33.0, passo_colunas() * 0.8); }

std::vector<bool> QuadroAlarmes::nomes_escritos() const {
  std::vector<double> larguras;
  for (const PosicaoQuadro& q : posicoes_) larguras.push_back(fontMetrics().horizontalAdvance(QString::fromStdString(q.gaiola)));
  return platform::shown_labels(larguras, passo_colunas(), 6);
}

void QuadroAlarmes::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double passo = passo_colunas(), w = largura_forma(), h = 17;
  QFont negrito = font();
  negrito.setBold(true);
  p.setFont(negrito);
  const char* linhas[] = {"rpm", "kW", "Nm"};
  for (int r = 0; r < 3; ++r)
    p.drawText(QRectF(0, 6 + r * 21, kEsquerdaQuadro - 4, h), Qt::AlignRight | Qt::AlignVCenter, linhas[r]);
  p.setPen(QColor(128, 128, 128));
  p.drawLine(QPointF(33, 72), QPointF(width() - 8, 72));
  p.setFont(font());
  const std::vector<bool> escritos = nomes_escritos();
  for (std::size_t k = 0; k < posicoes_.size(); ++k) {
    const PosicaoQuadro& q = posicoes_[k];
    const double x = esquerda_coluna(k);
    const Alarme a[] = {q.rpm, q.kw, q.nm};
    for (int r = 0; r < 3; ++r) {
      p.setBrush(cor(a[r], false));
      p.setPen(QPen(cor(a[r], true), 1));
      p.drawRect(QRectF(x, 6 + r * 21, w, h));
    }
    // The stand names thinned to what fits side by side under the columns.
    if (!escritos[k]) continue;
    p.setPen(Qt::black);
    const QString nome = QString::fromStdString(q.gaiola);
    const double largura_nome = std::max(passo, fontMetrics().horizontalAdvance(nome) + 2.0);
    p.drawText(QRectF(x + w / 2 - largura_nome / 2, 76, largura_nome, 16), Qt::AlignCenter, nome);
  }
}

frm_modo_velocidade::frm_modo_velocidade(Projeto& prj, std::function<void(bool)> ativa_modo,
                                         std::function<bool()> grava, QWidget* pai)
    : QDialog(pai), prj_(prj), ativa_modo_(std::move(ativa_modo)), grava_(std::move(grava)) {
  setObjectName(QStringLiteral("frm_modo_velocidade"));
  define_pagina_ajuda(this, pagina_ajuda::modos, [this](const QString& texto) { lbl_status->setText(texto); });
  // No control box: the window closes through its two buttons only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xE0));
  setPalette(fundo);
  resize(900, 700);

  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  lbl_nova_velocidade = new QLabel(this);
  lbl_nova_velocidade->setObjectName(QStringLiteral("lbl_nova_velocidade"));
  QFont negrito = lbl_nova_velocidade->font();
  negrito.setBold(true);
  lbl_nova_velocidade->setFont(negrito);
  seta_luz_esquerda = new QToolButton(this);
  seta_luz_esquerda->setArrowType(Qt::LeftArrow);
  seta_luz_direita = new QToolButton(this);
  seta_luz_direita->setArrowType(Qt::RightArrow);
  sl1 = new QSlider(Qt::Horizontal, this);
  sl1->setObjectName(QStringLiteral("sl1"));
  sl1->setRange(1, 140);
  txt_prod_gap = new QLineEdit(this);
  txt_prod_gap->setObjectName(QStringLiteral("txt_prod_gap"));
  txt_prod_gap->setFixedWidth(70);
  auto* ms = new QLabel(QStringLiteral("m/s"), this);
  ms->setFont(negrito);
  botao_confirmar = new QPushButton(this);
  botao_confirmar->setObjectName(QStringLiteral("botao_confirmar"));
  botao_cancelar = new QPushButton(this);
  botao_cancelar->setObjectName(QStringLiteral("botao_cancelar"));
  for (QPushButton* b : {botao_confirmar, botao_cancelar}) b->setAutoDefault(false);
  topo->addWidget(lbl_nova_velocidade);
  topo->addWidget(seta_luz_esquerda);
  topo->addWidget(sl1, 1);
  topo->addWidget(seta_luz_direita);
  topo->addWidget(txt_prod_gap);
  topo->addWidget(ms);
  topo->addSpacing(12);
  topo->addWidget(botao_confirmar);
  topo->addWidget(botao_cancelar);
  raiz->addLayout(topo);
  lbl_status = new QLabel(this);
  lbl_status->setObjectName(QStringLiteral("lbl_status"));
  lbl_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl_status->setMinimumHeight(lbl_status->fontMetrics().height());
  raiz->addWidget(lbl_status);

  auto quadro_valores = [&](QGroupBox*& f, std::array<QLabel**, 4> valores, bool azul) {
    f = new QGroupBox(this);
    auto* g = new QGridLayout(f);
    const int textos[] = {818, 896, 816, 897};
    const char* unidades[] = {"(t/h):", "(m/s):", "(s):", "(t/h):"};
    for (int r = 0; r < 4; ++r) {
      auto* l = new QLabel(f);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      legendas_.push_back({l, textos[r]});
      l->setProperty("unidade", QString::fromUtf8(unidades[r]));
      *valores[static_cast<std::size_t>(r)] = new QLabel(azul ? QStringLiteral("-") : QString(), f);
      QLabel* v = *valores[static_cast<std::size_t>(r)];
      v->setFont(negrito);
      v->setMinimumWidth(80);
      if (azul) v->setStyleSheet(QStringLiteral("color: #000080"));
      g->addWidget(l, r, 0);
      g->addWidget(v, r, 1);
    }
    g->setColumnStretch(0, 1);
  };
  auto* valores = new QHBoxLayout;
  quadro_valores(quadro_atual, {&lbl_prod_continua, &lbl_vel_lamin, &lbl_gap_tarugos, &lbl_prod_com_gap}, false);
  quadro_valores(quadro_nova_velocidade,
                 {&lbl_prod_continua_nova, &lbl_vel_lamin_nova, &lbl_gap_tarugos_nova, &lbl_prod_com_gap_nova}, true);
  for (auto [w, n] : {std::pair<QWidget*, const char*>{quadro_atual, "quadro_atual"},
                      {lbl_prod_continua, "lbl_prod_continua"},
                      {lbl_vel_lamin, "lbl_vel_lamin"},
                      {lbl_gap_tarugos, "lbl_gap_tarugos"},
                      {lbl_prod_com_gap, "lbl_prod_com_gap"},
                      {quadro_nova_velocidade, "quadro_nova_velocidade"},
                      {lbl_prod_continua_nova, "lbl_prod_continua_nova"},
                      {lbl_vel_lamin_nova, "lbl_vel_lamin_nova"},
                      {lbl_gap_tarugos_nova, "lbl_gap_tarugos_nova"},
                      {lbl_prod_com_gap_nova, "lbl_prod_com_gap_nova"}})
    w->setObjectName(QString::fromLatin1(n));
  valores->addWidget(quadro_atual);
  valores->addWidget(quadro_nova_velocidade);
  raiz->addLayout(valores);

  auto* graficos = new QHBoxLayout;
  quadro_rotacao = new QGroupBox(this);
  quadro_rotacao->setObjectName(QStringLiteral("quadro_rotacao"));
  graf2 = new platform::ChartView(quadro_rotacao);
  (new QVBoxLayout(quadro_rotacao))->addWidget(graf2);
  quadro_potencia = new QGroupBox(this);
  quadro_potencia->setObjectName(QStringLiteral("quadro_potencia"));
  graf1 = new platform::ChartView(quadro_potencia);
  (new QVBoxLayout(quadro_potencia))->addWidget(graf1);
  graficos->addWidget(quadro_rotacao);
  graficos->addWidget(quadro_potencia);
  raiz->addLayout(graficos, 1);

  quadro_painel_alarmes = new QGroupBox(this);
  quadro_painel_alarmes->setObjectName(QStringLiteral("quadro_painel_alarmes"));
  quadro = new QuadroAlarmes(quadro_painel_alarmes);
  (new QVBoxLayout(quadro_painel_alarmes))->addWidget(quadro);
  raiz->addWidget(quadro_painel_alarmes);

  modifica_modo_velocidade();
  quadro->define(quadro_alarmes(prj_));
  inicial_ = guarda_estado_velocidade(prj_);
  if (ativa_modo_) ativa_modo_(true);

  const ValoresAcabador v = valores_abertura(prj_);
  lbl_gap_tarugos->setText(qs(v.gap));
  lbl_prod_continua->setText(qs(v.producao));
  lbl_vel_lamin->setText(qs(v.velocidade));
  lbl_prod_com_gap->setText(qs(v.producao_com_gap));
  double inicio = numero_de(v.velocidade, prj_.deslocamento_idioma).value_or(0);
  if (std::trunc(inicio) == 0) inicio = 1;
  sl1->setValue(posicao_slider(inicio));
  txt_prod_gap->setText(lbl_vel_lamin->text());
  graf1->show_chart(grafico_potencia_velocidade(prj_));
  graf2->show_chart(grafico_rotacao_velocidade(prj_));

  // The slider acts where the user leaves it, at the release of a drag or a click beside the thumb,
  // at once for a key: only when its thumb ends elsewhere than the speed in force.
  liga_deslizante(sl1, [this](int) { sl1_MouseUp(); });
  connect(seta_luz_direita, &QToolButton::clicked, this, [this] { seta_luz_direita_Click(); });
  connect(seta_luz_esquerda, &QToolButton::clicked, this, [this] { seta_luz_esquerda_Click(); });
  connect(txt_prod_gap, &QLineEdit::returnPressed, this, [this] { txt_prod_gap_Enter(); });
  connect(botao_confirmar, &QPushButton::clicked, this, [this] { botao_confirmar_Click(); });
  connect(botao_cancelar, &QPushButton::clicked, this, [this] { botao_cancelar_Click(); });
}

void frm_modo_velocidade::modifica_modo_velocidade() {
  const int d = prj_.deslocamento_idioma;
  setWindowTitle(QStringLiteral("TOV - ") + tx(893, d));
  lbl_nova_velocidade->setText(tx(894, d));
  botao_cancelar->setText(tx(27, d));
  botao_confirmar->setText(tx(940, d));
  quadro_atual->setTitle(tx(895, d));
  quadro_nova_velocidade->setTitle(tx(898, d));
  quadro_rotacao->setTitle(tx(785, d));
  quadro_potencia->setTitle(tx(311, d));
  quadro_painel_alarmes->setTitle(tx(907, d));
  for (auto& [l, n] : legendas_) l->setText(tx(n, d) + QStringLiteral(" ") + l->property("unidade").toString());
}

void frm_modo_velocidade::keyPressEvent(QKeyEvent* e) {
  // Enter belongs to the speed box; Escape does not close a window without a control box.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

PassoVelocidade frm_modo_velocidade::calcula_vel(std::optional<double> nova, bool mostra) {
  const PassoVelocidade passo = passo_velocidade(prj_, nova);
  aplicado_ = true;
  if (passo == PassoVelocidade::Recalculado && mostra) {
    const ValoresAcabador v = valores_nova_velocidade(prj_);
    lbl_gap_tarugos_nova->setText(qs(v.gap));
    lbl_prod_continua_nova->setText(qs(v.producao));
    lbl_vel_lamin_nova->setText(qs(v.velocidade));
    lbl_prod_com_gap_nova->setText(qs(v.producao_com_gap));
  }
  return passo;
}

void frm_modo_velocidade::redesenha() {
  graf1->show_chart(grafico_potencia_velocidade(prj_));
  graf2->show_chart(grafico_rotacao_velocidade(prj_));
  quadro->define(quadro_alarmes(prj_));
}

void frm_modo_velocidade::sl1_MouseUp() {
  // As the window always did: the step twice, so that a first step that only switched a
  // continuous production to rpm-driven speeds is followed by the real one. The thumb's place is
  // the speed (a step by keys is there before the slider's value follows).
  const int posicao = sl1->sliderPosition();
  calcula_vel(posicao, true);
  calcula_vel(posicao, true);
  redesenha();
  txt_prod_gap->setText(QString::number(posicao));
  marca_recusa(txt_prod_gap, false);
  lbl_status->clear();
}

void frm_modo_velocidade::seta_luz_direita_Click() {
  sl1->setValue(std::min(140, sl1->value() + 1));
  sl1_MouseUp();
  sl1_MouseUp();
}

void frm_modo_velocidade::seta_luz_esquerda_Click() {
  sl1->setValue(std::max(1, sl1->value() - 1));
  sl1_MouseUp();
  sl1_MouseUp();
}

void frm_modo_velocidade::txt_prod_gap_Enter() {
  // A box the user typed nothing into changes nothing, whatever its rounding of the speed in force.
  if (!texto_digitado(txt_prod_gap)) return;
  const std::string texto = ss(txt_prod_gap->text());
  const auto motivo = recusa_caixa(prj_, "frm_modo_velocidade", "txt_prod_gap", texto);
  marca_recusa(txt_prod_gap, motivo.has_value());
  lbl_status->setText(motivo ? qs(*motivo) : QString());
  // A refused speed changes nothing: the slider and the speeds in force stay as they are, and no
  // result is shown for it.
  const auto v = valor_caixa(prj_, "frm_modo_velocidade", "txt_prod_gap", texto);
  if (!v) {
    for (QLabel* l : {lbl_prod_continua_nova, lbl_vel_lamin_nova, lbl_gap_tarugos_nova, lbl_prod_com_gap_nova})
      l->setText(QStringLiteral("-"));
    return;
  }
  txt_prod_gap->setModified(false);
  sl1->setValue(posicao_slider(*v));
  // A step that only switched a continuous production to rpm-driven speeds is followed by the one
  // that applies the typed speed: Enter changes the project only by what the window then shows.
  if (calcula_vel(*v, true) == PassoVelocidade::SoModo) calcula_vel(*v, true);
  redesenha();
}

bool frm_modo_velocidade::toma_caixa(QWidget& caixa) {
  if (&caixa != txt_prod_gap) return true;
  txt_prod_gap_Enter();
  return !texto_digitado(txt_prod_gap);
}

void frm_modo_velocidade::botao_confirmar_Click() {
  // What the user confirms goes into the file now, not at some later save; a failed save is said by
  // the main window and the new speeds stay on screen.
  if (ativa_modo_) ativa_modo_(false);
  // A window in which no speed was applied confirms nothing: the file is not written.
  if (grava_ && aplicado_) grava_();
  accept();
}

void frm_modo_velocidade::botao_cancelar_Click() {
  // The project goes back exactly as the window found it: data, results and calculated passes.
  if (ativa_modo_) ativa_modo_(false);
  restaura_estado_velocidade(prj_, inicial_);
  reject();
}

void ModoVelocidade::executa(Comando) {
  frm_modo_velocidade janela(
      janela_.projeto(), [this](bool ativo) { janela_.estado().modo_velocidade_ativo = ativo; },
      [this] { return janela_.grava(); }, janela_.janela_principal());
  janela_.interacao().executa(janela);
  janela_.estado().modo_velocidade_ativo = false;
  // The window recalculated the mill, confirmed or cancelled: the main window's views and the pass
  // caption show the mill as it now stands (a failed save was said by the save itself).
  janela_.notifica(ProjetoRecalculado{});
  janela_.notifica(DadosPasseAlterados{});
}
