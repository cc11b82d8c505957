/*
 * Shows the working player records four at a time in seat boxes and edits them in place. A choice
 * in a box's drop list or a press of Clear rewrites the record, then SetRecord refreshes the parts
 * and Show decides which are visible; that order matters, because SetRecord creates the parts Show
 * relies on. A real person is chosen through the sign-in dialog instead. The tab keeps the first
 * seat of the current page, 0 or 4, and points the same four boxes at other records when the page
 * turns.
 */
#include "casino/dialogs/CasinoPlayersTab.h"

#include <cstdio>
#include <cstring>

#include "casino/Game.h"
#include "casino/RoomMessages.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CharacterResources.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GameDialogView.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OpenDialogs.h"
#include "casino/dialogs/OptionLists.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/room/RoomDialogs.h"
#include "casino/room/TableQuestions.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

using namespace dialoglook;
using namespace playerlist;
using characters::kPortraitCels;
using characters::kPortraitFirstLook;
using characters::kPortraitView;

namespace {

constexpr int32_t kPageX = 11, kPageY = 54, kPagePriority = 2;
constexpr int32_t kTabX = 80, kTabY = 39;
// The boxes form two rows of two: 0 and 1 at y 59, 2 and 3 at y 179, with the even boxes on the
// left.
constexpr int32_t kBoxX[CasinoPlayersTab::kBoxes] = {14, 231, 14, 231};
constexpr int32_t kBoxY[CasinoPlayersTab::kBoxes] = {59, 59, 179, 179};
constexpr int32_t kPartPriority = 4, kClearPriority = 5;
constexpr int32_t kPortraitDx = 19, kPortraitDy = 15, kFaceDx = kPortraitDx - 9;
constexpr int32_t kNameFont = kHeadingFont, kNameWidth = 190, kBankWidth = 96, kTextHeight = 16;
// Swap button 0 turns to seats 5 to 8 and sits on the right with its arrow
// pointing right; button 1 turns back to seats 1 to 4 from the left.
constexpr int32_t kSwapX[2] = {56, 23}, kSwapY = 310;
constexpr int32_t kOthersX = 96, kOthersY = 316;
constexpr int32_t kMarkerOffset = 2;
constexpr int32_t kPokerSeats = 8;
constexpr const char* kAlreadySeated = "%s is already sitting at the table.";

// Gives -1 when there is no current room.
int32_t CurrentRoom() {
  const DialogHost* room = CurrentDialogHost();
  return room ? room->GetRoomNumber() : -1;
}

bool TournamentRunning() {
  const DialogHost* room = CurrentDialogHost();
  return room && room->IsTournamentRunning();
}

/// The slot machine, video poker, horse racing and special machine rooms show only box 0.
bool SingleSeatRoom(int32_t room) { return room >= kRoomSlots && room <= kRoomDovurOdeRova; }

CasinoPlayersTab* OpenPlayersTab() {
  GameDialogView* dialog = GetGameDialogView();
  return dialog ? dialog->GetPlayersTab() : nullptr;
}

}  // namespace

// ---- controls -----------------------------------------------------------------------------

void PlayerDropButton::Activate() {
  const int32_t room = CurrentRoom();
  // A person in box 0 skips the list and goes straight to the sign-in dialog. The same happens for
  // any box in Keno and outside the game rooms.
  const bool personInBox0 = box_->GetIndex() == 0 && box_->GetRecord() && box_->GetRecord()->kind == kRecordPerson;
  if (!personInBox0 && IsGameRoom(room) && room != kRoomKeno) {
    // Closes the lists of the other boxes first, so that two are not open together.
    if (CasinoPlayersTab* tab = OpenPlayersTab()) tab->CloseLists();
    qorPopUpButton::Activate();
    return;
  }
  box_->ChooseRealPerson();
}

void PlayerDropList::ItemChosen(int32_t command) {
  // The command's distance from kFirstCharacter picks the figure type, so the first character
  // command takes entry 0 of the table. The name is read from the owner button's label, which must
  // still hold the chosen item here; SetRecord later puts "Add" or "Replace" back.
  if (command >= kFirstCharacter && command <= kLastCharacter) {
    qorPopUpButton* button = GetOwnerButton();
    box_->ChooseCharacter(kPlayerListCharacterTypes[command - kFirstCharacter], button ? button->GetLabel() : "");
    return;
  }
  if (command == kRealPerson) {
    ClearSelection();
    Close();
    box_->ChooseRealPerson();
  }
}

