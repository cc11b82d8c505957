/*
 * Turns a player record into its fixed byte image and back, and supplies its defaults and its
 * repairs. One routine, VisitRecord, pairs the stored fields with their offsets;
 * EncodePlayerRecord runs it with a writer and DecodePlayerRecord with a reader, so the two
 * directions cannot drift apart. What is read then passes through SanitizePlayerRecord, which
 * mends bad values through one shared Mender and returns its count. A new record is made in two
 * steps, InitRecordGeneral and InitRecordGameBlocks, in either order, as neither touches what the
 * other sets.
 */
#include "casino/records/PlayerRecord.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "casino/money/MachineCredits.h"
#include "casino/records/ByteCodec.h"
#include "casino/records/CasinoTables.h"
#include "platform/graphics/Palette.h"
#include "platform/system/Debug.h"

namespace {

// Indexed by the block offsets: byte 1 is 4 decks, byte 2 a shuffle point of 80. The tables fill
// new blocks, and MendBlocks takes replacements from them, so a default must itself pass the
// checks there. A table must also end before its game's statistics begin.
constexpr uint8_t kBlackjackDefaults[] = {0, 4, 80, 1, 1, 0, 3, 1, 0, 4, 1, 1, 1, 0, 1, 1};
constexpr uint8_t kCrapsDefaults[] = {2, 1, 1, 1, 1, 0, 1, 1, 0};
constexpr uint8_t kPaiGowDefaults[] = {1, 1, 1, 1, 1, 0, 1};
constexpr uint8_t kRouletteDefaults[] = {1, 1, 1};
constexpr uint16_t kPokerTableSizeDefault = 8;
constexpr int32_t kPokerTableSizeMin = 2;
constexpr int32_t kPokerVariations = 7;

/// Statistics bytes by game: [first, end).
struct StatsRange {
  size_t first;
  size_t end;
};
// The ranges must span whole 8-byte Money values, because MendBlocks steps through them by 8:
// blackjack's 16..56 is five amounts, craps' 12..28 two. Rooms without a case of their own have
// one amount at offset 0.
StatsRange StatsOf(int32_t game) {
  switch (game) {
    case kGameBlackjack: return {16, 56};
    case kGameCraps: return {12, 28};
    case kGamePaiGow:
    case kGamePoker: return {8, 24};
    case kGameRoulette: return {4, 20};
    default: return {0, 8};
  }
}

constexpr int32_t kSpeedMax = 10;
constexpr int32_t kAttitudeMax = 16;
constexpr double kGammaMin = 0.5;
constexpr double kGammaMax = 2.5;

/// A new record's brightness is the window's (its "Gamma" setting), as long as
/// a record may hold it.
double DefaultGamma() {
  const double gamma = GetProgramGamma();
  // A NaN fails both comparisons and so ends as 1.0 too.
  return gamma >= kGammaMin && gamma <= kGammaMax ? gamma : 1.0;
}
constexpr int32_t kSlotMachineTypes = 23;
constexpr int32_t kDenominations = kDenominationCount;
constexpr int32_t kVideoPokerTypes = 11;
constexpr int32_t kSpecialMachines = 3;

bool OneOf(int32_t value, std::initializer_list<int32_t> allowed) {
  for (int32_t a : allowed) {
    if (value == a) return true;
  }
  return false;
}

/// Counts and traces one mended field.
class Mender {
 public:
  explicit Mender(const PlayerRecord* record) : record_(record) {}
  // The replacement has its own type so that plain int constants can mend byte-sized fields. Both
  // values are traced as long, so this suits integer fields; for others the caller makes the
  // change and calls Note.
  template <class T, class U>
  void Mend(T* field, bool ok, U replacement, const char* what) {
    if (ok) return;
    DebugPrint("Player record %.16s: %s was %ld, now %ld\n", record_->name, what, static_cast<long>(*field),
               static_cast<long>(replacement));
    *field = static_cast<T>(replacement);
    ++count_;
  }
  void Note(const char* what) {
    // The precision of 16 is the size of the name field: a damaged name may have no terminator,
    // and it is traced before one is put in.
    DebugPrint("Player record %.16s: %s mended\n", record_->name, what);
    ++count_;
  }
  int32_t Count() const { return count_; }

