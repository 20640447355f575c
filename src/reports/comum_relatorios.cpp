/*
 * Shared building blocks of the printed reports: they place and caption the controls, bind the
 * rows and fit texts between vertical rules. Steps that may fail run through passo_relatorio,
 * which gives the error to the thread's current RegistroFalhas and lets the next step go on.
 * monta_dados_passes sets the order for the data: boxes placed, rows fetched, page set, data bound
 * and columns fitted last, since fitting needs both the boxes and the values. The parameter d is
 * taken off left positions in millimetres, which moves the layout sideways.
 */
#include "reports/comum_relatorios.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/configuracao.h"
#include "platform/qt/relatorio_impressora.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::arial8;
using platform::text_height_twips;
using platform::text_width_twips;
using platform::twips_to_mm;

namespace relatorio {
namespace {
double w(const std::string& t) { return twips_to_mm(text_width_twips(t, arial8())); }
double h() { return twips_to_mm(text_height_twips(arial8())); }
}  // namespace

// The result is an offset from xi, not a position on the page, so the caller adds the start. A
// text 20 mm wide between 10 and 60 gives (50 - 20) / 2 = 15 and so begins at 25.
float XCentro(float xi, float xf, const std::string& t) { return static_cast<float>(((xf - xi) - w(t)) / 2); }
float YCentro(float yi, float yf, const std::string&) { return static_cast<float>(((yf - yi) - h()) / 2); }
float XDireita(float xi, float xf, const std::string& t) { return static_cast<float>((xf - xi) - w(t) - 2); }
// Unlike XDireita this gives a position, not an offset: the first argument is ignored and the text
// ends 2 mm before xf.
float XDireitaF(float, float xf, const std::string& t) { return static_cast<float>(xf - w(t) - 2); }
float YAbaixo(float yi, float yf, const std::string&) { return static_cast<float>((yf - yi) - 3.5); }
float YAcima(float yi, float yf, const std::string&) { return static_cast<float>((yf - yi) - h() - 1.6); }

std::string pega_nome_arquivo(const std::string& nomef) {
  // Both separators count, whatever the platform. A path that ends in one gives an empty name.
  const auto i = nomef.find_last_of("\\/");
  return i == std::string::npos ? nomef : nomef.substr(i + 1);
}

}  // namespace relatorio

float largura_janela_mm(const std::string& texto) {
  return static_cast<float>(twips_to_mm(text_width_twips(texto, platform::main_window_font())));
}

namespace {
// One pointer per thread, so a report made on one thread does not record failures in another's
// object.
thread_local RegistroFalhas* registro_em_vigor = nullptr;
}  // namespace

// Objects nest like a stack: each remembers the one before it and the destructor puts that one
// back. They must therefore be destroyed in the reverse order of their creation, on the thread
// that made them.
RegistroFalhas::RegistroFalhas() : anterior_(registro_em_vigor) { registro_em_vigor = this; }
RegistroFalhas::~RegistroFalhas() { registro_em_vigor = anterior_; }

void RegistroFalhas::anota(const std::exception& e) {
  // Only the first message is kept; later failures leave it as it is.
  if (!primeira_) primeira_ = e.what();
}

// Without a RegistroFalhas in force the failure is dropped. Exceptions not derived from
// std::exception pass through to the caller.
void passo_relatorio(const std::function<void()>& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    if (registro_em_vigor) registro_em_vigor->anota(e);
  }
}

void fixa_pagina_relatorio(platform::ReportDesign& desenho) {
  altera_config_impressora(1, 2);
  const std::string folha = le_valor_ini("Preferencias", "folhapadrao", "", caminho_ini());
  const auto n = folha.empty() ? std::optional<double>(0) : platform::parse_number_pt(folha);
  // An empty, unreadable or zero setting selects 9 and a setting of 1 selects 1; any other number
  // makes no second call.
  if (!n || *n == 0) altera_config_impressora(2, 9);
  else if (*n == 1) altera_config_impressora(2, 1);
  platform::apply_printer_defaults(desenho.page);
  // Nothing nearer an edge than the A4 layouts print: on Letter the layout moves in and shrinks.
  desenho.page.min_margin = mm(12);
}

