/*
 * Splits the window into a grid of cells, one per rolling pass, and draws the pass and its caption
 * in each. A resize leads to VeTodos, which takes the cells from posicoes_miniaturas, sizes each
 * picture and has VeEscala set its scale before the outlines are drawn. The pictures share one
 * drawing context, so the zoom found at pass 2 carries over to the later passes, which is why they
 * are drawn in ascending order. Clicks on a picture come back through eventFilter as the
 * passe_escolhido signal.
 */
#include "views/miniaturas_canal.h"

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QString>
#include <algorithm>
#include <cmath>

#include "calc/numeros.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/qt/picture_box.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "views/plotagem_contorno.h"
#include "views/tipo_passe.h"

using platform::DrawingSurface;
using platform::PictureBox;

namespace {

constexpr int kTextoTitulo = 328;  // "Visualização de Canais"
constexpr int kTextoPasse = 15;    // "Passe "
constexpr int kTextoFriso = 350;   // "Friso"
constexpr int kTextoReducao = 283; // "Redução"
const platform::VbColor kFundoMiniatura = platform::rgb(243, 223, 232);

// The groove type of a pass row; an empty cell holds "0".
std::string tipo_miniatura(const Projeto& prj, int passe) {
  const std::string& t = tipo_do_passe(prj, passe, 0);
  return t == "0" ? std::string() : t;
}

double resultado(const Projeto& prj, int passe, int slot) {
  return passe >= 0 && passe <= kMaxPasses ? prj.resultados_passe[passe][slot] : 0.0;
}

}  // namespace

// For 7 thumbnails, 1 row gives 1 + 7 = 8, 2 rows give 2 + 3 = 5 and 3 rows give 3 + 2 = 5; the
// strict comparison keeps 2 rows, 3 columns and 1 left over. For 0 or less, linhas stays 0, which
// posicoes_miniaturas tests before it divides.
GradeMiniaturas grade_miniaturas(int miniaturas) {
  GradeMiniaturas g;
  if (miniaturas <= 0) return g;
  int melhor = 10000;
  for (int r = 1; r <= miniaturas; ++r) {
    const int c = miniaturas / r;
    if (r + c < melhor) {
      melhor = r + c;
      g.linhas = r;
      g.colunas = c;
    }
  }
  g.sobra = miniaturas % g.linhas;
  return g;
}

// With 8 passes there are 7 thumbnails: 2 rows, 3 columns, 1 left over. Passes 2 to 5 fill columns
// 0 and 1; at pass 6 one column remains for one left-over pass, so column 2 takes 3 rows and holds
// passes 6, 7 and 8.
std::vector<PosicaoMiniatura> posicoes_miniaturas(int total_passes) {
  std::vector<PosicaoMiniatura> v;
  const GradeMiniaturas g = grade_miniaturas(total_passes - 1);
  if (g.linhas == 0) return v;
  int linhas = g.linhas;
  bool cresceu = false;
  int inicio = 0, coluna_inicio = 0;
  for (int i = 2; i <= total_passes; ++i) {
    PosicaoMiniatura p;
    p.passe = i;
    if (!cresceu) {
      const int k = i - 2;
      p.coluna = k / linhas;
      p.linha = k % linhas;
      // From here on the columns left take the passes left over: one row more each.
      if (g.colunas - p.coluna <= g.sobra) {
        cresceu = true;
        // The condition first holds on the top row of a column, so counting anew from this pass
        // starts the taller columns at row 0.
        inicio = i;
        coluna_inicio = p.coluna;
        ++linhas;
      }
    }
    if (cresceu) {
      p.coluna = coluna_inicio + (i - inicio) / linhas;
      p.linha = (i - inicio) % linhas;
    }
    p.linhas_na_coluna = linhas;
    v.push_back(p);
  }
  return v;
}

// The side that needs the stronger reduction decides. For a 60 x 40 mm picture with wd 120 and hd
// 72, 120 / 60 = 2 exceeds 72 / 40 = 1.8, so the width rules. A field value of 90 is above 120 /
// 1.4 = 85.7 and raises wd to 126, giving 60 / 126 = 0.476.
std::optional<double> zoom_miniaturas(const Projeto& prj, double largura_mm, double altura_mm) {
  if (!(largura_mm > 0) || !(altura_mm > 0) || prj.total_passes < 2) return std::nullopt;
  double wd = 1.2 * resultado(prj, 2, 10);
  const double hd = 1.2 * std::max(resultado(prj, 2, 17), resultado(prj, 1, 10));
  if (wd / largura_mm > hd / altura_mm) {
    const double largura = numero_inicial(prj.dados_passe[2][3]);
    if (largura > wd / 1.4) wd = 1.4 * largura;
    if (!(wd > 0)) return std::nullopt;
    return largura_mm / wd;
  }
  double d = hd;
  const double largura = numero_inicial(prj.dados_passe[1][3]);
  if (largura > d / 1.4) d = 1.4 * largura;
  if (!(d > 0)) return std::nullopt;
  return altura_mm / d;
}

