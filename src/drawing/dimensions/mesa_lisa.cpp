#include "drawing/dimensions/mesa_lisa.h"

#include "calc/cotas/mesa_lisa.h"
#include "drawing/dimensions/tracos.h"

using namespace tracos;

namespace {

// The gap dimension right of the drawn end of the roll surfaces: two extension lines from `d1` to
// `d2` beyond it, the dimension line `dentro` inside their outer ends, and the value read upward
// with its middle `dt` beyond the outer ends. The sheet takes the picture's layout at a tenth.
struct LayoutLuz {
  float d1, d2, dentro, dt;
  bool texto_centrado;  // centred on the line's middle (sheet) or ending there (picture)
};

void cota_luz(ContextoCotas& c, const LayoutLuz& k) {
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  item(c, [&] { linha(c, X(c, m.x22) + k.d1, Y(c, m.y22), X(c, m.x22) + k.d2, Y(c, m.y22)); });
  item(c, [&] { linha(c, X(c, m.x22) + k.d1, Y(c, -v(m.y22)), X(c, m.x22) + k.d2, Y(c, -v(m.y22))); });
  item(c, [&] {
    const float xd = X(c, m.x22) + k.d2 - k.dentro, yt = Y(c, m.y22), yb = Y(c, -v(m.y22));
    linha(c, xd, yt, xd, yb);
    seta_cima(c, xd, yt);
    seta_baixo(c, xd, yb);
    const std::string t = mascara(m.luz, "##0.00");
    const float ty = yt + (yb - yt) / 2 + (k.texto_centrado ? twf(c, t) / 2 : twf(c, t));
    texto_girado(c, t, 900, X(c, m.x22) + k.d2 + k.dt - thf(c, t) / 2, ty);
  });
}

// The roll-surface call-out: a vertical leader `dx` left of point 22, `comprimento` long, with its
// arrowhead onto the roll surface, "Diâmetro" left of it and "Cilindro" right of it, read upward.
struct LayoutChamada {
  float dx, comprimento, rotulo_esquerda, rotulo_direita, rotulo_acima;
};

void chamada_superficie(ContextoCotas& c, const LayoutChamada& k) {
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  item(c, [&] {
    const float x = X(c, m.x22), y = Y(c, m.y22);
    linha(c, x - k.dx, y, x - k.dx, y - k.comprimento);
    seta_baixo(c, x - k.dx, y);
    texto_girado(c, "Diâmetro", 900, x - k.rotulo_esquerda, y - k.rotulo_acima);
    texto_girado(c, "Cilindro", 900, x - k.rotulo_direita, y - k.rotulo_acima);
  });
}

constexpr LayoutChamada kChamadaTela{40, 200, 70, 30, 30};
constexpr LayoutChamada kChamadaPapel{4, 20, 7, 3, 3};

}  // namespace

void desenha_chamadas_liso(ContextoCotas& c) {
  cota_luz(c, {20, 90, 18, 8, false});
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  protege_item([&] { preenche_painel_canal(c.painel, c.prj, "0", "0", "0", mascara(m.luz, "##0.00")); });
}

void desenha_cotas_canal_liso(ContextoCotas& c) { cota_luz(c, {2, 9, 1.8f, 0.8f, true}); }

void desenha_chamadas_perfil_liso(ContextoCotas& c) { chamada_superficie(c, kChamadaTela); }
void desenha_chamadas_chapelona_liso(ContextoCotas& c) { chamada_superficie(c, kChamadaTela); }
void desenha_cotas_perfil_liso(ContextoCotas& c) { chamada_superficie(c, kChamadaPapel); }
void desenha_cotas_chapelona_liso(ContextoCotas& c) { chamada_superficie(c, kChamadaPapel); }

void registra_cotas_mesa_lisa(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::MesaLisa;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_liso);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_liso);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_liso);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_liso);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_liso);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_liso);
}
