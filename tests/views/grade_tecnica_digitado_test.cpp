// The technical grid's edit box writes exactly what the user did, on every editable row of every
// pass of the shipped mills: a box nothing was typed into writes nothing, whatever the cell's
// rounding; a typed value that reads as the rounded display is written whole; and typed text is
// taken or kept, never dropped, by every way out of the box (its row scrolled out of view, its
// context menu, Enter then Tab, a mode or pass left, a click elsewhere).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "model/consultas.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "support/exemplos_programa.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_modos_teste.h"
#include "views/janela_teste.h"

namespace {

// A shipped mill open over its own file, the technical grid beside it with every section open.
class GradeDoExemplo {
 public:
  explicit GradeDoExemplo(const ExemploPrograma& exemplo) {
    caminho = pasta.arquivo(exemplo.arquivo);
    grava_exemplo_programa(exemplo, caminho);
    prj.caminho_projeto = caminho;
    abre_banco_projeto(prj);
    carrega_projeto(prj);
    calcula_laminador(prj);
    janela.prj = [this]() -> Projeto& { return prj; };
    janela.status = [this](const QString& t) { status = t; };
    janela.atualiza_vista = [this] { painel.atualiza_modo_tecnico(false); };
    painel.resize(520, 900);
    painel.show();
    // The active window, so that the keyboard focus is where the user's keys go.
    painel.activateWindow();
    QApplication::setActiveWindow(&painel);
    QApplication::processEvents();
    painel.estado().aberta.fill(true);
    mostra_passe(2);
  }
  void mostra_passe(int p) {
    prj.passe_atual = static_cast<std::int16_t>(p);
    painel.atualiza_modo_tecnico(false);
  }
  // Empties the spread factor of the pass shown and calculates; false when it has none to empty.
  bool esvazia_fator_de_alargamento() {
    for (const LinhaGrade& l : painel.conteudo().linhas)
      if (l.rotulo == "Fator de Alargamento" && l.coluna_passe > 0 && l.editavel() &&
          !prj.dados_passe[prj.passe_atual][l.coluna_passe].empty()) {
        prj.dados_passe[prj.passe_atual][l.coluna_passe].clear();
        calcula_laminador(prj);
        return true;
      }
    return false;
  }
  platform::GridControl& grade() { return *painel.grade; }
  QLineEdit& caixa() { return *painel.caixa_valor; }

  // The rows of the grid with an edit box (the groove-type list aside), for the pass shown.
  std::vector<int> linhas_com_caixa() {
    std::vector<int> r;
    for (int i = 1; i < grade().Rows(); ++i)
      if (const LinhaGrade* l = painel.conteudo().linha(i); l && l->editavel() && l->linha != LinhaTecnica::TipoCanal)
        r.push_back(i);
    return r;
  }
  void abre(int linha) {
    grade().scrollToItem(grade().item(linha - 1, 2));
    clica_celula(grade(), linha, 2);
  }
  void tecla(QWidget* w, int codigo, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
  }
  // Keys as the keyboard gives them: to the widget that has the focus.
  void tecla_no_foco(int codigo, const QString& texto = {}) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    tecla(w, codigo, texto);
  }
  void digita(const QString& texto) {
    for (QChar c : texto) tecla_no_foco(0, QString(c));
  }

  PastaTemporaria pasta;
  std::string caminho;
  Projeto prj;
  JanelaGrade janela;
  PainelGradeTecnica painel{janela};
  QString status;
};

// What the project holds for the row `l` of pass `p`, as the number its cell shows (the motor
// speed through the gear ratio); nullopt when it holds no number.
std::optional<double> valor_da_linha(const Projeto& prj, int p, const LinhaGrade& l) {
  const auto n = [&](const Celula& c) { return numero_de(c.texto(), prj.deslocamento_idioma); };
  const auto& equip = prj.dados_equip[p];
  switch (l.linha) {
    case LinhaTecnica::DiametroCilindros: return n(equip[col_equip::diametro_cilindros]);
    case LinhaTecnica::Temperatura: return n(equip[col_equip::temperatura_barra]);
    case LinhaTecnica::TempoPasseSeguinte: return n(equip[col_equip::tempo_passe_seguinte]);
    case LinhaTecnica::RotacaoMotor: {
      const auto rolo = n(equip[col_equip::rotacao_passe]), relacao = n(equip[col_equip::relacao_transmissao]);
      if (!rolo || !relacao) return std::nullopt;
      return *rolo * *relacao;
    }
    case LinhaTecnica::DistanciaPasseSeguinte: {
      // A one-pass stand keeps the distance as its own; any other pass in its row.
      const int t = DevolveTremAtual(prj, p), s = DevolveGaiolaAtual(prj, p, t);
      const auto& g = prj.trens_laminador.at(static_cast<std::size_t>(t)).gaiolas;
      const auto passes = numero_de(texto_do_valor(g.numero_passes[s], 0), 0);
      if (passes && *passes == 1 && numero_de(texto_do_valor(g.distancia_gaiola_seguinte[s], 0), 0))
        return numero_de(texto_do_valor(g.distancia_gaiola_seguinte[s], 0), 0);
      return n(equip[col_equip::distancia_ate_passe_seguinte]);
    }
    default: return l.coluna_passe > 0 ? n(prj.dados_passe[p][l.coluna_passe]) : std::nullopt;
  }
}

