#include "games/keno/KenoTicketsDialog.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/qorEvent.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "platform/system/Debug.h"

namespace keno {

using namespace kenores;

namespace {

KenoTicketDialog* gDialog = nullptr;

constexpr int32_t kTitleFont = 32;
constexpr int32_t kBodyFont = 37;
constexpr int32_t kDisabledBodyFont = 48;
constexpr int32_t kHighlightedItemFont = 50;
constexpr int32_t kCounterFont = 33;
constexpr int32_t kFigureFont = 43;
constexpr int32_t kRangeFont = 44;
constexpr int32_t kNameFont = 45;
constexpr int32_t kCheckLabelOffset = 20;
constexpr uint8_t kEnter = 13;
constexpr int32_t kJustifyTopLeft = qorText::kJustifyLeft | qorText::kJustifyTop;

// The two drop lists: the interval (400) and "Mark:" (405).
constexpr int32_t kIntervalMenu = 400, kInterval2 = 401, kInterval5 = 402, kInterval10 = 403, kQuickPlayItem = 404;
constexpr int32_t kMarkMenu = 405, kMarkNone = 406;
const MenuDefinition kKenoLists[] = {
    {kIntervalMenu, 91, 14, kBodyFont, -1, -1,
     {{kInterval2, "2 min."}, {kInterval5, "5 min."}, {kInterval10, "10 min."}, {kQuickPlayItem, "Quick Play"},
      {MenuDefinition::kMenuEnd}}},
    {kMarkMenu, 91, 14, kBodyFont, -1, -1,
     {{406, "None"}, {407, "Quick Pick 5"}, {408, "Quick Pick 10"}, {409, "Quick Pick 20"}, {410, "The Edge"},
      {411, "Top/Bottom"}, {412, "Left/Right"}, {MenuDefinition::kMenuEnd}}},
};

struct TextPlace {
  const char* text;
  int32_t font, x, y, w, h, justify;
};
// In the order of KenoTicketDialog::TextIndex.
constexpr TextPlace kTexts[] = {
    {"Keno", kTitleFont, 49, 11, 130, 20, kJustifyTopLeft},
    {"Next Game: #", kTitleFont, 189, 11, 180, 20, kJustifyTopLeft},
    {"Game Time: ", kTitleFont, 372, 11, 125, 20, kJustifyTopLeft},
    {"1/1", kCounterFont, 307, 47, 100, 23, kJustifyTopLeft},
    {"Net:", kCounterFont, 307, 68, 185, 25, kJustifyTopLeft},
    {"", kFigureFont, 7, 55, 37, 47, kJustifyTopLeft},
    {"", kRangeFont, 86, 204, 107, 17, kJustifyTopLeft},
    {"$1", kFigureFont, 170, 75, 88, 27, kJustifyTopLeft},
    {"", kBodyFont, 305, 92, 185, 16, kJustifyTopLeft},
};

struct ButtonPlace {
  const char* label;
  int32_t x, y;
};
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

Game* TheCasino() { return casinoroom::TheGame(); }

void Format(qorText* text, const char* format, int32_t value) {
  char s[64];
  std::snprintf(s, sizeof s, format, value);
  text->SetText(s);
}

}  // namespace

KenoTicketDialog* TheKenoTicketsDialog() { return gDialog; }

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

// --- the ticket editor ---------------------------------------------------------------

void KenoTicket::Refresh() {
  if (dialog_) dialog_->Refresh();
}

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
  record_->price = static_cast<uint8_t>(dollars);
  Refresh();
}

void KenoTicket::SetGames(int32_t games) {
  if (!record_) return;
  record_->games = static_cast<int8_t>(games);
  Refresh();
}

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

// --- the dialog ------------------------------------------------------------------------

KenoTicketDialog::KenoTicketDialog(CasinoRoom* room) : qorDialogBox(0, 1), room_(room), ticket_(nullptr) {
  gDialog = this;
  // The dialog always opens on a completed game.
  if (KenoRoom* keno = TheKenoRoom()) keno->FinishDrawing();
  for (auto& person : tickets_)
    for (auto& t : person) t = KenoTicketRecord{};
  if (room_) room_->SetKenoTicketDialogOpen(true);
}

