// The groove drawing window's picture of every pass of the example mills that roll all the groove
// types, in each view: no two dimension texts overlap and none lies on the groove outline, by the
// clearance the printed sheets keep. Each text is measured in the font it is written in, turned with
// it, in millimetres of the 96-dot screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/desenho/arranjo_textos.h"
#include "calc/desenho/coordenadas.h"
#include "drawing/desenho_do_canal.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "laminadores_desenho_teste.h"

namespace {

// The window's picture, keeping the box of every text as written (screen mm).
struct PictureMedida : platform::RecordingSurface {
  PictureMedida() : RecordingSurface(577, 441) {}
  struct Texto {
    std::string texto;
    CaixaTexto caixa;
  };
  std::vector<Texto> textos;
  double mm_x() const { return device_width() / scale_width() * 25.4 / 96; }
  double mm_y() const { return device_height() / scale_height() * 25.4 / 96; }
  void print(const std::string& t, bool nova_linha) override {
    textos.push_back({t, {{current_x() * mm_x(), current_y() * mm_y()}, text_width(t) * mm_x(), text_height(t) * mm_y(), 0}});
    RecordingSurface::print(t, nova_linha);
  }
  void print_rotated(double x, double y, const std::string& t, double graus) override {
    textos.push_back({t, {{x * mm_x(), y * mm_y()}, text_width(t) * mm_x(), text_height(t) * mm_y(), graus}});
    RecordingSurface::print_rotated(x, y, t, graus);
  }
};

std::string descreve(const PictureMedida::Texto& t) {
  return "\"" + t.texto + "\" at " + std::to_string(t.caixa.canto.x) + ", " + std::to_string(t.caixa.canto.y);
}

TEST(TextosTela, NoTextOfThePictureLiesOnAnotherOrOnTheOutline) {
  for (const auto& m : laminadores_desenho::laminadores()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    PictureMedida picture;
    DesenhoDoCanal d(*prj, picture);
    d.carrega();
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      prj->passe_atual = static_cast<std::int16_t>(p);
      for (VistaLista v : {VistaLista::Canal, VistaLista::Perfil, VistaLista::Chapelona}) {
        SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][col_equip::tipo_canal].texto() +
                     " view " + std::to_string(static_cast<int>(v)));
        picture.clear_log();
        picture.textos.clear();
        d.escolhe_vista(v);
        // The outline as plotted (drawing mm), in picture units and then screen mm.
        const ContextoDesenho& ctx = d.contexto();
        JanelaTela j;
        j.x = ctx.entrada.janela_tela_x;
        j.y = ctx.entrada.janela_tela_y;
        const double ex = picture.mm_x(), ey = picture.mm_y();
        auto ponto = [&](QPointF q) {
          return PontoFolha{calcula_x_tela(j, static_cast<float>(q.x())) * ex, calcula_y_tela(j, static_cast<float>(q.y())) * ey};
        };
        std::vector<std::pair<PontoFolha, PontoFolha>> contorno;
        for (const TracoDesenho& tr : ctx.saida.tracos)
          if (tr.alvo == &picture)
            for (size_t i = 1; i < tr.pontos.size(); ++i) contorno.push_back({ponto(tr.pontos[i - 1]), ponto(tr.pontos[i])});
        ASSERT_FALSE(contorno.empty());
        const auto& t = picture.textos;
        for (size_t i = 0; i < t.size(); ++i)
          for (size_t j = i + 1; j < t.size(); ++j)
            EXPECT_FALSE(textos_sobrepostos(t[i].caixa, t[j].caixa)) << descreve(t[i]) << " and " << descreve(t[j]);
        for (const auto& x : t)
          for (const auto& [a, b] : contorno)
            if (texto_perto_de_segmento(x.caixa, a, b, kFolgaContorno)) {
              ADD_FAILURE() << descreve(x) << " on the outline " << a.x << ", " << a.y << " - " << b.x << ", " << b.y;
              break;
            }
      }
    }
  }
}

}  // namespace
