#include "games/craps/Craps.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsSounds.h"
#include "games/craps/rules/ComputerBettor.h"
#include "games/craps/rules/StickmanCalls.h"
#include "games/craps/rules/StrategyAdvice.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

Craps* gCraps = nullptr;

constexpr int32_t kChipPriority = 20;
constexpr int16_t kBettingPage = 0;  // the tutorial's "Betting" page
constexpr int32_t kChipStep = -3;
constexpr int32_t kCrapsChipFaces = 3;
constexpr int32_t kChipMoveStep = 18;
constexpr int32_t kMarkerPriority = 60;
constexpr int32_t kHighlightPriority = 5;
constexpr int32_t kDiePriority = 100;
constexpr int32_t kHandPriority = 101;
constexpr int32_t kSweepPriority = 90;
constexpr int32_t kCallFont = 32;
constexpr int32_t kCallX = 150, kCallY = 4, kCallW = 340, kCallH = 24;
constexpr int32_t kCallPriority = 950;
constexpr int32_t kBettingDialogX = 14, kBettingDialogY = 360;
constexpr int32_t kContinueDialogX = 14, kContinueDialogY = 350;
constexpr int32_t kGreetingGroup = 2275;
constexpr int32_t kOddsReturnedGroup = 3500;
constexpr int32_t kTournamentTurns = 4;
constexpr uint32_t kRefusalFlags = 0x2000 | 0x30;  // task-modal, exclamation
constexpr uint32_t kQuestionFlags = 0x2000 | 0x20 | 0x4;  // task-modal, question, Yes/No
constexpr int32_t kAnswerYes = 6;
constexpr int32_t kSweepTargetY = craps::kSweepTargetY;

void PlayRoomSound(int32_t sound) {
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s) s->Play(sound, -1, nullptr, 0);
}

void Wake(qorScript* script, int32_t ticks = 0) {
  if (script) script->WakeAfter(ticks);
}

template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t priority) {
  if (!slot) slot = std::make_unique<T>();
  if (qorPlane* plane = casinoroom::TablePlane()) slot->SetPlane(plane);
  slot->SetView(view);
  slot->Init();
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

GameBlock* CrapsBlock() {
  Game* game = casinoroom::TheGame();
  return game ? game->GetGameBlock(kRoomCraps, 0) : nullptr;
}

/// What the stickman says on the call line for the roll on the table.
void RollCallText(const craps::BetTable& t, char* out, size_t size) {
  static const char* const kNames[13] = {"",     "",      "Two",   "Three", "Four",   "Five", "Six",
                                         "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
  const craps::CrapsRoll roll = t.GetRoll();
  const int32_t total = roll.Total();
  if (total < 2 || total > 12) {
    out[0] = '\0';
    return;
  }
  const char* tail = "";
  if (roll.IsComeOutNatural()) tail = total == 7 ? ", front line winner!" : ", yo-leven, winner!";
  else if (roll.IsComeOutCraps()) tail = total == 2 ? ", aces, craps!" : total == 12 ? ", boxcars, craps!" : ", craps!";
  else if (roll.IsSevenOut()) tail = ", seven out, line away!";
  else if (roll.IsPointMade()) tail = roll.IsHardRoll() ? " the hard way, winner!" : ", the point, winner!";
  else if (roll.IsNewPoint()) tail = roll.IsHardRoll() ? " the hard way, the point is " : ", the point is ";
  else if (roll.IsHardRoll() && craps::FamilySlot(total) >= 0) tail = " the hard way!";
  static const char* const kLower[13] = {"",      "",      "two",  "three", "four",   "five", "six",
                                         "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  if (roll.IsNewPoint()) {
    std::snprintf(out, size, "%s%s%s.", kNames[total], tail, kLower[total]);
  } else {
    std::snprintf(out, size, "%s%s", kNames[total], *tail ? tail : ".");
  }
}

}  // namespace

Craps* TheCraps() { return gCraps; }

// --- seats -------------------------------------------------------------------------

CrapsPlayer::CrapsPlayer(int32_t seat) : Gambler(seat), wallet_(this) {
  MakeOwnBank();
  auto* character = new BoardCharacter(kSeatX[seat], kSeatY[seat]);
  SetCharacter(character);
  if (!casinoroom::Online()) character->ApplyLook();
  if (!IsHuman()) {
    CasinoRoom* room = casinoroom::Room();
    SetBetAmount(room ? room->GetMinimumBet() : 5, 0);
  }
}

void CrapsPlayer::Init() {
  if (GamblersBank* bank = GetBank()) bank->Load();
  if (Craps* c = TheCraps()) c->Round().Turn(GetSeat()) = craps::SeatTurn{};
  ShowNetPlaque();
}

int32_t CrapsPlayer::RulesCharacter() const {
  if (!IsPresent()) return craps::kCharacterOpen;
  if (IsHuman()) return craps::kCharacterHuman;
  SeatedCharacter* c = GetCharacter();
  return c ? c->GetType() : 0;
}

namespace {
int32_t TournamentBankroll() {
  CasinoRoom* room = casinoroom::Room();
  Money m{};
  if (room) room->GetTournamentBankroll(&m);
  return m.dollars;
}
}  // namespace

int32_t CrapsPlayer::IsTrailing() { return TheCraps()->Round().IsTrailing(GetSeat(), TournamentBankroll()); }
int32_t CrapsPlayer::IsLeading() { return TheCraps()->Round().IsLeading(GetSeat(), TournamentBankroll()); }
int32_t CrapsPlayer::IsInFinalRounds() {
  CasinoRoom* room = casinoroom::Room();
  return TheCraps()->Round().IsInFinalRounds(room && room->IsTournamentRunning(), kTournamentTurns);
}

// --- bet areas -------------------------------------------------------------------

int32_t CrapsBetArea::CanBetNow(bool) {
  Craps* c = TheCraps();
  return c && c->Table().CanBetNow(GetAreaId());
}

int32_t CrapsBetArea::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_DOWN || !IsVisible() || !Contains(event->x, event->y)) {
    return event->claimed;
  }
  Craps* c = TheCraps();
  if (!c || !c->Table().IsBettingOpen()) return 0;
  event->claimed = 1;
  const bool takeDown = (event->modifiers & (MOD_RIGHT_BUTTON | MOD_SHIFT)) != 0;
  c->ClickArea(GetAreaId(), !takeDown);
  return 1;
}

