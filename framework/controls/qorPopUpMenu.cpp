/*
 * Builds a tree of menu planes from definition records, shows and hides it, and turns mouse and
 * key events into a chosen value. Each menu owns its items, an item may own one submenu, and
 * parentItem_ links a submenu back to the item it hangs from; that link leads to the root, which
 * holds the pressed state and the button. Events go from HandleEvent to an item, through Choose to
 * the menu's ChooseItem, and then Close runs up the chain. Build must come before Open, because a
 * menu without declared items does not open.
 */
#include "framework/controls/qorPopUpMenu.h"

#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "framework/qorView.h"

namespace {
/// Values from here up are the automatic values of appended items.
constexpr int32_t kFirstAutomaticValue = 50000;
/// The plane is this much wider and higher than the items: bevel or thin frame.
constexpr int32_t kPopUpFrame = 6;
// Build and AppendTextItem add one of these two frames to both dimensions. Items filling 100 by 35
// pixels give a drop list of 102 by 37, or a bevelled menu of 106 by 41.
constexpr int32_t kDropListFrame = 2;
/// The bevel's rectangles: offset and colour of each.
constexpr int32_t kBevelOffsets[qorPopUpMenu::kBevelCount] = {1, 1, 2, 2, 3, 3};
// The order counts: each rectangle gets a higher priority than the one before it and covers all of
// it but a thin edge, so the last colour fills the area behind the items.
constexpr uint32_t kBevelColours[qorPopUpMenu::kBevelCount] = {qorMenuColours::kBevelDark, qorMenuColours::kWhite,
                                                               qorMenuColours::kBevelDark, qorMenuColours::kWhite,
                                                               qorMenuColours::kBevelDark, qorMenuColours::kFace};
// Measured from the item's right edge to the arrow's left edge.
constexpr int32_t kArrowRightInset = 8;
constexpr int32_t kCheckX = 1;
constexpr int32_t kCheckY = 5;

// Folds only the letters A to Z, so 'Q' (81) becomes 'q' (113) and other keys pass unchanged.
// SetHotkey and the KEY_CHAR case both use it, which makes hotkeys ignore case.
char LowerKey(uint8_t key) { return static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key); }

}  // namespace

// --- items ---

qorPopUpMenuItem::qorPopUpMenuItem(int32_t value, qorPopUpMenu* menu) : menu_(menu), value_(value) {
  SetPlane(menu);
  SetFont(kNormalFont);
  SetTextOffset(kTextOffset, 0);
  SetJustify(kJustify);
  // The face colour is also the state "not highlighted", which IsHighlighted reads back from the
  // fill.
  SetBackColourValue(qorMenuColours::kFace);
  // The holder only steps the cascade delay. It lives in the menu's own plane,
  // which steps it whenever the menu can be open (a modal drop list is the only
  // plane stepped while it is up) and which the item outlives.
  holder_ = new qorPart<qorProp>(&holder_);
  holder_->SetPlane(menu);
  holder_->Init();
}

// The submenu is unlinked in both directions before it is deleted. Its destructor would otherwise
// follow parentItem_ back into this item, which is already being destroyed. Deleting it takes its
// own items and their submenus along.
qorPopUpMenuItem::~qorPopUpMenuItem() {
  if (qorPopUpMenu* submenu = submenu_) {
    submenu_ = nullptr;
    submenu->parentItem_ = nullptr;
    submenu->HideMenu();
    delete submenu;
  }
  qorDeletePart(arrow_);
  qorDeletePart(checkMark_);
  qorDeletePart(holder_);
  qorDeletePart(lines_[0]);
  qorDeletePart(lines_[1]);
}

// There is no separate flag: the fill colour is the state. Code that gives an item the highlight
// colour for another reason would also make it count as highlighted.
int32_t qorPopUpMenuItem::IsHighlighted() const { return IsFillOn() && GetFillSet() == qorMenuColours::kHighlight; }

int32_t qorPopUpMenuItem::ScreenX() const { return (menu_ ? menu_->GetLeft() : 0) + rect_.left; }

int32_t qorPopUpMenuItem::ScreenY() const { return (menu_ ? menu_->GetTop() : 0) + rect_.top; }

// Disabled wins over highlighted for the font, the arrow and the check mark alike, so a disabled
// item under the mouse changes only its background.
void qorPopUpMenuItem::ApplyLook(int32_t highlighted) {
  SetFont(!enabled_ ? disabledFont_ : highlighted ? highlightedFont_ : normalFont_);
  if (arrow_) arrow_->SetView(!enabled_ ? kArrowDisabledView : highlighted ? kArrowHighlightedView : kArrowView);
  if (checkMark_) {
    checkMark_->SetCel(!enabled_ ? kCheckDisabledCel : highlighted ? kCheckHighlightedCel : kCheckNormalCel);
  }
}

