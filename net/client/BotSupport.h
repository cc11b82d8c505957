#pragma once
// What the table bots share over a NetClient: being seated (connected, the
// seat given, the account opened when new).

#include "net/client/NetClient.h"

namespace net {

/// Connects and waits at most `timeoutMs` for the seat; opens the account
/// with the house's fill when it is new and waits for it to be filled. False
/// when no seat was given or the account stayed empty.
bool SeatBot(NetClient& client, const ConnectRequest& request, int timeoutMs);

}  // namespace net
