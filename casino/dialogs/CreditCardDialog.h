#pragma once
// "Credit Extended!": the card of the player's new credit level, with the
// name typed onto it letter by letter. At the top level the player enters the
// Hall of Fame and starts over.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorScript.h"

class qorProp;
class qorText;

/// OK: closes the dialog (and, at the top level offline, crowns the player).
class CreditCardButton : public qorButton {
 public:
  void Activate() override;
};

class CreditCardDialog : public qorDialogBox {
 public:
  static constexpr int32_t kNameLength = 20;
  static constexpr int32_t kTypedLength = 16;
  /// The credit level whose card makes a player a billionaire.
  static constexpr int32_t kHallOfFameLevel = 6;

  CreditCardDialog(int32_t parent, const char* playerName, int32_t modal);
  /// Deletes the button, the card and both texts.
  ~CreditCardDialog() override;

  /// Title, button (hidden), card number, typed name and card.
  void Build();
  /// Shows the dialog with the card; in the keno room with the whole name and
  /// blocking until OK, elsewhere typing the name while the room waits.
  void Run();
  /// Types the next letter; returns the letters left.
  int32_t TypeNextLetter();
  /// Starts the typing over (no letter typed yet); returns the letters to type.
  int32_t StartTyping();
  void SetDone() { done_ = 1; }
  int32_t IsDone() const { return done_; }
  const char* GetPlayerName() const { return playerName_; }
  const char* GetTyped() const { return typed_; }
  CreditCardButton* GetButton() const { return button_; }
  qorProp* GetCard() const { return card_; }
  qorText* GetCardText() const { return cardText_; }
  qorText* GetTypedName() const { return typedName_; }

 private:
  CreditCardButton* button_ = nullptr;
  qorProp* card_ = nullptr;
  qorText* cardText_ = nullptr;
  qorText* typedName_ = nullptr;
  char playerName_[kNameLength] = {};
  char typed_[kTypedLength] = {};
  int32_t lettersLeft_ = 0;
  int32_t done_ = 0;
};

/// Types the name onto the card, one key sound a letter, then shows OK.
class TypeNameScript : public qorScript {
 public:
  static constexpr int32_t kFirstLetterTicks = 10;
  void EnterState(int32_t state) override;
};
