/*
 * Builds and runs the tournament's set-up dialog, its status panel and the winner's announcement,
 * and turns the set-up answer into calls on the current TournamentHost. The set-up dialog's radio
 * buttons hold the choice until OK; Apply then hands it to the host and empties the seats of
 * people who can't afford it, before the tournament starts. The status panel only displays the
 * round it is given, while the winner's dialog keeps its caller in a modal loop. Each Build
 * creates the controls that Show later reveals, so it has to run first, and the destructors delete
 * them.
 */
#include "casino/tournament/TournamentDialogs.h"

#include <cstdio>
#include <cstring>

#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/ModalLoop.h"
#include "casino/room/TableQuestions.h"
#include "casino/tournament/TournamentHost.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kPriority = 1;
constexpr int32_t kPrizePriority = 2;
constexpr uint8_t kEscape = 27;
constexpr char kEnter = 13;

/// The bankroll labels: other games, poker of the draw family, other poker.
constexpr const char* kLabels[3][roomrules::kBankrollChoices] = {
    {"$1,000 ($10 min)", "$5,000 ($25 min)", "$25,000 ($250 min)", "$100,000 ($1,000 min)", "$500,000 ($5,000 min)"},
    {"$1,000 ($50 - $100 bets)", "$5,000 ($250 - $500 bets)", "$25,000 ($1,000 - $2,000 bets)",
     "$100,000 ($5,000 - $10,000 bets)", "$500,000 ($20,000 - $40,000 bets)"},
    {"$1,000 ($25 - $50 bets)", "$5,000 ($100 - $200 bets)", "$25,000 ($500 - $1,000 bets)",
     "$100,000 ($2,500 - $5,000 bets)", "$500,000 ($10,000 - $20,000 bets)"},
};

int32_t CurrentRoom() {
  const TournamentHost* room = CurrentTournamentHost();
  return room ? room->TournamentRoomNumber() : -1;
}

// Takes the pointer by reference so that the member itself becomes null. Controls that were never
// built are null, which delete accepts.
template <class T>
void DeleteMember(T*& member) {
  delete member;
  member = nullptr;
}

}  // namespace

// ---- set-up dialog -------------------------------------------------------------

void TournButton::Activate() {
  auto* dialog = dynamic_cast<TournDialog*>(GetPlane());
  if (!dialog) return;
  TournamentHost* room = CurrentTournamentHost();
  if (answer_ == kOk) {
    dialog->Hide();
    // Apply has to come before StartTournament, which would otherwise begin without the chosen
    // bankroll and with seats that can't afford it still taken.
    dialog->Apply();
    if (room) room->StartTournament();
    dialog->Dispose();
    return;
  }
  dialog->Dispose();
  // Ending stores the zero bankroll as it is; only a start goes through Configure, which would
  // replace it with the first choice.
  if (room) room->SetTournament(false, Money{});
  if (qorGame* game = GetGame()) game->RequestRoom(kRoomCasinoFloor);
}

TournDialog::~TournDialog() {
  for (auto*& b : buttons_) DeleteMember(b);
  for (auto*& r : decks_) DeleteMember(r);
  for (auto*& r : bankrolls_) DeleteMember(r);
  DeleteMember(deckGroup_);
  DeleteMember(bankrollGroup_);
}

qorRadioButton* TournDialog::GetBankrollRadio(int32_t value) const {
  return value >= 0 && value < roomrules::kBankrollChoices ? bankrolls_[value] : nullptr;
}

