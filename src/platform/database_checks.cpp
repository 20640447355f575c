// The checks of a project database file before it is opened: outside input, refused (as not a
// project) when it is not a regular SQLite file, carries triggers, views or virtual tables, needs a
// collation the engine lacks, has damaged pages, or has tables whose own CHECK constraints refuse
// values this layer writes; the tables holding rows that break their own rules are noted. Nothing
// is written to a file while it is checked.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
  // A sound header that asks for a format version the engine does not know (a later one, or set
  // by another program) is no damage.
  if (!ok && magic_read && page >= 512 && (page & (page - 1)) == 0 && size >= static_cast<sqlite3_int64>(page) &&
      (header[18] > 2 || header[19] > 2)) {
    const std::string version = header[18] > 2 ? "write " + std::to_string(header[18]) : "read " + std::to_string(header[19]);
    throw DbError(DbErrorKind::NotADatabase, path + " asks for the file format version " + version + ", which the database engine does not know",
                  {DbFault::UnknownVersion, {}, {}, version});
  }
  if (!ok)
    throw DbError(DbErrorKind::NotADatabase, path + " is not a database",
                  {magic_read ? DbFault::Damaged : DbFault::NotADatabase});
  if (log_mode) *log_mode = header[18] == 2 || header[19] == 2;
}

std::optional<std::string> read_main_file(sqlite3* db) {
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK) return std::nullopt;
  return bytes;
}

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  std::string base = std::filesystem::temp_directory_path(ec).string();
  if (ec || base.empty()) base = "/tmp";
  std::string pattern = base + "/tov-judge-XXXXXX";
  if (!::mkdtemp(pattern.data()))
    throw DbError(DbErrorKind::CannotOpen, "cannot make a scratch folder in " + base + ": " + std::strerror(errno));
  folder = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

void write_whole_file(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (!ok)
    throw DbError(err == ENOSPC || err == EDQUOT ? DbErrorKind::DiskFull : DbErrorKind::CannotOpen,
                  "cannot write " + path + ": " + std::strerror(err));
}

namespace {

struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) st = nullptr;
  }
  ~Statement() { sqlite3_finalize(st); }
};

bool same_value(sqlite3_stmt* a, sqlite3_stmt* b, int i) {
  const int type = sqlite3_column_type(a, i);
  if (type != sqlite3_column_type(b, i)) return false;
  switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_column_int64(a, i) == sqlite3_column_int64(b, i);
    case SQLITE_FLOAT: {
      const double x = sqlite3_column_double(a, i), y = sqlite3_column_double(b, i);
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case SQLITE_TEXT: {
      const unsigned char* x = sqlite3_column_text(a, i);
      const int nx = sqlite3_column_bytes(a, i);
      const unsigned char* y = sqlite3_column_text(b, i);
      const int ny = sqlite3_column_bytes(b, i);
      return nx == ny && (nx == 0 || std::memcmp(x, y, static_cast<std::size_t>(nx)) == 0);
    }
    default: {
      const void* x = sqlite3_column_blob(a, i);
      const int nx = sqlite3_column_bytes(a, i);
      const void* y = sqlite3_column_blob(b, i);
      const int ny = sqlite3_column_bytes(b, i);
      return nx == ny && (nx == 0 || std::memcmp(x, y, static_cast<std::size_t>(nx)) == 0);
    }
  }
}

struct SchemaEntry {
  std::string type, table, sql;
};

// The statements of the tables (and indexes, with `indexes`), by name; nullopt when they cannot be read.
std::optional<std::vector<std::pair<std::string, SchemaEntry>>> schema_of(sqlite3* db, bool indexes = true) {
  Statement st(db, std::string("SELECT name, type, tbl_name, sql FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_' ") +
                       (indexes ? "" : "AND type = 'table' ") + "ORDER BY name COLLATE BINARY, type");
  if (!st.st) return std::nullopt;
  std::vector<std::pair<std::string, SchemaEntry>> entries;
  int rc;
  while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
    const auto text = [&](int i) {
      const unsigned char* t = sqlite3_column_text(st.st, i);
      return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st.st, i)))
               : std::string();
    };
    entries.push_back({text(0), {text(1), text(2), text(3)}});
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  return entries;
}

// Whether a table holds the same rows in both databases, in rowid order.
bool same_rows(sqlite3* before, sqlite3* now, const std::string& table) {
  const std::string sql = "SELECT * FROM " + quote_id(table);
  Statement a(before, sql + " ORDER BY rowid"), b(now, sql + " ORDER BY rowid");
  Statement a2(a.st ? nullptr : before, sql), b2(b.st ? nullptr : now, sql);
  sqlite3_stmt* x = a.st ? a.st : a2.st;
  sqlite3_stmt* y = b.st ? b.st : b2.st;
  if (!x || !y) return false;
  const int columns = sqlite3_column_count(x);
  if (columns != sqlite3_column_count(y)) return false;
  for (;;) {
    const int rx = sqlite3_step(x), ry = sqlite3_step(y);
    if (rx != ry) return false;
    if (rx == SQLITE_DONE) return true;
    if (rx != SQLITE_ROW) return false;
    for (int i = 0; i < columns; ++i)
      if (!same_value(x, y, i)) return false;
  }
}

}  // namespace

