/*
 * Draws the panel that shows the seated persons' tickets for the current keno game. Collect copies
 * the tickets out of the casino and lists the valid ones, SelectPlayer and the arrows move over
 * these copies, and ShowTicket redraws the panel from them. The current holder is in current_, and
 * each holder keeps a position among the valid tickets. During a drawing, balls are marked one at
 * a time. Once ShowResult has run, resultShown_ makes the payout follow every ticket scrolled to,
 * until ClearDrawnMarks or ReloadTickets drops it.
 */
#include "games/keno/KenoTicketView.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "games/keno/KenoBoard.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/rules/KenoPay.h"
#include "platform/system/Debug.h"
#include "platform/system/Utilities.h"

namespace keno {

using namespace kenores;

namespace {

constexpr int32_t kJustify = qorText::kJustifyLeft | qorText::kJustifyTop;
constexpr int32_t kMarkW = 25, kMarkH = 26;
// Indexed by kind minus kKenoEdge, so the three region kinds must stay consecutive and in this
// order; The Edge takes cel 2.
constexpr int32_t kOverlayCel[3] = {2, 0, 1};  // The Edge, Top/Bottom, Left/Right

struct TextPlace {
  int32_t font, x, y, w, h;
};
constexpr TextPlace kName{kPanelFont, 345, 260, 82, 20};
constexpr TextPlace kRange{kRangeFont, 350, 377, 100, 12};
// A pixel lower than the outlined face stood: the solid glyphs centre in the box.
constexpr TextPlace kPicks{kPanelFont, 314, 267, 30, 26};
constexpr TextPlace kGames{kPanelFont, 361, 284, 30, 26};
constexpr TextPlace kPrice{kPanelFont, 438, 260, 100, 26};
constexpr TextPlace kCost{kPanelFont, 438, 284, 100, 26};
/// The right of the strip between the card's blocks, clear of the game range.
constexpr TextPlace kResult{kResultFont, 430, 376, 92, 14};

struct ButtonPlace {
  int32_t view, x, y;
};
// The position in this array is the button's direction: 0 and 1 step through the players, 2 and 3
// through the tickets.
constexpr ButtonPlace kButtons[4] = {
    {kUpArrowView, 418, 257}, {kDownArrowView, 418, 275}, {kLeftArrowView, 285, 241}, {kRightArrowView, 527, 241}};

std::unique_ptr<qorText> MakePanelText(const TextPlace& p) {
  auto t = std::make_unique<qorText>();
  InitBoxText(t.get(), nullptr, p.font, p.x, p.y, p.w, p.h, kPanelFeaturePriority, kJustify);
  return t;
}

// The format must take exactly one int; the text is cut at 31 characters.
void SetNumberText(qorText* text, const char* format, int32_t value) {
  char s[32];
  std::snprintf(s, sizeof s, format, value);
  text->SetText(s);
  text->Show();
}

}  // namespace

int32_t TicketPanelView(int32_t look) { return Game::IsLookGroupB(look) ? kTicketPanelView : kTicketPanelPlainView; }

void KenoTicketHandScrollButton::Activate() {
  qorButton::Activate();
  SetState(kNormal);
  switch (direction_) {
    case 0: hand_->PreviousPlayer(); break;
    case 1: hand_->NextPlayer(); break;
    case 2: hand_->PreviousTicket(); break;
    default: hand_->NextTicket(); break;
  }
  // Comes after the step, since either end may just have been reached and its arrow has to go.
  hand_->UpdateScrollButtons();
}

void KenoTicketHandScrollButton::TurnOn() {
  Enable();
  Show();
}

void KenoTicketHandScrollButton::TurnOff() {
  Disable();
  Hide();
}

KenoTicketHand::KenoTicketHand() {
  // Runs before the view is set, because the panel's picture depends on the first person's look.
  // With nobody seated, the default Player supplies it.
  Collect();
  if (qorPlane* plane = casinoroom::TablePlane()) SetPlane(plane);
  SetView(TicketPanelView(players_[0].look));
  SetPriority(kPanelPriority);
  qorView::Init();
  qorView::Show();
  name_ = MakePanelText(kName);
  name_->Show();
  range_ = MakePanelText(kRange);
  range_->Show();
  picks_ = MakePanelText(kPicks);
  games_ = MakePanelText(kGames);
  price_ = MakePanelText(kPrice);
  cost_ = MakePanelText(kCost);
  result_ = std::make_unique<qorText>();
  InitBoxText(result_.get(), nullptr, kResult.font, kResult.x, kResult.y, kResult.w, kResult.h, kPanelFeaturePriority,
              qorText::kJustifyRight | qorText::kJustifyTop);
  for (int32_t d = 0; d < 4; ++d) {
    buttons_[d] = std::make_unique<KenoTicketHandScrollButton>(this, d);
    KenoTicketHandScrollButton* b = buttons_[d].get();
    if (qorPlane* plane = casinoroom::TablePlane()) b->SetPlane(plane);
    b->SetView(kButtons[d].view);
    b->InitWithLabel(0, 0);
    b->SetPriority(kPanelFeaturePriority);
    b->SetPosition(kButtons[d].x, kButtons[d].y);
    b->Show();
  }
  MakeView(specialBet_, kSpecialBetView, 0, 0, kPanelFeaturePriority);
  MakeView(overlay_, kSpecialOverlayView, kOverlayX, kOverlayY, kPanelFeaturePriority);
  // Marks for all the numbers are made once, with number n at index n - 1; later calls only show
  // and hide them.
  for (int32_t n = 1; n <= kKenoNumbers; ++n) {
    auto t = std::make_unique<qorText>();
    InitBoxText(t.get(), nullptr, kPanelFont, PickMarkX(n), PickMarkY(n), kMarkW, kMarkH, kPanelFeaturePriority,
                kJustify, "X");
    pickMarks_[n - 1] = std::move(t);
  }
  for (int32_t n = 1; n <= kKenoNumbers; ++n)
    MakeView(drawnMarks_[n - 1], kDrawnMarkView, DrawnMarkX(n), DrawnMarkY(n), kPanelFeaturePriority);
}

KenoTicketHand::~KenoTicketHand() {
  qorView::Hide();
  // Each text is tested, so one that was not created is passed over.
  for (auto& t : {&name_, &range_, &picks_, &games_, &price_, &cost_, &result_})
    if (*t) (*t)->Hide();
}

// Claims nothing itself and only hands back whether the event was already claimed.
int32_t KenoTicketHand::HandleEvent(qorEvent* event) { return event ? event->claimed : 0; }

void KenoTicketHand::Collect() {
  // Cleared before the test for a game, so without one the panel has no holders. Positions go back
  // to the first ticket too.
  persons_ = holders_ = current_ = 0;
  for (Player& p : players_) p = Player{};
  Game* game = casinoroom::TheGame();
  if (!game) return;
  SeatTickets seats[kTableSeats];
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    // A seat takes part only if it holds a person with a name; the others pass null tickets.
    seats[seat].person = r && r->kind == kRecordPerson && r->name[0] != '\0';
    seats[seat].tickets = seats[seat].person ? r->kenoTickets : nullptr;
  }
  const int32_t g = game->GetKenoGameNumber();
  const TicketHolders h = CollectTicketHolders(seats, g);
  persons_ = h.persons;
  for (int32_t i = 0; i < h.persons; ++i) {
    Player& p = players_[i];
    const PlayerRecord* r = game->GetPlayerRecord(h.seatOf[i]);
    std::snprintf(p.name, sizeof p.name, "%s", r->name);
    p.look = r->look;
    game->CopyKenoTickets(p.name, p.tickets, -1);
    // Fills valid with indexes into p.tickets, not with tickets. If valid is {1, 4}, position 1
    // shows tickets[4].
    p.validCount = TicketsForGame(p.tickets, g, p.valid);
    DebugPrint("Player %d has %d valid tickets for this game.\n", i, p.validCount);
  }
  holders_ = h.holders;
  // Scrolling counts holders, not persons. With holderOf_ {0, 2}, a current_ of 1 means the person
  // at index 2.
  for (int32_t i = 0; i < h.holders; ++i) holderOf_[i] = h.holderOf[i];
}