// Can be repeated: a control that already exists is skipped, so none is created twice.
void TournDialog::Build() {
  const int32_t room = CurrentRoom();
  char name[kRoomNameSize] = {};
  if (const Game* game = GetCasinoGame()) game->RoomName(room, name);
  char title[64];
  std::snprintf(title, sizeof title, "%s Tournament%s", name, roomrules::TournamentTitleSuffix(room));
  SetTitle(title, kTitleFont);

  int32_t labels = 0;
  if (room == kRoomPoker) {
    const auto* poker = dynamic_cast<const PokerFamilyTable*>(CurrentTournamentHost());
    // Row 1 is for the draw family (0) and row 2 for other poker, including a host that doesn't
    // answer PokerFamilyTable. Every other room keeps row 0.
    labels = poker && poker->GetPokerFamily() == 0 ? 1 : 2;
  }
  if (!bankrollGroup_) {
    bankrollGroup_ = new qorButtonGroup();
    bankrollGroup_->SetPlane(this);
    bankrollGroup_->SetPriority(kPriority);
    bankrollGroup_->Init();
  }
  // The button's value v is also the index into kBankrolls that Show and Apply use, so labels and
  // bankrolls must stay in the same order.
  for (int32_t v = 0; v < roomrules::kBankrollChoices; ++v) {
    if (bankrolls_[v]) continue;
    bankrolls_[v] = new qorRadioButton(v, 0);
    AddRadioButton(bankrolls_[v], bankrollGroup_, kRadioButtonPicture, kRadioX, kRadioY + kRadioStep * v, kPriority,
                   kLabels[labels][v], kRadioFont, kRadioFont, kRadioDisabledFont, 0, 0);
  }
  static constexpr const char* kAnswers[2] = {"OK", "Cancel"};
  static constexpr int32_t kButtonX[2] = {kOkX, kCancelX};
  for (int32_t a = 0; a < 2; ++a) {
    if (buttons_[a]) continue;
    buttons_[a] = new TournButton(a);
    AddButton(buttons_[a], kButtonView, kButtonX[a], kButtonY, kPriority, kAnswers[a], kButtonFont,
              kButtonHighlightFont, kButtonDisabledFont);
  }
  buttons_[TournButton::kOk]->SetHotkey(kEnter);
  // Only blackjack gets deck buttons; elsewhere deckGroup_ and decks_ stay null, which Show and
  // Apply test for.
  if (room == kRoomBlackjack && !deckGroup_) {
    deckGroup_ = new qorButtonGroup();
    deckGroup_->SetPlane(this);
    deckGroup_->SetPriority(kPriority);
    deckGroup_->Init();
    static constexpr const char* kDecks[2] = {"1 deck", "2 decks"};
    static constexpr int32_t kDeckY[2] = {kOneDeckY, kTwoDecksY};
    for (int32_t d = 0; d < 2; ++d) {
      decks_[d] = new qorRadioButton(d, 0);
      AddRadioButton(decks_[d], deckGroup_, kRadioButtonPicture, kRadioX, kDeckY[d], kPriority, kDecks[d], kRadioFont,
                     kRadioFont, kRadioDisabledFont, 0, 1);
    }
  }
}

void TournDialog::Show() {
  qorPlane::Show();
  if (bankrollGroup_) bankrollGroup_->Show();
  const Game* game = GetCasinoGame();
  const PlayerRecord* keyboard = game ? game->GetPlayerRecord(0) : nullptr;
  // Seat 0's bank limits the choice: with $6,000 the $1,000 and $5,000 bankrolls are enabled and
  // the larger ones disabled. Without a record the bank counts as 0.
  const int32_t bank = keyboard ? keyboard->bank.dollars : 0;
  for (int32_t v = 0; v < roomrules::kBankrollChoices; ++v) {
    if (!bankrolls_[v]) continue;
    bankrolls_[v]->Show();
    if (bank >= roomrules::kBankrolls[v]) bankrolls_[v]->Enable();
    else bankrolls_[v]->Disable();
  }
  for (TournButton* b : buttons_) {
    if (b) b->Show();
  }
  if (bankrolls_[0] && bankrolls_[0]->IsEnabled() && bankrollGroup_) bankrollGroup_->SelectValue(0);
  if (deckGroup_) {
    deckGroup_->Show();
    for (qorRadioButton* d : decks_) d->Show();
    // Value 1 is the "2 decks" button, so two decks are preselected.
    deckGroup_->SelectValue(1);
  }
}

void TournDialog::Apply() {
  TournamentHost* room = CurrentTournamentHost();
  if (!room) return;
  const int32_t number = room->TournamentRoomNumber();
  int32_t choice = bankrollGroup_ ? bankrollGroup_->GetCheckedValue() : 0;
  // The value indexes kBankrolls below, so anything outside the table falls back to the first
  // bankroll.
  if (choice < 0 || choice >= roomrules::kBankrollChoices) choice = 0;
  const int32_t bankroll = roomrules::kBankrolls[choice];
  // Without deck buttons this gives 2.
  const int32_t decks = decks_[0] && decks_[0]->IsChecked() ? 1 : 2;
  room->SetTournamentSettings(roomrules::TournamentRounds(number), bankroll, decks);
  Game* game = GetCasinoGame();
  if (!game) return;
  // Seat 0 is left out because Show already limited the choices to its bank. Another person with
  // less than the bankroll loses the seat: $3,000 is too little for a $5,000 tournament, exactly
  // $5,000 is enough. PrepareTournamentSeats can later turn such an open seat into a computer
  // player.
  for (int32_t seat = 1; seat < kSeatCount; ++seat) {
    PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->kind != kRecordPerson || r->bank.dollars >= bankroll) continue;
    r->kind = kRecordEmpty;
    r->figureType = kFigureOpenSeat;
    std::memset(r->name, 0, sizeof r->name);
    // Saved only after kind, figure and name are all cleared, so the stored seat is not half
    // emptied.
    game->SaveSeat(seat);
    if (auto* figure = dynamic_cast<BoardCharacter*>(r->character)) figure->SetType(kFigureOpenSeat, 0);
  }
}

