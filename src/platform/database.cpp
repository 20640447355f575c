// Project database on SQLite. See database.h for what the callers rely on.
//
// Column widths and integer columns are enforced twice:
// - every column this layer creates carries a named CHECK constraint (length(c) <= n for varchar(n),
//   a whole number within 32 bits for integer), so the engine itself refuses a bad value on every
//   path, raw "insert into ... values" statements included;
// - append_row and row-set updates check the value against the declared type first, so the caller
//   gets a precise message, and files whose tables lack the constraints are held to the same rules.
//
// Jet statements without a SQLite equivalent are translated here:
// - "create table X" without columns creates X with one hidden placeholder column, dropped as soon
//   as the first real column is added; the placeholder never shows in row sets or schema queries;
// - "alter table X alter column c type" rebuilds X with the new column type, keeping every row with
//   its rowid (so row order stays), inside a savepoint;
// - AUTOINCREMENT becomes INTEGER PRIMARY KEY AUTOINCREMENT; date, text, varchar(n), integer are kept
//   as declared types.

#include "platform/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

// Column of a table created without columns, until its first real column is added.
constexpr std::string_view kPlaceholder = "tov_no_columns_yet";
constexpr std::int64_t kIntMin = -2147483648LL;
constexpr std::int64_t kIntMax = 2147483647LL;
// Upper bound on the rows one statement may return, so no query runs without end.
constexpr std::size_t kMaxRows = 5'000'000;
// The widest text column a Jet statement may declare.
constexpr int kMaxJetWidth = 65535;
// Prepared statements kept per connection before the cache is emptied.
constexpr std::size_t kMaxCachedStatements = 128;

char lower_char(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string lower(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = lower_char(c);
  return r;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_char(a[i]) != lower_char(b[i])) return false;
  return true;
}

// Hashing and comparing names without regard to letter case, so that lookups need no lower-case copy.
struct NoCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(lower_char(c))) * 1099511628211ull;
    return h;
  }
};
struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return iequals(a, b); }
};
template <class T>
using NoCaseMap = std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string quote_id(std::string_view name) {
  std::string r = "\"";
  for (char c : name) {
    r += c;
    if (c == '"') r += '"';
  }
  return r + "\"";
}

// Characters of a UTF-8 text (bytes that do not continue a sequence).
std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The whole text (blanks around aside) as a number with a point as decimal separator.
std::optional<double> parse_number(std::string_view text) {
  std::string_view t = trim(text);
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
    if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

// The whole text as a whole number: digits with an optional sign, or a number without fraction.
std::optional<std::int64_t> parse_whole(std::string_view text) {
  std::string_view t = trim(text);
  std::string_view digits = t;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-';
      })) {
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec == std::errc() && ptr == digits.data() + digits.size()) return v;
  }
  auto d = parse_number(t);
  if (!d || std::trunc(*d) != *d || std::fabs(*d) > 9.0e18) return std::nullopt;
  return static_cast<std::int64_t>(*d);
}

std::string format_real(double v) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

// ---- Column types ------------------------------------------------------------------------------

enum class ColKind { Free, Varchar, Integer };

struct ColumnDef {
  std::string name;
  ColKind kind = ColKind::Free;
  int width = 0;             // varchar(width)
  bool primary_key = false;  // an INTEGER PRIMARY KEY (the rowid)
  bool autoinc = false;
  std::string declared;  // declared type of a Free column ("text", "date", ...)
};

// Reads a declared type as SQLite stores it ("varchar(150)", "integer", "text", ...).
ColumnDef classify(std::string name, std::string_view declared) {
  ColumnDef c;
  c.name = std::move(name);
  std::string t;
  for (char ch : declared)
    if (!is_blank(ch)) t += lower_char(ch);
  for (std::string_view prefix : {"varchar(", "char(", "nvarchar(", "nchar(", "text(", "varchar2("}) {
    if (t.size() > prefix.size() + 1 && t.compare(0, prefix.size(), prefix) == 0 && t.back() == ')') {
      std::string_view num(t.data() + prefix.size(), t.size() - prefix.size() - 1);
      int w = 0;
      auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), w);
      if (ec == std::errc() && ptr == num.data() + num.size() && w > 0) {
        c.kind = ColKind::Varchar;
        c.width = w;
        return c;
      }
    }
  }
  if (t == "integer" || t == "int" || t == "long") {
    c.kind = ColKind::Integer;
    return c;
  }
  // A type of a file made elsewhere: keep it when it is a plain type name.
  bool plain = std::all_of(declared.begin(), declared.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == ' ' || ch == '(' ||
           ch == ')' || ch == ',';
  });
  c.declared = plain ? std::string(declared) : std::string();
  return c;
}

std::string column_sql(const ColumnDef& c) {
  const std::string q = quote_id(c.name);
  if (c.primary_key)
    return q + " integer PRIMARY KEY" + (c.autoinc ? " AUTOINCREMENT" : "");
  switch (c.kind) {
    case ColKind::Varchar:
      return q + " varchar(" + std::to_string(c.width) + ") CONSTRAINT " +
             quote_id("tov_width_" + c.name) + " CHECK (length(" + q + ") <= " +
             std::to_string(c.width) + ")";
    case ColKind::Integer:
      return q + " integer CONSTRAINT " + quote_id("tov_integer_" + c.name) + " CHECK (" + q +
             " IS NULL OR (typeof(" + q + ") = 'integer' AND " + q + " BETWEEN " +
             std::to_string(kIntMin) + " AND " + std::to_string(kIntMax) + "))";
    case ColKind::Free:
      break;
  }
  return c.declared.empty() ? q : q + " " + c.declared;
}

// ---- Jet statements ----------------------------------------------------------------------------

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
      bool digits = std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
      out.push_back({digits ? Token::Number : Token::Word, w});
    } else {
      return std::nullopt;
    }
  }
  return out;
}

bool is_word(const std::vector<Token>& t, std::size_t i, std::string_view w) {
  return i < t.size() && t[i].kind == Token::Word && iequals(t[i].text, w);
}

