/*
 * Keeps one table record in step with the server and draws the room from it. OnPlay edits the
 * record through T() for each play message and normally ends in Show(), which copies it into a
 * view for the room; OnStatePlay instead overwrites the whole record at the showdown. A request
 * for this seat opens myBet_ or myAction_, and sending the answer or seeing it come back closes
 * them. After a played hand held_ makes ControllerReady() false until the room calls
 * EndOfHandShown().
 */
#include "games/blackjack/net/BlackjackVELK.h"

#include <cstring>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "games/blackjack/Bj.h"
#include "net/VELK.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "platform/host/WinMessages.h"

namespace {

namespace bp = net::bjplay;
BlackjackVELK* g_client = nullptr;

}  // namespace

BlackjackVELK::BlackjackVELK(VELK* session)
    : TableClientVELK(session, net::GameKind::kBlackjack, offsetof(net::BlackjackSeatRecord, partialBank)) {
  g_client = this;
  SetBjOnline(this);
  ResetTable();
}

BlackjackVELK::~BlackjackVELK() { Detach(); }

GameVELK* BlackjackVELK::Make(VELK* session) { return new BlackjackVELK(session); }
BlackjackVELK* BlackjackVELK::Current() { return g_client; }

void BlackjackVELK::Detach() {
  // Each registration is dropped only while it still points here, so destroying an old client
  // after a new one was made leaves the new one registered. A second call, such as the
  // destructor's after an explicit Detach(), changes nothing.
  if (g_client == this) g_client = nullptr;
  if (TheBjOnline() == this) SetBjOnline(nullptr);
}

int64_t BlackjackVELK::ShownBankCents() const {
  Bj* bj = TheBj();
  // Reads the room's own player rather than the table record, so this is the amount on screen; a
  // missing room, player or bank also gives -1.
  BjPlayer* me = bj && MySeat() >= 0 ? bj->GetPlayer(MySeat()) : nullptr;
  return me && me->GetBank() ? MoneyToCents(me->GetBank()->GetMoney()) : -1;
}

bool BlackjackVELK::ControllerExists() const { return TheBj() != nullptr; }

int16_t BlackjackVELK::DeriveTableCode(const std::string& option) const {
  // Only a blackjack table has a code; the last stake named wins.
  if (option.find("Blackjack") == std::string::npos) return 255;
  int16_t code = 255;
  // The order of the tests matters: "$2500" also contains "$25", so it first gets '2' and the last
  // test must replace that with '5'.
  if (option.find("$25") != std::string::npos) code = '2';
  if (option.find("$100") != std::string::npos) code = '3';
  if (option.find("$500") != std::string::npos) code = '4';
  if (option.find("$2,500") != std::string::npos || option.find("$2500") != std::string::npos) code = '5';
  return code;
}

void BlackjackVELK::ResetGameFields() {
  net::BlackjackTableState& t = T();
  t.reserved7 = t.nextCard = t.reserved9 = 0;
  std::memset(t.shoe, 0, sizeof t.shoe);
  bp::ResetRound(t);
  myBet_ = myAction_ = false;
  held_ = asking_ = false;
}

void BlackjackVELK::RoomOpened() {
  // The chat opens with the room: its window, and a balloon over each seat.
  // The seats' balloons (the fifth seat has none).
  static constexpr ChatBalloonPlace kChatBalloons[] = {{0, 341, 131, 2}, {1, 210, 199, 2}, {2, 183, 312, 5}, {3, 50, 131, 3}};
  OpenTableChat(kChatBalloons, std::size(kChatBalloons));
  ResetTable();
  SendMySeat();
  Show();
}

void BlackjackVELK::SendBet(int32_t dollars) {
  myBet_ = false;
  const int32_t me = MySeat();
  // Only the answered mark is set here. The stake leaves the bank when OnPlay handles kBet for
  // this seat, so taking it here as well would charge it twice.
  if (me >= 0) MutableHead(me).didIt = 1;
  SendPlay(bp::kBet, dollars);
}

void BlackjackVELK::SendAction(int32_t action) {
  myAction_ = false;
  const int32_t me = MySeat();
  if (me >= 0) MutableHead(me).didIt = 1;
  SendPlay(bp::kAction, action);
}

void BlackjackVELK::SendInsurance(bool yes) {
  const int32_t me = MySeat();
  if (me >= 0) {
    MutableHead(me).didIt = 1;
    T().seats[me].insurance = yes ? 1 : 0;
  }
  SendPlay(bp::kInsurance, yes ? 1 : 0);
}

void BlackjackVELK::EndOfHandShown() {
  if (!held_) return;
  // Clearing held_ lets waiting messages through again, and Show() then draws the table that the
  // reset had already cleared underneath.
  held_ = asking_ = false;
  Show();
}

