#include "tools/frm_canal_usinado.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/textos.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "views/janela_teste.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"
#include "support/relato_gravacao_teste.h"

namespace {

// What the project file holds on disk: the file and its write-ahead log.
std::string em_disco(const std::string& arquivo) {
  return conteudo_arquivo(arquivo) + "|" + conteudo_arquivo(arquivo + "-wal");
}

// The example project on a pass of the given groove type.
std::unique_ptr<Projeto> no_passe(const char* tipo) {
  auto p = exemplo_calculado(2);
  p->dados_equip[5][col_equip::tipo_canal] = tipo;
  p->passe_atual = 5;
  return p;
}

TEST(FrmCanalUsinado, QuadroPeloTipoDoCanal) {
  struct {
    const char* tipo;
    const char* quadro;
    bool ajuda_dogbone, ajuda_oval_caixa;
  } casos[] = {{"Oval", "quadro_oval_redondo", false, false},
               {"Redondo Torce na Saída", "quadro_oval_redondo", false, false},
               {"Oval Sueco", "quadro_caixa", false, false},
               {"Dogbone", "quadro_dogbone", true, false},
               {"Diamante Horizontal", "quadro_diamante", false, false},
               {"Oval Caixa HV", "quadro_oval_caixa", false, true},
               {"Slit", "", false, false}};
  for (const auto& k : casos) {
    auto p = no_passe(k.tipo);
    frm_canal_usinado j(*p, {});
    for (QGroupBox* f :
         {j.quadro_oval_redondo, j.quadro_caixa, j.quadro_dogbone, j.quadro_diamante, j.quadro_oval_caixa})
      EXPECT_EQ(!f->isHidden(), f->objectName() == QLatin1String(k.quadro)) << k.tipo << " " << f->objectName().toStdString();
    EXPECT_EQ(!j.ajuda_dogbone->isHidden(), k.ajuda_dogbone) << k.tipo;
    EXPECT_EQ(!j.ajuda_oval_caixa->isHidden(), k.ajuda_oval_caixa) << k.tipo;
  }
}

// Calcular converts, writes the current pass, commits once and closes.
TEST(FrmCanalUsinado, CalcularGravaEConfirma) {
  auto p = no_passe("Oval");
  int confirmacoes = 0;
  frm_canal_usinado j(*p, [&] { ++confirmacoes; });
  j.caixa("txt_raiof")->setText("20");
  j.caixa("txt_profu")->setText("8");
  j.caixa("txt_luz")->setText("4");
  EXPECT_TRUE(j.botao_calcular_Click());
  EXPECT_EQ(confirmacoes, 1);
  EXPECT_EQ(p->dados_passe[5][3], "34,64");
  EXPECT_EQ(p->dados_passe[5][4], "20,00");
  EXPECT_EQ(p->dados_passe[5][1], "4");
  EXPECT_EQ(j.result(), QDialog::Accepted);
}

// A refused box keeps what was typed, marked, and gets the focus; nothing is written, nothing
// committed.
TEST(FrmCanalUsinado, CaixaRecusadaGuardaOTextoMarcadaEComFoco) {
  auto p = no_passe("Oval");
  const auto antes = p->dados_passe[5];
  int confirmacoes = 0;
  frm_canal_usinado j(*p, [&] { ++confirmacoes; });
  j.show();
  j.activateWindow();
  j.caixa("txt_raiof")->setText("4");
  j.caixa("txt_profu")->setText("8");
  j.caixa("txt_luz")->setText("4");
  // A depth above the bottom radius less half the gap: the depth box is refused.
  EXPECT_FALSE(j.botao_calcular_Click());
  EXPECT_EQ(j.caixa("txt_profu")->text(), "8");
  EXPECT_TRUE(j.caixa("txt_profu")->styleSheet().contains("255, 0, 0"));
  EXPECT_FALSE(j.caixa("txt_raiof")->styleSheet().contains("255, 0, 0"));
  EXPECT_EQ(j.focusWidget(), j.caixa("txt_profu"));
  EXPECT_EQ(j.caixa("txt_raiof")->text(), "4");
  EXPECT_EQ(p->dados_passe[5], antes);
  EXPECT_EQ(confirmacoes, 0);
}

// A pass whose type has no conversion: the window says so, shows no visual help and no frame, and
// "Calcular" does nothing.
TEST(FrmCanalUsinado, TipoSemConversaoDizPorQue) {
  for (const char* tipo : {"Passe Canteador", "Slit", "Mesa Lisa HV"}) {
    SCOPED_TRACE(tipo);
    auto p = no_passe(tipo);
    const auto antes = p->dados_passe[5];
    int confirmacoes = 0;
    frm_canal_usinado j(*p, [&] { ++confirmacoes; });
    j.show();
    EXPECT_TRUE(j.lbl_status->isVisible());
    EXPECT_TRUE(j.lbl_status->text().contains(QString::fromUtf8(tipo))) << j.lbl_status->text().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{j.ajuda_dogbone, j.ajuda_oval_caixa, j.figura_dogbone,
                                                      j.figura_oval_caixa, j.quadro_oval_redondo, j.quadro_caixa,
                                                      j.quadro_dogbone, j.quadro_diamante, j.quadro_oval_caixa})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(j.botao_calcular->isEnabled());
    EXPECT_FALSE(j.botao_calcular_Click());
    EXPECT_EQ(p->dados_passe[5], antes);
    EXPECT_EQ(confirmacoes, 0);
  }
}