// ---- status panel ----------------------------------------------------------------

TournStatusDialog::~TournStatusDialog() { DeleteMember(roundText_); }

void TournStatusDialog::Build() {
  SetTitle("Tournament", kTitleFont);
  if (!roundText_) {
    roundText_ = new qorText();
    AddText(roundText_, "", kTitleFont, kTextWidth, kTextHeight, kTextX, kTextY, kPriority,
            qorText::kJustifyRight | qorText::kJustifyMiddle);
  }
}

void TournStatusDialog::Show() {
  qorPlane::Show();
  if (roundText_) roundText_->Show();
}

void TournStatusDialog::SetRound(int32_t round, int32_t rounds) {
  if (!roundText_) return;
  char text[16];
  roomrules::TournamentStatusText(round, rounds, text);
  // The first round past the last one makes room for a longer text. Moving left and widening by
  // the same shift keeps the right edge, x + width, where it was, which suits the right-justified
  // text. tieBreaker_ keeps further rounds from shifting it again.
  if (round > rounds && !tieBreaker_) {
    tieBreaker_ = true;
    roundText_->SetPosition(kTextX - kTieBreakerShift, kTextY);
    roundText_->SetWidth(kTextWidth + kTieBreakerShift);
  }
  roundText_->SetText(text);
}

// ---- winner ------------------------------------------------------------------------

TournWinnerDialog::~TournWinnerDialog() {
  DeleteMember(prizeText_);
  DeleteMember(nameText_);
}

void TournWinnerDialog::Build(const char* name, const Money* prize) {
  const int32_t width = GetWidth();
  const int32_t justify = qorText::kJustifyCentre | qorText::kJustifyTop;
  if (!nameText_) {
    nameText_ = new qorText();
    AddText(nameText_, name ? name : "", kFont, width, kTextHeight, 0, kNameY, kPriority, justify);
  }
  if (!prizeText_) {
    char text[40] = "WON $";
    // Only whole dollars are shown, as the cents are set to 0; a null prize reads as 0 dollars.
    // The amount is written over the terminator of "WON $".
    const Money dollars = MakeMoney(prize ? prize->dollars : 0, 0);
    AppendMoneyText(text + std::strlen(text), &dollars, false, false);
    prizeText_ = new qorText();
    AddText(prizeText_, text, kFont, width, kTextHeight, 0, kPrizeY, kPrizePriority, justify);
  }
}

// A cel outside the picture's range becomes 0.
void TournWinnerDialog::SetPictureCel(int32_t cel) {
  if (GetPicView() <= 0) return;
  if (cel < 0 || cel >= kTournWinnerCels) cel = 0;
  SetPic(GetPicView(), cel);
}

void TournWinnerDialog::Show() {
  qorPlane::Show();
  if (nameText_) nameText_->Show();
  if (prizeText_) prizeText_->Show();
  // The texts are shown first because the loop holds this call. If it returns false with the
  // dialog still open, the dialog is closed here, so it doesn't stay up without its loop.
  if (!RunModalLoop(closed_) && !closed_) Close();
}

void TournWinnerDialog::Close() {
  // Set before hiding and disposing, so that HandleEvent no longer reacts to a second key or
  // click.
  closed_ = 1;
  Hide();
  Dispose();
}

// Escape or a mouse release at any position closes the dialog. The event is claimed first, marking
// it as used for other handlers; whatever doesn't close the dialog goes to the base class.
int32_t TournWinnerDialog::HandleEvent(qorEvent* event) {
  if (IsShown() && !closed_ && event && !event->claimed) {
    if ((event->type == KEY_CHAR && event->key == kEscape) || event->type == MOUSE_UP) {
      event->claimed = 1;
      Close();
      return 1;
    }
  }
  return qorDialogBox::HandleEvent(event);
}
