#pragma once
// The marquee of the three-line machines: one line of amber text in the
// crown's window that scrolls in from the right and out to the left, stops in
// the middle to show the progressive jackpot live, and flashes a prize. On the
// broken machine it scrolls garbled texts between the greetings.

#include <cstdint>
#include <memory>

#include "framework/qorProp.h"

class qorText;

class SlotsTextScroller : public qorProp {
 public:
  static constexpr int32_t kFont = 53;
  static constexpr int32_t kFlashPeriod = 20;  // ticks between two changes of a flashing text
  static constexpr int32_t kScrollTicks = 8;   // a scrolling text moves every 8 ticks ...
  static constexpr int32_t kScrollStep = 10;   // ... by 10 pixels to the left
  static constexpr int32_t kGreetingCount = 6, kBrokenTextCount = 5;
  static const char* const kGreetings[kGreetingCount];
  static const char* const kBrokenTexts[kBrokenTextCount];

  /// The box from (left, top) to (right, bottom); hidden until started.
  SlotsTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t priority);
  ~SlotsTextScroller() override;

  void SetBroken(bool broken) { broken_ = broken; }
  void Hide() override;
  void Step() override;
  /// On to the next text of the sequence (and shows the marquee).
  void NextMessage();
  /// Flashes `text` centred `count` times, then starts the sequence again.
  void ShowFlashing(const char* text, int32_t count);

  // What the marquee shows, for its tests.
  const char* Text() const;
  int32_t TextX() const { return textX_; }
  int32_t SequenceStep() const { return step_; }
  bool Flashing() const { return flashing_; }
  bool TextShown() const;
  /// The progressive jackpot the game's slot denomination plays for, dollars.
  static int32_t CurrentJackpot();
  /// The growth of that jackpot that ends its live display, dollars.
  static int32_t JackpotGrowth();

 private:
  void PickRandomMessage();
  void FlashJackpot(int32_t count);
  void ShowCentred(const char* text);
  void SetLine(const char* text);
  void PlaceText(int32_t x);
  bool IsFlashDue();
  void FormatJackpot();

  int32_t left_, top_, right_, bottom_;
  bool broken_ = false;
  std::unique_ptr<qorText> text_;
  int32_t step_ = 0;
  int32_t textWidth_ = 0;
  int32_t textX_ = 0;
  int32_t messageIndex_ = -1;
  int32_t flashClock_ = 0;
  int32_t flashCount_ = 0;
  int32_t flashesWanted_ = 0;
  char jackpotText_[16] = "";
  int32_t jackpotStart_ = 0;
  int32_t jackpotGrowth_ = 0;
  bool flashing_ = false;
};
