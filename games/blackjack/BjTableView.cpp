// What the blackjack table shows: its views built once, and each seat's cards,
// totals, outcome plaques and chips drawn from the rules' state.

#include "games/blackjack/Bj.h"

#include <algorithm>

#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BlackjackResources.h"

namespace {

constexpr int32_t kTotalFont = 4;
constexpr int32_t kTotalWidth = 30;
constexpr int32_t kTotalHeight = 15;
constexpr int32_t kTotalPriority = 50;
constexpr int32_t kMarkerPriority = 80;
constexpr int32_t kCardPriorityBase = 5;
constexpr int32_t kDealerPropPriority = 51;
constexpr int32_t kDealerBasePriority = 50;
constexpr int32_t kCutCardPriority = 10;
constexpr int32_t kChipPriority = 20;
// Caps the priority of the chips, not their number: they run from 20 to 49, just below
// kRaisedCardPriority at 50.
constexpr int32_t kPileLimit = 30;
/// A split hand's spot has its chips where the neighbouring hand's cards fan
/// out: the hand being played is raised over every pile, so it stays whole.
constexpr int32_t kRaisedCardPriority = kChipPriority + kPileLimit;
// Negative, so each chip of a pile is drawn 4 pixels above the one below it.
constexpr int32_t kChipStep = -4;

/// The dealer's arms at rest, on the rack and the shoe: they give way to the
/// dealing views whenever either is shown, and come back when both are gone.
class BjRestingArms : public qorProp {
 public:
  void Step() override {
    qorProp::Step();
    Bj* bj = TheBj();
    if (!bj) return;
    const bool dealing = (bj->DealerReach() && bj->DealerReach()->IsVisible()) ||
                         (bj->DealerBase() && bj->DealerBase()->IsVisible());
    // Equal values mean the picture is wrong: dealing while the resting arms show, or neither.
    // Show and Hide are thus called only on a change, not at every step.
    if (dealing == (IsVisible() != 0)) {
      if (dealing) {
        Hide();
      } else {
        Show();
      }
    }
  }
};

/// Hides the views (a deleted view leaves its picture on the screen until
/// something else redraws there), then deletes them.
void ClearViews(std::vector<std::unique_ptr<qorView>>& views, size_t keep = 0) {
  // Removes from the back, so the first keep views stay at their indexes.
  while (views.size() > keep) {
    views.back()->Hide();
    views.pop_back();
  }
}

}  // namespace

// May be called again on a table already built: each view is made only if it is missing. The lines
// outside those checks run every time and reset the dealer to rest, with the dealing views hidden,
// the resting arms shown and fastDeal off.
void Bj::BuildTable() {
  qorPlane* plane = casinoroom::TablePlane();
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    if (!betAreas_[s]) {
      betAreas_[s] = std::make_unique<BjBetArea>();
      if (plane) betAreas_[s]->SetPlane(plane);
      betAreas_[s]->SetView(bj::kBetSpotView);
      betAreas_[s]->SetCel(s);
      betAreas_[s]->Init();
      betAreas_[s]->SetPriority(1);
      // Opacity 0 keeps the area unseen although it is shown below.
      betAreas_[s]->SetOpacity(0);
      betAreas_[s]->SetAreaId(s);
      betAreas_[s]->Show();
    }
    for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
      if (!totals_[s][sub]) {
        totals_[s][sub] = std::make_unique<qorText>();
        if (plane) totals_[s][sub]->SetPlane(plane);
        totals_[s][sub]->InitWithText(kTotalFont, "", kTotalWidth, kTotalHeight, 0, 0, kTotalPriority, 0x11);
        totals_[s][sub]->SetBackColour(255, 255, 204);
        totals_[s][sub]->Hide();
      }
    }
  }
  // The loop above covers the player seats only; the dealer has totals too, but no bet area.
  for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
    if (!totals_[bj::kDealerSeat][sub]) {
      totals_[bj::kDealerSeat][sub] = std::make_unique<qorText>();
      if (plane) totals_[bj::kDealerSeat][sub]->SetPlane(plane);
      totals_[bj::kDealerSeat][sub]->InitWithText(kTotalFont, "", kTotalWidth, kTotalHeight, 0, 0, kTotalPriority,
                                                  0x11);
      totals_[bj::kDealerSeat][sub]->SetBackColour(255, 255, 204);
      totals_[bj::kDealerSeat][sub]->Hide();
    }
  }
  for (auto& seat : markers_)
    for (auto& m : seat)
      if (!m) casinoroom::MakeTableView(m, bj::kOutcomeMarkerView, kMarkerPriority);
  if (!flickPad_) {
    flickPad_ = std::make_unique<FlickPad>();
    if (plane) flickPad_->SetPlane(plane);
    flickPad_->Init();
    flickPad_->SetPriority(0);
  }
  if (!cutCard_) casinoroom::MakeTableView(cutCard_, bj::kCutCardInShoeView, kCutCardPriority);
  if (!dealer_) {
    dealer_ = std::make_unique<BjDealer>();
    if (plane) dealer_->SetPlane(plane);
    dealer_->Init();
    dealer_->SetSyncBase(0);
  }
  dealer_->Hide();
  if (!dealerReach_) casinoroom::MakeTableView(dealerReach_, bj::kDealerReadyReachView, kDealerPropPriority);
  if (!dealerBase_) casinoroom::MakeTableView(dealerBase_, bj::kDealerReadyBaseView, kDealerBasePriority);
  dealerReach_->Hide();
  dealerBase_->Hide();
  if (!dealerRestingArms_) {
    // The local pointer carries the concrete type, so that MakeTableView creates a BjRestingArms
    // with its own Step. The class is private to this file, so the member can't be declared with
    // it.
    std::unique_ptr<BjRestingArms> arms;
    casinoroom::MakeTableView(arms, bj::kDealerRestingArmsView, kDealerBasePriority);
    dealerRestingArms_ = std::move(arms);
  }
  dealerRestingArms_->Show();
  fastDeal = false;
}

