// The keno tickets dialog itself: how the casino rooms open it, its building
// from the layout below, its redraw from the current ticket, the clock texts
// in its title line and Close. The card is KenoTicketCard.cpp, the ticket list
// KenoTicketList.cpp, the interval list, price arrows and games box
// KenoTicketControls.cpp, the pay table, help, results browser and quick play
// KenoDialogAids.cpp.

#include "games/keno/KenoTicketsDialog.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/qorEvent.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"

namespace keno {

using namespace kenores;

namespace {

// Set by the dialog's constructor and cleared by Close or by the destructor, whichever runs first.
// The room calls below do nothing while it is null, except opening, which then builds a new
// dialog.
KenoTicketDialog* gDialog = nullptr;

constexpr uint8_t kEnter = 13;

// The two drop lists: the interval (400) and "Mark:" (405).
const MenuDefinition kKenoLists[] = {
    {kIntervalMenu, 91, 14, dialoglook::kBodyFont, -1, -1,
     {{kInterval2, "2 min."}, {kInterval5, "5 min."}, {kInterval10, "10 min."}, {kQuickPlayItem, "Quick Play"},
      {MenuDefinition::kMenuEnd}}},
    {kMarkMenu, 91, 14, dialoglook::kBodyFont, -1, -1,
     {{406, "None"}, {407, "Quick Pick 5"}, {408, "Quick Pick 10"}, {409, "Quick Pick 20"}, {410, "The Edge"},
      {411, "Top/Bottom"}, {412, "Left/Right"}, {MenuDefinition::kMenuEnd}}},
};

struct TextPlace {
  const char* text;
  int32_t font, x, y, w, h, justify;
};
// In the order of KenoTicketDialog::TextIndex.
constexpr TextPlace kTexts[] = {
    {"Keno", dialoglook::kTitleFont, 49, 11, 130, 20, kJustifyTopLeft},
    {"Next Game: #", dialoglook::kTitleFont, 189, 11, 180, 20, kJustifyTopLeft},
    {"Game Time: ", dialoglook::kTitleFont, 372, 11, 125, 20, kJustifyTopLeft},
    {"1/1", kDialogCounterFont, 307, 47, 100, 23, kJustifyTopLeft},
    {"Net:", kDialogCounterFont, 307, 68, 185, 25, kJustifyTopLeft},
    {"", kDialogFigureFont, 7, 55, 37, 47, kJustifyTopLeft},
    {"", kDialogRangeFont, 86, 204, 107, 17, kJustifyTopLeft},
    {"$1", kDialogFigureFont, 170, 75, 88, 27, kJustifyTopLeft},
    {"", dialoglook::kBodyFont, 305, 92, 185, 16, kJustifyTopLeft},
};

struct ButtonPlace {
  const char* label;
  int32_t x, y;
};
// Build passes the row number as the button's code, so the rows must stay in the order of
// KenoDialogButton::Code: row 3 is kClose, row 4 is kSubmit.
constexpr ButtonPlace kButtons[5] = {{"New", 307, 128}, {"Duplicate", 308, 156}, {"Delete", 308, 184},
                                     {"Close", 420, 306}, {"Submit", 353, 306}};

constexpr int32_t kIntervalX = 385, kIntervalY = 157, kMarkX = 385, kMarkY = 191;
constexpr int32_t kSpecialX = 7, kSpecialY = 88;
constexpr int32_t kPayoutIconX = 457, kPayoutIconY = 50;
constexpr int32_t kPayoutX = 275, kPayoutY = 40, kPayoutPriority = 100;
constexpr int32_t kHelpX = 308, kHelpY = 225, kHelpW = 176, kHelpH = 100, kHelpLine = 12;
constexpr int32_t kStampX = 20, kStampY = 105;
constexpr int32_t kGamesX = 68, kGamesY = 76, kGamesW = 80, kGamesH = 27;
constexpr int32_t kScrollerX = 280, kScrollerY = 47, kScrollerW = 15, kScrollerH = 250;
constexpr int32_t kPicksWideX = 7, kPicksNarrowX = 17, kPicksY = 55;

}  // namespace

KenoTicketDialog* TheKenoTicketsDialog() { return gDialog; }

// The constructor itself stores the new dialog in gDialog, so the local pointer serves only to
// build it. A dialog that already exists keeps its ticket and person and is just shown and
// redrawn.
bool OpenKenoTicketsDialog(CasinoRoom* room) {
  if (!gDialog) {
    auto* dialog = new KenoTicketDialog(room);
    dialog->SetPic(kKenoTicketsPicture);
    dialog->Build();
    dialog->Center(0, 0);
  }
  gDialog->Open();
  return true;
}

bool KenoRoomDialogs::OpenKenoTickets(CasinoRoom* room) { return OpenKenoTicketsDialog(room); }

// The remaining time is rewritten on each call, the game number only when a new game starts.
void KenoRoomDialogs::ShowKenoClock(int32_t gameNumber, int32_t ticksLeft, bool newGame) {
  if (!gDialog) return;
  if (newGame) gDialog->SetNextGameText(gameNumber);
  gDialog->SetGameTimeText(ticksLeft);
}

void KenoRoomDialogs::ReloadKenoTickets() {
  if (gDialog) gDialog->ReloadTickets();
}

void KenoRoomDialogs::RefreshKenoTickets() {
  if (gDialog) gDialog->Refresh();
}

KenoRoomDialogs& GetKenoRoomDialogs() {
  static KenoRoomDialogs dialogs;
  return dialogs;
}

// --- the dialog ------------------------------------------------------------------------

KenoTicketDialog::KenoTicketDialog(CasinoRoom* room) : qorDialogBox(0, 1), room_(room), ticket_(nullptr) {
  gDialog = this;
  // The dialog always opens on a completed game.
  if (KenoRoom* keno = TheKenoRoom()) keno->FinishDrawing();
  for (auto& person : tickets_)
    for (auto& t : person) t = KenoTicketRecord{};
  // Paired with the false in Close, or with the one in the destructor when the dialog goes away
  // without Close.
  if (room_) room_->SetKenoTicketDialogOpen(true);
}

KenoTicketDialog::~KenoTicketDialog() {
  // Forgotten first: a quick play that goes with the dialog has no dialog to
  // reset.
  const bool current = gDialog == this;
  if (current) gDialog = nullptr;
  child_.reset();
  // The two drop lists are made with plain new and not through owned_, so they have to be deleted
  // here by hand.
  DeleteTethered(lists_[0]);
  DeleteTethered(lists_[1]);
  browser_.reset();
  for (auto& s : itemScrollers_) s.reset();
  // After Close, gDialog is already null and the room has been told, so this runs only for a
  // dialog destroyed some other way. Comparing with GetCasinoRoom() first keeps room_ from being
  // used once another room, or none, is current.
  if (current && room_ && GetCasinoRoom() == room_) room_->SetKenoTicketDialogOpen(false);
}

void KenoTicketDialog::Build() {
  if (built_) return;
  built_ = true;
  // The constructor left the editor without a dialog; from here on it has one to redraw, but still
  // no record to edit.
  ticket_ = KenoTicket(this);
  // The persons must be loaded before the scrollers are built, since the name text and its arrows
  // depend on names_ and persons_.
  LoadPlayers();
  BuildScrollers();
  for (int32_t i = 0; i < kTextCount; ++i) {
    const TextPlace& p = kTexts[i];
    texts_[i] = owned_.Make<qorText>();
    InitBoxText(texts_[i], this, p.font, p.x, p.y, p.w, p.h, 1, p.justify, p.text);
  }
  gamesBox_ = owned_.Make<NumGamesEditBox>(this);
  AddEditBox(gamesBox_, "1", kDialogFigureFont, kGamesW, kGamesH, kGamesX, kGamesY, 1, 3, 5);
  gamesBox_->SetCaretView(kCaretView);
  gamesBox_->LoseFocus();
  payouts_ = owned_.Make<KenoPayoutDisplay>(this);
  Place(payouts_, kPayoutLargeView, kPayoutX, kPayoutY, kPayoutPriority, this);
  specialKind_ = owned_.Make<qorView>();
  Place(specialKind_, kSpecialKindView, 0, 0, 7, this);
  stamp_ = owned_.Make<qorView>();
  Place(stamp_, kLostStampView, kStampX, kStampY, 10, this);
  // The loop counter is both the row in kButtons and the answer code the button acts on.
  for (int32_t code = 0; code < 5; ++code) {
    buttons_[code] = owned_.Make<KenoDialogButton>(this, code);
    AddButton(buttons_[code], kButtonView, kButtons[code].x, kButtons[code].y, 1, kButtons[code].label, kButtonFont,
              kButtonHighlightFont, kButtonDisabledFont);
  }
  buttons_[KenoDialogButton::kClose]->SetCels(4, 5, 6, 7);
  buttons_[KenoDialogButton::kClose]->SetHotkey(static_cast<char>(kEnter));
  payoutButton_ = owned_.Make<KenoDialogPayoutButton>(this);
  AddButton(payoutButton_, kPayoutIconView, kPayoutIconX, kPayoutIconY, 1, "", -1, -1, -1);
  special_ = owned_.Make<KenoSpecialBetCheckBox>(this);
  AddCheckBox(special_, kSpecialBoxView, kSpecialX, kSpecialY, 4, "Special", dialoglook::kBodyFont,
              dialoglook::kBodyFont, dialoglook::kDisabledBodyFont, 0, 1);
  // Index 0 is the interval list and 1 the "Mark:" list in all these arrays, in listButtons_ and
  // lists_, and in every ListSelection and SetListSelection call.
  const int32_t listX[2] = {kIntervalX, kMarkX}, listY[2] = {kIntervalY, kMarkY};
  const char* captions[2] = {"New game every...", "Mark:"};
  const int32_t menus[2] = {kIntervalMenu, kMarkMenu};
  for (int32_t w = 0; w < 2; ++w) {
    qorPopUpButton* b = owned_.Make<qorPopUpButton>(w);
    b->SetPlane(this);
    b->SetLabelFonts(dialoglook::kBodyFont, -1, dialoglook::kDisabledBodyFont);
    b->SetLabel("");
    b->SetView(kNarrowDropButtonPicture);
    b->InitWithLabel(0, 0);
    b->SetPriority(2);
    b->SetPosition(listX[w], listY[w]);
    b->SetCaption(captions[w], dialoglook::kBodyFont);
    listButtons_[w] = b;
    // The list is given the address of its slot in lists_ as well as being stored there, so the
    // slot must not move while the list lives.
    auto* list = new KenoDropList(&lists_[w], this, w);
    lists_[w] = list;
    list->SetOwnerButton(b);
    list->Build(FindMenuDefinition(kKenoLists, menus[w]));
    list->SetItemFonts(dialoglook::kBodyFont, dialoglook::kDisabledBodyFont, dialoglook::kHighlightedItemFont);
  }
  for (int32_t i = 0; i < kKenoNumbers; ++i) {
    boxes_[i] = owned_.Make<KenoNumberCheckBox>(this, i);
    KenoNumberCheckBox* box = boxes_[i];
    box->SetPlane(this);
    box->SetView(kNumberBoxView);
    // Box i uses cel i for every state, so checking it never changes its own picture; a pick is
    // seen only by the mark the box lays over it.
    box->SetCheckCels(i, i, i, i, i, i, i, i);
    box->SetCels(i, i, i, i);
    box->InitWithLabel(0, 0);
    box->SetPriority(1);
    box->SetRemap(0);
    box->SetPosition(0, 0);
  }
  help_ = owned_.Make<KenoDialogHelpText>(this);
  InitBoxText(help_, this, dialoglook::kBodyFont, kHelpX, kHelpY, kHelpW, kHelpH, 1, kJustifyTopLeft);
  help_->SetLineHeight(kHelpLine);
  const Game* game = TheCasino();
  // Without a casino the list starts at 2 minutes. An interval other than 2, 5 or 10 selects
  // nothing here.
  const int32_t interval = game ? game->GetKenoInterval() : 2;
  if (interval == 2) SetListSelection(0, kInterval2);
  else if (interval == 5) SetListSelection(0, kInterval5);
  else if (interval == 10) SetListSelection(0, kInterval10);
  EnableQuickPlay();
  SetNextGameText(-1);
  // Goes to the ticket LoadPlayers chose, the person's last one. It comes at the end, when every
  // control that shows a ticket exists.
  ticketScroller_->GoTo(index_[person_]);
}

void KenoTicketDialog::LoadPlayers() {
  persons_ = 0;
  person_ = 0;
  for (auto& n : names_) n[0] = '\0';
  Game* game = TheCasino();
  if (!game) return;
  // The dialog keeps four persons: the first four seats' persons.
  for (int32_t seat = 0; seat < kSeatCount && persons_ < kPersons; ++seat) {
    // Seats that are empty or not held by a person are skipped and the rest packed: if only seats
    // 1 and 3 hold persons, they become persons 0 and 1. Person numbers in this dialog are
    // therefore not seat numbers.
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->kind != kRecordPerson || r->name[0] == '\0') continue;
    std::snprintf(names_[persons_], sizeof names_[persons_], "%s", r->name);
    ++persons_;
  }
  // Tickets are counted up to the first record with firstGame 0, so a person's tickets must lie
  // packed at the front. Three tickets give count 3 and index 2, shown as "3/3"; none gives count
  // 1 and index 0, a single blank ticket.
  for (int32_t p = 0; p < persons_; ++p) {
    game->CopyKenoTickets(names_[p], tickets_[p], -1);
    int32_t count = 0;
    while (count < kTickets && tickets_[p][count].firstGame != 0) ++count;
    if (count == 0) {
      count_[p] = 1;
      index_[p] = 0;
    } else {
      count_[p] = count;
      index_[p] = count - 1;
    }
  }
  // With nobody seated, person_ is still 0 and its slot is still read, so it too gets one blank
  // ticket.
  if (persons_ == 0) count_[0] = 1;
}

