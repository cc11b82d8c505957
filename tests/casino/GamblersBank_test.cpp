// Gamblers' banks: the caps of each mode, what a bank change writes where,
// the loan check before the credit promotion, tournament banks, loading at
// the table and shared banks.

#include "casino/GamblersBank.h"

#include <gtest/gtest.h>

#include "casino/BankObserver.h"
#include "casino/BankStore.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

class BankTest : public CasinoWorldTest {};

/// An observer that notes what it is told.
class NotingObserver : public BankObserver {
 public:
  void BankChanged(Gambler* owner, bool forceDisplay) override {
    log.push_back(std::string("bank ") + (owner ? owner->GetName() : "?") + (forceDisplay ? " forced" : ""));
  }
  void BetChanged(Gambler* owner) override { log.push_back(std::string("bet ") + owner->GetName()); }
  void OfferLoanRepayment(const char* name) override { log.push_back(std::string("loan offer ") + name); }
  void OfferCreditCard(const char* name) override { log.push_back(std::string("card offer ") + name); }
  std::vector<std::string> log;
};

/// A store standing for one kept elsewhere (a server's): it notes the changes
/// and loads what it is told.
class NotingStore : public BankStore {
 public:
  Money Load(const BankOwner*, Money*) override { return loads; }
  bool Keep(const BankOwner& owner, const Money& amount, bool noStatistics) override {
    kept.push_back(std::string(owner.OwnerName()) + " " + std::to_string(amount.dollars) + (noStatistics ? " quiet" : ""));
    return ownMoney;
  }
  bool OffersOnLoad() const override { return ownMoney; }
  Money loads{};
  bool ownMoney = false;
  std::vector<std::string> kept;
};

NotingStore& RoutedStore() {
  static NotingStore store;
  return store;
}

BankStore* RoutePersons(const BankOwner* owner) { return owner && owner->OwnerIsHuman() ? &RoutedStore() : nullptr; }

/// Installs an observer (or a route) for one test.
struct ObserverScope {
  explicit ObserverScope(BankObserver* observer) { InstallBankObserver(observer); }
  ~ObserverScope() { InstallBankObserver(nullptr); }
};
struct RouteScope {
  RouteScope() {
    RoutedStore() = NotingStore{};
    SetBankStoreRoute(RoutePersons);
  }
  ~RouteScope() { SetBankStoreRoute(nullptr); }
};

TEST_F(BankTest, CapsByMode) {
  struct Case {
    const char* name;
    bool online;
    bool add;
    Money start, amount, expected;
  };
  const Case cases[] = {
      {"offline at the cap with cents", false, false, {}, {1000000000, 50}, {1000000000, 0}},
      {"offline just below the cap", false, false, {}, {999999999, 99}, {999999999, 99}},
      {"offline above", false, false, {}, {1500000000, 0}, {1000000000, 0}},
      {"online 1.5 billion stays", true, false, {}, {1500000000, 0}, {1500000000, 0}},
      {"online at the cap", true, false, {}, {2000000000, 10}, {2000000000, 0}},
      {"negative stays", false, false, {}, {-20, -5}, {-20, -5}},
      // The online cap holds for sums too: 999,999,000 + 1,500 is kept whole.
      {"online sum past a billion", true, true, {999999000, 0}, {1500, 0}, {1000000500, 0}},
      {"offline sum past a billion", false, true, {999999000, 0}, {1500, 0}, {1000000000, 0}},
      {"online sum past two billion", true, true, {1999999999, 0}, {5, 50}, {2000000000, 0}},
      {"sum normalises cents", false, true, {10, 75}, {0, 50}, {11, 25}},
  };
  for (const Case& c : cases) {
    Fake().online = c.online;
    GamblersBank& bank = *At(1).GetBank();
    bank.SetMoney(&c.start, false, false);
    if (c.add)
      bank.AddMoney(&c.amount);
    else
      bank.SetMoney(&c.amount, false, false);
    EXPECT_EQ(bank.GetDollars(), c.expected.dollars) << c.name;
    EXPECT_EQ(bank.GetCents(), c.expected.cents) << c.name;
  }
}

