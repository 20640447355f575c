// Project database: SQLite behind the connection and row-set operations the project code relies on.
//
// - Rows of a table come back in insertion order (rowid order) unless the statement orders them.
// - Null is kept apart from the empty text.
// - varchar(n) widths and integer columns are enforced: a too-long text or a value that is not a
//   whole number is a DbError raised to the caller, never a silent truncation.
// - The Jet statements the project uses are accepted and translated here: "create table X" with no
//   columns followed by "alter table X add column ...", "alter table X alter column c varchar(n)",
//   AUTOINCREMENT, and the column types varchar(n), integer, text, date.
// - Files are outside input: they are opened in defensive mode with trusted_schema off, and a file
//   that carries triggers, views or virtual tables, an index or column on a collation the engine
//   lacks, damaged pages, or a table whose own CHECK constraints refuse values this layer writes
//   is refused. Opening never creates, writes or leaves a journal behind a file that could not be
//   opened. Texts are read as UTF-8 whatever encoding the file was made in.
// - Every commit is durable at once and, once it returns, the file alone holds every committed
//   change: files are written through SQLite's rollback journal (synchronous EXTRA: the folder is
//   synced once the journal is removed, so a power cut cannot bring a committed journal back), which
//   lives beside the file only while a transaction writes and is removed when it commits, so a copy
//   of the file taken between commits is whole, and nothing beside it matters if a lock is lost.
// - A file found in write-ahead-log mode (made elsewhere, or by an older version) is read as it
//   stands, under an exclusive lock and with its log index in memory, so that nothing is made
//   beside it; it has its log read in and is turned back to the rollback journal only once it is
//   accepted (`accept`, or the first write). A file refused before that, and its log, stay byte for
//   byte as they were, with nothing new beside them.
// - A transaction writes only into the file this connection last read or wrote. Whenever anything
//   says another program was there since (the header, the file's size, time or status change time,
//   a journal or log beside it, the engine's data_version), the file is judged before anything is
//   written, from disk and never through cached pages: a copy of it (with its log or journal) is
//   opened in memory (no folder but the file's own is needed) as `open` opens a file, with every
//   refusal of the open, and its tables are compared with what this connection last read or wrote.
//   A file the open refuses, or one whose tables differ (any row of any table, a table's
//   statement), is not written, nor is anything beside it (DbFault::ChangedByOther, or
//   ChangedDamaged when the open finds it damaged); one that holds exactly the same (another
//   program changed only the engine's settings: journal mode, page size, text encoding, a vacuum,
//   the header's user version, an index) is written. So is another file put at the path (by a
//   rename: an editor's save, a sync tool) that holds exactly the same: the connection's lock and
//   handle move to it. A file or folder made read-only since the open is refused at the next
//   transaction as the open refuses it (DbErrorKind::ReadOnly). A file whose
//   journal mode another program turned to write-ahead log has its log read in and goes back to the
//   rollback journal before the next transaction; while another program holds it in that mode,
//   nothing is written (HeldInLogMode), into the file or into its log.
// - A side file (-journal, -wal, -shm) that is not a plain file (a folder, a pipe) is refused at once,
//   by the open and by every transaction, naming it (DbFault::SideFile): the engine would block on a
//   pipe, or fail with a misleading error on a folder.
// - Every value goes in as a bound parameter; `execute` runs exactly one statement, and
//   transactions go through begin/commit/rollback (or DbTransaction), not through SQL text.
// - A connection (and its row sets) is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// What went wrong, for callers that tell failures apart.
enum class DbErrorKind {
  Other,          // any other database error (missing table or column, bad statement, ...)
  CannotOpen,     // the file is missing, unreadable or exists already (CreateNew)
  NotADatabase,   // not a SQLite database, damaged, or carrying triggers, views or virtual tables
  ValueRejected,  // a text longer than its column, or a non-whole number for an integer column
  InUse,          // another program holds the file open as the sole program (see DbSharing)
  ReadOnly,       // the file or its folder cannot be written
  Moved,          // the file was moved, renamed or deleted while open
  DiskFull,       // the disk (or the user's quota) is full
  Busy,           // another program is reading or writing the file (the wait for it ran out)
  HeldInLogMode,  // another program holds the file open in write-ahead-log mode
  IoError,        // the disk (or the system under it) failed a read, a write or a sync of the file
};

