/*
 * Moves player records between memory and disk, and holds the read and write helpers that the
 * money journal shares. Loading reads at most one record's bytes and leaves checking and mending
 * to DecodePlayerRecord; saving encodes a full image and hands it to WriteCasinoFile.
 */
#include "casino/records/PlayerFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/system/AtomicFile.h"
#include "platform/system/Debug.h"
#include "platform/system/RegularFile.h"

std::string PlayerFileName(int32_t n) {
  if (n < 0 || n >= kPlayerFileCount) return {};
  char name[kFileNameSize];
  std::snprintf(name, sizeof name, kPlayerFileFormat, static_cast<int>(n));
  return name;
}

// Compares with the built names instead of parsing digits, so "user07.log" gives -1: number 7 is
// spelled "user7.log".
int32_t PlayerFileNumber(const char* name) {
  if (name == nullptr) return -1;
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    if (PlayerFileName(n) == name) return n;
  }
  return -1;
}

bool ReadSmallFile(const std::string& path, size_t limit, std::string* data) {
  // A pipe or a device of that name counts as missing: reading it could hang.
  std::FILE* f = OpenRegularFile(path.c_str(), "rb");
  if (f == nullptr) return false;
  data->assign(limit, '\0');
  const size_t done = std::fread(data->data(), 1, limit, f);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  // The buffer was sized to the limit, so it is cut to the bytes that arrived; a short file shows
  // up as a short string.
  data->resize(done);
  return ok;
}

bool WriteCasinoFile(const std::string& path, const void* data, size_t size, std::string* error) {
  // The reason is kept locally so that the trace has it even when the caller passes no `error`.
  std::string reason;
  if (WriteFileAtomically(path, data, size, &reason)) return true;
  DebugPrint("Cannot write %s: %s\n", path.c_str(), reason.c_str());
  if (error) *error = reason;
  return false;
}

FileLoad LoadPlayerFile(const std::string& path, PlayerRecord* out, int32_t* repairs) {
  std::string data;
  // Failing to open and failing to read both end as kMissing; kShort is left for a file that was
  // read but lacks bytes. In both cases `out` is not touched.
  if (!ReadSmallFile(path, kPlayerRecordSize, &data)) return FileLoad::kMissing;
  RecordCheck check;
  if (!DecodePlayerRecord(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out, &check)) {
    DebugPrint("Player file %s is short (%zu bytes): not loaded\n", path.c_str(), data.size());
    return FileLoad::kShort;
  }
  if (repairs) *repairs = check.repairs;
  if (check.repairs) DebugPrint("Player file %s: %d damaged fields mended\n", path.c_str(), check.repairs);
  return FileLoad::kLoaded;
}

bool SavePlayerFile(const PlayerRecord& record, const std::string& path, std::string* error) {
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(record, image.data());
  return WriteCasinoFile(path, image.data(), image.size(), error);
}
