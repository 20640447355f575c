// A groove is judged as a groove first, from its typed values alone: a groove they describe none
// of is never calculated and never blamed on the bar. Where the technical grid can refuse the value
// at its cell it does, with the range the other values leave; otherwise the pass names the values
// in conflict.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculo.h"
#include "calc/canal_possivel.h"
#include "calc/edicao_grade.h"
#include "calc/numeros.h"
#include "calc/tipos_do_texto.h"
#include "model/consultas.h"
#include "model/listas_canal.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "support/canal_teste.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"

namespace {

struct Edicao {
  const char* nome;
  void (*monta)(Projeto&);
  int passe, coluna;
  std::vector<std::pair<int, const char*>> valores;  // column, value
  const char* motivo;  // a reason that ends in "*" is checked up to there
};

TEST(CanalPossivel, OCanalImpossivelNomeiaOsValoresEmConflito) {
  const Edicao edicoes[] = {
      // The first box of the bar mill, 181,48 wide and 115,95 high: its flanks meet at its bottom
      // from 57,42° on (181,48 = 115,95 · tan 57,42°).
      {"caixa HV a 65°", monta_exemplo_laminador_barras, 2, 0, {{col_passe::caixa::angulo_lateral, "65"}},
       "o canal é impossível: flancos com Ângulo Lateral 65°, Largura 181,48 e Altura 115,95 se cruzam antes do fundo "
       "(com estas medidas o ângulo lateral fica abaixo de 57,42°)"},
      {"caixa H a 85°", monta_vergalhao_com_corte, 3, 0, {{col_passe::caixa::angulo_lateral, "85"}},
       "o canal é impossível: flancos com Ângulo Lateral 85°, Largura *"},
      {"oval sueco a 85°", monta_chatos_e_quadrados, 5, 0, {{col_passe::caixa::angulo_lateral, "85"}},
       "o canal é impossível: flancos com Ângulo Lateral 85°, Largura *"},
      {"dogbone a 85°", monta_vergalhao_com_corte, 6, 0, {{col_passe::dogbone::angulo_lateral, "85"}},
       "o canal é impossível: flancos com Ângulo Lateral 85°, Largura Teórica *"},
      // A round of Ø200 88 high at a design gap of 6: its arcs rise 41 in each roll, less than
      // the 50 to 30° above their centre.
      {"redondo que não fecha", monta_redondos, 7, 0,
       {{col_passe::redondo::diametro, "200"}, {col_passe::redondo::altura, "88"}},
       "o canal é impossível: o redondo de Diâmetro 200 não fecha na Altura 88 com luz de projeto 6: seus arcos "
       "chegam à superfície do cilindro antes dos 30° do centro (a altura fica acima de 106,00)"},
      // The first box of the rebar mill, 136,67 wide and 83,22 high at its design gap of 18 with
      // 10° flanks: 32,61 deep in each roll, which a bottom radius rising r·(1 − sin 10°) fills
      // at r = 39,46.
      {"caixa HV de raio do fundo acima da profundidade", monta_exemplo_vergalhao_com_corte, 2, 0,
       {{col_passe::caixa::raio_fundo, "60"}},
       "o canal é impossível: Raio do Fundo 60 não cabe no canal de Largura 136,67 e Altura 83,22 com Ângulo Lateral "
       "10° e luz de projeto 18 (o raio do fundo fica até 39,46)"},
      {"caixa HV de luz de projeto acima da altura", monta_exemplo_vergalhao_com_corte, 2, 0,
       {{col_passe::luz_de_projeto, "100"}},
       "o canal é impossível: Luz de Projeto 100 não menor que a Altura 83,22: os cilindros ficam sem canal (a luz de "
       "projeto fica abaixo de 83,22)"},
      {"caixa HV mais larga que a mesa", monta_exemplo_laminador_barras, 2, 0, {{col_passe::caixa::largura, "1600"}},
       "o canal é impossível: Largura 1600 maior que a mesa dos cilindros de 1100,00 (a largura fica até 1100,00)"},
      {"redondo mais alto que o diâmetro", monta_redondos, 7, 0,
       {{col_passe::redondo::diametro, "40"}, {col_passe::redondo::altura, "70"}},
       "o canal é impossível: o redondo de Diâmetro 40 não fecha na Altura 70 com luz de projeto 6: o centro dos "
       "seus arcos fica dentro do cilindro (a altura fica até 46,00)"},
      // The dog-bone of the rebar mill, 150 wide and 60 high at a design gap of 10 with 25° flanks:
      // 25 deep in each roll, which an outer radius rising r·(1 − sin 25°) fills at r = 43,30; its
      // collar face, from the collar arc of 10 at 45° to the bottom's corner at 15, holds an inner
      // radius running r·(1 − sin 45°) across up to 27,07.
      {"dogbone de raio externo acima da profundidade", monta_vergalhao_com_corte, 6, 0,
       {{col_passe::dogbone::raio_fundo_externo, "50"}},
       "o canal é impossível: o raio do fundo externo não cabe no flanco do dogbone de Largura Teórica 150, Altura 60, "
       "Raio do Fundo 10, Raio do Fundo Interno 8, Raio do Fundo Externo 50, Largura no Centro 15 e luz de projeto 10 "
       "(o raio do fundo externo fica até 43,30)"},
      {"dogbone de raio interno acima da face do colar", monta_vergalhao_com_corte, 6, 0,
       {{col_passe::dogbone::raio_fundo_interno, "30"}},
       "o canal é impossível: o raio do fundo e o raio do fundo interno não cabem na face do colar do dogbone *"},
      {"dogbone de largura no centro acima do fundo", monta_vergalhao_com_corte, 6, 0,
       {{col_passe::dogbone::largura_centro, "60"}},
       "o canal é impossível: os raios do fundo interno e externo não cabem no fundo do dogbone *"},
      // The edger 84 wide at its bottom, 120 high at a design gap of 10, its flanks at 5° by the gap
      // and 3° by the bottom: 8,57 wider at the centre plane than at its bottom. Its height, flanks
      // and gap set that width as well: each is named.
      {"canteador mais largo que a mesa", monta_vergalhao_com_corte, 5, 0,
       {{col_passe::canteador::largura_fundo, "900"}},
       "o canal é impossível: Largura do Fundo 900, Altura 120, Ângulo Lateral na Luz 5, Ângulo Lateral no Fundo 3 e "
       "luz de projeto 10: canal de largura 908,57 maior que a mesa dos cilindros de 900,00 (a medida fica até 891,43)"},
      // The first edger of the flat mill, at a design gap of 10 with its lower flank at 3°: at a
      // height of 20 it is 5 deep in each roll, whose lower half of 2,5 a bottom radius of 8
      // rising 8 · (1 − sin 3°) = 7,58 overfills; it fits up to 2,5 / (1 − sin 3°) = 2,64.
      {"canteador de raio do fundo acima do flanco", monta_exemplo_chatos, 3, 0, {{col_passe::canteador::altura, "20"}},
       "o canal é impossível: Raio do Fundo 8 não cabe no canteador de Largura do Fundo 127,47, Altura 20 com Ângulo "
       "Lateral no Fundo 3° e luz de projeto 10 (o raio do fundo fica até 2,64)"},
      // The same edger 10 wide at its bottom: a bottom radius of 8 runs 8 · (1 − sin 3°)/cos 3° = 7,59
      // along the bottom, past its half width of 5; it fits up to 5 · cos 3°/(1 − sin 3°) = 5,27.
      {"canteador de raio do fundo acima do fundo", monta_exemplo_chatos, 3, 0,
       {{col_passe::canteador::largura_fundo, "10"}},
       "o canal é impossível: Raio do Fundo 8 não cabe no canteador de Largura do Fundo 10, Altura 138,41 com Ângulo "
       "Lateral no Fundo 3° e luz de projeto 10 (o raio do fundo fica até 5,27)"},
      // The same edger's collar fillet rises r · (1 − sin 5°) up its upper flank, half the depth of
      // (138,41 − 10)/2: it fits up to 32,10/(1 − sin 5°) = 35,17.
      {"canteador de raio na concordância acima do flanco", monta_exemplo_chatos, 3, 0,
       {{col_passe::canteador::raio_concordancia, "40"}},
       "o canal é impossível: Raio na Concordância 40 não cabe no flanco do canteador de Altura 138,41 com Ângulo "
       "Lateral na Luz 5° e luz de projeto 10 (o raio na concordância fica até 35,17)"},
      {"quadrado mais largo que a mesa", monta_redondos, 9, 0, {{col_passe::quadrado::lado, "700"}},
       "o canal é impossível: Lado 700: canal de largura 989,95 maior que a mesa dos cilindros de 900,00 (a medida fica "
       "até 636,40)"},
      {"diamante de raio do fundo acima dos flancos", monta_redondos, 8, 0, {{col_passe::diamante::raio_fundo, "999"}},
       "o canal é impossível: Raio do Fundo 999 não cabe nos flancos do diamante de *"},
      {"slit de ângulo raso", monta_vergalhao_com_corte, 7, 0, {{col_passe::slit::angulo_centro, "190"}},
       "o canal é impossível: Ângulo no Centro 190 do slit: os flancos do centro não formam o canal (o ângulo fica "
       "abaixo de 180°)"},
      // The self-centring square of side 100 and bottom radius 10: its corner roundings leave the
      // side arc a half chord of 50 − 10 between their centres, and its centre comes level with
      // the bottom rounding's at r + Rl = √2 · 40, Rl = 46,57; below, the outline leaving the
      // bottom turns back toward the axis (at 40 it calculated, drawn broken at the centre plane).
      {"quadrado auto-centrante de arco curto", monta_chatos_e_quadrados, 6, 0,
       {{col_passe::quadrado_auto_centrante::raio_lateral, "40"}},
       "o canal é impossível: Raio do Lado 40 não alcança o Lado 100 do quadrado auto-centrante com Raio do Fundo 10 "
       "sem que o contorno volte para o eixo (o raio do lado fica acima de 46,57)"},
      // The same square with no side radius and a concavity of 20: the side arc bulging 20 into the
      // groove touches the roundings 40 from the side's middle with its centre only (40² − 20²)/40 = 30
      // toward the roll, below the 40 that keeps the outline from turning back; it holds up to
      // 40 · (√2 − 1) = 16,57.
      {"quadrado auto-centrante de concavidade funda", monta_chatos_e_quadrados, 6, 0,
       {{col_passe::quadrado_auto_centrante::raio_lateral, ""}, {col_passe::quadrado_auto_centrante::concavidade, "20"}},
       "o canal é impossível: Concavidade 20 não cabe no Lado 100 do quadrado auto-centrante com Raio do Fundo 10 sem "
       "que o contorno volte para o eixo (a concavidade fica abaixo de 16,57)"},
      {"oval caixa de fundo largo", monta_redondos, 6, 0, {{col_passe::oval_caixa::largura_fundo, "900"}},
       "o canal é impossível: Largura no Fundo 900 não menor que a Largura do Canal *"},
      {"oval caixa de centros afastados", monta_redondos, 6, 0,
       {{col_passe::oval_caixa::largura_centros_raios_laterais, "900"}},
       "o canal é impossível: Largura Centro Raios Laterais 900 não menor que a Largura do Canal *"},
      {"oval caixa de parede funda", monta_redondos, 6, 0, {{col_passe::oval_caixa::profundidade_parede, "900"}},
       "o canal é impossível: Profundidade Parede Lateral 900 maior que a Profundidade do Canal *"},
      {"diamante de diagonais trocadas", monta_redondos, 8, 0, {{col_passe::diamante::diagonal_maior, "60"}},
       "o canal é impossível: Diagonal Maior 60 do diamante não maior que a Diagonal Menor 70"},
      // The box oval's height is its gap and twice its depth: a depth of 40 at a gap of 8 leaves
      // it 88 high, which only a smaller depth lowers to the bar.
      {"oval caixa mais funda que a barra", monta_redondos, 6, 0, {{col_passe::oval_caixa::profundidade_canal, "40"}},
       "a barra não é reduzida: Profundidade do Canal 40 deixa a altura média do canal 81,11 não menor que a altura "
       "média 64,17 da barra*"},
      {"oval caixa sem fator", monta_redondos, 6, 0, {{col_passe::oval_caixa::fator_alargamento, "0"}},
       "o canal é impossível: Fator de Alargamento 0 no oval caixa HV: a barra que não alarga não forma seção de "
       "saída neste canal (o fator fica acima de 0)"},
      {"oval caixa sem profundidade", monta_redondos, 6, 0, {{col_passe::oval_caixa::profundidade_canal, "0"}},
       "o canal é impossível: Profundidade do Canal 0 no oval caixa HV: sem profundidade não há canal (a "
       "profundidade fica acima de 0)"},
  };
  for (const Edicao& e : edicoes) {
    SCOPED_TRACE(e.nome);
    auto prj = projeto_calculado(e.monta);
    for (int p = 2; p <= e.passe; ++p) ASSERT_TRUE(prj->situacao_calculo_passe[p]) << p;
    for (const auto& [c, v] : e.valores) prj->dados_passe[e.passe][c] = v;
    calcula_laminador(*prj);
    for (int p = 2; p < e.passe; ++p) EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p;
    EXPECT_FALSE(prj->situacao_calculo_passe[e.passe]);
    std::string motivo = e.motivo;
    const std::string& dito = prj->motivo_nao_calculado[e.passe];
    if (motivo.back() == '*') {
      motivo.pop_back();
      EXPECT_EQ(dito.substr(0, motivo.size()), motivo);
    } else {
      EXPECT_EQ(dito, motivo);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The groove's outline in one roll at its design gap, laid out here by plane geometry from the
// typed values, as the oracle of what a pair of rolls can hold. Coordinates: x across the groove
// from its axis, y from the mill's centre line into the upper roll; the roll surface at y = s0/2.

struct Ponto {
  double x = 0, y = 0;
};
Ponto operator+(Ponto a, Ponto b) { return {a.x + b.x, a.y + b.y}; }
Ponto operator-(Ponto a, Ponto b) { return {a.x - b.x, a.y - b.y}; }
Ponto operator*(double k, Ponto a) { return {k * a.x, k * a.y}; }
double escalar(Ponto a, Ponto b) { return a.x * b.x + a.y * b.y; }
double vetorial(Ponto a, Ponto b) { return a.x * b.y - a.y * b.x; }

// A straight segment's line: a point, its unit direction, and the unit normal toward the side the
// arc that joins it lies on.
struct Reta {
  Ponto p, u, n;
};
Ponto intersecao(const Reta& a, const Reta& b) {
  const double t = vetorial(b.p - a.p, b.u) / vetorial(a.u, b.u);
  return a.p + t * a.u;
}
// The centre of the arc of radius r tangent to both lines, on their normals' sides.
Ponto centro_tangente(const Reta& a, const Reta& b, double r) {
  return intersecao({a.p + r * a.n, a.u, a.n}, {b.p + r * b.n, b.u, b.n});
}
// The same arc: where it touches each line.
std::pair<Ponto, Ponto> tangentes(const Reta& a, const Reta& b, double r) {
  const Ponto centro = centro_tangente(a, b, r);
  return {centro - r * a.n, centro - r * b.n};
}

struct Juizo {
  bool possivel = true;
  std::string porque;
};
void falha(Juizo& j, const std::string& porque) {
  if (j.possivel) j = {false, porque};
}

// A box's outline: bottom at H/2, flanks through (±W/2, 0) at α from the vertical, an arc of the
// bottom radius at each corner. The flank must meet the bottom beside the axis, and each corner
// arc touch the bottom beside the axis and the flank above the roll surface.
void caixa(Juizo& j, double W, double H, double s0, double alfa, double r) {
  const Reta fundo{{0, H / 2}, {1, 0}, {0, -1}};
  const Ponto u{-std::sin(alfa), std::cos(alfa)};
  const Reta flanco{{W / 2, 0}, u, {-std::cos(alfa), -std::sin(alfa)}};
  if (!(intersecao(fundo, flanco).x > 0)) return falha(j, "flancos se cruzam antes do fundo");
  if (!(r > 0)) return;
  const auto [no_fundo, no_flanco] = tangentes(fundo, flanco, r);
  if (no_fundo.x < -1e-9) return falha(j, "o raio do fundo passa do eixo");
  if (no_flanco.y < s0 / 2 - 1e-9) return falha(j, "o raio do fundo passa da superfície do cilindro");
}

// A dog-bone's outline from the axis out: the collar arc R on the axis, the collar face at θ from
// the vertical through the bottom's inner corner (Bc, H/2), the inner arc Ri into the bottom, the
// bottom, the outer arc Re into the flank at α through (W/2, 0). Each arc's touching points must
// leave every segment between them its length: the collar arc's below the inner arc's on the
// face, the inner arc's beside the outer arc's on the bottom, the outer arc's on the flank above
// the roll surface.
void dogbone(Juizo& j, double W, double H, double s0, double alfa, double teta, double R, double Ri, double Re,
             double Hc, double Bc, double Bm) {
  const Reta fundo{{0, H / 2}, {1, 0}, {0, -1}};
  const Reta flanco{{W / 2, 0}, {-std::sin(alfa), std::cos(alfa)}, {-std::cos(alfa), -std::sin(alfa)}};
  const double Wb = intersecao(fundo, flanco).x;
  if (!(Wb > 0) || !(H / 2 > s0 / 2)) return;
  if (Hc > 0) {
    // The centre given by its height: the collar and inner arcs meet on the face, which stands at
    // θ with sin θ = (R + Ri − Hc)/(R + Ri).
    const double s = (R + Ri - Hc) / (R + Ri);
    if (!(s > 0 && s < 1)) return;
    teta = std::asin(s);
    Bc = Ri * (1 - s) * std::tan(teta) + R * std::cos(teta);
  }
  if (Bc != 0) Bm = Wb - Bc;
  else if (Bm != 0) Bc = Wb - Bm;
  else Bc = 0.4 * Wb, Bm = 0.6 * Wb;
  const Ponto canto_interno{Bc, H / 2}, canto_externo{Bc + Bm, H / 2};
  // The face runs from the bottom toward the axis and the centre line; the arcs lie on the
  // groove's side of it (toward the axis from the bottom, away from the axis on the collar).
  const Ponto u{-std::sin(teta), -std::cos(teta)};
  const Reta face{canto_interno, u, {std::cos(teta), -std::sin(teta)}};
  const Reta fundo_i{canto_interno, {1, 0}, {0, -1}};
  const Reta fundo_e{canto_externo, {1, 0}, {0, -1}};
  const Reta flanco_e{canto_externo, flanco.u, flanco.n};
  // The collar arc: centred on the axis, touching the face from the roll's side.
  const Ponto no_eixo = intersecao(face, {{0, 0}, {0, 1}, {1, 0}});
  const Ponto centro_colar{0, no_eixo.y + R / std::sin(teta)};
  const Ponto colar_na_face = canto_interno + escalar(centro_colar - canto_interno, u) * u;
  const Ponto fora{-u.x, -u.y};
  const auto [interno_na_face, interno_no_fundo] = tangentes(face, fundo_i, Ri);
  const auto [externo_no_fundo, externo_no_flanco] = tangentes(fundo_e, flanco_e, Re);
  const double tol = 1e-9 * std::max(1.0, W);
  if (Ri > 0 ? escalar(colar_na_face - interno_na_face, fora) > tol : escalar(colar_na_face - canto_interno, fora) > tol)
    return falha(j, "os raios não cabem na face do colar");
  const double xi = Ri > 0 ? interno_no_fundo.x : Bc, xe = Re > 0 ? externo_no_fundo.x : Bc + Bm;
  if (xi > xe + tol) return falha(j, "os raios não cabem no fundo");
  if (Re > 0 && externo_no_flanco.y < s0 / 2 - tol) return falha(j, "o raio externo passa da superfície do cilindro");
}

// The self-centring square's outline: the square of side L on its corner, its side the line from
// the bottom corner (0, h) on the axis to the side corner (h, 0) on the centre line (h the half
// diagonal), the bottom corner and the side corner each rounded by the bottom radius rb, and
// between the two roundings the side arc of radius Rs bulging into the groove: the circle that
// touches both roundings from outside, its centre in the roll. The arc spans the side when the two
// roundings lie within the side's length, the circle exists, and it meets the bottom rounding no
// lower than that rounding's centre: lower, the outline leaving the bottom turns back toward the
// axis, an undercut no roll can hold (and, mirrored about the side's middle, the corner end the
// same). Where no side radius is given (0), the concavity cv sets the arc instead: the circle
// touching both roundings from outside whose point nearest the pass centre lies cv beyond the
// straight side; it must be a circle (a radius above 0) and span the side the same way.
void quadrado_auto_centrante(Juizo& j, double L, double rb, double Rs, double cv = 0) {
  const double h = L / std::sqrt(2.0), k = 1 / std::sqrt(2.0);
  const Ponto canto_fundo{0, h}, canto_lado{h, 0};
  const Reta lado{canto_fundo, {k, -k}, {-k, -k}};        // its normal toward the pass centre
  const Reta espelho{canto_fundo, {-k, -k}, {k, -k}};     // the other roll half's side, across the axis
  const Reta lado_inferior{canto_lado, {-k, -k}, {-k, k}};  // the lower roll's side, across the centre line
  const Ponto centro_fundo = centro_tangente(lado, espelho, rb);
  const Ponto centro_canto = centro_tangente(lado, lado_inferior, rb);
  const double ate_fundo = escalar(tangentes(lado, espelho, rb).first - canto_fundo, lado.u);
  const double ate_canto = escalar(tangentes(lado, lado_inferior, rb).first - canto_fundo, lado.u);
  if (ate_fundo > ate_canto + 1e-9 * std::max(1.0, L)) return falha(j, "as curvas dos cantos não cabem no lado");
  // Both roundings have the bottom radius: the side arc's centre lies on the perpendicular through
  // the middle of their centres, toward the roll, rb + Rs from each.
  const Ponto meio = 0.5 * (centro_fundo + centro_canto);
  const Ponto ate_meio = meio - centro_fundo;
  double ate_centro;  // from the middle of the roundings' centres toward the roll
  if (Rs > 0) {
    const double q2 = (rb + Rs) * (rb + Rs) - escalar(ate_meio, ate_meio);
    if (!(q2 >= 0)) return falha(j, "o arco do lado não alcança as curvas dos cantos");
    ate_centro = std::sqrt(q2);
  } else {
    // The roundings' centres lie rb inside the side: a centre t toward the roll from their middle
    // puts the arc's nearest point Rs − (t − rb) = cv inside the side, and touching them from
    // outside, rb + Rs = |(t, half their distance)|: (cv + t)² = t² + half², one t.
    const double meia2 = escalar(ate_meio, ate_meio);
    ate_centro = (meia2 - cv * cv) / (2 * cv);
    if (!(cv + ate_centro - rb > 0)) return falha(j, "a concavidade não forma arco do lado");
  }
  const Ponto centro_lado = meio + (-ate_centro) * lado.n;
  if (centro_lado.y < centro_fundo.y) return falha(j, "o arco do lado volta para o eixo");
}

// The barrel length of the stand that rolls pass p, when it is given.
std::optional<double> mesa_do_passe(const Projeto& prj, int p) {
  const int t = DevolveTremAtual(prj, p);
  const int s = DevolveGaiolaAtual(prj, p, t);
  const auto mesa = numero_do_valor(prj.trens_laminador[t].gaiolas.largura_mesa_cilindros[s]);
  return mesa && *mesa > 0 ? mesa : std::nullopt;
}

// The typed groove of pass p as the oracle judges it, for the groove types it lays out.
std::optional<Juizo> oraculo(const Projeto& prj, int p) {
  const auto& col = prj.dados_passe[p];
  const int d = prj.deslocamento_idioma;
  const Celula& tipo = prj.dados_equip[p][col_equip::tipo_canal];
  const auto n = [&](int c) { return numero_opcional(col[c]).value_or(0.0); };
  const double s0 = std::max(0.0, n(col_passe::luz_de_projeto));
  Juizo j;
  const auto profundo = [&](double h) {
    if (h > 0 && s0 > 0 && !(h / 2 > s0 / 2)) falha(j, "sem profundidade");
  };
  const auto na_mesa = [&](double w) {
    const auto mesa = mesa_do_passe(prj, p);
    if (mesa && w > *mesa) falha(j, "mais largo que a mesa");
  };
  const auto flanco_reto = [&](double graus) { return graus >= 0 && graus < 90; };
  const double grau = std::atan(1.0) / 45;
  if (e_tipo(tipo, {TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco}, d)) {
    namespace k = col_passe::caixa;
    if (!flanco_reto(n(k::angulo_lateral))) falha(j, "ângulo");
    const double alfa = n(k::angulo_lateral) != 0                     ? n(k::angulo_lateral) * grau
                        : e_tipo(tipo, TipoCanal::OvalSueco, d) ? std::atan(1.0)
                                                                      : std::atan(0.15);
    profundo(n(k::altura));
    na_mesa(n(k::largura));
    if (j.possivel && n(k::largura) > 0 && n(k::altura) > 0)
      caixa(j, n(k::largura), n(k::altura), s0, alfa, std::max(0.0, n(k::raio_fundo)));
    return j;
  }
  if (e_tipo(tipo, {TipoCanal::Redondo, TipoCanal::RedondoTorce}, d)) {
    namespace k = col_passe::redondo;
    if (!flanco_reto(n(k::angulo_lateral))) falha(j, "ângulo");
    na_mesa(n(k::diametro));
    const double D = n(k::diametro), H = n(k::altura);
    // The circle's centre, H/2 − D/2 from the centre line, no deeper in the roll than its surface,
    // and the point of its arc 30° above the centre no lower than the surface.
    if (D > 0 && H > 0 && col[k::altura] != col[k::diametro]) {
      const Ponto centro{0, H / 2 - D / 2};
      const Ponto a30 = centro + (D / 2) * Ponto{std::cos(30 * grau), std::sin(30 * grau)};
      if (centro.y > s0 / 2) falha(j, "o centro fica dentro do cilindro");
      if (a30.y < s0 / 2) falha(j, "não chega aos 30°");
    }
    return j;
  }
  if (e_tipo(tipo, TipoCanal::Dogbone, d)) {
    namespace k = col_passe::dogbone;
    if (!flanco_reto(n(k::angulo_lateral))) falha(j, "ângulo");
    profundo(n(k::altura));
    na_mesa(n(k::largura_teorica));
    const double alfa = n(k::angulo_lateral) != 0 ? n(k::angulo_lateral) * grau : 25 * grau;
    const double teta = n(k::angulo_centro) != 0 ? n(k::angulo_centro) * grau : 45 * grau;
    if (j.possivel && n(k::largura_teorica) > 0 && n(k::altura) > 0 && alfa > 0)
      caixa(j, n(k::largura_teorica), n(k::altura), s0, alfa, 0);
    if (j.possivel && n(k::largura_teorica) > 0 && n(k::altura) > 0 && alfa > 0 && teta > 0 && teta < 90 * grau)
      dogbone(j, n(k::largura_teorica), n(k::altura), s0, alfa, teta, std::max(0.0, n(k::raio_fundo)),
              std::max(0.0, n(k::raio_fundo_interno)), std::max(0.0, n(k::raio_fundo_externo)), n(k::altura_centro),
              n(k::largura_centro), n(k::largura_meio));
    return j;
  }
  if (e_tipo(tipo, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal}, d)) {
    namespace k = col_passe::diamante;
    profundo(n(k::diagonal_menor));
    na_mesa(n(k::diagonal_maior));
    const double D = n(k::diagonal_maior), dm = n(k::diagonal_menor);
    if (D > 0 && dm > 0 && !(D > dm)) falha(j, "diagonais trocadas");
    // Flanks from the bottom corner (0, d/2) to (D/2, 0); the bottom radius touches both, above
    // the roll surface.
    const double r = std::max(0.0, n(k::raio_fundo));
    if (j.possivel && D > 0 && r > 0) {
      const Ponto canto{0, dm / 2}, u = (1 / std::hypot(D / 2, dm / 2)) * Ponto{D / 2, -dm / 2};
      const Ponto fora{-u.y, u.x};  // up and away from the axis: into the roll
      const Reta flanco{canto, u, {-fora.x, -fora.y}};
      const Reta espelho{canto, {-u.x, u.y}, {fora.x, -fora.y}};
      if (tangentes(flanco, espelho, r).first.y < s0 / 2 - 1e-9) falha(j, "o raio do fundo passa da superfície");
    }
    return j;
  }
  if (e_tipo(tipo, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, d)) {
    namespace k = col_passe::oval;
    profundo(n(k::altura));
    na_mesa(n(k::largura));
    if (!(n(k::altura) < n(k::largura))) falha(j, "mais alto que largo");
    return j;
  }
  if (e_tipo(tipo, TipoCanal::PasseCanteador, d)) {
    namespace k = col_passe::canteador;
    if (!flanco_reto(n(k::angulo_lateral_luz)) || !flanco_reto(n(k::angulo_lateral_fundo))) falha(j, "ângulo");
    profundo(n(k::altura));
    // Its flanks from the bottom's corners: at the lower angle over the half of the depth next to
    // the bottom, at the upper one over the half next to the roll surface, and on to the centre
    // plane; the width there within the barrel.
    if (j.possivel && n(k::largura_fundo) > 0 && n(k::altura) > s0) {
      const double fundo = (n(k::altura) - s0) / 2;
      const Ponto canto{n(k::largura_fundo) / 2, n(k::altura) / 2};
      const Ponto meio = canto + (fundo / 2) * Ponto{std::tan(n(k::angulo_lateral_fundo) * grau), -1};
      const Ponto no_centro = meio + (fundo / 2 + s0 / 2) * Ponto{std::tan(n(k::angulo_lateral_luz) * grau), -1};
      na_mesa(2 * no_centro.x);
    }
    // The bottom radius: the arc tangent to the bottom and to the lower flank (a missing angle
    // takes the other, both missing a taper of 15 %) must touch the bottom beside the axis and
    // the lower flank within its half of the depth.
    const double r = std::max(0.0, n(k::raio_fundo)), w = n(k::largura_fundo), H = n(k::altura);
    if (j.possivel && r > 0 && w > 0 && H > s0) {
      const double graus = n(k::angulo_lateral_fundo) != 0 ? n(k::angulo_lateral_fundo) : n(k::angulo_lateral_luz);
      const double beta = graus != 0 ? graus * grau : std::atan(0.15);
      const Ponto canto{w / 2, H / 2};
      const Reta fundo{canto, {1, 0}, {0, -1}};
      const Reta flanco{canto, {std::sin(beta), -std::cos(beta)}, {-std::cos(beta), -std::sin(beta)}};
      const auto [no_fundo, no_flanco] = tangentes(fundo, flanco, r);
      const double meio_da_profundidade = H / 2 - (H - s0) / 4;
      if (no_fundo.x < -1e-9) falha(j, "o raio do fundo passa do eixo");
      else if (no_flanco.y < meio_da_profundidade - 1e-9) falha(j, "o raio do fundo passa do flanco inferior");
    }
    // The collar fillet: the arc tangent to the upper flank, which leaves the middle of the depth at
    // its own angle, and to the roll surface, on the roll's side of both; it must touch the upper
    // flank within its half of the depth.
    const double rc = std::max(0.0, n(k::raio_concordancia));
    if (j.possivel && rc > 0 && H > s0) {
      const double graus = n(k::angulo_lateral_luz) != 0 ? n(k::angulo_lateral_luz) : n(k::angulo_lateral_fundo);
      const double beta = graus != 0 ? graus * grau : std::atan(0.15);
      const Ponto meio{0, H / 2 - (H - s0) / 4};
      const Reta flanco{meio, {std::sin(beta), -std::cos(beta)}, {std::cos(beta), std::sin(beta)}};
      const Reta superficie{{0, s0 / 2}, {1, 0}, {0, 1}};
      if (tangentes(flanco, superficie, rc).first.y > meio.y + 1e-9) falha(j, "o raio na concordância passa do flanco");
    }
    return j;
  }
  // The box oval in one roll: its top corners (±Bc/2, s0/2) on the roll surface, its bottom
  // corners (±Bf/2, s0/2 + D) below them, the straight wall from the top corner down to
  // s0/2 + Dw, the side arcs' centres (±Br/2) within the top.
  if (e_tipo(tipo, TipoCanal::OvalCaixaHV, d)) {
    namespace k = col_passe::oval_caixa;
    na_mesa(n(k::largura_canal));
    const Ponto topo{n(k::largura_canal) / 2, s0 / 2};
    const Ponto fundo = topo + Ponto{n(k::largura_fundo) / 2 - topo.x, n(k::profundidade_canal)};
    const Ponto pe_da_parede = topo + Ponto{0, n(k::profundidade_parede)};
    if (numero_opcional(col[k::profundidade_canal]) && !(fundo.y > topo.y)) falha(j, "sem profundidade");
    if (topo.x > 0 && n(k::largura_fundo) > 0 && !(fundo.x < topo.x)) falha(j, "o fundo passa do topo");
    if (topo.x > 0 && n(k::largura_centros_raios_laterais) > 0 && !(n(k::largura_centros_raios_laterais) / 2 < topo.x))
      falha(j, "os centros dos raios laterais passam do topo");
    if (n(k::profundidade_canal) > 0 && n(k::profundidade_parede) > 0 && pe_da_parede.y > fundo.y)
      falha(j, "a parede passa do fundo");
    return j;
  }
  // The slitting groove's ridge: its two flanks leave the tip at half the centre angle from the
  // vertical (a missing angle takes 60°). A flank is a ray from the tip: it runs into the roll only
  // while the angle it opens from the vertical into the roll is below a right angle; at a right
  // angle it runs flat, beyond it back out, whatever number of turns the angle holds.
  if (e_tipo(tipo, TipoCanal::Slit, d)) {
    namespace k = col_passe::slit;
    if (!flanco_reto(n(k::angulo_lateral))) falha(j, "ângulo");
    const double abertura = (n(k::angulo_centro) != 0 ? n(k::angulo_centro) : 60) / 2;  // from the vertical
    if (!(abertura >= 0 && abertura < 90)) falha(j, "a crista não se forma");
    return j;
  }
  // Squares stand on a corner: their width at the centre plane is their diagonal.
  if (e_tipo(tipo, TipoCanal::Quadrado, d)) {
    na_mesa(std::hypot(n(col_passe::quadrado::lado), n(col_passe::quadrado::lado)));
    return j;
  }
  // The self-centring square's side meets the centre plane at its half diagonal; its side arc laid
  // out by the side radius where one is typed, else by the concavity (a negative one not laid out).
  if (e_tipo(tipo, TipoCanal::QuadradoAutoCentrante, d)) {
    namespace k = col_passe::quadrado_auto_centrante;
    const double L = n(k::lado), rb = std::max(0.0, n(k::raio_fundo)), Rs = n(k::raio_lateral);
    const double h = L / std::sqrt(2.0);
    na_mesa(2 * intersecao({{0, h}, {1, -1}, {-1, -1}}, {{0, 0}, {1, 0}, {0, 1}}).x);
    if (j.possivel && L > 0 && Rs > 0) quadrado_auto_centrante(j, L, rb, Rs);
    if (j.possivel && L > 0 && Rs == 0 && n(k::concavidade) > 0)
      quadrado_auto_centrante(j, L, rb, 0, n(k::concavidade));
    return j;
  }
  return std::nullopt;
}

// The values tried in column c of a pass: scaled, up to a thousandfold (a bound far above the value,
// as a collar fillet's or a concavity's, lies between two of them), the stand's barrel length and
// twice it (a width the scaled values leave far inside the barrel reaches it), angles across the
// quadrant, and around the oracle's own bound, found by bisection between a value it takes and one
// it does not.
std::vector<double> valores_tentados(Projeto& prj, int p, int c, double v, bool angulo) {
  std::vector<double> r;
  if (angulo) {
    r = {0, 10, 30, 45, 60, 75, 85, 89.99, 90};
  } else {
    for (double f : {0.1, 0.2, 0.5, 0.8, 0.95, 1.05, 1.25, 2.0, 5.0, 10.0, 1e3}) r.push_back(v * f);
    if (const auto mesa = mesa_do_passe(prj, p)) r.push_back(*mesa), r.push_back(2 * *mesa);
    std::sort(r.begin(), r.end());
  }
  Celula& celula = prj.dados_passe[p][c];
  const Celula antes = celula;
  const auto possivel = [&](double x) {
    celula = texto_do_numero(x);
    const auto j = oraculo(prj, p);
    return !j || j->possivel;
  };
  const std::vector<double> base = r;
  for (std::size_t i = 0; i + 1 < base.size(); ++i) {
    double a = base[i], b = base[i + 1];
    if (possivel(a) == possivel(b)) continue;
    const bool pa = possivel(a);
    for (int k = 0; k < 50; ++k) {
      const double m = (a + b) / 2;
      (possivel(m) == pa ? a : b) = m;
    }
    // Either side of the bound, a ten-millionth of the value away.
    const double passo = (b > a ? 1e-7 : -1e-7) * std::max(1.0, std::abs(a));
    for (double x : {a - passo, b + passo, a - 1e4 * passo, b + 1e4 * passo}) r.push_back(x);
  }
  celula = antes;
  return r;
}

// A reason names a value by its label, within a sentence in lower case ("luz de projeto 6").
std::string minusculas(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

const auto& kLaminadores = laminadores_dos_canais();

// The groove of pass p with every length the oracle reads (the gaps and each groove column but
// its angles) scaled by f.
void escala_canal(Projeto& prj, int p, const std::vector<std::pair<int, LinhaTecnica>>& linhas, double f) {
  for (int c : {col_passe::luz, col_passe::luz_de_projeto}) {
    if (const auto v = numero_opcional(prj.dados_passe[p][c])) prj.dados_passe[p][c] = texto_do_numero(*v * f);
  }
  for (const auto& [c, linha] : linhas) {
    if (linha == LinhaTecnica::AnguloLateral || linha == LinhaTecnica::AnguloLateralLuz ||
        linha == LinhaTecnica::AnguloLateralFundo || linha == LinhaTecnica::AnguloCentro ||
        c == col_passe::luz_de_projeto)
      continue;
    if (const auto v = numero_opcional(prj.dados_passe[p][c])) prj.dados_passe[p][c] = texto_do_numero(*v * f);
  }
}

// The groove of pass p scaled as a whole until it just fits the stand's barrel: its shape, and so
// every bound but the barrel's, kept. The factor is the oracle's own bound, by bisection between
// the groove as typed and one every length of which is four barrels; nothing when that one fits.
std::optional<double> escala_ate_a_mesa(Projeto& prj, int p, const std::vector<std::pair<int, LinhaTecnica>>& linhas) {
  const auto mesa = mesa_do_passe(prj, p);
  if (!mesa) return std::nullopt;
  const auto linha = prj.dados_passe[p];
  double menor = 0;
  for (const auto& [c, l] : linhas)
    if (const auto v = numero_opcional(linha[c]); v && *v > 0 && (menor == 0 || *v < menor)) menor = *v;
  if (!(menor > 0)) return std::nullopt;
  const auto possivel = [&](double f) {
    prj.dados_passe[p] = linha;
    escala_canal(prj, p, linhas, f);
    const auto j = oraculo(prj, p);
    prj.dados_passe[p] = linha;
    return !j || j->possivel;
  };
  double dentro = 1, fora = 4 * *mesa / menor;
  if (!possivel(dentro) || possivel(fora)) return std::nullopt;
  for (int k = 0; k < 60; ++k) {
    const double m = (dentro + fora) / 2;
    (possivel(m) ? dentro : fora) = m;
  }
  return dentro * (1 - 1e-3);
}

// Over every pass of the shipped examples and the all-types mills, every groove column and the
// design gap in turn at values inside, at and beyond the bounds of the outline: a groove the
// oracle finds no pair of rolls can hold, typed, is refused at its cell (nothing stored) or taken,
// and held by a file has its pass judged impossible (not blamed on the bar), the reason naming
// the value as typed; a groove the oracle finds possible is never judged impossible. Each groove
// is swept as typed and again scaled as a whole to just inside its stand's barrel, so that the
// column that sets its width crosses the barrel's bound there (and a self-centring square again
// with no side radius, its concavity then setting the side arc).
TEST(CanalPossivel, OContornoDecideORecusadoNaCelulaOuNomeado) {
  int impossiveis = 0, na_celula = 0, possiveis = 0, escalados = 0, pela_concavidade = 0;
  for (const auto& [nome, monta] : kLaminadores) {
    auto prj = projeto_calculado(monta);
    const auto tipado = prj->dados_passe;
    const auto equip = prj->dados_equip;
    const auto situacao = prj->situacao_calculo_passe;
    const int passes = prj->passes_analisados;
    const int d = prj->deslocamento_idioma;
    for (int p = 2; p <= passes; ++p) {
      if (!situacao[p] || !oraculo(*prj, p)) continue;
      const auto t = identifica_tipo_canal(apara(equip[p][col_equip::tipo_canal]), d);
      ASSERT_TRUE(t);
      const std::vector<int> rotulos = rotulos_dados_canal(*t);
      std::vector<std::pair<int, LinhaTecnica>> linhas = {{col_passe::luz_de_projeto, LinhaTecnica::LuzDeProjeto}};
      for (std::size_t i = 0; i < rotulos.size(); ++i)
        linhas.emplace_back(static_cast<int>(i) + 3, linha_do_texto(rotulos[i]));
      linhas.emplace_back(static_cast<int>(rotulos.size()) + 3, LinhaTecnica::RaioConcordancia);
      // The groove as typed, and scaled to just inside the barrel.
      std::vector<std::pair<std::string, decltype(prj->dados_passe)>> canais = {{"", tipado}};
      prj->dados_passe = tipado;
      if (const auto f = escala_ate_a_mesa(*prj, p, linhas)) {
        canais.push_back({" escalado " + texto_do_numero(*f), tipado});
        prj->dados_passe = tipado;
        escala_canal(*prj, p, linhas, *f);
        canais.back().second[p] = prj->dados_passe[p];
        ++escalados;
      }
      // A self-centring square with no side radius: its concavity sets the side arc.
      if (*t == TipoCanal::QuadradoAutoCentrante) {
        canais.push_back({" sem raio do lado", tipado});
        canais.back().second[p][col_passe::quadrado_auto_centrante::raio_lateral] = "";
        ++pela_concavidade;
      }
      for (const auto& [escala, colunas] : canais) {
        for (const auto& [c, linha] : linhas) {
          const auto v = numero_opcional(colunas[p][c]);
          if (!v) continue;
          const bool angulo = linha == LinhaTecnica::AnguloLateral || linha == LinhaTecnica::AnguloLateralLuz ||
                              linha == LinhaTecnica::AnguloLateralFundo;
          prj->dados_passe = colunas;
          for (double x : valores_tentados(*prj, p, c, *v, angulo)) {
            if (x < 0) continue;
            const std::string valor = texto_do_numero(x);
            prj->dados_passe = colunas;
            prj->dados_equip = equip;
            prj->dados_passe[p][c] = valor;
            const Juizo j = *oraculo(*prj, p);
            const std::string rotulo = rotulo_do_canal(*prj, p, c);
            SCOPED_TRACE(std::string(nome) + ", passe " + std::to_string(p - 1) + escala + ", " + rotulo + " " + valor +
                         (j.possivel ? "" : ": " + j.porque));
            if (j.possivel) {
              ++possiveis;
              const auto juizo = canal_impossivel(*prj, p);
              EXPECT_FALSE(juizo) << juizo->motivo;
              continue;
            }
            ++impossiveis;
            // Typed into the grid over the groove as it stood.
            prj->dados_passe = colunas;
            calcula_laminador(*prj);
            prj->passe_atual = static_cast<decltype(prj->passe_atual)>(p);
            CelulaEditada celula{linha, c, apara(equip[p][col_equip::tipo_canal])};
            const ResultadoEdicao r = EditaCelulaCanal(*prj, celula, valor);
            if (r.restaura_anterior) {
              EXPECT_EQ(std::string(prj->dados_passe[p][c]), std::string(colunas[p][c]));
              ++na_celula;
            }
            // Taken at the cell, or held by a file (a refused one too): the pass names it.
            prj->dados_passe = colunas;
            prj->dados_passe[p][c] = valor;
            calcula_laminador(*prj);
            EXPECT_FALSE(prj->situacao_calculo_passe[p]);
            const std::string& motivo = prj->motivo_nao_calculado[p];
            // Named as a groove that cannot exist, not blamed on the bar.
            const auto juizo = canal_impossivel(*prj, p);
            EXPECT_TRUE(juizo && juizo->motivo == motivo) << motivo;
            EXPECT_NE(minusculas(motivo).find(minusculas(rotulo + " " + valor)), std::string::npos) << motivo;
          }
        }
      }
    }
  }
  EXPECT_GT(possiveis, 0);
  EXPECT_GT(impossiveis, 0);
  EXPECT_GT(na_celula, 0);
  EXPECT_EQ(na_celula, impossiveis);  // from a groove that exists, every value that breaks it is refused
  EXPECT_GT(escalados, 0);
  EXPECT_GT(pela_concavidade, 0);
}

// A round whose height is a little above its diameter, within its design gap, closes in its
// height whatever its flank angle: at small angles its arc meets the roll surface before the flank
// starts, and the pass calculates and reduces as at larger ones.
TEST(CanalPossivel, RedondoQueFechaNaAlturaCalculaEmTodoAngulo) {
  int redondos = 0;
  for (void (*monta)(Projeto&) : {monta_exemplo_laminador_barras, monta_exemplo_redondos, monta_redondos}) {
    auto prj = projeto_calculado(monta);
    const auto colunas = prj->dados_passe;
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      namespace k = col_passe::redondo;
      if (!prj->situacao_calculo_passe[p] ||
          !e_tipo(prj->dados_equip[p][col_equip::tipo_canal], TipoCanal::Redondo, prj->deslocamento_idioma))
        continue;
      const double D = *numero_opcional(colunas[p][k::diametro]);
      const double s0 = numero_opcional(colunas[p][col_passe::luz_de_projeto]).value_or(0.0);
      if (!(s0 > 0)) continue;
      ++redondos;
      for (int graus = 1; graus <= 15; ++graus) {
        SCOPED_TRACE("passe " + std::to_string(p - 1) + " a " + std::to_string(graus) + "°");
        prj->dados_passe = colunas;
        prj->dados_passe[p][k::altura] = texto_do_numero(D + 0.2 * s0);
        prj->dados_passe[p][k::angulo_lateral] = std::to_string(graus);
        calcula_laminador(*prj);
        EXPECT_TRUE(prj->situacao_calculo_passe[p]) << prj->motivo_nao_calculado[p];
        EXPECT_GT(prj->resultados_passe[p][slot::reducao_area], 0);
      }
    }
  }
  EXPECT_GT(redondos, 0);
}

}  // namespace
