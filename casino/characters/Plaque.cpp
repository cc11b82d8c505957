/*
 * Keeps a name line, a bank line and a highlight as separate pictures placed relative to the
 * plaque. The lines are made when their text is first set and then reused, while the highlight is
 * made and deleted as it is turned on and off. All are tethered to their member pointers, so the
 * code tests a pointer before using it. Showing or hiding the plaque takes both lines along, and a
 * press followed by a release hands the owner to the seat menu hooks.
 */
#include "casino/characters/Plaque.h"

#include "casino/Game.h"
#include "casino/Tethered.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/CharacterResources.h"
#include "casino/characters/SeatMenuHooks.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"

namespace {
bool Online() {
  const Game* game = GetCasinoGame();
  return game && game->IsInternetMode();
}
}  // namespace

Plaque::Plaque(BoardCharacter* owner) : owner_(owner) { SetPixelHit(1); }

Plaque::~Plaque() {
  DeleteTethered(nameLine_);
  DeleteTethered(highlight_);
  DeleteTethered(bankLine_);
}

void Plaque::SetPlaqueView() { SetView(kNamePlaqueView); }

void Plaque::SetPlaquePosition(int32_t seatX, int32_t seatY) {
  SetPosition(seatX + characters::kPlaqueDx, seatY + characters::kPlaqueDy);
  // A seat at (200, 100) puts the plaque at (189, 180) and the name line at (199, 188). Show uses
  // the kNameX and kNameY offsets instead.
  if (nameLine_) nameLine_->SetPosition(GetX() + kMovedNameX, GetY() + kMovedNameY);
}

// The slot is passed by reference because the tether needs the address of the member itself, not
// of a copy. The font is set on existing lines too, so a bank line can change font between calls.
qorText* Plaque::MakeLine(qorText*& slot, int32_t font) {
  if (!slot) {
    slot = new Tethered<qorText>(&slot);
    if (GetPlane()) slot->SetPlane(GetPlane());
  }
  slot->SetFont(font);
  return slot;
}

void Plaque::SetName(const char* text) {
  qorText* line = MakeLine(nameLine_, kNameFont);
  line->SetPosition(GetX() + kNameX, GetY() + kNameY);
  line->SetWidth(GetWidth() - kNameMargin);
  line->SetHeight(kLineHeight);
  line->SetJustify(kCentred);
  line->SetPriority(GetPriority() + kLinePriority);
  line->SetTextFitted(text ? text : "");
  line->Init();
  // On a plaque that is not visible the line stays unshown until Show brings it up.
  if (IsVisible()) line->Show();
}

void Plaque::SetBankText(const char* text) {
  const bool partial = Online() && owner_ && GetSeatMenuHooks().HasPartialBank(owner_);
  qorText* line = MakeLine(bankLine_, partial ? kPartialBankFont : kBankFont);
  line->Init();
  line->SetPosition(GetX() + kBankX, GetY() + kBankY);
  line->SetWidth(GetWidth() - kBankMargin);
  line->SetHeight(kLineHeight);
  line->SetJustify(kCentred);
  line->SetPriority(GetPriority() + kLinePriority);
  line->SetTextFitted(text ? text : "");
  if (IsVisible()) line->Show();
}

void Plaque::ShowHighlight() {
  // A highlight that already exists is left running rather than restarted.
  if (highlight_ || IsHidden()) return;
  highlight_ = new Tethered<qorProp>(&highlight_);
  if (GetPlane()) highlight_->SetPlane(GetPlane());
  highlight_->SetView(kPlaqueHighlightView);
  highlight_->Init();
  // For a plaque at (189, 180) the highlight goes to (154, 125).
  highlight_->SetPosition(GetX() - characters::kHighlightDx, GetY() - characters::kHighlightDy);
  highlight_->SetPriority(kHighlightPriority);
  highlight_->Show();
  highlight_->cycleSpeed = kHighlightSpeed;
  highlight_->SetCycle(new qorForward());
}

void Plaque::HideHighlight() {
  if (!highlight_) return;
  highlight_->SetCycle(nullptr);
  highlight_->Hide();
  // ShowHighlight builds a new highlight only when there is none, so hiding alone would not be
  // enough.
  DeleteTethered(highlight_);
}

void Plaque::Show() {
  qorView::Show();
  if (nameLine_) {
    nameLine_->SetPosition(GetX() + kNameX, GetY() + kNameY);
    nameLine_->Show();
  }
  if (bankLine_) {
    bankLine_->Show();
    bankLine_->SetPosition(GetX() + kBankX, GetY() + kBankY);
  }
}

void Plaque::Hide() {
  qorView::Hide();
  if (nameLine_) nameLine_->Hide();
  if (bankLine_) bankLine_->Hide();
  if (highlight_) {
    highlight_->SetCycle(nullptr);
    highlight_->Hide();
  }
}

int32_t Plaque::HandleEvent(qorEvent* event) {
  if (Online() || !owner_) return 0;
  if (event->type == MOUSE_DOWN && !pressed_ && !event->claimed && IsVisible() && ContainsEvent(event)) {
    pressed_ = 1;
    event->claimed = 1;
    return 1;
  }
  // The release counts wherever the pointer is by then; pressed_ ties it to an earlier press on
  // this plaque.
  if (event->type == MOUSE_UP && pressed_) {
    pressed_ = 0;
    GetSeatMenuHooks().ShowSeatMenu(owner_, event->x, event->y);
    event->claimed = 1;
    return 1;
  }
  return 0;
}
