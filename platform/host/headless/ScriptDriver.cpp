/*
 * Reads a text script of one command a line and plays it against the host as input, waits and
 * checks. Load parses and validates every line up front, so Execute can index and convert
 * arguments without checking again. Run is called repeatedly with the current time; it carries out
 * commands until a pause or an unmet condition holds it, and picks up there on a later call. The
 * game is reached only through hooks_, of which any may be unset. The first failed check records
 * its message and ends the run.
 */
#include "platform/host/headless/ScriptDriver.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>

#include "platform/host/Host.h"
#include "platform/host/PngWriter.h"
#include "platform/host/headless/HeadlessHost.h"

namespace host {

namespace {

// Converts milliseconds to ticks, 60 to the second: 1000 ms gives 60. Multiplying before dividing
// keeps the fraction until the end, so 16 ms is still tick 0 and 17 ms is tick 1.
constexpr uint64_t TicksAt(uint64_t ms) { return ms * 3 / 50; }

/// Screen points travel as signed 16-bit words; a drag is at most a minute long
/// (each step is a command of its own).
constexpr int kMinPoint = -32768;
// A point beyond this would wrap when packed: 40000 would be read back as -25536.
constexpr int kMaxPoint = 32767;
constexpr int kMaxDragSteps = 3600;

// A key word and its code. Names are in lower case because KeyNamed's caller lowers the word
// before the comparison.
struct NamedKey {
  const char* name;
  int vk;
};
constexpr NamedKey kNamedKeys[] = {
    {"enter", VK_RETURN},   {"return", VK_RETURN}, {"esc", VK_ESCAPE},      {"escape", VK_ESCAPE},
    {"space", VK_SPACE},    {"tab", VK_TAB},       {"backspace", VK_BACK},  {"delete", VK_DELETE},
    {"del", VK_DELETE},     {"insert", VK_INSERT}, {"left", VK_LEFT},       {"right", VK_RIGHT},
    {"up", VK_UP},          {"down", VK_DOWN},     {"home", VK_HOME},       {"end", VK_END},
    {"pageup", VK_PRIOR},   {"pagedown", VK_NEXT}, {"shift", VK_SHIFT},     {"ctrl", VK_CONTROL},
    {"alt", VK_MENU},       {"pause", VK_PAUSE},
};

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF,
// which a plain char above 127 may be.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

/// A whole word of digits: a NUL or anything else inside the word refuses it.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // strtol stops at the first character that is no digit, including an embedded NUL, so the end
  // must coincide with the string's real size. A number too big for long comes back as the limit
  // and fails the range test, which also makes the cast to int lossless.
  if (end == s.c_str() || end != s.c_str() + s.size() || v < -100000 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}

/// The number of a word that ParseInt accepted at load.
int IntOf(const std::string& s) {
  int v = 0;
  ParseInt(s, v);
  return v;
}

/// The key of one part of a combination ("a", "f5", "enter"), or -1.
int KeyNamed(const std::string& name) {
  // The length test leaves a lone "f" out, since that is a letter key; "f5" gives VK_F1 + 4, while
  // "f13" falls through to the table and ends as -1.
  if (name.size() > 1 && name[0] == 'f' && name.size() <= 3) {
    int n = 0;
    if (ParseInt(name.substr(1), n) && n >= 1 && n <= 12) return VK_F1 + n - 1;
  }
  for (const NamedKey& k : kNamedKeys) {
    if (name == k.name) return k.vk;
  }
  return -1;
}

// Posts one key message. A key-down carries the character it types in translated, so no separate
// WM_CHAR is posted here; a key-up carries none. shift, ctrl and alt describe the modifiers held,
// and are not pressed by this function.
void PostKey(MessageQueue& queue, int vk, bool down, bool shift, bool ctrl, bool alt) {
  Message m;
  const bool system = IsSystemKeyDown(vk, alt);
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = static_cast<uintptr_t>(vk);
  m.lParam = 1 | (alt ? kAltContextBit : 0);
  if (down) {
    const char32_t c = CharacterForKey(vk, shift, ctrl);
    if (c != 0) {
      m.translated[0] = c;
      m.translatedCount = 1;
    }
  }
  queue.Post(m);
}

// Returns 0 for left and 1 for right. A missing argument means left with ok true; any other word
// clears ok, which Load turns into an error.
int ButtonOf(const ScriptDriver::Command& c, size_t index, bool& ok) {
  ok = true;
  if (c.args.size() <= index) return 0;
  const std::string b = Lower(c.args[index]);
  if (b == "left") return 0;
  if (b == "right") return 1;
  ok = false;
  return 0;
}

/// Dollars with cents, signed, as "$-1,005.50" is written in a message.
std::string DollarText(int64_t cents) {
  const bool negative = cents < 0;
  // Negated as unsigned, because the smallest int64_t has no positive counterpart.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  // Inserts from the right, so earlier positions stay valid: "1234567" becomes "1234,567" at 4,
  // then "1,234,567" at 1.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  char tail[8];
  std::snprintf(tail, sizeof tail, ".%02u", static_cast<unsigned>(magnitude % 100));
  return std::string(negative ? "$-" : "$") + whole + tail;
}

}  // namespace

// Reads an amount into cents, leaving cents untouched when it returns false. "$-1,005.50" passes
// the sign, collects whole = 1005 across the comma, then takes part = 50 and yields -100550. The
// dollar sign, the minus and the cents are optional, but the minus must follow the dollar sign.
bool ParseDollars(const std::string& text, int64_t& cents) {
  size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  int64_t whole = 0;
  // sinceComma is -1 until the first comma, then counts the digits after the latest one; "1,00"
  // ends with 2 and is refused.
  int digits = 0, sinceComma = -1;
  for (; i < text.size() && text[i] != '.'; ++i) {
    const char ch = text[i];
    if (ch == ',') {
      // Thousands come in groups of three after the first.
      if (digits == 0 || (sinceComma >= 0 && sinceComma != 3)) return false;
      sinceComma = 0;
      continue;
    }
    // Twelve digits at most keep whole * 100 far inside int64_t.
    if (ch < '0' || ch > '9' || digits >= 12) return false;
    whole = whole * 10 + (ch - '0');
    ++digits;
    if (sinceComma >= 0) ++sinceComma;
  }
  if (digits == 0 || (sinceComma >= 0 && sinceComma != 3)) return false;
  int64_t part = 0;
  if (i < text.size()) {
    // A '.' takes exactly two digits of cents.
    if (text.size() - i != 3 || !std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
      return false;
    }
    part = (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
  }
  cents = (negative ? -1 : 1) * (whole * 100 + part);
  return true;
}

// Compares a screen rectangle with an RGBA picture of the same size, colour channels only; alpha
// is ignored. The caller must ensure that the rectangle lies on the screen and that rgba holds
// width * height * 4 bytes.
RegionDifference CompareRegion(const uint32_t* screen, int screenWidth, int x, int y, int width, int height,
                               const uint8_t* rgba) {
  RegionDifference d;
  int64_t sum = 0;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const uint32_t px = screen[static_cast<size_t>(y + row) * static_cast<size_t>(screenWidth) + x + col];
      const uint8_t* ref = rgba + (static_cast<size_t>(row) * width + col) * 4;
      // Screen pixels hold red in bits 16 to 23 and blue in the lowest byte, so they are unpacked
      // in the reference's red, green, blue order.
      const int got[3] = {static_cast<int>((px >> 16) & 0xff), static_cast<int>((px >> 8) & 0xff),
                          static_cast<int>(px & 0xff)};
      int pixelWorst = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const int diff = std::abs(got[ch] - ref[ch]);
        sum += diff;
        pixelWorst = std::max(pixelWorst, diff);
      }
      if (pixelWorst > 0) ++d.differing;
      // The strict comparison keeps the first of equally bad pixels, in reading order.
      if (pixelWorst > d.worst) d.worst = pixelWorst, d.worstX = x + col, d.worstY = y + row;
    }
  }
  // Averaged over every channel of every pixel: one channel off by 30 in a 10x10 region gives 30 /
  // 300 = 0.10.
  d.mean = width > 0 && height > 0 ? static_cast<double>(sum) / (3.0 * width * height) : 0;
  return d;
}

