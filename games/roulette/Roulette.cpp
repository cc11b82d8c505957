#include "games/roulette/Roulette.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/GamblersBank.h"
#include "casino/RoomNumbers.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/bets/BetArt.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "casino/NetResultPlaque.h"
#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteSounds.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "games/roulette/rules/RouletteComputer.h"
#include "games/roulette/rules/RouletteTalk.h"
#include "games/roulette/rules/RouletteTournament.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

using namespace roulette;

namespace {

Roulette* gRoulette = nullptr;

/// Seat positions of the figures (seat 3, the person's, nearest the wheel end).
struct Point {
  int32_t x, y;
};
constexpr Point kCharacterSeats[roulette::kSeatCount] = {{527, 80}, {527, 242}, {386, 306}, {229, 331}};

constexpr int32_t kTablePriority = 1;
constexpr int32_t kHistoryBoardPriority = 2;
constexpr int32_t kHistoryNumberPriority = 3;
constexpr int32_t kChipPriority = 40;
constexpr int32_t kTagPriority = 60;
constexpr int32_t kGlowPriority = 30;
constexpr int32_t kMarkerPriority = 1001;
constexpr int32_t kWheelBackgroundPriority = 5000;
constexpr int32_t kBallPriority = 5001;
constexpr int32_t kWheelPriority = 5002;
constexpr int32_t kDealerPriority = 25;
constexpr int32_t kDealerCelTicks = 5;
constexpr int32_t kTagFont = 4;
constexpr int32_t kTagWidth = 30;
constexpr int32_t kChipHalf = 10;
constexpr int32_t kTagHeight = 12;
/// Chips of the four seats on one spot lie a little apart.
constexpr int32_t kSeatChipDx = 3;
constexpr int32_t kSeatChipDy = -3;
/// Lost chips slide off the layout beyond the zero end.
constexpr int32_t kSweepDx = -48;
constexpr int32_t kSweepDy = 20;
/// The dolly's flight.
constexpr int32_t kMarkerStartY = 450;
constexpr int32_t kMarkerStartXRange = 600;
constexpr int32_t kMarkerRadius = 200;
constexpr int32_t kMarkerSteps = 20;
constexpr float kMarkerTurns = 1.5f;
constexpr int32_t kDoneDialogX = 30;
constexpr int32_t kDoneDialogY = 355;
constexpr int32_t kContinueDialogX = 35;
constexpr int32_t kContinueDialogY = 341;
constexpr int32_t kColourChipDx = 10;
constexpr int32_t kColourChipDy = -14;
constexpr int32_t kDoneBadgeDx = 90;
constexpr int32_t kDoneBadgeDy = -12;

Game* TheGame() { return dynamic_cast<Game*>(GetGame()); }
CasinoRoom* Room() { return GetCasinoRoom(); }
qorPlane* TablePlane() {
  qorGame* game = GetGame();
  qorRoom* room = game ? game->GetRoom() : nullptr;
  return room ? room->GetBottomPlane() : nullptr;
}
bool Online() {
  Game* game = TheGame();
  return game && game->IsInternetMode();
}
BoardCharacter* BoardOf(Gambler* g) { return g ? dynamic_cast<BoardCharacter*>(g->GetCharacter()) : nullptr; }

template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t priority) {
  if (!slot) {
    slot = std::make_unique<T>();
    if (qorPlane* plane = TablePlane()) slot->SetPlane(plane);
    slot->SetView(view);
    slot->Init();
  }
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

/// The chip's top left corner: the chip centred on the spot's point.
Point ChipPoint(int32_t spot, int32_t seat) {
  const SpotPoint p = kSpotChipPoints[spot];
  return {p.x - kChipHalf + seat * kSeatChipDx, p.y - kChipHalf + seat * kSeatChipDy};
}

/// Chips of larger stakes show a fuller stack: the three cels of the colour.
int32_t ChipCel(int32_t colour, int32_t dollars) {
  const int32_t turn = dollars >= 100 ? 2 : dollars >= 25 ? 1 : 0;
  return colour * kChipCelsPerColour + turn;
}

}  // namespace

Roulette* TheRoulette() { return gRoulette; }

// --- players -----------------------------------------------------------------------

RoulettePlayer::RoulettePlayer(int32_t seat) : Gambler(seat) {
  MakeOwnBank();
  auto* character = new BoardCharacter(kCharacterSeats[seat].x, kCharacterSeats[seat].y);
  SetCharacter(character);
  if (!Online()) character->ApplyLook();
  if (!IsHuman()) {
    CasinoRoom* room = Room();
    SetBetAmount(room ? room->GetMinimumBet() : 0, 0);
  }
}

RoulettePlayer::~RoulettePlayer() = default;

