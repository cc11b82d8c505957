#pragma once
// The race track's controller, one per horse racing room, reached through
// TheHorseGame() while it exists. It holds the rules (the field's odds, the
// ticket, the race, the announcer's calls) and shows them: the betting screen
// with its bet box, the three stretches with the horses and the standings, the
// photo of a close finish and the results board. The room script runs it one
// state at a time; the bank changes through the player's wallet.

#include <array>
#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "framework/qorObject.h"
#include "framework/qorOwnedFeatures.h"
#include "framework/qorScript.h"
#include "games/horse/rules/HorseAnnouncer.h"
#include "games/horse/rules/HorseRace.h"
#include "games/horse/rules/HorseTicket.h"

class qorProp;
class qorSound;
class qorText;
class qorView;
class qorButton;
class qorButtonGroup;
class EditBox;

namespace horse {

/// The room script's states.
enum RoomState : int32_t {
  kStateSetUp = 0,
  kStateBetting = 1,
  kStateStart = 2,
  kStateRunning = 3,
  kStateFinish = 4,
  kStateResults = 5,
  kStateNextRace = 6,
};

/// The one person at the track, at seat 0; its figure stands off the screen.
class HorsePlayer : public Gambler {
 public:
  HorsePlayer();
  int32_t IsTrailing() override { return 0; }
  int32_t IsLeading() override { return 0; }
};

/// The room's script: the states of RoomState.
class HorseRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  /// Next state, woken after `ticks`.
  void GoTo(int32_t state, int32_t ticks = 0);
  /// The state entered last (the script's own count already points before
  /// the next state once one is set).
  int32_t Current() const { return current_; }

 private:
  int32_t current_ = -1;
};

/// Plays the announcer's calls: each state plays its lines on the room's
/// channels and moves on when the cued line has played.
class HorseAnnouncerScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

/// The per-horse controls of the bet box.
struct BetRow {
  qorView* background = nullptr;
  EditBox* amount = nullptr;
  qorButtonGroup* group = nullptr;
  std::array<qorButton*, kKindCount> radio{};
  qorText* chosenOdds = nullptr;
  qorText* possibleWin = nullptr;
  qorView* indicator = nullptr;
  std::array<qorText*, kKindCount> odds{};
};

class HorseGame : public qorObject {
 public:
  HorseGame();
  ~HorseGame() override;

  // --- the rules --------------------------------------------------------------
  HorseRace& Race() { return race_; }
  HorseTicket& Ticket() { return ticket_; }
  const FieldOdds& Odds() const { return odds_; }
  HorseAnnouncer& Announcer() { return announcer_; }
  HorsePlayer* GetPlayer() const { return player_.get(); }
  Wallet& PlayerWallet() { return *wallet_; }
  /// The room script (null outside the room).
  HorseRoomScript* Script() const;
  int32_t State() const;

  // --- the round (HorseRounds.cpp) ---------------------------------------------
  void PrepareRace();
  void SetUpBetting();
  void CheckPlayerMoney();
  void StartRace();
  /// One tick of the running race with its sounds; sets the finish when over.
  void RaceTick();
  void Finish();
  void FinishRace();
  void NextRace();
  /// Wakes the room script (the result and next-race buttons).
  void Continue();
  /// The next-race button: results, then silence.
  void NextRaceButton();

  // --- the bet box (HorseBetting.cpp) ------------------------------------------
  void BuildBetBox();
  void DeleteBetBox();
  void ShowOdds();
  void RefreshTotals();
  void RefreshBetDisplay(int32_t horse);
  void RefreshPossibleWin();
  void RefreshAllHorses();
  void UpdateKindReminder();
  void ClearBets();
  /// Takes the ticket from the boxes and submits it; a refusal is shown.
  bool SubmitBets();
  /// The boxes' texts and kinds into the ticket.
  void PullTicket();
  /// The ticket's fixed-up texts back into the boxes.
  void PushTicket();
  BetRow& Row(int32_t horse) { return rows_[horse]; }
  EditBox* AmountBox(int32_t horse) const { return rows_[horse].amount; }
  bool BetBoxBuilt() const { return betBox_.Size() > 0; }
  /// A kind chosen on a row's radio (3 x horse + kind).
  void ChooseKind(int32_t value);
  /// Moves the focus to the box of `horse`, fixing up the others.
  void FocusRow(int32_t horse);
  /// Tab and Shift+Tab between the rows.
  void TabFrom(int32_t horse, bool up);

