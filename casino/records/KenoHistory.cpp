/*
 * Stores the drawn keno games as a fixed-size image and tracks how far a ticket has been settled.
 * Loading reads the file, then the decoder mends single bad values instead of refusing the whole
 * image; a failed load leaves a cleared history. The ticket functions share one measure, the
 * game's index in the ticket's run, which keeps comparisons right when the run passes from game
 * 1000 to 1.
 */
#include "casino/records/KenoHistory.h"

#include <cstring>
#include <vector>

#include "casino/records/ByteCodec.h"
#include "casino/records/PlayerFile.h"
#include "platform/system/Debug.h"
#include "platform/system/RegularFile.h"

namespace {

constexpr size_t kNextGameOffset = 0;
constexpr size_t kDrawsOffset = 4;

// A row is either all zeros or 20 different numbers from 1 to 80; a mix of zeros and numbers
// fails.
bool RowIsValid(const uint8_t row[kKenoDrawn]) {
  bool seen[kKenoNumbers + 1] = {};
  bool empty = true;
  for (int32_t i = 0; i < kKenoDrawn; ++i) {
    if (row[i] != 0) empty = false;
  }
  if (empty) return true;  // a game not yet drawn
  for (int32_t i = 0; i < kKenoDrawn; ++i) {
    const uint8_t n = row[i];
    // The range test comes first because it keeps n inside seen.
    if (n < 1 || n > kKenoNumbers || seen[n]) return false;
    seen[n] = true;
  }
  return true;
}

}  // namespace

void KenoHistory::Clear() {
  nextGame = 1;
  std::memset(draws, 0, sizeof draws);
}

void EncodeKenoHistory(const KenoHistory& history, uint8_t* out) {
  codec::PutU32(out, kNextGameOffset, history.nextGame);
  std::memcpy(out + kDrawsOffset, history.draws, sizeof history.draws);
}

bool DecodeKenoHistory(const uint8_t* data, size_t size, KenoHistory* out, int32_t* repairs) {
  if (data == nullptr || size < kKenoHistorySize) return false;
  int32_t mended = 0;
  out->nextGame = codec::GetU32(data, kNextGameOffset);
  if (out->nextGame < 1 || out->nextGame > static_cast<uint32_t>(kKenoGames)) {
    DebugPrint("Keno history: next game %u out of range, now 1\n", out->nextGame);
    out->nextGame = 1;
    ++mended;
  }
  std::memcpy(out->draws, data + kDrawsOffset, sizeof out->draws);
  // Row 0 belongs to no game, so it is cleared without counting as a repair.
  std::memset(out->draws[0], 0, kKenoDrawn);
  for (int32_t g = 1; g <= kKenoGames; ++g) {
    if (!RowIsValid(out->draws[g])) {
      DebugPrint("Keno history: game %d damaged, cleared\n", g);
      std::memset(out->draws[g], 0, kKenoDrawn);
      ++mended;
    }
  }
  if (repairs) *repairs = mended;
  return true;
}

KenoHistoryLoad ReadKenoHistoryFile(const std::string& path, KenoHistory* out) {
  std::string data;
  const bool read = ReadSmallFile(path, kKenoHistorySize, &data);
  if (read && DecodeKenoHistory(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out)) {
    return KenoHistoryLoad::kLoaded;
  }
  out->Clear();
  if (!read && KindOfPath(path.c_str()) == PathKind::kMissing) return KenoHistoryLoad::kMissing;
  DebugPrint("Keno history %s cannot be read whole (%zu bytes): started afresh\n", path.c_str(), data.size());
  return KenoHistoryLoad::kUnreadable;
}

bool LoadKenoHistoryFile(const std::string& path, KenoHistory* out) {
  return ReadKenoHistoryFile(path, out) == KenoHistoryLoad::kLoaded;
}

int32_t KenoTicketGameIndex(const KenoTicketRecord& t, int32_t game) {
  if (t.firstGame == 0 || !KenoTicketCovers(t, game)) return -1;
  const int32_t first = static_cast<int32_t>(t.firstGame);
  // After the wrap 1000 is added back: with first game 998, game 2 gets 2 + 1000 - 998 = 4.
  return game >= first ? game - first : game + kKenoGames - first;
}

bool KenoTicketSettlesGame(const KenoTicketRecord& t, int32_t game) {
  if (t.done) return false;
  const int32_t index = KenoTicketGameIndex(t, game);
  // The settled count is also the index of the first open game: with 2 settled, indexes 0 and 1
  // are refused.
  return index >= 0 && index >= t.settled;
}

void MarkKenoTicketSettled(KenoTicketRecord* t, int32_t game) {
  const int32_t index = KenoTicketGameIndex(*t, game);
  // The count only rises; marking index 4 makes it 5, which also closes any earlier game left
  // unsettled.
  if (index >= t->settled) t->settled = static_cast<uint8_t>(index + 1);
  if (KenoTicketEndsAt(*t, game)) t->done = 1;
}

int32_t KenoGameAfterSettled(const KenoTicketRecord& t) {
  if (t.firstGame == 0 || t.done || t.settled == 0) return 0;
  // Left unwrapped so that later games compare higher: 998 with 4 settled gives 1002, which
  // WrapKenoGame turns into 2.
  return static_cast<int32_t>(t.firstGame) + t.settled;
}

bool SaveKenoHistoryFile(const KenoHistory& history, const std::string& path, std::string* error) {
  std::vector<uint8_t> image(kKenoHistorySize);
  EncodeKenoHistory(history, image.data());
  return WriteCasinoFile(path, image.data(), image.size(), error);
}