// Every frame, and the window without one, shows all it holds: nothing lies below the window's
// lower edge.
TEST(FrmCanalUsinado, NadaCortadoEmbaixo) {
  for (const char* tipo : {"Oval", "Caixa H", "Dogbone", "Diamante Horizontal", "Oval Caixa HV", "Slit"}) {
    SCOPED_TRACE(tipo);
    auto p = no_passe(tipo);
    frm_canal_usinado j(*p, {});
    j.show();
    for (QWidget* w : j.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->parentWidget() != &j) continue;
      EXPECT_LE(w->geometry().bottom(), j.height()) << w->objectName().toStdString();
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
  }
}

// The round, oval and box frames on the example mill saved in a file: zeros and negatives are
// refused like a text without a number, with the reason shown; neither the pass nor the file
// changes. A sound entry is converted and committed to the file.
TEST(FrmCanalUsinado, ZeroENegativoNaoTocamOArquivo) {
  struct Caso {
    int passe;  // row of the example: 9 round, 8 oval, 2 box
    std::vector<const char*> caixas;
  };
  const Caso casos[] = {{9, {"txt_raiof", "txt_profu", "txt_luz"}},
                        {8, {"txt_raiof", "txt_profu", "txt_luz"}},
                        {2, {"txt_largura_2", "txt_profundidade_2", "txt_luz_2", "txt_larg_fundo_2", "txt_ang_lat_2"}}};
  PastaTemporaria pasta;
  for (const Caso& k : casos) {
    for (const char* valor : {"0", "-5"}) {
      SCOPED_TRACE(std::to_string(k.passe) + " " + valor);
      auto p = std::make_unique<Projeto>();
      const std::string arquivo = pasta.arquivo("usinado" + std::to_string(k.passe) + valor + ".tov");
      grava_exemplo_em_arquivo(*p, arquivo);
      calcula_laminador(*p);
      p->passe_atual = k.passe;
      const std::string bytes = em_disco(arquivo);
      const auto linha = p->dados_passe[static_cast<std::size_t>(k.passe)];
      frm_canal_usinado j(*p, [&] { EditaCelulaLuz(*p, sem_falha()); });
      j.show();
      j.activateWindow();
      for (const char* c : k.caixas) j.caixa(c)->setText(valor);
      EXPECT_FALSE(j.botao_calcular_Click());
      EXPECT_TRUE(j.isVisible());
      QLineEdit* primeira = j.caixa(k.caixas.front());
      EXPECT_EQ(primeira->text().toStdString(), valor);
      EXPECT_EQ(j.focusWidget(), primeira);
      EXPECT_FALSE(j.lbl_status->text().isEmpty());
      EXPECT_EQ(p->dados_passe[static_cast<std::size_t>(k.passe)], linha);
      EXPECT_TRUE(em_disco(arquivo) == bytes);
      p->conexao_projeto.reset();
    }
  }
  // The same window with sound values writes the pass into the file.
  auto p = std::make_unique<Projeto>();
  const std::string arquivo = pasta.arquivo("usinado_ok.tov");
  grava_exemplo_em_arquivo(*p, arquivo);
  calcula_laminador(*p);
  p->passe_atual = 9;
  const std::string bytes = em_disco(arquivo);
  frm_canal_usinado j(*p, [&] { EditaCelulaLuz(*p, sem_falha()); });
  j.caixa("txt_raiof")->setText("12.5");
  j.caixa("txt_profu")->setText("10,5");
  j.caixa("txt_luz")->setText("4");
  EXPECT_TRUE(j.botao_calcular_Click());
  EXPECT_EQ(p->dados_passe[9][3], "25");
  EXPECT_TRUE(em_disco(arquivo) != bytes);
  p->conexao_projeto.reset();
}

