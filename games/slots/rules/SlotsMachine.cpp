/*
 * Carries a machine through bet, pull and settlement. Bets gather coins from the credits or the
 * bank, Spin stores the decided pull and raises pending_, and SettlePull lowers it, clears the bet
 * and pays the win. While pending_ or closed_ is set the bet calls move nothing. A vehicle win
 * needs AwardVehicle as a second step, and until then its bet stays on the meter.
 */
#include "games/slots/rules/SlotsMachine.h"

#include <climits>

#include "platform/system/Debug.h"

namespace slots {
namespace {

constexpr int32_t kJackpotIndex[kDenominationCount] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4};
constexpr int32_t kResetKey[5] = {0, 1, 5, 25, 100};

}  // namespace

int32_t JackpotIndexOf(int32_t d) { return ValidDenomination(d) ? kJackpotIndex[d] : 1; }

// Up to denomination 2 a dollar buys several credits, so the product is taken in 64 bits and
// capped. Above that, the division drops any part of a credit.
int32_t JackpotCredits(int32_t d, int32_t dollars) {
  if (!ValidDenomination(d)) return 0;
  if (d <= 2) {
    const int64_t credits = int64_t{dollars} * (100 / CentsPerCredit(d));
    return credits > INT32_MAX ? INT32_MAX : static_cast<int32_t>(credits);
  }
  return dollars / DollarsPerCredit(d);
}

int32_t JackpotResetKey(int32_t d) { return kResetKey[JackpotIndexOf(d)]; }

// The type is checked twice because the base class is built before type_ has a value.
SlotsMachine::SlotsMachine(Wallet& bank, int32_t type, int32_t denomination, bool hasVehiclePrize)
    : MachineMeters(bank, denomination, MachineTypeOf(IsValidType(type) ? type : 0).maxCoins,
                    MachineMeters::kMaxCredits),
      type_(IsValidType(type) ? type : 0),
      hasVehiclePrize_(hasVehiclePrize) {}

// With an allowance of 30 the repairman is due after pull 31, since RepairmanDue asks for more
// pulls than allowed.
int32_t SlotsMachine::ApplyBrokenFruitRule(bool alwaysBroken, Random& random) {
  if (type_ == kProgressiveType) {
    const int32_t draw = 1 + static_cast<int32_t>(random.Range(100));
    if (draw <= 5 || alwaysBroken) {
      type_ = kBrokenFruitType;
      DebugPrint("Playing broken fruit!!!!!!!!!\n");
      timesAllowed_ = 30 + static_cast<int32_t>(random.Range(30));
    }
  }
  if (IsThreeLine(type_)) hasVehiclePrize_ = false;
  return type_;
}

Purchase SlotsMachine::PlanPurchase(int32_t n) const {
  return PlanRefusingPurchase(Denomination(), n, Credits(), Bank().GetMoney(), kMaxCreditsBought, kMachineMaxDollars);
}

// A refused purchase sets `worth` to zero money and leaves the meters alone.
BuyResult SlotsMachine::BuyCredits(int32_t n, Money* worth) {
  const Purchase p = PlanPurchase(n);
  if (worth != nullptr) *worth = p.result == BuyResult::kBought ? p.cost : Money{};
  if (p.result == BuyResult::kBought) MachineMeters::BuyCredits(n);
  return p.result;
}

// True means only that the machine is not full: during a pull or once closed, no coin was taken.
bool SlotsMachine::BetOne() {
  if (Credits() >= kFullCredits) return false;
  if (pending_ || closed_) return true;
  MachineMeters::BetOne();
  if (CoinsBet() == MaxCoins()) return BetMax();
  return true;
}

bool SlotsMachine::BetMax() {
  if (Credits() > kMaxCreditsBought) return false;
  if (pending_ || closed_) return true;
  const int32_t need = MaxCoins() - CoinsBet();
  if (Credits() < need) {
    // Every credit, then coins straight from the bank as far as it pays.
    SetBet(CoinsBet() + Credits());
    // Must follow the raised bet, which reads the credits cleared here. With 3 coins at most, 1
    // bet and 1 credit, the bet becomes 2 and the bank is asked for 1.
    SubtractCredits(Credits());
    BetFromBank(MaxCoins() - CoinsBet());
  } else {
    SubtractCredits(need);
    SetBet(MaxCoins());
  }
  return true;
}

bool SlotsMachine::BetButtonsEnabled() const {
  if (closed_ || pending_) return false;
  return !(CoinsBet() == MaxCoins() || (Credits() == 0 && Affordable() == 0));
}

bool SlotsMachine::Spin(bool hitJackpot, OutcomeMemory& memory, Random& random) {
  if (CoinsBet() <= 0 || pending_ || closed_) return false;
  ++timesPulled_;
  pull_ = DecidePull(type_, CoinsBet(), hitJackpot, memory, random);
  pending_ = true;
  return true;
}

bool SlotsMachine::PlayMax(bool hitJackpot, OutcomeMemory& memory, Random& random) {
  if (!BetMax()) return false;
  Spin(hitJackpot, memory, random);
  return true;
}

Settlement SlotsMachine::SettlePull(int32_t jackpotDollars, Random& random) {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  // Returns before the bet is cleared or credits are paid; AwardVehicle finishes the pull. The
  // rank is one above the highest row index.
  if (pull_.vehiclePrizeHit && hasVehiclePrize_) {
    vehiclePending_ = true;
    s.vehiclePending = true;
    s.rank = PayRowCount(type_);
    return s;
  }
  int32_t win = pull_.winCredits;
  // The prize replaces the sum of the lines, so what other lines won in the same pull is not
  // added.
  if (IsThreeLine(type_) && pull_.jackpotHit) {
    s.marqueeFlash = true;
    if (type_ == kProgressiveType) {
      win = JackpotCredits(Denomination(), jackpotDollars);
      s.resetJackpotKey = JackpotResetKey(Denomination());
    } else {
      win = static_cast<int32_t>(random.Range(5000)) + 100;
    }
  }
  if (IsVideo(type_)) {
    // Video rows run from the top prize down, so the index is turned round: of 10 rows, row 0
    // ranks 9 and row 9 ranks 0.
    s.rank = pull_.lineResults[0] < 0 ? -1 : PayRowCount(type_) - pull_.lineResults[0] - 1;
  } else {
    s.rank = pull_.lineResults[0];
    if (IsThreeLine(type_)) {
      for (int32_t r : pull_.lineResults) s.rank = r > s.rank ? r : s.rank;
    }
  }
  SetBet(0);
  AddCredits(win);
  s.winCredits = win;
  return s;
}

void SlotsMachine::AwardVehicle(int32_t worthDollars) {
  if (!vehiclePending_) return;
  vehiclePending_ = false;
  Bank().AddMoney(MakeMoney(worthDollars, 0));  // the prize itself, not credits
  SetBet(0);
  pull_.vehiclePrizeHit = false;
}

Money SlotsMachine::CashOut() {
  // Cash Out is offered only with credits in the machine; the coins bet stay.
  return CashOutCredits();
}

// Settling comes first because it uses up the bet of a decided pull; otherwise those coins would
// be paid back as well. Testing vehiclePending_ also catches a prize held by an earlier
// settlement.
Money SlotsMachine::SettleBeforeLeaving(int32_t jackpotDollars, int32_t vehicleDollars, Random& random,
                                        Settlement* settled) {
  const Settlement s = SettlePull(jackpotDollars, random);
  if (settled != nullptr) *settled = s;
  if (vehiclePending_) AwardVehicle(vehicleDollars);
  return PayEverythingBack();
}

}  // namespace slots