TEST_F(BankTest, PersonsBankGoesToTheRecordComputersToTheirCharacter) {
  Gambler& person = Seat(0, 100, "Ann", MakeMoney(100, 0));
  Gambler& computer = Seat(1, 3, "Bob", MakeMoney(200, 0));
  Fake().bankWrites.clear();
  const Money win = MakeMoney(25, 50);
  person.GetBank()->AddMoney(&win);
  ASSERT_EQ(Fake().bankWrites.size(), 1u);
  EXPECT_EQ(Fake().bankWrites[0].name, "Ann");
  EXPECT_EQ(Fake().bankWrites[0].bank, MakeMoney(125, 50));
  EXPECT_FALSE(Fake().bankWrites[0].toKeno);
  computer.GetBank()->AddMoney(&win);
  EXPECT_EQ(Fake().characterBanks[computer.GetCharacter()], MakeMoney(225, 50));
  EXPECT_EQ(Fake().bankWrites.size(), 1u) << "a computer's bank is no person's";

  // With the keno tickets open the change is booked to keno.
  Table().SetKenoTicketDialogOpen(true);
  person.GetBank()->AddMoney(&win);
  EXPECT_TRUE(Fake().bankWrites.back().toKeno);

  // Online the service holds the banks: nothing is written here.
  Fake().online = true;
  Fake().bankWrites.clear();
  Fake().characterBanks.clear();
  person.GetBank()->AddMoney(&win);
  computer.GetBank()->AddMoney(&win);
  EXPECT_TRUE(Fake().bankWrites.empty());
  EXPECT_TRUE(Fake().characterBanks.empty());
}

TEST_F(BankTest, LoanIsCheckedBeforeTheCreditCardAndNotWhenOnlyDisplayed) {
  Gambler& person = Seat(2, 100, "Cleo", MakeMoney(9000, 0));
  Fake().log.clear();
  const Money win = MakeMoney(2000, 0);
  person.GetBank()->AddMoney(&win);
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Cleo", "credit check Cleo"}));
  Fake().log.clear();
  person.GetBank()->SetMoney(&win, true, false);
  EXPECT_TRUE(Fake().log.empty()) << "a forced display asks nothing";

  // A due loan shows the loan dialog (which waits for "Agreed.") and then the card.
  Fake().loanDue["Cleo"] = 1;
  Fake().Promote("Cleo");
  Fake().cards["Cleo"] = {"1234 5678 9012 3456", 1};
  Keys({"enter"});
  person.GetBank()->AddMoney(&win);
  EXPECT_EQ(Table().GetRepayLoanDialog(), nullptr) << "the loan dialog closed with Enter";
  ASSERT_NE(Table().GetCreditCardDialog(), nullptr);
  EXPECT_STREQ(Table().GetCreditCardDialog()->GetPlayerName(), "Cleo");
}

TEST_F(BankTest, TournamentKeepsTheRealBankAsideAndAsksNothing) {
  Fake().banks["Dee"] = MakeMoney(7000, 50);
  Gambler& person = At(0);
  person.SetCharacter(new casino_test::TestCharacter(100, "Dee"));
  Gambler& computer = Seat(1, 4, "Eve", MakeMoney(3000, 0));
  Table().SetTournament(true, MakeMoney(1000, 0));
  person.GetBank()->Load();
  computer.GetBank()->Load();
  EXPECT_EQ(person.GetBank()->GetMoney(), MakeMoney(1000, 0));
  EXPECT_EQ(person.GetBank()->GetSavedBank(), MakeMoney(7000, 50));
  EXPECT_EQ(computer.GetBank()->GetMoney(), MakeMoney(1000, 0));

  Fake().bankWrites.clear();
  Fake().log.clear();
  Fake().loanDue["Dee"] = 1;
  Fake().Promote("Dee");
  const Money win = MakeMoney(250, 0);
  person.GetBank()->AddMoney(&win);
  EXPECT_EQ(person.GetBank()->GetMoney(), MakeMoney(1250, 0));
  // The round's result is not the player's money: the real bank stays as it
  // was until the tournament pays its winner.
  EXPECT_TRUE(Fake().bankWrites.empty());
  EXPECT_EQ(Fake().banks["Dee"], MakeMoney(7000, 50));
  EXPECT_TRUE(Fake().log.empty()) << "no loan or credit prompt during a tournament";
}

TEST_F(BankTest, LoadAtTheTable) {
  Fake().banks["Fay"] = MakeMoney(640, 25);
  Fake().computerBankroll = MakeMoney(5000, 0);
  Gambler& person = At(0);
  person.SetCharacter(new casino_test::TestCharacter(100, "Fay"));
  Gambler& computer = At(1);
  computer.SetCharacter(new casino_test::TestCharacter(7, "Gus"));
  Fake().log.clear();
  person.GetBank()->Load();
  computer.GetBank()->Load();
  EXPECT_EQ(person.GetBank()->GetMoney(), MakeMoney(640, 25));
  EXPECT_EQ(computer.GetBank()->GetMoney(), MakeMoney(5000, 0));
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Fay", "credit check Fay"}));
}

