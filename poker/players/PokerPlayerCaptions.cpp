// The texts of a seat's captions: hand names, a high card's five ranks, the
// action caption's two lines and their amounts.

#include <cstdio>

#include "poker/players/PokerPlayer.h"

namespace poker {

// Maps a rank to one caption character. An ace may arrive as 1 or 14 and reads 'A' either way; 0
// gives 'x', and a value outside 0 to 14 gives '?'.
char HandRankToChar(HandRank rank) {
  switch (rank.value) {
    case 0:
      return 'x';
    case 1:
    case 14:
      return 'A';
    case 10:
      return 'T';
    case 11:
      return 'J';
    case 12:
      return 'Q';
    case 13:
      return 'K';
    default:
      // The range test keeps the digit arithmetic to one character: 7 becomes '0' + 7, which is
      // '7'.
      return rank.value >= 2 && rank.value <= 9 ? static_cast<char>('0' + rank.value) : '?';
  }
}

const char* HandCategoryName(HandCategory category) {
  // Compared as a whole value before the switch, because the mask below drops the low four bits
  // and would name a royal flush after its high nibble alone.
  if (category.value == kRoyalFlushByte) return "Royal Flush";
  // Only the high nibble picks the name, so 0x20 and 0x2C both read "Pair".
  switch (category.value & 0xF0) {
    case 0x10:
      return "High Card";
    case 0x20:
      return "Pair";
    case 0x30:
      return "Four Flush";
    case 0x40:
      return "Two Pair";
    case 0x50:
      return "3 of a Kind";
    case 0x60:
      return "Straight";
    case 0x70:
      return "Dog";
    case 0x80:
      return "Tiger";
    case 0x90:
      return "Flush";
    case 0xA0:
      return "Full House";
    case 0xB0:
      return "4 of a Kind";
    case 0xC0:
      return "Straight Flush";
    case 0xD0:
      return "Dog Flush";
    case 0xE0:
      return "Tiger Flush";
    case 0xF0:
      return "5 of a Kind";
    default:
      return "";  // no hand
  }
}

// A high card is spelled out as its five ranks, such as "A-J-9-5-2"; other hands get a name from
// HandCategoryName.
std::string HandValueCaption(HandValue value) {
  if (value.GetCategory() == kHighCard) {
    // Five rank characters, four dashes and the terminator take 10 of the 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%c-%c-%c-%c-%c", HandRankToChar(value.GetTopRank()),
                  HandRankToChar(value.GetKicker1()), HandRankToChar(value.GetKicker2()),
                  HandRankToChar(value.GetKicker3()), HandRankToChar(value.GetKicker4()));
    return text;
  }
  if (value.categoryAndTop == kRoyalFlushByte) return "Royal Flush";
  return HandCategoryName(value.GetCategory());
}

std::string FormatCaptionAmount(int32_t a) {
  char text[32];
  if (a > 999999) {
    // The %.3d precision pads the lower groups with zeros: 1005000 splits into 1, 5 and 0 and
    // prints as "$1,005,000".
    std::snprintf(text, sizeof text, "$%d,%.3d,%.3d", a / 1000000, (a % 1000000) / 1000, a % 1000);
  } else if (a > 999) {
    std::snprintf(text, sizeof text, "$%d,%.3d", a / 1000, a % 1000);
  } else {
    std::snprintf(text, sizeof text, "$%d", a);
  }
  return text;
}

// Writes both lines on every path, so neither pointer may be null. The amount is ignored unless
// the code sets withAmount; otherwise line2 ends up empty.
void ActionCaptionLines(int32_t code, int32_t amount, std::string* line1, std::string* line2) {
  const char* word = nullptr;
  bool withAmount = false;
  switch (code) {
    case kCaptionRaise:
      word = "Raise";
      withAmount = true;
      break;
    case kCaptionCall:
      word = "Call";
      break;
    case kCaptionFold:
      word = "Fold";
      break;
    case kCaptionCheck:
      word = "Check";
      break;
    case kCaptionBlindOpen:
      word = "Blind Open";
      withAmount = true;
      break;
    case kCaptionBlindRaise:
      word = "Blind Raise";
      withAmount = true;
      break;
    case kCaptionAllIn:
      word = "All-In";
      break;
    case kCaptionMatchPot:
      word = "Match Pot";
      break;
    case kCaptionSittingOut:
      word = "Sitting Out";
      break;
    case kCaptionThinking:
      word = "Thinking...";
      break;
    case kCaptionStandPat:
      word = "Stand Pat";
      break;
    default:
      // The five codes after kCaptionStandPat carry the draw count as their offset:
      // kCaptionStandPat + 3 gives "Draw 3".
      if (code > kCaptionStandPat && code <= kCaptionStandPat + 5) {
        *line1 = "Draw " + std::to_string(code - kCaptionStandPat);
        line2->clear();
        // Returns early because word is still null here and the shared tail would assign it to
        // line1.
        return;
      }
      word = "Open";  // 1, 8 and every other code
      withAmount = true;
      break;
  }
  *line1 = word;
  *line2 = withAmount ? FormatCaptionAmount(amount) : std::string();
}

// Takes only a category, so a high card reads "High Card" here, while ShowHandCaption writes its
// ranks into the same caption.
void PokerPlayer::ShowHandName(HandCategory category) {
  handCaption_.text = HandCategoryName(category);
  handCaption_.shown = true;
}

void PokerPlayer::ShowHandCaption(HandValue value) {
  handCaption_.text = HandValueCaption(value);
  handCaption_.shown = true;
}

void PokerPlayer::ShowSecondHandCaption(HandValue value) {
  secondCaption_.text = HandValueCaption(value);
  secondCaption_.shown = true;
}

void PokerPlayer::ShowActionCaption(int32_t code, int32_t amount) {
  actionPlate_ = true;
  ActionCaptionLines(code, amount, &actionLine1_.text, &actionLine2_.text);
  actionLine1_.shown = true;
  // Shown even when the action has no amount; its text is then empty.
  actionLine2_.shown = true;
}

// Clears just the two shown flags; the texts and actionPlate_ keep their values.
void PokerPlayer::HideActionCaption() {
  actionLine1_.shown = false;
  actionLine2_.shown = false;
}

}  // namespace poker
