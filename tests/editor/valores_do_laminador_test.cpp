// What a mill really has is taken back by the data editor: every value every page shows is one its
// rule accepts, no stand page calls the roll diameters wrong, and OK with nothing changed is
// accepted and leaves the project as it was, on every shipped example and on a mill that rolls on
// one roll size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "editor/controlador_editor.h"
#include "editor/paginas.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/strings.h"
#include "support/compara_projeto.h"
#include "support/exemplos_programa.h"
#include "support/fixture_projeto.h"

namespace {

std::vector<std::string> chaves_das_paginas(const Projeto& prj) {
  std::vector<std::string> chaves = {"laminador", "materiaprima", "secaoinicial", "processo", "perdas", "gmotores"};
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t) {
    chaves.push_back(chave_trem(t));
    for (int s = 1; s <= std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas); ++s)
      chaves.push_back(chave_gaiola(t, s));
  }
  for (int m = 1; m <= std::clamp<int>(prj.quantidade_motores, 0, kMaxMotores); ++m) chaves.push_back(chave_motor(m));
  return chaves;
}

// Every number a page shows passes the rule of its field (its partner's value taken into account),
// no stand page carries the diameter message, and OK takes the project unchanged. `monta` builds
// and calculates the mill.
void espera_aceito_como_esta(const std::function<void(Projeto&)>& monta, const std::string& nome) {
  SCOPED_TRACE(nome);
  auto mill = std::make_unique<Projeto>();
  monta(*mill);
  Projeto& prj = *mill;
  const ContextoEditor ctx = contexto_do_editor(prj);
  const std::string msg_diametros = texto(839, prj.deslocamento_idioma);
  for (const std::string& chave : chaves_das_paginas(prj)) {
    const Pagina p = preenche_pagina(prj, ctx, chave);
    if (le_chave(chave).tipo == TipoNo::gaiola) EXPECT_NE(p.mensagem, msg_diametros) << chave;
    for (int l = 1; l <= p.total_linhas(); ++l) {
      const CampoEditado campo = campo_da_linha(prj, p, l);
      if (!campo.editavel || p.linha(l).somente_leitura) continue;
      const auto regra = regra_do_campo_editado(prj, campo);
      if (!regra) continue;
      EXPECT_EQ(recusa_do_valor(prj, *regra, p.linha(l).valor), std::nullopt)
          << chave << " " << p.linha(l).legenda << " \"" << p.linha(l).valor << "\"";
    }
  }
  auto antes = std::make_unique<Projeto>();
  monta(*antes);
  for (const std::string& chave : chaves_das_paginas(*antes)) preenche_pagina(*antes, ctx, chave);
  ControladorEditor c(prj, ctx);
  EXPECT_TRUE(c.confirma_pendente()) << c.no_atual() << ": " << c.mensagem();
  espera_projetos_iguais(*antes, prj);
}

TEST(ValoresDoLaminador, OkDoEditorAceitaCadaExemploComoEsta) {
  for (const ExemploPrograma& e : exemplos_programa())
    espera_aceito_como_esta(
        [&e](Projeto& prj) {
          e.monta(prj);
          calcula_laminador(prj);
        },
        e.arquivo);
}

// A mill that rolls on one roll size: maximum and minimum roll diameter equal on every stand.
TEST(ValoresDoLaminador, DiametrosIguaisSaoAceitos) {
  const auto monta = [](Projeto& prj) {
    monta_projeto_exemplo(prj);
    for (int t = 1; t <= prj.total_trens; ++t)
      for (int s = 1; s <= prj.trens_laminador[t].numero_de_gaiolas; ++s) {
        RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
        g.diametro_max_cilindros[s] = Valor(std::string("635"));
        g.diametro_min_cilindros[s] = Valor(std::string("635"));
      }
    calcula_laminador(prj);
  };
  espera_aceito_como_esta(monta, "635 / 635");
  auto prj = std::make_unique<Projeto>();
  monta(*prj);

  // Typed in, either of the two takes the other's value; a maximum below the minimum is still refused.
  ControladorEditor c(*prj, contexto_do_editor(*prj));
  c.clica_no(chave_gaiola(1, 1));
  const int maximo = linha_da_legenda(c.pagina(), texto(525, prj->deslocamento_idioma));
  const int minimo = linha_da_legenda(c.pagina(), texto(526, prj->deslocamento_idioma));
  for (const auto& [linha, valor, aceito] : {std::tuple{maximo, "635", true}, std::tuple{minimo, "635", true},
                                             std::tuple{maximo, "634", false}, std::tuple{minimo, "636", false}}) {
    c.clica_celula(linha, 2);
    c.altera_texto(valor);
    c.tecla_enter();
    EXPECT_EQ(c.linha_recusada() == 0, aceito) << linha << " " << valor << ": " << c.mensagem();
    c.tecla_esc();
  }
}

// A new stand, its diameters not yet typed, does not say they are wrong.
TEST(ValoresDoLaminador, GaiolaNovaSemDiametrosNaoDizQueEstaoErrados) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  RegistroGaiolas& g = prj->trens_laminador[1].gaiolas;
  g.diametro_max_cilindros[1] = Valor();
  g.diametro_min_cilindros[1] = Valor();
  const Pagina p = preenche_pagina(*prj, contexto_do_editor(*prj), chave_gaiola(1, 1));
  EXPECT_NE(p.mensagem, texto(839, prj->deslocamento_idioma));
  // A maximum below the minimum still is.
  g.diametro_max_cilindros[1] = Valor(std::string("500"));
  g.diametro_min_cilindros[1] = Valor(std::string("600"));
  EXPECT_EQ(preenche_pagina(*prj, contexto_do_editor(*prj), chave_gaiola(1, 1)).mensagem,
            texto(839, prj->deslocamento_idioma));
}

}  // namespace
