#pragma once
// The info window of the tutorial panel: one page of the current record
// (its text and up to two pictures under it) in a bevelled grey box beside the
// topic it belongs to. Its height fits the text unless the page fixes it.

#include <cstdint>

#include "framework/qorOwnedFeatures.h"
#include "framework/qorPlane.h"

class TutorialPanel;
class qorRect;
class qorText;
class qorView;

class TutorialInfoBox : public qorPlane {
 public:
  static constexpr int32_t kFrames = 6;
  static constexpr int32_t kBuildSize = 50;
  static constexpr int32_t kMargin = 10;
  static constexpr int32_t kTextFont = 35;
  static constexpr int32_t kLineHeight = 12;
  /// The height a fitted page is laid out in before it is measured.
  static constexpr int32_t kFitLayoutHeight = 640;
  static constexpr int32_t kFramePriority = 501;
  static constexpr int32_t kTextPriority = 510;
  static constexpr int32_t kPicturePriority = 511;
  static constexpr int32_t kSecondPicturePriority = 512;
  /// Outer to inner: a dark-light-dark bevel around the face.
  static constexpr uint32_t kFrameColours[kFrames] = {0x505050, 0xffffff, 0x505050, 0xffffff, 0x505050, 0xdddddd};

  /// A hidden window of the panel (non-modal); the panel owns it.
  explicit TutorialInfoBox(TutorialPanel* panel);
  /// Tells the panel it is gone.
  ~TutorialInfoBox() override;

  void Build();
  /// A press inside lets go of a held panel, closes the window and lays the
  /// panel out; then the plane's own handling.
  int32_t HandleEvent(qorEvent* event) override;
  /// Shows page `page` of the panel's current record.
  void ShowPage(int32_t page);
  /// Hidden, no page, the titles plain.
  void Close();
  /// The window is shown and the last pointer position lies inside it.
  bool IsPointerInside() const;

  int32_t GetPageShown() const { return pageShown_; }
  qorText* GetText() const { return text_; }
  qorView* GetPicture(int32_t i) const { return i == 0 || i == 1 ? pictures_[i] : nullptr; }
  qorRect* GetFrame(int32_t i) const { return i >= 0 && i < kFrames ? frames_[i] : nullptr; }
  /// The panel goes first: the window no longer reports to it.
  void ForgetPanel() { panel_ = nullptr; }

 private:
  TutorialPanel* panel_;
  int16_t pageShown_ = -1;
  qorRect* frames_[kFrames] = {};
  qorText* text_ = nullptr;
  qorView* pictures_[2] = {};
  /// The frames, the text and the pictures, deleted before the plane goes.
  qorOwnedFeatures owned_;
};
