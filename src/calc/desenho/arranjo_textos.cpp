#include "calc/desenho/arranjo_textos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using Quadrilatero = std::array<PontoFolha, 4>;

constexpr double kPi = 3.14159265358979323846;

// Clearances a moved text keeps: from the strokes of the other texts, from the outline (beyond
// what counts as on it), from the dimension lines.
constexpr double kVaoTextos = 0.4;
constexpr double kVaoContorno = kFolgaContorno + 0.2;
constexpr double kVaoLinhas = 0.3;
// The search: steps outward from the given place, and how far.
constexpr double kPasso = 0.25;
constexpr double kAlcance = 12;
// How much farther a place clear of the dimension lines may lie than the nearest place that is not.
constexpr double kPreferenciaLinhas = 2;
// A text with a leader of its own: how far it may go, the search's step, and the gap between the
// leader's end and the text.
constexpr double kAlcanceChamada = 20;
constexpr double kPassoChamada = 0.5;
constexpr double kVaoChamada = 1;
// On the picture (placed with a trial) the strokes of a text keep this far from every other line
// and text, so that a gap shows between them on the screen; the search steps about two pixels.
constexpr double kVaoTela = 1.2, kVaoProprias = 1, kVaoContornoTela = kFolgaContorno + 0.05;
constexpr double kPassoTela = 0.5;
// Where a leader that cannot reach a clear place straight is bent, past the tip.
constexpr double kDobra = 2;

PontoFolha soma(PontoFolha a, PontoFolha b) { return {a.x + b.x, a.y + b.y}; }
PontoFolha menos(PontoFolha a, PontoFolha b) { return {a.x - b.x, a.y - b.y}; }
PontoFolha vezes(PontoFolha a, double k) { return {a.x * k, a.y * k}; }
double escalar(PontoFolha a, PontoFolha b) { return a.x * b.x + a.y * b.y; }
double vetorial(PontoFolha a, PontoFolha b) { return a.x * b.y - a.y * b.x; }

// The text's axes on the sheet: along it and down across it.
void eixos(const CaixaTexto& c, PontoFolha& u, PontoFolha& v) {
  const double a = c.graus * kPi / 180;
  u = {std::cos(a), -std::sin(a)};
  v = {std::sin(a), std::cos(a)};
}

Quadrilatero tinta(const CaixaTexto& c) {
  PontoFolha u, v;
  eixos(c, u, v);
  const PontoFolha p0 = soma(c.canto, vezes(v, kTopoTinta * c.altura));
  const PontoFolha p1 = soma(p0, vezes(u, c.largura));
  const PontoFolha desce = vezes(v, (kBaseTinta - kTopoTinta) * c.altura);
  return {p0, p1, soma(p1, desce), soma(p0, desce)};
}

// The widest gap between the two quadrilaterals along the axes of their sides: above 0 they stand
// apart by at least that much; at or below 0 they meet.
double separacao(const Quadrilatero& a, const Quadrilatero& b) {
  double melhor = -1e300;
  for (const Quadrilatero* q : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      const PontoFolha lado = menos((*q)[(i + 1) % 4], (*q)[i]);
      const double n = std::sqrt(escalar(lado, lado));
      if (n < 1e-12) continue;
      const PontoFolha eixo{-lado.y / n, lado.x / n};
      double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
      for (const PontoFolha& p : a) amin = std::min(amin, escalar(p, eixo)), amax = std::max(amax, escalar(p, eixo));
      for (const PontoFolha& p : b) bmin = std::min(bmin, escalar(p, eixo)), bmax = std::max(bmax, escalar(p, eixo));
      melhor = std::max(melhor, std::max(bmin - amax, amin - bmax));
    }
  }
  return melhor;
}

// The point of the segment a-b nearest p.
PontoFolha ponto_mais_proximo(PontoFolha p, PontoFolha a, PontoFolha b) {
  const PontoFolha d = menos(b, a);
  const double n = escalar(d, d);
  const double t = n > 0 ? std::clamp(escalar(menos(p, a), d) / n, 0.0, 1.0) : 0.0;
  return soma(a, vezes(d, t));
}

