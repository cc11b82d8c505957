// Table talk (the dealer's lines, the characters' comments on hands, results
// and standings) and tournament play (the round count, the tie-break, the
// standings the computers bet by, the end).

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/rules/PaigowStandings.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

using namespace paigow;

namespace {

// Late tournament bets are rounded up to this multiple, so 107 becomes 110 and 105 stays as it is.
constexpr int32_t kRoundMultiple = 5;

// Whole dollars only. Without a room it is zero, so the clear-leader and clear-trailer margins
// built on it shrink to zero too.
int32_t TournamentBankroll() {
  CasinoRoom* room = casinoroom::Room();
  Money bankroll{};
  if (room) room->GetTournamentBankroll(&bankroll);
  return bankroll.dollars;
}

}  // namespace

// --- hands strong and weak -----------------------------------------------------------------

bool PaigowPlayer::HasStrongHand() const {
  // Both halves must be good: a pair in the two-card hand and at least two pair in the five-card
  // hand. A hand not yet set has no split to value and counts as not strong.
  Paigow* table = ThePaigow();
  if (!table || !hand_->IsSet()) return false;
  PaigowHandValue two, five;
  PaigowAI::TwoCardValue(hand_->LowByte(0), hand_->LowByte(1), &two);
  table->AI().FiveCardValue(hand_->Bytes(), hand_->LowByte(0), hand_->LowByte(1), &five);
  return two.category == kTwoCardPair && five.category >= kTwoPair;
}

// This is not the opposite of a strong hand, and many hands are neither. Every limit must hold at
// once: no pair in the two cards, their first kicker at most 12, and at most one pair in the five
// cards with a first rank below 10.
bool PaigowPlayer::HasWeakHand() const {
  Paigow* table = ThePaigow();
  if (!table || !hand_->IsSet()) return false;
  PaigowHandValue two, five;
  PaigowAI::TwoCardValue(hand_->LowByte(0), hand_->LowByte(1), &two);
  table->AI().FiveCardValue(hand_->Bytes(), hand_->LowByte(0), hand_->LowByte(1), &five);
  return two.category == kTwoCardHigh && two.kickers[0] <= 12 && five.category <= kOnePair && five.rank1 < 10;
}

// --- the dealer ------------------------------------------------------------------------------

int32_t PaigowDealer::CommentGroup(int32_t kind) const {
  // Kind 0 is the start of a round, 1 the house's hand, 2 the current seat's result. A result of
  // -1 means there is nothing to say, which is the usual answer for a house hand that is neither
  // strong nor weak.
  Paigow* table = ThePaigow();
  if (!table) return -1;
  switch (kind) {
    case 0:
      return kSpeechRoundStarts;
    case 1: {
      PaigowPlayer* house = table->GetPlayer(kHouse);
      if (house && house->HasStrongHand()) return kSpeechHouseStrong;
      if (house && house->HasWeakHand()) return kSpeechHouseWeak;
      return -1;
    }
    case 2: {
      PaigowPlayer* p = table->CurrentPlayer();
      if (!p) return -1;
      const int32_t result = p->GetResult();
      return result == kResultWon ? kSpeechSeatWon : result == kResultPush ? kSpeechSeatPush : kSpeechSeatLost;
    }
    default:
      return -1;
  }
}

// The calling script must get control back, so each path either wakes it here or hands it on to
// SayRandomLine. While a player banks, only the round-start line (kind 0) can be spoken.
void PaigowDealer::Comment(int32_t kind, qorScript* caller) {
  Paigow* table = ThePaigow();
  const int32_t group = CommentGroup(kind);
  DebugPrint("\nDealer playing sync: %d\n", group);
  const bool playerBanks = table && table->BankerSeat() != kHouse;
  if (group < 0 || !table || !table->GetOptions().dealerVoice || (kind != 0 && playerBanks)) {
    paigowtable::Wake(caller);
    return;
  }
  SayRandomLine(group, caller, 0);
}

// --- the characters ----------------------------------------------------------------------------

int32_t Paigow::PickComputerSpeaker() const {
  // Starts at a random seat and walks round the table once, so with four seats a start of 2 tries
  // 2, 3, 0, 1. The first present computer player is taken; -1 means there is none.
  const int32_t start = static_cast<int32_t>(RandomRange(kSeats));
  for (int32_t i = 0; i < kSeats; ++i) {
    const int32_t s = (start + i) % kSeats;
    PaigowPlayer* p = players_[s].get();
    if (p && p->IsPresent() && !p->IsHuman()) return s;
  }
  return -1;
}

