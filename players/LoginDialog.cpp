/*
 * Runs the sign-in and change-player dialog on a working copy of one player record, written back
 * only once the dialog is committed. ShowSignInDialog makes the one dialog, Build creates the
 * controls and selects a row, and ShowSelectedPlayer fills both the controls and the copy from a
 * row. OK validates, sets the committed flag and closes. Close goes on to Finish, which runs
 * Commit before Dispose; while a new player's wizard is up, that is left to FinishAfterWizard.
 * Signing in writes the copy to seat 0 and saves it, and a change of player writes it to the
 * caller's record.
 */
#include "players/LoginDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <strings.h>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/WizardDialog.h"
#include "casino/records/CasinoTables.h"
#include "casino/money/Money.h"
#include "framework/controls/MBDialog.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"
#include "players/LoginPictureScroll.h"
#include "players/PlayerArt.h"
#include "players/SignInRoom.h"

namespace players {
namespace {

// The dialog now open, or null. ShowSignInDialog sets it; Finish and the destructor clear it, each
// only if it still points to the dialog that is going away.
LoginDialog* gLoginDialog = nullptr;

constexpr int32_t kTitleFont = 32;
constexpr int32_t kLabelFont = 47;
constexpr int32_t kBodyFont = 37;
constexpr int32_t kDisabledBodyFont = 48;
constexpr int32_t kEntryFont = 4;
constexpr int32_t kCardFont = 40;
constexpr int32_t kRadioLabelOffset = 20;
constexpr uint8_t kEnterKey = 13;
constexpr int32_t kOkCels[4] = {4, 5, 6, 7};
constexpr int32_t kLeftTop = qorText::kJustifyLeft | qorText::kJustifyTop;
constexpr int32_t kLeftMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;
// The bank's line sits beside the card's chip; the box holds two lines, centred
// on that line, so a bank of a billion (wider than the card) wraps whole.
constexpr int32_t kBankLineHeight = 15, kBankTextHeight = 2 * kBankLineHeight;
constexpr int32_t kBankTextX = kCardLeft + 44, kBankTextWidth = 168;
// Half the spare height goes above the line: (30 - 15) / 2 is 7 in whole numbers, so the box
// starts at kCardTop + 27.
constexpr int32_t kBankTextY = kCardTop + 34 - (kBankTextHeight - kBankLineHeight) / 2;

struct ButtonSpot {
  const char* label;
  int32_t x, y;
};
// Indexed by the LoginButton constants, so the rows must stay in the order of those values.
// CreateControls replaces the "Cancel" label when signing in.
constexpr ButtonSpot kButtons[LoginButton::kCount] = {
    {"New", 210, 137}, {"Reset", 278, 137}, {"Delete", 346, 137}, {"OK", 280, 342}, {"Cancel", 348, 342}};
constexpr int32_t kButtonPriority = 3;
// The face buttons beside the picture.
constexpr int32_t kFaceButtonX = 129, kFaceButtonY = 60, kFaceButtonStep = 33, kFaceButtonPriority = 2;

// The list: background, rows and scroll bar.
constexpr int32_t kListX = 209, kListY = 44;
constexpr int32_t kRowsX = 213, kRowsY = 48, kRowWidth = 177, kRowTextOffset = 4;
constexpr int32_t kListScrollX = 390, kListScrollY = 47, kListScrollHeight = 76;

constexpr const char* kNoSelectionName = "";
constexpr const char* kSignedInCannotDelete = "This player is signed in and cannot be deleted.";
constexpr const char* kCannotDeleteCaption = "Cannot Delete";
constexpr const char* kDeleteQuestion =
    "Are you sure you want to delete this player, including all\nof his/her game statistics?";
constexpr const char* kDeleteCaption = "Delete!";
constexpr const char* kAlreadyExists = "This player already exists.";
constexpr const char* kDuplicatePlayerCaption = "Duplicate Player";

// Null while there is no application, so callers test it before reading or writing a setting.
IniFile* Settings() {
  VApplication* app = GetApplication();
  return app ? app->GetSettings() : nullptr;
}

int32_t Ask(const char* text, const char* caption) {
  return ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL | host::MB_YESNO);
}

void Tell(const char* text, const char* caption) { ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL); }