double distancia_ponto_segmento(PontoFolha p, PontoFolha a, PontoFolha b) {
  const PontoFolha q = ponto_mais_proximo(p, a, b);
  // The plain root: std::hypot guards against overflow that sheet coordinates never reach, and
  // costs half the time of the text placement's search.
  const double dx = p.x - q.x, dy = p.y - q.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool segmentos_cruzam(PontoFolha p, PontoFolha q, PontoFolha a, PontoFolha b) {
  const double d1 = vetorial(menos(q, p), menos(a, p)), d2 = vetorial(menos(q, p), menos(b, p));
  const double d3 = vetorial(menos(b, a), menos(p, a)), d4 = vetorial(menos(b, a), menos(q, a));
  return d1 * d2 < 0 && d3 * d4 < 0;
}

double distancia_segmentos(PontoFolha p, PontoFolha q, PontoFolha a, PontoFolha b) {
  if (segmentos_cruzam(p, q, a, b)) return 0;
  return std::min({distancia_ponto_segmento(p, a, b), distancia_ponto_segmento(q, a, b),
                   distancia_ponto_segmento(a, p, q), distancia_ponto_segmento(b, p, q)});
}

bool dentro(const Quadrilatero& q, PontoFolha p);

// Whether the shortest join between the segment a-b and the quadrilateral crosses a line of
// `contorno` (whose ends `pontas` gives). A segment that meets the quadrilateral has no join.
template <class Linhas, class Pontas>
bool ligacao_cruza(const Quadrilatero& q, PontoFolha a, PontoFolha b, const Linhas& contorno, Pontas pontas) {
  if (dentro(q, a) || dentro(q, b)) return false;
  PontoFolha de = a, ate = a;
  double melhor = 1e300;
  auto junta = [&](PontoFolha na_linha, PontoFolha no_texto) {
    const double dx = no_texto.x - na_linha.x, dy = no_texto.y - na_linha.y, d = dx * dx + dy * dy;
    if (d < melhor) melhor = d, de = na_linha, ate = no_texto;
  };
  for (int i = 0; i < 4; ++i) {
    const PontoFolha p = q[i], r = q[(i + 1) % 4];
    if (segmentos_cruzam(a, b, p, r)) return false;
    junta(ponto_mais_proximo(p, a, b), p);
    junta(a, ponto_mais_proximo(a, p, r));
    junta(b, ponto_mais_proximo(b, p, r));
  }
  const double x1 = std::min(de.x, ate.x), x2 = std::max(de.x, ate.x), y1 = std::min(de.y, ate.y),
               y2 = std::max(de.y, ate.y);
  for (const auto& l : contorno) {
    const auto [p, r] = pontas(l);
    if (std::max(p.x, r.x) < x1 || std::min(p.x, r.x) > x2 || std::max(p.y, r.y) < y1 || std::min(p.y, r.y) > y2)
      continue;
    if (segmentos_cruzam(de, ate, p, r)) return true;
  }
  return false;
}

bool dentro(const Quadrilatero& q, PontoFolha p) {
  // Convex, corners in turn: the point lies on the same side of every side.
  int sinal = 0;
  for (int i = 0; i < 4; ++i) {
    const double s = vetorial(menos(q[(i + 1) % 4], q[i]), menos(p, q[i]));
    const int si = s > 0 ? 1 : s < 0 ? -1 : 0;
    if (si == 0) continue;
    if (sinal == 0) sinal = si;
    else if (si != sinal) return false;
  }
  return true;
}

// Whether the segment a-b keeps a part when clipped to the box x1..x2, y1..y2, the box's slabs x
// then y: inside the open box (`aberta`), or touching the closed one.
bool resta_na_caixa(PontoFolha a, PontoFolha b, double x1, double y1, double x2, double y2, bool aberta) {
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y}, inicio[2] = {a.x, a.y}, minimo[2] = {x1, y1}, maximo[2] = {x2, y2};
  for (int k = 0; k < 2; ++k) {
    if (aberta ? std::abs(d[k]) < 1e-300 : d[k] == 0) {
      if (aberta ? inicio[k] <= minimo[k] || inicio[k] >= maximo[k] : inicio[k] < minimo[k] || inicio[k] > maximo[k])
        return false;
      continue;
    }
    double ta = (minimo[k] - inicio[k]) / d[k], tb = (maximo[k] - inicio[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (aberta ? t0 >= t1 : t0 > t1) return false;
  }
  return true;
}

// Whether the segment a-b has a part inside the open box x1 < x < x2, y1 < y < y2.
bool corta_caixa(PontoFolha a, PontoFolha b, double x1, double y1, double x2, double y2) {
  return resta_na_caixa(a, b, x1, y1, x2, y2, true);
}

bool perto(const Quadrilatero& q, PontoFolha a, PontoFolha b, double folga) {
  // A quick refusal by the bounding boxes.
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (const PontoFolha& p : q) x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  if (std::max(a.x, b.x) < x1 - folga || std::min(a.x, b.x) > x2 + folga || std::max(a.y, b.y) < y1 - folga ||
      std::min(a.y, b.y) > y2 + folga)
    return false;
  // A text's band is a rectangle: in its own axes the segment comes nearer than `folga` when it
  // meets the rectangle grown by `folga` along one axis or the other, or passes within `folga` of
  // a corner.
  const PontoFolha ao_longo = menos(q[1], q[0]), atraves = menos(q[3], q[0]);
  const double L = std::sqrt(escalar(ao_longo, ao_longo)), H = std::sqrt(escalar(atraves, atraves));
  if (L > 1e-9 && H > 1e-9 && std::abs(escalar(ao_longo, atraves)) < 1e-9 * L * H) {
    const PontoFolha u = vezes(ao_longo, 1 / L), w = vezes(atraves, 1 / H);
    const PontoFolha pa{escalar(menos(a, q[0]), u), escalar(menos(a, q[0]), w)};
    const PontoFolha pb{escalar(menos(b, q[0]), u), escalar(menos(b, q[0]), w)};
    if (!corta_caixa(pa, pb, -folga, -folga, L + folga, H + folga)) return false;
    if (corta_caixa(pa, pb, -folga, 0, L + folga, H) || corta_caixa(pa, pb, 0, -folga, L, H + folga)) return true;
    for (const PontoFolha& c : q)
      if (distancia_ponto_segmento(c, a, b) < folga) return true;
    return false;
  }
  if (dentro(q, a) || dentro(q, b)) return true;
  for (int i = 0; i < 4; ++i) {
    const PontoFolha c = q[i], d = q[(i + 1) % 4];
    if (segmentos_cruzam(a, b, c, d)) return true;
    if (distancia_ponto_segmento(c, a, b) < folga || distancia_ponto_segmento(a, c, d) < folga ||
        distancia_ponto_segmento(b, c, d) < folga)
      return true;
  }
  return false;
}

CaixaTexto desloca(const CaixaTexto& c, PontoFolha d) {
  CaixaTexto r = c;
  r.canto = soma(c.canto, d);
  return r;
}

}  // namespace

std::vector<PontoFolha> tinta_texto(const CaixaTexto& c) {
  const Quadrilatero q = tinta(c);
  return {q.begin(), q.end()};
}

bool textos_sobrepostos(const CaixaTexto& a, const CaixaTexto& b) { return separacao(tinta(a), tinta(b)) < -0.01; }

bool texto_perto_de_segmento(const CaixaTexto& c, PontoFolha a, PontoFolha b, double folga) {
  return perto(tinta(c), a, b, folga);
}

double distancia_texto_segmento(const CaixaTexto& c, PontoFolha a, PontoFolha b) {
  const Quadrilatero q = tinta(c);
  if (dentro(q, a) || dentro(q, b)) return 0;
  double d = 1e300;
  for (int i = 0; i < 4; ++i) {
    const PontoFolha p = q[i], r = q[(i + 1) % 4];
    if (segmentos_cruzam(a, b, p, r)) return 0;
    d = std::min({d, distancia_ponto_segmento(p, a, b), distancia_ponto_segmento(a, p, r),
                  distancia_ponto_segmento(b, p, r)});
  }
  return d;
}

bool junto_da_linha(const CaixaTexto& c, PontoFolha a, PontoFolha b) {
  const double n = std::hypot(b.x - a.x, b.y - a.y);
  if (n > 0) {
    const PontoFolha d = vezes(menos(b, a), kProlongamento / n);
    a = menos(a, d), b = soma(b, d);
  }
  return distancia_texto_segmento(c, a, b) <= kJuntoDaLinha;
}

bool junto_da_linha(const CaixaTexto& c, PontoFolha a, PontoFolha b,
                    const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno) {
  return junto_da_linha(c, a, b) &&
         !ligacao_cruza(tinta(c), a, b, contorno, [](const std::pair<PontoFolha, PontoFolha>& l) { return l; });
}

namespace {

// Whether, beyond its first kSaidaChamada, a stretch of the leader longer than kCorreJunto runs
// within kJuntoContorno of a line of the outline and nearly parallel to it;
// `perto_do_contorno(p, rumo, k)` says whether the point p of the leader's k-th segment, going
// along `rumo` (unit), does.
template <class Perto>
bool ao_longo(const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada, Perto perto_do_contorno) {
  constexpr double kAmostra = 0.1;
  double percorrido = 0, junto = 0;
  for (size_t k = 0; k < chamada.size(); ++k) {
    const auto& [a, b] = chamada[k];
    const double n = std::hypot(b.x - a.x, b.y - a.y);
    if (n < 1e-9) continue;
    const PontoFolha rumo = vezes(menos(b, a), 1 / n);
    for (double s = 0; s < n; s += kAmostra) {
      if (percorrido + s < kSaidaChamada) continue;
      junto = perto_do_contorno(soma(a, vezes(rumo, s)), rumo, k) ? junto + kAmostra : 0;
      if (junto > kCorreJunto) return true;
    }
    percorrido += n;
  }
  return false;
}

// Whether the point p, on a leader going along `rumo`, runs beside the outline's line a-b.
bool junto_e_paralelo(PontoFolha p, PontoFolha rumo, PontoFolha a, PontoFolha b) {
  const PontoFolha d = menos(b, a);
  const double n = std::sqrt(escalar(d, d));
  if (n < 1e-9 || distancia_ponto_segmento(p, a, b) >= kJuntoContorno) return false;
  return std::abs(vetorial(rumo, d)) / n < kSenoParalelo;
}

}  // namespace

bool chamada_ao_longo_do_contorno(const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada,
                                  const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno) {
  return ao_longo(chamada, [&](PontoFolha p, PontoFolha rumo, size_t) {
    for (const auto& [a, b] : contorno)
      if (junto_e_paralelo(p, rumo, a, b)) return true;
    return false;
  });
}

void ArranjoTextos::linha_prevista(PontoFolha a, PontoFolha b, int item) {
  previstas_.push_back({a, b, item});
  com_ensaio_ = true;
}

void ArranjoTextos::texto_previsto(const CaixaTexto& c, int item) {
  textos_previstos_.push_back({c, item});
  com_ensaio_ = true;
}

int ArranjoTextos::abre_item() {
  const int anterior = item_;
  item_ = itens_++;
  pais_.push_back(anterior);
  return anterior;
}

bool ArranjoTextos::livre_dos_previstos(const CaixaTexto& c, size_t indice, double vao) const {
  const Quadrilatero q = tinta(c);
  for (size_t i = indice + 1; i < textos_previstos_.size(); ++i)
    if (separacao(q, tinta(textos_previstos_[i].first)) < vao) return false;
  return true;
}

bool ArranjoTextos::junto_das_proprias(const CaixaTexto& c, const std::vector<Segmento>& proprias,
                                       const std::vector<Segmento>& contorno) const {
  if (proprias.empty()) return true;
  const auto pontas = [](const Segmento& l) { return std::pair{l.a, l.b}; };
  const Quadrilatero q = tinta(c);
  for (const Segmento& s : proprias)
    if (junto_da_linha(c, s.a, s.b) && !ligacao_cruza(q, s.a, s.b, contorno, pontas)) return true;
  return false;
}

bool ArranjoTextos::livre(const CaixaTexto& c) const { return livre_a(c, -0.01, kFolgaContorno); }

bool ArranjoTextos::livre_com_folga(const CaixaTexto& c) const { return livre_a(c, kVaoTextos, kVaoContorno); }

bool ArranjoTextos::livre_a(const CaixaTexto& c, double vao_textos, double vao_contorno) const {
  const Quadrilatero q = tinta(c);
  for (const CaixaTexto& t : textos_)
    if (separacao(q, tinta(t)) < vao_textos) return false;
  for (const Segmento& s : contorno_)
    if (perto(q, s.a, s.b, vao_contorno)) return false;
  return true;
}

bool ArranjoTextos::longe_das_linhas(const CaixaTexto& c, double folga) const {
  const Quadrilatero q = tinta(c);
  for (const Segmento& s : linhas_)
    if (perto(q, s.a, s.b, folga)) return false;
  return true;
}

bool ArranjoTextos::dentro_da_area(const CaixaTexto& c) const {
  // The whole line height counts here: a text is not to touch the frame or the title block.
  PontoFolha u, v;
  eixos(c, u, v);
  const PontoFolha cantos[] = {c.canto, soma(c.canto, vezes(u, c.largura)),
                               soma(soma(c.canto, vezes(u, c.largura)), vezes(v, c.altura)),
                               soma(c.canto, vezes(v, c.altura))};
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (const PontoFolha& p : cantos) x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  if (area_ && (x1 < area_->x1 || y1 < area_->y1 || x2 > area_->x2 || y2 > area_->y2)) return false;
  for (const RetanguloFolha& r : reservadas_)
    if (x1 < r.x2 && x2 > r.x1 && y1 < r.y2 && y2 > r.y1) return false;
  return true;
}

PontoFolha ArranjoTextos::coloca(const CaixaTexto& c) {
  chamada_.clear();
  if (ensaio_) {
    texto_previsto(c, item_);
    return {0, 0};
  }
  if (com_ensaio_) return coloca_com_ensaio(c);
  PontoFolha escolhido{0, 0};
  if (!livre(c) || (move_de_linhas_ && !longe_das_linhas(c, 0))) {
    PontoFolha u, v;
    eixos(c, u, v);
    // Across the text first (up, down), then along it, then the diagonals.
    const double r = std::sqrt(0.5);
    const PontoFolha direcoes[] = {vezes(v, -1), v, vezes(u, -1), u,
                                   vezes(soma(u, v), -r), vezes(menos(u, v), r), vezes(menos(v, u), r), vezes(soma(u, v), r)};
    std::optional<PontoFolha> perto_de_linha;
    double distancia_perto = 0;
    bool achou = false;
    for (double d = kPasso; d <= kAlcance + 1e-9 && !achou; d += kPasso) {
      if (perto_de_linha && d > distancia_perto + kPreferenciaLinhas) break;
      for (const PontoFolha& dir : direcoes) {
        const PontoFolha o = vezes(dir, d);
        const CaixaTexto t = desloca(c, o);
        if (!dentro_da_area(t) || !livre_com_folga(t)) continue;
        if (longe_das_linhas(t, kVaoLinhas)) {
          escolhido = o;
          achou = true;
          break;
        }
        if (!perto_de_linha) perto_de_linha = o, distancia_perto = d;
      }
    }
    if (!achou && perto_de_linha) escolhido = *perto_de_linha;
  }
  textos_.push_back(desloca(c, escolhido));
  return escolhido;
}

// What lies within reach of one text's search: the lines, the outline and the other texts (placed
// and still to be placed) whose extents come near it. The searches look at these alone.
struct ArranjoTextos::Vizinhanca {
  std::vector<Segmento> linhas, contorno;
  std::vector<CaixaTexto> textos;
  // The texts' inked bands, worked out once.
  std::vector<Quadrilatero> tintas;

  // The segments filed by the square cells of the sheet their boxes touch, so that a search asks
  // only about the segments near the place it tries.
  struct Grade {
    static constexpr double kLado = 2;
    static constexpr int kMaximo = 256;
    double x0 = 0, y0 = 0;
    int nx = 0, ny = 0;
    std::vector<std::vector<int>> celas;
    mutable std::vector<int> marca;
    mutable int rodada = 0;

    int coluna(double x) const { return std::clamp(static_cast<int>(std::floor((x - x0) / kLado)), 0, nx - 1); }
    int fileira(double y) const { return std::clamp(static_cast<int>(std::floor((y - y0) / kLado)), 0, ny - 1); }
    void monta(const std::vector<Segmento>& segs) {
      celas.clear();
      nx = ny = 0;
      if (segs.empty()) return;
      double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
      for (const Segmento& s : segs)
        x1 = std::min({x1, s.a.x, s.b.x}), y1 = std::min({y1, s.a.y, s.b.y}), x2 = std::max({x2, s.a.x, s.b.x}),
        y2 = std::max({y2, s.a.y, s.b.y});
      x0 = x1, y0 = y1;
      nx = std::clamp(static_cast<int>((x2 - x1) / kLado) + 1, 1, kMaximo);
      ny = std::clamp(static_cast<int>((y2 - y1) / kLado) + 1, 1, kMaximo);
      celas.assign(static_cast<size_t>(nx * ny), {});
      marca.assign(segs.size(), 0);
      rodada = 0;
      for (size_t i = 0; i < segs.size(); ++i) {
        const Segmento& s = segs[i];
        for (int y = fileira(std::min(s.a.y, s.b.y)); y <= fileira(std::max(s.a.y, s.b.y)); ++y)
          for (int x = coluna(std::min(s.a.x, s.b.x)); x <= coluna(std::max(s.a.x, s.b.x)); ++x)
            celas[static_cast<size_t>(y * nx + x)].push_back(static_cast<int>(i));
      }
    }
    // Calls f on each segment filed in a cell the box touches, once each, until f says true.
    template <class F>
    bool algum(double x1, double y1, double x2, double y2, F f) const {
      if (celas.empty()) return false;
      ++rodada;
      for (int y = fileira(y1); y <= fileira(y2); ++y)
        for (int x = coluna(x1); x <= coluna(x2); ++x)
          for (const int i : celas[static_cast<size_t>(y * nx + x)]) {
            if (marca[static_cast<size_t>(i)] == rodada) continue;
            marca[static_cast<size_t>(i)] = rodada;
            if (f(i)) return true;
          }
      return false;
    }
  };
  Grade grade_linhas, grade_contorno;
  // Files the lines and the outline; once they are all gathered.
  void indexa() {
    grade_linhas.monta(linhas);
    grade_contorno.monta(contorno);
  }

  // The segments of `segs` whose box comes within `vao` of the box of q, q near each by `vao`.
  static bool algum_perto(const std::vector<Segmento>& segs, const Grade& grade, const Quadrilatero& q, double vao,
                          int item = -1, double vao_item = 0) {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const PontoFolha& p : q) x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    const double m = std::max(vao, vao_item);
    return grade.algum(x1 - m, y1 - m, x2 + m, y2 + m, [&](int i) {
      const Segmento& s = segs[static_cast<size_t>(i)];
      const double f = item >= 0 && s.item == item ? vao_item : vao;
      if (std::max(s.a.x, s.b.x) < x1 - f || std::min(s.a.x, s.b.x) > x2 + f || std::max(s.a.y, s.b.y) < y1 - f ||
          std::min(s.a.y, s.b.y) > y2 + f)
        return false;
      return perto(q, s.a, s.b, f);
    });
  }
  bool sem_textos(const Quadrilatero& q, double vao) const {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const PontoFolha& p : q) x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    for (const Quadrilatero& t : tintas) {
      double tx1 = 1e300, ty1 = 1e300, tx2 = -1e300, ty2 = -1e300;
      for (const PontoFolha& p : t)
        tx1 = std::min(tx1, p.x), ty1 = std::min(ty1, p.y), tx2 = std::max(tx2, p.x), ty2 = std::max(ty2, p.y);
      if (tx2 < x1 - vao || tx1 > x2 + vao || ty2 < y1 - vao || ty1 > y2 + vao) continue;
      if (separacao(q, t) < vao) return false;
    }
    return true;
  }
  bool sem_contorno(const Quadrilatero& q, double vao) const { return !algum_perto(contorno, grade_contorno, q, vao); }
  // Clear of every line by `vao`; of the lines of the text's own item by kVaoProprias.
  bool sem_linhas(const Quadrilatero& q, double vao, int item = -1) const {
    return !algum_perto(linhas, grade_linhas, q, vao, item, kVaoProprias);
  }
  // Whether the boxes of the segments a-b and p-q come within `vao` of each other.
  static bool caixas_perto(PontoFolha a, PontoFolha b, PontoFolha p, PontoFolha q, double vao) {
    return !(std::max(p.x, q.x) < std::min(a.x, b.x) - vao || std::min(p.x, q.x) > std::max(a.x, b.x) + vao ||
             std::max(p.y, q.y) < std::min(a.y, b.y) - vao || std::min(p.y, q.y) > std::max(a.y, b.y) + vao);
  }
  // Whether the segment a-b comes nearer than `vao` to a text.
  bool cruza_texto(PontoFolha a, PontoFolha b, double vao) const {
    for (const Quadrilatero& t : tintas)
      if (perto(t, a, b, vao)) return true;
    return false;
  }
  // Whether the leader runs along the outline (chamada_ao_longo_do_contorno).
  // Only the lines of the outline near each segment of the leader and nearly parallel to it are
  // asked about each point.
  bool ao_longo_do_contorno(const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada) const {
    std::vector<std::vector<int>> paralelas(chamada.size());
    bool alguma = false;
    for (size_t k = 0; k < chamada.size(); ++k) {
      const auto& [a, b] = chamada[k];
      const double n = std::hypot(b.x - a.x, b.y - a.y);
      if (n < 1e-9) continue;
      const PontoFolha rumo = vezes(menos(b, a), 1 / n);
      grade_contorno.algum(std::min(a.x, b.x) - kJuntoContorno, std::min(a.y, b.y) - kJuntoContorno,
                           std::max(a.x, b.x) + kJuntoContorno, std::max(a.y, b.y) + kJuntoContorno, [&](int i) {
                             const Segmento& s = contorno[static_cast<size_t>(i)];
                             const PontoFolha d = menos(s.b, s.a);
                             const double m = std::sqrt(escalar(d, d));
                             if (m > 1e-9 && std::abs(vetorial(rumo, d)) / m < kSenoParalelo)
                               paralelas[k].push_back(i), alguma = true;
                             return false;
                           });
    }
    if (!alguma) return false;
    return ao_longo(chamada, [&](PontoFolha p, PontoFolha rumo, size_t k) {
      for (const int i : paralelas[k]) {
        const Segmento& s = contorno[static_cast<size_t>(i)];
        if (junto_e_paralelo(p, rumo, s.a, s.b)) return true;
      }
      return false;
    });
  }
  bool cruza_contorno(PontoFolha a, PontoFolha b, double vao) const {
    return grade_contorno.algum(std::min(a.x, b.x) - vao, std::min(a.y, b.y) - vao, std::max(a.x, b.x) + vao,
                                std::max(a.y, b.y) + vao, [&](int i) {
                                  const Segmento& s = contorno[static_cast<size_t>(i)];
                                  return caixas_perto(a, b, s.a, s.b, vao) && distancia_segmentos(a, b, s.a, s.b) < vao;
                                });
  }
};