// What a failure found wrong with the file's contents, for callers that explain it in their own
// words (the error's text is the engine's, for support).
enum class DbFault {
  None,
  NotADatabase,   // not an SQLite database file at all
  Damaged,        // damaged pages, rows that break their table's rules, or rules that cannot hold
  ForeignSchema,  // triggers, views, virtual tables or a collation the engine lacks
  MissingTable,   // no table `table`
  MissingColumn,  // no column `column` in table `table` (empty when a statement's result lacks it)
  NotWhole,       // `value` is not a whole number for the integer column `column` of `table`
  TooLong,        // a text longer than the `width` characters column `column` of `table` takes
  SchemaRefused,  // the engine refused a statement because of the file's own tables (`table` when named)
  Missing,        // no file at the path (CannotOpen)
  SideFile,       // `value`, a side file's path (-journal, -wal, -shm), is a folder, a pipe or another
                  // thing that is not a plain file (CannotOpen): the engine cannot use it
  ChangedDamaged, // written by another program since this connection last read or wrote it, the file
                  // fails the engine's own check (`value`: what the engine's check found, empty when
                  // the fault is a table's rules that this layer tried)
  OtherWriter,    // another program's write transaction holds the file (Busy)
  ChangedByOther, // another program changed what the file holds since this connection last read or wrote
                  // it: `cause`, the open's refusal of the file as it is now; else `table`, the first
                  // table whose rows or statement differ, and `value` what differs: "missing" (the table
                  // is gone), "added" (a table it did not hold), "definition", "rows"; or `value`
                  // "emptied" (the file holds nothing at all)
  ForeignJournal, // `value`, the hot journal beside the file, is another file's (its pages of another
                  // size, its image of the first page neither the file's first page nor one write
                  // before it): rolled back, it would mix another file's pages into this one (CannotOpen)
  UnplayableJournal, // `value`, the hot journal beside the file, may be of its own write, but rolled back
                  // it gives a file the open refuses, or the engine cannot roll it back (CannotOpen)
  ForeignLog,     // `value`, the write-ahead log beside the file, is another file's (its pages of
                  // another size, or its first page with another mark): folded in, it would mix
                  // another file's pages into this one (CannotOpen)
  UndecidedJournal, // `value`, the hot journal beside the file, is of a write that changed the file's mark
                  // to another program's value: its first page cannot tell whether it is this file's or a
                  // byte copy's (CannotOpen)
  JournalBeyondFile, // `value`, the hot journal beside the file, claims more pages or records than the file
                  // has or had (CannotOpen)
  UnknownVersion, // the header asks for a file format version the engine does not write or read
                  // (`value`: "write N" or "read N")
  NotJudged,      // the file could not be compared with what this connection last read or wrote: `value`
                  // says what failed ("memory": the copy in memory could not be made)
};

struct DbError;

struct DbFaultInfo {
  DbFaultInfo() = default;
  DbFaultInfo(DbFault what_, std::string table_ = {}, std::string column_ = {}, std::string value_ = {},
              int width_ = 0)
      : what(what_), table(std::move(table_)), column(std::move(column_)), value(std::move(value_)), width(width_) {}
  DbFault what = DbFault::None;
  std::string table;
  std::string column;
  std::string value;
  int width = 0;
  // The failure under this one (ChangedByOther: what the open says of the file as it is now).
  std::shared_ptr<const DbError> cause;
};

