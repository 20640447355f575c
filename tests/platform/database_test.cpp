#include "platform/database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "support/outro_programa.h"

namespace fs = std::filesystem;
using platform::DbConnection;
using platform::DbError;
using platform::DbErrorKind;
using platform::DbOpenMode;
using platform::DbParams;
using platform::DbRowSet;
using platform::DbTransaction;
using platform::DbValue;

namespace {

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// Runs SQL on a file with SQLite directly, outside the layer (to make fixtures the layer refuses).
void raw_sql(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// Runs SQL on a file with SQLite directly, with one more collation ("tov_test_order", the reverse
// of binary order) that the layer does not have.
void raw_sql_with_collation(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  sqlite3_create_collation(db, "tov_test_order", SQLITE_UTF8, nullptr,
                           [](void*, int na, const void* a, int nb, const void* b) {
                             const int c = std::memcmp(a, b, static_cast<std::size_t>(std::min(na, nb)));
                             return c != 0 ? -c : nb - na;
                           });
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The first value of a query run on a file with SQLite directly, read-only ("" for no row, the
// error message when it fails).
std::string raw_value(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      const int rc = sqlite3_step(st);
      if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
        r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      else if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        r = sqlite3_errmsg(db);
    } else {
      r = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r;
}

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tov-db-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const std::string& name) const { return dir_ / name; }

  std::set<std::string> entries() const {
    std::set<std::string> r;
    for (auto& e : fs::directory_iterator(dir_)) r.insert(e.path().filename().string());
    return r;
  }

  // Opening the file fails with `kind`, leaves no connection open, and leaves the file and the
  // folder as they were (no journal or log beside it).
  void expect_refused_untouched(const fs::path& p, DbErrorKind kind = DbErrorKind::NotADatabase) {
    const std::string bytes = read_bytes(p);
    const auto before = entries();
    DbConnection c;
    try {
      c.open(p.string());
      ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), kind) << e.what();
    }
    EXPECT_FALSE(c.is_open());
    EXPECT_EQ(read_bytes(p), bytes);
    EXPECT_EQ(entries(), before);
  }

  // A new project-like file with a per-pass table built the Jet way.
  fs::path new_file(const std::string& name = "p.tov") {
    fs::path p = file(name);
    DbConnection c;
    c.open(p.string(), DbOpenMode::CreateNew);
    c.execute("create table Equip");
    for (int i = 1; i <= 20; ++i)
      c.execute("alter table equip add column e" + std::to_string(i) + " varchar(150)");
    c.execute("create table geral(nome varchar(150), quantidade_de_produtos varchar(50), numero_de_passes integer, "
              "numero_de_passes_an integer, numero_de_trens integer, quantidade_de_motores integer, "
              "aco_laminado varchar(50), descricao varchar(250), dados_adicionais varchar(250), "
              "numero_despontes integer, numeroblocos integer)");
    c.execute("create table notas(idcount AUTOINCREMENT, datarev date, numrev varchar(10), autorrev varchar(150), "
              "textorev text)");
    return p;
  }

  std::vector<std::string> column_texts(DbConnection& c, const std::string& table, const std::string& col) {
    std::vector<std::string> r;
    DbRowSet rs = c.open_rowset(table);
    for (rs.move_first(); !rs.eof(); rs.move_next()) r.push_back(rs.field(col).to_text());
    return r;
  }

  fs::path dir_;
};

TEST_F(DatabaseTest, RowsComeBackInInsertionOrder) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  // Appended in an order unrelated to the values, through both append paths.
  std::vector<std::string> expected;
  DbRowSet rs = c.open_rowset("equip");
  for (int i = 0; i < 50; ++i) {
    std::string v = std::to_string((i * 37) % 50);
    expected.push_back(v);
    if (i % 2) {
      c.append_row("equip", {{"e1", v}});
    } else {
      rs.add_new();
      rs.set("E1", v);
      rs.update();
    }
  }
  EXPECT_EQ(rs.record_count(), 25);
  EXPECT_EQ(column_texts(c, "equip", "e1"), expected);
  // The same through a select without ORDER BY.
  DbRowSet sel = c.open_rowset("select e1 from equip");
  EXPECT_EQ(sel.record_count(), 50);
  EXPECT_EQ(sel.field("e1").to_text(), expected[0]);

  // Emptied and refilled, as every save does: the new rows in their new order.
  c.execute("delete from equip");
  std::vector<std::string> again;
  for (int i = 50; i > 0; --i) {
    again.push_back(std::to_string(i));
    c.append_row("Equip", {{"e1", std::to_string(i)}});
  }
  c.close();
  c.open(p.string());
  EXPECT_EQ(column_texts(c, "EQUIP", "e1"), again);
}

TEST_F(DatabaseTest, ColumnsAreFoundByNameInAnyOrder) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  // Read back and forth, in any letter case: each name gives its own column.
  DbRowSet rs = c.open_rowset("select 'a' as e1, 'b' as e2, 'c' as e3, 'd' as e4");
  const std::vector<std::pair<const char*, const char*>> reads = {
      {"e3", "c"}, {"e4", "d"}, {"e1", "a"}, {"E2", "b"}, {"e2", "b"}, {"e4", "d"}, {"e3", "c"}};
  for (const auto& [name, value] : reads) EXPECT_EQ(rs.field(name).to_text(), value) << name;
  EXPECT_EQ(rs.column_index("e4"), 3);
  EXPECT_EQ(rs.column_index("nenhuma"), -1);
  EXPECT_THROW(rs.field_at(4), DbError);
  // Two columns of one name: the first is the one read, whatever was read before.
  DbRowSet dup = c.open_rowset("select 1 as x, 2 as y, 3 as X");
  for (const char* name : {"y", "x", "y", "X"})
    EXPECT_EQ(dup.field(name).to_text(), std::string(name) == "y" ? "2" : "1") << name;
  // Setting a column twice before the row is written keeps the last value.
  DbRowSet eq = c.open_rowset("equip");
  eq.add_new();
  eq.set("e2", "primeiro");
  eq.set("e1", "x");
  eq.set("E2", "segundo");
  eq.update();
  EXPECT_EQ(column_texts(c, "equip", "e2"), (std::vector<std::string>{"segundo"}));
  EXPECT_EQ(eq.field("e1").to_text(), "x");
}

TEST_F(DatabaseTest, NullIsKeptApartFromEmptyText) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  c.append_row("equip", {{"e1", ""}, {"e2", DbValue()}});
  DbRowSet rs = c.open_rowset("equip");
  rs.add_new();
  rs.set("e3", "");
  rs.update();
  c.execute("insert into equip(e4, e5) values (?, ?)", {DbValue(""), DbValue()});

  DbRowSet back = c.open_rowset("equip");
  ASSERT_EQ(back.record_count(), 3);
  back.move_first();
  EXPECT_TRUE(back.field("e1").is_text());
  EXPECT_EQ(back.field("e1").to_text(), "");
  EXPECT_TRUE(back.field("e2").is_null());
  EXPECT_TRUE(back.field("e20").is_null());  // never set
  back.move_next();
  EXPECT_TRUE(back.field("e3").is_text());
  EXPECT_TRUE(back.field("e1").is_null());
  back.move_next();
  EXPECT_TRUE(back.field("e4").is_text());
  EXPECT_TRUE(back.field("e5").is_null());
  back.move_next();
  EXPECT_TRUE(back.eof());
  EXPECT_THROW(back.field("e1"), DbError);  // no current row
}

