// The values of the project report's rows stay inside their columns on paper: a drawing number
// wider than its column ("DES-0001" beside the bar's 110,7) is printed smaller, or cut, and never
// runs into the next column; on A4 and on Letter.
#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <string>
#include <vector>

#include "model/campos.h"
#include "model/configuracao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/ini.h"
#include "reports/comum_relatorios.h"
#include "reports/relatorio_projeto.h"
#include "reports/relatorio_teste.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"
#include "support/pasta_programa.h"

namespace {

// The row texts of the first page that cross a column rule of the heading (the vertical rules that
// reach the heading's last row), as the page prints them after the paper's fit.
std::vector<std::string> valores_fora_das_colunas(const platform::ReportDesign& r) {
  constexpr double kFolga = 0.2 * platform::kTwipsPerMm;
  const auto paginas = platform::lay_out(r);
  std::vector<QRectF> regras;
  double fundo = 0;
  for (const auto& it : paginas.front().items)
    if (it.section == "cabecalho" && it.kind == platform::ReportControlKind::Line)
      if (const auto t = platform::inked_rect(it); t && t->width() < 1 && t->height() > 0) {
        regras.push_back(*t);
        fundo = std::max(fundo, t->bottom());
      }
  std::vector<double> colunas;
  for (const QRectF& g : regras)
    if (g.bottom() >= fundo - 0.5 * platform::kTwipsPerMm) colunas.push_back(g.left());
  std::vector<std::string> fora;
  for (const auto& it : paginas.front().items) {
    if (it.section != "dados" || it.kind != platform::ReportControlKind::TextBox) continue;
    const auto t = platform::inked_rect(it);
    if (!t) continue;
    double esquerda = -1, direita = -1;
    for (double x : colunas) {
      if (x <= t->center().x()) esquerda = std::max(esquerda, x);
      else if (direita < 0 || x < direita) direita = x;
    }
    if (esquerda >= 0 && direita >= 0 && (t->left() < esquerda + kFolga || t->right() > direita - kFolga))
      fora.push_back(it.control + " \"" + it.text + "\"");
  }
  return fora;
}

}  // namespace

TEST(ValoresNasColunas, NumeroDoDesenhoNaoInvadeAColunaSeguinte) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  auto prj = laminador_com_gaiolas_paradas();
  prj->caminho_projeto = pasta.arquivo("desenhos.tov");
  {
    Projeto copia;
    grava_exemplo_em_arquivo(copia, prj->caminho_projeto);
    // Drawing numbers as long as the file's column takes, and the issue's.
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      const std::string chave = prj->dados_equip[p][col_equip::chave_passe].texto();
      copia.conexao_projeto->execute("insert into dados_impressao (idpasse, numero_desenho) values (?, ?)",
                                     {chave, std::string(p % 2 ? "DES-0001" : "DESENHO-12")});
    }
    copia.conexao_projeto.reset();
  }
  for (const char* folha : {"0", "1"}) {
    SCOPED_TRACE(std::string("folhapadrao ") + folha);
    platform::ini_write("Preferencias", "folhapadrao", folha, programa.ini());
    const auto r = cria_relatorio_projeto(*prj, correcao_papel(folha, TipoRelatorio::Projeto), "Empresa", "Usina");
    std::string fora;
    for (const std::string& t : valores_fora_das_colunas(*r)) fora += t + "\n";
    EXPECT_EQ(fora, "");
    // The numbers are printed, whole where the column allows.
    const auto paginas = platform::lay_out(*r);
    int inteiros = 0;
    for (const auto& it : paginas.front().items) inteiros += it.control == "Text46" && it.text == "DES-0001";
    EXPECT_GT(inteiros, 0);  // "DES-0001" fits its column at a smaller size
    if (*folha == '0') grava_e_le_pdf(*r, pasta.arquivo("desenhos.pdf"));
  }
}

// A company name as long as its box takes (255 characters) is cut short in the footer's company
// line, which keeps its unit and stays on the page.
TEST(ValoresNasColunas, EmpresaLongaNoRodape) {
  PastaPrograma programa;
  auto prj = laminador_com_gaiolas_paradas();
  std::string empresa;
  while (empresa.size() < 255) empresa += "Companhia Laminadora ";
  empresa.resize(255);
  const auto r = cria_relatorio_projeto(*prj, -3, empresa, "Usina 2");
  EXPECT_TRUE(fora_da_pagina(*r).empty()) << fora_da_pagina(*r).front();
  const platform::ReportControl& c = r->control("rodape", "lbl_cliente");
  const std::string fim = "… - Usina 2";
  ASSERT_GT(c.caption.size(), fim.size());
  EXPECT_EQ(c.caption.substr(c.caption.size() - fim.size()), fim);
  EXPECT_LE(platform::text_width_twips(c.caption, c.font.value_or(r->font)), c.width);
}
