#pragma once
// Room 4, the offline poker table: the casino room that owns the table's game
// object, seats the human at seat 5 and computer characters around him, shows
// the hand as the game family's script plays it (cards flying to the seats,
// chips to the pot and back, the dealer button, the captions, the characters'
// remarks) and runs the room script that loops hand after hand: the deal
// prompt, the family's hand, and again. The dialogs are the room's planes,
// made once and shown for every use.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "framework/qorScript.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "poker/game/PokerFamilyScript.h"
#include "poker/game/PokerGame.h"
#include "poker/room/PokerDialogs.h"
#include "poker/room/PotPile.h"
#include "poker/table/view/CardView.h"

class BoardCharacter;

namespace pokerroom {
/// The cel of the first of a pot chip value's looks in the chips' picture (-1
/// for no such chip).
int32_t PotChipFirstCel(int32_t value);
}  // namespace pokerroom

/// One seat's gambler: its figure and plaque, its bank and the wallet the
/// table's player plays from.
class PokerSeat : public Gambler {
 public:
  explicit PokerSeat(int32_t seat);
  Wallet& SeatWallet() { return wallet_; }
  BoardCharacter* Figure() const;

 private:
  GamblerWallet wallet_;
};

/// The room script's states.
namespace pokerstate {
inline constexpr int32_t kStart = 0;
inline constexpr int32_t kTable = 1;
inline constexpr int32_t kBeforeHand = 2;
inline constexpr int32_t kPlay = 5;
inline constexpr int32_t kAfterHand = 6;
}  // namespace pokerstate

class RoomPokerScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  /// The next state at once.
  void GoTo(int32_t state);
};

/// The table as the room shows it: the game object, the seats, the pictures
/// and texts of the hand, and the hand's family script.
class PokerTable : public poker::PokerHandView, public poker::PokerTableHost {
 public:
  PokerTable();
  ~PokerTable() override;
  PokerTable(const PokerTable&) = delete;
  PokerTable& operator=(const PokerTable&) = delete;

  /// The game chosen in the casino, the seats (the human first, at seat 5),
  /// the table's texts and pictures and the dialogs.
  void Setup();
  poker::PokerGame& Game() const { return *game_; }
  PokerSeat* Seat(int32_t seat) const;
  /// The hand's script while one runs, else null.
  poker::PokerFamilyScript* Script() const { return script_.get(); }
  bool HandRunning() const { return script_ != nullptr; }
  bool HandStarted() const { return handStarted_; }
  PokerDealDialog* DealDialog() const { return dealDialog_.get(); }
  PokerPlayDialog* PlayDialog() const { return playDialog_.get(); }
  PokerDiscardDialog* DiscardDialog() const { return discardDialog_.get(); }

  /// The deal prompt with the table's limits.
  void OpenDealDialog();
  /// The Deal button: the money check, then the family's hand begins.
  void StartHand();
  /// One game step of the hand; false once it is over (or none runs).
  bool StepHand();
  /// Seat kinds from the gamblers present, for the next hand.
  void RestartRound();
  /// Every seat's plaque, bet stack and the pot as they stand.
  void Refresh();
  /// Leaving in the middle of a hand: each seat takes back what it put in.
  void ReturnBets();
  /// Each frame: the captions and markers as the players hold them.
  void StepCaptions();
  int32_t PotShown() const { return potShown_; }
  /// The pot's chips (null before the first went in).
  const PotPile* Pot() const { return potPile_.get(); }
  int32_t TournamentHand() const { return tournamentHand_; }
  void SetTournamentHand(int32_t hand) { tournamentHand_ = hand; }
  qorText* PotText() const { return potText_.get(); }
  /// The table's two rule lines (0, 1) under the pot.
  qorText* RuleLine(int32_t line) const { return line == 0 ? rule1_.get() : rule2_.get(); }
  qorView* DealerButton() const { return dealerButton_.get(); }
  const poker::CardViews& Cards() const { return cards_; }
  /// Card marker 0..6 of the seat (null until first shown).
  qorView* CardMarker(int32_t seat, int32_t marker) const { return seatViews_[seat].markers[marker].get(); }
  /// The seat's result markers and hand captions as the room shows them.
  qorView* WinnerMarker(int32_t seat) const { return seatViews_[seat].winner.get(); }
  qorView* SplitMarker(int32_t seat) const { return seatViews_[seat].split.get(); }
  qorView* WinningsMarker(int32_t seat) const { return seatViews_[seat].winnings.get(); }
  qorText* HandCaption(int32_t seat) const { return seatViews_[seat].hand.get(); }
  qorText* SecondCaption(int32_t seat) const { return seatViews_[seat].second.get(); }

