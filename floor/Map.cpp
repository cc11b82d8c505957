/*
 * Draws the floor map and turns a mouse press on one of its regions into a trip to another area or
 * to the keno room. Each MapOnmeView hit-tests its own shape and shows or hides its MapButton,
 * which in turn tells the Map which labels to light. A press is tracked in two static fields
 * shared by the regions, so a release counts only on the region where the press began.
 * Map::ChooseArea then asks the Navigator for the area, or the Game for the keno room, and moves
 * the marker.
 */
#include "floor/Map.h"

#include "casino/Game.h"
#include "floor/FloorResources.h"
#include "casino/CasinoRoom.h"
#include "floor/Navigator.h"
#include "framework/qorEvent.h"

bool Map::pressInProgress = false;
MapButton* Map::pressedButton = nullptr;

namespace {
// Unlisted entries of labels are zero, which is also the blackjack label's number, so readers must
// stop at labelCount.
struct MapButtonRecord {
  int32_t highlight;
  int32_t area;  // 0: the keno room
  int32_t labels[6];
  int32_t labelCount;
};
constexpr int32_t kKenoArea = 0;
// The regions in button order: highlight picture, destination, labels lit.
constexpr MapButtonRecord kMapButtons[Map::kButtons] = {
    {1241, kKenoArea, {3}, 1},
    {1238, Navigator::kAreaHorseRacing, {2}, 1},
    {1237, Navigator::kAreaPoker, {5}, 1},
    {1236, Navigator::kAreaSlots, {7, 8}, 2},
    {1235, Navigator::kAreaCrapsRoulette, {1, 6, 8}, 3},
    {1234, Navigator::kAreaKeno, {1, 6, 8}, 3},
    {1233, Navigator::kAreaBlackjack, {0, 4, 8}, 3},
    {1240, Navigator::kAreaHighStakes, {0, 1, 4, 6, 7, 8}, 6},
    {1239, Navigator::kAreaEntrance, {}, 0},
};
// Label pictures: blackjack, craps, horse racing, keno, pai gow poker, poker,
// roulette, slot machines, video poker, "you are here".
constexpr int32_t kLabelPictures[Map::kLabels] = {1217, 1218, 1225, 1219, 1220, 1221, 1222, 1223, 1224, 1245};
constexpr int32_t kPlanDx = 94, kPlanDy = 13;
constexpr int32_t kLabelDx = 6, kLabelDy = 15, kLabelStep = 11;
constexpr int32_t kHereDx = 16, kHereDy = 117;
constexpr int32_t kUnlit = 0, kLit = 1;
}  // namespace

// ---- MapButton -------------------------------------------------------------------

int32_t MapButton::HandleEvent(qorEvent* event) {
  const int32_t taken = qorButton::HandleEvent(event);
  if (IsPressed()) Map::pressInProgress = true;
  return taken;
}

void MapButton::Hide() {
  // Regions without the pointer call this on each event they see; returning early keeps them from
  // recomputing the labels every time.
  if (IsHidden()) return;
  SetScript(nullptr);
  qorButton::Hide();
  // The labels follow whichever region is lit now, whatever order the regions
  // see the move in.
  map_->RefreshLabels();
}

void MapButton::Show() {
  qorButton::Show();
  map_->HighlightLabels(index_);
}

// Catches the moment the look turns pressed and records this button as the owner of the press,
// which MapOnmeView::HandleEvent compares on release.
void MapButton::RefreshLook() {
  qorButton::RefreshLook();
  if (GetState() == kPressed) Map::pressedButton = this;
}

// Called for any release a region sees, whether or not it held the press. The shared fields are
// left for MapOnmeView::HandleEvent to clear.
void MapButton::EndPress() {
  ReleaseCapture();
  pressed_ = 0;
}

// ---- MapOnmeView -----------------------------------------------------------------

MapOnmeView::MapOnmeView(int32_t highlightPicture, int32_t index, Map* map) : index_(index), map_(map) {
  button_ = std::make_unique<MapButton>(index, map);
  button_->SetView(highlightPicture);
  button_->InitWithLabel(0, 0);
  button_->Hide();
  button_->SetCels(0, 1, 0, 0);
  SetPixelHit(1);
  SetView(floorres::kPicMapRegions);
  SetCel(index);
  Init();
  SetOpacity(0);
}

MapOnmeView::~MapOnmeView() {
  if (Map::pressedButton == button_.get()) Map::pressedButton = nullptr;
}

int32_t MapOnmeView::HandleEvent(qorEvent* event) {
  const bool inside = !IsHidden() && ContainsEvent(event);
  // While a press is held, only the region that owns it may light up; dragging onto another region
  // leaves that one dark.
  if (!inside) button_->Hide();
  else if (!Map::pressInProgress) button_->Show();
  else if (Map::pressedButton == button_.get()) button_->Show();
  else button_->Hide();
  if (event->type == MOUSE_UP) {
    button_->EndPress();
    // The owner's press ends here wherever the pointer is. Pressing on poker and releasing on
    // slots clears pressedButton but chooses nothing, because inside is false for poker.
    if (Map::pressedButton == button_.get()) {
      Map::pressedButton = nullptr;
      if (inside) {
        event->claimed = 1;
        map_->ChooseArea(index_);
      }
    }
    Map::pressInProgress = false;
  }
  return event->claimed;
}

void MapOnmeView::SetPriority(int32_t priority) {
  qorView::SetPriority(priority);
  button_->SetPriority(priority - 10);
}

void MapOnmeView::Hide() {
  qorView::Hide();
  button_->Hide();
}

