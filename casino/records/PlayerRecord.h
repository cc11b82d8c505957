#pragma once
// The player record: one seat's person or figure, and the whole content of a
// player file "user%d.log". In memory it is a plain structure; on disk it is a
// 7,168-byte little-endian image written and read field by field by the codec
// below (never by casting the structure), so the file layout does not depend on
// the compiler. A record has a general part (bytes 0..4,095) and twelve game
// blocks of 256 bytes, one per game room 0..11.

#include "games/keno/rules/KenoTicket.h"
#include <cstddef>
#include <cstdint>

#include "casino/money/Money.h"

class Character;

/// Record kinds.
inline constexpr int8_t kRecordPerson = 0;
inline constexpr int8_t kRecordComputer = 1;
inline constexpr int8_t kRecordEmpty = 2;

/// Figure types kept in a record (0..9 are the ten computer characters).
inline constexpr int32_t kFigureComputerLast = 9;
inline constexpr int32_t kFigureHuman = 100;
inline constexpr int32_t kFigureOpenSeat = 101;
inline constexpr int32_t kFigureRandomComputer = 102;

inline constexpr uint8_t kNoLook = 255;
inline constexpr int32_t kSeatCount = 8;
inline constexpr int32_t kGameCount = 12;
inline constexpr int32_t kKenoTicketCount = 100;
/// Tutorial and practice flags exist for game rooms 0..7.
inline constexpr int32_t kTutorialGames = 8;

inline constexpr size_t kNameSize = 16;
inline constexpr size_t kFileNameSize = 13;
inline constexpr size_t kFaceNameSize = 25;
inline constexpr size_t kCardTextSize = 24;
inline constexpr size_t kReservedSize = 342;

inline constexpr size_t kPlayerRecordSize = 7168;
inline constexpr size_t kGeneralPartSize = 4096;
inline constexpr size_t kGameBlockSize = 256;
inline constexpr size_t kKenoTicketSize = 36;

/// Makes `ticket` an unused slot.
void ClearKenoTicket(KenoTicketRecord* ticket);

/// One game's 256 bytes: that game's rule options and statistics. The content
/// differs per game (offsets below), so the block is kept as its bytes with
/// little-endian accessors.
struct GameBlock {
  uint8_t bytes[kGameBlockSize] = {};

  uint8_t GetByte(size_t offset) const { return bytes[offset]; }
  void SetByte(size_t offset, uint8_t value) { bytes[offset] = value; }
  uint16_t GetU16(size_t offset) const;
  void SetU16(size_t offset, uint16_t value);
  Money GetMoney(size_t offset) const;
  void SetMoney(size_t offset, Money value);
  /// The Money at `offset` += delta.
  void AddMoney(size_t offset, Money delta);
};

/// Game numbers (= game room numbers 0..11).
enum GameNumber : int32_t {
  kGameBlackjack = 0,
  kGameCraps = 1,
  kGameKeno = 2,
  kGamePaiGow = 3,
  kGamePoker = 4,
  kGameRoulette = 5,
  kGameSlots = 6,
  kGameVideoPoker = 7,
  kGameHorseRacing = 8,
  kGameSpecialMachines = 9,
};