// Picks a line number from the kind of moment: 0 for a hand just set, 1 for a result, 2 for the
// tournament standings. As with the dealer, the caller is either woken or passed on with the line,
// never dropped.
void Paigow::CharacterComment(int32_t kind, qorScript* caller) {
  CasinoRoom* room = casinoroom::Room();
  int32_t subjectSeat = currentSeat_;
  PaigowPlayer* subject = GetPlayer(subjectSeat);
  // Kind 2 is let through because it finds its own subject in the standings below and does not
  // depend on whose turn it is.
  if (kind != 2 && (!subject || subject->IsHouse() || !subject->IsPresent())) {
    paigowtable::Wake(caller);
    return;
  }
  int32_t situation = -1, generic = -1;
  double chance = 0, importance = 0.5;
  if (kind == 0) {
    if (subject->IsHuman()) {
      paigowtable::Wake(caller);
      return;
    }
    // An ordinary hand leaves the situation at -1, and the check further down then wakes the
    // caller without a line.
    if (subject->HasStrongHand()) {
      situation = 300;
      generic = 338;
    } else if (subject->HasWeakHand()) {
      situation = 301;
      generic = 340;
    }
    chance = 0.25;
    importance = 0.75;
  } else if (kind == 1) {
    // Lines about results come in pairs, the computer's number first and the person's next: a win
    // with a weak hand is 302 for a computer and 303 for a person.
    const int32_t h = subject->IsHuman() ? 1 : 0;
    const int32_t result = subject->GetResult();
    Game* game = casinoroom::TheGame();
    const int64_t stakes = game ? game->GetTableStakes() : 5;
    const int64_t bank = MoneyToCents(subject->SeatWallet().GetMoney());
    // The order of these tests matters. A strong hand that lost or a weak hand that won is caught
    // before the plain win and loss below, which would otherwise take it. A push matches no branch
    // and gets no line.
    if (result == kResultLost && subject->HasStrongHand()) {
      situation = 304 + h, generic = 340 + h, chance = 0.25, importance = 0.75;
    } else if (result == kResultWon && subject->HasWeakHand()) {
      situation = 302 + h, generic = 338 + h, chance = 0.25, importance = 0.75;
    } else if (result == kResultWon) {
      situation = 315 + h, generic = 338 + h, chance = 0.5, importance = 0.5;
    } else if (result == kResultLost && h && bank > stakes * 100 && bank < stakes * 1000) {
      situation = 319, importance = 0.75;
    } else if (result == kResultLost && bank == 0) {
      situation = 335 + h, importance = 0.75;
    } else if (result == kResultLost) {
      situation = 317 + h, generic = 340 + h, chance = 0.5, importance = 0.5;
    }
  } else if (kind == 2 && room && room->IsTournamentRunning()) {
    importance = 0.5;
    // Once the tournament is decided the comment is about its sole leader. If the top banks are
    // tied, LeaderSeat gives -1 and no situation is chosen.
    if (IsTournamentDecided()) {
      subjectSeat = LeaderSeat();
      if (subjectSeat >= 0) situation = GetPlayer(subjectSeat)->IsHuman() ? 326 : 325;
      importance = 1.0;
    } else if (roundsPlayed_ > 2) {
      // A runaway leader who has just won is preferred to a trailer who has just lost. A seat far
      // ahead or behind whose latest result does not fit is passed over.
      const int32_t leader = ClearLeaderSeat();
      const int32_t trailer = ClearTrailerSeat();
      if (leader >= 0 && GetPlayer(leader)->GetResult() == kResultWon) {
        subjectSeat = leader;
        situation = 321 + (GetPlayer(leader)->IsHuman() ? 1 : 0);
      } else if (trailer >= 0 && GetPlayer(trailer)->GetResult() == kResultLost) {
        subjectSeat = trailer;
        situation = 323 + (GetPlayer(trailer)->IsHuman() ? 1 : 0);
      }
    }
    subject = GetPlayer(subjectSeat);
  }
  if (situation < 0 || !subject) {
    paigowtable::Wake(caller);
    return;
  }
  // A computer player speaks about itself, while a comment about a person needs one of the
  // computers at the table to say it.
  const int32_t speakerSeat = subject->IsHuman() ? PickComputerSpeaker() : subject->GetSeat();
  PaigowPlayer* speaker = GetPlayer(speakerSeat);
  auto* figure = speaker ? dynamic_cast<BoardCharacter*>(speaker->GetCharacter()) : nullptr;
  if (!figure) {
    paigowtable::Wake(caller);
    return;
  }
  figure->DoLipSyncComplete(situation, generic, chance, importance, caller, 0);
}

