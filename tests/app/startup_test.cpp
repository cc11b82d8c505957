// The start-up checks: what they find, and what the user is told.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "platform/resources/FileUtil.h"
#include "platform/resources/Prf.h"
#include "platform/host/headless/HeadlessHost.h"

namespace {

/// A machine described by the test.
class FakeProbes : public StartupProbes {
 public:
  // The defaults describe a machine that passes every check: the AllWell case changes nothing and
  // expects severity 0. A test therefore sets only the field it is about.
  std::string folder = "/home/p/.local/share/tavlo-casino/";
  bool folderWritable = true;
  bool win32s = false;
  WaveDeviceCaps wave{1, true, true, false};
  host::ScreenInfo screen{1024, 768, 32, {0, 0, 1024, 768}};
  uint64_t memory = 64ull << 20;
  std::vector<std::string> dataFolders{"/opt/tavlo/data/"};
  std::vector<std::string> readable{"/opt/tavlo/data/quarro4.prf"};

  std::string ProgramFile() override { return "/opt/tavlo/tavlo-casino"; }
  std::string ProgramFolder() override { return folder; }
  bool PrepareFolder(const std::string&) override { return folderWritable; }
  // A file exists here only if its exact path is in the list. The checks must join folder and file
  // name to the very same string, which is why the folders above end in a slash.
  bool FileReadable(const std::string& path) override {
    return std::find(readable.begin(), readable.end(), path) != readable.end();
  }
  bool Win32s() override { return win32s; }
  WaveDeviceCaps WaveDevice() override { return wave; }
  host::ScreenInfo Screen() override { return screen; }
  uint64_t TotalMemory() override { return memory; }
  std::vector<std::string> DataFolders() override { return dataFolders; }
};

// The set-up is a plain function pointer, so the lambdas in the table must capture nothing. An
// empty text is a prefix of any string, so cases with severity 0 test the severity alone.
struct Case {
  const char* name;
  void (*setUp)(FakeProbes&);
  int32_t severity;
  const char* text;  // start of the problem text
};

const Case kCases[] = {
    {"AllWell", [](FakeProbes&) {}, 0, ""},
    {"ScreenExactly640x480Passes", [](FakeProbes& p) { p.screen = {640, 480, 32, {0, 0, 640, 480}}; }, 0, ""},
    {"Screen640x400IsSerious", [](FakeProbes& p) { p.screen = {640, 400, 32, {0, 0, 640, 400}}; }, 2,
     "Tavlo Casino 4 requires a screen resolution of 640x480 or larger."},
    {"SynchronousDriverIsSerious", [](FakeProbes& p) { p.wave.synchronousOnly = true; }, 2,
     "The currently installed sound driver doesn't allow for asynchronous playback."},
    {"LaterProblemReplacesEarlier",
     [](FakeProbes& p) {
       // Both problems have severity 2 and only the screen's text is expected, so at equal
       // severity the later check overwrites the earlier one. The width of 600 fails although the
       // height of 480 is enough.
       p.wave.synchronousOnly = true;
       p.screen = {600, 480, 32, {0, 0, 600, 480}};
     },
     2, "Tavlo Casino 4 requires a screen resolution"},
    {"Win32sWithDeepScreenIsFatal", [](FakeProbes& p) { p.win32s = true; }, 3,
     "Tavlo Casino 4 requires that the display be set to 256 colors"},
    {"MissingDataWinsOverColours",
     [](FakeProbes& p) {
       // Win32s with the default 32-bit screen is already fatal, as the case above shows. With no
       // readable file as well, the text about the missing files must be the one that remains.
       p.win32s = true;
       p.readable.clear();
     },
     3, "Cannot locate some files needed for Tavlo Casino 4. Please re-install Tavlo Casino 4."},
    {"UnwritableFolderIsFatal", [](FakeProbes& p) { p.folderWritable = false; }, 3,
     "Tavlo Casino 4 cannot create or write its folder"},
};

class StartupChecks : public ::testing::TestWithParam<Case> {};

TEST_P(StartupChecks, ReportsTheLastProblem) {
  FakeProbes probes;
  GetParam().setUp(probes);
  StartupValues values;
  StartupProblem problem;
  RunStartupChecks(probes, values, problem);
  EXPECT_EQ(problem.severity, GetParam().severity);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // rest of the message may change without breaking the table.
  EXPECT_EQ(problem.text.rfind(GetParam().text, 0), 0u) << problem.text;
}

INSTANTIATE_TEST_SUITE_P(Table, StartupChecks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupChecks, DataFolderPlaysTheCd) {
  FakeProbes probes;
  // The first folder lacks the volume, so the search has to go on to the second. A copy also lies
  // in the program's own folder, to show which of the two is preferred.
  probes.dataFolders = {"/a/", "/b/"};
  probes.readable = {"/b/quarro4.prf", probes.folder + "quarro4.prf"};
  StartupValues v;
  StartupProblem problem;
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(problem.severity, 0);
  EXPECT_EQ(v.dataFolder, "/b/");
  EXPECT_NE(v.cdDriveLetter, 0);
  EXPECT_EQ(v.dataOnHardDisk, 0);  // the "CD" wins over a hard-disk copy

  // The same values object is used again, so the second run must also reset what the first one
  // set: the drive letter goes back to 0.
  probes.readable = {probes.folder + "quarro4.prf"};
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.dataFolder, probes.folder);
  EXPECT_EQ(v.cdDriveLetter, 0);
  EXPECT_EQ(v.dataOnHardDisk, 1);
}