struct DbError : std::runtime_error {
  using std::runtime_error::runtime_error;
  DbError(DbErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  DbError(DbErrorKind kind, const std::string& what, DbFaultInfo fault)
      : std::runtime_error(what), kind_(kind), fault_(std::move(fault)) {}
  DbError(const std::string& what, DbFaultInfo fault) : std::runtime_error(what), fault_(std::move(fault)) {}
  DbErrorKind kind() const { return kind_; }
  const DbFaultInfo& fault() const { return fault_; }
  // The database engine's or the system's own words for the failure, for support; empty when this
  // layer found the fault itself (what() is this layer's account, for logs, and names the step).
  const std::string& engine_text() const { return engine_text_; }
  DbError& with_engine_text(std::string text) {
    engine_text_ = std::move(text);
    return *this;
  }
  // The same failure told as another kind.
  DbError as_kind(DbErrorKind kind) const {
    DbError e(kind, what(), fault_);
    e.engine_text_ = engine_text_;
    return e;
  }

 private:
  DbErrorKind kind_ = DbErrorKind::Other;
  DbFaultInfo fault_;
  std::string engine_text_;
};

// A column value: Null, a whole number, a real number or a text.
class DbValue {
 public:
  DbValue() = default;  // Null
  DbValue(std::nullptr_t) {}
  DbValue(int v) : v_(static_cast<std::int64_t>(v)) {}
  DbValue(std::int64_t v) : v_(v) {}
  DbValue(double v) : v_(v) {}
  DbValue(const char* s) : v_(std::string(s)) {}
  DbValue(std::string s) : v_(std::move(s)) {}

  bool is_null() const { return std::holds_alternative<std::monostate>(v_); }
  bool is_integer() const { return std::holds_alternative<std::int64_t>(v_); }
  bool is_real() const { return std::holds_alternative<double>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }
  // The text held, without a copy; nullptr when the value is not a text.
  const std::string* text_if() const { return std::get_if<std::string>(&v_); }
  // The value as text: Null gives "", whole numbers their digits, real numbers at most 15
  // significant digits with a point ("0.5", "1e+20").
  std::string to_text() const;
  // The value as a number: Null and non-numeric text give 0. A text counts as numeric when the
  // whole of it (blanks around aside) is a number with a point as decimal separator.
  double to_double() const;
  // As to_double, rounded half to even; out-of-range values are clamped.
  std::int64_t to_int() const;

  bool operator==(const DbValue& o) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

using DbParams = std::vector<DbValue>;
// A row to append: values by column name; the columns not named are Null.
using DbRow = std::vector<std::pair<std::string, DbValue>>;

// A client-side row set: every row is read when it opens, so its row count is known at once.
// Rows appended through it are written when `update()` is called; the written row joins the set
// (as its last row, which becomes the current row). A row set outliving its connection, or a
// connection reopened on another file, makes add_new/update a DbError.
class DbRowSet {
 public:
  DbRowSet() = default;
  int record_count() const { return static_cast<int>(rows_.size()); }
  bool bof() const { return pos_ < 0 || rows_.empty(); }
  bool eof() const { return pos_ >= static_cast<int>(rows_.size()) || rows_.empty(); }
  void move_first() { pos_ = 0; }
  void move_next() { ++pos_; }
  const std::vector<std::string>& columns() const { return columns_; }
  bool has_column(const std::string& name) const;  // case-insensitive
  // Value of a column of the current row, by name (case-insensitive). A missing column or
  // no current row is a DbError.
  const DbValue& field(const std::string& name) const;
  // Position of a column (case-insensitive), or -1; for reading many rows without a name
  // lookup per cell. field_at with a position outside the columns, or no current row, is a
  // DbError.
  int column_index(const std::string& name) const;
  const DbValue& field_at(int column) const;

  // Appending (only for a row set opened on a table name): start a row, set columns by name,
  // write it. Unset columns are Null.
  void add_new();
  void set(const std::string& name, DbValue v);
  void update();
  void close();

