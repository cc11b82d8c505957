#pragma once
// Pop-up menus. A qorPopUpMenu is a plane that shows a column of items built
// from a MenuDefinition record. Items carry a command number (their value), and
// may carry a cascading submenu (opened after the pointer rests on the item for
// half a second), a check mark, a hot key and an enabled state; separators split
// the column. The menu tracks the mouse itself, chooses an item on a click,
// answers hot keys even while it is closed, and reports a choice through
// ItemChosen with the item's value. A qorPopUpButton opens and closes its menu.
//
// Two looks: style 0 is the pop-up look (a bevelled frame, items inset 3
// pixels); any other style the drop-list look (a thin frame, items inset 1
// pixel, opened under its owner button, whose label shows the chosen item).

#include <cstdint>

#include "framework/controls/ControlResources.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorButton.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorList.h"
#include "framework/qorPlane.h"
#include "framework/qorScript.h"
#include "framework/qorText.h"

class qorPopUpButton;
class qorPopUpMenu;
class qorProp;

/// The menu's colours (0xRRGGBB).
struct qorMenuColours {
  static constexpr uint32_t kFace = 0xdddddd;
  static constexpr uint32_t kHighlight = 0x330066;
  static constexpr uint32_t kBevelDark = 0x505050;
  static constexpr uint32_t kWhite = 0xffffff;
  static constexpr uint32_t kSeparatorGrey = 0xa1a1a1;
};

/// One entry of a menu: a text in the menu's plane.
class qorPopUpMenuItem : public qorText {
 public:
  static constexpr int32_t kNormalFont = 37;
  static constexpr int32_t kDisabledFont = 64;
  static constexpr int32_t kHighlightedFont = 58;
  /// The cascade arrow, normally, highlighted and disabled.
  static constexpr int32_t kArrowView = kMenuArrowPicture;
  static constexpr int32_t kArrowHighlightedView = kMenuArrowHighlightedPicture;
  static constexpr int32_t kArrowDisabledView = kMenuArrowDisabledPicture;
  /// The check mark and its cels.
  static constexpr int32_t kCheckView = kMenuCheckPicture;
  static constexpr int32_t kCheckNormalCel = 0;
  static constexpr int32_t kCheckDisabledCel = 2;
  static constexpr int32_t kCheckHighlightedCel = 3;
  static constexpr int32_t kTextOffset = 10;
  /// Left, vertically centred.
  static constexpr int32_t kJustify = 0x11;

  /// An item of `menu` (its plane) with command number `value`.
  qorPopUpMenuItem(int32_t value, qorPopUpMenu* menu);
  /// Closes and deletes its submenu, arrow, check mark, holder and lines.
  ~qorPopUpMenuItem() override;

  void SetPriority(int32_t priority) override;
  /// Hiding also resets the highlight look and closes the submenu.
  void Hide() override;
  /// Shows the item with its check mark, arrow and lines; the submenu stays closed.
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;

  virtual void Unhighlight();
  /// Hands the item to its menu's ChooseItem; refused for a disabled item, a
  /// separator, an item with a submenu and an item without a menu.
  virtual void Choose();

  /// Makes the submenu from `definition` (once) and the cascade arrow.
  void AttachSubmenu(const MenuDefinition* definition);
  /// Lights the item (a separator never); lights the path from the root too.
  void Highlight();
  /// Hides the shown submenus of the other items of this menu, then opens this
  /// item's submenu when it is still highlighted.
  void OpenSubmenuNow();
  /// Starts (or restarts) the half-second wait before the submenu opens.
  void StartDelay();
  void Enable();
  void Disable();
  int32_t IsEnabled() const { return enabled_; }
  void ShowCheckMark();
  void RemoveCheckMark();
  int32_t IsChecked() const { return checkMark_ != nullptr; }
  /// Stored lower-cased; 0 for none.
  void SetHotkey(char key);
  char GetHotkey() const { return hotkey_; }
  /// The current font switches to the new font of the same state.
  void SetFonts(int32_t normal, int32_t disabled, int32_t highlighted);
  /// Makes the two lines of a separator.
  void MakeSeparatorLines();
  /// Renumbers the item (the drop lists renumber their automatic values).
  void SetValue(int32_t value) { value_ = value; }

