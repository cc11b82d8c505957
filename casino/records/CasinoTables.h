#pragma once
// Small fixed tables of the casino core: the computer characters' names, the
// pictures of the players' looks, the credit ladder and the loans, the
// progressive jackpots and the table limits of tournaments.

#include <cstdint>

inline constexpr int32_t kComputerCharacters = 10;
inline constexpr int32_t kCharacterNameSize = 16;
/// Index = character type 0..9.
extern const char* const kCharacterNames[kComputerCharacters];

/// Offline looks 0..16, online looks 0..45; callers pass look + 10 as the code.
inline constexpr int32_t kLookCodeOffset = 10;
inline constexpr int32_t kOfflineLooks = 17;
inline constexpr int32_t kOnlineLooks = 46;
inline constexpr int32_t kOnlineBodyView = 70068;
/// Body view by offline look: [look][0] for the mirrored side, [look][1] the other.
extern const int32_t kOfflineBodyViews[kOfflineLooks][2];
/// Cel by online look: [look][0] unmirrored side, [look][1] mirrored side.
extern const int32_t kOnlineLookCels[kOnlineLooks][2];
/// Offline cel of a look code below 10.
extern const int32_t kOfflineLookCels[kLookCodeOffset];

bool IsLookGroupA(int32_t look);
bool IsLookGroupB(int32_t look);

inline constexpr int32_t kCreditLevels = 8;
inline constexpr int32_t kTopPromotedLevel = 6;
inline constexpr int32_t kGiftCreditLevel = 7;
/// Bank in dollars needed to be promoted to level k (1..6); entry 0 is the
/// starting bank.
inline constexpr int32_t kCreditThresholds[kTopPromotedLevel + 1] = {5000,   10000,     50000,      100000,
                                                                     1000000, 100000000, 1000000000};
inline constexpr int32_t kLoanAmounts[kCreditLevels] = {2500,   5000,    10000,     50000,
                                                         100000, 1000000, 100000000, 100000000};
inline constexpr int32_t kStartingBank = 5000;

/// The five progressive jackpots.
inline constexpr int32_t kJackpotCount = 5;
struct JackpotRule {
  int32_t key;
  int32_t resetValue;
  /// Growth per jackpot tick: RandomRange(growthLimit).
  int32_t growthLimit;
  /// The draw of RandomRange(kJackpotDraws) on which it falls to an unseen player.
  int32_t fallsOn;
};
inline constexpr JackpotRule kJackpotRules[kJackpotCount] = {
    {0, 2500, 30, 98}, {1, 10000, 45, 15}, {5, 50000, 75, 23}, {25, 100000, 150, 45}, {100, 1000000, 500, 57}};
inline constexpr int32_t kJackpotDraws = 8000;
inline constexpr int32_t kJackpotCap = 99000000;
inline constexpr int32_t kJackpotTickInterval = 200;
/// Every this many jackpot ticks the application's generator is seeded again.
inline constexpr int32_t kJackpotReseedTicks = 200;

/// Table limits of a tournament by its bankroll.
struct TournamentLimits {
  int32_t bankroll;
  int32_t minimum;
  int32_t pokerSmall, pokerBig;
  int32_t drawSmall, drawBig;
};
inline constexpr int32_t kTournamentLevels = 5;
inline constexpr TournamentLimits kTournamentLimits[kTournamentLevels] = {
    {1000, 10, 25, 50, 50, 100},
    {5000, 25, 100, 200, 250, 500},
    {25000, 250, 500, 1000, 1000, 2000},
    {100000, 1000, 2500, 5000, 5000, 10000},
    {500000, 5000, 10000, 20000, 20000, 40000},
};
