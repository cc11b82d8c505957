#pragma once
// A seat's speech balloon: shows the last line its player added to the chat
// and fades out over the balloon time of the chat settings. A click on it
// hides it (not while a line is being typed).

#include <cstdint>

#include "framework/qorProp.h"
#include "framework/qorScript.h"

class qorText;

class ChatBalloon : public qorProp {
 public:
  static constexpr int32_t kPriority = 996;
  static constexpr int32_t kTextPriority = 997;
  /// The fade script's resting state (typing into the balloon).
  static constexpr int32_t kResting = 3;

  ChatBalloon(int32_t x, int32_t y, int32_t style);
  ~ChatBalloon() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Hide() override;
  void SetPosition(int32_t x, int32_t y) override;

  /// Shows `text` at full strength and starts the fade afresh.
  void ShowLine(const char* text);
  /// Shown at full strength, empty, resting until the typed line is done.
  void ShowForTyping();
  qorText* Text() const { return text_; }
  int32_t Style() const { return style_; }
  uint8_t Opacity() const { return opacity_; }
  uint8_t FadeStep() const { return fadeStep_; }
  uint8_t SecondsLeft() const { return secondsLeft_; }

 private:
  friend class ChatBalloonScript;
  qorText* text_ = nullptr;
  uint8_t opacity_ = 0;
  uint8_t fadeStep_ = 0;
  uint8_t secondsLeft_ = 0;
  int32_t style_ = 0;
};

class ChatBalloonScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};
