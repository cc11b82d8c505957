/*
 * Forwards the room's menu bar calls to a CasinoMenu. The menu can be destroyed before this
 * wrapper, which leaves bar_ null, so the forwarding methods test it first. From then on the
 * setters do nothing and the queries answer false or "". Rooms get the wrapper through the
 * function at the end, as the class is local to this file.
 */
#include "casino/room/MenuBarAdapter.h"

#include "casino/Game.h"
#include "casino/Tethered.h"
#include "casino/menus/CasinoMenu.h"
#include "framework/controls/qorPopUpMenu.h"

namespace {

class MenuBar : public CasinoMenuBar {
 public:
  // The menu is given the address of bar_, not its value, so this object must stay where it was
  // built. Moving the unique_ptr that owns it is fine, since that leaves the object in place.
  MenuBar(int32_t room, bool internet, CasinoMenuHost* host) : bar_(new Tethered<CasinoMenu>(&bar_, room, internet, host)) {}
  /// The bar sits in the plane's cast too; whichever goes first tells the other.
  ~MenuBar() override { DeleteTethered(bar_); }
  void SetBarView(int32_t view) override {
    if (bar_ && bar_->GetView() != view) bar_->SetView(view);
  }
  void Init() override {
    if (bar_) bar_->InitAt(CasinoMenu::kBarX, CasinoMenu::kBarY, CasinoMenu::kBarPriority);
  }
  void MoveTo(int32_t x, int32_t y) override {
    if (bar_) bar_->SetPosition(x, y);
  }
  void Show() override {
    if (bar_) bar_->Show();
  }
  void Hide() override {
    if (bar_) bar_->Hide();
  }
  bool IsShown() const override { return bar_ && bar_->IsVisible(); }
  void Refresh() override {
    if (bar_) bar_->Refresh();
  }
  void CloseMenus() override {
    if (bar_) bar_->CloseMenus();
  }
  void DisableButtons() override {
    if (bar_) bar_->DisableButtons(nullptr);
  }
  void EnableButtons() override {
    if (bar_) bar_->EnableButtons();
  }
  void SetButtonEnabled(int32_t button, bool enabled) override {
    // Button 0 is the exit menu's, wherever the bar puts it.
    const int32_t slot = bar_ ? (button == 0 ? bar_->SlotOfKind(kMenuKindExit) : button) : -1;
    // If the exit menu sits in slot 3, button 0 becomes slot 3, while button 2 stays slot 2. A
    // slot without a button gives null and the call ends there.
    CasinoPopUpButton* b = bar_ ? bar_->GetButton(slot) : nullptr;
    if (!b) return;
    if (enabled) b->Enable();
    else b->Disable();
  }
  void SetCommandEnabled(int32_t command, bool enabled) override {
    if (!bar_) return;
    if (enabled) bar_->EnableCommand(command);
    else bar_->DisableCommand(command);
  }
  void SetCommandChecked(int32_t command, bool checked) override {
    if (bar_) bar_->SetCommandChecked(command, checked);
  }
  void SetCommandText(int32_t command, const char* text) override {
    if (bar_) bar_->SetCommandText(bar_->FindSlotOfCommand(command), command, text);
  }
  const char* GetCommandText(int32_t command) const override {
    qorPopUpMenuItem* item = bar_ ? bar_->FindCommand(command) : nullptr;
    // An item without text is treated like a missing item, so callers never get null.
    return item && item->GetText() ? item->GetText() : "";
  }
  bool IsCommandEnabled(int32_t command) const override {
    qorPopUpMenuItem* item = bar_ ? bar_->FindCommand(command) : nullptr;
    return item && item->IsEnabled();
  }
  void ShowPlayerName(Gambler* gambler) override {
    if (bar_) bar_->ShowPlayerName(gambler);
  }
  void ShowClock(bool on) override {
    if (bar_) bar_->ShowClock(on ? 1 : 0);
  }

 private:
  CasinoMenu* bar_;
};

}  // namespace

std::unique_ptr<CasinoMenuBar> MakeCasinoMenuBar(int32_t room, CasinoMenuHost* host) {
  const Game* game = GetCasinoGame();
  // A null result means the room runs without a bar, so callers must test it.
  if (!game || !host) return nullptr;
  return std::make_unique<MenuBar>(room, game->IsInternetMode() != 0, host);
}
