/*
 * Runs the casino floor room: it hosts the Navigator, signs players in, plays the music and speaks
 * ambient lines at intervals. Init builds the parts and may open the sign-in dialog, whose
 * callback reaches OnLoginClosed; Step then updates the race screens and times the keno call and
 * the ambient lines. Room0Script re-enters state 0 to animate the props. The script and the
 * sign-in callback find the room through a file-level pointer, which the constructor sets and the
 * destructor clears.
 */
#include "floor/Room0.h"

#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "floor/FloorResources.h"
#include "floor/FloorSounds.h"
#include "floor/Navigator.h"
#include "framework/qorSound.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"
#include "players/LoginDialog.h"
#include "players/LoginListBox.h"

namespace {
Room0* g_floor = nullptr;
// Kept outside the room, so a floor built again continues the same order where it stopped, unless
// Init deals a new one.
int32_t g_ambientOrder[floorres::kAmbientLineCount] = {};
int32_t g_ambientIndex = 0;

Sounder* TheSounder() {
  VApplication* app = GetApplication();
  return app ? app->GetSounder() : nullptr;
}

bool BackgroundAudioOn() {
  const Game* g = GetCasinoGame();
  return g != nullptr && g->BackgroundAudioEnabled() != 0;
}

/// The Controls tab switched background audio: off silences the ambient line
/// (the tab itself stops the music).
void OnBackgroundAudio(CasinoRoom* room, bool on) {
  if (auto* floor = dynamic_cast<Room0*>(room); floor != nullptr && !on) floor->StopAmbientSound();
}
}  // namespace

Room0* CurrentFloorRoom() { return g_floor; }

qorRoom* BuildCasinoFloor() { return new Room0(); }

const int32_t* Room0::GetAmbientOrder() { return g_ambientOrder; }
int32_t Room0::GetAmbientIndex() { return g_ambientIndex; }

Room0::Room0() {
  // The floor is always offline: a session still open here ends first.
  if (Game* g = GetCasinoGame(); g != nullptr && g->IsInternetMode()) g->EndInternetSession();
  g_floor = this;
  SetBackgroundAudioHook(OnBackgroundAudio);
  const Game* g = GetCasinoGame();
  // With someone already signed in, no welcome is due and Init starts the music itself; otherwise
  // that is left to OnLoginClosed.
  welcomed_ = g != nullptr && g->CountPlayers(1) >= 1 ? 1 : 0;
  SetPic(floorres::kPicEntrance);
}

// If a newer floor has already been built, the pointer and the hook belong to it and stay as they
// are.
Room0::~Room0() {
  // The script reaches the floor through this pointer; it must not outlive the room.
  if (g_floor == this) {
    g_floor = nullptr;
    SetBackgroundAudioHook(nullptr);
  }
  navigator_.reset();
  ambient_.reset();
}

void Room0::Init() {
  ambientTicks_ = 0;
  CasinoRoom::Init();
  if (!navigator_) navigator_ = std::make_unique<Navigator>(this);
  const int32_t area = Navigator::GetCurrentArea();
  navigator_->GoArea(area != 0 ? area : Navigator::kAreaEntrance, 1);
  VApplication* app = GetApplication();
  if (!ambient_) ambient_ = std::make_unique<qorSound>(app ? app->GetDefaultResourceManager() : nullptr);
  Game* g = GetCasinoGame();
  if (players::GetLoginDialog() == nullptr && g != nullptr && g->GetPlayerCharacter() == -1) {
    ShuffleAmbientLines();
    // Signing in welcomes the player to this floor.
    players::LoginDialog* dialog = players::ShowSignInDialog(players::SignInMode::kSignIn, nullptr, [](PlayerRecord*) {
      // Looks the floor up at closing time instead of capturing this, since the room could be gone
      // by then.
      if (Room0* floor = CurrentFloorRoom()) floor->OnLoginClosed();
    });
    // Started for internet play: the listed player signs in at once and the
    // network waiting room follows.
    if (dialog != nullptr && g->GetAutoReturnRoom() != 0 && dialog->GetList() != nullptr &&
        dialog->GetList()->GetCount() > 0) {
      dialog->GetButton(players::LoginButton::kOk)->Activate();
      g->RequestRoom(kRoomNetworkWaiting);
    }
  }
  SetScript(new Room0Script());
  Sounder* sounder = TheSounder();
  // If sign-in finished during this Init, OnLoginClosed may already have started the song; the
  // GetSong check keeps it from starting over.
  if (welcomed_ == 1 && BackgroundAudioOn() && sounder != nullptr && sounder->GetSong() == nullptr) {
    sounder->PlaySong(kSongCasinoFloor);
    ambient_->SetForced(1);
  }
}

