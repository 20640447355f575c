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
#include "platform/database_memory.h"

namespace platform {

using namespace db_interno;

namespace db_interno {

struct stat check_regular_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    throw DbError(DbErrorKind::CannotOpen, "cannot open " + path + ": " + std::strerror(err),
                  err == ENOENT ? DbFaultInfo(DbFault::Missing) : DbFaultInfo())
        .with_engine_text(std::strerror(err));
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

// A side file (journal, log) open for reading; the descriptor goes with it. Side files are not locked
// by the engine, so opening and closing one drops no lock of this process.
struct SideFile {
  int fd = -1;
  off_t size = 0;
  explicit SideFile(const std::string& path) {
    struct stat st {};
    // Looked up first: a pipe or a folder is no journal (and opening a pipe would wait).
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      size = st.st_size;
    } else if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~SideFile() {
    if (fd >= 0) ::close(fd);
  }
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;
  // Exactly `n` bytes at `at` into `out`; false when they are not all there.
  bool read(off_t at, void* out, std::size_t n) const {
    if (fd < 0 || at < 0 || at > size || static_cast<std::uint64_t>(size - at) < n) return false;
    auto* p = static_cast<char*>(out);
    for (std::size_t done = 0; done < n;) {
      const ssize_t got = ::pread(fd, p + done, n - done, at + static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      done += static_cast<std::size_t>(got);
    }
    return true;
  }
};

// What the engine would play back of a hot journal, read as the engine reads it: the header, then
// record after record (page number, the page's image, its check sum) in one part after another,
// until a header without the journal's mark, a record whose sum is wrong or page number zero, or the
// end. Only the records' page numbers, and the pages the engine would write, are read. A part with
// no record (a header alone) plays nothing and is kept out of the copy (see journal_copy), so that
// what is kept of it is bounded by its records; and those are counted up to `limit` only.
struct JournalRead {
  bool hot = false;             // the engine's mark at the start: the engine plays it back
  std::uint32_t page = 0;       // its page size
  std::uint32_t sector = 0;     // its parts start at multiples of this
  std::uint32_t nonce = 0;      // its first header's random number
  std::uint32_t pages_before = 0;  // the file's size in pages before the write (the engine cuts it back to it)
  std::vector<off_t> firsts;    // where each image of page 1 it plays lies (the image's offset)
  struct Part {
    off_t header = 0, end = 0;  // its header's offset, and the end of its last record read
  };
  std::vector<Part> parts;      // the parts that hold records (the first one always)
  std::uint64_t records = 0;
  bool beyond = false;          // more records than `limit`
};

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

JournalRead read_journal(const SideFile& j, std::uint64_t limit) {
  JournalRead r;
  unsigned char h[28];
  if (!j.read(0, h, sizeof h) || std::memcmp(h, kJournalMagic, sizeof kJournalMagic) != 0) return r;
  r.hot = true;
  r.nonce = big_endian(h + kJournalNonceOffset);
  r.pages_before = big_endian(h + 16);
  const std::uint32_t sector = big_endian(h + 20);
  r.page = big_endian(h + 24);
  r.sector = sector;
  r.parts.push_back({0, static_cast<off_t>(sizeof h)});
  // A header the engine takes for one not yet synced: it plays nothing back.
  if (r.page < 512 || r.page > 65536 || (r.page & (r.page - 1)) != 0 || sector < 32 || sector > 65536 ||
      (sector & (sector - 1)) != 0) {
    r.hot = false;
    return r;
  }
  const off_t record = 4 + static_cast<off_t>(r.page) + 4;
  std::vector<unsigned char> image(r.page);
  off_t header = 0;
  std::uint32_t count = big_endian(h + 8);
  std::uint32_t nonce = r.nonce;
  for (;;) {
    off_t at = header + sector;
    if (at > j.size) break;
    JournalRead::Part part{header, at};
    const auto keep = [&] {
      if (part.header == 0) r.parts.front() = part;
      else if (part.end > part.header + static_cast<off_t>(sector)) r.parts.push_back(part);
    };
    // 0xffffffff: as many records as the part holds.
    if (count == 0xffffffffu && header == 0) count = static_cast<std::uint32_t>(std::min<off_t>((j.size - at) / record, 0xfffffffe));
    for (std::uint32_t k = 0; k < count; ++k, at += record) {
      if (++r.records > limit) {
        r.beyond = true;
        keep();
        return r;
      }
      unsigned char number[4];
      const std::uint32_t pgno = j.read(at, number, 4) ? big_endian(number) : 0;
      if (pgno == 0 || at + record > j.size) {
        --r.records;
        keep();
        return r;
      }
      if (pgno <= r.pages_before) {  // else not written back, its sum not read
        unsigned char sum[4];
        if (!j.read(at + 4, image.data(), r.page) || !j.read(at + 4 + r.page, sum, 4)) {
          --r.records;
          keep();
          return r;
        }
        std::uint32_t expected = nonce;
        for (std::uint32_t i = r.page - 200; i > 0 && i < r.page; i -= 200) expected += image[i];
        if (expected != big_endian(sum)) {
          --r.records;
          keep();
          return r;
        }
        if (pgno == 1) r.firsts.push_back(at + 4);
      }
      part.end = at + record;
    }
    keep();
    // The next part starts at the next sector boundary, with a header of its own.
    header = ((at + sector - 1) / sector) * sector;
    unsigned char next[16];
    if (header + static_cast<off_t>(sector) > j.size || !j.read(header, next, sizeof next) ||
        std::memcmp(next, kJournalMagic, sizeof kJournalMagic) != 0)
      break;
    count = big_endian(next + 8);
    nonce = big_endian(next + 12);
  }
  return r;
}

// The journal as the engine would play it, its parts with no record left out (each part starting
// at a multiple of the sector, as the engine looks for it): nullopt when it cannot be read.
std::optional<std::string> journal_copy(const SideFile& j, const JournalRead& r) {
  std::string bytes;
  for (const JournalRead::Part& part : r.parts) {
    const std::size_t at = ((bytes.size() + r.sector - 1) / r.sector) * r.sector;
    bytes.resize(at, '\0');
    bytes.resize(at + static_cast<std::size_t>(part.end - part.header), '\0');
    if (!j.read(part.header, bytes.data() + at, static_cast<std::size_t>(part.end - part.header))) return std::nullopt;
  }
  return bytes;
}

// What a hot journal's images of page 1 say of whose it is, told by the file as it is now (`own`,
// its first page; `size`, its bytes), and how far the file reaches, before the write and after it.
// Every image is looked at (the engine plays each). An image equal to the file's first page: nothing
// of the write reached it. Else the page must be one write of the engine past the image: the same
// start, the change counter (which only the engine writes, one up for every write) one past it.
// Header fields other programs set (page size, journal mode, vacuum settings, user version,
// application id) may differ: such writes are this file's as much as any other. The mark then
// tells a save of this layer (the page holds this journal's own number) or a write that kept it;
// a write that changed it to any other value is a write of another program on this file or the
// save of a byte copy of it: which, the first page cannot tell.
struct JournalOwner {
  enum { Own, Foreign, Undecided } verdict = Own;
  std::string why;
  std::uint64_t bound = 0;  // the most bytes the file has or had: now, or before the write (an image's size)
};

JournalOwner journal_owner(const SideFile& j, const JournalRead& r, const std::string& own, sqlite3_int64 size) {
  JournalOwner o;
  o.bound = static_cast<std::uint64_t>(std::max<sqlite3_int64>(size, 0));
  std::string image(r.page, '\0');
  const auto* b = reinterpret_cast<const unsigned char*>(own.data());
  for (const off_t at : r.firsts) {
    if (!j.read(at, image.data(), image.size())) continue;
    const auto* a = reinterpret_cast<const unsigned char*>(image.data());
    if (image.size() < 100 || own.size() < 100) continue;
    const bool same = image == own;
    if (!same) {
      const bool one_past = std::memcmp(a, b, 16) == 0 && big_endian(b + 24) == big_endian(a + 24) + 1;
      if (!one_past) {
        o.verdict = JournalOwner::Foreign;
        o.why = "its image of the first page is neither the file's first page nor one write before it";
        return o;
      }
      if (file_mark(b) != r.nonce && file_mark(b) != file_mark(a) && o.verdict == JournalOwner::Own) {
        o.verdict = JournalOwner::Undecided;
        o.why = "the write changed the file's mark, so its first page cannot tell whether the journal is this file's "
                "(another program's write on it) or a copy's";
      }
    }
    // Its size in pages, where the header keeps it valid (the counter it was written at is the page's own).
    if (std::memcmp(a + 92, a + 24, 4) == 0)
      o.bound = std::max<std::uint64_t>(o.bound, std::uint64_t{big_endian(a + 28)} * r.page);
  }
  return o;
}

// Whether what a journal claims (its pages before the write, its records) stays within what the
// file has or had (`bound` bytes).
std::optional<std::string> journal_beyond(const JournalRead& r, std::uint64_t bound) {
  const std::uint64_t pages = bound / r.page;
  if (std::uint64_t{r.pages_before} > std::max<std::uint64_t>(pages, 1))
    return "its header says the file had " + std::to_string(r.pages_before) + " pages before that write, more than the " +
           std::to_string(pages) + " it has or had";
  if (r.beyond || r.records > pages + 1)
    return "it holds more records than the file has or had pages (" + std::to_string(pages) + ")";
  return std::nullopt;
}

// The check a trial roll-back's file must also pass, set by the layer that knows what a file holds.
RolledCheck rolled_check = nullptr;

// The sums of a write-ahead log, as the engine makes them: 32-bit words in the byte order the log's
// magic number gives, summed in pairs.
void log_sums(const unsigned char* data, std::size_t n, bool big, std::uint32_t& s1, std::uint32_t& s2) {
  const auto word = [&](const unsigned char* p) {
    return big ? big_endian(p)
               : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
  };
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    s1 += word(data + i) + s2;
    s2 += word(data + i + 4) + s1;
  }
}

}  // namespace

}  // namespace db_interno

