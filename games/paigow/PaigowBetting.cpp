// The places as gamblers, the bet spots, the bank offer, the betting turns
// (the computers' amounts by their characters, streaks and standings) and the
// roll for the first deal.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorView.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/PaigowRoom.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

using namespace paigow;

namespace {

constexpr uint32_t kYesNoQuestion = 0x04 | 0x20;
constexpr int32_t kAnswerYes = 6;
constexpr int32_t kBetStep = 5;

/// Units of the computer characters' bets: normal, tournament far ahead,
/// tournament far behind.
constexpr int32_t kBetUnits[3][10] = {
    {8, 10, 2, 1, 5, 5, 8, 4, 6, 10},
    {4, 10, 8, 1, 5, 10, 10, 6, 10, 10},
    {8, 10, 5, 5, 5, 2, 8, 4, 4, 10},
};

}  // namespace

// --- the places ----------------------------------------------------------------------------------

PaigowPlayer::PaigowPlayer(int32_t seat) : Gambler(seat), hand_(std::make_unique<PaigowHand>(seat)), wallet_(this) {
  // The seat's own bank has to exist before a stake is set on it; the house gets this bank too,
  // but no figure and no opening stake.
  MakeOwnBank();
  if (seat < kSeats) {
    auto* figure = new BoardCharacter(kCharacterSeats[seat].x, kCharacterSeats[seat].y);
    SetCharacter(figure);
    if (!casinoroom::Online()) figure->ApplyLook();
    if (!IsHuman()) {
      CasinoRoom* room = casinoroom::Room();
      // Computer seats start with the table minimum as their stake, or zero while there is no room
      // to ask.
      SetBetAmount(room ? room->GetMinimumBet() : 0, 0);
    }
  }
}

PaigowPlayer::~PaigowPlayer() = default;

void PaigowPlayer::LoadBank() {
  if (GamblersBank* bank = GetBank(); bank && !IsHouse()) bank->Load();
}

int32_t PaigowPlayer::GetBankDollars() const { return GetBank() ? GetBank()->GetDollars() : 0; }

int32_t PaigowPlayer::CharacterType() const {
  // A missing figure, or one of another class, gives -1, which ComputerBetUnit() turns into column
  // 0 of its table.
  auto* figure = dynamic_cast<BoardCharacter*>(GetCharacter());
  return figure ? figure->GetType() : -1;
}

// Who counts depends on the phase, so the same seat can be in during the bank offer and out once
// the cards are dealt. With a minimum of 5, a player holding 3 dollars is out while betting, but
// still in at the deal if a stake is already down.
bool PaigowPlayer::IsInRound() const {
  if (IsHouse()) return true;
  if (!IsPresent()) return false;
  Paigow* table = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  if (!table || !room) return true;
  const int32_t minimum = room->GetMinimumBet();
  PaigowBetArea* area = table->BetAreaOf(GetSeat());
  // Stake() gives zero for a decided bet, so a seat that isn't the banker drops out of the
  // comparing phase as soon as its bet is settled.
  const bool hasBet = area && MoneyToCents(area->Stake()) != 0;
  const bool banker = table->BankerSeat() == GetSeat();
  switch (table->GetPhase()) {
    case kPhaseBankOffer:
      return GetBankDollars() >= minimum;
    case kPhaseBetting:
      return GetBankDollars() >= minimum && !banker;
    case kPhaseDealing:
      return hasBet || banker;
    case kPhaseSettingHands:
    case kPhaseComparing:
      return banker || hasBet;
    default:
      return true;
  }
}

// The house can always bank. Otherwise it takes a present human whose name sits at exactly one
// seat and whose dollars cover the worst case, the maximum bet for each seat in the round: four
// seats at a maximum of 500 need 2000.
bool PaigowPlayer::CanBeBanker() const {
  if (IsHouse()) return true;
  if (!IsHuman() || !IsPresent()) return false;
  Paigow* table = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  Game* game = casinoroom::TheGame();
  if (!table || !room || !game) return false;
  const int32_t minimum = room->GetMinimumBet();
  if (GetBankDollars() < minimum) return false;
  if (game->CountSeatsNamed(GetName()) != 1) return false;
  // The product is taken in 64 bits so that a high maximum bet can't overflow it.
  return static_cast<int64_t>(GetBankDollars()) >=
         static_cast<int64_t>(table->CountSeatsInRound()) * room->GetMaximumBet();
}

// --- the bet spots --------------------------------------------------------------------------------

CasinoBet* PaigowBetArea::CreateBet() { return new PaigowBet(this); }

int32_t PaigowBetArea::CanBetNow(bool) {
  PaigowRoom* room = ThePaigowRoom();
  return room && room->CanSeatBetNow(GetAreaId());
}

// Counts only an open bet laid by the seat that owns this area. An empty spot, a decided bet or
// another seat's bet yields zero, and IsInRound() and ClearAll() rely on that.
Money PaigowBetArea::Stake() const {
  PaigowBet* bet = Bet();
  if (!bet || bet->IsDecided() || bet->GetBettorSeat() != GetAreaId()) return Money{};
  return bet->GetAmount();
}

void PaigowBetArea::BeforeBankChange(Gambler* gambler, const Money& placed, const Money& bankChange) {
  // One stake per seat: what is placed is all the seat has on the table.
  if (auto* p = dynamic_cast<PaigowPlayer*>(gambler)) {
    p->SeatWallet().HoldAside(AsidePlace::kTableBets, placed, bankChange);
  }
}