TEST_F(DatabaseTest, WidthsAndIntegerColumnsAreEnforced) {
  fs::path p = new_file();
  // Table u comes from elsewhere, without the layer's constraints: appends are checked all the same.
  raw_sql(p, "create table u(w varchar(5), n integer)");
  DbConnection c;
  c.open(p.string());
  c.execute("create table t(w varchar(5), n integer)");
  struct Case {
    const char* column;
    DbValue value;
    bool accepted;
    DbValue stored;
  };
  const std::vector<Case> cases = {
      {"w", DbValue("abcde"), true, DbValue("abcde")},
      {"w", DbValue("abcdef"), false, {}},
      {"w", DbValue("ção12"), true, DbValue("ção12")},  // five characters in seven bytes
      {"w", DbValue("çãoçãoç"), false, {}},
      {"w", DbValue(12345), true, DbValue("12345")},  // numbers become their text
      {"w", DbValue(123456), false, {}},
      {"w", DbValue(0.5), true, DbValue("0.5")},
      {"n", DbValue(12), true, DbValue(12)},
      {"n", DbValue("12"), true, DbValue(12)},
      {"n", DbValue(" -7 "), true, DbValue(-7)},
      {"n", DbValue("12.0"), true, DbValue(12)},
      {"n", DbValue(3.0), true, DbValue(3)},
      {"n", DbValue(std::int64_t{-2147483648}), true, DbValue(std::int64_t{-2147483648})},
      {"n", DbValue(std::int64_t{2147483648}), false, {}},
      {"n", DbValue(12.5), false, {}},
      {"n", DbValue("12,5"), false, {}},
      {"n", DbValue("abc"), false, {}},
      {"n", DbValue(""), false, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.column) + " <- '" + k.value.to_text() + "'");
    // Through the layer's append, through a plain insert statement, and appended to table u.
    for (int path = 0; path < 3; ++path) {
      const std::string table = path == 2 ? "u" : "t";
      c.execute("delete from " + table);
      try {
        if (path == 1)
          c.execute(std::string("insert into t(") + k.column + ") values (?)", {k.value});
        else
          c.append_row(table, {{k.column, k.value}});
        ASSERT_TRUE(k.accepted) << "accepted on path " << path;
        DbRowSet rs = c.open_rowset(table);
        ASSERT_EQ(rs.record_count(), 1);
        EXPECT_EQ(rs.field(k.column), k.stored) << "path " << path;
      } catch (const DbError& e) {
        EXPECT_FALSE(k.accepted) << "path " << path << ": " << e.what();
        EXPECT_EQ(e.kind(), DbErrorKind::ValueRejected) << e.what();
        EXPECT_EQ(c.open_rowset(table).record_count(), 0);  // no partial row
      }
    }
  }
  EXPECT_EQ(c.column_width("t", "W"), 5);
  EXPECT_EQ(c.column_width("t", "n"), std::nullopt);
  EXPECT_THROW(c.column_width("t", "x"), DbError);
}

TEST_F(DatabaseTest, FilesThatAreNotDatabasesAreRefusedUntouched) {
  // A real database's first bytes, cut short.
  fs::path good = new_file("good.tov");
  const std::string db_bytes = read_bytes(good);
  fs::remove(good);

  struct Case {
    const char* name;
    std::string content;  // written as the file, unless special
    DbErrorKind kind;
  };
  const std::vector<Case> cases = {
      {"text.tov", "Este arquivo não é um projeto.\n", DbErrorKind::NotADatabase},
      {"empty.tov", "", DbErrorKind::NotADatabase},
      {"cut.tov", db_bytes.substr(0, 100), DbErrorKind::NotADatabase},
      {"garbage.tov", db_bytes.substr(0, 100) + std::string(8000, 'x'), DbErrorKind::NotADatabase},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    fs::path p = file(k.name);
    write_bytes(p, k.content);
    expect_refused_untouched(p, k.kind);
  }

  // A missing file is not created; a folder and a pipe are refused without waiting.
  DbConnection c;
  EXPECT_THROW(c.open(file("missing.tov").string()), DbError);
  EXPECT_FALSE(fs::exists(file("missing.tov")));
  fs::create_directory(file("folder.tov"));
  EXPECT_THROW(c.open(file("folder.tov").string()), DbError);
  ASSERT_EQ(::mkfifo(file("pipe.tov").c_str(), 0600), 0);
  EXPECT_THROW(c.open(file("pipe.tov").string()), DbError);
}

TEST_F(DatabaseTest, FilesCarryingTriggersOrViewsAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"trigger", "create table t(a); create table log(x); "
                  "create trigger tr after insert on t begin insert into log values (1); end;"},
      {"view", "create table t(a); create view v as select a from t;"},
      {"virtual table", "create virtual table f using fts4(a);"},
      {"trigger in a WAL file", "pragma journal_mode=wal; create table t(a); "
                                "create trigger tr after insert on t begin delete from t; end;"},
  };
  for (const auto& [name, sql] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    fs::path p = file("x.tov");
    raw_sql(p, sql);
    expect_refused_untouched(p);
  }

  // Nor can the layer put one into a file.
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  EXPECT_THROW(c.execute("create trigger tr after insert on equip begin delete from equip; end"), DbError);
  EXPECT_THROW(c.execute("CREATE TEMP VIEW v AS SELECT 1"), DbError);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesTheFileAsItWas) {
  fs::path p = new_file();
  {
    DbConnection c;
    c.open(p.string());
    for (int i = 0; i < 50; ++i) c.append_row("equip", {{"e1", "linha " + std::to_string(i)}});
    c.append_row("geral", {{"nome", "Laminador"}, {"numero_de_passes", 18}});
  }
  const std::string before = read_bytes(p);
  {
    DbConnection c;
    c.open(p.string());
    try {
      DbTransaction tr(c);
      c.execute("delete from geral");
      c.execute("delete from equip");
      for (int i = 0; i < 50; ++i) c.append_row("equip", {{"e1", "novo"}});
      c.append_row("geral", {{"nome", std::string(151, 'x')}});  // too long: the save fails here
      tr.commit();
      ADD_FAILURE() << "committed";
    } catch (const DbError&) {
    }
    EXPECT_FALSE(c.in_transaction());
    EXPECT_EQ(column_texts(c, "equip", "e1").size(), 50u);
    EXPECT_EQ(column_texts(c, "equip", "e1").front(), "linha 0");
  }
  EXPECT_EQ(read_bytes(p), before);
  EXPECT_FALSE(fs::exists(p.string() + "-journal"));

  // An inner transaction undone alone; the outer one kept.
  DbConnection c;
  c.open(p.string());
  c.begin();
  c.execute("delete from geral");
  c.begin();
  c.execute("delete from equip");
  c.rollback();
  c.commit();
  EXPECT_EQ(c.open_rowset("geral").record_count(), 0);
  EXPECT_EQ(c.open_rowset("equip").record_count(), 50);
  EXPECT_THROW(c.execute("begin"), DbError);  // transactions only through the layer
}