// Parts have plane coordinates of their own and do not follow the item, so this runs after each
// move and after a part is made. In an item 100 wide and 15 high, an arrow 7 high lands at x + 92,
// y + 4. In a separator 5 high the two lines lie at y + 1 and y + 2.
void qorPopUpMenuItem::PlaceParts() {
  const int32_t x = GetX(), y = GetY();
  if (arrow_) arrow_->SetPosition(x + GetWidth() - kArrowRightInset, y + (GetHeight() - arrow_->GetHeight()) / 2);
  if (checkMark_) checkMark_->SetPosition(x + kCheckX, y + kCheckY);
  for (int32_t i = 0; i < 2; ++i) {
    if (lines_[i]) lines_[i]->SetPosition(x + 1, y + i - 1 + GetHeight() / 2);
  }
}

void qorPopUpMenuItem::SetPosition(int32_t x, int32_t y) {
  qorText::SetPosition(x, y);
  PlaceParts();
}

void qorPopUpMenuItem::SetPriority(int32_t priority) {
  qorText::SetPriority(priority);
  if (arrow_) arrow_->SetPriority(priority + 1);
  if (checkMark_) checkMark_->SetPriority(priority + 1);
  for (int32_t i = 0; i < 2; ++i) {
    if (lines_[i]) lines_[i]->SetPriority(priority + 1 + i);
  }
}

void qorPopUpMenuItem::Show() {
  qorText::Show();
  if (checkMark_) checkMark_->Show();
  if (arrow_) arrow_->Show();
  for (qorRect* line : lines_) {
    if (line) line->Show();
  }
}

// Leaves the item ready for the next opening: unlit, with no delay running and its submenu hidden.
// A disabled item needs no new look, since its look does not depend on the highlight.
void qorPopUpMenuItem::Hide() {
  qorText::Hide();
  SetBackColourValue(qorMenuColours::kFace);
  if (enabled_) ApplyLook(0);
  if (holder_) holder_->SetScript(nullptr);
  if (checkMark_) checkMark_->Hide();
  if (arrow_) arrow_->Hide();
  for (qorRect* line : lines_) {
    if (line) line->Hide();
  }
  if (submenu_) submenu_->HideMenu();
}

void qorPopUpMenuItem::MakeSeparatorLines() {
  const uint32_t colours[2] = {qorMenuColours::kWhite, qorMenuColours::kSeparatorGrey};
  for (int32_t i = 0; i < 2; ++i) {
    if (lines_[i]) continue;
    lines_[i] = new qorPart<qorRect>(&lines_[i]);
    lines_[i]->SetPlane(menu_);
    lines_[i]->Init();
    // Reads the item's width, so the width has to be set first. The line is 2 pixels shorter and
    // starts at x + 1, which leaves one pixel free on either side.
    lines_[i]->SetSize(GetWidth() - 2, 1);
    lines_[i]->SetFill(colours[i]);
    lines_[i]->SetPriority(priority_ + 1 + i);
    if (IsVisible()) lines_[i]->Show();
  }
  PlaceParts();
}

void qorPopUpMenuItem::AttachSubmenu(const MenuDefinition* definition) {
  // Every menu whose records name submenus supplies their records; without one
  // the item stays a plain item.
  if (!definition || !menu_) return;
  if (!submenu_) {
    submenu_ = menu_->CreateSubmenu();
    // The link must be set before Build, which reads the parent item's priority and screen
    // position through it and also uses it to find the owner button.
    submenu_->parentItem_ = this;
    submenu_->Build(definition, 1);
  }
  if (!arrow_) {
    arrow_ = new qorPart<qorView>(&arrow_);
    arrow_->SetPlane(menu_);
    arrow_->SetView(!enabled_ ? kArrowDisabledView : IsHighlighted() ? kArrowHighlightedView : kArrowView);
    arrow_->Init();
    arrow_->SetPriority(priority_ + 1);
    PlaceParts();
    if (IsVisible()) arrow_->Show();
  }
}

