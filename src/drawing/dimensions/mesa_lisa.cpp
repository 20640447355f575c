#include "drawing/dimensions/mesa_lisa.h"

#include "calc/cotas/mesa_lisa.h"
#include "drawing/dimensions/tracos.h"

using namespace tracos;

namespace {

// The gap dimension right of the drawn end of the roll surfaces: two extension lines from 20 to 90
// beyond it, the dimension line 18 inside their outer ends, and the value read upward with its
// middle 8 beyond the outer ends, ending at the line's middle on the picture and centred on it on
// the sheet.
void cota_luz(ContextoCotas& c, const EstiloCotas& st) {
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  item(c, [&] { linha(c, X(c, m.x22) + st.d(20), Y(c, m.y22), X(c, m.x22) + st.d(90), Y(c, m.y22)); });
  item(c, [&] { linha(c, X(c, m.x22) + st.d(20), Y(c, -v(m.y22)), X(c, m.x22) + st.d(90), Y(c, -v(m.y22))); });
  item(c, [&] {
    const float xd = X(c, m.x22) + st.d(90) - st.d(18), yt = Y(c, m.y22), yb = Y(c, -v(m.y22));
    linha(c, xd, yt, xd, yb);
    seta_cima(c, xd, yt);
    seta_baixo(c, xd, yb);
    const std::string t = mascara(m.luz, "##0.00");
    const float ty = yt + (yb - yt) / 2 + (st.na_tela ? twf(c, t) : twf(c, t) / 2);
    texto_girado(c, t, 900, X(c, m.x22) + st.d(90) + st.d(8) - thf(c, t) / 2, ty);
  });
}

// The roll-surface call-out: a vertical leader 40 left of point 22, 200 long, with its arrowhead
// onto the roll surface, "Diâmetro" left of it and "Cilindro" right of it, read upward.
void chamada_superficie(ContextoCotas& c, const EstiloCotas& st) {
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  item(c, [&] {
    const float x = X(c, m.x22), y = Y(c, m.y22);
    linha(c, x - st.d(40), y, x - st.d(40), y - st.d(200));
    seta_baixo(c, x - st.d(40), y);
    texto_girado(c, "Diâmetro", 900, x - st.d(70), y - st.d(30));
    texto_girado(c, "Cilindro", 900, x - st.d(30), y - st.d(30));
  });
}

}  // namespace

void desenha_chamadas_liso(ContextoCotas& c) {
  cota_luz(c, EstiloCotas::tela());
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(c.contorno);
  protege_item([&] { preenche_painel_canal(c.painel, c.prj, "0", "0", "0", mascara(m.luz, "##0.00")); });
}

void desenha_cotas_canal_liso(ContextoCotas& c) { cota_luz(c, EstiloCotas::papel()); }

// The profile and template views draw the same call-out.
void desenha_chamadas_perfil_liso(ContextoCotas& c) { chamada_superficie(c, EstiloCotas::tela()); }
void desenha_chamadas_chapelona_liso(ContextoCotas& c) { chamada_superficie(c, EstiloCotas::tela()); }
void desenha_cotas_perfil_liso(ContextoCotas& c) { chamada_superficie(c, EstiloCotas::papel()); }
void desenha_cotas_chapelona_liso(ContextoCotas& c) { chamada_superficie(c, EstiloCotas::papel()); }

void registra_cotas_mesa_lisa(TabelaCotas& t) {
  const FamiliaCotas f = FamiliaCotas::MesaLisa;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_liso);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_liso);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_liso);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_liso);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_liso);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_liso);
}
