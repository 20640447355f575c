/*
 * Takes what the user typed or picked on the raw material, initial section, process and losses
 * pages and writes it into the project's text tables. A typed value is first matched to its field,
 * by caption or by row number, then checked, converted and stored, so a refusal leaves the project
 * as it was. The pages share state: while the answer in `dados_equip[1][17]` is text 808, raw
 * material edits are mirrored into row 1, the initial section. That mirroring depends on the raw
 * material kind in general field 27, which decides the columns used.
 */
#include "model/edicao_dados_projeto.h"

#include <cmath>

#include "model/disposicao_passes.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"

namespace {

constexpr std::size_t kLarguraCampo = 150;  // every column of the per-pass and general tables
constexpr std::size_t kLarguraAco = 50;     // geral.aco_laminado

// The answer is stored as interface text, so this compares with text 808 rather than with a flag.
bool secao_e_materia_prima(const Projeto& prj) { return prj.dados_equip[1][17] == tx(prj, 808); }

// A value that is empty, blanks only, or a number in the interface language.
bool vazio_ou_numero(const Projeto& prj, const std::string& texto) {
  return sem_brancos(texto).empty() || e_numero(prj, texto);
}

// Blank text is kept as typed instead of being passed to the number conversion, so a field can be
// cleared.
std::string guardado(const Projeto& prj, const std::string& texto) {
  return sem_brancos(texto).empty() ? texto : convertido(prj, texto);
}

}  // namespace

TipoMateriaPrima tipo_materia_prima(const Projeto& prj) {
  // Squares and rounds can each be stored under two different texts. An empty field gives
  // `nenhum`, while a text that matches nothing gives `outro`; neither has dimensions that can be
  // copied to the initial section.
  const std::string& k = prj.dados_gerais[27];
  if (k == tx(prj, 488) || k == tx(prj, 549)) return TipoMateriaPrima::quadrado;
  if (k == tx(prj, 489) || k == tx(prj, 550)) return TipoMateriaPrima::redondo;
  if (k == tx(prj, 490)) return TipoMateriaPrima::slab;
  if (k.empty()) return TipoMateriaPrima::nenhum;
  return TipoMateriaPrima::outro;
}

FormaSecao forma_do_texto(const Projeto& prj, const std::string& s) {
  const int d = prj.deslocamento_idioma;
  // The stored shape may be a displayed name or a groove code, so both readings are tried for each
  // shape. The two flat-table grooves count as a rectangle.
  const auto codigo = tipo_pelo_codigo(s);
  if (s == nome_tipo_canal(TipoCanal::Quadrado, d) || codigo == TipoCanal::Quadrado) return FormaSecao::quadrado;
  if (s == nome_tipo_canal(TipoCanal::Redondo, d) || codigo == TipoCanal::Redondo) return FormaSecao::redondo;
  if (s == tx(prj, 464) || codigo == TipoCanal::MesaLisaH || codigo == TipoCanal::MesaLisaHV)
    return FormaSecao::retangulo;
  return FormaSecao::nenhuma;
}

// -------------------------------------------------------------------------------------------------
// Commits.