void qorPopUpMenuItem::ShowCheckMark() {
  if (checkMark_ || !menu_) return;
  checkMark_ = new qorPart<qorView>(&checkMark_);
  checkMark_->SetPlane(menu_);
  checkMark_->SetView(kCheckView);
  checkMark_->Init();
  checkMark_->SetPriority(priority_ + 1);
  // The new mark still has its initial cel; this gives it the one for the item's present state.
  ApplyLook(IsHighlighted());
  PlaceParts();
  if (IsVisible()) checkMark_->Show();
}

void qorPopUpMenuItem::RemoveCheckMark() {
  if (!checkMark_) return;
  checkMark_->Hide();
  qorDeletePart(checkMark_);
}

void qorPopUpMenuItem::SetHotkey(char key) { hotkey_ = LowerKey(static_cast<uint8_t>(key)); }

void qorPopUpMenuItem::SetFonts(int32_t normal, int32_t disabled, int32_t highlighted) {
  normalFont_ = normal;
  disabledFont_ = disabled;
  highlightedFont_ = highlighted;
  ApplyLook(IsHighlighted());
}

void qorPopUpMenuItem::Enable() {
  if (enabled_) return;
  enabled_ = 1;
  ApplyLook(0);
}

void qorPopUpMenuItem::Disable() {
  if (!enabled_) return;
  enabled_ = 0;
  ApplyLook(0);
}

// Lights this item and then, by recursion, each item above it up to the root. Every parent menu is
// cleared first, so one path stays lit there. A disabled item gets the highlight colour but keeps
// its disabled font.
void qorPopUpMenuItem::Highlight() {
  if (IsSeparator()) return;
  SetBackColourValue(qorMenuColours::kHighlight);
  if (enabled_) ApplyLook(1);
  // The whole path from the root stays lit.
  if (qorPopUpMenuItem* parent = menu_ ? menu_->parentItem_ : nullptr) {
    if (qorPopUpMenu* parentMenu = parent->menu_) parentMenu->UnhighlightItems();
    parent->Highlight();
  }
}

void qorPopUpMenuItem::Unhighlight() {
  SetBackColourValue(qorMenuColours::kFace);
  if (enabled_) ApplyLook(0);
  if (holder_) holder_->SetScript(nullptr);
}

// Runs for items without a submenu too: when the delay ends, OpenSubmenuNow also closes a submenu
// left open by a neighbouring item.
void qorPopUpMenuItem::StartDelay() {
  if (holder_) holder_->SetScript(new DelayScript(this));
}

void qorPopUpMenuItem::Choose() {
  // An item with a submenu is never a choice itself; it only leads to the next menu.
  if (!enabled_ || IsSeparator() || submenu_ || !menu_) return;
  menu_->ChooseItem(this);
}

void qorPopUpMenuItem::OpenSubmenuNow() {
  if (menu_) {
    for (int32_t i = 0; i < menu_->ItemCount(); ++i) {
      qorPopUpMenuItem* other = menu_->ItemAt(i);
      if (other != this && other->submenu_ && other->submenu_->IsShown()) other->submenu_->HideMenu();
    }
    // A closed sibling gave back the mouse: the chain that stays open takes it.
    qorRoom* room = menu_->GetRoom();
    if (room && !room->GetCapturePlane() && menu_->IsShown()) room->SetCapturePlane(menu_);
  }
  // The submenu opens after its siblings have closed, and only if the item is still lit when the
  // delay ends.
  if (submenu_ && IsHighlighted()) submenu_->Open();
  if (holder_) holder_->SetScript(nullptr);  // may be the running delay: nothing may follow
}

DelayScript::DelayScript(qorPopUpMenuItem* item, qorScript* caller)
    : qorScript(caller), item_(item), start_(GetGame() ? GetGame()->GetTime() : 0) {}

// The delay counts from the script's construction, not from its first step. If 3 ticks have passed
// by then, it sleeps kDelayTicks - 3; if the whole delay has passed, it sleeps 0. State 1 then
// opens the submenu.
void DelayScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  if (state == 0) {
    SetNextState(1);
    const int32_t waited = GetGame() ? GetGame()->GetTime() - start_ : 0;
    WakeAfter(waited < kDelayTicks ? kDelayTicks - waited : 0);
  } else if (state == 1) {
    item_->OpenSubmenuNow();  // ends this script
  }
}

// --- menus ---

qorPopUpMenu::qorPopUpMenu(int32_t style, int32_t modal) : qorPlane(modal), style_(style) {
  SetDragHeight(-1);
  // The background is made at once because sizing, placing, showing and the hit tests use it
  // without a check.
  backgroundRect_ = new qorPart<qorRect>(&backgroundRect_);
  backgroundRect_->SetPlane(this);
  backgroundRect_->Init();
  backgroundRect_->SetFill(qorMenuColours::kFace);
  backgroundRect_->SetFrame(qorMenuColours::kFace);
  backgroundRect_->SetPriority(1);
}

