/*
 * Maps the type codes 1 to 9 to archive tags and loose-file extensions through two parallel
 * tables, and finds the code of a tag by searching the first.
 */
#include "platform/resources/ResourceTypes.h"

namespace {
// Tags and loose-file extensions by type code; entry 0 is empty.
constexpr uint32_t kTags[kResTypeCount] = {0,
                                           MakeTag("WAVE"),
                                           MakeTag("PAL "),
                                           MakeTag("SYNC"),
                                           MakeTag("FONT"),
                                           MakeTag("PLYR"),
                                           MakeTag("CMP "),
                                           MakeTag("SONG"),
                                           MakeTag("TEX "),
                                           MakeTag("CPLY")};
// Must keep the order of kTags, since one code indexes both tables.
constexpr const char* kExtensions[kResTypeCount] = {"",    "WAV", "PAL", "RLS", "FNT",
                                                    "PLY", "CMP", "SNG", "TEX", "CPL"};
}  // namespace

uint32_t ResourceTag(int32_t type) { return type > 0 && type < kResTypeCount ? kTags[type] : 0; }

const char* ResourceExtension(int32_t type) {
  return type > 0 && type < kResTypeCount ? kExtensions[type] : "";
}

int32_t ResourceTypeOfTag(uint32_t tag) {
  for (int32_t t = 1; t < kResTypeCount; ++t)
    if (kTags[t] == tag) return t;
  return 0;
}

TagText TagToText(uint32_t tag) {
  TagText t{};
  for (int i = 0; i < 4; ++i) {
    // MakeTag puts the first character in the lowest byte, so shifts of 0, 8, 16 and 24 give the
    // characters back in order: 0x45564157 reads "WAVE".
    const char c = static_cast<char>(tag >> (8 * i));
    t.text[i] = c >= 0x20 && c < 0x7f ? c : '?';
  }
  t.text[4] = 0;
  return t;
}
