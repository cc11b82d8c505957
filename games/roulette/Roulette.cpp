// The roulette table's seats, set-up and options, the croupier and the room
// script that runs the round state by state (each phase in a file of its own:
// RouletteBetting, RouletteSpin, RouletteSettle, RouletteTurns; the chips on the
// layout in RouletteChips).

#include "games/roulette/Roulette.h"

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "casino/bets/BetTag.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteNet.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteSounds.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"

using namespace roulette;
using namespace roulettetable;

namespace {

// Not an owner: the constructor sets it and the destructor body clears it last, so TheRoulette()
// still answers while that body takes the dialogs, chips and players down.
Roulette* gRoulette = nullptr;

}  // namespace

// --- players -------------------------------------------------------------------------------------

Roulette* TheRoulette() { return gRoulette; }

// Online the look is not applied here. A computer player starts with the room's minimum as its
// chosen bet, or 0 when there is no room.
RoulettePlayer::RoulettePlayer(int32_t seat) : Gambler(seat) {
  MakeOwnBank();
  auto* character = new BoardCharacter(kCharacterSeats[seat].x, kCharacterSeats[seat].y);
  SetCharacter(character);
  if (!casinoroom::Online()) character->ApplyLook();
  if (!IsHuman()) {
    CasinoRoom* room = casinoroom::Room();
    SetBetAmount(room ? room->GetMinimumBet() : 0, 0);
  }
}

RoulettePlayer::~RoulettePlayer() = default;

// Places the decorations relative to the character's plaque. The two views are made on the first
// call only; a later call reloads the bank and moves them.
void RoulettePlayer::Setup() {
  if (GamblersBank* bank = GetBank()) bank->Load();
  BoardCharacter* c = BoardOf(this);
  qorView* plaque = c ? c->GetPlaque() : nullptr;
  const int32_t px = c ? c->GetPlaqueX() : 0, py = c ? c->GetPlaqueY() : 0;
  // Without a plaque the base is 100, which puts the colour chip at 200 and the done badge at 300,
  // so the badge lies above the chip.
  const int32_t priority = plaque ? plaque->GetPriority() : 100;
  const int32_t colour = kSeatChipColours[GetSeat()];
  if (!colourChip_) {
    casinoroom::MakeTableView(colourChip_, kChipPicture, priority + 100);
    // The chip picture holds its cels in blocks, one block per colour; this picks the first cel of
    // the seat's block. Colour 2, for instance, starts after two whole blocks.
    colourChip_->SetCel(colour * kChipCelsPerColour);
  }
  colourChip_->SetPosition(px + kColourChipDx, py + kColourChipDy);
  if (!casinoroom::Online() && IsPresent()) colourChip_->Show();
  if (!doneIndicator_) casinoroom::MakeTableView(doneIndicator_, kDoneIndicatorPicture, priority + 200);
  // The badge's left edge is held to the screen width less the badge's own width, so that a plaque
  // near the right border does not push it off the screen. It is not shown here.
  doneIndicator_->SetPosition(std::min(px + kDoneBadgeDx, qorPlane::kScreenWidth - kDoneBadgeWidth), py + kDoneBadgeDy);
  ShowNetPlaque();
}

int32_t RoulettePlayer::GetBankDollars() const { return GetBank() ? GetBank()->GetDollars() : 0; }

// The rules' table knows the standings, so this and the next two overrides only pass the seat on.
// Without a table they answer 0.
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

// --- the croupier --------------------------------------------------------------------------------

void RouletteDealer::Init() {
  CasinoDealer::Init();
  // Set after the base class's Init, so that this priority is the one that stands.
  SetPriority(kDealerPriority);
}

bool RouletteDealer::ShouldTalk() { return CasinoDealer::ShouldTalk() && HasVoice(); }

// Looks for one resource, the SYNC entry of the bets-open line, and takes it as proof that the
// whole voice is there. The search covers the archives of the mouth's own manager or, when it has
// none, of the application's default manager.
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

// --- construction --------------------------------------------------------------------------------

Roulette::Roulette() {
  gRoulette = this;
  playAlone_ = casinoroom::ComputersOff();
  // One record serves the whole game: betting, the spin and the players.
  tutorial::SelectTutorial(tutorial::kRoulette);
}

RoulContinueDialog* Roulette::GetContinueDialog() const {
  return continueDialog_ && continueDialog_->IsShown() ? continueDialog_.get() : nullptr;
}

Roulette::~Roulette() {
  // The background keeps a plain pointer to the wheel head. Members are destroyed in reverse order
  // of declaration, so wheel_ goes before wheelBackground_; clearing the pointer keeps the
  // background from holding a dead head in between.
  if (wheelBackground_) wheelBackground_->SetHead(nullptr);
  doneDialog_.reset();
  continueDialog_.reset();
  for (auto& spot : chips_)
    for (ChipSlot& slot : spot) slot.chip.reset();
  for (auto& tag : spotTags_) tag.reset();
  for (auto& g : winGlow_) g.reset();
  for (auto& p : players_) p.reset();
  for (auto& s : spots_) s.reset();
  // The members not reset above, such as the croupier, the marker and the wheel views, are
  // destroyed after this body, when TheRoulette() already returns null. Code that runs in their
  // destructors must allow for that.
  gRoulette = nullptr;
}

