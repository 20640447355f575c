// The printed groove sheets of every pass of the example mills that roll all the groove types, in
// each view and at the automatic scale, 1:1 and 1:2: no two texts of a sheet overlap, and no text
// lies on the groove outline. Each text is measured as the page measures it when it is printed
// (its width and line height in the font then in force, turned with the text). The two heads of a
// dimension line never cross. With TOV_RENDER_DIR set every sheet is also printed to a PDF there.
#include <gtest/gtest.h>

#include <QDir>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/impressao_desenho.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/projeto_todos_canais.h"

namespace {

// A text as printed: its four corners on the page (mm).
struct TextoMedido {
  std::string texto;
  QPolygonF caixa;
};

// A page that keeps, besides the primitives, the box of every text in the font it is printed in.
struct PaginaMedida : platform::RecordingSurface {
  PaginaMedida() : RecordingSurface(1123, 794) { set_scale_mode(platform::ScaleMode::Millimeter); }
  std::vector<TextoMedido> textos;
  void print(const std::string& t, bool nova_linha) override {
    textos.push_back({t, caixa(current_x(), current_y(), t, 0)});
    RecordingSurface::print(t, nova_linha);
  }
  void print_rotated(double x, double y, const std::string& t, double graus) override {
    textos.push_back({t, caixa(x, y, t, graus)});
    RecordingSurface::print_rotated(x, y, t, graus);
  }
  QPolygonF caixa(double x, double y, const std::string& t, double graus) const {
    const double w = text_width(t), h = text_height(t);
    const double a = graus * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // Turned counter-clockwise on a page whose y runs down.
    auto p = [&](double u, double v) { return QPointF(x + u * c + v * s, y - u * s + v * c); };
    return QPolygonF({p(0, 0), p(w, 0), p(w, h), p(0, h)});
  }
};

// What of a text's line height its strokes take: the line height counts the leading above the
// capitals and the descent below the figures.
constexpr double kTopoTinta = 0.15, kBaseTinta = 0.88;
// How near a text may come to the centre of an outline line (printed 5 dots wide): beyond its half
// width and a hair.
constexpr double kFolgaContorno = 1.0;

// The inked part of a text's box: its whole width, the band of its strokes.
QPolygonF tinta(const QPolygonF& q) {
  const QPointF v = q[3] - q[0];
  return QPolygonF({q[0] + v * kTopoTinta, q[1] + v * kTopoTinta, q[1] + v * kBaseTinta, q[0] + v * kBaseTinta});
}

bool sobrepoe(const QPolygonF& a, const QPolygonF& b) {
  const QPolygonF x = tinta(a).intersected(tinta(b));
  return x.boundingRect().width() > 0.01 && x.boundingRect().height() > 0.01;
}

double distancia(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double n = d.x() * d.x() + d.y() * d.y();
  double t = n > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / n : 0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + d * t;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Whether the segment p-q comes nearer the inked box than the slack (or runs through it).
bool corta(const QPolygonF& caixa, QPointF p, QPointF q) {
  const QPolygonF e = tinta(caixa);
  if (e.containsPoint(p, Qt::OddEvenFill) || e.containsPoint(q, Qt::OddEvenFill)) return true;
  for (int i = 0; i < 4; ++i) {
    const QPointF a = e[i], b = e[(i + 1) % 4];
    if (distancia(a, p, q) < kFolgaContorno || distancia(b, p, q) < kFolgaContorno) return true;
    if (distancia(p, a, b) < kFolgaContorno || distancia(q, a, b) < kFolgaContorno) return true;
    // A crossing of the two segments.
    const auto lado = [](QPointF o, QPointF u, QPointF w) {
      return (u.x() - o.x()) * (w.y() - o.y()) - (u.y() - o.y()) * (w.x() - o.x());
    };
    if (lado(p, q, a) * lado(p, q, b) < 0 && lado(a, b, p) * lado(a, b, q) < 0) return true;
  }
  return false;
}

std::string descreve(const TextoMedido& t) {
  std::ostringstream o;
  o << '"' << t.texto << "\" at " << t.caixa[0].x() << ", " << t.caixa[0].y();
  return o.str();
}

// A straight arrowhead as printed: two legs 2 mm back along its line and 1.1547 mm aside, from
// one tip.
struct Ponta {
  QPointF ponta;
  QPointF direcao;  // unit, from the base toward the tip
};

std::vector<Ponta> pontas(const std::vector<platform::Primitive>& linhas) {
  const double perna = std::hypot(2.0, 1.1547005);
  auto comprimento = [](const platform::Primitive& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); };
  std::vector<Ponta> r;
  for (size_t i = 0; i + 1 < linhas.size(); ++i) {
    const auto& a = linhas[i];
    const auto& b = linhas[i + 1];
    if (a.width == 5 || b.width == 5) continue;
    if (std::fabs(comprimento(a) - perna) > 0.01 || std::fabs(comprimento(b) - perna) > 0.01) continue;
    if (std::hypot(a.x1 - b.x1, a.y1 - b.y1) > 1e-3) continue;
    const QPointF t(a.x1, a.y1), base((a.x2 + b.x2) / 2, (a.y2 + b.y2) / 2);
    const QPointF u = t - base;
    const double n = std::hypot(u.x(), u.y());
    if (std::fabs(n - 2) > 0.01) continue;
    r.push_back({t, u / n});
    ++i;
  }
  return r;
}

// Two heads on one line pointing away from each other whose legs reach past each other.
bool cruzam(const Ponta& a, const Ponta& b) {
  const QPointF d = a.ponta - b.ponta;
  const double dist = std::hypot(d.x(), d.y());
  if (dist < 1e-6) return false;
  const double dot = a.direcao.x() * b.direcao.x() + a.direcao.y() * b.direcao.y();
  const double lado = std::fabs(d.x() * a.direcao.y() - d.y() * a.direcao.x());
  const double fora = d.x() * a.direcao.x() + d.y() * a.direcao.y();
  return dot < -0.999 && lado < 1e-3 && fora > 0 && dist < 4 - 1e-3;
}

struct Escala {
  const char* nome;
  OpcoesImpressaoDesenho opcoes;
};

// A crowned bottom asked for in the window, or none.
struct Coroa {
  const char* nome;
  bool convexo;
  const char* flecha;  // nullptr: no crown
};

bool caixa(const std::string& t) { return t == "Caixa HV" || t == "Caixa H" || t == "Oval Sueco"; }

TEST(TextosFolhas, NoTextOfASheetLiesOnAnotherOrOnTheOutline) {
  const Escala escalas[] = {{"auto", {0, "", "", true}}, {"1:1", {1, "", "", true}}, {"1:2", {2, "1", "2", true}}};
  const VistaLista vistas[] = {VistaLista::Canal, VistaLista::Perfil, VistaLista::Chapelona};
  const Coroa coroas[] = {{"", false, nullptr}, {"concave crown", false, "2"}, {"convex crown", true, "2"}};
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(QString::fromUtf8(pasta));
  for (const auto& m : projetos_todos_canais()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    platform::RasterSurface picture(577, 441);
    DesenhoDoCanal d(*prj, picture);
    d.carrega();
    // An oval pass first, whose outline sets the roll-section offset of the views.
    for (int p = 2; p <= prj->passes_analisados; ++p)
      if (prj->dados_equip[p][col_equip::tipo_canal].texto() == "Oval") {
        prj->passe_atual = static_cast<std::int16_t>(p);
        d.escolhe_vista(VistaLista::Perfil);
        break;
      }
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      prj->passe_atual = static_cast<std::int16_t>(p);
      const std::string tipo = prj->dados_equip[p][col_equip::tipo_canal].texto();
      for (const Coroa& k : coroas) {
        if (k.flecha && !caixa(tipo) && tipo != "Passe Canteador") continue;
        if (k.convexo && tipo != "Passe Canteador") continue;
        for (VistaLista v : vistas) {
          d.escolhe_vista(v);
          if (k.flecha) {
            d.marca_abaulado(true);
            if (k.convexo) d.escolhe_convexo();
            else d.escolhe_concavo();
            const CaixaAbaulado c = caixa(tipo) ? CaixaAbaulado::FlechaCaixa : CaixaAbaulado::FlechaCape;
            d.texto_caixa(c) = k.flecha;
            d.confirma_caixa(c);
            ASSERT_TRUE(d.abaulado_marcado());
          }
          for (const Escala& e : escalas) {
            const std::string folha = std::string(m.nome) + " pass " + std::to_string(p) + " " + tipo + " " + k.nome +
                                      " view " + std::to_string(static_cast<int>(v)) + " " + e.nome;
            SCOPED_TRACE(folha);
            PaginaMedida pg;
            ASSERT_EQ(d.imprime(pg, e.opcoes, 0), ResultadoImpressao::Impresso);
            const auto& t = pg.textos;
            for (size_t i = 0; i < t.size(); ++i)
              for (size_t j = i + 1; j < t.size(); ++j)
                  EXPECT_FALSE(sobrepoe(t[i].caixa, t[j].caixa)) << descreve(t[i]) << " and " << descreve(t[j]);
            // The outline: the lines printed five wide.
            const auto linhas = pg.of_kind(platform::Primitive::Kind::Line);
            for (const auto& x : t) {
              for (const auto& l : linhas)
                if (l.width == 5 && corta(x.caixa, {l.x1, l.y1}, {l.x2, l.y2})) {
                  ADD_FAILURE() << descreve(x) << " on the outline " << l.x1 << ", " << l.y1 << " - " << l.x2 << ", "
                                << l.y2;
                  break;
                }
            }
            if (pasta) {
              std::string nome = folha;
              for (char& ch : nome)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
              imprime_folha_desenho(d, e.opcoes, "", [&](const platform::PrintJobOptions& o) {
                return platform::PrintJob::to_pdf(std::string(pasta) + "/" + nome + ".pdf", o);
              });
            }
            const auto ps = pontas(linhas);
            for (size_t i = 0; i < ps.size(); ++i)
              for (size_t j = 0; j < ps.size(); ++j)
                if (i != j && cruzam(ps[i], ps[j]))
                  ADD_FAILURE() << "arrowheads cross at " << ps[i].ponta.x() << ", " << ps[i].ponta.y() << " and "
                                << ps[j].ponta.x() << ", " << ps[j].ponta.y();
          }
          if (k.flecha) d.marca_abaulado(false);
        }
      }
    }
  }
}

}  // namespace