qorText* NewText(qorOwnedFeatures& owner, qorDialogBox* dialog, const char* text, int32_t font, int32_t width, int32_t height, int32_t x,
                 int32_t y, int32_t priority, int32_t justify) {
  auto* t = owner.Make<qorText>();
  dialog->AddText(t, text, font, width, height, x, y, priority, justify);
  return t;
}

qorView* NewView(qorOwnedFeatures& owner, qorDialogBox* dialog, int32_t view, int32_t x, int32_t y,
                 int32_t priority) {
  auto* v = owner.Make<qorView>();
  v->SetPlane(dialog);
  v->InitWithView(view, x, y, priority);
  return v;
}

/// Whether the current room lets that player change seats now (rooms without
/// a table always let).
int32_t CanChangePlayer(const char* name) {
  CasinoRoom* room = GetCasinoRoom();
  return room ? room->CanChangePlayer(name) : 1;
}

}  // namespace

LoginDialog* GetLoginDialog() { return gLoginDialog; }
int32_t IsHiddenFigureMode() { return IsHiddenMode() ? 1 : 0; }

// --- the buttons ---------------------------------------------------------------------

int32_t LoginButton::HandleEvent(qorEvent* event) {
  // The gesture is looked for before the normal handling and does not use up the event: the button
  // still gets it afterwards.
  if (index_ == kOk && IsHiddenGesture(event) && Contains(event->x, event->y)) SetHiddenMode();
  return qorButton::HandleEvent(event);
}

void LoginButton::Activate() {
  switch (index_) {
    case kNew: dialog_->HandleNew(); break;
    case kReset: dialog_->HandleReset(); break;
    case kDelete: dialog_->HandleDelete(); break;
    case kOk:
      // Hidden before validation, since that may put up a message box or add a player. A refusal
      // shows the dialog again and leaves it uncommitted.
      dialog_->Hide();
      if (!dialog_->ValidateOk()) {
        dialog_->Show();
        return;
      }
      SetState(0);
      // Must come before Close: Close and Commit both read the flag, and without it the choice
      // would be dropped as if cancelled.
      dialog_->MarkCommitted();
      dialog_->Close();
      break;
    case kCancel: dialog_->HandleCancel(); break;
    default: break;
  }
}

// --- building --------------------------------------------------------------------------

LoginDialog::LoginDialog(int32_t signIn, int32_t reserved, int32_t modal)
    : qorDialogBox(reserved, modal), signIn_(signIn) {}

LoginDialog::~LoginDialog() {
  // Covers a dialog destroyed without passing through Finish, so GetLoginDialog does not return a
  // dangling pointer.
  if (gLoginDialog == this) gLoginDialog = nullptr;
  Game* game = GetCasinoGame();
  if (auto* room = game ? dynamic_cast<SignInRoom*>(game->GetRoom()) : nullptr) room->OnLoginClosed();
}

