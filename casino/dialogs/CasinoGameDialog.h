#pragma once
// The game options dialog: four tabs (Controls, Setup, Players, Stats) over a
// private copy of the game's eight player records, a help box that explains
// the control under the pointer, and OK, Cancel and Apply. Nothing reaches
// the game until Apply or OK hands the copy to the current room.

#include <cstdint>

#include "casino/dialogs/GameDialogView.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorText.h"

class qorTabGroup;

class GameDlgButton : public qorButton {
 public:
  enum Code : int32_t {
    kOk = GameDialogView::kOkButton,
    kCancel = GameDialogView::kCancelButton,
    kApply = GameDialogView::kApplyButton
  };
  explicit GameDlgButton(int32_t code) : code_(code) {}
  /// Enter is OK's, once, whichever button sees it.
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;
  int32_t GetCode() const { return code_; }

 private:
  int32_t code_;
};

/// The hover help of the Controls and Setup pages.
class GameDialogHelpText : public qorText {
 public:
  int32_t HandleEvent(qorEvent* event) override;
};

class CasinoGameDialog : public qorDialogBox, public GameDialogView {
 public:
  CasinoGameDialog(int32_t unused, int32_t modal);
  ~CasinoGameDialog() override;

  void Build();
  /// Shows the dialog on the tab of that value (0..3).
  void Show(int32_t tab);
  void Apply();
  PlayerRecord* GetPlayerRecord(int32_t seat) override;
  int32_t IsNameSeated(const char* name) const;
  /// After another dialog changed working records: every tab reads them again.
  void Reload();
  /// The selected tab's value, -1 for none.
  int32_t GetSelectedTab() const;

  GameDlgButton* GetButton(int32_t code) const override { return code >= 0 && code < 3 ? buttons_[code] : nullptr; }
  GameDialogHelpText* GetHelpText() const override { return help_; }
  qorTabGroup* GetTabGroup() const { return tabs_; }
  CasinoControlsTab* GetControlsTab() const override { return controls_; }
  CasinoSetupTab* GetSetupTab() const override { return setup_; }
  CasinoPlayersTab* GetPlayersTab() const override { return players_; }
  CasinoStatsTab* GetStatsTab() const override { return stats_; }
  /// OK and Cancel: the tournament and bank steps, then the dialog goes.
  void Close();

 private:
  qorTabGroup* tabs_ = nullptr;
  GameDlgButton* buttons_[3] = {};
  GameDialogHelpText* help_ = nullptr;
  CasinoControlsTab* controls_ = nullptr;
  CasinoSetupTab* setup_ = nullptr;
  CasinoPlayersTab* players_ = nullptr;
  CasinoStatsTab* stats_ = nullptr;
  PlayerRecord records_[kSeatCount];
};

/// The open game options dialog, or null.
CasinoGameDialog* GetCasinoGameDialog();
