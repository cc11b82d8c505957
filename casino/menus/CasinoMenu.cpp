/*
 * Builds the casino's menu bar for one room, offline or internet, and keeps its buttons, drop-down
 * menus, clock and player texts in step. The bar holds parallel arrays of buttons and menus by
 * slot; a slot may be empty, so loops over them test for null. Each button carries a kind, which
 * picks the menu record when none is given outright and later decides which handler receives a
 * chosen command. Commands are found by searching the built menus, so labels, check marks and
 * hotkeys can be set only after the buttons have been added.
 */
#include "casino/menus/CasinoMenu.h"

#include <cstring>

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/menus/CasinoMenuTables.h"
#include "casino/menus/MenuArt.h"
#include "casino/menus/MenuCommands.h"
#include "casino/room/RoomRules.h"
#include "framework/controls/qorPart.h"
#include "platform/system/StartupValues.h"

namespace {

// Negative because 0 is a real record, the games menu; AddButton takes any id from 0 up as an
// explicit record.
constexpr int32_t kNoRecord = -1;
/// The game rooms 0..11.
constexpr int32_t kGameRooms = 12;
/// Records of the exit, help and game-actions menus by game room.
constexpr int32_t kExitMenus[kGameRooms] = {151, 152, 154, 155, 156, 158, 159, 162, 153, 160, 157, 161};
// Indexed by room number like the tables on either side, so the three must stay in the same room
// order. Room 4, for example, has exit menu 156, help menu 118 and actions menu 500.
constexpr int32_t kHelpMenus[kGameRooms] = {110, 112, 114, 116, 118, 122, 124, 130, 137, 126, 120, 128};
constexpr int32_t kActionMenus[kGameRooms] = {424, 535, 422, 422, 500, 530, 520, 505, 422, 540, 540, 540};
constexpr int32_t kExitMenuElsewhere = 150;
constexpr int32_t kHelpMenuElsewhere = 105;
constexpr int32_t kGamesMenu = 0;
constexpr int32_t kOptionsMenuTables = 101;
constexpr int32_t kOptionsMenuElsewhere = 100;
constexpr int32_t kWaitingRoomMenu = 1000;
constexpr int32_t kPreferencesMenu = 1002;
constexpr int32_t kChatMenu = 1004;

/// Internet mode: the help and exit menus of the tables (any other room takes
/// the last one, the poker table's). The server's test table borrows the
/// poker table's menus but names itself in the leave item.
struct NetMenus {
  int32_t room;
  int32_t help;
  int32_t exit;
  const char* leaveText = nullptr;
};
constexpr int32_t kCommandLeavePokerGame = 1034;
constexpr NetMenus kNetMenus[] = {{kRoomBlackjack, 1015, 1025},
                                  {kRoomCraps, 1017, 1027},
                                  {kRoomPaiGow, 1019, 1029},
                                  {kRoomRoulette, 1021, 1031},
                                  {kRoomNetTestTable, 1023, 1033, "Leave Test Table"}};
// Same records as the test table's row but without a leave text, so the exit menu keeps the
// wording of its own record.
constexpr NetMenus kNetMenusElsewhere = {-1, 1023, 1033};

/// Internet buttons: all at y 452, one beside the other.
constexpr int32_t kNetButtonY = 452;
constexpr int32_t kWaitingButtonX = 177;

/// Commands the bar itself sets up.
constexpr int32_t kCommandSetup = roomcommand::kSetup;
constexpr int32_t kCommandTutorialCharacter = roomcommand::kTutorialCharacter;
constexpr int32_t kCommandLoans = roomcommand::kLoans;
constexpr int32_t kCommandHint = roomcommand::kHint;
constexpr char kLoansKey = 'l';
constexpr char kHintKey = 't';
/// The tutorial characters' items by character number 0..9.
constexpr int32_t kTutorialCharacterItems[10] = {602, 604, 605, 608, 606, 609, 610, 601, 607, 603};

bool IsMachineRoom(int32_t room) { return roomrules::IsMachineStyleRoom(room); }
bool IsTableRoom(int32_t room) {
  return room == kRoomBlackjack || room == kRoomCraps || room == kRoomPaiGow || room == kRoomRoulette;
}

// Never fails: a room without a row gets the fallback, so callers can use the reference unchecked.
const NetMenus& NetMenusFor(int32_t room) {
  for (const NetMenus& m : kNetMenus) {
    if (m.room == room) return m;
  }
  return kNetMenusElsewhere;
}

}  // namespace