// --- tournaments -------------------------------------------------------------------------------

int32_t Paigow::HighestBank() const {
  // Compares whole dollars. Zero means that every bank is empty or no place exists.
  int32_t best = 0;
  for (int32_t s = 0; s < kSeats; ++s)
    if (players_[s]) best = std::max(best, players_[s]->GetBankDollars());
  return best;
}

// Only a sole leader counts. Banks of 500, 500 and 200 give -1, as does a table where nobody has
// money; tournament play goes on past its last round because of this.
int32_t Paigow::LeaderSeat() const {
  const int32_t top = HighestBank();
  if (top <= 0) return -1;
  int32_t seat = -1;
  for (int32_t s = 0; s < kSeats; ++s) {
    if (!players_[s] || players_[s]->GetBankDollars() != top) continue;
    if (seat >= 0) return -1;
    seat = s;
  }
  return seat;
}

// With a tie at the top no seat is left out, so the second highest equals the highest: 500, 500
// and 200 give 500.
int32_t Paigow::SecondHighestBank() const {
  const int32_t leader = LeaderSeat();
  int32_t best = 0;
  for (int32_t s = 0; s < kSeats; ++s)
    if (s != leader && players_[s]) best = std::max(best, players_[s]->GetBankDollars());
  return best;
}

// The lead must exceed a fifth of the starting bankroll, and somebody else must still have money.
// With a bankroll of 1000, 1250 against 1050 is not clear but 1251 is. In a tie the second bank
// lands in other, the gap is zero and the answer is -1.
int32_t Paigow::ClearLeaderSeat() const {
  const int32_t top = HighestBank();
  if (top <= 0) return -1;
  int32_t seat = -1, other = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    if (!players_[s]) continue;
    const int32_t bank = players_[s]->GetBankDollars();
    if (seat < 0 && bank == top) {
      seat = s;
    } else {
      other = std::max(other, bank);
    }
  }
  return seat >= 0 && other > 0 && top - other > TournamentBankroll() / 5 ? seat : -1;
}

// Empty banks are skipped, so this is the poorest player still holding money. It must be more than
// two fifths of the bankroll behind the top: over 400 for a bankroll of 1000.
int32_t Paigow::ClearTrailerSeat() const {
  int32_t seat = -1, low = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    if (!players_[s]) continue;
    const int32_t bank = players_[s]->GetBankDollars();
    if (bank > 0 && (seat < 0 || bank < low)) {
      seat = s;
      low = bank;
    }
  }
  return seat >= 0 && HighestBank() - low > 2 * TournamentBankroll() / 5 ? seat : -1;
}

bool Paigow::IsCurrentFarBehind() const {
  PaigowPlayer* p = CurrentPlayer();
  if (!p) return false;
  const int32_t leader = LeaderSeat();
  const int64_t top = leader >= 0 ? players_[leader]->GetBankDollars() : HighestBank();
  return IsFarBehind(p->GetBankDollars(), top);
}

bool Paigow::IsCurrentFarAhead() const {
  PaigowPlayer* p = CurrentPlayer();
  if (!p) return false;
  const int32_t leader = LeaderSeat();
  const int64_t top = leader >= 0 ? players_[leader]->GetBankDollars() : HighestBank();
  // In a tie the second highest bank is the top itself, so tied players are measured with no lead
  // at all.
  return IsFarAhead(p->GetBankDollars(), top, SecondHighestBank());
}

bool Paigow::IsTournamentDecided() const {
  CasinoRoom* room = casinoroom::Room();
  if (!room || !room->IsTournamentRunning()) return false;
  // Playing all the rounds is not enough while the top is tied; a single seat left in the round
  // decides it at any time.
  return (roundsPlayed_ >= room->GetTournamentRounds() && LeaderSeat() >= 0) || CountSeatsInRound() == 1;
}

int32_t PaigowPlayer::IsLeading() {
  Paigow* table = ThePaigow();
  if (!table || table->RoundsPlayed() == 1) return 0;
  const int32_t top = table->HighestBank();
  if (top <= 0) return 0;
  // Unlike LeaderSeat, a tie goes to the lowest seat: if seats 1 and 3 share the top bank, only
  // seat 1 is leading.
  for (int32_t s = 0; s < kSeats; ++s)
    if (table->GetPlayer(s) && table->GetPlayer(s)->GetBankDollars() == top) return s == GetSeat();
  return 0;
}