void PaigowBetArea::ClearAll() {
  Paigow* table = ThePaigow();
  PaigowPlayer* p = table ? table->GetPlayer(GetAreaId()) : nullptr;
  // The stake must be read before the base class clears the area, because Stake() works from the
  // bet lying there. With nothing at stake the wallet is left alone.
  if (p && MoneyToCents(Stake()) != 0) MoveTableMoney(p->SeatWallet(), Money{}, Money{});
  BetArea::ClearAll();
}

// --- the bank offer -------------------------------------------------------------------------------

void Paigow::AskBanker() {
  PaigowPlayer* p = GetPlayer(bankOfferSeat_);
  char text[160];
  std::snprintf(text, sizeof text, "It is now %s's turn to be banker. Would you like to be the banker?",
                p ? p->GetName() : "");
  // Every answer but yes, closing the box included, leaves the bank with the house.
  BankerAnswered(CasinoRoom::ShowMessage(text, "Play Banker", kYesNoQuestion) == kAnswerYes);
}

void Paigow::BankerAnswered(bool yes) {
  // The marker stays on the seat the bank was offered to, taken or not.
  banker_ = yes ? bankOfferSeat_ : kHouse;
  // Puts the turn on the last player seat before the advance state runs, as RollFirstDeal() does.
  currentSeat_ = kSeats - 1;
  PaigowRoomScript* script = Script();
  if (!script) return;
  // The next state is set before the script is handed to the dealer's comment, so it is already in
  // place whenever the script goes on.
  script->SetNextState(kStateAdvance);
  dealer_->Comment(0, script);
}

// --- betting --------------------------------------------------------------------------------------

void Paigow::BettingTurn() {
  PaigowPlayer* p = CurrentPlayer();
  if (!p) {
    paigowtable::GoTo(kStateAdvance);
    return;
  }
  // For a human the state is left without a GoTo(), so the table waits here for the player, while
  // a computer bets and moves on in the same call.
  if (p->IsHuman()) {
    tutorial::SelectTutorial(casinoroom::TutorialOn() ? tutorial::kPaiGowBet : tutorial::kNone);
    return;
  }
  tutorial::SelectTutorial(tutorial::kNone);
  PlaceComputerBet();
  paigowtable::GoTo(kStateAdvance);
}

void Paigow::PlaceComputerBet() {
  PaigowPlayer* p = CurrentPlayer();
  PaigowBetArea* area = BetAreaOf(currentSeat_);
  if (!p || !area) return;
  const Money amount = MakeMoney(ComputerBetAmount(), 0);
  p->SetBet(&amount);
  area->PlaceBet(true, &amount, 0, true);
}

// The row is the tournament standing and the column the character type. Type 3 bets in units of 1
// normally or far ahead, but 5 when far behind. Types outside 0 to 9 use column 0.
int32_t Paigow::ComputerBetUnit() const {
  CasinoRoom* room = casinoroom::Room();
  PaigowPlayer* p = CurrentPlayer();
  const int32_t type = p ? p->CharacterType() : 0;
  const int32_t column = type >= 0 && type < 10 ? type : 0;
  int32_t row = 0;
  if (room && room->IsTournamentRunning()) {
    if (IsCurrentFarAhead()) {
      row = 1;
    } else if (IsCurrentFarBehind()) {
      row = 2;
    }
  }
  return kBetUnits[row][column];
}

int32_t Paigow::ComputerBetAmount() {
  CasinoRoom* room = casinoroom::Room();
  PaigowPlayer* p = CurrentPlayer();
  if (!room || !p) return 0;
  const int32_t minimum = room->GetMinimumBet();
  const int32_t maximum = room->GetMaximumBet();
  const int32_t bank = p->GetBankDollars();
  const int32_t unit = ComputerBetUnit();
  // Adding 1 keeps r2 and r3 from being zero, as both are divisors below.
  const int32_t r1 = static_cast<int32_t>(RandomRange(5)) + 1;
  const int32_t r2 = static_cast<int32_t>(RandomRange(5)) + 1;
  const int32_t r3 = static_cast<int32_t>(RandomRange(5)) + 1;
  int32_t streak = p->GetStreak();
  int32_t amount = 0;
  if (room->IsTournamentRunning()) {
    amount = TournamentBet();
  } else {
    // A long losing streak is drawn afresh between -1 and -5 and stored, so it can't pull the bet
    // down without limit.
    if (streak < -4) {
      streak = -1 - static_cast<int32_t>(RandomRange(5));
      p->SetStreak(streak);
    }
    // The unit is divided in whole numbers before the cast, so 8 / 3 counts as 2. With unit 8,
    // minimum 5, streak 1 and rolls 3, 2 and 4, the bet is 4 * 5 * 3 + 2 * 1 * 5 = 70.
    amount = static_cast<int32_t>(static_cast<double>(unit / r2) * minimum * r1 +
                                  static_cast<double>(unit / r3) * streak * minimum);
  }
  // The tournament bet passes through these limits too. The minimum comes last and so wins over
  // both caps: a losing streak that brings the sum to -10 still bets the minimum.
  amount = std::min(amount, maximum);
  amount = std::min(amount, bank);
  return std::max(amount, minimum);
}

// --- the first deal --------------------------------------------------------------------------------

void Paigow::RollFirstDeal() {
  // The roll runs over all places, not just the player seats, so the house can get the first deal
  // as well.
  firstDealSeat_ = static_cast<int32_t>(RandomRange(kPlaces));
  DebugPrint("\nFirst deal to = %d\n", firstDealSeat_);
  if (firstDealMarker_) {
    // The marker's cels are one ahead of the seats: seat 0 shows cel 1.
    firstDealMarker_->SetCel(firstDealSeat_ + 1);
    firstDealMarker_->Show();
  }
  currentSeat_ = kSeats - 1;
  paigowtable::GoTo(kStateAdvance);
}
