#include "views/modo_trens.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "modos/estado.h"
#include "calc/analise/grade_passes.h"
#include "model/navegacao/faixas.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "platform/strings.h"
#include "views/trens_faixa.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Does not let a value set from code run the handlers of the control.
class Atualizando {
 public:
  explicit Atualizando(bool& f) : f_(f), antes_(f) { f_ = true; }
  ~Atualizando() { f_ = antes_; }
  Atualizando(const Atualizando&) = delete;
  Atualizando& operator=(const Atualizando&) = delete;

 private:
  bool& f_;
  bool antes_;
};

}  // namespace

ModoTrens::ModoTrens(JanelaModos& janela) : janela_(janela) {
  setObjectName(QStringLiteral("modo_trens"));
  for (Painel p : {Painel::Tecnico, Painel::Simulador}) {
    PainelTrens& pt = painel(p);
    pt.controles = janela.controles_trens(p == Painel::Simulador);
    pt.faixa = new FaixaTrens(pt.controles.figura);
    pt.faixa->setObjectName(p == Painel::Tecnico ? QStringLiteral("pic_tecnica") : QStringLiteral("pic_te"));
    if (auto* l = pt.controles.figura->layout()) l->addWidget(pt.faixa);
    else (new QVBoxLayout(pt.controles.figura))->addWidget(pt.faixa);
    connect(pt.faixa, &FaixaTrens::icone_clicado, this,
            [this, p](int i, Qt::MouseButton b, QPoint g) { clica_icone(p, i, b, g); });
    connect(pt.faixa, &FaixaTrens::redimensionada, this, [this, p] {
      if (atualizando_ || painel(p).estado.trem == 0) return;
      sincroniza(p, false);
      redesenha(p);
    });
    // A panel that appears shows the current pass.
    connect(pt.faixa, &FaixaTrens::mostrada, this, [this, p] {
      if (atualizando_ || painel(p).estado.trem == 0) return;
      painel(p).estado.gaiola_nao_laminada.reset();
      sincroniza(p, true);
      redesenha(p);
    });
    connect(pt.controles.abas, &QTabBar::currentChanged, this, [this, p](int i) {
      if (!atualizando_ && i >= 0) seleciona_aba(p, i + 1);
    });
    connect(pt.controles.paginas, qOverload<int>(&QSpinBox::valueChanged), this, [this, p](int v) {
      if (!atualizando_) vira_pagina(p, v);
    });
  }
}

std::vector<Comando> ModoTrens::comandos() const {
  return {Comando::ProximoPasse, Comando::PasseAnterior, Comando::ProximoTrem, Comando::TremAnterior};
}

void ModoTrens::executa(Comando c) {
  switch (c) {
    case Comando::ProximoPasse:
      passo(Sentido::Proximo);
      break;
    case Comando::PasseAnterior:
      passo(Sentido::Anterior);
      break;
    case Comando::ProximoTrem:
    case Comando::TremAnterior: {
      // The technical tabs, whatever mode is ticked; nothing beyond the first or last train.
      const int t = painel(Painel::Tecnico).estado.trem + (c == Comando::ProximoTrem ? 1 : -1);
      if (t >= 1 && t <= trens_do_laminador(janela_.projeto())) seleciona_aba(Painel::Tecnico, t);
      break;
    }
    default:
      break;
  }
}

bool ModoTrens::painel_visivel(Painel p) const {
  const ModosVista m = janela_.modos();
  return p == Painel::Tecnico ? m.modo_tecnico : m.modo_simulador;
}

