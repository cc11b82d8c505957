// The pai gow client's play messages: a round as the server runs it, and the
// online deal's animation.

#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "framework/qorView.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDialogs.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/PaigowRoom.h"
#include "games/paigow/net/PaigowVELK.h"
#include "net/VELK.h"

using paigow::kNoCard;

namespace {

// Five places of seven cards. DoDeal copies this many bytes into the mirror's deck and then cuts
// them into kPlaces blocks of paigow::kHoldingSize, so the three numbers must change together.
constexpr int32_t kDealtCards = 35;
constexpr int32_t kPlaces = 5;
constexpr int32_t kStepTicks = 15;
/// The round-end pause when the person turned the "Next Hand" question off.
constexpr int32_t kRoundEndTicks = 200;

// The sound is dropped quietly when there is no room or game, or when sound effects are turned
// off, so callers need no checks of their own.
void PlayTableSound(int32_t sound) {
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s && game && game->SoundEffectsEnabled()) s->Play(sound, -1, nullptr, -1);
}

}  // namespace

// kShowdown has no case here because it brings a whole table state and comes through OnStatePlay;
// an unknown sub-code is ignored. `cards` points into the payload and is used by the deal and the
// hand request alone.
void PaigowVELK::OnPlayPayload(const net::PlayMessage& play, const uint8_t* payload) {
  const uint8_t* cards = payload + offsetof(net::PaigowPlayMessage, cards);
  switch (play.subCode) {
    case kResetRound: return DoResetRound();
    case kRequestBet: return DoRequestBet(play);
    case kBet: return DoBet(play);
    case kDeal: return DoDeal(play, cards);
    case kRequestHand: return DoRequestHand(play, cards);
    case kSetHand: return DoSetHand(play);
    default: return;
  }
}

void PaigowVELK::OnStatePlay(int32_t subCode, const uint8_t* state) {
  if (subCode == kShowdown) DoShowdown(state);
}

void PaigowVELK::DoResetRound() {
  net::PaigowTableState& m = M();
  m.currentPlace = -1;
  std::memset(m.houseCards, kNoCard, sizeof m.houseCards);
  std::memset(m.houseTwoCard, kNoCard, sizeof m.houseTwoCard);
  for (auto& s : m.seats) {
    std::memset(s.cards, kNoCard, sizeof s.cards);
    std::memset(s.twoCardHand, kNoCard, sizeof s.twoCardHand);
    s.bet = -1;
    s.fiveCardWin = s.twoCardWin = 0;
    // A present seat's byte survives the reset during betting and at the showdown; in the other
    // phases it goes back to 0.
    if (m.phase != paigow::kNetPhaseShowdown && m.phase != paigow::kNetPhaseBetting && s.head.present)
      s.head.gameByte = 0;
  }
  Paigow* p = ThePaigow();
  // With no round in play there is no result to look at, so the mirror is cleared without the
  // pause below.
  if (!p || m.phase == paigow::kNetPhaseNone) return;
  // The cards stay in view until the next deal; the person goes on when ready.
  p->SetReadyForMessages(false);
  if (!p->GetOptions().continueButton) {
    if (PaigowRoomScript* script = p->Script()) {
      script->SetNextState(paigow::kStateNextRound);
      script->WakeAfter(kRoundEndTicks);
    }
  } else {
    p->OpenDoneDialog(1);
  }
}

void PaigowVELK::DoRequestBet(const net::PlayMessage& play) {
  Paigow* p = ThePaigow();
  if (!p) return;
  p->ResetRound();
  net::PaigowTableState& m = M();
  SetPhase(paigow::kNetPhaseBetting);
  m.currentPlace = -1;
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    net::SeatHeader& h = m.seats[s].head;
    // A present seat now owes a bet (doIt 1, didIt 0) and an empty one owes nothing; DoBet sets
    // didIt when the seat's bet arrives.
    h.present = play.seats[s];
    h.gameByte = h.doIt = h.present ? 1 : 0;
    h.didIt = 0;
  }
  p->SetPhase(paigow::kPhaseBetting);
  // Zero lets the person choose a bet. With any other value the bet controls are disabled and a
  // bet of 0 is sent at once, without asking.
  if (play.value == 0) return ShowAppropriateAction();
  if (CasinoRoom* room = casinoroom::Room())
    if (BetAmountControls* c = room->GetBetAmountControls()) c->Disable();
  SendBet(0);
}

