// The chips on the roulette layout: one chip of the seat's colour per stake,
// drawn from the rules' bets, and the amount tag of the spot under the pointer.

#include "games/roulette/Roulette.h"

#include <cstdio>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/bets/BetTag.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "framework/qorText.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"

using namespace roulette;
using namespace roulettetable;

// --- chips ---------------------------------------------------------------------------------------

void Roulette::EnsureChip(int32_t spot, int32_t seat) {
  // The view is made on first use and then kept, so later calls for the same spot and seat change
  // nothing. Priority is 40 plus the seat, so where chips of one spot overlap, seat 3 (43) has the
  // highest.
  ChipSlot& slot = chips_[spot][seat];
  if (!slot.chip) {
    casinoroom::MakeTableView(slot.chip, kChipPicture, kChipPriority + seat);
    slot.chip->moveSpeed = 1;
  }
}

// Brings the views of one spot in line with the rules' stakes; an invalid spot is ignored. A seat
// without a standing stake keeps its view, only hidden, for the next bet.
void Roulette::RedrawSpot(int32_t spot) {
  if (!IsValidSpot(spot)) return;
  CasinoRoom* room = casinoroom::Room();
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    ChipSlot& slot = chips_[spot][seat];
    if (!bet || !bet->HasChip() || bet->swept) {
      if (slot.chip) {
        // The motion is dropped as well as the picture, because AnyChipMoving looks at motions and
        // not at visibility.
        slot.chip->SetMotion(nullptr);
        slot.chip->Hide();
      }
      continue;
    }
    EnsureChip(spot, seat);
    const Point at = ChipPoint(spot, seat);
    // The cel depends on seat and stake: seat 2 has colour 5, so $30 gives 5 * 3 + 1 = cel 16, and
    // $100 gives cel 17.
    slot.chip->SetCel(ChipCel(kSeatChipColours[seat], bet->amount.dollars));
    slot.chip->SetPosition(at.x, at.y);
    const bool hidden = room && room->IsBetHidden(seat);
    // Cel and place are set even for a chip that stays hidden, so a later Show finds them up to
    // date.
    if (animating_ || hidden) slot.chip->Hide();
    else slot.chip->Show();
  }
  // A tag that shows follows its stakes.
  if (spotTags_[spot] && spotTags_[spot]->IsVisible()) ShowSpotTag(spot);
}

// --- amount tags ---------------------------------------------------------------------------------

BetTag* Roulette::SpotTag(int32_t spot) const { return IsValidSpot(spot) ? spotTags_[spot].get() : nullptr; }

// Returns true only when the tag ends up on the screen, which TrackPointer uses to stop its
// search. The spot indexes the arrays directly, so callers must pass a valid one.
bool Roulette::ShowSpotTag(int32_t spot) {
  BetTag* shown = spotTags_[spot].get();
  if (!options_.showBetAmounts || animating_) {
    if (shown) shown->Hide();
    return false;
  }
  CasinoRoom* room = casinoroom::Room();
  std::string text;
  int32_t lines = 0;
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    const qorActor* chip = ChipOf(spot, seat);
    if (!bet || bet->swept || !chip || bet->amount.dollars <= 0) continue;
    Gambler* g = room ? room->GetGamblerAt(seat) : GetPlayer(seat);
    char line[64];
    // The line break goes before each line but the first, so no empty line trails: stakes of 5 and
    // 25 give "A: $5", a break, "B: $25".
    std::snprintf(line, sizeof line, "%s%s: $%d", lines ? "\n" : "", g ? g->GetName() : "", bet->amount.dollars);
    text += line;
    ++lines;
  }
  if (lines == 0) {
    if (shown) shown->Hide();
    return false;
  }
  if (!shown) {
    spotTags_[spot] = std::make_unique<BetTag>();
    shown = spotTags_[spot].get();
    if (qorPlane* plane = casinoroom::TablePlane()) shown->SetPlane(plane);
    // The empty text and first width are only starting values; FitText below sets the real text on
    // new and reused tags alike.
    shown->InitWithText(kTagFont, "", kTagFirstWidth, kTagLineHeight, 0, 0, kTagPriority, 0x30);
    shown->SetBackColourValue(BetTag::kTagColour);
  } else {
    shown->Hide();
  }
  shown->SetJustify(0x11);
  shown->SetTextOffset(kTagTextDx, 0);
  shown->FitText(text.c_str(), kTagLineHeight, kTagMargin);
  const roulette::SpotPoint p = roulette::kSpotChipPoints[spot];
  shown->SetPosition(p.x + kTagDx, p.y + kTagDy);
  shown->Show();
  // One tag shows at a time, so the others go once this one is up.
  HideTagsExcept(spot);
  return true;
}

// Passing -1 hides every tag, since no spot has that number.
void Roulette::HideTagsExcept(int32_t spot) {
  for (int32_t s = 0; s < kSpotCount; ++s)
    if (s != spot && spotTags_[s] && spotTags_[s]->IsVisible()) spotTags_[s]->Hide();
}

// The lowest spot number wins where chips of several spots overlap. A chip whose tag cannot be
// shown does not end the search, and if none can, all tags go.
void Roulette::TrackPointer(int32_t x, int32_t y) {
  for (int32_t spot = 0; spot < kSpotCount; ++spot)
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      qorActor* chip = ChipOf(spot, seat);
      if (chip && chip->Contains(x, y) && ShowSpotTag(spot)) return;
    }
  HideTagsExcept(-1);
}

void Roulette::RedrawAllChips() {
  for (int32_t spot = 0; spot < kSpotCount; ++spot) RedrawSpot(spot);
}

void Roulette::ShowAllChips(bool shown) {
  // Showing goes through the redraw, so only chips with standing stakes come back, not every view
  // ever made.
  if (shown) {
    RedrawAllChips();
    return;
  }
  for (auto& spot : chips_)
    for (ChipSlot& slot : spot)
      if (slot.chip) slot.chip->Hide();
  HideTagsExcept(-1);
}

void Roulette::ShowBetsOf(Gambler* gambler) {
  if (casinoroom::Online()) return;
  if (qorScript* script = Script()) {
    // In the sweep states a redraw would put chips back on their spots, so the call does nothing
    // then.
    const int32_t state = script->GetState();
    if (state == kStateSweepWinningBets || state == kStateSweepBets || state == kStateEndSweepBets ||
        state == kStateEndSweepWinningBets)
      return;
  }
  // The redraw first brings back chips hidden by an earlier call for another gambler. With null it
  // stops there and everybody's chips stay visible.
  RedrawAllChips();
  if (!gambler) return;
  for (int32_t spot = 0; spot < kSpotCount; ++spot)
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      if (seat == gambler->GetSeat()) continue;
      if (chips_[spot][seat].chip) chips_[spot][seat].chip->Hide();
    }
}

bool Roulette::AnyChipMoving() const {
  for (const auto& spot : chips_)
    for (const ChipSlot& slot : spot)
      if (slot.chip && slot.chip->GetMotion()) return true;
  return false;
}
