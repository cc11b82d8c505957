#pragma once
// A small table for the computer players' tests: seats with computer players,
// the hand's pot manager with the antes posted, the acting seat's cards from
// text ("As", "Td"), and the seat records cleared before each test.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "netpoker/ai/ComputerDecisions.h"
#include "tests/support/SeededRandom.h"

namespace aitest {

using namespace netpoker;
using namespace netpoker::ai;

inline KIVCardValue C(const std::string& text) {
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  return KIVCardValue(KIVCardRank(static_cast<uint8_t>(ranks.find(text[0]))),
                      KIVCardSuit(static_cast<uint8_t>((suits.find(text[1]) + 1) * 0x10)));
}

inline KIVCardSet Hand(const std::vector<std::string>& cards) {
  KIVCardSet set;
  for (const std::string& c : cards) set.Add(C(c));
  return set;
}

class DrawTableTest : public ::testing::Test {
 public:
  static constexpr int32_t kAnte = 5;

  DrawTableTest() : random_(1) {
    KIVClearDrawSeats();
    for (auto& p : players_) {
      p = std::make_unique<KIVComputerPlayer>();
      p->InitBetSizeAI(1);
      p->InitDrawAI(1);
    }
  }

  /// Seats 0..n-1 dealt in (positions in seat order), antes posted, the first
  /// betting round open at position 0; `seat` acts with `cards`.
  void Deal(int32_t n, int32_t seat, const std::vector<std::string>& cards) {
    pot_.Init(static_cast<int16_t>(n));
    pot_.StartBlinds(kAnte, 0);
    for (int32_t i = 0; i < n; ++i) pot_.PostBlind();
    pot_.StartBettingRound(0, 3);
    table_ = KIVDrawTable{};
    for (int32_t i = 0; i < n; ++i) {
      table_.seats[static_cast<size_t>(i)] = KIVSeatView{1, 1, i, -1, 0};
      KIVResetDrawSeat(i);
    }
    table_.pot = &pot_;
    Act(seat, cards);
  }

  /// `seat` is to act, holding `cards`.
  void Act(int32_t seat, const std::vector<std::string>& cards) {
    table_.currentSeat = seat;
    table_.hand = Hand(cards);
    table_.player = seat >= 0 && seat < 8 ? players_[static_cast<size_t>(seat)].get() : nullptr;
  }

  KIVComputerPlayer& Player(int32_t seat) { return *players_[static_cast<size_t>(seat)]; }
  KIVDrawSeatState& State(int32_t seat) { return draw::MutableSeat(seat); }
  void Seed(uint32_t seed) { random_.Seed(seed); }

  tavlotest::SeededRandom random_;
  std::array<std::unique_ptr<KIVComputerPlayer>, 8> players_;
  KIVPotManager pot_;
  KIVDrawTable table_;
};

}  // namespace aitest
