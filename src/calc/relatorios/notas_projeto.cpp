#include "calc/relatorios/notas_projeto.h"

#include "model/projeto.h"
#include "platform/database.h"

std::vector<Nota> notas_do_projeto(const Projeto& prj) {
  if (prj.conexao_projeto && prj.conexao_projeto->is_open()) {
    platform::DbRowSet rs = prj.conexao_projeto->open_rowset(
        "select datarev,idcount,numrev,autorrev,textorev from notas order by idcount desc");
    std::vector<Nota> notas;
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
      Nota n;
      n.idcount = rs.field("idcount").to_int();
      n.datarev = rs.field("datarev").to_text();
      n.numrev = rs.field("numrev").to_text();
      n.autorrev = rs.field("autorrev").to_text();
      n.textorev = rs.field("textorev").to_text();
      notas.push_back(std::move(n));
    }
    return notas;
  }
  try {
    return le_notas(prj.caminho_projeto);
  } catch (const std::exception&) {
    return {};
  }
}

std::string numero_revisao_projeto(const Projeto& prj) {
  const auto notas = notas_do_projeto(prj);
  return notas.empty() ? std::string() : notas.front().numrev;
}
