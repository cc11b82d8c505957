// The keno tickets dialog's aids: the pay table under the payout icon, the
// help line, the results browser over a ticket's drawn games, and quick play.

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/DialogLook.h"
#include "framework/qorEvent.h"
#include "framework/qorRect.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoTicketsDialog.h"
#include "games/keno/rules/KenoPay.h"
#include "platform/system/Debug.h"

namespace keno {

using namespace kenores;

namespace {

// Reads the ticket dialog's current state and turns it into hints and results, changing no ticket
// itself. The payout button opens or closes the pay table on mouse events, and the help line tests
// the same pointer position against the dialog's controls in a fixed order. The browser keeps one
// shown game per person: a ticket sets its range and start game, the arrows step inside that
// range, and every change goes through ShowGame, which redraws the number, the drawn marks and the
// arrows together. Quick play is a counter stepped from outside, making one game due at each step.
constexpr int32_t kRowJustify = 0x12;
constexpr int32_t kRowTop = 30, kRowStep = 15;
constexpr int32_t kBrowserPriority = 30;

/// "1,234" of a whole amount.
void GroupedAmount(char* out, size_t size, int32_t amount) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", amount);
  const size_t n = std::strlen(digits);
  size_t o = 0;
  for (size_t i = 0; i < n && o + 1 < size; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: for 1234, at i =
    // 1 three remain, giving 1,234. The size tests keep one byte free for the terminator.
    if (i > 0 && (n - i) % 3 == 0 && o + 2 < size) out[o++] = ',';
    out[o++] = digits[i];
  }
  out[o] = '\0';
}

// A missing or hidden control never matches, so callers can test any control without first
// checking that it exists or is on screen.
bool Over(qorFeature* f, int32_t x, int32_t y) { return f && f->IsVisible() && f->Contains(x, y); }

}  // namespace

// --- the pay table ------------------------------------------------------------------------

KenoPayoutDisplay::~KenoPayoutDisplay() {
  title_.reset();
  header_.reset();
  for (auto& t : catches_) t.reset();
  for (auto& t : amounts_) t.reset();
}

// The row texts are freed, while the title and header are only hidden and used again. With rows_
// at 0, CatchText and AmountText answer with an empty string until the next ShowTable.
void KenoPayoutDisplay::Hide() {
  if (title_) title_->Hide();
  if (header_) header_->Hide();
  for (auto& t : catches_) t.reset();
  for (auto& t : amounts_) t.reset();
  rows_ = 0;
  qorView::Hide();
}

// Builds the missing texts, fills one pair per pay row and shows the lot. Rows beyond the new
// count are not hidden here, so Hide must come between a longer table and a shorter one. Existing
// texts keep the place they were made at, even if the view has moved since.
void KenoPayoutDisplay::ShowTable(int32_t kind, int32_t marked, bool special, int32_t price) {
  // The place is read before SetView and set again after it, so the table stays where it was
  // whichever size of picture is chosen.
  const int32_t x = GetX(), y = GetY(), prio = GetPriority();
  // A price of 0 is worked out as a one dollar ticket, so the table has real amounts.
  if (price == 0) price = 1;
  // One slot for each possible catch count, from 0 up to kKenoDrawn; PayRows must not fill more
  // than this.
  PayRow rows[kKenoDrawn + 1];
  const int32_t n = PayRows(kind, marked, special, price, rows);
  // The picture must have room for the rows: 9 marked numbers take the small one, 10 to 15 the
  // medium, and 16 or more the large. Region kinds take the large one whatever their count.
  SetView(IsRegionKind(kind) || marked >= 16 ? kPayoutLargeView : marked < 10 ? kPayoutSmallView : kPayoutMediumView);
  SetPosition(x, y);
  if (!title_) {
    title_ = std::make_unique<qorText>();
    InitBoxText(title_.get(), plane_, dialoglook::kTitleFont, x + 9, y + 7, kPayoutW - 14, 20, prio + 1,
                qorText::kJustifyLeft | qorText::kJustifyTop);
  }
  char s[48];
  // Region kinds are named before the count is looked at, because their count of marked boxes says
  // nothing useful to the player.
  if (kind == kKenoEdge) std::snprintf(s, sizeof s, "The Edge");
  else if (kind == kKenoTopBottom) std::snprintf(s, sizeof s, "Top and Bottom");
  else if (kind == kKenoLeftRight) std::snprintf(s, sizeof s, "Left and Right");
  else if (marked == 1) std::snprintf(s, sizeof s, "1 Spot");
  else std::snprintf(s, sizeof s, "%d Spots at $%d", marked, price);
  title_->SetText(s);
  title_->Show();
  if (!header_) {
    header_ = std::make_unique<qorView>();
    Place(header_.get(), kPayoutHeaderView, x, y, prio + 1, plane_);
  }
  header_->Show();
  for (int32_t r = 0; r < n; ++r) {
    // Row r sits kRowStep pixels below the one before: row 3 is at y + 30 + 45 = y + 75. A text
    // left from an earlier call is reused and only gets a new string.
    if (!catches_[r]) {
      catches_[r] = std::make_unique<qorText>();
      InitBoxText(catches_[r].get(), plane_, kPayRowFont, x + 12, y + kRowTop + kRowStep * r, 20, kRowStep, prio + 1,
                  kRowJustify);
    }
    if (!amounts_[r]) {
      amounts_[r] = std::make_unique<qorText>();
      InitBoxText(amounts_[r].get(), plane_, kPayRowFont, x + 20, y + kRowTop + kRowStep * r, 140, kRowStep, prio + 2,
                  kRowJustify);
    }
    std::snprintf(s, sizeof s, "%d", rows[r].catches);
    catches_[r]->SetText(s);
    GroupedAmount(s, sizeof s, rows[r].amount);
    amounts_[r]->SetText(s);
    catches_[r]->Show();
    amounts_[r]->Show();
  }
  rows_ = n;
  Show();
}

