// The table's pictures: the layout and its invisible bet areas, the chips,
// markers and highlights on the areas, the dice, the puck and the call line.

#include "games/craps/Craps.h"

#include <cstdio>

#include "casino/Game.h"
#include "casino/CasinoRoom.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsTableLayout.h"

namespace {

// Draws the craps table from the state in table_ and picks the tag that goes with the pointer's
// place. CreateTableViews builds the lasting props, and RedrawArea rebuilds an area's chips and
// result markers, so a stake or result has to change in table_ before its area is redrawn.
// RefreshBetAreas carries each area's open or closed state into its visibility, which TrackPointer
// later reads to find the spot under the pointer. The tag fields remember which stake or spot a
// tag belongs to, so that redraws and refreshes can move it or take it away.
constexpr int32_t kChipPriority = 20;
constexpr int32_t kCrapsChipFaces = 3;
// A stack's chips take priorities from kChipPriority upward, one each, so a stack of 40 chips ends
// at 20 + 39 = 59, just under its marker.
constexpr int32_t kMarkerPriority = 60;
constexpr int32_t kHighlightPriority = 5;
constexpr int32_t kDiePriority = 100;
constexpr int32_t kHandPriority = 101;
constexpr int32_t kSweepPriority = 90;
constexpr int32_t kCallFont = 32;
constexpr int32_t kCallX = 150, kCallY = 4, kCallW = 340, kCallH = 24;
constexpr int32_t kCallPriority = 950;
constexpr int32_t kOddsPointerPriority = 99;
/// The hints' blinks: four, then the spot stays lit.
constexpr int32_t kFlashCount = 4;
/// The tags over the table: the amount over a stake when the pointer rests on
/// its chips, and the "Buy bets" / "Lay bets" label over an open Buy or Lay spot.
constexpr int32_t kTagFont = 4;
constexpr int32_t kTagPriority = 200;
constexpr int32_t kTagWidth = 65;
constexpr int32_t kTagLineHeight = 15;
constexpr int32_t kTagMargin = 10;
constexpr int32_t kTagTextDx = 5;
/// An amount tag stands above and right of the stake's anchor.
constexpr int32_t kAmountTagDx = -3 + 20, kAmountTagDy = -15;
/// A Buy/Lay tag stands just above the spot's first anchor.
constexpr int32_t kBuyLayTagDy = -9;

/// A tag in the house's label style.
std::unique_ptr<BetTag> MakeTag() {
  auto tag = std::make_unique<BetTag>();
  // Without a room plane the tag is still made, only with no plane set.
  if (qorPlane* plane = casinoroom::TablePlane()) tag->SetPlane(plane);
  tag->InitWithText(kTagFont, "", kTagWidth, kTagLineHeight, 0, 0, kTagPriority, 0x30);
  tag->SetBackColourValue(BetTag::kTagColour);
  tag->Hide();
  return tag;
}

}  // namespace