void LoginDialog::CreateControls() {
  // Each control or group of controls is made only while its pointer is null, so a second call
  // adds nothing twice. For the arrays the first element stands for the whole set.
  if (!buttons_[0]) {
    for (int32_t i = 0; i < LoginButton::kCount; ++i) {
      auto* b = owned_.Make<LoginButton>(this, i);
      // When signing in, HandleCancel asks the game to quit, so the button says so.
      const char* label = i == LoginButton::kCancel && signIn_ ? "Quit" : kButtons[i].label;
      AddButton(b, kButtonView, kButtons[i].x, kButtons[i].y, kButtonPriority, label, kButtonFont,
                kButtonHighlightFont, kButtonDisabledFont);
      if (i == LoginButton::kOk) {
        // OK has its own four cels and answers to the Enter key; the other buttons keep what
        // AddButton gave them.
        b->SetCels(kOkCels[0], kOkCels[1], kOkCels[2], kOkCels[3]);
        b->SetHotkey(static_cast<char>(kEnterKey));
      }
      b->Enable();
      buttons_[i] = b;
    }
  }
  if (!faceButtons_[0]) {
    const char* labels[FaceMakerButton::kCount] = {"Create", "Edit", "Delete"};
    for (int32_t i = 0; i < FaceMakerButton::kCount; ++i) {
      faceButtons_[i] = owned_.Make<FaceMakerButton>(this, i);
      AddButton(faceButtons_[i], kButtonView, kFaceButtonX, kFaceButtonY + kFaceButtonStep * i, kFaceButtonPriority,
                labels[i], kButtonFont, kButtonHighlightFont, kButtonDisabledFont);
      faceButtons_[i]->Enable();
    }
  }
  if (!pictureGroup_) {
    pictureGroup_ = owned_.Make<qorButtonGroup>();
    pictureGroup_->SetPlane(this);
    pictureGroup_->Init();
    pictureGroup_->SetPriority(4);
    const char* labels[2] = {"Standard", "FaceMaker"};
    const int32_t xs[2] = {19, 90};
    for (int32_t v = 0; v < 2; ++v) {
      pictureRadios_[v] = owned_.Make<PictureTypeRadioButton>(this, v);
      AddRadioButton(pictureRadios_[v], pictureGroup_, kRadioButtonPicture, xs[v], 163, 1, labels[v], kBodyFont,
                     kBodyFont, kDisabledBodyFont, 0, 1);
    }
  }
  if (!faceText_) faceText_ = NewText(owned_, this, "Face:", kLabelFont, 60, 15, 143, 42, 1, kLeftTop);
  if (!list_) {
    list_ = owned_.Make<LoginListBox>(this);
    list_->SetPlane(this);
    list_->InitParts(qorScrollBox::kUpView, qorScrollBox::kDownView, qorScrollBox::kVerticalThumbView);
    list_->SetPriority(1);
    list_->SetBackgroundView(kSignInListPicture);
    list_->SetBackgroundPosition(kListX, kListY);
    list_->SetScrollPosition(kListScrollX, kListScrollY);
    list_->SetScrollHeight(kListScrollHeight);
    list_->SetRowWidth(kRowWidth);
    list_->SetRowOrigin(kRowsX, kRowsY);
    list_->SetRowTextOffset(kRowTextOffset);
    list_->SetRowFonts(LoginListText::kFont, LoginListText::kSelectedFont);
  }
  if (!card_) {
    card_ = owned_.Make<CreditCard>(this);
    card_->SetPlane(this);
    // The card picture's cels carry their own offset; the view goes where the
    // card's top-left lands at kCardLeft, kCardTop.
    card_->SetView(kCreditCardView);
    card_->Init();
    card_->SetPosition(kCardLeft - card_->GetCelOffsetX(), kCardTop - card_->GetCelOffsetY());
    card_->SetPriority(1);
  }
  // The bank is embossed on the card, beside its chip.
  if (!bankText_) bankText_ = NewText(owned_, this, "", kCardFont, kBankTextWidth, kBankTextHeight, kBankTextX, kBankTextY, 2, kLeftMiddle);
  if (!bankFrame_) bankFrame_ = NewView(owned_, this, kEntryFramePicture, 237, 262, 2);
  if (!bankBox_) {
    bankBox_ = owned_.Make<BankEditBox>(this);
    AddEditBox(bankBox_, "", kEntryFont, 200, 15, 244, 266, EditBox::kPriority, BankEditBox::kNormalLength, kLeftTop);
    // The bank box starts without the focus; FocusBankBox gives it the focus together with the
    // "Other" choice.
    bankBox_->LoseFocus();
  }
  if (!bankGroup_) {
    bankGroup_ = owned_.Make<qorButtonGroup>();
    bankGroup_->SetPlane(this);
    bankGroup_->Init();
    bankGroup_->SetPriority(1);
    const char* labels[2] = {"$5,000 (default)", "Other (under $5,000)"};
    // The two choices stand 25 apart, at y 207 and 232, and the default one starts checked.
    for (int32_t v = 0; v < 2; ++v) {
      bankRadios_[v] = owned_.Make<BankRadioButton>(this, v);
      bankRadios_[v]->SetLabelOffset(kRadioLabelOffset, 0);
      AddRadioButton(bankRadios_[v], bankGroup_, kRadioButtonPicture, 218, 207 + 25 * v, 1, labels[v], kBodyFont,
                     kBodyFont, kDisabledBodyFont, v == BankRadioButton::kDefault, 1);
    }
  }
  if (!bankrollText_) bankrollText_ = NewText(owned_, this, "Starting bankroll:", kBodyFont, 160, 15, 212, 190, 1, kLeftTop);
  if (!dollarText_) dollarText_ = NewText(owned_, this, "$", kBodyFont, 12, 15, 228, 266, 3, kLeftTop);
  // Must run before the text below is made, which takes its first contents from cardNumber_. A
  // number already there is kept.
  if (!cardNumber_[0]) NewCardNumber();
  if (!cardNumberText_) cardNumberText_ = NewText(owned_, this, cardNumber_, kCardFont, 200, 15, 26, 304, 2, kLeftTop);
  if (!cardHolderText_) cardHolderText_ = NewText(owned_, this, "", kCardFont, 110, 15, 26, 327, 3, kLeftTop);
  if (!nameLabel_) nameLabel_ = NewText(owned_, this, "Name:", kLabelFont, 100, 15, 21, 185, 10, kLeftTop);
  if (!nameBox_) {
    nameBox_ = owned_.Make<LoginNameEditBox>(this, nameLabel_);
    AddEditBox(nameBox_, "", kEntryFont, 120, 15, 25, 206, EditBox::kPriority, LoginNameEditBox::kMaxLength,
               kLeftTop);
  }
  if (!nameFrame_) nameFrame_ = NewView(owned_, this, kEntryFramePicture, 19, 203, 2);
  if (!pictureFrame_) pictureFrame_ = NewView(owned_, this, kPictureFramePicture, 19, 44, 1);
}

