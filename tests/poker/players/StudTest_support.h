#pragma once
// A stud table for the players' tests: eight seats with the stud blocks, the
// betting books and the application generator; cards are given as text in the
// order they were dealt ("Ah Kd" are the hole cards, the next four show).

#include <string>

#include "poker/players/StudDecisions.h"
#include "tests/poker/players/HomeGameTest_support.h"

namespace poker::test {

// The seated-table template also fills in a board holder, which stud has none of.
struct StudTableWithBoard : StudTable {
  const PokerPlayer* board = nullptr;
};

struct StudFixture : SeatedTable<StudTableWithBoard> {
  explicit StudFixture(uint32_t seed = 1) : SeatedTable(seed) {}

  /// Seats 0..n-1 in the hand; every seat's stud memory is fresh.
  void Seat(int32_t n, int16_t personality, int16_t mood = 0) {
    SeatWith(n, personality, mood,
             {PokerAIModule::kSevenStud, PokerAIModule::kSevenStudVariant, PokerAIModule::kFiveStud});
    for (auto& m : StudMemory()) m = StudSeatMemory{};
    StudShowing() = StudUpCards{};
  }

  /// The cards in deal order.
  void Deal(PokerPlayer& p, const std::string& text) {
    p.ClearCards();
    const CardSet set = ParseCards(text);
    for (int i = 0; i < set.GetCount(); ++i) {
      cards.emplace_back();
      cards.back().SetValue(CardCodeToNumber(set.GetCard(i)));
      p.AddCard(&cards.back());
    }
  }

  /// The books of a new round opened at position `first` with `raises` raises.
  void NewRound(int32_t n, int16_t first, int16_t raises) {
    pot.Init(static_cast<int16_t>(n));
    pot.StartBettingRound(first, raises);
    table.currentSeat = first;
  }

  StudSeatMemory& Memory() { return StudMemory()[table.currentSeat]; }
  const StudTable& Table() const { return table; }
};

}  // namespace poker::test
