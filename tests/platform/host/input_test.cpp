// The message queue and the keyboard the back ends share, and the script driver.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/host/MessageQueue.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"

namespace host {
namespace {

// Translates each message before taking the next, so that a character made from a key-down comes
// out ahead of input queued earlier. Pass false to see only what was posted.
std::vector<Message> Drain(MessageQueue& q, bool translate = true) {
  std::vector<Message> out;
  Message m;
  while (q.Take(m)) {
    if (translate) q.Translate(m);
    out.push_back(m);
  }
  return out;
}

TEST(MessageQueue, MouseMovesCoalesceButNeverPassAClick) {
  MessageQueue q;
  // The hundred moves shrink to the last, (99, 99). The click keeps the later moves from joining
  // them, and those two shrink to (7, 8), which leaves three messages.
  for (int i = 0; i < 100; ++i) q.Post(WM_MOUSEMOVE, 0, MakeLParam(i, i));
  q.Post(WM_LBUTTONDOWN, 1, MakeLParam(99, 99));
  q.Post(WM_MOUSEMOVE, 0, MakeLParam(5, 6));
  q.Post(WM_MOUSEMOVE, 0, MakeLParam(7, 8));
  const auto msgs = Drain(q);
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[0].message, WM_MOUSEMOVE);
  EXPECT_EQ(LowWordSigned(msgs[0].lParam), 99);
  EXPECT_EQ(msgs[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(LowWordSigned(msgs[2].lParam), 7);
  EXPECT_EQ(HighWordSigned(msgs[2].lParam), 8);
}

TEST(MessageQueue, NegativeCoordinatesSurvive) {
  // Each coordinate is held in 16 bits, -20 as 0xFFEC. Reading it back without the sign would give
  // 65516.
  const intptr_t l = MakeLParam(-20, -10);
  EXPECT_EQ(LowWordSigned(l), -20);
  EXPECT_EQ(HighWordSigned(l), -10);
}

TEST(MessageQueue, CharacterFollowsItsKeyAheadOfLaterInput) {
  MessageQueue q;
  ASSERT_TRUE(PostKeyCombination("a", q));
  // The click is queued before the key-down is translated, yet the character must still come out
  // between key-down and key-up.
  q.Post(WM_LBUTTONDOWN, 1, 0);
  const auto msgs = Drain(q);
  ASSERT_EQ(msgs.size(), 4u);
  EXPECT_EQ(msgs[0].message, WM_KEYDOWN);
  EXPECT_EQ(msgs[1].message, WM_CHAR);
  EXPECT_EQ(msgs[1].wParam, static_cast<uintptr_t>('a'));
  EXPECT_EQ(msgs[2].message, WM_KEYUP);
  EXPECT_EQ(msgs[3].message, WM_LBUTTONDOWN);
}

TEST(MessageQueue, KeyStateFollowsTakenMessages) {
  MessageQueue q;
  ASSERT_TRUE(PostKeyCombination("shift+a", q));
  Message m;
  ASSERT_TRUE(q.Take(m));  // shift down
  // The key state changes when a message is taken, not when it is posted; the key-up is already
  // waiting in the queue here. Bit 0x8000 means the key is down.
  EXPECT_NE(q.KeyState(VK_SHIFT) & 0x8000, 0);
  while (q.Take(m)) {
  }
  EXPECT_EQ(q.KeyState(VK_SHIFT), 0);
}

// One key combination and the messages it must give once translated. The second number is a
// virtual key for key messages and a character code for WM_CHAR and WM_SYSCHAR.
struct KeyCase {
  const char* combo;
  std::vector<std::pair<uint32_t, int>> expected;  // message, wParam
};

TEST(KeyCombinations, MessagesInOrder) {
  const KeyCase cases[] = {
      {"esc", {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}, {WM_KEYUP, VK_ESCAPE}}},
      {"enter", {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}, {WM_KEYUP, VK_RETURN}}},
      {"backspace", {{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}, {WM_KEYUP, VK_BACK}}},
      {"tab", {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9}, {WM_KEYUP, VK_TAB}}},
      {"left", {{WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}}},  // navigation keys type nothing
      {"f1", {{WM_KEYDOWN, VK_F1}, {WM_KEYUP, VK_F1}}},
      {"A", {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYUP, 'A'}, {WM_KEYUP, VK_SHIFT}}},
      {"ctrl+c",
       {{WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'}, {WM_CHAR, 3}, {WM_KEYUP, 'C'}, {WM_KEYUP, VK_CONTROL}}},
      {"alt+enter",
       {{WM_SYSKEYDOWN, VK_MENU},
        {WM_SYSKEYDOWN, VK_RETURN},
        {WM_SYSCHAR, 13},
        {WM_SYSKEYUP, VK_RETURN},
        {WM_SYSKEYUP, VK_MENU}}},
      {"!", {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, '1'}, {WM_CHAR, '!'}, {WM_KEYUP, '1'}, {WM_KEYUP, VK_SHIFT}}},
      // '+' is Shift with the '=' key; Ctrl with it types nothing.
      {"ctrl++",
       {{WM_KEYDOWN, VK_SHIFT},
        {WM_KEYDOWN, VK_CONTROL},
        {WM_KEYDOWN, VK_OEM_PLUS},
        {WM_KEYUP, VK_OEM_PLUS},
        {WM_KEYUP, VK_CONTROL},
        {WM_KEYUP, VK_SHIFT}}},
  };
  // A capital or a shifted sign brings its own Shift around the key. Ctrl turns a letter into its
  // place in the alphabet, so ctrl+c types 3, and Alt turns the messages into their WM_SYS forms.
  for (const KeyCase& c : cases) {
    MessageQueue q;
    ASSERT_TRUE(PostKeyCombination(c.combo, q)) << c.combo;
    const auto msgs = Drain(q);
    std::vector<std::pair<uint32_t, int>> got;
    for (const Message& m : msgs) got.emplace_back(m.message, static_cast<int>(m.wParam));
    EXPECT_EQ(got, c.expected) << c.combo;
  }
  MessageQueue q;
  // An unknown modifier, an unknown key and an empty text are each refused by the return value.
  EXPECT_FALSE(PostKeyCombination("hyper+x", q));
  EXPECT_FALSE(PostKeyCombination("f13", q));
  EXPECT_FALSE(PostKeyCombination("", q));
}

TEST(KeyCombinations, TypedTextRoundTrips) {
  MessageQueue q;
  const std::string text = "Hello, World! 42";
  PostTypedText(text, q);
  std::string typed;
  // Only the characters are gathered; the Shift and key messages around them are passed over.
  for (const Message& m : Drain(q)) {
    if (m.message == WM_CHAR) typed += static_cast<char>(m.wParam);
  }
  EXPECT_EQ(typed, text);
}

TEST(ScriptDriver, RejectsBadLinesNamingThem) {
  const struct {
    // A std::string with an explicit length, because a plain C string would end at the embedded
    // NUL and hide the rest of the line.
    std::string script;
    // The name given to Load and the line number, counted from 1. Comments and blank lines count
    // too, so the bad click after them is reported as t:3.
    const char* where;
  } cases[] = {
      // A NUL inside a number is no number (it once threw out of the program).
      {std::string("expect-room \0\n", 14), "t:1:"},
      {std::string("move \0 5\n", 9), "t:1:"},
      {std::string("wait 1\nwait \0x\n", 15), "t:2:"},
      {std::string("drag 0 0 9 9 4\0\n", 16), "t:1:"},
      {"wait 1\nfrobnicate\n", "t:2:"},
      {"click 10\n", "t:1:"},
      {"# comment\n\nclick 1 2 middle\n", "t:3:"},
      {"key hyper+x\n", "t:1:"},
      {"answer maybe\n", "t:1:"},
      {"wait ten\n", "t:1:"},
      {"type\n", "t:1:"},
      // Points beyond a message word would land somewhere else; a drag of a
      // hundred million steps would expand into as many commands.
      {"move 70000 10\n", "t:1:"},
      {"wait 1\nclick 10 -40000 left\n", "t:2:"},
      {"drag 0 0 100000 0\n", "t:1:"},
      {"drag 0 0 10 10 100000000\n", "t:1:"},
      // The outcome checks: a bank needs a name and an amount of dollars, a
      // region lies on the screen and names its picture.
      {"expect-bank Alice\n", "t:1:"},
      {"expect-bank Alice 10.5\n", "t:1:"},
      {"expect-bank Alice 1,00\n", "t:1:"},
      {"expect-bank Alice 12dollars\n", "t:1:"},
      {"expect-region 0 0 10 10\n", "t:1:"},
      {"expect-region 0 0 0 10 a.png\n", "t:1:"},
      {"expect-region 600 0 41 10 a.png\n", "t:1:"},
      {"expect-region 0 -1 10 10 a.png\n", "t:1:"},
      {"expect-region 0 0 10 10 a.png 256\n", "t:1:"},
      {"expect-region 0 0 10 10 a.png 3 4\n", "t:1:"},
      // A wait for a region names its tolerance and its deadline.
      {"wait-region 0 0 10 10 a.png 3\n", "t:1:"},
      {"wait-region 0 0 10 10 a.png 3 0\n", "t:1:"},
      {"wait-region 0 0 10 10 a.png 300 60\n", "t:1:"},
      {"wait-region 600 0 41 10 a.png 3 60\n", "t:1:"},
  };
  // A new driver for each script, so nothing loaded earlier can affect the result. The region
  // cases that start at 600 end at 641, one pixel past the screen.
  for (const auto& c : cases) {
    ScriptDriver d;
    std::string error;
    EXPECT_FALSE(d.Load(c.script, "t", error)) << c.script;
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

TEST(ScriptDriver, RefusesWhatIsNoScriptFile) {
  // A folder opens like a file and reads as nothing: taken for an empty script,
  // the run would end at once and pass.
  const std::string paths[] = {TAVLO_SOURCE_DIR "/tests/e2e", TAVLO_SOURCE_DIR "/tests/e2e/no-such.tvs"};
  // Both the folder and the missing file must fail with the path in front of the message, and the
  // driver must not count as loaded.
  for (const std::string& path : paths) {
    ScriptDriver d;
    std::string error;
    EXPECT_FALSE(d.LoadFile(path, error)) << path;
    EXPECT_EQ(error.rfind(path + ":", 0), 0u) << error;
    EXPECT_FALSE(d.Loaded()) << path;
  }
}

TEST(ScriptDriver, WaitsInTicksAndChecksTheRoom) {
  HeadlessHost h;
  int room = 9002;
  bool quit = false;
  ScriptHooks hooks;
  // The hook reads the variable when a check runs, so the test can change rooms while the script
  // is waiting.
  hooks.currentRoom = [&] { return room; };
  hooks.forceQuit = [&] { quit = true; };
  h.Script().SetHooks(hooks);
  std::string error;
  ASSERT_TRUE(h.Script().Load("wait 60\nclick 10 20\nwait 1\nexpect-room 9000\n", "t", error)) << error;
  Message m;
  // The wait counts from the first time the script runs, not from Load, so the start time is taken
  // after this call.
  h.PeekMessage(m);  // starts the wait
  const uint64_t start = h.Milliseconds();
  int frames = 0;
  while (!h.PeekMessage(m)) {
    h.Sleep(1);
    ++frames;
  }
  // Sixty ticks make a second, so 59 of them take 983 ms. The loop sleeps 1 ms at a time to catch
  // the click close to its tick.
  EXPECT_GE(h.Milliseconds() - start, 983u);  // 59 ticks later at the earliest
  EXPECT_LE(h.Milliseconds() - start, 1000u);
  // A click moves the pointer to its place first, so the move is the first message seen.
  EXPECT_EQ(m.message, WM_MOUSEMOVE);
  // The room is right only from here on. The check stands behind another wait of one tick, so it
  // has not run yet.
  room = 9000;
  // Each sleep of 17 ms is just over one tick. The limit of ten rounds keeps a script that never
  // ends from hanging the test.
  for (int i = 0; i < 10 && !quit; ++i) {
    while (h.PeekMessage(m)) {
    }
    h.Sleep(17);
  }
  EXPECT_TRUE(quit);  // the end of the script ends the program
  EXPECT_FALSE(h.Script().Failed());
}

TEST(ScriptDriver, FailedCheckNamesTheLine) {
  HeadlessHost h;
  bool quit = false;
  ScriptHooks hooks;
  // Room 0 is never the expected 9000, so the check on the script's second line fails.
  hooks.currentRoom = [] { return 0; };
  hooks.forceQuit = [&] { quit = true; };
  h.Script().SetHooks(hooks);
  std::string error;
  ASSERT_TRUE(h.Script().Load("wait 1\nexpect-room 9000\nwait 100\n", "s.tvs", error));
  Message m;
  for (int i = 0; i < 100 && !quit; ++i) {
    h.PeekMessage(m);
    h.Sleep(17);
  }
  EXPECT_TRUE(quit);
  // A failed check also ends the program through forceQuit, so quit alone does not tell success
  // from failure; Failed does. The failure text begins with the script's name and line.
  EXPECT_TRUE(h.Script().Failed());
  EXPECT_EQ(h.Script().FailureText().rfind("s.tvs:2:", 0), 0u) << h.Script().FailureText();
}

TEST(ScriptDriver, AProgramEndingBeforeAChecksRunEndedEarly) {
  ScriptDriver d;
  ScriptHooks hooks;
  hooks.currentRoom = [] { return 9000; };
  hooks.forceQuit = [] {};
  d.SetHooks(hooks);
  std::string error, why;
  ASSERT_TRUE(d.Load("wait 1\nexpect-room 9000\nwait 600\nquit\n", "e.tvs", error));
  EXPECT_TRUE(d.EndedEarly(why));  // nothing ran yet
  EXPECT_EQ(why.rfind("e.tvs:2:", 0), 0u) << why;
  HeadlessHost h;
  MessageQueue q;
  // The first run starts the wait. The second is told that 100 ms, or six ticks, have passed, so
  // the wait is over and the check runs. The wait of 600 ticks is then still open.
  d.Run(h.Milliseconds(), q, h);
  d.Run(h.Milliseconds() + 100, q, h);
  // The check ran; only a wait and the quit are left.
  EXPECT_FALSE(d.Finished());
  // Unfinished is not the same as ended early: with no check left to run, stopping here loses no
  // result.
  EXPECT_FALSE(d.EndedEarly(why)) << why;
}

TEST(ScriptDriver, MessageBoxAnswers) {
  ScriptDriver d;
  std::string error;
  ASSERT_TRUE(d.Load("answer yes\nanswer cancel\n", "t", error));
  HeadlessHost h;
  MessageQueue q;
  // The answers reach the driver only when the script runs. They are then used up in order, one
  // for each message box.
  d.Run(h.Milliseconds(), q, h);
  EXPECT_EQ(d.AnswerMessageBox("a", "c", MB_YESNO), IDYES);
  EXPECT_EQ(d.AnswerMessageBox("a", "c", MB_OKCANCEL), IDCANCEL);
  // Unanswered boxes take the choice that goes on least.
  EXPECT_EQ(d.AnswerMessageBox("a", "c", MB_OK), IDOK);
  EXPECT_EQ(d.AnswerMessageBox("a", "c", MB_YESNO), IDNO);
  EXPECT_EQ(d.AnswerMessageBox("a", "c", MB_OKCANCEL), IDCANCEL);
}

TEST(ScriptDriver, DragMovesOneStepATick) {
  HeadlessHost h;
  std::string error;
  // Four steps over 40 pixels make 10 pixels a step.
  ASSERT_TRUE(h.Script().Load("drag 0 0 40 0 4\n", "t", error));
  std::vector<Message> got;
  // Polls every 5 ms, more often than a tick, so that each move is taken before the next is
  // posted. Otherwise the queue would fold them into one.
  for (int i = 0; i < 200; ++i) {
    Message m;
    while (h.PeekMessage(m)) got.push_back(m);
    h.Sleep(5);
  }
  std::vector<int> xs;
  for (const Message& m : got) {
    if (m.message == WM_MOUSEMOVE) xs.push_back(LowWordSigned(m.lParam));
  }
  // The move to the starting point comes first and the button goes down after it. Then follow the
  // four steps, and 40 appears once more before the button is released.
  EXPECT_EQ(xs, (std::vector<int>{0, 10, 20, 30, 40, 40}));
  EXPECT_EQ(got.front().message, WM_MOUSEMOVE);
  EXPECT_EQ(got[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(got.back().message, WM_LBUTTONUP);
}

TEST(ScriptDriver, ReadsAmountsOfDollarsAsTheyAreWritten) {
  // Cents are either absent or exactly two digits, so 1.5 and 1.505 are both refused. Commas must
  // part groups of three, and a minus sign follows the dollar sign.
  const struct {
    const char* text;
    bool ok;
    int64_t cents;
  } cases[] = {
      {"1005", true, 100500},      {"1,005.50", true, 100550}, {"$-20", true, -2000},
      {"-0.25", true, -25},        {"$1,234,567", true, 123456700}, {"0", true, 0},
      {"", false, 0},              {"$", false, 0},            {"1.5", false, 0},
      {"1.505", false, 0},         {",100", false, 0},         {"10,00", false, 0},
      {"1,0000", false, 0},        {"12a", false, 0},          {"--5", false, 0},
      {"9999999999999", false, 0},
  };
  // The last amount is refused although its cents would fit in 64 bits, so the parser keeps a
  // limit of its own.
  for (const auto& c : cases) {
    int64_t cents = -1;
    EXPECT_EQ(ParseDollars(c.text, cents), c.ok) << c.text;
    if (c.ok) { EXPECT_EQ(cents, c.cents) << c.text; }
  }
}

/// A driver over a headless host whose player files and pictures are the
/// test's own, run until its script ends.
struct CheckRun {
  HeadlessHost host;
  std::map<std::string, int64_t> banks;
  // Left empty, it stands for a picture file that cannot be read.
  std::vector<uint8_t> picture;  // the reference, {r, g, b, a}
  int pictureWidth = 0, pictureHeight = 0;
  bool quit = false;

  // Loads the script and runs it until it quits. The ASSERTs leave only this method when they
  // fail, and the calling test goes on.
  void Run(const std::string& script) {
    ScriptHooks hooks;
    hooks.currentRoom = [] { return 0; };
    hooks.forceQuit = [this] { quit = true; };
    // The hooks capture this object, so it must stay in place while its host runs. The text put in
    // why becomes part of the script's failure message.
    hooks.savedBank = [this](const std::string& name, int64_t& cents, std::string& why) {
      const auto it = banks.find(name);
      // Names are matched exactly, so alice does not find Alice.
      if (it == banks.end()) {
        why = "no player file holds that name";
        return false;
      }
      cents = it->second;
      return true;
    };
    // The file name is ignored and the same picture is given for any name.
    hooks.readPicture = [this](const std::string&, std::vector<uint8_t>& rgba, int& w, int& h, std::string& why) {
      if (picture.empty()) {
        why = "no such file";
        return false;
      }
      rgba = picture, w = pictureWidth, h = pictureHeight;
      return true;
    };
    host.Script().SetHooks(hooks);
    std::string error;
    ASSERT_TRUE(host.Script().Load(script, "c.tvs", error)) << error;
    Message m;
    // At most ten sleeps of 17 ms, about ten ticks. A script with longer waits would not reach its
    // end here, and the ASSERT below would fail.
    for (int i = 0; i < 10 && !quit; ++i) {
      while (host.PeekMessage(m)) {
      }
      host.Sleep(17);
    }
    ASSERT_TRUE(quit);
  }
};

TEST(ScriptDriver, ExpectBankComparesTheSavedBankToTheCent) {
  const struct {
    const char* line;
    const char* failure;  // empty: passes
  } cases[] = {
      {"expect-bank Alice 995", ""},
      {"expect-bank Alice $995.00", ""},
      {"expect-bank Alice 1000", "c.tvs:1: expect-bank: expected Alice's saved bank to be $1,000.00, found $995.00"},
      {"expect-bank Alice 994.99", "expected Alice's saved bank to be $994.99, found $995.00"},
      {"expect-bank Bob 20", "expected $20.00 for Bob, but no player file holds that name"},
      {"expect-bank alice 995", "for alice, but no player file holds that name"},
  };
  for (const auto& c : cases) {
    CheckRun run;
    // Banks are kept in cents, so 99500 is $995.00. An amount of 994.99 must fail for a single
    // cent.
    run.banks["Alice"] = 99500;
    run.Run(std::string(c.line) + "\n");
    EXPECT_EQ(run.host.Script().Failed(), c.failure[0] != 0) << c.line;
    if (c.failure[0]) {
      // Only part of the message has to match; the first failing case also pins down the line
      // number in front.
      EXPECT_NE(run.host.Script().FailureText().find(c.failure), std::string::npos)
          << run.host.Script().FailureText();
    }
  }
}

TEST(ScriptDriver, ExpectRegionComparesPixelsWithinTheTolerance) {
  // Each test names its own picture: the tests of this program run side by side
  // in one folder.
  const std::string actual = "compared.actual.png";
  // The screen's 4x3 pixels at (10, 20) against a reference of the same size;
  // the reference picture is then changed one way or another.
  const struct {
    const char* name;
    int changeX, changeY, change;  // added to the reference's red at (x, y)
    int tolerance;
    bool fails;
  } cases[] = {
      {"same pixels", 0, 0, 0, 0, false},
      {"one channel off by 3, tolerance 3", 2, 1, 3, 3, false},
      {"one channel off by 4, tolerance 3", 2, 1, 4, 3, true},
      {"one channel off by 1, no tolerance", 3, 2, -1, 0, true},
  };
  for (const auto& c : cases) {
    CheckRun run;
    // A picture on the screen: a gradient in the region.
    std::vector<uint32_t> bits(640 * 480, 0);
    for (int y = 0; y < 3; ++y) {
      // Red grows with x and green with y, so neighbouring pixels differ and a region read one
      // pixel off would not match. The pixel at (2, 1) of the region is 0x00122130.
      for (int x = 0; x < 4; ++x) bits[(20 + y) * 640 + 10 + x] = 0x00102030u + (x << 16) + (y << 8);
    }
    FrameView frame;
    frame.bits = reinterpret_cast<const uint8_t*>(bits.data());
    frame.width = 640;
    frame.height = 480;
    frame.pitch = 640 * 4;
    // The first row of bits is the top line of the screen, so row 20 + y matches the script's
    // coordinates.
    frame.bottomUp = false;
    run.host.Blit(frame, HostRect{0, 0, 640, 480});
    run.pictureWidth = 4, run.pictureHeight = 3;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const uint32_t px = bits[(20 + y) * 640 + 10 + x];
        // Screen pixels are 0x00RRGGBB, while the reference is bytes in the order red, green,
        // blue, alpha. At (2, 1) red is 18: a reference of 21 passes at tolerance 3, and 22 does
        // not.
        const int red = static_cast<int>((px >> 16) & 0xff) + (x == c.changeX && y == c.changeY ? c.change : 0);
        run.picture.insert(run.picture.end(), {static_cast<uint8_t>(red), static_cast<uint8_t>((px >> 8) & 0xff),
                                               static_cast<uint8_t>(px & 0xff), 255});
      }
    }
    // A file left by an earlier run would make the check for existence below mean nothing.
    std::filesystem::remove(actual);
    run.Run("expect-region 10 20 4 3 compared.png " + std::to_string(c.tolerance) + "\n");
    EXPECT_EQ(run.host.Script().Failed(), c.fails) << c.name << ": " << run.host.Script().FailureText();
    EXPECT_EQ(std::filesystem::exists(actual), c.fails) << c.name << ": the actual pixels are kept on failure";
    if (c.fails) {
      const std::string& text = run.host.Script().FailureText();
      // The message gives screen coordinates, not places within the region: a change at (2, 1) is
      // reported at (12, 21).
      EXPECT_NE(text.find("at (" + std::to_string(10 + c.changeX) + ", " + std::to_string(20 + c.changeY) + ")"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(actual), std::string::npos) << text;
    }
  }
  std::filesystem::remove(actual);
}

TEST(ScriptDriver, WaitRegionGoesOnOnceTheRegionShowsAndFailsAtItsDeadline) {
  for (const bool shown : {true, false}) {
    // Nothing is copied to this host's screen, so the region stays black throughout.
    CheckRun run;
    // The screen is black; the reference is black or a grey that never comes.
    run.pictureWidth = 4, run.pictureHeight = 3;
    run.picture.assign(4 * 3 * 4, shown ? 0 : 0x80);
    // Alpha is set to opaque in both cases, so the two references differ only in their colours.
    for (size_t i = 3; i < run.picture.size(); i += 4) run.picture[i] = 255;
    std::filesystem::remove("awaited.actual.png");
    // Tolerance 0 and a deadline of 3 ticks, well within the ten sleeps that Run allows.
    run.Run("wait-region 0 0 4 3 awaited.png 0 3\n");
    EXPECT_EQ(run.host.Script().Failed(), !shown) << run.host.Script().FailureText();
    if (!shown) {
      EXPECT_NE(run.host.Script().FailureText().find("not shown within 3 ticks"), std::string::npos)
          << run.host.Script().FailureText();
    }
    EXPECT_EQ(std::filesystem::exists("awaited.actual.png"), !shown) << "the pixels are kept when it gives up";
    std::filesystem::remove("awaited.actual.png");
  }
}

TEST(ScriptDriver, ExpectRegionFailsWithoutAReferenceOfItsSize) {
  for (const bool missing : {true, false}) {
    CheckRun run;
    // The commas keep all three assignments under the one condition. With the picture left empty,
    // the hook reports that there is no such file.
    if (!missing) run.picture.assign(5 * 3 * 4, 0), run.pictureWidth = 5, run.pictureHeight = 3;
    // The tolerance may be left out for expect-region, but not for wait-region.
    run.Run("expect-region 0 0 4 3 unsized.png\n");
    ASSERT_TRUE(run.host.Script().Failed());
    const std::string& text = run.host.Script().FailureText();
    EXPECT_NE(text.find(missing ? "cannot read" : "is 5x3, the region 4x3"), std::string::npos) << text;
    // The screen's pixels are kept even when there was no reference to compare them with, so the
    // file is removed in both cases.
    EXPECT_TRUE(std::filesystem::exists("unsized.actual.png"));
    std::filesystem::remove("unsized.actual.png");
  }
}

}  // namespace
}  // namespace host
