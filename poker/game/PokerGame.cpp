/*
 * Holds the table that the hand scripts act on: the seats and their wallets, the dealer and
 * button, the deck with its discards, the betting amounts and the tournament checks. Seats are
 * fixed numbers, while betting positions are handed out per hand and are what the pot's books use,
 * so money leaving the pot is mapped from position back to seat. ClearTable with results reset
 * opens the hand's money and EndHand closes it after banking. Dialogs and tournament settings come
 * from the host, and the view is optional.
 */
#include "poker/game/PokerGame.h"

#include <cstdio>

namespace poker {
namespace {

struct GameInfo {
  const char* name;
  const char* key;
};
constexpr std::array<GameInfo, kGameTypeCount> kGames{{
    {"Texas Hold'em", "holdem"},
    {"Omaha Hold'em", "omaha"},
    {"Omaha Hold'em Hi-Lo", "omaha-hilo"},
    {"7 Card Stud", "stud"},
    {"7 Card Stud Hi-Lo", "stud-hilo"},
    {"5 Card Draw", "draw"},
    {"5 Card Draw Lowball", "lowball"},
}};

bool ValidSeat(int32_t seat) { return seat >= 0 && seat < kSeatCount; }

}  // namespace

const char* PokerGameName(int32_t gameType) {
  return gameType >= 0 && gameType < kGameTypeCount ? kGames[gameType].name : "";
}

const char* PokerGameKey(int32_t gameType) {
  return gameType >= 0 && gameType < kGameTypeCount ? kGames[gameType].key : "";
}

// Keys must match exactly, case included; -1 means no game has this key.
int32_t PokerGameFromKey(const std::string& key) {
  for (int32_t g = 0; g < kGameTypeCount; ++g) {
    if (key == kGames[g].key) return g;
  }
  return -1;
}

std::string FormatPotText(int32_t dollars) {
  char text[48];
  if (dollars < 1000) {
    std::snprintf(text, sizeof text, "Pot $%d", dollars);
  } else if (dollars < 1000000) {
    // The precision pads the lower groups with zeros: 12005 gives "Pot $12,005", where a plain %d
    // would give "12,5".
    std::snprintf(text, sizeof text, "Pot $%d,%.3d", dollars / 1000, dollars % 1000);
  } else {
    std::snprintf(text, sizeof text, "Pot $%d,%.3d,%.3d", dollars / 1000000, dollars / 1000 % 1000, dollars % 1000);
  }
  return text;
}

// Splits an amount into chips, largest first. `shown` is the number of chips already lying there,
// so the result may cover only part of the amount once kMaxPotChips is reached.
std::vector<int32_t> PotChipValues(int32_t amount, int32_t shown) {
  std::vector<int32_t> values;
  while (amount > 0 && shown < kMaxPotChips) {
    // The last value that fits wins, so kPotChipValues has to be in ascending order. If none fits,
    // the first value is used anyway; the amount then drops below zero and the loop ends.
    int32_t value = kPotChipValues[0];
    for (int32_t chip : kPotChipValues) {
      if (chip <= amount) value = chip;
    }
    values.push_back(value);
    amount -= value;
    ++shown;
  }
  return values;
}

PokerGame::PokerGame(int32_t gameType, uint32_t seed)
    : PokerGame(gameType, std::make_unique<Deck>(kTexasHoldem, seed)) {}

PokerGame::PokerGame(int32_t gameType) : PokerGame(gameType, std::make_unique<Deck>(kTexasHoldem)) {}

PokerGame::PokerGame(int32_t gameType, std::unique_ptr<Deck> deck) : deck_(std::move(deck)) {
  SetGameType(gameType >= 0 && gameType < kGameTypeCount ? gameType : kTexasHoldem);
  // Needs gameType_, so it follows SetGameType: the deck was built for kTexasHoldem whatever the
  // game.
  deck_->AssignCardValues(gameType_);
  // Drawn from the deck's own generator, so a given seed fixes the starting seat along with the
  // cards.
  startSeat_ = static_cast<int32_t>(deck_->Generator().Range(kSeatCount));
  // The board is a player object outside players_, which lets DealCard serve it like a seat while
  // the loops over the seats pass it by.
  board_ = std::make_unique<PokerPlayer>(kBoardSeat);
  board_->SetSeat(kBoardSeat);
  board_->SetKind(kComputerPlayer);
  board_->SetTable(this);
  board_->Setup(1);
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    players_[seat] = std::make_unique<PokerPlayer>(seat);
    players_[seat]->SetSeat(seat);
    players_[seat]->SetTable(this);
    players_[seat]->SetKind(kEmptySeat);
    players_[seat]->SetPlaying(kNotPlaying);
  }
}