// --- the stickman ------------------------------------------------------------------

void CrapsStickMan::Init() {
  CasinoDealer::Init();
  SetPriority(100);
}

bool CrapsStickMan::ShouldTalk() {
  Craps* c = TheCraps();
  Game* game = casinoroom::TheGame();
  const bool always = SetAlwaysTalk(false);
  SetAlwaysTalk(always);
  return craps::StickmanTalks(c && c->Options().stickmanVoice, always, game ? game->GetAttitude() : 8,
                              RandomRange(256));
}

void CrapsStickMan::SayGroup(int32_t group, qorScript* caller) {
  if (group < 0) {
    Wake(caller);
    return;
  }
  SayRandomLine(group, caller, 0);
}

void CrapsStickMan::PromptBets(qorScript* caller) {
  Craps* c = TheCraps();
  const bool always = SetAlwaysTalk(false);
  craps::PromptState s;
  CrapsPlayer* p = c->GetCurrentPlayer();
  CrapsDoneDialog* dialog = c->GetBettingDialog();
  s.humanBetting = p && p->IsHuman() && !c->Round().Turn(p->GetSeat()).doneBetting && dialog && dialog->IsShown();
  s.shooterStreak = c->Round().GetShooterStreak();
  s.sameShooter = c->Round().IsSameShooter();
  s.activePlayers = c->Round().CountActivePlayers();
  s.lastDecision = c->Round().GetLastDecision();
  s.shooterRolls = c->Round().GetShooterRolls();
  SayGroup(craps::PromptGroup(s, c->Table().GetPoint()), caller);
  SetAlwaysTalk(always);
}

void CrapsStickMan::CallDiceOut(qorScript* caller) { SayGroup(craps::DiceOutGroup(TheCraps()->Table().GetPoint()), caller); }

void CrapsStickMan::CallRoll(qorScript* caller) { SayGroup(craps::RollCallGroup(TheCraps()->Table()), caller); }

// --- construction ------------------------------------------------------------------

Craps::Craps() {
  gCraps = this;
  noComputers_ = casinoroom::ComputersOff();
  tutorial::SelectTutorial(tutorial::kNone);
}

Craps::~Craps() {
  for (auto& p : players_) p.reset();
  for (auto& area : chips_)
    for (auto& row : area) row.clear();
  for (auto& area : markers_)
    for (auto& m : area) m.reset();
  for (auto& h : highlights_) h.reset();
  for (auto& a : areas_) a.reset();
  for (int32_t i = 0; i < 2; ++i) {
    diceProps_[i].reset();
    diceFaces_[i].reset();
  }
  delete bettingDialog_;
  delete diceDialog_;
  delete continueDialog_;
  closeUp_.reset();
  puck_.reset();
  shooterMarker_.reset();
  hand_.reset();
  tableView_.reset();
  sweep_.reset();
  stickman_.reset();
  callText_.reset();
  gCraps = nullptr;
}

CrapsRoomScript* Craps::Script() const {
  CrapsRoom* room = TheCrapsRoom();
  return room ? dynamic_cast<CrapsRoomScript*>(room->GetScript()) : nullptr;
}

void Craps::SetUpTable() {
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kRollCommand, false);
  CreatePlayers();
  ApplyOptions(true);
  if (CasinoRoom* room = casinoroom::Room(); room && !casinoroom::Online()) room->ShareBanks();
  SyncSeats();
  CreateTableViews();
  SetCurrentPlayer(-1);
  SetShooter(-1);
  table_.SetPoint(0);
  if (!stickman_) {
    stickman_ = std::make_unique<CrapsStickMan>();
    if (qorPlane* plane = casinoroom::TablePlane()) stickman_->SetPlane(plane);
    stickman_->Init();
    stickman_->SetSyncBase(CrapsStickMan::kSyncBase);
    stickman_->Hide();
  }
  stickman_->SetTalkOn(options_.stickmanVoice);
  rollInProgress = false;
  if (!bettingDialog_) {
    bettingDialog_ = new CrapsDoneDialog();
    bettingDialog_->SetPic(craps::kBettingDialogPicture);
    bettingDialog_->Build();
    bettingDialog_->MoveTo(kBettingDialogX, kBettingDialogY);
    bettingDialog_->Hide();
  }
  RedrawAllAreas();
}

void Craps::CreatePlayers() {
  table_.SetBettingOpen(false);
  for (int32_t seat = craps::kSeatCount - 1; seat >= 0; --seat) {
    if (!players_[seat]) {
      players_[seat] = std::make_unique<CrapsPlayer>(seat);
      players_[seat]->Init();
    }
  }
  round_.ResetForNewTable();
}