TEST_F(BankTest, SharedBanksLiveUntilTheLastSeatReleasesThem) {
  Gambler& first = Seat(0, 100, "Hal", MakeMoney(500, 0));
  Gambler& second = At(1);
  second.SetCharacter(new casino_test::TestCharacter(100, "Hal"));
  second.ShareBank(first.GetBank());
  GamblersBank* shared = first.GetBank();
  EXPECT_EQ(second.GetBank(), shared);
  EXPECT_EQ(shared->GetRefCount(), 2);
  first.ReleaseBank();
  EXPECT_EQ(shared->GetRefCount(), 1);
  EXPECT_EQ(second.GetBank()->GetDollars(), 500) << "still alive";
  shared->SetSavedBank(MakeMoney(42, 0));
  second.MakeOwnBank();
  EXPECT_NE(second.GetBank(), nullptr);
  EXPECT_EQ(second.GetBank()->GetMoney(), MakeMoney(500, 0));
  EXPECT_EQ(second.GetBank()->GetSavedBank(), MakeMoney(42, 0));
  EXPECT_EQ(second.GetBank()->GetRefCount(), 1);
}

TEST_F(BankTest, RoomLinkFindsGamblersByTheirFigure) {
  int token = 0;
  const auto* figure = reinterpret_cast<const Character*>(&token);
  Gambler& ivy = Seat(2, 100, "Ivy", MakeMoney(900, 0));
  static_cast<casino_test::TestCharacter*>(ivy.GetCharacter())->identity = figure;
  ivy.SetSkipping(1);
  const Money win = MakeMoney(5, 0);
  ivy.AddWinnings(&win);
  Fake().bankWrites.clear();
  Table().SetGamblerBank(const_cast<Character*>(figure), MakeMoney(77, 0), true);
  EXPECT_EQ(ivy.GetBank()->GetMoney(), MakeMoney(77, 0));
  EXPECT_EQ(ivy.IsSkipping(), 0);
  ASSERT_EQ(Fake().bankWrites.size(), 1u);
  EXPECT_TRUE(Fake().bankWrites[0].noStatistics) << "the record holds the amount already";
  Table().ClearGamblerNets(const_cast<Character*>(figure));
  Money net;
  ivy.GetSessionNet(&net);
  EXPECT_EQ(net, Money{});
  ivy.SetSkipping(1);
  Table().ResetGamblerByName("Ivy", MakeMoney(5000, 0));
  EXPECT_EQ(ivy.GetBank()->GetMoney(), MakeMoney(5000, 0));
  EXPECT_EQ(ivy.IsSkipping(), 0);
  // A figure nobody sits as changes nothing.
  int other = 0;
  Table().SetGamblerBank(reinterpret_cast<Character*>(&other), MakeMoney(1, 0), true);
  EXPECT_EQ(ivy.GetBank()->GetMoney(), MakeMoney(5000, 0));
}

TEST_F(BankTest, RepayingTheLoanInsideTheCheckAsksNothingMore) {
  // The game object hands the repaid bank back to the seated gambler while
  // the check runs; that nested change must not ask again.
  Gambler& cleo = Seat(2, 100, "Cleo", MakeMoney(9000, 0));
  Fake().onRepay = [&cleo](const std::string&) {
    const Money repaid = MakeMoney(57500, 0);
    cleo.GetBank()->SetMoney(&repaid, false, true);
  };
  Fake().loanDue["Cleo"] = 1;
  Fake().log.clear();
  const Money amount = MakeMoney(60000, 0);
  Keys({"enter"});
  cleo.GetBank()->SetMoney(&amount, false, false);
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Cleo", "credit check Cleo"}));
  EXPECT_EQ(cleo.GetBank()->GetMoney(), MakeMoney(57500, 0));
}