// Parses a combination such as "ctrl+shift+a" and posts its key messages. Nothing is posted until
// the whole text has been understood, so a false return leaves the queue unchanged; Load relies on
// this function as its validity check.
bool PostKeyCombination(const std::string& combo, MessageQueue& queue) {
  // Split at '+', where a '+' at the end (or alone) names the plus key itself.
  std::vector<std::string> parts;
  size_t from = 0;
  while (from < combo.size()) {
    size_t plus = combo.find('+', from);
    // For "ctrl++" the first part ends at 4; the search from 5 finds the plus at once, so it looks
    // further and takes "+" as the key.
    if (plus == from) plus = combo.find('+', from + 1);  // a part that is "+"
    if (plus == std::string::npos) plus = combo.size();
    parts.push_back(combo.substr(from, plus - from));
    from = plus + 1;
  }
  if (parts.empty()) return false;
  bool shift = false, ctrl = false, alt = false;
  // All parts but the last must be modifiers, in whatever order and letter case.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string m = Lower(parts[i]);
    if (m == "shift") shift = true;
    else if (m == "ctrl" || m == "control") ctrl = true;
    else if (m == "alt") alt = true;
    else return false;
  }
  const std::string& last = parts.back();
  int vk = -1;
  if (last.size() == 1) {
    // A capital letter or a shifted symbol is typed with Shift.
    bool needShift = false;
    // A single character keeps its case here, so "A" brings Shift with it and "a" does not.
    if (!KeyForCharacter(static_cast<unsigned char>(last[0]), vk, needShift)) return false;
    shift = shift || needShift;
  } else {
    vk = KeyNamed(Lower(last));
  }
  if (vk < 0) return false;
  // Modifiers go down before the key and come up after it in reverse order, so that the key's own
  // messages fall while they are held.
  if (shift) PostKey(queue, VK_SHIFT, true, false, false, alt);
  if (ctrl) PostKey(queue, VK_CONTROL, true, shift, false, alt);
  if (alt) PostKey(queue, VK_MENU, true, shift, ctrl, true);
  PostKey(queue, vk, true, shift, ctrl, alt);
  PostKey(queue, vk, false, shift, ctrl, alt);
  if (alt) PostKey(queue, VK_MENU, false, shift, ctrl, true);
  if (ctrl) PostKey(queue, VK_CONTROL, false, shift, false, false);
  if (shift) PostKey(queue, VK_SHIFT, false, false, false, false);
  return true;
}

