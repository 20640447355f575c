// A mill built by hand through Arquivo > Novo: while a value the calculation needs is missing, the
// technical grid's heading names it and where it is; with them all given, every pass calculates.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "editor/editor_na_janela_teste.h"
#include "editor/entrada_de_dados.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "views/grade_tecnica_painel.h"
#include "views/modo_tecnico.h"
#include "support/relato_gravacao_teste.h"

namespace {

class LaminadorNovo : public EditorNaJanelaPrincipal {
 protected:
  // The editor window runs `roteiro` and is closed with OK.
  void no_editor(std::function<void(entrada_de_dados&)> roteiro) {
    usuario->ao_executar = [roteiro](QDialog& d) {
      auto* j = qobject_cast<entrada_de_dados*>(&d);
      if (!j) return static_cast<int>(QDialog::Rejected);
      roteiro(*j);
      j->botao_ok_Click();
      return j->result();
    };
  }
  // The heading of the grid's value column on pass row p, after the grid's refresh.
  std::string cabecalho(int p) {
    janela->projeto().passe_atual = static_cast<std::int16_t>(p);
    tecnico->atualiza_modo_tecnico(false);
    return tecnico->painel().grade->TextMatrix(0, 2).toStdString();
  }
};

TEST_F(LaminadorNovo, NomeiaOQueFaltaAteOsDoisPassesCalcularem) {
  // Arquivo > Novo: a continuous train of two stands and the billet; no weight, no stand equipment.
  no_editor([](entrada_de_dados& j) {
    abre(j, "laminador");
    digita(j, 1, "Laminador à mão");
    digita(j, 5, "1");
    digita(j, 6, "Trem");
    abre(j, "trem 1");
    escolhe(j, 1, "Contínuo");
    digita(j, 2, "2");
    digita(j, 3, "G1");
    digita(j, 4, "G2");
    abre(j, "materiaprima");
    escolhe(j, 1, "Tarugo Quadrado");
    digita(j, 2, "150");
    digita(j, 3, "10");
    digita(j, 4, "12");
    abre(j, "secaoinicial");
    escolhe(j, 1, "Sim");
    abre(j, "processo");
    digita(j, 3, "1100");
  });
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("a_mao")));
  janela->mnu_novo_Click();
  ASSERT_EQ(janela->estado().projeto_aberto, 1);

  // Each pass's groove and gap, typed through the grid's commits.
  Projeto& prj = janela->projeto();
  const std::vector<std::vector<const char*>> canais = {
      {"Caixa HV", "20", "20", "165", "115", "15", "10", "12", "1"},
      {"Caixa H", "18", "18", "125", "120", "12", "10", "10", "1"}};
  for (int p = 2; p <= 3; ++p) {
    const auto& c = canais[static_cast<std::size_t>(p - 2)];
    prj.passe_atual = static_cast<std::int16_t>(p);
    escolhe_tipo_canal(prj, c[0]);
    for (std::size_t k = 2; k < c.size(); ++k) prj.dados_passe[p][k] = c[k];
    ASSERT_TRUE(EditaCelulaLuz(prj, c[1]).ciclo);
    grava_e_recalcula(prj, sem_falha());
  }
  // A new project's diameter, 0 until the stand page gives one, is said as missing.
  EXPECT_EQ(cabecalho(2), "Valor *** Diâmetro dos Cilindros vazio (gaiola G1) *** ");
  EXPECT_EQ(cabecalho(3), "Valor *** o cálculo parou no passe 0: Diâmetro dos Cilindros vazio (gaiola G1) *** ");

  // Dados de Projeto: the stands' equipment and motor.
  no_editor([](entrada_de_dados& j) {
    abre(j, "gmotores");
    digita(j, 1, "1");
    digita(j, 2, "M1");
    abre(j, "motor  1");
    escolhe(j, 1, "CC");
    digita(j, 2, "1500");
    digita(j, 3, "1000");
    digita(j, 4, "1500");
    digita(j, 5, "1500");
    for (int s = 1; s <= 2; ++s) {
      abre(j, "gaiola 1 " + std::to_string(s));
      digita(j, 4, "1");
      digita(j, 5, "480");
      digita(j, 6, "420");
      digita(j, 8, "700");
      digita(j, 12, "20");
      digita(j, 13, "M1");
      digita(j, 15, "3,5");
    }
  });
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_EQ(cabecalho(2), "Valor *** Material dos Cilindros vazio (gaiola G1) *** ");

  // The roll material of each stand.
  no_editor([](entrada_de_dados& j) {
    for (int s = 1; s <= 2; ++s) {
      abre(j, "gaiola 1 " + std::to_string(s));
      escolhe(j, 9, "Ferro Fundido Nodular");
    }
  });
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_EQ(cabecalho(2),
            "Valor *** Produção Contínua vazia (Dados de Projeto > Processo) e Rotação do "
            "Motor vazia (gaiola G1) *** ");

  // The motor speed of each pass, in the grid.
  for (int p = 2; p <= 3; ++p) {
    prj.passe_atual = static_cast<std::int16_t>(p);
    ASSERT_TRUE(EditaCelulaRotacao(prj, "1200").ciclo);
    grava_e_recalcula(prj, sem_falha());
  }
  EXPECT_EQ(cabecalho(2), "Valor *** Peso Inicial vazio (Dados de Projeto > Processo) *** ");

  // Dados de Projeto > Processo: the initial weight.
  no_editor([](entrada_de_dados& j) {
    abre(j, "processo");
    digita(j, 4, "2100");
  });
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_TRUE(prj.situacao_calculo_passe[2]);
  // With the first pass number 0 the count does not reach the mill's last pass.
  EXPECT_EQ(cabecalho(3),
            "Valor *** Número do Primeiro Passe 0 (Dados de Projeto > Processo) *** ");

  // Dados de Projeto > Processo: the first pass number.
  no_editor([](entrada_de_dados& j) {
    abre(j, "processo");
    digita(j, 8, "1");
  });
  filho<QAction>(*janela, "mnu_propriedades")->trigger();
  EXPECT_EQ(cabecalho(2).find("não calculado"), std::string::npos) << cabecalho(2);
  EXPECT_EQ(cabecalho(3).find("não calculado"), std::string::npos) << cabecalho(3);
  EXPECT_TRUE(prj.situacao_calculo_passe[2]);
  EXPECT_TRUE(prj.situacao_calculo_passe[3]);
}

}  // namespace
