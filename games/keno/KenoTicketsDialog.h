#pragma once
// The keno tickets dialog: where the persons at the table write keno tickets,
// buy them, look at their results and throw them away. One ticket at a time on
// a printed keno card of the 80 numbers, a scroll bar over the person's
// tickets, and the casino's keno settings: the time between background games
// and quick play. Modal; at most one exists (TheKenoTicketsDialog). Every
// control is owned by the dialog.

#include <cstdint>
#include <memory>

#include "casino/Tethered.h"
#include "casino/room/RoomDialogs.h"
#include "framework/controls/EditBox.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/keno/rules/KenoTable.h"
#include "games/keno/rules/KenoTicket.h"

class CasinoRoom;
class qorRect;

namespace keno {

class KenoTicketDialog;
class KenoQuickPlayDialog;

/// The dialog's one ticket editor: the record it edits lives in the dialog's
/// copy of the person's tickets; every change redraws the dialog.
class KenoTicket {
 public:
  explicit KenoTicket(KenoTicketDialog* dialog) : dialog_(dialog) {}
  /// An empty slot (kind 255) becomes a fresh ticket first.
  void Attach(KenoTicketRecord* record);
  void Clear();
  void TogglePick(int32_t number);
  void SetKind(int32_t kind);
  void SetSpecial(bool on);
  void SetPrice(int32_t dollars);
  void SetGames(int32_t games);
  void MarkSubmitted();
  void SetNet(int32_t dollars);
  bool IsEditable() const { return record_ && keno::IsEditable(*record_); }
  KenoTicketRecord* Record() const { return record_; }

 private:
  void Refresh();
  KenoTicketDialog* dialog_;
  KenoTicketRecord* record_ = nullptr;
};

/// Number box n - 1 of the card: a click picks or drops the number; the box
/// only shows the ticket (the dialog checks it) with an "X" over it.
class KenoNumberCheckBox : public qorCheckBox {
 public:
  KenoNumberCheckBox(KenoTicketDialog* dialog, int32_t index) : qorCheckBox(0), dialog_(dialog), index_(index) {}
  ~KenoNumberCheckBox() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;
  void Check() override;
  void Uncheck() override;
  void Hide() override;
  void Show() override;
  int32_t Number() const { return index_ + 1; }

 private:
  KenoTicketDialog* dialog_;
  int32_t index_;
  std::unique_ptr<qorText> mark_;
};

/// The Special bet box: a click turns the ticket's bet over; the dialog sets the box.
class KenoSpecialBetCheckBox : public qorCheckBox {
 public:
  explicit KenoSpecialBetCheckBox(KenoTicketDialog* dialog) : qorCheckBox(0), dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;

 private:
  KenoTicketDialog* dialog_;
};

/// "New", "Duplicate", "Delete", "Close" and "Submit" (answer codes 0..4).
class KenoDialogButton : public qorButton {
 public:
  enum Code : int32_t { kNew = 0, kDuplicate = 1, kDelete = 2, kClose = 3, kSubmit = 4 };
  KenoDialogButton(KenoTicketDialog* dialog, int32_t code) : dialog_(dialog), code_(code) {}
  void Activate() override;
  int32_t Code() const { return code_; }

 private:
  KenoTicketDialog* dialog_;
  int32_t code_;
};

/// The interval list (0) and the "Mark:" list (1).
class KenoDropList : public Tethered<qorDropList> {
 public:
  KenoDropList(qorDropList** slot, KenoTicketDialog* dialog, int32_t which)
      : Tethered<qorDropList>(slot, 1, 1), dialog_(dialog), which_(which) {}
  int32_t CanChoose(int32_t value) override;
  void ItemChosen(int32_t value) override;

 private:
  KenoTicketDialog* dialog_;
  int32_t which_;
};

/// Two arrows over one item of a list: the person (0) or the price (1).
class KenoItemScroller {
 public:
  KenoItemScroller(KenoTicketDialog* dialog, int32_t which) : dialog_(dialog), which_(which) {}
  void Build(qorPlane* plane, int32_t x, int32_t y, int32_t textFont, int32_t textX, int32_t textY, int32_t textW,
             int32_t textH, const char* text);
  int32_t GetCount() const;
  int32_t GetTop() const { return top_; }
  /// Stores the position without choosing the item.
  void SetTopIndex(int32_t top) { top_ = top; }
  /// Chooses item `top`.
  void SetTop(int32_t top);
  void Scroll(int32_t direction);
  void UpdateArrows();
  void HideArrows();
  void Show();
  void SetText(const char* text) { text_->SetText(text); }
  qorText* Text() const { return text_.get(); }
  qorButton* Arrow(int32_t which) const { return arrows_[which].get(); }

 private:
  class ArrowButton;
  KenoTicketDialog* dialog_;
  int32_t which_;
  int32_t top_ = 0;
  std::unique_ptr<qorButton> arrows_[2];  // 0 back, 1 forward
  std::unique_ptr<qorText> text_;
};

/// The scroll bar over the current person's tickets (one shown at a time).
class TicketScroller : public qorScrollBox {
 public:
  explicit TicketScroller(KenoTicketDialog* dialog) : qorScrollBox(0), dialog_(dialog) {}
  int32_t GetCount() override;
  int32_t GetVisible() override { return 1; }
  void SetTop(int32_t index) override;
  void GoTo(int32_t index);

