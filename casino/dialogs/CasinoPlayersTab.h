#pragma once
// The Players tab of the game options dialog: the seats of the table, four at
// a time, each a person, a computer character or nobody, edited in the
// dialog's working records. A drop button ("Replace", or "Add" on an empty
// seat) offers "Real Person" and the characters; "Clear" empties a seat.

#include <cstdint>
#include <memory>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorTab.h"
#include "casino/Tethered.h"

class SeatFace;

class CasinoPlayerBox;
class qorText;
class qorView;
struct PlayerRecord;

class PlayerDropButton : public qorPopUpButton {
 public:
  explicit PlayerDropButton(CasinoPlayerBox* box) : box_(box) {}
  void Activate() override;

 private:
  CasinoPlayerBox* box_;
};

class PlayerDropList : public Tethered<qorDropList> {
 public:
  PlayerDropList(qorDropList** slot, CasinoPlayerBox* box) : Tethered<qorDropList>(slot, 1, 1), box_(box) {}
  void ItemChosen(int32_t command) override;
  void ClearSelection() { selection_ = -1; }

 private:
  CasinoPlayerBox* box_;
};

class ClearPlayerButton : public qorButton {
 public:
  explicit ClearPlayerButton(CasinoPlayerBox* box) : box_(box) {}
  void Activate() override;

 private:
  CasinoPlayerBox* box_;
};

class PlayerSwapButton : public qorButton {
 public:
  explicit PlayerSwapButton(int32_t index) : index_(index) {}
  void Activate() override;

 private:
  int32_t index_;
};

/// One seat on the page. Its parts are page items the tab owns; the box owns
/// its drop list, a plane of its own.
class CasinoPlayerBox {
 public:
  CasinoPlayerBox(qorTab* tab, int32_t index, int32_t x, int32_t y);
  ~CasinoPlayerBox();
  void SetRecord(PlayerRecord* record);
  /// Seats the character (refusing one already at the table).
  void ChooseCharacter(int32_t type, const char* name);
  void ClearSeat();
  /// Hands the seat to the change-player dialog.
  void ChooseRealPerson();
  int32_t GetIndex() const { return index_; }
  void Show();
  void Hide();
  void CloseList();
  PlayerRecord* GetRecord() const { return record_; }
  PlayerDropButton* GetDropButton() const { return drop_; }
  PlayerDropList* GetDropList() const { return static_cast<PlayerDropList*>(list_); }
  ClearPlayerButton* GetClearButton() const { return clear_; }
  qorText* GetNameText() const { return name_; }
  qorText* GetBankText() const { return bank_; }
  qorView* GetPortrait() const { return portrait_; }
  /// The person's saved face, shown instead of the portrait (null for none).
  SeatFace* GetFace() const { return face_.get(); }

 private:
  qorTab* tab_;
  int32_t index_;
  int32_t x_, y_;
  PlayerRecord* record_ = nullptr;
  qorDropList* list_ = nullptr;
  PlayerDropButton* drop_ = nullptr;
  ClearPlayerButton* clear_ = nullptr;
  qorView* portrait_ = nullptr;
  std::unique_ptr<SeatFace> face_;
  qorView* card_ = nullptr;
  qorText* name_ = nullptr;
  qorText* bank_ = nullptr;
};

class CasinoPlayersTab : public qorTab {
 public:
  static constexpr int32_t kBoxes = 4;

  explicit CasinoPlayersTab(int32_t value) : qorTab(value, 0, 0, 0) {}
  ~CasinoPlayersTab() override;
  void Init() override;
  void Show() override;
  /// Selecting shows the page; each box then decides which of its parts show.
  void Check() override;
  /// 1: seats 0..3; 0: seats 4..7.
  void ShowSeats(int32_t firstFour);
  /// The boxes show the working records of their page again.
  void Reload();
  void CloseLists();
  CasinoPlayerBox* GetBox(int32_t i) const { return i >= 0 && i < kBoxes ? boxes_[i].get() : nullptr; }
  PlayerSwapButton* GetSwapButton(int32_t i) const { return i == 0 || i == 1 ? swap_[i] : nullptr; }
  int32_t GetFirstSeat() const { return firstSeat_; }

 private:
  void RefreshBoxes();

  qorView* background_ = nullptr;
  /// The seat boxes go before the page items they use.
  std::unique_ptr<CasinoPlayerBox> boxes_[kBoxes];
  PlayerSwapButton* swap_[2] = {};
  qorText* others_ = nullptr;
  qorView* marker_ = nullptr;
  int32_t firstSeat_ = 0;
  int32_t markerSeat_ = -1;
};