  int32_t GetValue() const { return value_; }
  int32_t IsSeparator() const { return value_ == MenuDefinition::kMenuSeparator; }
  /// The background has the highlight colour: the one test of being highlighted.
  int32_t IsHighlighted() const;
  qorPopUpMenu* GetMenu() const { return menu_; }
  qorPopUpMenu* GetSubmenu() const { return submenu_; }
  qorView* GetArrow() const { return arrow_; }
  qorView* GetCheckMark() const { return checkMark_; }
  qorProp* GetHolder() const { return holder_; }
  /// The item's corner in screen coordinates.
  int32_t ScreenX() const;
  int32_t ScreenY() const;

 private:
  friend class qorPopUpMenu;
  /// Places the arrow, check mark and lines from the item's corner.
  void PlaceParts();
  /// Font, arrow and check-mark cel of the item's state.
  void ApplyLook(int32_t highlighted);
  void ForgetSubmenu() { submenu_ = nullptr; }

  qorPopUpMenu* menu_;
  qorPopUpMenu* submenu_ = nullptr;
  qorView* arrow_ = nullptr;
  qorView* checkMark_ = nullptr;
  qorProp* holder_ = nullptr;
  qorRect* lines_[2] = {nullptr, nullptr};
  int32_t normalFont_ = kNormalFont;
  int32_t disabledFont_ = kDisabledFont;
  int32_t highlightedFont_ = kHighlightedFont;
  int32_t value_;
  int32_t enabled_ = 1;
  char hotkey_ = 0;
};

/// The cascade delay: 30 ticks after it is made the item's submenu opens.
class DelayScript : public qorScript {
 public:
  static constexpr int32_t kDelayTicks = 30;
  DelayScript(qorPopUpMenuItem* item, qorScript* caller = nullptr);
  void EnterState(int32_t state) override;

 private:
  qorPopUpMenuItem* item_;
  /// The tick the pointer came onto the item: the wait counts from there, not
  /// from the script's first step a frame later.
  int32_t start_;
};

class qorPopUpMenu : public qorPlane {
 public:
  /// Priority of a root menu's background.
  static constexpr int32_t kRootPriority = 10000;
  static constexpr int32_t kSubmenuPriorityStep = 50;
  static constexpr int32_t kPopUpInset = 3;
  static constexpr int32_t kDropListInset = 1;
  static constexpr int32_t kBevelCount = 6;

  /// A hidden plane of that modality that is never dragged, with its background
  /// at priority 1, no items, selection -1 and id -1.
  qorPopUpMenu(int32_t style, int32_t modal);
  /// Deletes the items (and with them the submenus), the bevel and the background.
  ~qorPopUpMenu() override;

  /// The menu's own mouse and key handling (it replaces the plane's).
  int32_t HandleEvent(qorEvent* event) override;
  /// The record to build the submenu `id` from; none here: menus whose records
  /// name submenus override it.
  virtual const MenuDefinition* GetSubmenuDefinition(int32_t id);
  /// Whether the item with `value` may be chosen; always here.
  virtual int32_t CanChoose(int32_t value);
  /// CanChoose, then SetSelection and ItemChosen; the menu chain closes in any case.
  virtual void ChooseItem(qorPopUpMenuItem* item);
  /// The choice of `value`; nothing here.
  virtual void ItemChosen(int32_t value);
  /// Shows a built, hidden menu (under its owner button in the drop-list look)
  /// and gives it the room's capture.
  virtual void Open();
  /// Hides the plane, background, bevel and items, not the parent chain.
  virtual void HideMenu();
  /// The point, in the coordinates of `plane`, lies on this menu.
  virtual int32_t ContainsScreenPoint(int32_t x, int32_t y, qorPlane* plane);
  /// A new menu of the same style for a submenu, not modal.
  virtual qorPopUpMenu* CreateSubmenu();

  /// Builds the menu from `definition`; see the source for the steps.
  void Build(const MenuDefinition* definition, int32_t isSubmenu = 0);
  /// Appends an item by text, font (0 or less keeps the default) and value; a
  /// value of -1 means one more than the last value of 50000 or more, else
  /// 50000. Returns the item.
  qorPopUpMenuItem* AppendTextItem(const char* text, int32_t font, int32_t value);
  /// Stacks the item under the others and adds it to the list.
  void AppendItem(qorPopUpMenuItem* item);
  /// Closes this menu, then every shown menu up the parent chain.
  void Close();
  void SetSelection(int32_t value);
  int32_t GetSelection() const { return selection_; }
  /// Value of the first highlighted item of this menu, -1 if none.
  int32_t GetHighlightedValue() const;
  /// Depth first, each item before its submenu; null if absent.
  qorPopUpMenuItem* FindItemByValue(int32_t value) const;
  void CheckItem(int32_t value);
  void UncheckItem(int32_t value);
  int32_t IsItemChecked(int32_t value) const;
  void EnableItem(int32_t value);
  void DisableItem(int32_t value);
  int32_t IsItemEnabled(int32_t value) const;
  qorPopUpMenuItem* ItemAt(int32_t index) const { return items_.At(index); }
  int32_t ItemCount() const { return items_.Size(); }
  void SetItemFonts(int32_t normal, int32_t disabled, int32_t highlighted);
  /// Background p, bevel p+1 to p+6, items p+1, p+2, ...
  void SetMenuPriority(int32_t priority);
  /// Clamps the corner to the screen and moves the plane there.
  void MoveMenuTo(int32_t x, int32_t y);
  /// Links the menu and the button both ways.
  void SetOwnerButton(qorPopUpButton* button);
  /// The root's owner button (submenus share it).
  qorPopUpButton* GetOwnerButton() const;