// Each item leaves the list before it is deleted, so the list never holds a dead pointer. The last
// two lines clear the links from the parent item and the button, both of which may outlive the
// menu.
qorPopUpMenu::~qorPopUpMenu() {
  while (qorPopUpMenuItem* item = items_.Last()) {
    items_.RemoveAt(items_.Size() - 1);
    delete item;
  }
  for (qorRect*& rect : bevel_) qorDeletePart(rect);
  qorDeletePart(backgroundRect_);
  if (parentItem_ && parentItem_->submenu_ == this) parentItem_->ForgetSubmenu();
  if (ownerButton_ && ownerButton_->GetMenu() == this) ownerButton_->SetMenu(nullptr);
}

const MenuDefinition* qorPopUpMenu::GetSubmenuDefinition(int32_t) { return nullptr; }

int32_t qorPopUpMenu::CanChoose(int32_t) { return 1; }

void qorPopUpMenu::ItemChosen(int32_t) {}

// A submenu takes over the style but is never modal.
qorPopUpMenu* qorPopUpMenu::CreateSubmenu() { return new qorPopUpMenu(style_, 0); }

// The order of steps matters. The size comes first because MoveMenuTo limits the position by it,
// and the background's priority is set before the bevel and the items derive theirs from it. Items
// are then made one by one, and an item with a submenu builds that whole menu before the next item
// is made.
void qorPopUpMenu::Build(const MenuDefinition* definition, int32_t isSubmenu) {
  if (!definition) return;
  id_ = definition->id;
  itemWidth_ = definition->itemWidth;
  itemHeight_ = definition->itemHeight;
  declaredCount_ = definition->CountItems();
  int32_t height = 0;
  for (int32_t i = 0; i < declaredCount_; ++i) {
    // A separator takes a third of a row, rounded down. With rows of 15, two items and a separator
    // need 15 + 5 + 15 = 35 pixels. The same division sets the separator's height below, and the
    // two must agree.
    height += definition->items[i].command == MenuDefinition::kMenuSeparator ? itemHeight_ / 3 : itemHeight_;
  }
  const int32_t frame = IsDropListLook() ? kDropListFrame : kPopUpFrame;
  SetSize(itemWidth_ + frame, height + frame);
  backgroundRect_->SetSize(GetWidth(), GetHeight());
  SetMenuPriority(isSubmenu && parentItem_ ? parentItem_->GetPriority() + kSubmenuPriorityStep : kRootPriority);
  // One coordinate other than kAutoPlace is enough to use the record's position. Otherwise a
  // submenu starts at its parent item's right edge and a drop list just below its button.
  if (definition->x != MenuDefinition::kAutoPlace || definition->y != MenuDefinition::kAutoPlace) {
    MoveMenuTo(definition->x, definition->y);
  } else if (isSubmenu && parentItem_) {
    MoveMenuTo(parentItem_->ScreenX() + parentItem_->GetWidth(), parentItem_->ScreenY());
  } else if (qorPopUpButton* button = GetOwnerButton(); button && IsDropListLook()) {
    MoveMenuTo(button->ScreenX(), button->ScreenY() + button->GetHeight());
  }
  if (!IsDropListLook()) MakeBevel();
  for (int32_t i = 0; i < declaredCount_; ++i) {
    const MenuItemDefinition& entry = definition->items[i];
    auto* item = new qorPopUpMenuItem(entry.command, this);
    if (item->IsSeparator()) {
      item->SetWidth(itemWidth_);
      item->SetHeight(itemHeight_ / 3);
    } else {
      // The record's font replaces only the normal one; a font of 0 or less keeps all the
      // defaults.
      if (definition->font > 0) item->SetFonts(definition->font, item->disabledFont_, item->highlightedFont_);
      item->SetText(entry.text);
      item->SetWidth(itemWidth_);
      item->SetHeight(itemHeight_);
    }
    item->Init();
    if (item->IsSeparator()) item->MakeSeparatorLines();
    // Appending gives the item its position and priority. It comes before AttachSubmenu because
    // the submenu is placed and layered relative to this item.
    AppendItem(item);
    if (entry.checked) item->ShowCheckMark();
    if (entry.submenu != MenuDefinition::kNoSubmenu) item->AttachSubmenu(GetSubmenuDefinition(entry.submenu));
  }
}

