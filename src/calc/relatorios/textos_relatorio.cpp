#include "calc/relatorios/textos_relatorio.h"

#include <cmath>

#include "model/campos.h"
#include "model/conversao.h"
#include "model/notas.h"
#include "model/projeto.h"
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

std::string abreviatura_canal(const std::string& tipo, int d) {
  // Each row: the codes and text numbers that match, then the text of the abbreviation.
  struct Linha {
    std::vector<const char*> codigos;
    std::vector<int> textos;
    int resultado;
  };
  static const Linha linhas[] = {
      {{"QUAD"}, {231}, 685},         {{"OVAL"}, {229}, 686},         {{"REDO"}, {232, 365, 364}, 687},
      {{"DIAM"}, {358}, 688},         {{"DIAH"}, {359}, 689},         {{"CAIX"}, {360}, 690},
      {{"CAIH"}, {361}, 691},         {{"SUEC"}, {354}, 692},         {{"LISO"}, {362, 366}, 693},
      {{"LISH"}, {363, 367}, 694},    {{"CAPE"}, {369}, 695},         {{"QUAC"}, {368}, 696},
      {{"DOGB"}, {370}, 697},         {{"SLIT"}, {371}, 698},
  };
  for (const Linha& l : linhas) {
    for (const char* c : l.codigos)
      if (tipo == c) return texto(l.resultado, d);
    for (int n : l.textos)
      if (tipo == texto(n, d)) return texto(l.resultado, d);
  }
  return {};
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
