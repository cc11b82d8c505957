/*
 * Keeps the client's copy of a networked poker table and carries plays between the person and the
 * server. HandleServerMessage sorts messages by type and length and replaces the table, replaces
 * one seat or hands a play to OnPlay, which changes t_, redraws and then starts a card script or
 * offers a dialog. The Send methods turn dialog answers into messages and mark the seat as having
 * answered; bets, pots and cards change only when the server's message comes in. onTable_ says how
 * many cards of each seat are laid out, and code_ decides which game's rules apply.
 */
#include "netpoker/online/PokerVELK.h"
#include "netpoker/online/PokerCardScripts.h"
#include "netpoker/online/PokerWire.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "net/TableClientVELK.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/KIVRoomPoker.h"
#include "platform/host/WinMessages.h"

namespace {

using namespace netpoker;
using namespace pokerwire;
using net::PokerPlayMessage;
using net::PokerSeatRecord;

PokerVELK* g_client = nullptr;

// Seats are announced with version 20, while records up to 29 are accepted; from 30 on ApplySeat
// closes the table.
constexpr int8_t kMySeatVersion = 20;
constexpr int8_t kNewestVersion = 29;

// The lowest seat whose mark is exactly 1, or -1 for none, which callers have to check before
// using it as an index.
int FirstMarked(const PokerPlayMessage& m) {
  for (int s = 0; s < net::kPokerSeats; ++s)
    if (m.seats[s] == 1) return s;
  return -1;
}

}  // namespace

PokerVELK::PokerVELK(VELK* session) : ClientVELK(session) {
  onTable_.fill(kAllCards);
  g_client = this;
  SetPokerClient(this);
}

PokerVELK::~PokerVELK() { Detach(); }

GameVELK* PokerVELK::Make(VELK* session) { return new PokerVELK(session); }

void PokerVELK::OpenChatLog(int32_t x, int32_t y, int32_t lines) {
  if (VELK* s = GetSession()) s->OpenChatLog(x, y, lines);
}

void PokerVELK::CreateChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style) {
  if (VELK* s = GetSession()) s->CreateChatBalloon(seat, x, y, style);
}
PokerVELK* PokerVELK::Current() { return g_client; }

// Each pointer is cleared only if it still names this client, so the late end of an old client
// does not unhook a newer one. Calling it twice does no harm, as the destructor calls it too.
void PokerVELK::Detach() {
  if (g_client == this) g_client = nullptr;
  if (ThePokerClient() == this) SetPokerClient(nullptr);
}

int32_t PokerVELK::IsGameActive() { return TheKIVGame() ? 1 : 0; }
int32_t PokerVELK::IsReadyForMessages() { return TheKIVGame() && TheKIVGame()->IsReadyForMessages() ? 1 : 0; }

void PokerVELK::OnPlayersKnown() {
  if (VELK* s = GetSession()) s->LoadOnlineBank();
}

// All fields but the seat number are zero, so the record describes the seat as no longer present.
int32_t PokerVELK::OnPlayerLeft(int32_t player) {
  PokerSeatRecord r{};
  r.head.seat = static_cast<int8_t>(player);
  if (VELK* s = GetSession()) s->SendToServer(0x43, &r, sizeof r);
  return 0;
}

// The tens give the game and the units the stake: Texas Hold'em at $100 is 40 + 1 = 41. Later
// matches overwrite earlier ones, so the order counts: "$2500" also contains "$25", and the
// lowball name contains the plain draw's. If either part is missing the result is -1.
int8_t PokerVELK::CodeOfOption(const char* option) {
  const std::string text = option ? option : "";
  int8_t stake = -1;
  if (text.find("$25") != std::string::npos) stake = 0;
  if (text.find("$100") != std::string::npos) stake = 1;
  if (text.find("$500") != std::string::npos) stake = 2;
  if (text.find("$2,500") != std::string::npos || text.find("$2500") != std::string::npos) stake = 3;
  int8_t game = -1;
  if (text.find("5-Card Draw") != std::string::npos) game = 10;
  if (text.find("5-Card Draw Lowball") != std::string::npos) game = 20;
  if (text.find("7-Card Stud") != std::string::npos) game = 30;
  if (text.find("Texas Hold'em") != std::string::npos) game = 40;
  return game < 0 || stake < 0 ? -1 : static_cast<int8_t>(game + stake);
}

