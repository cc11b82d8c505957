// The pai gow table's places, its set-up from the player's options, the step
// function that moves a round through its phases, and the room script (each
// phase's work in a file of its own: PaigowBetting, PaigowDealing,
// PaigowHands, PaigowSettling, PaigowTalk).

#include "games/paigow/Paigow.h"

#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"
#include "games/paigow/PaigowDialogs.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowOnline.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/PaigowRoom.h"
#include "platform/system/Debug.h"

using namespace paigow;

namespace {

Paigow* gPaigow = nullptr;

constexpr int32_t kComputerWait = 50;
constexpr int32_t kRoundEndTicks = 150;
constexpr int32_t kRoundEndTicksPerSpeed = 20;
// From these table stakes upward, players may not be banker.
constexpr int32_t kHighestStakes = 100;
// From this maximum bet upward, the bank is not offered to a seat.
constexpr int32_t kBankerLimit = 5000;

}  // namespace

namespace paigowtable {

void Wake(qorScript* script, int32_t ticks) {
  if (script) script->WakeAfter(ticks);
}

void GoTo(int32_t state) {
  if (Paigow* p = ThePaigow())
    if (PaigowRoomScript* s = p->Script()) s->GoTo(state);
}

bool Animated() {
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled();
}

}  // namespace paigowtable

Paigow* ThePaigow() { return gPaigow; }

// --- construction --------------------------------------------------------------------------

Paigow::Paigow() {
  gPaigow = this;
  computersOff_ = casinoroom::ComputersOff();
}

Paigow::~Paigow() {
  doneDialog_.reset();
  for (auto& p : players_) p.reset();
  for (auto& a : betAreas_) a.reset();
  deck_.reset();
  dealer_.reset();
  deckProp_.reset();
  dealPropA_.reset();
  dealPropB_.reset();
  overlay_.reset();
  dealerView_.reset();
  firstDealMarker_.reset();
  bankerMarker_.reset();
  // Cleared last, so whatever runs during the resets above can still reach the table through
  // ThePaigow().
  gPaigow = nullptr;
}

PaigowRoomScript* Paigow::Script() const {
  PaigowRoom* room = ThePaigowRoom();
  // Null as well when the room is running a script of another type, so callers must check.
  return room ? dynamic_cast<PaigowRoomScript*>(room->GetScript()) : nullptr;
}

bool Paigow::HumanIsBanker() const {
  PaigowPlayer* b = GetPlayer(banker_);
  return options_.playerBankers && banker_ >= 0 && banker_ < kSeats && b && b->IsHuman();
}

// --- options -------------------------------------------------------------------------------

void Paigow::ApplyOptions() {
  // Called at each round's set-up, and able to run during a round too. Options that shape the
  // round itself are taken over only between rounds; the display, question and voice options apply
  // at once.
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  GameBlock* block = game ? game->GetGameBlock(kRoomPaiGow, 0) : nullptr;
  const bool tournament = room && room->IsTournamentRunning();
  if (block) {
    auto byte = [&](int32_t i) { return block->GetByte(static_cast<size_t>(i)) != 0; };
    if (IsBetweenRounds()) {
      options_.secondHighestWheel = tournament || byte(Options::kWheelByte);
      const bool highest = game && game->GetTableStakes() >= kHighestStakes;
      // A tournament or the highest stakes overrule the player's choice, and the bank then goes
      // back to the house.
      options_.playerBankers = !tournament && !highest && byte(Options::kBankersByte);
      if (!options_.playerBankers) banker_ = kHouse;
      options_.perspectiveCards = byte(Options::kPerspectiveByte);
      casinoroom::FollowComputerSetting(true, computersOff_);
    }
    options_.showBetAmounts = byte(Options::kShowBetsByte);
    options_.verifyLowHand = byte(Options::kVerifyLowByte);
    options_.continueButton = byte(Options::kContinueByte);
    options_.dealerVoice = byte(Options::kDealerVoiceByte);
  }
  if (NetLink()) {
    // The table server's house rules; the two questions stay as read.
    options_.secondHighestWheel = options_.perspectiveCards = options_.showBetAmounts = true;
    options_.playerBankers = options_.dealerVoice = false;
    // Comes after the block's bytes are read, so the house rules win over the stored options.
    banker_ = kHouse;
  }
  ai_.SetSecondHighestWheel(options_.secondHighestWheel);
  if (dealer_) dealer_->SetTalkOn(options_.dealerVoice);
  for (auto& p : players_)
    if (p) p->GetHand().PlaceAtSeat();
  if (bankerMarker_) {
    // The offer seat is -1 until SetUpTable has run once, and the seat number doubles as the
    // marker's cel.
    if (options_.playerBankers && bankOfferSeat_ >= 0) {
      bankerMarker_->SetCel(bankOfferSeat_);
      bankerMarker_->Show();
    } else {
      bankerMarker_->Hide();
    }
  }
}

