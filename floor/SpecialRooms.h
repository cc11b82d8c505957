#pragma once
// The rooms around the casino floor: the first-choice screen (9014), the
// credits (9006) and the end screen (9004).

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "framework/controls/qorButton.h"
#include "framework/qorRoom.h"
#include "framework/qorScript.h"

class qorCheckBox;
class qorProp;
class qorView;

// ---- the first-choice screen --------------------------------------------------

/// One of the two choices: 0 the casino floor, 1 online play.
class GameChoiceButton : public qorButton {
 public:
  explicit GameChoiceButton(int32_t choice) : choice_(choice) {}
  void Activate() override;
  int32_t GetChoice() const { return choice_; }

 private:
  int32_t choice_;
};

/// Room 9014: the casino or online play, and a box that turns the screen off
/// for later starts.
class Room0Minus1 : public CasinoRoom {
 public:
  static constexpr const char* kShowKey = "showRoom0Minus1";
  static constexpr int32_t kButtonPriority = 2, kAnimationPriority = 3, kBoxPriority = 4;
  Room0Minus1();
  /// Writes "showRoom0Minus1" = 0 when the box was unchecked.
  ~Room0Minus1() override;
  void Init() override;

  GameChoiceButton* GetButton(int32_t i) const { return buttons_[i].get(); }
  qorCheckBox* GetShowAgainBox() const { return showAgain_.get(); }

 private:
  std::unique_ptr<GameChoiceButton> buttons_[2];
  std::unique_ptr<qorProp> animation_;
  std::unique_ptr<qorCheckBox> showAgain_;
};

// ---- the credits ------------------------------------------------------------------

/// Room 9006: the credits picture climbs through a window of the room's art
/// while a song plays; a click or a key goes back to the floor.
class RoomCredits : public qorRoom {
 public:
  static constexpr int32_t kRollX = 325, kRollStartY = 400;
  static constexpr int32_t kRollPriority = 10;
  static constexpr int32_t kScrollTicks = 4;
  RoomCredits();
  ~RoomCredits() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  qorView* GetRoll() const { return roll_.get(); }
  /// The roll's top edge now.
  static int32_t GetRollY();

 private:
  std::unique_ptr<qorView> roll_;
};

class RoomCreditsScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

// ---- the end screen ------------------------------------------------------------------

/// Room 9004, the last room of every run: one of three splash pictures in turn
/// from run to run, then the program quits after 5 seconds or at a click or key.
class RoomEnd : public qorRoom {
 public:
  static constexpr const char* kSplashKey = "LastSplash";
  static constexpr int32_t kWaitSeconds = 5;
  RoomEnd();
  ~RoomEnd() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  /// The splash picture for a stored "LastSplash" (outside 0..2 counts as 0).
  static int32_t SplashFor(int32_t stored);
};

class RoomEndScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

qorRoom* BuildFirstChoiceRoom();
qorRoom* BuildCreditsRoom();
qorRoom* BuildEndRoom();