// Read from the session's option on first use and then kept; while the code is still negative,
// each call tries again.
int16_t PokerVELK::TableCode() {
  if (code_ < 0 && GetSession()) {
    char option[VELK::kOptionBuffer] = {};
    GetSession()->GetGameOption("game", option);
    code_ = CodeOfOption(option);
  }
  return code_;
}

// An unknown code gives -1 / 10 = 0 and so takes the title of plain five-card draw, just as
// Family() falls back to draw.
int16_t PokerVELK::TitleType() const {
  const int type = code_ / 10;
  return static_cast<int16_t>(type == 2 ? 13 : type == 3 ? 10 : type == 4 ? 7 : 12);
}

int PokerVELK::Family() const {
  const int game = code_ / 10;
  return game == 3 ? kFamilyStud : game == 4 ? kFamilyHoldem : kFamilyDraw;
}

// The session's player number serves as the seat index. Callers must test for -1 before they index
// t_.seats.
int32_t PokerVELK::OwnSeat() const {
  const int32_t me = GetSession() ? GetSession()->GetMyPlayerNumber() : -1;
  return me >= 0 && me < net::kPokerSeats ? me : -1;
}

int64_t PokerVELK::ShownBankCents() const {
  KIVPokerGame* game = TheKIVGame();
  const int32_t me = OwnSeat();
  KIVPokerPlayer* p = game && me >= 0 ? game->GetPlayer(me) : nullptr;
  // Widened before the multiplication, since a bank of 21,474,837 times 100 no longer fits in 32
  // bits. An unknown bank stays -1 instead of becoming -100.
  return p && p->GetBank() >= 0 ? int64_t(p->GetBank()) * 100 : -1;
}

uint32_t PokerVELK::IsPartialBankSet(int16_t seat) const {
  return seat >= 0 && seat < net::kPokerSeats && t_.seats[seat].partialBank ? 1 : 0;
}

const char* PokerVELK::WaitingFor() const {
  if (!Asked()) return "";
  // The ante is the hand's stake; a bet or a draw is a turn.
  return t_.phase == 1 ? "my-bet" : t_.phase == 3 || t_.phase == 4 ? "my-turn" : "";
}

// The server's request sets doIt; the Send methods set didIt at once, without waiting for a reply,
// so a question counts as open only until it is answered.
bool PokerVELK::Asked() const {
  const int32_t me = OwnSeat();
  return me >= 0 && t_.seats[me].head.doIt && !t_.seats[me].head.didIt;
}

// ---- what the person sends -------------------------------------------------------------

void PokerVELK::SendPlay(const PokerPlayMessage& m) {
  if (VELK* s = GetSession()) s->SendToServer(net::kMyPlay, &m, sizeof m);
}

void PokerVELK::ResetTable() {
  // The code is dropped and read again before the table is cleared, because t_.gameCode, the
  // family and the title below are taken from it.
  code_ = -1;
  TableCode();
  t_ = net::PokerTableState{};
  t_.gameCode = code_;
  t_.betToMatch = t_.roundTotal = -1;
  t_.seatToAct = t_.dealer = t_.deckIndex = -1;
  for (int s = 0; s < net::kPokerSeats; ++s) {
    PokerSeatRecord& r = t_.seats[s];
    r.head.seat = static_cast<int8_t>(s);
    r.bank = r.seatBet = r.lastAmount = r.lastRaise = -1;
    r.lastAction = -1;
  }
  mirror_ = KIVTableMirror{};
  onTable_.fill(kAllCards);
  if (KIVPokerGame* game = TheKIVGame()) {
    if (GetSession()) {
      char option[VELK::kOptionBuffer] = {};
      GetSession()->GetGameOption("game", option);
      if (qorGame* g = GetGame()) g->SetTitle(option[0] ? option : nullptr);
    }
    game->SetFamily(Family());
    game->ShowPotText(0);
    game->ShowGameTitle(TitleType());
  }
}

