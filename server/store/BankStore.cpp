/*
 * Picks a store's back end by its address prefix and works out the house's side of a round.
 */
#include "server/store/BankStore.h"

namespace tabled {

std::unique_ptr<BankStore> OpenBankStore(const std::string& where, std::string* why) {
  if (where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0)
    return OpenPostgresStore(where, why);
  return OpenSqliteStore(where, why);
}

// Entries of +300 and -500 sum to -200, so the house gets +200; no entries give 0.
int64_t HouseDelta(const std::vector<Entry>& entries) {
  int64_t sum = 0;
  for (const Entry& e : entries) sum += e.delta;
  return -sum;
}

}  // namespace tabled
