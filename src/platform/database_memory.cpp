// Files in memory for the database engine: a file system of this layer's own (see
// database_memory.h). Each file is a text of bytes held by name in one table of the process; the
// engine's locks on them are no one's (a folder's files are opened by one connection only), and a
// sync has nothing to wait for.

#include "platform/database_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>

namespace platform::db_interno {

namespace {

using Bytes = std::shared_ptr<std::string>;

// Keeps SQLite's files as strings in a process-wide map, through a VFS registered under its own
// name. A MemoryFolder reserves a unique prefix with a size limit, hands out full names under it,
// and removes those names when destroyed. vfs_open ties an engine handle to the shared bytes of a
// name, and the file_ functions then work on those bytes directly. The mutex guards the two maps
// but not the contents of files, so one file must not be used from two threads at once. Time,
// sleep and randomness are passed on to the default VFS.
struct Table {
  std::mutex mutex;
  std::map<std::string, Bytes> files;
  std::map<std::string, std::uint64_t> limits;  // by folder prefix
};

Table& table() {
  static Table* t = new Table;  // outlives every connection, also at the process's end
  return *t;
}

// Returns a share of the bytes, so they stay valid after the lock is released even if the name is
// erased meanwhile.
Bytes find(const std::string& name) {
  std::lock_guard<std::mutex> lock(table().mutex);
  const auto it = table().files.find(name);
  return it == table().files.end() ? nullptr : it->second;
}

// SQLite allocates this as raw memory of szOsFile bytes and runs no constructor or destructor.
// That is why the shared pointer is held through a plain pointer, made in vfs_open and deleted in
// file_close. base must stay the first member, since the handle is cast to and from sqlite3_file.
struct MemoryFile {
  sqlite3_file base;
  Bytes* bytes;  // the file's bytes, shared with the table while it has a name there
  std::string* name;  // empty for a scratch file of the engine, dropped when closed
  std::uint64_t limit;  // its folder's bound on its size
};

// Valid only between a successful open and the close, which sets the pointer to null.
Bytes& bytes_of(sqlite3_file* f) { return *reinterpret_cast<MemoryFile*>(f)->bytes; }

int file_close(sqlite3_file* f) {
  auto* m = reinterpret_cast<MemoryFile*>(f);
  // Drops this handle's share; the bytes live on while the map or another handle holds them.
  delete m->bytes;
  delete m->name;
  m->bytes = nullptr;
  m->name = nullptr;
  return SQLITE_OK;
}

int file_read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  const std::string& b = *bytes_of(f);
  const auto size = static_cast<sqlite3_int64>(b.size());
  // Reading 64 bytes at offset 80 of a 100-byte file gives have = 20: 20 bytes are copied and the
  // other 44 are zeroed below.
  const sqlite3_int64 have = offset >= size ? 0 : std::min<sqlite3_int64>(amount, size - offset);
  if (have > 0) std::memcpy(out, b.data() + offset, static_cast<std::size_t>(have));
  if (have == amount) return SQLITE_OK;
  // SQLite requires the unread part of the buffer to be zeroed on a short read; leaving it as it
  // was can lead to database corruption.
  std::memset(static_cast<char*>(out) + have, 0, static_cast<std::size_t>(amount - have));
  return SQLITE_IOERR_SHORT_READ;
}

int file_write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  std::string& b = *bytes_of(f);
  // The limit applies to where the write ends and is tested before the file grows: with a limit of
  // 4096, 1000 bytes at offset 4000 would end at 5000 and give SQLITE_FULL, with the file
  // unchanged.
  if (offset < 0 || static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(amount) >
                        reinterpret_cast<MemoryFile*>(f)->limit)
    return SQLITE_FULL;
  try {
    const auto end = static_cast<std::size_t>(offset) + static_cast<std::size_t>(amount);
    // A write past the end fills the gap with zeros: 50 bytes at offset 200 of a 100-byte file
    // make it 250 long, with 100 to 199 zero.
    if (end > b.size()) b.resize(end, '\0');
  } catch (const std::bad_alloc&) {
    // Exceptions must not pass through SQLite's C code, so running out of memory becomes a result
    // code.
    return SQLITE_IOERR_NOMEM;
  }
  std::memcpy(b.data() + offset, in, static_cast<std::size_t>(amount));
  return SQLITE_OK;
}

