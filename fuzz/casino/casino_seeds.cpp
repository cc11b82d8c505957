// Writes the seed inputs of the casino file fuzz target: casino_seeds <folder>
// creates <folder>/records/ with a new player record, one full of tickets, a
// keno history with games drawn, chat settings and short copies of them.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "casino/records/ChatSettings.h"
#include "casino/records/KenoHistory.h"
#include "casino/records/PlayerRecord.h"

namespace {

std::string gRoot;

// The records folder must exist by now. A file that cannot be opened is reported and skipped, and
// the remaining seeds are still written.
void Seed(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = gRoot + "/records/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: casino_seeds <folder>\n");
    return 2;
  }
  gRoot = argv[1];
  // mkdir makes one level, so the folder named on the command line has to exist already.
  mkdir((gRoot + "/records").c_str(), 0755);
  PlayerRecord record;
  InitRecordGeneral(&record, 0);
  InitRecordGameBlocks(&record);
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(record, image.data());
  Seed("new_record", image);
  record.kind = kRecordPerson;
  CopyRecordText(record.name, kNameSize, "Seed Player");
  CopyRecordText(record.fileName, kFileNameSize, "user1.log");
  for (int32_t i = 0; i < kKenoTicketCount; ++i) {
    KenoTicketRecord& t = record.kenoTickets[i];
    t.kind = static_cast<int8_t>(i % 7);
    t.price = 5;
    // Runs from 1 to 20 and equals the number of picks written below, so each ticket pairs the two
    // counts.
    t.games = static_cast<int8_t>(1 + i % 20);
    t.firstGame = static_cast<uint32_t>(1 + i * 9);
    // Picks stay within 1 to 80 and do not repeat on a ticket, as 3 * p reaches at most 57. Ticket
    // i = 2 gets three picks: 3, 6 and 9.
    for (int32_t p = 0; p < 1 + i % 20; ++p) t.picks[p] = static_cast<uint8_t>(1 + (i + 3 * p) % 80);
  }
  EncodePlayerRecord(record, image.data());
  Seed("tickets", image);
  // A record that stops early, to start the fuzzer on the reader's handling of short input.
  Seed("short_record", std::vector<uint8_t>(image.begin(), image.begin() + 7000));
  KenoHistory history;
  history.nextGame = 5;
  // Fills games 1 to 4, those before nextGame; slot 0 is left as constructed. Game 1 starts with
  // 8, 11, 14.
  for (int32_t g = 1; g < 5; ++g) {
    for (int32_t i = 0; i < kKenoDrawn; ++i) history.draws[g][i] = static_cast<uint8_t>(1 + (g * 7 + i * 3) % 80);
  }
  std::vector<uint8_t> keno(kKenoHistorySize);
  EncodeKenoHistory(history, keno.data());
  Seed("history", keno);
  ChatSettings chat;
  std::vector<uint8_t> chatImage(kChatSettingsSize);
  EncodeChatSettings(chat, chatImage.data());
  Seed("chat", chatImage);
  return 0;
}
