#pragma once
// Drives the headless program from a small line-based script, for end-to-end
// tests. One command per line; '#' starts a comment.
//
//   wait N                      let N ticks (1/60 s) of game time pass
//   move X Y                    move the mouse to screen point (X, Y)
//   click X Y [left|right]      press and release a button at (X, Y)
//   press X Y [left|right]      press a button at (X, Y)
//   release X Y [left|right]    release a button at (X, Y)
//   drag X1 Y1 X2 Y2 [STEPS]    left-drag from one point to the other, one move a tick
//   key COMBO                   press and release a key: a, shift+a, ctrl+c, alt+enter,
//                               esc, enter, space, tab, backspace, delete, f1..f12,
//                               left, right, up, down, home, end, pageup, pagedown
//   type TEXT                   type the rest of the line
//   answer ok|cancel|yes|no     answer the next message box so
//   screenshot FILE             save the screen as a PNG (relative to the working folder)
//   expect-room N               fail unless room N is the current room
//   expect-message TEXT         fail unless the last message box shown contained TEXT
//   expect-bank NAME AMOUNT     fail unless the player file of NAME holds a bank of AMOUNT
//                               dollars (1005, 1,005.50, $-20)
//   expect-region X Y W H FILE [TOLERANCE]
//                               fail unless the screen's W x H pixels at (X, Y) match the
//                               picture FILE (a PNG beside the script) to within TOLERANCE
//                               in every colour channel (0..255, 0 when not given); on a
//                               mismatch the actual pixels go to FILE's name with
//                               ".actual.png" in the working folder
//   room N                      request room N, as a menu command would
//   player NAME DOLLARS         seat a player of that name and bank, as the sign-in would
//   seed N                      seed the program's random numbers (fixed card orders)
//   close                       close the window (as its close button does)
//   quit                        end the program (the end of the script does too)
//   server start [MS]|stop      start a table server on 127.0.0.1 (any free port) for the
//                               program's internet play (MS: the time a seat has to
//                               decide, 2,000 by default), or kill it as a crash would
//   server bots N GAME          seat N (1..7) of netbot's computer players at that game's
//                               tables of the script's server (once they are seated the
//                               script goes on); they go with the server
//   wait-room N TICKS           wait until room N is the current room; fail after TICKS
//   wait-session STATE TICKS    wait until the internet session is STATE (none, offline,
//                               waiting, running); fail after TICKS
//   wait-region X Y W H FILE TOLERANCE TICKS
//                               wait until the region matches FILE as expect-region checks
//                               it (what another program at the table does shows); fail
//                               after TICKS as expect-region would
//
// A failed check, an unknown command or a malformed line ends the program with a
// non-zero exit code and a message naming the script line.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/MessageQueue.h"

