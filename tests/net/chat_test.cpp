// The chat at a table, on a network library of the test's own: what a chat
// line from the wire may show, the window's rows, typing and sending, the
// balloons and their fade, the canned phrases, the chat menu, and the internet
// preferences' game buy-in.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/records/ChatSettings.h"
#include "framework/controls/EditBox.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorText.h"
#include "net/GameVELK.h"
#include "net/NetHooks.h"
#include "net/VELK.h"
#include "net/chat/ChatArt.h"
#include "net/chat/ChatBalloon.h"
#include "net/chat/ChatLog.h"
#include "net/chat/ChatText.h"
#include "net/chat/ControlsDialog.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace {

// ---- the rules of the text ----------------------------------------------------------

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The payloads are built as std::string plus an explicit NUL, because a literal's own terminator
// is not part of the string that Bytes copies. Dropping control bytes leaves the printable rest of
// an escape sequence: ESC goes from "\x1b[2J" but "[2J" stays as harmless text.
TEST(ChatText, AWireLineIsTextOnlyBoundedAndNeedsItsEnd) {
  struct Case {
    std::vector<uint8_t> payload;
    bool read;
    std::string line;
  } cases[] = {
      {Bytes(std::string("hello") + '\0'), true, "hello"},
      {Bytes("hello"), false, ""},                                     // no NUL: refused whole
      {{}, false, ""},
      {Bytes(std::string("be\x1b[2Jep\x07!") + '\0'), true, "be[2Jep!"},  // control bytes dropped
      {Bytes(std::string("a\x85z\x7f") + '\0'), true, "az"},          // C1 controls and DEL too
      {Bytes(std::string("first") + '\0' + "hidden" + '\0'), true, "first"},
      {Bytes(std::string(300, 'x') + '\0'), true, std::string(chat::kMaxSentLine, 'x')},
      {Bytes(std::string("caf\xe9") + '\0'), true, "caf\xe9"},        // Latin-1 letters stay
  };
  for (const Case& c : cases) {
    // The line starts with old text so that a refused payload must clear it, not just return
    // false.
    std::string line = "stale";
    EXPECT_EQ(chat::ReadWireLine(c.payload.data(), c.payload.size(), &line), c.read) << c.line;
    EXPECT_EQ(line, c.line);
  }
}

TEST(ChatText, PhrasesBalloonTimesAndFadeSteps) {
  EXPECT_STREQ(chat::PhraseText(202), "<Good play!>");
  EXPECT_STREQ(chat::PhraseText(207), "<Pardon me!>");
  EXPECT_STREQ(chat::PhraseText(211), "<Awwwww!>");
  // 201 and 212 lie just outside the phrases, next to 202 and 211. The null result is what lets a
  // caller show nothing for a number it does not know.
  for (int32_t id : {-1, 0, 201, 212, 2147483647}) EXPECT_EQ(chat::PhraseText(id), nullptr) << id;
  // A balloon time below 1 (a file not rewritten) never divides.
  const std::pair<int32_t, int32_t> steps[] = {{2, 75}, {5, 30}, {10, 15}, {7, 21}, {0, 30}, {-4, 30}};
  // The steps fit 150 divided by the seconds in whole numbers, so 7 seconds gives 21. Times of 0
  // and -4 give the same 30 as five seconds.
  for (const auto& [seconds, step] : steps) EXPECT_EQ(chat::FadeStep(seconds), step) << seconds;
}