int file_truncate(sqlite3_file* f, sqlite3_int64 size) {
  std::string& b = *bytes_of(f);
  // Only ever shrinks; a size beyond the end leaves the file as it is.
  if (static_cast<sqlite3_int64>(b.size()) > size) b.resize(static_cast<std::size_t>(size));
  return SQLITE_OK;
}

int file_sync(sqlite3_file*, int) { return SQLITE_OK; }

int file_size(sqlite3_file* f, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(bytes_of(f)->size());
  return SQLITE_OK;
}

// Serves as both the lock and the unlock method in the table below.
int file_lock(sqlite3_file*, int) { return SQLITE_OK; }
int file_check_reserved(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}
int file_control(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int file_sector_size(sqlite3_file*) { return 4096; }
int file_device(sqlite3_file*) { return 0; }

// The leading 1 is the interface version. It tells SQLite that there are no shared-memory or
// memory-mapping methods, so the null entries at the end are not called.
const sqlite3_io_methods kFileMethods = {
    1,           file_close, file_read, file_write,  file_truncate,       file_sync,        file_size,
    file_lock,   file_lock,  file_check_reserved,    file_control,        file_sector_size, file_device,
    nullptr,     nullptr,    nullptr,   nullptr,     nullptr,             nullptr};

sqlite3_vfs* base_vfs() {
  static sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
  return v;
}

int vfs_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  auto* m = reinterpret_cast<MemoryFile*>(f);
  // While pMethods is null SQLite doesn't call close on the handle, so each failing return below
  // must leave nothing allocated.
  m->base.pMethods = nullptr;
  m->bytes = nullptr;
  m->name = nullptr;
  // Must come before the lock is taken below: memory_file_limit locks the same mutex, which is not
  // recursive. A file without a name has no limit.
  m->limit = name ? memory_file_limit(name) : UINT64_MAX;
  try {
    Bytes b;
    if (name) {
      std::lock_guard<std::mutex> lock(table().mutex);
      // Indexing the map creates an empty entry for an unknown name. If the file may not be
      // created, that entry has to be erased again.
      auto& slot = table().files[name];
      if (!slot) {
        if (!(flags & SQLITE_OPEN_CREATE)) {
          table().files.erase(name);
          return SQLITE_CANTOPEN;
        }
        slot = std::make_shared<std::string>();
      }
      b = slot;
    } else {
      b = std::make_shared<std::string>();  // a scratch file of the engine's, gone when closed
    }
    m->bytes = new Bytes(std::move(b));
    if (name && (flags & SQLITE_OPEN_DELETEONCLOSE)) {
      std::lock_guard<std::mutex> lock(table().mutex);
      table().files.erase(name);  // the engine's handle keeps it until closed
    }
  } catch (const std::bad_alloc&) {
    delete m->bytes;
    m->bytes = nullptr;
    return SQLITE_NOMEM;
  }
  m->base.pMethods = &kFileMethods;
  if (out_flags) *out_flags = flags;
  return SQLITE_OK;
}

// Deleting an unknown name also succeeds. A handle still open keeps its own share of the bytes.
int vfs_delete(sqlite3_vfs*, const char* name, int) {
  std::lock_guard<std::mutex> lock(table().mutex);
  table().files.erase(name);
  return SQLITE_OK;
}

// The kind of access asked for is ignored: a file that exists is both readable and writable.
int vfs_access(sqlite3_vfs*, const char* name, int, int* out) {
  *out = find(name) != nullptr;
  return SQLITE_OK;
}

int vfs_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
  const std::size_t n = std::strlen(name);
  // size counts the closing zero too: a name of 10 characters needs 11.
  if (n + 1 > static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, n + 1);
  return SQLITE_OK;
}

