#pragma once
// The sign-in dialog: the one place where the person at the keyboard becomes a
// player, and where a seat is given to another real person. It lists the
// players who have a player file, enters new ones (name, starting bankroll,
// picture), resets and deletes them, and commits the chosen player into the
// seat records.
//
// Sign-in mode edits a copy of seat 0's record ("Sign In", the fifth button
// "Quit"); change-player mode edits a copy of a target record ("Change Player",
// "Cancel") and gives it back through the target and the commit action.

#include <cstdint>
#include <functional>
#include <string>

#include "casino/records/PlayerFile.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"

class qorText;
class qorView;

namespace players {

class BankEditBox;
class BankRadioButton;
class CreditCard;
class FaceMakerButton;
class LoginDialog;
class LoginListBox;
class LoginListText;
class LoginNameEditBox;
class LoginPictureScroll;
class PictureTypeRadioButton;

/// One of the five buttons, by index.
class LoginButton : public qorButton {
 public:
  enum Index : int32_t { kNew = 0, kReset = 1, kDelete = 2, kOk = 3, kCancel = 4, kCount = 5 };
  LoginButton(LoginDialog* dialog, int32_t index) : dialog_(dialog), index_(index) {}
  /// A Shift+Ctrl+Alt press on "OK" switches the hidden figure mode on; the
  /// press then works as usual.
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;
  int32_t GetIndex() const { return index_; }

 private:
  LoginDialog* dialog_;
  int32_t index_;
};

class LoginDialog : public qorDialogBox {
 public:
  /// Runs when the dialog commits a player, after the seats took it: signing
  /// in (target null; seat 0 is saved), or changing a player (the caller applies
  /// the committed target: the room's seat edit, the options' working records).
  using CommitAction = std::function<void(PlayerRecord* target)>;

  LoginDialog(int32_t signIn, int32_t reserved, int32_t modal);
  ~LoginDialog() override;

  /// Lays the dialog out on `target` (null in sign-in mode) and shows the first player.
  void Build(PlayerRecord* target);
  void Show();
  /// Writes the outcome back (after a closing button).
  void Commit();
  void SetCommitAction(CommitAction action) { commitAction_ = std::move(action); }

  // --- display states -----------------------------------------------------------
  void ShowSelectedPlayer(int32_t index);
  void ClearSelection();
  /// The selected player's money read again from the file before OK
  /// commits (keno pays the absent while the dialog stands open).
  void TakeTheFileAsItIsNow();
  void RestrictForTournament();
  void FocusNameBox();
  void FocusBankBox();

  // --- buttons ------------------------------------------------------------------------
  int32_t HandleNew();
  void HandleReset();
  void HandleDelete();
  /// "OK": 1 when the player may be committed.
  int32_t ValidateOk();
  void HandleCancel();
  /// Hides, commits, disposes and forgets the dialog; a sign-in whose new
  /// player is still in the setup wizard stays hidden until the wizard's Done.
  void Close();
  /// Commits, disposes and forgets the dialog.
  void Finish();
  /// The setup wizard's Done: the open sign-in dialog, when it is hidden
  /// (waiting for the wizard), signs its player in and closes.
  static void FinishAfterWizard();

  // --- player files and the list --------------------------------------------------
  void FillPlayerList();
  /// Files of the player list's names that are there but hold no player
  /// (short, damaged, unreadable, no file at all): told once a run.
  void TellUnreadablePlayerFiles(const bool named[kPlayerFileCount]);
  int32_t IsListExcluded(const char* name, int32_t bankDollars);
  /// Seated: in one of the game options dialog's working records while it is
  /// open, else a real person of the game's records.
  bool IsSeated(const char* name) const;
  /// Seat `seat`'s record: the options dialog's working one while it is open.
  const PlayerRecord* SeatRecord(int32_t seat) const;
  /// Brings the options dialog's other seats of the edited person in line with
  /// its target and reloads it; false when the target is not one of its records.
  bool UpdateGameDialog();
  int32_t IsNameInUse();
  int32_t CountPlayerFiles();
  /// The first free "user%d.log" into the new-file-name fields; false when none.
  bool NextFreeFileName();
  int32_t CreatePlayer();
  int32_t DeletePlayerFile(const char* name);
  int32_t AddPlayer();

  // --- pictures and the card ---------------------------------------------------------
  void SetPicture(int32_t picture, const char* faceName, int32_t selectRadio);
  int32_t IsStandardPicture() const { return standardPicture_; }
  void AddSavedFace(const char* faceName);
  void RemoveSavedFace(const char* faceName);
  void NewCardNumber();
  /// The face buttons' work: the face maker on a new face or on the saved face
  /// shown, and the deletion of the face shown.
  void CreateFace();
  void EditFace();
  void DeleteFace();
  /// Another listed player wears the selected row's face.
  bool IsFaceUsedByOtherPlayer() const;
  /// After the card's hidden gesture: the next selected row gets the top level.
  void SetTopLevel();