void grava_temp_dat(const std::vector<std::string>& campos) {
  const QString caminho = QString::fromStdString(arquivo_da_pasta_programa("temp.dat"));
  QFile::remove(caminho);
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (const auto& c : campos) f.write((c + "\tvarchar(100)\n").c_str());
}

// topo is taken as it is, already in the controls' unit, while the width and x of the box are
// millimetres and are converted here.
platform::ReportControl& posiciona_caixa(platform::ReportSection& dados, const CaixaDados& c, double topo, int d) {
  platform::ReportControl& t = dados.control(c.nome);
  t.data_field = c.campo;
  t.width = mm(c.largura);
  t.top = topo;
  t.left = mm(c.x - d);
  t.alignment = platform::kAlignCenter;
  return t;
}

// Each step is guarded on its own, except the page setup, whose exceptions reach the caller. If
// fetching the rows fails, dados keeps its default state and the remaining steps still run with
// it.
void monta_dados_passes(platform::ReportDesign& r, const std::vector<std::string>& (*campos)(),
                        const std::function<void()>& posiciona_caixas,
                        const std::function<DadosRelatorioProjeto()>& linhas) {
  passo_relatorio([&] { grava_temp_dat(campos()); });
  passo_relatorio(posiciona_caixas);
  DadosRelatorioProjeto dados;
  passo_relatorio([&] { dados = linhas(); });
  passo_relatorio([&] { r.control("rodape", "lbl_legenda").caption = dados.legenda_canais; });
  fixa_pagina_relatorio(r);
  r.data = dados.dados;
  passo_relatorio([&] { encaixa_valores_nas_colunas(r); });
}

const QImage& logo_tov() {
  // Drawn on the first call and shared afterwards. The two horizontal lines form a bar two pixels
  // thick and the two vertical ones the stem below it.
  static const QImage logo = [] {
    QImage img(14, 15, QImage::Format_RGB32);
    img.fill(QColor(0, 51, 128));
    QPainter p(&img);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(3, 3, 10, 3);
    p.drawLine(3, 4, 10, 4);
    p.drawLine(6, 5, 6, 12);
    p.drawLine(7, 5, 7, 12);
    return img;
  }();
  return logo;
}

platform::ReportControl& rotulo(platform::ReportSection& s, const std::string& nome, double altura,
                                std::optional<platform::ReportFont> fonte) {
  auto& c = s.add(platform::ReportControlKind::Label, nome, 0, 0, 1000, altura);
  c.font = std::move(fonte);
  return c;
}

platform::ReportControl& linha(platform::ReportSection& s, const std::string& nome) {
  return s.add(platform::ReportControlKind::Line, nome, 0, 0, 0, 0);
}

// The order matters: the revision label copies the page label's width and left edge, and
// linha_empresa reads both, so the page label must be placed before them. The named controls must
// already exist in the two sections.
void preenche_titulo_e_rodape(platform::ReportDesign& r, const std::string& titulo, int d, const std::string& revisao,
                              const std::string& empresa, const std::string& unidade, int idi) {
  r.caption = titulo;
  auto& cab = r.section("cabecalho");
  auto& rod = r.section("rodape");
  platform::ReportControl& t = cab.control("lbl_titulo");
  t.left = mm(17 - d);
  // YCentro returns an offset inside the 15 to 25 band, hence the 15 added back.
  t.top = mm(relatorio::YCentro(15, 25, "TOV") + 15);
  t.caption = titulo;
  platform::ReportControl& pagina = rod.control("lbl_pagina");
  pagina.caption = texto(797, idi) + " %p" + texto(466, idi) + "%P";
  platform::ReportControl& rev = rod.control("lbl_revisao");
  rev.top = mm(10);
  rev.caption = texto(733, idi) + " " + revisao;
  rev.width = pagina.width;
  platform::ReportControl& logo = cab.control("tov_logo");
  logo.left = mm(9 - d);
  logo.top = t.top;
  // A fixed sample text sets the place, so it does not vary with the language. The right limit
  // moves in by 1.8 mm for each unit of d: with d = 10 it is 277 - 18 = 259. A negative d leaves
  // it at 277.
  pagina.left = mm(std::floor(relatorio::XDireitaF(217, static_cast<float>(277 - 1.8 * std::max(d, 0)), "Pagina X de X")));
  pagina.top = mm(5);
  pagina.alignment = platform::kAlignCenter;
  rev.alignment = platform::kAlignCenter;
  rev.left = pagina.left;
  linha_empresa(rod, pagina, empresa, unidade);
}

