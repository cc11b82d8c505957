// A million rounds at a full table with odd-cent bets: after every round no
// money is left on the table, and each seat's bank moved by exactly what an
// independent referee makes of the cards — to the cent.

#include <gtest/gtest.h>

#include "games/blackjack/rules/BjAutoRound.h"
#include "games/blackjack/rules/BjTable.h"

namespace {

// The total over all the presets, each of which plays an equal share.
constexpr int kRounds = 1000000;

// Rounds down, so the odd cent stays out of the half: 1025 gives 512.
int64_t Half(int64_t cents) { return cents / 2; }

/// What a seat's round should have made, worked out from its cards alone.
int64_t RefereeNet(const bj::Table& table, int seat, int64_t bet, bool insured) {
  const bj::Shoe& shoe = table.GetShoe();
  const bj::Hand& hand = table.GetSeat(seat).GetHand();
  const bj::Hand& dealer = table.DealerHand();
  auto totals = [&](const bj::Hand& h, int sub, int* best, bool* doubled) {
    int hard = 0;
    bool ace = false;
    const int n = h.SubHandCardCount(sub);
    for (int k = 0; k < n; ++k) {
      const bj::Card& card = shoe.GetCard(h.SubHandCard(sub, k));
      const int v = card.rank == bj::kAce ? 1 : (card.rank >= 10 ? 10 : card.rank);
      hard += v;
      ace = ace || v == 1;
    }
    *best = ace && hard + 10 <= 21 ? hard + 10 : hard;
    // A doubled hand is known by the flag on its last card. The count is tested first because an
    // empty sub-hand has no card at n - 1.
    if (doubled != nullptr) *doubled = n > 0 && shoe.GetCard(h.SubHandCard(sub, n - 1)).doubled;
  };
  int dealerTotal = 0;
  totals(dealer, 0, &dealerTotal, nullptr);
  const bool dealerNatural = dealer.ListCount() == 2 && dealerTotal == 21;
  const bool natural = hand.ListCount() == 2 && hand.SubHandCount() == 1 && [&] {
    int best = 0;
    totals(hand, 0, &best, nullptr);
    return best == 21;
  }();
  int64_t net = 0;
  // Insurance is settled apart from the main bet, so it goes in before the early returns. On 1025
  // it wins 1024 or loses 512.
  if (insured) net += dealerNatural ? 2 * Half(bet) : -Half(bet);
  // The player gets the rounded-down half back and loses the rest: 513 of 1025.
  if (hand.IsSurrendered()) return net - (bet - Half(bet));
  if (natural) return net + (dealerNatural ? 0 : bet * 3 / 2);
  // A dealer's natural also beats a 21 of three cards, so it is decided before the loop, where
  // equal totals would push.
  if (dealerNatural) return net - bet;
  for (int sub = 0; sub < hand.SubHandCount(); ++sub) {
    int best = 0;
    bool doubled = false;
    totals(hand, sub, &best, &doubled);
    const int64_t stake = doubled ? 2 * bet : bet;
    // The player's bust is tested first, because it loses even when the dealer busts too.
    if (best > 21) {
      net -= stake;
    } else if (dealerTotal > 21 || best > dealerTotal) {
      net += stake;
    } else if (best < dealerTotal) {
      net -= stake;
    }
  }
  return net;
}

TEST(MoneyConservationTest, EveryCentOfAMillionRoundsIsAccountedFor) {
  const int64_t kBets[bj::kPlayerSeats] = {1025, 733, 2500, 999};
  for (int preset = 0; preset < bj::kPresetCustom; ++preset) {
    bj::Table table(bj::PresetRules(preset), 1000 + preset);
    bj::MeteredWallet banks[bj::kPlayerSeats];
    for (int seat = 0; seat < bj::kPlayerSeats; ++seat) {
      bj::Seat& s = table.GetSeat(seat);
      s.SetPresent(true);
      s.SetHuman(seat == 0);
      s.SetWallet(&banks[seat]);
      banks[seat].Refill(MakeMoney(1000000, 0));
    }
    table.SetMinimumBet(MakeMoney(5, 0));
    bj::RoundPlan plan;
    for (int seat = 0; seat < bj::kPlayerSeats; ++seat) plan.bets[seat] = MoneyFromCents(kBets[seat]);
    bj::RoundTally tally;
    const int rounds = kRounds / bj::kPresetCustom;
    int64_t houseNet = 0;
    for (int round = 0; round < rounds; ++round) {
      // Insurance is asked for on odd rounds only, so both ways of playing an ace up-card are
      // covered.
      plan.takeInsurance = round % 2 == 1;
      int64_t before[bj::kPlayerSeats];
      for (int seat = 0; seat < bj::kPlayerSeats; ++seat) before[seat] = banks[seat].BalanceCents();
      bj::PlayRound(table, plan, &tally);
      for (int seat = 0; seat < bj::kPlayerSeats; ++seat) {
        const bj::Seat& s = table.GetSeat(seat);
        ASSERT_EQ(MoneyToCents(s.MoneyOnTable()), 0) << "preset " << preset << " round " << round << " seat " << seat;
        const int64_t net = banks[seat].BalanceCents() - before[seat];
        // Asking for insurance is not enough: the bet exists only with an ace showing and a rule
        // that offers it.
        const bool insured = plan.takeInsurance && table.DealerHand().UpCardIsAce() && table.GetRules().insurance;
        ASSERT_EQ(net, RefereeNet(table, seat, kBets[seat], insured))
            << "preset " << preset << " round " << round << " seat " << seat;
        ASSERT_EQ(net, MoneyToCents(s.RoundNet()));
        houseNet -= net;
      }
    }
    int64_t staked = 0;
    int64_t returned = 0;
    for (const bj::MeteredWallet& bank : banks) {
      EXPECT_EQ(bank.BalanceCents(), bank.RefilledCents() - bank.StakedCents() + bank.ReturnedCents());
      staked += bank.StakedCents();
      returned += bank.ReturnedCents();
    }
    // Ties the wallets' running totals to the sum of the nets taken round by round.
    EXPECT_EQ(staked - returned, houseNet) << "preset " << preset;
    // The checks above would prove little if these plays never came up, so each must have happened
    // at least once.
    EXPECT_GT(tally.splits, 0);
    EXPECT_GT(tally.doubles, 0);
    EXPECT_GT(tally.insurances, 0);
    if (bj::PresetRules(preset).decks == 1) {
      EXPECT_GT(tally.midDealRecycles, 0) << "preset " << preset;
    }
  }
}

}  // namespace
