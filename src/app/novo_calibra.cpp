#include "app/novo_calibra.h"
#include "app/tabela_modos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QAbstractSpinBox>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <ctime>

#include "model/configuracao.h"
#include "app/frm_aco.h"
#include "app/frm_notas.h"
#include "model/gaiola_laminacao.h"
#include "modos/icones.h"
#include "app/imprime_graficos_motor.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "model/online.h"
#include "tools/frm_blocos.h"
#include "tools/frm_canal_usinado.h"
#include "tools/frm_graficos.h"
#include "tools/frm_modo_aco.h"
#include "tools/frm_modo_tensoes.h"
#include "tools/frm_reducao_media.h"
#include "tools/relat_reducao.h"
#include "tools/frm_modo_velocidade.h"
#include "app/preferencias.h"
#include "app/propriedades.h"
#include "app/sobre.h"
#include "platform/qt/textos.h"
#include "calc/calculo.h"
#include "drawing/modo_desenho.h"
#include "editor/modo_editor_dados.h"
#include "views/modo_contato.h"
#include "views/modo_motor.h"
#include "views/todos_passes.h"
#include "views/um_passe.h"
#include "model/banco_projeto.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/ini.h"
#include "platform/qt/chart_view.h"
#include "platform/vbnum.h"
#include "reports/modo_relatorios.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_ajuste_luz.h"
#include "views/modo_simulador.h"
#include "views/modo_tecnico.h"
#include "views/modo_trens.h"

bool novo_calibra::conexao_aberta(const Projeto& p) { return p.conexao_projeto && p.conexao_projeto->is_open(); }

namespace {

// Shown only while a project is on screen.
bool com_projeto(const LinhaComando& l) {
  return l.exibicao == Exibicao::ComProjeto || l.exibicao == Exibicao::InicioEComProjeto;
}

}  // namespace

// =================================================================================================
// Construction

novo_calibra::novo_calibra(std::shared_ptr<InteracaoUsuario> interacao, QWidget* pai)
    : QMainWindow(pai), interacao_(std::move(interacao)), projeto_(std::make_unique<Projeto>()) {
  if (!interacao_) interacao_ = std::make_shared<InteracaoTela>();
  define_interacao_da_saida(interacao_.get());
  setObjectName(QStringLiteral("novo_calibra"));
  define_titulo(QStringLiteral("Sistema TOV"));
  setWindowIcon(icone_programa());
  encerra_programa = [] { QCoreApplication::exit(0); };

  temporizador_redesenho = new QTimer(this);
  temporizador_redesenho->setObjectName(QStringLiteral("temporizador_redesenho"));
  temporizador_redesenho->setSingleShot(true);
  temporizador_redesenho->setInterval(100);
  temporizador_online = new QTimer(this);
  temporizador_online->setObjectName(QStringLiteral("temporizador_online"));
  temporizador_online->setInterval(20000);

  cria_menus();
  cria_toolbar();
  cria_paineis();
  conecta_sinais();
  statusBar()->setObjectName(QStringLiteral("sb1"));
  // F1 in every window of the program opens the page of the window that has the focus; this one's
  // is the first page, and it says on its status line what could not be opened.
  instala_tecla_ajuda(this, *interacao_);
  define_pagina_ajuda(this, pagina_ajuda::inicio, [this](const QString& texto) { mostra_status(texto); });
  modifica_novocalibra();

#ifndef QT_NO_SESSIONMANAGER
  // The desktop session is ending: the session manager waits for the answer of the close question.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(
        app, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& sessao) {
          const bool pode_perguntar = sessao.allowsInteraction();
          const bool termina = fim_da_sessao(pode_perguntar);
          if (pode_perguntar) sessao.release();
          if (!termina) sessao.cancel();
        },
        Qt::DirectConnection);
#endif
}

// The panels go before the modes that fill them, so that no widget reaches a mode already gone.
novo_calibra::~novo_calibra() {
  define_interacao_da_saida(nullptr);
  delete takeCentralWidget();
  modos_.clear();
}

