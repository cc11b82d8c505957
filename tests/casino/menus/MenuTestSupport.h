#pragma once
// The menu bar's test world: a casino game object over a temporary program
// folder whose every room is a fake casino room showing the bar; the room
// answers the bar's questions with what the test sets and logs every call.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "casino/menus/CasinoMenuHost.h"
#include "framework/qorRoom.h"
#include "tests/support/Harness.h"

namespace host {
class HeadlessHost;
}

namespace menutest {

class MenuRoom : public qorRoom, public CasinoMenuHost {
 public:
  MenuRoom();
  ~MenuRoom() override;
  /// The base plane, then the bar for the game's current room and mode.
  void Init() override;

  Gambler* GetCurrentGambler() override { return current; }
  Gambler* GetGamblerByName(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t CanLeaveNow() override { return canLeave; }
  void SettleBeforeLeaving() override { log.push_back("settle"); }
  void CloseAllPopUps() override { log.push_back("close pop-ups"); }
  bool OpenGameDialog(int32_t tab, int32_t) override { return Note("dialog " + std::to_string(tab)); }
  bool ShowCashierDialog() override { return Note("cashier"); }
  bool ShowKenoTickets() override { return Note("keno tickets"); }
  bool ShowFaceMakerDialog() override { return Note("face maker"); }
  bool ShowHint() override { return Note("hint"); }
  bool UpdateTutorialMode() override { return Note("tutorial display"); }
  bool DoGameAction(int32_t command) override { return Note("action " + std::to_string(command)); }
  bool SetTutorialCharacter(int32_t character) override { return Note("tutorial character " + std::to_string(character)); }

  /// Logs the call; answers whether the room has the operation.
  bool Note(const std::string& what) {
    log.push_back(what);
    return hasDialogs;
  }

  CasinoMenu* bar = nullptr;
  int32_t canLeave = 1;
  bool hasDialogs = true;
  Gambler* current = nullptr;
  /// A gambler of seat 0 and what lies on the table for it.
  std::unique_ptr<Gambler> seated;
  Money onTable{};
  std::vector<std::string> log;

  static MenuRoom* current_room;
};

class MenuTest : public ::testing::Test {
 protected:
  MenuTest();
  ~MenuTest() override;

  Game& G() { return *game_; }
  MenuRoom& Room() { return *MenuRoom::current_room; }
  CasinoMenu& Bar() { return *Room().bar; }
  host::HeadlessHost& Host();
  void Frame();
  /// Requests the room and runs frames until it is built.
  void Enter(int32_t room);
  /// Seats a person (or computer) of that name and bank.
  PlayerRecord* Seat(int32_t seat, const char* name, int8_t kind, int32_t dollars);
  /// Answers the coming message boxes in order ("yes", "no", "ok"); once a test.
  void Answer(const std::vector<std::string>& answers);
  /// The text of the last message box answered ("" for none).
  std::string LastMessage();
  /// Chooses `command` in the bar's menu of that kind as a player does with
  /// the mouse: the path from the root is lit and the item chosen.
  void Choose(int32_t kind, int32_t command);
  /// From now on the room table lists `room` without a builder, as a game
  /// whose room is not built yet.
  void CloseRoom(int32_t room);
  /// The commands refused since the fixture started.
  std::vector<std::string> refusals_;
  std::vector<int32_t> helpTopics_;

 private:
  std::unique_ptr<harness::TempProgramFolder> folder_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
  std::vector<RoomTableEntry> rooms_;
};

}  // namespace menutest
