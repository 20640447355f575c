// The groove drawing window's picture of every pass of every example mill the program ships and
// of the test mills that between them roll every groove type, in each view: no dimension text lies
// on another, on the groove outline (by the clearance the printed sheets keep) or across any line of
// the picture, and each stands beside its own dimension line or leader. Each text is measured in the
// font it is written in, turned with it, in millimetres of the 96-dot screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QString>

#include "calc/calculo.h"
#include "calc/desenho/arranjo_textos.h"
#include "calc/desenho/coordenadas.h"
#include "drawing/desenho_do_canal.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "laminadores_desenho_teste.h"
#include "support/exemplos_programa.h"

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
  // Every line as drawn, in screen mm whatever scale it was drawn at (the outline and the view's
  // axes in drawing mm, the dimensions in picture units).
  std::vector<std::pair<PontoFolha, PontoFolha>> linhas;
  PontoFolha na_tela(double x, double y) const {
    return {(x - scale_left()) / scale_width() * device_width() * 25.4 / 96,
            (y - scale_top()) / scale_height() * device_height() * 25.4 / 96};
  }
  void line(double x1, double y1, double x2, double y2, std::optional<platform::VbColor> cor) override {
    linhas.push_back({na_tela(x1, y1), na_tela(x2, y2)});
    RecordingSurface::line(x1, y1, x2, y2, cor);
  }
  void lines(const std::vector<QLineF>& lote) override {
    for (const QLineF& l : lote) linhas.push_back({na_tela(l.x1(), l.y1()), na_tela(l.x2(), l.y2())});
    RecordingSurface::lines(lote);
  }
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

struct Laminador {
  std::string nome;
  void (*monta)(Projeto&);
};

std::vector<Laminador> laminadores() {
  std::vector<Laminador> v;
  for (const ExemploPrograma& e : exemplos_programa()) v.push_back({e.arquivo, e.monta});
  for (const auto& m : laminadores_desenho::laminadores()) v.push_back({m.nome, m.monta});
  return v;
}

TEST(TextosTela, NoTextLiesOnALineOrAnotherTextAndEachStaysBesideItsOwnLines) {
  for (const Laminador& m : laminadores()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    PictureMedida picture;
    DesenhoDoCanal d(*prj, picture);
    d.carrega();
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      prj->passe_atual = static_cast<std::int16_t>(p);
      for (VistaLista v : {VistaLista::Canal, VistaLista::Perfil, VistaLista::Chapelona}) {
        SCOPED_TRACE(m.nome + " " + std::to_string(p) + " " + prj->dados_equip[p][col_equip::tipo_canal].texto() +
                     " view " + std::to_string(static_cast<int>(v)));
        picture.clear_log();
        picture.textos.clear();
        picture.linhas.clear();
        d.escolhe_vista(v);
        if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
          picture.image().save(QString::fromStdString(std::string(pasta) + "/" + m.nome + " " + std::to_string(p) + " " +
                                                      std::to_string(static_cast<int>(v)) + ".png"));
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
        // Every line the picture draws: outline, roll surfaces, dimension, extension, leader and
        // centre lines.
        const auto& linhas = picture.linhas;
        const auto& t = picture.textos;
        for (size_t i = 0; i < t.size(); ++i)
          for (size_t k = i + 1; k < t.size(); ++k)
            EXPECT_FALSE(textos_sobrepostos(t[i].caixa, t[k].caixa)) << descreve(t[i]) << " and " << descreve(t[k]);
        for (const auto& x : t) {
          for (const auto& [a, b] : contorno)
            if (texto_perto_de_segmento(x.caixa, a, b, kFolgaContorno)) {
              ADD_FAILURE() << descreve(x) << " on the outline " << a.x << ", " << a.y << " - " << b.x << ", " << b.y;
              break;
            }
          for (const auto& [a, b] : linhas)
            if (texto_perto_de_segmento(x.caixa, a, b, 0)) {
              ADD_FAILURE() << descreve(x) << " crossed by the line " << a.x << ", " << a.y << " - " << b.x << ", " << b.y;
              break;
            }
        }
        // Each text with the lines of the dimension it labels.
        const auto& colocados = d.textos_tela();
        ASSERT_EQ(colocados.size(), t.size());
        for (size_t i = 0; i < t.size(); ++i) {
          if (colocados[i].proprias.empty()) continue;
          bool junto = false;
          for (const auto& s : colocados[i].proprias) junto = junto || junto_da_linha(t[i].caixa, s.a, s.b);
          EXPECT_TRUE(junto) << descreve(t[i]) << " away from its own lines";
        }
      }
    }
  }
}

}  // namespace
