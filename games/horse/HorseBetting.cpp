// The bet box: the odds board, a row per horse with its amount box and its
// Win, Place and Show buttons, the totals, and the submit and clear buttons.

#include <cstdio>
#include <string>

#include "casino/CasinoRoom.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "games/horse/HorseRoom.h"

namespace horse {
namespace {

using namespace horseres;

constexpr int32_t kCentred = 48;
constexpr int32_t kRightCentred = 18;
constexpr uint8_t kTab = 9;
constexpr int32_t kSubmitDelay = 5;
constexpr int32_t kReminderSpeed = 20;
const int32_t kRadioViews[kKindCount] = {kWinRadioView, kPlaceRadioView, kShowRadioView};

void SubmitPressed() {
  // A refused ticket leaves the room in the betting state. During the short delay after an
  // accepted one the state can still read as betting, and then a second press ends in SubmitBets,
  // which returns false for a ticket already taken.
  HorseGame* g = TheHorseGame();
  if (g && g->State() == kStateBetting && g->SubmitBets())
    if (HorseRoomScript* s = g->Script()) s->GoTo(kStateStart, kSubmitDelay);
}

void ClearPressed() {
  if (HorseGame* g = TheHorseGame()) g->ClearBets();
}

/// Once the ticket is taken the bet box stands still until the race starts.
bool TicketTaken() {
  HorseGame* g = TheHorseGame();
  return g && g->Ticket().Submitted();
}

}  // namespace

// --- the controls ----------------------------------------------------------------------

int32_t BettingEditBox::HandleEvent(qorEvent* event) {
  HorseGame* g = TheHorseGame();
  if (TicketTaken()) return 0;
  if (HasFocus() && IsVisible() && event->type == KEY_CHAR && event->key != kBackspace &&
      !(event->modifiers & MOD_NAVIGATION_KEY) && event->key != kTab) {
    const std::string text = GetText() ? GetText() : "";
    // Only printable characters are refused here. Control characters below the space, such as
    // Enter, still reach the edit box, as do Backspace, Tab and the navigation keys let through
    // above.
    if (!AmountAccepts(text, event->key) && event->key >= ' ') return 0;
  }
  const int32_t claimed = EditBox::HandleEvent(event);
  // The ticket is read again after each event passed on, claimed or not, so the totals and the
  // reminder follow the typing without a separate change signal.
  if (g && g->BetBoxBuilt()) {
    g->PullTicket();
    g->RefreshTotals();
    g->UpdateKindReminder();
  }
  return claimed;
}

int32_t BetboxBackground::HandleEvent(qorEvent* event) {
  HorseGame* g = TheHorseGame();
  if (!g || !IsVisible() || TicketTaken()) return 0;
  // A press anywhere on the row takes the focus there, even one a lamp of
  // the row has already taken: the next digits typed are for this horse.
  if (event->type == MOUSE_DOWN && Contains(event->x, event->y)) {
    g->FocusRow(horse_);
    // A press on the row's lamps is theirs: the row only takes the focus.
    for (qorButton* radio : g->Row(horse_).radio)
      if (radio && radio->Contains(event->x, event->y)) return 0;
    event->claimed = 1;
    return 1;
  }
  if (event->claimed) return 0;
  if (event->type == KEY_CHAR && event->key == kTab && !(event->modifiers & MOD_NAVIGATION_KEY)) {
    // Only the top row's background moves the focus, once per key.
    if (horse_ != kHorseCount - 1) return 0;
    // The search must stop at the first focused box. With Shift, TabFrom gives the focus to row i
    // + 1, which this loop would reach next and move on again.
    for (int32_t i = 0; i < kHorseCount; ++i) {
      EditBox* box = g->AmountBox(i);
      if (box && box->HasFocus()) {
        g->TabFrom(i, (event->modifiers & MOD_SHIFT) != 0);
        break;
      }
    }
    event->claimed = 1;
    return 1;
  }
  return 0;
}

int32_t HorsePlaceRadioButton::HandleEvent(qorEvent* event) {
  if (TicketTaken()) return 0;
  const int32_t claimed = qorRadioButton::HandleEvent(event);
  // The base class settles the lamp first. Only a press that leaves it checked is passed on as a
  // choice of kind.
  if (claimed && IsChecked())
    if (HorseGame* g = TheHorseGame()) g->ChooseKind(GetValue());
  return claimed;
}

// --- building ------------------------------------------------------------------------

void HorseGame::BuildBetBox() {
  // Building twice would add a second set of controls over the first, so a box that stands is
  // kept. betBox_ owns the controls made here, while rows_ and the other members only point at
  // them.
  if (BetBoxBuilt()) return;
  auto* submit = betBox_.Make<HorseButton>(&SubmitPressed);
  Place(submit, kSubmitView, kSubmitX, kSubmitY, 1)->Show();
  submit->SetHotkey('\r');
  auto* clear = betBox_.Make<HorseButton>(&ClearPressed);
  Place(clear, kClearView, kClearX, kClearY, 1)->Show();
  for (int32_t i = 0; i < kHorseCount; ++i) {
    BetRow& r = rows_[i];
    r.background = Place(betBox_.Make<BetboxBackground>(i), kRowBackgroundView, kRowX, kRowY[i], 1);
    r.background->Show();
    auto* box = betBox_.Make<BettingEditBox>(i);
    if (qorPlane* plane = casinoroom::TablePlane()) box->SetPlane(plane);
    box->SetFont(kAmountFont);
    box->Init();
    box->SetWidth(kAmountW);
    box->SetHeight(kAmountH);
    box->SetJustify(kCentred);
    box->SetPosition(kAmountX, kRowY[i] + kAmountDy);
    box->SetPriority(2);
    box->SetMaxLength(kAmountLength);
    box->SetText("");
    box->LoseFocus();
    box->Show();
    r.amount = box;
    // Each row has its own group, so choosing a kind for one horse leaves the other horses' kinds
    // alone.
    r.group = Place(betBox_.Make<qorButtonGroup>(), 0, 0, 0, 1);
    for (int32_t k = 0; k < kKindCount; ++k) {
      auto* radio = betBox_.Make<HorsePlaceRadioButton>(i, k);
      // Rows run from the last horse down to horse 0: the last one sits at kRadioTop and horse 0
      // is kHorseCount - 1 steps from it.
      Place(radio, kRadioViews[k], kRadioX[k], kRadioTop + kRadioStep * (kHorseCount - 1 - i), 1);
      radio->SetCheckCels(0, 1, 2, 0, 3, 3, 3, 3);
      r.group->Add(radio);
      r.radio[k] = radio;
    }
    r.group->Show();
    for (int32_t k = 0; k < kKindCount; ++k)
      r.odds[k] = MakeText(betBox_, kOddsFont, kOddsX[k], kOddsTop - kOddsStep * i, kOddsW, kOddsH, 1, kRightCentred);
    r.chosenOdds = MakeText(betBox_, kAmountFont, kChosenOddsX, kRowTextY[i], kChosenOddsW, kAmountH, 1, kRightCentred);
    r.possibleWin = MakeText(betBox_, kAmountFont, kPossibleWinX, kRowTextY[i], kPossibleWinW, kAmountH, 2, kCentred);
    r.indicator = Place(betBox_.Make<qorView>(), kBetIndicatorView, kIndicatorX, kIndicatorTop - kOddsStep * i, 2);
    r.indicator->SetCel(kHorseCount - 1 - i);
  }
  // Every box gave up the focus as it was made, so exactly one has it when the box opens.
  rows_[kHorseCount - 1].amount->GainFocus();
  totalBet_ = MakeText(betBox_, kAmountFont, kTotalBetX, kTotalY, kPossibleWinW, kAmountH, 1, kCentred);
  totalBet_->Show();
  // Unlike the total bet, this stays hidden as MakeText left it, until RefreshPossibleWin finds a
  // total above nothing.
  totalWin_ = MakeText(betBox_, kAmountFont, kPossibleWinX, kTotalY, kPossibleWinW, kAmountH, 1, kCentred);
  kindReminder_ = Place(betBox_.Make<qorProp>(), kKindReminderView, kKindReminderX, kKindReminderY, 2);
  kindReminder_->cycleSpeed = kReminderSpeed;
  bettingAnimation_ = Place(betBox_.Make<qorProp>(), kBettingAnimationView, kBettingAnimationX, 0, 2);
  bettingAnimation_->cycleSpeed = 0;
  bettingAnimation_->Show();
  bettingAnimation_->SetCycle(new qorForward());
}

void HorseGame::DeleteBetBox() {
  // The pointers below refer to controls owned by betBox_ and must be reset along with it. The
  // refresh methods test them for null, which makes a call without a bet box harmless.
  betBox_.Clear();
  rows_ = {};
  totalBet_ = totalWin_ = nullptr;
  kindReminder_ = bettingAnimation_ = nullptr;
}

void HorseGame::ShowOdds() {
  char text[16];
  for (int32_t i = 0; i < kHorseCount; ++i)
    for (int32_t k = 0; k < kKindCount; ++k) {
      if (!rows_[i].odds[k]) continue;
      FormatOdds(odds_[i].kind[k], text);
      rows_[i].odds[k]->SetText(text);
      rows_[i].odds[k]->Show();
    }
}

// --- the ticket and the boxes ----------------------------------------------------------

void HorseGame::PullTicket() {
  if (ticket_.Submitted()) return;  // taken as it stood
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (!rows_[i].amount) continue;
    const char* t = rows_[i].amount->GetText();
    // A null text counts as empty, since a std::string can't be assigned from a null pointer.
    ticket_.Amount(i) = t ? t : "";
  }
}