void RoulettePlayer::Setup() {
  if (GamblersBank* bank = GetBank()) bank->Load();
  BoardCharacter* c = BoardOf(this);
  qorView* plaque = c ? c->GetPlaque() : nullptr;
  const int32_t px = c ? c->GetPlaqueX() : 0, py = c ? c->GetPlaqueY() : 0;
  const int32_t priority = plaque ? plaque->GetPriority() : 100;
  const int32_t colour = kSeatChipColours[GetSeat()];
  if (!colourChip_) {
    MakeView(colourChip_, kChipPicture, priority + 100);
    colourChip_->SetCel(colour * kChipCelsPerColour);
  }
  colourChip_->SetPosition(px + kColourChipDx, py + kColourChipDy);
  if (!Online() && IsPresent()) colourChip_->Show();
  if (!doneIndicator_) MakeView(doneIndicator_, kDoneIndicatorPicture, priority + 200);
  doneIndicator_->SetPosition(px + kDoneBadgeDx, py + kDoneBadgeDy);
  ShowNetPlaque();
}

int32_t RoulettePlayer::GetBankDollars() const { return GetBank() ? GetBank()->GetDollars() : 0; }

int32_t RoulettePlayer::IsTrailing() {
  Roulette* r = TheRoulette();
  return r && r->Table().IsTrailing(GetSeat());
}

int32_t RoulettePlayer::IsLeading() {
  Roulette* r = TheRoulette();
  return r && r->Table().IsLeading(GetSeat());
}

int32_t RoulettePlayer::IsInFinalRounds() {
  Roulette* r = TheRoulette();
  return r && r->Table().IsInFinalRounds(GetSeat());
}

// --- spots, wheel, dealer ------------------------------------------------------------

int32_t RouletteBetArea::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_DOWN || !IsVisible() || !Contains(event->x, event->y)) return 0;
  Roulette* r = TheRoulette();
  if (!r || !r->Table().CanBetNow(Online())) return 0;
  event->claimed = 1;
  const bool add = (event->modifiers & MOD_RIGHT_BUTTON) == 0;
  r->PlaceHumanBet(spot_, add);
  return 1;
}

int32_t RouletteWheelBackground::HandleEvent(qorEvent* event) {
  if (!IsVisible() || event->claimed) return 0;
  if (event->type != MOUSE_DOWN && event->type != KEY_CHAR) return 0;
  event->claimed = 1;
  if (CasinoRoom* room = Room()) {
    if (qorSound* s = room->GetSound(0)) s->Stop();
  }
  if (Roulette* r = TheRoulette()) r->FinishSpin();
  return 1;
}

void RouletteDealer::Init() {
  CasinoDealer::Init();
  SetPriority(kDealerPriority);
}

bool RouletteDealer::ShouldTalk() { return CasinoDealer::ShouldTalk() && HasVoice(); }

bool RouletteDealer::HasVoice() {
  qorProp* mouth = GetMouth();
  ResourceManager* manager = mouth ? mouth->GetResourceManager() : nullptr;
  if (!manager) {
    VApplication* app = GetApplication();
    manager = app ? app->GetDefaultResourceManager() : nullptr;
  }
  if (!manager) return false;
  for (int32_t i = 0; i < manager->GetArchiveCount(); ++i) {
    const PRF* archive = manager->GetArchive(i);
    if (archive && archive->Has(MakeTag("SYNC"), kSpeechBetsOpen)) return true;
  }
  return false;
}

// --- construction ---------------------------------------------------------------------

Roulette::Roulette() {
  gRoulette = this;
  Game* game = TheGame();
  playAlone_ = game && !game->CharactersEnabled();
  // One record serves the whole game: betting, the spin and the players.
  tutorial::SelectTutorial(tutorial::kRoulette);
}

Roulette::~Roulette() {
  delete doneDialog_;
  delete continueDialog_;
  for (auto& spot : chips_)
    for (ChipSlot& slot : spot) {
      slot.chip.reset();
      slot.tag.reset();
    }
  for (auto& g : winGlow_) g.reset();
  for (auto& p : players_) p.reset();
  for (auto& s : spots_) s.reset();
  gRoulette = nullptr;
}

qorScript* Roulette::Script() const {
  RouletteRoom* room = TheRouletteRoom();
  return room ? room->GetScript() : nullptr;
}

qorView* Roulette::HistoryView(int32_t i) const {
  return i >= 0 && i < SpinHistory::kEntries ? historyViews_[i].get() : nullptr;
}

qorActor* Roulette::ChipOf(int32_t spot, int32_t seat) const {
  if (!IsValidSpot(spot) || !IsValidSeat(seat)) return nullptr;
  qorActor* chip = chips_[spot][seat].chip.get();
  return chip && chip->IsVisible() ? chip : nullptr;
}

qorText* Roulette::TagOf(int32_t spot, int32_t seat) const {
  if (!IsValidSpot(spot) || !IsValidSeat(seat)) return nullptr;
  return chips_[spot][seat].tag.get();
}

bool Roulette::CroupierSpeaks() const { return dealer_ && options_.croupierVoice && dealer_->HasVoice(); }

bool Roulette::Animated() const {
  Game* game = TheGame();
  return game && game->AnimationsEnabled();
}

void Roulette::PlayEffect(int32_t sound, int32_t loops) {
  CasinoRoom* room = Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (!s) return;
  if (loops > 0) s->SetLoop(loops);
  s->Play(sound, -1, nullptr, 0);
}