// Can be called again: each slot is filled only while it is empty, so existing props keep their
// state.
void Craps::CreateTableViews() {
  qorPlane* plane = casinoroom::TablePlane();
  if (!tableView_) {
    casinoroom::MakeTableView(tableView_, craps::kTableView, 1);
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
      // The area has no opacity because it serves only as a shape for the pointer to hit. Its Show
      // and Hide state still matters: visible means the area is open for bets.
      areas_[i]->SetOpacity(0);
      areas_[i]->Hide();
    }
    if (!highlights_[i]) {
      casinoroom::MakeTableView(highlights_[i], craps::kHighlightView, kHighlightPriority);
      highlights_[i]->SetCel(craps::kAreaSpots[i].cel);
      highlights_[i]->SetPosition(0, craps::kAreaViewY);
    }
    const int32_t kind = craps::kAreaLayouts[i].kind;
    // Only the Pass Line and Don't Pass odds get a pointer. The other slots stay null, and users
    // of oddsPointers_ have to test for that.
    if (!oddsPointers_[i] && (kind == craps::kPassLineOdds || kind == craps::kDontPassOdds)) {
      casinoroom::MakeTableView(oddsPointers_[i], craps::kOddsPointerView, kOddsPointerPriority);
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (!diceProps_[i]) casinoroom::MakeTableView(diceProps_[i], craps::kTumblingDieView[i], kDiePriority);
    if (!diceFaces_[i]) {
      casinoroom::MakeTableView(diceFaces_[i], craps::kBigDieView[i], 11);
      diceFaces_[i]->SetPosition(0, craps::kCloseUpViewY);
    }
  }
  if (!closeUp_) {
    casinoroom::MakeTableView(closeUp_, craps::kCloseUpView, 10);
    closeUp_->SetPosition(0, craps::kCloseUpViewY);
  }
  if (!puck_) {
    casinoroom::MakeTableView(puck_, craps::kPuckView, 10);
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
    puck_->Show();
  }
  if (!shooterMarker_) casinoroom::MakeTableView(shooterMarker_, craps::kShooterMarkerView, 3);
  if (!hand_) casinoroom::MakeTableView(hand_, craps::kHandViewA, kHandPriority);
  if (!sweep_) casinoroom::MakeTableView(sweep_, craps::kStickmanSweepView, kSweepPriority);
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

// Zero stands both for internet play and for having no game, so callers get a usable number either
// way.
int32_t Craps::Speed() const {
  Game* game = casinoroom::TheGame();
  return game && !game->IsInternetMode() ? game->GetPlaySpeed() : 0;
}

// Rebuilds the area's stacks from scratch instead of adjusting them. New chips are shown at once,
// so a redraw also undoes any hiding of this area's chips by HighlightPlayerBets.
void Craps::RedrawArea(int32_t area) {
  qorPlane* plane = casinoroom::TablePlane();
  const craps::AreaLayout& layout = craps::kAreaLayouts[area];
  const craps::AreaSpot& spot = craps::kAreaSpots[area];
  const craps::AreaState& state = table_.Area(area);
  for (int32_t row = 0; row < craps::kSeatCount; ++row) {
    auto& chips = chips_[area][row];
    chips.clear();
    // Rows past the layout's count have no anchor set, so they must be left before spot.anchors is
    // used for drawing.
    if (row >= layout.rows) continue;
    const craps::SeatBet& bet = state.rows[row];
    const int32_t dollars = bet.stake.dollars;
    const craps::ChipAnchor at = spot.anchors[row];
    if (dollars > 0) {
      int32_t counts[kChipDenominationCount];
      CutChips(dollars, counts);
      int32_t n = 0;
      // The index runs opposite to the cels: the last i is the $1 chip, with cels 0 to 2. The face
      // turns with height and row, so the bottom $1 chip of row 1 gets (0 + 1) % 3 = 1, and
      // neighbouring stacks do not look identical.
      for (int32_t i = 0; i < kChipDenominationCount; ++i) {
        // n is not reset between denominations, so smaller chips go on top of the larger ones in a
        // single stack.
        for (int32_t k = 0; k < counts[i]; ++k, ++n) {
          auto chip = std::make_unique<qorActor>();
          if (plane) chip->SetPlane(plane);
          chip->SetView(craps::kChipView);
          // Denominations run from $1 in the picture, largest first in the cut.
          chip->SetCel((kChipDenominationCount - 1 - i) * kCrapsChipFaces + (n + row) % kCrapsChipFaces);
          chip->Init();
          // The step is negative because y grows downward: the third chip, n = 2, lies 6 pixels
          // above the anchor.
          chip->SetPosition(at.x, at.y + n * craps::kChipStep);
          chip->SetPriority(kChipPriority + n);
          chip->Show();
          chips.push_back(std::move(chip));
        }
      }
    }
    auto& marker = markers_[area][row];
    int32_t view = -1;
    // A result goes before the Buy or Lay button, so a Buy stake that wins shows the win marker.
    // An empty stake gets no marker, whatever its result.
    if (dollars > 0 && bet.result == craps::kResultWin) view = craps::kWinMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultReturn) view = craps::kReturnMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultLose) view = craps::kLoseMarkerView;
    else if (dollars > 0 && craps::IsBuyKind(layout.kind)) view = craps::kBuyMarkerView;
    else if (dollars > 0 && craps::IsLayKind(layout.kind)) view = craps::kLayMarkerView;
    if (view < 0) {
      // The prop is only hidden, and stays in its slot for the next time this row needs a marker.
      if (marker) marker->Hide();
      continue;
    }
    // Runs even when the row already has a marker, since the picture can change from one redraw to
    // the next, such as from Buy to win.
    casinoroom::MakeTableView(marker, view, kMarkerPriority);
    // Measured from the anchor and not from the top chip, so the marker does not rise with the
    // stack.
    marker->SetPosition(at.x + 10, at.y + 4);
    marker->Show();
  }
  // A tag that shows follows its stake, and goes with it.
  if (amountTagShown_ && amountTagArea_ == area) {
    // Showing the tag again refreshes its amount as well as its place.
    if (table_.Area(area).rows[amountTagRow_].stake.dollars > 0 && !chips_[area][amountTagRow_].empty()) {
      ShowAmountTag(area, amountTagRow_);
    } else {
      amountTag_->Hide();
      amountTagShown_ = false;
    }
  }
}

