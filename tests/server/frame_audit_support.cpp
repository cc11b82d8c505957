/*
 * Reads a binary log of frames back into memory, grouped by table and recipient, and tells a shown
 * card byte from an empty or hidden one.
 */
#include "tests/server/frame_audit.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "net/proto/Frame.h"
#include "server/GameTable.h"

namespace nettest {

bool ReadFrameLog(const std::string& path, FrameLogByRecipient* out, std::string* why) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return *why = "cannot open " + path, false;
  out->clear();
  for (;;) {
    int64_t table;
    uint8_t player;
    uint32_t length;
    // The log ends here at a record boundary; one that stops inside a record also ends the loop,
    // and the whole records before it still count as success.
    if (std::fread(&table, sizeof table, 1, file.get()) != 1) break;
    if (std::fread(&player, 1, 1, file.get()) != 1 || std::fread(&length, sizeof length, 1, file.get()) != 1) break;
    // Checked before the buffer is allocated: the length comes from the file, and the fixed header
    // offsets read below need a full header.
    if (length < net::kFrameHeaderSize || length > net::kFrameHeaderSize + net::kMaxPayload)
      return *why = "a record of " + std::to_string(length) + " bytes", false;
    std::vector<uint8_t> frame(length);
    if (std::fread(frame.data(), 1, length, file.get()) != length) break;
    LoggedFrame f;
    f.type = frame[net::kTypeOffset];
    f.from = frame[net::kTableCodeOffset];  // the sender's queue
    f.payload.assign(frame.begin() + net::kFrameHeaderSize, frame.end());
    (*out)[{table, player}].push_back(std::move(f));
  }
  return true;
}

bool IsShownCard(uint8_t cardByte) { return cardByte != 0 && cardByte != tabled::kHiddenCard; }

}  // namespace nettest
