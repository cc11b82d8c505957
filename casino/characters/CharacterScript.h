#pragma once
// The scripts that keep seated figures alive: CharacterScript, on a figure's
// body, blinks, now and then plays one of the character's idle habits, and
// speaks the lines it is asked for (talking head, lip-sync, an optional hand
// gesture), then wakes the game script that waits; ShadowBlinkScript, on a
// human's portrait head, only blinks.

#include <cstdint>

#include "framework/qorScript.h"

class ScriptedFigure;

class CharacterScript : public qorScript {
 public:
  enum State : int32_t {
    kBlink = 0,
    kAfterBlink = 1,
    kIdle = 10,
    kAfterIdle = 11,
    kSpeechRequested = 30,
    kSpeak = 31,
    kSpoken = 32,
    kSpeechOver = 33,
  };
  /// Pauses between blinks and after habits: 3 + RandomRange(3) seconds.
  static constexpr int32_t kPauseSeconds = 3;
  static constexpr int32_t kPauseSpread = 3;
  /// One habit per this many blinks minus the talk setting.
  static constexpr int32_t kHabitOdds = 30;

  explicit CharacterScript(ScriptedFigure* figure) : figure_(figure) {}
  void EnterState(int32_t state) override;

  /// The line to speak next (set by the character's speech).
  void SetLine(int32_t group, int32_t line, qorScript* caller, int32_t delay, int32_t requestTime);
  void SetLineNumber(int32_t line) { line_ = line; }
  int32_t GetGroup() const { return group_; }
  int32_t GetLine() const { return line_; }
  int32_t GetSpeakFlag() const { return speak_; }
  bool IsSpeaking() const { return GetState() >= kSpeechRequested && GetState() <= kSpeechOver; }
  /// Forgets the waiting caller (the line is cut without waking it).
  void ForgetCaller() { caller_.Set(nullptr); }

 private:
  void ShowBodyAtRest();
  int32_t PauseTicks() const;
  ScriptedFigure* figure_;
  int32_t group_ = 0;
  int32_t line_ = 0;
  qorCallerLink caller_;
  int32_t delay_ = 0;
  int32_t requestTime_ = 0;
  int32_t speak_ = 0;
};

class ShadowBlinkScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t blinkGroup_ = 1118;
};
