// The bank store, the same cases on each back end: money moves only in whole
// rounds that sum to nothing, an account never falls below nothing, the house
// fills only new or empty accounts, and what was committed is there when the
// store is opened again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/store/BankStore.h"
#include "tests/net/client/net_support.h"

namespace {

using tabled::BankStore;

struct Backend {
  const char* name;
  bool postgres;
};
// GoogleTest finds this by argument lookup and prints the name in failures; without it the
// parameter would show as raw bytes.
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

// GoogleTest builds a new fixture for each case and back end, so each test starts with its own
// folder or cluster and an unused store. Open, Fund and Totals report failures without stopping
// the test.
class BankStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam().postgres) {
      if (!nettest::PgCluster::Installed()) GTEST_SKIP() << "PostgreSQL is not installed";
      cluster_ = std::make_unique<nettest::PgCluster>();
      std::string why;
      ASSERT_TRUE(cluster_->Start(&why)) << why;
      where_ = cluster_->Url();
    } else {
      where_ = folder_.Path() + "/bank.db";
    }
    Reopen();
  }
  // Drops the old store before opening the same place again, so that what the new one shows comes
  // from the store itself and not from the old object's memory. The fatal assertion leaves only
  // this function; called from SetUp it also keeps the test body from running.
  void Reopen() {
    store_.reset();
    std::string why;
    store_ = tabled::OpenBankStore(where_, &why);
    ASSERT_TRUE(store_) << why;
  }
  tabled::Account Open(const std::string& name) {
    tabled::Account a;
    bool created = false;
    std::string why;
    EXPECT_TRUE(store_->OpenAccount(name, &a, &created, &why)) << why;
    return a;
  }
  // Returns the balance the store reports after the refill, not the amount added: an account
  // holding 300 gives 300.
  int64_t Fund(const tabled::Account& a) {
    int64_t balance = -1;
    std::string why;
    EXPECT_TRUE(store_->Refill(a.id, tabled::kNewAccountCents, &balance, &why)) << why;
    return balance;
  }
  tabled::StoreTotals Totals() {
    tabled::StoreTotals t;
    std::string why;
    EXPECT_TRUE(store_->Totals(&t, &why)) << why;
    return t;
  }

  // Members are destroyed in reverse order, so the store goes first, then the cluster and the
  // folder it lives in.
  nettest::TempFolder folder_;
  std::unique_ptr<nettest::PgCluster> cluster_;
  std::string where_;
  std::unique_ptr<BankStore> store_;
};

TEST_P(BankStoreTest, RoundsMoveMoneyBetweenPlayersAndTheHouseAndTheSumStays) {
  const auto start = Totals();
  EXPECT_EQ(start.Total(), tabled::kHouseFloatCents);
  EXPECT_TRUE(start.ledgerAgrees);
  const auto ann = Open("Ann"), bob = Open("Bob");
  EXPECT_EQ(Fund(ann), tabled::kNewAccountCents);
  EXPECT_EQ(Fund(bob), tabled::kNewAccountCents);
  std::vector<int64_t> balances;
  std::string why;
  // From 500000 each, Ann ends at 502500 and Bob at 490000. The two changes sum to -7500, so the
  // house must gain 7500 for the total to stay.
  ASSERT_TRUE(store_->SettleRound("t", 1, {{ann.id, 2500}, {bob.id, -10000}}, &balances, &why)) << why;
  EXPECT_EQ(balances, (std::vector<int64_t>{502500, 490000}));
  const auto after = Totals();
  EXPECT_EQ(after.Total(), start.Total());
  EXPECT_EQ(after.accounts, 502500 + 490000);
  EXPECT_EQ(after.rounds, 3);  // two fillings and the round
  EXPECT_TRUE(after.ledgerAgrees);
}

