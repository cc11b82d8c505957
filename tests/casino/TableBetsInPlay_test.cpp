// Bets on a table across a crash: at blackjack, craps, roulette and pai gow a
// bet placed and not yet settled is written to the money journal with the bank
// change that took it, so a program ended in the middle of a round gives it
// back to the bank at the next start, once; what was settled before the end
// stands, and a round played out leaves nothing in the journal.

#include <filesystem>
#include <functional>
#include <string>

#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/GamblersBank.h"
#include "casino/records/MoneyJournal.h"
#include "games/blackjack/rules/BjSeat.h"
#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/RoundState.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "games/roulette/rules/RouletteBets.h"
#include "tests/casino/CasinoWorld.h"
#include "tests/casino/MoneyInPlay.h"

namespace casinotest {
namespace {

/// The tables of the four games, each seating Ann's wallet.
struct Tables {
  explicit Tables(Wallet& ann) : wallet(ann) {
    bjSeat.SetWallet(&ann);
    craps::TableSeat seat;
    seat.wallet = &ann;
    seat.character = craps::kCharacterHuman;
    seat.chosenBet = MakeMoney(10, 0);
    craps.SetLimits({5, 1000});
    craps.SetSeat(0, seat);
    crapsRound.ResetForNewTable();
  }

  Wallet& wallet;
  bj::Seat bjSeat{0};
  craps::BetTable craps;
  craps::RoundState crapsRound{craps};
  roulette::BetBook roulette;
  roulette::SeatStats rouletteStats;

  // craps: a bet of Ann's, and a roll settled as the table settles it
  void CrapsBet(int32_t area, int32_t dollars, bool add = true) {
    craps.SetCurrentSeat(0);
    craps.PlaceBet(area, add, MakeMoney(dollars, 0), true);
  }
  void CrapsRoll(int32_t die1, int32_t die2) {
    crapsRound.Roll(die1, die2);
    crapsRound.SettleRoll();
    crapsRound.BeginBetting();
  }
  // roulette: Ann sits at seat 1
  void RouletteBet(int32_t spot, int32_t dollars, bool add = true) {
    roulette.PlaceBet({1, spot, add, MakeMoney(dollars, 0)}, {5, 1000}, rouletteStats, wallet);
  }
  // pai gow: the spot takes the stake as the felt's bet area does (the
  // wallet hears of it first), the house settles it
  void PaigowBet(int32_t dollars) {
    MoveTableMoney(wallet, MakeMoney(dollars, 0), MakeMoney(-dollars, 0));
  }
};

struct Case {
  const char* what;
  std::function<void(Tables&)> play;
  int32_t bankAfter;  // dollars in Ann's file after the restart (she starts with $100)
  const char* told;   // the notice, or null when nothing was in play
};

const Case kCases[] = {
    // blackjack
    {"blackjack: a bet on the spot", [](Tables& t) { t.bjSeat.PlaceMainBet(MakeMoney(10, 0)); }, 100,
     "$10.00 back in Ann's bank"},
    {"blackjack: doubled and insured",
     [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.TakeInsurance();
       t.bjSeat.MatchMainBet(0);
     },
     100, "$25.00 back in Ann's bank"},
    {"blackjack: the insurance lost, the hand not settled",
     [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.TakeInsurance();
       t.bjSeat.SettleInsurance(false);
     },
     95, "$10.00 back in Ann's bank"},
    {"blackjack: a split, its first hand won",
     [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.MatchMainBet(1);
       t.bjSeat.Settle(0, bj::kResultWin);
     },
     110, "$10.00 back in Ann's bank"},
    {"blackjack: won", [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.Settle(0, bj::kResultWin, 3, 2);
     },
     115, nullptr},
    {"blackjack: lost", [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.Settle(0, bj::kResultLose);
     },
     90, nullptr},
    {"blackjack: the stakes handed back", [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.ReturnStakes();
     },
     100, nullptr},
    {"blackjack: the round left unfinished", [](Tables& t) {
       t.bjSeat.PlaceMainBet(MakeMoney(10, 0));
       t.bjSeat.ForfeitStakes();
     },
     90, nullptr},
    // craps
    {"craps: the pass line", [](Tables& t) { t.CrapsBet(craps::kAreaPassLine, 10); }, 100,
     "$10.00 back in Ann's bank"},
    {"craps: a point made, the odds and a come bet on",
     [](Tables& t) {
       t.CrapsBet(craps::kAreaPassLine, 10);
       t.CrapsRoll(2, 2);  // the point is 4
       t.CrapsBet(craps::kAreaCome, 10);
       t.CrapsRoll(3, 3);  // the come bet goes to the 6
     },
     100, "$20.00 back in Ann's bank"},
    {"craps: a bet taken down again",
     [](Tables& t) {
       t.CrapsBet(craps::kAreaPassLine, 10);
       t.CrapsBet(craps::kAreaField, 10);
       t.CrapsBet(craps::kAreaField, 10, false);
     },
     100, "$10.00 back in Ann's bank"},
    {"craps: a buy bet's commission is spent",
     [](Tables& t) {
       t.CrapsRoll(2, 2);
       t.CrapsBet(craps::FirstAreaOfKind(craps::kBuy4), 20);
     },
     99, "$20.00 back in Ann's bank"},
    {"craps: won on the come-out", [](Tables& t) {
       t.CrapsBet(craps::kAreaPassLine, 10);
       t.CrapsRoll(3, 4);
     },
     110, nullptr},
    {"craps: lost on the come-out", [](Tables& t) {
       t.CrapsBet(craps::kAreaPassLine, 10);
       t.CrapsRoll(1, 1);
     },
     90, nullptr},
    {"craps: the bets taken down on leaving", [](Tables& t) {
       t.CrapsBet(craps::kAreaPassLine, 10);
       t.craps.ReturnBetsOf(0, t.wallet);
     },
     100, nullptr},
    // roulette
    {"roulette: a number and red",
     [](Tables& t) {
       t.RouletteBet(17, 5);
       t.RouletteBet(roulette::kSpotRed, 10);
     },
     100, "$15.00 back in Ann's bank"},
    {"roulette: one bet settled, the other not",
     [](Tables& t) {
       t.RouletteBet(17, 5);
       t.RouletteBet(roulette::kSpotRed, 10);
       t.roulette.Settle(1, roulette::kSpotRed, roulette::kResultWin, t.rouletteStats, t.wallet);
     },
     110, "$5.00 back in Ann's bank"},
    {"roulette: a bet made smaller",
     [](Tables& t) {
       t.RouletteBet(17, 20);
       t.RouletteBet(17, 5, false);
     },
     100, "$15.00 back in Ann's bank"},
    {"roulette: the spin settled",
     [](Tables& t) {
       t.RouletteBet(17, 5);
       t.RouletteBet(roulette::kSpotRed, 10);
       t.roulette.Settle(1, 17, roulette::kResultWin, t.rouletteStats, t.wallet);
       t.roulette.Settle(1, roulette::kSpotRed, roulette::kResultLose, t.rouletteStats, t.wallet);
     },
     265, nullptr},
    {"roulette: the bets taken down between spins",
     [](Tables& t) {
       t.RouletteBet(17, 5);
       t.roulette.TakeDownBetsOf(1, true, t.wallet);
     },
     100, nullptr},
    {"roulette: the table left in the middle of a spin",
     [](Tables& t) {
       t.RouletteBet(17, 5);
       t.roulette.TakeDownBetsOf(1, false, t.wallet);
     },
     95, nullptr},
    // pai gow
    {"pai gow: a bet on the spot", [](Tables& t) { t.PaigowBet(20); }, 100, "$20.00 back in Ann's bank"},
    {"pai gow: won against the house", [](Tables& t) {
       t.PaigowBet(20);
       paigow::SettleWithHouse(t.wallet, MakeMoney(20, 0), paigow::kResultWon);
     },
     119, nullptr},
    {"pai gow: a push", [](Tables& t) {
       t.PaigowBet(20);
       paigow::SettleWithHouse(t.wallet, MakeMoney(20, 0), paigow::kResultPush);
     },
     100, nullptr},
    {"pai gow: lost to a banker", [](Tables& t) {
       Purse banker(MakeMoney(500, 0));
       t.PaigowBet(20);
       paigow::SettleWithPlayerBanker(&t.wallet, banker, MakeMoney(20, 0), paigow::kResultLost, paigow::kSeatRatio);
     },
     80, nullptr},
};

TEST_F(MoneyInPlayTest, ABetNotSettledComesBackOnceAfterAKillAndASettledOneStands) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Folder() + kMoneyJournalFileName);
    SeatAnn();
    {
      PersonWallet wallet(G(), "Ann");
      Tables tables(wallet);
      c.play(tables);
      if (!c.told) {
        EXPECT_TRUE(G().GetMoneyJournal().Entries().empty()) << "nothing is in play";
      }
    }  // the tables are gone with their bets, never settled
    ExpectReturnedOnce(c.bankAfter, c.told);
  }
}