TEST_F(BankTest, WithoutARoomAChangeIsKeptAndReportedAndNothingIsDrawn) {
  RegisterPlainRoom(kRoomCasinoFloor);
  EnterRoom(kRoomCasinoFloor);
  ASSERT_EQ(GetCasinoRoom(), nullptr);
  Gambler ann(0);
  ann.SetCharacter(new casino_test::TestCharacter(SeatedCharacter::kHumanType, "Ann"));
  const int32_t live = LiveObjects();

  // Nobody listens: the change is kept all the same.
  const Money win = MakeMoney(25, 0);
  ann.GetBank()->AddMoney(&win);
  ASSERT_EQ(Fake().bankWrites.size(), 1u);
  EXPECT_EQ(Fake().bankWrites[0].bank, MakeMoney(25, 0));

  // An observer hears the change, the loan and the card; the record says a
  // loan is due and a card earned, the observer only offers them.
  NotingObserver observer;
  ObserverScope scope(&observer);
  Fake().log.clear();
  Fake().loanDue["Ann"] = 1;
  Fake().Promote("Ann");
  Fake().banks["Ann"] = MakeMoney(300, 0);
  ann.GetBank()->Load();
  ann.SetBetAmount(5, 0);
  EXPECT_EQ(ann.GetBank()->GetMoney(), MakeMoney(300, 0));
  EXPECT_EQ(observer.log, (std::vector<std::string>{"bank Ann forced", "loan offer Ann", "card offer Ann", "bet Ann"}));
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Ann", "credit check Ann"}));
  EXPECT_EQ(Fake().bankWrites.back().bank, MakeMoney(300, 0));
  EXPECT_EQ(LiveObjects(), live) << "no plaque, chip or dialog was made";
}

TEST_F(BankTest, ARouteKeepsTheBanksElsewhereAndTheRoomStillShowsThem) {
  RouteScope route;
  RoutedStore().loads = MakeMoney(777, 0);
  NotingObserver observer;
  Gambler& ann = At(0);
  ann.SetCharacter(new casino_test::TestCharacter(SeatedCharacter::kHumanType, "Ann"));
  Gambler& bob = Seat(1, 3, "Bob", MakeMoney(200, 0));
  Fake().bankWrites.clear();
  Fake().log.clear();
  {
    ObserverScope scope(&observer);
    ann.GetBank()->Load();
    const Money win = MakeMoney(23, 0);
    ann.GetBank()->AddMoney(&win);
    bob.GetBank()->AddMoney(&win);
  }
  EXPECT_EQ(ann.GetBank()->GetMoney(), MakeMoney(800, 0));
  EXPECT_EQ(RoutedStore().kept, (std::vector<std::string>{"Ann 777", "Ann 800"}));
  EXPECT_TRUE(Fake().bankWrites.empty()) << "nothing in the player file";
  EXPECT_TRUE(Fake().log.empty()) << "money kept elsewhere asks for no loan or card";
  EXPECT_EQ(Fake().characterBanks[bob.GetCharacter()], MakeMoney(223, 0)) << "the route left the computer to the house";
  EXPECT_EQ(observer.log, (std::vector<std::string>{"bank Ann forced", "bank Ann", "bank Bob"}));

  // A route whose store is the person's own money brings the offers back.
  RoutedStore().ownMoney = true;
  const Money more = MakeMoney(1, 0);
  ann.GetBank()->AddMoney(&more);
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Ann", "credit check Ann"}));
}

TEST_F(BankTest, ABankOfAnOwnerThatIsNoGamblerReportsThroughItAndKeepsWhereTheRouteSays) {
  // A seat kept by something other than a table's gambler (a networked
  // client's seat, say): the bank asks it only who sits there.
  struct NotingOwner : BankOwner {
    int32_t OwnerSeat() const override { return 5; }
    const char* OwnerName() const override { return "Kim"; }
    bool OwnerIsHuman() const override { return true; }
    SeatedCharacter* OwnerCharacter() const override { return nullptr; }
    void ReportBankChange(bool forceDisplay) override { reports.push_back(forceDisplay ? "forced" : "change"); }
    std::vector<std::string> reports;
  } kim;
  RouteScope route;
  NotingObserver observer;
  ObserverScope scope(&observer);
  RoutedStore().ownMoney = true;
  RoutedStore().loads = MakeMoney(40, 0);
  Fake().log.clear();
  GamblersBank bank(&kim);
  const Money win = MakeMoney(10, 0);
  bank.AddMoney(&win);
  bank.Load();
  EXPECT_EQ(kim.reports, (std::vector<std::string>{"change", "change", "forced"}));
  EXPECT_EQ(RoutedStore().kept, (std::vector<std::string>{"Kim 0", "Kim 10", "Kim 40"}));
  EXPECT_EQ(bank.GetMoney(), MakeMoney(40, 0));
  EXPECT_TRUE(observer.log.empty()) << "the owner decides whom it tells";
  // Without a figure only the load asks for the loan and the card, as a
  // person's bank loaded from its own money does.
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"loan check Kim", "credit check Kim"}));
}

}  // namespace
