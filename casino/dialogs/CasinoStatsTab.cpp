/*
 * Lists the saved players beside their money totals and shows, for the selected one, overall lines
 * and lines for one chosen game. Init builds the page once and fills the list from the player
 * files. Selecting a player or a game leads to UpdateStats, which takes both choices from the
 * controls, loads that player's file afresh and has BuildStatLines compose the text. The figures
 * therefore come from the saved file, not from the working record, which supplies just the name to
 * select. While the tab is checked the dialog's Apply button is disabled.
 */
#include "casino/dialogs/CasinoStatsTab.h"

#include <cstdio>
#include <strings.h>

#include "casino/Game.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GameDialogView.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OptionLists.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

using namespace dialoglook;

namespace {

constexpr int32_t kPageX = 11, kPageY = 54, kPagePriority = 2;
constexpr int32_t kTabX = 207, kTabY = 39;
constexpr int32_t kHeadingX = 197, kHeadingY = 64, kTextPriority = 3;
constexpr const char* kFootnote = "* Total net minus tournament prize money";
constexpr int32_t kFootnoteX = 196, kFootnoteY = 275, kFootnoteWidth = 240;  // one line in the body font
constexpr int32_t kGamesX = 196, kGamesY = 161, kControlPriority = 4;
constexpr int32_t kCaptionRaise = 2;
constexpr int32_t kWinnersX = 20, kWinnersY = 311, kWinnersPriority = 5;
constexpr int32_t kListUp = kScrollUpPicture, kListDown = kScrollDownPicture, kListThumb = kScrollVerticalThumbPicture;
constexpr int32_t kListX = 18, kListY = 60, kScrollX = 166, kScrollY = 62, kScrollHeight = 225;
constexpr int32_t kRowWidth = 145, kRowX = 21, kRowY = 63, kRowTextOffset = 4, kRowHeight = 15;
constexpr int32_t kSelectedRowFont = 49;
constexpr int32_t kLineX = 207, kLineY0 = 80, kGameLineY0 = 180, kLineDy = 13, kLineWidth = 215, kLineHeight = 15;
constexpr int32_t kMaxPlayerFiles = 100;

/// Each game's game-play net and tournament winnings (-1: none).
struct GameNets {
  // Byte offsets into a game's block, not amounts.
  int32_t net, tournament;
};
// Indexed by game number, so the rows must keep the order of PlayerRecord::games. The five rows
// with -1 have a single net figure.
constexpr GameNets kGameNets[10] = {
    {block::kBjNet, block::kBjTournamentWinnings},       {block::kCrapsNet, block::kCrapsTournamentWinnings},
    {block::kMachineNet, -1},                            {block::kPaiGowNet, block::kPaiGowTournamentWinnings},
    {block::kPokerNet, block::kPokerTournamentWinnings}, {block::kRouletteNet, block::kRouletteTournamentWinnings},
    {block::kMachineNet, -1},                            {block::kMachineNet, -1},
    {block::kMachineNet, -1},                            {block::kMachineNet, -1}};

CasinoStatsTab* OpenStatsTab() {
  GameDialogView* dialog = GetGameDialogView();
  return dialog ? dialog->GetStatsTab() : nullptr;
}

std::string Amount(const char* label, const Money& amount) { return label + MoneyText(amount); }

// Orders rows by name without regard to case. A row that is not a text compares equal to any
// other.
int CompareRowNames(const qorObject* a, const qorObject* b) {
  auto* x = dynamic_cast<qorText*>(const_cast<qorObject*>(a));
  auto* y = dynamic_cast<qorText*>(const_cast<qorObject*>(b));
  if (!x || !y) return 0;
  return strcasecmp(x->GetText(), y->GetText());
}

/// The games list's entry for the current room.
int32_t StartingEntry() {
  const DialogHost* room = CurrentDialogHost();
  const int32_t number = room ? room->GetRoomNumber() : -1;
  // Rooms 0 to 7 map to consecutive menu entries, so room 3 gives 434. The horse racing room and
  // the range tested below have entries of their own, and an unknown room or none gives 431.
  if (number >= 0 && number <= 7) return 431 + number;
  if (number == kRoomHorseRacing) return 440;
  if (number >= kRoomDizizAdizid && number <= kRoomDovurOdeRova) return 441;
  return 431;
}

}  // namespace

