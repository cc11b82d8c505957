// The ledger test table's bots (--game ledger).

#include "net/client/LedgerBot.h"
#include "tools/netbot/ClientBot.h"

namespace netbot {
namespace {

const NetbotKind kLedger{"ledger", &MakeClientBot<net::LedgerBot>, net::GameKind::kLedger, "Ledger Test $25"};

}  // namespace
}  // namespace netbot