PokerGame::~PokerGame() = default;

// Sets the rules that follow from the game type. declareMode_ and upCardRule_ are written only in
// the cases that name them and otherwise keep their former value. The default case takes the
// lowball game and any unknown number, so callers check the range first.
void PokerGame::SetGameType(int32_t type) {
  selectedGame_ = gameType_ = type;
  spreadLimit_ = wildRule_ = splitRule_ = jacksToOpen_ = 0;
  switch (type) {
    case kTexasHoldem: structure_ = 3, family_ = kFamilyHoldem, highLow_ = kHighWins; break;
    case kOmahaHoldem: structure_ = 4, family_ = kFamilyHoldem, highLow_ = kHighWins; break;
    case kOmahaHiLo: structure_ = 4, family_ = kFamilyHoldem, highLow_ = kHighLowSplit, declareMode_ = 1; break;
    case kSevenStud: structure_ = 1, family_ = kFamilyStud, highLow_ = kHighWins, upCardRule_ = 0; break;
    case kSevenStudHiLo:
      structure_ = 1, family_ = kFamilyStud, highLow_ = kHighLowSplit, declareMode_ = 0, upCardRule_ = 0;
      break;
    case kFiveDraw: structure_ = 0, family_ = kFamilyDraw, highLow_ = kHighWins; break;
    default: structure_ = 0, family_ = kFamilyDraw, highLow_ = kLowWins; break;
  }
}

void PokerGame::SeatPlayer(int32_t seat, int32_t kind, int32_t characterId, Wallet* wallet) {
  if (!ValidSeat(seat)) return;
  PokerPlayer& p = *players_[seat];
  p.SetKind(kind);
  p.SetCharacterId(characterId);
  // The player gets the seat's HandMoney instead of the wallet itself, so that money changes
  // during a hand pass through the record of what the hand holds.
  handMoney_[seat].Attach(kind == kEmptySeat ? nullptr : wallet);
  p.SetWallet(kind == kEmptySeat ? nullptr : &handMoney_[seat]);
  p.SetPlaying(kind == kEmptySeat ? kNotPlaying : kInHand);
  p.SetBettingPosition(-1);
  if (kind != kEmptySeat) p.Setup(0);
  ResetOpponentModels(seat);
}

// Works in both directions: the newcomer forgets what it knew of each seat, and each player
// forgets the seat's former occupant.
void PokerGame::ResetOpponentModels(int32_t seat) {
  if (!ValidSeat(seat)) return;
  PokerPlayer& newcomer = *players_[seat];
  for (int16_t other = 0; other < kSeatCount; ++other) {
    newcomer.ForgetSeat(other);
    players_[other]->ForgetSeat(static_cast<int16_t>(seat));
  }
}

PokerPlayer* PokerGame::GetPlayer(int32_t seat) const {
  if (seat == kBoardSeat) return board_.get();
  return ValidSeat(seat) ? players_[seat].get() : nullptr;
}

bool PokerGame::IsPresent(int32_t seat) const {
  return ValidSeat(seat) && players_[seat]->GetKind() != kEmptySeat;
}

