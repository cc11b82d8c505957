// The comparison of a seat with the banker and the settlement of its bet.

#include "games/paigow/rules/PaigowSettlement.h"

namespace paigow {

// Each comparison gives the seat 1 only when it returns 0, so the sum runs from 0 to 2 and is cast
// straight to SeatResult. The enum's values must stay equal to the number of hands won.
SeatResult CompareWithBanker(PaigowAI& ai, const SetHand& banker, const SetHand& seat) {
  PaigowHandValue bankerTwo, bankerFive, seatTwo, seatFive;
  PaigowAI::TwoCardValue(banker.low1, banker.low2, &bankerTwo);
  ai.FiveCardValue(banker.cards, banker.low1, banker.low2, &bankerFive);
  PaigowAI::TwoCardValue(seat.low1, seat.low2, &seatTwo);
  ai.FiveCardValue(seat.cards, seat.low1, seat.low2, &seatFive);
  const int32_t two = PaigowAI::CompareTwoCard(bankerTwo, seatTwo) == 0 ? 1 : 0;
  const int32_t five = ai.CompareFiveCard(bankerFive, seatFive) == 0 ? 1 : 0;
  return static_cast<SeatResult>(two + five);
}

int32_t WinDollars(Money stake, PayoutRatio ratio) {
  int64_t dollars = stake.dollars < 0 ? -int64_t{stake.dollars} : stake.dollars;
  // Multiplies before dividing, since 95 / 100 alone would be 0 in whole numbers: a $30 stake
  // gives 2850 / 100 = 28. The stake's cents never enter the win.
  int64_t win = dollars * ratio.numerator / ratio.denominator;
  if (win > kWinCapDollars) win = kWinCapDollars;
  return static_cast<int32_t>(win);
}

Money SettleWithHouse(Wallet& bettor, Money stake, SeatResult result, PayoutRatio ratio) {
  Money paid{};
  if (result == kResultWon) {
    paid = MoneyAdd(stake, MakeMoney(WinDollars(stake, ratio), 0));
  } else if (result == kResultPush) {
    paid = stake;
  }
  // The seat's one stake is settled: nothing of it stays on the table.
  MoveTableMoney(bettor, Money{}, paid);
  return paid;
}

void SettleWithPlayerBanker(Wallet* bettor, Wallet& banker, Money stake, SeatResult result, PayoutRatio ratio) {
  switch (result) {
    case kResultLost:
      if (bettor) MoveTableMoney(*bettor, Money{}, Money{});
      banker.AddMoney(MakeMoney(WinDollars(stake, ratio), 0));
      break;
    case kResultPush:
      if (bettor) MoveTableMoney(*bettor, Money{}, stake);
      break;
    case kResultWon:
      if (bettor) MoveTableMoney(*bettor, Money{}, MoneyAdd(stake, MakeMoney(WinDollars(stake, ratio), stake.cents)));
      // The banker is charged the whole stake without the ratio: at 95:100 on $100 the win is $95
      // and the banker still pays $100.
      banker.AddMoney(MoneySubtract(Money{}, stake));
      break;
  }
}

void ToHandOrder(const CardByte* in, CardByte* out) {
  int32_t n = 0;
  for (int32_t i = 0; i < kHoldingSize; ++i) {
    const int32_t rank = CardRank(in[i]);
    // Position 0 stands for the first card and for a rank equal to or above the top one. With 9, 5
    // placed, another 9 goes in front, while another 5 goes to the end.
    int32_t at = 0;
    if (n > 0 && rank < CardRank(out[0])) {
      at = n;
      while (at > 0 && CardRank(out[at - 1]) < rank) --at;
    }
    // The shift writes out[n] before in[i] is read below, so the two arrays must not overlap.
    for (int32_t j = n; j > at; --j) out[j] = out[j - 1];
    out[at] = in[i];
    ++n;
  }
}

}  // namespace paigow