void PaigowVELK::DoBet(const net::PlayMessage& play) {
  const int32_t seat = FirstFlagged(play);
  // With no seat flagged there is no bet to record, but the message is still acknowledged.
  if (seat < 0) return SendAcknowledge();
  net::PaigowSeatRecord& r = M().seats[seat];
  r.bet = play.value;
  // A bet of 0 moves no money and still counts as the seat's answer below. A bet of 25 from a bank
  // of 500 leaves 475 in the mirror.
  if (play.value > 0) {
    r.bank -= play.value;
    if (seat == MySeat()) {
      // The person's own bet is on the table already.
      if (VELK* s = GetSession()) s->SaveOnlineBank(r.bank);
    } else if (Paigow* p = ThePaigow()) {
      PaigowPlayer* player = p->GetPlayer(seat);
      PaigowBet* bet = p->BetAreaOf(seat) ? p->BetAreaOf(seat)->Bet() : nullptr;
      const Money stake{play.value, 0};
      if (player) player->SetBet(&stake);
      if (bet) {
        // The current seat is switched just while the chips are laid and then put back, so that
        // another player's bet does not move the turn.
        const int32_t current = p->CurrentSeat();
        p->SetCurrentSeat(seat);
        bet->SetAmount(&stake);
        bet->ShowChips();
        p->SetCurrentSeat(current);
      }
      PlayTableSound(kChipSound);
      const Money minus{-play.value, 0};
      if (player && player->GetBank()) player->GetBank()->AddMoney(&minus);
    }
  }
  r.head.didIt = 1;
}

// The mirror takes the whole deal at once, while the table shows it place by place through
// DealPaigowScriptVELK, which lays the cards from the mirror. The mirror must therefore be
// complete before the script is started.
void PaigowVELK::DoDeal(const net::PlayMessage& play, const uint8_t* cards) {
  Paigow* p = ThePaigow();
  // A first place outside the table cannot be dealt round to: refused.
  if (!p || play.value < 0 || play.value >= kPlaces) return;
  net::PaigowTableState& m = M();
  SetPhase(paigow::kNetPhaseDealt);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    m.seats[s].head.present = play.seats[s];
    m.seats[s].head.gameByte = 0;
    m.seats[s].fiveCardWin = m.seats[s].twoCardWin = 0;
    std::memset(m.seats[s].cards, kNoCard, sizeof m.seats[s].cards);
    std::memset(m.seats[s].twoCardHand, kNoCard, sizeof m.seats[s].twoCardHand);
  }
  std::memset(m.houseCards, kNoCard, sizeof m.houseCards);
  std::memset(m.houseTwoCard, kNoCard, sizeof m.houseTwoCard);
  std::memcpy(m.deck, cards, kDealtCards);
  // The blocks go round from the first place: with play.value 3, block 0 goes to place 3, block 1
  // to the house at 4, and blocks 2, 3 and 4 to places 0, 1 and 2.
  int32_t place = play.value;
  for (int32_t block = 0; block < kPlaces; ++block) {
    uint8_t* to = PlaceCards(place);
    std::memcpy(to, m.deck + block * paigow::kHoldingSize, paigow::kHoldingSize);
    SortHand(to);
    place = (place + 1) % kPlaces;
  }
  p->ClearTable(1);
  p->SetPhase(paigow::kPhaseDealing);
  PlayTableSound(paigow::kSoundDeckRiffle);
  // Messages are held from here until state 4 of the animation, so that a hand is not asked for
  // before its cards lie on the table.
  p->SetReadyForMessages(false);
  if (PaigowRoomScript* script = p->Script())
    script->SetSubScript(new DealPaigowScriptVELK(static_cast<int16_t>(play.value)));
}