TEST(ChatText, TheBuyInKeepsTheTotalAndRefusesWhatTheBankCannotHold) {
  struct Case {
    const char* entry;
    int32_t bank;
    chat::BuyIn::Outcome outcome;
    int32_t newBank, reserve;
  } cases[] = {
      {"2000", 5000, chat::BuyIn::kMoved, 2000, 3000},
      {"$1,500", 5000, chat::BuyIn::kMoved, 1500, 3500},
      {"1", 5000, chat::BuyIn::kMoved, 1, 4999},
      {"5000", 5000, chat::BuyIn::kNothing, 5000, 0},  // the whole bank: nothing aside
      {"letters", 5000, chat::BuyIn::kNothing, 5000, 0},
      {"", 5000, chat::BuyIn::kNothing, 5000, 0},
      {"0", 5000, chat::BuyIn::kRefused, 5000, 0},
      {"000", 5000, chat::BuyIn::kRefused, 5000, 0},
      {"5001", 5000, chat::BuyIn::kRefused, 5000, 0},
      {"999999999999999", 5000, chat::BuyIn::kRefused, 5000, 0},
  };
  // An entry without digits counts as no amount and changes nothing, while "0" and "000" are
  // amounts below $1 and are refused. Asking for the whole bank is no error either: there is just
  // nothing to set aside.
  for (const Case& c : cases) {
    const chat::BuyIn b = chat::ApplyBuyIn(c.entry, c.bank, 0);
    EXPECT_EQ(b.outcome, c.outcome) << c.entry;
    EXPECT_EQ(b.bank, c.newBank) << c.entry;
    EXPECT_EQ(b.reserve, c.reserve) << c.entry;
    // This holds for refused entries too, so a buy-in can only split the money between bank and
    // reserve. The sum is taken in 64 bits so that wrong figures cannot overflow and hide the
    // difference.
    EXPECT_EQ(int64_t(b.bank) + b.reserve, c.bank) << c.entry << ": the total moved";
    if (c.outcome == chat::BuyIn::kRefused) {
      EXPECT_EQ(b.message, "The buy-in must be from $1 to your bank of $5,000.") << c.entry;
    }
  }
}

// ---- a table with a session on a library of the test's own ---------------------------

struct Library {
  // Stands in for the network: the functions below write here what the session sends and stores,
  // and the tests read it back. They are plain functions with no object of their own, so they
  // reach the current test's Library through g_lib.
  std::vector<std::vector<uint8_t>> sent;
  std::vector<std::string> saved;
  net::ChatCallback chat = nullptr;
  // Indexed by player number; a null is an empty seat, for which Name returns 0.
  const char* names[8] = {"Alice", "Bob", "Carol", nullptr, nullptr, nullptr, nullptr, nullptr};
};
// Set by the ChatTable constructor and cleared by its destructor. The functions below use it
// without a check, so they may be called only while a ChatTable is alive.
Library* g_lib = nullptr;

int Send(const void* frame, int32_t length) {
  const auto* b = static_cast<const uint8_t*>(frame);
  // The bytes are copied, so the record does not depend on the sender's buffer after the call.
  g_lib->sent.emplace_back(b, b + length);
  return 1;
}
int Me() { return 0; }
int Running() { return 1; }
// Nonzero means that no frame is waiting. The session's polling therefore finds nothing, and
// messages come in only when a test calls Receive.
int NoFrame() { return 1; }
int Name(char* slot, int16_t p) {
  // Cleared first so that an empty seat leaves an empty name. The slot must have room for 64
  // bytes.
  slot[0] = 0;
  if (!g_lib->names[p]) return 0;
  std::snprintf(slot, 64, "%s", g_lib->names[p]);
  return 1;
}
// Keeps the session's callback so that a test can call it as the library would, with player
// numbers of its own choosing.
void TellChat(int32_t, net::ChatCallback callback, int32_t, int32_t) { g_lib->chat = callback; }
void SaveData(const void* data, int32_t length, const char*, int32_t) {
  g_lib->saved.emplace_back(static_cast<const char*>(data), size_t(length));
}

// A game client that is always active, ready and in play, so the state of a game never holds up
// the chat. It counts the pictures and partial banks it is asked to send, which is how the buy-in
// test tells what OK set off.
class PartialBankClient : public ClientVELK {
 public:
  using ClientVELK::ClientVELK;
  int32_t IsGameActive() override { return 1; }
  int32_t IsReadyForMessages() override { return 1; }
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return 1; }
  void OnPlayersKnown() override {}
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  int32_t OnPlayerLeft(int32_t) override { return 0; }
  void SendCharacter() override { ++characters; }
  void SendPartialBank() override { ++partialBanks; }
  void Detach() override {}
  int characters = 0, partialBanks = 0;
};

std::vector<std::string> g_boxes;
// Answers OK at once, so a refusal does not stop the test to wait for a user, and keeps the
// caption and text for checking.
int32_t RecordBox(const char* text, const char* caption, uint32_t) {
  g_boxes.push_back(std::string(caption) + ": " + text);
  return host::IDOK;
}

