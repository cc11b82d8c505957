// The blackjack table's seats, its set-up from the player's options, the order
// of a round's phases, and the card count.

#include "games/blackjack/Bj.h"

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjInternal.h"
#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BjRoom.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BlackjackResources.h"
#include "games/blackjack/BlackjackSounds.h"
#include "games/blackjack/rules/BjBetting.h"
#include "platform/system/Random.h"

namespace {

// Drives a blackjack round as a state machine shared between the rules' table and the room script.
// The current seat and the phase live in table_; NextTurn moves the seat on, changes the phase
// when the dealer's seat comes up, and picks the script state that does the next step. OpenTable
// prepares the table once, and ResetRound refreshes seats, rules and views between rounds.
// LoadRules chooses between online, tournament and recorded settings. gBj is set for the lifetime
// of the one controller, and the seats reach their rules state through it.
Bj* gBj = nullptr;

constexpr int32_t kComputerBetWait = 50;
constexpr int32_t kCardCountX = 380;
constexpr int32_t kCardCountY = 5;

}  // namespace

namespace bjtable {

void PlayRoomSound(int32_t sound) {
  // -1 keeps the sound's own pan, the centre: 0 would put it in the left speaker.
  constexpr int32_t kOwnPan = -1;
  constexpr int32_t kOwnVolume = -1;
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s) s->Play(sound, kOwnVolume, nullptr, kOwnPan);
}

void Wake(qorScript* script, int32_t ticks) {
  if (script) script->WakeAfter(ticks);
}

}  // namespace bjtable

using bjtable::PlayRoomSound;

Bj* TheBj() { return gBj; }

// --- the seats ---------------------------------------------------------------------------

BjPlayer::BjPlayer(int32_t seat) : Gambler(seat), wallet_(this) {
  MakeOwnBank();
  // Only seats 0 to 3 get a character, a loaded bank and, for computer players, an opening bet of
  // the room's minimum. The dealer's seat skips all of this.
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

// Looks the seat up through TheBj() on each call, so it may be used only while the controller
// exists.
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
    // The conditional splits the whole test: before the colon is the rule for the largest bank,
    // after it the one for the smallest. Both comparisons are strict, so on a tie the lower seat
    // wins: banks of 300, 500, 500 and 200 give seat 1 as the largest and seat 3 as the smallest.
    if (largest ? bank > bestBank || (best < 0 && bank > 0) : best < 0 || bank < bestBank) {
      if (largest && bank <= 0) continue;
      best = s;
      bestBank = bank;
    }
  }
  return best;
}
}  // namespace

// Nobody leads while the rounds played stand at 1. If no bank holds money, the search gives -1,
// which matches no player's seat.
int32_t BjPlayer::IsLeading() { return ExtremeBankSeat(true) == GetSeat() && TheBj()->GetRoundsPlayed() != 1; }

int32_t BjPlayer::IsTrailing() {
  if (GetBankDollars() == 0) return 0;
  return ExtremeBankSeat(false) == GetSeat() && TheBj()->GetRoundsPlayed() != 1;
}

// --- construction ------------------------------------------------------------------------

Bj::Bj() {
  // Set before the table is made, so TheBj() already answers; GetTable() must wait until the next
  // statement is done.
  gBj = this;
  table_ = std::make_unique<bj::Table>(RulesFromRecord(), ApplicationRandom().Next());
}