// A column definition of a Jet statement: name, type and, for text types, a width.
ColumnDef parse_column(const std::vector<Token>& t, std::size_t begin, std::size_t end) {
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
    if (i + 2 >= end || t[i + 1].kind != Token::Number || t[i + 2].text != ")")
      throw DbError("bad size in the type of column " + c.name);
    int w = 0;
    auto [ptr, ec] = std::from_chars(t[i + 1].text.data(), t[i + 1].text.data() + t[i + 1].text.size(), w);
    if (ec != std::errc() || w <= 0 || w > kMaxJetWidth) throw DbError("bad size in the type of column " + c.name);
    size = w;
    i += 3;
  }
  if (i != end) throw DbError("unsupported clause in the definition of column " + c.name + ": " + t[i].text);

  auto no_size = [&] {
    if (size) throw DbError("type of column " + c.name + " takes no size");
  };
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

// ---- Files -------------------------------------------------------------------------------------

// Checks, without writing anything, that the file is a regular file that starts as a SQLite
// database does.
void check_header(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + std::strerror(errno));
  struct stat st {};
  unsigned char header[100] = {};
  ssize_t got = -1;
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (regular) got = ::pread(fd, header, sizeof header, 0);
  ::close(fd);
  if (!regular) throw DbError(DbErrorKind::NotADatabase, path + " is not a regular file");
  static const char magic[] = "SQLite format 3";  // followed by a zero byte
  unsigned page = (header[16] << 8) | header[17];
  if (page == 1) page = 65536;
  bool ok = got == static_cast<ssize_t>(sizeof header) && std::memcmp(header, magic, 16) == 0 &&
            page >= 512 && (page & (page - 1)) == 0 && st.st_size >= static_cast<off_t>(page) &&
            (header[18] == 1 || header[18] == 2) && (header[19] == 1 || header[19] == 2);
  if (!ok) throw DbError(DbErrorKind::NotADatabase, path + " is not a database");
}

}  // namespace

// ---- DbValue -----------------------------------------------------------------------------------

std::string DbValue::to_text() const {
  switch (v_.index()) {
    case 1: return std::to_string(std::get<std::int64_t>(v_));
    case 2: return format_real(std::get<double>(v_));
    case 3: return std::get<std::string>(v_);
    default: return {};
  }
}

double DbValue::to_double() const {
  switch (v_.index()) {
    case 1: return static_cast<double>(std::get<std::int64_t>(v_));
    case 2: return std::get<double>(v_);
    case 3: return parse_number(std::get<std::string>(v_)).value_or(0.0);
    default: return 0.0;
  }
}

