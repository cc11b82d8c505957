#pragma once
// The casino's menu bar along the bottom of every casino room: the bar's
// picture with up to five pop-up buttons (exit, games, options, game actions,
// help; in internet mode options, preferences, chat, help, exit), each opening a
// menu built from the casino's menu table, chosen by the room the player is in.
// The games follow their state through the command operations (enable,
// disable, check, hot key, text); a chosen command is routed by the kind of the
// button whose menu holds it (see CasinoMenuCommands.cpp for the commands).
//
// The room makes the bar when it initialises (its buttons go into the current
// room's bottom plane), initialises it at (kBarX, kBarY) with kBarPriority,
// then Show and Refresh; while a modal plane is up it calls
// DisableButtons(nullptr) and EnableButtons afterwards.

#include <cstdint>

#include "casino/money/Money.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

class CasinoMenu;
class CasinoMenuHost;
class Gambler;

/// The handler kind of a bar button (its tag).
enum CasinoMenuKind : int32_t {
  kMenuKindExit = 0,
  kMenuKindGames = 1,
  kMenuKindOptions = 2,
  kMenuKindGameActions = 3,
  kMenuKindHelp = 4,
  kMenuKindChat = 5,
};

/// The casino's menu table (generated from the menu listing, ended by a record
/// of id -1) and its number of records before the end.
extern const MenuDefinition kCasinoMenuTable[];
extern const int32_t kCasinoMenuRecordCount;

/// The first record of the casino's table with that id, or null.
const MenuDefinition* FindCasinoMenuDefinition(int32_t id);
/// The id of the record for a button of that kind in that room (offline), or -1.
int32_t CasinoMenuIdForButton(int32_t kind, int32_t room);

/// A bar button: its tag is its handler kind.
class CasinoPopUpButton : public qorPopUpButton {
 public:
  CasinoPopUpButton(int32_t kind, CasinoMenu* bar);
  /// Closes the bar's other menus, then opens or closes its own.
  void Activate() override;
  int32_t GetKind() const { return GetTag(); }
  CasinoMenu* GetBar() const { return bar_; }

 private:
  CasinoMenu* bar_;
};

/// Every menu of the bar and all their submenus.
class CasinoPopUpMenu : public qorPopUpMenu {
 public:
  explicit CasinoPopUpMenu(int32_t style = 0);
  ~CasinoPopUpMenu() override;

  /// The table's first record of that id.
  const MenuDefinition* GetSubmenuDefinition(int32_t id) override;
  /// Routes the command by the kind of the owner button.
  void ItemChosen(int32_t command) override;
  /// A CasinoPopUpMenu of the same style.
  qorPopUpMenu* CreateSubmenu() override;

  /// The record for the owner button's kind and the bar's room; null for none.
  const MenuDefinition* GetDefinitionForButton();
  /// The bar of the owner button, or null.
  CasinoMenu* GetBar() const;

  // The handlers of the five kinds (CasinoMenuCommands.cpp).
  void DoExitCommand(int32_t command);
  void DoGamesCommand(int32_t command);
  void DoOptionsCommand(int32_t command);
  void DoGameActionCommand(int32_t command);
  void DoHelpCommand(int32_t command);
  void DoChatCommand(int32_t command);
  /// "Leaving": true on Yes, or at once at a table with no bet left to forfeit.
  bool ConfirmLeaveGame();
  /// Whether any seat of the room has a bet still to be settled.
  bool AnyBetOnTable();
  /// The person at seat 0 has at least $1,000 (bank plus what lies on the
  /// table when the room may be left now).
  bool CanAffordTournament();
  /// Stores the poker variant (0..6) in the human's poker block and saves.
  void SetPokerVariant(int32_t variant);
  void UncheckTutorialCharacters();

  /// The bar forgets this menu when it goes first (the room deletes planes).
  void SetBarLink(CasinoPopUpMenu** link) { barLink_ = link; }

 private:
  CasinoPopUpMenu** barLink_ = nullptr;
};

