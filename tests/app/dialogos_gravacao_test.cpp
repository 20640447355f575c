// Every dialog that names a file the program writes, given the open project's file, another project
// file, a name typed without extension beside that name with ".TOV" and a name with a dot and no
// extension: the print and export dialogs refuse a project file and say why (the project files stay
// byte for byte as they were), Duplicar and Novo ask about the file that will really be written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "drawing/desenho_do_canal_janela.h"
#include "drawing/frm_escala.h"
#include "drawing/modo_desenho.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/qt/impressao.h"
#include "platform/qt/relatorio_visualizacao.h"
#include "reports/modo_relatorios.h"
#include "tools/frm_graficos.h"
#include "views/janela_teste.h"

namespace fs = std::filesystem;

namespace {

std::string conteudo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every file of a folder by name, with what it holds.
std::map<std::string, std::string> arquivos_da_pasta(const fs::path& pasta) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(pasta)) r[e.path().filename().string()] = conteudo(e.path());
  return r;
}

// The same files, each byte for byte as it was (named, not shown, where one differs).
void espera_mesmos_arquivos(const std::map<std::string, std::string>& depois,
                            const std::map<std::string, std::string>& antes) {
  std::vector<std::string> nomes_antes, nomes_depois;
  for (const auto& [n, c] : antes) nomes_antes.push_back(n);
  for (const auto& [n, c] : depois) nomes_depois.push_back(n);
  EXPECT_EQ(nomes_depois, nomes_antes);
  for (const auto& [n, c] : antes)
    if (auto i = depois.find(n); i != depois.end()) EXPECT_TRUE(i->second == c) << n << " changed";
}

// The visible report previews.
QList<QPointer<platform::ReportPreview>> previas() {
  QList<QPointer<platform::ReportPreview>> r;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<platform::ReportPreview*>(t); v && v->isVisible()) r.append(v);
  return r;
}

class DialogosGravacao : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    grava_exemplo_em_projetos();
    // The open project under its own name, and three more project files beside it, each unlike it.
    caminho = projetos.arquivo("alvo.tov");
    fs::rename(projetos.arquivo("exemplo.tov"), caminho);
    for (const char* nome : {"outro.tov", "NOME.TOV", "projeto v1.2.TOV"}) {
      grava_exemplo(projetos.arquivo(nome));
      platform::DbConnection c;
      c.open(projetos.arquivo(nome));
      adiciona_nota(c, "2026-01-05", "0", "TOV", std::string("só de ") + nome);
    }
    abre_pelo_menu(caminho);
    ASSERT_EQ(janela->projeto().caminho_projeto, caminho);
    usuario->ao_executar = [this](QDialog& d) { return responde(d); };
  }

  void TearDown() override {
    for (QPointer<platform::ReportPreview> p : previas())
      if (p) p->close();
    JanelaTeste::TearDown();
  }

  // The windows the commands open on the way to their file dialog, each doing its step.
  int responde(QDialog& d) {
    if (auto* w = qobject_cast<DesenhoDoCanalJanela*>(&d)) {
      w->abre_impressao();
      return QDialog::Rejected;
    }
    if (auto* e = qobject_cast<frm_escala*>(&d)) {
      e->opcao_automatica->setChecked(true);
      e->botao_imprimir_Click();
      return QDialog::Rejected;
    }
    if (auto* g = qobject_cast<frm_graficos*>(&d)) {
      QTimer::singleShot(0, g, [g] {
        for (QPointer<platform::ReportPreview> p : previas()) {
          if (p->parentWidget() != g) continue;
          p->exportar_pdf();
          if (p) p->close();
        }
      });
      g->botao_imprimir_Click();
      return QDialog::Rejected;
    }
    // The print dialog of a preview: a print into the file the user names.
    if (auto* p = qobject_cast<QPrintDialog*>(&d)) {
      if (usuario->arquivos.empty()) return QDialog::Rejected;
      const QString nome = usuario->arquivos.front();
      usuario->arquivos.pop_front();
      usuario->titulos_arquivo.push_back(QStringLiteral("impressão"));
      if (nome.isEmpty()) return QDialog::Rejected;
      p->printer()->setOutputFormat(QPrinter::PdfFormat);
      p->printer()->setOutputFileName(nome);
      return QDialog::Accepted;
    }
    return QDialog::Rejected;
  }

  // The questions asked about an existing file.
  std::vector<QString> perguntas_de_substituicao() const {
    std::vector<QString> r;
    for (const QString& p : usuario->perguntas)
      if (p.contains(QStringLiteral("já existe"))) r.push_back(p);
    return r;
  }
};