std::int64_t DbValue::to_int() const {
  if (is_integer()) return std::get<std::int64_t>(v_);
  double d = to_double();
  if (!std::isfinite(d)) return 0;
  d = std::nearbyint(d);  // the default rounding mode: half to even
  if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// ---- DbConnection internals --------------------------------------------------------------------

struct TableInfo {
  std::string name;  // as stored
  std::string sql;   // the create statement
  std::vector<ColumnDef> columns;  // every column, the placeholder included
  NoCaseMap<std::size_t> index;  // name -> column (no placeholder)
  std::vector<std::size_t> visible;  // columns other than the placeholder, in order
  bool has_placeholder = false;
  sqlite3_stmt* insert = nullptr;  // appends one row, every visible column bound
  sqlite3_stmt* select = nullptr;  // rowid and every visible column, in rowid order
};

struct DbConnection::Impl {
  sqlite3* db = nullptr;
  int depth = 0;  // nesting of begin()
  bool wal = false;  // the file is known to be in write-ahead log mode
  std::string missing_collation;  // the last collation a statement asked for and the engine lacks
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  NoCaseMap<TableInfo> tables;  // by name
  std::vector<DbValue> row_buffer;  // the row being appended, kept to spare an allocation per row

  ~Impl() { close(); }

  void close() {
    forget_schema();
    if (!db) return;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    db = nullptr;
    depth = 0;
    wal = false;
  }

  // Commits go through a write-ahead log: one sync of the log per commit, where the rollback
  // journal syncs the journal, the file and the folder. The mode is kept in the file's header; the
  // last connection to close copies the log into the file and removes it (and its index), so a
  // closed file stands alone. A file is switched only after its first committed write, so that
  // opening and reading a file, or a write that is rolled back (a file refused while it is being
  // opened), never changes it. When the switch cannot be made (a read-only file, another connection
  // in a transaction) the next writes go on in the old mode.
  void use_wal() {
    if (wal || !sqlite3_get_autocommit(db)) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      return;
    }
    if (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* mode = sqlite3_column_text(st, 0);
      wal = mode && iequals(reinterpret_cast<const char*>(mode), "wal");
    }
    sqlite3_finalize(st);
  }

  // After a write outside any transaction: it is committed, so the file may switch its mode.
  void wrote() {
    if (sqlite3_get_autocommit(db)) use_wal();
  }

  void forget_schema() {
    for (auto& [sql, st] : statements) sqlite3_finalize(st);
    statements.clear();
    for (auto& [name, t] : tables) {
      sqlite3_finalize(t.insert);
      sqlite3_finalize(t.select);
    }
    tables.clear();
  }

  sqlite3* handle() const {
    if (!db) throw DbError("database is not open");
    return db;
  }

  DbError error(const std::string& context) const {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
    std::string msg = db ? sqlite3_errmsg(db) : "database is not open";
    DbErrorKind kind = DbErrorKind::Other;
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
      kind = DbErrorKind::NotADatabase;
    } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
               primary == SQLITE_PERM || primary == SQLITE_READONLY) {
      kind = DbErrorKind::CannotOpen;
    } else if (code == SQLITE_CONSTRAINT_CHECK) {
      static const std::string width = "CHECK constraint failed: tov_width_";
      static const std::string integer = "CHECK constraint failed: tov_integer_";
      if (msg.compare(0, width.size(), width) == 0) {
        kind = DbErrorKind::ValueRejected;
        msg = "text too long for column " + msg.substr(width.size());
      } else if (msg.compare(0, integer.size(), integer) == 0) {
        kind = DbErrorKind::ValueRejected;
        msg = "not a whole number of 32 bits for column " + msg.substr(integer.size());
      }
    }
    return DbError(kind, context.empty() ? msg : context + ": " + msg);
  }

  [[noreturn]] void fail(const std::string& context) const { throw error(context); }

  // Raises the error of a failed step, leaving the statement reset (so it holds no lock).
  [[noreturn]] void fail_step(sqlite3_stmt* st, const std::string& context) const {
    DbError e = error(context);
    sqlite3_reset(st);
    throw e;
  }

  sqlite3_stmt* prepare(const std::string& sql, bool persistent) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(handle(), sql.c_str(), static_cast<int>(sql.size()),
                                persistent ? SQLITE_PREPARE_PERSISTENT : 0, &st, &tail);
    if (rc != SQLITE_OK) fail(sql);
    if (!st) throw DbError("empty statement");
    for (const char* p = tail; p && *p; ++p) {
      if (!is_blank(*p) && *p != ';') {
        sqlite3_finalize(st);
        throw DbError("one statement at a time: " + sql);
      }
    }
    return st;
  }

  // A prepared statement from the cache, reset and with its parameters bound.
  sqlite3_stmt* cached(const std::string& sql, const DbParams& params) {
    sqlite3_stmt* st = nullptr;
    auto it = statements.find(sql);
    if (it != statements.end()) {
      st = it->second;
    } else {
      st = prepare(sql, true);
      if (statements.size() >= kMaxCachedStatements) {
        for (auto& [s, old] : statements) sqlite3_finalize(old);
        statements.clear();
      }
      statements.emplace(sql, st);
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    bind(st, params, sql);
    return st;
  }

  void bind(sqlite3_stmt* st, const DbParams& params, const std::string& sql) {
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
      throw DbError("statement takes " + std::to_string(expected) + " parameters, " +
                    std::to_string(params.size()) + " given: " + sql);
    for (int i = 0; i < expected; ++i) bind_one(st, i + 1, params[static_cast<std::size_t>(i)]);
  }

  void bind_one(sqlite3_stmt* st, int pos, const DbValue& v) {
    int rc = SQLITE_OK;
    if (v.is_null()) {
      rc = sqlite3_bind_null(st, pos);
    } else if (v.is_integer()) {
      rc = sqlite3_bind_int64(st, pos, v.to_int());
    } else if (v.is_real()) {
      rc = sqlite3_bind_double(st, pos, v.to_double());
    } else if (const std::string* s = v.text_if()) {
      // A text without a zero byte is handed over as zero-terminated: the engine then keeps the
      // terminator and need not copy the text again each time a CHECK constraint reads it.
      if (std::memchr(s->data(), 0, s->size()) == nullptr)
        rc = sqlite3_bind_text(st, pos, s->c_str(), -1, SQLITE_TRANSIENT);
      else
        rc = sqlite3_bind_text64(st, pos, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) fail("binding a parameter");
  }

  // Runs a statement to its end, collecting the rows when asked.
  void run(sqlite3_stmt* st, const std::string& sql, std::vector<std::string>* columns,
           std::vector<std::vector<DbValue>>* rows) {
    std::vector<int> keep;
    if (columns) {
      const int n = sqlite3_column_count(st);
      for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(st, i);
        std::string s = name ? name : "";
        if (iequals(s, kPlaceholder)) continue;
        keep.push_back(i);
        columns->push_back(std::move(s));
      }
    }
    std::size_t count = 0;
    for (;;) {
      int rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) fail_step(st, sql);
      if (++count > kMaxRows) {
        sqlite3_reset(st);
        throw DbError("statement returns too many rows: " + sql);
      }
      if (rows) {
        std::vector<DbValue> row;
        row.reserve(keep.size());
        for (int i : keep) row.push_back(column_value(st, i));
        rows->push_back(std::move(row));
      }
    }
    sqlite3_reset(st);
  }

  static DbValue column_value(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
      case SQLITE_INTEGER: return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(st, i)));
      case SQLITE_FLOAT: return DbValue(sqlite3_column_double(st, i));
      case SQLITE_NULL: return DbValue();
      case SQLITE_TEXT: {
        // As UTF-8 whatever the file's encoding: the engine converts a UTF-16 file's texts.
        const unsigned char* p = sqlite3_column_text(st, i);
        const int n = sqlite3_column_bytes(st, i);
        return DbValue(std::string(p ? reinterpret_cast<const char*>(p) : "", static_cast<std::size_t>(n)));
      }
      default: {
        const void* p = sqlite3_column_blob(st, i);
        const int n = sqlite3_column_bytes(st, i);
        return DbValue(std::string(p ? static_cast<const char*>(p) : "", static_cast<std::size_t>(n)));
      }
    }
  }

  void exec(const std::string& sql, const DbParams& params = {}) {
    sqlite3_stmt* st = prepare(sql, false);
    try {
      bind(st, params, sql);
      run(st, sql, nullptr, nullptr);
    } catch (...) {
      sqlite3_finalize(st);
      throw;
    }
    sqlite3_finalize(st);
  }

  // ---- Schema ----

  std::optional<std::pair<std::string, std::string>> find_table(const std::string& name, bool exact) {
    sqlite3_stmt* st = cached(exact ? "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = ?1"
                                    : "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND "
                                      "name = ?1 COLLATE NOCASE",
                              {DbValue(name)});
    std::vector<std::string> cols;
    std::vector<std::vector<DbValue>> rows;
    run(st, "reading the schema", &cols, &rows);
    for (auto& r : rows) {
      std::string stored = r[0].to_text();
      if (stored.compare(0, 7, "sqlite_") == 0) continue;
      return std::make_pair(stored, r[1].to_text());
    }
    return std::nullopt;
  }

  TableInfo& table(const std::string& name) {
    auto it = tables.find(name);
    if (it != tables.end()) return it->second;
    auto found = find_table(name, false);
    if (!found) throw DbError("no table " + name);
    TableInfo t;
    t.name = found->first;
    t.sql = found->second;
    const bool autoinc = lower(t.sql).find("autoincrement") != std::string::npos;
    sqlite3_stmt* st = cached("SELECT name, type, pk FROM pragma_table_info(?1)", {DbValue(t.name)});
    std::vector<std::string> cols;
    std::vector<std::vector<DbValue>> rows;
    run(st, "reading the columns of " + t.name, &cols, &rows);
    int pk_columns = 0;
    for (auto& r : rows)
      if (r[2].to_int() > 0) ++pk_columns;
    for (auto& r : rows) {
      ColumnDef c = classify(r[0].to_text(), r[1].to_text());
      if (pk_columns == 1 && r[2].to_int() > 0 && c.kind == ColKind::Integer) {
        c.primary_key = true;
        c.autoinc = autoinc;
      }
      const std::size_t pos = t.columns.size();
      if (iequals(c.name, kPlaceholder)) {
        t.has_placeholder = true;
      } else {
        t.index.emplace(c.name, pos);
        t.visible.push_back(pos);
      }
      t.columns.push_back(std::move(c));
    }
    std::string key = t.name;
    return tables.emplace(std::move(key), std::move(t)).first->second;
  }

  // ---- Appending ----

  DbValue checked(const TableInfo& t, const ColumnDef& c, const DbValue& v) const {
    if (v.is_null()) return v;
    switch (c.kind) {
      case ColKind::Varchar: {
        const std::string* held = v.text_if();
        std::string converted;
        if (!held) converted = v.to_text();
        const std::size_t n = char_count(held ? *held : converted);
        if (n > static_cast<std::size_t>(c.width))
          throw DbError(DbErrorKind::ValueRejected,
                        "text of " + std::to_string(n) + " characters too long for column " + c.name +
                            " of " + t.name + " (varchar(" + std::to_string(c.width) + "))");
        return held ? v : DbValue(std::move(converted));
      }
      case ColKind::Integer: {
        std::optional<std::int64_t> i;
        if (v.is_integer()) {
          i = v.to_int();
        } else if (v.is_real()) {
          const double d = v.to_double();
          if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e18) i = static_cast<std::int64_t>(d);
        } else {
          i = parse_whole(v.to_text());
        }
        if (!i || *i < kIntMin || *i > kIntMax)
          throw DbError(DbErrorKind::ValueRejected, "\"" + v.to_text() + "\" is not a whole number for column " +
                                                        c.name + " of " + t.name);
        return DbValue(*i);
      }
      case ColKind::Free:
        break;
    }
    return v;
  }

  // The values of a row as they would be stored: every column of the table, checked.
  void checked_row(const TableInfo& t, const std::vector<std::pair<std::string, DbValue>>& values,
                   std::vector<DbValue>& row) const {
    row.assign(t.columns.size(), DbValue());
    for (const auto& [name, v] : values) {
      auto it = t.index.find(name);
      if (it == t.index.end()) throw DbError("no column " + name + " in table " + t.name);
      row[it->second] = checked(t, t.columns[it->second], v);
    }
  }

  // The statement that appends a row to the table, prepared on first use.
  sqlite3_stmt* insert_statement(TableInfo& t) {
    if (!t.insert) {
      std::string sql;
      if (t.visible.empty()) {
        sql = "INSERT INTO " + quote_id(t.name) + " DEFAULT VALUES";
      } else {
        std::string names, marks;
        for (std::size_t k = 0; k < t.visible.size(); ++k) {
          if (k) {
            names += ", ";
            marks += ", ";
          }
          names += quote_id(t.columns[t.visible[k]].name);
          marks += "?" + std::to_string(k + 1);
        }
        sql = "INSERT INTO " + quote_id(t.name) + " (" + names + ") VALUES (" + marks + ")";
      }
      t.insert = prepare(sql, true);
    }
    return t.insert;
  }

  // Writes a checked row.
  void insert_row(TableInfo& t, const std::vector<DbValue>& row) {
    sqlite3_stmt* st = insert_statement(t);
    sqlite3_reset(st);
    for (std::size_t k = 0; k < t.visible.size(); ++k) bind_one(st, static_cast<int>(k + 1), row[t.visible[k]]);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) fail_step(st, "appending a row to " + t.name);
    sqlite3_reset(st);
  }

  // Appends one row; with `stored`, gives back the stored values of every visible column, in
  // table order.
  void append(const std::string& table_name, const std::vector<std::pair<std::string, DbValue>>& values,
              std::vector<DbValue>* stored = nullptr) {
    TableInfo& t = table(table_name);
    std::vector<DbValue>& row = row_buffer;
    checked_row(t, values, row);
    insert_row(t, row);
    if (!stored) return;
    stored->clear();
    stored->reserve(t.visible.size());
    for (std::size_t pos : t.visible) {
      if (t.columns[pos].primary_key && row[pos].is_null())
        row[pos] = DbValue(static_cast<std::int64_t>(sqlite3_last_insert_rowid(db)));
      stored->push_back(std::move(row[pos]));
    }
  }

  // Whether the table holds exactly these checked rows, with rowids 1..n: what emptying it and
  // appending them would leave. Only for tables whose every column stores a checked value as it
  // is (varchar and integer columns, no counter): any other table counts as changed.
  bool holds_exactly(TableInfo& t, const std::vector<std::vector<DbValue>>& rows) {
    if (t.has_placeholder || t.visible.empty()) return false;
    for (std::size_t pos : t.visible) {
      const ColumnDef& c = t.columns[pos];
      if (c.primary_key || c.kind == ColKind::Free) return false;
      for (std::string_view alias : {"rowid", "_rowid_", "oid"})
        if (iequals(c.name, alias)) return false;
    }
    if (!t.select) {
      std::string sql = "SELECT rowid";
      for (std::size_t pos : t.visible) sql += ", " + quote_id(t.columns[pos].name);
      sql += " FROM " + quote_id(t.name) + " ORDER BY rowid";
      t.select = prepare(sql, true);
    }
    sqlite3_stmt* st = t.select;
    sqlite3_reset(st);
    bool same = true;
    std::size_t k = 0;
    for (;;) {
      const int rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) fail_step(st, "reading " + t.name);
      if (k >= rows.size() || sqlite3_column_int64(st, 0) != static_cast<std::int64_t>(k) + 1) {
        same = false;
        break;
      }
      for (std::size_t i = 0; i < t.visible.size() && same; ++i)
        same = stored_equals(st, static_cast<int>(i) + 1, rows[k][t.visible[i]]);
      if (!same) break;
      ++k;
    }
    sqlite3_reset(st);
    return same && k == rows.size();
  }

  static bool stored_equals(sqlite3_stmt* st, int i, const DbValue& v) {
    switch (sqlite3_column_type(st, i)) {
      case SQLITE_NULL: return v.is_null();
      case SQLITE_INTEGER: return v.is_integer() && v.to_int() == sqlite3_column_int64(st, i);
      case SQLITE_TEXT: {
        const std::string* s = v.text_if();
        if (!s) return false;
        const unsigned char* p = sqlite3_column_text(st, i);
        const std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(st, i));
        return n == s->size() && (n == 0 || std::memcmp(p, s->data(), n) == 0);
      }
      default: return false;
    }
  }

  void replace_rows(const std::string& table_name,
                    const std::vector<std::vector<std::pair<std::string, DbValue>>>& rows) {
    TableInfo& t = table(table_name);
    std::vector<std::vector<DbValue>> wanted(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) checked_row(t, rows[k], wanted[k]);
    if (holds_exactly(t, wanted)) return;
    // All or nothing, also when the file's own constraints refuse a row half-way.
    exec("SAVEPOINT tov_replace");
    try {
      sqlite3_stmt* st = cached("DELETE FROM " + quote_id(t.name), {});
      run(st, "emptying " + t.name, nullptr, nullptr);
      for (const auto& row : wanted) insert_row(t, row);
    } catch (...) {
      if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK TO tov_replace", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE tov_replace", nullptr, nullptr, nullptr);
      }
      throw;
    }
    exec("RELEASE tov_replace");
  }

  // ---- Column rules of a file ----

  // Raises when a table's own rules refuse a row this layer writes (defined below).
  void check_column_rules(const std::string& path, const std::vector<std::string>& names);

  // ---- Jet statements ----

  // Runs the statements of a schema change as one unit: all or nothing.
  template <class F>
  void atomically(F&& f) {
    exec("SAVEPOINT tov_schema");
    try {
      f();
    } catch (...) {
      if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK TO tov_schema", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE tov_schema", nullptr, nullptr, nullptr);
      }
      forget_schema();
      throw;
    }
    exec("RELEASE tov_schema");
    forget_schema();
  }

  void create_table(const std::string& name, const std::vector<ColumnDef>& cols) {
    std::string sql = "CREATE TABLE " + quote_id(name) + " (";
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

  void add_column(const std::string& table_name, const ColumnDef& c) {
    if (c.primary_key) throw DbError("cannot add a counter column to the existing table " + table_name);
    atomically([&] {
      TableInfo& t = table(table_name);
      const std::string name = t.name;
      const bool placeholder = t.has_placeholder;
      forget_schema();
      exec("ALTER TABLE " + quote_id(name) + " ADD COLUMN " + column_sql(c));
      if (placeholder) exec("ALTER TABLE " + quote_id(name) + " DROP COLUMN " + quote_id(kPlaceholder));
    });
  }

  // Gives a column a new type by rebuilding the table: same rows, same rowids, same order.
  void alter_column(const std::string& table_name, ColumnDef c) {
    if (c.primary_key) throw DbError("cannot turn column " + c.name + " into a counter");
    TableInfo& t = table(table_name);
    auto it = t.index.find(c.name);
    if (it == t.index.end()) throw DbError("no column " + c.name + " in table " + t.name);
    const ColumnDef& old = t.columns[it->second];
    if (old.primary_key) throw DbError("cannot change the counter column " + old.name);
    if (old.kind == c.kind && old.width == c.width && old.declared == c.declared) return;
    c.name = old.name;
    std::vector<ColumnDef> cols = t.columns;
    cols[it->second] = c;
    const std::string name = t.name;
    const bool has_rowid_column =
        std::any_of(cols.begin(), cols.end(), [](const ColumnDef& d) { return d.primary_key; });
    const bool autoinc = std::any_of(cols.begin(), cols.end(), [](const ColumnDef& d) { return d.autoinc; });
    atomically([&] {
      const std::string tmp = "tov_rebuild_" + lower(name);
      if (find_table(tmp, false)) throw DbError("table " + tmp + " is in the way");
      std::optional<std::int64_t> seq;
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
      const std::string target = has_rowid_column ? list : "rowid, " + list;
      exec("INSERT INTO " + quote_id(tmp) + " (" + target + ") SELECT " + target + " FROM " + quote_id(name) +
           " ORDER BY rowid");
      exec("DROP TABLE " + quote_id(name));
      exec("ALTER TABLE " + quote_id(tmp) + " RENAME TO " + quote_id(name));
      if (seq) {
        exec("DELETE FROM sqlite_sequence WHERE name = ?1", {DbValue(name)});
        exec("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, max(?2, (SELECT coalesce(max(rowid), 0) FROM " +
                 quote_id(name) + ")))",
             {DbValue(name), DbValue(*seq)});
      }
    });
  }

  // Handles the create and alter statements; false when the statement is not one of them.
  bool jet_statement(const std::string& sql, const DbParams& params) {
    auto toks = tokenize(sql);
    if (!toks) return false;
    const auto& t = *toks;
    if (is_word(t, 0, "create") && is_word(t, 1, "table") && t.size() >= 3 && t[2].kind == Token::Word &&
        !iequals(t[2].text, "if")) {
      if (!params.empty()) throw DbError("create table takes no parameters");
      std::vector<ColumnDef> cols;
      if (t.size() > 3) {
        if (t[3].text != "(" || t.back().text != ")") throw DbError("bad create statement: " + sql);
        std::size_t start = 4;
        int depth = 0;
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
        if (counters > 1) throw DbError("more than one counter column: " + sql);
      }
      create_table(t[2].text, cols);
      return true;
    }
    if (is_word(t, 0, "alter") && is_word(t, 1, "table") && t.size() >= 5 && t[2].kind == Token::Word &&
        (is_word(t, 3, "add") || is_word(t, 3, "alter"))) {
      if (!params.empty()) throw DbError("alter table takes no parameters");
      const bool add = is_word(t, 3, "add");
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
};

// ---- DbConnection ------------------------------------------------------------------------------

DbConnection::DbConnection() : impl_(std::make_unique<Impl>()) {}
DbConnection::~DbConnection() = default;

bool DbConnection::is_open() const { return impl_->db != nullptr; }

void DbConnection::close() {
  impl_->close();
  alive_.reset();
  path_.clear();
}

namespace {

// Process-wide settings, made before the engine starts (refused, harmlessly, once it has started):
// the memory statistics take a global lock on every allocation, and nothing here reads them.
void configure_library() {
  static const bool done = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)done;
}

void configure(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, 2000);
}

}  // namespace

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
    return DbError(DbErrorKind::NotADatabase, path + " is damaged: the rules of table " + table + " " + what);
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

