// The keno tickets dialog's settings and figures: the interval list with
// quick play, the price and person arrows and the games box.

#include "games/keno/KenoTicketsDialog.h"

#include <cstdlib>
#include <cstring>

#include "casino/Game.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "platform/system/Debug.h"

namespace keno {

using namespace kenores;

// --- the interval list and quick play ---------------------------------------------------

int32_t KenoTicketDialog::ListSelection(int32_t which) const {
  return lists_[which] ? lists_[which]->GetSelection() : 0;
}

void KenoTicketDialog::SetListSelection(int32_t which, int32_t value) {
  if (lists_[which]) lists_[which]->SetSelection(value);
}

// Quick play can be chosen only while some open ticket still has games to come.
void KenoTicketDialog::EnableQuickPlay() {
  if (!lists_[0]) return;
  if (GamesToResolveOpenTickets() > 0) lists_[0]->EnableItem(kQuickPlayItem);
  else lists_[0]->DisableItem(kQuickPlayItem);
}

int32_t KenoTicketDialog::GamesToResolveOpenTickets() const {
  // Entries past persons_ stay null with a count of 0, since GamesToResolve receives the arrays at
  // their full size.
  const KenoTicketRecord* lists[kPersons] = {};
  int32_t counts[kPersons] = {};
  for (int32_t p = 0; p < persons_; ++p) {
    lists[p] = tickets_[p];
    counts[p] = count_[p];
  }
  const int32_t n = GamesToResolve(lists, counts, CurrentGame());
  DebugPrint("Games to play to resolve all open tickets:%d \n", n);
  return n;
}

void KenoTicketDialog::ResetInterval() {
  // The list has to be set first, because StoreInterval reads the minutes from the list's
  // selection and not from the item passed to ChooseInterval.
  SetListSelection(0, kInterval2);
  ChooseInterval(kInterval2);
  EnableQuickPlay();
}

void KenoTicketDialog::StoreInterval() {
  const int32_t sel = ListSelection(0);
  // Any selection other than the 5 and 10 minute items counts as 2 minutes.
  const int32_t minutes = sel == kInterval5 ? 5 : sel == kInterval10 ? 10 : 2;
  Game* game = TheCasino();
  if (!game || game->GetKenoInterval() == minutes) return;
  // The interval lives in the record of seat 0, whichever person the dialog is showing.
  game->GetPlayerRecord(0)->kenoInterval = static_cast<uint8_t>(minutes);
  game->SaveSeat(0);
}

void KenoTicketDialog::ChooseInterval(int32_t item) {
  if (item != kQuickPlayItem) {
    StoreInterval();
    RestartKenoClock();
    return;
  }
  // Steps off a ticket that is still being edited before quick play opens: from index 3 to 2,
  // while index 0 stays at 0.
  if (ticket_.IsEditable()) ticketScroller_->GoTo(index_[person_] > 0 ? index_[person_] - 1 : 0);
  const int32_t games = QuickPlayGames(GamesToResolveOpenTickets());
  child_ = std::make_unique<KenoQuickPlayDialog>(games);
}

int32_t KenoDropList::CanChoose(int32_t value) {
  // In the mark list the quick picks can be chosen at any time; the base class decides about the
  // other items.
  if (which_ == 1 && value >= kMarkNone + kKenoQuickPick5 && value <= kMarkNone + kKenoQuickPick20) return 1;
  return qorDropList::CanChoose(value);
}

void KenoDropList::ItemChosen(int32_t value) {
  if (which_ == 0) dialog_->ChooseInterval(value);
  else dialog_->ChooseKind(value);
}

// --- the price and person arrows and the games box -----------------------------------------

void KenoTicketDialog::ChoosePrice(int32_t item) {
  const KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  const int32_t marked = CountMarkedNumbers();
  // The masks keep the item inside its table: item 2 costs 14 with the Special bet, while a card
  // with kKenoPicksMax marks has two prices, so item 1 gives 5. The Special bet outranks the
  // number of marks, and the exact kKenoPicksMax test stands before the one for 10 or more so that
  // its own prices apply.
  static constexpr int32_t kSpecial[4] = {70, 28, 14, 7}, kTwenty[2] = {10, 5}, kTen[4] = {20, 10, 5, 2},
                           kPlain[4] = {20, 10, 5, 1};
  int32_t price = 0;
  if (special_->IsChecked()) price = kSpecial[item & 3];
  else if (marked == kKenoPicksMax) price = kTwenty[item & 1];
  else if (marked >= 10) price = kTen[item & 3];
  else price = kPlain[item & 3];
  ticket_.SetPrice(price);
}

class KenoItemScroller::ArrowButton : public qorButton {
 public:
  ArrowButton(KenoItemScroller* scroller, int32_t direction) : scroller_(scroller), direction_(direction) {}
  void Activate() override {
    SetState(kNormal);
    scroller_->Scroll(direction_);
  }