enum class Tipo {
  Documento,  // a save dialog of a PDF: completes with ".pdf", refuses project files
  Impressao,  // the print dialog's file: written as named, refuses project files
  Projeto,    // Novo and Duplicar: complete with ".TOV", ask about an existing file
};

struct Dialogo {
  const char* nome;
  Tipo tipo;
  std::function<void(novo_calibra&)> abre;
};

std::vector<Dialogo> dialogos() {
  return {
      {"folha do canal em PDF", Tipo::Documento,
       [](novo_calibra& j) { static_cast<JanelaModos&>(j).executa_comando(Comando::DesenhoCanal); }},
      {"página do motor em PDF", Tipo::Documento,
       [](novo_calibra& j) { j.barra_ferramentas_ButtonClick(QStringLiteral("impmotor")); }},
      {"relatório exportado em PDF", Tipo::Documento,
       [](novo_calibra& j) {
         ModoRelatorios* r = j.modo<ModoRelatorios>();
         r->relatorio_projeto(0);
         r->visualizacao()->exportar_pdf();
       }},
      {"relatório impresso em arquivo", Tipo::Impressao,
       [](novo_calibra& j) {
         ModoRelatorios* r = j.modo<ModoRelatorios>();
         r->relatorio_equipamento(0);
         r->visualizacao()->imprimir();
       }},
      {"gráfico impresso em PDF", Tipo::Documento,
       [](novo_calibra& j) { static_cast<JanelaModos&>(j).executa_comando(Comando::Graficos); }},
      {"Duplicar", Tipo::Projeto, [](novo_calibra& j) { j.duplica_projeto(); }},
      {"Novo", Tipo::Projeto, [](novo_calibra& j) { j.mnu_novo_Click(); }},
  };
}

TEST_F(DialogosGravacao, NenhumDialogoGravaSobreUmProjetoSemPerguntarOuRecusa) {
  if (platform::has_default_printer()) GTEST_SKIP() << "a default printer is installed";
  struct Alvo {
    const char* caso;
    std::string digitado;
    const char* arquivo;      // the project file the name leads to
    const char* documento;    // what a save dialog of a PDF writes instead (nullptr: refused)
    const char* impressao;    // what the print dialog writes (nullptr: refused)
  };
  const std::vector<Alvo> alvos = {
      {"o arquivo do projeto aberto", caminho, "alvo.tov", nullptr, nullptr},
      {"outro arquivo de projeto", projetos.arquivo("outro.tov"), "outro.tov", nullptr, nullptr},
      {"nome sem extensão ao lado de NOME.TOV", projetos.arquivo("NOME"), "NOME.TOV", "NOME.pdf", "NOME"},
      {"nome com ponto e sem extensão", projetos.arquivo("projeto v1.2"), "projeto v1.2.TOV", "projeto v1.2.pdf",
       "projeto v1.2"},
  };
  for (const Dialogo& d : dialogos()) {
    for (const Alvo& a : alvos) {
      SCOPED_TRACE(std::string(d.nome) + ", " + a.caso);
      const auto antes = arquivos_da_pasta(projetos.caminho());
      usuario->mensagens.clear();
      usuario->perguntas.clear();
      usuario->perguntas_exclusao.clear();
      usuario->titulos_arquivo.clear();
      // The name, then a cancel when the dialog is shown again; every question answered No.
      usuario->arquivos = {QString::fromStdString(a.digitado), QString()};
      usuario->respostas.clear();
      const bool pergunta_antes = d.tipo == Tipo::Documento && std::string(d.nome).find("motor") != std::string::npos;
      if (pergunta_antes) usuario->respostas.push_back(true);  // "Desejas imprimir?"
      usuario->respostas.push_back(false);
      d.abre(*janela);
      QApplication::processEvents();

      const char* escrito = d.tipo == Tipo::Documento ? a.documento : d.tipo == Tipo::Impressao ? a.impressao : nullptr;
      auto depois = arquivos_da_pasta(projetos.caminho());
      if (escrito) {
        // Written under the completed name, nothing asked: the project file beside it untouched.
        EXPECT_EQ(depois.count(escrito), 1u);
        EXPECT_EQ(depois[escrito].substr(0, 4), "%PDF");
        EXPECT_TRUE(perguntas_de_substituicao().empty());
        EXPECT_EQ(usuario->titulos_arquivo.size(), 1u);
        depois.erase(escrito);
        fs::remove(projetos.arquivo(escrito));
      } else if (d.tipo == Tipo::Projeto) {
        // Asked once, about the file that would be written; No shows the dialog again. Novo over the
        // open project's own file says that it is the open project, and No is its default.
        if (std::string(d.nome) == "Novo" && a.digitado == caminho) {
          const std::vector<QString> esperada = {QStringLiteral(
              "\"alvo.tov\" é o arquivo do projeto aberto. O projeto novo, vazio, tomará o seu lugar, e tudo o que o "
              "projeto aberto contém será apagado. Deseja substituí-lo?")};
          EXPECT_EQ(usuario->perguntas, esperada);
          EXPECT_EQ(usuario->perguntas_exclusao, esperada);
        } else {
          EXPECT_EQ(perguntas_de_substituicao(),
                    std::vector<QString>{QString::fromUtf8(a.arquivo) + QStringLiteral(" já existe. Deseja substituí-la?")});
        }
        EXPECT_EQ(usuario->titulos_arquivo.size(), 2u);
      } else {
        // Refused, saying why, naming the file; the dialog shown again.
        EXPECT_EQ(usuario->mensagens.size(), 1u);
        const QString motivo = usuario->mensagens.empty() ? QString() : usuario->mensagens[0].texto;
        EXPECT_TRUE(motivo.contains(QStringLiteral("\"") + a.arquivo + QStringLiteral("\""))) << motivo.toStdString();
        EXPECT_TRUE(motivo.contains(QStringLiteral("projeto")));
        EXPECT_TRUE(perguntas_de_substituicao().empty());
        EXPECT_EQ(usuario->titulos_arquivo.size(), 2u);
      }
      // Every file of the folder as it was, byte for byte; none added.
      espera_mesmos_arquivos(depois, antes);
      EXPECT_EQ(janela->projeto().caminho_projeto, caminho);
    }
  }
}

