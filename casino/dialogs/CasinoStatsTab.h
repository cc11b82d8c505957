#pragma once
// The Stats tab of the game options dialog: every player who has a player
// file, and the chosen player's bankroll, overall nets and the nets of one
// game. It reads the player files itself and writes nothing; while it is
// selected "Apply" is greyed.

#include <cstdint>
#include <string>

#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorListBox.h"
#include "framework/controls/qorTab.h"
#include "casino/Tethered.h"

class qorText;
class qorView;
class qorPopUpButton;

class PlayerListBox : public qorListBox {
 public:
  void OnSelect(int32_t index) override;
};

class PlayerListText : public qorListText {};

class GamesDropList : public Tethered<qorDropList> {
 public:
  explicit GamesDropList(qorDropList** slot) : Tethered<qorDropList>(slot, 1, 1) {}
  void ItemChosen(int32_t value) override;
};

/// "Winners": the hall of fame.
class HOFButton : public qorButton {
 public:
  void Activate() override;
};

class CasinoStatsTab : public qorTab {
 public:
  static constexpr int32_t kLines = 11;

  /// Game-play, tournament and total nets over games 0..9.
  struct Nets {
    Money gamePlay{}, tournament{}, total{};
  };

  explicit CasinoStatsTab(int32_t value) : qorTab(value, 0, 0, 0) {}
  ~CasinoStatsTab() override;
  void Init() override;
  void Show() override;
  void Check() override;
  void Uncheck() override;
  void FillPlayerList();
  void RefreshPlayerList();
  void UpdateStats();
  void CloseLists();

  static Nets SumNets(const PlayerRecord& record);
  /// The eleven lines for the record and the game (0..9).
  static void BuildStatLines(const PlayerRecord& record, int32_t game, std::string lines[kLines]);
  /// The game of the games list's selection (0 when none).
  int32_t GetChosenGame() const;

  PlayerListBox* GetPlayerList() const { return list_; }
  qorDropList* GetGamesList() const { return games_; }
  qorPopUpButton* GetGamesButton() const { return gamesButton_; }
  HOFButton* GetWinnersButton() const { return winners_; }
  qorText* GetLine(int32_t i) const { return i >= 0 && i < kLines ? lines_[i] : nullptr; }

 private:
  qorView* background_ = nullptr;
  qorText* heading_ = nullptr;
  qorText* footnote_ = nullptr;
  qorText* lines_[kLines] = {};
  PlayerListBox* list_ = nullptr;
  qorPopUpButton* gamesButton_ = nullptr;
  qorDropList* games_ = nullptr;
  HOFButton* winners_ = nullptr;
};
