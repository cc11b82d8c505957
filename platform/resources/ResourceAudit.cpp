#include "platform/resources/ResourceAudit.h"

#include <cstdio>
#include <set>
#include <utility>

#include "platform/resources/ResourceTypes.h"
#include "platform/system/AtomicFile.h"

namespace resource_audit {

namespace {
bool gEnabled = false;
std::set<std::pair<int32_t, int32_t>>& Missing() {
  static std::set<std::pair<int32_t, int32_t>> missing;
  return missing;
}
std::set<int32_t>& Fallbacks() {
  static std::set<int32_t> fallbacks;
  return fallbacks;
}
}  // namespace

void Enable(bool on) { gEnabled = on; }

bool Enabled() { return gEnabled; }

void RecordMissing(int32_t type, int32_t id) {
  if (gEnabled) Missing().emplace(type, id);
}

void RecordFontFallback(int32_t fontId) {
  if (gEnabled) Fallbacks().insert(fontId);
}

void Clear() {
  Missing().clear();
  Fallbacks().clear();
}

std::string Report() {
  std::string out;
  for (const auto& [type, id] : Missing()) {
    out += TagToText(ResourceTag(type)).text;
    out += ' ';
    out += std::to_string(id);
    out += '\n';
  }
  for (int32_t font : Fallbacks()) out += "FONT " + std::to_string(font) + " fell back to font 2\n";
  return out;
}

bool WriteReport(const std::string& path) {
  const std::string text = Report();
  return WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace resource_audit