const char* KenoTicketHand::PlayerName(int32_t holder) const {
  return holder >= 0 && holder < holders_ ? Holder(holder).name : "";
}

// Gives the index within the person's whole list, not the scroll position, and -1 when no ticket
// is on show.
int32_t KenoTicketHand::ShownTicket() const {
  if (current_ < 0 || current_ >= holders_) return -1;
  const Player& p = Holder(current_);
  return p.validCount > 0 ? p.valid[p.position] : -1;
}

bool KenoTicketHand::ShowFirstHolder() {
  // With no holder the whole panel is hidden, and the false result makes Open turn to the tickets
  // dialog.
  if (holders_ == 0) {
    Hide();
    return false;
  }
  SelectPlayer(0);
  ShowTicket();
  UpdateScrollButtons();
  return true;
}

void KenoTicketHand::Open() {
  if (ShowFirstHolder()) return;
  if (CasinoRoom* room = casinoroom::Room()) room->ShowKenoTickets();
}

void KenoTicketHand::ReloadTickets() {
  // The tickets are those of the next game: the last drawing's result goes.
  resultShown_ = false;
  // Throws the old copies away, so the panel starts again at the first holder's first ticket.
  Collect();
  ShowFirstHolder();
}

void KenoTicketHand::SelectPlayer(int32_t index) {
  if (index < 0 || index >= holders_) return;
  // The panel's picture follows the look of the person shown, so it is set again at every change
  // of holder.
  SetView(TicketPanelView(Holder(index).look));
  qorView::Show();
  current_ = index;
}