// With the value -1 the item gets an automatic one: kFirstAutomaticValue, or one more than the
// last item in the list whose value is at least that. After 50000 and 50001 the next is 50002. The
// last such item decides, not the largest value.
qorPopUpMenuItem* qorPopUpMenu::AppendTextItem(const char* text, int32_t font, int32_t value) {
  if (value == -1) {
    value = kFirstAutomaticValue;
    for (int32_t i = 0; i < ItemCount(); ++i) {
      if (ItemAt(i)->GetValue() >= kFirstAutomaticValue) value = ItemAt(i)->GetValue() + 1;
    }
  }
  auto* item = new qorPopUpMenuItem(value, this);
  if (font > 0) item->SetFonts(font, item->disabledFont_, item->highlightedFont_);
  item->SetText(text);
  item->SetWidth(itemWidth_);
  item->SetHeight(itemHeight_);
  item->Init();
  AppendItem(item);
  ++declaredCount_;
  // The plane grows to hold the new item.
  int32_t height = 0;
  for (int32_t i = 0; i < ItemCount(); ++i) height += ItemAt(i)->GetHeight();
  SetSize(itemWidth_ + (IsDropListLook() ? kDropListFrame : kPopUpFrame),
          height + (IsDropListLook() ? kDropListFrame : kPopUpFrame));
  backgroundRect_->SetSize(GetWidth(), GetHeight());
  for (int32_t i = 0; i < kBevelCount; ++i) {
    if (bevel_[i]) bevel_[i]->SetSize(GetWidth() - (i + 1), GetHeight() - (i + 1));
  }
  if (IsShown()) item->Show();
  return item;
}

// Stacks the item below those already in the list, so its height must be set before the next one
// is appended. After items of 15 and 5 pixels, the new one starts 20 below the inset.
void qorPopUpMenu::AppendItem(qorPopUpMenuItem* item) {
  int32_t y = Inset();
  for (int32_t i = 0; i < ItemCount(); ++i) y += ItemAt(i)->GetHeight();
  item->SetPosition(Inset(), y);
  items_.AddToEnd(item);
  // ItemCount already includes the new item, so the first gets the background's priority + 9,
  // above the bevel, which starts at + 1.
  item->SetPriority(backgroundRect_->GetPriority() + 8 + ItemCount());
}

void qorPopUpMenu::DeleteItem(qorPopUpMenuItem* item) {
  if (!item || !items_.Contains(item)) return;
  item->Hide();
  items_.Delete(item);
  delete item;
}

void qorPopUpMenu::SetMenuPriority(int32_t priority) {
  backgroundRect_->SetPriority(priority);
  for (int32_t i = 0; i < kBevelCount; ++i) {
    if (bevel_[i]) bevel_[i]->SetPriority(priority + 1 + i);
  }
  for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->SetPriority(priority + 1 + i);
}

// Keeps the menu on the screen. A menu 106 wide gets at most x = kScreenWidth - 107. The checks
// against 0 come last, so a menu larger than the screen shows its top left corner.
void qorPopUpMenu::MoveMenuTo(int32_t x, int32_t y) {
  const int32_t maxX = kScreenWidth - 1 - GetWidth(), maxY = kScreenHeight - 1 - GetHeight();
  if (x > maxX) x = maxX;
  if (y > maxY) y = maxY;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  MoveTo(x, y);
  PlaceParts();
}

void qorPopUpMenu::PlaceParts() {
  backgroundRect_->SetPosition(0, 0);
  for (int32_t i = 0; i < kBevelCount; ++i) {
    if (bevel_[i]) bevel_[i]->SetPosition(kBevelOffsets[i], kBevelOffsets[i]);
  }
  int32_t y = Inset();
  for (int32_t i = 0; i < ItemCount(); ++i) {
    ItemAt(i)->SetPosition(Inset(), y);
    y += ItemAt(i)->GetHeight();
  }
}

void qorPopUpMenu::Open() {
  if (declaredCount_ == 0 || items_.IsEmpty() || IsShown()) return;
  // A root drop list is placed again at each opening, because its button may have moved since
  // Build.
  if (qorPopUpButton* button = GetOwnerButton(); button && IsDropListLook() && !parentItem_) {
    MoveMenuTo(button->ScreenX(), button->ScreenY() + button->GetHeight());
  }
  Show();
  // The menu opened last takes the mouse. Its HandleEvent therefore sees events over its parents
  // too and finds them through FindMenuAt.
  if (room_) room_->SetCapturePlane(this);
  backgroundRect_->Show();
  for (qorRect* rect : bevel_) {
    if (rect) rect->Show();
  }
  for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->Show();
}

