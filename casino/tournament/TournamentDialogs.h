#pragma once
// The three dialogs of a tournament at a table: the set-up dialog (bankroll
// and, at blackjack, one or two decks; OK starts the tournament, Cancel leaves
// for the casino floor), the small status panel in the top-left corner that
// counts the rounds, and the winner's announcement over a picture of the game.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "casino/money/Money.h"
#include "casino/room/RoomRules.h"

class qorButtonGroup;
class qorRadioButton;
class qorText;

/// Resource numbers of the dialogs' backgrounds (the winner's: one cel per game).
inline constexpr int32_t kTournDialogPicture = 1251;
inline constexpr int32_t kTournStatusPicture = 1252;
inline constexpr int32_t kTournWinnerPicture = 1255;
inline constexpr int32_t kTournWinnerCels = 5;

class TournButton : public qorButton {
 public:
  static constexpr int32_t kOk = 0;
  static constexpr int32_t kCancel = 1;
  explicit TournButton(int32_t answer) : answer_(answer) {}
  /// OK: the dialog hides, writes its settings and the room starts the
  /// tournament; Cancel: the casino floor. Either way the dialog goes.
  void Activate() override;
  int32_t GetAnswer() const { return answer_; }

 private:
  int32_t answer_;
};

class TournDialog : public qorDialogBox {
 public:
  static constexpr int32_t kRadioX = 28, kRadioY = 56, kRadioStep = 25;
  static constexpr int32_t kOkX = 121, kCancelX = 189, kButtonY = 287;
  static constexpr int32_t kOneDeckY = 190, kTwoDecksY = 215;
  static constexpr int32_t kRadioFont = 37, kRadioDisabledFont = 48;

  TournDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {}
  ~TournDialog() override;
  /// Title, the five bankroll radios (the poker family's labels in poker), the
  /// buttons and, at blackjack, the deck radios.
  void Build();
  /// Each bankroll the person at the keyboard can cover is enabled; the first
  /// is checked; at blackjack "2 decks" is checked.
  void Show();
  /// Writes rounds, bankroll, level and decks into the room, and empties seats
  /// 1..7 of persons whose bank is under the bankroll.
  void Apply();
  qorRadioButton* GetBankrollRadio(int32_t value) const;
  qorRadioButton* GetDeckRadio(int32_t value) const { return value >= 0 && value < 2 ? decks_[value] : nullptr; }
  TournButton* GetButton(int32_t answer) const { return answer >= 0 && answer < 2 ? buttons_[answer] : nullptr; }

 private:
  qorButtonGroup* bankrollGroup_ = nullptr;
  qorRadioButton* bankrolls_[roomrules::kBankrollChoices] = {};
  qorButtonGroup* deckGroup_ = nullptr;
  qorRadioButton* decks_[2] = {};
  TournButton* buttons_[2] = {};
};

class TournStatusDialog : public qorDialogBox {
 public:
  static constexpr int32_t kTextX = 140, kTextY = 4, kTextWidth = 35, kTextHeight = 20;
  /// How far the text box moves left (and widens) for "Tie Breaker".
  static constexpr int32_t kTieBreakerShift = 50;

  TournStatusDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {}
  ~TournStatusDialog() override;
  /// Title "Tournament" and the empty round text.
  void Build();
  void Show();
  /// "%d/%d", or "Tie Breaker" after the last regular round (the box widens
  /// to the left the first time).
  void SetRound(int32_t round, int32_t rounds);
  qorText* GetRoundText() const { return roundText_; }

 private:
  qorText* roundText_ = nullptr;
  bool tieBreaker_ = false;
};

class TournWinnerDialog : public qorDialogBox {
 public:
  static constexpr int32_t kNameY = 157, kPrizeY = 197, kTextHeight = 35, kFont = 60;

  TournWinnerDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {}
  ~TournWinnerDialog() override;
  /// The winner's name and "WON $" with the prize in whole dollars.
  void Build(const char* name, const Money* prize);
  void SetPictureCel(int32_t cel);
  /// Shows it and waits (no game step) until Esc or a button release closes it.
  void Show();
  /// Esc or a mouse release closes the dialog; other events go on.
  int32_t HandleEvent(qorEvent* event) override;
  int32_t IsClosed() const { return closed_; }
  qorText* GetNameText() const { return nameText_; }
  qorText* GetPrizeText() const { return prizeText_; }

 private:
  void Close();
  qorText* nameText_ = nullptr;
  qorText* prizeText_ = nullptr;
  int32_t closed_ = 0;
};
