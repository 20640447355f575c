#include "platform/ini.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// A read gives what fits a 255-character buffer with its terminating zero.
constexpr std::size_t kMaxValueChars = 254;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_no_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

// The file as lines; each line keeps everything but its '\n' (a '\r' before it stays).
struct IniFile {
  std::vector<std::string> lines;
  bool ends_with_newline = true;  // whether the last line had its '\n'
  bool crlf = false;              // line ends of the file, used for the lines we add
};

enum class LineKind { other, section, key };

struct ParsedLine {
  LineKind kind = LineKind::other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

ParsedLine parse_line(std::string_view line, bool first_line) {
  ParsedLine p;
  if (first_line && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  line = trim(line);
  if (line.empty() || line.front() == ';') return p;
  if (line.front() == '[') {
    std::size_t close = line.find(']');
    p.kind = LineKind::section;
    p.name = trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return p;
  }
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return p;
  p.kind = LineKind::key;
  p.name = trim(line.substr(0, eq));
  p.value = trim(line.substr(eq + 1));
  return p;
}

// Reads the file; nullopt when it exists but cannot be read (a folder, no permission).
// A missing file reads as empty.
std::optional<IniFile> load(const std::string& path) {
  IniFile f;
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return f;
  if (ec || st.type() == fs::file_type::directory) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t nl = content.find('\n', start);
    if (nl == std::string::npos) {
      f.lines.push_back(content.substr(start));
      f.ends_with_newline = false;
      break;
    }
    f.lines.push_back(content.substr(start, nl - start));
    start = nl + 1;
  }
  f.crlf = !f.lines.empty() && !f.lines.front().empty() && f.lines.front().back() == '\r';
  return f;
}

struct Location {
  std::optional<std::size_t> section;  // index of the section's header line
  std::size_t section_end = 0;         // one past the section's last line
  std::optional<std::size_t> key;      // index of the key's line
};

// The first section of that name and the first key of that name in it.
Location find(const IniFile& f, std::string_view section, std::string_view key) {
  Location loc;
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    ParsedLine p = parse_line(f.lines[i], i == 0);
    if (!loc.section) {
      if (p.kind == LineKind::section && equals_no_case(p.name, section)) loc.section = i;
      continue;
    }
    if (p.kind == LineKind::section) {
      loc.section_end = i;
      return loc;
    }
    if (!loc.key && p.kind == LineKind::key && equals_no_case(p.name, key)) loc.key = i;
  }
  loc.section_end = f.lines.size();
  return loc;
}

// The stored value as a read gives it: surrounding quotes dropped, cut at a zero character and
// at kMaxValueChars characters (UTF-8 sequences count as one character).
std::string read_value(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  std::size_t zero = v.find('\0');
  if (zero != std::string_view::npos) v = v.substr(0, zero);
  std::size_t chars = 0, i = 0;
  while (i < v.size() && chars < kMaxValueChars) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // a broken sequence counts byte by byte
    std::size_t j = 1;
    while (j < len && i + j < v.size() && (static_cast<unsigned char>(v[i + j]) & 0xC0) == 0x80) ++j;
    i += (j == len) ? len : 1;
    ++chars;
  }
  return std::string(v.substr(0, i));
}

bool has_any(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }

// Writes the whole file through a temporary file in the same folder, so that a failed write
// leaves the old file as it was; the folder is synced once the file has its name.
bool save(const std::string& path, const IniFile& f, int& error) {
  std::string content;
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    content += f.lines[i];
    if (i + 1 < f.lines.size() || f.ends_with_newline) content.push_back('\n');
  }
  error = write_whole_file(path, content);
  return error == 0;
}

// Sets one value in the loaded file, adding the section and the key as needed. false (and the
// file unchanged) for names and values that would break the line structure.
bool set_value(IniFile& f, const std::string& section, const std::string& key, const std::string& value) {
  std::string_view sec = trim(section), k = trim(key);
  // Names and values that would break the line structure (or read back as something else) are refused.
  using namespace std::string_view_literals;
  if (sec.empty() || has_any(sec, "]\r\n\0"sv)) return false;
  if (k.empty() || has_any(k, "=\r\n\0"sv) || k.front() == '[' || k.front() == ';') return false;
  if (has_any(value, "\r\n\0"sv)) return false;

  const std::string cr = f.crlf ? "\r" : "";
  Location loc = find(f, sec, k);
  if (loc.key) {
    // Keep the stored spelling of the key and the line's own end.
    std::string& line = f.lines[*loc.key];
    std::size_t eq = line.find('=');
    bool line_cr = !line.empty() && line.back() == '\r';
    line = line.substr(0, eq + 1) + value + (line_cr ? "\r" : "");
  } else {
    // The last line gets its line end when something may come after it.
    if (!f.ends_with_newline && f.crlf && !f.lines.empty() && !f.lines.back().empty() &&
        f.lines.back().back() != '\r' && (!loc.section || loc.section_end == f.lines.size()))
      f.lines.back().push_back('\r');
    std::string entry = std::string(k) + "=" + value + cr;
    if (loc.section) {
      // After the section's last line that is not blank.
      std::size_t at = loc.section_end;
      while (at > *loc.section + 1) {
        std::string_view l = f.lines[at - 1];
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!trim(l).empty()) break;
        --at;
      }
      if (at == f.lines.size()) f.ends_with_newline = true;
      f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else {
      if (!f.lines.empty()) {
        std::string_view last = f.lines.back();
        if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
        if (!trim(last).empty()) f.lines.push_back(cr);
      }
      f.lines.push_back("[" + std::string(sec) + "]" + cr);
      f.lines.push_back(entry);
      f.ends_with_newline = true;
    }
  }
  return true;
}

}  // namespace

std::string ini_read(const std::string& section, const std::string& key, const std::string& default_value,
                     const std::string& file) {
  std::string value;
  if (auto f = load(file)) {
    Location loc = find(*f, trim(section), trim(key));
    if (loc.key) value = read_value(parse_line(f->lines[*loc.key], *loc.key == 0).value);
  }
  if (!value.empty()) return value;
  if (!default_value.empty()) ini_write(section, key, default_value, file);
  return default_value;
}

bool ini_write(const std::string& section, const std::string& key, const std::string& value,
               const std::string& file) {
  return ini_write_all({{section, key, value}}, file);
}

bool ini_write_all(const std::vector<IniEntry>& entries, const std::string& file, int* error) {
  int failed = 0;
  if (error) *error = 0;
  errno = 0;
  auto loaded = load(file);
  if (!loaded) {
    if (error) *error = errno ? errno : EIO;
    return false;
  }
  IniFile& f = *loaded;
  const std::vector<std::string> before = f.lines;
  const bool before_newline = f.ends_with_newline;
  bool all_set = true;
  for (const IniEntry& e : entries) all_set = set_value(f, e.section, e.key, e.value) && all_set;
  // A file that already holds every value as given is left untouched (no write, no sync).
  if (f.lines == before && f.ends_with_newline == before_newline) return all_set;
  const bool saved = save(file, f, failed);
  if (!saved && error) *error = failed ? failed : EIO;
  return saved && all_set;
}

std::string program_folder() {
  std::string folder;
  const char* tov_home = std::getenv("TOV_HOME");
  if (tov_home && *tov_home) {
    folder = tov_home;
  } else {
    std::string home;
    const char* h = std::getenv("HOME");
    if (h && *h) home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    folder = home + "/.config/tov";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

}  // namespace platform
