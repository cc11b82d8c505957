#pragma once
// What the poker dialogs show and answer, without their pictures: the deal
// prompt between hands (the round bets from the table minimum; Deal starts the
// next hand) and the human's betting decision (Check or Call, Open or Raise,
// Fold, the amounts beside them, the button the computer logic would press and
// the help of the betting tips). The room's dialogs draw these and pass their
// clicks, hot keys and menu commands on.

#include <cstdint>
#include <string>

#include "poker/game/PokerGame.h"

namespace poker {

/// The dialogs' answers: none yet, OK, and the betting buttons.
inline constexpr int32_t kAnswerNone = 0;
inline constexpr int32_t kAnswerOk = 32700;
enum BettingButton : int32_t { kNoButton = 0, kCheckCallButton = 1, kRaiseOpenButton = 2, kFoldButton = 3 };

/// The deal prompt's text for a table minimum: "Early round bet: $m\nLate
/// round bet: $2m".
std::string DealLimitsText(int32_t minimum);

/// Opening the deal prompt: the game's betting amounts from the minimum; the
/// answer is the limits text.
std::string OpenDealPrompt(PokerGame& game, int32_t minimum);

/// The Deal button: counts a tournament hand (`tournamentHand` grows by 1
/// while a tournament runs) and starts the hand's money check.
void PressDeal(PokerGame& game, bool tournamentRunning, int32_t* tournamentHand);

class BettingChoice {
 public:
  /// Fills the decision of the game's current seat: `raiseAmount` dollars for a
  /// raise or an opening bet (0: none possible); `blindRound` 1 in the first
  /// round, whose forced bets keep "Raise" even with nothing to call;
  /// `suggested` the computer logic's button.
  void Setup(const PokerGame& game, int32_t raiseAmount, int32_t blindRound, int32_t suggested);
  /// A click, hot key or menu command on a button: a disabled button does
  /// nothing (false); otherwise the answer is set and the choice closed.
  bool Press(int32_t button);

  bool IsOpen() const { return open_; }
  int32_t GetAnswer() const { return answer_; }
  const std::string& GetTitle() const { return title_; }
  const char* CheckCallLabel() const { return canCheck_ ? "Check" : "Call"; }
  const char* RaiseOpenLabel() const { return openLabel_ ? "Open" : "Raise"; }
  const std::string& CallAmountText() const { return callText_; }
  const std::string& RaiseAmountText() const { return raiseText_; }
  bool IsRaiseEnabled() const { return raiseEnabled_; }
  /// The suggested button, 1 instead of a disabled raise.
  int32_t GetSuggested() const { return suggested_; }
  /// The betting tips' help for the buttons as they stand.
  std::string ButtonHelp() const;

 private:
  bool open_ = false;
  int32_t answer_ = kAnswerNone;
  std::string title_;
  bool canCheck_ = false;
  bool openLabel_ = false;
  bool raiseEnabled_ = true;
  std::string callText_;
  std::string raiseText_;
  int32_t suggested_ = kNoButton;
};

}  // namespace poker
