// Money in play across a crash: a machine's credits and coins bet, written to
// the money journal with every bank change that goes with them, come back to
// the bank when the program starts again after it was ended without settling;
// and the journal's two-file rule returns the right amount whichever of the
// journal and the player file a crash left newer.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casino/money/MachineMeters.h"
#include "casino/records/MoneyJournal.h"
#include "casino/records/PlayerFile.h"
#include "tests/casino/MoneyInPlay.h"

namespace casinotest {
namespace {

constexpr int32_t kDollarCoin = 3;

/// A machine whose spin is decided by the test: the coins bet go, the pay
/// goes into the credits.
class TestMachine : public MachineMeters {
 public:
  explicit TestMachine(Wallet& bank) : MachineMeters(bank, kDollarCoin, 3, 1000000) {}
  void Settle(int32_t pay) {
    SetBet(0);
    SetWin(pay);
  }
  using MachineMeters::PayEverythingBack;

 protected:
  bool Busy() const override { return false; }
};

TEST_F(MoneyInPlayTest, AMachinesMoneyComesBackAfterAKill) {
  struct Case {
    const char* what;
    void (*play)(TestMachine& m, Game& g);
    int32_t bankAfter;  // dollars in Ann's file after the restart
  };
  const Case cases[] = {
      {"credits bought", [](TestMachine& m, Game&) { m.BuyCredits(40); }, 100},
      {"coins bet, the spin not settled",
       [](TestMachine& m, Game&) {
         m.BuyCredits(40);
         m.BetMax();
       },
       100},
      {"a coin bet straight from the bank", [](TestMachine& m, Game&) { m.BetOne(); }, 100},
      {"a win in the credits",
       [](TestMachine& m, Game&) {
         m.BuyCredits(40);
         m.BetMax();
         m.Settle(10);
       },
       107},
      {"a spin lost",
       [](TestMachine& m, Game&) {
         m.BuyCredits(40);
         m.BetMax();
         m.Settle(0);
       },
       97},
      {"keno paid while credits were on the machine",
       [](TestMachine& m, Game& g) {
         m.BuyCredits(40);
         const Money bank = MakeMoney(110, 0);  // $60 left + $50 of keno
         g.SetPlayerBank("Ann", 1, &bank, 1, 0, 0);
       },
       150},
      {"cashed out before the kill", [](TestMachine& m, Game&) {
         m.BuyCredits(40);
         m.BetMax();
         m.Settle(5);
         m.CashOut();
       },
       102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Folder() + kMoneyJournalFileName);
    SeatAnn();
    {
      PersonWallet wallet(G(), "Ann");
      TestMachine machine(wallet);
      c.play(machine, G());
    }  // the machine is gone with its meters, never paid back
    Crash();
    EXPECT_EQ(LoadFile(1).bank.dollars, c.bankAfter);
    EXPECT_EQ(LoadFile(1).bank.cents, 0);
    // Nothing is returned twice: a second start finds nothing in play.
    Crash();
    EXPECT_EQ(LoadFile(1).bank.dollars, c.bankAfter) << "returned again on the next start";
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(G().GetMoneyJournal().Entries().empty());
  }
}

TEST_F(MoneyInPlayTest, ThePlayerIsToldWhatCameBack) {
  SeatAnn();
  {
    PersonWallet wallet(G(), "Ann");
    TestMachine machine(wallet);
    machine.BuyCredits(40);
  }
  EXPECT_EQ(LoadFile(1).bank.dollars, 60) << "the bank on disk is short while the credits are in play";
  Crash();
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_NE(notices_[0].find("$40.00 back in Ann's bank"), std::string::npos) << notices_[0];
  EXPECT_EQ(notices_[0].rfind("Money in Play: ", 0), 0u) << notices_[0];
}

TEST_F(MoneyInPlayTest, SettledMoneyLeavesNothingInTheJournal) {
  SeatAnn();
  PersonWallet wallet(G(), "Ann");
  TestMachine machine(wallet);
  machine.BuyCredits(40);
  ASSERT_EQ(G().GetMoneyJournal().Entries().size(), 1u);
  EXPECT_EQ(G().GetMoneyJournal().Entries()[0].HeldCents(), 4000);
  machine.PayEverythingBack();
  EXPECT_EQ(LoadFile(1).bank.dollars, 100);
  EXPECT_TRUE(G().GetMoneyJournal().Entries().empty()) << "nothing is in play";
}

/// A person's seat at a poker table as the table keeps it: before each change
/// of the bank, the wallet hears what the hand then holds of it (put in less
/// paid back, below zero once the hand paid more than was put in).
struct PokerSeatMoney {
  PersonWallet& wallet;
  int64_t heldCents = 0;
  void Move(int32_t dollars) {  // into the bank (below zero: into the pot)
    heldCents -= int64_t{dollars} * 100;
    wallet.HoldAside(AsidePlace::kPokerPot, MoneyFromCents(heldCents), MakeMoney(dollars, 0));
    wallet.AddMoney(MakeMoney(dollars, 0));
  }
  void Banked() {
    heldCents = 0;
    wallet.HoldAside(AsidePlace::kPokerPot, Money{}, Money{});
  }
};

// A hand not finished is void: whatever it had taken or already paid, the next
// start puts the person back to the bank they had before it, and says so; a
// banked hand leaves nothing in the journal and nothing to return.
TEST_F(MoneyInPlayTest, APokerHandCutShortPutsThePersonBackToTheBankBeforeIt) {
  struct Case {
    const char* what;
    void (*play)(PokerSeatMoney& seat);
    int32_t bankAfter;  // dollars in Ann's file after the restart
    const char* told;   // what the notice says, or null for no notice
  };
  const Case cases[] = {
      {"the ante in", [](PokerSeatMoney& s) { s.Move(-5); }, 100, "$5.00 back in Ann's bank"},
      {"the bets in",
       [](PokerSeatMoney& s) {
         s.Move(-5);
         s.Move(-10);
         s.Move(-20);
       },
       100, "$35.00 back in Ann's bank"},
      {"an uncalled bet returned", [](PokerSeatMoney& s) {
         s.Move(-5);
         s.Move(-20);
         s.Move(20);
       },
       100, "$5.00 back in Ann's bank"},
      {"one level paid, more than was put in",
       [](PokerSeatMoney& s) {
         s.Move(-5);
         s.Move(-10);
         s.Move(40);
       },
       100, "$25.00 won in a poker hand that was not finished taken back from Ann's bank"},
      {"one level paid, less than was put in",
       [](PokerSeatMoney& s) {
         s.Move(-30);
         s.Move(12);
       },
       100, "$18.00 back in Ann's bank"},
      {"the hand banked",
       [](PokerSeatMoney& s) {
         s.Move(-5);
         s.Move(-10);
         s.Move(40);
         s.Banked();
       },
       125, nullptr},
      {"a hand lost and banked",
       [](PokerSeatMoney& s) {
         s.Move(-15);
         s.Banked();
       },
       85, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Folder() + kMoneyJournalFileName);
    SeatAnn();
    {
      PersonWallet wallet(G(), "Ann");
      PokerSeatMoney seat{wallet};
      c.play(seat);
      if (!c.told) {
        EXPECT_TRUE(G().GetMoneyJournal().Entries().empty()) << "a banked hand leaves nothing journaled";
      }
    }
    ExpectReturnedOnce(c.bankAfter, c.told);
  }
}

// A crash between the journal and the bank's save: the hand's winnings were
// journaled but the bank on disk is still the one before the payment.
TEST(MoneyJournalFiles, AHandsWinningsComeBackOutWhicheverFileIsNewer) {
  MoneyJournal j;
  const std::string folder = ::testing::TempDir() + "journal_poker/";
  std::filesystem::create_directories(folder);
  j.SetPath(folder + kMoneyJournalFileName);
  // Bank $100: $15 in, then a level pays $40.
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kPokerPot, 1500, 10000, -1500));
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kPokerPot, -2500, 8500, 4000));
  EXPECT_EQ(j.Entries()[0].RefundFor(12500), -2500) << "both written";
  EXPECT_EQ(j.Entries()[0].RefundFor(8500), 1500) << "the payment not yet in the bank on disk";
  EXPECT_FALSE(MoneyJournal(folder + kMoneyJournalFileName).Hold("user1.log", "Ann", AsidePlace::kMachine, -1, 1, 0))
      << "a machine never holds less than nothing";
  MoneyJournal again(folder + kMoneyJournalFileName);
  ASSERT_TRUE(again.Load()) << "a hand's winnings read back";
  EXPECT_EQ(again.Entries()[0].RefundFor(12500), -2500);
  // Banked: nothing in play, the entry goes.
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kPokerPot, 0, 12500, 0));
  EXPECT_TRUE(j.Entries().empty());
  EXPECT_FALSE(std::filesystem::exists(folder + kMoneyJournalFileName)) << "an empty journal is no file";
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(again.Entries().empty());
  std::filesystem::remove_all(folder);
}

