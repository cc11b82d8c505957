#pragma once
// The offline poker table's game object, without its pictures: the seven games
// and their rule fields, the eight seats (the human at seat 5) and the board
// player at seat -1, the deck and the discard pile, the pot manager, the betting
// amounts, the dealer button and the seat to act, and the table's side of a
// casino tournament. The room (its presentation) listens through PokerTableView
// and answers the casino's questions through PokerTableHost; the family scripts
// act on it through the operations below. Money moves only through each seat's
// Wallet.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "poker/game/HandMoney.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/Deck.h"
#include "poker/table/PotManager.h"

namespace poker {

inline constexpr int32_t kSeatCount = 8;
inline constexpr int32_t kGameTypeCount = 7;
enum PokerGameType : int32_t {
  kTexasHoldem = 0,
  kOmahaHoldem = 1,
  kOmahaHiLo = 2,
  kSevenStud = 3,
  kSevenStudHiLo = 4,
  kFiveDraw = 5,
  kFiveDrawLowball = 6,
};
enum PokerFamily : int32_t { kFamilyDraw = 0, kFamilyStud = 1, kFamilyHoldem = 2 };
enum HighLowRule : int32_t { kHighWins = 0, kLowWins = 1, kHighLowSplit = 2 };
/// CheckTournamentOver: the tournament goes on, or two or more share the lead.
inline constexpr int32_t kTournamentGoesOn = -1;
inline constexpr int32_t kTournamentTied = -2;
/// The pot shows at most this many chip pictures.
inline constexpr int32_t kMaxPotChips = 200;
/// The values of the pot's chips, smallest first.
inline constexpr std::array<int32_t, 15> kPotChipValues{1,     5,     10,    25,     50,     100,    500,   1000,
                                                        5000,  10000, 25000, 50000,  100000, 500000, 1000000};

/// The name of a game type as the table shows it ("" outside 0..6).
const char* PokerGameName(int32_t gameType);
/// The command-line name of a game type (holdem, omaha, ...; "" outside 0..6),
/// and back (-1 when unknown).
const char* PokerGameKey(int32_t gameType);
int32_t PokerGameFromKey(const std::string& key);

/// "Pot $%d", with the thousands grouped by commas.
std::string FormatPotText(int32_t dollars);
/// The chip values a pot of `amount` adds when `shown` chips are already up:
/// the largest value not above what is left, one by one, while fewer than 200
/// chips are shown.
std::vector<int32_t> PotChipValues(int32_t amount, int32_t shown);

/// What the table tells its presentation; every call is optional.
class PokerTableView {
 public:
  virtual ~PokerTableView() = default;
  /// A card left the dealer for `player`; it is the player's `count`th card.
  virtual void OnCardDealt(const PokerPlayer& /*player*/, const Card& /*card*/, bool /*faceUp*/, int32_t /*count*/) {}
  /// The unplayed part of the discard pile was shuffled to be dealt from.
  virtual void OnDiscardsReshuffled() {}
  /// The dealer seat changed.
  virtual void OnDealerMoved(int32_t /*seat*/) {}
};

/// What the table asks of the casino around it.
class PokerTableHost {
 public:
  virtual ~PokerTableHost() = default;
  virtual bool IsTournamentRunning() const { return false; }
  /// The tournament's number of hands (0 or less: played by elimination only).
  virtual int32_t GetTournamentRounds() const { return 0; }
  /// The human's "skip me when it's my turn" choice of the out-of-money dialog.
  virtual bool HumanAskedToBeSkipped() const { return false; }
  virtual void ShowOutOfMoneyDialog(PokerPlayer& /*human*/) {}
  /// Another computer character with a fresh bank takes the seat (its wallet and
  /// character are set again); answers false when none could.
  virtual bool ReplaceComputerPlayer(PokerPlayer& /*player*/) { return false; }
  /// A hand was banked: the present seat's net for it (losses negative).
  virtual void OnHandBanked(PokerPlayer& /*player*/, int32_t /*net*/) {}
};

class PokerGame : public PokerTableContext {
 public:
  /// A table for the game type (0..6; any other is Texas Hold'em), with the
  /// deck's and the start seat's generator seeded by `seed`.
  PokerGame(int32_t gameType, uint32_t seed);
  /// The same with a deck seeded from the system's random source, shuffled
  /// uniformly (play nobody seeded).
  explicit PokerGame(int32_t gameType);
  ~PokerGame() override;
  PokerGame(const PokerGame&) = delete;
  PokerGame& operator=(const PokerGame&) = delete;

  void SetView(PokerTableView* view) { view_ = view; }
  void SetHost(PokerTableHost* host) { host_ = host ? host : &noHost_; }

