#include "calc/relatorios/textos_relatorio.h"

#include <cmath>

#include "model/campos.h"
#include "model/conversao.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/database.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

namespace {

// Whether the reports know the text as the type: by its code, or by a name compared as it stands (a
// name the language lacks is "", which the empty text then matches). The oval and the square go by
// their names of the older list instead of their display names; the round goes by both.
bool reconhece_tipo(const std::string& tipo, const RegistroTipoCanal& r, int d) {
  if (*r.codigo != '\0' && tipo == r.codigo) return true;
  switch (r.tipo) {
    case TipoCanal::Oval: return tipo == texto(kTextoAntigoOval, d);
    case TipoCanal::Quadrado: return tipo == texto(kTextoAntigoQuadrado, d);
    case TipoCanal::Redondo: return tipo == texto(kTextoAntigoRedondo, d) || tipo == nome_tipo_canal(r.tipo, d);
    default: return tipo == nome_tipo_canal(r.tipo, d);
  }
}

}  // namespace

std::string abreviatura_canal(const std::string& tipo, int d) {
  // A text that types of two abbreviations know (the empty one, where a language lacks names) takes
  // the abbreviation of the lower text number.
  int achada = 0;
  for (const RegistroTipoCanal& r : kTiposCanal)
    if (r.abreviatura != 0 && (achada == 0 || r.abreviatura < achada) && reconhece_tipo(tipo, r, d))
      achada = r.abreviatura;
  if (achada == 0) return {};
  return texto(achada, d);
}

bool LegendaCanais::canal_nao_listado(const std::string& tipo) const {
  for (const auto& c : canais_listados)
    if (c == tipo) return false;
  return true;
}

void LegendaCanais::registra(const std::string& tipo, int d) {
  if (!canal_nao_listado(tipo)) return;
  canais_listados.push_back(tipo);
  legenda_canais += abreviatura_canal(tipo, d) + " = " + tipo + " ";
  if (++contador_legenda == 4) {
    legenda_canais += "\r\n";
    contador_legenda = 0;
  }
}

std::string abreviatura_materia_prima(const std::string& tipo, int d) {
  if (d == 0) {
    if (tipo == "Tarugo Quadrado") return "Tarugo QD";
    if (tipo == "Tarugo Redondo") return "Tarugo RD";
    if (tipo == "Slab") return "Slab";
  } else if (d == 1000 || d == 3000) {
    if (tipo == "Palanquilla Cuadrada") return "Palan. CD";
    if (tipo == "Palanquilla Redonda") return "Palan. RD";
    if (tipo == "Slab") return "Slab";
  } else if (d != 2000) {
    return {};
  }
  return tipo;
}

std::string descricao_diametro_cilindro(const std::string& codigo, int d) {
  if (!numero_de(codigo, d)) return codigo;
  const double n = platform::leading_number(codigo);
  if (n == 0 || n == 1 || n == 2 || n == 3) return texto(484 + static_cast<int>(n), d);
  return {};
}

std::optional<double> soma_perdas_metalicas(const Projeto& prj) {
  std::optional<double> soma;
  for (int c = campo_geral::perda_desponte_1; c <= campo_geral::perda_sucata_pontas; ++c) {
    const std::string& v = prj.dados_gerais[c];
    if (v.empty()) continue;
    const auto n = numero_de(apara(v), prj.deslocamento_idioma);
    soma = soma.value_or(0) + n.value_or(0);
  }
  return soma;
}

std::string pega_numero_revisao(const std::string& caminho) {
  try {
    const auto notas = le_notas(caminho);
    return notas.empty() ? std::string() : notas.front().numrev;
  } catch (const std::exception&) {
    return {};
  }
}

std::map<std::string, std::string> numeros_desenho(const std::string& caminho) {
  std::map<std::string, std::string> r;
  try {
    platform::DbConnection db;
    db.open(caminho);
    auto rs = db.open_rowset("select idpasse, numero_desenho from dados_impressao");
    for (rs.move_first(); !rs.eof(); rs.move_next())
      r[rs.field("idpasse").to_text()] = rs.field("numero_desenho").to_text();
  } catch (const std::exception&) {
    r.clear();
  }
  return r;
}

std::string mascara_texto(const std::string& t, const std::string& mascara, int d) {
  if (const auto n = numero_de(t, d)) return platform::format_mask(*n, mascara);
  return t;
}

float converte_radianos_graus(float angulo) {
  const double pi = 4 * std::atan(1.0);
  return static_cast<float>(static_cast<double>(angulo) * 180.0 / pi);
}
