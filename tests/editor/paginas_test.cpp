// The editor's pages under the rule of every numeric field: what a commit accepts and what it
// refuses with the project left as it was.
#include "editor/paginas.h"

#include <gtest/gtest.h>

#include "editor/controlador_editor.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "paginas_teste.h"
#include "platform/strings.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"

namespace {

struct Caso {
  const char* no;
  int legenda;  // text number of the row's caption
  const char* texto;
  bool aceito;
};

TEST(RegrasCampos, CadaCampoNumericoRecusaOQueNaoCabeNaSuaFaixa) {
  const Caso casos[] = {
      // Stand: strands are a whole count, the gear ratio above 0, distances not below 0.
      {"gaiola 1 1", 322, "abc", false},
      {"gaiola 1 1", 322, "-1", false},
      {"gaiola 1 1", 322, "99999999999", false},
      {"gaiola 1 1", 322, "1,5", false},
      {"gaiola 1 1", 322, "", false},
      {"gaiola 1 1", 322, "2", true},
      {"gaiola 1 1", 339, "0", false},
      {"gaiola 1 1", 339, "-3", false},
      {"gaiola 1 1", 339, "12,5", true},
      {"gaiola 1 1", 339, "", true},
      {"gaiola 1 1", 531, "-1,5", false},
      {"gaiola 1 1", 531, "0", true},
      {"gaiola 1 1", 525, "0", false},
      {"gaiola 1 1", 525, "1e39", false},  // beyond a float
      {"gaiola 1 1", 525, "620", true},
      {"gaiola 1 1", 821, "-0,1", false},
      {"gaiola 1 1", 821, "0", true},
      {"gaiola 1 1", 993, "0", false},
      {"gaiola 1 1", 994, "2000,5", false},
      {"gaiola 1 1", 994, "2000", true},
      {"gaiola 1 1", 84, "50", false},
      {"gaiola 1 1", 84, "4", true},
      // Raw material: the billet side above 0 and up to 5000 mm.
      {"materiaprima", 243, "0", false},
      {"materiaprima", 243, "-150", false},
      {"materiaprima", 243, "5000,1", false},
      {"materiaprima", 243, "5000", true},
      {"materiaprima", 243, "x", false},
      {"materiaprima", 243, "", true},
      {"materiaprima", 407, "0", true},
      {"materiaprima", 552, "0", false},
      // Initial section: a dimension is required.
      {"secaoinicial", 243, "", false},
      {"secaoinicial", 243, "0", false},
      {"secaoinicial", 465, "0", true},
      // Process: temperatures within 0 to 2000 °C.
      {"processo", 80, "2001", false},
      {"processo", 80, "-1", false},
      {"processo", 80, "1150", true},
      {"processo", 81, "0", false},
      {"processo", 818, "0", true},
      {"processo", 816, "-2", false},
      {"processo", 516, "2,5", false},
      // Losses: percentages within 0 to 100, the shear's pass a whole pass number.
      {"perdas", 74, "101", false},
      {"perdas", 74, "", false},
      {"perdas", 74, "2,5", true},
      {"perdas", 520, "5", false},
      {"perdas", 521, "3,5", false},
      {"perdas", 521, "", true},
      {"perdas", 521, "4", true},
      {"perdas", 522, "-1", false},
      // Motor, mill and lists.
      {"motor  1", 541, "0", false},
      {"motor  1", 541, "2500", true},
      {"motor  1", 887, "-5", false},
      {"laminador", 504, "51", false},
      {"gmotores", 539, "0", false},
  };
  const ContextoEditor ctx;
  for (const Caso& c : casos) {
    Projeto prj;
    monta_exemplo_todo_editavel(prj);
    const Pagina p = preenche_pagina(prj, ctx, c.no);
    Projeto antes;
    monta_exemplo_todo_editavel(antes);
    preenche_pagina(antes, ctx, c.no);  // the same completions the page fill makes
    const int linha = linha_de(p, texto(c.legenda, prj.deslocamento_idioma));
    ASSERT_NE(linha, 0) << c.no << " " << c.legenda;
    ASSERT_EQ(p.linha(linha).editor, Editor::texto) << c.no << " " << c.legenda;
    const Resultado r = confirma_celula(prj, ctx, p, linha, c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.no << " " << c.legenda << " \"" << c.texto << "\"";
    if (!c.aceito) {
      EXPECT_FALSE(r.mensagem.empty()) << c.no << " " << c.legenda;
      espera_projetos_iguais(prj, antes);
    }
  }
}

// Through the controller, as a user types: the cell stays red with its reason until a good value
// is typed, and OK's commit is refused meanwhile.
TEST(RegrasCampos, ControladorDeixaORecusadoEmVermelhoEOProjetoIntacto) {
  const struct {
    int legenda;
    const char* ruim;
    const char* bom;
  } casos[] = {{322, "abc", "2"}, {339, "0", "12,5"}, {531, "-1,5", "1,5"}};
  for (const auto& k : casos) {
    Projeto prj;
    monta_exemplo_todo_editavel(prj);
    ControladorEditor c(prj, ContextoEditor{});
    c.clica_no("gaiola 1 1");
    Projeto antes;
    monta_exemplo_todo_editavel(antes);
    preenche_pagina(antes, ContextoEditor{}, "gaiola 1 1");
    const int linha = linha_de(c.pagina(), texto(k.legenda, prj.deslocamento_idioma));
    ASSERT_NE(linha, 0);
    c.clica_celula(linha, 2);
    c.altera_texto(k.ruim);
    c.tecla_enter();
    EXPECT_EQ(c.linha_recusada(), linha) << k.ruim;
    EXPECT_EQ(c.editor().linha, linha);
    EXPECT_NE(c.mensagem().find("Valor inválido"), std::string::npos) << c.mensagem();
    EXPECT_FALSE(c.confirma_pendente());
    espera_projetos_iguais(prj, antes);
    c.altera_texto(k.bom);
    EXPECT_TRUE(c.confirma_pendente()) << k.bom;
    EXPECT_EQ(c.linha_recusada(), 0);
  }
}

// Values that together describe a shape or a motor that cannot exist are refused whichever of the
// two is typed, with the range the other one leaves. The fixture's stand D1 has rolls of 650 and
// 580 mm, its billet and initial section a side of 150 mm with a corner radius of 10, motor M1
// (direct current) a base speed of 600 rpm and a maximum of 1200.
TEST(RegrasCampos, ParesQueNenhumLaminadorTemSaoRecusados) {
  const struct {
    const char* no;
    int legenda;
    const char* texto;
    const char* motivo;  // "" when accepted
    void (*prepara)(Projeto&) = nullptr;
  } casos[] = {
      // Equal diameters are a mill that rolls on one roll size.
      {"gaiola 1 1", 525, "500", "Valor inválido: informe um número de 580 a 3000"},
      {"gaiola 1 1", 525, "579,9", "Valor inválido: informe um número de 580 a 3000"},
      {"gaiola 1 1", 525, "580", ""},
      {"gaiola 1 1", 526, "650,1", "Valor inválido: informe um número maior que 0 e até 650"},
      {"gaiola 1 1", 526, "700", "Valor inválido: informe um número maior que 0 e até 650"},
      {"gaiola 1 1", 526, "650", ""},
      {"gaiola 1 1", 525, "", ""},  // emptying a value leaves no pair
      {"gaiola 1 1", 525, "500", "", [](Projeto& p) { p.trens_laminador[1].gaiolas.diametro_min_cilindros[1] = Valor(""); }},
      {"gaiola 1 1", 525, "500", "", [](Projeto& p) { p.trens_laminador[1].gaiolas.diametro_min_cilindros[1] = Valor("abc"); }},
      {"materiaprima", 407, "75,5", "Valor inválido: informe um número de 0 a 75"},
      {"materiaprima", 407, "75.5", "Valor inválido: informe um número de 0 a 75"},
      {"materiaprima", 407, "75", ""},
      {"materiaprima", 407, "90", "Valor inválido: informe um número de 0 a 80",
       [](Projeto& p) { p.dados_gerais[28] = "160"; }},
      {"materiaprima", 243, "19,9", "Valor inválido: informe um número de 20 a 5000"},
      {"materiaprima", 243, "20", ""},
      // A slab's corner radius may round off its narrow sides.
      {"materiaprima", 407, "90", "", [](Projeto& p) { p.dados_gerais[27] = "Slab"; }},
      {"secaoinicial", 465, "80", "Valor inválido: informe um número de 0 a 75"},
      {"secaoinicial", 243, "15", "Valor inválido: informe um número de 20 a 5000"},
      {"secaoinicial", 243, "20", ""},
      {"motor  1", 545, "500", "Valor inválido: informe um número de 600 a 10000"},
      {"motor  1", 545, "600", ""},
      {"motor  1", 543, "1300", "Valor inválido: informe um número maior que 0 e até 1200"},
      {"motor  1", 543, "1200", ""},
      // Without an inverter the maximum speed follows the base speed.
      {"motor  1", 543, "1300", "", [](Projeto& p) { p.motores_laminador[1].tipo_do_motor = "CA sem inversor"; }},
      {"motor  1", 541, "", "Valor inválido: informe um número maior que 0 e até 50000"},
      {"motor  1", 541, "  ", "Valor inválido: informe um número maior que 0 e até 50000"},
  };
  const ContextoEditor ctx;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.no) + " " + std::to_string(c.legenda) + " \"" + c.texto + "\"");
    Projeto prj;
    monta_exemplo_todo_editavel(prj);
    if (c.prepara) c.prepara(prj);
    const Pagina p = preenche_pagina(prj, ctx, c.no);
    Projeto antes;
    monta_exemplo_todo_editavel(antes);
    if (c.prepara) c.prepara(antes);
    preenche_pagina(antes, ctx, c.no);
    const int linha = linha_de(p, texto(c.legenda, prj.deslocamento_idioma));
    ASSERT_NE(linha, 0);
    ASSERT_EQ(p.linha(linha).editor, Editor::texto);
    const Resultado r = confirma_celula(prj, ctx, p, linha, c.texto);
    EXPECT_EQ(r.aceito, std::string(c.motivo).empty());
    if (!r.aceito) {
      EXPECT_EQ(r.mensagem, c.motivo);
      espera_projetos_iguais(prj, antes);
    }
  }
}

