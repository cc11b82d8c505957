#pragma once
// What the table bots share over a NetClient: being seated (connected, the
// seat given, the account opened when new) and handing every waiting frame to
// the bot.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "net/client/NetClient.h"

namespace net {

/// Connects and waits at most `timeoutMs` for the seat; opens the account
/// with the house's fill when it is new. False when no seat was given.
bool SeatBot(NetClient& client, const ConnectRequest& request, int timeoutMs);
/// Hands every waiting frame (whole, header first) to `onFrame`; how many.
int PumpFrames(NetClient& client, const std::function<void(const uint8_t*, size_t)>& onFrame);

}  // namespace net