void DbConnection::open(const std::string& path, DbOpenMode mode) {
  close();
  bool created = false;
  bool had_log = false;
  if (mode == DbOpenMode::Existing) {
    check_header(path);
    // A log left by a program that ended without closing the file holds committed changes: the
    // engine reads them in; a file refused here keeps its log as it was.
    struct stat st {};
    had_log = ::stat((path + "-wal").c_str(), &st) == 0;
  } else {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
      throw DbError(DbErrorKind::CannotOpen, "cannot create " + path + ": " + std::strerror(errno));
    ::close(fd);
    created = true;
  }
  // A relative name is given as ./name, so that no name is ever read as a "file:" URI.
  const std::string name = (path.empty() || path.front() == '/') ? path : "./" + path;
  sqlite3* db = nullptr;
  configure_library();
  // One thread at a time uses a connection, so the engine's per-call locking is left out.
  int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK || !db) {
    std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    if (created) ::unlink(path.c_str());
    throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + msg);
  }
  configure(db);
  impl_->db = db;
  sqlite3_collation_needed(db, impl_.get(), [](void* impl, sqlite3*, int, const char* collation) {
    static_cast<Impl*>(impl)->missing_collation = collation ? collation : "";
  });
  try {
    // Every commit waits for the disk: an edit once saved survives a power cut.
    impl_->exec("PRAGMA synchronous = FULL");
    if (created) {
      // Writes the database header, so the new file is a database even before its first table;
      // only then the log mode, so the file never holds its first page in the log alone.
      impl_->exec("PRAGMA user_version = 0");
      impl_->use_wal();
    } else {
      // The first read of the file: a damaged file or one that is not a database fails here.
      sqlite3_stmt* st = impl_->prepare("SELECT type, name, sql, tbl_name FROM sqlite_schema", false);
      std::vector<std::string> cols;
      std::vector<std::vector<DbValue>> rows;
      try {
        impl_->run(st, "reading the schema", &cols, &rows);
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
          throw DbError(DbErrorKind::NotADatabase, path + " carries a " + type + " (" + r[1].to_text() + ")");
        // Virtual tables run module code when read; a project file never has one.
        if (lower(trim(r[2].to_text()).substr(0, 14)) == "create virtual")
          throw DbError(DbErrorKind::NotADatabase, path + " carries a virtual table (" + r[1].to_text() + ")");
        if ((type == "table" || type == "index") && lower(r[2].to_text()).find("collate") != std::string::npos)
          collated.push_back(r[3].to_text());
      }
      // A collation this program lacks would make every later write to the table fail: the
      // statement that appends a row is prepared now, and a missing collation refuses the file.
      for (const std::string& table : collated) {
        if (table.compare(0, 7, "sqlite_") == 0) continue;
        impl_->missing_collation.clear();
        try {
          impl_->insert_statement(impl_->table(table));
        } catch (const DbError&) {
          if (impl_->missing_collation.empty()) continue;  // not a collation: left to the write
        }
        if (!impl_->missing_collation.empty())
          throw DbError(DbErrorKind::NotADatabase,
                        path + " uses the unknown collation " + impl_->missing_collation + " (" + table + ")");
      }
      impl_->exec("PRAGMA cell_size_check = ON");
      // Damage in pages the schema does not use would go unnoticed until a later read, or be
      // saved over: every page is checked once, before anything is written. The check is of the
      // file's structure; values are held to the columns' rules when they are written, and the
      // check of every stored value against them would cost five times as much.
      impl_->exec("PRAGMA ignore_check_constraints = ON");
      st = impl_->prepare("PRAGMA quick_check(1)", false);
      rows.clear();
      try {
        impl_->run(st, "checking the file", &cols, &rows);
      } catch (...) {
        sqlite3_finalize(st);
        throw;
      }
      sqlite3_finalize(st);
      impl_->exec("PRAGMA ignore_check_constraints = OFF");
      const std::string verdict = rows.empty() || rows[0].empty() ? "no answer" : rows[0][0].to_text();
      if (verdict != "ok") throw DbError(DbErrorKind::NotADatabase, path + " is damaged: " + verdict);
      if (!verified_schemas().contains(statements)) {
        impl_->check_column_rules(path, tables);
        verified_schemas().keep(statements);
      }
    }
  } catch (const DbError& e) {
    // A refused file is left as it was: a log found beside it is neither copied in nor removed.
    if (had_log) sqlite3_db_config(impl_->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    impl_->close();
    if (created) ::unlink(path.c_str());
    throw DbError(e.kind() == DbErrorKind::Other ? DbErrorKind::NotADatabase : e.kind(), e.what());
  }
  path_ = path;
  alive_ = std::make_shared<int>(0);
}

