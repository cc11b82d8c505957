#include "casino/dialogs/GamblerStatsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/SeatedCharacter.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GamblerStatsArt.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorRoom.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

namespace {

constexpr int32_t kBank = 0, kTotalBet = 1, kLastNet = 2, kSessionNet = 3;
constexpr const char* kLabels[GamblerStatsDialog::kRows] = {"Bank:", "Total bet:", "", "Session net:"};
constexpr const char* kLastNetLabel = "Last net:";
constexpr const char* kJustLostLabel = "Just lost:";
constexpr const char* kJustWonLabel = "Just won:";

constexpr int32_t kPriority = 1;
// The rows' boxes are a line of the body font high (13), centred where the
// rows lie (31, 43, 55, 67, each 10 high), so that no glyph is clipped; the
// labels' column is wide enough for "Session net:" on one line.
constexpr int32_t kRowY[GamblerStatsDialog::kRows] = {30, 42, 54, 66};
constexpr int32_t kRowHeight = 13;
constexpr int32_t kLabelX = 5, kLabelWidth = 60;
constexpr int32_t kValueX = 69, kValueWidth = 90;
constexpr int32_t kNameX = 11, kNameY = 6, kNameWidth = 150, kNameHeight = 16;
constexpr int32_t kCardX = 150, kCardY = 9;
/// A person's name ends this far before the card instead of running under it.
constexpr int32_t kCardGap = 3;
constexpr int32_t kLabelJustify = qorText::kJustifyRight | qorText::kJustifyMiddle;
constexpr int32_t kLeftJustify = qorText::kJustifyLeft | qorText::kJustifyMiddle;

GamblerStatsDialog* g_popUp = nullptr;

/// The amount as money text with cents ("$1,234.50", "-$115.00").
void MoneyValue(char* out, size_t size, const Money& amount) { std::snprintf(out, size, "%s", MoneyText(amount).c_str()); }

/// The amount without its sign.
Money Magnitude(const Money& m) { return MoneyFromCents(std::llabs(MoneyToCents(m))); }

/// The seat's record of a seated character, or null.
const PlayerRecord* RecordOf(const Gambler* gambler) {
  Game* game = GetCasinoGame();
  SeatedCharacter* character = gambler ? gambler->GetCharacter() : nullptr;
  const Character* figure = character ? character->AsCharacter() : nullptr;
  return game && figure ? game->FindRecordByCharacter(figure) : nullptr;
}

/// Texts are set only when they change, so that a held pop-up redraws nothing
/// while its figures stand still.
void SetTextIfChanged(qorText* text, const char* value) {
  if (!text) return;
  const char* now = text->GetText();
  if (now && std::strcmp(now, value) == 0) return;
  text->SetText(value);
}

}  // namespace

GamblerStatsDialog::~GamblerStatsDialog() {
  if (g_popUp == this) g_popUp = nullptr;
}

void GamblerStatsDialog::Build() {
  for (int32_t row = 0; row < kRows; ++row) {
    if (!labels_[row]) {
      labels_[row] = owned_.Make<qorText>();
      AddText(labels_[row], kLabels[row], dialoglook::kBodyFont, kLabelWidth, kRowHeight, kLabelX, kRowY[row],
              kPriority, kLabelJustify);
    }
    if (!values_[row]) {
      values_[row] = owned_.Make<qorText>();
      AddText(values_[row], "", dialoglook::kBodyFont, kValueWidth, kRowHeight, kValueX, kRowY[row], kPriority,
              kLeftJustify);
    }
  }
  if (!nameText_) {
    nameText_ = owned_.Make<qorText>();
    AddText(nameText_, "", dialoglook::kTitleFont, kNameWidth, kNameHeight, kNameX, kNameY, kPriority,
            kLeftJustify);
  }
  if (!creditCard_) creditCard_ = dialoglook::MakeView(owned_, this, kSmallCreditCardPicture, kCardX, kCardY, kPriority);
}

