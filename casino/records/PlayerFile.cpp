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

std::string PlayerFileName(int32_t n) {
  if (n < 0 || n >= kPlayerFileCount) return {};
  char name[kFileNameSize];
  std::snprintf(name, sizeof name, kPlayerFileFormat, static_cast<int>(n));
  return name;
}

int32_t PlayerFileNumber(const char* name) {
  if (name == nullptr) return -1;
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    if (PlayerFileName(n) == name) return n;
  }
  return -1;
}

bool ReadSmallFile(const std::string& path, size_t limit, std::string* data) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  data->assign(limit, '\0');
  size_t done = 0;
  bool ok = true;
  while (done < limit) {
    const ssize_t r = ::read(fd, data->data() + done, limit - done);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) ok = false;
    if (r <= 0) break;
    done += static_cast<size_t>(r);
  }
  ::close(fd);
  data->resize(done);
  return ok;
}

bool WriteCasinoFile(const std::string& path, const void* data, size_t size, std::string* error) {
  std::string reason;
  if (WriteFileAtomically(path, data, size, &reason)) return true;
  DebugPrint("Cannot write %s: %s\n", path.c_str(), reason.c_str());
  if (error) *error = reason;
  return false;
}

FileLoad LoadPlayerFile(const std::string& path, PlayerRecord* out) {
  std::string data;
  if (!ReadSmallFile(path, kPlayerRecordSize, &data)) return FileLoad::kMissing;
  RecordCheck check;
  if (!DecodePlayerRecord(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out, &check)) {
    DebugPrint("Player file %s is short (%zu bytes): not loaded\n", path.c_str(), data.size());
    return FileLoad::kShort;
  }
  if (check.repairs) DebugPrint("Player file %s: %d damaged fields mended\n", path.c_str(), check.repairs);
  return FileLoad::kLoaded;
}

bool SavePlayerFile(const PlayerRecord& record, const std::string& path, std::string* error) {
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(record, image.data());
  return WriteCasinoFile(path, image.data(), image.size(), error);
}
