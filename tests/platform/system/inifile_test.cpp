/*
 * Checks reading and writing of INI settings against real files in a temporary folder, comparing
 * both the values returned and the exact bytes left on disk. The first group covers the format,
 * typed values, edits in place and replacement of the file. The second installs hooks that count
 * reported failures and puts pipes, folders, locked files and links where the settings should be.
 * The last test exercises the helper that opens regular files only.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/system/IniFile.h"
#include "platform/system/RegularFile.h"
#include "platform/system/Services.h"
#include "tests/platform/system/TempFolder.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  IniFileTest() : dir_(folder_.Path()), path_(dir_ + "/quarro4.ini") {}

  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Get(IniFile& ini, const char* key, const char* def = "none", int size = 64) {
    char out[256];
    ini.GetString(key, def, out, size);
    return out;
  }
  // Leaves out . and .. but counts hidden names, so a leftover temporary such as
  // .quarro4.ini.a1B2c3 is seen: its second character is neither a dot nor the end.
  int FilesInFolder() const {
    int n = 0;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d)) n += e->d_name[0] != '.' || (e->d_name[1] != '\0' && e->d_name[1] != '.');
    closedir(d);
    return n;
  }
  // Declared before dir_ and path_, because members are built in declaration order and both are
  // made from this folder's path.
  TempFolder folder_{"initest"};
  std::string dir_, path_;
};

// Pins the reader's rules: names match without regard to case, blanks around names and values are
// dropped, and only the first equals sign splits a line. A key with nothing after the sign gives
// an empty string, while a line without the sign counts as missing and gives the default.
TEST_F(IniFileTest, ReadsTheProfileFormat) {
  Write("; a comment=1\n"
        "[Other]\nGamma=9\n"
        "  [ settings ]  \r\n"
        "  Gamma =  1.25  \r\n"
        "gamma=2.0\n"          // duplicate key: the first wins
        "Empty=\n"
        "NoEquals\n"
        "FullScreen=Yes = really\n"
        "[SETTINGS]\nLater=1\n");  // duplicate section: only the first is read
  IniFile ini(path_.c_str(), "Settings");
  EXPECT_EQ(Get(ini, "GAMMA"), "1.25");
  EXPECT_EQ(Get(ini, "Empty"), "");
  EXPECT_EQ(Get(ini, "NoEquals"), "none");
  EXPECT_EQ(Get(ini, "FullScreen"), "Yes = really");
  EXPECT_EQ(Get(ini, "Later"), "none");
  EXPECT_EQ(Get(ini, "; a comment"), "none");
  EXPECT_EQ(Get(ini, "Gamma", "", 5), "1.25");
  EXPECT_EQ(Get(ini, "Gamma", "", 4), "1.2");  // size - 1 characters
  char none[1] = {'x'};
  // A buffer of one has room for the terminator only, so 0 characters are reported and the byte is
  // still set.
  EXPECT_EQ(ini.GetString("Gamma", "", none, 1), 0);
  EXPECT_EQ(none[0], '\0');
  IniFile other(path_.c_str(), "other");
  EXPECT_EQ(Get(other, "gamma"), "9");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGiveTheDefault) {
  IniFile ini(path_.c_str(), "Settings");
  EXPECT_EQ(Get(ini, "Gamma", "1.5"), "1.5");
  EXPECT_EQ(ini.GetInt("UseDirectDraw", 1), 1);
  EXPECT_EQ(ini.GetWord("Word", 65535), 65535);
  EXPECT_EQ(access(path_.c_str(), F_OK), -1) << "reading must not create the file";
  Write("[Elsewhere]\nGamma=2\n");
  EXPECT_EQ(Get(ini, "Gamma", "1.5"), "1.5");
  IniFile noFolder((dir_ + "/missing/quarro4.ini").c_str(), "Settings");
  EXPECT_EQ(noFolder.GetInt("x", 42), 42);
  EXPECT_FALSE(noFolder.PutInt("x", 1));
}

TEST_F(IniFileTest, TypedValues) {
  // Cut holds 28 zeros and then 12345; its first 30 characters end in 12, so GetInt gives 12.
  Write("[Settings]\nA=12abc\nB=letters\nC=  -7\nLong=123456789012345678901234567890999\n"
        "Big=99999999999\nF=2.5x\nCut=" + std::string(28, '0') + "12345\n");
  IniFile ini(path_.c_str(), "Settings");
  EXPECT_EQ(ini.GetInt("A", 5), 12);
  EXPECT_EQ(ini.GetInt("B", 5), 0);
  EXPECT_EQ(ini.GetInt("C", 5), -7);
  EXPECT_EQ(ini.GetInt("Missing", 5), 5);
  EXPECT_EQ(ini.GetInt("Big", 0), INT32_MAX);  // clamped, not wrapped
  EXPECT_EQ(ini.GetInt("Cut", 0), 12) << "only the first 30 characters are converted";
  // GetInt reads 30 characters, GetLong 10.
  EXPECT_EQ(ini.GetLong("A", 0), 12);
  EXPECT_EQ(ini.GetLong("Long", 0), 1234567890);
  EXPECT_DOUBLE_EQ(ini.GetFloat("F", 1.0f), 2.5);
  EXPECT_DOUBLE_EQ(ini.GetFloat("Missing", 1.5f), 1.5);

  // A byte is written as a signed number, 200 - 256 = -56, and turns back into 200 when read as
  // unsigned. A word is written unsigned and keeps its digits.
  ASSERT_TRUE(ini.PutByte("Byte", 200));
  EXPECT_EQ(Get(ini, "Byte"), "-56");
  EXPECT_EQ(ini.GetByte("Byte", 0), 200);
  ASSERT_TRUE(ini.PutWord("Word", 65535));
  EXPECT_EQ(Get(ini, "Word"), "65535");
  EXPECT_EQ(ini.GetWord("Word", 0), 65535);
  ASSERT_TRUE(ini.PutInt("Int", -123));
  EXPECT_EQ(ini.GetInt("Int", 0), -123);
  ASSERT_TRUE(ini.PutLong("Long", 77));
  EXPECT_EQ(ini.GetLong("Long", 0), 77);
  ASSERT_TRUE(ini.PutFloat("Gamma", 1.5f));
  EXPECT_EQ(Get(ini, "Gamma"), "1.500000");
}

// A replaced line takes the caller's spelling of the key and the trimmed value. A new key goes
// after the section's last entry, ahead of the blank line, and a new section goes to the end
// behind a blank line of its own. Added lines use the CR LF the file already has.
TEST_F(IniFileTest, WritesInPlaceAndKeepsTheRest) {
  Write("; my settings\r\n[Settings]\r\nSound=1\r\nGamma=1.5\r\n\r\n[Other]\r\nX=1\r\n");
  IniFile ini(path_.c_str(), "settings");
  ASSERT_TRUE(ini.PutString("gamma", " 2.0 "));
  ASSERT_TRUE(ini.PutString("New", "v"));
  ASSERT_TRUE(ini.PutString("Sound", nullptr));  // a null value removes the key
  IniFile third(path_.c_str(), "Third");
  ASSERT_TRUE(third.PutInt("K", 3));
  EXPECT_EQ(Read(),
            "; my settings\r\n[Settings]\r\ngamma=2.0\r\nNew=v\r\n\r\n[Other]\r\nX=1\r\n\r\n[Third]\r\nK=3\r\n");
}

// The two objects share only the path, so a copy kept in one of them without a look at the file
// would miss the other's write. The section is matched without regard to case and not added twice.
TEST_F(IniFileTest, CreatesFileAndSeesOtherWritersAtOnce) {
  IniFile a(path_.c_str(), "Settings");
  IniFile b(path_.c_str(), "SETTINGS");
  ASSERT_TRUE(a.PutInt("MaximizeWindow", 0));
  EXPECT_EQ(b.GetInt("MaximizeWindow", 1), 0);
  ASSERT_TRUE(b.PutInt("MaximizeWindow", 1));
  EXPECT_EQ(a.GetInt("maximizewindow", 0), 1);
  EXPECT_EQ(Read(), "[Settings]\nMaximizeWindow=1\n");
}

TEST_F(IniFileTest, RefusesTextThatWouldForgeLines) {
  IniFile ini(path_.c_str(), "Settings");
  // A value is cut at its first line break and saved as Bob, while a bad key or section name is
  // refused outright, so neither can add a line of its own.
  ASSERT_TRUE(ini.PutString("Name", "Bob\n[Evil]\nGamma=0"));
  EXPECT_FALSE(ini.PutString("A=B", "1"));
  EXPECT_FALSE(ini.PutString("[Evil]", "1"));
  EXPECT_FALSE(ini.PutString("", "1"));
  EXPECT_FALSE(ini.PutString(nullptr, "1"));
  IniFile badSection(path_.c_str(), "a]b");
  EXPECT_FALSE(badSection.PutString("k", "v"));
  // Names holding a line break would be written cut and read back uncut.
  EXPECT_FALSE(ini.PutString("Sound\nGamma", "1"));
  EXPECT_FALSE(ini.PutString("Sound\r", "1"));
  IniFile brokenSection(path_.c_str(), "Set\ntings");
  EXPECT_FALSE(brokenSection.PutString("k", "v"));
  EXPECT_EQ(Read(), "[Settings]\nName=Bob\n");
}

TEST_F(IniFileTest, AKeyAddedAfterALastLineEndingInALoneCrIsALineOfItsOwn) {
  Write("[Settings]\r\nSound=On\r");
  IniFile ini(path_.c_str(), "Settings");
  ASSERT_TRUE(ini.PutString("Gamma", "1.5"));
  EXPECT_EQ(Get(ini, "Gamma"), "1.5");
  EXPECT_EQ(Get(ini, "Sound"), "On");
  EXPECT_EQ(Read(), "[Settings]\r\nSound=On\r\nGamma=1.5\r\n");
}

TEST_F(IniFileTest, DamagedFileIsReadAsFarAsItMakesSense) {
  std::string junk = "[Settings]\nGamma=1.7\n";
  // 37 is odd, so each run of 256 steps yields every byte value once; the 4096 bytes hold line
  // breaks, brackets and zeros sixteen times over.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) & 0xFF);
  // The explicit length keeps the embedded zero bytes, at which a plain C string would end.
  junk += std::string("\0\0[Settings]\0\nKey=\0val\n", 24);
  junk += "\n[Settings\nUnclosed=1\n\n[Tail]\nT=ok";
  Write(junk);
  IniFile ini(path_.c_str(), "Settings");
  EXPECT_EQ(Get(ini, "Gamma"), "1.7");
  IniFile tail(path_.c_str(), "Tail");
  EXPECT_EQ(Get(tail, "T"), "ok");
  // Writing keeps every byte it does not replace.
  ASSERT_TRUE(ini.PutString("Gamma", "1.8"));
  std::string expected = junk;
  expected.replace(expected.find("Gamma=1.7"), 9, "Gamma=1.8");
  EXPECT_EQ(Read(), expected);
}

TEST_F(IniFileTest, ReplacesTheFileAtomically) {
  Write("[Settings]\nA=1\n");
  chmod(path_.c_str(), 0600);
  struct stat before;
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  IniFile ini(path_.c_str(), "Settings");
  ASSERT_TRUE(ini.PutInt("A", 2));
  struct stat after;
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino) << "the file is replaced, not rewritten in place";
  EXPECT_EQ(after.st_mode & 0777, 0600u) << "permissions are kept";
  EXPECT_EQ(FilesInFolder(), 1) << "no temporary file is left";

  // A folder that cannot be written: the write fails and the old file stays whole.
  if (geteuid() != 0) {
    chmod(dir_.c_str(), 0500);
    EXPECT_FALSE(ini.PutInt("A", 3));
    chmod(dir_.c_str(), 0700);
    EXPECT_EQ(Read(), "[Settings]\nA=2\n");
  }
  // A path that is a folder cannot be replaced: the temporary file is removed.
  mkdir((dir_ + "/sub.ini").c_str(), 0700);
  IniFile folder((dir_ + "/sub.ini").c_str(), "Settings");
  EXPECT_FALSE(folder.PutInt("A", 1));
  EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(IniFileTest, VIniFileHasNoStore) {
  VIniFile base(path_.c_str(), "Settings");
  EXPECT_EQ(base.GetInt("A", 9), 9);
  EXPECT_FALSE(base.PutInt("A", 1));
  EXPECT_STREQ(base.GetFileName(), path_.c_str());
  EXPECT_STREQ(base.GetSection(), "Settings");
}

}  // namespace

namespace {

struct Told {
  int unreadable = 0;
  int saveFailures = 0;
};
// The counts are static because the hooks are lambdas without captures and cannot reach the
// fixture. They outlive a test, so SetUp clears them.
Told& Tells() {
  static Told told;
  return told;
}

class IniFileGuardTest : public IniFileTest {
 protected:
  void SetUp() override {
    Tells() = Told{};
    Hooks().settingsUnreadable = [](const char*, const char*) { ++Tells().unreadable; };
    Hooks().settingsSaved = [](const char*, bool saved, const char*) { Tells().saveFailures += saved ? 0 : 1; };
  }
  // The hooks are reached through a global accessor; left in place they would go on counting the
  // saves of later tests.
  void TearDown() override {
    Hooks().settingsUnreadable = nullptr;
    Hooks().settingsSaved = nullptr;
  }
};

// Opening a pipe for reading normally waits until someone opens it for writing, so a reader that
// did not guard against it would hang here. A save must not put a regular file in place of either
// kind.
TEST_F(IniFileGuardTest, SomethingThatIsNoFileReadsAsDefaultsAndIsNeverReplaced) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    mode_t type;
  } cases[] = {
      {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
      {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, S_IFDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tells() = Told{};
    c.make(path_);
    IniFile ini(path_.c_str(), "Settings");
    EXPECT_EQ(Get(ini, "Gamma", "1.5"), "1.5") << "the default, without waiting for a writer";
    EXPECT_FALSE(ini.PutString("Gamma", "1.2"));
    EXPECT_EQ(Get(ini, "Gamma", "1.5"), "1.5");
    struct stat st;
    ASSERT_EQ(lstat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.type) << "still what it was";
    EXPECT_EQ(Tells().saveFailures, 1) << "the failed save is told (the game says it once)";
    EXPECT_EQ(FilesInFolder(), 1) << "no temporary left";
    std::filesystem::remove_all(path_);
  }
}

// Mode 0 shuts out an ordinary user: both saves fail, yet the unreadable hook fires only once. The
// superuser still reads 1.4, and there the refusal is told through the save hook instead.
TEST_F(IniFileGuardTest, AFileThatCannotBeReadIsNeverWrittenOverAndSaidOnce) {
  Write("[Settings]\nGamma=1.4\n");
  ASSERT_EQ(chmod(path_.c_str(), 0), 0);
  IniFile ini(path_.c_str(), "Settings");
  const bool readable = access(path_.c_str(), R_OK) == 0;  // the superuser reads it anyway
  EXPECT_EQ(Get(ini, "Gamma", "1.5"), readable ? "1.4" : "1.5");
  EXPECT_FALSE(ini.PutString("Gamma", "1.2"));
  EXPECT_FALSE(ini.PutString("Speed", "3"));
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  EXPECT_EQ(Read(), "[Settings]\nGamma=1.4\n") << "the player's settings are kept";
  if (!readable) EXPECT_EQ(Tells().unreadable, 1) << "said once";
  else EXPECT_GE(Tells().saveFailures, 1) << "a file without write permission is not replaced";
}

// A rename needs write permission on the folder, not on the file it replaces, so it would succeed
// over a read-only file. The refusal has to come from looking at the file itself.
TEST_F(IniFileGuardTest, AReadOnlyFileIsNotReplacedAndALinkIsWrittenThrough) {
  Write("[Settings]\nGamma=1.4\n");
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  {
    IniFile ini(path_.c_str(), "Settings");
    EXPECT_EQ(Get(ini, "Gamma"), "1.4") << "read as usual";
    EXPECT_FALSE(ini.PutString("Gamma", "1.2"));
    EXPECT_EQ(Read(), "[Settings]\nGamma=1.4\n");
    struct stat st;
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(Tells().saveFailures, 1);
  }
  // A link to the settings elsewhere: the target takes the change, the link stays.
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  const std::string link = dir_ + "/linked.ini";
  // The target is relative and is resolved from the link's own folder, so it names the file at
  // path_.
  ASSERT_EQ(symlink("quarro4.ini", link.c_str()), 0);
  IniFile linked(link.c_str(), "Settings");
  EXPECT_TRUE(linked.PutString("Gamma", "1.2"));
  struct stat st;
  // lstat looks at the link itself; a rename onto the link's path would have left a regular file
  // here.
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is kept";
  EXPECT_EQ(Read(), "[Settings]\nGamma=1.2\n");
}

// A plain fopen for reading waits on the pipe, and on Linux it even opens the folder, so the kind
// of the path has to be tested.
TEST(RegularFile, OnlyARegularFileOpensAndNothingWaits) {
  TempFolder folder("regularfile");
  const std::string file = folder.Path() + "/file", pipe = folder.Path() + "/pipe", dir = folder.Path() + "/dir";
  std::ofstream(file) << "x";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  struct Case {
    const std::string* path;
    bool opens;
    PathKind kind;
  } cases[] = {{&file, true, PathKind::kRegular},
               {&pipe, false, PathKind::kOther},
               {&dir, false, PathKind::kOther}};
  for (const Case& c : cases) {
    std::FILE* f = OpenRegularFile(c.path->c_str(), "rb");
    EXPECT_EQ(f != nullptr, c.opens) << *c.path;
    if (f) std::fclose(f);
    EXPECT_EQ(KindOfPath(c.path->c_str()), c.kind) << *c.path;
  }
  EXPECT_EQ(OpenRegularFile((folder.Path() + "/none").c_str(), "rb"), nullptr);
  EXPECT_EQ(KindOfPath((folder.Path() + "/none").c_str()), PathKind::kMissing);
}

}  // namespace