namespace {

// Where a one-line text of width `w` starts in its label's box.
double inicio_texto(const platform::ReportControl& c, double w) {
  // A text wider than its box starts left of it when right-aligned or centred. Centred in a box at
  // 200 that is 100 wide, a text of 140 starts at 200 + (100 - 140) / 2 = 180. The fitting
  // functions rely on this to see the overflow.
  if (c.alignment == platform::kAlignRight) return c.left + c.width - w;
  if (c.alignment == platform::kAlignCenter) return c.left + (c.width - w) / 2;
  return c.left;
}

// The text without its last character (UTF-8).
void tira_ultimo_caractere(std::string& t) {
  while (!t.empty()) {
    const auto b = static_cast<unsigned char>(t.back());
    t.pop_back();
    // Bytes of the form 10xxxxxx continue a character, so removal goes on until its first byte is
    // gone. For é (C3 A9) both bytes go, which keeps the text valid UTF-8.
    if ((b & 0xC0) != 0x80) break;
  }
}

}  // namespace

void linha_empresa(platform::ReportSection& rodape, const platform::ReportControl& pagina, const std::string& empresa,
                   const std::string& unidade) {
  platform::ReportControl& cliente = rodape.control("lbl_cliente");
  cliente.top = mm(14);
  cliente.caption = empresa + " - " + unidade;
  cliente.width = 3 * pagina.width;
  // A company name longer than the line's box is cut short, so that it keeps to the page's corner.
  const platform::ReportFont f = cliente.font.value_or(platform::ReportFont{});
  if (text_width_twips(cliente.caption, f) > cliente.width) {
    // Only the company name gives way; the unit is kept whole even when the name is used up.
    std::string t = empresa;
    while (!t.empty() && text_width_twips(t + "… - " + unidade, f) > cliente.width) tira_ultimo_caractere(t);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    cliente.caption = t + "… - " + unidade;
  }
  cliente.alignment = platform::kAlignRight;
  // Three page-label widths starting two widths to its left end exactly at the page label's right
  // edge.
  cliente.left = pagina.left - 2 * pagina.width;
}

void posiciona_rotulo(platform::ReportSection& s, const RotuloPosicionado& r, int d) {
  passo_relatorio([&] {
    platform::ReportControl& c = s.control(r.nome);
    // When medido is given, the box takes that text's width instead of the caption's, so the box
    // need not vary with the caption.
    c.width = mm(largura_janela_mm(r.medido.empty() ? r.legenda : r.medido) + (r.margem ? 2 : 0));
    c.top = mm(r.y1 + relatorio::YCentro(r.y1, r.y2, "T"));
    c.left = mm(r.esquerda - d);
    c.caption = r.legenda;
    c.alignment = r.alinhamento;
    c.visible = true;
    if (c.font) c.font->italic = false;
  });
}


