#pragma once
// The internet preferences ("Preferences"), non-modal at a networked table:
// sound effects on or off, the player's picture (one of 46), and once per
// game a buy-in that keeps part of the online bank at the table and the rest
// in a reserve bank out of play. OK stores the settings ("NetSounds",
// "NetCharacter"), splits the bank when asked and tells the game client. At
// most one exists.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorScrollBox.h"

class EditBox;
class qorButtonGroup;
class qorRadioButton;
class qorRect;
class qorText;
class qorView;

/// The picture chooser: one of the 46 online looks at a time.
class ShadowScroll : public qorScrollBox {
 public:
  static constexpr int32_t kLooks = 46;
  ShadowScroll() : qorScrollBox(1) {}
  ~ShadowScroll() override;
  void Init() override;
  void Show() override;
  void Hide() override;
  int32_t GetCount() override { return kLooks; }
  int32_t GetVisible() override { return 1; }
  void Scroll(int32_t direction, int32_t n) override;
  void SetTop(int32_t index) override;
  void SetSelection(int32_t index);
  int32_t GetSelection() const { return selection_; }
  qorView* Picture() const { return picture_.get(); }

 private:
  std::unique_ptr<qorView> picture_;
  std::unique_ptr<qorView> frame_;
  int32_t selection_ = 0;
};

class ControlsDialog : public qorDialogBox {
 public:
  static constexpr const char* kTitle = "Preferences";
  static constexpr int32_t kEntryLength = 15;

  ControlsDialog(int32_t unused, int32_t modal);
  ~ControlsDialog() override;
  int32_t HandleEvent(qorEvent* event) override;

  /// Opens the dialog (only in internet mode; once while it is shown).
  static void Open();
  static ControlsDialog* Current();
  void Build();
  void ShowAll();
  /// Stores the settings and the buy-in. 0 when the buy-in was refused (its
  /// reason in the help line and a message); the dialog then stays open.
  int32_t Apply();

  EditBox* Entry() const { return entry_; }
  qorText* Help() const { return help_; }
  qorText* Prompt() const { return prompt_; }
  qorText* BankHeading() const { return bankHeading_; }
  qorRadioButton* SoundRadio(int32_t i) const { return radios_[i]; }
  ShadowScroll* Chooser() const { return chooser_; }
  qorButton* OkButton() const { return ok_; }
  qorButton* CancelButton() const { return cancel_; }
  void Close();

 private:
  bool HasReserve() const;
  qorButton* ok_ = nullptr;
  qorButton* cancel_ = nullptr;
  qorText* soundHeading_ = nullptr;
  qorText* pictureHeading_ = nullptr;
  qorButtonGroup* group_ = nullptr;
  qorRadioButton* radios_[2] = {};
  ShadowScroll* chooser_ = nullptr;
  qorText* bankHeading_ = nullptr;
  qorText* prompt_ = nullptr;
  qorRect* entryFrame_ = nullptr;
  EditBox* entry_ = nullptr;
  qorText* help_ = nullptr;
};
