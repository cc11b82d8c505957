// The parameter reader on any payload (NUL-terminated or not), and the builder
// round trip: what the builder writes reads back as written.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "net/proto/Params.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* name : {"PLAYERNUM", "COUNT", "VERSION", "STRING", "SOUND", ""}) {
    char buffer[net::kTokenBufferSize];
    net::GetParameter(data, size, name, buffer);
    if (std::strlen(buffer) > net::kMaxToken) std::abort();
    net::GetIntParameter(data, size, name, -1, 8);
  }
  // Split the input in two at its first byte's value and build a pair from it.
  if (size >= 1) {
    const size_t cut = std::min<size_t>(data[0], size - 1);
    std::string name(reinterpret_cast<const char*>(data + 1), cut);
    std::string value(reinterpret_cast<const char*>(data + 1 + cut), size - 1 - cut);
    name = name.c_str();
    value = value.c_str();
    net::ParamBuilder b;
    if (b.Add(name.c_str(), value.c_str()) && !name.empty()) {
      const auto payload = b.Payload();
      if (!net::IsParameterText(payload.data(), payload.size())) std::abort();
      const std::string back = net::GetStringParameter(payload.data(), payload.size(), name.c_str());
      if (back != value.substr(0, net::kMaxToken)) std::abort();
    }
  }
  return 0;
}