std::optional<std::pair<std::string, std::string>> content_difference(sqlite3* before, sqlite3* now, bool indexes) {
  const auto was = schema_of(before, indexes);
  const auto is = schema_of(now, indexes);
  if (!was || !is) return std::make_pair(std::string(), std::string("definition"));
  // The statements first, name by name.
  std::size_t i = 0, j = 0;
  while (i < was->size() || j < is->size()) {
    if (j == is->size() || (i < was->size() && (*was)[i].first < (*is)[j].first))
      return std::make_pair((*was)[i].second.table, std::string("missing"));
    if (i == was->size() || (*is)[j].first < (*was)[i].first)
      return std::make_pair((*is)[j].second.table, std::string("added"));
    const SchemaEntry& a = (*was)[i].second;
    const SchemaEntry& b = (*is)[j].second;
    if (a.type != b.type || a.table != b.table || a.sql != b.sql) return std::make_pair(a.table, std::string("definition"));
    ++i;
    ++j;
  }
  for (const auto& [name, entry] : *was)
    if (entry.type == "table" && !same_rows(before, now, name)) return std::make_pair(name, std::string("rows"));
  return std::nullopt;
}

namespace {

std::uint32_t big_endian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

}  // namespace db_interno

void DbConnection::Impl::check_journal(sqlite3* db, const std::string& path) {
  const std::string journal = resolved_path(path) + "-journal";
  struct stat st {};
  if (::stat(journal.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 28) return;
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size <= 0) return;
  // A journal that another program's transaction is writing now is not hot: the engine waits for it.
  int reserved = 0;
  if (!file->pMethods->xCheckReservedLock || file->pMethods->xCheckReservedLock(file, &reserved) != SQLITE_OK || reserved)
    return;
  std::string bytes;
  {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
  }
  static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  // Without its mark the engine plays nothing of it back.
  if (bytes.size() < 28 || std::memcmp(bytes.data(), magic, sizeof magic) != 0) return;
  const auto* j = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::uint32_t records = big_endian(j + 8);
  const std::uint32_t sector = big_endian(j + 20);
  const std::uint32_t page = big_endian(j + 24);
  const std::optional<std::string> file_bytes = read_main_file(db);
  if (!file_bytes || file_bytes->size() < 100) return;
  const auto* f = reinterpret_cast<const unsigned char*>(file_bytes->data());
  std::uint32_t file_page = (std::uint32_t{f[16]} << 8) | f[17];
  if (file_page == 1) file_page = 65536;
  const auto foreign = [&](const std::string& why) {
    return DbError(DbErrorKind::CannotOpen, journal + " is the journal of another file: " + why,
                   {DbFault::ForeignJournal, {}, {}, journal});
  };
  if (page != file_page)
    throw foreign("its pages are of " + std::to_string(page) + " bytes, the file's of " + std::to_string(file_page));
  // The image of page 1 it holds: the file's first page as it was before the write began.
  std::optional<std::string> first;
  if (sector >= 32 && sector <= 65536 && bytes.size() > sector) {
    const std::size_t record = 4 + static_cast<std::size_t>(page) + 4;
    std::size_t count = (bytes.size() - sector) / record;
    if (records != 0 && records != 0xffffffffu) count = std::min<std::size_t>(count, records);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t at = sector + k * record;
      const std::uint32_t number = big_endian(j + at);
      if (number == 1 && !first) first = bytes.substr(at + 4, page);
    }
  }
  // Rolled back on a copy first.
  ScratchFolder scratch;
  const std::string rolled_path = scratch.file("rolled.db");
  write_whole_file(rolled_path, *file_bytes);
  write_whole_file(rolled_path + "-journal", bytes);
  {
    sqlite3* plain = nullptr;
    const bool done = sqlite3_open_v2(rolled_path.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                      sqlite3_exec(plain, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(plain);
    struct stat left {};
    if (!done || ::stat((rolled_path + "-journal").c_str(), &left) == 0) throw foreign("it cannot be rolled back");
  }
  DbConnection rolled;
  try {
    rolled.open(rolled_path);
  } catch (const DbError&) {
    throw foreign("rolled back, it gives a file that cannot be opened");
  }
  const std::string own_first = file_bytes->substr(0, std::min<std::size_t>(page, file_bytes->size()));
  if (first && *first != own_first) {
    // Its write reached the file: page 1, written first, then holds the change counter one past the
    // image's, the same format, and the same mark of the file (or the mark that write gave a file that
    // had none).
    const auto* a = reinterpret_cast<const unsigned char*>(first->data());
    const auto* b = reinterpret_cast<const unsigned char*>(own_first.data());
    const bool own_write =
        first->size() >= 100 && own_first.size() >= 100 && big_endian(b + 24) == big_endian(a + 24) + 1 &&
        std::memcmp(a, b, 24) == 0 && std::memcmp(a + 44, b + 44, kFileMarkOffset - 44) == 0 &&
        std::memcmp(a + kFileMarkOffset + 4, b + kFileMarkOffset + 4, 92 - kFileMarkOffset - 4) == 0 &&
        (file_mark(a) == 0 || file_mark(a) == file_mark(b));
    if (own_write) return;
  }
  // Nothing of its write reached the file, or the journal is not of this file's own write: rolled
  // back, it must give what the file holds.
  const std::string aside = scratch.file("aside.db");
  write_whole_file(aside, *file_bytes);
  sqlite3* plain = nullptr;
  std::optional<std::pair<std::string, std::string>> difference;
  if (sqlite3_open_v2(aside.c_str(), &plain, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    configure(plain);
    difference = content_difference(plain, rolled.impl_->db);
  } else {
    difference = std::make_pair(std::string(), std::string("definition"));
  }
  sqlite3_close_v2(plain);
  if (difference) throw foreign("rolled back, it gives another project than the file holds");
}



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