void Craps::SyncSeats() {
  CasinoRoom* room = casinoroom::Room();
  for (int32_t seat = 0; seat < craps::kSeatCount; ++seat) {
    CrapsPlayer* p = players_[seat].get();
    craps::TableSeat& s = table_.Seat(seat);
    s.wallet = p && p->IsPresent() ? &p->Wallet() : nullptr;
    s.character = p ? p->RulesCharacter() : craps::kCharacterOpen;
    s.chosenBet = p ? p->GetBet() : Money{};
    if (p && !p->IsHuman()) {
      s.riskLevel = p->GetRiskLevel();
      s.betMultiplier = p->GetBetMultiplier();
    }
  }
  craps::TableLimits limits;
  if (room) {
    limits.minimum = room->GetMinimumBet();
    limits.maximum = room->GetMaximumBet();
  }
  table_.SetLimits(limits);
  craps::TableOptions o;
  o.freeOddsMultiple = options_.freeOddsMultiple;
  o.takeMaxOdds = options_.takeMaxOdds;
  o.allBetsWorking = options_.allBetsWorking;
  table_.SetOptions(o);
}

void Craps::CreateTableViews() {
  qorPlane* plane = casinoroom::TablePlane();
  if (!tableView_) {
    MakeView(tableView_, craps::kTableView, 1);
    tableView_->SetPosition(0, craps::kAreaViewY);
    tableView_->Show();
  }
  for (int32_t i = 0; i < craps::kAreaCount; ++i) {
    if (!areas_[i]) {
      areas_[i] = std::make_unique<CrapsBetArea>(i);
      if (plane) areas_[i]->SetPlane(plane);
      areas_[i]->SetView(craps::kAreaView);
      areas_[i]->SetCel(craps::kAreaLayouts[i].cel);
      areas_[i]->Init();
      areas_[i]->SetPosition(0, craps::kAreaViewY);
      areas_[i]->SetPriority(2);
      areas_[i]->SetOpacity(0);
      areas_[i]->Hide();
    }
    if (!highlights_[i]) {
      MakeView(highlights_[i], craps::kHighlightView, kHighlightPriority);
      highlights_[i]->SetCel(craps::kAreaLayouts[i].cel);
      highlights_[i]->SetPosition(0, craps::kAreaViewY);
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (!diceProps_[i]) MakeView(diceProps_[i], craps::kTumblingDieView[i], kDiePriority);
    if (!diceFaces_[i]) {
      MakeView(diceFaces_[i], craps::kBigDieView[i], 11);
      diceFaces_[i]->SetPosition(0, craps::kCloseUpViewY);
    }
  }
  if (!closeUp_) {
    MakeView(closeUp_, craps::kCloseUpView, 10);
    closeUp_->SetPosition(0, craps::kCloseUpViewY);
  }
  if (!puck_) {
    MakeView(puck_, craps::kPuckView, 10);
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
    puck_->Show();
  }
  if (!shooterMarker_) MakeView(shooterMarker_, craps::kShooterMarkerView, 3);
  if (!hand_) MakeView(hand_, craps::kHandViewA, kHandPriority);
  if (!sweep_) MakeView(sweep_, craps::kStickmanSweepView, kSweepPriority);
  if (!callText_) {
    callText_ = std::make_unique<qorText>();
    if (plane) callText_->SetPlane(plane);
    callText_->InitWithText(kCallFont, "", kCallW, kCallH, kCallX, kCallY, kCallPriority, 0x11);
    callText_->Hide();
  }
}

void Craps::ApplyOptions(bool force) {
  GameBlock* block = CrapsBlock();
  if (block && casinoroom::Online()) {
    static constexpr uint8_t kOnline[9] = {2, 1, 1, 0, 1, 0, 0, 1, 0};
    for (int32_t i = 0; i < 9; ++i) block->SetByte(i, kOnline[i]);
  }
  if (block) {
    const int32_t odds = static_cast<int8_t>(block->GetByte(kOddsByte));
    options_.freeOddsMultiple = odds == 1 || odds == 2 || odds == 3 || odds == 5 || odds == 10 ? odds : 2;
    options_.takeMaxOdds = block->GetByte(kTakeMaxByte) != 0;
    options_.showBigDice = block->GetByte(kBigDiceByte) != 0;
    options_.stickmanVoice = block->GetByte(kVoiceByte) != 0;
    options_.showBetAmounts = block->GetByte(kAmountsByte) != 0;
    options_.automaticRoll = block->GetByte(kAutoRollByte) != 0;
    options_.diceSelection = block->GetByte(kDiceSelectionByte) != 0;
    options_.continueButton = block->GetByte(kContinueByte) != 0;
    const bool working = block->GetByte(kWorkingByte) != 0;
    if (force || working != options_.allBetsWorking) options_.allBetsWorking = working;
  }
  casinoroom::FollowComputerSetting(CanLeaveNow(), noComputers_);
  if (stickman_) stickman_->SetTalkOn(options_.stickmanVoice);
  SyncSeats();
}

void Craps::ResetRound() {
  rollInProgress = false;
  table_.SetBettingOpen(false);
  table_.SetPoint(0);
  table_.SetDice(0, 0);
  round_.SetTournamentTurns(0);
  pickedDice = 0;
}

void Craps::SaveOptionOff(int32_t offset) {
  Game* game = casinoroom::TheGame();
  GameBlock* block = CrapsBlock();
  if (!block || casinoroom::Online()) return;
  block->SetByte(offset, 0);
  if (offset == kContinueByte) options_.continueButton = false;
  if (offset == kDiceSelectionByte) options_.diceSelection = false;
  if (game) game->SaveSeat(0);
}

// --- turn and seats ------------------------------------------------------------------

void Craps::SetCurrentPlayer(int32_t seat) {
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting current player to %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  table_.SetCurrentSeat(seat);
  if (CasinoRoom* room = casinoroom::Room()) room->SetActiveGambler(p, p != nullptr);
}

int32_t Craps::AdvanceCurrentPlayer() {
  const int32_t seat = round_.AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting current player to %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  if (CasinoRoom* room = casinoroom::Room()) {
    if (p && round_.IsShooterAccepted()) room->SetActiveGambler(p, true);
    else room->SetActiveGambler(nullptr, false);
  }
  return seat;
}

void Craps::SetShooter(int32_t seat) {
  CrapsPlayer* p = GetPlayer(seat);
  DebugPrint("Setting Roller to: %s [%d]\n", p ? p->GetName() : "Dealer", seat);
  round_.SetShooter(seat);
  if (!shooterMarker_) return;
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  qorView* plaque = character ? character->GetPlaque() : nullptr;
  if (!plaque) {
    shooterMarker_->Hide();
    return;
  }
  shooterMarker_->SetPriority(plaque->GetPriority() + 1);
  shooterMarker_->SetPosition(plaque->GetX(), plaque->GetY());
  shooterMarker_->Show();
}

void Craps::SeatVacated(Gambler* gambler) {
  if (!gambler) return;
  SyncSeats();
  round_.SeatVacated(gambler->GetSeat());
}

void Craps::RemoveBetsOf(int32_t seat) {
  table_.RemoveBetsOf(seat);
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

Money Craps::GetSeatTotal(int32_t seat) const {
  Money total{};
  table_.GetSeatTotal(seat, &total);
  return total;
}

int32_t Craps::GetMaxOddsBet() const {
  CasinoRoom* room = casinoroom::Room();
  return (room ? room->GetMaximumBet() : 0) * options_.freeOddsMultiple;
}

void Craps::ShowPuck(int32_t number) {
  if (!puck_) return;
  const int32_t before = puck_->GetCel();
  if (!casinoroom::Online() && table_.GetPoint() != 0) {
    if (number != 7 && number != table_.GetPoint()) return;
    if (before == craps::kPuckCelOn) PlayRoomSound(kSoundPuckClick);
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
    return;
  }
  const int32_t slot = craps::FamilySlot(number);
  if (slot >= 0) {
    puck_->SetCel(craps::kPuckCelOn);
    puck_->SetPosition(craps::kPuckOnX[slot], craps::kPuckY);
  } else {
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
  }
  if (puck_->GetCel() != before) PlayRoomSound(kSoundPuckClick);
}

// --- the round ------------------------------------------------------------------------

void Craps::StartTable() {
  CrapsRoomScript* script = Script();
  SetUpTable();
  CasinoRoom* room = casinoroom::Room();
  if (room && room->IsTournamentRunning()) {
    room->ShowTournDialog();
    return;
  }
  script->SetNextState(CRAPS_CHOOSE_ROLLER);
  stickman_->SayRandomLine(kGreetingGroup, script, 0);
}

void Craps::DoChooseRoller() {
  CrapsRoomScript* script = Script();
  SyncSeats();
  script->SetNextState(CRAPS_CHOOSE_ROLLER);
  craps::DiceOffer offer = round_.OfferDice(options_.automaticRoll);
  const int32_t seat = table_.GetCurrentSeat();
  if (offer == craps::DiceOffer::kAskHuman) {
    CrapsPlayer* p = GetPlayer(seat);
    char text[96];
    std::snprintf(text, sizeof text, "%s, would you like to roll the dice?", p ? p->GetName() : "");
    const bool yes = CasinoRoom::ShowMessage(text, "Picking Shooter", kQuestionFlags) == kAnswerYes;
    offer = round_.AnswerOffer(seat, yes);
  }
  if (offer == craps::DiceOffer::kAccepted) {
    SetShooter(round_.GetShooterSeat());
    SetCurrentPlayer(round_.FirstHumanSeat());
    script->SetNextState(CRAPS_BANTER);
  }
  script->WakeAfter(0);
}

void Craps::DoBanter() {
  CrapsRoomScript* script = Script();
  if (round_.GetShooterSeat() >= 0 && shooterMarker_ && !shooterMarker_->IsVisible()) SetShooter(round_.GetShooterSeat());
  script->SetNextState(CRAPS_PLACE_BETS);
  round_.BeginBetting();
  stickman_->PromptBets(script);
}

void Craps::DoPlaceBets() {
  CrapsRoomScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  SyncSeats();
  const int32_t seat = AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  if (!p) {
    table_.SetBettingOpen(false);
    if (room) {
      room->CloseSeatMenu(true);
      if (BetAmountControls* controls = room->GetBetAmountControls()) controls->Disable();
    }
    if (round_.GetShooterSeat() >= 0) SetCurrentPlayer(round_.GetShooterSeat());
    tutorial::SelectTutorial(tutorial::kNone);
    if (room && room->IsTournamentRunning()) room->RefreshAllChips();
    RedrawAllAreas();
    TableTalk(craps::kTalkBetsDown, CRAPS_CHOOSE_DICE, 0);
    return;
  }
  script->SetNextState(CRAPS_BANTER);
  if (room) room->UpdateBetDisplay(p);
  if (p->IsHuman()) {
    table_.SetBettingOpen(true);
    if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
      controls->Enable();
      controls->UpdateForGambler(p);
    }
    Money bet = p->GetBet();
    p->ShowChipPile(&bet, false);
    if (room && room->IsOutOfMoney(p)) room->ShowOutOfMoneyDialog(p);
    RefreshBetAreas();
    if (bettingDialog_ && !bettingDialog_->IsShown()) {
      // The turn opens: its record and the advice for the moment.
      bettingDialog_->Open();
      tutorial::SelectTutorial(tutorial::kCrapsBet);
      UpdateAdvice(true);
    }
    script->WakeAfter(Speed() * 6 + 60);
    return;
  }
  tutorial::SelectTutorial(tutorial::kNone);
  if (room && room->IsOutOfMoney(p) && !room->IsTournamentRunning()) ReplaceBrokeComputer(p);
  PlaceComputerBets();
  TableTalk(craps::kTalkComputerBet, CRAPS_BANTER, Speed() * 12);
}

void Craps::ReplaceBrokeComputer(CrapsPlayer* p) {
  GamblersBank* bank = p->GetBank();
  if (!bank) return;
  // A fresh bankroll for the character who takes the seat.
  const Money before = bank->GetMoney();
  bank->Load();
  injected_ += MoneyToCents(bank->GetMoney()) - MoneyToCents(before);
}

void Craps::PlaceComputerBets() {
  CasinoRoom* room = casinoroom::Room();
  craps::TournamentView view;
  view.running = room && room->IsTournamentRunning();
  view.rounds = kTournamentTurns;
  view.bankroll = TournamentBankroll();
  craps::ComputerBettor bettor(round_, random_, view);
  bettor.PlaceComputerBets();
  bool any = false;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (table_.HasStake(a, GetCurrentSeat()) || !chips_[a][craps::BetTable::RowOfSeat(a, GetCurrentSeat())].empty()) {
      RedrawArea(a);
      any = true;
    }
  }
  if (any) PlayRoomSound(kChipSound);
}