void Craps::RefreshBetAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (!areas_[a]) continue;
    if (table_.IsAreaOpen(a)) areas_[a]->Show();
    else areas_[a]->Hide();
  }
  // A spot that closed takes its Buy/Lay label with it.
  if (buyLayTagArea_ >= 0 && !areas_[buyLayTagArea_]->IsVisible()) {
    buyLayTag_.reset();
    buyLayTagArea_ = -1;
  }
}

// Works only while areas with a common spot are neighbours in the area table. The first of them
// answers false and stands for the spot, so its highlight is not lit twice.
bool Craps::SharesSpotWithPrevious(int32_t area) {
  return area > 0 && craps::kAreaSpots[area].cel == craps::kAreaSpots[area - 1].cel;
}

void Craps::RedrawAllAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

bool Craps::IsHighlightShown(int32_t area) const { return highlights_[area] && highlights_[area]->IsVisible(); }

void Craps::HideAllHighlights() {
  for (auto* set : {&highlights_, &oddsPointers_})
    for (auto& h : *set)
      if (h) {
        // The blink is taken off first, so that it does not go on driving a prop that should be
        // hidden.
        h->SetCycle(nullptr);
        h->Hide();
      }
}

void Craps::ShowWinningHighlights() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    // On a shared spot the first area's result alone decides. Highlights already lit are left as
    // they are.
    if (highlights_[a] && !SharesSpotWithPrevious(a) && table_.Area(a).rollResult == craps::kResultWin) {
      highlights_[a]->Show();
    }
  }
}

// An area that shares its spot with the one before is passed over, so the kind of the first area
// is the one to ask for.
void Craps::FlashAreasOfKind(int32_t kind) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (!highlights_[a] || SharesSpotWithPrevious(a) || craps::kAreaLayouts[a].kind != kind) continue;
    highlights_[a]->Show();
    highlights_[a]->SetCycle(new qorFlash(kFlashCount, 1, 0));
  }
}

void Craps::FlashHintOfKind(int32_t kind) {
  const int32_t seat = GetCurrentSeat();
  if (seat < 0) return;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    qorProp* pointer = oddsPointers_[a].get();
    if (!pointer || craps::kAreaLayouts[a].kind != kind) continue;
    // An area with several rows has one for each seat, so the hint points at the current player's
    // own. A single-row area has just anchor 0.
    const craps::ChipAnchor at = craps::kAreaSpots[a].anchors[craps::kAreaLayouts[a].rows > 1 ? seat : 0];
    // Centres the picture on the anchor: 36 pixels wide at x = 100, it starts at 82.
    pointer->SetPosition(at.x - pointer->GetWidth() / 2, at.y - pointer->GetHeight() / 2);
    pointer->Show();
    pointer->SetCycle(new qorFlash(kFlashCount, 1, 0));
  }
}

// --- tags ------------------------------------------------------------------------------------------

void Craps::HideTags() {
  if (amountTag_) amountTag_->Hide();
  amountTagShown_ = false;
  // The label is destroyed while the amount tag is kept for reuse, so code that touches buyLayTag_
  // must expect null.
  buyLayTag_.reset();
  buyLayTagArea_ = -1;
}