void novo_calibra::cria_menus() {
  const auto tabela = tabela_comandos();
  itens_linha_.assign(tabela.size(), nullptr);
  std::map<std::string, QMenu*, std::less<>> menus;
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const LinhaComando& l = tabela[i];
    const QString nome = QString::fromLatin1(l.nome);
    QMenu* pai = l.menu ? menus.at(l.menu) : nullptr;
    QAction* a = nullptr;
    switch (l.tipo) {
      case TipoLinha::Menu: {
        QMenu* m = pai ? pai->addMenu(QString()) : menuBar()->addMenu(QString());
        m->setObjectName(nome);
        menus[l.nome] = m;
        a = m->menuAction();
        break;
      }
      case TipoLinha::Popup: {
        auto* m = new QMenu(this);
        m->setObjectName(nome);
        menus[l.nome] = m;
        continue;
      }
      case TipoLinha::Separador:
        a = pai->addSeparator();
        break;
      case TipoLinha::Item:
        a = pai->addAction(QString());
        if (const QKeySequence atalho(l.atalho); !atalho.isEmpty()) a->setShortcut(atalho);
        break;
      case TipoLinha::Botao:
        continue;
    }
    if (!nome.isEmpty()) a->setObjectName(nome);
    itens_linha_[i] = a;
    // The mode and view in force are read from the check marks.
    if (l.tipo == TipoLinha::Item && l.marca != Marca::Nenhuma) a->setCheckable(true);
    a->setChecked(l.marca == Marca::Marcada);
    if (l.exibicao == Exibicao::Nunca) a->setVisible(false);
    // The commands of the modes stay disabled until a mode answers them; an item with no handler
    // at all stays disabled for good.
    if (l.tipo == TipoLinha::Item && (l.comando || !l.acao)) a->setEnabled(false);
    // A command's own item (its tick and enabled state) is its item answered by the mode: for the
    // groove drawing, the Ferramentas item, listed after the print item that also runs it.
    if (l.tipo == TipoLinha::Item && l.comando && !l.acao) itens_comando_[*l.comando] = a;
  }
  mnu_trem_menu = menus.at("mnu_trem");
  mnu_dummy = menus.at("mnu_dummy");
  mnu_modo_tecnico = item("mnu_modo_tecnico");
  mnu_modo_simulador = item("mnu_modo_simulador");
  mnu_modo_ajuste_luz = item("mnu_modo_ajuste_luz");
  mnu_modo_contato = item("mnu_modo_contato");
  mnu_umpasse = item("mnu_umpasse");
  mnu_todospasses = item("mnu_todospasses");
  mnu_desenho = item("mnu_desenho");
  mnu_graf_reduc_media = item("mnu_graf_reduc_media");
  mnu_canal = item("mnu_canal");
  mnu_barraentrada = item("mnu_barraentrada");
  mnu_barra_saida = item("mnu_barra_saida");
  mnu_conexao_on = item("mnu_conexao_on");
  mnu_conexao_off = item("mnu_conexao_off");
  marca_exibicao();
  esconde_menu();
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].exibicao == Exibicao::InicioEComProjeto) itens_linha_[i]->setVisible(true);
}

QAction* novo_calibra::item(const char* nome) const {
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (std::string_view(tabela[i].nome) == nome && itens_linha_[i]) return itens_linha_[i];
  return nullptr;
}

void novo_calibra::cria_toolbar() {
  barra_ferramentas = new QToolBar(this);
  barra_ferramentas->setObjectName(QStringLiteral("barra_ferramentas"));
  barra_ferramentas->setMovable(false);
  barra_ferramentas->setFloatable(false);
  barra_ferramentas->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, barra_ferramentas);
  const auto tabela = tabela_comandos();
  botoes_linha_.assign(tabela.size(), nullptr);
  for (int n = 1; n <= 31; ++n) {
    const auto l = std::find_if(tabela.begin(), tabela.end(), [n](const LinhaComando& l) { return l.botao == n; });
    if (l == tabela.end()) {
      barra_ferramentas->addSeparator();
      continue;
    }
    const QString chave = QString::fromLatin1(l->chave);
    QAction* a = barra_ferramentas->addAction(icone_toolbar(chave), QString());
    a->setObjectName(QStringLiteral("tb_") + chave);
    a->setData(chave);
    if (l->tipo == TipoLinha::Botao && l->marca != Marca::Nenhuma) a->setCheckable(true);
    if (l->comando || !l->acao) a->setEnabled(false);
    numeros_botoes_[n] = a;
    botoes_[chave] = a;
    botoes_linha_[static_cast<std::size_t>(l - tabela.begin())] = a;
    connect(a, &QAction::triggered, this, [this, chave] { barra_ferramentas_ButtonClick(chave); });
  }
}

QAction* novo_calibra::botao_toolbar(int numero) const {
  if (numero < 1 || numero > 31) return nullptr;
  return numeros_botoes_[numero];
}

QAction* novo_calibra::botao_toolbar(const QString& chave) const {
  const auto it = botoes_.find(chave);
  return it == botoes_.end() ? nullptr : it->second;
}

void novo_calibra::conecta_sinais() {
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const LinhaComando& l = tabela[i];
    if (l.tipo != TipoLinha::Item || !(l.acao || l.comando)) continue;
    connect(itens_linha_[i], &QAction::triggered, this, [this, &l] {
      CursorOcupado ocupado;
      try {
        executa_linha(l);
      } catch (const std::exception& e) {
        relata_erro(QStringLiteral("Erro menu: "), e);
      }
      // Whatever the command did to the current pass, the pass label shows the pass it left.
      escreve_legenda_passe();
    });
  }

  connect(temporizador_redesenho, &QTimer::timeout, this, [this] {
    try {
      temporizador_redesenho_Timer();
    } catch (const std::exception& e) {
      mostra_status(qs(e.what()));
    }
  });
  connect(temporizador_online, &QTimer::timeout, this, [this] { temporizador_online_Timer(); });
  conecta_paineis();
}

// =================================================================================================
// Captions

