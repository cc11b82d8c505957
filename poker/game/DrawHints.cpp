/*
 * Keeps the human's discard marks within the draw's limit and picks the strategy text for a hand.
 * Start sets the limit and the suggestion; after that, clicks and the hint change the marks and
 * the count together, so the count stays equal to the number of marked buttons. The text function
 * stands apart from that state and reads only the hand and mode it is given.
 */
#include "poker/game/DrawHints.h"

#include <cstdio>

namespace poker {

// A negative limit becomes 0, which makes every new mark refused rather than leaving a limit the
// count could never meet.
void DiscardChoice::Start(int32_t mostDiscards, const std::array<int32_t, kDiscardButtons>& suggested) {
  most_ = mostDiscards < 0 ? 0 : mostDiscards;
  count_ = 0;
  marked_ = {};
  suggested_ = suggested;
}

int32_t DiscardChoice::Toggle(int32_t button) {
  if (!Valid(button)) return 0;
  // Buttons count from 1 and the array from 0. The reference lets both branches change the mark
  // itself.
  int32_t& mark = marked_[button - 1];
  if (mark) {
    mark = 0;
    --count_;
  } else if (count_ < most_) {
    mark = 1;
    ++count_;
  }
  return button;
}

// Earlier clicks are dropped, since the count restarts and each mark is overwritten. Buttons run
// opposite to hand positions: with positions 0, 1 and 4 suggested and a limit of 2, button 1 marks
// position 4, button 4 marks position 1, and button 5 (position 0) is held because the limit is
// reached.
void DiscardChoice::ApplyHint() {
  count_ = 0;
  for (int32_t k = 1; k <= kDiscardButtons; ++k) {
    // The computer logic may want more cards than this draw allows: the hint
    // stops at the limit, as a player's own clicks do.
    const bool discard = suggested_[kDiscardButtons - k] != 0 && count_ < most_;
    marked_[k - 1] = discard ? 1 : 0;
    if (discard) ++count_;
  }
}

std::string DrawAdviceText(const CardSet& hand, int32_t highLow) {
  if (highLow == 1) {
    return "Break any pairs or higher hands.\n\nWith eight players at the table, look for a 9-High or better low "
           "hand to win.  With fewer players, you may want to keep some higher cards to lessen the risk of drawing "
           "to a pair.";
  }
  // The hand has one category, so at most one of the tests below matches, and their order does not
  // affect the text.
  const HandCategory category = hand.EvaluateHand(1, 1, 1, 1, 0, 0, 0).GetCategory();
  const char* made = nullptr;
  if (category == kStraightFlush) made = "Straight Flush";
  if (category == kFullHouse) made = "Full House";
  if (category == kFlush) made = "Flush";
  if (category == kStraight) made = "Straight";
  if (made) {
    // The longest name, Straight Flush, gives a little over 100 characters, so the text fits; a
    // longer sentence would be cut by snprintf.
    char text[160];
    std::snprintf(text, sizeof text,
                  "You have a %s.\n\nIn this case, you generally want to stand pat because you have a great hand!", made);
    return text;
  }
  if (category == kFourOfAKind) {
    return "You have Four of a Kind.\n\nIn this case, you generally want to draw 1 to make the other players think "
           "you may only have Two Pair.";
  }
  if (category == kThreeOfAKind) {
    return "You have Three of a Kind.\n\nIn this case, you generally want to draw 2 to go for Four of a Kind.  "
           "However, sometimes you might draw only one or stand pat to deceive your opponents.";
  }
  if (category == kTwoPair) {
    return "You have Two Pair.\n\nIn this case, you generally want to draw 1 to go for a Full House.  However, "
           "sometimes you might stand pat to deceive your opponents.";
  }
  if (category == kPair) {
    return "You have One Pair.\n\nIn this case, you generally want to keep the pair and draw 3.  However, sometimes "
           "you might draw only 2 to make your opponents think you may have Three of a Kind.  In some cases you may "
           "want to break the pair to go for a Straight or a Flush.";
  }
  return "You have a High Card hand.  General advice:\n\nDraw 1 to a 4-card Straight or Flush oppotunity.\n\nDraw 2 "
         "to a 3-card Flush oppotunity.\n\nOtherwise, draw 3 cards, keeping the two highest singletons.";
}

}  // namespace poker
