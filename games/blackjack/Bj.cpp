#include "games/blackjack/Bj.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BjRoom.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BjTalk.h"
#include "games/blackjack/BlackjackResources.h"
#include "casino/media/CasinoSounds.h"
#include "games/blackjack/BlackjackSounds.h"
#include "games/blackjack/rules/BjAdvice.h"
#include "games/blackjack/rules/BjBetting.h"

namespace {

Bj* gBj = nullptr;

constexpr int32_t kTotalFont = 4;
constexpr int32_t kTotalWidth = 30;
constexpr int32_t kTotalHeight = 15;
constexpr int32_t kTotalPriority = 50;
constexpr int32_t kMarkerPriority = 80;
constexpr int32_t kCardPriorityBase = 5;
constexpr int32_t kDealerPropPriority = 51;
constexpr int32_t kDealerBasePriority = 50;
constexpr int32_t kCutCardPriority = 10;
constexpr int32_t kChipPriority = 20;
constexpr int32_t kChipStep = -4;
constexpr int32_t kComputerBetWait = 50;
constexpr int32_t kSpeedTicks = 20;
constexpr int32_t kRoundPause = 150;
constexpr int32_t kFastSpeed = 2;
constexpr int32_t kDialogDrop = 170;
constexpr int32_t kCardCountX = 380;
constexpr int32_t kCardCountY = 5;
constexpr uint32_t kRefusalFlags = 0x2000 | 0x30;  // task-modal, exclamation
/// The tutorial pages the table writes: the actions and the strategy advice.
constexpr int16_t kPlayPage = 0;
constexpr const char* kPlayTitle = "Play";
constexpr const char* kStrategyTitle = "Strategy";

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
  slot = std::make_unique<T>();
  if (qorPlane* plane = casinoroom::TablePlane()) slot->SetPlane(plane);
  slot->SetView(view);
  slot->Init();
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

/// Hides the views (a deleted view leaves its picture on the screen until
/// something else redraws there), then deletes them.
void ClearViews(std::vector<std::unique_ptr<qorView>>& views, size_t keep = 0) {
  while (views.size() > keep) {
    views.back()->Hide();
    views.pop_back();
  }
}


}  // namespace

Bj* TheBj() { return gBj; }

// --- the seats -------------------------------------------------------------------

BjPlayer::BjPlayer(int32_t seat) : Gambler(seat), wallet_(this) {
  MakeOwnBank();
  if (seat < bj::kPlayerSeats) {
    auto* character = new BoardCharacter(bjlayout::kCharacterSeats[seat].x, bjlayout::kCharacterSeats[seat].y);
    SetCharacter(character);
    if (!casinoroom::Online()) character->ApplyLook();
    GetBank()->Load();
    if (!IsHuman()) {
      CasinoRoom* room = casinoroom::Room();
      SetBetAmount(room ? room->GetMinimumBet() : 0, 0);
    }
  }
  style_ = static_cast<int32_t>(RandomRange(bj::kBettingStyles));
}

BjPlayer::~BjPlayer() = default;

bj::Seat& BjPlayer::Rules() { return TheBj()->GetTable().GetSeat(GetSeat()); }

int32_t BjPlayer::GetBankDollars() const { return GetBank() ? GetBank()->GetDollars() : 0; }

namespace {
/// The seat 0..3 with the largest (or smallest) bank; -1 when none counts.
int32_t ExtremeBankSeat(bool largest) {
  Bj* bj = TheBj();
  int32_t best = -1, bestBank = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = bj->GetPlayer(s);
    if (!p) continue;
    const int32_t bank = p->GetBankDollars();
    if (largest ? bank > bestBank || (best < 0 && bank > 0) : best < 0 || bank < bestBank) {
      if (largest && bank <= 0) continue;
      best = s;
      bestBank = bank;
    }
  }
  return best;
}
}  // namespace

int32_t BjPlayer::IsLeading() { return ExtremeBankSeat(true) == GetSeat() && TheBj()->GetRoundsPlayed() != 1; }

int32_t BjPlayer::IsTrailing() {
  if (GetBankDollars() == 0) return 0;
  return ExtremeBankSeat(false) == GetSeat() && TheBj()->GetRoundsPlayed() != 1;
}

int32_t BjBetArea::CanBetNow(bool) {
  Bj* bj = TheBj();
  if (!bj || !bj->Script() || bj->Script()->GetState() != kStateBetting) return 0;
  if (bj->CurrentSeat() != GetAreaId()) return 0;
  BjPlayer* p = bj->CurrentPlayer();
  return p && p->IsHuman();
}

int32_t BjBetArea::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_DOWN || !Contains(event->x, event->y)) return event->claimed;
  if (!CanBetNow(true)) return 0;
  event->claimed = 1;
  if (TheBj()->PlaceHumanBet()) {
    if (CasinoRoom* room = casinoroom::Room()) room->OnBetPlaced();
  }
  return 1;
}

// --- the dealer --------------------------------------------------------------------

int32_t BjDealer::LineGroup(int32_t situation) {
  Bj* bj = TheBj();
  const bj::Hand& dealer = bj->GetTable().DealerHand();
  BjPlayer* p = bj->CurrentPlayer();
  switch (situation) {
    case 0:
      return 52050;
    case 1: {
      if (!p || !bj->Options().showTotals) return -1;
      if (bj->GetTable().GetShoe().DeckCount() <= 1 && p->GetSeat() != bj::kDealerSeat) return -1;
      const bj::Hand& hand = p->Rules().GetHand();
      const int32_t best = hand.BestTotal(), hard = hand.HardTotal();
      if (best > 21) return -1;
      return hard != best && best <= 19 ? 52017 + hard : 51997 + best;
    }
    case 2:
      return dealer.UpCardIsAce() ? 52150 : -1;
    case 3: {
      if (dealer.IsBlackjack() || !p || p->Rules().GetHand().IsSplit()) return -1;
      switch (p->Rules().GetHand().MarkerOf(0)) {
        case bj::kMarkerWin: return 52225;
        case bj::kMarkerPush: return 52175;
        case bj::kMarkerLose: return 52075;
        default: return -1;
      }
    }
    case 4:
      return dealer.IsBlackjack() ? 52200 : 52100;
    case 5:
      return bj->CurrentSeat() == bj::kDealerSeat ? 52125 : 52325;
    case 6:
      return 52250;
    default:
      return -1;
  }
}