 private:
  const PlayerRecord* record_;
  int32_t count_ = 0;
};

bool ValidPrice(int32_t price) { return OneOf(price, {1, 2, 5, 10, 20, 7, 14, 28, 70}); }

}  // namespace

// The sum is made in 64 bits, so it can pass the cap before it is cut back: 999,999,990 plus 50
// gives 1,000,000,000. A `win` of 0 just brings `net` into range.
int32_t KenoTicketNetPlus(int32_t net, int64_t win) {
  const int64_t sum = int64_t{net} + win;
  if (sum > kKenoTicketNetCap) return kKenoTicketNetCap;
  if (sum < -kKenoTicketNetCap) return -kKenoTicketNetCap;
  return static_cast<int32_t>(sum);
}

namespace {

void MendTicket(KenoTicketRecord* t, Mender* m) {
  if (t->firstGame == 0) return;  // the end of the list: the rest is never read
  const bool kindOk = (t->kind >= kKenoPicked && t->kind <= kKenoLeftRight);
  // Kind, first game and price have no sensible replacement, so one bad value among them clears
  // the whole ticket, which counts as a single repair.
  if (!kindOk || t->firstGame > static_cast<uint32_t>(kKenoGames) || !ValidPrice(t->price)) {
    ClearKenoTicket(t);
    m->Note("a keno ticket");
    return;
  }
  // The game count is mended first because the limit for settled games below is read from it: with
  // 5 games, a settled count of 9 becomes 5.
  m->Mend(&t->games, t->games >= 1 && t->games <= kKenoTicketGamesMax, t->games < 1 ? 1 : kKenoTicketGamesMax, "ticket games");
  m->Mend(&t->special, t->special <= 1, 1, "ticket special");
  m->Mend(&t->done, t->done <= 1, 1, "ticket done");
  // A pick of 0 passes the check, so a bad number can be blanked without touching the other picks.
  for (uint8_t& pick : t->picks) m->Mend(&pick, pick <= kKenoNumbers, 0, "ticket pick");
  // More games settled than the ticket has: every game of it was.
  m->Mend(&t->settled, t->settled <= static_cast<uint8_t>(t->games), t->games, "ticket games settled");
  m->Mend(&t->net, t->net >= -kKenoTicketNetCap && t->net <= kKenoTicketNetCap, KenoTicketNetPlus(t->net, 0),
          "ticket net");
}

// Checks the option bytes that have a limited set of values, then the statistics of all twelve
// games. Blackjack and craps options go back to their defaults one by one, so a bad byte leaves
// its neighbours as they were.
void MendBlocks(PlayerRecord* r, Mender* m) {
  GameBlock& bj = r->games[kGameBlackjack];
  auto mendByte = [&](GameBlock& b, size_t offset, bool ok, uint8_t replacement, const char* what) {
    m->Mend(&b.bytes[offset], ok, replacement, what);
  };
  const uint8_t* d = kBlackjackDefaults;
  mendByte(bj, block::kBjRulesPreset, bj.bytes[block::kBjRulesPreset] <= 4, d[block::kBjRulesPreset], "rules preset");
  mendByte(bj, block::kBjDecks, OneOf(bj.bytes[block::kBjDecks], {1, 2, 4, 6}), d[block::kBjDecks], "decks");
  // Whole tens from 10 to 80 pass; 45 fails the remainder test and becomes 80.
  const int32_t shuffle = bj.bytes[block::kBjShufflePoint];
  mendByte(bj, block::kBjShufflePoint, shuffle >= 10 && shuffle <= 80 && shuffle % 10 == 0, d[block::kBjShufflePoint],
           "shuffle point");
  mendByte(bj, block::kBjSurrender, bj.bytes[block::kBjSurrender] <= 1, d[block::kBjSurrender], "surrender");
  // The allowed values have a gap: 2 is refused and becomes 3, the default.
  mendByte(bj, block::kBjSplits, OneOf(bj.bytes[block::kBjSplits], {0, 1, 3}), d[block::kBjSplits], "splits");
  mendByte(bj, block::kBjDoubleDown, bj.bytes[block::kBjDoubleDown] <= 4, d[block::kBjDoubleDown], "double down");
  GameBlock& craps = r->games[kGameCraps];
  mendByte(craps, block::kCrapsOddsMultiple, OneOf(craps.bytes[block::kCrapsOddsMultiple], {1, 2, 3, 5, 10}),
           kCrapsDefaults[block::kCrapsOddsMultiple], "odds multiple");
  GameBlock& poker = r->games[kGamePoker];
  // The poker options are two bytes wide and live in a raw byte block, so they go through GetU16
  // and SetU16 and are counted with Note. A table size of 0 or 9 becomes 8.
  const uint16_t size = poker.GetU16(block::kPokerTableSize);
  if (size < kPokerTableSizeMin || size > kSeatCount) {
    poker.SetU16(block::kPokerTableSize, kPokerTableSizeDefault);
    m->Note("poker table size");
  }
  if (poker.GetU16(block::kPokerVariation) >= kPokerVariations) {
    poker.SetU16(block::kPokerVariation, 0);
    m->Note("poker variation");
  }
  if (poker.GetU16(block::kPokerTutorialCharacter) > kFigureComputerLast) {
    poker.SetU16(block::kPokerTutorialCharacter, 0);
    m->Note("poker tutorial character");
  }
  for (int32_t g = 0; g < kGameCount; ++g) {
    const StatsRange s = StatsOf(g);
    for (size_t offset = s.first; offset < s.end; offset += 8) {
      const Money value = r->games[g].GetMoney(offset);
      if (value.cents < -99 || value.cents > 99) {
        // Adding zero lets MoneyAdd rebuild the amount. Statistics are kept this way, while a bank
        // with such cents is emptied in SanitizePlayerRecord.
        r->games[g].SetMoney(offset, MoneyAdd(value, Money{}));
        m->Note("statistics cents");
      }
    }
  }
}

}  // namespace

