/*
 * Reads and edits the steel table acolaminados of the project file. Reads use the project's open
 * connection, or one opened from a path. Writes pass through escreve_lista, which hands them to
 * escreve_no_projeto with this list's failure message; inside, each write commits as its last
 * step, so an exception before that leaves it uncommitted. A caller can take the whole table with
 * guarda_tabela_acos and later put it back with restaura_tabela_acos.
 */
#include "model/acos.h"

#include <cctype>

#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/database.h"
#include "platform/strings.h"

using platform::DbConnection;
using platform::DbRowSet;
using platform::DbValue;

namespace {

// Throws when the project has no open connection, so the callers never dereference a null pointer.
DbConnection& conexao(const Projeto& prj) {
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open())
    throw ErroProjeto("o arquivo do projeto não está aberto");
  return *prj.conexao_projeto;
}

std::vector<AcoLista> le_lista(DbConnection& db, int estalistado, int d) {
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

}  // namespace

bool aco_em_uso(const Projeto& prj, const std::string& nome) {
  // An empty name is never in use, even when the project has no steel set.
  return !nome.empty() && texto_do_valor(prj.aco_laminado_projeto, prj.deslocamento_idioma) == nome;
}

std::string nome_aco(int id_texto, const std::string& descricao, int d) {
  // The description "tov" marks a steel whose name is looked up by text number in the given
  // language; any other description is the name itself.
  if (descricao == "tov") return texto(id_texto, d);
  return descricao;
}

std::vector<AcoLista> carrega_lista_acos(const Projeto& prj, int estalistado) {
  return le_lista(conexao(prj), estalistado, prj.deslocamento_idioma);
}

std::vector<AcoLista> carrega_lista_acos(const std::string& caminho, int estalistado, int d) {
  DbConnection db;
  db.open(caminho);
  // The list holds its own values, so it outlives the local connection.
  return le_lista(db, estalistado, d);
}

namespace {

bool escreve_lista(Projeto& prj, RelatoGravacao& relato, const std::function<void(DbConnection&)>& escrita) {
  return escreve_no_projeto(prj, relato, escrita,
                            [&](const std::exception& e) { return mensagem_falha_lista_acos(prj, e); });
}

}  // namespace

bool muda_lista_aco(Projeto& prj, RelatoGravacao& relato, int id, int estalistado) {
  return escreve_lista(prj, relato, [&](DbConnection& db) {
    platform::DbTransaction t(db);
    db.execute("update acolaminados set estalistado = ? where IDacolaminados = ?", {estalistado, id});
    t.commit();
  });
}

bool apaga_item_lista(Projeto& prj, RelatoGravacao& relato, int id) {
  return escreve_lista(prj, relato, [&](DbConnection& db) {
    platform::DbTransaction t(db);
    db.execute("delete from acolaminados where IDacolaminados = ?", {id});
    t.commit();
  });
}

TabelaAcos guarda_tabela_acos(const Projeto& prj) {
  // Ordering by rowid records the rows in table order, so a restore hands them back in that
  // sequence.
  DbRowSet rs = conexao(prj).open_rowset("select * from acolaminados order by rowid");
  TabelaAcos t;
  for (rs.move_first(); !rs.eof(); rs.move_next()) {
    auto& linha = t.emplace_back();
    for (int c = 0; c < static_cast<int>(rs.columns().size()); ++c) linha.emplace_back(rs.columns()[c], rs.field_at(c));
  }
  return t;
}

bool restaura_tabela_acos(Projeto& prj, RelatoGravacao& relato, const TabelaAcos& tabela) {
  return escreve_lista(prj, relato, [&](DbConnection& db) {
    platform::DbTransaction t(db);
    db.replace_rows("acolaminados", tabela);
    t.commit();
  });
}

NovoAco adiciona_aco(Projeto& prj, RelatoGravacao& relato, const std::string& descricao, const std::string& fator) {
  const int d = prj.deslocamento_idioma;
  NovoAco r;
  // Stays true for an empty description as well, since the loop then never runs. The bytes are
  // read as unsigned char because std::isspace is undefined for negative values, which accented
  // letters can give.
  bool so_brancos = true;
  for (unsigned char c : descricao)
    if (!std::isspace(c)) so_brancos = false;
  if (so_brancos) {
    r.campo_invalido = CampoAco::Descricao;
    return r;
  }
  const auto valor = numero_de(fator, d);
  const auto recusa = recusa_do_valor(prj, regra_fator_endurecimento(), fator);
  // The factor must both read as a number and pass the field rule. The reason stays empty when the
  // rule itself gave none.
  if (!valor || recusa) {
    r.campo_invalido = CampoAco::Fator;
    r.motivo = recusa.value_or(std::string());
    return r;
  }
  NovoAco novo;
  // The lambda fills id and fator before the insert runs, so after a failure they may already be
  // set; falhou has to be checked first.
  novo.falhou = !escreve_lista(prj, relato, [&](DbConnection& db) {
    // The new id and its row in one transaction: the id is read from the file being written.
    platform::DbTransaction t(db);
    DbRowSet rs = db.open_rowset("select max(IDacolaminados) as ultID from acolaminados");
    long long ultimo = 0;
    if (rs.record_count() > 0) {
      rs.move_first();
      ultimo = rs.field("ultID").to_int();
    }
    // The new id lies two above the highest in use: 41 gives 43.
    novo.id = static_cast<int>(ultimo + 2);
    novo.fator = texto_numero(*valor, d);
    db.execute(
        "insert into acolaminados (IDacolaminados, IDRestring, Fat_acolaminado, estalistado, dsc_acolaminado) "
        "values (?, ?, ?, ?, ?)",
        {novo.id, 0, novo.fator, 1, descricao});
    t.commit();
  });
  return novo;
}

std::string mensagem_falha_lista_acos(const Projeto& prj, const std::exception& falha) {
  // The cast gives null for an exception that is not a database error, so the advice to retry
  // appears only when the file was busy.
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  std::string texto = "A lista de aços não foi alterada: " + motivo_falha_escrita(prj.caminho_projeto, falha);
  if (e && e->kind() == platform::DbErrorKind::Busy) texto += " Tente de novo quando esse programa terminar a leitura.";
  return texto;
}
