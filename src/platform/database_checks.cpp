// The checks of a project database file before it is opened: outside input, refused (as not a
// project) when it is not a regular SQLite file, carries triggers, views or virtual tables, needs a
// collation the engine lacks, has damaged pages, or has tables whose own CHECK constraints refuse
// values this layer writes; the tables holding rows that break their own rules are noted. Nothing
// is written to a file while it is checked.

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/database_interno.h"

namespace platform {

using namespace db_interno;

namespace db_interno {

struct stat check_regular_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + std::strerror(err),
                  err == ENOENT ? DbFaultInfo(DbFault::Missing) : DbFaultInfo());
  }
  if (!S_ISREG(st.st_mode))
    throw DbError(DbErrorKind::NotADatabase, path + " is not a regular file", {DbFault::NotADatabase});
  return st;
}

sqlite3_file* main_file(sqlite3* db, sqlite3_int64& size) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
      file->pMethods->xFileSize(file, &size) != SQLITE_OK)
    return nullptr;
  return file;
}

void check_header(sqlite3* db, const std::string& path, bool* log_mode) {
  unsigned char header[100] = {};
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  const bool read = file && file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK;
  static const char magic[] = "SQLite format 3";  // followed by a zero byte
  unsigned page = (header[16] << 8) | header[17];
  if (page == 1) page = 65536;
  bool ok = read && std::memcmp(header, magic, 16) == 0 && page >= 512 && (page & (page - 1)) == 0 &&
            size >= static_cast<sqlite3_int64>(page) && (header[18] == 1 || header[18] == 2) &&
            (header[19] == 1 || header[19] == 2);
  // A file that starts as a database but is cut short, or whose header is spoiled, is a damaged one.
  const bool magic_read = read && std::memcmp(header, magic, 16) == 0;
  if (!ok)
    throw DbError(DbErrorKind::NotADatabase, path + " is not a database",
                  {magic_read ? DbFault::Damaged : DbFault::NotADatabase});
  if (log_mode) *log_mode = header[18] == 2 || header[19] == 2;
}

}  // namespace db_interno

namespace {

// The column-rule check depends on nothing but the tables' statements, and a project is opened
// several times in a row (upgrade, load, reload, compaction): a set of statements found sound once
// in this process is not checked again. Only sound sets are kept, and only a few of them.
class VerifiedSchemas {
 public:
  bool contains(const std::string& statements) {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_.count(statements) != 0;
  }
  void keep(const std::string& statements) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (seen_.size() >= 16) seen_.clear();
    seen_.insert(statements);
  }

 private:
  std::mutex mutex_;
  std::unordered_set<std::string> seen_;
};

VerifiedSchemas& verified_schemas() {
  static VerifiedSchemas v;
  return v;
}

}  // namespace

void DbConnection::Impl::check_file(const std::string& path) {
  // The first read of the file: a damaged file or one that is not a database fails here.
  sqlite3_stmt* st = prepare("SELECT type, name, sql, tbl_name FROM sqlite_schema", false);
  std::vector<std::string> cols;
  std::vector<std::vector<DbValue>> rows;
  try {
    run(st, "reading the schema", &cols, &rows);
  } catch (...) {
    sqlite3_finalize(st);
    throw;
  }
  sqlite3_finalize(st);
  // Tables whose rows go through a collation: their own statement or one of their indexes
  // names one.
  std::vector<std::string> collated;
  std::vector<std::string> tables;
  std::string statements;  // every table's name and statement, as the rule check reads them
  for (auto& r : rows) {
    const std::string type = r[0].to_text();
    if (type == "table" && r[1].to_text().compare(0, 7, "sqlite_") != 0) {
      tables.push_back(r[1].to_text());
      statements += r[1].to_text() + '\0' + r[2].to_text() + '\0';
    }
    if (type == "trigger" || type == "view")
      throw DbError(DbErrorKind::NotADatabase, path + " carries a " + type + " (" + r[1].to_text() + ")",
                    {DbFault::ForeignSchema, r[1].to_text()});
    // Virtual tables run module code when read; a project file never has one.
    if (lower(trim(r[2].to_text()).substr(0, 14)) == "create virtual")
      throw DbError(DbErrorKind::NotADatabase, path + " carries a virtual table (" + r[1].to_text() + ")",
                    {DbFault::ForeignSchema, r[1].to_text()});
    if ((type == "table" || type == "index") && lower(r[2].to_text()).find("collate") != std::string::npos)
      collated.push_back(r[3].to_text());
  }
  // A collation this program lacks would make every later write to the table fail: the
  // statement that appends a row is prepared now, and a missing collation refuses the file.
  for (const std::string& table : collated) {
    if (table.compare(0, 7, "sqlite_") == 0) continue;
    missing_collation.clear();
    try {
      insert_statement(this->table(table));
    } catch (const DbError&) {
      if (missing_collation.empty()) continue;  // not a collation: left to the write
    }
    if (!missing_collation.empty())
      throw DbError(DbErrorKind::NotADatabase,
                    path + " uses the unknown collation " + missing_collation + " (" + table + ")",
                    {DbFault::ForeignSchema, table});
  }
  exec("PRAGMA cell_size_check = ON");
  // Damage in pages the schema does not use would go unnoticed until a later read, or be
  // saved over: every page is checked once, before anything is written, and so is every row
  // against its table's CHECK and NOT NULL rules. A page copied over another can leave a table
  // reading rows of another table: sound pages, but rows its rules refuse. Damaged pages refuse the
  // file; the tables with rows that break their rules are told (tables_breaking_rules), for the
  // caller to refuse the file or to write those tables anew.
  constexpr std::size_t kMaxFindings = 10000;
  st = prepare("PRAGMA quick_check(" + std::to_string(kMaxFindings) + ")", false);
  rows.clear();
  try {
    run(st, "checking the file", &cols, &rows);
  } catch (...) {
    sqlite3_finalize(st);
    throw;
  }
  sqlite3_finalize(st);
  rule_breaking_tables.clear();
  const std::string verdict = rows.empty() || rows[0].empty() ? "no answer" : rows[0][0].to_text();
  if (verdict != "ok") {
    if (rows.size() >= kMaxFindings)
      throw DbError(DbErrorKind::NotADatabase, path + " is damaged: " + verdict, {DbFault::Damaged});
    static const std::string check = "CHECK constraint failed in ";
    static const std::string null = "NULL value in ";
    for (const auto& r : rows) {
      const std::string finding = r.empty() ? std::string() : r[0].to_text();
      std::string table;
      if (finding.compare(0, check.size(), check) == 0) {
        table = finding.substr(check.size());
      } else if (finding.compare(0, null.size(), null) == 0 && finding.rfind('.') > null.size()) {
        table = finding.substr(null.size(), finding.rfind('.') - null.size());
      } else {
        throw DbError(DbErrorKind::NotADatabase, path + " is damaged: " + finding, {DbFault::Damaged});
      }
      if (std::find(rule_breaking_tables.begin(), rule_breaking_tables.end(), table) == rule_breaking_tables.end())
        rule_breaking_tables.push_back(table);
    }
  }
  if (!verified_schemas().contains(statements)) {
    check_column_rules(path, tables);
    verified_schemas().keep(statements);
  }
}