// --- drawing the seats -------------------------------------------------------------------

qorText* Bj::TotalText(int32_t seat, int32_t sub) const {
  // Callers must expect null, both for an index out of range and for a text that BuildTable has
  // not made yet.
  if (!bj::Table::IsSeat(seat) || sub < 0 || sub >= bj::Hand::kMaxSubHands) return nullptr;
  return totals_[seat][sub].get();
}

qorView* Bj::MarkerIcon(int32_t seat, int32_t sub) const {
  if (!bj::Table::IsSeat(seat) || sub < 0 || sub >= bj::Hand::kMaxSubHands) return nullptr;
  return markers_[seat][sub].get();
}

void Bj::RefreshAll() {
  for (int32_t s = 0; s < bj::kSeats; ++s) RefreshSeat(s);
}

// Brings one seat's picture in line with the rules' state and changes nothing in that state, so it
// can be called after any change. Card views are reused where possible: the view at index i
// belongs to the card at position i of the hand's whole list, whichever sub-hand holds it.
void Bj::RefreshSeat(int32_t seat) {
  if (!bj::Table::IsSeat(seat)) return;
  qorPlane* plane = casinoroom::TablePlane();
  const bj::Seat& s = table_->GetSeat(seat);
  const bj::Hand& hand = s.GetHand();
  const bj::Shoe& shoe = table_->GetShoe();
  auto& views = cards_[seat];
  const int32_t n = hand.ListCount();
  // Drops the views beyond the present card count, for example all of them once the hand is empty.
  ClearViews(views, static_cast<size_t>(n));
  const int32_t subs = hand.SubHandCount();
  // Only a split hand whose turn it is gets dimmed, so that the sub-hand being played stands out.
  const bool dim = subs > 1 && IsPhase(bj::kPhasePlayersTurns) && CurrentSeat() == seat;
  for (int32_t sub = 0; sub < subs; ++sub) {
    for (int32_t k = 0; k < hand.SubHandCardCount(sub); ++k) {
      const int32_t pos = hand.SubHandPosition(sub, k);
      if (pos < 0 || pos >= n) continue;
      // Sub-hands needn't hold neighbouring positions, so the list is filled up to pos; views
      // added on the way are set up when their own card comes.
      while (static_cast<int32_t>(views.size()) <= pos) {
        views.push_back(std::make_unique<qorView>());
        if (plane) views.back()->SetPlane(plane);
      }
      qorView* v = views[static_cast<size_t>(pos)].get();
      const bj::Card& card = shoe.GetCard(hand.SubHandCard(sub, k));
      const int32_t view = bj::CardViewFor(seat, options_.perspectiveCards, card.doubled);
      const int32_t cel = card.faceUp ? bj::FaceCel(card) : bj::kBackCel;
      const bjlayout::Point at = bjlayout::CardPosition(seat, sub, k, subs, card.doubled);
      // Init runs only when the picture set changes, as for a new view or a card that becomes
      // doubled. Turning a card over changes just its cel, which is set below in either case.
      if (v->GetView() != view) {
        v->SetView(view);
        v->SetCel(cel);
        v->Init();
      }
      v->SetCel(cel);
      v->SetPosition(at.x, at.y);
      const bool inPlay = dim && sub == hand.CurrentSubHand();
      // Later cards lie over earlier ones. The third card, at position 2, gets 5 + 2 = 7 normally,
      // under the chips, and 50 + 2 = 52 in the sub-hand being played, above them.
      v->SetPriority((inPlay ? kRaisedCardPriority : kCardPriorityBase) + pos);
      v->SetOpacity(dim && !inPlay ? 100 : 255);
      v->Show();
    }
  }
  // Totals and outcome plaques.
  const bool dealerHidden = seat == bj::kDealerSeat && n >= 1 && !shoe.GetCard(hand.CardAt(0)).faceUp;
  // Runs over every possible sub-hand, not just those in use, so that totals and plaques left from
  // an earlier split are hidden.
  for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
    qorText* t = totals_[seat][sub].get();
    qorView* m = markers_[seat][sub].get();
    if (!t || !m) continue;
    const int32_t cards = hand.SubHandCardCount(sub);
    const bool inUse = sub < subs && cards > 0;
    bool faceUp = inUse;
    // One face-down card is enough to withhold the total.
    for (int32_t k = 0; k < cards && faceUp; ++k) faceUp = shoe.GetCard(hand.SubHandCard(sub, k)).faceUp;
    // The dealer's total also waits for the first card to be turned up. A computer player's total
    // is shown only when the shoe has more than one deck.
    const bool show = inUse && options_.showTotals && !dealerHidden && faceUp &&
                      (seat == bj::kDealerSeat || s.IsHuman() || shoe.DeckCount() > 1);
    if (show) {
      // TotalText reads the current sub-hand. Selecting it on a copy leaves the real hand's turn
      // where it is.
      bj::Hand copy = hand;
      copy.SetCurrentSubHand(sub);
      // Finished: the sub-hand is done, the hand is a natural, or the dealer
      // has stopped drawing.
      const bool finished = hand.IsHandDone(sub) || hand.IsBlackjack() || table_->GetPhase() >= bj::kPhaseSettlement;
      char text[16];
      copy.TotalText(text, sizeof text, finished);
      t->SetText(text);
      const bjlayout::Point at = bjlayout::TotalPosition(seat, sub, subs);
      t->SetPosition(at.x, at.y);
      t->Show();
    } else {
      t->Hide();
    }
    const int32_t marker = inUse ? static_cast<int32_t>(hand.MarkerOf(sub)) : static_cast<int32_t>(bj::kMarkerNone);
    // The range check guards the index into kMarkerCel; kMarkerNone must fall outside it for the
    // plaque to be hidden.
    if (marker >= 0 && marker < bjlayout::kMarkerCels && cards >= 1) {
      const bjlayout::Point first = bjlayout::CardPosition(seat, sub, 0, subs, false);
      const bjlayout::Point last = bjlayout::CardPosition(seat, sub, cards - 1, subs, false);
      m->SetCel(bjlayout::kMarkerCel[marker]);
      // Centres the plaque between the first and last card, then applies the fixed offset. Cards
      // at x 100 and 130 give 115 + kMarkerDx.
      m->SetPosition((first.x + last.x) / 2 + bjlayout::kMarkerDx, (first.y + last.y) / 2 + bjlayout::kMarkerDy);
      m->Show();
    } else {
      m->Hide();
    }
  }
  // The dealer's seat has no chips, and ShowChips reads player-only tables such as
  // kInsuranceChips.
  if (seat < bj::kPlayerSeats) ShowChips(seat);
  if (options_.cardCount && cardCountDialog_) cardCountDialog_->Refresh();
}