namespace host {

class Host;

/// What the script needs of the running program.
struct ScriptHooks {
  /// The current room number, or -1 when no game exists.
  std::function<int()> currentRoom;
  /// Ends the program without asking.
  std::function<void()> forceQuit;
  /// Requests a room by number, as a menu command would.
  std::function<void(int)> requestRoom;
  /// Seats a player of that name and bank in dollars, as the sign-in would;
  /// false when it cannot.
  std::function<bool(const std::string&, int)> seatPlayer;
  /// Seeds the program's random numbers.
  std::function<void(uint32_t)> seedRandom;
  /// The bank in cents of the player of that name as saved in the player files;
  /// false (with the reason in the text) when none can be read.
  std::function<bool(const std::string& name, int64_t& cents, std::string& why)> savedBank;
  /// Reads a PNG as pixels of four bytes {red, green, blue, alpha}, top row
  /// first; false (with the reason in the text) when it cannot.
  std::function<bool(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height,
                     std::string& why)>
      readPicture;
  /// Starts ("start") or kills ("stop") the script's table server; false (with
  /// the reason in the text) when it cannot.
  std::function<bool(const std::string& what, std::string& why)> server;
  /// The internet session's state: "none", "offline", "waiting" or "running",
  /// or while a table waits for the person: "my-bet" or "my-turn".
  std::function<std::string()> sessionState;
  /// The person's bank at the online table as the screen shows it (cents) and
  /// as the server's store holds it (dollars); false (with the reason) when
  /// there is no online table.
  std::function<bool(int64_t& shownCents, int64_t& storedDollars, std::string& why)> onlineBank;
};

/// How far a screen region lies from a reference picture.
struct RegionDifference {
  /// The largest difference in any colour channel of any pixel, and where.
  int worst = 0;
  int worstX = 0, worstY = 0;
  /// Pixels that differ at all, and the mean channel difference over the region.
  int differing = 0;
  double mean = 0;
};

/// Compares the `width` x `height` pixels at (x, y) of a screen of
/// {blue, green, red, spare} pixels, `screenWidth` wide, with `rgba` (the same
/// size, {red, green, blue, alpha}); the region must lie on the screen.
RegionDifference CompareRegion(const uint32_t* screen, int screenWidth, int x, int y, int width, int height,
                               const uint8_t* rgba);

/// An amount of dollars as a script writes it ("1005", "1,005.50", "$-20",
/// "-0.25") in cents; false for anything else.
bool ParseDollars(const std::string& text, int64_t& cents);

class ScriptDriver {
 public:
  struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb, for "type" and "expect-message"
  };

  /// Parses a script; on failure `error` names the line and the function returns false.
  bool Load(const std::string& text, const std::string& fileName, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);

  void SetHooks(ScriptHooks hooks) { hooks_ = std::move(hooks); }

  /// Runs every command that is due at clock time `nowMs`, posting input to `queue`.
  void Run(uint64_t nowMs, MessageQueue& queue, Host& host);

  /// The answer to a message box with the given style flags: the next scripted
  /// answer, else the choice that goes on least (OK, No or Cancel).
  int AnswerMessageBox(const std::string& text, const std::string& caption, uint32_t flags);
  /// The text of the last message box answered.
  const std::string& LastMessage() const { return lastMessage_; }

  /// A script was loaded: the program is driven by it.
  bool Loaded() const { return loaded_; }
  bool Finished() const { return finished_; }
  bool Failed() const { return failed_; }
  const std::string& FailureText() const { return failure_; }
  /// True when the program ended before a command that checks or drives
  /// something had run (waits and quit do not count); `why` names its line. Such
  /// a run has not tested what the script says.
  bool EndedEarly(std::string& why) const;

 private:
  void Execute(const Command& c, uint64_t nowMs, MessageQueue& queue, Host& host);
  void ExpectBank(const Command& c);
  void ExpectRegion(const Command& c, Host& host);
  /// Whether the region of an expect-region or wait-region matches; `why`
  /// says how it does not, and with `keep` the screen's pixels are written
  /// beside the screenshots (a wait compares every tick and keeps them only
  /// when it gives up).
  bool RegionMatches(const Command& c, Host& host, std::string& why, bool keep);
  void Fail(const Command& c, const std::string& why);
  /// The condition of a wait-room, wait-session or wait-region holds now.
  bool Holds(const Command& c, Host& host);
  void End();

  std::string fileName_;
  std::vector<Command> commands_;
  size_t next_ = 0;
  bool loaded_ = false;
  uint64_t resumeTick_ = 0;
  /// The wait-room, wait-session or wait-region being waited on (none: null) and its deadline.
  const Command* waiting_ = nullptr;
  uint64_t deadlineTick_ = 0;
  bool finished_ = false;
  bool failed_ = false;
  std::string failure_;
  std::deque<int> answers_;
  std::string lastMessage_;
  ScriptHooks hooks_;
};

/// Posts the messages of a key combination ("shift+a", "alt+enter", "f1") to
/// `queue`. False when the name is not known.
bool PostKeyCombination(const std::string& combo, MessageQueue& queue);

/// Posts the messages that typing `text` makes.
void PostTypedText(const std::string& text, MessageQueue& queue);

}  // namespace host
