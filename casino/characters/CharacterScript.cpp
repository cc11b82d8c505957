/*
 * Runs a seated figure as a state machine in which a state starts an animation or asks for a
 * wake-up, and names the state to follow. At rest the figure alternates between a blink and a
 * pause, with a habit slipped in at times. A spoken line passes through the four states from
 * kSpeechRequested to kSpeechOver, which wakes the waiting script and returns to blinking. A cycle
 * built with the script as its client is what carries the script on when it ends.
 */
#include "casino/characters/CharacterScript.h"

#include "casino/Game.h"
#include "casino/characters/Character.h"
#include "casino/characters/ScriptedFigure.h"
#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "framework/qorRailCycle.h"
#include "platform/system/StartupValues.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

int32_t TalkSetting() {
  const Game* game = GetCasinoGame();
  return game ? game->GetAttitude() : 0;
}

// Without a game speech counts as on, whereas the talk setting then counts as 0.
bool SpeechOn() {
  const Game* game = GetCasinoGame();
  return game == nullptr || game->SpeechEnabled() != 0;
}

bool MegaBlinks() {
  const Game* game = GetCasinoGame();
  return game && game->GetMegaBlinks();
}

/// The body at rest: its view at cel 0, or at its last cel when the body and
/// the head are one picture (a human's portrait).
void ShowRest(qorProp* body, int32_t bodyView, int32_t headView) {
  // The view is set first because LastCel depends on the picture being shown.
  body->SetView(bodyView);
  body->SetCel(headView == bodyView ? body->LastCel() : 0);
}

}  // namespace

// Only stores the request; the line starts once the script enters kSpeechRequested.
void CharacterScript::SetLine(int32_t group, int32_t line, qorScript* caller, int32_t delay, int32_t requestTime) {
  group_ = group;
  line_ = line;
  caller_.Set(caller);
  delay_ = delay;
  requestTime_ = requestTime;
}

// RandomRange(3) gives 0 to 2, so a pause lasts 3, 4 or 5 seconds.
int32_t CharacterScript::PauseTicks() const {
  if (MegaBlinks()) return 0;
  return (kPauseSeconds + static_cast<int32_t>(RandomRange(kPauseSpread))) * kTicksPerSecond;
}

void CharacterScript::ShowBodyAtRest() {
  const Character& figure = figure_->GetFigure();
  qorProp* body = figure.GetBodyProp();
  if (body) ShowRest(body, figure.GetBodyView(), figure.GetHeadView());
}

void CharacterScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  ScriptedFigure* moves = figure_;
  const Character* c = &moves->GetFigure();
  qorProp* head = c->GetHeadProp();
  qorProp* body = c->GetBodyProp();
  if (!head || !body) return;
  const int32_t talk = TalkSetting();
  switch (state) {
    case kBlink: {
      if (c->GetBlinkSync() == 0) {
        WakeAfter(0);
        return;
      }
      head->Show();
      ShowBodyAtRest();
      head->SetView(c->GetBlinkHeadView(moves->IsLeftHalf() ? 0 : 1));
      head->SetCel(0);
      auto* cycle = new qorRailCycle(this);
      head->SetCycle(cycle);
      cycle->SetSound(c->GetSpeechSound());
      cycle->QueueRandomSync(c->GetBlinkSync());
      const Game* game = GetCasinoGame();
      // With a talk setting of 10 the draw is from 20 values, so one blink in 20 leads to a habit.
      // The no-habits switch is tested last and wins over mega habits; a setting of 0 or low
      // memory rules habits out whatever was drawn.
      int32_t r = static_cast<int32_t>(RandomRange(kHabitOdds - talk));
      if (game && game->GetMegaHabits()) r = 0;
      if (game && game->GetNoHabits()) r = 1;
      SetNextState(talk != 0 && r == 0 && !Startup().lowMemory ? kIdle : kAfterBlink);
      return;
    }
    case kAfterBlink:
    case kAfterIdle:
      SetNextState(kBlink);
      WakeAfter(PauseTicks());
      return;
    case kIdle: {
      SetNextState(kAfterIdle);
      if (moves->GetIdleCount() == 0) {
        WakeAfter(0);
        return;
      }
      const int32_t i = static_cast<int32_t>(RandomRange(moves->GetIdleCount()));
      auto* cycle = new qorRailCycle(this);
      body->SetCycle(cycle);
      // The head stays hidden through the pause after the habit, until the next kBlink shows it
      // and puts the body back at rest.
      head->Hide();
      body->SetView(moves->GetIdleView(i));
      body->SetCel(0);
      cycle->SetSound(c->GetSpeechSound());
      cycle->QueueRandomSync(moves->GetIdleSync(i));
      return;
    }
    case kSpeechRequested:
      SetNextState(kSpeak);
      WakeAfter(0);
      return;
    case kSpeak: {
      SetNextState(kSpoken);
      // Even with speech off the script goes on through kSpoken and kSpeechOver, so the waiting
      // caller is still woken.
      if (!SpeechOn()) {
        WakeAfter(0);
        return;
      }
      head->Show();
      head->SetView(c->GetHeadView());
      head->SetCel(0);
      speak_ = 1;
      if (moves->GetGestureView() == 0) {
        ShowBodyAtRest();
      } else {
        DebugPrint("Doing hand animation.\n");
        // With a gesture the line itself is left to chance: a setting of 4 gives a limit of 64, so
        // 64 of the 256 draws speak. Without a gesture the line is always spoken.
        speak_ = static_cast<int32_t>(RandomRange(256)) < talk / 16.0 * 256.0 ? 1 : 0;
        // Just one cycle may carry the script on. When the mouth moves too, the gesture gets no
        // client and the state lasts as long as the speech.
        auto* gesture = new qorRailCycle(speak_ ? nullptr : this);
        body->SetView(moves->GetGestureView());
        body->SetCel(0);
        body->SetCycle(gesture);
        gesture->SetRestCel(body->LastCel());
        gesture->QueueRandomSync(moves->GetGestureSync());
      }
      if (speak_) {
        auto* mouth = new qorRailCycle(this);
        head->SetCycle(mouth);
        mouth->SetSound(c->GetSpeechSound());
        // The line is read from the speech volume, through the head's manager.
        ResourceManager* own = head->GetResourceManager();
        head->SetResourceManager(moves->GetSpeechResources());
        mouth->QueueSync(group_, line_);
        // Only the line comes from the speech volume; the head gets its own manager back for its
        // later pictures.
        head->SetResourceManager(own);
      }
      return;
    }
    case kSpoken:
      SetNextState(kSpeechOver);
      WakeAfter(0);
      return;
    case kSpeechOver: {
      ShowBodyAtRest();
      // The delay counts from the request, so time spent speaking is taken off: a delay of 300
      // requested at 1000 leaves 120 at 1180, and nothing at 1400.
      int32_t wait = delay_ - (qorGame::ReadClock() - requestTime_);
      if (delay_ < 1 || wait < 0) wait = 0;
      qorScript* caller = caller_.Get();
      // The link is emptied before the wake-up, so this caller cannot be woken twice for one line.
      caller_.Set(nullptr);
      if (caller) caller->WakeAfter(wait);
      SetNextState(kBlink);
      WakeAfter(0);
      return;
    }
    default:
      return;
  }
}

// State 0 blinks and the other state pauses for 3 to 5 seconds, each naming the other as next. The
// mega blinks switch has no effect here.
void ShadowBlinkScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  qorProp* head = GetClientAs<qorProp>();
  if (!head) return;
  if (state == 0) {
    auto* cycle = new qorRailCycle(this);
    head->SetCycle(cycle);
    cycle->QueueRandomSync(blinkGroup_);
    SetNextState(1);
  } else {
    SetNextState(0);
    WakeAfter((CharacterScript::kPauseSeconds + static_cast<int32_t>(RandomRange(CharacterScript::kPauseSpread))) *
              kTicksPerSecond);
  }
}