void Bj::ShowChips(int32_t seat) {
  qorPlane* plane = casinoroom::TablePlane();
  auto& chips = chips_[seat];
  // Unlike the cards, the piles are thrown away and built anew at each refresh.
  ClearViews(chips);
  const bj::Seat& s = table_->GetSeat(seat);
  const int32_t subs = s.GetHand().SubHandCount();
  auto pile = [&](const Money& amount, int32_t x, int32_t y) {
    // Chips stand for whole dollars; an amount of less than one dollar draws no pile.
    if (amount.dollars <= 0) return;
    int32_t counts[kChipDenominationCount];
    CutChips(amount.dollars, counts);
    int32_t n = 0;
    for (int32_t i = 0; i < kChipDenominationCount; ++i) {
      // n runs on through all denominations, so they form a single stack instead of one each.
      for (int32_t k = 0; k < counts[i]; ++k, ++n) {
        auto chip = std::make_unique<qorView>();
        if (plane) chip->SetPlane(plane);
        chip->SetView(kBetChipView);
        // The cels hold kChipFaces faces per denomination, in the reverse order of counts: i = 0
        // uses the last block. Adding n and the seat varies the face from chip to chip and between
        // seats.
        chip->SetCel((kChipDenominationCount - 1 - i) * kChipFaces + (n + seat) % kChipFaces);
        chip->Init();
        chip->SetPosition(x, y + n * kChipStep);
        // The chip with n = 0 gets 20, and from n = 29 on all get 49, so a tall pile never reaches
        // the raised cards.
        chip->SetPriority(kChipPriority + std::min(n, kPileLimit - 1));
        chip->Show();
        chips.push_back(std::move(chip));
      }
    }
  };
  for (int32_t spot = 0; spot < bj::Seat::kSpots; ++spot) {
    const Money stake = s.StakeOf(spot);
    // Once a spot has no stake left, what was paid on it is shown in its place.
    const Money shown = MoneyToCents(stake) > 0 ? stake : s.PaidOn(spot);
    if (MoneyToCents(shown) <= 0) continue;
    const bjlayout::Point at = bjlayout::ChipPosition(seat, spot, subs);
    pile(shown, at.x, at.y);
  }
  // Insurance is no betting spot, so it has a pile and a place of its own.
  if (s.HasInsurance()) pile(s.InsuranceStake(), bjlayout::kInsuranceChips[seat].x, bjlayout::kInsuranceChips[seat].y);
}