bool BjDealer::HasLines(int32_t group) {
  qorProp* mouth = GetMouth();
  ResourceManager* manager = mouth && mouth->GetResourceManager() ? mouth->GetResourceManager() : nullptr;
  if (!manager) {
    VApplication* app = GetApplication();
    manager = app ? app->GetDefaultResourceManager() : nullptr;
  }
  if (!manager) return false;
  const uint32_t tag = ResourceTag(kResSync);
  for (int32_t i = 0; i < manager->GetArchiveCount(); ++i) {
    PRF* archive = manager->GetArchive(i);
    if (archive && archive->Has(tag, static_cast<uint32_t>(group))) return true;
  }
  return false;
}

void BjDealer::Announce(int32_t situation, qorScript* caller) {
  const int32_t group = LineGroup(situation);
  DebugPrint("\nDealer playing sync: %d\n", group);
  // A line group that was never recorded leaves the dealer silent.
  if (group >= 0 && TheBj()->Options().dealerVoice && HasLines(group)) {
    SayRandomLine(group, caller, 0);
  } else {
    Wake(caller);
  }
}

void BjDealer::ReturnToRest(qorScript* caller) {
  Bj* bj = TheBj();
  // The return to rest is one short move: the arm goes back over the shoe.
  if (qorProp* reach = bj->DealerReach()) {
    reach->SetView(bj::kDealerRestReachView);
    reach->SetCel(0);
  }
  if (qorProp* base = bj->DealerBase()) {
    base->SetView(bj::kDealerRestBaseView);
    base->SetCel(0);
  }
  Wake(caller, bj::kDealerRestTicks);
}

// --- construction --------------------------------------------------------------------

Bj::Bj() {
  gBj = this;
  table_ = std::make_unique<bj::Table>(RulesFromRecord(), ApplicationRandom().Next());
}

Bj::~Bj() {
  delete doneDialog_;
  delete actionDialog_;
  delete insuranceDialog_;
  delete cardCountDialog_;
  flickPad_.reset();
  cutCard_.reset();
  dealerReach_.reset();
  dealerBase_.reset();
  dealer_.reset();
  for (auto& seat : cards_) seat.clear();
  for (auto& seat : chips_) seat.clear();
  for (auto& seat : totals_)
    for (auto& t : seat) t.reset();
  for (auto& seat : markers_)
    for (auto& m : seat) m.reset();
  for (auto& p : players_) p.reset();
  for (auto& a : betAreas_) a.reset();
  gBj = nullptr;
}

BjRoomScript* Bj::Script() const {
  BjRoom* room = TheBjRoom();
  return room ? dynamic_cast<BjRoomScript*>(room->GetScript()) : nullptr;
}

bj::Rules Bj::RulesFromRecord() const {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomBlackjack, 0) : nullptr;
  return block ? bj::RulesFromBlock(block->bytes) : bj::Rules{};
}

void Bj::LoadRules() {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomBlackjack, 0) : nullptr;
  CasinoRoom* room = casinoroom::Room();
  const bool tournament = room && room->IsTournamentRunning();
  if (casinoroom::Online()) {
    bj::Rules rules = bj::TournamentRules(6);
    rules.shufflePoint = 50.0;
    rules.surrender = true;
    table_->LoadRules(rules);
    options_.dealerVoice = false;
    options_.showTotals = options_.showBetAmounts = options_.perspectiveCards = true;
    options_.cardCount = false;
  } else if (tournament) {
    table_->LoadRules(bj::TournamentRules(room->GetTournamentDecks()));
  } else {
    table_->LoadRules(RulesFromRecord());
  }
  if (block && !casinoroom::Online()) {
    options_.dealerVoice = block->GetByte(kDealerVoiceByte) != 0;
    options_.showTotals = block->GetByte(kShowTotalsByte) != 0;
    options_.showBetAmounts = block->GetByte(kShowBetAmountsByte) != 0;
    options_.cardCount = block->GetByte(kCardCountByte) != 0;
    options_.continueButton = block->GetByte(kContinueByte) != 0;
    if (IsPhase(bj::kPhaseBetting)) options_.perspectiveCards = block->GetByte(kPerspectiveByte) != 0;
  }
  if (room) table_->SetMinimumBet(MakeMoney(room->GetMinimumBet(), 0));
  if (!options_.cardCount) HideCardCount();
}

void Bj::OpenTable() {
  SetPhase(bj::kPhaseBetting);
  LoadRules();
  table_->RebuildShoe();
  FillSeats();
  BuildTable();
  table_->GetCount().ResetCount();
  SetCurrentSeat(-1);
  if (!casinoroom::Online()) PlayRoomSound(kSoundShoeShuffle);
  if (options_.cardCount) ShowCardCount();
  EnableActionCommands(false);
  RefreshAll();
}

void Bj::FillSeats() {
  static constexpr int32_t kOrder[bj::kSeats] = {1, 2, 0, 3, 4};
  for (int32_t seat : kOrder) {
    if (!players_[seat]) players_[seat] = std::make_unique<BjPlayer>(seat);
    bj::Seat& s = table_->GetSeat(seat);
    BjPlayer* p = players_[seat].get();
    s.SetWallet(seat < bj::kPlayerSeats ? &p->SeatWallet() : nullptr);
    s.SetPresent(seat < bj::kPlayerSeats && p->IsPresent());
    s.SetHuman(p->IsHuman());
  }
}

