// The groove drawing window's picture of every pass of every example mill the program ships, of
// the example mills as shipped earlier and of the test mills that between them roll every groove
// type, in each view: no dimension text lies on another, on the groove outline (by the clearance
// the printed sheets keep) or across any line of the picture, and each stands beside its own
// dimension line or leader with no outline between; no leader a text is given runs along the
// outline; no two arrowheads meet. Each text is measured in the font it is written in, turned with
// it, in millimetres of the 96-dot screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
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
#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "drawing/desenho_do_canal_janela.h"
#include "drawing/primitivas_desenho.h"
#include "laminadores_desenho_teste.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "support/exemplos_anteriores.h"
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
  // Which of them are dash-dot centre lines.
  std::vector<bool> de_centro;
  PontoFolha na_tela(double x, double y) const {
    return {(x - scale_left()) / scale_width() * device_width() * 25.4 / 96,
            (y - scale_top()) / scale_height() * device_height() * 25.4 / 96};
  }
  void line(double x1, double y1, double x2, double y2, std::optional<platform::VbColor> cor) override {
    linhas.push_back({na_tela(x1, y1), na_tela(x2, y2)});
    de_centro.push_back(draw_style() == platform::DrawStyle::DashDot);
    RecordingSurface::line(x1, y1, x2, y2, cor);
  }
  void lines(const std::vector<QLineF>& lote) override {
    for (const QLineF& l : lote) {
      linhas.push_back({na_tela(l.x1(), l.y1()), na_tela(l.x2(), l.y2())});
      de_centro.push_back(draw_style() == platform::DrawStyle::DashDot);
    }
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

// The groove outline as the view plotted it on `alvo` (drawing mm), in screen mm.
std::vector<std::pair<PontoFolha, PontoFolha>> contorno_na_tela(DesenhoDoCanal& d, const platform::DrawingSurface* alvo,
                                                                double ex, double ey) {
  const ContextoDesenho& ctx = d.contexto();
  JanelaTela j;
  j.x = ctx.entrada.janela_tela_x;
  j.y = ctx.entrada.janela_tela_y;
  auto ponto = [&](QPointF q) {
    return PontoFolha{calcula_x_tela(j, static_cast<float>(q.x())) * ex, calcula_y_tela(j, static_cast<float>(q.y())) * ey};
  };
  std::vector<std::pair<PontoFolha, PontoFolha>> contorno;
  for (const TracoDesenho& tr : ctx.saida.tracos)
    if (tr.alvo == alvo)
      for (size_t i = 1; i < tr.pontos.size(); ++i) contorno.push_back({ponto(tr.pontos[i - 1]), ponto(tr.pontos[i])});
  return contorno;
}

std::vector<std::pair<PontoFolha, PontoFolha>> pontas(const std::vector<ArranjoTextos::Segmento>& segmentos) {
  std::vector<std::pair<PontoFolha, PontoFolha>> v;
  for (const auto& s : segmentos) v.push_back({s.a, s.b});
  return v;
}

// Whether the leader crosses, past its first millimetre, a line of the picture that is neither a
// centre line nor one of its text's own.
bool cruza_outra_cota(const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada,
                      const std::vector<std::pair<PontoFolha, PontoFolha>>& proprias,
                      const std::vector<std::pair<PontoFolha, PontoFolha>>& linhas, const std::vector<bool>& de_centro) {
  auto mesma = [](const std::pair<PontoFolha, PontoFolha>& p, const std::pair<PontoFolha, PontoFolha>& q) {
    auto igual = [](PontoFolha a, PontoFolha b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; };
    return (igual(p.first, q.first) && igual(p.second, q.second)) || (igual(p.first, q.second) && igual(p.second, q.first));
  };
  auto lado = [](PontoFolha a, PontoFolha b, PontoFolha c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const PontoFolha inicio = chamada.front().first;
  for (size_t k = 0; k < linhas.size(); ++k) {
    if (de_centro[k]) continue;
    const auto& l = linhas[k];
    bool propria = false;
    for (const auto& p : proprias) propria = propria || mesma(p, l);
    if (propria) continue;
    for (const auto& [a, b] : chamada) {
      const double d1 = lado(a, b, l.first), d2 = lado(a, b, l.second), d3 = lado(l.first, l.second, a),
                   d4 = lado(l.first, l.second, b);
      if (!(d1 * d2 < 0 && d3 * d4 < 0)) continue;
      // Where they cross.
      const double t = d3 / (d3 - d4);
      const PontoFolha x{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (std::hypot(x.x - inicio.x, x.y - inicio.y) > 1) return true;
    }
  }
  return false;
}

// Whether the point lies inside the groove: a ray up from it crosses the outline an odd number of
// times (once, the upper roll's contour).
bool dentro_do_canal(PontoFolha p, const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno) {
  int cruzes = 0;
  for (const auto& [a, b] : contorno) {
    if ((a.x < p.x) == (b.x < p.x)) continue;
    const double y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
    if (y < p.y) ++cruzes;
  }
  return cruzes % 2 == 1;
}

// A place for the i-th text within 20 mm of its leader's start, inside the groove, clear, by a
// little more than the window keeps, of the outline, of every line and of every other text
// (none: the groove has no room for it). The places tried half a millimetre apart.
std::optional<PontoFolha> lugar_dentro_do_canal(const CaixaTexto& c, PontoFolha inicio,
                                                const std::vector<PictureMedida::Texto>& textos, size_t i,
                                                const std::vector<std::pair<PontoFolha, PontoFolha>>& linhas,
                                                const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno) {
  constexpr double kMais = 0.5;
  const auto tinta = tinta_texto(c);
  PontoFolha meio{0, 0};
  for (const PontoFolha& p : tinta) meio.x += p.x / 4, meio.y += p.y / 4;
  for (double dy = -20; dy <= 20; dy += 0.5)
    for (double dx = -20; dx <= 20; dx += 0.5) {
      CaixaTexto t = c;
      t.canto = {c.canto.x + inicio.x + dx - meio.x, c.canto.y + inicio.y + dy - meio.y};
      bool livre = true;
      for (const PontoFolha& p : tinta_texto(t)) livre = livre && dentro_do_canal(p, contorno);
      for (const auto& [a, b] : contorno) livre = livre && !texto_perto_de_segmento(t, a, b, kFolgaContorno + kMais);
      for (const auto& [a, b] : linhas) livre = livre && !texto_perto_de_segmento(t, a, b, 1.2 + kMais);
      for (size_t k = 0; k < textos.size() && livre; ++k) {
        if (k == i) continue;
        const auto outra = tinta_texto(textos[k].caixa);
        livre = !textos_sobrepostos(t, textos[k].caixa);
        for (int l = 0; l < 4 && livre; ++l) livre = !texto_perto_de_segmento(t, outra[l], outra[(l + 1) % 4], 1.2 + kMais);
      }
      if (livre) return t.canto;
    }
  return std::nullopt;
}

// An arrowhead: two short lines from one tip at less than a right angle.
struct Seta {
  PontoFolha ponta, farpa1, farpa2;
};

std::vector<Seta> pontas_de_seta(const std::vector<std::pair<PontoFolha, PontoFolha>>& linhas) {
  auto comprimento = [](PontoFolha a, PontoFolha b) { return std::hypot(b.x - a.x, b.y - a.y); };
  auto mesmo = [](PontoFolha a, PontoFolha b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.02; };
  std::vector<Seta> setas;
  for (size_t i = 0; i < linhas.size(); ++i)
    for (size_t k = i + 1; k < linhas.size(); ++k) {
      const auto& [a, b] = linhas[i];
      const auto& [c, d] = linhas[k];
      if (comprimento(a, b) > 4 || comprimento(c, d) > 4 || comprimento(a, b) < 0.5 || comprimento(c, d) < 0.5)
        continue;
      for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}})
        for (const auto& [r, t] : {std::pair{c, d}, std::pair{d, c}}) {
          if (!mesmo(p, r)) continue;
          const double cosseno = ((q.x - p.x) * (t.x - r.x) + (q.y - p.y) * (t.y - r.y)) / (comprimento(p, q) * comprimento(r, t));
          if (cosseno > 0.1 && cosseno < 0.9999) setas.push_back({p, q, t});
        }
    }
  return setas;
}