class CasinoMenu : public qorView {
 public:
  static constexpr int32_t kSlots = 5;
  static constexpr int32_t kBarX = 0;
  static constexpr int32_t kBarY = 450;
  static constexpr int32_t kBarPriority = 1000;
  static constexpr int32_t kButtonPriority = 1001;
  static constexpr int32_t kTextPriority = 1002;
  /// The name and bank texts of the machine rooms.
  static constexpr int32_t kTextX = 229;
  static constexpr int32_t kNameY = 449;
  static constexpr int32_t kBankY = 462;
  static constexpr int32_t kTextFont = 47;
  static constexpr int32_t kTextWidth = 125;
  static constexpr int32_t kTextHeight = 13;
  static constexpr int32_t kTextJustify = 5;

  /// Builds the buttons and menus for `room` (offline or `internet`); every
  /// part stays hidden. `host` (the room, not owned) answers the bar's
  /// questions and carries out the room's commands; it may be null.
  CasinoMenu(int32_t room, bool internet, CasinoMenuHost* host);
  /// Deletes the texts, buttons and menus.
  ~CasinoMenu() override;

  /// The bar picture of the room (table rooms or machine rooms).
  static int32_t BarViewFor(int32_t room);

  /// Also hides the buttons and texts.
  void Hide() override;
  /// The picture only; Refresh shows the buttons.
  void Show() override;
  /// Moves the picture only.
  void SetPosition(int32_t x, int32_t y) override;

  /// Shows the five buttons and the current gambler's name and bank.
  void Refresh();
  void HideButtons();
  /// Only "off" has a use: hides and deletes a clock the bar holds.
  void ShowClock(int32_t on);
  /// Closes the room's pop-ups, then disables every button but `keep`.
  void DisableButtons(qorPopUpButton* keep);
  void EnableButtons();

  void EnableCommand(int32_t command);
  void DisableCommand(int32_t command);
  void SetCommandChecked(int32_t command, bool checked);
  void SetCommandHotkey(int32_t command, char key);
  /// Sets the text of the command's item in the menu of that slot only.
  void SetCommandText(int32_t slot, int32_t command, const char* text);
  /// The hot keys of the room's game actions, loans and hint.
  void SetGameHotkeys();
  /// In the machine rooms: the gambler's name and "$" bank (null: no change).
  void ShowPlayerName(Gambler* gambler);
  int32_t IsAnyMenuOpen() const;
  void CloseMenus();

  /// The first slot whose menu tree holds the command, or -1.
  int32_t FindSlotOfCommand(int32_t command) const;
  /// The first item with that command in the menus of the bar, or null.
  qorPopUpMenuItem* FindCommand(int32_t command) const;
  CasinoPopUpButton* GetButton(int32_t slot) const { return InSlots(slot) ? buttons_[slot] : nullptr; }
  CasinoPopUpMenu* GetMenu(int32_t slot) const { return InSlots(slot) ? menus_[slot] : nullptr; }
  /// The slot of the button of that kind, or -1.
  int32_t SlotOfKind(int32_t kind) const;
  qorText* GetNameText() const { return nameText_; }
  qorText* GetBankText() const { return bankText_; }
  int32_t GetRoom() const { return room_; }
  bool IsInternet() const { return internet_; }
  CasinoMenuHost* GetHost() const { return host_; }

 private:
  static bool InSlots(int32_t slot) { return slot >= 0 && slot < kSlots; }
  /// Makes the buttons, menus and texts in the current room, all hidden.
  void Build();
  /// A button of that kind, view and place in `slot`, with the menu record
  /// `menuId` (-1: the record for its kind and the room).
  void AddButton(int32_t slot, int32_t kind, int32_t view, int32_t x, int32_t y, int32_t menuId);
  void MakeTexts();
  /// The room-dependent texts, checks and states of the offline menus.
  void ApplyRoomStates();

  int32_t room_;
  bool internet_;
  CasinoMenuHost* host_;
  bool built_ = false;
  CasinoPopUpButton* buttons_[kSlots] = {};
  CasinoPopUpMenu* menus_[kSlots] = {};
  qorText* nameText_ = nullptr;
  qorText* bankText_ = nullptr;
  qorView* clock_ = nullptr;
};