// Leaves the highlight hidden: it appears only when HandleEvent finds the pointer inside.
void MapOnmeView::Show() { qorView::Show(); }

void MapOnmeView::SetPosition(int32_t x, int32_t y) {
  qorView::SetPosition(x, y);
  button_->SetPosition(x, y);
}

// ---- Map ---------------------------------------------------------------------------

Map::Map(Navigator* navigator) : navigator_(navigator) {
  SetView(floorres::kPicMapPanel);
  plan_ = std::make_unique<qorView>();
  plan_->SetView(floorres::kPicMapPlan);
  plan_->Init();
  plan_->Show();
  for (int32_t i = 0; i < kButtons; ++i)
    regions_.push_back(std::make_unique<MapOnmeView>(kMapButtons[i].highlight, i, this));
  for (int32_t i = 0; i < kLabels; ++i) {
    auto label = std::make_unique<qorView>();
    label->SetView(kLabelPictures[i]);
    label->Init();
    labels_.push_back(std::move(label));
  }
  marker_ = std::make_unique<qorView>();
  marker_->SetView(floorres::kPicMapMarker);
  marker_->Init();
}

Map::~Map() {
  pressedButton = nullptr;
  pressInProgress = false;
}

void Map::Init() {
  qorView::Init();
  SetPriority(kPriority);
  SetPosition(Navigator::kMapX, Navigator::kMapY);
}

int32_t Map::HandleEvent(qorEvent* event) {
  if (!IsHidden() && event->x >= rect_.left && event->x < rect_.right && event->y >= rect_.top &&
      event->y < rect_.bottom)
    event->claimed = 1;
  return event->claimed;
}

// With kPriority 500 the plan gets 505, the marker 510, the labels 515 and the regions 550; each
// region gives its highlight ten less, 540.
void Map::SetPriority(int32_t p) {
  qorView::SetPriority(p);
  plan_->SetPriority(p + 5);
  marker_->SetPriority(p + 10);
  for (auto& label : labels_) label->SetPriority(p + 15);
  for (auto& region : regions_) region->SetPriority(p + 50);
}

void Map::Hide() {
  qorView::Hide();
  plan_->Hide();
  marker_->Hide();
  for (auto& region : regions_) region->Hide();
  for (auto& label : labels_) label->Hide();
}

void Map::Show() {
  qorView::Show();
  plan_->Show();
  marker_->Show();
  for (auto& region : regions_) region->Show();
  for (auto& label : labels_) label->Show();
}

void Map::SetPosition(int32_t x, int32_t y) {
  qorView::SetPosition(x, y);
  plan_->SetPosition(x + kPlanDx, y + kPlanDy);
  marker_->SetPosition(x + kPlanDx, y + kPlanDy);
  for (auto& region : regions_) region->SetPosition(x + kPlanDx, y + kPlanDy);
  // For the map at 413, 328 the nine game labels start at x 419 and run from y 343 down to 431;
  // the last label sits apart at 429, 445.
  for (int32_t i = 0; i < kLabelHere; ++i) labels_[i]->SetPosition(x + kLabelDx, y + kLabelDy + kLabelStep * i);
  labels_[kLabelHere]->SetPosition(x + kHereDx, y + kHereDy);
}

int32_t Map::AreaOfButton(int32_t button) {
  return button >= 0 && button < kButtons ? kMapButtons[button].area : -1;
}

int32_t Map::ButtonOfArea(int32_t area) {
  // Starts at 1 to skip the keno room, whose area 0 is also the current area before the first
  // visit. Area 1207 gives button 6, and 0 gives -1.
  for (int32_t i = 1; i < kButtons; ++i)
    if (kMapButtons[i].area == area) return i;
  return -1;
}

bool Map::LabelLitFor(int32_t button, int32_t label) {
  if (button < 0 || button >= kButtons) return false;
  for (int32_t i = 0; i < kMapButtons[button].labelCount; ++i)
    if (kMapButtons[button].labels[i] == label) return true;
  return false;
}

void Map::ChooseArea(int32_t button) {
  if (button == kKenoButton) {
    Game* g = GetCasinoGame();
    if (!g) return;
    if (!IsRoomOpen(kRoomKeno)) {
      // Refused: the player stays, and so does the marker.
      CasinoRoom::ShowMessage(ClosedGameMessage(kRoomKeno), Navigator::kClosedCaption);
      return;
    }
    g->RequestRoom(kRoomKeno);
  } else if (button > 0 && button < kButtons) {
    // Passing 0 makes GoArea leave the marker alone and do nothing for the area already shown; the
    // marker is set below.
    navigator_->GoArea(kMapButtons[button].area, 0);
  }
  if (button >= 0 && button < kButtons) marker_->SetCel(button);
}

void Map::MarkArea(int32_t area) {
  const int32_t button = ButtonOfArea(area);
  if (button >= 0) marker_->SetCel(button);
}

void Map::HighlightLabels(int32_t button) {
  for (int32_t i = 0; i < kLabelHere; ++i) labels_[i]->SetCel(LabelLitFor(button, i) ? kLit : kUnlit);
  // The marker's cel is the button number of the player's place, so the last label lights when the
  // pointer is on that same region.
  labels_[kLabelHere]->SetCel(marker_->GetCel() == button ? kLit : kUnlit);
}

void Map::RefreshLabels() {
  for (int32_t i = 0; i < kButtons; ++i) {
    if (regions_[i]->GetButton()->IsVisible()) {
      HighlightLabels(i);
      return;
    }
  }
  ResetLabels();
}

void Map::ResetLabels() {
  for (auto& label : labels_) label->SetCel(kUnlit);
}