void PokerVELK::SendMySeat() {
  const int32_t me = OwnSeat();
  if (me < 0) return;
  // Works on a copy: the version, bank and character filled in here do not touch t_.
  PokerSeatRecord r = t_.seats[me];
  r.head.seat = static_cast<int8_t>(me);
  r.head.version = kMySeatVersion;
  r.bank = GetSession() ? GetSession()->GetOnlineBank() : -1;
  r.partialBank = 0;
  if (Game* g = GetCasinoGame()) r.head.character = static_cast<uint8_t>(g->GetPlayerCharacter());
  if (VELK* s = GetSession()) s->SendToServer(net::kMySeat, &r, sizeof r);
}

void PokerVELK::SendCharacter() {
  Game* g = GetCasinoGame();
  PokerPlayMessage m{};
  m.subCode = net::kSubCharacter;
  m.value = g ? g->GetPlayerCharacter() : 0;
  SendPlay(m);
}

void PokerVELK::SendPartialBank() {
  VELK* s = GetSession();
  if (!s) return;
  // A later request replaces one still waiting. It is sent now if the bank may change, otherwise
  // HandleServerMessage tries again after each message.
  waitingBuyIn_ = s->GetOnlineBank();
  SendWaitingBuyIn();
}

bool PokerVELK::MyBankMayChange() const {
  const int32_t me = OwnSeat();
  if (me < 0) return false;
  const PokerSeatRecord& r = t_.seats[me];
  switch (t_.phase) {
    case 0:  // no hand
    case 5:  // the showdown comes once the hand is settled
      return true;
    case 1: return !r.head.didIt;  // asked for the ante, not yet answered
    // A folded seat still belongs to the running hand and has to wait like one in play; only a
    // seat outside the hand may change its bank now.
    default: return r.head.present != kStateInHand && r.head.present != kStateFolded;
  }
}

void PokerVELK::SendWaitingBuyIn() {
  if (waitingBuyIn_ < 0 || !MyBankMayChange()) return;
  // Never more than the hand left me with.
  const int32_t bank = t_.seats[OwnSeat()].bank;
  PokerPlayMessage m{};
  m.subCode = net::kSubPartialBank;
  // With 5000 waiting and 3200 left, 3200 is sent; with an unknown bank of -1 the full 5000 goes.
  // The seat index is valid here because MyBankMayChange refuses when there is no own seat.
  m.value = bank >= 0 ? std::min(waitingBuyIn_, bank) : waitingBuyIn_;
  // Cleared so that the request goes out once and not again after the next message.
  waitingBuyIn_ = -1;
  SendPlay(m);
}

void PokerVELK::SendAnte() {
  const int32_t me = OwnSeat();
  KIVRoomPoker* room = TheKIVRoom();
  if (me < 0 || !room) return;
  // Besides closing the question, this stops MyBankMayChange from allowing a buy-in during the
  // ante phase from here on.
  t_.seats[me].head.didIt = 1;
  PokerPlayMessage m{};
  m.subCode = kAnte;
  m.value = room->GetAnswer(kPhaseAnte) == kAnswerAnte ? 1 : 0;
  SendPlay(m);
}

void PokerVELK::SendBet() {
  const int32_t me = OwnSeat();
  KIVRoomPoker* room = TheKIVRoom();
  if (me < 0 || !room) return;
  t_.seats[me].head.didIt = 1;
  const int32_t chosen = room->BetDialog() ? room->BetDialog()->GetAmount() : 0;
  const KIVBetMessage b = MakeBetMessage(room->GetAnswer(kPhaseMakePlay), chosen, mirror_, me);
  if (b.kind == KIVBetMessage::kNone) return;
  // Indexed by the kind of bet message, so its order must follow that enumeration: a call is sent
  // as 2, an open as 1. OnPlay reads the same numbers back, with 4 as the fold.
  static constexpr uint8_t kAction[] = {0, 0, 2, 1, 3, 4};  // none, check, call, open, raise, fold
  PokerPlayMessage m{};
  m.subCode = kBet;
  m.value = b.kind == KIVBetMessage::kFold ? 0 : b.amount;
  m.value2 = b.kind == KIVBetMessage::kRaise ? b.raise : 0;
  m.deck[0] = kAction[b.kind];
  SendPlay(m);
  if (room) room->HidePhaseDialogs();
}