// A row outside the table shown, or any row after Hide, gives an empty string and never null.
const char* KenoPayoutDisplay::CatchText(int32_t row) const {
  return row >= 0 && row < rows_ && catches_[row] ? catches_[row]->GetText() : "";
}

const char* KenoPayoutDisplay::AmountText(int32_t row) const {
  return row >= 0 && row < rows_ && amounts_[row] ? amounts_[row]->GetText() : "";
}

// Any mouse event over the icon opens the table, so hovering is enough. The event is claimed only
// there; elsewhere it closes an open table and is passed on. Events other than mouse events leave
// the table as it is.
int32_t KenoDialogPayoutButton::HandleEvent(qorEvent* event) {
  if (!event || event->claimed) return event ? event->claimed : 0;
  const bool mouse = event->type == MOUSE_MOVE || event->type == MOUSE_DOWN || event->type == MOUSE_UP;
  if (!mouse) return 0;
  if (IsVisible() && Contains(event->x, event->y)) {
    // Hiding first drops the rows of the previous table, so the new one is built from the current
    // marks and price.
    dialog_->HidePayouts();
    dialog_->ShowPayouts();
    event->claimed = 1;
    return 1;
  }
  if (dialog_->Payouts() && dialog_->Payouts()->IsVisible()) dialog_->HidePayouts();
  return 0;
}

// --- the help line ------------------------------------------------------------------------

