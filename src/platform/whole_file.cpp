/*
 * Replaces a file through a temporary one that is renamed over it, and tests a folder by making
 * and removing such a file. Errors travel as errno values, and in the write the first one stops
 * the later steps. Every data sync goes through one replaceable function pointer shared by the
 * process.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/database.h"

namespace fs = std::filesystem;

namespace platform {

int write_whole_file(const std::string& path, std::string_view content) {
  std::string target = path;
  std::error_code ec;
  // Renaming onto a link would replace the link itself, so the target becomes the file it leads
  // to.
  if (fs::is_symlink(path, ec)) {
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return ec.value();
    target = resolved.string();
  }
  struct stat sb {};
  const bool exists = ::stat(target.c_str(), &sb) == 0;
  if (exists && S_ISDIR(sb.st_mode)) return EISDIR;
  if (exists && ::access(target.c_str(), W_OK) != 0) return errno;

  const fs::path parent = fs::path(target).parent_path();
  // The temporary file sits in the target's own folder because rename does not work across file
  // systems.
  const std::string tmpl = (parent.empty() ? fs::path(".") : parent).string() + "/.tov-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  mode_t mode = 0644;
  if (exists) {
    mode = sb.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 turns 0666
    // into 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  int error = 0;
  std::size_t written = 0;
  while (error == 0 && written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    // A signal that interrupts the write before any byte is written is no failure; the same rest
    // is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    else written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  // The data are on disk before the file takes the name.
  if (error == 0) error = sync_file(name.data());
  if (error == 0 && std::rename(name.data(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(name.data());
    return error;
  }
  // The new name is kept only once the folder is synced.
  try {
    // The target already holds the new content here, so an error from this step does not mean that
    // the old file is back.
    sync_folder_of(target);
  } catch (const DbError& e) {
    return e.kind() == DbErrorKind::DiskFull ? ENOSPC : EIO;
  }
  return 0;
}

int probe_folder_write(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return ec.value();
  const std::string tmpl = (folder.empty() ? std::string(".") : folder) + "/.tov-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(name.data());
  return 0;
}

namespace {

int fsync_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

SyncFileFn sync_file_fn = fsync_file;

}  // namespace

int sync_file(const std::string& path) { return sync_file_fn(path); }

SyncFileFn sync_file_hook(SyncFileFn fn) {
  const SyncFileFn old = sync_file_fn;
  // A null function brings back the default, so the pointer is never null.
  sync_file_fn = fn ? fn : fsync_file;
  return old;
}

}  // namespace platform