void HorseGame::PushTicket() {
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (!rows_[i].amount) continue;
    const char* t = rows_[i].amount->GetText();
    // Only a box whose text differs is written, so one that already agrees with the ticket is left
    // undisturbed.
    if (ticket_.Amount(i) != (t ? t : "")) rows_[i].amount->SetText(ticket_.Amount(i).c_str());
  }
}

void HorseGame::ChooseKind(int32_t value) {
  // Undoes the packing of 3 x horse + kind: 7 gives horse 2 and kind 1. A value past the last
  // horse is ignored.
  const int32_t horse = value / kKindCount;
  if (horse < 0 || horse >= kHorseCount) return;
  // Pulled first because the push below writes the ticket's texts over the boxes, and an amount
  // typed since the last pull would be lost.
  PullTicket();
  ticket_.SetKind(horse, value % kKindCount);
  PushTicket();
  RefreshBetDisplay(horse);
  UpdateKindReminder();
}

void HorseGame::FocusRow(int32_t horse) {
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (rows_[i].amount) rows_[i].amount->LoseFocus();
  if (rows_[horse].amount) rows_[horse].amount->GainFocus();
  // The order matters: the typed texts go into the ticket, the rows being left are fixed up there,
  // and the results go back to the boxes. The focused row is spared because its amount may be half
  // typed. The caller must pass a valid row, as horse is used as an index unchecked.
  PullTicket();
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (i != horse) ticket_.FixUp(i);
  PushTicket();
  RefreshTotals();
}

