#include "casino/GameLink.h"

#include "casino/Game.h"

namespace gamelink {

namespace {

/// The answers of the casino's game object and its player records.
class GameServices : public CasinoServices {
 public:
  bool IsInternetMode() override { return false; }
  int32_t CountHumans() override { return 1; }
  Money GetPlayerBank(const char*) override { return Money{}; }
  void SetPlayerBank(const char*, const Money&, bool, bool) override {}
  void SetCharacterBank(SeatedCharacter*, const Money&) override {}
  bool NeedsLoanRepayment(int32_t) override { return false; }
  bool PromoteCreditLevel(int32_t) override { return false; }
  Money GetComputerBankroll() override { return Money{}; }
  void GetTableLimits(int32_t* minimum, int32_t* maximum) override {
    *minimum = 0;
    *maximum = 0;
  }
  int32_t GetAttitude() override { return 16; }
  bool IsLookGroupA(int32_t) override { return false; }
  bool FindCardHolder(const char*, CardHolder*) override { return false; }
  void AddHallOfFameName(const char*) override {}
  void ResetPlayer(const char*) override {}
  int32_t GetSlotDenominationIndex() override { return 3; }
  int32_t GetVideoPokerDenominationIndex() override { return 3; }
};

CasinoServices* installed = nullptr;

CasinoServices& Services() {
  static GameServices game;
  return installed ? *installed : game;
}

}  // namespace

void InstallServices(CasinoServices* services) { installed = services; }

bool IsInternetMode() { return Services().IsInternetMode(); }
int32_t CountHumans() { return Services().CountHumans(); }
Money GetPlayerBank(const char* name) { return Services().GetPlayerBank(name ? name : ""); }
void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics) {
  Services().SetPlayerBank(name ? name : "", bank, toKeno, noStatistics);
}
void SetCharacterBank(SeatedCharacter* character, const Money& bank) { Services().SetCharacterBank(character, bank); }
bool NeedsLoanRepayment(int32_t seat) { return Services().NeedsLoanRepayment(seat); }
bool PromoteCreditLevel(int32_t seat) { return Services().PromoteCreditLevel(seat); }
Money GetComputerBankroll() { return Services().GetComputerBankroll(); }
void GetTableLimits(int32_t* minimum, int32_t* maximum) { Services().GetTableLimits(minimum, maximum); }
int32_t GetAttitude() { return Services().GetAttitude(); }
bool IsLookGroupA(int32_t look) { return Services().IsLookGroupA(look); }
bool FindCardHolder(const char* name, CardHolder* out) { return Services().FindCardHolder(name ? name : "", out); }
void AddHallOfFameName(const char* name) { Services().AddHallOfFameName(name ? name : ""); }
void ResetPlayer(const char* name) { Services().ResetPlayer(name ? name : ""); }
int32_t GetSlotDenominationIndex() { return Services().GetSlotDenominationIndex(); }
int32_t GetVideoPokerDenominationIndex() { return Services().GetVideoPokerDenominationIndex(); }

}  // namespace gamelink