// --- the rules' seats ----------------------------------------------------------------------

void Roulette::PullSeat(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  if (!p || !s) return;
  BoardCharacter* c = BoardOf(p);
  int32_t type = kCharacterOpenSeat;
  if (p->IsPresent()) type = p->IsHuman() ? kCharacterHuman : (c ? c->GetType() : 0);
  const char* name = p->GetName() ? p->GetName() : "";
  if (type != s->characterType || s->name != name) s->SeatCharacter(type, name);
  s->stats.chosenBet = p->GetBet();
  s->stats.streak = p->GetStreak();
  s->riskLevel = p->GetRiskLevel();
  s->betMultiplier = p->GetBetMultiplier();
  s->skip = p->IsSkipping() != 0;
}

void Roulette::PushSeat(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  if (p && s) p->SetStreak(s->stats.streak);
}

// --- setup and options ----------------------------------------------------------------------

void Roulette::ApplyOptions() {
  Game* game = TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomRoulette, 0) : nullptr;
  if (block) options_ = RouletteOptions::FromGameBlock(block->bytes, Online());
  CasinoRoom* room = Room();
  if (room && room->CanLeaveNow() && !room->IsTournamentRunning() && game) {
    const bool alone = !game->CharactersEnabled();
    if (alone != playAlone_) {
      playAlone_ = alone;
      if (alone) room->RemoveComputers();
      else room->FillOpenSeats();
    }
  }
  if (dealer_) dealer_->SetTalkOn(options_.croupierVoice);
  LoadLimits();
}

void Roulette::LoadLimits() {
  CasinoRoom* room = Room();
  if (!room) return;
  TableLimits limits;
  limits.minimum = room->GetMinimumBet();
  limits.maximum = room->GetMaximumBet();
  table_.SetLimits(limits);
}

void Roulette::SaveContinueOff() {
  Game* game = TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomRoulette, 0) : nullptr;
  options_.continueButton = false;
  if (!block) return;
  block->bytes[kContinueButtonByte] = 0;
  game->SaveSeat(0);
}

void Roulette::SetupTable() {
  ApplyOptions();
  for (int32_t seat = roulette::kSeatCount - 1; seat >= 0; --seat) {
    if (!players_[seat]) {
      players_[seat] = std::make_unique<RoulettePlayer>(seat);
      wallets_[seat] = std::make_unique<GamblerWallet>(players_[seat].get());
      table_.Seat(seat)->UseWallet(wallets_[seat].get());
      players_[seat]->Setup();
    }
    PullSeat(seat);
  }
  qorPlane* plane = TablePlane();
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (spots_[spot]) continue;
    spots_[spot] = std::make_unique<RouletteBetArea>(spot);
    if (plane) spots_[spot]->SetPlane(plane);
    spots_[spot]->SetView(kSpotShapesPicture);
    spots_[spot]->SetCel(spot);
    spots_[spot]->Init();
    spots_[spot]->SetPixelHit(1);
    spots_[spot]->SetOpacity(0);
    spots_[spot]->SetPriority(kTablePriority + 1);
    spots_[spot]->Show();
  }
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) EnsureChip(spot, seat);
    if (!winGlow_[spot]) MakeView(winGlow_[spot], kWinningSpotMarkerPicture, kGlowPriority);
  }
  MakeView(tableView_, kTablePicture, kTablePriority)->Show();
  MakeView(historyBoard_, kHistoryBoardPicture, kHistoryBoardPriority);
  historyBoard_->SetPosition(kHistoryBoardX, kHistoryBoardY);
  historyBoard_->Show();
  MakeView(wheelBackground_, kWheelBackgroundPicture, kWheelBackgroundPriority);
  MakeView(ball_, kBallPicture, kBallPriority);
  MakeView(wheel_, kWheelPicture, kWheelPriority);
  for (auto& v : historyViews_) MakeView(v, kHistoryNumberPicture, kHistoryNumberPriority);
  table_.ResetRound();
  if (!dealer_) {
    dealer_ = std::make_unique<RouletteDealer>();
    if (plane) dealer_->SetPlane(plane);
    dealer_->Init();
    dealer_->SetAlwaysTalk(true);
  }
  dealer_->SetTalkOn(options_.croupierVoice);
  dealer_->Hide();
  MakeView(marker_, kDollyPicture, kMarkerPriority);
  if (!doneDialog_) {
    doneDialog_ = new RoulDoneDialog(0);
    doneDialog_->SetPic(kBettingDialogPicture);
    doneDialog_->Build();
    doneDialog_->Center(0, 0);
    doneDialog_->MoveTo(kDoneDialogX, kDoneDialogY);
    doneDialog_->Hide();
  }
  table_.SetBettingOpen(false);
  UpdateHistory();
}

// --- the turn ---------------------------------------------------------------------------------

