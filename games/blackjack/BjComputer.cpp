// The computer players at the blackjack table: their bets, a broke one replaced
// by a fresh character, and the table talk after a move.

#include "games/blackjack/Bj.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "games/blackjack/BjInternal.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BjTalk.h"
#include "games/blackjack/rules/BjBetting.h"
#include "platform/runtime/Application.h"
#include "platform/system/Random.h"

using bjtable::PlayRoomSound;
using bjtable::Wake;

// Starts at a random seat and walks the player seats once round, the modulo wrapping the index, so
// a computer player is found wherever the walk begins. Empty, absent and human seats are passed
// over, which makes a computer seated right after such a gap a more frequent pick than its
// neighbours. Returns null when no seat qualifies, and TableTalk then stays silent.
BjPlayer* Bj::RandomComputerPlayer() {
  const int32_t start = static_cast<int32_t>(RandomRange(bj::kPlayerSeats));
  for (int32_t i = 0; i < bj::kPlayerSeats; ++i) {
    BjPlayer* p = players_[(start + i) % bj::kPlayerSeats].get();
    if (p && p->IsPresent() && !p->IsHuman()) return p;
  }
  return nullptr;
}

// Gathers the limits, the bankroll, the count and the tournament standing into one BetSituation
// and lets bj::ComputerBetAmount decide. The current seat must hold a player, since p is used
// without a test. Whatever amount comes out, the script moves on to kStateNextTurn.
void Bj::PlaceComputerBet() {
  BjPlayer* p = CurrentPlayer();
  CasinoRoom* room = casinoroom::Room();
  SeatedCharacter* character = p->GetCharacter();
  p->SetBettingStyle(bj::BettingStyleOf(character ? character->GetType() : 0));
  bj::BetSituation s;
  // Without a room the limits fall back to 5 and 500, so the betting rule still gets a usable
  // range.
  s.minimum = room ? room->GetMinimumBet() : 5;
  s.maximum = room ? room->GetMaximumBet() : 500;
  s.bank = p->GetBankDollars();
  s.trueCount = table_->GetCount().TrueCount();
  s.tournament = room && room->IsTournamentRunning();
  s.leaderBank = GetLeaderBank();
  s.leadMargin = GetLeadMargin();
  s.played = roundsPlayed_;
  const int32_t amount =
      bj::ComputerBetAmount(p->GetBettingStyle(), s, ApplicationRandom(), table_->GetShoe().GetRandom(),
                            p->Progression());
  // The amount is stored on the player even when it is outside the limits. With a minimum of 5, an
  // amount of 0 is stored but puts no bet on the seat.
  p->SetBetAmount(amount, 0);
  if (amount >= s.minimum && amount <= s.maximum) {
    if (table_->GetSeat(CurrentSeat()).PlaceMainBet(MakeMoney(amount, 0))) PlayRoomSound(kChipSound);
  }
  RefreshSeat(CurrentSeat());
  Script()->GoTo(kStateNextTurn);
}

void Bj::ReplaceBrokeComputer(int32_t seat) {
  BjPlayer* p = players_[seat].get();
  CasinoRoom* room = casinoroom::Room();
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  if (!character || !room) return;
  // A fresh character with a fresh bankroll sits down in its place; the turn is
  // tried again. What the new bankroll brings is noted for the books.
  const int64_t before = p->GetBank() ? MoneyToCents(p->GetBank()->GetMoney()) : 0;
  room->ReplaceComputerPlayer(character);
  // The seat is read again because the replacement may have put another player object there; p
  // must not be used from here on.
  BjPlayer* now = players_[seat].get();
  const int64_t after = now && now->GetBank() ? MoneyToCents(now->GetBank()->GetMoney()) : 0;
  // Counts the change in cents, not the whole new bankroll: 300 cents before and 100000 after add
  // 99700.
  injected_ += after - before;
  if (now) {
    table_->GetSeat(seat).SetPresent(now->IsPresent());
    now->SetBetAmount(room->GetMinimumBet(), 0);
  }
}

// --- talk --------------------------------------------------------------------------------

void Bj::TableTalk(int32_t kind, qorScript* caller) {
  // Each way out either wakes the caller or passes it on to the lip sync call, so a script waiting
  // on the talk is not left hanging. A new early return must do the same.
  BjPlayer* speaker = nullptr;
  BjPlayer* about = CurrentPlayer();
  const int32_t seat = CurrentSeat();
  if (seat == bj::kDealerSeat) {
    Wake(caller);
    return;
  }
  // A computer player speaks about its own move; after a person's move a random computer player
  // makes the remark.
  if (about && about->IsPresent() && !about->IsHuman()) {
    speaker = about;
  } else {
    speaker = RandomComputerPlayer();
  }
  auto* character = speaker ? dynamic_cast<BoardCharacter*>(speaker->GetCharacter()) : nullptr;
  if (!character || !about) {
    Wake(caller);
    return;
  }
  bjtalk::Facts facts;
  const bj::Seat& s = table_->GetSeat(seat);
  const bj::Hand& hand = s.GetHand();
  facts.kind = kind;
  facts.human = about->IsHuman();
  facts.action = s.GetAction();
  facts.natural = hand.IsBlackjack();
  facts.busted = hand.IsBusted();
  facts.total = hand.BestTotal();
  facts.cards = hand.CardCount();
  facts.split = hand.IsSplit();
  facts.splitAces = hand.HasSplitAces();
  // The marker is taken from the last sub-hand: index 0 for an unsplit hand, index 1 after one
  // split.
  facts.lastMarker = hand.MarkerOf(hand.SubHandCount() - 1);
  const Money bank = s.Bank();
  facts.bankEmpty = bank.dollars == 0 && bank.cents == 0;
  facts.bankDollars = bank.dollars;
  Game* game = casinoroom::TheGame();
  facts.stakes = game ? game->GetTableStakes() : 5;
  const bjtalk::Remark r = bjtalk::ChooseRemark(facts, ApplicationRandom());
  // A negative situation means that no remark was chosen.
  if (r.situation < 0) {
    Wake(caller);
    return;
  }
  character->DoLipSyncComplete(r.situation, r.shared, r.sharedChance, r.importance, caller, 0);
}