class ChatTable : public characters_test::CharacterWorld {
 protected:
  ChatTable() {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    // The library must be in place before Open makes a session, since the session's entries read
    // it.
    g_lib = &lib_;
    g_boxes.clear();
    CasinoRoom::SetMessageBoxHook(RecordBox);
    People(1);
    Enter(0, {});
  }
  ~ChatTable() override {
    // The session goes before g_lib is cleared, because it holds the functions that use that
    // pointer. A test that never called Open deletes a null here, which does nothing.
    delete session_;
    netplay::RemoveSessionHooks();
    CasinoRoom::SetMessageBoxHook(nullptr);
    g_lib = nullptr;
  }
  /// The session, its client and the window at the caller's defaults.
  ChatLog* Open() {
    // Only the entries set here are supplied by the test.
    NetworkEntries e;
    e.SendTCPMessage = Send;
    e.GetMyPlayerNumber = Me;
    e.CheckGameConnectStatus = Running;
    e.CheckForAnyTCPMessage = NoFrame;
    e.GetPlayerXName = Name;
    e.TellMeChatMessReceived = TellChat;
    e.SaveUserGameData = SaveData;
    session_ = new VELK(e);
    session_->RefreshPlayers();
    client_ = new PartialBankClient(session_);
    session_->SetGame(client_);
    session_->OpenChatLog(100, 200, 5);
    // Balloons for seats 0 to 3 stand at x 40, 160, 280 and 400. Seat 3 has one although no player
    // sits there.
    for (int32_t seat = 0; seat < 4; ++seat) session_->CreateChatBalloon(seat, 40 + 120 * seat, 20, 2);
    return session_->GetChatLog();
  }
  void Receive(int32_t from, uint8_t type, const std::vector<uint8_t>& payload) {
    Message m;
    m.from = from;
    m.type = type;
    m.payload = payload;
    // Handed straight to the session, past the library's polling, so the payload arrives exactly
    // as the test wrote it, even with its NUL left off.
    session_->HandleSessionMessage(&m);
  }
  void Key(uint8_t key) {
    qorEvent e;
    e.type = KEY_CHAR;
    e.key = key;
    // While a line is being typed the keys belong to the control with the focus. Without a focus
    // they go to the chat window, which is how the first Enter starts a line.
    if (qorFeature* focus = GetGame()->GetFocus()) focus->HandleEvent(&e);
    else session_->GetChatLog()->HandleEvent(&e);
  }
  void Type(const std::string& text) {
    for (char c : text) Key(static_cast<uint8_t>(c));
  }
  /// The visible rows' texts, top to bottom.
  std::vector<std::string> Rows() {
    ChatLog* log = session_->GetChatLog();
    std::vector<std::string> rows;
    // The visible rows are the last LineCount() of the kRows kept. With five shown, index 0 here
    // is row kRows - 5. New lines fill them from the top down, and once they are full the rows
    // move up.
    for (int32_t i = ChatLog::kRows - log->LineCount(); i < ChatLog::kRows; ++i) rows.push_back(log->RowText(i));
    return rows;
  }
  // Reads the settings back through the game, so the tests check what was really stored and not
  // what the window holds.
  ChatSettings Saved() {
    ChatSettings s;
    game_->LoadChatSettings(&s);
    return s;
  }
  std::vector<std::string> ChatFrames() {
    std::vector<std::string> lines;
    // The text is taken by length and not up to its NUL, so a test can see whether the terminator
    // was sent. A frame with a header and no payload is passed over.
    for (const auto& f : lib_.sent)
      if (f.size() > net::kFrameHeaderSize && f[net::kTypeOffset] == net::kChatText)
        lines.emplace_back(reinterpret_cast<const char*>(f.data() + net::kFrameHeaderSize),
                           f.size() - net::kFrameHeaderSize);
    return lines;
  }

  Library lib_;
  VELK* session_ = nullptr;
  PartialBankClient* client_ = nullptr;
};

// Unlike Bytes, this adds the NUL that a chat line needs to be accepted.
std::vector<uint8_t> Line(const std::string& s) {
  std::vector<uint8_t> b(s.begin(), s.end());
  b.push_back(0);
  return b;
}