const char* KenoDialogHelpText::HelpAt(int32_t x, int32_t y) const {
  // The first control under the pointer wins, so the order of the tests matters. An empty string
  // means a control was found that has nothing to say; null at the end means that nothing was
  // found, and HandleEvent treats the two differently.
  KenoTicketDialog* d = dialog_;
  const KenoTicketRecord* t = d->CurrentRecord();
  for (int32_t n = 1; n <= kKenoNumbers; ++n) {
    KenoNumberCheckBox* box = d->NumberBox(n);
    if (!Over(box, x, y)) continue;
    // Region cards answer before the picked and drawn tests, so each of their numbers gets the
    // same text.
    if (t && IsRegionKind(t->kind))
      return "You have marked certain numbers automatically on this card. You may not change individual numbers "
             "on these specially marked cards.";
    const bool picked = box->IsChecked() != 0;
    // Drawn means marked by the results browser for the game it shows, not drawn in just any game
    // of the ticket.
    const bool drawn = d->Browser() && d->Browser()->IsMarked(n);
    if (picked && drawn) return "You picked this number and it was drawn for the game shown.";
    if (picked) return "You picked this number.";
    if (drawn) return "This number was drawn but you did not pick it.";
    return "";
  }
  using B = KenoDialogButton;
  if (Over(d->Button(B::kNew), x, y)) return "Use the New button to create a new card.";
  if (Over(d->Button(B::kDuplicate), x, y))
    return "Use the Duplicate button to create a new card using the same numbers as those on the current card.";
  if (Over(d->Button(B::kDelete), x, y))
    return "Use the Delete button to clear the chosen numbers from a card not yet submitted, or to throw away a "
           "submitted card altogether.";
  if (Over(d->Button(B::kClose), x, y)) return "Click the Close button when you are finished with the Keno dialog box.";
  const int32_t marked = d->CountMarkedNumbers();
  if (Over(d->Button(B::kSubmit), x, y)) {
    // When Submit is disabled, the tests below find the reason in turn: already submitted, no
    // number, then 16 to 19 numbers. The last line is left for whatever none of these explains.
    if (d->Button(B::kSubmit)->IsEnabled())
      return "Click the Submit button when you are finished picking numbers on this card and would like to enter "
             "the card for play.";
    // A submitted Top/Bottom or Left/Right card has no marked box either, and
    // is told so rather than asked for a number.
    if (t && !IsEditable(*t)) return "This card has already been submitted.";
    if (marked == 0) return "You must pick at least one number on this card before submitting it.";
    if (marked >= 16 && marked <= 19)
      return "You must pick 15 or fewer numbers, or exactly 20, before submitting your card.";
    return "This card has already been submitted.";
  }
  if (Over(d->PayoutButton(), x, y)) {
    return marked == 0
               ? "Use this icon to see the possible payouts for this card (once you pick one or more numbers)."
               : "Roll your mouse over this icon to see the possible payouts for this card.";
  }
  if (Over(d->ListButton(0), x, y))
    return "You can set the amount of time between Keno games to be 2, 5, or 10 minutes. Selecting Quick Play will "
           "play all submitted Keno cards instantly.";
  if (Over(d->ListButton(1), x, y)) {
    return d->ListButton(1)->IsEnabled() ? "Use the items in this menu to pick numbers on your card automatically."
                                         : "Not available for Keno cards already submitted.";
  }
  if (Over(d->Text(KenoTicketDialog::kPicks), x, y) || Over(d->SpecialBox(), x, y)) {
    KenoSpecialBetCheckBox* s = d->SpecialBox();
    if (Over(d->Text(KenoTicketDialog::kPicks), x, y) || !s->IsEnabled()) {
      // With the Special box neither enabled nor checked, the area is described as a plain count
      // of picks; otherwise the special bet is explained.
      if (!s->IsEnabled() && !s->IsChecked()) return "This box shows the number of picks on the current card.";
      return "When you have picked 4, 5, or 6 numbers, a Special check box appears in this area. Check the box to "
             "increase the bet and payout for this card.";
    }
  }
  if (Over(d->Scroller(0).Text(), x, y)) return "This box shows your name.";
  if (Over(d->Scroller(0).Arrow(0), x, y) || Over(d->Scroller(0).Arrow(1), x, y))
    return "Use these arrows to select among multiple Keno players.";
  if (Over(d->Scroller(1).Text(), x, y))
    return "This box shows the price of each game for which this ticket is valid.";
  if (Over(d->Scroller(1).Arrow(0), x, y) || Over(d->Scroller(1).Arrow(1), x, y))
    return "Use these arrows to change the price of each game for which this ticket is valid.";
  if (Over(d->GamesBox(), x, y))
    return "This box shows the number of games for which this ticket is valid. You may play this ticket for up to "
           "100 games.";
  if (Over(d->Text(KenoTicketDialog::kCost), x, y)) return "The amount of money it will cost you to play this Keno card.";
  if (Over(d->Text(KenoTicketDialog::kRange), x, y)) return "The game numbers for which this Keno card is valid.";
  if (d->Browser() && (Over(d->Browser()->Button(0), x, y) || Over(d->Browser()->Button(1), x, y)))
    return "Use these arrows to view the results of each game for which this card was played.";
  if (Over(d->Tickets(), x, y))
    return "Use the scroll bar to view all of your Keno tickets. Use the Delete button to remove tickets from the "
           "list.";
  if (Over(d->Text(KenoTicketDialog::kCounter), x, y))
    return "This ratio shows which card you are viewing among your total set of Keno cards.";
  if (Over(d->Text(KenoTicketDialog::kNet), x, y))
    return "This value indicates the amount won or lost on card shown. Note that when a card is submitted but not "
           "yet played, its net value is the cost of the ticket.";
  return nullptr;
}