void Bj::BuildTable() {
  qorPlane* plane = casinoroom::TablePlane();
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    if (!betAreas_[s]) {
      betAreas_[s] = std::make_unique<BjBetArea>();
      if (plane) betAreas_[s]->SetPlane(plane);
      betAreas_[s]->SetView(bj::kBetSpotView);
      betAreas_[s]->SetCel(s);
      betAreas_[s]->Init();
      betAreas_[s]->SetPriority(1);
      betAreas_[s]->SetOpacity(0);
      betAreas_[s]->SetAreaId(s);
      betAreas_[s]->Show();
    }
    for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
      if (!totals_[s][sub]) {
        totals_[s][sub] = std::make_unique<qorText>();
        if (plane) totals_[s][sub]->SetPlane(plane);
        totals_[s][sub]->InitWithText(kTotalFont, "", kTotalWidth, kTotalHeight, 0, 0, kTotalPriority, 0x11);
        totals_[s][sub]->SetBackColour(255, 255, 204);
        totals_[s][sub]->Hide();
      }
    }
  }
  for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
    if (!totals_[bj::kDealerSeat][sub]) {
      totals_[bj::kDealerSeat][sub] = std::make_unique<qorText>();
      if (plane) totals_[bj::kDealerSeat][sub]->SetPlane(plane);
      totals_[bj::kDealerSeat][sub]->InitWithText(kTotalFont, "", kTotalWidth, kTotalHeight, 0, 0, kTotalPriority,
                                                  0x11);
      totals_[bj::kDealerSeat][sub]->SetBackColour(255, 255, 204);
      totals_[bj::kDealerSeat][sub]->Hide();
    }
  }
  for (auto& seat : markers_)
    for (auto& m : seat)
      if (!m) MakeView(m, bj::kOutcomeMarkerView, kMarkerPriority);
  if (!flickPad_) {
    flickPad_ = std::make_unique<FlickPad>();
    if (plane) flickPad_->SetPlane(plane);
    flickPad_->Init();
    flickPad_->SetPriority(0);
  }
  if (!cutCard_) MakeView(cutCard_, bj::kCutCardInShoeView, kCutCardPriority);
  if (!dealer_) {
    dealer_ = std::make_unique<BjDealer>();
    if (plane) dealer_->SetPlane(plane);
    dealer_->Init();
    dealer_->SetSyncBase(0);
  }
  dealer_->Hide();
  if (!dealerReach_) MakeView(dealerReach_, bj::kDealerReadyReachView, kDealerPropPriority);
  if (!dealerBase_) MakeView(dealerBase_, bj::kDealerReadyBaseView, kDealerBasePriority);
  dealerReach_->Hide();
  dealerBase_->Hide();
  fastDeal = false;
}

void Bj::ResetRound() {
  SetCurrentSeat(-1);
  FillSeats();
  LoadRules();
  BuildTable();
  if (casinoroom::Online()) return;
  if (table_->ResetRound()) PlayRoomSound(kSoundShoeShuffle);
  cutCard_->Hide();
  RefreshAll();
  CasinoRoom* room = casinoroom::Room();
  if (room && room->IsTournamentRunning()) {
    if (CountSeatsInRound() < 2) {
      EndTournament();
    } else {
      NextTournamentRound();
    }
    // An ended tournament leaves the table.
    if (!room->IsTournamentRunning()) return;
  }
  if (BjRoomScript* script = Script()) script->GoTo(kStateGreeting);
}

void Bj::BeginTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (roundsPlayed_ >= 1 || !room) return;
  LoadRules();
  table_->RebuildShoe();
  NextTournamentRound();
  if (room->IsTournamentRunning()) {
    if (BjRoomScript* script = Script()) script->GoTo(kStateGreeting);
  }
}

void Bj::NextTournamentRound() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  ++roundsPlayed_;
  if (roundsPlayed_ > room->GetTournamentRounds() && TournamentLeader() != -1) {
    EndTournament();
  } else {
    room->ShowTournStatus(roundsPlayed_);
  }
}

void Bj::EndTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  const int32_t canPlay = CountSeatsInRound();
  int32_t winner = -1;
  if (roundsPlayed_ > room->GetTournamentRounds() || canPlay == 1) {
    if (canPlay == 0) {
      CasinoRoom::ShowMessage("No winner.", "Tournament Over");
    } else {
      winner = TournamentLeader();
    }
  }
  room->FinishTournament(winner);
}

void Bj::RemoveBetsOf(int32_t seat) {
  if (seat < 0 || seat >= bj::kPlayerSeats) return;
  table_->GetSeat(seat).ReturnStakes();
  RefreshSeat(seat);
}

Money Bj::AmountOnTable(int32_t seat) const {
  return bj::Table::IsSeat(seat) ? table_->GetSeat(seat).MoneyOnTable() : Money{};
}

// --- seat iteration --------------------------------------------------------------------

bool Bj::AdvanceSeat() {
  int32_t seat = CurrentSeat() + 1;
  if (seat > bj::kDealerSeat) seat = 0;
  SetCurrentSeat(seat);
  return IsInRound(seat);
}

void Bj::NextSeatInRound(bool fromStart) {
  if (fromStart) SetCurrentSeat(-1);
  while (!AdvanceSeat()) {
  }
}

BjPlayer* Bj::RandomComputerPlayer() {
  const int32_t start = static_cast<int32_t>(RandomRange(bj::kPlayerSeats));
  for (int32_t i = 0; i < bj::kPlayerSeats; ++i) {
    BjPlayer* p = players_[(start + i) % bj::kPlayerSeats].get();
    if (p && p->IsPresent() && !p->IsHuman()) return p;
  }
  return nullptr;
}

bool Bj::AnyoneCanPlay() {
  if (!IsPhase(bj::kPhaseBetting)) return true;
  bool any = false;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (!p || !p->IsPresent()) {
      table_->GetSeat(s).ReturnStakes();
      continue;
    }
    if (p->CanCoverMinimum() || table_->GetSeat(s).HasBet() || (p->IsHuman() && !p->IsSkipping())) any = true;
  }
  return any;
}

// --- the round ---------------------------------------------------------------------------