void Paigow::SaveDontAskAgain(int32_t kind, bool dontAsk) {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomPaiGow, 0) : nullptr;
  const int32_t offset = kind == 1 ? Options::kVerifyLowByte : Options::kContinueByte;
  // The stored byte means "ask", so it is the reverse of dontAsk: ticking the box stores 0.
  const uint8_t value = dontAsk ? 0 : 1;
  (kind == 1 ? options_.verifyLowHand : options_.continueButton) = value != 0;
  // Online the answer lasts while the table is played; the file keeps its own.
  if (casinoroom::Online() || !block || block->GetByte(static_cast<size_t>(offset)) == value) return;
  block->SetByte(static_cast<size_t>(offset), value);
  game->SaveSeat(0);
}

// --- the round's set-up ----------------------------------------------------------------------

void Paigow::PrepareRound() {
  // The order matters: the options decide whether players may bank, SetUpTable then moves the bank
  // offer to its next seat, and only after that can IsBankOfferDue judge that seat.
  ApplyOptions();
  if (!deck_) deck_ = std::make_unique<PaigowDeck>();
  deck_->Gather();
  static constexpr int32_t kOrder[kPlaces] = {2, 1, 3, 0, 4};
  for (int32_t seat : kOrder) {
    // Places are made in the first round and kept, so their banks are loaded once. The loop fills
    // all five, which is why the next one uses them without a null check.
    if (!players_[seat]) {
      players_[seat] = std::make_unique<PaigowPlayer>(seat);
      players_[seat]->LoadBank();
    }
  }
  for (auto& p : players_) {
    p->GetHand().Reset();
    p->twoCardResult = p->fiveCardResult = 0;
  }
  CasinoRoom* room = casinoroom::Room();
  if (room && !casinoroom::Online()) room->ShareBanks();
  SetUpTable();
  currentSeat_ = -1;
  if (IsBankOfferDue()) {
    phase_ = kPhaseBankOffer;
    // One seat short of the target, because Advance steps on before it acts: for an offer to seat
    // 2 this is 1.
    currentSeat_ = bankOfferSeat_ - 1;
  } else {
    banker_ = kHouse;
    phase_ = kPhaseBetting;
  }
}

