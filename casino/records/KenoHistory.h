#pragma once
// The keno history: the number of the next game (1..1000, then 1 again) and the
// 20 numbers drawn in each game (row = game number, row 0 unused), kept in
// "zq9kn.hst" (20,024 bytes, little-endian). Also the board's regions and the
// pay tables by which tickets are settled; nothing here draws or shows anything.

#include <cstddef>
#include <cstdint>
#include <string>

#include "casino/records/PlayerRecord.h"

inline constexpr int32_t kKenoGames = 1000;
inline constexpr int32_t kKenoDrawn = 20;
inline constexpr int32_t kKenoNumbers = 80;
inline constexpr size_t kKenoHistorySize = 4 + (kKenoGames + 1) * kKenoDrawn;
inline constexpr const char* kKenoHistoryFileName = "zq9kn.hst";
static_assert(kKenoHistorySize == 20024);

struct KenoHistory {
  uint32_t nextGame = 1;
  uint8_t draws[kKenoGames + 1][kKenoDrawn] = {};

  /// The last drawn game: next - 1, or 1000 when next is 1.
  int32_t PreviousGame() const { return nextGame <= 1 ? kKenoGames : static_cast<int32_t>(nextGame) - 1; }
  /// Next + 1, 1001 becoming 1.
  void Advance() { nextGame = nextGame >= static_cast<uint32_t>(kKenoGames) ? 1 : nextGame + 1; }
  void Clear();
};

void EncodeKenoHistory(const KenoHistory& history, uint8_t* out);
/// A short buffer is refused (false, `out` untouched). A next-game number
/// outside 1..1000 becomes 1, and a row with a number outside 1..80 or a repeated
/// number is cleared; `repairs` counts what was mended.
bool DecodeKenoHistory(const uint8_t* data, size_t size, KenoHistory* out, int32_t* repairs = nullptr);
/// False (history afresh: game 1, no rows) when the file is missing or short.
bool LoadKenoHistoryFile(const std::string& path, KenoHistory* out);
bool SaveKenoHistoryFile(const KenoHistory& history, const std::string& path, std::string* error = nullptr);

/// Whether `number` (1..80) lies in the board region of a kind 4..6 ticket.
bool IsInKenoRegion(int32_t kind, int32_t number);
/// The pick count of a kind 0..3 ticket: non-zero picks before the first zero.
int32_t CountKenoPicks(const KenoTicketRecord& ticket);
/// Catches of `ticket` against the 20 numbers of one drawing (see KenoTicketPayout).
int32_t CountKenoCatches(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]);
/// The pay-table lookup in whole dollars.
int32_t KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price);
/// The ticket's win in one drawing.
int32_t KenoTicketPayout(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]);
/// Whether game `game` lies within the ticket's run first .. first + games - 1
/// (also across the wrap past game 1000).
bool KenoTicketCovers(const KenoTicketRecord& ticket, int32_t game);
/// Whether `game` is the last game of the ticket's run.
bool KenoTicketEndsAt(const KenoTicketRecord& ticket, int32_t game);
