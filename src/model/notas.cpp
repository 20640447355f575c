/*
 * Reads and writes the rows of table notas, and prepares the messages, field checks and dates that
 * go with them. Reads come in three forms: the project form uses the open connection or falls back
 * to the path, and the path form opens a connection for the call and hands over to the connection
 * form, which holds the SQL. Writes have two layers: the project form passes escreve_no_projeto a
 * lambda that runs the connection form, and a second one that turns an exception into the user's
 * message.
 */
#include "model/notas.h"

#include <cctype>

#include "model/gravacao.h"
#include "model/projeto.h"

using platform::DbConnection;
using platform::DbRowSet;

namespace {

// Both the list query and the single-note query end here, so each must return all five of these
// columns; a field added to Nota needs its column in the list query's explicit select too.
Nota nota_da_linha(const DbRowSet& rs) {
  Nota n;
  n.idcount = rs.field("idcount").to_int();
  n.datarev = rs.field("datarev").to_text();
  n.numrev = rs.field("numrev").to_text();
  n.autorrev = rs.field("autorrev").to_text();
  n.textorev = rs.field("textorev").to_text();
  return n;
}

// True for an empty text as well as for blanks alone. The unsigned char matters: std::isspace is
// undefined for negative values, which accented letters give where char is signed.
bool vazio_sem_brancos(const std::string& s) {
  for (unsigned char c : s)
    if (!std::isspace(c)) return false;
  return true;
}

}  // namespace

// The connection lives only for this call, which works because the notes are copied into the
// vector before it goes.
std::vector<Nota> le_notas(const std::string& caminho) {
  DbConnection db;
  db.open(caminho);
  return le_notas(db);
}

std::vector<Nota> le_notas(DbConnection& db) {
  DbRowSet rs = db.open_rowset("select datarev,idcount,numrev,autorrev,textorev from notas order by idcount desc");
  std::vector<Nota> notas;
  for (rs.move_first(); !rs.eof(); rs.move_next()) notas.push_back(nota_da_linha(rs));
  return notas;
}

namespace {

// The pointer is tested before is_open, so a project that has no connection yet counts as closed
// and its callers read by path.
bool conexao_aberta(const Projeto& prj) { return prj.conexao_projeto && prj.conexao_projeto->is_open(); }

}  // namespace

std::vector<Nota> le_notas(const Projeto& prj) {
  return conexao_aberta(prj) ? le_notas(*prj.conexao_projeto) : le_notas(prj.caminho_projeto);
}

std::optional<Nota> le_nota(const Projeto& prj, long long idcount) {
  return conexao_aberta(prj) ? le_nota(*prj.conexao_projeto, idcount) : le_nota(prj.caminho_projeto, idcount);
}

std::optional<Nota> le_nota(const std::string& caminho, long long idcount) {
  DbConnection db;
  db.open(caminho);
  return le_nota(db, idcount);
}

std::optional<Nota> le_nota(DbConnection& db, long long idcount) {
  DbRowSet rs = db.open_rowset("select * from notas where idcount = ?", {platform::DbValue(static_cast<std::int64_t>(idcount))});
  // No row with this key is an ordinary outcome, told by nullopt and not by an exception. The
  // cursor is put on the row before its fields are read.
  if (rs.record_count() == 0) return std::nullopt;
  rs.move_first();
  return nota_da_linha(rs);
}

// Each write is a transaction of its own, whose start checks that the path still names the file the
// connection opened.
void atualiza_texto_nota(DbConnection& db, long long idcount, const std::string& texto) {
  platform::DbTransaction t(db);
  // Only the text changes; date, revision and author stay as they were written. A key that matches
  // no row changes nothing.
  db.execute("update notas set textorev = ? where idcount = ?", {texto, static_cast<std::int64_t>(idcount)});
  // Reached only when the statement did not throw, so a failed update is never committed.
  t.commit();
}