// --- the table ------------------------------------------------------------------

const MenuDefinition* FindCasinoMenuDefinition(int32_t id) { return FindMenuDefinition(kCasinoMenuTable, id); }

// The tables have only twelve entries, so IsGameRoom must hold before a room number is used as an
// index. Any other room gets the general records: exit 150, help 105, actions 422. The chat kind
// has no case here and yields kNoRecord, which is why its button is added with an explicit record.
int32_t CasinoMenuIdForButton(int32_t kind, int32_t room) {
  const bool game = IsGameRoom(room);
  switch (kind) {
    case kMenuKindExit:
      return game ? kExitMenus[room] : kExitMenuElsewhere;
    case kMenuKindGames:
      return kGamesMenu;
    case kMenuKindOptions:
      return IsTableRoom(room) ? kOptionsMenuTables : kOptionsMenuElsewhere;
    case kMenuKindGameActions:
      return game ? kActionMenus[room] : 422;
    case kMenuKindHelp:
      return game ? kHelpMenus[room] : kHelpMenuElsewhere;
    default:
      return kNoRecord;
  }
}

// --- CasinoPopUpButton ------------------------------------------------------------

// The offline buttons' pictures all start at the bar's left end and overlap, so
// a button answers only where its picture is drawn.
CasinoPopUpButton::CasinoPopUpButton(int32_t kind, CasinoMenu* bar) : qorPopUpButton(kind), bar_(bar) {
  SetPixelHit(1);
}

void CasinoPopUpButton::Activate() {
  if (bar_) {
    // Closes the bar's other open menus first, so that two are not left open at once. The button's
    // own menu is skipped and left to the base class.
    for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) {
      CasinoPopUpMenu* menu = bar_->GetMenu(slot);
      if (menu && menu != GetMenu() && menu->IsShown()) menu->Close();
    }
  }
  qorPopUpButton::Activate();
}

// --- CasinoPopUpMenu --------------------------------------------------------------

CasinoPopUpMenu::CasinoPopUpMenu(int32_t style) : qorPopUpMenu(style, 0) {}

CasinoPopUpMenu::~CasinoPopUpMenu() {
  // Clears the bar's slot when the menu is deleted by someone else, so the bar keeps no dangling
  // pointer. The comparison leaves the slot alone if it has been emptied or now holds another
  // menu.
  if (barLink_ && *barLink_ == this) *barLink_ = nullptr;
}

const MenuDefinition* CasinoPopUpMenu::GetSubmenuDefinition(int32_t id) { return FindCasinoMenuDefinition(id); }

// Submenus are of this same class, so their own submenus are also looked up in the casino's table.
qorPopUpMenu* CasinoPopUpMenu::CreateSubmenu() { return new CasinoPopUpMenu(style_); }

// The bar is reached through the owner button; a menu without one, or with a button of another
// class, has no bar and gets null.
CasinoMenu* CasinoPopUpMenu::GetBar() const {
  auto* button = dynamic_cast<CasinoPopUpButton*>(GetOwnerButton());
  return button ? button->GetBar() : nullptr;
}

// Works out the record from the button's kind and the bar's current room, so it needs the owner
// button to be set first.
const MenuDefinition* CasinoPopUpMenu::GetDefinitionForButton() {
  qorPopUpButton* button = GetOwnerButton();
  CasinoMenu* bar = GetBar();
  if (!button || !bar) return nullptr;
  return FindCasinoMenuDefinition(CasinoMenuIdForButton(button->GetTag(), bar->GetRoom()));
}