void novo_calibra::modifica_novocalibra() {
  const int d = projeto_->deslocamento_idioma;
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const LinhaComando& l = tabela[i];
    if (QAction* a = itens_linha_[i]; a && (l.texto != 0 || *l.fixo))
      a->setText((l.texto != 0 ? tx(l.texto, d) : QString()) + QString::fromUtf8(l.fixo));
    // A button's text is its tooltip: a button without a tooltip has no text either.
    if (QAction* b = botoes_linha_[i]) {
      const QString dica = l.dica != 0 ? tx(l.dica, d) : QString::fromUtf8(l.dica_fixa);
      b->setToolTip(dica);
      b->setText(dica);
    }
  }
}

void novo_calibra::define_titulo_tecnico() { define_titulo_modo(394); }

namespace {

// "Sistema TOV - Modo Técnico - " + file name, then " - " + company and " - " + site, each only
// when it is configured. A mode text that ends in its dash gets the blank before the file name.
QString titulo_janela(QString modo, const Projeto& prj, const EstadoPrograma& e) {
  if (modo.endsWith(QLatin1Char('-'))) modo += QLatin1Char(' ');
  modo += qs(nome_arquivo_do_caminho(prj.caminho_projeto));
  for (const std::string& parte : {e.cliente.empresa, e.cliente.local})
    if (!qs(parte).trimmed().isEmpty()) modo += QStringLiteral(" - ") + qs(parte);
  return modo;
}

}  // namespace

void novo_calibra::define_titulo_modo(int texto) {
  define_titulo(titulo_janela(tx(texto, projeto().deslocamento_idioma), projeto(), estado_));
}

// =================================================================================================
// Toolbar and menu commands

void novo_calibra::relata_erro(const QString& prefixo, const std::exception& e) {
  // A save that failed on the way is said as such.
  if (projeto().gravacao_falhou && dynamic_cast<const platform::DbError*>(&e)) {
    diz_falha_gravacao(qs(mensagem_falha_gravacao(projeto().caminho_projeto, e)));
    return;
  }
  interacao_->mensagem(this, prefixo + qs(e.what()), QString(), InteracaoUsuario::Icone::Critico);
}

void novo_calibra::barra_ferramentas_ButtonClick(const QString& chave) {
  CursorOcupado ocupado;
  const LinhaComando* l = linha_do_botao(chave.toStdString());
  if (l && (estado_.projeto_aberto != 0 || l->sem_projeto)) {
    try {
      executa_linha(*l);
    } catch (const std::exception& e) {
      relata_erro(QStringLiteral("Erro toolbar: "), e);
    }
  }
  try {
    fim_clique_toolbar();
  } catch (const std::exception& e) {
    relata_erro(QStringLiteral("Erro toolbar: "), e);
  }
}

void novo_calibra::fim_clique_toolbar() {
  atualiza_vista_atual();
  if (mnu_umpasse->isChecked() && comando_conectado(Comando::UmPasse)) comandos_.at(Comando::UmPasse)();
  escreve_legenda_passe();
}

void novo_calibra::executa_linha(const LinhaComando& l) {
  // Every menu item, key and button moves the user elsewhere (a mode, a pass, a window): the open
  // editors end first, and the focus is left only where it can be seen.
  encerra_edicao();
  if (l.acao) (this->*l.acao)();
  else if (l.comando) executa_comando(*l.comando);
  confere_foco();
}

bool novo_calibra::toma_caixa(QWidget& caixa) {
  if (caixa.property("tov_grid_editor").toBool()) return true;
  QLineEdit* linha = qobject_cast<QLineEdit*>(&caixa);
  if (auto* lista = qobject_cast<QComboBox*>(&caixa)) linha = lista->lineEdit();
  if (!linha || tomando_caixa_) return true;
  // Return is how every box of the panels commits; the window has no default button to press. The
  // commit's own steps (a save, a refresh) end the editors again: the box is being taken already.
  tomando_caixa_ = true;
  QKeyEvent retorno(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(linha, &retorno);
  tomando_caixa_ = false;
  return true;
}

bool novo_calibra::toma_digitado() {
  encerra_edicao();
  return true;
}

void novo_calibra::encerra_edicao() {
  // What a box of the panels holds is taken first, as Tab would.
  toma_caixa_em_foco(*this);
  // Taking the focus away runs each editor's own focus loss; the event reaches the editors of a
  // window that is not active, which get no focus events. A stepper is no cell's editor: it keeps
  // the focus, so that the navigation its own arrows make leaves it as the user left it, and it
  // shows its own value afterwards (a hidden one loses the focus in confere_foco).
  const auto encerra = [](QWidget* f) {
    if (f && !qobject_cast<QAbstractSpinBox*>(f)) f->clearFocus();
  };
  if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) encerra(f);
  encerra(focusWidget());
  // Straight to the modes: nothing is saved, so the title's mark has nothing to say.
  for (std::size_t i = 0; i < modos_.size(); ++i) modos_[i]->notifica(FocoDeixado{});
}

void novo_calibra::confere_foco() {
  for (QWidget* f : {QApplication::focusWidget(), focusWidget()})
    if (f && isAncestorOf(f) && !f->isVisible()) f->clearFocus();
}