qorScript* Roulette::Script() const {
  RouletteRoom* room = TheRouletteRoom();
  return room ? room->GetScript() : nullptr;
}

qorView* Roulette::HistoryView(int32_t i) const {
  return i >= 0 && i < SpinHistory::kEntries ? historyViews_[i].get() : nullptr;
}

// SetupTable prepares a chip for each pair of spot and seat in advance, so it is the chip's
// visibility, not its existence, that tells whether a stake is shown.
qorActor* Roulette::ChipOf(int32_t spot, int32_t seat) const {
  if (!IsValidSpot(spot) || !IsValidSeat(seat)) return nullptr;
  qorActor* chip = chips_[spot][seat].chip.get();
  return chip && chip->IsVisible() ? chip : nullptr;
}


// HasVoice comes last because it walks through the archives; a missing croupier or a switched-off
// option spares that search.
bool Roulette::CroupierSpeaks() const { return dealer_ && options_.croupierVoice && dealer_->HasVoice(); }

bool Roulette::Animated() const {
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled();
}

// With `loops` at 0 the sound object's loop setting is left as it is. Without a room or a sound
// object nothing plays.
void Roulette::PlayEffect(int32_t sound, int32_t loops) {
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (!s) return;
  if (loops > 0) s->SetLoop(loops);
  s->Play(sound, -1, nullptr, qorSound::kPanUnchanged);
}

// --- the rules' seats ----------------------------------------------------------------------------

void Roulette::PullSeat(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  if (!p || !s) return;
  BoardCharacter* c = BoardOf(p);
  // An absent gambler counts as an open seat. A present computer player takes the type of its
  // board character, or 0 if it has none.
  int32_t type = kCharacterOpenSeat;
  if (p->IsPresent()) type = p->IsHuman() ? kCharacterHuman : (c ? c->GetType() : 0);
  // A null name becomes an empty string, because the name is compared as text on the next line.
  const char* name = p->GetName() ? p->GetName() : "";
  // The seat is filled anew only when the type or the name has changed, so pulling the same player
  // repeatedly does not reseat it. The fields below are copied after this, and so hold the
  // gambler's values in either case.
  if (type != s->characterType || s->name != name) s->SeatCharacter(type, name);
  s->stats.chosenBet = p->GetBet();
  s->stats.streak = p->GetStreak();
  s->riskLevel = p->GetRiskLevel();
  s->betMultiplier = p->GetBetMultiplier();
  s->skip = p->IsSkipping() != 0;
}

// The counterpart of PullSeat: calls that change the rules' seat are bracketed by the two, as in
// PlaceHumanBet. Only the streak is copied back, so any other field the rules change must be added
// here to reach the gambler.
void Roulette::PushSeat(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  if (p && s) p->SetStreak(s->stats.streak);
}

// --- setup and options ---------------------------------------------------------------------------

void Roulette::ApplyOptions() {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomRoulette, 0) : nullptr;
  // Without a game block the options keep the values they had.
  if (block) options_ = RouletteOptions::FromGameBlock(block->bytes, casinoroom::Online());
  CasinoRoom* room = casinoroom::Room();
  casinoroom::FollowComputerSetting(room && room->CanLeaveNow(), playAlone_);
  // On the first set-up there is no croupier yet; SetupTable passes the same option on once it has
  // made one.
  if (dealer_) dealer_->SetTalkOn(options_.croupierVoice);
  LoadLimits();
}

// Without a room the table keeps its earlier limits.
void Roulette::LoadLimits() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  TableLimits limits;
  limits.minimum = room->GetMinimumBet();
  limits.maximum = room->GetMaximumBet();
  table_.SetLimits(limits);
}

void Roulette::SaveContinueOff() {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomRoulette, 0) : nullptr;
  // Switched off in memory first, so the choice holds for this table even when there is no block
  // to save it in.
  options_.continueButton = false;
  if (!block) return;
  block->bytes[kContinueButtonByte] = 0;
  // `game` needs no test here: a block was found, and that takes a game.
  game->SaveSeat(0);
}

