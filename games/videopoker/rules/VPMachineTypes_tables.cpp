// The machine types and their pay tables, credits per coin from the top row
// down; the last column of the natural and deuces machines pays a fixed top
// prize for a royal flush at five coins.

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {
namespace {

// A name's place in its array is the row number used by the hand evaluation and by pays in kTypes,
// so names and pays must be reordered together.
constexpr const char* kJacksRows[] = {"Royal Flush",     "Straight Flush", "Four of a Kind",
                                      "Full House",      "Flush",          "Straight",
                                      "Three of a Kind", "Two Pair",       "Jacks or Better"};
// Four of a kind is split by rank here, which takes eleven rows, as many as kMaxPayRows allows.
constexpr const char* kQuadsRows[] = {"Royal Flush",     "Straight Flush", "Four Aces",     "Four K, Q, J",
                                      "Four 2-10",       "Full House",     "Flush",         "Straight",
                                      "Three of a Kind", "Two Pair",       "Jacks or Better"};
constexpr const char* kTensRows[] = {"Royal Flush",     "Straight Flush", "Four of a Kind",
                                     "Full House",      "Flush",          "Straight",
                                     "Three of a Kind", "Two Pair",       "Tens or Better"};
// The lowest paying row is three of a kind; pairs have no row and so lose.
constexpr const char* kDeucesRows[] = {"Natural Royal Flush", "Four Deuces",    "Wild Royal Flush", "Five of a Kind",
                                       "Straight Flush",      "Four of a Kind", "Full House",       "Flush",
                                       "Straight",            "Three of a Kind"};
// Differs from kJokerRows below only by its last row, so the two lists agree on rows 0 to 9.
constexpr const char* kJokerKingsRows[] = {"Natural Royal Flush", "Five of a Kind", "Joker Royal Flush",
                                           "Straight Flush",      "Four of a Kind", "Full House",
                                           "Flush",               "Straight",       "Three of a Kind",
                                           "Two Pair",            "Kings or Better"};
constexpr const char* kJokerRows[] = {"Natural Royal Flush", "Five of a Kind", "Joker Royal Flush", "Straight Flush",
                                      "Four of a Kind",      "Full House",     "Flush",             "Straight",
                                      "Three of a Kind",     "Two Pair"};
// Row 0 is not a royal flush here: the natural royal is row 1.
constexpr const char* kPartyRows[] = {"Four Deuces + Joker", "Natural Royal Flush", "Four Deuces",
                                      "Wild Royal Flush",    "Five of a Kind",      "Straight Flush",
                                      "Four of a Kind",      "Full House",          "Flush",
                                      "Straight",            "Three of a Kind"};

// The index is the machine type. Entries of pays beyond rowCount are zero. Row order is not always
// pay order: in type 2 the straight flush in row 1 pays 75 and the four aces in row 2 pay 80, so
// rows must not be compared to find the better payout.
constexpr MachineType kTypes[kMachineTypeCount] = {
    {"Zavi Dazer", Family::kJacksOrBetter, false, false, 9, kJacksRows, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 5000},
    {"Jack's Back", Family::kJacksOrBetter, false, false, 9, kJacksRows, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 5000},
    {"Vazorod", Family::kQuadsByRank, false, false, 11, kQuadsRows, {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1}, 2500},
    {"V-10 Avoz", Family::kTensOrBetter, false, false, 9, kTensRows, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 4000},
    {"Hang 10", Family::kTensOrBetter, false, false, 9, kTensRows, {250, 50, 25, 9, 6, 4, 3, 1, 1}, 4000},
    {"Wild Thing", Family::kDeucesWild, true, false, 10, kDeucesRows, {500, 100, 25, 16, 13, 4, 3, 2, 2, 1}, 4000},
    {"Reru Ra Du Zovo", Family::kDeucesWild, true, false, 10, kDeucesRows, {375, 75, 25, 15, 11, 4, 3, 2, 2, 1},
     4000},
    {"Wild Country", Family::kDeucesWild, true, false, 10, kDeucesRows, {500, 100, 20, 10, 8, 4, 4, 2, 2, 1}, 4000},
    {"Joker Poker", Family::kJokerWild, false, true, 11, kJokerKingsRows, {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1},
     0},
    {"Joker's Wild", Family::kJokerWild, false, true, 10, kJokerRows, {500, 100, 50, 50, 20, 8, 5, 4, 2, 1}, 0},
    {"Wild Party", Family::kDeucesAndJoker, true, true, 11, kPartyRows, {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 0},
};

}  // namespace

// The index test comes first, so the reference always points into the static table and stays valid
// for the whole run.
const MachineType& MachineTypeOf(int32_t type) { return kTypes[IsValidType(type) ? type : 0]; }

int32_t PayoutCredits(int32_t type, int32_t row, int32_t coins) {
  // Unlike MachineTypeOf, an unknown type pays nothing instead of falling back to type 0.
  if (!IsValidType(type)) return 0;
  const MachineType& t = kTypes[type];
  if (row < 0 || row >= t.rowCount) return 0;
  // The fixed prize replaces the multiplication at exactly five coins: type 0 pays 4 x 250 = 1000
  // for four coins but 5000, not 1250, for five. Types 8 to 10 have 0 here and stay linear, so
  // type 8 pays 5 x 1000 = 5000.
  if (row == 0 && coins == kMaxCoins && t.royalAtFiveCoins != 0) return t.royalAtFiveCoins;
  // coins is multiplied as given, so the caller must keep it within 1 to 5.
  return t.pays[row] * coins;
}

int32_t CoinValueOfDenomination(int32_t code) {
  switch (code) {
    case 4: return 5;
    case 6: return 25;
    case 8: return 100;
    default: return 1;
  }
}

}  // namespace videopoker
