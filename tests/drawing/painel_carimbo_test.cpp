// The description panel of the groove drawing window and the title block of the printed sheet
// name the pass drawn: the profile and template views, on screen and on paper, show the values the
// groove view of the same pass gives, whether they are the first thing the window draws or come
// after the groove view of another pass. With TOV_RENDER_DIR set, the profile sheets of the
// "Retângulo" passes printed after another pass's groove view are written there as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"
#include "laminadores_desenho_teste.h"

using platform::Primitive;
using platform::RecordingSurface;

namespace {

using laminadores_desenho::Laminador;
using laminadores_desenho::laminadores;
using laminadores_desenho::Pagina;
using laminadores_desenho::Picture;

// The panel's rows as one text, in the order the window shows them.
std::string descreve(const PainelCanal& p) {
  return p.tipo_canal + " | " + p.gaiola + " | L " + p.largura + " | P " + p.profundidade + " | R " +
         p.raio_do_fundo + " | Luz " + p.luz + " | lado " + (p.mostra_lado_visivel() ? p.lado : "-") +
         (p.laminador_plano ? " | plano" : "");
}

// The values the title block prints (stand and dimension column): the texts of the
// block's right half below the drawing number, without the row captions and units.
std::string carimbo(const Pagina& pg) {
  std::string r;
  for (const Primitive& p : pg.of_kind(Primitive::Kind::Text)) {
    if (p.y1 < 152 || p.y1 > 178 || p.x1 < 236 || p.x1 > 262) continue;
    if (p.text == "mm" || (!p.text.empty() && p.text.back() == ':')) continue;
    r += "[" + p.text + "]";
  }
  return r;
}

struct Vista {
  std::string painel, carimbo;
  QImage imagem;
};

// View `v` of pass `p` on the picture, then printed at the automatic scale.
Vista desenha(Projeto& prj, DesenhoDoCanal& d, Picture& picture, int p, VistaLista v) {
  prj.passe_atual = static_cast<std::int16_t>(p);
  d.escolhe_vista(v);
  Vista r;
  r.painel = descreve(d.painel());
  Pagina pg;
  EXPECT_EQ(d.imprime(pg, OpcoesImpressaoDesenho{0, "", "", true}, 0), ResultadoImpressao::Impresso);
  r.carimbo = carimbo(pg);
  r.imagem = pg.image().copy();
  return r;
}

TEST(PainelCarimbo, ProfileAndTemplateShowTheGrooveViewValuesOfTheSamePass) {
  int retangulos = 0;
  for (const Laminador& m : laminadores()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    const int ultimo = prj->passes_analisados;
    ASSERT_GE(ultimo, 4) << m.nome;
    // What the groove view of each pass gives, each in a window of its own.
    std::vector<Vista> canal(ultimo + 1);
    for (int p = 2; p <= ultimo; ++p) {
      Picture picture;
      DesenhoDoCanal d(*prj, picture);
      d.carrega();
      canal[p] = desenha(*prj, d, picture, p, VistaLista::Canal);
      retangulos += prj->dados_equip[p][1] == "Retângulo";
    }
    for (int p = 2; p <= ultimo; ++p) {
      const int outro = p < ultimo ? p + 1 : p - 1;
      for (VistaLista v : {VistaLista::Perfil, VistaLista::Chapelona, VistaLista::Canal}) {
        SCOPED_TRACE(std::string(m.nome) + " pass " + std::to_string(p) + " " + prj->dados_equip[p][1] +
                     (v == VistaLista::Perfil ? " profile" : v == VistaLista::Chapelona ? " template" : " groove"));
        {
          // First in a fresh window.
          Picture picture;
          DesenhoDoCanal d(*prj, picture);
          d.carrega();
          const Vista r = desenha(*prj, d, picture, p, v);
          EXPECT_EQ(r.painel, canal[p].painel);
          EXPECT_EQ(r.carimbo, canal[p].carimbo);
        }
        {
          // The window left open on the groove view of another pass.
          Picture picture;
          DesenhoDoCanal d(*prj, picture);
          d.carrega();
          desenha(*prj, d, picture, outro, VistaLista::Canal);
          const Vista r = desenha(*prj, d, picture, p, v);
          EXPECT_EQ(r.painel, canal[p].painel);
          EXPECT_EQ(r.carimbo, canal[p].carimbo);
          const char* pasta = std::getenv("TOV_RENDER_DIR");
          if (pasta && v == VistaLista::Perfil && prj->dados_equip[p][1] == "Retângulo") {
            QDir().mkpath(pasta);
            r.imagem.save(QDir(pasta).filePath(QString("%1_%2_perfil_apos_%3.png").arg(m.nome).arg(p).arg(outro)));
          }
        }
      }
    }
  }
  EXPECT_GT(retangulos, 0);
}

}  // namespace
