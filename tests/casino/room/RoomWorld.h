#pragma once
// The casino room's test world: the characters' world (headless host, built
// data, the casino's game object over a temporary folder) whose rooms are a
// table of four seats, each a gambler with a board character bound to its
// player record, as the game rooms seat them. The table answers the room's
// virtual operations from fields the tests set and counts what it is told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/tournament/TournamentRounds.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace room_test {

inline constexpr int32_t kSeats = 4;

class TestTable : public CasinoRoom {
 public:
  TestTable() : rounds(this) {}
  ~TestTable() override { gamblers.clear(); }
  void Init() override {
    CasinoRoom::Init();
    auto* felt = new characters_test::Felt();
    felt->SetPriority(0);
    felt->Init();
    felt->SetSize(640, 480);
    felt->Show();
    static const characters_test::Seat kPlaces[kSeats] = {{500, 200}, {340, 260}, {180, 260}, {20, 200}};
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      gamblers.push_back(std::make_unique<Gambler>(seat));
      auto* figure = new BoardCharacter(kPlaces[seat].x, kPlaces[seat].y);
      gamblers[seat]->SetCharacter(figure);
      figure->ApplyLook();
    }
    for (auto& g : gamblers) g->GetBank()->Load();
    ShareBanks();
  }
  Gambler* GetCurrentGambler() override { return GetGamblerAt(current); }
  Gambler* GetGamblerAt(int32_t seat) override {
    return seat >= 0 && seat < static_cast<int32_t>(gamblers.size()) ? gamblers[seat].get() : nullptr;
  }
  Gambler* GetGamblerOf(SeatedCharacter* character) override {
    for (auto& g : gamblers)
      if (character && g->GetCharacter() == character) return g.get();
    return nullptr;
  }
  Gambler* GetGamblerByName(const char* name) override {
    for (auto& g : gamblers)
      if (g->IsHuman() && std::string(g->GetName()) == name) return g.get();
    return nullptr;
  }
  int32_t CanLeaveNow() override { return betweenRounds ? 1 : 0; }
  void GetAmountOnTable(int32_t seat, Money* out) override {
    if (seat >= 0 && seat < kSeats) *out = onTable[seat];
  }
  void ClearAllBets() override { ++betsCleared; }
  void SettleBeforeLeaving() override { ++settled; }
  void RestartRound() override { ++restarts; }
  void SeatVacated(Gambler*) override { ++vacated; }
  void ApplyGameOptions() override { ++optionsApplied; }
  /// What a game does: open seats become computers, banks take the bankroll,
  /// bets the minimum, no round played yet.
  void StartTournament() override {
    FillOpenSeatsForTournament();
    for (auto& g : gamblers) {
      g->MakeOwnBank();
      g->GetBank()->Load();
      g->SetBetAmount(GetMinimumBet(), 0);
    }
    rounds.Reset();
    ++tournamentsStarted;
  }
  int32_t GetRoundsPlayed() override { return rounds.GetRoundsPlayed(); }

  void FillOpenSeatsForTournament() {
    for (auto& g : gamblers) {
      auto* figure = dynamic_cast<BoardCharacter*>(g->GetCharacter());
      if (figure && figure->GetType() == Character::kOpenSeat) {
        figure->SetType(figure->PickRandomCharacter(), 0);
        figure->ApplyLook();
      }
    }
  }
  BoardCharacter* Figure(int32_t seat) { return dynamic_cast<BoardCharacter*>(gamblers[seat]->GetCharacter()); }

  std::vector<std::unique_ptr<Gambler>> gamblers;
  TournamentRounds rounds;
  int32_t current = -1;
  bool betweenRounds = true;
  Money onTable[kSeats] = {};
  int32_t betsCleared = 0, settled = 0, restarts = 0, vacated = 0, optionsApplied = 0, tournamentsStarted = 0;
};

inline qorRoom* BuildTestTable() { return new TestTable(); }
inline const RoomTableEntry kTestRooms[] = {
    {kRoomBlackjack, "Blackjack", BuildTestTable}, {kRoomCraps, "Craps", BuildTestTable},
    {kRoomKeno, "Keno", BuildTestTable},           {kRoomRoulette, "Roulette", BuildTestTable},
    {kRoomSlots, "Slots", BuildTestTable},         {kRoomCasinoFloor, "Casino", BuildTestTable},
};

/// The messages the room showed, as "caption: text".
inline std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}
inline int32_t RecordMessage(const char* text, const char* caption, uint32_t) {
  Messages().push_back(std::string(caption) + ": " + text);
  return 1;
}

class RoomWorld : public characters_test::CharacterWorld {
 protected:
  RoomWorld() {
    Game::SetRoomTable(kTestRooms, std::size(kTestRooms));
    CasinoRoom::SetMessageBoxHook(RecordMessage);
    Messages().clear();
    game_->SetTableStakes(10);
  }
  ~RoomWorld() override { CasinoRoom::SetMessageBoxHook(nullptr); }

  /// Person records for the names (an empty name: an empty seat), with banks.
  /// Each holds the credit card its bank has earned already, so that the first
  /// change of a large bank offers no card; a test of the offer sets the level.
  void Persons(std::vector<std::pair<std::string, int32_t>> seats) {
    for (int32_t i = 0; i < kSeatCount; ++i) {
      game_->InitPlayer(i, nullptr);
      PlayerRecord* r = game_->GetPlayerRecord(i);
      if (i >= static_cast<int32_t>(seats.size()) || seats[i].first.empty()) continue;
      r->kind = kRecordPerson;
      std::snprintf(r->name, sizeof r->name, "%s", seats[i].first.c_str());
      r->look = static_cast<uint8_t>(1 + i);
      r->figureType = Character::kHuman;
      r->bank = MakeMoney(seats[i].second, 0);
      r->creditLevel = static_cast<int8_t>(EarnedCreditLevel(seats[i].second));
    }
    // No computers join on their own: the tests seat them.
    game_->GetPlayerRecord(0)->charactersOn = 0;
  }
  TestTable* EnterTable(int32_t number = kRoomBlackjack) {
    game_->RequestRoom(number);
    Frame();
    return dynamic_cast<TestTable*>(game_->GetRoom());
  }
  /// The highest promoted credit level a bank of these dollars has reached.
  static int32_t EarnedCreditLevel(int32_t dollars) {
    int32_t level = 0;
    while (level < kTopPromotedLevel && dollars >= kCreditThresholds[level + 1]) ++level;
    return level;
  }
  PlayerRecord* Record(int32_t seat) { return game_->GetPlayerRecord(seat); }
  /// A copy of the eight records, as the options dialog hands them over.
  std::vector<PlayerRecord> Records() {
    std::vector<PlayerRecord> copy(kSeatCount);
    for (int32_t i = 0; i < kSeatCount; ++i) copy[i] = *Record(i);
    return copy;
  }
  static std::string BankLine(BoardCharacter* figure) {
    qorText* line = figure && figure->GetPlaqueObject() ? figure->GetPlaqueObject()->GetBankLine() : nullptr;
    return line && line->GetText() ? line->GetText() : "";
  }
};

}  // namespace room_test