  // --- Seats ---
  /// Seats a player: kind (0 empty, 1 computer, 2 human), its character and its
  /// money (not owned). A present seat is set up with a personality.
  /// A new occupant starts with no statistics and nobody keeps the previous
  /// occupant's (ResetOpponentModels).
  void SeatPlayer(int32_t seat, int32_t kind, int32_t characterId, Wallet* wallet);
  /// The seat's player forgets every seat, and every player forgets the seat,
  /// in every block of the opponent models (the seat has a new occupant).
  void ResetOpponentModels(int32_t seat);
  PokerPlayer* GetPlayer(int32_t seat) const;
  PokerPlayer& GetBoardPlayer() const { return *board_; }
  bool IsPresent(int32_t seat) const;

  void SetCurrentSeat(int32_t seat) { currentSeat_ = seat; }
  int32_t GetCurrentSeat() const { return currentSeat_; }
  PokerPlayer* GetCurrentPlayer() const { return GetPlayer(currentSeat_); }
  /// Seat + 1; after 7 comes 0, occupied or not.
  void NextSeat() { currentSeat_ = (currentSeat_ + 1) % kSeatCount; }
  /// The lowest seat whose player has the betting position; -1 when none.
  int32_t SeatAtPosition(int32_t position) const;

  void SetDealer(int32_t seat) { dealer_ = seat; }
  int32_t GetDealer() const { return dealer_; }
  /// The dealer moves on to the next present seat.
  void MoveDealer();
  int32_t GetButtonSeat() const { return buttonSeat_; }
  int32_t GetStartSeat() const { return startSeat_; }
  void SetStartSeat(int32_t seat) { startSeat_ = seat; }
  /// Once the players of the hand are marked: the button goes to the next seat
  /// that takes part (the first hand: the first after the start seat), and the
  /// dealer with it. Nothing moves when nobody takes part.
  void RotateButton();
  /// Gives the players taking part positions 0..n-1 in seat order from the seat
  /// after the dealer (-1 for the others); answers n.
  int32_t AssignBettingPositions();

  // --- Rules ---
  int32_t GetSelectedGame() const { return selectedGame_; }
  int32_t GetFamily() const { return family_; }
  int32_t GetHighLow() const { return highLow_; }
  int32_t GetDeclareMode() const { return declareMode_; }
  int32_t GetUpCardRule() const { return upCardRule_; }
  int32_t GetSpreadLimit() const { return spreadLimit_; }
  int32_t GetSplitRule() const { return splitRule_; }
  int32_t GetJacksToOpen() const { return jacksToOpen_; }

  // --- Betting amounts ---
  /// From the table minimum m: ante = blind = m / 2, early bet and the spread
  /// amounts m, late bet and the late spread maximum 2m.
  void SetLimits(int32_t minimum);
  int32_t GetAnte() const { return ante_; }
  int32_t GetBlind() const { return blind_; }
  int32_t GetEarlyBet() const { return earlyBet_; }
  int32_t GetSpreadMinimum() const { return spreadMinimum_; }
  int32_t GetSpreadEarlyMaximum() const { return spreadEarlyMaximum_; }
  int32_t GetSpreadLateMaximum() const { return spreadLateMaximum_; }
  void SetStakesLevel(int32_t level) { stakesLevel_ = level; }
  int32_t GetStakesLevel() const { return stakesLevel_; }
  void SetActing(bool acting) { acting_ = acting; }
  bool IsActing() const { return acting_; }
  void SetTutorialCharacter(int32_t character) { tutorialCharacter_ = character; }

  // --- Hands and cards ---
  /// The money check before a deal (outside a tournament): a human short of the
  /// bet unit gets the out-of-money dialog unless he asked to be skipped; a
  /// computer player short of it is replaced, and the table's opponent models
  /// reset for its seat. Answers 1.
  int32_t StartHand();
  /// Deals the next card to the player (from the deck, then from the unplayed
  /// part of the discard pile), in front of its list; null when no card is
  /// left anywhere.
  const Card* DealCard(PokerPlayer& player, bool faceUp);
  /// A thrown-away card joins the end of the discard pile.
  void Discard(const Card* card) { discards_.push_back(card); }
  void ClearDiscards();
  /// Shuffles the part of the pile not dealt yet (five passes, each card in
  /// turn swapped with any card of that part) and makes the pile's size the
  /// limit at which it is reshuffled again.
  void ReshuffleDiscards();
  int32_t GetDeckPosition() const { return deck_->GetDealPosition(); }
  int32_t GetReusePosition() const { return reusePosition_; }
  int32_t GetReuseLimit() const { return reuseLimit_; }
  const std::vector<const Card*>& GetDiscards() const { return discards_; }
  Deck& GetDeck() { return *deck_; }
  /// Clears the cards of every seat and the board, and the discard pile; with
  /// reset results also every seat's hand result and the captions and markers.
  void ClearTable(bool resetResults);
  /// Every present seat banks its hand result, and the host hears each net;
  /// the hand holds nothing of any seat's money any more.
  void EndHand();
  /// The hand is called off (its bets returned): it holds nothing of any
  /// seat's money any more. From one ClearTable that resets the results to
  /// the end of the hand, each seat's wallet hears before each change of it
  /// what the hand holds of its money (HandMoney).
  void CloseHandMoney();
  /// What the hand holds of the seat's money.
  const HandMoney& GetHandMoney(int32_t seat) const;