// Closes this menu, its submenus and the parents above it. HideMenu reaches downwards through the
// items' Hide, and the last line goes up one level at a time until a parent is missing or not
// shown.
void qorPopUpMenu::Close() {
  if (!IsShown()) return;
  Hide();
  if (room_ && room_->GetCapturePlane() == this) room_->SetCapturePlane(nullptr);
  backgroundRect_->Hide();
  HideMenu();
  if (parentItem_ && parentItem_->menu_ && parentItem_->menu_->IsShown()) parentItem_->menu_->Close();
}

void qorPopUpMenu::HideMenu() {
  Hide();
  backgroundRect_->Hide();
  for (qorRect* rect : bevel_) {
    if (rect) rect->Hide();
  }
  for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->Hide();
}

// Runs on the menu that holds the item, so a choice in a submenu is stored in that submenu's
// selection_, not in the root's. A refused choice closes the menus as well. ItemChosen must not
// delete the menu, since Close and the MOUSE_UP case still use it afterwards.
void qorPopUpMenu::ChooseItem(qorPopUpMenuItem* item) {
  if (!item) return;
  if (CanChoose(item->GetValue())) {
    SetSelection(item->GetValue());
    ItemChosen(selection_);
  }
  Close();
}

void qorPopUpMenu::SetSelection(int32_t value) {
  // A negative value leaves the earlier selection and the label as they are.
  if (value < 0) return;
  selection_ = value;
  if (!IsDropListLook()) return;
  qorPopUpButton* button = GetOwnerButton();
  // A value no item carries has no text to show: the label stays.
  if (qorPopUpMenuItem* item = FindItemByValue(value); button && item) button->SetLabel(item->GetText());
}

int32_t qorPopUpMenu::GetHighlightedValue() const {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (ItemAt(i)->IsHighlighted()) return ItemAt(i)->GetValue();
  }
  return -1;
}

// Searches depth first: an item, then its submenu, then the next item. If two items share a value,
// the first in that order is found and the other cannot be reached by value.
qorPopUpMenuItem* qorPopUpMenu::FindItemByValue(int32_t value) const {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    qorPopUpMenuItem* item = ItemAt(i);
    if (item->GetValue() == value) return item;
    if (item->submenu_) {
      if (qorPopUpMenuItem* found = item->submenu_->FindItemByValue(value)) return found;
    }
  }
  return nullptr;
}

void qorPopUpMenu::CheckItem(int32_t value) {
  if (qorPopUpMenuItem* item = FindItemByValue(value)) item->ShowCheckMark();
}

void qorPopUpMenu::UncheckItem(int32_t value) {
  if (qorPopUpMenuItem* item = FindItemByValue(value)) item->RemoveCheckMark();
}

int32_t qorPopUpMenu::IsItemChecked(int32_t value) const {
  const qorPopUpMenuItem* item = FindItemByValue(value);
  // A value that no item carries counts as not checked.
  return item && item->IsChecked();
}

void qorPopUpMenu::EnableItem(int32_t value) {
  if (qorPopUpMenuItem* item = FindItemByValue(value)) item->Enable();
}

void qorPopUpMenu::DisableItem(int32_t value) {
  if (qorPopUpMenuItem* item = FindItemByValue(value)) item->Disable();
}

int32_t qorPopUpMenu::IsItemEnabled(int32_t value) const {
  const qorPopUpMenuItem* item = FindItemByValue(value);
  return item && item->IsEnabled();
}

void qorPopUpMenu::SetItemFonts(int32_t normal, int32_t disabled, int32_t highlighted) {
  for (int32_t i = 0; i < ItemCount(); ++i) ItemAt(i)->SetFonts(normal, disabled, highlighted);
}

void qorPopUpMenu::SetOwnerButton(qorPopUpButton* button) {
  ownerButton_ = button;
  if (button) button->SetMenu(this);
}

// The button is read from the root, so a submenu's choice can set its label too.
qorPopUpButton* qorPopUpMenu::GetOwnerButton() const {
  const qorPopUpMenu* menu = this;
  while (menu->parentItem_ && menu->parentItem_->menu_) menu = menu->parentItem_->menu_;
  return menu->ownerButton_;
}