// The wall depth of the oval-box groove, 7 mm, is 3,5 mm long at 1:2: its heads go outside, each
// pointing in onto its end, with the line carried on past both ends.
TEST(TextosFolhas, TheHeadsOfAShortDimensionGoOutside) {
  auto prj = std::make_unique<Projeto>();
  monta_redondos(*prj);
  calcula_laminador(*prj);
  platform::RasterSurface picture(577, 441);
  DesenhoDoCanal d(*prj, picture);
  d.carrega();
  prj->passe_atual = 6;
  ASSERT_EQ(prj->dados_equip[6][col_equip::tipo_canal].texto(), "Oval Caixa HV");
  d.escolhe_vista(VistaLista::Canal);
  PaginaMedida pg;
  ASSERT_EQ(d.imprime(pg, {2, "1", "2", true}, 0), ResultadoImpressao::Impresso);
  const auto linhas = pg.of_kind(platform::Primitive::Kind::Line);
  int dentro = 0;
  for (const Ponta& a : pontas(linhas))
    for (const Ponta& b : pontas(linhas)) {
      const QPointF d = b.ponta - a.ponta;  // from a to b
      const double n = std::hypot(d.x(), d.y());
      if (std::fabs(n - 3.5) > 0.01) continue;
      // a points toward b, and b toward a.
      if (a.direcao.x() * d.x() + a.direcao.y() * d.y() > 0.999 * n) {
        ++dentro;
        // The line goes on 4 mm beyond a's tip, away from b.
        const QPointF fim = a.ponta - d / n * 4;
        bool prolongada = false;
        for (const auto& l : linhas)
          prolongada |= std::hypot(l.x1 - a.ponta.x(), l.y1 - a.ponta.y()) < 1e-3 &&
                        std::hypot(l.x2 - fim.x(), l.y2 - fim.y()) < 1e-3;
        EXPECT_TRUE(prolongada);
      }
    }
  EXPECT_EQ(dentro, 2);
}
