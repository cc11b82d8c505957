/*
 * Rebuilds the local table from the server's snapshot, using the same shoe, seats and hands as an
 * offline game. ShowOnline resets the shoe, lays out the player seats and then the dealer from it,
 * sets phase and current seat, redraws, and last moves the room script to betting, acting or
 * waiting. Stakes are replayed through the seat's own calls, after which the bank is overwritten
 * with the record's figure. The script comes last because its states work on the seat just made
 * current.
 */
#include "games/blackjack/BjOnline.h"

#include <algorithm>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjScripts.h"

namespace {

BjOnlineTable* g_online = nullptr;

/// The pause after an online hand while its showdown stays on the table.
constexpr int32_t kOnlineHandPause = 200;

/// The outcome marker of a hand state (none for in play and stood).
int32_t MarkerOf(uint8_t state) {
  switch (state) {
    case 2: return bj::kMarkerPush;
    case 3: return bj::kMarkerWin;
    case 4: return bj::kMarkerLose;
    case 5: return bj::kMarkerBlackjack;
    case 6: return bj::kMarkerBust;
    case 7: return bj::kMarkerSurrender;
    default: return bj::kMarkerNone;
  }
}

/// Takes the card out of the shoe (a card not shown: any card, face down).
int32_t TakeShown(bj::Shoe& shoe, uint8_t cardByte, bool* faceDown) {
  if (cardByte != kBjCardBack) {
    const int32_t id = shoe.FindCard(cardByte);
    if (id != bj::kNoCard) return id;
  }
  *faceDown = true;
  // Bytes run from 0x10, the ace of the first suit, to 0x4C, the king of the fourth. The search
  // serves a card back as well as a named card the shoe does not yield; both end up face down.
  for (uint8_t b = 0x10; b <= 0x4C; ++b) {
    const int32_t id = shoe.FindCard(b);
    if (id != bj::kNoCard) return id;
  }
  return bj::kNoCard;
}

void AddCard(bj::Shoe& shoe, bj::Hand& hand, int32_t seat, uint8_t cardByte, bool faceUp, bool doubled) {
  bool down = !faceUp;
  const int32_t id = TakeShown(shoe, cardByte, &down);
  if (id == bj::kNoCard) return;
  bj::Card& card = shoe.GetCard(id);
  card.owner = static_cast<int8_t>(seat);
  card.faceUp = !down;
  card.doubled = doubled;
  hand.AddCard(id, card);
}

}  // namespace

BjOnlineTable* TheBjOnline() { return g_online; }
void SetBjOnline(BjOnlineTable* table) { g_online = table; }

void Bj::ShowOnlineSeat(int32_t s, const BjOnlineSeat& view, bool insuring) {
  BjPlayer* p = GetPlayer(s);
  if (!p) return;
  auto* character = dynamic_cast<BoardCharacter*>(p->GetCharacter());
  if (character) {
    if (view.present) {
      // The record's 16 name bytes may all be in use with no closing zero; the extra zeroed byte
      // ends the string.
      char name[sizeof view.name + 1] = {};
      std::memcpy(name, view.name, sizeof view.name);
      // This runs for every snapshot, so the look is applied again only when the seat was not a
      // person's or the name has changed.
      if (character->GetType() != Character::kHuman || std::strcmp(character->GetNameText(), name) != 0) {
        character->SetName(name);
        character->SetType(Character::kHuman, 1);
        character->ApplyLook();
      }
    } else if (character->GetType() != Character::kOpenSeat) {
      character->SetType(Character::kOpenSeat, 0);
      character->HideFigure(1);
    }
  }
  bj::Seat& seat = table_->GetSeat(s);
  seat.ReturnStakes();
  seat.ResetForRound();
  seat.SetPresent(view.present);
  seat.SetHuman(view.present);
  bj::Hand& hand = seat.GetHand();
  hand.Reset();
  int32_t hands = 0;
  while (hands < kBjOnlineHands && view.hands[hands][0]) ++hands;
  // The split hands' first cards, each split off the first hand in turn.
  for (int32_t h = 0; h < hands; ++h) {
    // Sub-hand 0 holds one card when the next first card joins it, and Split then parts the two.
    // Further cards wait for the loop below, as a split needs a pair.
    hand.SetCurrentSubHand(0);
    AddCard(table_->GetShoe(), hand, s, view.hands[h][0], true, false);
    if (h > 0) hand.Split();
  }
  // Card 0 is already placed. Index 2 is the third card, the one a double down draws: with 5, 6,
  // 10 and the doubled flag set, the 10 is the one marked as doubled.
  for (int32_t h = 0; h < hands; ++h) {
    hand.SetCurrentSubHand(h);
    for (int32_t k = 1; k < kBjOnlineHandCards && view.hands[h][k]; ++k)
      AddCard(table_->GetShoe(), hand, s, view.hands[h][k], true, view.doubled[h] && k == 2);
    hand.SetOutcomeMarker(MarkerOf(view.handState[h]));
    if (view.handState[h] == 7) hand.SetSurrendered();
  }
  hand.SetCurrentSubHand(view.currentHand > 0 ? view.currentHand : 0);
  // Without a bank figure (-1) neither stakes nor bank are touched. The figure is set last because
  // replaying the stakes and payouts has changed the bank.
  if (GamblersBank* bank = p->GetBank(); bank && view.present && view.bankCents >= 0) {
    ShowOnlineStakes(seat, view, hands, insuring && view.insurance);
    const Money money = MoneyFromCents(view.bankCents);
    bank->SetMoney(&money, true, true);
  }
}