// Each character is a complete stroke with its own Shift press and release, so no modifier stays
// down between characters or after the text.
void PostTypedText(const std::string& text, MessageQueue& queue) {
  for (unsigned char c : text) {
    int vk = 0;
    bool shift = false;
    if (KeyForCharacter(c, vk, shift)) {
      if (shift) PostKey(queue, VK_SHIFT, true, false, false, false);
      PostKey(queue, vk, true, shift, false, false);
      PostKey(queue, vk, false, shift, false, false);
      if (shift) PostKey(queue, VK_SHIFT, false, false, false, false);
    } else {
      // A character no key types arrives as a character message of its own.
      queue.Post(WM_CHAR, c, 1);
    }
  }
}

bool ScriptDriver::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // A folder opens and reads as nothing, which would pass as an empty script.
  std::error_code ec;
  if (!in || std::filesystem::is_directory(path, ec)) {
    error = path + ": cannot read the script";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Load(ss.str(), path, error);
}

// Replaces the command list with the parsed text. Blank lines and lines starting with # are
// skipped but still counted, so messages give the line number an editor shows. The first bad line
// stops the load with error set, and loaded_ is set only when every line has passed.
bool ScriptDriver::Load(const std::string& text, const std::string& fileName, std::string& error) {
  fileName_ = fileName;
  commands_.clear();
  next_ = 0;
  std::stringstream ss(text);
  std::string line;
  int number = 0;
  while (std::getline(ss, line)) {
    ++number;
    // The file is read in binary, so a script with CRLF line ends still has its '\r' here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    Command c;
    c.line = number;
    std::stringstream words(line.substr(start));
    words >> c.verb;
    c.verb = Lower(c.verb);
    const size_t afterVerb = line.find_first_of(" \t", start);
    const size_t restStart =
        afterVerb == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", afterVerb);
    // The untouched remainder of the line, with case and inner spacing intact, for commands that
    // take free text; args holds the same text split into words.
    c.rest = restStart == std::string::npos ? "" : line.substr(restStart);
    std::string w;
    while (words >> w) c.args.push_back(w);

    auto bad = [&](const std::string& why) {
      error = fileName + ":" + std::to_string(number) + ": " + why + ": " + line;
      return false;
    };
    // Checks that count arguments from index from exist and are numbers. A count of 0 passes,
    // which is how an optional number at the end is handled.
    auto ints = [&](size_t from, size_t count) {
      if (c.args.size() < from + count) return false;
      for (size_t i = from; i < from + count; ++i) {
        int v = 0;
        if (!ParseInt(c.args[i], v)) return false;
      }
      return true;
    };
    // Numbers from `from` on that are screen points, and so must fit a message word.
    auto points = [&](size_t from, size_t count) {
      if (!ints(from, count)) return false;
      for (size_t i = from; i < from + count; ++i) {
        const int v = IntOf(c.args[i]);
        if (v < kMinPoint || v > kMaxPoint) return false;
      }
      return true;
    };
    bool buttonOk = true;
    if (c.verb == "wait" || c.verb == "expect-room" || c.verb == "room" || c.verb == "seed") {
      if (c.args.size() != 1 || !ints(0, 1)) return bad("expected one number");
    } else if (c.verb == "move") {
      if (c.args.size() != 2 || !points(0, 2)) return bad("expected X Y");
    } else if (c.verb == "click" || c.verb == "press" || c.verb == "release") {
      if (c.args.size() < 2 || c.args.size() > 3 || !points(0, 2)) return bad("expected X Y [left|right]");
      ButtonOf(c, 2, buttonOk);
      if (!buttonOk) return bad("the button is left or right");
    } else if (c.verb == "drag") {
      if (c.args.size() < 4 || c.args.size() > 5 || !points(0, 4) || !ints(4, c.args.size() - 4) ||
          (c.args.size() == 5 && IntOf(c.args[4]) > kMaxDragSteps)) {
        return bad("expected X1 Y1 X2 Y2 [STEPS]");
      }
    } else if (c.verb == "key") {
      // The combination is tried out on a throwaway queue, so a bad key is reported at load and
      // not halfway through the run.
      MessageQueue probe;
      if (c.args.size() != 1 || !PostKeyCombination(c.args[0], probe)) return bad("unknown key");
    } else if (c.verb == "type" || c.verb == "expect-message") {
      if (c.rest.empty()) return bad("expected text");
    } else if (c.verb == "answer") {
      const std::string a = c.args.size() == 1 ? Lower(c.args[0]) : "";
      if (a != "ok" && a != "cancel" && a != "yes" && a != "no") return bad("expected ok, cancel, yes or no");
    } else if (c.verb == "screenshot") {
      if (c.args.size() != 1) return bad("expected a file name");
    } else if (c.verb == "expect-bank") {
      int64_t cents = 0;
      if (c.args.size() != 2 || !ParseDollars(c.args[1], cents)) return bad("expected NAME AMOUNT");
    } else if (c.verb == "expect-region" || c.verb == "wait-region") {
      const bool wait = c.verb == "wait-region";
      if (wait && (c.args.size() != 7 || !ints(0, 4) || !ints(5, 2) || IntOf(c.args[6]) < 1)) {
        return bad("expected X Y W H FILE TOLERANCE TICKS");
      }
      if (!wait && (c.args.size() < 5 || c.args.size() > 6 || !ints(0, 4) || (c.args.size() == 6 && !ints(5, 1)))) {
        return bad("expected X Y W H FILE [TOLERANCE]");
      }
      // Safe to convert now that the first four are known to be numbers. ParseInt's limit of
      // 100000000 also keeps x + w and y + h inside int.
      const int x = IntOf(c.args[0]), y = IntOf(c.args[1]), w = IntOf(c.args[2]), h = IntOf(c.args[3]);
      if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > HeadlessHost::kScreenWidth ||
          y + h > HeadlessHost::kScreenHeight) {
        return bad("the region must lie on the 640x480 screen");
      }
      if (c.args.size() >= 6 && (IntOf(c.args[5]) < 0 || IntOf(c.args[5]) > 255)) {
        return bad("the tolerance is 0..255");
      }
    } else if (c.verb == "player") {
      if (c.args.size() != 2 || !ints(1, 1) || IntOf(c.args[1]) < 0) return bad("expected NAME DOLLARS");
    } else if (c.verb == "quit" || c.verb == "close") {
      if (!c.args.empty()) return bad(c.verb + " takes nothing");
    } else if (c.verb == "server") {
      const std::string what = c.args.empty() ? "" : c.args[0];
      bool fits = (what == "stop" && c.args.size() == 1) ||
                  (what == "bots" && c.args.size() == 3 && ints(1, 1) && IntOf(c.args[1]) >= 1 && IntOf(c.args[1]) <= 7);
      if (what == "start" && c.args.size() == 2) {
        // "start MS": the players' time for a decision.
        fits = ints(1, 1) && IntOf(c.args[1]) >= 1000;
      } else if (what == "start" && c.args.size() % 2 == 1) {
        // An odd count is "start" followed by option and value pairs, or by nothing at all: "start
        // --pace 500" has three words.
        fits = true;
        for (size_t i = 1; i + 1 < c.args.size(); i += 2)
          fits = fits && (c.args[i] == "--pace" || c.args[i] == "--decision-ms") && ints(i + 1, 1);
      }
      if (!fits) return bad("expected start [DECISION_MS | --pace MS --decision-ms MS], stop or bots N GAME");
    } else if (c.verb == "expect-online-bank") {
      if (!c.args.empty()) return bad("expect-online-bank takes nothing");
    } else if (c.verb == "wait-probe") {
      // In every wait- command the last argument is the time limit in ticks, which Execute and Run
      // depend on, so a new one must keep it there.
      if (c.args.size() != 3 || !ints(2, 1) || IntOf(c.args[2]) < 1) return bad("expected NAME VALUE TICKS");
    } else if (c.verb == "wait-room") {
      if (c.args.size() != 2 || !ints(0, 2) || IntOf(c.args[1]) < 1) return bad("expected N TICKS");
    } else if (c.verb == "wait-session") {
      const std::string s = c.args.empty() ? "" : c.args[0];
      if (c.args.size() != 2 || !ints(1, 1) || IntOf(c.args[1]) < 1 ||
          (s != "none" && s != "offline" && s != "waiting" && s != "running" && s != "my-bet" && s != "my-turn" &&
           s != "end-of-hand")) {
        return bad("expected none|offline|waiting|running|my-bet|my-turn|end-of-hand TICKS");
      }
    } else {
      return bad("unknown command '" + c.verb + "'");
    }
    commands_.push_back(std::move(c));
  }
  loaded_ = true;
  return true;
}