void ClearPlayerButton::Activate() { box_->ClearSeat(); }

void PlayerSwapButton::Activate() {
  // The button's index is also the argument of ShowSeats: button 0 asks for seats 4 to 7 and
  // button 1 for seats 0 to 3.
  if (CurrentRoom() != kRoomPoker) return;
  if (CasinoPlayersTab* tab = OpenPlayersTab()) tab->ShowSeats(index_);
}

// ---- one seat -----------------------------------------------------------------------------

CasinoPlayerBox::CasinoPlayerBox(qorTab* tab, int32_t index, int32_t x, int32_t y)
    : tab_(tab), index_(index), x_(x), y_(y) {}

// Destroying a box while a tournament runs locks the room's tournament seats. SetRecord then
// disables both Replace and Clear for a box filled during that tournament.
CasinoPlayerBox::~CasinoPlayerBox() {
  DeleteTethered(list_);
  if (TournamentRunning()) {
    if (DialogHost* room = CurrentDialogHost()) GetOpenHouseDialogs().LockTournamentSeats(room);
  }
}

// Creates the parts on the first record and refills them on later calls, leaving new parts hidden
// until Show. The record is borrowed from the dialog, not owned. A null record is stored and
// nothing else happens, after which Show does nothing.
void CasinoPlayerBox::SetRecord(PlayerRecord* record) {
  qorPlane* plane = tab_->GetPlane();
  record_ = record;
  if (!record) return;
  const int32_t room = CurrentRoom();
  if (!drop_) {
    drop_ = tab_->MakePageItem<PlayerDropButton>(this);
    drop_->SetPlane(plane);
    drop_->SetLabelFonts(kBodyFont, -1, kDisabledBodyFont);
    drop_->SetLabel("");
    drop_->SetView(kNarrowDropButtonPicture);
    drop_->InitWithLabel(0, 0);
    drop_->SetPriority(kPartPriority);
    drop_->SetPosition(x_ + 120, y_ + 8);
    drop_->Hide();
    list_ = new PlayerDropList(&list_, this);
    list_->SetOwnerButton(drop_);
    // Poker has its own list definition. The choice is made once, when the list is created.
    list_->Build(FindMenuDefinition(kPlayerDropLists, room == kRoomPoker ? kPokerList : kList));
    list_->SetItemFonts(kBodyFont, kDisabledBodyFont, kHighlightedItemFont);
  }
  const bool empty = record->kind == kRecordEmpty;
  drop_->SetLabel(empty ? "Add" : "Replace");
  if (!clear_) {
    clear_ = tab_->MakePageItem<ClearPlayerButton>(this);
    InitDialogButton(plane, clear_, "Clear", x_ + 120, y_ + 32, kClearPriority, false);
  }
  if (!portrait_) {
    portrait_ = tab_->MakePageItem<qorView>();
    portrait_->SetPlane(plane);
    portrait_->InitWithView(kPortraitView, x_ + kPortraitDx, y_ + kPortraitDy, kPartPriority);
    portrait_->Hide();
  }
  // Look 0 uses cel kPortraitFirstLook and later looks follow it; the upper limit keeps the sum
  // below kPortraitCels.
  if (record->kind == kRecordComputer && record->figureType >= 0 && record->figureType <= kFigureComputerLast)
    portrait_->SetCel(characters::kPortraitCelOfType[record->figureType]);
  else if (record->kind == kRecordPerson && record->look != kNoLook && record->look < kPortraitCels - kPortraitFirstLook)
    portrait_->SetCel(record->look + kPortraitFirstLook);
  // A person's saved face stands 9 pixels left of where the portrait stands.
  if (face_) face_->Hide();
  // The face is rebuilt on each call, so a seat that changes hands does not keep the previous
  // person's face.
  face_.reset();
  if (record->kind == kRecordPerson && record->faceName[0]) {
    // The extra zeroed byte ends the string even when the saved name fills all kFaceNameSize
    // bytes.
    char faceName[kFaceNameSize + 1] = {};
    std::memcpy(faceName, record->faceName, kFaceNameSize);
    face_ = MakeSeatFace(faceName, plane, nullptr);
  }
  if (!name_) {
    name_ = tab_->MakePageItem<qorText>();
    name_->SetPlane(plane);
    name_->InitWithText(kNameFont, "", kNameWidth, kTextHeight, x_ + 12, y_ + 99, kPartPriority, qorText::kJustifyLeft | qorText::kJustifyTop);
    name_->Hide();
  }
  char name[kNameSize + 1] = {};
  if (!empty) CopyName(name, sizeof name, record->name);
  name_->SetTextFitted(name);
  if (!bank_) {
    bank_ = tab_->MakePageItem<qorText>();
    bank_->SetPlane(plane);
    bank_->InitWithText(kNameFont, "", kBankWidth, kTextHeight, x_ + 120, y_ + 85, kPartPriority, qorText::kJustifyLeft | qorText::kJustifyTop);
    bank_->Hide();
  }
  bank_->SetText(record->kind == kRecordPerson ? MoneyText(record->bank).c_str() : "");
  if (!card_) {
    card_ = tab_->MakePageItem<qorView>();
    card_->SetPlane(plane);
    card_->InitWithView(kSmallCreditCardPicture, x_ + 120, y_ + 66, kPartPriority);
    card_->Hide();
  }
  // A credit level outside the available cels falls back to cel 0.
  if (record->kind == kRecordPerson) card_->SetCel(record->creditLevel >= 0 && record->creditLevel < kSmallCreditCardCels ? record->creditLevel : 0);

  // The buttons outlive a change of record, so both are enabled first; otherwise a restriction
  // from an earlier call would stick.
  drop_->Enable();
  clear_->Enable();
  DialogHost* casinoRoom = CurrentDialogHost();
  CasinoMenuHost* menuHost = CurrentMenuHost();
  const bool inGame = menuHost && !menuHost->CanLeaveNow();
  auto* banker = dynamic_cast<HumanBankerTable*>(casinoRoom);
  // With a human banker in pai gow and no game under way, the seat can be neither replaced nor
  // cleared.
  if (room == kRoomPaiGow && !inGame && banker && banker->IsHumanBanker()) {
    drop_->SetLabel("Disabled");
    drop_->Disable();
    clear_->Disable();
  } else if (IsGameRoom(room) && (inGame || TournamentRunning())) {
    // In a tournament whose seats are not yet locked, a player may be replaced but not removed, so
    // Clear alone is disabled. Once they are locked, or during an ordinary game, both buttons are.
    if (TournamentRunning() && !GetOpenHouseDialogs().AreTournamentSeatsLocked(casinoRoom)) {
      clear_->Disable();
    } else {
      drop_->SetLabel("Disabled");
      drop_->Disable();
      clear_->Disable();
    }
  }
}

