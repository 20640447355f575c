#include "model/acos.h"

#include <cctype>

#include "model/conversao.h"
#include "platform/database.h"
#include "platform/strings.h"

using platform::DbConnection;
using platform::DbRowSet;
using platform::DbValue;

std::string nome_aco(int id_texto, const std::string& descricao, int d) {
  if (descricao == "tov") return texto(id_texto, d);
  return descricao;
}

std::vector<AcoLista> carrega_lista_acos(const std::string& caminho, int estalistado, int d) {
  DbConnection db;
  db.open(caminho);
  DbRowSet rs = db.open_rowset("select * from acolaminados where estalistado = ?", {estalistado});
  std::vector<AcoLista> lista;
  for (rs.move_first(); !rs.eof(); rs.move_next()) {
    AcoLista a;
    a.id = static_cast<int>(rs.field("IDacolaminados").to_int());
    a.nome = nome_aco(static_cast<int>(rs.field("IDRestring").to_int()), rs.field("dsc_acolaminado").to_text(), d);
    lista.push_back(std::move(a));
  }
  return lista;
}

void muda_lista_aco(const std::string& caminho, int id, int estalistado) {
  DbConnection db;
  db.open(caminho);
  db.execute("update acolaminados set estalistado = ? where IDacolaminados = ?", {estalistado, id});
}

void apaga_item_lista(const std::string& caminho, int id) {
  DbConnection db;
  db.open(caminho);
  db.execute("delete from acolaminados where IDacolaminados = ?", {id});
}

NovoAco adiciona_aco(const std::string& caminho, const std::string& descricao, const std::string& fator, int d) {
  NovoAco r;
  bool so_brancos = true;
  for (unsigned char c : descricao)
    if (!std::isspace(c)) so_brancos = false;
  if (so_brancos) {
    r.campo_invalido = CampoAco::Descricao;
    return r;
  }
  const auto valor = numero_de(fator, d);
  if (!valor) {
    r.campo_invalido = CampoAco::Fator;
    return r;
  }
  DbConnection db;
  db.open(caminho);
  DbRowSet rs = db.open_rowset("select max(IDacolaminados) as ultID from acolaminados");
  long long ultimo = 0;
  if (rs.record_count() > 0) {
    rs.move_first();
    ultimo = rs.field("ultID").to_int();
  }
  r.id = static_cast<int>(ultimo + 2);
  r.fator = texto_numero(*valor, d);
  db.execute(
      "insert into acolaminados (IDacolaminados, IDRestring, Fat_acolaminado, estalistado, dsc_acolaminado) "
      "values (?, ?, ?, ?, ?)",
      {r.id, 0, r.fator, 1, descricao});
  return r;
}

std::string arquivo_ajuda_acos(int d) {
  if (d == 2000) return "Help_Steel.chm";
  if (d == 1000 || d == 3000) return "helpaceros.chm";
  return "helpacos.chm";
}