  // --- the race's pictures (HorseRacing.cpp) -------------------------------------
  void CreateHorses();
  void ShowStretch();
  void ShowHorses();
  void UpdateStandings();
  void ShowPhotoFinish();
  void HideRaceViews();
  bool PhotoPending() const { return race_.PhotoFlag(); }

  // --- results (HorseResults.cpp) ----------------------------------------------------
  void ShowResults();
  void HideResults();
  /// The payout text and amount of a horse's bet (0 when it did not win).
  int32_t GetWinnings(char* text, int32_t horse) const;
  /// Sum paid at the last results.
  int32_t LastPaid() const { return lastPaid_; }

  // --- the announcer's channels -------------------------------------------------------
  void PlayLine(const AnnouncerPlay& play, qorScript* caller);
  void SilenceAnnouncer();
  void StopVoices();
  qorSound* Channel(AnnouncerChannel channel) const;
  void SetResultButtonEnabled(bool on);
  /// Starts the announcer's script on a call just made (true), else nothing.
  bool Kick(bool made);

 private:
  void MakeResultFeatures();
  void PlayRaceSounds();

  FieldOdds odds_{};
  HorseTicket ticket_;
  HorseRace race_;
  HorseAnnouncer announcer_;
  std::unique_ptr<HorsePlayer> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<qorProp> announcerProp_;
  /// The race's calls go to the announcer and start its script.
  class Calls : public RaceCaller {
   public:
    explicit Calls(HorseGame& game) : game_(game) {}
    bool CallEarly(const std::array<int32_t, 3>& h) override;
    bool CallMidRace(const std::array<int32_t, 3>& h) override;
    bool CallOrder(const std::array<int32_t, kHorseCount>& h) override;
    bool CallLate(const std::array<int32_t, 3>& h) override;
    bool CallTiedLeaders() override;
    void CallSurge(int32_t horse) override;

   private:
    HorseGame& game_;
  };
  Calls calls_{*this};

  // The race's pictures.
  std::array<std::unique_ptr<qorView>, kHorseCount> horses_;
  std::array<std::unique_ptr<qorView>, kHorseCount> markers_;
  std::unique_ptr<qorView> raceOverlay_;
  std::unique_ptr<qorView> startOverlay_;
  int32_t soundStage_ = 0;
  bool announcerOn_ = true;

  // The bet box, built for each race and deleted at its start.
  qorOwnedFeatures betBox_;
  std::array<BetRow, kHorseCount> rows_{};
  qorText* totalBet_ = nullptr;
  qorText* totalWin_ = nullptr;
  qorProp* kindReminder_ = nullptr;
  qorProp* bettingAnimation_ = nullptr;

  // The photo and the results board.
  qorOwnedFeatures results_;
  qorButton* resultButton_ = nullptr;
  qorButton* exitButton_ = nullptr;
  qorButton* nextRaceButton_ = nullptr;
  std::array<qorView*, 3> placeViews_{};
  std::array<qorView*, 2> decorations_{};
  qorProp* winner_ = nullptr;
  std::array<qorView*, kHorseCount> resultRows_{};
  std::array<qorText*, kHorseCount> marginTexts_{};
  std::array<qorText*, kHorseCount> winningsTexts_{};
  int32_t lastPaid_ = 0;
};

/// The controller, null outside the horse racing room.
HorseGame* TheHorseGame();

}  // namespace horse