void Craps::ClickArea(int32_t area, bool add) {
  CrapsPlayer* p = GetCurrentPlayer();
  if (!p || !p->IsHuman() || !table_.CanBetNow(area)) return;
  table_.Seat(GetCurrentSeat()).chosenBet = p->GetBet();
  const craps::PlacementOutcome out = table_.PlaceBet(area, add, Money{}, true);
  if (out.code == craps::Placement::kPlaced || out.code == craps::Placement::kRemoved) {
    PlayRoomSound(kChipSound);
    RedrawArea(out.area >= 0 ? out.area : area);
    RefreshBetAreas();
    if (CasinoRoom* room = casinoroom::Room()) room->UpdateBetDisplay(p);
    return;
  }
  if (const char* caption = craps::PlacementCaption(out.code)) {
    char text[96];
    craps::PlacementText(out.code, table_.Limits().minimum, text, sizeof text);
    CasinoRoom::ShowMessage(text, caption, kRefusalFlags);
  }
}

void Craps::UpdateAdvice(bool beforeBetting) {
  const int32_t seat = GetCurrentSeat();
  if (!GetPlayer(seat)) return;
  const craps::AdvicePages pages = craps::BuildAdvice(table_, seat, beforeBetting);
  tutorial::SetPageText(kBettingPage, craps::kBettingPageTitle, pages.betting.c_str());
  tutorial::SetPageText(tutorial::kStrategyPage, craps::kStrategyPageTitle, pages.strategy.c_str());
}

