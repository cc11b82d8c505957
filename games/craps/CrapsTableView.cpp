// The table's pictures: the layout and its invisible bet areas, the chips,
// markers and highlights on the areas, the dice, the puck and the call line.

#include "games/craps/Craps.h"

#include "casino/Game.h"
#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsTableLayout.h"

namespace {

constexpr int32_t kChipPriority = 20;
constexpr int32_t kCrapsChipFaces = 3;
constexpr int32_t kMarkerPriority = 60;
constexpr int32_t kHighlightPriority = 5;
constexpr int32_t kDiePriority = 100;
constexpr int32_t kHandPriority = 101;
constexpr int32_t kSweepPriority = 90;
constexpr int32_t kCallFont = 32;
constexpr int32_t kCallX = 150, kCallY = 4, kCallW = 340, kCallH = 24;
constexpr int32_t kCallPriority = 950;

template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t priority) {
  if (!slot) slot = std::make_unique<T>();
  if (qorPlane* plane = casinoroom::TablePlane()) slot->SetPlane(plane);
  slot->SetView(view);
  slot->Init();
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

}  // namespace

void Craps::CreateTableViews() {
  qorPlane* plane = casinoroom::TablePlane();
  if (!tableView_) {
    MakeView(tableView_, craps::kTableView, 1);
    tableView_->SetPosition(0, craps::kAreaViewY);
    tableView_->Show();
  }
  for (int32_t i = 0; i < craps::kAreaCount; ++i) {
    if (!areas_[i]) {
      areas_[i] = std::make_unique<CrapsBetArea>(i);
      if (plane) areas_[i]->SetPlane(plane);
      areas_[i]->SetView(craps::kAreaView);
      areas_[i]->SetCel(craps::kAreaSpots[i].cel);
      areas_[i]->Init();
      areas_[i]->SetPosition(0, craps::kAreaViewY);
      areas_[i]->SetPriority(2);
      areas_[i]->SetOpacity(0);
      areas_[i]->Hide();
    }
    if (!highlights_[i]) {
      MakeView(highlights_[i], craps::kHighlightView, kHighlightPriority);
      highlights_[i]->SetCel(craps::kAreaSpots[i].cel);
      highlights_[i]->SetPosition(0, craps::kAreaViewY);
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (!diceProps_[i]) MakeView(diceProps_[i], craps::kTumblingDieView[i], kDiePriority);
    if (!diceFaces_[i]) {
      MakeView(diceFaces_[i], craps::kBigDieView[i], 11);
      diceFaces_[i]->SetPosition(0, craps::kCloseUpViewY);
    }
  }
  if (!closeUp_) {
    MakeView(closeUp_, craps::kCloseUpView, 10);
    closeUp_->SetPosition(0, craps::kCloseUpViewY);
  }
  if (!puck_) {
    MakeView(puck_, craps::kPuckView, 10);
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
    puck_->Show();
  }
  if (!shooterMarker_) MakeView(shooterMarker_, craps::kShooterMarkerView, 3);
  if (!hand_) MakeView(hand_, craps::kHandViewA, kHandPriority);
  if (!sweep_) MakeView(sweep_, craps::kStickmanSweepView, kSweepPriority);
  if (!callText_) {
    callText_ = std::make_unique<qorText>();
    if (plane) callText_->SetPlane(plane);
    callText_->InitWithText(kCallFont, "", kCallW, kCallH, kCallX, kCallY, kCallPriority, 0x11);
    callText_->Hide();
  }
}

bool Craps::AnimationsOn() const {
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled() && !game->IsInternetMode();
}

int32_t Craps::Speed() const {
  Game* game = casinoroom::TheGame();
  return game && !game->IsInternetMode() ? game->GetPlaySpeed() : 0;
}

void Craps::RedrawArea(int32_t area) {
  qorPlane* plane = casinoroom::TablePlane();
  const craps::AreaLayout& layout = craps::kAreaLayouts[area];
  const craps::AreaSpot& spot = craps::kAreaSpots[area];
  const craps::AreaState& state = table_.Area(area);
  for (int32_t row = 0; row < craps::kSeatCount; ++row) {
    auto& chips = chips_[area][row];
    chips.clear();
    if (row >= layout.rows) continue;
    const craps::SeatBet& bet = state.rows[row];
    const int32_t dollars = bet.stake.dollars;
    const craps::ChipAnchor at = spot.anchors[row];
    if (dollars > 0) {
      int32_t counts[kChipDenominationCount];
      CutChips(dollars, counts);
      int32_t n = 0;
      for (int32_t i = 0; i < kChipDenominationCount; ++i) {
        for (int32_t k = 0; k < counts[i]; ++k, ++n) {
          auto chip = std::make_unique<qorActor>();
          if (plane) chip->SetPlane(plane);
          chip->SetView(craps::kChipView);
          // Denominations run from $1 in the picture, largest first in the cut.
          chip->SetCel((kChipDenominationCount - 1 - i) * kCrapsChipFaces + (n + row) % kCrapsChipFaces);
          chip->Init();
          chip->SetPosition(at.x, at.y + n * craps::kChipStep);
          chip->SetPriority(kChipPriority + n);
          chip->Show();
          chips.push_back(std::move(chip));
        }
      }
    }
    auto& marker = markers_[area][row];
    int32_t view = -1;
    if (dollars > 0 && bet.result == craps::kResultWin) view = craps::kWinMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultReturn) view = craps::kReturnMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultLose) view = craps::kLoseMarkerView;
    else if (dollars > 0 && craps::IsBuyKind(layout.kind)) view = craps::kBuyMarkerView;
    else if (dollars > 0 && craps::IsLayKind(layout.kind)) view = craps::kLayMarkerView;
    if (view < 0) {
      if (marker) marker->Hide();
      continue;
    }
    MakeView(marker, view, kMarkerPriority);
    marker->SetPosition(at.x + 10, at.y + 4);
    marker->Show();
  }
}

void Craps::RefreshBetAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (!areas_[a]) continue;
    if (table_.IsAreaOpen(a)) areas_[a]->Show();
    else areas_[a]->Hide();
  }
}

bool Craps::SharesSpotWithPrevious(int32_t area) {
  return area > 0 && craps::kAreaSpots[area].cel == craps::kAreaSpots[area - 1].cel;
}

void Craps::RedrawAllAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

bool Craps::IsHighlightShown(int32_t area) const { return highlights_[area] && highlights_[area]->IsVisible(); }

void Craps::HideAllHighlights() {
  for (auto& h : highlights_)
    if (h) h->Hide();
}

void Craps::ShowWinningHighlights() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (highlights_[a] && !SharesSpotWithPrevious(a) && table_.Area(a).rollResult == craps::kResultWin) {
      highlights_[a]->Show();
    }
  }
}

void Craps::FlashAreasOfKind(int32_t kind) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (highlights_[a] && !SharesSpotWithPrevious(a) && craps::kAreaLayouts[a].kind == kind) highlights_[a]->Show();
  }
}

void Craps::HighlightPlayerBets(Gambler* gambler) {
  CrapsRoomScript* script = Script();
  const int32_t state = script ? script->GetState() : 0;
  if (state >= CRAPS_SWEEP_LOSING_BETS && state <= CRAPS_END_SWEEP_WINNING_BETS) return;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const int32_t bettor = table_.Area(a).rows[row].bettor;
      const bool show = !gambler || bettor == gambler->GetSeat();
      for (auto& chip : chips_[a][row]) {
        if (show) chip->Show();
        else chip->Hide();
      }
      if (markers_[a][row] && !show) markers_[a][row]->Hide();
    }
  }
}