void DbConnection::Impl::check_journal(sqlite3* db, const std::string& path, const Pages* seen) {
  const std::string journal = resolved_path(path) + "-journal";
  const SideFile j(journal);
  if (j.fd < 0 || j.size < 28) return;
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size < 100) return;
  // A journal that another program's transaction is writing now is not hot: the engine waits for it.
  int reserved = 0;
  if (!file->pMethods->xCheckReservedLock || file->pMethods->xCheckReservedLock(file, &reserved) != SQLITE_OK || reserved)
    return;
  unsigned char head[100];
  if (file->pMethods->xRead(file, head, sizeof head, 0) != SQLITE_OK) return;
  std::uint32_t file_page = (std::uint32_t{head[16]} << 8) | head[17];
  if (file_page == 1) file_page = 65536;
  std::uint32_t claimed = 0;
  {
    unsigned char h[20];
    if (j.read(0, h, sizeof h)) claimed = big_endian(h + 16);
  }
  const JournalRead r = read_journal(j, std::max<std::uint64_t>(static_cast<std::uint64_t>(size) / 512, claimed) + 1);
  // Without its mark the engine plays nothing of it back.
  if (!r.hot) return;
  const auto refused = [&](DbFault fault, const std::string& why) {
    const char* what = fault == DbFault::ForeignJournal     ? " is the journal of another file: "
                       : fault == DbFault::UndecidedJournal ? " may be the journal of this file or of another: "
                       : fault == DbFault::JournalBeyondFile ? " claims more than the file holds: "
                                                             : " cannot be rolled back: ";
    return DbError(DbErrorKind::CannotOpen, journal + what + why, {fault, {}, {}, journal});
  };
  // Read only as far as the file's own size bounds it.
  std::string own_first(file_page, '\0');
  if (file->pMethods->xRead(file, own_first.data(), static_cast<int>(std::min<sqlite3_int64>(file_page, size)), 0) != SQLITE_OK)
    return;
  if (size < static_cast<sqlite3_int64>(file_page)) own_first.resize(static_cast<std::size_t>(size));
  const JournalOwner owner = journal_owner(j, r, own_first, size);
  if (owner.verdict == JournalOwner::Foreign) throw refused(DbFault::ForeignJournal, owner.why);
  if (r.firsts.empty()) {
    if (r.page != file_page)
      throw refused(DbFault::ForeignJournal,
                    "its pages are of " + std::to_string(r.page) + " bytes, the file's of " + std::to_string(file_page));
    // Without page 1, nothing of its write was committed, so nothing cut the file short.
    if (static_cast<std::uint64_t>(size) / file_page < r.pages_before)
      throw refused(DbFault::ForeignJournal, "the file is shorter than it was before that write began");
  }
  if (const auto beyond = journal_beyond(r, owner.bound)) throw refused(DbFault::JournalBeyondFile, *beyond);
  const bool undecided = owner.verdict == JournalOwner::Undecided;
  if (undecided && (!seen || !seen->data)) throw refused(DbFault::UndecidedJournal, owner.why);
  // Rolled back on a copy in memory first (only as far as the engine reads the journal, its files
  // never beyond the file's bound): no folder but the file's own is needed.
  MemoryFolder memory(owner.bound + 2 * std::uint64_t{r.page});
  const std::string rolled_path = memory.file("rolled.db");
  std::optional<std::string> journal_bytes = journal_copy(j, r);
  if (!journal_bytes) throw refused(DbFault::UnplayableJournal, "it cannot be read");
  std::optional<std::string> file_bytes = read_main_file(db);
  if (!file_bytes || file_bytes->size() < 100) return;
  memory.put(rolled_path, std::move(*file_bytes));
  memory.put(rolled_path + "-journal", std::move(*journal_bytes));
  {
    sqlite3* plain = nullptr;
    const bool done =
        sqlite3_open_v2(rolled_path.c_str(), &plain, SQLITE_OPEN_READWRITE, MemoryFolder::vfs_name()) == SQLITE_OK &&
        sqlite3_exec(plain, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(plain);
    if (!done || memory.has(rolled_path + "-journal"))
      throw refused(DbFault::UnplayableJournal, "the database engine cannot roll it back");
  }
  DbConnection rolled;
  try {
    rolled.impl_->open_in_memory(rolled_path, rolled_path, false);
  } catch (const DbError& e) {
    throw refused(DbFault::UnplayableJournal, std::string("rolled back, it gives a file that cannot be opened (") + e.what() + ")");
  }
  // Whose it is, told by what it gives back: exactly what this connection last read or wrote.
  if (undecided) {
    sqlite3* before = nullptr;
    const bool opened = sqlite3_open_v2(":memory:", &before, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
                        sqlite3_deserialize(before, "main", seen->data, seen->size, seen->size,
                                            SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    const bool same = opened && !content_difference(before, rolled.impl_->db, false);
    sqlite3_close_v2(before);
    if (!same) throw refused(DbFault::UndecidedJournal, owner.why);
  }
  // And what it holds is what the open takes as a project.
  if (rolled_check) {
    rolled.path_ = path;
    rolled.alive_ = std::make_shared<int>(0);
    rolled.impl_->in_memory = true;
    try {
      rolled_check(rolled);
    } catch (const std::exception& e) {
      throw refused(DbFault::UnplayableJournal, std::string("rolled back, it gives a file that is refused (") + e.what() + ")");
    }
  }
}

void set_rolled_check(RolledCheck check) { rolled_check = check; }

namespace db_interno {

namespace {

// What the engine would fold in of a write-ahead log, read as the engine reads it: its header (with
// its sums), then frame after frame while each carries the header's salts and its sums hold.
struct LogRead {
  bool valid = false;     // a header the engine takes (else the log is empty to it)
  bool big = false;
  std::uint32_t page = 0;
  std::optional<std::string> first;  // the start of the first page-1 frame a commit seals
  off_t end = 0;          // all the engine reads of it lies before this offset
  off_t committed = 0;    // the end of its last commit frame: what the engine folds in lies before it
};

LogRead read_log(const SideFile& w) {
  LogRead r;
  unsigned char h[32];
  if (w.size < 32 || !w.read(0, h, sizeof h)) return r;
  const std::uint32_t magic = big_endian(h);
  if ((magic & 0xfffffffeu) != 0x377f0682u) return r;
  r.big = (magic & 1) != 0;
  r.page = big_endian(h + 8);
  if (r.page < 512 || r.page > 65536 || (r.page & (r.page - 1)) != 0) return r;
  std::uint32_t s1 = 0, s2 = 0;
  log_sums(h, 24, r.big, s1, s2);
  if (s1 != big_endian(h + 24) || s2 != big_endian(h + 28)) return r;
  r.valid = true;
  r.end = 32;
  const off_t frame = 24 + static_cast<off_t>(r.page);
  std::vector<unsigned char> data(static_cast<std::size_t>(frame));
  std::optional<std::string> pending;  // a page-1 frame not sealed by a commit yet
  for (off_t at = 32; at + frame <= w.size; at += frame) {
    if (!w.read(at, data.data(), data.size())) break;
    if (std::memcmp(data.data() + 8, h + 16, 8) != 0) break;  // salts of an earlier log: the end
    log_sums(data.data(), 8, r.big, s1, s2);
    log_sums(data.data() + 24, r.page, r.big, s1, s2);
    if (s1 != big_endian(data.data() + 16) || s2 != big_endian(data.data() + 20)) break;
    r.end = at + frame;
    if (big_endian(data.data() + 4) != 0) r.committed = r.end;
    if (big_endian(data.data()) == 1 && !r.first && !pending)
      pending = std::string(reinterpret_cast<const char*>(data.data() + 24), 100);
    if (big_endian(data.data() + 4) != 0 && pending && !r.first) r.first = pending;
  }
  return r;
}

}  // namespace

std::optional<std::string> read_side_file(sqlite3* db, const std::string& from) {
  const SideFile side(from);
  if (side.fd < 0) return std::nullopt;
  if (from.size() >= 4 && from.compare(from.size() - 4, 4, "-wal") == 0) {
    const off_t extent = read_log(side).end;
    // Nothing the engine would read: as if there were none.
    if (extent <= 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(extent), '\0');
    if (!side.read(0, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
  }
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  if (!file || size < 100) return std::nullopt;
  std::uint32_t page = 0;
  unsigned char head[18] = {};
  if (file->pMethods->xRead(file, head, sizeof head, 0) == SQLITE_OK) page = (std::uint32_t{head[16]} << 8) | head[17];
  if (page == 1) page = 65536;
  if (page < 512) return std::nullopt;
  unsigned char h[20] = {};
  const std::uint32_t claimed = side.read(0, h, sizeof h) ? big_endian(h + 16) : 0;
  const JournalRead r = read_journal(side, std::max<std::uint64_t>(static_cast<std::uint64_t>(size) / 512, claimed) + 1);
  if (!r.hot) return std::nullopt;
  // One that claims more than the file has or had is not read in: the open of the copy refuses it
  // (check_journal), from the journal on disk.
  std::string own(page, '\0');
  if (file->pMethods->xRead(file, own.data(), static_cast<int>(std::min<sqlite3_int64>(page, size)), 0) != SQLITE_OK)
    return std::nullopt;
  if (journal_beyond(r, journal_owner(side, r, own, size).bound)) return std::nullopt;
  return journal_copy(side, r);
}

}  // namespace db_interno

void DbConnection::Impl::check_log(sqlite3* db, const std::string& path) {
  const std::string log = resolved_path(path) + "-wal";
  const SideFile w(log);
  if (w.fd < 0 || w.size < 32) return;
  sqlite3_int64 size = 0;
  sqlite3_file* file = main_file(db, size);
  unsigned char head[100];
  if (!file || size < 100 || file->pMethods->xRead(file, head, sizeof head, 0) != SQLITE_OK) return;
  std::uint32_t file_page = (std::uint32_t{head[16]} << 8) | head[17];
  if (file_page == 1) file_page = 65536;
  const LogRead r = read_log(w);
  if (!r.valid) return;
  const auto foreign = [&](const std::string& why) {
    return DbError(DbErrorKind::CannotOpen, log + " is the write-ahead log of another file: " + why,
                   {DbFault::ForeignLog, {}, {}, log});
  };
  if (r.page != file_page)
    throw foreign("its pages are of " + std::to_string(r.page) + " bytes, the file's of " + std::to_string(file_page));
  if (r.committed <= 32) return;  // nothing the engine folds in
  if (head[18] == 1 && head[19] == 1) {
    // A file in the rollback journal: another program that writes a log on it first turns its own
    // header to the log. A log beside it is another file's, unless every page it would fold in is
    // the file's own already (it changes nothing).
    const off_t frame = 24 + static_cast<off_t>(r.page);
    std::vector<unsigned char> data(static_cast<std::size_t>(frame)), own(r.page);
    for (off_t at = 32; at + frame <= r.committed; at += frame) {
      const std::uint32_t pgno = w.read(at, data.data(), data.size()) ? big_endian(data.data()) : 0;
      const sqlite3_int64 where = (static_cast<sqlite3_int64>(pgno) - 1) * r.page;
      if (pgno == 0 || where + r.page > size || file->pMethods->xRead(file, own.data(), static_cast<int>(r.page), where) != SQLITE_OK ||
          std::memcmp(own.data(), data.data() + 24, r.page) != 0)
        throw foreign("the file's header says it keeps the rollback journal, and no log beside such a file is its own");
    }
    return;
  }
  // The first write it holds that changed page 1 was made on this very page: the change counter,
  // which only the engine writes (one up at each write of page 1), one past the file's. Header
  // fields other programs set (the mark among them) may differ.
  if (r.first) {
    const auto* a = reinterpret_cast<const unsigned char*>(r.first->data());
    if (std::memcmp(a, head, 16) != 0 || big_endian(a + 24) != big_endian(head + 24) + 1)
      throw foreign("its first page is not one write past the file's first page");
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
      throw DbError(DbErrorKind::NotADatabase, path + " is damaged: " + verdict, {DbFault::Damaged}).with_engine_text(verdict);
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
        throw DbError(DbErrorKind::NotADatabase, path + " is damaged: " + finding, {DbFault::Damaged})
            .with_engine_text(finding);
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
        throw DbError("checking the column rules of " + path + ": " + msg).with_engine_text(scratch->db ? msg : "");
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
