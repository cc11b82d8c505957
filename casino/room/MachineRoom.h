#pragma once
// What the special machines' rooms share: the one seat (the person at the
// keyboard, with a character off the screen), a machine button mirrored on its
// game-action menu command, the bill acceptor, and the room around a machine
// wrapper `M` whose room script `S` waits for the player in state `S::kIdle`.
//
// `M` answers Player(), Rules(), ResetMeters(), AmountOnTable(), BuyCredits(n)
// and SettleBeforeLeaving(); one that answers IsIdle() cannot be left while it
// is not. The room makes it on Init, runs `S`, plays its ambient sound while
// `S` is in its state `S::kIdle` (where it has one) and owns the extra sounds
// the machine plays on besides the room's two channels.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/room/OneGamblerRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/qorButton.h"
#include "framework/qorGame.h"
#include "framework/qorScript.h"
#include "framework/qorSound.h"

/// The one seat of a machine.
class MachineGambler : public Gambler {
 public:
  MachineGambler();
  /// Loads the bank and refreshes the room's bet display.
  void LoadBank();
};

/// A machine button whose enabled state is mirrored on `command` of the
/// game-action menu; what it does when pressed is the machine's.
class MachineButton : public qorButton {
 public:
  MachineButton(int32_t index, int32_t command) : index_(index), command_(command) {}
  int32_t GetIndex() const { return index_; }
  void Enable() override;
  void Disable() override;

 protected:
  int32_t index_;

 private:
  int32_t command_;
};

/// The bill acceptor: opens the credit dialog.
class MachineMoneyInsert : public qorButton {
 public:
  void Activate() override;
};

namespace casinoroom {
/// The game's clock in ticks, 0 without a game.
int32_t GameTime();
/// Reads each picture of `views` now, so the first animation using it starts smoothly.
void PreloadViews(std::initializer_list<int32_t> views);
}  // namespace casinoroom

template <class M, class S>
class MachineRoom : public OneGamblerRoom {
 public:
  /// `ambientSound` plays at most once every `ambientTicks` while the machine
  /// waits; `ownSounds` extra sounds are made for the machine.
  MachineRoom(int32_t ambientSound, int32_t ambientTicks, int32_t ownSounds)
      : MachineRoom("Slot Machines", 0, ambientSound, ambientTicks, ownSounds) {}
  /// A machine of its own title and room picture, without an ambient sound.
  MachineRoom(const char* title, int32_t picture) : MachineRoom(title, picture, kNoAmbientSound, 0, 0) {}

  ~MachineRoom() override {
    if (qorGame* game = GetGame()) game->SetTitle("");
    SetScript(nullptr);
    machine_.reset();
    ownSounds_.clear();
  }

  void Init() override {
    OneGamblerRoom::Init();
    nextAmbient_ = casinoroom::GameTime();
    if (!machine_) machine_ = std::make_unique<M>();
    SetScript(new S());
  }

  void Step() override {
    if constexpr (requires { S::kIdle; }) {
      if (ambientSound_ != kNoAmbientSound) {
        auto* script = dynamic_cast<S*>(GetScript());
        const ::Game* game = casinoroom::TheGame();
        if (script && script->GetState() == S::kIdle && game && game->BackgroundAudioEnabled()) PlayAmbientSound();
      }
    }
    CasinoRoom::Step();
  }

  /// The ambient sound on channel 0, unless it played within its period.
  void PlayAmbientSound() {
    const int32_t now = casinoroom::GameTime();
    if (now <= nextAmbient_) return;
    nextAmbient_ = now + ambientTicks_;
    if (qorSound* s = GetSound(0)) s->Play(ambientSound_, -1, nullptr, -1);
  }
  /// The next ambient sound may play at once.
  void ResetAmbientTimer() { nextAmbient_ = 0; }

  int32_t CanLeaveNow() override {
    if constexpr (requires(const M& m) { m.IsIdle(); }) return machine_ && !machine_->IsIdle() ? 0 : 1;
    return 1;
  }
  Gambler* GetCurrentGambler() override { return machine_ ? machine_->Player() : nullptr; }
  void ResetMachineMeters(Gambler*) override {
    if (machine_) machine_->ResetMeters();
  }
  /// Another person may sit down only while nothing is on the machine.
  int32_t CanChangePlayer(const char*) override {
    return !machine_ || !machine_->Rules() || (machine_->Rules()->Credits() == 0 && BetOnMachine() == 0) ? 1 : 0;
  }
  void GetAmountOnTable(int32_t, Money* out) override {
    if (machine_ && out) *out = machine_->AmountOnTable();
  }
  void BuyCredits(int32_t n) override {
    if (machine_) machine_->BuyCredits(n);
  }
  void RestartRound() override {}
  void SettleBeforeLeaving() override {
    if (machine_) machine_->SettleBeforeLeaving();
  }

  M* Machine() const { return machine_.get(); }

 protected:
  /// The coins bet on the machine's rules (there are some: Rules() is not null).
  virtual int32_t BetOnMachine() const = 0;
  /// A game-action command does what the machine's button for it does (the
  /// button of command `commands[i]` is button i), and nothing while that button
  /// is disabled: the menu obeys the buttons. False for a command of none.
  template <std::size_t N>
  bool PressButtonOf(int32_t command, const int32_t (&commands)[N]) {
    M* m = machine_.get();
    if (!m || !m->Rules()) return false;
    for (std::size_t i = 0; i < N; ++i) {
      if (commands[i] != command) continue;
      if (m->IsButtonEnabled(static_cast<int32_t>(i))) m->Press(static_cast<int32_t>(i));
      return true;
    }
    return false;
  }
  qorSound* OwnSound(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(ownSounds_.size()) ? ownSounds_[i].get() : nullptr;
  }

  std::unique_ptr<M> machine_;

 private:
  static constexpr int32_t kNoAmbientSound = -1;
  MachineRoom(const char* title, int32_t picture, int32_t ambientSound, int32_t ambientTicks, int32_t ownSounds)
      : ambientSound_(ambientSound), ambientTicks_(ambientTicks) {
    if (qorGame* game = GetGame()) game->SetTitle(title);
    SetPic(picture);
    for (int32_t i = 0; i < ownSounds; ++i) ownSounds_.push_back(std::make_unique<qorSound>());
  }

  std::vector<std::unique_ptr<qorSound>> ownSounds_;
  int32_t ambientSound_, ambientTicks_;
  int32_t nextAmbient_ = 0;
};
