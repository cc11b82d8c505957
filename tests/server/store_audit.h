#pragma once
// The store's side of the table tests: the audit the server answers (the sum
// of every balance and the house's) and single figures read straight from an
// SQLite store's file.

#include <cstdint>
#include <memory>
#include <string>

#include "net/client/NetClient.h"

namespace nettest {

struct StoreAudit {
  bool ok = false;
  int64_t total = 0;
  bool agrees = false;
};
/// A ledger client connected to the server at `port`, for the audits.
std::unique_ptr<net::NetClient> ConnectAuditor(uint16_t port);
/// Asks the server through `client` (waits at most 20 s).
StoreAudit AuditStore(net::NetClient& client);
/// One query's single integer from the store's file; -1 when it cannot be read.
int64_t QueryStoreInt(const std::string& db, const std::string& sql);

}  // namespace nettest
