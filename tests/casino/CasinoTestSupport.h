#pragma once
// A casino game object over a temporary program folder, with a room table of
// stand-in casino rooms that record what the game asks of them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoRoomLink.h"
#include "casino/Game.h"
#include "casino/records/PlayerFile.h"
#include "casino/room/TableQuestions.h"
#include "framework/qorRoom.h"
#include "tests/support/Harness.h"

namespace casinotest {

/// A casino room of every number: it answers the game object's questions with
/// what the test sets and logs what it is told.
class FakeRoom : public qorRoom, public CasinoRoomLink, public TrueCountTable, public PokerFamilyTable {
 public:
  FakeRoom();
  ~FakeRoom() override;

  void RoomTick() override { ++roomTicks; }
  void SettleBeforeLeaving() override { ++settled; }
  void SetFillScreenCheck(int32_t on) override { fillScreen = on; }
  void ShowRepayLoanDialog(const char* name) override { log.push_back(std::string("repay ") + name); }
  void ShowCreditCardDialog(const char* name) override { log.push_back(std::string("credit ") + name); }
  void SetGamblerBank(Character*, const Money& bank, bool clearSkip) override {
    log.push_back("gambler bank " + std::to_string(bank.dollars) + (clearSkip ? " skip cleared" : ""));
  }
  void ClearGamblerNets(Character*) override { log.push_back("nets cleared"); }
  void ResetGamblerByName(const char* name, const Money& bank) override {
    log.push_back(std::string("reset ") + name + " " + std::to_string(bank.dollars));
  }
  int32_t GetTrueCountSign() const override { return trueCountSign; }
  int32_t GetTournamentLevel() const override { return tournamentLevel; }
  int32_t GetPokerFamily() const override { return pokerFamily; }
  bool IsKenoTicketsDialogOpen() const override { return ticketsOpen; }
  bool BeginKenoDrawing() override {
    ++drawingsBegun;
    return takesDrawing;
  }
  void ReloadKenoTickets() override { log.push_back("reload tickets"); }
  void RefreshKenoTickets() override { log.push_back("refresh tickets"); }

  int32_t roomTicks = 0;
  int32_t settled = 0;
  int32_t fillScreen = -1;
  int32_t trueCountSign = 0;
  int32_t tournamentLevel = 0;
  int32_t pokerFamily = 1;
  bool ticketsOpen = false;
  bool takesDrawing = true;
  int32_t drawingsBegun = 0;
  std::vector<std::string> log;

  /// The one built last, while it exists.
  static FakeRoom* current;
};

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  Game& G() { return *game_; }
  /// Deletes the game object and makes a new one, which reads the settings and
  /// the keno history again.
  void Rebuild();
  /// The same, running `between` while no game object exists.
  void Rebuild(const std::function<void()>& between);
  FakeRoom& Room() { return *FakeRoom::current; }
  /// The program folder, ending in '/'.
  std::string Folder() const;
  void Frame();
  /// Requests the room and runs frames until it is built.
  void Enter(int32_t room);
  /// Fills seat `seat` with a person (or computer) of that name and bank; a
  /// file number >= 0 gives the record its own "user%d.log".
  PlayerRecord* Seat(int32_t seat, const char* name, int8_t kind, int32_t dollars, int32_t fileNumber = -1);
  /// Writes a person's file "user<n>.log" and returns its record.
  PlayerRecord OnFile(const char* name, int32_t dollars, int32_t fileNumber);
  PlayerRecord LoadFile(int32_t fileNumber);
  std::vector<uint8_t> ReadBytes(const std::string& name) const;

  std::vector<std::string> fileErrors_;

 private:
  std::unique_ptr<harness::TempProgramFolder> folder_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

}  // namespace casinotest