void ClearKenoTicket(KenoTicketRecord* ticket) { *ticket = KenoTicketRecord{}; }

// None of the block accessors checks its offset: the caller must keep the whole value inside the
// 256 bytes.
uint16_t GameBlock::GetU16(size_t offset) const { return codec::GetU16(bytes, offset); }
void GameBlock::SetU16(size_t offset, uint16_t value) { codec::PutU16(bytes, offset, value); }
Money GameBlock::GetMoney(size_t offset) const { return codec::GetMoney(bytes, offset); }
void GameBlock::SetMoney(size_t offset, Money value) { codec::PutMoney(bytes, offset, value); }
void GameBlock::AddMoney(size_t offset, Money delta) { SetMoney(offset, MoneyAdd(GetMoney(offset), delta)); }

// Fills the whole field, so no bytes of an older, longer text stay behind the new one. With a size
// of 16, a 20-character text leaves 15 characters and a NUL; a null text leaves all zeros. `text`
// must not overlap `field`, as memcpy is used.
void CopyRecordText(char* field, size_t size, const char* text) {
  if (size == 0) return;
  const size_t n = text ? strnlen(text, size - 1) : 0;
  if (n) std::memcpy(field, text, n);
  std::memset(field + n, 0, size - n);
}

void InitRecordGeneral(PlayerRecord* record, int32_t seat) {
  // The reserved bytes are kept: a new record never writes them.
  uint8_t reserved[kReservedSize];
  std::memcpy(reserved, record->reserved, kReservedSize);
  // The game blocks are carried over as well, so this call resets a person's general part without
  // losing game options or statistics. The record must already hold valid contents, since these
  // are read before the reset.
  GameBlock games[kGameCount];
  std::memcpy(games, record->games, sizeof games);
  *record = PlayerRecord{};
  std::memcpy(record->reserved, reserved, kReservedSize);
  std::memcpy(record->games, games, sizeof games);
  record->seat = static_cast<int8_t>(seat);
  record->gamma = DefaultGamma();
}

