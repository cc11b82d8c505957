#pragma once
// Money in play across a crash, for the tests: a seat's wallet over the
// person's bank in the game object, and a game that can be ended without
// settling and started again on the same files.

#include <string>
#include <vector>

#include "casino/money/Wallet.h"
#include "casino/records/MoneyJournal.h"
#include "tests/casino/CasinoTestSupport.h"

namespace casinotest {

/// A seat's wallet as the tables' one is: the person's bank in the game
/// object, and the money in play told to it.
class PersonWallet : public Wallet {
 public:
  PersonWallet(Game& game, const char* name) : game_(game), name_(name) {}
  Money GetMoney() const override {
    Money m;
    game_.GetPlayerBank(name_, 1, &m);
    return m;
  }
  void AddMoney(Money delta) override {
    const Money bank = MoneyAdd(GetMoney(), delta);
    game_.SetPlayerBank(name_, 1, &bank, 0, 0, 0);
  }
  void HoldAside(AsidePlace place, Money held, Money bankChange) override {
    game_.HoldAside(name_, place, held, bankChange);
  }

 private:
  Game& game_;
  const char* name_;
};

class MoneyInPlayTest : public GameTest {
 protected:
  MoneyInPlayTest() { Watch(); }
  void Watch() {
    G().SetNoticeReporter([this](const std::string& caption, const std::string& text) {
      notices_.push_back(caption + ": " + text);
    });
  }
  PlayerRecord* SeatAnn() {
    PlayerRecord* ann = Seat(0, "Ann", kRecordPerson, 100, 1);
    EXPECT_EQ(G().SaveSeat(0), 1);
    return ann;
  }
  /// The program ends without settling anything and starts again.
  void Crash() {
    notices_.clear();
    Rebuild();
    Watch();
    Frame();
    Frame();
  }
  /// Crashes twice: after the first start Ann's file holds `bankAfter`
  /// dollars and she was told `told` (null: nothing); the second start finds
  /// nothing more to return.
  void ExpectReturnedOnce(int32_t bankAfter, const char* told) {
    Crash();
    EXPECT_EQ(LoadFile(1).bank.dollars, bankAfter);
    EXPECT_EQ(LoadFile(1).bank.cents, 0);
    if (told) {
      ASSERT_EQ(notices_.size(), 1u);
      EXPECT_NE(notices_[0].find(told), std::string::npos) << notices_[0];
    } else {
      EXPECT_TRUE(notices_.empty());
    }
    Crash();
    EXPECT_EQ(LoadFile(1).bank.dollars, bankAfter) << "returned again on the next start";
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(G().GetMoneyJournal().Entries().empty());
  }
  std::vector<std::string> notices_;
};

}  // namespace casinotest
