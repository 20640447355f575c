/*
 * Prints text, rules and a small logo at fixed places on a sheet whose frame runs from 12 to 279 −
 * m across and 22 to 192 down. Most text goes through escreve, which sets font and position before
 * printing; where a cell or line has a limit, na_largura first finds a size and text that fit. The
 * surface's font and cursor are shared state: any measuring or printing step may change them, and
 * the file-name footers and scale labels use whatever font is current. Frames and texts are
 * separate calls that agree only through the same coordinates, so moving a rule means moving its
 * texts too.
 */
#include "drawing/folha_desenho.h"

#include <QImage>
#include <QPainter>

#include "calc/desenho/ajuste_texto.h"
#include "drawing/primitivas_desenho.h"
#include "model/consultas.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::DrawingSurface;

namespace {

// Leaves the font and cursor changed on the surface, so code that measures afterwards must set its
// own font first.
void escreve(DrawingSurface& p, const std::string& t, double x, double y, double tamanho, bool negrito) {
  p.set_font_size(tamanho);
  p.set_font_bold(negrito);
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(t);
}

// Texts on the sheet keep this much paper from the rules of their cell, mm.
constexpr double kFolgaCelula = 0.4;
constexpr double kMenorFonte = 6;  // points

// A text fitted to `largura` mm, measured in the page's own font as it will print.
TextoAjustado na_largura(DrawingSurface& p, const std::string& t, double tamanho, bool negrito, double largura) {
  // The callback sets size and weight before each measurement because text_width goes by the
  // page's current font. The page is left in the last font tried, which need not be the one
  // returned, so callers set it again before printing.
  return ajusta_a_largura(t, tamanho, kMenorFonte, largura, [&](const std::string& s, double f) {
    p.set_font_size(f);
    p.set_font_bold(negrito);
    return p.text_width(s);
  });
}

// One line from x that ends before `fim` (mm): printed smaller or cut where it would run on.
void escreve_ate(DrawingSurface& p, const std::string& t, double x, double y, double fim, double tamanho,
                 bool negrito) {
  const TextoAjustado a = na_largura(p, t, tamanho, negrito, fim - x);
  escreve(p, a.texto, x, y, a.tamanho, negrito);
}

// Strips spaces only, not tabs. "  ab " has its first letter at 2 and its last at 3, so 3 − 2 + 1
// = 2 characters are kept; a blank text returns early because it has no first letter to count
// from.
std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

const QImage& logotipo_desenho() {
  // Built once, on the first call, and kept for the whole run, so the returned reference stays
  // valid.
  static const QImage logo = [] {
    // A roll pair with its groove: two grey rolls over a blue bar.
    QImage i(14, 15, QImage::Format_RGB32);
    // A new QImage of this size holds undefined pixels, so the background must be filled before
    // painting.
    i.fill(Qt::white);
    QPainter g(&i);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(110, 110, 110));
    g.drawRect(0, 0, 14, 5);
    g.drawRect(0, 10, 14, 5);
    g.setBrush(QColor(0, 0, 160));
    g.drawEllipse(QRectF(4, 3.5, 6, 8));
    return i;
  }();
  return logo;
}

void desenha_logotipo_titulo(DrawingSurface& p, const std::string& titulo) {
  // Pixels become mm at 96 to the inch: 14 wide is about 3.7 mm and 15 high about 4.0, so the logo
  // ends near x = 15.7, short of the title at 17.
  p.paint_picture(logotipo_desenho(), 12, 17, 14 * 25.4 / 96, 15 * 25.4 / 96);
  p.set_font_size(10);
  p.set_current_x(17);
  p.set_current_y(17);
  if (!titulo.empty()) p.print(titulo);
}

void desenha_logotipo(DrawingSurface& p, int indice_vista, int idioma) {
  const int textos[] = {864, 865, 866};
  desenha_logotipo_titulo(p, indice_vista >= 0 && indice_vista <= 2 ? texto(textos[indice_vista], idioma) : "");
}