void PlayerListBox::OnSelect(int32_t) {
  // The row number is ignored, because UpdateStats asks the list for its selected text. The games
  // list below works the same way.
  if (CasinoStatsTab* tab = OpenStatsTab()) tab->UpdateStats();
}

void GamesDropList::ItemChosen(int32_t) {
  if (CasinoStatsTab* tab = OpenStatsTab()) tab->UpdateStats();
}

void HOFButton::Activate() {
  if (DialogHost* room = CurrentDialogHost()) room->ShowHallOfFame();
}

// The page's controls are page items the tab owns; the games list is a plane of
// its own that the room may delete first, so it is tethered.
CasinoStatsTab::~CasinoStatsTab() {
  // The slot is null already if the room deleted the list first.
  DeleteTethered(games_);
}

void CasinoStatsTab::Init() {
  qorTab::Init();
  // A new view initialises the tab again (the look changes with the
  // selection): the page is built once.
  if (background_) return;
  qorPlane* plane = GetPlane();
  background_ = MakePageItem<qorView>();
  background_->SetPlane(plane);
  background_->InitWithView(kStatsPagePicture, kPageX, kPageY, kPagePriority);
  background_->Hide();
  heading_ = MakePageItem<qorText>();
  heading_->SetPlane(plane);
  InitFittedText(heading_, kHeadingFont, "Overall", kHeadingX, kHeadingY, kTextPriority);
  heading_->Hide();
  footnote_ = MakePageItem<qorText>();
  footnote_->SetPlane(plane);
  footnote_->InitWithText(kBodyFont, kFootnote, kFootnoteWidth, kLineHeight, kFootnoteX, kFootnoteY, kTextPriority, 0x11);
  footnote_->Hide();

  gamesButton_ = MakePageItem<qorPopUpButton>(0);
  gamesButton_->SetPlane(plane);
  gamesButton_->SetLabelFonts(kBodyFont, -1, kDisabledBodyFont);
  gamesButton_->SetLabel("");
  gamesButton_->SetView(kWideDropButtonPicture);
  gamesButton_->InitWithLabel(0, 0);
  gamesButton_->SetPriority(kControlPriority);
  gamesButton_->SetPosition(kGamesX, kGamesY);
  gamesButton_->SetCaption("Specific Game:", kHeadingFont);
  // Moves the caption up 2 from where SetCaption placed it.
  if (qorText* caption = gamesButton_->GetCaption()) caption->SetPosition(caption->GetX(), caption->GetY() - kCaptionRaise);
  gamesButton_->Hide();
  // Passing the address of games_ lets the slot be cleared when the room deletes the list before
  // the tab.
  games_ = new GamesDropList(&games_);
  games_->SetOwnerButton(gamesButton_);
  games_->Build(FindMenuDefinition(kStatsGamesList, setuplist::kStatsGames));
  games_->SetItemFonts(kBodyFont, kDisabledBodyFont, kHighlightedItemFont);

  winners_ = MakePageItem<HOFButton>();
  InitDialogButton(plane, winners_, "Winners", kWinnersX, kWinnersY, kWinnersPriority, false);
  // list_ is still null here, and UpdateStats returns at once without it, so this sets the
  // starting game and no statistics are loaded yet.
  games_->SetSelection(StartingEntry());

  list_ = MakePageItem<PlayerListBox>();
  list_->SetPlane(plane);
  list_->InitParts(kListUp, kListDown, kListThumb);
  list_->SetPriority(kControlPriority);
  list_->SetBackgroundView(kPlayerListPicture);
  list_->SetBackgroundPosition(kListX, kListY);
  list_->SetScrollPosition(kScrollX, kScrollY);
  list_->SetScrollHeight(kScrollHeight);
  list_->SetRowWidth(kRowWidth);
  list_->SetRowOrigin(kRowX, kRowY);
  list_->SetRowTextOffset(kRowTextOffset);
  FillPlayerList();

  for (int32_t i = 0; i < kLines; ++i) {
    lines_[i] = MakePageItem<qorText>();
    lines_[i]->SetPlane(plane);
    const int32_t y = i < 5 ? kLineY0 + kLineDy * i : kGameLineY0 + kLineDy * (i - 5);
    lines_[i]->InitWithText(kBodyFont, "", kLineWidth, kLineHeight, kLineX, y, kControlPriority, qorText::kJustifyLeft | qorText::kJustifyTop);
    lines_[i]->Hide();
  }
  GameDialogView* dialog = GetGameDialogView();
  // Done after the lines exist, because UpdateStats skips missing ones and an earlier selection
  // would have had nowhere to show its figures.
  list_->SelectText(dialog ? dialog->GetPlayerRecord(0)->name : "", 1);
}