// Tells whether a wait- command's condition is met now. Without their hooks, wait-room and
// wait-probe never hold, while the session counts as "none". The last return handles wait-session,
// so a new wait- verb needs its own branch before it.
bool ScriptDriver::Holds(const Command& c, Host& host) {
  if (c.verb == "wait-region") {
    std::string why;
    return RegionMatches(c, host, why, false);
  }
  if (c.verb == "wait-room") return hooks_.currentRoom && hooks_.currentRoom() == IntOf(c.args[0]);
  if (c.verb == "wait-probe") return hooks_.probe && hooks_.probe(c.args[0]) == c.args[1];
  return (hooks_.sessionState ? hooks_.sessionState() : std::string("none")) == c.args[0];
}

// Advances the script to nowMs. An open wait is settled first: met, it falls through to the
// following commands in the same call; past its deadline, it fails; otherwise the call returns.
// The condition is tested before the deadline, so one that comes true late but before the next
// call still passes.
void ScriptDriver::Run(uint64_t nowMs, MessageQueue& queue, Host& host) {
  if (waiting_ && !finished_) {
    if (Holds(*waiting_, host)) {
      waiting_ = nullptr;
    } else if (TicksAt(nowMs) > deadlineTick_) {
      const Command& c = *waiting_;
      waiting_ = nullptr;
      if (c.verb == "wait-region") {
        std::string why;
        // Compared once more with keep on, which fills in the reason and writes the actual pixels;
        // the polling in Holds leaves no files behind.
        RegionMatches(c, host, why, true);
        Fail(c, "not shown within " + c.args[6] + " ticks: " + why);
        return;
      }
      const std::string now =
          c.verb == "wait-room"    ? "the current room is " + std::to_string(hooks_.currentRoom ? hooks_.currentRoom() : -1)
          : c.verb == "wait-probe" ? c.args[0] + " is \"" + (hooks_.probe ? hooks_.probe(c.args[0]) : std::string()) + "\""
                                   : "the session is " + (hooks_.sessionState ? hooks_.sessionState() : std::string("none"));
      Fail(c, "not reached within " + c.args.back() + " ticks: " + now);
      return;
    } else {
      return;
    }
  }
  // Commands without a pause all run within one call. Running out of commands ends the program
  // just as quit does.
  while (!finished_ && !waiting_ && TicksAt(nowMs) >= resumeTick_) {
    if (next_ >= commands_.size()) {
      End();
      return;
    }
    // next_ moves on before the command runs, because drag inserts its steps at next_ and they
    // must come directly after it.
    const Command& c = commands_[next_++];
    Execute(c, nowMs, queue, host);
  }
}

