// The bank store in an SQLite file: write-ahead log, every commit synced.

#include <sqlite3.h>

#include "server/store/BankStore.h"

namespace tabled {
namespace {

// INTEGER PRIMARY KEY makes each id the table's rowid, which is why sqlite3_last_insert_rowid can
// supply the ids of new accounts and rounds.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  cents INTEGER NOT NULL,
  funded INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS rounds (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  table_name TEXT NOT NULL,
  round_no INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS entries (
  round_id INTEGER NOT NULL REFERENCES rounds(id),
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  delta INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS entries_account ON entries(account_id);
)sql";

// A prepared statement finalized at the end of its scope. Parameters are numbered from 1 in Bind,
// columns from 0 in Int and Text.
class Statement {
 public:
  // If the SQL does not prepare, the handle stays null and Step returns an error code, so the
  // callers' checks on Step cover this case too.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return s_ != nullptr; }
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be bound and
  // gone before Step.
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  /// Steps once: SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return sqlite3_step(s_); }
  int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }
  // A null column is returned as an empty string, since a std::string cannot be built from a null
  // pointer.
  std::string Text(int column) const {
    const auto* t = sqlite3_column_text(s_, column);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  // Makes the statement ready to run again. sqlite3_reset alone keeps the old bindings, so they
  // are cleared separately.
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// Holds one connection and the house's account id. Public methods begin and end the transactions;
// Settle relies on the one its caller opened.
class SqliteStore final : public BankStore {
 public:
  // sqlite3_close refuses while statements are open; each Statement here is a local of a method,
  // so none is left by now.
  ~SqliteStore() override { sqlite3_close(db_); }

  bool Open(const std::string& path, std::string* why) {
    // The file is created when missing, and FULLMUTEX makes SQLite serialize calls on this
    // connection. A failed open usually still yields a handle, from which Fail reads the message
    // and which the destructor closes.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
      return Fail(why);
    // A lock held by another connection is waited for up to 5000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL", why) || !Exec("PRAGMA synchronous=FULL", why) ||
        !Exec("PRAGMA foreign_keys=ON", why) || !Exec("BEGIN IMMEDIATE", why))
      return false;
    if (!Exec(kSchema, why)) return Rollback(), false;
    Statement house(db_, "SELECT id FROM accounts WHERE name = ?");
    house.Bind(1, std::string(kHouseName));
    if (house.Step() != SQLITE_ROW) {
      // A new store: the house's float, entered as the ledger's first round.
      Statement add(db_, "INSERT INTO accounts(name, cents, funded) VALUES(?, ?, 1)");
      add.Bind(1, std::string(kHouseName)).Bind(2, kHouseFloatCents);
      if (add.Step() != SQLITE_DONE) return Rollback(), Fail(why);
      // Kept in a variable because the insert into rounds replaces the last rowid.
      const int64_t houseId = sqlite3_last_insert_rowid(db_);
      Statement round(db_, "INSERT INTO rounds(table_name, round_no) VALUES('opening', 0)");
      if (round.Step() != SQLITE_DONE) return Rollback(), Fail(why);
      Statement entry(db_, "INSERT INTO entries VALUES(?, ?, ?)");
      // Here the last rowid is the opening round's, read before the entry's own insert changes it.
      entry.Bind(1, sqlite3_last_insert_rowid(db_)).Bind(2, houseId).Bind(3, kHouseFloatCents);
      if (entry.Step() != SQLITE_DONE) return Rollback(), Fail(why);
      houseId_ = houseId;
    } else {
      // On an existing store only the id is read; the house's balance is left as it stands.
      houseId_ = house.Int(0);
    }
    return Exec("COMMIT", why);
  }

  bool OpenAccount(const std::string& name, Account* out, bool* created, std::string* why) override {
    *created = false;
    Statement find(db_, "SELECT id, cents, funded FROM accounts WHERE name = ?");
    find.Bind(1, name);
    if (find.Step() == SQLITE_ROW) {
      *out = Account{find.Int(0), name, find.Int(1), find.Int(2) != 0};
      return true;
    }
    // No explicit transaction is open, so this insert commits by itself. The account starts at 0
    // with no entries, which keeps balance and ledger equal.
    Statement add(db_, "INSERT INTO accounts(name, cents, funded) VALUES(?, 0, 0)");
    add.Bind(1, name);
    if (add.Step() != SQLITE_DONE) return Fail(why);
    *out = Account{sqlite3_last_insert_rowid(db_), name, 0, false};
    *created = true;
    return true;
  }

  bool Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) override {
    // IMMEDIATE takes the write lock before the balance is read, so no other connection can change
    // it between the check and the fill.
    if (!Exec("BEGIN IMMEDIATE", why)) return false;
    Statement get(db_, "SELECT cents FROM accounts WHERE id = ?");
    get.Bind(1, account);
    if (get.Step() != SQLITE_ROW) return Rollback(), Fail(why, "no such account");
    const int64_t now = get.Int(0);
    // An account with money, or the house itself, keeps its balance, and the transaction ends with
    // nothing written.
    if (now > 0 || account == houseId_) {
      *balance = now;
      return Exec("COMMIT", why);
    }
    // The delta covers the shortfall as well: a balance of -200 filled to 500000 takes +500200,
    // and Settle charges the house the same.
    const std::vector<Entry> entries{{account, cents - now}};
    std::vector<int64_t> after;
    if (!Settle("refill", 0, entries, &after, why)) return Rollback(), false;
    // Marked in the same transaction as the money, so an account is never left funded without its
    // fill.
    Statement mark(db_, "UPDATE accounts SET funded = 1 WHERE id = ?");
    mark.Bind(1, account);
    if (mark.Step() != SQLITE_DONE) return Rollback(), Fail(why);
    *balance = after[0];
    return Exec("COMMIT", why);
  }

  bool SettleRound(const std::string& table, int64_t round, const std::vector<Entry>& entries,
                   std::vector<int64_t>* balances, std::string* why) override {
    if (!Exec("BEGIN IMMEDIATE", why)) return false;
    // Settle may stop after some balances have moved; the rollback undoes those and the round's
    // row together.
    if (!Settle(table, round, entries, balances, why)) return Rollback(), false;
    return Exec("COMMIT", why);
  }

  bool Balance(int64_t account, int64_t* cents, std::string* why) override {
    Statement get(db_, "SELECT cents FROM accounts WHERE id = ?");
    get.Bind(1, account);
    if (get.Step() != SQLITE_ROW) return Fail(why, "no such account");
    *cents = get.Int(0);
    return true;
  }

  bool Totals(StoreTotals* out, std::string* why) override {
    // One read transaction, so the figures are of one moment.
    if (!Exec("BEGIN", why)) return false;
    // ?1 appears twice but is one parameter, so a single Bind serves both sums. COUNT(*) - 1
    // leaves out the house.
    Statement sums(db_,
                   "SELECT COALESCE(SUM(CASE WHEN id = ?1 THEN 0 ELSE cents END), 0),"
                   " COALESCE(SUM(CASE WHEN id = ?1 THEN cents ELSE 0 END), 0), COUNT(*) - 1 FROM accounts");
    sums.Bind(1, houseId_);
    if (sums.Step() != SQLITE_ROW) return Rollback(), Fail(why);
    out->accounts = sums.Int(0);
    out->house = sums.Int(1);
    out->accountCount = sums.Int(2);
    // One less than the rows, for the opening round.
    Statement rounds(db_, "SELECT COUNT(*) - 1 FROM rounds");
    if (rounds.Step() != SQLITE_ROW) return Rollback(), Fail(why);
    out->rounds = rounds.Int(0);
    // Counts the accounts whose balance differs from the sum of their entries; COALESCE gives 0
    // for an account that has none.
    Statement disagree(db_,
                       "SELECT COUNT(*) FROM accounts a WHERE a.cents <>"
                       " (SELECT COALESCE(SUM(delta), 0) FROM entries e WHERE e.account_id = a.id)");
    if (disagree.Step() != SQLITE_ROW) return Rollback(), Fail(why);
    out->ledgerAgrees = disagree.Int(0) == 0;
    return Exec("COMMIT", why);
  }

 private:
  // Writes the round, then for each entry the balance and the ledger line, ending with the house's
  // opposite of the sum. On false, part of this may already be written, so the caller must roll
  // back.
  bool Settle(const std::string& table, int64_t round, const std::vector<Entry>& entries,
              std::vector<int64_t>* balances, std::string* why) {
    Statement addRound(db_, "INSERT INTO rounds(table_name, round_no) VALUES(?, ?)");
    addRound.Bind(1, table).Bind(2, round);
    if (addRound.Step() != SQLITE_DONE) return Fail(why);
    // Read before the loop, since each insert into entries changes the last rowid.
    const int64_t roundId = sqlite3_last_insert_rowid(db_);
    // Prepared once and rerun for each entry. The WHERE clause refuses a move below 0 for everyone
    // but the house: 300 held with a delta of -500 matches no row.
    Statement move(db_, "UPDATE accounts SET cents = cents + ?1 WHERE id = ?2 AND (cents + ?1 >= 0 OR id = ?3)"
                        " RETURNING cents");
    Statement entry(db_, "INSERT INTO entries VALUES(?, ?, ?)");
    std::vector<Entry> all = entries;
    all.push_back({houseId_, HouseDelta(entries)});
    balances->clear();
    for (const Entry& e : all) {
      move.Reset();
      move.Bind(1, e.delta).Bind(2, e.account).Bind(3, houseId_);
      // The first Step makes the change and returns the new balance. No row means an unknown
      // account or too little money, and the whole round fails.
      if (move.Step() != SQLITE_ROW) return Fail(why, "an account would fall below nothing, or is unknown");
      // Player balances go out in entry order; the house's is not reported.
      if (e.account != houseId_) balances->push_back(move.Int(0));
      // Runs the statement to its end, so that the update is finished before the entry is written
      // and the statement is reset.
      while (move.Step() == SQLITE_ROW) {
      }
      entry.Reset();
      entry.Bind(1, roundId).Bind(2, e.account).Bind(3, e.delta);
      if (entry.Step() != SQLITE_DONE) return Fail(why);
    }
    return true;
  }

  // sqlite3_exec runs every statement in the string, as kSchema needs. It allocates the error
  // text, which is copied into `why` and then freed; freeing null does nothing.
  bool Exec(const char* sql, std::string* why) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (why) *why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
  }
  void Rollback() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }
  // `db_` is null only when SQLite could not even allocate a handle, and then there is no message
  // to ask it for.
  bool Fail(std::string* why, const char* text = nullptr) {
    if (why) *why = text ? text : (db_ ? sqlite3_errmsg(db_) : "cannot open the store");
    return false;
  }

  sqlite3* db_ = nullptr;
  // Set by Open; Settle uses it for the balancing entry and to exempt the house from the limit at
  // 0.
  int64_t houseId_ = 0;
};

}  // namespace

// Returns null when Open fails, with the reason in `why`; the half-opened store is destroyed here,
// closing its handle.
std::unique_ptr<BankStore> OpenSqliteStore(const std::string& path, std::string* why) {
  auto store = std::make_unique<SqliteStore>();
  if (!store->Open(path, why)) return nullptr;
  return store;
}

}  // namespace tabled