/// Offsets inside the game blocks.
namespace block {
// Blackjack (game 0).
inline constexpr size_t kBjRulesPreset = 0;
inline constexpr size_t kBjDecks = 1;
inline constexpr size_t kBjShufflePoint = 2;
inline constexpr size_t kBjInsurance = 3;
inline constexpr size_t kBjSurrender = 4;
inline constexpr size_t kBjDealerHitsSoft17 = 5;
inline constexpr size_t kBjSplits = 6;
inline constexpr size_t kBjDoubleAfterSplit = 7;
inline constexpr size_t kBjResplitAces = 8;
inline constexpr size_t kBjDoubleDown = 9;
inline constexpr size_t kBjDealerVoice = 10;
inline constexpr size_t kBjShowHandTotals = 11;
inline constexpr size_t kBjShowBetAmounts = 12;
inline constexpr size_t kBjCardCount = 13;
inline constexpr size_t kBjContinueButton = 14;
inline constexpr size_t kBjPerspectiveCards = 15;
inline constexpr size_t kBjNet = 16;
inline constexpr size_t kBjTournamentWinnings = 24;
inline constexpr size_t kBjNetCountNegative = 32;
inline constexpr size_t kBjNetCountZero = 40;
inline constexpr size_t kBjNetCountPositive = 48;
// Craps (game 1).
inline constexpr size_t kCrapsOddsMultiple = 0;
inline constexpr size_t kCrapsTakeMaxOdds = 1;
inline constexpr size_t kCrapsShowBigDice = 2;
inline constexpr size_t kCrapsStickmanVoice = 3;
inline constexpr size_t kCrapsShowBetAmounts = 4;
inline constexpr size_t kCrapsAutoRoll = 5;
inline constexpr size_t kCrapsDiceSelection = 6;
inline constexpr size_t kCrapsContinueButton = 7;
inline constexpr size_t kCrapsComeOutWorking = 8;
inline constexpr size_t kCrapsNet = 12;
inline constexpr size_t kCrapsTournamentWinnings = 20;
// Keno (game 2), slots (6), video poker (7), horse racing (8), the special machines (9).
inline constexpr size_t kMachineNet = 0;
// Pai gow poker (game 3).
inline constexpr size_t kPaiGowAceFiveSecond = 0;
inline constexpr size_t kPaiGowPerspectiveCards = 1;
inline constexpr size_t kPaiGowShowBetAmounts = 2;
inline constexpr size_t kPaiGowVerifyLowHand = 3;
inline constexpr size_t kPaiGowContinueButton = 4;
inline constexpr size_t kPaiGowPlayerBankers = 5;
inline constexpr size_t kPaiGowDealerVoice = 6;
inline constexpr size_t kPaiGowNet = 8;
inline constexpr size_t kPaiGowTournamentWinnings = 16;
// Poker (game 4); the first four are u16.
inline constexpr size_t kPokerTableSize = 0;
inline constexpr size_t kPokerTournamentLength = 2;
inline constexpr size_t kPokerVariation = 4;
inline constexpr size_t kPokerTutorialCharacter = 6;
inline constexpr size_t kPokerNet = 8;
inline constexpr size_t kPokerTournamentWinnings = 16;
// Roulette (game 5).
inline constexpr size_t kRouletteCroupierVoice = 0;
inline constexpr size_t kRouletteShowBetAmounts = 1;
inline constexpr size_t kRouletteContinueButton = 2;
inline constexpr size_t kRouletteNet = 4;
inline constexpr size_t kRouletteTournamentWinnings = 12;
}  // namespace block

/// The most a record's pending keno winnings hold (whole dollars).
inline constexpr uint32_t kKenoPendingCap = 1000000000;
/// A keno ticket's net stays within plus or minus this many dollars.
inline constexpr int32_t kKenoTicketNetCap = 1000000000;
/// `net` + `win` held within the ticket's range.
int32_t KenoTicketNetPlus(int32_t net, int64_t win);

/// One seat's person or figure. Strings are NUL-terminated within their arrays;
/// records are matched by name, case-sensitively.
struct PlayerRecord {
  int8_t kind = kRecordEmpty;
  int8_t seat = 0;
  char name[kNameSize] = {};
  char fileName[kFileNameSize] = {};
  char faceName[kFaceNameSize] = {};
  /// The character seated for this record while a room is up (not owned); a
  /// file holds 4 zero bytes in its place.
  Character* character = nullptr;
  int32_t figureType = kFigureOpenSeat;
  uint8_t look = kNoLook;
  Money bank{5000, 0};
  char cardText[kCardTextSize] = {};
  int8_t loanOut = 0;
  int8_t creditLevel = 0;
  uint32_t kenoPending = 0;
  uint8_t animations = 1;
  uint8_t backgroundAudio = 1;
  uint8_t soundEffects = 1;
  uint8_t speech = 1;
  uint8_t speed = 3;
  double gamma = 1.0;
  uint8_t attitude = 4;
  uint8_t announcer = 1;
  uint8_t tutorialOn[kTutorialGames] = {1, 1, 1, 1, 1, 1, 1, 1};
  uint8_t practiceOn[kTutorialGames] = {};
  uint8_t charactersOn = 1;
  uint8_t kenoInterval = 2;
  KenoTicketRecord kenoTickets[kKenoTicketCount];
  uint8_t slotMachineType = 0;
  uint8_t slotDenomination = 3;
  uint8_t specialMachine = 0;
  uint8_t specialDenomination = 3;
  uint8_t videoPokerType = 0;
  uint8_t videoPokerDenomination = 3;
  /// Bytes 3,754..4,095: never given a meaning; kept as read, zero when new.
  uint8_t reserved[kReservedSize] = {};
  GameBlock games[kGameCount];
};

