// The networked table's controller: its seats, game type, limits, dealer and
// the clearing of the table.

#include "netpoker/KIVPokerGame.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

KIVPokerGame* gGame = nullptr;

// One dealt game type. The rows with fridayNight set repeat the others with 7 added to the type,
// so 5 and 12 share structure, family and highLow.
struct GameTypeRow {
  int32_t type, fridayNight, structure, family, highLow;
};
// The game types the table deals.
constexpr GameTypeRow kGameTypes[] = {
    {0, 0, kStructureHoldem, kFamilyHoldem, 0}, {3, 0, kStructureStud, kFamilyStud, 0},
    {5, 0, kStructureDraw, kFamilyDraw, 0},     {6, 0, kStructureDraw, kFamilyDraw, 1},
    {7, 1, kStructureHoldem, kFamilyHoldem, 0}, {10, 1, kStructureStud, kFamilyStud, 0},
    {12, 1, kStructureDraw, kFamilyDraw, 0},    {13, 1, kStructureDraw, kFamilyDraw, 1},
};

// The small blind grows by this much per limit level: level 3 gives 3 x 125 = 375.
constexpr int32_t kSmallBlindStep = 125;
constexpr int32_t kStartingBank = 5000;
/// The order in which the local table fills its computer seats.
constexpr int32_t kComputerSeatOrder[7] = {0, 1, 2, 3, 4, 6, 7};
constexpr int32_t kDefaultDeckX = 60, kDefaultDeckY = -40;
constexpr int32_t kHintPriority = 4;

// Does nothing while there is no application or window, so the table can be cleared before or
// after they exist.
void RedrawAll() {
  if (VApplication* app = GetApplication()) {
    if (Window* window = app->GetWindow()) window->InvalidateAll();
  }
}

// Makes a centred or otherwise justified text that starts hidden; whoever wants it seen must call
// Show. The plane is set before the text is initialised, and is left alone when the room has none.
std::unique_ptr<qorText> TableText(int32_t font, int32_t x, int32_t y, int32_t w, int32_t h, int32_t justify,
                                   int32_t priority, const char* text) {
  auto t = std::make_unique<qorText>();
  if (qorPlane* plane = casinoroom::TablePlane()) t->SetPlane(plane);
  t->InitWithText(font, text, w, h, x, y, priority, justify);
  t->Hide();
  return t;
}

}  // namespace

KIVPokerGame* TheKIVGame() { return gGame; }

const char* KIVGameTitle(int32_t type) {
  static const char* const kTitles[] = {"Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7-Card Stud",
                                        "7-Card Stud Hi-Lo", "5-Card Draw", "5-Card Draw Lowball"};
  // Types 0 to 13 run twice through the seven titles: 5 and 12 both give 12 % 7 = 5, the title
  // "5-Card Draw".
  if (type >= 0 && type <= 13) return kTitles[type % 7];
  switch (type) {
    case 14: return "5-Card Draw Jacks or Better";
    case 15: return "5-Card Stud";
    case 16: return "Baseball";
    case 17: return "High Chicago";
    case 18: return "Murder";
    case 19: return "The Bitch";
    case 20: return "Cincinnati";
    case 21: return "   Criss Cross";
    case 22: return "Pass the Trash";
    default: return "";
  }
}

// Online the dealer starts at the fixed seat 7, while a local table draws one at random.
// dealerSeed_ is drawn separately and serves MoveHomeDealer until a dealer has been recorded.
KIVPokerGame::KIVPokerGame()
    : dealerSeed_(static_cast<int32_t>(RandomRange(8))),
      dealer_(IsOnline() ? 7 : static_cast<int32_t>(RandomRange(8))) {}

// Takes the table down in order of dependence: the lists and players that point at cards go before
// the deck that owns them.
KIVPokerGame::~KIVPokerGame() {
  pending_.clear();
  muck_.clear();
  // The seats' cards point into the deck: the players go first.
  for (auto& p : players_) p.reset();
  deck_.reset();
  if (KIVRoomPoker* room = TheKIVRoom()) room->HidePhaseDialogs();
  // Another game may have registered itself since, and its pointer must survive this one's end.
  if (gGame == this) gGame = nullptr;
}