void ModoTrens::passo(Sentido sentido) {
  if (janela_.comando_marcado(Comando::TodosPasses)) return;
  const Projeto& prj = janela_.projeto();
  const ModosVista m = janela_.modos();
  if (m.modo_tecnico || m.modo_simulador) {
    const Painel p = m.modo_tecnico ? Painel::Tecnico : Painel::Simulador;
    PainelTrens& pt = painel(p);
    aplica(p, passo_faixa(prj, pt.estado, pt.faixa->largura_twips(), prj.passe_atual, sentido, /*repetindo=*/false));
  } else if (m.modo_ajuste_luz || m.modo_contato || janela_.comando_marcado(Comando::UmPasse)) {
    // The views of one pass: the neighbouring row of the rolling stands, then the motor chart;
    // at the first pass the gap and one-pass views redraw the chart only, the contact view nothing.
    if (const auto novo = passo_vista_analise(prj, prj.passe_atual, sentido)) {
      janela_.vai_para_passe(*novo);
      janela_.notifica(PasseMostrado{janela_.projeto().passe_atual});
    } else if (sentido == Sentido::Anterior && !m.modo_contato) {
      janela_.notifica(PasseMostrado{prj.passe_atual});
    }
  } else {
    // Any other view (the motor mode): no pass changes, the motor chart is drawn again.
    janela_.notifica(PasseMostrado{prj.passe_atual});
  }
}

void ModoTrens::seleciona_aba(Painel p, int trem) {
  janela_.encerra_edicao();
  PainelTrens& pt = painel(p);
  aplica(p, seleciona_trem(janela_.projeto(), pt.estado, pt.faixa->largura_twips(), trem, 1));
}

void ModoTrens::vira_pagina(Painel p, int pagina) {
  janela_.encerra_edicao();
  PainelTrens& pt = painel(p);
  if (pt.estado.trem == 0) return;
  aplica(p, mostra_pagina(janela_.projeto(), pt.estado, pt.faixa->largura_twips(), pagina));
}

void ModoTrens::clica_icone(Painel p, int icone, Qt::MouseButton botao, const QPoint& global) {
  // The strips take no focus: a click there ends the open editors as a click elsewhere does.
  janela_.encerra_edicao();
  PainelTrens& pt = painel(p);
  const Projeto& prj = janela_.projeto();
  const int largura = pt.faixa->largura_twips();
  const auto gaiola = gaiola_do_icone(prj, pt.estado, largura, icone);
  // The right button on the technical strip opens the stand's pop-up menu, for the clicked stand.
  if (p == Painel::Tecnico && botao == Qt::RightButton && gaiola)
    janela_.menu_gaiola(gaiola->trem, gaiola->gaiola, global);
  const auto novo = ::clica_icone(prj, pt.estado, largura, prj.passe_atual, icone);
  aplica(p, novo);
  // A stand that does not roll: the technical view shows no pass (the simulator hears below).
  if (p == Painel::Tecnico && !novo && pt.estado.gaiola_nao_laminada && painel_visivel(p))
    janela_.atualiza_vista_atual();
  if (p == Painel::Simulador && gaiola && (novo || pt.estado.gaiola_nao_laminada))
    janela_.notifica(GaiolaEscolhida{gaiola->trem, gaiola->gaiola, novo.has_value()});
}

void ModoTrens::aplica(Painel p, std::optional<int> passe) {
  // The main window tells the modes (passe_alterado: the strips follow) and refreshes the view.
  if (passe) janela_.vai_para_passe(*passe);
  else redesenha(p);
}

void ModoTrens::reinicia_para_projeto_novo() {
  for (Painel p : {Painel::Tecnico, Painel::Simulador}) {
    PainelTrens& pt = painel(p);
    pt.estado = {};
    pt.faixa->mostra({}, {});
  }
}

void ModoTrens::reconstroi_abas(Painel p) {
  const Projeto& prj = janela_.projeto();
  PainelTrens& pt = painel(p);
  Atualizando a(atualizando_);
  QTabBar* abas = pt.controles.abas;
  const int n = trens_do_laminador(prj);
  // One tab per train; the strip is never left without a tab.
  while (abas->count() > std::max(1, n)) abas->removeTab(abas->count() - 1);
  while (abas->count() < std::max(1, n)) abas->addTab(QString());
  for (int t = 1; t <= std::max(1, n); ++t)
    abas->setTabText(t - 1, n >= 1 ? qs(prj.trens_laminador[t].nome_do_trem) : QString());
  if (p != Painel::Tecnico) return;
  // One item per train in the train menu; an item selects its train in the panel of the ticked mode.
  QMenu* menu = janela_.menu_trens();
  if (!menu) return;
  menu->clear();
  for (int t = 1; t <= n; ++t) {
    QAction* a = menu->addAction(qs(prj.trens_laminador[t].nome_do_trem));
    a->setObjectName(QStringLiteral("mnu_tremdinamico_%1").arg(t - 1));
    connect(a, &QAction::triggered, this, [this, t] {
      janela_.encerra_edicao();
      const ModosVista m = janela_.modos();
      if (m.modo_tecnico) seleciona_aba(Painel::Tecnico, t);
      else if (m.modo_simulador) seleciona_aba(Painel::Simulador, t);
    });
  }
}

