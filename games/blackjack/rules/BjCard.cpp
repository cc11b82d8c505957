/*
 * Reverses CardByte for valid bytes: 0x1C gives a king of suit 0; a refused byte writes neither
 * output.
 */
#include "games/blackjack/rules/BjCard.h"

namespace bj {

bool DecodeCardByte(uint8_t cardByte, int32_t* rank, int32_t* suit) {
  const int32_t low = cardByte & 0x0F;
  const int32_t high = cardByte >> 4;
  if (low >= kRanksPerSuit || high < 1 || high > kSuits) return false;
  *rank = low == 0 ? kAce : low + 1;
  *suit = high - 1;
  return true;
}

}  // namespace bj