// The words a mill whose roll speeds follow its production refuses a motor speed with; nullopt
// for any other row or mill.
std::optional<std::string> recusa_da_linha(const Projeto& prj, const LinhaGrade& l) {
  if (l.linha != LinhaTecnica::RotacaoMotor) return std::nullopt;
  return recusa_rotacao_pela_producao(prj);
}

bool mesmo_numero(std::optional<double> a, double b) {
  return a && std::abs(*a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// A typed value checked against what memory and the file hold afterwards.
struct Esperado {
  int passe;
  LinhaGrade linha;
  double numero;
  std::string onde;
};

void confere_no_arquivo(const std::string& caminho, const std::vector<Esperado>& esperados) {
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  for (const Esperado& e : esperados)
    EXPECT_TRUE(mesmo_numero(valor_da_linha(lido, e.passe, e.linha), e.numero))
        << e.onde << ": the file holds " << valor_da_linha(lido, e.passe, e.linha).value_or(-1) << ", typed "
        << e.numero;
}

}  // namespace

// Enter on every box row of every pass with nothing typed, and Tab through every walk, leave the
// file byte for byte as it was, whatever the cells' rounding shows.
TEST(GradeDigitado, NadaDigitadoNaoGravaNada) {
  int linhas = 0;
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    GradeDoExemplo t(ex);
    const std::string antes = conteudo_arquivo(t.caminho);
    for (int p = 2; p <= t.prj.passes_analisados; ++p) {
      SCOPED_TRACE(p);
      t.mostra_passe(p);
      const std::vector<int> caixas = t.linhas_com_caixa();
      ASSERT_FALSE(caixas.empty());
      for (int r : caixas) {
        t.abre(r);
        ASSERT_TRUE(t.caixa().isVisible()) << r;
        t.tecla(&t.caixa(), Qt::Key_Return, "\r");
        ++linhas;
      }
      t.abre(caixas.front());
      for (int i = 0; i < t.grade().Rows() && t.caixa().isVisible(); ++i, ++linhas)
        t.tecla(&t.caixa(), Qt::Key_Tab, "\t");
    }
    EXPECT_TRUE(conteudo_arquivo(t.caminho) == antes);
  }
  EXPECT_GT(linhas, 500);
}

// On every box row of every pass, the text the cell shows typed into the box and Enter: the
// project and its file hold the number typed, in full, also where the cell showed a rounded value
// (a gap of 24,125 shown as 24,13, a motor speed of 623,73 shown as 624) or a value the project
// does not hold (the spread factor the calculation found, shown in its empty cell).
TEST(GradeDigitado, OValorMostradoDigitadoGravaONumeroDigitado) {
  int linhas = 0, arredondados = 0, vazios = 0, recusados = 0;
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    GradeDoExemplo t(ex);
    std::vector<Esperado> esperados;
    for (int p = 2; p <= t.prj.passes_analisados; ++p) {
      t.mostra_passe(p);
      // Every other pass with no spread factor of its own: the cell shows the one calculated.
      if (p % 2 == 0 && t.esvazia_fator_de_alargamento()) t.mostra_passe(p);
      for (int r : t.linhas_com_caixa()) {
        const LinhaGrade l = *t.painel.conteudo().linha(r);
        const QString mostrado = t.grade().TextMatrix(r, 2).trimmed();
        const auto numero = numero_de(mostrado.toStdString(), 0);
        if (!numero) continue;  // an empty cell: nothing to type again
        const std::string onde = "pass " + std::to_string(p) + ", " + l.rotulo + " (" + mostrado.toStdString() + ")";
        SCOPED_TRACE(onde);
        const auto antes = valor_da_linha(t.prj, p, l);
        // A spread factor of 0 is none: the cell shows the one calculated.
        if (!antes || (l.rotulo == "Fator de Alargamento" && *antes == 0)) ++vazios;
        else if (!mesmo_numero(antes, *numero)) ++arredondados;
        t.abre(r);
        ASSERT_TRUE(t.caixa().isVisible());
        t.digita(mostrado);
        ASSERT_EQ(t.caixa().text(), mostrado);
        const auto recusa = recusa_da_linha(t.prj, l);
        t.tecla(&t.caixa(), Qt::Key_Return, "\r");
        if (recusa) {
          // Refused in words, nothing written.
          EXPECT_EQ(t.status.toStdString(), *recusa);
          EXPECT_EQ(valor_da_linha(t.prj, p, l), antes);
          ++recusados;
          continue;
        }
        EXPECT_TRUE(mesmo_numero(valor_da_linha(t.prj, p, l), *numero))
            << "memory holds " << valor_da_linha(t.prj, p, l).value_or(-1) << "; status: " << t.status.toStdString();
        esperados.push_back({p, l, *numero, onde});
        ++linhas;
      }
    }
    confere_no_arquivo(t.caminho, esperados);
  }
  EXPECT_GT(linhas, 300);
  EXPECT_GT(arredondados, 20);
  EXPECT_GT(vazios, 5);
  EXPECT_GT(recusados, 5);
}