Resultado EditaMateriaPrima(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const std::string& legenda = campo.legenda;
  const TipoMateriaPrima tipo = tipo_materia_prima(prj);
  // A `coluna` of 0 means that the field has no counterpart in the initial section, as with
  // general fields 30 and 31.
  int geral = 0, coluna = 0;  // the general field and the column of the initial section
  if (legenda.empty()) return aceita();
  if (legenda == tx(prj, 243) || legenda == tx(prj, 416) || legenda == tx(prj, 246)) geral = 28, coluna = 3;
  else if (legenda == tx(prj, 247)) geral = 3, coluna = 4;
  else if (legenda == tx(prj, 407))
    geral = 29, coluna = (tipo == TipoMateriaPrima::quadrado || tipo == TipoMateriaPrima::redondo) ? 4 : 5;
  else if (legenda == tx(prj, 552)) geral = 30;
  else if (legenda == tx(prj, 553)) geral = 31;
  else return aceita();

  if (!vazio_ou_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const std::string valor = guardado(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.dados_gerais[geral] = valor;
  // Keeps row 1 in step field by field, so an edit of the raw material needs no full copy.
  if (coluna != 0 && secao_e_materia_prima(prj)) prj.dados_passe[1][coluna] = valor;
  return aceita();
}

void copia_materia_prima_para_secao_inicial(Projeto& prj) {
  const auto& g = prj.dados_gerais;
  auto& e = prj.dados_equip[1];
  auto& p = prj.dados_passe[1];
  switch (tipo_materia_prima(prj)) {
    case TipoMateriaPrima::quadrado:
      e[1] = tx(prj, 372);
      p[3] = g[28];
      p[4] = g[29];
      break;
    case TipoMateriaPrima::redondo:
      e[1] = tx(prj, 364);
      p[3] = g[28];
      p[4] = g[29];
      break;
    // The slab is the one kind that takes three dimensions: general fields 28, 3 and 29 go to
    // columns 3, 4 and 5, in that order.
    case TipoMateriaPrima::slab:
      e[1] = tx(prj, 464);
      p[3] = g[28];
      p[4] = g[3];
      p[5] = g[29];
      break;
    // Without a known kind the shape and dimensions already in row 1 stay untouched.
    default:
      break;
  }
}

Resultado cmb_tarugo_Click(Projeto& prj, const std::string& item) {
  // The kind must be stored before the copy, because the copy reads it back from this field to
  // choose the shape.
  prj.dados_gerais[27] = item;
  if (secao_e_materia_prima(prj)) copia_materia_prima_para_secao_inicial(prj);
  return aceita();
}

std::string bojo_retangulo(double altura, double raio) {
  // A radius above half the height keeps the argument of asin below 1 for a positive height.
  // Written as negations, the tests also turn away NaN.
  if (!(raio > altura / 2) || !(raio > 0)) return {};
  const double a = std::asin(altura / (2 * raio));
  // The bulge is the sagitta of the arc, the radius minus its projection at the half angle. For
  // height 30 and radius 25 the sine is 0.6 and the cosine 0.8, so the bulge is 25 - 20 = 5.
  const double s = raio - raio * std::cos(a);
  // A non-negative number gets a leading blank in the place of the sign, and the decimal separator
  // is a point whatever the interface language.
  return (s >= 0 ? " " : "") + platform::plain_number(s, '.');
}

Resultado escolhe_secao_inicial(Projeto& prj, const CampoEditado& campo, const std::string& item) {
  const int linha = campo.linha;
  if (linha == 1) {
    prj.dados_equip[1][17] = item;
    if (item == tx(prj, 808)) copia_materia_prima_para_secao_inicial(prj);
  } else if (linha == 2) {
    prj.dados_equip[1][1] = item;
  }
  return aceita();
}

Resultado EditaCelulaSecaoInicial(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int linha = campo.linha;
  if (linha < 3 || linha > 5 || !campo.editavel) return aceita();
  if (!e_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const std::string valor = convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  auto& d = prj.dados_passe[1];
  // The page's row number is also the column of the pass table, which is why rows outside 3 to 5
  // are turned away first.
  d[linha] = valor;
  if (forma_do_texto(prj, prj.dados_equip[1][1]) == FormaSecao::retangulo && (linha == 4 || linha == 5)) {
    // Both values are read back from the row after the store, so editing either the height or the
    // radius recomputes the bulge from the current pair.
    const auto h = numero(prj, d[4]);
    const auto r = numero(prj, d[5]);
    if (h && r) {
      const std::string s = bojo_retangulo(*h, *r);
      if (!s.empty()) d[20] = s;
    }
  }
  return aceita();
}

Resultado EditaCelulaProcesso(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  if (!campo.editavel) return aceita();
  const std::string& legenda = campo.legenda;
  auto& g = prj.dados_gerais;

  // Handled ahead of the numeric check below, which would refuse a description.
  if (legenda == tx(prj, 509)) {  // the steel's description: any text, stored as typed
    if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
    g[2] = texto;
    return aceita();
  }
  if (!vazio_ou_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const bool vazio = sem_brancos(texto).empty();
  const std::string valor = vazio ? std::string() : convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));

  if (legenda == tx(prj, 516)) {  // first pass number
    // Clearing the field empties only the stored text; the numeric first pass and the pass
    // positions keep their values.
    if (vazio) {
      g[19] = valor;
      return aceita();
    }
    const auto n = le_contagem(prj, texto, 0, 999);
    if (!n) return recusa(mensagem_contagem(prj, 0, 999));
    // The number is held as text in field 19 and as an integer in the project, and the pass
    // positions are then updated from it. All three have to change together.
    g[19] = inteiro_texto(*n);
    prj.primeiro_passe_laminador = static_cast<std::int16_t>(*n);
    atualiza_posicao_passes(prj, *n);
    return aceita();
  }
  if (legenda == tx(prj, 517)) {  // passes analysed (free steel)
    // The count is parsed here only to check its range; what is stored is the converted text.
    if (!vazio && !le_contagem(prj, texto, 0, kMaxPasses)) return recusa(mensagem_contagem(prj, 0, kMaxPasses));
    g[20] = valor;
    return aceita();
  }
  struct Campo {
    int legenda, campo;
  };
  // Pairs of caption text and general field for the rows that need nothing beyond the numeric
  // check.
  static constexpr Campo kCampos[] = {{319, 5}, {80, 16}, {81, 17}, {818, 18}, {816, 21}, {890, 1}, {891, 32}};
  for (const Campo& c : kCampos)
    if (legenda == tx(prj, c.legenda)) {
      // Field 18 never becomes empty through this path: a blank entry is stored as "0".
      g[c.campo] = (c.campo == 18 && vazio) ? std::string("0") : valor;
      return aceita();
    }
  return aceita();
}

Resultado escolhe_processo(Projeto& prj, const std::vector<ItemAco>& acos, const CampoEditado& campo,
                           const std::string& item) {
  const std::string& legenda = campo.legenda;
  if (legenda == tx(prj, 473)) {
    for (int i = 0; i < 4; ++i)
      if (item == tx(prj, 484 + i)) prj.dados_gerais[26] = inteiro_texto(i);
    return aceita();
  }
  if (legenda != tx(prj, 508)) return aceita();
  // This item is a request to open the list of steels, not a steel, so it returns before anything
  // is stored.
  if (item == tx(prj, 819)) {
    Resultado r;
    r.abre_lista_acos = true;
    return r;
  }
  if (conta_caracteres(item) > kLarguraAco) return recusa(mensagem_comprimento(prj, kLarguraAco));
  prj.aco_laminado_projeto = Valor(item);
  std::string fator = "1";
  for (const ItemAco& a : acos)
    if (a.id != 0 && a.nome == item) {
      fator = convertido(prj, a.fator);
      break;
    }
  prj.dados_gerais[5] = fator;
  return aceita();
}

Resultado EditaCelulaPerdas(Projeto& prj, const CampoEditado& campo, const std::string& texto) {
  const int linha = campo.linha;
  auto& g = prj.dados_gerais;
  if (linha == 1 || linha == 2) {
    if (!e_numero(prj, texto)) return recusa(mensagem_numero(prj));
    g[linha == 1 ? 14 : 15] = convertido(prj, texto);
    return aceita();
  }
  if (linha == 3) {
    const auto n = le_contagem(prj, texto, 0, kMaxDespontes);
    if (!n) return recusa(mensagem_contagem(prj, 0, kMaxDespontes));
    prj.numero_despontes_projeto = Valor(*n);
    return aceita();
  }
  // From row 4 on, rows come in pairs, one pair per shear: rows 4 and 5 give k = 1, rows 10 and 11
  // give k = 4, and row 12 gives 5, which is out of range.
  const int k = (linha - 2) / 2;
  if (k < 1 || k > kMaxDespontes) return aceita();
  const std::string valor = convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  // Even rows fill general fields 6 to 9 and odd rows fields 10 to 13, just below the 14 and 15
  // used by rows 1 and 2. Row 7 has k = 2 and goes to field 11.
  g[(linha % 2 == 0) ? 5 + k : 9 + k] = valor;
  return aceita();
}