void PaigowVELK::DoRequestHand(const net::PlayMessage& play, const uint8_t* cards) {
  Paigow* p = ThePaigow();
  if (!p) return;
  net::PaigowTableState& m = M();
  SetPhase(paigow::kNetPhaseSettingHands);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    net::SeatHeader& h = m.seats[s].head;
    // Only the value 1 asks a seat for its hand. If seats 0 and 2 are both asked, both get doIt,
    // but the current place ends as 2, the last one found.
    h.doIt = play.seats[s] == 1 ? 1 : 0;
    h.didIt = 0;
    if (play.seats[s] == 1) {
      m.currentPlace = static_cast<int8_t>(s);
      h.gameByte = 1;
      p->SetCurrentSeat(s);
      if (CasinoRoom* room = casinoroom::Room()) room->SetActiveGambler(p->CurrentPlayer(), true);
    }
  }
  p->SetPhase(paigow::kPhaseSettingHands);
  if (play.value == 0) return ShowAppropriateAction();
  // The house sets its hand: its cards were shown by the table state before.
  m.currentPlace = kHousePlace;
  p->SetCurrentSeat(kHousePlace);
  m.houseTwoCard[0] = cards[0];
  m.houseTwoCard[1] = cards[1];
  if (PaigowPlayer* house = p->GetPlayer(kHousePlace)) {
    PaigowHand& hand = house->GetHand();
    hand.RevealAll();
    // The mirror has taken the two bytes as they came; the hand on the table is split only when it
    // is full and both bytes name real cards.
    if (hand.IsFull() && paigow::IsCardByte(cards[0]) && paigow::IsCardByte(cards[1])) {
      hand.SetLowHand(cards[0], cards[1]);
      hand.ArrangeSplit();
    }
  }
}

void PaigowVELK::DoSetHand(const net::PlayMessage& play) {
  const int32_t seat = FirstFlagged(play);
  Paigow* p = ThePaigow();
  if (seat < 0 || !p) return;
  net::PaigowSeatRecord& r = M().seats[seat];
  r.head.didIt = 1;
  r.twoCardHand[0] = static_cast<uint8_t>(play.value);
  r.twoCardHand[1] = static_cast<uint8_t>(play.value2);
  p->SetCurrentSeat(seat);
  PaigowPlayer* player = p->GetPlayer(seat);
  // The mirror already holds the two cards, so a hand not fully laid is left alone without losing
  // the server's answer.
  if (!player || !player->GetHand().IsFull()) return;
  PaigowHand& hand = player->GetHand();
  if (paigow::IsCardByte(r.twoCardHand[0]) && paigow::IsCardByte(r.twoCardHand[1])) {
    // Cards picked but not yet confirmed are let go first, so that the low hand is exactly the two
    // cards the server named.
    hand.UnchooseLowCards();
    hand.SetLowHand(r.twoCardHand[0], r.twoCardHand[1]);
  } else {
    // Another seat's hand: two of its card backs stand for its two-card hand.
    hand.SetLowHand(hand.CardAt(paigow::kHoldingSize - 2)->Byte(), hand.CardAt(paigow::kHoldingSize - 1)->Byte());
  }
  hand.ArrangeSplit();
  // The person still choosing keeps the turn.
  const int32_t me = MySeat();
  if (me >= 0 && me != seat && Mirror().seats[me].head.doIt && !Mirror().seats[me].head.didIt) p->SetCurrentSeat(me);
}