bool Craps::FinishBetting() {
  CrapsPlayer* p = GetCurrentPlayer();
  if (!p || !p->IsHuman()) return false;
  Game* game = casinoroom::TheGame();
  if (game && game->IsTutorialOptionOn() && !tutorialWarned &&
      craps::IsMissingRecommendedBet(table_, GetCurrentSeat())) {
    // The turn ends only after the advice was seen once.
    tutorialWarned = true;
    UpdateAdvice(false);
    tutorial::ShowHint();
    return false;
  }
  if (options_.stickmanVoice && stickman_) stickman_->StopSpeech();
  tutorialWarned = false;
  HideAllHighlights();
  round_.Turn(GetCurrentSeat()).doneBetting = true;
  table_.SetBettingOpen(false);
  RefreshBetAreas();
  p->ClearBankChips();
  p->ClearChipPile();
  if (CrapsRoomScript* script = Script(); script && script->GetState() == CRAPS_PLACE_BETS) {
    script->GoTo(CRAPS_BANTER);
  }
  return true;
}

void Craps::DoChooseDice() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_DICE_OUT);
  const int32_t shooter = round_.GetShooterSeat();
  CrapsPlayer* p = GetPlayer(shooter);
  if (p && p->IsHuman() && !round_.Turn(shooter).diceDialogShown && options_.diceSelection &&
      !options_.automaticRoll) {
    round_.Turn(shooter).diceDialogShown = true;
    if (!diceDialog_) {
      diceDialog_ = new CrapsDiceDialog();
      diceDialog_->SetPic(craps::kDiceDialogPicture);
      diceDialog_->Build();
      diceDialog_->Center(0, 0);
    }
    diceDialog_->Open();
    return;
  }
  script->WakeAfter(0);
}

void Craps::DiceChosen(bool dontAskAgain) {
  if (++pickedDice < 2) return;
  if (dontAskAgain) SaveOptionOff(kDiceSelectionByte);
  SetCurrentPlayer(-1);
  if (diceDialog_) {
    diceDialog_->Hide();
    diceDialog_->Dispose();
    diceDialog_ = nullptr;
  }
  Wake(Script());
}

void Craps::DoDiceOut() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_ROLL_DICE);
  stickman_->CallDiceOut(script);
}