void LoginDialog::Build(PlayerRecord* target) {
  SetDragHeight(kSignInDragHeight);
  // Signing in has no target: Commit writes to seat 0 instead, and the commit action is then given
  // null.
  target_ = signIn_ ? nullptr : target;
  Game* game = GetCasinoGame();
  // The copy starts from the seat being changed, or else from seat 0. ShowSelectedPlayer keeps the
  // seat number and character link of this copy when it loads another player over it.
  if (target_) working_ = *target_;
  else if (game) working_ = *game->GetPlayerRecord(0);
  SetTitle(signIn_ ? "Sign In" : "Change Player", kTitleFont);
  CreateControls();
  // The rows must be there before the count and the name lookups below.
  FillPlayerList();

  char lastLogin[kLastLoginLength] = "";
  if (IniFile* ini = Settings()) ini->GetString(kLastLoginKey, "", lastLogin, sizeof lastLogin);

  const int32_t count = list_->GetCount();
  // With nobody to choose, the dialog opens ready for a new name.
  if (count == 0) {
    SetPicture(0, "", 1);
    ClearSelection();
  } else if (!signIn_) {
    // Changing player starts on the person now in the seat. A name without a row gives a negative
    // index, and the first row is taken.
    const int32_t row = RowIndexOf(working_.name);
    list_->SelectIndex(row >= 0 ? row : 0);
  } else {
    // Signing in starts on the last player to sign in. With no settings, or with that player gone,
    // the first row is taken.
    const int32_t row = RowIndexOf(lastLogin);
    list_->SelectIndex(row >= 0 ? row : 0);
  }
  // Comes last because the selection steps above enable buttons that a tournament must keep
  // disabled.
  RestrictForTournament();
}