// The blocks are zeroed first, so options outside the tables, and all the statistics, start at 0.
// The poker table size is set through SetU16 because it takes two bytes.
void InitRecordGameBlocks(PlayerRecord* record) {
  for (GameBlock& b : record->games) b = GameBlock{};
  std::memcpy(record->games[kGameBlackjack].bytes, kBlackjackDefaults, sizeof kBlackjackDefaults);
  std::memcpy(record->games[kGameCraps].bytes, kCrapsDefaults, sizeof kCrapsDefaults);
  std::memcpy(record->games[kGamePaiGow].bytes, kPaiGowDefaults, sizeof kPaiGowDefaults);
  record->games[kGamePoker].SetU16(block::kPokerTableSize, kPokerTableSizeDefault);
  std::memcpy(record->games[kGameRoulette].bytes, kRouletteDefaults, sizeof kRouletteDefaults);
}

// For blackjack this zeroes bytes 16 to 55 and leaves options 0 to 15. The block must belong to
// `game`, as another game's range could cut into its options.
void ClearGameStats(int32_t game, GameBlock* block) {
  if (!block) return;
  const StatsRange s = StatsOf(game);
  std::memset(block->bytes + s.first, 0, s.end - s.first);
}

namespace {

/// Writes each field of the visit at its offset.
struct RecordWriter {
  // The overload is picked by the member's type, which therefore decides how many bytes are
  // written. Changing a member's type in PlayerRecord changes the file layout even if its offset
  // stays.
  uint8_t* out;
  void Field(size_t offset, int8_t value) { codec::PutU8(out, offset, static_cast<uint8_t>(value)); }
  void Field(size_t offset, uint8_t value) { codec::PutU8(out, offset, value); }
  void Field(size_t offset, int32_t value) { codec::PutI32(out, offset, value); }
  void Field(size_t offset, uint32_t value) { codec::PutU32(out, offset, value); }
  void Field(size_t offset, double value) { codec::PutF64(out, offset, value); }
  void Field(size_t offset, const Money& value) { codec::PutMoney(out, offset, value); }
  /// Texts are written up to their terminator and padded with NULs.
  template <size_t N>
  void Text(size_t offset, const char (&text)[N]) {
    codec::PutText(out, offset, N, text);
  }
  template <size_t N>
  void Bytes(size_t offset, const uint8_t (&bytes)[N]) {
    std::memcpy(out + offset, bytes, N);
  }
};

/// Reads each field of the visit from its offset.
struct RecordReader {
  // The references are not const, so a member must match an overload's type exactly; one without a
  // matching overload fails to compile instead of being converted.
  const uint8_t* in;
  void Field(size_t offset, int8_t& value) { value = codec::GetI8(in, offset); }
  void Field(size_t offset, uint8_t& value) { value = codec::GetU8(in, offset); }
  void Field(size_t offset, int32_t& value) { value = codec::GetI32(in, offset); }
  void Field(size_t offset, uint32_t& value) { value = codec::GetU32(in, offset); }
  void Field(size_t offset, double& value) { value = codec::GetF64(in, offset); }
  void Field(size_t offset, Money& value) { value = codec::GetMoney(in, offset); }
  /// Texts are copied whole; the sanitizer terminates them within their fields.
  template <size_t N>
  void Text(size_t offset, char (&text)[N]) {
    std::memcpy(text, in + offset, N);
  }
  template <size_t N>
  void Bytes(size_t offset, uint8_t (&bytes)[N]) {
    std::memcpy(bytes, in + offset, N);
  }
};

/// The file layout: every field of the record (const or not) with its offset,
/// handed to a writer or a reader. Padding and the character link are not
/// fields: the writer leaves them zero, the reader skips them.
template <class Record, class Codec>
void VisitRecord(Record& r, Codec& c) {
  using namespace record;
  // The offsets fix the layout, not the order of these calls. A field added here is both written
  // and read; if it is placed in former padding, images written with that padding zeroed will give
  // it 0, so 0 has to be an acceptable value.
  c.Field(kKind, r.kind);
  c.Field(kSeat, r.seat);
  c.Text(kName, r.name);
  c.Text(kFileName, r.fileName);
  c.Text(kFaceName, r.faceName);
  c.Field(kFigureType, r.figureType);
  c.Field(kLook, r.look);
  c.Field(kBank, r.bank);
  c.Text(kCardText, r.cardText);
  c.Field(kLoanOut, r.loanOut);
  c.Field(kCreditLevel, r.creditLevel);
  c.Field(kKenoPending, r.kenoPending);
  c.Field(kAnimations, r.animations);
  c.Field(kBackgroundAudio, r.backgroundAudio);
  c.Field(kSoundEffects, r.soundEffects);
  c.Field(kSpeech, r.speech);
  c.Field(kSpeed, r.speed);
  c.Field(kGamma, r.gamma);
  c.Field(kAttitude, r.attitude);
  c.Field(kAnnouncer, r.announcer);
  c.Bytes(kTutorialOn, r.tutorialOn);
  c.Bytes(kPracticeOn, r.practiceOn);
  c.Field(kCharactersOn, r.charactersOn);
  c.Field(kKenoInterval, r.kenoInterval);
  for (int32_t i = 0; i < kKenoTicketCount; ++i) {
    auto& t = r.kenoTickets[i];
    // Ticket 2 starts at 148 + 36 * 2 = 220, and its net lies at 252. The last ticket, 99, starts
    // at 3712 and ends at 3748, where the slot machine type follows.
    const size_t at = kKenoTickets + kKenoTicketSize * i;
    c.Field(at + kTicketKind, t.kind);
    c.Field(at + kTicketPrice, t.price);
    c.Field(at + kTicketGames, t.games);
    c.Field(at + kTicketSpecial, t.special);
    c.Field(at + kTicketDone, t.done);
    c.Bytes(at + kTicketPicks, t.picks);
    c.Field(at + kTicketSettled, t.settled);
    c.Field(at + kTicketFirstGame, t.firstGame);
    c.Field(at + kTicketNet, t.net);
  }
  c.Field(kSlotMachineType, r.slotMachineType);
  c.Field(kSlotDenomination, r.slotDenomination);
  c.Field(kSpecialMachine, r.specialMachine);
  c.Field(kSpecialDenomination, r.specialDenomination);
  c.Field(kVideoPokerType, r.videoPokerType);
  c.Field(kVideoPokerDenomination, r.videoPokerDenomination);
  // Passing these bytes through in both directions is what keeps them unchanged when a file is
  // loaded and saved again.
  c.Bytes(kReserved, r.reserved);
  // Poker, game 4, starts at 4096 + 256 * 4 = 5120; block 11 ends at 7168, the size of the record.
  for (int32_t g = 0; g < kGameCount; ++g) c.Bytes(kGameBlocks + kGameBlockSize * g, r.games[g].bytes);
}

}  // namespace

