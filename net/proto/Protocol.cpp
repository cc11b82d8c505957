/*
 * Checks player names, splits server addresses and extends the relaunch arguments; the functions
 * share no state.
 */
#include "net/proto/Protocol.h"

#include <cstdlib>

namespace net {

bool IsValidPlayerName(const char* name, size_t length) {
  // The length is tested first, so name[0] is not read for an empty name.
  if (length == 0 || length > kMaxNameLength || name[0] == ' ' || name[0] == '*') return false;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace net

namespace net {

bool ParseServerAddress(const std::string& text, std::string* host, uint16_t* port) {
  // Splits at the last colon: "table:8080" gives host "table" and port 8080.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) {
    *host = text;
    *port = kDefaultServerPort;
    return !text.empty();
  }
  const std::string digits = text.substr(colon + 1);
  // Admitting only digits keeps out the signs and blanks strtol would accept, and five digits
  // cannot overflow a long.
  if (colon == 0 || digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const long value = std::strtol(digits.c_str(), nullptr, 10);
  if (value < 1 || value > 65535) return false;
  *host = text.substr(0, colon);
  *port = static_cast<uint16_t>(value);
  return true;
}

std::string RelaunchArguments(const std::string& arguments, const std::string& server) {
  if (server.empty()) return arguments;
  return arguments + " " + kServerOption + " " + server;
}

}  // namespace net