 private:
  KenoItemScroller* scroller_;
  int32_t direction_;
};

void KenoItemScroller::Build(qorPlane* plane, int32_t x, int32_t y, int32_t textFont, int32_t textX, int32_t textY,
                             int32_t textW, int32_t textH, const char* text) {
  const int32_t views[2] = {kUpArrowView, kDownArrowView};
  for (int32_t d = 0; d < 2; ++d) {
    // Arrow 0 points up and steps back by one; arrow 1 sits 15 pixels lower and steps forward.
    // Both stay hidden until UpdateArrows or Show brings them up.
    arrows_[d] = std::make_unique<ArrowButton>(this, d == 0 ? -1 : 1);
    qorButton* a = arrows_[d].get();
    a->SetPlane(plane);
    a->SetView(views[d]);
    a->InitWithLabel(0, 0);
    a->SetPriority(1);
    a->SetPosition(x, y + d * 15);
    a->Hide();
  }
  text_ = std::make_unique<qorText>();
  InitBoxText(text_.get(), plane, textFont, textX, textY, textW, textH, 2, kJustifyTopLeft, text);
}

// Scroller 0 runs over the persons, at most kPersons of them. The other one runs over prices, and
// its 2 or 4 must match the lengths of the tables in ChoosePrice.
int32_t KenoItemScroller::GetCount() const {
  if (which_ == 0) {
    const Game* game = TheCasino();
    const int32_t n = game ? game->CountPlayers(1) : 0;
    return n < KenoTicketDialog::kPersons ? n : KenoTicketDialog::kPersons;
  }
  return dialog_->CountMarkedNumbers() == kKenoPicksMax ? 2 : 4;
}

void KenoItemScroller::SetTop(int32_t top) {
  // Stored first, because UpdateArrows works from top_. The range is not tested here but in
  // Scroll.
  top_ = top;
  if (which_ == 0) {
    SetNameText(text_.get(), kDialogNameFont, dialog_->PersonName(top));
    dialog_->SelectPlayer(top);
  } else {
    dialog_->ChoosePrice(top);
  }
  UpdateArrows();
}

void KenoItemScroller::Scroll(int32_t direction) {
  const int32_t top = top_ + direction;
  if (top < 0 || top >= GetCount()) return;
  SetTop(top);
}

void KenoItemScroller::UpdateArrows() {
  // Prices are fixed once the ticket can no longer be edited, so only the price scroller loses its
  // arrows here.
  if (which_ == 1) {
    const KenoTicketRecord* t = dialog_->CurrentRecord();
    if (!t || !keno::IsEditable(*t)) {
      HideArrows();
      return;
    }
  }
  auto set = [](qorButton* b, bool on) {
    if (on) {
      b->Enable();
      b->Show();
    } else {
      // Disabled as well as hidden, since Show brings back just the arrows that are enabled.
      b->Disable();
      b->Hide();
    }
  };
  set(arrows_[1].get(), top_ + 1 < GetCount());
  set(arrows_[0].get(), top_ > 0);
}

void KenoItemScroller::HideArrows() {
  for (auto& a : arrows_) {
    a->Disable();
    a->Hide();
  }
}

void KenoItemScroller::Show() {
  text_->Show();
  for (auto& a : arrows_)
    if (a->IsEnabled()) a->Show();
}

int32_t NumGamesEditBox::HandleEvent(qorEvent* event) {
  if (!event || event->claimed || event->type != KEY_CHAR) return 0;
  const uint8_t key = static_cast<uint8_t>(event->key);
  if (key != kBackspace) {
    const char* typed = GetText();
    const int32_t length = static_cast<int32_t>(std::strlen(typed));
    const int32_t value = length ? std::atoi(typed) : 0;
    // Keeps the number at 100 or below before the key reaches the box. After "9" any digit is
    // taken, giving up to 99; after "10" only a 0 is taken, giving 100; after "11" no digit is.
    // Backspace skips this test.
    if (key < '0' || key > '9' || length >= 3 || value > 10 || (value == 10 && key != '0')) return 0;
  }
  const int32_t claimed = EditBox::HandleEvent(event);
  const char* now = GetText();
  // The ticket follows each accepted key; an emptied box counts as 0 games.
  dialog_->TypeGames(now[0] ? std::atoi(now) : 0);
  return claimed;
}

}  // namespace keno