void Roulette::AdvanceTurn() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = Room();
  if (!script) return;
  // The stakes follow the tournament's bankroll once it is chosen.
  if (IsPhase(kPhaseBetting)) LoadLimits();
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  if (RoulettePlayer* p = CurrentPlayer()) p->ClearChipPile();
  const int32_t phaseBefore = table_.GetPhase();
  const TurnStep step = table_.AdvanceTurn();
  if (step.kind == TurnStep::kIdle) RedrawAllChips();  // an open seat's leftovers went
  switch (step.kind) {
    case TurnStep::kIdle:
      if (room) room->SetActiveGambler(nullptr, false);
      if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) controls->Disable();
      script->SetNextState(kStateAdvanceTurn);
      script->WakeAfter(1);
      return;
    case TurnStep::kSkipSeat:
      script->GoTo(kStateAdvanceTurn);
      return;
    case TurnStep::kOutOfMoney: {
      RoulettePlayer* p = GetPlayer(step.seat);
      if (p && p->IsHuman() && room) {
        room->ShowOutOfMoneyDialog(p);
      } else {
        ReplaceBrokeComputer(step.seat);
      }
      return;
    }
    case TurnStep::kTurn:
      break;
  }
  if (step.passEnded) {
    if (room) room->SetActiveGambler(nullptr, false);
    if (phaseBefore == kPhaseBetting) {
      if (room) room->CloseSeatMenu(true);
      if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) controls->Disable();
    }
    if (phaseBefore == kPhaseNoMoreBets || phaseBefore == kPhaseSweepLosers) {
      if (dealer_) dealer_->Hide();
    }
  }
  RoulettePlayer* p = CurrentPlayer();
  if (p && room) {
    const int32_t phase = table_.GetPhase();
    room->SetActiveGambler(p, phase == kPhaseBetting || phase == kPhaseCheckBets);
    if (phase == kPhaseBetting) room->UpdateBetDisplay(p);
  }
  switch (table_.GetPhase()) {
    case kPhaseBetting:
      if (p && p->IsHuman()) {
        if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
          controls->Enable();
          controls->UpdateForGambler(p);
        }
        Money bet = p->GetBet();
        p->ShowChipPile(&bet, false);
      }
      break;
    case kPhaseNoMoreBets:
      if (room && room->IsTournamentRunning()) room->RefreshAllChips();
      break;
    case kPhaseSweepLosers:
      Talk(kTalkBeforeSweep, kStateSweepBets);
      return;
    case kPhaseNewGame: {
      script->SetNextState(kStateNewGame);
      bool first = true;
      for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
        RoulettePlayer* q = GetPlayer(s);
        if (!q || !q->IsPresent() || !q->GetNetPlaque() || !q->GetNetPlaque()->IsVisible()) continue;
        q->UnflipNetPlaque(first ? script : nullptr);
        first = false;
      }
      if (marker_) marker_->Hide();
      for (auto& g : winGlow_)
        if (g) g->Hide();
      if (!first) return;
      script->WakeAfter(0);
      return;
    }
    case kPhaseSweepWinners:
      script->SetNextState(kStateSweepWinningBets);
      if (options_.continueButton) {
        if (!continueDialog_) {
          continueDialog_ = new RoulContinueDialog(0);
          continueDialog_->SetPic(kReviewDialogPicture);
          continueDialog_->Build();
          continueDialog_->Center(0, 0);
          continueDialog_->MoveTo(kContinueDialogX, kContinueDialogY);
        }
        continueDialog_->Open();
        return;
      }
      script->WakeAfter(TheGame() ? TheGame()->GetPlaySpeed() : 0);
      return;
    default:
      break;
  }
  script->SetNextState(step.nextState);
  script->WakeAfter(step.wait);
}

void Roulette::ReplaceBrokeComputer(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  CasinoRoom* room = Room();
  if (!p || !s || !p->GetBank()) return;
  // The replacement gives the gambler a bank of its own, deleting the one it
  // held: only the seat's wallet, which reads the bank held now, is asked after it.
  const Money before = s->BankMoney();
  if (room && BoardOf(p)) {
    room->ReplaceComputerPlayer(BoardOf(p));  // resumes the turn
  } else {
    if (GamblersBank* bank = p->GetBank()) bank->Load();
    if (room) room->ResumeTurn();
  }
  injected_ += MoneyToCents(s->BankMoney()) - MoneyToCents(before);
  PullSeat(seat);
}

void Roulette::BeginBetting() {
  qorScript* script = Script();
  script->SetNextState(kStateAdvanceTurn);
  if (CroupierSpeaks()) {
    dealer_->SayRandomLine(kSpeechBetsOpen, script, 0);
  } else {
    script->WakeAfter(0);
  }
}

void Roulette::PlaceBets() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  RoulettePlayer* p = CurrentPlayer();
  const int32_t seat = GetCurrentSeat();
  if (!p) {
    script->GoTo(kStateAdvanceTurn);
    return;
  }
  if (!p->IsHuman()) {
    PullSeat(seat);
    const int32_t event = MakeComputerBets(table_, seat);
    PushSeat(seat);
    RedrawAllChips();
    PlayEffect(kChipSound);
    Talk(event, kStateAdvanceTurn);
    return;
  }
  if (doneDialog_) doneDialog_->Open();
}

