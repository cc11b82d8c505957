// The chips on the roulette layout: one chip of the seat's colour per stake,
// with its amount tag, drawn from the rules' bets.

#include "games/roulette/Roulette.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorMotion.h"
#include "framework/qorText.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"

using namespace roulette;
using namespace roulettetable;

// --- chips ---------------------------------------------------------------------------------------

void Roulette::EnsureChip(int32_t spot, int32_t seat) {
  ChipSlot& slot = chips_[spot][seat];
  if (!slot.chip) {
    MakeView(slot.chip, kChipPicture, kChipPriority + seat);
    slot.chip->moveSpeed = 1;
  }
  if (!slot.tag) {
    slot.tag = std::make_unique<qorText>();
    if (qorPlane* plane = casinoroom::TablePlane()) slot.tag->SetPlane(plane);
    slot.tag->InitWithText(kTagFont, "", kTagWidth, kTagHeight, 0, 0, kTagPriority + seat, 0x11);
    slot.tag->SetBackColour(255, 255, 204);
    slot.tag->Hide();
  }
}

void Roulette::RedrawSpot(int32_t spot) {
  if (!IsValidSpot(spot)) return;
  CasinoRoom* room = casinoroom::Room();
  const bool tags = options_.showBetAmounts;
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    ChipSlot& slot = chips_[spot][seat];
    if (!bet || !bet->HasChip() || bet->swept) {
      if (slot.chip) {
        slot.chip->SetMotion(nullptr);
        slot.chip->Hide();
      }
      if (slot.tag) slot.tag->Hide();
      continue;
    }
    EnsureChip(spot, seat);
    const Point at = ChipPoint(spot, seat);
    slot.chip->SetCel(ChipCel(kSeatChipColours[seat], bet->amount.dollars));
    slot.chip->SetPosition(at.x, at.y);
    const bool hidden = room && room->IsBetHidden(seat);
    if (animating_ || hidden) slot.chip->Hide();
    else slot.chip->Show();
    char text[24];
    std::snprintf(text, sizeof text, "$%d", bet->amount.dollars);
    slot.tag->SetText(text);
    slot.tag->SetPosition(at.x + kChipHalf - kTagWidth / 2, at.y + 2 * kChipHalf - 2);
    if (tags && !animating_ && !hidden) slot.tag->Show();
    else slot.tag->Hide();
  }
}

void Roulette::RedrawAllChips() {
  for (int32_t spot = 0; spot < kSpotCount; ++spot) RedrawSpot(spot);
}

void Roulette::ShowAllChips(bool shown) {
  if (shown) {
    RedrawAllChips();
    return;
  }
  for (auto& spot : chips_)
    for (ChipSlot& slot : spot) {
      if (slot.chip) slot.chip->Hide();
      if (slot.tag) slot.tag->Hide();
    }
}

void Roulette::ShowBetsOf(Gambler* gambler) {
  if (casinoroom::Online()) return;
  if (qorScript* script = Script()) {
    const int32_t state = script->GetState();
    if (state == kStateSweepWinningBets || state == kStateSweepBets || state == kStateEndSweepBets ||
        state == kStateEndSweepWinningBets)
      return;
  }
  RedrawAllChips();
  if (!gambler) return;
  for (int32_t spot = 0; spot < kSpotCount; ++spot)
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      if (seat == gambler->GetSeat()) continue;
      if (chips_[spot][seat].chip) chips_[spot][seat].chip->Hide();
      if (chips_[spot][seat].tag) chips_[spot][seat].tag->Hide();
    }
}

bool Roulette::AnyChipMoving() const {
  for (const auto& spot : chips_)
    for (const ChipSlot& slot : spot)
      if (slot.chip && slot.chip->GetMotion()) return true;
  return false;
}
