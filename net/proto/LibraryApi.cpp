/*
 * Squeezes a ConnectTicket into a 20-byte block and two integers, and restores it from them; both
 * functions must agree on every offset and shift.
 */
#include "net/proto/LibraryApi.h"

#include <cstring>

namespace net {

// Port 24680, game 1 and stake 2 make `first` 0x02016068.
void PackTicket(const ConnectTicket& t, uint8_t* block, int32_t* first, int32_t* second) {
  std::memcpy(block, t.user, sizeof t.user);
  std::memcpy(block + sizeof t.user, t.address, sizeof t.address);
  *first = static_cast<int32_t>(uint32_t(t.port) | uint32_t(t.game) << 16 | uint32_t(t.stake) << 24);
  *second = static_cast<int32_t>(t.patch);
}

ConnectTicket UnpackTicket(const uint8_t* block, int32_t first, int32_t second) {
  ConnectTicket t;
  std::memcpy(t.user, block, sizeof t.user);
  // A name filling all 16 bytes would otherwise have no terminator.
  t.user[sizeof t.user - 1] = 0;
  std::memcpy(t.address, block + sizeof t.user, sizeof t.address);
  const auto f = static_cast<uint32_t>(first);
  t.port = static_cast<uint16_t>(f & 0xFFFF);
  t.game = static_cast<uint8_t>(f >> 16);
  t.stake = static_cast<uint8_t>(f >> 24);
  t.patch = static_cast<uint32_t>(second);
  return t;
}

}  // namespace net
