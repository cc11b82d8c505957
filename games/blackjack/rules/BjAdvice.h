#pragma once
// The texts of the tutorial's advice at the blackjack table: how to bet for the
// true count, which actions are open, and the recommendation for a hand with
// its reason and the strategy chart it comes from, with the cell to mark.

#include <cstdint>

namespace bj {

/// The strategy charts the advice shows (picture numbers of the charts).
inline constexpr int32_t kChartSoftDoubling = 5043;
inline constexpr int32_t kChartHardHitStand = 5044;
inline constexpr int32_t kChartSoftHitStand = 5045;
inline constexpr int32_t kChartPairs = 5046;
inline constexpr int32_t kChartSurrender = 5047;
inline constexpr int32_t kChartHardDoubling = 5048;
/// One chart cell in pixels, and where cell (0, 0) lies from the chart's origin.
inline constexpr int32_t kChartCellWidth = 14;
inline constexpr int32_t kChartCellHeight = 18;
inline constexpr int32_t kChartMarkerX = 39;
inline constexpr int32_t kChartMarkerY = 60;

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

/// The word of an action code and the chart it is read from; "" and chart 0
/// for a code outside 0..4.
const char* RecommendationText(int32_t action, bool hardHand, int32_t* chart);
/// Which reason (1..60) applies; 0 for a total outside 4..21.
int32_t ReasonIndex(int32_t best, int32_t upCard, bool soft, bool canSplit, bool canDouble, bool canSurrender);
/// The reason's text with the dealer's expected total filled in.
void ReasonText(char* out, int32_t size, int32_t best, int32_t upCard, bool soft, bool canSplit, bool canDouble,
                bool canSurrender);
/// The pixel offset of a chart's cell for a total and an up-card; `soft` tells
/// a pair of aces (soft 12) from a pair of sixes on the pair chart.
void ChartCell(int32_t chart, int32_t best, int32_t upCard, bool soft, int32_t* x, int32_t* y);

/// The whole strategy page for a hand.
struct PlayAdvice {
  char text[kAdviceTextSize];
  int32_t chart;    // the chart picture
  int32_t markerX;  // where the cell marker stands on the page (chart origin based)
  int32_t markerY;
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
