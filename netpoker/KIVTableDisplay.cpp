// The shared parts of the networked table: the pot amount and the title on
// their panel, the pile of chips in the pot, the dealer button and the
// laid-out hands.

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "casino/CasinoRoom.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/NetPokerArt.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

constexpr int32_t kChipPriority = 2;
// Far above the chips' priority of 2, so laid-out cards cover the pile.
constexpr int32_t kHandPriorityBase = 50;

struct ChipValue {
  int32_t value, firstCel;
};
// The chip values of the pot, largest first, with their first cel in the chips' picture.
constexpr ChipValue kChipValues[] = {
    {1000000, 42}, {500000, 39}, {100000, 36}, {50000, 33}, {25000, 30}, {10000, 27}, {5000, 24}, {1000, 21},
    {500, 18},     {100, 15},    {50, 12},     {25, 9},     {10, 6},     {5, 3},      {1, 0},
};

// The edges bound whole chips: AddPotChips takes the chip's size off the right and bottom before
// it picks a spot.
struct Area {
  int32_t left, top, right, bottom;
};
constexpr Area kHoldemArea{315, 140, 460, 295};
constexpr Area kOtherArea{200, 170, 440, 295};

}  // namespace

// The amount counts in a network session alone. A local game ignores it and multiplies the pot
// manager's pot, kept in bet units, by the unit: 12 units of 5 show as 60.
void KIVPokerGame::ShowPotText(int32_t amount) {
  if (!potText_) return;
  const int32_t shown = IsOnline() ? amount : potManager_.GetPot() * betUnit_;
  potText_->SetText(FormatMoney(shown).c_str());
  potText_->Show();
}

void KIVPokerGame::HidePotText() {
  if (potText_) potText_->Hide();
}

// The code names the game in a session; a local game ignores it and shows its progress instead.
// The panel comes up with the title, and HideGameTitle takes both away.
void KIVPokerGame::ShowGameTitle(int16_t code) {
  if (!titleText_) return;
  char text[64];
  if (IsOnline()) {
    std::snprintf(text, sizeof text, "%s", KIVGameTitle(code));
  } else if (gameLength_ == 0) {
    std::snprintf(text, sizeof text, "Take it all to win.");
  } else {
    std::snprintf(text, sizeof text, "Hand %d of %d", handsPlayed_, gameLength_ == 1 ? 25 : 50);
  }
  titleText_->SetText(text);
  titleText_->Show();
  if (potPanel_) potPanel_->Show();
}

void KIVPokerGame::HideGameTitle() {
  if (titleText_) titleText_->Hide();
  if (potPanel_) potPanel_->Hide();
}

// The amount is what is going in now and governs the chips, not the text. Once the pile is full,
// the text still changes but no chip is added.
void KIVPokerGame::UpdatePot(int32_t amount) {
  ShowPotText(0);
  if (potPanel_) potPanel_->Show();
  if (amount > 0 && potChipCount_ < kMaxPotChips) AddPotChips(amount);
}

void KIVPokerGame::HidePot() {
  HidePotText();
  if (potPanel_) potPanel_->Hide();
}

// Pays the amount out greedily, largest chip first: 180 becomes 100, 50, 25 and 5. At kMaxPotChips
// the loop stops and the rest is dropped, so the pile is a picture of the pot and not a count of
// it.
void KIVPokerGame::AddPotChips(int32_t amount) {
  // A negative amount from a message lays nothing.
  while (amount > 0 && potChipCount_ < kMaxPotChips) {
    // The fallback is the chip worth 1. As the loop runs for amounts of 1 or more, the subtraction
    // cannot go below 0.
    const ChipValue* chip = &kChipValues[std::size(kChipValues) - 1];
    for (const ChipValue& c : kChipValues) {
      if (c.value <= amount) {
        chip = &c;
        break;
      }
    }
    amount -= chip->value;
    // The chips are one pile, drawn in the order they went in.
    if (!potPile_) {
      // Made with the first chip and then kept, since ClearPotChips empties the pile without
      // deleting it.
      potPile_ = std::make_unique<PotPile>();
      if (qorPlane* plane = casinoroom::TablePlane()) potPile_->SetPlane(plane);
      potPile_->SetView(art::kPotChipPicture);
      potPile_->Hide();
      potPile_->SetPriority(kChipPriority);
      potPile_->Init();
    }
    // First cels lie 3 apart, so the number of looks must not exceed 3. With a fourth look, a 25
    // (from cel 9) could be drawn with the 50's cel 12.
    const int32_t cel = chip->firstCel + static_cast<int32_t>(RandomRange(art::kPotChipLooks));
    const qorRECT size = potPile_->ChipRectAt(cel, 0, 0);
    const Area a = family_ == kFamilyHoldem ? kHoldemArea : kOtherArea;
    // A chip 20 wide in the hold'em area may start from x 315 to 440, which gives a span of 126.
    // The lower bound of 1 on the spans keeps the draw valid for a chip larger than the area.
    const int32_t right = a.right - size.Width(), bottom = a.bottom - size.Height();
    const uint32_t spanX = static_cast<uint32_t>(std::max(right - a.left + 1, 1));
    const uint32_t spanY = static_cast<uint32_t>(std::max(bottom - a.top + 1, 1));
    // Two draws averaged: the chips gather towards the middle of the area.
    const int32_t x = a.left + static_cast<int32_t>((RandomRange(spanX) + RandomRange(spanX)) / 2);
    const int32_t y = a.top + static_cast<int32_t>((RandomRange(spanY) + RandomRange(spanY)) / 2);
    potPile_->AddChip(cel, x, y);
    ++potChipCount_;
  }
}

// Pile and count must be cleared together. A count left over would make AddPotChips stop too early
// in the next hand.
void KIVPokerGame::ClearPotChips() {
  if (potPile_) potPile_->Clear();
  potChipCount_ = 0;
}

void KIVPokerGame::PlayChipSound() { PlayTableSound(art::kSoundChip); }

void KIVPokerGame::ShowDealerButton() {
  CasinoRoom* room = casinoroom::Room();
  const KIVPokerPlayer* p = GetPlayer(dealer_);
  if (room) room->ShowSeatMarker(p ? p->Figure() : nullptr);
}

// Seat -1 stands for the whole table; another number outside it does nothing. Sorting comes before
// the layout, because positions and priorities follow the order of the cards in the hand.
void KIVPokerGame::ShowHands(int16_t seat, uint32_t sort, uint32_t lowOrder) {
  if (seat != -1 && !IsTableSeat(seat)) return;
  for (int32_t s = 0; s < kTableSeats; ++s) {
    if (seat != -1 && s != seat) continue;
    KIVPokerPlayer* p = players_[static_cast<size_t>(s)].get();
    if (!p) continue;
    if (sort) p->SortCards(lowOrder);
    p->LayOutHand(0);
    const auto& hand = p->Hand();
    for (size_t i = 0; i < hand.size(); ++i) {
      // Priorities rise along the hand, 50, 51, 52 and so on, so each card lies over the one
      // before it where they overlap.
      if (KIVPokerCardActor* actor = hand[i]->GetActor()) actor->SetPriority(kHandPriorityBase + static_cast<int32_t>(i));
    }
  }
}

}  // namespace netpoker
