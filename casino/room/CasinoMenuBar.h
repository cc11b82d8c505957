#pragma once
// The room's menu bar as the room sees it, and the factory that makes it.

#include <cstdint>
#include <memory>

class CasinoRoom;
class Gambler;

/// What the room needs of its menu bar (the casino menus build it and install
/// the factory below). Commands and buttons the bar does not have are ignored.
class CasinoMenuBar {
 public:
  virtual ~CasinoMenuBar() = default;
  /// Picture of the bar (1272, or 1273 in the machine rooms), then Init.
  virtual void SetBarView(int32_t view) = 0;
  virtual void Init() = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  /// Its buttons and the current gambler's name again.
  virtual void Refresh() = 0;
  virtual void CloseMenus() = 0;
  /// All five bar buttons off, or on again.
  virtual void DisableButtons() = 0;
  virtual void EnableButtons() = 0;
  /// One bar button (0 = the Exit/Leave menu) on or off.
  virtual void SetButtonEnabled(int32_t button, bool enabled) = 0;
  virtual void SetCommandEnabled(int32_t command, bool enabled) = 0;
  virtual void SetCommandChecked(int32_t command, bool checked) = 0;
  /// The caption of the command's item (bars without captions ignore it).
  virtual void SetCommandText(int32_t /*command*/, const char* /*text*/) {}
  /// The caption of the command's item, "" when the bar has none.
  virtual const char* GetCommandText(int32_t /*command*/) const { return ""; }
  /// Whether the command's item is enabled.
  virtual bool IsCommandEnabled(int32_t /*command*/) const { return false; }
  /// The machine rooms show the active gambler's name and bank in the bar.
  virtual void ShowPlayerName(Gambler* gambler) = 0;
  /// The indicator over the first button.
  virtual void ShowClock(bool on) = 0;
};
/// Makes the bar for the room (null: the room has no bar). Rooms use the
/// casino menus' bar (casino/room/MenuBarAdapter.h) until another is installed.
using CasinoMenuBarFactory = std::unique_ptr<CasinoMenuBar> (*)(CasinoRoom* room);
void SetCasinoMenuBarFactory(CasinoMenuBarFactory factory);