void PokerVELK::SendDiscards() {
  const int32_t me = OwnSeat();
  KIVRoomPoker* room = TheKIVRoom();
  KIVPokerGame* game = TheKIVGame();
  if (me < 0 || !room || !game) return;
  t_.seats[me].head.didIt = 1;
  PokerPlayMessage m{};
  m.subCode = kDiscard;
  const auto& hand = game->GetPlayer(me)->Hand();
  int n = 0;
  for (size_t i = 0; i < 5 && i < hand.size(); ++i)
    if (room->GetDiscardMark(4 - static_cast<int32_t>(i))) m.discards[n++] = hand[i]->GetValue();
  SendPlay(m);
}

void PokerVELK::SaveMyBank() {
  const int32_t me = OwnSeat();
  // An unknown bank of -1 is not written over the saved one.
  if (me >= 0 && t_.seats[me].bank >= 0 && GetSession()) GetSession()->SaveOnlineBank(t_.seats[me].bank);
}

// ---- what the server sends -----------------------------------------------------------------

void PokerVELK::HandleServerMessage(int32_t, char type, const uint8_t* payload, int32_t length) {
  if (closed_ || !payload) return;
  // A buy-in that waited for the hand's end goes once the message has been applied.
  struct AfterMessage {
    PokerVELK* client;
    // Being a destructor, this runs on each return below. closed_ is tested here again because
    // ApplySeat may have set it during this very message.
    ~AfterMessage() {
      if (!client->closed_) client->SendWaitingBuyIn();
    }
  } after{this};
  if (type == 'P' && length == int32_t(sizeof(net::PokerTableState))) {
    net::PokerTableState st;
    std::memcpy(&st, payload, sizeof st);
    for (int s = 0; s < net::kPokerSeats; ++s) {
      // The first marked seat decides. If it is another person's, only that record is taken over;
      // if it is my own, or no seat is marked, the whole table is.
      if (!st.seats[s].head.updateMarker) continue;
      if (s != OwnSeat()) {
        if (ApplySeat(st.seats[s])) Render();
        return;
      }
      break;
    }
    // The records are looked through before t_ is replaced, so a refused table leaves the previous
    // state as it was.
    for (const PokerSeatRecord& r : st.seats) {
      if (r.head.version > kNewestVersion) {
        ApplySeat(r);
        return;
      }
      // Out of date since an earlier table: the first person is shown, no
      // more, and nothing of the table is kept.
      if (r.head.present && TableClientVELK::IsOutOfDate()) return ShowSeatOnly(r);
    }
    t_ = st;
    Render();
    // This message carries no betting limits, hence the zeros; a dialog already open stays as it
    // is.
    if (!IsPhaseDialogOpen()) ShowAppropriateDialog(0, 0, 0);
    return;
  }
  if (type == 'R' && length == int32_t(sizeof(PokerSeatRecord))) {
    PokerSeatRecord r;
    std::memcpy(&r, payload, sizeof r);
    if (ApplySeat(r)) Render();
    return;
  }
  if (type != 'Q') return;
  // A 'Q' message is either a whole table or a single play, told apart by length alone; other
  // lengths are dropped.
  if (length == int32_t(sizeof(net::PokerTableState))) {
    std::memcpy(&t_, payload, sizeof t_);
    Render();
    const int32_t me = OwnSeat();
    if (me >= 0 && t_.seats[me].head.present == kStateInHand) SaveMyBank();
    return;
  }
  if (length != int32_t(sizeof(PokerPlayMessage))) return;
  PokerPlayMessage m;
  std::memcpy(&m, payload, sizeof m);
  // Ends the text inside its array whatever bytes arrived, so a reader cannot run past it.
  m.handText[sizeof m.handText - 1] = 0;
  OnPlay(m);
}