std::vector<std::string> legenda_miniatura(const Projeto& prj, int passe) {
  const int d = prj.deslocamento_idioma;
  // Pass 2 shows primeiro_passe_laminador itself: with 5 there, pass 4 is shown as 7.
  std::string linha1 = texto(kTextoPasse, d) + std::to_string(passe + prj.primeiro_passe_laminador - 2);
  // A pass without results says why where its reduction would be.
  if (!passe_calculado(prj, passe)) return {linha1, aviso_sem_resultado(prj, passe)};
  // The case is changed through QString because accented letters take several bytes in UTF-8,
  // which a byte-wise conversion would miss.
  if (resultado(prj, passe, 1) != 0)
    linha1 += " *** " + QString::fromStdString(texto(kTextoFriso, d)).toUpper().toStdString() + " *** ";
  std::string linha2 = texto(kTextoReducao, d) + " " + platform::format_mask(resultado(prj, passe, 19), "00.00");
  return {linha1, linha2};
}

// ---------------------------------------------------------------------------------------------

VeCanais::VeCanais(Projeto& prj, const ContextoDesenho& base, QWidget* parent)
    : QDialog(parent), prj_(prj), ctx_(base) {
  setWindowTitle(QString::fromStdString(texto(kTextoTitulo, prj.deslocamento_idioma)));
  resize(446, 396);
  // The window draws into its own thumbnails: the all-passes view's target, on these pictures.
  ctx_.superficies = SuperficiesDesenho{};
  ctx_.entrada.vista = VistaDesenhada::Nenhuma;
  ctx_.entrada.janela_desenho_canal = ctx_.entrada.vista_um_passe = false;
  ctx_.entrada.vista_todos_passes = true;
  ctx_.entrada.destino_desenho = kDestinoModo;
  ctx_.saida.tracos.clear();
  ctx_.saida.inicio_figura = 0;
  const int total = std::clamp<int>(prj.total_passes, 0, kMaxPasses);
  pictures_.assign(total + 1, nullptr);
  ctx_.superficies.pic_todos.assign(total + 1, nullptr);
  for (int i = 2; i <= total; ++i) {
    // The dialog is the Qt parent and deletes the picture; pictures_ and pic_todos hold pointers
    // that own nothing.
    auto* pic = new PictureBox(this);
    pic->hide();
    DrawingSurface& s = pic->surface();
    s.set_back_color(kFundoMiniatura);
    s.set_draw_width(2);
    s.set_fill_style(platform::FillStyle::Solid);
    pic->installEventFilter(this);
    pictures_[i] = pic;
    ctx_.superficies.pic_todos[i] = &pic->surface();
  }
}

VeCanais::~VeCanais() = default;

PictureBox* VeCanais::miniatura(int passe) const {
  return passe >= 0 && passe < static_cast<int>(pictures_.size()) ? pictures_[passe] : nullptr;
}

// Needs the picture at its final size, as the extents are read from its surface. With 60 mm of
// width and a zoom of 0.5, w is 60 / (2 * 0.5) = 60, so the picture spans -60 to 60: 120 pass
// millimetres on 60 of picture.
void VeCanais::VeEscala(int passe) {
  PictureBox* pic = miniatura(passe);
  if (!pic) return;
  DrawingSurface& s = pic->surface();
  fixa_tamanho_tela(prj_, ctx_);
  s.set_scale_mode(platform::ScaleMode::Pixel);
  ctx_.entrada.largura_vista_pixels = static_cast<float>(s.scale_width());
  ctx_.entrada.altura_vista_pixels = static_cast<float>(s.scale_height());
  s.set_scale_mode(platform::ScaleMode::Millimeter);
  ctx_.entrada.largura_vista_mm = static_cast<float>(s.scale_width());
  ctx_.entrada.altura_vista_mm = static_cast<float>(s.scale_height());
  s.cls();
  esquece_tracos(ctx_, &s);
  // All thumbnails of one layout share the scale of the first rolling pass.
  if (passe == 2)
    if (const auto zoom = zoom_miniaturas(prj_, ctx_.entrada.largura_vista_mm, ctx_.entrada.altura_vista_mm)) ctx_.entrada.zoom_contato = *zoom;
  ctx_.entrada.deslocamento_vista_x = 0;
  ctx_.entrada.deslocamento_vista_y = 0;
  // When pass 2 yields no zoom, the context keeps the value it had, at first the one copied from
  // the main window.
  if (!(ctx_.entrada.zoom_contato > 0)) return;
  const double w = ctx_.entrada.largura_vista_mm / (2 * ctx_.entrada.zoom_contato);
  const double h = ctx_.entrada.altura_vista_mm / (2 * ctx_.entrada.zoom_contato);
  // Puts the origin in the middle with y growing upwards. janela_tela_x and janela_tela_y repeat
  // these bounds and must change with them.
  s.scale(-w, h, w, -h);
  ctx_.entrada.janela_tela_x = {0, -w, w};
  ctx_.entrada.janela_tela_y = {0, h, -h};
}