// Typing a centre height greys out the centre width and angle, and the other way round.
TEST(FrmCanalUsinado, CaixasDoCentroDoDogbone) {
  auto p = no_passe("Dogbone");
  frm_canal_usinado j(*p, {});
  j.caixa("txt_alt_centro_dogbone")->setText("12");
  j.verifica_dogbone();
  EXPECT_FALSE(j.caixa("txt_larg_centro_dogbone")->isEnabled());
  EXPECT_FALSE(j.caixa("txt_ang_centro_dogbone")->isEnabled());
  j.caixa("txt_alt_centro_dogbone")->clear();
  j.verifica_dogbone();
  EXPECT_TRUE(j.caixa("txt_larg_centro_dogbone")->isEnabled());
  EXPECT_TRUE(j.caixa("txt_alt_centro_dogbone")->isEnabled());
  j.caixa("txt_ang_centro_dogbone")->setText("120");
  j.verifica_dogbone();
  EXPECT_FALSE(j.caixa("txt_alt_centro_dogbone")->isEnabled());
}

// The visual help grows the window and shows the sketch; unchecking shrinks it and clears it.
TEST(FrmCanalUsinado, AjudaVisual) {
  auto p = no_passe("Dogbone");
  frm_canal_usinado j(*p, {});
  const int fechada = j.height();
  j.ajuda_dogbone->setChecked(true);
  j.ajuda_dogbone_Click();
  EXPECT_GT(j.height(), fechada);
  ASSERT_FALSE(j.figura_dogbone->pixmap().isNull());
  j.ajuda_dogbone->setChecked(false);
  j.ajuda_dogbone_Click();
  EXPECT_TRUE(j.figura_dogbone->pixmap().isNull());
}