  // --- PokerHandView ---
  void OnCardDealt(const poker::PokerPlayer& player, const poker::Card& card, bool faceUp, int32_t count) override;
  void OnDiscardsReshuffled() override;
  void OnDealerMoved(int32_t seat) override;
  bool IsBusy() const override;
  int32_t GetPlaySpeed() const override;
  void Speak(int32_t seat, const poker::TalkLine& line) override;
  void PlaySound(poker::PokerSound sound) override;
  void OnChipsToPot(int32_t seat, int32_t dollars) override;
  void OnChipsToSeat(int32_t seat, int32_t dollars) override;
  void ShowCards(int32_t seat, bool faceUp) override;
  void HideCards(int32_t seat) override;
  void OpenPlayDialog(poker::BettingChoice& choice) override;
  void OpenDiscardDialog(poker::DiscardChoice& choice, const std::string& advice) override;
  void ShowAdvice(const std::string& text) override;
  std::string SeatName(int32_t seat) const override;
  void ShowRuleLines(const std::string& first, const std::string& second) override;

  // --- PokerTableHost ---
  bool IsTournamentRunning() const override;
  int32_t GetTournamentRounds() const override;
  bool HumanAskedToBeSkipped() const override;
  void ShowOutOfMoneyDialog(poker::PokerPlayer& human) override;
  bool ReplaceComputerPlayer(poker::PokerPlayer& player) override;
  void OnHandBanked(poker::PokerPlayer& player, int32_t net) override;

 private:
  struct SeatViews {
    std::unique_ptr<qorText> action1, action2, hand, second;
    std::unique_ptr<qorView> winner, split, winnings;
    std::array<std::unique_ptr<qorView>, poker::kCardMarkerCount> markers;
    std::array<std::unique_ptr<qorView>, 8> chips;
    int32_t chipsShown = 0;
    int32_t stackShown = 0;
  };
  int32_t StackAmount(int32_t seat) const;
  void SeatPlayers();
  void MakeTableViews();
  void MakeDialogs();
  void ShowBetStack(int32_t seat);
  void AddPotChips(int32_t dollars);
  void ClearPot();
  void LayOut(int32_t seat, bool faceUp);
  /// The markers over the seat's cards as the player holds them.
  void StepCardMarkers(int32_t seat);
  /// The tips' page naming the tutorial character.
  void WriteTutorialCharacterPage();
  poker::CardView* ViewOf(const poker::Card& card);

  std::unique_ptr<poker::PokerGame> game_;
  std::array<std::unique_ptr<PokerSeat>, poker::kSeatCount> seats_;
  std::unique_ptr<poker::PokerFamilyScript> script_;
  poker::CardViews cards_;
  std::array<SeatViews, poker::kSeatCount> seatViews_;
  std::unique_ptr<qorText> potText_, gameName_, rule1_, rule2_;
  std::unique_ptr<qorView> dealerButton_;
  std::unique_ptr<PotPile> potPile_;
  int32_t potShown_ = 0;
  std::unique_ptr<PokerDealDialog> dealDialog_;
  std::unique_ptr<PokerPlayDialog> playDialog_;
  std::unique_ptr<PokerDiscardDialog> discardDialog_;
  bool handStarted_ = false;
  bool bettingCommands_ = true;
  int32_t tournamentHand_ = -1;
};

class RoomPoker : public CasinoRoom {
 public:
  RoomPoker();
  ~RoomPoker() override;

  void Init() override;
  void Step() override;
  int32_t CanLeaveNow() override;
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerOf(SeatedCharacter* character) override;
  Gambler* GetGamblerAt(int32_t seat) override;
  Gambler* GetGamblerByName(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  void RestartRound() override;
  int32_t GetTableSeatCount() override { return poker::kSeatCount; }
  void GetTutorialPosition(int32_t* x, int32_t* y) override { *x = 0, *y = 0; }
  void ShowHint(int32_t ignored) override;
  using CasinoRoom::ShowHint;
  void SettleBeforeLeaving() override;
  void RefreshAllChips() override;
  bool DoGameAction(int32_t command) override;
  bool SetTutorialCharacter(int32_t character) override;
  void StartTournament() override;
  void ResetTournament() override;
  int32_t GetLeaderBank() override;
  int32_t GetRoundsPlayed() override;

  /// The table, made by the room script's first state.
  PokerTable* Table() const { return table_.get(); }
  void SetupTable();
  /// Before a hand of a tournament: true when it has ended (the winner paid,
  /// the floor asked for).
  bool CheckTournamentEnd();
  RoomPokerScript* Script() const;

 private:
  std::unique_ptr<PokerTable> table_;
  Gambler* active_ = nullptr;
};

/// The poker room, null when none exists.
RoomPoker* ThePokerRoom();
/// Builds room 4 for the room table.
qorRoom* BuildPokerRoom();
