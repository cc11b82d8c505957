#pragma once
// The sign-in dialog's test world: the casino's game object over a temporary
// program folder (where the player files go), the built data for pictures and
// fonts, rooms that are casino rooms, and the player's clicks, keys and
// message-box answers as the window delivers them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/Game.h"
#include "casino/records/PlayerRecord.h"
#include "players/LoginDialog.h"
#include "tests/platform/system/TempFolder.h"
#include "tests/support/Harness.h"

namespace playerstest {

class PlayersWorld : public ::testing::Test {
 protected:
  PlayersWorld();
  ~PlayersWorld() override;

  Game& G() { return *game_; }
  /// The program folder, ending in '/'.
  std::string Folder() const { return folder_.Path() + "/"; }
  std::string FilePath(int32_t n) const;
  void Frame();
  void Enter(int32_t room);

  /// Writes "user<n>.log" holding a person of that name and bank.
  PlayerRecord WritePlayer(int32_t n, const char* name, int32_t dollars, int8_t look = 0);
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> ReadBytes(const std::string& name) const;
  bool Exists(const std::string& name) const;
  /// The record of "user<n>.log" (the test fails when it does not load).
  PlayerRecord LoadPlayer(int32_t n);
  std::string LastLogin();
  void SetLastLogin(const char* name);

  /// Opens the dialog as the floor (sign-in) or a seat menu (change player) does.
  players::LoginDialog* Open(players::SignInMode mode = players::SignInMode::kSignIn, PlayerRecord* target = nullptr,
                             players::LoginDialog::CommitAction action = {});
  players::LoginDialog* Dialog() { return players::GetLoginDialog(); }
  /// A left click at a point of the dialog (its own coordinates), with modifiers.
  void Click(int32_t x, int32_t y, int32_t modifiers = 0);
  void ClickButton(int32_t index);
  void Type(const std::string& text);
  void Backspace(int32_t times = 1);
  /// The answers the next message boxes get, in order ("yes no ok").
  void Answers(const std::string& answers);
  /// The text of the last message box shown.
  std::string LastMessage();
  /// The rows' names in list order.
  std::vector<std::string> Rows();

  std::vector<std::string> fileErrors_;
  /// Setup wizards that ClickButton finished (one per player created in
  /// sign-in mode).
  int32_t wizardsFinished_ = 0;

 private:
  TempFolder folder_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

}  // namespace playerstest
