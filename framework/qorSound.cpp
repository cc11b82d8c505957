#include "framework/qorSound.h"

#include <memory>

#include "framework/qorGame.h"
#include "framework/qorScript.h"
#include "platform/runtime/Application.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Sounder.h"

namespace {
qorSound::EffectsQuery g_effectsQuery = nullptr;

/// Ticks between the frame's game time and the clock now.
int32_t ClockAhead() {
  qorGame* game = GetGame();
  return game ? qorGame::ReadClock() - game->GetTime() : 0;
}
}  // namespace

// A null manager stays null: the sound output then takes the application's
// default manager at each play, so a shared sound never holds a manager that is gone.
qorSound::qorSound(ResourceManager* resources) : resources_(resources) {}

qorSound::~qorSound() = default;

void qorSound::SetEffectsQuery(EffectsQuery query) { g_effectsQuery = query; }

bool qorSound::EffectsEnabled() { return g_effectsQuery ? g_effectsQuery() : true; }

Sounder* qorSound::Output() {
  VApplication* app = GetApplication();
  return app ? app->GetSounder() : nullptr;
}

int32_t qorSound::Play(int32_t number, int32_t volume, qorScript* caller, int32_t pan) {
  (void)volume;
  if (number != -1) number_ = number;
  if (pan != -1) pan_ = pan;
  int32_t length = 0;
  Sounder* output = Output();
  if (output && (forced_ || EffectsEnabled())) {
    if (playId_ != 0) output->EndSoundById(playId_, 1);
    playId_ = 0;
    length = output->PlaySound(number_, resources_, loopCount_, &playId_, -1, pan_, forced_ ? 1 : 0);
    if (length < 0) length = -1;  // loops for ever
  }
  if (caller) {
    // The wait counts from the clock now, not from the frame's start.
    caller->WakeAfter(length > 0 ? length + ClockAhead() : 0);
  }
  loopCount_ = 0;
  return length;
}

void qorSound::Stop() {
  if (playId_ == 0) return;
  if (Sounder* output = Output()) {
    output->EndSoundById(playId_, 1);
    playId_ = 0;
  }
}

int32_t qorSound::GetPosition() {
  if (playId_ == 0) return -1;
  Sounder* output = Output();
  return output ? output->GetPosition(playId_) : -1;
}

namespace {
std::unique_ptr<qorSound>& SharedSound(bool forced) {
  static std::unique_ptr<qorSound> effects, forcedSound;
  std::unique_ptr<qorSound>& sound = forced ? forcedSound : effects;
  if (!sound) {
    sound = std::make_unique<qorSound>(nullptr);
    sound->SetForced(forced ? 1 : 0);
  }
  return sound;
}
}  // namespace

qorSound* GetEffectsSound() {
  if (qorGame* game = GetGame(); game && game->EffectsSound()) return game->EffectsSound();
  return SharedSound(false).get();
}

qorSound* GetForcedSound() {
  if (qorGame* game = GetGame(); game && game->ForcedSound()) return game->ForcedSound();
  return SharedSound(true).get();
}

void qorSong::Play() {
  // The sound output owns what it streams; this one may sit in a resource cache.
  if (Sounder* output = qorSound::Output()) output->StartSong(new qorSong(GetResourceId(), GetManager()));
}

void qorSong::Install() {
  ResourceManager::SetCreator(kResSong, [](int32_t, int32_t id, ResourceManager* manager) -> Resource* {
    return new qorSong(id, manager);
  });
}
