#pragma once
// The value of an evaluated poker hand: category and top rank in one byte, four
// kicker ranks in a 16-bit word. A greater value is a better high hand; for low
// games the smaller value is the better hand.

#include <bit>
#include <cstdint>

#include "poker/eval/CardCode.h"

namespace poker {

/// Kind of hand, held in the high four bits of a byte.
struct HandCategory {
  uint8_t value = 0;

  constexpr HandCategory() = default;
  constexpr explicit HandCategory(uint8_t v) : value(v) {}

  constexpr bool operator==(const HandCategory& o) const { return value == o.value; }
  constexpr bool operator!=(const HandCategory& o) const { return value != o.value; }
  constexpr bool operator<(const HandCategory& o) const { return value < o.value; }
  constexpr bool operator<=(const HandCategory& o) const { return value <= o.value; }
  constexpr bool operator>(const HandCategory& o) const { return value > o.value; }
  constexpr bool operator>=(const HandCategory& o) const { return value >= o.value; }
};

inline constexpr HandCategory kNoCategory{0x00};
inline constexpr HandCategory kHighCard{0x10};
inline constexpr HandCategory kPair{0x20};
inline constexpr HandCategory kFourFlush{0x30};
inline constexpr HandCategory kTwoPair{0x40};
inline constexpr HandCategory kThreeOfAKind{0x50};
inline constexpr HandCategory kStraight{0x60};
inline constexpr HandCategory kDog{0x70};
inline constexpr HandCategory kTiger{0x80};
inline constexpr HandCategory kFlush{0x90};
inline constexpr HandCategory kFullHouse{0xA0};
inline constexpr HandCategory kFourOfAKind{0xB0};
inline constexpr HandCategory kStraightFlush{0xC0};
inline constexpr HandCategory kDogFlush{0xD0};
inline constexpr HandCategory kTigerFlush{0xE0};
inline constexpr HandCategory kFiveOfAKind{0xF0};
/// A straight flush to the ace: its whole category-and-top byte.
inline constexpr uint8_t kRoyalFlushByte = 0xCE;

/// Result of evaluating a hand, ordered category, top rank, then k1..k4.
struct HandValue {
  // Laid out as the packed number is (kickers low, category and top above), so
  // that the value and its number pass from one to the other for nothing.
  uint16_t kickers = 0;
  uint8_t categoryAndTop = 0;
  uint8_t unused = 0;  // always 0; named, so that a copy moves the four bytes as one word

  constexpr HandValue() = default;
  constexpr HandValue(HandCategory category, HandRank top, HandRank k1 = kHandRankNone,
                      HandRank k2 = kHandRankNone, HandRank k3 = kHandRankNone,
                      HandRank k4 = kHandRankNone)
      : kickers(static_cast<uint16_t>(k1.value * 4096 + k2.value * 256 + k3.value * 16 +
                                      k4.value)),
        categoryAndTop(static_cast<uint8_t>(category.value + top.value)) {}

  /// The two fields as one number: category and top in bits 16-23, kickers below.
  /// Packed values order exactly as hand values do.
  constexpr uint32_t Packed() const {
    if constexpr (std::endian::native == std::endian::little)
      return std::bit_cast<uint32_t>(*this);  // the fields as they lie, unused clear
    return (uint32_t{categoryAndTop} << 16) | kickers;
  }
  /// FromPacked of a number known to be a packed value (its top byte clear), as
  /// the tables and Packed() give them: nothing to clear.
  static constexpr HandValue FromPackedValue(uint32_t packed) {
    if constexpr (std::endian::native == std::endian::little) return std::bit_cast<HandValue>(packed);
    return FromPacked(packed);
  }
  static constexpr HandValue FromPacked(uint32_t packed) {
    if constexpr (std::endian::native == std::endian::little)
      return std::bit_cast<HandValue>(packed & 0xFFFFFF);
    HandValue v;
    v.categoryAndTop = static_cast<uint8_t>(packed >> 16);
    v.kickers = static_cast<uint16_t>(packed);
    return v;
  }

  constexpr HandCategory GetCategory() const {
    return HandCategory(static_cast<uint8_t>(categoryAndTop & 0xF0));
  }
  constexpr HandRank GetTopRank() const {
    return HandRank(static_cast<uint8_t>(categoryAndTop & 0x0F));
  }
  constexpr HandRank GetKicker1() const { return HandRank(static_cast<uint8_t>(kickers >> 12)); }
  constexpr HandRank GetKicker2() const {
    return HandRank(static_cast<uint8_t>((kickers & 0x0F00) >> 8));
  }
  constexpr HandRank GetKicker3() const {
    return HandRank(static_cast<uint8_t>((kickers & 0x00F0) >> 4));
  }
  constexpr HandRank GetKicker4() const { return HandRank(static_cast<uint8_t>(kickers & 0x000F)); }

  // Category and top first, then the kickers: the packed number orders alike.
  constexpr bool operator==(const HandValue& o) const { return Packed() == o.Packed(); }
  constexpr bool operator!=(const HandValue& o) const { return Packed() != o.Packed(); }
  constexpr bool operator>(const HandValue& o) const { return Packed() > o.Packed(); }
  constexpr bool operator>=(const HandValue& o) const { return Packed() >= o.Packed(); }
  constexpr bool operator<(const HandValue& o) const { return o > *this; }
  constexpr bool operator<=(const HandValue& o) const { return o >= *this; }
};

/// The lowest value: every search for the best high hand starts from it.
inline constexpr HandValue kWorstHighValue{kHighCard, kHandRankNone};
/// The highest value (byte 0xFE): every search for the best low hand starts from it.
inline constexpr HandValue kWorstLowValue{kFiveOfAKind, kHandRankAce};

}  // namespace poker
