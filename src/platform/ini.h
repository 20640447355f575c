// Private-profile INI files: sections and keys case-insensitive, values read through a
// 255-character buffer, every other line of the file kept as it is when a value is written.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Reads a value. An empty or missing value gives the default; when the default is not empty it
// is also written to the file. At most 254 characters come back.
std::string ini_read(const std::string& section, const std::string& key, const std::string& default_value,
                     const std::string& file);
// Writes a value, creating the file, the section and the key as needed. false when the file
// cannot be written.
bool ini_write(const std::string& section, const std::string& key, const std::string& value,
               const std::string& file);

// Several values written with one save of the file. Values already stored as given leave the file
// untouched: an unchanged file is not rewritten. An entry with a name or value that cannot be
// stored is skipped and makes the result false; so does a file that cannot be written (nothing is
// written then), when `error` (if given) receives the system's error number.
struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};
bool ini_write_all(const std::vector<IniEntry>& entries, const std::string& file, int* error = nullptr);

// The program folder: $TOV_HOME when set, else ~/.config/tov (created on first use).
std::string program_folder();

}  // namespace platform