void DbConnection::execute(const std::string& sql, const DbParams& params) {
  impl_->handle();
  std::string_view body = trim(sql);
  std::size_t end = 0;
  while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end]))) ++end;
  const std::string first = lower(body.substr(0, end));
  // A write that ends without an error outside a transaction is committed: switch the mode then.
  struct AfterWrite {
    Impl* impl;
    bool writes;
    int exceptions = std::uncaught_exceptions();
    ~AfterWrite() {
      if (writes && std::uncaught_exceptions() == exceptions) impl->wrote();
    }
  } after_write{impl_.get(), first != "select"};
  if (impl_->jet_statement(sql, params)) return;
  if (first == "begin" || first == "commit" || first == "end" || first == "rollback" || first == "savepoint" ||
      first == "release")
    throw DbError("transactions go through begin(), commit() and rollback(): " + sql);
  if (first == "create" || first == "drop" || first == "alter") {
    // Triggers and views would make the file one that open() refuses.
    std::string lowered = lower(sql);
    if (first == "create" && (lowered.find("trigger") != std::string::npos || lowered.find("view") != std::string::npos)) {
      std::string_view rest = trim(std::string_view(lowered).substr(6));
      for (std::string_view w : {"temp ", "temporary "})
        if (rest.substr(0, w.size()) == w) rest = trim(rest.substr(w.size()));
      if (rest.substr(0, 7) == "trigger" || rest.substr(0, 4) == "view")
        throw DbError("triggers and views are not allowed in a project file");
    }
    impl_->forget_schema();
    impl_->exec(sql, params);
    impl_->forget_schema();
    return;
  }
  const bool plain = first == "select" || first == "insert" || first == "update" || first == "delete" ||
                     first == "with" || first == "replace";
  if (!plain) {
    impl_->forget_schema();
    impl_->exec(sql, params);
    impl_->forget_schema();
    return;
  }
  sqlite3_stmt* st = impl_->cached(sql, params);
  impl_->run(st, sql, nullptr, nullptr);
}