void novo_calibra::aplica_botoes_exibicao() {
  estado_.mostra_canal = !botao_toolbar(18)->isChecked();
  estado_.mostra_barra_entrada = !botao_toolbar(19)->isChecked();
  estado_.mostra_barra_saida = !botao_toolbar(20)->isChecked();
  marca_exibicao();
}

void novo_calibra::marca_exibicao() {
  // The View items are ticked while their part is drawn; a pressed toolbar button hides it.
  mnu_canal->setChecked(estado_.mostra_canal);
  mnu_barraentrada->setChecked(estado_.mostra_barra_entrada);
  mnu_barra_saida->setChecked(estado_.mostra_barra_saida);
}

bool novo_calibra::executa_comando(Comando c) {
  if (!comando_conectado(c)) return false;
  const auto acao = comandos_.at(c);  // a copy: the command may connect others
  for (const LinhaComando& l : tabela_comandos())
    if (l.comando == c && l.antes) {
      if (!(this->*l.antes)()) return true;
      break;
    }
  acao();
  return true;
}

bool novo_calibra::entra_desenho_canal() {
  // The mode left is kept in projeto_aberto for the drawing's return.
  if (mnu_modo_tecnico->isChecked()) estado_.projeto_aberto = 1;
  else if (mnu_modo_simulador->isChecked()) estado_.projeto_aberto = 2;
  else if (mnu_modo_ajuste_luz->isChecked()) estado_.projeto_aberto = 3;
  else if (mnu_modo_contato->isChecked()) estado_.projeto_aberto = 4;
  for (QAction* a : {mnu_modo_tecnico, mnu_modo_simulador, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_todospasses})
    a->setChecked(false);
  mnu_desenho->setChecked(true);
  return true;
}

bool novo_calibra::marca_grafico_reducao() {
  mnu_graf_reduc_media->setChecked(true);
  return true;
}

bool novo_calibra::confirma_impressao_motor() { return interacao_->pergunta(this, tx(956), tx(946)); }

int novo_calibra::correcao_do_comando(Comando c) {
  const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
  switch (c) {
    case Comando::RelatorioProjeto:
      return correcao_papel(folha, TipoRelatorio::Projeto);
    case Comando::RelatorioProcesso:
      return correcao_papel(folha, TipoRelatorio::Processo);
    case Comando::RelatorioEquipamento:
      return correcao_papel(folha, TipoRelatorio::Equipamento);
    case Comando::RelatorioNotas:
      return correcao_papel(folha, TipoRelatorio::Notas);
    default:
      return 0;
  }
}

void novo_calibra::ativa_comando(Comando c, bool ativo) {
  if (c == Comando::ModoAco) ativo = ativo && permite_modo_aco_;
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].comando == c)
      for (QAction* a : {botoes_linha_[i], itens_linha_[i]})
        if (a) a->setEnabled(ativo);
}

void novo_calibra::conecta_comando(Comando c, std::function<void()> acao) {
  if (acao) comandos_[c] = std::move(acao);
  else comandos_.erase(c);
  ativa_comando(c, comando_conectado(c));
}

void novo_calibra::conecta_relatorio(Comando c, std::function<void(int)> acao) {
  if (!acao) return conecta_comando(c, {});
  conecta_comando(c, [c, acao = std::move(acao)] { acao(correcao_do_comando(c)); });
}

bool novo_calibra::comando_conectado(Comando c) const { return comandos_.count(c) != 0; }

void novo_calibra::permite_modo_aco(bool permite) {
  permite_modo_aco_ = permite;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));
}

// Only with a project file connected; afterwards the first train of the technical panel is shown
// again, and after a Cancel the pass the editor was opened on.
void novo_calibra::mnu_propriedades_Click() {
  if (!conexao_aberta(projeto()) || !comando_conectado(Comando::DadosProjeto)) return;
  abre_dados_projeto(true);
}

void novo_calibra::dadosprojeto_Click() {
  if (comando_conectado(Comando::DadosProjeto)) abre_dados_projeto(false);
}

void novo_calibra::abre_dados_projeto(bool primeiro_trem) {
  estado_.passe_a_restaurar = projeto().passe_atual;
  comandos_.at(Comando::DadosProjeto)();
  if (primeiro_trem) notifica(EditorDadosFechado{});
  // OK cleared it and showed the project from its first train; Cancel loaded the file again, which
  // moved the current pass: every view goes back to the pass the user was on.
  const int p = std::exchange(estado_.passe_a_restaurar, 0);
  if (p >= 1 && p <= kMaxPasses && conexao_aberta(projeto()) && vista_projeto_visivel()) {
    vai_para_passe(p);
    notifica(PasseMostrado{projeto().passe_atual});
  }
}

void novo_calibra::mnu_preferencias_Click() {
  // The preferences window shows each colour scheme as the technical picture draws it.
  if (!preferencias::desenha_amostra) preferencias::desenha_amostra = amostra_esquema;
  preferencias janela(
      *interacao_, estado_.esquema_cores,
      [this] {
        if (!(mnu_todospasses->isChecked() && desenha_todos_passes())) atualiza_vista_atual();
      },
      this);
  interacao_->executa(janela);
}