void LoginDialog::Show() {
  // The controls are shown one by one after the plane. Most are used without a null test, so Build
  // must have run first.
  qorPlane::Show();
  for (FaceMakerButton* b : faceButtons_) b->Show();
  for (LoginButton* b : buttons_) b->Show();
  if (chooser_) chooser_->Show();
  list_->Show();
  card_->Show();
  bankText_->Show();
  bankFrame_->Show();
  nameFrame_->Show();
  nameLabel_->Show();
  bankBox_->Show();
  bankGroup_->Show();
  for (BankRadioButton* r : bankRadios_) r->Show();
  bankrollText_->Show();
  dollarText_->Show();
  cardNumberText_->Show();
  cardHolderText_->Show();
  nameBox_->Show();
  pictureFrame_->Show();
  ShowPictureTypes();
  // With no saved faces the FaceMaker choice has nothing to offer, so the mark moves back to
  // Standard.
  if (chooser_ && chooser_->SavedFaces().empty() && pictureGroup_->GetCheckedValue() == 1) {
    pictureRadios_[1]->Uncheck();
    pictureRadios_[0]->Check();
  }
}

void LoginDialog::ShowPictureTypes() {
  // Follows the dialog's own state, so a call made while the dialog is hidden hides these controls
  // too instead of leaving them on the screen.
  for (PictureTypeRadioButton* r : pictureRadios_) {
    if (IsShown()) r->Show();
    else r->Hide();
  }
  if (IsShown()) faceText_->Show();
  else faceText_->Hide();
}

// --- display states ----------------------------------------------------------------------

LoginListText* LoginDialog::SelectedRow() const { return list_ ? list_->SelectedPlayerRow() : nullptr; }

// A negative result means that no row has the name; a null name is looked up as an empty one.
int32_t LoginDialog::RowIndexOf(const char* name) const { return list_->IndexOfText(name ? name : "", 1); }

void LoginDialog::ShowSelectedPlayer(int32_t index) {
  LoginListText* row = list_->PlayerRow(index);
  if (!row) return;
  // A row with a face name shows that face with picture 0; a row without one shows its standard
  // picture number.
  if (!row->faceName[0]) SetPicture(row->picture, "", 1);
  else SetPicture(0, row->faceName, 1);
  for (int32_t i : {LoginButton::kNew, LoginButton::kReset, LoginButton::kDelete, LoginButton::kOk}) buttons_[i]->Enable();
  buttons_[LoginButton::kNew]->SetLabel("New");

  bankText_->SetText(("Bank: " + MoneyText(row->bank)).c_str());
  cardHolderText_->SetText(row->GetText());
  cardNumberText_->SetText(row->cardText);

  // An existing player's bank comes from the file, so the starting-bank choices are closed and the
  // amount is emptied.
  for (BankRadioButton* r : bankRadios_) r->Disable();
  bankBox_->SetText("");
  bankBox_->LoseFocus();
  nameBox_->LoseFocusLabelled();
  nameBox_->SetText(row->GetText());

  // The flag works once: it raises the row selected now to the top level and is then cleared, so
  // the next row shown keeps its own level.
  if (topLevel_) {
    row->creditLevel = CreditCard::kTopLevel;
    topLevel_ = 0;
  }
  card_->SetCel(row->creditLevel);
  if (CanChangePlayer(row->GetText())) buttons_[LoginButton::kReset]->Enable();
  else buttons_[LoginButton::kReset]->Disable();

  Game* game = GetCasinoGame();
  char path[kFileNameSize] = "";
  // The path stays empty when there is no game, and the row alone then fills the copy.
  if (game) game->FindPlayerFile(row->GetText(), path);
  bool loaded = false;
  if (path[0] && game) {
    // Seat and character belong to the running game, not to the file. They are put back after the
    // load, even a failed one.
    const int8_t seat = working_.seat;
    Character* link = working_.character;
    loaded = game->LoadPlayer(&working_, path) != 0;
    working_.seat = seat;
    working_.character = link;
  }
  // An empty path is stored as well, and TakeTheFileAsItIsNow then has no file to read again.
  CopyRecordText(working_.fileName, kFileNameSize, path);
  CopyRecordText(working_.name, kNameSize, row->GetText());
  // The file as it is now is what signing in saves again: only what the
  // dialog lets the player choose comes from the row (the picture, the
  // credit level the card gesture gives). The bank on file may have changed
  // since the list was read (keno pays the absent).
  if (!loaded) {
    CopyRecordText(working_.cardText, kCardTextSize, row->cardText);
    working_.bank = row->bank;
  }
  CopyRecordText(working_.faceName, kFaceNameSize, row->faceName);
  working_.kind = kRecordPerson;
  working_.figureType = kFigureHuman;
  working_.look = static_cast<uint8_t>(row->picture);
  working_.creditLevel = static_cast<int8_t>(row->creditLevel);
  // Runs after the buttons were enabled above, so a tournament has the last word on each
  // selection.
  RestrictForTournament();
}