void Craps::ShowAmountTag(int32_t area, int32_t row) {
  const craps::SeatBet& bet = table_.Area(area).rows[row];
  CasinoRoom* room = casinoroom::Room();
  // A seat with nobody in it gives an empty name, and the tag still shows the amount.
  Gambler* g = room ? room->GetGamblerAt(bet.bettor) : GetPlayer(bet.bettor);
  const char* name = g ? g->GetName() : "";
  char text[128];
  int32_t lines = 1;
  if (bet.result == craps::kResultWin) {
    // A winning stake tells what was bet and what it brought.
    const int32_t before = bet.previous.dollars, now = bet.stake.dollars;
    // The second amount is the change in the stake: from $10 to $25 reads "Won: $15", and from $10
    // to $6 reads "Lost: $4".
    std::snprintf(text, sizeof text, "%s\nBet: $%d\n%s: $%d", name, before, now > before ? "Won" : "Lost",
                  now > before ? now - before : before - now);
    lines = 3;
  } else {
    std::snprintf(text, sizeof text, "%s: $%d", name, bet.stake.dollars);
  }
  if (!amountTag_) amountTag_ = MakeTag();
  BetTag* tag = amountTag_.get();
  tag->Hide();
  // The same tag serves one-line and three-line texts, so justification and offset are set anew
  // each time.
  tag->SetJustify(lines > 1 ? 0x11 : 0x30);
  tag->SetTextOffset(lines > 1 ? kTagTextDx : 0, 0);
  tag->FitText(text, kTagLineHeight, kTagMargin);
  const craps::ChipAnchor at = craps::kAreaSpots[area].anchors[row];
  tag->SetPosition(at.x + kAmountTagDx, at.y + kAmountTagDy);
  buyLayTag_.reset();
  buyLayTagArea_ = -1;
  tag->Show();
  amountTagShown_ = true;
  // RedrawArea uses this area and row to find the stake the tag belongs to.
  amountTagArea_ = area;
  amountTagRow_ = row;
}

void Craps::ShowBuyLayTag(int32_t area) {
  // Pointer moves within one spot come here repeatedly, and the label is not rebuilt for them.
  if (buyLayTagArea_ == area && buyLayTag_) return;
  buyLayTag_ = MakeTag();
  buyLayTagArea_ = area;
  BetTag* tag = buyLayTag_.get();
  tag->SetJustify(0x11);
  tag->SetTextOffset(kTagTextDx, 0);
  tag->SetText(craps::IsLayKind(craps::kAreaLayouts[area].kind) ? "Lay bets" : "Buy bets");
  const craps::ChipAnchor at = craps::kAreaSpots[area].anchors[0];
  tag->SetPosition(at.x, at.y + kBuyLayTagDy);
  tag->Show();
}

// Chips are tried before spots, so a stake lying on a Buy or Lay spot shows its amount and not the
// spot's label.
void Craps::TrackPointer(int32_t x, int32_t y) {
  // Over a stake's chips: its amount, when the options show amounts.
  for (int32_t a = 0; a < craps::kAreaCount; ++a)
    for (int32_t row = 0; row < craps::kSeatCount; ++row)
      for (auto& chip : chips_[a][row])
        if (chip->IsVisible() && chip->Contains(x, y)) {
          // With amounts switched off the search simply goes on, and the spot under the chips can
          // still show its label.
          if (options_.showBetAmounts && table_.Area(a).rows[row].stake.dollars > 0) {
            ShowAmountTag(a, row);
            return;
          }
        }
  if (amountTag_) amountTag_->Hide();
  amountTagShown_ = false;
  // Over an open Buy or Lay spot: its label; Lay spots first, as they are asked.
  for (bool lay : {true, false}) {
    for (int32_t a = 0; a < craps::kAreaCount; ++a) {
      const int32_t kind = craps::kAreaLayouts[a].kind;
      if ((lay ? !craps::IsLayKind(kind) : !craps::IsBuyKind(kind)) || !areas_[a]) continue;
      // A closed area is hidden, so it gets no label even with the pointer over it.
      if (areas_[a]->IsVisible() && areas_[a]->Contains(x, y)) {
        ShowBuyLayTag(a);
        return;
      }
    }
  }
  buyLayTag_.reset();
  buyLayTagArea_ = -1;
}

// Shows only the chips of one gambler's bets, or everybody's when gambler is null.
void Craps::HighlightPlayerBets(Gambler* gambler) {
  CrapsRoomScript* script = Script();
  const int32_t state = script ? script->GetState() : 0;
  // While bets are being swept the chips' visibility is left alone. The test relies on the sweep
  // states being numbered in one unbroken run; without a script the state counts as 0.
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
