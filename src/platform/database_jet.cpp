// The Jet statements of the project database that have no SQLite equivalent, translated:
// - "create table X" without columns creates X with one hidden placeholder column, dropped as soon
//   as the first real column is added; the placeholder never shows in row sets or schema queries;
// - "alter table X alter column c type" rebuilds X with the new column type, keeping every row with
//   its rowid (so row order stays), inside a savepoint;
// - AUTOINCREMENT becomes INTEGER PRIMARY KEY AUTOINCREMENT; date, text, varchar(n), integer are kept
//   as declared types.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database_interno.h"

namespace platform {

using namespace db_interno;

namespace {

// Turns a small set of Jet DDL statements into SQLite ones. jet_statement splits the text into
// tokens, recognises "create table" and "alter table ... add/alter", has parse_column build a
// ColumnDef for each column, and hands over to create_table, add_column or alter_column. It
// returns false for a statement it doesn't recognise, and throws DbError for one it recognises but
// can't translate. The two alter paths run inside atomically, which undoes a half-done change and
// drops the cached schema whether the change worked or not.
struct Token {
  enum Kind { Word, Number, Punct } kind;
  std::string text;
};

// Splits a DDL statement into names, numbers and ( ) , — nothing else. A statement holding any
// other character is not one this layer translates.
std::optional<std::vector<Token>> tokenize(std::string_view sql) {
  std::vector<Token> out;
  std::size_t i = 0;
  const std::size_t n = sql.size();
  auto word_char = [](unsigned char c) {
    // Bytes from 0x80 up count as letters, so a UTF-8 name stays in one token.
    return std::isalnum(c) || c == '_' || c >= 0x80;
  };
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(sql[i]);
    if (is_blank(static_cast<char>(c))) {
      ++i;
    } else if (c == '(' || c == ')' || c == ',') {
      out.push_back({Token::Punct, std::string(1, static_cast<char>(c))});
      ++i;
    } else if (c == ';') {
      // A semicolon may only end the statement: "create table a;" passes, while anything but
      // blanks after it gives nullopt, so two statements are never taken as one.
      ++i;
      while (i < n && is_blank(sql[i])) ++i;
      if (i != n) return std::nullopt;
    } else if (c == '[' || c == '"' || c == '`') {
      const char close = c == '[' ? ']' : static_cast<char>(c);
      std::string name;
      ++i;
      bool closed = false;
      while (i < n) {
        if (sql[i] == close) {
          // A doubled quote inside a quoted name stands for one quote: "a""b" gives a"b. Names in
          // square brackets have no such escape and end at the first closing bracket.
          if (close != ']' && i + 1 < n && sql[i + 1] == close) {
            name += close;
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        name += sql[i++];
      }
      if (!closed || name.empty()) return std::nullopt;
      out.push_back({Token::Word, name});
    } else if (word_char(c)) {
      std::size_t start = i;
      while (i < n && word_char(static_cast<unsigned char>(sql[i]))) ++i;
      std::string w(sql.substr(start, i - start));
      // Only a run made wholly of digits is a Number: 20 is one, 20a is a Word.
      bool digits = std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
      out.push_back({digits ? Token::Number : Token::Word, w});
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The index is checked first, so callers may probe positions past the end of the statement and
// simply get false.
bool is_word(const std::vector<Token>& t, std::size_t i, std::string_view w) {
  return i < t.size() && t[i].kind == Token::Word && iequals(t[i].text, w);
}

// A column definition of a Jet statement: name, type and, for text types, a width.
ColumnDef parse_column(const std::vector<Token>& t, std::size_t begin, std::size_t end) {
  // The column's tokens are the half-open range from begin to end. An empty range, as from "create
  // table X ()" or a trailing comma, ends here.
  if (begin >= end || t[begin].kind != Token::Word)
    throw DbError("column definition without a name");
  ColumnDef c;
  c.name = t[begin].text;
  if (iequals(c.name, kPlaceholder)) throw DbError("reserved column name: " + c.name);
  std::size_t i = begin + 1;
  if (i >= end || t[i].kind != Token::Word) throw DbError("column " + c.name + " has no type");
  const std::string type = lower(t[i].text);
  ++i;
  std::optional<int> size;
  if (i < end && t[i].text == "(") {
    // For "n varchar(20)" begin is 0 and end is 5: i is 2 at the parenthesis, i + 2 = 4 is the
    // closing one, and i moves on to 5, which equals end.
    if (i + 2 >= end || t[i + 1].kind != Token::Number || t[i + 2].text != ")")
      throw DbError("bad size in the type of column " + c.name);
    int w = 0;
    auto [ptr, ec] = std::from_chars(t[i + 1].text.data(), t[i + 1].text.data() + t[i + 1].text.size(), w);
    // from_chars reports a number too large for an int through ec, so an overflowing width is
    // refused like zero.
    if (ec != std::errc() || w <= 0 || w > kMaxJetWidth) throw DbError("bad size in the type of column " + c.name);
    size = w;
    i += 3;
  }
  // Everything after the type and its size must be used up; "not null" or a default is refused,
  // not silently dropped.
  if (i != end) throw DbError("unsupported clause in the definition of column " + c.name + ": " + t[i].text);

  auto no_size = [&] {
    if (size) throw DbError("type of column " + c.name + " takes no size");
  };
  // Whether "text" has a size decides its kind: text(50) becomes a Varchar of width 50, plain text
  // falls to the next branch and has no width. A varchar without a size gets 255.
  if (type == "varchar" || type == "char" || type == "nvarchar" || type == "nchar" ||
      type == "string" || (type == "text" && size)) {
    c.kind = ColKind::Varchar;
    c.width = size.value_or(255);
  } else if (type == "text" || type == "memo" || type == "longtext" || type == "longchar" || type == "note") {
    c.declared = "text";
  } else if (type == "integer" || type == "int" || type == "long" || type == "integer4" || type == "int4") {
    no_size();
    c.kind = ColKind::Integer;
  } else if (type == "autoincrement" || type == "counter" || type == "identity") {
    no_size();
    c.kind = ColKind::Integer;
    c.primary_key = true;
    c.autoinc = true;
  } else if (type == "date" || type == "datetime" || type == "time" || type == "timestamp") {
    no_size();
    c.declared = "date";
  } else if (type == "double" || type == "float" || type == "real" || type == "float8") {
    no_size();
    c.declared = "double";
  } else {
    throw DbError("unsupported type of column " + c.name + ": " + t[begin + 1].text);
  }
  return c;
}

}  // namespace

// Runs f inside a savepoint, so it works with or without a transaction already open. f reports
// failure by throwing; the exception reaches the caller after the undo.
template <class F>
void DbConnection::Impl::atomically(F&& f) {
  exec("SAVEPOINT tov_schema");
  try {
    f();
  } catch (...) {
    // Some errors make SQLite roll back the whole transaction by itself. The savepoint is then
    // gone and autocommit is on again, so there is nothing left to undo.
    if (!sqlite3_get_autocommit(db)) {
      // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE after it.
      // Both call sqlite3_exec directly and ignore its result, so the first error is the one that
      // gets reported.
      sqlite3_exec(db, "ROLLBACK TO tov_schema", nullptr, nullptr, nullptr);
      sqlite3_exec(db, "RELEASE tov_schema", nullptr, nullptr, nullptr);
    }
    forget_schema();
    throw;
  }
  exec("RELEASE tov_schema");
  forget_schema();
}

void DbConnection::Impl::create_table(const std::string& name, const std::vector<ColumnDef>& cols) {
  std::string sql = "CREATE TABLE " + quote_id(name) + " (";
  // SQLite has no syntax for a table without columns, so the placeholder fills the list.
  if (cols.empty()) {
    sql += quote_id(kPlaceholder) + " integer";
  } else {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (i) sql += ", ";
      sql += column_sql(cols[i]);
    }
  }
  sql += ")";
  forget_schema();
  exec(sql);
}

void DbConnection::Impl::add_column(const std::string& table_name, const ColumnDef& c) {
  // SQLite's ADD COLUMN can't add a primary key, which a counter column is.
  if (c.primary_key) throw DbError("cannot add a counter column to the existing table " + table_name);
  atomically([&] {
    TableInfo& t = table(table_name);
    // What is needed from t is copied before forget_schema; t must not be used after that call.
    const std::string name = t.name;
    const bool placeholder = t.has_placeholder;
    forget_schema();
    exec("ALTER TABLE " + quote_id(name) + " ADD COLUMN " + column_sql(c));
    // The placeholder goes only after the new column is in, because SQLite refuses to drop a
    // table's last column.
    if (placeholder) exec("ALTER TABLE " + quote_id(name) + " DROP COLUMN " + quote_id(kPlaceholder));
  });
}

void DbConnection::Impl::alter_column(const std::string& table_name, ColumnDef c) {
  if (c.primary_key) throw DbError("cannot turn column " + c.name + " into a counter");
  TableInfo& t = table(table_name);
  auto it = t.index.find(c.name);
  if (it == t.index.end())
    throw DbError("no column " + c.name + " in table " + t.name, {DbFault::MissingColumn, t.name, c.name});
  const ColumnDef& old = t.columns[it->second];
  if (old.primary_key) throw DbError("cannot change the counter column " + old.name);
  // A column that already has this kind, width and declared type needs no rebuild.
  if (old.kind == c.kind && old.width == c.width && old.declared == c.declared) return;
  // The lookup may match another spelling of the name; the rebuilt table keeps the stored one.
  c.name = old.name;
  std::vector<ColumnDef> cols = t.columns;
  cols[it->second] = c;
  // Copied because create_table calls forget_schema during the rebuild, after which t, it and old
  // must not be used.
  const std::string name = t.name;
  const bool has_rowid_column =
      std::any_of(cols.begin(), cols.end(), [](const ColumnDef& d) { return d.primary_key; });
  const bool autoinc = std::any_of(cols.begin(), cols.end(), [](const ColumnDef& d) { return d.autoinc; });
  atomically([&] {
    const std::string tmp = "tov_rebuild_" + lower(name);
    if (find_table(tmp, false)) throw DbError("table " + tmp + " is in the way");
    std::optional<std::int64_t> seq;
    // The counter must be read before the old table is dropped, since DROP TABLE also deletes its
    // row in sqlite_sequence.
    if (autoinc) {
      sqlite3_stmt* st = prepare("SELECT seq FROM sqlite_sequence WHERE name = ?1", false);
      std::vector<std::string> names;
      std::vector<std::vector<DbValue>> rows;
      try {
        bind(st, {DbValue(name)}, "sqlite_sequence");
        run(st, "reading the counter of " + name, &names, &rows);
      } catch (...) {
        sqlite3_finalize(st);
        throw;
      }
      sqlite3_finalize(st);
      if (!rows.empty()) seq = rows[0][0].to_int();
    }
    create_table(tmp, cols);
    std::string list;
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (i) list += ", ";
      list += quote_id(cols[i].name);
    }
    // A primary key column here is the rowid itself, so the list already carries it. Without one,
    // rowid is named on both sides; otherwise SQLite would number the copied rows afresh and gaps
    // left by deleted rows would close.
    const std::string target = has_rowid_column ? list : "rowid, " + list;
    exec("INSERT INTO " + quote_id(tmp) + " (" + target + ") SELECT " + target + " FROM " + quote_id(name) +
         " ORDER BY rowid");
    // The old table must go first to free its name for the rename.
    exec("DROP TABLE " + quote_id(name));
    exec("ALTER TABLE " + quote_id(tmp) + " RENAME TO " + quote_id(name));
    if (seq) {
      // The copy set the counter only to the highest rowid copied. If it had reached 10 and the
      // highest row left is 7, max(10, 7) puts back 10 and the next row gets 11, so 8 to 10 are
      // not used again. The delete comes first because sqlite_sequence doesn't keep names unique,
      // and a plain insert would leave two rows.
      exec("DELETE FROM sqlite_sequence WHERE name = ?1", {DbValue(name)});
      exec("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, max(?2, (SELECT coalesce(max(rowid), 0) FROM " +
               quote_id(name) + ")))",
           {DbValue(name), DbValue(*seq)});
    }
  });
}

bool DbConnection::Impl::jet_statement(const std::string& sql, const DbParams& params) {
  auto toks = tokenize(sql);
  if (!toks) return false;
  const auto& t = *toks;
  // "create table if not exists" is left alone: the word "if" in the name's place makes this
  // branch fail, and the function returns false.
  if (is_word(t, 0, "create") && is_word(t, 1, "table") && t.size() >= 3 && t[2].kind == Token::Word &&
      !iequals(t[2].text, "if")) {
    if (!params.empty()) throw DbError("create table takes no parameters");
    std::vector<ColumnDef> cols;
    if (t.size() > 3) {
      if (t[3].text != "(" || t.back().text != ")") throw DbError("bad create statement: " + sql);
      std::size_t start = 4;
      int depth = 0;
      // Only a comma outside a size's parentheses separates columns. In "create table X (a
      // varchar(20), b integer)" the comma is token 9 at depth 0, so a is tokens 4 to 8; the
      // closing parenthesis, token 12, ends b, tokens 10 and 11.
      for (std::size_t i = 4; i < t.size(); ++i) {
        const bool last = i + 1 == t.size();
        if (t[i].text == "(") ++depth;
        if (t[i].text == ")" && !last) --depth;
        if ((t[i].text == "," && depth == 0) || last) {
          cols.push_back(parse_column(t, start, i));
          start = i + 1;
        }
      }
      int counters = 0;
      for (auto& c : cols) counters += c.primary_key ? 1 : 0;
      // Each counter becomes a primary key, and a table can have only one.
      if (counters > 1) throw DbError("more than one counter column: " + sql);
    }
    create_table(t[2].text, cols);
    return true;
  }
  if (is_word(t, 0, "alter") && is_word(t, 1, "table") && t.size() >= 5 && t[2].kind == Token::Word &&
      (is_word(t, 3, "add") || is_word(t, 3, "alter"))) {
    if (!params.empty()) throw DbError("alter table takes no parameters");
    const bool add = is_word(t, 3, "add");
    // The word "column" is optional: the definition starts at token 5 with it and at token 4
    // without.
    std::size_t start = is_word(t, 4, "column") ? 5 : 4;
    ColumnDef c = parse_column(t, start, t.size());
    if (add)
      add_column(t[2].text, c);
    else
      alter_column(t[2].text, std::move(c));
    return true;
  }
  return false;
}

}  // namespace platform