// The kind of the owner button, not the command number, selects the handler. The internet bar's
// options and preferences buttons share one kind, so both end in DoOptionsCommand. Without an
// owner button the command is dropped.
void CasinoPopUpMenu::ItemChosen(int32_t command) {
  qorPopUpButton* button = GetOwnerButton();
  if (!button) return;
  switch (button->GetTag()) {
    case kMenuKindExit:
      DoExitCommand(command);
      break;
    case kMenuKindGames:
      DoGamesCommand(command);
      break;
    case kMenuKindOptions:
      DoOptionsCommand(command);
      break;
    case kMenuKindGameActions:
      DoGameActionCommand(command);
      break;
    case kMenuKindHelp:
      DoHelpCommand(command);
      break;
    case kMenuKindChat:
      DoChatCommand(command);
      break;
    default:
      break;
  }
}

// --- CasinoMenu -------------------------------------------------------------------

CasinoMenu::CasinoMenu(int32_t room, bool internet, CasinoMenuHost* host)
    : room_(room), internet_(internet), host_(host) {
  SetView(BarViewFor(room));
  // Comes after the initialisers because the menus ask the bar for its room while it is still
  // being built.
  Build();
}

CasinoMenu::~CasinoMenu() {
  qorDeletePart(clock_);
  qorDeletePart(nameText_);
  qorDeletePart(bankText_);
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    CasinoPopUpMenu* menu = menus_[slot];
    // Emptied before the delete, so the menu's destructor finds nothing to clear through its bar
    // link.
    menus_[slot] = nullptr;
    delete menu;
    qorDeletePart(buttons_[slot]);
  }
}

int32_t CasinoMenu::BarViewFor(int32_t room) {
  return IsMachineRoom(room) ? kMenuBarMachinePicture : kMenuBarTablePicture;
}

void CasinoMenu::AddButton(int32_t slot, int32_t kind, int32_t view, int32_t x, int32_t y, int32_t menuId) {
  auto* button = new qorPart<CasinoPopUpButton>(&buttons_[slot], kind, this);
  buttons_[slot] = button;
  button->SetView(view);
  button->SetCels(0, 1, 2, 0);
  button->InitWithLabel(0, 0);
  button->SetPosition(x, y);
  button->SetPriority(kButtonPriority);
  button->Hide();
  auto* menu = new CasinoPopUpMenu(0);
  menus_[slot] = menu;
  menu->SetBarLink(&menus_[slot]);
  // Must precede the definition lookup: GetDefinitionForButton returns null without an owner
  // button, and the menu would stay empty.
  menu->SetOwnerButton(button);
  const MenuDefinition* definition =
      menuId >= 0 ? FindCasinoMenuDefinition(menuId) : menu->GetDefinitionForButton();
  if (definition) menu->Build(definition);
}

void CasinoMenu::MakeTexts() {
  auto make = [](qorText** link, int32_t y) {
    qorText* text = new qorPart<qorText>(link);
    *link = text;
    text->InitWithText(kTextFont, "", kTextWidth, kTextHeight, kTextX, y, kTextPriority, kTextJustify);
    // The whole line shows, whatever the font's leading.
    if (text->GetLineHeight() > kTextHeight) text->SetHeight(text->GetLineHeight());
    text->Hide();
  };
  make(&nameText_, kNameY);
  make(&bankText_, kBankY);
}