// A project that already holds such a pair opens and shows it; OK is refused with the pair's page
// open, its value red in its text box and the range in the status bar, until the value is mended.
TEST(RegrasCampos, OkRecusaUmParGuardadoAteQueSejaCorrigido) {
  Projeto prj;
  monta_exemplo_todo_editavel(prj);
  prj.trens_laminador[2].gaiolas.diametro_max_cilindros[3] = Valor("380");  // C3: 380 against 400
  prj.motores_laminador[2].rotacao_maxima = "900";                          // M2: 900 against 1000
  ControladorEditor c(prj, ContextoEditor{});
  c.clica_no("laminador");
  EXPECT_FALSE(c.confirma_pendente());
  EXPECT_EQ(c.no_atual(), "gaiola 2 3");
  const int maximo = linha_de(c.pagina(), texto(525, prj.deslocamento_idioma));
  EXPECT_EQ(c.editor().tipo, ControladorEditor::Aberto::texto);
  EXPECT_EQ(c.editor().linha, maximo);
  EXPECT_EQ(c.linha_recusada(), maximo);
  EXPECT_TRUE(c.caixa_vermelha());
  EXPECT_EQ(c.mensagem(), "Valor inválido: informe um número de 400 a 3000");
  c.altera_texto("450");
  EXPECT_FALSE(c.confirma_pendente());  // the motor's pair comes next
  EXPECT_EQ(c.no_atual(), "motor  2");
  const int rotacao = linha_de(c.pagina(), texto(545, prj.deslocamento_idioma));
  EXPECT_EQ(c.editor().linha, rotacao);
  EXPECT_TRUE(c.pagina().linha(rotacao).conflito);
  EXPECT_TRUE(c.pagina().linha(linha_de(c.pagina(), texto(543, prj.deslocamento_idioma))).conflito);
  EXPECT_EQ(c.mensagem(), "Valor inválido: informe um número de 1000 a 10000");
  c.altera_texto("1800");
  EXPECT_TRUE(c.confirma_pendente());
  EXPECT_EQ(texto_de(prj, prj.trens_laminador[2].gaiolas.diametro_max_cilindros[3]), "450");
  EXPECT_EQ(prj.motores_laminador[2].rotacao_maxima, "1800");
}

}  // namespace

// The two factors whose unit misleads (a percentage added, a speed reserve) say on their rows what
// they do to the calculation, with a typical value.
TEST(RegrasCampos, FatoresDizemNaDicaOQueFazemEUmValorTipico) {
  const struct {
    const char* no;
    int legenda;
    const char* formula;
  } casos[] = {
      {"gaiola 1 1", 312, "1 + fator/100"},
      {"motor  1", 887, "1 - fator/100"},
  };
  const ContextoEditor ctx;
  for (const auto& c : casos) {
    Projeto prj;
    monta_exemplo_todo_editavel(prj);
    const Pagina p = preenche_pagina(prj, ctx, c.no);
    const int linha = linha_de(p, texto(c.legenda, prj.deslocamento_idioma));
    ASSERT_NE(linha, 0) << c.no;
    const std::string& dica = p.linha(linha).dica;
    EXPECT_NE(dica.find(c.formula), std::string::npos) << dica;
    EXPECT_NE(dica.find("100 "), std::string::npos) << dica;  // what 100 does
    EXPECT_NE(dica.find("Valor típico"), std::string::npos) << dica;
  }
}