void LoginDialog::ClearSelection() {
  // Turns the form into one for a new player: the New button reads "Add", the starting bank can be
  // chosen and the name box has the focus. Reset and Delete need a row, so they are disabled.
  list_->DeselectAll();
  bankText_->SetText("");
  card_->SetCel(0);
  cardHolderText_->SetText("");
  buttons_[LoginButton::kNew]->SetLabel("Add");
  buttons_[LoginButton::kNew]->Enable();
  buttons_[LoginButton::kReset]->Disable();
  buttons_[LoginButton::kDelete]->Disable();
  for (BankRadioButton* r : bankRadios_) r->Enable();
  FocusNameBox();
  // The copy becomes an empty record, so nothing of the player shown before carries over to the
  // next one. Its seat number is left as it was.
  working_.name[0] = 0;
  working_.figureType = kFigureOpenSeat;
  working_.look = 0;
  working_.bank = MakeMoney(0, 0);
  working_.kind = kRecordEmpty;
  working_.creditLevel = 0;
}

void LoginDialog::RestrictForTournament() {
  // During a tournament players can be neither added, reset nor deleted, but one in the list can
  // still be chosen with OK.
  if (!IsTournamentRunning()) return;
  for (int32_t i : {LoginButton::kNew, LoginButton::kReset, LoginButton::kDelete}) buttons_[i]->Disable();
  nameBox_->LoseFocusLabelled();
  bankBox_->LoseFocus();
  for (BankRadioButton* r : bankRadios_) r->Disable();
  // With an empty list and adding closed there is nobody to accept, so OK is disabled too.
  if (list_->GetCount() == 0) {
    buttons_[LoginButton::kOk]->Disable();
    if (chooser_) chooser_->DisableScroll();
  }
}

void LoginDialog::FocusNameBox() {
  // The two focus methods each take the focus from the other box, so typed keys do not go to both.
  if (nameBox_) nameBox_->GainFocusLabelled();
  if (bankBox_) bankBox_->LoseFocus();
}

void LoginDialog::FocusBankBox() {
  // Typing an amount only makes sense with "Other" chosen, so the choice moves along with the
  // focus.
  bankGroup_->SelectValue(BankRadioButton::kOther);
  bankBox_->GainFocus();
  nameBox_->LoseFocusLabelled();
}

// --- buttons ----------------------------------------------------------------------------

int32_t LoginDialog::HandleNew() {
  const char* typed = nameBox_->GetText();
  // Refuses a name in use that no row of the list shows. A name that has a row passes this test.
  if (IsNameInUse() && RowIndexOf(typed) < 0) {
    Tell(kAlreadyExists, kDuplicatePlayerCaption);
    return 0;
  }
  // The button has two roles. With no row selected it adds the typed player; with one selected it
  // only empties the form, and a second press then adds.
  if (!SelectedRow()) {
    if (!AddPlayer()) return 0;
    buttons_[LoginButton::kNew]->SetLabel("New");
    return 1;
  }
  nameBox_->SetText("");
  NewCardNumber();
  // Set here because ClearSelection leaves the card number text alone.
  cardNumberText_->SetText(cardNumber_);
  ClearSelection();
  return 1;
}