KenoTicketDialog::~KenoTicketDialog() {
  // Forgotten first: a quick play that goes with the dialog has no dialog to
  // reset.
  const bool current = gDialog == this;
  if (current) gDialog = nullptr;
  child_.reset();
  DeleteTethered(lists_[0]);
  DeleteTethered(lists_[1]);
  browser_.reset();
  for (auto& s : itemScrollers_) s.reset();
  if (current && room_ && GetCasinoRoom() == room_) room_->SetKenoTicketDialogOpen(false);
}

void KenoTicketDialog::Build() {
  if (built_) return;
  built_ = true;
  ticket_ = KenoTicket(this);
  LoadPlayers();
  BuildScrollers();
  for (int32_t i = 0; i < kTextCount; ++i) {
    const TextPlace& p = kTexts[i];
    texts_[i] = owned_.Make<qorText>();
    InitBoxText(texts_[i], this, p.font, p.x, p.y, p.w, p.h, 1, p.justify, p.text);
  }
  gamesBox_ = owned_.Make<NumGamesEditBox>(this);
  AddEditBox(gamesBox_, "1", kFigureFont, kGamesW, kGamesH, kGamesX, kGamesY, 1, 3, 5);
  gamesBox_->SetCaretView(kCaretView);
  gamesBox_->LoseFocus();
  payouts_ = owned_.Make<KenoPayoutDisplay>(this);
  Place(payouts_, kPayoutLargeView, kPayoutX, kPayoutY, kPayoutPriority, this);
  specialKind_ = owned_.Make<qorView>();
  Place(specialKind_, kSpecialKindView, 0, 0, 7, this);
  stamp_ = owned_.Make<qorView>();
  Place(stamp_, kLostStampView, kStampX, kStampY, 10, this);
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
  special_->SetLabelOffset(kCheckLabelOffset, 0);
  AddCheckBox(special_, kSpecialBoxView, kSpecialX, kSpecialY, 4, "Special", kBodyFont, kBodyFont, kDisabledBodyFont,
              0, 1);
  const int32_t listX[2] = {kIntervalX, kMarkX}, listY[2] = {kIntervalY, kMarkY};
  const char* captions[2] = {"New game every...", "Mark:"};
  const int32_t menus[2] = {kIntervalMenu, kMarkMenu};
  for (int32_t w = 0; w < 2; ++w) {
    qorPopUpButton* b = owned_.Make<qorPopUpButton>(w);
    b->SetPlane(this);
    b->SetLabelFonts(kBodyFont, -1, kDisabledBodyFont);
    b->SetLabel("");
    b->SetView(kNarrowDropButtonPicture);
    b->InitWithLabel(0, 0);
    b->SetPriority(2);
    b->SetPosition(listX[w], listY[w]);
    b->SetCaption(captions[w], kBodyFont);
    listButtons_[w] = b;
    auto* list = new KenoDropList(&lists_[w], this, w);
    lists_[w] = list;
    list->SetOwnerButton(b);
    list->Build(FindMenuDefinition(kKenoLists, menus[w]));
    list->SetItemFonts(kBodyFont, kDisabledBodyFont, kHighlightedItemFont);
  }
  for (int32_t i = 0; i < kKenoNumbers; ++i) {
    boxes_[i] = owned_.Make<KenoNumberCheckBox>(this, i);
    KenoNumberCheckBox* box = boxes_[i];
    box->SetPlane(this);
    box->SetView(kNumberBoxView);
    box->SetCheckCels(i, i, i, i, i, i, i, i);
    box->SetCels(i, i, i, i);
    box->InitWithLabel(0, 0);
    box->SetPriority(1);
    box->SetRemap(0);
    box->SetPosition(0, 0);
  }
  help_ = owned_.Make<KenoDialogHelpText>(this);
  InitBoxText(help_, this, kBodyFont, kHelpX, kHelpY, kHelpW, kHelpH, 1, kJustifyTopLeft);
  help_->SetLineHeight(kHelpLine);
  const Game* game = TheCasino();
  const int32_t interval = game ? game->GetKenoInterval() : 2;
  if (interval == 2) SetListSelection(0, kInterval2);
  else if (interval == 5) SetListSelection(0, kInterval5);
  else if (interval == 10) SetListSelection(0, kInterval10);
  EnableQuickPlay();
  SetNextGameText(-1);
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
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->kind != kRecordPerson || r->name[0] == '\0') continue;
    std::snprintf(names_[persons_], sizeof names_[persons_], "%s", r->name);
    ++persons_;
  }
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
  if (persons_ == 0) count_[0] = 1;
}