// The name and the drawn marks stay, since they belong to the person and the game and hold for
// every ticket.
void KenoTicketHand::HideTicket() {
  for (qorText* t : {range_.get(), picks_.get(), games_.get(), price_.get(), cost_.get(), result_.get()}) t->Hide();
  specialBet_->Hide();
  overlay_->Hide();
  for (auto& m : pickMarks_) m->Hide();
}

void KenoTicketHand::ShowTicket() {
  if (current_ < 0 || current_ >= holders_) return;
  const Player& p = Holder(current_);
  SetNameText(name_.get(), kPanelFont, p.name);
  name_->Show();
  // Everything is hidden first, because the steps below show only the parts this ticket has; a
  // mark of the previous ticket would otherwise remain.
  HideTicket();
  if (p.validCount == 0) return;
  const KenoTicketRecord& t = p.tickets[p.valid[p.position]];
  const GameRange range = RangeOf(t);
  char s[32];
  // A first game of 7 reads 0007 on a ticket for one game; a longer ticket adds a dash and the
  // last game's number.
  if (t.games < 2) std::snprintf(s, sizeof s, "%04d", range.first);
  else std::snprintf(s, sizeof s, "%04d-%04d", range.first, range.LastNumber());
  range_->SetText(s);
  range_->Show();
  if (t.special) specialBet_->Show();
  if (IsPickedKind(t.kind)) SetNumberText(picks_.get(), "%d", CountPicks(t));
  SetNumberText(games_.get(), "%d", t.games);
  SetNumberText(price_.get(), "$%d", t.price);
  // The whole ticket's cost: $5 a game over 3 games shows $15.
  SetNumberText(cost_.get(), "$%d", t.price * t.games);
  if (resultShown_) UpdateResult(t);
  if (IsPickedKind(t.kind)) {
    for (uint8_t n : t.picks)
      if (n >= 1 && n <= kKenoNumbers) pickMarks_[n - 1]->Show();
    return;
  }
  // Reached only by the kinds that are not picked by number, which kOverlayCel relies on.
  overlay_->SetCel(kOverlayCel[t.kind - kKenoEdge]);
  overlay_->Show();
  // The Edge has its numbers crossed as well as the overlay; the other two regions show the
  // overlay alone.
  if (t.kind == kKenoEdge) {
    for (int32_t n = 1; n <= kKenoNumbers; ++n)
      if (IsInRegion(kKenoEdge, n)) pickMarks_[n - 1]->Show();
  }
}

