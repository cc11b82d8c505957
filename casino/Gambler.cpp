/*
 * Runs one seat: its character, reference-counted bank, bet, nets, chip pile and net plaque. A
 * bank change starts in GamblersBank, comes back through ReportBankChange and goes on to the
 * current bank observer; bet changes reach the same observer through SetBet. Neither the bet nor
 * the nets move bank money here. The pile is drawn only when ShowChipPile is called, and
 * ShowNetPlaque must have made the plaque before it can flip.
 */
#include "casino/Gambler.h"

#include "casino/BankObserver.h"
#include "casino/CasinoRoomLink.h"
#include "casino/GameLink.h"
#include "casino/GamblersBank.h"
#include "casino/NetResultPlaque.h"
#include "casino/SeatedCharacter.h"
#include "casino/Tethered.h"
#include "casino/bets/BetArt.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

// What the cap cuts off is not passed down as smaller chips: 2147483647 gives 21 chips of
// 100000000, 4 of 10000000 and 5 of the 7 wanted at 1000000, which fills all 30. Zero or negative
// dollars give zero counts.
int32_t CutChips(int32_t dollars, int32_t counts[kChipDenominationCount]) {
  int32_t total = 0;
  for (int32_t i = 0; i < kChipDenominationCount; ++i) {
    const int32_t room = kMaxStackChips - total;
    const int32_t wanted = dollars > 0 ? dollars / kChipDenominations[i] : 0;
    counts[i] = wanted < room ? wanted : room;
    total += counts[i];
    if (dollars > 0) dollars %= kChipDenominations[i];
  }
  return total;
}

namespace {

/// The pile picture's cel for a chip of denomination index i.
int32_t PileCel(int32_t i) {
  if (i <= 2) return kPileTopCel;
  if (i <= 5) return kPileHighCel;
  if (i == kChipDenominationCount - 1) return 0;
  // The groups of cels start three apart, at 1 for i = 15 and at 28 for i = 6; the random part
  // varies the chip within its group.
  return (16 - i) * 3 - 2 + static_cast<int32_t>(RandomRange(3));
}

}  // namespace

Gambler::Gambler(int32_t seat) : seat_(seat) {
  // The bank's constructor already reports and stores a zero amount through this gambler, while
  // bank_ is still null and no character is seated.
  bank_ = new GamblersBank(this);
  ClearSessionNet();
  ClearBet();
  ClearLastNet();
}

Gambler::~Gambler() {
  delete character_;
  character_ = nullptr;
  ReleaseBank();
  ClearPile(bankChips_);
  ClearPile(betChips_);
  DeleteTethered(netPlaque_);
}

void Gambler::SetCharacter(SeatedCharacter* character) {
  if (character_ == character) return;
  SeatedCharacter* old = character_;
  // The new character is in place before the old one is deleted, so the seat never points at a
  // deleted character.
  character_ = character;
  delete old;
}

bool Gambler::IsPresent() const { return character_ && character_->GetType() != SeatedCharacter::kOpenSeatType; }

bool Gambler::IsHuman() const { return character_ && character_->GetType() == SeatedCharacter::kHumanType; }

const char* Gambler::GetName() const {
  const char* name = character_ ? character_->GetName() : nullptr;
  return name ? name : "";
}

bool Gambler::CanCoverMinimum() const {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  // Whole dollars decide and cents are ignored; a bank equal to the minimum is enough.
  return bank_ && minimum <= bank_->GetDollars();
}

bool Gambler::IsLookGroupA() const { return character_ && gamelink::IsLookGroupA(character_->GetLook()); }

void Gambler::ReleaseBank() {
  if (!bank_) return;
  // Only the last seat on a shared bank deletes it; the others just let go of their pointer.
  if (bank_->Release()) delete bank_;
  bank_ = nullptr;
}

void Gambler::ShareBank(GamblersBank* bank) {
  if (!bank || bank == bank_) return;
  ReleaseBank();
  bank_ = bank;
  bank_->AddRef();
}

void Gambler::MakeOwnBank() {
  // Both amounts are copied first because ReleaseBank may delete the bank. The new bank starts by
  // storing zero, so the SetMoney at the end is what puts the carried amount back in the store.
  Money money{}, saved{};
  if (bank_) {
    money = bank_->GetMoney();
    saved = bank_->GetSavedBank();
  }
  ReleaseBank();
  bank_ = new GamblersBank(this);
  bank_->SetSavedBank(saved);
  bank_->SetMoney(&money, false, false);
}

void Gambler::ReportBankChange(bool forceDisplay) {
  if (BankObserver* observer = CurrentBankObserver()) observer->BankChanged(this, forceDisplay);
}

void Gambler::SetBet(const Money* amount) {
  // The bet is stored before the observer is told, so an observer that asks for it gets the new
  // amount.
  bet_ = *amount;
  if (BankObserver* observer = CurrentBankObserver()) observer->BetChanged(this);
}