void novo_calibra::mnu_sobre_programa_Click() {
  sobre janela(estado_.cliente, this);
  interacao_->executa(janela);
}

void novo_calibra::abre_ajuda() { abre_ajuda_da_janela(this); }

void novo_calibra::mnu_ajuda_contexto_Click() { abre_ajuda(); }

ModosVista novo_calibra::modos() const {
  ModosVista m;
  m.modo_tecnico = mnu_modo_tecnico->isChecked();
  m.modo_simulador = mnu_modo_simulador->isChecked();
  m.modo_ajuste_luz = mnu_modo_ajuste_luz->isChecked();
  m.modo_contato = mnu_modo_contato->isChecked();
  m.desenho = mnu_desenho->isChecked();
  return m;
}

void novo_calibra::atualiza_vista_atual() {
  RotinasVista r;
  for (const auto& m : modos_) {
    Modo* modo = m.get();
    auto atualiza = [modo] { modo->atualiza_vista(); };
    switch (modo->vista()) {
      case VistaAtualizada::Tecnica:
        r.atualiza_modo_tecnico = [modo](bool) { modo->atualiza_vista(); };
        break;
      case VistaAtualizada::Simulador:
        r.atualiza_modo_simulador = atualiza;
        break;
      case VistaAtualizada::AjusteLuz:
        r.atualiza_modo_ajuste_luz = atualiza;
        break;
      case VistaAtualizada::Contato:
        r.atualiza_modo_contato = atualiza;
        break;
      case VistaAtualizada::Desenho:
        r.atualiza_modo_desenho = atualiza;
        break;
      case VistaAtualizada::Nenhuma:
        break;
    }
  }
  ::atualiza_vista_atual(modos(), r);
  // What shows the results beside the view (the caption over the trains) follows every redraw,
  // whichever box or window caused it.
  notifica(VistaRedesenhada{});
  // A refresh may have moved the pass (the initial section shows the first pass).
  escreve_legenda_passe();
  // Every edit ends with a refresh: the title says whether its save went into the file.
  atualiza_marca_titulo();
}

void novo_calibra::marca_modo(QAction* modo) {
  const auto tabela = tabela_comandos();
  // The view of the mode left takes its status text with it. The item of the mode that comes in
  // may be ticked already (a menu item ticks itself as it is clicked): another item ticked tells.
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].modo && itens_linha_[i] != modo && itens_linha_[i]->isChecked()) {
      retira_status_vista();
      break;
    }
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].modo) itens_linha_[i]->setChecked(itens_linha_[i] == modo);
}

void novo_calibra::mnu_modo_tecnico_Click() {
  notifica(PainelTrocado{});
  // The strips follow the tick: the train tab and stand are selected before the panel is shown.
  marca_linha_modo(linha_modo_tecnico());
  notifica(ModoTecnicoMarcado{});
  if (estado_.projeto_aberto != 0 || conexao_aberta(projeto())) define_titulo_tecnico();
  mostra_painel_modo(linha_modo_tecnico());
  for (const auto& m : modos_)
    if (m->vista() == VistaAtualizada::Tecnica) m->atualiza_vista();
  escreve_legenda_passe();
}

void novo_calibra::mnu_canal_Click() {
  estado_.mostra_canal = !estado_.mostra_canal;
  botao_toolbar(18)->setChecked(!estado_.mostra_canal);
  marca_exibicao();
  atualiza_vista_atual();
}

void novo_calibra::mnu_barraentrada_Click() {
  estado_.mostra_barra_entrada = !estado_.mostra_barra_entrada;
  botao_toolbar(19)->setChecked(!estado_.mostra_barra_entrada);
  marca_exibicao();
  atualiza_vista_atual();
}

void novo_calibra::mnu_barra_saida_Click() {
  estado_.mostra_barra_saida = !estado_.mostra_barra_saida;
  botao_toolbar(20)->setChecked(!estado_.mostra_barra_saida);
  marca_exibicao();
  atualiza_vista_atual();
}

// =================================================================================================
// Stand rolling switch

void novo_calibra::mnu_dummy_menu_Click() {
  const auto gaiola = std::exchange(gaiola_do_menu_, std::nullopt);
  if (!conexao_aberta(projeto())) return;
  const AlternanciaGaiola r = gaiola ? alterna_laminacao_gaiola(projeto(), *this, gaiola->first, gaiola->second)
                                     : alterna_laminacao_gaiola(projeto(), *this);
  // A switch whose save failed was put back and said: the mill is shown again as it stands.
  if (!r.gravado) calcula_laminador(projeto(), {.modo_velocidade = estado_.modo_velocidade_ativo});
  notifica(PainelTrocado{});
  divisor_simulador->hide();
  divisor_ajuste_luz->hide();
  divisor_contato->hide();
  divisor_tecnico->show();
  seletor_trem_simulador->hide();
  rotulo_trem_simulador->hide();
  rotulo_passe->show();
  seletor_trem->show();
  rotulo_trem->show();
  marca_modo(mnu_modo_tecnico);
  mostra_menu();
  redimensiona_controles_tecnico(4000);
  desenha_trens();
  desenha_trens_simulador();
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
}

