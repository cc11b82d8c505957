#include "server/FrameLog.h"

namespace tabled {

FrameLog::FrameLog(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
  if (!file_) std::fprintf(stderr, "tavlo-tabled: cannot write the frame log %s\n", path.c_str());
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::Write(int64_t table, int player, const std::vector<uint8_t>& frame) {
  std::lock_guard lock(mutex_);
  if (!file_) return;
  const uint8_t who = static_cast<uint8_t>(player);
  const uint32_t length = static_cast<uint32_t>(frame.size());
  std::fwrite(&table, sizeof table, 1, file_);
  std::fwrite(&who, 1, 1, file_);
  std::fwrite(&length, sizeof length, 1, file_);
  std::fwrite(frame.data(), 1, frame.size(), file_);
  // Flushed at once: a test reads it while the server runs, or after a kill.
  std::fflush(file_);
}

}  // namespace tabled
