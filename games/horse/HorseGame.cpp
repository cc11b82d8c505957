/*
 * Sets up and tears down the track's controller and turns the announcer's decisions into sound. A
 * call from the race passes through Calls to the announcer's rules, and Kick then wakes the
 * announcer's script. The script asks the rules what the new state plays, and a cued line wakes it
 * again when it ends. PrepareRace must run before a ticket is submitted, since it makes the wallet
 * that pays for it.
 */
#include "games/horse/HorseGame.h"

#include <cstdio>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "framework/qorSound.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "games/horse/HorseRoom.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Application.h"

namespace horse {
namespace {

// Set by the constructor and cleared by the destructor, so only one controller can be reached at a
// time.
HorseGame* gGame = nullptr;
// The person's figure stands off the screen: the track has no seats.
constexpr int32_t kOffScreen = -150;

}  // namespace

HorseGame* TheHorseGame() { return gGame; }

ResourceManager* Resources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

qorText* MakeText(qorOwnedFeatures& owner, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h, int32_t priority,
                  int32_t justify) {
  qorText* t = owner.Make<qorText>();
  if (qorPlane* plane = casinoroom::TablePlane()) t->SetPlane(plane);
  t->SetFont(font);
  t->Init();
  t->SetWidth(w);
  t->SetHeight(h);
  t->SetJustify(justify);
  t->SetPosition(x, y);
  t->SetPriority(priority);
  // The text starts empty and hidden, so the caller fills and shows it. The owner passed in keeps
  // it, and the returned pointer is only for use.
  t->SetText("");
  t->Hide();
  return t;
}

void DollarText(char* out, int32_t dollars) {
  out[0] = '$';
  // The terminator is needed because the amount is appended to what out already holds. The caller
  // supplies room for the sign, the amount and the end.
  out[1] = '\0';
  const Money m = MakeMoney(dollars, 0);
  AppendMoneyText(out, &m, false, true);
}

void HorseButton::Activate() {
  // The state is reset before the action, so the button isn't touched again after an action that
  // might remove it.
  SetState(0);
  if (action_) action_();
}

HorsePlayer::HorsePlayer() : Gambler(0) {
  MakeOwnBank();
  auto* character = new BoardCharacter(kOffScreen, kOffScreen);
  SetCharacter(character);
}

// --- the controller -----------------------------------------------------------------

HorseGame::HorseGame() {
  gGame = this;
  ClearOdds(odds_);
}

HorseGame::~HorseGame() {
  DeleteBetBox();
  results_.Clear();
  for (auto& h : horses_) h.reset();
  for (auto& m : markers_) m.reset();
  raceOverlay_.reset();
  startOverlay_.reset();
  announcerProp_.reset();
  // The wallet was built on a plain pointer to the player, so it goes first. gGame is cleared
  // last, which keeps TheHorseGame() answering while the parts are destroyed.
  wallet_.reset();
  player_.reset();
  gGame = nullptr;
}

HorseRoomScript* HorseGame::Script() const {
  HorseRoom* room = TheHorseRoom();
  return room ? dynamic_cast<HorseRoomScript*>(room->GetScript()) : nullptr;
}

int32_t HorseGame::State() const {
  HorseRoomScript* s = Script();
  // Without a room script the state is -1, which matches no RoomState, so tests for a given state
  // simply fail.
  return s ? s->Current() : -1;
}

void HorseGame::Continue() {
  if (HorseRoomScript* s = Script()) s->WakeAfter(0);
}

// --- the announcer's channels --------------------------------------------------------

qorSound* HorseGame::Channel(AnnouncerChannel channel) const {
  HorseRoom* room = TheHorseRoom();
  if (!room) return nullptr;
  switch (channel) {
    case AnnouncerChannel::kVoice1: return room->Voice(0);
    case AnnouncerChannel::kVoice2: return room->Voice(1);
    case AnnouncerChannel::kRoom1: return room->GetSound(0);
    case AnnouncerChannel::kRoom2: return room->GetSound(1);
    case AnnouncerChannel::kNone: break;
  }
  return nullptr;
}

void HorseGame::PlayLine(const AnnouncerPlay& play, qorScript* caller) {
  qorSound* s = Channel(play.channel);
  qorScript* cue = play.cue ? caller : nullptr;
  int32_t number = 0;
  if (play.line == kStartSignal) number = horseres::kSoundStartBell;
  else if (play.line == kStartSound) number = horseres::kSoundStartRoar;
  else if (play.line >= 0)
    number = horseres::kAnnouncerSounds + horseres::kAnnouncerVoiceStride * announcer_.Voice() + play.line;
  if (!s || number == 0) {
    // Nothing to play: the script goes on at once.
    if (cue) cue->WakeAfter(0);
    return;
  }
  s->Play(number, -1, cue, -1);
}

void HorseGame::StopVoices() {
  HorseRoom* room = TheHorseRoom();
  if (!room) return;
  for (int32_t v = 0; v < 2; ++v)
    if (qorSound* s = room->Voice(v)) s->Stop();
}

void HorseGame::SilenceAnnouncer() {
  // The rules fall silent first, then the sounds stop, and last the script is sent to idle and
  // woken, so that it doesn't go on waiting for a line that was cut off.
  announcer_.Silence();
  StopVoices();
  if (announcerProp_ && announcerProp_->GetScript()) {
    qorScript* s = announcerProp_->GetScript();
    s->SetNextState(kIdle);
    s->WakeAfter(0);
  }
}

bool HorseGame::Kick(bool made) {
  // Without a script the result is still passed back, so the race learns whether its call was
  // made.
  if (!made || !announcerProp_ || !announcerProp_->GetScript()) return made;
  qorScript* s = announcerProp_->GetScript();
  s->SetNextState(announcer_.NextState());
  s->WakeAfter(announcer_.WakeDelay() > 0 ? announcer_.WakeDelay() : 0);
  return true;
}

bool HorseGame::Calls::CallEarly(const std::array<int32_t, 3>& h) { return game_.Kick(game_.announcer_.CallEarly(h)); }
bool HorseGame::Calls::CallMidRace(const std::array<int32_t, 3>& h) {
  return game_.Kick(game_.announcer_.CallMidRace(h));
}
bool HorseGame::Calls::CallOrder(const std::array<int32_t, kHorseCount>& h) {
  return game_.Kick(game_.announcer_.CallOrder(h));
}
bool HorseGame::Calls::CallLate(const std::array<int32_t, 3>& h) { return game_.Kick(game_.announcer_.CallLate(h)); }
bool HorseGame::Calls::CallTiedLeaders() { return game_.Kick(game_.announcer_.CallTiedLeaders()); }
void HorseGame::Calls::CallSurge(int32_t horse) {
  // A surge cuts off the line being spoken, but only on the two voice channels; the room's own
  // sounds play on.
  game_.StopVoices();
  game_.announcer_.CallSurge(horse);
  game_.Kick(game_.announcer_.Talking());
}

void HorseGame::SetResultButtonEnabled(bool on) {
  if (!resultButton_) return;
  if (on)
    resultButton_->Enable();
  else
    resultButton_->Disable();
}

void HorseAnnouncerScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  HorseGame* g = TheHorseGame();
  if (!g) return;
  HorseAnnouncer& a = g->Announcer();
  const AnnouncerAction act = a.EnterState(state);
  // A negative value leaves the button as it is, 1 enables it and any other value disables it.
  if (act.resultButton >= 0) g->SetResultButtonEnabled(act.resultButton == 1);
  if (act.startRace) {
    if (HorseRoomScript* room = g->Script()) room->GoTo(kStateRunning);
  }
  bool cued = false;
  for (const AnnouncerPlay& p : act.plays) {
    if (p.channel == AnnouncerChannel::kNone) continue;
    cued |= p.cue;
    g->PlayLine(p, p.cue ? this : nullptr);
  }
  (void)cued;  // a cued line wakes the script into the next state
}

// --- the player --------------------------------------------------------------------

void HorseGame::PrepareRace() {
  // Made once and kept, so the loaded bank and its wallet carry over from race to race.
  if (!player_) {
    player_ = std::make_unique<HorsePlayer>();
    if (GamblersBank* bank = player_->GetBank()) bank->Load();
    wallet_ = std::make_unique<GamblerWallet>(player_.get());
  }
  SetUpBetting();
  if (!announcerProp_) {
    announcerProp_ = std::make_unique<qorProp>();
    if (qorPlane* plane = casinoroom::TablePlane()) announcerProp_->SetPlane(plane);
    announcerProp_->Init();
    announcerProp_->Hide();
    announcerProp_->SetScript(new HorseAnnouncerScript());
  }
  // Betting is entered last, when the player, the wallet and the announcer's script all exist.
  if (HorseRoomScript* s = Script()) s->GoTo(kStateBetting);
}

}  // namespace horse