namespace {

// Only the right edge moves with the margin: m = 20 puts it at 259 while the left stays at 12.
void moldura(DrawingSurface& p, int m) {
  const double d = 279 - m;
  p.line(12, 22, d, 22, platform::kBlack);
  p.line(12, 22, 12, 192, platform::kBlack);
  p.line(12, 192, d, 192, platform::kBlack);
  p.line(d, 22, d, 192, platform::kBlack);
}

}  // namespace

void desenha_moldura(DrawingSurface& p, int m, const std::string& caminho_projeto) {
  moldura(p, m);
  // Both ends shift by m, so the block keeps its width of 57 mm on either paper.
  for (double y : {102.0, 112.0, 132.0, 142.0, 152.0, 177.0}) p.line(222 - m, y, 279 - m, y, platform::kBlack);
  p.line(222 - m, 102, 222 - m, 192, platform::kBlack);
  Imprime_nome_arquivo(p, caminho_projeto);
}

void Imprime_nome_arquivo(DrawingSurface& p, const std::string& caminho_projeto) {
  const std::string nome = nome_arquivo_do_caminho(caminho_projeto);
  p.set_current_x(13);
  // The height is taken off 191 so that the text ends 1 mm above the bottom rule at 192, whatever
  // the current font.
  p.set_current_y(191 - p.text_height(nome));
  p.print(nome);
}

// Draws no file name; preenche_textos_escum prints it at the foot of these sheets.
void desenha_moldura_escum(DrawingSurface& p, int m) { moldura(p, m); }

void preenche_textos(DrawingSurface& p, int m, const DadosDesenho& d, const PainelCanal& painel, int indice_vista,
                     int idioma) {
  // Cell coordinates below are written for m = 0; the helpers take the margin off x, so calls must
  // pass them unshifted.
  auto tx = [&](int n) { return texto(n, idioma); };
  const float mm = static_cast<float>(m);
  // Centred in a–b, in the band y1–y2; a text too wide for its cell is printed smaller or cut.
  auto centrado = [&](const std::string& t, float a, float b, float y1, float y2, double tam, bool negrito) {
    // The slack comes off both sides: a cell from 240 to 262 leaves 21.2 mm for the text.
    const TextoAjustado f = na_largura(p, t, tam, negrito, b - a - 2 * kFolgaCelula);
    // A text that came back unchanged is placed by XCentro from its nominal size; only a shrunk or
    // cut one is centred by its measured width.
    if (f.texto == t && f.tamanho == tam) {
      escreve(p, t, (a - mm) + XCentro(a, b, t, tam), y1 + YCentro(y1, y2, t, tam), tam, negrito);
      return;
    }
    // Fitted: centred by its width as printed.
    p.set_font_size(f.tamanho);
    p.set_font_bold(negrito);
    // Needs the fitted font set just above, since na_largura may have left another. A 20 mm text
    // in 240 to 262 starts 1 mm in, at 241 for m = 0.
    const double x = (a - mm) + (b - a - p.text_width(f.texto)) / 2;
    escreve(p, f.texto, x, y1 + YCentro(y1, y2, f.texto, f.tamanho), f.tamanho, negrito);
  };
  // Right-aligned in a–b from c, measured as `medido`.
  auto direita = [&](const std::string& t, const std::string& medido, float a, float b, float c, float y1, float y2) {
    escreve(p, t, (c - mm) + XDireita(a, b, medido, 8), y1 + YCentro(y1, y2, t, 8), 8, false);
  };
  auto em = [&](const std::string& t, float x, float y1, float y2) {
    escreve(p, t, x - mm, y1 + YCentro(y1, y2, t, 8), 8, false);
  };

  centrado(d.empresa, 222, 279, 102, 112, 11, true);
  centrado(tx(729), 240, 262, 114, 117, 8, false);
  centrado(tx(876), 262, 279, 114, 117, 8, false);
  // Measured with a colon that is not printed, which leaves room for one at the right.
  direita(tx(725), tx(725) + ":", 222, 240, 222, 117, 121);
  direita(tx(726), tx(726), 222, 239, 222, 121, 125);
  direita(tx(727), tx(727) + ":", 222, 240, 222, 125, 129);
  centrado(d.desenho, 240, 262, 117, 121, 8, false);
  centrado(d.visto, 240, 262, 121, 125, 8, false);
  centrado(d.aprovacao, 240, 262, 125, 129, 8, false);
  centrado(d.data_desenho, 262, 279, 117, 121, 8, false);
  centrado(d.data_visto, 262, 279, 121, 125, 8, false);
  centrado(d.aprovacao_data, 262, 279, 125, 129, 8, false);
  em(tx(725) + " N:", 224, 134, 137);
  direita("Rev:", "Rev:", 258, 272, 258, 137, 142);
  centrado(d.numero_desenho, 222, 258, 137, 142, 8, true);
  centrado(d.revisao, 272, 279, 137, 142, 8, false);
  em(tx(732), 224, 144, 147);
  centrado(d.vinculado, 222, 279, 147, 152, 8, false);

  struct Faixa { float y1, y2; };
  // Rows are 3 mm high and 0.5 mm apart. The index ties each row to its caption and its value, so
  // the three arrays must keep the same order.
  const Faixa faixas[] = {{160, 163}, {163.5f, 166.5f}, {167, 170}, {170.5f, 173.5f}, {174, 177}};
  // The fifth row appears only when the panel shows the visible side; its caption, unit and value
  // all depend on this flag.
  const bool lado = painel.mostra_lado_visivel();
  const int rotulos[] = {246, 736, 424, 251, 243};
  for (int i = 0; i < (lado ? 5 : 4); ++i) {
    const std::string t = tx(rotulos[i]) + ":";
    direita(t, t, 223, 245, 224, faixas[i].y1, faixas[i].y2);
  }
  for (int i = 0; i < 4; ++i) em("mm", 266, faixas[i].y1, faixas[i].y2);
  if (lado) em("mm", 262, 174, 177);
  const int vistas[] = {65, 453, 454};
  if (indice_vista >= 0 && indice_vista <= 2) centrado(tx(vistas[indice_vista]), 222, 279, 180, 184, 14, false);
  centrado(painel.tipo_canal, 222, 279, 184, 192, 12, false);
  centrado(painel.gaiola, 240, 260, 153, 156, 8, false);
  const std::string* valores[] = {&painel.largura, &painel.profundidade, &painel.raio_do_fundo, &painel.luz};
  for (int i = 0; i < 4; ++i)
    centrado(platform::format_mask(*valores[i], "#.0"), 240, 260, faixas[i].y1, faixas[i].y2, 8, false);
  if (lado) centrado(platform::format_mask(painel.lado, "#.0"), 240, 260, 174, 177, 8, false);
}