void PaigowVELK::DoShowdown(const uint8_t* state) {
  Paigow* p = ThePaigow();
  // The server's state replaces the whole mirror, even when there is no table to draw on. The
  // phase is set afterwards because the copy overwrites the mirror's phase as well.
  std::memcpy(MutableState().data(), state, sizeof(net::PaigowTableState));
  SetPhase(paigow::kNetPhaseShowdown);
  if (!p) return;
  p->SetPhase(paigow::kPhaseComparing);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    p->SetCurrentSeat(s);
    if (!Mirror().seats[s].head.present) continue;
    PaigowHand& hand = p->GetPlayer(s)->GetHand();
    if (Mirror().seats[s].bet <= 0) {
      // A seat that sat the round out shows no cards.
      hand.HideCards();
      continue;
    }
    // Cards still laid as backs take the faces the showdown names.
    bool backs = hand.Size() < paigow::kHoldingSize;
    // One laid card that is not among the seat's seven mirrored bytes is enough for the whole hand
    // to be taken up and laid again, as is a hand with fewer than seven cards.
    for (int32_t i = 0; i < hand.Size() && !backs; ++i)
      backs = std::find(std::begin(Mirror().seats[s].cards), std::end(Mirror().seats[s].cards),
                        hand.CardAt(i)->Byte()) == std::end(Mirror().seats[s].cards);
    if (backs) {
      for (int32_t i = hand.Size() - 1; i >= 0; --i) hand.CardAt(i)->ReturnToDeck();
      hand.Reset();
      LayPlace(s, false);
    }
    hand.RevealAll();
    ShowSeatResult(s);
  }
  // The house's hand face up again in its split.
  if (PaigowPlayer* house = p->GetPlayer(kHousePlace); house && house->GetHand().IsSet()) {
    p->SetCurrentSeat(kHousePlace);
    house->GetHand().ArrangeSplit();
  }
  p->SetCurrentSeat(-1);
  for (int32_t s = 0; s < net::kTableSeats; ++s)
    if (Mirror().seats[s].head.present) ShowSeatBank(s);
  const int32_t me = MySeat();
  // This saves the bank after the round's result, replacing the figure DoBet saved when the stake
  // was taken. A negative bank is not saved.
  if (me >= 0 && Mirror().seats[me].head.present && Mirror().seats[me].bank >= 0)
    if (VELK* s = GetSession()) s->SaveOnlineBank(Mirror().seats[me].bank);
}

// ---- the deal's animation ---------------------------------------------------------------

void DealPaigowScriptVELK::EnterState(int32_t state) {
  qorScript::EnterState(state);
  PaigowVELK* client = PaigowVELK::Current();
  Paigow* p = ThePaigow();
  if (!client || !p) return;
  switch (state) {
    case 0:
      place_ = firstPlace_;
      // Cel 0 of the marker is empty, so place 0 uses cel 1 and the house cel 5.
      if (qorView* marker = p->FirstDealMarker()) marker->SetCel(place_ + 1);
      SetNextState(1);
      WakeAfter(0);
      break;
    case 1:
      // The next state is set before the call because DealHandTo itself schedules this script's
      // waking.
      SetNextState(2);
      client->DealHandTo(place_, this);
      break;
    case 2:
      // From first place 3 the hands go to 3, 4, 0, 1 and 2; the next step gives 3 again, which
      // ends the deal. No wait is needed between places, as DealHandTo has already allowed for it.
      place_ = static_cast<int16_t>((place_ + 1) % kPlaces);
      if (place_ == firstPlace_) {
        // From here place_ counts seats from 0 and no longer follows the deal.
        place_ = 0;
        SetNextState(3);
        WakeAfter(kStepTicks);
      } else {
        SetNextState(1);
        WakeAfter(0);
      }
      break;
    case 3:
      if (!client->Mirror().seats[place_].head.present)
        if (PaigowPlayer* player = p->GetPlayer(place_)) player->GetHand().HideCards();
      ++place_;
      SetNextState(place_ < net::kTableSeats ? 3 : 4);
      WakeAfter(kStepTicks);
      break;
    case 4:
      // The room script lets go of this script here, so only the local `p` is used afterwards, not
      // the script's own fields.
      if (PaigowRoomScript* script = p->Script()) script->SetSubScript(nullptr);
      p->SetReadyForMessages(true);
      break;
    default:
      break;
  }
}