// Registers the table, chooses the first game, then makes the deck, the table's texts and
// pictures, and last the players. ResetForNewGame uses the players, so it must come after this.
void KIVPokerGame::Setup() {
  // Set first, so TheKIVGame() already answers with this table while the rest is being made.
  gGame = this;
  SetPlayCommands(0, 0);
  SelectGame(kGameHomeDraw);
  // A run driven by a script deals the same hands, and takes as long, every time.
  if (const std::optional<uint32_t> seed = casinoroom::DeckSeed()) deck_ = std::make_unique<KIVPokerDeck>(*seed);
  else deck_ = std::make_unique<KIVPokerDeck>();
  muck_.clear();
  constexpr int32_t kCentre = qorText::kJustifyCentre | qorText::kJustifyMiddle;
  potText_ = TableText(art::kSeatFont, 0, 160, 640, 20, kCentre, kHintPriority, "$0");
  potPanel_ = std::make_unique<qorView>();
  if (qorPlane* plane = casinoroom::TablePlane()) potPanel_->SetPlane(plane);
  potPanel_->SetView(art::kPotPanelPicture);
  potPanel_->Init();
  potPanel_->SetPriority(3);
  // Half the panel's width is taken from 320 to centre it over the 640 wide pot text.
  potPanel_->SetPosition(320 - art::kPotPanelWidth / 2, 161);
  potPanel_->Hide();
  rulesPlate_ = std::make_unique<qorView>();
  if (qorPlane* plane = casinoroom::TablePlane()) rulesPlate_->SetPlane(plane);
  rulesPlate_->SetView(art::kRulesPlatePicture);
  rulesPlate_->Init();
  rulesPlate_->SetPriority(art::kRulesPlatePriority);
  rulesPlate_->SetPosition(art::kRulesPlateX, art::kRulesPlateY);
  rulesPlate_->Show();
  titleText_ = TableText(art::kSeatFont, 0, 175, 640, 20, kCentre, kHintPriority, "");
  for (size_t i = 0; i < hints_.size(); ++i) {
    // Each hint line sits 12 below the one before: 264, 276 and so on. The text is only a
    // placeholder and stays hidden until ShowHints.
    hints_[i] = TableText(art::kHintFont, 0, 264 + 12 * static_cast<int32_t>(i), 640, 20, kCentre, kHintPriority,
                          "..Holdem Tutorial Hint Text goes here..");
  }
  messageText_ = TableText(art::kTextFont, 215, 215, 230, 25, kCentre, kHintPriority, "");
  messageText_->SetBackColour(0, 0, 0);
  CreatePlayers();
}

// Makes the eight players and gives them their first kinds. Locally only the person is in the hand
// yet; the computer seats start empty, and SetUpSeats fills as many as the game needs.
void KIVPokerGame::CreatePlayers() {
  KIVPokerClient* client = ThePokerClient();
  // Each seat's figure binds to the first free player record. At the local
  // table the person's seat is made first, so it takes the signed-in player's
  // record (the first) before a computer player could take it over.
  constexpr int32_t kOnlineOrder[kTableSeats] = {0, 1, 2, 3, 4, 5, 6, 7};
  constexpr int32_t kLocalOrder[kTableSeats] = {kLocalHumanSeat, 0, 1, 2, 3, 4, 6, 7};
  for (const int32_t seat : client ? kOnlineOrder : kLocalOrder) {
    auto player = std::make_unique<KIVPokerPlayer>(seat);
    player->SetSeat(seat);
    player->Setup(kCharacterHuman, 0);
    if (client) {
      // Online only this computer's own seat has a player at first; the others are empty, and even
      // the own seat is out of the hand for now.
      player->SetPlayerKind(seat == client->OwnSeat() ? kHumanPlayer : kEmptySeat);
      player->SetPlaying(kOutOfHand);
      player->ClearSeat(7);
      client->CreateChatBalloon(seat, player->Origin().x - 62, player->Origin().y - 37, 6);
    } else if (seat == kLocalHumanSeat) {
      // The person at the keyboard, as the signed-in player's record shows them.
      if (BoardCharacter* figure = player->Figure()) figure->SetType(kCharacterHuman, 0);
      player->SetPlayerKind(kHumanPlayer);
      player->SetPlaying(kInHand);
    } else {
      // The figure gets a random character although the seat is still empty; SetUpSeats later
      // keeps it or turns it into an open seat.
      if (BoardCharacter* figure = player->Figure()) figure->SetType(figure->PickRandomCharacter(), 0);
      player->SetPlayerKind(kEmptySeat);
      player->SetPlaying(kOutOfHand);
    }
    players_[static_cast<size_t>(seat)] = std::move(player);
  }
}