void KenoTicketDialog::BuildScrollers() {
  itemScrollers_[0] = std::make_unique<KenoItemScroller>(this, 0);
  itemScrollers_[0]->Build(this, 143, 39, kDialogNameFont, 58, 45, 85, 25, "");
  SetNameText(itemScrollers_[0]->Text(), kDialogNameFont, PersonNameOrEmpty());
  if (persons_ == 1) itemScrollers_[0]->HideArrows();
  else itemScrollers_[0]->UpdateArrows();
  itemScrollers_[1] = std::make_unique<KenoItemScroller>(this, 1);
  itemScrollers_[1]->Build(this, 243, 39, kDialogFigureFont, 170, 45, 73, 27, "$1");
  itemScrollers_[1]->UpdateArrows();
  ticketScroller_ = owned_.Make<TicketScroller>(this);
  ticketScroller_->SetPlane(this);
  ticketScroller_->Init();
  ticketScroller_->SetPriority(1);
  ticketScroller_->SetPosition(kScrollerX, kScrollerY);
  ticketScroller_->SetSize(kScrollerW, kScrollerH);
  ticketScroller_->EnableScroll();
  browser_ = std::make_unique<KenoDialogWinGameScroller>(this);
}

void KenoTicketDialog::Open() {
  Show();
  // Shown again while quick play runs: its dialog stays on top.
  if (child_) child_->Show();
  for (auto* b : buttons_) b->Show();
  for (auto* b : listButtons_) b->Show();
  for (int32_t i : {kTitle, kNextGame, kGameTime, kPicks, kCounter, kNet, kRange, kCost, kBank}) texts_[i]->Show();
  payoutButton_->Show();
  special_->Show();
  ticketScroller_->Show();
  help_->Show();
  gamesBox_->Show();
  for (auto& s : itemScrollers_) s->Show();
  for (auto* b : boxes_) b->Show();
  // Comes after the Show calls because it sets again what depends on the ticket, such as the price
  // arrows. The stamp and the region picture are not shown above, since Refresh decides on them.
  Refresh();
}

