// A change in the data editor that deletes passes (fewer trains, fewer stands in a train, fewer
// passes in a stand) asks first, naming what goes; No leaves the project as it was, Yes makes the
// change. A change that deletes no pass asks nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/controlador_editor.h"
#include "editor/paginas.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "support/compara_projeto.h"
#include "support/fixture_projeto.h"

namespace {

struct Caso {
  const char* nome;
  const char* no;       // the page
  int legenda;          // the caption of the row typed into
  const char* valor;
  const char* pergunta;  // "" when none is put
};

// The example (support/fixture_projeto.h): trains "Desbaste" (D1 three passes, D2 two) and
// "Intermediário" (C1 to C6, one pass each).
const Caso kCasos[] = {
    {"two trains to one", "laminador", 504, "1",
     "Esta alteração exclui do laminador o trem 2 \u201cIntermediário\u201d (6 gaiolas, 6 passes), com seus canais e "
     "dados de equipamento. Excluir?"},
    {"six stands to four", "trem 2", 524, "4",
     "Esta alteração exclui do laminador a gaiola 5 \u201cC5\u201d do trem 2 \u201cIntermediário\u201d (1 passe) e a "
     "gaiola 6 \u201cC6\u201d do trem 2 \u201cIntermediário\u201d (1 passe), com seus canais e dados de equipamento. "
     "Excluir?"},
    {"three passes to one", "gaiola 1 1", 84, "1",
     "Esta alteração exclui do laminador 2 passes da gaiola 1 \u201cD1\u201d do trem 1 \u201cDesbaste\u201d, com seus "
     "canais e dados de equipamento. Excluir?"},
    {"more trains", "laminador", 504, "3", ""},
    {"more stands", "trem 1", 524, "3", ""},
    {"the same count", "trem 2", 524, "6", ""},
};

struct EditorTeste {
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  std::unique_ptr<ControladorEditor> c;
  std::vector<std::string> perguntas;
  bool resposta = false;
  EditorTeste() {
    monta_projeto_exemplo(*prj);
    c = std::make_unique<ControladorEditor>(*prj, contexto_do_editor(*prj));
    c->define_pergunta([this](const std::string& t) {
      perguntas.push_back(t);
      return resposta;
    });
  }
  void digita(const Caso& k) {
    c->clica_no(k.no);
    const int linha = linha_da_legenda(c->pagina(), tx(*prj, k.legenda));
    ASSERT_GT(linha, 0);
    c->clica_celula(linha, 2);
    c->altera_texto(k.valor);
    c->tecla_enter();
  }
};

}  // namespace

TEST(ExclusaoDePasses, NaoDeixaOProjetoComoEstava) {
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.nome);
    EditorTeste e;
    Projeto antes;
    RetratoProjeto(*e.prj).repoe(antes);
    e.digita(k);
    if (*k.pergunta == '\0') {
      EXPECT_TRUE(e.perguntas.empty());
      continue;
    }
    ASSERT_EQ(e.perguntas.size(), 1u);
    EXPECT_EQ(e.perguntas[0], k.pergunta);
    espera_projetos_iguais(antes, *e.prj);
    EXPECT_EQ(e.c->editor().tipo, ControladorEditor::Aberto::nenhum);
    EXPECT_FALSE(e.c->mensagem().empty());
    // The page shows the value the project still holds.
    const int linha = linha_da_legenda(e.c->pagina(), tx(*e.prj, k.legenda));
    EXPECT_NE(e.c->pagina().linha(linha).valor, k.valor);
  }
}

TEST(ExclusaoDePasses, SimFazAMudanca) {
  for (const Caso& k : kCasos) {
    if (*k.pergunta == '\0') continue;
    SCOPED_TRACE(k.nome);
    EditorTeste e;
    e.resposta = true;
    e.digita(k);
    ASSERT_EQ(e.perguntas.size(), 1u);
    const int linha = linha_da_legenda(e.c->pagina(), tx(*e.prj, k.legenda));
    EXPECT_EQ(e.c->pagina().linha(linha).valor, k.valor);
  }
}

// The window's OK commits a value still open in its box the same way: No keeps the editor open on
// the project as it was.
TEST(ExclusaoDePasses, OkComValorAbertoPerguntaTambem) {
  EditorTeste e;
  Projeto antes;
  RetratoProjeto(*e.prj).repoe(antes);
  e.c->clica_no("laminador");
  e.c->clica_celula(linha_da_legenda(e.c->pagina(), tx(*e.prj, 504)), 2);
  e.c->altera_texto("1");
  EXPECT_FALSE(e.c->confirma_pendente());
  EXPECT_EQ(e.perguntas.size(), 1u);
  espera_projetos_iguais(antes, *e.prj);
}