void Craps::DoRollDice() {
  const int32_t a = static_cast<int32_t>(RandomRange(6)) + 1;
  const int32_t b = static_cast<int32_t>(RandomRange(6)) + 1;
  if (rollInProgress) return;
  CrapsRoomScript* script = Script();
  if (!script) return;
  const int32_t shooter = round_.GetShooterSeat();
  CrapsPlayer* p = GetPlayer(shooter);
  if (p) SetCurrentPlayer(shooter);
  if (p && p->IsHuman() && hand_ && !hand_->IsVisible() && !options_.automaticRoll) {
    hand_->SetView(p->IsLookGroupA() ? craps::kHandViewA : craps::kHandViewB);
    for (auto& die : diceProps_) die->Hide();
    if (closeUp_) closeUp_->Hide();
    for (auto& face : diceFaces_) face->Hide();
    hand_->SetCel(craps::kHandWaitingCel);
    hand_->SetPosition(0, 0);
    hand_->Show();
    return;
  }
  DebugPrint("Roll is: %d\n", a + b);
  rollInProgress = true;
  round_.Roll(a, b);
  DebugPrint("-> %d rolls for shooter %d\n", round_.GetShooterRolls(), shooter);
  ++rollsPlayed_;
  newPoint_ = table_.GetRoll().IsNewPoint();
  script->SetSubScript(new RollingDiceScript());
  PlayRoomSound(kSoundDiceRoll);
}

void Craps::RollFinished() {
  rollInProgress = false;
  if (hand_) hand_->Hide();
  SetCurrentPlayer(-1);
  table_.SetCurrentSeat(-1);
  char text[80];
  RollCallText(table_, text, sizeof text);
  if (callText_) {
    callText_->SetText(text);
    callText_->Show();
  }
}

void Craps::DoCallRoll() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_STICKMAN_ODDS_RETURNED);
  stickman_->CallRoll(script);
}

void Craps::DoOddsReturned() {
  CrapsRoomScript* script = Script();
  if (newPoint_) ShowPuck(table_.GetRollTotal());
  script->SetNextState(CRAPS_STICKMAN_WINNERS);
  if (table_.AreComeOddsReturned()) {
    stickman_->SayGroup(kOddsReturnedGroup, script);
  } else {
    script->WakeAfter(0);
  }
}

void Craps::DoCallWinners() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_CHECK_BETS);
  stickman_->SayGroup(craps::ChooseStickmanCall(table_, random_), script);
}

void Craps::DoCheckBets() {
  CrapsRoomScript* script = Script();
  const int32_t seat = AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  script->SetNextState(CRAPS_CHECK_BETS);
  if (!p) {
    bool anyone = false;
    for (int32_t s = 0; s < craps::kSeatCount; ++s) anyone = anyone || table_.Seat(s).IsPresent();
    if (!anyone) {
      for (int32_t a = craps::kAreaCount - 1; a >= 0; --a) table_.ResolveRoll(a, -1);
    }
    ShowWinningHighlights();
    TableTalk(craps::kTalkRollSettled, CRAPS_AFTER_PAYOUT, 30);
    return;
  }
  p->ClearLastNet();
  round_.Turn(seat).checked = true;
  table_.SettleSeat(seat);
  const Money net = table_.Seat(seat).lastNet;
  p->SetLastNet(&net);
  Money session{};
  p->GetSessionNet(&session);
  session = MoneyAdd(session, net);
  p->SetSessionNet(&session);
  if (net.dollars > 0) p->CountWin();
  else if (net.dollars < 0) p->CountLoss();
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(p, false);
  if (net.dollars == 0 && net.cents == 0 && table_.CountWinningAreasOf(seat) == 0 &&
      table_.CountLosingAreasOf(seat) == 0) {
    script->WakeAfter(15);
    return;
  }
  Money shown = net;
  if (MoneyToCents(shown) < 0) shown = MoneySubtract(Money{}, shown);
  char amount[32] = "$";
  AppendMoneyText(amount, &shown, false, true);
  const char* label = net.dollars == 0 ? "Net:" : net.dollars > 0 ? "Just Won:" : "Just Lost:";
  if (seat == round_.GetShooterSeat() && shooterMarker_) shooterMarker_->Hide();
  p->FlipNetPlaque(script, label, amount);
}

void Craps::DoAfterPayout() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_SWEEP_LOSING_BETS);
  bool human = false;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) human = human || (players_[s] && players_[s]->IsHuman());
  if (!options_.continueButton || !human) {
    script->WakeAfter(Speed() * 6);
    return;
  }
  if (!continueDialog_) {
    continueDialog_ = new CrapsContinueDialog();
    continueDialog_->SetPic(craps::kReviewDialogPicture);
    continueDialog_->Build();
    continueDialog_->MoveTo(kContinueDialogX, kContinueDialogY);
  }
  continueDialog_->Open();
}

void Craps::ChipTo(qorView* chip, int32_t x, int32_t y) {
  auto* actor = dynamic_cast<qorActor*>(chip);
  if (!actor || !AnimationsOn() || Speed() == 0) {
    chip->SetPosition(x, y);
    return;
  }
  actor->moveSpeed = 1;
  actor->stepSize = kChipMoveStep;
  actor->SetMotion(new qorMoveTo(Script(), x, y));
}

void Craps::MoveChips(int32_t result, bool winners) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    const craps::AreaState& area = table_.Area(a);
    const bool decided = winners ? area.rollResult == craps::kResultWin || area.rollResult == craps::kResultReturn
                                 : area.rollResult == result;
    if (!decided) continue;
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const int32_t bettor = area.rows[row].bettor;
      if (bettor < 0) continue;
      if (markers_[a][row]) markers_[a][row]->Hide();
      int32_t x = craps::kSweepTargetX, y = kSweepTargetY;
      if (winners) {
        CrapsPlayer* p = GetPlayer(bettor);
        auto* c = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
        qorView* plaque = c ? c->GetPlaque() : nullptr;
        if (!plaque) continue;
        x = plaque->GetX();
        y = plaque->GetY();
      }
      int32_t k = 0;
      for (auto& chip : chips_[a][row]) ChipTo(chip.get(), x, y + kChipStep * k++);
    }
  }
}

