#pragma once
// The controls of the tutorial panel: the topic titles with their markers, the
// "Hint" button, the "Practice mode" box and the close box. Each acts through
// the panel that holds it (its plane).

#include <cstdint>
#include <memory>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"

class TutorialPanel;
class qorView;

/// One topic of the list: the page's title, highlighted while its page is
/// open, with a marker picture at its right end.
class TutorialTitle : public qorText {
 public:
  /// Fonts and look of a plain and of a highlighted title.
  static constexpr int32_t kMainFont = 47;
  static constexpr int32_t kTipFont = 37;
  static constexpr int32_t kMainHighlightFont = 58;
  static constexpr int32_t kTipHighlightFont = 50;
  static constexpr uint8_t kHighlightRed = 51, kHighlightGreen = 0, kHighlightBlue = 102;
  static constexpr int32_t kPriority = 501;
  static constexpr int32_t kMarkerPriority = 502;
  static constexpr int32_t kMarkerDx = -6;
  static constexpr int32_t kMarkerDy = 4;

  explicit TutorialTitle(int16_t page) : page_(page) {}
  /// Deletes the marker with the title.
  ~TutorialTitle() override;
  /// Joins the plane and makes the marker in it (hidden).
  void Init() override;
  /// Claims nothing of its own.
  int32_t HandleEvent(qorEvent* event) override;
  /// Hides the marker with the text.
  void Hide() override;
  /// Shows the marker with the text when the page has a text.
  void Show() override;
  /// Nothing when the title's page has no text; otherwise the highlighted or
  /// plain look, shown, with the marker placed and shown.
  void SetHighlight(bool on);

  int16_t GetPage() const { return page_; }
  bool IsHighlighted() const { return highlighted_; }
  qorView* GetMarker() const { return marker_.get(); }
  /// The main topics (pages 0 and 1) are set in the larger fonts.
  bool IsMainTopic() const { return page_ < 2; }

 private:
  TutorialPanel* Panel() const;
  bool HasPageText() const;

  int16_t page_;
  bool highlighted_ = false;
  std::unique_ptr<qorView> marker_;
};

/// Runs the current room's hint.
class TutorialHintButton : public qorButton {
 public:
  void Activate() override;
};

/// Keeps the practice-mode flag of the current game in player 0's record.
class TutorialPracticeModeCheckBox : public qorCheckBox {
 public:
  void Activate() override;
};

/// Turns tutorial mode off for the current game.
class TutorialCloseBox : public qorButton {
 public:
  void Activate() override;
};
