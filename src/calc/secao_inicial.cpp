// The initial section (row 1): the square, round or rectangular bar that enters the first pass.
#include <cmath>

#include "calc/tipos_do_texto.h"
#include "calc/calculo.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"

namespace {

const double kPi = 4 * std::atan(1.0);
const double kRaiz2 = std::sqrt(2.0);

// Both branches give the same area and the same rounded diagonal; they differ in which dimension
// goes to the entry fields of the next pass. With a = 100 and r = 10 the area is about 9914.16 and
// the diagonal about 133.14.
bool secao_quadrada(Projeto& prj) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& linha1 = prj.dados_passe[1];
  const double a = numero_estrito(linha1[col_passe::secao_inicial::lado]);
  const double r = numero_estrito(linha1[col_passe::secao_inicial::raio_canto]);
  // The groove of row 2, the first pass, decides how the bar is turned, so changing that groove
  // calls for this section to be calculated again.
  if (e_tipo(prj.dados_equip[2][col_equip::tipo_canal], {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal},
                   prj.deslocamento_idioma)) {
    // Before a diamond the bar enters on its diagonal (corners rounded to r).
    const double diagonal = 2 * (a / kRaiz2 - r * (kRaiz2 - 1));
    pc.altura_entrada_seguinte = diagonal;
    pc.largura_saida = diagonal;
    pc.largura_entrada_seguinte = diagonal;
    pc.altura_saida = diagonal;
    pc.raio_luz = r;
    pc.raio_fundo = r;
    pc.lado = a;
    // The four rounded corners together lose a square of side 2r minus a circle of radius r: 400 -
    // 314.16 = 85.84 for r = 10.
    pc.area_saida = a * a - ((2 * r) * (2 * r) - kPi * r * r);
    // This is the height of the quarter-circle corner arc above its chord, r(1 - 1/√2), about 2.93
    // for r = 10.
    linha1[col_passe::medida_auxiliar_barra] = texto_do_numero(r / kRaiz2 - r * (kRaiz2 - 1));
  } else {
    // Otherwise it enters flat.
    pc.largura_entrada_seguinte = a;
    pc.altura_entrada_seguinte = a;
    pc.raio_luz = r;
    pc.raio_fundo = r;
    pc.area_saida = a * a - (2 - kPi / 2) * (pc.raio_luz * pc.raio_luz + pc.raio_fundo * pc.raio_fundo);
    // Height and width at the exit hold the diagonal even though the bar lies flat; the side is in
    // the entry fields set above.
    pc.altura_saida = a * kRaiz2 - 2 * pc.raio_fundo * (kRaiz2 - 1);
    pc.largura_saida = a * kRaiz2 - 2 * pc.raio_luz * (kRaiz2 - 1);
    pc.lado = a;
    // Read back from row 1 because grava_resultado_passe will write raio_concordancia into the
    // same slot.
    pc.raio_concordancia = prj.resultados_passe[1][slot::geometria_canal_53];
    pc.largura_canal_teorico = pc.altura_entrada_seguinte;
    linha1[col_passe::medida_auxiliar_barra] = texto_do_numero(pc.raio_luz * (1 / kRaiz2 - (kRaiz2 - 1)));
  }
  return true;
}

bool secao_redonda(Projeto& prj) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& linha1 = prj.dados_passe[1];
  const std::string texto_d = linha1[col_passe::secao_inicial::diametro];
  const double d = numero_estrito(texto_d);
  pc.largura_entrada_seguinte = d;
  pc.altura_entrada_seguinte = d;
  pc.largura_saida = d;
  // The diameter is passed on as the user's own text, while the radius below is written from the
  // calculated number.
  linha1[4] = texto_d;
  pc.raio_luz = d / 2;
  pc.raio_fundo = d / 2;
  pc.area_saida = kPi * d * d / 4;
  linha1[8] = texto_do_numero(pc.raio_fundo);
  pc.largura_canal_teorico = d;
  return true;
}

// The narrow sides are circular arcs of radius r spanning the height h; radius 0 is a sharp
// rectangle. A radius of at most h/2 (other than 0) has no such arc: not calculated.
bool secao_retangular(Projeto& prj) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& linha1 = prj.dados_passe[1];
  const double b = numero_estrito(linha1[col_passe::secao_inicial::largura]);
  const double h = numero_estrito(linha1[col_passe::secao_inicial::altura]);
  const double r = numero_estrito(linha1[col_passe::secao_inicial::raio_canto_retangulo]);
  // Refuses before any field is written. With h = 100 a radius of 50 is refused and 60 is
  // accepted; this also keeps the arcsine argument below 1.
  if (r != 0 && r <= h / 2) return false;
  pc.largura_entrada_seguinte = b;
  pc.largura_saida = b;
  pc.altura_entrada_seguinte = h;
  pc.altura_media_saida = h;
  pc.raio_luz = r;
  if (r == 0) {
    linha1[col_passe::medida_auxiliar_barra] = texto_do_numero(0);
    pc.area_saida = b * h;
    return true;
  }
  // Half the angle the side arc spans; f is then the arc's height over its chord. For h = 100 and
  // r = 60, theta is about 0.985 rad and f about 26.83.
  const double theta = arco_seno((h / 2) / r);
  const double f = r - r * std::cos(theta);
  linha1[col_passe::medida_auxiliar_barra] = texto_do_numero(f);
  const double phi = arco_seno((r - f) / r);
  const double setor = (kPi * phi * r * r / 4) / (kPi / 2);
  const double triangulo = (h / 2) * (r - f) / 2;
  // Half of one side's circular segment: a quarter circle less the sector of angle phi and the
  // triangle next to it. With the same numbers, 2827.4 - 1054.2 - 829.2 gives about 944.
  const double meia_calota = kPi * r * r / 4 - setor - triangulo;
  // The straight middle plus four half segments, two on each side; b = 200 gives about 14633 +
  // 3776 = 18409.
  pc.area_saida = h * (b - 2 * f) + 4 * meia_calota;
  return true;
}

}  // namespace

// Picks the shape from row 1 and reports failure by returning false. A type outside the three
// groups leaves calculada false and ends like a failed calculation.
bool calcula_secao_inicial(Projeto& prj) {
  const Celula& forma = prj.dados_equip[1][col_equip::tipo_canal];
  bool calculada = false;
  try {
    if (e_tipo(forma, TipoCanal::Quadrado, prj.deslocamento_idioma))
      calculada = secao_quadrada(prj);
    else if (e_tipo(forma, TipoCanal::Redondo, prj.deslocamento_idioma))
      calculada = secao_redonda(prj);
    else if (e_tipo(forma, {TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal, TipoCanal::MesaLisaHV,
                            TipoCanal::MesaLisaH}, prj.deslocamento_idioma))
      calculada = secao_retangular(prj);
    if (calculada) {
      grava_resultado_passe(prj, 1);
      // The check runs on the stored row, so it comes after the store. A side of 1e200 is itself
      // finite, but its square overflows to infinity and rejects the section.
      for (double v : prj.resultados_passe[1])
        if (!std::isfinite(v)) calculada = false;  // a size beyond the range of numbers
    }
  } catch (const std::exception&) {
    calculada = false;
  }
  // A failed section leaves no partial results in row 1, though texts already written to
  // dados_passe[1] stay.
  if (!calculada) prj.resultados_passe[1].fill(0);
  prj.situacao_calculo_passe[1] = calculada;
  return calculada;
}