void KenoTicketDialog::BuildScrollers() {
  itemScrollers_[0] = std::make_unique<KenoItemScroller>(this, 0);
  itemScrollers_[0]->Build(this, 143, 39, kNameFont, 58, 45, 85, 25, PersonNameOrEmpty());
  if (persons_ == 1) itemScrollers_[0]->HideArrows();
  else itemScrollers_[0]->UpdateArrows();
  itemScrollers_[1] = std::make_unique<KenoItemScroller>(this, 1);
  itemScrollers_[1]->Build(this, 243, 39, kFigureFont, 170, 45, 73, 27, "$1");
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
  Refresh();
}

int32_t KenoTicketDialog::HandleEvent(qorEvent* event) {
  if (child_) return event ? event->claimed : 0;
  return qorDialogBox::HandleEvent(event);
}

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

int32_t KenoTicketDialog::CountMarkedNumbers() const {
  int32_t n = 0;
  for (const auto* b : boxes_)
    if (b && b->IsChecked()) ++n;
  return n;
}

int32_t KenoTicketDialog::ListSelection(int32_t which) const {
  return lists_[which] ? lists_[which]->GetSelection() : 0;
}

void KenoTicketDialog::SetListSelection(int32_t which, int32_t value) {
  if (lists_[which]) lists_[which]->SetSelection(value);
}

void KenoTicketDialog::EnableQuickPlay() {
  if (!lists_[0]) return;
  if (GamesToResolveOpenTickets() > 0) lists_[0]->EnableItem(kQuickPlayItem);
  else lists_[0]->DisableItem(kQuickPlayItem);
}