// Only watches the mouse: it returns 0 in every case and claims nothing, so the controls still get
// the event. Without an open tickets dialog it stops before HelpAt, which uses the dialog
// unchecked.
int32_t KenoDialogHelpText::HandleEvent(qorEvent* event) {
  if (!event || !TheKenoTicketsDialog()) return 0;
  const bool mouse = event->type == MOUSE_MOVE || event->type == MOUSE_DOWN || event->type == MOUSE_UP;
  if (!mouse) return 0;
  const char* help = HelpAt(event->x, event->y);
  // Over no control, only a move clears the line; a press or release there leaves the last text
  // standing.
  if (help) SetText(help);
  else if (event->type == MOUSE_MOVE) SetText("");
  return 0;
}

// --- the results browser -------------------------------------------------------------------

KenoDialogWinGameScroller::KenoDialogWinGameScroller(KenoTicketDialog* dialog) : dialog_(dialog) {
  // Index 0 is the previous arrow and 1 the next. UpdateButtons and the button's Activate rely on
  // the same numbering.
  const int32_t views[2] = {kLeftArrowView, kRightArrowView};
  const int32_t xs[2] = {193, 253};
  for (int32_t w = 0; w < 2; ++w) {
    buttons_[w] = std::make_unique<KenoDialogWinGameScrollerButton>(this, w);
    KenoDialogWinGameScrollerButton* b = buttons_[w].get();
    b->SetPlane(dialog);
    b->SetView(views[w]);
    b->InitWithLabel(0, 0);
    b->SetPriority(kBrowserPriority);
    b->SetPosition(xs[w], 208);
    b->DisableAndHide();
  }
  text_ = std::make_unique<qorText>();
  InitBoxText(text_.get(), dialog, kBrowserGameFont, 201, 204, 50, 24, kBrowserPriority, 0x24);
  text_->Show();
  // One hidden mark lies ready over each card number, with number n at index n - 1. Number 47 is
  // in column 6 of the lower block, so its mark goes to x = 26 * 6 + 2 = 158, y = 223.
  for (int32_t n = 1; n <= kKenoNumbers; ++n) {
    marks_[n - 1] = std::make_unique<qorView>();
    Place(marks_[n - 1].get(), kBrowserMarkView, CardX(n), CardY(n), kBrowserPriority, dialog);
  }
}

KenoDialogWinGameScroller::~KenoDialogWinGameScroller() {
  HideDrawnMarks();
  for (auto& b : buttons_) b->Hide();
  text_->Hide();
}

// The shown game is kept per person, so switching players does not overwrite another player's
// place.
int32_t KenoDialogWinGameScroller::ShownGame() const { return shown_[dialog_->CurrentPerson()]; }

// Everything is hidden first, so each early return leaves an empty browser. range_ has to be set
// before ShowGame, which reads it for the number and the arrows.
void KenoDialogWinGameScroller::SetTicket(const KenoTicketRecord& t) {
  range_ = RangeOf(t);
  text_->Hide();
  HideDrawnMarks();
  for (auto& b : buttons_) b->DisableAndHide();
  DebugPrint("curDisplay:%d  curTickets:%d\n", ShownGame(), dialog_->GetCurrentTicketIndex());
  // Rejects a first game outside 1 to kKenoGames, so a ticket without a valid game number shows no
  // results.
  if (t.firstGame < 1 || t.firstGame > static_cast<uint32_t>(kKenoGames)) return;
  const Game* game = TheCasino();
  // Without a casino, game 1 is taken as next and the highest number as the one before it, since
  // game numbers run in a circle.
  const int32_t next = game ? game->GetKenoGameNumber() : 1;
  const int32_t previous = game ? game->PreviousKenoGame() : kKenoGames;
  const int32_t start = BrowserStartGame(t, next, previous);
  // A start of 0 means there is no game to show; the person's stored game then stays as it was.
  if (start == 0) return;
  shown_[dialog_->CurrentPerson()] = start;
  ShowGame();
}

void KenoDialogWinGameScroller::ShowGame() {
  char s[16];
  // Padded to four digits, so game 37 reads 0037. A ticket for a single game hides the number, as
  // there is nothing to choose between.
  std::snprintf(s, sizeof s, "%04d", ShownGame());
  text_->SetText(s);
  if (range_.Single()) text_->Hide();
  else text_->Show();
  ShowDrawnMarks();
  UpdateButtons();
}

