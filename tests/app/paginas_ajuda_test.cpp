// The help: every help command opens a page of the program's own that exists beside the program,
// every page's links lead to pages and files that exist, and the pages read offline in any browser.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/frm_aco.h"
#include "editor/entrada_de_dados.h"
#include "janela_principal_teste.h"
#include "model/projeto.h"
#include "platform/qt/ajuda.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/relato_gravacao_teste.h"

namespace {

QString le(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

QStringList paginas() {
  return QDir(pasta_ajuda()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

}  // namespace

// The pages are beside the program itself (the folder the build puts the executable in, which
// run.sh starts), not only beside the tests.
TEST(PaginasAjuda, EstaoAoLadoDoPrograma) {
  EXPECT_TRUE(QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tov"))).isFile());
  EXPECT_GE(paginas().size(), 8);
  for (const char* p : {pagina_ajuda::inicio, pagina_ajuda::acos, pagina_ajuda::dados})
    EXPECT_TRUE(QFileInfo(caminho_pagina_ajuda(QString::fromLatin1(p))).isFile()) << p;
}

// Every link of every page leads to a file of the help (a fragment aside); nothing is fetched from
// elsewhere and no page runs a script; every page is reached from the first one.
TEST(PaginasAjuda, CadaLigacaoLevaAUmArquivoDaAjuda) {
  const QRegularExpression ligacao(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
  std::set<QString> alcancadas{QString::fromLatin1(pagina_ajuda::inicio)};
  for (const QString& nome : paginas()) {
    SCOPED_TRACE(nome.toStdString());
    const QString texto = le(caminho_pagina_ajuda(nome));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_TRUE(texto.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_FALSE(texto.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_TRUE(texto.contains(QStringLiteral("lang=\"pt-BR\"")));
    for (auto m = ligacao.globalMatch(texto); m.hasNext();) {
      const QString alvo = m.next().captured(1);
      SCOPED_TRACE(alvo.toStdString());
      EXPECT_FALSE(alvo.contains(QStringLiteral("://"))) << "a page reads offline";
      const QString arquivo = alvo.section(QLatin1Char('#'), 0, 0);
      if (arquivo.isEmpty()) continue;
      EXPECT_TRUE(QFileInfo(caminho_pagina_ajuda(arquivo)).isFile());
      if (nome == QString::fromLatin1(pagina_ajuda::inicio)) alcancadas.insert(arquivo);
    }
  }
  for (const QString& nome : paginas()) EXPECT_TRUE(alcancadas.count(nome)) << nome.toStdString() << " not linked";
}

// The steel window's "Ajuda para aços" and the data editor's "Ajuda" open their pages; without a
// browser each says so where the window says things, naming the file.
TEST(PaginasAjuda, AjudaDosAcosEDoEditorAbremAsSuasPaginas) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("ajuda.tov"));
  InteracaoTeste usuario;
  RelatoGravacaoTeste relato;
  QString dito;
  frm_aco acos(*prj, usuario, relato, [&](const QString& t) { dito = t; });
  entrada_de_dados::Ganchos g;
  g.interacao = &usuario;
  entrada_de_dados editor(*prj, g);
  const struct {
    std::function<void()> clica;
    const char* pagina;
    std::function<QString()> dito;
  } casos[] = {
      {[&] { acos.botao_ajuda_Click(); }, pagina_ajuda::acos, [&] { return dito; }},
      {[&] { editor.botao_ajuda_Click(); }, pagina_ajuda::dados, [&] { return editor.texto_estado->text(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pagina);
    const QString pagina = caminho_pagina_ajuda(QString::fromLatin1(c.pagina));
    usuario.externos.clear();
    usuario.abre_externo = true;
    c.clica();
    ASSERT_EQ(usuario.externos.size(), 1u);
    EXPECT_EQ(usuario.externos[0], pagina);
    usuario.abre_externo = false;
    c.clica();
    EXPECT_EQ(c.dito(),
              QStringLiteral("Nenhum navegador abriu a página de ajuda: abra o arquivo %1 num navegador.").arg(pagina));
  }
}

// A page that is not there is said by its whole path, and nothing is opened.
TEST(PaginasAjuda, PaginaQueFaltaEDitaPeloCaminho) {
  InteracaoTeste usuario;
  QString dito;
  QObject dono;
  abre_pagina_ajuda(usuario, QStringLiteral("nao_ha.html"), &dono, [&](const QString& t) { dito = t; });
  EXPECT_TRUE(usuario.externos.empty());
  EXPECT_EQ(dito, QStringLiteral("A página de ajuda %1 não foi encontrada.").arg(caminho_pagina_ajuda("nao_ha.html")));
}
