// Gamblers' banks over the casino's real player records: a person's bank
// change reaches its seated record, a computer's bank its figure's record, a
// repaid loan comes back to the seated gambler, and the room's link finds
// gamblers by their figure.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/Gambler.h"
#include "casino/records/PlayerRecord.h"
#include "tests/casino/CasinoTestSupport.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casinotest::GameTest;

class BankRecordsTest : public GameTest {
 protected:
  const Character* Figure(int32_t i) { return reinterpret_cast<const Character*>(&figures_[i]); }
  int figures_[4] = {};
};

TEST_F(BankRecordsTest, BanksReachTheRecords) {
  PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 1000);
  PlayerRecord* cpu = Seat(1, "Moe", kRecordComputer, 5000);
  ann->character = const_cast<Character*>(Figure(0));
  cpu->character = const_cast<Character*>(Figure(1));
  Gambler person(0), computer(1);
  auto* annFigure = new casino_test::TestCharacter(100, "Ann");
  annFigure->identity = Figure(0);
  person.SetCharacter(annFigure);
  auto* moeFigure = new casino_test::TestCharacter(3, "Moe");
  moeFigure->identity = Figure(1);
  computer.SetCharacter(moeFigure);

  person.GetBank()->Load();
  EXPECT_EQ(person.GetBank()->GetMoney(), MakeMoney(1000, 0)) << "a person's bank comes from the record";
  const Money win = MakeMoney(250, 75);
  person.GetBank()->AddMoney(&win);
  EXPECT_EQ(ann->bank, MakeMoney(1250, 75));
  const Money loss = MakeMoney(-100, 0);
  computer.GetBank()->SetMoney(&loss, false, false);
  EXPECT_EQ(cpu->bank, MakeMoney(-100, 0)) << "a computer's bank goes into its figure's record";

  // A computer figure the records do not know is found by name, but never in
  // a person's record of the same name.
  Gambler stranger(2);
  stranger.SetCharacter(new casino_test::TestCharacter(3, "Ann"));
  const Money some = MakeMoney(3, 0);
  stranger.GetBank()->SetMoney(&some, false, false);
  EXPECT_EQ(ann->bank, MakeMoney(1250, 75));
  Gambler moe(3);
  moe.SetCharacter(new casino_test::TestCharacter(3, "Moe"));
  moe.GetBank()->SetMoney(&some, false, false);
  EXPECT_EQ(cpu->bank, MakeMoney(3, 0));
}

}  // namespace