void VeCanais::VeTodos() {
  // The pictures are made once, in the constructor, so the count is held to them even if
  // total_passes has grown since.
  const std::vector<PosicaoMiniatura> posicoes = posicoes_miniaturas(std::min<int>(prj_.total_passes, static_cast<int>(pictures_.size()) - 1));
  if (posicoes.empty()) return;  // no rolling pass: an empty window
  const GradeMiniaturas g = grade_miniaturas(static_cast<int>(posicoes.size()));
  const double largura = static_cast<double>(width()) / g.colunas;
  for (const PosicaoMiniatura& p : posicoes) {
    PictureBox* pic = miniatura(p.passe);
    if (!pic) continue;
    const double altura = static_cast<double>(height()) / p.linhas_na_coluna;
    // Both edges of a cell are rounded and the size is their difference, so neighbours meet
    // without gap or overlap: a width of 1000 over 3 columns has edges 0, 333, 667 and 1000.
    const int x = static_cast<int>(std::lround(largura * p.coluna));
    const int y = static_cast<int>(std::lround(altura * p.linha));
    const int w = std::max(1, static_cast<int>(std::lround(largura * (p.coluna + 1))) - x);
    const int h = std::max(1, static_cast<int>(std::lround(altura * (p.linha + 1))) - y);
    pic->setGeometry(x, y, w, h);
    // Must come before VeEscala, which measures the surface.
    pic->surface().resize(w, h);
    pic->show();

    const int destino = ctx_.entrada.destino_desenho;
    ctx_.entrada.destino_desenho = kDestinoMiniatura;
    ctx_.entrada.indice_miniatura = p.passe;
    const std::string tipo = tipo_miniatura(prj_, p.passe);
    if (!tipo.empty()) {
      VeEscala(p.passe);
      desenha_passe(prj_, ctx_, tipo_miniatura(prj_, p.passe - 1), p.passe - 1, 3);
      desenha_passe(prj_, ctx_, tipo, p.passe, 1);
      desenha_passe(prj_, ctx_, tipo, p.passe, 2);
      desenha_eixos_vista(prj_, ctx_, static_cast<std::int16_t>(p.passe));
    }
    DrawingSurface& s = pic->surface();
    s.set_scale_mode(platform::ScaleMode::Twip);
    s.set_current_x(0);
    s.set_current_y(0);
    for (const std::string& linha : legenda_miniatura(prj_, p.passe)) s.print(linha);
    ctx_.entrada.destino_desenho = destino;
    pic->refresh();
  }
}

// Showing the dialog sends a first resize too, so the first drawing also starts here; the
// constructor draws nothing.
void VeCanais::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  VeTodos();
}

bool VeCanais::eventFilter(QObject* obj, QEvent* e) {
  const auto it = std::find(pictures_.begin(), pictures_.end(), obj);
  if (it == pictures_.end() || *it == nullptr) return QDialog::eventFilter(obj, e);
  const int passe = static_cast<int>(it - pictures_.begin());
  if (e->type() == QEvent::MouseButtonDblClick) {
    emit passe_escolhido(passe);
    accept();
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    emit passe_escolhido(passe);
    // Drawn after the signal, so that changes a receiver makes to the project show up.
    VeTodos();
    return true;
  }
  return QDialog::eventFilter(obj, e);
}

void abre_ve_canais(Projeto& prj, const ContextoDesenho& base, QWidget* parent,
                    const std::function<void(int)>& ao_escolher) {
  VeCanais janela(prj, base, parent);
  // An empty function is left unconnected, as calling it on a click would throw. With janela as
  // context, the connection ends with the dialog.
  if (ao_escolher) QObject::connect(&janela, &VeCanais::passe_escolhido, &janela, ao_escolher);
  janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
  janela.exec();
}
