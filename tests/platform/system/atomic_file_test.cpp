/*
 * Checks that a file written through WriteFileAtomically or an AtomicFile keeps its old or its new
 * contents whole after a success, a forced failure or a killed process. Each fixture test works in
 * a folder of its own, then compares the target's text and counts the folder's files, which shows
 * up any leftover temporary.
 */
#include "platform/system/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart; the remove below clears what an
    // earlier run with the same id left.
    folder_ = fs::temp_directory_path() / ("atomic_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "user0.log").string();
  }
  void TearDown() override {
    // The forced failure outlives a test, so it is cleared here even when an ASSERT left the test
    // early.
    SetAtomicFileFailure(nullptr);
    fs::remove_all(folder_);
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Hidden names count too, so a leftover temporary, whose name starts with a dot, raises the
  // number.
  int FilesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++n;
    return n;
  }
  fs::path folder_;
  std::string path_;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
  ASSERT_TRUE(WriteFileAtomically(path_, "first", 5));
  EXPECT_EQ(Read(), "first");
  ASSERT_TRUE(WriteFileAtomically(path_, "2nd", 3));
  EXPECT_EQ(Read(), "2nd");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFileTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
  for (const char* step : {"write", "sync", "rename"}) {
    ASSERT_TRUE(WriteFileAtomically(path_, "old contents", 12));
    SetAtomicFileFailure(step);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path_, "new", 3, &error)) << step;
    EXPECT_FALSE(error.empty()) << step;
    SetAtomicFileFailure(nullptr);
    EXPECT_EQ(Read(), "old contents") << step;
    EXPECT_EQ(FilesInFolder(), 1) << step;
  }
}

TEST_F(AtomicFileTest, AMissingFolderFailsCleanly) {
  EXPECT_FALSE(WriteFileAtomically((folder_ / "no" / "such.log").string(), "x", 1));
  AtomicFile file((folder_ / "no" / "such.log").string());
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Commit());
}

TEST_F(AtomicFileTest, WriterObjectCommitsOrCleansUp) {
  ASSERT_TRUE(WriteFileAtomically(path_, "old", 3));
  {
    AtomicFile file(path_);
    ASSERT_TRUE(file.IsOpen());
    std::ofstream(file.TempPath()) << "abandoned";
  }
  EXPECT_EQ(Read(), "old");
  EXPECT_EQ(FilesInFolder(), 1);
  AtomicFile file(path_);
  // The unnamed stream closes at the end of this statement, so the text is in the temporary before
  // Commit puts it in place.
  std::ofstream(file.TempPath()) << "kept";
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(Read(), "kept");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFileTest, AProcessKilledBeforeTheRenameLeavesTheOldFileAndStartUpSweepsTheTemporary) {
  ASSERT_TRUE(WriteFileAtomically(path_, "old", 3));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Write the temporary, then die where the rename would come.
    AtomicFile file(path_);
    std::ofstream(file.TempPath()) << "half";
    // SIGKILL runs no destructors, so the temporary stays behind as the second file in the folder.
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Read(), "old");
  EXPECT_EQ(FilesInFolder(), 2);
  std::ofstream(folder_ / ".profile") << "not ours";
  std::ofstream(folder_ / "notes.txt") << "not ours";
  EXPECT_EQ(RemoveStaleTemporaries(folder_.string()), 1);
  EXPECT_EQ(FilesInFolder(), 3);
  EXPECT_EQ(Read(), "old");
}

// A temporary's name is a dot, the target's name, another dot and six letters or digits. The
// refused names lack the leading dot, have too short an ending or hold a dash in it.
TEST(AtomicFileNames, OnlyOurPatternCounts) {
  struct Case {
    const char* name;
    bool ours;
  } cases[] = {{".quarro4.ini.a1B2c3", true}, {".user7.log.ZZZZZZ", true}, {".quarro4.ini", false},
               {"quarro4.ini.a1B2c3", false}, {".x.a1B2c", false}, {".quarro4.ini.a1-2c3", false}};
  for (const Case& c : cases) EXPECT_EQ(IsAtomicTemporaryName(c.name), c.ours) << c.name;
}

}  // namespace
