#pragma once
// Cards written the way a player reads them ("Th", "As", "2c", "Jk" for the
// joker) for the video poker tests.

#include <string>
#include <vector>

#include "games/videopoker/rules/VPCards.h"

namespace vptest {

/// Suits in deck order: c, d, h, s.
inline videopoker::Card ParseCard(const std::string& text) {
  if (text == "Jk") return videopoker::Card{videopoker::kJokerRank, videopoker::kJokerSuit};
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "cdhs";
  return videopoker::Card{static_cast<int8_t>(ranks.find(text[0]) + 2), static_cast<int8_t>(suits.find(text[1]))};
}

/// "Th Jh Qh Kh Ah" as a hand dealt to positions 0..4 in that order.
inline videopoker::VPHand ParseHand(const std::string& text) {
  videopoker::VPHand hand;
  size_t at = 0;
  int32_t position = 0;
  while (at < text.size()) {
    const size_t end = text.find(' ', at);
    const std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!word.empty()) hand.AddSorted(ParseCard(word), position++);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return hand;
}

/// The cards of a hand at the given hand indices, as text sorted by the text.
inline std::string CardText(const videopoker::Card& c) {
  if (c.IsJoker()) return "Jk";
  return std::string(1, "23456789TJQKA"[c.rank - 2]) + "cdhs"[c.suit];
}

}  // namespace vptest
