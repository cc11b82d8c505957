/*
 * Lets casino code ask about banks, credit, table limits and settings through free functions
 * instead of holding a Game pointer. Each free function forwards to one CasinoServices object: the
 * installed one if there is one, else a built-in one that answers from the casino's game object.
 * The built-in one looks the game up again on every call and keeps no state, so its answers follow
 * the game as it comes and goes.
 */
#include "casino/GameLink.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/HallOfFame.h"
#include "casino/RoomMessages.h"
#include "casino/SeatedCharacter.h"
#include "casino/records/PlayerRecord.h"
#include "platform/system/Debug.h"

namespace gamelink {

namespace {

/// The answers of the casino's game object and its player records; without
/// one (tools, plain test worlds) those of an offline table without records.
class GameServices : public CasinoServices {
 public:
  bool IsInternetMode() override {
    Game* game = GetCasinoGame();
    return game && game->IsInternetMode();
  }
  int32_t CountHumans() override {
    Game* game = GetCasinoGame();
    return game ? game->CountPlayers(1) : 0;
  }
  Money GetPlayerBank(const char* name) override {
    Money bank{};
    if (Game* game = GetCasinoGame()) game->GetPlayerBank(name, 1, &bank);
    return bank;
  }
  // Person records only (the first 1), and the tournament flag is fixed at 0, so a bank set
  // through here is not marked as tournament money.
  void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics) override {
    if (Game* game = GetCasinoGame()) game->SetPlayerBank(name, 1, &bank, toKeno ? 1 : 0, 0, noStatistics ? 1 : 0);
  }
  // Without a game nothing happens: neither the held money nor the bank change is recorded.
  void HoldAside(const char* name, AsidePlace place, const Money& held, const Money& bankChange) override {
    if (Game* game = GetCasinoGame()) game->HoldAside(name, place, held, bankChange);
  }
  void SetCharacterBank(SeatedCharacter* character, const Money& bank) override {
    // The record bound to the figure; a figure the records do not know by
    // itself is found by its name among the seated records.
    Game* game = GetCasinoGame();
    if (!game || !character) return;
    PlayerRecord* record = game->FindRecordByCharacter(character->AsCharacter());
    // This lookup passes 0 for humansOnly, so it can return a person's record that shares the
    // figure's name; the kind test below is what keeps that bank unchanged.
    if (!record && character->GetName()) record = game->FindRecordByName(character->GetName(), 0);
    // Never a person's record, whatever the name says.
    if (record && record->kind == kRecordComputer) record->bank = bank;
  }
  bool NeedsLoanRepayment(const char* name) override {
    Game* game = GetCasinoGame();
    // The seat stays -1 when there is no game or no name, so `seat >= 0` in the return also proves
    // `game` non-null before it is used.
    const int32_t seat = game && name ? game->FindSeatByName(name, 1) : -1;
    return seat >= 0 && game->NeedsLoanRepayment(seat, 0) != 0;
  }
  bool PromoteCreditLevel(const char* name) override {
    Game* game = GetCasinoGame();
    const int32_t seat = game && name ? game->FindSeatByName(name, 1) : -1;
    return seat >= 0 && game->PromoteCreditLevel(seat) != 0;
  }
  Money GetComputerBankroll() override {
    Money bank{};
    if (Game* game = GetCasinoGame()) game->GetComputerBankroll(&bank);
    return bank;
  }
  // Both outputs are written before the game is looked up, so neither pointer may be null, and
  // without a game the limits read 0 and 0.
  void GetTableLimits(int32_t* minimum, int32_t* maximum) override {
    *minimum = 0;
    *maximum = 0;
    if (Game* game = GetCasinoGame()) game->GetTableLimits(minimum, maximum);
  }
  int32_t GetAttitude() override {
    Game* game = GetCasinoGame();
    return game ? game->GetAttitude() : kDefaultAttitude;
  }
  bool IsLookGroupA(int32_t look) override { return Game::IsLookGroupA(look) != 0; }
  // `out` is filled only when true is returned; on false it keeps what it held.
  bool FindCardHolder(const char* name, CardHolder* out) override {
    Game* game = GetCasinoGame();
    PlayerRecord* record = game ? game->FindRecordByName(name, 1) : nullptr;
    if (!record) return false;
    // The length is capped at the array's size, so card text that fills the array without a
    // closing zero is still read only to its end.
    out->cardNumber.assign(record->cardText, strnlen(record->cardText, sizeof record->cardText));
    out->creditLevel = record->creditLevel;
    return true;
  }
  /// The name goes into "gne.bin" of the casino's folder; a file that cannot
  /// be written is told to the player and left as it was.
  void AddHallOfFameName(const char* name) override {
    const Game* game = GetCasinoGame();
    // Without a game the bare file name is used, which resolves against the working directory.
    const std::string path = game ? game->FilePath(halloffame::kFileName) : halloffame::kFileName;
    std::string error;
    if (halloffame::AddName(path, name, &error)) return;
    // The path and reason go only to the trace; the player sees the fixed text.
    DebugPrint("Hall of Fame not saved to %s: %s\n", path.c_str(), error.c_str());
    roommessages::Show(halloffame::kSaveFailedText, halloffame::kSaveFailedCaption);
  }
  void ResetPlayer(const char* name) override {
    if (Game* game = GetCasinoGame()) game->ResetPlayer(name, 1);
  }
  int32_t GetSlotDenominationIndex() override {
    Game* game = GetCasinoGame();
    return game ? game->slotDenomination : kDollarDenomination;
  }
  int32_t GetVideoPokerDenominationIndex() override {
    Game* game = GetCasinoGame();
    return game ? game->videoPokerDenomination : kDollarDenomination;
  }

 private:
  /// The talk setting of a new record, and the $1 machines.
  static constexpr int32_t kDefaultAttitude = 4;
  static constexpr int32_t kDollarDenomination = 3;
};

// Not owned; null means the built-in service answers.
CasinoServices* installed = nullptr;

CasinoServices& Services() {
  static GameServices game;
  // Chosen on every call, so an install or removal counts from the next call on.
  return installed ? *installed : game;
}

}  // namespace

// The caller keeps ownership and must keep the object alive until another, or null, is installed.
void InstallServices(CasinoServices* services) { installed = services; }

bool IsInternetMode() { return Services().IsInternetMode(); }
int32_t CountHumans() { return Services().CountHumans(); }
// A null name becomes "", so a service gets a real string here.
Money GetPlayerBank(const char* name) { return Services().GetPlayerBank(name ? name : ""); }
void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics) {
  Services().SetPlayerBank(name ? name : "", bank, toKeno, noStatistics);
}
void SetCharacterBank(SeatedCharacter* character, const Money& bank) { Services().SetCharacterBank(character, bank); }
void HoldAside(const char* name, AsidePlace place, const Money& held, const Money& bankChange) {
  Services().HoldAside(name ? name : "", place, held, bankChange);
}
// Here and in PromoteCreditLevel a null name is passed on as it is, so an installed service must
// cope with it; the built-in one answers false.
bool NeedsLoanRepayment(const char* name) { return Services().NeedsLoanRepayment(name); }
bool PromoteCreditLevel(const char* name) { return Services().PromoteCreditLevel(name); }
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
