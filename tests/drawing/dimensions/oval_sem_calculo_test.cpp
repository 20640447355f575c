// The dimension lines of an oval pass the calculation did not calculate are those of its groove:
// with its gap opened, the same as the calculated pass with the same groove and gap gives, in the
// three views of the groove drawing window and on the printed sheet. The theoretical width is the
// width of the oval the two arcs close at the actual gap, for both.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/laminadores_desenho_teste.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"
#include "support/descreve_primitivas.h"
#include "support/exemplos_laminadores.h"

namespace {

using laminadores_desenho::Pagina;
using laminadores_desenho::Picture;

struct Desenhos {
  std::vector<std::vector<std::string>> vistas;  // each view on the picture, then on its sheet
  std::vector<std::string> textos_canal;         // the texts of the groove view on the picture
};

// Every view of pass p drawn by the window and printed at the automatic scale. With TOV_RENDER_DIR
// set, the groove view is written there as `nome`.png.
Desenhos desenha(Projeto& prj, int p, const std::string& nome) {
  Desenhos r;
  prj.passe_atual = static_cast<std::int16_t>(p);
  for (VistaLista v : {VistaLista::Canal, VistaLista::Perfil, VistaLista::Chapelona}) {
    Picture picture;
    DesenhoDoCanal d(prj, picture);
    d.carrega();
    d.escolhe_vista(v);
    r.vistas.push_back(descreve(picture.log()));
    Pagina pagina;
    EXPECT_EQ(d.imprime(pagina, OpcoesImpressaoDesenho{0, "", "", true}, 0), ResultadoImpressao::Impresso);
    r.vistas.push_back(descreve(pagina.log()));
    if (v != VistaLista::Canal) continue;
    for (const auto& t : picture.of_kind(platform::Primitive::Kind::Text)) r.textos_canal.push_back(t.text);
    if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
      picture.image().save(QDir(QString::fromUtf8(pasta)).filePath(QString::fromStdString(nome + ".png")));
  }
  return r;
}

void compara(const Desenhos& sem, const Desenhos& calculado) {
  ASSERT_EQ(sem.vistas.size(), calculado.vistas.size());
  for (std::size_t i = 0; i < sem.vistas.size(); ++i) {
    EXPECT_GT(calculado.vistas[i].size(), 20u) << "vista " << i;
    EXPECT_EQ(diferenca(sem.vistas[i], calculado.vistas[i]), "") << "vista " << i;
  }
}

double numero(const Celula& c) { return platform::parse_number_pt(c.texto()).value_or(0); }

// Every oval of the "Redondos" mill with its gap opened halfway to where the groove no longer
// reduces the bar: calculated, then without results as a calculation that failed on it leaves it.
TEST(OvalSemCalculo, AsCotasDoCanalComALuzAbertaSaoAsDoPasseCalculado) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_redondos(*prj);
  calcula_laminador(*prj);
  int ovais = 0;
  for (int p = 2; p <= prj->passes_analisados; p += 2) {
    ASSERT_EQ(prj->dados_equip[p][col_equip::tipo_canal], "Oval");
    SCOPED_TRACE("linha " + std::to_string(p));
    auto& col = prj->dados_passe[p];
    const Celula luz = col[col_passe::luz];
    const double s0 = numero(col[col_passe::luz_de_projeto]), h = numero(col[col_passe::oval::altura]);
    const double barra = prj->resultados_passe[p - 1][slot::altura_entrada_seguinte];
    const double s = std::round((s0 + (barra - h) / 2) * 100) / 100;
    col[col_passe::luz] = platform::plain_number(s);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[p]) << prj->motivo_nao_calculado[p];
    const Desenhos calculado = desenha(*prj, p, "oval_" + std::to_string(p) + "_calculado");

    prj->situacao_calculo_passe[p] = false;
    prj->resultados_passe[p].fill(0);
    compara(desenha(*prj, p, "oval_" + std::to_string(p) + "_sem_calculo"), calculado);
    for (double v : prj->resultados_passe[p]) ASSERT_EQ(v, 0);

    col[col_passe::luz] = luz;
    calcula_laminador(*prj);
    ++ovais;
  }
  EXPECT_EQ(ovais, 6);
}

// The oval of row 2 typed 170 wide, at its design gap 12,72 and with its gap opened to 50: over a
// billet of 160 it calculates, over a smaller one it does not reduce the bar. Both drawings are the same, and the
// theoretical width is the oval closed at the gap 50: R = (170² + 116,64²) / (4 · 116,64) = 91,10,
// H1 = 50 + 116,64 − 12,72 = 153,92, √(4 R H1 − H1²) = 180,00; at the gap 100 it is 180,91.
TEST(OvalSemCalculo, ALarguraTeoricaEAdoOvalFechadoNaLuzDoPasse) {
  struct Caso {
    const char* luz;
    const char* tarugo;  // a round billet the groove does not reduce at that gap
    const char* largura_teorica;
  };
  for (const Caso& k : {Caso{"12,72", "110", "170,00"}, Caso{"50", "150", "180,00"}}) {
    SCOPED_TRACE(std::string("luz ") + k.luz);
    Desenhos d[2];
    for (int i = 0; i < 2; ++i) {
      auto prj = std::make_unique<Projeto>();
      monta_exemplo_redondos(*prj);
      prj->dados_passe[1][3] = i == 0 ? "160" : k.tarugo;
      prj->dados_passe[2][col_passe::oval::largura] = "170";
      prj->dados_passe[2][col_passe::luz] = k.luz;
      calcula_laminador(*prj);
      ASSERT_EQ(prj->situacao_calculo_passe[2], i == 0) << prj->motivo_nao_calculado[2];
      if (i == 1) EXPECT_EQ(prj->motivo_nao_calculado[2].rfind("a barra não é reduzida", 0), 0u) << prj->motivo_nao_calculado[2];
      d[i] = desenha(*prj, 2, std::string("oval_170_luz_") + k.luz + (i == 0 ? "_calculado" : "_sem_calculo"));
    }
    compara(d[1], d[0]);
    EXPECT_EQ(d[1].textos_canal, (std::vector<std::string>{k.largura_teorica, "164,53"}));
  }
}

}  // namespace
