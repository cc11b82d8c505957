// A hold'em hand's values and board hints, its states' parts and the opponent
// statistics; its deal, betting rounds and showdown have files of their own.

#include "poker/holdem/HoldemHand.h"

#include "poker/analysis/BoardHints.h"
#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/holdem/HoldemStates.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstate;

namespace {

// Selects which game's statistics a record goes to; any type other than the two Omaha games falls
// to Texas.
OpponentBlock BlockOf(int32_t gameType) {
  return gameType == kOmahaHoldem ? OpponentBlock::kOmaha
         : gameType == kOmahaHiLo ? OpponentBlock::kOmahaHiLo
                                  : OpponentBlock::kTexas;
}

}  // namespace

// Texas hold'em pools hole and board cards, so any of them may form the hand. Omaha keeps the two
// sets apart, because the evaluator must take a fixed number from each.
HandValue HoldemHighValue(int32_t gameType, const CardSet& hole, const CardSet& board) {
  if (gameType == kTexasHoldem) return (hole + board).EvaluateHand(kHighRules);
  return hole.EvaluateOmahaHand(board, kHighRules);
}

HandValue HoldemLowValue(const CardSet& hole, const CardSet& board) {
  return hole.EvaluateOmahaHand(board, kHoldemLowRules);
}

// Picks the two short lines by game and board size, then builds the longer page from them.
HoldemHints MakeHoldemHints(int32_t gameType, const CardSet& board) {
  HoldemHints h;
  const BoardHints lines = BoardHintLines(board);
  const int32_t cards = board.GetCount();
  if (gameType == kTexasHoldem) {
    h.first = lines.texasFirst;
    h.second = lines.texasSecond;
  } else {
    h.first = lines.omaha;
    if (gameType == kOmahaHoldem) {
      h.second = cards == 0 ? "Must Use Exactly 3 Cards From Board" : "";
    } else {
      // A low hand takes three cards from the board, so three low ranks there already make one
      // possible and fewer depend on the cards to come.
      const int16_t low = CountLowBoardRanks(board);
      if (low >= 3) {
        h.second = LowHintLine(board);
      } else if (cards == 0) {
        h.second = "Blind Open and Raise in First Round";
      } else if (cards == 3) {
        // Two cards are still to come after the flop. Two low ranks need one more and one needs
        // both, while none cannot reach three.
        h.second = low == 2   ? "Low Hand Needs One More Card"
                   : low == 1 ? "Low Hand Needs Two More Cards"
                              : "Low Hand Not Possible";
      } else if (cards == 4) {
        // Only one card is left, so just a board with two low ranks can still get there.
        h.second = low == 2 ? "Low Hand Needs One More Card" : "Low Hand Not Possible";
      } else {
        h.second = "Low Hand Not Possible";
      }
    }
  }
  // An empty first line is taken to mean that no flop is out yet, so the page gives general advice
  // and leaves out the lines.
  if (h.first.empty()) {
    h.page = gameType == kTexasHoldem
                 ? "The flop has not happened yet.  You must bet based on your two held cards only.  High cards "
                   "are strong.  A high pair is very strong."
                 : "The flop has not happened yet.  Keep in mind that the hands made in Omaha Hold'em must "
                   "consist of two cards from your held cards and three cards from the table.";
  } else {
    h.page = "Based on the shared cards, you can estimate what hands the other player(s) might be holding.  "
             "Based on the current shared cards, the following can be said about all players' hands:\n\n" +
             h.first + "\n" + h.second;
  }
  return h;
}

// The state numbers are split into three ranges: below kPlayStart, from there up to kLevelStart,
// and the rest. A new state must be numbered inside the range of the part that handles it.
void HoldemHand::EnterState(int32_t state) {
  if (state < kPlayStart) {
    EnterDealState(state);
  } else if (state < kLevelStart) {
    EnterPlayState(state);
  } else {
    EnterEndState(state);
  }
}

bool HoldemHand::IsComputer(int32_t seat) const { return IsComputerSeat(Game(), seat); }

// --- The opponent statistics ---

void HoldemHand::Record(int32_t moment, int32_t subjectSeat) {
  PokerGame& game = Game();
  const int32_t type = game.GetGameType();
  const OpponentBlock block = BlockOf(type);
  const auto players = static_cast<int16_t>(hand_.playersInHand);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    if (!game.IsPresent(o)) continue;
    PokerPlayer& observer = *game.GetPlayer(o);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto seat = static_cast<int16_t>(s);
      // Deal and flop concern all seats still in hand, so the subject is ignored: four players in
      // hand and present make 16 notes. The other moments concern the subject seat alone.
      if (moment == kRecordDeal || moment == kRecordFlop) {
        if (!game.IsPresent(s) || game.GetPlayer(s)->IsPlaying() != kInHand) continue;
      } else if (s != subjectSeat) {
        continue;
      }
      switch (moment) {
        case kRecordDeal:
          if (type == kTexasHoldem) observer.RecordTexasDeal(seat, players); else observer.RecordDeal(block, seat, players);
          break;
        case kRecordFlop:
          if (type == kTexasHoldem) observer.RecordTexasFlop(seat, players); else observer.RecordFlop(block, seat, players);
          break;
        case kRecordShowdown:
          if (type == kTexasHoldem) {
            // ShowHand fills in a missing starting group before it records the showdown; keep that
            // order.
            observer.RecordTexasShowdown(seat, Decisions().seats[s].startGroup, players);
          } else {
            observer.RecordShowdown(block, seat, players);
          }
          break;
        // Any remaining moment is recorded as a win without a showdown.
        default:
          if (type == kTexasHoldem) {
            observer.RecordTexasUncontestedWin(seat, players);
          } else {
            observer.RecordUncontestedWin(block, seat, players);
          }
          break;
      }
    }
  }
}

std::unique_ptr<PokerFamilyScript> MakeHoldemScript() { return std::make_unique<HoldemHand>(); }

}  // namespace poker