// While quick play runs, no event reaches the dialog's controls; the event's claimed state is
// handed back unchanged, or 0 for a null event.
int32_t KenoTicketDialog::HandleEvent(qorEvent* event) {
  if (child_) return event ? event->claimed : 0;
  return qorDialogBox::HandleEvent(event);
}

// Quick play is stepped in place of the dialog's own step, even in the frame that deletes it, so
// the dialog's step resumes one frame later.
void KenoTicketDialog::Step() {
  if (child_) {
    child_->Step();
    if (child_->Done()) {
      // Quick play is over: the interval list goes back to "2 min.".
      child_.reset();
      ResetInterval();
    }
    return;
  }
  qorDialogBox::Step();
}

// Carries the current record to every control, in that direction only, apart from the kind
// corrected at the end. Each change made through KenoTicket ends here, so nothing in this method
// may go through KenoTicket's setters, or it would call itself again.
void KenoTicketDialog::Refresh() {
  const KenoTicketRecord* r = ticket_.Record();
  // built_ is set at the start of Build, so it does not prove that the controls exist; boxes_[0]
  // shows that building has reached the number boxes.
  if (!built_ || !r || !boxes_[0]) return;
  const KenoTicketRecord t = *r;
  // The items follow the order of the kinds, so an item is kMarkNone plus the kind. A kind out of
  // range shows as "None".
  SetListSelection(1, kMarkNone + (t.kind >= 0 && t.kind <= kKenoLeftRight ? t.kind : 0));
  // All boxes are cleared first, because the code below only checks boxes and would leave the
  // previous ticket's marks standing.
  for (auto* b : boxes_) b->Uncheck();
  char s[64];
  // count_ is still 0 when LoadPlayers found no casino; the counter then reads "1/1".
  std::snprintf(s, sizeof s, "%d/%d", index_[person_] + 1, count_[person_] > 0 ? count_[person_] : 1);
  texts_[kCounter]->SetText(s);
  const GameRange range = RangeOf(t);
  if (t.firstGame == 0) {
    texts_[kRange]->SetText("");
  } else if (t.games > 1) {
    std::snprintf(s, sizeof s, "%04d-%04d", range.first, range.LastNumber());
    texts_[kRange]->SetText(s);
  } else {
    std::snprintf(s, sizeof s, "%04d", range.first);
    texts_[kRange]->SetText(s);
  }
  if (t.done) {
    // net already includes the cost, so a ticket counts as won as soon as anything came back. Five
    // games at $2 cost $10: net -10 gets the lost stamp, while net -4 means $6 was paid and gets
    // the won stamp, though the player is down.
    stamp_->SetView(t.net > -(t.price * t.games) ? kWonStampView : kLostStampView);
    stamp_->SetPosition(kStampX, kStampY);
    stamp_->Show();
  } else {
    stamp_->Hide();
  }
  if (IsPickedKind(t.kind)) {
    // Entries outside 1 to kKenoNumbers are not picks and are passed over.
    for (uint8_t n : t.picks)
      if (n >= 1 && n <= kKenoNumbers) boxes_[n - 1]->Check();
    const int32_t marked = CountMarkedNumbers();
    if (marked == 0) texts_[kPicks]->SetText("");
    else FormatText(texts_[kPicks], "%d", marked);
    // A one-digit count starts further right, at 17 instead of 7, so that it sits near the middle
    // of the same field.
    texts_[kPicks]->SetPosition(marked < 10 ? kPicksNarrowX : kPicksWideX, kPicksY);
    specialKind_->Hide();
  } else {
    // Indexed by the distance from kKenoEdge, so the region kinds must be three consecutive
    // values: the edge takes cel 2, the next two take cels 0 and 1.
    static constexpr int32_t kKindCel[3] = {2, 0, 1};
    specialKind_->SetCel(kKindCel[t.kind - kKenoEdge]);
    specialKind_->Show();
    texts_[kPicks]->SetText("");
    // Only the edge has its numbers checked on the card; the other two region kinds are shown by
    // the picture alone.
    if (t.kind == kKenoEdge) {
      for (int32_t n = 1; n <= kKenoNumbers; ++n)
        if (IsInRegion(kKenoEdge, n)) boxes_[n - 1]->Check();
    }
  }
  const int32_t marked = CountMarkedNumbers();
  // The special bet exists only for 4 to 6 marked numbers. With any other count the box is
  // cleared, but the record's flag is left as it is.
  if (marked >= 4 && marked <= 6 && t.special) special_->Check();
  else special_->Uncheck();
  // Finds the price's row in the price list, so that the arrows step on from it. A $5 ticket is at
  // row 2, but at row 1 when kKenoPicksMax numbers are marked, since that count has its own list.
  // A price not named here takes row 0.
  int32_t pricePosition = 0;
  if (marked == kKenoPicksMax) pricePosition = t.price == 5 ? 1 : 0;
  else if (t.price == 1 || t.price == 2 || t.price == 7) pricePosition = 3;
  else if (t.price == 5 || t.price == 14) pricePosition = 2;
  else if (t.price == 10 || t.price == 28) pricePosition = 1;
  // SetTopIndex only stores the row. SetTop would choose the price, changing the ticket in the
  // middle of its own redraw.
  itemScrollers_[1]->SetTopIndex(pricePosition);
  FormatText(itemScrollers_[1]->Text(), "$%d", t.price);
  if (t.games == 0) gamesBox_->SetText("");
  else {
    std::snprintf(s, sizeof s, "%d", t.games);
    gamesBox_->SetText(s);
  }
  if (t.firstGame == 0) texts_[kNet]->SetText("Net:");
  else if (t.net < 0) FormatText(texts_[kNet], "Net: -$%d", -t.net);
  else FormatText(texts_[kNet], "Net: $%d", t.net);
  FormatText(texts_[kCost], "$%d", t.price * t.games);
  const bool editable = keno::IsEditable(t);
  if (editable) {
    gamesBox_->GainFocus();
    listButtons_[1]->Enable();
    if (marked >= 4 && marked <= 6 && IsPickedKind(t.kind)) special_->Enable();
    else special_->Disable();
    // The price arrows go with picked numbers only; a region ticket hides them even while it can
    // be edited.
    if (IsPickedKind(t.kind)) itemScrollers_[1]->UpdateArrows();
    else itemScrollers_[1]->HideArrows();
  } else {
    gamesBox_->LoseFocus();
    listButtons_[1]->Disable();
    special_->Disable();
    itemScrollers_[1]->HideArrows();
  }
  Money money{};
  if (Game* game = TheCasino(); game && persons_ > 0) game->GetPlayerBank(names_[person_], 1, &money);
  texts_[kBank]->SetText(("Bank: " + MoneyText(money)).c_str());
  texts_[kBank]->Show();
  UpdateButtons();
  browser_->SetTicket(t);
  EnableQuickPlay();
  const int32_t shownKind = ListSelection(1) - kMarkNone;
  const int32_t wanted[4] = {0, 5, 10, 20};
  // A quick pick whose numbers were changed by hand is no longer one: dropping a number from Quick
  // Pick 5 leaves 4 marked against 5 wanted, so the list goes to "None" and the ticket becomes
  // kKenoPicked. The kind is written straight into the record, which avoids another redraw.
  if (shownKind >= kKenoQuickPick5 && shownKind <= kKenoQuickPick20 && marked != wanted[shownKind]) {
    SetListSelection(1, kMarkNone);
    if (ticket_.Record()) ticket_.Record()->kind = kKenoPicked;
  }
}