int32_t PokerGame::SeatAtPosition(int32_t position) const {
  // Seats without a position hold -1, so without this test a search for -1 would find one of them.
  if (position < 0) return -1;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (players_[seat]->GetBettingPosition() == position) return seat;
  }
  return -1;
}

// Passes the dealer mark to the next occupied seat, wrapping from the last seat to 0. With one
// player present it comes back to the same seat.
void PokerGame::MoveDealer() {
  bool anyone = false;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) anyone = anyone || IsPresent(seat);
  // With every seat empty the search below would never end.
  if (!anyone) return;
  if (ValidSeat(dealer_)) players_[dealer_]->SetDealer(0);
  do {
    dealer_ = (dealer_ + 1) % kSeatCount;
  } while (!IsPresent(dealer_));
  players_[dealer_]->SetDealer(1);
  if (view_) view_->OnDealerMoved(dealer_);
}

// Moves the button to the next seat that is playing, then brings the dealer to it. The first call
// starts from the random startSeat_.
void PokerGame::RotateButton() {
  bool anyone = false;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    anyone = anyone || (IsPresent(seat) && players_[seat]->IsPlaying() != kNotPlaying);
  }
  if (!anyone) return;
  if (buttonSeat_ < 0) buttonSeat_ = startSeat_;
  do {
    buttonSeat_ = (buttonSeat_ + 1) % kSeatCount;
  } while (!IsPresent(buttonSeat_) || players_[buttonSeat_]->IsPlaying() == kNotPlaying);
  // The dealer walks over present seats only, so it always meets the button.
  do {
    MoveDealer();
  } while (dealer_ != buttonSeat_);
}

// Numbers the playing seats from the one after the dealer, who comes last. With dealer 2 and seats
// 0, 2 and 3 playing, seat 3 gets position 0, seat 0 gets 1 and seat 2 gets 2.
int32_t PokerGame::AssignBettingPositions() {
  int32_t n = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) players_[seat]->SetBettingPosition(-1);
  for (int32_t step = 1; step <= kSeatCount; ++step) {
    PokerPlayer& p = *players_[(dealer_ + step) % kSeatCount];
    if (p.GetKind() != kEmptySeat && p.IsPlaying() != kNotPlaying) p.SetBettingPosition(n++);
  }
  return n;
}

void PokerGame::SetLimits(int32_t minimum) {
  // Integer division: a minimum of 5 gives an ante and blind of 2, beside bets of 5 and 10.
  ante_ = blind_ = minimum / 2;
  earlyBet_ = spreadMinimum_ = spreadEarlyMaximum_ = minimum;
  lateBet_ = spreadLateMaximum_ = 2 * minimum;
}

// Deals with players who cannot pay one bet unit. In a tournament they are left as they are,
// neither warned nor replaced. Both ways out answer 1.
int32_t PokerGame::StartHand() {
  if (host_->IsTournamentRunning()) return 1;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PokerPlayer& p = *players_[seat];
    if (p.GetKind() == kEmptySeat || p.GetMoney() >= GetBetUnit()) continue;
    if (p.GetKind() == kHumanPlayer) {
      if (!host_->HumanAskedToBeSkipped()) host_->ShowOutOfMoneyDialog(p);
    } else if (host_->ReplaceComputerPlayer(p)) {
      // The same player object now stands for someone else, so it is set up anew and the
      // opponents' knowledge of the seat is dropped.
      p.Setup(0);
      ResetOpponentModels(seat);
    }
  }
  return 1;
}

