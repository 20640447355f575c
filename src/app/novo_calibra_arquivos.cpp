#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

#include <filesystem>

#include "model/arquivos_projeto.h"
#include "model/configuracao.h"
#include "model/consultas.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "platform/qt/textos.h"
#include "calc/calculo.h"
#include "calc/ferramentas/reducao_media.h"
#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/database.h"

// The project file commands of the main window: New, Open and Duplicate.

namespace {

const QString kFiltroTov = QStringLiteral("Arquivos TOV (*.tov)");

}  // namespace

void novo_calibra::repoe_estado_exibicao() {
  notifica(ProjetoReiniciado{});
  estado_.redesenho_redimensionamento = false;
  projeto().erro_abertura_projeto = false;
  projeto().projeto_sem_dados = false;
}

void novo_calibra::mnu_abrir_Click() {
  // A project whose file lacks what is on screen does not give way unasked.
  if (!pode_substituir_projeto()) return;
  // A cancelled or refused Open changes nothing on the screen: the views leave the project shown
  // (its grid sections, a stand picked in a strip) only once the new file is open.
  estado_.redesenho_redimensionamento = false;
  projeto().erro_abertura_projeto = false;
  projeto().projeto_sem_dados = false;

  estado_.pasta_padrao = le_pasta_padrao(caminho_ini(), pasta_programa());
  Escreve_INI_File();

  std::string caminho;
  if (!estado_.caminho_a_abrir.empty()) {
    caminho = estado_.caminho_a_abrir;
    estado_.caminho_a_abrir.clear();
  } else {
    const QString escolhido = interacao_->arquivo_abrir(this, tx(719), qs(estado_.pasta_padrao) + "/", kFiltroTov);
    if (escolhido.isEmpty()) return;  // the open project stays open and shown
    caminho = ss(escolhido);
  }
  abre_caminho(caminho);
}

void novo_calibra::substitui_projeto(std::unique_ptr<Projeto> novo) {
  Projeto& prj = projeto();
  if (conexao_aberta(prj)) {
    try {
      prj.conexao_projeto->close();
    } catch (const std::exception&) {
    }
  }
  prj = std::move(*novo);
  estado_.projeto_aberto = 0;  // the project put in place is not shown yet
  // A range of passes the designer chose belongs to the project it was chosen on.
  reinicia_reducoes_medias(estado_.reducoes_medias);
  // A failed save belongs to the project that was open: the new one starts clean.
  atualiza_marca_titulo();
}

bool novo_calibra::abre_caminho(const std::string& caminho) {
  auto novo = std::make_unique<Projeto>();
  novo->deslocamento_idioma = projeto().deslocamento_idioma;
  EtapasAbrir etapas;
  if (const QScreen* tela = screen()) {
    etapas.largura_tela_pixels = tela->geometry().width();
    etapas.altura_tela_pixels = tela->geometry().height();
  }
  etapas.mostra_janela_principal = [this] {
    if (!isVisible()) show();
  };
  etapas.calcula_laminador = [this](Projeto& p) {
    calcula_laminador(p, {.modo_velocidade = estado_.modo_velocidade_ativo});
  };

  // One open for every file, the project's own included: the new project gets a connection of its
  // own; the project on screen lends only its lock, when the file is the one it holds, and stays
  // open, locked and saving until the new one has been opened.
  Projeto& atual = projeto();
  Abertura a;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  a = abre_arquivo_projeto(*novo, caminho, etapas, conexao_aberta(atual) ? atual.conexao_projeto.get() : nullptr);
  QApplication::restoreOverrideCursor();
  if (!a.esquema_lido) interacao_->mensagem(this, tx(451), tx(452), InteracaoUsuario::Icone::Informacao);
  if (a.resultado == ResultadoAbertura::Recusado) {
    // The project that was open stays open: nothing of it has been touched.
    interacao_->mensagem(this, qs(a.recusa.texto()), tx(452), InteracaoUsuario::Icone::Critico);
    return false;
  }

  // Only now do the views leave the project that was shown: a cancelled or failed Open keeps them.
  repoe_estado_exibicao();
  substitui_projeto(std::move(novo));
  Projeto& prj = projeto();

  if (a.resultado == ResultadoAbertura::SemDados) {
    interacao_->mensagem(this, tx(707), tx(452), InteracaoUsuario::Icone::Informacao);
    divisor_simulador->hide();
    divisor_tecnico->hide();
    direita_tecnico->setCurrentWidget(divisor_trens_canal);
    for (QWidget* w :
         std::initializer_list<QWidget*>{divisor_ajuste_luz, divisor_contato, seletor_passe, seletor_trem, rotulo_trem, seletor_trem_simulador, rotulo_trem_simulador})
      w->hide();
    rotulo_passe->show();
    escreve_legenda_passe();
    estado_.projeto_aberto = 0;
    esconde_menu();
    define_titulo(QStringLiteral("Sistema TOV"));
    abre_editor_dados();
    return true;
  }

  notifica(ProjetoCarregado{});
  if (!mnu_modo_tecnico->isChecked()) mnu_modo_tecnico_Click();
  if (mnu_modo_simulador->isChecked()) redimensiona_controles(7000);
  else if (mnu_modo_tecnico->isChecked()) redimensiona_controles_tecnico(50);
  else if (mnu_modo_ajuste_luz->isChecked()) redimensiona_controles_luz();
  else if (mnu_modo_contato->isChecked()) redimensiona_controles_angulo();
  redimensiona_controles(7000);
  redimensiona_controles(0);
  redimensiona_controles_angulo();
  redimensiona_controles_luz();
  statusBar()->show();
  desenha_trens_simulador();
  const bool trens_desenhados = desenha_trens();
  define_titulo_tecnico();
  estado_.projeto_aberto = 1;
  escreve_legenda_passe();
  centralWidget()->update();
  mostra_menu();

  // The steel structure button follows the first pass number of the project now open.
  const auto primeiro = numero_de(prj.dados_gerais[19], prj.deslocamento_idioma);
  permite_modo_aco_ = primeiro.value_or(0) <= 1;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));

  // Last, the view of the open project is drawn, whichever way it was opened: the train diagram's
  // drawing refreshes it; without one it is refreshed here (grid and picture).
  if (!trens_desenhados) atualiza_vista_atual();
  return true;
}