// Bob's loss is one cent more than he holds, the smallest amount that must be refused. Both
// refused rounds pair a valid win with a bad entry, so a store that applied entries one by one
// would leave Ann 100 richer.
TEST_P(BankStoreTest, ARoundThatWouldTakeAnAccountBelowNothingChangesNothing) {
  const auto ann = Open("Ann"), bob = Open("Bob");
  Fund(ann);
  Fund(bob);
  const auto before = Totals();
  std::vector<int64_t> balances;
  std::string why;
  // Ann's win is listed first: the whole round must go, not only Bob's part.
  EXPECT_FALSE(store_->SettleRound("t", 1, {{ann.id, 100}, {bob.id, -tabled::kNewAccountCents - 1}}, &balances, &why));
  EXPECT_FALSE(store_->SettleRound("t", 2, {{ann.id, 100}, {999999, -1}}, &balances, &why)) << "unknown account";
  const auto after = Totals();
  EXPECT_EQ(after.accounts, before.accounts);
  EXPECT_EQ(after.rounds, before.rounds);
  int64_t cents = 0;
  ASSERT_TRUE(store_->Balance(ann.id, &cents, &why));
  EXPECT_EQ(cents, tabled::kNewAccountCents);
}

TEST_P(BankStoreTest, TheHouseFillsOnlyNewOrEmptyAccounts) {
  auto ann = Open("Ann");
  EXPECT_FALSE(ann.funded);
  EXPECT_EQ(Fund(ann), tabled::kNewAccountCents);
  EXPECT_EQ(Fund(ann), tabled::kNewAccountCents) << "a second filling gives nothing";
  std::vector<int64_t> balances;
  std::string why;
  // Loses all but 300 cents, the case between full and empty: the refill after it must add
  // nothing.
  ASSERT_TRUE(store_->SettleRound("t", 1, {{ann.id, -tabled::kNewAccountCents + 300}}, &balances, &why));
  EXPECT_EQ(Fund(ann), 300) << "an account with money is left alone";
  ASSERT_TRUE(store_->SettleRound("t", 2, {{ann.id, -300}}, &balances, &why));
  EXPECT_EQ(Fund(ann), tabled::kNewAccountCents) << "a broke account is filled again";
  // The account is a copy taken when it was opened, so it is opened again to see the funded flag
  // change.
  ann = Open("Ann");
  EXPECT_TRUE(ann.funded);
  EXPECT_EQ(Totals().Total(), tabled::kHouseFloatCents);
}

TEST_P(BankStoreTest, CommittedRoundsAreThereAfterReopening) {
  const auto ann = Open("Ann");
  Fund(ann);
  std::vector<int64_t> balances;
  std::string why;
  // Odd rounds win 100 and even ones lose 50, ten of each, so Ann should end 500 above her first
  // filling. Each round has its own number at table "t".
  for (int r = 1; r <= 20; ++r) ASSERT_TRUE(store_->SettleRound("t", r, {{ann.id, r % 2 ? 100 : -50}}, &balances, &why));
  Reopen();
  int64_t cents = 0;
  // Opening the name again must find the old account; the count of 1 below shows that no second
  // one was made.
  ASSERT_TRUE(store_->Balance(Open("Ann").id, &cents, &why));
  EXPECT_EQ(cents, tabled::kNewAccountCents + 10 * 100 - 10 * 50);
  const auto t = Totals();
  EXPECT_EQ(t.Total(), tabled::kHouseFloatCents) << "the house is not floated twice";
  EXPECT_EQ(t.accountCount, 1);
  EXPECT_TRUE(t.ledgerAgrees);
}

// The back end's name becomes the end of the test's name, where GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, BankStoreTest,
                         ::testing::Values(Backend{"sqlite", false}, Backend{"postgresql", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stands outside the fixture because it needs a file spoiled before any store has opened it, and
// only the SQLite back end keeps its store in such a file.
TEST(BankStore, ADamagedFileIsRefusedWithAReason) {
  nettest::TempFolder folder;
  const std::string path = folder.Path() + "/bank.db";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("this is no database, only some words in a file that is long enough to look like one", f);
  std::fclose(f);
  std::string why;
  EXPECT_FALSE(tabled::OpenBankStore(path, &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
