// The advice texts shown in the tutorial panel while the player holds: what
// to hold and why it pays.

#include <cstddef>

#include "games/videopoker/rules/VPBestHandAI.h"

namespace videopoker {
namespace {

// Ends the play sentence and leaves one empty line before the reason. It has to be a macro: the
// compiler joins only neighbouring string literals, so a const char* constant between two quoted
// parts would not compile. Each entry becomes a single literal, with nothing to assemble at run
// time.
#define BLANK "\n\n"
// Puts the reason on the very next line, with no empty line between. Entries 13, 14 and 36 use it,
// so code that wants to part the sentence from the reason should look for the "Reason:" label,
// which each non-empty entry has, and not for a double newline.
#define LINE "\n"

// The place in the list is the advice index; the numbers in the comments are not checked by the
// compiler. Inserting or dropping an entry renumbers all that follow, and AdviceText names 36, 43
// and 44 directly. A lost comma does the same damage: two literals merge, later entries move down
// by one and the last slot becomes null, because a short list still compiles. A list longer than
// kAdviceCount does not. Entry 48 is empty but must stay, so that 49 to 52 keep their numbers.
constexpr const char* kTexts[kAdviceCount] = {
    /* 0 */ "All garbage: Discard and draw five cards." BLANK
    "Reason: Nothing in this hand is worth keeping. Five fresh cards give you the best chance at a paying hand.",
    /* 1 */ "Pat hand: Stand" BLANK
    "Reason: You already hold a paying hand that no draw is likely to beat. Keep all five cards.",
    /* 2 */ "Four cards to a Royal Flush: Draw one card." BLANK
    "Reason: One card in 47 completes the top prize, and many of the others still pay. Nothing else in the hand "
    "comes close to this draw.",
    /* 3 */ "Four cards to a Royal Flush with one or two wild cards: Draw one." BLANK
    "Reason: The wild cards already fill the gaps. The draw can make a wild royal flush, and straight flushes, "
    "flushes and straights come often.",
    /* 4 */ "Four cards to a Joker Royal Flush: Draw one." BLANK
    "Reason: The joker stands in for the missing card. A joker royal pays a large prize and the draw also makes "
    "flushes and straights.",
    /* 5 */ "Three cards to a Royal Flush: Draw two cards." BLANK
    "Reason: Three suited high cards are worth more than a small pair or a flush draw. The royal is rare, but "
    "flushes, straights and high pairs come along the way.",
    /* 6 */ "Three cards to a Royal Flush with one wild card: Draw two cards." BLANK
    "Reason: With the wild card you are four cards toward a royal flush. Straight flushes, flushes and three of a "
    "kind are also in reach.",
    /* 7 */ "Two cards to a Royal Flush: Draw three cards." BLANK
    "Reason: Two suited high cards keep a chance at the royal flush and at a paying pair. They beat drawing five.",
    /* 8 */ "Two cards to a Royal Flush with Jack, Queen, or King high: Draw three cards." BLANK
    "Reason: These cards can pair for a win and leave the most room for a straight or a royal flush.",
    /* 9 */ "Four cards to a Straight Flush (inside or outside draw): Draw one card." BLANK
    "Reason: One card makes a straight flush, and several more make a flush or a straight. The draw is worth more "
    "than any small win it replaces.",
    /* 10 */ "Four cards to a Straight Flush with one wild card (inside or outside draw): Draw one card." BLANK
    "Reason: The wild card fills a gap. Straight flushes, flushes and straights are all live on the draw.",
    /* 11 */ "Four cards to a one or two Deuce Straight Flush (inside or outside draw): Draw one card." BLANK
    "Reason: The deuces fill the gaps. Many cards complete a straight flush, a flush or a straight.",
    /* 12 */ "Three cards to a Straight Flush (inside or outside draw): Draw two cards." BLANK
    "Reason: Three suited cards close together leave several ways to a straight flush, a flush or a straight.",
    /* 13 */ "Three cards to a Straight Flush (outside draw): Draw two cards." LINE
    "Reason: Connected suited cards can be completed at either end, which gives the most straight flush chances.",
    /* 14 */ "Three cards to a Straight Flush (inside draw): Draw two cards." LINE
    "Reason: One gap is still easy to fill, and the flush and straight chances make this worth more than drawing "
    "five.",
    /* 15 */ "Three cards to a Straight Flush (double inside draw): Draw two cards." BLANK
    "Reason: Two gaps make the straight flush harder, but the flush chance alone beats drawing five cards.",
    /* 16 */ "Three cards to a Straight Flush with a 10 or Jack high (inside or outside draws): Draw two cards." BLANK
    "Reason: These cards reach toward both a straight flush and the high cards that pay as a pair.",
    /* 17 */ "Three cards to a Straight Flush with one wild card: Draw two cards." BLANK
    "Reason: The wild card makes this a strong draw to a straight flush, a flush or a straight.",
    /* 18 */ "Two cards to a Straight Flush: Draw three cards." BLANK
    "Reason: Two connected suited cards keep more winning draws than five new cards.",
    /* 19 */ "Four of a Kind: Draw one card." BLANK
    "Reason: The four of a kind is already paid. Drawing the fifth card costs nothing and can make a bigger hand.",
    /* 20 */ "Four of a Kind with a Joker: Draw one card." BLANK
    "Reason: The win is made. The last card can only add a chance at five of a kind.",
    /* 21 */ "Four of a Kind with one or two wild cards: Draw one card." BLANK
    "Reason: The four of a kind is made. The fifth card can turn it into five of a kind.",
    /* 22 */ "Four wild cards: Draw one card." BLANK
    "Reason: Four deuces pay a big prize whatever the fifth card is. Draw for the chance at the top prize.",
    /* 23 */ "Four cards to a Straight: Draw one card." BLANK
    "Reason: Eight cards complete an open straight. The straight pays more than the high card you give up.",
    /* 24 */ "Four cards to a Straight (outside draw): Draw one card." BLANK
    "Reason: Either end completes the straight, so eight cards in the deck make it.",
    /* 25 */ "Four cards to a Straight (inside draw): Draw one card." BLANK
    "Reason: Only four cards fill the gap, but the straight still pays more than drawing to nothing.",
    /* 26 */ "Four cards to a Straight with a Jack, Queen, or King high: Draw one card." BLANK
    "Reason: The straight is open and the high cards can still pair for a win.",
    /* 27 */ "Four cards to a Straight with Ace high (inside draw): Draw one card." BLANK
    "Reason: Four high cards can pair for a win or fill the straight; both pay.",
    /* 28 */ "Four cards to a Straight with two or three high cards (outside draw): Draw one card." BLANK
    "Reason: Eight cards make the straight and the high cards can pair for a win as well.",
    /* 29 */ "Four cards to a Straight with fewer than two high cards (outside draw): Draw one card." BLANK
    "Reason: An open straight draw is still better than a lone high card or nothing.",
    /* 30 */ "Four cards to a Straight with an Ace (inside draw): Draw one card." BLANK
    "Reason: The ace can pair for a win and four cards fill the straight.",
    /* 31 */ "Four cards to a Straight with fewer than three high cards (outside draw): Draw one card." BLANK
    "Reason: The open straight draw is worth more than breaking it for a pair chance.",
    /* 32 */ "Four cards to a Straight with three high cards (outside draw): Draw one card." BLANK
    "Reason: The straight is open at both ends and the high cards pair for a win too.",
    /* 33 */ "Four cards to a Straight with three high cards (inside draw): Draw one card." BLANK
    "Reason: The high cards can pair for a win and four cards fill the straight.",
    /* 34 */ "Four cards to a Straight with one wild card: Draw one card." BLANK
    "Reason: The wild card fills a gap, so many cards complete the straight.",
    /* 35 */ "Four cards to a Flush: Draw one card." BLANK
    "Reason: Nine cards complete the flush, which pays far more than a small pair would.",
    /* 36 */ "Four cards to a Flush with one wild card (inside or outside draw): Draw one card." LINE
    "Reason: The wild card counts in the suit. Nine cards complete the flush and a straight flush can come too.",
    /* 37 */ "Four cards to a Joker Flush with Ace or King: Draw one card." BLANK
    "Reason: The joker completes the suit. The flush is likely and the high card can pair for a win.",
    /* 38 */ "Three cards to a Flush: Draw two cards." BLANK
    "Reason: Three suited cards give a small flush chance, which beats drawing five.",
    /* 39 */ "Three of a Kind: Draw two cards." BLANK
    "Reason: The win is made. Two new cards can make a full house or four of a kind.",
    /* 40 */ "Three of a Kind with one wild card: Draw two cards." BLANK
    "Reason: The three of a kind is made with the wild card. Two new cards can make four or five of a kind.",
    /* 41 */ "Three wild cards and two garbage cards: Draw two cards." BLANK
    "Reason: Three wild cards already make four of a kind. Keep them alone to reach for bigger hands.",
    /* 42 */ "Two Pair: Draw one card." BLANK
    "Reason: The two pair is paid. The last card can make a full house.",
    /* 43 */ "Pair of Jacks or better: Draw three cards." BLANK
    "Reason: The pair is already a winner. Three new cards can make two pair, three of a kind or better.",
    /* 44 */ "Joker plus King or better: Draw three cards." BLANK
    "Reason: The joker pairs the high card, which already pays. The draw can improve it.",
    /* 45 */ "Low pair: Draw three cards." BLANK
    "Reason: A low pair does not pay yet, but it makes two pair or three of a kind more often than any other "
    "draw.",
    /* 46 */ "One Pair: Draw three cards." BLANK
    "Reason: The pair is the start of three of a kind, a full house or four of a kind.",
    /* 47 */ "Two wild cards and three garbage cards: Draw three cards." BLANK
    "Reason: Two wild cards already make three of a kind. Keep only them.",
    /* 48 */ "",
    /* 49 */ "One wild card plus garbage: Draw four cards." BLANK
    "Reason: The wild card is the most valuable card in the hand. Keep it and draw four.",
    /* 50 */ "Ace and King: Draw three cards." BLANK
    "Reason: Either card can pair for a win, so keep both.",
    /* 51 */ "Ace or King: Draw four cards." BLANK
    "Reason: A king or an ace can pair for a win. It is better than drawing five.",
    /* 52 */ "One, two, or three high cards: Draw four, three, or two cards." BLANK
    "Reason: High cards pay when they pair. Keep them and throw away the low cards.",
};

// Stands in for entry 43 on machine types 3 and 4. Only the lowest pair named differs; the reason
// repeats the wording of entry 43, so an edit there has to be made here and in kKingsPair too. The
// wording agrees with the tens-or-better family in EvaluateRow, where a pair pays from rank 10 up.
constexpr const char* kTensPair = "Pair of 10's or better: Draw three cards." BLANK
    "Reason: The pair is already a winner. Three new cards can make two pair, three of a kind or better.";
// Stands in for entry 43 on type 8. EvaluateRow gives that type its pair row only from rank 13 up,
// so a pair of queens, rank 12, wins nothing there and the jacks wording would not fit.
constexpr const char* kKingsPair = "Two Kings or two Aces: Draw three cards." BLANK
    "Reason: The pair is already a winner. Three new cards can make two pair, three of a kind or better.";
// Stands in for entry 36 on type 8. It names the joker where the shared entry speaks of a wild
// card, and it leaves out the inside or outside draw. Entry 37, the joker flush with an ace or
// king, has its own index and is not replaced.
constexpr const char* kJokerFlush = "Four cards to a Joker Flush: Draw one card." BLANK
    "Reason: The joker completes the suit. Nine cards make the flush.";
// Stands in for entry 44 on type 9. The shared entry says that the joker and the high card already
// pay; this one promises only a start, because in EvaluateRow the joker row for a single high card
// is given to type 8 alone.
constexpr const char* kJokerJack = "Joker plus Jack or better: Draw three cards." BLANK
    "Reason: The joker pairs the high card for a start at three of a kind or better.";

#undef BLANK
#undef LINE

}  // namespace

// Looks first for the few wordings that depend on the machine, then falls back on the shared
// table. The machine type is not range-checked: a type without a special case, even -1, gets the
// shared wording. The result points to a string literal, so it stays valid for the whole run and
// must not be freed or written to.
const char* AdviceText(int32_t machineType, int32_t index) {
  // Has to come before the table access at the end, which has no check of its own. With
  // kAdviceCount at 53, indexes 0 to 52 pass, while -1 and 53 give an empty string and not null.
  if (index < 0 || index >= kAdviceCount) return "";
  // Both parts must match: index 36 on another type, or index 37 on type 8, goes on to the table.
  if (index == 36 && machineType == 8) return kJokerFlush;
  // Index 43, the paying pair, has three wordings: tens for types 3 and 4, kings or aces for type
  // 8, and jacks from the table for the rest. AdviceText(4, 43) returns kTensPair, AdviceText(0,
  // 43) the jacks entry.
  if (index == 43 && (machineType == 3 || machineType == 4)) return kTensPair;
  // This choice is not linked to the pair thresholds in EvaluateRow. Whoever changes the lowest
  // paying pair of a type there has to change the wording here as well.
  if (index == 43 && machineType == 8) return kKingsPair;
  if (index == 44 && machineType == 9) return kJokerJack;
  // Only 0 to 52 get this far. Index 48 returns its empty entry, so an empty result does not prove
  // that the index was out of range.
  return kTexts[index];
}

}  // namespace videopoker