bool Craps::AreChipsMoving() const {
  for (const auto& area : chips_)
    for (const auto& row : area)
      for (const auto& chip : row) {
        auto* actor = dynamic_cast<qorActor*>(chip.get());
        if (actor && actor->GetMotion()) return true;
      }
  return false;
}

void Craps::DoSweepLosingBets() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_END_SWEEP_LOSING_BETS);
  if (callText_) callText_->Hide();
  MoveChips(craps::kResultLose, false);
  script->WakeAfter(0);
}

void Craps::DoEndSweepLosingBets() {
  CrapsRoomScript* script = Script();
  if (AreChipsMoving()) {
    script->SetNextState(CRAPS_END_SWEEP_LOSING_BETS);
    script->WakeAfter(2);
    return;
  }
  script->SetNextState(CRAPS_SWEEP_WINNING_BETS);
  if (!AnimationsOn() || !table_.HasChipsToSweep()) {
    table_.ClearLosingAreas();
    RedrawAllAreas();
    script->WakeAfter(AnimationsOn() ? 0 : 15);
    return;
  }
  script->SetSubScript(new CrapsChipSweepScript());
}

void Craps::DoSweepWinningBets() {
  CrapsRoomScript* script = Script();
  if (sweep_) sweep_->Hide();
  script->SetNextState(CRAPS_END_SWEEP_WINNING_BETS);
  MoveChips(craps::kResultWin, true);
  script->WakeAfter(0);
}

void Craps::DoEndSweepWinningBets() {
  CrapsRoomScript* script = Script();
  if (AreChipsMoving()) {
    script->SetNextState(CRAPS_END_SWEEP_WINNING_BETS);
    script->WakeAfter(2);
    return;
  }
  script->SetNextState(CRAPS_SWEEP_COME_BETS);
  table_.ClearDecidedAreas();
  RedrawAllAreas();
  script->WakeAfter(15);
}

void Craps::DoSweepComeBets() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_END_SWEEP_COME_BETS);
  const int32_t total = table_.GetRollTotal();
  for (int32_t from : {craps::kAreaCome, craps::kAreaDontCome}) {
    const int32_t to = from == craps::kAreaCome ? craps::ComePointArea(total) : craps::DontComePointArea(total);
    if (to < 0) continue;
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const craps::ChipAnchor at = craps::kAreaLayouts[to].anchors[craps::BetTable::RowOfSeat(to, row)];
      int32_t k = 0;
      for (auto& chip : chips_[from][row]) ChipTo(chip.get(), at.x, at.y + kChipStep * k++);
    }
  }
  script->WakeAfter(0);
}

void Craps::DoEndSweepComeBets() {
  CrapsRoomScript* script = Script();
  if (AreChipsMoving()) {
    script->SetNextState(CRAPS_END_SWEEP_COME_BETS);
    script->WakeAfter(2);
    return;
  }
  script->SetNextState(CRAPS_FLIP_PLAQUES);
  table_.MoveComeBets(nullptr);
  RedrawAllAreas();
  script->WakeAfter(15);
}

void Craps::DoFlipPlaques() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_BEFORE_NEXT_ROUND);
  bool first = true;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    round_.Turn(s).doneBetting = false;
    CrapsPlayer* p = players_[s].get();
    if (!p || !p->IsPresent() || !p->GetNetPlaque()) continue;
    p->UnflipNetPlaque(first ? script : nullptr);
    first = false;
  }
  if (first) script->WakeAfter(0);
}

void Craps::DoBeforeNextRound() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_BANTER);
  if (!newPoint_) ShowPuck(table_.GetRollTotal());
  HideAllHighlights();
  const int32_t decision = round_.ConcludeRoll();
  SetCurrentPlayer(table_.GetCurrentSeat());
  if (decision == craps::kDecisionSevenOut) {
    // The dice go round to the next shooter; the mark waits for him.
    if (shooterMarker_) shooterMarker_->Hide();
    CasinoRoom* room = casinoroom::Room();
    if (room && room->IsTournamentRunning()) {
      EndTournamentTurn();
      if (tournamentOver_) return;
    }
    ApplyOptions(false);
    script->SetNextState(CRAPS_CHOOSE_ROLLER);
  }
  newPoint_ = false;
  script->WakeAfter(0);
}

void Craps::StartTournamentTurns() {
  if (round_.GetTournamentTurns() >= 1) return;
  options_.freeOddsMultiple = 2;
  SyncSeats();
  round_.ResetOffers();
  EndTournamentTurn();
  if (CrapsRoomScript* script = Script()) script->GoTo(CRAPS_CHOOSE_ROLLER);
}

void Craps::EndTournamentTurn() {
  CasinoRoom* room = casinoroom::Room();
  const int32_t rounds = room ? room->GetTournamentRounds() : kTournamentTurns;
  if (round_.EndTournamentTurn(rounds > 0 ? rounds : kTournamentTurns)) {
    CrapsRoomScript* script = Script();
    if (round_.CountActivePlayers() == 0) {
      CasinoRoom::ShowMessage("No winner.", "Tournament Over", 0);
      if (room) room->SetTournamentWinner(-1);
    } else if (room) {
      room->SetTournamentWinner(round_.DecideTournamentWinner());
    }
    tournamentOver_ = true;
    if (script) TableTalk(craps::kTalkTournamentOver, CRAPS_AFTER_TOURNAMENT, 0);
    return;
  }
  if (room) room->ShowTournStatus(round_.GetTournamentTurns());
}

