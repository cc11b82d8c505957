/*
 * Builds archives and symbol tables byte by byte, handles temporary files and records debug traces
 * for the resource tests. The archive builder appends names and payloads first, notes where each
 * one landed, and only then writes the directory and fills in the header reserved at the front.
 * Numbers go through small helpers that swap them on request, so one routine serves both byte
 * orders and both versions. Traces gather in a single list shared by all catchers, so only one
 * catcher should be alive at a time.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ResourceTestSupport.h"
#include "platform/resources/ByteOrder.h"
#include "platform/system/Debug.h"

namespace {

// Overwrites four bytes that must already exist in the vector; it never makes the vector longer.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v, bool swap) {
  StoreU32(&out[at], v);
  if (swap) SwapLong(&out[at]);
}
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v, bool swap) {
  StoreU16(&out[at], v);
  if (swap) SwapShort(&out[at]);
}

std::vector<std::string> gTraces;
void Catch(const char* text) { gTraces.emplace_back(text); }

}  // namespace

std::vector<uint8_t> BuildArchive(const std::vector<ArchiveRecord>& records, ArchiveLayout layout,
                                  bool names) {
  const bool swap = layout == ArchiveLayout::kSwappedVersion1 || layout == ArchiveLayout::kSwappedVersion2;
  const bool v1 = layout == ArchiveLayout::kVersion1 || layout == ArchiveLayout::kSwappedVersion1;
  // Room for the header, which is filled in last because it holds the directory's offset and size.
  std::vector<uint8_t> out(24, 0);
  struct Entry {
    uint32_t tag, id, offset, size;
  };
  // The directory starts with an entry that describes no record, so the stored count is one more
  // than the number of records.
  std::vector<Entry> entries = {{0, 0, 24, 0}};
  for (const ArchiveRecord& r : records) {
    const uint32_t offset = static_cast<uint32_t>(out.size());
    if (names) {
      out.insert(out.end(), r.name.begin(), r.name.end());
      out.push_back(0);
    }
    out.insert(out.end(), r.payload.begin(), r.payload.end());
    // The size covers the name and its zero as well: "n" with a ten-byte payload gives 12.
    entries.push_back({r.tag, r.id, offset, static_cast<uint32_t>(out.size()) - offset});
  }
  const uint32_t dirOffset = static_cast<uint32_t>(out.size());
  const uint32_t count = static_cast<uint32_t>(entries.size());
  // Count and name flag take two bytes each in version 1 and four each in version 2.
  const uint32_t entriesAt = v1 ? 4 : 8;
  // One slot more than the count. A single version-2 record gives count 2 and 8 + 16 * 3 = 56
  // bytes.
  const uint32_t dirSize = entriesAt + 16 * (count + 1);
  out.resize(out.size() + dirSize, 0xee);  // the spare slot holds anything
  if (v1) {
    Put16(out, dirOffset, static_cast<uint16_t>(count), swap);
    Put16(out, dirOffset + 2, names ? 1 : 0, swap);
  } else {
    Put32(out, dirOffset, count, swap);
    Put32(out, dirOffset + 4, names ? 1 : 0, swap);
  }
  for (uint32_t i = 0; i < count; ++i) {
    const size_t e = dirOffset + entriesAt + 16 * i;
    // The tag keeps the same byte order in every layout, unlike the numbers after it.
    StoreU32(&out[e], entries[i].tag);
    if (v1) {
      // Version 1 has only 16 bits for the id, so larger ids lose their upper half.
      Put16(out, e + 4, static_cast<uint16_t>(entries[i].id), swap);
      out[e + 6] = out[e + 7] = 0;
    } else {
      Put32(out, e + 4, entries[i].id, swap);
    }
    Put32(out, e + 8, entries[i].offset, swap);
    Put32(out, e + 12, entries[i].size, swap);
  }
  // Header: a version-1 archive keeps a 16-bit byte-order mark.
  if (v1) {
    Put16(out, 0, 1, swap);
    out[2] = out[3] = 0x5a;
  } else {
    Put32(out, 0, 1, swap);
  }
  // Four bytes, so the closing zero is copied too.
  std::copy_n("PRF", 4, out.begin() + 4);
  Put32(out, 8, v1 ? 1 : 2, swap);
  Put32(out, 12, 64, swap);
  Put32(out, 16, dirSize, swap);
  Put32(out, 20, dirOffset, swap);
  return out;
}

// One integer entry, each word with its high byte first: count, name length without the zero,
// name, type, value size, value.
std::vector<uint8_t> SwappedSymbolTable(const char* name, uint32_t value) {
  std::vector<uint8_t> out;
  auto be16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
  };
  be16(1);
  const std::string n = name;
  be16(static_cast<uint16_t>(n.size()));
  out.insert(out.end(), n.begin(), n.end());
  out.push_back(0);
  be16(0x100);
  be16(4);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
  return out;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The process id keeps test programs running at the same time apart. An existing folder is
// emptied, and the closing slash lets callers append a file name directly.
std::string MakeTempFolder(const std::string& name) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                     ("tavlo-resources-" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base.string() + "/";
}

TraceCatcher::TraceCatcher() {
  // Drops the lines of an earlier catcher, which stay in the list after its destructor has run.
  gTraces.clear();
  SetDebugSink(Catch);
}
TraceCatcher::~TraceCatcher() { SetDebugSink(nullptr); }
bool TraceCatcher::Saw(const std::string& text) const {
  // Matches part of a single trace; text spread over two traces is not found.
  return std::any_of(gTraces.begin(), gTraces.end(),
                     [&](const std::string& t) { return t.find(text) != std::string::npos; });
}
const std::vector<std::string>& TraceCatcher::Lines() const { return gTraces; }
void TraceCatcher::Clear() { gTraces.clear(); }