TEST(MoneyJournalFiles, WhicheverFileACrashLeftNewerTheRightAmountComesBack) {
  // The journal is written before the bank; a crash may leave either file
  // newer. Bank $100, $40 of credits bought: the journal says $40 in play with
  // $60, and $0 with $100 before.
  EXPECT_FALSE(MoneyJournal().Hold("user1.log", "Ann", AsidePlace::kMachine, 4000, 10000, -4000))
      << "no path: nothing can be written";
  MoneyJournal j;
  const std::string folder = ::testing::TempDir() + "journal_rule/";
  std::filesystem::create_directories(folder);
  j.SetPath(folder + kMoneyJournalFileName);
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kMachine, 4000, 10000, -4000));
  const AsideEntry bought = j.Entries()[0];
  EXPECT_EQ(bought.RefundFor(6000), 4000) << "both written";
  EXPECT_EQ(bought.RefundFor(10000), 0) << "the bank not yet written: nothing had left it";
  EXPECT_FALSE(bought.RefundFor(7777).has_value()) << "a bank changed behind the journal's back returns nothing";
  // A win into the credits changes no bank.
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kMachine, 5000, 6000, 0));
  EXPECT_EQ(j.Entries()[0].RefundFor(6000), 5000);
  // Cash out: $50 back, nothing in play.
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kMachine, 0, 6000, 5000));
  EXPECT_EQ(j.Entries()[0].RefundFor(11000), 0);
  EXPECT_EQ(j.Entries()[0].RefundFor(6000), 5000) << "the bank not yet written: the credits are still owed";
  // Chips in a pot and bets add up with the machine's credits.
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kPokerPot, 300, 11000, -300));
  ASSERT_TRUE(j.Hold("user1.log", "Ann", AsidePlace::kTableBets, 200, 10700, -200));
  EXPECT_EQ(j.Entries()[0].RefundFor(10500), 500);
  // The file reads back as written.
  MoneyJournal again(folder + kMoneyJournalFileName);
  ASSERT_TRUE(again.Load());
  ASSERT_EQ(again.Entries().size(), 1u);
  EXPECT_EQ(again.Entries()[0].name, "Ann");
  EXPECT_EQ(again.Entries()[0].RefundFor(10500), 500);
  std::filesystem::remove_all(folder);
}