// Every way out of a box holding typed text, on every box row of a pass of each train of every
// shipped mill: the text is kept while its row is out of view or the box's context menu is open,
// and taken, as Tab takes it, by a mode or pass left or a click elsewhere; after Enter, Tab opens
// the next row and the digits typed next land there.
namespace {

struct Saida {
  const char* nome;
  // Acts on the box open on row `r` holding `texto`; leaves it committed or for Enter to commit.
  std::function<void(GradeDoExemplo& t, int r, const QString& texto)> faz;
};

void rola_ate_sair(GradeDoExemplo& t, int r) {
  QScrollBar* barra = t.grade().verticalScrollBar();
  const int volta = barra->value();
  const int alvo = r < t.grade().Rows() / 2 ? barra->maximum() : barra->minimum();
  barra->setValue(alvo);
  ASSERT_TRUE(t.grade().cellRect(r, 2).intersected(t.grade().viewport()->geometry()).isEmpty())
      << "the row is still in view";
  // Kept with its text, nothing written, nothing shown over another row.
  EXPECT_FALSE(t.caixa().isVisible());
  EXPECT_TRUE(t.painel.caixa_guardada());
  barra->setValue(volta);
}

const std::vector<Saida>& saidas() {
  static const std::vector<Saida> tabela = {
      {"a roda rola a linha para fora da vista e de volta",
       [](GradeDoExemplo& t, int r, const QString& texto) {
         rola_ate_sair(t, r);
         ASSERT_TRUE(t.caixa().isVisible());
         EXPECT_EQ(t.caixa().text(), texto);
         EXPECT_EQ(t.grade().editorRow(&t.caixa()), r);
         EXPECT_EQ(QApplication::focusWidget(), &t.caixa());
         t.tecla(&t.caixa(), Qt::Key_Return, "\r");
       }},
      {"a linha fora da vista e uma tecla na grade",
       [](GradeDoExemplo& t, int r, const QString& texto) {
         QScrollBar* barra = t.grade().verticalScrollBar();
         const int alvo = r < t.grade().Rows() / 2 ? barra->maximum() : barra->minimum();
         barra->setValue(alvo);
         ASSERT_FALSE(t.caixa().isVisible());
         // Enter where the keyboard is: the box comes back over its row and takes it.
         t.tecla_no_foco(Qt::Key_Return, "\r");
         EXPECT_FALSE(t.painel.caixa_guardada());
         (void)texto;
       }},
      {"o menu de contexto da caixa, Colar",
       [](GradeDoExemplo& t, int, const QString& texto) {
         QApplication::clipboard()->setText(texto);
         t.caixa().selectAll();
         t.caixa().del();  // the typed text rubbed out: Colar puts it back
         const QPoint p = t.caixa().rect().center();
         QContextMenuEvent e(QContextMenuEvent::Mouse, p, t.caixa().mapToGlobal(p));
         QApplication::sendEvent(&t.caixa(), &e);
         QApplication::processEvents();
         // The box's own menu, open over it.
         bool colou = false;
         for (QMenu* menu : t.caixa().findChildren<QMenu*>()) {
           if (!menu->isVisible()) continue;
           for (QAction* a : menu->actions())
             if (const QString nome = a->text().remove(QLatin1Char('&'));
                 nome.startsWith(QLatin1String("Paste")) || nome.startsWith(QLatin1String("Colar"))) {
               a->trigger();
               colou = true;
             }
           menu->close();
         }
         QApplication::processEvents();
         ASSERT_TRUE(colou) << "no context menu with Paste";
         ASSERT_TRUE(t.caixa().isVisible());
         EXPECT_EQ(t.caixa().text(), texto);
         t.tecla(&t.caixa(), Qt::Key_Return, "\r");
       }},
      {"um modo ou passe deixado",
       [](GradeDoExemplo& t, int, const QString&) {
         // As the main window ends the editors before a mode switch or a navigation.
         if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
         t.painel.encerra_editores();
         EXPECT_FALSE(t.painel.editando());
       }},
      {"um clique noutra célula",
       [](GradeDoExemplo& t, int r, const QString&) {
         clica_celula(t.grade(), r, 1);  // the row's label, beside the box
         EXPECT_FALSE(t.caixa().isVisible());
       }},
  };
  return tabela;
}

}  // namespace

