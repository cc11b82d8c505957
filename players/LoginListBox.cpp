/*
 * Turns player records into rows of the sign-in list and reads those records from the numbered
 * player files. AddPlayerRow builds a row and copies into it the fields the dialog may edit, while
 * ForEachPlayerFile hands each record that reads and decodes to a callback. Selecting a row only
 * passes its index on to the dialog.
 */
#include "players/LoginListBox.h"

#include <cstring>
#include <strings.h>

#include "casino/records/PlayerFile.h"
#include "players/LoginDialog.h"

namespace players {

void LoginListText::TakeRecord(const PlayerRecord& record) {
  picture = static_cast<int8_t>(record.look);
  CopyRecordText(faceName, kFaceNameSize, record.faceName);
  creditLevel = static_cast<uint8_t>(record.creditLevel);
  CopyRecordText(cardText, kCardTextSize, record.cardText);
  bank = record.bank;
}

void LoginListBox::OnSelect(int32_t index) {
  if (dialog_) dialog_->ShowSelectedPlayer(index);
}

LoginListText* LoginListBox::AddPlayerRow(const PlayerRecord& record) {
  auto* row = new LoginListText();
  AddRow(row);
  row->SetFonts(LoginListText::kFont, LoginListText::kSelectedFont);
  row->Init();
  row->SetText(record.name);
  row->SetHeight(LoginListText::kHeight);
  row->SetPriority(LoginListText::kPriority);
  row->TakeRecord(record);
  return row;
}

int CompareRowNames(const qorObject* a, const qorObject* b) {
  // The casts are unchecked, so the list being sorted may hold only qorListText rows.
  auto* ra = static_cast<qorListText*>(const_cast<qorObject*>(a));
  auto* rb = static_cast<qorListText*>(const_cast<qorObject*>(b));
  return strcasecmp(ra->GetText(), rb->GetText());
}

bool ReadPlayerFile(const std::string& path, PlayerRecord* out) {
  std::string data;
  // One byte more than a record tells a longer file from a whole one.
  if (!ReadSmallFile(path, kPlayerRecordSize + 1, &data) || data.size() != kPlayerRecordSize) return false;
  return DecodePlayerRecord(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out);
}

void ForEachPlayerFile(const std::string& folder, const std::function<void(int32_t, const PlayerRecord&)>& visit) {
  // One record serves all the visits: a visitor must copy what it wants to keep. Missing numbers
  // are skipped, and n stays the file's number, not a running count.
  PlayerRecord record;
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    if (ReadPlayerFile(folder + PlayerFileName(n), &record)) visit(n, record);
  }
}

}  // namespace players