void ModoTrens::sincroniza(Painel p, bool segue_trem) {
  const Projeto& prj = janela_.projeto();
  PainelTrens& pt = painel(p);
  const auto l = localiza_passe(prj, prj.passe_atual);
  const int n = trens_do_laminador(prj);
  if (pt.estado.trem < 1 || pt.estado.trem > n) {
    if (l) acompanha_passe(prj, pt.estado, pt.faixa->largura_twips(), prj.passe_atual);
    else pt.estado = EstadoFaixaGaiolas{n >= 1 ? 1 : 0, 1, {}};
    return;
  }
  // A picked stand that does not roll stays shown until the pass changes.
  if (pt.estado.gaiola_nao_laminada && !segue_trem) return;
  if (l && (segue_trem || l->trem == pt.estado.trem))
    acompanha_passe(prj, pt.estado, pt.faixa->largura_twips(), prj.passe_atual);
}

void ModoTrens::redesenha(Painel p) {
  Projeto& prj = janela_.projeto();
  PainelTrens& pt = painel(p);
  FaixaGaiolas f = monta_faixa(prj, pt.estado, pt.faixa->largura_twips(), prj.passe_atual);
  pt.estado.pagina = f.pagina;
  {
    Atualizando a(atualizando_);
    if (pt.estado.trem >= 1 && pt.estado.trem <= pt.controles.abas->count())
      pt.controles.abas->setCurrentIndex(pt.estado.trem - 1);
    // Tabs changed while their panel is hidden do not tell its layout their height: without this
    // the panel could appear with its tab bar squeezed to nothing.
    pt.controles.abas->updateGeometry();
    const bool paginada = f.paginas > 1;
    pt.controles.paginas->setRange(1, std::max(1, f.paginas));
    pt.controles.paginas->setValue(f.pagina);
    pt.controles.paginas->setEnabled(paginada);
    pt.controles.legenda_paginas->setText(qs(f.legenda_pagina));
    const bool visivel = paginada && painel_visivel(p);
    pt.controles.paginas->setVisible(visivel);
    pt.controles.legenda_paginas->setVisible(visivel);
  }
  // The band reads "Gaiola não lamina" for a picked stand that does not roll; in the technical
  // panel it carries the caption of the current pass, written when the picture is painted.
  std::function<QString()> legenda;
  if (f.gaiola_nao_lamina) {
    legenda = [t = qs(texto(810, prj.deslocamento_idioma))] { return t; };
  } else if (p == Painel::Tecnico) {
    legenda = [this, selecionado = f.icone_selecionado > 0] {
      if (!selecionado) return QString();
      Projeto& atual = janela_.projeto();
      return qs(legenda_dados_passe(atual, FiguraLegenda::Trem, pega_numero_desenho(atual, atual.passe_atual)));
    };
  }
  pt.faixa->mostra(std::move(f), std::move(legenda));
}

bool ModoTrens::desenha_trens() {
  reconstroi_abas(Painel::Tecnico);
  const Projeto& prj = janela_.projeto();
  // A current pass that no rolling stand holds gives way to the mill's first rolled pass.
  const auto l = localiza_passe(prj, prj.passe_atual);
  if (!l || !gaiola_lamina(prj, l->trem, l->gaiola)) {
    const auto todos = passes_laminados(prj);
    if (!todos.empty()) {
      painel(Painel::Tecnico).estado.trem = 0;
      janela_.vai_para_passe(todos.front().linha);
      return true;
    }
  }
  sincroniza(Painel::Tecnico, false);
  redesenha(Painel::Tecnico);
  janela_.atualiza_vista_atual();
  return true;
}