void PokerVELK::ShowSeatOnly(const PokerSeatRecord& r) {
  KIVPokerGame* game = TheKIVGame();
  KIVPokerPlayer* p = game ? game->GetPlayer(r.head.seat) : nullptr;
  if (!p) return;
  if (BoardCharacter* figure = p->Figure()) {
    figure->SetType(kCharacterHuman, 1);
    char name[net::kNameSize] = {};
    // One byte less than the buffer is copied, so a name that fills its field still ends in a
    // zero.
    std::memcpy(name, r.head.name, sizeof name - 1);
    if (figure->GetPlaqueObject()) figure->GetPlaqueObject()->SetName(name);
  }
  p->SetPlayerKind(kHumanPlayer);
  p->SetBank(r.bank);
  p->ShowSeat();
  p->UpdateBankText(0);
}

// Returns true only when t_ was changed, which tells the caller to redraw. The seat number is
// checked first because it indexes the table.
bool PokerVELK::ApplySeat(const PokerSeatRecord& r) {
  if (r.head.seat < 0 || r.head.seat >= net::kPokerSeats) return false;
  if (r.head.present && r.head.version <= kNewestVersion && TableClientVELK::IsOutOfDate()) {
    ShowSeatOnly(r);
    return false;
  }
  // closed_ is set before the message box, so a server message arriving meanwhile is ignored and
  // no waiting buy-in is sent.
  if (r.head.version > kNewestVersion) {
    // A newer program sits at this table: this one cannot follow it, nor,
    // while it runs, any other table's.
    closed_ = true;
    TableClientVELK::MarkOutOfDate();
    CasinoRoom::ShowMessage(
        "Your copy of Tavlo Internet Poker has an out-of-date version number.  Please update or reinstall.",
        "Network Game", host::MB_OK | host::MB_ICONEXCLAMATION);
    if (VELK* s = GetSession()) s->CloseGame();
    if (Game* g = GetCasinoGame()) g->RequestRoom(kRoomNetworkWaiting);
    return false;
  }
  PokerSeatRecord& mine = t_.seats[r.head.seat];
  mine = r;
  mine.head.name[net::kNameSize - 1] = 0;
  mine.handText[sizeof mine.handText - 1] = 0;
  return true;
}

