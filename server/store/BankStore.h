#pragma once
// The bank store: every account's online bank in cents and the house's, kept
// by the table servers. One interface, two back ends: an SQLite file (the
// default, beside the server) and a PostgreSQL database several table servers
// share. Money only moves in whole transactions whose entries sum to zero, so
// the sum of all balances and the house never changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tabled {

/// The house's float when a store is first made: every account's money comes
/// from it and goes back to it.
inline constexpr int64_t kHouseFloatCents = int64_t(10'000'000'000) * 100;
/// A new or broke account is filled to this from the house.
inline constexpr int64_t kNewAccountCents = 5000 * 100;
/// The house's account name; no player name can take it (names are printable
/// and never begin with '*').
inline constexpr const char* kHouseName = "*house*";

struct Account {
  int64_t id = 0;
  std::string name;
  int64_t cents = 0;
  bool funded = false;  // the account was filled at least once
};

/// One account's change in a settled round.
struct Entry {
  int64_t account = 0;
  int64_t delta = 0;
};

struct StoreTotals {
  int64_t accounts = 0;    // the players' balances summed
  int64_t house = 0;
  int64_t rounds = 0;      // settled rounds (refills included)
  int64_t accountCount = 0;
  bool ledgerAgrees = false;  // every balance equals the sum of its entries
  int64_t Total() const { return accounts + house; }
};

class BankStore {
 public:
  virtual ~BankStore() = default;
  /// Finds the account of `name`, or makes it with no money.
  virtual bool OpenAccount(const std::string& name, Account* out, bool* created, std::string* why) = 0;
  /// Fills an account whose balance is 0 or less up to `cents` from the house;
  /// an account with money is left alone. `balance` gets what it holds after.
  virtual bool Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) = 0;
  /// Settles one round in one transaction: each entry and the house's opposite
  /// of their sum. Refused as a whole when an account would fall below 0.
  /// `balances` gets each entry's account balance after, in order.
  virtual bool SettleRound(const std::string& table, int64_t round, const std::vector<Entry>& entries,
                           std::vector<int64_t>* balances, std::string* why) = 0;
  virtual bool Balance(int64_t account, int64_t* cents, std::string* why) = 0;
  virtual bool Totals(StoreTotals* out, std::string* why) = 0;
};

/// Opens a store: "postgresql://..." or "postgres://..." names a PostgreSQL
/// database, anything else an SQLite file (made with its schema when missing).
std::unique_ptr<BankStore> OpenBankStore(const std::string& where, std::string* why);

std::unique_ptr<BankStore> OpenSqliteStore(const std::string& path, std::string* why);
std::unique_ptr<BankStore> OpenPostgresStore(const std::string& conninfo, std::string* why);

/// The house's entry that balances a round's entries.
int64_t HouseDelta(const std::vector<Entry>& entries);

}  // namespace tabled
