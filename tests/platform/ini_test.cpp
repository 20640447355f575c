/*
 * Checks the INI functions against real files, then how program_folder picks its directory from
 * the environment. The INI tests share a fixture that gives each test a fresh temporary folder: a
 * test writes raw bytes with put(), calls ini_read, ini_write or ini_write_all on that path, and
 * compares the whole file through content(), so a change to any neighbouring line or line ending
 * shows up. Reading can also write, because a non-empty default is stored when the value is
 * absent. The folder tests change process-wide environment variables, so their fixture saves them
 * first and puts them back afterwards.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace platform {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tov-ini-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable buffer ending in them; tmpl holds the real name afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The path is only composed here, not created, so a test that never calls put() starts with a
    // missing file.
    path_ = (dir_ / "TOV.ini").string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    fs::remove_all(dir_, ec);
  }
  // Replaces the whole file. Binary mode keeps "\r\n" and zero bytes exactly as given, and the
  // stream closes on return, so the next read sees all of it.
  void put(const std::string& content) {
    std::ofstream out(path_, std::ios::binary);
    out << content;
  }
  // Returns the raw bytes, line ends included. A file that can't be opened gives an empty string,
  // so tests about existence ask fs::exists instead.
  std::string content() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsNotCreated) {
  EXPECT_EQ(ini_read("Preferencias", "amostra", "", path_), "");
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(IniFileTest, WriteCreatesFileSectionAndKey) {
  EXPECT_TRUE(ini_write("Preferencias", "amostra", "6", path_));
  EXPECT_EQ(content(), "[Preferencias]\namostra=6\n");
  EXPECT_TRUE(ini_write("Preferencias", "folhapadrao", "1", path_));
  EXPECT_TRUE(ini_write("Geral", "largura", "800", path_));
  EXPECT_TRUE(ini_write("Preferencias", "amostra", "2", path_));
  // Shows the three placements: amostra is changed where it stood, folhapadrao goes at the end of
  // its section although Geral was added later, and a new section follows one blank line.
  EXPECT_EQ(content(), "[Preferencias]\namostra=2\nfolhapadrao=1\n\n[Geral]\nlargura=800\n");
  EXPECT_EQ(ini_read("Preferencias", "amostra", "", path_), "2");
  EXPECT_EQ(ini_read("Geral", "largura", "", path_), "800");
}

TEST_F(IniFileTest, SectionAndKeyNamesIgnoreCase) {
  put("[PREFERENCIAS]\nAmostra=3\n");
  EXPECT_EQ(ini_read("preferencias", "AMOSTRA", "", path_), "3");
  EXPECT_TRUE(ini_write("Preferencias", "amostra", "5", path_));
  // The spelling already in the file stays; a write that matches it without regard to case changes
  // just the value.
  EXPECT_EQ(content(), "[PREFERENCIAS]\nAmostra=5\n");
}

TEST_F(IniFileTest, ValueIsCutTo254Characters) {
  const std::string exact(254, 'a');
  ASSERT_TRUE(ini_write("UltimoProjetoAberto", "arquivo", exact, path_));
  // A value of exactly 254 characters is the longest that comes back whole; the 300-character one
  // below loses its last 46.
  EXPECT_EQ(ini_read("UltimoProjetoAberto", "arquivo", "", path_), exact);

  ASSERT_TRUE(ini_write("UltimoProjetoAberto", "arquivo", std::string(300, 'b'), path_));
  EXPECT_EQ(ini_read("UltimoProjetoAberto", "arquivo", "", path_), std::string(254, 'b'));

  // Characters, not bytes: an accented letter is one character.
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "ç";
  ASSERT_TRUE(ini_write("UltimoProjetoAberto", "arquivo", accented, path_));
  // "ç" takes two bytes in UTF-8, so 254 characters are 508 bytes. A cut counted in bytes would
  // keep just 127 letters.
  EXPECT_EQ(ini_read("UltimoProjetoAberto", "arquivo", "", path_), accented.substr(0, 254 * 2));
}

TEST_F(IniFileTest, EmptyValueCountsAsMissingAndDefaultIsWritten) {
  put("[BoasVindas]\nabrir=\n");
  EXPECT_EQ(ini_read("BoasVindas", "abrir", "", path_), "");
  EXPECT_EQ(content(), "[BoasVindas]\nabrir=\n");  // an empty default writes nothing

  EXPECT_EQ(ini_read("BoasVindas", "abrir", "sim", path_), "sim");
  EXPECT_EQ(content(), "[BoasVindas]\nabrir=sim\n");

  EXPECT_EQ(ini_read("BoasVindas", "abrir", "nao", path_), "sim");  // present: default not used
  // "0" is a non-empty default, so it is stored like any other, here creating the section as well.
  EXPECT_EQ(ini_read("Preferencias", "aoiniciar", "0", path_), "0");
  EXPECT_EQ(content(), "[BoasVindas]\nabrir=sim\n\n[Preferencias]\naoiniciar=0\n");
}

TEST_F(IniFileTest, ReadWithDefaultCreatesMissingFile) {
  EXPECT_EQ(ini_read("Geral", "altura", "600", path_), "600");
  EXPECT_EQ(content(), "[Geral]\naltura=600\n");
}

TEST_F(IniFileTest, WriteLeavesEveryOtherLineUntouched) {
  const std::string before =
      "; settings of the program\r\n"
      "orphan=before any section\r\n"
      "[ModoTecnico]\r\n"
      "  Coluna0 = 400  \r\n"
      "a line without equals\r\n"
      ";Coluna1=999\r\n"
      "Coluna1=1905\r\n"
      "\r\n"
      "[Geral]\r\n"
      "largura=800\r\n"
      "\tweird [brackets] = x=y\r\n";
  put(before);
  // Blanks around the key and the value are ignored when reading, yet the line itself must survive
  // the later writes with its blanks intact.
  EXPECT_EQ(ini_read("ModoTecnico", "coluna0", "", path_), "400");
  // The line ";Coluna1=999" comes first but is a comment, so neither the read nor the write below
  // may pick it.
  EXPECT_EQ(ini_read("ModoTecnico", "Coluna1", "", path_), "1905");
  // The line splits at its first "=", leaving "x=y" as the value, and brackets inside a key don't
  // make the line a header.
  EXPECT_EQ(ini_read("Geral", "weird [brackets]", "", path_), "x=y");
  // Keys above the first header belong to no section, and an empty section name doesn't reach
  // them.
  EXPECT_EQ(ini_read("", "orphan", "", path_), "");

  ASSERT_TRUE(ini_write("ModoTecnico", "Coluna1", "2000", path_));
  // The new key lands right after the last key of ModoTecnico, before the blank line that
  // separates it from Geral, and takes the file's "\r\n" ending.
  ASSERT_TRUE(ini_write("ModoTecnico", "xs3", "5000", path_));
  ASSERT_TRUE(ini_write("ModoSimulador", "xsplit1", "123", path_));
  EXPECT_EQ(content(),
            "; settings of the program\r\n"
            "orphan=before any section\r\n"
            "[ModoTecnico]\r\n"
            "  Coluna0 = 400  \r\n"
            "a line without equals\r\n"
            ";Coluna1=999\r\n"
            "Coluna1=2000\r\n"
            "xs3=5000\r\n"
            "\r\n"
            "[Geral]\r\n"
            "largura=800\r\n"
            "\tweird [brackets] = x=y\r\n"
            "\r\n"
            "[ModoSimulador]\r\n"
            "xsplit1=123\r\n");
}

TEST_F(IniFileTest, FileWithoutFinalLineEnd) {
  put("[Geral]\nlargura=800");
  ASSERT_TRUE(ini_write("Geral", "altura", "600", path_));
  // The unfinished last line must be ended before the key is appended; otherwise the two would run
  // together as "largura=800altura=600".
  EXPECT_EQ(content(), "[Geral]\nlargura=800\naltura=600\n");
}

TEST_F(IniFileTest, GeneralIsAnOrdinarySection) {
  put("top=1\n[General]\nx=1\n[Geral]\nlargura=900\n");
  EXPECT_EQ(ini_read("General", "x", "", path_), "1");
  EXPECT_EQ(ini_read("Geral", "largura", "", path_), "900");
  EXPECT_EQ(ini_read("Geral", "x", "", path_), "");
  EXPECT_EQ(ini_read("General", "top", "", path_), "");
  ASSERT_TRUE(ini_write("General", "y", "2", path_));
  EXPECT_EQ(content(), "top=1\n[General]\nx=1\ny=2\n[Geral]\nlargura=900\n");
}

TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysIsUsed) {
  put("[A]\nk=1\nk=2\n[A]\nk=3\n");
  EXPECT_EQ(ini_read("a", "k", "", path_), "1");
  // Reads and writes must settle on the same duplicate, the first, or a written value would not be
  // the one read back.
  ASSERT_TRUE(ini_write("A", "k", "9", path_));
  EXPECT_EQ(content(), "[A]\nk=9\nk=2\n[A]\nk=3\n");
}

TEST_F(IniFileTest, BlanksAndQuotesAroundValueAreDropped) {
  // The file starts with a UTF-8 byte order mark, which must not hide the first header. Blanks are
  // trimmed outside the quotes but kept inside them, hence the trailing blank in the folder name.
  put("\xEF\xBB\xBF[Preferencias]\npastapadrao = \"/home/user/projetos \"\nq='x'\nb =   \n");
  EXPECT_EQ(ini_read("Preferencias", "pastapadrao", "", path_), "/home/user/projetos ");
  EXPECT_EQ(ini_read("Preferencias", "q", "", path_), "x");
  EXPECT_EQ(ini_read("Preferencias", "b", "", path_), "");
}

TEST_F(IniFileTest, MalformedFilesGiveDefaults) {
  const std::string cases[] = {
      std::string("\0\0\xff\xfe[\x01]=\0", 9),
      "[unclosed\nk=1\n",
      "=value\n[]\n=\n[[x]]\n",
      std::string(1 << 20, 'x'),
      "[S]\nk=\"\n",
      "[S]\nk=ab\0cd\n",
  };
  for (const auto& c : cases) {
    put(c);
    // The order of the three reads matters: an empty default leaves the malformed file alone, "6"
    // is then stored in it, and the last read proves that the stored value can be found again
    // despite the damage around it.
    EXPECT_EQ(ini_read("Preferencias", "amostra", "", path_), "");
    EXPECT_EQ(ini_read("Preferencias", "amostra", "6", path_), "6");
    EXPECT_EQ(ini_read("Preferencias", "amostra", "", path_), "6");
  }
  // A quote alone is a value; a zero character ends one.
  put(std::string("[S]\nk=\"\nz=ab\0cd\n", 16));
  EXPECT_EQ(ini_read("S", "k", "", path_), "\"");
  EXPECT_EQ(ini_read("S", "z", "", path_), "ab");
  // A header without its bracket still names a section.
  put("[unclosed\nk=1\n");
  EXPECT_EQ(ini_read("unclosed", "k", "", path_), "1");
}

TEST_F(IniFileTest, MissingFolderOrUnusablePath) {
  const std::string nowhere = (dir_ / "no" / "such" / "TOV.ini").string();
  EXPECT_EQ(ini_read("Geral", "largura", "", nowhere), "");
  // The default is returned even though it can't be stored, so a caller of ini_read gets no sign
  // of the failed save; ini_write reports it by returning false.
  EXPECT_EQ(ini_read("Geral", "largura", "800", nowhere), "800");
  EXPECT_FALSE(ini_write("Geral", "largura", "800", nowhere));
  EXPECT_FALSE(fs::exists(dir_ / "no"));

  // A folder in place of the file.
  fs::create_directory(path_);
  EXPECT_EQ(ini_read("Geral", "largura", "", path_), "");
  EXPECT_FALSE(ini_write("Geral", "largura", "800", path_));
}

TEST_F(IniFileTest, TextsThatWouldBreakTheFileAreRefused) {
  put("[Geral]\nlargura=800\n");
  const std::string before = content();
  // A line break in the value would add a section and a key of its own. The calls below refuse
  // names that would be read back differently, such as "a=b", which would split into key "a" and
  // value "b=1".
  EXPECT_FALSE(ini_write("Geral", "largura", "1\n[Evil]\nx=1", path_));
  EXPECT_FALSE(ini_write("Geral", "a=b", "1", path_));
  EXPECT_FALSE(ini_write("Ge]ral", "a", "1", path_));
  EXPECT_FALSE(ini_write("Geral\n", "a\r", "1", path_));
  EXPECT_FALSE(ini_write("", "a", "1", path_));
  EXPECT_FALSE(ini_write("Geral", "", "1", path_));
  EXPECT_FALSE(ini_write("Geral", "[x", "1", path_));
  EXPECT_EQ(content(), before);
}

TEST_F(IniFileTest, WriteThroughALinkChangesItsTarget) {
  const fs::path real = dir_ / "real.ini";
  { std::ofstream(real) << "[Geral]\nlargura=800\n"; }
  fs::create_symlink(real, path_);
  ASSERT_TRUE(ini_write("Geral", "largura", "900", path_));
  // Since a save replaces the file, it has to replace the link's target; replacing path_ itself
  // would leave a plain file there and real.ini unchanged.
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(content(), "[Geral]\nlargura=900\n");
}

// Several values go in with one save; values already stored leave the file untouched (the save
// replaces the file, so an untouched file keeps its inode).
TEST_F(IniFileTest, WriteAllSavesOnceAndOnlyWhenSomethingChanged) {
  put("; layout\r\n[ModoTecnico]\r\nxs3=5000\r\n");
  ASSERT_TRUE(ini_write_all({{"ModoTecnico", "xs3", "4000"}, {"ModoTecnico", "xsplit4", "5000"},
                             {"Geral", "largura", "800"}},
                            path_));
  EXPECT_EQ(content(), "; layout\r\n[ModoTecnico]\r\nxs3=4000\r\nxsplit4=5000\r\n\r\n[Geral]\r\nlargura=800\r\n");

  // Reads the inode number through stat, so two equal results around a call mean the file was not
  // replaced between them.
  const auto inode = [this] {
    struct stat sb {};
    ::stat(path_.c_str(), &sb);
    return sb.st_ino;
  };
  const auto antes = inode();
  // Names differing just in case with equal values count as already stored, so nothing is saved
  // and the call still succeeds.
  EXPECT_TRUE(ini_write_all({{"modotecnico", "XS3", "4000"}, {"Geral", "largura", "800"}}, path_));
  EXPECT_TRUE(ini_write("Geral", "largura", "800", path_));
  EXPECT_EQ(inode(), antes);
  EXPECT_TRUE(ini_write("Geral", "largura", "801", path_));
  EXPECT_NE(inode(), antes);

  // An entry that cannot be stored is skipped: the others are written and the result says so.
  EXPECT_FALSE(ini_write_all({{"Geral", "altura", "600"}, {"Geral", "arquivo", "a\nb"}}, path_));
  EXPECT_EQ(ini_read("Geral", "altura", "", path_), "600");
  EXPECT_EQ(ini_read("Geral", "arquivo", "", path_), "");
  // An empty list writes nothing, not even a missing file.
  fs::remove(path_);
  EXPECT_TRUE(ini_write_all({}, path_));
  EXPECT_FALSE(fs::exists(path_));
}

// Gives each test a temporary folder to stand in for the home, and keeps the two variables that
// the tests overwrite.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tov-home-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    save("TOV_HOME", tov_home_);
    save("HOME", home_);
  }
  void TearDown() override {
    restore("TOV_HOME", tov_home_);
    restore("HOME", home_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static void save(const char* name, std::optional<std::string>& slot) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable leaves the slot empty, which differs from one set to "".
    if (const char* v = std::getenv(name)) slot = v;
  }
  static void restore(const char* name, const std::optional<std::string>& slot) {
    // A variable that was unset before is removed again rather than set to "", and the final 1
    // makes setenv overwrite the test's value.
    if (slot) ::setenv(name, slot->c_str(), 1);
    else ::unsetenv(name);
  }
  fs::path dir_;
  std::optional<std::string> tov_home_, home_;
};

TEST_F(ProgramFolderTest, TovHomeIsUsedAndCreated) {
  // Neither "a" nor "b" exists yet, so the whole chain of folders has to be created. The variable
  // is given a trailing slash that the returned path must not have.
  const fs::path wanted = dir_ / "a" / "b";
  ::setenv("TOV_HOME", (wanted.string() + "/").c_str(), 1);
  EXPECT_EQ(program_folder(), wanted.string());
  EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(ProgramFolderTest, ElseTheConfigFolderOfHome) {
  ::unsetenv("TOV_HOME");
  ::setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(program_folder(), (dir_ / ".config" / "tov").string());
  EXPECT_TRUE(fs::is_directory(dir_ / ".config" / "tov"));

  ::setenv("TOV_HOME", "", 1);  // empty counts as not set
  // The folder exists by now from the first call, so this also shows that finding it already there
  // is no failure.
  EXPECT_EQ(program_folder(), (dir_ / ".config" / "tov").string());
}

}  // namespace
}  // namespace platform