void Paigow::SetUpTable() {
  qorPlane* plane = casinoroom::TablePlane();
  paigowtable::MakeView(deckProp_, kDeckPicture, kDeckPriority)->SetPosition(kDeckX, kDeckY);
  paigowtable::MakeView(dealPropA_, kDealBeginPictureA, kDealPriorityA);
  paigowtable::MakeView(dealPropB_, kDealBeginPictureB, kDealPriorityB);
  paigowtable::MakeView(overlay_, kTableOverlayPicture, 1)->Show();
  paigowtable::MakeView(dealerView_, kDealerPicture, kDealerPriority)->Show();
  paigowtable::MakeView(firstDealMarker_, kFirstDealMarkerPicture, 2)->SetCel(0);
  firstDealMarker_->Show();
  for (int32_t seat = 0; seat < kPlaces; ++seat) {
    // Bet spots are built once and later rounds only clear them. The house's spot gets no picture
    // and stays hidden, but it holds the house's stake when a player is banker.
    if (!betAreas_[seat]) {
      auto area = std::make_unique<PaigowBetArea>();
      if (plane) area->SetPlane(plane);
      area->SetAreaId(seat);
      if (seat < kSeats) area->SetView(kBetRegionsPicture);
      area->Init();
      // The cels run opposite to the seats: seat 0 uses cel 3, seat 3 uses cel 0.
      if (seat < kSeats) area->SetCel(3 - seat);
      area->SetPixelHit(1);
      area->SetOpacity(0);
      area->SetPriority(1);
      if (seat < kSeats) {
        area->Show();
      } else {
        area->Hide();
      }
      area->CreateBets(1, 1, kBetChipView, seat < kSeats ? kSeatRatio.numerator : 1,
                       seat < kSeats ? kSeatRatio.denominator : 1);
      area->SetChipPosition(kChipSpots[seat].x, kChipSpots[seat].y, 0, 0);
      area->SetTagPosition(kChipSpots[seat].x, kChipSpots[seat].y - 15, 0, 0);
      betAreas_[seat] = std::move(area);
    }
    betAreas_[seat]->ClearAll();
  }
  // Moves on once per round through 0, 1, 2, 3, 4 and back to 0. At 4, the house's own place,
  // IsBankOfferDue is false, so one round in five passes without an offer.
  bankOfferSeat_ = bankOfferSeat_ >= kHouse ? 0 : bankOfferSeat_ + 1;
  paigowtable::MakeView(bankerMarker_, kBankerMarkerPicture, 3);
  if (options_.playerBankers) {
    bankerMarker_->SetCel(bankOfferSeat_);
    bankerMarker_->Show();
  }
  if (!dealer_) {
    dealer_ = std::make_unique<PaigowDealer>();
    if (plane) dealer_->SetPlane(plane);
    dealer_->Init();
    dealer_->SetSyncBase(0);
    dealer_->SetAlwaysTalk(true);
  }
  dealer_->SetTalkOn(options_.dealerVoice);
  dealer_->Hide();
  fastDeal = false;
}

bool Paigow::IsBankOfferDue() const {
  CasinoRoom* room = casinoroom::Room();
  if (!options_.playerBankers || !room || room->IsTournamentRunning()) return false;
  if (room->GetMaximumBet() >= kBankerLimit || bankOfferSeat_ < 0 || bankOfferSeat_ >= kHouse) return false;
  PaigowPlayer* p = GetPlayer(bankOfferSeat_);
  return p && p->CanBeBanker();
}

// --- seats ---------------------------------------------------------------------------------

bool Paigow::StepToNextSeat() {
  // The seat moves on even when the result is false; callers repeat the step to pass over an empty
  // place. After the house comes seat 0, and -1 also leads to 0.
  currentSeat_ = currentSeat_ >= kHouse ? 0 : currentSeat_ + 1;
  PaigowPlayer* p = CurrentPlayer();
  return p && p->IsInRound();
}

void Paigow::NextSeatInRound(bool fromStart) {
  // From -1 the first place tried is seat 0; otherwise the search starts after the current seat
  // and may come round to it again. At least one place must be in the round, or the loop has no
  // end.
  if (fromStart) currentSeat_ = -1;
  while (!StepToNextSeat()) {
  }
}

int32_t Paigow::CountSeatsInRound() const {
  int32_t n = 0;
  for (int32_t s = 0; s < kSeats; ++s)
    if (players_[s] && players_[s]->IsInRound()) ++n;
  return n;
}