  /// This menu if its background holds the point (coordinates of `plane`), else
  /// the same search up the parent chain; null when none does.
  qorPopUpMenu* FindMenuAt(int32_t x, int32_t y, qorPlane* plane);
  /// The first item (in order, each before its submenu) that holds the point.
  qorPopUpMenuItem* FindItemAt(int32_t x, int32_t y, qorPlane* plane);
  qorPopUpMenuItem* FindItemByHotkey(char key);
  qorPopUpMenu* GetRootMenu();
  /// Frames the menu in its six bevel rectangles at its present size (Build
  /// does it for the pop-up look; callers that resize a menu call it again).
  void MakeBevel();
  /// Every highlighted item other than `item` is unhighlighted, then every item
  /// of every shown submenu of this menu's items.
  void UnhighlightAllExcept(qorPopUpMenuItem* item);

  int32_t GetStyle() const { return style_; }
  int32_t IsDropListLook() const { return style_ != 0; }
  int32_t Inset() const { return style_ != 0 ? kDropListInset : kPopUpInset; }
  int32_t GetMenuId() const { return id_; }
  int32_t GetDeclaredCount() const { return declaredCount_; }
  int32_t GetItemWidth() const { return itemWidth_; }
  int32_t GetItemHeight() const { return itemHeight_; }
  qorPopUpMenuItem* GetParentItem() const { return parentItem_; }
  qorRect* GetBackgroundRect() const { return backgroundRect_; }
  qorRect* GetBevel(int32_t i) const { return i >= 0 && i < kBevelCount ? bevel_[i] : nullptr; }
  int32_t IsPressed() const { return pressed_; }
  const qorListOf<qorPopUpMenuItem>& GetItems() const { return items_; }

 protected:
  /// Takes the item out of the list, hidden, and deletes it.
  void DeleteItem(qorPopUpMenuItem* item);

  int32_t style_;
  qorRect* backgroundRect_ = nullptr;
  qorRect* bevel_[kBevelCount] = {};
  qorPopUpButton* ownerButton_ = nullptr;
  qorPopUpMenuItem* parentItem_ = nullptr;
  qorListOf<qorPopUpMenuItem> items_;
  int32_t pressed_ = 0;
  int32_t id_ = -1;
  int32_t declaredCount_ = 0;
  int32_t selection_ = -1;
  int32_t itemWidth_ = 0;
  int32_t itemHeight_ = 0;

 private:
  friend class qorPopUpMenuItem;
  friend class qorPopUpButton;
  /// Re-stacks the background, bevel and items from the plane's corner.
  void PlaceParts();
  void UnhighlightItems();
};

/// A button that opens and closes its menu.
class qorPopUpButton : public qorButton {
 public:
  /// The label is left-justified and vertically centred, 5 pixels in.
  explicit qorPopUpButton(int32_t tag = 0);
  /// Deletes the caption, not the menu (which forgets the button).
  ~qorPopUpButton() override;

  void Hide() override;
  void Show() override;
  /// Closes the menu when it is shown, else opens it.
  void Activate() override;

  /// Makes the caption once: a text 14 pixels above the button, 4 in.
  void SetCaption(const char* text, int32_t font);
  qorText* GetCaption() const { return caption_; }
  void SetMenu(qorPopUpMenu* menu) { menu_ = menu; }
  qorPopUpMenu* GetMenu() const { return menu_; }
  int32_t GetTag() const { return tag_; }
  int32_t ScreenX();
  int32_t ScreenY();

 private:
  int32_t tag_;
  qorPopUpMenu* menu_ = nullptr;
  qorText* caption_ = nullptr;
};