// =================================================================================================
// Online exchange

void novo_calibra::mnu_conexao_on_Click() {
  mnu_conexao_on->setChecked(true);
  mnu_conexao_off->setChecked(false);
  temporizador_online->start();
}

void novo_calibra::mnu_conexao_off_Click() {
  mnu_conexao_on->setChecked(false);
  mnu_conexao_off->setChecked(true);
  temporizador_online->stop();
}

void novo_calibra::temporizador_online_Timer() {
  try {
    const Projeto& prj = projeto();
    const std::string gaiola = nome_gaiola_passe_atual(prj);
    estado_.valores_online =
        Leitura_TOV_IN(arquivo_da_pasta_programa("tov-in.inf"), gaiola, prj.deslocamento_idioma);
    if (!valores_online_validos(estado_.valores_online, prj.deslocamento_idioma)) return;
    notifica(ValoresOnlineLidos{estado_.valores_online});
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    Escreve_TOV_OUT(projeto(), arquivo_da_pasta_programa("tov-out.inf"), gaiola, local);
  } catch (const std::exception& e) {
    mostra_status(qs(e.what()));
  }
}

void novo_calibra::mostra_menu() {
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (com_projeto(tabela[i])) itens_linha_[i]->setVisible(true);
}

void novo_calibra::esconde_menu() {
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (com_projeto(tabela[i])) itens_linha_[i]->setVisible(false);
}

// =================================================================================================
// Modes

// Every mode or window of the program is one class deriving from Modo (app/modo.h), created and
// registered here with one line. Registering connects the commands it lists to its executa() and
// makes it take part in the window's refreshes through its virtual steps; a mode reaches the
// window only through JanelaModos (panel areas, ticks, status bar, view refresh, ...).
void novo_calibra::cria_modos() {
  registra_modo(std::make_unique<ModoTecnico>(*this));
  registra_modo(std::make_unique<ModoEditorDados>(*this));
  registra_modo(std::make_unique<ModoTrens>(*this));
  registra_modo(std::make_unique<ModoCanalUsinado>(*this));
  registra_modo(std::make_unique<ModoGraficos>(*this));
  registra_modo(std::make_unique<ModoVelocidade>(*this));
  registra_modo(std::make_unique<ModoTensoes>(*this));
  registra_modo(std::make_unique<ModoReducaoMediaPasses>(*this));
  registra_modo(std::make_unique<ModoBlocos>(*this));
  registra_modo(std::make_unique<ModoAco>(*this));
  registra_modo(std::make_unique<ModoRelatorioReducao>(*this));
  registra_modo(std::make_unique<ModoContato>(*this));
  registra_modo(std::make_unique<ModoMotor>(*this));
  registra_modo(std::make_unique<VistaTodosPasses>(*this));
  registra_modo(std::make_unique<VistaUmPasse>(*this));
  registra_modo(std::make_unique<ModoSimulador>(*this));
  registra_modo(std::make_unique<ModoAjusteLuz>(*this));
  abre_trabalho_impressao = [this](const platform::PrintJobOptions& o) {
    return platform::PrintJob::to_default_printer(o, [this] {
      const std::string inicial = platform::pdf_start_path(projeto().caminho_projeto, "motor.pdf");
      return ss(interacao_->arquivo_salvar(this, tx(7), qs(inicial), QStringLiteral("PDF (*.pdf)"),
                                           {".pdf", projeto().caminho_projeto, EscritaDialogo::Documento}));
    });
  };
  registra_modo(std::make_unique<ModoDesenho>(*this));
  conecta_comando(Comando::ImprimeMotor, [this] { imprime_pagina_motor_atual(); });
  auto modo_relatorios = std::make_unique<ModoRelatorios>(*this);
  ModoRelatorios& relatorios = *modo_relatorios;
  registra_modo(std::move(modo_relatorios));
  conecta_relatorio(Comando::RelatorioProjeto, [&relatorios](int c) { relatorios.relatorio_projeto(c); });
  conecta_relatorio(Comando::RelatorioNotas, [&relatorios](int c) { relatorios.relatorio_notas(c); });
  conecta_relatorio(Comando::RelatorioEquipamento, [&relatorios](int c) { relatorios.relatorio_equipamento(c); });
  conecta_relatorio(Comando::RelatorioProcesso, [&relatorios](int c) { relatorios.relatorio_processo(c); });
}

void novo_calibra::imprime_pagina_motor_atual() {
  // The motor chart as the technical view shows it, when its control shows one.
  const platform::ChartDescription* grafico = nullptr;
  if (QWidget* a = area(AreaPainel::GraficoMotor))
    if (auto* v = a->findChild<platform::ChartView*>(); v && v->has_chart()) grafico = &v->shown();
  try {
    const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
    imprime_graficos_motor(projeto(), estado_, folha, abre_trabalho_impressao, grafico);
  } catch (const platform::PrintFailed& e) {
    interacao_->mensagem(this, QString::fromUtf8(e.what()), titulo_padrao(), InteracaoUsuario::Icone::Critico);
  } catch (const std::exception& e) {
    interacao_->mensagem(this, QStringLiteral("Erro toolbar: ") + QString::fromUtf8(e.what()), titulo_padrao(),
                         InteracaoUsuario::Icone::Critico);
  }
  atualiza_vista_atual();
}