// Fits each visible one-line label into the cell formed by the nearest vertical rules on either
// side of its text. A text that overflows is first made smaller, then cut with an ellipsis, and
// finally moved.
void encaixa_textos_nas_celulas(platform::ReportSection& s, const platform::ReportFont& fonte_relatorio) {
  const double folga = mm(0.4);
  constexpr double kMenorFonte = 6;  // points
  struct Regra {
    double x, y0, y1;
  };
  std::vector<Regra> regras;
  for (const platform::ReportControl& c : s.controls)
    if (c.kind == platform::ReportControlKind::Line && c.visible && c.width == 0 && c.height > 0)
      regras.push_back({c.left, c.top, c.top + c.height});
  for (platform::ReportControl& c : s.controls) {
    if (c.kind != platform::ReportControlKind::Label || !c.visible || c.caption.empty()) continue;
    // Page numbers are known only on the page.
    if (c.caption.find("%p") != std::string::npos || c.caption.find("%P") != std::string::npos) continue;
    platform::ReportFont f = c.font.value_or(fonte_relatorio);
    double w = text_width_twips(c.caption, f);
    // The middle of the text's height decides which rules count, so rules of other rows in the
    // same section are passed over.
    const double y = c.top + text_height_twips(f) / 2;
    const double x0 = inicio_texto(c, w);
    const double centro = x0 + w / 2;
    double esquerda = -1, direita = -1;
    for (const Regra& r : regras) {
      if (y < r.y0 || y > r.y1) continue;
      if (r.x <= centro) esquerda = std::max(esquerda, r.x);
      else if (direita < 0 || r.x < direita) direita = r.x;
    }
    // -1 stands for no rule found; a label without a rule on both sides is in no cell and stays
    // untouched.
    if (esquerda < 0 || direita < 0) continue;
    const double a = esquerda + folga, b = direita - folga;
    if (b <= a || (x0 >= a && x0 + w <= b)) continue;
    if (w > b - a) {
      // A smaller text is fitted with some room to spare: text widths do not scale exactly with
      // the size when the page is later fitted to smaller paper.
      const double cabe = 0.97 * (b - a);
      const double altura = text_height_twips(f);
      // Rounded down to a twentieth of a point so that rounding never widens the text. With 8
      // points, w = 1200 and cabe = 970, 8 * 970 / 1200 = 6.467 becomes 6.45.
      f.size = std::max(kMenorFonte, std::floor(f.size * cabe / w * 20) / 20);
      c.font = f;
      c.top += (altura - text_height_twips(f)) / 2;  // on the middle of the line it had
      w = text_width_twips(c.caption, f);
      if (w > cabe) {
        std::string t = c.caption;
        while (!t.empty() && text_width_twips(t + "…", f) > cabe) tira_ultimo_caractere(t);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        c.caption = t + "…";
        w = text_width_twips(c.caption, f);
      }
    }
    // As near where it stood as the cell allows.
    const double novo = std::clamp(centro - w / 2, a, std::max(a, b - w));
    // Shifting by the difference between the wanted and the present start works for all
    // alignments. With a = 100, b = 400, w = 280 and the centre at 300, the centred start 160 is
    // limited to 120. The inner max keeps the clamp's bounds in order when the text is still wider
    // than the cell.
    c.left += novo - inicio_texto(c, w);
  }
}