// Deals from the deck and, once that is used up, from the discards; null when both are exhausted,
// with nothing added to the player.
const Card* PokerGame::DealCard(PokerPlayer& player, bool faceUp) {
  const Card* card = nullptr;
  // Noted before dealing, because DealNext moves the position and the test after the deal must
  // know which source gave this card.
  const bool fromDeck = deck_->GetDealPosition() < deck_->Size();
  if (fromDeck) {
    card = deck_->DealNext();
  } else if (reusePosition_ < static_cast<int32_t>(discards_.size())) {
    card = discards_[reusePosition_++];
  }
  if (!card) return nullptr;
  player.AddCard(card);
  if (view_) view_->OnCardDealt(player, *card, faceUp, player.GetCardCount());
  // Reshuffles as soon as a source runs out. If the deck ends with 6 discards, the limit is 6;
  // should 4 more be thrown in meanwhile, the sixth reused card triggers a shuffle of those 4 and
  // the limit becomes 10.
  if (fromDeck ? deck_->GetDealPosition() == deck_->Size() : reusePosition_ == reuseLimit_) ReshuffleDiscards();
  return card;
}

void PokerGame::ClearDiscards() {
  discards_.clear();
  reusePosition_ = reuseLimit_ = 0;
}

void PokerGame::ReshuffleDiscards() {
  if (view_) view_->OnDiscardsReshuffled();
  const int32_t size = static_cast<int32_t>(discards_.size());
  // Entries before reusePosition_ have been dealt again and must stay out of the shuffle: with 10
  // discards and 6 reused, only indices 6 to 9 are mixed.
  const int32_t unplayed = size - reusePosition_;
  if (unplayed > 1) {
    // Five passes like the deck's, but the partner is drawn from the whole
    // unplayed part, its last card included: without it a part of two cards
    // would come back in one fixed order, and small parts unevenly.
    for (int pass = 0; pass < 5; ++pass) {
      for (int32_t i = reusePosition_; i < size; ++i) {
        const int32_t j = reusePosition_ + static_cast<int32_t>(deck_->Generator().Range(static_cast<uint32_t>(unplayed)));
        std::swap(discards_[i], discards_[j]);
      }
    }
  }
  reuseLimit_ = size;
}

// Clears markers, cards and discards. Only with resetResults does it also start a new hand's
// results and money; without it the running hand's record survives.
void PokerGame::ClearTable(bool resetResults) {
  for (auto& p : players_) {
    p->HideWinnerMarker();
    p->HideSplitMarker();
    p->HideWinningsMarker();
    p->HideHandCaption();
    p->HideSecondHandCaption();
    p->HideActionCaption();
    p->HideCardMarkers();
    if (resetResults) p->ResetHandResult();
  }
  if (resetResults) {
    for (HandMoney& money : handMoney_) money.OpenHand();
  }
  board_->HideCards();
  board_->ClearCards();
  for (auto& p : players_) {
    p->HideCards();
    p->ClearCards();
  }
  ClearDiscards();
}

void PokerGame::EndHand() {
  for (auto& p : players_) {
    if (p->GetKind() == kEmptySeat) continue;
    // Banking comes before the host is told, since the net amount passed on is that of the hand
    // just banked.
    p->BankHandResult();
    host_->OnHandBanked(*p, p->GetLastHandNet());
  }
  // Last, so that the wallets count the hand's money as held until every seat is banked.
  CloseHandMoney();
}

void PokerGame::CloseHandMoney() {
  for (HandMoney& money : handMoney_) money.CloseHand();
}

// A reference needs an object to refer to, so an invalid seat number answers seat 0's record.
const HandMoney& PokerGame::GetHandMoney(int32_t seat) const { return handMoney_[ValidSeat(seat) ? seat : 0]; }

int32_t PokerGame::GetAmountOnTable(int32_t seat) const {
  if (!ValidSeat(seat)) return 0;
  const PokerPlayer& p = *players_[seat];
  // A seat that sits the hand out has no betting position: nothing of it is on the table.
  if (p.GetKind() == kEmptySeat || p.IsPlaying() == kNotPlaying || p.GetBettingPosition() < 0) return 0;
  return pot_.GetBetTotal(static_cast<int16_t>(p.GetBettingPosition()));
}