void novo_calibra::encerra_modo_desenho() {
  encerra_edicao();
  for (QAction* a : {mnu_modo_tecnico, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_modo_simulador, mnu_desenho})
    a->setChecked(false);
  switch (estado_.projeto_aberto) {
    case 1: mnu_modo_tecnico->setChecked(true); break;
    case 2: mnu_modo_simulador->setChecked(true); break;
    case 3: mnu_modo_ajuste_luz->setChecked(true); break;
    case 4: mnu_modo_contato->setChecked(true); break;
    default: break;
  }
  atualiza_vista_atual();
  confere_foco();
}

Modo& novo_calibra::registra_modo(std::unique_ptr<Modo> modo) {
  Modo& m = *modo;
  modos_.push_back(std::move(modo));
  for (Comando c : m.comandos()) conecta_comando(c, [&m, c] { m.executa(c); });
  return m;
}

bool novo_calibra::desenha_trens() { return algum_modo(&Modo::desenha_trens); }

bool novo_calibra::desenha_trens_simulador() { return algum_modo(&Modo::desenha_trens_simulador); }

bool novo_calibra::desenha_todos_passes() { return algum_modo(&Modo::desenha_todos_passes); }

void novo_calibra::abre_editor_dados() {
  if (comando_conectado(Comando::DadosProjeto)) comandos_.at(Comando::DadosProjeto)();
}

void novo_calibra::marca_comando(Comando c, bool marcado) {
  if (const auto it = itens_comando_.find(c); it != itens_comando_.end()) it->second->setChecked(marcado);
}

bool novo_calibra::comando_marcado(Comando c) const {
  const auto it = itens_comando_.find(c);
  return it != itens_comando_.end() && it->second->isChecked();
}

bool novo_calibra::comando_habilitado(Comando c) const {
  const auto it = itens_comando_.find(c);
  return it != itens_comando_.end() && it->second->isEnabled();
}

void novo_calibra::habilita_botao(Comando c, bool ativo) {
  const bool habilitado = ativo && comando_conectado(c);
  const auto tabela = tabela_comandos();
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    if (tabela[i].comando != c) continue;
    if (botoes_linha_[i]) botoes_linha_[i]->setEnabled(habilitado);
    // The groove drawing goes with its two menu items (a stand that does not roll has no groove).
    if (c == Comando::DesenhoCanal && itens_linha_[i]) itens_linha_[i]->setEnabled(habilitado);
  }
}

void novo_calibra::escreve_status(const QString& texto) {
  statusBar()->showMessage(texto);
  status_vista_ = texto;
  atualiza_marca_titulo();  // (a mode's own report of a save that failed)
}

void novo_calibra::retira_status(QString& texto) {
  if (!texto.isEmpty() && statusBar()->currentMessage() == texto) statusBar()->clearMessage();
  texto.clear();
}

void novo_calibra::retira_status_vista() { retira_status(status_vista_); }

void novo_calibra::escreve_legenda_passe(VistaAtualizada vista, platform::DrawingSurface& figura) {
  for (const auto& m : modos_)
    if (m->escreve_legenda_passe(vista, figura)) return;
}

void novo_calibra::volta_modo_tecnico() {
  Projeto& prj = projeto();
  encerra_edicao();
  // The editor's OK: the project is shown again from its first train.
  estado_.passe_a_restaurar = 0;
  retira_status_vista();
  notifica(PainelTrocado{});
  for (QWidget* w :
       {static_cast<QWidget*>(divisor_simulador), static_cast<QWidget*>(divisor_ajuste_luz), static_cast<QWidget*>(divisor_contato),
        static_cast<QWidget*>(seletor_trem_simulador), static_cast<QWidget*>(rotulo_trem_simulador)})
    w->hide();
  for (QWidget* w : {static_cast<QWidget*>(divisor_tecnico), static_cast<QWidget*>(rotulo_passe),
                     static_cast<QWidget*>(seletor_trem), static_cast<QWidget*>(rotulo_trem)})
    w->show();
  mnu_modo_tecnico->setChecked(true);
  for (QAction* a : {mnu_modo_simulador, mnu_modo_ajuste_luz, mnu_modo_contato, mnu_todospasses, mnu_desenho})
    a->setChecked(false);
  mostra_menu();
  redimensiona_controles_tecnico(4000);
  // The train diagram ends by refreshing the view of its pass; without one the view is refreshed here.
  if (!desenha_trens()) atualiza_vista_atual();
  desenha_trens_simulador();
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
  estado_.projeto_aberto = 1;
  // The title names the project at once, as after an open (a new project's first OK included).
  define_titulo_tecnico();
  seletor_trem->setValue(1);
  permite_modo_aco(platform::leading_number(prj.dados_gerais[19]) <= 1);
  escreve_legenda_passe();
  confere_foco();
}