TEST_F(ChatTable, TheFirstWindowOpensHiddenAtTheDefaultsAndWritesTheSettings) {
  ChatLog* log = Open();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->Frame()->IsHidden()) << "balloons only at first";
  EXPECT_EQ(log->LineCount(), 5);
  EXPECT_EQ(log->Frame()->GetX(), 100);
  EXPECT_EQ(log->Frame()->GetY(), 200);
  const ChatSettings s = Saved();
  EXPECT_EQ(s.logScrollDelay, 20);
  EXPECT_EQ(s.balloonTime, 5);
  EXPECT_EQ(s.logPosition[0].x, 100);
  // A second opening changes nothing.
  session_->OpenChatLog(300, 300, 9);
  // The same window is kept, and neither the new place nor the nine lines are taken over.
  EXPECT_EQ(session_->GetChatLog(), log);
  EXPECT_EQ(log->LineCount(), 5);
  // Far places are brought onto the screen.
  log->MoveTo(40000, -5);
  // An x beyond the right side goes back to 0, not to the nearest place that fits.
  EXPECT_EQ(log->Frame()->GetX(), 0);
  EXPECT_EQ(log->Frame()->GetY(), 0);
  log->SetLineCount(25);
  log->MoveTo(10, 400);
  // From y 400, twenty-five rows would run past the bottom of the 480-line screen, so the window
  // moves up until its lower edge just fits.
  EXPECT_EQ(log->Bottom()->GetY() + log->Bottom()->GetHeight(), 480) << "the tall window is lifted";
}

TEST_F(ChatTable, TheWindowIsDraggedByItsTitleAndSizedByItsBottomEdge) {
  ChatLog* log = Open();
  // Command 40078 shows the window, which opens hidden and could not be dragged otherwise.
  session_->HandleChatMenuCommand(40078);
  auto mouse = [&](int32_t type, int32_t x, int32_t y) {
    qorEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    // Moves carry no button flag, so the drag must be remembered from the press until the release.
    e.modifiers = type == MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON;
    log->GetPlane()->HandleEvent(&e);
  };
  mouse(MOUSE_DOWN, 110, 205);
  mouse(MOUSE_MOVE, 160, 105);
  mouse(MOUSE_UP, 160, 105);
  // The press was 10 right and 5 down from the corner at 100, 200. The pointer then moved by +50
  // and -100, and the corner moved by the same amounts.
  EXPECT_EQ(log->Frame()->GetX(), 150);
  EXPECT_EQ(log->Frame()->GetY(), 100);
  EXPECT_EQ(Saved().logPosition[0].x, 150) << "the place is kept for the room";
  EXPECT_EQ(Saved().logPosition[0].y, 100);
  // The bottom edge: three rows more, then above the frame (one row at least).
  const int32_t edge = log->Bottom()->GetY() + log->Bottom()->GetHeight() - 2;
  mouse(MOUSE_DOWN, 200, edge);
  mouse(MOUSE_MOVE, 200, edge + 3 * kChatRowHeight);
  // Three row heights added to the five rows. The count follows the pointer during the drag and
  // stops at 1 and 25, however far the pointer goes.
  EXPECT_EQ(log->LineCount(), 8);
  mouse(MOUSE_MOVE, 200, 20);
  EXPECT_EQ(log->LineCount(), 1);
  mouse(MOUSE_MOVE, 200, 9000);
  EXPECT_EQ(log->LineCount(), 25);
  mouse(MOUSE_UP, 200, 9000);
  EXPECT_EQ(Saved().logLines[0], 25);
  EXPECT_EQ(log->Bottom()->GetY() + log->Bottom()->GetHeight(), 480) << "lifted to stay on the screen";
}