// The box frame's flanks come from the bottom width or the side angle, whichever box is white:
// the greyed one is never read, and typing a value into one greys the other at once.
TEST(FrmCanalUsinado, ACaixaCinzaNuncaELida) {
  // "Laminador de barras", pass 1: width 180, depth 46, gap 24.
  const auto digita = [](QLineEdit* e, const QString& texto) {
    e->setFocus();
    for (QChar c : texto) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &k);
    }
  };
  const auto enter = [](QLineEdit* e) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e, &k);
  };
  struct Caso {
    const char* nome;
    std::function<void(frm_canal_usinado&)> preenche;
    bool fundo_cinza, angulo_cinza;
    const char* angulo_gravado;  // p6
    const char* largura_gravada;  // p3
  };
  const Caso casos[] = {
      // Both typed before an Enter in the angle: the bottom width greys and is not read.
      {"fundo e ângulo, Enter no ângulo",
       [&](frm_canal_usinado& j) {
         j.caixa("txt_larg_fundo_2")->setText("150");
         j.caixa("txt_ang_lat_2")->setText("10");
         enter(j.caixa("txt_ang_lat_2"));
       },
       true, false, "10,00", "184,23"},
      // The bottom width typed: the angle greys at once; its flanks are the bottom's.
      {"fundo digitado",
       [&](frm_canal_usinado& j) { digita(j.caixa("txt_larg_fundo_2"), "150"); }, false, true, "18,06", "187,83"},
      {"ângulo digitado",
       [&](frm_canal_usinado& j) { digita(j.caixa("txt_ang_lat_2"), "10"); }, true, false, "10,00", "184,23"},
      // The angle typed and rubbed out again: the bottom width is white again, and read.
      {"ângulo apagado, fundo digitado",
       [&](frm_canal_usinado& j) {
         digita(j.caixa("txt_ang_lat_2"), "1");
         QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
         QApplication::sendEvent(j.caixa("txt_ang_lat_2"), &apaga);
         digita(j.caixa("txt_larg_fundo_2"), "150");
       },
       false, true, "18,06", "187,83"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    auto p = no_passe("Caixa HV");
    frm_canal_usinado j(*p, {});
    j.show();
    j.caixa("txt_largura_2")->setText("180");
    j.caixa("txt_profundidade_2")->setText("46");
    j.caixa("txt_luz_2")->setText("24");
    k.preenche(j);
    EXPECT_EQ(!j.caixa("txt_larg_fundo_2")->isEnabled(), k.fundo_cinza);
    EXPECT_EQ(!j.caixa("txt_ang_lat_2")->isEnabled(), k.angulo_cinza);
    ASSERT_TRUE(j.botao_calcular_Click()) << j.lbl_status->text().toStdString();
    EXPECT_EQ(p->dados_passe[5][6], k.angulo_gravado);
    EXPECT_EQ(p->dados_passe[5][3], k.largura_gravada);
  }
}

TEST(FrmCanalUsinado, EnterNaCaixaAlternaAOutra) {
  auto p = no_passe("Caixa H");
  frm_canal_usinado j(*p, {});
  j.caixa("txt_ang_lat_2")->setText("5");
  j.txt_ang_lat_2_Enter();
  EXPECT_FALSE(j.caixa("txt_larg_fundo_2")->isEnabled());
  j.caixa("txt_ang_lat_2")->setText("0");
  j.txt_ang_lat_2_Enter();
  EXPECT_TRUE(j.caixa("txt_larg_fundo_2")->isEnabled());
  j.caixa("txt_ang_lat_2")->setText("-5");
  j.txt_ang_lat_2_Enter();
  EXPECT_TRUE(j.caixa("txt_larg_fundo_2")->isEnabled());
}

