// Player files on disk: the file names that may be written, loading whole
// records only, and saves that fail or are cut short leaving the old file.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "casino/HallOfFame.h"
#include "casino/records/ChatSettings.h"
#include "casino/records/KenoHistory.h"
#include "casino/records/PlayerFile.h"
#include "tests/platform/system/TempFolder.h"

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PlayerRecord Person(const char* name, int32_t dollars) {
  PlayerRecord r;
  InitRecordGeneral(&r, 0);
  InitRecordGameBlocks(&r);
  r.kind = kRecordPerson;
  CopyRecordText(r.name, kNameSize, name);
  CopyRecordText(r.fileName, kFileNameSize, "user0.log");
  r.bank = {dollars, 0};
  return r;
}

std::vector<uint8_t> ImageOf(const PlayerRecord& r) {
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(r, image.data());
  return image;
}

int CountEntries(const std::string& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++n;
  }
  return n;
}

TEST(PlayerFileNames, OnlyUserZeroToNinetyNine) {
  struct Case {
    const char* name;
    int32_t number;
  };
  const Case cases[] = {{"user0.log", 0},      {"user7.log", 7},        {"user99.log", 99},
                        {"user100.log", -1},   {"user-1.log", -1},      {"user07.log", -1},
                        {"../user1.log", -1},  {"/tmp/user1.log", -1},  {"user1.log.bak", -1},
                        {"USER1.LOG", -1},     {"", -1},                {"user.log", -1}};
  for (const Case& c : cases) EXPECT_EQ(PlayerFileNumber(c.name), c.number) << c.name;
  EXPECT_EQ(PlayerFileNumber(nullptr), -1);
  EXPECT_EQ(PlayerFileName(42), "user42.log");
  EXPECT_EQ(PlayerFileName(100), "");
}

TEST(PlayerFileLoad, OnlyAWholeRecordLoads) {
  TempFolder folder("pfile");
  const std::string path = folder.Path() + "/user0.log";
  PlayerRecord out = Person("Untouched", 1);
  EXPECT_EQ(LoadPlayerFile(path, &out), FileLoad::kMissing);
  std::vector<uint8_t> image = ImageOf(Person("Ann", 700));
  for (size_t size : {size_t{0}, size_t{1}, size_t{7000}, size_t{7167}}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(image.data()), size);
    EXPECT_EQ(LoadPlayerFile(path, &out), FileLoad::kShort) << size;
    EXPECT_STREQ(out.name, "Untouched");
    EXPECT_EQ(ReadAll(path).size(), size) << "a refused file is left as it was";
  }
  // Extra bytes after a whole record are not read.
  image.resize(kPlayerRecordSize + 5000, 0xEE);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(image.data()), image.size());
  EXPECT_EQ(LoadPlayerFile(path, &out), FileLoad::kLoaded);
  EXPECT_STREQ(out.name, "Ann");
  // A folder where the file should be does not load.
  EXPECT_EQ(LoadPlayerFile(folder.Path(), &out), FileLoad::kMissing);
}

TEST(PlayerFileSave, AFailingWriteLeavesTheOldFile) {
  TempFolder folder("pfile");
  const std::string path = folder.Path() + "/user0.log";
  const PlayerRecord old = Person("Ann", 5000);
  ASSERT_TRUE(SavePlayerFile(old, path));
  const std::vector<uint8_t> before = ReadAll(path);
  // In a child whose files may not grow past 4 KiB (a full disk, as far as the
  // writer can tell) the save of the whole record fails.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool saved = SavePlayerFile(Person("Ann", 999999), path, &error);
    _exit(saved ? 1 : error.empty() ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report failure with a reason";
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(CountEntries(folder.Path()), 1) << "no temporary file is left behind";
}

TEST(PlayerFileSave, AProcessKilledMidSaveLeavesAWholeRecord) {
  TempFolder folder("pfile");
  const std::string path = folder.Path() + "/user0.log";
  const std::vector<uint8_t> a = ImageOf(Person("Ann", 1111));
  const std::vector<uint8_t> b = ImageOf(Person("Ann", 2222));
  ASSERT_TRUE(SavePlayerFile(Person("Ann", 1111), path));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) SavePlayerFile(Person("Ann", i % 2 ? 2222 : 1111), path);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 450 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::vector<uint8_t> now = ReadAll(path);
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    PlayerRecord loaded;
    EXPECT_EQ(LoadPlayerFile(path, &loaded), FileLoad::kLoaded);
  }
  // What a killed save leaves is a temporary file beside the player file; the
  // player file itself is whole, and the next save succeeds.
  EXPECT_TRUE(SavePlayerFile(Person("Ann", 3333), path));
  PlayerRecord loaded;
  ASSERT_EQ(LoadPlayerFile(path, &loaded), FileLoad::kLoaded);
  EXPECT_EQ(loaded.bank.dollars, 3333);
}

}  // namespace

namespace {

// Something other than a file in place of a saved file (a named pipe nobody
// writes to, a folder) counts as missing: no loader waits for it.
TEST(SavedFilesInPlaceOfAPipe, EveryLoaderTakesItForMissing) {
  TempFolder folder("savedpipes");
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> loads;
  } cases[] = {
      {"user0.log",
       [](const std::string& p) {
         PlayerRecord r;
         return LoadPlayerFile(p, &r) == FileLoad::kLoaded;
       }},
      {"zq9kn.hst",
       [](const std::string& p) {
         KenoHistory h;
         return LoadKenoHistoryFile(p, &h);
       }},
      {"chatinfo.log",
       [](const std::string& p) {
         ChatSettings c;
         return LoadChatSettingsFile(p, &c);
       }},
      {"gne.bin",
       [](const std::string& p) {
         halloffame::Image image;
         const halloffame::FileState state = halloffame::ReadImage(p, &image);
         return state != halloffame::FileState::kMissing && state != halloffame::FileState::kUnreadable;
       }},
  };
  for (const Case& c : cases) {
    for (const bool pipe : {true, false}) {
      const std::string path = folder.Path() + "/" + c.name;
      ASSERT_EQ(pipe ? mkfifo(path.c_str(), 0644) : mkdir(path.c_str(), 0755), 0) << c.name;
      EXPECT_FALSE(c.loads(path)) << c.name << (pipe ? " as a pipe" : " as a folder");
      std::filesystem::remove_all(path);
    }
  }
}

}  // namespace
