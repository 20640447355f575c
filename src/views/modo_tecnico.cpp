#include "views/modo_tecnico.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "modos/estado.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "views/cores.h"
#include "views/grade_tecnica_painel.h"
#include "views/plotagem_contorno.h"
#include "views/trens_faixa.h"

namespace {

QVBoxLayout* layout_de(QWidget* area) {
  if (auto* l = qobject_cast<QVBoxLayout*>(area->layout())) return l;
  auto* l = new QVBoxLayout(area);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

}  // namespace

// The sample of a colour scheme (0..8) for the preferences window: a pass as the technical picture
// shows it, on the scheme's background the gap opening, the entry bar in its colour and, inside it,
// the exit bar in its own.
QPixmap amostra_esquema(int esquema) {
  QPixmap p(156, 86);
  auto cor = [&](int elemento, QColor sem_cor) {
    const auto c = cor_do_esquema_em_uso(esquema, elemento);
    return c ? platform::to_qcolor(*c) : sem_cor;
  };
  p.fill(cor(1, Qt::white));
  QPainter g(&p);
  g.fillRect(QRect(0, 38, p.width(), 10), Qt::white);
  g.setPen(QPen(Qt::darkGray, 1));
  g.setBrush(cor(2, Qt::white));
  g.drawRoundedRect(QRect(50, 15, 56, 56), 6, 6);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(cor(3, Qt::white));
  g.drawRoundedRect(QRect(44, 24, 68, 38), 8, 8);
  return p;
}

ModoTecnico::ModoTecnico(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_tecnico"));
  QWidget* area_grade = janela.area(AreaPainel::GradeTecnica);
  painel_ = new PainelGradeTecnica(janela, area_grade);
  layout_de(area_grade)->addWidget(painel_);
  QWidget* area_figura = janela.area(AreaPainel::FiguraTecnica);
  figura_ = new platform::PictureBox(area_figura);
  figura_->setObjectName(QStringLiteral("figura_tecnica_desenho"));
  layout_de(area_figura)->addWidget(figura_);
  ctx_.superficies.tecnica = &figura_->surface();

  // The grid's column widths are the window's settings: written back as the user resizes them.
  connect(painel_->grade->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (!aplicando_larguras_) janela_.colunas_grade_tecnica() = painel_->larguras_colunas();
  });
}

DesenhoModoTecnico ModoTecnico::desenho() {
  DesenhoModoTecnico d;
  const EstadoPrograma& e = janela_.estado();
  d.mostra_canal = e.mostra_canal;
  d.mostra_barra_entrada = e.mostra_barra_entrada;
  d.mostra_barra_saida = e.mostra_barra_saida;
  d.redesenha_vista = [this](int p) {
    auto passe = static_cast<std::int16_t>(p);
    redesenha_vista(janela_.projeto(), ctx_, passe);
  };
  d.pinta_fundo = [this] {
    if (auto cor = cor_do_esquema_em_uso(ctx_.entrada.esquema_cores, 1)) ctx_.superficies.tecnica->set_back_color(*cor);
  };
  d.desenha_passe = [this](const std::string& tipo, int p, int parte) {
    ctx_.superficies.tecnica->set_draw_style(platform::DrawStyle::Solid);
    ::desenha_passe(janela_.projeto(), ctx_, tipo, p, parte);
  };
  d.atualiza_figuras = [this] { figura_->refresh(); };
  d.desenha_eixos_vista = [this] { ::desenha_eixos_vista(janela_.projeto(), ctx_); };
  d.desenha_graf_motor = [this](int p) { janela_.notifica(PasseMostrado{p}); };
  return d;
}

void ModoTecnico::notifica(const Evento& evento) {
  if (std::holds_alternative<ProjetoReiniciado>(evento)) painel_->estado().reinicia_para_projeto_novo();
  else if (std::holds_alternative<ProjetoCarregado>(evento)) painel_->estado().recolher_esforcos_pendente = true;
  else if (std::holds_alternative<FocoDeixado>(evento)) painel_->encerra_editores();
  else if (std::holds_alternative<GradeTecnicaDesatualizada>(evento) || std::holds_alternative<JanelaRedimensionada>(evento)) {
    // Once no stand that does not roll is shown, the sections the user opened come back.
    if (!gaiola_nao_laminada_mostrada(janela_, false)) painel_->estado().reabre_guardadas();
    painel_->preenche_grade_tecnica();
  }
}

void ModoTecnico::sincroniza_contexto() {
  const EstadoPrograma& e = janela_.estado();
  ctx_.entrada.esquema_cores = e.esquema_cores;
  ctx_.entrada.mostra_canal = e.mostra_canal;
  ctx_.entrada.mostra_barra_entrada = e.mostra_barra_entrada;
  ctx_.entrada.mostra_barra_saida = e.mostra_barra_saida;
  const ModosVista modos = janela_.modos();
  // The mode whose picture is drawn; a drawing checks them in this order.
  ctx_.entrada.vista = modos.modo_simulador    ? VistaDesenhada::Simulador
                       : modos.modo_tecnico    ? VistaDesenhada::Tecnica
                       : modos.modo_ajuste_luz ? VistaDesenhada::AjusteLuz
                       : modos.modo_contato    ? VistaDesenhada::Contato
                                               : VistaDesenhada::Nenhuma;
  ctx_.entrada.janela_desenho_canal = modos.desenho;
  ctx_.entrada.vista_todos_passes = janela_.comando_marcado(Comando::TodosPasses);
  ctx_.entrada.vista_um_passe = janela_.comando_marcado(Comando::UmPasse);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    ctx_.entrada.tela_largura_px = tela->size().width();
    ctx_.entrada.tela_altura_px = tela->size().height();
  }
}

void ModoTecnico::atualiza_modo_tecnico(bool apenas_grade) {
  // The widths read from the settings at start-up reach the grid with its first refresh.
  if (!larguras_aplicadas_) {
    aplicando_larguras_ = true;
    painel_->define_larguras_colunas(janela_.colunas_grade_tecnica());
    aplicando_larguras_ = false;
    larguras_aplicadas_ = true;
  }
  sincroniza_contexto();
  // A stand that does not roll, picked in the strip: the grid shows the current pass but takes no
  // edit, the picture shows no pass and the groove cannot be drawn, until a rolling stand is picked.
  const bool nao_lamina = gaiola_nao_laminada_mostrada(janela_, false);
  painel_->redesenho_redimensionamento = janela_.estado().redesenho_redimensionamento;
  painel_->atualiza_modo_tecnico(apenas_grade || nao_lamina, desenho());
  painel_->redesenho_redimensionamento = false;
  if (nao_lamina) {
    painel_->grade->setEnabled(false);
    figura_->surface().cls();
    figura_->refresh();
  }
  if (!apenas_grade) janela_.habilita_botao(Comando::DesenhoCanal, !nao_lamina);
}