// The rows of geral with their rowids and value types: "1:t'A' i1".
std::vector<std::string> geral_rows(DbConnection& c) {
  std::vector<std::string> r;
  DbRowSet rs = c.open_rowset("select rowid, nome, numero_de_passes from geral order by rowid");
  for (rs.move_first(); !rs.eof(); rs.move_next()) {
    std::string line = rs.field("rowid").to_text() + ":";
    for (const char* col : {"nome", "numero_de_passes"}) {
      const DbValue& v = rs.field(col);
      line += v.is_null() ? " null" : v.is_integer() ? " i" + v.to_text() : " t'" + v.to_text() + "'";
    }
    r.push_back(line);
  }
  return r;
}

TEST_F(DatabaseTest, ReplacingRowsLeavesWhatEmptyingAndAppendingWould) {
  using Rows = std::vector<platform::DbRow>;
  const Rows base = {{{"nome", "A"}, {"numero_de_passes", 1}},
                     {{"nome", ""}},
                     {{"numero_de_passes", 3}}};
  fs::path p = new_file();
  {
    DbConnection c;
    c.open(p.string());
    c.replace_rows("geral", base);
    ASSERT_EQ(geral_rows(c), (std::vector<std::string>{"1: t'A' i1", "2: t'' null", "3: null i3"}));
  }
  const std::string original = read_bytes(p);

  // The same rows (one number given as its text, stored the same): the file is not written at all.
  {
    DbConnection c;
    c.open(p.string());
    DbTransaction tr(c);
    c.replace_rows("geral", {{{"nome", "A"}, {"numero_de_passes", "1"}}, base[1], base[2]});
    tr.commit();
  }
  EXPECT_EQ(read_bytes(p), original);

  struct Case {
    const char* what;
    const char* before;  // SQL run on the file first, outside the layer ("" for none)
    Rows rows;
  };
  const std::vector<Case> cases = {
      {"one text changed", "", {base[0], {{"nome", "B"}}, base[2]}},
      {"empty text becomes Null", "", {base[0], {}, base[2]}},
      {"one number changed", "", {{{"nome", "A"}, {"numero_de_passes", 2}}, base[1], base[2]}},
      {"a row fewer", "", {base[0], base[1]}},
      {"a row more", "", {base[0], base[1], base[2], {{"nome", "D"}}}},
      {"no rows", "", {}},
      {"same values, other rowids", "delete from geral where rowid = 1", {base[1], base[2]}},
      {"a number stored as text", "update geral set numero_de_passes = '3' where rowid = 3", base},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The expected file: the same start, emptied and appended to.
    const fs::path q = file("esperado.tov");
    write_bytes(p, original);
    if (*k.before) raw_sql(p, k.before);
    fs::copy_file(p, q, fs::copy_options::overwrite_existing);
    std::vector<std::string> expected;
    {
      DbConnection c;
      c.open(q.string());
      c.execute("delete from geral");
      for (const auto& row : k.rows) c.append_row("geral", row);
      expected = geral_rows(c);
    }
    DbConnection c;
    c.open(p.string());
    c.replace_rows("geral", k.rows);
    EXPECT_EQ(geral_rows(c), expected);
  }

  // A rejected value: an error, and the table as it was (nothing emptied).
  write_bytes(p, original);
  DbConnection c;
  c.open(p.string());
  try {
    c.replace_rows("geral", {base[0], {{"nome", std::string(151, 'x')}}});
    ADD_FAILURE() << "accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbErrorKind::ValueRejected) << e.what();
  }
  EXPECT_EQ(geral_rows(c), (std::vector<std::string>{"1: t'A' i1", "2: t'' null", "3: null i3"}));
  EXPECT_THROW(c.replace_rows("geral", {{{"sem_coluna", 1}}}), DbError);
  EXPECT_THROW(c.replace_rows("sem_tabela", {}), DbError);
}

TEST_F(DatabaseTest, ReplacingRowsFollowsSchemaChanges) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  const std::vector<platform::DbRow> rows = {{{"e1", "abc"}}, {{"e2", "x"}}};
  c.replace_rows("equip", rows);
  c.replace_rows("equip", rows);  // unchanged: read through the table's cached statement
  // A wider column (the table is rebuilt): a text too long before is taken now.
  const std::string longer(180, 'w');
  EXPECT_THROW(c.replace_rows("equip", {{{"e1", longer}}}), DbError);
  c.execute("alter table equip alter column e1 varchar(200)");
  c.replace_rows("equip", {{{"e1", longer}}, {{"e2", "x"}}});
  EXPECT_EQ(column_texts(c, "equip", "e1"), (std::vector<std::string>{longer, ""}));
  // A narrower one: refused now.
  c.replace_rows("equip", rows);
  c.execute("alter table equip alter column e1 varchar(3)");
  EXPECT_THROW(c.replace_rows("equip", {{{"e1", "abcd"}}}), DbError);
  // A new column is compared and written as well.
  c.execute("alter table equip add column e21 varchar(10)");
  c.replace_rows("equip", {{{"e1", "abc"}}, {{"e2", "x"}, {"e21", "novo"}}});
  EXPECT_EQ(column_texts(c, "equip", "e21"), (std::vector<std::string>{"", "novo"}));
  // The cached statements end with the connection: reopened on another file, the table is that file's.
  c.close();
  fs::path other = new_file("outro.tov");
  c.open(other.string());
  c.replace_rows("equip", {{{"e1", "z"}}});
  EXPECT_EQ(column_texts(c, "equip", "e1"), (std::vector<std::string>{"z"}));
}

TEST_F(DatabaseTest, CompactionKeepsEveryRowInOrder) {
  fs::path p = new_file();
  std::vector<std::string> expected;
  {
    DbConnection c;
    c.open(p.string());
    DbTransaction tr(c);
    for (int i = 0; i < 2000; ++i) c.append_row("equip", {{"e1", std::to_string(i)}, {"e2", std::string(100, 'a')}});
    // Holes in the rowids, then rows after them.
    c.execute("delete from equip where e1 like '%3'");
    for (int i = 0; i < 5; ++i) c.append_row("equip", {{"e1", "fim " + std::to_string(i)}});
    c.append_row("notas", {{"numrev", "1"}});
    c.append_row("notas", {{"numrev", "2"}});
    c.execute("delete from notas where numrev = '2'");
    tr.commit();
    expected = column_texts(c, "equip", "e1");
  }
  const auto size_before = fs::file_size(p);
  const auto names_before = entries();
  platform::compact_database(p.string());
  EXPECT_LT(fs::file_size(p), size_before);
  EXPECT_EQ(entries(), names_before);  // no temporary left behind

  DbConnection c;
  c.open(p.string());
  EXPECT_EQ(column_texts(c, "equip", "e1"), expected);
  // The counter goes on from where it was.
  c.append_row("notas", {{"numrev", "3"}});
  EXPECT_EQ(column_texts(c, "notas", "idcount"), (std::vector<std::string>{"1", "3"}));
  c.close();

  // A file that cannot be compacted is left as it was.
  fs::path text = file("text.tov");
  write_bytes(text, "nada");
  EXPECT_THROW(platform::compact_database(text.string()), DbError);
  EXPECT_EQ(read_bytes(text), "nada");
  EXPECT_THROW(platform::compact_database(file("missing.tov").string()), DbError);
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov", "text.tov"}));
}