void KenoDialogWinGameScroller::PreviousGame() {
  const int32_t s = BrowserStep(range_, ShownGame(), -1);
  // BrowserStep gives back the same game when it cannot move, and then nothing is redrawn.
  if (s == ShownGame()) return;
  shown_[dialog_->CurrentPerson()] = s;
  ShowGame();
}

void KenoDialogWinGameScroller::NextGame() {
  const int32_t s = BrowserStep(range_, ShownGame(), 1);
  if (s == ShownGame()) return;
  shown_[dialog_->CurrentPerson()] = s;
  ShowGame();
}

// Both arrows go off before the allowed ones come on, so one from the previous game cannot linger
// at an end of the range.
void KenoDialogWinGameScroller::UpdateButtons() {
  for (auto& b : buttons_) b->DisableAndHide();
  const Game* game = TheCasino();
  const BrowserArrows a = BrowserArrowsFor(range_, ShownGame(), game ? game->PreviousKenoGame() : kKenoGames);
  if (a.previous) buttons_[0]->EnableAndShow();
  if (a.next) buttons_[1]->EnableAndShow();
}

// The old marks are cleared before the row is looked up, so a game with no stored draw shows a
// bare card.
void KenoDialogWinGameScroller::ShowDrawnMarks() {
  HideDrawnMarks();
  const Game* game = TheCasino();
  const uint8_t* row = game ? game->GetKenoDraw(ShownGame()) : nullptr;
  if (!row) return;
  // The range test skips empty entries such as 0 and keeps the index inside marks_: a drawn 17
  // shows marks_[16].
  for (int32_t i = 0; i < kKenoDrawn; ++i)
    if (row[i] >= 1 && row[i] <= kKenoNumbers) marks_[row[i] - 1]->Show();
}

void KenoDialogWinGameScroller::HideDrawnMarks() {
  for (auto& m : marks_) m->Hide();
}

void KenoDialogWinGameScrollerButton::Activate() {
  // The state is reset before the step, because the step can end in UpdateButtons, which may
  // disable and hide this very button.
  SetState(kNormal);
  if (which_ == 0) browser_->PreviousGame();
  else browser_->NextGame();
}

void KenoDialogWinGameScrollerButton::DisableAndHide() {
  Disable();
  Hide();
}

void KenoDialogWinGameScrollerButton::EnableAndShow() {
  Enable();
  Show();
}

// --- quick play -----------------------------------------------------------------------------

KenoQuickPlayDialog::KenoQuickPlayDialog(int32_t games) : qorDialogBox(0, 0), total_(QuickPlayGames(games)) {
  SetPic(kQuickPlayPicture);
  auto* label = owned_.Make<qorText>();
  InitBoxText(label, this, dialoglook::kBodyFont, 15, 40, 80, 16, 10, qorText::kJustifyLeft | qorText::kJustifyTop,
              "Playing");
  label->Show();
  counter_ = owned_.Make<qorText>();
  InitBoxText(counter_, this, dialoglook::kBodyFont, 109, 40, 50, 20, 10, 6);
  counter_->Show();
  // The bar starts with no size and is widened by Step. Like the texts it belongs to owned_, so
  // bar_ and counter_ are plain pointers that must not be deleted.
  bar_ = owned_.Make<qorRect>();
  bar_->SetPlane(this);
  bar_->Init();
  bar_->SetFillColour(0, 85, 0);
  bar_->SetPosition(16, 56);
  bar_->SetSize(0, 0);
  bar_->SetPriority(60);
  bar_->Show();
  Center(0, 0);
  SetTitle("Quick Play", dialoglook::kTitleFont);
  Show();
}

// Plays at most one game per call. With total_ at 3, calls one to three count 1/3 to 3/3 and the
// fourth hides the box and sets done_, so the full bar is seen before it closes. Later calls do
// nothing.
void KenoQuickPlayDialog::Step() {
  if (done_) return;
  if (played_ >= total_) {
    Hide();
    done_ = true;
    return;
  }
  Game* game = casinoroom::TheGame();
  // Setting the next game's time to the present makes it due at once instead of after the
  // interval. The count goes on even when there is no game or room, so the dialog still comes to
  // its end.
  if (game && casinoroom::Room()) game->kenoNextGameTime = game->GetTime();
  ++played_;
  char s[16];
  std::snprintf(s, sizeof s, "%d/%d", played_, total_);
  counter_->SetText(s);
  bar_->SetSize(QuickPlayBarWidth(played_, total_), 10);
}

}  // namespace keno