void HorseGame::TabFrom(int32_t horse, bool up) {
  // Both directions wrap: Tab from horse 0 goes to the last horse, and Shift+Tab from the last
  // goes to horse 0. Adding kHorseCount before subtracting keeps the remainder from going
  // negative. Amounts are not fixed up here, unlike in FocusRow.
  const int32_t next = up ? (horse + 1) % kHorseCount : (horse + kHorseCount - 1) % kHorseCount;
  if (rows_[horse].amount) rows_[horse].amount->LoseFocus();
  if (rows_[next].amount) rows_[next].amount->GainFocus();
}

// --- displays -------------------------------------------------------------------------------

void HorseGame::RefreshTotals() {
  if (!totalBet_) return;
  char text[32];
  DollarText(text, ticket_.TotalBet());
  totalBet_->SetText(text);
  RefreshAllHorses();
}

void HorseGame::RefreshBetDisplay(int32_t horse) {
  BetRow& r = rows_[horse];
  if (!r.chosenOdds || !r.possibleWin) return;
  // The row's odds need only a kind, but its possible win also needs an amount that wins
  // something. A win of 0 is hidden rather than shown as a sum.
  const int32_t kind = ticket_.Kind(horse);
  if (kind == kNoKind) {
    r.chosenOdds->Hide();
    r.possibleWin->Hide();
  } else {
    char text[32];
    FormatOdds(odds_[horse].kind[kind], text);
    r.chosenOdds->SetText(text);
    r.chosenOdds->Show();
    const int32_t win = ticket_.PossibleWin(horse, odds_);
    if (win == 0) {
      r.possibleWin->Hide();
    } else {
      DollarText(text, win);
      r.possibleWin->SetText(text);
      r.possibleWin->Show();
    }
  }
  RefreshPossibleWin();
}

