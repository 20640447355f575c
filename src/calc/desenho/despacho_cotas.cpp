/*
 * Turns a groove type's display name into a family of dimension-line routines in two stages: the
 * name is looked up in the given language, then the type picks the family. Only the round,
 * box-like and edging types read the extra conditions; the rest map straight to one family or to
 * none.
 */
#include "calc/desenho/despacho_cotas.h"

#include "calc/angulo_lateral_redondo.h"
#include "calc/erro_calculo.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"

std::optional<FamiliaCotas> familia_cotas(const std::string& tipo_canal, int deslocamento_idioma,
                                          const CondicaoCotas& c) {
  const auto t = tipo_pelo_nome(tipo_canal, deslocamento_idioma);
  if (!t) return std::nullopt;
  switch (*t) {
    case TipoCanal::DiamanteTorce:
    case TipoCanal::DiamanteHorizontal:
      return FamiliaCotas::Diamante;
    case TipoCanal::Redondo:
    case TipoCanal::RedondoTorce: {
      // The flanks the groove is calculated and outlined with; columns that are no number keep
      // the plain reading of the angle alone.
      double a;
      try {
        // The effective flank angle decides, not the stored text alone, because a round groove
        // with an empty angle but a height of its own can still have flanks.
        a = graus_lateral_redondo(c.diametro, c.altura, c.angulo_lateral);
      } catch (const ErroCalculo&) {
        a = platform::parse_number_pt(c.angulo_lateral).value_or(0.0);
      }
      // The comparison is exact: 0.5 degrees already selects RedondoAngulo.
      return a == 0 ? FamiliaCotas::Redondo : FamiliaCotas::RedondoAngulo;
    }
    case TipoCanal::QuadradoAutoCentrante:
      return FamiliaCotas::QuadradoAutoCentrante;
    case TipoCanal::Quadrado:
      return FamiliaCotas::Quadrado;
    case TipoCanal::MesaLisaHV:
    case TipoCanal::MesaLisaH:
      return FamiliaCotas::MesaLisa;
    case TipoCanal::CaixaHV:
    case TipoCanal::CaixaH:
    case TipoCanal::OvalSueco:
      return c.fundo_abaulado ? FamiliaCotas::CaixaAbaulado : FamiliaCotas::Caixa;
    case TipoCanal::PasseCanteador:
      // The flat bottom is settled first, so the two options count only on a crowned one; with
      // both set, concave wins.
      if (!c.fundo_abaulado) return FamiliaCotas::Canteador;
      if (c.opt_concavo) return FamiliaCotas::CanteadorConcavo;
      if (c.opt_convexo) return FamiliaCotas::CanteadorConvexo;
      return std::nullopt;
    case TipoCanal::Oval:
    case TipoCanal::OvalHorizontal:
      return FamiliaCotas::Oval;
    case TipoCanal::Slit:
      return FamiliaCotas::Slit;
    case TipoCanal::Dogbone:
      return FamiliaCotas::Dogbone;
    case TipoCanal::OvalCaixaHV:
      return FamiliaCotas::OvalCaixa;
    case TipoCanal::OvalRaioDuplo:
    case TipoCanal::Retangulo:
    case TipoCanal::RetanguloHorizontal:
      return std::nullopt;
  }
  return std::nullopt;
}
