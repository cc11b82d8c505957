#pragma once
// The Controls tab of the game options dialog: the presentation settings of
// the human at the keyboard (animations, sound effects, speech, background
// audio, playing alone, the Play screen) and the speed, attitude and
// brightness sliders.

#include <cstdint>

#include "framework/controls/qorSlider.h"
#include "framework/controls/qorTab.h"

class qorCheckBox;
class qorText;
class qorView;

/// Reports the gamma the knob stands for while it is dragged; nothing is
/// applied until Apply.
class GammaSlider : public qorSlider {
 public:
  GammaSlider() : qorSlider(1) {}
  void OnSlide(int32_t offset, int32_t position) override;
};

/// Every control of the page is a page item the tab owns.
class CasinoControlsTab : public qorTab {
 public:
  enum Box : int32_t { kAnimations, kSoundEffects, kSpeech, kBackgroundAudio, kPlayAlone, kShowPlayScreen, kBoxes };
  static constexpr int32_t kHeadings = 4, kSliderLabels = 3, kEndLabels = 6;

  explicit CasinoControlsTab(int32_t value) : qorTab(value, 0, 0, 0) {}
  void Init() override;
  void Show() override;
  void ReadRecord();
  void WriteRecord();

  GammaSlider* GetBrightnessSlider() const { return brightness_; }
  qorSlider* GetAttitudeSlider() const { return attitude_; }
  qorSlider* GetSpeedSlider() const { return speed_; }
  qorCheckBox* GetCheckBox(int32_t box) const { return box >= 0 && box < kBoxes ? boxes_[box] : nullptr; }
  qorText* GetSliderLabel(int32_t i) const { return i >= 0 && i < kSliderLabels ? sliderLabels_[i] : nullptr; }

 private:
  qorView* background_ = nullptr;
  GammaSlider* brightness_ = nullptr;
  qorSlider* attitude_ = nullptr;
  qorSlider* speed_ = nullptr;
  qorCheckBox* boxes_[kBoxes] = {};
  qorText* headings_[kHeadings] = {};
  qorText* sliderLabels_[kSliderLabels] = {};
  qorText* endLabels_[kEndLabels] = {};
};