// A PDF that cannot be written, by every command that writes one, is said: the file named, and the
// cause (a file where its folder is expected, a name longer than the folder takes); nothing is left
// in the folder.
TEST_F(DialogosGravacao, UmPdfQueNaoPodeSerGravadoEDitoComACausa) {
  if (platform::has_default_printer()) GTEST_SKIP() << "a default printer is installed";
  const std::string arquivo = projetos.arquivo("arquivo.txt");
  std::ofstream(arquivo) << "um arquivo, não uma pasta";
  const std::string longo(252, 'n');
  struct Alvo {
    const char* caso;
    std::string digitado;
    std::string nome;    // the file as the message names it
    std::string causa;
  };
  const std::vector<Alvo> alvos = {
      {"um arquivo no lugar da pasta", arquivo + "/folha.pdf", "\"folha.pdf\"",
       "\"" + arquivo + "\" é um arquivo, não uma pasta"},
      {"um nome de 256 bytes", projetos.arquivo(longo + ".pdf"), "\"" + std::string(60, 'n') + "…\"",
       "o nome do arquivo é longo demais: tem 256 bytes, e a pasta aceita nomes de até 255"},
  };
  for (const Dialogo& d : dialogos()) {
    if (d.tipo == Tipo::Projeto) continue;
    for (const Alvo& a : alvos) {
      SCOPED_TRACE(std::string(d.nome) + ", " + a.caso);
      const auto antes = arquivos_da_pasta(projetos.caminho());
      usuario->mensagens.clear();
      usuario->arquivos = {QString::fromStdString(a.digitado), QString()};
      usuario->respostas.clear();
      if (std::string(d.nome).find("motor") != std::string::npos) usuario->respostas.push_back(true);
      d.abre(*janela);
      QApplication::processEvents();
      ASSERT_EQ(usuario->mensagens.size(), 1u);
      const std::string texto = usuario->mensagens[0].texto.toStdString();
      EXPECT_EQ(texto, "O arquivo " + a.nome + " não pôde ser gravado: " + a.causa + ".");
      espera_mesmos_arquivos(arquivos_da_pasta(projetos.caminho()), antes);
    }
  }
}