// Compaction never takes the file from a connection another program holds on it: with a reader at
// work it does nothing; beside an idle one it compacts the file in place, so that connection stays on
// the project's file and nothing is left beside it.
TEST_F(DatabaseTest, CompactionBesideAnotherProgramsConnection) {
  struct Case {
    const char* name;
    bool reading;
    bool compacted;
  };
  for (const Case& k : {Case{"reading", true, false}, Case{"idle", false, true}}) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    fs::path p = new_file();
    {
      DbConnection c;
      c.open(p.string());
      DbTransaction tr(c);
      for (int i = 0; i < 500; ++i) c.append_row("equip", {{"e1", std::to_string(i)}, {"e2", std::string(100, 'a')}});
      c.execute("delete from equip where e1 >= '1'");
      tr.commit();
    }
    sqlite3* other = nullptr;  // the other program's, in its own process
    ProgramaEmOutroProcesso program(
        [&] {
          if (sqlite3_open(p.c_str(), &other) != SQLITE_OK) return false;
          if (k.reading && sqlite3_exec(other, "begin", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
          return sqlite3_exec(other, "select count(*) from equip", nullptr, nullptr, nullptr) == SQLITE_OK;
        },
        [&] {
          if (k.reading) sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
          sqlite3_stmt* st = nullptr;
          sqlite3_prepare_v2(other, "select group_concat(e1) from equip", -1, &st, nullptr);
          const bool ok = sqlite3_step(st) == SQLITE_ROW &&
                          std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "0";
          sqlite3_finalize(st);
          return ok;
        });
    ASSERT_TRUE(program.pronto()) << k.name;
    struct stat before {};
    ASSERT_EQ(::stat(p.c_str(), &before), 0);
    const std::string bytes = read_bytes(p);
    if (k.compacted) {
      EXPECT_NO_THROW(platform::compact_database(p.string())) << k.name;
      EXPECT_LT(fs::file_size(p), bytes.size()) << k.name;
    } else {
      EXPECT_THROW(platform::compact_database(p.string()), DbError) << k.name;
      EXPECT_TRUE(read_bytes(p) == bytes) << k.name << ": the file was changed";
    }
    struct stat after {};
    ASSERT_EQ(::stat(p.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << k.name << ": the file was replaced";
    EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"})) << k.name;
    EXPECT_TRUE(program.continua()) << k.name << ": the other program lost the file";
    EXPECT_EQ(program.termina(), 0) << k.name;
    EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"})) << k.name;
    EXPECT_EQ(raw_value(p, "PRAGMA integrity_check"), "ok") << k.name;
    EXPECT_EQ(raw_value(p, "SELECT group_concat(e1) FROM equip"), "0") << k.name;
  }

  // A file another program holds as its sole program is left alone.
  fs::path p = file("p.tov");
  DbConnection holder;
  holder.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  const std::string bytes = read_bytes(p);
  try {
    platform::compact_database(p.string());
    ADD_FAILURE() << "compacted a file held by another program";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbErrorKind::InUse) << e.what();
  }
  EXPECT_TRUE(read_bytes(p) == bytes) << "the file was changed";
}

TEST_F(DatabaseTest, JetStatementsAreTranslated) {
  fs::path p = file("n.tov");
  DbConnection c;
  c.open(p.string(), DbOpenMode::CreateNew);

  // A table created without columns exists and has none until they are added.
  c.execute("create table dadcalc");
  EXPECT_TRUE(c.table_exists("dadcalc"));
  EXPECT_FALSE(c.column_exists("dadcalc", "tov_no_columns_yet"));
  c.append_row("dadcalc", {});
  DbRowSet empty = c.open_rowset("dadcalc");
  EXPECT_TRUE(empty.columns().empty());
  EXPECT_EQ(empty.record_count(), 1);
  for (int i = 1; i <= 3; ++i) c.execute("alter table dadcalc add column d" + std::to_string(i) + " varchar(150)");
  EXPECT_EQ(c.open_rowset("dadcalc").columns(), (std::vector<std::string>{"d1", "d2", "d3"}));
  EXPECT_EQ(c.open_rowset("dadcalc").record_count(), 1);
  EXPECT_EQ(c.column_width("dadcalc", "d3"), 150);

  // ALTER COLUMN widens a column and keeps every row in its place.
  c.execute("create table dados_impressao(idpasse varchar(10), numero_desenho varchar(5))");
  for (int i = 0; i < 30; ++i)
    c.append_row("dados_impressao", {{"idpasse", std::to_string(1000 - i)}, {"numero_desenho", "D-" + std::to_string(i)}});
  c.execute("delete from dados_impressao where idpasse = '995'");
  const auto rows_before = column_texts(c, "dados_impressao", "idpasse");
  EXPECT_THROW(c.append_row("dados_impressao", {{"numero_desenho", "1234567890"}}), DbError);
  c.execute("ALTER TABLE dados_impressao ALTER COLUMN numero_desenho varchar(10)");
  c.execute("ALTER TABLE dados_impressao ALTER COLUMN numero_desenho varchar(10)");  // every open runs it
  EXPECT_EQ(c.column_width("dados_impressao", "numero_desenho"), 10);
  EXPECT_EQ(column_texts(c, "dados_impressao", "idpasse"), rows_before);
  c.append_row("dados_impressao", {{"idpasse", "1"}, {"numero_desenho", "1234567890"}});
  EXPECT_THROW(c.execute("insert into dados_impressao(numero_desenho) values ('12345678901')"), DbError);
  // Narrowing below the data fails as a whole.
  EXPECT_THROW(c.execute("alter table dados_impressao alter column numero_desenho varchar(3)"), DbError);
  EXPECT_EQ(c.column_width("dados_impressao", "numero_desenho"), 10);
  EXPECT_EQ(c.open_rowset("dados_impressao").record_count(), 30);

  // AUTOINCREMENT numbers the notes and never gives a number again.
  c.execute("create table notas(idcount AUTOINCREMENT, datarev date, numrev varchar(10), autorrev varchar(150), "
            "textorev text)");
  for (const char* n : {"a", "b", "c"}) c.append_row("notas", {{"numrev", n}, {"textorev", std::string(5000, 'x')}});
  c.execute("delete from notas where numrev = 'c'");
  DbRowSet notas = c.open_rowset("notas");
  notas.add_new();
  notas.set("numrev", "d");
  notas.update();
  EXPECT_EQ(notas.field("idcount"), DbValue(4));
  EXPECT_EQ(c.open_rowset("select idcount from notas order by idcount desc").field("idcount"), DbValue(4));
  c.execute("delete from notas where numrev = 'd'");
  c.execute("alter table notas alter column numrev varchar(20)");  // the rebuild keeps the counter
  c.append_row("notas", {{"numrev", "e"}});
  EXPECT_EQ(column_texts(c, "notas", "idcount"), (std::vector<std::string>{"1", "2", "5"}));

  // The steel list's insert statement runs as it stands.
  c.execute("create table acolaminados(IDacolaminados integer, IDRestring integer, Fat_acolaminado varchar(10), "
            "dsc_acolaminado varchar(150), estalistado integer)");
  c.execute("insert into acolaminados(IDacolaminados, IDRestring,Fat_acolaminado,estalistado,dsc_acolaminado) "
            "VALUES (1, 374,'1',1,'tov')");
  DbRowSet aco = c.open_rowset("acolaminados");
  EXPECT_EQ(aco.field("idrestring"), DbValue(374));
  EXPECT_EQ(aco.field("Fat_acolaminado"), DbValue("1"));

  // Statements outside the dialect are errors, not guesses.
  EXPECT_THROW(c.execute("create table x(a varchar(10) unique)"), DbError);
  EXPECT_THROW(c.execute("create table y(a currency)"), DbError);
  EXPECT_THROW(c.execute("alter table nope add column a varchar(5)"), DbError);

  // A new file is a database at once, and CreateNew replaces nothing.
  c.close();
  const std::string bytes = read_bytes(p);
  EXPECT_THROW(c.open(p.string(), DbOpenMode::CreateNew), DbError);
  EXPECT_EQ(read_bytes(p), bytes);
  fs::path fresh = file("fresh.tov");
  c.open(fresh.string(), DbOpenMode::CreateNew);
  c.close();
  c.open(fresh.string());
  EXPECT_TRUE(c.is_open());
}

TEST_F(DatabaseTest, SchemaQueries) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  using M = DbConnection::NameMatch;
  struct Case {
    const char* table;
    const char* column;  // nullptr: ask about the table
    M match;
    bool exists;
  };
  const std::vector<Case> cases = {
      {"Equip", nullptr, M::Exact, true},          {"equip", nullptr, M::Exact, false},
      {"equip", nullptr, M::IgnoreCase, true},     {"notas", nullptr, M::Exact, true},
      {"idpasse", nullptr, M::IgnoreCase, false},  {"sqlite_sequence", nullptr, M::IgnoreCase, false},
      {"equip", "e20", M::IgnoreCase, true},       {"equip", "E20", M::IgnoreCase, true},
      {"equip", "E20", M::Exact, false},           {"equip", "e21", M::IgnoreCase, false},
      {"geral", "numeroblocos", M::Exact, true},   {"motores", "fatorregulagem", M::IgnoreCase, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.table) + "." + (k.column ? k.column : ""));
    EXPECT_EQ(k.column ? c.column_exists(k.table, k.column, k.match) : c.table_exists(k.table, k.match), k.exists);
  }
  // The upgrade's added column shows at once.
  c.execute("alter table geral add column extra varchar(5)");
  EXPECT_TRUE(c.column_exists("geral", "extra"));
  EXPECT_EQ(c.column_width("GERAL", "Extra"), 5);
}