  PotManager& GetPotManager() { return pot_; }
  const PotManager& GetPotManager() const { return pot_; }
  /// What the seat has bet in the hand running; 0 for a seat not in it.
  int32_t GetAmountOnTable(int32_t seat) const;
  /// Pays the uncalled bet back to the player at the position the books name;
  /// answers the seat paid (-1: nothing to pay).
  int32_t PayReturnedBet();
  /// The money in front of every present seat together (conservation checks).
  int64_t TotalSeatMoney() const;

  // --- Casino tournament ---
  void SetTournamentHand(int32_t hand) { tournamentHand_ = hand; }
  /// place = 1 + the present seats with more money; gap = the most money of the
  /// other present seats (0 when none) minus the seat's.
  void GetStanding(int16_t seat, int16_t* place, int32_t* gap) const override;
  /// After a tournament hand: -1 while it goes on; else the winner's seat (money
  /// = its money) or -2 when the lead is shared. It is decided once fewer than
  /// two present seats can cover the bet unit (one holds all the money), or
  /// once the hands played pass the tournament's rounds.
  int32_t CheckTournamentOver(int16_t* place, int32_t* money);
  /// Before a tournament hand: true when the tournament is over, with the
  /// winner's seat; a shared lead past the rounds plays on, but not once a
  /// single seat is left with money.
  bool TournamentEndsBeforeHand(int32_t* winner) const;
  int32_t GetTournamentWinner() const { return tournamentWinner_; }

  // --- PokerTableContext ---
  bool IsCasinoTournament() const override { return host_->IsTournamentRunning(); }
  int32_t GetLateBet() const override { return lateBet_; }
  int32_t GetBetUnit() const override { return 1; }
  int32_t GetTournamentRounds() const override { return host_->GetTournamentRounds(); }
  int32_t GetTournamentHand() const override { return tournamentHand_; }
  int32_t GetGameType() const override { return gameType_; }
  int32_t GetStructure() const override { return structure_; }
  int32_t GetWildRule() const override { return wildRule_; }
  int32_t GetAutoAnte() const override { return 1; }
  int32_t GetTutorialCharacter() const override { return tutorialCharacter_; }

 private:
  PokerGame(int32_t gameType, std::unique_ptr<Deck> deck);
  void SetGameType(int32_t type);

  std::array<std::unique_ptr<PokerPlayer>, kSeatCount> players_;
  std::array<HandMoney, kSeatCount> handMoney_;
  std::unique_ptr<PokerPlayer> board_;
  std::unique_ptr<Deck> deck_;
  std::vector<const Card*> discards_;
  PotManager pot_;
  PokerTableHost noHost_;
  PokerTableHost* host_ = &noHost_;
  PokerTableView* view_ = nullptr;
  int32_t tutorialCharacter_ = 0;
  int32_t buttonSeat_ = -1;
  int32_t startSeat_ = 0;
  bool acting_ = false;
  int32_t stakesLevel_ = 1;
  int32_t currentSeat_ = 0;
  int32_t ante_ = 0, blind_ = 0, earlyBet_ = 0, lateBet_ = 0;
  int32_t spreadMinimum_ = 0, spreadEarlyMaximum_ = 0, spreadLateMaximum_ = 0;
  int32_t selectedGame_ = 0;
  int32_t gameType_ = 0;
  int32_t structure_ = 0, family_ = 0, highLow_ = 0, declareMode_ = 0, spreadLimit_ = 0;
  int32_t wildRule_ = 0, upCardRule_ = 0, splitRule_ = 0, jacksToOpen_ = 0;
  int32_t dealer_ = 0;
  int32_t tournamentWinner_ = kTournamentGoesOn;
  int32_t tournamentHand_ = 0;
  int32_t reusePosition_ = 0;
  int32_t reuseLimit_ = 0;
};

}  // namespace poker
