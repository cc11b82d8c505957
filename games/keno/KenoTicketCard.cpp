// The keno tickets dialog's card: the ticket editor every change goes through,
// the 80 number boxes with their marks, the "Mark:" choice, the Special bet
// and the pay table under the payout icon.

#include "games/keno/KenoTicketsDialog.h"

#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"

namespace keno {

using namespace kenores;

// --- the ticket editor ---------------------------------------------------------------

void KenoTicket::Refresh() {
  if (dialog_) dialog_->Refresh();
}

// An unused slot becomes a fresh ticket before the dialog draws it. A null record leaves the
// editor empty, and the setters then do nothing.
void KenoTicket::Attach(KenoTicketRecord* record) {
  record_ = record;
  if (record_ && record_->kind == kKenoUnused) *record_ = FreshTicket();
  Refresh();
}

void KenoTicket::Clear() {
  if (record_) *record_ = FreshTicket();
  Refresh();
}

void KenoTicket::TogglePick(int32_t number) {
  // A refused toggle makes no sound and no redraw.
  if (!record_ || !keno::TogglePick(record_, number)) return;
  KenoRoom::PlayEffect(kSoundTicketMark);
  Refresh();
}

void KenoTicket::SetKind(int32_t kind) {
  if (!record_ || !keno::IsEditable(*record_)) return;
  if (keno::SetKind(record_, kind)) Refresh();
}

void KenoTicket::SetSpecial(bool on) {
  if (!record_) return;
  keno::SetSpecial(record_, on);
  Refresh();
}

void KenoTicket::SetPrice(int32_t dollars) {
  if (!record_) return;
  // The price is kept in one byte; the highest that ChoosePrice passes is 70.
  record_->price = static_cast<uint8_t>(dollars);
  Refresh();
}

void KenoTicket::SetGames(int32_t games) {
  if (!record_) return;
  // The count is kept in a signed byte, which holds up to 127; the games box stops at 100.
  record_->games = static_cast<int8_t>(games);
  Refresh();
}

// A nonzero firstGame is what ReloadTickets takes as the sign of a submitted ticket.
void KenoTicket::MarkSubmitted() {
  if (!record_) return;
  record_->firstGame = static_cast<uint32_t>(CurrentGame());
  Refresh();
}

void KenoTicket::SetNet(int32_t dollars) {
  if (!record_) return;
  record_->net = dollars;
  Refresh();
}

// --- marking the card -------------------------------------------------------------------

int32_t KenoTicketDialog::CountMarkedNumbers() const {
  // Counts the checked boxes on the card, not the picks in the record.
  int32_t n = 0;
  for (const auto* b : boxes_)
    if (b && b->IsChecked()) ++n;
  return n;
}

// The menu items follow the kinds in order from kMarkNone, so kMarkNone itself gives kind 0.
void KenoTicketDialog::ChooseKind(int32_t item) { ticket_.SetKind(item - kMarkNone); }

void KenoTicketDialog::ToggleSpecial() {
  const KenoTicketRecord* t = ticket_.Record();
  if (t) ticket_.SetSpecial(!t->special);
}

void KenoTicketDialog::ShowPayouts() {
  const KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  const int32_t marked = CountMarkedNumbers();
  // A region ticket has a table whatever is marked, and passes 0 as its count. Other tickets need
  // 1 to kKenoNormalPicksMax marks, or at least kKenoPicksMax; with none, or a count between the
  // two limits, nothing opens.
  if (IsRegionKind(t->kind) || (marked >= 1 && marked <= kKenoNormalPicksMax) || marked >= kKenoPicksMax)
    payouts_->ShowTable(t->kind, IsRegionKind(t->kind) ? 0 : marked, t->special != 0, t->price);
}

void KenoTicketDialog::HidePayouts() { payouts_->Hide(); }

KenoNumberCheckBox::~KenoNumberCheckBox() { mark_.reset(); }

// Goes past the check box's own handling to the button's, so a click ends in Activate, which asks
// the dialog to toggle the number and does not check the box itself.
int32_t KenoNumberCheckBox::HandleEvent(qorEvent* event) { return qorButton::HandleEvent(event); }

void KenoNumberCheckBox::Activate() {
  SetState(kNormal);
  dialog_->TogglePick(Number());
}

void KenoNumberCheckBox::Check() {
  const KenoTicketRecord* t = dialog_->CurrentRecord();
  const bool edge = t && t->kind == kKenoEdge;
  // The limit does not hold for an Edge ticket, whose marks are those of its region.
  if (!edge && dialog_->CountMarkedNumbers() >= kKenoPicksMax) return;
  qorCheckBox::Check();
  if (!mark_) {
    mark_ = std::make_unique<qorText>();
    InitBoxText(mark_.get(), GetPlane(), kDialogFigureFont, CardX(Number()) - 3, CardY(Number()) - 13, 30, 50, 1,
                qorText::kJustifyCentre | qorText::kJustifyMiddle, "X");
  }
  // A box checked while hidden gets its mark now, and Show brings it up later.
  if (IsVisible()) mark_->Show();
}

void KenoNumberCheckBox::Uncheck() {
  qorCheckBox::Uncheck();
  // Without a mark, Show has nothing to bring back on an unchecked box.
  mark_.reset();
}

void KenoNumberCheckBox::Hide() {
  qorCheckBox::Hide();
  if (mark_) mark_->Hide();
}

void KenoNumberCheckBox::Show() {
  qorCheckBox::Show();
  if (mark_) mark_->Show();
}

int32_t KenoSpecialBetCheckBox::HandleEvent(qorEvent* event) { return qorButton::HandleEvent(event); }

void KenoSpecialBetCheckBox::Activate() {
  SetState(kNormal);
  dialog_->ToggleSpecial();
}

}  // namespace keno