void BlackjackVELK::OnSeatApplied(int32_t seat) {
  // Sitting down asks at the end of each hand. The server sends my seat again
  // whenever my bank changes (after every hand): that must not undo "Don't ask
  // me again".
  if (seat == MySeat() && !seated_) askAtEnd_ = seated_ = true;
  Show();
}

void BlackjackVELK::OnSeatCleared(int32_t seat) {
  // Forgetting the seat makes the next sit-down turn the end-of-hand question on again.
  if (seat == MySeat()) seated_ = false;
  Show();
}

void BlackjackVELK::SendPlayerLeft(int32_t player) {
  net::BlackjackSeatRecord left{};
  left.head.seat = static_cast<int8_t>(player);
  if (VELK* s = GetSession()) s->SendToServer(net::kPlayerLeftRecord, &left, sizeof left);
}

void BlackjackVELK::SaveMyBank() {
  const int32_t me = MySeat();
  VELK* s = GetSession();
  // A negative bank is no amount, so it must not be saved as the online bank.
  if (me < 0 || !s || !Head(me).present || T().seats[me].bank < 0) return;
  s->SaveOnlineBank(T().seats[me].bank);
}

void BlackjackVELK::OnPlay(const net::PlayMessage& play) {
  net::BlackjackTableState& t = T();
  const int32_t me = MySeat();
  const int32_t flagged = FirstFlagged(play);
  const bool mine = me >= 0 && flagged == me;
  switch (play.subCode) {
    case bp::kResetRound: {
      // The hand is over; the shoe and the next index stay. After a hand
      // played its showdown stays on the table for the end-of-hand pause or
      // dialog, and the next messages wait.
      bp::ResetRound(t);
      myBet_ = myAction_ = false;
      Bj* bj = TheBj();
      // With phase 0 or no room there is no finished hand to hold, so the cleared table is drawn
      // at once. Otherwise the return below skips Show(), since a redraw would wipe the showdown
      // off the screen.
      if (t.phase == 0 || !bj) break;
      held_ = true;
      asking_ = askAtEnd_;
      bj->ShowOnlineEndOfHand(asking_);
      return;
    }
    case bp::kRequestBet:
      SetPhase(bp::kPhaseBetting);
      t.currentSeat = -1;
      for (int32_t s = 0; s < net::kTableSeats; ++s) {
        MutableHead(s).doIt = play.seats[s] == 1;
        MutableHead(s).didIt = 0;
      }
      if (play.value) {
        // The table takes no bets: every program answers nothing at once.
        SendBet(0);
      } else {
        myBet_ = me >= 0 && play.seats[me] == 1;
      }
      break;
    case bp::kBet:
      if (flagged < 0) return SendAcknowledge();
      t.seats[flagged].bet = play.value;
      // A bank of 100 and a bet of 25 leave 75. A bank below the bet, including a negative one, is
      // left as it is.
      if (play.value > 0 && t.seats[flagged].bank >= play.value) t.seats[flagged].bank -= play.value;
      MutableHead(flagged).didIt = 1;
      if (mine) {
        myBet_ = false;
        SaveMyBank();
      }
      break;
    case bp::kRequestDeal: {
      uint32_t flags = 0;
      // Packs the dealt seats into one bit each: seats 0 and 2 give 1 + 4 = 5.
      for (int32_t s = 0; s < net::kTableSeats; ++s) flags |= play.seats[s] == 1 ? 1u << s : 0u;
      bp::Deal(t, flags);
      SetPhase(bp::kPhaseDealing);
      break;
    }
    case bp::kRequestInsurance: {
      SetPhase(bp::kPhaseInsurance);
      for (int32_t s = 0; s < net::kTableSeats; ++s) {
        MutableHead(s).doIt = play.seats[s] == 1;
        MutableHead(s).didIt = 0;
      }
      // Every program answers: yes only when asked, the bank covers half the
      // bet and the person says so.
      const bool asked = me >= 0 && play.seats[me] == 1;
      const net::BlackjackSeatRecord& mine = t.seats[me >= 0 ? me : 0];
      // Counted in cents, because half of an odd bet is not a whole dollar: a bet of 25 needs 25 *
      // 50 = 1250, so a bank of 12 with 50 cents just covers it. Without a seat the reference
      // falls on seat 0, but asked is then false and its numbers decide nothing.
      const int64_t free = int64_t(mine.bank) * 100 + (mine.bankCents > 0 ? mine.bankCents : 0);
      bool yes = false;
      if (asked && mine.bank >= 0 && free >= int64_t(mine.bet) * 50) {
        // Draws the table first, so the person sees the current cards behind the question.
        Show();
        yes = CasinoRoom::ShowMessage("Do you want to take Insurance?", "Insurance?",
                                      host::MB_YESNO | host::MB_ICONQUESTION) == host::IDYES;
      }
      SendInsurance(yes);
      break;
    }
    case bp::kInsurance:
      if (flagged < 0) return SendAcknowledge();
      t.seats[flagged].insurance = play.value ? 1 : 0;
      if (play.value) {
        // Half the bet leaves the bank: an odd bet's 50 cents first.
        net::BlackjackSeatRecord& r = t.seats[flagged];
        // A bank of 100 and a bet of 25 give 10000 - 1250 = 8750 cents, stored as 87 and 50. The
        // result stops at zero, so the bank can't turn negative and read as no amount.
        int64_t cents = int64_t(r.bank) * 100 + (r.bankCents > 0 ? r.bankCents : 0) - int64_t(r.bet) * 50;
        if (cents < 0) cents = 0;
        r.bank = static_cast<int32_t>(cents / 100);
        r.bankCents = static_cast<int8_t>(cents % 100);
      }
      MutableHead(flagged).didIt = 1;
      break;
    case bp::kRequestAction:
      SetPhase(bp::kPhasePlaying);
      // A nonzero value gives the turn to the dealer and names no player to wait for.
      if (play.value) {
        t.currentSeat = bp::kDealerSeat;
        if (bp::DealerMustDraw(t)) bp::DealerDraws(t);
        break;
      }
      if (flagged < 0) break;
      t.currentSeat = static_cast<int8_t>(flagged);
      if (mine) {
        // A natural has nothing to decide, so the answer goes out at once and the person is never
        // shown a turn.
        if (bp::IsNatural(t.seats[me])) {
          SendAction(bp::kNoAction);
        } else {
          myAction_ = true;
        }
      }
      break;
    case bp::kAction:
      // An action that names no seat touches none.
      if (flagged < 0) break;
      // Doubling or splitting stakes the bet again: a bank of 100 with a bet of 25 becomes 75. The
      // charge comes before ApplyAction so that it uses the bet as it stood before the action.
      if ((play.value == bp::kDouble || play.value == bp::kSplit) && t.seats[flagged].bank >= t.seats[flagged].bet)
        t.seats[flagged].bank -= t.seats[flagged].bet;
      bp::ApplyAction(t, flagged, play.value);
      MutableHead(flagged).didIt = 1;
      if (mine) myAction_ = false;
      break;
    default:
      return;
  }
  Show();
}