 private:
  KenoTicketDialog* dialog_;
};

/// The games box: digits only, 0..100.
class NumGamesEditBox : public EditBox {
 public:
  explicit NumGamesEditBox(KenoTicketDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  KenoTicketDialog* dialog_;
};

/// The payout icon: the pointer over it shows the ticket's pay table.
class KenoDialogPayoutButton : public qorButton {
 public:
  explicit KenoDialogPayoutButton(KenoTicketDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  KenoTicketDialog* dialog_;
};

/// What a ticket pays for each number of catches at its price.
class KenoPayoutDisplay : public qorView {
 public:
  explicit KenoPayoutDisplay(qorPlane* plane) : plane_(plane) {}
  ~KenoPayoutDisplay() override;
  void Hide() override;
  void ShowTable(int32_t kind, int32_t marked, bool special, int32_t price);
  qorText* Title() const { return title_.get(); }
  int32_t Rows() const { return rows_; }
  const char* CatchText(int32_t row) const;
  const char* AmountText(int32_t row) const;

 private:
  qorPlane* plane_;
  std::unique_ptr<qorText> title_;
  std::unique_ptr<qorView> header_;
  std::unique_ptr<qorText> catches_[kKenoDrawn + 1];
  std::unique_ptr<qorText> amounts_[kKenoDrawn + 1];
  int32_t rows_ = 0;
};

/// The help line: explains the control or number under the pointer.
class KenoDialogHelpText : public qorText {
 public:
  explicit KenoDialogHelpText(KenoTicketDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;
  /// The help for the point, null when nothing there has any.
  const char* HelpAt(int32_t x, int32_t y) const;

 private:
  KenoTicketDialog* dialog_;
};

class KenoDialogWinGameScroller;

/// The results browser's previous (0) and next (1) arrows.
class KenoDialogWinGameScrollerButton : public qorButton {
 public:
  KenoDialogWinGameScrollerButton(KenoDialogWinGameScroller* browser, int32_t which)
      : browser_(browser), which_(which) {}
  void Activate() override;
  void DisableAndHide();
  void EnableAndShow();

 private:
  KenoDialogWinGameScroller* browser_;
  int32_t which_;
};

/// On a submitted ticket's card: the numbers drawn in one of its games, the
/// game's number and arrows through its games that have been drawn.
class KenoDialogWinGameScroller {
 public:
  explicit KenoDialogWinGameScroller(KenoTicketDialog* dialog);
  ~KenoDialogWinGameScroller();
  void SetTicket(const KenoTicketRecord& ticket);
  void ShowGame();
  void PreviousGame();
  void NextGame();
  void UpdateButtons();
  void ShowDrawnMarks();
  void HideDrawnMarks();
  bool IsMarked(int32_t number) const { return marks_[number - 1]->IsVisible() != 0; }
  int32_t ShownGame() const;
  qorText* GameText() const { return text_.get(); }
  KenoDialogWinGameScrollerButton* Button(int32_t which) const { return buttons_[which].get(); }

 private:
  KenoTicketDialog* dialog_;
  std::unique_ptr<qorView> marks_[kKenoNumbers];
  std::unique_ptr<KenoDialogWinGameScrollerButton> buttons_[2];
  std::unique_ptr<qorText> text_;
  GameRange range_;
  int32_t shown_[kTablePersons] = {};
};

class KenoTicketDialog : public qorDialogBox {
 public:
  static constexpr int32_t kPersons = kTablePersons;
  static constexpr int32_t kTickets = kTicketsPerPerson;

  explicit KenoTicketDialog(CasinoRoom* room);
  ~KenoTicketDialog() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Step() override;

  void Build();
  void Open();
  void Refresh();
  void ReloadTickets();
  void SetNextGameText(int32_t number);
  void SetGameTimeText(int32_t ticks);
  int32_t GamesToResolveOpenTickets() const;
  void ResetInterval();
  void NewTicket();
  void DuplicateTicket();
  void DeleteTicket();
  void SubmitTicket();
  void Close();
  void StoreInterval();
  void SelectPlayer(int32_t person);
  void SetCurrentTicket(int32_t index);
  void ShowPayouts();
  void HidePayouts();
  void ChooseInterval(int32_t item);
  void ChooseKind(int32_t item);
  void ToggleSpecial();
  void TogglePick(int32_t number) { ticket_.TogglePick(number); }
  void ChoosePrice(int32_t item);
  void TypeGames(int32_t games) { ticket_.SetGames(games); }