// The seats array has two uses: ante, deal and added cards carry each seat's new state in it,
// while bets and discards mark the acting seat with 1. The cases only prepare the change; drawing,
// card script and dialog follow in that order at the end.
void PokerVELK::OnPlay(const PokerPlayMessage& m) {
  net::PokerTableState& t = t_;
  const int family = Family();
  const int dealt = family == kFamilyStud ? 3 : family == kFamilyHoldem ? 2 : 5;
  int32_t minimum = 0, maximum = 0;
  uint32_t permission = 0;
  bool offer = false;
  qorScript* cards = nullptr;  // the card script the message starts
  switch (m.subCode) {
    case kResetRound:
      t.seatToAct = -1;
      t.roundTotal = 0;
      for (PokerSeatRecord& r : t.seats) {
        r.lastAmount = -1;
        r.discarded = 0;
        if (t.phase != 6 && t.phase != 1 && r.head.present == kStateInHand) r.head.gameByte = 0;
      }
      break;
    case kRequestAnte:
      t.phase = 1;
      t.ante = m.value;
      t.pot = t.betToMatch = 0;
      for (PokerSeatRecord& r : t.seats) {
        const int s = &r - t.seats;
        r.head.present = m.seats[s];
        r.head.doIt = m.seats[s] == kStateInHand;
        r.head.didIt = 0;
        r.head.gameByte = m.seats[s] == kStateSitOut ? 2 : 0;
        r.seatBet = 0;
        r.winner = r.handShown = 0;
        std::memset(r.cards, 0, sizeof r.cards);
        std::memset(r.handText, 0, sizeof r.handText);
      }
      offer = true;
      break;
    case kAnte:
      t.betToMatch = std::max(t.betToMatch, m.value);
      for (PokerSeatRecord& r : t.seats) {
        const int s = &r - t.seats;
        // A zero means the message does not concern this seat, unlike in the ante request, where
        // it is stored as the state.
        if (!m.seats[s]) continue;
        r.head.present = m.seats[s];
        r.head.didIt = 1;
        if (m.seats[s] != kStateInHand) {
          r.head.gameByte = 2;
          continue;
        }
        r.head.gameByte = 1;
        // The value is taken from each seat newly in: two seats at an ante of 5 make a pot of 10,
        // while betToMatch stays 5.
        r.bank -= m.value;
        r.seatBet = m.value;
        t.pot += m.value;
        if (s == OwnSeat()) SaveMyBank();
      }
      break;
    case kRequestDeal: {
      t.phase = 2;
      t.dealer = static_cast<int8_t>(m.value);
      std::memcpy(t.deck, m.deck, kDeckCards);
      int index = 0;
      for (PokerSeatRecord& r : t.seats) {
        const int s = &r - t.seats;
        r.head.present = m.seats[s];
        r.winner = r.handShown = 0;
        r.head.gameByte = 0;
        std::memset(r.cards, 0, sizeof r.cards);
        if (m.seats[s] != kStateInHand) continue;
        // Seats take their cards in blocks: at hold'em the first seat in the hand gets deck[0] and
        // deck[1], the next deck[2] and deck[3]. The script's round-by-round order is for show
        // only.
        for (int k = 0; k < dealt && index < kDeckCards; ++k) r.cards[k] = t.deck[index++];
      }
      t.deckIndex = static_cast<int8_t>(index);
      // The deal flies card by card from the dealer's place; a dealer that is
      // no seat of the table has no place to deal from, and the hands are laid
      // out at once.
      if (IsTableSeat(t.dealer)) {
        // Nothing counts as laid yet when the table is redrawn below; a card already in a hand
        // would get no flight from DealCardTo.
        onTable_.fill(0);
        cards = new DealDrawScriptVELK(ShuffleTicks(true));
      }
      break;
    }
    case kRequestBet:
    case kRequestDiscards: {
      t.phase = m.subCode == kRequestBet ? 3 : 4;
      const int s = FirstMarked(m);
      t.seatToAct = static_cast<int8_t>(s);
      // Earlier questions are wiped first, so at most one seat is asked; without a marked seat
      // nobody is.
      for (PokerSeatRecord& r : t.seats) r.head.doIt = r.head.didIt = 0;
      if (s >= 0) {
        t.seats[s].head.doIt = 1;
        t.seats[s].head.gameByte = 3;
        std::memcpy(t.seats[s].handText, m.handText, sizeof m.handText);
      }
      if (m.subCode == kRequestBet) minimum = m.value, maximum = m.value2, permission = m.deck[0];
      offer = true;
      break;
    }
    case kBet: {
      const int s = FirstMarked(m);
      if (s < 0) {
        if (VELK* session = GetSession()) session->SendToServer(0x41, nullptr, 0);
        return;
      }
      PokerSeatRecord& r = t.seats[s];
      const int8_t action = static_cast<int8_t>(m.deck[0]);
      r.lastAction = action;
      r.lastAmount = m.value;
      r.lastRaise = m.value2;
      r.head.gameByte = static_cast<uint8_t>(5 + std::clamp<int>(action, 0, 4));
      r.head.didIt = 1;
      if (action == 4) {
        r.head.present = kStateFolded;
        std::memset(r.cards, 0, sizeof r.cards);
      } else if (m.value > 0) {
        // The value is what the seat adds now, not its total: with 10 in and 30 to match, a call
        // of 20 brings seatBet to 30, leaves betToMatch at 30 and adds 20 to the pot.
        r.seatBet += m.value;
        r.bank -= m.value;
        t.pot += m.value;
        t.betToMatch = std::max(t.betToMatch, r.seatBet);
        t.roundTotal += m.value;
        if (s == OwnSeat()) SaveMyBank();
      }
      break;
    }
    case kDiscard: {
      const int s = FirstMarked(m);
      if (s < 0) {
        if (VELK* session = GetSession()) session->SendToServer(0x41, nullptr, 0);
        return;
      }
      PokerSeatRecord& r = t.seats[s];
      int n = 0;
      while (n < 5 && m.discards[n]) ++n;
      r.head.didIt = 1;
      r.discarded = 1;
      r.head.gameByte = 4;
      r.discardCount = static_cast<uint8_t>(n);
      r.reshuffle = static_cast<uint8_t>(m.value != 0);
      std::memcpy(t.deck, m.deck, kDeckCards);
      // For a seat no longer in the hand the draw is recorded, but no cards move and no script
      // starts.
      if (r.head.present != kStateInHand) break;
      // The discards leave the hand (another seat's travel hidden: as many backs).
      uint8_t kept[7] = {};
      int k = 0, removed = 0;
      for (int i = 0; i < 5; ++i) {
        const uint8_t c = r.cards[i];
        bool out = false;
        for (int d = 0; d < n && !out; ++d) out = c && m.discards[d] == c && removed < n;
        if (out) ++removed;
        else if (c) kept[k++] = c;
      }
      // Hidden cards match none of the discards, so all five would be kept. The cut makes room:
      // with n = 2, k drops from 5 to 3 and the replacements go to slots 3 and 4.
      k = std::min(k, 5 - n);
      std::memset(r.cards, 0, sizeof r.cards);
      std::memcpy(r.cards, kept, size_t(k));
      // An index outside the deck is pulled to its edge; at kDeckCards the loop below copies
      // nothing.
      int index = std::clamp<int>(m.value2, 0, kDeckCards);
      for (int i = 0; i < n && index < kDeckCards; ++i) r.cards[k + i] = t.deck[index++];
      t.deckIndex = static_cast<int8_t>(index);
      // The kept cards stay; the replacements fly in one after the other.
      onTable_[s] = static_cast<int8_t>(k);
      cards = new DiscardDrawScriptVELK(s, ShuffleTicks(r.reshuffle != 0));
      break;
    }
    case kRequestAddCards: {
      t.dealer = static_cast<int8_t>(m.value);
      std::memcpy(t.deck, m.deck, kDeckCards);
      int index = std::clamp<int>(m.value2, 0, kDeckCards);
      const bool fly = IsTableSeat(t.dealer);
      for (PokerSeatRecord& r : t.seats) {
        const int s = &r - t.seats;
        r.head.present = m.seats[s];
        if (m.seats[s] != kStateInHand || index >= kDeckCards) continue;
        uint8_t* slot = std::find(r.cards, r.cards + 7, 0);
        // Set to the count before the new card, so the old ones stay down and just the new one
        // flies. With all seven slots full, nothing is stored.
        if (fly) onTable_[s] = static_cast<int8_t>(slot - r.cards);
        if (slot != r.cards + 7) *slot = t.deck[index];
        // Stud gives each seat its own card, the other games one shared card. From index 20 with
        // three seats, stud deals 20, 21 and 22 and ends at 23; hold'em gives card 20 to all and
        // ends at 21.
        if (family == kFamilyStud) ++index;
      }
      if (family != kFamilyStud && index < kDeckCards) ++index;
      t.deckIndex = static_cast<int8_t>(index);
      if (fly) cards = new AddCardsScriptVELK();
      break;
    }
    case net::kSubCharacter:
      for (PokerSeatRecord& r : t.seats)
        if (m.seats[&r - t.seats]) r.head.character = static_cast<uint8_t>(m.value);
      break;
    case net::kSubPartialBank:
      for (PokerSeatRecord& r : t.seats) {
        const int s = &r - t.seats;
        if (!m.seats[s]) continue;
        // My buy-in taken: the rest of the bank the table held waits in the reserve.
        if (s == OwnSeat() && !r.partialBank && r.bank >= 0) {
          // Must run before r.bank is overwritten, as it needs both the old bank and the buy-in.
          // Once partialBank is set, a repeated message does not take the buy-in again.
          if (VELK* session = GetSession()) session->TakeBuyIn(r.bank, m.value);
        }
        r.partialBank = 1, r.bank = m.value;
      }
      break;
    default: break;
  }
  Render();
  // StartCardScript takes over the script here, after the redraw. No message sets both a script
  // and an offer, so a dialog never opens over cards started by the same message.
  if (cards) StartCardScript(cards);
  if (offer) ShowAppropriateDialog(minimum, maximum, permission);
}

