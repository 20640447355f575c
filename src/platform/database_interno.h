// Internals of the project database shared by its files (private to src/platform): the helpers on
// names, numbers and declared column types, and the connection's implementation.
//   database.cpp         the connection, its statements and row sets, values, compaction;
//   database_jet.cpp     the Jet statements translated for SQLite;
//   database_checks.cpp  the checks of a file before it is opened.
#pragma once

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/database.h"

namespace platform {

namespace db_interno {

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

inline char lower_char(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

inline std::string lower(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = lower_char(c);
  return r;
}

inline bool iequals(std::string_view a, std::string_view b) {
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

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

inline std::string quote_id(std::string_view name) {
  std::string r = "\"";
  for (char c : name) {
    r += c;
    if (c == '"') r += '"';
  }
  return r + "\"";
}

// Characters of a UTF-8 text (bytes that do not continue a sequence).
inline std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The whole text (blanks around aside) as a number with a point as decimal separator.
std::optional<double> parse_number(std::string_view text);

// The whole text as a whole number: digits with an optional sign, or a number without fraction.
std::optional<std::int64_t> parse_whole(std::string_view text);

// At most 15 significant digits with a point ("0.5", "1e+20").
std::string format_real(double v);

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
ColumnDef classify(std::string name, std::string_view declared);

// The column as this layer declares it, with its named CHECK constraint.
std::string column_sql(const ColumnDef& c);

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

// A file is not opened and closed beside the engine: POSIX record locks belong to the process and
// the file, and closing any descriptor of the file drops every lock the process holds on it. (The
// sole-program lock's descriptor is opened before the engine's and closed after it.) So a file is
// looked at in these two steps only.
// Before the engine opens it: the path names a regular file (looked up without opening it); gives
// its status.
struct stat check_regular_file(const std::string& path);
// The engine's own handle of the main file of `db` and the file's size; nullptr when it cannot be
// had. Reading through it opens no other descriptor of the file.
sqlite3_file* main_file(sqlite3* db, sqlite3_int64& size);
// Right after the engine opened it, before anything is read or written: the file starts as a
// SQLite database does, read through the engine's own handle. `log_mode`, when given, tells whether
// the header marks the file as being in write-ahead-log mode.
void check_header(sqlite3* db, const std::string& path, bool* log_mode = nullptr);

// The path with every link resolved (the file the engine opens, beside which it puts its side
// files); the path itself when it cannot be resolved.
std::string resolved_path(const std::string& path);

// The whole main file of `db`, read through the engine's own handle (see main_file); nullopt when it
// cannot be read.
std::optional<std::string> read_main_file(sqlite3* db);

// The side file `from` (a -journal or -wal of the file open as `db`), read only as far as the engine
// would read it as a journal or log of that file; nullopt when there is none or the engine would read
// none of it (a journal without its mark, a log whose header it does not take).
std::optional<std::string> read_side_file(sqlite3* db, const std::string& from);

// The first difference between what two databases hold: the statements of their tables and
// indexes, and every table's rows in rowid order, value by value (as their types store them; texts
// as UTF-8 whatever the file's encoding). The engine's own tables (sqlite_*) and the file's
// settings (journal mode, page size, free pages, page order, header counters) do not count.
// nullopt when they hold the same; else the table and what differs ("missing", "added",
// "definition", "rows"). Without `indexes`, the indexes' statements do not count either.
std::optional<std::pair<std::string, std::string>> content_difference(sqlite3* before, sqlite3* now,
                                                                      bool indexes = true);

// Every save of this layer gives the file a mark of its own in the header's user version (offset 60,
// an unsigned 32-bit field): the random number the engine drew for that save's journal (its header's
// nonce, offset 12), written into the first page by the same save. Compaction keeps the mark; other
// programs' writes may keep it or set it. A hot journal is then told to be of this very file (see
// check_journal), image of page 1 by image: nothing of its write reached the first page (the page is
// the journal's image of it), or the page holds the change counter one past the image's (whatever
// other header fields that write set) and either the mark drawn from this journal (the save that
// wrote it) or the image's own mark (a write that keeps it). A write that set the mark to any other
// value cannot be told from a byte copy's save by the first page: only what its roll-back gives back
// can tell (the same as this connection last read or wrote). Two byte copies of a file are two files
// from the first save of either; a file moved or renamed stays what it is.
constexpr std::size_t kFileMarkOffset = 60;
constexpr std::size_t kJournalNonceOffset = 12;
std::uint32_t file_mark(const unsigned char* header);
// Gives the file of `db` the mark `mark` (inside the caller's transaction); false when it cannot.
bool set_file_mark(sqlite3* db, std::uint32_t mark);
// Gives the file of `db` a new mark at random (inside the caller's transaction); false when it cannot.
bool set_new_file_mark(sqlite3* db);
// Inside the transaction that is about to commit: when it wrote anything (its journal is open), gives
// the file the mark of this save (its journal's nonce); a transaction that wrote nothing writes
// nothing. False when the mark cannot be written.
bool mark_file_for_save(sqlite3* db);

// The settings of every connection: extended error codes, defensive mode, no trusted schema, no
// triggers, views or extensions, no double-quoted texts, a busy timeout.
void configure(sqlite3* db);

}  // namespace db_interno

struct DbConnection::Impl {
  using ColumnDef = db_interno::ColumnDef;
  using TableInfo = db_interno::TableInfo;

  sqlite3* db = nullptr;
  int depth = 0;  // nesting of begin()
  int lock_fd = -1;  // the descriptor holding the sole-program lock, or -1
  // A file opened in write-ahead-log mode and not yet accepted: read under the exclusive lock, its
  // log (when one was found beside it, `had_log`) neither copied in nor removed.
  bool log_pending = false;
  bool had_log = false;
  bool trial = false;  // inside try_and_roll_back: nothing is accepted, nothing committed
  // The outermost transaction began on a file not yet accepted and has written nothing: its first
  // write accepts the file (see accept).
  bool unaccepted = false;
  // The changes the engine counts on this handle that trials wrote and rolled back.
  sqlite3_int64 undone_changes = 0;
  std::string log_path;  // the file's log, "-wal"
  dev_t device = 0;  // the file opened, to notice it moved
  ino_t inode = 0;
  std::vector<std::string> rule_breaking_tables;  // found by the open's check (see check_file)
  std::string missing_collation;  // the last collation a statement asked for and the engine lacks
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  db_interno::NoCaseMap<TableInfo> tables;  // by name
  std::vector<DbValue> row_buffer;  // the row being appended, kept to spare an allocation per row

  ~Impl() { close(); }

  // Closes the engine's connection, then (so that no lock of the engine is dropped while it is open)
  // the lock's descriptor.
  void close();
  void release_lock();
  // Turns a file opened in write-ahead-log mode back to the rollback journal (see accept()).
  void accept(const std::string& path);
  // Gives the engine a new handle on the same file, between transactions, that touches the file only
  // when it is first used: nothing the old handle took from the file stays (a log index of another
  // program's write-ahead log, mapped by a read made while that program held the file, which would
  // keep this process holding the file in that mode). The old handle folds nothing in as it closes.
  void renew_engine(const std::string& path);
  mutable bool setup_pending = false;
  // Gives the engine a new handle at once, whatever the old one holds (see renew_engine).
  void fresh_engine(const std::string& path);

  // What the file was when this connection last read or wrote it (the engine's data_version, the
  // file's modification time and size), to tell a write of another program since.
  bool seen = false;
  std::int64_t seen_version = 0;
  struct timespec seen_time {};
  off_t seen_size = 0;
  struct timespec seen_change {};  // status change time: moved by any write or change of the file
  unsigned char seen_header[100] = {};
  std::int64_t data_version();
  void note_seen(const std::string& path);
  bool time_or_size_changed(const std::string& path) const;
  // The file as this connection last read (the open) or wrote (a commit) it: a copy of its pages,
  // read in memory as in the rollback journal.
  struct Pages {
    unsigned char* data = nullptr;
    sqlite3_int64 size = 0;
    Pages() = default;
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    Pages(Pages&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr; o.size = 0; }
    Pages& operator=(Pages&& o) noexcept {
      std::swap(data, o.data);
      std::swap(size, o.size);
      return *this;
    }
    ~Pages() { sqlite3_free(data); }
  };
  Pages last_seen;
  // The pages as this connection reads them now (inside a transaction: with what it wrote).
  Pages pages_now() const;
  // Whether anything says another program was at the file since this connection last read or wrote
  // it: its header, size, time or status change time, a journal or log beside it.
  bool another_hand(const std::string& path) const;
  // The file judged from disk as an open judges it, and compared with last_seen (see database.h);
  // raises when another program changed what it holds. Writes nothing into the file or beside it.
  void judge(const std::string& path);
  void judge_file(const std::string& path);
  // The judge of `bytes`, the file at `path` as it is now (with its journal or log beside it): opened
  // in memory (see database_memory.h), so that it needs no folder but the file's own.
  void judge_bytes(const std::string& path, std::string bytes);
  // Opens `copy`, a file in memory, as `open` opens a file (every refusal of the open, told of `path`).
  void open_in_memory(const std::string& copy, const std::string& path, bool has_log);
  // Before a transaction: another file put at `path` (by a rename, a sync tool, an editor's save) that
  // holds exactly what this connection last read or wrote is taken, the lock and the engine's handle
  // moving to it; true when it was. Any other file there is left to check_in_place.
  bool take_file_put_in_place(const std::string& path);
  // Before a transaction: a file or folder made read-only since the open is refused as the open
  // refuses it (DbErrorKind::ReadOnly), not written through the descriptor opened before.
  void check_writable(const std::string& path) const;
  // Set when the file was judged changed by another program, until this connection reads or writes
  // it anew (note_seen).
  bool refused_as_changed = false;
  // Set when the file was judged just before the transaction that is beginning (see begin()).
  bool judged = false;
  bool judged_now_and_reset() {
    const bool j = judged;
    judged = false;
    return j;
  }
  // Before a transaction: a file whose header another program turned to write-ahead log has its
  // log read in and goes back to the rollback journal; refused (HeldInLogMode) while that program
  // holds it, with nothing written into the file or its log.
  void restore_rollback_journal(const std::string& path);
  // The outermost transaction's start (BEGIN IMMEDIATE), after the checks of a file another program
  // may have touched: a side file that is not a plain file, a journal mode put back, and the engine's
  // own check of a file written elsewhere since this connection last saw it.
  void begin_outermost(const std::string& path);

  void forget_schema();

  // Before the engine first reads the file it has open as `db` (at `path`): a hot journal beside it,
  // which the engine would roll back into it, is not proven another file's (see DbConnection::open
  // and kFileMarkOffset), and rolled back on a scratch copy gives a file the open takes. Raises
  // DbError (CannotOpen, DbFault::ForeignJournal or UnplayableJournal) otherwise; the file and the
  // journal are left as they are. The journal is read only as far as the engine would read it
  // (database_checks.cpp).
  // With `seen` (what this connection last read or wrote), a journal whose first page cannot tell
  // whose it is (DbFault::UndecidedJournal) is played when its roll-back gives back exactly what
  // this connection last read or wrote.
  static void check_journal(sqlite3* db, const std::string& path, const Pages* seen = nullptr);
  const Pages* judge_seen = nullptr;  // for a judge's copy in memory: the judged connection's last_seen
  // The same for a write-ahead log beside the file, which the engine would fold into it: the log of
  // another file (its pages of another size, its first page not one write past the file's, or any
  // log that changes something beside a file whose header keeps the rollback journal) is refused
  // (DbFault::ForeignLog), the file and the log left as they are (database_checks.cpp).
  static void check_log(sqlite3* db, const std::string& path);
  // The engine's handle once the file is judged as check_unchanged judges it. A road that hands the
  // handle to the engine takes it from here, never from before the judge: the judge may replace it
  // (fresh_engine) and close the old one.
  sqlite3* judged_handle(const std::string& path);
  // Before a read outside a transaction: a hot journal beside the file is its own (check_journal).
  void before_read(const std::string& path);
  bool in_memory = false;  // a copy in memory (open_last_seen), not the file

  sqlite3* handle() const {
    if (!db) throw DbError("database is not open");
    if (setup_pending) {
      // A handle given anew (renew_engine) is set up when it is first used, not before.
      setup_pending = false;
      // A file not yet taken is read as the open reads it: under the exclusive lock, its log index
      // in memory.
      if (log_pending) sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
      sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
      sqlite3_exec(db, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
    }
    return db;
  }

  DbError error(const std::string& context) const;

  [[noreturn]] void fail(const std::string& context) const { throw error(context); }

  // Raises the error of a failed step, leaving the statement reset (so it holds no lock).
  [[noreturn]] void fail_step(sqlite3_stmt* st, const std::string& context) const;

  sqlite3_stmt* prepare(const std::string& sql, bool persistent);

  // A prepared statement from the cache, reset and with its parameters bound.
  sqlite3_stmt* cached(const std::string& sql, const DbParams& params);

  void bind(sqlite3_stmt* st, const DbParams& params, const std::string& sql);

  void bind_one(sqlite3_stmt* st, int pos, const DbValue& v);

  // Runs a statement to its end, collecting the rows when asked.
  void run(sqlite3_stmt* st, const std::string& sql, std::vector<std::string>* columns,
           std::vector<std::vector<DbValue>>* rows);

  static DbValue column_value(sqlite3_stmt* st, int i);

  void exec(const std::string& sql, const DbParams& params = {});

  // ---- Schema ----

  std::optional<std::pair<std::string, std::string>> find_table(const std::string& name, bool exact);

  TableInfo& table(const std::string& name);

  // ---- Appending ----

  DbValue checked(const TableInfo& t, const ColumnDef& c, const DbValue& v) const;

  // The values of a row as they would be stored: every column of the table, checked.
  void checked_row(const TableInfo& t, const std::vector<std::pair<std::string, DbValue>>& values,
                   std::vector<DbValue>& row) const;

  // The statement that appends a row to the table, prepared on first use.
  sqlite3_stmt* insert_statement(TableInfo& t);

  // Writes a checked row.
  void insert_row(TableInfo& t, const std::vector<DbValue>& row);

  // Appends one row; with `stored`, gives back the stored values of every visible column, in
  // table order.
  void append(const std::string& table_name, const std::vector<std::pair<std::string, DbValue>>& values,
              std::vector<DbValue>* stored = nullptr);

  // Whether the table holds exactly these checked rows, with rowids 1..n: what emptying it and
  // appending them would leave. Only for tables whose every column stores a checked value as it
  // is (varchar and integer columns, no counter): any other table counts as changed.
  bool holds_exactly(TableInfo& t, const std::vector<std::vector<DbValue>>& rows);

  static bool stored_equals(sqlite3_stmt* st, int i, const DbValue& v);

  void replace_rows(const std::string& table_name,
                    const std::vector<std::vector<std::pair<std::string, DbValue>>>& rows);

  // ---- Column rules of a file ----

  // Checks a file just opened before anything is written to it (database_checks.cpp): no
  // triggers, views or virtual tables, no collation the engine lacks, no damaged page, and tables
  // whose own rules take every value this layer writes. Raises a DbError otherwise. Notes the
  // tables with rows that break their own CHECK or NOT NULL rules in rule_breaking_tables.
  void check_file(const std::string& path);
  // Raises when a table's own rules refuse a row this layer writes.
  void check_column_rules(const std::string& path, const std::vector<std::string>& names);

  // ---- Jet statements (database_jet.cpp) ----

  // Runs the statements of a schema change as one unit: all or nothing.
  template <class F>
  void atomically(F&& f);

  void create_table(const std::string& name, const std::vector<ColumnDef>& cols);

  void add_column(const std::string& table_name, const ColumnDef& c);

  // Gives a column a new type by rebuilding the table: same rows, same rowids, same order.
  void alter_column(const std::string& table_name, ColumnDef c);

  // Handles the create and alter statements; false when the statement is not one of them.
  bool jet_statement(const std::string& sql, const DbParams& params);
};

}  // namespace platform
