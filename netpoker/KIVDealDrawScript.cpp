/*
 * Runs the opening of a hand as a chain of script states, each doing one step, naming the next
 * state and arranging its own wake-up. Seating gives the players betting positions, the antes go
 * round by those positions, and the cards are then dealt one at a time from the seat after the
 * dealer. The counts live in the game, where the hand script finds them, while the progress of the
 * deal stays in the script. At the end the parent script is woken and this one is deleted.
 */
#include "netpoker/KIVDealDrawScript.h"

#include "netpoker/KIVComputerTurns.h"
#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"

namespace netpoker {

namespace {

constexpr int32_t kShuffleTicks = 90;
constexpr int32_t kAnteTicks = 15;
constexpr int32_t kCardsEach = 5;

// The numbers need not be consecutive. A state without a case of its own falls to the default,
// which ends the deal as kDone does.
enum State : int32_t {
  kSeat = 0,
  kShuffle = 1,
  kOpenPot = 2,
  kStartAntes = 3,
  kPostAnte = 4,
  kAfterAnte = 5,
  kDeal = 6,
  kDone = 8,
};

}  // namespace

// The ante rule works on a local money record, which then goes to KIVShowOutcome together with the
// seat's player. A result of 0 or more is the betting position that posts next, not a seat number.
int16_t KIVPostAnte() {
  KIVPokerGame* game = TheKIVGame();
  KIVPokerPlayer* p = game ? game->GetPlayer(game->GetCurrentSeat()) : nullptr;
  if (!p) return kRoundComplete;
  KIVSeatMoney money = KIVMoneyOf(*p);
  const KIVActionOutcome out =
      KIVRuleAnte(money, game->PotManager(), game->Limits(), game->HandCounts().anteMultiplier);
  KIVShowOutcome(*p, money, out);
  return out.result;
}

void KIVDealDrawScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  KIVPokerGame* game = TheKIVGame();
  if (!game) return;
  KIVHandCounts& counts = game->HandCounts();
  switch (state) {
    case kSeat: {
      game->ClearTable(0, 0, 0);
      // Resets the game's own counts through the reference, so nothing from the last hand reaches
      // the scripts that share them.
      counts = KIVHandCounts{};
      for (int32_t seat = 0; seat < kTableSeats; ++seat) {
        KIVPokerPlayer* p = game->GetPlayer(seat);
        p->openerFlag = 0;
        // A person who sat out has play state 0 and is not dealt in.
        if (p->GetPlayerKind() != kEmptySeat && p->CanAffordAnte() && p->IsPlaying() != kOutOfHand) {
          p->SetPlaying(kInHand);
          // Positions number the dealt-in seats without gaps: if seats 0, 2 and 5 play, they get
          // 0, 1 and 2. Seats left out get -1.
          p->SetBettingPosition(counts.players);
          KIVComputerNewHand(*game, seat);
          ++counts.players;
          ++counts.stillIn;
        } else {
          p->SetPlaying(kOutOfHand);
          p->SetBettingPosition(-1);
        }
      }
      // With fewer than two players there is no hand: the shuffle, the antes and the cards are
      // skipped, but kDone still runs so that the parent script is woken.
      if (counts.players < 2) {
        SetNextState(kDone);
        WakeAfter(0);
        break;
      }
      game->ShowGameTitle(0);
      game->MoveHomeDealer();
      game->AdvanceDealer();
      game->SetCurrentSeat(game->FirstPlayingSeatAfter(game->GetDealer()));
      SetNextState(kShuffle);
      WakeAfter(0);
      break;
    }
    case kShuffle:
      game->ShowDealerButton();
      game->ShuffleDeck(1);
      SetNextState(kOpenPot);
      WakeAfter(kShuffleTicks);
      break;
    case kOpenPot:
      dealingRound_ = 0;
      dealtInRound_ = 0;
      game->PotManager().Init(static_cast<int16_t>(counts.players));
      game->UpdatePot(0);
      // A Friday night value of 0 goes straight to the cards, without antes.
      SetNextState(game->GetFridayNight() == 0 ? kDeal : kStartAntes);
      WakeAfter(0);
      break;
    case kStartAntes: {
      counts.anteMultiplier = 1;
      const KIVPokerPlayer* current = game->GetPlayer(game->GetCurrentSeat());
      game->PotManager().StartBlinds(game->GetAnte() * counts.anteMultiplier,
                                     static_cast<int16_t>(current ? current->GetBettingPosition() : 0));
      SetNextState(kPostAnte);
      WakeAfter(0);
      break;
    }
    case kPostAnte:
      lastResult_ = KIVPostAnte();
      game->PlayChipSound();
      SetNextState(kAfterAnte);
      WakeAfter(kAnteTicks);
      break;
    case kAfterAnte:
      // The result is a position and must be turned into a seat first: with seats 0, 2 and 5
      // playing, 1 means seat 2. Posting repeats until a negative result ends the round.
      if (lastResult_ >= 0) {
        game->SetCurrentSeat(game->SeatOfPosition(lastResult_));
        SetNextState(kPostAnte);
        WakeAfter(0);
        break;
      }
      game->SetCurrentSeat(game->FirstPlayingSeatAfter(game->GetDealer()));
      if (lastResult_ == kBettingOver) {
        lastSeat_ = game->GetCurrentSeat();
        KIVPotManager& pm = game->PotManager();
        if (pm.GetReturnedBet() > 0) {
          // The uncalled part of the largest ante goes back to its player.
          KIVPokerPlayer* back = game->GetPlayer(game->SeatOfPosition(pm.GetReturnedBetSeat()));
          // The pot manager holds the returned part in bet units and the bank holds money, hence
          // the multiplication: 3 units at a unit of 5 give back 15.
          back->AddToBank(pm.TakeReturnedBet() * game->Limits().SafeUnit());
          back->UpdateBankText(0);
          game->UpdatePot(0);
        }
        // Only the betting is over; the cards are still dealt.
        counts.bettingOver = 1;
      }
      SetNextState(kDeal);
      WakeAfter(0);
      break;
    case kDeal: {
      game->ShowHands(static_cast<int16_t>(lastSeat_), 1, 0);
      const int32_t seat = game->GetCurrentSeat();
      lastSeat_ = seat;
      game->SetCurrentSeat(game->FirstPlayingSeatAfter(seat));
      // A round is complete when every player has had one card. With three players the round count
      // rises after cards 3, 6, 9, 12 and 15, and the fifth rise leads to kDone.
      if (++dealtInRound_ >= counts.players) {
        dealtInRound_ = 0;
        ++dealingRound_;
      }
      // The seat, the counters and the next state are set before DealCards, which may itself call
      // WakeAfter on this script when there is no flight to wait for.
      SetNextState(dealingRound_ < kCardsEach ? kDeal : kDone);
      // The card's landing wakes this script.
      game->DealCards(game->GetPlayer(seat), 1, 0, this, 0, 0, 0);
      break;
    }
    case kDone:
    default: {
      game->ShowHands(-1, 1, 0);
      KIVRoomPoker* room = TheKIVRoom();
      qorScript* parent = room ? room->GetScript() : nullptr;
      if (!parent) return;
      // The parent is woken before it drops this script, as no further step can be taken from here
      // afterwards.
      parent->WakeAfter(0);
      parent->SetSubScript(nullptr);  // deletes this script: nothing may follow
      return;
    }
  }
}

}  // namespace netpoker
