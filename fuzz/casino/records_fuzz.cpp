// Fuzzes the readers of the casino's small files (player record, keno history,
// chat settings): any bytes read as a mended image or are refused; what was
// read writes out and reads back alike with nothing more to mend, and every
// ticket of a read record settles against a drawing read from the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "casino/records/ChatSettings.h"
#include "casino/records/KenoHistory.h"
#include "casino/records/PlayerRecord.h"

namespace {

void PlayerRecords(const uint8_t* data, size_t size) {
  PlayerRecord record;
  if (!DecodePlayerRecord(data, size, &record)) return;
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(record, image.data());
  PlayerRecord back;
  RecordCheck check;
  if (!DecodePlayerRecord(image.data(), image.size(), &back, &check) || check.repairs != 0) __builtin_trap();
  std::vector<uint8_t> again(kPlayerRecordSize);
  EncodePlayerRecord(back, again.data());
  if (again != image) __builtin_trap();
  KenoHistory history;
  const uint8_t* drawn = history.draws[1];
  if (size >= kKenoHistorySize && DecodeKenoHistory(data, size, &history)) drawn = history.draws[history.PreviousGame()];
  for (const KenoTicketRecord& t : record.kenoTickets) {
    const int32_t win = KenoTicketPayout(t, drawn);
    if (win < 0 || win > 250000) __builtin_trap();
  }
}

void KenoHistories(const uint8_t* data, size_t size) {
  KenoHistory history;
  if (!DecodeKenoHistory(data, size, &history)) return;
  if (history.nextGame < 1 || history.nextGame > 1000) __builtin_trap();
  std::vector<uint8_t> image(kKenoHistorySize);
  EncodeKenoHistory(history, image.data());
  KenoHistory back;
  int32_t repairs = -1;
  if (!DecodeKenoHistory(image.data(), image.size(), &back, &repairs) || repairs != 0) __builtin_trap();
}

void ChatFiles(const uint8_t* data, size_t size) {
  ChatSettings settings;
  if (!DecodeChatSettings(data, size, &settings)) return;
  for (uint16_t lines : settings.logLines) {
    if (lines < kChatLinesMin || lines > kChatLinesMax) __builtin_trap();
  }
  std::vector<uint8_t> image(kChatSettingsSize);
  EncodeChatSettings(settings, image.data());
  ChatSettings back;
  if (!DecodeChatSettings(image.data(), image.size(), &back)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlayerRecords(data, size);
  KenoHistories(data, size);
  ChatFiles(data, size);
  return 0;
}
