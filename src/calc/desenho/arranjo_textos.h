// Where the value texts of a printed sheet go when the place their routine gives them is taken:
// a text whose strokes would lie on a text printed before it, or on the groove outline, is moved
// the least distance that sets it clear; every other text stays where its routine put it. Also
// the two arrowheads of a dimension line too short to hold them between its ends.
//
// Everything is in sheet millimetres, y growing downward. A text is a box: its top-left corner,
// its width and line height, turned about the corner by an angle counter-clockwise as read on the
// sheet. Of the line height only the band of the strokes counts (the leading above the capitals
// and the descent below the figures are blank).
#pragma once

#include <optional>
#include <utility>
#include <vector>

struct PontoFolha {
  double x = 0, y = 0;
};

struct CaixaTexto {
  PontoFolha canto;      // top-left corner of the unturned text
  double largura = 0;    // along the text
  double altura = 0;     // its line height
  double graus = 0;      // turned counter-clockwise (90: reads upward)
};

struct RetanguloFolha {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x1 < x2, y1 < y2
};

// The parts of a text's line height its strokes take.
constexpr double kTopoTinta = 0.15, kBaseTinta = 0.88;
// How near a text's strokes may come to the centre of an outline line (printed about 0.4 mm wide):
// nearer, the text reads as lying on the outline.
constexpr double kFolgaContorno = 1.25;

// The four corners of the inked band of a text's box, in the order top-left, top-right,
// bottom-right, bottom-left as the text reads.
std::vector<PontoFolha> tinta_texto(const CaixaTexto& c);
// Whether the inked bands of two texts overlap.
bool textos_sobrepostos(const CaixaTexto& a, const CaixaTexto& b);
// Whether the segment a-b comes nearer the inked band of the text than `folga` (or crosses it).
bool texto_perto_de_segmento(const CaixaTexto& c, PontoFolha a, PontoFolha b, double folga);
// The distance from the inked band of the text to the segment a-b (0 when it meets it).
double distancia_texto_segmento(const CaixaTexto& c, PontoFolha a, PontoFolha b);

// How far a text may stand from the nearest of its own dimension lines and still read as its
// label: beside the line, or on its prolongation past an end (a radius text beyond the end of
// its leader, a text beyond the arrowhead of a short line).
constexpr double kJuntoDaLinha = 2.5, kProlongamento = 3;
// Whether the text stands that near the segment a-b.
bool junto_da_linha(const CaixaTexto& c, PontoFolha a, PontoFolha b);
// The same, with no line of the outline between them: the shortest join from the segment to the
// text's strokes crosses none of `contorno`. A text on the far side of the groove's outline from
// its line reads as another's, however near.
bool junto_da_linha(const CaixaTexto& c, PontoFolha a, PontoFolha b,
                    const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno);

// A leader of its own reads as a second outline where it runs along one: beyond its first
// kSaidaChamada from its start (where it leaves the arc its arrowhead touches), no stretch of it
// longer than kCorreJunto may run within kJuntoContorno of a line of the outline at less than
// 15 degrees to it. The leader is its segments in order from its start.
constexpr double kSaidaChamada = 1, kJuntoContorno = 2.2, kCorreJunto = 3, kSenoParalelo = 0.259;
bool chamada_ao_longo_do_contorno(const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada,
                                  const std::vector<std::pair<PontoFolha, PontoFolha>>& contorno);

class ArranjoTextos {
 public:
  // The area the sheet leaves to the drawing, and the parts of it a moved text keeps off (the
  // title block, the scale label). Texts that stay where their routine put them are not bound by
  // them.
  void define_area(const RetanguloFolha& area) { area_ = area; }
  void reserva(const RetanguloFolha& r) { reservadas_.push_back(r); }

  // A line of the groove or the template outline; a dimension, extension or leader line.
  void contorno(PontoFolha a, PontoFolha b) { contorno_.push_back({a, b}); }
  void linha(PontoFolha a, PontoFolha b) { linhas_.push_back({a, b, item_}); }

  // Whether a text whose strokes a line crosses moves as well (the picture, whose routines place
  // some texts on their lines and on the centre lines); on a sheet only texts and outline move it.
  void move_de_linhas(bool v) { move_de_linhas_ = v; }

  // The picture is drawn twice. The trial drawing notes where every line and text will go, each
  // with the dimension item drawing it (texts are not moved, nothing counts as printed); the
  // drawing then places each text knowing all of them: clear of every line and of the texts
  // around it, and beside its own item's lines.
  //
  // Trial: the lines and texts noted are kept as the drawing's (linhas_previstas, textos_previstos).
  void ensaio(bool v) { ensaio_ = v; }
  bool em_ensaio() const { return ensaio_; }
  // A line or text the drawing will draw, from its trial; `item` is the dimension item that draws
  // it (-1: none, as the centre lines). The texts in the order they will be placed.
  void linha_prevista(PontoFolha a, PontoFolha b, int item = -1);
  void texto_previsto(const CaixaTexto& c, int item);
  // The dimension items: each opened one is numbered in turn; closing one goes back to the item
  // around it (-1 outside every item).
  int abre_item();
  void fecha_item(int anterior) { item_ = anterior; }
  int item() const { return item_; }

