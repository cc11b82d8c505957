/*
 * Runs the test table's client and draws its room. The client reports this seat, brings the online
 * bank into line with the server's figures and answers a request for a stake with zero, while the
 * room prints the results as four text lines. The two find each other through file-level pointers
 * and carry on without the other when it is null. Game messages wait until the room object exists,
 * and a handled server message ends by refreshing the room's text.
 */
#include "net/LedgerVELK.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/Game.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "net/proto/Games.h"
#include "platform/system/Debug.h"

namespace {

// The newest client and room. Their destructors clear a pointer only while it still names the
// object being destroyed, so a replacement built before the old one dies stays current.
LedgerVELK* g_client = nullptr;
RoomNetTest* g_room = nullptr;

constexpr int32_t kLineFont = 2;
constexpr int32_t kLineWidth = 300, kLineHeight = 20;
constexpr int32_t kFirstLineY = 210, kLinePitch = 22;
// The chat window under the panel, and a balloon over each corner of it.
constexpr int32_t kChatX = 180, kChatY = 322, kChatLines = 5;
struct Balloon {
  int32_t seat, x, y, style;
};
constexpr Balloon kBalloons[] = {{0, 0, 12, 2}, {1, 400, 12, 0}, {2, 0, 300, 2}, {3, 400, 300, 0}};

// A comma goes in wherever the digits left are a multiple of three: 1234567 has seven digits, so
// commas fall before the second (six left) and the fifth (three left), giving $1,234,567. The sign
// is taken off first so that it is not counted as a digit: -5000 becomes -$5,000.
void Dollars(char* out, size_t size, int64_t dollars) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(dollars < 0 ? -dollars : dollars));
  std::string grouped;
  const size_t n = std::strlen(digits);
  for (size_t i = 0; i < n; ++i) {
    // Testing i first keeps a comma off the front of numbers such as 500, where three digits are
    // left at the very start.
    if (i && (n - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  std::snprintf(out, size, "%s$%s", dollars < 0 ? "-" : "", grouped.c_str());
}

}  // namespace

LedgerVELK::LedgerVELK(VELK* session) : ClientVELK(session) {
  g_client = this;
  char option[VELK::kOptionBuffer] = {};
  // Without a session the zeroed buffer makes the option an empty string, and the stake below
  // stays at index 0.
  if (session) session->GetGameOption("game", option);
  option_ = option;
  int stake = 0;
  for (int s = 0; s < net::kStakeCount; ++s)
    if (option_.find(net::StakeText(s)) != std::string::npos) stake = s;
  // The highest stake index whose text occurs in the option decides the code, because later
  // matches replace earlier ones.
  tableCode_ = net::InfoOf(net::GameKind::kLedger).tableCodes[stake];
}

LedgerVELK::~LedgerVELK() {
  if (g_client == this) g_client = nullptr;
}

GameVELK* LedgerVELK::Make(VELK* session) { return new LedgerVELK(session); }
LedgerVELK* LedgerVELK::Current() { return g_client; }

int32_t LedgerVELK::IsGameActive() { return RoomNetTest::Current() ? 1 : 0; }
int32_t LedgerVELK::IsReadyForMessages() { return RoomNetTest::Current() ? 1 : 0; }

void LedgerVELK::OnPlayersKnown() {
  // Touch nothing of this object after the call: on a lost connection LoadOnlineBank() calls
  // CloseGame(), which deletes the client.
  if (VELK* s = GetSession()) s->LoadOnlineBank();
}

int32_t LedgerVELK::OnPlayerLeft(int32_t) {
  // This table keeps no record of a departed seat: a bare acknowledgement.
  if (VELK* s = GetSession()) s->SendToServer(net::kAcknowledge, nullptr, 0);
  return 0;
}

void LedgerVELK::SendMySeat() {
  VELK* s = GetSession();
  if (!s) return;
  // Value-initialised, so fields not set below go out as zero. The name is cut to fit and keeps
  // its terminator.
  net::LedgerSeatRecord r{};
  r.head.version = net::InfoOf(net::GameKind::kLedger).clientVersion;
  r.head.present = 1;
  r.head.seat = static_cast<int8_t>(s->GetMyPlayerNumber());
  std::snprintf(r.head.name, sizeof r.head.name, "%s", s->PlayerName(s->GetMyPlayerNumber()));
  r.bank = s->GetOnlineBank();
  s->SendToServer(net::kMySeat, &r, sizeof r);
}

// A kPlay message comes in two forms told apart by length alone: a PlayMessage, or a whole table
// state. A payload is copied only when its length matches exactly; other messages change nothing
// here and merely cause a refresh.
void LedgerVELK::HandleServerMessage(int32_t, char type, const uint8_t* payload, int32_t length) {
  VELK* s = GetSession();
  if (!s || !payload) return;
  const int32_t me = s->GetMyPlayerNumber();
  if (type == net::kTableState && length == int32_t(sizeof(net::LedgerTableState))) {
    net::LedgerTableState st;
    std::memcpy(&st, payload, sizeof st);
    round_ = st.round;
    // The table's figure is the whole account; what is set aside in the
    // reserve stays out of the table bank, so the stored total is the account.
    if (me >= 0 && me < net::kTableSeats && st.seats[me].bank >= 0) {
      // With an account of 7000 and a reserve of 2000 the table bank becomes 5000, and
      // SaveOnlineBank() adds the reserve back to store 7000. An unchanged bank is not stored
      // again.
      const int32_t bank = std::max(0, st.seats[me].bank - s->GetReserveBank());
      if (bank != s->GetOnlineBank()) s->SaveOnlineBank(bank);
    }
  } else if (type == net::kPlay && length == int32_t(sizeof(net::PlayMessage))) {
    net::PlayMessage play;
    std::memcpy(&play, payload, sizeof play);
    // The range test on the seat must come before the index into play.seats, since a player
    // without a seat may have a number outside the array.
    if (play.subCode == net::kLedgerRequestBet && me >= 0 && me < net::kTableSeats && play.seats[me]) {
      // This seat stakes nothing: it sits the round out.
      net::PlayMessage answer{};
      answer.subCode = net::kLedgerBet;
      answer.value = 0;
      s->SendToServer(net::kMyPlay, &answer, sizeof answer);
      ++satOut_;
    }
  } else if (type == net::kPlay && length == int32_t(sizeof(net::LedgerTableState))) {
    net::LedgerTableState st;
    std::memcpy(&st, payload, sizeof st);
    // This form moves the round number only; the bank follows kTableState messages.
    round_ = st.round;
  }
  if (RoomNetTest* room = RoomNetTest::Current()) room->Refresh();
}

void LedgerVELK::Detach() {
  if (g_client == this) g_client = nullptr;
}

// ---- the room ------------------------------------------------------------------

qorRoom* BuildNetTestRoom() { return new RoomNetTest(); }

RoomNetTest::RoomNetTest() {
  g_room = this;
  SetPic(kPicture);
}

RoomNetTest::~RoomNetTest() {
  if (g_room == this) g_room = nullptr;
}

RoomNetTest* RoomNetTest::Current() { return g_room; }

void RoomNetTest::Init() {
  CasinoRoom::Init();
  qorView* panel = owned_.Make<qorView>();
  panel->Init();
  panel->SetView(kPanelView);
  panel->SetPriority(1);
  panel->Center();
  panel->Show();
  for (int32_t i = 0; i < kLines; ++i) {
    qorText* line = owned_.Make<qorText>();
    line->Init();
    line->SetPriority(10);
    line->SetFont(kLineFont);
    line->SetWidth(kLineWidth);
    line->SetHeight(kLineHeight);
    line->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
    // Lines are centred on a width of 640, so x is 170, and y runs 210, 232, 254, 276. The room's
    // owned_ holds the text objects; lines_ merely borrows them.
    line->SetPosition((640 - kLineWidth) / 2, kFirstLineY + i * kLinePitch);
    line->Show();
    lines_[i] = line;
  }
  Refresh();
}

void RoomNetTest::Step() {
  CasinoRoom::Step();
  // The table hears who sits here once the room stands; the chat opens with it.
  if (!seated_) {
    // Set before anything else and whether or not a session exists, so the seat is announced and
    // the balloons are made once per room.
    seated_ = true;
    if (VELK* s = VELK::Current()) {
      s->OpenChatLog(kChatX, kChatY, kChatLines);
      for (const Balloon& b : kBalloons) s->CreateChatBalloon(b.seat, b.x, b.y, b.style);
    }
    if (LedgerVELK* client = LedgerVELK::Current()) client->SendMySeat();
  }
}

void RoomNetTest::Refresh() {
  VELK* s = VELK::Current();
  LedgerVELK* client = LedgerVELK::Current();
  // The constructor already publishes the room, so a message can bring a refresh before Init() has
  // made the lines. Init() fills them all before its own refresh, so testing the first is enough.
  if (!s || !client || !lines_[0]) return;
  char text[160];
  lines_[0]->SetText(client->Option().c_str());
  char bank[40];
  Dollars(bank, sizeof bank, s->GetOnlineBank());
  std::snprintf(text, sizeof text, "Online bank: %s", bank);
  if (s->GetReserveBank() > 0) {
    char reserve[40];
    Dollars(reserve, sizeof reserve, s->GetReserveBank());
    std::snprintf(text, sizeof text, "Online bank: %s (reserve %s)", bank, reserve);
  }
  lines_[1]->SetText(text);
  std::string players;
  for (int32_t p = 0; p < VELK::kPlayers; ++p) {
    if (!s->IsPlayerPresent(p)) continue;
    if (!players.empty()) players += ", ";
    players += s->PlayerName(p);
  }
  // A long list of names is cut at the buffer's 160 bytes.
  std::snprintf(text, sizeof text, "At the table: %s", players.c_str());
  lines_[2]->SetText(text);
  std::snprintf(text, sizeof text, "Rounds sat out: %d", client->RoundsSatOut());
  lines_[3]->SetText(text);
}