void CasinoPlayerBox::ChooseCharacter(int32_t type, const char* name) {
  if (!record_) return;
  // This test must come before the search below, which includes this box's own seat and would
  // report the character as already seated.
  if (record_->kind == kRecordComputer && record_->figureType == type) {
    GetDropList()->ClearSelection();
    // The record is unchanged, but the button's label may show the chosen name, and SetRecord
    // restores "Replace".
    SetRecord(record_);
    Show();
    return;
  }
  GameDialogView* dialog = GetGameDialogView();
  // The search covers every seat of the dialog, so it also finds a character on the poker page
  // that is not showing.
  for (int32_t seat = 0; dialog && seat < kSeatCount; ++seat) {
    const PlayerRecord* other = dialog->GetPlayerRecord(seat);
    if (other->kind != kRecordComputer || other->figureType != type) continue;
    char text[96];
    std::snprintf(text, sizeof text, kAlreadySeated, name ? name : "");
    roommessages::Show(text, "Players");
    GetDropList()->ClearSelection();
    SetRecord(record_);
    Show();
    return;
  }
  CopyName(record_->name, sizeof record_->name, name);
  record_->kind = kRecordComputer;
  record_->figureType = type;
  // The look and face name describe a person, so they are cleared when a computer character takes
  // the seat. The bank is left as it was.
  record_->look = kNoLook;
  record_->faceName[0] = '\0';
  SetRecord(record_);
  Show();
}