/// Byte offsets of the general part in the file image.
namespace record {
inline constexpr size_t kKind = 0;
inline constexpr size_t kSeat = 1;
inline constexpr size_t kName = 2;
inline constexpr size_t kFileName = 18;
inline constexpr size_t kFaceName = 31;
inline constexpr size_t kCharacterLink = 56;
inline constexpr size_t kFigureType = 60;
inline constexpr size_t kLook = 64;
inline constexpr size_t kBank = 68;
inline constexpr size_t kCardText = 76;
inline constexpr size_t kLoanOut = 100;
inline constexpr size_t kCreditLevel = 101;
inline constexpr size_t kKenoPending = 104;
inline constexpr size_t kAnimations = 108;
inline constexpr size_t kBackgroundAudio = 109;
inline constexpr size_t kSoundEffects = 110;
inline constexpr size_t kSpeech = 111;
inline constexpr size_t kSpeed = 112;
inline constexpr size_t kGamma = 120;
inline constexpr size_t kAttitude = 128;
inline constexpr size_t kAnnouncer = 129;
inline constexpr size_t kTutorialOn = 130;
inline constexpr size_t kPracticeOn = 138;
inline constexpr size_t kCharactersOn = 146;
inline constexpr size_t kKenoInterval = 147;
inline constexpr size_t kKenoTickets = 148;
inline constexpr size_t kSlotMachineType = 3748;
inline constexpr size_t kSlotDenomination = 3749;
inline constexpr size_t kSpecialMachine = 3750;
inline constexpr size_t kSpecialDenomination = 3751;
inline constexpr size_t kVideoPokerType = 3752;
inline constexpr size_t kVideoPokerDenomination = 3753;
inline constexpr size_t kReserved = 3754;
inline constexpr size_t kGameBlocks = 4096;
// Inside a keno ticket.
inline constexpr size_t kTicketKind = 0;
inline constexpr size_t kTicketPrice = 1;
inline constexpr size_t kTicketGames = 2;
inline constexpr size_t kTicketSpecial = 3;
inline constexpr size_t kTicketDone = 4;
inline constexpr size_t kTicketPicks = 5;
/// A byte of the ticket's padding: the games settled so far (0 in files
/// written before it was kept, which settle as they always did).
inline constexpr size_t kTicketSettled = 25;
inline constexpr size_t kTicketFirstGame = 28;
inline constexpr size_t kTicketNet = 32;
}  // namespace record

static_assert(record::kKenoTickets + kKenoTicketCount * kKenoTicketSize == record::kSlotMachineType);
static_assert(record::kReserved + kReservedSize == kGeneralPartSize);
static_assert(record::kGameBlocks + kGameCount * kGameBlockSize == kPlayerRecordSize);
static_assert(record::kTicketNet + 4 == kKenoTicketSize);

/// The defaults of a new record's general part (Game::InitPlayerRecord):
/// an empty seat at `seat` with the default settings and 100 unused tickets.
void InitRecordGeneral(PlayerRecord* record, int32_t seat);
/// The twelve game blocks zeroed, then each game's default options.
void InitRecordGameBlocks(PlayerRecord* record);
/// Zeroes one game's statistics only (the option bytes stay).
void ClearGameStats(int32_t game, GameBlock* block);

/// The file image of `record` (kPlayerRecordSize bytes): every field little-
/// endian at its offset, padding zero, the character link written as 0.
void EncodePlayerRecord(const PlayerRecord& record, uint8_t* out);

/// What decoding a file image found.
struct RecordCheck {
  /// Fields that held impossible values and were mended (each traced).
  int32_t repairs = 0;
};

/// Reads a file image into `out`. A buffer shorter than a whole record is
/// refused (false, `out` untouched). Otherwise every string is terminated within
/// its field and every index is brought into range (kind, seat, figure type,
/// look, credit level, loan flag, speed, gamma, attitude, keno
/// interval, the ticket fields and the game blocks' option bytes); the mended
/// fields are counted in `check`. The character link is null.
bool DecodePlayerRecord(const uint8_t* data, size_t size, PlayerRecord* out, RecordCheck* check = nullptr);

/// Brings a record's fields into range as the decoder does; returns the number
/// of fields mended.
int32_t SanitizePlayerRecord(PlayerRecord* record);

/// Copies `text` into a fixed field of `size` bytes, cut to size - 1 characters.
void CopyRecordText(char* field, size_t size, const char* text);