int32_t Room0::HandleEvent(qorEvent* event) { return CasinoRoom::HandleEvent(event); }

void Room0::OnLoginClosed() {
  if (welcomed_ == 0 && BackgroundAudioOn()) {
    if (ambient_) ambient_->SetForced(1);
    if (Sounder* sounder = TheSounder()) sounder->PlaySong(kSongCasinoFloor);
    const Game* g = GetCasinoGame();
    if (g != nullptr && g->GetAutoReturnRoom() == 0) PlayAmbientSound(floorres::kSoundWelcome);
  }
  // Set even with background audio off, so the welcome is considered only once per room.
  welcomed_ = 1;
}

void Room0::Step() {
  CasinoRoom::Step();
  ++ambientTicks_;
  const Game* g = GetCasinoGame();
  if (navigator_ && g) navigator_->UpdateRaceScreens(g->GetTime());
  const int32_t t = g ? g->kenoNextGameTime - g->GetTime() : -1;
  // A negative kenoNextGameTime counts as no game due. PlayAmbientSound resets ambientTicks_, so
  // the call pushes the next ambient line back by a full interval.
  if (g && g->kenoNextGameTime >= 0 && t >= kKenoCallEarliest && t <= kKenoCallLatest) {
    PlayAmbientSound(floorres::kSoundKenoCall);
  } else if (ambientTicks_ >= kAmbientInterval) {
    ambientTicks_ = 0;
    DebugPrint("Saying an ambient line...%d\n", g_ambientIndex);
    SayNextAmbientLine();
  }
}

void Room0::PlayAmbientSound(int32_t sound) {
  ambientTicks_ = 0;
  if (BackgroundAudioOn() && ambient_ && ambient_->GetPosition() == -1) ambient_->Play(sound, -1, nullptr, -1);
}

void Room0::SayNextAmbientLine() {
  ambientTicks_ = 0;
  if (!ambient_ || ambient_->GetPosition() != -1) return;
  const int32_t entry = g_ambientOrder[g_ambientIndex];
  // An entry outside the range leads to a fresh shuffle and silence this time; the next try comes
  // a full interval later, since ambientTicks_ is already 0.
  if (entry < floorres::kSoundWelcome || entry > floorres::kSoundLastAmbient) {
    ShuffleAmbientLines();
    return;
  }
  PlayAmbientSound(entry);
  if (++g_ambientIndex >= floorres::kAmbientLineCount) ShuffleAmbientLines();
}

void Room0::ShuffleAmbientLines() {
  g_ambientIndex = 0;
  bool used[floorres::kAmbientLineCount] = {};
  for (int32_t& entry : g_ambientOrder) entry = -1;
  for (int32_t& entry : g_ambientOrder) {
    uint32_t r;
    // Draws again until it hits an unused number, so each line comes up once per round. One is
    // always left, as there are as many entries as numbers.
    do {
      r = RandomRange(floorres::kAmbientLineCount);
    } while (used[r]);
    used[r] = true;
    entry = floorres::kSoundFirstAmbient + static_cast<int32_t>(r);
  }
}

void Room0::ApplyPlayers(PlayerRecord records[kSeatCount]) {
  CasinoRoom::ApplyPlayers(records);
  if (ambient_) ambient_->SetForced(static_cast<int8_t>(records[0].backgroundAudio));
}

void Room0::StopAmbientSound() {
  if (ambient_) ambient_->Stop();
}

void Room0::AnimateAmbientProps() {
  if (navigator_) navigator_->AnimateAmbient();
}

void Room0Script::EnterState(int32_t state) {
  qorScript::EnterState(state);
  if (state != 0) return;
  if (Room0* floor = CurrentFloorRoom()) floor->AnimateAmbientProps();
  // Naming state 0 again and waking after kPropAnimationTicks makes the state repeat, with a new
  // random pick of props each time.
  SetNextState(0);
  WakeAfter(Room0::kPropAnimationTicks);
}
