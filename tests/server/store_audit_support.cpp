/*
 * Gives tests two views of a store: the server's own audit, asked over a ledger client's
 * connection, and one integer read straight from an SQLite file. A failed connection is reported
 * to the running test, while a failed audit or query comes back as a value for the caller to
 * check.
 */
#include "tests/server/store_audit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"

namespace nettest {

std::unique_ptr<net::NetClient> ConnectAuditor(uint16_t port) {
  auto c = std::make_unique<net::NetClient>();
  net::ConnectRequest r;
  r.port = port;
  r.user = "Auditor";
  r.game = net::GameKind::kLedger;
  r.stake = 3;
  if (!c->Connect(r)) ADD_FAILURE() << "the auditor could not connect: " << c->StatusText();
  return c;
}

StoreAudit AuditStore(net::NetClient& c) {
  c.SendControl(net::kAudit, net::ParamBuilder().Payload());
  const auto p = c.WaitControl(net::kAudit, 20'000);
  StoreAudit a;
  a.ok = !p.empty() && net::GetParameter(p.data(), p.size(), "OK", nullptr) == 1;
  a.total = std::stoll("0" + net::GetStringParameter(p.data(), p.size(), "TOTAL"));
  a.agrees = net::GetParameter(p.data(), p.size(), "AGREES", nullptr) == 1;
  return a;
}

int64_t QueryStoreInt(const std::string& db, const std::string& sql) {
  sqlite3* h = nullptr;
  int64_t value = -1;
  // Opened read-only, a missing file is an error and not a new empty database.
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  // Closing comes after the finalize, since SQLite refuses to close a connection with a live
  // statement.
  sqlite3_close(h);
  return value;
}

}  // namespace nettest