void qorPopUpMenu::MakeBevel() {
  if (!backgroundRect_) return;
  for (int32_t i = 0; i < kBevelCount; ++i) {
    if (!bevel_[i]) {
      bevel_[i] = new qorPart<qorRect>(&bevel_[i]);
      bevel_[i]->SetPlane(this);
      bevel_[i]->Init();
      bevel_[i]->SetFill(kBevelColours[i]);
      bevel_[i]->SetFrame(kBevelColours[i]);
    }
    bevel_[i]->SetPosition(kBevelOffsets[i], kBevelOffsets[i]);
    // In a menu of 106 by 41, the rectangle at index 0 lies at (1, 1) with 105 by 40 pixels, and
    // the one at index 5 at (3, 3) with 100 by 35, exactly the items' area. Each covers the one
    // before except for one pixel, in turn along the right and bottom and along the left and top.
    bevel_[i]->SetSize(GetWidth() - (i + 1), GetHeight() - (i + 1));
    bevel_[i]->SetPriority(backgroundRect_->GetPriority() + 1 + i);
  }
}

qorPopUpMenu* qorPopUpMenu::GetRootMenu() {
  qorPopUpMenu* menu = this;
  while (menu->parentItem_ && menu->parentItem_->menu_) menu = menu->parentItem_->menu_;
  return menu;
}

int32_t qorPopUpMenu::ContainsScreenPoint(int32_t x, int32_t y, qorPlane* plane) {
  // Turns a point in the given plane's coordinates into this menu's. With x = 10 in a plane at 200
  // and this menu at 150, px is 60. FindMenuAt and FindItemAt do the same.
  const int32_t px = x + plane->GetLeft() - left_, py = y + plane->GetTop() - top_;
  if (backgroundRect_->Contains(px, py)) return 1;
  for (qorRect* rect : bevel_) {
    if (rect && rect->Contains(px, py)) return 1;
  }
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (ItemAt(i)->Contains(px, py)) return 1;
  }
  return 0;
}

// Looks from this menu upwards, so a submenu wins over a parent it overlaps. Menus below this one
// are not searched.
qorPopUpMenu* qorPopUpMenu::FindMenuAt(int32_t x, int32_t y, qorPlane* plane) {
  const int32_t px = x + plane->GetLeft() - left_, py = y + plane->GetTop() - top_;
  if (backgroundRect_->Contains(px, py)) return this;
  if (parentItem_ && parentItem_->menu_) return parentItem_->menu_->FindMenuAt(x, y, plane);
  return nullptr;
}

qorPopUpMenuItem* qorPopUpMenu::FindItemAt(int32_t x, int32_t y, qorPlane* plane) {
  const int32_t px = x + plane->GetLeft() - left_, py = y + plane->GetTop() - top_;
  for (int32_t i = 0; i < ItemCount(); ++i) {
    qorPopUpMenuItem* item = ItemAt(i);
    if (item->Contains(px, py)) return item;
    if (item->submenu_) {
      if (qorPopUpMenuItem* found = item->submenu_->FindItemAt(x, y, plane)) return found;
    }
  }
  return nullptr;
}

qorPopUpMenuItem* qorPopUpMenu::FindItemByHotkey(char key) {
  // Key 0 stands for no key and must not match an item whose hotkey is 0.
  if (key == 0) return nullptr;
  for (int32_t i = 0; i < ItemCount(); ++i) {
    qorPopUpMenuItem* item = ItemAt(i);
    if (item->GetHotkey() == key) return item;
    if (item->submenu_) {
      if (qorPopUpMenuItem* found = item->submenu_->FindItemByHotkey(key)) return found;
    }
  }
  return nullptr;
}

void qorPopUpMenu::UnhighlightItems() {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (ItemAt(i)->IsHighlighted()) ItemAt(i)->Unhighlight();
  }
}

// Open submenus are cleared completely, because `except` belongs to this menu. They stay open; the
// delay of the newly lit item closes them.
void qorPopUpMenu::UnhighlightAllExcept(qorPopUpMenuItem* except) {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    qorPopUpMenuItem* item = ItemAt(i);
    if (item != except && item->IsHighlighted()) item->Unhighlight();
  }
  for (int32_t i = 0; i < ItemCount(); ++i) {
    qorPopUpMenu* submenu = ItemAt(i)->submenu_;
    if (submenu && submenu->IsShown()) submenu->UnhighlightAllExcept(nullptr);
  }
}

