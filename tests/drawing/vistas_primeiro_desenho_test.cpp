// The views of the groove drawing window depend on the pass alone: every pass of the example mills,
// in each view (groove, profile, template), on the picture and on the printed sheet, comes out the
// same when it is the first thing the window draws as when a pass of another type was drawn just
// before it. With TOV_RENDER_DIR set, the first drawings of the sheets are written there as PNG
// files ("..._primeiro_perfil.png").
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/descreve_primitivas.h"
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

// What one view of a pass drew: the picture's and the sheet's primitives and pixels.
struct Desenho {
  std::vector<std::string> tela, papel;
  QImage imagem_tela, imagem_papel;
};

// The view `v` of pass `p` in window `d` (on `picture`), then printed at the automatic scale.
Desenho desenha(Projeto& prj, DesenhoDoCanal& d, Picture& picture, int p, VistaLista v) {
  prj.passe_atual = static_cast<std::int16_t>(p);
  picture.clear_log();
  d.escolhe_vista(v);
  Desenho r;
  r.tela = descreve(picture.log());
  r.imagem_tela = picture.image().copy();
  Pagina pg;
  EXPECT_EQ(d.imprime(pg, OpcoesImpressaoDesenho{0, "", "", true}, 0), ResultadoImpressao::Impresso);
  r.papel = descreve(pg.log());
  r.imagem_papel = pg.image().copy();
  return r;
}

void compara(const Desenho& primeiro, const Desenho& depois) {
  EXPECT_EQ(diferenca(primeiro.tela, depois.tela), "") << "picture";
  EXPECT_TRUE(primeiro.imagem_tela == depois.imagem_tela) << "picture pixels";
  EXPECT_EQ(diferenca(primeiro.papel, depois.papel), "") << "sheet";
  EXPECT_TRUE(primeiro.imagem_papel == depois.imagem_papel) << "sheet pixels";
}

const char* nome_vista(VistaLista v) {
  return v == VistaLista::Canal ? "canal" : v == VistaLista::Perfil ? "perfil" : "chapelona";
}

TEST(VistasPrimeiroDesenho, EachViewDrawnFirstEqualsTheSameViewDrawnAfterAnotherPass) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(pasta);
  for (const Laminador& m : laminadores()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    const int ultimo = prj->passes_analisados;
    ASSERT_GE(ultimo, 7) << m.nome;
    for (VistaLista v : {VistaLista::Canal, VistaLista::Perfil, VistaLista::Chapelona}) {
      // Each pass first in a window of its own.
      std::vector<Desenho> primeiro(ultimo + 1);
      for (int p = 2; p <= ultimo; ++p) {
        SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][1] + " " + nome_vista(v));
        Picture picture;
        DesenhoDoCanal d(*prj, picture);
        d.carrega();
        primeiro[p] = desenha(*prj, d, picture, p, v);
        EXPECT_GT(primeiro[p].tela.size(), 10u);
        if (pasta)
          primeiro[p].imagem_papel.save(QDir(pasta).filePath(
              QString("%1_%2_primeiro_%3.png").arg(m.nome).arg(p, 2, 10, QChar('0')).arg(nome_vista(v))));
      }
      // Then all passes in one window, forward and back: each pass right after each neighbour,
      // which is of another groove type. The window is opened again on each pass: its description
      // panel, which the title block prints, keeps the values of the last groove view drawn until
      // the window is loaded again; the plotting context lives on.
      Picture picture;
      DesenhoDoCanal d(*prj, picture);
      std::vector<int> ordem;
      for (int p = 2; p <= ultimo; ++p) ordem.push_back(p);
      for (int p = ultimo - 1; p >= 2; --p) ordem.push_back(p);
      for (size_t i = 1; i < ordem.size(); ++i) {
        const int p = ordem[i], antes = ordem[i - 1];
        if (i == 1) {
          d.carrega();
          desenha(*prj, d, picture, antes, v);
        }
        SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][1] + " " +
                     nome_vista(v) + " after " + std::to_string(antes) + " " + prj->dados_equip[antes][1]);
        ASSERT_NE(prj->dados_equip[p][1], prj->dados_equip[antes][1]);
        d.carrega();
        compara(primeiro[p], desenha(*prj, d, picture, p, v));
      }
    }
  }
}

}  // namespace