void KenoTicketDialog::Refresh() {
  const KenoTicketRecord* r = ticket_.Record();
  if (!built_ || !r || !boxes_[0]) return;
  const KenoTicketRecord t = *r;
  SetListSelection(1, kMarkNone + (t.kind >= 0 && t.kind <= kKenoLeftRight ? t.kind : 0));
  for (auto* b : boxes_) b->Uncheck();
  char s[64];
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
    stamp_->SetView(t.net > -(t.price * t.games) ? kWonStampView : kLostStampView);
    stamp_->SetPosition(kStampX, kStampY);
    stamp_->Show();
  } else {
    stamp_->Hide();
  }
  if (IsPickedKind(t.kind)) {
    for (uint8_t n : t.picks)
      if (n >= 1 && n <= kKenoNumbers) boxes_[n - 1]->Check();
    const int32_t marked = CountMarkedNumbers();
    if (marked == 0) texts_[kPicks]->SetText("");
    else Format(texts_[kPicks], "%d", marked);
    texts_[kPicks]->SetPosition(marked < 10 ? kPicksNarrowX : kPicksWideX, kPicksY);
    specialKind_->Hide();
  } else {
    static constexpr int32_t kKindCel[3] = {2, 0, 1};
    specialKind_->SetCel(kKindCel[t.kind - kKenoEdge]);
    specialKind_->Show();
    texts_[kPicks]->SetText("");
    if (t.kind == kKenoEdge) {
      for (int32_t n = 1; n <= kKenoNumbers; ++n)
        if (IsInRegion(kKenoEdge, n)) boxes_[n - 1]->Check();
    }
  }
  const int32_t marked = CountMarkedNumbers();
  if (marked >= 4 && marked <= 6 && t.special) special_->Check();
  else special_->Uncheck();
  int32_t pricePosition = 0;
  if (marked == kKenoPicksMax) pricePosition = t.price == 5 ? 1 : 0;
  else if (t.price == 1 || t.price == 2 || t.price == 7) pricePosition = 3;
  else if (t.price == 5 || t.price == 14) pricePosition = 2;
  else if (t.price == 10 || t.price == 28) pricePosition = 1;
  itemScrollers_[1]->SetTopIndex(pricePosition);
  Format(itemScrollers_[1]->Text(), "$%d", t.price);
  if (t.games == 0) gamesBox_->SetText("");
  else {
    std::snprintf(s, sizeof s, "%d", t.games);
    gamesBox_->SetText(s);
  }
  if (t.firstGame == 0) texts_[kNet]->SetText("Net:");
  else if (t.net < 0) Format(texts_[kNet], "Net: -$%d", -t.net);
  else Format(texts_[kNet], "Net: $%d", t.net);
  Format(texts_[kCost], "$%d", t.price * t.games);
  const bool editable = keno::IsEditable(t);
  if (editable) {
    gamesBox_->GainFocus();
    listButtons_[1]->Enable();
    if (marked >= 4 && marked <= 6 && IsPickedKind(t.kind)) special_->Enable();
    else special_->Disable();
    if (IsPickedKind(t.kind)) itemScrollers_[1]->UpdateArrows();
    else itemScrollers_[1]->HideArrows();
  } else {
    gamesBox_->LoseFocus();
    listButtons_[1]->Disable();
    special_->Disable();
    itemScrollers_[1]->HideArrows();
  }
  char bank[48] = "Bank: $";
  Money money{};
  if (Game* game = TheCasino(); game && persons_ > 0) game->GetPlayerBank(names_[person_], 1, &money);
  AppendMoneyText(bank, &money, true, true);
  texts_[kBank]->SetText(bank);
  texts_[kBank]->Show();
  UpdateButtons();
  browser_->SetTicket(t);
  EnableQuickPlay();
  const int32_t shownKind = ListSelection(1) - kMarkNone;
  const int32_t wanted[4] = {0, 5, 10, 20};
  if (shownKind >= kKenoQuickPick5 && shownKind <= kKenoQuickPick20 && marked != wanted[shownKind]) {
    SetListSelection(1, kMarkNone);
    if (ticket_.Record()) ticket_.Record()->kind = kKenoPicked;
  }
}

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

void KenoTicketDialog::ReloadTickets() {
  Game* game = TheCasino();
  if (!game) return;
  for (int32_t p = 0; p < persons_; ++p)
    for (int32_t i = 0; i < count_[p]; ++i)
      if (tickets_[p][i].firstGame != 0) game->CopyKenoTickets(names_[p], &tickets_[p][i], i);
  if (ticket_.Record() && !keno::IsEditable(*ticket_.Record())) Refresh();
}

void KenoTicketDialog::SetNextGameText(int32_t number) {
  if (!texts_[kNextGame]) return;
  Format(texts_[kNextGame], "Next Game: #%d", number == -1 ? CurrentGame() : number);
}

void KenoTicketDialog::SetGameTimeText(int32_t ticks) {
  if (!texts_[kGameTime]) return;
  if (ticks < 0) ticks = 0;
  char s[40];
  std::snprintf(s, sizeof s, "Game Time:%02d:%02d", ticks / kTicksPerMinute, ticks % kTicksPerMinute / 60);
  texts_[kGameTime]->SetText(s);
}

int32_t KenoTicketDialog::GamesToResolveOpenTickets() const {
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
  SetListSelection(0, kInterval2);
  ChooseInterval(kInterval2);
  EnableQuickPlay();
}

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
  if (keno::IsEditable(tickets_[person_][count - 1])) {
    ticketScroller_->GoTo(count - 1);
    ticket_.Clear();
    return;
  }
  ++count;
  tickets_[person_][count - 1] = KenoTicketRecord{};
  ticketScroller_->GoTo(count - 1);
}

void KenoTicketDialog::DuplicateTicket() {
  const KenoTicketRecord from = tickets_[person_][index_[person_]];
  NewTicket();
  KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  t->kind = from.kind;
  t->price = from.price;
  t->games = from.games;
  t->special = from.special;
  std::memcpy(t->picks, from.picks, sizeof t->picks);
  t->firstGame = 0;
  t->net = 0;
  t->done = 0;
  Refresh();
}