void CasinoPlayerBox::ClearSeat() {
  if (!record_) return;
  record_->name[0] = '\0';
  record_->kind = kRecordEmpty;
  record_->figureType = kFigureOpenSeat;
  record_->look = kNoLook;
  record_->faceName[0] = '\0';
  // The bank is reset too, so the former occupant's money does not stay with the empty seat.
  record_->bank = MakeMoney(5000, 0);
  if (list_) GetDropList()->ClearSelection();
  SetRecord(record_);
  Show();
}

void CasinoPlayerBox::ChooseRealPerson() {
  if (!record_) return;
  // The list is closed before the sign-in dialog opens. That dialog receives a pointer to the
  // working record itself, and the box shows changes made there once the tab is reloaded.
  CloseList();
  if (DialogHost* room = CurrentDialogHost()) {
    room->OpenSignInForSeat(record_);
  } else {
    GetRoomDialogs().OpenSignInForSeat(nullptr, record_);
  }
}

void CasinoPlayerBox::Show() {
  // SetRecord creates the parts together, so a drop button means the others used below exist as
  // well.
  if (!record_ || !drop_) return;
  if (index_ != 0 && SingleSeatRoom(CurrentRoom())) return;
  drop_->Show();
  const bool empty = record_->kind == kRecordEmpty;
  const bool person = record_->kind == kRecordPerson;
  // An empty seat shows nothing but its "Add" button.
  if (empty) {
    portrait_->Hide();
    if (face_) face_->Hide();
    clear_->Hide();
    name_->Hide();
    bank_->Hide();
    card_->Hide();
    return;
  }
  // In box 0 a saved face stands at x 24 (14 + 10), while the portrait it replaces stands at x 33
  // (14 + 19).
  if (face_) {
    portrait_->Hide();
    face_->Place(x_ + kFaceDx, y_ + kPortraitDy, kPartPriority);
  } else {
    portrait_->Show();
  }
  name_->Show();
  // A person in box 0 can be replaced but not cleared, and during a tournament no box offers
  // Clear.
  if (TournamentRunning() || (index_ == 0 && person)) clear_->Hide();
  else clear_->Show();
  if (person) {
    card_->Show();
    bank_->Show();
  } else {
    card_->Hide();
    bank_->Hide();
  }
}

// Works before the first SetRecord too, when the parts are still null. The drop list is a plane of
// its own, so it has to be closed separately.
void CasinoPlayerBox::Hide() {
  for (qorFeature* part : {static_cast<qorFeature*>(drop_), static_cast<qorFeature*>(clear_),
                           static_cast<qorFeature*>(portrait_), static_cast<qorFeature*>(card_),
                           static_cast<qorFeature*>(name_), static_cast<qorFeature*>(bank_)})
    if (part) part->Hide();
  if (face_) face_->Hide();
  CloseList();
}

void CasinoPlayerBox::CloseList() {
  if (list_ && list_->IsShown()) list_->Close();
}

// ---- the tab --------------------------------------------------------------------------

CasinoPlayersTab::~CasinoPlayersTab() = default;

