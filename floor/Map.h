#pragma once
// The floor map: a small panel in the lower right showing keno and the eight
// floor areas as nine regions. The region under the pointer lights up with the
// names of its games; a press and release on one region goes there; a marker
// shows where the player is.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/controls/qorButton.h"
#include "framework/qorView.h"

class Map;
class Navigator;

/// The highlight of one region, shown while the pointer is on it.
class MapButton : public qorButton {
 public:
  MapButton(int32_t index, Map* map) : index_(index), map_(map) {}
  int32_t HandleEvent(qorEvent* event) override;
  void Hide() override;
  void Show() override;
  void RefreshLook() override;
  /// Stops tracking a press (the mouse is let go).
  void EndPress();
  int32_t GetIndex() const { return index_; }

 private:
  int32_t index_;
  Map* map_;
};

/// The invisible, pixel-exact shape of one region; it owns its highlight.
class MapOnmeView : public qorView {
 public:
  MapOnmeView(int32_t highlightPicture, int32_t index, Map* map);
  ~MapOnmeView() override;
  int32_t HandleEvent(qorEvent* event) override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;
  MapButton* GetButton() const { return button_.get(); }

 private:
  std::unique_ptr<MapButton> button_;
  int32_t index_;
  Map* map_;
};

class Map : public qorView {
 public:
  static constexpr int32_t kButtons = 9;
  static constexpr int32_t kLabels = 10;
  static constexpr int32_t kLabelHere = 9;
  static constexpr int32_t kKenoButton = 0;
  static constexpr int32_t kPriority = 500;

  explicit Map(Navigator* navigator);
  ~Map() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;

  void ChooseArea(int32_t button);
  void MarkArea(int32_t area);
  void HighlightLabels(int32_t button);
  void ResetLabels();
  /// The labels of the region lit now, or none.
  void RefreshLabels();

  /// The area button `button` leads to (0 for keno, -1 for none), and back.
  static int32_t AreaOfButton(int32_t button);
  static int32_t ButtonOfArea(int32_t area);
  /// Whether label `label` lights for button `button`.
  static bool LabelLitFor(int32_t button, int32_t label);

  qorView* GetMarker() const { return marker_.get(); }
  qorView* GetLabel(int32_t i) const { return labels_[i].get(); }
  MapOnmeView* GetRegion(int32_t i) const { return regions_[i].get(); }

  /// The press shared by the regions: whether one is held, and whose.
  static bool pressInProgress;
  static MapButton* pressedButton;

 private:
  std::unique_ptr<qorView> plan_;
  std::unique_ptr<qorView> marker_;
  std::vector<std::unique_ptr<MapOnmeView>> regions_;
  std::vector<std::unique_ptr<qorView>> labels_;
  Navigator* navigator_;
};