void Bj::NextTurn() {
  BjRoomScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  if (BjPlayer* p = CurrentPlayer(); p && CurrentSeat() < bj::kPlayerSeats) p->ClearChipPile();
  if (!AnyoneCanPlay()) {
    SetCurrentSeat(-1);
    if (room) room->SetActiveGambler(nullptr, false);
    script->SetNextState(kStateNextTurn);
    script->WakeAfter(1);
    return;
  }
  if (!AdvanceSeat()) {
    const int32_t seat = CurrentSeat();
    BjPlayer* p = CurrentPlayer();
    if (room && p && p->IsPresent() && room->IsOutOfMoney(p)) {
      if (p->IsHuman()) {
        // The out-of-money dialog's answer resumes the turn; meanwhile the
        // seat sits this betting out and the others play on.
        room->ShowOutOfMoneyDialog(p);
        script->GoTo(kStateNextTurn);
        return;
      }
      ReplaceBrokeComputer(seat);
      return;
    }
    script->GoTo(kStateNextTurn);
    return;
  }
  const int32_t seat = CurrentSeat();
  if (seat == bj::kDealerSeat) {
    if (room) room->SetActiveGambler(nullptr, false);
    switch (GetPhase()) {
      case bj::kPhaseBetting:
        if (room) room->CloseSeatMenu(false);
        SetPhase(bj::kPhaseDealing);
        if (room && room->IsTournamentRunning()) room->RefreshAllChips();
        break;
      case bj::kPhaseDealing:
        SetPhase(bj::kPhaseDealt);
        break;
      case bj::kPhaseDealt:
        if (table_->OffersInsurance()) {
          SetPhase(bj::kPhaseInsuranceOffers);
        } else if (table_->DealerHasNatural()) {
          SetPhase(bj::kPhaseDealerNatural);
        } else {
          SetPhase(bj::kPhasePlayersTurns);
        }
        NextSeatInRound(true);
        break;
      case bj::kPhaseInsuranceOffers:
        SetPhase(bj::kPhaseInsuranceSettlement);
        NextSeatInRound(true);
        break;
      case bj::kPhaseInsuranceSettlement:
        if (table_->DealerHasNatural()) {
          SetPhase(bj::kPhaseRoundOver);
        } else {
          SetPhase(bj::kPhasePlayersTurns);
          NextSeatInRound(true);
        }
        break;
      case bj::kPhasePlayersTurns:
        SetPhase(bj::kPhaseDealersTurn);
        break;
      case bj::kPhaseSettlement:
        SetPhase(bj::kPhaseRoundOver);
        break;
      default:
        break;
    }
  }
  BjPlayer* p = CurrentPlayer();
  if (p && CurrentSeat() < bj::kPlayerSeats && room) {
    room->SetActiveGambler(p, IsPhase(bj::kPhaseBetting) || IsPhase(bj::kPhasePlayersTurns));
  }
  switch (GetPhase()) {
    case bj::kPhaseBetting:
      if (p) p->ClearBankChips();
      if (p && p->IsHuman()) {
        if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
          controls->Enable();
          controls->UpdateForGambler(p);
        }
        Money bet = p->GetBet();
        p->ShowChipPile(&bet, false);
        script->GoTo(kStateBetting);
      } else {
        script->SetNextState(kStateBetting);
        script->WakeAfter(fastDeal || !AnimationsOn() ? 1 : kComputerBetWait);
      }
      break;
    case bj::kPhaseDealing:
      // Nobody bets or acts while the cards go out, nor while the dealer plays.
      tutorial::SelectTutorial(tutorial::kNone);
      script->GoTo(kStateDeal);
      break;
    case bj::kPhaseDealt:
      script->GoTo(kStateAfterDeal);
      break;
    case bj::kPhaseInsuranceOffers:
      script->GoTo(kStateOfferInsurance);
      break;
    case bj::kPhaseInsuranceSettlement:
      script->SetNextState(kStateResolveInsurance);
      if (table_->DealerHasNatural() && !table_->GetShoe().GetCard(table_->DealerHand().CardAt(0)).faceUp) {
        table_->RevealDealerHand();
        table_->DealerHand().SetOutcomeMarker(bj::kMarkerBlackjack);
        SetCurrentSeat(seat);
        RefreshSeat(bj::kDealerSeat);
        dealer_->Announce(4, script);
      } else {
        script->WakeAfter(0);
      }
      break;
    case bj::kPhaseDealerNatural:
      table_->RevealDealerHand();
      table_->DealerHand().SetOutcomeMarker(bj::kMarkerBlackjack);
      SetCurrentSeat(seat);
      RefreshSeat(bj::kDealerSeat);
      SetPhase(bj::kPhaseSettlement);
      script->SetNextState(kStateSettleSeat);
      dealer_->Announce(4, script);
      break;
    case bj::kPhasePlayersTurns:
      script->GoTo(kStateBeginTurn);
      break;
    case bj::kPhaseDealersTurn:
      tutorial::SelectTutorial(tutorial::kNone);
      script->GoTo(kStateRevealDealer);
      break;
    case bj::kPhaseSettlement:
      script->GoTo(kStateSettleSeat);
      break;
    case bj::kPhaseRoundOver:
      SetCurrentSeat(-1);
      script->GoTo(kStateEndOfRound);
      break;
  }
}

void Bj::ReplaceBrokeComputer(int32_t seat) {
  BjPlayer* p = players_[seat].get();
  CasinoRoom* room = casinoroom::Room();
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  if (!character || !room) return;
  // A fresh character with a fresh bankroll sits down in its place; the turn is
  // tried again. What the new bankroll brings is noted for the books.
  const int64_t before = p->GetBank() ? MoneyToCents(p->GetBank()->GetMoney()) : 0;
  room->ReplaceComputerPlayer(character);
  BjPlayer* now = players_[seat].get();
  const int64_t after = now && now->GetBank() ? MoneyToCents(now->GetBank()->GetMoney()) : 0;
  injected_ += after - before;
  if (now) {
    table_->GetSeat(seat).SetPresent(now->IsPresent());
    now->SetBetAmount(room->GetMinimumBet(), 0);
  }
}

void Bj::BeginBetting() {
  BjPlayer* p = CurrentPlayer();
  BjRoomScript* script = Script();
  if (!p) {
    script->GoTo(kStateNextTurn);
    return;
  }
  if (!p->IsHuman()) {
    PlaceComputerBet();
    return;
  }
  // The person's bet: the script waits for a click on the bet spot or the space bar.
  if (casinoroom::TutorialOn()) {
    tutorial::SelectTutorial(tutorial::kBlackjackBet);
    ShowBettingAdvice(static_cast<int16_t>(table_->GetCount().RoundStartCount()));
  } else {
    tutorial::SelectTutorial(tutorial::kNone);
  }
}

