// Project database on SQLite. See database.h for what the callers rely on.
//
// Column widths and integer columns are enforced twice:
// - every column this layer creates carries a named CHECK constraint (length(c) <= n for varchar(n),
//   a whole number within 32 bits for integer), so the engine itself refuses a bad value on every
//   path, raw "insert into ... values" statements included;
// - append_row and row-set updates check the value against the declared type first, so the caller
//   gets a precise message, and files whose tables lack the constraints are held to the same rules.
//
// The Jet statements are translated in database_jet.cpp, and a file is checked before it is
// opened in database_checks.cpp.

#include "platform/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>

#include "platform/database_interno.h"
#include "platform/database_memory.h"

namespace platform {

using namespace db_interno;

namespace db_interno {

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

std::uint32_t file_mark(const unsigned char* h) {
  const unsigned char* p = h + kFileMarkOffset;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

bool set_file_mark(sqlite3* db, std::uint32_t mark) {
  // The pragma takes the field as a signed 32-bit number.
  const std::int32_t field = static_cast<std::int32_t>(mark);
  return sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(field)).c_str(), nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

bool set_new_file_mark(sqlite3* db) {
  std::uint32_t mark = 0;
  while (mark == 0) sqlite3_randomness(sizeof mark, &mark);
  return set_file_mark(db, mark);
}

bool mark_file_for_save(sqlite3* db) {
  // The journal is opened by the engine at the transaction's first page written, and its header
  // (with the nonce) written at once; no journal, nothing written.
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK || !journal ||
      !journal->pMethods)
    return true;
  unsigned char nonce[4] = {};
  // Unread, the mark is kept: the journal is then told to be the file's by the kept mark.
  if (journal->pMethods->xRead(journal, nonce, sizeof nonce, kJournalNonceOffset) != SQLITE_OK) return true;
  return set_file_mark(db, (std::uint32_t{nonce[0]} << 24) | (std::uint32_t{nonce[1]} << 16) |
                              (std::uint32_t{nonce[2]} << 8) | std::uint32_t{nonce[3]});
}

}  // namespace db_interno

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

namespace {
bool locked_by_other_process(int fd);
void set_mark(int fd);
}  // namespace

void DbConnection::Impl::close() {
  forget_schema();
  rule_breaking_tables.clear();
  if (!db) {
    release_lock();
    return;
  }
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  // A file in write-ahead-log mode that was never accepted is left as it was found: a log found
  // beside it is not copied in; the empty log the engine made to read it is removed by the engine,
  // under the exclusive lock (or here, if the engine could not).
  const bool pending = log_pending;
  if (pending && had_log) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
  db = nullptr;
  depth = 0;
  undone_changes = 0;
  if (pending && !had_log) {
    struct stat st {};
    if (::stat(log_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(log_path.c_str());
  }
  log_pending = false;
  had_log = false;
  release_lock();
}

void DbConnection::Impl::accept(const std::string& path) {
  if (!log_pending) return;
  if (trial) {
    // A write of a trial: only inside its transaction, which is never committed.
    if (!db || sqlite3_get_autocommit(db)) throw DbError("the trial's transaction was ended by the database engine");
    return;
  }
  if (!sqlite3_get_autocommit(handle())) {
    if (!unaccepted || depth == 0) throw DbError("the journal cannot change inside a transaction");
    // The first write of a transaction begun on the file as it was found, which has written nothing
    // yet: the transaction ends, the file is taken (its log read in, the rollback journal), and the
    // transaction begins again at the same depth, so that its writes go through the journal.
    const int levels = depth;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    depth = 0;
    unaccepted = false;
    forget_schema();
    accept(path);
    begin_outermost(path);
    depth = 1;
    for (int level = 2; level <= levels; ++level) {
      exec("SAVEPOINT tov_level_" + std::to_string(level));
      depth = level;
    }
    return;
  }
  // The log is read in and removed, and the header turned to the rollback journal. It cannot while
  // another program holds the file open in that mode.
  sqlite3_stmt* st = prepare("PRAGMA journal_mode = DELETE", false);
  const int rc = sqlite3_step(st);
  std::string journal;
  if (rc == SQLITE_ROW && sqlite3_column_text(st, 0)) journal = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    DbError e = error("turning " + path + " to the rollback journal");
    sqlite3_finalize(st);
    if (e.kind() != DbErrorKind::Busy) throw e;
    throw DbError(DbErrorKind::HeldInLogMode, path + " is held open in write-ahead-log mode by another program");
  }
  sqlite3_finalize(st);
  if (!iequals(journal, "delete")) {
    if (sqlite3_db_readonly(db, "main") == 1) throw DbError(DbErrorKind::ReadOnly, "cannot write " + path);
    throw DbError(DbErrorKind::HeldInLogMode, path + " is held open in write-ahead-log mode by another program");
  }
  log_pending = false;
  had_log = false;
  // Back to the ordinary locks, given up at the end of the next read.
  exec("PRAGMA locking_mode = NORMAL");
  exec("SELECT count(*) FROM sqlite_schema");
  // The log the other program left, read in, and its index are no one's now: an empty log (which
  // the engine takes for none and leaves) and the index are removed unless a program still has the
  // index locked.
  const std::string index = path + "-shm";
  const int fd = ::open(index.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  const bool held = fd >= 0 && locked_by_other_process(fd);
  if (fd >= 0) ::close(fd);
  struct stat log {};
  if (!held && ::lstat(log_path.c_str(), &log) == 0 && S_ISREG(log.st_mode) && log.st_size == 0)
    ::unlink(log_path.c_str());
  struct stat left {};
  if (fd >= 0 && !held && ::stat(log_path.c_str(), &left) != 0) ::unlink(index.c_str());
  note_seen(path);
}

std::int64_t DbConnection::Impl::data_version() {
  sqlite3_stmt* st = prepare("PRAGMA data_version", false);
  const int rc = sqlite3_step(st);
  const std::int64_t v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  return v;
}

void DbConnection::Impl::note_seen(const std::string& path) {
  refused_as_changed = false;
  seen_version = data_version();
  struct stat st {};
  seen = ::stat(path.c_str(), &st) == 0;
  seen_time = st.st_mtim;
  seen_change = st.st_ctim;
  seen_size = st.st_size;
  std::memset(seen_header, 0, sizeof seen_header);
  sqlite3_int64 size = 0;
  if (sqlite3_file* file = main_file(db, size); file && size >= static_cast<sqlite3_int64>(sizeof seen_header))
    file->pMethods->xRead(file, seen_header, sizeof seen_header, 0);
}

DbConnection::Impl::Pages DbConnection::Impl::pages_now() const {
  Pages p;
  if (!db) return p;
  p.data = sqlite3_serialize(db, "main", &p.size, 0);
  if (!p.data) p.size = 0;
  // Read in memory as a file in the rollback journal (a log cannot be kept there).
  if (p.size > 19) p.data[18] = p.data[19] = 1;
  return p;
}

bool DbConnection::Impl::another_hand(const std::string& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;  // moved or deleted: check_in_place says it
  const auto same = [](const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  if (st.st_size != seen_size || !same(st.st_mtim, seen_time) || !same(st.st_ctim, seen_change)) return true;
  unsigned char header[sizeof seen_header] = {};
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size < static_cast<sqlite3_int64>(sizeof header) ||
      file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK ||
      std::memcmp(header, seen_header, sizeof header) != 0)
    return true;
  // Between transactions nothing of this connection's lies beside the file.
  const std::string file_path = resolved_path(path);
  for (const char* suffix : {"-journal", "-wal"}) {
    struct stat side {};
    if (::lstat((file_path + suffix).c_str(), &side) == 0) return true;
  }
  return false;
}

namespace {

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void DbConnection::Impl::judge(const std::string& path) {
  try {
    judge_file(path);
  } catch (const DbError& e) {
    if (e.fault().what != DbFault::NotJudged) refused_as_changed = true;
    throw;
  }
  // The same project, in another text encoding (a copy made elsewhere put over it): the engine's
  // handle, which keeps the encoding it read first, is given anew.
  unsigned char header[sizeof seen_header] = {};
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (file && size >= static_cast<sqlite3_int64>(sizeof header) &&
      file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK &&
      std::memcmp(header + 56, seen_header + 56, 4) != 0)
    fresh_engine(path);
}

void DbConnection::Impl::judge_file(const std::string& path) {
  // Read through the engine's own handle: no other descriptor of the file is opened and closed, so
  // no lock of this process on it is dropped.
  std::optional<std::string> bytes;
  try {
    bytes = read_main_file(db);
  } catch (const std::bad_alloc&) {
    throw DbError(DbErrorKind::Other, path + " cannot be judged: out of memory for a copy of it",
                  {DbFault::NotJudged, {}, {}, "memory"});
  }
  if (!bytes)
    throw DbError(DbErrorKind::NotADatabase,
                  path + " was changed by another program since it was last read or written: it cannot be read",
                  {DbFault::ChangedByOther, {}, {}, "unreadable"});
  judge_bytes(path, std::move(*bytes));
}

void DbConnection::Impl::judge_bytes(const std::string& path, std::string bytes) {
  const auto changed = [&](const std::string& what, DbFaultInfo fault) {
    return DbError(DbErrorKind::NotADatabase, path + " was changed by another program since it was last read or written: " + what,
                   std::move(fault));
  };
  const auto no_memory = [&] {
    return DbError(DbErrorKind::Other, path + " cannot be judged: out of memory for a copy of it",
                   {DbFault::NotJudged, {}, {}, "memory"});
  };
  if (bytes.empty()) throw changed("it is empty", {DbFault::ChangedByOther, {}, {}, "emptied"});
  // A copy of the file with its log or journal, in memory, opened as any file is opened: the file and
  // what lies beside it stay as they are, whatever the open does (a log read in, a journal rolled
  // back), and no folder but the file's own is needed.
  MemoryFolder memory;
  const std::string copy = memory.file("judged.db");
  bool has_log = false;
  DbConnection fresh;
  try {
    memory.put(copy, std::move(bytes));
    const std::string real = resolved_path(path);
    for (const char* suffix : {"-wal", "-journal"}) {
      // Only as far as the engine would read it: a large file beside costs nothing.
      std::optional<std::string> side = read_side_file(db, real + suffix);
      if (!side) continue;
      if (std::string(suffix) == "-wal") has_log = true;
      memory.put(copy + suffix, std::move(*side));
    }
  } catch (const std::bad_alloc&) {
    throw no_memory();
  }
  try {
    fresh.impl_->judge_seen = &last_seen;
    fresh.impl_->open_in_memory(copy, path, has_log);
  } catch (const std::bad_alloc&) {
    throw no_memory();
  } catch (const DbError& e) {
    const DbFaultInfo& under = e.fault();
    if (under.what == DbFault::NotJudged) throw;
    // No database at all any more (another thing written in its place): said as such.
    if (under.what == DbFault::NotADatabase) throw;
    if (under.what == DbFault::Damaged) {
      // The check's own finding, when the engine's check made it (empty for a table's rules).
      const std::string found = e.engine_text();
      std::string account = e.what();
      const std::string lead = path + " is damaged: ";
      if (account.compare(0, lead.size(), lead) == 0) account = account.substr(lead.size());
      throw DbError(DbErrorKind::NotADatabase,
                    path + " was written by another program and fails the database engine's check: " + account,
                    {DbFault::ChangedDamaged, {}, {}, found})
          .with_engine_text(found);
    }
    DbFaultInfo fault(DbFault::ChangedByOther);
    fault.cause = std::make_shared<const DbError>(e);
    throw changed(e.what(), std::move(fault));
  }
  // What this connection last read or wrote, read as a database in memory.
  sqlite3* before = nullptr;
  const bool opened = last_seen.data && sqlite3_open_v2(":memory:", &before, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                                        nullptr) == SQLITE_OK &&
                      sqlite3_deserialize(before, "main", last_seen.data, last_seen.size, last_seen.size,
                                          SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
  std::optional<std::pair<std::string, std::string>> difference;
  // Only what the project holds counts: the tables, their statements and rows. An index another
  // program added or dropped (like the engine's settings) changes none of it.
  if (opened) difference = content_difference(before, fresh.impl_->db, false);
  sqlite3_close_v2(before);
  fresh.close();
  if (!opened) throw changed("what it held before is not known", {DbFault::ChangedByOther, {}, {}, "unknown"});
  if (difference)
    throw changed("table " + difference->first + ": " + difference->second,
                  {DbFault::ChangedByOther, difference->first, {}, difference->second});
}

void DbConnection::Impl::open_in_memory(const std::string& copy, const std::string& path, bool has_log) {
  sqlite3* m = nullptr;
  const int rc = sqlite3_open_v2(copy.c_str(), &m, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, MemoryFolder::vfs_name());
  if (rc != SQLITE_OK || !m) {
    sqlite3_close_v2(m);
    throw DbError(DbErrorKind::Other, path + " cannot be judged: out of memory for a copy of it",
                  {DbFault::NotJudged, {}, {}, "memory"});
  }
  configure(m);
  db = m;
  sqlite3_collation_needed(m, this, [](void* impl, sqlite3*, int, const char* collation) {
    static_cast<Impl*>(impl)->missing_collation = collation ? collation : "";
  });
  try {
    bool log_mode = false;
    check_header(m, path, &log_mode);
    check_journal(m, path, judge_seen);
    if (has_log) check_log(m, path);
    if (log_mode || has_log) {
      // Its log index in memory: the engine then needs no -shm.
      log_pending = true;
      had_log = has_log;
      log_path.clear();
      exec("PRAGMA locking_mode = EXCLUSIVE");
    }
    check_file(path);
  } catch (const DbError& e) {
    close();
    throw e.as_kind(e.kind() == DbErrorKind::Other ? DbErrorKind::NotADatabase : e.kind());
  }
}

bool DbConnection::Impl::take_file_put_in_place(const std::string& path) {
  if (!db || !seen || log_pending || trial || in_memory || depth > 0 || !sqlite3_get_autocommit(db)) return false;
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode) || (now.st_dev == device && now.st_ino == inode))
    return false;
  if (!unusable_side_file(path).empty()) return false;
  // No lock of this process is on that file yet: a descriptor of it may be opened and closed. For a
  // sole-program connection it becomes the lock's, opened before the engine's.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat opened {};
  bool ok = ::fstat(fd, &opened) == 0 && opened.st_dev == now.st_dev && opened.st_ino == now.st_ino;
  if (ok && lock_fd >= 0) {
    ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ok) set_mark(fd);
  }
  std::string bytes;
  if (ok) {
    try {
      char buffer[65536];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
      judge_bytes(path, std::move(bytes));
    } catch (const std::exception&) {
      ok = false;  // another file: check_in_place says it was moved
    }
  }
  if (!ok || lock_fd < 0) ::close(fd);
  if (!ok) return false;
  // The engine's handle on the file at the name; the old one, on the file put away, is closed.
  sqlite3* const old = db;
  fresh_engine(path);
  if (db == old) {
    if (lock_fd >= 0) ::close(fd);
    return false;
  }
  if (lock_fd >= 0) {
    release_lock();
    lock_fd = fd;
  }
  device = now.st_dev;
  inode = now.st_ino;
  note_seen(path);
  return true;
}

void DbConnection::Impl::check_writable(const std::string& path) const {
  if (in_memory || trial) return;
  const std::filesystem::path folder = std::filesystem::path(resolved_path(path)).parent_path();
  if (::access(path.c_str(), W_OK) != 0 || ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
    const int err = errno;
    throw DbError(DbErrorKind::ReadOnly, "cannot write " + path + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
  }
}

bool DbConnection::Impl::time_or_size_changed(const std::string& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;  // moved or deleted: check_in_place says it
  return st.st_size != seen_size || st.st_mtim.tv_sec != seen_time.tv_sec || st.st_mtim.tv_nsec != seen_time.tv_nsec;
}

namespace {

DbError side_file_error(const std::string& side) {
  return DbError(DbErrorKind::CannotOpen, side + " is not a plain file (a folder or a pipe): the database cannot use it",
                 {DbFault::SideFile, {}, {}, side});
}

}  // namespace

void DbConnection::Impl::restore_rollback_journal(const std::string& path) {
  if (!db || log_pending || trial) return;
  unsigned char header[20] = {};
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size < static_cast<sqlite3_int64>(sizeof header) ||
      file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
    return;
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return;  // not a database: the transaction says so
  // A log beside the file makes the engine read it in that mode, whatever its header says.
  struct stat log {};
  if (header[18] != 2 && header[19] != 2 && ::stat((path + "-wal").c_str(), &log) != 0) return;
  // Read as an open reads a file found in that mode: under the exclusive lock, its log index in
  // memory, so that nothing is made beside it and a program holding it in that mode is not joined.
  struct stat st {};
  log_path = path + "-wal";
  had_log = ::stat(log_path.c_str(), &st) == 0;
  log_pending = true;
  try {
    exec("PRAGMA locking_mode = EXCLUSIVE");
    exec("SELECT count(*) FROM sqlite_schema");
    accept(path);
  } catch (const DbError& e) {
    // Refused: the handle is given anew, keeping nothing of the log, and the file stays as it is.
    log_pending = false;
    had_log = false;
    sqlite3_exec(db, "PRAGMA locking_mode = NORMAL", nullptr, nullptr, nullptr);
    fresh_engine(path);
    if (e.kind() == DbErrorKind::Busy)
      throw DbError(DbErrorKind::HeldInLogMode, path + " is held open in write-ahead-log mode by another program");
    throw;
  }
}

void DbConnection::Impl::begin_outermost(const std::string& path) {
  if (const std::string side = unusable_side_file(path); !side.empty()) throw side_file_error(side);
  // Judged before anything is done to it: a refused file keeps its log, journal and header.
  bool judged = judged_now_and_reset();
  if (!judged && seen && !log_pending && another_hand(path)) {
    judge(path);
    judged = true;
  }
  restore_rollback_journal(path);
  // Read anew, not from the pages kept in memory (a file written in place without the engine keeps
  // its change counter).
  if (judged || (seen && time_or_size_changed(path))) sqlite3_db_release_memory(handle());
  const auto begin = [&] {
    try {
      exec("BEGIN IMMEDIATE");
    } catch (const DbError& e) {
      // The write lock is held off only by another program's write transaction (readers do not).
      if (e.kind() == DbErrorKind::Busy)
        throw DbError(DbErrorKind::Busy, path + " is being written by another program", {DbFault::OtherWriter});
      throw;
    }
  };
  begin();
  if (!seen || judged || data_version() == seen_version) return;
  // Written through the engine after the signs were read: judged now, under no lock of this
  // connection (the judge's own open reads the file).
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  try {
    judge(path);
  } catch (...) {
    forget_schema();
    throw;
  }
  sqlite3_db_release_memory(handle());
  begin();
}

void DbConnection::Impl::renew_engine(const std::string& path) {
  if (!db || depth > 0 || !sqlite3_get_autocommit(db) || trial) return;
  // A file read as found in write-ahead-log mode is held under the exclusive lock: given up, to be
  // taken again at the next use.
  if (log_pending) {
    fresh_engine(path);
    return;
  }
  // Only a handle that holds a log open between transactions (none in the rollback journal does).
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods)
    return;
  fresh_engine(path);
}

void DbConnection::Impl::fresh_engine(const std::string& path) {
  if (!db || depth > 0 || !sqlite3_get_autocommit(db)) return;
  const std::string name = (path.empty() || path.front() == '/') ? path : "./" + path;
  sqlite3* fresh = nullptr;
  if (sqlite3_open_v2(name.c_str(), &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(fresh);
    return;
  }
  // Nor one that could no longer write (the file made read-only since): the old one still can.
  if (sqlite3_db_readonly(fresh, "main") != 0) {
    sqlite3_close_v2(fresh);
    return;
  }
  db_interno::configure(fresh);
  sqlite3_collation_needed(fresh, this, [](void* impl, sqlite3*, int, const char* collation) {
    static_cast<Impl*>(impl)->missing_collation = collation ? collation : "";
  });
  forget_schema();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
  db = fresh;
  setup_pending = true;
  undone_changes = 0;
  // A file read as found in that mode with no log beside it: the empty log the engine made to read
  // it goes (as at the close).
  if (log_pending && !had_log) {
    struct stat st {};
    if (::stat(log_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(log_path.c_str());
  }
}

void DbConnection::Impl::release_lock() {
  if (lock_fd < 0) return;
  ::close(lock_fd);  // the lock goes with the descriptor
  lock_fd = -1;
}

void DbConnection::Impl::forget_schema() {
  for (auto& [sql, st] : statements) sqlite3_finalize(st);
  statements.clear();
  for (auto& [name, t] : tables) {
    sqlite3_finalize(t.insert);
    sqlite3_finalize(t.select);
  }
  tables.clear();
}

namespace {

// The table named after the first "from" of a plain select statement ("" when none is found).
std::string first_table_read(const std::string& sql) {
  const std::string l = lower(sql);
  std::size_t at = 0;
  while ((at = l.find("from", at)) != std::string::npos) {
    const bool word = (at == 0 || is_blank(l[at - 1])) && at + 4 < l.size() && is_blank(l[at + 4]);
    at += 4;
    if (word) break;
  }
  if (at == std::string::npos) return {};
  while (at < sql.size() && is_blank(sql[at])) ++at;
  std::string name;
  const char close = sql[at] == '"' ? '"' : sql[at] == '[' ? ']' : sql[at] == '`' ? '`' : '\0';
  if (close) ++at;
  while (at < sql.size() && (close ? sql[at] != close : (std::isalnum(static_cast<unsigned char>(sql[at])) || sql[at] == '_')))
    name += sql[at++];
  return name;
}

}  // namespace

DbError DbConnection::Impl::error(const std::string& context) const {
  const int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
  std::string msg = db ? sqlite3_errmsg(db) : "database is not open";
  // The engine's own words, kept apart from this layer's account of the step that failed.
  const std::string engine = db ? msg : std::string();
  DbErrorKind kind = DbErrorKind::Other;
  const int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
    // A table's statement in the file that the engine cannot read is named.
    static const std::string schema = "malformed database schema (";
    std::string table;
    if (msg.compare(0, schema.size(), schema) == 0 && msg.find(')', schema.size()) != std::string::npos)
      table = msg.substr(schema.size(), msg.find(')', schema.size()) - schema.size());
    return DbError(DbErrorKind::NotADatabase, context.empty() ? msg : context + ": " + msg,
                   table.empty() ? DbFaultInfo(DbFault::Damaged) : DbFaultInfo(DbFault::SchemaRefused, table)).with_engine_text(engine);
  } else if (code == SQLITE_READONLY_DBMOVED) {
    kind = DbErrorKind::Moved;
    msg = "the file was moved, renamed or deleted while open";
  } else if (primary == SQLITE_IOERR && code != SQLITE_IOERR_NOMEM) {
    // Told by what the system said of the failing call: a full disk, a file or folder that cannot be
    // written, or the disk's own failure.
    const int err = db ? sqlite3_system_errno(db) : 0;
    if (err == ENOSPC || err == EDQUOT) kind = DbErrorKind::DiskFull;
    else if (err == EACCES || err == EPERM || err == EROFS || (err == 0 && code == SQLITE_IOERR_DELETE))
      kind = DbErrorKind::ReadOnly;
    else kind = DbErrorKind::IoError;
  } else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || code == SQLITE_CANTOPEN_ISDIR) {
    kind = DbErrorKind::ReadOnly;
  } else if (primary == SQLITE_FULL) {
    kind = DbErrorKind::DiskFull;
  } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    kind = DbErrorKind::Busy;
  } else if (primary == SQLITE_CANTOPEN) {
    kind = DbErrorKind::CannotOpen;
  } else if (primary == SQLITE_ERROR) {
    // A statement every project file takes, refused because of the file's own tables.
    static const std::string no_table = "no such table: ";
    static const std::string no_column = "no such column: ";
    static const std::string in_table = "error in table ";
    DbFaultInfo fault;
    if (msg.compare(0, no_table.size(), no_table) == 0) {
      fault = {DbFault::MissingTable, msg.substr(no_table.size())};
    } else if (msg.compare(0, no_column.size(), no_column) == 0) {
      fault = {DbFault::MissingColumn, first_table_read(context), msg.substr(no_column.size())};
    } else if (msg.compare(0, in_table.size(), in_table) == 0) {
      const std::size_t colon = msg.find(':', in_table.size());
      fault = {DbFault::SchemaRefused, msg.substr(in_table.size(), colon == std::string::npos ? 0 : colon - in_table.size())};
    }
    return DbError(kind, context.empty() ? msg : context + ": " + msg, fault).with_engine_text(engine);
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
  return DbError(kind, context.empty() ? msg : context + ": " + msg).with_engine_text(engine);
}

void DbConnection::Impl::fail_step(sqlite3_stmt* st, const std::string& context) const {
  DbError e = error(context);
  sqlite3_reset(st);
  throw e;
}

sqlite3_stmt* DbConnection::Impl::prepare(const std::string& sql, bool persistent) {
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

sqlite3_stmt* DbConnection::Impl::cached(const std::string& sql, const DbParams& params) {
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

void DbConnection::Impl::bind(sqlite3_stmt* st, const DbParams& params, const std::string& sql) {
  const int expected = sqlite3_bind_parameter_count(st);
  if (expected != static_cast<int>(params.size()))
    throw DbError("statement takes " + std::to_string(expected) + " parameters, " +
                  std::to_string(params.size()) + " given: " + sql);
  for (int i = 0; i < expected; ++i) bind_one(st, i + 1, params[static_cast<std::size_t>(i)]);
}

void DbConnection::Impl::bind_one(sqlite3_stmt* st, int pos, const DbValue& v) {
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

void DbConnection::Impl::run(sqlite3_stmt* st, const std::string& sql, std::vector<std::string>* columns,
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

DbValue DbConnection::Impl::column_value(sqlite3_stmt* st, int i) {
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

void DbConnection::Impl::exec(const std::string& sql, const DbParams& params) {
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

std::optional<std::pair<std::string, std::string>> DbConnection::Impl::find_table(const std::string& name, bool exact) {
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

TableInfo& DbConnection::Impl::table(const std::string& name) {
  auto it = tables.find(name);
  if (it != tables.end()) return it->second;
  auto found = find_table(name, false);
  if (!found) throw DbError("no table " + name, {DbFault::MissingTable, name});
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

DbValue DbConnection::Impl::checked(const TableInfo& t, const ColumnDef& c, const DbValue& v) const {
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
                          " of " + t.name + " (varchar(" + std::to_string(c.width) + "))",
                      {DbFault::TooLong, t.name, c.name, {}, c.width});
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
        throw DbError(DbErrorKind::ValueRejected,
                      "\"" + v.to_text() + "\" is not a whole number for column " + c.name + " of " + t.name,
                      {DbFault::NotWhole, t.name, c.name, v.to_text()});
      return DbValue(*i);
    }
    case ColKind::Free:
      break;
  }
  return v;
}

void DbConnection::Impl::checked_row(const TableInfo& t, const std::vector<std::pair<std::string, DbValue>>& values,
                                     std::vector<DbValue>& row) const {
  row.assign(t.columns.size(), DbValue());
  for (const auto& [name, v] : values) {
    auto it = t.index.find(name);
    if (it == t.index.end())
      throw DbError("no column " + name + " in table " + t.name, {DbFault::MissingColumn, t.name, name});
    row[it->second] = checked(t, t.columns[it->second], v);
  }
}

sqlite3_stmt* DbConnection::Impl::insert_statement(TableInfo& t) {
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

void DbConnection::Impl::insert_row(TableInfo& t, const std::vector<DbValue>& row) {
  sqlite3_stmt* st = insert_statement(t);
  sqlite3_reset(st);
  for (std::size_t k = 0; k < t.visible.size(); ++k) bind_one(st, static_cast<int>(k + 1), row[t.visible[k]]);
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) fail_step(st, "appending a row to " + t.name);
  sqlite3_reset(st);
}

void DbConnection::Impl::append(const std::string& table_name, const std::vector<std::pair<std::string, DbValue>>& values,
                                std::vector<DbValue>* stored) {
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

bool DbConnection::Impl::holds_exactly(TableInfo& t, const std::vector<std::vector<DbValue>>& rows) {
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

bool DbConnection::Impl::stored_equals(sqlite3_stmt* st, int i, const DbValue& v) {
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

void DbConnection::Impl::replace_rows(const std::string& table_name,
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

}  // namespace

std::string db_interno::resolved_path(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string r = real;
  std::free(real);
  return r;
}

std::string unusable_side_file(const std::string& path) {
  const std::string file = resolved_path(path);
  for (const char* suffix : kSideFileSuffixes) {
    // Looked up without opening it: opening a pipe waits for its other end.
    struct stat st {};
    const std::string side = file + suffix;
    if (::stat(side.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return side;
  }
  return {};
}

namespace {

void fsync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    throw DbError(DbErrorKind::CannotOpen, "cannot open folder " + folder + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
  }
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  // Some file systems cannot sync a folder (EINVAL): there a rename is as durable as it gets.
  if (rc != 0 && err != EINVAL)
    throw DbError(err == ENOSPC || err == EDQUOT ? DbErrorKind::DiskFull : DbErrorKind::Other,
                  "cannot sync folder " + folder + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
}

SyncFolderFn sync_folder_fn = fsync_folder;

}  // namespace

SyncFolderFn sync_folder_hook(SyncFolderFn fn) {
  const SyncFolderFn old = sync_folder_fn;
  sync_folder_fn = fn ? fn : fsync_folder;
  return old;
}

void sync_folder_of(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  sync_folder_fn(folder.empty() ? std::string(".") : folder.string());
}

namespace {

// The mark of this system's sole-program lock: beside the lock (flock, which any program may take)
// its descriptor holds a shared record lock on one byte far past any database's end, where the
// engine takes none, so that a lock found on a file is told to be this system's or another's.
constexpr off_t kMarkByte = static_cast<off_t>(1) << 62;

struct flock mark_range(short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = kMarkByte;
  fl.l_len = 1;
  return fl;
}

void set_mark(int fd) {
  struct flock fl = mark_range(F_RDLCK);
  ::fcntl(fd, F_OFD_SETLK, &fl);  // without it, a lock of this system is told as another's
}

bool has_mark(int fd) {
  // The mark itself, not another program's lock over the whole file (which covers the byte too).
  struct flock fl = mark_range(F_WRLCK);
  return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type == F_RDLCK && fl.l_start == kMarkByte && fl.l_len == 1;
}

// Whether another process holds a record lock on any byte of the file open on `fd` (this process's
// own record locks never show).
bool locked_by_other_process(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = kMarkByte;  // every byte the engine locks; not the mark, which this process holds too
  return ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK && fl.l_pid != ::getpid();
}

}  // namespace

void DbConnection::open(const std::string& path, DbOpenMode mode, DbSharing sharing, const DbConnection* on_screen) {
  close();
  bool shared_lock = false;
  bool created = false;
  bool had_log = false;
  int lock_fd = -1;
  struct stat file {};
  if (mode == DbOpenMode::Existing) {
    file = check_regular_file(path);
    // Before the engine looks for a journal: a pipe there would hold the open for ever.
    if (const std::string side = unusable_side_file(path); !side.empty()) throw side_file_error(side);
    // A log left by a program that ended without closing a file in write-ahead-log mode holds
    // committed changes: the engine reads them in; a file refused here keeps its log as it was.
    struct stat st {};
    had_log = ::stat((path + "-wal").c_str(), &st) == 0;
    if (sharing == DbSharing::SoleProgram && on_screen && on_screen->impl_->lock_fd >= 0 &&
        on_screen->impl_->device == file.st_dev && on_screen->impl_->inode == file.st_ino) {
      // The file the connection on screen holds: its lock's descriptor is shared (one lock, which
      // lasts until both have closed), not taken anew (refused, as held).
      lock_fd = ::fcntl(on_screen->impl_->lock_fd, F_DUPFD_CLOEXEC, 0);
      if (lock_fd < 0)
        throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + std::strerror(errno)).with_engine_text(std::strerror(errno));
      shared_lock = true;
      // Nor does the connection on screen stand in this open's way with what a read of its own
      // took from the file (see renew_engine).
      on_screen->impl_->renew_engine(on_screen->path_);
    } else if (sharing == DbSharing::SoleProgram) {
      // Opened before the engine's descriptor and closed after it, so that closing it never drops
      // the engine's own locks.
      lock_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
      if (lock_fd < 0)
        throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + std::strerror(errno)).with_engine_text(std::strerror(errno));
    }
  } else {
    lock_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (lock_fd < 0)
      throw DbError(DbErrorKind::CannotOpen, "cannot create " + path + ": " + std::strerror(errno)).with_engine_text(std::strerror(errno));
    created = true;
    ::fstat(lock_fd, &file);
    if (sharing != DbSharing::SoleProgram) {
      ::close(lock_fd);
      lock_fd = -1;
    }
  }
  impl_->lock_fd = lock_fd;
  impl_->device = file.st_dev;
  impl_->inode = file.st_ino;
  // Until the engine's connection is open, a failure gives the lock up (and a file made here is
  // removed).
  auto give_up = [&] {
    impl_->release_lock();
    if (created) ::unlink(path.c_str());
  };
  if (lock_fd >= 0 && !shared_lock && ::flock(lock_fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    const bool ours = err == EWOULDBLOCK && has_mark(lock_fd);
    give_up();
    if (ours) throw DbError(DbErrorKind::InUse, path + " is open in another program");
    if (err == EWOULDBLOCK) throw DbError(DbErrorKind::Busy, path + " is locked by another program");
    throw DbError(DbErrorKind::CannotOpen, "cannot lock " + path + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
  }
  if (lock_fd >= 0 && !shared_lock) set_mark(lock_fd);
  if (sharing == DbSharing::SoleProgram && mode == DbOpenMode::Existing) {
    // A file that cannot be written, or whose folder cannot hold the journal of a save: the folder
    // of the file itself, where a link to it leads (the engine puts its journal there).
    const std::filesystem::path folder = std::filesystem::path(resolved_path(path)).parent_path();
    if (::access(path.c_str(), W_OK) != 0 || ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
      const int err = errno;
      give_up();
      throw DbError(DbErrorKind::ReadOnly, "cannot write " + path + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
    }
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
    give_up();
    throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + msg).with_engine_text(db ? msg : "");
  }
  configure(db);
  impl_->db = db;
  sqlite3_collation_needed(db, impl_.get(), [](void* impl, sqlite3*, int, const char* collation) {
    static_cast<Impl*>(impl)->missing_collation = collation ? collation : "";
  });
  try {
    if (!created) {
      bool log_mode = false;
      check_header(db, path, &log_mode);
      Impl::check_journal(db, path);
      Impl::check_log(db, path);
      if (log_mode || had_log) {
        // A file in write-ahead-log mode is read as it stands until it is accepted: under the
        // exclusive lock, so that its log index lives in memory and no -shm is made beside it, and
        // a file another program holds open in that mode is refused.
        impl_->log_pending = true;
        impl_->had_log = had_log;
        impl_->log_path = path + "-wal";
        impl_->exec("PRAGMA locking_mode = EXCLUSIVE");
      }
    }
    // Every commit waits for the disk, the folder included once the journal is removed: an edit
    // once saved survives a power cut.
    impl_->exec("PRAGMA synchronous = EXTRA");
    // No page is written into the file before the commit: a write cut short leaves the file's own
    // pages untouched until its first page, the change counter's, goes first.
    impl_->exec("PRAGMA cache_spill = OFF");
    if (created) {
      // Writes the database header, so the new file is a database even before its first table.
      impl_->exec("PRAGMA user_version = 0");
    } else {
      impl_->check_file(path);
    }
  } catch (const DbError& e) {
    // A refused file is left as it was: a log found beside it is neither copied in nor removed.
    const bool held = impl_->log_pending && e.kind() == DbErrorKind::Busy;
    impl_->close();
    if (created) ::unlink(path.c_str());
    if (held) throw DbError(DbErrorKind::HeldInLogMode, path + " is held open in write-ahead-log mode by another program");
    throw e.as_kind(e.kind() == DbErrorKind::Other ? DbErrorKind::NotADatabase : e.kind());
  }
  path_ = path;
  alive_ = std::make_shared<int>(0);
  impl_->last_seen = impl_->pages_now();
  impl_->note_seen(path);
}

void DbConnection::accept() { impl_->accept(path_); }

bool DbConnection::in_log_mode() const { return impl_->db && impl_->log_pending; }

void DbConnection::try_and_roll_back(const std::function<void()>& trial) {
  impl_->handle();
  if (impl_->depth > 0) throw DbError("a trial cannot run inside a transaction");
  // Pages written by the trial stay in memory until the end (none is spilled into the file or its
  // log), and the transaction is opened without accepting the file.
  impl_->exec("PRAGMA cache_spill = OFF");
  impl_->trial = true;
  struct End {
    DbConnection& c;
    sqlite3* db;
    sqlite3_int64 changes;
    ~End() {
      c.impl_->trial = false;
      if (!c.impl_->db) return;
      if (!sqlite3_get_autocommit(c.impl_->db)) sqlite3_exec(c.impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
      // What the trial wrote and undid is no change of the file's (see compact).
      if (c.impl_->db == db) c.impl_->undone_changes += sqlite3_total_changes64(db) - changes;
      c.impl_->depth = 0;
      c.impl_->forget_schema();
      // Back to the setting of every connection: no page written into the file before its commit.
      sqlite3_exec(c.impl_->db, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
    }
  } end{*this, impl_->db, sqlite3_total_changes64(impl_->db)};
  check_in_place();
  impl_->exec("BEGIN IMMEDIATE");
  impl_->depth = 1;
  trial();
}

const std::vector<std::string>& DbConnection::tables_breaking_rules() const { return impl_->rule_breaking_tables; }

void DbConnection::check_in_place() const {
  impl_->handle();
  struct stat now {};
  if (::stat(path_.c_str(), &now) != 0 || now.st_dev != impl_->device || now.st_ino != impl_->inode)
    throw DbError(DbErrorKind::Moved, path_ + " was moved, renamed or deleted while open");
}

bool DbConnection::holds(const std::string& path) const {
  struct stat st {};
  return impl_->db && ::stat(path.c_str(), &st) == 0 && st.st_dev == impl_->device && st.st_ino == impl_->inode;
}

void DbConnection::execute(const std::string& sql, const DbParams& params) {
  impl_->handle();
  impl_->before_read(path_);
  std::string_view body = trim(sql);
  std::size_t end = 0;
  while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end]))) ++end;
  const std::string first = lower(body.substr(0, end));
  // A write takes the file as the program's own.
  if (impl_->log_pending && first != "select" && first != "with" && first != "pragma") accept();
  // A write outside a transaction runs in one of its own, so that it meets the checks of every
  // transaction's start (see begin_outermost).
  if (impl_->depth == 0 && (first == "insert" || first == "update" || first == "delete" || first == "replace" ||
                            first == "create" || first == "drop" || first == "alter")) {
    DbTransaction own(*this);
    execute(sql, params);
    own.commit();
    return;
  }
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
  impl_->before_read(path_);
  std::string_view body = trim(table_or_select);
  std::size_t end = 0;
  while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end]))) ++end;
  const std::string first = lower(body.substr(0, end));
  DbRowSet rs;
  std::string sql;
  if (first == "select" || first == "with") {
    sql = std::string(body);
    rs.source_ = first_table_read(sql);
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
  accept();
  if (impl_->depth == 0) {
    DbTransaction own(*this);
    impl_->append(table, values);
    own.commit();
    return;
  }
  impl_->append(table, values);
}

void DbConnection::replace_rows(const std::string& table, const std::vector<DbRow>& rows) {
  impl_->handle();
  accept();
  if (impl_->depth == 0) {
    DbTransaction own(*this);
    impl_->replace_rows(table, rows);
    own.commit();
    return;
  }
  impl_->replace_rows(table, rows);
}

void DbConnection::append_to_rowset(DbRowSet& rs, const std::vector<std::pair<std::string, DbValue>>& values) {
  impl_->handle();
  accept();
  // In a transaction of its own when none is open, so that it meets the checks of every
  // transaction's start and what it writes is known as written.
  if (impl_->depth == 0) {
    DbTransaction own(*this);
    append_to_rowset(rs, values);
    own.commit();
    return;
  }
  std::vector<DbValue> stored;
  impl_->append(rs.table_, values, &stored);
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
  impl_->before_read(path_);
  if (match == NameMatch::IgnoreCase && impl_->tables.count(table)) return true;
  return impl_->find_table(table, match == NameMatch::Exact).has_value();
}

bool DbConnection::column_exists(const std::string& table, const std::string& column, NameMatch match) {
  impl_->handle();
  impl_->before_read(path_);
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
  if (it == t.index.end())
    throw DbError("no column " + column + " in table " + t.name, {DbFault::MissingColumn, t.name, column});
  const ColumnDef& c = t.columns[it->second];
  if (c.kind == ColKind::Varchar) return c.width;
  return std::nullopt;
}

bool DbConnection::accepts(const std::string& table, const std::string& column, const DbValue& value) {
  impl_->handle();
  try {
    const TableInfo& t = impl_->table(table);
    auto it = t.index.find(column);
    if (it == t.index.end()) return false;
    impl_->checked(t, t.columns[it->second], value);
  } catch (const DbError&) {
    return false;
  }
  return true;
}

void DbConnection::begin() {
  // The handle is read at each use: the judge below may give the engine a new one.
  if (impl_->depth > 0 && sqlite3_get_autocommit(impl_->handle())) {  // rolled back by the engine
    impl_->depth = 0;
    impl_->forget_schema();
  }
  if (impl_->depth == 0) {
    impl_->take_file_put_in_place(path_);
    check_in_place();
    impl_->check_writable(path_);
    // A file another program changed is judged before its log is read in (accept).
    if (impl_->seen && !impl_->log_pending && impl_->another_hand(path_)) {
      if (const std::string side = unusable_side_file(path_); !side.empty()) throw side_file_error(side);
      impl_->judge(path_);
      impl_->judged = true;  // not again before this transaction
    }
    // A file found in write-ahead-log mode is taken (accept) at the transaction's first write, not
    // here: a transaction that only reads (the open's, when the file needs no upgrade) leaves the
    // file and its log as they were.
    impl_->begin_outermost(path_);
    impl_->unaccepted = impl_->log_pending && !impl_->trial;
  } else {
    impl_->exec("SAVEPOINT tov_level_" + std::to_string(impl_->depth + 1));
  }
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
  if (impl_->depth == 1) {
    // Nor does a transaction end unseen in a file renamed or deleted while it ran: the caller rolls
    // it back.
    check_in_place();
    // A transaction on a file not yet taken wrote nothing (its first write takes it): no mark.
    if (!impl_->in_memory && !impl_->log_pending && !mark_file_for_save(db)) impl_->fail("marking " + path_);
    impl_->unaccepted = false;
    // What the file holds once the commit is done, kept to judge the file by at the next write.
    Impl::Pages pages = impl_->pages_now();
    impl_->exec("COMMIT");
    impl_->last_seen = std::move(pages);
    impl_->note_seen(path_);
  } else
    impl_->exec("RELEASE tov_level_" + std::to_string(impl_->depth));
  --impl_->depth;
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
    impl_->unaccepted = false;
    impl_->exec("ROLLBACK");
    impl_->note_seen(path_);
  } else {
    const std::string sp = "tov_level_" + std::to_string(impl_->depth);
    impl_->exec("ROLLBACK TO " + sp);
    impl_->exec("RELEASE " + sp);
  }
  --impl_->depth;
  impl_->forget_schema();  // a rolled-back schema change must not linger in the cache
}

bool DbConnection::in_transaction() const { return impl_->db && !sqlite3_get_autocommit(impl_->db); }

void DbConnection::Impl::before_read(const std::string& path) {
  // Outside a transaction no journal beside the file is this connection's: a hot one would be
  // rolled back into the file by the engine's next read, and is first made sure to be the file's.
  if (!db || depth > 0 || !sqlite3_get_autocommit(db) || trial || in_memory) return;
  struct stat st {};
  if (::stat((resolved_path(path) + "-journal").c_str(), &st) == 0) check_journal(db, path, &last_seen);
  // Once a write was refused because another program changed the file, reads are refused the same
  // way while the file stays as that program left it, before the engine reads it (and uses the log
  // and index that program left): what lies beside it stays as it is.
  if (refused_as_changed && seen && !log_pending && another_hand(path)) judge(path);
}

sqlite3* DbConnection::Impl::judged_handle(const std::string& path) {
  handle();
  if (depth == 0 && seen && !log_pending && another_hand(path)) {
    if (const std::string side = unusable_side_file(path); !side.empty()) throw side_file_error(side);
    judge(path);
    // Holding the same: read anew from now on, not from the pages kept in memory.
    sqlite3_db_release_memory(handle());
  }
  // Taken after the judge, which may have given the engine a new handle and closed the old one.
  return handle();
}

void DbConnection::check_unchanged() { impl_->judged_handle(path_); }

void DbConnection::open_last_seen(DbConnection& into) const {
  into.close();
  const Impl::Pages& pages = impl_->last_seen;
  if (!pages.data) throw DbError(DbErrorKind::CannotOpen, "nothing of " + path_ + " was read yet");
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(pages.size)));
  if (!copy) throw DbError("out of memory");
  std::memcpy(copy, pages.data, static_cast<std::size_t>(pages.size));
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      sqlite3_deserialize(db, "main", copy, pages.size, pages.size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK) {
    if (!db) sqlite3_free(copy);
    sqlite3_close_v2(db);
    throw DbError(DbErrorKind::CannotOpen, "cannot read " + path_ + " as last read or written");
  }
  configure(db);
  into.impl_->db = db;
  into.impl_->in_memory = true;
  into.path_ = path_;
  into.alive_ = std::make_shared<int>(0);
}

void DbConnection::copy_to(const std::string& target) {
  // Only what this connection last read or wrote is copied through the engine, and through the
  // handle the judge leaves.
  sqlite3* const db = impl_->judged_handle(path_);
  // The file itself is never the target: it would be emptied, and its descriptor closed.
  struct stat own {}, other {};
  if (::stat(path_.c_str(), &own) == 0 && ::stat(target.c_str(), &other) == 0 && own.st_dev == other.st_dev &&
      own.st_ino == other.st_ino)
    throw DbError(DbErrorKind::CannotOpen, "cannot copy " + path_ + " onto itself");
  const std::string name = (target.empty() || target.front() == '/') ? target : "./" + target;
  sqlite3* out = nullptr;
  if (sqlite3_open_v2(name.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const int err = out ? sqlite3_system_errno(out) : 0;
    const std::string msg = out ? sqlite3_errmsg(out) : "out of memory";
    sqlite3_close_v2(out);
    const DbErrorKind kind = (err == ENOSPC || err == EDQUOT) ? DbErrorKind::DiskFull
                             : (err == EACCES || err == EPERM || err == EROFS) ? DbErrorKind::ReadOnly
                                                                              : DbErrorKind::CannotOpen;
    throw DbError(kind, "cannot write " + target + ": " + msg).with_engine_text(out ? msg : "");
  }
  struct Close {
    sqlite3* db;
    ~Close() { sqlite3_close_v2(db); }
  } close_out{out};
  configure(out);
  // The copy's log index in memory, and the copy in the rollback journal whatever mode the
  // project's file is in: nothing is made beside it, and the copy alone is the whole project.
  sqlite3_exec(out, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  sqlite3_exec(out, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  // Its errors are told as this connection's, from the copy's side when the copy failed to write.
  const auto failure = [&](sqlite3* where, const std::string& context) {
    Impl side;
    side.db = where;
    DbError e = side.error(context);
    side.db = nullptr;
    return e;
  };
  sqlite3_backup* backup = sqlite3_backup_init(out, "main", db, "main");
  if (!backup) throw failure(out, "copying " + path_ + " to " + target);
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    // The source's failures (a file that is no longer a database) come from the source's handle.
    const int src = sqlite3_extended_errcode(db) & 0xff;
    const bool from_source = src == SQLITE_NOTADB || src == SQLITE_CORRUPT || src == SQLITE_BUSY || src == SQLITE_IOERR;
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT || from_source)
      throw DbError(DbErrorKind::NotADatabase, "cannot read " + path_ + ": " + sqlite3_errstr(rc), {DbFault::Damaged})
          .with_engine_text(sqlite3_errstr(rc));
    throw failure(out, "copying " + path_ + " to " + target);
  }
  // The copy is a file of its own: a journal of the project's file is never taken for its.
  if (!set_new_file_mark(out)) throw failure(out, "marking " + target);
  sqlite3_stmt* st = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(out, "PRAGMA journal_mode = DELETE", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
    mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (!iequals(mode, "delete")) throw failure(out, "turning " + target + " to the rollback journal");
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
  throw DbError("no column " + name + (table_.empty() ? std::string() : " in table " + table_),
                {DbFault::MissingColumn, table_.empty() ? source_ : table_, name});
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
  if (i < 0) throw DbError("no column " + name + " in table " + table_, {DbFault::MissingColumn, table_, name});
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
  DbConnection c;
  c.open(path, DbOpenMode::Existing, DbSharing::SoleProgram);
  c.compact(true);
}

bool DbConnection::compact(bool even_unchanged) {
  Impl& i = *impl_;
  if (!i.db || i.depth > 0 || i.in_memory || i.trial || !sqlite3_get_autocommit(i.db)) return false;
  // Only the file this connection last read or wrote, as it left it: a file moved, replaced, changed
  // or held in write-ahead-log mode by another program, or with anything of another beside it, is
  // left as it is.
  struct stat now {};
  if (::stat(path_.c_str(), &now) != 0 || now.st_dev != i.device || now.st_ino != i.inode) return false;
  if (!i.seen || i.log_pending || i.refused_as_changed || i.another_hand(path_) || !unusable_side_file(path_).empty())
    return false;
  i.check_writable(path_);
  // A file this connection changed nothing in is left byte for byte as it is: a project only looked
  // at is not written at its close.
  if (!even_unchanged && sqlite3_total_changes64(i.db) - i.undone_changes <= 0) return false;
  // In place, under the engine's exclusive lock (VACUUM takes it, or fails when another connection
  // reads the file): the file is never replaced, so a connection another program holds on it stays
  // on the file, and a compaction cut short is rolled back from its journal.
  i.exec("VACUUM");
  i.last_seen = i.pages_now();
  i.note_seen(path_);
  return true;
}

bool held_by_sole_program(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK && has_mark(fd);
  ::close(fd);
  return held;
}

namespace {

// Who holds the file open on `fd` (under the caller's flock when `locked`), by the locks.
FileHolder holder_of(int fd, const std::string& path, bool locked, const DbConnection* own) {
  if (!locked) {
    // Another sole-program lock: this system's (or the caller's own connection's), or another
    // program's.
    if (!own || !own->holds(path)) return has_mark(fd) ? FileHolder::SoleProgram : FileHolder::OtherProgram;
  }
  if (locked_by_other_process(fd)) return FileHolder::OtherProgram;
  // A program holding the file in write-ahead-log mode keeps a lock on its log index while open.
  const int shm = ::open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (shm >= 0) {
    const bool held = locked_by_other_process(shm);
    ::close(shm);
    if (held) return FileHolder::LogMode;
  }
  return FileHolder::None;
}

DbError refusal(FileHolder h, const std::string& path) {
  switch (h) {
    case FileHolder::SoleProgram:
      return DbError(DbErrorKind::InUse, path + " is open in another program");
    case FileHolder::LogMode:
      return DbError(DbErrorKind::HeldInLogMode, path + " is held open in write-ahead-log mode by another program");
    default:
      return DbError(DbErrorKind::Busy, path + " is open in another program, which is reading or writing it");
  }
}

}  // namespace

FileHolder file_holder(const std::string& path, const DbConnection* own) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return FileHolder::None;
  const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
  const FileHolder h = holder_of(fd, path, locked, own);
  ::close(fd);
  return h;
}

void replace_database_file(const std::string& finished, const std::string& target, const DbConnection* own) {
  // The earlier file is held under the program's lock while it is looked at and replaced, so that
  // no other TOV opens it meanwhile.
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd >= 0) {
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const FileHolder h = holder_of(fd, target, locked, own);
    if (h != FileHolder::None) {
      ::close(fd);
      throw refusal(h, target);
    }
  }
  struct Close {
    int fd;
    ~Close() {
      if (fd >= 0) ::close(fd);
    }
  } close_at_end{fd};
  // A journal left by a program that ended mid-write would be played into the new file by the next
  // open, a log folded into it: neither belongs to it.
  // A side file that is not a plain file is no earlier file's: it is not removed, and the target
  // is refused naming it.
  if (const std::string side = unusable_side_file(target); !side.empty()) throw side_file_error(side);
  for (const char* suffix : kSideFileSuffixes) {
    const std::string side = target + suffix;
    // (No side file can have a name longer than a name can be.)
    if (::unlink(side.c_str()) != 0 && errno != ENOENT && errno != ENAMETOOLONG) {
      const int err = errno;
      throw DbError(err == ENOSPC ? DbErrorKind::DiskFull : DbErrorKind::ReadOnly,
                    "cannot remove " + side + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
    }
  }
  // The file put in place is a new file of the user's, whatever the earlier one's permissions (a
  // copy of a read-only project included): read and write as the file-creation mask allows.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::chmod(finished.c_str(), 0666 & ~mask) != 0) {
    const int err = errno;
    throw DbError(err == EROFS ? DbErrorKind::ReadOnly : DbErrorKind::CannotOpen,
                  "cannot set the permissions of " + finished + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
  }
  if (::rename(finished.c_str(), target.c_str()) != 0) {
    const int err = errno;
    const DbErrorKind kind = (err == ENOSPC || err == EDQUOT) ? DbErrorKind::DiskFull
                             : (err == EACCES || err == EPERM || err == EROFS) ? DbErrorKind::ReadOnly
                                                                              : DbErrorKind::CannotOpen;
    throw DbError(kind, "cannot rename " + finished + " to " + target + ": " + std::strerror(err)).with_engine_text(std::strerror(err));
  }
  sync_folder_of(target);
}

}  // namespace platform