// Starts a new game on the players that Setup made: limits back to level 1, table cleared, seats
// filled. Only a local table goes on to hand out the banks and open the ante dialog.
void KIVPokerGame::ResetForNewGame() {
  SetLimitLevel(1);
  // Online this -1 goes to SetUpSeats unused, because the player count is read there for a local
  // table only.
  int16_t players = -1;
  if (!IsOnline()) {
    Game* game = casinoroom::TheGame();
    const GameBlock* block = game ? game->GetGameBlock(kGamePoker, 0) : nullptr;
    // Without a saved settings block the table is full, with 8 players, and the game length is 0.
    players = block ? static_cast<int16_t>(block->GetU16(block::kPokerTableSize)) : 8;
    gameLength_ = block ? static_cast<int16_t>(block->GetU16(block::kPokerTournamentLength)) : 0;
  }
  // Runs before SetUpSeats, while the seats still have their previous kinds, because the clearing
  // of cards passes over empty seats.
  ClearTable(0, 0, 0);
  handsPlayed_ = 0;
  SetUpSeats(players);
  if (IsOnline()) return;
  for (auto& p : players_) {
    if (p->GetPlayerKind() == kEmptySeat) continue;
    p->SetBank(kStartingBank);
    p->ShowSeat();
  }
  if (KIVRoomPoker* room = TheKIVRoom()) {
    room->ShowPhaseDialog(kPhaseAnte);
    room->SendScriptTo(1);
  }
}

// Locally it first decides which computer seats are taken, then for both kinds of table it brings
// each seat's figure and playing state into line with its kind.
void KIVPokerGame::SetUpSeats(int16_t players) {
  if (!IsOnline()) {
    // The person and players - 1 computers: 2..8 at the table.
    const int32_t computers = players < 1 ? 0 : (players > 8 ? 7 : players - 1);
    for (int32_t i = 0; i < 7; ++i) {
      players_[static_cast<size_t>(kComputerSeatOrder[i])]->SetPlayerKind(i < computers ? kComputerPlayer : kEmptySeat);
    }
  }
  for (auto& p : players_) {
    BoardCharacter* figure = p->Figure();
    if (p->GetPlayerKind() == kEmptySeat) {
      if (figure) figure->SetType(kCharacterOpenSeat, 0);
      p->SetPlaying(kOutOfHand);
      p->ClearSeat(7);
      continue;
    }
    // Only an open-seat figure is replaced, so a character already sitting there keeps its looks
    // from one game to the next.
    if (figure && figure->GetType() == kCharacterOpenSeat) figure->SetType(figure->PickRandomCharacter(), 0);
    p->SetPlaying(kInHand);
    p->ShowSeat();
  }
}

// Gives seat 0 when no seat has the position, so the result can always be used as a seat but does
// not prove a match.
int32_t KIVPokerGame::SeatOfPosition(int32_t position) const {
  for (int32_t seat = 0; seat < kTableSeats; ++seat) {
    if (players_[static_cast<size_t>(seat)] && players_[static_cast<size_t>(seat)]->GetBettingPosition() == position)
      return seat;
  }
  return 0;
}

// Online the client's own seat decides, whatever kind that seat has. Locally it is the first seat
// of human kind, or null before the players are made.
KIVPokerPlayer* KIVPokerGame::GetHumanPlayer() const {
  if (const KIVPokerClient* client = ThePokerClient()) return GetPlayer(client->OwnSeat());
  for (const auto& p : players_) {
    if (p && p->GetPlayerKind() == kHumanPlayer) return p.get();
  }
  return nullptr;
}