void CasinoMenu::Build() {
  // A second call would overwrite the slots and lose the parts already in them.
  if (built_) return;
  built_ = true;
  if (IsMachineRoom(room_)) MakeTexts();
  // Tested before the internet flag, so the waiting room gets its single exit button in either
  // mode. Slots 1 to 4 stay empty.
  if (room_ == kRoomNetworkWaiting) {
    AddButton(0, kMenuKindExit, kNetExitButtonPicture, kWaitingButtonX, kNetButtonY, kWaitingRoomMenu);
  } else if (internet_) {
    // The options button passes kNoRecord, so its menu follows from the room: 101 at the four
    // tables, 100 elsewhere. The other four name their records directly.
    const NetMenus& net = NetMenusFor(room_);
    struct NetButton {
      int32_t kind, view, x, menu;
    };
    const NetButton buttons[kSlots] = {
        {kMenuKindOptions, kNetOptionsButtonPicture, 61, kNoRecord},
        {kMenuKindOptions, kNetPreferencesButtonPicture, 90, kPreferencesMenu},
        {kMenuKindChat, kNetChatButtonPicture, 119, kChatMenu},
        {kMenuKindHelp, kNetHelpButtonPicture, 148, net.help},
        {kMenuKindExit, kNetExitButtonPicture, 177, net.exit},
    };
    for (int32_t slot = 0; slot < kSlots; ++slot) {
      const NetButton& b = buttons[slot];
      AddButton(slot, b.kind, b.view, b.x, kNetButtonY, b.menu);
    }
    if (net.leaveText) SetCommandText(SlotOfKind(kMenuKindExit), kCommandLeavePokerGame, net.leaveText);
  } else {
    constexpr int32_t kViews[kSlots] = {kBarExitButtonPicture, kBarGamesButtonPicture, kBarOptionsButtonPicture,
                                        kBarActionsButtonPicture, kBarHelpButtonPicture};
    // The slot number doubles as the kind here, so the order of kViews must match the numbering of
    // the menu kinds.
    for (int32_t slot = 0; slot < kSlots; ++slot) AddButton(slot, slot, kViews[slot], 0, kBarY - 1, kNoRecord);
    ApplyRoomStates();
  }
  // Last, because a hotkey is set on an existing item and is ignored if the item is not in any
  // menu yet.
  SetGameHotkeys();
}

void CasinoMenu::ApplyRoomStates() {
  if (IsTableRoom(room_)) {
    // The 16 extra characters hold the suffix, nine characters and the terminator, provided
    // RoomName stays within kRoomNameSize.
    char name[kRoomNameSize + 16] = "Pai Gow";
    if (room_ != kRoomPaiGow) {
      if (Game* game = GetCasinoGame()) game->RoomName(room_, name);
    }
    std::strcat(name, " Setup...");
    SetCommandText(SlotOfKind(kMenuKindOptions), kCommandSetup, name);
  }
  if (room_ == kRoomPoker) {
    Game* game = GetCasinoGame();
    // Outside tutorial mode there is no character to choose, so the item is disabled. In tutorial
    // mode the stored number picks the item to check: character 3 checks item 608. Numbers from 10
    // up are ignored, as the table has ten entries.
    if (!game || !game->IsTutorialMode()) {
      DisableCommand(kCommandTutorialCharacter);
    } else if (GameBlock* block = game->GetGameBlock(kRoomPoker, 0)) {
      const int32_t character = block->GetU16(block::kPokerTutorialCharacter);
      if (character >= 0 && character < 10) SetCommandChecked(kTutorialCharacterItems[character], true);
    }
  }
  if (Startup().win32s) {
    if (CasinoPopUpButton* help = GetButton(SlotOfKind(kMenuKindHelp))) help->Disable();
  }
}

void CasinoMenu::SetGameHotkeys() {
  // These two apply to every room whose menus contain the command; the table then adds the keys
  // that belong to this room alone.
  SetCommandHotkey(kCommandLoans, kLoansKey);
  SetCommandHotkey(kCommandHint, kHintKey);
  for (int32_t i = 0; i < kCasinoMenuHotkeyCount; ++i) {
    const MenuHotkey& key = kCasinoMenuHotkeys[i];
    if (key.room == room_) SetCommandHotkey(key.command, static_cast<char>(key.key));
  }
}

void CasinoMenu::Hide() {
  qorView::Hide();
  // The buttons and texts are separate views, so hiding the bar has to hide them too. Show brings
  // back only the bar itself; Refresh restores the rest.
  HideButtons();
}

void CasinoMenu::Show() { qorView::Show(); }

void CasinoMenu::SetPosition(int32_t x, int32_t y) { qorView::SetPosition(x, y); }

void CasinoMenu::Refresh() {
  for (CasinoPopUpButton* button : buttons_) {
    if (button) button->Show();
  }
  // The texts appear only if the bar is already visible, so call Show before Refresh.
  if (host_) ShowPlayerName(host_->GetCurrentGambler());
}

void CasinoMenu::HideButtons() {
  for (CasinoPopUpButton* button : buttons_) {
    if (button) button->Hide();
  }
  if (nameText_) nameText_->Hide();
  if (bankText_) bankText_->Hide();
}

