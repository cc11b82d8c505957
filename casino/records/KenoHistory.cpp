#include "casino/records/KenoHistory.h"

#include <cstring>
#include <vector>

#include "casino/records/ByteCodec.h"
#include "casino/records/KenoTables.h"
#include "casino/records/PlayerFile.h"
#include "platform/system/Debug.h"

namespace {

constexpr size_t kNextGameOffset = 0;
constexpr size_t kDrawsOffset = 4;
constexpr int32_t kBoardColumns = 10;
constexpr int32_t kTopHalfLast = 40;
constexpr int32_t kLeftHalfLastDigit = 5;

/// Price column of a normal or special ticket.
int32_t PriceColumn(int32_t price) {
  switch (price) {
    case 5:
    case 14: return 1;
    case 10:
    case 28: return 2;
    case 20:
    case 70: return 3;
    default: return 0;
  }
}

bool RowIsValid(const uint8_t row[kKenoDrawn]) {
  bool seen[kKenoNumbers + 1] = {};
  bool empty = true;
  for (int32_t i = 0; i < kKenoDrawn; ++i) {
    if (row[i] != 0) empty = false;
  }
  if (empty) return true;  // a game not yet drawn
  for (int32_t i = 0; i < kKenoDrawn; ++i) {
    const uint8_t n = row[i];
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

bool LoadKenoHistoryFile(const std::string& path, KenoHistory* out) {
  std::string data;
  if (ReadSmallFile(path, kKenoHistorySize, &data) &&
      DecodeKenoHistory(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out)) {
    return true;
  }
  if (!data.empty()) DebugPrint("Keno history %s is short (%zu bytes): started afresh\n", path.c_str(), data.size());
  out->Clear();
  return false;
}

bool SaveKenoHistoryFile(const KenoHistory& history, const std::string& path, std::string* error) {
  std::vector<uint8_t> image(kKenoHistorySize);
  EncodeKenoHistory(history, image.data());
  return WriteCasinoFile(path, image.data(), image.size(), error);
}

bool IsInKenoRegion(int32_t kind, int32_t number) {
  if (number < 1 || number > kKenoNumbers) return false;
  const int32_t lastDigit = number % kBoardColumns;
  switch (kind) {
    case kKenoEdge:
      return number <= kBoardColumns || number > kKenoNumbers - kBoardColumns || lastDigit == 1 || lastDigit == 0;
    case kKenoTopBottom: return number <= kTopHalfLast;
    case kKenoLeftRight: return lastDigit >= 1 && lastDigit <= kLeftHalfLastDigit;
    default: return false;
  }
}

int32_t CountKenoPicks(const KenoTicketRecord& ticket) {
  int32_t picks = 0;
  while (picks < kKenoPicksMax && ticket.picks[picks] != 0) ++picks;
  return picks;
}

int32_t CountKenoCatches(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  int32_t catches = 0;
  if (ticket.kind >= kKenoPicked && ticket.kind <= kKenoQuickPick20) {
    const int32_t picks = CountKenoPicks(ticket);
    for (int32_t d = 0; d < kKenoDrawn; ++d) {
      for (int32_t p = 0; p < picks; ++p) {
        if (ticket.picks[p] == drawn[d]) ++catches;
      }
    }
  } else if (ticket.kind >= kKenoEdge && ticket.kind <= kKenoLeftRight) {
    for (int32_t d = 0; d < kKenoDrawn; ++d) {
      if (IsInKenoRegion(ticket.kind, drawn[d])) ++catches;
    }
  }
  return catches;
}

int32_t KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price) {
  if (catches < 0 || catches > kKenoDrawn) return 0;
  if (kind >= kKenoPicked && kind <= kKenoQuickPick20) {
    if (picks >= 1 && picks <= kKenoNormalPicksMax) {
      if (catches > picks) return 0;
      const int32_t column = PriceColumn(price);
      if (special) return picks <= kKenoSpecialPicksMax ? kKenoSpecialPays[picks][catches][column] : 0;
      return kKenoNormalPays[picks][catches][column];
    }
    if (picks == kKenoPicksMax) return kKenoTwentyPays[catches][price == 5 ? 0 : 1];
    return 0;
  }
  if (kind == kKenoEdge) return kKenoEdgePays[catches];
  if (kind == kKenoTopBottom || kind == kKenoLeftRight) return kKenoHalfPays[catches];
  return 0;
}

int32_t KenoTicketPayout(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  const bool picked = ticket.kind >= kKenoPicked && ticket.kind <= kKenoQuickPick20;
  const int32_t picks = picked ? CountKenoPicks(ticket) : 0;
  return KenoPayout(ticket.kind, picks, CountKenoCatches(ticket, drawn), ticket.special, ticket.price);
}

bool KenoTicketCovers(const KenoTicketRecord& ticket, int32_t game) {
  const int64_t first = ticket.firstGame;
  const int64_t last = first + ticket.games - 1;
  auto within = [&](int64_t g) { return g >= first && g <= last; };
  return within(game) || within(game + kKenoGames);
}

bool KenoTicketEndsAt(const KenoTicketRecord& ticket, int32_t game) {
  const int64_t last = int64_t{ticket.firstGame} + ticket.games - 1;
  return game == last || game + kKenoGames == last;
}