  // Where the text goes: the offset to add to its corner ({0, 0} when it stands clear, or when no
  // clear place lies near), and it is taken as printed there.
  PontoFolha coloca(const CaixaTexto& c);
  // With a trial, a text keeps a gap the screen shows from every other line and text; one with no
  // lines of its own goes as much as its own size farther for that before it settles across a
  // line. One that finds no clear place beside its own lines (a radius text in a groove thinner
  // than the text is long) goes beside its item's leader carried on a short way along its own
  // line, past the tip out through the arc or past the free end, to the nearest clear place the
  // longer line reaches without crossing the outline or a text, across the fewest other lines.
  // Where that line reaches no clear place, it is carried a little way out past the tip and bent
  // from there to a clear place near. Where none is near, the text stays beside its own lines.
  // The leader's segments, for the last text placed, are for the caller to draw (none: not
  // needed).
  const std::vector<std::pair<PontoFolha, PontoFolha>>& chamada() const { return chamada_; }
  // Whether the text stands clear of the texts and the outline printed so far.
  bool livre(const CaixaTexto& c) const;

  size_t textos() const { return textos_.size(); }

  struct Segmento {
    PontoFolha a, b;
    int item = -1;
  };
  // A text as placed, with its item's lines (the lines noted in its trial or so far).
  struct Colocado {
    CaixaTexto caixa;
    std::vector<Segmento> proprias;
    // The leader of its own that took it to its place, from its start (none: not needed).
    std::vector<Segmento> chamada;
  };
  const std::vector<Colocado>& colocados() const { return colocados_; }
  // The lines noted through linha(), with their items.
  const std::vector<Segmento>& linhas() const { return linhas_; }
  const std::vector<Segmento>& linhas_previstas() const { return previstas_; }
  const std::vector<std::pair<CaixaTexto, int>>& textos_previstos() const { return textos_previstos_; }

 private:
  bool livre_com_folga(const CaixaTexto& c) const;
  // Clear when it keeps at least `vao_textos` from every text and `vao_contorno` from the outline.
  bool livre_a(const CaixaTexto& c, double vao_textos, double vao_contorno) const;
  bool longe_das_linhas(const CaixaTexto& c, double folga) const;
  bool dentro_da_area(const CaixaTexto& c) const;
  // With a trial: clear of the texts still to be placed, and near enough its own lines.
  bool livre_dos_previstos(const CaixaTexto& c, size_t indice, double vao) const;
  bool junto_das_proprias(const CaixaTexto& c, const std::vector<Segmento>& proprias,
                          const std::vector<Segmento>& contorno) const;
  PontoFolha coloca_com_ensaio(const CaixaTexto& c);
  struct ComChamada {
    PontoFolha deslocamento;
    std::vector<Segmento> chamada;
  };
  // The clear place and the line to it, the longest of `guias` (the leader) carried on (none found).
  struct Vizinhanca;
  // The lines, outline and other texts within `alcance` of the text (the i-th placed).
  Vizinhanca vizinhanca(const CaixaTexto& c, size_t indice, double alcance) const;
  std::optional<ComChamada> procura_com_chamada(const CaixaTexto& c, size_t indice,
                                                const std::vector<Segmento>& guias) const;

  std::optional<RetanguloFolha> area_;
  std::vector<RetanguloFolha> reservadas_;
  std::vector<Segmento> contorno_, linhas_;
  std::vector<CaixaTexto> textos_;
  bool move_de_linhas_ = false;
  bool ensaio_ = false, com_ensaio_ = false;
  int item_ = -1, itens_ = 0;
  std::vector<int> pais_;  // the item around each item (-1: none)
  std::vector<Segmento> previstas_;
  std::vector<std::pair<CaixaTexto, int>> textos_previstos_;
  std::vector<Colocado> colocados_;
  std::vector<std::pair<PontoFolha, PontoFolha>> chamada_;
};

// Whether any part of the segment a-b lies inside the rectangle (its edges count as inside).
bool segmento_no_retangulo(PontoFolha a, PontoFolha b, const RetanguloFolha& r);
// Whether the whole segment a-b lies inside the rectangle.
inline bool segmento_dentro(PontoFolha a, PontoFolha b, const RetanguloFolha& r) {
  return a.x >= r.x1 && a.x <= r.x2 && a.y >= r.y1 && a.y <= r.y2 && b.x >= r.x1 && b.x <= r.x2 && b.y >= r.y1 &&
         b.y <= r.y2;
}

// The two arrowheads of a dimension line from a to b, each with its tip on its end and pointing
// outward, cross when the line is shorter than the two heads (`comprimento_seta` each): then they
// are drawn outside, each pointing inward onto its end, with the line carried on past each end.
bool setas_cruzam(PontoFolha a, PontoFolha b, double comprimento_seta);
