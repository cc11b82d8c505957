// The keno tickets dialog's list of tickets: each person's tickets and the
// scroll bar over them, New, Duplicate, Delete and Submit, and the copies
// following the settlement of every game drawn.

#include "games/keno/KenoTicketsDialog.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "games/keno/KenoInternal.h"

namespace keno {

namespace {

/// A person's money as the tickets are charged: the bank of the player's
/// record, paid through the seated gambler's bank when that person sits at
/// this table (so the plaque follows), else straight into the record.
class TicketBuyerWallet : public Wallet {
 public:
  // Keeps the name as a pointer and the game as a reference, so the wallet must not outlive
  // either. SubmitTicket uses it as a local.
  TicketBuyerWallet(Game& game, const char* name, Gambler* gambler) : game_(game), name_(name), gambler_(gambler) {}
  Money GetMoney() const override {
    Money bank{};
    game_.GetPlayerBank(name_, 1, &bank);
    return bank;
  }
  void AddMoney(Money delta) override {
    // The bank is read afresh and the whole new balance is written back, not the difference.
    const Money after = MoneyAdd(GetMoney(), delta);
    if (gambler_ && gambler_->GetBank()) gambler_->GetBank()->SetMoney(&after, false, false);
    else game_.SetPlayerBank(name_, 1, &after, 1, 0, 0);
  }

 private:
  Game& game_;
  const char* name_;
  Gambler* gambler_;
};

}  // namespace

void KenoTicketDialog::ReloadTickets() {
  Game* game = TheCasino();
  if (!game) return;
  // Only submitted tickets are copied back from the casino, so one still being filled in keeps its
  // marks.
  for (int32_t p = 0; p < persons_; ++p)
    for (int32_t i = 0; i < count_[p]; ++i)
      if (tickets_[p][i].firstGame != 0) game->CopyKenoTickets(names_[p], &tickets_[p][i], i);
  if (ticket_.Record() && !keno::IsEditable(*ticket_.Record())) Refresh();
}

// Keeps to one blank ticket at the end of the list instead of adding more. It reads slot count -
// 1, so the count must be at least 1, and DeleteTicket does not lower it past that.
void KenoTicketDialog::NewTicket() {
  int32_t& count = count_[person_];
  if (count >= kTickets) {
    char s[96];
    std::snprintf(s, sizeof s, "You can not create or duplicate more than %d Keno tickets at a time.", kTickets);
    CasinoRoom::ShowMessage(s, "Too Many Tickets");
    return;
  }
  if (ticket_.IsEditable()) {
    ticket_.Clear();
    return;
  }
  // With three tickets of which the last is still editable, this goes to index 2 and clears it; no
  // fourth is added.
  if (keno::IsEditable(tickets_[person_][count - 1])) {
    ticketScroller_->GoTo(count - 1);
    ticket_.Clear();
    return;
  }
  ++count;
  tickets_[person_][count - 1] = KenoTicketRecord{};
  // Through SetCurrentTicket this also attaches the new record to the editor.
  ticketScroller_->GoTo(count - 1);
}

void KenoTicketDialog::DuplicateTicket() {
  // Taken by value, because NewTicket may clear this very record or attach another one.
  const KenoTicketRecord from = tickets_[person_][index_[person_]];
  NewTicket();
  KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  t->kind = from.kind;
  t->price = from.price;
  t->games = from.games;
  t->special = from.special;
  std::memcpy(t->picks, from.picks, sizeof t->picks);
  // The copy starts as an unsubmitted ticket with no result of its own.
  t->firstGame = 0;
  t->net = 0;
  t->done = 0;
  Refresh();
}

void KenoTicketDialog::DeleteTicket() {
  // A ticket still being edited is only blanked, and its slot stays in the list.
  if (ticket_.IsEditable()) {
    ticket_.Clear();
    return;
  }
  KenoTicketRecord* list = tickets_[person_];
  int32_t& index = index_[person_];
  // Closes the gap: deleting index 2 moves 3 to 2, 4 to 3 and so on, and the last slot becomes a
  // fresh ticket.
  for (int32_t i = index; i + 1 < kTickets; ++i) list[i] = list[i + 1];
  list[kTickets - 1] = FreshTicket();
  // The casino is told the deleted index, so this must come before index, a reference into index_,
  // is lowered.
  if (Game* game = TheCasino()) game->DeleteKenoTicket(names_[person_], index);
  if (index > 0) --index;
  if (count_[person_] > 1) --count_[person_];
  ticketScroller_->GoTo(index);
}

void KenoTicketDialog::SubmitTicket() {
  KenoTicketRecord* t = ticket_.Record();
  Game* game = TheCasino();
  if (!t || !game || !keno::IsEditable(*t) || persons_ == 0) return;
  const char* name = names_[person_];
  TicketBuyerWallet wallet(*game, name, room_ ? room_->GetGamblerByName(name) : nullptr);
  // Charged before anything is marked, so a buyer without enough money keeps an editable ticket.
  if (!keno::ChargeTicket(t, wallet)) {
    CasinoRoom::ShowMessage("You don't have enough money!", "Cannot Submit Ticket");
    Refresh();
    return;
  }
  // The first game and the net, which opens at minus the cost, are written before the record is
  // stored, so the casino's copy carries both.
  ticket_.MarkSubmitted();
  ticket_.SetNet(-Cost(*t));
  game->StoreKenoTicket(name, t, index_[person_], 0);
}

void KenoTicketDialog::SelectPlayer(int32_t person) {
  if (person < 0 || person >= persons_ || person == person_) return;
  person_ = person;
  // Each person's place in the list is remembered, so switching back returns to the ticket last
  // shown.
  ticketScroller_->GoTo(index_[person_]);
}

void KenoTicketDialog::SetCurrentTicket(int32_t index) {
  if (index < 0 || index >= kTickets) return;
  index_[person_] = index;
  ticket_.Attach(&tickets_[person_][index]);
}

void KenoDialogButton::Activate() {
  SetState(kNormal);
  switch (code_) {
    case kNew: dialog_->NewTicket(); break;
    case kDuplicate: dialog_->DuplicateTicket(); break;
    case kDelete: dialog_->DeleteTicket(); break;
    case kClose: dialog_->Close(); break;
    default: dialog_->SubmitTicket(); break;
  }
}

// Reports at least one so the scroll bar has a position even for an empty list.
int32_t TicketScroller::GetCount() {
  const int32_t n = dialog_->GetTicketCount();
  return n > 0 ? n : 1;
}

void TicketScroller::SetTop(int32_t index) {
  qorScrollBox::SetTop(index);
  // Reads the position back from the scroll box instead of trusting the index it was given.
  dialog_->SetCurrentTicket(GetTop());
}

void TicketScroller::GoTo(int32_t index) { SetTop(index); }

}  // namespace keno