// Runs when the script enters its set-up state. Players, spots, glows, croupier and betting dialog
// are made only where missing, so a second run keeps them while options, seats and round are
// refreshed.
void Roulette::SetupTable() {
  ApplyOptions();
  for (int32_t seat = roulette::kSeatCount - 1; seat >= 0; --seat) {
    if (!players_[seat]) {
      players_[seat] = std::make_unique<RoulettePlayer>(seat);
      // The wallet is built on the plain player pointer, so the player has to exist first. The
      // rules' seat gets the wallet before PullSeat fills in the rest.
      wallets_[seat] = std::make_unique<GamblerWallet>(players_[seat].get());
      table_.Seat(seat)->UseWallet(wallets_[seat].get());
      players_[seat]->Setup();
    }
    PullSeat(seat);
  }
  qorPlane* plane = casinoroom::TablePlane();
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (spots_[spot]) continue;
    spots_[spot] = std::make_unique<RouletteBetArea>(spot);
    if (plane) spots_[spot]->SetPlane(plane);
    spots_[spot]->SetView(kSpotShapesPicture);
    // The cel number is the spot number, so the shapes picture must keep its cels in the order of
    // the rules' spots.
    spots_[spot]->SetCel(spot);
    spots_[spot]->Init();
    spots_[spot]->SetPixelHit(1);
    // Opacity 0 hides the shape, yet the spot still has to be shown below: its HandleEvent ignores
    // clicks while IsVisible() is false.
    spots_[spot]->SetOpacity(0);
    spots_[spot]->SetPriority(kTablePriority + 1);
    spots_[spot]->Show();
  }
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    // One call for each spot and seat: 158 spots times 4 seats make 632 chip slots.
    for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) EnsureChip(spot, seat);
    if (!winGlow_[spot]) casinoroom::MakeTableView(winGlow_[spot], kWinningSpotMarkerPicture, kGlowPriority);
  }
  casinoroom::MakeTableView(tableView_, kTablePicture, kTablePriority)->Show();
  casinoroom::MakeTableView(historyBoard_, kHistoryBoardPicture, kHistoryBoardPriority);
  historyBoard_->SetPosition(kHistoryBoardX, kHistoryBoardY);
  historyBoard_->Show();
  casinoroom::MakeTableView(wheelBackground_, kWheelBackgroundPicture, kWheelBackgroundPriority);
  casinoroom::MakeTableView(ball_, kBallPicture, kBallPriority);
  casinoroom::MakeTableView(wheel_, kWheelPicture, kWheelPriority);
  // Must follow the creation of wheel_ above, since the plain pointer handed over here would
  // otherwise be null on the first set-up.
  wheelBackground_->SetHead(wheel_.get());
  for (auto& v : historyViews_) casinoroom::MakeTableView(v, kHistoryNumberPicture, kHistoryNumberPriority);
  table_.ResetRound();
  if (!dealer_) {
    dealer_ = std::make_unique<RouletteDealer>();
    if (plane) dealer_->SetPlane(plane);
    dealer_->Init();
    dealer_->SetAlwaysTalk(true);
  }
  dealer_->SetTalkOn(options_.croupierVoice);
  // The croupier stays out of sight until a gesture needs it; NoMoreBets, for one, shows it again.
  dealer_->Hide();
  casinoroom::MakeTableView(marker_, kDollyPicture, kMarkerPriority);
  if (!doneDialog_) {
    doneDialog_ = std::make_unique<RoulDoneDialog>(0);
    doneDialog_->SetPic(kBettingDialogPicture);
    doneDialog_->Build();
    doneDialog_->Center(0, 0);
    doneDialog_->MoveTo(kDoneDialogX, kDoneDialogY);
    doneDialog_->Hide();
  }
  // Betting starts closed; entering the room alone does not allow bets.
  table_.SetBettingOpen(false);
  // Comes after the history views are made, as these are what it fills.
  UpdateHistory();
}

// --- the room script -----------------------------------------------------------------------------

void RouletteRoomScript::SetNextState(int32_t state) {
  DebugPrint("Setting next state to: %s [%d]\n", StateName(state), state);
  qorScript::SetNextState(state);
}

void RouletteRoomScript::WakeAfter(int32_t ticks) { qorScript::WakeAfter(ticks); }

void RouletteRoomScript::GoTo(int32_t state) {
  // The state is set before the wake, so that the script wakes into this state and not into an
  // earlier choice.
  SetNextState(state);
  WakeAfter(0);
}

// Maps each state to one step of the controller. The step itself has to choose the next state and
// see that the script is woken; a step that returns without doing so leaves the script waiting, as
// PlaceBets does while a person bets.
void RouletteRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  if (!r) return;
  CasinoRoom* room = casinoroom::Room();
  switch (state) {
    // Set-up has three ways on. Online and in a running tournament no next state is set here, so
    // the script rests until the client or the tournament moves it; otherwise betting begins at
    // once.
    case kStateSetup:
      r->SetupTable();
      if (TheRouletteNet()) {
        r->StartOnline();  // the server drives from here
      } else if (room && room->IsTournamentRunning()) {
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
    // Lets the lit marker stand for kNetLightTicks before the next state has the client show the
    // result. The link is fetched afresh in each of the states below, and when it is gone they do
    // nothing.
    case kStateNetLightDone:
      r->PlayOnlineEffect(kSoundMarkerLit);
      SetNextState(kStateNetLightFreezeDone);
      WakeAfter(kNetLightTicks);
      break;
    case kStateNetLightFreezeDone:
      if (RouletteNetLink* net = TheRouletteNet()) net->ShowSpinResult();
      break;
    case kStateNetPlaqueFlipsDone:
      if (RouletteNetLink* net = TheRouletteNet()) net->AnimateBetResults();
      break;
    case kStateNetChipsDone:
      if (RouletteNetLink* net = TheRouletteNet()) net->SettleBets();
      break;
    default:
      break;
  }
}