Bj::~Bj() {
  // Dialogs go first, then the views, then the players. gBj is cleared last, so anything torn down
  // here can still reach the controller. table_ outlives this body and is destroyed with the
  // remaining members.
  doneDialog_.reset();
  actionDialog_.reset();
  insuranceDialog_.reset();
  cardCountDialog_.reset();
  flickPad_.reset();
  cutCard_.reset();
  dealerReach_.reset();
  dealerBase_.reset();
  dealerRestingArms_.reset();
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

BjInsuranceDialog* Bj::GetInsuranceDialog() const {
  return insuranceDialog_ && insuranceDialog_->IsShown() ? insuranceDialog_.get() : nullptr;
}

BjRoomScript* Bj::Script() const {
  BjRoom* room = TheBjRoom();
  // Null when there is no room or when its script is of another kind.
  return room ? dynamic_cast<BjRoomScript*>(room->GetScript()) : nullptr;
}

bj::Rules Bj::RulesFromRecord() const {
  Game* game = casinoroom::TheGame();
  GameBlock* block = game ? game->GetGameBlock(kRoomBlackjack, 0) : nullptr;
  // Without a game or a block the default rules apply.
  return block ? bj::RulesFromBlock(block->bytes) : bj::Rules{};
}

// Rules come from one of three sources: fixed ones online, the room's deck count in a tournament,
// else player 0's record. The display options are separate: a tournament still reads them from the
// record, while online play sets them here and leaves continueButton as it was.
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
    // Read only while betting, so a change made during a round keeps the old card style until
    // LoadRules runs in the betting phase again.
    if (IsPhase(bj::kPhaseBetting)) options_.perspectiveCards = block->GetByte(kPerspectiveByte) != 0;
  }
  if (room) table_->SetMinimumBet(MakeMoney(room->GetMinimumBet(), 0));
  if (!options_.cardCount) HideCardCount();
}

void Bj::OpenTable() {
  // Must come before LoadRules, which takes the perspective option only in this phase.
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
  // New players are made in this order, and each constructor draws a random betting style, so the
  // order decides which seat gets which draw.
  static constexpr int32_t kOrder[bj::kSeats] = {1, 2, 0, 3, 4};
  for (int32_t seat : kOrder) {
    // A seated player is kept with its bank; only an empty seat gets a new one. The wallet,
    // presence and human flags below are refreshed on every call.
    if (!players_[seat]) players_[seat] = std::make_unique<BjPlayer>(seat);
    bj::Seat& s = table_->GetSeat(seat);
    BjPlayer* p = players_[seat].get();
    s.SetWallet(seat < bj::kPlayerSeats ? &p->SeatWallet() : nullptr);
    s.SetPresent(seat < bj::kPlayerSeats && p->IsPresent());
    s.SetHuman(p->IsHuman());
  }
}