TEST_F(ChatTable, LinesFromTheWireShowAsTextOnlyCutToTheRowWithTheName) {
  ChatLog* log = Open();
  Receive(2, net::kChatText, Line("hi there"));
  Receive(1, net::kChatText, Line(std::string("ring\x07\x1b[31m") + "red"));
  Receive(1, net::kChatText, Bytes("no end"));         // refused whole
  Receive(0, net::kChatText, Line("my own, echoed"));  // not shown again
  Receive(2, net::kChatText, Line(std::string(300, 'W')));
  const auto rows = Rows();
  EXPECT_EQ(rows[0], "Carol: hi there");
  EXPECT_EQ(rows[1], "Bob: ring[31mred");
  ASSERT_EQ(rows[2].rfind("Carol: WWW", 0), 0u) << rows[2];
  EXPECT_LT(rows[2].size(), 60u) << "cut at the row's edge";
  // The third of the five visible rows. The width is measured as well as the length, because W is
  // a wide letter and the cut goes by what fits between the insets.
  qorText* text = log->Row(ChatLog::kRows - 5 + 2)->Text();
  EXPECT_LT(text->GetRawTextWidth(), log->Frame()->GetWidth() - 2 * ChatLog::kInset);
  // Five lines came in but only three rows are used: the line without an end and the player's own
  // echo take no row.
  EXPECT_EQ(rows[3], "");
  // The speaker's balloon shows the text without the name.
  ChatBalloon* carol = session_->GetChatBalloon(2);
  ASSERT_NE(carol, nullptr);
  EXPECT_TRUE(carol->IsVisible());
  // Only the row is cut to its width; the balloon gets the line up to the longest that may be
  // sent.
  EXPECT_EQ(std::string(carol->Text()->GetText()), std::string(chat::kMaxSentLine, 'W'));
}

TEST_F(ChatTable, TheRowsKeepTheLastTwentyFiveLines) {
  ChatLog* log = Open();
  for (int32_t i = 1; i <= 26; ++i) Receive(1, net::kChatText, Line("line " + std::to_string(i)));
  EXPECT_EQ(Rows().back(), "Bob: line 26");
  EXPECT_EQ(Rows().front(), "Bob: line 22");
  log->SetLineCount(25);
  EXPECT_EQ(Rows().front(), "Bob: line 2") << "the oldest went, the others come back into view";
}

TEST_F(ChatTable, ATypedLineIsSentWithItsEndAndShownOnce) {
  Open();
  session_->HandleChatMenuCommand(40078);  // Balloons & Log
  ChatLog* log = session_->GetChatLog();
  ASSERT_FALSE(log->Frame()->IsHidden());
  Key(13);
  ASSERT_TRUE(log->IsTyping());
  EXPECT_STREQ(log->EditLine()->GetText(), "Chat: ");
  Key(8);
  EXPECT_STREQ(log->EditLine()->GetText(), "Chat: ") << "the prefix stays";
  Type("Hellp");
  Key(0x85);  // a control character is not typed
  Key(0x7F);
  // Backspace must take the "p" of "Hellp". Had 0x85 or 0x7F been typed, it would remove one of
  // those instead and the sent text would be wrong.
  Key(8);
  Type("o Bob");
  Key(13);
  EXPECT_FALSE(log->IsTyping());
  ASSERT_EQ(ChatFrames().size(), 1u);
  EXPECT_EQ(ChatFrames()[0], std::string("Hello Bob") + '\0');
  // The row is written when the line is sent, with no answer from the network. That is why an echo
  // of the own line must be dropped when it arrives.
  EXPECT_EQ(Rows()[0], "Alice: Hello Bob");
  // Escape sends nothing.
  Key(13);
  Type("never mind");
  Key(27);
  EXPECT_EQ(ChatFrames().size(), 1u);
  EXPECT_EQ(Rows()[1], "");
  // A line as wide as the strip takes no more characters.
  Key(13);
  Type(std::string(400, 'M'));
  const size_t typed = std::strlen(log->EditLine()->GetText());
  EXPECT_LT(typed, 60u);
  EXPECT_LT(log->EditLine()->GetRawTextWidth(), log->Frame()->GetWidth() - 2 * ChatLog::kInset);
  Key(13);
  // The prefix is not sent, but the NUL is. "Chat: Hello Bob" has 15 characters, and its payload
  // is 15 - 6 + 1 = 10 bytes.
  EXPECT_EQ(ChatFrames().back().size(), typed - ChatLog::kPrefixLength + 1);
}

TEST_F(ChatTable, WithTheWindowHiddenTheLineIsTypedIntoTheOwnBalloon) {
  ChatLog* log = Open();
  ChatBalloon* own = session_->GetChatBalloon(0);
  Key(13);
  EXPECT_TRUE(own->IsVisible());
  Type("psst");
  // No "Chat: " prefix here, unlike in the window, so a line typed in the balloon is sent from its
  // first character.
  EXPECT_STREQ(log->EditLine()->GetText(), "psst");
  EXPECT_EQ(log->EditLine()->GetX(), own->Text()->GetX()) << "the line is typed in the balloon";
  Key(13);
  EXPECT_EQ(ChatFrames().back(), std::string("psst") + '\0');
  EXPECT_TRUE(own->IsVisible()) << "the sent line shows in the own balloon";
  EXPECT_STREQ(own->Text()->GetText(), "psst");
  EXPECT_EQ(own->Opacity(), chat::kBalloonOpacity);
}