// Carries out one command. Argument counts and ranges are not tested here, since Load has already
// refused lines that do not fit; a verb added to one must be added to the other.
void ScriptDriver::Execute(const Command& c, uint64_t nowMs, MessageQueue& queue, Host& host) {
  auto num = [&](size_t i) { return IntOf(c.args[i]); };
  if (c.verb == "wait") {
    resumeTick_ = TicksAt(nowMs) + static_cast<uint64_t>(std::max(0, num(0)));
  } else if (c.verb == "move") {
    queue.Post(WM_MOUSEMOVE, 0, MakeLParam(num(0), num(1)));
  } else if (c.verb == "click" || c.verb == "press" || c.verb == "release") {
    bool ok = true;
    const bool right = ButtonOf(c, 2, ok) == 1;
    const intptr_t at = MakeLParam(num(0), num(1));
    // The pointer is moved to the spot first. After that, click posts both down and up, press only
    // the down and release only the up; the 1 or 2 in the down message marks the held button.
    queue.Post(WM_MOUSEMOVE, 0, at);
    if (c.verb != "release") queue.Post(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? 2 : 1, at);
    if (c.verb != "press") queue.Post(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
  } else if (c.verb == "drag") {
    const int x1 = num(0), y1 = num(1), x2 = num(2), y2 = num(3);
    // Eight steps by default, which expand to 19 commands: a press, eight pairs of wait and move,
    // a last wait and the release.
    const int steps = c.args.size() > 4 ? std::max(1, num(4)) : 8;
    // Expand into press, one move a tick, release.
    std::vector<Command> expanded;
    auto add = [&](const std::string& verb, std::vector<std::string> args) {
      Command e;
      e.line = c.line;
      e.verb = verb;
      e.args = std::move(args);
      expanded.push_back(std::move(e));
    };
    add("press", {std::to_string(x1), std::to_string(y1)});
    for (int i = 1; i <= steps; ++i) {
      add("wait", {"1"});
      // The product is taken before the division, so rounding does not build up: from 100 to 200
      // in 8 steps, step 3 gives 100 + 300 / 8 = 137, and step 8 lands exactly on 200. The limits
      // on points and steps keep the product within int.
      add("move", {std::to_string(x1 + (x2 - x1) * i / steps), std::to_string(y1 + (y2 - y1) * i / steps)});
    }
    add("wait", {"1"});
    add("release", {std::to_string(x2), std::to_string(y2)});
    // The insertion may move the whole vector and leave c dangling, so nothing may use c after it.
    commands_.insert(commands_.begin() + static_cast<ptrdiff_t>(next_), expanded.begin(), expanded.end());
  } else if (c.verb == "key") {
    PostKeyCombination(c.args[0], queue);
  } else if (c.verb == "type") {
    PostTypedText(c.rest, queue);
  } else if (c.verb == "answer") {
    const std::string a = Lower(c.args[0]);
    // Queued for a later message box, so the answer line must come before the action that opens
    // the box.
    answers_.push_back(a == "ok" ? IDOK : a == "cancel" ? IDCANCEL : a == "yes" ? IDYES : IDNO);
  } else if (c.verb == "screenshot") {
    if (!host.SaveScreenshot(c.args[0])) Fail(c, "cannot write " + c.args[0]);
  } else if (c.verb == "expect-room") {
    const int room = hooks_.currentRoom ? hooks_.currentRoom() : -1;
    if (room != num(0)) Fail(c, "the current room is " + std::to_string(room));
  } else if (c.verb == "room") {
    if (!hooks_.requestRoom) {
      Fail(c, "no game to request a room of");
    } else {
      hooks_.requestRoom(num(0));
    }
  } else if (c.verb == "player") {
    if (!hooks_.seatPlayer || !hooks_.seatPlayer(c.args[0], num(1))) Fail(c, "cannot seat " + c.args[0]);
  } else if (c.verb == "seed") {
    if (hooks_.seedRandom) hooks_.seedRandom(static_cast<uint32_t>(num(0)));
  } else if (c.verb == "expect-message") {
    // Matches any part of the text, case included.
    if (lastMessage_.find(c.rest) == std::string::npos) {
      Fail(c, "the last message box said \"" + lastMessage_ + "\"");
    }
  } else if (c.verb == "expect-bank") {
    ExpectBank(c);
  } else if (c.verb == "expect-region") {
    ExpectRegion(c, host);
  } else if (c.verb == "close") {
    queue.Post(WM_CLOSE, 0, 0);
  } else if (c.verb == "quit") {
    End();
  } else if (c.verb == "server") {
    std::string why;
    std::string what = c.args[0];
    for (size_t i = 1; i < c.args.size(); ++i) what += " " + c.args[i];
    if (!hooks_.server || !hooks_.server(what, why)) Fail(c, "cannot " + what + " the server: " + why);
  } else if (c.verb == "expect-online-bank") {
    // shown is in cents and stored in whole dollars, so the cents are dropped before comparing:
    // 12345 agrees with 123.
    int64_t shown = 0, stored = 0;
    std::string why;
    if (!hooks_.onlineBank || !hooks_.onlineBank(shown, stored, why)) {
      Fail(c, "no online bank: " + why);
    } else if (shown / 100 != stored) {
      Fail(c, "the table shows " + DollarText(shown) + " but the store holds " + DollarText(stored * 100));
    }
  } else if (c.verb == "wait-room" || c.verb == "wait-session" || c.verb == "wait-region" || c.verb == "wait-probe") {
    if (!Holds(c, host)) {
      // The pointer into commands_ stays valid because Run executes nothing while a wait is open,
      // so no drag can insert meanwhile.
      waiting_ = &c;
      deadlineTick_ = TicksAt(nowMs) + static_cast<uint64_t>(num(c.args.size() - 1));
    }
  }
}

// Compares a player's saved amount with the script's, both in cents, so "1,000" and "$1000.00"
// expect the same.
void ScriptDriver::ExpectBank(const Command& c) {
  int64_t expected = 0;
  ParseDollars(c.args[1], expected);
  int64_t found = 0;
  std::string why;
  if (!hooks_.savedBank) {
    Fail(c, "no player files to read");
  } else if (!hooks_.savedBank(c.args[0], found, why)) {
    Fail(c, "expected " + DollarText(expected) + " for " + c.args[0] + ", but " + why);
  } else if (found != expected) {
    Fail(c, "expected " + c.args[0] + "'s saved bank to be " + DollarText(expected) + ", found " +
                DollarText(found));
  }
}

void ScriptDriver::ExpectRegion(const Command& c, Host& host) {
  std::string why;
  if (!RegionMatches(c, host, why, true)) Fail(c, why);
}

// Compares the screen region with a reference picture; on false, why holds the reason. With keep
// set, most failures also write the region's pixels to a file and name it in why. A host that is
// not a HeadlessHost has no readable screen and does not match.
bool ScriptDriver::RegionMatches(const Command& c, Host& host, std::string& why, bool keep) {
  auto num = [&](size_t i) { return IntOf(c.args[i]); };
  const int x = num(0), y = num(1), w = num(2), h = num(3);
  const int tolerance = c.args.size() > 5 ? num(5) : 0;
  const std::filesystem::path file(c.args[4]);
  // A relative reference is looked up beside the script, whereas the .actual.png goes to the
  // current directory.
  const std::string reference =
      file.is_absolute() ? file.string() : (std::filesystem::path(fileName_).parent_path() / file).string();
  const std::string actual = file.stem().string() + ".actual.png";
  auto* headless = dynamic_cast<HeadlessHost*>(&host);
  if (!headless) {
    why = "no screen to compare";
    return false;
  }
  const uint32_t* screen = headless->Screen().data();
  auto keepActual = [&]() -> std::string {
    if (!keep) return "";
    const auto* at = reinterpret_cast<const uint8_t*>(screen + static_cast<size_t>(y) * HeadlessHost::kScreenWidth + x);
    // The pointer starts at the region's top left corner and the row step is that of the full
    // screen, so the region is written without copying it first.
    return WritePngBgrx(actual, at, w, h, HeadlessHost::kScreenWidth * 4)
               ? "; the screen's pixels are in " + (std::filesystem::current_path() / actual).string()
               : "; and " + actual + " cannot be written";
  };
  std::vector<uint8_t> rgba;
  int rw = 0, rh = 0;
  std::string reason;
  if (!hooks_.readPicture || !hooks_.readPicture(reference, rgba, rw, rh, reason)) {
    why = "cannot read " + reference + (reason.empty() ? "" : ": " + reason) + (keep ? keepActual() : "");
    return false;
  }
  // The sizes must agree before CompareRegion, which indexes the buffer without checks.
  if (rw != w || rh != h || rgba.size() != static_cast<size_t>(w) * h * 4) {
    why = reference + " is " + std::to_string(rw) + "x" + std::to_string(rh) + ", the region " + std::to_string(w) +
          "x" + std::to_string(h) + (keep ? keepActual() : "");
    return false;
  }
  const RegionDifference d = CompareRegion(screen, HeadlessHost::kScreenWidth, x, y, w, h, rgba.data());
  // The single worst channel decides, not the mean, so one pixel off by 20 fails a tolerance of
  // 19.
  if (d.worst <= tolerance) return true;
  char text[1024];
  std::snprintf(text, sizeof text,
                "the region differs from %s by up to %d at (%d, %d), over the tolerance %d (%d of %d pixels "
                "differ, mean %.2f)",
                reference.c_str(), d.worst, d.worstX, d.worstY, tolerance, d.differing, w * h, d.mean);
  why = text + (keep ? keepActual() : "");
  return false;
}

// Answers a message box without showing it: the oldest queued answer if there is one, otherwise a
// default that declines. The text is remembered for expect-message, and the exchange is printed to
// stderr.
int ScriptDriver::AnswerMessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  lastMessage_ = text;
  int answer = 0;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else {
    // Icon and modality flags are masked off first, so 0x0024 counts as MB_YESNO and is answered
    // no.
    switch (flags & MB_TYPEMASK) {
      case MB_OKCANCEL: answer = IDCANCEL; break;
      case MB_YESNO:
      case MB_YESNOCANCEL: answer = IDNO; break;
      default: answer = IDOK; break;
    }
  }
  std::fprintf(stderr, "[message box] %s: %s -> %d\n", caption.c_str(), text.c_str(), answer);
  return answer;
}

// Looks for commands that were never reached, for use once the program has stopped. Only the first
// is reported.
bool ScriptDriver::EndedEarly(std::string& why) const {
  for (size_t i = next_; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    // A leftover pause or quit does nothing that the program's end has not already settled.
    if (c.verb == "wait" || c.verb == "quit") continue;
    why = fileName_ + ":" + std::to_string(c.line) + ": " + c.verb + ": the program ended before this line ran";
    return true;
  }
  return false;
}

// Records the failure with file, line and verb, then ends the run, so no later command executes.
void ScriptDriver::Fail(const Command& c, const std::string& why) {
  failed_ = true;
  failure_ = fileName_ + ":" + std::to_string(c.line) + ": " + c.verb + ": " + why;
  std::fprintf(stderr, "%s\n", failure_.c_str());
  End();
}

// The guard makes forceQuit run at most once, however many paths lead here.
void ScriptDriver::End() {
  if (finished_) return;
  finished_ = true;
  if (hooks_.forceQuit) hooks_.forceQuit();
}

}  // namespace host
