#pragma once
// The name plaque under a seated figure: a picture with the player's name and
// bank, an animated highlight while it is the player's turn, and (offline) a
// click that opens the seat's menu.

#include <cstdint>

#include "framework/qorView.h"

class BoardCharacter;
class qorProp;
class qorText;

class Plaque : public qorView {
 public:
  static constexpr int32_t kNameFont = 4;
  static constexpr int32_t kBankFont = 4;
  static constexpr int32_t kPartialBankFont = 3;
  static constexpr int32_t kLineHeight = 20;
  static constexpr int32_t kCentred = 0x30;
  static constexpr int32_t kLinePriority = 10;
  static constexpr int32_t kHighlightPriority = 1000;
  static constexpr int32_t kHighlightSpeed = 6;
  // Where the lines sit on the plaque.
  static constexpr int32_t kNameX = 18, kNameY = 12, kNameMargin = 30;
  static constexpr int32_t kMovedNameX = 10, kMovedNameY = 8;
  static constexpr int32_t kBankX = 6, kBankY = 29, kBankMargin = 6;

  explicit Plaque(BoardCharacter* owner);
  /// Deletes the name line, the highlight and the bank line.
  ~Plaque() override;

  void SetPlaqueView();
  /// Places the plaque for a seat at (x, y); an existing name line follows.
  void SetPlaquePosition(int32_t seatX, int32_t seatY);
  void SetName(const char* text);
  void SetBankText(const char* text);
  void ShowHighlight();
  void HideHighlight();
  void Show() override;
  void Hide() override;
  int32_t HandleEvent(qorEvent* event) override;

  qorText* GetNameLine() const { return nameLine_; }
  qorText* GetBankLine() const { return bankLine_; }
  qorProp* GetHighlight() const { return highlight_; }
  /// The owner is gone: the plaque no longer reaches it.
  void ForgetOwner() { owner_ = nullptr; }

 private:
  qorText* MakeLine(qorText*& slot, int32_t font);
  BoardCharacter* owner_;
  qorProp* highlight_ = nullptr;  // all three tethered: they also sit in the plane
  qorText* nameLine_ = nullptr;
  qorText* bankLine_ = nullptr;
  int32_t pressed_ = 0;
};