TEST_F(DatabaseTest, ValuesGoInAsBoundParameters) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string());
  const std::string nasty = "O'Brien \"x\"; drop table equip; --";
  c.execute("insert into notas(autorrev, textorev) values (?, ?)", {DbValue(nasty), DbValue("linha 1\nlinha 2")});
  c.append_row("notas", {{"autorrev", "d'água"}});
  DbRowSet rs = c.open_rowset("select autorrev, textorev from notas where autorrev = ?", {DbValue(nasty)});
  ASSERT_EQ(rs.record_count(), 1);
  EXPECT_EQ(rs.field("autorrev").to_text(), nasty);
  EXPECT_EQ(rs.field("textorev").to_text(), "linha 1\nlinha 2");
  EXPECT_EQ(c.open_rowset("select * from notas where autorrev = ?", {DbValue("d'água")}).record_count(), 1);
  EXPECT_TRUE(c.table_exists("equip"));

  // Parameters must match the statement, and one call runs one statement.
  EXPECT_THROW(c.execute("delete from notas where numrev = ?"), DbError);
  EXPECT_THROW(c.execute("delete from notas", {DbValue(1)}), DbError);
  EXPECT_THROW(c.execute("delete from notas; drop table equip"), DbError);
  EXPECT_TRUE(c.table_exists("equip"));
  EXPECT_EQ(c.open_rowset("notas").record_count(), 2);
}

TEST_F(DatabaseTest, MisuseIsAnErrorNotACrash) {
  fs::path p = new_file();
  DbConnection c;
  EXPECT_THROW(c.execute("delete from equip"), DbError);  // not open
  c.open(p.string());
  EXPECT_THROW(c.open_rowset("passe"), DbError);
  EXPECT_THROW(c.append_row("passe", {{"p1", "1"}}), DbError);
  EXPECT_THROW(c.execute("delete from passe"), DbError);
  EXPECT_THROW(c.append_row("equip", {{"e99", "1"}}), DbError);

  DbRowSet sel = c.open_rowset("select e1 from equip");
  EXPECT_THROW(sel.add_new(), DbError);  // not opened on a table
  DbRowSet rs = c.open_rowset("equip");
  EXPECT_THROW(rs.set("e1", "x"), DbError);  // no add_new
  rs.add_new();
  EXPECT_THROW(rs.set("e99", "x"), DbError);
  c.close();
  EXPECT_THROW(rs.update(), DbError);  // the connection went away
  EXPECT_THROW(rs.add_new(), DbError);
}

