/*
 * Builds the advice page as one string, choosing the draw or the stud text by the game's family.
 * The draw text depends on the round: before the draw it judges the reader's own hand, afterwards
 * it reads each computer opponent from two facts, the bet before the draw and the number of cards
 * drawn. The stud text works from up cards, in up to three parts: best hand showing, lowest hand
 * showing when the game is not high only, and possible threats. Seats out of the hand are skipped
 * throughout.
 */
#include "poker/game/StrategyHints.h"

#include <cstdio>

namespace poker {
namespace {

HandValue HighValue(const CardSet& cards) { return cards.EvaluateHand(1, 1, 1, 1, 0, 0, 0); }
// The smaller value is the better low, so StudText keeps the minimum here and the maximum of
// HighValue.
HandValue LowValue(const CardSet& cards) { return cards.EvaluateHand(0, 1, 1, 0, 0, 0, 0); }

// An all-in player can no longer bet but still competes for the pot, so it counts as in the hand.
// The null test must come first, since the other tests read through the pointer.
bool InHand(const PokerPlayer* p) {
  return p && p->GetKind() != kEmptySeat && (p->IsPlaying() == kInHand || p->IsPlaying() == kAllInPlaying);
}

std::string Printf(const char* format, const char* a, const char* b = "") {
  // The first snprintf call only measures the text, so names of any length fit. The second passes
  // size() + 1 because it also writes the terminating zero, which lands on the string's own
  // terminator. A format with a single %s simply leaves `b` unused.
  std::string out(std::snprintf(nullptr, 0, format, a, b), '\0');
  std::snprintf(out.data(), out.size() + 1, format, a, b);
  return out;
}

// A hand has a single category, so at most one of these tests matches and their order does not
// matter. A category not tested here ends in the High Card text.
std::string HighDrawBeforeText(HandCategory c) {
  const char* made = nullptr;
  if (c == kStraightFlush) made = "a Straight Flush";
  if (c == kFullHouse) made = "a Full House";
  if (c == kFlush) made = "a Flush";
  if (c == kStraight) made = "a Straight";
  if (c == kFourOfAKind) made = "Four of a Kind";
  if (c == kThreeOfAKind) made = "Three of a Kind";
  if (made) {
    return Printf("You have %s.\n\nRaise only if two players or more past the blind raise are still in.  These "
                  "players will likely stay in since they already invested on call bet (calling the blind raise).\n\n"
                  "Otherwise, Call.  You don't want to scare away your revenue.",
                  made);
  }
  if (c == kTwoPair) {
    return "You have Two Pair.\n\nCall or Raise.\n\nYou might want to consider raising to drive a few people our and "
           "increase your odds of winning.";
  }
  if (c == kPair) {
    return "You have One Pair.\n\nCall if you have a high pair.\n\nYou may want to Fold if your pair is not high (but "
           "stay in if you have a four-card Flush or Straight opportunity).";
  }
  return "You have a High Card hand.\n\nUnless you are playing with only a few other players, you should generally "
         "Fold in this situation, since it usually takes at least Two Pair to win, and you're a long way from "
         "that.\n\nHowever, there are two exceptions to this rule.  If you have four cards of the same suit, you will "
         "probably want to stay in to go for a Flush.  Similarly, if you have four cards in sequence, you will "
         "probably want to stay in to go for a Straight (outside draw).";
}

// `put` tells whether the player bet freely before the draw, which makes the reading stronger: one
// card drawn suggests Two Pair or Three of a Kind after a free bet, but only perhaps Two Pair
// after a forced one. Standing pat reads the same either way, and a count outside 0 to 3 adds no
// reading.
const char* HighDrawReading(int32_t drawn, bool put) {
  switch (drawn) {
    case 0:
      return "Likely has a Straight, a Flush, or is bluffing.  Could have a Full House, 4 Of a Kind, or Two Pair.  "
             "May have a Straight Flush, but probably not.";
    case 1:
      return put ? "Likely had Two Pair, Three of a Kind (with a deceiving singleton), or is bluffing.  Could be have "
                   "been going for a Straight or a Flush.  May have Four of a Kind, but probably not."
                 : "May have had Two Pair.  Could be have been going for a Straight or a Flush.  May have Four of a "
                   "Kind, but probably not.";
    case 2:
      return put ? "Likely had Three of a Kind or is bluffing.  Could have had One Pair, keeping a high card kicker.  "
                   "Perhaps was going for a longshot Flush."
                 : "Likely had One Pair with a high card kicker.  Could have had Three of a Kind.  Perhaps was going "
                   "for a longshot Flush.";
    case 3: return put ? "Likely had a high Pair." : "May have had a Pair.  May have only had two unpaired high cards.";
    default: return "";
  }
}

// The fewer cards drawn, the better the low already held. The free bet tightens the estimate only
// for 0 or 1 card drawn, for example from 10-High to 9-High for a player standing pat.
const char* LowballReading(int32_t drawn, bool put) {
  switch (drawn) {
    case 0: return put ? "Likely has 9-High or lower." : "Likely has 10-High or lower.";
    case 1: return put ? "Likely had a 4-card 8-High or lower." : "Likely had a 4-card 10-High or lower.";
    case 2: return "Likely had a 3-card 7-High or lower.";
    case 3: return "Only had two low cards to keep.  This player is in bad shape.";
    default: return "";
  }
}

std::string DrawText(PokerGame& game, int32_t drawRound, const SeatNameFn& name) {
  const bool high = game.GetHighLow() == kHighWins;
  if (drawRound == 0) {
    const PokerPlayer* me = game.GetCurrentPlayer();
    if (!high) {
      return "Before the draw, you will usually want to stay in only if you have four cards ranked 8 or lower (with "
             "no pairs among those four cards).  In some cases you might stretch this to allow a 9 or 10 amoung "
             "those four cards.\n\nIn general, with eight players at the table, look for a 9-High or better low hand "
             "to win.";
    }
    // Without a current player the page falls back to the High Card advice instead of reading a
    // null pointer.
    return HighDrawBeforeText(me ? HighValue(me->GetHandSet()).GetCategory() : kHighCard);
  }
  std::string text =
      "Base your play on what the other players did in the first betting round and in the draw.  These give clues to "
      "their hand types.  Here is a summary:";
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PokerPlayer* p = game.GetPlayer(seat);
    // Human seats are left out, so the summary covers computer players only.
    if (!InHand(p) || p->GetKind() == kHumanPlayer) continue;
    const bool put = p->GetBetBeforeDraw() != 0;
    text += Printf("\n\n%s: %s and ", name(seat).c_str(), put ? "Made an unforced bet" : "Made only a forced bet");
    const int32_t drawn = p->GetCardsDrawn();
    if (drawn == 0) {
      text += "stood pat.\n";
    } else {
      // Room enough for any 32-bit count: the longest text takes 18 characters and the terminator.
      char piece[32];
      std::snprintf(piece, sizeof piece, "drew %d.\n", drawn);
      text += piece;
    }
    text += high ? HighDrawReading(drawn, put) : LowballReading(drawn, put);
  }
  return text;
}

std::string StudText(PokerGame& game, const SeatNameFn& name) {
  std::string text;
  int32_t best = -1;
  HandValue bestValue;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PokerPlayer* p = game.GetPlayer(seat);
    if (!InHand(p)) continue;
    const HandValue v = HighValue(p->GetUpCards());
    // The `best < 0` test takes the first seat before bestValue means anything. Equal hands do not
    // replace it, so the lowest seat number wins a tie.
    if (best < 0 || v > bestValue) best = seat, bestValue = v;
  }
  if (best >= 0) {
    PokerPlayer& p = *game.GetPlayer(best);
    const bool wasShown = p.GetHandCaption().shown;
    // The hand's name is obtained by letting the seat write its own caption. The text is copied
    // into a string before the caption is hidden again, and a caption that was already showing
    // stays visible.
    p.ShowHandName(bestValue.GetCategory());
    const std::string hand = p.GetHandCaption().text;
    if (!wasShown) p.HideHandCaption();
    text += Printf("Highest Hand Showing: [%s] %s\n", name(best).c_str(), hand.c_str());
  }
  if (game.GetHighLow() != kHighWins) {
    int32_t lowest = -1, upCount = 0;
    HandValue lowValue;
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PokerPlayer* p = game.GetPlayer(seat);
      if (!InHand(p)) continue;
      const CardSet up = p->GetUpCards();
      const HandValue v = LowValue(up);
      upCount = up.GetCount();
      if (lowest < 0 || v < lowValue) lowest = seat, lowValue = v;
    }
    // The limit for naming a low hand: 8-7-6-5 or better. A seat showing a 9 as its highest card
    // is over it and gets no line, even when it is the lowest at the table.
    constexpr HandValue kEightLow{kHighCard, kHandRankEight, kHandRankSeven, kHandRankSix, kHandRankFive};
    if (lowest >= 0) {
      PokerPlayer& p = *game.GetPlayer(lowest);
      const bool wasShown = p.GetSecondHandCaption().shown;
      p.ShowSecondHandCaption(lowValue);
      const std::string hand = p.GetSecondHandCaption().text;
      if (!wasShown) p.HideSecondHandCaption();
      if (upCount >= 2 && lowValue <= kEightLow) {
        text += Printf("Lowest Hand Showing: [%s] %s\n", name(lowest).c_str(), hand.c_str());
      }
    }
  }
  const PokerPlayer* me = game.GetCurrentPlayer();
  // Threats are listed only once the reader holds five cards.
  if (me && me->GetHandSet().GetCount() >= 5) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PokerPlayer* p = game.GetPlayer(seat);
      if (!InHand(p)) continue;
      const CardSet up = p->GetUpCards();
      const HandCategory c = HighValue(up).GetCategory();
      const char* label = "";
      // Later tests overwrite earlier ones, so a seat gets one label at most. Three suited up
      // cards that also leave no more than one straight gap read "Straight?", not "Flush?".
      // Reordering these lines would change which threat is named.
      if (c == kThreeOfAKind) label = "Four of a Kind?  Full House?";
      if (c == kTwoPair) label = "Full House?";
      if (up.MaxSuitCount() >= 3) label = "Flush?";
      if (up.CountStraightGaps() <= 1) label = "Straight?";
      // An empty label means no threat was found, and the seat gets no line.
      if (*label) text += Printf("\n%s: %s", name(seat).c_str(), label);
    }
  }
  return text;
}

}  // namespace

std::string ComposeStrategyText(PokerGame& game, int32_t drawRound, const SeatNameFn& name) {
  if (game.GetFamily() == kFamilyDraw) return DrawText(game, drawRound, name);
  if (game.GetFamily() == kFamilyStud) return StudText(game, name);
  return {};
}

}  // namespace poker