 private:
  friend class DbConnection;
  class DbConnection* conn_ = nullptr;
  std::weak_ptr<int> alive_;  // expires when the connection closes
  std::string table_;  // set when opened on a table name
  std::string source_;  // the table a select statement reads first, for messages
  std::vector<std::string> columns_;
  std::vector<std::vector<DbValue>> rows_;
  int pos_ = 0;
  std::optional<std::vector<std::pair<std::string, DbValue>>> pending_;
  std::vector<int> pending_slot_;  // column -> its entry in pending_, or -1

  // Lookups mostly go column after column, so a search starts after the column found last
  // (when no two columns share a name, so that the first match is the only one).
  int find_column(const std::string& name) const;
  mutable std::size_t next_ = 0;
  mutable int unique_names_ = -1;  // not known yet
};

enum class DbOpenMode { Existing, CreateNew };

// Shared: any number of connections, in this and other programs. SoleProgram: the connection holds
// a lock on the file for as long as it is open, so that a second SoleProgram open of the same file,
// by this or another process, is refused (DbErrorKind::InUse); the lock belongs to a descriptor of
// its own (flock), so descriptors of the file opened and closed elsewhere in the process do not drop
// it, and it goes when the connection closes or the process ends. Shared connections are not
// affected by it. A SoleProgram open also refuses a file or folder that cannot be written
// (DbErrorKind::ReadOnly).
enum class DbSharing { Shared, SoleProgram };

class DbConnection {
 public:
  DbConnection();
  ~DbConnection();
  DbConnection(const DbConnection&) = delete;
  DbConnection& operator=(const DbConnection&) = delete;

  // Opens a file. Existing: the file must exist and be an undamaged SQLite database without
  // triggers, views or unknown collations, whose tables take every value this layer writes ("not a
  // project" otherwise, as DbError); it is checked page by page, and every row against its table's
  // CHECK and NOT NULL rules, before anything is written (see tables_breaking_rules). A file in
  // write-ahead-log mode that another program holds open is refused (DbErrorKind::HeldInLogMode).
  // A hot journal beside the file (left by a write that did not finish, of this or any program) is
  // rolled back into it, as the engine does, unless it is proven another file's: its pages of
  // another size, or its image of the first page neither the file's first page nor one write before
  // it (DbFault::ForeignJournal); and it is first rolled back on a scratch copy, so that a journal
  // whose roll-back gives a file the open refuses is refused too (DbFault::UnplayableJournal). A
  // write-ahead log of another file is refused the same way (DbFault::ForeignLog). The file and what
  // lies beside it are then left as they are. A side file is read only as far as it can be a journal
  // or log of this file.
  // CreateNew: creates an empty database file (replacing none: the file must not exist).
  // `on_screen`: the connection that holds, as the sole program, the file this open is to take
  // over (the same project opened again). When it holds the file at `path`, the new connection
  // shares its lock, so that the file stays locked while both are open and after either closes;
  // any other file at that path (one put there since) is locked anew. The new connection shares
  // nothing else with it: it reads and checks the file as any open does.
  void open(const std::string& path, DbOpenMode mode = DbOpenMode::Existing,
            DbSharing sharing = DbSharing::Shared, const DbConnection* on_screen = nullptr);
  // The caller takes the file as its own: a file opened in write-ahead-log mode has its log read in
  // and goes back to the rollback journal (the first write does the same). Nothing for any other
  // file. A DbError (HeldInLogMode, ReadOnly) when it cannot; the file is then left as it was.
  void accept();
  // Whether the file was found in write-ahead-log mode and is not accepted yet.
  bool in_log_mode() const;
  // Runs `trial` inside a transaction that is always rolled back, and raises what it raises. On a
  // file not yet accepted, what `trial` writes stays in memory: the file is not accepted by it, and
  // neither the file nor its log is touched. (A failure that ends the transaction early makes any
  // later write of `trial` a DbError, so that nothing is ever written outside it.) `trial` may close
  // the connection.
  void try_and_roll_back(const std::function<void()>& trial);
  // The tables that held rows breaking their own CHECK or NOT NULL rules when the file was opened
  // (sound pages, wrong rows: written past the rules by another program, or a page copied over
  // another), as the file names them. A save that keeps such rows writes a file that fails the
  // engine's integrity check: the caller refuses the file, or writes those tables anew.
  const std::vector<std::string>& tables_breaking_rules() const;
  bool is_open() const;
  void close();
  const std::string& path() const { return path_; }