void CasinoMenu::ShowClock(int32_t on) {
  // Applies to switching off as well: while the bar is hidden, or in internet mode, the call
  // changes nothing.
  if (internet_ || IsHidden()) return;
  if (!on) {
    qorDeletePart(clock_);
    return;
  }
  // Repeated calls to switch the clock on keep the one already shown.
  if (clock_) return;
  clock_ = new qorPart<qorView>(&clock_);
  clock_->InitWithView(kMenuBarClockPicture, GetX(), GetY(), kTextPriority);
  clock_->Show();
}

// Closes the open pop-ups, the host's and then the bar's own, before disabling. A null `keep`
// disables all the buttons.
void CasinoMenu::DisableButtons(qorPopUpButton* keep) {
  if (host_) host_->CloseAllPopUps();
  CloseMenus();
  for (CasinoPopUpButton* button : buttons_) {
    if (button && button != keep) button->Disable();
  }
}

void CasinoMenu::EnableButtons() {
  for (CasinoPopUpButton* button : buttons_) {
    if (button) button->Enable();
  }
  if (Startup().win32s && buttons_[kSlots - 1]) buttons_[kSlots - 1]->Disable();
}

// If several menus contain the command, the lowest slot wins.
int32_t CasinoMenu::FindSlotOfCommand(int32_t command) const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (menus_[slot] && menus_[slot]->FindItemByValue(command)) return slot;
  }
  return -1;
}

// Null when no menu of this room has the command. The setters below then do nothing, so callers
// need not know which rooms offer it.
qorPopUpMenuItem* CasinoMenu::FindCommand(int32_t command) const {
  const int32_t slot = FindSlotOfCommand(command);
  return slot < 0 ? nullptr : menus_[slot]->FindItemByValue(command);
}

// Returns the first match: on the internet bar the options kind gives slot 0, although the
// preferences button in slot 1 has the same kind.
int32_t CasinoMenu::SlotOfKind(int32_t kind) const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (buttons_[slot] && buttons_[slot]->GetKind() == kind) return slot;
  }
  return -1;
}

void CasinoMenu::EnableCommand(int32_t command) {
  if (qorPopUpMenuItem* item = FindCommand(command)) item->Enable();
}

void CasinoMenu::DisableCommand(int32_t command) {
  if (qorPopUpMenuItem* item = FindCommand(command)) item->Disable();
}

void CasinoMenu::SetCommandChecked(int32_t command, bool checked) {
  qorPopUpMenuItem* item = FindCommand(command);
  if (!item) return;
  if (checked) item->ShowCheckMark();
  else item->RemoveCheckMark();
}

void CasinoMenu::SetCommandHotkey(int32_t command, char key) {
  if (qorPopUpMenuItem* item = FindCommand(command)) item->SetHotkey(key);
}

void CasinoMenu::SetCommandText(int32_t slot, int32_t command, const char* text) {
  CasinoPopUpMenu* menu = GetMenu(slot);
  if (!menu || !text) return;
  if (qorPopUpMenuItem* item = menu->FindItemByValue(command)) item->SetText(text);
}

void CasinoMenu::ShowPlayerName(Gambler* gambler) {
  // Only machine rooms create the two texts, so elsewhere this returns at once.
  if (!gambler || !nameText_ || !bankText_) return;
  nameText_->SetTextFitted(gambler->GetName());
  // Starts at zero, which is the amount shown for a gambler without a bank.
  Money money{};
  if (gambler->GetBank()) gambler->GetBank()->GetMoney(&money);
  bankText_->SetText(MoneyText(money).c_str());
  // A hidden bar still takes the new name and amount, but the texts stay hidden until a later call
  // finds it visible.
  if (IsVisible()) {
    nameText_->Show();
    bankText_->Show();
  }
}

int32_t CasinoMenu::IsAnyMenuOpen() const {
  for (CasinoPopUpMenu* menu : menus_) {
    if (menu && menu->IsShown()) return 1;
  }
  return 0;
}

void CasinoMenu::CloseMenus() {
  for (CasinoPopUpMenu* menu : menus_) {
    if (menu) menu->Close();
  }
}