void Bj::ShowOnlineStakes(bj::Seat& seat, const BjOnlineSeat& view, int32_t hands, bool insured) {
  if (view.bet <= 0) return;
  // The stakes go on the spots from a bank that covers them all (the record's
  // bank has them taken already): the bet, once more for every split hand and
  // for every double down, and the insurance while the table takes it; a hand
  // the server settled shows what it paid.
  int64_t staked = insured ? MoneyToCents(bj::HalfStake(MakeMoney(view.bet, 0))) : 0;
  // A bet with no cards yet counts as one hand. A bet of 50 on two hands, one doubled, gives (2 +
  // 1) * 50 * 100 = 15000 cents; with 100000 in the record the bank is first set to 115000.
  for (int32_t h = 0; h < std::max(hands, 1); ++h) staked += (view.doubled[h] ? 2 : 1) * int64_t(view.bet) * 100;
  const Money cover = MoneyFromCents(view.bankCents + staked);
  if (GamblersBank* bank = GetPlayer(seat.GetSeat())->GetBank()) bank->SetMoney(&cover, true, true);
  seat.PlaceMainBet(MakeMoney(view.bet, 0));
  if (insured) seat.TakeInsurance();
  for (int32_t h = 0; h < hands; ++h) {
    if (h > 0) seat.MatchMainBet(h);
    if (view.doubled[h]) seat.MatchMainBet(h);
  }
  for (int32_t h = 0; h < hands; ++h) {
    switch (view.handState[h]) {
      case 2: seat.Settle(h, bj::kResultPush); break;
      case 3: seat.Settle(h, bj::kResultWin); break;
      case 5: seat.Settle(h, bj::kResultWin, 3, 2); break;
      case 4: case 6: case 7: seat.Settle(h, bj::kResultLose); break;
      default: break;
    }
  }
}

void Bj::ShowOnline(const BjOnlineView& view) {
  table_->GetShoe().ResetCards();
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) ShowOnlineSeat(s, view.seats[s], view.phase == 3);
  bj::Seat& dealer = table_->GetSeat(bj::kDealerSeat);
  dealer.ResetForRound();
  bj::Hand& hand = dealer.GetHand();
  hand.Reset();
  for (int32_t i = 0; i < kBjOnlineDealerCards && view.dealer[i]; ++i)
    AddCard(table_->GetShoe(), hand, bj::kDealerSeat, view.dealer[i], i > 0 || view.dealerPlays, false);
  static constexpr bj::Phase kPhases[] = {bj::kPhaseBetting, bj::kPhaseBetting, bj::kPhaseDealt,
                                          bj::kPhaseInsuranceOffers, bj::kPhasePlayersTurns, bj::kPhaseRoundOver};
  if (view.phase == 5) {
    // The showdown: a dealer's natural or bust shows on the dealer's hand.
    if (hand.IsBlackjack()) {
      hand.SetOutcomeMarker(bj::kMarkerBlackjack);
    } else if (hand.IsBusted()) {
      hand.SetOutcomeMarker(bj::kMarkerBust);
    }
  }
  SetPhase(view.phase >= 0 && view.phase <= 5 ? kPhases[view.phase] : bj::kPhaseBetting);
  // The record has no phase of its own for the dealer's turn; current seat 4 tells it and
  // overrides the phase set above.
  if (view.currentSeat == bj::kDealerSeat) SetPhase(bj::kPhaseDealersTurn);
  SetCurrentSeat(view.myBet || view.myAction ? view.mySeat : view.currentSeat);
  RefreshAll();
  BjRoomScript* script = Script();
  if (!script) return;
  if (view.myBet) {
    BjPlayer* me = GetPlayer(view.mySeat);
    CasinoRoom* room = casinoroom::Room();
    // The room's minimum depends on the current seat's bank, so this must follow SetCurrentSeat.
    if (me && room && MoneyToCents(me->GetBet()) < int64_t(room->GetMinimumBet()) * 100)
      me->SetBetAmount(room->GetMinimumBet(), 0);
    // Further snapshots may arrive while the person is still choosing; entering the state again
    // would start the betting over.
    if (script->GetState() != kStateBetting) script->GoTo(kStateBetting);
  } else if (view.myAction) {
    if (script->GetState() != kStateBeginTurn) script->GoTo(kStateBeginTurn);
  } else if (script->GetState() != kStateNextRound) {
    if (actionDialog_) actionDialog_->Close();
    EnableActionCommands(false);
    script->GoTo(kStateNextRound);
  }
}

void Bj::ShowOnlineEndOfHand(bool ask) {
  BjRoomScript* script = Script();
  BjOnlineTable* online = TheBjOnline();
  if (!script) {
    // With no script to run the pause, the report is made at once so that the table is not left
    // waiting.
    if (online) online->EndOfHandShown();
    return;
  }
  if (actionDialog_) actionDialog_->Close();
  EnableActionCommands(false);
  SetPhase(bj::kPhaseRoundOver);
  if (ask) return OpenDoneDialog();
  // The room's round-over state tells the table when the pause has passed.
  script->SetNextState(kStateNextRound);
  script->WakeAfter(kOnlineHandPause);
}
