// Private-profile INI files: sections and keys case-insensitive, values read through a
// 255-character buffer, every other line of the file kept as it is when a value is written.
#pragma once

#include <string>

namespace platform {

// Reads a value. An empty or missing value gives the default; when the default is not empty it
// is also written to the file. At most 254 characters come back.
std::string ini_read(const std::string& section, const std::string& key, const std::string& default_value,
                     const std::string& file);
// Writes a value, creating the file, the section and the key as needed. false when the file
// cannot be written.
bool ini_write(const std::string& section, const std::string& key, const std::string& value,
               const std::string& file);

// The program folder: $TOV_HOME when set, else ~/.config/tov (created on first use).
std::string program_folder();

}  // namespace platform