void Bj::ResetRound() {
  SetCurrentSeat(-1);
  FillSeats();
  LoadRules();
  BuildTable();
  // Online, the local table is not reset and the script is not sent on from here.
  if (casinoroom::Online()) return;
  if (table_->ResetRound()) PlayRoomSound(kSoundShoeShuffle);
  cutCard_->Hide();
  RefreshAll();
  CasinoRoom* room = casinoroom::Room();
  if (room && room->IsTournamentRunning()) {
    // A tournament needs at least two seats still in the round to go on.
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
  // Moves one seat even when the result is false: from -1 to 0, from 3 to the dealer's 4, and from
  // 4 back to 0. The result tells whether the seat now current takes part in the round.
  int32_t seat = CurrentSeat() + 1;
  if (seat > bj::kDealerSeat) seat = 0;
  SetCurrentSeat(seat);
  return IsInRound(seat);
}

// Stops at the first seat in the round, so at least one must be in it. With fromStart the search
// begins at seat 0; otherwise it begins after the current seat.
void Bj::NextSeatInRound(bool fromStart) {
  if (fromStart) SetCurrentSeat(-1);
  while (!AdvanceSeat()) {
  }
}

// In the betting phase this also hands back the stakes of absent players, which is why the loop
// has no early exit. A seat counts if it can cover the minimum, already has a bet, or belongs to a
// person who is not skipping.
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
  // Done before the seat moves on, while CurrentPlayer() is still the one whose turn ended.
  if (BjPlayer* p = CurrentPlayer(); p && CurrentSeat() < bj::kPlayerSeats) p->ClearChipPile();
  if (!AnyoneCanPlay()) {
    // With nobody able to play, the script asks again every tick. Seat -1 makes the next advance
    // start at seat 0.
    SetCurrentSeat(-1);
    if (room) room->SetActiveGambler(nullptr, false);
    script->SetNextState(kStateNextTurn);
    script->WakeAfter(1);
    return;
  }
  // A seat outside the round is passed over by running this state again, so each call moves just
  // one seat.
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
  // Reaching the dealer means every player's seat has been visited in this phase. The phase
  // changes here, and the second switch below acts on the new phase in the same call.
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
        // The current seat is the dealer's at this point; the new phase has to begin with the
        // first seat in the round.
        NextSeatInRound(true);
        break;
      case bj::kPhaseInsuranceOffers:
        SetPhase(bj::kPhaseInsuranceSettlement);
        NextSeatInRound(true);
        break;
      case bj::kPhaseInsuranceSettlement:
        if (table_->DealerHasNatural()) {
          // With a dealer's natural nobody plays a hand, so the players' and dealer's turns are
          // skipped.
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
  // Fetched again because NextSeatInRound may have moved the current seat, while `seat` still
  // holds the one reached by AdvanceSeat.
  BjPlayer* p = CurrentPlayer();
  if (p && CurrentSeat() < bj::kPlayerSeats && room) {
    room->SetActiveGambler(p, IsPhase(bj::kPhaseBetting) || IsPhase(bj::kPhasePlayersTurns));
  }
  switch (GetPhase()) {
    case bj::kPhaseBetting:
      if (p) p->ClearBankChips();
      if (p && p->IsHuman()) {
        casinoroom::OpenBettingTurn(*p);
        script->GoTo(kStateBetting);
      } else {
        script->SetNextState(kStateBetting);
        // One tick when dealing fast or without animations, otherwise 50.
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
      // The face-up test makes the reveal and its announcement happen once: for the seats that
      // follow, the dealer's first card is already showing and the script goes straight on.
      if (table_->DealerHasNatural() && !table_->GetShoe().GetCard(table_->DealerHand().CardAt(0)).faceUp) {
        table_->RevealDealerHand();
        table_->DealerHand().SetOutcomeMarker(bj::kMarkerBlackjack);
        // When the phase has just changed, this puts the turn back on the dealer's seat, so the
        // next advance wraps to seat 0.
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
      // The natural is a passing phase: it turns into settlement at once, and NextTurn then walks
      // the seats until the dealer comes up again and the round is over.
      SetPhase(bj::kPhaseSettlement);
      // Set before the announcement, which may wake the script at once.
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
      // The next advance then starts at seat 0.
      SetCurrentSeat(-1);
      script->GoTo(kStateEndOfRound);
      break;
  }
}

// --- count and options -------------------------------------------------------------------

void Bj::ShowCardCount() {
  // Built on first use and kept when hidden; later calls only refresh its contents and open it
  // again.
  if (!cardCountDialog_) {
    cardCountDialog_ = std::make_unique<BjCardCountDialog>(0);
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
  // An unchanged byte returns early, so the record is saved only when something differs.
  if (!block || block->GetByte(static_cast<size_t>(offset)) == value) return;
  block->SetByte(static_cast<size_t>(offset), value);
  game->SaveSeat(0);
}
}  // namespace

void Bj::SaveContinueOption(bool dontAsk) {
  // Stored inverted: "don't ask" writes 0, which LoadRules reads back as continueButton off. The
  // option in memory changes even when there is no block to save to.
  SaveBlockByte(kContinueByte, dontAsk ? 0 : 1);
  options_.continueButton = !dontAsk;
}

void Bj::SaveCardCountOff() {
  SaveBlockByte(kCardCountByte, 0);
  // Changes the option only; an open count dialog is hidden by HideCardCount, which LoadRules
  // calls while the option is off.
  options_.cardCount = false;
}
