#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QSplitter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/boasvindas.h"
#include "model/arquivos_projeto.h"
#include "model/configuracao.h"
#include "model/destino_gravacao.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "app/sobre.h"
#include "platform/qt/textos.h"
#include "model/banco_projeto.h"
#include "model/gravacao.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/ini.h"

// Start-up and shut-down of the main window: the start action, the layout read and written, the
// close question, the end of the desktop session and Exit.

std::string novo_calibra::pasta_programa() const {
  try {
    return platform::program_folder();
  } catch (const std::exception&) {
    return ".";
  }
}

int novo_calibra::twips_por_pixel() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

void novo_calibra::Form_Load(int erro_exemplos) {
  const std::string ini = caminho_ini();
  const LayoutJanela layout = le_layout(ini);
  Projeto& prj = projeto();

  // 1. Column widths of the technical grid.
  colunas_fg1 = layout.colunas_fg1;

  // 2. Program state.
  estado_.projeto_aberto = 0;
  estado_.mostra_canal = estado_.mostra_barra_entrada = estado_.mostra_barra_saida = true;
  marca_exibicao();
  reinicia_reducoes_medias(estado_.reducoes_medias);
  prj.deslocamento_idioma = 0;
  estado_.modo_velocidade_ativo = false;
  estado_.cliente = sobre::carrega_cliente();

  // 3. The angle steps of the contact view: filled by the contact mode.

  // 4. The tabs of the groove and motor pictures.
  abas_canal_motor->setTabText(0, tx(879, prj.deslocamento_idioma));
  if (abas_canal_motor->count() < 2) abas_canal_motor->addTab(tx(631, prj.deslocamento_idioma));

  // 5. More state.
  prj.erro_abertura_projeto = prj.projeto_sem_dados = false;
  notifica(ProjetoReiniciado{});

  // 7. Arrow pictures: each mode puts its own into its arrows.

  // 8. Colour scheme.
  estado_.esquema_cores = le_esquema_cores(ini);

  // 9. Splitters.
  pos_xs3_ = layout.xs3;
  pos_xsplit4_ = layout.xsplit4;
  divisor_tecnico->setSizes({pos_xs3_, 10000 - pos_xs3_});
  divisor_trens_canal->setSizes({pos_xsplit4_, 10000 - pos_xsplit4_});
  const int tpp = twips_por_pixel();
  valores_simulador->adjustSize();
  pos_xsplit1_ = layout.xsplit1.value_or(valores_simulador->sizeHint().height() * tpp + 400);
  pos_xsplit2_ = layout.xsplit2.value_or(valores_simulador->sizeHint().width() * tpp + 1000);
  divisor_simulador->setSizes({pos_xsplit1_ / tpp, 4000});
  divisor_valores_trens->setSizes({pos_xsplit2_ / tpp, 4000});

  // 10. Window size when restored; the window opens maximized.
  largura_inicial_ = layout.largura;
  altura_inicial_ = layout.altura;
  resize(std::max(640, layout.largura / tpp), std::max(480, layout.altura / tpp));

  // 11. The window is shown.
  showMaximized();
  // A settings folder the program cannot write is said at once: nothing of this run would be kept.
  // So is one that could not take the example projects (a full disk, say).
  if (const std::string falha = falha_pasta_programa(pasta_programa()); !falha.empty())
    interacao_->mensagem(this, qs(falha), titulo_padrao(), InteracaoUsuario::Icone::Aviso);
  else if (erro_exemplos != 0)
    interacao_->mensagem(this, qs(falha_copia_exemplos(arquivo_da_pasta_programa("exemplos"), erro_exemplos)),
                         titulo_padrao(), InteracaoUsuario::Icone::Aviso);
  // The program's own files a run that ended before it could remove them left beside the user's files.
  remove_temporarios_deixados();

  // 12 and 13. The start action.
  estado_.modo_mover = false;
  const std::string abrir = le_valor_ini("BoasVindas", "abrir", "", ini);
  const std::string aoiniciar = le_valor_ini("Preferencias", "aoiniciar", "", ini);
  try {
    switch (decide_acao_inicial(abrir, aoiniciar)) {
      case AcaoInicial::BoasVindas: {
        boasvindas janela(*interacao_, [this] { abre_ajuda(); }, this);
        interacao_->executa(janela);
        switch (janela.escolha()) {
          case boasvindas::Escolha::UltimoProjeto:
            estado_.caminho_a_abrir = ss(janela.caminho_escolhido());
            mnu_abrir_Click();
            break;
          case boasvindas::Escolha::NovoProjeto:
            mnu_novo_Click();
            break;
          case boasvindas::Escolha::AbrirProjeto:
            estado_.caminho_a_abrir.clear();
            mnu_abrir_Click();
            break;
          case boasvindas::Escolha::Nenhuma:
            break;
        }
        break;
      }
      case AcaoInicial::UltimoProjeto:
        estado_.caminho_a_abrir = le_valor_ini("UltimoProjetoAberto", "arquivo", "", ini);
        if (estado_.caminho_a_abrir.empty())
          interacao_->mensagem(this, tx(391), tx(452), InteracaoUsuario::Icone::Aviso);
        else
          mnu_abrir_Click();
        break;
      case AcaoInicial::NovoProjeto:
        mnu_novo_Click();
        break;
      case AcaoInicial::AbrirProjeto:
        estado_.caminho_a_abrir.clear();
        mnu_abrir_Click();
        break;
      case AcaoInicial::Nenhuma:
        break;
    }
  } catch (const std::exception& e) {
    relata_erro(QStringLiteral("Erro menu: "), e);
  }

  // 14. The steel structure button only while the first pass number is at most 1.
  const auto primeiro = numero_de(prj.dados_gerais[19], prj.deslocamento_idioma);
  permite_modo_aco_ = primeiro.value_or(0) <= 1;
  ativa_comando(Comando::ModoAco, comando_conectado(Comando::ModoAco));

  // 15. Captions.
  modifica_novocalibra();
}

