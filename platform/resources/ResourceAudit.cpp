#include "platform/resources/ResourceAudit.h"

#include <cstdio>
#include <set>
#include <utility>

#include "platform/resources/ResourceTypes.h"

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
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const std::string text = Report();
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace resource_audit