void CasinoStatsTab::FillPlayerList() {
  Game* game = GetCasinoGame();
  if (!game || !list_) return;
  // Tries file numbers 0 to 99 and passes over those that do not load, so gaps in the numbering do
  // not end the list.
  for (int32_t n = 0; n < kMaxPlayerFiles; ++n) {
    PlayerRecord record;
    if (!game->LoadPlayer(&record, PlayerFileName(n).c_str())) continue;
    // One byte larger than kNameSize and zero-filled, which leaves room for a full-length name and
    // its terminator.
    char name[kNameSize + 1] = {};
    CopyName(name, sizeof name, record.name);
    auto* row = new PlayerListText();
    list_->AddRow(row);
    row->Init();
    row->SetFonts(kBodyFont, kSelectedRowFont);
    row->SetText(name);
    row->SetHeight(kRowHeight);
    row->SetPriority(kControlPriority);
  }
  // Sorted once, after the last row is in. The list is then hidden because the tab may not be the
  // one on display; RefreshPlayerList shows it again when it is.
  list_->SortRows(CompareRowNames);
  list_->Hide();
}

void CasinoStatsTab::RefreshPlayerList() {
  if (!list_) return;
  // Old rows must go first, since FillPlayerList adds to whatever the list already holds.
  list_->RemoveAllRows();
  FillPlayerList();
  if (IsChecked()) list_->Show();
}

void CasinoStatsTab::Show() {
  ApplyTabLook(this, kTabX, kTabY);
  qorTab::Show();
  CloseLists();
}

void CasinoStatsTab::CloseLists() {
  if (games_ && games_->IsShown()) games_->Close();
}

void CasinoStatsTab::Check() {
  GameDialogView* dialog = GetGameDialogView();
  // Returns the selection to the player of working record 0 each time the tab is chosen, whoever
  // was being looked at before.
  if (list_ && dialog) list_->SelectText(dialog->GetPlayerRecord(0)->name, 1);
  qorTab::Check();
  if (dialog && dialog->GetButton(GameDialogView::kApplyButton)) dialog->GetButton(GameDialogView::kApplyButton)->Disable();
}

void CasinoStatsTab::Uncheck() {
  qorTab::Uncheck();
  GameDialogView* dialog = GetGameDialogView();
  // Undoes what Check did, so the other tabs find Apply enabled.
  if (dialog && dialog->GetButton(GameDialogView::kApplyButton)) dialog->GetButton(GameDialogView::kApplyButton)->Enable();
}