void Bj::PlaceComputerBet() {
  BjPlayer* p = CurrentPlayer();
  CasinoRoom* room = casinoroom::Room();
  SeatedCharacter* character = p->GetCharacter();
  p->SetBettingStyle(bj::BettingStyleOf(character ? character->GetType() : 0));
  bj::BetSituation s;
  s.minimum = room ? room->GetMinimumBet() : 5;
  s.maximum = room ? room->GetMaximumBet() : 500;
  s.bank = p->GetBankDollars();
  s.trueCount = table_->GetCount().TrueCount();
  s.tournament = room && room->IsTournamentRunning();
  s.leaderBank = GetLeaderBank();
  s.leadMargin = GetLeadMargin();
  s.played = roundsPlayed_;
  const int32_t amount =
      bj::ComputerBetAmount(p->GetBettingStyle(), s, ApplicationRandom(), table_->GetShoe().GetRandom(),
                            p->Progression());
  p->SetBetAmount(amount, 0);
  if (amount >= s.minimum && amount <= s.maximum) {
    if (table_->GetSeat(CurrentSeat()).PlaceMainBet(MakeMoney(amount, 0))) PlayRoomSound(kChipSound);
  }
  RefreshSeat(CurrentSeat());
  Script()->GoTo(kStateNextTurn);
}

bool Bj::PlaceHumanBet() {
  BjPlayer* p = CurrentPlayer();
  CasinoRoom* room = casinoroom::Room();
  if (!p || !room) return false;
  const Money bet = p->GetBet();
  const int64_t cents = MoneyToCents(bet);
  const int32_t minimum = room->GetMinimumBet();
  const int32_t maximum = room->GetMaximumBet();
  const char* caption = nullptr;
  char text[80] = "";
  if (cents > static_cast<int64_t>(maximum) * 100) {
    caption = "Max Bet";
    std::snprintf(text, sizeof text, "You've bet the maximum amount!");
  } else if (cents > MoneyToCents(p->SeatWallet().GetMoney())) {
    caption = "Bank Exceeded";
    std::snprintf(text, sizeof text, "You don't have enough money to place this bet.");
  } else if (cents < static_cast<int64_t>(minimum) * 100) {
    caption = "Min Bet";
    std::snprintf(text, sizeof text, "The minimum bet is $%d.", minimum);
  }
  if (caption) {
    ShowMessageBox(nullptr, text, caption, kRefusalFlags);
    return false;
  }
  if (!table_->GetSeat(CurrentSeat()).PlaceMainBet(bet)) return false;
  PlayRoomSound(kChipSound);
  p->ClearChipPile();
  RefreshSeat(CurrentSeat());
  return true;
}

void Bj::AfterDeal() {
  SetCurrentSeat(CurrentSeat() - 1);
  Script()->SetNextState(kStateNextTurn);
  dealer_->Announce(2, Script());
}

void Bj::OfferInsurance() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  BjPlayer* p = CurrentPlayer();
  if (!p || !table_->CanOfferInsurance(seat)) {
    script->GoTo(kStateNextTurn);
    return;
  }
  if (p->IsHuman()) {
    if (!insuranceDialog_) {
      insuranceDialog_ = new BjInsuranceDialog(0);
      insuranceDialog_->SetPic(kMessageBoxPicture);
    }
    insuranceDialog_->Build();
    insuranceDialog_->Center(0, 0);
    insuranceDialog_->Open();
    tutorial::SelectTutorial(tutorial::kBlackjackInsurance);
    return;
  }
  SeatedCharacter* c = p->GetCharacter();
  const int32_t type = c ? c->GetType() : -1;
  const bool insures = (type == 1 || type == 2 || type == 4 || type == 9) && RandomRange(6) == 0;
  script->SetNextState(kStateNextTurn);
  if (insures && table_->TakeInsurance(seat)) {
    PlayRoomSound(kChipSound);
    RefreshSeat(seat);
    TableTalk(0, script);
  } else {
    script->WakeAfter(0);
  }
}

void Bj::InsuranceAnswered(bool yes) {
  BjRoomScript* script = Script();
  tutorial::SelectTutorial(tutorial::kNone);
  script->SetNextState(kStateNextTurn);
  if (yes && table_->TakeInsurance(CurrentSeat())) {
    PlayRoomSound(kChipSound);
    RefreshSeat(CurrentSeat());
    TableTalk(0, script);
  } else {
    script->WakeAfter(0);
  }
}

void Bj::ResolveInsurance() {
  const int32_t seat = CurrentSeat();
  table_->ResolveInsurance(seat);
  RefreshSeat(seat);
  Script()->GoTo(kStateNextTurn);
}

void Bj::BeginTurn() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  BjPlayer* p = CurrentPlayer();
  if (!p) {
    script->GoTo(kStateNextTurn);
    return;
  }
  const bj::TurnStart start = table_->BeginTurn(seat);
  RefreshSeat(seat);
  if (start == bj::kTurnNatural) {
    PlayRoomSound(kChipSound);
    script->SetNextState(kStateActionAnim);
    dealer_->Announce(4, script);
    return;
  }
  if (start == bj::kTurnAutomatic) {
    script->GoTo(kStateAfterAction);
    return;
  }
  if (p->IsHuman()) {
    hintShown = false;
    if (casinoroom::TutorialOn()) {
      tutorial::SelectTutorial(tutorial::kBlackjackPlay);
      ShowActionChoices();
      ShowPlayAdvice();
    } else {
      tutorial::SelectTutorial(tutorial::kNone);
    }
    ShowActionDialog();
    return;
  }
  tutorial::SelectTutorial(tutorial::kNone);
  int32_t action = RecommendedAction(seat);
  if (!table_->ChooseAction(seat, action)) table_->ChooseAction(seat, bj::kActionStand);
  script->GoTo(kStateActionAnim);
}

void Bj::DoActionAnim() {
  Script()->SetNextState(kStateApplyAction);
  TableTalk(1, Script());
}

void Bj::ApplyAction() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  script->SetNextState(kStateActionResponse);
  switch (table_->GetSeat(seat).GetAction()) {
    case bj::kActionHit:
    case bj::kActionDouble:
    case bj::kActionSplit:
      script->SetSubScript(new BjHitScript(script));
      return;
    case bj::kActionSurrender:
      table_->ApplyAction(seat);
      RefreshSeat(seat);
      break;
    default:
      break;
  }
  script->WakeAfter(0);
}

void Bj::DoActionResponseAnim() {
  Script()->SetNextState(kStateAfterAction);
  TableTalk(2, Script());
}

void Bj::AfterAction() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  const bj::AfterActionStep step = table_->AfterAction(seat);
  RefreshSeat(seat);
  if (step == bj::kTurnOver) {
    script->GoTo(kStateNextTurn);
  } else {
    if (step == bj::kNextSubHand) PlayRoomSound(kCardDealtSounds[0]);
    script->GoTo(kStateBeginTurn);
  }
}