void novo_calibra::notifica(const Evento& evento) {
  // A pane about to change, or a grid view that moved the current pass: the open editors end first.
  if (std::holds_alternative<PainelTrocado>(evento) || std::holds_alternative<GradeTecnicaDesatualizada>(evento))
    encerra_edicao();
  if (const auto* r = std::get_if<ProjetoRecalculado>(&evento)) {
    if (r->ciclo.atualiza_vista) atualiza_vista_atual();
  }
  // By index: a mode may register another while it reacts.
  for (std::size_t i = 0; i < modos_.size(); ++i) modos_[i]->notifica(evento);
  // Whatever saved on the way (a tool window, the simulator), the title says whether the file holds
  // what is on screen.
  atualiza_marca_titulo();
}

void novo_calibra::diz_falha_gravacao(const QString& texto) {
  falha_gravacao_status_ = texto;
  statusBar()->showMessage(texto);
  atualiza_marca_titulo();
  // One box for each action of the user: the saves that fail after it in the same action (the
  // stands of a block, a slider's second save, the online exchange's three values, or the online
  // timer while the box is shown) are said in the status bar and the title.
  if (caixa_falha_dita_) return;
  caixa_falha_dita_ = true;
  interacao_->mensagem(this, texto, tx(452), InteracaoUsuario::Icone::Critico);
  QTimer::singleShot(0, this, [this] { caixa_falha_dita_ = false; });
}

void novo_calibra::gravacao_feita() {
  if (!projeto().gravacao_falhou && !texto_nao_gravado() && !falha_gravacao_status_.isEmpty()) {
    if (statusBar()->currentMessage() == falha_gravacao_status_) statusBar()->clearMessage();
    falha_gravacao_status_.clear();
  }
  atualiza_marca_titulo();
}

bool novo_calibra::texto_nao_gravado() const { return guarda_texto_ && guarda_texto_(); }

void novo_calibra::atualiza_marca_titulo() {
  // The desktop's mark of unsaved work, a leading asterisk as the editors of the desktop show it:
  // exactly while memory holds what the file lacks (the project's data, or a text a window keeps).
  const bool marca = projeto().gravacao_falhou || texto_nao_gravado();
  // The file holds the screen again: the failure said in the status bar is no longer so. A failure
  // that left memory as the file holds it (a write undone or not made) stays said.
  if (windowTitle().startsWith(QLatin1Char('*')) && !marca && !falha_gravacao_status_.isEmpty()) {
    if (statusBar()->currentMessage() == falha_gravacao_status_) statusBar()->clearMessage();
    falha_gravacao_status_.clear();
  }
  const QString titulo = (marca ? QStringLiteral("*") : QString()) + titulo_base_;
  if (windowTitle() != titulo) setWindowTitle(titulo);
}

bool novo_calibra::event(QEvent* e) {
  // The program's items have no status tips: a menu or button hovered would only empty the status
  // line (a failed save said there, the text of a view) while the title keeps its mark.
  if (e->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(e);
}

void novo_calibra::menu_gaiola(int trem, int gaiola, const QPoint& posicao) {
  gaiola_do_menu_ = std::make_pair(trem, gaiola);
  mnu_dummy->popup(posicao);
}

void novo_calibra::abre_notas() {
  if (!conexao_aberta(projeto())) return;
  frm_notas janela(projeto(), *interacao_, *this, this);
  guarda_texto_ = [&janela] { return janela.guarda_texto_nao_gravado(); };
  janela.guarda_mudou = [this] { atualiza_marca_titulo(); };
  interacao_->executa(janela);
  guarda_texto_ = nullptr;
  atualiza_marca_titulo();
}

void novo_calibra::abre_lista_acos(std::function<void()> ao_fechar) {
  if (projeto().caminho_projeto.empty()) return;
  frm_aco janela(projeto(), *interacao_, *this, [this](const QString& t) { mostra_status(t); }, this);
  interacao_->executa(janela);
  // However the window was closed (Fechar, Esc, its close box), the editor's list of steels offers
  // what the file now holds (the simulator's reads the file as the mode is entered).
  if (ao_fechar) ao_fechar();
}

void novo_calibra::abre_propriedades() {
  if (projeto().caminho_projeto.empty()) return;
  propriedades janela(projeto(), this);
  interacao_->executa(janela);
}

void novo_calibra::mostra_status(const QString& texto) { statusBar()->showMessage(texto, 15000); }

void novo_calibra::marca_linha_modo(const LinhaModo& l) {
  const bool desenho = mnu_desenho->isChecked();
  marca_modo(item(l.item));
  if (l.mantem_desenho) mnu_desenho->setChecked(desenho);
  // The views with no caption text of their own are titled by their menu texts.
  if (l.titulo)
    define_titulo(
        titulo_janela("Sistema TOV - " + tx(l.titulo, projeto().deslocamento_idioma) + " - ", projeto(), estado_));
  if (l.habilita_desenho) ativa_comando(Comando::DesenhoCanal, comando_conectado(Comando::DesenhoCanal));
}

void novo_calibra::define_titulo(const QString& titulo) {
  titulo_base_ = titulo;
  atualiza_marca_titulo();
}