TEST_F(ChatTable, ABalloonFadesByTheSavedTimeAndAZeroTimeNeverDivides) {
  Open();
  ChatSettings s = Saved();
  s.fade = 1;
  // Written straight to the settings, as the chat menu is not used here. The balloon must fall
  // back to five seconds at 30 a step.
  s.balloonTime = 0;  // a file that was not rewritten
  game_->SaveChatSettings(&s);
  Receive(1, net::kChatText, Line("fading"));
  ChatBalloon* bob = session_->GetChatBalloon(1);
  EXPECT_EQ(bob->FadeStep(), 30);
  EXPECT_EQ(bob->SecondsLeft(), 5);
  // Five seconds at one step a second, then hidden.
  s.balloonTime = 5;
  game_->SaveChatSettings(&s);
  // The balloon takes its time and step from the settings when a line arrives, so the new values
  // need a new line.
  Receive(1, net::kChatText, Line("again"));
  std::vector<int32_t> seen{bob->Opacity()};
  for (int32_t second = 0; second < 6 && bob->IsVisible(); ++second) {
    // Waits for the next change of opacity or for the balloon to go. The limit of 90 frames keeps
    // a balloon that never fades from hanging the test.
    RunUntil([&] { return !bob->IsVisible() || bob->Opacity() != seen.back(); }, 90);
    if (bob->IsVisible()) seen.push_back(bob->Opacity());
  }
  // Five steps of 30 lead from 200 down to 50. The balloon is hidden at the next change and never
  // gets fainter than that.
  EXPECT_EQ(seen, (std::vector<int32_t>{200, 170, 140, 110, 80, 50}));
  EXPECT_LT(RunUntil([&] { return !bob->IsVisible(); }, 90), 90);
}

TEST_F(ChatTable, CannedPhrasesAndPlayerNumbersOutsideTheTable) {
  Open();
  net::ParamBuilder p;
  p.AddInt(net::kParamSound, 207);
  // Only the number of the phrase travels; the text comes from the receiver's own list. An unknown
  // number such as 999 therefore has nothing to show.
  Receive(1, net::kChatSound, p.Payload());
  net::ParamBuilder odd;
  odd.AddInt(net::kParamSound, 999);
  Receive(1, net::kChatSound, odd.Payload());
  EXPECT_EQ(Rows()[0], "Bob: <Pardon me!>");
  EXPECT_EQ(Rows()[1], "") << "an unknown phrase shows nothing";
  EXPECT_STREQ(session_->GetChatBalloon(1)->Text()->GetText(), "<Pardon me!>");
  // The library's own chat: its player numbers are checked before use.
  ASSERT_NE(lib_.chat, nullptr);
  // Neither 9 nor -7 is a player number at the table. The text is still shown, but without a name
  // in front, and no name or balloon is looked up with such a number.
  lib_.chat("from the house", 9);
  lib_.chat("from below", -7);
  lib_.chat(std::string(250, 'h').c_str(), 2);
  EXPECT_EQ(Rows()[1], "from the house");
  EXPECT_EQ(Rows()[2], "from below");
  EXPECT_EQ(std::string(session_->GetChatBalloon(2)->Text()->GetText()), std::string(chat::kMaxServiceLine, 'h'));
  // Seats outside the table have no balloon.
  session_->CreateChatBalloon(8, 0, 0, 2);
  EXPECT_EQ(session_->GetChatBalloon(8), nullptr);
  EXPECT_EQ(session_->GetChatBalloon(-1), nullptr);
  // Alt+2 while a line is typed: the line goes first.
  Key(13);
  Type("wait");
  session_->SendCannedPhrase(2);
  // The phrase does not go out as a text frame, so the last text frame is still the line that was
  // being typed.
  EXPECT_EQ(ChatFrames().back(), std::string("wait") + '\0');
  // This is the sixth line in a window of five, so the rows have moved up by one and the phrase
  // stands in the last.
  EXPECT_EQ(Rows()[4], "Alice: <Rough!>");
}

