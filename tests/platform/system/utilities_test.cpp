/*
 * Checks money formatting, the length limit of debug output, and the way ShellOpen launches an
 * outside program. The debug sink and the opener are process-wide settings, so the tests that
 * replace them put nullptr back. ShellOpenTest installs a script that records its arguments in a
 * file, and since the script runs as a separate process the test polls for that file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/system/Debug.h"
#include "platform/system/Utilities.h"
#include "tests/platform/system/TempFolder.h"

namespace {

TEST(FormatMoneyTest, GroupsOfThree) {
  struct Case {
    int32_t dollars;
    const char* text;
  } const cases[] = {
      {0, "$0"},
      {7, "$7"},
      {999, "$999"},
      {1000, "$1,000"},
      {1005, "$1,005"},
      {999999, "$999,999"},
      {1000000, "$1,000,000"},
      {12345678, "$12,345,678"},
      {999999999, "$999,999,999"},
      {1000000000, "$1,000,000,000"},
      {1000000005, "$1,000,000,005"},
      {2147483647, "$2,147,483,647"},
      {-1, "-$1"},
      {-5000, "-$5,000"},
      {-1234567, "-$1,234,567"},
      {INT32_MIN, "-$2,147,483,648"},
  };
  for (const Case& c : cases) {
    // The longest text, for INT32_MIN, has 15 characters and needs 16 bytes with the terminator.
    // Its magnitude does not fit in int32_t, so the sign cannot simply be flipped in that type.
    char text[kMoneyTextSize];
    EXPECT_STREQ(FormatMoney(c.dollars, text), c.text) << c.dollars;
    EXPECT_EQ(FormatMoney(c.dollars), c.text);
  }
  // A short buffer gets a cut, terminated text.
  char small[5] = "xxxx";
  // Five bytes hold the first four characters of "$123,456" and the terminator.
  EXPECT_STREQ(FormatMoney(123456, small, sizeof small), "$123");
}

std::string gTraced;
void Collect(const char* text) { gTraced += text; }

TEST(DebugPrintTest, FormatsAndCutsTo511Characters) {
  SetDebugSink(Collect);
  gTraced.clear();
  DebugPrint("Setting next state to: %s [%d]\n", "Deal", 3);
  EXPECT_EQ(gTraced, "Setting next state to: Deal [3]\n");
  gTraced.clear();
  const std::string longText(2000, 'a');
  DebugPrint("%s", longText.c_str());
  EXPECT_EQ(gTraced.size(), kDebugTextMax);
  SetDebugSink(nullptr);
  DebugMark(1);
}

/// A stand-in opener that writes its arguments, one a line, to a file.
class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = folder_.Path();
    script_ = dir_ + "/opener";
    // The arguments go to args.tmp, which is then renamed to args in the same folder, so the
    // polling test does not see a half-written file. The temporary stream closes at the end of
    // this statement, before the script is run.
    std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << dir_
                           << "/args.tmp\"\nmv \"" << dir_ << "/args.tmp\" \"" << dir_ << "/args\"\n";
    chmod(script_.c_str(), 0755);
    SetShellOpenProgram(script_.c_str());
  }
  void TearDown() override { SetShellOpenProgram(nullptr); }
  /// The opener runs in a process of its own: on a busy machine it may take
  /// its time, so the wait is for the file, up to a minute.
  std::string WaitForArgs() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream in(dir_ + "/args");
      if (in) {
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Matches no expected text, so a timeout fails the test with this message.
    return "(opener never ran)";
  }
  TempFolder folder_{"shellopen"};
  std::string dir_, script_;
};

TEST_F(ShellOpenTest, PassesThePathAsOneArgumentWithoutAShell) {
  // A shell would split this at the blanks and the semicolon and run the substitutions; it must
  // arrive as one line.
  const char* path = "Play Tavlo Games Online.url; touch /tmp/x $(id) `id`";
  ASSERT_TRUE(ShellOpen(path));
  EXPECT_EQ(WaitForArgs(), std::string(path) + "\n");
}

TEST_F(ShellOpenTest, APathLikeAnOptionIsMadeRelative) {
  ASSERT_TRUE(ShellOpen("--help"));
  EXPECT_EQ(WaitForArgs(), "./--help\n");
}

TEST(ShellOpen, AnOpenerThatGivesUpIsAFailure) {
  struct Case {
    const char* opener;
    bool started;
  } cases[] = {{"/bin/true", true}, {"/bin/false", false}, {"/nonexistent/opener", false}};
  // /bin/false does start, so its false result must come from the exit status and not from the
  // launch.
  for (const Case& c : cases) {
    SetShellOpenProgram(c.opener);
    EXPECT_EQ(ShellOpen("page.html"), c.started) << c.opener;
  }
  SetShellOpenProgram(nullptr);
  EXPECT_FALSE(IsShellOpenerReplaced());
}

TEST(ShellOpen, MissingOpenerOrPathFails) {
  EXPECT_FALSE(ShellOpen(""));
  EXPECT_FALSE(ShellOpen(nullptr));
  SetShellOpenProgram("/nonexistent/opener");
  EXPECT_FALSE(ShellOpen("x"));
  SetShellOpenProgram(nullptr);
}

}  // namespace
