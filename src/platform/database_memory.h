// Files the database engine opens in memory (private to src/platform): a copy of a project file
// with its journal or log, opened as any file is opened (the journal rolled back, the log read in)
// with no folder on any disk. They are served by a file system of this layer's own, registered
// with the engine on first use; the engine's scratch files of such a connection (sorting, a
// statement's journal) are kept in memory too.
#pragma once

#include <cstdint>
#include <string>

namespace platform::db_interno {

// A folder of files in memory, removed with what it holds when it goes. Its files are opened
// through the file system named by vfs_name().
class MemoryFolder {
 public:
  // No file of it grows past `limit` bytes by the engine's writes (a write beyond fails as a full disk).
  explicit MemoryFolder(std::uint64_t limit = UINT64_MAX);
  ~MemoryFolder();
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;

  // The name of a file in it, as the engine is given it.
  std::string file(const std::string& name) const;
  // Makes (or replaces) the file `name` (as file() gives it) with `bytes`.
  void put(const std::string& name, std::string bytes) const;
  // Whether the file exists.
  bool has(const std::string& name) const;

  // The engine's name of the file system that serves these files.
  static const char* vfs_name();

 private:
  std::string prefix_;
};

// The most bytes the engine may write into the file `name` (of a MemoryFolder).
std::uint64_t memory_file_limit(const std::string& name);

}  // namespace platform::db_interno
