#pragma once
// The texts of the tutorial's advice at the blackjack table: how to bet for the
// true count, which actions are open, and the recommendation for a hand with
// its reason and the strategy chart it comes from, with the cell to mark (the
// table draws the charts and the marker).

#include <cstdint>

namespace bj {

/// The strategy charts the advice reads its recommendation from.
enum class Chart : int32_t { kNone, kSoftDoubling, kHardHitStand, kSoftHitStand, kPairs, kSurrender, kHardDoubling };

/// A cell of a strategy chart: its row from the top, and its column by the
/// dealer's up-card (2 first, the ace last).
struct ChartCell {
  int32_t row = 0;
  int32_t column = 0;
};

inline constexpr int32_t kReasonCount = 60;
/// Reason 1..60 at its index; index 0 is "".
extern const char* const kReasonTexts[kReasonCount + 1];

/// The size of the buffers the advice texts are built in.
inline constexpr int32_t kAdviceTextSize = 1024;

/// The betting advice page for the true count at the start of the round.
void BettingAdviceText(int32_t trueCount, char* out, int32_t size);
/// The deck and bet words of the betting advice for a true count.
const char* DeckRichnessWord(int32_t trueCount);
const char* BetStrategyWord(int32_t trueCount);

/// The "Play" page: the actions open to the hand.
void ActionChoicesText(bool canDouble, bool canSplit, bool canSurrender, char* out, int32_t size);

/// "Very Strong" ... "Very Weak" of the player's best total.
const char* PlayerStatus(int32_t best, bool soft);
/// "Very Strong" ... "Very Weak" of the dealer's up-card value (2..11).
const char* DealerStatus(int32_t upCard);

/// The word of an action code and the chart it is read from; "" and no chart
/// for a code outside 0..4.
const char* RecommendationText(int32_t action, bool hardHand, Chart* chart);
/// Which reason (1..60) applies; 0 for a total outside 4..21.
int32_t ReasonIndex(int32_t best, int32_t upCard, bool soft, bool canSplit, bool canDouble, bool canSurrender);
/// The reason's text with the dealer's expected total filled in.
void ReasonText(char* out, int32_t size, int32_t best, int32_t upCard, bool soft, bool canSplit, bool canDouble,
                bool canSurrender);
/// The cell of a chart for a total and an up-card; `soft` tells a pair of aces
/// (soft 12) from a pair of sixes on the pair chart.
ChartCell ChartCellOf(Chart chart, int32_t best, int32_t upCard, bool soft);

/// The whole strategy page for a hand.
struct PlayAdvice {
  char text[kAdviceTextSize];
  Chart chart;     // the chart it comes from
  ChartCell cell;  // the cell the marker stands on
};

/// The hand as the advice sees it and what the table allows it.
struct AdviceQuestion {
  int32_t best;     // best total
  int32_t hard;     // hard total
  int32_t upCard;   // dealer's up-card value, 2..11
  int32_t action;   // the advisor's answer
  bool canSplit;
  bool canDouble;
  bool canSurrender;
};

void MakePlayAdvice(const AdviceQuestion& question, PlayAdvice* out);

}  // namespace bj
