#pragma once
// The casino core's test world: the framework's test world whose rooms are
// casino rooms with four seats, the casino's services answered by a fake
// that keeps the persons' banks, loans and credit cards, and characters that
// only know their type, name and seat.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/GameLink.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/SeatedCharacter.h"
#include "casino/RoomNumbers.h"
#include "casino/bets/BetAmountControls.h"
#include "framework/qorView.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "tests/support/World.h"

namespace casino_test {

/// The casino's services as a test sets them up; every question is answered
/// from these fields and every change is noted.
class FakeServices : public gamelink::CasinoServices {
 public:
  bool IsInternetMode() override { return online; }
  int32_t CountHumans() override { return humans; }
  Money GetPlayerBank(const char* name) override { return banks[name]; }
  void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics) override {
    banks[name] = bank;
    bankWrites.push_back({name, bank, toKeno, noStatistics});
  }
  void SetCharacterBank(SeatedCharacter* character, const Money& bank) override { characterBanks[character] = bank; }
  bool NeedsLoanRepayment(const char* name) override {
    log.push_back(std::string("loan check ") + name);
    const bool due = loanDue.count(name) != 0;
    loanDue.erase(name);
    if (due && onRepay) onRepay(name);
    return due;
  }
  bool PromoteCreditLevel(const char* name) override {
    log.push_back(std::string("credit check ") + name);
    const bool promote = promote_.count(name) != 0;
    promote_.erase(name);
    return promote;
  }
  Money GetComputerBankroll() override { return computerBankroll; }
  void GetTableLimits(int32_t* min, int32_t* max) override {
    *min = minimum;
    *max = maximum;
  }
  int32_t GetAttitude() override { return attitude; }
  bool IsLookGroupA(int32_t look) override { return look == 0 || (look >= 2 && look <= 5) || (look >= 8 && look <= 11); }
  bool FindCardHolder(const char* name, gamelink::CardHolder* out) override {
    auto it = cards.find(name);
    if (it == cards.end()) return false;
    *out = it->second;
    return true;
  }
  void AddHallOfFameName(const char* name) override { log.push_back(std::string("hall of fame ") + name); }
  void ResetPlayer(const char* name) override {
    log.push_back(std::string("reset ") + name);
    banks[name] = MakeMoney(5000, 0);
  }
  int32_t GetSlotDenominationIndex() override { return slotDenomination; }
  int32_t GetVideoPokerDenominationIndex() override { return videoPokerDenomination; }

  void Promote(const std::string& name) { promote_.insert({name, 1}); }

  struct BankWrite {
    std::string name;
    Money bank;
    bool toKeno, noStatistics;
  };
  bool online = false;
  int32_t humans = 1;
  int32_t minimum = 5, maximum = 1000;
  int32_t attitude = 16;
  int32_t slotDenomination = 3, videoPokerDenomination = 3;
  Money computerBankroll = MakeMoney(5000, 0);
  std::map<std::string, Money> banks;
  std::map<SeatedCharacter*, Money> characterBanks;
  std::map<std::string, int32_t> loanDue;
  std::map<std::string, gamelink::CardHolder> cards;
  std::vector<BankWrite> bankWrites;
  std::vector<std::string> log;
  /// Runs when a loan is repaid, as the game object hands the bank back.
  std::function<void(const std::string&)> onRepay;

 private:
  std::map<std::string, int32_t> promote_;
};

/// One set of services for the whole program: rooms are torn down after a
/// test's own members are gone.
inline FakeServices*& Services() {
  static FakeServices* services = nullptr;
  return services;
}

/// A character that knows its type, name, look and seat.
class TestCharacter : public SeatedCharacter {
 public:
  TestCharacter(int32_t type, std::string name, int32_t seatX = 100, int32_t seatY = 100)
      : type_(type), name_(std::move(name)), seatX_(seatX), seatY_(seatY) {}
  int32_t GetType() override { return type_; }
  const char* GetName() override { return name_.c_str(); }
  int32_t GetLook() override { return look; }
  int32_t GetSeatX() override { return seatX_; }
  int32_t GetSeatY() override { return seatY_; }
  qorView* GetPlaque() override { return plaque; }
  const Character* AsCharacter() override { return identity; }
  int32_t look = 0;
  qorView* plaque = nullptr;
  const Character* identity = nullptr;

 private:
  int32_t type_;
  std::string name_;
  int32_t seatX_, seatY_;
};

/// A table of four seats; the test chooses who is current and what the hooks say.
class TestCasinoRoom : public CasinoRoom {
 public:
  static constexpr int32_t kSeats = 4;
  TestCasinoRoom() {
    for (int32_t seat = 0; seat < kSeats; ++seat) gamblers.push_back(std::make_unique<Gambler>(seat));
  }
  ~TestCasinoRoom() override { gamblers.clear(); }
  Gambler* GetCurrentGambler() override { return current >= 0 && current < kSeats ? gamblers[current].get() : nullptr; }
  Gambler* GetGamblerAt(int32_t seat) override { return seat >= 0 && seat < kSeats ? gamblers[seat].get() : nullptr; }
  Gambler* GetGamblerByName(const char* name) override {
    for (auto& g : gamblers)
      if (g->IsPresent() && std::string(g->GetName()) == name) return g.get();
    return nullptr;
  }
  int32_t CanSeatBetNow(int32_t) override { return canBet; }
  void OnBetPlaced() override { ++betsPlaced; }
  int32_t AreBetTagsShown() override { return tagsShown; }
  int32_t CanLeaveNow() override { return betweenRounds; }
  void HideBetTagsExcept(CasinoBet* keep) override { tagKept = keep; }

  std::vector<std::unique_ptr<Gambler>> gamblers;
  int32_t current = 0;
  int32_t canBet = 1;
  int32_t betsPlaced = 0;
  int32_t tagsShown = 1;
  int32_t betweenRounds = 1;
  CasinoBet* tagKept = nullptr;
};

class CasinoWorldTest : public world::WorldTest {
 protected:
  CasinoWorldTest() {
    delete Services();
    Services() = new FakeServices();
    gamelink::InstallServices(Services());
    for (int32_t room = kRoomBlackjack; room <= kRoomDovurOdeRova; ++room)
      Game().Register(room, [] { return new TestCasinoRoom(); });
    EnterRoom(kRoomBlackjack);
  }
  /// The game object's services again for the tests that follow.
  ~CasinoWorldTest() override { gamelink::InstallServices(nullptr); }

  FakeServices& Fake() { return *Services(); }
  TestCasinoRoom& Table() { return *static_cast<TestCasinoRoom*>(Room()); }
  Gambler& At(int32_t seat) { return *Table().gamblers[seat]; }
  /// Seats a person (type 100) or a computer character at the seat with a bank.
  Gambler& Seat(int32_t seat, int32_t type, const std::string& name, Money bank) {
    Gambler& gambler = At(seat);
    gambler.SetCharacter(new TestCharacter(type, name, 100 + 120 * seat, 100));
    if (type == SeatedCharacter::kHumanType) Fake().banks[name] = bank;
    gambler.GetBank()->SetMoney(&bank, true, true);
    return gambler;
  }
  /// Keys as the keyboard gives them, queued for the window procedure.
  void Keys(std::initializer_list<const char*> combos) {
    for (const char* combo : combos) ASSERT_TRUE(host::PostKeyCombination(combo, Host().Queue())) << combo;
  }
  void DropQueuedInput() {
    host::Message ignored;
    while (Host().Queue().Size() > 0) Host().Queue().Take(ignored);
  }
};

}  // namespace casino_test