// The report's print into a file through the print dialog itself, as the user fills it in: the name
// typed is judged once, when OK is pressed, and never asked about by the dialog's own check; the name
// box completes nothing. The open project's file is refused once (the dialog stays open) and left as
// it was; an existing PDF is asked about once and, with Yes, written.
TEST_F(DialogosGravacao, ImpressaoEmArquivoJulgaONomeUmaVez) {
  const std::string pdf = projetos.arquivo("existente.pdf");
  std::ofstream(pdf) << "não é um PDF";
  std::vector<QString> caixas_do_dialogo;  // the print dialog's own boxes
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
        caixas_do_dialogo.push_back(m->text());
        m->reject();
      }
  });
  vigia.start(20);
  struct Caso {
    std::string digitado;
    bool sim;
    std::size_t perguntas, mensagens;
    bool escrito;
  };
  for (const Caso& c : {Caso{caminho, true, 0, 1, false}, Caso{pdf, false, 1, 0, false}, Caso{pdf, true, 1, 0, true}}) {
    SCOPED_TRACE(c.digitado + (c.sim ? ", Sim" : ", Não"));
    const auto antes = arquivos_da_pasta(projetos.caminho());
    caixas_do_dialogo.clear();
    usuario->mensagens.clear();
    usuario->perguntas.clear();
    usuario->respostas = {c.sim};
    int mostrado = 0;
    bool completa = true;
    usuario->ao_executar = [&](QDialog& d) {
      auto* p = qobject_cast<QPrintDialog*>(&d);
      if (!p || ++mostrado > 1) return static_cast<int>(QDialog::Rejected);
      p->open();
      QApplication::processEvents();
      auto* impressoras = p->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* nome = p->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* botoes = p->findChild<QDialogButtonBox*>();
      if (!impressoras || !nome || !botoes) return static_cast<int>(QDialog::Rejected);
      impressoras->setCurrentIndex(impressoras->count() - 1);  // the file
      completa = nome->completer() != nullptr;
      nome->setText(QString::fromStdString(c.digitado));
      botoes->button(QDialogButtonBox::Ok)->click();
      QApplication::processEvents();
      // Still open after a refusal or a No: the user gives up.
      if (p->isVisible()) p->reject();
      return p->result();
    };
    ModoRelatorios* r = janela->modo<ModoRelatorios>();
    r->relatorio_equipamento(0);
    r->visualizacao()->imprimir();
    QApplication::processEvents();
    EXPECT_EQ(mostrado, 1);
    EXPECT_FALSE(completa);
    EXPECT_TRUE(caixas_do_dialogo.empty()) << caixas_do_dialogo.front().toStdString();
    EXPECT_EQ(usuario->perguntas.size(), c.perguntas);
    if (c.perguntas == 1) {
      EXPECT_EQ(usuario->perguntas[0], QStringLiteral("existente.pdf já existe. Deseja substituí-la?"));
    }
    ASSERT_EQ(usuario->mensagens.size(), c.mensagens);
    if (c.mensagens == 1) {
      EXPECT_TRUE(usuario->mensagens[0].texto.contains(QStringLiteral("\"alvo.tov\" é o arquivo do projeto aberto")));
    }
    auto depois = arquivos_da_pasta(projetos.caminho());
    if (c.escrito) {
      EXPECT_EQ(depois["existente.pdf"].substr(0, 4), "%PDF");
      depois.erase("existente.pdf");
      auto sem = antes;
      sem.erase("existente.pdf");
      espera_mesmos_arquivos(depois, sem);
    } else {
      espera_mesmos_arquivos(depois, antes);
    }
  }
}

// Yes to the question: Duplicar and Novo write the file asked about ("NOME" typed, NOME.TOV
// replaced) and nothing under the name as typed.
TEST_F(DialogosGravacao, SimSubstituiOArquivoPerguntado) {
  for (const Dialogo& d : dialogos()) {
    if (d.tipo != Tipo::Projeto) continue;
    SCOPED_TRACE(d.nome);
    ASSERT_EQ(le_notas(projetos.arquivo("NOME.TOV")).size(), 1u);
    usuario->perguntas.clear();
    usuario->arquivos = {QString::fromStdString(projetos.arquivo("NOME"))};
    usuario->respostas = {true};
    d.abre(*janela);
    QApplication::processEvents();
    EXPECT_EQ(perguntas_de_substituicao(), std::vector<QString>{QStringLiteral("NOME.TOV já existe. Deseja substituí-la?")});
    EXPECT_FALSE(fs::exists(projetos.arquivo("NOME")));
    EXPECT_TRUE(le_notas(projetos.arquivo("NOME.TOV")).empty());
    // Back as it was for the next dialog.
    if (janela->projeto().caminho_projeto != caminho) abre_pelo_menu(caminho);
    fs::remove(projetos.arquivo("NOME.TOV"));
    grava_exemplo(projetos.arquivo("NOME.TOV"));
    platform::DbConnection c;
    c.open(projetos.arquivo("NOME.TOV"));
    adiciona_nota(c, "2026-01-05", "0", "TOV", "só de NOME.TOV");
  }
}

}  // namespace