TEST_F(ChatTable, TheChatMenuSwitchesTheWindowTheBalloonsAndTheFade) {
  ChatLog* log = Open();
  Receive(1, net::kChatText, Line("hello"));
  session_->HandleChatMenuCommand(40080);  // Log Only
  EXPECT_FALSE(log->Frame()->IsHidden());
  // The balloon was showing "hello", so the command must hide those already open and not only stop
  // new ones.
  EXPECT_FALSE(session_->GetChatBalloon(1)->IsVisible()) << "every balloon hidden";
  EXPECT_EQ(Saved().balloonsShown, 0u);
  session_->HandleChatMenuCommand(40079);  // Balloons Only
  EXPECT_TRUE(log->Frame()->IsHidden());
  session_->HandleChatMenuCommand(40087);
  EXPECT_EQ(Saved().balloonTime, 2);
  const uint32_t fade = Saved().fade;
  session_->HandleChatMenuCommand(40089);
  session_->HandleChatMenuCommand(40089);
  // Choosing the same command twice must bring the setting back to where it was, whatever it was
  // at first.
  EXPECT_EQ(Saved().fade, fade);
}

// ---- the preferences' buy-in ---------------------------------------------------------------

TEST_F(ChatTable, TheBuyInMovesMoneyToTheReserveWithoutChangingTheStoredTotal) {
  Open();
  session_->SaveOnlineBank(5000);
  // Drops the store made by setting up the bank, so the check at the end sees only what the
  // dialogs stored.
  lib_.saved.clear();
  struct Case {
    const char* entry;
    bool closes;
    int32_t bank, reserve, partialBanks;
  } cases[] = {
      {"6000", false, 5000, 0, 0},  // more than the bank: refused, the dialog stays
      {"0", false, 5000, 0, 0},
      {"letters", true, 5000, 0, 0},  // no amount: the settings only
      {"2000", true, 2000, 3000, 1},
  };
  // The cases share one session and their order matters. The first three leave $5,000 in the bank
  // for the next, and the one that moves money comes last because the entry is gone once there is
  // a reserve. The partial bank count runs on through all of them.
  for (const Case& c : cases) {
    ControlsDialog::Open();
    ControlsDialog* d = ControlsDialog::Current();
    ASSERT_NE(d, nullptr) << c.entry;
    ASSERT_NE(d->Entry(), nullptr) << c.entry;
    d->Entry()->SetText(c.entry);
    g_boxes.clear();
    d->OkButton()->Activate();
    EXPECT_EQ(ControlsDialog::Current() == nullptr, c.closes) << c.entry;
    EXPECT_EQ(session_->GetOnlineBank(), c.bank) << c.entry;
    EXPECT_EQ(session_->GetReserveBank(), c.reserve) << c.entry;
    EXPECT_EQ(client_->partialBanks, c.partialBanks) << c.entry;
    if (!c.closes) {
      EXPECT_EQ(g_boxes, (std::vector<std::string>{"Game Buy-In: The buy-in must be from $1 to your bank of $5,000."}));
      // A refused entry leaves the dialog open, so it has to be closed before the next case opens
      // its own.
      d->CancelButton()->Activate();
    }
    Frame();
  }
  // Every store is of the whole total.
  for (const std::string& text : lib_.saved) EXPECT_EQ(text, "5000");
  EXPECT_FALSE(lib_.saved.empty());
  // One for "letters", which closes the dialog without moving money, and one for "2000".
  EXPECT_EQ(client_->characters, 2) << "OK sends the picture; Cancel and a refusal do not";
  // Opened again, the dialog shows the reserve instead of the entry.
  ControlsDialog::Open();
  ControlsDialog* d = ControlsDialog::Current();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Entry(), nullptr);
  EXPECT_STREQ(d->BankHeading()->GetText(), "Reserve Bank");
  EXPECT_STREQ(d->Prompt()->GetText(), "Your reserve bank balance is:\n\n$3,000");
  d->OkButton()->Activate();
  // With no entry to read, OK must leave the reserve alone.
  EXPECT_EQ(session_->GetReserveBank(), 3000);
  // The table bank moves; the stored total is always bank and reserve.
  session_->SaveOnlineBank(2250);
  // 2,250 at the table and 3,000 aside.
  EXPECT_EQ(lib_.saved.back(), "5250");
}

}  // namespace