bool ModoTrens::desenha_trens_simulador() {
  reconstroi_abas(Painel::Simulador);
  sincroniza(Painel::Simulador, false);
  redesenha(Painel::Simulador);
  return true;
}

void ModoTrens::seleciona_primeira_aba_trem() {
  if (trens_do_laminador(janela_.projeto()) >= 1) seleciona_aba(Painel::Tecnico, 1);
}

void ModoTrens::seleciona_aba_e_gaiola() {
  PainelTrens& pt = painel(Painel::Tecnico);
  pt.estado.gaiola_nao_laminada.reset();
  sincroniza(Painel::Tecnico, true);
  redesenha(Painel::Tecnico);
}

void ModoTrens::notifica(const Evento& evento) {
  if (std::holds_alternative<SimuladorEmTremContinuo>(evento)) seleciona_aba_e_gaiola_simulador();
  else if (std::holds_alternative<DadosPasseAlterados>(evento)) escreve_dados_passe_trem();
  else if (std::holds_alternative<ProjetoReiniciado>(evento)) reinicia_para_projeto_novo();
  else if (std::holds_alternative<EditorDadosFechado>(evento)) seleciona_primeira_aba_trem();
  else if (std::holds_alternative<ModoTecnicoMarcado>(evento)) seleciona_aba_e_gaiola();
  else if (std::holds_alternative<VistaRedesenhada>(evento) || std::holds_alternative<ProjetoRecalculado>(evento))
    // The caption over the trains names the results of the current pass as they now are.
    painel(Painel::Tecnico).faixa->reescreve_legenda();
}

void ModoTrens::seleciona_aba_e_gaiola_simulador() {
  PainelTrens& pt = painel(Painel::Simulador);
  pt.estado.gaiola_nao_laminada.reset();
  sincroniza(Painel::Simulador, true);
  redesenha(Painel::Simulador);
}

bool ModoTrens::passe_alterado(int) {
  for (Painel p : {Painel::Tecnico, Painel::Simulador}) {
    painel(p).estado.gaiola_nao_laminada.reset();
    sincroniza(p, true);
    redesenha(p);
  }
  return false;
}

void ModoTrens::escreve_dados_passe_trem() {
  if (painel(Painel::Tecnico).estado.trem != 0) redesenha(Painel::Tecnico);
}

bool ModoTrens::escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) {
  FiguraLegenda f;
  switch (vista) {
    case VistaAtualizada::Simulador: f = FiguraLegenda::Simulador; break;
    case VistaAtualizada::AjusteLuz: f = FiguraLegenda::AjusteLuz; break;
    case VistaAtualizada::Contato: f = FiguraLegenda::Contato; break;
    default: return false;
  }
  Projeto& prj = janela_.projeto();
  const std::string legenda = legenda_dados_passe(prj, f, pega_numero_desenho(prj, prj.passe_atual));
  // From 0, 300 twips of the picture, in its own font, in as many lines as the picture's width
  // needs (a pass's reason is whole); the picture's scale and colour are given back afterwards.
  const platform::ScaleMode modo = figura.scale_mode();
  const double l = figura.scale_left(), t = figura.scale_top(), w = figura.scale_width(), h = figura.scale_height();
  const platform::VbColor cor = figura.fore_color();
  figura.set_scale_mode(platform::ScaleMode::Twip);
  if (f != FiguraLegenda::Simulador) figura.set_fore_color(platform::kBlack);
  figura.set_current_x(0);
  figura.set_current_y(300);
  platform::print_wrapped(figura, legenda);
  figura.set_fore_color(cor);
  if (modo == platform::ScaleMode::User) figura.scale(l, t, l + w, t + h);
  else figura.set_scale_mode(modo);
  return true;
}