void LoginDialog::HandleReset() {
  LoginListText* row = SelectedRow();
  Game* game = GetCasinoGame();
  if (!row || !game) return;
  // The row changes only after the game has reset the player, so a failed reset leaves the list as
  // it was.
  if (!game->ResetPlayer(row->GetText(), 0)) return;
  row->bank = MakeMoney(kStartingBank, 0);
  row->creditLevel = 0;
  // Loads the player's file again, so the working copy also gets the reset values and not only the
  // row.
  ShowSelectedPlayer(row->GetIndex());
}

void LoginDialog::HandleDelete() {
  LoginListText* row = SelectedRow();
  Game* game = GetCasinoGame();
  if (!row || !game) return;
  // Only a change of player checks the seats; when signing in, the test is skipped.
  if (!signIn_ && IsSeated(row->GetText())) {
    Tell(kSignedInCannotDelete, kCannotDeleteCaption);
    return;
  }
  if (Ask(kDeleteQuestion, kDeleteCaption) != host::IDYES) return;
  DeletePlayerFile(row->GetText());
  // Counted after the deletion. The dialog then goes to the first row left, or to the form for a
  // new player when none is.
  if (list_->GetCount() == 0) {
    nameBox_->SetText("");
    NewCardNumber();
    ClearSelection();
  } else {
    list_->SelectIndex(0);
  }
}

int32_t LoginDialog::ValidateOk() {
  const char* typed = nameBox_->GetText();
  // The same test as in HandleNew, since OK can also add a typed name without New being pressed.
  if (IsNameInUse() && RowIndexOf(typed) < 0) {
    Tell(kAlreadyExists, kDuplicatePlayerCaption);
    return 0;
  }
  // No selected row means the typed name is a new player, and AddPlayer decides whether the dialog
  // may close.
  if (!SelectedRow()) return AddPlayer();
  // Takes the level from the card as it is shown, since the top level may have been given after
  // the row was loaded.
  if (card_->GetCel() == CreditCard::kTopLevel) working_.creditLevel = CreditCard::kTopLevel;
  TakeTheFileAsItIsNow();
  return 1;
}

void LoginDialog::TakeTheFileAsItIsNow() {
  // The file may have changed since the player was selected: the casino pays
  // an absent player's keno into it. Its money is read again; everything else
  // is the working copy, with what the player chose here and in the wizard.
  Game* game = GetCasinoGame();
  if (!game || !working_.fileName[0]) return;
  // Read into a separate record, so a file that fails to load, or now holds another name, leaves
  // the working copy untouched.
  auto now = std::make_unique<PlayerRecord>();
  if (!game->LoadPlayer(now.get(), working_.fileName)) return;
  if (std::strncmp(now->name, working_.name, kNameSize) != 0) return;  // another player's file now
  // Without this, saving the older copy would undo a payment made since. For example, with 5,000
  // in the copy and 5,400 now on file, the bank becomes 5,400.
  working_.bank = now->bank;
  working_.loanOut = now->loanOut;
  working_.kenoPending = now->kenoPending;
  std::copy(std::begin(now->kenoTickets), std::end(now->kenoTickets), std::begin(working_.kenoTickets));
  // The keno game entry moves along with the money and the tickets, so that they agree.
  working_.games[kGameKeno] = now->games[kGameKeno];
}

void LoginDialog::HandleCancel() {
  if (signIn_) {
    Game* game = GetCasinoGame();
    // If the game refuses to quit, or there is no game, the sign-in stays open.
    if (!game || !game->RequestQuit(0)) return;
  }
  // The committed flag is not set here, so Commit leaves the target as it was and does not run the
  // commit action.
  Close();
}