DbRowSet DbConnection::open_rowset(const std::string& table_or_select, const DbParams& params) {
  impl_->handle();
  std::string_view body = trim(table_or_select);
  std::size_t end = 0;
  while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end]))) ++end;
  const std::string first = lower(body.substr(0, end));
  DbRowSet rs;
  std::string sql;
  if (first == "select" || first == "with") {
    sql = std::string(body);
  } else {
    if (!params.empty()) throw DbError("a row set on a table takes no parameters");
    if (body.size() > 2 && body.front() == '[' && body.back() == ']') body = body.substr(1, body.size() - 2);
    TableInfo& t = impl_->table(std::string(body));
    rs.table_ = t.name;
    sql = "SELECT * FROM " + quote_id(t.name) + " ORDER BY rowid";
  }
  sqlite3_stmt* st = impl_->cached(sql, params);
  impl_->run(st, sql, &rs.columns_, &rs.rows_);
  rs.conn_ = this;
  rs.alive_ = alive_;
  rs.pos_ = 0;
  return rs;
}

void DbConnection::append_row(const std::string& table,
                              const std::vector<std::pair<std::string, DbValue>>& values) {
  impl_->handle();
  impl_->append(table, values);
  impl_->wrote();
}

void DbConnection::replace_rows(const std::string& table, const std::vector<DbRow>& rows) {
  impl_->handle();
  impl_->replace_rows(table, rows);
  impl_->wrote();
}