// One person in two seats has one bank behind both: what is written down is
// what both seats have on the table, and both come back.
TEST_F(MoneyInPlayTest, APersonSeatedTwiceGetsTheBetsOfBothSeatsBack) {
  PlayerRecord* ann = SeatAnn();
  int figure = 0;
  ann->character = reinterpret_cast<Character*>(&figure);
  {
    Gambler first(0), second(1);
    auto* own = new casino_test::TestCharacter(100, "Ann");
    own->identity = ann->character;
    first.SetCharacter(own);
    second.SetCharacter(new casino_test::TestCharacter(100, "Ann"));
    second.ShareBank(first.GetBank());
    first.GetBank()->Load();
    GamblerWallet wallets[2] = {GamblerWallet(&first), GamblerWallet(&second)};
    bj::Seat seats[2] = {bj::Seat(0), bj::Seat(1)};
    for (int32_t i = 0; i < 2; ++i) seats[i].SetWallet(&wallets[i]);
    ASSERT_TRUE(seats[0].PlaceMainBet(MakeMoney(10, 0)));
    ASSERT_TRUE(seats[1].PlaceMainBet(MakeMoney(20, 0)));
    ASSERT_TRUE(seats[0].TakeInsurance());
    ASSERT_EQ(LoadFile(1).bank.dollars, 65);
    ASSERT_EQ(G().GetMoneyJournal().Entries().size(), 1u);
    EXPECT_EQ(G().GetMoneyJournal().Entries()[0].HeldCents(), 3500);
  }
  ExpectReturnedOnce(100, "$35.00 back in Ann's bank");
}

}  // namespace
}  // namespace casinotest