int32_t CasinoStatsTab::GetChosenGame() const {
  // The selection is a menu command, which kStatsGames translates to a game number. No selection
  // or an unlisted command falls back to game 0.
  const int32_t selection = games_ ? games_->GetSelection() : -1;
  for (const StatsGame& entry : kStatsGames)
    if (entry.command == selection) return entry.game;
  return 0;
}

void CasinoStatsTab::UpdateStats() {
  Game* game = GetCasinoGame();
  if (!game || !list_) return;
  const char* name = list_->GetSelectedText();
  if (!name || !*name) return;
  char file[kFileNameSize + 1] = {};
  // file was zeroed beforehand, so an empty string afterwards means no file was found for the
  // name.
  game->FindPlayerFile(name, file);
  PlayerRecord record;
  std::string lines[kLines];
  if (!file[0] || !game->LoadPlayer(&record, file)) {
    // The other strings are still empty, so the loop below also clears the figures of the player
    // shown before.
    lines[0] = "This player's file can no longer be read.";
  } else {
    BuildStatLines(record, GetChosenGame(), lines);
  }
  for (int32_t i = 0; i < kLines; ++i)
    if (lines_[i]) lines_[i]->SetText(lines[i].c_str());
}

CasinoStatsTab::Nets CasinoStatsTab::SumNets(const PlayerRecord& record) {
  Nets nets;
  for (int32_t g = 0; g < 10; ++g) {
    nets.gamePlay = MoneyAdd(nets.gamePlay, record.games[g].GetMoney(static_cast<size_t>(kGameNets[g].net)));
    // Games without tournament winnings add to game play alone.
    if (kGameNets[g].tournament >= 0)
      nets.tournament =
          MoneyAdd(nets.tournament, record.games[g].GetMoney(static_cast<size_t>(kGameNets[g].tournament)));
  }
  // The total is the sum of the two parts, so the three figures always agree: 300 from play and
  // -50 from tournaments make 250.
  nets.total = MoneyAdd(nets.gamePlay, nets.tournament);
  return nets;
}

void CasinoStatsTab::BuildStatLines(const PlayerRecord& record, int32_t game, std::string lines[kLines]) {
  const Nets nets = SumNets(record);
  lines[0] = Amount("Bankroll: ", record.bank);
  lines[1] = Amount("Total net: ", nets.total);
  lines[2] = Amount("Game play net*: ", nets.gamePlay);
  lines[3] = Amount("Tournament net: ", nets.tournament);
  lines[4].clear();
  if (record.loanOut) {
    // The file's own credit level: the player need not be seated.
    const int32_t level = record.creditLevel >= 0 && record.creditLevel < kCreditLevels ? record.creditLevel : 0;
    const int32_t loan = kLoanAmounts[level];
    lines[4] = Amount("Loan balance: ", MakeMoney(loan, 0));
  }
  // Clears the game block first, because the returns below leave some of its lines unset and a
  // caller's old text would otherwise remain.
  for (int32_t i = 5; i < kLines; ++i) lines[i].clear();
  if (game < 0 || game >= 10) return;
  const GameBlock& b = record.games[game];
  const Money net = b.GetMoney(static_cast<size_t>(kGameNets[game].net));
  // For a game with no tournament figure the net is the whole story, so one line is enough.
  if (kGameNets[game].tournament < 0) {
    lines[5] = Amount("Total net: ", net);
    return;
  }
  const Money won = b.GetMoney(static_cast<size_t>(kGameNets[game].tournament));
  lines[5] = Amount("Total net: ", MoneyAdd(net, won));
  lines[6] = Amount("Game play net: ", net);
  lines[7] = Amount("Tournament winnings: ", won);
  if (game == kGameBlackjack) {
    lines[8] = Amount("Net when True Count was negative: ", b.GetMoney(block::kBjNetCountNegative));
    lines[9] = Amount("Net when True Count was zero: ", b.GetMoney(block::kBjNetCountZero));
    lines[10] = Amount("Net when True Count was positive: ", b.GetMoney(block::kBjNetCountPositive));
  }
}