TEST_F(DatabaseTest, CommittedEditsSurviveAKilledProgram) {
  fs::path p = new_file();
  // A program that commits five edits and is killed before it closes the file.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    DbConnection c;
    try {
      c.open(p.string());
      for (int i = 1; i <= 5; ++i) {
        DbTransaction tr(c);
        c.replace_rows("geral", {{{"nome", "edição " + std::to_string(i)}, {"numero_de_passes", i}}});
        c.append_row("equip", {{"e1", std::to_string(i)}});
        tr.commit();
      }
      c.begin();  // and one edit under way, never committed
      c.append_row("equip", {{"e1", "perdida"}});
    } catch (...) {
      ::_exit(1);
    }
    const char done = 1;
    if (::write(ready[1], &done, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(1);
  }
  ::close(ready[1]);
  char done = 0;
  const bool reached = ::read(ready[0], &done, 1) == 1;
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(reached);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // No log: the file alone holds every committed edit (a copy of it alone has them); beside it at
  // most the journal of the edit under way.
  EXPECT_FALSE(fs::exists(p.string() + "-wal"));
  EXPECT_FALSE(fs::exists(p.string() + "-shm"));
  const fs::path alone = file("sozinho.tov");
  fs::copy_file(p, alone);
  EXPECT_EQ(raw_value(alone, "SELECT group_concat(e1) FROM equip"), "1,2,3,4,5");
  fs::remove(alone);

  {
    DbConnection c;
    c.open(p.string());
    EXPECT_EQ(geral_rows(c), (std::vector<std::string>{"1: t'edição 5' i5"}));
    EXPECT_EQ(column_texts(c, "equip", "e1"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    c.append_row("equip", {{"e1", "6"}});  // the next save clears the journal the killed program left
  }
  // Closed, the file stands alone, whole.
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"}));
  EXPECT_EQ(raw_value(p, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw_value(p, "SELECT group_concat(e1) FROM equip"), "1,2,3,4,5,6");
}

TEST_F(DatabaseTest, AFileCopiedWhileOpenHoldsEveryCommit) {
  fs::path p = new_file();
  DbConnection c;
  c.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  c.append_row("equip", {{"e1", "salva"}});
  {
    DbTransaction tr(c);
    c.replace_rows("geral", {{{"nome", "gravado"}}});
    tr.commit();
  }
  // Between commits nothing lies beside the file, and a copy of the file alone holds every commit.
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"}));
  fs::copy_file(p, file("copia.tov"));
  c.begin();
  c.append_row("equip", {{"e1", "em curso"}});
  fs::copy_file(p, file("durante.tov"));  // an edit under way is not in the file
  c.rollback();
  for (const char* name : {"copia.tov", "durante.tov"}) {
    EXPECT_EQ(raw_value(file(name), "SELECT group_concat(e1) FROM equip"), "salva") << name;
    EXPECT_EQ(raw_value(file(name), "SELECT nome FROM geral"), "gravado") << name;
    EXPECT_EQ(raw_value(file(name), "PRAGMA integrity_check"), "ok") << name;
  }
}

// A file in write-ahead-log mode, as another program or an older version leaves it, with committed
// rows still in its log.
TEST_F(DatabaseTest, AFileInLogModeIsTakenBackToTheJournalOnceAccepted) {
  fs::path p = new_file();
  std::int64_t notes_offset = 0;
  {
    DbConnection c;
    c.open(p.string());
    notes_offset = (c.open_rowset("select rootpage from sqlite_schema where name = 'notas'").field("rootpage").to_int() - 1) *
                   c.open_rowset("select page_size from pragma_page_size").field("page_size").to_int();
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "pragma journal_mode=wal; insert into equip(e1) values ('no log')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
  }
  ASSERT_TRUE(fs::exists(p.string() + "-wal"));
  ASSERT_EQ(read_bytes(p)[18], 2);

  // A damaged copy with the same log is refused, and neither it nor its log is written.
  const fs::path q = file("q.tov");
  for (const char* side : {"", "-wal"}) fs::copy_file(p.string() + side, q.string() + side);
  std::string damaged = read_bytes(q);
  damaged[static_cast<std::size_t>(notes_offset + 3)] = '\x7f';  // the notes' cell count
  write_bytes(q, damaged);
  const std::string log = read_bytes(q.string() + "-wal");
  EXPECT_THROW(DbConnection().open(q.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram), DbError);
  EXPECT_TRUE(read_bytes(q) == damaged) << "the refused file was changed";
  EXPECT_TRUE(read_bytes(q.string() + "-wal") == log) << "the refused file's log was changed";
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(q.string() + side);

  // The sound file is read with its log, and left as it was (nothing made beside it) until it is
  // accepted: then its log is read in, and from then on it stands alone.
  fs::remove(p.string() + "-shm");  // the log index the other program left
  const std::string file_bytes = read_bytes(p);
  const std::string log_bytes = read_bytes(p.string() + "-wal");
  {
    DbConnection c;
    c.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
    EXPECT_TRUE(c.in_log_mode());
    EXPECT_EQ(column_texts(c, "equip", "e1"), (std::vector<std::string>{"no log"}));
    EXPECT_EQ(entries(), (std::set<std::string>{"p.tov", "p.tov-wal"}));
  }
  EXPECT_TRUE(read_bytes(p) == file_bytes);
  EXPECT_TRUE(read_bytes(p.string() + "-wal") == log_bytes);
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov", "p.tov-wal"}));
  DbConnection c;
  c.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  c.accept();
  EXPECT_FALSE(c.in_log_mode());
  EXPECT_EQ(column_texts(c, "equip", "e1"), (std::vector<std::string>{"no log"}));
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"}));
  EXPECT_EQ(read_bytes(p)[18], 1);
  c.append_row("equip", {{"e1", "depois"}});
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"}));
  c.close();
  EXPECT_EQ(raw_value(p, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw_value(p, "SELECT group_concat(e1) FROM equip"), "no log,depois");
}

// One program at a time holds a file as its sole program: a second one, in this process or another,
// is refused until the first closes it or ends, however the file is opened and closed meanwhile.
TEST_F(DatabaseTest, OneSoleProgramAtATime) {
  using platform::DbSharing;
  fs::path p = new_file();
  // Another process's attempt: its exit status is 0 when it was refused as in use, 1 when it opened
  // the file.
  auto other_process_refused = [&] {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        DbConnection c;
        c.open(p.string(), DbOpenMode::Existing, DbSharing::SoleProgram);
      } catch (const DbError& e) {
        ::_exit(e.kind() == DbErrorKind::InUse ? 0 : 2);
      }
      ::_exit(1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  EXPECT_FALSE(platform::held_by_sole_program(p.string()));
  {
    DbConnection first;
    first.open(p.string(), DbOpenMode::Existing, DbSharing::SoleProgram);
    EXPECT_TRUE(platform::held_by_sole_program(p.string()));
    DbConnection second;
    try {
      second.open(p.string(), DbOpenMode::Existing, DbSharing::SoleProgram);
      ADD_FAILURE() << "opened twice";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbErrorKind::InUse) << e.what();
    }
    EXPECT_FALSE(second.is_open());
    // A shared connection (a lookup of the program itself) still reads it.
    DbConnection shared;
    shared.open(p.string());
    EXPECT_EQ(shared.open_rowset("equip").record_count(), 0);
    shared.close();
    // Descriptors of the file opened and closed elsewhere in the process (a file dialog guessing
    // the file's type) do not drop the lock.
    for (int i = 0; i < 3; ++i) {
      const int fd = ::open(p.c_str(), O_RDONLY);
      ASSERT_GE(fd, 0);
      char head[16];
      EXPECT_EQ(::read(fd, head, sizeof head), 16);
      ::close(fd);
    }
    EXPECT_TRUE(other_process_refused());
    first.append_row("equip", {{"e1", "primeiro"}});
  }
  EXPECT_FALSE(other_process_refused());  // closed: the lock went with it

  // A program that ends without closing the file (a crash) leaves no lock behind.
  ProgramaEmOutroProcesso crashed(
      [&] {
        auto* c = new DbConnection();
        c->open(p.string(), DbOpenMode::Existing, DbSharing::SoleProgram);
        return true;
      },
      [] { return true; });
  ASSERT_TRUE(crashed.pronto());
  EXPECT_TRUE(platform::held_by_sole_program(p.string()));
  EXPECT_TRUE(crashed.continua());
  EXPECT_EQ(crashed.termina(), 0);
  DbConnection after;
  after.open(p.string(), DbOpenMode::Existing, DbSharing::SoleProgram);
  EXPECT_EQ(column_texts(after, "equip", "e1"), (std::vector<std::string>{"primeiro"}));

  // A file made new is held from the start.
  DbConnection made;
  made.open(file("novo.tov").string(), DbOpenMode::CreateNew, DbSharing::SoleProgram);
  EXPECT_TRUE(platform::held_by_sole_program(file("novo.tov").string()));
}

// A save never goes unseen into a file that was renamed, moved away or deleted while open, nor into
// another file put in its place; a file put at its name that holds exactly what the connection last
// read or wrote (the same bytes put back by a rename: an editor's save, a sync tool) is taken, the
// lock moving to it.
TEST_F(DatabaseTest, WritesToAFileMovedWhileOpenAreRefused) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool taken;
  };
  const Case cases[] = {
      {"renamed", [&](const fs::path& p) { fs::rename(p, file("renomeado.tov")); }, false},
      {"deleted", [&](const fs::path& p) { fs::remove(p); }, false},
      {"replaced by another file", [&](const fs::path& p) {
         fs::copy_file(p, file("outro.tov"));
         {
           DbConnection o;
           o.open(file("outro.tov").string());
           o.append_row("equip", {{"e1", "do outro"}});
         }
         fs::rename(file("outro.tov"), p);
       }, false},
      {"replaced by a copy of its own bytes", [&](const fs::path& p) {
         fs::copy_file(p, file("outro.tov"));
         fs::rename(file("outro.tov"), p);
       }, true},
  };
  for (const Case& k : cases) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    fs::path p = new_file();
    DbConnection c;
    c.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
    c.append_row("equip", {{"e1", "antes"}});
    k.change(p);
    const std::string left = k.taken ? std::string() : (fs::exists(p) ? read_bytes(p) : std::string());
    for (const std::function<void()>& save : std::initializer_list<std::function<void()>>{
             [&] { DbTransaction tr(c); c.append_row("equip", {{"e1", "depois"}}); tr.commit(); },
             [&] { c.append_row("equip", {{"e1", "depois"}}); }}) {
      try {
        save();
        EXPECT_TRUE(k.taken) << k.name << ": saved";
      } catch (const DbError& e) {
        EXPECT_FALSE(k.taken) << k.name << ": " << e.what();
        EXPECT_EQ(e.kind(), DbErrorKind::Moved) << k.name << ": " << e.what();
      }
    }
    EXPECT_FALSE(c.in_transaction()) << k.name;
    if (k.taken) {
      // The file at the name holds the saves, and is held by the connection as its own.
      EXPECT_TRUE(c.holds(p.string())) << k.name;
      EXPECT_TRUE(platform::held_by_sole_program(p.string())) << k.name;
      c.close();
      DbConnection again;
      again.open(p.string());
      EXPECT_EQ(column_texts(again, "equip", "e1"), (std::vector<std::string>{"antes", "depois", "depois"})) << k.name;
      continue;
    }
    c.close();
    EXPECT_FALSE(fs::exists(p.string() + "-journal")) << k.name;
    if (!left.empty()) EXPECT_EQ(read_bytes(p), left) << k.name;
  }
}

// A file or folder that cannot be written is refused as such when the program opens it (tried as
// an ordinary user: the superuser writes anything).
TEST_F(DatabaseTest, AFileThatCannotBeWrittenIsRefusedAsSuch) {
  fs::path p = new_file();
  fs::permissions(dir_, fs::perms::all);
  struct Case {
    const char* name;
    fs::perms file;
    fs::perms folder;
  };
  const Case cases[] = {
      {"read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::all},
      {"read-only folder", fs::perms::all, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec},
  };
  for (const Case& k : cases) {
    fs::permissions(p, k.file);
    fs::permissions(dir_, k.folder);
    const std::string bytes = read_bytes(p);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      try {
        DbConnection c;
        c.open(p.string(), DbOpenMode::Existing, platform::DbSharing::SoleProgram);
      } catch (const DbError& e) {
        ::_exit(e.kind() == DbErrorKind::ReadOnly ? 0 : 2);
      }
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << k.name << ": status " << status;
    fs::permissions(dir_, fs::perms::all);
    EXPECT_TRUE(read_bytes(p) == bytes) << k.name << ": the file was changed";
    EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"})) << k.name;
  }
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DatabaseTest, ASecondConnectionCannotWriteWhileTheFirstDoes) {
  fs::path p = new_file();
  DbConnection first;
  first.open(p.string());
  first.begin();
  first.append_row("equip", {{"e1", "primeira"}});

  DbConnection second;
  second.open(p.string());
  EXPECT_EQ(second.open_rowset("equip").record_count(), 0);  // reads what was committed
  try {
    second.begin();
    ADD_FAILURE() << "began";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbErrorKind::Busy) << e.what();
  }
  EXPECT_FALSE(second.in_transaction());
  first.commit();
  // The second writes only into the file it last read: opened again, it reads what the first wrote.
  try {
    second.append_row("equip", {{"e1", "segunda"}});
    ADD_FAILURE() << "written into a file changed since it was read";
  } catch (const DbError& e) {
    EXPECT_EQ(e.fault().what, platform::DbFault::ChangedByOther) << e.what();
  }
  second.open(p.string());
  second.append_row("equip", {{"e1", "segunda"}});
  EXPECT_EQ(column_texts(first, "equip", "e1"), (std::vector<std::string>{"primeira", "segunda"}));
  second.close();
  first.close();
  EXPECT_EQ(entries(), (std::set<std::string>{"p.tov"}));
  EXPECT_EQ(raw_value(p, "PRAGMA integrity_check"), "ok");
}

TEST_F(DatabaseTest, DamagedFilesAreRefusedUntouched) {
  // A valid file: the schema on page 1, table t on page 2, the rest of the rows in table u.
  const fs::path model = file("modelo.tov");
  raw_sql(model, "create table t(a varchar(150)); create table u(b varchar(150)); "
                 "insert into t values ('um'), ('dois'), ('três'); "
                 "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                 "insert into u select 'linha ' || i from n;");
  ASSERT_EQ(raw_value(model, "SELECT rootpage FROM sqlite_schema WHERE name = 't'"), "2");
  const int page = std::stoi(raw_value(model, "PRAGMA page_size"));
  const std::string valid = read_bytes(model);
  {
    // Opened and read, a valid file is not written at all.
    DbConnection c;
    c.open(model.string());
    EXPECT_EQ(column_texts(c, "t", "a").size(), 3u);
  }
  EXPECT_EQ(read_bytes(model), valid);
  fs::remove(model);

  struct Case {
    const char* what;
    std::size_t offset;  // within page 2
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"cell count", 3, std::string("\x7f\xff", 2)},
      {"page type", 0, std::string(1, '\0')},
      {"cell pointers", 8, std::string(6, '\xff')},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const fs::path p = file("danificado.tov");
    std::string bytes = valid;
    bytes.replace(static_cast<std::size_t>(page) + k.offset, k.bytes.size(), k.bytes);
    write_bytes(p, bytes);
    // The damage is real, and out of the schema's way.
    ASSERT_NE(raw_value(p, "PRAGMA quick_check"), "ok");
    ASSERT_EQ(raw_value(p, "SELECT count(*) FROM sqlite_schema"), "2");
    expect_refused_untouched(p);
    fs::remove(p);
  }
}

TEST_F(DatabaseTest, FilesWhoseColumnRulesRefuseWhatTheLayerWritesAreRefusedUntouched) {
  // One change to the stored statement of a table (as one damaged byte leaves it), or a table
  // added by another program. A file that opens must take every row the layer lets through.
  const fs::path model = new_file("modelo.tov");
  {
    // The sound file is opened first, so its statements are known sound when the damaged ones come.
    DbConnection c;
    ASSERT_NO_THROW(c.open(model.string()));
  }
  struct Case {
    const char* what;
    const char* table;
    std::string from, to;  // replaced in the table's stored statement; "" adds the table `to`
    bool refused;
  };
  const std::vector<Case> cases = {
      {"narrower width", "geral", "<= 150)", "<= 100)", true},
      {"comparison turned", "geral", "length(\"nome\") <=", "length(\"nome\") >=", true},
      {"integer type name", "geral", "= 'integer'", "= 'integar'", true},
      // A double-quoted name that is no column reads as a text: the rule then refuses every number.
      {"column name in an integer rule", "geral", "AND \"numeroblocos\" BETWEEN", "AND \"numerobloco,\" BETWEEN",
       true},
      {"column name before IS NULL", "geral", "(\"numeroblocos\" IS NULL", "(\"numeroblocoz\" IS NULL", true},
      {"smallest integer moved", "geral", "BETWEEN -2147483648", "BETWEEN -2147483640", true},
      {"unknown function in a column added the Jet way", "Equip", "length(\"e7\")", "lenfth(\"e7\")", true},
      {"row value", "geral", "AND 2147483647))", "AND 2147,83647))", true},
      // Harmless: the layer's own checks hold the values to the same rules.
      {"wider width", "geral", "<= 150)", "<= 950)", false},
      {"constraint name", "geral", "\"tov_width_nome\"", "\"tov_width_nomf\"", false},
      {"column name in a width rule", "geral", "length(\"nome\")", "length(\"nomf\")", false},
      {"NOT NULL of a table made elsewhere", "", "", "create table v(c varchar(5) not null, n integer)", false},
      {"very wide column of a table made elsewhere", "", "", "create table w(c varchar(2000000000))", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const fs::path p = file("x.tov");
    fs::remove(p);
    fs::copy_file(model, p);
    if (k.from.empty()) {
      raw_sql(p, k.to);
    } else {
      const std::string before = raw_value(p, std::string("SELECT sql FROM sqlite_schema WHERE name = '") + k.table + "'");
      ASSERT_NE(before.find(k.from), std::string::npos);
      auto literal = [](const std::string& t) {
        std::string r = "'";
        for (char ch : t) r += ch == '\'' ? std::string("''") : std::string(1, ch);
        return r + "'";
      };
      raw_sql(p, "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, " + literal(k.from) + ", " +
                     literal(k.to) + ") WHERE name = '" + k.table + "'");
      ASSERT_NE(raw_value(p, std::string("SELECT sql FROM sqlite_schema WHERE name = '") + k.table + "'"), before);
    }
    if (k.refused) {
      expect_refused_untouched(p);
      expect_refused_untouched(p);  // and again: a refusal is never taken as known
      continue;
    }
    // What a save does: the rows at the ends of the layer's rules go in.
    DbConnection c;
    ASSERT_NO_THROW(c.open(p.string()));
    EXPECT_NO_THROW(c.replace_rows("geral", {{{"nome", std::string(150, 'n')}, {"numeroblocos", 2147483647}},
                                             {{"nome", ""}, {"numeroblocos", std::int64_t{-2147483648}}},
                                             {}}));
    EXPECT_THROW(c.append_row("geral", {{"nome", std::string(151, 'n')}}), DbError);
    EXPECT_EQ(c.open_rowset("geral").record_count(), 3);
  }
}

TEST_F(DatabaseTest, TextsAreReadInAnyEncodingOfTheFile) {
  for (const char* encoding : {"UTF-16le", "UTF-16be", "UTF-8"}) {
    SCOPED_TRACE(encoding);
    const fs::path p = file(std::string(encoding) + ".tov");
    raw_sql(p, std::string("pragma encoding = '") + encoding + "'; "
                   "create table geral(nome varchar(150), numero_de_passes integer); "
                   "insert into geral values ('Não', 3), ('', null);");
    DbConnection c;
    c.open(p.string());
    EXPECT_TRUE(c.table_exists("GERAL"));
    EXPECT_EQ(c.column_width("geral", "nome"), 150);
    EXPECT_EQ(geral_rows(c), (std::vector<std::string>{"1: t'Não' i3", "2: t'' null"}));
    EXPECT_EQ(c.open_rowset("select * from geral where nome = ?", {DbValue("Não")}).record_count(), 1);
    // Written and compared in the file's encoding; widths count characters.
    c.execute("create table t(w varchar(3))");
    c.replace_rows("t", {{{"w", "Não"}}});
    EXPECT_THROW(c.append_row("t", {{"w", "Nãos"}}), DbError);
    c.close();
    const std::string bytes = read_bytes(p);
    c.open(p.string());
    c.replace_rows("t", {{{"w", "Não"}}});  // the same row: nothing written
    EXPECT_EQ(column_texts(c, "t", "w"), (std::vector<std::string>{"Não"}));
    c.close();
    EXPECT_EQ(read_bytes(p), bytes);
  }
}

TEST_F(DatabaseTest, FilesUsingUnknownCollationsAreRefusedUntouched) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"create index i on t(a collate tov_test_order)", true},
      {"create index i on t(b, a collate tov_test_order) where b > 0", true},
      {"create table v(c varchar(5) collate tov_test_order unique)", true},
      {"create table v(c varchar(5) collate tov_test_order check (c > 'a'))", true},
      {"create index i on t(a collate nocase)", false},
      {"create table v(c varchar(5) collate rtrim primary key)", false},
  };
  for (const auto& [sql, refused] : cases) {
    SCOPED_TRACE(sql);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fs::path p = file("x.tov");
    raw_sql_with_collation(p, "create table t(a varchar(10), b integer); insert into t values ('x', 1); " + sql);
    const std::string bytes = read_bytes(p);
    DbConnection c;
    try {
      c.open(p.string());
      EXPECT_FALSE(refused) << "opened";
      c.append_row("t", {{"a", "y"}});  // what a save does
    } catch (const DbError& e) {
      EXPECT_TRUE(refused) << e.what();
      EXPECT_EQ(e.kind(), DbErrorKind::NotADatabase) << e.what();
      EXPECT_EQ(read_bytes(p), bytes);
      EXPECT_EQ(entries(), (std::set<std::string>{"x.tov"}));
    }
  }
}

TEST(DbValueTest, Conversions) {
  struct Case {
    DbValue v;
    std::string text;
    double number;
    std::int64_t whole;
  };
  const std::vector<Case> cases = {
      {DbValue(), "", 0, 0},
      {DbValue(42), "42", 42, 42},
      {DbValue(0.5), "0.5", 0.5, 0},
      {DbValue(2.5), "2.5", 2.5, 2},
      {DbValue(3.5), "3.5", 3.5, 4},
      {DbValue(1e20), "1e+20", 1e20, std::numeric_limits<std::int64_t>::max()},
      {DbValue(0.1 + 0.2), "0.3", 0.1 + 0.2, 0},
      {DbValue(" 12.5 "), " 12.5 ", 12.5, 12},
      {DbValue("-3"), "-3", -3, -3},
      {DbValue("452,5"), "452,5", 0, 0},
      {DbValue("abc"), "abc", 0, 0},
      {DbValue("inf"), "inf", 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(k.v.to_text(), k.text);
    EXPECT_DOUBLE_EQ(k.v.to_double(), k.number);
    EXPECT_EQ(k.v.to_int(), k.whole);
  }
}

}  // namespace