TEST(StartupChecks, WaveDeviceBitsAndHelpPath) {
  FakeProbes probes;
  StartupValues v;
  StartupProblem problem;
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.waveDeviceBits, 16);
  EXPECT_EQ(v.helpPath, "quarro4.hlp");  // no help file in the folder: the bare name
  // The second flag gives 16 bits when it is set. With it off, the third flag still gives 8, and
  // with both off the result is 0.
  probes.wave = {1, false, true, false};
  probes.readable.push_back(probes.folder + "quarro4.hlp");
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.waveDeviceBits, 8);
  EXPECT_EQ(v.helpPath, probes.folder + "quarro4.hlp");
  probes.wave = {1, false, false, false};  // only 11.025 kHz formats
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.waveDeviceBits, 0);
}

TEST(StartupChecks, MemoryBudget) {
  // The budget is the total less 4194304 bytes: 12582912 - 4194304 = 8388608, and 67108864 -
  // 4194304 = 62914560.
  EXPECT_EQ(MemoryBudgetFor(12ull << 20), 8388608);
  EXPECT_EQ(MemoryBudgetFor(64ull << 20), 62914560);
  // Large machines: a 32-bit total would wrap and give the minimum; the budget
  // stays near 2 GB instead.
  EXPECT_EQ(MemoryBudgetFor(24ull << 30), INT32_MAX - 4194304);
  // Exactly 4 GB is 2 to the power of 32, which would become 0 in 32 bits. The total has to be
  // limited to INT32_MAX before the 4194304 bytes are taken off.
  EXPECT_EQ(MemoryBudgetFor(4ull << 30), INT32_MAX - 4194304);
  FakeProbes probes;
  probes.memory = 12ull << 20;
  StartupValues v;
  StartupProblem problem;
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.lowMemory, 1);
  // Exactly 15 MB already counts as enough memory, while the 12 MB above are low.
  probes.memory = 15728640;
  RunStartupChecks(probes, v, problem);
  EXPECT_EQ(v.lowMemory, 0);
}

TEST(StartNetGame, FoundAnywhereCaseSensitive) {
  struct {
    const char* line;
    bool found;
  } cases[] = {
      {"-startNetGame", true},        {"game.dat -startNetGame", true}, {"x-startNetGamey", true},
      {"-startnetgame", false},       {"-STARTNETGAME", false},         {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasStartNetGame(c.line), c.found) << c.line;
}

/// The outcome the user sees: a serious problem asks whether to go on.
class StartupOutcome : public ::testing::Test {
 protected:
  void SetUp() override {
    // Install takes over the host, so the plain pointer is fetched before the move. It is valid
    // only until TearDown uninstalls the host.
    auto h = std::make_unique<host::HeadlessHost>();
    headless = h.get();
    host::Host::Install(std::move(h));
  }
  void TearDown() override { host::Host::Uninstall(); }
  void Answer(const char* script) {
    std::string error;
    ASSERT_TRUE(headless->Script().Load(script, "test", error)) << error;
    host::MessageQueue q;
    // The script runs once here, before the checks start, so that its answer is in place when the
    // question comes.
    headless->Script().Run(headless->Milliseconds(), q, *headless);
  }
  host::HeadlessHost* headless = nullptr;
};

TEST_F(StartupOutcome, SeriousAnsweredYesGoesOn) {
  FakeProbes probes;
  probes.screen = {640, 400, 32, {0, 0, 640, 400}};
  Answer("answer yes\nwait 1000\n");
  EXPECT_EQ(CheckStartupEnvironment(probes), 1);
}

TEST_F(StartupOutcome, SeriousAnsweredNoStopsWithNonZeroExit) {
  FakeProbes probes;
  probes.screen = {640, 400, 32, {0, 0, 640, 400}};
  Answer("answer no\nwait 1000\n");
  EXPECT_EQ(RunApplication(probes), kStartupRefusedExitCode);
}

TEST_F(StartupOutcome, FatalStopsWithNonZeroExit) {
  FakeProbes probes;
  // No answer is scripted: a fatal problem ends the start whatever the user might choose.
  probes.readable.clear();
  EXPECT_EQ(RunApplication(probes), kStartupRefusedExitCode);
}

}  // namespace

namespace {

// Both holders live in one process, so the lock must also exclude a second object there. POSIX
// record locks, which belong to the process, would let the second one in.
TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
  const std::string folder = ::testing::TempDir();
  auto first = std::make_unique<InstanceLock>();
  ASSERT_TRUE(first->Acquire(folder));
  InstanceLock second;
  EXPECT_FALSE(second.Acquire(folder));
  // Destroying the holder is what releases the lock. The unique_ptr lets the test do that before
  // the scope ends.
  first.reset();
  EXPECT_TRUE(second.Acquire(folder));
}

}  // namespace

TEST(StartupChecks, ADataVolumeThatIsNoRegularFileCountsAsMissing) {
  // A pipe named like the data volume would block the start in its open.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fifo_volume_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string volume = (folder / "quarro4.prf").string();
  ASSERT_EQ(mkfifo(volume.c_str(), 0600), 0);
  // The real probes are used here, not the fake ones, because the check of the file type is what
  // is being tested.
  StartupProbes probes;
  EXPECT_FALSE(probes.FileReadable(volume));
  // A directory can exist and be readable too, so neither of these is enough to count as a data
  // file.
  EXPECT_FALSE(probes.FileReadable(folder.string()));
  PRF archive;
  archive.Open(volume.c_str(), "rb");
  EXPECT_FALSE(archive.IsOpen());
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadWholeFile(volume, &bytes));
  std::filesystem::remove_all(folder);
}
