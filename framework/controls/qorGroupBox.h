#pragma once
// The etched frame with a title that groups controls in a dialog, in the greys
// of the system's dialogs. It draws nothing itself: Init builds two drawn
// rectangles and a title text in its plane (which owns them from then on, as
// cast members) and the box keeps their colours, priorities and visibility in
// step with its own. Moving or resizing the box takes effect at the next Init.

#include <cstdint>
#include <string>

#include "framework/qorFeature.h"

class qorRect;
class qorText;

class qorGroupBox : public qorFeature {
 public:
  /// Justify flags of the title: centred, at the top.
  static constexpr int32_t kTitleJustify = 0x24;

  qorGroupBox();
  /// Frees only the title string: the parts belong to the plane.
  ~qorGroupBox() override;

  /// Builds and places the frames and the title text.
  void Init() override;
  /// Own priority p; the first frame p + 1, the second p, the title p + 2.
  void SetPriority(int32_t priority) override;
  void Hide() override;
  /// Shows the frames, and the title text when a title is set.
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override { qorFeature::SetPosition(x, y); }
  void SetSize(int32_t width, int32_t height) override { qorFeature::SetSize(width, height); }

  /// The title (null: none); an existing title text follows at once.
  void SetTitle(const char* title);
  const char* GetTitle() const { return hasTitle_ ? title_.c_str() : nullptr; }
  void SetTitleFont(int32_t font);

  void SetFaceColour(uint8_t red, uint8_t green, uint8_t blue);
  void SetHighlightColour(uint8_t red, uint8_t green, uint8_t blue);
  void SetShadowColour(uint8_t red, uint8_t green, uint8_t blue);
  void SetFaceColourRGB(uint32_t rgb);
  void SetHighlightColourRGB(uint32_t rgb);
  void SetShadowColourRGB(uint32_t rgb);
  uint32_t GetFaceColour() const { return face_; }

  qorRect* GetFirstFrame() const { return first_; }
  qorRect* GetSecondFrame() const { return second_; }
  qorText* GetTitleText() const { return titleText_; }

 private:
  /// The title text takes the title, sized to its one-line width + 8 (at most
  /// the box's width less 15) and one line high.
  void MeasureTitle();

  uint32_t face_;
  uint32_t highlight_;
  uint32_t shadow_;
  qorRect* first_ = nullptr;
  qorRect* second_ = nullptr;
  qorText* titleText_ = nullptr;
  std::string title_;
  bool hasTitle_ = false;
  int32_t titleFont_ = -1;
};