bool Roulette::PlaceHumanBet(int32_t spot, bool add) {
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  if (!p || !p->IsHuman() || !IsValidSpot(spot)) return false;
  PullSeat(seat);
  const PlaceOutcome out = table_.PlaceBet(seat, spot, add, Money{}, Online());
  PushSeat(seat);
  if (out.refusal != PlaceRefusal::kNone) {
    if (out.refusal == PlaceRefusal::kNothingToTake || out.refusal == PlaceRefusal::kInvalid) return false;
    char text[96];
    std::snprintf(text, sizeof text, RefusalText(out.refusal), table_.Limits().minimum);
    CasinoRoom::ShowMessage(text, RefusalCaption(out.refusal));
    return false;
  }
  PlayEffect(kChipSound);
  RedrawSpot(spot);
  if (CasinoRoom* room = Room()) room->UpdateBetDisplay(p);
  return true;
}

void Roulette::DoneBetting() {
  RoulettePlayer* p = CurrentPlayer();
  if (!p || !p->IsHuman() || !IsPhase(kPhaseBetting)) return;
  table_.RememberBets(GetCurrentSeat());
  p->ClearBankChips();
  if (doneDialog_) doneDialog_->Close();
  if (auto* script = static_cast<RouletteRoomScript*>(Script())) script->GoTo(kStateAdvanceTurn);
}

void Roulette::PlaceLastBets() {
  RoulettePlayer* p = CurrentPlayer();
  const int32_t seat = GetCurrentSeat();
  if (!p || !p->IsHuman()) return;
  PullSeat(seat);
  PlaceRefusal refusals[kSpotCount] = {};
  const int32_t placed = table_.PlaceLastBets(seat, refusals);
  PushSeat(seat);
  for (PlaceRefusal r : refusals) {
    if (r == PlaceRefusal::kMaxBet || r == PlaceRefusal::kBankExceeded || r == PlaceRefusal::kMinBet) {
      char text[96];
      std::snprintf(text, sizeof text, RefusalText(r), table_.Limits().minimum);
      CasinoRoom::ShowMessage(text, RefusalCaption(r));
      break;
    }
  }
  if (placed > 0) PlayEffect(kChipSound);
  RedrawAllChips();
}

void Roulette::NoMoreBets() {
  qorScript* script = Script();
  script->SetNextState(kStateAdvanceTurn);
  if (!dealer_) {
    script->WakeAfter(0);
    return;
  }
  if (!Online() && Animated()) {
    dealer_->SetView(kDealerNoMoreBetsPicture);
    dealer_->SetCel(0);
    dealer_->cycleSpeed = kDealerCelTicks;
    if (CroupierSpeaks()) dealer_->Say(kSpeechNoMoreBets, kNoMoreBetsLine, nullptr, 0);
    dealer_->SetCycle(new qorEndLoop(script));
    dealer_->Show();
    return;
  }
  if (CroupierSpeaks()) {
    dealer_->Say(kSpeechNoMoreBets, kNoMoreBetsLine, script, 0);
  } else {
    script->WakeAfter(0);
  }
}

// --- the spin ------------------------------------------------------------------------------------

void Roulette::SpinWheel() {
  qorScript* script = Script();
  CasinoRoom* room = Room();
  table_.StartSpin();
  spinning_ = true;
  if (!Animated()) {
    table_.Spin().RunToEnd();
    FinishSpin();
    return;
  }
  if (room && room->GetMenuBar()) room->GetMenuBar()->DisableButtons();
  int32_t line = static_cast<int32_t>(RandomRange(kNoMoreBetsLines));
  if (line == kNoMoreBetsLine) line = 1;
  if (CroupierSpeaks()) dealer_->Say(kSpeechNoMoreBets, line, nullptr, 0);
  ShowAllChips(false);
  for (auto& p : players_)
    if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->HideFigure(1);
  animating_ = true;
  wheelBackground_->SetView(kWheelBackgroundPicture);
  wheelBackground_->Show();
  ball_->SetView(kBallPicture);
  wheel_->SetView(kWheelPicture);
  tableView_->Hide();
  historyBoard_->Hide();
  for (auto& v : historyViews_) v->Hide();
  PlayEffect(kSoundBallSpin, 3);
  script->SetSubScript(new SpinWheelScript());
}

bool Roulette::StepSpin() {
  SpinCounters& spin = table_.Spin();
  wheel_->SetCel(spin.Step() % (kSpinSteps));
  wheel_->Show();
  ball_->SetCel(spin.BallPosition());
  ball_->Show();
  const bool done = spin.Advance();
  if (spin.Step() == kSpinDropStep) PlayEffect(kSoundBallDrop);
  return done;
}