void Gambler::SetBetAmount(int32_t dollars, int32_t cents) {
  const Money amount = MakeMoney(dollars, cents);
  SetBet(&amount);
}

void Gambler::AddToBet(const Money* amount) {
  const Money sum = MoneyAdd(bet_, *amount);
  SetBet(&sum);
}

void Gambler::AddWinnings(const Money* delta) {
  sessionNet_ = MoneyAdd(sessionNet_, *delta);
  lastNet_ = MoneyAdd(lastNet_, *delta);
}

const PersonalityRow* Gambler::Personality() const {
  if (!character_) return nullptr;
  const int32_t type = character_->GetType();
  for (int32_t i = 0; i < kPersonalityRows; ++i)
    if (kPersonalityTable[i].type == type) return &kPersonalityTable[i];
  return nullptr;
}

int32_t Gambler::GetRiskLevel() {
  const PersonalityRow* row = Personality();
  if (!row) return 0;
  if (!IsTournamentRunning()) return row->normal;
  // The middle is tested first; with the default IsMidPack, whoever is left is either leading or
  // trailing.
  if (IsMidPack()) return row->midPack;
  return IsLeading() ? row->leading : row->trailing;
}

float Gambler::GetBetMultiplier() {
  const PersonalityRow* row = Personality();
  return row ? row->multiplier : 0.0f;
}

void Gambler::ClearPile(qorView* (&pile)[kMaxStackChips]) {
  for (qorView*& chip : pile) {
    if (!chip) continue;
    chip->Hide();
    DeleteTethered(chip);
  }
}

void Gambler::ClearBankChips() { ClearPile(bankChips_); }

void Gambler::ClearChipPile() { ClearPile(betChips_); }

qorView* Gambler::GetPileChip(int32_t index) const {
  return index >= 0 && index < kMaxStackChips ? betChips_[index] : nullptr;
}

void Gambler::ShowChipPile(const Money* amount, bool bankPile) {
  if (bankPile) return;
  ClearChipPile();
  // The old pile is already gone here, so a zero amount leaves the seat without chips. Cents alone
  // pass this test but draw nothing, since only dollars are cut.
  if (!amount || (amount->dollars == 0 && amount->cents == 0) || !character_) return;
  int32_t counts[kChipDenominationCount];
  CutChips(amount->dollars, counts);
  const int32_t x = character_->GetSeatX() + kPileOffsetX;
  const int32_t y = character_->GetSeatY() + kPileOffsetY;
  int32_t n = 0;
  for (int32_t i = 0; i < kChipDenominationCount; ++i) {
    // n runs on across denominations and stays below kMaxStackChips because CutChips caps the
    // total. A bet of 137 gives 100, 25, 10, 1 and 1: the fifth chip stands 8 higher than the
    // first, at priority 205.
    for (int32_t k = 0; k < counts[i]; ++k, ++n) {
      auto* chip = new Tethered<qorView>(&betChips_[n]);
      chip->SetView(kChipPileView);
      chip->SetCel(PileCel(i));
      chip->InitAt(x, y - kPileStep * n, kPilePriority + n);
      chip->Show();
      betChips_[n] = chip;
    }
  }
}

void Gambler::ShowNetPlaque() {
  if (!character_) return;
  if (!netPlaque_) netPlaque_ = new Tethered<CasinoNetPlaque>(&netPlaque_);
  netPlaque_->SetView(kNetPlaqueView);
  if (qorView* plaque = character_->GetPlaque()) {
    netPlaque_->SetPriority(plaque->GetPriority() + CasinoNetPlaque::kOverNamePlaque);
    netPlaque_->SetPosition(plaque->GetX(), plaque->GetY());
  }
  netPlaque_->Init();
  netPlaque_->SetCel(0);
  // The plaque is left hidden because FlipNetPlaque opens only a hidden one.
  netPlaque_->Hide();
}

void Gambler::FlipNetPlaque(qorScript* caller, const char* line1, const char* line2) {
  if (netPlaque_ && netPlaque_->IsHidden()) {
    DebugPrint("Flipping plaque for player: %s [%d]\n", GetName(), seat_);
    netPlaque_->SetText(line1, line2);
    netPlaque_->SetCycle(new CasinoShowNetPlaqueCycle(caller));
    netPlaque_->Show();
    return;
  }
  DebugPrint("Not flipping plaque for player: %s [%d]\n", GetName(), seat_);
  // A script waiting for the flip is still woken when nothing turns; otherwise it would wait for a
  // cue that never comes.
  if (caller) caller->WakeAfter(0);
}

void Gambler::UnflipNetPlaque(qorScript* caller) {
  if (netPlaque_ && netPlaque_->IsVisible()) {
    netPlaque_->SetCycle(new CasinoHideNetPlaqueCycle(caller));
    return;
  }
  if (caller) caller->WakeAfter(0);
}
