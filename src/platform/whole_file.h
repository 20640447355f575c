// A whole file written in one step: the content goes into a new file beside the target, is synced,
// takes the target's name and the folder is synced, so that a failed write leaves the old file as
// it was and a finished one survives a power cut.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` as the file `path` (a link is followed to the file it names; an existing file
// keeps its permissions). Returns 0 when written, else the system's error number of the step that
// failed (nothing of the new content is then left beside the target).
[[nodiscard]] int write_whole_file(const std::string& path, std::string_view content);

// Whether files can be made in the folder `folder` (created, with the folders above it, when
// missing): 0 when a file could be made there (and was removed), else the system's error number.
[[nodiscard]] int probe_folder_write(const std::string& folder);

// Syncs the data of the file `path` to disk. The function that does it can be replaced for tests
// (sync_file_hook); returns 0 or the system's error number.
[[nodiscard]] int sync_file(const std::string& path);
using SyncFileFn = int (*)(const std::string& path);
// Replaces the function sync_file calls (default: open the file and fsync it); returns the one it
// replaced. For tests that watch the syncs.
SyncFileFn sync_file_hook(SyncFileFn fn);

}  // namespace platform