// Tells whether some seat can still take part in the betting. It also clears the bets of absent
// seats on its way, up to the first seat that answers yes. The bet spots must exist, so SetUpTable
// has to run first.
bool Paigow::CanTableContinue() {
  CasinoRoom* room = casinoroom::Room();
  const int32_t minimum = room ? room->GetMinimumBet() : 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = players_[s].get();
    if (!p || !p->IsPresent()) {
      ClearSeatBets(s);
      continue;
    }
    // The banker counts without a stake, a seat with a bet already down counts whatever its bank
    // holds, and a person who is not skipping counts even below the minimum.
    if (s == banker_ || p->GetBankDollars() >= minimum || MoneyToCents(betAreas_[s]->Stake()) != 0 ||
        (p->IsHuman() && !p->IsSkipping()))
      return true;
  }
  return false;
}

void Paigow::ClearSeatBets(int32_t seat) {
  PaigowBetArea* area = BetAreaOf(seat);
  // Clears the spot only if the bet on it belongs to this seat.
  if (area && area->HasBetOf(seat)) area->ClearAll();
}

void Paigow::ReplaceBrokeComputer(int32_t seat) {
  CasinoRoom* room = casinoroom::Room();
  PaigowPlayer* p = GetPlayer(seat);
  auto* figure = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  if (!room || !figure) return;
  const int64_t before = MoneyToCents(p->SeatWallet().GetMoney());
  room->ReplaceComputerPlayer(figure);
  // Only the difference counts as new money: a seat going from 300 to 50000 cents adds 49700.
  injected_ += MoneyToCents(p->SeatWallet().GetMoney()) - before;
}

// --- the step function ------------------------------------------------------------------------