void DbConnection::append_to_rowset(DbRowSet& rs, const std::vector<std::pair<std::string, DbValue>>& values) {
  std::vector<DbValue> stored;
  impl_->handle();
  impl_->append(rs.table_, values, &stored);
  impl_->wrote();
  // The row joins the set in the set's column order.
  TableInfo& t = impl_->table(rs.table_);
  std::vector<DbValue> row(rs.columns_.size());
  for (std::size_t i = 0; i < rs.columns_.size(); ++i) {
    auto it = t.index.find(rs.columns_[i]);
    if (it == t.index.end()) continue;
    auto v = std::find(t.visible.begin(), t.visible.end(), it->second);
    if (v != t.visible.end()) row[i] = stored[static_cast<std::size_t>(v - t.visible.begin())];
  }
  rs.rows_.push_back(std::move(row));
  rs.pos_ = static_cast<int>(rs.rows_.size()) - 1;
}

bool DbConnection::table_exists(const std::string& table, NameMatch match) {
  impl_->handle();
  if (match == NameMatch::IgnoreCase && impl_->tables.count(table)) return true;
  return impl_->find_table(table, match == NameMatch::Exact).has_value();
}

bool DbConnection::column_exists(const std::string& table, const std::string& column, NameMatch match) {
  impl_->handle();
  auto found = impl_->find_table(table, false);
  if (!found) return false;
  const TableInfo& t = impl_->table(found->first);
  for (std::size_t pos : t.visible) {
    const std::string& name = t.columns[pos].name;
    if (match == NameMatch::Exact ? name == column : iequals(name, column)) return true;
  }
  return false;
}

std::optional<int> DbConnection::column_width(const std::string& table, const std::string& column) {
  impl_->handle();
  const TableInfo& t = impl_->table(table);
  auto it = t.index.find(column);
  if (it == t.index.end()) throw DbError("no column " + column + " in table " + t.name);
  const ColumnDef& c = t.columns[it->second];
  if (c.kind == ColKind::Varchar) return c.width;
  return std::nullopt;
}

void DbConnection::begin() {
  sqlite3* db = impl_->handle();
  if (impl_->depth > 0 && sqlite3_get_autocommit(db)) {  // rolled back by the engine
    impl_->depth = 0;
    impl_->forget_schema();
  }
  if (impl_->depth == 0)
    impl_->exec("BEGIN IMMEDIATE");
  else
    impl_->exec("SAVEPOINT tov_level_" + std::to_string(impl_->depth + 1));
  ++impl_->depth;
}