void KenoTicketDialog::DeleteTicket() {
  if (ticket_.IsEditable()) {
    ticket_.Clear();
    return;
  }
  KenoTicketRecord* list = tickets_[person_];
  int32_t& index = index_[person_];
  for (int32_t i = index; i + 1 < kTickets; ++i) list[i] = list[i + 1];
  list[kTickets - 1] = FreshTicket();
  if (Game* game = TheCasino()) game->DeleteKenoTicket(names_[person_], index);
  if (index > 0) --index;
  if (count_[person_] > 1) --count_[person_];
  ticketScroller_->GoTo(index);
}

void KenoTicketDialog::SubmitTicket() {
  KenoTicketRecord* t = ticket_.Record();
  Game* game = TheCasino();
  if (!t || !game || !keno::IsEditable(*t) || persons_ == 0) return;
  if (t->games == 0) t->games = 1;
  const int32_t cost = Cost(*t);
  const char* name = names_[person_];
  Money bank{};
  game->GetPlayerBank(name, 1, &bank);
  if (bank.dollars < cost) {
    CasinoRoom::ShowMessage("You don't have enough money!", "Cannot Submit Ticket");
    Refresh();
    return;
  }
  Money after = bank;
  after.dollars -= cost;
  Gambler* gambler = room_ ? room_->GetGamblerByName(name) : nullptr;
  if (gambler && gambler->GetBank()) gambler->GetBank()->SetMoney(&after, false, false);
  else game->SetPlayerBank(name, 1, &after, 1, 0, 0);
  ticket_.MarkSubmitted();
  ticket_.SetNet(-cost);
  game->StoreKenoTicket(name, t, index_[person_], 0);
}

void KenoTicketDialog::Close() {
  StoreInterval();
  buttons_[KenoDialogButton::kClose]->SetState(qorButton::kNormal);
  Hide();
  if (room_) room_->SetKenoTicketDialogOpen(false);
  if (KenoRoom* keno = TheKenoRoom()) keno->ReloadTicketView();
  gDialog = nullptr;
  Dispose();
}

void KenoTicketDialog::StoreInterval() {
  const int32_t sel = ListSelection(0);
  const int32_t minutes = sel == kInterval5 ? 5 : sel == kInterval10 ? 10 : 2;
  Game* game = TheCasino();
  if (!game || game->GetKenoInterval() == minutes) return;
  game->GetPlayerRecord(0)->kenoInterval = static_cast<uint8_t>(minutes);
  game->SaveSeat(0);
}

void KenoTicketDialog::ChooseInterval(int32_t item) {
  if (item != kQuickPlayItem) {
    StoreInterval();
    RestartKenoClock();
    return;
  }
  if (ticket_.IsEditable()) ticketScroller_->GoTo(index_[person_] > 0 ? index_[person_] - 1 : 0);
  const int32_t games = QuickPlayGames(GamesToResolveOpenTickets());
  child_ = std::make_unique<KenoQuickPlayDialog>(games);
}

void KenoTicketDialog::ChooseKind(int32_t item) { ticket_.SetKind(item - kMarkNone); }

void KenoTicketDialog::ToggleSpecial() {
  const KenoTicketRecord* t = ticket_.Record();
  if (t) ticket_.SetSpecial(!t->special);
}

void KenoTicketDialog::ChoosePrice(int32_t item) {
  const KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  const int32_t marked = CountMarkedNumbers();
  static constexpr int32_t kSpecial[4] = {70, 28, 14, 7}, kTwenty[2] = {10, 5}, kTen[4] = {20, 10, 5, 2},
                           kPlain[4] = {20, 10, 5, 1};
  int32_t price = 0;
  if (special_->IsChecked()) price = kSpecial[item & 3];
  else if (marked == kKenoPicksMax) price = kTwenty[item & 1];
  else if (marked >= 10) price = kTen[item & 3];
  else price = kPlain[item & 3];
  ticket_.SetPrice(price);
}

void KenoTicketDialog::SelectPlayer(int32_t person) {
  if (person < 0 || person >= persons_ || person == person_) return;
  person_ = person;
  ticketScroller_->GoTo(index_[person_]);
}