void novo_calibra::Escreve_INI_File() {
  LayoutJanela l;
  l.colunas_fg1 = colunas_fg1;
  l.xs3 = pos_xs3_;
  l.xsplit4 = pos_xsplit4_;
  l.xsplit1 = pos_xsplit1_;
  l.xsplit2 = pos_xsplit2_;
  const int tpp = twips_por_pixel();
  l.largura = frameGeometry().width() * tpp;
  l.altura = frameGeometry().height() * tpp;
  grava_layout(l, projeto().caminho_projeto, caminho_ini());
}

void novo_calibra::CompactarRepararDatabase(platform::DbConnection& conexao) { conexao.compact(); }

void novo_calibra::fecha_e_compacta() {
  Projeto& prj = projeto();
  if (!conexao_aberta(prj)) return;
  // Through the project's own connection, which compacts only the file it last read or wrote: one
  // moved, replaced or changed by another program since is left as it is.
  struct Fecha {
    platform::DbConnection& c;
    ~Fecha() {
      try {
        c.close();
      } catch (...) {
      }
    }
  } fecha{*prj.conexao_projeto};
  CompactarRepararDatabase(*prj.conexao_projeto);
}

QString novo_calibra::titulo_pergunta_saida(bool fim_da_sessao) {
  return fim_da_sessao ? QStringLiteral("TOV - A sessão do sistema está sendo encerrada") : titulo_padrao();
}

bool novo_calibra::grava_pendente() {
  Projeto& prj = projeto();
  if (!prj.gravacao_falhou) return false;
  // Once more: the cause may have gone (a reader that let go, room made on the disk).
  return !grava_projeto_aberto();
}

bool novo_calibra::grava_projeto_aberto() {
  Projeto& prj = projeto();
  // Only a project on screen is saved: a new file whose data were never completed stays empty.
  if (estado_.projeto_aberto != 0) {
    // The failure goes to the status bar only: the question that follows says it in its box.
    struct NaBarra : RelatoGravacao {
      novo_calibra& janela;
      explicit NaBarra(novo_calibra& j) : janela(j) {}
      void falha_gravacao(const std::string& mensagem) override {
        janela.falha_gravacao_status_ = qs(mensagem);
        janela.statusBar()->showMessage(janela.falha_gravacao_status_);
      }
    } na_barra(*this);
    grava_projeto(prj, na_barra);
  }
  atualiza_marca_titulo();
  return !prj.gravacao_falhou;
}