void Roulette::FinishSpin() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = Room();
  if (!spinning_) return;  // a late click on the close-up
  spinning_ = false;
  table_.Spin().RunToEnd();
  if (animating_) {
    animating_ = false;
    if (room && room->GetMenuBar()) room->GetMenuBar()->EnableButtons();
    for (auto& p : players_)
      if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->ApplyLook();
    tableView_->Show();
    historyBoard_->Show();
    wheelBackground_->Hide();
    ball_->Hide();
    wheel_->Hide();
    ShowAllChips(true);
  }
  const int32_t pocket = table_.FinishSpin();
  ++spins_;
  if (script) script->SetSubScript(nullptr);
  if (CroupierSpeaks()) {
    const DealerCall call = DealerCallFor(pocket);
    if (call.line >= 0) dealer_->Say(call.group, call.line, nullptr, 0);
    else dealer_->SayRandomLine(call.group, nullptr, 0);
  }
  if (script) script->SetNextState(kStateAdvanceTurn);
  UpdateHistory();
  PlaceMarker();
}

void Roulette::PlaceMarker() {
  const int32_t pocket = table_.WinningNumber();
  qorScript* script = Script();
  if (!marker_ || !IsValidSpot(pocket)) {
    if (script) script->WakeAfter(0);
    return;
  }
  const SpotPoint p = kSpotChipPoints[pocket];
  const int32_t tx = p.x - kDollyFootX, ty = p.y - kDollyFootY;
  marker_->SetPosition(static_cast<int32_t>(RandomRange(kMarkerStartXRange)), kMarkerStartY);
  marker_->Show();
  if (!Animated()) {
    marker_->SetPosition(tx, ty);
    if (script) script->WakeAfter(0);
    return;
  }
  auto* flight = new qorOrbitalMotion(script, tx, ty, kMarkerRadius);
  flight->SetSteps(kMarkerSteps);
  flight->SetTurns(kMarkerTurns);
  flight->SetRatio(1.0f);
  marker_->SetMotion(flight);
}

void Roulette::UpdateHistory() {
  const SpinHistory& h = table_.History();
  for (int32_t i = 0; i < SpinHistory::kEntries; ++i) {
    qorView* v = historyViews_[i].get();
    if (!v) continue;
    const int32_t pocket = h.At(i);
    if (pocket < 0) {
      v->Hide();
      continue;
    }
    v->SetCel(pocket);
    v->SetPosition(kHistoryFirstX + kHistoryColumnStep * (i % kHistoryColumns),
                   kHistoryRowOriginY[i / kHistoryColumns]);
    if (!animating_) v->Show();
  }
}

// --- settlement -----------------------------------------------------------------------------------

void Roulette::CheckBets() {
  qorScript* script = Script();
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  script->SetNextState(kStateEndSweepBets);
  if (!p) {
    script->WakeAfter(0);
    return;
  }
  PullSeat(seat);
  const Money net = table_.CheckBets(seat);
  PushSeat(seat);
  p->SetLastNet(&net);
  houseNet_ -= MoneyToCents(net);
  const SpotPoint zero = kSpotChipPoints[0];
  const bool moving = Animated() && TheGame() && TheGame()->GetPlaySpeed() != 0;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    qorActor* chip = chips_[spot][seat].chip.get();
    if (!bet || !chip || !chip->IsVisible()) continue;
    if (qorText* tag = chips_[spot][seat].tag.get()) tag->Hide();
    if (bet->result == kResultLose) {
      const int32_t tx = zero.x + kSweepDx + seat * kSeatChipDx, ty = zero.y + kSweepDy + seat * 6;
      if (moving) {
        chip->SetMotion(new qorMoveTo(script, tx, ty));
      } else {
        chip->SetPosition(tx, ty);
      }
    } else if (bet->result == kResultWin) {
      RedrawSpot(spot);
      winGlow_[spot]->SetPosition(kSpotChipPoints[spot].x, kSpotChipPoints[spot].y);
      winGlow_[spot]->Show();
    }
  }
  if (MoneyToCents(net) > 0) PlayEffect(kChipSound);
  script->WakeAfter(0);
}

void Roulette::EndSweepBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepBets);
  if (AnyChipMoving()) return;
  script->SetNextState(kStateAdvanceTurn);
  const int32_t seat = GetCurrentSeat();
  RoulettePlayer* p = CurrentPlayer();
  const NetPlaque plaque = table_.EndCheck(seat);
  if (!p || !plaque.shown) {
    script->WakeAfter(0);
    return;
  }
  p->FlipNetPlaque(script, plaque.line1.c_str(), plaque.line2.c_str());
}

void Roulette::SweepBets() {
  qorScript* script = Script();
  script->SetNextState(kStateAdvanceTurn);
  if (!Online() && table_.Bets().AnyLosingBet() && Animated() && dealer_) {
    dealer_->SetView(kDealerSweepPicture);
    dealer_->SetCel(0);
    dealer_->Show();
    script->SetSubScript(new ChipSweepScript(script));
    return;
  }
  script->WakeAfter(0);
}

void Roulette::RakePasses() {
  table_.SweepLosingBets();
  RedrawAllChips();
}