TEST(GradeDigitado, CadaSaidaDaCaixaGuardaOuGravaODigitado) {
  int casos = 0, mudados = 0;
  for (const ExemploPrograma& ex : exemplos_programa()) {
    SCOPED_TRACE(ex.arquivo);
    GradeDoExemplo t(ex);
    t.painel.resize(520, 200);  // the grid scrolls every row out of view
    std::vector<Esperado> esperados;
    // The first pass of each train.
    std::vector<int> passes;
    for (int p = 2, trem = 0; p <= t.prj.passes_analisados; ++p)
      if (const int tp = DevolveTremAtual(t.prj, p); tp != trem) {
        passes.push_back(p);
        trem = tp;
      }
    for (int p : passes) {
      t.mostra_passe(p);
      for (const Saida& s : saidas()) {
        for (int r : t.linhas_com_caixa()) {
          const LinhaGrade l = *t.painel.conteudo().linha(r);
          const QString mostrado = t.grade().TextMatrix(r, 2).trimmed();
          const auto numero = numero_de(mostrado.toStdString(), 0);
          if (!numero) continue;
          const std::string onde = "pass " + std::to_string(p) + ", " + l.rotulo + " (" + mostrado.toStdString() +
                                   "), " + s.nome;
          SCOPED_TRACE(onde);
          if (!mesmo_numero(valor_da_linha(t.prj, p, l), *numero)) ++mudados;
          t.abre(r);
          ASSERT_TRUE(t.caixa().isVisible());
          t.digita(mostrado);
          const auto antes = valor_da_linha(t.prj, p, l);
          const auto recusa = recusa_da_linha(t.prj, l);
          s.faz(t, r, mostrado);
          EXPECT_FALSE(t.painel.editando()) << "the box outlived its commit";
          if (recusa) {
            // Refused in words, with the row it was typed into, nothing written.
            EXPECT_TRUE(t.status.endsWith(QString::fromStdString(*recusa))) << t.status.toStdString();
            EXPECT_EQ(valor_da_linha(t.prj, p, l), antes);
            continue;
          }
          EXPECT_TRUE(mesmo_numero(valor_da_linha(t.prj, p, l), *numero))
              << "memory holds " << valor_da_linha(t.prj, p, l).value_or(-1) << "; status: " << t.status.toStdString();
          esperados.push_back({p, l, *numero, onde});
          ++casos;
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
      // Enter, then Tab where the keyboard is now, then digits: they land in the next row below.
      for (int r : t.linhas_com_caixa()) {
        // The row a Tab in the box walks to: the next white value cell, grey ones passed over.
        int seguinte = 0;
        for (int i = r + 1; i < t.grade().Rows() && !seguinte; ++i) {
          const LinhaGrade* l = t.painel.conteudo().linha(i);
          if (l->editavel()) seguinte = i;
          else if (l->cabecalho || l->fundo_valor != kCorSomenteLeitura) break;
        }
        if (!seguinte) continue;
        const QString mostrado = t.grade().TextMatrix(r, 2).trimmed();
        SCOPED_TRACE("pass " + std::to_string(p) + ", Enter then Tab on row " + std::to_string(r));
        t.abre(r);
        t.digita(mostrado);
        t.tecla(&t.caixa(), Qt::Key_Return, "\r");
        ASSERT_FALSE(t.caixa().isVisible());
        t.tecla_no_foco(Qt::Key_Tab, "\t");
        ASSERT_TRUE(t.painel.editando()) << "Tab after Enter opened no row";
        EXPECT_EQ(t.grade().editorRow(QApplication::focusWidget()), seguinte);
        if (t.caixa().isVisible()) {
          t.digita("5");
          EXPECT_EQ(t.caixa().text(), "5");
        }
        t.tecla_no_foco(Qt::Key_Escape);
        EXPECT_FALSE(t.painel.editando());
        ++casos;
      }
    }
    confere_no_arquivo(t.caminho, esperados);
  }
  EXPECT_GT(casos, 100);
  EXPECT_GT(mudados, 10);
}