void preenche_textos_escum(DrawingSurface& p, int m, const DadosDesenho& d, const PainelCanal& painel,
                           const std::string& caminho_projeto, int idioma) {
  // Each line ends inside the frame.
  const double fim = 279 - m - 1;
  escreve_ate(p, texto(723, idioma) + " " + d.empresa, 15, 25, fim, 11, true);
  escreve_ate(p,
              apara(painel.gaiola) + " " + " - " + texto(65, idioma) + " " + d.numero_desenho + " - " +
                  painel.tipo_canal,
              15, 32, fim, 11, true);
  const std::string nome = nome_arquivo_do_caminho(caminho_projeto);
  p.set_font_size(11);  // the foot stands by its height at its own size, whatever the lines above took
  // The name is measured alone for the height, but the date is fitted together with it, so a long
  // name can push the date into the cut.
  escreve_ate(p, nome + " - " + d.aprovacao_data, 13, 191 - p.text_height(nome), fim, 11, true);
}

std::string texto_razao_escala(float a) {
  struct Razao { float a; const char* texto; };
  static const Razao razoes[] = {{0.25f, " 1 : 4"}, {0.4f, " 1 : 2,5"}, {0.5f, " 1 : 2"}, {1.0f, " 1 : 1"},
                                 {2.0f, " 2 : 1"},  {2.5f, " 2,5 : 1"}, {5.0f, " 5 : 1"}, {10.0f, " 10 : 1"}};
  // Exact float comparison, so a scale that is only close to a listed one, such as 0.41, gets no
  // text.
  for (const Razao& r : razoes)
    if (a == r.a) return r.texto;
  return {};
}

