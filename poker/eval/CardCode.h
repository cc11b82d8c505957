#pragma once
// The poker card byte: rank index in the low four bits, suit in the high four.
// `CardRank`, `CardSuit`, `CardCode` and `HandRank` are plain one-byte values.

#include <cstdint>

namespace poker {

struct CardRank;

/// A rank as it counts inside a hand: 2..13 deuce..king, 14 an ace counted high,
/// 1 an ace counted low, 0 where no rank applies.
struct HandRank {
  uint8_t value = 0;

  constexpr HandRank() = default;
  constexpr explicit HandRank(uint8_t v) : value(v) {}

  /// Index of the natural card of this rank (1 and 14 both give the ace, 12).
  /// Defined for 1..14.
  constexpr CardRank ToIndex() const;

  constexpr bool operator==(const HandRank& o) const { return value == o.value; }
  constexpr bool operator!=(const HandRank& o) const { return value != o.value; }
  constexpr bool operator<(const HandRank& o) const { return value < o.value; }
  constexpr bool operator<=(const HandRank& o) const { return value <= o.value; }
  constexpr bool operator>(const HandRank& o) const { return value > o.value; }
  constexpr bool operator>=(const HandRank& o) const { return value >= o.value; }
};

/// Rank index of a card: 0..8 deuce..ten, 9 jack, 10 queen, 11 king, 12 ace,
/// 13 the ace-like wild card, 14 the fully wild card.
struct CardRank {
  uint8_t index = 0;

  constexpr CardRank() = default;
  constexpr explicit CardRank(uint8_t i) : index(i) {}

  /// The rank inside a hand with the ace counted high (both wild ranks count 14).
  constexpr HandRank HighValue() const;
  /// The rank inside a hand with the ace counted low: the ace and the ace-like
  /// wild give 1, the fully wild card 13.
  constexpr HandRank LowValue() const;

  constexpr bool operator==(const CardRank& o) const { return index == o.index; }
  constexpr bool operator!=(const CardRank& o) const { return index != o.index; }
};

/// Suit of a card, always a multiple of 16.
struct CardSuit {
  uint8_t value = 0;

  constexpr CardSuit() = default;
  constexpr explicit CardSuit(uint8_t v) : value(v) {}

  constexpr bool operator==(const CardSuit& o) const { return value == o.value; }
  constexpr bool operator!=(const CardSuit& o) const { return value != o.value; }
};

inline constexpr HandRank kHandRankNone{0};
inline constexpr HandRank kHandRankLowAce{1};
inline constexpr HandRank kHandRankDeuce{2};
inline constexpr HandRank kHandRankThree{3};
inline constexpr HandRank kHandRankFour{4};
inline constexpr HandRank kHandRankFive{5};
inline constexpr HandRank kHandRankSix{6};
inline constexpr HandRank kHandRankSeven{7};
inline constexpr HandRank kHandRankEight{8};
inline constexpr HandRank kHandRankNine{9};
inline constexpr HandRank kHandRankTen{10};
inline constexpr HandRank kHandRankJack{11};
inline constexpr HandRank kHandRankQueen{12};
inline constexpr HandRank kHandRankKing{13};
inline constexpr HandRank kHandRankAce{14};

inline constexpr CardRank kRankDeuce{0};
inline constexpr CardRank kRankThree{1};
inline constexpr CardRank kRankFour{2};
inline constexpr CardRank kRankFive{3};
inline constexpr CardRank kRankSix{4};
inline constexpr CardRank kRankSeven{5};
inline constexpr CardRank kRankEight{6};
inline constexpr CardRank kRankNine{7};
inline constexpr CardRank kRankTen{8};
inline constexpr CardRank kRankJack{9};
inline constexpr CardRank kRankQueen{10};
inline constexpr CardRank kRankKing{11};
inline constexpr CardRank kRankAce{12};
/// Wild card that counts as an ace in groups and as any card in straights and flushes.
inline constexpr CardRank kRankWildAce{13};
/// The fully wild card.
inline constexpr CardRank kRankWild{14};

inline constexpr CardSuit kSuitClubs{0x10};
inline constexpr CardSuit kSuitDiamonds{0x20};
inline constexpr CardSuit kSuitHearts{0x30};
inline constexpr CardSuit kSuitSpades{0x40};
inline constexpr CardSuit kSuitWildAce{0x50};
inline constexpr CardSuit kSuitWild{0x60};

/// The four natural suits in the order every suit walk takes (spades first);
/// on equal results the earlier suit wins.
inline constexpr CardSuit kNaturalSuits[4] = {kSuitSpades, kSuitHearts, kSuitDiamonds,
                                              kSuitClubs};

/// One card: rank index + suit. 255 is "no card".
struct CardCode {
  uint8_t code = kNoCard;

  static constexpr uint8_t kNoCard = 255;

  constexpr CardCode() = default;
  constexpr CardCode(CardRank rank, CardSuit suit)
      : code(static_cast<uint8_t>(rank.index + suit.value)) {}
  /// A card from its byte (0x4C is the ace of spades).
  static constexpr CardCode FromByte(uint8_t byte) {
    CardCode c;
    c.code = byte;
    return c;
  }

  constexpr void Set(CardRank rank, CardSuit suit) {
    code = static_cast<uint8_t>(rank.index + suit.value);
  }
  constexpr void SetSuit(CardSuit suit) {
    code = static_cast<uint8_t>((code & 0x0F) + suit.value);
  }
  constexpr void SetRank(CardRank rank) {
    code = static_cast<uint8_t>((code & 0xF0) + rank.index);
  }
  constexpr CardSuit GetSuit() const { return CardSuit(static_cast<uint8_t>(code & 0xF0)); }
  constexpr CardRank GetRank() const { return CardRank(static_cast<uint8_t>(code & 0x0F)); }

  /// A deuce .. ace of clubs, diamonds, hearts or spades.
  constexpr bool IsNatural() const {
    return (code & 0x0F) <= 12 && code >= 0x10 && code < 0x50;
  }

  constexpr bool operator==(const CardCode& o) const { return code == o.code; }
  constexpr bool operator!=(const CardCode& o) const { return code != o.code; }
};

/// The ace-like wild card and the fully wild card.
inline constexpr CardCode kWildAceCard{kRankWildAce, kSuitWildAce};  // 0x5D
inline constexpr CardCode kWildCard{kRankWild, kSuitWild};           // 0x6E

constexpr CardRank HandRank::ToIndex() const {
  return CardRank(static_cast<uint8_t>(value == 1 ? 12 : value - 2));
}

constexpr HandRank CardRank::HighValue() const {
  return HandRank(static_cast<uint8_t>(index < 12 ? index + 2 : 14));
}

constexpr HandRank CardRank::LowValue() const {
  if (index == 14) return HandRank(13);
  return HandRank(static_cast<uint8_t>(index < 12 ? index + 2 : 1));
}

}  // namespace poker