// Seat -1 is accepted and means no dealer, while any other seat off the table leaves the dealer as
// it was.
void KIVPokerGame::SetDealer(int32_t seat) {
  if (seat != -1 && !IsTableSeat(seat)) return;
  dealer_ = seat;
  // The default place stands unless the dealer has a figure; then the deck sits at that figure's
  // plaque.
  deckPos_ = {kDefaultDeckX, kDefaultDeckY};
  const KIVPokerPlayer* p = GetPlayer(seat);
  if (BoardCharacter* figure = p ? p->Figure() : nullptr) deckPos_ = {figure->GetPlaqueX(), figure->GetPlaqueY()};
}

// Steps on from the given seat, which is not tested first, until a seat is in the hand. If none is
// found the given seat comes back, or 0 when it was off the table.
int32_t KIVPokerGame::FirstPlayingSeatAfter(int32_t seat) const {
  int32_t s = IsTableSeat(seat) ? seat : 0;
  for (int32_t i = 0; i < kTableSeats; ++i) {
    s = NextSeat(s);
    if (GetPlayer(s)->IsPlaying() != kOutOfHand) return s;
  }
  return IsTableSeat(seat) ? seat : 0;
}

void KIVPokerGame::MoveHomeDealer() {
  // Starts from the last home dealer, else from the last other dealer, else from the random seed,
  // with -1 meaning not yet set. Only lastHomeDealer_ changes here; dealer_ is left alone.
  int32_t from = lastHomeDealer_ != -1 ? lastHomeDealer_ : (lastOtherDealer_ != -1 ? lastOtherDealer_ : dealerSeed_);
  lastHomeDealer_ = FirstPlayingSeatAfter(from);
}

// Passes over seats that are empty or out of the hand. The loop is limited to eight steps, so it
// ends even when nobody qualifies, and SetDealer then moves the deck along too.
void KIVPokerGame::AdvanceDealer() {
  int32_t seat = IsTableSeat(dealer_) ? dealer_ : 0;
  for (int32_t i = 0; i < kTableSeats; ++i) {
    seat = NextSeat(seat);
    const KIVPokerPlayer* p = GetPlayer(seat);
    if (p->GetPlayerKind() != kEmptySeat && p->IsPlaying() != kOutOfHand) break;
  }
  SetDealer(seat);
}

// --- game type and limits -------------------------------------------------------------

void KIVPokerGame::SelectGame(int32_t game) {
  selectedGame_ = game;
  // Choosing no game resets the rules in force but leaves gameType_ with its last value.
  if (game == -1) {
    structure_ = family_ = fridayNight_ = -1;
    highLow_ = wildOption_ = 0;
    return;
  }
  SetGameType(game);
}

// Copies the rules of the type's row. A type without a row changes gameType_ alone, and the
// structure, family and other rules stay as they were.
void KIVPokerGame::SetGameType(int32_t type) {
  gameType_ = type;
  for (const GameTypeRow& row : kGameTypes) {
    if (row.type != type) continue;
    fridayNight_ = row.fridayNight;
    structure_ = row.structure;
    family_ = row.family;
    highLow_ = row.highLow;
    wildOption_ = 0;
  }
}

// The amounts come from limitLevel_, not from the stakes, which are only stored. A level outside 2
// to 4 is read as level 1.
void KIVPokerGame::SetStakes(int32_t stakes) {
  stakesLevel_ = stakes;
  betUnit_ = 1;
  const int32_t level = limitLevel_ >= 2 && limitLevel_ <= 4 ? limitLevel_ : 1;
  const KIVHandLimits row = KIVLimitsOfLevel(level);
  ante_ = row.ante;
  smallBlind_ = level * kSmallBlindStep;
  firstRoundBet_ = row.firstRoundBet;
  secondRoundBet_ = row.secondRoundBet;
  minimumBet_ = row.minimumBet;
  maxBeforeDraw_ = row.maxBeforeDraw;
  maxAfterDraw_ = row.maxAfterDraw;
}