void GamblerStatsDialog::Show(Gambler* gambler) {
  if (!gambler || !labels_[0]) return;
  qorDialogBox::Show();
  gambler_ = gambler;
  seat_ = gambler->GetSeat();
  character_ = gambler->GetCharacter();
  Fill(gambler);
  for (int32_t row = 0; row < kRows; ++row) {
    labels_[row]->Show();
    values_[row]->Show();
  }

  const PlayerRecord* record = gambler->IsHuman() ? RecordOf(gambler) : nullptr;
  nameText_->SetWidth(record ? kCardX - kNameX - kCardGap : kNameWidth);
  nameText_->SetTextFitted(gambler->GetName());
  nameText_->Show();
  if (record) {
    // A damaged record must not pick a card the picture does not have.
    creditCard_->SetCel(std::clamp<int32_t>(record->creditLevel, 0, kTopCreditLevel));
    creditCard_->Show();
  } else {
    creditCard_->Hide();
  }
}

void GamblerStatsDialog::Fill(Gambler* gambler) {
  CasinoMenuHost* room = CurrentMenuHost();
  const int32_t seat = gambler->GetSeat();
  Money onTable{};
  if (room) room->GetAmountOnTable(seat, &onTable);
  Money bank{};
  if (GamblersBank* b = gambler->GetBank()) b->GetMoney(&bank);
  Money lastNet{}, sessionNet{};
  gambler->GetLastNet(&lastNet);
  gambler->GetSessionNet(&sessionNet);

  char text[48];
  MoneyValue(text, sizeof text, bank);
  SetTextIfChanged(values_[kBank], text);
  // A tournament keeps the other players' stakes secret between rounds.
  if (room && room->IsBetHidden(seat)) text[0] = '\0';
  else MoneyValue(text, sizeof text, onTable);
  SetTextIfChanged(values_[kTotalBet], text);
  const char* lastLabel = lastNet.dollars == 0 ? kLastNetLabel
                          : gambler->IsLastNetNegative() ? kJustLostLabel
                                                         : kJustWonLabel;
  SetTextIfChanged(labels_[kLastNet], lastLabel);
  MoneyValue(text, sizeof text, Magnitude(lastNet));
  SetTextIfChanged(values_[kLastNet], text);
  // The seat keeps the session's sign apart from its amount.
  const Money session = Magnitude(sessionNet);
  MoneyValue(text, sizeof text, gambler->IsSessionNetNegative() ? MoneySubtract(Money{}, session) : session);
  SetTextIfChanged(values_[kSessionNet], text);
}

void GamblerStatsDialog::Step() {
  qorDialogBox::Step();
  // The figures are read again while the button is held: the seat's bank and
  // bets move on as the play goes on (the plaque follows them too).
  if (IsShown() && gambler_) {
    CasinoMenuHost* room = CurrentMenuHost();
    Gambler* now = room ? room->GetGamblerAt(seat_) : nullptr;
    if (now != gambler_ || !now || now->GetCharacter() != character_) gambler_ = nullptr;
    else Fill(now);
  }
  qorRoom* room = GetRoom();
  if (!IsShown() || !room || room->GetPlanes().Last() == this) return;
  Raise();
  InvalidateAll();
}

void ShowGamblerStatsPopUp(CasinoRoom* room, Gambler* gambler, int32_t x, int32_t y) {
  if (!room || !gambler || gamelink::IsInternetMode()) return;
  SeatedCharacter* character = gambler->GetCharacter();
  if (!character || character->GetType() == SeatedCharacter::kOpenSeatType) return;
  if (!g_popUp) {
    g_popUp = new GamblerStatsDialog(0, 0);
    g_popUp->SetPic(kGamblerStatsPicture);
  }
  g_popUp->Build();
  // Kept on the screen whatever place the room gives it.
  x = std::clamp(x, 0, qorPlane::kScreenWidth - g_popUp->GetWidth());
  y = std::clamp(y, 0, qorPlane::kScreenHeight - g_popUp->GetHeight());
  g_popUp->MoveTo(x, y);
  g_popUp->Show(gambler);
}

void CloseGamblerStatsPopUp() {
  GamblerStatsDialog* popUp = g_popUp;
  if (!popUp) return;
  g_popUp = nullptr;
  popUp->Hide();
  delete popUp;
}

GamblerStatsDialog* GetGamblerStatsDialog() { return g_popUp; }