namespace {

void rotulo_escala(DrawingSurface& p, int m, const std::string& rotulo) {
  // The width is measured in the current font, so the caller must set that first. A 30 mm label
  // with m = 0 starts at 182 and ends at 212.
  p.set_current_x((222 - m) - p.text_width(rotulo) - 10);
  p.set_current_y(185);
  p.print(rotulo);
}

}  // namespace

void preenche_escala(DrawingSurface& p, int m, float fator_escala_impressao, int idioma) {
  // The factor is twice the drawing scale: 0.8 gives 0.4 and " 1 : 2,5". Halving a float is exact
  // here, so the result still matches the table.
  const std::string razao = texto_razao_escala(fator_escala_impressao / 2.0f);
  // Without a known ratio the caption is dropped too, rather than printed alone.
  rotulo_escala(p, m, razao.empty() ? std::string() : texto(42, idioma) + razao);
}

void preenche_escala_escum(DrawingSurface& p, int m, float fator_escala_impressao, int idioma) {
  preenche_escala(p, m, fator_escala_impressao, idioma);
}

void preenche_escala_esclivre(DrawingSurface& p, int m, const std::string& esc1, const std::string& esc2, int idioma) {
  rotulo_escala(p, m, texto(42, idioma) + " " + esc1 + ":" + esc2);
}

void desenha_moldura_motor(DrawingSurface& p, int m, const std::string& caminho_projeto, const std::string& empresa,
                           const std::string& unidade) {
  moldura(p, m);
  const std::string nome = nome_arquivo_do_caminho(caminho_projeto);
  const double y = 191 - p.text_height(nome);
  p.set_current_x(13);
  p.set_current_y(y);
  p.print(nome);
  std::string linha = empresa + " - " + unidade;
  // Placed by its number of characters counted as millimetres, as the page always did; a line that
  // would then run into the file name or past the frame starts after the name and is cut short.
  const auto n = QString::fromStdString(linha).size();
  // QString counts UTF-16 units, so an accented letter such as ç counts once and not as its two
  // UTF-8 bytes: "Aço - SP" has 8 and starts at 221.
  double x = 229.0 - static_cast<double>(n);
  // The line may start 3 mm after the file name at the earliest and must end 1 mm inside the
  // frame.
  const double inicio = 13 + p.text_width(nome) + 3, fim = 279 - m - 1;
  if (x < inicio || x + p.text_width(linha) > fim) {
    x = inicio;
    std::string t = empresa;
    // Only the company is shortened; the ellipsis and the site stay whole. The loop ends when the
    // line fits or no company text is left.
    while (!t.empty() && p.text_width(t + "… - " + unidade) > fim - x) {
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      // The loop above has dropped the UTF-8 continuation bytes, so this removes the character's
      // first byte and no half character remains.
      if (!t.empty()) t.pop_back();
    }
    linha = t + "… - " + unidade;
  }
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(linha);
}

void preenche_textos_motor(
    DrawingSurface& p, int m, const std::vector<LinhaPaginaMotor>& linhas,
    const std::function<void(DrawingSurface&, double, double, double, double)>& desenha_grafico) {
  for (const LinhaPaginaMotor& l : linhas) {
    // Centred in a 5 mm band by the caption's size; value and unit reuse this y, so the three stay
    // level.
    const double y = l.y + YCentro(l.y, l.y + 5, l.rotulo, l.tamanho);
    escreve(p, l.rotulo, kColunaRotuloMotor - m, y, l.tamanho, l.negrito);
    if (!l.valor.empty()) escreve(p, l.valor, kColunaValorMotor - m, y, l.tamanho, l.negrito);
    if (!l.unidade.empty()) escreve(p, l.unidade, kColunaUnidadeMotor - m, y, l.tamanho, l.negrito);
  }
  // Calling an empty std::function would throw, hence the test. With m = 20 the chart starts at x
  // = 75 and keeps its size.
  if (desenha_grafico) desenha_grafico(p, 95 - m, 55, 180, 90);
}