void* vfs_dl_open(sqlite3_vfs*, const char*) { return nullptr; }
void vfs_dl_error(sqlite3_vfs*, int size, char* out) {
  if (size > 0) out[0] = '\0';
}
void (*vfs_dl_sym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void vfs_dl_close(sqlite3_vfs*, void*) {}
int vfs_randomness(sqlite3_vfs*, int size, char* out) { return base_vfs()->xRandomness(base_vfs(), size, out); }
int vfs_sleep(sqlite3_vfs*, int micro) { return base_vfs()->xSleep(base_vfs(), micro); }
int vfs_current_time(sqlite3_vfs*, double* out) { return base_vfs()->xCurrentTime(base_vfs(), out); }
int vfs_last_error(sqlite3_vfs*, int, char*) { return 0; }
int vfs_current_time64(sqlite3_vfs*, sqlite3_int64* out) {
  // xCurrentTimeInt64 exists only from version 2 of the interface on; an older VFS has no such
  // field to read.
  if (base_vfs()->iVersion >= 2 && base_vfs()->xCurrentTimeInt64)
    return base_vfs()->xCurrentTimeInt64(base_vfs(), out);
  double d = 0;
  const int rc = base_vfs()->xCurrentTime(base_vfs(), &d);
  *out = static_cast<sqlite3_int64>(d * 86400000.0);
  return rc;
}

constexpr const char* kVfsName = "tov-memory";

sqlite3_vfs* registered() {
  // A static's initialiser runs once, even when several threads arrive together. The object is
  // never freed, because SQLite keeps the pointer.
  static sqlite3_vfs* v = [] {
    sqlite3_initialize();
    auto* vfs = new sqlite3_vfs{};
    vfs->iVersion = 2;
    vfs->szOsFile = sizeof(MemoryFile);
    vfs->mxPathname = 512;
    vfs->zName = kVfsName;
    vfs->xOpen = vfs_open;
    vfs->xDelete = vfs_delete;
    vfs->xAccess = vfs_access;
    vfs->xFullPathname = vfs_full_pathname;
    vfs->xDlOpen = vfs_dl_open;
    vfs->xDlError = vfs_dl_error;
    vfs->xDlSym = vfs_dl_sym;
    vfs->xDlClose = vfs_dl_close;
    vfs->xRandomness = vfs_randomness;
    vfs->xSleep = vfs_sleep;
    vfs->xCurrentTime = vfs_current_time;
    vfs->xGetLastError = vfs_last_error;
    vfs->xCurrentTimeInt64 = vfs_current_time64;
    base_vfs();
    // The 0 leaves the default VFS in place, so a connection gets this one only by asking for it
    // by name.
    sqlite3_vfs_register(vfs, 0);
    return vfs;
  }();
  return v;
}

std::atomic<unsigned long long> next_folder{0};

}  // namespace

// Numbers start at 1 and are not reused while the process runs, so no two folders share a prefix.
MemoryFolder::MemoryFolder(std::uint64_t limit) : prefix_("/tov-memory/" + std::to_string(++next_folder) + "/") {
  registered();
  std::lock_guard<std::mutex> lock(table().mutex);
  table().limits[prefix_] = limit;
}

MemoryFolder::~MemoryFolder() {
  std::lock_guard<std::mutex> lock(table().mutex);
  table().limits.erase(prefix_);
  auto& files = table().files;
  // Names with the same prefix are neighbours in the sorted map, so the walk starts at the first
  // and stops at the first that differs. The closing slash of the prefix keeps folder 1 from
  // matching the files of folder 10.
  for (auto it = files.lower_bound(prefix_); it != files.end() && it->first.compare(0, prefix_.size(), prefix_) == 0;)
    it = files.erase(it);
}

std::string MemoryFolder::file(const std::string& name) const { return prefix_ + name; }

// Takes the full name as file() returns it; no prefix is added here. Putting a name again swaps in
// new bytes, while a handle already open goes on with the old ones.
void MemoryFolder::put(const std::string& name, std::string bytes) const {
  auto b = std::make_shared<std::string>(std::move(bytes));
  std::lock_guard<std::mutex> lock(table().mutex);
  table().files[name] = std::move(b);
}

bool MemoryFolder::has(const std::string& name) const { return find(name) != nullptr; }

std::uint64_t memory_file_limit(const std::string& name) {
  // The folder's prefix: "/tov-memory/N/".
  const std::size_t end = name.find('/', std::string("/tov-memory/").size());
  // A name outside the folder scheme has no limit. For "/tov-memory/3/a.db" the search starts at
  // position 12, finds the slash at 13 and looks up "/tov-memory/3/". The journal SQLite names
  // after a database falls under the same prefix, and each file is measured against the limit on
  // its own.
  if (end == std::string::npos) return UINT64_MAX;
  std::lock_guard<std::mutex> lock(table().mutex);
  const auto it = table().limits.find(name.substr(0, end + 1));
  return it == table().limits.end() ? UINT64_MAX : it->second;
}

const char* MemoryFolder::vfs_name() {
  // Registers first, so the name returned can be used to open a connection at once.
  registered();
  return kVfsName;
}

}  // namespace platform::db_interno
