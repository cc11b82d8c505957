// The bank store in a PostgreSQL database, which several table servers share:
// balances move by relative updates inside one transaction per round, so two
// servers settling at once never lose each other's changes.

#include <libpq-fe.h>

#include <string>

#include "server/store/BankStore.h"

namespace tabled {
namespace {

// Each statement makes only what is missing, so running this at every start leaves existing rows
// alone. OpenAccount's ON CONFLICT clause needs the UNIQUE on name.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id BIGSERIAL PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  cents BIGINT NOT NULL,
  funded BOOLEAN NOT NULL DEFAULT FALSE);
CREATE TABLE IF NOT EXISTS rounds (
  id BIGSERIAL PRIMARY KEY,
  table_name TEXT NOT NULL,
  round_no BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS entries (
  round_id BIGINT NOT NULL REFERENCES rounds(id),
  account_id BIGINT NOT NULL REFERENCES accounts(id),
  delta BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS entries_account ON entries(account_id);
)sql";

/// One query's result, freed with it.
class Result {
 public:
  // Takes ownership of `r`; copying is deleted because two owners would clear the same result
  // twice.
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  // A plain command ends as COMMAND_OK, a SELECT or a RETURNING clause as TUPLES_OK. A query that
  // matched no row is still Ok, so callers that need a row also check Rows().
  bool Ok() const {
    const auto s = PQresultStatus(r_);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }
  int Rows() const { return PQntuples(r_); }
  // Values arrive as text and are parsed here. A null would arrive as an empty string, which stoll
  // cannot parse, hence the COALESCE around the sums in Totals.
  int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(r_, row, column)); }
  bool Bool(int row, int column) const { return PQgetvalue(r_, row, column)[0] == 't'; }

 private:
  PGresult* r_;
};

// Holds one connection and the house's account id. Refill and SettleRound open and end the
// transaction; Settle only works inside the one its caller began.
class PostgresStore final : public BankStore {
 public:
  // libpq hands out a connection object even when connecting failed, so this also cleans up after
  // an Open that returned false.
  ~PostgresStore() override { PQfinish(db_); }

  bool Open(const std::string& conninfo, std::string* why) {
    db_ = PQconnectdb(conninfo.c_str());
    if (PQstatus(db_) != CONNECTION_OK) return Fail(why);
    // CREATE ... IF NOT EXISTS raises a notice for each thing already there; this keeps those
    // quiet on later starts.
    Exec("SET client_min_messages TO WARNING");
    // Servers starting together make the schema and the house once.
    if (!Run("BEGIN", why) || !Run("SELECT pg_advisory_xact_lock(4711)", why) || !Run(kSchema, why))
      return Rollback(), false;
    {
      // The advisory lock taken above lasts until this transaction ends, so a second server
      // starting at the same time waits there and then finds the house row instead of making
      // another.
      Result house(Query("SELECT id FROM accounts WHERE name = $1", {kHouseName}));
      if (!house.Ok()) return Rollback(), Fail(why);
      if (house.Rows() == 1) {
        houseId_ = house.Int(0, 0);
      } else {
        // The float goes in twice, as the house's balance and as an entry of the same amount in an
        // opening round. Without the entry the ledger check in Totals would disagree from the
        // start.
        const std::string fl = std::to_string(kHouseFloatCents);
        Result add(Query("INSERT INTO accounts(name, cents, funded) VALUES($1, $2, TRUE) RETURNING id",
                         {kHouseName, fl}));
        if (!add.Ok()) return Rollback(), Fail(why);
        houseId_ = add.Int(0, 0);
        Result round(Query("INSERT INTO rounds(table_name, round_no) VALUES('opening', 0) RETURNING id", {}));
        if (!round.Ok()) return Rollback(), Fail(why);
        Result entry(Query("INSERT INTO entries VALUES($1, $2, $3)",
                           {std::to_string(round.Int(0, 0)), std::to_string(houseId_), fl}));
        if (!entry.Ok()) return Rollback(), Fail(why);
      }
    }
    return Run("COMMIT", why);
  }

