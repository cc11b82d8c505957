#pragma once
// The configurable list box: the rows, selection and scrolling of qorListBox,
// with its whole look and lay-out from one record: an optional frame picture,
// a background picture or else a filled rectangle, the scroll bar's pictures,
// the row height, fonts, position and size, margins, colours, four switches and
// an optional title above the list.

#include <cstdint>

#include "framework/controls/qorListBox.h"

class qorProp;
class qorRect;
class qorText;

/// A colour as three bytes.
struct qorRGB {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  constexpr uint32_t Packed() const {
    return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
  }
};

/// The look and lay-out of a qorListBoxEx; the defaults are those given here.
struct ListBoxExConfig {
  static constexpr int32_t kNone = -1;
  static constexpr int32_t kTitleLength = 100;

  int32_t frameView = kNone;
  /// kNone: a filled rectangle instead.
  int32_t backgroundView = kNone;
  /// Makes an unseen picture and keeps the rows' default highlight.
  int32_t selectionBarView = kNone;
  /// The scroll bar's pictures; 0 selects the scroll box's defaults, while
  /// kNone names no picture, so owners set these three.
  int32_t upView = kNone;
  int32_t downView = kNone;
  int32_t thumbView = kNone;
  int32_t rowHeight = 15;
  int32_t normalFont = kNone;
  /// kNone: the normal font.
  int32_t selectedFont = kNone;
  /// Handed to every row, which keeps it; nothing draws with it.
  int32_t thirdFont = kNone;
  int32_t frameX = 0;
  int32_t frameY = 0;
  int32_t x = 0;
  int32_t y = 0;
  /// Replaced by the picture's size when there is a background view.
  int32_t width = 152;
  int32_t height = 77;
  int32_t marginX = 1;
  int32_t marginY = 1;
  int32_t textOffset = 4;
  qorRGB selectionColour{5, 5, 130};
  qorRGB backgroundColour{255, 255, 255};
  qorRGB backgroundFrameColour{1, 1, 1};
  qorRGB scrollFillColour{255, 255, 255};
  qorRGB scrollFrameColour{1, 1, 1};
  int32_t framed = 1;
  /// 1: the scroll bar lies inside the list's right edge; 0: just right of it.
  int32_t scrollBarInside = 1;
  int32_t scrollFillOn = 1;
  /// 0: the scroll bar's frame is plain black.
  int32_t scrollFrameOn = 1;
  /// Empty: no title.
  char title[kTitleLength] = "";
  int32_t titleFont = kNone;
  /// 0: the defaults (over the list, one row high, 2 pixels above it).
  int32_t titleX = 0;
  int32_t titleY = 0;
  int32_t titleWidth = 0;
  int32_t titleHeight = 0;
};

/// A row of a qorListBoxEx: its highlight colour can be set.
class qorListTextEx : public qorListRow {
 public:
  /// Stores the fonts (selected -1: the normal one) and takes the normal one.
  void SetFonts(int32_t normal, int32_t selected, int32_t third) {
    StoreFonts(normal, selected);
    thirdFont_ = third;
  }
  int32_t GetThirdFont() const { return thirdFont_; }
  /// Applies at once to a selected row.
  void SetSelectionColour(uint8_t red, uint8_t green, uint8_t blue) {
    StoreSelectionColour(qorRGB{red, green, blue}.Packed());
  }
  /// One integer holding red in its lowest byte, then green, then blue.
  void SetSelectionColourRGB(uint32_t value) {
    SetSelectionColour(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
  }

 private:
  int32_t thirdFont_ = 0;
};

class qorListBoxEx;

/// The scroll bar of a qorListBoxEx; it joins the list's plane when made.
class ListBoxScrollEx : public ListBoxScroll {
 public:
  explicit ListBoxScrollEx(qorListBoxEx* list);
};

class qorListBoxEx : public qorRowList {
 public:
  static constexpr int32_t kFramePriority = 4;
  static constexpr int32_t kBackgroundPriority = 5;
  static constexpr int32_t kScrollPriority = 6;
  static constexpr int32_t kSelectionBarPriority = 7;
  static constexpr int32_t kTitlePriority = 8;
  /// Centred both ways.
  static constexpr int32_t kTitleJustify = 0x30;

  /// The record's defaults; no parts until Init.
  qorListBoxEx() = default;
  /// Deletes every part, the title and the rows.
  ~qorListBoxEx() override;

  /// Copies `config` when one is given (else keeps its own record) and builds
  /// the parts from it.
  void Init(const ListBoxExConfig* config);
  void Init() override { Init(nullptr); }
  /// The list p; frame picture p; background p + 1; scroll bar p + 4. The
  /// title and the rows keep theirs.
  void SetPriority(int32_t priority) override;
  void Show() override;
  void Hide() override;

  /// Appends the row and links it to the record's look; returns its index.
  int32_t AddRow(qorListTextEx* row);

  ListBoxExConfig& GetConfig() { return config_; }
  const ListBoxExConfig& GetConfig() const { return config_; }
  qorProp* GetFramePicture() const { return framePicture_; }
  qorProp* GetBackgroundPicture() const { return backgroundPicture_; }
  qorRect* GetBackgroundRect() const { return backgroundRect_; }
  qorProp* GetSelectionBar() const { return selectionBar_; }
  qorText* GetTitle() const { return title_; }
  int32_t RowsLeft() const override { return config_.x + config_.marginX; }
  int32_t RowsTop() const override { return config_.y + config_.marginY; }

 protected:
  int32_t RowHeight() const override { return config_.rowHeight; }
  int32_t ClaimsSelectionKeys() const override { return 1; }

 private:
  void BuildBackground();
  void BuildScrollBar();
  void BuildTitle();
  /// The width of the scroll bar's first arrow.
  int32_t ArrowWidth() const;

  ListBoxExConfig config_;
  qorProp* framePicture_ = nullptr;
  qorProp* backgroundPicture_ = nullptr;
  qorRect* backgroundRect_ = nullptr;
  qorProp* selectionBar_ = nullptr;
  qorText* title_ = nullptr;
};
