#pragma once
// The casino's shared sound effects ("WAVE" resources, 16-bit mono at 22,050
// samples a second, made by casino/media/casino_sounds_art.cpp): the sounds
// every table reuses, played through a room's or the game's qorSound.

#include <cstdint>

/// A card dealt onto the felt; dealing picks one of the three at random.
inline constexpr int32_t kSoundCardDealt1 = 101003;
inline constexpr int32_t kSoundCardDealt2 = 101004;
inline constexpr int32_t kSoundCardDealt3 = 101005;
inline constexpr int32_t kCardDealtSounds[3] = {kSoundCardDealt1, kSoundCardDealt2, kSoundCardDealt3};

/// A soft two-note chime calling an internet player to act (blackjack's and pai
/// gow's dialogs).
inline constexpr int32_t kSoundYourTurn = 4041;
/// The fanfare when a tournament's winner is shown.
inline constexpr int32_t kSoundTournamentWinner = 101019;

// The common library: no room's rules name these; any room may play them.
inline constexpr int32_t kSoundChipOnFelt = 101100;    // one chip set down on the cloth
inline constexpr int32_t kSoundChipStack = 101101;     // a few chips clicked onto a stack
inline constexpr int32_t kSoundChipsSwept = 101102;    // losing chips raked off the table
inline constexpr int32_t kSoundCardFlip = 101103;      // a card turned face up
inline constexpr int32_t kSoundDiceHit = 101104;       // two dice striking the table's wall
inline constexpr int32_t kSoundButtonClick = 101105;   // an interface button pressed
inline constexpr int32_t kSoundKeyClick = 101106;      // one key of a keyboard
inline constexpr int32_t kSoundCashRegister = 101107;  // the till's bell and drawer: money paid in
inline constexpr int32_t kSoundWinJingle = 101108;     // a short bright jingle for a win
inline constexpr int32_t kSoundBigWin = 101109;        // a longer fanfare for a big win
inline constexpr int32_t kSoundLose = 101110;          // a gentle falling figure for a loss
inline constexpr int32_t kSoundCoinDrop = 101111;      // coins dropping into a tray