void DbConnection::commit() {
  sqlite3* db = impl_->handle();
  if (impl_->depth == 0) throw DbError("commit without a transaction");
  if (sqlite3_get_autocommit(db)) {
    impl_->depth = 0;
    impl_->forget_schema();
    throw DbError("the transaction was rolled back by the database engine");
  }
  if (impl_->depth == 1)
    impl_->exec("COMMIT");
  else
    impl_->exec("RELEASE tov_level_" + std::to_string(impl_->depth));
  --impl_->depth;
  if (impl_->depth == 0) impl_->wrote();
}

void DbConnection::rollback() {
  sqlite3* db = impl_->handle();
  if (impl_->depth == 0) return;
  if (sqlite3_get_autocommit(db)) {
    impl_->depth = 0;
    impl_->forget_schema();
    return;
  }
  if (impl_->depth == 1) {
    impl_->exec("ROLLBACK");
  } else {
    const std::string sp = "tov_level_" + std::to_string(impl_->depth);
    impl_->exec("ROLLBACK TO " + sp);
    impl_->exec("RELEASE " + sp);
  }
  --impl_->depth;
  impl_->forget_schema();  // a rolled-back schema change must not linger in the cache
}

bool DbConnection::in_transaction() const { return impl_->db && !sqlite3_get_autocommit(impl_->db); }

void DbConnection::checkpoint() {
  sqlite3* db = impl_->handle();
  if (!sqlite3_get_autocommit(db)) throw DbError("the log cannot be copied into the file inside a transaction");
  int in_log = 0;
  int copied = 0;
  if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_FULL, &in_log, &copied) != SQLITE_OK)
    impl_->fail("copying the log into " + path_);
  if (copied < in_log) throw DbError(DbErrorKind::CannotOpen, "the log of " + path_ + " is in use by another connection");
}

// ---- DbRowSet ----------------------------------------------------------------------------------

int DbRowSet::find_column(const std::string& name) const {
  const std::size_t n = columns_.size();
  if (unique_names_ < 0) {
    unique_names_ = 1;
    for (std::size_t i = 0; i < n && unique_names_; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (iequals(columns_[i], columns_[j])) {
          unique_names_ = 0;
          break;
        }
  }
  const std::size_t start = unique_names_ && next_ < n ? next_ : 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (start + k) % n;
    if (iequals(columns_[i], name)) {
      next_ = i + 1;
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool DbRowSet::has_column(const std::string& name) const { return find_column(name) >= 0; }

int DbRowSet::column_index(const std::string& name) const { return find_column(name); }

const DbValue& DbRowSet::field_at(int column) const {
  if (pos_ < 0 || pos_ >= static_cast<int>(rows_.size())) throw DbError("no current row");
  if (column < 0 || column >= static_cast<int>(columns_.size()))
    throw DbError("no column " + std::to_string(column) + (table_.empty() ? std::string() : " in table " + table_));
  return rows_[static_cast<std::size_t>(pos_)][static_cast<std::size_t>(column)];
}

const DbValue& DbRowSet::field(const std::string& name) const {
  if (pos_ < 0 || pos_ >= static_cast<int>(rows_.size())) throw DbError("no current row (reading " + name + ")");
  const int i = find_column(name);
  if (i >= 0) return rows_[static_cast<std::size_t>(pos_)][static_cast<std::size_t>(i)];
  throw DbError("no column " + name + (table_.empty() ? std::string() : " in table " + table_));
}

void DbRowSet::add_new() {
  if (table_.empty()) throw DbError("rows can only be appended to a row set opened on a table");
  if (!conn_ || alive_.expired()) throw DbError("the row set's connection is closed");
  pending_.emplace();
  pending_slot_.assign(columns_.size(), -1);
}

void DbRowSet::set(const std::string& name, DbValue v) {
  if (!pending_) throw DbError("set " + name + " without add_new");
  const int i = find_column(name);
  if (i < 0) throw DbError("no column " + name + " in table " + table_);
  int& slot = pending_slot_[static_cast<std::size_t>(i)];
  if (slot >= 0) {
    (*pending_)[static_cast<std::size_t>(slot)].second = std::move(v);
    return;
  }
  slot = static_cast<int>(pending_->size());
  pending_->emplace_back(columns_[static_cast<std::size_t>(i)], std::move(v));
}

void DbRowSet::update() {
  if (!pending_) return;
  if (!conn_ || alive_.expired()) throw DbError("the row set's connection is closed");
  conn_->append_to_rowset(*this, *pending_);
  pending_.reset();
}

void DbRowSet::close() {
  conn_ = nullptr;
  alive_.reset();
  table_.clear();
  columns_.clear();
  rows_.clear();
  pos_ = 0;
  pending_.reset();
  pending_slot_.clear();
  next_ = 0;
  unique_names_ = -1;
}

// ---- Compaction --------------------------------------------------------------------------------

void compact_database(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  if (ec) throw DbError(DbErrorKind::CannotOpen, "cannot compact " + path + ": " + ec.message());
  struct stat st {};
  if (::stat(real.c_str(), &st) != 0)
    throw DbError(DbErrorKind::CannotOpen, "cannot compact " + path + ": " + std::strerror(errno));

  std::string tmpl = (real.parent_path() / ("." + real.filename().string() + ".compact-XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) throw DbError(DbErrorKind::CannotOpen, "cannot compact " + path + ": " + std::strerror(errno));
  const std::string tmp(name.data());
  ::fchmod(fd, st.st_mode & 07777);
  ::close(fd);
  try {
    {
      DbConnection source;
      source.open(real.string());
      source.execute("VACUUM INTO ?1", {DbValue(tmp)});
    }
    // The copy must be whole on disk before it takes the file's place.
    int tfd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    if (tfd < 0 || ::fsync(tfd) != 0) {
      if (tfd >= 0) ::close(tfd);
      throw DbError("cannot write the compacted copy of " + path);
    }
    ::close(tfd);
    {
      DbConnection check;
      check.open(tmp);
    }
    if (::rename(tmp.c_str(), real.c_str()) != 0)
      throw DbError("cannot replace " + path + ": " + std::strerror(errno));
    int dfd = ::open(real.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
}

}  // namespace platform
