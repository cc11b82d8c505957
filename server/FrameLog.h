#pragma once
// Every frame the server sends a player, written to a file in the order sent,
// so that a test can read what each player's program was told and when. Each
// record: the table id (8 bytes), the player (1 byte), the frame's length
// (4 bytes), then the frame itself; integers little-endian.

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace tabled {

class FrameLog {
 public:
  explicit FrameLog(const std::string& path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  void Write(int64_t table, int player, const std::vector<uint8_t>& frame);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace tabled
