// The room script and the round: the betting set-up, the money check, the
// start, the running race with its sounds, the finish and the next race.

#include <cstdio>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "framework/qorSound.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "games/horse/HorseRoom.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"

namespace horse {

// The state is set before the wake, so the script finds it when it wakes.
void HorseRoomScript::GoTo(int32_t state, int32_t ticks) {
  SetNextState(state);
  WakeAfter(ticks);
}

void HorseRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  // Recorded before the controller is looked up, so the state is right even when there is none.
  current_ = state;
  HorseGame* g = TheHorseGame();
  if (!g) return;
  switch (state) {
    case kStateSetUp:
      g->PrepareRace();
      break;
    case kStateBetting:
      g->CheckPlayerMoney();
      break;
    case kStateStart:
      if (ResourceManager* rm = Resources()) {
        for (int32_t s : {horseres::kSoundStartBell, horseres::kSoundStartRoar, horseres::kSoundCrowd,
                          horseres::kSoundHooves})
          rm->Preload(kResWave, s);
      }
      g->StartRace();
      break;
    case kStateRunning:
      // Set before RaceTick, which replaces it with kStateFinish when the race is over. In the
      // other order the finish would be overwritten and the race would run on.
      SetNextState(kStateRunning);
      g->RaceTick();
      WakeAfter(0);
      break;
    case kStateFinish:
      g->Finish();
      break;
    case kStateResults:
      g->FinishRace();
      break;
    case kStateNextRace:
      g->NextRace();
      break;
    default:
      break;
  }
}

// Hides the old board first, then builds the betting screen. The odds are cleared before new ones
// are drawn, and must be drawn before ShowOdds puts them on the board.
void HorseGame::SetUpBetting() {
  HideResults();
  if (HorseRoom* room = TheHorseRoom()) room->SetPic(horseres::kBettingPicture);
  BuildBetBox();
  CreateHorses();
  ticket_.Clear();
  ClearOdds(odds_);
  GenerateHorseOdds(odds_);
  ShowOdds();
  RefreshTotals();
}

void HorseGame::CheckPlayerMoney() {
  HorseRoom* room = TheHorseRoom();
  GamblersBank* bank = player_ ? player_->GetBank() : nullptr;
  if (!room || !bank) return;
  // A player who is skipping gets no dialog, even below the minimum.
  if (bank->GetDollars() < kMinimumBet && !player_->IsSkipping()) room->ShowOutOfMoneyDialog(player_.get());
}

void HorseGame::StartRace() {
  Game* game = casinoroom::TheGame();
  announcerOn_ = game ? game->AnnouncerEnabled() != 0 : false;
  // Has to precede ShowStretch and ShowHorses, which read the phase and the positions from race_.
  race_.Reset(odds_);
  DeleteBetBox();
  if (startOverlay_) startOverlay_->Show();
  ShowStretch();
  ShowHorses();
  announcer_.PrepareRace(announcerOn_);
  if (announcerOn_) {
    if (ResourceManager* rm = Resources()) {
      int32_t lines[kSlotCount + kHorseCount];
      const int32_t n = announcer_.LinesToPreload(lines);
      for (int32_t i = 0; i < n; ++i)
        rm->Preload(kResWave, horseres::kAnnouncerSounds + horseres::kAnnouncerVoiceStride * announcer_.Voice() + lines[i]);
    }
  }
  HorseRoomScript* script = Script();
  // Chosen before anything below can wake the script, so whichever wake comes first leads into the
  // race.
  if (script) script->SetNextState(kStateRunning);
  soundStage_ = 1;
  // A false result means that no call was started. The bell then gets the script to report to, and
  // without a bell channel the script is woken directly, so the race starts in each case.
  if (!Kick(announcer_.CallStart())) {
    // Without the announcer the bell starts the race when it has rung.
    HorseRoom* room = TheHorseRoom();
    qorSound* bell = room ? room->GetSound(0) : nullptr;
    if (bell)
      bell->Play(horseres::kSoundStartBell, -1, script, -1);
    else if (script)
      script->WakeAfter(0);
  }
}

// Spreads the sounds over the first two ticks. Stage 1, set by StartRace, starts the hooves and,
// without the announcer, the roar; stage 2 starts the crowd's loop; stage 0 leaves them running.
void HorseGame::PlayRaceSounds() {
  HorseRoom* room = TheHorseRoom();
  if (!room) return;
  if (soundStage_ == 2) {
    if (qorSound* loop = room->RaceLoop()) {
      loop->SetLoop(-1);
      loop->Play(horseres::kSoundCrowd, -1, nullptr, -1);
    }
    soundStage_ = 0;
  } else if (soundStage_ == 1) {
    soundStage_ = 2;
    if (!announcerOn_)
      if (qorSound* s = room->GetSound(1)) s->Play(horseres::kSoundStartRoar, -1, nullptr, -1);
    if (qorSound* s = room->GetSound(0)) {
      s->SetLoop(-1);
      s->Play(horseres::kSoundHooves, -1, nullptr, -1);
    }
  }
}

void HorseGame::RaceTick() {
  const int32_t phase = race_.Phase();
  const bool over = race_.Step(&calls_);
  // Compared with the phase before the step, so pictures and views change only on the tick that
  // enters a new stretch. ShowHorses follows and sets the cels on the new views.
  if (race_.Phase() != phase) ShowStretch();
  ShowHorses();
  if (race_.StepCount() % kStandingsInterval == 0) UpdateStandings();
  if (over)
    if (HorseRoomScript* s = Script()) s->SetNextState(kStateFinish);
  PlayRaceSounds();
}

void HorseGame::Finish() {
  if (HorseRoom* room = TheHorseRoom()) {
    // Both sounds were started as endless loops, so they have to be stopped here.
    if (qorSound* loop = room->RaceLoop()) loop->Stop();
    if (qorSound* s = room->GetSound(0)) s->Stop();
  }
  HorseRoomScript* script = Script();
  if (!script) return;
  script->SetNextState(kStateResults);
  // A photo finish schedules no wake here and leaves its picture up; otherwise the script goes
  // straight on to the results.
  if (race_.PhotoFlag())
    ShowPhotoFinish();
  else
    script->WakeAfter(0);
}

// Sets the next state but no wake, so the board stays up until something else wakes the script.
void HorseGame::FinishRace() {
  ShowResults();
  if (HorseRoomScript* s = Script()) s->SetNextState(kStateNextRace);
}

void HorseGame::NextRace() {
  HideResults();
  if (HorseRoomScript* s = Script()) s->GoTo(kStateSetUp);
}

// The button's handler calls this only in kStateResults, where FinishRace has already made
// kStateNextRace the next state.
void HorseGame::NextRaceButton() {
  Continue();
  SilenceAnnouncer();
}

}  // namespace horse