void novo_calibra::mnu_novo_Click() {
  if (!pode_substituir_projeto()) return;
  // A cancelled or failed New changes nothing on the screen: the project stays shown as it was
  // until the new file is made.
  projeto().erro_abertura_projeto = false;

  const QString pasta = qs(le_pasta_padrao(caminho_ini(), pasta_programa()));
  QString digitado;
  const QString escolhido =
      interacao_->arquivo_salvar(this, tx(862), pasta + QStringLiteral("/"), kFiltroTov,
                                 {".TOV", projeto().caminho_projeto, EscritaDialogo::ProjetoNovo}, &digitado);
  if (escolhido.isEmpty()) return;
  ultimo_nome_dialogo_ = QFileInfo(digitado).fileName();
  const std::string caminho = ss(escolhido);

  Projeto& prj = projeto();
  if (conexao_aberta(prj)) Escreve_INI_File();

  // The project on screen keeps its file and connection until the new file is in place (its own
  // file included, which is then replaced).
  auto novo = std::make_unique<Projeto>();
  novo->deslocamento_idioma = prj.deslocamento_idioma;
  try {
    cria_arquivo_projeto_novo(*novo, caminho, conexao_aberta(prj) ? prj.conexao_projeto.get() : nullptr);
  } catch (const std::exception& e) {
    interacao_->mensagem(this, qs(e.what()), tx(452), InteracaoUsuario::Icone::Critico);
    return;
  }
  // Only now do the views leave the project that was shown: a cancelled or failed New keeps them.
  notifica(ProjetoReiniciado{});
  substitui_projeto(std::move(novo));
  esconde_paineis();
  escreve_legenda_passe();
  esconde_menu();
  estado_.projeto_aberto = 0;
  define_titulo(QStringLiteral("Sistema TOV"));
  abre_editor_dados();
}

void novo_calibra::mnu_duplicar_Click() { duplica_projeto(); }

bool novo_calibra::duplica_projeto() {
  const Projeto& prj = projeto();
  if (prj.caminho_projeto.empty()) {
    mostra_status(tx(451));
    return false;
  }
  const QString inicial = qs(pasta_programa()) + QStringLiteral("/") + ultimo_nome_dialogo_;
  QString digitado;
  const QString escolhido = interacao_->arquivo_salvar(
      this, tx(755), inicial, kFiltroTov, {".TOV", prj.caminho_projeto, EscritaDialogo::Projeto}, &digitado);
  if (escolhido.isEmpty()) return false;
  ultimo_nome_dialogo_ = QFileInfo(digitado).fileName();
  const std::string destino = ss(escolhido);
  const std::string recusado = prj.caminho_projeto;
  DepoisDeDuplicar depois = DepoisDeDuplicar::FicaNoProjeto;
  try {
    depois = duplica_arquivo_projeto(projeto(), destino);
  } catch (const std::exception& e) {
    interacao_->mensagem(this, qs(e.what()), tx(452), InteracaoUsuario::Icone::Critico);
    return false;
  }
  // The rescue of a failed save: the copy becomes the project on screen, through the one open, so
  // that the next edit goes into it. Refused, the open says why and the copy is still on disk.
  if (depois == DepoisDeDuplicar::AbreACopia && abre_caminho(destino))
    mostra_status(QStringLiteral("O projeto continua na cópia \"%1\"; o arquivo \"%2\", que recusou a gravação, "
                                 "ficou como estava.")
                      .arg(qs(nome_arquivo_do_caminho(destino)), qs(nome_arquivo_do_caminho(recusado))));
  return true;
}