int32_t PokerGame::PayReturnedBet() {
  const int32_t amount = pot_.GetReturnedBet();
  // The books answer a betting position; the money goes to the seat holding it.
  const int32_t seat = SeatAtPosition(pot_.GetReturnedBetSeat());
  if (amount <= 0 || seat < 0) return -1;
  // The returned bet is counted in bet units: 3 units at a bet unit of 10 give the seat 30
  // dollars.
  players_[seat]->AddMoney(amount * GetBetUnit());
  return seat;
}

// Summed in 64 bits, as several 32-bit balances could overflow together. Money lying in the pot is
// not included.
int64_t PokerGame::TotalSeatMoney() const {
  int64_t total = 0;
  for (const auto& p : players_) {
    if (p->GetKind() != kEmptySeat) total += p->GetMoney();
  }
  return total;
}

// Only strictly richer players push the place down, so equals share it. With 300 against 300, 500
// and 800 the place is 3 and the gap 500; a sole leader gets a gap below zero.
void PokerGame::GetStanding(int16_t seat, int16_t* place, int32_t* gap) const {
  const int32_t m = ValidSeat(seat) ? players_[seat]->GetMoney() : 0;
  int32_t best = 0;
  int16_t rank = 1;
  for (int32_t other = 0; other < kSeatCount; ++other) {
    if (other == seat || !IsPresent(other)) continue;
    const int32_t money = players_[other]->GetMoney();
    if (money > best) best = money;
    if (money > m) ++rank;
  }
  if (place) *place = rank;
  if (gap) *gap = best - m;
}

int32_t PokerGame::CheckTournamentOver(int16_t* place, int32_t* money) {
  if (place) *place = 0;
  int32_t solvent = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (IsPresent(seat) && players_[seat]->GetMoney() >= GetBetUnit()) ++solvent;
  }
  const int32_t rounds = host_->GetTournamentRounds();
  // The count must exceed the rounds: with 10 rounds, a count of 10 still plays on and 11 ends it.
  // 0 rounds means no limit.
  const bool roundsUsed = rounds > 0 && tournamentHand_ > rounds;
  if (solvent >= 2 && !roundsUsed) return kTournamentGoesOn;
  tournamentWinner_ = kTournamentGoesOn;
  int32_t best = -1;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (!IsPresent(seat)) continue;
    const int32_t m = players_[seat]->GetMoney();
    if (m > best) {
      best = m;
      tournamentWinner_ = seat;
    } else if (m == best) {
      // A tie holds only until someone richer turns up: 500, 500, 700 goes from seat 0 to tied to
      // seat 2.
      tournamentWinner_ = kTournamentTied;
    }
  }
  if (tournamentWinner_ >= 0 && money) *money = best;
  return tournamentWinner_;
}

// Asks the question without storing a winner. Unlike CheckTournamentOver, a shared lead after the
// last round lets play go on: 900, 900 and 200 answer false while two seats can still pay.
bool PokerGame::TournamentEndsBeforeHand(int32_t* winner) const {
  int32_t leader = -1, best = -1, solvent = 0;
  bool shared = false;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (!IsPresent(seat)) continue;
    const int32_t m = players_[seat]->GetMoney();
    if (m >= GetBetUnit()) ++solvent;
    if (m > best) {
      best = m, leader = seat, shared = false;
    } else if (m == best) {
      shared = true;
    }
  }
  if (leader < 0) return false;
  const int32_t rounds = host_->GetTournamentRounds();
  // One seat holding all the money ends it whatever the rounds; so does the
  // last round, unless the lead is shared.
  const bool eliminated = solvent < 2;
  const bool roundsUsed = rounds > 0 && tournamentHand_ > rounds && !shared;
  if (!eliminated && !roundsUsed) return false;
  // If elimination ends it with a shared lead, this is the lowest seat among the leaders, since a
  // later equal does not replace it.
  if (winner) *winner = leader;
  return true;
}

}  // namespace poker