void Bj::RevealDealerHand() {
  BjRoomScript* script = Script();
  table_->RevealDealerHand();
  RefreshSeat(bj::kDealerSeat);
  script->SetNextState(kStatePlayDealer);
  dealer_->Announce(1, script);
}

void Bj::PlayDealer() {
  BjRoomScript* script = Script();
  if (table_->DealerMustHit()) {
    SetCurrentSeat(bj::kDealerSeat);
    script->SetNextState(kStatePlayDealer);
    script->SetSubScript(new BjHitScript(script));
    return;
  }
  if (table_->DealerHand().IsBusted()) {
    table_->DealerHand().SetOutcomeMarker(bj::kMarkerBust);
    RefreshSeat(bj::kDealerSeat);
  }
  SetCurrentSeat(-1);
  SetPhase(bj::kPhaseSettlement);
  script->GoTo(kStateNextTurn);
}

void Bj::SettleSeat() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  bj::Seat& s = table_->GetSeat(seat);
  table_->SettleSeat(seat);
  RefreshSeat(seat);
  if (MoneyToCents(s.RoundNet()) != 0) PlayRoomSound(kChipSound);
  script->SetNextState(kStateRemark);
  dealer_->Announce(3, script);
}

void Bj::AfterSettle() {
  BjRoomScript* script = Script();
  script->SetNextState(kStateNextTurn);
  if (!table_->DealerHasNatural()) {
    TableTalk(3, script);
  } else {
    script->WakeAfter(0);
  }
}

void Bj::EndOfRound() {
  BjRoomScript* script = Script();
  // What the house won this round: every seat's net of the deal, negated.
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) houseNet_ -= MoneyToCents(table_->GetSeat(s).RoundNet());
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (!p || !p->IsPresent()) continue;
    const int64_t net = MoneyToCents(table_->GetSeat(s).RoundNet());
    if (net > 0) p->CountWin();
    if (net < 0) p->CountLoss();
    Money m = table_->GetSeat(s).RoundNet();
    p->SetLastNet(&m);
  }
  Game* game = casinoroom::TheGame();
  bool human = false;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s)
    if (players_[s] && players_[s]->IsHuman()) human = true;
  if (options_.continueButton && human) {
    if (!doneDialog_) {
      doneDialog_ = new BjDoneDialog(0);
      doneDialog_->SetPic(bj::kDoneDialogPicture);
    }
    doneDialog_->Build();
    doneDialog_->Center(0, kDialogDrop);
    doneDialog_->Open();
    return;
  }
  const int32_t speed = game ? game->GetPlaySpeed() : 0;
  script->SetNextState(kStateNextRound);
  script->WakeAfter(fastDeal || !AnimationsOn() ? 1 : kRoundPause + kSpeedTicks * speed);
}

// --- actions ---------------------------------------------------------------------------

bool Bj::CanAct(int32_t action) const { return table_->IsActionOpen(CurrentSeat(), action); }

int32_t Bj::RecommendedAction(int32_t seat) { return table_->RecommendedAction(seat); }

// --- tutorial --------------------------------------------------------------------------

void Bj::ShowBettingAdvice(int16_t trueCount) {
  char text[bj::kAdviceTextSize];
  bj::BettingAdviceText(trueCount, text, sizeof text);
  tutorial::SetPageText(tutorial::kStrategyPage, kStrategyTitle, text);
}

void Bj::ShowActionChoices() {
  if (!CurrentPlayer()) return;
  char text[bj::kAdviceTextSize];
  bj::ActionChoicesText(CanAct(bj::kActionDouble), CanAct(bj::kActionSplit), CanAct(bj::kActionSurrender), text,
                        sizeof text);
  tutorial::SetPageText(kPlayPage, kPlayTitle, text);
}

void Bj::ShowPlayAdvice() {
  const int32_t seat = CurrentSeat();
  if (!CurrentPlayer() || seat >= bj::kPlayerSeats) return;
  const bj::Hand& hand = table_->GetSeat(seat).GetHand();
  bj::AdviceQuestion q;
  q.best = hand.BestTotal();
  q.hard = hand.HardTotal();
  q.upCard = table_->DealerHand().UpCardValue();
  q.action = RecommendedAction(seat);
  q.canSplit = CanAct(bj::kActionSplit);
  q.canDouble = CanAct(bj::kActionDouble);
  q.canSurrender = CanAct(bj::kActionSurrender);
  bj::PlayAdvice advice;
  bj::MakePlayAdvice(q, &advice);
  tutorial::SetPageText(tutorial::kStrategyPage, kStrategyTitle, advice.text);
  tutorial::SetPageViews(tutorial::kStrategyPage, advice.chart, bj::kChartMarkerView, advice.markerX,
                         advice.markerY);
}

void Bj::ChooseAction(int32_t action) {
  BjPlayer* p = CurrentPlayer();
  BjRoomScript* script = Script();
  if (!p || !p->IsHuman() || !IsPhase(bj::kPhasePlayersTurns) || script->GetState() != kStateBeginTurn) return;
  if (p->Rules().IsDecided() || !CanAct(action)) return;
  Game* game = casinoroom::TheGame();
  if (game && game->IsTutorialOptionOn() && !hintShown) {
    const int32_t recommended = RecommendedAction(CurrentSeat());
    if (action != recommended) {
      // The first move against the advice is held back: the Strategy page
      // opens instead (the room's hint marks the recommended button).
      hintShown = true;
      ShowActionDialog();
      tutorial::ShowHint();
      return;
    }
  }
  if (!table_->ChooseAction(CurrentSeat(), action)) return;
  EnableActionCommands(false);
  if (CasinoRoom* room = casinoroom::Room()) room->CloseAllPopUps();
  if (actionDialog_) actionDialog_->Close();
  script->GoTo(kStateActionAnim);
}

void Bj::EnableActionCommands(bool on) {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  room->EnableCommand(kCommandHit, on);
  room->EnableCommand(kCommandStand, on);
  room->EnableCommand(kCommandDouble, on && CanAct(bj::kActionDouble));
  room->EnableCommand(kCommandSplit, on && CanAct(bj::kActionSplit));
  room->EnableCommand(kCommandSurrender, on && CanAct(bj::kActionSurrender));
}