  // --- state --------------------------------------------------------------------------
  int32_t IsSignIn() const { return signIn_; }
  int32_t IsCommitted() const { return committed_; }
  void MarkCommitted() { committed_ = 1; }
  PlayerRecord& Working() { return working_; }
  const PlayerRecord& Working() const { return working_; }
  PlayerRecord* GetTarget() const { return target_; }
  const char* GetCardNumber() const { return cardNumber_; }
  const char* GetNewFileName() const { return newFileName_; }
  int32_t LastFace() const { return lastFace_; }
  int32_t LastStandard() const { return lastStandard_; }
  void NoteLastFace(int32_t index) { lastFace_ = static_cast<int8_t>(index); }
  void NoteLastStandard(int32_t index) { lastStandard_ = static_cast<int8_t>(index); }
  /// The selected row, null when none.
  LoginListText* SelectedRow() const;

  LoginButton* GetButton(int32_t index) const { return buttons_[index]; }
  FaceMakerButton* GetFaceButton(int32_t index) const { return faceButtons_[index]; }
  LoginListBox* GetList() const { return list_; }
  LoginNameEditBox* GetNameBox() const { return nameBox_; }
  BankEditBox* GetBankBox() const { return bankBox_; }
  qorText* GetBankrollText() const { return bankrollText_; }
  BankRadioButton* GetBankRadio(int32_t value) const { return bankRadios_[value]; }
  qorButtonGroup* GetBankGroup() const { return bankGroup_; }
  PictureTypeRadioButton* GetPictureRadio(int32_t value) const { return pictureRadios_[value]; }
  qorButtonGroup* GetPictureGroup() const { return pictureGroup_; }
  LoginPictureScroll* GetChooser() const { return chooser_; }
  CreditCard* GetCard() const { return card_; }
  qorText* GetBankText() const { return bankText_; }
  qorText* GetCardNumberText() const { return cardNumberText_; }
  qorText* GetCardHolderText() const { return cardHolderText_; }
  qorText* GetNameLabel() const { return nameLabel_; }

 private:
  void CreateControls();
  /// The row whose name equals `name` ignoring case, -1 when none.
  int32_t RowIndexOf(const char* name) const;
  void SortAndSelect(const char* name);
  /// Shows or hides the picture-type radios: they mean something only while
  /// there are saved faces.
  void ShowPictureTypes();

  int32_t standardPicture_ = 1;
  int8_t lastFace_ = 0;
  int8_t lastStandard_ = 0;
  LoginButton* buttons_[LoginButton::kCount] = {};
  FaceMakerButton* faceButtons_[3] = {};
  LoginPictureScroll* chooser_ = nullptr;
  LoginListBox* list_ = nullptr;
  CreditCard* card_ = nullptr;
  qorText* bankText_ = nullptr;
  qorView* bankFrame_ = nullptr;
  BankEditBox* bankBox_ = nullptr;
  qorButtonGroup* bankGroup_ = nullptr;
  BankRadioButton* bankRadios_[2] = {};
  qorText* bankrollText_ = nullptr;
  qorText* dollarText_ = nullptr;
  qorText* cardNumberText_ = nullptr;
  qorText* cardHolderText_ = nullptr;
  LoginNameEditBox* nameBox_ = nullptr;
  qorView* nameFrame_ = nullptr;
  qorText* nameLabel_ = nullptr;
  qorView* pictureFrame_ = nullptr;
  qorText* faceText_ = nullptr;
  qorButtonGroup* pictureGroup_ = nullptr;
  PictureTypeRadioButton* pictureRadios_[2] = {};

  PlayerRecord working_;
  PlayerRecord* target_ = nullptr;
  int32_t signIn_;
  int32_t committed_ = 0;
  char newFileName_[kFileNameSize] = {};
  char newFileStem_[kFileNameSize] = {};
  char cardNumber_[27] = {};
  int32_t topLevel_ = 0;
  CommitAction commitAction_;
};

/// The open sign-in dialog, null while none is open.
LoginDialog* GetLoginDialog();
/// The hidden figure mode (switched on by the sign-in dialog, never off).
int32_t IsHiddenFigureMode();

/// Which dialog ShowSignInDialog opens.
enum class SignInMode : int32_t { kSignIn = 0, kChangePlayer = 1 };

/// Opens the sign-in dialog as its callers do (unless one is open already): made
/// modal, picture 1318, built on `target` (change-player mode; ignored when
/// signing in), centred and shown. Returns the open dialog.
LoginDialog* ShowSignInDialog(SignInMode mode, PlayerRecord* target = nullptr,
                              LoginDialog::CommitAction action = {});

/// Captions and texts of the dialog's messages.
inline constexpr const char* kLastLoginKey = "LastLogin";
inline constexpr int32_t kLastLoginLength = 16;

}  // namespace players