// A table's CHECK constraints are read from its statement in the file, and damage there (a byte
// changed in a width, a type name, a column name, a function name) can leave a statement that
// still reads but refuses every row, or the rows of one width: the file would open and then fail
// every save. A table whose statement is the one this layer makes for its columns holds the
// layer's own rules. Any other is made again from its statement in a scratch database in memory,
// read as the engine reads a file's schema (a double-quoted name that is no column is a text),
// and given the rows this layer writes at the ends of its rules: every column Null; texts as long
// as their width and the largest integers; empty texts and the smallest integers; one character
// and zero. A table that cannot be made, or whose CHECK constraints refuse one of these rows,
// makes the file damaged. Other constraints (NOT NULL, UNIQUE) of a file made elsewhere are left
// to the write, as before.
void DbConnection::Impl::check_column_rules(const std::string& path, const std::vector<std::string>& names) {
  auto damaged = [&](const std::string& table, const std::string& what) {
    return DbError(DbErrorKind::NotADatabase, path + " is damaged: the rules of table " + table + " " + what,
                   {DbFault::Damaged, table});
  };
  std::unique_ptr<Impl> scratch;
  for (const std::string& name : names) {
    const TableInfo& own = table(name);
    // The engine names the standard types in capitals ("TEXT"); this layer writes them in small letters.
    std::string layer_statement = "CREATE TABLE " + quote_id(own.name) + " (";
    for (std::size_t i = 0; i < own.columns.size(); ++i) {
      ColumnDef c = own.columns[i];
      c.declared = lower(c.declared);
      layer_statement += (i ? ", " : "") + column_sql(c);
    }
    if (own.sql == layer_statement + ")") continue;

    if (!scratch) {
      scratch = std::make_unique<Impl>();
      if (sqlite3_open_v2(":memory:", &scratch->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
          SQLITE_OK) {
        const std::string msg = scratch->db ? sqlite3_errmsg(scratch->db) : "out of memory";
        throw DbError("checking the column rules of " + path + ": " + msg);
      }
      configure(scratch->db);
      sqlite3_db_config(scratch->db, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    }
    TableInfo* made = nullptr;
    try {
      scratch->exec(own.sql);
      made = &scratch->table(own.name);
    } catch (const DbError& e) {
      throw damaged(own.name, "cannot be read (" + std::string(e.what()) + ")");
    }
    TableInfo& t = *made;
    std::vector<std::vector<DbValue>> rows(4, std::vector<DbValue>(t.columns.size()));
    for (std::size_t pos : t.visible) {
      const ColumnDef& c = t.columns[pos];
      if (c.primary_key) continue;
      if (c.kind == ColKind::Varchar) {
        // A width beyond the widest a Jet statement makes comes from a file made elsewhere: its
        // longest text is not tried.
        if (c.width <= kMaxJetWidth) rows[1][pos] = DbValue(std::string(static_cast<std::size_t>(c.width), 'x'));
        rows[2][pos] = DbValue(std::string());
        rows[3][pos] = DbValue("x");
      } else if (c.kind == ColKind::Integer) {
        rows[1][pos] = DbValue(kIntMax);
        rows[2][pos] = DbValue(kIntMin);
        rows[3][pos] = DbValue(0);
      }
    }
    for (const auto& row : rows) {
      try {
        scratch->insert_row(t, row);
      } catch (const DbError& e) {
        const int code = sqlite3_extended_errcode(scratch->db);
        if ((code & 0xff) == SQLITE_CONSTRAINT && code != SQLITE_CONSTRAINT_CHECK) continue;
        throw damaged(own.name, "refuse a row this program writes (" + std::string(e.what()) + ")");
      }
    }
  }
}

}  // namespace platform