  int32_t CountMarkedNumbers() const;
  int32_t GetTicketCount() const { return count_[person_]; }
  int32_t GetCurrentTicketIndex() const { return index_[person_]; }
  int32_t CurrentPerson() const { return person_; }
  int32_t Persons() const { return persons_; }
  const char* PersonName(int32_t i) const { return names_[i]; }
  KenoTicket& Ticket() { return ticket_; }
  const KenoTicketRecord* CurrentRecord() const { return ticket_.Record(); }
  bool HasChild() const { return child_ != nullptr; }
  KenoQuickPlayDialog* Child() const { return child_.get(); }

  // The controls (for the help line and tests).
  KenoNumberCheckBox* NumberBox(int32_t number) const { return boxes_[number - 1]; }
  KenoDialogButton* Button(int32_t code) const { return buttons_[code]; }
  qorPopUpButton* ListButton(int32_t which) const { return listButtons_[which]; }
  qorDropList* List(int32_t which) const { return lists_[which]; }
  KenoSpecialBetCheckBox* SpecialBox() const { return special_; }
  KenoItemScroller& Scroller(int32_t which) { return *itemScrollers_[which]; }
  const KenoItemScroller& Scroller(int32_t which) const { return *itemScrollers_[which]; }
  TicketScroller* Tickets() const { return ticketScroller_; }
  NumGamesEditBox* GamesBox() const { return gamesBox_; }
  KenoDialogPayoutButton* PayoutButton() const { return payoutButton_; }
  KenoPayoutDisplay* Payouts() const { return payouts_; }
  KenoDialogHelpText* Help() const { return help_; }
  KenoDialogWinGameScroller* Browser() const { return browser_.get(); }
  qorText* Text(int32_t which) const { return texts_[which]; }
  qorView* ResultStamp() const { return stamp_; }
  qorView* SpecialKindPicture() const { return specialKind_; }
  enum TextIndex : int32_t { kTitle, kNextGame, kGameTime, kCounter, kNet, kPicks, kRange, kCost, kBank, kTextCount };

 private:
  void LoadPlayers();
  void BuildScrollers();
  void UpdateButtons();
  /// The shown item of a list (its value, 0 when none).
  int32_t ListSelection(int32_t which) const;
  void SetListSelection(int32_t which, int32_t value);
  void EnableQuickPlay();
  const char* PersonNameOrEmpty() const { return persons_ > 0 ? names_[person_] : ""; }

  CasinoRoom* room_;
  KenoTicket ticket_;
  KenoNumberCheckBox* boxes_[kKenoNumbers] = {};
  KenoDialogButton* buttons_[5] = {};
  qorPopUpButton* listButtons_[2] = {};
  qorDropList* lists_[2] = {};
  KenoSpecialBetCheckBox* special_ = nullptr;
  TicketScroller* ticketScroller_ = nullptr;
  std::unique_ptr<KenoItemScroller> itemScrollers_[2];
  NumGamesEditBox* gamesBox_ = nullptr;
  std::unique_ptr<KenoDialogWinGameScroller> browser_;
  KenoDialogPayoutButton* payoutButton_ = nullptr;
  KenoPayoutDisplay* payouts_ = nullptr;
  KenoDialogHelpText* help_ = nullptr;
  qorText* texts_[kTextCount] = {};
  qorView* specialKind_ = nullptr;
  qorView* stamp_ = nullptr;
  KenoTicketRecord tickets_[kPersons][kTickets];
  char names_[kPersons][16] = {};
  int32_t index_[kPersons] = {};
  int32_t count_[kPersons] = {};
  int32_t persons_ = 0;
  int32_t person_ = 0;
  /// Quick play while it runs: stepped by this dialog, which deletes it in
  /// the frame after its last game.
  std::unique_ptr<KenoQuickPlayDialog> child_;
  bool built_ = false;
};

/// Plays the open tickets' games one per frame through the keno clock, with a
/// counter and a progress bar; the tickets dialog's child while it runs. In the
/// frame after its last game it hides itself and is done: the tickets dialog,
/// its owner, then deletes it.
class KenoQuickPlayDialog : public qorDialogBox {
 public:
  explicit KenoQuickPlayDialog(int32_t games);
  void Step() override;
  bool Done() const { return done_; }
  int32_t Total() const { return total_; }
  int32_t Played() const { return played_; }
  qorText* Counter() const { return counter_; }
  qorRect* Bar() const { return bar_; }

 private:
  int32_t total_;
  int32_t played_ = 0;
  bool done_ = false;
  qorText* counter_ = nullptr;
  qorRect* bar_ = nullptr;
};

/// The casino rooms' way to the dialog: opening it, its clock texts, and its
/// following the settlement and the payments. The shell installs it.
class KenoRoomDialogs : public RoomDialogs {
 public:
  bool OpenKenoTickets(CasinoRoom* room) override;
  void ShowKenoClock(int32_t gameNumber, int32_t ticksLeft, bool newGame) override;
  void ReloadKenoTickets() override;
  void RefreshKenoTickets() override;
};
KenoRoomDialogs& GetKenoRoomDialogs();

/// The open tickets dialog, null when none exists.
KenoTicketDialog* TheKenoTicketsDialog();
/// Opens it over the room (or shows it again); false when it cannot.
bool OpenKenoTicketsDialog(CasinoRoom* room);

}  // namespace keno