void Bj::ShowActionDialog() {
  EnableActionCommands(true);
  if (!actionDialog_) {
    actionDialog_ = new ActionDialog(0);
    actionDialog_->SetPic(bj::kActionDialogPicture);
    actionDialog_->Build();
    actionDialog_->Center(0, kDialogDrop);
  }
  actionDialog_->Open();
}

// --- dealing ---------------------------------------------------------------------------

bool Bj::AnimationsOn() const {
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled() && !fastDeal;
}

void Bj::DealCardToSeat(int32_t seat) {
  table_->DealCardToSeat(seat);
  RefreshSeat(seat);
  PlayRoomSound(kCardDealtSounds[RandomRange(3)]);
}

void Bj::DealHitCard(qorScript* caller) {
  const int32_t seat = CurrentSeat();
  if (seat == bj::kDealerSeat) {
    table_->DealDealerCard();
  } else {
    table_->ApplyAction(seat);
  }
  PlayRoomSound(kCardDealtSounds[RandomRange(3)]);
  RefreshSeat(seat);
  if (!caller) return;
  const bj::Hand& hand = table_->GetSeat(seat).GetHand();
  const int32_t action = table_->GetSeat(seat).GetAction();
  if (!hand.IsBusted() && action != bj::kActionDouble && !hand.HasSplitAces()) {
    dealer_->Announce(1, caller);
  } else {
    Wake(caller, bj::kQuietCardTicks);
  }
}

// --- count -----------------------------------------------------------------------------

void Bj::ShowCardCount() {
  if (!cardCountDialog_) {
    cardCountDialog_ = new BjCardCountDialog(0);
    cardCountDialog_->SetPic(bj::kCardCountPicture);
    cardCountDialog_->Build();
    cardCountDialog_->MoveTo(kCardCountX, kCardCountY);
  }
  cardCountDialog_->Refresh();
  cardCountDialog_->Open();
}

void Bj::HideCardCount() {
  if (cardCountDialog_) cardCountDialog_->Hide();
}

namespace {
void SaveBlockByte(int32_t offset, uint8_t value) {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomBlackjack, 0) : nullptr;
  if (!block || block->GetByte(static_cast<size_t>(offset)) == value) return;
  block->SetByte(static_cast<size_t>(offset), value);
  game->SaveSeat(0);
}
}  // namespace

void Bj::SaveContinueOption(bool dontAsk) {
  SaveBlockByte(kContinueByte, dontAsk ? 0 : 1);
  options_.continueButton = !dontAsk;
}

void Bj::SaveCardCountOff() {
  SaveBlockByte(kCardCountByte, 0);
  options_.cardCount = false;
}

// --- standings -------------------------------------------------------------------------

int32_t Bj::GetLeaderBank() const {
  int32_t best = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (p && p->IsPresent()) best = std::max(best, p->GetBankDollars());
  }
  return best;
}

int32_t Bj::GetLeadMargin() const {
  int32_t leader = -1, bank = -1;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (p && p->GetBankDollars() > bank) {
      bank = p->GetBankDollars();
      leader = s;
    }
  }
  if (leader < 0) return 0;
  int32_t margin = bank;
  CasinoRoom* room = casinoroom::Room();
  const int32_t minimum = room ? room->GetMinimumBet() : 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (s == leader || !p || p->GetBankDollars() < minimum) continue;
    margin = std::min(margin, bank - p->GetBankDollars());
  }
  return margin;
}

int32_t Bj::TournamentLeader() const {
  int32_t leader = -1, best = 0;
  bool tie = false;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    const int32_t bank = p ? p->GetBankDollars() : 0;
    if (bank > best) {
      best = bank;
      leader = s;
      tie = false;
    } else if (bank == best && best != 0) {
      tie = true;
    }
  }
  return tie || best == 0 ? -1 : leader;
}

int32_t Bj::CountSeatsInRound() const {
  int32_t n = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s)
    if (IsInRound(s)) ++n;
  return n;
}

bool Bj::IsTournamentOver() const {
  CasinoRoom* room = casinoroom::Room();
  if (!room || !room->IsTournamentRunning()) return false;
  if (CountSeatsInRound() == 1) return true;
  return roundsPlayed_ >= room->GetTournamentRounds() && TournamentLeader() != -1;
}

// --- talk ------------------------------------------------------------------------------

void Bj::TableTalk(int32_t kind, qorScript* caller) {
  BjPlayer* speaker = nullptr;
  BjPlayer* about = CurrentPlayer();
  const int32_t seat = CurrentSeat();
  if (seat == bj::kDealerSeat) {
    Wake(caller);
    return;
  }
  if (about && about->IsPresent() && !about->IsHuman()) {
    speaker = about;
  } else {
    speaker = RandomComputerPlayer();
  }
  auto* character = speaker ? dynamic_cast<BoardCharacter*>(speaker->GetCharacter()) : nullptr;
  if (!character || !about) {
    Wake(caller);
    return;
  }
  bjtalk::Facts facts;
  const bj::Seat& s = table_->GetSeat(seat);
  const bj::Hand& hand = s.GetHand();
  facts.kind = kind;
  facts.human = about->IsHuman();
  facts.action = s.GetAction();
  facts.natural = hand.IsBlackjack();
  facts.busted = hand.IsBusted();
  facts.total = hand.BestTotal();
  facts.cards = hand.CardCount();
  facts.split = hand.IsSplit();
  facts.splitAces = hand.HasSplitAces();
  facts.lastMarker = hand.MarkerOf(hand.SubHandCount() - 1);
  const Money bank = s.Bank();
  facts.bankEmpty = bank.dollars == 0 && bank.cents == 0;
  facts.bankDollars = bank.dollars;
  Game* game = casinoroom::TheGame();
  facts.stakes = game ? game->GetTableStakes() : 5;
  const bjtalk::Remark r = bjtalk::ChooseRemark(facts, ApplicationRandom());
  if (r.situation < 0) {
    Wake(caller);
    return;
  }
  character->DoLipSyncComplete(r.situation, r.shared, r.sharedChance, r.importance, caller, 0);
}

// --- presentation ------------------------------------------------------------------------

qorText* Bj::TotalText(int32_t seat, int32_t sub) const {
  if (!bj::Table::IsSeat(seat) || sub < 0 || sub >= bj::Hand::kMaxSubHands) return nullptr;
  return totals_[seat][sub].get();
}