// Whether a barb of one arrowhead crosses or comes within 0.6 mm of a barb of the other
// (arrowheads on one tip aside).
bool setas_se_tocam(const Seta& s1, const Seta& s2) {
  if (std::hypot(s1.ponta.x - s2.ponta.x, s1.ponta.y - s2.ponta.y) < 0.5) return false;
  for (const PontoFolha f1 : {s1.farpa1, s1.farpa2})
    for (const PontoFolha f2 : {s2.farpa1, s2.farpa2}) {
      const CaixaTexto fim1{f1, 0, 0, 0}, fim2{f2, 0, 0, 0};
      if (texto_perto_de_segmento(fim1, s2.ponta, f2, 0.6) || texto_perto_de_segmento(fim2, s1.ponta, f1, 0.6))
        return true;
    }
  return false;
}

struct Laminador {
  std::string nome;
  void (*monta)(Projeto&);
};

std::vector<Laminador> laminadores() {
  std::vector<Laminador> v;
  for (const ExemploPrograma& e : exemplos_programa()) v.push_back({e.arquivo, e.monta});
  v.push_back({"anterior Laminador de barras", monta_anterior_laminador_barras});
  v.push_back({"anterior Vergalhão com corte", monta_anterior_vergalhao_com_corte});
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
        picture.de_centro.clear();
        d.escolhe_vista(v);
        if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
          picture.image().save(QString::fromStdString(std::string(pasta) + "/" + m.nome + " " + std::to_string(p) + " " +
                                                      std::to_string(static_cast<int>(v)) + ".png"));
        const auto contorno = contorno_na_tela(d, &picture, picture.mm_x(), picture.mm_y());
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
          for (const auto& s : colocados[i].proprias) junto = junto || junto_da_linha(t[i].caixa, s.a, s.b, contorno);
          EXPECT_TRUE(junto) << descreve(t[i]) << " away from its own lines";
        }
        for (size_t i = 0; i < t.size(); ++i)
          EXPECT_FALSE(chamada_ao_longo_do_contorno(pontas(colocados[i].chamada), contorno))
              << descreve(t[i]) << ": its leader runs along the outline";
        // In the groove view a radius text's leader (the text turned along it) crosses another
        // dimension's line only where no place inside the groove is clear for the text.
        for (size_t i = 0; i < t.size() && v == VistaLista::Canal; ++i) {
          const auto chamada = pontas(colocados[i].chamada);
          if (chamada.empty() || std::fmod(t[i].caixa.graus, 90) == 0 ||
              !cruza_outra_cota(chamada, pontas(colocados[i].proprias), linhas, picture.de_centro))
            continue;
          if (const auto lugar = lugar_dentro_do_canal(t[i].caixa, chamada[0].first, t, i, linhas, contorno))
            ADD_FAILURE() << descreve(t[i]) << ": its leader crosses another dimension, while the groove has room at "
                          << lugar->x << ", " << lugar->y;
        }
        // The barbs of two arrowheads cross or meet where a dimension line is too short for the pair.
        const auto setas = pontas_de_seta(linhas);
        for (size_t i = 0; i < setas.size(); ++i)
          for (size_t k = i + 1; k < setas.size(); ++k)
            if (setas_se_tocam(setas[i], setas[k]))
              ADD_FAILURE() << "arrowheads at " << setas[i].ponta.x << ", " << setas[i].ponta.y << " and "
                            << setas[k].ponta.x << ", " << setas[k].ponta.y << " meet";
      }
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window as the program opens it: each example mill the program ships and each pinned mill
// saved to a file and opened through Arquivo > Abrir, the drawing window opened on each pass by its
// command, each view chosen in its list. The judge is the picture the window shows, pixel by pixel:
// no ink of a line or of another text comes within kMargemTinta pixels of a text's own ink (each
// text drawn alone, as the window wrote it, on a clean picture), each text stands beside its own
// dimension lines or leader, on the same side of the groove outline, and no leader a text is given
// runs along the outline. The earlier example mills are opened too.