void Craps::DoAfterTournament() {
  // The winner's dialog, the prize into his own bank and the way back to the
  // casino floor are the room's end of every tournament.
  if (CasinoRoom* room = casinoroom::Room()) room->FinishTournament(room->GetTournamentWinner());
}

// --- presentation ------------------------------------------------------------------------

bool Craps::AnimationsOn() const {
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled() && !game->IsInternetMode();
}

int32_t Craps::Speed() const {
  Game* game = casinoroom::TheGame();
  return game && !game->IsInternetMode() ? game->GetPlaySpeed() : 0;
}

void Craps::RedrawArea(int32_t area) {
  qorPlane* plane = casinoroom::TablePlane();
  const craps::AreaLayout& layout = craps::kAreaLayouts[area];
  const craps::AreaState& state = table_.Area(area);
  for (int32_t row = 0; row < craps::kSeatCount; ++row) {
    auto& chips = chips_[area][row];
    chips.clear();
    if (row >= layout.rows) continue;
    const craps::SeatBet& bet = state.rows[row];
    const int32_t dollars = bet.stake.dollars;
    const craps::ChipAnchor at = layout.anchors[row];
    if (dollars > 0) {
      int32_t counts[kChipDenominationCount];
      CutChips(dollars, counts);
      int32_t n = 0;
      for (int32_t i = 0; i < kChipDenominationCount; ++i) {
        for (int32_t k = 0; k < counts[i]; ++k, ++n) {
          auto chip = std::make_unique<qorActor>();
          if (plane) chip->SetPlane(plane);
          chip->SetView(craps::kChipView);
          // Denominations run from $1 in the picture, largest first in the cut.
          chip->SetCel((kChipDenominationCount - 1 - i) * kCrapsChipFaces + (n + row) % kCrapsChipFaces);
          chip->Init();
          chip->SetPosition(at.x, at.y + n * kChipStep);
          chip->SetPriority(kChipPriority + n);
          chip->Show();
          chips.push_back(std::move(chip));
        }
      }
    }
    auto& marker = markers_[area][row];
    int32_t view = -1;
    if (dollars > 0 && bet.result == craps::kResultWin) view = craps::kWinMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultReturn) view = craps::kReturnMarkerView;
    else if (dollars > 0 && bet.result == craps::kResultLose) view = craps::kLoseMarkerView;
    else if (dollars > 0 && craps::IsBuyKind(layout.kind)) view = craps::kBuyMarkerView;
    else if (dollars > 0 && craps::IsLayKind(layout.kind)) view = craps::kLayMarkerView;
    if (view < 0) {
      if (marker) marker->Hide();
      continue;
    }
    MakeView(marker, view, kMarkerPriority);
    marker->SetPosition(at.x + 10, at.y + 4);
    marker->Show();
  }
}

void Craps::RefreshBetAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (!areas_[a]) continue;
    if (table_.IsAreaOpen(a)) areas_[a]->Show();
    else areas_[a]->Hide();
  }
}

bool Craps::SharesSpotWithPrevious(int32_t area) {
  return area > 0 && craps::kAreaLayouts[area].cel == craps::kAreaLayouts[area - 1].cel;
}

void Craps::RedrawAllAreas() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) RedrawArea(a);
}

bool Craps::IsHighlightShown(int32_t area) const { return highlights_[area] && highlights_[area]->IsVisible(); }

void Craps::HideAllHighlights() {
  for (auto& h : highlights_)
    if (h) h->Hide();
}

void Craps::ShowWinningHighlights() {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (highlights_[a] && !SharesSpotWithPrevious(a) && table_.Area(a).rollResult == craps::kResultWin) {
      highlights_[a]->Show();
    }
  }
}

void Craps::FlashAreasOfKind(int32_t kind) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (highlights_[a] && !SharesSpotWithPrevious(a) && craps::kAreaLayouts[a].kind == kind) highlights_[a]->Show();
  }
}

void Craps::HighlightPlayerBets(Gambler* gambler) {
  CrapsRoomScript* script = Script();
  const int32_t state = script ? script->GetState() : 0;
  if (state >= CRAPS_SWEEP_LOSING_BETS && state <= CRAPS_END_SWEEP_WINNING_BETS) return;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const int32_t bettor = table_.Area(a).rows[row].bettor;
      const bool show = !gambler || bettor == gambler->GetSeat();
      for (auto& chip : chips_[a][row]) {
        if (show) chip->Show();
        else chip->Hide();
      }
      if (markers_[a][row] && !show) markers_[a][row]->Hide();
    }
  }
}

void Craps::TableTalk(int32_t occasion, int32_t nextState, int32_t wait) {
  CrapsRoomScript* script = Script();
  script->SetNextState(nextState);
  CasinoRoom* room = casinoroom::Room();
  craps::TalkContext context;
  context.tournamentRunning = room && room->IsTournamentRunning();
  context.rounds = kTournamentTurns;
  context.bankroll = TournamentBankroll();
  context.tournamentWinner = room ? room->GetTournamentWinner() : -1;
  const craps::Remark r = craps::ChooseRemark(round_, occasion, random_, context);
  CrapsPlayer* p = GetPlayer(r.talker);
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  if (r.IsSilent() || !character) {
    script->WakeAfter(wait);
    return;
  }
  character->DoLipSyncComplete(r.specific, r.generic, r.chance, r.importance, script, wait);
}
