#pragma once
// A home-game table for the players' tests: eight computer seats, the board
// holder, the betting books and the application generator, with cards given as
// text ("As Td 2c").

#include <deque>
#include <initializer_list>
#include <sstream>
#include <string>

#include "platform/system/Random.h"
#include "poker/players/CardCodes.h"
#include "poker/players/HomeGameDecisions.h"
#include "tests/poker/players/PlayersTest_support.h"

namespace poker::test {

inline CardCode ParseCard(const std::string& text) {
  static const std::string kRanks = "23456789TJQKA";
  const auto rank = static_cast<uint8_t>(kRanks.find(text.at(0)));
  CardSuit suit = kSuitSpades;
  switch (text.at(1)) {
    case 'h': suit = kSuitHearts; break;
    case 'd': suit = kSuitDiamonds; break;
    case 'c': suit = kSuitClubs; break;
    default: break;
  }
  return CardCode(CardRank(rank), suit);
}

inline CardSet ParseCards(const std::string& text) {
  CardSet set;
  std::istringstream in(text);
  std::string word;
  while (in >> word) set.Add(ParseCard(word));
  return set;
}

// Eight seats, the board holder, the betting books and the application
// generator, for a decision table type with `seats`, `board`, `currentSeat` and
// `pot`.
template <typename TableT>
struct SeatedTable {
  Random random;
  FakeTable context;
  std::array<PokerPlayer, 8> players;
  PokerPlayer board{kBoardSeat};
  std::deque<Card> cards;
  PotManager pot;
  TableT table;

  explicit SeatedTable(uint32_t seed) {
    random.Seed(seed);
    SetApplicationRandom(&random);
    for (int32_t s = 0; s < 8; ++s) {
      players[s].SetTable(&context);
      players[s].SetSeat(s);
      table.seats[s] = &players[s];
    }
    board.SetTable(&context);
    table.board = &board;
    table.pot = &pot;
  }
  ~SeatedTable() { SetApplicationRandom(nullptr); }
  SeatedTable(const SeatedTable&) = delete;
  SeatedTable& operator=(const SeatedTable&) = delete;

  /// Seats 0..n-1 play at positions 0..n-1 with the personality in the given
  /// blocks; the others are empty. A new hand: fresh decision state, a round
  /// opened at position 0.
  void SeatWith(int32_t n, int16_t personality, int16_t mood, std::initializer_list<PokerAIModule> modules) {
    for (int32_t s = 0; s < 8; ++s) {
      PokerPlayer& p = players[s];
      p.ClearCards();
      p.SetKind(s < n ? kComputerPlayer : kEmptySeat);
      p.SetPlaying(s < n ? kInHand : kNotPlaying);
      p.SetBettingPosition(s < n ? s : -1);
      for (const PokerAIModule m : modules) p.InitModule(m, personality);
      p.SetTournamentMood(mood);
      p.SetBetSizeMode(0);
      Decisions().seats[s] = DecisionSeatState{};
      Decisions().seats[s].newHand = -1;
    }
    pot.Init(static_cast<int16_t>(n));
    pot.StartBettingRound(0, 3);
    table.currentSeat = 0;
  }

  /// The player's cards in the order given: index 0 first.
  void Give(PokerPlayer& p, const std::string& text) {
    p.ClearCards();
    const CardSet set = ParseCards(text);
    for (int i = set.GetCount() - 1; i >= 0; --i) {
      cards.emplace_back();
      cards.back().SetValue(CardCodeToNumber(set.GetCard(i)));
      p.AddCard(&cards.back());
    }
  }

  /// Plays actions for the positions in turn: c check, b bet, k call, r raise,
  /// f fold; then the seat to act is the position to act.
  void Act(const std::string& acts) {
    for (const char a : acts) {
      switch (a) {
        case 'c': pot.Check(); break;
        case 'b': pot.Bet(1); break;
        case 'k': pot.Call(); break;
        case 'r': pot.Raise(1); break;
        case 'f':
          players[pot.GetCurrentPosition()].SetPlaying(kFoldedPlaying);
          pot.Fold();
          break;
        default: break;
      }
    }
    table.currentSeat = pot.GetCurrentPosition();
  }

  DecisionSeatState& State() { return Decisions().seats[table.currentSeat]; }
};

struct HomeGameFixture : SeatedTable<HomeGameTable> {
  explicit HomeGameFixture(uint32_t seed = 1) : SeatedTable(seed) {}
  void Seat(int32_t n, int16_t personality, int16_t mood = 0) {
    SeatWith(n, personality, mood, {PokerAIModule::kCincinnati, PokerAIModule::kCrissCross});
  }
};

}  // namespace poker::test
