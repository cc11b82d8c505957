#include "net/proto/Protocol.h"

namespace net {

bool IsValidPlayerName(const char* name, size_t length) {
  if (length == 0 || length > kMaxNameLength || name[0] == ' ' || name[0] == '*') return false;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace net
