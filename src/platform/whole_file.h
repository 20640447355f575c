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

}  // namespace platform
