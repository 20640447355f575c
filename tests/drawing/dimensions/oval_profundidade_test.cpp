// The depth of an oval groove in the profile and template views on the picture: where it is too
// short for its two heads, both come in from outside, as every short dimension's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "drawing/dimensions/bancada_cotas_arco.h"
#include "drawing/dimensions/oval.h"

namespace {

using platform::Primitive;

// The oval of oval_test.cpp (w 60, h 20, gap 4, depth 8 mm) on a picture that spans ±500 mm: one
// picture unit to the millimetre, so the depth is 8 units long against heads of 20.
struct Caso {
  const char* nome;
  VistaCotas vista;
  std::function<void(ContextoCotas&)> rotina;
};

// Whether some head of the line from (x, y) to (x, outro) points onto (x, y) from beyond it.
bool cabeca_de_fora(const platform::RecordingSurface& s, double x, double y, double outro) {
  int de_fora = 0, de_dentro = 0;
  for (const Primitive& p : s.log()) {
    if (p.kind != Primitive::Kind::Line || std::abs(p.x2 - p.x1) < 1e-6) continue;
    for (auto [xa, ya, xb, yb] : {std::array<double, 4>{p.x1, p.y1, p.x2, p.y2}, {p.x2, p.y2, p.x1, p.y1}}) {
      if (std::abs(xa - x) > 0.01 || std::abs(ya - y) > 0.01 || std::abs(xb - x) > 15 || std::abs(yb - y) < 1e-6)
        continue;
      ((yb - y) * (outro - y) < 0 ? de_fora : de_dentro)++;
    }
  }
  return de_fora == 2 && de_dentro == 0;
}

}  // namespace

TEST(OvalProfundidade, CurtaNaTelaTemAsDuasCabecasDeFora) {
  const Caso casos[] = {
      {"perfil", VistaCotas::Perfil, [](ContextoCotas& c) { desenha_chamadas_perfil_oval(c); }},
      {"chapelona", VistaCotas::Chapelona, [](ContextoCotas& c) { desenha_chamadas_chapelona_oval(c); }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    BancadaCotas b(500, 500);
    b.colunas({"4", "4", "60", "20", "3"});
    b.resultado(16, 60);
    b.resultado(21, 20);
    b.resultado(49, 50);
    b.contorno_do_tipo("Oval");
    ContextoCotas c = b.contexto(SaidaCotas::Tela, k.vista);
    k.rotina(c);
    // The depth: the vertical line of 8 units.
    const Primitive* profundidade = nullptr;
    for (const Primitive& p : b.superficie.log())
      if (p.kind == Primitive::Kind::Line && std::abs(p.x1 - p.x2) < 1e-6 &&
          std::abs(std::abs(p.y2 - p.y1) - 8) < 0.01)
        profundidade = &p;
    ASSERT_TRUE(profundidade);
    const double x = profundidade->x1;
    const double topo = std::min(profundidade->y1, profundidade->y2), base = std::max(profundidade->y1, profundidade->y2);
    EXPECT_TRUE(cabeca_de_fora(b.superficie, x, topo, base)) << "the head on the top";
    EXPECT_TRUE(cabeca_de_fora(b.superficie, x, base, topo)) << "the head on the roll surface";
    // The line is carried on past each end for the heads.
    EXPECT_TRUE(acha_linha(b.superficie, x, topo, x, topo - 40));
    EXPECT_TRUE(acha_linha(b.superficie, x, base, x, base + 40));
  }
}