  // Runs one statement (Jet dialect accepted, see above) with bound parameters.
  void execute(const std::string& sql, const DbParams& params = {});
  // Opens a row set on a table name or a select statement.
  DbRowSet open_rowset(const std::string& table_or_select, const DbParams& params = {});
  // Appends one row to a table; the columns not named are Null.
  void append_row(const std::string& table, const std::vector<std::pair<std::string, DbValue>>& values);
  // Makes a table hold exactly `rows`, in that order: what emptying it and appending each row
  // leaves (values checked as append_row checks them; a rejected value changes nothing). A table
  // that holds these rows already is left untouched, so that saving unchanged data writes nothing.
  void replace_rows(const std::string& table, const std::vector<DbRow>& rows);

  // Schema queries. Names are compared without regard to letter case unless `Exact` is asked
  // (for column_exists, `Exact` applies to the column name; the table is found as the engine
  // finds it, without regard to case).
  enum class NameMatch { IgnoreCase, Exact };
  bool table_exists(const std::string& table, NameMatch match = NameMatch::IgnoreCase);
  bool column_exists(const std::string& table, const std::string& column,
                     NameMatch match = NameMatch::IgnoreCase);
  // Declared width of a varchar column, or nullopt for other types. A missing table or
  // column is a DbError.
  std::optional<int> column_width(const std::string& table, const std::string& column);
  // Whether append_row would take `value` for the column (false for a missing table or column).
  bool accepts(const std::string& table, const std::string& column, const DbValue& value);

  // Transactions nest: an inner begin/commit is a savepoint of the outer transaction, and an inner
  // rollback undoes only what was done since its begin. The outermost begin first checks that the
  // path still names the file that was opened, or another that holds exactly what this connection
  // last read or wrote (taken in its place), and that it can be written (DbErrorKind::Moved,
  // ReadOnly otherwise), so that a save never
  // goes unseen into a file that was renamed or deleted; the outermost commit checks it again (a
  // transaction that ran while the file was moved is left to the caller's rollback).
  void begin();
  void commit();
  void rollback();
  bool in_transaction() const;

  // DbErrorKind::Moved when the path no longer names the file this connection opened (moved,
  // renamed, deleted, or another file put in its place).
  void check_in_place() const;
  // Whether `path` names the file this connection has open, wherever that file now lies.
  bool holds(const std::string& path) const;

  // Writes the database as this connection reads it (its log included, when the file is in
  // write-ahead-log mode) into `target`, a new file in the rollback journal (created, or replaced when
  // it exists), through the engine's backup from this connection (so also a file renamed or deleted
  // while open), and syncs it. A DbError when it cannot (DiskFull for a full disk, ReadOnly for a
  // target that cannot be written, NotADatabase when the file open is no longer a database).
  // The file is judged first, as a transaction's start judges it (DbFault::ChangedByOther when
  // another program changed it since this connection last read or wrote it).
  void copy_to(const std::string& target);

  // Compacts the file in place (the engine's VACUUM, through the rollback journal), between
  // transactions, only when it is the file this connection last read or wrote and nothing says
  // another program was there since (see check_unchanged): then true. A file moved, replaced or
  // changed by another program, held by it in write-ahead-log mode, or with its log or journal
  // beside it, is left as it is (false). A DbError when the engine cannot compact it (another
  // connection reading it, a full disk, a file made read-only). Unless `even_unchanged`, a file this
  // connection has changed no row of since it opened it is left as it is too (false): looking at a
  // project writes nothing, its close included.
  bool compact(bool even_unchanged = false);