// Submit needs an editable ticket with a region or with a playable count: 1 to 15 numbers pass, 16
// to 19 do not, 20 does. Duplicate is the reverse case, offered only once the ticket can no longer
// be edited. t->kind is read only after editable has ruled out a null record.
void KenoTicketDialog::UpdateButtons() {
  const KenoTicketRecord* t = ticket_.Record();
  const int32_t marked = CountMarkedNumbers();
  const bool editable = t && keno::IsEditable(*t);
  const bool submittable =
      editable && (marked > 0 || IsRegionKind(t->kind)) && !(marked >= 16 && marked <= 19);
  if (submittable) buttons_[KenoDialogButton::kSubmit]->Enable();
  else buttons_[KenoDialogButton::kSubmit]->Disable();
  if (t && !editable) buttons_[KenoDialogButton::kDuplicate]->Enable();
  else buttons_[KenoDialogButton::kDuplicate]->Disable();
}

// -1 stands for the current game. The text can be missing because gDialog is set before Build
// makes the controls.
void KenoTicketDialog::SetNextGameText(int32_t number) {
  if (!texts_[kNextGame]) return;
  FormatText(texts_[kNextGame], "Next Game: #%d", number == -1 ? CurrentGame() : number);
}

void KenoTicketDialog::SetGameTimeText(int32_t ticks) {
  if (!texts_[kGameTime]) return;
  if (ticks < 0) ticks = 0;
  char s[40];
  // Sixty ticks make a second: 150 ticks left over after the whole minutes show as 02. The
  // remainder is taken before the division, and part seconds are dropped.
  std::snprintf(s, sizeof s, "Game Time:%02d:%02d", ticks / kTicksPerMinute, ticks % kTicksPerMinute / 60);
  texts_[kGameTime]->SetText(s);
}

// The interval is stored while the controls still exist, and the ticket view is reloaded because
// it works on copies that may now be out of date. gDialog is cleared before Dispose so that the
// next opening builds a new dialog and the destructor does not report to the room again. Nothing
// may use the dialog after Dispose.
void KenoTicketDialog::Close() {
  StoreInterval();
  buttons_[KenoDialogButton::kClose]->SetState(qorButton::kNormal);
  Hide();
  if (room_) room_->SetKenoTicketDialogOpen(false);
  if (KenoRoom* keno = TheKenoRoom()) keno->ReloadTicketView();
  gDialog = nullptr;
  Dispose();
}

}  // namespace keno