int32_t PaigowPlayer::IsTrailing() {
  Paigow* table = ThePaigow();
  if (!table || table->RoundsPlayed() == 1) return 0;
  // The strict comparison keeps the lowest seat in a tie. An empty bank counts here, unlike in
  // ClearTrailerSeat.
  int32_t seat = -1, low = 1000000000;
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = table->GetPlayer(s);
    if (p && p->GetBankDollars() < low) {
      low = p->GetBankDollars();
      seat = s;
    }
  }
  return seat == GetSeat();
}

int32_t PaigowPlayer::IsInFinalRounds() {
  Paigow* table = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  // Stays true through any tie-break rounds after the last scheduled one.
  return table && room && room->IsTournamentRunning() && table->RoundsPlayed() >= room->GetTournamentRounds();
}

void Paigow::BeginTournament() {
  // The round is counted only when none has been yet, so calling this again does not skip a
  // number.
  if (roundsPlayed_ < 1) NextTournamentRound();
  paigowtable::GoTo(kStateRoundStart);
}

void Paigow::NextTournamentRound() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  // Raised before the test, so the count names the round about to be played. With 10 rounds
  // scheduled, reaching 11 ends the tournament if there is a sole leader; otherwise round 11 is
  // announced as a tie-break.
  ++roundsPlayed_;
  if (roundsPlayed_ > room->GetTournamentRounds() && LeaderSeat() >= 0) {
    EndTournament();
  } else {
    room->ShowTournStatus(roundsPlayed_);
  }
}

void Paigow::EndTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  const int32_t inRound = CountSeatsInRound();
  // Stays -1 when nobody is left, when the top is tied, or when the tournament is stopped before
  // its rounds are used up with several seats still in.
  int32_t winner = -1;
  if (roundsPlayed_ > room->GetTournamentRounds() || inRound == 1) {
    if (inRound == 0) {
      CasinoRoom::ShowMessage("No winner.", "Tournament Over");
    } else {
      winner = LeaderSeat();
    }
  }
  room->FinishTournament(winner);
}

int32_t Paigow::TournamentBet() {
  CasinoRoom* room = casinoroom::Room();
  PaigowPlayer* p = CurrentPlayer();
  if (!room || !p) return 0;
  const int32_t minimum = room->GetMinimumBet();
  const int32_t maximum = room->GetMaximumBet();
  const int32_t bank = p->GetBankDollars();
  const int32_t top = HighestBank();
  const int32_t cover = std::min(bank, maximum);
  const int32_t rounds = room->GetTournamentRounds();
  // The chase for the leader is confined to the last four scheduled rounds and any tie-break; with
  // 10 rounds it begins in round 7.
  if (rounds - roundsPlayed_ < 4) {
    int32_t amount = 0;
    if (roundsPlayed_ == rounds) {
      // In the last round a bet that just passes the leader is wanted: with 300 against 382 and a
      // minimum of 25, 82 + 25 = 107, rounded up to 110.
      if (bank < top && top - bank <= cover) amount = top - bank + minimum;
    } else if (bank < top) {
      if (top - bank <= cover) {
        // Earlier, only a random share of the gap is tried: 80 divided by 3 is 26, rounded up to
        // 30. The + 1 keeps the divisor from being zero.
        amount = (top - bank) / (static_cast<int32_t>(RandomRange(5)) + 1);
      } else if (IsCurrentFarBehind()) {
        amount = cover / (static_cast<int32_t>(RandomRange(3)) + 1);
      }
    }
    // Zero stays zero here, and a player with nothing to chase falls through to the ordinary bet.
    amount = (amount + kRoundMultiple - 1) / kRoundMultiple * kRoundMultiple;
    if (amount != 0) return amount;
  }
  const int32_t unit = ComputerBetUnit();
  const int32_t r1 = static_cast<int32_t>(RandomRange(5)) + 1;
  const int32_t r2 = static_cast<int32_t>(RandomRange(5)) + 1;
  const int32_t r3 = static_cast<int32_t>(RandomRange(5)) + 1;
  // The divisions are whole-number ones, done before the conversion to double, so a divisor larger
  // than the unit drops its term. With unit 4, minimum 25, r1 2, r2 3, r3 4 and a streak of 2,
  // each term is 1 x 2 x 25 = 50 and the bet is 100.
  return static_cast<int32_t>(static_cast<double>(unit / r2) * minimum * r1 +
                              static_cast<double>(unit / r3) * p->GetStreak() * minimum);
}