qorView* Bj::MarkerIcon(int32_t seat, int32_t sub) const {
  if (!bj::Table::IsSeat(seat) || sub < 0 || sub >= bj::Hand::kMaxSubHands) return nullptr;
  return markers_[seat][sub].get();
}

void Bj::RefreshAll() {
  for (int32_t s = 0; s < bj::kSeats; ++s) RefreshSeat(s);
}

void Bj::RefreshSeat(int32_t seat) {
  if (!bj::Table::IsSeat(seat)) return;
  qorPlane* plane = casinoroom::TablePlane();
  const bj::Seat& s = table_->GetSeat(seat);
  const bj::Hand& hand = s.GetHand();
  const bj::Shoe& shoe = table_->GetShoe();
  auto& views = cards_[seat];
  const int32_t n = hand.ListCount();
  ClearViews(views, static_cast<size_t>(n));
  const int32_t subs = hand.SubHandCount();
  const bool dim = subs > 1 && IsPhase(bj::kPhasePlayersTurns) && CurrentSeat() == seat;
  for (int32_t sub = 0; sub < subs; ++sub) {
    for (int32_t k = 0; k < hand.SubHandCardCount(sub); ++k) {
      const int32_t pos = hand.SubHandPosition(sub, k);
      if (pos < 0 || pos >= n) continue;
      while (static_cast<int32_t>(views.size()) <= pos) {
        views.push_back(std::make_unique<qorView>());
        if (plane) views.back()->SetPlane(plane);
      }
      qorView* v = views[static_cast<size_t>(pos)].get();
      const bj::Card& card = shoe.GetCard(hand.SubHandCard(sub, k));
      const int32_t view = bj::CardViewFor(seat, options_.perspectiveCards, card.doubled);
      const int32_t cel = card.faceUp ? bj::FaceCel(card) : bj::kBackCel;
      const bjlayout::Point at = bjlayout::CardPosition(seat, sub, k, subs, card.doubled);
      if (v->GetView() != view) {
        v->SetView(view);
        v->SetCel(cel);
        v->Init();
      }
      v->SetCel(cel);
      v->SetPosition(at.x, at.y);
      v->SetPriority(kCardPriorityBase + pos);
      v->SetOpacity(dim && sub != hand.CurrentSubHand() ? 100 : 255);
      v->Show();
    }
  }
  // Totals and outcome plaques.
  const bool dealerHidden = seat == bj::kDealerSeat && n >= 1 && !shoe.GetCard(hand.CardAt(0)).faceUp;
  for (int32_t sub = 0; sub < bj::Hand::kMaxSubHands; ++sub) {
    qorText* t = totals_[seat][sub].get();
    qorView* m = markers_[seat][sub].get();
    if (!t || !m) continue;
    const int32_t cards = hand.SubHandCardCount(sub);
    const bool inUse = sub < subs && cards > 0;
    bool faceUp = inUse;
    for (int32_t k = 0; k < cards && faceUp; ++k) faceUp = shoe.GetCard(hand.SubHandCard(sub, k)).faceUp;
    const bool show = inUse && options_.showTotals && !dealerHidden && faceUp &&
                      (seat == bj::kDealerSeat || s.IsHuman() || shoe.DeckCount() > 1);
    if (show) {
      bj::Hand copy = hand;
      copy.SetCurrentSubHand(sub);
      char text[16];
      copy.TotalText(text, sizeof text);
      t->SetText(text);
      const bjlayout::Point at = bjlayout::TotalPosition(seat, sub, subs);
      t->SetPosition(at.x, at.y);
      t->Show();
    } else {
      t->Hide();
    }
    const int32_t marker = inUse ? static_cast<int32_t>(hand.MarkerOf(sub)) : static_cast<int32_t>(bj::kMarkerNone);
    if (marker >= 0 && marker < bjlayout::kMarkerCels && cards >= 1) {
      const bjlayout::Point first = bjlayout::CardPosition(seat, sub, 0, subs, false);
      const bjlayout::Point last = bjlayout::CardPosition(seat, sub, cards - 1, subs, false);
      m->SetCel(bjlayout::kMarkerCel[marker]);
      m->SetPosition((first.x + last.x) / 2 + bjlayout::kMarkerDx, (first.y + last.y) / 2 + bjlayout::kMarkerDy);
      m->Show();
    } else {
      m->Hide();
    }
  }
  if (seat < bj::kPlayerSeats) ShowChips(seat);
  if (options_.cardCount && cardCountDialog_) cardCountDialog_->Refresh();
}

void Bj::ShowChips(int32_t seat) {
  qorPlane* plane = casinoroom::TablePlane();
  auto& chips = chips_[seat];
  ClearViews(chips);
  const bj::Seat& s = table_->GetSeat(seat);
  const int32_t subs = s.GetHand().SubHandCount();
  auto pile = [&](const Money& amount, int32_t x, int32_t y) {
    if (amount.dollars <= 0) return;
    int32_t counts[kChipDenominationCount];
    CutChips(amount.dollars, counts);
    int32_t n = 0;
    for (int32_t i = 0; i < kChipDenominationCount; ++i) {
      for (int32_t k = 0; k < counts[i]; ++k, ++n) {
        auto chip = std::make_unique<qorView>();
        if (plane) chip->SetPlane(plane);
        chip->SetView(kBetChipView);
        chip->SetCel((kChipDenominationCount - 1 - i) * kChipFaces + (n + seat) % kChipFaces);
        chip->Init();
        chip->SetPosition(x, y + n * kChipStep);
        chip->SetPriority(kChipPriority + n);
        chip->Show();
        chips.push_back(std::move(chip));
      }
    }
  };
  for (int32_t spot = 0; spot < bj::Seat::kSpots; ++spot) {
    const Money stake = s.StakeOf(spot);
    const Money shown = MoneyToCents(stake) > 0 ? stake : s.PaidOn(spot);
    if (MoneyToCents(shown) <= 0) continue;
    const bjlayout::Point at = bjlayout::ChipPosition(seat, spot, subs);
    pile(shown, at.x, at.y);
  }
  if (s.HasInsurance()) pile(s.InsuranceStake(), bjlayout::kInsuranceChips[seat].x, bjlayout::kInsuranceChips[seat].y);
}
