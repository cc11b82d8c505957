// Every record size rule on any payload, for every game, sender and type: the
// check never reads past the payload and a record it takes has its exact size.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "net/proto/Games.h"
#include "net/proto/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto game = static_cast<net::GameKind>(data[0] % net::kGameCount);
  const uint8_t type = data[1];
  const uint8_t* payload = data + 2;
  const size_t length = size - 2;
  // A copy of exactly `length` bytes, so reading past it is caught.
  uint8_t* copy = static_cast<uint8_t*>(std::malloc(length ? length : 1));
  if (length) std::memcpy(copy, payload, length);
  for (auto sender : {net::Sender::kClient, net::Sender::kServer}) {
    const auto rule = net::RuleFor(game, sender, type);
    if (net::PayloadFits(rule, copy, length) && rule.kind == net::PayloadKind::kExact) {
      if (length != rule.size && length != rule.size2) std::abort();
      const auto& info = net::InfoOf(game);
      if (length == info.seatSize && length >= sizeof(net::SeatHeader)) {
        net::SeatHeader head;
        std::memcpy(&head, copy, sizeof head);
        if (net::NameLength(head.name) > net::kNameSize) std::abort();
      }
    }
  }
  std::free(copy);
  return 0;
}