void KenoTicketDialog::SetCurrentTicket(int32_t index) {
  if (index < 0 || index >= kTickets) return;
  index_[person_] = index;
  ticket_.Attach(&tickets_[person_][index]);
}

void KenoTicketDialog::ShowPayouts() {
  const KenoTicketRecord* t = ticket_.Record();
  if (!t) return;
  const int32_t marked = CountMarkedNumbers();
  if (IsRegionKind(t->kind) || (marked >= 1 && marked <= kKenoNormalPicksMax) || marked >= kKenoPicksMax)
    payouts_->ShowTable(t->kind, IsRegionKind(t->kind) ? 0 : marked, t->special != 0, t->price);
}

void KenoTicketDialog::HidePayouts() { payouts_->Hide(); }

// --- the controls ------------------------------------------------------------------------

KenoNumberCheckBox::~KenoNumberCheckBox() { mark_.reset(); }

int32_t KenoNumberCheckBox::HandleEvent(qorEvent* event) { return qorButton::HandleEvent(event); }

void KenoNumberCheckBox::Activate() {
  SetState(kNormal);
  dialog_->TogglePick(Number());
}

void KenoNumberCheckBox::Check() {
  const KenoTicketRecord* t = dialog_->CurrentRecord();
  const bool edge = t && t->kind == kKenoEdge;
  if (!edge && dialog_->CountMarkedNumbers() >= kKenoPicksMax) return;
  qorCheckBox::Check();
  if (!mark_) {
    mark_ = std::make_unique<qorText>();
    InitBoxText(mark_.get(), GetPlane(), kFigureFont, CardX(Number()) - 3, CardY(Number()) - 13, 30, 50, 1,
                qorText::kJustifyCentre | qorText::kJustifyMiddle, "X");
  }
  if (IsVisible()) mark_->Show();
}

void KenoNumberCheckBox::Uncheck() {
  qorCheckBox::Uncheck();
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

int32_t KenoDropList::CanChoose(int32_t value) {
  if (which_ == 1 && value >= kMarkNone + kKenoQuickPick5 && value <= kMarkNone + kKenoQuickPick20) return 1;
  return qorDropList::CanChoose(value);
}

void KenoDropList::ItemChosen(int32_t value) {
  if (which_ == 0) dialog_->ChooseInterval(value);
  else dialog_->ChooseKind(value);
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

int32_t KenoItemScroller::GetCount() const {
  if (which_ == 0) {
    const Game* game = TheCasino();
    const int32_t n = game ? game->CountPlayers(1) : 0;
    return n < KenoTicketDialog::kPersons ? n : KenoTicketDialog::kPersons;
  }
  return dialog_->CountMarkedNumbers() == kKenoPicksMax ? 2 : 4;
}

void KenoItemScroller::SetTop(int32_t top) {
  top_ = top;
  if (which_ == 0) {
    text_->SetText(dialog_->PersonName(top));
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

int32_t TicketScroller::GetCount() {
  const int32_t n = dialog_->GetTicketCount();
  return n > 0 ? n : 1;
}

void TicketScroller::SetTop(int32_t index) {
  qorScrollBox::SetTop(index);
  dialog_->SetCurrentTicket(GetTop());
}

void TicketScroller::GoTo(int32_t index) { SetTop(index); }

int32_t NumGamesEditBox::HandleEvent(qorEvent* event) {
  if (!event || event->claimed || event->type != KEY_CHAR) return 0;
  const uint8_t key = static_cast<uint8_t>(event->key);
  if (key != kBackspace) {
    const char* typed = GetText();
    const int32_t length = static_cast<int32_t>(std::strlen(typed));
    const int32_t value = length ? std::atoi(typed) : 0;
    if (key < '0' || key > '9' || length >= 3 || value > 10 || (value == 10 && key != '0')) return 0;
  }
  const int32_t claimed = EditBox::HandleEvent(event);
  const char* now = GetText();
  dialog_->TypeGames(now[0] ? std::atoi(now) : 0);
  return claimed;
}

}  // namespace keno
