#pragma once
// The keno history: the number of the next game (1..1000, then 1 again) and the
// 20 numbers drawn in each game (row = game number, row 0 unused), kept in
// "zq9kn.hst" (20,024 bytes, little-endian). Also the board's regions and the
// pay tables by which tickets are settled; nothing here draws or shows anything.

#include <cstddef>
#include <cstdint>
#include <string>

#include "casino/records/PlayerRecord.h"
#include "games/keno/rules/KenoPay.h"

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
/// How a history file read.
enum class KenoHistoryLoad { kLoaded, kMissing, kUnreadable };
/// Anything but kLoaded leaves the history afresh (game 1, no rows): a missing
/// file, or one that is short or cannot be read (kUnreadable).
KenoHistoryLoad ReadKenoHistoryFile(const std::string& path, KenoHistory* out);
/// True only when the file loaded.
bool LoadKenoHistoryFile(const std::string& path, KenoHistory* out);
bool SaveKenoHistoryFile(const KenoHistory& history, const std::string& path, std::string* error = nullptr);

// The ticket rules live with the game's rules (games/keno/rules); the casino
// core settles by them under these names.
inline bool IsInKenoRegion(int32_t kind, int32_t number) { return keno::IsInRegion(kind, number); }
inline int32_t CountKenoPicks(const KenoTicketRecord& ticket) { return keno::CountPicks(ticket); }
inline int32_t CountKenoCatches(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  return keno::CountCatches(ticket, drawn);
}
inline int32_t KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price) {
  return keno::Payout(kind, picks, catches, special, price);
}
inline int32_t KenoTicketPayout(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  return keno::TicketPayout(ticket, drawn);
}
/// The place of `game` in the ticket's run (0 for its first game), -1 when
/// the ticket does not play it.
int32_t KenoTicketGameIndex(const KenoTicketRecord& ticket, int32_t game);
/// Whether the ticket is to be settled for `game`: submitted, not done, the
/// game in its run and past every game already settled.
bool KenoTicketSettlesGame(const KenoTicketRecord& ticket, int32_t game);
/// Marks the ticket settled for `game` (its settled count and, after its last
/// game, its done flag).
void MarkKenoTicketSettled(KenoTicketRecord* ticket, int32_t game);
/// For an open ticket settled for some of its games, the game after the last
/// one settled, counted on past 1000 (first + settled); 0 for any other. When
/// the history is lost, numbering goes on from the latest of them.
int32_t KenoGameAfterSettled(const KenoTicketRecord& ticket);
/// A game number counted on past 1000 brought back into 1..1000.
constexpr int32_t WrapKenoGame(int32_t game) { return game < 1 ? 1 : (game - 1) % kKenoGames + 1; }

inline bool KenoTicketCovers(const KenoTicketRecord& ticket, int32_t game) { return keno::Covers(ticket, game); }
inline bool KenoTicketEndsAt(const KenoTicketRecord& ticket, int32_t game) { return keno::EndsAt(ticket, game); }