void Roulette::SweepWinningBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepWinningBets);
  const bool moving = Animated() && TheGame() && TheGame()->GetPlaySpeed() != 0;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (!table_.Bets().HasMarker(spot)) continue;
    if (winGlow_[spot]) winGlow_[spot]->Hide();
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      qorActor* chip = ChipOf(spot, seat);
      BoardCharacter* c = BoardOf(GetPlayer(seat));
      if (!chip || !c) continue;
      if (qorText* tag = chips_[spot][seat].tag.get()) tag->Hide();
      if (moving) {
        chip->SetMotion(new qorMoveTo(script, c->GetPlaqueX(), c->GetPlaqueY()));
      } else {
        chip->SetPosition(c->GetPlaqueX(), c->GetPlaqueY());
      }
    }
  }
  table_.SweepWinningBets();
  script->WakeAfter(0);
}

void Roulette::EndSweepWinningBets() {
  qorScript* script = Script();
  script->SetNextState(kStateEndSweepWinningBets);
  if (AnyChipMoving()) return;
  table_.EndSweepWinningBets();
  RedrawAllChips();
  script->SetNextState(kStateAdvanceTurn);
  script->WakeAfter(0);
}

void Roulette::NewGame() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = Room();
  SetCurrentSeat(-1);
  table_.SetPhase(kPhaseBetting);
  if (!room || !room->IsTournamentRunning()) {
    script->GoTo(kStateBeginBetting);
    return;
  }
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  const TournamentStep step = TournamentSpinOver(table_);
  if (step.ended) {
    if (step.noWinnerMessage) CasinoRoom::ShowMessage("No winner.", "Tournament Over");
    room->SetTournamentWinner(step.winner);
    Talk(kTalkTournamentOver, kStateAfterTournament);
    return;
  }
  room->ShowTournStatus(table_.Tournament().roundCounter);
  script->GoTo(kStateAdvanceTurn);
}

void Roulette::ReviewDone(bool dontAskAgain) {
  if (dontAskAgain && !Online()) SaveContinueOff();
  continueDialog_ = nullptr;
  if (qorScript* script = Script()) script->WakeAfter(0);
}

// --- tournament ---------------------------------------------------------------------------------------

void Roulette::StartTournament() {
  CasinoRoom* room = Room();
  if (!room) return;
  Money bankroll;
  room->GetTournamentBankroll(&bankroll);
  BoardCharacter* figures[roulette::kSeatCount] = {};
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) figures[s] = BoardOf(GetPlayer(s));
  CasinoRoom::PrepareTournamentSeats(figures, roulette::kSeatCount);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
    RoulettePlayer* p = GetPlayer(s);
    if (!p) continue;
    if (GamblersBank* bank = p->GetBank()) bank->Load();
    p->SetBetAmount(room->GetMinimumBet(), 0);
    PullSeat(s);
  }
  roulette::StartTournament(table_, room->GetTournamentRounds(), bankroll.dollars);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
}

void Roulette::StartFirstTournamentRound() {
  CasinoRoom* room = Room();
  if (!room) return;
  if (!table_.Tournament().running) {
    Money bankroll;
    room->GetTournamentBankroll(&bankroll);
    table_.Tournament().running = true;
    table_.Tournament().rounds = room->GetTournamentRounds();
    table_.Tournament().bankroll = bankroll.dollars;
  }
  const TournamentStep step = roulette::StartFirstTournamentRound(table_);
  if (step.status[0] == 0) return;  // under way already
  room->ShowTournStatus(table_.Tournament().roundCounter);
  if (auto* script = static_cast<RouletteRoomScript*>(Script())) script->GoTo(kStateAdvanceTurn);
}

void Roulette::AfterTournament() {
  CasinoRoom* room = Room();
  if (!room) return;
  room->FinishTournament(room->GetTournamentWinner());
}

// --- table talk --------------------------------------------------------------------------------------------

void Roulette::Talk(int32_t event, int32_t next) {
  qorScript* script = Script();
  script->SetNextState(next);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  const TalkChoice choice = ChooseTalk(table_, event);
  BoardCharacter* speaker = choice.speaks ? BoardOf(GetPlayer(choice.speaker)) : nullptr;
  if (!speaker || choice.situation < 0) {
    script->WakeAfter(0);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.genericSituation, choice.genericChance, choice.importance,
                             script, 0);
}

// --- presentation ------------------------------------------------------------------------------------------

void Roulette::EnsureChip(int32_t spot, int32_t seat) {
  ChipSlot& slot = chips_[spot][seat];
  if (!slot.chip) {
    MakeView(slot.chip, kChipPicture, kChipPriority + seat);
    slot.chip->moveSpeed = 1;
  }
  if (!slot.tag) {
    slot.tag = std::make_unique<qorText>();
    if (qorPlane* plane = TablePlane()) slot.tag->SetPlane(plane);
    slot.tag->InitWithText(kTagFont, "", kTagWidth, kTagHeight, 0, 0, kTagPriority + seat, 0x11);
    slot.tag->SetBackColour(255, 255, 204);
    slot.tag->Hide();
  }
}