void HorseGame::RefreshPossibleWin() {
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (!rows_[i].indicator) continue;
    // A bet is marked only when it has both a kind and an amount above 0; either one alone leaves
    // the indicator hidden.
    if (ticket_.Kind(i) != kNoKind && ticket_.BetAmount(i) > 0)
      rows_[i].indicator->Show();
    else
      rows_[i].indicator->Hide();
  }
  if (!totalWin_) return;
  const int32_t total = ticket_.TotalPossibleWin(odds_);
  if (total == 0) {
    totalWin_->Hide();
    return;
  }
  char text[32];
  DollarText(text, total);
  totalWin_->SetText(text);
  totalWin_->Show();
}

void HorseGame::RefreshAllHorses() {
  for (int32_t i = 0; i < kHorseCount; ++i) RefreshBetDisplay(i);
}

void HorseGame::UpdateKindReminder() {
  if (!kindReminder_) return;
  if (ticket_.NeedsKind()) {
    // This runs after each key handled by a box, so a flash already going is left alone; a new one
    // each time would start it over.
    if (!kindReminder_->GetCycle()) {
      kindReminder_->Show();
      kindReminder_->SetCycle(new qorFlash(0, 0, 1));
    }
  } else {
    // The cycle goes before the prop is hidden, so the flash can't show it again. It also lets the
    // test above start a new flash later.
    kindReminder_->SetCycle(nullptr);
    kindReminder_->Hide();
  }
}

void HorseGame::ClearBets() {
  // A taken ticket is charged: clearing it now would lose its bets unpaid.
  if (ticket_.Submitted()) return;
  // The controls are emptied as well as the ticket, because the next PullTicket would otherwise
  // read the old amounts back in.
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (rows_[i].group) rows_[i].group->UncheckAll();
    if (rows_[i].amount) rows_[i].amount->SetText("");
  }
  ticket_.Clear();
  RefreshTotals();
  UpdateKindReminder();
}

bool HorseGame::SubmitBets() {
  PullTicket();
  const TicketResult result = ticket_.Submit(*wallet_, odds_);
  // A repeated submit ends quietly, with no message and no second change to the markers or the
  // bank display.
  if (result == TicketResult::kAlreadyTaken) return false;
  // Boxes and totals are brought into line with the ticket before a refusal is shown, so the
  // player sees the amounts that were judged.
  PushTicket();
  RefreshTotals();
  if (result != TicketResult::kAccepted) {
    const TicketMessage m = RefusalMessage(result);
    CasinoRoom::ShowMessage(m.text, m.caption);
    return false;
  }
  // Markers change only for horses with a bet: horse 0 takes cel 9, horse 1 cel 7, and so on down
  // by two.
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (ticket_.Bet(i) > 0 && markers_[i]) markers_[i]->SetCel(8 - 2 * i + 1);
  if (HorseRoom* room = TheHorseRoom()) room->UpdateBankDisplay(player_.get(), true);
  return true;
}

}  // namespace horse