int32_t qorPopUpMenu::HandleEvent(qorEvent* event) {
  if (event->claimed) return event->claimed;
  qorPopUpMenu* root = GetRootMenu();
  // Event positions are relative to the plane that handles them, so this menu is passed as their
  // plane throughout.
  qorPopUpMenu* under = FindMenuAt(event->x, event->y, this);
  switch (event->type) {
    case MOUSE_DOWN:
      if (under) {
        // Kept in the root because press and release may reach different menus of the same chain.
        root->pressed_ = 1;
        event->claimed = 1;
      } else if (root->IsShown()) {
        // A press on the menu's own button closes the menu and goes no further:
        // the button would open it again at the release.
        qorPopUpButton* button = root->GetOwnerButton();
        qorPlane* buttonPlane = button ? button->GetPlane() : nullptr;
        const bool onButton =
            buttonPlane && button->IsVisible() &&
            button->Contains(event->x + left_ - buttonPlane->GetLeft(), event->y + top_ - buttonPlane->GetTop());
        root->Close();
        if (onButton) event->claimed = 1;
      }
      break;
    case MOUSE_UP:
      if (!under) {
        // Without a press recorded on the menu, a release neither closes it nor chooses an item.
        if (root->pressed_) root->Close();
      } else {
        if (root->pressed_) {
          qorPopUpMenuItem* item = under->FindItemAt(event->x, event->y, this);
          // Releasing over a separator, a disabled item or one with a submenu leaves the menu
          // open; the event is still claimed.
          if (item && !item->IsSeparator() && !item->submenu_ && item->IsEnabled()) item->Choose();
        }
        event->claimed = 1;
      }
      root->pressed_ = 0;
      break;
    case MOUSE_MOVE:
      if (!under) {
        bool submenuShown = false;
        for (int32_t i = 0; i < ItemCount(); ++i) {
          if (ItemAt(i)->submenu_ && ItemAt(i)->submenu_->IsShown()) submenuShown = true;
        }
        // While one of this menu's submenus is open, the lit path to it stays when the mouse
        // leaves.
        if (!submenuShown) UnhighlightAllExcept(nullptr);
      } else {
        qorPopUpMenuItem* item = under->FindItemAt(event->x, event->y, this);
        if (!item || item->IsSeparator()) {
          under->UnhighlightItems();
        } else if (!item->IsHighlighted()) {
          // The item may belong to a submenu of `under`, so its own menu is the one to clear.
          // Clearing comes before Highlight, which lights the path again. An item already lit is
          // skipped above, so small mouse moves do not restart its delay.
          item->menu_->UnhighlightAllExcept(item);
          item->Highlight();
          if (item->IsEnabled()) item->StartDelay();
        }
        event->claimed = 1;
      }
      break;
    case KEY_CHAR:
      // Searches from the root through the submenus, open or not, so a hotkey works wherever the
      // mouse is.
      if (qorPopUpMenuItem* item = root->FindItemByHotkey(LowerKey(event->key)); item && item->IsEnabled()) {
        item->Choose();
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
  return event->claimed;
}

// --- the button ---

qorPopUpButton::qorPopUpButton(int32_t tag) : tag_(tag) {
  SetLabelJustify(qorPopUpMenuItem::kJustify);
  SetLabelTextOffset(5, 0);
}

qorPopUpButton::~qorPopUpButton() {
  qorDeletePart(caption_);
  // The counterpart of the menu's destructor: whichever of the two goes first clears the other's
  // link.
  if (menu_ && menu_->ownerButton_ == this) menu_->ownerButton_ = nullptr;
}

void qorPopUpButton::Activate() {
  if (!menu_) return;
  if (menu_->IsShown()) menu_->Close();
  else menu_->Open();
}

void qorPopUpButton::SetCaption(const char* text, int32_t font) {
  // An existing caption takes only the new text; `font` counts at the first call alone.
  if (caption_) {
    caption_->SetText(text);
    return;
  }
  caption_ = new qorPart<qorText>(&caption_);
  caption_->SetPlane(plane_);
  caption_->SetFont(font);
  caption_->SetText(text);
  caption_->Init();
  // Plane, position and priority are taken from the button as they are now, so they should be set
  // before the first caption.
  caption_->SetPosition(GetX() + 4, GetY() - 14);
  caption_->SetPriority(priority_);
  if (IsVisible()) caption_->Show();
}

void qorPopUpButton::Show() {
  qorButton::Show();
  if (caption_) caption_->Show();
}

void qorPopUpButton::Hide() {
  qorButton::Hide();
  if (caption_) caption_->Hide();
}

// Plane offset plus the button's own position, the coordinates in which MoveMenuTo places a menu.
int32_t qorPopUpButton::ScreenX() { return (plane_ ? plane_->GetLeft() : 0) + GetX(); }

int32_t qorPopUpButton::ScreenY() { return (plane_ ? plane_->GetTop() : 0) + GetY(); }