  // Raises what a transaction's start would raise for a file another program changed since this
  // connection last read or wrote it (ChangedByOther, ChangedDamaged, the open's refusals); nothing
  // when nothing says another program was there, or the file holds exactly the same. Writes nothing.
  void check_unchanged();
  // Opens `into` on a copy in memory of the file as this connection last read or wrote it (its
  // last commit, or the open), for reading the tables a copy from memory takes from the file.
  void open_last_seen(DbConnection& into) const;

 private:
  friend class DbRowSet;
  void append_to_rowset(DbRowSet& rs, const std::vector<std::pair<std::string, DbValue>>& values);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::shared_ptr<int> alive_;
};

// RAII transaction: rolls back unless committed.
class DbTransaction {
 public:
  explicit DbTransaction(DbConnection& c) : c_(c) { c_.begin(); }
  ~DbTransaction() {
    if (!done_) try { c_.rollback(); } catch (...) {}
  }
  void commit() { c_.commit(); done_ = true; }

 private:
  DbConnection& c_;
  bool done_ = false;
};

// Compacts a closed database file in place (DbConnection::compact on a connection of its own), so
// the file is never replaced by another and a crash leaves it whole. The file is opened as the sole
// program (as open checks it); when another program holds it open as such, or another connection
// is reading it, nothing is done and a DbError says why. Row order is kept; nothing is left beside
// the file.
void compact_database(const std::string& path);

// Whether a connection (of this or another process) holds the file open as its sole program.
bool held_by_sole_program(const std::string& path);

// A check of what a file holds, beyond the engine's: a hot journal is played only when the file it
// gives, rolled back on a copy in memory (opened read-only as `rolled`), also passes it (no
// exception). Set once by the layer that knows what the files it opens must hold; none by default.
using RolledCheck = void (*)(DbConnection& rolled);
void set_rolled_check(RolledCheck check);

// Who has a file open, as its locks and those of its side files show: a sole-program connection of
// this system (SoleProgram), another program's lock on it, its read or write transaction, or a
// hot journal being written (OtherProgram), another program holding it in write-ahead-log mode
// (LogMode). `own`: a connection of the caller's whose own lock on the file does not count.
// Connections of this process that hold no lock do not show.
enum class FileHolder { None, SoleProgram, OtherProgram, LogMode };
FileHolder file_holder(const std::string& path, const DbConnection* own = nullptr);

// The engine's side files of a database file, as suffixes of its name.
inline constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// The first side file of `path` (-journal, -wal, -shm) that exists and is not a plain file (a folder,
// a pipe), or "" when none is: the engine cannot use it, and a pipe would hold any open of it.
std::string unusable_side_file(const std::string& path);

// Syncs the folder holding `path` (so that a rename or removal in it survives a power cut). The
// function that does it can be replaced for tests (sync_folder_hook); an error is raised as a DbError.
void sync_folder_of(const std::string& path);
// Replaces the function sync_folder_of calls with the folder's path (default: open it and fsync);
// returns the one it replaced. For tests that watch the syncs.
using SyncFolderFn = void (*)(const std::string& folder);
SyncFolderFn sync_folder_hook(SyncFolderFn fn);

// Puts `finished` (a whole file, written beside `target`) in the place of `target`, under the
// sole-program lock of `target`: a target that another program has open (file_holder; `own`
// excepted) is not replaced, and its side files stay as they are (DbError InUse for a connection
// of this system, Busy for another program, HeldInLogMode); else the side files an earlier file
// left beside it (a log, a journal of a program that ended mid-write, a log index) are removed
// first, so that the next open finds only `finished`, which then takes the name with the permissions
// of a new file (read and write as the file-creation mask allows, whatever the earlier file's), and
// the folder is synced before it returns. A side file that is not a plain file is not removed: the target is
// refused naming it (CannotOpen, DbFault::SideFile). `finished` is left where it is when it is
// refused.
void replace_database_file(const std::string& finished, const std::string& target,
                           const DbConnection* own = nullptr);

}  // namespace platform