// Fits the values of each detail column between the heading's rules. Every row is measured,
// because one font size serves the whole column. Without data or rules nothing changes.
void encaixa_valores_nas_colunas(platform::ReportDesign& r) {
  if (!r.data) return;
  const double folga = mm(0.4);
  // The columns are narrow: down to 5 points a drawing number of 8 characters still prints whole.
  constexpr double kMenorFonte = 5;  // points
  // The column rules: the heading's vertical rules that reach its last row.
  double fundo = 0;
  // Gathered first because the lowest end is known only after all lines are seen; rules that stop
  // more than 0.5 mm above it are then left out.
  std::vector<const platform::ReportControl*> verticais;
  for (const platform::ReportControl& c : r.page_header.controls)
    if (c.kind == platform::ReportControlKind::Line && c.visible && c.width == 0 && c.height > 0) {
      verticais.push_back(&c);
      fundo = std::max(fundo, c.top + c.height);
    }
  std::vector<double> regras;
  for (const platform::ReportControl* c : verticais)
    if (c->top + c->height >= fundo - mm(0.5)) regras.push_back(c->left);
  if (regras.empty()) return;

  const platform::ReportData& dados = *r.data;
  // A working copy: cuts are made here, and the bound data set stays as it is.
  std::vector<std::vector<std::optional<std::string>>> valores(dados.row_count());
  for (std::size_t i = 0; i < dados.row_count(); ++i)
    for (std::size_t k = 0; k < dados.fields().size(); ++k) valores[i].push_back(dados.value(i, static_cast<int>(k)));
  bool cortado = false;

  for (platform::ReportControl& c : r.detail.controls) {
    if (c.kind != platform::ReportControlKind::TextBox || !c.visible || c.data_field.empty() || c.can_grow) continue;
    const int campo = dados.field_index(c.data_field);
    if (campo < 0) continue;
    // The centre of the box picks the column, not the text, so a value that spills over does not
    // change it.
    const double centro = c.left + c.width / 2;
    double esquerda = -1, direita = -1;
    for (double x : regras) {
      if (x <= centro) esquerda = std::max(esquerda, x);
      else if (direita < 0 || x < direita) direita = x;
    }
    if (esquerda < 0 || direita < 0) continue;
    const double a = esquerda + folga, b = direita - folga;
    if (b <= a) continue;
    platform::ReportFont f = c.font.value_or(r.font);
    // f is captured by reference, so a call after the size changes measures with the new font.
    // Null values are skipped; a width of 0 means there is nothing to fit.
    auto largura_maior = [&] {
      double w = 0;
      for (const auto& linha : valores)
        if (const auto& v = linha[static_cast<std::size_t>(campo)]) w = std::max(w, text_width_twips(*v, f));
      return w;
    };
    double w = largura_maior();
    if (w == 0) continue;
    auto cabe = [&](double largura) {
      const double x0 = inicio_texto(c, largura);
      return x0 >= a && x0 + largura <= b;
    };
    if (cabe(w)) continue;
    // The whole column smaller, so that its values stay alike; then each value still too wide cut.
    if (w > b - a) {
      const double espaco = 0.97 * (b - a);
      f.size = std::max(kMenorFonte, std::floor(f.size * espaco / w * 20) / 20);
      c.font = f;
      for (auto& linha : valores) {
        // A reference into the working copy, so a later box bound to the same field measures the
        // text already cut.
        auto& v = linha[static_cast<std::size_t>(campo)];
        if (!v || text_width_twips(*v, f) <= espaco) continue;
        std::string t = *v;
        while (!t.empty() && text_width_twips(t + "…", f) > espaco) tira_ultimo_caractere(t);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        v = t + "…";
        cortado = true;
      }
      w = largura_maior();
    }
    // The box moved the least that keeps its widest value inside the column.
    if (!cabe(w)) {
      const double x0 = inicio_texto(c, w);
      const double novo = std::clamp(x0, a, std::max(a, b - w));
      // Unlike the labels, the column is not centred again: a start already within the limits
      // stays. With a = 100, b = 400 and w = 250, a start of 180 moves to 150.
      c.left += novo - x0;
    }
  }
  // When no value was cut, the changed fonts and positions are enough and the data set is kept.
  if (!cortado) return;
  auto novos = std::make_shared<platform::ReportData>();
  // set refuses a value longer than its field, so the fields are made as long as the longest
  // value, counted in characters as the limit is.
  std::size_t maior = 1;
  for (const auto& linha : valores)
    for (const auto& v : linha)
      if (v) maior = std::max(maior, platform::utf8_length(*v));
  for (const std::string& nome : dados.fields()) novos->add_field(nome, std::max<std::size_t>(maior, 255));
  for (const auto& linha : valores) {
    novos->add_row();
    for (std::size_t k = 0; k < linha.size(); ++k) novos->set(dados.fields()[k], linha[k]);
  }
  // Must come last: dados refers to the old data set, which this assignment may release.
  r.data = novos;
}

platform::ReportControl& logo_relatorio(platform::ReportSection& s, double largura) {
  // preenche_titulo_e_rodape looks the logo up by this name in the heading, so it must be added
  // there first.
  auto& c = s.add(platform::ReportControlKind::Image, "tov_logo", 0, 0, largura, 240);
  c.picture = logo_tov();
  c.stretch_picture = false;
  return c;
}