void BlackjackVELK::OnStatePlay(int32_t subCode, const uint8_t* state) {
  if (subCode != bp::kRequestShowdown) return;
  // The copy replaces every field, so the phase has to be set after it and the bank saved after
  // it; saving earlier would store the amount from before the payout.
  std::memcpy(MutableState().data(), state, sizeof(net::BlackjackTableState));
  SetPhase(bp::kPhaseShowdown);
  myBet_ = myAction_ = false;
  SaveMyBank();
  Show();
}

void BlackjackVELK::Show() {
  Bj* bj = TheBj();
  // showing_ drops a call that arrives while ShowOnline is still running, which would otherwise
  // re-enter the drawing.
  if (!bj || showing_) return;
  showing_ = true;
  const net::BlackjackTableState& t = Table();
  BjOnlineView view;
  view.phase = t.phase;
  view.currentSeat = t.currentSeat;
  std::memcpy(view.dealer, t.dealer, sizeof view.dealer);
  view.dealerPlays = t.currentSeat == bp::kDealerSeat || t.phase == bp::kPhaseShowdown;
  view.mySeat = MySeat();
  view.myBet = myBet_;
  view.myAction = myAction_;
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    const net::BlackjackSeatRecord& r = t.seats[s];
    BjOnlineSeat& v = view.seats[s];
    v.present = r.head.present != 0;
    std::memcpy(v.name, r.head.name, sizeof v.name);
    // The copied name may fill the whole array, so the last byte is forced to zero to end the
    // string.
    v.name[sizeof v.name - 1] = 0;
    v.bankCents = r.bank < 0 ? -1 : int64_t(r.bank) * 100 + (r.bankCents > 0 ? r.bankCents : 0);
    v.bet = r.bet;
    v.insurance = r.insurance != 0;
    std::memcpy(v.hands, r.hands, sizeof v.hands);
    std::memcpy(v.doubled, r.doubled, sizeof v.doubled);
    std::memcpy(v.handState, r.handState, sizeof v.handState);
    v.currentHand = r.currentHand;
  }
  bj->ShowOnline(view);
  showing_ = false;
}