void Paigow::Advance() {
  // Takes one step of the round: moves to the next place, changes the phase when a lap is
  // complete, then names the script state that does the work and when it wakes. That state's work
  // leads back here, so seat and phase must be right before the script is woken.
  PaigowRoomScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  if (!script) return;
  if (currentSeat_ >= 0 && currentSeat_ < kSeats) CurrentPlayer()->ClearChipPile();
  // With no seat able to bet, no turn is given out; the script enters this function again and the
  // check is repeated.
  if (phase_ == kPhaseBetting && !CanTableContinue()) {
    if (room) room->SetActiveGambler(nullptr, false);
    currentSeat_ = -1;
    script->GoTo(kStateAdvance);
    return;
  }
  // An empty place costs one pass through the script. A seat that dropped out for lack of money is
  // handled first, and then no next state is set here.
  if (!StepToNextSeat()) {
    PaigowPlayer* p = CurrentPlayer();
    if (room && p && p->IsSeated() && room->IsOutOfMoney(p)) {
      if (p->IsHuman()) {
        room->ShowOutOfMoneyDialog(p);
      } else {
        // The fresh player takes the turn again (the room resumes it).
        ReplaceBrokeComputer(currentSeat_);
      }
      return;
    }
    script->GoTo(kStateAdvance);
    return;
  }
  // The house is the last place, so reaching it ends the phase. Setting hands is left out because
  // its lap ends at the banker, who may sit anywhere.
  if (phase_ != kPhaseSettingHands && currentSeat_ == kHouse) {
    if (room) room->SetActiveGambler(nullptr, false);
    switch (phase_) {
      case kPhaseBankOffer:
        phase_ = kPhaseBetting;
        NextSeatInRound(true);
        // If no seat is in the round, the search ends at the house and betting is closed at once
        // by the case below.
        if (currentSeat_ != kHouse) break;
        [[fallthrough]];
      case kPhaseBetting:
        // When a player banks, the house plays against him and needs a stake. It copies the
        // banker's bet, or takes the table minimum when that bet is below one dollar; a stake
        // already there is kept.
        if (banker_ != kHouse) {
          PaigowBetArea* house = betAreas_[kHouse].get();
          if (MoneyToCents(house->Stake()) == 0) {
            Money stake = GetPlayer(banker_)->GetBet();
            if (stake.dollars == 0 && room) stake = MakeMoney(room->GetMinimumBet(), 0);
            // The banker's bank was found to cover the table maximum for every
            // hand; a chosen bet above it would let the house's hand win more
            // than the bank holds.
            if (room && stake.dollars >= room->GetMaximumBet()) stake = MakeMoney(room->GetMaximumBet(), 0);
            house->Bet()->SetAmount(&stake);
          }
        }
        if (room) room->CloseSeatMenu(true);
        phase_ = kPhaseFirstDeal;
        if (room && room->IsTournamentRunning()) room->RefreshAllChips();
        break;
      case kPhaseFirstDeal:
        phase_ = kPhaseDealing;
        break;
      case kPhaseDealing:
        phase_ = kPhaseSettingHands;
        // Starting after the banker puts him last: with the bank at seat 2 the order is 3, 4, 0,
        // 1, 2, less the places not in the round.
        currentSeat_ = banker_;
        NextSeatInRound(false);
        break;
      default:
        break;
    }
  }
  // The banker's first turn finds his hand unset, so the phase stays and he sets it. Once it is
  // set, comparing starts at the place after him.
  if (phase_ == kPhaseSettingHands && currentSeat_ == banker_ && CurrentPlayer()->GetHand().IsSet()) {
    phase_ = kPhaseComparing;
    if (banker_ != kHouse) CurrentPlayer()->ClearLastNet();
    currentSeat_ = banker_;
    NextSeatInRound(false);
  }
  // Back at the banker, every other place has been compared. This also holds when the search above
  // found nobody else, so the round ends without a comparison.
  if (phase_ == kPhaseComparing && currentSeat_ == banker_) phase_ = kPhaseRoundOver;
  PaigowPlayer* p = CurrentPlayer();
  if (room) {
    if (!p || currentSeat_ == kHouse) {
      room->SetActiveGambler(nullptr, false);
    } else {
      // The flag is true only in the two phases where the seat has something to decide.
      room->SetActiveGambler(p, phase_ == kPhaseBetting || phase_ == kPhaseSettingHands);
    }
  }
  int32_t wait = 0;
  switch (phase_) {
    case kPhaseBetting:
      p->ClearBankChips();
      if (!p->IsHuman()) {
        wait = kComputerWait;
      } else {
        if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
          controls->Enable();
          controls->UpdateForGambler(p);
        }
        Money bet = p->GetBet();
        p->ShowChipPile(&bet, false);
      }
      script->SetNextState(kStateBetting);
      break;
    case kPhaseBankOffer:
      script->SetNextState(kStateAskBanker);
      break;
    case kPhaseFirstDeal:
      script->SetNextState(kStateFirstDeal);
      break;
    case kPhaseDealing:
      script->SetNextState(kStateDeal);
      break;
    case kPhaseSettingHands:
      if (!p->IsHuman() || p->IsHouse()) wait = kComputerWait;
      // The banker's turn comes after the others', so his cards are revealed only now.
      if (currentSeat_ == banker_) p->GetHand().RevealAll();
      script->SetNextState(kStateSetHand);
      break;
    case kPhaseComparing:
      script->SetNextState(kStateCompare);
      break;
    case kPhaseRoundOver:
      currentSeat_ = -1;
      script->SetNextState(kStateRoundEnd);
      if (room && room->IsTournamentRunning()) {
        // Returns without a wake of its own, since the script is handed to the comment as its
        // caller.
        CharacterComment(2, script);
        return;
      }
      break;
    default:
      break;
  }
  // Without animation a wait shrinks to one tick, 50 becoming 1, while a step that had no wait
  // keeps 0.
  if (fastDeal || !paigowtable::Animated()) wait = wait > 0 ? 1 : 0;
  script->WakeAfter(wait);
}

// --- the next round ------------------------------------------------------------------------------

