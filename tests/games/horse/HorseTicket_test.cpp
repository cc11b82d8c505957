// The betting ticket: the amount boxes' entry rule, the fix-ups, each refusal
// of a submission, the charge and the payment of the winning bets.

#include <gtest/gtest.h>

#include <string>

#include "games/horse/rules/HorseTicket.h"

namespace horse {
namespace {

// A field with known odds: horse 0 at 3 - 1 / 2 - 1 / 3 - 2, the others longer.
FieldOdds KnownField() {
  // With these figures the longer horses run from 5 - 1 / 3 - 1 / 2 - 1 for horse 1 to 15 - 1 / 13
  // - 1 / 12 - 1 for horse 4. The payments expected further down are worked from them, so a change
  // here changes those numbers too.
  FieldOdds f;
  const int32_t win[kHorseCount] = {3, 5, 7, 9, 15};
  for (int32_t i = 0; i < kHorseCount; ++i) {
    f[i].kind[kWin] = Odds{win[i], 1};
    f[i].kind[kPlace] = Odds{i == 0 ? 2 : win[i] - 2, 1};
    f[i].kind[kShow] = i == 0 ? Odds{3, 2} : Odds{win[i] - 3, 1};
  }
  return f;
}

TEST(HorseTicketEntry, TypingFollowsTheRule) {
  struct Case {
    const char* typed;
    const char* holds;
  };
  // A key that would take the amount past 1000 is dropped and the text stays: "150" refuses a 5
  // because 1505 is too much, while "100" takes a 1 to make 101. Letters are dropped as well. "\b"
  // is a backspace, which does nothing in an empty box.
  const Case cases[] = {
      {"1000", "1000"}, {"10000", "1000"}, {"150", "150"}, {"1505", "150"}, {"1001", "100"},
      {"99", "99"},     {"9a9", "99"},     {"101", "101"}, {"1011", "101"}, {"0", "0"},
      {"12\b3", "13"},  {"\b\b", ""},      {"100\b5", "105"},
  };
  for (const Case& c : cases) {
    HorseTicket t;
    for (const char* p = c.typed; *p; ++p) t.Type(0, *p);
    EXPECT_EQ(t.Amount(0), c.holds) << "typed \"" << c.typed << "\"";
  }
  EXPECT_FALSE(AmountAccepts("1000", '0')) << "never a fifth character";
  // 8 is the backspace character, which has to be accepted even in a full box, or a four-digit
  // amount could not be corrected.
  EXPECT_TRUE(AmountAccepts("1000", 8));
}

TEST(HorseTicketEntry, OnesBecomeTwosAndZerosEmpty) {
  HorseTicket t;
  // Amount gives the row's text itself, so writing to it goes round the rule Type applies and puts
  // a bare "1" in place for the fix-ups to find.
  t.Amount(0) = "1";
  t.SetKind(0, kWin);
  EXPECT_EQ(t.Amount(0), "2") << "choosing a kind";
  t.Amount(1) = "1";
  t.FixUp(1);
  EXPECT_EQ(t.Amount(1), "2") << "leaving the row";
  t.Amount(2) = "00";
  t.FixUp(2);
  EXPECT_EQ(t.Amount(2), "");
  t.Amount(3) = "1";
  t.SetKind(3, kShow);
  // The first SetKind has already raised this row's amount, so the "1" is put back. Only a change
  // of kind runs the fix-up, which is why it survives the second call.
  t.Amount(3) = "1";
  t.SetKind(3, kShow);  // the same kind again changes nothing
  EXPECT_EQ(t.Amount(3), "1");
}

TEST(HorseTicketSubmit, EachRefusalLeavesTheBankAlone) {
  const FieldOdds odds = KnownField();
  struct Case {
    const char* name;
    const char* amounts[kHorseCount];
    int32_t kinds[kHorseCount];
    Money bank;
    TicketResult result;
  };
  // Kinds of -1 leave the row unchosen. Banks are dollars and cents: with 10.50 a bet of 11 is
  // refused, because only the 10 whole dollars count. Bets of 6 and 5 would each fit in a bank of
  // 10, but their total of 11 does not.
  const Case cases[] = {
      {"all empty", {"", "", "", "", ""}, {-1, -1, -1, -1, -1}, {100, 0}, TicketResult::kNoBets},
      {"only zeros", {"0", "00", "", "", ""}, {0, 1, -1, -1, -1}, {100, 0}, TicketResult::kNoBets},
      {"a kind without an amount", {"", "", "", "", ""}, {0, 1, 2, -1, -1}, {100, 0}, TicketResult::kNoBets},
      {"cents do not count", {"11", "", "", "", ""}, {0, -1, -1, -1, -1}, {10, 50}, TicketResult::kBankExceeded},
      {"short by the total", {"6", "5", "", "", ""}, {0, 0, -1, -1, -1}, {10, 0}, TicketResult::kBankExceeded},
      {"an amount without a kind", {"5", "", "7", "", ""}, {0, -1, -1, -1, -1}, {100, 0},
       TicketResult::kIncompleteTicket},
      {"exactly the bank", {"10", "", "", "", ""}, {0, -1, -1, -1, -1}, {10, 50}, TicketResult::kAccepted},
  };
  for (const Case& c : cases) {
    HorseTicket t;
    for (int32_t i = 0; i < kHorseCount; ++i) {
      t.Amount(i) = c.amounts[i];
      if (c.kinds[i] >= 0) t.SetKind(i, c.kinds[i]);
    }
    Purse purse{c.bank};
    EXPECT_EQ(t.Submit(purse, odds), c.result) << c.name;
    if (c.result == TicketResult::kAccepted) {
      EXPECT_TRUE(t.Submitted());
      // The accepted case bets 10 out of 10.50, so 0.50 is left: all the whole dollars may be bet
      // and the cents stay.
      EXPECT_EQ(purse.GetMoney(), MoneySubtract(c.bank, MakeMoney(t.TotalBet(), 0))) << c.name;
    } else {
      EXPECT_FALSE(t.Submitted()) << c.name;
      EXPECT_EQ(purse.GetMoney(), c.bank) << c.name;
      EXPECT_NE(RefusalMessage(c.result).text, nullptr);
    }
  }
  EXPECT_STREQ(RefusalMessage(TicketResult::kNoBets).caption, "No bets made");
  EXPECT_STREQ(RefusalMessage(TicketResult::kBankExceeded).caption, "Bank exceeded");
  EXPECT_STREQ(RefusalMessage(TicketResult::kIncompleteTicket).caption, "Incomplete Ticket");
}

// A ticket is taken once: a second press of the button before the race, a
// kind changed, an amount typed or a clear in those ticks changes and charges
// nothing, and the ticket pays as it was taken.
TEST(HorseTicketSubmit, ATakenTicketStaysAsItWasTaken) {
  const FieldOdds odds = KnownField();
  struct Case {
    const char* name;
    void (*after)(HorseTicket&);
  };
  // None of these lambdas captures anything, which lets them convert to the plain function pointer
  // in Case. The ticket they act on already holds 10 to win on horse 4.
  const Case cases[] = {
      {"submitted again", [](HorseTicket&) {}},
      {"its kind changed to show", [](HorseTicket& t) { t.SetKind(4, kShow); }},
      {"its kind taken away", [](HorseTicket& t) { t.SetKind(4, kNoKind); }},
      {"more digits typed", [](HorseTicket& t) { t.Type(4, '0'); }},
      {"a 1 typed into another row", [](HorseTicket& t) {
         t.Type(0, '1');
         t.FixUp(0);
       }},
  };
  for (const Case& c : cases) {
    HorseTicket t;
    t.Amount(4) = "10";
    t.SetKind(4, kWin);
    Purse purse{MakeMoney(100, 0)};
    ASSERT_EQ(t.Submit(purse, odds), TicketResult::kAccepted) << c.name;
    c.after(t);
    // The second Submit has its own result, neither accepted nor refused with a message, so a
    // caller can ignore the press quietly. The bank stays at 100 - 10 = 90.
    EXPECT_EQ(t.Submit(purse, odds), TicketResult::kAlreadyTaken) << c.name;
    EXPECT_EQ(purse.GetMoney(), MakeMoney(90, 0)) << c.name << ": charged once";
    EXPECT_EQ(RefusalMessage(TicketResult::kAlreadyTaken).text, nullptr) << "nothing to tell the player";
    EXPECT_EQ(t.Kind(4), kWin) << c.name;
    EXPECT_EQ(t.Bet(4), 10) << c.name;
    EXPECT_EQ(t.TotalBet(), 10) << c.name;
    // The win bet at 15 - 1 pays for first place only.
    EXPECT_EQ(t.Payout(4, 0), 150) << c.name;
    EXPECT_EQ(t.Payout(4, 2), 0) << c.name;
  }
}

TEST(HorseTicketPay, WinningBetsPayTheirOddsWithoutTheStake) {
  FieldOdds odds = KnownField();
  // Horse 1's show odds go from 2 - 1 to 3 - 2 so that an odd bet meets a fraction: 11 * 3 / 2 is
  // 16.5, and the payment is rounded down to 16.
  odds[1].kind[kShow] = Odds{3, 2};
  struct Case {
    const char* name;
    int32_t horse;
    const char* amount;
    int32_t kind;
    int32_t place;
    int32_t paid;
  };
  const Case cases[] = {
      {"10 to win at 3 - 1, first", 0, "10", kWin, 0, 30},
      {"10 to win at 3 - 1, second", 0, "10", kWin, 1, 0},
      {"10 to show at 3 - 2, third", 0, "10", kShow, 2, 15},
      {"11 to show at 3 - 2, first", 1, "11", kShow, 0, 16},
      {"place bet on the winner", 2, "4", kPlace, 0, 20},
      {"place bet on the second", 2, "4", kPlace, 1, 20},
      {"place bet on the third", 2, "4", kPlace, 2, 0},
      {"show bet on the fourth", 3, "4", kShow, 3, 0},
      {"an amount of 1 bets 2", 4, "1", kWin, 0, 30},
  };
  for (const Case& c : cases) {
    HorseTicket t;
    t.Amount(c.horse) = c.amount;
    t.SetKind(c.horse, c.kind);
    Purse purse{MakeMoney(1000, 25)};
    ASSERT_EQ(t.Submit(purse, odds), TicketResult::kAccepted) << c.name;
    // Read after the charge, so the check below sees the payment alone. Ten to win at 3 - 1 takes
    // 1000.25 to 990.25 and then to 1020.25: the stake itself does not come back.
    const Money charged = purse.GetMoney();
    // Places count from 0, so 4 is fifth and pays nothing. The other horses carry no bets, so it
    // does not matter that they share a place.
    std::array<int32_t, kHorseCount> places{4, 4, 4, 4, 4};
    places[c.horse] = c.place;
    EXPECT_EQ(t.Pay(purse, places), c.paid) << c.name;
    EXPECT_EQ(purse.GetMoney(), MoneyAdd(charged, MakeMoney(c.paid, 0))) << c.name;
  }
}

TEST(HorseTicketPay, AKindWithoutAnAmountNeedsAndPaysNothing) {
  const FieldOdds odds = KnownField();
  HorseTicket t;
  t.SetKind(0, kWin);
  t.Amount(1) = "20";
  t.SetKind(1, kPlace);
  // Row 0 has a kind but no amount, and only a row with an amount needs a kind. The possible win
  // is therefore row 1's alone: 20 at 3 - 1 to place, or 60.
  EXPECT_FALSE(t.NeedsKind());
  EXPECT_EQ(t.TotalPossibleWin(odds), 60);
  Purse purse{MakeMoney(20, 0)};
  ASSERT_EQ(t.Submit(purse, odds), TicketResult::kAccepted);
  EXPECT_EQ(purse.GetMoney(), MakeMoney(0, 0));
  EXPECT_EQ(t.Payout(0, 0), 0);
  EXPECT_EQ(t.Payout(1, 1), 60);
  t.Clear();
  t.Amount(2) = "5";
  EXPECT_TRUE(t.NeedsKind());
}

}  // namespace
}  // namespace horse
