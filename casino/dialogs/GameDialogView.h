#pragma once
// What the tabs of the game options dialog and its help box ask of the dialog
// they sit in: the working player records, the tabs, the OK, Cancel and Apply
// buttons and the help text. The game options dialog implements it.

#include <cstdint>

struct PlayerRecord;
class CasinoControlsTab;
class CasinoPlayersTab;
class CasinoSetupTab;
class CasinoStatsTab;
class qorButton;
class qorText;

class GameDialogView {
 public:
  enum Tab : int32_t { kControlsTab = 0, kSetupTab = 1, kPlayersTab = 2, kStatsTab = 3 };
  static constexpr int32_t kTabCount = 4;
  /// The buttons along the bottom.
  enum ButtonCode : int32_t { kOkButton = 0, kCancelButton = 1, kApplyButton = 2 };

  virtual ~GameDialogView() = default;
  /// The dialog's working copy of the seat's record.
  virtual PlayerRecord* GetPlayerRecord(int32_t seat) = 0;
  /// OK, Cancel or Apply; null for another code.
  virtual qorButton* GetButton(int32_t code) const = 0;
  virtual qorText* GetHelpText() const = 0;
  virtual CasinoControlsTab* GetControlsTab() const = 0;
  virtual CasinoSetupTab* GetSetupTab() const = 0;
  virtual CasinoPlayersTab* GetPlayersTab() const = 0;
  virtual CasinoStatsTab* GetStatsTab() const = 0;
};

/// The open game options dialog as its tabs see it, or null.
GameDialogView* GetGameDialogView();