TEST(MoneyJournalFiles, ADamagedJournalKeepsWhatReadsAndReturnsNothingMadeUp) {
  const AsideEntry good{"user3.log", "Bo Lee", 10000, {2500, 0, 0}, 12500, 0};
  const std::string goodLine = MoneyJournal::Encode({good});
  struct Case {
    const char* what;
    std::string text;
    bool whole;
    size_t entries;
  };
  const std::string header = goodLine.substr(0, goodLine.find('\n') + 1);
  const Case cases[] = {
      {"as written", goodLine, true, 1},
      {"no header", goodLine.substr(header.size()), false, 0},
      {"a file name outside the player files", header + "../x 1 1 0 0 1 0 Bo\n", false, 0},
      {"a negative amount in play", header + "user3.log 1 -5 0 0 1 0 Bo\n", false, 0},
      {"a negative amount on a table's bets", header + "user3.log 1 0 0 -5 1 0 Bo\n", false, 0},
      {"an amount past any bank", header + "user3.log 1 99999999999999999 0 0 1 0 Bo\n", false, 0},
      {"a word for a number", header + "user3.log 1 ten 0 0 1 0 Bo\n", false, 0},
      {"no name", header + "user3.log 1 1 0 0 1 0\n", false, 0},
      {"a name too long", header + "user3.log 1 1 0 0 1 0 Abcdefghijklmnopq\n", false, 0},
      {"the same file twice", goodLine + goodLine.substr(header.size()), false, 1},
      {"a good line after a bad one", header + "junk\n" + goodLine.substr(header.size()), false, 1},
  };
  for (const Case& c : cases) {
    std::vector<AsideEntry> out;
    EXPECT_EQ(MoneyJournal::Decode(c.text, &out), c.whole) << c.what;
    EXPECT_EQ(out.size(), c.entries) << c.what;
    if (!out.empty()) {
      EXPECT_EQ(out[0].name, "Bo Lee") << c.what;
      EXPECT_EQ(out[0].RefundFor(10000), 2500) << c.what;
    }
  }
  // A poker hand that had paid more than was put in holds less than nothing.
  std::vector<AsideEntry> out;
  ASSERT_TRUE(MoneyJournal::Decode(header + "user3.log 10000 0 -2500 0 7500 0 Bo Lee\n", &out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].RefundFor(10000), -2500);
  EXPECT_EQ(out[0].RefundFor(7500), 0);
}

}  // namespace
}  // namespace casinotest
