#pragma once
// The Setup tab of the game options dialog: the house rules and table options
// of the current room's game (blackjack, craps, pai gow poker, roulette, and
// poker's variation), read from and written to that game's block of working
// record 0. The blackjack page offers rule presets and shows "Custom" when
// the rules no longer match one. Rules a running tournament fixes are shown at
// the tournament's values, disabled and not written back.

#include <cstdint>

#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorTab.h"
#include "casino/Tethered.h"

class qorSlider;
class qorText;
class qorView;
struct GameBlock;

class SetupTabCheckBox : public qorCheckBox {
 public:
  SetupTabCheckBox(int32_t index, int32_t checked) : qorCheckBox(checked), index_(index) {}
  /// A rule box of the blackjack page that changes state sets Rules to "Custom".
  int32_t HandleEvent(qorEvent* event) override;
  int32_t GetIndex() const { return index_; }

 private:
  int32_t index_;
};

class SetupTabDropButton : public qorPopUpButton {
 public:
  explicit SetupTabDropButton(int32_t index) : qorPopUpButton(index) {}
  /// Closes the tab's other open lists first.
  void Activate() override;
};

/// A list is a plane of the room, which may delete it before the tab when
/// the room goes with the dialog up: it then clears the tab's pointer to it.
class SetupTabDropList : public Tethered<qorDropList> {
 public:
  explicit SetupTabDropList(qorDropList** slot) : Tethered<qorDropList>(slot, 1, 1) {}
  void ItemChosen(int32_t value) override;
  const MenuDefinition* GetSubmenuDefinition(int32_t id) override;
  /// The list of the owner button's place in the current room.
  const MenuDefinition* GetDefinition();
  /// No item chosen, an empty label.
  void ClearSelection();
};

class CasinoSetupTab : public qorTab {
 public:
  static constexpr int32_t kBoxes = 11, kLists = 6, kTexts = 3;
  enum BlackjackList : int32_t { kRulesList, kDecksList, kDoubleList, kSurrenderList, kSplitList };

  explicit CasinoSetupTab(int32_t value) : qorTab(value, 0, 0, 0) {}
  ~CasinoSetupTab() override;
  void Init() override;
  void Show() override;
  void WriteRecord();
  /// Reads the current room's page again (blackjack from the record).
  void ReadRecord();

  void BuildBlackjackPage();
  void BuildCrapsPage();
  void BuildPaigowPage();
  void BuildPokerPage();
  void BuildRoulettePage();
  /// fromRecord 1: everything from the record; 0: the rules of the preset
  /// the Rules list shows.
  void ReadBlackjack(int32_t fromRecord);
  void ReadCraps();
  void ReadPaigow();
  void ReadPoker();
  void ReadRoulette();
  void WriteBlackjack();
  void WriteCraps();
  void WritePaigow();
  void WritePoker();
  void WriteRoulette();
  /// Closes every open list of the tab except `except`.
  void CloseLists(qorPopUpMenu* except = nullptr);
  /// The Rules list shows "Custom" (its selection only).
  void MarkCustom();

  SetupTabCheckBox* GetCheckBox(int32_t i) const { return i >= 0 && i < kBoxes ? boxes_[i] : nullptr; }
  SetupTabDropButton* GetDropButton(int32_t i) const { return i >= 0 && i < kLists ? buttons_[i] : nullptr; }
  SetupTabDropList* GetDropList(int32_t i) const {
    return i >= 0 && i < kLists ? static_cast<SetupTabDropList*>(lists_[i]) : nullptr;
  }
  qorSlider* GetShuffleSlider() const { return shuffle_; }

 private:
  void AddBox(int32_t index, const char* label, int32_t x, int32_t y);
  void AddList(int32_t index, const char* caption, int32_t x, int32_t y, int32_t view);
  /// The block of game `game` in working record 0, or null.
  GameBlock* Block(int32_t game);
  bool Tournament() const;
  void SetBox(int32_t index, bool checked);
  bool Box(int32_t index) const;
  /// The list's selection, -1 for none.
  int32_t Selection(int32_t list) const;
  void Select(int32_t list, int32_t value);

  qorView* background_ = nullptr;
  SetupTabCheckBox* boxes_[kBoxes] = {};
  qorDropList* lists_[kLists] = {};
  SetupTabDropButton* buttons_[kLists] = {};
  qorSlider* shuffle_ = nullptr;
  qorText* texts_[kTexts] = {};
};
