/*
 * Turns a hand, the dealer's up-card and the true count into the English pages of the blackjack
 * tutorial. MakePlayAdvice is the main path: it takes the word and chart from RecommendationText,
 * the explanation from ReasonText, which looks it up by ReasonIndex, and last the cell to mark
 * from ChartCellOf. The betting page and the page of choices are built apart from that path.
 * Nothing is kept between calls: pages go into buffers the caller owns, and the words returned are
 * string literals that must not be freed.
 */
#include "games/blackjack/rules/BjAdvice.h"

#include <cstdio>
#include <cstring>

#include "games/blackjack/rules/BjRules.h"

namespace bj {

namespace {

constexpr const char* kIntroduction =
    "It is beneficial to know whether the remaining cards to be dealt are 10-rich (have more 10-value cards than "
    "low cards) or 10-poor (have more low value cards than 10-value cards).";
// The three page formats take the same two strings in the same order, the introduction and then
// the summary, because BettingAdviceText picks one of them at run time. A percent sign meant as
// text in them has to be doubled.
constexpr const char* kRichFormat =
    "%s\n\nA 10-rich deck is advantageous to the player because the dealer is more likely to bust.  Therefore, bet "
    "more aggressively when you know or feel the remaining deck has a higher ratio of 10-value cards (example: if "
    "you see an unusually high number of low cards being dealt early in the deck then raise your bet on the next "
    "deal).\n\n%s";
constexpr const char* kPoorFormat =
    "%s\n\nA 10-poor deck is advantageous to the house because the dealer is less likely to bust.  Therefore, bet "
    "conservatively when you know or feel the remaining deck has a lower ratio of 10-value cards (example: if you "
    "see an unusually high number of 10-value cards being dealt early in the deck then lower your bet on the next "
    "deal).\n\n%s";
constexpr const char* kNeutralFormat = "%s\n\nA 10-neutral deck warrants betting as you normally would.\n\n%s";

constexpr const char* kChoicesIntro =
    "It is now your turn to choose an action.  You may choose one of the following: \n\n";
constexpr const char* kChoiceHit = "Hit: Select this action to receive another card from the deck.\n";
constexpr const char* kChoiceStand = "Stand: Select this action to stop any further play on your current hand.\n";
constexpr const char* kChoiceDouble =
    "Double Down: Select this action to double your original bet and accept only one more card from the deck.\n";
constexpr const char* kChoiceSplit =
    "Split: Select this action to split the pair in your current hand into two new separate hands.\n";
constexpr const char* kChoiceSurrender =
    "Surrender: Select this action to pay half your original bet and leave the game.";

constexpr const char* kVeryStrong = "Very Strong";
constexpr const char* kStrong = "Strong";
constexpr const char* kNeutral = "Neutral";
constexpr const char* kWeak = "Weak";
constexpr const char* kVeryWeak = "Very Weak";

constexpr int32_t kAceUp = 11;
constexpr int32_t kTenUp = 10;
constexpr int32_t kHoleCard = 10;         // the dealer's expected hole card
constexpr int32_t kReasonStandOn16 = 40;  // R40 reads the dealer's 20 whatever the up-card

// Finds the end of the text already in the buffer and writes behind it, so out must hold a
// terminated string before the first call. Text that does not fit is cut and still terminated; a
// full buffer is left as it is.
void Append(char* out, int32_t size, const char* text) {
  const size_t used = std::strlen(out);
  if (used + 1 >= static_cast<size_t>(size)) return;
  std::snprintf(out + used, static_cast<size_t>(size) - used, "%s", text);
}

}  // namespace

// The cuts give 5 and up, 2 to 4, -1 to 1, -4 to -2, and -5 and below. BetStrategyWord uses the
// same cuts and BettingAdviceText picks its page at 2 and -1, so a cut moved here has to move
// there too or the page contradicts itself.
const char* DeckRichnessWord(int32_t t) {
  if (t >= 5) return "very 10-rich";
  if (t >= 2) return "10-rich";
  if (t >= -1) return "10-neutral";
  if (t >= -4) return "10-poor";
  return "very 10-poor";
}

const char* BetStrategyWord(int32_t t) {
  if (t >= 5) return "very aggressive";
  if (t >= 2) return "aggressive";
  if (t >= -1) return "normal";
  if (t >= -4) return "conservative";
  return "very conservative";
}

void BettingAdviceText(int32_t trueCount, char* out, int32_t size) {
  char summary[kAdviceTextSize];
  std::snprintf(summary, sizeof summary, "Current Deck(s): %s\nBet Strategy: %s\nTrue Count: %hd",
                DeckRichnessWord(trueCount), BetStrategyWord(trueCount), static_cast<short>(trueCount));
  const char* format = trueCount >= 2 ? kRichFormat : (trueCount >= -1 ? kNeutralFormat : kPoorFormat);
  std::snprintf(out, static_cast<size_t>(size), format, kIntroduction, summary);
}

void ActionChoicesText(bool canDouble, bool canSplit, bool canSurrender, char* out, int32_t size) {
  if (size <= 0) return;
  out[0] = '\0';
  Append(out, size, kChoicesIntro);
  Append(out, size, kChoiceHit);
  Append(out, size, kChoiceStand);
  if (canDouble) Append(out, size, kChoiceDouble);
  if (canSplit) Append(out, size, kChoiceSplit);
  if (canSurrender) Append(out, size, kChoiceSurrender);
}

// The first match wins. Soft 17 is Strong because the soft test comes before the one for 17, while
// hard 17 is Neutral. What falls through to the end is hard 13 to 16.
const char* PlayerStatus(int32_t b, bool soft) {
  if (b >= 20 || b == 10 || b == 11) return kVeryStrong;
  if (b == 18 || b == 19 || b == 8 || b == 9 || (soft && b >= 12 && b <= 19)) return kStrong;
  if (b == 17 || b == 12 || b == 7) return kNeutral;
  if (b <= 6) return kWeak;
  return kVeryWeak;
}

const char* DealerStatus(int32_t u) {
  if (u >= 10) return kVeryStrong;
  if (u >= 8) return kStrong;
  if (u == 7 || u == 2) return kNeutral;
  if (u <= 4) return kWeak;
  return kVeryWeak;
}

const char* RecommendationText(int32_t action, bool hardHand, Chart* chart) {
  switch (action) {
    case kActionStand:
      *chart = hardHand ? Chart::kHardHitStand : Chart::kSoftHitStand;
      return "Stand";
    case kActionHit:
      *chart = hardHand ? Chart::kHardHitStand : Chart::kSoftHitStand;
      return "Hit";
    case kActionDouble:
      *chart = hardHand ? Chart::kHardDoubling : Chart::kSoftDoubling;
      return "Double Down";
    case kActionSplit:
      *chart = Chart::kPairs;
      return "Split";
    case kActionSurrender:
      *chart = Chart::kSurrender;
      return "Surrender";
    default:
      *chart = Chart::kNone;
      return "";
  }
}

// The flags say what the hand may do, not what was recommended, and the order in which a case
// tests them decides which reason wins. Hard 16 against a ten gives 37 if it can be split, else 38
// if surrender is open, else 40. The ace counts as 11, so a test such as u >= 9 takes it in.
int32_t ReasonIndex(int32_t b, int32_t u, bool soft, bool split, bool dbl, bool surrender) {
  const bool ace = u == kAceUp;
  switch (b) {
    case 4:
      return split ? (u <= 7 ? 1 : 2) : 3;
    case 5:
    case 7:
      return 3;
    case 6:
      return split ? (u <= 7 ? 4 : 5) : 3;
    case 8:
      if (!split) return 3;
      return u <= 4 ? 6 : (u <= 6 ? 7 : 8);
    case 9:
      return dbl && u >= 3 && u <= 6 ? 9 : 3;
    case 10:
      if (split) return u <= 9 ? 10 : 11;
      if (dbl) return u <= 9 ? 12 : 13;
      return 3;
    case 11:
      if (dbl) return ace ? 15 : 14;
      return 3;
    case 12:
      // Two aces and two sixes both total 12, so soft is tested before split; otherwise aces would
      // get the reasons for sixes.
      if (soft) return 16;
      if (split) return u <= 6 ? 17 : (ace ? 19 : 18);
      return u <= 3 ? 20 : (u <= 6 ? 21 : (ace ? 23 : 22));
    case 13:
      if (soft) return dbl && (u == 5 || u == 6) ? 24 : 3;
      return u <= 3 ? 25 : (u <= 6 ? 26 : (ace ? 28 : 27));
    case 14:
      if (soft) return dbl && (u == 5 || u == 6) ? 24 : 3;
      if (split) return u <= 7 ? 29 : (ace ? 31 : 30);
      return u <= 6 ? 32 : (ace ? 34 : 33);
    case 15:
    case 16:
      if (soft) {
        if (u <= 3) return 3;
        if (u <= 6) return dbl ? 24 : 3;
        return dbl ? 35 : 3;
      }
      if (b == 15) {
        if (u <= 6) return 32;
        if (u == kTenUp && surrender) return 36;
        return ace ? 34 : 27;
      }
      if (split) return 37;
      if (u <= 6) return 32;
      if (u >= 9 && surrender) return 38;
      if (u <= 9) return 39;
      return ace ? 34 : 40;
    case 17:
      if (!soft) return 44;
      if (u == 2) return 41;
      if (u <= 6) return dbl ? 42 : 41;
      return 43;
    case 18:
      if (soft) {
        if (u == 2) return 45;
        if (u <= 6) return dbl ? 46 : 47;
        if (u <= 8) return dbl ? 48 : 49;
        return ace ? 51 : 50;
      }
      if (!split) return 44;
      if (u <= 6) return 52;
      if (u <= 9) return 53 + (u - 7);
      return 56;
    case 19:
      return soft ? 57 : 44;
    case 20:
      if (soft) return 58;
      return split ? 59 : 44;
    case 21:
      return 60;
    default:
      return 0;
  }
}

void ReasonText(char* out, int32_t size, int32_t b, int32_t u, bool soft, bool split, bool dbl, bool surrender) {
  if (size <= 0) return;
  const int32_t index = ReasonIndex(b, u, soft, split, dbl, surrender);
  const int32_t dealer = index == kReasonStandOn16 ? 20 : u + kHoleCard;
  char number[16];
  std::snprintf(number, sizeof number, "%d", dealer);
  // The one field of a reason is its "%hd"; everything else is copied as it is.
  const char* text = kReasonTexts[index];
  const char* field = std::strstr(text, "%hd");
  out[0] = '\0';
  if (field == nullptr) {
    Append(out, size, text);
    return;
  }
  // The reason is passed as an argument, not as the format, so any other percent sign in it comes
  // out unchanged. The precision copies what stands before the field, and field + 3 steps over the
  // three characters of "%hd". An up-card of 6 puts 16 there.
  std::snprintf(out, static_cast<size_t>(size), "%.*s%s%s", static_cast<int>(field - text), text, number, field + 3);
}

ChartCell ChartCellOf(Chart chart, int32_t b, int32_t u, bool soft) {
  int32_t row = 0;
  switch (chart) {
    case Chart::kSoftDoubling:
      row = b >= 19 ? 0 : (b >= 17 ? 1 : (b >= 15 ? 2 : 3));
      break;
    case Chart::kHardHitStand:
      row = b >= 17 ? 0 : (b >= 13 ? 1 : (b == 12 ? 2 : 3));
      break;
    case Chart::kSoftHitStand:
      // The chart's rows: soft 19 to 21 stand, soft 18, soft 12 to 17 hit.
      row = b >= 19 ? 0 : (b == 18 ? 1 : 2);
      break;
    case Chart::kPairs:
      // Halving the total gives the card: tens (20) land on row 1, sixes (12) on row 5 and twos
      // (4) on row 9. Aces total a soft 12 and would land on the row of the sixes without the soft
      // test.
      row = soft ? 0 : 11 - b / 2;
      break;
    case Chart::kSurrender:
      row = b >= 17 ? 0 : (b == 16 ? 1 : (b == 15 ? 2 : 3));
      break;
    case Chart::kHardDoubling:
      row = b >= 12 ? 0 : (b <= 8 ? 4 : 12 - b);
      break;
    case Chart::kNone:
      break;
  }
  // A two lands in column 0 and an ace, as 11, in column 9. For Chart::kNone the row stays 0, so
  // the cell means something only together with a real chart.
  return ChartCell{row, u - 2};
}

void MakePlayAdvice(const AdviceQuestion& q, PlayAdvice* out) {
  // The two totals differ when an ace counts as 11, as with ace and six: hard 7, best 17.
  const bool soft = q.hard != q.best;
  Chart chart = Chart::kNone;
  const char* word = RecommendationText(q.action, q.hard == q.best, &chart);
  // Half the page size, so that even a reason cut to fit here leaves room in the page for the
  // lines around it.
  char reason[kAdviceTextSize / 2];
  ReasonText(reason, sizeof reason, q.best, q.upCard, soft, q.canSplit, q.canDouble, q.canSurrender);
  char upCard[8];
  if (q.upCard == kAceUp) {
    std::snprintf(upCard, sizeof upCard, "A");
  } else {
    std::snprintf(upCard, sizeof upCard, "%hd", static_cast<short>(q.upCard));
  }
  std::snprintf(out->text, sizeof out->text,
                "Your hand: %s %hd\nYour status: %s\nDealer's up-card: %s\nDealer's status: %s\n\nRecommendation: "
                "%s\nReason: %s",
                soft ? "Soft" : "Hard", static_cast<short>(q.best), PlayerStatus(q.best, soft), upCard,
                DealerStatus(q.upCard), word, reason);
  out->chart = chart;
  out->cell = ChartCellOf(chart, q.best, q.upCard, soft);
}

}  // namespace bj