  bool OpenAccount(const std::string& name, Account* out, bool* created, std::string* why) override {
    *created = false;
    // RETURNING gives a row only when the insert took place, so the row count tells a new account
    // from an existing one, even when two servers open the same name at once.
    Result add(Query("INSERT INTO accounts(name, cents) VALUES($1, 0) ON CONFLICT (name) DO NOTHING RETURNING id",
                     {name}));
    if (!add.Ok()) return Fail(why);
    if (add.Rows() == 1) {
      *out = Account{add.Int(0, 0), name, 0, false};
      *created = true;
      return true;
    }
    Result find(Query("SELECT id, cents, funded FROM accounts WHERE name = $1", {name}));
    if (!find.Ok() || find.Rows() != 1) return Fail(why);
    *out = Account{find.Int(0, 0), name, find.Int(0, 1), find.Bool(0, 2)};
    return true;
  }

  bool Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) override {
    if (!Run("BEGIN", why)) return false;
    // FOR UPDATE locks the row until the transaction ends, so no other server can change the
    // balance between this check and the update in Settle.
    Result get(Query("SELECT cents FROM accounts WHERE id = $1 FOR UPDATE", {std::to_string(account)}));
    if (!get.Ok() || get.Rows() != 1) return Rollback(), Fail(why, "no such account");
    const int64_t now = get.Int(0, 0);
    // The house is never refilled, whatever its balance, since it would be paying itself.
    if (now > 0 || account == houseId_) {
      *balance = now;
      return Run("COMMIT", why);
    }
    std::vector<int64_t> after;
    // An account at 0 filled to 500000 gets an entry of +500000 and the house one of -500000.
    // `after` then holds a single balance, as Settle leaves the house's out.
    if (!Settle("refill", 0, {{account, cents - now}}, &after, why)) return Rollback(), false;
    Result mark(Query("UPDATE accounts SET funded = TRUE WHERE id = $1", {std::to_string(account)}));
    // Each statement must be checked before COMMIT: after a failed one PostgreSQL rolls the
    // transaction back at COMMIT, yet reports the command as completed.
    if (!mark.Ok()) return Rollback(), Fail(why);
    *balance = after[0];
    return Run("COMMIT", why);
  }

  bool SettleRound(const std::string& table, int64_t round, const std::vector<Entry>& entries,
                   std::vector<int64_t>* balances, std::string* why) override {
    if (!Run("BEGIN", why)) return false;
    // The rollback takes back the round's row and the moves made before the refused one.
    if (!Settle(table, round, entries, balances, why)) return Rollback(), false;
    return Run("COMMIT", why);
  }

  bool Balance(int64_t account, int64_t* cents, std::string* why) override {
    Result get(Query("SELECT cents FROM accounts WHERE id = $1", {std::to_string(account)}));
    if (!get.Ok() || get.Rows() != 1) return Fail(why, "no such account");
    *cents = get.Int(0, 0);
    return true;
  }

  bool Totals(StoreTotals* out, std::string* why) override {
    // Repeatable read gives the three queries one snapshot, so a round another server settles
    // between them cannot make the figures disagree.
    if (!Run("BEGIN ISOLATION LEVEL REPEATABLE READ", why)) return false;
    const std::string house = std::to_string(houseId_);
    // The house is summed apart from the players, and the count drops by one for its row.
    Result sums(Query("SELECT COALESCE(SUM(CASE WHEN id = $1 THEN 0 ELSE cents END), 0),"
                      " COALESCE(SUM(CASE WHEN id = $1 THEN cents ELSE 0 END), 0), COUNT(*) - 1 FROM accounts",
                      {house}));
    // The opening round that entered the float is not counted.
    Result rounds(Query("SELECT COUNT(*) - 1 FROM rounds", {}));
    // An account without entries counts as a ledger sum of 0, which agrees with the zero balance
    // it was made with.
    Result disagree(Query("SELECT COUNT(*) FROM accounts a WHERE a.cents <>"
                          " (SELECT COALESCE(SUM(delta), 0) FROM entries e WHERE e.account_id = a.id)",
                          {}));
    if (!sums.Ok() || !rounds.Ok() || !disagree.Ok()) return Rollback(), Fail(why);
    out->accounts = sums.Int(0, 0);
    out->house = sums.Int(0, 1);
    out->accountCount = sums.Int(0, 2);
    out->rounds = rounds.Int(0, 0);
    out->ledgerAgrees = disagree.Int(0, 0) == 0;
    return Run("COMMIT", why);
  }

 private:
  // Records the round, then moves each balance and writes its entry, the house's last. It must run
  // inside a transaction, because a failure halfway returns false with the earlier moves still in
  // place for the caller to roll back.
  bool Settle(const std::string& table, int64_t round, const std::vector<Entry>& entries,
              std::vector<int64_t>* balances, std::string* why) {
    Result addRound(
        Query("INSERT INTO rounds(table_name, round_no) VALUES($1, $2) RETURNING id", {table, std::to_string(round)}));
    if (!addRound.Ok()) return Fail(why);
    const std::string roundId = std::to_string(addRound.Int(0, 0));
    std::vector<Entry> all = entries;
    all.push_back({houseId_, HouseDelta(entries)});
    balances->clear();
    const std::string house = std::to_string(houseId_);
    // Entries apply one by one in the given order; an account listed twice is moved twice and puts
    // two balances in the list.
    for (const Entry& e : all) {
      const std::string delta = std::to_string(e.delta), id = std::to_string(e.account);
      // The check and the change are one statement, so the balance tested is the one updated. With
      // 300 held and a delta of -500, 300 - 500 is below 0, no row comes back and the round is
      // refused. The house is exempt and may go negative.
      Result move(Query("UPDATE accounts SET cents = cents + $1 WHERE id = $2 AND (cents + $1 >= 0 OR id = $3)"
                        " RETURNING cents",
                        {delta, id, house}));
      if (!move.Ok() || move.Rows() != 1) return Fail(why, "an account would fall below nothing, or is unknown");
      // Leaving the house out keeps `balances` in step with the caller's player entries.
      if (e.account != houseId_) balances->push_back(move.Int(0, 0));
      Result entry(Query("INSERT INTO entries VALUES($1, $2, $3)", {roundId, id, delta}));
      if (!entry.Ok()) return Fail(why);
    }
    return true;
  }

  // Values travel apart from the SQL as text, with their types left to the server to infer. The
  // pointers borrow from `args`, which outlives the call; the caller owns the returned result and
  // wraps it in Result.
  PGresult* Query(const char* sql, const std::vector<std::string>& args) {
    std::vector<const char*> values;
    for (const auto& a : args) values.push_back(a.c_str());
    return PQexecParams(db_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
  }
  void Exec(const char* sql) { PQclear(PQexec(db_, sql)); }
  // PQexec accepts several statements in one string, which kSchema needs and PQexecParams does not
  // allow.
  bool Run(const char* sql, std::string* why) {
    Result r(PQexec(db_, sql));
    return r.Ok() || Fail(why);
  }
  void Rollback() { Exec("ROLLBACK"); }
  // Returns false so that callers can report and leave in one statement. A given `text` wins over
  // the connection's message, and a null `why` is skipped.
  bool Fail(std::string* why, const char* text = nullptr) {
    if (why) *why = text ? text : PQerrorMessage(db_);
    return false;
  }

  PGconn* db_ = nullptr;
  int64_t houseId_ = 0;
};

}  // namespace

// When Open fails, the store is destroyed on return, which closes the connection; the caller gets
// null.
std::unique_ptr<BankStore> OpenPostgresStore(const std::string& conninfo, std::string* why) {
  auto store = std::make_unique<PostgresStore>();
  if (!store->Open(conninfo, why)) return nullptr;
  return store;
}

}  // namespace tabled