void CasinoPlayersTab::Init() {
  qorTab::Init();
  // A new view initialises the tab again (the look changes with the
  // selection): the page is built once.
  if (background_) return;
  qorPlane* plane = GetPlane();
  background_ = MakePageItem<qorView>();
  background_->SetPlane(plane);
  background_->InitWithView(kPlayersPagePicture, kPageX, kPageY, kPagePriority);
  background_->Hide();
  GameDialogView* dialog = GetGameDialogView();
  for (int32_t i = 0; i < kBoxes; ++i) {
    boxes_[i] = std::make_unique<CasinoPlayerBox>(this, i, kBoxX[i], kBoxY[i]);
    // The page starts on seats 0 to 3. Without a dialog the boxes get no record and stay blank.
    boxes_[i]->SetRecord(dialog ? dialog->GetPlayerRecord(i) : nullptr);
  }
  if (CurrentRoom() == kRoomPoker) {
    for (int32_t i = 0; i < 2; ++i) {
      swap_[i] = MakePageItem<PlayerSwapButton>(i);
      swap_[i]->SetPlane(plane);
      swap_[i]->InitWithView(i == 0 ? kSwapFirstPicture : kSwapSecondPicture, kSwapX[i], kSwapY, kPartPriority);
      swap_[i]->Hide();
    }
    // The first four seats are already showing, so the button that leads back to them starts
    // disabled.
    swap_[1]->Disable();
    others_ = MakePageItem<qorText>();
    others_->SetPlane(plane);
    InitFittedText(others_, kBodyFont, "Other players...", kOthersX, kOthersY, kPartPriority);
    others_->Hide();
  }
  DialogHost* room = CurrentDialogHost();
  const PlayerRecord* editing = room ? room->GetSeatEditRecord() : nullptr;
  if (editing && dialog) {
    int32_t seat = editing->seat;
    if (seat >= 0 && seat < kSeatCount) {
      markerSeat_ = seat;
      marker_ = MakePageItem<qorView>();
      marker_->SetPlane(plane);
      // Seat 5 falls in box 1, which puts its marker at x 233 and y 61, two pixels inside the
      // box's corner.
      const int32_t box = seat % kBoxes;
      marker_->InitWithView(kSeatMarkerPicture, kBoxX[box] + kMarkerOffset, kBoxY[box] + kMarkerOffset, kPagePriority);
      marker_->Hide();
      // A marked seat from 4 upwards lies on the second poker page, so that page is opened at
      // once.
      if (seat >= kBoxes && CurrentRoom() == kRoomPoker) ShowSeats(0);
    }
  }
}

void CasinoPlayersTab::Show() {
  ApplyTabLook(this, kTabX, kTabY);
  qorTab::Show();
  // Runs after the base call, so the boxes have the last word on which of their parts are visible.
  if (IsChecked()) RefreshBoxes();
}

void CasinoPlayersTab::Check() {
  qorTab::Check();
  RefreshBoxes();
}

void CasinoPlayersTab::RefreshBoxes() {
  const bool selected = IsChecked();
  for (const std::unique_ptr<CasinoPlayerBox>& box : boxes_) {
    if (!box) continue;
    // Hiding comes first because Show returns early for boxes 1 to 3 in the single-seat rooms and
    // would leave their parts as they were.
    box->Hide();
    if (selected) box->Show();
  }
  if (marker_) {
    const bool onPage = markerSeat_ >= firstSeat_ && markerSeat_ < firstSeat_ + kBoxes;
    if (selected && onPage) marker_->Show();
    else marker_->Hide();
  }
}

// The argument is both the page choice and the index of the swap button to disable: 1 gives first
// seat 0 and disables button 1, 0 gives first seat 4 and disables button 0. Init must have built
// the boxes beforehand.
void CasinoPlayersTab::ShowSeats(int32_t firstFour) {
  GameDialogView* dialog = GetGameDialogView();
  if (!dialog) return;
  firstSeat_ = firstFour ? 0 : kBoxes;
  for (int32_t i = 0; i < kBoxes; ++i) {
    // Hiding before the record changes closes a list opened for the old seat and removes parts the
    // new seat may not use.
    boxes_[i]->Hide();
    boxes_[i]->SetRecord(dialog->GetPlayerRecord(firstSeat_ + i));
    if (IsChecked()) boxes_[i]->Show();
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (!swap_[i]) continue;
    if (i == firstFour) swap_[i]->Disable();
    else swap_[i]->Enable();
  }
  if (marker_) {
    // A marker on seat 5 shows while the first seat is 4, since 5 lies in 4 to 7, and is hidden
    // while it is 0.
    const bool onPage = markerSeat_ >= firstSeat_ && markerSeat_ < firstSeat_ + kBoxes;
    if (IsChecked() && onPage) marker_->Show();
    else marker_->Hide();
  }
}

// Turns the first seat back into the argument ShowSeats expects, 0 into 1 and 4 into 0, so the
// same page is filled again.
void CasinoPlayersTab::Reload() { ShowSeats(firstSeat_ == 0 ? 1 : 0); }

void CasinoPlayersTab::CloseLists() {
  for (const std::unique_ptr<CasinoPlayerBox>& box : boxes_)
    if (box) box->CloseList();
}