void EncodePlayerRecord(const PlayerRecord& r, uint8_t* out) {
  // The visit skips padding and the character link, so without this the caller's old bytes would
  // reach the file there. `out` must have room for kPlayerRecordSize bytes.
  std::memset(out, 0, kPlayerRecordSize);
  RecordWriter writer{out};
  VisitRecord(r, writer);
}

// The order matters in places: texts are terminated first, and the kind is settled before the
// figure type, whose replacement depends on it. A record that is already in range comes out
// unchanged with a count of 0.
int32_t SanitizePlayerRecord(PlayerRecord* r) {
  Mender m(r);
  auto terminate = [&](char* field, size_t size, const char* what) {
    if (std::memchr(field, 0, size) == nullptr) m.Note(what);
    // The last byte is overwritten even when a NUL stands earlier, but a repair is counted only if
    // the field had none. A name of 16 characters thus loses its last one.
    field[size - 1] = 0;
  };
  terminate(r->name, kNameSize, "name");
  terminate(r->fileName, kFileNameSize, "file name");
  terminate(r->faceName, kFaceNameSize, "face name");
  terminate(r->cardText, kCardTextSize, "card text");
  m.Mend(&r->kind, r->kind >= kRecordPerson && r->kind <= kRecordEmpty, kRecordEmpty, "kind");
  m.Mend(&r->seat, r->seat >= -1 && r->seat < kSeatCount, -1, "seat");
  // Two separate ranges are valid, 0..9 and 100..102, so a value such as 50 is refused although it
  // lies between them.
  const bool figureOk = (r->figureType >= 0 && r->figureType <= kFigureComputerLast) ||
                        (r->figureType >= kFigureHuman && r->figureType <= kFigureRandomComputer);
  // Relies on the kind mended above: a person becomes figure 100, and a computer or empty record
  // becomes an open seat, 101.
  m.Mend(&r->figureType, figureOk, r->kind == kRecordPerson ? kFigureHuman : kFigureOpenSeat, "figure type");
  m.Mend(&r->look, r->look < kOfflineLooks || r->look == kNoLook, kNoLook, "look");
  // A bank is never below zero and its cents are within -99..99 (they carry
  // the sign of the amount): anything else is a damaged field, not an amount
  // to be normalised (2,147,483,647 cents would become millions of dollars).
  // The bank is then empty: damage pays nothing.
  if (r->bank.cents < -99 || r->bank.cents > 99 || MoneyToCents(r->bank) < 0) {
    // This also catches 0 dollars with -5 cents, whose cents are within range but whose total is
    // below zero.
    r->bank = Money{};
    m.Note("bank (below zero, or cents outside -99..99)");
  }
  // A damaged flag is read as a loan still out, so damage does not wipe out a debt.
  m.Mend(&r->loanOut, r->loanOut == 0 || r->loanOut == 1, 1, "loan flag");
  m.Mend(&r->creditLevel, r->creditLevel >= 0 && r->creditLevel < kCreditLevels, 0, "credit level");
  // Over the cap is no winning: a damaged value means nothing pending.
  m.Mend(&r->kenoPending, r->kenoPending <= kKenoPendingCap, 0, "keno pending");
  // The field is unsigned, so only the upper bound needs a check; 200 becomes 10.
  m.Mend(&r->speed, r->speed <= kSpeedMax, kSpeedMax, "speed");
  // NaN would pass both range comparisons, so it needs the isfinite test. The replacement is a
  // fraction, which Mend would trace cut to a whole number, hence Note.
  if (!std::isfinite(r->gamma) || r->gamma < kGammaMin || r->gamma > kGammaMax) {
    r->gamma = DefaultGamma();
    m.Note("gamma");
  }
  m.Mend(&r->attitude, r->attitude <= kAttitudeMax, kAttitudeMax, "attitude");
  m.Mend(&r->kenoInterval, OneOf(r->kenoInterval, {0, 2, 5, 10}), 2, "keno interval");
  // All 100 slots are visited, even behind the end of the list; MendTicket returns at once for a
  // slot whose first game is 0.
  for (KenoTicketRecord& t : r->kenoTickets) MendTicket(&t, &m);
  m.Mend(&r->slotMachineType, r->slotMachineType < kSlotMachineTypes, 0, "slot machine type");
  // The replacement 3 is the value a new record starts with, here and for the two other
  // denominations.
  m.Mend(&r->slotDenomination, r->slotDenomination < kDenominations, 3, "slot denomination");
  m.Mend(&r->specialMachine, r->specialMachine < kSpecialMachines, 0, "special machine");
  m.Mend(&r->specialDenomination, r->specialDenomination < kDenominations, 3, "special denomination");
  m.Mend(&r->videoPokerType, r->videoPokerType < kVideoPokerTypes, 0, "video poker type");
  m.Mend(&r->videoPokerDenomination, r->videoPokerDenomination < kDenominations, 3, "video poker denomination");
  MendBlocks(r, &m);
  return m.Count();
}

// The work is done on a local record and copied at the end, so a refused buffer leaves `out` as it
// was. Once the length is enough, decoding succeeds whatever the bytes hold; `check` tells how
// much had to be mended.
bool DecodePlayerRecord(const uint8_t* in, size_t size, PlayerRecord* out, RecordCheck* check) {
  if (in == nullptr || size < kPlayerRecordSize) return false;
  PlayerRecord r;
  RecordReader reader{in};
  VisitRecord(r, reader);
  // A pointer from an earlier run means nothing now, so the link is null whatever the image holds
  // in its four bytes.
  r.character = nullptr;
  const int32_t repairs = SanitizePlayerRecord(&r);
  if (check) check->repairs = repairs;
  *out = r;
  return true;
}