// The level must be stored before SetStakes runs, since that is where it is read to refill the
// antes, blinds and bet limits.
void KIVPokerGame::SetLimitLevel(int32_t level) {
  limitLevel_ = level;
  SetStakes(stakesLevel_);
}

// Sets the level from the average bank of the seats that are taken and can pay the ante. Banks of
// 5000, 8000 and 2000 give 15000 / 3 = 5000. The 64-bit total keeps large banks from overflowing.
void KIVPokerGame::UpdateLimits() {
  int64_t total = 0;
  int32_t count = 0;
  for (const auto& p : players_) {
    if (p->GetPlayerKind() == kEmptySeat || !p->CanAffordAnte()) continue;
    total += p->GetBank();
    ++count;
  }
  // With nobody counted the average is 0, which also avoids a division by zero.
  const int64_t average = count ? total / count : 0;
  const int32_t level = KIVLimitLevelFor(average);
  const int32_t old = limitLevel_;
  SetLimitLevel(level);
  // A lower level takes effect without a word; only a rise is announced, with the limits
  // SetLimitLevel has just stored.
  if (level <= old) return;
  char text[256];
  std::snprintf(text, sizeof text, "Minimum bet: %s\nMaximum bet before draw: %s\nMaximum bet after draw: %s",
                FormatMoney(minimumBet_).c_str(), FormatMoney(maxBeforeDraw_).c_str(),
                FormatMoney(maxAfterDraw_).c_str());
  CasinoRoom::ShowMessage(text, "Limits Changed for Fewer Players");
}

// --- the table -----------------------------------------------------------------------------

void KIVPokerGame::ClearTable(uint32_t keepPot, uint32_t potOnly, uint32_t keepDialogs) {
  // This choice wins over the other two flags: only the pot's chips go, and cards, captions and
  // dialogs stay.
  if (potOnly) {
    ClearPotChips();
    RedrawAll();
    return;
  }
  // Markers and captions are hidden at every seat, empty ones included, while the cards further
  // down are cleared only at taken seats.
  for (auto& p : players_) {
    p->HideSeatMarker();
    p->HideLowHalfMarker();
    p->HideHighHalfMarker();
    p->HideHandText();
    p->HideSecondHandCaption();
    p->ClearCaptions();
    p->HideCardMarkers();
  }
  if (!keepPot) {
    HidePot();
    HideGameTitle();
    ClearPotChips();
  }
  for (auto& p : players_) {
    if (p->GetPlayerKind() == kEmptySeat) continue;
    p->HideCards(7);
    p->ClearCards();
  }
  // The muck is emptied even when the pot is kept.
  ClearMuck();
  if (!keepDialogs) {
    if (KIVRoomPoker* room = TheKIVRoom()) room->HidePhaseDialogs();
  }
  RedrawAll();
}

// Names the two shared menu commands after the choice at hand, such as Check when there is nothing
// to call. Disabled commands go back to the combined names. Without a room or menu bar it does
// nothing.
void KIVPokerGame::SetPlayCommands(uint32_t enabled, uint32_t nothingToCall) {
  CasinoRoom* room = casinoroom::Room();
  CasinoMenuBar* bar = room ? room->GetMenuBar() : nullptr;
  if (!bar) return;
  if (enabled) {
    bar->SetCommandText(kCommandCheckCall, nothingToCall ? "Check" : "Call");
    bar->SetCommandText(kCommandOpenRaise, nothingToCall ? "Open" : "Raise");
  } else {
    bar->SetCommandText(kCommandCheckCall, "Check/Call");
    bar->SetCommandText(kCommandOpenRaise, "Open/Raise");
  }
  // Relies on the command numbers from kCommandCheckCall to kCommandFold being consecutive; a
  // command put between them would be switched as well.
  for (int32_t command = kCommandCheckCall; command <= kCommandFold; ++command)
    bar->SetCommandEnabled(command, enabled != 0);
}

// The null test lets this be called before Setup has made the hint texts.
void KIVPokerGame::ShowHints() {
  for (auto& h : hints_) {
    if (h) h->Show();
  }
}

void KIVPokerGame::HideHints() {
  for (auto& h : hints_) {
    if (h) h->Hide();
  }
}

}  // namespace netpoker