namespace {

struct Limites {
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  void junta(PontoFolha p) { x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y); }
  bool toca(const Limites& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

Limites limites(PontoFolha a, PontoFolha b) {
  Limites l;
  l.junta(a), l.junta(b);
  return l;
}

Limites limites(const CaixaTexto& c) {
  Limites l;
  for (const PontoFolha& p : tinta(c)) l.junta(p);
  return l;
}

}  // namespace

ArranjoTextos::Vizinhanca ArranjoTextos::vizinhanca(const CaixaTexto& c, size_t indice, double alcance) const {
  Limites area = limites(c);
  const double folga = alcance + c.largura + c.altura + 2;
  area.x1 -= folga, area.y1 -= folga, area.x2 += folga, area.y2 += folga;
  Vizinhanca v;
  for (const Segmento& s : previstas_)
    if (limites(s.a, s.b).toca(area)) v.linhas.push_back(s);
  for (const Segmento& s : contorno_)
    if (limites(s.a, s.b).toca(area)) v.contorno.push_back(s);
  for (const CaixaTexto& t : textos_)
    if (limites(t).toca(area)) v.textos.push_back(t);
  for (size_t i = indice + 1; i < textos_previstos_.size(); ++i)
    if (limites(textos_previstos_[i].first).toca(area)) v.textos.push_back(textos_previstos_[i].first);
  for (const CaixaTexto& t : v.textos) v.tintas.push_back(tinta(t));
  v.indexa();
  return v;
}

PontoFolha ArranjoTextos::coloca_com_ensaio(const CaixaTexto& c) {
  const size_t indice = textos_.size();
  // Its own lines: its item's, or those of the item around it (a text written in an item of its own).
  std::vector<Segmento> proprias;
  int dono = -1;
  for (int i = item_; i >= 0 && proprias.empty(); i = pais_[static_cast<size_t>(i)]) {
    for (const Segmento& s : previstas_)
      if (s.item == i) proprias.push_back(s);
    if (!proprias.empty()) dono = i;
  }
  PontoFolha u, v;
  eixos(c, u, v);
  // A text its routine put far from its own lines may have to go farther to reach them.
  double alcance = kAlcance;
  if (!proprias.empty()) {
    double longe = 1e300;
    for (const Segmento& s : proprias) longe = std::min(longe, distancia_texto_segmento(c, s.a, s.b));
    alcance = std::max(alcance, longe + kProlongamento + c.largura + c.altura);
  }
  const Vizinhanca viz = vizinhanca(c, indice, alcance);
  PontoFolha escolhido{0, 0};
  bool achou = false;
  {
    const Quadrilatero q = tinta(c);
    achou = viz.sem_textos(q, kVaoTela) && viz.sem_contorno(q, kFolgaContorno) && viz.sem_linhas(q, kVaoTela, dono) &&
            junto_das_proprias(c, proprias, viz.contorno);
  }
  if (!achou) {
    // Lines are all known here: a place clear of every one is taken however far within reach;
    // only without one the nearest place clear of the texts and the outline, across a line.
    std::optional<PontoFolha> perto_de_linha;
    // The rings from the i-th out to `ate` (the next one past it returned), each about a step
    // apart: from across the text upward, both ways round to downward.
    auto aneis = [&](const Vizinhanca& w, int i, double ate, bool nota_perto) {
      for (; i * kPassoTela <= ate + 1e-9 && !achou; ++i) {
        const double d = i * kPassoTela;
        const int n = std::max(16, 8 * static_cast<int>(std::ceil(2 * kPi * d / kPassoTela / 8)));
        for (int k = 0; k < n && !achou; ++k) {
          const double a = kPi * (1.5 + (k % 2 ? -1.0 : 1.0) * ((k + 1) / 2) * 2.0 / n);
          const PontoFolha o = vezes(soma(vezes(u, std::cos(a)), vezes(v, std::sin(a))), d);
          const CaixaTexto t = desloca(c, o);
          if (!dentro_da_area(t)) continue;
          const Quadrilatero q = tinta(t);
          if (!w.sem_textos(q, kVaoTela) || !w.sem_contorno(q, kVaoContornoTela) ||
              !junto_das_proprias(t, proprias, w.contorno))
            continue;
          if (w.sem_linhas(q, kVaoTela, dono)) {
            escolhido = o;
            achou = true;
          } else if (nota_perto && !perto_de_linha) {
            perto_de_linha = o;
          }
        }
      }
      return i;
    };
    const int fora = aneis(viz, 1, alcance, true);
    // A text with no lines of its own (an angle written at the ridge it labels) is bound to no
    // line it must stay beside: where every place within reach lies across a line, as in a crowd
    // of dimensions about a centre line, it goes on out by its own size to a clear place before
    // it settles across one.
    if (!achou && proprias.empty()) {
      const double mais = alcance + c.largura + c.altura;
      aneis(vizinhanca(c, indice, mais), fora, mais, false);
    }
    if (!achou && perto_de_linha) escolhido = *perto_de_linha;
  }
  std::vector<Segmento> chamada;
  if (!achou) {
    // Still across a line or a text: a short leader of its own takes it to a clear place beside
    // the arc, from the leader of its item or of the item around it (a text written in an item of
    // its own). Failing that, it stays beside its own lines.
    std::vector<Segmento> guias;
    for (int i = item_; i >= 0 && guias.empty(); i = pais_[static_cast<size_t>(i)])
      for (const Segmento& s : previstas_)
        if (s.item == i) guias.push_back(s);
    if (!guias.empty())
      if (const std::optional<ComChamada> r = procura_com_chamada(c, indice, guias)) {
        escolhido = r->deslocamento;
        chamada = r->chamada;
        for (const Segmento& l : r->chamada) {
          chamada_.push_back({l.a, l.b});
          proprias.push_back(l);
          // The texts placed after it keep off it as off every other line.
          previstas_.push_back(l);
        }
      }
  }
  textos_.push_back(desloca(c, escolhido));
  colocados_.push_back({textos_.back(), proprias, chamada});
  return escolhido;
}

std::optional<ArranjoTextos::ComChamada> ArranjoTextos::procura_com_chamada(
    const CaixaTexto& c, size_t indice, const std::vector<Segmento>& guias) const {
  // The item's leader is its longest line. Its tip is the end nearer the outline (on the arc its
  // arrowhead touches), its free end the other.
  const Segmento* guia = &guias.front();
  for (const Segmento& s : guias)
    if (std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > std::hypot(guia->b.x - guia->a.x, guia->b.y - guia->a.y)) guia = &s;
  const double comprimento = std::hypot(guia->b.x - guia->a.x, guia->b.y - guia->a.y);
  if (comprimento < 1e-9) return std::nullopt;
  auto longe_do_contorno = [&](PontoFolha p) {
    double d = 1e300;
    for (const Segmento& s : contorno_) d = std::min(d, distancia_ponto_segmento(p, s.a, s.b));
    return d;
  };
  const bool a_livre = longe_do_contorno(guia->a) >= longe_do_contorno(guia->b);
  const PontoFolha ponta = a_livre ? guia->b : guia->a, livre_fim = a_livre ? guia->a : guia->b;
  const PontoFolha rumo = vezes(menos(ponta, livre_fim), 1 / comprimento);
  // What lies within the line's reach round its two ends.
  CaixaTexto na_ponta = c;
  na_ponta.canto = ponta;
  const double alcance_fim = kAlcanceChamada + 2 * kDobra;
  // (a bent leader's knee lies up to 3 kDobra past the tip)
  Vizinhanca viz = vizinhanca(na_ponta, indice, alcance_fim + kDobra + (comprimento < alcance_fim ? comprimento : 0));
  if (comprimento >= alcance_fim) {
    CaixaTexto no_fim = c;
    no_fim.canto = livre_fim;
    Vizinhanca outra = vizinhanca(no_fim, indice, alcance_fim);
    viz.linhas.insert(viz.linhas.end(), outra.linhas.begin(), outra.linhas.end());
    viz.contorno.insert(viz.contorno.end(), outra.contorno.begin(), outra.contorno.end());
    viz.textos.insert(viz.textos.end(), outra.textos.begin(), outra.textos.end());
    viz.tintas.insert(viz.tintas.end(), outra.tintas.begin(), outra.tintas.end());
    viz.indexa();
  }
  // The leader carried on a little along its own line: past the tip, out through the arc, or past
  // its free end.
  const std::pair<PontoFolha, PontoFolha> raios[] = {{ponta, rumo}, {livre_fim, vezes(rumo, -1)}};
  PontoFolha u, v;
  eixos(c, u, v);
  // The dimension and extension lines of other items the line crosses. A leader may cross the
  // centre lines, as every radius leader of a round does.
  auto cruzes = [&](PontoFolha a, PontoFolha b) {
    int n = 0;
    for (const Segmento& s : viz.linhas)
      if (s.item >= 0 && s.item != guia->item && Vizinhanca::caixas_perto(a, b, s.a, s.b, 0) &&
          distancia_segmentos(a, b, s.a, s.b) == 0)
        ++n;
    return n;
  };
  // The text with the middle of its strokes at `alvo`, where that is clear of the picture's edges,
  // of the other texts and of every line.
  Limites l0 = limites(c);
  const PontoFolha centro{(l0.x1 + l0.x2) / 2, (l0.y1 + l0.y2) / 2};
  auto posicao_livre = [&](PontoFolha alvo) -> std::optional<std::pair<PontoFolha, CaixaTexto>> {
    const PontoFolha o = menos(alvo, centro);
    const CaixaTexto t = desloca(c, o);
    if (!dentro_da_area(t)) return std::nullopt;
    const Quadrilatero q = tinta(t);
    if (!viz.sem_textos(q, kVaoTela) || !viz.sem_contorno(q, kVaoContornoTela) || !viz.sem_linhas(q, kVaoTela))
      return std::nullopt;
    return std::pair{o, t};
  };
  std::optional<ComChamada> melhor;
  int menos_cruzes = 0;
  // Places beside each carried-on line, nearest its start first; across it no farther than the
  // text is long.
  const PontoFolha normal_guia{-rumo.y, rumo.x};
  double largura_atravessada = 0;
  {
    const Quadrilatero q0 = tinta(c);
    double n1 = 1e300, n2 = -1e300;
    for (const PontoFolha& p : q0) n1 = std::min(n1, escalar(p, normal_guia)), n2 = std::max(n2, escalar(p, normal_guia));
    largura_atravessada = n2 - n1;
  }
  const double lado = largura_atravessada / 2 + kJuntoDaLinha;
  // Along a dimension line carried on the places are tried a millimetre apart.
  const double passo_s = comprimento >= alcance_fim ? 1.0 : kPassoChamada;
  for (double s = passo_s; s <= kAlcanceChamada + 1e-9; s += passo_s) {
    for (const auto& [inicio, dir] : raios) {
      const PontoFolha normal{-dir.y, dir.x};
      for (int j = 0; j <= 2 * static_cast<int>(lado / kPassoChamada); ++j) {
        const double l = (j % 2 ? -1.0 : 1.0) * ((j + 1) / 2) * kPassoChamada;
        const auto livre = posicao_livre(soma(soma(inicio, vezes(dir, s)), vezes(normal, l)));
        if (!livre) continue;
        const auto& [o, t] = *livre;
        const Quadrilatero q = tinta(t);
        // The line runs along the text to its far end; or, the text standing on the line's way,
        // stops short of it.
        double smin = 1e300, smax = -1e300;
        for (const PontoFolha& p : q) {
          const double sp = escalar(menos(p, inicio), dir);
          smin = std::min(smin, sp), smax = std::max(smax, sp);
        }
        if (smin <= 0) continue;
        const PontoFolha longe = soma(inicio, vezes(dir, smax + kAlcanceChamada));
        const double alcance = perto(q, inicio, longe, kVaoTela) ? smin - kVaoChamada : smax;
        if (alcance <= kVaoChamada || alcance > kAlcanceChamada) continue;
        const PontoFolha fim = soma(inicio, vezes(dir, alcance));
        if (perto(q, inicio, fim, 0.9 * kVaoChamada) || distancia_texto_segmento(t, inicio, fim) > kJuntoDaLinha) continue;
        // Clear of the outline once off the arc, and of every other text.
        const PontoFolha fora = soma(inicio, vezes(dir, std::min(1.0, alcance)));
        if (viz.cruza_contorno(fora, fim, kVaoLinhas) || viz.cruza_texto(inicio, fim, kVaoTela)) continue;
        // The line that crosses the fewest other lines on its way to the text, the nearest of those.
        const PontoFolha ate_texto = soma(inicio, vezes(dir, std::max(alcance, smin)));
        const int cruza = cruzes(fora, ate_texto);
        if ((melhor && cruza >= menos_cruzes) || viz.ao_longo_do_contorno({{inicio, fim}})) continue;
        melhor = ComChamada{o, {{inicio, fim, item_}}};
        menos_cruzes = cruza;
        if (cruza == 0) return melhor;
      }
    }
  }
  // Where a bent leader meets a text: the middle of the text's end nearer `de`, a leader's gap off it.
  auto extremo_perto = [&](const Quadrilatero& q, PontoFolha de) {
    const PontoFolha comeco = soma(vezes(soma(q[0], q[3]), 0.5), vezes(u, -kVaoChamada));
    const PontoFolha fim = soma(vezes(soma(q[1], q[2]), 0.5), vezes(u, kVaoChamada));
    return std::hypot(comeco.x - de.x, comeco.y - de.y) <= std::hypot(fim.x - de.x, fim.y - de.y) ? comeco : fim;
  };
  // Only a leader is bent; a dimension line is carried on straight or not at all. A bent leader
  // is sought where the straight one crosses another dimension.
  if ((melhor && menos_cruzes == 0) || comprimento >= alcance_fim) return melhor;
  // Bent: out past the tip clear of the arc, then straight to the middle of the text's nearer end;
  // the knee farther out where a nearer one finds no place.
  for (const double dobra : {kDobra, 2 * kDobra, 3 * kDobra}) {
    const PontoFolha fora = soma(ponta, vezes(rumo, 1.0)), joelho = soma(ponta, vezes(rumo, dobra));
    if (viz.cruza_contorno(fora, joelho, kVaoLinhas) || viz.cruza_texto(fora, joelho, kVaoTela)) continue;
    const int cruzes_saida = cruzes(fora, joelho);
    // Rings a millimetre apart: a bent leader's place need not be found to the pixel.
    for (double d = 1; d <= kAlcanceChamada + 1e-9; d += 1) {
      const int n = std::max(16, 8 * static_cast<int>(std::ceil(2 * kPi * d / 8)));
      for (int k = 0; k < n; ++k) {
        const double a = kPi * (1.5 + (k % 2 ? -1.0 : 1.0) * ((k + 1) / 2) * 2.0 / n);
        const auto livre = posicao_livre(soma(joelho, vezes(soma(vezes(u, std::cos(a)), vezes(v, std::sin(a))), d)));
        if (!livre || perto(tinta(livre->second), ponta, joelho, kVaoTela)) continue;
        const auto& [o, t] = *livre;
        const Quadrilatero q = tinta(t);
        const PontoFolha alvo = extremo_perto(q, joelho);
        if (std::hypot(alvo.x - joelho.x, alvo.y - joelho.y) > kAlcanceChamada) continue;
        if (perto(q, joelho, alvo, 0.9 * kVaoChamada) || viz.cruza_contorno(joelho, alvo, kVaoLinhas) ||
            viz.cruza_texto(joelho, alvo, kVaoTela))
          continue;
        const int cruza = cruzes_saida + cruzes(joelho, alvo);
        if ((melhor && cruza >= menos_cruzes) || viz.ao_longo_do_contorno({{ponta, joelho}, {joelho, alvo}})) continue;
        melhor = ComChamada{o, {{ponta, joelho, item_}, {joelho, alvo, item_}}};
        menos_cruzes = cruza;
        // Rings go outward: the first place reached across no line is the nearest.
        if (cruza == 0) return melhor;
      }
    }
  }
  // Out of the groove every way crosses another dimension: a place inside the groove, the leader
  // bent at its free end towards it without crossing the outline, across the centre lines at most,
  // goes first. Rings half a millimetre apart: inside the groove room is short.
  for (double d = kPassoChamada; d <= kAlcanceChamada + 1e-9; d += kPassoChamada) {
    const int n = std::max(16, 8 * static_cast<int>(std::ceil(2 * kPi * d / kPassoChamada / 8)));
    for (int k = 0; k < n; ++k) {
      const double a = kPi * (1.5 + (k % 2 ? -1.0 : 1.0) * ((k + 1) / 2) * 2.0 / n);
      const auto livre = posicao_livre(soma(livre_fim, vezes(soma(vezes(u, std::cos(a)), vezes(v, std::sin(a))), d)));
      if (!livre) continue;
      const auto& [o, t] = *livre;
      const Quadrilatero q = tinta(t);
      const PontoFolha alvo = extremo_perto(q, livre_fim);
      if (std::hypot(alvo.x - livre_fim.x, alvo.y - livre_fim.y) > kAlcanceChamada) continue;
      if (perto(q, livre_fim, alvo, 0.9 * kVaoChamada) || viz.cruza_contorno(livre_fim, alvo, kVaoLinhas) ||
          viz.cruza_texto(livre_fim, alvo, kVaoTela) || cruzes(livre_fim, alvo) > 0 ||
          viz.ao_longo_do_contorno({{livre_fim, alvo}}))
        continue;
      return ComChamada{o, {{livre_fim, alvo, item_}}};
    }
  }
  return melhor;
}

bool segmento_no_retangulo(PontoFolha a, PontoFolha b, const RetanguloFolha& r) {
  return resta_na_caixa(a, b, r.x1, r.y1, r.x2, r.y2, false);
}

bool setas_cruzam(PontoFolha a, PontoFolha b, double comprimento_seta) {
  return std::hypot(b.x - a.x, b.y - a.y) < 2 * comprimento_seta;
}
