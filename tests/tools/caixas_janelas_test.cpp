// Every entry box of the tool windows, of the machined-groove calculator and of the print-scale
// dialog, driven through its window: each refused value leaves the project file byte-identical and
// the value in force as it was, and says why; an accepted value reads the same with "." and ",".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "calc/ferramentas/canal_usinado.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "drawing/frm_escala.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "tools/frm_blocos.h"
#include "tools/frm_canal_usinado.h"
#include "tools/frm_modo_aco.h"
#include "tools/frm_modo_velocidade.h"
#include "tools/frm_reducao_media.h"
#include "support/relato_gravacao_teste.h"

namespace {

// What the project file holds on disk: the file and its write-ahead log.
std::string em_disco(const std::string& arquivo) {
  return conteudo_arquivo(arquivo) + "|" + conteudo_arquivo(arquivo + "-wal");
}

// A window under test on a project: its boxes, sound values in all of them, the action of its
// button (or Enter), and what the project and the window hold in force.
struct Janela {
  virtual ~Janela() = default;
  virtual QWidget* janela() = 0;
  virtual void preenche(const std::string& caixa) = 0;  // sound values; `caixa` is the box under test
  virtual void aciona() = 0;
  virtual std::string em_vigor() = 0;
  virtual QLabel* status() = 0;
  QLineEdit* caixa(const std::string& nome) {
    return janela()->findChild<QLineEdit*>(QString::fromStdString(nome));
  }
  // The text typed over what the box held, as the user types it (the box knows it was edited).
  void escreve(const std::string& nome, const char* texto) {
    QLineEdit* e = caixa(nome);
    e->selectAll();
    e->insert(QString::fromUtf8(texto));
  }
};

struct Reducao : Janela {
  std::vector<RegistroReducaoMedia> lista{1};
  frm_reducao_media w;
  explicit Reducao(Projeto& p) : w(p, lista) {}
  QWidget* janela() override { return &w; }
  void preenche(const std::string&) override {
    escreve("txt_passei", "1");
    escreve("txt_passef", "3");
  }
  void aciona() override { w.botao_calcular_Click(); }
  std::string em_vigor() override {
    return w.lbl_along_medio->text().toStdString() + "|" + w.lbl_reduc_media->text().toStdString() + "|" +
           (w.reducao_calculada() ? "calculada" : "");
  }
  QLabel* status() override { return w.lbl_status; }
};

struct Aco : Janela {
  int relatorios = 0;
  ParametrosRelatorioAco recebido;
  frm_modo_aco w;
  explicit Aco(Projeto& p)
      : w(p, [this](const ParametrosRelatorioAco& r) {
          ++relatorios;
          recebido = r;
        }) {}
  QWidget* janela() override { return &w; }
  void preenche(const std::string&) override {
    escreve("txt_passei", "8");
    escreve("txt_passef", "4");
  }
  void aciona() override { w.botao_calcular_Click(); }
  std::string em_vigor() override {
    return std::to_string(relatorios) + "|" + std::to_string(recebido.fator_transformacao_ebs_el) + "|" +
           std::to_string(recebido.fator_aceitavel_produto);
  }
  QLabel* status() override { return w.lbl_status; }
};

struct Velocidade : Janela {
  Projeto& prj;
  frm_modo_velocidade w;
  explicit Velocidade(Projeto& p) : prj(p), w(p, [](bool) {}) {}
  QWidget* janela() override { return &w; }
  void preenche(const std::string&) override { escreve("txt_prod_gap", "5"); }
  void aciona() override { w.txt_prod_gap_Enter(); }
  std::string em_vigor() override {
    return std::to_string(w.sl1->value()) + "|" + prj.dados_gerais[campo_geral::fator_velocidade] + "|" +
           w.lbl_vel_lamin_nova->text().toStdString() + "|" +
           std::to_string(prj.resultados_passe[passe_acabador(prj)][slot::velocidade_saida]);
  }
  QLabel* status() override { return w.lbl_status; }
};

// The example with a block of its stands C5 and C6 (rows 10 and 11).
void com_bloco(Projeto& p) {
  p.quantidade_blocos = 1;
  p.blocos_laminador[1] = RegistroBloco{"B1", 2, "C5"};
}

struct Blocos : Janela {
  Projeto& prj;
  frm_blocos w;
  explicit Blocos(Projeto& p)
      : prj(p), w(p, [&p](const std::string& rpm, int passe) { return EditaCelulaRotacaoPorPasse(p, sem_falha(), rpm, passe).has_value(); }) {}
  QWidget* janela() override { return &w; }
  void preenche(const std::string&) override { escreve("txt_rpm", "1200"); }
  void aciona() override { w.botao_confirmar_Click(); }
  std::string em_vigor() override {
    return prj.dados_equip[10][col_equip::rotacao_passe] + "|" + prj.dados_equip[11][col_equip::rotacao_passe];
  }
  QLabel* status() override { return w.lbl_status; }
};

struct Escala : Janela {
  std::vector<OpcoesImpressaoDesenho> pedidos;
  frm_escala w;
  explicit Escala(Projeto& p) : w(nullptr, &p) {
    w.imprime = [this](const OpcoesImpressaoDesenho& o) {
      pedidos.push_back(o);
      return ResultadoImpressao::Impresso;
    };
  }
  QWidget* janela() override { return &w; }
  void preenche(const std::string&) override {
    w.opcao_livre->setChecked(true);
    escreve("txt_esc1", "1");
    escreve("txt_esc2", "2");
  }
  void aciona() override { w.botao_imprimir_Click(); }
  std::string em_vigor() override {
    std::string s = std::to_string(pedidos.size());
    if (!pedidos.empty()) s += "|" + pedidos.back().esc1 + ":" + pedidos.back().esc2;
    return s;
  }
  QLabel* status() override { return w.lbl_status; }
};

// The calculator on a pass of the family that shows the box.
struct Usinado : Janela {
  Projeto& prj;
  std::unique_ptr<frm_canal_usinado> w;
  Usinado(Projeto& p, const std::string& caixa) : prj(p) {
    // Oval: row 8; round: row 9; box: row 2; diamond: row 6; dogbone and oval-box on row 5.
    static const std::set<std::string> redondo{"txt_raiof", "txt_profu", "txt_luz"};
    static const std::set<std::string> caixa_h{"txt_largura_2", "txt_profundidade_2", "txt_luz_2", "txt_larg_fundo_2",
                                               "txt_ang_lat_2"};
    static const std::set<std::string> dogbone{"txt_larg_centro_dogbone", "txt_alt_centro_dogbone",
                                               "txt_luz_dogbone",         "txt_largura_dogbone",
                                               "txt_ang_lat_dogbone",     "txt_ang_centro_dogbone"};
    static const std::set<std::string> diamante{"txt_luz_diamante", "txt_ang_fundo_diamante", "txt_largura_diamante",
                                                "txt_profundidade_diamante", "txt_raio_fundo_diamante"};
    if (redondo.count(caixa)) {
      p.passe_atual = 9;
    } else if (caixa_h.count(caixa)) {
      p.passe_atual = 2;
    } else if (diamante.count(caixa)) {
      p.passe_atual = 6;
    } else {
      p.passe_atual = 5;
      p.dados_equip[5][col_equip::tipo_canal] = dogbone.count(caixa) ? "Dogbone" : "Oval Caixa HV";
    }
    w = std::make_unique<frm_canal_usinado>(p, [&p] { EditaCelulaLuz(p, sem_falha()); });
  }
  QWidget* janela() override { return w.get(); }
  void preenche(const std::string& caixa) override {
    const std::pair<const char*, const char*> valores[] = {
        {"txt_raiof", "20"},      {"txt_profu", "8"},       {"txt_luz", "4"},         {"txt_largura_2", "40"},
        {"txt_profundidade_2", "10"}, {"txt_luz_2", "6"},   {"txt_larg_fundo_2", ""}, {"txt_ang_lat_2", "5"},
        {"txt_largura_dogbone", "100"},           {"txt_luz_dogbone", "4"},
        {"txt_ang_lat_dogbone", "5"},             {"txt_larg_centro_dogbone", ""},
        {"txt_ang_centro_dogbone", ""},           {"txt_alt_centro_dogbone", "12"},
        {"txt_luz_diamante", "5"},                {"txt_ang_fundo_diamante", "90"},
        {"txt_largura_diamante", "40"},           {"txt_profundidade_diamante", "15"},
        {"txt_raio_fundo_diamante", "5"},         {"txt_largura_oval_caixa", "60"},
        {"txt_luz_oval_caixa", "5"},              {"txt_larg_fundo_oval_caixa", "20"},
        {"txt_larg_centros_oval_caixa", "30"},    {"txt_profundidade_oval_caixa", "10"},
        {"txt_raio_lat_oval_caixa", "25"},        {"txt_raio_fundo_oval_caixa", "40"},
        {"txt_raio_concord_oval_caixa", "3"},     {"txt_prof_parede_oval_caixa", "6"}};
    for (const auto& [nome, texto] : valores)
      if (QLineEdit* e = this->caixa(nome)) e->setText(QString::fromUtf8(texto));
    // The box frame's bottom width and the dogbone's centre by width and angle are the other way of
    // giving the same thing: the box under test is the one that gives it.
    if (caixa == "txt_larg_fundo_2") {
      escreve("txt_ang_lat_2", "");
      escreve("txt_larg_fundo_2", "30");
    }
    if (caixa == "txt_larg_centro_dogbone" || caixa == "txt_ang_centro_dogbone") {
      escreve("txt_alt_centro_dogbone", "");
      escreve("txt_larg_centro_dogbone", "30");
      escreve("txt_ang_centro_dogbone", "60");
    }
  }
  void aciona() override { w->botao_calcular_Click(); }
  std::string em_vigor() override {
    std::string s;
    for (const std::string& c : prj.dados_passe[static_cast<std::size_t>(prj.passe_atual)]) s += c + "|";
    return s;
  }
  QLabel* status() override { return w->lbl_status; }
};

struct Caixa {
  std::string janela, caixa;
  RegraValor regra;
};

std::vector<Caixa> todas_as_caixas() {
  std::vector<Caixa> r;
  for (const CaixaJanela& c : caixas_janelas()) r.push_back({c.janela, c.caixa, c.regra});
  for (const CaixaUsinado& c : caixas_usinado()) r.push_back({"frm_canal_usinado", c.nome, c.regra});
  return r;
}

std::unique_ptr<Janela> abre(const Caixa& c, Projeto& p) {
  if (c.janela == "frm_reducao_media") return std::make_unique<Reducao>(p);
  if (c.janela == "frm_modo_aco") return std::make_unique<Aco>(p);
  if (c.janela == "frm_modo_velocidade") return std::make_unique<Velocidade>(p);
  if (c.janela == "frm_blocos") return std::make_unique<Blocos>(p);
  if (c.janela == "frm_escala") return std::make_unique<Escala>(p);
  return std::make_unique<Usinado>(p, c.caixa);
}

// Boxes where 0 is a value: the box groove's bottom width and side angle, the dogbone's side angle.
const std::set<std::string> kZeroAceito{"txt_larg_fundo_2", "txt_ang_lat_2", "txt_ang_lat_dogbone"};

// What each box must refuse, whatever its range: letters, a negative number, a number beyond any
// value, 0 where it is no value, nothing where something is needed, a fraction where a count is.
std::vector<std::string> recusados(const Caixa& c) {
  std::vector<std::string> v{"abc", "-3", "1e308", "12a"};
  if (!kZeroAceito.count(c.caixa)) v.push_back("0");
  if (!c.regra.vazio) v.push_back("");
  if (c.regra.tipo == TipoCampo::inteiro) v.push_back("2.5");
  return v;
}

// A sound value with a decimal part, written with "." (the comma version replaces it).
std::string aceito(const Caixa& c) {
  if (c.regra.tipo == TipoCampo::inteiro) return c.caixa == "txt_passef" ? "3.0" : "1.0";
  static const std::pair<const char*, const char*> valores[] = {
      {"txt_prod_gap", "6.5"}, {"txt_rpm", "1200.5"}, {"txt_esc1", "1.5"}, {"txt_esc2", "2.5"},
      {"txt_raiof", "20.5"}, {"txt_profu", "8.5"},    {"txt_luz", "4.5"},    {"txt_largura_2", "40.5"},
      {"txt_profundidade_2", "10.5"}, {"txt_luz_2", "6.5"}, {"txt_larg_fundo_2", "30.5"}, {"txt_ang_lat_2", "5.5"},
      {"txt_largura_dogbone", "100.5"}, {"txt_luz_dogbone", "4.5"}, {"txt_ang_lat_dogbone", "5.5"},
      {"txt_larg_centro_dogbone", "30.5"}, {"txt_ang_centro_dogbone", "60.5"}, {"txt_alt_centro_dogbone", "12.5"},
      {"txt_luz_diamante", "5.5"}, {"txt_ang_fundo_diamante", "90.5"}, {"txt_largura_diamante", "40.5"},
      {"txt_profundidade_diamante", "15.5"}, {"txt_raio_fundo_diamante", "5.5"},
      {"txt_largura_oval_caixa", "60.5"}, {"txt_luz_oval_caixa", "5.5"}, {"txt_larg_fundo_oval_caixa", "20.5"},
      {"txt_larg_centros_oval_caixa", "30.5"}, {"txt_profundidade_oval_caixa", "10.5"},
      {"txt_raio_lat_oval_caixa", "25.5"}, {"txt_raio_fundo_oval_caixa", "40.5"}, {"txt_raio_concord_oval_caixa", "3.5"},
      {"txt_prof_parede_oval_caixa", "6.5"}};
  if (c.janela == "frm_modo_aco") return c.caixa == "txt_passei" ? "7.5" : "3.5";
  for (const auto& [nome, texto] : valores)
    if (c.caixa == nome) return texto;
  return "1.5";
}

// The example mill saved in a file, calculated, with a block.
struct ProjetoEmArquivo {
  PastaTemporaria pasta;
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  std::string arquivo = pasta.arquivo("caixas.tov");
  ProjetoEmArquivo() {
    grava_exemplo_em_arquivo(*prj, arquivo);
    calcula_laminador(*prj);
    com_bloco(*prj);
    prj->passe_atual = 2;
  }
  ~ProjetoEmArquivo() { prj->conexao_projeto.reset(); }
};

TEST(CaixasJanelas, CadaValorRecusadoNaoMudaNada) {
  // One project for every case: a refusal changes neither the file nor what is in force.
  ProjetoEmArquivo p;
  const std::string bytes = em_disco(p.arquivo);
  for (const Caixa& c : todas_as_caixas()) {
    for (const std::string& valor : recusados(c)) {
      SCOPED_TRACE(c.janela + " " + c.caixa + " \"" + valor + "\"");
      auto j = abre(c, *p.prj);
      ASSERT_NE(j->caixa(c.caixa), nullptr);
      j->preenche(c.caixa);
      const std::string antes = j->em_vigor();
      j->escreve(c.caixa, valor.c_str());
      j->aciona();
      EXPECT_EQ(j->em_vigor(), antes);
      EXPECT_FALSE(j->status()->text().isEmpty());
      EXPECT_TRUE(em_disco(p.arquivo) == bytes);
    }
  }
}

TEST(CaixasJanelas, PontoEVirgulaDaoOMesmoValor) {
  for (const Caixa& c : todas_as_caixas()) {
    SCOPED_TRACE(c.janela + " " + c.caixa);
    std::string com_ponto;
    for (const bool virgula : {false, true}) {
      std::string valor = aceito(c);
      if (virgula) std::replace(valor.begin(), valor.end(), '.', ',');
      auto prj = exemplo_calculado(2);
      com_bloco(*prj);
      auto j = abre(c, *prj);
      j->preenche(c.caixa);
      const std::string antes = j->em_vigor();
      j->escreve(c.caixa, valor.c_str());
      j->aciona();
      EXPECT_TRUE(j->status()->text().isEmpty()) << valor << ": " << j->status()->text().toStdString();
      EXPECT_NE(j->em_vigor(), antes) << valor;
      if (!virgula) com_ponto = j->em_vigor();
      else EXPECT_EQ(j->em_vigor(), com_ponto);
    }
  }
}

// The table holds every entry box these windows have.
TEST(CaixasJanelas, TodaCaixaTemRegra) {
  std::set<std::pair<std::string, std::string>> na_tabela;
  for (const Caixa& c : todas_as_caixas()) na_tabela.insert({c.janela, c.caixa});
  for (const char* janela : {"frm_reducao_media", "frm_modo_aco", "frm_modo_velocidade", "frm_blocos", "frm_escala",
                             "frm_canal_usinado"}) {
    auto prj = exemplo_calculado(2);
    com_bloco(*prj);
    auto j = abre(Caixa{janela, "", {}}, *prj);
    for (QLineEdit* e : j->janela()->findChildren<QLineEdit*>()) {
      if (qobject_cast<QComboBox*>(e->parentWidget())) continue;  // a combo's own editor
      EXPECT_TRUE(na_tabela.count({janela, e->objectName().toStdString()})) << janela << " " << e->objectName().toStdString();
    }
  }
}

}  // namespace
