#pragma once
// The decisions of the casino room base that need no screen: which seats a new
// set of player records changes, the seat menu a seat gets and where it opens,
// the computer character a seat-menu command names, where a seat's statistics
// pop-up goes, the tournament lengths and bankrolls, the loan decisions and the
// "Bet:" text. Every index that comes from a record or a file is checked here.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"

namespace roomrules {

// ---- room kinds ----------------------------------------------------------------
/// Blackjack, craps, pai gow poker and roulette: chip buttons and "Bet:".
bool IsChipTableRoom(int32_t room);
/// Slots to the three special machines (6..11).
bool IsMachineStyleRoom(int32_t room);

// ---- seats ---------------------------------------------------------------------
/// The seat's new record differs in name (exactly) or in character type.
bool IsSeatChanged(const PlayerRecord& old, const PlayerRecord& next);
/// Some seat of the eight is changed.
bool PlayersChanged(const PlayerRecord old[kSeatCount], const PlayerRecord next[kSeatCount]);
/// Both records name the same person or character: same kind and name.
bool SameOccupant(const PlayerRecord& a, const PlayerRecord& b);
/// The seat of the player at the keyboard in that room, -1 when it has none.
int32_t HostSeat(int32_t room);
/// The seat menu's id for a seat of the room holding that character type.
int32_t SeatMenuId(int32_t room, int32_t seat, int32_t characterType);
/// The menu's top-left corner: its bottom-right corner at the click, then kept
/// inside the 640 x 480 screen.
void PlaceSeatMenu(int32_t clickX, int32_t clickY, int32_t width, int32_t height, int32_t* x, int32_t* y);
/// The character type a seat-menu command 301..310 names, -1 for any other.
int32_t CharacterOfCommand(int32_t command);
/// The computer character's name, "" for a type outside 0..9.
const char* CharacterName(int32_t type);

/// Where the statistics pop-up of the seat goes in the room; false when the
/// room has no place for that seat (the caller places it by the character).
bool StatsPopUpPosition(int32_t room, int32_t seat, int32_t* x, int32_t* y);

// ---- the "Bet:" display ------------------------------------------------------
inline constexpr int32_t kBetTextRight = 615;
inline constexpr int32_t kBetTextDigitWidth = 8;
inline constexpr int32_t kBetTextY = 461;
/// "$" and the bet with sign, cents only in the slots room; `x` gets the text's
/// x. Returns the text (at most 31 characters).
void BetText(const Money& bet, int32_t room, char out[32], int32_t* x);

// ---- tournaments -------------------------------------------------------------
inline constexpr int32_t kBankrollChoices = 5;
inline constexpr int32_t kBankrolls[kBankrollChoices] = {1000, 5000, 25000, 100000, 500000};
/// The tournament length of the room in rounds, 0 where none is played.
int32_t TournamentRounds(int32_t room);
/// " -- 25 Hands" and the like, "" where no tournament is played.
const char* TournamentTitleSuffix(int32_t room);
/// The bankroll is one of the five choices.
bool IsTournamentBankroll(int32_t dollars);
/// The winner picture's cel of the room (blackjack 0 ... roulette 4, else 0).
int32_t WinnerPictureCel(int32_t room);
/// "%d/%d" up to the last regular round, "Tie Breaker" after it.
void TournamentStatusText(int32_t round, int32_t rounds, char out[16]);
/// The seat with the largest bank in whole dollars among the `count` seats
/// that play (`playing[i]`), -1 when two or more share it or none plays.
int32_t TournamentLeader(const int32_t bankDollars[], const bool playing[], int32_t count);

// ---- loans ---------------------------------------------------------------------
/// The top credit level always gets a loan; a loan outstanding or a
/// tournament never; else one when bank plus what is on the table is under
/// $1,000.
bool LoanOffered(int32_t creditLevel, bool loanOut, bool tournament, const Money& bank, const Money& onTable);
/// A loan outstanding, no tournament and at least the loan amount in the bank.
bool LoanRepayable(bool loanOut, bool tournament, const Money& bank, int32_t loanAmount);
inline constexpr int32_t kTopCreditLevel = 7;
inline constexpr int32_t kLoanOfferBelow = 1000;

}  // namespace roomrules