void KenoTicketHand::Hide() {
  qorView::Hide();
  if (name_) name_->Hide();
  if (!range_) return;
  HideTicket();
  ClearDrawnMarks();
  for (auto& b : buttons_) b->TurnOff();
}

void KenoTicketHand::MarkDrawnNumber(int32_t number) {
  // A ball drawn while the panel is hidden leaves no mark, and it is not made up for later.
  if (!IsVisible() || number < 1 || number > kKenoNumbers) return;
  drawnMarks_[number - 1]->Show();
}

void KenoTicketHand::ClearDrawnMarks() {
  for (auto& m : drawnMarks_) m->Hide();
  // The result goes with the marks, so scrolling afterwards shows no outcome of the finished game.
  resultShown_ = false;
  if (result_) result_->Hide();
}

void KenoTicketHand::ShowResult() {
  if (!IsVisible() || current_ < 0 || current_ >= holders_) return;
  const Player& p = Holder(current_);
  if (p.validCount == 0) return;
  // Set only when a ticket is on show; from then on ShowTicket works out the result for each
  // ticket it draws.
  resultShown_ = true;
  UpdateResult(p.tickets[p.valid[p.position]]);
}

void KenoTicketHand::UpdateResult(const KenoTicketRecord& ticket) {
  uint8_t drawn[kKenoDrawn] = {};
  // The balls are counted from 1 and the array from 0, so ball 1 goes to drawn[0].
  for (int32_t k = 1; k <= kKenoDrawn; ++k) drawn[k - 1] = static_cast<uint8_t>(DrawnNumber(k));
  // Worked out from the ticket and the balls, not read from the ticket's stored net.
  const int32_t won = TicketPayout(ticket, drawn);
  result_->SetText(won > 0 ? ("WON " + FormatMoney(won)).c_str() : "NO WIN");
  result_->Show();
}

void KenoTicketHand::SetOverlayOpacity(uint8_t opacity) { overlay_->SetOpacity(opacity); }

// An arrow is on only where a step is possible. With 3 valid tickets, position 0 offers only the
// next one, position 1 both, and position 2 only the previous one. Without holders both figures
// are 0 and all four arrows go off.
void KenoTicketHand::UpdateScrollButtons() {
  const int32_t valid = current_ < holders_ ? Holder(current_).validCount : 0;
  const int32_t position = current_ < holders_ ? Holder(current_).position : 0;
  auto set = [](KenoTicketHandScrollButton* b, bool on) { on ? b->TurnOn() : b->TurnOff(); };
  set(buttons_[0].get(), current_ > 0 && holders_ != 1);
  set(buttons_[1].get(), current_ < holders_ - 1 && holders_ != 1);
  set(buttons_[2].get(), position > 0 && valid >= 2);
  set(buttons_[3].get(), position < valid - 1 && valid > 1);
}

void KenoTicketHand::PreviousPlayer() {
  if (current_ <= 0) return;
  // The holder's position is kept, so coming back shows the same ticket as before.
  SelectPlayer(current_ - 1);
  ShowTicket();
}

void KenoTicketHand::NextPlayer() {
  if (current_ + 1 >= holders_) return;
  SelectPlayer(current_ + 1);
  ShowTicket();
}

void KenoTicketHand::PreviousTicket() {
  if (current_ >= holders_ || Holder(current_).position <= 0) return;
  --Holder(current_).position;
  ShowTicket();
}

void KenoTicketHand::NextTicket() {
  // Stops at the last valid ticket: with 3 of them, position 2 is the end. This keeps
  // valid[position] within the filled entries.
  if (current_ >= holders_ || Holder(current_).position + 1 >= Holder(current_).validCount) return;
  ++Holder(current_).position;
  ShowTicket();
}

}  // namespace keno