void Paigow::ResetRound() {
  ++roundsDone_;
  // Must be set before PrepareRound: ApplyOptions takes over the round's options only in a
  // between-rounds phase.
  phase_ = kPhaseBetting;
  PrepareRound();
  CasinoRoom* room = casinoroom::Room();
  if (casinoroom::Online()) return;
  if (room && room->IsTournamentRunning()) {
    // A tournament needs two seats still in the round; with fewer it ends here.
    if (CountSeatsInRound() < 2) {
      EndTournament();
    } else {
      NextTournamentRound();
    }
    // Either call above may have ended the tournament, and then no new round is started from here.
    if (!room->IsTournamentRunning()) return;
  }
  paigowtable::GoTo(kStateRoundStart);
}

void Paigow::DealCardsTo(int32_t seat, int32_t n) {
  PaigowPlayer* p = GetPlayer(seat);
  if (!p || !deck_) return;
  // Stops early at a full hand or an empty deck: a hand of six asked to take two gets one card.
  for (int32_t i = 0; i < n && !p->GetHand().IsFull(); ++i) {
    auto* card = static_cast<PaigowCard*>(deck_->Deal());
    if (!card) break;
    card->TurnDown(seat);
    p->GetHand().AddCard(card);
  }
  p->GetHand().LayOut();
}

void Paigow::HideIdleHands() {
  for (int32_t s = 0; s < kSeats; ++s) {
    PaigowPlayer* p = players_[s].get();
    // The banker's hand stays visible even if his seat does not count as being in the round.
    if (p && !p->IsInRound() && s != banker_) p->GetHand().HideCards();
  }
}

// --- the room script -----------------------------------------------------------------------------

void PaigowRoomScript::GoTo(int32_t state) {
  // The state is named before the wake, so the script finds it when it resumes.
  SetNextState(state);
  WakeAfter(0);
}

void PaigowRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Paigow* p = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  if (!p) return;
  switch (state) {
    case kStatePrepare:
      p->PrepareRound();
      if (paigow::NetLink()) {
        // From here on only the server's messages move the table.
        paigow::NetLink()->RoomStarted();
        break;
      }
      SetNextState(kStateRoundStart);
      if (room && room->IsTournamentRunning()) {
        room->ShowTournDialog();
      } else {
        WakeAfter(0);
      }
      break;
    case kStateRoundStart:
      SetNextState(kStateAdvance);
      // With an offer due, the dealer's opening remark is skipped and the offer follows at once.
      if (p->IsBankOfferDue()) {
        WakeAfter(0);
      } else {
        p->Dealer()->Comment(0, this);
      }
      break;
    case kStateAdvance:
      p->Advance();
      break;
    case kStateAskBanker:
      p->AskBanker();
      break;
    case kStateBetting:
      p->BettingTurn();
      break;
    case kStateFirstDeal:
      p->RollFirstDeal();
      break;
    case kStateDeal:
      SetSubScript(new PaigowDealScript());
      break;
    case kStateSetHand:
      p->HandSettingTurn();
      break;
    case kStateCompare:
      p->CompareWithBanker();
      break;
    case kStateResultTalk:
      // Set before the talk starts, because the comment receives this script as the one to resume.
      SetNextState(kStateAdvance);
      p->CharacterComment(1, this);
      break;
    case kStateRoundEnd:
      SetNextState(kStateNextRound);
      if (!p->GetOptions().continueButton) {
        Game* game = casinoroom::TheGame();
        const int32_t speed = game && !casinoroom::Online() ? game->GetPlaySpeed() : 0;
        // The pause grows with the speed setting: 3 gives 20 * 3 + 150 = 210 ticks. Online the
        // setting counts as 0, which leaves 150.
        WakeAfter(kRoundEndTicksPerSpeed * speed + kRoundEndTicks);
      } else {
        if (room) room->CloseGamblerStats();
        p->OpenDoneDialog(1);
      }
      break;
    case kStateNextRound:
      // Online, ResetRound is not run from here; the table only becomes ready for the server's
      // next message.
      if (paigow::NetLink()) {
        p->OnlineRoundEnd();
        break;
      }
      p->ResetRound();
      break;
    default:
      break;
  }
}