namespace {

constexpr int kMargemTinta = 2;

// The pixels a text takes: the text written alone, as the window wrote it, on a clean picture of
// the window's size and scale.
QImage so_o_texto(const platform::RasterSurface& tela, const TextoTela& t) {
  platform::RasterSurface s(static_cast<int>(tela.device_width()), static_cast<int>(tela.device_height()));
  s.scale(tela.scale_left(), tela.scale_top(), tela.scale_left() + tela.scale_width(),
          tela.scale_top() + tela.scale_height());
  s.set_font(t.fonte);
  if (t.girado) {
    escreve_texto_girado(s, t.texto, t.angulo, t.x, t.y);
  } else {
    s.set_current_x(t.x);
    s.set_current_y(t.y);
    s.print(t.texto);
  }
  return s.image();
}

// The ink of other things within kMargemTinta pixels of the text's ink: how many pixels, and one.
struct TintaAlheia {
  int pixels = 0;
  QPoint um;
};

TintaAlheia tinta_alheia(const QImage& tela, const QImage& texto) {
  const QRgb fundo_tela = tela.pixel(0, 0), fundo_texto = texto.pixel(0, 0);
  QRect caixa;
  for (int y = 0; y < texto.height(); ++y)
    for (int x = 0; x < texto.width(); ++x)
      if (texto.pixel(x, y) != fundo_texto) caixa |= QRect(x, y, 1, 1);
  TintaAlheia r;
  if (caixa.isEmpty()) return r;
  const QRect perto = caixa.adjusted(-kMargemTinta, -kMargemTinta, kMargemTinta, kMargemTinta) & tela.rect();
  for (int y = perto.top(); y <= perto.bottom(); ++y)
    for (int x = perto.left(); x <= perto.right(); ++x) {
      if (texto.pixel(x, y) != fundo_texto || tela.pixel(x, y) == fundo_tela) continue;
      bool junto = false;
      for (int dy = -kMargemTinta; dy <= kMargemTinta && !junto; ++dy)
        for (int dx = -kMargemTinta; dx <= kMargemTinta && !junto; ++dx)
          junto = texto.valid(x + dx, y + dy) && texto.pixel(x + dx, y + dy) != fundo_texto;
      if (junto && r.pixels++ == 0) r.um = QPoint(x, y);
    }
  return r;
}

TEST(TextosTela, TheWindowAsTheProgramOpensItShowsEveryTextClearAndBesideItsOwnLines) {
  PastaPrograma pasta;
  PastaTemporaria projetos;
  int janelas = 0;
  for (const Laminador& m : laminadores()) {
    const std::string caminho = projetos.arquivo(m.nome + ".tov");
    grava_laminador_em_arquivo(m.monta, caminho);
    auto usuario = std::make_shared<InteracaoTeste>();
    auto janela = std::make_unique<novo_calibra>(usuario);
    janela->cria_modos();
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    janela->mnu_abrir_Click();
    Projeto& prj = janela->projeto();
    ASSERT_GT(prj.passes_analisados, 1) << m.nome;
    for (int p = 2; p <= prj.passes_analisados; ++p) {
      if (!prj.situacao_calculo_passe[p]) continue;
      prj.passe_atual = static_cast<std::int16_t>(p);
      usuario->ao_executar = [&](QDialog& dialogo) {
        auto* w = dynamic_cast<DesenhoDoCanalJanela*>(&dialogo);
        if (!w) return int(QDialog::Rejected);
        w->show();
        for (int v : {0, 2, 1}) {
          SCOPED_TRACE(m.nome + " passe " + std::to_string(p) + " " +
                       prj.dados_equip[p][col_equip::tipo_canal].texto() + " vista " + std::to_string(v));
          w->lista_vistas()->setCurrentIndex(v);
          emit w->lista_vistas()->activated(v);
          ++janelas;
          const platform::RasterSurface& tela = w->picture().surface();
          const QImage imagem = tela.image();
          if (const char* pasta_png = std::getenv("TOV_RENDER_DIR"))
            w->grab().save(QString::fromStdString(std::string(pasta_png) + "/janela " + m.nome + " " +
                                                  std::to_string(p) + " " + std::to_string(v) + ".png"));
          const auto contorno = contorno_na_tela(w->desenho(), &tela, tela.device_width() / tela.scale_width() * 25.4 / 96,
                                                 tela.device_height() / tela.scale_height() * 25.4 / 96);
          const auto& escritos = w->desenho().textos_escritos();
          const auto& colocados = w->desenho().textos_tela();
          EXPECT_EQ(escritos.size(), colocados.size());
          for (size_t i = 0; i < escritos.size() && i < colocados.size(); ++i) {
            const TextoTela& t = escritos[i];
            const TintaAlheia a = tinta_alheia(imagem, so_o_texto(tela, t));
            EXPECT_EQ(a.pixels, 0) << "\"" << t.texto << "\": another line or text touches it at pixel " << a.um.x()
                                   << ", " << a.um.y();
            if (colocados[i].proprias.empty()) continue;
            bool junto = false;
            for (const auto& s : colocados[i].proprias)
              junto = junto || junto_da_linha(colocados[i].caixa, s.a, s.b, contorno);
            EXPECT_TRUE(junto) << "\"" << t.texto << "\" away from its own lines";
            EXPECT_FALSE(chamada_ao_longo_do_contorno(pontas(colocados[i].chamada), contorno))
                << "\"" << t.texto << "\": its leader runs along the outline";
          }
        }
        w->hide();
        return int(QDialog::Rejected);
      };
      filho<QAction>(*janela, "mnu_desenho")->trigger();
    }
    usuario->respostas.assign(5, true);
    janela->hide();
  }
  EXPECT_GT(janelas, 100);
}

}  // namespace