// Typed as the user types, Tab between the values: the bottom width given greys the side angle,
// Tab passes it by, and the value typed next, which no box can take, is said on the status line
// with the greyed box; what went into the boxes stays as typed.
TEST(FrmCanalUsinado, TabPassaACaixaCinzaEODigitadoSemCaixaEDito) {
  auto p = no_passe("Caixa H");
  frm_canal_usinado j(*p, {});
  j.show();
  j.activateWindow();
  QApplication::setActiveWindow(&j);
  j.caixa("txt_largura_2")->setFocus();
  QApplication::processEvents();
  const auto tecla = [](int k, const QString& texto) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr);
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &e);
    QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &solta);
    QApplication::processEvents();
  };
  const auto digita = [&](const QString& texto) {
    for (QChar c : texto) tecla(c.unicode(), QString(c));
  };
  for (const char* v : {"0", "20", "5", "40"}) {
    digita(QString::fromLatin1(v));
    tecla(Qt::Key_Tab, QStringLiteral("\t"));
  }
  EXPECT_FALSE(j.caixa("txt_ang_lat_2")->isEnabled());
  EXPECT_NE(QApplication::focusWidget(), j.caixa("txt_ang_lat_2"));
  digita(QStringLiteral("10"));
  EXPECT_EQ(j.lbl_status->text(), QStringLiteral("«10» não entrou: ") + tx(886).trimmed() + QStringLiteral(" está cinza."));
  // Said whole, on one line of the status line.
  EXPECT_LE(j.lbl_status->fontMetrics().horizontalAdvance(j.lbl_status->text()), j.lbl_status->width());
  int k = 0;
  for (const char* nome : {"txt_largura_2", "txt_profundidade_2", "txt_luz_2", "txt_larg_fundo_2"})
    EXPECT_EQ(j.caixa(QString::fromLatin1(nome))->text(), QString::fromLatin1(std::array{"0", "20", "5", "40"}[k++]));
  EXPECT_EQ(j.caixa("txt_ang_lat_2")->text(), "");
}

}  // namespace

namespace {
// Writes the window of each frame to PNG when TOV_SHOTS names a folder (for looking at it).
TEST(FrmCanalUsinado, Imagens) {
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (pasta.isEmpty()) GTEST_SKIP();
  for (const char* tipo : {"Oval", "Caixa H", "Dogbone", "Diamante Horizontal", "Oval Caixa HV", "Slit"}) {
    auto p = no_passe(tipo);
    frm_canal_usinado j(*p, {});
    if (j.ajuda_dogbone->isVisible() || !j.ajuda_dogbone->isHidden()) {
      j.ajuda_dogbone->setChecked(true);
      j.ajuda_dogbone_Click();
    }
    if (!j.ajuda_oval_caixa->isHidden()) {
      j.ajuda_oval_caixa->setChecked(true);
      j.ajuda_oval_caixa_Click();
    }
    j.adjustSize();
    j.grab().save(QString::fromUtf8(pasta) + "/usinado_" + QString::fromUtf8(tipo).replace(' ', '_') + ".png");
  }
}
// The window opened from the main window's menu on the example's "Oval" pass (row 8): after
// Calcular the caption over the trains names the pass as the new groove rolls it, as a redraw of
// the strip writes it.
class CanalUsinadoNaJanela : public JanelaTeste {};

TEST_F(CanalUsinadoNaJanela, CalcularRedesenhaALegendaDoPasse) {
  janela->resize(1280, 800);
  janela->show();
  janela->cria_modos();
  abre_exemplo();
  QApplication::processEvents();
  janela->vai_para_passe(8);
  QApplication::processEvents();
  FaixaTrens& faixa = janela->modo<ModoTrens>()->faixa(ModoTrens::Painel::Tecnico);
  const QString antes = faixa.legenda();
  ASSERT_TRUE(antes.startsWith("Passe 7/ ")) << antes.toStdString();
  usuario->ao_executar = [](QDialog& d) {
    auto* w = qobject_cast<frm_canal_usinado*>(&d);
    if (!w) return static_cast<int>(QDialog::Rejected);
    w->caixa("txt_raiof")->setText("20");
    w->caixa("txt_profu")->setText("8");
    w->caixa("txt_luz")->setText("4");
    w->botao_calcular->click();
    return w->result();
  };
  filho<QAction>(*janela, "mnu_canal_usinado")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(janela->projeto().dados_passe[8][3], "34,64");
  const std::string depois = faixa.legenda().toStdString();
  EXPECT_NE(depois, antes.toStdString());
  janela->vai_para_passe(8);
  EXPECT_EQ(depois, faixa.legenda().toStdString());
}

}  // namespace