void Roulette::RedrawSpot(int32_t spot) {
  if (!IsValidSpot(spot)) return;
  CasinoRoom* room = Room();
  const bool tags = options_.showBetAmounts;
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    const SpotBet* bet = table_.Bets().Bet(seat, spot);
    ChipSlot& slot = chips_[spot][seat];
    if (!bet || !bet->HasChip() || bet->swept) {
      if (slot.chip) {
        slot.chip->SetMotion(nullptr);
        slot.chip->Hide();
      }
      if (slot.tag) slot.tag->Hide();
      continue;
    }
    EnsureChip(spot, seat);
    const Point at = ChipPoint(spot, seat);
    slot.chip->SetCel(ChipCel(kSeatChipColours[seat], bet->amount.dollars));
    slot.chip->SetPosition(at.x, at.y);
    const bool hidden = room && room->IsBetHidden(seat);
    if (animating_ || hidden) slot.chip->Hide();
    else slot.chip->Show();
    char text[24];
    std::snprintf(text, sizeof text, "$%d", bet->amount.dollars);
    slot.tag->SetText(text);
    slot.tag->SetPosition(at.x + kChipHalf - kTagWidth / 2, at.y + 2 * kChipHalf - 2);
    if (tags && !animating_ && !hidden) slot.tag->Show();
    else slot.tag->Hide();
  }
}

void Roulette::RedrawAllChips() {
  for (int32_t spot = 0; spot < kSpotCount; ++spot) RedrawSpot(spot);
}

void Roulette::ShowAllChips(bool shown) {
  if (shown) {
    RedrawAllChips();
    return;
  }
  for (auto& spot : chips_)
    for (ChipSlot& slot : spot) {
      if (slot.chip) slot.chip->Hide();
      if (slot.tag) slot.tag->Hide();
    }
}

void Roulette::ShowBetsOf(Gambler* gambler) {
  if (Online()) return;
  if (qorScript* script = Script()) {
    const int32_t state = script->GetState();
    if (state == kStateSweepWinningBets || state == kStateSweepBets || state == kStateEndSweepBets ||
        state == kStateEndSweepWinningBets)
      return;
  }
  RedrawAllChips();
  if (!gambler) return;
  for (int32_t spot = 0; spot < kSpotCount; ++spot)
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
      if (seat == gambler->GetSeat()) continue;
      if (chips_[spot][seat].chip) chips_[spot][seat].chip->Hide();
      if (chips_[spot][seat].tag) chips_[spot][seat].tag->Hide();
    }
}

bool Roulette::AnyChipMoving() const {
  for (const auto& spot : chips_)
    for (const ChipSlot& slot : spot)
      if (slot.chip && slot.chip->GetMotion()) return true;
  return false;
}

// --- scripts -------------------------------------------------------------------------------------------

void RouletteRoomScript::SetNextState(int32_t state) {
  DebugPrint("Setting next state to: %s [%d]\n", StateName(state), state);
  qorScript::SetNextState(state);
}

void RouletteRoomScript::WakeAfter(int32_t ticks) { qorScript::WakeAfter(ticks); }

void RouletteRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

void RouletteRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  if (!r) return;
  CasinoRoom* room = Room();
  switch (state) {
    case kStateSetup:
      r->SetupTable();
      if (room && room->IsTournamentRunning()) {
        room->ShowTournDialog();
      } else {
        GoTo(kStateBeginBetting);
      }
      break;
    case kStateAdvanceTurn:
      r->AdvanceTurn();
      break;
    case kStateBeginBetting:
      r->BeginBetting();
      break;
    case kStatePlaceBets:
      r->PlaceBets();
      break;
    case kStateNoMoreBets:
      r->NoMoreBets();
      break;
    case kStateSpinWheel:
      r->SpinWheel();
      break;
    case kStateSweepWinningBets:
      r->SweepWinningBets();
      break;
    case kStateCheckBets:
      r->CheckBets();
      break;
    case kStateSweepBets:
      r->SweepBets();
      break;
    case kStateEndSweepBets:
      r->EndSweepBets();
      break;
    case kStateEndSweepWinningBets:
      r->EndSweepWinningBets();
      break;
    case kStateNewGame:
      r->NewGame();
      break;
    case kStateAfterTournament:
      r->AfterTournament();
      break;
    default:
      break;
  }
}

void SpinWheelScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  if (!r) return;
  if (r->StepSpin()) {
    r->FinishSpin();  // removes this script
    return;
  }
  SetNextState(state + 1);
  WakeAfter(2 * kSpinStateTicks);
}

void ChipSweepScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  RouletteDealer* dealer = r ? r->GetDealer() : nullptr;
  auto* parent = static_cast<qorScript*>(GetClient());
  if (!dealer || cel_ >= kDealerSweepCels) {
    if (dealer) dealer->Hide();
    if (parent) {
      parent->WakeAfter(0);
      parent->SetSubScript(nullptr);  // deletes this script
    }
    return;
  }
  dealer->SetCel(cel_);
  if (cel_ == kDealerSweepPassCel) r->RakePasses();
  ++cel_;
  SetNextState(state + 1);
  WakeAfter(kDealerCelTicks);
}
