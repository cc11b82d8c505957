#pragma once
// The video poker machine on the screen: one per room 7, reached through
// TheVideoPoker() while the room exists. It wraps the rules' machine (credits,
// bet, deck, holds, advice and pay) and shows it: the cabinet, the lit pay
// table, the five cards with their HELD tags and hold buttons, the meters, the
// six machine buttons and the money slot. The room script runs it one state at
// a time (betting, the deal and draw animation, settling: each phase in a file
// of its own).

#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/room/MachineRoom.h"
#include "framework/controls/qorButton.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "games/videopoker/VideoPokerResources.h"
#include "games/videopoker/rules/VPGame.h"

class qorSound;
class qorText;
class VideoPoker;

/// The one seat, which remembers whether practice mode already stopped a draw
/// of this hand.
class VPPlayer : public MachineGambler {
 public:
  bool adviceShown = false;
};

/// A machine button: its index picks the action (0 Bet Max, 1 Bet One,
/// 2 Discard All, 3 Hold All, 4 Deal/Draw, 5 Cash Out).
class VPButton : public MachineButton {
 public:
  VPButton(int32_t index, VideoPoker* machine);
  void Activate() override;

 private:
  VideoPoker* machine_;
};

/// The hold button under a card position.
class VPHoldButton : public qorButton {
 public:
  VPHoldButton(int32_t position, VideoPoker* machine) : position_(position), machine_(machine) {}
  void Activate() override;

 private:
  int32_t position_;
  VideoPoker* machine_;
};

/// A card position on the screen: a click holds or lets go of its card.
class VPCardView : public qorView {
 public:
  VPCardView(int32_t position, VideoPoker* machine) : position_(position), machine_(machine) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  int32_t position_;
  VideoPoker* machine_;
  bool pressed_ = false;
};

/// The bill acceptor: opens the credit dialog while the machine waits.
class VPMoneyInsert : public qorButton {
 public:
  explicit VPMoneyInsert(VideoPoker* machine) : machine_(machine) {}
  void Activate() override;

 private:
  VideoPoker* machine_;
};

class VideoPoker : public qorObject {
 public:
  enum Button : int32_t { kBetMax, kBetOne, kDiscardAll, kHoldAll, kDealDraw, kCashOut };

  VideoPoker();
  ~VideoPoker() override;

  /// The player (its bank loaded), the machine of the game's type and
  /// denomination, its demonstration hand.
  void Start();
  videopoker::VPGame* Rules() const { return game_.get(); }
  VPPlayer* Player() const { return player_.get(); }
  int32_t MachineType() const { return type_; }
  bool Busy() const { return busy_; }
  /// The pay table's attract chase (shown and cycling while the machine is
  /// empty) and the coin drop of a purchase.
  const qorProp* PayTableChase() const { return chase_.get(); }
  const qorProp* CoinDrop() const { return coinDrop_.get(); }
  qorView* BetColumnLight() const { return columnLight_.get(); }
  qorText* CreditMeter() const { return creditText_.get(); }
  bool CoinsDropping() const { return droppingCredits_ > 0; }

  // --- betting (VideoPokerBetting.cpp) ----------------------------------------
  void BetOne();
  void BetMax();
  void CashOut();
  /// Credits from the credit dialog (0: cancelled). Coins bought drop into the
  /// tray; the machine waits for them (busy) and the room script goes on to
  /// its meters when the last one has rolled into the hopper.
  void BuyCredits(int32_t n);
  /// The room script's state 3: the credits bought are in, the meters show them.
  void CreditsLanded();
  /// The money slot was clicked.
  void OpenCreditDialog();
  /// Meters, buttons and the hold menu from the machine's state.
  void UpdateMeters();
  /// Opens the out-of-money dialog when the bank, the credits and the bet are
  /// all below one coin.
  void CheckOutOfMoney();
  /// The room's money on the machine, and its reset.
  Money AmountOnTable() const;
  void ResetMeters();

  // --- deal and draw (VideoPokerDeal.cpp) -------------------------------------
  /// Deal/Draw: a new hand in the betting phase, the draw while holding (in
  /// practice mode a draw off the advice is stopped once a hand).
  void DealOrDraw();
  /// The room script's state 4: the rules deal or draw, the cards to turn up
  /// are turned down.
  void DealOrDrawCards();
  /// The next face-down card turns up; false when none is left.
  bool DealNextCard();
  /// All cards are up: the hold phase begins, or the drawn hand is settled.
  void FinishDeal();
  void ToggleHold(int32_t position);
  void HoldAll();
  void DiscardAll();
  /// Holds the advised cards.
  void ShowHint();
  /// The advice of the dealt hand in the tutorial panel.
  void ShowAdvice();
  bool CanToggleHold() const;