void apaga_nota(DbConnection& db, long long idcount) {
  platform::DbTransaction t(db);
  db.execute("delete from notas where idcount = ?", {static_cast<std::int64_t>(idcount)});
  t.commit();
}

void adiciona_nota(DbConnection& db, const std::string& data, const std::string& numrev, const std::string& autorrev,
                   const std::string& textorev) {
  platform::DbTransaction t(db);
  // idcount is not in the column list: the caller neither chooses the key nor gets it back, and
  // has to read the notes again to learn it.
  db.execute("insert into notas (datarev, numrev, autorrev, textorev) values (?, ?, ?, ?)",
             {data, numrev, autorrev, textorev});
  t.commit();
}

// The inner call has a DbConnection as first argument, so it picks the overload that holds the
// statement and does not call this one again.
bool atualiza_texto_nota(Projeto& prj, RelatoGravacao& relato, long long idcount, const std::string& texto) {
  return escreve_no_projeto(
      prj, relato, [&](DbConnection& db) { atualiza_texto_nota(db, idcount, texto); },
      [&](const std::exception& e) { return mensagem_falha_nota(prj, e); });
}

bool apaga_nota(Projeto& prj, RelatoGravacao& relato, long long idcount) {
  // The final `true` selects the deletion wording; without it the user would be told that typed
  // text is still waiting in the window.
  return escreve_no_projeto(
      prj, relato, [&](DbConnection& db) { apaga_nota(db, idcount); },
      [&](const std::exception& e) { return mensagem_falha_nota(prj, e, true); });
}

bool adiciona_nota(Projeto& prj, RelatoGravacao& relato, const std::string& data, const std::string& numrev,
                   const std::string& autorrev, const std::string& textorev) {
  return escreve_no_projeto(
      prj, relato, [&](DbConnection& db) { adiciona_nota(db, data, numrev, autorrev, textorev); },
      [&](const std::exception& e) { return mensagem_falha_nota(prj, e); });
}

std::string mensagem_falha_nota(const Projeto& prj, const std::exception& falha, bool apagar) {
  const std::string motivo = motivo_falha_escrita(prj.caminho_projeto, falha);
  // The advice follows the cause: when another program is reading the file the user waits for it
  // to finish, otherwise until the file can be written.
  const std::string quando = falha_por_leitura(falha) ? "quando esse programa terminar a leitura"
                                                      : "quando o arquivo puder ser gravado";
  if (apagar) return "A nota não foi apagada: " + motivo + " Apague-a de novo " + quando + ".";
  return "A nota não foi gravada: " + motivo + " O texto continua na janela; grave-o de novo " + quando + ".";
}

// The order of the tests decides which field is reported when several are blank: author "A",
// revision "  " and text "" give Revisao, and Texto comes up only once the revision is filled.
CampoNota campo_nota_vazio(const std::string& autor, const std::string& revisao, const std::string& texto) {
  if (vazio_sem_brancos(autor)) return CampoNota::Autor;
  if (vazio_sem_brancos(revisao)) return CampoNota::Revisao;
  if (vazio_sem_brancos(texto)) return CampoNota::Texto;
  return CampoNota::Nenhum;
}

std::string data_nota_exibida(const std::string& d) {
  // True when the n characters from position a are all digits; running past the end of the text
  // counts as no digit.
  auto digitos = [&](std::size_t a, std::size_t n) {
    for (std::size_t i = a; i < a + n; ++i)
      if (i >= d.size() || !std::isdigit(static_cast<unsigned char>(d[i]))) return false;
    return true;
  };
  // Only the shape is tested, not the calendar: "1234-56-78 x" becomes "78/56/1234", and what
  // follows the tenth character is dropped. The length test comes first so that d[4] and d[7]
  // exist.
  if (d.size() >= 10 && digitos(0, 4) && d[4] == '-' && digitos(5, 2) && d[7] == '-' && digitos(8, 2))
    return d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4);
  return d;
}