void LoginDialog::Close() {
  // Hidden even when finishing has to wait: FinishAfterWizard takes a hidden dialog as the sign
  // that it was closed.
  Hide();
  // A new player's setup wizard is still up: signing in waits for its Done.
  if (committed_ && signIn_ && GetWizardDialog()) return;
  Finish();
}

void LoginDialog::Finish() {
  // Commit reads the working copy and the target, so it must come before Dispose.
  Commit();
  Dispose();
  if (gLoginDialog == this) gLoginDialog = nullptr;
}

void LoginDialog::FinishAfterWizard() {
  // A dialog still on the screen is left alone, since its player has not pressed OK yet.
  if (LoginDialog* dialog = gLoginDialog; dialog && dialog->IsHidden()) dialog->Finish();
}

bool LoginDialog::UpdateGameDialog() {
  CasinoGameDialog* options = GetCasinoGameDialog();
  PlayerRecord* records = options ? options->GetPlayerRecord(0) : nullptr;
  // The seat is found by address, not by name: if target_ is &records[2], the seat is 2 and the
  // others are brought in line with it. A target outside the options dialog's records leaves -1,
  // and the caller goes on as without that dialog.
  int32_t seat = -1;
  for (int32_t i = 0; records && i < kSeatCount; ++i)
    if (&records[i] == target_) seat = i;
  if (seat < 0) return false;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (i != seat) Game::SyncSameNamedRecord(i, seat, records);
  // Reloaded only after all the seats agree, so the options dialog shows the final records.
  options->Reload();
  return true;
}

void LoginDialog::Commit() {
  const bool optionsOpen = GetCasinoGameDialog() != nullptr;
  if (!committed_) {
    // Cancel still brings the options dialog's seats of one person in line.
    if (!signIn_ && optionsOpen) UpdateGameDialog();
    // A cancelled dialog ends here: no setting is written, no seat changes and the commit action
    // is not called.
    return;
  }
  Game* game = GetCasinoGame();
  // With the options dialog open its own Apply writes "LastLogin".
  if ((signIn_ || !optionsOpen) && working_.seat == 0 && working_.name[0]) {
    // Written only for seat 0 and a non-empty name, so changing another seat does not alter who is
    // offered at the next sign-in.
    if (IniFile* ini = Settings()) ini->PutString(kLastLoginKey, working_.name);
  }
  if (signIn_) {
    if (!game) return;
    *game->GetPlayerRecord(0) = working_;
    // Saves the seat just filled from the working copy, so it must follow that assignment.
    game->SaveSeat(0);
    // The room is already on the screen, so the new player's gamma is applied to it at once.
    if (qorRoom* room = game->GetRoom()) room->ApplyGamma(working_.gamma);
  } else if (target_) {
    *target_ = working_;
    // A seat of the options dialog: it seats the person on its own OK.
    if (optionsOpen && UpdateGameDialog()) return;
  }
  // Called last, when the record is already in place. It gets null after a sign-in, and is skipped
  // when the options dialog has taken the change over.
  if (commitAction_) commitAction_(target_);
}

LoginDialog* ShowSignInDialog(SignInMode mode, PlayerRecord* target, LoginDialog::CommitAction action) {
  // Only one dialog is open at a time. A second call gets the open one back, and its own mode,
  // target and action are ignored.
  if (gLoginDialog) return gLoginDialog;
  const int32_t signIn = mode == SignInMode::kSignIn ? 1 : 0;
  if (!signIn && !target) {
    DebugPrint("Change player asked for without a seat to change\n");
    return nullptr;
  }
  auto* dialog = new LoginDialog(signIn, 0, 1);
  // Set before Build, so code reached while the dialog is being built already finds it through
  // GetLoginDialog.
  gLoginDialog = dialog;
  dialog->SetCommitAction(std::move(action));
  dialog->SetPic(kSignInPicture, 0);
  // Must come before Show, which uses the controls that Build creates.
  dialog->Build(target);
  dialog->Center(0, 0);
  dialog->Show();
  return dialog;
}

}  // namespace players