  // --- settling (VideoPokerSettle.cpp) -----------------------------------------
  /// The demonstration hand of the set-up: five cards judged at one coin.
  void DealDemonstrationHand();
  /// Lights the pay table: the column of the coins bet, the row of a win.
  void LightPayTable();
  /// The drawn hand's win is shown and sounded; the script goes idle.
  void SettleHand();
  /// Leaving the room: a dealt hand is drawn as held and paid, and every
  /// credit goes to the bank.
  void SettleBeforeLeaving();

 private:
  friend class VPButton;
  void Build();
  void ShowCard(int32_t position, bool faceUp);
  void ShowHeld(int32_t position);
  void SetText(qorText* text, const char* value);
  void SetButtonEnabled(int32_t index, bool on);
  void PlaySound(int32_t channel, int32_t sound, int32_t loops = 0);
  void GoTo(int32_t state);
  int32_t ShownCredits() const;
  /// The attract chase runs from its first light (the bet column and the row
  /// lights go out), or stops and hides.
  void StartChase();
  void StopChase();
  /// The bought credits' coins fall into the tray; the animation's end cues
  /// the room script.
  void DropCoins(int32_t credits);
  /// Stops a coin drop under way (its cue is dropped); false when none was.
  bool EndCoinDrop();

  int32_t type_ = 0;
  int32_t coinValue_ = 1;
  std::unique_ptr<VPPlayer> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<videopoker::VPGame> game_;
  std::unique_ptr<qorView> payTable_;
  std::unique_ptr<qorProp> columnLight_;
  std::unique_ptr<qorProp> rowLight_;
  std::unique_ptr<qorProp> chase_;
  std::unique_ptr<qorView> coinTray_;
  std::unique_ptr<qorProp> coinDrop_;
  std::unique_ptr<VPCardView> cards_[videopoker::kHandSize];
  std::unique_ptr<qorView> heldTags_[videopoker::kHandSize];
  std::unique_ptr<qorView> wildMarkers_[videopoker::kHandSize];
  std::unique_ptr<VPHoldButton> holdButtons_[videopoker::kHandSize];
  std::unique_ptr<VPButton> buttons_[vpres::kButtonCount];
  std::unique_ptr<VPMoneyInsert> moneySlot_;
  std::unique_ptr<qorText> winText_, betText_, creditText_, resultText_, coinValueText_;
  std::unique_ptr<qorSound> winSound_, bigWinSound_;
  bool faceUp_[videopoker::kHandSize] = {};
  bool busy_ = false;
  bool demo_ = false;
  bool drawn_ = false;           // the cards turning up are a draw's
  int32_t pendingWin_ = 0;       // credits of a drawn hand not yet shown
  int32_t droppingCredits_ = 0;  // credits bought whose coins are still falling
  int32_t lastRow_ = -1;         // the row lit on the pay table
  int32_t litCoins_ = 0;         // the column lit
  bool dealSoundFirst_ = true;   // the deal sound alternates between the room's channels
  videopoker::HandResult lastResult_{};
};

/// The room script: 0 start, 1 idle, 2 credit dialog, 3 meters, 4 deal or
/// draw, 5 the cards turning up.
class VPokerRoomScript : public qorScript {
 public:
  static constexpr int32_t kStart = 0, kIdle = 1, kCreditDialog = 2, kMeters = 3, kDealCards = 4, kAnimate = 5;
  void EnterState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// Turns the face-down cards up one by one, left to right, with a sound.
class VPDealScript : public qorScript {
 public:
  explicit VPDealScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;
};

/// Bet Max: the lit coin column steps on, one column a chase step, up to the
/// column of the coins now bet.
class VPColumnSweep : public qorScript {
 public:
  VPColumnSweep(int32_t from, int32_t to) : from_(from), to_(to) {}
  void EnterState(int32_t state) override;

 private:
  int32_t from_, to_;
};

/// Flashes the winning row of a drawn hand seven times, ending lit.
class VPFlashScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

/// The machine of the video poker room, null when none exists.
VideoPoker* TheVideoPoker();
