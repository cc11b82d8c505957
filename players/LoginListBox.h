#pragma once
// The sign-in dialog's player list: one row per player file, sorted by name
// ignoring case, and the scan of the player files "user0.log" .. "user99.log".

#include <cstdint>
#include <functional>
#include <string>

#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/qorListBox.h"

namespace players {

class LoginDialog;

/// One listed player: the name is the row's text; the rest is what the dialog
/// shows and may change in memory until it commits.
class LoginListText : public qorListText {
 public:
  static constexpr int32_t kFont = 37;
  static constexpr int32_t kSelectedFont = 49;
  static constexpr int32_t kHeight = 15;
  static constexpr int32_t kPriority = 4;

  /// Takes the picture, face, credit level, card number and bank of the record.
  void TakeRecord(const PlayerRecord& record);

  int8_t picture = 0;
  char faceName[kFaceNameSize] = {};
  uint8_t creditLevel = 0;
  char cardText[kCardTextSize] = {};
  Money bank{5000, 0};
};

/// The list box whose selections show the selected player in the dialog.
class LoginListBox : public qorListBox {
 public:
  explicit LoginListBox(LoginDialog* dialog) : dialog_(dialog) {}
  void OnSelect(int32_t index) override;
  /// Appends a row for the record (fonts, text, height and priority of a row).
  LoginListText* AddPlayerRow(const PlayerRecord& record);
  LoginListText* PlayerRow(int32_t index) const { return static_cast<LoginListText*>(RowAt(index)); }
  LoginListText* SelectedPlayerRow() const { return static_cast<LoginListText*>(GetSelectedRow()); }

 private:
  LoginDialog* dialog_;
};

/// The sort order of the list: the rows' texts compared ignoring case.
int CompareRowNames(const qorObject* a, const qorObject* b);

/// A player file is exactly one record: a file of any other size, or one that
/// cannot be read, is no player file (it is passed over, and left alone).
/// True when `path` holds one; the record goes to `out`.
bool ReadPlayerFile(const std::string& path, PlayerRecord* out);
/// Calls `visit` with the file number and record of every player file of the
/// folder (ending in '/'), in file order.
void ForEachPlayerFile(const std::string& folder, const std::function<void(int32_t, const PlayerRecord&)>& visit);

}  // namespace players