bool novo_calibra::confirma_saida_sem_gravar(const QString& titulo, bool saida) {
  const QString nome = qs(nome_arquivo_do_caminho(projeto().caminho_projeto));
  const QString texto = QStringLiteral("As alterações feitas no projeto \"%1\" não estão gravadas no arquivo.")
                            .arg(nome) +
                        (falha_gravacao_status_.isEmpty() ? QString() : QStringLiteral("\n\n") + falha_gravacao_status_) +
                        QStringLiteral("\n\nDuplicar grava o projeto da tela com outro nome; %1 sem gravar perde "
                                       "essas alterações.")
                            .arg(saida ? QStringLiteral("sair") : QStringLiteral("continuar"));
  for (;;) {
    QMessageBox caixa(QMessageBox::Warning, titulo, texto, QMessageBox::NoButton, this);
    caixa.setObjectName(QStringLiteral("saida_sem_gravar"));
    QPushButton* duplicar = caixa.addButton(QStringLiteral("&Duplicar..."), QMessageBox::AcceptRole);
    duplicar->setObjectName(QStringLiteral("duplicar"));
    QPushButton* sair = caixa.addButton(saida ? QStringLiteral("Sair &sem gravar") : QStringLiteral("Continuar &sem gravar"),
                                        QMessageBox::DestructiveRole);
    sair->setObjectName(saida ? QStringLiteral("sair_sem_gravar") : QStringLiteral("continuar_sem_gravar"));
    QPushButton* cancelar = caixa.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    caixa.setDefaultButton(duplicar);
    caixa.setEscapeButton(cancelar);
    largura_para_titulo(caixa);
    interacao_->executa(caixa);
    if (caixa.clickedButton() == sair) return true;
    if (caixa.clickedButton() != duplicar) return false;
    // The copy made, the work is kept and the program may end; the dialog cancelled or the copy
    // refused, the question comes back.
    if (duplica_projeto()) return true;
  }
}

bool novo_calibra::pode_substituir_projeto() {
  return !grava_pendente() || confirma_saida_sem_gravar(titulo_padrao(), false);
}

void novo_calibra::fecha_janela() {
  try {
    fecha_e_compacta();
  } catch (const std::exception&) {
    // Not reported: the layout is still written and the window closes.
  }
  Escreve_INI_File();
  temporizador_redesenho->stop();
  temporizador_online->stop();
}

bool novo_calibra::descarta_texto_nao_gravado(const QString& titulo) {
  if (!texto_nao_gravado()) return true;
  return interacao_->pergunta_exclusao(this,
                              QStringLiteral("O texto digitado na janela Notas não está gravado no arquivo: a "
                                             "gravação falhou. Sair agora descarta esse texto.\n\nDeseja sair assim "
                                             "mesmo?"),
                              titulo);
}

void novo_calibra::closeEvent(QCloseEvent* e) {
  if (saindo_) {
    e->accept();
    return;
  }
  // What the file lacks is asked about in place of the plain question.
  const bool texto = texto_nao_gravado();
  if (texto && !descarta_texto_nao_gravado(titulo_pergunta_saida(false))) {
    e->ignore();
    return;
  }
  const bool pendente = grava_pendente();
  if (pendente ? !confirma_saida_sem_gravar(titulo_pergunta_saida(false))
               : !texto && !interacao_->pergunta(this, tx(393), titulo_pergunta_saida(false))) {
    e->ignore();
    return;
  }
  fecha_janela();
  e->accept();
}

bool novo_calibra::fim_da_sessao(bool pode_perguntar) {
  if (saindo_) return true;
  if (pode_perguntar) {
    const bool texto = texto_nao_gravado();
    if (texto && !descarta_texto_nao_gravado(titulo_pergunta_saida(true))) return false;
    const bool pendente = grava_pendente();
    if (pendente ? !confirma_saida_sem_gravar(titulo_pergunta_saida(true))
                 : !texto && !interacao_->pergunta(this, tx(393), titulo_pergunta_saida(true)))
      return false;
  }
  // Yes, or a session that lets nobody answer: the window closes as after the close question, and
  // is not asked again.
  fecha_janela();
  saindo_ = true;
  close();
  return true;
}

void novo_calibra::mnu_sair_Click() {
  // A save that fails (or failed before), or a text a window keeps unsaved, does not end the program
  // unasked.
  if (!descarta_texto_nao_gravado(titulo_padrao())) return;
  if (!grava_projeto_aberto() && !confirma_saida_sem_gravar(titulo_padrao())) return;
  try {
    fecha_e_compacta();
  } catch (const std::exception&) {
    // Not reported: the program ends all the same.
  }
  notifica(ProgramaEncerrando{});
  Escreve_INI_File();
  saindo_ = true;
  temporizador_redesenho->stop();
  temporizador_online->stop();
  if (encerra_programa) encerra_programa();
}
